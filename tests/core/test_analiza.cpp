// The analysis engine on small hand-made collections: totals, groupings, rankings, spans and the
// two financial formulas, with the list orders the walks leave behind.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Noon by default keeps date-only entries away from the midnight rounding tested later.
TDateTime D(int r, int m, int d, int g = 12, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }
QString M(const char* s) { return QString::fromUtf8(s); }

// Fixes "now" at 2014-09-16 10:00 for as long as the object lives, so answers built on the clock,
// such as the spans and "this month", have fixed values. The destructor returns to the system
// clock.
struct Zegar2014 {
    Zegar2014() { Zegar::UstawStaly(QDateTime(QDate(2014, 9, 16), QTime(10, 0))); }
    ~Zegar2014() { Zegar::PrzywrocSystemowy(); }
};

// zegar is declared first, so the clock is fixed before the collections and the analysis exist.
// The analysis reads k through a pointer and sees every entry a test adds later.
class Analiza : public ::testing::Test {
protected:
    Zegar2014 zegar;
    TKolekcjeDanych k;
    TAnaliza a{&k};

    // Person 1 and savings category 1 unless given otherwise.
    TWydatek* W(int id, int kat, double ile, TDateTime data, int osoba = 1, int osz = 1,
                TTypModyfikacji zm = BezZmian) {
        return k.Wydatki().Dodaj(id, kat, ile, osz, data, osoba, QString(), zm, QString(), false);
    }
    TPrzychod* P(int id, int kat, double ile, TDateTime data, int osz = 1) {
        return k.Przychody().Dodaj(id, kat, ile, osz, data, 1, QString(), BezZmian, false);
    }
    void KategoriaW(int id, const char* opis) {
        k.KategorieWydatki().Dodaj(id, M(opis), false, BezZmian, kWagaDomyslna);
    }
    // The ids in the list's present order show how the last walk left the shared list sorted.
    std::vector<int> IdyWydatkow() const {
        std::vector<int> v;
        for (const auto& w : k.Wydatki()) v.push_back(w->Id());
        return v;
    }
};

}  // namespace

TEST(AnalizaBezKolekcji, EveryAnswerIsEmptyOrZero) {
    Zegar2014 z;
    // Without collections every answer falls back to zero, empty or "now" rather than failing.
    TAnaliza a(nullptr);
    EXPECT_EQ(a.GetLacznaKwota(), 0.0);
    EXPECT_EQ(a.GetLacznaIlosc(), 0);
    EXPECT_EQ(a.GetZleceniaStaleIlosc(), 0);
    EXPECT_FALSE(a.GetWydatkiPoKategoriiWydatkow().has_value());
    EXPECT_FALSE(a.GetWydatkiWMiesiacu().has_value());
    EXPECT_FALSE(a.GetSrednieWydatkiNaDzien().has_value());
    EXPECT_TRUE(a.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(1).isEmpty());
    EXPECT_TRUE(a.GetKwotaWydatkowNaDzienTygodnia().empty());
    EXPECT_TRUE(a.GetUzyteIDOszczednosci().isEmpty());
    EXPECT_TRUE(a.GetWydatkiDlaKategoriiWMiesiacu().empty());
    EXPECT_EQ(a.GetPierwszyWydatekData(), TDateTime::Teraz());
}

TEST_F(Analiza, EmptyListsGiveEmptyMapsAndNowForDates) {
    ASSERT_TRUE(a.GetWydatkiPoKategoriiWydatkow().has_value());
    EXPECT_TRUE(a.GetWydatkiPoKategoriiWydatkow()->isEmpty());
    EXPECT_TRUE(a.GetWydatkiWMiesiacu()->isEmpty());
    // The averages per day have nothing to draw without entries.
    EXPECT_FALSE(a.GetSrednieWydatkiNaDzien().has_value());
    EXPECT_FALSE(a.GetSredniePrzychodyNaDzien().has_value());
    EXPECT_EQ(a.GetPierwszyWydatekData(), TDateTime::Teraz());
    EXPECT_EQ(a.GetOstatniWydatekData(), TDateTime::Teraz());
    EXPECT_EQ(a.GetIloscDniZapisanychWydatkow(), 0.0);
    EXPECT_EQ(a.GetIloscLatZapisanychPrzychodow(), 0.0);
    // With no entries both ends of the span are the clock's moment.
    EXPECT_EQ(a.GetWydatkiPrzedzialDatStr(), QStringLiteral("2014-09-16 10:00 do 2014-09-16 10:00"));
    EXPECT_TRUE(a.GetNajczesciejUzywaneKategorieOszczednosci().empty());
}

// The deleted 1000.0 expense is absent from every total. The five entries counted are three
// expenses, one income and one saving.
TEST_F(Analiza, TotalsAndCountsLeaveOutDeletedEntries) {
    W(1, 1, 0.1, D(2014, 1, 1));
    W(2, 1, 0.2, D(2014, 1, 2));
    W(3, 2, 0.3, D(2014, 1, 3));
    W(4, 2, 1000.0, D(2014, 1, 4), 1, 1, Usunieto);
    P(1, 1, 50.0, D(2014, 1, 5));
    k.Oszczednosci().Dodaj(1, 1, 7.5, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    // Summed in list order without rounding.
    EXPECT_EQ(a.GetWydatkiKwotaLaczna(), (0.1 + 0.2) + 0.3);
    // Exact equality holds only for this grouping: (0.1+0.2)+0.3 and 0.1+(0.2+0.3) differ in
    // binary.
    EXPECT_EQ(a.GetLacznaKwota(), ((0.1 + 0.2) + 0.3) + 50.0 + 7.5);
    EXPECT_EQ(a.GetWydatkiIlosc(), 3);
    EXPECT_EQ(a.GetLacznaIlosc(), 5);
    EXPECT_EQ(a.GetWydatkiPoKategoriiWydatkow()->value(2), 0.3);
    EXPECT_EQ(a.GetUzyteIDWydatkow().size(), 2);
}

TEST_F(Analiza, GroupedSumsByCategoryPersonAndSavingsWithPeriods) {
    W(1, 1, 10.0, D(2013, 12, 31), 1, 5);
    W(2, 2, 20.0, D(2014, 9, 1), 2, 5);
    W(3, 1, 30.0, D(2014, 9, 30), 2, 6);
    W(4, 2, 40.0, D(2014, 10, 1), 1, 6);
    struct Przypadek {
        TOkres okres;
        TMapaIdKwota kategorie, osoby, oszczednosci;
    };
    // Worked for the year 2014: the expense of 2013-12-31 (10.0, category 1, person 1, savings 5)
    // drops out, so category 1 goes from 40 to 30, person 1 from 50 to 40 and savings 5 from 30 to
    // 20. September also drops the expense of 1 October.
    const std::vector<Przypadek> przypadki = {
        {TOkres::Wszystko(), {{1, 40.0}, {2, 60.0}}, {{1, 50.0}, {2, 50.0}}, {{5, 30.0}, {6, 70.0}}},
        {TOkres::WRoku(2014), {{1, 30.0}, {2, 60.0}}, {{1, 40.0}, {2, 50.0}}, {{5, 20.0}, {6, 70.0}}},
        {TOkres::WMiesiacu(M("wrzesień 2014")), {{1, 30.0}, {2, 20.0}}, {{2, 50.0}}, {{5, 20.0}, {6, 30.0}}},
        // Month labels are compared with letter case here.
        {TOkres::WMiesiacu(M("Wrzesień 2014")), {}, {}, {}},
        {TOkres::WMiesiacu(M("nie-miesiąc")), {}, {}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.okres.miesiac.toStdString() + " " + std::to_string(p.okres.rok));
        EXPECT_EQ(*a.WydatkiPoKategoriiWydatkow(p.okres), p.kategorie);
        EXPECT_EQ(*a.WydatkiNaOsobe(p.okres), p.osoby);
        EXPECT_EQ(*a.WydatkiPoKategoriiOszczednosci(p.okres), p.oszczednosci);
    }
    EXPECT_EQ(*a.PobierzWydatkiPoKategoriiWydatkowWMiesiacu(M("wrzesień 2014")), przypadki[2].kategorie);
    EXPECT_EQ(a.PobierzUzyteIDWydatkowWMiesiacu(M("Wrzesień 2014")), TListaId());
    // Only savings categories used in 2014 are listed, in rising order.
    EXPECT_EQ(a.PobierzUzyteIDOszczednosciWRoku(2014), (TListaId{5, 6}));
}

// The grouping walks sort the shared expense list and leave it that way. After the category walk
// the order equals a descending category sort, the person walk leaves it oldest first and the
// month walk newest first.
TEST_F(Analiza, WalksLeaveTheSharedListsInTheirSortOrder) {
    W(1, 2, 10.0, D(2014, 2, 1));
    W(2, 1, 10.0, D(2014, 3, 1));
    W(3, 3, 10.0, D(2014, 1, 1));
    a.GetWydatkiPoKategoriiWydatkow();
    const std::vector<int> poKategorii = IdyWydatkow();
    k.PosortujWydatkiPoKategoriiWydatkowMalejaco();
    EXPECT_EQ(poKategorii, IdyWydatkow());
    a.GetWydatkiNaOsobe();
    EXPECT_EQ(IdyWydatkow(), (std::vector<int>{3, 1, 2}));  // oldest first
    a.GetWydatkiWMiesiacu();
    EXPECT_EQ(IdyWydatkow(), (std::vector<int>{2, 1, 3}));  // newest first
    a.GetPierwszyWydatekData();
    EXPECT_EQ(IdyWydatkow(), (std::vector<int>{3, 1, 2}));
}

TEST_F(Analiza, ThisMonthAndLastMonthFollowTheClock) {
    W(1, 1, 5.0, D(2014, 9, 1));
    W(2, 1, 6.0, D(2014, 9, 30, 23, 59));
    W(3, 1, 7.0, D(2014, 8, 31));
    P(1, 1, 100.0, D(2014, 8, 1));
    P(2, 1, 200.0, D(2014, 9, 10));
    P(3, 1, 300.0, D(2013, 8, 1));
    // A moment that rounds to the next day's midnight belongs to that day (and its month).
    W(4, 1, 0.5, TDateTime(TDateTime::Z(2014, 9, 1).Wartosc() - 1e-10));
    W(5, 1, 40.0, TDateTime(TDateTime::Z(2014, 10, 1).Wartosc() - 1e-10));
    W(6, 1, 80.0, TDateTime(TDateTime::Z(2014, 9, 1).Wartosc() - 1e-6));
    // With the clock in September 2014: 5.0 + 6.0 + 0.5 = 11.5. Entry 4, 1e-10 day before 1
    // September, rounds into September. Entry 5 rounds into October, and entry 6, 1e-6 day (about
    // 86 ms) before 1 September, stays in August.
    EXPECT_EQ(a.GetWydatkiWTymMiesiacu(), 11.5);
    EXPECT_EQ(a.GetPrzychodyWTymMiesiacu(), 200.0);
    // Only August 2014 counts as last month; August 2013 does not.
    EXPECT_EQ(a.GetPrzychodyWMinionymMiesiacu(), 100.0);
}

// The future expense is clipped to now, and the deleted 2013 expense does not move the first date
// back.
TEST_F(Analiza, FirstAndLastDatesClipTheFutureAndSpansFollow) {
    W(1, 1, 5.0, D(2014, 1, 1, 0, 0));
    W(2, 1, 5.0, D(2015, 6, 1));  // next year: clipped to now
    W(3, 1, 5.0, D(2013, 1, 1, 0, 0), 1, 1, Usunieto);
    EXPECT_EQ(a.GetPierwszyWydatekData(), D(2014, 1, 1, 0, 0));
    EXPECT_EQ(a.GetOstatniWydatekData(), TDateTime::Teraz());
    const double dni = TDateTime::Teraz() - D(2014, 1, 1, 0, 0);
    EXPECT_DOUBLE_EQ(a.GetIloscDniZapisanychWydatkow(), dni);
    EXPECT_DOUBLE_EQ(a.GetIloscTygodniZapisanychWydatkow(), dni / 7);
    // Months use 365.25 / 12 = 30.4375 days.
    EXPECT_DOUBLE_EQ(a.GetIloscMiesiecyZapisanychWydatkow(), dni / 30.4375);
    EXPECT_DOUBLE_EQ(a.GetIloscLatZapisanychWydatkow(), dni / 365.25);
    EXPECT_EQ(a.GetWydatkiPrzedzialDatStr(), QStringLiteral("2014-01-01 00:00 do 2014-09-16 10:00"));
}

TEST_F(Analiza, DaysOfTheWeekNumberedFromSunday) {
    // 14 September 2014 was a Sunday: one expense on Sunday, two on Monday … seven on Saturday.
    int id = 0;
    // Days are numbered from Sunday as 1 to Saturday as 7, and entries at 23:59 must stay on their
    // own day. Day d gets d + 1 entries, so sorting by count puts Saturday (7 entries) first and
    // Sunday (1) last.
    for (int d = 0; d < 7; ++d)
        for (int n = 0; n <= d; ++n) W(++id, 1, 1.0, D(2014, 9, 14 + d, 23, 59));
    const TListaPar ilosci = a.GetIloscWydatkowNaDzienTygodnia();
    ASSERT_EQ(ilosci.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ilosci[static_cast<std::size_t>(i)].first, 7 - i);
        EXPECT_EQ(ilosci[static_cast<std::size_t>(i)].second, 7 - i);
    }
    EXPECT_EQ(a.PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(M("sierpień 2014")), TListaPar());
    EXPECT_EQ(a.PobierzIloscWydatkowNaDzienTygodniaWRoku(2014).size(), 7u);
}

// Amounts per weekday compare by their rounded difference: 10.20 against 10.60 differs by 0.40,
// which rounds to 0, so Monday (2) stays before Saturday (7). A difference of 0.60 rounds to 1 and
// puts the larger first.
TEST_F(Analiza, DaysCloserThanAHalfKeepTheDayOrder) {
    struct Przypadek {
        double poniedzialek, sobota;
        std::vector<int> dni;
    };
    const Przypadek przypadki[] = {
        {10.20, 10.60, {2, 7}},  // difference rounds to 0: day order
        {10.20, 10.80, {7, 2}},  // difference rounds to 1: larger first
        {10.60, 10.20, {2, 7}},
    };
    for (const auto& p : przypadki) {
        // The list is emptied so each case holds only its two expenses.
        k.Wydatki().Clear();
        W(1, 1, p.poniedzialek, D(2014, 9, 15));
        W(2, 1, p.sobota, D(2014, 9, 20));
        const TListaPar wynik = a.GetKwotaWydatkowNaDzienTygodnia();
        ASSERT_EQ(wynik.size(), 2u);
        EXPECT_EQ((std::vector<int>{wynik[0].first, wynik[1].first}), p.dni) << p.poniedzialek << " " << p.sobota;
    }
}

// The deleted entry does not count, so all three categories tie at 3 and fall back to description
// order.
TEST_F(Analiza, MostUsedCategoriesTieOnDescriptionDescending) {
    KategoriaW(1, "Auto");
    KategoriaW(2, "Dom");
    KategoriaW(3, "jedzenie");
    int id = 0;
    for (int i = 0; i < 3; ++i) {
        W(++id, 1, 1.0, D(2014, 1, 1));
        W(++id, 2, 1.0, D(2014, 1, 1));
    }
    for (int i = 0; i < 3; ++i) W(++id, 3, 1.0, D(2014, 1, 1));
    W(++id, 3, 1.0, D(2014, 1, 1), 1, 1, Usunieto);
    // Descriptions compared without letter case: "jedzenie" > "Dom" > "Auto".
    EXPECT_EQ(a.GetNajczesciejUzywaneKategorieWydatkow(), (TListaPar{{3, 3.0}, {2, 3.0}, {1, 3.0}}));
    // A fourth expense in category 1 lifts it above the tie; the other two keep their order.
    W(++id, 1, 1.0, D(2014, 1, 1));
    EXPECT_EQ(a.GetNajczesciejUzywaneKategorieWydatkow(), (TListaPar{{1, 4.0}, {3, 3.0}, {2, 3.0}}));
}

// Expenses alone name savings categories 7 and 8, yet the ranking stays empty until a live income
// exists.
TEST_F(Analiza, SavingsCategoriesCountedOverIncomesAndExpenses) {
    W(1, 1, 1.0, D(2014, 1, 1), 1, 7);
    W(2, 1, 1.0, D(2014, 1, 1), 1, 8);
    // The ranking stands on the incomes: without one (a deleted one is none) it is empty,
    // whatever the expenses name.
    EXPECT_TRUE(a.GetNajczesciejUzywaneKategorieOszczednosci().empty());
    P(2, 1, 1.0, D(2014, 1, 1), 7)->SetZmiany(Usunieto);
    EXPECT_TRUE(a.GetNajczesciejUzywaneKategorieOszczednosci().empty());
    P(1, 1, 1.0, D(2014, 1, 1), 8);
    // Category 8 has one expense and one income, 2.0 in all. Category 7's income is deleted.
    EXPECT_EQ(a.GetNajczesciejUzywaneKategorieOszczednosci().front(), (std::pair<int, double>(8, 2.0)));
    // The list of used savings categories still takes 7 from its expense.
    EXPECT_EQ(a.GetUzyteIDOszczednosci(), (TListaId{7, 8}));
}

TEST_F(Analiza, OneCategoryListsEveryMonthAndYearWithZeros) {
    W(1, 1, 10.0, D(2014, 1, 5));
    W(2, 2, 25.0, D(2014, 3, 5));
    W(3, 2, 5.0, D(2014, 3, 6));
    W(4, 1, 10.0, D(2015, 5, 5));
    // Every month with any expense appears, with 0.0 for months where category 2 has none. March
    // sums 25 + 5 = 30, and the years work the same way.
    const TMapaMiesiacKwota m = a.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(2);
    EXPECT_EQ(m, (TMapaMiesiacKwota{{M("styczeń 2014"), 0.0}, {M("marzec 2014"), 30.0}, {M("maj 2015"), 0.0}}));
    EXPECT_EQ(a.PobierzWydatkiWRokuDlaOkreslonejKategorii(1), (TMapaRokKwota{{2014, 10.0}, {2015, 10.0}}));
    EXPECT_EQ(a.PobierzWydatkiWRokuDlaOkreslonejKategorii(2), (TMapaRokKwota{{2014, 30.0}, {2015, 0.0}}));

    const TListaWydatkowNaMiesiac t = a.GetWydatkiDlaKategoriiWMiesiacu();
    // Over all rows the sum is 10 + 25 + 5 + 10 = 50. The year list holds two categories by two
    // years.
    ASSERT_EQ(t.size(), 6u);  // two categories x three months
    double suma = 0.0;
    for (const auto& e : t) suma += e.Kwota();
    EXPECT_EQ(suma, 50.0);
    const TListaWydatkowNaRok r = a.GetWydatkiDlaKategoriiWRoku();
    ASSERT_EQ(r.size(), 4u);
}

TEST_F(Analiza, MonthSumsAndAveragePerDay) {
    W(1, 1, 300.0, D(2014, 1, 10));
    W(2, 1, 10.0, D(2014, 1, 20));
    W(3, 1, 280.0, D(2014, 2, 1));
    EXPECT_EQ(*a.GetWydatkiWMiesiacu(), (TMapaMiesiacKwota{{M("styczeń 2014"), 310.0}, {M("luty 2014"), 280.0}}));
    EXPECT_EQ(*a.PobierzWydatkiNaMiesiacWRoku(2013), TMapaMiesiacKwota());
    // Each key is the number of days from the first month's start to the end of that month, and
    // the value is the month's sum divided by its days. January: 310 / 31 = 10 at day 31.
    // February: 280 / 28 = 10 at day 31 + 28 = 59.
    EXPECT_EQ(*a.GetSrednieWydatkiNaDzien(), (TMapaDzienKwota{{0, 0.0}, {31, 10.0}, {59, 10.0}}));
    // A month of incomes only does not advance the expense days.
    P(1, 1, 62.0, D(2013, 12, 1));
    // December 2013's income gives 62 / 31 = 2 at day 31 of the incomes' own count.
    EXPECT_EQ(*a.GetSrednieWydatkiNaDzien(), (TMapaDzienKwota{{0, 0.0}, {31, 10.0}, {59, 10.0}}));
    EXPECT_EQ(*a.GetSredniePrzychodyNaDzien(), (TMapaDzienKwota{{0, 0.0}, {31, 2.0}}));
}

// Interest is a twelfth of the yearly rate, and 0.81 of it is kept. For 100 at 5 % over one month
// that is 100 · 0.05 / 12 · 0.81 = 0.3375, so 100.3375. A zero or negative amount, or zero months,
// gives 0.
TEST(AnalizaWzory, RegularSaving) {
    struct Przypadek {
        double kwota, procent;
        int miesiace;
        double wynik;
    } przypadki[] = {
        {100, 0, 12, 1200},
        {100, 5, 1, 100.3375},
        {0, 5, 12, 0},
        {-10, 5, 12, 0},
        {100, 5, 0, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_NEAR(TAnaliza::PoliczKwoteRegularnegoOszczedzania(p.kwota, p.procent, p.miesiace), p.wynik, 1e-9)
            << p.kwota << " " << p.procent << " " << p.miesiace;
    // Month two earns on the first month's net interest too.
    const double m1 = 100 + 100 * 0.05 / 12 * 0.81;
    // The second month's interest is worked on 200 plus the first month's net interest.
    const double m2 = 200 + (m1 - 100) + (m1 - 100 + 200) * 0.05 / 12 * 0.81;
    EXPECT_NEAR(TAnaliza::PoliczKwoteRegularnegoOszczedzania(100, 5, 2), m2, 1e-9);
}

// Each year divides the previous value by 1 + rate/100, rounded to two places: 1000 / 1.1 =
// 909.09, then / 1.1 = 826.45. Years start from the clock's 2014. A rate of -100 would divide by
// zero, and it and negative years give an empty list.
TEST(AnalizaWzory, InflationIncludingTheDegenerateInputs) {
    Zegar2014 z;
    struct Przypadek {
        double kwota, procent;
        int lata;
        TListaParDouble wynik;
    } przypadki[] = {
        {1000, 10, 2, {{2014, 1000}, {2015, 909.09}, {2016, 826.45}}},
        {0, 5, 3, {{2014, 0}}},
        {1000, 5, 0, {{0, 0}}},
        {1000, 0, 3, {{2014, 1000}}},
        {0, 0, 0, {{2014, 0}, {0, 0}, {2014, 0}}},
        // Deflation raises what the amount buys.
        {1000, -5, 3, {{2014, 1000}, {2015, 1052.63}, {2016, 1108.03}, {2017, 1166.35}}},
        {1000, -100, 3, {}},
        {1000, 5, -1, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TAnaliza::PoliczInflacje(p.kwota, p.procent, p.lata), p.wynik)
            << p.kwota << " " << p.procent << " " << p.lata;
}

// Both an early enough start and many entries are needed. With no entries the answer is false
// however old the start, and 2014-06-01 is too recent even with 501 entries.
TEST_F(Analiza, EncouragementNeedsHalfAYearAndManyEntries) {
    const TDateTime dawno = D(2013, 1, 1);
    const TDateTime niedawno = D(2014, 6, 1);  // 107 days before the clock's day
    EXPECT_FALSE(a.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(dawno));
    for (int i = 0; i < 501; ++i) W(i + 1, 1, 1.0, D(2014, 1, 1));
    EXPECT_TRUE(a.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(dawno));
    EXPECT_FALSE(a.SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(niedawno));
}

TEST_F(Analiza, LimitIdsOfAYearAndOfAMonthLabel) {
    // The year list takes the entries of that year whose second amount is non-zero (ids 1 and 2).
    // The month list takes those whose first amount is non-zero (ids 1 and 3), and only for the
    // label's year, so id 4 of 2015 never appears.
    k.Ograniczenia().Dodaj(1, 100.0, 1000.0, static_cast<std::uint16_t>(2014), BezZmian);
    k.Ograniczenia().Dodaj(2, 0.0, 600.0, static_cast<std::uint16_t>(2014), BezZmian);
    k.Ograniczenia().Dodaj(3, 50.0, 0.0, static_cast<std::uint16_t>(2014), BezZmian);
    k.Ograniczenia().Dodaj(4, 50.0, 600.0, static_cast<std::uint16_t>(2015), BezZmian);
    EXPECT_EQ(a.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(2014), (TListaId{1, 2}));
    EXPECT_EQ(a.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(M("maj 2014")), (TListaId{1, 3}));
    EXPECT_EQ(a.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(M("Maj 2014")), TListaId());
}

TEST(AnalizaKonwersje, MonthLabelsToDates) {
    const QStringList etykiety{M("luty 2014"), M("styczeń 2013")};
    // Each label becomes the first day of its month, in the labels' order and without sorting. A
    // null list gives an empty result.
    EXPECT_EQ(TAnaliza::KonwertujListeNazwMiesiecyNaListeDoubli(&etykiety),
              (TListaDouble{TDateTime::Z(2014, 2, 1).Wartosc(), TDateTime::Z(2013, 1, 1).Wartosc()}));
    EXPECT_TRUE(TAnaliza::KonwertujListeNazwMiesiecyNaListeDoubli(nullptr).empty());
}

// The month tables without data show nothing: no titles, no empty row, no footer.
TEST_F(Analiza, MonthTableWithoutDataShowsNothing) {
    // Each of the four month tables is checked on the empty collections.
    for (const char* p : {"WydatkiNaMiesiac", "WydatkiNaMiesiacMalejaco", "PrzychodyNaMiesiac", "PrzychodyNaMiesiacRosnaco"}) {
        const TTabelaAnalizy t = ZbudujTabeleAnalizy(a, QString::fromUtf8(p));
        EXPECT_TRUE(t.kolumny.empty()) << p;
        EXPECT_TRUE(t.wiersze.empty()) << p;
        EXPECT_FALSE(t.MaStopke()) << p;
    }
    // A year without expenses is no data either; the year that has them shows its month.
    W(1, 1, 10.0, D(2014, 1, 5));
    // A year filter with no matching expenses is treated as no data at all.
    EXPECT_TRUE(ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiNaMiesiac"), TOkres::WRoku(2013)).kolumny.empty());
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiNaMiesiac"), TOkres::WRoku(2014));
    ASSERT_EQ(t.wiersze.size(), 1u);
    // Cell 1 of the row holds the month's sum.
    EXPECT_EQ(t.wiersze[0].komorki[1].wartosc, 10.0);
    EXPECT_TRUE(t.MaStopke());
}

// Incomes against expenses: yellow where the incomes are larger, red where the expenses are, and
// a month where both are equal keeps the colour of the month above it (yellow at the top).
TEST_F(Analiza, IncomesAgainstExpensesEqualMonthKeepsTheColourInForce) {
    // January more in, February equal, March more out, April equal: whichever way the months
    // run, one equal month follows March.
    P(1, 1, 100.0, D(2014, 1, 5));
    W(1, 1, 50.0, D(2014, 1, 6));
    P(2, 1, 80.0, D(2014, 2, 5));
    W(2, 1, 80.0, D(2014, 2, 6));
    P(3, 1, 10.0, D(2014, 3, 5));
    W(3, 1, 30.0, D(2014, 3, 6));
    P(4, 1, 20.0, D(2014, 4, 5));
    W(4, 1, 20.0, D(2014, 4, 6));
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiVsPrzychody"));
    ASSERT_EQ(t.wiersze.size(), 4u);
    // An equal month at the top takes yellow, so the colour in force starts there. If the rows run
    // January to April, April follows red March. If they run the other way, February follows
    // March. Either way exactly one equal month comes after a red one.
    std::uint32_t wMocy = KoloryAnalizy::Zolty;
    int rownychPoCzerwonym = 0;
    for (const TWierszAnalizy& w : t.wiersze) {
        const double p = w.komorki[1].wartosc, wy = w.komorki[2].wartosc;
        const std::uint32_t kolor = w.komorki[4].kolor;
        const QString m = w.komorki[0].tekst;
        if (p > wy) EXPECT_EQ(kolor, KoloryAnalizy::Zolty) << m.toStdString();
        if (wy > p) EXPECT_EQ(kolor, KoloryAnalizy::Czerwony) << m.toStdString();
        if (p == wy) {
            EXPECT_EQ(kolor, wMocy) << m.toStdString();
            if (wMocy == KoloryAnalizy::Czerwony) ++rownychPoCzerwonym;
        }
        wMocy = kolor;
    }
    EXPECT_EQ(rownychPoCzerwonym, 1);
}
