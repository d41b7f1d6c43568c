#pragma once
// TGrid: the program's string grid.  A QTableView over a TGridModel text matrix, with the title
// row as the header, a numbering column, a floating footer, in-place editors, header buttons and
// filter lists, a find dialog and per-grid hooks.
//
// Addressing is the classic one: Cells(kol, wiersz) with row 0 = titles, column 0 = numbers,
// real indices whatever is hidden, filtered or sorted.  Hooks receive real indices too.
//
//   grid->Wyczysc();
//   grid->SetColCount(4);  grid->SetRowCount(1 + n);
//   grid->BeginUpdate();   … SetCells(…) …   grid->EndUpdate();
//   grid->HideColumn(1);   grid->SetColumnFormat(2, "%.2m");
//   grid->Hooki().MoznaEdytowac = [](int k, int w) { return k != 3; };

#include "ui/grid/GridModel.h"
#include "ui/grid/GridTypy.h"

#include <QFrame>
#include <QTableView>

#include <vector>

class QScrollBar;
class TGrid;
class TGridDelegat;
class TGridNaglowek;
class TGridStopka;
class TGridSzukaj;

// The table part of the grid.
class TGridWidok : public QTableView {
    Q_OBJECT
public:
    explicit TGridWidok(TGrid* grid);
    // Starts the editor of a cell; false when it has none.
    bool Edytuj(const QModelIndex& indeks);
    // Stores and closes an open editor.
    void ZakonczEdycje();
    // Closes an open editor without storing its text.
    void ZamknijEdytorBezZapisu();
    bool Edytuje() const { return state() == EditingState; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override;
    void selectionChanged(const QItemSelection& zaznaczone, const QItemSelection& odznaczone) override;
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;
    bool edit(const QModelIndex& indeks, EditTrigger wyzwalacz, QEvent* zdarzenie) override;

private:
    TGrid* fGrid;
};

class TGrid : public QFrame {
    Q_OBJECT
public:
    explicit TGrid(QWidget* rodzic = nullptr);
    ~TGrid() override;

    TGridModel& Model() { return *fModel; }
    const TGridModel& Model() const { return *fModel; }
    QTableView* Widok() const;
    TGridNaglowek* Naglowek() const { return fNaglowek; }
    TGridStopka* Stopka() const { return fStopka; }

    // ---- hooks and reset -----------------------------------------------------------------
    THookiGridu& Hooki() { return fModel->Hooki(); }
    void WyczyscHooki() { fModel->WyczyscHooki(); }
    bool MaJakisHook() const { return fModel->MaJakisHook(); }
    // Back to a pristine grid: cells, colours, editors, formats, filters, groups, footer,
    // markers, merges, header buttons, column widths and options (hooks stay: WyczyscHooki).
    void Wyczysc();

    // ---- size and cells (see TGridModel) -------------------------------------------------
    int RowCount() const { return fModel->RowCount(); }
    void SetRowCount(int n) { fModel->SetRowCount(n); }
    int ColCount() const { return fModel->ColCount(); }
    void SetColCount(int n) { fModel->SetColCount(n); }
    int FixedRows() const { return fModel->FixedRows(); }
    void SetFixedRows(int n) { fModel->SetFixedRows(n); }
    int FixedCols() const { return fModel->FixedCols(); }
    void SetFixedCols(int n) { fModel->SetFixedCols(n); }
    QString Cells(int k, int w) const { return fModel->Cells(k, w); }
    void SetCells(int k, int w, const QString& t) { fModel->SetCells(k, w, t); }
    void SetRow(int w, const QStringList& t, int odKolumny = 0) { fModel->SetRow(w, t, odKolumny); }
    QStringList Row(int w) const { return fModel->Row(w); }
    int Ints(int k, int w) const { return fModel->Ints(k, w); }
    void SetInts(int k, int w, int v) { fModel->SetInts(k, w, v); }
    bool IsInt(int k, int w) const { return fModel->IsInt(k, w); }
    double Floats(int k, int w) const { return fModel->Floats(k, w); }
    void SetFloats(int k, int w, double v) { fModel->SetFloats(k, w, v); }
    int AddRow() { return fModel->AddRow(); }
    void InsertRows(int w, int n) { fModel->InsertRows(w, n); }
    void RemoveRows(int w, int n) { fModel->RemoveRows(w, n); }
    void InsertCols(int k, int n) { fModel->InsertCols(k, n); }
    void RemoveCols(int k, int n) { fModel->RemoveCols(k, n); }
    void ClearAll() { fModel->ClearAll(); }
    void ClearRows(int w, int n) { fModel->ClearRows(w, n); }
    void BeginUpdate() { fModel->BeginUpdate(); }
    void EndUpdate() { fModel->EndUpdate(); }

    // ---- hidden columns and rows ---------------------------------------------------------
    void HideColumn(int k) { fModel->HideColumn(k); }
    void UnHideColumn(int k) { fModel->UnHideColumn(k); }
    bool IsHiddenColumn(int k) const { return fModel->IsHiddenColumn(k); }
    void UnHideColumnsAll() { fModel->UnHideColumnsAll(); }
    void HideRow(int w) { fModel->HideRow(w); }
    void UnHideRow(int w) { fModel->UnHideRow(w); }
    bool IsHiddenRow(int w) const { return fModel->IsHiddenRow(w); }
    void UnHideRowsAll() { fModel->UnHideRowsAll(); }

    // ---- cell attributes -----------------------------------------------------------------
    void SetCellColor(int k, int w, const QColor& tlo, const QColor& tekst = QColor()) {
        fModel->SetCellColor(k, w, tlo, tekst);
    }
    QColor CellBackground(int k, int w) const { return fModel->CellBackground(k, w); }
    QColor CellFontColor(int k, int w) const { return fModel->CellFontColor(k, w); }
    void SetRowColor(int w, const QColor& tlo, const QColor& tekst = QColor()) { fModel->SetRowColor(w, tlo, tekst); }
    void AddCheckBox(int k, int w, bool stan) { fModel->AddCheckBox(k, w, stan); }
    void RemoveCheckBox(int k, int w) { fModel->RemoveCheckBox(k, w); }
    bool HasCheckBox(int k, int w) const { return fModel->HasCheckBox(k, w); }
    bool GetCheckBoxState(int k, int w) const { return fModel->GetCheckBoxState(k, w); }
    void SetCheckBoxState(int k, int w, bool s) { fModel->SetCheckBoxState(k, w, s); }
    void AddProgress(int k, int w, double wartosc, double maks = 100, const QColor& kolor = QColor(0, 0x80, 0)) {
        fModel->AddProgress(k, w, wartosc, maks, kolor);
    }
    void RemoveProgress(int k, int w) { fModel->RemoveProgress(k, w); }
    bool HasProgress(int k, int w) const { return fModel->HasProgress(k, w); }
    void SetCellGraphic(int k, int w, std::shared_ptr<IGrafikaKomorki> g) { fModel->SetCellGraphic(k, w, std::move(g)); }
    void SetCellHint(int k, int w, const QString& h) { fModel->SetCellHint(k, w, h); }
    void MergeCells(int k, int w, int ileK, int ileW) { fModel->MergeCells(k, w, ileK, ileW); }
    void SplitCells(int k, int w) { fModel->SplitCells(k, w); }
    bool IsMergedCell(int k, int w) const { return fModel->IsMergedCell(k, w); }
    void SetRowHeight(int w, int h) { fModel->SetRowHeight(w, h); }

    // ---- columns -------------------------------------------------------------------------
    void SetColumnFormat(int k, const QString& f) { fModel->SetColumnFormat(k, f); }
    QString ColumnFormat(int k) const { return fModel->ColumnFormat(k); }
    void SetColumnAlignment(int k, Qt::Alignment a) { fModel->SetColumnAlignment(k, a); }
    void SetSortStyle(int k, TStylSortowania s) { fModel->SetSortStyle(k, s); }
    void SetFooterCalc(int k, TObliczenieStopki o) { fModel->SetFooterCalc(k, o); }
    int ColWidths(int k) const;
    void SetColWidths(int k, int szerokosc);
    int DefaultColWidth() const { return fDomyslnaSzerokosc; }
    void SetDefaultColWidth(int szerokosc);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int wysokosc);
    // Sizes the columns to their content, measured on a sample of the rows shown.
    void AutoSizeColumns();
    void AutoSizeColumn(int k);
    // Row height fitted to the row's content (several lines, larger fonts, graphics).
    void AutoSizeRow(int w);
    // The same for every row shown; rows of plain one-line text keep the default height.
    void AutoSizeRows();
    // Width a text (mark-up allowed) takes in the grid's font.
    int TextWidth(const QString& tekst, bool pogrubiony = false) const;
    // Stretching to the grid's width (Kolumna: the column `k` takes the rest).
    void SetStretch(TRozciaganie r, int k = -1);
    TRozciaganie Stretch() const { return fRozciaganie; }

    // ---- markers, options ----------------------------------------------------------------
    void SetRowModified(int w, bool m) { fModel->SetRowModified(w, m); }
    bool RowModified(int w) const { return fModel->RowModified(w); }
    void ClearRowModified() { fModel->ClearRowModified(); }
    bool Modified() const { return fModel->Modified(); }
    void SetModified(bool m) { fModel->SetModified(m); }
    void SetAutoNumber(bool n) { fModel->SetAutoNumber(n); }
    void SetEditing(bool e);
    bool Editing() const { return fModel->Editing(); }
    // Whole-row selection (several rows with Ctrl/Shift) or single-cell selection.
    void SetRowSelect(bool wiersze);
    bool RowSelect() const { return fZaznaczanieWierszy; }
    void SetSelectionColor(const QColor& k);
    QColor SelectionColor() const { return fKolorZaznaczenia; }
    // Whether the selection and the focus frame are drawn at all.
    void SetShowSelection(bool pokazuj);
    bool ShowSelection() const { return fPokazujZaznaczenie; }
    // A click on a cell starts its editor at once.
    void SetEditOnClick(bool t);

    // ---- sorting, filters, groups, footer ------------------------------------------------
    void SetSortOnClick(bool s) { fSortowanieKliknieciem = s; }
    bool SortOnClick() const { return fSortowanieKliknieciem; }
    void SortByColumn(int k, bool rosnaco) { fModel->SortByColumn(k, rosnaco); }
    int SortColumn() const { return fModel->SortColumn(); }
    bool SortAscending() const { return fModel->SortAscending(); }
    void SetFilter(int k, const QString& warunek) { fModel->SetFilter(k, warunek); }
    void SetFilterValues(int k, const QStringList& w) { fModel->SetFilterValues(k, w); }
    void RemoveFilter(int k) { fModel->RemoveFilter(k); }
    void RemoveFilters() { fModel->RemoveFilters(); }
    bool Filtered() const { return fModel->Filtered(); }
    void Group(int k, bool podsumowania = false) { fModel->Group(k, podsumowania); }
    void UnGroup() { fModel->UnGroup(); }
    void SetGroupSum(int k, bool s) { fModel->SetGroupSum(k, s); }
    TRodzajWiersza RowKind(int w) const { return fModel->RowKind(w); }
    bool IsDataRow(int w) const { return fModel->IsDataRow(w); }
    std::pair<int, int> GroupRange(int w) const { return fModel->GroupRange(w); }
    void SetFooter(bool s);
    bool Footer() const { return fModel->Footer(); }
    int FooterRow() const { return fModel->FooterRow(); }
    void CalcFooter() { fModel->CalcFooter(); }
    // Drop-down buttons in the titles (PoKliknieciuPrzyciskuNaglowka is called on a click).
    void SetHeaderButtons(bool wlaczone);
    // Filter check lists in the titles: `szerokosc` wide, as tall as the grid less `odjecie`.
    void SetHeaderFilters(bool wlaczone, int szerokosc = 200, int odjecie = 40);
    void HighlightHeader(int k);
    // Opens the filter check list of a column (as a click on its title button does).
    void ShowFilterList(int k);

    // ---- what is shown, selection --------------------------------------------------------
    std::vector<int> VisibleDataRows() const { return fModel->VisibleDataRows(); }
    int VisibleDataRowCount() const { return fModel->VisibleDataRowCount(); }
    int VisibleDataRowNumber(int wiersz) const { return fModel->VisibleDataRowNumber(wiersz); }
    // Title row, body rows shown and footer, top to bottom (what an export writes).
    std::vector<int> ShownRows() const { return fModel->ShownRows(); }
    TWygladPelny Appearance(int k, int w) const { return fModel->Appearance(k, w); }
    std::vector<int> VisibleColumns() const { return fModel->VisibleColumns(); }
    QString DisplayText(int k, int w) const { return fModel->DisplayText(k, w); }
    QString PlainText(int k, int w) const { return fModel->PlainText(k, w); }
    std::vector<std::vector<QString>> ShownMatrix(bool bezZnacznikow = true) const {
        return fModel->ShownMatrix(bezZnacznikow);
    }
    // Current cell (real indices; -1 when none).
    int Col() const;
    int Row() const;
    void SetCurrent(int k, int w);
    // Selected data rows, top to bottom (the current row when nothing else is selected).
    std::vector<int> SelectedRows() const;
    void SelectRows(int od, int doWiersza);
    // Rectangle of a cell in global coordinates (empty when not shown).
    QRect CellRectGlobal(int k, int w) const;
    // Starts the in-place editor of a cell; false when the cell may not be edited.
    bool EditCell(int k, int w);
    // Ends an open in-place edit, storing its text.
    void FinishEdit();
    bool IsEditing() const;

    // ---- search --------------------------------------------------------------------------
    enum class TWynikSzukania { Znaleziono, ZnalezionoOdPoczatku, NieZnaleziono };
    // Searches from the current cell; wraps round once.  Selects the cell found.
    TWynikSzukania SzukajDalej(const QString& tekst, const TOpcjeSzukania& opcje);
    void ShowFind();
    // F3: the last search again (opens the dialog when there was none).
    void FindNext();
    TGridSzukaj* OknoSzukania() const { return fSzukaj; }

private:
    friend class TGridWidok;
    void ZastosujKolumny();
    void ZastosujScalenia();
    void ZastosujRozciaganie();
    void PoResecie();
    void PrzedResetem();
    void KliknietoNaglowek(int kol);
    void UstawPasekPoziomy();
    void UstawStopke();

    TGridModel* fModel;
    TGridWidok* fWidok;
    TGridNaglowek* fNaglowek;
    TGridDelegat* fDelegat;
    TGridStopka* fStopka;
    QScrollBar* fPasekPoziomy;
    TGridSzukaj* fSzukaj = nullptr;

    bool fZaznaczanieWierszy = true;
    bool fEdycjaKliknieciem = false;
    bool fPokazujZaznaczenie = true;
    bool fPrzywracanie = false;
    bool fBlokadaRozciagania = false;
    bool fSortowanieKliknieciem = true;
    QColor fKolorZaznaczenia;
    TRozciaganie fRozciaganie = TRozciaganie::Brak;
    int fKolumnaRozciagana = -1;
    std::vector<int> fSzerokosciBazowe;
    int fDomyslnaSzerokosc = 64;
    bool fMialScalenia = false;
    bool fMialWysokosci = false;
    int fSzerokoscListyFiltru = 200;
    int fOdjecieListyFiltru = 40;
    // Kept across model resets.
    int fZapamietanaKol = -1;
    int fZapamietanyWiersz = -1;
    std::vector<int> fZapamietaneSzerokosci;
    int fZapamietanePrzewiniecie = 0;
    QString fOstatniTekst;
    TOpcjeSzukania fOstatnieOpcje;
};
