// The backup copy of the data file: its name, a copy of a file another program is writing to,
// copies of the same minute and of other days, and failures that leave earlier copies alone.

#include "ZapisTestowy.h"

#include "db/Sqlite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zapistestowy;
using bazatestowa::TSurowaBaza;
using bazatestowa::ZawartoscPliku;

namespace {

// The success report's fixed text. A successful report appends the copy's full path to it, and
// every failure report starts differently, so startsWith(kUdana) is how these tests recognise
// success.
const QString kUdana = QStringLiteral("Plik bazy danych został skopiowany !!!\r\nKopia znajduje się w następującej "
                                      "lokalizacji:\r\n");

// Builds on TTestZapisu, which provides db, the temporary folder fFolder and Sciezka(). Copies go
// to its kopie subfolder.
class KopiaBazy : public TTestZapisu {
protected:
    QString Folder() const { return fFolder.filePath(QStringLiteral("kopie")); }
    // Lists plain and hidden files sorted by name. A leftover temporary copy, whose name contains
    // .kopia-, would therefore show up and fail the equality checks.
    QStringList Pliki(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(KopiaBazy, CopyOfAFileAnotherProgramIsWritingHoldsOnlyWhatWasCommitted) {
    TSurowaBaza inny(Sciezka());
    // A second connection opens a write transaction holding an uncommitted row while the copy is
    // made.
    inny.Wykonaj(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Osoby (Imie, Nazwisko, Usuniety, Waga) VALUES ('Nie', 'Zatwierdzony', 0, 1);"));
    bool udana = false;
    const QString raport = db->UtworzKopieBazyDanych(Folder(), &udana);
    // The rollback comes only after the copy, so the copy was taken while the write was pending.
    inny.Wykonaj(QStringLiteral("ROLLBACK;"));

    // The copy's name is DataFile followed by the clock's date and minute. The fixed clock makes
    // this exact name predictable.
    const QString kopia = Folder() + QStringLiteral("/DataFile 2014.09.16 08.05.dat");
    EXPECT_TRUE(udana);
    EXPECT_EQ(raport, kUdana + kopia);
    EXPECT_EQ(Pliki(Folder()), QStringList{QStringLiteral("DataFile 2014.09.16 08.05.dat")});
    TSurowaBaza b(kopia);
    EXPECT_EQ(b.Wartosc(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // Only the committed persons appear, not the pending row.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Imie FROM Osoby ORDER BY Id")),
              (QStringList{"Jan", "Anna", U("Piotr")}));
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki")), 2);
    // The copy opens in the program like the file itself.
    db.reset();
    // db is released first, so the copy is opened on its own and loads both Wydatki rows.
    auto zKopii = Otworz(kopia);
    EXPECT_EQ(zKopii->Kolekcje()->Wydatki().Count(), 2);
}

TEST_F(KopiaBazy, CopyWhileAnotherProcessHoldsAReadTransactionIsWholeAndHoldsEverySavedRow) {
    // A row saved through the program just before.
    NowyWydatek(-1, 12.34, 2, 1, 2, QStringLiteral("zapisany"));
    // The row is saved through the program, so it is committed to the file before the reader
    // process starts.
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);

    // Another process opens a read transaction on the file and keeps it until told to stop.
    int gotowy[2], koniec[2];
    // Two pipes: gotowy lets the child tell the parent its read transaction is open, and koniec
    // tells the child to end it.
    ASSERT_EQ(pipe(gotowy), 0);
    ASSERT_EQ(pipe(koniec), 0);
    const QByteArray plik = Sciezka().toUtf8();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child uses the raw SQLite API and leaves through _exit, so no test-framework or Qt
    // teardown runs in the forked process.
    if (pid == 0) {
        sqlite3* b = nullptr;
        char c = 0;
        // A plain BEGIN is deferred in SQLite. The SELECT is what takes the read lock, so both
        // must succeed before the child reports ready.
        const bool ok = sqlite3_open_v2(plik.constData(), &b, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                        sqlite3_exec(b, "BEGIN; SELECT count(*) FROM Wydatki;", nullptr, nullptr, nullptr) == SQLITE_OK;
        // 'r' means the lock is held and 'x' means opening or reading failed. The parent accepts
        // only 'r'.
        c = ok ? 'r' : 'x';
        // Exit code 2 if either end of the handshake fails.
        if (write(gotowy[1], &c, 1) != 1 || read(koniec[0], &c, 1) != 1) _exit(2);
        sqlite3_exec(b, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(b);
        _exit(ok ? 0 : 1);
    }
    char c = 0;
    // Blocks until the child holds its read lock, so the copy below runs while that lock is held.
    ASSERT_EQ(read(gotowy[0], &c, 1), 1);
    ASSERT_EQ(c, 'r');
    bool udana = false;
    const QString raport = db->UtworzKopieBazyDanych(Folder(), &udana);
    // Any byte ends the child's wait. It is sent only after the copy has returned.
    c = 'k';
    ASSERT_EQ(write(koniec[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Exit code 0 means the child's open and read both succeeded.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int f : {gotowy[0], gotowy[1], koniec[0], koniec[1]}) close(f);

    // On failure the report is printed, to show why the copy failed.
    ASSERT_TRUE(udana) << raport.toStdString();
    TSurowaBaza kopia(Folder() + QStringLiteral("/DataFile 2014.09.16 08.05.dat"));
    TSurowaBaza oryginal(Sciezka());
    EXPECT_EQ(kopia.Wartosc(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // Every table of the original must match the copy row for row, each ordered by its first
    // column.
    for (const QString& t : oryginal.Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        EXPECT_EQ(kopia.Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t)),
                  oryginal.Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t)))
            << t.toStdString();
    // The row saved before the reader started is in the copy.
    EXPECT_EQ(kopia.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki WHERE Komentarz = 'zapisany'")), 1);
}

TEST_F(KopiaBazy, CopiesOfOtherDaysSitSideBySideAndTheSameMinuteIsReplaced) {
    EXPECT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(kUdana));
    // A fourth person is added between two copies made in the same minute.
    Sql(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Usuniety, Waga) VALUES ('Ola', 'Lis', 0, 1);"));
    EXPECT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(kUdana));
    // Still one file: the second copy replaced the first.
    EXPECT_EQ(Pliki(Folder()), QStringList{QStringLiteral("DataFile 2014.09.16 08.05.dat")});
    // Four persons shows that the file kept is the newer copy.
    EXPECT_EQ(TSurowaBaza(Folder() + QStringLiteral("/DataFile 2014.09.16 08.05.dat"))
                  .Liczba(QStringLiteral("SELECT COUNT(*) FROM Osoby")),
              4);

    // Moving the clock a day on, at the same minute, gives a second file alongside the first.
    Zegar::UstawStaly(QDateTime(QDate(2014, 9, 17), QTime(8, 5, 0)));
    EXPECT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(kUdana));
    EXPECT_EQ(Pliki(Folder()), (QStringList{QStringLiteral("DataFile 2014.09.16 08.05.dat"),
                                            QStringLiteral("DataFile 2014.09.17 08.05.dat")}));
}

TEST_F(KopiaBazy, FailedCopyLeavesTheEarlierCopyOfTheSameMinuteAndNoLeftovers) {
    ASSERT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(kUdana));
    const QString kopia = Folder() + QStringLiteral("/DataFile 2014.09.16 08.05.dat");
    const QByteArray przed = ZawartoscPliku(kopia);
    // The program's own connection is in the middle of writing: SQLite refuses to copy it.
    db->DataBase().RozpocznijTransakcje();
    // The program's own connection now has an open transaction with a pending insert.
    db->DataBase().Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Usuniety, Waga) VALUES ('Ola', 'Lis', 0, 1);"));
    // udana starts true, so the test proves the call sets it to false.
    bool udana = true;
    const QString raport = db->UtworzKopieBazyDanych(Folder(), &udana);
    // The rollback comes after the copy attempt, so the attempt saw the open transaction.
    db->DataBase().WycofajTransakcje();

    EXPECT_FALSE(udana);
    EXPECT_TRUE(raport.startsWith(QStringLiteral("Nie udało się utworzyć kopii bazy danych, nie masz do tego "
                                                 "odpowiednich uprawnień. Upewnij się że program Kasomir został "
                                                 "uruchomiony z prawami administratora !!!\r")))
        << raport.toStdString();
    // The earlier copy's bytes are unchanged, so a failed copy does not overwrite it.
    EXPECT_EQ(ZawartoscPliku(kopia), przed);
    EXPECT_EQ(Pliki(Folder()), QStringList{QStringLiteral("DataFile 2014.09.16 08.05.dat")});
}

TEST_F(KopiaBazy, ACopyFailingItsIntegrityCheckIsNotKept) {
    ASSERT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(kUdana));
    const QString kopia = Folder() + QStringLiteral("/DataFile 2014.09.16 08.05.dat");
    const QByteArray przed = ZawartoscPliku(kopia);
    // The check is asked of the fresh copy itself and gives SQLite's answer for a damaged file.
    static QString sprawdzony;
    // The real check is saved here and restored right after the call, so later tests use it again.
    const TProjektDB::TSprawdzenieKopii wlasciwe = TProjektDB::SprawdzenieKopii();
    // The lambda captures nothing, which is why it records the file it was handed in the static
    // sprawdzony.
    TProjektDB::SprawdzenieKopii() = [](sqlite3* k) {
        sprawdzony = QString::fromUtf8(sqlite3_db_filename(k, "main"));
        // Any answer other than a passing one makes the copy count as failed.
        return QStringLiteral("*** in database main ***\nPage 3: btreeInitPage() returns error code 11");
    };
    bool udana = true;
    const QString raport = db->UtworzKopieBazyDanych(Folder(), &udana);
    TProjektDB::SprawdzenieKopii() = wlasciwe;

    EXPECT_FALSE(udana);
    EXPECT_TRUE(raport.contains(QStringLiteral("Kopia bazy danych nie przeszła sprawdzenia: *** in database main ***")))
        << raport.toStdString();
    // The check ran on the temporary file, not on the copy's final name.
    EXPECT_TRUE(sprawdzony.contains(QStringLiteral(".kopia-"))) << sprawdzony.toStdString();
    // Neither the failed copy nor its temporary file is kept; the earlier copy stays as it was.
    EXPECT_EQ(Pliki(Folder()), QStringList{QStringLiteral("DataFile 2014.09.16 08.05.dat")});
    EXPECT_EQ(ZawartoscPliku(kopia), przed);
    // OstatniaKopia still names the earlier good copy.
    EXPECT_TRUE(db->OstatniaKopia() == kopia);
}

TEST_F(KopiaBazy, FolderCases) {
    // Blank: beside the data file.
    EXPECT_EQ(db->UtworzKopieBazyDanych(QStringLiteral("  ")), kUdana + Sciezka(QStringLiteral("DataFile 2014.09.16 08.05.dat")));
    // Missing: made with its parents.
    const QString gleboki = fFolder.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(db->UtworzKopieBazyDanych(gleboki).startsWith(kUdana));
    EXPECT_TRUE(QFileInfo(gleboki + QStringLiteral("/DataFile 2014.09.16 08.05.dat")).isFile());
    // Cannot be made (a file stands in the way).
    QFile przeszkoda(fFolder.filePath(QStringLiteral("plik")));
    // A plain file named plik makes the folder plik/x impossible to create.
    ASSERT_TRUE(przeszkoda.open(QIODevice::WriteOnly));
    przeszkoda.close();
    // The path in this report ends with a slash.
    EXPECT_EQ(db->UtworzKopieBazyDanych(fFolder.filePath(QStringLiteral("plik/x"))),
              QStringLiteral("Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!\rFolder ten to: ") +
                  fFolder.filePath(QStringLiteral("plik/x/")));
    // Cannot be written.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        // TBlokadaZapisu takes write permission away from the folder for its lifetime. When it
        // cannot, Zadzialalo is false and the check is skipped.
        TBlokadaZapisu blokada(Folder());
        if (blokada.Zadzialalo()) {
            EXPECT_TRUE(db->UtworzKopieBazyDanych(Folder()).startsWith(
                QStringLiteral("Nie masz uprawnień do zapisu w folderze, w którym tworzona będzie kopia bazy danych !!!")));
        }
    }
    // None of the refused attempts left a file in kopie.
    EXPECT_TRUE(Pliki(Folder()).isEmpty());
}

TEST_F(KopiaBazy, FileWithOnlyCategoriesAndPersonsIsCopied) {
    // The file is cleared and refilled with only default categories and test persons, then
    // reloaded into the collections.
    db->WyczyscWszystkieDane();
    db->UtworzDomyslneKategorie(Pusta);
    db->DodajDoBazyOsobyTestowe();
    db->WczytajDaneZTabelDoKolekcji(Pusta);
    bool udana = false;
    EXPECT_TRUE(db->UtworzKopieBazyDanych(Folder(), &udana).startsWith(kUdana));
    // A file holding no transactions still counts as not empty.
    EXPECT_TRUE(udana);
}

TEST_F(KopiaBazy, EmptyFileIsNotCopied) {
    db.reset();
    // db is released before its file is removed, and Otworz then opens a new file at the same
    // path.
    QFile::remove(Sciezka());
    db = Otworz();
    // udana starts true, so the test proves the call sets it to false.
    bool udana = true;
    EXPECT_EQ(db->UtworzKopieBazyDanych(Folder(), &udana),
              QStringLiteral("Baza danych jest pusta, kopia nie została utworzona !!!"));
    EXPECT_FALSE(udana);
    // The folder may or may not exist, but it must hold no file.
    EXPECT_FALSE(QDir(Folder()).exists() && !Pliki(Folder()).isEmpty());
}

}  // namespace
