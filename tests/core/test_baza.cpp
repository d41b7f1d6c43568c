// Opening the data file: folders, write probes, files that are not databases, the layout of a
// new file, reopening, the upgrade of older files, the statement lists and the query results.

#include "BazaTestowa.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "db/Sqlite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

using namespace bazatestowa;

namespace {

// The seventeen tables a new data file must hold, no more and no fewer. The same list drives the
// row counts, the AUTOINCREMENT check and the dump in Zawartosc, so a table added to the schema
// has to be added here too.
const QStringList kTabele = {
    QStringLiteral("GrupyKategorii"),   QStringLiteral("KategorieWydatkow"),  QStringLiteral("KategoriePrzychodow"),
    QStringLiteral("KategorieOszczednosci"), QStringLiteral("Osoby"),         QStringLiteral("Wydatki"),
    QStringLiteral("Przychody"),        QStringLiteral("Oszczednosci"),       QStringLiteral("HistoriaPrzelewow"),
    QStringLiteral("ZleceniaStale"),    QStringLiteral("HistoriaZlecenStalych"), QStringLiteral("Czestotliwosci"),
    QStringLiteral("StanOszczednosci"), QStringLiteral("Plany"),              QStringLiteral("Ograniczenia"),
    QStringLiteral("Lokaty"),           QStringLiteral("HarmonogramyLokat")};

// The seven views of a new file. Each one is also queried once, so a view whose joins name a
// column that no longer exists fails the test.
const QStringList kWidoki = {QStringLiteral("vWydatki"), QStringLiteral("vPrzychody"), QStringLiteral("vOszczednosci"),
                             QStringLiteral("vHistoriaPrzelewowOszczednosci"), QStringLiteral("vZleceniaStale"),
                             QStringLiteral("vHistoriaZlecenStalych"), QStringLiteral("vHistoriaPrzychodowRozchodow")};

// The four indexes of a new file. Indexes that SQLite creates for UNIQUE columns are not listed
// because Nazwy leaves out every name matching 'sqlite_%'.
const QStringList kIndeksy = {QStringLiteral("index_KategorieWydatkow"), QStringLiteral("index_KategoriePrzychodow"),
                              QStringLiteral("index_KategorieOszczednosci"), QStringLiteral("index_Osoby")};

// Collects the names of one kind of schema object ("table", "view", "index" or "trigger") as a
// set, so callers compare membership and not order. In LIKE the underscore matches any single
// character, so the filter drops sqlite_sequence and every sqlite_autoindex_… entry. The type is
// spliced into the SQL text, so only fixed literals may be passed.
QSet<QString> Nazwy(TSurowaBaza& b, const char* typ) {
    QSet<QString> wynik;
    for (const QString& n : b.Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='%1' AND name NOT LIKE "
                                                     "'sqlite_%'")
                                          .arg(QLatin1String(typ))))
        wynik.insert(n);
    return wynik;
}

// "name|type|notnull|dflt_value" of every column.
QStringList Kolumny(TSurowaBaza& b, const QString& tabela) {
    return b.Wiersze(QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('%1')").arg(tabela));
}

// Everything the file holds: its schema and every row of every table.
QStringList Zawartosc(TSurowaBaza& b) {
    // Starts with the whole schema sorted by name, including each object's CREATE text, so a
    // changed definition shows as a difference and not only a missing object. Each table's rows
    // follow its name, which acts as a separator, so a row moved from one table to another also
    // changes the result. Counter rows in sqlite_sequence are not dumped.
    QStringList wynik = b.Wiersze(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    for (const QString& t : kTabele) wynik << t << b.Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(t));
    return wynik;
}

// ---- a new file -----------------------------------------------------------------------------------

class NowyPlik : public TTestBazy {};

// The first open of a file that does not exist yet creates it, writes nothing the user must be
// told about and leaves the file writable.
TEST_F(NowyPlik, MaKazdaTabeleIndeksIWidokIDziewiecCzestotliwosci) {
    auto db = Otworz();
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->ReadOnlyMode());
    // Any dialog raised while creating the file is a failure, and Opis lists what was shown.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();

    TSurowaBaza b(Sciezka());
    // Set equality: a missing table and an unexpected extra one both fail.
    EXPECT_EQ(Nazwy(b, "table"), QSet<QString>(kTabele.begin(), kTabele.end()));
    EXPECT_EQ(Nazwy(b, "view"), QSet<QString>(kWidoki.begin(), kWidoki.end()));
    EXPECT_EQ(Nazwy(b, "index"), QSet<QString>(kIndeksy.begin(), kIndeksy.end()));
    // A new file carries no triggers at all.
    EXPECT_EQ(Nazwy(b, "trigger"), QSet<QString>());

    // The frequency dictionary is the only table seeded on creation: nine rows with ids from -1 to
    // 7.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Id, Opis FROM Czestotliwosci ORDER BY Id")),
              (QStringList{"-1|Nigdy", "0|Codziennie", "1|Co tydzień", "2|Co miesiąc", "3|Co dwa miesiące",
                           "4|Co kwartał", "5|Co pół roku", "6|Co rok", "7|Uruchamiane ręcznie"}));
    // Every other table must start empty. Czestotliwosci is skipped because it was seeded just
    // above.
    for (const QString& t : kTabele) {
        if (t == QLatin1String("Czestotliwosci")) continue;
        EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)), 0) << t.toStdString();
    }

    // Every view reads (its joins name existing columns).
    for (const QString& v : kWidoki) b.Wiersze(QStringLiteral("SELECT * FROM \"%1\"").arg(v));

    // No probe file and no backup copy beside the data file.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

// Opening again adds back exactly what is missing (a table, an index, a view) and leaves what is
// there as it was.
TEST_F(NowyPlik, PonowneOtwarcieUzupelniaBrakujaceObiekty) {
    // Creates the file and destroys the returned object at once, so the raw connection below works
    // on a finished file that no program object has open.
    Otworz().reset();
    QStringList przed;
    {
        TSurowaBaza b(Sciezka());
        // Snapshot taken before anything is dropped. After reopening, the restored objects must
        // match the originals down to their CREATE text and their rows.
        przed = Zawartosc(b);
        // Drops one view, one index and one table, so each kind of repair is exercised in a single
        // reopen.
        b.Wykonaj(QStringLiteral("DROP VIEW \"vZleceniaStale\"; DROP INDEX \"index_Osoby\"; DROP TABLE \"Plany\";"));
        // Confirms that the drop really happened, so the later equality cannot pass just because
        // nothing was removed.
        ASSERT_FALSE(Nazwy(b, "view").contains(QStringLiteral("vZleceniaStale")));
    }
    ASSERT_TRUE(Otworz());
    TSurowaBaza b(Sciezka());
    // Plany was empty before the drop, so a recreated empty Plany makes the dump equal again. Any
    // other object changed on reopen would break the equality.
    EXPECT_EQ(Zawartosc(b), przed);
}

TEST_F(NowyPlik, KolumnyMajaTypyIDomyslneWartosci) {
    Otworz();
    TSurowaBaza b(Sciezka());
    EXPECT_EQ(Kolumny(b, QStringLiteral("Wydatki")),
              (QStringList{"Id|INTEGER|1|<NULL>", "IdKategoriaWydatki|INTEGER|1|<NULL>", "Ile|REAL|1|<NULL>",
                           "IdKategoriaOszczednosci|INTEGER|1|<NULL>", "Data|DATETIME|1|<NULL>",
                           "IdOsoba|INTEGER|1|<NULL>", "Komentarz|TEXT|0|<NULL>", "ZlecenieStale|BOOL|1|0",
                           "Zalacznik|TEXT|0|NULL"}));
    EXPECT_EQ(Kolumny(b, QStringLiteral("KategorieOszczednosci")),
              (QStringList{"Id|INTEGER|1|<NULL>", "Opis|VARCHAR|1|<NULL>", "Usuniety|BOOL|1|<NULL>",
                           "MoznaZaplacic|BOOL|1|<NULL>", "Dlug|BOOL|1|<NULL>", "Waga|INTEGER|1|<NULL>",
                           "IdGrupaKategorii|INTEGER|1|-1"}));
    EXPECT_EQ(Kolumny(b, QStringLiteral("Lokaty")),
              (QStringList{"Id|INTEGER|1|<NULL>", "Nazwa|TEXT|1|<NULL>", "Kwota|REAL|1|0",
                           "DataRozpoczecia|DATETIME|1|<NULL>", "OkresLokaty|INTEGER|1|0",
                           "JednostkaLokaty|INTEGER|1|-1", "IdHarmonogramLokaty|INTEGER|1|-1",
                           "Aktywna|INTEGER|1|0"}));
    EXPECT_EQ(Kolumny(b, QStringLiteral("StanOszczednosci")),
              (QStringList{"Id|INTEGER|1|<NULL>", "Stan|REAL|1|0",
                           "Data|DATETIME|1|datetime('now','localtime')"}));
    EXPECT_EQ(Kolumny(b, QStringLiteral("Czestotliwosci")),
              (QStringList{"Id|INTEGER|1|<NULL>", "Opis|TEXT|0|<NULL>"}));
    // AUTOINCREMENT everywhere except the frequency dictionary.
    for (const QString& t : kTabele) {
        // Reads the stored CREATE statement of each table.
        const QString sql = b.Wartosc(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(t));
        // Every table except Czestotliwosci must be declared AUTOINCREMENT. Czestotliwosci has
        // fixed ids, including -1.
        EXPECT_EQ(sql.contains(QLatin1String("AUTOINCREMENT")), t != QLatin1String("Czestotliwosci")) << t.toStdString();
    }
    // A savings snapshot inserted without values takes the defaults.
    b.Wykonaj(QStringLiteral("INSERT INTO StanOszczednosci DEFAULT VALUES"));
    // A row inserted with DEFAULT VALUES takes Stan 0, read back as the REAL text "0.0". Data is
    // taken from datetime('now','localtime'), which always gives the 19-character form "YYYY-MM-DD
    // HH:MM:SS".
    EXPECT_TRUE(b.Wartosc(QStringLiteral("SELECT Stan || '|' || length(Data) FROM StanOszczednosci")) ==
                QLatin1String("0.0|19"));
}

// Once the file is current and its frequencies already match, a second open must leave every
// schema object and every row exactly as they were.
TEST_F(NowyPlik, DrugieOtwarcieNicNieZmieniaPozaCzestotliwosciami) {
    Otworz();
    TSurowaBaza b(Sciezka());
    // Raw inserts give the file user rows and id counters that a careless reopen could rewrite.
    b.Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Iksiński', 10)"));
    b.Wykonaj(QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
                             "VALUES (1, 12.5, 1, '2014-09-16 08:05', 1)"));
    const QStringList przed = Zawartosc(b);
    // The raw connection b stays open across this second open and then reads the file as that open
    // left it.
    Otworz();
    EXPECT_EQ(Zawartosc(b), przed);
    // Neither a journal, a probe file nor a backup copy may be left beside the data file.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

// Column titles and counts of the grid tables come from the program, not from the file.
// TytulyKolumn returns a pointer to the list of titles.
TEST_F(NowyPlik, KolumnyTabeliWGridzie) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    EXPECT_EQ(*k.TabelaWydatki().TytulyKolumn(),
              (QStringList{"ID", "Kwota", "Na co", "Czym zapłacono", "Kiedy", "Kto", "Komentarz"}));
    // The deposit schedule grid has eleven columns.
    EXPECT_EQ(k.TabelaHarmonogramyLokatBankowych().IleKolumn(), 11);
    // Index 8 is the ninth title.
    EXPECT_EQ(k.TabelaLokaty().TytulyKolumn()->at(8), QStringLiteral("Ilość dni do zakończenia"));
    EXPECT_EQ(*k.TabelaGrupaOszczednosci().TytulyKolumn(),
              (QStringList{"ID", "Nazwa", "Widoczność", "Rodzaj kategorii"}));
    // Index 7 is the eighth title of the people grid.
    EXPECT_EQ(k.TabelaOsoby().TytulyKolumn()->at(7), QStringLiteral("Widoczność"));
}

// The built-in default categories: 119 expense, 35 income and 25 savings names. The savings map
// pairs each name with two flags.
TEST_F(NowyPlik, DomyslneKategorie) {
    auto db = Otworz();
    EXPECT_EQ(db->DomyslneKategorieWydatkow().size(), 119);
    EXPECT_EQ(db->DomyslneKategoriePrzychodow().size(), 35);
    EXPECT_EQ(db->DomyslneKategorieOszczednosci().size(), 25);
    EXPECT_EQ(db->DomyslneKategorieWydatkow().first(), QStringLiteral("Hosting+domena"));
    EXPECT_EQ(db->DomyslneKategorieWydatkow().last(), QStringLiteral("Spłata długu"));
    EXPECT_EQ(db->DomyslneKategorieOszczednosci().value(QStringLiteral("Karta kredytowa")), qMakePair(true, true));
    EXPECT_EQ(db->DomyslneKategorieOszczednosci().value(QStringLiteral("Lokata")), qMakePair(false, false));

    // With Pusta, all three kinds are created. Every row is visible (Usuniety=0) with Waga 10, and
    // the flag pair shows up in MoznaZaplacic and Dlug, as the 'Raty' row checks.
    db->UtworzDomyslneKategorie(Pusta);
    TSurowaBaza b(Sciezka());
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM KategorieWydatkow WHERE Usuniety=0 AND Waga=10")), 119);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM KategoriePrzychodow WHERE Usuniety=0 AND Waga=10")), 35);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM KategorieOszczednosci WHERE Usuniety=0 AND Waga=10")), 25);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT MoznaZaplacic || Dlug FROM KategorieOszczednosci WHERE Opis='Raty'")),
              QStringLiteral("11"));
    // Asking for income categories alone adds all 35 again without skipping names already there,
    // so the count goes from 35 to 70. Expenses stay at 119.
    db->UtworzDomyslneKategorie(Kategorie_Przychody);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM KategoriePrzychodow")), 70);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM KategorieWydatkow")), 119);

    // Reloads every collection from the tables. The list of deposit profits to add as income then
    // has as many entries as there are savings categories, 25 here.
    db->WczytajDaneZTabelDoKolekcji(Pusta);
    EXPECT_EQ(db->Kolekcje()->KategorieOszczednosci().Count(), 25);
    EXPECT_EQ(db->Kolekcje()->ZyskiZLokatDoDodaniaJakoPrzychod().size(), 25);
}

// ---- folders and write probes -------------------------------------------------------------------

class OtwieranieBazy : public TTestBazy {};

// Every missing folder on the path (a, b and c here) is created before the file.
TEST_F(OtwieranieBazy, BrakujacyFolderZostajeUtworzony) {
    const QString plik = fFolder.filePath(QStringLiteral("a/b/c/Dane.dat"));
    auto db = Otworz(plik);
    EXPECT_TRUE(QFileInfo::exists(plik));
    TSurowaBaza b(plik);
    // Nine frequencies mean the new file was fully set up, not just created empty.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Czestotliwosci")), 9);
}

// Passing no file-names object makes the constructor throw EBladBazy with this text. Reaching FAIL
// means it returned normally.
TEST_F(OtwieranieBazy, BezObiektuNazwPlikow) {
    try {
        TProjektDB db(nullptr);
        FAIL() << "opened without a file name";
    } catch (const EBladBazy& e) {
        EXPECT_EQ(e.Tekst(),
                  QStringLiteral("Nie można nawiązać połączenia z bazą danych. Przekazano błędne dane wejściowe."));
    }
}

// A folder without write permission, so neither a new data file nor a probe can be created in it.
TEST_F(OtwieranieBazy, FolderTylkoDoOdczytu) {
    const QString folder = fFolder.filePath(QStringLiteral("zablokowany"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TBlokadaZapisu blokada(folder);
    // TBlokadaZapisu reports whether the block took effect. Where the file system ignores
    // permissions, the test is skipped instead of failing.
    if (!blokada.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a folder unwritable";

    const QString tekst = QStringLiteral(
        "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi jest "
        "tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Przenieś program wraz ze "
        "wszystkimi plikami w inne miejsce.");
    // BladOtwarcia answers the error text of a failed open. The expected text is the same sentence
    // twice, joined by "\r".
    EXPECT_EQ(BladOtwarcia(folder + QStringLiteral("/DataFile.dat")), tekst + QStringLiteral("\r") + tekst);
    // The block is lifted before looking inside, and the folder must hold no file at all: no data
    // file and no probe.
    blokada.Zdejmij();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// Reopening a current file in any of the three modes must not change a byte of it or its
// modification time.
TEST_F(OtwieranieBazy, OtwarcieBiezacegoPlikuNicWNimNieZapisuje) {
    // Only this creating open is allowed to write.
    Otworz();  // created: the one open that writes
    {
        TSurowaBaza b(Sciezka());
        b.Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Iksiński', 10)"));
    }
    // Bytes and modification time are both kept, so a write that restores the same bytes still
    // shows in the time.
    const QByteArray przed = ZawartoscPliku(Sciezka());
    const QDateTime zmieniony = QFileInfo(Sciezka()).lastModified();
    // The header's change counter (bytes 24-27) and schema cookie (40-43) moved at every open
    // while a write probe and the refill of the frequencies were committed.
    for (TTrybOtwarcia tryb : {TTrybOtwarcia::Tworzenie, TTrybOtwarcia::Zapis, TTrybOtwarcia::Odczyt}) {
        // Each mode must still load the person row and the seven grid columns, so the file is
        // really read and not just left alone.
        auto db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(Sciezka()), tryb);
        EXPECT_EQ(db->Kolekcje()->Osoby().Count(), 1);
        EXPECT_EQ(db->Kolekcje()->TabelaWydatki().TytulyKolumn()->size(), 7);
    }
    // The header's change counter and schema cookie lie inside these bytes, so any committed
    // transaction, even an empty-looking one, would break this equality.
    EXPECT_EQ(ZawartoscPliku(Sciezka()), przed);
    EXPECT_EQ(QFileInfo(Sciezka()).lastModified(), zmieniony);
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});

    // Frequencies that differ from the program's are put right, by a program that writes.
    TSurowaBaza(Sciezka()).Wykonaj(QStringLiteral("UPDATE Czestotliwosci SET Opis = 'x' WHERE Id = 1"));
    // Opening in the default mode repairs the altered frequency description.
    Otworz();
    // Only requires that 'x' is gone; the exact restored text is not checked here.
    EXPECT_NE(TSurowaBaza(Sciezka()).Wartosc(QStringLiteral("SELECT Opis FROM Czestotliwosci WHERE Id = 1")),
              QStringLiteral("x"));
}

// Files that are not current data files must be refused in read mode, and the empty and foreign
// ones in write mode too, without being changed or getting a journal.
TEST_F(OtwieranieBazy, DoOdczytuPustyObcyIStarszyPlikZostajaNietkniete) {
    const QString pusty = Sciezka(QStringLiteral("pusty.dat"));
    const QString tekst = Sciezka(QStringLiteral("tekst.dat"));
    const QString obcy = Sciezka(QStringLiteral("obcy.dat"));
    const QString stary = Sciezka(QStringLiteral("stary.dat"));
    // Opening the temporary QFile for writing creates a zero-byte file. The object is destroyed at
    // the end of the statement, which closes it.
    QFile(pusty).open(QIODevice::WriteOnly);
    {
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kwota;Na co\n12,50;Czynsz\n");
    }
    // A valid SQLite database with an unrelated table, so "not the program's database" is tested
    // apart from "not a database".
    TSurowaBaza(obcy).Wykonaj(QStringLiteral("CREATE TABLE t(x); INSERT INTO t VALUES (1);"));
    // A current data file made to look older by dropping a column that the program expects in
    // Plany.
    Otworz(stary);
    TSurowaBaza(stary).Wykonaj(QStringLiteral("ALTER TABLE Plany DROP COLUMN DodanyDoKolekcji;"));
    // Each case gives the file, the mode and a fragment the error must contain.
    const struct {
        QString plik;
        TTrybOtwarcia tryb;
        const char* fragment;
    } przypadki[] = {
        {pusty, TTrybOtwarcia::Odczyt, "nie jest bazą danych programu"},
        {pusty, TTrybOtwarcia::Zapis, "nie jest bazą danych programu"},
        {tekst, TTrybOtwarcia::Odczyt, "nie jest bazą danych programu"},
        {obcy, TTrybOtwarcia::Odczyt, "nie jest bazą danych programu"},
        {obcy, TTrybOtwarcia::Zapis, "nie jest bazą danych programu"},
        {stary, TTrybOtwarcia::Odczyt, "pochodzi ze starszej wersji programu"},
        {Sciezka(QStringLiteral("brak.dat")), TTrybOtwarcia::Odczyt, "nie istnieje"},
    };
    // For the missing file the snapshot holds whatever ZawartoscPliku answers for a path that does
    // not exist, and it must not change.
    for (const auto& p : przypadki) {
        // SCOPED_TRACE tags every failure inside this iteration with the file's path.
        SCOPED_TRACE(p.plik.toStdString());
        const QByteArray przed = ZawartoscPliku(p.plik);
        QString blad;
        // If no exception is thrown, blad stays empty and the contains check below fails, so
        // opening without an error is itself a failure.
        try {
            TProjektDB db(std::make_unique<TPlikiDB>(p.plik), p.tryb);
        } catch (const EBladBazy& e) {
            blad = e.Tekst();
        }
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.fragment))) << blad.toStdString();
        EXPECT_EQ(ZawartoscPliku(p.plik), przed);
        // A read attempt must not leave a rollback journal beside the file.
        EXPECT_FALSE(QFileInfo::exists(p.plik + QStringLiteral("-journal")));
    }
    // Read mode never creates a file that is not there.
    EXPECT_FALSE(QFileInfo::exists(Sciezka(QStringLiteral("brak.dat"))));
    // Where the user asks for a data file, an empty file still becomes one.
    EXPECT_EQ(BladOtwarcia(pusty), QString());
}

// A data file that cannot be written, in a folder that cannot be written either, must still open
// for reading and load its rows.
TEST_F(OtwieranieBazy, PlikTylkoDoOdczytuMoznaCzytac) {
    Otworz();
    TSurowaBaza(Sciezka()).Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'K', 10)"));
    const QByteArray przed = ZawartoscPliku(Sciezka());
    // Blocking the folder as well keeps any journal or probe file from being created next to the
    // data file.
    TBlokadaZapisu plik(Sciezka());
    TBlokadaZapisu folder(fFolder.path());
    // Skipped when either block has no effect.
    if (!plik.Zadzialalo() || !folder.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a file unwritable";
    TProjektDB db(std::make_unique<TPlikiDB>(Sciezka()), TTrybOtwarcia::Odczyt);
    EXPECT_EQ(db.Kolekcje()->Osoby().Count(), 1);
    // In this mode the program does not switch to its read-only mode, even though the file cannot
    // be written.
    EXPECT_FALSE(db.ReadOnlyMode());
    // The blocks are lifted in the reverse order of setting them, folder first.
    folder.Zdejmij();
    plik.Zdejmij();
    EXPECT_EQ(ZawartoscPliku(Sciezka()), przed);
}

// The parent folder is unwritable, so the data file's own folder "nowy" cannot be created inside
// it.
TEST_F(OtwieranieBazy, FolderKtoregoNieMoznaUtworzyc) {
    const QString rodzic = fFolder.filePath(QStringLiteral("zablokowany"));
    ASSERT_TRUE(QDir().mkpath(rodzic));
    TBlokadaZapisu blokada(rodzic);
    if (!blokada.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a folder unwritable";

    const QString folder = rodzic + QStringLiteral("/nowy");
    // The folder appears with native separators, and "\r" divides the two sentences inside each
    // message.
    const QString tekst =
        QStringLiteral("Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, próba ich "
                       "utworzenia nie powiodła się. Nie można utworzyć folderu ") +
        QDir::toNativeSeparators(folder) +
        QStringLiteral(" w którym utworzona będzie baza danych !!!\rSprawdź czy masz do tego odpowiednie uprawnienia "
                       "lub czy zapis w podanej lokalizacji jest możliwy.");
    // Again the whole message twice, joined by "\r".
    EXPECT_EQ(BladOtwarcia(folder + QStringLiteral("/DataFile.dat")), tekst + QStringLiteral("\r") + tekst);
}

// A valid file that has been made unwritable, opened in the default mode.
TEST_F(OtwieranieBazy, PlikTylkoDoOdczytu) {
    Otworz();  // a valid data file
    const QByteArray przed = ZawartoscPliku(Sciezka());
    TBlokadaZapisu blokada(Sciezka());
    if (!blokada.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a file unwritable";

    const QString blad = BladOtwarcia(Sciezka());
    // The expected start ends with the path in quotes and a "\r". The system's own reason follows
    // it, as the size check below requires.
    const QString tekst =
        QStringLiteral("Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z "
                       "danymi jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza w "
                       "tym przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program nie "
                       "blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w inne "
                       "miejsce lub sprawdź atrybuty pliku \"") +
        Sciezka() + QStringLiteral("\".\r");
    // Only the start is compared, because the text after it comes from the system and varies.
    EXPECT_TRUE(blad.startsWith(tekst)) << blad.toStdString();
    EXPECT_GT(blad.size(), tekst.size());  // the system's own reason follows
    blokada.Zdejmij();
    EXPECT_EQ(ZawartoscPliku(Sciezka()), przed);
    // The probe shows no box of its own.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    // Only the data file is there: no probe is written beside it.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

// Distinguishes a file held by another connection from a read-only or damaged one.
TEST_F(OtwieranieBazy, PlikZajetyPrzezInnyProgramJestZajetyANieTylkoDoOdczytu) {
    Otworz();  // a valid data file
    const QByteArray przed = ZawartoscPliku(Sciezka());
    {
        // Another program reading, or about to write: opening needs to write nothing, so it opens.
        for (const char* blokada : {"BEGIN; SELECT count(*) FROM Wydatki;", "BEGIN IMMEDIATE"}) {
            SCOPED_TRACE(blokada);
            TSurowaBaza inny(Sciezka());
            inny.Wykonaj(QString::fromLatin1(blokada));
            EXPECT_EQ(BladOtwarcia(Sciezka()), QString());
            // Releases the lock before the next case. The connection itself closes when the loop
            // body ends.
            inny.Wykonaj(QStringLiteral("ROLLBACK"));
        }
    }
    // Another program holds it wholly (no reading either): after the wait the user is told that
    // the file is in use, never that it is read-only or damaged.
    for (TTrybOtwarcia tryb : {TTrybOtwarcia::Tworzenie, TTrybOtwarcia::Odczyt}) {
        TSurowaBaza inny(Sciezka());
        inny.Wykonaj(QStringLiteral("BEGIN EXCLUSIVE"));
        QString blad;
        try {
            TProjektDB db(std::make_unique<TPlikiDB>(Sciezka()), tryb);
        } catch (const EBladBazy& e) {
            blad = e.Tekst();
            // Zajety lets a caller tell a busy file from other failures without parsing the text.
            EXPECT_TRUE(e.Zajety());
        }
        // If the constructor did not throw, blad is empty and this check fails.
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Plik z danymi \"") + Sciezka() +
                                    QStringLiteral("\" jest w tej chwili używany przez inny program")))
            << blad.toStdString();
        EXPECT_FALSE(blad.contains(QStringLiteral("tylko-do-odczytu"))) << blad.toStdString();
        EXPECT_FALSE(blad.contains(QStringLiteral("uszkodzony"))) << blad.toStdString();
        inny.Wykonaj(QStringLiteral("ROLLBACK"));
    }
    // The failed attempts did not touch the file.
    EXPECT_EQ(ZawartoscPliku(Sciezka()), przed);
    // Let go of, the same file opens.
    EXPECT_EQ(BladOtwarcia(Sciezka()), QString());
}

// ObjasnienieKoduSQLite maps a result code to a Polish sentence. Only the start is compared, so
// text after it is free.
TEST_F(OtwieranieBazy, BladSQLiteMaPolskieObjasnienie) {
    struct TPrzypadek {
        int kod;
        const char* poczatek;
    };
    // SQLITE_IOERR_WRITE and SQLITE_BUSY_SNAPSHOT are extended codes. They must get the same
    // sentence as their primary codes, SQLITE_IOERR and SQLITE_BUSY.
    const TPrzypadek przypadki[] = {
        {SQLITE_NOTADB, "Plik nie jest bazą danych."},
        {SQLITE_CORRUPT, "Plik bazy danych jest uszkodzony."},
        {SQLITE_BUSY, "Plik bazy danych jest zajęty"},
        {SQLITE_LOCKED, "Plik bazy danych jest zajęty"},
        {SQLITE_READONLY, "Plik bazy danych można tylko odczytać"},
        {SQLITE_FULL, "Na dysku zabrakło miejsca."},
        {SQLITE_CANTOPEN, "Nie można otworzyć pliku bazy danych."},
        {SQLITE_IOERR, "Błąd odczytu lub zapisu na dysku."},
        {SQLITE_IOERR_WRITE, "Błąd odczytu lub zapisu na dysku."},
        {SQLITE_BUSY_SNAPSHOT, "Plik bazy danych jest zajęty"},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_TRUE(ObjasnienieKoduSQLite(p.kod).startsWith(QString::fromUtf8(p.poczatek))) << p.kod;
    // A code without a sentence of its own, SQLITE_CONSTRAINT here, answers an empty string.
    EXPECT_EQ(ObjasnienieKoduSQLite(SQLITE_CONSTRAINT), QString());

    // A file of random bytes: the Polish sentence leads, SQLite's own words stay after it.
    QFile f(Sciezka());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of the same letter: no SQLite header, so SQLite reports that the file is not a
    // database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QString blad = BladOtwarcia(Sciezka());
    // The Polish sentence comes first and SQLite's English message follows in parentheses.
    EXPECT_TRUE(blad.endsWith(QStringLiteral("Plik nie jest bazą danych. (file is not a database)")))
        << blad.toStdString();
}

// ---- files that are not data files ----------------------------------------------------------------

class ZlyPlik : public TTestBazy {};

// A file of random bytes must be refused with the "not the program's database or damaged" message
// and stay byte for byte as it was.
TEST_F(ZlyPlik, LosoweBajtyNieOtwierajaSieIZostajaNietkniete) {
    QByteArray losowe(8192, Qt::Uninitialized);
    // A fixed seed, so every run writes the same file and a failure can be repeated.
    QRandomGenerator los(20140916);
    // bounded(256) gives values 0 to 255, covering every byte value.
    for (char& c : losowe) c = static_cast<char>(los.bounded(256));
    {
        QFile f(Sciezka());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(losowe);
    }
    const QString blad = BladOtwarcia(Sciezka());
    // The message starts with the path in quotes.
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Plik z danymi \"") + Sciezka() +
                                QStringLiteral("\" nie jest bazą danych programu albo jest uszkodzony")))
        << blad.toStdString();
    EXPECT_EQ(ZawartoscPliku(Sciezka()), losowe);
    // Nothing else, such as a journal or a backup, appears beside the file.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

// A well-formed SQLite file whose table pages are damaged must also be refused and left unchanged.
TEST_F(ZlyPlik, UszkodzonaBazaNieOtwieraSieIZostajeNietknieta) {
    {
        TSurowaBaza b(Sciezka());
        // page_size takes effect only before the first table is created, which is why it comes
        // first in the same batch.
        b.Wykonaj(QStringLiteral("PRAGMA page_size=1024; CREATE TABLE t(x TEXT);"));
        // 2000 rows of 100-character zero-padded numbers (row 7 is 99 zeros followed by 7), about
        // 200 KB, so the table spans many 1024-byte pages.
        b.Wykonaj(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                                 "INSERT INTO t SELECT printf('%0100d', i) FROM n"));
    }
    QByteArray plik = ZawartoscPliku(Sciezka());
    // Makes sure that bytes 10 K to 14 K lie inside the file and well past the header on page 1.
    ASSERT_GT(plik.size(), 20 * 1024);
    // Overwrite a few pages in the middle of the table's b-tree.
    for (int i = 10 * 1024; i < 14 * 1024; ++i) plik[i] = static_cast<char>(0xA5);
    {
        QFile f(Sciezka());
        // Truncate so the file keeps its old length, with only the damaged pages changed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(plik);
    }
    const QString blad = BladOtwarcia(Sciezka());
    EXPECT_TRUE(blad.contains(QStringLiteral("nie jest bazą danych programu albo jest uszkodzony")))
        << blad.toStdString();
    // The refusal must not repair, rewrite or roll anything back in the file.
    EXPECT_EQ(ZawartoscPliku(Sciezka()), plik);
}

// A zero-byte file counts as a new database in the default mode and gets the full setup. The read
// and write modes refuse it, as tested above.
TEST_F(ZlyPlik, PustyPlikJestNowaBaza) {
    {
        QFile f(Sciezka());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(BladOtwarcia(Sciezka()), QString());
    TSurowaBaza b(Sciezka());
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Czestotliwosci")), 9);
}

// ---- upgrade of older files ---------------------------------------------------------------------

class StaryPlik : public TTestBazy {};

// An old layout that lacks Wydatki.ZlecenieStale and Zalacznik, KategorieWydatkow.Waga and
// IdGrupaKategorii, and Osoby.Waga and Usuniety.
TEST_F(StaryPlik, BrakujaceKolumnyDochodzaZDomyslnymiWartosciami) {
    {
        TSurowaBaza b(Sciezka());
        b.Wykonaj(QStringLiteral(
            "CREATE TABLE KategorieWydatkow (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Opis VARCHAR NOT "
            "NULL, Usuniety BOOL NOT NULL);"
            "CREATE TABLE Osoby (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Imie VARCHAR NOT NULL, "
            "Nazwisko VARCHAR NOT NULL, Pseudonim VARCHAR, Adres VARCHAR, Telefon VARCHAR);"
            "CREATE TABLE Wydatki (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, IdKategoriaWydatki INTEGER "
            "NOT NULL, Ile REAL NOT NULL, IdKategoriaOszczednosci INTEGER NOT NULL, Data DATETIME NOT NULL, IdOsoba "
            "INTEGER NOT NULL, Komentarz TEXT);"
            "INSERT INTO KategorieWydatkow (Opis, Usuniety) VALUES ('Czynsz', 0), ('Kino', 1);"
            "INSERT INTO Osoby (Imie, Nazwisko) VALUES ('Jan', 'Iksiński');"
            "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz) "
            "VALUES (1, 1200, 1, '2010-05-01 10:00', 1, 'maj'), (2, 25.5, 1, '2010-05-02', 1, NULL);"));
    }
    // Snapshot of the file before the upgrade, to compare with the backup copy.
    const QByteArray przed = ZawartoscPliku(Sciezka());
    // This open adds the missing columns.
    auto db = Otworz();

    TSurowaBaza b(Sciezka());
    // Old rows get 0 for ZlecenieStale and NULL for Zalacznik.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Id, ZlecenieStale, Zalacznik FROM Wydatki ORDER BY Id")),
              (QStringList{"1|0|<NULL>", "2|0|<NULL>"}));
    // Both categories get Waga 10 and group -1 whatever their Usuniety value.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Opis, Waga, IdGrupaKategorii FROM KategorieWydatkow ORDER BY Id")),
              (QStringList{"Czynsz|10|-1", "Kino|10|-1"}));
    // The old person gets Waga 10 and Usuniety 0.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Imie, Waga, Usuniety FROM Osoby")), QStringList{"Jan|10|0"});

    // The loaded lists see the old rows.
    ASSERT_EQ(db->Kolekcje()->Wydatki().Count(), 2);
    // Index 0 holds Id 2, so the loaded list is not in ascending id order.
    EXPECT_EQ(db->Kolekcje()->Wydatki()[0]->Id(), 2);
    // A NULL comment is loaded as an empty string.
    EXPECT_TRUE(db->Kolekcje()->Wydatki()[0]->Komentarz().isEmpty());
    // Waga is read back as an unsigned number.
    EXPECT_EQ(db->Kolekcje()->KategorieWydatki()[1]->Waga(), 10u);

    // A copy of the file as it was before the first change stands beside it.
    ASSERT_FALSE(db->KopiaPrzedAktualizacja().isEmpty());
    // The backup is written in the data file's own folder.
    EXPECT_EQ(QFileInfo(db->KopiaPrzedAktualizacja()).absolutePath(), QFileInfo(Sciezka()).absolutePath());
    // The backup's name is the base name, the words "przed aktualizacją", a time stamp in dotted
    // form, and the original extension.
    EXPECT_EQ(QFileInfo(db->KopiaPrzedAktualizacja()).fileName(),
              QStringLiteral("DataFile przed aktualizacją 2014.09.16 08.05.00.dat"));
    // The backup holds the file exactly as it was before the first change.
    EXPECT_EQ(ZawartoscPliku(db->KopiaPrzedAktualizacja()), przed);

    // Opened again: nothing left to upgrade, no second copy.
    db.reset();
    // A second open finds nothing to upgrade, so it reports no backup and writes none.
    auto db2 = Otworz();
    EXPECT_TRUE(db2->KopiaPrzedAktualizacja().isEmpty());
    // Two files: the data file and the one backup from the first open.
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files).size(), 2);
}

// Older layouts of four tables are rebuilt into the current ones without losing rows, ids or id
// counters.
TEST_F(StaryPlik, StareUkladyTabelZachowujaWiersze) {
    {
        TSurowaBaza b(Sciezka());
        b.Wykonaj(QStringLiteral(
            "CREATE TABLE Oszczednosci (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, IdKategoriaOszczednosci "
            "INTEGER NOT NULL, Ile REAL NOT NULL, Data DATETIME NOT NULL, Komentarz TEXT);"
            "INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data) VALUES (4, 1, 100, '2011-01-01'), "
            "(7, 2, 50, '2011-01-01'), (9, 2, 10, '2011-01-01');"
            "CREATE TABLE ZleceniaStale (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, IdKategorii INTEGER NOT "
            "NULL, IdKategoriiOszczednosci INTEGER NOT NULL, Nazwa TEXT NOT NULL, Kwota REAL NOT NULL, Czestotliwosc "
            "INTEGER NOT NULL, TypZleceniaStalego INTEGER NOT NULL, Data DATETIME NOT NULL, Aktywne BOOL NOT NULL);"
            "INSERT INTO ZleceniaStale VALUES (3, 12, 2, 'Czynsz', 1200, 2, 0, '2011-02-01 00:00', 1), "
            "(5, 1, 1, 'Pensja', 5000, 2, 1, '2011-02-10 00:00', 0), (6, 1, 99, 'Sierota', -1, 7, 0, '2011-03-10', 1);"
            "DELETE FROM sqlite_sequence WHERE name='ZleceniaStale';"
            "INSERT INTO sqlite_sequence (name, seq) VALUES ('ZleceniaStale', 40);"
            "CREATE TABLE HistoriaZlecenStalych (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, IdKategorii "
            "INTEGER NOT NULL, IdZleceniaStalego INTEGER NOT NULL, IdKategoriiOszczednosci INTEGER NOT NULL, Kwota "
            "REAL NOT NULL, Czestotliwosc INTEGER NOT NULL, TypZleceniaStalego INTEGER NOT NULL, Data DATETIME NOT "
            "NULL, Komentarz TEXT, IdOsoba INTEGER NOT NULL);"
            "INSERT INTO HistoriaZlecenStalych VALUES (1, 12, 3, 2, 1200, 2, 0, '2011-03-01 08:00', 'marzec', 1), "
            "(2, 1, 5, 1, 5000, 2, 1, '2011-03-10 08:00', NULL, 1);"
            "CREATE TABLE Lokaty (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Nazwa TEXT NOT NULL, Kwota "
            "REAL NOT NULL, DataRozpoczecia DATETIME NOT NULL, IloscMiesiecy INTEGER NOT NULL);"
            "INSERT INTO Lokaty VALUES (2, 'Lokata roczna', 10000, '2011-01-15', 12), (8, 'Krótka', 500, "
            "'2011-06-01 12:30', 3);"
            "UPDATE sqlite_sequence SET seq = 30 WHERE name = 'Lokaty';"));
    }
    // Snapshot taken before the upgrade.
    const QByteArray przed = ZawartoscPliku(Sciezka());
    auto db = Otworz();
    TSurowaBaza b(Sciezka());

    // Current layouts.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM pragma_table_info('ZleceniaStale') WHERE name='IdKategoriiOszczednosci'")), 0);
    // The old deposit length column is gone from Lokaty.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM pragma_table_info('Lokaty') WHERE name='IloscMiesiecy'")), 0);
    // The rebuilt ZleceniaStale definition must contain the quoted name "u_ZS".
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='ZleceniaStale'")).contains(
                  QLatin1String("\"u_ZS\"")),
              true);

    // Every row is there; a savings category became the first savings entry of that category.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT * FROM ZleceniaStale ORDER BY Id")),
              (QStringList{"3|12|7|Czynsz|1200.0|2|0|2011-02-01 00:00|1", "5|1|4|Pensja|5000.0|2|1|2011-02-10 00:00|0",
                           "6|1|-1|Sierota|-1.0|7|0|2011-03-10|1"}));
    // Comment: The old savings category column becomes the id of that category's first savings
    // entry. Category 2 has entries 7 and 9, so it becomes 7; category 1 has only 4; category 99
    // has no entry and becomes -1. History rows 1 and 2 and orders 3, 5 and 6 follow this rule.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT * FROM HistoriaZlecenStalych ORDER BY Id")),
              (QStringList{"1|12|3|7|1200.0|2|0|2011-03-01 08:00|marzec|1",
                           "2|1|5|4|5000.0|2|1|2011-03-10 08:00|<NULL>|1"}));
    // The old month count is kept as the period (12 and 3), with unit 2, schedule -1 and Aktywna
    // 0. The original Data strings are kept untouched.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT * FROM Lokaty ORDER BY Id")),
              (QStringList{"2|Lokata roczna|10000.0|2011-01-15|12|2|-1|0", "8|Krótka|500.0|2011-06-01 12:30|3|2|-1|0"}));
    // New rows do not take ids the old table had already used.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='ZleceniaStale'")), 40);
    // The Lokaty counter stays at 30 even though the highest id is 8, so new rows skip ids the old
    // table had used.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='Lokaty'")), QStringList{"30"});
    // The history counter equals its highest copied id, 2.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='HistoriaZlecenStalych'")),
              QStringList{"2"});
    EXPECT_TRUE(b.Wiersze(QStringLiteral("SELECT name FROM sqlite_temp_master")).isEmpty());

    // The collections hold them.
    TKolekcjeDanych& k = *db->Kolekcje();
    // The count matches the two orders with TypZleceniaStalego 0, ids 3 and 6. The first one has
    // savings entry 7.
    ASSERT_EQ(k.ZleceniaStaleWydatki().Count(), 2);
    EXPECT_EQ(k.ZleceniaStaleWydatki()[0]->IdOszczednosci(), 7);
    ASSERT_EQ(k.Lokaty().Count(), 2);
    // The upgraded period and unit are visible in the loaded deposits.
    EXPECT_EQ(k.Lokaty()[0]->OkresLokaty(), 12);
    EXPECT_EQ(k.Lokaty()[0]->JednostkaLokaty(), 2);
    EXPECT_EQ(k.HistoriaZlecenStalych().Count(), 2);

    // An upgrade that only rebuilds tables also leaves a backup of the original bytes.
    ASSERT_FALSE(db->KopiaPrzedAktualizacja().isEmpty());
    EXPECT_EQ(ZawartoscPliku(db->KopiaPrzedAktualizacja()), przed);
}

// ---- statement lists ----------------------------------------------------------------------------

class ListaPolecen : public TTestBazy {};

// A list of statements runs as one transaction. The second insert breaks Imie's NOT NULL, the
// third never runs, the first is rolled back, and exactly one error box is shown.
TEST_F(ListaPolecen, DrugiePolecenieZawodziTrzecieNieRuszaNicNieZapisanoJedenKomunikat) {
    auto db = Otworz();
    // Clears the dialogs recorded while opening, so only this list's messages are counted.
    fDialogi.Wyczysc();
    EXPECT_FALSE(db->WykonajListePolecen({
        QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Iksiński', 10);"),
        QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES (NULL, 'Bez imienia', 10);"),
        QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Zosia', 'Iksińska', 10);"),
    }));
    EXPECT_EQ(fDialogi.Ile(), 1);
    EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
    // The box quotes the failing statement, recognisable by its "Bez imienia".
    EXPECT_TRUE(fDialogi.BylTekst(QStringLiteral("Bez imienia"))) << fDialogi.Opis().toStdString();
    // No transaction is left open after the failure.
    EXPECT_FALSE(db->DataBase().WTransakcji());

    TSurowaBaza b(Sciezka());
    // The first insert was rolled back along with the rest.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Osoby")), 0);

    // A later list runs and commits.
    EXPECT_TRUE(db->WykonajListePolecen(
        {QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Zosia', 'Iksińska', 10);")}));
    // A later list commits normally on the same connection.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Imie FROM Osoby")), QStringList{"Zosia"});
    // A successful list adds no box of its own.
    EXPECT_EQ(fDialogi.Ile(), 1);
}

// The silent variant throws EBladBazy instead of showing a box, and it still rolls back the whole
// list.
TEST_F(ListaPolecen, BezKomunikatuZglaszaBladIWycofuje) {
    auto db = Otworz();
    fDialogi.Wyczysc();
    EXPECT_THROW(db->WykonajListePolecenBezKomunikatu(
                     {QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Jan', 'Iksiński', 10);"),
                      QStringLiteral("INSERT INTO NieMaTakiej VALUES (1);")}),
                 EBladBazy);
    EXPECT_TRUE(fDialogi.Pusto());
    // After the exception the connection is not left inside a transaction, so a single statement
    // still commits.
    EXPECT_TRUE(db->WykonajJednoPolecenie(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('A', 'B', 1);")));
    TSurowaBaza b(Sciezka());
    // Only "A" is stored, because the insert of the failed list was rolled back.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Imie FROM Osoby")), QStringList{"A"});
}

// While a TTransakcja is open, a single statement refuses to run, returning false without a box,
// and a second transaction cannot be started.
TEST_F(ListaPolecen, WewnatrzOtwartejTransakcjiNicNieRobi) {
    auto db = Otworz();
    fDialogi.Wyczysc();
    {
        // TTransakcja rolls back when it leaves scope without a commit.
        TTransakcja t(db->DataBase());
        EXPECT_FALSE(db->WykonajJednoPolecenie(
            QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('A', 'B', 1);")));
        // Constructing a nested transaction throws; it is not counted or joined.
        EXPECT_THROW(TTransakcja(db->DataBase()), EBladBazy);
    }  // rolled back here
    EXPECT_FALSE(db->DataBase().WTransakcji());
    EXPECT_TRUE(fDialogi.Pusto());
    TSurowaBaza b(Sciezka());
    // The refused insert left nothing behind after the rollback.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Osoby")), 0);
}

// ---- query results ------------------------------------------------------------------------------

class WynikZapytania : public TTestBazy {};

// Fields of a query result are read as text through a cursor.
TEST_F(WynikZapytania, WartosciJakoTekst) {
    auto db = Otworz();
    ASSERT_TRUE(db->WykonajListePolecen({
        QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Pseudonim, Waga) VALUES ('Jan', 'Iksiński', NULL, 10);"),
        QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                       "Komentarz) VALUES (3, 1234.5, 2, '2014-09-16 08:05', 1, 'Zakupy w Żabce');"),
    }));
    // The table is chosen by an enum value here and by name below.
    auto w = db->PobierzDaneZTabeli(Wydatki);
    ASSERT_EQ(w->IloscWierszy(), 1);
    // The cursor is moved to the first row before any field is read.
    w->NaPoczatek();
    // The lookup ignores case, so "ile" finds Ile, and a REAL is written with a comma as the
    // decimal separator: 1234.5 becomes "1234,5".
    EXPECT_EQ(w->Pole(QStringLiteral("ile")), QStringLiteral("1234,5"));
    EXPECT_EQ(w->Pole(QStringLiteral("IdKategoriaWydatki")), QStringLiteral("3"));
    EXPECT_EQ(w->Pole(QStringLiteral("Komentarz")), QStringLiteral("Zakupy w Żabce"));
    // A NULL column reads as an empty QString.
    EXPECT_EQ(w->Pole(QStringLiteral("Zalacznik")), QString());
    try {
        w->Pole(QStringLiteral("Kwota"));
        FAIL();
    } catch (const EBladBazy& e) {
        // An unknown field throws with this English text.
        EXPECT_EQ(e.Tekst(), QStringLiteral("Field not found in dataset: Kwota"));
    }
    w->Nastepny();
    // Moving past the only row reaches the end.
    EXPECT_TRUE(w->Koniec());

    auto v = db->PobierzDaneZTabeli(QStringLiteral("vOszczednosci"));
    // A view's columns keep their aliases, including those with spaces.
    EXPECT_EQ(v->Kolumny(), (QStringList{"Id", "Rodzaj", "Kwota", "Stan na dzień", "Komentarz"}));
    // An unknown table name throws EBladBazy.
    EXPECT_THROW(db->PobierzDaneZTabeli(QStringLiteral("NieMaTakiej")), EBladBazy);
}

TEST_F(WynikZapytania, ZawartoscKolumny) {
    auto db = Otworz();
    ASSERT_TRUE(db->WykonajListePolecen({
        QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz) "
                       "VALUES (1, 1, 1, '2014-01-01', 1, 'obiad'), (1, 1, 1, '2014-01-01', 1, 'Biedronka'), "
                       "(1, 1, 1, '2014-01-01', 1, NULL), (1, 1, 1, '2014-01-01', 1, 'obiad'), "
                       "(1, 1, 1, '2014-01-01', 1, 'Apteka');"),
    }));
    // Comment: The answer holds the distinct, non-NULL values of a column, sorted. Five rows with
    // 'obiad' twice and one NULL give three values.
    auto lista = db->PobierzZawartoscKolumny(Wydatki, QStringLiteral("Komentarz"));
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, (QStringList{"Apteka", "Biedronka", "obiad"}));
    // An unknown column answers no value instead of throwing.
    EXPECT_FALSE(db->PobierzZawartoscKolumny(Wydatki, QStringLiteral("NieMa")).has_value());
    // Pusta names no table, so it also answers no value.
    EXPECT_FALSE(db->PobierzZawartoscKolumny(Pusta, QStringLiteral("Komentarz")).has_value());
    // None of these failures shows a dialog.
    EXPECT_TRUE(fDialogi.Pusto());
}

}  // namespace
