// kasomir-cli analiza on a generated household: its sums agree with SQL GROUP BY over the same
// file, per category, month, person and year, for all data and for one year and one month.

#include "BazaTestowa.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>
#include <QProcess>

using namespace bazatestowa;

namespace {

// Outcome of one analiza run: the exit code, the standard output split into lines, and the
// standard error text. The code stays -1 unless the process exits normally, so a crash never
// matches the expected 0, 1 or 2.
struct TWynik {
    int kod = -1;
    QStringList linie;
    QString bledy;
};

using TSumy = QMap<QString, double>;

// All tests in this suite share one data file that is generated once per suite. Only the program
// path is looked up again for each test.
class AnalizaCli : public ::testing::Test {
protected:
    // Runs "generate" with 4000 expenses and seed 7, so every test reads the same household. The
    // exit status is not checked here. A missing file is caught later by the exists check in
    // SetUp.
    static void SetUpTestSuite() {
        fFolder = new QTemporaryDir;
        fPlik = fFolder->filePath(QStringLiteral("dom.dat"));
        const QString program = qEnvironmentVariable("KASOMIR_CLI");
        // Without KASOMIR_CLI the path is set but no file is made. SetUp then skips every test
        // before it asserts on the file.
        if (program.isEmpty()) return;
        QProcess p;
        p.start(program, {QStringLiteral("generate"), fPlik, QStringLiteral("--expenses"), QStringLiteral("4000"),
                          QStringLiteral("--seed"), QStringLiteral("7")});
        p.waitForFinished(120000);
    }
    // Deleting the QTemporaryDir removes the generated file along with it.
    static void TearDownTestSuite() {
        delete fFolder;
        fFolder = nullptr;
    }
    void SetUp() override {
        fProgram = qEnvironmentVariable("KASOMIR_CLI");
        // The skip comes before the assert, so a run outside CTest skips instead of failing on the
        // missing file.
        if (fProgram.isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run the tests through CTest)";
        ASSERT_TRUE(QFileInfo::exists(fPlik));
    }

    // Prepends the "analiza" subcommand and waits up to 120 s. Output ending in a newline splits
    // with an empty last element, which is dropped: "a\nb\n" gives ["a", "b", ""], then ["a",
    // "b"].
    TWynik Uruchom(QStringList argumenty) {
        argumenty.prepend(QStringLiteral("analiza"));
        QProcess p;
        p.start(fProgram, argumenty);
        EXPECT_TRUE(p.waitForFinished(120000));
        QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, linie,
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Column 0 -> column 1 of the rows between the header and the footer.
    TSumy SumyZTabeli(const QStringList& argumenty) {
        const TWynik w = Uruchom(argumenty);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        TSumy wynik;
        for (int i = 1; i + 1 < w.linie.size(); ++i) {
            const QStringList k = w.linie[i].split(QLatin1Char('\t'));
            if (k.size() > 1) wynik.insert(k[0], k[1].toDouble());
        }
        return wynik;
    }

    // Each SQL row arrives as "label|amount". It is split at the last '|', so a label that
    // contains '|' stays whole.
    TSumy SumySql(const QString& sql) {
        TSurowaBaza b(fPlik);
        TSumy wynik;
        for (const QString& w : b.Wiersze(sql)) {
            const qsizetype kreska = w.lastIndexOf(QLatin1Char('|'));
            wynik.insert(w.left(kreska), w.mid(kreska + 1).toDouble());
        }
        return wynik;
    }

    static void PorownajSumy(const TSumy& cli, const TSumy& sql) {
        // A fatal failure here only returns from this helper. It still flags an empty SQL result,
        // which would otherwise let both key lists match trivially. QMap keys come sorted, so the
        // label sets must be identical. The 0.006 tolerance is just over half a hundredth, which
        // covers two-decimal rounding on either side.
        ASSERT_FALSE(sql.isEmpty());
        EXPECT_EQ(cli.keys(), sql.keys());
        for (auto it = sql.begin(); it != sql.end(); ++it)
            EXPECT_NEAR(cli.value(it.key()), it.value(), 0.006) << it.key().toStdString();
    }

    // Turns SQL's "YYYY-MM" into the program's month label by taking the first day of that month.
    // "2014-02" becomes year 2014, month 2.
    static QString Miesiac(const QString& rokMiesiac) {
        return EtykietaMiesiaca(TDateTime::Z(rokMiesiac.left(4).toInt(), rokMiesiac.mid(5, 2).toInt(), 1));
    }

    static inline QTemporaryDir* fFolder = nullptr;
    static inline QString fPlik;
    QString fProgram;
};

// %1 is replaced by an empty string or by a WHERE clause, which must come before GROUP BY. Sums
// are rounded to two decimals, as the CLI prints them.
const char* kKategorie =
    "SELECT k.\"Opis\", round(sum(w.\"Ile\"), 2) FROM \"Wydatki\" w JOIN \"KategorieWydatkow\" k "
    "ON k.\"Id\" = w.\"IdKategoriaWydatki\" %1 GROUP BY k.\"Opis\"";

}  // namespace

TEST_F(AnalizaCli, SumsPerCategoryMatchSqlForAllDataAYearAndAMonth) {
    PorownajSumy(SumyZTabeli({fPlik, QStringLiteral("WydatkiPoKategoriachMalejaco")}),
                 SumySql(QString::fromUtf8(kKategorie).arg(QString())));
    TSurowaBaza b(fPlik);
    // The year of the latest expense. Dates are text starting with "YYYY-MM", so substr picks the
    // year and the month.
    const QString rok = b.Wartosc(QStringLiteral("SELECT substr(max(\"Data\"), 1, 4) FROM \"Wydatki\""));
    PorownajSumy(SumyZTabeli({fPlik, QStringLiteral("WydatkiPoKategoriachRosnaco"), QStringLiteral("--rok"), rok}),
                 SumySql(QString::fromUtf8(kKategorie).arg(QStringLiteral("WHERE substr(w.\"Data\", 1, 4) = '%1'").arg(rok))));
    // The month of the earliest expense, as "YYYY-MM".
    const QString rokMiesiac = b.Wartosc(QStringLiteral("SELECT substr(min(\"Data\"), 1, 7) FROM \"Wydatki\""));
    PorownajSumy(
        SumyZTabeli({fPlik, QStringLiteral("WydatkiPoKategoriachMalejaco"), QStringLiteral("--miesiac"), Miesiac(rokMiesiac)}),
        SumySql(QString::fromUtf8(kKategorie).arg(QStringLiteral("WHERE substr(w.\"Data\", 1, 7) = '%1'").arg(rokMiesiac))));
    // A month typed with a capital letter is the same month.
    const QString wielka = Miesiac(rokMiesiac).left(1).toUpper() + Miesiac(rokMiesiac).mid(1);
    PorownajSumy(SumyZTabeli({fPlik, QStringLiteral("WydatkiPoKategoriachMalejaco"), QStringLiteral("--miesiac"), wielka}),
                 SumySql(QString::fromUtf8(kKategorie).arg(QStringLiteral("WHERE substr(w.\"Data\", 1, 7) = '%1'").arg(rokMiesiac))));
}

TEST_F(AnalizaCli, SumsPerMonthPersonAndYearMatchSql) {
    TSumy miesiaceSql;
    const TSumy poMiesiacach = SumySql(QStringLiteral(
        "SELECT substr(\"Data\", 1, 7), round(sum(\"Ile\"), 2) FROM \"Wydatki\" GROUP BY substr(\"Data\", 1, 7)"));
    // SQL months are renamed to the program's labels so their keys can match the CLI's first
    // column.
    for (auto it = poMiesiacach.begin(); it != poMiesiacach.end(); ++it) miesiaceSql.insert(Miesiac(it.key()), it.value());
    PorownajSumy(SumyZTabeli({fPlik, QStringLiteral("WydatkiNaMiesiac")}), miesiaceSql);

    PorownajSumy(SumyZTabeli({fPlik, QStringLiteral("WydatkiNaOsobeMalejaco")}),
                 SumySql(QStringLiteral("SELECT o.\"Imie\" || ' ' || o.\"Nazwisko\", round(sum(w.\"Ile\"), 2) FROM \"Wydatki\" w "
                                        "JOIN \"Osoby\" o ON o.\"Id\" = w.\"IdOsoba\" GROUP BY o.\"Id\"")));

    // Per year: the footer of the categories-by-year table sums each year column.
    const TWynik w = Uruchom({fPlik, QStringLiteral("WydatkiKategoriiNaRok")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // The header names the year columns. The loop skips column 0, the labels, and the last two
    // columns: a header of 5 fields reads only columns 1 and 2.
    const QStringList lata = w.linie.first().split(QLatin1Char('\t'));
    const QStringList sumy = w.linie.last().split(QLatin1Char('\t'));
    EXPECT_EQ(sumy.first(), QString::fromUtf8("Łączne wydatki w roku"));
    TSumy lataCli;
    for (int i = 1; i < lata.size() - 2; ++i) lataCli.insert(lata[i], sumy[i].toDouble());
    PorownajSumy(lataCli, SumySql(QStringLiteral("SELECT substr(\"Data\", 1, 4), round(sum(\"Ile\"), 2) FROM \"Wydatki\" "
                                                 "GROUP BY substr(\"Data\", 1, 4)")));
}

TEST_F(AnalizaCli, ListAndWrongUse) {
    const TWynik lista = Uruchom({QStringLiteral("--lista")});
    EXPECT_EQ(lista.kod, 0);
    // --lista is run without a data file.
    EXPECT_TRUE(lista.linie.contains(QString::fromUtf8("Sumy\tSumy\t")));
    struct Przypadek {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{fPlik, QStringLiteral("NieMaTakiego")}, 2},
        {{fPlik, QStringLiteral("Sumy"), QStringLiteral("--rok"), QStringLiteral("2014")}, 2},
        {{fPlik, QStringLiteral("WydatkiNaMiesiac"), QStringLiteral("--miesiac"), QString::fromUtf8("maj 2014")}, 2},
        {{fPlik, QStringLiteral("WydatkiMalejaco"), QStringLiteral("--miesiac"), QStringLiteral("nic")}, 2},
        {{fPlik, QStringLiteral("WydatkiDlaKategorii")}, 2},
        {{fFolder->filePath(QStringLiteral("brak.dat")), QStringLiteral("Sumy")}, 1},
    };
    // Wrong use is expected to exit with 2 and an unreadable file with 1. Every failing run must
    // also write something to standard error.
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(w.bledy.isEmpty());
    }
    // A failed run on a missing file must not leave that file behind.
    EXPECT_FALSE(QFileInfo::exists(fFolder->filePath(QStringLiteral("brak.dat"))));
}
