#pragma once
// The raw views of the database page: every button that shows a table or view of the data file
// as it is stored, what it queries and the heading above the grid.

#include "db/PlikiDB.h"

#include <QStringList>

#include <vector>

class TPolaczenie;
class TPolecenie;

#include <QList>
#include <QString>

struct TWidokSurowy {
    QString polecenie; // object name of the ribbon's menu item or button
    QString tytul;     // its caption
    QString nazwa;     // table or view queried ("SELECT * FROM")
    QString naglowek;  // heading line above the grid
};

// The commands of the groups "ZAWARTOŚĆ TABEL", "INFORMACJE" (only "STRUKTURA BAZY") and
// "WIDOKI", in the order of the page.
QList<TWidokSurowy> WidokiSurowe(const TPlikiDB& pliki);
// The raw view behind a command's object name, or nullptr.
const TWidokSurowy* ZnajdzWidokSurowy(const QList<TWidokSurowy>& widoki, const QString& polecenie);

// A column title of a raw view: the column name with its first letter upper-cased and the rest
// lower-cased ("IdOsoba" -> "Idosoba").
QString NaglowekKolumnySurowej(const QString& nazwa);

// The whole content of a table or view as text, read for the raw view: integers in decimal,
// reals with the decimal comma, text as stored, NULL as the empty text.  Repeated values share
// one string, so a large table costs few allocations.
struct TDaneSurowe {
    QStringList kolumny;
    std::vector<QString> wartosci;  // row after row
    int wierszy = 0;
    const QString& Wartosc(int wiersz, int kolumna) const {
        return wartosci[static_cast<std::size_t>(wiersz) * static_cast<std::size_t>(kolumny.size()) +
                        static_cast<std::size_t>(kolumna)];
    }
};
// "SELECT * FROM" the table or view.  Raises EBladBazy (a missing table, a damaged file).
TDaneSurowe PobierzDaneSurowe(TPolaczenie& baza, const QString& nazwa);
// Every row a prepared statement gives from its current position.  Raises EBladBazy.
TDaneSurowe CzytajDaneSurowe(TPolecenie& polecenie);
