#pragma once
// The views of the main grid: which table the grid shows and how.
//
// TWidoki belongs to the main window and does everything that fills the one grid with a table:
// the guard against leaving a table with unsaved changes, emptying the grid, the fill routine of
// every table (one file per family of views), the per-table hooks (editors, colours, sort
// styles, popup menus) and the row markers of unsaved records.  The window routes the ribbon's
// table buttons here; later commands (editing, adding, deleting) act on what these views wrote.
//
// Grid layout, the same for every table: row 0 holds the titles, column 0 numbers the rows,
// column 1 holds the record's id (hidden), the values start in column 2.  Amounts are written
// "%.2f" with the decimal comma and shown as money; dates are written "yyyy-MM-dd hh:mm".

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
class TDaneWpisow;
class QMenu;
class QPoint;
class TUslugiOkna;
class TGrid;
class TKolekcjeDanych;
class TProjektDB;

class TPlan;

// Which entries and plans a fill of the expense or income grid writes (the split views, the
// date-range view).  Empty functions take every entry; `bezPlanow` leaves the planned rows out.
struct TWyborWpisow {
    std::function<bool(int idKategorii, int idOszczednosci, const TDateTime& data)> Wpis;
    std::function<bool(const TPlan& plan)> Plan;
    bool bezPlanow = false;
    // The tab strip stays as it is (a split view refilling one tab).
    bool zachowajZakladki = false;
    // A month split's tab: the entries of this month key (year * 12 + month - 1), found through
    // the month index instead of `Wpis` (which still decides for the view written as text).
    int miesiac = -1;
};

class TWidoki : public QObject {
    Q_OBJECT
public:
    explicit TWidoki(TUslugiOkna& okno);
    ~TWidoki() override;

    // ---- showing a table ---------------------------------------------------------------------
    // The entry point of the ribbon's table buttons: the "Tabela" sheet, the refresh question
    // when the table shown is asked for again while it holds unsaved changes, the guard when
    // another table is shown, the fill, and the keyboard focus for the grid.
    void PokazTabele(TTabele tabela);
    // The whole table in its plain view, for a command that works on all of it (the grouped
    // analysis views): the questions of PokazTabele, then the plain fill also when the table is
    // shown already.  False when the user chose to stay where he was (nothing changed).
    bool PokazCalaTabele(TTabele tabela);
    // The fill routine of a table's plain view (no guard, no question).  Pusta only empties.
    void WypelnijTabele(TTabele tabela);
    // Empties the grid and detaches every per-table behaviour; the displayed table is Pusta.
    void WyczyscGrid();
    // Attaches the table's behaviour to the rows written, records the displayed table and
    // refreshes the row markers and the status bar.
    void UstawGridDlaTabeli(TTabele tabela);
    // Marks the rows whose record is changed and not saved.
    void OznaczZmodyfikowaneWiersze(TTabele tabela);
    // True when leaving `biezaca` for `docelowa` must stop: the table has unsaved changes and
    // the user (asked when `pytaj`) chose to stay.  Without `pytaj` it answers the flag alone.
    bool CzyPrzerwacZmianeTabeli(TTabele biezaca, TTabele docelowa, bool pytaj);

    // ---- the expense and income views ----------------------------------------------------------
    // "Wszystkie" of the view menus: the plain view, remembered as the chosen one.
    void PokazWszystkieWydatki();
    void PokazWszystkiePrzychody();

    // The fill of the expense or income grid restricted to a choice of entries (no guard).
    void WypelnijWpisy(TTabele tabela, const TWyborWpisow& wybor);

    // The expense and income views hand the grid their entries and let it format the cells it
    // shows (the default); false writes every cell as text (the tests compare the two).
    void UstawLeniwe(bool leniwe) { fLeniwe = leniwe; }
    bool Leniwe() const { return fLeniwe; }
    // The snapshot of the live expenses (`wydatki`) or incomes the views show, taken again after
    // a change of the data; nullptr without data.  Views written as text get a new one each time.
    std::shared_ptr<const TDaneWpisow> DaneWpisow(bool wydatki);
    // The snapshot when it is still current, nullptr otherwise (never takes one).
    std::shared_ptr<const TDaneWpisow> AktualneDaneWpisow(bool wydatki) const;

    // ---- ribbon buttons ------------------------------------------------------------------------
    // Enables the table buttons and view items of the ribbon and connects them.
    void PodlaczPrzyciski();
    void btn_WydatkiClick();
    void btn_PrzychodyClick();
    void btn_OsobyClick();

    // ---- texts -------------------------------------------------------------------------------
    // The heading above the grid for a table's plain view ("  Wydatki" …); empty for Pusta.
    QString NaglowekTabeli(TTabele tabela) const;
    // The caption the guard names a table by ("Raport/Analiza danych" for the others).
    QString NazwaTabeliDlaPytania(TTabele tabela) const;
    // The flag the guard reads: only the twelve tables shown in the grid that have one.
    bool TabelaZmienionaINiezapisana(TTabele tabela) const;

    // ---- popup menus of the grid -----------------------------------------------------------------
    // The grid's popup menu of that name: a registered one, else the ribbon's menu of the same
    // name, else an empty menu created here for the commands that fill it.  Empty menus are not
    // shown.
    QMenu* MenuGridu(const QString& nazwa);

    // ---- hooks for later parts -----------------------------------------------------------------
    // Called with the column and the title cell's corner when a title's drop-down button of the
    // expense view is clicked; the buttons are shown only while it is set.
    std::function<void(int kol, const QPoint& punkt)> PrzyciskNaglowkaWydatkow;
    // Called after a table's behaviour was attached to the grid, and with Pusta after the grid was
    // emptied (editing, keys, hints and the ribbon's entry buttons hang on it).
    std::function<void(TTabele tabela)> PoUstawieniuGridu;
    // The fill of the expense or income grid in the view the user chose (split, date range, budget
    // columns); false or empty = the plain fill.
    std::function<bool(TTabele tabela)> WypelnijWidokWpisow;
    // The "Wydatki"/"Przychody" buttons reopen the remembered view through this; empty = the
    // plain table.
    std::function<void(TTabele tabela)> OtworzWidokWpisow;

private:
    // The questions before a table is shown: the refresh question when it is shown already with
    // unsaved changes (Yes reloads it from the file), the guard when another table is.  False when
    // the user chose to stay; `pokazanaBezZmian` when it is shown already without changes.
    bool ZapytajPrzedPokazaniem(TTabele tabela, bool& pokazanaBezZmian);

    // Per-family fill and settings routines (WidokWydatkiPrzychody.cpp, WidokOszczednosci.cpp,
    // WidokSlowniki.cpp, WidokZlecenia.cpp, WidokPozostale.cpp).
    // Wydatki or Przychody.
    void WypelnijWpisy(TTabele tabela);
    void UstawWydatki();
    void UstawPrzychody();
    void WypelnijOszczednosci();
    void UstawOszczednosci();
    void WypelnijOsoby();
    void WypelnijKategorie(TTabele tabela);
    void UstawOsoby();
    void UstawKategorie(TTabele tabela);
    void WypelnijZleceniaStale(TTabele tabela);
    void WypelnijHistorieZlecenStalych(TTabele tabela);
    void UstawZleceniaStale(TTabele tabela);
    void UstawHistorieZlecenStalych(TTabele tabela);
    void WypelnijHistoriePrzelewow();
    void WypelnijStanyOszczednosci();
    void WypelnijPrzychodyIRozchody();
    void UstawHistorie(TTabele tabela);
    void UstawPrzychodyIRozchody();

    // `dopasujKolumny` false leaves the column widths as they are (the content did not change).
    void UstawGridDlaTabeli(TTabele tabela, bool dopasujKolumny);

    // Shared steps of the fill routines (Widoki.cpp).
    // Empties the grid and the tab strip and writes the heading.
    void RozpocznijWypelnianie(TTabele tabela, bool zachowajZakladki = false);
    // Columns = titles + 1 (+ extra), rows = the title row and `wierszy` rows (at least the one
    // empty row the grid keeps), titles in row 0 from column 1 on.  Between BeginUpdate and
    // EndUpdate of the grid.
    void UstawRozmiarITytuly(const QStringList& tytuly, int wierszy);
    // The right button ends an edit in progress and keeps the row last selected; then the popup
    // menu of that name opens.
    void UstawMenuKontekstowe(const QString& nazwa, bool prawyPrzyciskZachowujeWiersz = false);
    void UstawKolumneKwot(int kol);
    // Rows whose check box in column `kolPola` is ticked get the background `tlo`.
    void UstawTloZaznaczonych(int kolPola, const QColor& tlo);
    // Sorting by a comparison: locale text order with letter case, equal texts ordered by the
    // date of `kolDaty` (-1: none).
    void UstawSortowaniePorownaniem(const QList<int>& kolumny, int kolDaty);
    bool WierszTylkoDoOdczytu(int wiersz) const;

    // Rows that cannot be edited keep that state when the rows are sorted or regrouped.
    void ZapamietajWierszeTylkoDoOdczytu();
    void OdtworzWierszeTylkoDoOdczytu();
    QString KluczWiersza(int wiersz) const;

    TGrid& Grid() const;
    TProjektDB* DB() const;
    TKolekcjeDanych* Kolekcje() const;

    TUslugiOkna& fOkno;
    // Expenses or incomes of the view that a standing order entered (their rows are tinted).
    QSet<int> fIdyZeZlecen;
    // Row keys of the read-only rows while the grid's rows are rearranged.
    QStringList fKluczeTylkoDoOdczytu;
    int fKolumnWKluczach = -1;
    // Sort keys of the comparison sort, built once per sort.
    struct TPamiecSortowania {
        bool wazna = false;
        int kol = -1;
        std::vector<QCollatorSortKey> klucze;  // one per distinct text
        std::vector<int> numery;               // per row: its text's key
        std::vector<double> daty;
    } fSortowanie;
    QHash<QString, QMenu*> fMenu;
    bool fLeniwe = true;
    // The snapshots of expenses [0] and incomes [1], with the data they were taken of.
    struct TPamiecWpisow {
        std::shared_ptr<const TDaneWpisow> dane;
        const TKolekcjeDanych* kolekcje = nullptr;
        std::uint64_t wersja = 0;
        int ile = -1;
    };
    std::array<TPamiecWpisow, 2> fPamiecWpisow;
};
