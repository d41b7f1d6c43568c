// Writes the starting corpus of the data-file fuzz target into a folder: small data files made
// by the program itself (512-byte pages keep them small), one with rows in every table and one
// with values of the wrong type, out of range or malformed in every column the loaders read.
//   kasomir-fuzz-ziarna FOLDER

#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/Dialogi.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// Answers every message with the default button it carries and every file choice with an empty
// path, so opening a file through TProjektDB never waits for a person; main installs it before the
// first opening.
class TDialogiCiche final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override { return k.domyslny; }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

// Run one string at a time, in this order, by Wykonaj: the categories and person with ids 1 and 2
// come before the rows that refer to them. The dates take several forms (minutes only, with
// seconds, date only), so each form the loaders read gets a seed.
const char* const kWiersze[] = {
    "INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1,'Jedzenie',0,1),(2,'Auto',0,2);",
    "INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1,'Pensja',0,1);",
    "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
    "(1,'Gotówka',0,1,0,1),(2,'Karta',0,1,1,2);",
    "INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
    "(1,'Jan','Kowalski',NULL,NULL,NULL,0,1);",
    "INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
    "(1,1,100,'2014-09-01 10:00',NULL,1),(2,2,-50,'2014-09-01 10:00',NULL,2);",
    "INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale, Zalacznik) VALUES (1,1,10.5,1,'2014-09-02 12:00',1,'obiad',0,NULL),"
    "(2,2,200,2,'2014-09-03 12:00:07',1,NULL,1,'a.pdf');",
    "INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale) VALUES (1,1,3000,1,'2014-09-10 09:00',1,NULL,0);",
    "INSERT INTO HistoriaPrzelewow (Id, Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, "
    "Komentarz) VALUES (1,20,1,2,'2014-09-05 10:00','do karty');",
    "INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, "
    "Data, Aktywne) VALUES (1,1,1,'Czynsz',800,2,0,'2014-01-01 00:00',1),(2,1,1,'Wypłata',3000,7,1,'2014-01-31',1);",
    "INSERT INTO HistoriaZlecenStalych (Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, "
    "TypZleceniaStalego, Data, Komentarz, IdOsoba) VALUES (1,1,1,1,800,2,0,'2014-02-01 00:00','Czynsz',1);",
    "INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) VALUES "
    "(1,'Wakacje',2000,2,0,0,0,'2015-07-01 00:00',NULL);",
    "INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
    "(1,1,500,6000,2014,'2014-01-01 00:00');",
    "INSERT INTO HarmonogramyLokat (Id, Bank, Nazwa, OkresDepozytu, JednostkaDepozytu, "
    "OprocentowanieStaleWCalymOkresieLokaty, OprocentowanieWSkaliRoku, Kapitalizacja, KwotaMinimalna, "
    "KwotaMaksymalna, WymaganeKontoOsobisteWTymBanku, MozliwoscWczesniejszegoZerwaniaLokaty, "
    "WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje, HarmonogramDodanyPrzezUzytkownika, DataDodania) "
    "VALUES (1,'Bank A','Super',3,2,1,3.5,4,0,0,0,0,NULL,NULL,0,'2014-01-01 00:00');",
    "INSERT INTO Lokaty (Id, Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, "
    "Aktywna) VALUES (1,'Lokata A',1000,'2014-08-01 00:00',3,2,1,1);",
    "INSERT INTO StanOszczednosci (Stan, Data) VALUES (50, '2014-09-01 10:00:00'),(60, '2014-09-02 10:00');",
};

// Values a hand-edited or foreign file may hold that the program still reads: extremes of
// every type, ids out of the int range, unknown enumeration values, control characters.
const char* const kSkrajneWiersze[] = {
    "INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1,'',0,-2147483648),"
    "(2147483647,char(1)||'x',7,9223372036854775807);",
    "INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
    "(1,'Gotówka',0,1,0,1),(2,'Karta',0,1,1,2);",
    "INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
    "(1,'','',NULL,NULL,NULL,0,1);",
    "INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
    "(2, 1e308, '9999-12-31 23:59:59.999', NULL, 2),(2, 1e308, '0001-01-01', NULL, 2),(77, -1e308, '2014-09-01', NULL, 3);",
    "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale, Zalacznik) VALUES (9223372036854775807, 1e308, -9223372036854775808, '0001-01-01 00:00', "
    "2147483648, char(0,1,127)||'|;', 2, ''),(1, -1e308, 1, '9999-12-31 23:59:59.999', 1, '', -1, 'a'),"
    "(1, 4.9e-324, 1, '2014-02-28T23:59', 1, NULL, 0, NULL),(1, 0.005, 1, '2012-02-29 12:00:00', 1, NULL, 0, NULL);",
    "INSERT INTO Przychody (IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale) VALUES (2147483648, 1e308, -2147483649, '9999-12-31 23:59', 0, NULL, 1);",
    "INSERT INTO HistoriaPrzelewow (Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, Komentarz) "
    "VALUES (-1e308, 2, 2, '0001-01-01 00:00', NULL);",
    "INSERT INTO ZleceniaStale (IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, Data, "
    "Aktywne) VALUES (1,1,'',1e300,99,0,'9999-12-31 23:59',1),(1,1,'z',-1e300,-5,1,'0001-01-01 00:00',1),"
    "(1,1,'y',1,7,0,'2014-01-31 00:00',1);",
    "INSERT INTO HistoriaZlecenStalych (IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, "
    "TypZleceniaStalego, Data, Komentarz, IdOsoba) VALUES (1,77,1,1e308,99,7,'9999-12-31 23:59',NULL,-1);",
    "INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, Aktywna) "
    "VALUES ('L',1e308,'9999-12-31 00:00',2147483647,2,-7,1),('M',-1,'0001-01-01 00:00',-2147483648,1,1,1),"
    "('N',1,'9999-12-31 00:00',65535,3,1,1),('O',1,'9999-12-31 00:00',65535,0,1,1),('P',1,'2014-01-01',3,9,1,1);",
    "INSERT INTO Ograniczenia (IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
    "(99, -1, 1e308, 100000, '2014-01-01 00:00'),(1, 1e308, -1, -5, '9999-12-31 23:59');",
    "INSERT INTO Plany (Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) VALUES "
    "('', 1e308, 99, 5, -1, 9, '9999-12-31 23:59', NULL),('p', -1e308, 1, 0, 0, -128, '0001-01-01 00:00', '');",
    "INSERT INTO StanOszczednosci (Stan, Data) VALUES (1e308, '9999-12-31 23:59:59'),(-1e308, '0001-01-01 00:00');",
};

// A value the loaders refuse: the file is not opened.
const char* const kBledneWiersze[] = {
    "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
    "ZlecenieStale) VALUES (1, 'dużo', 1, '0000-00-00 00:00', 1, NULL, 0);",
};

// Opens the file with SQLite directly, which creates it when absent, and runs the statements in
// order. It returns false when the file does not open or any statement fails, and it prints the
// failing statement with SQLite's message.
bool Wykonaj(const QString& plik, const char* const* polecenia, size_t ile) {
    sqlite3* db = nullptr;
    if (sqlite3_open(plik.toUtf8().constData(), &db) != SQLITE_OK) return false;
    bool ok = true;
    // Checking ok in the condition stops the run at the first failure, so statements after it are
    // never run and only one message is printed.
    for (size_t i = 0; i < ile && ok; ++i) {
        char* blad = nullptr;
        if (sqlite3_exec(db, polecenia[i], nullptr, nullptr, &blad) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", polecenia[i], blad ? blad : "");
            ok = false;
        }
        // sqlite3_free on a null pointer does nothing, so the message is freed the same way after
        // a success and after a failure.
        sqlite3_free(blad);
    }
    sqlite3_close(db);
    return ok;
}

// A fresh data file with small pages, optionally with rows, compacted at the end.
bool Utworz(const QString& plik, const char* const* wiersze, size_t ile) {
    // The old file goes first: SQLite applies page_size only to a database that has no content yet
    // or through a VACUUM, so a leftover file would keep its old pages.
    QFile::remove(plik);
    const char* strona[] = {"PRAGMA page_size=512;", "VACUUM;"};
    if (!Wykonaj(plik, strona, 2)) return false;
    // Opening through the program's own classes fills the empty file with its tables, which the
    // INSERT statements below need. The object is destroyed at the end of this block, before
    // SQLite opens the file again.
    try {
        TProjektDB db(std::make_unique<TPlikiDB>(plik));
    } catch (const EBladBazy& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Tekst()));
        return false;
    }
    // With no rows (ile is 0), as for nowy.dat, only the file the program made is kept; a failing
    // row statement makes the whole seed fail.
    if (ile && !Wykonaj(plik, wiersze, ile)) return false;
    // The final VACUUM rewrites the file without free pages, which keeps each seed as small as its
    // content allows.
    const char* vacuum[] = {"VACUUM;"};
    return Wykonaj(plik, vacuum, 1);
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 when the folder or the empty file cannot be made or
// any seed fails, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Static, so the dialogs outlive every opening done below.
    static TDialogiCiche dialogi;
    UstawDialogi(&dialogi);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) return 1;
    // A zero-byte file is a seed too; the opening loop below does not try it.
    QFile pusty(folder + QStringLiteral("/pusty.dat"));
    if (!pusty.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    pusty.close();
    // Each later line puts the call before && ok, so every seed is made even after an earlier one
    // failed; with ok first, short-circuiting would skip the rest.
    bool ok = Utworz(folder + QStringLiteral("/nowy.dat"), nullptr, 0);
    ok = Utworz(folder + QStringLiteral("/z-danymi.dat"), kWiersze, std::size(kWiersze)) && ok;
    ok = Utworz(folder + QStringLiteral("/skrajne.dat"), kSkrajneWiersze, std::size(kSkrajneWiersze)) && ok;
    // The one row here has text in place of an amount and an all-zero date.
    ok = Utworz(folder + QStringLiteral("/bledne.dat"), kBledneWiersze, std::size(kBledneWiersze)) && ok;
    // Which of them the program opens (all but the last should).
    for (const char* nazwa : {"nowy.dat", "z-danymi.dat", "skrajne.dat", "bledne.dat"}) {
        // This loop only reports. Whether a file opens has no effect on the exit code, and a
        // refusal prints the program's own error text.
        try {
            TProjektDB db(std::make_unique<TPlikiDB>(folder + QLatin1Char('/') + QLatin1String(nazwa)));
            std::printf("%s: otwiera się\n", nazwa);
        } catch (const EBladBazy& e) {
            std::printf("%s: %s\n", nazwa, qUtf8Printable(e.Tekst()));
        }
    }
    return ok ? 0 : 1;
}
