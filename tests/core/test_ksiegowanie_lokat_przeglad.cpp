// Booking deposit profits where the rule decides: several deposits ending into one savings
// category give one income of their summed profit (and the balance both capitals and both
// profits), and the profit category falls back to the other accepted names before one is made.
// The figures are worked out by hand.

#include "BazaTestowa.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/KsiegowanieLokat.h"

#include <gtest/gtest.h>

namespace {

using bazatestowa::TSurowaBaza;

// Like the single-deposit fixture, but with two active deposits of 10000 and 2000. usunKategorie
// names the income categories to delete first.
class KsiegowanieLokatPrzeglad : public bazatestowa::TTestBazy {
protected:
    void Przygotuj(const QString& usunKategorie) {
        {
            db = Otworz();
            db->UtworzDomyslneKategorie(Pusta);
            TSurowaBaza s(Sciezka());
            // usunKategorie is pasted into IN (...) as is, so it must already be a list of quoted
            // SQL literals.
            if (!usunKategorie.isEmpty())
                s.Wykonaj(QStringLiteral("DELETE FROM KategoriePrzychodow WHERE Opis IN (%1);").arg(usunKategorie));
            s.Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Kowalski', 1);"));
            s.Wykonaj(QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, TypOszczednosci) "
                                     "SELECT Id, 500, '2014-09-01 10:00', 1 FROM KategorieOszczednosci WHERE Opis='Konto';"));
            s.Wykonaj(QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                                     "IdHarmonogramLokaty, Aktywna) VALUES ('roczna', 10000, '2013-09-01 00:00', 12, 2, -1, 1), "
                                     "('kwartalna', 2000, '2014-06-01 00:00', 3, 2, -1, 1);"));
        }
        db->WczytajDaneZTabelDoKolekcji(Pusta);
        k = db->Kolekcje();
        ASSERT_EQ(k->Lokaty().Count(), 2);
        idKonta = k->PobierzIDOszczednosciPoOpisie(QStringLiteral("Konto"));
        ASSERT_NE(idKonta, -1);
    }

    std::unique_ptr<TProjektDB> db;
    TKolekcjeDanych* k = nullptr;
    int idKonta = -1;
};

// 500 + 10 000 + 364,00 + 2 000 + 20,56 = 12 884,56; one income of 384,56.
TEST_F(KsiegowanieLokatPrzeglad, DwieLokatyDoJednejOszczednosci) {
    Przygotuj(QString());
    ASSERT_TRUE(ZakonczLokate(*k, *k->Lokaty()[0], idKonta, 364.0));
    ASSERT_TRUE(ZakonczLokate(*k, *k->Lokaty()[1], idKonta, 20.56));
    const int katKonta = k->PobierzIDKatOszczednosciDlaOszczednosci(idKonta);
    int niezerowe = 0;
    // Counts the non-zero entries of the pending profit map. Both profits land under one key.
    for (double v : k->ZyskiZLokatDoDodaniaJakoPrzychod()) niezerowe += v != 0.0;
    EXPECT_EQ(niezerowe, 1);
    // 364 + 20.56 = 384.56, under Konto's savings category id.
    EXPECT_DOUBLE_EQ(k->ZyskiZLokatDoDodaniaJakoPrzychod().value(katKonta), 384.56);
    EXPECT_DOUBLE_EQ(k->PobierzStanOszczednosciDlaID(idKonta), 12884.56);
    ASSERT_TRUE(db->ZapiszZawartoscKolekcjiDoBazy(Lokaty).isEmpty());
    k->SetZmienionoINiezapisanoLokaty(false);

    ZaksiegujZyskiZLokat(*db, {});
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    TSurowaBaza s(Sciezka());
    // The summed profit is booked as one income, not two.
    EXPECT_EQ(s.Wiersze(QStringLiteral("SELECT Ile FROM Przychody;")), QStringList{QStringLiteral("384.56")});
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci;")), QStringLiteral("12884.56"));
    // A sum of 0 means both deposits are now inactive.
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT SUM(Aktywna) FROM Lokaty;")), QStringLiteral("0"));
}

// The first accepted name present is used; a new "Zysk z lokaty" only when none is.
struct TFallback {
    // Used only as the test name's suffix.
    const char* nazwa;
    // A list of quoted names deleted before the run. Empty means nothing is deleted.
    const char* usun;
    // Names inserted as extra income categories with Waga 99.
    QStringList dodaj;
    const char* oczekiwana;
    // True when the run must create a category.
    bool nowa;
};
class KategoriaZysku : public KsiegowanieLokatPrzeglad, public ::testing::WithParamInterface<TFallback> {};

TEST_P(KategoriaZysku, PierwszaZnanaNazwa) {
    const TFallback& p = GetParam();
    Przygotuj(QString::fromUtf8(p.usun));
    {
        TSurowaBaza s(Sciezka());
        // Names are spliced into a SQL literal, so none may contain a quote.
        for (const QString& opis : p.dodaj)
            s.Wykonaj(QStringLiteral("INSERT INTO KategoriePrzychodow (Opis, Usuniety, Waga) VALUES ('%1', 0, 99);").arg(opis));
    }
    // Reloads so the inserted categories reach the collections.
    db->WczytajDaneZTabelDoKolekcji(Pusta);
    k = db->Kolekcje();
    const int kategoriiPrzed = k->KategoriePrzychody().Count();
    ASSERT_TRUE(ZakonczLokate(*k, *k->Lokaty()[0], idKonta, 10.0));
    ASSERT_TRUE(db->ZapiszZawartoscKolekcjiDoBazy(Lokaty).isEmpty());
    k->SetZmienionoINiezapisanoLokaty(false);
    ZaksiegujZyskiZLokat(*db, {});
    TSurowaBaza s(Sciezka());
    EXPECT_EQ(s.Wartosc(QStringLiteral("SELECT k.Opis FROM Przychody p JOIN KategoriePrzychodow k ON k.Id = "
                                       "p.IdKategoriaPrzychody;")),
              QString::fromUtf8(p.oczekiwana));
    // The category count grows by one only when p.nowa.
    EXPECT_EQ(db->Kolekcje()->KategoriePrzychody().Count(), kategoriiPrzed + (p.nowa ? 1 : 0));
}

// Among these names the cases show the preference Zysk z lokaty, then Odsetki od lokaty, then
// Odsetki z lokaty, even when od is inserted after z. With none of them present, a new Zysk z
// lokaty is made.
INSTANTIATE_TEST_SUITE_P(
    Przeglad, KategoriaZysku,
    ::testing::Values(
        TFallback{"pierwsza", "", {QStringLiteral("Odsetki z lokaty")}, "Zysk z lokaty", false},
        TFallback{"druga", "'Zysk z lokaty'", {QStringLiteral("Odsetki z lokaty"), QStringLiteral("Odsetki od lokaty")},
                  "Odsetki od lokaty", false},
        TFallback{"trzecia", "'Zysk z lokaty'", {QStringLiteral("Odsetki z lokaty")}, "Odsetki z lokaty", false},
        TFallback{"zadna", "'Zysk z lokaty'", {}, "Zysk z lokaty", true}),
    [](const ::testing::TestParamInfo<TFallback>& i) { return std::string(i.param.nazwa); });

}  // namespace
