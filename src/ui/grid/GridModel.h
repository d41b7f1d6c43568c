#pragma once
// The text matrix behind the main grid.
//
// Every row is one vector of texts.  Row 0 holds the column titles (shown in the header),
// column 0 numbers the rows, rows 1 … RowCount-1 are the body.  The model shows the body rows
// that are neither hidden nor filtered out; all methods of the grid API take and return the
// REAL row and column numbers, whatever is shown.  With the footer on, the last row is the
// footer: its cells are computed per column and it is shown below the table, not in it.
//
// Changes are bracketed for the views: single cells emit dataChanged, AddRow / InsertRows /
// RemoveRows emit row insertions and removals, and everything between BeginUpdate() and
// EndUpdate() (fills, sorting, filtering, grouping) is one model reset.

#include "ui/grid/GridFiltr.h"
#include "ui/grid/GridTypy.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <vector>

// Everything the painter needs to know about one cell, gathered in one call.
struct TWygladPelny {
    QString tekst;          // display text, mark-up kept
    QColor tlo;             // invalid = the grid's base colour
    QColor kolorTekstu;     // invalid = the grid's text colour
    bool pogrubienie = false;
    Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
    bool stala = false;     // fixed row or column look
    int poleWyboru = -1;    // -1 none, 0 unticked, 1 ticked
    bool pasek = false;
    double wartoscPaska = 0;
    double maksPaska = 100;
    QColor kolorPaska;
    std::shared_ptr<IGrafikaKomorki> grafika;
    TRodzajWiersza rodzaj = TRodzajWiersza::Dane;
    bool znacznik = false;  // row-modified marker (drawn in column 0)
};

// A merged block as the view needs it (real row numbers).
struct TScalenie {
    int kol = 0;
    int wiersz = 0;
    int ileKolumn = 1;
    int ileWierszy = 1;
};

class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Extra item roles.
    enum { RolaWiersza = Qt::UserRole + 1, RolaRodzajuWiersza };

    explicit TGridModel(QObject* rodzic = nullptr);
    ~TGridModel() override;

    // ---- size ----------------------------------------------------------------------------
    int RowCount() const { return int(fWiersze.size()); }
    void SetRowCount(int ile);
    int ColCount() const { return fIleKolumn; }
    void SetColCount(int ile);
    int FixedRows() const { return fStaleWiersze; }
    void SetFixedRows(int ile);
    int FixedCols() const { return fStaleKolumny; }
    void SetFixedCols(int ile);

    // ---- cells ---------------------------------------------------------------------------
    QString Cells(int kol, int wiersz) const;
    void SetCells(int kol, int wiersz, const QString& tekst);
    // The whole row from column 0 (missing cells are left as they are).
    void SetRow(int wiersz, const QStringList& teksty, int odKolumny = 0);
    QStringList Row(int wiersz) const;
    // Whole number of a cell, 0 when it holds none.
    int Ints(int kol, int wiersz) const;
    void SetInts(int kol, int wiersz, int wartosc);
    bool IsInt(int kol, int wiersz) const;
    // Number of a cell read with the decimal comma, 0 when it holds none.
    double Floats(int kol, int wiersz) const;
    void SetFloats(int kol, int wiersz, double wartosc);
    // Appends one empty row; returns its number.
    int AddRow();
    void InsertRows(int wiersz, int ile);
    void RemoveRows(int wiersz, int ile);
    void InsertCols(int kol, int ile);
    void RemoveCols(int kol, int ile);
    // Empties every cell's text (sizes, colours and settings stay).
    void ClearAll();
    void ClearRows(int wiersz, int ile);
    // Bulk changes: one model reset around everything up to the matching EndUpdate().
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return fAktualizacja > 0; }

    // ---- rows formatted on demand ----------------------------------------------------------
    // The source of the rows set with SetSourceRows; `kolumny` maps each grid column onto a
    // source column (-1: none; the cell stays empty until written).  Columns inserted later map
    // to none.
    void SetRowSource(std::shared_ptr<IZrodloWierszy> zrodlo, std::vector<int> kolumny);
    void SetSourceColumn(int kol, int kolZrodla);
    // Rows [wiersz, wiersz + ile) show the source's records [rekord, rekord + ile), appending rows
    // past the end.  Such a row holds no text: anything written to it (a cell, an attribute)
    // first turns it into an ordinary row with the source's texts and bars.
    void SetSourceRows(int wiersz, int ile, int rekord = 0);
    bool IsSourceRow(int wiersz) const;
    // The source's record of a row, -1 for a row with texts of its own.
    int SourceRecord(int wiersz) const { return IsSourceRow(wiersz) ? fWiersze[size_t(wiersz)].rekord : -1; }
    // The number of a source row's cell as the source gives it; false for other rows and
    // columns (read the text then).
    bool SourceNumber(int kol, int wiersz, double& liczba) const;
    IZrodloWierszy* RowSource() const { return fZrodlo.get(); }
    std::shared_ptr<IZrodloWierszy> RowSourceShared() const { return fZrodlo; }

    // ---- hidden columns and rows ---------------------------------------------------------
    void HideColumn(int kol);
    void UnHideColumn(int kol);
    bool IsHiddenColumn(int kol) const;
    void UnHideColumnsAll();
    void HideRow(int wiersz);
    void UnHideRow(int wiersz);
    bool IsHiddenRow(int wiersz) const;
    void UnHideRowsAll();

    // ---- per-cell attributes -------------------------------------------------------------
    void SetCellColor(int kol, int wiersz, const QColor& tlo, const QColor& tekst = QColor());
    QColor CellBackground(int kol, int wiersz) const;
    QColor CellFontColor(int kol, int wiersz) const;
    void SetRowColor(int wiersz, const QColor& tlo, const QColor& tekst = QColor());
    void AddCheckBox(int kol, int wiersz, bool stan);
    void RemoveCheckBox(int kol, int wiersz);
    bool HasCheckBox(int kol, int wiersz) const;
    bool GetCheckBoxState(int kol, int wiersz) const;
    void SetCheckBoxState(int kol, int wiersz, bool stan);
    // A bar of wartosc/maks drawn on white in the given colour.
    void AddProgress(int kol, int wiersz, double wartosc, double maks = 100,
                     const QColor& kolor = QColor(0x00, 0x80, 0x00));
    void RemoveProgress(int kol, int wiersz);
    bool HasProgress(int kol, int wiersz) const;
    double ProgressValue(int kol, int wiersz) const;
    void SetCellGraphic(int kol, int wiersz, std::shared_ptr<IGrafikaKomorki> grafika);
    std::shared_ptr<IGrafikaKomorki> CellGraphic(int kol, int wiersz) const;
    void SetCellHint(int kol, int wiersz, const QString& podpowiedz);
    QString CellHint(int kol, int wiersz) const;
    // Merges ileKolumn × ileWierszy cells from (kol, wiersz); the text of the first shows.
    void MergeCells(int kol, int wiersz, int ileKolumn, int ileWierszy);
    void SplitCells(int kol, int wiersz);
    bool IsMergedCell(int kol, int wiersz) const;
    std::vector<TScalenie> Merges() const;
    // Row height in pixels; 0 = the grid's default.
    void SetRowHeight(int wiersz, int wysokosc);
    int RowHeight(int wiersz) const;
    bool HasRowHeights() const { return fIleWysokosci > 0; }

    // ---- per-column settings -------------------------------------------------------------
    // Display format of numbers ("%.2m"); the cell text itself is kept.
    void SetColumnFormat(int kol, const QString& format);
    QString ColumnFormat(int kol) const;
    void SetColumnAlignment(int kol, Qt::Alignment wyrownanie);
    Qt::Alignment ColumnAlignment(int kol) const;
    void SetSortStyle(int kol, TStylSortowania styl);
    TStylSortowania SortStyle(int kol) const;  // as used (hook first, then the column's)
    void SetFooterCalc(int kol, TObliczenieStopki obliczenie);
    TObliczenieStopki FooterCalc(int kol) const;

    // ---- row markers, modified state, numbering ------------------------------------------
    void SetRowModified(int wiersz, bool zmieniony);
    bool RowModified(int wiersz) const;
    void ClearRowModified();
    bool Modified() const { return fZmodyfikowany; }
    void SetModified(bool m) { fZmodyfikowany = m; }
    // Column 0 shows 1, 2, 3 … for the data rows shown.
    void SetAutoNumber(bool wlaczone);
    bool AutoNumber() const { return fNumerowanie; }

    // ---- editing -------------------------------------------------------------------------
    void SetEditing(bool wlaczona);
    bool Editing() const { return fEdycja; }
    bool CanEditCell(int kol, int wiersz) const;
    TEdytorKomorki CellEditor(int kol, int wiersz) const;
    // Stores an edited text as the user typed it: the editor's rules and the check hook
    // apply.  Returns false when the text was refused.  The after-edit hook is called at once
    // when `zglosOdRazu`, otherwise by FlushEdit() (the view calls it once the editor closed).
    bool CommitEdit(int kol, int wiersz, const QString& tekst, bool zglosOdRazu = true);
    void FlushEdit();
    // The view tells the model while an in-place editor is open (setData then defers the hook).
    void SetEditorOpen(bool otwarty) { fEdytorOtwarty = otwarty; }
    // Toggles a check box as a user click does (only where the cell may be edited).
    bool ToggleCheckBox(int kol, int wiersz);
    // True when the text passes the rules of the editor.
    static bool TextFitsEditor(const TEdytorKomorki& e, const QString& tekst);

    // ---- sorting -------------------------------------------------------------------------
    // Sorts the data rows (fixed rows and the footer stay; within groups when grouped).
    void SortByColumn(int kol, bool rosnaco);
    int SortColumn() const { return fKolumnaSortowania; }
    bool SortAscending() const { return fRosnaco; }
    void ClearSortState();
    // Column whose whole number breaks ties (-1 none).
    void SetIdColumn(int kol) { fKolumnaId = kol; }
    int IdColumn() const { return fKolumnaId; }

    // ---- filtering -----------------------------------------------------------------------
    // Condition on one column (GridFiltr.h); conditions of several columns must all hold.
    void SetFilter(int kol, const QString& warunek);
    // Keeps the rows whose text in the column is one of the values (drop-down check lists).
    void SetFilterValues(int kol, const QStringList& wartosci);
    void RemoveFilter(int kol);
    void RemoveFilters();
    bool Filtered() const;
    QString FilterCondition(int kol) const;
    std::optional<QStringList> FilterValues(int kol) const;
    // Distinct texts of a column over the data rows, sorted.
    QStringList ColumnValues(int kol) const;

    // ---- grouping ------------------------------------------------------------------------
    // Gathers the data rows under one header row per distinct text of the column (in order of
    // first appearance) and hides the column; with `podsumowania` a summary row closes each
    // group, summing the columns marked with SetGroupSum.
    void Group(int kol, bool podsumowania = false);
    void UnGroup();
    int GroupColumn() const { return fKolumnaGrupy; }
    void SetGroupSum(int kol, bool sumuj);
    TRodzajWiersza RowKind(int wiersz) const;
    bool IsDataRow(int wiersz) const { return RowKind(wiersz) == TRodzajWiersza::Dane; }
    // First and last data row of the group the row belongs to; {-1, -1} outside groups.
    std::pair<int, int> GroupRange(int wiersz) const;

    // ---- footer --------------------------------------------------------------------------
    // The last row becomes the footer: its cells hold the calculation of their column over the
    // data rows shown (a progress bar without a number counts with its per cent).
    void SetFooter(bool wlaczona);
    bool Footer() const { return fStopka; }
    int FooterRow() const;  // -1 without a footer
    void CalcFooter();

    // ---- what is shown -------------------------------------------------------------------
    // Real row of a model row and back (-1 when the row is not shown in the body).
    int RealRow(int wierszModelu) const;
    int ModelRow(int wiersz) const;
    bool IsRowShown(int wiersz) const;
    // Data rows shown, top to bottom.
    std::vector<int> VisibleDataRows() const;
    int VisibleDataRowCount() const;
    // The place (from 1) of a shown data row among the shown data rows; 0 for any other row.
    int VisibleDataRowNumber(int wiersz) const;
    // Columns not hidden, left to right.
    std::vector<int> VisibleColumns() const;
    // The text as displayed (number format and hooks applied; mark-up kept).
    QString DisplayText(int kol, int wiersz) const;
    // The text a cell shows: DisplayText, and a group's title in its header row.
    QString ShownText(int kol, int wiersz) const;
    // The displayed text without mark-up (export, search).
    QString PlainText(int kol, int wiersz) const;
    TWygladPelny Appearance(int kol, int wiersz) const;
    QString Hint(int kol, int wiersz) const;
    // A data cell whose look is its text alone: no check box, bar or graphic of its own (the
    // colour hook may still colour or embolden it).
    bool ZwyklaKomorka(int kol, int wiersz) const;
    // Rows as shown, top to bottom: the title row, the body rows shown, the footer.
    std::vector<int> ShownRows() const;
    // The cells as shown: ShownRows() × VisibleColumns(); check boxes as "TAK"/"NIE",
    // progress bars as their per cent when the cell has no text.
    std::vector<std::vector<QString>> ShownMatrix(bool bezZnacznikow = true) const;

    // ---- search --------------------------------------------------------------------------
    // Next cell after (kol, wiersz) among the rows and columns shown whose text matches;
    // {-1, -1} when there is none.  Pass wiersz = 0 to start at the top.
    QPoint Find(const QString& tekst, const TOpcjeSzukania& opcje, int kol, int wiersz) const;

    // ---- hooks and reset -----------------------------------------------------------------
    THookiGridu& Hooki() { return fHooki; }
    const THookiGridu& Hooki() const { return fHooki; }
    // Detaches every hook.
    void WyczyscHooki();
    bool MaJakisHook() const;
    // Back to a pristine grid: 2 × 2 empty cells, one fixed row and column, no colours,
    // editors, formats, filters, groups, footer, markers or merges (hooks stay).
    void Wyczysc();

    // ---- QAbstractItemModel --------------------------------------------------------------
    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;

Q_SIGNALS:
    // Hidden columns changed.
    void ColumnsChanged();
    // Merged cells or row heights need to be applied again.
    void MergesChanged();
    // Footer cells changed.
    void FooterChanged();
    // Rows shown changed (filter, hide, sort, group).
    void RowsShownChanged();

private:
    // Attributes of one cell, kept only for cells that have some.
    struct TAtrybuty {
        int kol = 0;
        QColor tlo;
        QColor tekst;
        signed char pole = -1;  // check box: -1 none, 0, 1
        bool pasek = false;
        double wartosc = 0;
        double maks = 100;
        QColor kolorPaska;
        QString podpowiedz;
        std::shared_ptr<IGrafikaKomorki> grafika;
        int scalKol = 1;
        int scalWier = 1;
        bool Pusty() const {
            return !tlo.isValid() && !tekst.isValid() && pole < 0 && !pasek && podpowiedz.isEmpty() &&
                   !grafika && scalKol == 1 && scalWier == 1;
        }
    };
    struct TWiersz {
        std::vector<QString> k;
        std::unique_ptr<std::vector<TAtrybuty>> atr;  // sorted by column
        QColor tlo;
        QColor tekst;
        int wysokosc = 0;
        TRodzajWiersza rodzaj = TRodzajWiersza::Dane;
        bool ukryty = false;
        bool odfiltrowany = false;
        bool zmodyfikowany = false;
        int rekord = -1;  // the source's record while the row holds no texts of its own
        bool Widoczny() const { return !ukryty && !odfiltrowany; }
    };
    struct TKolumna {
        QString format;
        Qt::Alignment wyrownanie;
        TStylSortowania styl = TStylSortowania::Automatyczny;
        TObliczenieStopki stopka = TObliczenieStopki::Brak;
        bool ukryta = false;
        bool sumaGrupy = false;
        TWarunekFiltru filtr;
        std::optional<QStringList> wartosci;
        bool MaFiltr() const { return !filtr.Pusty() || wartosci.has_value(); }
    };

    // The text of a cell, from the row or from its record.
    QString Tekst(const TWiersz& w, int kol) const;
    // A row of the source becomes an ordinary row before anything is written to it.
    void Zmaterializuj(int wiersz);
    // The bar of a source row's cell, nullptr when it has none.
    const TAtrybuty* AtrybutyZrodla(int kol, const TWiersz& w) const;
    bool Poprawna(int kol, int wiersz) const {
        return kol >= 0 && wiersz >= 0 && kol < fIleKolumn && wiersz < RowCount();
    }
    int KoniecCiala() const;  // first row after the body (the footer or RowCount)
    // No grouping, one title row and no update under way: the model's rows are then exactly the
    // shown data rows, and counting them needs no walk.
    bool TylkoWierszeDanych() const { return fKolumnaGrupy < 0 && fStaleWiersze == 1 && !Updating(); }
    TAtrybuty* Atrybuty(int kol, int wiersz, bool utworz);
    const TAtrybuty* Atrybuty(int kol, int wiersz) const;
    void UsunPusteAtrybuty(int kol, int wiersz);
    void ZmienionaKomorka(int kol, int wiersz);
    void ZmienionyWiersz(int wiersz);
    void ZmienioneDane();
    void NumeryZmienione(int odWierszaModelu);
    void OdbudujMape();
    void PrzeliczFiltry();
    bool SpelniaFiltry(int wiersz) const;
    void UstawWidocznoscGrup();
    void UsunGrupyBezSygnalow();
    void PrzeliczPodsumowania();
    void PrzeliczStopkeWewn();
    void ZapewnijNumery() const;
    TStylSortowania StylAutomatyczny(int kol) const;
    bool WartoscLiczbowa(int kol, int wiersz, double& v) const;
    QString TekstSortowania(int kol, int wiersz) const;
    void KoniecZmianWidoku();

    std::vector<TWiersz> fWiersze;
    std::vector<TKolumna> fKolumny;
    int fIleKolumn = 0;
    int fStaleWiersze = 1;
    int fStaleKolumny = 1;
    int fAktualizacja = 0;
    bool fZmianyWidoku = false;  // rows shown changed during an update

    bool fTozsamosc = true;      // every body row shown: model row i = real row i + 1
    std::vector<int> fMapa;      // model row -> real row when not

    bool fNumerowanie = false;
    mutable bool fNumeryNieaktualne = true;
    mutable std::vector<int> fNumery;  // per model row: the number shown, 0 = none

    bool fEdycja = false;
    bool fZmodyfikowany = false;
    bool fEdytorOtwarty = false;
    int fOczekujacaKol = -1;
    int fOczekujacyWiersz = -1;

    int fKolumnaSortowania = -1;
    bool fRosnaco = true;
    int fKolumnaId = 1;

    int fKolumnaGrupy = -1;
    bool fGrupaUkrylaKolumne = false;
    bool fPodsumowania = false;
    bool fPodsumowaniaNieaktualne = false;

    bool fStopka = false;
    bool fStopkaNieaktualna = false;

    int fIleWysokosci = 0;
    int fIleScalen = 0;

    THookiGridu fHooki;

    std::shared_ptr<IZrodloWierszy> fZrodlo;
    std::vector<int> fKolumnyZrodla;  // per grid column: the source's column, -1 none
    // The bar of a source row as Atrybuty() hands it out (read before the next call).
    mutable TAtrybuty fAtrybutyZrodla;
};
