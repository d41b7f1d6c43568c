// The collections container: life cycle, content tests, lookups, descriptions and sort orders.

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Shorthand for TDateTime::Z with hour and minute defaulting to zero, so D(2014, 3, 15) is
// midnight of that day.
TDateTime D(int r, int m, int d, int g = 0, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }

// Adds an expense through the container's own list and returns the new record. The other arguments
// are fixed (1, 1, empty strings, false), so cases differ only in id, date, amount, category and
// change state.
TWydatek* DodajWydatek(TKolekcjeDanych& k, int id, TDateTime data, double ile = 10.0, int idKat = 1,
                       TTypModyfikacji zm = BezZmian) {
    return k.Wydatki().Dodaj(id, idKat, ile, 1, data, 1, QString(), zm, QString(), false);
}

// Income counterpart of DodajWydatek. Its Dodaj takes one string fewer, and the change state is
// always BezZmian.
TPrzychod* DodajPrzychod(TKolekcjeDanych& k, int id, TDateTime data, double ile = 10.0, int idKat = 1) {
    return k.Przychody().Dodaj(id, idKat, ile, 1, data, 1, QString(), BezZmian, false);
}

// Reads ids in iteration order, so the sort tests can compare the list's actual order with an
// expected vector.
template <class T>
std::vector<int> Idy(const TLista<T>& l) {
    std::vector<int> v;
    for (const auto& r : l) v.push_back(r->Id());
    return v;
}

// Builds the deposits summary row: id -1 in category kIdKategoriiLokat, flagged as coming from the
// deposits table and weighted kWagaDomyslna. The data checks below expect this row not to count on
// its own.
TOszczednosc* DodajPodsumowanieLokat(TKolekcjeDanych& k) {
    auto* o = k.Oszczednosci().Dodaj(-1, kIdKategoriiLokat, 1000.0, TDateTime::Teraz(), QStringLiteral("<a>"),
                                     toZwiekszenieDlugu, BezZmian);
    o->SetOszczednoscZTabeliLokaty(true);
    o->SetWagaIdKatOszczednosci(kWagaDomyslna);
    return o;
}

}  // namespace

// Records live in the list as unique pointers. Insert takes ownership, Extract hands a record
// back, and Delete removes one by index. Trace: after two Dodaj calls and an Insert at 0 the ids
// read 0,1,2. Extracting index 1 leaves 0,2, deleting index 0 leaves 2, and removing that record
// empties the list, so First then gives nullptr.
TEST(TLista, OwnsRecordsAndKeepsOrderOfInsertDeleteExtract) {
    TLista<TWydatek> l;
    l.Dodaj(1, 1, 1.0, 1, D(2014, 1, 1), 1, QString(), BezZmian, QString(), false);
    l.Dodaj(2, 1, 1.0, 1, D(2014, 1, 1), 1, QString(), BezZmian, QString(), false);
    // The default-constructed record gets id 0 through l[0] right after, so the expected order
    // reads 0,1,2.
    l.Insert(0, std::make_unique<TWydatek>());
    l[0]->SetId(0);
    EXPECT_EQ(Idy(l), (std::vector<int>{0, 1, 2}));
    // wyjety keeps record 1 alive after it leaves the list, so its id can still be read.
    auto wyjety = l.Extract(1);
    EXPECT_EQ(wyjety->Id(), 1);
    l.Delete(0);
    EXPECT_EQ(Idy(l), (std::vector<int>{2}));
    EXPECT_TRUE(l.Remove(l[0]));
    EXPECT_TRUE(l.Pusta());
    EXPECT_EQ(l.First(), nullptr);
}

// WyczyscKolekcjeDanych empties records and pending deposit profits and resets the expense flag,
// but leaves both standing-order flags set and drops column titles to a count of 0. Clear goes
// further: IleKolumn then reports -1, which the test keeps apart from an empty title list.
TEST(TKolekcjeDanych, WipeKeepsTheStandingOrderFlagsAndClearEmptiesTitles) {
    TKolekcjeDanych k;
    DodajWydatek(k, 1, D(2014, 1, 1));
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(3, 5.0);
    k.SetZmienionoINiezapisanoWydatki(true);
    k.SetZmienionoINiezapisanoZleceniaStaleWydatki(true);
    k.SetZmienionoINiezapisanoZleceniaStalePrzychody(true);
    // One title is added so the count of 0 after wiping shows the titles were emptied, not merely
    // never filled.
    k.TabelaWydatki().TytulyKolumn()->append(QStringLiteral("ID"));

    k.WyczyscKolekcjeDanych();
    EXPECT_TRUE(k.Wydatki().Pusta());
    EXPECT_TRUE(k.ZyskiZLokatDoDodaniaJakoPrzychod().isEmpty());
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());
    EXPECT_TRUE(k.ZmienionoINiezapisanoZleceniaStaleWydatki());
    EXPECT_TRUE(k.ZmienionoINiezapisanoZleceniaStalePrzychody());
    EXPECT_EQ(k.TabelaWydatki().IleKolumn(), 0);

    k.Clear();
    EXPECT_EQ(k.TabelaWydatki().IleKolumn(), -1);
}

// Setting the flag for incomes' standing-order history also reads back for expenses' history and
// through the shared history getter, so both history tables answer from one flag. Deposit
// schedules report through the deposits flag, and Pusta never keeps a flag.
TEST(TKolekcjeDanych, FlagsByTableShareHistoryAndDepositFlags) {
    TKolekcjeDanych k;
    k.SetZmienionoINiezapisano(HistoriaZlecenStalychPrzychody, true);
    EXPECT_TRUE(k.ZmienionoINiezapisanoHistorieZlecenStalych());
    EXPECT_TRUE(k.ZmienionoINiezapisano(HistoriaZlecenStalychWydatki));
    k.SetZmienionoINiezapisano(HarmonogramyLokatBankowych, true);
    EXPECT_TRUE(k.ZmienionoINiezapisanoLokaty());
    k.SetZmienionoINiezapisano(Pusta, true);
    EXPECT_FALSE(k.ZmienionoINiezapisano(Pusta));
}

// Container k holds the deposits summary plus a transfer and still counts as empty; only the plan
// makes it count. In k2 the same transfer alone does count. The summary row's presence is thus
// what changes the answer.
TEST(TKolekcjeDanych, DepositsSummaryAloneIsNoDataEvenWithTransfers) {
    TKolekcjeDanych k;
    EXPECT_FALSE(k.KolekcjeDanychZawierajaDane());
    DodajPodsumowanieLokat(k);
    k.HistoriaPrzelewow().Dodaj(1, 5.0, 1, 2, D(2014, 1, 1), QString(), BezZmian);
    EXPECT_FALSE(k.KolekcjeDanychZawierajaDane());
    k.Plany().Dodaj(1, QStringLiteral("p"), 1.0, 1, 0, D(2014, 1, 1), QString(), BezZmian);
    EXPECT_TRUE(k.KolekcjeDanychZawierajaDane());

    TKolekcjeDanych k2;
    k2.HistoriaPrzelewow().Dodaj(1, 5.0, 1, 2, D(2014, 1, 1), QString(), BezZmian);
    EXPECT_TRUE(k2.KolekcjeDanychZawierajaDane());
    // The category check counts a person even when it is marked Usunieto, while
    // KolekcjaZawieraOsoby counts only live ones.
    EXPECT_FALSE(k2.KolekcjeKategoriiZawierajaDane());
    k2.Osoby().Dodaj(1, QStringLiteral("A"), QStringLiteral("B"), QString(), QString(), QString(), false,
                     Usunieto, 1u);
    EXPECT_TRUE(k2.KolekcjeKategoriiZawierajaDane());  // deleted records count here
    EXPECT_FALSE(k2.KolekcjaZawieraOsoby());            // but are not live
}

// The deposits category id yields "Lokaty" although no savings category was added. A person's
// description is first and last name joined by a space. An id that is not found, or a table kind
// without descriptions such as Wydatki, gives an empty string. Reverse lookup matches persons
// regardless of case but categories only with exact case, and returns -1 otherwise.
TEST(TKolekcjeDanych, DescriptionsOfCategoriesPersonsAndDeposits) {
    TKolekcjeDanych k;
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(kIdKategoriiLokat, Kategorie_Oszczednosci), QStringLiteral("Lokaty"));
    k.Osoby().Dodaj(7, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QString(), QString(), QString(), false,
                    BezZmian, 1u);
    k.KategorieWydatki().Dodaj(3, QStringLiteral("Jedzenie"), false, Usunieto, 1u);
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(7, Osoby), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(3, Kategorie_Wydatki), QStringLiteral("Jedzenie"));  // deleted found
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(99, Kategorie_Wydatki), QString());
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(3, Wydatki), QString());

    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("jAN kOWALSKI"), Osoby), 7);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("Jedzenie"), Kategorie_Wydatki), 3);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("jedzenie"), Kategorie_Wydatki), -1);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(QStringLiteral("Jedzenie"), Wydatki), -1);
}

// With the first flag true the category added as hidden ("Ukryta") is dropped. The Usunieto record
// is left out in both calls, and the two "Auto" entries appear once. The extra argument 5 narrows
// the list to "Auto" alone. Transaction tables raise EBladKolekcji, while GrupyKategorii gives an
// empty list instead of throwing.
TEST(TKolekcjeDanych, DescriptionListOfCategoriesFiltersAndDeduplicates) {
    TKolekcjeDanych k;
    k.KategorieWydatki().Dodaj(1, QStringLiteral("Ukryta"), true, BezZmian, 1u);
    k.KategorieWydatki().Dodaj(2, QStringLiteral("Usunięta"), false, Usunieto, 1u);
    k.KategorieWydatki().Dodaj(3, QStringLiteral("Auto"), false, BezZmian, 5u);
    k.KategorieWydatki().Dodaj(4, QStringLiteral("Auto"), false, Dodano, 5u);
    k.KategorieWydatki().Dodaj(5, QStringLiteral("bank"), false, BezZmian, 5u);

    EXPECT_EQ(k.PobierzOpisyKategorii(Kategorie_Wydatki, true, false),
              (QStringList{QStringLiteral("Auto"), QStringLiteral("bank")}));
    EXPECT_EQ(k.PobierzOpisyKategorii(Kategorie_Wydatki, false, false),
              (QStringList{QStringLiteral("Ukryta"), QStringLiteral("Auto"), QStringLiteral("bank")}));
    EXPECT_EQ(k.PobierzOpisyKategorii(Kategorie_Wydatki, true, false, 5), (QStringList{QStringLiteral("Auto")}));
    EXPECT_THROW(k.PobierzOpisyKategorii(Wydatki, true, false), EBladKolekcji);
    EXPECT_THROW(k.PobierzOpisyKategorii(Przychody, true, false), EBladKolekcji);
    EXPECT_TRUE(k.PobierzOpisyKategorii(GrupyKategorii, true, false).isEmpty());
}

// A category counts as used only through a live entry. Gotówka, held by entry 10, is dropped.
// Skarbonka, held only by the Usunieto entry 11, is listed. Stara is left out; it is the one
// created with its first flag set, the flag that SetUsuniety toggles further down.
TEST(TKolekcjeDanych, UnusedSavingsCategoryNames) {
    TKolekcjeDanych k;
    k.KategorieOszczednosci().Dodaj(1, QStringLiteral("Gotówka"), false, true, false, BezZmian, 1u);
    k.KategorieOszczednosci().Dodaj(2, QStringLiteral("Konto"), false, true, false, BezZmian, 2u);
    k.KategorieOszczednosci().Dodaj(3, QStringLiteral("Skarbonka"), false, false, false, BezZmian, 3u);
    k.KategorieOszczednosci().Dodaj(4, QStringLiteral("Stara"), true, false, false, BezZmian, 4u);
    k.Oszczednosci().Dodaj(10, 1, 5.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    // An entry the user deleted no longer holds its category.
    k.Oszczednosci().Dodaj(11, 3, 5.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, Usunieto);
    EXPECT_EQ(k.PobierzNieuzyteNazwyKategoriiOszczednosci(),
              (QStringList{QStringLiteral("Konto"), QStringLiteral("Skarbonka")}));
}

// On an empty list the default id is -1 and reducing to one category does nothing, without
// throwing. After the four adds the list already reads 2,3,1,4 without any sort call. The three
// weight-3 names go in case-insensitive order (auto, Bank, Zakupy), the kWagaDomyslna category
// comes last, and the default id is the first one, 2.
TEST(TKolekcjeDanych, CategoryOperations) {
    TKolekcjeDanych k;
    EXPECT_EQ(k.PobierzDomyslneIDKategorii(Kategorie_Wydatki), -1);
    EXPECT_NO_THROW(k.PozostawTylkoJednaDostepnaKategorieWKolekcji(Kategorie_Wydatki));

    k.KategorieWydatki().Dodaj(1, QStringLiteral("Zakupy"), false, BezZmian, 3u);
    k.KategorieWydatki().Dodaj(2, QStringLiteral("auto"), false, BezZmian, 3u);
    k.KategorieWydatki().Dodaj(3, QStringLiteral("Bank"), false, BezZmian, 3u);
    k.KategorieWydatki().Dodaj(4, QStringLiteral("Później"), false, BezZmian, kWagaDomyslna);
    EXPECT_EQ(k.PobierzDomyslneIDKategorii(Kategorie_Wydatki), 2);
    EXPECT_EQ(Idy(k.KategorieWydatki()), (std::vector<int>{2, 3, 1, 4}));

    // The kept category, first in the list, becomes Zmieniono and the rest become Usunieto. They
    // stay in the list, so indexes 1 to 3 can still be checked.
    k.PozostawTylkoJednaDostepnaKategorieWKolekcji(Kategorie_Wydatki);
    EXPECT_EQ(k.KategorieWydatki()[0]->Zmiany(), Zmieniono);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(k.KategorieWydatki()[i]->Zmiany(), Usunieto);
    // The weight lookup answers 0 for a table kind that is not a category list.
    EXPECT_EQ(k.PobierzWageKategoriiPoID(4, Kategorie_Wydatki), kWagaDomyslna);
    EXPECT_EQ(k.PobierzWageKategoriiPoID(4, Wydatki), 0u);
}

// The hidden "Karta" counts neither as a paying category nor for its entry in the entry count. Yet
// KolekcjaZawieraOszczednosciZMozliwosciaZaplaty still answers true for that entry. Once
// SetUsuniety(false) clears the flag, the entry count becomes 1.
TEST(TKolekcjeDanych, PayableCountsIgnoreHiddenCategoriesOnlyWhereStated) {
    TKolekcjeDanych k;
    k.KategorieOszczednosci().Dodaj(1, QStringLiteral("Karta"), true, true, false, BezZmian, 1u);
    k.Oszczednosci().Dodaj(10, 1, 5.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    EXPECT_EQ(k.IloscKategoriOszczednosciZMozliwosciaZaplaty(), 0);
    EXPECT_EQ(k.IloscOszczednosciZMozliwosciaZaplaty(), 0);
    EXPECT_TRUE(k.KolekcjaZawieraOszczednosciZMozliwosciaZaplaty());
    k.KategorieOszczednosci()[0]->SetUsuniety(false);
    EXPECT_EQ(k.IloscOszczednosciZMozliwosciaZaplaty(), 1);
}

// Defaults on a fresh container: nullptr for a missing expense, 0.0 for a plan amount, kind 1 for
// savings, -1 for its category id, and false for attachments.
TEST(TKolekcjeDanych, LookupsByIdReturnDefaults) {
    TKolekcjeDanych k;
    EXPECT_EQ(k.PobierzWydatekDlaId(1), nullptr);
    EXPECT_EQ(k.PobierzKwotePlnuDlaID(1), 0.0);
    EXPECT_EQ(k.PobierzTypOszczednosciPoID(1), 1);
    EXPECT_EQ(k.PobierzIDKatOszczednosciDlaOszczednosci(1), -1);
    EXPECT_FALSE(k.TransakcjaMaZalacznik(1, Wydatki));

    auto* w = DodajWydatek(k, 1, D(2014, 1, 1));
    // An attachment made only of spaces counts as no attachment. A real file name is needed before
    // the check answers true.
    w->SetZalacznik(QStringLiteral("   "));
    w->SetZlecenieStale(true);
    EXPECT_FALSE(k.TransakcjaMaZalacznik(1, Wydatki));
    w->SetZalacznik(QStringLiteral("faktura.pdf"));
    EXPECT_TRUE(k.TransakcjaMaZalacznik(1, Wydatki));
    // Lookups are tied to the table kind: id 1 exists only among expenses, so the same id asked
    // for among incomes answers false.
    EXPECT_FALSE(k.TransakcjaMaZalacznik(1, Przychody));
    EXPECT_TRUE(k.WydatekPrzychodPochodziOdZlecen(1, Wydatki));
    EXPECT_FALSE(k.WydatekPrzychodPochodziOdZlecen(1, Przychody));

    // An income standing order is default-constructed and given id 5 afterwards.
    // ZwrocZlecenieStalePoID must return this same pointer, so its search covers income orders.
    auto* zp = k.ZleceniaStalePrzychody().Dodaj();
    zp->SetId(5);
    EXPECT_EQ(k.ZwrocZlecenieStalePoID(5), zp);
}

// ---- sort orders -------------------------------------------------------------------------------

struct PrzypadekSortowania {
    // Printed by PrintTo and used as the suffix of each test name.
    const char* nazwa;
    std::function<void(TKolekcjeDanych&)> sortuj;
    bool wydatki;  // otherwise incomes
    // Ids in list order expected after sortuj runs.
    std::vector<int> oczekiwane;
};
// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const PrzypadekSortowania& p, std::ostream* os) { *os << p.nazwa; }


class SortowanieDat : public ::testing::TestWithParam<PrzypadekSortowania> {};

// Ids 1..5: 1 and 3 share one moment, 4 lies 0.4 ms after it (equal within a millisecond),
// 2 is a day earlier, 5 a day later.
TEST_P(SortowanieDat, OrderAndTieBreak) {
    const auto& p = GetParam();
    TKolekcjeDanych k;
    const TDateTime t = D(2014, 3, 15, 12, 0);
    // Wartosc counts days, so 0.4 ms is 0.4 / 86 400 000 of a day. This puts t4 inside the same
    // millisecond as t.
    const TDateTime t4 = TDateTime(t.Wartosc() + 0.4 / 86400000.0);
    // Records go in mixed order 3,2,5,1,4, so a sort that leaves the list untouched cannot pass.
    std::vector<std::pair<int, TDateTime>> dane = {{3, t}, {2, D(2014, 3, 14)}, {5, D(2014, 3, 16)}, {1, t}, {4, t4}};
    for (auto& [id, d] : dane) {
        if (p.wydatki)
            DodajWydatek(k, id, d);
        else
            DodajPrzychod(k, id, d);
    }
    p.sortuj(k);
    EXPECT_EQ(p.wydatki ? Idy(k.Wydatki()) : Idy(k.Przychody()), p.oczekiwane);
}

// PosortujWydatki, PosortujPrzychody and the Rosnaco variants all give 5,4,3,1,2, newest first.
// The Malejaco variants give 2,1,3,4,5, oldest first. Ids 3, 1 and 4 tie within the millisecond:
// they fall in descending id (4,3,1) in the first order and ascending id (1,3,4) in the second.
// The last lambda names each case after nazwa.
INSTANTIATE_TEST_SUITE_P(
    Daty, SortowanieDat,
    ::testing::Values(
        PrzypadekSortowania{"PosortujWydatki", [](TKolekcjeDanych& k) { k.PosortujWydatki(); }, true, {5, 4, 3, 1, 2}},
        PrzypadekSortowania{"PosortujPrzychody", [](TKolekcjeDanych& k) { k.PosortujPrzychody(); }, false, {5, 4, 3, 1, 2}},
        PrzypadekSortowania{"WydatkiRosnaco", [](TKolekcjeDanych& k) { k.PosortujWydatkiPoDacieRosnaco(); }, true,
                            {5, 4, 3, 1, 2}},
        PrzypadekSortowania{"PrzychodyRosnaco", [](TKolekcjeDanych& k) { k.PosortujPrzychodyPoDacieRosnaco(); }, false,
                            {5, 4, 3, 1, 2}},
        PrzypadekSortowania{"WydatkiMalejaco", [](TKolekcjeDanych& k) { k.PosortujWydatkiPoDacieMalejaco(); }, true,
                            {2, 1, 3, 4, 5}},
        PrzypadekSortowania{"PrzychodyMalejaco", [](TKolekcjeDanych& k) { k.PosortujPrzychodyPoDacieMalejaco(); },
                            false, {2, 1, 3, 4, 5}}),
    [](const ::testing::TestParamInfo<PrzypadekSortowania>& i) { return std::string(i.param.nazwa); });

TEST(TKolekcjeDanych, OtherListSortsFollowTheirTable) {
    TKolekcjeDanych k;
    // Transfers 1 and 3 fall on 5 January and transfer 2 on 1 January.
    for (int id : {1, 2, 3}) k.HistoriaPrzelewow().Dodaj(id, 1.0, 1, 2, D(2014, 1, id == 2 ? 1 : 5), QString(), BezZmian);
    // Malejaco puts the newest first and breaks the tie by higher id, giving 3,1,2. Rosnaco
    // reverses this to 2,1,3.
    k.PosortujHistoriePrzelewowPoDacieMalejaco();
    EXPECT_EQ(Idy(k.HistoriaPrzelewow()), (std::vector<int>{3, 1, 2}));
    k.PosortujHistoriePrzelewowPoDacieRosnaco();
    EXPECT_EQ(Idy(k.HistoriaPrzelewow()), (std::vector<int>{2, 1, 3}));

    // Amounts are 20, 50, 20 and categories 4, 4, 9. By amount descending, 2 (50) leads and 1, 3
    // follow in ascending id. By category descending, 3 (category 9) leads and 1, 2 follow in
    // ascending id.
    for (int id : {1, 2, 3}) DodajWydatek(k, id, D(2014, 1, 1), id == 2 ? 50.0 : 20.0, id == 3 ? 9 : 4);
    k.PosortujWydatkiPoKwocieMalejaco();
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{2, 1, 3}));
    k.PosortujWydatkiPoKategoriiWydatkowMalejaco();
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{3, 1, 2}));

    // Savings by category weight, equal weights the higher id first.
    k.Oszczednosci().Dodaj(1, 1, 0.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian)->SetWagaIdKatOszczednosci(5);
    k.Oszczednosci().Dodaj(2, 1, 0.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian)->SetWagaIdKatOszczednosci(5);
    k.Oszczednosci().Dodaj(3, 1, 0.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian)->SetWagaIdKatOszczednosci(1);
    // Entry 3 carries weight 1 and leads. Entries 2 and 1 share weight 5 and follow in that order.
    k.PosortujOszczednosci();
    EXPECT_EQ(Idy(k.Oszczednosci()), (std::vector<int>{3, 2, 1}));

    k.Osoby().Dodaj(1, QStringLiteral("zenon"), QStringLiteral("A"), QString(), QString(), QString(), false, BezZmian, 2u);
    k.Osoby().Dodaj(2, QStringLiteral("Adam"), QStringLiteral("B"), QString(), QString(), QString(), false, BezZmian, 2u);
    k.Osoby().Dodaj(3, QStringLiteral("Zenon"), QStringLiteral("Z"), QString(), QString(), QString(), false, BezZmian, 1u);
    // Person 3 has weight 1 and leads. Persons 2 and 1 share weight 2 and come as Adam before
    // zenon.
    k.PosortujOsoby();
    EXPECT_EQ(Idy(k.Osoby()), (std::vector<int>{3, 2, 1}));
}

// Big lists remember the sorts they went through; switching orders back and forth must give
// what a fresh sort gives, also after amounts and dates changed in place, records were added,
// removed or marked deleted between the switches.
TEST(TKolekcjeDanych, RememberedSortsOfBigListsMatchAFreshSort) {
    TKolekcjeDanych k;
    // A fixed seed makes the pseudo-random data identical in every run.
    std::uint32_t los = 12345;
    auto losowa = [&los](std::uint32_t n) {
        // A linear congruential step with 32-bit unsigned wraparound. The shift drops the weakest
        // low bits before the remainder.
        los = los * 1103515245u + 12345u;
        return (los >> 8) % n;
    };
    // Builds 5000 expenses dated 2013 to 2015, with days 1 to 28 so every date exists. Amounts run
    // from 0 to 499.75 in steps of 0.25, and categories from 1 to 7.
    for (int id = 1; id <= 5000; ++id)
        DodajWydatek(k, id, D(2013 + int(losowa(3)), 1 + int(losowa(12)), 1 + int(losowa(28))),
                     double(losowa(2000)) / 4.0, 1 + int(losowa(7)));
    // Rebuilds the reference order from scratch with std::sort over the current records. Each
    // comparator breaks ties by id, so the order is unique and can be compared exactly.
    auto oczekiwane = [&k](auto mniejszy) {
        std::vector<const TWydatek*> v;
        for (const auto& w : k.Wydatki()) v.push_back(w.get());
        std::sort(v.begin(), v.end(), [&](const TWydatek* a, const TWydatek* b) { return mniejszy(*a, *b); });
        std::vector<int> idy;
        for (const auto* w : v) idy.push_back(w->Id());
        return idy;
    };
    auto poKwocie = [](const TWydatek& a, const TWydatek& b) {
        return a.Ile() != b.Ile() ? a.Ile() > b.Ile() : a.Id() < b.Id();
    };
    // Dates here are whole days, so exact equality is enough for the tie. Ties fall by descending
    // id, the PosortujWydatki order seen in the date cases above.
    auto poDacie = [](const TWydatek& a, const TWydatek& b) {
        return a.Data().Wartosc() != b.Data().Wartosc() ? a.Data().Wartosc() > b.Data().Wartosc() : a.Id() > b.Id();
    };
    auto poKategorii = [](const TWydatek& a, const TWydatek& b) {
        return a.IdKategoriaWydatki() != b.IdKategoriaWydatki() ? a.IdKategoriaWydatki() > b.IdKategoriaWydatki()
                                                                : a.Id() < b.Id();
    };
    // Each round switches date, amount, date, category, and runs twice, so every move between
    // remembered orders is checked after each kind of change.
    auto sprawdz = [&](const char* krok) {
        SCOPED_TRACE(krok);
        for (int runda = 0; runda < 2; ++runda) {
            k.PosortujWydatki();
            EXPECT_EQ(Idy(k.Wydatki()), oczekiwane(poDacie));
            k.PosortujWydatkiPoKwocieMalejaco();
            EXPECT_EQ(Idy(k.Wydatki()), oczekiwane(poKwocie));
            k.PosortujWydatki();
            EXPECT_EQ(Idy(k.Wydatki()), oczekiwane(poDacie));
            k.PosortujWydatkiPoKategoriiWydatkowMalejaco();
            EXPECT_EQ(Idy(k.Wydatki()), oczekiwane(poKategorii));
        }
    };
    sprawdz("first switches");
    // Sorting by date first fixes which records indexes 10, 20 and 30 name. The setters then
    // change them in place without re-sorting.
    k.PosortujWydatki();
    k.Wydatki()[10]->SetIle(100000.0);
    k.Wydatki()[20]->SetData(D(2020, 1, 1));
    // Category 99 lies above the 1 to 7 range, so this record moves to the front of the category
    // order.
    k.Wydatki()[30]->SetIdKategoriaWydatki(99);
    sprawdz("changed in place");
    k.PosortujWydatki();
    // Delete works by position. Adding id 6000 and marking one record Usunieto checks that the
    // remembered orders follow additions, removals and state changes. The expected order still
    // holds the Usunieto record, since oczekiwane walks all records.
    k.Wydatki().Delete(40);
    DodajWydatek(k, 6000, D(2014, 5, 5), 3.0, 2);
    k.Wydatki()[50]->SetZmiany(Usunieto);
    sprawdz("added and removed");
}

TEST(TKolekcjeDanych, DepositSortsByNameAmountAndTerm) {
    TKolekcjeDanych k;
    // 1 month from 31 January ends on the last day of February.
    k.Lokaty().Dodaj(1, QStringLiteral("B"), 300.0, D(2015, 1, 31), 1, 2, -1, true, BezZmian);
    k.Lokaty().Dodaj(2, QStringLiteral("A"), 100.0, D(2015, 1, 1), 60, 0, -1, true, BezZmian);
    k.Lokaty().Dodaj(3, QStringLiteral("C"), 200.0, D(2015, 1, 10), 1, 1, -1, true, BezZmian);
    // Names A, B, C give 2,1,3.
    k.PosortujLokatyPoNazwie();
    EXPECT_EQ(Idy(k.Lokaty()), (std::vector<int>{2, 1, 3}));
    // Amounts 100, 200, 300 give 2,3,1.
    k.PosortujLokatyPoKwocie();
    EXPECT_EQ(Idy(k.Lokaty()), (std::vector<int>{2, 3, 1}));
    // Shortest first: 7, 28, then 60 days.
    k.PosortujLokatyPoCzasieTrwania();  // 28, 60 and 7 days
    EXPECT_EQ(Idy(k.Lokaty()), (std::vector<int>{3, 1, 2}));
    k.PosortujLokatyPoDacieZakonczenia();  // 17 Jan, 28 Feb, 2 Mar
    EXPECT_EQ(Idy(k.Lokaty()), (std::vector<int>{3, 1, 2}));
    // Starts on 1, 10 and 31 January give 2,3,1.
    k.PosortujLokatyPoDacieRozpoczecia();
    EXPECT_EQ(Idy(k.Lokaty()), (std::vector<int>{2, 3, 1}));
}

// The display key joins bank, schedule name, period with a unit letter, and the yearly rate with a
// comma and two decimals. The bank-and-name lookup accepts the key in upper case. Id -1 gives
// nullptr. One Dodano schedule makes the saved check false. A deposit referring to schedule 4 puts
// it in use even when that deposit is Usunieto.
TEST(TKolekcjeDanych, DepositOffersAreLookedUpByTheirDisplayKey) {
    TKolekcjeDanych k;
    auto* h = k.HarmonogramyLokatBankowych().Dodaj();
    h->SetId(4);
    h->SetBank(QStringLiteral("Bank"));
    h->SetNazwaHarmonogramu(QStringLiteral("Lokata"));
    h->SetOkresDepozytu(3);
    h->SetJednostkaDepozytu(2);
    h->SetOprocentowanieWSkaliRoku(3.5);
    const QString klucz = QStringLiteral("Bank - Lokata 3M (3,50%)");
    EXPECT_EQ(k.PobierzOpisKategoriiPoID(4, HarmonogramyLokatBankowych), klucz);
    EXPECT_EQ(k.PobierzIDKategoriiPoOpisie(klucz, HarmonogramyLokatBankowych), 4);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaBanikINazwa(klucz.toUpper()), h);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaID(-1), nullptr);
    EXPECT_TRUE(k.HarmonogramyLokatBankowychSaZapisane());
    h->SetZmiany(Dodano);
    EXPECT_FALSE(k.HarmonogramyLokatBankowychSaZapisane());
    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(4));
    k.Lokaty().Dodaj(1, QStringLiteral("x"), 1.0, D(2015, 1, 1), 1, 0, 4, false, Usunieto);
    EXPECT_TRUE(k.HarmonogramLokatyBankowejJestWUzyciu(4));

    // A profit entry of 0.0 is not a profit; JestZyskZLokat needs a non-zero amount. After
    // WyczyscZyskiZLokatBankowych the key for deposit 1 stays in the map, yet the check answers
    // false again.
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(1, 0.0);
    EXPECT_FALSE(k.JestZyskZLokat());
    k.ZyskiZLokatDoDodaniaJakoPrzychod()[1] = 12.5;
    EXPECT_TRUE(k.JestZyskZLokat());
    k.WyczyscZyskiZLokatBankowych();
    EXPECT_FALSE(k.JestZyskZLokat());
    EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod().size(), 1);
}
