// The layout of the data file: tables, indexes, the frequency rows, views, the column titles of
// the grid, the default categories, and the upgrade of files written by older releases.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The identifier definition every table but Czestotliwosci starts with.
const QString kId = QStringLiteral("\"Id\" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE , ");

// Turns text into an SQL string literal: each single quote is doubled and the result is wrapped in
// single quotes, so O'K becomes 'O''K'. WypelnijCzestotliwosci uses it for the frequency labels it
// inserts.
QString LiteralSQL(const QString& tekst) {
    QString t = tekst;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The name goes between double quotes as given, with no escaping. The statement begins with
// exactly one of the prefixes BezIstniejacychObiektow looks for. If this wording changes, that
// list must change too, or every table statement would reach SQLite again at each opening.
QString UtworzTabeleSQL(const QString& nazwa, const QString& definicja) {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"") + nazwa + QStringLiteral("\" (") + definicja +
           QStringLiteral(");");
}

// "CREATE ... IF NOT EXISTS" of an object the file already has does nothing; leaving such
// statements out spares parsing them at every opening.  An object counts as present only when
// the schema holds one of the same kind under exactly that name; any other case (a name taken
// by another kind of object, another letter case) still goes to SQLite, which decides as before.
QStringList BezIstniejacychObiektow(TPolaczenie& db, const QStringList& polecenia) {
    // Each prefix is paired with the value that the "type" column of sqlite_master holds for that
    // kind of object. Every prefix ends with the opening quote, so the name starts right after it.
    // A statement without IF NOT EXISTS or without a quoted name matches no prefix and is always
    // kept.
    static const std::pair<QLatin1String, QLatin1String> kPoczatki[] = {
        {QLatin1String("CREATE TABLE IF NOT EXISTS \""), QLatin1String("table")},
        {QLatin1String("CREATE UNIQUE INDEX IF NOT EXISTS \""), QLatin1String("index")},
        {QLatin1String("CREATE INDEX IF NOT EXISTS \""), QLatin1String("index")},
        {QLatin1String("CREATE VIEW IF NOT EXISTS \""), QLatin1String("view")},
    };
    // A key is the type and the name joined by a newline, e.g. "table\nOsoby", so a table and an
    // index with the same name stay apart.
    QSet<QString> obiekty;
    {
        // The schema is read once here rather than once for each statement.
        const auto wynik = db.Zapytanie(QStringLiteral("SELECT type, name FROM sqlite_master;"));
        for (int w = 0; w < wynik->IloscWierszy(); ++w)
            obiekty.insert(wynik->Wartosc(w, 0) + QLatin1Char('\n') + wynik->Wartosc(w, 1));
    }
    QStringList zostaja;
    for (const QString& p : polecenia) {
        bool jest = false;
        for (const auto& [poczatek, rodzaj] : kPoczatki) {
            if (!p.startsWith(poczatek)) continue;
            // The name ends at the first double quote after the prefix. With no closing quote,
            // indexOf gives -1; with an empty name, koniec equals the prefix length. Both fail the
            // test below, so such a statement is kept. Example: for CREATE VIEW IF NOT EXISTS
            // "vWydatki" AS ..., the name is vWydatki and the key looked up is "view\nvWydatki".
            const qsizetype koniec = p.indexOf(QLatin1Char('"'), poczatek.size());
            jest = koniec > poczatek.size() &&
                   obiekty.contains(rodzaj + QLatin1Char('\n') + p.mid(poczatek.size(), koniec - poczatek.size()));
            // Only the first matching prefix is tried. No statement can start with two of these
            // prefixes, so the order of kPoczatki does not change the result.
            break;
        }
        // Kept statements stay in their given order, which matters where an index must follow its
        // table.
        if (!jest) zostaja << p;
    }
    return zostaja;
}

// Builds a unique index on Id whose name is "index_" before the table name, e.g. Osoby gives
// "index_Osoby". It carries the unique-index prefix, so an index already in the file is skipped
// like a table.
QString UtworzIndeksSQL(const QString& tabela) {
    return QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS \"index_") + tabela + QStringLiteral("\" ON \"") +
           tabela + QStringLiteral("\" (\"Id\" ASC);");
}

// Column definitions of the current layout, by table.
QString DefinicjaGrupyKategorii() {
    // The category tables point at these groups through IdGrupaKategorii.
    return kId + QStringLiteral("\"Nazwa\" VARCHAR NOT NULL , \"Usuniety\" BOOL NOT NULL , "
                                "\"RodzajKategorii\" INTEGER NOT NULL  DEFAULT -1");
}

// dodatkoweKolumny and ograniczenia are pasted in whole, so each must be empty or end with ", " to
// keep the column list valid. grupy becomes the name of the foreign key constraint to
// GrupyKategorii.
QString DefinicjaKategorii(const QString& grupy, const QString& dodatkoweKolumny, const QString& ograniczenia) {
    return kId + QStringLiteral("\"Opis\" VARCHAR NOT NULL , \"Usuniety\" BOOL NOT NULL , ") + dodatkoweKolumny +
           QStringLiteral("\"Waga\" INTEGER NOT NULL , \"IdGrupaKategorii\" INTEGER NOT NULL  DEFAULT -1, ") +
           ograniczenia + QStringLiteral("CONSTRAINT \"") + grupy +
           QStringLiteral("\" FOREIGN KEY (\"IdGrupaKategorii\") REFERENCES \"GrupyKategorii\"(\"Id\")");
}

// Here Usuniety defaults to 0, while the category tables require it to be given.
QString DefinicjaOsob() {
    return kId + QStringLiteral("\"Imie\" VARCHAR NOT NULL , \"Nazwisko\" VARCHAR NOT NULL , "
                                "\"Pseudonim\" VARCHAR, \"Adres\" VARCHAR, \"Telefon\" VARCHAR, "
                                "\"Usuniety\" BOOL NOT NULL  DEFAULT 0, \"Waga\" INTEGER NOT NULL");
}

// Shared by expenses and incomes. kolumnaKategorii names the column holding the entry's category,
// ograniczenieKategorii names its foreign key, and tabelaKategorii is the table it points at. The
// payment category, the person and the optional Zalacznik are the same for both.
QString DefinicjaWpisow(const QString& kolumnaKategorii, const QString& ograniczenieKategorii,
                        const QString& tabelaKategorii) {
    return kId + QStringLiteral("\"") + kolumnaKategorii +
           QStringLiteral("\" INTEGER NOT NULL , \"Ile\" REAL NOT NULL , \"IdKategoriaOszczednosci\" INTEGER NOT NULL , "
                          "\"Data\" DATETIME NOT NULL , \"IdOsoba\" INTEGER NOT NULL , \"Komentarz\" TEXT, "
                          "\"ZlecenieStale\" BOOL NOT NULL  DEFAULT 0, \"Zalacznik\" TEXT DEFAULT NULL, "
                          "CONSTRAINT \"") +
           ograniczenieKategorii + QStringLiteral("\" FOREIGN KEY (\"") + kolumnaKategorii +
           QStringLiteral("\") REFERENCES \"") + tabelaKategorii +
           QStringLiteral("\"(\"Id\"), CONSTRAINT \"Id_KO\" FOREIGN KEY (\"IdKategoriaOszczednosci\") "
                          "REFERENCES \"KategorieOszczednosci\"(\"Id\"), CONSTRAINT \"Id_O\" FOREIGN KEY "
                          "(\"IdOsoba\") REFERENCES \"Osoby\"(\"Id\")");
}

// A row inserted without TypOszczednosci gets 1. That is the same default the ALTER in
// DodawaneKolumny gives to the rows of older files.
QString DefinicjaOszczednosci() {
    return kId + QStringLiteral("\"IdKategoriaOszczednosci\" INTEGER NOT NULL , \"Ile\" REAL NOT NULL , "
                                "\"Data\" DATETIME NOT NULL , \"Komentarz\" TEXT, "
                                "\"TypOszczednosci\" INTEGER NOT NULL  DEFAULT 1, "
                                "CONSTRAINT \"Id_KO\" FOREIGN KEY (\"IdKategoriaOszczednosci\") "
                                "REFERENCES \"KategorieOszczednosci\"(\"Id\")");
}

// A transfer names two savings categories, From and To, each with its own foreign key.
QString DefinicjaHistoriiPrzelewow() {
    return kId + QStringLiteral("\"Ile\" REAL NOT NULL , \"IdKategoriaOszczednosciFrom\" INTEGER NOT NULL , "
                                "\"IdKategoriaOszczednosciTo\" INTEGER NOT NULL , \"Data\" DATETIME NOT NULL , "
                                "\"Komentarz\" TEXT, CONSTRAINT \"u_HP\" UNIQUE (\"Id\" ASC), "
                                "CONSTRAINT \"Id_KWF\" FOREIGN KEY (\"IdKategoriaOszczednosciFrom\") "
                                "REFERENCES \"KategorieOszczednosci\"(\"Id\"), "
                                "CONSTRAINT \"Id_KWT\" FOREIGN KEY (\"IdKategoriaOszczednosciTo\") "
                                "REFERENCES \"KategorieOszczednosci\"(\"Id\")");
}

// PrzeniesZleceniaStaleZeStaregoUkladu rebuilds older files into exactly this definition, so
// changing it also changes what they become. Czestotliwosc points at a row of Czestotliwosci,
// whose rows WypelnijCzestotliwosci keeps equal to the program's labels.
QString DefinicjaZlecenStalych() {
    return kId + QStringLiteral("\"IdKategorii\" INTEGER NOT NULL , \"IdOszczednosci\" INTEGER NOT NULL , "
                                "\"Nazwa\" TEXT NOT NULL , \"Kwota\" REAL NOT NULL , "
                                "\"Czestotliwosc\" INTEGER NOT NULL , \"TypZleceniaStalego\" INTEGER NOT NULL , "
                                "\"Data\" DATETIME NOT NULL , \"Aktywne\" BOOL NOT NULL , "
                                "CONSTRAINT \"u_ZS\" UNIQUE (\"Id\" ASC), "
                                "CONSTRAINT \"Id_KOZS\" FOREIGN KEY (\"IdOszczednosci\") REFERENCES \"Oszczednosci\"(\"Id\"), "
                                "CONSTRAINT \"Id_CZS\" FOREIGN KEY (\"Czestotliwosc\") REFERENCES \"Czestotliwosci\"(\"Id\")");
}

// Used both for new files and by PrzeniesHistorieZlecenZeStaregoUkladu, so any change here also
// changes what older files are rebuilt into.
QString DefinicjaHistoriiZlecenStalych() {
    // The first two constraints stand without a comma between them, which SQLite accepts.
    return kId + QStringLiteral("\"IdKategorii\" INTEGER NOT NULL , \"IdZleceniaStalego\" INTEGER NOT NULL , "
                                "\"IdOszczednosci\" INTEGER NOT NULL , \"Kwota\" REAL NOT NULL , "
                                "\"Czestotliwosc\" INTEGER NOT NULL , \"TypZleceniaStalego\" INTEGER NOT NULL , "
                                "\"Data\" DATETIME NOT NULL , \"Komentarz\" TEXT, \"IdOsoba\" INTEGER NOT NULL , "
                                "CONSTRAINT \"u_HZS\" UNIQUE (\"Id\" ASC) "
                                "CONSTRAINT \"Id_HZS\" FOREIGN KEY (\"IdZleceniaStalego\") REFERENCES \"ZleceniaStale\"(\"Id\"), "
                                "CONSTRAINT \"Id_HZSU\" FOREIGN KEY (\"IdOsoba\") REFERENCES \"Osoby\"(\"Id\"), "
                                "CONSTRAINT \"Id_HZSKO\" FOREIGN KEY (\"IdOszczednosci\") REFERENCES \"Oszczednosci\"(\"Id\"), "
                                "CONSTRAINT \"Id_CZS\" FOREIGN KEY (\"Czestotliwosc\") REFERENCES \"Czestotliwosci\"(\"Id\")");
}

// No AUTOINCREMENT here: the Ids are the keys of the program's labels, and WypelnijCzestotliwosci
// writes them explicitly.
QString DefinicjaCzestotliwosci() {
    return QStringLiteral("\"Id\" INTEGER PRIMARY KEY  NOT NULL  UNIQUE , \"Opis\" TEXT");
}

// A row inserted without Data gets the local time of the insert from SQLite.
QString DefinicjaStanowOszczednosci() {
    return kId + QStringLiteral("\"Stan\" REAL NOT NULL  DEFAULT 0, "
                                "\"Data\" DATETIME NOT NULL  DEFAULT (datetime('now','localtime'))");
}

// Wykonany and DodanyDoKolekcji start as 0 when an insert leaves them out.
QString DefinicjaPlanow() {
    return kId + QStringLiteral("\"Nazwa\" TEXT NOT NULL , \"Kwota\" REAL NOT NULL  DEFAULT 0, "
                                "\"IdKategorii\" INTEGER NOT NULL , \"Wykonany\" BOOL NOT NULL  DEFAULT 0, "
                                "\"DodanyDoKolekcji\" BOOL NOT NULL  DEFAULT 0, \"TypPlanu\" INTEGER NOT NULL , "
                                "\"Data\" DATETIME NOT NULL  DEFAULT (datetime('now','localtime')), \"Komentarz\" TEXT");
}

// The foreign key names KategorieWydatkow literally rather than through fPlikiDB.
QString DefinicjaOgraniczen() {
    return kId + QStringLiteral("\"IdKategoriiWydatku\" INTEGER NOT NULL , \"MaxMiesiac\" REAL NOT NULL  DEFAULT 0, "
                                "\"MaxRok\" REAL NOT NULL  DEFAULT 0, \"RokOgraniczenia\" INTEGER NOT NULL , "
                                "\"Data\" DATETIME NOT NULL , CONSTRAINT \"u_OGR\" UNIQUE (\"Id\" ASC), "
                                "CONSTRAINT \"Id_KWOGR\" FOREIGN KEY (\"IdKategoriiWydatku\") "
                                "REFERENCES \"KategorieWydatkow\"(\"Id\")");
}

// JednostkaLokaty and IdHarmonogramLokaty default to -1. PrzeniesLokatyZeStaregoUkladu gives the
// same -1 when an older row has no value for them.
QString DefinicjaLokat() {
    return kId + QStringLiteral("\"Nazwa\" TEXT NOT NULL , \"Kwota\" REAL NOT NULL  DEFAULT 0, "
                                "\"DataRozpoczecia\" DATETIME NOT NULL , \"OkresLokaty\" INTEGER NOT NULL  DEFAULT 0, "
                                "\"JednostkaLokaty\" INTEGER NOT NULL  DEFAULT -1, "
                                "\"IdHarmonogramLokaty\" INTEGER NOT NULL  DEFAULT -1, "
                                "\"Aktywna\" INTEGER NOT NULL  DEFAULT 0, "
                                "CONSTRAINT \"Id_LOK\" FOREIGN KEY (\"IdHarmonogramLokaty\") "
                                "REFERENCES \"HarmonogramyLokat\"(\"Id\")");
}

// DataDodania is filled by SQLite with the local time when an insert does not give it.
QString DefinicjaHarmonogramow() {
    return kId + QStringLiteral("\"Bank\" TEXT NOT NULL , \"Nazwa\" TEXT NOT NULL , \"OkresDepozytu\" INTEGER NOT NULL , "
                                "\"JednostkaDepozytu\" INTEGER NOT NULL , "
                                "\"OprocentowanieStaleWCalymOkresieLokaty\" BOOL NOT NULL , "
                                "\"OprocentowanieWSkaliRoku\" REAL NOT NULL , \"Kapitalizacja\" INTEGER NOT NULL , "
                                "\"KwotaMinimalna\" REAL NOT NULL  DEFAULT 0, \"KwotaMaksymalna\" REAL NOT NULL  DEFAULT 0, "
                                "\"WymaganeKontoOsobisteWTymBanku\" BOOL NOT NULL , "
                                "\"MozliwoscWczesniejszegoZerwaniaLokaty\" BOOL NOT NULL , "
                                "\"WarunkiWczesniejszegoZerwaniaLokaty\" TEXT, \"PozostaleInformacje\" TEXT, "
                                "\"HarmonogramDodanyPrzezUzytkownika\" BOOL NOT NULL , "
                                "\"DataDodania\" DATETIME NOT NULL  DEFAULT (datetime('now','localtime'))");
}

// Clears the old titles first, so repeating the call at each opening does not stack a second set.
// The literals are decoded as UTF-8 because they hold Polish letters.
void UstawTytuly(TTabela& tabela, std::initializer_list<const char*> tytuly) {
    tabela.WyczyscNazwyKolumn();
    for (const char* t : tytuly) *tabela.TytulyKolumn() << QString::fromUtf8(t);
}

// The time of day as SQLite writes it into the data file's dates.
const QString kTerazSQL = QStringLiteral("strftime('%Y-%m-%d %H:%M','now','localtime')");

}  // namespace

// ---- tables -------------------------------------------------------------------------------------

void TProjektDB::UtworzTabele() {
    // The missing tables in one transaction: a file is never left with half a layout.  Nothing
    // at all when every object is there: opening a current file writes nothing.
    if (const QStringList brakujace = BezIstniejacychObiektow(*fDataBase, PoleceniaTabel()); !brakujace.isEmpty())
        WykonajListePolecenBezKomunikatu(brakujace);
    // Reads and rewrites Czestotliwosci, so it must run after the statements above have created
    // that table.
    WypelnijCzestotliwosci();
    UtworzTytulyKolumn();
    // Runs once the tables exist: the column probes and the ALTER statements work on tables the
    // statements above may have just created.
    AktualizujSchemat();
    OznaczPlikProgramu();
}

// Runs the missing table and view statements one by one, straight on the connection, with no
// transaction or message of its own. The statements therefore join whatever transaction the caller
// holds. Unlike UtworzTabele, it fills no frequencies, sets no titles and does no upgrade.
void TProjektDB::UzupelnijSchematWTransakcji() {
    for (const QString& p : BezIstniejacychObiektow(*fDataBase, PoleceniaTabel() + PoleceniaWidokow()))
        fDataBase->Wykonaj(p);
}

// Each index comes after the table it is on, since CREATE INDEX needs that table to exist. Table
// names come from fPlikiDB, except Czestotliwosci.
QStringList TProjektDB::PoleceniaTabel() const {
    const TPlikiDB& p = *fPlikiDB;
    QStringList polecenia;
    polecenia << UtworzTabeleSQL(p.TabNameGrupyKategorii(), DefinicjaGrupyKategorii());
    // Only the expense categories get the extra unique constraint u_KW on Id.
    polecenia << UtworzTabeleSQL(p.TabNameKategorieWydatkow(),
                                 DefinicjaKategorii(QStringLiteral("Id_GKW"), QString(),
                                                    QStringLiteral("CONSTRAINT \"u_KW\" UNIQUE (\"Id\" ASC), ")));
    polecenia << UtworzIndeksSQL(p.TabNameKategorieWydatkow());
    polecenia << UtworzTabeleSQL(p.TabNameKategoriePrzychodow(),
                                 DefinicjaKategorii(QStringLiteral("Id_GKP"), QString(), QString()));
    polecenia << UtworzIndeksSQL(p.TabNameKategoriePrzychodow());
    // Savings categories carry two extra columns, MoznaZaplacic and Dlug. Dlug is also among the
    // columns DodawaneKolumny adds to older files.
    polecenia << UtworzTabeleSQL(
        p.TabNameKategorieOszczednosci(),
        DefinicjaKategorii(QStringLiteral("Id_GKO"),
                           QStringLiteral("\"MoznaZaplacic\" BOOL NOT NULL , \"Dlug\" BOOL NOT NULL , "), QString()));
    polecenia << UtworzIndeksSQL(p.TabNameKategorieOszczednosci());
    polecenia << UtworzTabeleSQL(p.TabNameOsoby(), DefinicjaOsob());
    polecenia << UtworzIndeksSQL(p.TabNameOsoby());
    polecenia << UtworzTabeleSQL(p.TabNameWydatki(),
                                 DefinicjaWpisow(QStringLiteral("IdKategoriaWydatki"), QStringLiteral("Id_KW"),
                                                 p.TabNameKategorieWydatkow()));
    polecenia << UtworzTabeleSQL(p.TabNamePrzychody(),
                                 DefinicjaWpisow(QStringLiteral("IdKategoriaPrzychody"), QStringLiteral("Id_KP"),
                                                 p.TabNameKategoriePrzychodow()));
    polecenia << UtworzTabeleSQL(p.TabNameOszczednosci(), DefinicjaOszczednosci());
    polecenia << UtworzTabeleSQL(p.TabNameHistoriaPrzelewowOszczednosci(), DefinicjaHistoriiPrzelewow());
    polecenia << UtworzTabeleSQL(p.TabNameZleceniaStale(), DefinicjaZlecenStalych());
    polecenia << UtworzTabeleSQL(p.TabNameHistoriaZlecenStalych(), DefinicjaHistoriiZlecenStalych());
    polecenia << UtworzTabeleSQL(QStringLiteral("Czestotliwosci"), DefinicjaCzestotliwosci());
    polecenia << UtworzTabeleSQL(p.TabNameStanOszczednosci(), DefinicjaStanowOszczednosci());
    polecenia << UtworzTabeleSQL(p.TabNamePlany(), DefinicjaPlanow());
    polecenia << UtworzTabeleSQL(p.TabNameOgraniczenia(), DefinicjaOgraniczen());
    polecenia << UtworzTabeleSQL(p.TabNameLokaty(), DefinicjaLokat());
    polecenia << UtworzTabeleSQL(p.TabNameHarmonogramyLokat(), DefinicjaHarmonogramow());

    return polecenia;
}

void TProjektDB::OznaczPlikProgramu() {
    // SQLite's own field for the program a database belongs to (bytes 68-71 of the header): the
    // desktop's file type and file(1) tell a Kasomir data file from any other SQLite database by
    // it, whatever the file is called.  A file that names another program keeps its mark; a file
    // made before the mark existed gets it once, like any other missing part of the layout.
    if (fReadOnlyMode || fDataBase->Liczba(QStringLiteral("PRAGMA application_id;")) != 0) return;
    // The identifier is a number, so it is formatted straight into the statement text.
    fDataBase->Wykonaj(QStringLiteral("PRAGMA application_id = %1;").arg(TPlikiDB::IdentyfikatorPlikuDanych));
}

// Compares first, so a file that is already current is not written at each opening.
void TProjektDB::WypelnijCzestotliwosci() {
    const QMap<int, QString> etykiety = EtykietyCzestotliwosci();
    // The rows are refilled only when they differ from the program's labels.
    {
        QMap<int, QString> wPliku;
        TPolecenie p(*fDataBase, QStringLiteral("SELECT \"Id\", \"Opis\" FROM \"Czestotliwosci\";"));
        bool rowne = true;
        while (p.Krok()) {
            // An Id stored as another type, or one seen twice, marks the rows as different even if
            // the map ends up equal. QMap::insert keeps only the last value for a key, so rows
            // (1,'a') and (1,'a') would collapse into a map equal to labels {1:'a'}, and the
            // duplicate row would stay in the file.
            if (p.Typ(0) != SQLITE_INTEGER || wPliku.contains(p.Int(0))) rowne = false;
            wPliku.insert(p.Int(0), p.Tekst(1));
        }
        // Equal maps mean the same Ids with the same texts. A row too many or too few makes the
        // maps differ.
        if (rowne && wPliku == etykiety) return;
    }
    // The delete and all the inserts go through the same helper UtworzTabele uses for the missing
    // tables, as one list.
    QStringList polecenia{QStringLiteral("DELETE FROM \"Czestotliwosci\";")};
    for (auto it = etykiety.cbegin(); it != etykiety.cend(); ++it)
        polecenia << QStringLiteral("INSERT INTO \"Czestotliwosci\" (\"Id\", \"Opis\") VALUES(") +
                         QString::number(it.key()) + QStringLiteral(", ") + LiteralSQL(it.value()) +
                         QStringLiteral(");");
    WykonajListePolecenBezKomunikatu(polecenia);
}

// Sets the titles of the in-memory tables of fKolekcje each time UtworzTabele runs. UstawTytuly
// replaces the titles rather than appending to them.
void TProjektDB::UtworzTytulyKolumn() {
    TKolekcjeDanych& k = *fKolekcje;
    UstawTytuly(k.TabelaGrupaOszczednosci(), {"ID", "Nazwa", "Widoczność", "Rodzaj kategorii"});
    UstawTytuly(k.TabelaKategorieWydatki(), {"ID", "Opis", "Widoczność", "Waga"});
    UstawTytuly(k.TabelaKategoriePrzychody(), {"ID", "Opis", "Widoczność", "Waga"});
    UstawTytuly(k.TabelaKategorieOszczednosci(),
                {"ID", "Opis", "Widoczność", "Możliwość zapłaty", "Charakter długu", "Waga"});
    // In Osoby the title Waga comes before Widoczność; in the category tables Widoczność comes
    // before Waga.
    UstawTytuly(k.TabelaOsoby(),
                {"ID", "Imię", "Nazwisko", "Pseudonim", "Adres", "Telefon", "Waga", "Widoczność"});
    UstawTytuly(k.TabelaWydatki(), {"ID", "Kwota", "Na co", "Czym zapłacono", "Kiedy", "Kto", "Komentarz"});
    UstawTytuly(k.TabelaPrzychody(),
                {"ID", "Kwota", "Tytuł przychodu", "Wpłacono na", "Kiedy", "Kto", "Komentarz"});
    UstawTytuly(k.TabelaOszczednosci(), {"ID", "Rodzaj", "Kwota", "Stan na dzień", "Komentarz"});
    UstawTytuly(k.TabelaHistoriaPrzelewowOszczednosci(), {"ID", "Ile", "Z", "Na", "Data przelewu", "Komentarz"});
    UstawTytuly(k.TabelaZleceniaStaleWydatki(),
                {"ID", "Nazwa", "Na co", "Czym zapłacono", "Kwota", "Częstotliwość", "Data dodania", "Aktywne"});
    UstawTytuly(k.TabelaZleceniaStalePrzychody(), {"ID", "Nazwa", "Tytuł przychodu", "Wpłacono na", "Kwota",
                                                   "Częstotliwość", "Data dodania", "Aktywne"});
    UstawTytuly(k.TabelaHistoriaZlecenStalychWydatki(), {"ID", "Nazwa zlecenia", "Na co", "Czym zapłacono", "Kwota",
                                                         "Częstotliwość", "Data", "Kto", "Komentarz"});
    UstawTytuly(k.TabelaHistoriaZlecenStalychPrzychody(), {"ID", "Nazwa zlecenia", "Tytuł przychodu", "Wpłacono na",
                                                           "Kwota", "Częstotliwość", "Data", "Kto", "Komentarz"});
    UstawTytuly(k.TabelaStanyOszczednosci(), {"ID", "Stan", "Stan na dzień"});
    UstawTytuly(k.TabelaPlany(), {"ID", "Wykonany", "Nazwa", "Kategoria", "Kwota", "Data", "Komentarz", "TypPlanu",
                                  "DodanyDoKolekcji"});
    UstawTytuly(k.TabelaOgraniczenia(),
                {"ID", "IdKategoriiWydatku", "Max na miesiąc", "Max na rok", "Rok ograniczenia", "Data modyfikacji"});
    UstawTytuly(k.TabelaLokaty(), {"ID", "Nazwa", "Kwota", "Data rozpoczęcia", "Czas trwania", "Lokata bankowa",
                                   "Szacowana data zakończenia", "Szacowany zysk", "Ilość dni do zakończenia"});
    UstawTytuly(k.TabelaHarmonogramyLokatBankowych(),
                {"ID", "Bank", "Nazwa", "Okres lokaty", "% w skali roku", "Kapitalizacja", "Kwota minimalna",
                 "Kwota maksymalna", "Oprocentowanie", "Posiadanie konta osobistego",
                 "Warunki wcześniejszego zerwania umowy", "Pozostałe informacje"});
}

// ---- views --------------------------------------------------------------------------------------

void TProjektDB::UtworzWidoki() {
    // Same filtering as for tables: views already in the file are not parsed again.
    if (const QStringList brakujace = BezIstniejacychObiektow(*fDataBase, PoleceniaWidokow()); !brakujace.isEmpty())
        WykonajListePolecenBezKomunikatu(brakujace);
}

// The views name their tables literally, unlike PoleceniaTabel, which takes the names from
// fPlikiDB.
QStringList TProjektDB::PoleceniaWidokow() const {
    // A person is shown as first name, a space and surname: Imie 'A' and Nazwisko 'B' give 'A B'.
    // In SQLite, || yields NULL when either part is NULL.
    const QString kto = QStringLiteral("\"Osoby\".\"Imie\" || ' ' || \"Osoby\".\"Nazwisko\"");
    QStringList w;
    // Inner joins: an expense whose category, payment category or person has no matching row is
    // left out of the view.
    w << QStringLiteral(
             "CREATE VIEW IF NOT EXISTS \"vWydatki\" AS SELECT \"Wydatki\".\"Id\" AS \"Id\", "
             "\"Wydatki\".\"Ile\" AS \"Kwota\", \"KategorieWydatkow\".\"Opis\" AS \"Na co\", "
             "\"KategorieOszczednosci\".\"Opis\" AS \"Czym zapłacono\", \"Wydatki\".\"Data\" AS \"Kiedy\", ") +
             kto +
             QStringLiteral(" AS \"Kto\", \"Wydatki\".\"Komentarz\" AS \"Komentarz\", "
                            "\"Wydatki\".\"ZlecenieStale\" AS \"ZlecenieStale\" FROM \"Wydatki\" "
                            "INNER JOIN \"KategorieWydatkow\" ON \"Wydatki\".\"IdKategoriaWydatki\" = \"KategorieWydatkow\".\"Id\" "
                            "INNER JOIN \"KategorieOszczednosci\" ON \"Wydatki\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\" "
                            "INNER JOIN \"Osoby\" ON \"Wydatki\".\"IdOsoba\" = \"Osoby\".\"Id\";");
    // Same shape for incomes: the income category appears under "Tytuł przychodu" and the savings
    // category under "Wpłacono na".
    w << QStringLiteral(
             "CREATE VIEW IF NOT EXISTS \"vPrzychody\" AS SELECT \"Przychody\".\"Id\" AS \"Id\", "
             "\"Przychody\".\"Ile\" AS \"Kwota\", \"KategoriePrzychodow\".\"Opis\" AS \"Tytuł przychodu\", "
             "\"KategorieOszczednosci\".\"Opis\" AS \"Wpłacono na\", \"Przychody\".\"Data\" AS \"Kiedy\", ") +
             kto +
             QStringLiteral(" AS \"Kto\", \"Przychody\".\"Komentarz\" AS \"Komentarz\", "
                            "\"Przychody\".\"ZlecenieStale\" AS \"ZlecenieStale\" FROM \"Przychody\" "
                            "INNER JOIN \"KategoriePrzychodow\" ON \"Przychody\".\"IdKategoriaPrzychody\" = \"KategoriePrzychodow\".\"Id\" "
                            "INNER JOIN \"KategorieOszczednosci\" ON \"Przychody\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\" "
                            "INNER JOIN \"Osoby\" ON \"Przychody\".\"IdOsoba\" = \"Osoby\".\"Id\";");
    w << QStringLiteral(
        "CREATE VIEW IF NOT EXISTS \"vOszczednosci\" AS SELECT \"Oszczednosci\".\"Id\" AS \"Id\", "
        "\"KategorieOszczednosci\".\"Opis\" AS \"Rodzaj\", \"Oszczednosci\".\"Ile\" AS \"Kwota\", "
        "\"Oszczednosci\".\"Data\" AS \"Stan na dzień\", \"Oszczednosci\".\"Komentarz\" AS \"Komentarz\" "
        "FROM \"Oszczednosci\" INNER JOIN \"KategorieOszczednosci\" "
        "ON \"Oszczednosci\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\";");
    // The savings categories are joined twice under two aliases, one for the source of the
    // transfer and one for its target.
    w << QStringLiteral(
        "CREATE VIEW IF NOT EXISTS \"vHistoriaPrzelewowOszczednosci\" AS SELECT \"HistoriaPrzelewow\".\"Id\" AS \"Id\", "
        "\"HistoriaPrzelewow\".\"Ile\" AS \"Kwota\", \"KatOszczZ\".\"Opis\" AS \"Z\", \"KatOszczNa\".\"Opis\" AS \"Na\", "
        "\"HistoriaPrzelewow\".\"Data\" AS \"Data przelewu\" FROM \"HistoriaPrzelewow\" "
        "INNER JOIN \"KategorieOszczednosci\" AS \"KatOszczZ\" "
        "ON \"HistoriaPrzelewow\".\"IdKategoriaOszczednosciFrom\" = \"KatOszczZ\".\"Id\" "
        "INNER JOIN \"KategorieOszczednosci\" AS \"KatOszczNa\" "
        "ON \"HistoriaPrzelewow\".\"IdKategoriaOszczednosciTo\" = \"KatOszczNa\".\"Id\";");

    // Builds one half of vZleceniaStale. typ is pasted as SQL text and compared with
    // TypZleceniaStalego; kategorie names the category table joined on IdKategorii. The savings
    // category is reached through the order's savings entry, not directly. "Typ zlecenia" shows
    // 'Wydatki' for 0 and 'Przychody' for any other value.
    auto zlecenia = [](const char* typ, const char* kategorie) {
        return QStringLiteral("SELECT \"ZleceniaStale\".\"Id\" AS \"Id\", \"") + QLatin1String(kategorie) +
               QStringLiteral("\".\"Opis\" AS \"Kategoria\", \"KategorieOszczednosci\".\"Opis\" AS \"Oszczędność\", "
                              "\"ZleceniaStale\".\"Nazwa\" AS \"Nazwa\", \"ZleceniaStale\".\"Kwota\" AS \"Kwota\", "
                              "\"Czestotliwosci\".\"Opis\" AS \"Częstotliwość\", "
                              "CASE \"ZleceniaStale\".\"TypZleceniaStalego\" WHEN 0 THEN 'Wydatki' ELSE 'Przychody' END AS \"Typ zlecenia\", "
                              "\"ZleceniaStale\".\"Data\" AS \"Data dodania\", "
                              "CASE \"ZleceniaStale\".\"Aktywne\" WHEN 0 THEN 'NIE' ELSE 'TAK' END AS \"Aktywne\" "
                              "FROM \"ZleceniaStale\" INNER JOIN \"") +
               QLatin1String(kategorie) + QStringLiteral("\" ON \"ZleceniaStale\".\"IdKategorii\" = \"") +
               QLatin1String(kategorie) +
               QStringLiteral("\".\"Id\" INNER JOIN \"Oszczednosci\" ON \"ZleceniaStale\".\"IdOszczednosci\" = \"Oszczednosci\".\"Id\" "
                              "INNER JOIN \"KategorieOszczednosci\" ON \"Oszczednosci\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\" "
                              "INNER JOIN \"Czestotliwosci\" ON \"ZleceniaStale\".\"Czestotliwosc\" = \"Czestotliwosci\".\"Id\" "
                              "WHERE \"ZleceniaStale\".\"TypZleceniaStalego\" = ") +
               QLatin1String(typ);
    };
    // Type 0 takes its category from the expense categories and type 1 from the income categories.
    // UNION also drops rows that are identical in every column.
    w << QStringLiteral("CREATE VIEW IF NOT EXISTS \"vZleceniaStale\" AS ") + zlecenia("0", "KategorieWydatkow") +
             QStringLiteral(" UNION ") + zlecenia("1", "KategoriePrzychodow") + QStringLiteral(";");

    // Like zlecenia, but for the history rows, with two more joins: the person and the standing
    // order, whose name is shown. A history row whose order no longer exists is left out by the
    // inner join.
    auto historia = [&kto](const char* typ, const char* kategorie) {
        return QStringLiteral("SELECT \"HistoriaZlecenStalych\".\"Id\" AS \"Id\", \"") + QLatin1String(kategorie) +
               QStringLiteral("\".\"Opis\" AS \"Kategoria\", \"ZleceniaStale\".\"Nazwa\" AS \"Zlecenie stałe\", "
                              "\"KategorieOszczednosci\".\"Opis\" AS \"Oszczędność\", "
                              "\"HistoriaZlecenStalych\".\"Kwota\" AS \"Kwota\", "
                              "\"Czestotliwosci\".\"Opis\" AS \"Częstotliwość\", "
                              "CASE \"HistoriaZlecenStalych\".\"TypZleceniaStalego\" WHEN 0 THEN 'Wydatki' ELSE 'Przychody' END AS \"Typ zlecenia\", "
                              "\"HistoriaZlecenStalych\".\"Data\" AS \"Data\", "
                              "\"HistoriaZlecenStalych\".\"Komentarz\" AS \"Komentarz\", ") +
               kto +
               QStringLiteral(" AS \"Kto\" FROM \"HistoriaZlecenStalych\" INNER JOIN \"") + QLatin1String(kategorie) +
               QStringLiteral("\" ON \"HistoriaZlecenStalych\".\"IdKategorii\" = \"") + QLatin1String(kategorie) +
               QStringLiteral("\".\"Id\" INNER JOIN \"Osoby\" ON \"HistoriaZlecenStalych\".\"IdOsoba\" = \"Osoby\".\"Id\" "
                              "INNER JOIN \"Czestotliwosci\" ON \"HistoriaZlecenStalych\".\"Czestotliwosc\" = \"Czestotliwosci\".\"Id\" "
                              "INNER JOIN \"Oszczednosci\" ON \"HistoriaZlecenStalych\".\"IdOszczednosci\" = \"Oszczednosci\".\"Id\" "
                              "INNER JOIN \"KategorieOszczednosci\" ON \"Oszczednosci\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\" "
                              "INNER JOIN \"ZleceniaStale\" ON \"HistoriaZlecenStalych\".\"IdZleceniaStalego\" = \"ZleceniaStale\".\"Id\" "
                              "WHERE \"HistoriaZlecenStalych\".\"TypZleceniaStalego\" = ") +
               QLatin1String(typ);
    };
    w << QStringLiteral("CREATE VIEW IF NOT EXISTS \"vHistoriaZlecenStalych\" AS ") +
             historia("0", "KategorieWydatkow") + QStringLiteral(" UNION ") +
             historia("1", "KategoriePrzychodow") + QStringLiteral(";");

    // kwota is raw SQL pasted in as is, so each half decides the sign of its amount. Both halves
    // come from this one builder, so their columns line up by position in the UNION.
    auto wpisy = [&kto](const char* tabela, const char* kolumna, const char* kategorie, const char* kwota) {
        const QString t = QLatin1String(tabela);
        const QString k = QLatin1String(kategorie);
        return QStringLiteral("SELECT \"") + t + QStringLiteral("\".\"Id\" AS \"Id\", \"") + k +
               QStringLiteral("\".\"Opis\" AS \"Kategoria\", ") + QLatin1String(kwota) +
               QStringLiteral(" AS \"Kwota\", \"KategorieOszczednosci\".\"Opis\" AS \"Oszczędność\", \"") + t +
               QStringLiteral("\".\"Data\" AS \"Data\", ") + kto + QStringLiteral(" AS \"Kto\", \"") + t +
               QStringLiteral("\".\"Komentarz\" AS \"Komentarz\", \"") + t +
               QStringLiteral("\".\"ZlecenieStale\" AS \"ZlecenieStale\" FROM \"") + t +
               QStringLiteral("\" INNER JOIN \"") + k + QStringLiteral("\" ON \"") + t + QStringLiteral("\".\"") +
               QLatin1String(kolumna) + QStringLiteral("\" = \"") + k +
               QStringLiteral("\".\"Id\" INNER JOIN \"Osoby\" ON \"") + t +
               QStringLiteral("\".\"IdOsoba\" = \"Osoby\".\"Id\" INNER JOIN \"KategorieOszczednosci\" ON \"") + t +
               QStringLiteral("\".\"IdKategoriaOszczednosci\" = \"KategorieOszczednosci\".\"Id\"");
    };
    // Expenses come out negative and incomes positive, whatever sign is stored: Ile 12.5 in
    // Wydatki gives -12.5, and Ile -3 in Przychody gives 3. The ORDER BY sorts the whole union by
    // Data.
    w << QStringLiteral("CREATE VIEW IF NOT EXISTS \"vHistoriaPrzychodowRozchodow\" AS ") +
             wpisy("Wydatki", "IdKategoriaWydatki", "KategorieWydatkow", "abs(\"Wydatki\".\"Ile\") * -1") +
             QStringLiteral(" UNION ") +
             wpisy("Przychody", "IdKategoriaPrzychody", "KategoriePrzychodow", "abs(\"Przychody\".\"Ile\")") +
             QStringLiteral(" ORDER BY \"Data\";");

    return w;
}

// ---- upgrade of older files ---------------------------------------------------------------------

bool TProjektDB::KolumnaIstnieje(const QString& tabela, const QString& kolumna) {
    // Preparing the probe is enough: it fails exactly when the column (or table) is missing.
    try {
        TPolecenie probe(*fDataBase, QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM ") + tabela);
        return true;
    } catch (const EBladBazy&) {
        // Any EBladBazy counts as a missing column, whatever its cause.
        return false;
    }
}

// Copies the data file at most once per object. Once fKopiaPrzedAktualizacja is set, later schema
// changes rely on the same copy.
void TProjektDB::ZrobKopiePrzedAktualizacja() {
    if (!fKopiaPrzedAktualizacja.isEmpty()) return;
    const QFileInfo plik(fPlikiDB->GetDataFile());
    // The copy sits in the file's folder. Its name is the base name, then " przed aktualizacją ",
    // then the moment in the pattern yyyy.MM.dd hh.mm.ss.
    const QString rdzen = plik.absolutePath() + QLatin1Char('/') + plik.completeBaseName() +
                          QStringLiteral(" przed aktualizacją ") +
                          TDateTime::Teraz().Formatuj(QStringLiteral("yyyy.MM.dd hh.mm.ss"));
    // completeBaseName and suffix split the name at its last dot: a.b.db gives a.b and db. A name
    // with no dot gets no extension.
    const QString rozszerzenie = plik.suffix().isEmpty() ? QString() : QLatin1Char('.') + plik.suffix();
    QString kopia = rdzen + rozszerzenie;
    // A name already taken gets " (2)", " (3)" and so on before the extension, e.g. X.db taken
    // gives X (2).db, until a free name turns up.
    for (int n = 2; QFile::exists(kopia); ++n) kopia = rdzen + QStringLiteral(" (%1)").arg(n) + rozszerzenie;
    // On failure, any partial copy is removed and the error names where the copy should have been.
    // The data file is untouched, since no schema change runs until this returns.
    if (!QFile::copy(plik.absoluteFilePath(), kopia)) {
        QFile::remove(kopia);
        throw EBladBazy(QStringLiteral("Plik z danymi pochodzi ze starszej wersji programu i wymaga aktualizacji, "
                                       "ale nie udało się utworzyć jego kopii zapasowej. Plik nie został zmieniony.") +
                        QStringLiteral("\r") + QStringLiteral("Kopia miała powstać tutaj: ") + kopia);
    }
    // Set only after a successful copy, so after a failure the next schema change tries the copy
    // again.
    fKopiaPrzedAktualizacja = kopia;
}

// The copy comes first: if it throws, the statement never runs.
void TProjektDB::WykonajZmianeSchematu(const QString& polecenie) {
    ZrobKopiePrzedAktualizacja();
    fDataBase->Wykonaj(polecenie);
}

namespace {

// Names are lowercased because every lookup below compares against lowercase names. A table that
// does not exist gives an empty set.
QSet<QString> KolumnyTabeli(TPolaczenie& baza, const QString& tabela) {
    QSet<QString> wynik;
    TPolecenie p(baza, QStringLiteral("PRAGMA table_info(\"") + tabela + QStringLiteral("\");"));
    const int kNazwa = p.IndeksKolumny("name");
    while (p.Krok()) wynik.insert(p.Tekst(kNazwa).toLower());
    return wynik;
}

// One column of the current layout and how it is filled from a row of the older layout ("s").
struct TPrzeniesienie {
    // The target column of the current layout, quoted in the INSERT.
    QString kolumna;
    QString wyrazenie;  // empty: the old column of the same name, else the fallback below
    QString zastepstwo;  // value when the old layout has no such column (or holds NULL)
};

}  // namespace

// Replaces a table of an older layout by the current one, carrying every row over.
static void PrzeniesTabele(TPolaczenie& baza, const QString& tabela, const QString& definicja,
                           const std::vector<TPrzeniesienie>& kolumny) {
    // The old columns are read before the old table is dropped.
    const QSet<QString> stare = KolumnyTabeli(baza, tabela);
    // The temporary copy's name carries the table name, so each rebuilt table gets its own copy.
    const QString kopia = QStringLiteral("kasomir_przeniesienie_") + tabela;
    // Read before the drop, because SQLite removes the table's sqlite_sequence row along with the
    // table.
    const long long sekwencja = baza.Liczba(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = '") +
                                            tabela + QStringLiteral("';"));
    QStringList cele;
    QStringList zrodla;
    // Each target column gets an expression over the old row s. With Kwota in the old layout it is
    // COALESCE(s."Kwota", 0); without it, plain 0; with wyrazenie set, COALESCE(wyrazenie,
    // zastepstwo). An old NULL therefore also takes the fallback.
    for (const auto& k : kolumny) {
        cele << QLatin1Char('"') + k.kolumna + QLatin1Char('"');
        QString wyr;
        if (!k.wyrazenie.isEmpty())
            wyr = k.wyrazenie;
        else if (stare.contains(k.kolumna.toLower()))
            wyr = QStringLiteral("s.\"") + k.kolumna + QLatin1Char('"');
        if (wyr.isEmpty())
            zrodla << k.zastepstwo;
        else
            zrodla << QStringLiteral("COALESCE(") + wyr + QStringLiteral(", ") + k.zastepstwo + QLatin1Char(')');
    }
    // Everything from the copy to dropping the copy happens inside this transaction, committed
    // only at the end. An exception on the way skips the commit.
    TTransakcja transakcja(baza);
    // A copy left over under the same name is dropped first.
    baza.Wykonaj(QStringLiteral("DROP TABLE IF EXISTS temp.\"") + kopia + QStringLiteral("\";"));
    // CREATE TABLE AS copies the rows and column names but none of the constraints, which is all
    // the INSERT below needs.
    baza.Wykonaj(QStringLiteral("CREATE TEMP TABLE \"") + kopia + QStringLiteral("\" AS SELECT * FROM main.\"") +
                 tabela + QStringLiteral("\";"));
    baza.Wykonaj(QStringLiteral("DROP TABLE main.\"") + tabela + QStringLiteral("\";"));
    // The table has just been dropped, so IF NOT EXISTS does not skip this.
    baza.Wykonaj(UtworzTabeleSQL(tabela, definicja));
    // Id falls back to NULL, so a row whose old Id is NULL gets a new one. Rows go in by Id order.
    baza.Wykonaj(QStringLiteral("INSERT INTO main.\"") + tabela + QStringLiteral("\" (") +
                 cele.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") + zrodla.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM temp.\"") + kopia + QStringLiteral("\" AS s ORDER BY s.\"Id\";"));
    // Example: old seq 120 and highest Id carried over 100 give seq 120, so Ids 101 to 120 are not
    // handed out again. With a value of 0 or less, SQLite's own value after the INSERT stays.
    if (sekwencja > 0) {
        // Ids the old table had already given out (rows deleted since) are not given out again.
        baza.Wykonaj(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = '") + tabela + QStringLiteral("';"));
        baza.Wykonaj(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('") + tabela +
                     QStringLiteral("', max(") + QString::number(sekwencja) +
                     QStringLiteral(", COALESCE((SELECT max(\"Id\") FROM main.\"") + tabela + QStringLiteral("\"), 0)));"));
    }
    baza.Wykonaj(QStringLiteral("DROP TABLE temp.\"") + kopia + QStringLiteral("\";"));
    transakcja.Zatwierdz();
}

namespace {

// The savings entry of a savings category: the first entry of that category.
QString OszczednoscKategorii(const QSet<QString>& stare) {
    // Picks the savings entry with the lowest Id among those of the category in the old column. If
    // there is none, the subquery gives NULL, which becomes the callers' -1 fallback. It reads
    // s."IdKategoriiOszczednosci", the marker column of the older layouts these rebuilds run for.
    QString wyr = QStringLiteral("(SELECT o.\"Id\" FROM main.\"Oszczednosci\" AS o WHERE o.\"IdKategoriaOszczednosci\" = "
                                 "s.\"IdKategoriiOszczednosci\" ORDER BY o.\"Id\" LIMIT 1)");
    // When the old table also has IdOszczednosci, a non-NULL value there wins over the lookup.
    if (stare.contains(QStringLiteral("idoszczednosci")))
        wyr = QStringLiteral("COALESCE(s.\"IdOszczednosci\", ") + wyr + QLatin1Char(')');
    return wyr;
}

}  // namespace

// The backup copy is made here because PrzeniesTabele writes through the connection directly, not
// through WykonajZmianeSchematu.
void TProjektDB::PrzeniesZleceniaStaleZeStaregoUkladu() {
    const QString t = fPlikiDB->TabNameZleceniaStale();
    ZrobKopiePrzedAktualizacja();
    const QSet<QString> stare = KolumnyTabeli(*fDataBase, t);
    // One entry for each column of DefinicjaZlecenStalych. A date missing from the old row becomes
    // the current local time to the minute.
    PrzeniesTabele(*fDataBase, t, DefinicjaZlecenStalych(),
                   {{QStringLiteral("Id"), {}, QStringLiteral("NULL")},
                    {QStringLiteral("IdKategorii"), {}, QStringLiteral("-1")},
                    {QStringLiteral("IdOszczednosci"), OszczednoscKategorii(stare), QStringLiteral("-1")},
                    {QStringLiteral("Nazwa"), {}, QStringLiteral("''")},
                    {QStringLiteral("Kwota"), {}, QStringLiteral("0")},
                    {QStringLiteral("Czestotliwosc"), {}, QStringLiteral("-1")},
                    {QStringLiteral("TypZleceniaStalego"), {}, QStringLiteral("0")},
                    {QStringLiteral("Data"), {}, kTerazSQL},
                    {QStringLiteral("Aktywne"), {}, QStringLiteral("0")}});
}

void TProjektDB::PrzeniesHistorieZlecenZeStaregoUkladu() {
    const QString t = fPlikiDB->TabNameHistoriaZlecenStalych();
    ZrobKopiePrzedAktualizacja();
    const QSet<QString> stare = KolumnyTabeli(*fDataBase, t);
    // One entry for each column of DefinicjaHistoriiZlecenStalych. Komentarz falls back to NULL,
    // so an empty comment stays empty.
    PrzeniesTabele(*fDataBase, t, DefinicjaHistoriiZlecenStalych(),
                   {{QStringLiteral("Id"), {}, QStringLiteral("NULL")},
                    {QStringLiteral("IdKategorii"), {}, QStringLiteral("-1")},
                    {QStringLiteral("IdZleceniaStalego"), {}, QStringLiteral("-1")},
                    {QStringLiteral("IdOszczednosci"), OszczednoscKategorii(stare), QStringLiteral("-1")},
                    {QStringLiteral("Kwota"), {}, QStringLiteral("0")},
                    {QStringLiteral("Czestotliwosc"), {}, QStringLiteral("-1")},
                    {QStringLiteral("TypZleceniaStalego"), {}, QStringLiteral("0")},
                    {QStringLiteral("Data"), {}, kTerazSQL},
                    {QStringLiteral("Komentarz"), {}, QStringLiteral("NULL")},
                    {QStringLiteral("IdOsoba"), {}, QStringLiteral("-1")}});
}

void TProjektDB::PrzeniesLokatyZeStaregoUkladu() {
    const QString t = fPlikiDB->TabNameLokaty();
    ZrobKopiePrzedAktualizacja();
    const QSet<QString> stare = KolumnyTabeli(*fDataBase, t);
    // A term counted in months: the months become the term with the month unit.
    const bool zOkresem = stare.contains(QStringLiteral("okreslokaty"));
    // An old row with IloscMiesiecy 6 gets OkresLokaty 6 and JednostkaLokaty 2. A row with
    // IloscMiesiecy NULL keeps its old OkresLokaty and JednostkaLokaty when the table has them,
    // and otherwise gets 0 and -1.
    PrzeniesTabele(*fDataBase, t, DefinicjaLokat(),
                   {{QStringLiteral("Id"), {}, QStringLiteral("NULL")},
                    {QStringLiteral("Nazwa"), {}, QStringLiteral("''")},
                    {QStringLiteral("Kwota"), {}, QStringLiteral("0")},
                    {QStringLiteral("DataRozpoczecia"), {}, kTerazSQL},
                    {QStringLiteral("OkresLokaty"),
                     zOkresem ? QStringLiteral("COALESCE(s.\"IloscMiesiecy\", s.\"OkresLokaty\")")
                              : QStringLiteral("s.\"IloscMiesiecy\""),
                     QStringLiteral("0")},
                    {QStringLiteral("JednostkaLokaty"), QStringLiteral("CASE WHEN s.\"IloscMiesiecy\" IS NULL THEN NULL ELSE 2 END"),
                     stare.contains(QStringLiteral("jednostkalokaty")) ? QStringLiteral("s.\"JednostkaLokaty\"")
                                                                        : QStringLiteral("-1")},
                    {QStringLiteral("IdHarmonogramLokaty"), {}, QStringLiteral("-1")},
                    {QStringLiteral("Aktywna"), {}, QStringLiteral("0")}});
}

namespace {

// A column added by ALTER TABLE when an older file lacks it.
struct TDodanieKolumny {
    QString tabela;
    QString kolumna;
    // The full ALTER statement, run only when KolumnaIstnieje does not find kolumna in tabela.
    QString polecenie;
};

// The column additions, in their order; `poStarychUkladach` selects the ones that come after
// the rebuilding of the older-layout tables.
std::vector<TDodanieKolumny> DodawaneKolumny(const TPlikiDB& p, bool poStarychUkladach) {
    // The table name goes in unquoted here, unlike the Komentarz statement below.
    auto alter = [](const QString& tabela, const char* przyrostek) {
        return QStringLiteral("ALTER TABLE ") + tabela + QLatin1String(przyrostek);
    };
    // An ALTER ... ADD with a DEFAULT gives every existing row that value, here a weight of 10.
    const char* waga = " ADD Waga INTEGER NOT NULL DEFAULT 10";
    const char* grupa = " ADD IdGrupaKategorii INTEGER NOT NULL DEFAULT -1";
    const char* zlecenie = " ADD ZlecenieStale BOOL NOT NULL DEFAULT 0";
    const char* zalacznik = " ADD Zalacznik TEXT DEFAULT NULL";
    const QString kWaga = QStringLiteral("Waga");
    const QString kGrupa = QStringLiteral("IdGrupaKategorii");
    // This group runs before any rebuild.
    if (!poStarychUkladach)
        return {
            {p.TabNameKategorieWydatkow(), kWaga, alter(p.TabNameKategorieWydatkow(), waga)},
            {p.TabNameKategoriePrzychodow(), kWaga, alter(p.TabNameKategoriePrzychodow(), waga)},
            {p.TabNameKategorieOszczednosci(), kWaga, alter(p.TabNameKategorieOszczednosci(), waga)},
            {p.TabNameOsoby(), kWaga, alter(p.TabNameOsoby(), waga)},
            {p.TabNameKategorieWydatkow(), kGrupa, alter(p.TabNameKategorieWydatkow(), grupa)},
            {p.TabNameKategoriePrzychodow(), kGrupa, alter(p.TabNameKategoriePrzychodow(), grupa)},
            {p.TabNameKategorieOszczednosci(), kGrupa, alter(p.TabNameKategorieOszczednosci(), grupa)},
            {p.TabNameKategorieOszczednosci(), QStringLiteral("Dlug"),
             alter(p.TabNameKategorieOszczednosci(), " ADD Dlug BOOL NOT NULL DEFAULT 0")},
            {p.TabNameWydatki(), QStringLiteral("ZlecenieStale"), alter(p.TabNameWydatki(), zlecenie)},
            {p.TabNamePrzychody(), QStringLiteral("ZlecenieStale"), alter(p.TabNamePrzychody(), zlecenie)},
            {p.TabNameOsoby(), QStringLiteral("Usuniety"), alter(p.TabNameOsoby(), " ADD Usuniety BOOL NOT NULL DEFAULT 0")},
            {p.TabNameHistoriaPrzelewowOszczednosci(), QStringLiteral("Komentarz"),
             QStringLiteral("ALTER TABLE \"") + p.TabNameHistoriaPrzelewowOszczednosci() +
                 QStringLiteral("\" ADD Komentarz TEXT;")},
        };
    // A Lokaty table rebuilt from the older layout already has Aktywna from DefinicjaLokat, so
    // KolumnaIstnieje finds it and that ALTER is skipped.
    return {
        {p.TabNameLokaty(), QStringLiteral("Aktywna"), alter(p.TabNameLokaty(), " ADD Aktywna BOOL NOT NULL DEFAULT 0")},
        {p.TabNameWydatki(), QStringLiteral("Zalacznik"), alter(p.TabNameWydatki(), zalacznik)},
        {p.TabNamePrzychody(), QStringLiteral("Zalacznik"), alter(p.TabNamePrzychody(), zalacznik)},
        {p.TabNamePlany(), QStringLiteral("DodanyDoKolekcji"),
         alter(p.TabNamePlany(), " ADD DodanyDoKolekcji BOOL NOT NULL DEFAULT 0")},
        {p.TabNameOszczednosci(), QStringLiteral("TypOszczednosci"),
         alter(p.TabNameOszczednosci(), " ADD TypOszczednosci INTEGER NOT NULL DEFAULT 1")},
    };
}

// The marker columns of the older layouts: (table, column).
std::vector<std::pair<QString, QString>> ZnacznikiStarychUkladow(const TPlikiDB& p) {
    // A table that still holds one of these columns is in an older layout. AktualizujSchemat reads
    // this list by position, [0] to [2], so the order must stay as it is.
    return {{p.TabNameZleceniaStale(), QStringLiteral("IdKategoriiOszczednosci")},
            {p.TabNameHistoriaZlecenStalych(), QStringLiteral("IdKategoriiOszczednosci")},
            {p.TabNameLokaty(), QStringLiteral("IloscMiesiecy")}};
}

}  // namespace

// True when an existing table lacks one of the added columns, or when an old marker column is
// still present. A missing table counts for nothing here, since UtworzTabele creates it in the
// current layout.
bool TProjektDB::WymagaAktualizacji() {
    // The tables of the file, read once (a query per column would scan the schema each time).
    QSet<QString> tabele;
    {
        const auto wynik = fDataBase->Zapytanie(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table';"));
        for (int w = 0; w < wynik->IloscWierszy(); ++w) tabele.insert(wynik->Wartosc(w, 0));
    }
    // The table name must match exactly, letter case included.
    auto istnieje = [&tabele](const QString& tabela) { return tabele.contains(tabela); };
    // Both groups are checked: the columns added before the rebuilds and those added after.
    for (bool po : {false, true})
        for (const auto& d : DodawaneKolumny(*fPlikiDB, po))
            if (istnieje(d.tabela) && !KolumnaIstnieje(d.tabela, d.kolumna)) return true;
    // KolumnaIstnieje is false for a missing table, so no existence check is needed here.
    for (const auto& [tabela, kolumna] : ZnacznikiStarychUkladow(*fPlikiDB))
        if (KolumnaIstnieje(tabela, kolumna)) return true;
    return false;
}

// Each ALTER goes through WykonajZmianeSchematu, so the backup copy is made only when a change is
// actually needed, just before the first one. Table existence is not checked here because
// UtworzTabele calls this after creating the tables.
void TProjektDB::AktualizujSchemat() {
    for (const auto& d : DodawaneKolumny(*fPlikiDB, false))
        if (!KolumnaIstnieje(d.tabela, d.kolumna)) WykonajZmianeSchematu(d.polecenie);

    // Tables of the older layouts are rebuilt in the current layout with all their rows.
    const auto znaczniki = ZnacznikiStarychUkladow(*fPlikiDB);
    // These indexes follow the order of ZnacznikiStarychUkladow; reordering that list would
    // rebuild the wrong table.
    if (KolumnaIstnieje(znaczniki[0].first, znaczniki[0].second)) PrzeniesZleceniaStaleZeStaregoUkladu();
    if (KolumnaIstnieje(znaczniki[1].first, znaczniki[1].second)) PrzeniesHistorieZlecenZeStaregoUkladu();
    if (KolumnaIstnieje(znaczniki[2].first, znaczniki[2].second)) PrzeniesLokatyZeStaregoUkladu();

    // Runs after the rebuilds, so a rebuilt table is checked in its current layout.
    for (const auto& d : DodawaneKolumny(*fPlikiDB, true))
        if (!KolumnaIstnieje(d.tabela, d.kolumna)) WykonajZmianeSchematu(d.polecenie);
}
