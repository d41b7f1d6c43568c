// The operations on the data file as a whole: wiping every table, default persons and test
// data, the statements of the SQL console, compacting, and the texts of the raw views.

#include "ZapisTestowy.h"

#include "db/PoleceniaBazy.h"
#include "db/PoleceniaSQL.h"
#include "db/WidokiSurowe.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

using namespace zapistestowy;
using bazatestowa::TSurowaBaza;

namespace {

// The fifteen tables the wipe must empty and whose AUTOINCREMENT counters it must drop. The tests
// walk this list both to plant counters and to check the result. Czestotliwosci and GrupyKategorii
// are left out on purpose, so they can show that a table outside the list keeps its rows.
const QStringList kWyczyszczane = {
    "Wydatki", "Przychody", "Oszczednosci", "HistoriaPrzelewow", "StanOszczednosci", "KategorieWydatkow",
    "KategoriePrzychodow", "KategorieOszczednosci", "Osoby", "ZleceniaStale", "HistoriaZlecenStalych", "Plany",
    "Ograniczenia", "Lokaty", "HarmonogramyLokat"};

// Adds two helpers on top of the open database that TTestZapisu provides: one counts the rows of a
// table, the other takes a snapshot of every table. The snapshot lets a test prove that a refused
// or failed operation changed nothing in the file.
class Utrzymanie : public TTestZapisu {
protected:
    // A fresh file with the fixture's data.
    void NowyPlik() {
        // The database object is released before the file is deleted. SetUp then opens the path
        // anew and builds the fixture data from scratch. Table-driven tests call this for each
        // case, so no case sees what an earlier case did to the file.
        db.reset();
        QFile::remove(Sciezka());
        TTestZapisu::SetUp();
    }
    long long Wierszy(const QString& tabela) {
        // The table name goes into double quotes so that it is read as an identifier, exactly as
        // written.
        return Liczba(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(tabela));
    }
    // Every table with its rows, to show that nothing changed.
    QStringList CalaBaza() {
        // The table names come from sqlite_master in name order, and each table's rows are sorted
        // by the first column. Two snapshots are therefore equal only when the same tables hold
        // the same rows. sqlite_sequence is listed as a table too, so changed counters also show
        // up.
        QStringList wynik;
        for (const QString& t : Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
            wynik << t << Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
        return wynik;
    }
};

// ---- wiping -------------------------------------------------------------------------------------

TEST_F(Utrzymanie, WipeEmptiesTheFifteenTablesResetsTheirCountersAndKeepsTheProgramsOwn) {
    // The count is taken before the wipe and asserted above zero. The later equality then proves
    // the table survived, rather than having been empty all along.
    const long long czestotliwosci = Wierszy(QStringLiteral("Czestotliwosci"));
    ASSERT_GT(czestotliwosci, 0);
    // This gives one table outside the wipe list a known row, so the test can show afterwards that
    // its rows stay.
    Sql(QStringLiteral("INSERT INTO GrupyKategorii (Nazwa, Usuniety) VALUES ('grupa', 0);"));
    // The counters exist only after an AUTOINCREMENT insert: make one for every table.
    for (const QString& t : kWyczyszczane)
        Sql(QStringLiteral("INSERT OR REPLACE INTO sqlite_sequence (name, seq) VALUES ('%1', 77);").arg(t));
    // SQLite's advice: no double-quoted strings.  A wipe relying on them would keep the counters.
    sqlite3_db_config(db->DataBase().Uchwyt(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // Double-quoted string literals are now refused in schema statements as well as in data
    // statements. The last argument is only SQLite's optional output pointer, which the test does
    // not need.
    sqlite3_db_config(db->DataBase().Uchwyt(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);

    // The wipe now runs on the program's own connection, with the strict quoting rules switched
    // on.
    db->WyczyscWszystkieDane();

    // The table's name is streamed into the failure message, so a failing check shows which of the
    // fifteen tables kept rows.
    for (const QString& t : kWyczyszczane) EXPECT_EQ(Wierszy(t), 0) << t.toStdString();
    // join(\"','\") together with the quotes in the format builds the list
    // ('Wydatki','Przychody',...). A count of zero means that every counter planted at 77 was
    // deleted.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name IN ('%1')")
                         .arg(kWyczyszczane.join(QStringLiteral("','")))),
              0);
    // The program's own tables outside the list keep exactly what they held before.
    EXPECT_EQ(Wierszy(QStringLiteral("Czestotliwosci")), czestotliwosci);
    EXPECT_EQ(Wierszy(QStringLiteral("GrupyKategorii")), 1);
    // The in-memory collections must be emptied together with the file, not only the file.
    EXPECT_FALSE(K().KolekcjeZawierajaDane());

    // The first new rows get id 1 again, through the program's own save.
    db->WpiszDaneTestowe();
    // Under AUTOINCREMENT, SQLite gives a new row the larger of the table's highest id and the
    // stored counter, plus one. With an empty table and a counter left at 77, the first row would
    // get 78. Getting 1 here proves the counter was removed.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT min(Id) FROM Wydatki")), 1);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT min(Id) FROM Osoby")), 1);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT min(Id) FROM KategorieWydatkow")), 1);
}

// The other connection's lock makes the wipe fail partway. The test checks that neither the file
// nor memory is left half-wiped.
TEST_F(Utrzymanie, WipeThatFailsDeletesNothing) {
    // Another program holds the file for writing: the wipe waits, gives up and leaves all.
    const QStringList przed = CalaBaza();
    TSurowaBaza inny(Sciezka());
    // BEGIN IMMEDIATE takes the write lock on the second connection at once. The wipe's own write
    // transaction therefore cannot start, and it ends in EBladBazy.
    inny.Wykonaj(QStringLiteral("BEGIN IMMEDIATE;"));
    EXPECT_THROW(db->WyczyscWszystkieDane(), EBladBazy);
    // The lock is released before the snapshot is compared, so the second connection no longer
    // holds the file during the comparison.
    inny.Wykonaj(QStringLiteral("ROLLBACK;"));
    EXPECT_EQ(CalaBaza(), przed);
    // Memory keeps its data, so the collections were not cleared ahead of a file wipe that then
    // failed.
    EXPECT_TRUE(K().KolekcjeZawierajaDane());
}

// ---- default persons and test data --------------------------------------------------------------

TEST_F(Utrzymanie, DefaultPersonsAreTheTwoOfTheTable) {
    // The wipe empties Osoby and drops its counter. The two default persons therefore get ids 1
    // and 2, which is what the expected rows spell out.
    db->WyczyscWszystkieDane();
    db->DodajDoBazyOsobyTestowe();
    // Each expected row is the selected columns joined by '|', in the order of the SELECT.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga FROM Osoby "
                                     "ORDER BY Id")),
              (QStringList{U("1|Jan|Iksiński|Janek|ul. Zaciszna 15/23|555-555-555|0|10"),
                           U("2|Zosia|Iksińska|Zosieńka|ul. Zaciszna 15/23|444-444-444|0|10")}));
}

TEST_F(Utrzymanie, TestDataCountsFollowTheDefaultCategories) {
    db->WyczyscWszystkieDane();
    db->WpiszDaneTestowe();
    // The number of paying savings categories is read from the file. The savings checks below then
    // follow it, while 19 is asserted once against the default list.
    const long long placace = Liczba(QStringLiteral("SELECT count(*) FROM KategorieOszczednosci WHERE MoznaZaplacic = 1"));
    EXPECT_EQ(placace, 19);  // counted by hand in the default list
    EXPECT_EQ(Wierszy(QStringLiteral("Wydatki")), 21);
    EXPECT_EQ(Wierszy(QStringLiteral("Przychody")), 21);
    // Exactly one savings entry is written for each paying category.
    EXPECT_EQ(Wierszy(QStringLiteral("Oszczednosci")), placace);
    EXPECT_EQ(Wierszy(QStringLiteral("Osoby")), 2);
    // Test data writes the whole default list of expense categories.
    EXPECT_EQ(Wierszy(QStringLiteral("KategorieWydatkow")), db->DomyslneKategorieWydatkow().size());
    // Every savings entry belongs to a different paying category; every entry points at rows
    // that exist; amounts lie in their ranges, with at most two decimals; dated now.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT count(DISTINCT IdKategoriaOszczednosci) FROM Oszczednosci o JOIN "
                                    "KategorieOszczednosci k ON k.Id = o.IdKategoriaOszczednosci WHERE k.MoznaZaplacic = 1")),
              placace);
    // The query counts expenses that break any one rule: a missing category, person or paying
    // savings category, an amount outside 0 up to but not including 800, more than two decimals
    // (12.345 fails round(Ile, 2) = Ile), or a different stored date. Zero means every row passes.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT count(*) FROM Wydatki w WHERE w.IdKategoriaWydatki NOT IN (SELECT Id FROM "
                                    "KategorieWydatkow) OR w.IdOsoba NOT IN (SELECT Id FROM Osoby) OR "
                                    "w.IdKategoriaOszczednosci NOT IN (SELECT Id FROM KategorieOszczednosci WHERE "
                                    "MoznaZaplacic = 1) OR Ile < 0 OR Ile >= 800 OR round(Ile, 2) <> Ile OR Data <> "
                                    "'2014-09-16 08:05'")),
              0);
    // Incomes need an existing category and an amount from 0 up to but not including 1000.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT count(*) FROM Przychody WHERE IdKategoriaPrzychody NOT IN (SELECT Id FROM "
                                    "KategoriePrzychodow) OR Ile < 0 OR Ile >= 1000")),
              0);
    // The collections hold what the file holds.
    EXPECT_EQ(K().Wydatki().Count(), 21);
    // After the test data is written, the collections are reloaded to the same counts as the file.
    EXPECT_EQ(K().Przychody().Count(), 21);
    EXPECT_EQ(K().Oszczednosci().Count(), placace);
}

TEST_F(Utrzymanie, TestDataWithoutCategoriesIsRefused) {
    // The wipe comes first, so the expense table starts empty and any row counted afterwards could
    // only come from a partial write of test data.
    db->WyczyscWszystkieDane();
    // Categories cannot be written: the list named in the statements does not exist.
    Sql(QStringLiteral("DROP TABLE KategorieWydatkow;"));
    // CHECK (Id < 0) rejects every id that SQLite hands out on its own; in an empty table that is
    // 1. Writing any category therefore fails.
    Sql(QStringLiteral("CREATE TABLE KategorieWydatkow (Id INTEGER PRIMARY KEY, Opis VARCHAR, Usuniety BOOL, Waga "
                       "INTEGER, IdGrupaKategorii INTEGER DEFAULT -1, CHECK (Id < 0));"));
    // The failure surfaces as EBladBazy, and no expense row is left behind from the partly written
    // test data.
    EXPECT_THROW(db->WpiszDaneTestowe(), EBladBazy);
    EXPECT_EQ(Wierszy(QStringLiteral("Wydatki")), 0);
}

// ---- the SQL console ----------------------------------------------------------------------------

TEST(PodzialPolecen, Cases) {
    // Each case pairs the text typed into the console with the statements it must become. Empty or
    // blank text gives nothing, and a missing final semicolon is added. Line breaks, including
    // CRLF, inside one statement become single spaces. A semicolon splits only at the end of a
    // line, so "SELECT 1; SELECT 2;" on one line stays one entry.
    const struct {
        const char* tekst;
        QStringList polecenia;
    } przypadki[] = {
        {"", {}},
        {"\n  \n\t", {}},
        {"DELETE FROM Wydatki", {"DELETE FROM Wydatki;"}},
        {"DELETE FROM Wydatki;\nDELETE FROM Przychody;", {"DELETE FROM Wydatki;", "DELETE FROM Przychody;"}},
        {"UPDATE Wydatki\nSET Ile = 1;", {"UPDATE Wydatki SET Ile = 1;"}},
        {"UPDATE Wydatki\r\nSET Ile = 1\r\nWHERE Id = 2;\r\n", {"UPDATE Wydatki SET Ile = 1 WHERE Id = 2;"}},
        {"SELECT 1; SELECT 2;", {"SELECT 1; SELECT 2;"}},
        {"\n\nSELECT 1;\n\nSELECT 2", {"SELECT 1;", "SELECT 2;"}},
        {"SELECT 1\n", {"SELECT 1;"}},
    };
    // The input text is streamed into the failure message, so a failing case can be identified.
    for (const auto& p : przypadki)
        EXPECT_EQ(PodzielNaPoleceniaSQL(QString::fromUtf8(p.tekst)), p.polecenia) << p.tekst;
}

TEST(PoleceniaKasujace, SingleQuotedCounterName) {
    // The table name is a double-quoted identifier in the DELETE. The name in the sqlite_sequence
    // condition is a single-quoted string literal, which still works with the double-quote string
    // rules switched off.
    EXPECT_EQ(PoleceniaKasujaceDane(QStringLiteral("Wydatki")),
              (QStringList{QStringLiteral("DELETE FROM \"Wydatki\";"),
                           QStringLiteral("DELETE FROM SQLITE_SEQUENCE WHERE NAME = 'Wydatki';")}));
    // The menu item's statements are built against this TPlikiDB.
    TPlikiDB pliki(QStringLiteral("/tmp/x.dat"));
    int znalezione = 0;
    // The loop looks for the menu item with this title, and exactly one must exist. Its statements
    // are the deletes for Lokaty followed by those for HarmonogramyLokat, in that order.
    for (const auto& p : PozycjeMenuPolecenSQL()) {
        if (p.tytul != U("Lokaty i lokaty bankowe")) continue;
        ++znalezione;
        EXPECT_EQ(PoleceniaDlaPozycji(p, pliki),
                  PoleceniaKasujaceDane(QStringLiteral("Lokaty")) + PoleceniaKasujaceDane(QStringLiteral("HarmonogramyLokat")));
    }
    EXPECT_EQ(znalezione, 1);
}

TEST_F(Utrzymanie, ConsoleRunsTheStatementsAndReloadsEveryTable) {
    // The INSERT has no trailing semicolon; the splitter adds one before the statement runs.
    ASSERT_TRUE(db->WykonajWpisanePoleceniaSQL(
        PodzielNaPoleceniaSQL(QStringLiteral("UPDATE Wydatki\nSET Ile = 99 WHERE Id = 1;\n"
                                             "INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Ola', 'Lis', 5)\n"))));
    // Ile is a REAL column, so the value is cast to compare it as the whole number 99.
    EXPECT_EQ(Liczba(QStringLiteral("SELECT CAST(Ile AS INTEGER) FROM Wydatki WHERE Id = 1")), 99);
    EXPECT_EQ(Rekord(K().Wydatki(), 1)->Ile(), 99);
    // The fixture has three persons, so the one inserted through the console makes four. This
    // shows that Osoby was read again after the statements ran.
    EXPECT_EQ(K().Osoby().Count(), 4);
    // Saving the expenses now writes nothing back over the console's change.
    Rekord(K().Wydatki(), 2)->SetIle(7);
    Rekord(K().Wydatki(), 2)->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoWydatki(true);
    EXPECT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    // Row 1 still holds the console's 99, so the save did not write back a value from before the
    // console ran. Row 2 holds the edited 7.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Ile FROM Wydatki ORDER BY Id")), (QStringList{"1|99.0", "2|7.0"}));
    // No dialog at all was shown. If one was, the failure message lists every dialog text.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Teksty().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Utrzymanie, ConsoleStatementFailingInTheMiddleCommitsNothing) {
    // Each case has a description, the statements to run and a fragment the error text must
    // contain. The cases cover errors raised by SQLite, statements that end or roll back the
    // surrounding transaction, and statements the console refuses, even when they follow a comment
    // or share one text with other statements.
    const struct {
        const char* opis;
        QStringList polecenia;
        const char* fragment;
    } przypadki[] = {
        {"error in the second statement",
         {"DELETE FROM Wydatki;", "INSERT INTO Brak VALUES (1);", "DELETE FROM Przychody;"},
         "no such table: Brak"},
        {"a COMMIT of its own", {"DELETE FROM Wydatki;", "COMMIT;", "INSERT INTO Brak VALUES (1);"}, "COMMIT"},
        {"END and BEGIN in one text", {"DELETE FROM Wydatki; END; BEGIN;", "DELETE FROM Przychody;"}, "COMMIT"},
        {"a ROLLBACK of its own", {"DELETE FROM Wydatki;", "ROLLBACK;", "DELETE FROM Przychody;"}, "ROLLBACK"},
        {"a constraint", {"DELETE FROM Przychody;", "INSERT INTO Osoby (Id, Imie, Nazwisko, Waga) VALUES (1,'a','b',1);"},
         "UNIQUE"},
        // Statements that would change the program's own connection for the rest of the session.
        {"the journal switched off", {"DELETE FROM Wydatki;", "PRAGMA journal_mode=OFF;"}, "PRAGMA, ATTACH"},
        {"a pragma after a comment", {"DELETE FROM Wydatki; /* x */ pragma synchronous = 0;"}, "PRAGMA, ATTACH"},
        {"a file attached", {"DELETE FROM Wydatki;", "ATTACH DATABASE 'obcy.db' AS obcy;"}, "PRAGMA, ATTACH"},
        {"a file detached", {"DELETE FROM Wydatki;", "DETACH DATABASE obcy;"}, "PRAGMA, ATTACH"},
        {"vacuum", {"DELETE FROM Wydatki;", "-- porządki\n  vacuum;"}, "PRAGMA, ATTACH"},
        {"vacuum into a file", {"VACUUM INTO 'kopia.db';"}, "PRAGMA, ATTACH"},
    };
    // For each case: the statements are refused and the file is unchanged. Exactly one error
    // dialog appears and names the cause. No transaction is left open, and memory still holds the
    // fixture's two expenses.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QStringList przed = CalaBaza();
        const int boxes = fDialogi.Ile();
        EXPECT_FALSE(db->WykonajWpisanePoleceniaSQL(p.polecenia));
        EXPECT_EQ(CalaBaza(), przed);
        EXPECT_EQ(fDialogi.Ile(), boxes + 1);
        EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(QString::fromUtf8(p.fragment))) << fDialogi.Ostatni().tekst.toStdString();
        EXPECT_FALSE(db->DataBase().WTransakcji());
        EXPECT_EQ(K().Wydatki().Count(), 2);
    }
    // The connection is as the program made it, nothing was attached or written beside the file.
    EXPECT_EQ(db->DataBase().Liczba(QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")), 0);
    EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    // The folder holds only the data file: no copy from VACUUM INTO, no attached file and no
    // leftover journal.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
    // The console works again afterwards.
    EXPECT_TRUE(db->WykonajWpisanePoleceniaSQL({QStringLiteral("DELETE FROM Przychody;")}));
    EXPECT_EQ(K().Przychody().Count(), 0);
}

TEST_F(Utrzymanie, ConsoleRunThatTheProgramCouldNotReadBackCommitsNothing) {
    // Each case runs a statement that SQLite accepts but that leaves a value or column the
    // program's loader cannot read. The run must then be undone as a whole.
    const struct {
        const char* opis;
        const char* polecenie;
        const char* fragment;
    } przypadki[] = {
        {"a date that is no date", "UPDATE Wydatki SET Data='zla data' WHERE Id=1;",
         "Nie udało się wczytać tabeli \"Wydatki\": wartość \"zla data\" w kolumnie \"Data\" wiersza o Id 1 nie jest datą."},
        {"an amount that is no number", "UPDATE Przychody SET Ile='dużo' WHERE Id=1;", "\"Przychody\": wartość \"dużo\""},
        {"a weight that is no number", "INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Ola', 'Lis', 'ciężka');",
         "w kolumnie \"Waga\" wiersza o Id"},
        {"a column the loader reads", "ALTER TABLE Wydatki DROP COLUMN Zalacznik;", "Zalacznik"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QStringList przed = CalaBaza();
        // The pointer to the record and its date are kept, so the test can show afterwards that
        // memory was neither reloaded nor cleared.
        const auto wydatek = Rekord(K().Wydatki(), 1);
        const TDateTime data = wydatek->Data();
        EXPECT_FALSE(db->WykonajWpisanePoleceniaSQL({QString::fromUtf8(p.polecenie)}));
        EXPECT_EQ(CalaBaza(), przed);
        EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(QString::fromUtf8(p.fragment))) << fDialogi.Ostatni().tekst.toStdString();
        // Besides naming the cause, the error text must say that nothing was saved.
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(QStringLiteral("nic nie zostało zapisane")));
        // Memory is as it was: the same records, not a list read empty.
        EXPECT_EQ(Rekord(K().Wydatki(), 1), wydatek);
        EXPECT_EQ(wydatek->Data(), data);
        EXPECT_EQ(K().Wydatki().Count(), 2);
        EXPECT_EQ(K().Osoby().Count(), 3);
        // The rollback leaves no transaction open on the connection.
        EXPECT_FALSE(db->DataBase().WTransakcji());
    }
    // The next start takes the file.
    db.reset();
    EXPECT_EQ(BladOtwarcia(Sciezka()), QString());
}

TEST_F(Utrzymanie, ConsoleGivesTheRowsOfAQueryAndWhatEachStatementChanged) {
    // The text splits into two entries: the UPDATE, and the SELECT with the DELETE sharing one
    // line. The results come back per executed statement, so that shared entry gives two results,
    // and the comment-only line adds none.
    const TWynikPolecenSQL w = db->WykonajWpisanePoleceniaSQLBezKomunikatu(
        PodzielNaPoleceniaSQL(QStringLiteral("UPDATE Wydatki SET Komentarz = 'x';\n"
                                             "SELECT Id, Ile, Komentarz FROM Wydatki ORDER BY Id; DELETE FROM Przychody WHERE 0;\n"
                                             "-- nothing but a comment\n")));
    ASSERT_EQ(w.polecenia.size(), 3u);
    EXPECT_EQ(w.polecenia[0].sql, QStringLiteral("UPDATE Wydatki SET Komentarz = 'x';"));
    EXPECT_FALSE(w.polecenia[0].zapytanie);
    // The UPDATE changed both of the fixture's expenses.
    EXPECT_EQ(w.polecenia[0].wierszy, 2);
    EXPECT_TRUE(w.polecenia[1].zapytanie);
    EXPECT_EQ(w.polecenia[1].wierszy, 2);
    EXPECT_EQ(w.polecenia[2].sql, QStringLiteral("DELETE FROM Przychody WHERE 0;"));
    EXPECT_EQ(w.polecenia[2].wierszy, 0);
    // The SELECT's rows are kept in wynik, with column names taken from the query.
    ASSERT_TRUE(w.MaWynik());
    EXPECT_EQ(w.wynik.kolumny, (QStringList{"Id", "Ile", "Komentarz"}));
    ASSERT_EQ(w.wynik.wierszy, 2);
    // Cell (0, 0) is the first row's Id. Cell (1, 2) is the second row's Komentarz after the
    // UPDATE.
    EXPECT_EQ(w.wynik.Wartosc(0, 0), QStringLiteral("1"));
    EXPECT_EQ(w.wynik.Wartosc(1, 2), QStringLiteral("x"));
    const QString opis = OpisWynikuPolecenSQL(w);
    // In the description, each statement's text is followed by \r and four spaces, then its change
    // count in Polish.
    EXPECT_TRUE(opis.contains(QStringLiteral("UPDATE Wydatki SET Komentarz = 'x';\r    zmieniono: 2 wiersze"))) << opis.toStdString();
    EXPECT_TRUE(opis.contains(QStringLiteral("wynik: 2 wiersze"))) << opis.toStdString();
    EXPECT_TRUE(opis.contains(QStringLiteral("DELETE FROM Przychody WHERE 0;\r    zmieniono: 0 wierszy"))) << opis.toStdString();
}

TEST(LiczbaWierszy, PolishForms) {
    // In Polish, 1 takes "wiersz". Numbers ending in 2 to 4 take "wiersze", except those ending in
    // 12 to 14. Every other number takes "wierszy". So 22 and 1024 take "wiersze", while 112 and
    // 101 take "wierszy".
    const std::pair<long long, const char*> przypadki[] = {{0, "0 wierszy"},   {1, "1 wiersz"},     {2, "2 wiersze"},
                                                          {4, "4 wiersze"},   {5, "5 wierszy"},    {12, "12 wierszy"},
                                                          {14, "14 wierszy"}, {22, "22 wiersze"},  {101, "101 wierszy"},
                                                          {112, "112 wierszy"}, {1024, "1024 wiersze"}};
    for (const auto& [n, tekst] : przypadki) EXPECT_EQ(LiczbaWierszy(n), QString::fromUtf8(tekst)) << n;
}

TEST_F(Utrzymanie, ConsoleRefusesWhileATableIsUnsaved) {
    // The record is edited in memory and marked as unsaved, but not saved.
    Rekord(K().Wydatki(), 1)->SetIle(5);
    Rekord(K().Wydatki(), 1)->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoWydatki(true);
    const QStringList przed = CalaBaza();
    // The console refuses before running anything, and the file stays as it was.
    EXPECT_FALSE(db->WykonajWpisanePoleceniaSQL({QStringLiteral("DELETE FROM Przychody;")}));
    EXPECT_EQ(CalaBaza(), przed);
    EXPECT_TRUE(fDialogi.BylTekst(U("Przed wykonywaniem poleceń SQL wszystkie tabele muszą być zapisane !!!\rNiezapisane "
                                    "tabele: ")));
    // The unsaved edit of 5 stays in memory, so the refusal did not reload the table.
    EXPECT_EQ(Rekord(K().Wydatki(), 1)->Ile(), 5);
}

TEST_F(Utrzymanie, ConsoleThatDropsATableGetsItBackEmpty) {
    // Both drops succeed. Afterwards the table can be counted again and the view is listed in
    // sqlite_master again, so the program recreated both after the statements ran.
    EXPECT_TRUE(db->WykonajWpisanePoleceniaSQL({QStringLiteral("DROP TABLE Plany;"), QStringLiteral("DROP VIEW vWydatki;")}));
    EXPECT_EQ(Wierszy(QStringLiteral("Plany")), 0);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'vWydatki'")), 1);
    // The recreated table is empty, and the collection read from it is empty too.
    EXPECT_EQ(K().Plany().Count(), 0);
}

// ---- compacting ---------------------------------------------------------------------------------

TEST_F(Utrzymanie, CompactingShrinksTheFileAndKeepsEveryRow) {
    // Room to give back: a large table filled and emptied again.
    Sql(QStringLiteral("CREATE TABLE Balast (t TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 2000) INSERT INTO Balast SELECT hex(randomblob(200)) FROM n; DELETE FROM Balast;"));
    // The ballast is 2000 rows of 400 hex characters each, later deleted. The file keeps those
    // free pages until it is compacted, which is why it must shrink to less than half its size.
    const QStringList przed = CalaBaza();
    const qint64 rozmiar = QFileInfo(Sciezka()).size();
    // The result reports the file size from before and after the compaction, both checked against
    // the real file.
    const TWynikKompresji w = db->KompresujBazeDanych();
    EXPECT_EQ(w.przed, rozmiar);
    EXPECT_EQ(w.po, QFileInfo(Sciezka()).size());
    EXPECT_LT(w.po, w.przed / 2);
    EXPECT_EQ(CalaBaza(), przed);
    // Besides every row being kept, SQLite's own integrity check passes on the compacted file.
    EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    const QString raport = RaportKompresji(w);
    EXPECT_TRUE(raport.startsWith(U("Baza danych została skompresowana !!!\r\nRozmiar pliku przed kompresją: ")));
    EXPECT_TRUE(raport.contains(U("Odzyskano: ")));
    // Saving still works on the compacted file.
    Rekord(K().Wydatki(), 1)->SetIle(3);
    Rekord(K().Wydatki(), 1)->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoWydatki(true);
    EXPECT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT CAST(Ile AS INTEGER) FROM Wydatki WHERE Id = 1")), 3);
}

TEST_F(Utrzymanie, CompactingThatFailsLeavesTheFileAsItWas) {
    // One 50000-byte random blob as hex is 100000 characters. Once deleted, it leaves free pages
    // for VACUUM to reclaim.
    Sql(QStringLiteral("CREATE TABLE Balast (t TEXT); INSERT INTO Balast VALUES (hex(randomblob(50000))); DELETE FROM Balast;"));
    // The whole file is compared byte by byte, so even a partial rewrite would show.
    const QByteArray przed = bazatestowa::ZawartoscPliku(Sciezka());
    // Another program is writing: VACUUM cannot take the file.
    TSurowaBaza inny(Sciezka());
    inny.Wykonaj(QStringLiteral("BEGIN IMMEDIATE;"));
    // While the other connection holds its write transaction, VACUUM cannot take the file, and the
    // call throws EBladBazy.
    EXPECT_THROW(db->KompresujBazeDanych(), EBladBazy);
    inny.Wykonaj(QStringLiteral("ROLLBACK;"));
    EXPECT_EQ(bazatestowa::ZawartoscPliku(Sciezka()), przed);
    // The failed compaction leaves no transaction open.
    EXPECT_FALSE(db->DataBase().WTransakcji());
}

// ---- the page's commands with their questions ---------------------------------------------------

TEST_F(Utrzymanie, CommandsFollowTheAnswers) {
    enum Polecenie { Wyczysc, Kategorie, Testowe };
    // Each case lists the command, the answers queued for its questions in order, the expected
    // result, and the row counts afterwards. A count of -1 means the file and memory must be
    // unchanged.
    const struct {
        const char* opis;
        Polecenie polecenie;
        std::vector<TPrzycisk> odpowiedzi;
        TWynikPoleceniaBazy wynik;
        long long wydatkow, osob, kategoriiWydatkow;  // -1: as before
    } przypadki[] = {
        {"wipe declined", Wyczysc, {pNie}, TWynikPoleceniaBazy::Anulowano, -1, -1, -1},
        {"wipe", Wyczysc, {pTak}, TWynikPoleceniaBazy::Wykonano, 0, 0, 0},
        {"categories: offer declined", Kategorie, {pNie}, TWynikPoleceniaBazy::Anulowano, -1, -1, -1},
        {"categories: the wipe's own question declined", Kategorie, {pTak, pNie}, TWynikPoleceniaBazy::Anulowano, -1, -1, -1},
        {"categories with persons", Kategorie, {pTak, pTak, pTak}, TWynikPoleceniaBazy::Wykonano, 0, 2, 119},
        {"categories without persons", Kategorie, {pTak, pTak, pNie}, TWynikPoleceniaBazy::Wykonano, 0, 0, 119},
        {"test data: the wipe's question declined", Testowe, {pTak, pNie}, TWynikPoleceniaBazy::Anulowano, -1, -1, -1},
        {"test data", Testowe, {pTak, pTak}, TWynikPoleceniaBazy::Wykonano, 21, 2, 119},
    };
    // The expected category counts in the cases rest on the default list having 119 entries, so
    // the size is asserted first.
    ASSERT_EQ(db->DomyslneKategorieWydatkow().size(), 119);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A fresh file for every case, so an earlier wipe or test-data run cannot affect the next
        // case.
        NowyPlik();
        const QStringList przed = CalaBaza();
        // The answers are queued before the call and taken in order, one for each question asked.
        for (TPrzycisk o : p.odpowiedzi) fDialogi.Odpowiedz(o);
        const int boxes = fDialogi.Ile();
        // The result starts as Blad, so an enum value without a case in the switch shows up as a
        // mismatch.
        TWynikPoleceniaBazy w = TWynikPoleceniaBazy::Blad;
        switch (p.polecenie) {
        case Wyczysc: w = WyczyscWszystkieDaneZPytaniem(*db, nullptr); break;
        case Kategorie: w = UtworzPodstawoweKategorieZPytaniami(*db, nullptr); break;
        case Testowe: w = WpiszDaneTestoweZPytaniami(*db, nullptr); break;
        }
        EXPECT_EQ(w, p.wynik);
        // Exactly one dialog appears for each queued answer: no question is skipped and no extra
        // message is shown.
        EXPECT_EQ(fDialogi.Ile() - boxes, static_cast<int>(p.odpowiedzi.size())) << fDialogi.Teksty().join('\n').toStdString();
        // Every queued answer was used, so no question the case expected went unasked.
        EXPECT_EQ(fDialogi.IleOdpowiedziZostalo(), 0);
        if (p.wydatkow < 0) {
            EXPECT_EQ(CalaBaza(), przed);
            EXPECT_EQ(K().Wydatki().Count(), 2);
        } else {
            EXPECT_EQ(Wierszy(QStringLiteral("Wydatki")), p.wydatkow);
            EXPECT_EQ(Wierszy(QStringLiteral("Osoby")), p.osob);
            EXPECT_EQ(Wierszy(QStringLiteral("KategorieWydatkow")), p.kategoriiWydatkow);
            // No command in the table writes plans, not even the test data.
            EXPECT_EQ(Wierszy(QStringLiteral("Plany")), 0);
            // The collections match the file.
            EXPECT_EQ(K().Wydatki().Count(), p.wydatkow);
            EXPECT_EQ(K().Osoby().Count(), p.osob);
            EXPECT_EQ(K().KategorieWydatki().Count(), p.kategoriiWydatkow);
        }
    }
}

TEST_F(Utrzymanie, WipeQuestionNamesTheTablesAndAnErrorShowsTheConnectionBox) {
    // The answer yes to the wipe question is queued, so the wipe actually starts and then meets
    // the other connection's lock.
    fDialogi.Odpowiedz(pTak);
    TSurowaBaza inny(Sciezka());
    inny.Wykonaj(QStringLiteral("BEGIN IMMEDIATE;"));
    EXPECT_EQ(WyczyscWszystkieDaneZPytaniem(*db, nullptr), TWynikPoleceniaBazy::Blad);
    inny.Wykonaj(QStringLiteral("ROLLBACK;"));
    // Exactly two dialogs appear: the question first, then the error.
    ASSERT_EQ(fDialogi.Ile(), 2);
    const TKomunikat pytanie = fDialogi.Komunikaty()[0].komunikat;
    EXPECT_EQ(pytanie.tytul, Tytuly::Uwaga);
    EXPECT_EQ(pytanie.ikona, TIkona::Ostrzezenie);
    // The question's text ends with the names of the tables in use, each followed by \r\n.
    EXPECT_TRUE(pytanie.tekst.endsWith(db->PlikiDB()->NazwyUzywanychTabel().join(QStringLiteral("\r\n")) +
                                       QStringLiteral("\r\n")));
    EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
    EXPECT_TRUE(fDialogi.Ostatni().tekst.startsWith(U("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się")));
    // The failed wipe left the expenses in memory.
    EXPECT_EQ(K().Wydatki().Count(), 2);
}

TEST_F(Utrzymanie, CompactingCommandCases) {
    const QString folder = fFolder.filePath(QStringLiteral("kopie"));
    // Each case fixes whether a table is unsaved, whether a copy is asked for, and whether the
    // copy folder is blocked. It also gives the expected result, a fragment of the final message
    // and the number of copies left in the folder.
    const struct {
        const char* opis;
        bool niezapisana;
        bool kopia;
        bool folderZablokowany;
        TWynikPoleceniaBazy wynik;
        const char* tekst;
        int kopii;
    } przypadki[] = {
        {"unsaved table", true, false, false, TWynikPoleceniaBazy::Anulowano,
         "Przed kompresją bazy danych wszystkie tabele muszą być zapisane !!!\rNiezapisane tabele: Wydatki", 0},
        {"without a copy", false, false, false, TWynikPoleceniaBazy::Wykonano, "Baza danych została skompresowana !!!", 0},
        {"with a copy", false, true, false, TWynikPoleceniaBazy::Wykonano, "Kopia bazy danych sprzed kompresji: ", 1},
        {"copy impossible", false, true, true, TWynikPoleceniaBazy::Blad,
         "Nie udało się utworzyć kopii bazy danych, kompresja nie została wykonana !!!", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        NowyPlik();
        // The folder is removed before every case, so copies from an earlier case are not counted.
        QDir(folder).removeRecursively();
        // When the case blocks the folder, a plain file is created at the folder's path, so a copy
        // folder cannot be made there.
        QFile przeszkoda(folder);
        if (p.folderZablokowany) {
            ASSERT_TRUE(przeszkoda.open(QIODevice::WriteOnly));  // a file where the folder should be
            przeszkoda.close();
        }
        // Only the flags are set, not a value. The compaction must still refuse while a table is
        // marked as unsaved.
        if (p.niezapisana) {
            Rekord(K().Wydatki(), 1)->SetZmiany(Zmieniono);
            K().SetZmienionoINiezapisanoWydatki(true);
        }
        const QByteArray przed = bazatestowa::ZawartoscPliku(Sciezka());
        const int boxes = fDialogi.Ile();
        EXPECT_EQ(KompresujBazeDanychZRaportem(*db, p.kopia, folder), p.wynik);
        // Every path ends with exactly one message box.
        EXPECT_EQ(fDialogi.Ile(), boxes + 1);
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(U(p.tekst))) << fDialogi.Ostatni().tekst.toStdString();
        // Only a completed compaction gives an information title. A refusal because of unsaved
        // tables counts as an error here too.
        EXPECT_EQ(fDialogi.Ostatni().tytul, p.wynik == TWynikPoleceniaBazy::Wykonano ? Tytuly::Informacja : Tytuly::Blad);
        // When the compaction was not done, the file is byte for byte what it was.
        if (p.wynik != TWynikPoleceniaBazy::Wykonano) {
            EXPECT_EQ(bazatestowa::ZawartoscPliku(Sciezka()), przed);
        }
        // When the folder is blocked it is a plain file, so it lists no entries and the count is
        // 0.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), p.kopii);
        // The blocking file is removed, so the next case starts without it.
        QFile::remove(folder);
    }
}

// ---- raw views ----------------------------------------------------------------------------------

TEST(WidokiSurowe, HeaderCapitalisation) {
    // Only the first character stays upper case and every other letter is lowered. So "IdOsoba"
    // becomes "Idosoba", an underscore stays as it is, and Polish capitals are lowered too.
    const std::pair<const char*, const char*> przypadki[] = {
        {"IdOsoba", "Idosoba"}, {"id", "Id"}, {"x", "X"}, {"", ""}, {"ŻÓŁW", "Żółw"}, {"tbl_name", "Tbl_name"}};
    for (const auto& [nazwa, naglowek] : przypadki)
        EXPECT_EQ(NaglowekKolumnySurowej(U(nazwa)), U(naglowek));
}

TEST_F(Utrzymanie, EveryRawViewOfThePageQueriesWithItsHeading) {
    // The page's raw views, each with the element name used to look it up and its heading.
    const QList<TWidokSurowy> widoki = WidokiSurowe(*db->PlikiDB());
    EXPECT_EQ(widoki.size(), 23);
    EXPECT_EQ(ZnajdzWidokSurowy(widoki, QStringLiteral("mi_DB_Wydatki"))->naglowek, U("Tabela \"Wydatki\" w bazie danych"));
    EXPECT_EQ(ZnajdzWidokSurowy(widoki, QStringLiteral("mi_DB_HistoriaPrzelewow"))->naglowek,
              U("Tabela \"Historia przelewów\" w bazie danych"));
    EXPECT_EQ(ZnajdzWidokSurowy(widoki, QStringLiteral("btn_DB_StrukturaBazy"))->naglowek, U("Struktura bazy danych"));
    EXPECT_EQ(ZnajdzWidokSurowy(widoki, QStringLiteral("mi_DB_vHistoriaPrzychodowRozchodow"))->naglowek,
              U("Widok \"Historia przychodów i rozchodów\" w bazie danych"));
    // Values that repeat, and the integer 1 beside the text "1", to show that sharing strings
    // changes no value.
    Sql(QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz) "
                       "VALUES (1, 10.5, 1, '2014-09-02 12:00', 1, '1'), (1, 0.1, 1, '2014-09-02 12:00', 1, 'obiad'), "
                       "(1, 1, 1, '2014-09-02 12:00', 1, '');"));
    // For every view, the raw reader must agree with the general query on the columns and the row
    // count, and on every cell.
    for (const TWidokSurowy& w : widoki) {
        SCOPED_TRACE(w.polecenie.toStdString());
        // The raw reader gives exactly what the general query gives.
        auto wynik = db->PobierzDaneZTabeli(w.nazwa);
        const TDaneSurowe surowe = PobierzDaneSurowe(db->DataBase(), w.nazwa);
        ASSERT_TRUE(wynik);
        EXPECT_GT(wynik->IloscKolumn(), 1);
        // The row count is also checked against count(*) on the same view or table.
        EXPECT_EQ(wynik->IloscWierszy(), Liczba(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(w.nazwa)));
        ASSERT_EQ(surowe.kolumny, wynik->Kolumny());
        ASSERT_EQ(surowe.wierszy, wynik->IloscWierszy());
        for (int r = 0; r < surowe.wierszy; ++r)
            for (int k = 0; k < surowe.kolumny.size(); ++k) ASSERT_EQ(surowe.Wartosc(r, k), wynik->Wartosc(r, k)) << r << "," << k;
    }
    // The fixture has two expenses, so the three inserted rows are at indices 2 to 4. Column 2 is
    // Ile and column 6 is Komentarz.
    const TDaneSurowe wydatki = PobierzDaneSurowe(db->DataBase(), QStringLiteral("Wydatki"));
    // The text '1' stays "1" next to an integer 1 in the same column.
    EXPECT_EQ(wydatki.Wartosc(2, 6), QStringLiteral("1"));
    // Reals are shown with a decimal comma. 0.1 comes out as "0,1", without binary rounding noise.
    EXPECT_EQ(wydatki.Wartosc(2, 2), QStringLiteral("10,5"));
    EXPECT_EQ(wydatki.Wartosc(3, 2), QStringLiteral("0,1"));
    // An empty comment comes out as an empty QString.
    EXPECT_EQ(wydatki.Wartosc(4, 6), QString());
    // An unknown name throws EBladBazy from both readers.
    EXPECT_THROW(db->PobierzDaneZTabeli(QStringLiteral("NieMaTakiej")), EBladBazy);
    EXPECT_THROW(PobierzDaneSurowe(db->DataBase(), QStringLiteral("NieMaTakiej")), EBladBazy);
}

// What a column of a raw view holds decides how it sorts: numbers (integers and reals together),
// moments (with or without leading zeros and seconds), or text once anything else is among
// them; NULLs never decide.  Equal texts share a key, so a filter tests each once.
TEST_F(Utrzymanie, RawColumnsKnowTheirKindTheirValuesAndTheirKeys) {
    // A table is built by hand with a column for each kind of content: numbers, moments in two
    // formats, texts, only NULLs, an integer mixed with text, and a date mixed with a non-date.
    Sql(QStringLiteral("CREATE TABLE Surowa (a, b, c, d, e, f);"
                       "INSERT INTO Surowa VALUES (3, '2014-09-05 08:00', 'x', NULL, 1, '2014-09-05'), "
                       "(2.5, '2014-9-5 8:00:30', 'y', NULL, 'x', 'nie data'), (NULL, NULL, 'x', NULL, 2, NULL);"));
    const TDaneSurowe d = PobierzDaneSurowe(db->DataBase(), QStringLiteral("Surowa"));
    using R = TDaneSurowe::TRodzajKolumny;
    EXPECT_EQ(d.Rodzaj(0), R::Liczba);
    EXPECT_EQ(d.Rodzaj(1), R::Data);
    EXPECT_EQ(d.Rodzaj(2), R::Tekst);
    EXPECT_EQ(d.Rodzaj(3), R::Pusta);
    EXPECT_EQ(d.Rodzaj(4), R::Tekst);
    EXPECT_EQ(d.Rodzaj(5), R::Tekst);
    // A real number is shown with a decimal comma.
    EXPECT_EQ(d.Wartosc(1, 0), QStringLiteral("2,5"));
    // A moment is shown as stored, without padding the zeros or cutting off the seconds.
    EXPECT_EQ(d.Wartosc(1, 1), QStringLiteral("2014-9-5 8:00:30"));
    // NULL is shown as an empty QString.
    EXPECT_EQ(d.Wartosc(2, 1), QString());

    // The day's value is the base for the expected moments. For example, 08:00:30 adds (8·3600 +
    // 30) / 86400 = 28830 / 86400 of a day.
    const double dzien = TDateTime::Z(2014, 9, 5).Wartosc();
    struct TPrzypadek {
        int wiersz, kolumna;
        bool jest;
        double wartosc;
    };
    // Numbers give their own value and moments give the day plus the fraction of the day. NULL
    // cells, text columns and mixed columns give no typed value.
    const TPrzypadek przypadki[] = {
        {0, 0, true, 3.0},  {1, 0, true, 2.5},  {2, 0, false, 0.0},
        {0, 1, true, dzien + 8.0 / 24},         {1, 1, true, dzien + (8 * 3600 + 30) / 86400.0},
        {2, 1, false, 0.0}, {0, 2, false, 0.0}, {0, 4, false, 0.0}, {0, 5, false, 0.0},
    };
    for (const TPrzypadek& p : przypadki) {
        // v starts at -1 and is checked only when a value is reported.
        double v = -1;
        EXPECT_EQ(d.WartoscTypowana(p.wiersz, p.kolumna, v), p.jest) << p.wiersz << "," << p.kolumna;
        if (p.jest) EXPECT_NEAR(v, p.wartosc, 1e-9) << p.wiersz << "," << p.kolumna;
    }

    long long x0 = 0, y = 0, x2 = 0, klucz = 0;
    ASSERT_TRUE(d.Klucz(0, 2, x0) && d.Klucz(1, 2, y) && d.Klucz(2, 2, x2));
    // Rows 0 and 2 of column c both hold 'x', so they share a key. Row 1 holds 'y' and gets a
    // different key.
    EXPECT_EQ(x0, x2);
    EXPECT_NE(x0, y);
    EXPECT_FALSE(d.Klucz(0, 4, klucz));  // an integer beside a text: no key could tell them apart
    EXPECT_FALSE(d.Klucz(2, 0, klucz));  // NULL

    // Each text must be rejected as a moment: an impossible date, hour 24, extra characters after
    // the date, a two-digit year, an hour without minutes, and a fraction followed by junk. Each
    // is passed with its byte length.
    for (const char* tekst : {"2014-02-30", "2014-09-05 24:00", "2014-09-05x", "14-09-05", "2014-09-05 8", "2014-09-05 08:00:00.5x", ""}) {
        double dni = 0;
        EXPECT_FALSE(CzytajMomentSurowy(tekst, std::strlen(tekst), dni)) << tekst;
    }
}

// No fixture data is used here, so the file can be built by hand in the older layout.
class UtrzymanieStaregoPliku : public bazatestowa::TTestBazy {};

TEST_F(UtrzymanieStaregoPliku, RawViewsWipeAndTestDataWorkOnAFileOfTheOlderLayout) {
    {
        // The connection lives only inside this block, so it has ended before the program opens
        // the file. The older layout lacks, among others, Osoby's Usuniety and Waga columns and
        // Wydatki's Zalacznik column.
        TSurowaBaza b(Sciezka());
        b.Wykonaj(QStringLiteral(
            "CREATE TABLE KategorieWydatkow (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Opis VARCHAR NOT "
            "NULL, Usuniety BOOL NOT NULL);"
            "CREATE TABLE Osoby (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Imie VARCHAR NOT NULL, "
            "Nazwisko VARCHAR NOT NULL, Pseudonim VARCHAR, Adres VARCHAR, Telefon VARCHAR);"
            "CREATE TABLE Wydatki (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, IdKategoriaWydatki INTEGER "
            "NOT NULL, Ile REAL NOT NULL, IdKategoriaOszczednosci INTEGER NOT NULL, Data DATETIME NOT NULL, IdOsoba "
            "INTEGER NOT NULL, Komentarz TEXT);"
            "INSERT INTO KategorieWydatkow (Opis, Usuniety) VALUES ('Czynsz', 0);"
            "INSERT INTO Osoby (Imie, Nazwisko) VALUES ('Jan', 'Iksiński');"
            "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz) "
            "VALUES (1, 1200, 1, '2010-05-01 10:00', 1, 'maj');"));
    }
    // The program opens the older file at the fixture's path.
    auto db = Otworz();
    for (const TWidokSurowy& w : WidokiSurowe(*db->PlikiDB())) {
        SCOPED_TRACE(w.polecenie.toStdString());
        // Every raw view can be read on the older layout without throwing.
        EXPECT_NO_THROW(PobierzDaneSurowe(db->DataBase(), w.nazwa));
    }
    const TDaneSurowe wydatki = PobierzDaneSurowe(db->DataBase(), QStringLiteral("Wydatki"));
    ASSERT_EQ(wydatki.wierszy, 1);
    // Column 6 holds the comment of the single stored expense.
    EXPECT_EQ(wydatki.Wartosc(0, 6), QStringLiteral("maj"));
    db->WyczyscWszystkieDane();
    db->WpiszDaneTestowe();
    EXPECT_EQ(db->Kolekcje()->Wydatki().Count(), 21);
    // The collection's last record has Id 1. The old row also had Id 1, so this id came back after
    // the wipe, as a new one from the test data.
    EXPECT_EQ(db->Kolekcje()->Wydatki().Last()->Id(), 1);
}

}  // namespace
