// After the deposits manager: a deposit ended with a profit leaves one income of the profit in the
// profit category (created when missing), the savings carry capital and profit, a snapshot is
// recorded, and running the tail again books nothing twice.

#include "BazaTestowa.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/KsiegowanieLokat.h"

#include <gtest/gtest.h>

namespace {

using bazatestowa::TSurowaBaza;

// Each test first calls Przygotuj, which fills db, k and idKonta.
class KsiegowanieLokat : public bazatestowa::TTestBazy {
protected:
    // Builds the file: default categories, optionally without both profit-category names, one
    // person, 500 in the Konto savings entry, and one active deposit of 10000. It then loads
    // everything into the collections.
    void Przygotuj(bool zKategoriaZysku) {
        {
            // The raw connection lives in the inner block, so it is destroyed before
            // WczytajDaneZTabelDoKolekcji reads the file.
            db = Otworz();
            db->UtworzDomyslneKategorie(Pusta);
            TSurowaBaza s(Sciezka());
            if (!zKategoriaZysku)
                s.Wykonaj(QStringLiteral("DELETE FROM KategoriePrzychodow WHERE Opis IN ('Zysk z lokaty', 'Odsetki');"));
            s.Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Kowalski', 1);"));
            s.Wykonaj(QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, TypOszczednosci) "
                                     "SELECT Id, 500, '2014-09-01 10:00', 1 FROM KategorieOszczednosci WHERE Opis='Konto';"));
            s.Wykonaj(QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                                     "IdHarmonogramLokaty, Aktywna) VALUES ('roczna', 10000, '2013-09-01 00:00', 12, 2, -1, 1);"));
        }
        db->WczytajDaneZTabelDoKolekcji(Pusta);
        k = db->Kolekcje();
        ASSERT_EQ(k->Lokaty().Count(), 1);
        // -1 here would mean no savings entry has the description Konto.
        idKonta = k->PobierzIDOszczednosciPoOpisie(QStringLiteral("Konto"));
        ASSERT_NE(idKonta, -1);
    }
    TSurowaBaza Plik() { return TSurowaBaza(Sciezka()); }

    std::unique_ptr<TProjektDB> db;
    // Points at the collections owned by db.
    TKolekcjeDanych* k = nullptr;
    int idKonta = -1;
};

TEST_F(KsiegowanieLokat, ZyskJednymPrzychodemWKategoriiUtworzonejGdyJejBrak) {
    Przygotuj(false);
    // With both names deleted, no profit category is found.
    ASSERT_EQ(ZnajdzKategorieZyskowZLokat(*db), -1);
    const int stanyPrzed = static_cast<int>(Plik().Liczba(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci;")));

    TLokata& l = *k->Lokaty()[0];
    // Ending with a profit of 364 returns the capital and adds the profit: 500 + 10000 + 364 =
    // 10864.
    ASSERT_TRUE(ZakonczLokate(*k, l, idKonta, 364.0));
    EXPECT_FALSE(l.Aktywna());
    EXPECT_TRUE(k->JestZyskZLokat());
    EXPECT_TRUE(k->ZmienionoINiezapisanoOszczednosci());
    EXPECT_DOUBLE_EQ(k->PobierzStanOszczednosciDlaID(idKonta), 10864.0);
    // The manager writes its own tables before it returns.
    ASSERT_TRUE(db->ZapiszZawartoscKolekcjiDoBazy(Lokaty).isEmpty());
    // Clears the unsaved flag for Lokaty after the save above.
    k->SetZmienionoINiezapisanoLokaty(false);

    ZaksiegujZyskiZLokat(*db, {});
    // No dialog may have been shown during the booking.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();

    TSurowaBaza s = Plik();
    // Exactly one income of 364 is booked, in the newly made Zysk z lokaty category, with the same
    // text as its comment.
    EXPECT_EQ(s.Wiersze(QStringLiteral(
                  "SELECT p.Ile, k.Opis, p.Komentarz, o.Imie FROM Przychody p JOIN KategoriePrzychodow k ON "
                  "k.Id = p.IdKategoriaPrzychody JOIN Osoby o ON o.Id = p.IdOsoba;")),
              QStringList{QStringLiteral("364.0|Zysk z lokaty|Zysk z lokaty|Jan")});
    // The income's savings category is Konto's. SQLite prints 1 for a true comparison.
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT IdKategoriaOszczednosci = (SELECT Id FROM KategorieOszczednosci "
                                       "WHERE Opis='Konto') FROM Przychody;")),
              QStringLiteral("1"));
    // The saved balance is the 10864 computed above.
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci;")), QStringLiteral("10864.0"));
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Aktywna FROM Lokaty;")), QStringLiteral("0"));
    // A new snapshot row was added, and the latest one holds the new balance.
    EXPECT_GT(s.Liczba(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci;")), stanyPrzed);
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Id DESC LIMIT 1;")),
              QStringLiteral("10864.0"));
    // The pending profit is cleared, and the incomes and savings have been saved.
    EXPECT_FALSE(k->JestZyskZLokat());
    EXPECT_FALSE(db->Kolekcje()->ZmienionoINiezapisanoPrzychody());
    EXPECT_FALSE(db->Kolekcje()->ZmienionoINiezapisanoOszczednosci());
    // The profit category now exists.
    EXPECT_NE(ZnajdzKategorieZyskowZLokat(*db), -1);

    // Again: nothing booked twice, no second category.
    ZaksiegujZyskiZLokat(*db, {});
    // On the second run nothing is pending, so the counts and the balance are unchanged.
    EXPECT_EQ(s.Liczba(QStringLiteral("SELECT COUNT(*) FROM Przychody;")), 1);
    EXPECT_EQ(s.Liczba(QStringLiteral("SELECT COUNT(*) FROM KategoriePrzychodow WHERE Opis='Zysk z lokaty';")), 1);
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci;")), QStringLiteral("10864.0"));
}

TEST_F(KsiegowanieLokat, IstniejacaKategoriaIKilkaKontBezZmianySald) {
    Przygotuj(true);
    const int idKategorii = ZnajdzKategorieZyskowZLokat(*db);
    ASSERT_NE(idKategorii, -1);
    const int katKonta = k->PobierzIDKatOszczednosciDlaOszczednosci(idKonta);
    const int katPortfela = k->PobierzIDKategoriiPoOpisie(QStringLiteral("Portfel"), Kategorie_Oszczednosci);
    // Profits are placed straight into the pending map, keyed by savings category id, without
    // going through ZakonczLokate.
    k->ZyskiZLokatDoDodaniaJakoPrzychod()[katKonta] = 12.34;
    k->ZyskiZLokatDoDodaniaJakoPrzychod()[katPortfela] = 5.0;
    const int kategorii = k->KategoriePrzychody().Count();

    ZaksiegujZyskiZLokat(*db, {});
    TSurowaBaza s = Plik();
    // One income per savings category, both in the existing profit category, listed by amount.
    EXPECT_EQ(s.Wiersze(QStringLiteral("SELECT Ile, IdKategoriaPrzychody FROM Przychody ORDER BY Ile;")),
              (QStringList{QStringLiteral("5.0|%1").arg(idKategorii), QStringLiteral("12.34|%1").arg(idKategorii)}));
    // The profit is booked as an income only: the balances are the manager's business.
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci;")), QStringLiteral("500.0"));
    // No category was created, since one already existed.
    EXPECT_EQ(k->KategoriePrzychody().Count(), kategorii);
    EXPECT_FALSE(k->JestZyskZLokat());
}

TEST_F(KsiegowanieLokat, OtwarcieIZakonczenieTylkoPrzezZwyklyWpis) {
    Przygotuj(true);
    db->SetPokazujLokatyWOszczednosciach(true);
    // A deposit of 200 that is not in the collection, marked Dodano.
    TLokata nowa(-1, QStringLiteral("nowa"), 200.0, TDateTime::Teraz(), 3, 2, -1, true, Dodano);
    // The deposits summary (id -1) and unknown entries take part in nothing.
    EXPECT_FALSE(PobierzKwoteNaLokate(*k, nowa, -1));
    // Neither -1 nor an unknown id opens or ends a deposit, and the state and flags stay as they
    // were.
    EXPECT_FALSE(PobierzKwoteNaLokate(*k, nowa, 987654));
    EXPECT_FALSE(ZakonczLokate(*k, *k->Lokaty()[0], -1, 10));
    EXPECT_TRUE(k->Lokaty()[0]->Aktywna());
    EXPECT_FALSE(k->JestZyskZLokat());
    EXPECT_FALSE(k->ZmienionoINiezapisanoOszczednosci());

    // Opening takes the 200 from Konto: 500 - 200 = 300.
    ASSERT_TRUE(PobierzKwoteNaLokate(*k, nowa, idKonta));
    EXPECT_DOUBLE_EQ(k->PobierzStanOszczednosciDlaID(idKonta), 300.0);
    EXPECT_TRUE(k->ZmienionoINiezapisanoOszczednosci());
    // Ended without profit: the capital returns, nothing waits to be booked.
    ASSERT_TRUE(ZakonczLokate(*k, nowa, idKonta, 0.0));
    // Ending with zero profit returns the 200, giving 500 again.
    EXPECT_DOUBLE_EQ(k->PobierzStanOszczednosciDlaID(idKonta), 500.0);
    EXPECT_FALSE(k->JestZyskZLokat());
    // Ending the deposit leaves its Dodano marker untouched.
    EXPECT_EQ(nowa.Zmiany(), Dodano);
}

}  // namespace
