#pragma once
// Vocabulary of the main grid: editor kinds, sort styles, footer calculations, the look of one
// cell, cell graphics and the per-grid hooks through which the views steer the grid.
//
// Rows and columns given to and by hooks are always the grid's real indices: row 0 is the title
// row, column 0 the numbering column, hidden columns and rows are counted.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QKeyEvent;
class QPainter;

// The in-place editor of a cell.
enum class TRodzajEdytora {
    Brak,             // not editable
    Tekst,            // text, optionally with a length limit
    LiczbaDodatnia,   // decimal number without a sign
    LiczbaZeZnakiem,  // decimal number, may start with "-"
    Lista,            // drop-down list that accepts only its items
    DataCzas,         // date-and-time picker with a display format
    PoleWyboru,       // check box (toggled by a click, no editor widget)
    Spin,             // whole number with up/down buttons
    SpinDziesietny,   // decimal number with up/down buttons; each step is reported at once
};

struct TEdytorKomorki {
    TRodzajEdytora rodzaj = TRodzajEdytora::Tekst;
    int maksDlugosc = 0;  // characters; 0 = no limit
    QStringList elementy; // items of the drop-down list
    // Display format of the date picker.  Qt patterns ("yyyy-MM-dd hh:mm") and the classic
    // "yyyy-mm-dd hh:mm" (mm after hh = minutes, otherwise month; nn = minutes) are accepted.
    QString formatDaty = QStringLiteral("yyyy-MM-dd hh:mm");
    int minimum = 0;      // spin edit range (both spins)
    int maksimum = 999999;
};

// How a column is sorted when its title is clicked.
enum class TStylSortowania {
    Automatyczny,   // numbers, dates or text, decided from the column's content
    Tekst,          // locale text order, letter case counts
    TekstBezWielkosciLiter,
    Liczba,         // "1 234,56", "-5", "12,5 zł"; texts that are not numbers sort first
    Data,           // "yyyy-MM-dd hh:mm" and shorter forms; other texts sort first
    PoleWyboru,     // unticked before ticked
    Porownanie,     // the hook PorownajKomorki decides
    Brak,           // the column is not sortable
};

// Calculation of a footer cell over the visible data rows.
enum class TObliczenieStopki { Brak, Ilosc, Suma, Srednia, Minimum, Maksimum };

// Kind of a grid row.
enum class TRodzajWiersza : unsigned char { Dane, NaglowekGrupy, PodsumowanieGrupy };

// Column stretching to the grid's width.
enum class TRozciaganie { Brak, Wszystkie, Ostatnia, Kolumna };

// The look of one cell as the colour hook may change it.  Invalid colours mean "default".
struct TWygladKomorki {
    QColor tlo;
    QColor tekst;
    bool pogrubienie = false;
};

// A graphic owned by a cell (a chart, a picture): painted instead of the cell's text.
class IGrafikaKomorki {
public:
    virtual ~IGrafikaKomorki() = default;
    virtual void Rysuj(QPainter& p, const QRect& prostokat, bool zaznaczona) = 0;
    // Preferred size; an empty size leaves the cell size alone.
    virtual QSize Rozmiar() const { return {}; }
};

// The records behind the rows of a view that the grid does not store as text.  The view keeps
// its records (a snapshot taken when it filled the grid) and formats a cell only when the grid
// asks: the rows on screen, a sort key, a filter's test, a search, an export, a sum.  Source
// columns are the view's own numbering; the grid maps its columns onto them, so columns can be
// inserted and hidden around them.
class IZrodloWierszy {
public:
    virtual ~IZrodloWierszy() = default;
    virtual QString Tekst(int kolZrodla, int rekord) const = 0;
    // A progress bar of the cell, per cent of 100 in its colour; false = none.
    virtual bool Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const {
        (void)kolZrodla, (void)rekord, (void)procent, (void)kolor;
        return false;
    }
    // A number standing for the cell's text, when the column has one: records with equal keys
    // have equal texts in the column (the id behind a description).  A filter then tests each
    // distinct text once, not every row.
    virtual bool Klucz(int kolZrodla, int rekord, long long& klucz) const {
        (void)kolZrodla, (void)rekord, (void)klucz;
        return false;
    }
    // The number the cell's text reads as, when the column has one: sums need not format and
    // read back every amount.
    virtual bool Liczba(int kolZrodla, int rekord, double& liczba) const {
        (void)kolZrodla, (void)rekord, (void)liczba;
        return false;
    }
    // How the column sorts when the source knows it without reading its texts (Liczba, Data,
    // TekstBezWielkosciLiter); Automatyczny leaves it to the texts.
    virtual TStylSortowania StylKolumny(int kolZrodla) const {
        (void)kolZrodla;
        return TStylSortowania::Automatyczny;
    }
    // For a column of style Liczba or Data: the number, or the moment in days, the record sorts
    // by; false when it has none (it sorts with the texts that are no number or date).
    virtual bool WartoscSortowania(int kolZrodla, int rekord, double& v) const {
        (void)kolZrodla, (void)rekord, (void)v;
        return false;
    }
};

// Options of a text search.
struct TOpcjeSzukania {
    bool wielkoscLiter = false;  // match case
    bool calaKomorka = false;    // the whole cell must match
    bool wstecz = false;         // search towards the top
};

// Per-grid hooks.  Every member may be empty; WyczyscHooki() empties them all.
struct THookiGridu {
    // May the cell be edited (also decides check-box clicks)?  Empty = yes.
    std::function<bool(int kol, int wiersz)> MoznaEdytowac;
    // Editor of the cell.  Empty = plain text without a limit.
    std::function<TEdytorKomorki(int kol, int wiersz)> Edytor;
    // Called before an edited text is stored; may change `nowy` or veto (false keeps the old).
    std::function<bool(int kol, int wiersz, const QString& stary, QString& nowy)> SprawdzKomorke;
    // Called after an in-place edit stored a changed text.
    std::function<void(int kol, int wiersz)> PoEdycjiKomorki;
    // Called after a check box was toggled by the user.
    std::function<void(int kol, int wiersz, bool zaznaczone)> PoKliknieciuPolaWyboru;
    // A click on a title cell (before any sorting).
    std::function<void(int kol)> PoKliknieciuNaglowka;
    // A click on the drop-down button of a title cell; `punkt` is the cell's lower right corner
    // in global coordinates.
    std::function<void(int kol, QPoint punkt)> PoKliknieciuPrzyciskuNaglowka;
    // Right click / menu key over a cell (row -1 below the last row).
    std::function<void(int kol, int wiersz, QPoint punktGlobalny)> MenuKontekstowe;
    // The current cell changed.
    std::function<void(int kol, int wiersz)> PoZaznaczeniuKomorki;
    // The set of selected rows changed.
    std::function<void()> PoZmianieZaznaczenia;
    std::function<void(int kol, int wiersz)> PoKliknieciuKomorki;
    std::function<void(int kol, int wiersz)> PoDwukliku;
    // A mouse button went down over a cell, before the grid reacts; true = the grid ignores it
    // (e.g. a right press that should keep the selection).
    std::function<bool(int kol, int wiersz, Qt::MouseButton przycisk)> PoNacisnieciuMyszy;
    // A click on a cell holding a link (<a href>); empty = the link opens in the browser.
    std::function<void(int kol, int wiersz, const QString& adres)> PoKliknieciuOdnosnika;
    // A key press; true = handled, the grid does nothing more with it.
    std::function<bool(QKeyEvent* zdarzenie)> PoNacisnieciuKlawisza;
    // Colours of a data cell.
    std::function<void(int kol, int wiersz, TWygladKomorki& wyglad)> KolorKomorki;
    // Number format of a cell ("%.2m", "%.2f", "%d" …); empty = the column's format.
    std::function<QString(int kol, int wiersz)> FormatLiczby;
    // Alignment of a cell; 0 = the column's alignment.
    std::function<Qt::Alignment(int kol, int wiersz)> WyrownanieKomorki;
    // The text shown for a cell (after number formatting); may be rewritten.
    std::function<void(int kol, int wiersz, QString& tekst)> TekstWyswietlany;
    // Hint of a cell; empty = the cell's own hint.
    std::function<QString(int kol, int wiersz)> PodpowiedzKomorki;
    // Sort style of a column; overrides the column's setting when given.
    std::function<TStylSortowania(int kol)> StylSortowania;
    // Comparison for TStylSortowania::Porownanie: <0, 0, >0 (ascending order).
    std::function<int(int kol, int wierszA, int wierszB)> PorownajKomorki;
    // Custom painting of a cell after its background; true = the text is not drawn.
    std::function<bool(QPainter& p, const QRect& prostokat, int kol, int wiersz)> RysujKomorke;
    // The rows shown changed (filter, hiding, sorting, grouping).
    std::function<void()> PoZmianieWidokuWierszy;
};
