// Per-cell and per-column attributes of the grid model: colours, check boxes, progress bars,
// graphics, hints, merged cells, row heights, column formats, row markers and numbering.

#include "ui/grid/GridModel.h"

#include <algorithm>

// ---- cell attributes ------------------------------------------------------------------------

TGridModel::TAtrybuty* TGridModel::Atrybuty(int kol, int wiersz, bool utworz) {
    // Turns a source row into an ordinary row before the lookup, even when nothing is created, so
    // any attribute handed out for writing lives in the row's own list and not in the shared
    // fAtrybutyZrodla.
    if (!Poprawna(kol, wiersz)) return nullptr;
    Zmaterializuj(wiersz);
    TWiersz& w = fWiersze[size_t(wiersz)];
    if (!w.atr) {
        if (!utworz) return nullptr;
        w.atr = std::make_unique<std::vector<TAtrybuty>>();
    }
    auto& a = *w.atr;
    // The list is kept sorted by column, so a binary search finds the entry. On a miss the
    // iterator already marks where a new entry belongs: with entries for columns {1, 4}, kol 3
    // stops at 4 and is inserted before it.
    auto it = std::lower_bound(a.begin(), a.end(), kol, [](const TAtrybuty& x, int k) { return x.kol < k; });
    if (it != a.end() && it->kol == kol) return &*it;
    if (!utworz) return nullptr;
    TAtrybuty nowy;
    nowy.kol = kol;
    // Inserting can move the other entries of this row, so a pointer from an earlier call on the
    // same row may no longer be valid.
    it = a.insert(it, std::move(nowy));
    return &*it;
}

const TGridModel::TAtrybuty* TGridModel::Atrybuty(int kol, int wiersz) const {
    if (!Poprawna(kol, wiersz)) return nullptr;
    const TWiersz& w = fWiersze[size_t(wiersz)];
    // The const lookup never materialises. For a source row it returns the bar built in the
    // mutable fAtrybutyZrodla, which the next such call overwrites.
    if (w.rekord >= 0) return AtrybutyZrodla(kol, w);
    if (!w.atr) return nullptr;
    const auto& a = *w.atr;
    auto it = std::lower_bound(a.begin(), a.end(), kol, [](const TAtrybuty& x, int k) { return x.kol < k; });
    return (it != a.end() && it->kol == kol) ? &*it : nullptr;
}

bool TGridModel::ZwyklaKomorka(int kol, int wiersz) const {
    // Fixed rows and columns, the footer and group header or summary rows never count as plain
    // cells, whatever their attributes.
    if (!Poprawna(kol, wiersz) || wiersz < fStaleWiersze || kol < fStaleKolumny || wiersz == FooterRow()) return false;
    if (fWiersze[size_t(wiersz)].rodzaj != TRodzajWiersza::Dane) return false;
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return !a || (a->pole < 0 && !a->pasek && !a->grafika);
}

// Drops only this column's entry, and only when nothing is left set on it. Pusty() ignores the
// bar's value, maximum and colour once pasek is false. When the list ends up empty it is freed, so
// rows without attributes keep a null pointer.
void TGridModel::UsunPusteAtrybuty(int kol, int wiersz) {
    TWiersz& w = fWiersze[size_t(wiersz)];
    if (!w.atr) return;
    auto& a = *w.atr;
    a.erase(std::remove_if(a.begin(), a.end(), [kol](const TAtrybuty& x) { return x.kol == kol && x.Pusty(); }),
            a.end());
    if (a.empty()) w.atr.reset();
}

void TGridModel::SetCellColor(int kol, int wiersz, const QColor& tlo, const QColor& tekst) {
    // An entry is created only when at least one colour is valid. Clearing both colours of a cell
    // that has no entry does nothing; on an existing entry it clears them and lets
    // UsunPusteAtrybuty drop the entry if that left it empty.
    TAtrybuty* a = Atrybuty(kol, wiersz, tlo.isValid() || tekst.isValid());
    if (!a) return;
    a->tlo = tlo;
    a->tekst = tekst;
    UsunPusteAtrybuty(kol, wiersz);
    ZmienionaKomorka(kol, wiersz);
}

QColor TGridModel::CellBackground(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a ? a->tlo : QColor();
}

QColor TGridModel::CellFontColor(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a ? a->tekst : QColor();
}

void TGridModel::SetRowColor(int wiersz, const QColor& tlo, const QColor& tekst) {
    if (wiersz < 0 || wiersz >= RowCount()) return;
    fWiersze[size_t(wiersz)].tlo = tlo;
    fWiersze[size_t(wiersz)].tekst = tekst;
    ZmienionyWiersz(wiersz);
}

void TGridModel::AddCheckBox(int kol, int wiersz, bool stan) {
    TAtrybuty* a = Atrybuty(kol, wiersz, true);
    if (!a) return;
    a->pole = stan ? 1 : 0;
    ZmienionaKomorka(kol, wiersz);
}

void TGridModel::RemoveCheckBox(int kol, int wiersz) {
    TAtrybuty* a = Atrybuty(kol, wiersz, false);
    if (!a) return;
    a->pole = -1;
    UsunPusteAtrybuty(kol, wiersz);
    ZmienionaKomorka(kol, wiersz);
}

bool TGridModel::HasCheckBox(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a && a->pole >= 0;
}

bool TGridModel::GetCheckBoxState(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a && a->pole == 1;
}

// Only changes a box that already exists; setting the state it already has emits no change.
void TGridModel::SetCheckBoxState(int kol, int wiersz, bool stan) {
    TAtrybuty* a = Atrybuty(kol, wiersz, false);
    if (!a || a->pole < 0) return;
    const signed char nowy = stan ? 1 : 0;
    if (a->pole == nowy) return;
    a->pole = nowy;
    ZmienionaKomorka(kol, wiersz);
}

void TGridModel::AddProgress(int kol, int wiersz, double wartosc, double maks, const QColor& kolor) {
    TAtrybuty* a = Atrybuty(kol, wiersz, true);
    if (!a) return;
    a->pasek = true;
    a->wartosc = wartosc;
    a->maks = maks;
    a->kolorPaska = kolor;
    ZmienionaKomorka(kol, wiersz);
}

// The old value and colour stay in the entry, but with pasek false they no longer keep it alive.
void TGridModel::RemoveProgress(int kol, int wiersz) {
    TAtrybuty* a = Atrybuty(kol, wiersz, false);
    if (!a) return;
    a->pasek = false;
    UsunPusteAtrybuty(kol, wiersz);
    ZmienionaKomorka(kol, wiersz);
}

bool TGridModel::HasProgress(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a && a->pasek;
}

double TGridModel::ProgressValue(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return (a && a->pasek) ? a->wartosc : 0.0;
}

void TGridModel::SetCellGraphic(int kol, int wiersz, std::shared_ptr<IGrafikaKomorki> grafika) {
    // A null graphic never creates an entry and clears an existing one.
    TAtrybuty* a = Atrybuty(kol, wiersz, bool(grafika));
    if (!a) return;
    a->grafika = std::move(grafika);
    UsunPusteAtrybuty(kol, wiersz);
    ZmienionaKomorka(kol, wiersz);
}

std::shared_ptr<IGrafikaKomorki> TGridModel::CellGraphic(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a ? a->grafika : nullptr;
}

// No change is signalled, since a hint does not alter what the cell paints.
void TGridModel::SetCellHint(int kol, int wiersz, const QString& podpowiedz) {
    TAtrybuty* a = Atrybuty(kol, wiersz, !podpowiedz.isEmpty());
    if (!a) return;
    a->podpowiedz = podpowiedz;
    UsunPusteAtrybuty(kol, wiersz);
}

QString TGridModel::CellHint(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a ? a->podpowiedz : QString();
}

void TGridModel::MergeCells(int kol, int wiersz, int ileKolumn, int ileWierszy) {
    // The span is cut to the columns that exist: with 5 columns, kol 3 and ileKolumn 4 give 2. For
    // rows the upper bound is at least 1.
    ileKolumn = std::clamp(ileKolumn, 1, fIleKolumn - kol);
    ileWierszy = std::clamp(ileWierszy, 1, std::max(1, RowCount() - wiersz));
    TAtrybuty* a = Atrybuty(kol, wiersz, ileKolumn > 1 || ileWierszy > 1);
    if (!a) return;
    const bool bylo = a->scalKol > 1 || a->scalWier > 1;
    const bool jest = ileKolumn > 1 || ileWierszy > 1;
    a->scalKol = ileKolumn;
    a->scalWier = ileWierszy;
    // fIleScalen counts merged blocks. Merging a single cell adds 1, splitting a merged one
    // subtracts 1, and resizing an existing merge leaves the count unchanged (true - true = 0).
    fIleScalen += int(jest) - int(bylo);
    UsunPusteAtrybuty(kol, wiersz);
    // During BeginUpdate/EndUpdate the signal is not sent here.
    if (!Updating()) Q_EMIT MergesChanged();
}

void TGridModel::SplitCells(int kol, int wiersz) { MergeCells(kol, wiersz, 1, 1); }

bool TGridModel::IsMergedCell(int kol, int wiersz) const {
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    return a && (a->scalKol > 1 || a->scalWier > 1);
}

std::vector<TScalenie> TGridModel::Merges() const {
    std::vector<TScalenie> w;
    const int koniec = RowCount();
    const bool grupy = fKolumnaGrupy >= 0;
    // With no merges counted and no grouping there is nothing to report, so the row walk is
    // skipped.
    if (fIleScalen <= 0 && !grupy) return w;
    for (int r = 0; r < koniec; ++r) {
        const TWiersz& wiersz = fWiersze[size_t(r)];
        bool wlasne = false;
        if (wiersz.atr)
            for (const TAtrybuty& a : *wiersz.atr)
                if (a.scalKol > 1 || a.scalWier > 1) {
                    w.push_back({a.kol, r, a.scalKol, a.scalWier});
                    wlasne = true;
                }
        // A group header without a merge of its own spans from the first shown non-fixed column to
        // the last column. For example, with 6 columns, one fixed column and column 1 hidden, it
        // gives {2, r, 4, 1}.
        if (!wlasne && wiersz.rodzaj == TRodzajWiersza::NaglowekGrupy) {
            // A group header spans the data columns.
            int pierwsza = fStaleKolumny;
            while (pierwsza < fIleKolumn && fKolumny[size_t(pierwsza)].ukryta) ++pierwsza;
            if (pierwsza < fIleKolumn) w.push_back({pierwsza, r, fIleKolumn - pierwsza, 1});
        }
    }
    return w;
}

void TGridModel::SetRowHeight(int wiersz, int wysokosc) {
    if (wiersz < 0 || wiersz >= RowCount()) return;
    // Negative heights become 0, which means the default height.
    wysokosc = std::max(0, wysokosc);
    int& h = fWiersze[size_t(wiersz)].wysokosc;
    if (h == wysokosc) return;
    // fIleWysokosci counts rows with a height of their own: 0→30 adds 1, 30→0 subtracts 1, and
    // 30→40 leaves it as is. HasRowHeights() reads this count.
    fIleWysokosci += int(wysokosc > 0) - int(h > 0);
    h = wysokosc;
    if (!Updating()) Q_EMIT MergesChanged();
}

int TGridModel::RowHeight(int wiersz) const {
    return (wiersz >= 0 && wiersz < RowCount()) ? fWiersze[size_t(wiersz)].wysokosc : 0;
}

// ---- column settings ----------------------------------------------------------------------

void TGridModel::SetColumnFormat(int kol, const QString& format) {
    if (kol < 0 || kol >= fIleKolumn) return;
    fKolumny[size_t(kol)].format = format;
    // The whole column is repainted because the format changes the displayed text. The footer is
    // told too, since its cells are shown with the column's format.
    if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, kol), index(rowCount() - 1, kol));
    if (!Updating()) Q_EMIT FooterChanged();
}

QString TGridModel::ColumnFormat(int kol) const {
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].format : QString();
}

void TGridModel::SetColumnAlignment(int kol, Qt::Alignment wyrownanie) {
    if (kol < 0 || kol >= fIleKolumn) return;
    fKolumny[size_t(kol)].wyrownanie = wyrownanie;
    if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, kol), index(rowCount() - 1, kol));
}

Qt::Alignment TGridModel::ColumnAlignment(int kol) const {
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].wyrownanie : Qt::Alignment();
}

void TGridModel::SetSortStyle(int kol, TStylSortowania styl) {
    if (kol >= 0 && kol < fIleKolumn) fKolumny[size_t(kol)].styl = styl;
}

TStylSortowania TGridModel::SortStyle(int kol) const {
    // When the hook is set it decides for every column, including numbers outside the grid.
    if (fHooki.StylSortowania) return fHooki.StylSortowania(kol);
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].styl : TStylSortowania::Automatyczny;
}

void TGridModel::SetFooterCalc(int kol, TObliczenieStopki obliczenie) {
    if (kol < 0 || kol >= fIleKolumn) return;
    fKolumny[size_t(kol)].stopka = obliczenie;
    // Marks the footer stale only when a footer is on.
    fStopkaNieaktualna = fStopka;
    if (!Updating()) Q_EMIT FooterChanged();
}

TObliczenieStopki TGridModel::FooterCalc(int kol) const {
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].stopka : TObliczenieStopki::Brak;
}

// ---- markers, numbering ---------------------------------------------------------------------

void TGridModel::SetRowModified(int wiersz, bool zmieniony) {
    // A call that changes nothing returns before any signal.
    if (wiersz < 0 || wiersz >= RowCount() || fWiersze[size_t(wiersz)].zmodyfikowany == zmieniony) return;
    fWiersze[size_t(wiersz)].zmodyfikowany = zmieniony;
    if (Updating()) return;
    const int mr = ModelRow(wiersz);
    // The marker is drawn in column 0, so only that cell is repainted, and only when the row is
    // shown (ModelRow gives -1 otherwise).
    if (mr >= 0) Q_EMIT dataChanged(index(mr, 0), index(mr, 0));
}

bool TGridModel::RowModified(int wiersz) const {
    return wiersz >= 0 && wiersz < RowCount() && fWiersze[size_t(wiersz)].zmodyfikowany;
}

void TGridModel::ClearRowModified() {
    for (TWiersz& w : fWiersze) w.zmodyfikowany = false;
    // Every shown row's column 0 is repainted, whether or not any marker was set.
    if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void TGridModel::SetAutoNumber(bool wlaczone) {
    if (fNumerowanie == wlaczone) return;
    fNumerowanie = wlaczone;
    // Numbers are recomputed lazily by ZapewnijNumery on the next read.
    fNumeryNieaktualne = true;
    if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void TGridModel::ZapewnijNumery() const {
    if (!fNumeryNieaktualne) return;
    fNumeryNieaktualne = false;
    // An empty fNumery is what the fast path leaves behind; it is filled only when a walk over the
    // rows is needed.
    fNumery.clear();
    // Fast path: every model row is a data row numbered from 1.
    bool proste = fStaleWiersze <= 1 && fKolumnaGrupy < 0;
    // With at most one fixed row and no grouping, every model row is a body data row, so no
    // per-row table is built.
    if (proste) return;
    const int ile = rowCount();
    fNumery.assign(size_t(ile), 0);
    int n = 0;
    for (int mr = 0; mr < ile; ++mr) {
        // Counts only data rows in model order. For model rows header, data, data, summary,
        // header, data, the numbers are 0, 1, 2, 0, 0, 3.
        const int r = RealRow(mr);
        if (r >= fStaleWiersze && fWiersze[size_t(r)].rodzaj == TRodzajWiersza::Dane) fNumery[size_t(mr)] = ++n;
    }
}
