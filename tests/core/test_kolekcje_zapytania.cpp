// Month, year and sum queries over the collections, with the list orders they leave behind.

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shorthand for TDateTime::Z with hour and minute defaulting to zero, so D(y, m, d) is midnight of
// that day. The maximum-date checks below compare against these exact values.
TDateTime D(int r, int m, int d, int g = 0, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }

// Adds a Wydatki record with the given id, date and amount, fixing every other field at 1 or
// empty. zm sets the change marker, so a test can add a record that is already Usunieto or Dodano.
TWydatek* Wydatek(TKolekcjeDanych& k, int id, TDateTime data, double ile = 10.0, TTypModyfikacji zm = BezZmian) {
    return k.Wydatki().Dodaj(id, 1, ile, 1, data, 1, QString(), zm, QString(), false);
}

// Same as Wydatek but for Przychody. The change marker is always BezZmian.
TPrzychod* Przychod(TKolekcjeDanych& k, int id, TDateTime data, double ile = 10.0) {
    return k.Przychody().Dodaj(id, 1, ile, 1, data, 1, QString(), BezZmian, false);
}

// typ is narrowed to int8_t when passed to Dodaj. The tests use 1 for an income plan and 0 for an
// expense plan, as their comments below say.
TPlan* Plan(TKolekcjeDanych& k, int id, TDateTime data, int typ, bool wykonany = false) {
    auto* p = k.Plany().Dodaj(id, QStringLiteral("plan"), 5.0, 1, static_cast<std::int8_t>(typ), data, QString(),
                              BezZmian);
    // Dodaj takes no done flag, so it is set afterwards. Only the expense-plan month query checks
    // it.
    p->SetWykonany(wykonany);
    return p;
}

template <class T>
std::vector<int> Idy(const TLista<T>& l) {
    std::vector<int> v;
    for (const auto& r : l) v.push_back(r->Id());
    return v;
}

// Month labels contain letters such as ń and ę, so they are built from UTF-8 bytes to compare
// equal with the labels the collections produce.
QString M(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(ZapytaniaMiesiecy, MonthLabelsEarliestFirstAndListLeftSorted) {
    TKolekcjeDanych k;
    Wydatek(k, 1, D(2014, 3, 15));
    Wydatek(k, 2, D(2014, 1, 2));
    Wydatek(k, 3, D(2014, 3, 20));
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(Wydatki), (QStringList{M("styczeń 2014"), M("marzec 2014")}));
    // The month query leaves Wydatki sorted ascending by date: id 2 (January) first, then ids 1
    // and 3 (both March, 15th before 20th).
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{2, 1, 3}));

    // A year with no records gives an empty label list.
    EXPECT_TRUE(k.PobierzNazwyMiesiecyZKolekcji(Wydatki, 2013).isEmpty());
    // For a year without expenses, the maximum falls back to one second past midnight on that
    // year's first day rather than an invalid date.
    EXPECT_EQ(k.PobierzMaxDateWydatkowWRoku(2013), TDateTime::Z(2013, 1, 1, 0, 0, 1));
    // Of the three dates in that year, id 3's is the latest. Computing it leaves the list sorted
    // descending, as the next check shows.
    EXPECT_EQ(k.PobierzMaxDateWydatkowWRoku(2014), D(2014, 3, 20));
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{3, 1, 2}));  // latest first now
    // Osoby carries no dates, so the query returns an empty list instead of failing.
    EXPECT_TRUE(k.PobierzNazwyMiesiecyZKolekcji(Osoby).isEmpty());
}

TEST(ZapytaniaMiesiecy, YearFilterAndYearsOfEveryList) {
    TKolekcjeDanych k;
    Przychod(k, 1, D(2015, 2, 1));
    Przychod(k, 2, D(2013, 12, 31, 23, 59));
    Przychod(k, 3, D(2015, 7, 1));
    Przychod(k, 4, D(2014, 1, 1));
    // Records from other years are dropped, leaving two months of that year in date order.
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(Przychody, 2015), (QStringList{M("luty 2015"), M("lipiec 2015")}));
    // Years come back unique and ascending. The record a minute before midnight on New Year's Eve
    // still counts in its own year.
    EXPECT_EQ(k.PobierzLataZKolekcji(Przychody), (TListaLat{2013, 2014, 2015}));
    // The list is left ascending by date: 2, 4, 1, 3.
    EXPECT_EQ(Idy(k.Przychody()), (std::vector<int>{2, 4, 1, 3}));

    // A limit counts for its year only with both maxima set.
    k.Ograniczenia().Dodaj(1, 100.0, 1000.0, static_cast<std::uint16_t>(2016), BezZmian);
    // A first maximum of 0.0 means this limit's year is not listed.
    k.Ograniczenia().Dodaj(1, 0.0, 1000.0, static_cast<std::uint16_t>(2015), BezZmian);
    k.Ograniczenia().Dodaj(2, 50.0, 600.0, static_cast<std::uint16_t>(2014), BezZmian);
    // A second 2016 limit does not repeat that year in the list, so years are de-duplicated.
    k.Ograniczenia().Dodaj(3, 50.0, 600.0, static_cast<std::uint16_t>(2016), BezZmian);
    EXPECT_EQ(k.PobierzLataZKolekcji(Ograniczenia), (TListaLat{2014, 2016}));
    // Osoby has no years, so the list is empty.
    EXPECT_TRUE(k.PobierzLataZKolekcji(Osoby).empty());
}

TEST(ZapytaniaMiesiecy, CommonMonthsOfIncomesAndExpenses) {
    TKolekcjeDanych k;
    Wydatek(k, 1, D(2014, 5, 3));
    Wydatek(k, 2, D(2014, 2, 3));
    Przychod(k, 1, D(2014, 3, 10));
    Przychod(k, 2, D(2014, 5, 30));
    Przychod(k, 3, D(2013, 11, 1));
    // Months from both lists are merged, and May, present in each, appears once. The result runs
    // earliest first across the year boundary.
    EXPECT_EQ(k.PobierzWspolnaListeMiesiecyPrzychodowIWydatkow(),
              (QStringList{M("listopad 2013"), M("luty 2014"), M("marzec 2014"), M("maj 2014")}));
    // This query leaves both lists latest first: Wydatki 1 then 2, Przychody 2, 1, 3.
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Idy(k.Przychody()), (std::vector<int>{2, 1, 3}));
}

TEST(ZapytaniaMiesiecy, MonthsWithPlansSkipDeletedAndKeepListOrder) {
    TKolekcjeDanych k;
    Wydatek(k, 1, D(2014, 6, 1));
    Wydatek(k, 2, D(2014, 4, 1), 10.0, Usunieto);
    Wydatek(k, 3, D(2014, 3, 1));
    // A typ-1 plan is listed only by the income-and-plans query below.
    Plan(k, 1, D(2014, 5, 1), 1);        // an income plan: not among expenses
    Plan(k, 2, D(2014, 8, 1), 0, true);  // a done expense plan still counts
    // The plan is marked deleted after it is added, so its September month must not appear.
    Plan(k, 3, D(2014, 9, 1), 0)->SetZmiany(Usunieto);

    // The deleted April expense and the deleted September plan are left out. The remaining expense
    // months and the done plan's August are merged earliest first.
    EXPECT_EQ(k.PobierzWspolnaListeDatDlaWydatkowIPlanow(),
              (QStringList{M("marzec 2014"), M("czerwiec 2014"), M("sierpień 2014")}));
    // Unlike the other month queries, this one keeps the order 1, 2, 3 that the list had before
    // the call.
    EXPECT_EQ(Idy(k.Wydatki()), (std::vector<int>{1, 2, 3}));
    // No Przychody exist, so only the typ-1 plan's month is returned.
    EXPECT_EQ(k.PobierzWspolnaListeDatDlaPrzychodowIPlanow(), (QStringList{M("maj 2014")}));

    // The plain month list counts the deleted April expense.
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(Wydatki),
              (QStringList{M("marzec 2014"), M("kwiecień 2014"), M("czerwiec 2014")}));
}

TEST(ZapytaniaSum, SumsMaximaAndMinima) {
    TKolekcjeDanych k;
    // On an empty collection both the maximum and the minimum are 0.0.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcji(Wydatki), 0.0);
    EXPECT_EQ(k.PobierzNajmniejszaWartoscZKolekcji(Wydatki), 0.0);

    k.Oszczednosci().Dodaj(1, 1, -500.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    k.Oszczednosci().Dodaj(2, 1, -200.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    // When every value is below zero the maximum stays 0.0, while the minimum is the most negative
    // value, -500.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcji(Oszczednosci), 0.0);
    EXPECT_EQ(k.PobierzNajmniejszaWartoscZKolekcji(Oszczednosci), -500.0);
    // An entry with id -1 in kIdKategoriiLokat. The next line flags it as coming from the deposits
    // table.
    auto* lokaty = k.Oszczednosci().Dodaj(-1, kIdKategoriiLokat, 1000.0, D(2014, 1, 1), QString(),
                                          toZwiekszenieDlugu, BezZmian);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    // -500 + -200 + 1000 = 300, so the flagged deposit entry is counted in the sum.
    EXPECT_DOUBLE_EQ(k.ObliczLacznaSumeWKolekcjiDanych(Oszczednosci), 300.0);

    Wydatek(k, 1, D(2014, 3, 15), 30.0);
    Wydatek(k, 2, D(2014, 4, 1), 80.0, Usunieto);  // deleted records count here
    Wydatek(k, 3, D(2015, 3, 2), 45.5);
    // 30 + 80 + 45.5 = 155.5. The deleted 80 is included.
    EXPECT_DOUBLE_EQ(k.ObliczLacznaSumeWKolekcjiDanych(Wydatki), 155.5);
    // The maximum of 80 also comes from the deleted record.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcji(Wydatki), 80.0);
    EXPECT_EQ(k.PobierzNajmniejszaWartoscZKolekcji(Wydatki), 30.0);
    // Only the one expense of that year counts.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWRoku(Wydatki, 2015), 45.5);
    // A year with no records gives 0.0.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWRoku(Wydatki, 2016), 0.0);
    // Only the expense of that month counts.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(Wydatki, M("marzec 2014")), 30.0);
    // The label must match exactly, letter case included.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(Wydatki, M("Marzec 2014")), 0.0);
    // A label that names no month finds no records, so the result is 0.0.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(Wydatki, M("nie miesiąc")), 0.0);
    // Osoby has no amounts, so its sum is 0.0.
    EXPECT_EQ(k.ObliczLacznaSumeWKolekcjiDanych(Osoby), 0.0);
}

TEST(ZapytaniaZmian, ChangedTestAndIdLists) {
    TKolekcjeDanych k;
    // An empty collection reports no change for any id.
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(1, Wydatki));
    Wydatek(k, 1, D(2014, 1, 1), 1.0, Dodano);
    Wydatek(k, 2, D(2014, 1, 1), 1.0, Usunieto);
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(1, Wydatki));
    // A Usunieto marker does not count as changed, unlike Dodano.
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(2, Wydatki));

    // The record is added empty, then given its id and marker.
    auto* h = k.HistoriaZlecenStalych().Dodaj();
    h->SetId(4);
    h->SetZmiany(Zmieniono);
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(4, HistoriaZlecenStalychPrzychody));
    // One HistoriaZlecenStalych list answers for both the income and the expense selector, so id 4
    // reports changed under either.
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(4, HistoriaZlecenStalychWydatki));

    auto* lokaty = k.Oszczednosci().Dodaj(-1, kIdKategoriiLokat, 1.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu,
                                          Zmieniono);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    // The -1 deposit entry reports unchanged even though it carries Zmieniono.
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(-1, Oszczednosci));

    k.KategorieOszczednosci().Dodaj(1, QStringLiteral("Gotówka"), false, true, false, BezZmian, 1u);
    k.KategorieOszczednosci().Dodaj(2, QStringLiteral("Lokata"), false, false, false, Usunieto, 1u);
    // With false, the deleted category 2 is included in the list.
    EXPECT_EQ(k.PobierzListeIDKategorii(Kategorie_Oszczednosci, false), (TIntegerList{1, 2}));
    // With true, only the category not marked Usunieto remains.
    EXPECT_EQ(k.PobierzListeIDKategorii(Kategorie_Oszczednosci, true), (TIntegerList{1}));
    // For Oszczednosci the result holds the id of its single entry, -1.
    EXPECT_EQ(k.PobierzListeIDKategorii(Oszczednosci, true), (TIntegerList{-1}));
    // Passing Wydatki yields an empty list here.
    EXPECT_TRUE(k.PobierzListeIDKategorii(Wydatki, false).isEmpty());
}
