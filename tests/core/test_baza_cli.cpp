// kasomir-cli: init, info and generate, run as a separate process.

#include "BazaTestowa.h"

#include "collections/KolekcjeDanych.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

using namespace bazatestowa;

namespace {

// Runs the command-line tool as a child process and checks its exit code, its standard output and
// its standard error. The program path comes from the KASOMIR_CLI environment variable, and every
// file the tool writes goes into a temporary folder owned by the fixture. Successful runs are
// checked in two ways: through the tool's own info output, and by reading the resulting SQLite
// file directly. Error runs must exit with 1, put their message on stderr and leave existing files
// byte for byte unchanged. Misuse must exit with 2 and print the usage line.
struct TWynikCli {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

class Cli : public ::testing::Test {
protected:
    // An empty variable skips the test instead of failing it. A path that is set but is not
    // executable fails the test, and the path is printed in the failure message.
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fProgram = qEnvironmentVariable("KASOMIR_CLI");
        if (fProgram.isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run the tests through CTest)";
        ASSERT_TRUE(QFileInfo(fProgram).isExecutable()) << fProgram.toStdString();
    }

    // Waits at most 120 seconds and records a timeout as a non-fatal failure. A crash gives kod
    // -1, so no expected code of 0, 1 or 2 can match it. Both output streams are decoded as UTF-8
    // so that the Polish messages compare correctly.
    TWynikCli Uruchom(const QStringList& argumenty) {
        QProcess p;
        p.start(fProgram, argumenty);
        EXPECT_TRUE(p.waitForFinished(120000)) << argumenty.join(QLatin1Char(' ')).toStdString();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // Resolves a name inside the temporary folder. The name may include a subfolder that does not
    // exist yet, as the init test does.
    QString Sciezka(const char* nazwa) const { return fFolder.filePath(QLatin1String(nazwa)); }

    // QTemporaryDir removes itself with the fixture, so no test sees files left over from another
    // test.
    QTemporaryDir fFolder;
    QString fProgram;
};

// Every row of every table, for comparing two files.
QStringList Wiersze(const QString& plik) {
    TSurowaBaza b(plik);
    QStringList wynik;
    // Each table name is followed by its rows sorted by the first column, so two files compare
    // equal only if they have the same tables with the same contents, whatever order the rows were
    // written in.
    for (const QString& t : b.Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        wynik << t << b.Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
    return wynik;
}

// Two runs with the same seed must give identical info output and identical table contents. A run
// with another seed must give different contents.
TEST_F(Cli, GenerateTenSamZiarnoTenSamPlik) {
    const QString a = Sciezka("a.dat"), b = Sciezka("b.dat"), c = Sciezka("c.dat");
    for (const QString& plik : {a, b}) {
        TWynikCli w = Uruchom({QStringLiteral("generate"), plik, QStringLiteral("--expenses"), QStringLiteral("3000"),
                               QStringLiteral("--seed"), QStringLiteral("42")});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    }
    ASSERT_EQ(Uruchom({QStringLiteral("generate"), c, QStringLiteral("--expenses"), QStringLiteral("3000"),
                       QStringLiteral("--seed"), QStringLiteral("43")})
                  .kod,
              0);

    const TWynikCli infoA = Uruchom({QStringLiteral("info"), a});
    const TWynikCli infoB = Uruchom({QStringLiteral("info"), b});
    ASSERT_EQ(infoA.kod, 0) << infoA.bledy.toStdString();
    EXPECT_EQ(infoA.wyjscie, infoB.wyjscie);
    // Expects one "Label: count" line per table. With 3000 expenses the generator produces 600
    // incomes and 2 people, and no category groups.
    const QStringList linie = infoA.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 18) << infoA.wyjscie.toStdString();
    EXPECT_EQ(linie[0], QStringLiteral("Wydatki: 3000"));
    EXPECT_EQ(linie[1], QStringLiteral("Przychody: 600"));
    EXPECT_EQ(linie[8], QStringLiteral("Osoby: 2"));
    EXPECT_EQ(linie[17], QStringLiteral("Grupy kategorii: 0"));
    QStringList podpisy;
    // The part before ": " is the label. The labels must match, in order, the table names the
    // program itself uses.
    for (const QString& l : linie) podpisy << l.section(QStringLiteral(": "), 0, 0);
    // Built with an empty path only to ask for the list of table names.
    EXPECT_EQ(podpisy, TPlikiDB(QString()).NazwyUzywanychTabel());

    EXPECT_EQ(Wiersze(a), Wiersze(b));
    EXPECT_NE(Wiersze(a), Wiersze(c));
}

// A generated file must keep every reference and storage rule checked below, and the program must
// load it without showing any dialog.
TEST_F(Cli, WygenerowanyPlikJestSpojny) {
    const QString plik = Sciezka("dom.dat");
    TWynikCli w = Uruchom({QStringLiteral("generate"), plik, QStringLiteral("--expenses"), QStringLiteral("2000")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();

    TSurowaBaza b(plik);
    // Each query counts the rows that break a rule, so zero means the rule holds. The SQL text is
    // attached to the failure message.
    auto zero = [&b](const char* sql) { EXPECT_EQ(b.Liczba(QString::fromUtf8(sql)), 0) << sql; };
    // References point at existing rows.
    zero("SELECT count(*) FROM Wydatki w WHERE NOT EXISTS (SELECT 1 FROM KategorieWydatkow k WHERE k.Id = w.IdKategoriaWydatki) "
         "OR NOT EXISTS (SELECT 1 FROM KategorieOszczednosci k WHERE k.Id = w.IdKategoriaOszczednosci AND k.MoznaZaplacic = 1) "
         "OR NOT EXISTS (SELECT 1 FROM Osoby o WHERE o.Id = w.IdOsoba)");
    zero("SELECT count(*) FROM Przychody p WHERE NOT EXISTS (SELECT 1 FROM KategoriePrzychodow k WHERE k.Id = p.IdKategoriaPrzychody) "
         "OR NOT EXISTS (SELECT 1 FROM KategorieOszczednosci k WHERE k.Id = p.IdKategoriaOszczednosci)");
    zero("SELECT count(*) FROM ZleceniaStale z WHERE NOT EXISTS (SELECT 1 FROM Oszczednosci o WHERE o.Id = z.IdOszczednosci)");
    // A history row must match both the id and the type of an existing standing order.
    zero("SELECT count(*) FROM HistoriaZlecenStalych h WHERE NOT EXISTS (SELECT 1 FROM ZleceniaStale z WHERE z.Id = h.IdZleceniaStalego "
         "AND z.TypZleceniaStalego = h.TypZleceniaStalego)");
    // An IdHarmonogramLokaty of -1 means no schedule and is exempt from the check.
    zero("SELECT count(*) FROM Lokaty l WHERE l.IdHarmonogramLokaty <> -1 AND NOT EXISTS (SELECT 1 FROM HarmonogramyLokat h WHERE h.Id = l.IdHarmonogramLokaty)");
    // Storage conventions: two decimals, dates "yyyy-MM-dd hh:mm", entries before today.
    zero("SELECT count(*) FROM Wydatki WHERE round(Ile, 2) <> Ile OR Ile <= 0 OR length(Data) <> 16 OR Data NOT GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]'");
    zero("SELECT count(*) FROM Przychody WHERE round(Ile, 2) <> Ile OR length(Data) <> 16");
    // This is a text comparison against "yyyy-MM-dd". Any entry dated today has a longer string
    // with the same prefix and compares greater, so the count also rules out entries dated today.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki WHERE Data >= date('now', 'localtime')")), 0);
    // One savings entry per savings category, one of them a debt.
    zero("SELECT count(*) FROM (SELECT IdKategoriaOszczednosci FROM Oszczednosci GROUP BY 1 HAVING count(*) > 1)");
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Oszczednosci o JOIN KategorieOszczednosci k ON k.Id = "
                                      "o.IdKategoriaOszczednosci WHERE k.Dlug = 1")),
              1);
    EXPECT_GT(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki WHERE ZlecenieStale = 1")), 0);
    // More than 20 distinct comments shows that the generator varies its descriptions.
    EXPECT_GT(b.Liczba(QStringLiteral("SELECT count(DISTINCT Komentarz) FROM Wydatki")), 20);

    // The program opens it and every list loads.
    TDialogiTestowe dialogi;
    TProjektDB db(std::make_unique<TPlikiDB>(plik));
    EXPECT_EQ(db.Kolekcje()->Wydatki().Count(), 2000);
    // 2000 expenses give 400 incomes, the same one-to-five ratio as 3000 to 600 above.
    EXPECT_EQ(db.Kolekcje()->Przychody().Count(), 400);
    EXPECT_FALSE(db.Kolekcje()->ZleceniaStaleWydatki().Pusta());
    EXPECT_FALSE(db.Kolekcje()->Lokaty().Pusta());
    EXPECT_TRUE(dialogi.Pusto()) << dialogi.Opis().toStdString();
}

TEST_F(Cli, InitTworzyPlikJakProgram) {
    // The "nowy" subfolder does not exist beforehand, so init must create it.
    const QString plik = Sciezka("nowy/Dane.dat");
    TWynikCli w = Uruchom({QStringLiteral("init"), plik});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    TSurowaBaza b(plik);
    // A fresh file has the 9 frequency rows and the 7 views.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Czestotliwosci")), 9);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='view'")), 7);
    w = Uruchom({QStringLiteral("info"), plik});
    EXPECT_EQ(w.kod, 0);
    // The first info line of an empty file reports zero expenses.
    EXPECT_TRUE(w.wyjscie.startsWith(QStringLiteral("Wydatki: 0\n")));
}

TEST_F(Cli, BledyIdaNaStderrZKodemRoznymOdZera) {
    const QString smieci = Sciezka("smieci.dat");
    // 4096 bytes of 'x' are not a SQLite file, so every command must refuse the file.
    QByteArray zawartosc(4096, 'x');
    {
        QFile f(smieci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zawartosc);
    }
    for (const char* polecenie : {"init", "info"}) {
        TWynikCli w = Uruchom({QLatin1String(polecenie), smieci});
        EXPECT_EQ(w.kod, 1) << polecenie;
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("nie jest bazą danych programu"))) << w.bledy.toStdString();
        EXPECT_TRUE(w.wyjscie.isEmpty());
    }
    // Neither init nor info may touch a file they reject.
    EXPECT_EQ(ZawartoscPliku(smieci), zawartosc);

    // generate writes only into a new file.
    TWynikCli w = Uruchom({QStringLiteral("generate"), smieci, QStringLiteral("--expenses"), QStringLiteral("10")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("już istnieje")));
    EXPECT_EQ(ZawartoscPliku(smieci), zawartosc);

    // info on a missing file fails without creating it.
    EXPECT_EQ(Uruchom({QStringLiteral("info"), Sciezka("brak.dat")}).kod, 1);
    EXPECT_FALSE(QFileInfo::exists(Sciezka("brak.dat")));
}

TEST_F(Cli, ZleUzycie) {
    // The cases are: no arguments, a missing path, an unknown command, missing --expenses,
    // --expenses with no value, a non-numeric count, and an option the tool does not accept.
    const QList<QStringList> przypadki = {
        {},
        {QStringLiteral("init")},
        {QStringLiteral("nieznane"), Sciezka("x.dat")},
        {QStringLiteral("generate"), Sciezka("x.dat")},
        {QStringLiteral("generate"), Sciezka("x.dat"), QStringLiteral("--expenses")},
        {QStringLiteral("generate"), Sciezka("x.dat"), QStringLiteral("--expenses"), QStringLiteral("dużo")},
        {QStringLiteral("generate"), Sciezka("x.dat"), QStringLiteral("--expenses"), QStringLiteral("5"),
         QStringLiteral("--ziarno"), QStringLiteral("1")},
    };
    for (const QStringList& a : przypadki) {
        TWynikCli w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << a.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("kasomir-cli generate PLIK --expenses N")));
    }
    // No rejected invocation may have created the target file.
    EXPECT_FALSE(QFileInfo::exists(Sciezka("x.dat")));
}

}  // namespace
