#pragma once
// The raw views of the database page: every button that shows a table or view of the data file
// as it is stored, what it queries and the heading above the grid.

#include "db/PlikiDB.h"

#include <QStringList>

#include <cstddef>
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

// The whole content of a table or view, read for the raw view and the SQL console's query.  The
// values are kept as SQLite gives them, column by column (integers, reals, the bytes of texts),
// and become text only when a cell is read: integers in decimal, reals with the decimal comma,
// text as stored, NULL as the empty text.  A million rows then cost a few flat arrays, not
// millions of strings, and a sort compares numbers as numbers and moments as moments.
class TDaneSurowe {
public:
    // What a column holds over all its values that are not NULL.
    enum class TRodzajKolumny {
        Pusta,   // only NULLs (or no rows)
        Liczba,  // integers and reals
        Data,    // texts that read as "yyyy-MM-dd", "yyyy-MM-dd hh:mm" or "yyyy-MM-dd hh:mm:ss"
        Tekst,   // anything else, mixed kinds too
    };

    QStringList kolumny;
    int wierszy = 0;

    QString Wartosc(int wiersz, int kolumna) const;
    TRodzajKolumny Rodzaj(int kolumna) const;
    // The value a cell of a Liczba or Data column sorts by: the number, or the moment in days as
    // TDateTime counts them.  False for NULL and for a cell of another kind of column.
    bool WartoscTypowana(int wiersz, int kolumna, double& v) const;
    // A number standing for the cell's text, when the column can give one: cells with equal
    // keys have equal texts, so a filter tests each distinct value once.  False for NULL and for
    // a column that mixes kinds of values.
    bool Klucz(int wiersz, int kolumna, long long& klucz) const;

    struct TKolumna;  // the values of one column
    TDaneSurowe();
    ~TDaneSurowe();
    TDaneSurowe(TDaneSurowe&&) noexcept;
    TDaneSurowe& operator=(TDaneSurowe&&) noexcept;

private:
    friend TDaneSurowe CzytajDaneSurowe(TPolecenie& polecenie);
    friend TDaneSurowe PobierzDaneSurowe(TPolaczenie& baza, const QString& nazwa);
    // The rows of the statement; `oczekiwanych` sizes the columns ahead (0: unknown).
    static TDaneSurowe Czytaj(TPolecenie& polecenie, long long oczekiwanych);
    std::vector<TKolumna> fKolumny;
};
// "SELECT * FROM" the table or view.  Raises EBladBazy (a missing table, a damaged file).
TDaneSurowe PobierzDaneSurowe(TPolaczenie& baza, const QString& nazwa);
// Every row a prepared statement gives from its current position.  Raises EBladBazy.
TDaneSurowe CzytajDaneSurowe(TPolecenie& polecenie);
// Reads "yyyy-MM-dd", "yyyy-MM-dd hh:mm" or "yyyy-MM-dd hh:mm:ss" (with "T" or a blank between,
// a fraction of a second after) as days since 30 December 1899.  False for anything else.
bool CzytajMomentSurowy(const char* tekst, std::size_t dlugosc, double& dni);
