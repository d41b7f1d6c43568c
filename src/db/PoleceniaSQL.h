#pragma once
// The text side of the SQL console: how its editor's text is cut into statements, and the
// ready-made statements it offers for emptying a table.

#include "db/PlikiDB.h"
#include "db/WidokiSurowe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Cuts the console's text, line by line, into statements.  A statement is complete when a line
// brings it to a final ";"; lines before that are joined with one blank.  A leftover statement
// gets its ";" added.  Whitespace alone is no statement.  Two statements on one line stay one
// text (SQLite runs both).
QStringList PodzielNaPoleceniaSQL(const QString& tekst);

// The two lines that empty a table and reset its id counter.  The counter's row is named with a
// single-quoted literal: a double-quoted one is an identifier to SQLite, read as text only
// while its lenient fallback is on.
QStringList PoleceniaKasujaceDane(const QString& nazwaTabeli);

// One item of the console's "Wstaw polecenie SQL" menu: its caption and the tables it empties.
// An item without a caption is a separator.
struct TPozycjaMenuPolecenSQL {
    QString tytul;
    QList<TTabele> tabele;
};
const QList<TPozycjaMenuPolecenSQL>& PozycjeMenuPolecenSQL();
// The lines an item appends to the editor, with the storage names of `pliki`.
QStringList PoleceniaDlaPozycji(const TPozycjaMenuPolecenSQL& pozycja, const TPlikiDB& pliki);

// What the console's statements did, in the order they ran.
struct TWynikPolecenSQL {
    struct TWykonane {
        QString sql;
        // The statement returns rows (a SELECT): how many; else the rows it inserted, changed
        // or deleted.
        bool zapytanie = false;
        long long wierszy = 0;
    };
    std::vector<TWykonane> polecenia;
    // The rows of the last statement that returned any columns; empty columns when none did.
    TDaneSurowe wynik;
    bool MaWynik() const { return !wynik.kolumny.isEmpty(); }
};

// The report shown after the console's statements were committed: one line per statement with
// the rows it changed (or returned).
QString OpisWynikuPolecenSQL(const TWynikPolecenSQL& wynik);
// "1 wiersz", "3 wiersze", "5 wierszy", "22 wiersze", "112 wierszy".
QString LiczbaWierszy(long long n);
