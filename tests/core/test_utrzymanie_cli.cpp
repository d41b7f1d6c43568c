// kasomir-cli kopia and kompresuj, run as a separate process on a generated household.

#include "BazaTestowa.h"
#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace bazatestowa;

namespace {

class UtrzymanieCli : public TTestCliZGospodarstwem {
protected:
    UtrzymanieCli() : TTestCliZGospodarstwem(3000, 7) {}
    // Flattens a database file into one list: each table name from sqlite_master, in name order,
    // followed by all its rows. Two files therefore compare equal only when they hold the same
    // tables with the same rows.
    QStringList Tabele(const QString& plik) {
        TSurowaBaza b(plik);
        QStringList wynik;
        for (const QString& t : b.Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
            wynik << t << b.Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
        return wynik;
    }

};

TEST_F(UtrzymanieCli, KopiaMakesACheckedCopyWithTheProgramsName) {
    const QString folder = fFolder.filePath(QStringLiteral("kopie/nowy"));
    const TWynikCli w = Uruchom({QStringLiteral("kopia"), fPlik, folder});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // QDir::Hidden is included so that a hidden leftover next to the copy is also counted and
    // breaks the single-file check.
    const QStringList pliki = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(pliki.size(), 1);
    // The whole name must match: "dom ", digit groups of 4.2.2, a space, 2.2, then ".dat", for
    // example "dom 2025.01.31 09.05.dat".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dom \\d{4}\\.\\d\\d\\.\\d\\d \\d\\d\\.\\d\\d\\.dat$")).match(pliki[0]).hasMatch())
        << pliki[0].toStdString();
    // Standard output must be exactly the two message lines, then the full path of the copy built
    // from the given folder, then a trailing newline.
    EXPECT_EQ(w.wyjscie, QStringLiteral("Plik bazy danych został skopiowany !!!\nKopia znajduje się w następującej "
                                        "lokalizacji:\n") +
                             QDir(folder).filePath(pliki[0]) + QLatin1Char('\n'));
    EXPECT_EQ(TSurowaBaza(QDir(folder).filePath(pliki[0])).Wartosc(QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
    EXPECT_EQ(Tabele(QDir(folder).filePath(pliki[0])), Tabele(fPlik));

    // Without a folder: beside the data file.
    EXPECT_EQ(Uruchom({QStringLiteral("kopia"), fPlik}).kod, 0);
    // Only this folder is listed, not its subfolders, so the first copy made under kopie/nowy is
    // not counted and exactly one new copy is expected.
    EXPECT_EQ(QDir(fFolder.path()).entryList({QStringLiteral("dom *.dat")}, QDir::Files).size(), 1);
}

TEST_F(UtrzymanieCli, KompresujReportsBothSizesAndKeepsEveryRow) {
    // Deleting every even Id leaves free pages, so compaction has space to give back and the size
    // must drop strictly.
    TSurowaBaza(fPlik).Wykonaj(QStringLiteral("DELETE FROM Wydatki WHERE Id % 2 = 0;"));
    const QStringList przed = Tabele(fPlik);
    const qint64 rozmiar = QFileInfo(fPlik).size();
    const TWynikCli w = Uruchom({QStringLiteral("kompresuj"), fPlik});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_LT(QFileInfo(fPlik).size(), rozmiar);
    EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("Rozmiar pliku przed kompresją: ")));
    EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("Rozmiar pliku po kompresji: ")));
    QString tysiace = QString::number(rozmiar);
    // Inserts a space every three digits, working from the right so that earlier positions stay
    // valid. For 1234567, i=4 gives "1234 567" and then i=1 gives "1 234 567". For 123456, i=3
    // gives "123 456" and the loop stops at 0, so there is no leading space.
    for (int i = tysiace.size() - 3; i > 0; i -= 3) tysiace.insert(i, QLatin1Char(' '));
    EXPECT_TRUE(w.wyjscie.contains(tysiace + QStringLiteral(" bajtów"))) << w.wyjscie.toStdString();
    EXPECT_EQ(Tabele(fPlik), przed);
}

TEST_F(UtrzymanieCli, WrongUseAndMissingFiles) {
    const QString brak = fFolder.filePath(QStringLiteral("brak.dat"));
    // Expected exit codes: 1 when the data file is missing, 2 when there are too many arguments.
    const struct {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{QStringLiteral("kopia"), brak}, 1},
        {{QStringLiteral("kompresuj"), brak}, 1},
        {{QStringLiteral("kompresuj"), fPlik, QStringLiteral("x")}, 2},
        {{QStringLiteral("kopia"), fPlik, QStringLiteral("a"), QStringLiteral("b")}, 2},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(w.bledy.isEmpty());
    }
    // Neither command may create the missing data file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(brak));
}

}  // namespace
