/*
 * Implements a table widget. TGridWidok, a QTableView over a TGridModel, turns keys, clicks and
 * cell or selection changes into the optional callbacks in Hooki; some hooks can consume the
 * event. TGrid owns the model, header, delegate, footer and a horizontal bar placed under the
 * footer. Real rows may be absent from the view (ModelRow gives -1), so view rows are mapped with
 * RealRow before reaching hooks. Around each model reset, TGrid saves and restores widths, the
 * current cell and the scroll position, then reapplies hidden columns, spans, row heights and
 * stretching.
 */
#include "ui/grid/Grid.h"

#include "ui/grid/GridDelegaty.h"
#include "ui/grid/GridNaglowek.h"
#include "ui/grid/GridStopka.h"
#include "ui/grid/GridSzukaj.h"
#include "ui/grid/GridZnaczniki.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHash>
#include <QSignalBlocker>
#include <QUrl>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QColor kDomyslnyKolorZaznaczenia(0xFF, 0xFF, 0xBB);
constexpr int kProbkaCalosci = 2000;  // rows measured in full when sizing columns
// Upper bound in pixels for AutoSizeColumn; its lower bound there is 16.
constexpr int kMaksSzerokosc = 500;

}  // namespace

// ---- the table part -------------------------------------------------------------------------

TGridWidok::TGridWidok(TGrid* grid) : QTableView(grid), fGrid(grid) {}

// A key hook returning true consumes the key before any built-in handling, so it can override even
// the shortcuts. Otherwise, Ctrl+F with no other modifier opens the find box and F3 repeats the
// last search.
void TGridWidok::keyPressEvent(QKeyEvent* e) {
    const THookiGridu& h = fGrid->Hooki();
    if (h.PoNacisnieciuKlawisza && h.PoNacisnieciuKlawisza(e)) return;
    if (e->key() == Qt::Key_F && e->modifiers() == Qt::ControlModifier) {
        fGrid->ShowFind();
        return;
    }
    if (e->key() == Qt::Key_F3) {
        fGrid->FindNext();
        return;
    }
    QTableView::keyPressEvent(e);
}

// The mouse hook gets the column and real row under the cursor, or -1 for both outside the cells.
// Returning true skips the view's own press handling, so selection does not move.
void TGridWidok::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    const THookiGridu& h = fGrid->Hooki();
    if (h.PoNacisnieciuMyszy &&
        h.PoNacisnieciuMyszy(i.isValid() ? i.column() : -1, i.isValid() ? fGrid->fModel->RealRow(i.row()) : -1,
                             e->button())) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

// Runs after the base handling, so selection has already moved. For a left release on a cell, the
// click hook fires first. If the cell's displayed text then holds a link according to
// GridZnaczniki::Odnosnik, the link hook receives it, or the desktop opens it when that hook is
// absent.
void TGridWidok::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || !i.isValid()) return;
    const int kol = i.column();
    const int wiersz = fGrid->fModel->RealRow(i.row());
    const THookiGridu& h = fGrid->Hooki();
    if (h.PoKliknieciuKomorki) h.PoKliknieciuKomorki(kol, wiersz);
    // The hook may have rebuilt the grid: read the cell again.
    if (wiersz < 0 || wiersz >= fGrid->fModel->RowCount() || kol >= fGrid->fModel->ColCount()) return;
    const QString adres = GridZnaczniki::Odnosnik(fGrid->fModel->DisplayText(kol, wiersz));
    if (adres.isEmpty()) return;
    if (h.PoKliknieciuOdnosnika) h.PoKliknieciuOdnosnika(kol, wiersz, adres);
    else QDesktopServices::openUrl(QUrl(adres));
}

// Runs after the base handling, which may already have opened an editor through the DoubleClicked
// trigger.
void TGridWidok::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    const THookiGridu& h = fGrid->Hooki();
    if (e->button() == Qt::LeftButton && i.isValid() && h.PoDwukliku)
        h.PoDwukliku(i.column(), fGrid->fModel->RealRow(i.row()));
}

// Without a context-menu hook, the view's default menu runs. A mouse-triggered menu uses the cell
// under the pointer, and a keyboard one uses the current cell. -1 marks no cell.
void TGridWidok::contextMenuEvent(QContextMenuEvent* e) {
    const THookiGridu& h = fGrid->Hooki();
    if (!h.MenuKontekstowe) {
        QTableView::contextMenuEvent(e);
        return;
    }
    const QModelIndex i = e->reason() == QContextMenuEvent::Mouse ? indexAt(e->pos()) : currentIndex();
    h.MenuKontekstowe(i.isValid() ? i.column() : -1, i.isValid() ? fGrid->fModel->RealRow(i.row()) : -1,
                      e->globalPos());
    e->accept();
}

// Each resize recomputes the stretched widths and realigns the footer with the viewport.
void TGridWidok::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    fGrid->ZastosujRozciaganie();
    fGrid->UstawStopke();
}

// The hook stays silent while PoResecie restores the current cell, so a refill does not look like
// the user moving the cursor.
void TGridWidok::currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) {
    QTableView::currentChanged(biezacy, poprzedni);
    if (fGrid->fPrzywracanie || !biezacy.isValid()) return;
    const THookiGridu& h = fGrid->Hooki();
    if (h.PoZaznaczeniuKomorki) h.PoZaznaczeniuKomorki(biezacy.column(), fGrid->fModel->RealRow(biezacy.row()));
}

// This hook is muted during restoration for the same reason as currentChanged.
void TGridWidok::selectionChanged(const QItemSelection& zaznaczone, const QItemSelection& odznaczone) {
    QTableView::selectionChanged(zaznaczone, odznaczone);
    if (fGrid->fPrzywracanie) return;
    const THookiGridu& h = fGrid->Hooki();
    if (h.PoZmianieZaznaczenia) h.PoZmianieZaznaczenia();
}

// The state is read after the base call, because a hint that moves to the next cell can open a new
// editor there. The model thus learns whether one is still open.
void TGridWidok::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) {
    QTableView::closeEditor(edytor, wskazowka);
    fGrid->fModel->SetEditorOpen(state() == EditingState);
    // The after-edit hook runs once the editor is gone, so it may rebuild the grid freely.
    fGrid->fModel->FlushEdit();
}

// The model is told whether an editor really opened; for a non-editable cell, edit returns false
// and the state stays unchanged.
bool TGridWidok::edit(const QModelIndex& indeks, EditTrigger wyzwalacz, QEvent* zdarzenie) {
    const bool wynik = QTableView::edit(indeks, wyzwalacz, zdarzenie);
    fGrid->fModel->SetEditorOpen(state() == EditingState);
    return wynik;
}

// AllEditTriggers opens the editor regardless of the triggers SetEditing configured.
bool TGridWidok::Edytuj(const QModelIndex& indeks) { return edit(indeks, AllEditTriggers, nullptr); }

// Commits the open editor's value and closes it as if the user confirmed. It does nothing when not
// editing or when the current cell has no editor widget.
void TGridWidok::ZakonczEdycje() {
    if (state() != EditingState) return;
    QWidget* edytor = indexWidget(currentIndex());
    if (!edytor) return;
    commitData(edytor);
    closeEditor(edytor, QAbstractItemDelegate::NoHint);
}

// Closes through the base class, so this class's closeEditor, and with it FlushEdit, does not run.
// RevertModelCache discards the typed value.
void TGridWidok::ZamknijEdytorBezZapisu() {
    if (state() != EditingState) return;
    if (QWidget* edytor = indexWidget(currentIndex())) QTableView::closeEditor(edytor, QAbstractItemDelegate::RevertModelCache);
    fGrid->fModel->SetEditorOpen(false);
}

// ---- the grid -------------------------------------------------------------------------------

TGrid::TGrid(QWidget* rodzic)
    : QFrame(rodzic), fModel(new TGridModel(this)), fWidok(new TGridWidok(this)),
      fKolorZaznaczenia(kDomyslnyKolorZaznaczenia) {
    // The custom header must exist before setModel so the view builds its columns with it.
    fNaglowek = new TGridNaglowek(fModel, fWidok);
    fWidok->setHorizontalHeader(fNaglowek);
    fWidok->setModel(fModel);
    fDelegat = new TGridDelegat(this, fModel);
    fWidok->setItemDelegate(fDelegat);
    fWidok->verticalHeader()->hide();
    fWidok->verticalHeader()->setMinimumSectionSize(1);
    fWidok->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The default row height is the font height plus 6 pixels; Wyczysc restores the same value.
    fWidok->verticalHeader()->setDefaultSectionSize(fWidok->fontMetrics().height() + 6);
    // The built-in bar stays off; fPasekPoziomy replaces it, so the footer sits between the rows
    // and the bar.
    fWidok->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fWidok->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Per-item vertical scrolling makes the saved scroll value a row count, which PoResecie
    // restores as is.
    fWidok->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    fWidok->setWordWrap(false);
    fWidok->setCornerButtonEnabled(false);
    fWidok->setTextElideMode(Qt::ElideRight);
    fWidok->setFrameShape(QFrame::NoFrame);
    fWidok->setGridStyle(Qt::SolidLine);
    fNaglowek->setDefaultSectionSize(fDomyslnaSzerokosc);
    fNaglowek->setStretchLastSection(false);

    fStopka = new TGridStopka(fModel, fNaglowek, this);
    fStopka->hide();
    fPasekPoziomy = new QScrollBar(Qt::Horizontal, this);
    fPasekPoziomy->hide();

    setFrameShape(QFrame::StyledPanel);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    uklad->addWidget(fWidok, 1);
    uklad->addWidget(fStopka);
    uklad->addWidget(fPasekPoziomy);

    // The table's own horizontal bar stays hidden; ours sits under the footer.
    QScrollBar* wewnetrzny = fWidok->horizontalScrollBar();
    // The range and value of the internal bar are mirrored into fPasekPoziomy, and its moves are
    // sent back. The two bars thus act as one without looping, since valueChanged fires only on a
    // real change. The footer repaints to follow the scroll.
    connect(wewnetrzny, &QScrollBar::rangeChanged, this, [this](int, int) { UstawPasekPoziomy(); });
    connect(wewnetrzny, &QScrollBar::valueChanged, this, [this](int v) {
        fPasekPoziomy->setValue(v);
        fStopka->update();
    });
    connect(fPasekPoziomy, &QScrollBar::valueChanged, wewnetrzny, &QScrollBar::setValue);

    connect(fModel, &TGridModel::ColumnsChanged, this, &TGrid::ZastosujKolumny);
    connect(fModel, &TGridModel::MergesChanged, this, &TGrid::ZastosujScalenia);
    connect(fModel, &TGridModel::FooterChanged, this, [this] {
        UstawStopke();
        fStopka->update();
    });
    connect(fModel, &QAbstractItemModel::modelAboutToBeReset, this, &TGrid::PrzedResetem);
    connect(fModel, &QAbstractItemModel::modelReset, this, &TGrid::PoResecie);
    connect(fNaglowek, &QHeaderView::sectionClicked, this, &TGrid::KliknietoNaglowek);
    // A header drag outside the guarded setters records the new width as the column's base width,
    // growing the vector with -1 (no base) as needed. The guard keeps stretching and restoring
    // from overwriting the base.
    connect(fNaglowek, &QHeaderView::sectionResized, this, [this](int kol, int, int nowa) {
        if (!fBlokadaRozciagania && kol >= 0) {
            if (int(fSzerokosciBazowe.size()) <= kol) fSzerokosciBazowe.resize(size_t(kol) + 1, -1);
            fSzerokosciBazowe[size_t(kol)] = nowa;
        }
        fStopka->update();
    });
    // The header-button hook receives the section's bottom-right corner in global coordinates,
    // which suits placing a popup below the button.
    connect(fNaglowek, &TGridNaglowek::PrzyciskKlikniety, this, [this](int kol) {
        const THookiGridu& h = Hooki();
        if (!h.PoKliknieciuPrzyciskuNaglowka) return;
        const QPoint rog(fNaglowek->sectionViewportPosition(kol) + fNaglowek->sectionSize(kol), fNaglowek->height());
        h.PoKliknieciuPrzyciskuNaglowka(kol, fNaglowek->mapToGlobal(rog));
    });
    connect(fNaglowek, &TGridNaglowek::FiltrKlikniety, this, &TGrid::ShowFilterList);
    // Starts from the same default state as any later clear.
    Wyczysc();
}

TGrid::~TGrid() = default;

QTableView* TGrid::Widok() const { return fWidok; }

// Returns every option to its default and empties the model. Open filter lists are closed first,
// because they refer to the columns being dropped. The widths are set under the guard, so the
// defaults do not become base widths.
void TGrid::Wyczysc() {
    if (IsEditing()) {
        // Throw the open edit away: the grid is about to be refilled.
        fWidok->ZamknijEdytorBezZapisu();
    }
    for (TGridListaFiltru* lista : findChildren<TGridListaFiltru*>()) lista->close();
    fModel->Wyczysc();
    fNaglowek->UstawPrzyciski(false);
    fNaglowek->UstawPrzyciskiFiltrow(false);
    fNaglowek->Podswietl(-1);
    SetRowSelect(true);
    fEdycjaKliknieciem = false;
    SetEditing(false);
    SetSelectionColor(kDomyslnyKolorZaznaczenia);
    fPokazujZaznaczenie = true;
    fSortowanieKliknieciem = true;
    fRozciaganie = TRozciaganie::Brak;
    fKolumnaRozciagana = -1;
    fSzerokosciBazowe.clear();
    fBlokadaRozciagania = true;
    for (int c = 0; c < fModel->ColCount(); ++c) fWidok->setColumnWidth(c, fDomyslnaSzerokosc);
    fBlokadaRozciagania = false;
    fWidok->verticalHeader()->setDefaultSectionSize(fWidok->fontMetrics().height() + 6);
    fWidok->clearSpans();
    fMialScalenia = false;
    fMialWysokosci = false;
    fWidok->setContextMenuPolicy(Qt::DefaultContextMenu);
    UstawStopke();
}

// ---- model resets ---------------------------------------------------------------------------

void TGrid::PrzedResetem() {
    const QModelIndex i = fWidok->currentIndex();
    fZapamietanaKol = i.isValid() ? i.column() : -1;
    fZapamietanyWiersz = i.isValid() ? fModel->RealRow(i.row()) : -1;
    fZapamietaneSzerokosci.clear();
    for (int c = 0; c < fModel->ColCount(); ++c) fZapamietaneSzerokosci.push_back(fWidok->columnWidth(c));
    fZapamietanePrzewiniecie = fWidok->verticalScrollBar()->value();
}

// fPrzywracanie mutes the selection hooks until the cursor is back. Saved widths go to the columns
// that still exist; newer columns take their base width if one is recorded, otherwise the default.
void TGrid::PoResecie() {
    fPrzywracanie = true;
    fBlokadaRozciagania = true;
    const int ile = std::min(int(fZapamietaneSzerokosci.size()), fModel->ColCount());
    for (int c = 0; c < ile; ++c) fWidok->setColumnWidth(c, fZapamietaneSzerokosci[size_t(c)]);
    for (int c = ile; c < fModel->ColCount(); ++c)
        fWidok->setColumnWidth(c, c < int(fSzerokosciBazowe.size()) && fSzerokosciBazowe[size_t(c)] > 0
                                      ? fSzerokosciBazowe[size_t(c)]
                                      : fDomyslnaSzerokosc);
    fBlokadaRozciagania = false;
    fMialScalenia = true;  // the view lost its spans with the reset
    ZastosujKolumny();
    ZastosujScalenia();
    // The current cell stays on the same row number when that row is still shown.
    int mr = fModel->ModelRow(fZapamietanyWiersz);
    // The fallback runs only for a saved real row above 0. It scans downward from that row, capped
    // at the last row, to row 1. For example, with saved row 50 and 20 rows it starts at 19. If
    // nothing is shown, view row 0 is used.
    if (mr < 0 && fZapamietanyWiersz > 0 && fModel->rowCount() > 0) {
        // Otherwise the nearest row shown above it, or the first.
        for (int r = std::min(fZapamietanyWiersz, fModel->RowCount() - 1); r >= 1 && mr < 0; --r)
            mr = fModel->ModelRow(r);
        if (mr < 0) mr = 0;
    }
    // In row-select mode the whole row is selected, matching what a click would do.
    if (mr >= 0 && fZapamietanaKol >= 0 && fZapamietanaKol < fModel->ColCount()) {
        const QModelIndex i = fModel->index(mr, fZapamietanaKol);
        fWidok->selectionModel()->setCurrentIndex(
            i, QItemSelectionModel::ClearAndSelect |
                   (fZaznaczanieWierszy ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    }
    // Scroll is restored after the cursor, so it is not overridden by the scrolling a
    // current-index change can cause. Stretching runs only after the hooks are unmuted.
    fWidok->verticalScrollBar()->setValue(fZapamietanePrzewiniecie);
    fPrzywracanie = false;
    ZastosujRozciaganie();
    UstawStopke();
}

// Only columns whose hidden state differs are touched, which avoids needless relayout. Stretching
// then redistributes the width freed or taken.
void TGrid::ZastosujKolumny() {
    for (int c = 0; c < fModel->ColCount(); ++c) {
        const bool ukryta = fModel->IsHiddenColumn(c);
        if (fWidok->isColumnHidden(c) != ukryta) fWidok->setColumnHidden(c, ukryta);
    }
    ZastosujRozciaganie();
    fStopka->update();
}

// Spans are rebuilt only when merges exist now or existed before, so grids that never merge skip
// clearSpans. A merge whose first row is not shown is dropped. Its span counts only the merged
// rows still shown; for example, a three-row merge whose middle row is filtered out spans two view
// rows. A merge reduced to one cell sets no span.
void TGrid::ZastosujScalenia() {
    const std::vector<TScalenie> scalenia = fModel->Merges();
    if (fMialScalenia || !scalenia.empty()) {
        fWidok->clearSpans();
        for (const TScalenie& s : scalenia) {
            const int mr = fModel->ModelRow(s.wiersz);
            if (mr < 0) continue;
            int wiersze = 0;
            for (int r = s.wiersz; r < s.wiersz + s.ileWierszy && r < fModel->RowCount(); ++r)
                if (fModel->ModelRow(r) >= 0) ++wiersze;
            if (wiersze * s.ileKolumn > 1) fWidok->setSpan(mr, s.kol, std::max(1, wiersze), s.ileKolumn);
        }
        fMialScalenia = !scalenia.empty();
    }
    // Row heights follow the same rule: they are applied when the model has heights or had them,
    // so clearing them returns rows to the default. Only sections whose size differs are resized.
    if (fModel->HasRowHeights() || fMialWysokosci) {
        QHeaderView* v = fWidok->verticalHeader();
        const int domyslna = v->defaultSectionSize();
        const int ile = fModel->rowCount();
        for (int mr = 0; mr < ile; ++mr) {
            const int h = fModel->RowHeight(fModel->RealRow(mr));
            const int chce = h > 0 ? h : domyslna;
            if (v->sectionSize(mr) != chce) v->resizeSection(mr, chce);
        }
        fMialWysokosci = fModel->HasRowHeights();
    }
}

// ---- columns --------------------------------------------------------------------------------

int TGrid::ColWidths(int k) const { return fWidok->columnWidth(k); }

// An explicit width becomes the column's base width, which stretching starts from. It is set under
// the guard so the header signal does not record it again. Out-of-range columns are ignored.
void TGrid::SetColWidths(int k, int szerokosc) {
    if (k < 0 || k >= fModel->ColCount()) return;
    if (int(fSzerokosciBazowe.size()) <= k) fSzerokosciBazowe.resize(size_t(k) + 1, -1);
    fSzerokosciBazowe[size_t(k)] = szerokosc;
    fBlokadaRozciagania = true;
    fWidok->setColumnWidth(k, szerokosc);
    fBlokadaRozciagania = false;
    ZastosujRozciaganie();
}

void TGrid::SetDefaultColWidth(int szerokosc) {
    // Widths under 4 pixels are raised to 4. Existing columns keep their width; only the header
    // default changes.
    fDomyslnaSzerokosc = std::max(4, szerokosc);
    fNaglowek->setDefaultSectionSize(fDomyslnaSzerokosc);
}

int TGrid::DefaultRowHeight() const { return fWidok->verticalHeader()->defaultSectionSize(); }

void TGrid::SetDefaultRowHeight(int wysokosc) {
    fWidok->verticalHeader()->setDefaultSectionSize(std::max(1, wysokosc));
    // The flag makes ZastosujScalenia walk every row, so rows without their own height take the
    // new default.
    fMialWysokosci = true;
    ZastosujScalenia();
}

void TGrid::AutoSizeColumn(int k) {
    if (k < 0 || k >= fModel->ColCount()) return;
    const int ile = fModel->rowCount();
    std::vector<int> probka;
    // For example, with 10000 rows the sample is rows 0–499, 9750–9999, and every 37th row from
    // 500, since (10000-750)/250 = 37. That is about 250 rows more, 1000 in all.
    if (ile <= kProbkaCalosci) {
        probka.resize(size_t(ile));
        for (int i = 0; i < ile; ++i) probka[size_t(i)] = i;
    } else {
        // The start, the end and an even spread between: enough to size without reading all.
        // Each row of a view formatted on demand is formatted here, so the sample is what the
        // sizing costs: a thousand rows of a long list.
        for (int i = 0; i < 500; ++i) probka.push_back(i);
        for (int i = ile - 250; i < ile; ++i) probka.push_back(i);
        const int krok = std::max(1, (ile - 750) / 250);
        for (int i = 500; i < ile - 250; i += krok) probka.push_back(i);
    }
    const QFont czcionka = fWidok->font();
    // The width starts from the header title, so a column is never narrower than its caption.
    int w = fNaglowek->SzerokoscTytulu(k);
    // Columns repeat their texts (categories, persons): each distinct plain text is measured once.
    QHash<QString, int> zmierzone;
    auto zmierz = [&](int r) {
        const TWygladPelny a = fModel->Appearance(k, r);
        int s = 0;
        // Cells with a graphic, bold text, a checkbox or a bar depend on more than their text, so
        // they are measured every time. Plain cells are cached by text.
        if (a.grafika || a.pogrubienie || a.poleWyboru >= 0 || a.pasek) {
            s = TGridDelegat::SzerokoscTresci(a, czcionka);
        } else if (auto it = zmierzone.constFind(a.tekst); it != zmierzone.constEnd()) {
            s = it.value();
        } else {
            s = TGridDelegat::SzerokoscTresci(a, czcionka);
            zmierzone.insert(a.tekst, s);
        }
        w = std::max(w, s + 4);
    };
    // Shaping a text is what costs; of the plain cells only the longest texts are measured (a
    // wider text with fewer letters than the twelfth longest is rare enough to leave to the
    // user's drag), every other cell in full.
    constexpr size_t kNajdluzsze = 12;
    std::vector<std::pair<int, int>> najdluzsze;  // (length, row), a heap with the shortest on top
    najdluzsze.reserve(kNajdluzsze + 1);
    // The sample holds view rows, mapped to real rows. Group headers are skipped; cells that are
    // not plain are measured at once, and plain ones only compete by character count.
    for (int mr : probka) {
        const int r = fModel->RealRow(mr);
        if (r < 0 || fModel->RowKind(r) == TRodzajWiersza::NaglowekGrupy) continue;
        if (!fModel->ZwyklaKomorka(k, r)) {
            zmierz(r);
            continue;
        }
        const int dlugosc = int(fModel->DisplayText(k, r).size());
        // With the heap full, a text no longer than the shortest kept one is dropped without
        // touching the heap, so ties keep the earlier row.
        if (najdluzsze.size() == kNajdluzsze && dlugosc <= najdluzsze.front().first) continue;
        najdluzsze.emplace_back(dlugosc, r);
        std::push_heap(najdluzsze.begin(), najdluzsze.end(), std::greater<>());
        // Removing the shortest after the push keeps exactly the twelve longest plain texts seen
        // so far.
        if (najdluzsze.size() > kNajdluzsze) {
            std::pop_heap(najdluzsze.begin(), najdluzsze.end(), std::greater<>());
            najdluzsze.pop_back();
        }
    }
    for (const auto& [dlugosc, r] : najdluzsze) zmierz(r);
    // The footer row is measured in bold, since that is how it is measured for painting width.
    if (fModel->FooterRow() > 0) {
        QFont pogrubiona(czcionka);
        pogrubiona.setBold(true);
        w = std::max(w, TGridDelegat::SzerokoscTresci(fModel->Appearance(k, fModel->FooterRow()), pogrubiona) + 4);
    }
    // For example, a measured 620 becomes 500, and a column of empty cells with no title gets 16.
    w = std::clamp(w, 16, kMaksSzerokosc);
    // The measured width becomes the base width. Stretching is not applied here; AutoSizeColumns
    // applies it once after all columns.
    if (int(fSzerokosciBazowe.size()) <= k) fSzerokosciBazowe.resize(size_t(k) + 1, -1);
    fSzerokosciBazowe[size_t(k)] = w;
    fBlokadaRozciagania = true;
    fWidok->setColumnWidth(k, w);
    fBlokadaRozciagania = false;
}

// Measures text after parsing its markup, in the view's font and optionally in bold.
int TGrid::TextWidth(const QString& tekst, bool pogrubiony) const {
    QFont f(fWidok->font());
    if (pogrubiony) f.setBold(true);
    return GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(tekst), f).width();
}

// w is a real row. The height is the largest of the default, any graphic, and the parsed text plus
// 6 pixels over the visible columns. A result equal to the default is stored as 0, which
// ZastosujScalenia treats as "use the default".
void TGrid::AutoSizeRow(int w) {
    if (w < 0 || w >= fModel->RowCount()) return;
    const QFont czcionka = fWidok->font();
    const int domyslna = DefaultRowHeight();
    int h = domyslna;
    for (int c : fModel->VisibleColumns()) {
        const TWygladPelny a = fModel->Appearance(c, w);
        if (a.grafika) {
            h = std::max(h, a.grafika->Rozmiar().height());
            continue;
        }
        if (a.tekst.isEmpty()) continue;
        QFont f(czcionka);
        if (a.pogrubienie) f.setBold(true);
        h = std::max(h, GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(a.tekst), f).height() + 6);
    }
    fModel->SetRowHeight(w, h == domyslna ? 0 : h);
}

// Model signals are blocked inside this scope, and the heights are applied once by
// ZastosujScalenia at the end.
void TGrid::AutoSizeRows() {
    {
        // One application of the heights at the end, not one per row.
        const QSignalBlocker blokada(fModel);
        const std::vector<int> kolumny = fModel->VisibleColumns();
        for (int mr = 0; mr < fModel->rowCount(); ++mr) {
            const int r = fModel->RealRow(mr);
            bool zwykly = true;
            for (int c : kolumny) {
                const QString t = fModel->Cells(c, r);
                // A row whose visible cells have no newline, no '<' and no graphic is taken as
                // single-line. It is reset to 0 without measuring; the others go through
                // AutoSizeRow.
                if (t.contains(u'\n') || t.contains(u'<') || fModel->CellGraphic(c, r)) {
                    zwykly = false;
                    break;
                }
            }
            if (zwykly) fModel->SetRowHeight(r, 0);
            else AutoSizeRow(r);
        }
    }
    ZastosujScalenia();
}

// Hidden columns keep their width. Stretching runs once after all columns are sized.
void TGrid::AutoSizeColumns() {
    for (int c = 0; c < fModel->ColCount(); ++c)
        if (!fModel->IsHiddenColumn(c)) AutoSizeColumn(c);
    ZastosujRozciaganie();
}

void TGrid::SetStretch(TRozciaganie r, int k) {
    fRozciaganie = r;
    fKolumnaRozciagana = k;
    ZastosujRozciaganie();
}

void TGrid::ZastosujRozciaganie() {
    // Does nothing when stretching is off, when reentered from a guarded setter, when no column is
    // visible, or before the viewport has a width.
    if (fRozciaganie == TRozciaganie::Brak || fBlokadaRozciagania) return;
    const std::vector<int> kolumny = fModel->VisibleColumns();
    if (kolumny.empty()) return;
    const int dostepne = fWidok->viewport()->width();
    if (dostepne <= 0) return;
    auto bazowa = [&](int c) {
        return c < int(fSzerokosciBazowe.size()) && fSzerokosciBazowe[size_t(c)] > 0 ? fSzerokosciBazowe[size_t(c)]
                                                                                     : fWidok->columnWidth(c);
    };
    fBlokadaRozciagania = true;
    // For example, with a 600-pixel viewport, a fixed column of 40 and data columns with bases 100
    // and 300: the remainder is 560 and the sum is 400. The first gets 100*560/400 = 140, and the
    // last takes 560-140 = 420, absorbing any rounding. Each column gets at least 8 pixels, so the
    // total can exceed the viewport.
    if (fRozciaganie == TRozciaganie::Wszystkie) {
        // The fixed columns (the row numbers) keep their width; the data columns share the rest.
        std::vector<int> dane;
        int stale = 0;
        for (int c : kolumny) {
            if (c < fModel->FixedCols()) {
                fWidok->setColumnWidth(c, bazowa(c));
                stale += bazowa(c);
            } else {
                dane.push_back(c);
            }
        }
        const int reszta = dostepne - stale;
        long long suma = 0;
        for (int c : dane) suma += bazowa(c);
        if (suma > 0 && reszta > 0) {
            int uzyte = 0;
            for (size_t i = 0; i < dane.size(); ++i) {
                const int c = dane[i];
                const int w = i + 1 == dane.size() ? reszta - uzyte : int(bazowa(c) * reszta / suma);
                fWidok->setColumnWidth(c, std::max(8, w));
                uzyte += w;
            }
        }
    } else {
        // The last visible column, or the chosen one if visible, takes the space the others leave
        // but never shrinks below its base. For example, with viewport 600, others 450 and base
        // 100 it gets 150; with others 550 it stays 100 and the bar appears.
        const int k = fRozciaganie == TRozciaganie::Ostatnia ? kolumny.back() : fKolumnaRozciagana;
        if (std::find(kolumny.begin(), kolumny.end(), k) != kolumny.end()) {
            int inne = 0;
            for (int c : kolumny)
                if (c != k) inne += fWidok->columnWidth(c);
            fWidok->setColumnWidth(k, std::max(bazowa(k), dostepne - inne));
        }
    }
    fBlokadaRozciagania = false;
    fStopka->update();
}

// ---- options --------------------------------------------------------------------------------

void TGrid::SetEditing(bool e) {
    // Edit-on-click adds CurrentChanged, so moving the cursor onto a cell opens its editor.
    fModel->SetEditing(e);
    QAbstractItemView::EditTriggers t = QAbstractItemView::NoEditTriggers;
    if (e) {
        t = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;
        if (fEdycjaKliknieciem) t |= QAbstractItemView::CurrentChanged;
    }
    fWidok->setEditTriggers(t);
}

void TGrid::SetEditOnClick(bool t) {
    fEdycjaKliknieciem = t;
    // Re-applies the triggers with the model's current editing state, so the new click setting
    // takes effect at once.
    SetEditing(fModel->Editing());
}

// Row mode allows extended multi-row selection; cell mode selects a single cell.
void TGrid::SetRowSelect(bool wiersze) {
    fZaznaczanieWierszy = wiersze;
    fWidok->setSelectionBehavior(wiersze ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    fWidok->setSelectionMode(wiersze ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TGrid::SetSelectionColor(const QColor& k) {
    fKolorZaznaczenia = k;
    fWidok->viewport()->update();
}

void TGrid::SetShowSelection(bool pokazuj) {
    fPokazujZaznaczenie = pokazuj;
    fWidok->viewport()->update();
}

void TGrid::SetFooter(bool s) {
    fModel->SetFooter(s);
    UstawStopke();
}

void TGrid::UstawStopke() {
    const bool widoczna = fModel->Footer() && fModel->FooterRow() > 0;
    // While the grid is hidden, the footer's visibility is always applied. While the grid is
    // shown, it changes only when it differs.
    if (fStopka->isVisible() != widoczna && (isVisible() || !widoczna)) fStopka->setVisible(widoczna);
    else if (!isVisible()) fStopka->setVisible(widoczna);
    if (widoczna) {
        fStopka->setFixedHeight(fStopka->sizeHint().height());
        // The offset is the viewport's x within the grid minus the footer's x, so the footer's
        // cells line up with the columns inside the frame.
        fStopka->UstawPrzesuniecie(fWidok->viewport()->mapTo(this, QPoint(0, 0)).x() - fStopka->x());
    }
    fStopka->update();
}

// Copies the internal bar's range, steps and value. The bar is shown only when content is wider
// than the viewport.
void TGrid::UstawPasekPoziomy() {
    QScrollBar* w = fWidok->horizontalScrollBar();
    fPasekPoziomy->setRange(w->minimum(), w->maximum());
    fPasekPoziomy->setPageStep(w->pageStep());
    fPasekPoziomy->setSingleStep(w->singleStep());
    fPasekPoziomy->setValue(w->value());
    fPasekPoziomy->setVisible(w->maximum() > w->minimum());
}

void TGrid::SetHeaderButtons(bool wlaczone) { fNaglowek->UstawPrzyciski(wlaczone); }

// The filter list is given this width, and its height is the grid's height minus odjecie.
void TGrid::SetHeaderFilters(bool wlaczone, int szerokosc, int odjecie) {
    fNaglowek->UstawPrzyciskiFiltrow(wlaczone);
    fSzerokoscListyFiltru = szerokosc;
    fOdjecieListyFiltru = odjecie;
}

void TGrid::HighlightHeader(int k) { fNaglowek->Podswietl(k); }

// The list receives the column's values and its current filter. Its callback removes the filter
// when everything is ticked, otherwise it filters on the ticked values. The list is a child of the
// grid, placed below the section's left edge, and Wyczysc closes any still open.
void TGrid::ShowFilterList(int kol) {
    if (kol < 0 || kol >= fModel->ColCount()) return;
    auto* lista = new TGridListaFiltru(this, fModel->ColumnValues(kol), fModel->FilterValues(kol),
                                       [this, kol](const QStringList& zaznaczone, bool wszystkie) {
                                           if (wszystkie) fModel->RemoveFilter(kol);
                                           else fModel->SetFilterValues(kol, zaznaczone);
                                       });
    // The list is never shorter than 100 pixels, however small the grid.
    lista->resize(fSzerokoscListyFiltru, std::max(100, height() - fOdjecieListyFiltru));
    lista->move(fNaglowek->mapToGlobal(QPoint(fNaglowek->sectionViewportPosition(kol), fNaglowek->height())));
    lista->show();
}

// The header hook always runs first, even for fixed columns or when click-sorting is off. Before
// sorting, the open edit is committed, because sorting reorders rows. The same column toggles
// direction; a new column starts ascending.
void TGrid::KliknietoNaglowek(int kol) {
    const THookiGridu& h = Hooki();
    if (h.PoKliknieciuNaglowka) h.PoKliknieciuNaglowka(kol);
    if (!fSortowanieKliknieciem || kol < fModel->FixedCols() || kol >= fModel->ColCount()) return;
    if (fModel->SortStyle(kol) == TStylSortowania::Brak) return;
    FinishEdit();
    const bool rosnaco = fModel->SortColumn() == kol ? !fModel->SortAscending() : true;
    fModel->SortByColumn(kol, rosnaco);
}

// ---- selection ------------------------------------------------------------------------------

int TGrid::Col() const {
    const QModelIndex i = fWidok->currentIndex();
    return i.isValid() ? i.column() : -1;
}

// Returns the real row, not the view row, or -1 with no current cell.
int TGrid::Row() const {
    const QModelIndex i = fWidok->currentIndex();
    return i.isValid() ? fModel->RealRow(i.row()) : -1;
}

// Ignored when the real row is not shown or the column is out of range. Otherwise the cell becomes
// current and is scrolled into view.
void TGrid::SetCurrent(int k, int w) {
    const int mr = fModel->ModelRow(w);
    if (mr < 0 || k < 0 || k >= fModel->ColCount()) return;
    const QModelIndex i = fModel->index(mr, k);
    fWidok->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect |
               (fZaznaczanieWierszy ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    fWidok->scrollTo(i);
}

// Returns real rows above 0 that the model reports as data rows, sorted and without duplicates;
// row selection yields one index per column. When the selection holds none, the current row is
// used if it qualifies.
std::vector<int> TGrid::SelectedRows() const {
    std::vector<int> w;
    for (const QModelIndex& i : fWidok->selectionModel()->selectedIndexes()) {
        const int r = fModel->RealRow(i.row());
        if (r > 0 && fModel->IsDataRow(r)) w.push_back(r);
    }
    std::sort(w.begin(), w.end());
    w.erase(std::unique(w.begin(), w.end()), w.end());
    if (w.empty()) {
        const int r = Row();
        if (r > 0 && fModel->IsDataRow(r)) w.push_back(r);
    }
    return w;
}

// Selects an inclusive range of real rows, skipping the ones not shown, and replaces the previous
// selection.
void TGrid::SelectRows(int od, int doWiersza) {
    QItemSelection s;
    for (int r = od; r <= doWiersza; ++r) {
        const int mr = fModel->ModelRow(r);
        if (mr >= 0) s.select(fModel->index(mr, 0), fModel->index(mr, fModel->ColCount() - 1));
    }
    fWidok->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

// Returns an empty QRect when the row is not shown.
QRect TGrid::CellRectGlobal(int k, int w) const {
    const int mr = fModel->ModelRow(w);
    if (mr < 0) return {};
    const QRect r = fWidok->visualRect(fModel->index(mr, k));
    return QRect(fWidok->viewport()->mapToGlobal(r.topLeft()), r.size());
}

// Returns whether an editor actually opened. The model can veto the cell before the cursor moves.
bool TGrid::EditCell(int k, int w) {
    if (!fModel->CanEditCell(k, w)) return false;
    SetCurrent(k, w);
    const int mr = fModel->ModelRow(w);
    if (mr < 0) return false;
    fWidok->Edytuj(fModel->index(mr, k));
    return IsEditing();
}

void TGrid::FinishEdit() { fWidok->ZakonczEdycje(); }

bool TGrid::IsEditing() const { return fWidok->Edytuje(); }

// ---- search ---------------------------------------------------------------------------------

TGrid::TWynikSzukania TGrid::SzukajDalej(const QString& tekst, const TOpcjeSzukania& opcje) {
    fOstatniTekst = tekst;
    fOstatnieOpcje = opcje;
    QPoint p = fModel->Find(tekst, opcje, Col(), Row());
    TWynikSzukania wynik = TWynikSzukania::Znaleziono;
    if (p.y() < 0 && Row() > 0) {
        p = fModel->Find(tekst, opcje, -1, 0);
        wynik = TWynikSzukania::ZnalezionoOdPoczatku;
    }
    if (p.y() < 0) return TWynikSzukania::NieZnaleziono;
    SetCurrent(p.x(), p.y());
    return wynik;
}

// The find box is created once and reused. It is prefilled with the current cell's plain text only
// when empty, and the text is selected so typing replaces it.
void TGrid::ShowFind() {
    if (!fSzukaj) fSzukaj = new TGridSzukaj(this);
    const int r = Row(), k = Col();
    if (r > 0 && k >= 0 && fSzukaj->PoleTekstu()->text().isEmpty())
        fSzukaj->PoleTekstu()->setText(fModel->PlainText(k, r));
    fSzukaj->PoleTekstu()->selectAll();
    fSzukaj->show();
    fSzukaj->raise();
    fSzukaj->activateWindow();
    fSzukaj->PoleTekstu()->setFocus();
}

// With no earlier search, F3 opens the find box instead.
void TGrid::FindNext() {
    if (fOstatniTekst.isEmpty()) {
        ShowFind();
        return;
    }
    SzukajDalej(fOstatniTekst, fOstatnieOpcje);
}
