// Planned payments (state, reminder groups, the reminder's list) and the budget realisation
// reports against figures worked out by hand.

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/Plany.h"
#include "scheduled/RealizacjaBudzetu.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <vector>

namespace {

// Builds a TDateTime from year, month and day, with hour and minute defaulting to midnight.
TDateTime D(int r, int m, int d, int g = 0, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }
// Expected cell texts go through the same amount formatter, so they follow whatever number format
// UstawFormatyProgramu set rather than a hand-written one.
QString Kw(double v) { return FormatujKwote(v); }

// Base fixture for every test in this file: the clock is fixed before each test and given back
// after it, and each test starts with an empty TKolekcjeDanych.
class TZegarTestu : public ::testing::Test {
protected:
    // Pins Zegar to the given day at hour g (9 by default), minute zero. A test may call it again
    // to move "now", as the day-73 test does with 2014-03-14.
    void Ustaw(int r, int m, int d, int g = 9) { Zegar::UstawStaly(QDateTime(QDate(r, m, d), QTime(g, 0))); }
    void SetUp() override {
        // Formats are set before any expected text is built through Kw or FormatujLiczbe.
        UstawFormatyProgramu();
        // Default "now" is 2014-09-16 09:00, the moment every plan and budget case below is worked
        // out against.
        Ustaw(2014, 9, 16);
    }
    // Without this the fixed time would stay in force for tests that run later in the same
    // process.
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
    // Filled by each test; the budget reports read it through a TAnaliza built on its address.
    TKolekcjeDanych k;
};

// ---- plans --------------------------------------------------------------------------------------

class TPlanyTest : public TZegarTestu {
protected:
    // Adds a plan to k.Plany() named "plan <id>", amount 10, category 1, with the given type and
    // date, unchanged since load. It then sets the done flag. The returned pointer belongs to the
    // list.
    TPlan* Plan(int id, TDateTime data, bool wykonany = false, int typ = 0) {
        auto* p = k.Plany().Dodaj(id, QStringLiteral("plan %1").arg(id), 10.0, 1, static_cast<std::int8_t>(typ), data,
                                  QString(), BezZmian);
        p->SetWykonany(wykonany);
        return p;
    }
};

// Each case builds a free-standing TPlan outside k and checks both classifications at 09:00. The
// hour decides between Oczekujacy and Zalegly within today, but both stay in group Dzisiaj. Next
// month's plan still gets group Zalegle from IdGrupyPlanu; only the reminder list keeps it out.
TEST_F(TPlanyTest, StateAndReminderGroup) {
    struct TPrzypadek {
        TDateTime data;
        bool wykonany;
        int stan;
        int grupa;
    };
    const TDateTime teraz = TDateTime::Teraz();  // 2014-09-16 09:00
    const TPrzypadek przypadki[] = {
        {D(2014, 9, 16, 20), false, StanPlanu::Oczekujacy, GrupaPlanu::Dzisiaj},   // later today
        {D(2014, 9, 16, 8), false, StanPlanu::Zalegly, GrupaPlanu::Dzisiaj},       // today 08:00 seen at 09:00
        {D(2014, 9, 25), false, StanPlanu::Oczekujacy, GrupaPlanu::TenMiesiac},    // later this month
        {D(2014, 9, 2), false, StanPlanu::Zalegly, GrupaPlanu::TenMiesiac},        // earlier this month
        {D(2014, 8, 10), false, StanPlanu::Zalegly, GrupaPlanu::Zalegle},          // last month
        {D(2014, 10, 2), false, StanPlanu::Oczekujacy, GrupaPlanu::Zalegle},       // next month (never listed)
        {D(2014, 8, 10), true, StanPlanu::Wykonany, GrupaPlanu::Brak},
    };
    for (const auto& p : przypadki) {
        TPlan plan(1, QStringLiteral("x"), 1.0, 1, 0, p.data, QString(), BezZmian);
        plan.SetWykonany(p.wykonany);
        // The plan's date in its database text names the failing case.
        SCOPED_TRACE(p.data.NaTekstBazy().toStdString());
        EXPECT_EQ(StanPlanuNa(plan, teraz), p.stan);
        EXPECT_EQ(IdGrupyPlanu(plan, teraz), p.grupa);
    }
    // Group titles are looked up by number: 0 for today, 2 for overdue.
    EXPECT_EQ(TytulGrupyPlanow(0), QStringLiteral("Płatności planowane na dzień dzisiejszy"));
    EXPECT_EQ(TytulGrupyPlanow(2), QStringLiteral("Zaległe planowane płatności"));
}

// Expected order {1, 5, 2, 4}: the latest date comes first. Ids 1 and 5 share 2014-09-25, so the
// lower id 1 goes first. Then comes 2014-09-16 20:00 (id 2), then 2014-08-10 (id 4). October, 2015
// and the done plan are dropped.
TEST_F(TPlanyTest, ReminderListsOverdueAndThisMonthLatestFirst) {
    Plan(5, D(2014, 9, 25));          // later this month
    Plan(3, D(2014, 10, 2));          // next month: absent
    Plan(4, D(2014, 8, 10));          // overdue
    Plan(2, D(2014, 9, 16, 20));      // later today
    Plan(1, D(2014, 9, 25));          // same date as 5: lower id first
    Plan(6, D(2013, 1, 1), true);     // done: absent
    Plan(7, D(2015, 1, 1));           // far ahead: absent
    std::vector<int> idy;
    for (TPlan* p : k.PobierzPlanowanePlatnosciPoTerminie()) idy.push_back(p->Id());
    EXPECT_EQ(idy, (std::vector<int>{1, 5, 2, 4}));
    // Building the reminder list neither removes nor moves plans out of k.Plany().
    EXPECT_EQ(k.Plany().Count(), 7);  // the list keeps its plans
}

// ---- limits and the budget reports --------------------------------------------------------------

class TBudzetTest : public TZegarTestu {
protected:
    // Base SetUp runs first so the clock is fixed before anything else. The three expense
    // categories get ids 1, 2 and 3, which the Limit and Wydatek calls below refer to.
    void SetUp() override {
        TZegarTestu::SetUp();
        k.KategorieWydatki().Dodaj(1, QStringLiteral("Jedzenie"), false, BezZmian, 1u);
        k.KategorieWydatki().Dodaj(2, QStringLiteral("Auto"), false, BezZmian, 1u);
        k.KategorieWydatki().Dodaj(3, QStringLiteral("Inne"), false, BezZmian, 1u);
    }
    // Adds expense `id` of `ile` in category `kat` on `data`; every other field is the same in
    // every call.
    void Wydatek(int id, int kat, double ile, TDateTime data) {
        k.Wydatki().Dodaj(id, kat, ile, 1, data, 1, QString(), BezZmian, QString(), false);
    }
    // A maximum of 0 means "none set" in these cases: a limit with only a monthly maximum is left
    // out of the year report, and one with only a yearly maximum is left out of the month report.
    void Limit(int kat, double miesiac, double rok, int r) {
        k.Ograniczenia().Dodaj(kat, miesiac, rok, static_cast<std::uint16_t>(r), BezZmian);
    }
    // zMiesiacem adds the this-month columns (9 columns instead of 7). The two texts are the tab
    // and button names that the empty report's hint quotes.
    TRaportBudzetu Rok(int r, bool zMiesiacem = false) {
        TAnaliza a(&k);
        return RaportRocznyBudzetu(a, r, zMiesiacem, TDateTime::Teraz(), QStringLiteral("Narzędzia"),
                                   QStringLiteral("Ogranicz wydatki"));
    }
    // The month is named as the report shows it, e.g. "sierpień 2014".
    TRaportBudzetu Miesiac(const QString& m) {
        TAnaliza a(&k);
        return RaportMiesiecznyBudzetu(a, m, TDateTime::Teraz(), QStringLiteral("Narzędzia"),
                                       QStringLiteral("Ogranicz wydatki"));
    }
};

// There are five colour bands. Boundaries fall so that 24.5 already takes the 25 band and 99.5 the
// 100 band. A negative usage gets the same colour as 100 % and over.
TEST_F(TBudzetTest, UsageColourScaleBoundaries) {
    const std::pair<double, const char*> przypadki[] = {
        {0, "#57FF65"},   {24, "#57FF65"},  {24.5, "#A2FF57"}, {25, "#A2FF57"},  {49, "#A2FF57"},
        {50, "#E3FF57"},  {74, "#E3FF57"},  {75, "#FF9538"},   {99, "#FF9538"},  {99.5, "#FF4238"},
        {100, "#FF4238"}, {250, "#FF4238"}, {-0.01, "#FF4238"},
    };
    // On failure the usage value of the case is printed.
    for (const auto& [p, kolor] : przypadki) EXPECT_EQ(KolorWykorzystania(p), QString::fromLatin1(kolor)) << p;
}

// Time share is 73/365 = 20 %, with 365 − 73 = 292 days left. Food spent 200 + 100 = 300 of 1200,
// so usage is 25 % and 900 remains. The projection is 300 / 0.20 = 1500, giving a balance of 1200
// − 1500 = −300. The 999 from 2013 and the monthly-only Auto limit stay out.
TEST_F(TBudzetTest, CurrentYearOnDay73ProjectsFromTheElapsedShare) {
    Ustaw(2014, 3, 14);  // day 73 of a common year
    Limit(1, 0, 1200, 2014);
    Limit(2, 100, 0, 2014);          // monthly only: not in the year report
    Wydatek(1, 1, 200, D(2014, 2, 1));
    Wydatek(2, 1, 100, D(2014, 3, 10));
    Wydatek(3, 1, 999, D(2013, 3, 10));  // another year
    TRaportBudzetu r = Rok(2014);
    ASSERT_FALSE(r.Pusty);
    EXPECT_EQ(r.Kolumn, 7);
    // 73 / 365 × 100 = 20.
    EXPECT_NEAR(r.PasekCzasu, 20.0, 1e-9);
    EXPECT_EQ(r.Wiersz0[0], QStringLiteral("<b>Rok 2014</b>"));
    EXPECT_EQ(r.Wiersz0[2], QStringLiteral("<p align=\"left\"><b>Ilość dni do końca roku: 292</b></p>"));
    ASSERT_EQ(r.Wiersze.size(), 1u);
    const auto& w = r.Wiersze[0];
    EXPECT_EQ(w.Komorki[0], QStringLiteral("Jedzenie"));
    // Paski is keyed by column; column 1 holds the yearly usage, 300 / 1200 = 25 %.
    EXPECT_NEAR(w.Paski.at(1), 25.0, 1e-9);
    EXPECT_EQ(w.Komorki[2], Kw(300));
    EXPECT_EQ(w.Komorki[3], Kw(1200));
    EXPECT_EQ(w.Komorki[4], Kw(900));
    // Projection for the year: spent / elapsed share = 300 / 0.20 = 1500.
    EXPECT_EQ(w.Komorki[5], Kw(1500));
    // Balance = yearly maximum − projection = 1200 − 1500; a negative balance gets its own row
    // colour.
    EXPECT_EQ(w.Komorki[6], Kw(-300));
    EXPECT_EQ(w.KolorOstatniejKolumny, QStringLiteral("#FFC2BA"));
    // In the current year the projection columns are shown, so nothing is hidden.
    EXPECT_TRUE(r.UkryteKolumny.empty());
    // Footer cells: row count under the name, sum of spent under column 2, sum of balances under
    // column 6.
    EXPECT_EQ(r.Stopka[0], QStringLiteral("Ilość: 1"));
    EXPECT_EQ(r.Stopka[2], QStringLiteral("Suma: ") + Kw(300));
    EXPECT_EQ(r.Stopka[6], QStringLiteral("Bilans: ") + Kw(-300));

    // An expense already entered for day 146 moves the projection to t = 40 %.
    Wydatek(4, 3, 0.0, D(2014, 5, 26));
    // The 0.00 expense in category 3, which has no limit, changes no row. Only its date counts:
    // day 146 (31+28+31+30+26), and 146 / 365 = 40 %.
    r = Rok(2014);
    EXPECT_NEAR(r.PasekCzasu, 20.0, 1e-9);  // the bar keeps today
    EXPECT_NEAR(r.UplywCzasuDoSzacunkow, 40.0, 1e-9);
    // 300 / 0.40 = 750.
    EXPECT_EQ(r.Wiersze[0].Komorki[5], Kw(750));
    // 1200 − 750 = 450; a positive balance takes another colour than the −300 row.
    EXPECT_EQ(r.Wiersze[0].Komorki[6], Kw(450));
    EXPECT_EQ(r.Wiersze[0].KolorOstatniejKolumny, QStringLiteral("#D1FFA0"));
}

// Years before and after the clock's 2014 lose their projections: bar at 100 or 0, a text instead
// of a day count, "bd" in columns 5 and 6, and both columns hidden. Usage is still computed: 250 /
// 1000 = 25 %, 500 / 1000 = 50 %.
TEST_F(TBudzetTest, PastAndFutureYearsHideTheProjections) {
    Limit(1, 0, 1000, 2013);
    Limit(1, 0, 1000, 2015);
    Wydatek(1, 1, 250, D(2013, 6, 1));
    Wydatek(2, 1, 500, D(2015, 2, 1));
    // Per case: year, expected time bar, header text, amount spent as text, expected yearly usage.
    struct {
        int rok;
        double t;
        const char* tekst;
        const char* wydano;
        double u;
    } przypadki[] = {{2013, 100.0, "Rok już minął!", "250", 25.0}, {2015, 0.0, "Rok jeszcze się nie zaczął", "500", 50.0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rok);
        const TRaportBudzetu r = Rok(p.rok);
        ASSERT_FALSE(r.Pusty);
        EXPECT_NEAR(r.PasekCzasu, p.t, 1e-9);
        EXPECT_EQ(r.Wiersz0[2], QStringLiteral("<p align=\"left\"><b>") + QString::fromUtf8(p.tekst) + QStringLiteral("</b></p>"));
        EXPECT_FALSE(r.SaSzacunki);
        EXPECT_EQ(r.UkryteKolumny, (std::vector<int>{5, 6}));
        EXPECT_EQ(r.Wiersze[0].Komorki[2], Kw(QString::fromLatin1(p.wydano).toDouble()));
        EXPECT_NEAR(r.Wiersze[0].Paski.at(1), p.u, 1e-9);
        EXPECT_EQ(r.Wiersze[0].Komorki[5], QStringLiteral("bd"));
        EXPECT_EQ(r.Wiersze[0].Komorki[6], QStringLiteral("bd"));
        EXPECT_TRUE(r.Wiersze[0].KolorOstatniejKolumny.isEmpty());
        EXPECT_TRUE(r.Stopka[5].isEmpty());
    }
}

// Yearly usages: Auto 800/1000 = 80 %, Inne 100/400 = 25 %, Jedzenie 150/1200 = 12.5 %, which
// makes Auto first. For September, Jedzenie has 150 against 100 (bar 150, over by 50). Inne has
// 100 against 400 (bar 25, 300 left). Auto has no monthly maximum, so it gets no bar and a hint
// instead.
TEST_F(TBudzetTest, MonthColumnBarsHintsAndSortByYearlyUsage) {
    Limit(1, 100, 1200, 2014);  // this month 150 of 100: over by 50
    Limit(2, 0, 1000, 2014);    // no monthly maximum
    Limit(3, 400, 400, 2014);   // this month 100 of 400
    Wydatek(1, 1, 150, D(2014, 9, 3));
    // Auto's 800 falls in February, so it counts for the year but not for this month.
    Wydatek(2, 2, 800, D(2014, 2, 3));
    Wydatek(3, 3, 100, D(2014, 9, 1));
    const TRaportBudzetu r = Rok(2014, true);
    // With the this-month column the report has 9 columns. The hint text sits in column 8, which
    // is hidden.
    EXPECT_EQ(r.Kolumn, 9);
    EXPECT_EQ(r.Naglowki[1], QStringLiteral("<p align=\"left\"><b>Wykorzystanie budżetu z tego miesiąca</b></p>"));
    EXPECT_EQ(r.Naglowki[2], QStringLiteral("<p align=\"left\"><b>Wykorzystanie budżetu rocznego</b></p>"));
    EXPECT_EQ(r.KolumnaSortowania, 2);
    ASSERT_EQ(r.Wiersze.size(), 3u);
    // Yearly usage 80 %, 25 %, 12.5 %: highest first.
    EXPECT_EQ(r.Wiersze[0].Komorki[0], QStringLiteral("Auto"));
    EXPECT_EQ(r.Wiersze[1].Komorki[0], QStringLiteral("Inne"));
    EXPECT_EQ(r.Wiersze[2].Komorki[0], QStringLiteral("Jedzenie"));
    EXPECT_EQ(r.Wiersze[0].Komorki[8], QStringLiteral("Brak ograniczenia miesięcznego dla tej kategorii"));
    // Without a monthly maximum there is no entry for column 1 at all, not a zero-length bar.
    EXPECT_EQ(r.Wiersze[0].Paski.count(1), 0u);
    EXPECT_EQ(r.Wiersze[1].Komorki[8], QStringLiteral("Pozostało do wydania ") + Kw(300));
    EXPECT_NEAR(r.Wiersze[1].Paski.at(1), 25.0, 1e-9);
    EXPECT_EQ(r.Wiersze[2].Komorki[8], QStringLiteral("Przekroczono miesięczne ograniczenie o ") + Kw(50));
    EXPECT_NEAR(r.Wiersze[2].Paski.at(1), 150.0, 1e-9);
    EXPECT_EQ(r.UkryteKolumny, (std::vector<int>{8}));
    EXPECT_EQ(r.KolumnyPaskow, (std::vector<int>{1, 2}));

    // A click on the category title sorts by text, on a number column by its numbers.
    TRaportBudzetu s = r;
    // Column 0 sorts by category name: Auto, Inne, Jedzenie.
    PosortujRaportBudzetu(s, 0, true);
    EXPECT_EQ(s.Wiersze[0].Komorki[0], QStringLiteral("Auto"));
    EXPECT_EQ(s.Wiersze[2].Komorki[0], QStringLiteral("Jedzenie"));
    PosortujRaportBudzetu(s, 3, true);  // spent in the year: 100, 150, 800
    EXPECT_EQ(s.Wiersze[0].Komorki[0], QStringLiteral("Inne"));
    EXPECT_EQ(s.Wiersze[2].Komorki[0], QStringLiteral("Auto"));
}

// August is before the clock's September, so the month counts as past and its bar is full. Only
// Auto has a monthly maximum: 50 of 200 gives 25 % and 150 left. Food's 10 is ignored because its
// limit is yearly only.
TEST_F(TBudzetTest, MonthReportAndTheMessageLines) {
    Limit(1, 0, 1200, 2014);    // yearly only: not in the month report
    Limit(2, 200, 0, 2014);     // monthly only: only in the month report
    Wydatek(1, 2, 50, D(2014, 8, 3));
    Wydatek(2, 1, 10, D(2014, 8, 5));
    TRaportBudzetu r = Miesiac(QStringLiteral("sierpień 2014"));
    ASSERT_FALSE(r.Pusty);
    EXPECT_EQ(r.Kolumn, 5);
    EXPECT_EQ(r.Wiersz0[2], QStringLiteral("<p align=\"left\"><b>Miesiąc już minął!</b></p>"));
    EXPECT_NEAR(r.PasekCzasu, 100.0, 1e-9);
    ASSERT_EQ(r.Wiersze.size(), 1u);
    // Usage goes through FormatujLiczbe, not the amount formatter. Remaining = 200 − 50 = 150.
    EXPECT_EQ(r.Wiersze[0].Komorki, (QStringList{QStringLiteral("Auto"), FormatujLiczbe(25.0), Kw(50), Kw(200), Kw(150)}));
    EXPECT_EQ(r.Stopka[4], QStringLiteral("Suma: ") + Kw(150));
    // The year report of the same data: only the yearly limit.
    r = Rok(2014);
    ASSERT_EQ(r.Wiersze.size(), 1u);
    EXPECT_EQ(r.Wiersze[0].Komorki[0], QStringLiteral("Jedzenie"));

    // This month (16 of 30 days) and a month with no expenses.
    Wydatek(3, 2, 20, D(2014, 9, 1));
    // On 2014-09-16 the month has 30 − 16 = 14 days left, and the bar is 16/30 × 100 ≈ 53.33.
    r = Miesiac(QStringLiteral("wrzesień 2014"));
    EXPECT_EQ(r.Wiersz0[2], QStringLiteral("<p align=\"left\"><b>Ilość dni do końca miesiąca: 14</b></p>"));
    EXPECT_NEAR(r.PasekCzasu, 16.0 / 30.0 * 100.0, 1e-9);
    // October has no expenses. The report comes back empty and carries its messages in Komunikat
    // instead of rows.
    r = Miesiac(QStringLiteral("październik 2014"));
    ASSERT_TRUE(r.Pusty);
    EXPECT_EQ(r.Komunikat.value(0),
              QStringLiteral("Nie ma żadnej kategorii wydatków z ustawionym miesięcznym ograniczeniem na miesiąc październik 2014"));
    // The second message quotes the tab and button names passed into Miesiac.
    EXPECT_EQ(r.Komunikat.value(1), QStringLiteral("Ograniczenia miesięczne/roczne wydatków można ustawić na zakładce "
                                                   "\"Narzędzia\" -> \"Ogranicz wydatki\""));
    // No limit exists for 2016, so the year report is empty and its message names the year.
    r = Rok(2016);
    ASSERT_TRUE(r.Pusty);
    EXPECT_EQ(r.Komunikat.value(0),
              QStringLiteral("Nie ma żadnej kategorii wydatków z ustawionym rocznym ograniczeniem na rok 2016"));
}

// Only a year whose limit has both a monthly and a yearly maximum is offered: 2013. 2014 lacks the
// monthly one and 2015 the yearly one.
TEST_F(TBudzetTest, YearsOfTheBudgetSubMenuNeedBothMaxima) {
    Limit(1, 100, 1200, 2013);
    Limit(1, 0, 1200, 2014);  // reports would show it, the sub-menu has no 2014
    Limit(2, 100, 0, 2015);
    EXPECT_EQ(k.PobierzLataZKolekcji(Ograniczenia), (TListaLat{2013}));
}

}  // namespace

// The month report lists its categories by the month's usage, largest first, whatever their
// order in the list.  Usages by hand: Inne 150/100 = 150 %, Jedzenie 100/200 = 50 %,
// Auto 10/100 = 10 %, Dom 5/50 = 10 %.
TEST_F(TBudzetTest, MonthReportSortedByUsageDescending) {
    // Limits are added in the order 3, 4, 1, 2, so the report's order cannot come from the list
    // order.
    Ustaw(2014, 3, 14);
    // A fourth category, Dom, exists only in this test.
    k.KategorieWydatki().Dodaj(4, QStringLiteral("Dom"), false, BezZmian, 4u);
    Limit(3, 100, 0, 2014);
    Limit(4, 50, 0, 2014);
    Limit(1, 200, 0, 2014);
    Limit(2, 100, 0, 2014);
    Wydatek(1, 1, 100, D(2014, 3, 2));
    Wydatek(2, 2, 10, D(2014, 3, 3));
    Wydatek(3, 3, 150, D(2014, 3, 4));
    Wydatek(4, 4, 5, D(2014, 3, 5));
    // If counted, this 900 would push Inne to 1050 %.
    Wydatek(5, 3, 900, D(2014, 2, 4));  // another month
    const TRaportBudzetu r = Miesiac(QStringLiteral("marzec 2014"));
    ASSERT_FALSE(r.Pusty);
    QStringList kolejnosc;
    for (const auto& w : r.Wiersze) kolejnosc << w.Komorki[0];
    ASSERT_EQ(kolejnosc.size(), 4);
    // Auto and Dom tie at 10 %, so only the first two names are checked; the tied pair's order is
    // left open.
    EXPECT_EQ(kolejnosc.mid(0, 2), (QStringList{QStringLiteral("Inne"), QStringLiteral("Jedzenie")}));
    EXPECT_NEAR(r.Wiersze[0].Paski.at(1), 150.0, 1e-9);
    EXPECT_NEAR(r.Wiersze[1].Paski.at(1), 50.0, 1e-9);
    EXPECT_NEAR(r.Wiersze[2].Paski.at(1), 10.0, 1e-9);
    EXPECT_NEAR(r.Wiersze[3].Paski.at(1), 10.0, 1e-9);
    // Column 1 holds the month's usage; Rosnaco false means largest first.
    EXPECT_EQ(r.KolumnaSortowania, 1);
    EXPECT_FALSE(r.Rosnaco);
}
