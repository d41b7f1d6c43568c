// The report for visible expenses over a filtered set of rows, and the regular-saving and
// inflation calculators, against figures worked out by hand.

#include "analysis/Analiza.h"
#include "analysis/RaportWidocznych.h"
#include "collections/KolekcjeDanych.h"
#include "tools/Kalkulatory.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Hour and minute default to 12:00, so a row given only a day, like expense 5 on 18 September,
// falls at noon.
TDateTime D(int r, int m, int d, int g = 12, int mi = 0) { return TDateTime::Z(r, m, d, g, mi); }
// Turns UTF-8 literals into QString so that Polish letters in expected texts match the report's
// own strings.
QString M(const char* s) { return QString::fromUtf8(s); }
// Every report cell carries its text wrapped in this right-aligned paragraph, so expected texts
// must be wrapped the same way before comparing.
QString Prawo(const QString& t) { return QStringLiteral("<p align=\"right\">") + t + QStringLiteral("</p>"); }

// Fixes the clock at 16 December 2014 10:00 for the life of the object and returns to the system
// clock when destroyed, so "today" in the report is known.
struct Zegar2014 {
    Zegar2014() { Zegar::UstawStaly(QDateTime(QDate(2014, 12, 16), QTime(10, 0))); }
    ~Zegar2014() { Zegar::PrzywrocSystemowy(); }
};

class Raport : public ::testing::Test {
protected:
    // Declared first, so the clock is fixed before the collections and the analysis are built and
    // is restored only after both are destroyed.
    Zegar2014 zegar;
    TKolekcjeDanych k;
    // Keeps a pointer to k; k is declared before it, so it already exists when the analysis is
    // constructed.
    TAnaliza a{&k};

    // Three expense categories, two saving accounts with 100 each and two persons; the five
    // expenses below total 100 once the deleted 999 is left out.
    Raport() {
        k.KategorieWydatki().Dodaj(1, M("Dom"), false, BezZmian, kWagaDomyslna);
        k.KategorieWydatki().Dodaj(2, M("Auto"), false, BezZmian, kWagaDomyslna);
        k.KategorieWydatki().Dodaj(3, M("Kino"), false, BezZmian, kWagaDomyslna);
        k.KategorieOszczednosci().Dodaj(1, M("Gotówka"), false, true, false, BezZmian, 1u);
        k.KategorieOszczednosci().Dodaj(2, M("Konto"), false, true, false, BezZmian, 1u);
        k.Osoby().Dodaj(1, M("Jan"), M("Kowalski"), QString(), QString(), QString(), false, BezZmian, 1u);
        k.Osoby().Dodaj(2, M("Anna"), M("Nowak"), QString(), QString(), QString(), false, BezZmian, 1u);
        k.Oszczednosci().Dodaj(1, 1, 100.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
        k.Oszczednosci().Dodaj(2, 2, 100.0, D(2014, 1, 1), QString(), toZwiekszenieDlugu, BezZmian);
        // 15 and 22 September 2014 are Mondays, 17 September a Wednesday.
        W(1, 1, 10.0, D(2014, 9, 15, 8), 1, 1);
        W(2, 1, 10.4, D(2014, 9, 22, 9), 2, 1);
        W(3, 2, 50.0, D(2014, 9, 17, 10), 1, 2);
        // The only expense outside September; it gives the January start of the span over all
        // expenses.
        W(4, 3, 29.6, D(2014, 1, 17, 10), 2, 2);
        // Marked as deleted, so no count, sum or date range ever includes it, neither among
        // visible rows nor among all expenses.
        W(5, 2, 999.0, D(2014, 9, 18), 1, 1, Usunieto);
    }
    // Takes person before saving account but hands Dodaj the saving account before the date, so
    // the argument order of the two differs.
    void W(int id, int kat, double ile, TDateTime data, int osoba, int osz, TTypModyfikacji zm = BezZmian) {
        k.Wydatki().Dodaj(id, kat, ile, osz, data, osoba, QString(), zm, QString(), false);
    }
    // Column 0 holds the row label, 1 the figure for the visible rows, 2 the figure for all
    // expenses and 3 the bar with the share.
    static QString Tekst(const TWierszRaportu& w, int kol) { return w.komorki[std::size_t(kol)].tekst; }
    // Returns the first row whose label cell matches the wrapped label, or nullptr if none does.
    static const TWierszRaportu* Wiersz(const TRaportWidocznych& r, const QString& etykieta) {
        for (const auto& w : r.wiersze)
            if (!w.komorki.empty() && w.komorki[0].tekst == Prawo(etykieta)) return &w;
        return nullptr;
    }
};

}  // namespace

TEST_F(Raport, SubsetFiguresCoverExactlyTheVisibleRows) {
    // A filter on September leaves 1, 2, 3; the deleted 5 is never visible.
    TRaportDlaWidocznychWydatkow r(k.Wydatki(), {1, 2, 3, 5});
    // Four ids are passed but the deleted 5 is dropped, leaving 3.
    EXPECT_EQ(r.GetIloscPrzekazanychWydatkow(), 3);
    // 10 + 10.4 + 50 = 70.4.
    EXPECT_DOUBLE_EQ(r.GetLacznaSumaWydatkow(), 70.4);
    EXPECT_EQ(r.GetDataMin(), D(2014, 9, 15, 8));
    EXPECT_EQ(r.GetDataMax(), D(2014, 9, 22, 9));
    // 15 September 08:00 to 22 September 09:00 is seven days and one hour.
    EXPECT_NEAR(r.GetIloscDni(), 7.0 + 1.0 / 24, 1e-9);
    EXPECT_EQ(r.GetPrzedzialDatStr(), M("2014-09-15 08:00 do 2014-09-22 09:00"));
    // Expenses 1, 2 and 3 use categories 1 and 2 and saving accounts 1 and 2, hence two of each.
    EXPECT_EQ(r.GetIloscUzytychKatWydatkow(), 2);
    EXPECT_EQ(r.GetIloscUzytychKatOszczednosci(), 2);
    // Two Mondays of 10 and 10.4 make one day row with their sum, after Wednesday's larger 50.
    const TListaPar dni = r.GetKwotaWydatkowNaDzienTygodnia();
    ASSERT_EQ(dni.size(), 2u);
    // Day numbers give Monday 2 and Wednesday 4, so Sunday counts as 1; amount lists come sorted
    // from the largest amount down.
    EXPECT_EQ(dni[0], (std::pair<int, double>{4, 50.0}));
    EXPECT_EQ(dni[1].first, 2);
    EXPECT_DOUBLE_EQ(dni[1].second, 20.4);
    // The count list is sorted by count: two Monday rows before one Wednesday row.
    EXPECT_EQ(r.GetIloscWydatkowNaDzienTygodnia(), (TListaPar{{2, 2.0}, {4, 1.0}}));
    const TListaPar kategorie = r.GetKwotaDlaKatWydatki();
    ASSERT_EQ(kategorie.size(), 2u);
    EXPECT_EQ(kategorie[0], (std::pair<int, double>{2, 50.0}));
    EXPECT_EQ(kategorie[1].first, 1);
    // Jan has expenses 1 and 3, 10 + 50 = 60; Anna has expense 2 alone, 10.4.
    EXPECT_EQ(r.GetKwotaDlaOsoby(), (TListaPar{{1, 60.0}, {2, 10.4}}));
    // With no rows the first date falls back to now, here the fixed 16 December 2014 10:00, and
    // the sum is zero.
    TRaportDlaWidocznychWydatkow pusty(k.Wydatki(), {});
    EXPECT_EQ(pusty.GetDataMin(), TDateTime::Teraz());
    EXPECT_EQ(pusty.GetLacznaSumaWydatkow(), 0.0);
}

TEST_F(Raport, OneVisibleExpenseHasNoDaysAndItsShareOfAll) {
    // Only expense 3 (Auto, 50, 17 September) is visible, against four undeleted expenses in all.
    const TRaportWidocznych r = ZbudujRaportWidocznych(a, {3}, M("Wydatki"));
    EXPECT_EQ(r.naglowek, M("  Raport dla widocznych wierszy z tabeli Wydatki"));
    EXPECT_EQ(Tekst(r.wiersze[0], 1), Prawo(M("Wydatki przekazane do analizy")));
    EXPECT_EQ(Tekst(r.wiersze[0], 2), Prawo(M("Wszystkie Wydatki")));
    const TWierszRaportu* ilosc = Wiersz(r, M("Ilość"));
    ASSERT_NE(ilosc, nullptr);
    EXPECT_EQ(Tekst(*ilosc, 1), Prawo(M("1")));
    EXPECT_EQ(Tekst(*ilosc, 2), Prawo(M("4")));
    EXPECT_EQ(ilosc->komorki[3].rodzaj, TKomorkaAnalizy::Rodzaj::Pasek);
    // 1 visible of 4 gives a bar of 25 %.
    EXPECT_DOUBLE_EQ(ilosc->komorki[3].wartosc, 25.0);
    EXPECT_EQ(ilosc->komorki[3].kolor, KoloryAnalizy::Limonkowy);
    const TWierszRaportu* dni = Wiersz(r, M("Ilość dni"));
    ASSERT_NE(dni, nullptr);
    // A single row starts and ends at the same moment, so its span is zero days and its share is
    // zero.
    EXPECT_EQ(Tekst(*dni, 1), Prawo(M("0,00")));
    // All expenses: 17 January to 22 September 09:00, 248 days less 1 hour.
    EXPECT_EQ(Tekst(*dni, 2), Prawo(M("247,96")));
    EXPECT_DOUBLE_EQ(dni->komorki[3].wartosc, 0.0);
    const TWierszRaportu* kwota = Wiersz(r, M("Łączna kwota"));
    // Amounts use a decimal comma and the currency suffix; 50 of the 100 total gives the 50 % bar.
    EXPECT_EQ(Tekst(*kwota, 1), Prawo(M("50,00 zł")));
    EXPECT_EQ(Tekst(*kwota, 2), Prawo(M("100,00 zł")));
    EXPECT_NEAR(kwota->komorki[3].wartosc, 50.0, 1e-9);
    EXPECT_EQ(Tekst(*Wiersz(r, M("Przedział dat")), 1),
              Prawo(M("Od: 2014-09-17 10:00<br>Do: 2014-09-17 10:00")));
    // One category used out of three gives 33.33 %; one saving account out of two gives 50 %.
    EXPECT_DOUBLE_EQ(Wiersz(r, M("Ilość kat. wydatków"))->komorki[3].wartosc, 100.0 / 3);
    EXPECT_DOUBLE_EQ(Wiersz(r, M("Ilość oszczędności"))->komorki[3].wartosc, 50.0);
}

TEST_F(Raport, AnExpenseDatedAheadCountsItsDaysUpToTodayLikeAllExpenses) {
    // Today is 16 December 2014 10:00; a payment planned for 1 March 2015 joins Auto (3).
    W(6, 3, 70.0, D(2015, 3, 1, 10), 1, 1);
    // Expense 4 on 17 January and expense 6 ahead of today are the visible rows.
    const TRaportWidocznych r = ZbudujRaportWidocznych(a, {4, 6}, M("Wydatki"));
    const TWierszRaportu* dni = Wiersz(r, M("Ilość dni"));
    ASSERT_NE(dni, nullptr);
    // Both spans end today: 17 January 10:00 to 16 December 10:00 is 333 days, for the two
    // visible expenses and for all of them alike, so the share is 100 %, not 123 %.
    EXPECT_EQ(Tekst(*dni, 1), Prawo(M("333,00")));
    EXPECT_EQ(Tekst(*dni, 2), Prawo(M("333,00")));
    EXPECT_DOUBLE_EQ(dni->komorki[3].wartosc, 100.0);
    // A subset that is all ahead of today spans no day of the recorded past.
    const TRaportWidocznych przyszle = ZbudujRaportWidocznych(a, {6}, M("Wydatki"));
    EXPECT_DOUBLE_EQ(Wiersz(przyszle, M("Ilość dni"))->komorki[3].wartosc, 0.0);
}

// A German default locale must not leak into the report: day names come out in Polish regardless.
TEST_F(Raport, SectionsUsePolishDayNamesWhateverTheMachineSpeaks) {
    QLocale::setDefault(QLocale(QLocale::German));
    const TRaportWidocznych r = ZbudujRaportWidocznych(a, {1, 2, 3}, M("Wydatki"));
    // Restored straight after the build and before any check, so a failed expectation cannot leave
    // German as the default for later tests.
    QLocale::setDefault(QLocale::c());
    QStringList dni;
    int separatory = 0;
    for (const auto& w : r.wiersze) {
        if (w.rodzaj == TWierszRaportu::Rodzaj::Separator) ++separatory;
        // Collects, in report order, every cell naming Monday or Wednesday; the count section
        // comes before the amount section.
        if (w.komorki.size() > 1 && (w.komorki[1].tekst.contains(M("poniedziałek")) || w.komorki[1].tekst.contains(M("środa"))))
            dni << w.komorki[1].tekst;
    }
    // The report for three rows holds exactly six separator rows.
    EXPECT_EQ(separatory, 6);
    // Counts: Monday twice first; amounts: Wednesday's 50 first.
    EXPECT_EQ(dni, (QStringList{Prawo(M("poniedziałek")), Prawo(M("środa")), Prawo(M("środa")), Prawo(M("poniedziałek"))}));
    // Section "Na co": Auto 50 (71 %), Dom 20.40.
    for (std::size_t i = 0; i < r.wiersze.size(); ++i) {
        // Finds the "Na co" header; the next two rows are the categories in falling order of
        // amount.
        if (r.wiersze[i].komorki[1].tekst != Prawo(M("Na co"))) continue;
        EXPECT_EQ(Tekst(r.wiersze[i + 1], 1), Prawo(M("Auto")));
        EXPECT_EQ(Tekst(r.wiersze[i + 1], 2), Prawo(M("50,00 zł")));
        // 50 / 70.4 * 100 is about 71.02 %.
        EXPECT_NEAR(r.wiersze[i + 1].komorki[3].wartosc, 50.0 / 70.4 * 100, 1e-9);
        EXPECT_EQ(Tekst(r.wiersze[i + 2], 1), Prawo(M("Dom")));
        break;
    }
    // Three charts; the third lists persons with Jan first since his 60 beats Anna's 10.4.
    ASSERT_EQ(r.wykresy.size(), 3u);
    EXPECT_EQ(r.wykresy[0].tytul, QStringList{M("Na co wydano")});
    EXPECT_EQ(r.wykresy[2].serie[0].punkty[0].etykieta, M("Jan Kowalski"));
    // The second chart's first point takes the first colour of the palette built for two entries.
    EXPECT_EQ(r.wykresy[1].serie[0].punkty[0].kolor, PaletaKolorow(2)[0]);
}

// ---- calculators -----------------------------------------------------------------------------------

TEST(KalkulatorOszczedzania, ResultsAndTheOneYearMinimum) {
    // Each case gives the three texts typed by the user and either an expected error or the months
    // and final sum.
    struct Przypadek {
        const char *kwota, *miesiace, *procent;
        bool blad;
        int wynikMiesiace;
        double wynik;
    } przypadki[] = {
        {"100", "12", "0", false, 12, 1200.0},
        {"50", "60", "4", false, 60, TAnaliza::PoliczKwoteRegularnegoOszczedzania(50, 4, 60)},
        {"100", "11", "5", true, 0, 0.0},
        {"100", "abc", "5", true, 0, 0.0},
        {"100", "24", "0", false, 24, 2400.0},
        {"-5", "24", "3", false, 24, 0.0},
    };
    // Twelve months of 100 at 0 % give 1200; 11 months and a non-numeric "abc" both get the
    // one-year message; a negative amount of -5 is not refused and gives 0.
    for (const auto& p : przypadki) {
        const TWynikOszczedzania w = PoliczOszczedzanie(M(p.kwota), M(p.miesiace), M(p.procent));
        // The months text is printed with a failure so the broken case can be told apart.
        EXPECT_EQ(w.blad, p.blad) << p.miesiace;
        if (p.blad) {
            EXPECT_EQ(w.komunikat, M("Minimalny czas oszczędzania to jeden rok (12 miesięcy)."));
            continue;
        }
        EXPECT_EQ(w.miesiace, p.wynikMiesiace);
        EXPECT_NEAR(w.wynik, p.wynik, 1e-9);
    }
    // Months are paid in whole: a fraction is refused with its reason, never read as 125.
    for (const char* ulamek : {"12,5", "12.5", "24,01"}) {
        const TWynikOszczedzania u = PoliczOszczedzanie(M("100"), M(ulamek), M("5"));
        EXPECT_TRUE(u.blad) << ulamek;
        EXPECT_EQ(u.komunikat, M("Ilość miesięcy musi być liczbą całkowitą.")) << ulamek;
    }
    const TWynikOszczedzania w = PoliczOszczedzanie(M("100"), M("12"), M("0"));
    // TekstWyniku takes the font size; the sum is shown in red with a space as thousands
    // separator.
    EXPECT_TRUE(w.TekstWyniku(11).contains(M("po 12 miesiącach uzbierasz <font color=\"clRed\">1 200,00 zł</font>")));
    EXPECT_TRUE(w.TekstWyniku(11).startsWith(M("<font size=\"11\">")));
}

// The fixed clock makes the chart's year labels start at 2014.
TEST(KalkulatorInflacji, ChartLegendAndTheRefusedRates) {
    Zegar2014 z;
    // Each case gives the inputs, the expected message or, when accepted, every plotted value
    // rounded to cents, the final value and which side of the left axis is fixed.
    struct Przypadek {
        const char *kwota, *lata, *procent;
        const char* komunikat;
        std::vector<double> wartosci;
        double koncowa;
        bool osOdZera;
    } przypadki[] = {
        {"1000", "2", "10", nullptr, {1000, 909.09, 826.45}, 826.45, true},
        {"1000", "3", "0", nullptr, {1000}, 1000, true},
        {"1000", "3", "100", "Inflacja nie może przekroczyć 100%", {}, 0, true},
        // Deflation is computed like any other rate.
        {"1000", "2", "-5", nullptr, {1000, 1052.63, 1108.03}, 1108.03, true},
        {"1000", "2", "-100", "Deflacja nie może osiągnąć 100%", {}, 0, true},
        // No year ahead is refused, zero like a negative count (a point at "year 0" is no future).
        {"1000", "-3", "5", "Liczba lat musi być większa od zera.", {}, 0, true},
        {"1000", "0", "5", "Liczba lat musi być większa od zera.", {}, 0, true},
        {"1000", "0,4", "5", "Liczba lat musi być większa od zera.", {}, 0, true},
        // A debt loses its weight the same way; the axis then ends at 0.
        {"-1000", "1", "10", nullptr, {-1000, -909.09}, -909.09, false},
    };
    // 1000 at 10 % for two years: 1000 / 1.1 = 909.09, then 909.09 / 1.1 = 826.45; at -5 % the
    // divisor is 0.95, giving 1052.63 and 1108.03; a 0 % rate leaves only the starting point.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.procent) + " " + p.lata);
        const TWynikInflacji w = PoliczWplywInflacji(M(p.kwota), M(p.lata), M(p.procent));
        // A result is an error exactly when a message is expected.
        EXPECT_EQ(w.blad, p.komunikat != nullptr);
        if (p.komunikat) {
            EXPECT_EQ(w.komunikat, M(p.komunikat));
            continue;
        }
        std::vector<double> v;
        for (const auto& s : w.wykres.serie)
            for (const auto& pt : s.punkty) v.push_back(pt.y);
        // Values are compared exactly, so the calculator must round each point to cents itself.
        EXPECT_EQ(v, p.wartosci);
        EXPECT_DOUBLE_EQ(w.wartoscKoncowa, p.koncowa);
        // The legend has four lines and the last names the final value in the same money format as
        // elsewhere.
        EXPECT_EQ(w.wykres.tytulLegendy.size(), 4);
        EXPECT_EQ(w.wykres.tytulLegendy.last(), M("co dzisiaj za ") + FormatujKwote(p.koncowa));
        // A positive amount fixes the axis minimum; a debt fixes the maximum instead.
        EXPECT_EQ(w.wykres.osLewa.stalyMin.has_value(), p.osOdZera);
        EXPECT_EQ(w.wykres.osLewa.stalyMax.has_value(), !p.osOdZera);
    }
    const TWynikInflacji w = PoliczWplywInflacji(M("1000"), M("2"), M("10"));
    EXPECT_EQ(w.wykres.tytulLegendy[1], M("Przy stałej rocznej inflacji równej 10,00%,"));
    EXPECT_EQ(w.wykres.tytulLegendy[2], M("za 2 lat za 1 000,00 zł kupisz tyle,"));
    // Point 2 is two years after the fixed 2014, hence 2016.
    EXPECT_EQ(w.wykres.serie[0].punkty[2].etykieta, M("2016"));
    EXPECT_EQ(w.wykres.osLewa.tytul, M("Zmiana oszczędności pod wpływem inflacji"));
    EXPECT_EQ(w.wykres.osDolna.tytul, M("Lata"));
    // Marks on every point up to ten years, then on the first and last only.
    EXPECT_EQ(w.wykres.serie[0].coIleZnacznikow, 1);
    // Twenty-five years give 26 points; a step of 25 marks only points 0 and 25.
    EXPECT_EQ(PoliczWplywInflacji(M("1000"), M("25"), M("3")).wykres.serie[0].coIleZnacznikow, 25);
}

// The calculator search asks for each program in the fixed order and stops at the first one found.
TEST(KalkulatorSystemowy, TheFirstCalculatorFoundInOrder) {
    const QStringList kolejnosc = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                                   QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    EXPECT_EQ(KalkulatorySystemowe(), kolejnosc);
    QStringList pytane;
    // Builds a lookup that records every name asked and answers with a path only for names in its
    // set.
    auto szukaj = [&pytane](QStringList sa) {
        return [&pytane, sa](const QString& n) {
            pytane << n;
            return sa.contains(n) ? QStringLiteral("/usr/bin/") + n : QString();
        };
    };
    EXPECT_EQ(ZnajdzKalkulatorSystemowy(szukaj({QStringLiteral("xcalc"), QStringLiteral("kcalc")})), QStringLiteral("/usr/bin/kcalc"));
    // xcalc is present too but is never asked, since kcalc comes earlier in the order.
    EXPECT_EQ(pytane, (QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc")}));
    // When nothing is found the result is an empty string.
    EXPECT_EQ(ZnajdzKalkulatorSystemowy(szukaj({})), QString());
}
