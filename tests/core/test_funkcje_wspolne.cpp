// Formats, the tolerant number reader, rounding, text cleaning, month labels, paths and the
// list statistics.

#include "BudowaProgramu.h"
#include "util/FunkcjeWspolne.h"

#include <QRegularExpression>

#include "DialogiTestowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
#include <string>

// Readable names of QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// The printer sits inside Qt's namespace so GoogleTest finds it by argument-dependent lookup for
// QString values; the text is converted through toStdString, which yields UTF-8.
QT_END_NAMESPACE

namespace {

// Test names must stay printable: control characters are shown as \xNN.
std::string Widoczny(const QString& s) {
    std::string w;
    for (QChar c : s) {
        // Code points below 32 (C0 controls) and 127 to 159 (DEL and the C1 range) are escaped as
        // two hex digits, zero-padded: U+0001 becomes \x01 and U+0098 becomes \x98. Everything
        // else passes through as UTF-8.
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() < 160))
            w += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toStdString();
        else
            w += QString(c).toStdString();
    }
    // The quotes make leading or trailing blanks visible in the printed name.
    return '"' + w + '"';
}

// ---- the number reader ----------------------------------------------------------------------

struct TPrzypadekLiczby {
    // Raw UTF-8 input, converted with QString::fromUtf8 so byte sequences such as the no-break
    // space reach the reader as single characters.
    const char* tekst;
    double oczekiwana;
};
// Prints only the escaped input, so a failing case shows which text was read.
void PrintTo(const TPrzypadekLiczby& p, std::ostream* os) { *os << Widoczny(QString::fromUtf8(p.tekst)); }

class TekstNaLiczbeTest : public ::testing::TestWithParam<TPrzypadekLiczby> {};

TEST_P(TekstNaLiczbeTest, CzytaJakUzytkownikMyslal) {
    const auto& p = GetParam();
    // EXPECT_DOUBLE_EQ allows a few ULPs, so 1234.56 read from text need not match the literal bit
    // for bit.
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QString::fromUtf8(p.tekst)), p.oczekiwana) << p.tekst;
}

// Traced examples: in "12,50 zł" the letters are dropped and the comma is the decimal mark, giving
// 12.5. Spaces between thousands vanish, so "1 234,56" gives 1234.56. A minus anywhere but first
// ("1-2"), a doubled minus ("--5"), or two separators ("1,000,000") all give 0. A lone separator
// or a lone minus also gives 0, while ",5" and "7," read as 0.5 and 7.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, TekstNaLiczbeTest,
    ::testing::Values(TPrzypadekLiczby{"12,50 zł", 12.5}, TPrzypadekLiczby{"1 234,56", 1234.56},
                      TPrzypadekLiczby{"-7.5", -7.5},
                      // Both separators become the decimal comma: two of them do not read.
                      TPrzypadekLiczby{"1.234,56", 0.0}, TPrzypadekLiczby{"abc", 0.0},
                      TPrzypadekLiczby{"", 0.0}, TPrzypadekLiczby{"   ", 0.0},
                      TPrzypadekLiczby{"42", 42.0}, TPrzypadekLiczby{"0,01", 0.01},
                      TPrzypadekLiczby{"1 234 567,80 zł", 1234567.8},
                      TPrzypadekLiczby{"-1 234,50 zł", -1234.5},
                      // The no-break space a spreadsheet puts between thousands.
                      TPrzypadekLiczby{"1\xC2\xA0" "234,5", 1234.5},
                      TPrzypadekLiczby{"PLN 15,20", 15.2}, TPrzypadekLiczby{"ZŁ 3", 3.0},
                      TPrzypadekLiczby{",5", 0.5}, TPrzypadekLiczby{"7,", 7.0},
                      TPrzypadekLiczby{"-", 0.0}, TPrzypadekLiczby{",", 0.0},
                      TPrzypadekLiczby{"1-2", 0.0}, TPrzypadekLiczby{"--5", 0.0},
                      TPrzypadekLiczby{"1e5", 15.0},  // letters go, digits stay in order
                      TPrzypadekLiczby{"1,000,000", 0.0}));

// Malformed input must come back as a number, never as an exception.
TEST(TekstNaLiczbe, NieRzucaNaDziwnymWejsciu) {
    EXPECT_NO_THROW(TekstNaLiczbe(QString(400, QLatin1Char('9'))));
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QString(400, QLatin1Char('9'))), 0.0);  // overflows: 0
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QString()), 0.0);
    // Tabs and newlines around the digits are ignored like spaces.
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QStringLiteral("\t12\n")), 12.0);
}

TEST(TekstNaLiczbe, CzytaKwotyWypisanePrzezProgram) {
    // Round trip: each of the three formatters' outputs must read back to the same value. For
    // example, -1e12 as an amount is grouped text with " zł", and the reader must still recover
    // -1e12, sign included.
    for (double v : {0.0, 0.01, -0.01, 12.5, -1234.56, 1234567.8, 999999999.99, -1e12}) {
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(FormatujKwote(v)), v) << v;
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(FormatujLiczbeZSeparatorem(v)), v) << v;
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(FormatujLiczbe(v)), v) << v;
    }
}

// ---- rounding -------------------------------------------------------------------------------

struct TPrzypadekZaokraglenia {
    // The value to round.
    double wartosc;
    // Power of ten to round to: -2 means hundredths, 0 whole units, 2 hundreds.
    int cyfra;
    double oczekiwana;
};
void PrintTo(const TPrzypadekZaokraglenia& p, std::ostream* os) { *os << p.wartosc << " @ " << p.cyfra; }

class ZaokraglijTest : public ::testing::TestWithParam<TPrzypadekZaokraglenia> {};

// Ties go to the even neighbour at the chosen digit.
TEST_P(ZaokraglijTest, DoWielokrotnosciPotegiDziesieciZRemisamiDoParzystej) {
    const auto& p = GetParam();
    EXPECT_DOUBLE_EQ(Zaokraglij(p.wartosc, p.cyfra), p.oczekiwana) << p.wartosc << " @ " << p.cyfra;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZaokraglijTest,
    ::testing::Values(TPrzypadekZaokraglenia{12.3456, -2, 12.35}, TPrzypadekZaokraglenia{2.125, -2, 2.12},
                      TPrzypadekZaokraglenia{2.375, -2, 2.38}, TPrzypadekZaokraglenia{-2.125, -2, -2.12},
                      TPrzypadekZaokraglenia{0.005, -2, 0.01},  // 0.005 is stored a hair above
                      TPrzypadekZaokraglenia{1234567.891, -2, 1234567.89},
                      TPrzypadekZaokraglenia{0.0, -2, 0.0}, TPrzypadekZaokraglenia{-0.004, -2, 0.0},
                      TPrzypadekZaokraglenia{2.5, 0, 2.0}, TPrzypadekZaokraglenia{3.5, 0, 4.0},
                      TPrzypadekZaokraglenia{1250.0, 2, 1200.0}, TPrzypadekZaokraglenia{1350.0, 2, 1400.0},
                      TPrzypadekZaokraglenia{0.125, -2, 0.12}));

TEST(Zaokraglij, DomyslnieDwieCyfryPoPrzecinku) {
    // Without the digit argument the rounding is to hundredths.
    EXPECT_DOUBLE_EQ(Zaokraglij(12.3456), 12.35);
    // Sums of amounts come back to the nearest cent.
    EXPECT_DOUBLE_EQ(Zaokraglij(0.1 + 0.2), 0.3);
    // NaN is passed through rather than turned into a number.
    EXPECT_TRUE(std::isnan(Zaokraglij(std::nan(""))));
}

// ---- flags and small tests on texts ---------------------------------------------------------

TEST(TekstNaLogiczna, PrawdaTylkoDlaZnanychSlow) {
    // Accepted words ignore letter case (TAK, tak, Yes, y, true, TRUE) and include "1". Anything
    // else is false, including a leading blank (" tak") and the single letter "t".
    for (const char* t : {"TAK", "Yes", "tak", "1", "y", "Y", "true", "TRUE"})
        EXPECT_TRUE(TekstNaLogiczna(QString::fromUtf8(t))) << t;
    for (const char* t : {"no", "0", "", "nie", "2", " tak", "prawda", "t"})
        EXPECT_FALSE(TekstNaLogiczna(QString::fromUtf8(t))) << t;
    // The written forms "1" and "0" are in the accepted and rejected lists above, so a flag
    // written out reads back unchanged.
    EXPECT_EQ(LogicznaNaTekst(true), QStringLiteral("1"));
    EXPECT_EQ(LogicznaNaTekst(false), QStringLiteral("0"));
}

TEST(JestLiczbaCalkowita, TylkoCyfryIMinusMieszczaceSieW32Bitach) {
    // The limits are those of a signed 32-bit int: 2147483647 and -2147483648 pass, 2147483648
    // fails. A plus sign, a leading blank, a decimal point or an inner minus also fail, as do the
    // empty string and a lone "-".
    for (const char* t : {"-12", "0", "2147483647", "-2147483648", "1001"})
        EXPECT_TRUE(JestLiczbaCalkowita(QString::fromUtf8(t))) << t;
    for (const char* t : {"12a", "", "-", "99999999999", "2147483648", "1.5", "+5", " 12", "1-2"})
        EXPECT_FALSE(JestLiczbaCalkowita(QString::fromUtf8(t))) << t;
}

TEST(WygladaNaLiczbe, ZnakiLiczby) {
    // Only digits, minus, dot and comma count. A grouping space or a currency word makes the text
    // not look like a number, and empty text never does.
    EXPECT_TRUE(WygladaNaLiczbe(QStringLiteral("-1.234,5")));
    EXPECT_FALSE(WygladaNaLiczbe(QString()));
    EXPECT_FALSE(WygladaNaLiczbe(QStringLiteral("1 234")));
    EXPECT_FALSE(WygladaNaLiczbe(QStringLiteral("12 zł")));
}

TEST(JestPusty, TylkoOdstepy) {
    // Any mix of space, tab, CR and LF counts as empty; one visible character does not.
    EXPECT_TRUE(JestPusty(QString()));
    EXPECT_TRUE(JestPusty(QStringLiteral(" \t\r\n ")));
    EXPECT_FALSE(JestPusty(QStringLiteral("  a ")));
}

// ---- number and money formats ---------------------------------------------------------------

struct TPrzypadekFormatu {
    double wartosc;
    // Plain form: comma decimal, no grouping.
    const char* liczba;     // "%.2f"
    // Same digits with a space between each group of three.
    const char* grupowana;  // "%.2n"
    // Grouped form followed by a space and the currency symbol.
    const char* kwota;      // "%.2m"
};
void PrintTo(const TPrzypadekFormatu& p, std::ostream* os) { *os << p.wartosc; }

class FormatyTest : public ::testing::TestWithParam<TPrzypadekFormatu> {};

TEST_P(FormatyTest, PrzecinekIOdstepTysiecy) {
    const auto& p = GetParam();
    EXPECT_EQ(FormatujLiczbe(p.wartosc), QString::fromUtf8(p.liczba));
    EXPECT_EQ(FormatujLiczbeZSeparatorem(p.wartosc), QString::fromUtf8(p.grupowana));
    EXPECT_EQ(FormatujKwote(p.wartosc), QString::fromUtf8(p.kwota));
}

// Grouping starts at four integer digits: 999 stays bare and 1000 becomes "1 000". A value that
// rounds to zero, such as -0.001, loses its sign in all three forms.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, FormatyTest,
    ::testing::Values(
        TPrzypadekFormatu{1234567.8, "1234567,80", "1 234 567,80", "1 234 567,80 zł"},
        TPrzypadekFormatu{1234.56, "1234,56", "1 234,56", "1 234,56 zł"},
        TPrzypadekFormatu{-5.0, "-5,00", "-5,00", "-5,00 zł"},
        TPrzypadekFormatu{-1234567.891, "-1234567,89", "-1 234 567,89", "-1 234 567,89 zł"},
        TPrzypadekFormatu{0.0, "0,00", "0,00", "0,00 zł"},
        TPrzypadekFormatu{-0.001, "0,00", "0,00", "0,00 zł"},  // never "-0,00"
        TPrzypadekFormatu{999.0, "999,00", "999,00", "999,00 zł"},
        TPrzypadekFormatu{1000.0, "1000,00", "1 000,00", "1 000,00 zł"},
        TPrzypadekFormatu{100000.0, "100000,00", "100 000,00", "100 000,00 zł"}));

TEST(Formaty, MiejscaDziesietne) {
    // The second argument sets the decimals, with half-up carries as shown: 1234.5678 gives 1235
    // at zero places and 1 234,568 at three. With zero places an amount has no comma at all.
    EXPECT_EQ(FormatujLiczbe(1234.5678, 0), QStringLiteral("1235"));
    EXPECT_EQ(FormatujLiczbeZSeparatorem(1234.5678, 3), QStringLiteral("1 234,568"));
    EXPECT_EQ(FormatujKwote(1234.6, 0), QStringLiteral("1 235 zł"));
}

// Amounts take a short way when the shortest text of the value already has few enough decimals;
// the long way (Qt's rounding of the exact binary value) must give the same digits for every
// value, halves and the limits of the short way included.
TEST(Formaty, KrotkaDrogaDajeTeSameCyfryCoZaokraglenie) {
    // Reference result: Qt's fixed formatting of the exact binary value, with the minus removed
    // when no nonzero digit is left ("-0.00" becomes "0.00") and the dot swapped for a comma. It
    // has no grouping, matching FormatujLiczbe.
    auto wzorzec = [](double v, int miejsca) {
        QString s = QString::number(v, 'f', miejsca);
        if (s.startsWith(QLatin1Char('-')) && !s.contains(QRegularExpression(QStringLiteral("[1-9]")))) s.remove(0, 1);
        return s.replace(QLatin1Char('.'), QLatin1Char(','));
    };
    // Hand-picked values: binary halves (0.5, 0.125, 0.375), decimals stored just below a half
    // (1.005, 2.675, 99.995), a tiny value, and magnitudes from 1e13 to 1.5e16. 4503599627370495.5
    // sits just under 2^52, where a double can still hold a half.
    std::vector<double> wartosci = {0.5, 0.125, 0.375, 1.005, 2.675, 1234.56, -1234.56, 99.995, 0.01, -0.01, 1e-7, 12.5,
                                    1e13, 3.999e13, 4.0001e13, 45035996273704.95, 4503599627370495.5, 1e15, 1.5e16, 123456789.123};
    // 19999 values of whole cents with an added 0 to 6 thousands; for example, i = 8 gives 0.08 +
    // 1000 = 1000.08.
    for (int i = 1; i < 20000; ++i) wartosci.push_back(i * 0.01 + (i % 7) * 1000.0);
    // Negative values that are not whole cents, e.g. i = 1 gives about -0.4567.
    for (int i = 1; i < 2000; ++i) wartosci.push_back(-i * 1.37 / 3.0);
    for (double v : wartosci)
        for (int miejsca : {0, 1, 2, 3, 6, 15}) ASSERT_EQ(FormatujLiczbe(v, miejsca), wzorzec(v, miejsca)) << v << " " << miejsca;
}

TEST(Formaty, NiezalezneOdDomyslnegoJezyka) {
    const QLocale poprzedni;
    // An English default locale would use a dot and commas; the results must still be
    // Polish-style, so formatting and reading do not depend on QLocale's default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatujKwote(1234567.8), QStringLiteral("1 234 567,80 zł"));
    EXPECT_DOUBLE_EQ(TekstNaLiczbe(QStringLiteral("1 234,56")), 1234.56);
    // The previous default is restored so later tests see the locale they started with.
    QLocale::setDefault(poprzedni);
}

TEST(Formaty, UstawieniaProgramu) {
    UstawFormatyProgramu();
    // Calling the setup twice must leave the same settings, so code paths that each call it are
    // harmless.
    UstawFormatyProgramu();  // a second call changes nothing
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
    const auto& f = FormatyProgramu();
    EXPECT_EQ(f.SeparatorDziesietny, QLatin1Char(','));
    EXPECT_EQ(f.SeparatorTysiecy, QLatin1Char(' '));
    EXPECT_EQ(f.KrotkiFormatDaty, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(f.SymbolWaluty, QStringLiteral("zł"));
}

// Large exports format amounts on two threads at once: formatting only reads the shared settings
// (QString::utf16() would make the literal currency symbol a copy of its own at the first call,
// a write two threads could make together).
TEST(Formaty, KwotaTylkoCzytaWspolnySymbolWaluty) {
    UstawFormatyProgramu();
    const QString& symbol = FormatyProgramu().SymbolWaluty;
    // The address of the symbol's character data before formatting.
    const QChar* przed = symbol.constData();
    EXPECT_EQ(FormatujKwote(12.5), QStringLiteral("12,50 zł"));
    // An unchanged address shows that formatting did not give the shared symbol a new buffer of
    // its own.
    EXPECT_EQ(symbol.constData(), przed);
}

// Whatever Qt formats or parses with the default locale (spin boxes, date edits, %L, currency)
// follows the program's settings, not Qt's Polish data ("d.MM.yyyy", a no-break space), and
// does so even when the machine runs in another language.
TEST(Formaty, DomyslnaLokalizacjaProcesu) {
    const QString poprzedniLang = qEnvironmentVariable("LANG");
    // LANG is set to English to check that the setup overrides the environment; the old value is
    // put back at the end of the test.
    qputenv("LANG", "en_US.UTF-8");
    UstawFormatyProgramu();
    // A default-constructed QLocale takes the process default that UstawFormatyProgramu installed.
    const QLocale l;
    EXPECT_EQ(l.language(), QLocale::Polish);
    EXPECT_EQ(l.territory(), QLocale::Poland);
    EXPECT_EQ(l.decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(l.groupSeparator(), QStringLiteral(" "));
    EXPECT_EQ(l.toString(1234567.891, 'f', 2), QStringLiteral("1 234 567,89"));
    // %L in QString::arg also uses the default locale, so it gets the space grouping and the
    // comma.
    EXPECT_EQ(QStringLiteral("%L1").arg(-4196.5, 0, 'f', 2), QStringLiteral("-4 196,50"));
    EXPECT_EQ(l.toCurrencyString(1234.5), QStringLiteral("1 234,50 zł"));
    EXPECT_EQ(l.toCurrencyString(-5.0), QStringLiteral("-5,00 zł"));
    EXPECT_EQ(l.currencySymbol(), QStringLiteral("zł"));

    bool ok = false;
    EXPECT_DOUBLE_EQ(l.toDouble(QStringLiteral("1 234,56"), &ok), 1234.56);
    EXPECT_TRUE(ok);

    EXPECT_EQ(l.dateFormat(QLocale::ShortFormat), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(l.dateFormat(QLocale::LongFormat), QStringLiteral("d MMMM yyyy"));
    EXPECT_EQ(l.timeFormat(QLocale::ShortFormat), QStringLiteral("hh:mm"));
    EXPECT_EQ(l.timeFormat(QLocale::LongFormat), QStringLiteral("hh:mm:ss"));
    // Hour 8 and minute 5 show the zero padding of the "hh:mm" format, giving "08:05".
    const QDateTime chwila(QDate(2014, 9, 16), QTime(8, 5, 7));
    EXPECT_EQ(l.toString(chwila.date(), QLocale::ShortFormat), QStringLiteral("2014-09-16"));
    EXPECT_EQ(l.toString(chwila.date(), QLocale::LongFormat), QStringLiteral("16 września 2014"));
    EXPECT_EQ(l.toString(chwila.time(), QLocale::ShortFormat), QStringLiteral("08:05"));
    // A short date-time is the short date, a space, then the short time.
    EXPECT_EQ(l.toString(chwila, QLocale::ShortFormat), QStringLiteral("2014-09-16 08:05"));
    EXPECT_EQ(l.toDate(QStringLiteral("2014-09-16"), QLocale::ShortFormat), QDate(2014, 9, 16));
    // monthName gives the genitive form used inside a date, while standaloneMonthName gives the
    // nominative used in month labels below.
    EXPECT_EQ(l.monthName(9), QStringLiteral("września"));
    EXPECT_EQ(l.standaloneMonthName(9), QStringLiteral("wrzesień"));
    // In Qt, day 1 is Monday.
    EXPECT_EQ(l.dayName(1), QStringLiteral("poniedziałek"));
    EXPECT_EQ(l.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(l.currencySymbol(QLocale::CurrencyIsoCode), QStringLiteral("PLN"));
    EXPECT_EQ(l.quoteString(QStringLiteral("Portfel")), QStringLiteral("„Portfel”"));
    EXPECT_EQ(l.createSeparatedList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
              QStringLiteral("a, b i c"));
    EXPECT_EQ(l.toString(1234), QStringLiteral("1 234"));
    EXPECT_EQ(l.toString(0.5, 'f', 1), QStringLiteral("0,5"));
    // Only LANG is restored; the default locale stays as the setup left it, which is the program's
    // normal state.
    qputenv("LANG", poprzedniLang.toUtf8());
}

struct TPrzypadekSQL {
    // Amount as held in memory.
    double wartosc;
    // Expected text for SQL, read as Latin-1.
    const char* tekst;
};
void PrintTo(const TPrzypadekSQL& p, std::ostream* os) { *os << p.wartosc; }

class KwotaDoSQLTest : public ::testing::TestWithParam<TPrzypadekSQL> {};

TEST_P(KwotaDoSQLTest, DwieCyfryZKropka) {
    // A dot decimal and exactly two places, with no grouping or symbol.
    EXPECT_EQ(KwotaDoSQL(GetParam().wartosc), QString::fromLatin1(GetParam().tekst));
}

INSTANTIATE_TEST_SUITE_P(Przypadki, KwotaDoSQLTest,
                         ::testing::Values(TPrzypadekSQL{12.3456, "12.35"}, TPrzypadekSQL{2.125, "2.12"},
                                           TPrzypadekSQL{-1234567.8, "-1234567.80"},
                                           TPrzypadekSQL{0.0, "0.00"}, TPrzypadekSQL{-0.001, "0.00"},
                                           TPrzypadekSQL{1e15, "1000000000000000.00"}));

// ---- text cleaning --------------------------------------------------------------------------

TEST(UsunZnakiSpecjalne, UsuwaKazdeWystapienie) {
    // The apostrophe, semicolon, pipe and double quote are each removed wherever they occur, with
    // no trimming. The blanks on both sides of the removed pipe remain, which leaves two spaces
    // between "obiad" and "deser".
    EXPECT_EQ(UsunZnakiSpecjalne(QStringLiteral("Zakupy u 'Kowalskiego'; obiad | \"deser\"")),
              QStringLiteral("Zakupy u Kowalskiego obiad  deser"));
    // Text made only of removed characters becomes empty.
    EXPECT_EQ(UsunZnakiSpecjalne(QStringLiteral("';|\"")), QString());
    // Other punctuation, such as the colon and percent sign, is kept.
    EXPECT_EQ(UsunZnakiSpecjalne(QStringLiteral("zwykły tekst: 5%")), QStringLiteral("zwykły tekst: 5%"));
}

struct TPrzypadekNazwy {
    // Input name, possibly holding control characters.
    QString wejscie;
    // Expected cleaned name.
    QString wynik;
};
// Inputs here contain control characters, so the test name uses the escaped form.
void PrintTo(const TPrzypadekNazwy& p, std::ostream* os) { *os << Widoczny(p.wejscie); }

class OczyscNazweTest : public ::testing::TestWithParam<TPrzypadekNazwy> {};

TEST_P(OczyscNazweTest, Czysci) { EXPECT_EQ(OczyscNazwe(GetParam().wejscie), GetParam().wynik); }

INSTANTIATE_TEST_SUITE_P(
    Przypadki, OczyscNazweTest,
    ::testing::Values(
        TPrzypadekNazwy{QStringLiteral("  Jedzenie   na mieście:"), QStringLiteral("Jedzenie na mieście")},
        TPrzypadekNazwy{QString(), QString()},
        TPrzypadekNazwy{QStringLiteral("a/b\\c<d>e|f*g?h\"i:j;k"), QStringLiteral("abcdefghijk")},
        TPrzypadekNazwy{QStringLiteral("\t\x01 Auto\nmoto"), QStringLiteral("Automoto")},
        TPrzypadekNazwy{QString(QChar(729)) + QChar(152) + QStringLiteral("Czynsz") + QChar(127) +
                            QChar(136),
                        QStringLiteral("Czynsz")},
        // Blanks left next to each other by a dropped character also become one.
        TPrzypadekNazwy{QStringLiteral("Dom : ogród"), QStringLiteral("Dom ogród")},
        TPrzypadekNazwy{QStringLiteral("   "), QString()},
        TPrzypadekNazwy{QStringLiteral("Łódź"), QStringLiteral("Łódź")}));

TEST(DodajUnikalny, BezPowtorzenINiezaleznieOdWielkosciLiter) {
    // Case is compared with Unicode folding, so "łÓDŹ" matches "Łódź". The first spelling added is
    // kept, and an empty string is never added.
    QStringList lista;
    DodajUnikalny(QStringLiteral("Jedzenie"), lista);
    DodajUnikalny(QStringLiteral("JEDZENIE"), lista);
    DodajUnikalny(QString(), lista);
    DodajUnikalny(QStringLiteral("Łódź"), lista);
    DodajUnikalny(QStringLiteral("łÓDŹ"), lista);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("Jedzenie"), QStringLiteral("Łódź")}));
}

// ---- month labels ---------------------------------------------------------------------------

TEST(EtykietyMiesiecy, NazwyPolskie) {
    // The names are in the nominative and indexed from zero, so index 9 is the tenth month.
    ASSERT_EQ(NazwyMiesiecy().size(), 12);
    EXPECT_EQ(NazwyMiesiecy().first(), QStringLiteral("styczeń"));
    EXPECT_EQ(NazwyMiesiecy().at(9), QStringLiteral("październik"));
    EXPECT_EQ(NazwyMiesiecy().last(), QStringLiteral("grudzień"));
}

TEST(EtykietyMiesiecy, EtykietaDaty) {
    // The label is the month name and the four-digit year; the time of day is ignored.
    EXPECT_EQ(EtykietaMiesiaca(TDateTime::Z(2014, 9, 16, 13, 45)), QStringLiteral("wrzesień 2014"));
    EXPECT_EQ(EtykietaMiesiaca(TDateTime::Z(2012, 2, 29)), QStringLiteral("luty 2012"));
    // A value too large to be a date, and NaN, both give an empty label rather than an exception.
    EXPECT_EQ(EtykietaMiesiaca(TDateTime(1e12)), QString());
    EXPECT_EQ(EtykietaMiesiaca(TDateTime(std::nan(""))), QString());
}

TEST(EtykietyMiesiecy, NumerMiesiaca) {
    // Returns the zero-based index of the first word, ignoring case. Genitive forms and English
    // names are not recognized and give -1, as does empty text.
    EXPECT_EQ(NumerMiesiaca(QStringLiteral("Wrzesień 2014")), 8);
    EXPECT_EQ(NumerMiesiaca(QStringLiteral("styczeń 2000")), 0);
    EXPECT_EQ(NumerMiesiaca(QStringLiteral("GRUDZIEŃ 1999")), 11);
    EXPECT_EQ(NumerMiesiaca(QStringLiteral("September 2014")), -1);
    EXPECT_EQ(NumerMiesiaca(QStringLiteral("września 2014")), -1);
    EXPECT_EQ(NumerMiesiaca(QString()), -1);
}

TEST(EtykietyMiesiecy, DataZEtykiety) {
    // The result is midnight on the first day of the labelled month.
    EXPECT_EQ(DataZEtykietyMiesiaca(QStringLiteral("luty 2012")), TDateTime::Z(2012, 2, 1));
    EXPECT_EQ(DataZEtykietyMiesiaca(QStringLiteral("Grudzień 2014")), TDateTime::Z(2014, 12, 1));
    // Each of these throws EBladKonwersji: a missing year, a non-numeric year, an English month, a
    // five-digit year, a negative year, and a year with trailing letters.
    for (const char* zla : {"", "luty", "luty abc", "September 2014", "maj 12345", "maj -5", "maj 2014x"})
        EXPECT_THROW(DataZEtykietyMiesiaca(QString::fromUtf8(zla)), EBladKonwersji) << zla;
}

TEST(EtykietyMiesiecy, DwucyfrowyRokWBiezacymStuleciu) {
    // A two-digit year is resolved against the program clock, so the clock is fixed to make the
    // century certain. It is reset afterwards so later tests see real time.
    Zegar::UstawStaly(QDateTime(QDate(2014, 5, 5), QTime(12, 0)));
    EXPECT_EQ(DataZEtykietyMiesiaca(QStringLiteral("luty 12")), TDateTime::Z(2012, 2, 1));
    Zegar::PrzywrocSystemowy();
}

// Every label the program writes must read back to the first day of its month.
TEST(EtykietyMiesiecy, KazdaEtykietaCzytaSieZPowrotem) {
    // Day 28 exists in every month, and 23:59 checks that the time is dropped on the way back to
    // day 1.
    for (int m = 1; m <= 12; ++m) {
        const TDateTime d = TDateTime::Z(2014, m, 28, 23, 59);
        const QString e = EtykietaMiesiaca(d);
        EXPECT_EQ(NumerMiesiaca(e), m - 1) << e.toStdString();
        EXPECT_EQ(DataZEtykietyMiesiaca(e), TDateTime::Z(2014, m, 1)) << e.toStdString();
    }
}

// On a machine set to another language the labels stay Polish and still read back.
TEST(EtykietyMiesiecy, NaSystemieAngielskimEtykietyCzytajaSie) {
    const QLocale poprzedni;
    // With an English or German default locale the labels still use the Polish names from
    // NazwyMiesiecy.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString e = EtykietaMiesiaca(TDateTime::Z(2014, 9, 16));
    EXPECT_EQ(e, QStringLiteral("wrzesień 2014"));
    EXPECT_EQ(DataZEtykietyMiesiaca(e), TDateTime::Z(2014, 9, 1));
    // The filter writes the month without a leading zero but pads the day, e.g. 2014-9-01.
    EXPECT_EQ(FiltrMiesiaca(e), QStringLiteral(">=2014-9-01 & <=2014-9-30"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(EtykietaMiesiaca(TDateTime::Z(2020, 3, 1)), QStringLiteral("marzec 2020"));
    QLocale::setDefault(poprzedni);
}

TEST(FiltrMiesiaca, OstatniDzienMiesiaca) {
    // The last day follows the Gregorian rules: 2012 is divisible by 4, so 29 days; 2013 gives 28;
    // 2000 is divisible by 400, so 29; 1900 is divisible by 100 but not 400, so 28. An
    // unrecognized or empty label gives an empty filter.
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("luty 2012")), QStringLiteral(">=2012-2-01 & <=2012-2-29"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("luty 2013")), QStringLiteral(">=2013-2-01 & <=2013-2-28"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("luty 2000")), QStringLiteral(">=2000-2-01 & <=2000-2-29"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("luty 1900")), QStringLiteral(">=1900-2-01 & <=1900-2-28"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("grudzień 2014")), QStringLiteral(">=2014-12-01 & <=2014-12-31"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("wrzesień 2014")), QStringLiteral(">=2014-9-01 & <=2014-9-30"));
    EXPECT_EQ(FiltrMiesiaca(QStringLiteral("September 2014")), QString());
    EXPECT_EQ(FiltrMiesiaca(QString()), QString());
}

// ---- paths, folders, versions ---------------------------------------------------------------

struct TPrzypadekSciezki {
    // Path as given.
    const char* wejscie;
    // Expected result.
    const char* wynik;
};
void PrintTo(const TPrzypadekSciezki& p, std::ostream* os) { *os << Widoczny(QString::fromUtf8(p.wejscie)); }

class DodajUkosnikTest : public ::testing::TestWithParam<TPrzypadekSciezki> {};
TEST_P(DodajUkosnikTest, DokladnieJedenUkosnik) {
    EXPECT_EQ(DodajUkosnik(QString::fromUtf8(GetParam().wejscie)), QString::fromUtf8(GetParam().wynik));
}
INSTANTIATE_TEST_SUITE_P(Przypadki, DodajUkosnikTest,
                         ::testing::Values(TPrzypadekSciezki{"/home/ala/Dane", "/home/ala/Dane/"},
                                           TPrzypadekSciezki{"/home/ala/Dane/", "/home/ala/Dane/"},
                                           TPrzypadekSciezki{"/home/ala/Dane\\", "/home/ala/Dane/"},
                                           TPrzypadekSciezki{"/home/ala/Dane//", "/home/ala/Dane/"},
                                           TPrzypadekSciezki{"", ""}, TPrzypadekSciezki{"/", "/"},
                                           TPrzypadekSciezki{"Dane", "Dane/"}));

class OczyscSciezkeTest : public ::testing::TestWithParam<TPrzypadekSciezki> {};
TEST_P(OczyscSciezkeTest, Czysci) {
    EXPECT_EQ(OczyscSciezke(QString::fromUtf8(GetParam().wejscie)), QString::fromUtf8(GetParam().wynik));
}
INSTANTIATE_TEST_SUITE_P(
    Przypadki, OczyscSciezkeTest,
    ::testing::Values(TPrzypadekSciezki{"/home//ala\\\\Dane\\", "/home/ala/Dane/"},
                      TPrzypadekSciezki{"\"/home/ala/<Dane>|\"", "/home/ala/Dane"},
                      TPrzypadekSciezki{"/home/ala\t/Dane\n", "/home/ala/Dane"},
                      TPrzypadekSciezki{"/home/ala/Mój folder", "/home/ala/Mój folder"},
                      TPrzypadekSciezki{"", ""}));

TEST(OczyscNazwePliku, UsuwaZnakiZakazane) {
    // The colon, quotes, angle brackets, both slashes, pipe, question mark, asterisk, CR and LF
    // are removed without touching blanks. "Wydatki: " therefore keeps its single space, and
    // "<2014>/a" becomes "2014a".
    EXPECT_EQ(OczyscNazwePliku(QStringLiteral("Wydatki: \"maj\" <2014>/a\\b|c?d*e\r\n.csv")),
              QStringLiteral("Wydatki maj 2014abcde.csv"));
    // Unlike OczyscNazwe, blanks are neither trimmed nor collapsed here.
    EXPECT_EQ(OczyscNazwePliku(QStringLiteral("  ")), QStringLiteral("  "));
    EXPECT_EQ(OczyscNazwePliku(QStringLiteral("Oszczędności.xls")), QStringLiteral("Oszczędności.xls"));
}

TEST(Foldery, FolderySystemu) {
    // The key is compared without case: "win" maps to the root, an unknown key gives empty text,
    // and a known one ends with a slash.
    EXPECT_EQ(FolderSystemowy(QStringLiteral("WIN")), QStringLiteral("/"));
    EXPECT_EQ(FolderSystemowy(QStringLiteral("win")), QStringLiteral("/"));
    EXPECT_TRUE(FolderSystemowy(QStringLiteral("Sys")).endsWith(QLatin1Char('/')));
    EXPECT_EQ(FolderSystemowy(QStringLiteral("inny")), QString());

    // The temporary folder must exist and end with exactly one slash, so appending a file name
    // gives a valid path.
    const QString tmp = FolderTymczasowy();
    EXPECT_TRUE(tmp.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(tmp.endsWith(QStringLiteral("//")));
    EXPECT_TRUE(QFileInfo(tmp).isDir());

    const QString program = FolderProgramu();
    EXPECT_TRUE(program.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(program).isDir());
    // The program folder is compared with the directory of the running executable, resolved
    // through /proc/self/exe on Linux; canonical paths make symlinks on either side irrelevant.
    EXPECT_EQ(QDir(program).canonicalPath(),
              QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath());
}

TEST(Wersje, ProgramIInnePliki) {
    const QString wersja = WersjaProgramu();
    // The version always has four dot-separated parts and begins with the version macro set at
    // build time.
    EXPECT_EQ(wersja.split(QLatin1Char('.')).size(), 4);
    EXPECT_TRUE(wersja.startsWith(QStringLiteral(KASOMIR_VERSION)));

    const QString wlasny = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(WersjaPliku(wlasny), wersja);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dowiazanie = dir.filePath(QStringLiteral("kasomir"));
    // A symlink to the test binary must report the same version as the binary itself.
    ASSERT_TRUE(QFile::link(wlasny, dowiazanie));
    EXPECT_EQ(WersjaPliku(dowiazanie), wersja);

    const QString inny = dir.filePath(QStringLiteral("modul.so"));
    {
        QFile f(inny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(WersjaPliku(inny), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(WersjaPliku(dir.filePath(QStringLiteral("brak.so"))), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(WersjaPliku(QString()), QStringLiteral("0.0.0.0"));

    UstawZrodloWersjiPlikow([&](const QString& plik) {
        return plik == inny ? QStringLiteral("2.1") : QString();
    });
    EXPECT_EQ(WersjaPliku(inny), QStringLiteral("2.1.0.0"));
    EXPECT_EQ(WersjaPliku(wlasny), wersja);
    UstawZrodloWersjiPlikow(nullptr);
    EXPECT_EQ(WersjaPliku(inny), QStringLiteral("0.0.0.0"));
}

// ---- numbers over lists ---------------------------------------------------------------------

TEST(Statystyki, SumaSredniaMediana) {
    // A null list counts as zero for the sum, mean and median, and an empty list as zero for the
    // mean and median.
    EXPECT_DOUBLE_EQ(Suma(nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Srednia(nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Mediana(nullptr), 0.0);
    const std::vector<double> pusta;
    EXPECT_DOUBLE_EQ(Srednia(&pusta), 0.0);
    EXPECT_DOUBLE_EQ(Mediana(&pusta), 0.0);

    const std::vector<double> nieparzysta{5.0, 1.0, 3.0};
    EXPECT_DOUBLE_EQ(Suma(&nieparzysta), 9.0);
    EXPECT_DOUBLE_EQ(Srednia(&nieparzysta), 3.0);
    // Odd length: {5, 1, 3} sorts to {1, 3, 5}, and the middle value is 3.
    EXPECT_DOUBLE_EQ(Mediana(&nieparzysta), 3.0);

    const std::vector<double> parzysta{10.0, 4.0, 1.0, 2.0};
    // Even length: {1, 2, 4, 10} sorted, and the mean of the two middle values 2 and 4 is 3. The
    // sort works on a copy.
    EXPECT_DOUBLE_EQ(Mediana(&parzysta), 3.0);
    EXPECT_EQ(parzysta, (std::vector<double>{10.0, 4.0, 1.0, 2.0}));  // the list stays as it was
}

TEST(Statystyki, MetodaNajmniejszychKwadratow) {
    // y = 2x + 1 exactly; the extra x value without its y is ignored.
    auto p = MetodaNajmniejszychKwadratow({0.0, 1.0, 2.0, 3.0, 100.0}, {1.0, 3.0, 5.0, 7.0});
    // a is the slope and b the intercept. Only the first four x values have a y, so four pairs are
    // used.
    EXPECT_DOUBLE_EQ(p.a, 2.0);
    EXPECT_DOUBLE_EQ(p.b, 1.0);

    // Noisy points: slope and intercept of the best line.
    p = MetodaNajmniejszychKwadratow({1.0, 2.0, 3.0, 4.0}, {2.0, 4.0, 5.0, 4.0});
    // Traced: the x mean is 2.5 and the y mean is 3.75. The sum of (x - 2.5)(y - 3.75) is 2.625 -
    // 0.125 + 0.625 + 0.375 = 3.5, and the sum of (x - 2.5)^2 is 5, so a = 0.7. Then b = 3.75 -
    // 0.7 × 2.5 = 2.0.
    EXPECT_DOUBLE_EQ(p.a, 0.7);
    EXPECT_DOUBLE_EQ(p.b, 2.0);

    // All x equal: the slope's denominator counts as 1, so the line is flat through the mean.
    p = MetodaNajmniejszychKwadratow({5.0, 5.0}, {1.0, 3.0});
    EXPECT_DOUBLE_EQ(p.a, 0.0);
    EXPECT_DOUBLE_EQ(p.b, 2.0);

    // No complete pair gives the zero line.
    p = MetodaNajmniejszychKwadratow({}, {1.0});
    EXPECT_DOUBLE_EQ(p.a, 0.0);
    EXPECT_DOUBLE_EQ(p.b, 0.0);
}

// ---- the dialog service as the tests script it ----------------------------------------------

TEST(Dialogi, SkryptowaneOdpowiedziIZapisKomunikatow) {
    {
        // While this object lives, questions, messages and file dialogs are recorded and answered
        // from its queue. After its scope ends, questions take their default answers again, as the
        // closing check shows.
        TDialogiTestowe dialogi;
        // Queues a No for the next question only.
        dialogi.Odpowiedz(pNie);
        EXPECT_FALSE(ZapytajTakNie(QStringLiteral("Usunąć?")));
        EXPECT_TRUE(ZapytajTakNie(QStringLiteral("Zapisać?")));  // queue empty: the default, Yes
        // The third argument is the default, so with an empty queue No is returned.
        EXPECT_FALSE(ZapytajTakNie(QStringLiteral("Na pewno?"), Tytuly::Pytanie, pNie));
        PokazBlad(QStringLiteral("Nie udało się"));
        PokazUwage(QStringLiteral("Uwaga na dane"));
        PokazInformacje(QStringLiteral("Zapisano"));
        dialogi.OdpowiedzPlik(QStringLiteral("/tmp/a.csv"));
        EXPECT_EQ(Dialogi().WybierzPlik({}), QStringLiteral("/tmp/a.csv"));
        EXPECT_EQ(Dialogi().WybierzPlik({}), QString());

        // Six records: three questions and three messages. File dialogs are counted separately.
        ASSERT_EQ(dialogi.Ile(), 6);
        // A question without an explicit title is titled Tytuly::Uwaga. That is why IleUwag counts
        // three: the two questions with the default title and the warning.
        EXPECT_EQ(dialogi.Komunikaty()[0].tytul(), Tytuly::Uwaga);
        EXPECT_EQ(dialogi.Komunikaty()[0].odpowiedz, pNie);
        EXPECT_EQ(dialogi.Komunikaty()[2].tytul(), QStringLiteral("PYTANIE ???"));
        EXPECT_EQ(dialogi.IleBledow(), 1);
        EXPECT_EQ(dialogi.IleUwag(), 3);
        EXPECT_EQ(dialogi.IleInformacji(), 1);
        EXPECT_EQ(dialogi.Ile(QStringLiteral("BŁĄD !!!")), 1);
        // Searches for a substring in the recorded texts, case-sensitive unless
        // Qt::CaseInsensitive is given.
        EXPECT_TRUE(dialogi.BylTekst(QStringLiteral("udało")));
        EXPECT_FALSE(dialogi.BylTekst(QStringLiteral("ZAPISANO")));
        EXPECT_TRUE(dialogi.BylTekst(QStringLiteral("ZAPISANO"), Qt::CaseInsensitive));
        EXPECT_EQ(dialogi.Ostatni().tytul, QStringLiteral("INFORMACJA !!!"));
        // Both file dialogs are recorded: the one answered from the queue and the one that got an
        // empty path.
        EXPECT_EQ(dialogi.DialogiPlikow().size(), 2u);
    }
    // Without a scripted service questions take their default answer.
    EXPECT_TRUE(ZapytajTakNie(QStringLiteral("?")));
}

}  // namespace
