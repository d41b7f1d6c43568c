// kasomir-cli wykres, raport and kalkulator as a script uses them: exit codes, a month named in
// any case, numbers that are no numbers, and the report's share of days with an expense dated
// ahead of today.  Also that the usage text names these commands.

#include "BazaTestowa.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

using namespace bazatestowa;

namespace {

// Turns a UTF-8 literal into a QString, so arguments and expected texts with Polish letters such
// as "ń" or "ś" compare correctly.
QString U(const char* s) { return QString::fromUtf8(s); }

// Outcome of one CLI run: the exit code, or -1 when the process did not end normally; the standard
// output split into lines; and the whole standard error as one text.
struct TWynik {
    int kod = -1;
    QStringList linie;
    QString bledy;
};

// Runs the binary named by KASOMIR_CLI and waits up to 60 s. A timeout only records a failure, so
// the test goes on with whatever output was read.
TWynik Cli(const QStringList& argumenty) {
    QProcess p;
    p.start(qEnvironmentVariable("KASOMIR_CLI"), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Output ending in '\n' splits into a trailing empty element. Dropping it keeps line counts,
    // such as the 10 expected from --lista, equal to the printed lines.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    // A crash maps to -1, so it can never pass as one of the expected codes 0, 1 or 2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, linie, QString::fromUtf8(p.readAllStandardError())};
}

// Fixture with a fixed set of data. Expenses, incomes and savings are emptied. Then come
// categories 101 Auto and 103 Jedzenie, savings category 121, person 131, and three expenses:
// 250.0 Auto and 85.4 Jedzenie in January 2014, and 42.1 Jedzenie in February 2014.
class WykresyCli : public TTestBazy {
protected:
    void SetUp() override {
        // Skipping before the base SetUp avoids preparing a database that no test would use.
        if (qEnvironmentVariable("KASOMIR_CLI").isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run through CTest)";
        TTestBazy::SetUp();
        Otworz();
        TSurowaBaza b(Sciezka());
        // The expense tables are cleared first so the counts and shares checked below come only
        // from the rows inserted here.
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\"; DELETE FROM \"Oszczednosci\";");
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Auto', 0, 1), (103, 'Jedzenie', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategorieOszczednosci\" (\"Id\", \"Opis\", \"Usuniety\", \"MoznaZaplacic\", "
                    "\"Dlug\", \"Waga\") VALUES (121, 'Portfel', 0, 1, 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Waga\", \"Usuniety\") VALUES "
                    "(131, 'Jan', 'Nowak', 1, 0);"));
        b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(101, 250.0, 121, '2014-01-04 10:00', 131, '', 0),"
                    "(103, 85.4, 121, '2014-01-20 18:30', 131, '', 0),"
                    "(103, 42.1, 121, '2014-02-03 12:00', 131, '', 0);"));
    }
};

TEST_F(WykresyCli, AMonthReadsInAnyCaseInTheChartAndTheReport) {
    const QString plik = Sciezka();
    const TWynik male = Cli({QStringLiteral("wykres"), plik, QStringLiteral("NaCoNajwiecejWydano"), QStringLiteral("--miesiac"),
                             U("styczeń 2014")});
    ASSERT_EQ(male.kod, 0) << male.bledy.toStdString();
    // Exactly one line must start with a tab, then Auto, 0 and 250 as a whole number, which is
    // January's Auto expense of 250.0.
    EXPECT_TRUE(male.linie.filter(QRegularExpression(QStringLiteral("^\\tAuto\\t0\\t250\\b"))).size() == 1)
        << male.linie.join(QLatin1Char('\n')).toStdString();
    // Title case and all capitals must give the same exit code and exactly the same chart lines as
    // the lowercase month.
    for (const char* inny : {"Styczeń 2014", "STYCZEŃ 2014"}) {
        const TWynik w = Cli({QStringLiteral("wykres"), plik, QStringLiteral("NaCoNajwiecejWydano"), QStringLiteral("--miesiac"), U(inny)});
        EXPECT_EQ(w.kod, 0) << inny;
        EXPECT_EQ(w.linie, male.linie) << inny;
        const TWynik r = Cli({QStringLiteral("raport"), plik, QStringLiteral("--miesiac"), U(inny)});
        EXPECT_EQ(r.kod, 0) << inny;
        // The count line agrees with the data: 2 of the 3 expenses fall in January, and 2 / 3 =
        // 66.67 %.
        EXPECT_TRUE(r.linie.contains(U("Ilość\t2\t3\t66.67"))) << r.linie.join(QLatin1Char('\n')).toStdString();
    }
    // Failures checked by exit code and a piece of standard error. Code 2 marks wrong use: an
    // unknown month, an unknown chart, a period given to a chart that takes none, or --rok with no
    // value. Code 1 marks a well-formed call that fails: a missing file, or a year with no visible
    // data.
    struct Przypadek {
        QStringList argumenty;
        int kod;
        const char* blad;
    } przypadki[] = {
        {{QStringLiteral("wykres"), plik, QStringLiteral("NaCoNajwiecejWydano"), QStringLiteral("--miesiac"), U("Trzynasty 2014")},
         2, "nie jest nazwą miesiąca"},
        {{QStringLiteral("wykres"), plik, QStringLiteral("NieMaTakiego")}, 2, "Nieznane polecenie wykresu"},
        {{QStringLiteral("wykres"), plik, QStringLiteral("StanyOszczednosciWCzasie"), QStringLiteral("--rok"), QStringLiteral("2014")},
         2, "nie przyjmuje okresu"},
        {{QStringLiteral("wykres"), Sciezka(QStringLiteral("brak.dat")), QStringLiteral("NaCoNajwiecejWydano")}, 1, "nie istnieje"},
        {{QStringLiteral("raport"), plik, QStringLiteral("--rok"), QStringLiteral("1999")}, 1, "brak jest widocznych danych"},
        {{QStringLiteral("raport"), plik, QStringLiteral("--rok")}, 2, "Użycie"},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Cli(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.bledy.contains(U(p.blad))) << w.bledy.toStdString();
    }
    // --lista needs no data file and must print exactly 10 lines.
    const TWynik lista = Cli({QStringLiteral("wykres"), QStringLiteral("--lista")});
    EXPECT_EQ(lista.kod, 0);
    EXPECT_EQ(lista.linie.size(), 10);
}

// The extra expense's date comes from SQLite's 'now' plus 200 days, so it always lies ahead of
// whenever the test runs.
TEST_F(WykresyCli, TheReportsShareOfDaysStaysWithinAllWithAnExpenseDatedAhead) {
    // Auto also holds a payment planned 200 days ahead.  Both spans end today: Auto runs from
    // 4 January 2014 like all expenses, so its share of the days is 100 %, not more.
    TSurowaBaza(Sciezka()).Wykonaj(
        U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
          "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
          "(101, 99.0, 121, strftime('%Y-%m-%d %H:%M', 'now', '+200 days'), 131, '', 0);"));
    const TWynik w = Cli({QStringLiteral("raport"), Sciezka(), QStringLiteral("--kategoria"), QStringLiteral("Auto")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    QStringList dni;
    // If several lines carry the "Ilość dni" label, the last one wins.
    for (const QString& l : w.linie)
        if (l.startsWith(U("Ilość dni\t"))) dni = l.split(QLatin1Char('\t'));
    // The label and three values: the category's days, all days and the share.
    ASSERT_EQ(dni.size(), 4) << w.linie.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dni[1], dni[2]);
    EXPECT_EQ(dni[3], QStringLiteral("100.00"));
}

// Each case is run with "kalkulator" put in front of its arguments. Code 0 means a valid
// calculation, 1 a number out of range, and 2 text that is not a number or a wrong command shape.
// Cases cover a space thousands separator with a decimal comma ("1 000,50" × 12 = 12 006,00 zł),
// exponent notation rejected, and 1000 / 1.1² = 826,45 zł for 2 years at 10 %.
TEST(KalkulatorCli, NumbersThatAreNoNumbersAreWrongUse) {
    if (qEnvironmentVariable("KASOMIR_CLI").isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run through CTest)";
    struct Przypadek {
        QStringList argumenty;
        int kod;
        const char* wyjscie;  // a line of the output, or a piece of the error
    } przypadki[] = {
        {{QStringLiteral("oszczedzanie"), QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("0")}, 0, "1 200,00 zł"},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("1 000,50"), QStringLiteral("12"), QStringLiteral("0")}, 0,
         "12 006,00 zł"},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("100"), QStringLiteral("abc"), QStringLiteral("5")}, 2,
         "\"abc\" nie jest liczbą."},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("1e5"), QStringLiteral("24"), QStringLiteral("3")}, 2,
         "\"1e5\" nie jest liczbą."},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("100"), QStringLiteral("24"), QStringLiteral("")}, 2, "nie jest liczbą"},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("100"), QStringLiteral("12,5"), QStringLiteral("5")}, 1,
         "Ilość miesięcy musi być liczbą całkowitą."},
        {{QStringLiteral("oszczedzanie"), QStringLiteral("100"), QStringLiteral("11"), QStringLiteral("5")}, 1,
         "Minimalny czas oszczędzania to jeden rok (12 miesięcy)."},
        {{QStringLiteral("inflacja"), QStringLiteral("1000"), QStringLiteral("2"), QStringLiteral("10")}, 0,
         "co dzisiaj za 826,45 zł"},
        {{QStringLiteral("inflacja"), QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("10")}, 1,
         "Liczba lat musi być większa od zera."},
        {{QStringLiteral("inflacja"), QStringLiteral("1000"), QStringLiteral("2"), QStringLiteral("100")}, 1,
         "Inflacja nie może przekroczyć 100%"},
        {{QStringLiteral("inflacja"), QStringLiteral("1000"), QStringLiteral("2"), QStringLiteral("dużo")}, 2, "nie jest liczbą"},
        {{QStringLiteral("kredyt"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 2, "Użycie"},
        {{QStringLiteral("inflacja"), QStringLiteral("1000"), QStringLiteral("2")}, 2, "Użycie"},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Cli(QStringList{QStringLiteral("kalkulator")} + p.argumenty);
        // Joining with '|' keeps an empty argument visible, e.g. "oszczedzanie|100|24|".
        SCOPED_TRACE(p.argumenty.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(w.kod, p.kod) << w.bledy.toStdString();
        // Success must produce the exact line on standard output. Failure needs only the piece of
        // text somewhere in standard error.
        if (p.kod == 0) EXPECT_TRUE(w.linie.contains(U(p.wyjscie))) << w.linie.join(QLatin1Char('\n')).toStdString();
        else EXPECT_TRUE(w.bledy.contains(U(p.wyjscie))) << w.bledy.toStdString();
    }
}

// With no arguments the usage goes to standard error with code 2.
TEST(KasomirCli, TheUsageNamesEveryCommand) {
    if (qEnvironmentVariable("KASOMIR_CLI").isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run through CTest)";
    const TWynik w = Cli({});
    EXPECT_EQ(w.kod, 2);
    // The trailing space after each name means "kopia" is found only as a command of its own, not
    // as the start of a longer word.
    for (const char* polecenie : {"init", "info", "analiza", "eksport", "kopia", "kompresuj", "kursy", "import-csv", "wykres",
                                  "raport", "kalkulator"})
        EXPECT_TRUE(w.bledy.contains(U("kasomir-cli ") + U(polecenie) + QLatin1Char(' '))) << polecenie;
}

}  // namespace
