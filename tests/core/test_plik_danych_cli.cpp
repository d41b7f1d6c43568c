// The edges of the data file from the command line: the commands that only read leave the file
// byte for byte, work on a read-only file and while another process holds it, refuse an empty or
// foreign file untouched, and no output is ever written over the data file or its journal.

#include "BazaTestowa.h"
#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

#include <atomic>
#include <thread>

#include <unistd.h>

using namespace bazatestowa;

namespace {

// Tests here use the base fixture's data file fPlik ("dom.dat") in the folder fFolder. Uruchom
// runs a command-line call and returns its exit code, standard output and error text.
class PlikDanychCli : public TTestCliZGospodarstwem {
protected:
    PlikDanychCli() : TTestCliZGospodarstwem(300, 3) {}
    // The commands that only read, each with an output of its own in `wyniki`.
    QList<QStringList> PoleceniaCzytajace(const QString& plik, const QString& wyniki) {
        // Seven calls: info, kopia into `wyniki`, a CSV export, an analysis to standard output and
        // one to a text file, a chart, and the report. Every file they write lands inside
        // `wyniki`, so nothing new can appear beside the data file.
        return {
            {QStringLiteral("info"), plik},
            {QStringLiteral("kopia"), plik, wyniki},
            {QStringLiteral("eksport"), plik, QStringLiteral("Wydatki"), QStringLiteral("--format"), QStringLiteral("csv"),
             QStringLiteral("--plik"), QDir(wyniki).filePath(QStringLiteral("w.csv"))},
            {QStringLiteral("analiza"), plik, QStringLiteral("WydatkiNaMiesiac")},
            {QStringLiteral("analiza"), plik, QStringLiteral("WydatkiNaMiesiac"), QStringLiteral("--format"),
             QStringLiteral("txt"), QStringLiteral("--plik"), QDir(wyniki).filePath(QStringLiteral("a.txt"))},
            {QStringLiteral("wykres"), plik, QStringLiteral("NaCoNajwiecejWydano")},
            {QStringLiteral("raport"), plik},
        };
    }

};

// The file's bytes are taken once before any command and compared after each one. At the end the
// data folder must hold no file but dom.dat, so no journal or other leftover remains.
TEST_F(PlikDanychCli, CommandsThatReadLeaveTheFileByteForByte) {
    const QByteArray przed = ZawartoscPliku(fPlik);
    const QString wyniki = fFolder.filePath(QStringLiteral("wyniki"));
    // The output folder exists before the first call, so kopia and the file outputs have somewhere
    // to write.
    ASSERT_TRUE(QDir().mkpath(wyniki));
    for (const QStringList& a : PoleceniaCzytajace(fPlik, wyniki)) {
        SCOPED_TRACE(a.join(QLatin1Char(' ')).toStdString());
        const TWynikCli w = Uruchom(a);
        // A failing call prints its error text with the exit code.
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        // The whole file, the header's change counter (bytes 24-27) included.
        EXPECT_EQ(ZawartoscPliku(fPlik), przed);
    }
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("dom.dat")});
}

// Write permission is taken from the data file. Every reading command must still succeed, the
// bytes must be unchanged, and kopia must leave exactly one backup named "dom … .dat".
TEST_F(PlikDanychCli, AReadOnlyDataFileCanBeBackedUpExportedAndAnalysed) {
    const QString wyniki = fFolder.filePath(QStringLiteral("wyniki"));
    ASSERT_TRUE(QDir().mkpath(wyniki));
    const QByteArray przed = ZawartoscPliku(fPlik);
    TBlokadaZapisu plik(fPlik);
    // Where removing write permission had no effect, the case is skipped rather than passed.
    if (!plik.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a file unwritable";
    for (const QStringList& a : PoleceniaCzytajace(fPlik, wyniki)) {
        SCOPED_TRACE(a.join(QLatin1Char(' ')).toStdString());
        const TWynikCli w = Uruchom(a);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    }
    // Write permission is given back before the final comparison.
    plik.Zdejmij();
    EXPECT_EQ(ZawartoscPliku(fPlik), przed);
    EXPECT_EQ(QDir(wyniki).entryList({QStringLiteral("dom *.dat")}, QDir::Files).size(), 1);
}

// First phase: another connection keeps a read transaction open while kopia runs. Second phase: a
// writer thread keeps committing while kopia and info run. Both the backup and info must succeed,
// and the backup must pass SQLite's integrity check.
TEST_F(PlikDanychCli, KopiaWhileAnotherProcessReadsOrKeepsWriting) {
    const QString wyniki = fFolder.filePath(QStringLiteral("wyniki"));
    {
        // Another process's read transaction stays open the whole time.
        TSurowaBaza czytelnik(fPlik);
        // The SELECT inside BEGIN makes the transaction a reading one, and it stays open until the
        // COMMIT after kopia.
        czytelnik.Wykonaj(QStringLiteral("BEGIN; SELECT count(*) FROM Wydatki;"));
        const TWynikCli w = Uruchom({QStringLiteral("kopia"), fPlik, wyniki});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        czytelnik.Wykonaj(QStringLiteral("COMMIT;"));
    }
    // The first backup is removed so that the second phase's single-copy check counts only its own
    // backup.
    QDir(wyniki).removeRecursively();
    // Another writer commits a row every 20 ms on its own connection, in a thread of its own.
    std::atomic<bool> koniec{false};
    std::atomic<int> zapisane{0};
    // The writer uses its own SQLite connection in its own thread. The 10 s busy timeout makes its
    // inserts wait on locks held by the command-line calls instead of failing at once.
    std::thread pisarz([&] {
        sqlite3* b = nullptr;
        sqlite3_open_v2(QFile::encodeName(fPlik).constData(), &b, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(b, 10000);
        while (!koniec) {
            // Only inserts that committed are counted.
            if (sqlite3_exec(b, "INSERT INTO StanOszczednosci (Stan, Data) VALUES (1, '2024-01-01 00:00');", nullptr,
                             nullptr, nullptr) == SQLITE_OK)
                ++zapisane;
            sqlite3_sleep(20);
        }
        sqlite3_close_v2(b);
    });
    // Both calls run while the writer is still active; it is stopped only after both have
    // returned.
    const TWynikCli w = Uruchom({QStringLiteral("kopia"), fPlik, wyniki});
    const TWynikCli info = Uruchom({QStringLiteral("info"), fPlik});
    koniec = true;
    pisarz.join();
    // At least one commit must have happened, so the writer really ran alongside.
    EXPECT_GT(zapisane.load(), 0);
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(info.kod, 0) << info.bledy.toStdString();
    const QStringList kopie = QDir(wyniki).entryList({QStringLiteral("dom *.dat")}, QDir::Files);
    ASSERT_EQ(kopie.size(), 1);
    // A copy taken mid-write must still be a consistent database.
    EXPECT_EQ(TSurowaBaza(QDir(wyniki).filePath(kopie[0])).Wartosc(QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("ok"));
}

// An EXCLUSIVE transaction on another connection keeps even readers out. info must fail with code
// 1 and say the file is in use by another program, without calling it read-only.
TEST_F(PlikDanychCli, AFileHeldWhollyIsReportedAsBusyNotReadOnly) {
    TSurowaBaza inny(fPlik);
    inny.Wykonaj(QStringLiteral("BEGIN EXCLUSIVE;"));
    const TWynikCli w = Uruchom({QStringLiteral("info"), fPlik});
    // Rolled back after the call, so the file is as the fixture made it.
    inny.Wykonaj(QStringLiteral("ROLLBACK;"));
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("jest w tej chwili używany przez inny program"))) << w.bledy.toStdString();
    EXPECT_FALSE(w.bledy.contains(QStringLiteral("tylko-do-odczytu"))) << w.bledy.toStdString();
}

// Three files that are no data file of the program: an empty one, a text file and a valid SQLite
// database with a foreign table. Every reading command, and kompresuj, must end with code 1 and
// the same message. Each must leave the bytes as they were and create no journal.
TEST_F(PlikDanychCli, AnEmptyOrForeignFileIsNoDataFileAndStaysUntouched) {
    const QString pusty = fFolder.filePath(QStringLiteral("pusty.dat"));
    const QString tekst = fFolder.filePath(QStringLiteral("notatki.txt"));
    const QString obcy = fFolder.filePath(QStringLiteral("obcy.sqlite"));
    // Opening for writing creates the empty file; the temporary closes it at the end of the
    // statement.
    QFile(pusty).open(QIODevice::WriteOnly);
    {
        // Its own block closes the file before any command reads it.
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zakupy: chleb, mleko\n");
    }
    // The temporary connection creates the foreign table and closes at the end of the statement.
    TSurowaBaza(obcy).Wykonaj(QStringLiteral("CREATE TABLE notatki(t TEXT); INSERT INTO notatki VALUES ('x');"));
    const QString wyniki = fFolder.filePath(QStringLiteral("wyniki"));
    for (const QString& plik : {pusty, tekst, obcy}) {
        const QByteArray przed = ZawartoscPliku(plik);
        QList<QStringList> polecenia = PoleceniaCzytajace(plik, wyniki);
        // kompresuj is added only here; it is not among the reading commands.
        polecenia << QStringList{QStringLiteral("kompresuj"), plik};
        for (const QStringList& a : polecenia) {
            SCOPED_TRACE(a.join(QLatin1Char(' ')).toStdString());
            const TWynikCli w = Uruchom(a);
            EXPECT_EQ(w.kod, 1);
            EXPECT_TRUE(w.bledy.contains(QStringLiteral("nie jest bazą danych programu"))) << w.bledy.toStdString();
            EXPECT_EQ(ZawartoscPliku(plik), przed);
            EXPECT_FALSE(QFileInfo::exists(plik + QStringLiteral("-journal")));
        }
    }
    // No refusal created the output folder.
    EXPECT_FALSE(QFileInfo::exists(wyniki));
}

// The export checks the file's pages beside reading the rows: damage the rows never touch
// (another table's pages) is found all the same, and damage the reading meets first is named as
// damage too.  No output is written from either file.
TEST_F(PlikDanychCli, AnExportOfADamagedFileNamesTheDamageAndWritesNothing) {
    {
        // Each change runs in its own block so the connection is closed before the file is
        // measured or read.
        TSurowaBaza b(fPlik);
        b.Wykonaj(QStringLiteral("CREATE TABLE Zapas(x TEXT)"));
    }
    // Size before filling, so the filler's pages are known to lie after this offset.
    const qint64 przed = QFileInfo(fPlik).size();
    {
        TSurowaBaza b(fPlik);
        // 3000 rows of 200-character text make the file grow by more than 100 KiB, which is
        // checked below.
        b.Wykonaj(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                 "INSERT INTO Zapas SELECT printf('%0200d', i) FROM n"));
    }
    const QByteArray zdrowy = ZawartoscPliku(fPlik);
    ASSERT_GT(zdrowy.size(), przed + 100 * 1024);
    int stronaWydatkow = 0;
    int rozmiarStrony = 0;
    {
        TSurowaBaza b(fPlik);
        // Wydatki's root page number and the page size are read from the file itself. Page n
        // starts at byte (n − 1) × page size.
        stronaWydatkow = b.Wiersze(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='Wydatki'")).value(0).toInt();
        rozmiarStrony = b.Wiersze(QStringLiteral("PRAGMA page_size")).value(0).toInt();
    }
    // A root page above 1 keeps the overwrite off the file's first page.
    ASSERT_GT(stronaWydatkow, 1);
    ASSERT_GT(rozmiarStrony, 0);
    struct TPrzypadek {
        const char* co;
        qint64 od;  // the first byte overwritten (a few pages' worth)
    };
    // First case: the middle of the region added by the filler, i.e. przed + (size − przed) / 2,
    // inside pages of Zapas, which the export never reads. Second case: Wydatki's root page, which
    // the reading meets first.
    const TPrzypadek przypadki[] = {
        {"pages of a table the export does not read", przed + (zdrowy.size() - przed) / 2},
        {"the root page of the expenses", qint64(stronaWydatkow - 1) * rozmiarStrony},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        QByteArray uszkodzony = zdrowy;
        // Three pages from `od` are filled with one fixed byte, stopping at the end of the file.
        for (qint64 i = p.od; i < p.od + 3 * rozmiarStrony && i < uszkodzony.size(); ++i) uszkodzony[i] = char(0xA5);
        {
            // Truncate replaces the whole file with the damaged copy.
            QFile f(fPlik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(uszkodzony);
        }
        const QString wynik = fFolder.filePath(QStringLiteral("w.csv"));
        const TWynikCli w = Uruchom({QStringLiteral("eksport"), fPlik, QStringLiteral("Wydatki"), QStringLiteral("--format"),
                                     QStringLiteral("csv"), QStringLiteral("--plik"), wynik});
        EXPECT_EQ(w.kod, 1);
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("nie jest bazą danych programu albo jest uszkodzony"))) << w.bledy.toStdString();
        // No output file may exist, and the damaged file must be left exactly as written, with
        // nothing repaired.
        EXPECT_FALSE(QFileInfo::exists(wynik));
        EXPECT_EQ(ZawartoscPliku(fPlik), uszkodzony);
    }
}

// Four targets name the data file or its journal. One is the data file itself. One is the same
// file reached through pod/.. . One is a hard link with a .csv name. One is the journal path. A
// CSV export and an xlsx analysis to each must be refused with code 1, print no "Zapisano", and
// leave the file unchanged and no journal behind.
TEST_F(PlikDanychCli, NoExportIsWrittenOverTheDataFileOrItsJournal) {
    const QByteArray przed = ZawartoscPliku(fPlik);
    // "pod" must exist for "pod/../dom.dat" to resolve to the data file.
    ASSERT_TRUE(QDir().mkpath(fFolder.filePath(QStringLiteral("pod"))));
    const QString twardy = fFolder.filePath(QStringLiteral("twardy.csv"));
    // A hard link gives the data file a second name and extension while it stays the same file.
    ASSERT_EQ(::link(QFile::encodeName(fPlik).constData(), QFile::encodeName(twardy).constData()), 0);
    const QString journal = fPlik + QStringLiteral("-journal");
    for (const QString& cel : {fPlik, fFolder.filePath(QStringLiteral("pod/../dom.dat")), twardy, journal}) {
        for (const QStringList& a :
             {QStringList{QStringLiteral("eksport"), fPlik, QStringLiteral("Wydatki"), QStringLiteral("--format"),
                          QStringLiteral("csv"), QStringLiteral("--plik"), cel},
              QStringList{QStringLiteral("analiza"), fPlik, QStringLiteral("WydatkiNaMiesiac"), QStringLiteral("--format"),
                          QStringLiteral("xlsx"), QStringLiteral("--plik"), cel}}) {
            SCOPED_TRACE(a.join(QLatin1Char(' ')).toStdString());
            const TWynikCli w = Uruchom(a);
            EXPECT_EQ(w.kod, 1);
            EXPECT_TRUE(w.bledy.contains(QStringLiteral("jest to plik z danymi programu"))) << w.bledy.toStdString();
            EXPECT_FALSE(w.wyjscie.contains(QStringLiteral("Zapisano"))) << w.wyjscie.toStdString();
            EXPECT_EQ(ZawartoscPliku(fPlik), przed);
            EXPECT_FALSE(QFileInfo::exists(journal));
        }
    }
    // After all refusals the data file still opens.
    EXPECT_EQ(Uruchom({QStringLiteral("info"), fPlik}).kod, 0);
}

}  // namespace
