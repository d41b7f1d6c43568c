/*
 * Seeds a data file and opens it as the fixture's `db`. `SetUp` opens once to create the file and
 * closes it, writes `kDaneStartowe` through a raw connection, then reopens, so the collections
 * load the seeded rows. The helpers `Wiersze`, `Wartosc`, `Liczba` and `Sql` each open their own
 * short raw connection to the same file. They therefore see only what has reached the file, not
 * what sits unsaved in the collections.
 */
#pragma once
// A data file with a few rows in every table, opened through TProjektDB, for the tests of saving.
//
// Ids in the file: expense categories 1 "Jedzenie", 2 "Auto", 3 "Różne" (unused); income
// categories 1 "Pensja", 2 "Premia", 3 "Różne" (unused); savings categories 1 "Gotówka" (pays),
// 2 "Karta" (pays, a debt), 3 "Skarbonka", 4 "Stara" (unused); persons 1 Jan Kowalski,
// 2 Anna Nowak, 3 Piotr Wiśniewski (unused); savings entries 1 (Gotówka 100), 2 (Karta -50),
// 3 (Skarbonka 10); expenses 1, 2; incomes 1, 2; transfers 1, 2; standing orders 1, 2 (expense),
// 3 (income); order history 1 (of order 1); plans 1, 2; limits 1, 2; deposits 1, 2; offers 1, 2.

#include "BazaTestowa.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"

#include <gtest/gtest.h>

namespace zapistestowy {

// `SetUp` runs these in array order. The ids the header comment lists, and the cross-table ids
// inside each row (category, savings category, person, order, schedule), must stay in step with
// one another.
inline const char* const kDaneStartowe[] = {
    "INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1,'Jedzenie',0,1),(2,'Auto',0,2),"
    "(3,'Różne',0,3);",
    "INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1,'Pensja',0,1),(2,'Premia',0,2),"
    "(3,'Różne',0,3);",
    "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
    "(1,'Gotówka',0,1,0,1),(2,'Karta',0,1,1,2),(3,'Skarbonka',0,0,0,3),(4,'Stara',0,0,0,4);",
    "INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
    "(1,'Jan','Kowalski',NULL,NULL,NULL,0,1),(2,'Anna','Nowak','Ania',NULL,'123',0,2),"
    "(3,'Piotr','Wiśniewski',NULL,NULL,NULL,0,3);",
    "INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
    "(1,1,100,'2014-09-01 10:00',NULL,1),(2,2,-50,'2014-09-01 10:00',NULL,1),(3,3,10,'2014-09-01 10:00',NULL,1);",
    "INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale, Zalacznik) VALUES (1,1,10.5,1,'2014-09-02 12:00',1,'obiad',0,NULL),"
    "(2,2,200,2,'2014-09-03 12:00',2,NULL,0,NULL);",
    "INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale) VALUES (1,1,3000,1,'2014-09-10 09:00',1,NULL,0),(2,2,500,1,'2014-09-11 09:00',2,'premia',0);",
    "INSERT INTO HistoriaPrzelewow (Id, Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, "
    "Komentarz) VALUES (1,20,1,3,'2014-09-05 10:00','do skarbonki'),(2,5,1,3,'2014-09-06 10:00',NULL);",
    "INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, "
    "Data, Aktywne) VALUES (1,1,1,'Czynsz',800,2,0,'2014-01-01 00:00',1),(2,2,1,'Paliwo',150,2,0,'2014-01-01 00:00',1),"
    "(3,1,1,'Wypłata',3000,2,1,'2014-01-01 00:00',1);",
    "INSERT INTO HistoriaZlecenStalych (Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, "
    "TypZleceniaStalego, Data, Komentarz, IdOsoba) VALUES (1,1,1,1,800,2,0,'2014-02-01 00:00','Czynsz',1);",
    "INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) VALUES "
    "(1,'Wakacje',2000,2,0,0,0,'2015-07-01 00:00',NULL),(2,'Remont',900,1,0,0,0,'2015-08-01 00:00',NULL);",
    "INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
    "(1,1,500,6000,2014,'2014-01-01 00:00'),(2,2,100,1200,2014,'2014-01-01 00:00');",
    "INSERT INTO HarmonogramyLokat (Id, Bank, Nazwa, OkresDepozytu, JednostkaDepozytu, "
    "OprocentowanieStaleWCalymOkresieLokaty, OprocentowanieWSkaliRoku, Kapitalizacja, KwotaMinimalna, "
    "KwotaMaksymalna, WymaganeKontoOsobisteWTymBanku, MozliwoscWczesniejszegoZerwaniaLokaty, "
    "WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje, HarmonogramDodanyPrzezUzytkownika, DataDodania) "
    "VALUES (1,'Bank A','Super',3,2,1,3.5,4,0,0,0,0,NULL,NULL,0,'2014-01-01 00:00'),"
    "(2,'Bank B','Extra',6,2,1,4,4,1000,0,1,1,'bez odsetek','uwagi',1,'2014-01-01 00:00');",
    "INSERT INTO Lokaty (Id, Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, "
    "Aktywna) VALUES (1,'Lokata A',1000,'2014-08-01 00:00',3,2,1,1),(2,'Lokata B',400,'2014-01-01 00:00',1,2,-1,0);",
};

class TTestZapisu : public bazatestowa::TTestBazy {
protected:
    void SetUp() override {
        bazatestowa::TTestBazy::SetUp();
        {
            // The returned object dies at the closing brace, so this connection is closed before
            // the raw one writes.
            auto pierwsze = Otworz();  // the schema
        }
        {
            // The rows go in past `TProjektDB`. The block closes the raw connection before `db`
            // opens and reads them.
            bazatestowa::TSurowaBaza s(Sciezka());
            for (const char* sql : kDaneStartowe) s.Wykonaj(QString::fromUtf8(sql));
        }
        // This opens after seeding, so the collections start from the populated file.
        // `ASSERT_TRUE` ends the test here if opening failed.
        db = Otworz();
        ASSERT_TRUE(db);
    }
    void TearDown() override {
        // `db` is released first, so its connection is gone before the base fixture's teardown
        // runs.
        db.reset();
        bazatestowa::TTestBazy::TearDown();
    }

    // This dereferences `db`, so it is valid only between `SetUp` and `TearDown`.
    TKolekcjeDanych& K() { return *db->Kolekcje(); }
    // Rows straight from the file, values joined with "|".
    QStringList Wiersze(const QString& sql) {
        // A fresh connection on each call reads the file as last written, independent of `db`'s
        // in-memory state.
        bazatestowa::TSurowaBaza s(Sciezka());
        return s.Wiersze(sql);
    }
    QString Wartosc(const QString& sql) {
        bazatestowa::TSurowaBaza s(Sciezka());
        return s.Wartosc(sql);
    }
    // `toLongLong` gives 0 for empty or non-numeric text, so an absent row reads the same as a
    // count of 0.
    long long Liczba(const QString& sql) { return Wartosc(sql).toLongLong(); }
    void Sql(const QString& sql) {
        bazatestowa::TSurowaBaza s(Sciezka());
        s.Wykonaj(sql);
    }

    template <class T>
    static T* PoId(TLista<T>& l, int id) {
        for (auto& r : l)
            if (r->Id() == id) return r.get();
        return nullptr;
    }

    // A new expense at the top of the list, as the add dialog puts it.
    TWydatek* NowyWydatek(int id, double ile, int idKategorii = 1, int idKatOszczednosci = 1, int idOsoby = 1,
                          const QString& opis = QString()) {
        // The expense is stamped with the current time and state `Dodano`, with no attachment.
        auto w = std::make_unique<TWydatek>(id, idKategorii, ile, idKatOszczednosci, TDateTime::Teraz(), idOsoby, opis,
                                            Dodano, QString(), false);
        // This sets the collection's changed-and-unsaved flag before the insert, as the add
        // dialog's path would. The returned pointer is owned by the list.
        K().SetZmienionoINiezapisanoWydatki(true);
        return K().Wydatki().Insert(0, std::move(w));
    }

    // `db` is opened in `SetUp` and reset in `TearDown`. Tests reach its collections through
    // `K()`.
    std::unique_ptr<TProjektDB> db;
};

// The record with the given id, or nullptr.
template <class T>
T* Rekord(TLista<T>& l, int id) {
    // This is the same scan as `PoId`, usable outside the fixture.
    for (auto& r : l)
        if (r->Id() == id) return r.get();
    return nullptr;
}

// This turns UTF-8 literals such as "Różne" into `QString` values that compare equal to text read
// back from the file.
inline QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace zapistestowy
