// The program's date-time value and its clock.

#include "util/DataICzas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Declaring PrintTo inside Qt's namespace lets googletest find it by argument-dependent lookup, so
// a failing comparison prints a QString as quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

inline void PrintTo(const TDateTime& d, std::ostream* os) {
    *os << d.Formatuj(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString() << " (" << d.Wartosc() << ")";
}

namespace {

// One millisecond as a fraction of a day, 1 / (24 × 60 × 60 × 1000). Every TDateTime value counts
// days, so the tests shift a moment by multiples of this.
constexpr double kMs = 1.0 / 86400000.0;

// The whole part of the value counts days from 1899-12-30 and the fraction is the time of day.
// 1900-01-01 is two days on, so its value is 2. Noon adds 0.5, so 2014-09-16 12:00 is 41898 + 0.5,
// and 18:00 adds 0.75.
TEST(TDateTime, DniOd30Grudnia1899) {
    EXPECT_DOUBLE_EQ(TDateTime::Z(1899, 12, 30).Wartosc(), 0.0);
    EXPECT_DOUBLE_EQ(TDateTime::Z(1900, 1, 1).Wartosc(), 2.0);
    EXPECT_DOUBLE_EQ(TDateTime::Z(2000, 1, 1).Wartosc(), 36526.0);
    EXPECT_DOUBLE_EQ(TDateTime::Z(2014, 9, 16, 12).Wartosc(), 41898.5);
    EXPECT_DOUBLE_EQ(TDateTime::Z(2014, 9, 16, 18).Wartosc(), 41898.75);
    // An impossible date gives the zero value rather than some neighbouring day.
    EXPECT_DOUBLE_EQ(TDateTime::Z(2014, 2, 30).Wartosc(), 0.0);
}

// Moments less than a millisecond apart compare equal. A shift of +0.4 ms or −0.9 ms is still
// equal to a, while +1.5 ms is not.
TEST(TDateTime, RownoscWJednejMilisekundzie) {
    const TDateTime a = TDateTime::Z(2014, 3, 5, 17, 45);
    EXPECT_EQ(a, TDateTime(a.Wartosc() + 0.4 * kMs));
    EXPECT_EQ(a, TDateTime(a.Wartosc() - 0.9 * kMs));
    EXPECT_NE(a, TDateTime(a.Wartosc() + 1.5 * kMs));
    EXPECT_LT(a, TDateTime(a.Wartosc() + 2 * kMs));
    // Because +0.4 ms counts as equal, < is false while both <= and >= hold.
    EXPECT_FALSE(a < TDateTime(a.Wartosc() + 0.4 * kMs));
    EXPECT_LE(a, TDateTime(a.Wartosc() + 0.4 * kMs));
    EXPECT_GE(a, TDateTime(a.Wartosc() + 0.4 * kMs));
    EXPECT_GT(TDateTime::Z(2014, 3, 5, 17, 45, 0, 2), a);
    // Porownaj gives −1, 0 or 1 by the order of its two arguments, in the manner of a three-way
    // compare.
    EXPECT_EQ(TDateTime::Porownaj(a, a), 0);
    EXPECT_EQ(TDateTime::Porownaj(a, a.DodajDni(1)), -1);
    EXPECT_EQ(TDateTime::Porownaj(a.DodajDni(1), a), 1);
    // The same moment built by two routes.
    EXPECT_EQ(TDateTime::Z(QDateTime(QDate(2014, 3, 5), QTime(17, 45))), a);
    // Subtracting one TDateTime from another gives the gap in days as a double. Midnight of the
    // 6th minus noon of the 5th is half a day.
    EXPECT_DOUBLE_EQ(TDateTime::Z(2014, 3, 6) - TDateTime::Z(2014, 3, 5, 12), 0.5);
}

// The moment is the last millisecond of 2014-03-05, so every part must still belong to the 5th,
// with no rounding carried into the next day.
TEST(TDateTime, RozkladNaDateICzas) {
    const TDateTime d = TDateTime::Z(2014, 3, 5, 23, 59, 59, 999);
    EXPECT_EQ(d.Data(), QDate(2014, 3, 5));
    EXPECT_EQ(d.Czas(), QTime(23, 59, 59, 999));
    EXPECT_EQ(d.NaQDateTime(), QDateTime(QDate(2014, 3, 5), QTime(23, 59, 59, 999)));
    EXPECT_EQ(d.Rok(), 2014);
    EXPECT_EQ(d.Miesiac(), 3);
    EXPECT_EQ(d.DzienMiesiaca(), 5);
    // Dzien() keeps the date and drops the time, whether the time is late, mid-afternoon or
    // already midnight.
    EXPECT_EQ(d.Dzien(), TDateTime::Z(2014, 3, 5));
    EXPECT_EQ(TDateTime::Z(2014, 3, 5, 17, 45).Dzien(), TDateTime::Z(2014, 3, 5));
    EXPECT_EQ(TDateTime::Z(2014, 3, 5).Dzien(), TDateTime::Z(2014, 3, 5));
    // A hair before midnight (less than half a millisecond) is midnight of the next day.
    EXPECT_EQ(TDateTime(TDateTime::Z(2014, 3, 6).Wartosc() - 0.2 * kMs).Data(), QDate(2014, 3, 6));
    // Adding one day to the last millisecond of the 5th lands on the 6th and keeps the time.
    EXPECT_EQ(d.DodajDni(1).Data(), QDate(2014, 3, 6));
    // The pattern follows Qt's date-format letters. Without zzz the .999 is simply not shown and
    // never rounds the seconds up.
    EXPECT_EQ(d.Formatuj(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QStringLiteral("2014-03-05 23:59:59"));
}

// Round trips through QDateTime must be exact at the edges: year 1, a moment before day zero (a
// negative value), the leap day of 1600, and the last second of 9999.
TEST(TDateTime, WiekiIPoprawnosc) {
    for (const QDateTime& dt : {QDateTime(QDate(1, 1, 1), QTime(0, 0)), QDateTime(QDate(1899, 12, 29), QTime(6, 0)),
                                QDateTime(QDate(1600, 2, 29), QTime(12, 30)),
                                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))}) {
        const TDateTime d = TDateTime::Z(dt);
        EXPECT_TRUE(d.JestPoprawna()) << dt.toString().toStdString();
        EXPECT_EQ(d.NaQDateTime(), dt) << dt.toString().toStdString();
    }
    // NaN and 10⁹ days, far past 9999-12-31 (about 2 958 466), are not valid dates. For them
    // Formatuj and NaTekstBazy both give back QString().
    EXPECT_FALSE(TDateTime(std::nan("")).JestPoprawna());
    EXPECT_FALSE(TDateTime(1e9).JestPoprawna());
    EXPECT_EQ(TDateTime(1e9).Formatuj(QStringLiteral("yyyy")), QString());
    EXPECT_EQ(TDateTime(1e9).NaTekstBazy(), QString());
}

// ---- the data-file text ---------------------------------------------------------------------

struct TPrzypadekTekstu {
    // Input handed to CzytajTekstBazy.
    const char* tekst;
    // Whether the read is expected to succeed. The parts below are checked only when it does.
    bool czyta;
    // Expected year, month, day, hour, minute, second and millisecond.
    int r, m, d, g, mi, s, ms;
};
void PrintTo(const TPrzypadekTekstu& p, std::ostream* os) { *os << '"' << p.tekst << '"'; }

class TekstBazyTest : public ::testing::TestWithParam<TPrzypadekTekstu> {};

TEST_P(TekstBazyTest, Czyta) {
    const auto& p = GetParam();
    // The target starts at −7.0, which no successful read of these cases yields, so the test can
    // see that a failed read leaves it untouched.
    TDateTime wynik(-7.0);
    const bool ok = TDateTime::CzytajTekstBazy(QString::fromLatin1(p.tekst), wynik);
    ASSERT_EQ(ok, p.czyta) << p.tekst;
    if (ok)
        EXPECT_EQ(wynik, TDateTime::Z(p.r, p.m, p.d, p.g, p.mi, p.s, p.ms)) << p.tekst;
    else
        EXPECT_DOUBLE_EQ(wynik.Wartosc(), -7.0) << "a failed read leaves the target alone";
    // The raw-bytes form reads the same.
    const QByteArray b(p.tekst);
    // The overload taking a byte pointer and a length must accept and reject exactly the same
    // cases as the QString one.
    TDateTime z_bajtow;
    EXPECT_EQ(TDateTime::CzytajTekstBazy(b.constData(), static_cast<int>(b.size()), z_bajtow), p.czyta);
}

// Accepted forms are yyyy-MM-dd, optionally followed by a space or T and then hh:mm, :ss and a
// fraction of a second, with surrounding spaces trimmed. The fraction .25 means 250 ms. Rejected
// are single-digit fields, hour 24, minute 60, an hour without minutes, day-first order, a 29
// February outside a leap year, empty input and non-dates.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, TekstBazyTest,
    ::testing::Values(
        TPrzypadekTekstu{"2014-03-05 17:45", true, 2014, 3, 5, 17, 45, 0, 0},
        TPrzypadekTekstu{"2014-03-05 17:45:30", true, 2014, 3, 5, 17, 45, 30, 0},  // SQLite's now
        TPrzypadekTekstu{"2014-03-05", true, 2014, 3, 5, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-03-05T17:45:30.25", true, 2014, 3, 5, 17, 45, 30, 250},
        TPrzypadekTekstu{"2014-03-05 17:45:30.123", true, 2014, 3, 5, 17, 45, 30, 123},
        TPrzypadekTekstu{" 2012-02-29 00:00 ", true, 2012, 2, 29, 0, 0, 0, 0},
        TPrzypadekTekstu{"2013-02-29 00:00", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-3-5", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-03-05 24:00", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-03-05 17:60", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-03-05 17:45:3", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"2014-03-05 17", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"05.03.2014 17:45", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"", false, 0, 0, 0, 0, 0, 0, 0},
        TPrzypadekTekstu{"abc", false, 0, 0, 0, 0, 0, 0, 0}));

TEST(TDateTime, TekstBazyWTeIZPowrotem) {
    // The seconds and milliseconds here are as large as they go, to show the stored text truncates
    // to the minute: 07:08:59.999 is written as 07:08, not 07:09. Reading it back therefore gives
    // 07:08:00.
    const TDateTime d = TDateTime::Z(2014, 3, 5, 7, 8, 59, 999);
    EXPECT_EQ(d.NaTekstBazy(), QStringLiteral("2014-03-05 07:08"));  // minutes only
    TDateTime z;
    ASSERT_TRUE(TDateTime::CzytajTekstBazy(d.NaTekstBazy(), z));
    EXPECT_EQ(z, TDateTime::Z(2014, 3, 5, 7, 8));
}

// The stored text of a date written by arithmetic must be the calendar's: the years the program
// takes (1 to 9999) in steps that move through the days and times, every day of the centuries a
// household uses (leap days, 1900 and 2000 included), times rounded to the millisecond up to the
// next day.
TEST(TDateTime, TekstBazyJakKalendarz) {
    // The reference text built by Qt's own QDate and QTime formatting of Data() and Czas().
    // NaTekstBazy must match it character for character.
    auto wzorzec = [](TDateTime d) {
        return d.Data().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + d.Czas().toString(QStringLiteral("hh:mm"));
    };
    const TDateTime pierwszy = TDateTime::Z(1, 1, 1);
    const TDateTime ostatni = TDateTime::Z(9999, 12, 31, 23, 59, 59, 999);
    // Stepping 13.37 days crosses every year from 1 to 9999, and the fraction moves the time of
    // day by 0.37 of a day each step. ASSERT stops at the first mismatch rather than printing
    // thousands of them.
    for (double dzien = pierwszy.Wartosc(); dzien <= ostatni.Wartosc(); dzien += 13.37)
        ASSERT_EQ(TDateTime(dzien).NaTekstBazy(), wzorzec(TDateTime(dzien))) << dzien;
    // Every single day from 1896 to 2103, covering the non-leap 1900 and 2100 and the leap 2000.
    for (double dzien = TDateTime::Z(1896, 1, 1).Wartosc(); dzien < TDateTime::Z(2104, 1, 1).Wartosc(); dzien += 1.0) {
        // Adds a different fraction of a day to each day, taken from a multiple of 0.618, so the
        // times spread over the whole day.
        const TDateTime d(dzien + std::fmod(std::fabs(dzien) * 0.618, 1.0));
        ASSERT_EQ(d.NaTekstBazy(), wzorzec(d)) << dzien;
    }
    // Edge values: fractions before day zero, values a hair under a whole day that round to the
    // next midnight, and the last valid millisecond.
    for (double v : {-0.5, -1e-9, 0.0, 0.99999999999, 1.0 - 1e-12, 41000.999999999, 2958465.99999999, ostatni.Wartosc()})
        EXPECT_EQ(TDateTime(v).NaTekstBazy(), wzorzec(TDateTime(v))) << v;
}

// ---- the clock ------------------------------------------------------------------------------

class ZegarTest : public ::testing::Test {
protected:
    // Restores the system clock after each test, so a fixed or custom clock set in one test cannot
    // leak into the next.
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
};

// Once UstawStaly pins the clock, Zegar::Teraz, TDateTime::Teraz and TDateTime::Dzisiaj all follow
// it. Dzisiaj gives that day at midnight.
TEST_F(ZegarTest, StalyZegar) {
    Zegar::UstawStaly(QDateTime(QDate(2014, 3, 5), QTime(17, 45, 12)));
    EXPECT_EQ(Zegar::Teraz(), QDateTime(QDate(2014, 3, 5), QTime(17, 45, 12)));
    EXPECT_EQ(TDateTime::Teraz(), TDateTime::Z(2014, 3, 5, 17, 45, 12));
    EXPECT_EQ(TDateTime::Dzisiaj(), TDateTime::Z(2014, 3, 5));
}

TEST_F(ZegarTest, WlasneZrodloIPowrotDoSystemowego) {
    int wywolania = 0;
    // The counter proves the custom source is called once for each Teraz, and never again after
    // the system clock is restored.
    Zegar::Ustaw([&] {
        ++wywolania;
        return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    });
    EXPECT_EQ(TDateTime::Teraz(), TDateTime::Z(2000, 1, 1));
    EXPECT_EQ(wywolania, 1);
    Zegar::PrzywrocSystemowy();
    const QDateTime przed = QDateTime::currentDateTime();
    const QDateTime teraz = Zegar::Teraz();
    // After the restore, Teraz tracks the real clock. The minute of slack allows for a slow
    // machine.
    EXPECT_LE(std::llabs(przed.msecsTo(teraz)), 60000);
    EXPECT_EQ(wywolania, 1);
}

}  // namespace
