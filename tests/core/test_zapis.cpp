// Saving tables to the data file: round trips of every table, value formats, savings-state
// snapshots, the status of unsaved tables and the in-place category changes.

#include "ZapisTestowy.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace zapistestowy;

namespace {

// The record with the given id; a missing one fails the test and gives a blank record to go on with.
template <class T>
T* Istniejacy(TLista<T>& l, int id) {
    // Rekord's result is tested as a pointer, so a missing id gives a null pointer here.
    if (T* r = Rekord(l, id)) return r;
    ADD_FAILURE() << "no record " << id;
    // ADD_FAILURE does not stop the test, so a blank appended record lets the caller's setters run
    // without dereferencing null.
    return l.Dodaj();
}

// Hour and minute default to 0, so D(2014, 9, 16) is stored as "2014-09-16 00:00".
TDateTime D(int r, int m, int d, int g = 0, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }

// True when every record is BezZmian; an empty list counts as unchanged.
template <class T>
bool WszystkieBezZmian(const TLista<T>& l) {
    for (const auto& r : l)
        if (r->Zmiany() != BezZmian) return false;
    return true;
}

// Maps a table to its record list. Tables with no case here, such as StanyOszczednosci or Pusta,
// report true. Both HistoriaZlecenStalych kinds share one list, reached through
// HistoriaZlecenStalychWydatki.
bool ListaBezZmian(TKolekcjeDanych& k, TTabele t) {
    switch (t) {
    case Wydatki: return WszystkieBezZmian(k.Wydatki());
    case Przychody: return WszystkieBezZmian(k.Przychody());
    case Oszczednosci: return WszystkieBezZmian(k.Oszczednosci());
    case Osoby: return WszystkieBezZmian(k.Osoby());
    case Kategorie_Wydatki: return WszystkieBezZmian(k.KategorieWydatki());
    case Kategorie_Przychody: return WszystkieBezZmian(k.KategoriePrzychody());
    case Kategorie_Oszczednosci: return WszystkieBezZmian(k.KategorieOszczednosci());
    case HistoriaPrzelewow: return WszystkieBezZmian(k.HistoriaPrzelewow());
    case ZleceniaStaleWydatki: return WszystkieBezZmian(k.ZleceniaStaleWydatki());
    case ZleceniaStalePrzychody: return WszystkieBezZmian(k.ZleceniaStalePrzychody());
    case HistoriaZlecenStalychWydatki: return WszystkieBezZmian(k.HistoriaZlecenStalych());
    case Plany: return WszystkieBezZmian(k.Plany());
    case Ograniczenia: return WszystkieBezZmian(k.Ograniczenia());
    case Lokaty: return WszystkieBezZmian(k.Lokaty());
    case HarmonogramyLokatBankowych: return WszystkieBezZmian(k.HarmonogramyLokatBankowych());
    default: return true;
    }
}

// Appends an active standing order marked Dodano so the next save inserts it. The date is left to
// the caller. The same helper fills the standing-order history list, whose records are of the same
// type.
TZlecenieStale* NoweZlecenie(TLista<TZlecenieStale>& l, int id, int idKat, int idOszcz, const char* nazwa, double kwota,
                             TCzestotliwosc cz, std::int8_t typ) {
    auto* z = l.Dodaj();
    z->SetId(id);
    z->SetIdKategorii(idKat);
    z->SetIdOszczednosci(idOszcz);
    z->SetNazwa(QString::fromUtf8(nazwa));
    z->SetKwota(kwota);
    z->SetCzestotliwosc(cz);
    z->SetTypZleceniaStalego(typ);
    z->SetAktywne(true);
    z->SetZmiany(Dodano);
    return z;
}

// One round-trip case. nazwa becomes the test name, zmien edits the loaded collections, and
// zapytanie reads the file back. oczekiwane holds the rows as Wiersze gives them: fields joined by
// '|', NULL shown as <NULL>.
struct PrzypadekZapisu {
    const char* nazwa;
    TTabele tabela;
    std::function<void(TKolekcjeDanych&)> zmien;
    const char* zapytanie;
    QStringList oczekiwane;
};
// Without this, gtest would print a failing parameter as raw bytes instead of its name.
void PrintTo(const PrzypadekZapisu& p, std::ostream* os) { *os << p.nazwa; }


class ZapisTabeli : public TTestZapisu, public ::testing::WithParamInterface<PrzypadekZapisu> {};

// Changes one row, deletes another and adds a new one; the file then holds exactly the expected
// rows and the list is reloaded with the ids the file gave.
TEST_P(ZapisTabeli, AddChangeDeleteRoundTrip) {
    const auto& p = GetParam();
    p.zmien(K());
    // The records carry their own marks, but the table's unsaved flag is set as well, since the
    // check below expects the save to clear it.
    K().SetZmienionoINiezapisano(p.tabela, true);

    TWynikZapisuTabeli w = db->ZapiszTabele(p.tabela);
    EXPECT_TRUE(w.Zapisano) << w.Raport.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.Blad);
    // No dialog may have been raised through fDialogi while saving.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Wiersze(QString::fromUtf8(p.zapytanie)), p.oczekiwane);
    EXPECT_FALSE(K().ZmienionoINiezapisano(p.tabela));
    // Afterwards deleted records are gone, and added or changed ones are BezZmian.
    EXPECT_TRUE(ListaBezZmian(K(), p.tabela));

    // Saving again writes nothing more.
    db->ZapiszTabele(p.tabela);
    // Had the Dodano mark survived the first save, the added row would now appear twice.
    EXPECT_EQ(Wiersze(QString::fromUtf8(p.zapytanie)), p.oczekiwane);
}

// Builds expected rows from UTF-8 literals, so values like "wypłata" or "Zielińska" match.
QStringList L(std::initializer_list<const char*> w) {
    QStringList l;
    for (const char* s : w) l << QString::fromUtf8(s);
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Tabele, ZapisTabeli,
    ::testing::Values(
        PrzypadekZapisu{
            "Wydatki", Wydatki,
            [](TKolekcjeDanych& k) {
                // Every column of the changed and the new row gets a value no other column of
                // that row holds, so a value written into the wrong column shows.
                auto* w = Istniejacy(k.Wydatki(), 1);
                w->SetIdKategoriaWydatki(2);
                // 12.3456 is written as 12.35.
                w->SetIle(12.3456);  // stored brought to two decimals
                w->SetIdKategoriaOszczednosci(4);
                w->SetData(D(2014, 9, 20, 7, 30));
                w->SetIdOsoba(3);
                w->SetKomentarz(QStringLiteral("kolacja"));
                w->SetZlecenieStale(true);
                w->SetZalacznik(QStringLiteral("rachunek.pdf"));
                w->SetZmiany(Zmieniono);
                Istniejacy(k.Wydatki(), 2)->SetZmiany(Usunieto);
                // The new record's id 1003 is not kept: the file gives it the next free id, 3. Its
                // Teraz() date shows as 2014-09-16 08:05 in the expected row, and its empty
                // comment is stored as NULL.
                k.Wydatki().Insert(0, std::make_unique<TWydatek>(1003, 2, 7.0, 3, TDateTime::Teraz(), 1, QString(),
                                                                  Dodano, QStringLiteral("plik.pdf"), true));
            },
            "SELECT Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, ZlecenieStale, "
            "Zalacznik FROM Wydatki ORDER BY Id",
            L({"1|2|12.35|4|2014-09-20 07:30|3|kolacja|1|rachunek.pdf",
               "3|2|7.0|3|2014-09-16 08:05|1|<NULL>|1|plik.pdf"})},
        PrzypadekZapisu{
            "Przychody", Przychody,
            [](TKolekcjeDanych& k) {
                auto* p = Istniejacy(k.Przychody(), 1);
                p->SetIdKategoriaPrzychody(2);
                p->SetIle(3100.5);
                p->SetIdKategoriaOszczednosci(4);
                p->SetData(D(2014, 9, 12, 10, 15));
                p->SetIdOsoba(3);
                p->SetKomentarz(QStringLiteral("wypłata"));
                p->SetZlecenieStale(true);
                p->SetZmiany(Zmieniono);
                // Row 2 is deleted, so the added income with id 1003 comes back as row 3.
                Istniejacy(k.Przychody(), 2)->SetZmiany(Usunieto);
                k.Przychody().Insert(0, std::make_unique<TPrzychod>(1003, 1, 250.0, 2, TDateTime::Teraz(), 3,
                                                                     QStringLiteral("bonus"), Dodano, true));
            },
            "SELECT Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, ZlecenieStale "
            "FROM Przychody ORDER BY Id",
            L({"1|2|3100.5|4|2014-09-12 10:15|3|wypłata|1", "3|1|250.0|2|2014-09-16 08:05|3|bonus|1"})},
        PrzypadekZapisu{
            "Oszczednosci", Oszczednosci,
            [](TKolekcjeDanych& k) {
                auto* o = Istniejacy(k.Oszczednosci(), 1);
                o->SetIdKategoriaOszczednosci(4);
                o->SetIle(150.5);
                o->SetData(D(2014, 9, 2, 11, 0));
                o->SetKomentarz(QStringLiteral("portfel"));
                o->SetTypOszczednosci(toZmniejszenieDlugu);
                o->SetZmiany(Zmieniono);
                // Row 2 is left alone and must keep its -50.0. toZmniejszenieDlugu is stored as 2.
                Istniejacy(k.Oszczednosci(), 3)->SetZmiany(Usunieto);
                k.Oszczednosci().Dodaj(1004, 3, 5.0, TDateTime::Teraz(), QStringLiteral("nowa"), toZmniejszenieDlugu,
                                       Dodano);
            },
            "SELECT Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci FROM Oszczednosci ORDER BY Id",
            L({"1|4|150.5|2014-09-02 11:00|portfel|2", "2|2|-50.0|2014-09-01 10:00|<NULL>|1",
               "4|3|5.0|2014-09-16 08:05|nowa|2"})},
        PrzypadekZapisu{
            "Osoby", Osoby,
            [](TKolekcjeDanych& k) {
                auto* o = Istniejacy(k.Osoby(), 2);
                o->SetImie(QStringLiteral("Hanna"));
                o->SetNazwisko(QStringLiteral("Nowicka"));
                o->SetPseudonim(QStringLiteral("Hania"));
                o->SetAdres(QStringLiteral("Polna 1"));
                o->SetTelefon(QStringLiteral("999"));
                o->SetWaga(6u);
                o->SetZmiany(Zmieniono);
                Istniejacy(k.Osoby(), 3)->SetZmiany(Usunieto);
                // Empty QStrings become NULL, false becomes Usuniety 0, and the weight 5 is kept;
                // id 1004 is saved as 4.
                k.Osoby().Dodaj(1004, QStringLiteral("Ewa"), QStringLiteral("Zielińska"), QString(), QString(),
                                QString(), false, Dodano, 5u);
            },
            "SELECT Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga FROM Osoby ORDER BY Id",
            L({"1|Jan|Kowalski|<NULL>|<NULL>|<NULL>|0|1", "2|Hanna|Nowicka|Hania|Polna 1|999|0|6",
               "4|Ewa|Zielińska|<NULL>|<NULL>|<NULL>|0|5"})},
        PrzypadekZapisu{
            "KategorieWydatkow", Kategorie_Wydatki,
            [](TKolekcjeDanych& k) {
                auto* c = Istniejacy(k.KategorieWydatki(), 2);
                c->SetOpis(QStringLiteral("Samochód"));
                c->SetZmiany(Zmieniono);
                Istniejacy(k.KategorieWydatki(), 3)->SetZmiany(Usunieto);
                // The true flag lands in Usuniety, giving "4|Zdrowie|1|4".
                k.KategorieWydatki().Dodaj(1004, QStringLiteral("Zdrowie"), true, Dodano, 4u);
            },
            "SELECT Id, Opis, Usuniety, Waga FROM KategorieWydatkow ORDER BY Id",
            L({"1|Jedzenie|0|1", "2|Samochód|0|2", "4|Zdrowie|1|4"})},
        PrzypadekZapisu{
            "KategoriePrzychodow", Kategorie_Przychody,
            [](TKolekcjeDanych& k) {
                auto* c = Istniejacy(k.KategoriePrzychody(), 1);
                c->SetWaga(7u);
                c->SetZmiany(Zmieniono);
                Istniejacy(k.KategoriePrzychody(), 3)->SetZmiany(Usunieto);
                k.KategoriePrzychody().Dodaj(1004, QStringLiteral("Odsetki"), false, Dodano, 4u);
            },
            "SELECT Id, Opis, Usuniety, Waga FROM KategoriePrzychodow ORDER BY Id",
            L({"1|Pensja|0|7", "2|Premia|0|2", "4|Odsetki|0|4"})},
        PrzypadekZapisu{
            "KategorieOszczednosci", Kategorie_Oszczednosci,
            [](TKolekcjeDanych& k) {
                auto* c = Istniejacy(k.KategorieOszczednosci(), 3);
                c->SetMoznaZaplacic(true);
                // CharakterDlugu is written to the Dlug column, so row 3 ends with MoznaZaplacic 1
                // and Dlug 1.
                c->SetCharakterDlugu(true);
                c->SetZmiany(Zmieniono);
                Istniejacy(k.KategorieOszczednosci(), 4)->SetZmiany(Usunieto);
                // The three flags map in order to Usuniety 0, MoznaZaplacic 1 and Dlug 0; id 1005
                // becomes 5.
                k.KategorieOszczednosci().Dodaj(1005, QStringLiteral("Konto"), false, true, false, Dodano, 5u);
            },
            "SELECT Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga FROM KategorieOszczednosci ORDER BY Id",
            L({"1|Gotówka|0|1|0|1", "2|Karta|0|1|1|2", "3|Skarbonka|0|1|1|3", "5|Konto|0|1|0|5"})},
        PrzypadekZapisu{
            "HistoriaPrzelewow", HistoriaPrzelewow,
            [](TKolekcjeDanych& k) {
                auto* h = Istniejacy(k.HistoriaPrzelewow(), 1);
                h->SetIle(25.0);
                // The FROM and TO setters feed the IdKategoriaOszczednosciFrom and
                // IdKategoriaOszczednosciTo columns: 2 and 4 here.
                h->SetIdKategoriaOszczednosciFROM(2);
                h->SetIdKategoriaOszczednosciTO(4);
                h->SetData(D(2014, 9, 7, 9, 0));
                h->SetKomentarz(QStringLiteral("zwrot"));
                h->SetZmiany(Zmieniono);
                Istniejacy(k.HistoriaPrzelewow(), 2)->SetZmiany(Usunieto);
                k.HistoriaPrzelewow().Dodaj(1003, 7.5, 1, 2, TDateTime::Teraz(), QString(), Dodano);
            },
            "SELECT Id, Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, Komentarz FROM "
            "HistoriaPrzelewow ORDER BY Id",
            L({"1|25.0|2|4|2014-09-07 09:00|zwrot", "3|7.5|1|2|2014-09-16 08:05|<NULL>"})},
        PrzypadekZapisu{
            "ZleceniaStaleWydatki", ZleceniaStaleWydatki,
            [](TKolekcjeDanych& k) {
                auto* z = Istniejacy(k.ZleceniaStaleWydatki(), 1);
                z->SetIdKategorii(2);
                z->SetIdOszczednosci(3);
                z->SetNazwa(QStringLiteral("Czynsz i media"));
                z->SetKwota(850.0);
                // czCoKwartal is stored as 4, and Aktywne false as 0.
                z->SetCzestotliwosc(czCoKwartal);
                z->SetData(D(2014, 2, 1, 6, 0));
                z->SetAktywne(false);
                z->SetZmiany(Zmieniono);
                // Row 3, the income order "Wypłata" of type 1, sits in the same ZleceniaStale
                // table and must survive saving the expense orders untouched.
                Istniejacy(k.ZleceniaStaleWydatki(), 2)->SetZmiany(Usunieto);
                NoweZlecenie(k.ZleceniaStaleWydatki(), 1004, 1, 1, "Internet", 60.0, czCoMiesiac, 0)
                    ->SetData(TDateTime::Teraz());
            },
            "SELECT Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, Data, Aktywne "
            "FROM ZleceniaStale ORDER BY Id",
            L({"1|2|3|Czynsz i media|850.0|4|0|2014-02-01 06:00|0", "3|1|1|Wypłata|3000.0|2|1|2014-01-01 00:00|1",
               "4|1|1|Internet|60.0|2|0|2014-09-16 08:05|1"})},
        PrzypadekZapisu{
            "ZleceniaStalePrzychody", ZleceniaStalePrzychody,
            [](TKolekcjeDanych& k) {
                auto* z = Istniejacy(k.ZleceniaStalePrzychody(), 3);
                z->SetNazwa(QStringLiteral("Pensja"));
                z->SetZmiany(Zmieniono);
                // A negative amount and czUruchamianeRecznie, stored as 7, are accepted as they
                // are. The query keeps only type 1, so expense orders do not show.
                NoweZlecenie(k.ZleceniaStalePrzychody(), 1004, 2, 1, "Zwrot", -1.0, czUruchamianeRecznie, 1)
                    ->SetData(TDateTime::Teraz());
            },
            "SELECT Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, Data, Aktywne "
            "FROM ZleceniaStale WHERE TypZleceniaStalego = 1 ORDER BY Id",
            L({"3|1|1|Pensja|3000.0|2|1|2014-01-01 00:00|1", "4|2|1|Zwrot|-1.0|7|1|2014-09-16 08:05|1"})},
        PrzypadekZapisu{
            "HistoriaZlecenStalych", HistoriaZlecenStalychWydatki,
            [](TKolekcjeDanych& k) {
                auto* h = Istniejacy(k.HistoriaZlecenStalych(), 1);
                h->SetIdKategorii(2);
                h->SetIdZleceniaStalego(3);
                h->SetIdOszczednosci(4);
                h->SetKwota(810.0);
                // czCoPolRoku is stored as 5. This case deletes nothing; the new entry takes id 2.
                h->SetCzestotliwosc(czCoPolRoku);
                h->SetData(D(2014, 2, 2, 7, 0));
                h->SetKomentarz(QStringLiteral("luty"));
                h->SetIdOsoba(6);
                h->SetZmiany(Zmieniono);
                auto* n = NoweZlecenie(k.HistoriaZlecenStalych(), 1002, 2, 1, "Paliwo", 150.0, czCoMiesiac, 0);
                n->SetIdZleceniaStalego(2);
                n->SetIdOsoba(2);
                n->SetKomentarz(QStringLiteral("Paliwo"));
                n->SetData(TDateTime::Teraz());
            },
            "SELECT Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, TypZleceniaStalego, "
            "Data, Komentarz, IdOsoba FROM HistoriaZlecenStalych ORDER BY Id",
            L({"1|2|3|4|810.0|5|0|2014-02-02 07:00|luty|6", "2|2|2|1|150.0|2|0|2014-09-16 08:05|Paliwo|2"})},
        PrzypadekZapisu{
            "Plany", Plany,
            [](TKolekcjeDanych& k) {
                auto* p = Istniejacy(k.Plany(), 1);
                p->SetWykonany(true);
                p->SetDodanyDoKolekcji(true);
                p->SetZmiany(Zmieniono);
                Istniejacy(k.Plany(), 2)->SetZmiany(Usunieto);
                // The new plan is saved as id 3, with Wykonany and DodanyDoKolekcji 0 and TypPlanu
                // 1.
                k.Plany().Dodaj(1003, QStringLiteral("Prezent"), 120.0, 1, static_cast<std::int8_t>(1),
                                D(2014, 12, 24, 18, 0), QStringLiteral("dla mamy"), Dodano);
            },
            "SELECT Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz FROM Plany "
            "ORDER BY Id",
            L({"1|Wakacje|2000.0|2|1|1|0|2015-07-01 00:00|<NULL>", "3|Prezent|120.0|1|0|0|1|2014-12-24 18:00|dla mamy"})},
        PrzypadekZapisu{
            "Ograniczenia", Ograniczenia,
            [](TKolekcjeDanych& k) {
                auto* o = Istniejacy(k.Ograniczenia(), 1);
                o->SetMaxMiesiac(550.0);
                o->SetZmiany(Zmieniono);
                Istniejacy(k.Ograniczenia(), 2)->SetZmiany(Usunieto);
                // The id is set after Dodaj and still becomes 3. The row's Data shows the
                // 2014-09-16 08:05 stamp although no date is passed to Dodaj.
                k.Ograniczenia().Dodaj(3, 50.0, 600.0, static_cast<std::uint16_t>(2015), Dodano)->SetId(1003);
            },
            "SELECT Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data FROM Ograniczenia ORDER BY Id",
            L({"1|1|550.0|6000.0|2014|2014-01-01 00:00", "3|3|50.0|600.0|2015|2014-09-16 08:05"})},
        PrzypadekZapisu{
            "Lokaty", Lokaty,
            [](TKolekcjeDanych& k) {
                auto* l = Istniejacy(k.Lokaty(), 1);
                l->SetAktywna(false);
                l->SetZmiany(Zmieniono);
                Istniejacy(k.Lokaty(), 2)->SetZmiany(Usunieto);
                k.Lokaty().Dodaj(1003, QStringLiteral("Lokata C"), 2500.0, D(2014, 9, 16), static_cast<std::uint16_t>(6),
                                 static_cast<std::int8_t>(2), 2, true, Dodano);
            },
            "SELECT Id, Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, Aktywna FROM "
            "Lokaty ORDER BY Id",
            L({"1|Lokata A|1000.0|2014-08-01 00:00|3|2|1|0", "3|Lokata C|2500.0|2014-09-16 00:00|6|2|2|1"})},
        PrzypadekZapisu{
            "HarmonogramyLokat", HarmonogramyLokatBankowych,
            [](TKolekcjeDanych& k) {
                auto* h = Istniejacy(k.HarmonogramyLokatBankowych(), 1);
                h->SetOprocentowanieWSkaliRoku(3.75);
                h->SetZmiany(Zmieniono);
                Istniejacy(k.HarmonogramyLokatBankowych(), 2)->SetZmiany(Usunieto);
                // Columns never set here come back as defaults: the fixed-rate and early-break
                // flags as 0, the break conditions as NULL. DataDodania is stamped 2014-09-16
                // 08:05.
                auto* n = k.HarmonogramyLokatBankowych().Dodaj();
                n->SetId(1003);
                n->SetBank(QStringLiteral("Bank C"));
                n->SetNazwaHarmonogramu(QStringLiteral("Mega"));
                n->SetOkresDepozytu(12);
                n->SetJednostkaDepozytu(2);
                n->SetOprocentowanieWSkaliRoku(5.1);
                n->SetKapitalizacja(2);
                n->SetKwotaMinimalna(100.0);
                n->SetKwotaMaksymalna(50000.0);
                n->SetWymaganeKontoOsobisteWTymBanku(true);
                n->SetPozostaleInformacje(QStringLiteral("info"));
                n->SetHarmonogramDodanyPrzezUzytkownika(true);
                n->SetZmiany(Dodano);
            },
            "SELECT Id, Bank, Nazwa, OkresDepozytu, JednostkaDepozytu, OprocentowanieStaleWCalymOkresieLokaty, "
            "OprocentowanieWSkaliRoku, Kapitalizacja, KwotaMinimalna, KwotaMaksymalna, "
            "WymaganeKontoOsobisteWTymBanku, MozliwoscWczesniejszegoZerwaniaLokaty, "
            "WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje, HarmonogramDodanyPrzezUzytkownika, DataDodania "
            "FROM HarmonogramyLokat ORDER BY Id",
            L({"1|Bank A|Super|3|2|1|3.75|4|0.0|0.0|0|0|<NULL>|<NULL>|0|2014-01-01 00:00",
               "3|Bank C|Mega|12|2|0|5.1|2|100.0|50000.0|1|0|<NULL>|info|1|2014-09-16 08:05"})}),
    [](const ::testing::TestParamInfo<PrzypadekZapisu>& i) { return std::string(i.param.nazwa); });

// ---- amounts, transfers with savings, snapshots ------------------------------------------------

class Zapis : public TTestZapisu {};

// Amounts are rounded to cents and stored as REAL, not text. Rows above id 2 are the ones added
// here.
TEST_F(Zapis, AmountsAreStoredWithTwoDecimalsAsReals) {
    NowyWydatek(1001, 12.3456);
    NowyWydatek(1002, 0.125);  // an exact half goes to the even cent
    NowyWydatek(1003, 1234567.891);
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Ile, typeof(Ile) FROM Wydatki WHERE Id > 2 ORDER BY Id")),
              (QStringList{"12.35|real", "0.12|real", "1234567.89|real"}));
}

// A transfer added next to a savings change is written by saving Oszczednosci, and its record is
// marked unchanged.
TEST_F(Zapis, TransfersAreWrittenWithTheSavingsAndReloaded) {
    auto* o = Istniejacy(K().Oszczednosci(), 1);
    o->SetIle(80.0);
    o->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoOszczednosci(true);
    K().HistoriaPrzelewow().Dodaj(1003, 20.0, 1, 3, TDateTime::Teraz(), QStringLiteral("przelew"), Dodano);

    ASSERT_TRUE(db->ZapiszTabele(Oszczednosci).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow WHERE Komentarz='przelew'")), 1);
    EXPECT_TRUE(WszystkieBezZmian(K().HistoriaPrzelewow()));
    // Saving the transfers afterwards does not write it again.
    db->ZapiszTabele(HistoriaPrzelewow);
    // So a later save of HistoriaPrzelewow finds nothing to insert and the count stays 1.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow WHERE Komentarz='przelew'")), 1);
}

// Saves that change no savings still write the current state, but only once: two saves leave one
// row.
TEST_F(Zapis, TwoSavesWithoutChangesLeaveOneSavingsStateRow) {
    ASSERT_TRUE(db->ZapiszTabele(Przychody).Zapisano);
    ASSERT_TRUE(db->ZapiszTabele(Przychody).Zapisano);
    // Savings 100 - 50 + 10 and the active deposit of 1000.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Stan FROM StanOszczednosci")), (QStringList{"1060.0"}));
    EXPECT_EQ(K().StanyOszczednosci().Count(), 1);

    auto* o = Istniejacy(K().Oszczednosci(), 1);
    o->SetIle(200.0);
    o->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoOszczednosci(true);
    // Raising savings row 1 from 100 to 200 lifts the total by 100, 1060 + 100 = 1160, so a second
    // row is added.
    ASSERT_TRUE(db->ZapiszTabele(Oszczednosci).Zapisano);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Id")),
              (QStringList{"1060.0", "1160.0"}));
    EXPECT_EQ(K().StanyOszczednosci().Count(), 2);
}

// Thinning keeps a total that differs from the later kept one by more than one grosz, and drops
// one that differs by a grosz at most.
TEST_F(Zapis, SnapshotThinningToleranceIsOneGrosz) {
    // Raw rows written with Sql are unseen by the collection until it is refreshed.
    Sql(QStringLiteral("INSERT INTO StanOszczednosci (Stan, Data) VALUES (1059.5, '2014-01-01 00:00'), "
                       "(1060.02, '2014-02-01 00:00'), (1060.01, '2014-03-01 00:00');"));
    db->OdswiezZawartoscKolekcji(StanyOszczednosci);
    // With the total at 1060: 1060.01 is dropped, since it is within 0.01 of 1060. 1060.02 differs
    // from 1060 by 0.02 and stays, as does 1059.5.
    db->AktualizujStanOszczednosci();  // the total now: 1060
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Data, Id")),
              (QStringList{"1059.5", "1060.02", "1060.0"}));
    EXPECT_EQ(K().StanyOszczednosci().Count(), 3);
}

TEST_F(Zapis, SnapshotWithoutSavingsOrDepositsIsZero) {
    // All savings rows are deleted and every deposit is made inactive, so nothing counts toward
    // the total.
    Sql(QStringLiteral("DELETE FROM Oszczednosci; UPDATE Lokaty SET Aktywna = 0;"));
    db->AktualizujStanOszczednosci();
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Stan FROM StanOszczednosci")), (QStringList{"0.0"}));
}

TEST_F(Zapis, DeletedSavingsStatesAreRemoved) {
    db->AktualizujStanOszczednosci();
    ASSERT_EQ(K().StanyOszczednosci().Count(), 1);
    // Marking the only state row Usunieto and flagging the table makes the save delete it from the
    // file.
    K().StanyOszczednosci()[0]->SetZmiany(Usunieto);
    K().SetZmienionoINiezapisanoStanyOszczednosci(true);
    ASSERT_TRUE(db->ZapiszTabele(StanyOszczednosci).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci")), 0);
}

// Lokaty and HarmonogramyLokat share one unsaved flag. Saving Lokaty writes the new offer too and
// marks it unchanged, so the later save of the offers does not insert it again.
TEST_F(Zapis, DepositsAndOffersShareTheirFlagAndAreWrittenTogether) {
    auto* h = K().HarmonogramyLokatBankowych().Dodaj();
    h->SetId(1003);
    h->SetBank(QStringLiteral("Bank C"));
    h->SetNazwaHarmonogramu(QStringLiteral("Nowa"));
    h->SetZmiany(Dodano);
    auto* l = Istniejacy(K().Lokaty(), 2);
    l->SetKwota(450.0);
    l->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoLokaty(true);

    ASSERT_TRUE(db->ZapiszTabele(Lokaty).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM HarmonogramyLokat WHERE Nazwa='Nowa'")), 1);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Kwota FROM Lokaty WHERE Id=2")), QStringLiteral("450.0"));
    EXPECT_TRUE(WszystkieBezZmian(K().HarmonogramyLokatBankowych()));
    db->ZapiszTabele(HarmonogramyLokatBankowych);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM HarmonogramyLokat WHERE Nazwa='Nowa'")), 1);
}

// ---- status of unsaved tables ----------------------------------------------------------------

TEST_F(Zapis, LabelsOfUnsavedTablesInTheirOrder) {
    // With no flag set the label text is the "all saved" message.
    EXPECT_EQ(db->GetEtykietyNiezapisanychTabel(), QStringLiteral("(wszystkie tabele zapisane)"));
    EXPECT_TRUE(db->GetTabeleZapisane());
    K().SetZmienionoINiezapisanoLokaty(true);
    K().SetZmienionoINiezapisanoHistorieZlecenStalych(true);
    K().SetZmienionoINiezapisanoOsoby(true);
    K().SetZmienionoINiezapisanoWydatki(true);
    // The order is fixed, not the order the flags were set in. The one standing-order history flag
    // brings both history labels, wydatki and przychody.
    EXPECT_EQ(db->GetEtykietyNiezapisanychTabel(),
              QString::fromUtf8("Wydatki, Osoby, Historia zleceń stałych - wydatki, Historia zleceń stałych - "
                                "przychody, Lokaty"));
    EXPECT_FALSE(db->GetTabeleZKategoriamiZapisane());
    EXPECT_FALSE(db->GetTabeleZapisane());
    EXPECT_FALSE(db->TabelaZapisana(Wydatki));
    EXPECT_TRUE(db->TabelaZapisana(Przychody));
    // Pusta never counts as saved.
    EXPECT_FALSE(db->TabelaZapisana(Pusta));
}

TEST_F(Zapis, InPlaceCategoryChangesMarkTheRecord) {
    db->ZmienOpisKategorii(1, Kategorie_Wydatki, QStringLiteral("Żywność"));
    // The flag passed shows as Usuniety true on person 2. The call on ZleceniaStaleWydatki below
    // shows as Aktywne false on order 1.
    db->ZmienWidocznoscKategorii(2, Osoby, true);
    db->ZmienWidocznoscKategorii(1, ZleceniaStaleWydatki, false);
    db->ZmienMozliwoscZaplatyKategorii(3, Kategorie_Oszczednosci, true);
    db->ZmienCharakterDluguKategoriiOszczednosci(3, true);
    db->ZmienWidocznoscKategorii(999, Kategorie_Wydatki, true);  // no such record: nothing happens

    EXPECT_EQ(Istniejacy(K().KategorieWydatki(), 1)->Opis(), QString::fromUtf8("Żywność"));
    EXPECT_EQ(Istniejacy(K().KategorieWydatki(), 1)->Zmiany(), Zmieniono);
    EXPECT_TRUE(Istniejacy(K().Osoby(), 2)->Usuniety());
    EXPECT_FALSE(Istniejacy(K().ZleceniaStaleWydatki(), 1)->Aktywne());
    auto* s = Istniejacy(K().KategorieOszczednosci(), 3);
    EXPECT_TRUE(s->MoznaZaplacic());
    EXPECT_TRUE(s->CharakterDlugu());
    EXPECT_EQ(s->Zmiany(), Zmieniono);

    auto* nowa = K().KategorieWydatki().Dodaj(1004, QStringLiteral("Nowa"), false, Dodano, 9u);
    // A record still marked Dodano keeps that mark after an in-place change, so the next save
    // inserts it rather than updating it.
    db->ZmienWidocznoscKategorii(1004, Kategorie_Wydatki, true);
    EXPECT_EQ(nowa->Zmiany(), Dodano);
}

}  // namespace
