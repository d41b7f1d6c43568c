// Loading the data file into the collections: the column-to-record mapping of every table, list
// orders and their tie-breaks, the rules about lists with unsaved changes, the deposits summary
// entry and values that do not read.

#include "BazaTestowa.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace bazatestowa;

namespace {

// Tests how the data file is read into the program's collections. SetUp opens an empty file to
// build the table layout, then keeps a raw SQLite connection to it so tests can insert rows with
// plain SQL. A test then either opens the file again with Otworz() or refreshes an already open
// project, and checks the loaded lists. The checks cover list order and tie-breaks, the mapping of
// each column to a record field, lenient parsing of older text values, and errors thrown as
// EBladBazy naming the table and column. They also cover which reload calls keep lists that have
// unsaved changes, and the read-only summary entry for deposits in the savings list.
class Wczytywanie : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        // The object Otworz() returns is not kept; only the file with its tables is needed here.
        Otworz();  // an empty data file with the whole layout
        fSurowa = std::make_unique<TSurowaBaza>(Sciezka());
    }
    void TearDown() override {
        // Closes the raw connection before the base class tears down its part.
        fSurowa.reset();
        TTestBazy::TearDown();
    }
    void Sql(const QString& sql) { fSurowa->Wykonaj(sql); }

    // Gathers the Id of each record in list order. Works for any list whose elements are pointers
    // exposing Id().
    template <class Lista>
    static QList<int> Idy(const Lista& lista) {
        QList<int> wynik;
        for (const auto& r : lista) wynik << r->Id();
        return wynik;
    }

    std::unique_ptr<TSurowaBaza> fSurowa;
};

// Builds one expense with category 1, amount 10, savings category 1 and person 1. komentarz is
// pasted into the SQL as it stands, so callers pass NULL or a quoted literal such as ''. The
// trailing semicolon lets several inserts be joined into one Sql() call.
QString Wydatek(int id, const char* data, const char* komentarz = "NULL") {
    return QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                          "Komentarz) VALUES (%1, 1, 10, 1, '%2', 1, %3);")
        .arg(id)
        .arg(QLatin1String(data), QLatin1String(komentarz));
}

// ---- orders ---------------------------------------------------------------------------------------

TEST_F(Wczytywanie, WydatkiIPrzychodyOdNajnowszych) {
    // By date alone the newest first is 2 (March), 3 (February), 1 (January).
    Sql(Wydatek(1, "2014-01-02 10:00") + Wydatek(2, "2014-03-04 09:00") + Wydatek(3, "2014-02-03 12:00"));
    // Equal moments, one written with seconds: the higher id comes first.
    Sql(Wydatek(4, "2014-05-05 10:00:00") + Wydatek(5, "2014-05-05 10:00") + Wydatek(6, "2014-05-05 10:00:00"));
    // Income 9 at "00:00" and income 7 with no time fall on the same moment, so the higher id 9
    // comes first. 8 is the newest and leads.
    Sql(QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
                       "VALUES (7, 1, 1, 1, '2013-12-01', 1), (8, 1, 1, 1, '2014-01-01', 1), (9, 1, 1, 1, "
                       "'2013-12-01 00:00', 1);"));
    auto db = Otworz();
    EXPECT_EQ(Idy(db->Kolekcje()->Wydatki()), (QList<int>{6, 5, 4, 2, 3, 1}));
    EXPECT_EQ(Idy(db->Kolekcje()->Przychody()), (QList<int>{8, 9, 7}));
    // Position 3 holds id 2, the March expense, read to the minute.
    EXPECT_EQ(db->Kolekcje()->Wydatki()[3]->Data(), TDateTime::Z(2014, 3, 4, 9, 0));
}

// Checks the order of categories, people, transfer history and standing orders, including how ties
// are broken.
TEST_F(Wczytywanie, KategorieOsobyIPozostaleListy) {
    Sql(QStringLiteral(
        "INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Zakupy', 0, 10), (2, 'Czynsz', 0, 10), "
        "(3, 'Alkohol', 0, 20), (4, 'apteka', 1, 10), (5, 'Czynsz', 0, 10);"
        "INSERT INTO Osoby (Id, Imie, Nazwisko, Waga, Usuniety) VALUES (1, 'Zosia', 'Iksińska', 10, 0), "
        "(2, 'Jan', 'Iksiński', 10, 0), (3, 'Adam', 'Nowak', 30, 0);"
        "INSERT INTO HistoriaPrzelewow (Id, Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data) VALUES "
        "(1, 5, 1, 2, '2014-03-01'), (2, 5, 1, 2, '2014-01-01'), (3, 5, 1, 2, '2014-01-01');"
        "INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, "
        "Data, Aktywne) VALUES (9, 1, 1, 'B', 1, 2, 0, '2014-01-01', 1), (4, 1, 1, 'A', 1, 2, 0, '2014-02-01', 1), "
        "(5, 1, 1, 'P', 1, 2, 1, '2014-01-01', 1);"));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // Weight, then description as SQLite compares texts (capitals before small letters), then id.
    EXPECT_EQ(Idy(k.KategorieWydatki()), (QList<int>{2, 5, 1, 4, 3}));
    // Among weight 10, Jan (2) comes before Zosia (1). That matches first names, since the surname
    // Iksińska would sort before Iksiński. Weight 30 (3) comes last.
    EXPECT_EQ(Idy(k.Osoby()), (QList<int>{2, 1, 3}));
    // Unlike expenses, transfers go oldest first: the two January rows come by ascending id, then
    // March.
    EXPECT_EQ(Idy(k.HistoriaPrzelewow()), (QList<int>{2, 3, 1}));
    // Type 0 fills the expense standing orders and type 1 the income ones.
    EXPECT_EQ(Idy(k.ZleceniaStaleWydatki()), (QList<int>{4, 9}));
    EXPECT_EQ(Idy(k.ZleceniaStalePrzychody()), (QList<int>{5}));
}

// ---- the mapping of every table ---------------------------------------------------------------

TEST_F(Wczytywanie, KazdaKolumnaTrafiaDoSwojegoPola) {
    // Every value is distinct, so two swapped columns would show up as a wrong field. Several
    // inserts give no column list and depend on the table's column order.
    Sql(QStringLiteral(
        "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
        "(3, 'Karta kredytowa', 1, 1, 1, 7), (4, 'Portfel', 0, 0, 0, 2);"
        "INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (6, 'Pobory', 0, 3);"
        "INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
        "(2, 'Jan', 'Iksiński', 'Janek', 'ul. Zaciszna 15/23', '555-555-555', 1, 4);"
        "INSERT INTO Wydatki VALUES (11, 5, 12.35, 3, '2014-09-16 08:05', 2, 'Biedronka', 1, 'paragon.pdf');"
        "INSERT INTO Przychody VALUES (12, 6, 4500.5, 4, '2014-09-10 00:00:00', 2, 'wrzesień', 1, NULL);"
        "INSERT INTO Oszczednosci VALUES (13, 3, -1500.25, '2014-09-01 12:00', 'karta', 2);"
        "INSERT INTO HistoriaPrzelewow VALUES (14, 200, 4, 3, '2014-09-02 13:14', 'spłata karty');"
        "INSERT INTO StanOszczednosci VALUES (15, 9876.54, '2014-09-03 10:11:12');"
        "INSERT INTO ZleceniaStale VALUES (16, 5, 13, 'Netflix', -1, 2, 0, '2014-01-05 18:00', 1);"
        "INSERT INTO HistoriaZlecenStalych VALUES (17, 5, 16, 13, 43, 2, 0, '2014-02-05 18:30', 'luty', 2);"
        "INSERT INTO Plany VALUES (18, 'Wakacje', 3000, 5, 1, 1, 0, '2015-07-01 00:00', 'Hel');"
        "INSERT INTO Ograniczenia VALUES (19, 5, 800, 9000, 2014, '2014-01-02 03:04');"
        "INSERT INTO HarmonogramyLokat VALUES (21, 'Bank Polski', 'Lokata na start', 6, 2, 1, 3.5, 4, 1000, 50000, 1, "
        "0, 'utrata odsetek', 'tylko nowe środki', 1, '2014-08-01 09:00');"
        "INSERT INTO Lokaty VALUES (20, 'Na start', 10000, '2014-03-01 15:45', 6, 2, 21, 1);"));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();

    ASSERT_EQ(k.KategorieOszczednosci().Count(), 2);
    // Index 1 is 'Karta kredytowa' (weight 7), after 'Portfel' (weight 2).
    const TKategoriaOszczednosci* ko = k.KategorieOszczednosci()[1];
    EXPECT_EQ(ko->Id(), 3);
    EXPECT_EQ(ko->Opis(), QStringLiteral("Karta kredytowa"));
    EXPECT_TRUE(ko->Usuniety());
    EXPECT_TRUE(ko->MoznaZaplacic());
    // The Dlug column is read into CharakterDlugu.
    EXPECT_TRUE(ko->CharakterDlugu());
    EXPECT_EQ(ko->Waga(), 7u);
    EXPECT_FALSE(k.KategorieOszczednosci()[0]->MoznaZaplacic());
    // One key per savings category, including the deleted one.
    EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod().keys(), (QList<int>{3, 4}));

    ASSERT_EQ(k.Osoby().Count(), 1);
    const TOsoba* o = k.Osoby()[0];
    EXPECT_EQ(o->Imie() + o->Nazwisko() + o->Pseudonim() + o->Adres() + o->Telefon(),
              QStringLiteral("JanIksińskiJanekul. Zaciszna 15/23555-555-555"));
    EXPECT_TRUE(o->Usuniety());
    EXPECT_EQ(o->Waga(), 4u);

    ASSERT_EQ(k.Wydatki().Count(), 1);
    const TWydatek* w = k.Wydatki()[0];
    EXPECT_EQ(w->Id(), 11);
    EXPECT_EQ(w->IdKategoriaWydatki(), 5);
    EXPECT_DOUBLE_EQ(w->Ile(), 12.35);
    EXPECT_EQ(w->IdKategoriaOszczednosci(), 3);
    EXPECT_EQ(w->Data(), TDateTime::Z(2014, 9, 16, 8, 5));
    EXPECT_EQ(w->IdOsoba(), 2);
    EXPECT_EQ(w->Komentarz(), QStringLiteral("Biedronka"));
    EXPECT_TRUE(w->ZlecenieStale());
    EXPECT_EQ(w->Zalacznik(), QStringLiteral("paragon.pdf"));
    // A record fresh from the file carries no pending change.
    EXPECT_EQ(w->Zmiany(), BezZmian);

    ASSERT_EQ(k.Przychody().Count(), 1);
    const TPrzychod* p = k.Przychody()[0];
    EXPECT_EQ(p->IdKategoriaPrzychody(), 6);
    EXPECT_DOUBLE_EQ(p->Ile(), 4500.5);
    EXPECT_EQ(p->IdKategoriaOszczednosci(), 4);
    // A time written as 00:00:00 reads the same as a date alone.
    EXPECT_EQ(p->Data(), TDateTime::Z(2014, 9, 10));
    EXPECT_EQ(p->Komentarz(), QStringLiteral("wrzesień"));
    EXPECT_TRUE(p->ZlecenieStale());

    ASSERT_EQ(k.Oszczednosci().Count(), 1);
    const TOszczednosc* s = k.Oszczednosci()[0];
    EXPECT_EQ(s->Id(), 13);
    EXPECT_EQ(s->IdKategoriaOszczednosci(), 3);
    EXPECT_DOUBLE_EQ(s->Ile(), -1500.25);
    EXPECT_EQ(s->Data(), TDateTime::Z(2014, 9, 1, 12, 0));
    EXPECT_EQ(s->Komentarz(), QStringLiteral("karta"));
    // The entry's category 3 is marked as debt, and the entry reads as a debt reduction.
    EXPECT_EQ(s->TypOszczednosci(), toZmniejszenieDlugu);
    // The weight is taken from the entry's category, 7, not stored in the row.
    EXPECT_EQ(s->WagaIdKatOszczednosci(), 7u);
    EXPECT_FALSE(s->IsReadOnly());

    ASSERT_EQ(k.HistoriaPrzelewow().Count(), 1);
    const THistoriaPrzelewu* h = k.HistoriaPrzelewow()[0];
    EXPECT_EQ(h->Id(), 14);
    EXPECT_DOUBLE_EQ(h->Ile(), 200.0);
    // The third column is the source category (4) and the fourth is the target (3).
    EXPECT_EQ(h->IdKategoriaOszczednosciFROM(), 4);
    EXPECT_EQ(h->IdKategoriaOszczednosciTO(), 3);
    EXPECT_EQ(h->Data(), TDateTime::Z(2014, 9, 2, 13, 14));
    EXPECT_EQ(h->Komentarz(), QStringLiteral("spłata karty"));

    ASSERT_EQ(k.StanyOszczednosci().Count(), 1);
    EXPECT_EQ(k.StanyOszczednosci()[0]->Id(), 15);
    EXPECT_DOUBLE_EQ(k.StanyOszczednosci()[0]->Stan(), 9876.54);
    EXPECT_EQ(k.StanyOszczednosci()[0]->Data(), TDateTime::Z(2014, 9, 3, 10, 11, 12));

    ASSERT_EQ(k.ZleceniaStaleWydatki().Count(), 1);
    const TZlecenieStale* z = k.ZleceniaStaleWydatki()[0];
    EXPECT_EQ(z->Id(), 16);
    EXPECT_EQ(z->IdKategorii(), 5);
    EXPECT_EQ(z->IdOszczednosci(), 13);
    EXPECT_EQ(z->Nazwa(), QStringLiteral("Netflix"));
    // The stored amount -1 reads as a variable amount.
    EXPECT_TRUE(z->KwotaZmienna());
    // The frequency value 2 reads as czCoMiesiac.
    EXPECT_EQ(z->Czestotliwosc(), czCoMiesiac);
    EXPECT_EQ(z->TypZleceniaStalego(), 0);
    EXPECT_EQ(z->Data(), TDateTime::Z(2014, 1, 5, 18, 0));
    EXPECT_TRUE(z->Aktywne());
    EXPECT_TRUE(k.ZleceniaStalePrzychody().Pusta());

    ASSERT_EQ(k.HistoriaZlecenStalych().Count(), 1);
    // History rows load into TZlecenieStale records. The third column is the parent order (16) and
    // the fourth is the savings entry (13).
    const TZlecenieStale* hz = k.HistoriaZlecenStalych()[0];
    EXPECT_EQ(hz->Id(), 17);
    EXPECT_EQ(hz->IdZleceniaStalego(), 16);
    EXPECT_EQ(hz->IdOszczednosci(), 13);
    EXPECT_DOUBLE_EQ(hz->Kwota(), 43.0);
    EXPECT_EQ(hz->Data(), TDateTime::Z(2014, 2, 5, 18, 30));
    EXPECT_EQ(hz->Komentarz(), QStringLiteral("luty"));
    EXPECT_EQ(hz->IdOsoba(), 2);

    ASSERT_EQ(k.Plany().Count(), 1);
    const TPlan* pl = k.Plany()[0];
    EXPECT_EQ(pl->Id(), 18);
    EXPECT_EQ(pl->Nazwa(), QStringLiteral("Wakacje"));
    EXPECT_DOUBLE_EQ(pl->Kwota(), 3000.0);
    EXPECT_EQ(pl->IdKategorii(), 5);
    EXPECT_TRUE(pl->Wykonany());
    // The fifth and sixth columns, both 1, become Wykonany and DodanyDoKolekcji.
    EXPECT_TRUE(pl->DodanyDoKolekcji());
    EXPECT_EQ(pl->TypPlanu(), 0);
    EXPECT_EQ(pl->Data(), TDateTime::Z(2015, 7, 1));
    EXPECT_EQ(pl->Komentarz(), QStringLiteral("Hel"));

    ASSERT_EQ(k.Ograniczenia().Count(), 1);
    const TOgraniczenie* og = k.Ograniczenia()[0];
    EXPECT_EQ(og->Id(), 19);
    EXPECT_EQ(og->IdKategoriiWydatku(), 5);
    EXPECT_DOUBLE_EQ(og->MaxMiesiac(), 800.0);
    EXPECT_DOUBLE_EQ(og->MaxRok(), 9000.0);
    EXPECT_EQ(og->RokOgraniczenia(), 2014);
    EXPECT_EQ(og->Data(), TDateTime::Z(2014, 1, 2, 3, 4));

    ASSERT_EQ(k.Lokaty().Count(), 1);
    const TLokata* l = k.Lokaty()[0];
    EXPECT_EQ(l->Id(), 20);
    EXPECT_EQ(l->Nazwa(), QStringLiteral("Na start"));
    EXPECT_DOUBLE_EQ(l->Kwota(), 10000.0);
    // Only the start date is kept; the stored 15:45 is dropped.
    EXPECT_EQ(l->DataRozpoczecia(), TDateTime::Z(2014, 3, 1));  // time of day dropped
    EXPECT_EQ(l->OkresLokaty(), 6);
    EXPECT_EQ(l->JednostkaLokaty(), 2);
    EXPECT_EQ(l->IdHarmonogramLokaty(), 21);
    EXPECT_TRUE(l->Aktywna());

    ASSERT_EQ(k.HarmonogramyLokatBankowych().Count(), 1);
    const THarmonogramLokatyBankowej* hl = k.HarmonogramyLokatBankowych()[0];
    EXPECT_EQ(hl->Id(), 21);
    EXPECT_EQ(hl->Bank(), QStringLiteral("Bank Polski"));
    EXPECT_EQ(hl->NazwaHarmonogramu(), QStringLiteral("Lokata na start"));
    EXPECT_EQ(hl->OkresDepozytu(), 6u);
    EXPECT_EQ(hl->JednostkaDepozytu(), 2);
    EXPECT_TRUE(hl->OprocentowanieStaleWCalymOkresieLokaty());
    EXPECT_DOUBLE_EQ(hl->OprocentowanieWSkaliRoku(), 3.5);
    EXPECT_EQ(hl->Kapitalizacja(), 4);
    EXPECT_DOUBLE_EQ(hl->KwotaMinimalna(), 1000.0);
    EXPECT_DOUBLE_EQ(hl->KwotaMaksymalna(), 50000.0);
    EXPECT_TRUE(hl->WymaganeKontoOsobisteWTymBanku());
    EXPECT_FALSE(hl->MozliwoscWczesniejszegoZerwaniaLokaty());
    EXPECT_EQ(hl->WarunkiWczesniejszegoZerwaniaLokaty(), QStringLiteral("utrata odsetek"));
    EXPECT_EQ(hl->PozostaleInformacje(), QStringLiteral("tylko nowe środki"));
    EXPECT_TRUE(hl->HarmonogramDodanyPrzezUzytkownika());
    EXPECT_EQ(hl->DataDodaniaModyfikacji(), TDateTime::Z(2014, 8, 1, 9, 0));
}

TEST_F(Wczytywanie, PustyTekstINullDajaPustyOpis) {
    // Zalacznik is not in the insert and stays NULL. Both a NULL comment and '' must load as an
    // empty string.
    Sql(Wydatek(1, "2014-01-01", "NULL") + Wydatek(2, "2014-01-02", "''"));
    auto db = Otworz();
    for (const auto& w : db->Kolekcje()->Wydatki()) {
        EXPECT_TRUE(w->Komentarz().isEmpty());
        EXPECT_TRUE(w->Zalacznik().isEmpty());
    }
}

TEST_F(Wczytywanie, TekstoweLiczbyIFlagiZeStarszychZapisow) {
    // The rows use a comma decimal, a number padded with spaces, textual True and false flags, and
    // a 'T' between date and time; each must still load.
    Sql(QStringLiteral("INSERT INTO Wydatki VALUES (1, 1, '12,5', 1, '2014-01-01', 1, NULL, 'True', NULL);"
                       "INSERT INTO Wydatki VALUES (2, 1, ' 7 ', 1, '2014-01-02T10:00', 1, NULL, 'false', NULL);"));
    auto db = Otworz();
    const auto& w = db->Kolekcje()->Wydatki();
    ASSERT_EQ(w.Count(), 2);
    // Newest first puts id 2 at index 0 and id 1 at index 1.
    EXPECT_DOUBLE_EQ(w[1]->Ile(), 12.5);
    EXPECT_TRUE(w[1]->ZlecenieStale());
    EXPECT_DOUBLE_EQ(w[0]->Ile(), 7.0);
    EXPECT_FALSE(w[0]->ZlecenieStale());
}

struct TZlaWartosc {
    const char* nazwa;
    // Placed between two valid expenses, so the failure comes from the middle of the table.
    const char* wiersz;  // the second of three expenses
    const char* kolumna;
};
// Lets googletest print a case by its name instead of raw bytes.
void PrintTo(const TZlaWartosc& z, std::ostream* os) { *os << z.nazwa; }

class WczytywanieZlychWartosci : public Wczytywanie, public ::testing::WithParamInterface<TZlaWartosc> {};

// Opening must throw EBladBazy, and its text must name the table and the column, each in double
// quotes.
TEST_P(WczytywanieZlychWartosci, BladZNazwaTabeliIKolumny) {
    Sql(Wydatek(1, "2014-01-01") + QLatin1String(GetParam().wiersz) + Wydatek(3, "2014-01-03"));
    try {
        Otworz();
        FAIL() << "a value that does not read was accepted";
    } catch (const EBladBazy& e) {
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("\"Wydatki\""))) << e.Tekst().toStdString();
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("\"") + QLatin1String(GetParam().kolumna) + QStringLiteral("\"")))
            << e.Tekst().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, WczytywanieZlychWartosci,
    ::testing::Values(
        TZlaWartosc{"Kwota", "INSERT INTO Wydatki VALUES (2, 1, 'dużo', 1, '2014-01-02', 1, NULL, 0, NULL);", "Ile"},
        TZlaWartosc{"Data", "INSERT INTO Wydatki VALUES (2, 1, 5, 1, '02.01.2014', 1, NULL, 0, NULL);", "Data"},
        TZlaWartosc{"DataNull", "INSERT INTO Wydatki VALUES (2, 1, 5, 1, '2014-13-01', 1, NULL, 0, NULL);", "Data"},
        TZlaWartosc{"Id", "INSERT INTO Wydatki VALUES (2, 'x', 5, 1, '2014-01-02', 1, NULL, 0, NULL);",
                    "IdKategoriaWydatki"},
        TZlaWartosc{"Flaga", "INSERT INTO Wydatki VALUES (2, 1, 5, 1, '2014-01-02', 1, NULL, 'tak', NULL);",
                    "ZlecenieStale"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Refreshing an open project over a bad row throws. The list keeps the rows read before the bad
// row: row 1 stays and row 3, after it, is missing.
TEST_F(Wczytywanie, PoBlednymWierszuListaMaWierszePrzedNim) {
    auto db = Otworz();
    Sql(Wydatek(1, "2014-01-01") +
        QStringLiteral("INSERT INTO Wydatki VALUES (2, 1, 'x', 1, '2014-01-02', 1, NULL, 0, NULL);") +
        Wydatek(3, "2014-01-03"));
    EXPECT_THROW(db->OdswiezZawartoscKolekcji(Wydatki), EBladBazy);
    EXPECT_EQ(Idy(db->Kolekcje()->Wydatki()), QList<int>{1});
}

// ---- lists with unsaved changes -----------------------------------------------------------------

TEST_F(Wczytywanie, ListyZNiezapisanymiZmianami) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // An in-memory expense with id -5 marked Dodano, then flagged as unsaved.
    k.Wydatki().Dodaj(-5, 1, 99.0, 1, TDateTime::Teraz(), 1, QStringLiteral("w pamięci"), Dodano, QString(), false);
    k.SetZmienionoINiezapisanoWydatki(true);
    // A blank plan takes id -1, as the later checks show.
    k.Plany().Dodaj();
    k.SetZmienionoINiezapisanoPlany(true);
    Sql(Wydatek(1, "2014-01-01") +
        QStringLiteral("INSERT INTO Przychody (IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
                       "VALUES (1, 1, 1, '2014-01-01', 1);"
                       "INSERT INTO Plany (Nazwa, IdKategorii, TypPlanu) VALUES ('Rower', 1, 0);"));

    // Everything: the unsaved lists stay as they are, the others are read again.
    db->WczytajDaneZTabelDoKolekcji(Pusta);
    EXPECT_EQ(Idy(k.Wydatki()), QList<int>{-5});
    EXPECT_EQ(k.Przychody().Count(), 1);
    EXPECT_EQ(Idy(k.Plany()), QList<int>{-1});
    EXPECT_TRUE(k.ZmienionoINiezapisanoWydatki());

    // One table unless unsaved.
    db->WczytajDaneZTabeliDoKolekcji(Wydatki);
    EXPECT_EQ(Idy(k.Wydatki()), QList<int>{-5});

    // Everything, asking for expenses: they are read again and their changes are gone.
    db->WczytajDaneZTabelDoKolekcji(Wydatki);
    EXPECT_EQ(Idy(k.Wydatki()), QList<int>{1});
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());
    EXPECT_EQ(Idy(k.Plany()), QList<int>{-1});

    // Unconditionally.
    db->OdswiezZawartoscKolekcji(Plany);
    EXPECT_EQ(k.Plany().Count(), 1);
    EXPECT_EQ(k.Plany()[0]->Nazwa(), QStringLiteral("Rower"));
    EXPECT_FALSE(k.ZmienionoINiezapisanoPlany());
}

// History and deposit lists react to each of their related names. An income-history name reloads
// the shared history list, and the schedules name reloads them and clears the deposits flag.
TEST_F(Wczytywanie, HistoriaILokatyNaZadanieKazdejZNazw) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    k.HistoriaZlecenStalych().Dodaj();
    k.SetZmienionoINiezapisanoHistorieZlecenStalych(true);
    k.HarmonogramyLokatBankowych().Dodaj();
    k.SetZmienionoINiezapisanoLokaty(true);

    db->WczytajDaneZTabelDoKolekcji(HistoriaZlecenStalychPrzychody);
    EXPECT_TRUE(k.HistoriaZlecenStalych().Pusta());
    // The schedules list, still flagged, is untouched by the history reload.
    EXPECT_EQ(k.HarmonogramyLokatBankowych().Count(), 1);

    db->WczytajDaneZTabelDoKolekcji(HarmonogramyLokatBankowych);
    EXPECT_TRUE(k.HarmonogramyLokatBankowych().Pusta());
    EXPECT_FALSE(k.ZmienionoINiezapisanoLokaty());
}

// ---- the deposits summary entry -----------------------------------------------------------------

TEST_F(Wczytywanie, WpisLokatWOszczednosciach) {
    Sql(QStringLiteral(
        "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES (1, 'Konto', 0, 1, 0, 10);"
        "INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data) VALUES (1, 100, '2014-01-01');"
        // Running (ends 2015-01-01), ended (2014-04-01), inactive, and one ending tomorrow.
        "INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, Aktywna) VALUES "
        "('Roczna', 1000, '2014-01-01', 12, 2, 1), ('Kwartalna', 500, '2014-01-01', 3, 2, 1), "
        "('Zerwana', 200, '2014-06-01', 1, 3, 0), ('Tygodniowa', 30, '2014-09-10', 1, 1, 1);"));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // Without the setting, only the stored savings entry appears.
    EXPECT_EQ(k.Oszczednosci().Count(), 1);

    db->SetPokazujLokatyWOszczednosciach(true);
    db->OdswiezZawartoscKolekcji(Oszczednosci);
    // Refreshing twice must still give one summary entry, not two.
    db->OdswiezZawartoscKolekcji(Oszczednosci);
    ASSERT_EQ(k.Oszczednosci().Count(), 2);
    int tylkoDoOdczytu = 0;
    for (const auto& o : k.Oszczednosci()) tylkoDoOdczytu += o->IsReadOnly() ? 1 : 0;
    EXPECT_EQ(tylkoDoOdczytu, 1);
    const TOszczednosc* wpis = k.Oszczednosci().Last();
    ASSERT_TRUE(wpis->IsReadOnly());
    EXPECT_EQ(wpis->IdKategoriaOszczednosci(), kIdKategoriiLokat);
    // 1030 = 1000 (Roczna) + 30 (Tygodniowa). Kwartalna has already ended and Zerwana is inactive.
    EXPECT_DOUBLE_EQ(wpis->Ile(), 1030.0);
    // The maximum int weight keeps the summary entry last.
    EXPECT_EQ(wpis->WagaIdKatOszczednosci(), 2147483647u);
    EXPECT_TRUE(wpis->Komentarz().contains(QStringLiteral(">Ranking lokat bankowych</a>")));
    EXPECT_EQ(wpis->Zmiany(), BezZmian);

    // A deposit marked deleted no longer counts.
    k.Lokaty()[0]->SetZmiany(Usunieto);
    db->SetPokazujLokatyWOszczednosciach(true);
    EXPECT_DOUBLE_EQ(k.Oszczednosci().Last()->Ile(), 30.0);

    // Turning the setting off removes the summary entry and leaves only the stored savings entry.
    db->SetPokazujLokatyWOszczednosciach(false);
    EXPECT_EQ(k.Oszczednosci().Count(), 1);
    EXPECT_FALSE(k.Oszczednosci()[0]->IsReadOnly());
}

}  // namespace
