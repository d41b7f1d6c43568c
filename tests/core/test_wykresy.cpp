// The analysis charts as data, against figures worked out by hand: the day-of-week bars, the
// pies with their merged small slices, the savings-level indicator with its trend, mean and
// median, the averages per day, the savings history, the zoom arithmetic and the scroll bars.
// Also the month lists of the analyses, which leave out months holding only deleted entries.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "analysis/WykresyAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <vector>

namespace {

// D defaults to noon; X gives a day's axis value through Wartosc, and the tests treat one unit as
// one day.
TDateTime D(int r, int m, int d, int g = 12, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }
QString M(const char* s) { return QString::fromUtf8(s); }
double X(int r, int m, int d = 1) { return TDateTime::Z(r, m, d).Wartosc(); }

// Fixes the clock at 16 December 2014, 10:00, for the fixture's whole lifetime, and restores the
// system clock in the destructor. The running-month average test depends on this.
struct Zegar2014 {
    Zegar2014() { Zegar::UstawStaly(QDateTime(QDate(2014, 12, 16), QTime(10, 0))); }
    ~Zegar2014() { Zegar::PrzywrocSystemowy(); }
};

// Members are built in declaration order: the clock is fixed before any data exists, and k is
// constructed before a receives its address.
class Wykresy : public ::testing::Test {
protected:
    Zegar2014 zegar;
    TKolekcjeDanych k;
    TAnaliza a{&k};
    // The counter is shared by every kind of entry, so no two entries ever share an id.
    int id = 1;

    // Adds an expense in category kat; zm sets its modification state, and Usunieto marks it
    // deleted.
    void W(double ile, TDateTime data, int kat = 1, TTypModyfikacji zm = BezZmian) {
        k.Wydatki().Dodaj(id++, kat, ile, 1, data, 1, QString(), zm, QString(), false);
    }
    void P(double ile, TDateTime data, int kat = 1, TTypModyfikacji zm = BezZmian) {
        k.Przychody().Dodaj(id++, kat, ile, 1, data, 1, QString(), zm, false);
    }
    void Stan(double stan, TDateTime data, TTypModyfikacji zm = BezZmian) { k.StanyOszczednosci().Dodaj(id++, stan, data, zm); }
    void KategoriaW(int kid, const char* opis) { k.KategorieWydatki().Dodaj(kid, M(opis), false, BezZmian, kWagaDomyslna); }

    // Returns the first series with the given title, or nullptr when none has it.
    static const TSeriaWykresu* Seria(const TWykresAnalizy& w, const QString& tytul) {
        for (const auto& s : w.serie)
            if (s.tytul == tytul) return &s;
        return nullptr;
    }
    static std::vector<double> Y(const TSeriaWykresu& s) {
        std::vector<double> v;
        for (const auto& p : s.punkty) v.push_back(p.y);
        return v;
    }
};

}  // namespace

// ---- months holding only deleted entries -------------------------------------------------------------

TEST_F(Wykresy, MonthsHoldingOnlyDeletedEntriesAreLeftOutOfEveryMonthList) {
    struct Wpis {
        bool przychod;
        double ile;
        TDateTime data;
        TTypModyfikacji zm;
    };
    struct Przypadek {
        const char* opis;
        std::vector<Wpis> wpisy;
        QStringList wydatki, wspolne;
        TListaLat lata;
    };
    const std::vector<Przypadek> przypadki = {
        {"deleted April after a live March",
         {{false, 100, D(2014, 3, 10), BezZmian}, {false, 50, D(2014, 4, 10), Usunieto}},
         {M("marzec 2014")}, {M("marzec 2014")}, {2014}},
        {"a month with a live and a deleted entry stays",
         {{false, 100, D(2014, 3, 10), BezZmian}, {false, 50, D(2014, 4, 10), Usunieto}, {false, 5, D(2014, 4, 11), Dodano}},
         {M("marzec 2014"), M("kwiecień 2014")}, {M("marzec 2014"), M("kwiecień 2014")}, {2014}},
        {"a year holding only deleted entries",
         {{false, 100, D(2014, 3, 10), BezZmian}, {false, 50, D(2013, 12, 10), Usunieto}},
         {M("marzec 2014")}, {M("marzec 2014")}, {2014}},
        {"a deleted income leaves the common list too",
         {{false, 100, D(2014, 3, 10), BezZmian}, {true, 900, D(2014, 5, 1), Usunieto}, {true, 900, D(2014, 2, 1), Zmieniono}},
         {M("marzec 2014")}, {M("luty 2014"), M("marzec 2014")}, {2014}},
        {"only deleted entries", {{false, 100, D(2014, 3, 10), Usunieto}}, {}, {}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        k.Wydatki().Clear();
        k.Przychody().Clear();
        for (const Wpis& w : p.wpisy) w.przychod ? P(w.ile, w.data, 1, w.zm) : W(w.ile, w.data, 1, w.zm);
        // A month counts only if it holds a live entry. In the income case, the changed February
        // income counts as live, so February enters the common list but not the expense list.
        EXPECT_EQ(a.MiesiaceWpisow(Wydatki), p.wydatki);
        EXPECT_EQ(a.WspolneMiesiaceWpisow(), p.wspolne);
        EXPECT_EQ(a.LataWpisow(Wydatki), p.lata);
        // A map: its keys in the order of the text.
        QStringList klucze = p.wydatki;
        klucze.sort();
        // The per-category month map must not have a key for a month that holds only deleted
        // entries either.
        EXPECT_EQ(a.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(1).keys(), klucze);
    }
}

TEST_F(Wykresy, DeletedAprilTakesNoRowColumnOrPointAndLeavesTheAveragesWhole) {
    KategoriaW(1, "Dom");
    W(100, D(2014, 3, 10));
    W(50, D(2014, 4, 10), 1, Usunieto);
    P(200, D(2014, 3, 1));
    // The month table: one row, and its average over one month.
    const TTabelaAnalizy t2 = ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiNaMiesiac"));
    ASSERT_EQ(t2.wiersze.size(), 1u);
    EXPECT_EQ(t2.wiersze[0].komorki[0].tekst, M("marzec 2014"));
    // The footer average covers March alone, 100 / 1; the deleted 50 never enters it.
    EXPECT_DOUBLE_EQ(t2.WartoscStopki(2), 100.0);
    // The same for one year.
    EXPECT_EQ(ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiNaMiesiac"), TOkres::WRoku(2014)).wiersze.size(), 1u);
    // The per-category month grid: category, March, average, total.
    const TTabelaAnalizy t4 = ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiKategoriiNaMiesiac"));
    // The four columns are category, March, average and total, with no column for April.
    ASSERT_EQ(t4.kolumny.size(), 4u);
    EXPECT_TRUE(t4.kolumny[1].naglowek.tekst.contains(M("marzec 2014")));
    // Incomes against expenses: March only.
    EXPECT_EQ(ZbudujTabeleAnalizy(a, QStringLiteral("WydatkiVsPrzychody")).wiersze.size(), 1u);
    // The savings indicator: one point, March, 50 %.
    const TWykresAnalizy c3 = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"));
    const TSeriaWykresu* wo = Seria(c3, M("Twój współczynnik oszczędności"));
    ASSERT_NE(wo, nullptr);
    ASSERT_EQ(wo->punkty.size(), 1u);
    EXPECT_DOUBLE_EQ(wo->punkty[0].y, 50.0);
    // The averages per day: March alone, 100 / 31.
    const auto srednie = a.GetSrednieWydatkiNaDzien();
    ASSERT_TRUE(srednie.has_value());
    // The two keys bound a single step, the 31 days of March.
    EXPECT_EQ(srednie->keys(), (QList<std::uint32_t>{0, 31}));
}

// ---- C1 ----------------------------------------------------------------------------------------------

TEST_F(Wykresy, DayOfWeekBarsCarryPolishDayNamesInTheEnginesOrder) {
    // Whatever language the machine speaks.
    QLocale::setDefault(QLocale(QLocale::English));
    W(10, D(2014, 9, 15));   // Monday
    W(30, D(2014, 9, 17));   // Wednesday
    W(5.5, D(2014, 9, 21));  // Sunday
    W(1234.5, D(2013, 9, 21));  // Saturday, another year
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("KwotaWydatkowNaDzienTygodnia"), TOkres::WRoku(2014));
    // The default locale is restored before any assertion, so a failing ASSERT cannot leave
    // English set for later tests.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(w.tytul, QStringList{M("Rozkład kwoty dokonanych wydatków na dzień tygodnia")});
    EXPECT_EQ(w.osLewa.tytul, M("Łączna kwota dokonanych wydatków w danym dniu tygodnia"));
    EXPECT_TRUE(w.osLewa.automatyczna);
    EXPECT_EQ(w.osDolna.tytul, M("Dzień tygodnia"));
    EXPECT_TRUE(w.trojwymiarowy);
    ASSERT_EQ(w.serie.size(), 1u);
    const TSeriaWykresu& s = w.serie[0];
    EXPECT_EQ(s.rodzaj, TRodzajSerii::Slupkowa);
    EXPECT_EQ(s.kolor, KoloryWykresow::Czerwony);
    ASSERT_EQ(s.punkty.size(), 3u);
    // The bars are ordered by amount, 30, then 10, then 5.5, and the 2013 Saturday falls outside
    // 2014. The x value is not the bar's index, since Wednesday, the first bar, sits at 4.
    EXPECT_EQ(s.punkty[0].etykieta, M("środa"));
    EXPECT_EQ(s.punkty[0].x, 4.0);
    EXPECT_EQ(s.punkty[1].etykieta, M("poniedziałek"));
    EXPECT_EQ(s.punkty[2].etykieta, M("niedziela"));
    EXPECT_EQ(s.TekstZnacznika(2), M("5,5 zł"));
    const TWykresAnalizy wszystkie = ZbudujWykresAnalizy(a, QStringLiteral("KwotaWydatkowNaDzienTygodnia"));
    EXPECT_EQ(wszystkie.serie[0].punkty[0].etykieta, M("sobota"));
    // The marker groups thousands with a space and drops the trailing zero: 1 234,5 zł.
    EXPECT_EQ(wszystkie.serie[0].TekstZnacznika(0), M("1 234,5 zł"));
    const TWykresAnalizy ilosc = ZbudujWykresAnalizy(a, QStringLiteral("IloscWydatkowNaDzienTygodnia"), TOkres::WMiesiacu(M("wrzesień 2014")));
    // September holds three days, each with one expense, so each marker shows 1.
    EXPECT_EQ(ilosc.serie[0].punkty.size(), 3u);
    EXPECT_EQ(ilosc.serie[0].TekstZnacznika(0), M("1"));
}

// ---- C2 ----------------------------------------------------------------------------------------------

TEST(WykresyKolowe, SmallSlicesMergeIntoOneOtherSliceAtTheEnd) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<QString, double>> wycinki;
        std::vector<std::pair<QString, double>> oczekiwane;
    };
    const QString inne = M("(Pozostałe kategorie wydatków)");
    // Slices are sorted from the largest down, and every slice under 1 % of the positive total
    // merges into a single slice placed last. Slices of zero or less are dropped, and exactly 1 %
    // is kept as it is.
    const std::vector<Przypadek> przypadki = {
        {"a 0.5 % slice is merged", {{M("A"), 0.5}, {M("B"), 60}, {M("C"), 39.5}}, {{M("B"), 60}, {M("C"), 39.5}, {inne, 0.5}}},
        {"two small slices become one", {{M("A"), 0.4}, {M("B"), 99}, {M("C"), 0.6}}, {{M("B"), 99}, {inne, 1.0}}},
        {"exactly 1 % stays", {{M("A"), 1}, {M("B"), 99}}, {{M("B"), 99}, {M("A"), 1}}},
        {"debts have no share", {{M("Karta"), -500}, {M("Konto"), 300}, {M("Zero"), 0}}, {{M("Konto"), 300}}},
        {"nothing positive", {{M("Karta"), -500}}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TSeriaWykresu s = SeriaKolowa(p.wycinki, inne, 7);
        ASSERT_EQ(s.punkty.size(), p.oczekiwane.size());
        for (std::size_t i = 0; i < s.punkty.size(); ++i) {
            EXPECT_EQ(s.punkty[i].etykieta, p.oczekiwane[i].first);
            EXPECT_DOUBLE_EQ(s.punkty[i].y, p.oczekiwane[i].second);
            // Colours are taken from PaletaKolorow(7) by position, so the merged slice gets the
            // next colour in order.
            EXPECT_EQ(s.punkty[i].kolor, PaletaKolorow(7)[i]);
        }
    }
    const TSeriaWykresu s = SeriaKolowa({{M("Dom"), 75}, {M("Auto"), 25}}, inne, 7);
    // The marker shows the label with its share of the total: 75 of 100 gives 75%.
    EXPECT_EQ(s.TekstZnacznika(0), M("Dom 75%"));
}

TEST_F(Wykresy, ExpensePieNamesItsPeriodAndMergesTheSmallCategory) {
    KategoriaW(1, "Dom");
    KategoriaW(2, "Auto");
    KategoriaW(3, "Kino");
    W(995, D(2014, 9, 1), 1);
    W(1000, D(2014, 9, 2), 2);
    W(10, D(2014, 9, 3), 3);  // 0.5 % of 2005
    W(500, D(2013, 9, 3), 3);
    // Auto's 1000 outranks Dom's 995, and the 2013 expense of 500 falls outside September 2014.
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("NaCoNajwiecejWydano"), TOkres::WMiesiacu(M("wrzesień 2014")));
    EXPECT_EQ(w.tytul, QStringList{M("Na co najwięcej wydano w miesiącu wrzesień 2014")});
    EXPECT_FALSE(w.trojwymiarowy);
    ASSERT_EQ(w.serie.size(), 1u);
    const auto& p = w.serie[0].punkty;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].etykieta, M("Auto"));
    EXPECT_EQ(p[1].etykieta, M("Dom"));
    EXPECT_EQ(p[2].etykieta, M("(Pozostałe kategorie wydatków)"));
    EXPECT_EQ(ZbudujWykresAnalizy(a, QStringLiteral("NaCoNajwiecejWydano"), TOkres::WRoku(2013)).tytul,
              QStringList{M("Na co najwięcej wydano w roku 2013")});
}

// ---- C3 ----------------------------------------------------------------------------------------------

TEST_F(Wykresy, SavingsIndicatorRatiosWithIncomeZeroTakenAsOne) {
    W(50, D(2014, 1, 5));
    P(100, D(2014, 1, 1));
    W(30, D(2014, 2, 5));  // no income in February: 30 / 1 * 100
    W(100, D(2014, 3, 5));
    P(100, D(2014, 3, 1));  // equal: 100 %
    W(5, D(2014, 4, 5));
    P(50, D(2014, 4, 1));   // 10 %
    // The ratio is expense / income × 100. January: 50 / 100 gives 50. February has no income, so
    // the divisor becomes 1: 30 / 1 × 100 = 3000. March: 100 / 100 gives 100. April: 5 / 50 gives
    // 10.
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"), {}, 7);
    ASSERT_EQ(w.serie.size(), 6u);
    const QStringList tytuly = {QString(), M("Współczynnik oszczędności 60/40"), M("Twój współczynnik oszczędności - średnia"),
                                M("Twój współczynnik oszczędności - mediana"), M("Linia trendu dla Twojego WO"),
                                M("Twój współczynnik oszczędności")};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.serie[size_t(i)].tytul, tytuly[i]);
    const TSeriaWykresu& wo = w.serie[5];
    EXPECT_EQ(Y(wo), (std::vector<double>{50, 3000, 100, 10}));
    EXPECT_EQ(wo.punkty[1].etykieta, M("luty 2014"));
    EXPECT_EQ(wo.punkty[1].x, X(2014, 2));
    EXPECT_EQ(wo.TekstZnacznika(0), M("50%"));
    EXPECT_EQ(wo.pioro, 3);
    EXPECT_TRUE(wo.podpowiedz);
    // Mean and median of 50, 3000, 100, 10: 790 and 75.
    EXPECT_DOUBLE_EQ(w.serie[2].punkty[0].y, 790.0);
    // The mean is 3160 / 4 = 790. Sorted, the ratios are 10, 50, 100, 3000, so the median is (50 +
    // 100) / 2 = 75, repeated at every point.
    EXPECT_DOUBLE_EQ(w.serie[3].punkty[3].y, 75.0);
    EXPECT_EQ(w.serie[3].styl, TStylLinii::KreskaKropkaKropka);
    EXPECT_EQ(w.serie[3].kolor, KoloryWykresow::Mediana);
    EXPECT_FALSE(w.serie[0].wLegendzie);
    EXPECT_EQ(Y(w.serie[0]), (std::vector<double>(4, 100.0)));
    EXPECT_EQ(Y(w.serie[1]), (std::vector<double>(4, 60.0)));
    // Point colours: green where the income was larger, blue where equal, red where smaller;
    // one channel only.
    auto kanal = [](std::uint32_t c) { return (c & 0xFF0000) ? 'R' : (c & 0x00FF00) ? 'G' : 'B'; };
    EXPECT_EQ(kanal(wo.punkty[0].kolor), 'G');
    EXPECT_EQ(kanal(wo.punkty[1].kolor), 'R');
    EXPECT_EQ(kanal(wo.punkty[2].kolor), 'B');
    // January's income of 100 beats 50, February's 0 loses to 30, March is equal, and April's 50
    // beats 5.
    EXPECT_EQ(kanal(wo.punkty[3].kolor), 'G');
    // The axes: up to the largest ratio; a month before the first and after the last expense.
    EXPECT_EQ(w.osLewa.min, 0.0);
    // The top of the axis is the largest ratio, 3000.
    EXPECT_EQ(w.osLewa.max, 3000.0);
    EXPECT_EQ(w.osDolna.min, D(2014, 1, 5).Wartosc() - 30);
    EXPECT_EQ(w.osDolna.max, D(2014, 4, 5).Wartosc() + 30);
    EXPECT_TRUE(w.osDolna.daty);
    EXPECT_EQ(w.tytulLegendy.size(), 18);
    EXPECT_EQ(w.tytulLegendy.last(), M("Serie danych na wykresie:"));
    // The read-out rounds 85.256 to 85,26 and shows x as a date.
    EXPECT_EQ(w.TekstOdczytu(X(2014, 3, 7), 85.256), M("Twój WPO: 85,26%\nData: 2014-03-07"));
}

TEST_F(Wykresy, SavingsIndicatorAxisNeverEndsBelow110) {
    struct Przypadek {
        double wydatek, przychod, koniecOsi;
    } przypadki[] = {{10, 100, 110}, {109, 100, 110}, {111, 100, 111}, {0, 100, 110}};
    for (const auto& p : przypadki) {
        k.Wydatki().Clear();
        k.Przychody().Clear();
        W(p.wydatek, D(2014, 5, 5));
        P(p.przychod, D(2014, 5, 1));
        const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"));
        EXPECT_DOUBLE_EQ(w.osLewa.max, p.koniecOsi) << p.wydatek;
    }
}

TEST_F(Wykresy, SavingsIndicatorTrendRisesWhenTheSpendingRatioRises) {
    // Income 1000 every month, spending 500, 600, … 1000: the ratio rises by 10 points a month.
    for (int m = 1; m <= 6; ++m) {
        P(1000, D(2014, m, 1));
        // Each month's ratio is (400 + 100m) / 1000 × 100, running from 50 in January to 100 in
        // June.
        W(400 + 100 * m, D(2014, m, 10));
    }
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"));
    const TSeriaWykresu* trend = Seria(w, M("Linia trendu dla Twojego WO"));
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->styl, TStylLinii::Kreskowana);
    EXPECT_EQ(trend->kolor, KoloryWykresow::Purpurowy);
    ASSERT_EQ(trend->punkty.size(), 6u);
    EXPECT_GT(trend->punkty.back().y, trend->punkty.front().y + 40);
    // Close to the ratios themselves (months differ in length, so not exactly on them).
    EXPECT_NEAR(trend->punkty.front().y, 50.0, 1.0);
    EXPECT_NEAR(trend->punkty.back().y, 100.0, 1.0);
}

TEST_F(Wykresy, SavingsIndicatorAxisKeepsIncomeMonthsOutsideTheExpenses) {
    P(100, D(2014, 1, 1));
    W(50, D(2014, 6, 10));
    P(100, D(2014, 6, 1));
    P(100, D(2014, 12, 1));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"));
    // The income-only January and December get ratio 0, because 0 / 100 × 100 = 0, while June gets
    // 50.
    EXPECT_EQ(Y(w.serie[5]), (std::vector<double>{0, 50, 0}));
    EXPECT_EQ(w.osDolna.min, X(2014, 1) - 30);
    EXPECT_EQ(w.osDolna.max, X(2014, 12) + 30);
}

TEST_F(Wykresy, SavingsIndicatorNeedsAnExpenseAndAnIncome) {
    W(10, D(2014, 5, 5));
    // The only income is deleted, so no ratio can be formed and the chart is empty but keeps its
    // title.
    P(10, D(2014, 5, 5), 1, Usunieto);
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("WskaznikPoziomuOszczedzania"));
    EXPECT_TRUE(w.Pusty());
    EXPECT_EQ(w.tytul, QStringList{M("Wskaźnik poziomu oszczędzania")});
}

// ---- C4 ----------------------------------------------------------------------------------------------

TEST_F(Wykresy, AveragesPerDayAreStepsWithMarksOnTheEnds) {
    W(310, D(2014, 1, 10));
    W(280, D(2014, 2, 10));
    W(31, D(2014, 3, 10));
    P(620, D(2014, 1, 1));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("RozkladWydatkowIPrzychodowNaDzien"));
    ASSERT_EQ(w.serie.size(), 2u);
    const TSeriaWykresu& wydatki = w.serie[0];
    EXPECT_EQ(wydatki.tytul, M("Rozkład wydatków na dzień"));
    // The series starts at 0, then gives each month's average per day: 310 / 31 = 10, 280 / 28 =
    // 10, and 31 / 31 = 1. The last point sits at 31 + 28 + 31 = 90.
    EXPECT_EQ(Y(wydatki), (std::vector<double>{0, 10, 10, 1}));
    EXPECT_EQ(wydatki.punkty[3].x, 90.0);
    // A marker goes on every third point, which puts marks on points 0 and 3 but not on point 1.
    EXPECT_EQ(wydatki.coIleZnacznikow, 3);
    EXPECT_TRUE(wydatki.MaZnacznik(0));
    EXPECT_FALSE(wydatki.MaZnacznik(1));
    EXPECT_TRUE(wydatki.MaZnacznik(3));
    EXPECT_EQ(w.serie[1].kolor, KoloryWykresow::Zielony);
    // January's income gives 620 / 31 = 20.
    EXPECT_EQ(Y(w.serie[1]), (std::vector<double>{0, 20}));
    EXPECT_EQ(w.serie[1].coIleZnacznikow, 1);
    // The highest mark is 20, and 20 + 10 = 30; the following test shows the 15 % margin taking
    // over for larger values.
    EXPECT_EQ(w.osLewa.max, 30.0);
    EXPECT_EQ(w.osDolna.min, -2.0);
    EXPECT_EQ(w.osDolna.max, 90.0);
    // The value 31.4 falls on day 31 from 1 January, which is read as 1 February.
    EXPECT_EQ(w.TekstOdczytu(31.4, 10), M("Poziom wydatków/przychodów: \n10,00 zł\nData: 2014-02-01"));
}

TEST_F(Wykresy, AveragesPerDayOfTheRunningMonthCountOnlyTheDaysSoFar) {
    // Today is 16 December: December's 160 were spent in 16 days, 10 a day, not 160 / 31.
    W(310, D(2014, 11, 10));
    W(160, D(2014, 12, 5));
    P(300, D(2014, 11, 1));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("RozkladWydatkowIPrzychodowNaDzien"));
    ASSERT_EQ(w.serie.size(), 2u);
    const TSeriaWykresu& wydatki = w.serie[0];
    ASSERT_EQ(wydatki.punkty.size(), 3u);
    EXPECT_NEAR(wydatki.punkty[1].y, 310.0 / 30, 1e-9);
    EXPECT_EQ(wydatki.punkty[1].x, 30.0);
    // December's 160 is spread over 16 days, 10 a day; November's step ends at x 30, its length.
    EXPECT_DOUBLE_EQ(wydatki.punkty[2].y, 10.0);
    // The step ends today, 16 days into December.
    EXPECT_EQ(wydatki.punkty[2].x, 46.0);
    EXPECT_EQ(w.osDolna.max, 46.0);
}

TEST_F(Wykresy, AveragesPerDayLeaveRoomAboveTheHighestMark) {
    // 31,000 in January is 1,000 a day: 10 above it is a sliver; the axis keeps 15 % for the mark.
    W(31000, D(2014, 1, 10));
    P(620, D(2014, 1, 1));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("RozkladWydatkowIPrzychodowNaDzien"));
    // The margin is 15 % of 1000: 1000 × 1.15 = 1150.
    EXPECT_DOUBLE_EQ(w.osLewa.max, 1150.0);
}

// ---- C5 ----------------------------------------------------------------------------------------------

TEST_F(Wykresy, SavingsHistoryAxisHoldsItsTrendLine) {
    // Days 0, 1, 2 with 100, 0, 1000: the trend runs from -83.33 to 816.67, below the lowest
    // balance at its start; the axis reaches 10 % beyond it.
    Stan(100, D(2014, 1, 1, 0));
    Stan(0, D(2014, 1, 2, 0));
    Stan(1000, D(2014, 1, 3, 0));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("StanyOszczednosciWCzasie"));
    ASSERT_EQ(w.serie.size(), 2u);
    // Mean x is 1 and mean y is 366.67; the slope is (266.67 + 633.33) / 2 = 450, so the line
    // starts at 366.67 - 450.
    EXPECT_NEAR(w.serie[0].punkty.front().y, -250.0 / 3, 1e-6);
    EXPECT_NEAR(w.osLewa.min, 1.1 * -250.0 / 3, 1e-6);
    // The axis top is 1.1 × 1000.
    EXPECT_NEAR(w.osLewa.max, 1100.0, 1e-9);
}

TEST_F(Wykresy, SavingsHistoryAxesSpanDebtsAndOneStateSpansFourDays) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<double, TDateTime>> stany;
        double min, max;
        int coIle;
    };
    // The expected values put the axis at 1.1 × the extremes, with 0 as the bound on the side no
    // balance reaches; when every balance is zero, the top is 1.
    const std::vector<Przypadek> przypadki = {
        {"one state", {{1000, D(2014, 5, 1)}}, 0, 1100, 1},
        {"all positive", {{1000, D(2014, 5, 1)}, {2000, D(2014, 6, 1)}, {1500, D(2014, 7, 1)}}, 0, 2200, 2},
        {"in debt", {{-1000, D(2014, 5, 1)}, {500, D(2014, 6, 1)}}, -1100, 550, 1},
        {"all in debt", {{-1000, D(2014, 5, 1)}, {-500, D(2014, 6, 1)}}, -1100, 0, 1},
        {"all zero", {{0, D(2014, 5, 1)}}, 0, 1, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        k.StanyOszczednosci().Clear();
        // Added newest first: the chart sorts them.
        for (auto it = p.stany.rbegin(); it != p.stany.rend(); ++it) Stan(it->first, it->second);
        const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("StanyOszczednosciWCzasie"));
        ASSERT_EQ(w.serie.size(), 2u);
        EXPECT_EQ(w.serie[0].tytul, M("Linia trendu"));
        EXPECT_EQ(w.serie[1].tytul, M("Łączna kwota oszczędności w określonym czasie [zł]"));
        EXPECT_NEAR(w.osLewa.min, p.min, 1e-9);
        EXPECT_NEAR(w.osLewa.max, p.max, 1e-9);
        EXPECT_EQ(w.serie[1].coIleZnacznikow, p.coIle);
        // The date axis reaches two days before the first balance and two days after the last.
        EXPECT_EQ(w.osDolna.min, p.stany.front().second.Wartosc() - 2);
        EXPECT_EQ(w.osDolna.max, p.stany.back().second.Wartosc() + 2);
        EXPECT_EQ(w.serie[1].punkty.front().y, p.stany.front().first);
    }
    // One state: its trend is the balance itself, the axis four days wide.
    k.StanyOszczednosci().Clear();
    Stan(1000, D(2014, 5, 1, 8, 30));
    // The deleted balance is ignored, so only one balance is left.
    Stan(9999, D(2014, 5, 2), Usunieto);
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("StanyOszczednosciWCzasie"));
    EXPECT_EQ(w.osDolna.max - w.osDolna.min, 4.0);
    EXPECT_EQ(Y(w.serie[0]), (std::vector<double>{1000}));
    // A point's label keeps the time, but the read-out shows only the date.
    EXPECT_EQ(w.serie[1].punkty[0].etykieta, M("2014-05-01 08:30"));
    EXPECT_EQ(w.TekstOdczytu(X(2014, 5, 1), -12.5), M("Stan oszczędności: -12,50 zł\nData: 2014-05-01"));
}

TEST_F(Wykresy, SavingsHistoryTrendIsTheLeastSquaresLine) {
    Stan(100, D(2014, 1, 1, 0));
    Stan(300, D(2014, 1, 3, 0));
    Stan(200, D(2014, 1, 5, 0));
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("StanyOszczednosciWCzasie"));
    // x = 0, 2, 4 days: slope 25 a day through the mean 200 at day 2.
    EXPECT_EQ(Y(w.serie[0]), (std::vector<double>{150, 200, 250}));
}

TEST_F(Wykresy, SavingsPieNamesTheEntriesItLeavesOut) {
    k.KategorieOszczednosci().Dodaj(1, M("Konto"), false, true, false, BezZmian, 1u);
    k.KategorieOszczednosci().Dodaj(2, M("Karta kredytowa"), false, true, true, BezZmian, 1u);
    k.KategorieOszczednosci().Dodaj(3, M("Skarbonka"), false, true, false, BezZmian, 1u);
    k.Oszczednosci().Dodaj(1, 1, 900.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    k.Oszczednosci().Dodaj(2, 2, -250.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    k.Oszczednosci().Dodaj(3, 3, 0.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
    const TWykresAnalizy w = ZbudujWykresAnalizy(a, QStringLiteral("OszczednosciWProcentach"));
    ASSERT_EQ(w.serie.size(), 1u);
    ASSERT_EQ(w.serie[0].punkty.size(), 1u);
    // Only Konto's 900 is positive and gets a slice. Skarbonka and the card are named in the
    // second title line with their amounts.
    EXPECT_EQ(w.tytul, (QStringList{M("Oszczędności w procentach"),
                                    M("Pominięto (kwota zero lub ujemna): Skarbonka (0,00 zł), Karta kredytowa (-250,00 zł)")}));
}

// ---- zoom and scroll bars ----------------------------------------------------------------------------

TEST(ZoomWykresu, StepsAndTheOneStepBackTo100) {
    struct Przypadek {
        int powieksz, pomniejsz, krok;
    } przypadki[] = {{3, 0, 85}, {0, 2, 110}, {1, 1, 100}, {0, 0, 100}, {5, 1, 80}};
    for (const auto& p : przypadki) {
        TZoomWykresu z;
        for (int i = 0; i < p.powieksz; ++i) EXPECT_EQ(z.Powieksz(), 105);
        for (int i = 0; i < p.pomniejsz; ++i) EXPECT_EQ(z.Pomniejsz(), 95);
        EXPECT_EQ(z.Zoom100(), p.krok) << p.powieksz << " " << p.pomniejsz;
        EXPECT_EQ(z.Tag(), 100);
    }
    TZoomWykresu z;
    // The loops rely on Powieksz and Pomniejsz returning 0 once the limit is reached; the limits
    // are Tag 505 and Tag 0.
    while (z.Powieksz()) {}
    EXPECT_EQ(z.Tag(), 505);
    z.Resetuj();
    while (z.Pomniejsz()) {}
    EXPECT_EQ(z.Tag(), 0);
    EXPECT_EQ(z.SkalaOkna(), 20.0);
}

TEST(PasekPrzewijania, FollowsTheAxisWindowOverTheData) {
    struct Przypadek {
        bool automatyczna;
        double sMin, sMax, oMin, oMax;
        TPasekPrzewijania p;
    } przypadki[] = {
        {true, 0, 100, 0, 100, {false, 0, 0, 0}},
        {false, 5, 5, 0, 10, {false, 0, 0, 0}},
        {false, 0, 100, 20, 50, {true, -1, 71, 20}},
        {false, 0, 100, 0, 100, {true, -1, 1, 0}},
        {false, -1100, 550, -1100, 550, {true, -1101, -1099, -1100}},
        {false, 0, 100, 150, 160, {true, -1, 150, 150}},
    };
    for (const auto& c : przypadki) {
        const TPasekPrzewijania p = UstawPasekPrzewijania(c.automatyczna, c.sMin, c.sMax, c.oMin, c.oMax);
        EXPECT_EQ(p.wlaczony, c.p.wlaczony);
        EXPECT_EQ(p.min, c.p.min);
        EXPECT_EQ(p.max, c.p.max);
        EXPECT_EQ(p.pozycja, c.p.pozycja) << c.oMin;
    }
}

TEST(WykresyPolecenia, UnknownCommandsAndPeriodsGiveEmptyOrAllData) {
    TKolekcjeDanych k;
    TAnaliza a(&k);
    // An unknown command, or an analysis with no data, gives an empty chart rather than failing.
    EXPECT_TRUE(ZbudujWykresAnalizy(a, QStringLiteral("Nieznany")).Pusty());
    TAnaliza bez(nullptr);
    EXPECT_TRUE(ZbudujWykresAnalizy(bez, QStringLiteral("StanyOszczednosciWCzasie")).Pusty());
    // Ten commands are registered; the flags tell which ones take a month and which take a period.
    EXPECT_EQ(PoleceniaWykresow().size(), 10u);
    EXPECT_TRUE(ZnajdzPolecenieWykresu(QStringLiteral("NaCoNajwiecejWydano"))->miesiac);
    EXPECT_FALSE(ZnajdzPolecenieWykresu(QStringLiteral("SkadNajwiecejOtrzymano"))->okres);
}
