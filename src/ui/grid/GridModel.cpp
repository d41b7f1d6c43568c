/*
 * Keeps the grid's cells, rows and columns and exposes them to Qt views as a table model. fWiersze
 * holds every grid row: row 0 is the title row, then come the body rows, and with a footer on, the
 * last row is the footer. Only body rows that are shown become Qt rows, through the identity flag
 * fTozsamosc or the sorted list fMapa, translated by RealRow and ModelRow. A row either stores its
 * own texts in k or reads them from a row source through fKolumnyZrodla. Changes made between
 * BeginUpdate and EndUpdate skip the fine-grained signals and end in one model reset that rebuilds
 * the mapping; outside an update, each change emits insert, remove or dataChanged signals and
 * marks the footer and group summaries stale for later recomputation. Display text, appearance and
 * editing each consult optional hooks in fHooki.
 */
#include "ui/grid/GridModel.h"

#include "ui/grid/GridFormat.h"
#include "ui/grid/GridZnaczniki.h"

#include <QDateTime>

#include <algorithm>

namespace {

const QColor kKolorNaglowkaGrupy(0xFF, 0xFF, 0xE1);
const QColor kKolorPodsumowania(0xF0, 0xF0, 0xF0);

}  // namespace

// Starts with two columns and two rows, a title row and one body row. Neither column has a source
// column.
TGridModel::TGridModel(QObject* rodzic) : QAbstractTableModel(rodzic) {
    fIleKolumn = 2;
    fKolumny.resize(2);
    fWiersze.resize(2);
    for (TWiersz& w : fWiersze) w.k.resize(2);
    fKolumnyZrodla.assign(2, -1);
}

TGridModel::~TGridModel() = default;

// ---- size -----------------------------------------------------------------------------------

int TGridModel::KoniecCiala() const {
    // With a footer on and at least two rows, the last row is the footer and the body ends before
    // it. A grid with only the title row has no footer.
    return (fStopka && RowCount() > 1) ? RowCount() - 1 : RowCount();
}

int TGridModel::FooterRow() const { return (fStopka && RowCount() > 1) ? RowCount() - 1 : -1; }

// The row count never drops below 1, the title row.
void TGridModel::SetRowCount(int ile) {
    ile = std::max(ile, 1);
    const int stara = RowCount();
    if (ile == stara) return;
    // Example with a footer: 10 rows with the footer at 9, cut to 6, removes rows 5..8 and leaves
    // the footer at row 5.
    if (fStopka && FooterRow() > 0 && ile >= 2) {
        // The footer stays the last row: body rows come and go before it.
        if (ile > stara) InsertRows(FooterRow(), ile - stara);
        else RemoveRows(ile - 1, stara - ile);
        return;
    }
    // Shrinking first takes the removed rows out of the counts of rows with their own height and
    // of merged cells, so those counts stay in step with the rows that remain.
    auto zmienRozmiar = [&]() {
        if (ile > stara) {
            fWiersze.reserve(size_t(ile));
            for (int i = stara; i < ile; ++i) {
                fWiersze.emplace_back();
                fWiersze.back().k.resize(size_t(fIleKolumn));
            }
        } else {
            for (int r = ile; r < stara; ++r) {
                const TWiersz& w = fWiersze[size_t(r)];
                if (w.wysokosc > 0) --fIleWysokosci;
                if (w.atr)
                    for (const TAtrybuty& a : *w.atr)
                        if (a.scalKol > 1 || a.scalWier > 1) --fIleScalen;
            }
            fWiersze.erase(fWiersze.begin() + ile, fWiersze.end());
        }
        fNumeryNieaktualne = true;
        ZmienioneDane();
    };
    // With a footer on, adding or dropping rows changes which row is the footer, so a full reset
    // is used instead of row signals. Inside an open update, the reset is already pending.
    if (Updating() || (fStopka && (stara > 1 || ile > 1))) {
        BeginUpdate();
        zmienRozmiar();
        fZmianyWidoku = true;
        EndUpdate();
        return;
    }
    // New rows go at the end of the model and are added to fMapa as shown rows.
    if (ile > stara) {
        const int pierwszy = rowCount();
        beginInsertRows(QModelIndex(), pierwszy, pierwszy + (ile - stara) - 1);
        zmienRozmiar();
        if (!fTozsamosc)
            for (int r = stara; r < ile; ++r) fMapa.push_back(r);
        endInsertRows();
    } else {
        // Rows [ile, stara) go; the ones shown are the tail of the model.
        int pierwszy;
        // Example: with fMapa {1,3,4} and a cut to 3 rows, grid rows 3 and 4 go. lower_bound finds
        // model row 1, so model rows 1..2 are reported removed.
        if (fTozsamosc) pierwszy = ile - 1;
        else pierwszy = int(std::lower_bound(fMapa.begin(), fMapa.end(), ile) - fMapa.begin());
        const int ostatni = rowCount() - 1;
        // When none of the removed rows was shown, no remove signal is sent.
        const bool sygnal = pierwszy <= ostatni;
        if (sygnal) beginRemoveRows(QModelIndex(), pierwszy, ostatni);
        zmienRozmiar();
        if (!fTozsamosc) fMapa.erase(fMapa.begin() + pierwszy, fMapa.end());
        if (sygnal) endRemoveRows();
        if (fIleScalen > 0) Q_EMIT MergesChanged();
    }
}

// Rows that read from a row source keep no cells of their own, so only rows with rekord < 0 are
// resized. Outside an update, Qt insert/remove signals wrap the change.
void TGridModel::SetColCount(int ile) {
    ile = std::max(ile, 1);
    if (ile == fIleKolumn) return;
    const bool sygnaly = !Updating();
    if (ile > fIleKolumn) {
        if (sygnaly) beginInsertColumns(QModelIndex(), fIleKolumn, ile - 1);
        for (TWiersz& w : fWiersze)
            if (w.rekord < 0) w.k.resize(size_t(ile));
        fKolumny.resize(size_t(ile));
        fKolumnyZrodla.resize(size_t(ile), -1);
        fIleKolumn = ile;
        if (sygnaly) endInsertColumns();
    } else {
        if (sygnaly) beginRemoveColumns(QModelIndex(), ile, fIleKolumn - 1);
        for (TWiersz& w : fWiersze) {
            if (w.rekord < 0) w.k.resize(size_t(ile));
            if (w.atr) {
                auto& a = *w.atr;
                // Cell attributes of dropped columns are removed. A sort or group column that no
                // longer exists is cleared below.
                a.erase(std::remove_if(a.begin(), a.end(), [ile](const TAtrybuty& x) { return x.kol >= ile; }),
                        a.end());
            }
        }
        fKolumny.resize(size_t(ile));
        fKolumnyZrodla.resize(size_t(ile));
        fIleKolumn = ile;
        if (fKolumnaSortowania >= ile) fKolumnaSortowania = -1;
        if (fKolumnaGrupy >= ile) fKolumnaGrupy = -1;
        if (sygnaly) endRemoveColumns();
    }
    // The fixed-column count never exceeds the column count.
    fStaleKolumny = std::min(fStaleKolumny, fIleKolumn);
    ZmienioneDane();
    if (sygnaly) {
        Q_EMIT ColumnsChanged();
        Q_EMIT MergesChanged();
    }
}

// Fixed rows always include the title row and never exceed the row count. The change runs as a
// full reset with fZmianyWidoku set, so the after-view-change hook runs after it.
void TGridModel::SetFixedRows(int ile) {
    ile = std::clamp(ile, 0, std::max(1, RowCount()));
    ile = std::max(ile, 1);  // row 0 is always the title row
    if (ile == fStaleWiersze) return;
    BeginUpdate();
    fStaleWiersze = ile;
    fNumeryNieaktualne = true;
    fZmianyWidoku = true;
    EndUpdate();
}

void TGridModel::SetFixedCols(int ile) {
    ile = std::clamp(ile, 0, fIleKolumn);
    if (ile == fStaleKolumny) return;
    fStaleKolumny = ile;
    // Fixed columns change the look of every row, so every shown cell is reported changed.
    if (!Updating() && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, fIleKolumn - 1));
}

void TGridModel::BeginUpdate() {
    // Updates nest: only the outermost BeginUpdate starts a model reset.
    if (fAktualizacja++ == 0) beginResetModel();
}

void TGridModel::EndUpdate() {
    // An unmatched EndUpdate does nothing. The outermost one recomputes stale summaries and
    // rebuilds the mapping before endResetModel, so views read the new row count. It then sends
    // the grid signals, and runs the after-view-change hook only when something set fZmianyWidoku.
    if (fAktualizacja <= 0) return;
    if (--fAktualizacja > 0) return;
    if (fPodsumowaniaNieaktualne) PrzeliczPodsumowania();
    OdbudujMape();
    endResetModel();
    Q_EMIT ColumnsChanged();
    Q_EMIT MergesChanged();
    Q_EMIT FooterChanged();
    if (fZmianyWidoku) {
        fZmianyWidoku = false;
        KoniecZmianWidoku();
    }
}

void TGridModel::KoniecZmianWidoku() {
    Q_EMIT RowsShownChanged();
    if (fHooki.PoZmianieWidokuWierszy) fHooki.PoZmianieWidokuWierszy();
}

// ---- rows shown ---------------------------------------------------------------------------

void TGridModel::OdbudujMape() {
    // fMapa lists shown body rows in ascending order, which the lower_bound calls in other methods
    // rely on. When every body row is shown, fMapa stays empty and fTozsamosc is set. Example:
    // rows 1..4 with row 2 not shown give {1,3,4}.
    const int koniec = KoniecCiala();
    bool wszystkie = true;
    for (int r = 1; r < koniec; ++r)
        if (!fWiersze[size_t(r)].Widoczny()) {
            wszystkie = false;
            break;
        }
    fMapa.clear();
    fTozsamosc = wszystkie;
    if (!wszystkie) {
        fMapa.reserve(size_t(koniec));
        for (int r = 1; r < koniec; ++r)
            if (fWiersze[size_t(r)].Widoczny()) fMapa.push_back(r);
    }
    fNumeryNieaktualne = true;
}

int TGridModel::RealRow(int wierszModelu) const {
    if (wierszModelu < 0) return -1;
    // In identity mode, Qt row m is grid row m+1.
    if (fTozsamosc) return wierszModelu + 1 < KoniecCiala() ? wierszModelu + 1 : -1;
    return wierszModelu < int(fMapa.size()) ? fMapa[size_t(wierszModelu)] : -1;
}

int TGridModel::ModelRow(int wiersz) const {
    // Example with fMapa {1,3,4}: ModelRow(3) is 1 and ModelRow(2) is -1. The title and footer
    // rows also give -1.
    if (wiersz < 1 || wiersz >= KoniecCiala()) return -1;
    if (fTozsamosc) return wiersz - 1;
    const auto it = std::lower_bound(fMapa.begin(), fMapa.end(), wiersz);
    return (it != fMapa.end() && *it == wiersz) ? int(it - fMapa.begin()) : -1;
}

bool TGridModel::IsRowShown(int wiersz) const {
    // The title and footer rows always count as shown.
    if (wiersz == 0) return true;
    if (wiersz == FooterRow()) return true;
    return wiersz > 0 && wiersz < KoniecCiala() && fWiersze[size_t(wiersz)].Widoczny();
}

// ---- cells --------------------------------------------------------------------------------

QString TGridModel::Cells(int kol, int wiersz) const {
    // Reading the footer or a group summary row first recomputes it when stale. The const_cast
    // lets a const read refresh those cached texts.
    if (!Poprawna(kol, wiersz)) return {};
    if (fStopkaNieaktualna && wiersz == FooterRow()) const_cast<TGridModel*>(this)->PrzeliczStopkeWewn();
    if (fPodsumowaniaNieaktualne && fWiersze[size_t(wiersz)].rodzaj == TRodzajWiersza::PodsumowanieGrupy)
        const_cast<TGridModel*>(this)->PrzeliczPodsumowania();
    // With numbering on, column 0 of a shown body row gives its number, from fNumery or as model
    // row + 1 when fNumery is empty. A number of 0 or less falls back to the stored text. Numbers
    // are not produced during an update, while the mapping may be stale.
    if (kol == 0 && fNumerowanie && !Updating()) {
        const int mr = ModelRow(wiersz);
        if (mr >= 0) {
            ZapewnijNumery();
            const int n = fNumery.empty() ? mr + 1 : fNumery[size_t(mr)];
            if (n > 0) return QString::number(n);
        }
    }
    return Tekst(fWiersze[size_t(wiersz)], kol);
}

QString TGridModel::Tekst(const TWiersz& w, int kol) const {
    // Rows with rekord < 0 hold their own texts. Other rows read their record from the source
    // through the column's source index, and get empty text when the column has none.
    if (w.rekord < 0) return w.k[size_t(kol)];
    const int z = fKolumnyZrodla[size_t(kol)];
    return z >= 0 && fZrodlo ? fZrodlo->Tekst(z, w.rekord) : QString();
}

void TGridModel::SetCells(int kol, int wiersz, const QString& tekst) {
    if (!Poprawna(kol, wiersz)) return;
    // A source-bound row is turned into stored cells only when the text actually changes.
    if (fWiersze[size_t(wiersz)].rekord >= 0) {
        if (Tekst(fWiersze[size_t(wiersz)], kol) == tekst) return;
        Zmaterializuj(wiersz);
    }
    QString& k = fWiersze[size_t(wiersz)].k[size_t(kol)];
    // Text equal to the stored one still counts as a change when the stored string is null and the
    // new one is not. For example, "" written to a never-set cell is stored and reported.
    if (k == tekst && !(k.isNull() && !tekst.isNull())) return;
    k = tekst;
    ZmienionaKomorka(kol, wiersz);
}

void TGridModel::SetRow(int wiersz, const QStringList& teksty, int odKolumny) {
    if (wiersz < 0 || wiersz >= RowCount()) return;
    // Texts beyond the last column are ignored.
    const int ile = std::min(int(teksty.size()), fIleKolumn - odKolumny);
    if (ile <= 0) return;
    // The row is materialized even when the texts are the same, and the whole row is reported as
    // one change.
    Zmaterializuj(wiersz);
    TWiersz& w = fWiersze[size_t(wiersz)];
    for (int i = 0; i < ile; ++i) w.k[size_t(odKolumny + i)] = teksty[i];
    ZmienionyWiersz(wiersz);
}

QStringList TGridModel::Row(int wiersz) const {
    QStringList w;
    if (wiersz < 0 || wiersz >= RowCount()) return w;
    w.reserve(fIleKolumn);
    // Reads through Cells, so row numbers and a recomputed footer appear as shown.
    for (int c = 0; c < fIleKolumn; ++c) w.append(Cells(c, wiersz));
    return w;
}

void TGridModel::NumeryZmienione(int odWierszaModelu) {
    // Numbers of the rows below a change shift with it.
    if (!fNumerowanie || Updating() || odWierszaModelu >= rowCount()) return;
    Q_EMIT dataChanged(index(std::max(0, odWierszaModelu), 0), index(rowCount() - 1, 0));
}

void TGridModel::ZmienioneDane() {
    // FooterChanged goes out once per stale period: later changes find the flag already set until
    // the footer is recomputed.
    if (fStopka && !fStopkaNieaktualna) {
        fStopkaNieaktualna = true;
        if (!Updating()) Q_EMIT FooterChanged();
    }
    if (fPodsumowania) fPodsumowaniaNieaktualne = true;
}

void TGridModel::ZmienionaKomorka(int kol, int wiersz) {
    // Edits to the title row count as header changes, and edits to the footer only repaint it.
    // Neither marks the footer or the summaries stale.
    if (wiersz == 0) {
        if (!Updating()) Q_EMIT headerDataChanged(Qt::Horizontal, kol, kol);
        return;
    }
    if (wiersz == FooterRow()) {
        if (!Updating()) Q_EMIT FooterChanged();
        return;
    }
    ZmienioneDane();
    if (Updating()) return;
    const int mr = ModelRow(wiersz);
    if (mr >= 0) Q_EMIT dataChanged(index(mr, kol), index(mr, kol));
    // When the column is summed per group, summaries are recomputed at once. The summary row right
    // after the group's last row is then repainted, since it shows the sum.
    if (fPodsumowania && fKolumny[size_t(kol)].sumaGrupy) {
        PrzeliczPodsumowania();
        const auto zakres = GroupRange(wiersz);
        if (zakres.second >= 0 && zakres.second + 1 < RowCount()) {
            const int ms = ModelRow(zakres.second + 1);
            if (ms >= 0) Q_EMIT dataChanged(index(ms, 0), index(ms, fIleKolumn - 1));
        }
    }
}

void TGridModel::ZmienionyWiersz(int wiersz) {
    if (wiersz == 0) {
        if (!Updating()) Q_EMIT headerDataChanged(Qt::Horizontal, 0, fIleKolumn - 1);
        return;
    }
    if (wiersz == FooterRow()) {
        if (!Updating()) Q_EMIT FooterChanged();
        return;
    }
    ZmienioneDane();
    if (Updating()) return;
    const int mr = ModelRow(wiersz);
    if (mr >= 0) Q_EMIT dataChanged(index(mr, 0), index(mr, fIleKolumn - 1));
    // Any column of the row may be summed, so every shown row is repainted.
    if (fPodsumowania) {
        PrzeliczPodsumowania();
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, fIleKolumn - 1));
    }
}

int TGridModel::Ints(int kol, int wiersz) const {
    int v = 0;
    // Reads through Cells, so column 0 with numbering gives the row number. Unlike Floats, mark-up
    // is not stripped first.
    return GridFormat::CzytajCalkowita(Cells(kol, wiersz), v) ? v : 0;
}

bool TGridModel::IsInt(int kol, int wiersz) const {
    int v = 0;
    return GridFormat::CzytajCalkowita(Cells(kol, wiersz), v);
}

void TGridModel::SetInts(int kol, int wiersz, int wartosc) { SetCells(kol, wiersz, QString::number(wartosc)); }

double TGridModel::Floats(int kol, int wiersz) const {
    double v = 0;
    // Mark-up is removed before reading; an unreadable text gives 0.
    return GridFormat::CzytajLiczbe(GridZnaczniki::BezZnacznikow(Cells(kol, wiersz)), v) ? v : 0.0;
}

void TGridModel::SetFloats(int kol, int wiersz, double wartosc) {
    // Writes the shortest decimal-comma text, so 0.1 becomes "0,1".
    SetCells(kol, wiersz, GridFormat::NajkrotszyTekst(wartosc));
}

int TGridModel::AddRow() {
    // Returns the grid index of the new row. With a footer, that is the index the footer held
    // before.
    if (fStopka && FooterRow() > 0) {
        // The footer stays last.
        const int r = FooterRow();
        InsertRows(r, 1);
        return r;
    }
    SetRowCount(RowCount() + 1);
    return RowCount() - 1;
}

void TGridModel::InsertRows(int wiersz, int ile) {
    if (ile <= 0) return;
    // The insertion point is clamped to 1..RowCount so the title row stays first, and with a
    // footer it is no later than the footer.
    wiersz = std::clamp(wiersz, 1, RowCount());
    if (fStopka && FooterRow() > 0) wiersz = std::min(wiersz, FooterRow());
    std::vector<TWiersz> nowe(static_cast<size_t>(ile));
    for (TWiersz& w : nowe) w.k.resize(size_t(fIleKolumn));
    // With a footer on but only the title row, the last inserted row becomes the footer, so a
    // reset handles the change.
    if (Updating() || (fStopka && FooterRow() < 0)) {
        BeginUpdate();
        fWiersze.insert(fWiersze.begin() + wiersz, std::make_move_iterator(nowe.begin()),
                        std::make_move_iterator(nowe.end()));
        ZmienioneDane();
        fZmianyWidoku = true;
        EndUpdate();
        return;
    }
    int pozycja;
    if (fTozsamosc) pozycja = wiersz - 1;
    else pozycja = int(std::lower_bound(fMapa.begin(), fMapa.end(), wiersz) - fMapa.begin());
    beginInsertRows(QModelIndex(), pozycja, pozycja + ile - 1);
    fWiersze.insert(fWiersze.begin() + wiersz, std::make_move_iterator(nowe.begin()),
                    std::make_move_iterator(nowe.end()));
    // Example: with fMapa {1,3,4}, inserting 2 rows at row 3 gives position 1. Later entries shift
    // to {1,5,6}, and {3,4} is inserted to give {1,3,4,5,6}. New rows count as shown.
    if (!fTozsamosc) {
        for (size_t i = size_t(pozycja); i < fMapa.size(); ++i) fMapa[i] += ile;
        std::vector<int> wstawiane(static_cast<size_t>(ile));
        for (int i = 0; i < ile; ++i) wstawiane[size_t(i)] = wiersz + i;
        fMapa.insert(fMapa.begin() + pozycja, wstawiane.begin(), wstawiane.end());
    }
    fNumeryNieaktualne = true;
    ZmienioneDane();
    endInsertRows();
    // Rows after the inserted ones are renumbered.
    NumeryZmienione(pozycja + ile);
    if (fIleScalen > 0) Q_EMIT MergesChanged();
    if (fIleWysokosci > 0) Q_EMIT MergesChanged();
}

void TGridModel::RemoveRows(int wiersz, int ile) {
    // The title row is never removed, and the count is clipped to the end of the body, so the
    // footer stays.
    wiersz = std::max(wiersz, 1);
    const int koniec = KoniecCiala();
    ile = std::min(ile, koniec - wiersz);
    if (ile <= 0) return;
    auto usun = [&]() {
        for (int r = wiersz; r < wiersz + ile; ++r) {
            const TWiersz& w = fWiersze[size_t(r)];
            if (w.wysokosc > 0) --fIleWysokosci;
            if (w.atr)
                for (const TAtrybuty& a : *w.atr)
                    if (a.scalKol > 1 || a.scalWier > 1) --fIleScalen;
        }
        fWiersze.erase(fWiersze.begin() + wiersz, fWiersze.begin() + wiersz + ile);
        fNumeryNieaktualne = true;
        ZmienioneDane();
    };
    // Inside an update only the rows are removed; the mapping is rebuilt at EndUpdate.
    if (Updating()) {
        usun();
        fZmianyWidoku = true;
        return;
    }
    int pierwszy, poKoncu;
    if (fTozsamosc) {
        pierwszy = wiersz - 1;
        poKoncu = wiersz - 1 + ile;
    } else {
        // Example: with fMapa {1,3,4,6}, RemoveRows(3,2) reports model rows 1..2 (grid rows 3 and
        // 4). Grid row 6 then becomes 4, leaving {1,4}.
        pierwszy = int(std::lower_bound(fMapa.begin(), fMapa.end(), wiersz) - fMapa.begin());
        poKoncu = int(std::lower_bound(fMapa.begin(), fMapa.end(), wiersz + ile) - fMapa.begin());
    }
    // When every removed row was unshown, no remove signal is sent.
    const bool sygnal = pierwszy < poKoncu;
    if (sygnal) beginRemoveRows(QModelIndex(), pierwszy, poKoncu - 1);
    usun();
    if (!fTozsamosc) {
        fMapa.erase(fMapa.begin() + pierwszy, fMapa.begin() + poKoncu);
        for (size_t i = size_t(pierwszy); i < fMapa.size(); ++i) fMapa[i] -= ile;
    }
    if (sygnal) endRemoveRows();
    NumeryZmienione(pierwszy);
    Q_EMIT MergesChanged();
}

// New columns start empty with no source column. Attributes, the sort column and the group column
// at or after kol shift right.
void TGridModel::InsertCols(int kol, int ile) {
    if (ile <= 0) return;
    kol = std::clamp(kol, 0, fIleKolumn);
    const bool sygnaly = !Updating();
    if (sygnaly) beginInsertColumns(QModelIndex(), kol, kol + ile - 1);
    for (TWiersz& w : fWiersze) {
        if (w.rekord < 0) w.k.insert(w.k.begin() + kol, size_t(ile), QString());
        if (w.atr)
            for (TAtrybuty& a : *w.atr)
                if (a.kol >= kol) a.kol += ile;
    }
    fKolumny.insert(fKolumny.begin() + kol, size_t(ile), TKolumna{});
    fKolumnyZrodla.insert(fKolumnyZrodla.begin() + kol, size_t(ile), -1);
    fIleKolumn += ile;
    if (fKolumnaSortowania >= kol) fKolumnaSortowania += ile;
    if (fKolumnaGrupy >= kol) fKolumnaGrupy += ile;
    if (sygnaly) endInsertColumns();
    if (sygnaly) {
        Q_EMIT ColumnsChanged();
        Q_EMIT MergesChanged();
    }
}

void TGridModel::RemoveCols(int kol, int ile) {
    kol = std::max(kol, 0);
    ile = std::min(ile, fIleKolumn - kol);
    // At least one column always remains.
    if (ile <= 0 || fIleKolumn - ile < 1) return;
    const bool sygnaly = !Updating();
    if (sygnaly) beginRemoveColumns(QModelIndex(), kol, kol + ile - 1);
    for (TWiersz& w : fWiersze) {
        if (w.rekord < 0) w.k.erase(w.k.begin() + kol, w.k.begin() + kol + ile);
        if (w.atr) {
            auto& a = *w.atr;
            a.erase(std::remove_if(a.begin(), a.end(),
                                   [&](const TAtrybuty& x) { return x.kol >= kol && x.kol < kol + ile; }),
                    a.end());
            for (TAtrybuty& x : a)
                if (x.kol >= kol + ile) x.kol -= ile;
        }
    }
    fKolumny.erase(fKolumny.begin() + kol, fKolumny.begin() + kol + ile);
    fKolumnyZrodla.erase(fKolumnyZrodla.begin() + kol, fKolumnyZrodla.begin() + kol + ile);
    fIleKolumn -= ile;
    // A sort or group column inside the removed range is cleared; one after the range moves left.
    auto przesun = [&](int& k) {
        if (k >= kol + ile) k -= ile;
        else if (k >= kol) k = -1;
    };
    przesun(fKolumnaSortowania);
    przesun(fKolumnaGrupy);
    fStaleKolumny = std::min(fStaleKolumny, fIleKolumn);
    ZmienioneDane();
    if (sygnaly) {
        // endRemoveColumns comes after every structure is updated, so views read a consistent
        // model.
        endRemoveColumns();
        Q_EMIT ColumnsChanged();
        Q_EMIT MergesChanged();
    }
}

// Every row, title and footer included, loses its texts, and source-bound rows become stored rows
// of empty cells. All of this happens inside one reset.
void TGridModel::ClearAll() {
    BeginUpdate();
    for (TWiersz& w : fWiersze) {
        if (w.rekord >= 0) {
            w.rekord = -1;
            w.k.resize(size_t(fIleKolumn));
        }
        for (QString& k : w.k) k.clear();
    }
    ZmienioneDane();
    EndUpdate();
}

void TGridModel::ClearRows(int wiersz, int ile) {
    // The range is clipped to existing rows, and each row is reported separately instead of
    // through a reset.
    const int koniec = std::min(RowCount(), wiersz + ile);
    for (int r = std::max(0, wiersz); r < koniec; ++r) {
        if (fWiersze[size_t(r)].rekord >= 0) {
            fWiersze[size_t(r)].rekord = -1;
            fWiersze[size_t(r)].k.resize(size_t(fIleKolumn));
        }
        for (QString& k : fWiersze[size_t(r)].k) k.clear();
        ZmienionyWiersz(r);
    }
}

// ---- hidden columns and rows --------------------------------------------------------------

void TGridModel::HideColumn(int kol) {
    if (kol < 0 || kol >= fIleKolumn || fKolumny[size_t(kol)].ukryta) return;
    // A hidden column stays a model column; only ColumnsChanged tells the grid.
    fKolumny[size_t(kol)].ukryta = true;
    if (!Updating()) Q_EMIT ColumnsChanged();
}

void TGridModel::UnHideColumn(int kol) {
    if (kol < 0 || kol >= fIleKolumn || !fKolumny[size_t(kol)].ukryta) return;
    fKolumny[size_t(kol)].ukryta = false;
    // Showing the group column again also clears fGrupaUkrylaKolumne.
    if (kol == fKolumnaGrupy) fGrupaUkrylaKolumne = false;
    if (!Updating()) Q_EMIT ColumnsChanged();
}

bool TGridModel::IsHiddenColumn(int kol) const {
    return kol >= 0 && kol < fIleKolumn && fKolumny[size_t(kol)].ukryta;
}

void TGridModel::UnHideColumnsAll() {
    for (TKolumna& k : fKolumny) k.ukryta = false;
    fGrupaUkrylaKolumne = false;
    if (!Updating()) Q_EMIT ColumnsChanged();
}

void TGridModel::HideRow(int wiersz) {
    // Only body rows can be hidden.
    if (wiersz < 1 || wiersz >= KoniecCiala()) return;
    TWiersz& w = fWiersze[size_t(wiersz)];
    if (w.ukryty) return;
    // A row that is already not shown is not a model row, so only its flag changes. During an
    // update, the pending reset covers the change.
    if (Updating() || !w.Widoczny()) {
        w.ukryty = true;
        fZmianyWidoku = Updating() ? true : fZmianyWidoku;
        return;
    }
    const int mr = ModelRow(wiersz);
    // beginRemoveRows comes before the flag and mapping change, so the row is reported at its old
    // position.
    beginRemoveRows(QModelIndex(), mr, mr);
    w.ukryty = true;
    OdbudujMape();
    ZmienioneDane();
    endRemoveRows();
    NumeryZmienione(mr);
    Q_EMIT MergesChanged();
    KoniecZmianWidoku();
}

void TGridModel::UnHideRow(int wiersz) {
    if (wiersz < 1 || wiersz >= KoniecCiala()) return;
    TWiersz& w = fWiersze[size_t(wiersz)];
    if (!w.ukryty) return;
    // A row that is still filtered out stays unshown, so only its flag is cleared.
    if (Updating() || w.odfiltrowany) {
        w.ukryty = false;
        if (Updating()) fZmianyWidoku = true;
        return;
    }
    // The position is where the row will sit among shown rows: the count of shown rows before it.
    const int pozycja = fTozsamosc ? wiersz - 1
                                   : int(std::lower_bound(fMapa.begin(), fMapa.end(), wiersz) - fMapa.begin());
    beginInsertRows(QModelIndex(), pozycja, pozycja);
    w.ukryty = false;
    OdbudujMape();
    ZmienioneDane();
    endInsertRows();
    NumeryZmienione(pozycja + 1);
    Q_EMIT MergesChanged();
    KoniecZmianWidoku();
}

bool TGridModel::IsHiddenRow(int wiersz) const {
    return wiersz >= 0 && wiersz < RowCount() && fWiersze[size_t(wiersz)].ukryty;
}

void TGridModel::UnHideRowsAll() {
    bool jest = false;
    for (const TWiersz& w : fWiersze) jest = jest || w.ukryty;
    // When nothing is hidden, no reset happens.
    if (!jest) return;
    BeginUpdate();
    for (TWiersz& w : fWiersze) w.ukryty = false;
    ZmienioneDane();
    fZmianyWidoku = true;
    EndUpdate();
}

// ---- editing --------------------------------------------------------------------------------

void TGridModel::SetEditing(bool wlaczona) {
    // No signal is sent; flags() and CanEditCell read fEdycja on their next call.
    if (fEdycja == wlaczona) return;
    fEdycja = wlaczona;
}

bool TGridModel::CanEditCell(int kol, int wiersz) const {
    // A cell is editable only when editing is on, the cell lies outside fixed rows and columns, it
    // is in the body (not the footer), its row is a data row (not a group header or summary), and
    // the MoznaEdytowac hook does not refuse.
    if (!fEdycja || !Poprawna(kol, wiersz)) return false;
    if (kol < fStaleKolumny || wiersz < fStaleWiersze || wiersz >= KoniecCiala()) return false;
    if (fWiersze[size_t(wiersz)].rodzaj != TRodzajWiersza::Dane) return false;
    return !fHooki.MoznaEdytowac || fHooki.MoznaEdytowac(kol, wiersz);
}

TEdytorKomorki TGridModel::CellEditor(int kol, int wiersz) const {
    // When the hook is set, it decides alone. Otherwise only check-box cells get an editor kind;
    // every other cell gets a default-constructed TEdytorKomorki.
    if (fHooki.Edytor) return fHooki.Edytor(kol, wiersz);
    TEdytorKomorki e;
    if (HasCheckBox(kol, wiersz)) e.rodzaj = TRodzajEdytora::PoleWyboru;
    return e;
}

bool TGridModel::TextFitsEditor(const TEdytorKomorki& e, const QString& tekst) {
    // A maksDlugosc of 0 or less means no limit. Lista and Spin do not check the length.
    const bool dlugosc = e.maksDlugosc <= 0 || tekst.size() <= e.maksDlugosc;
    double v = 0;
    switch (e.rodzaj) {
        case TRodzajEdytora::Tekst: return dlugosc;
        case TRodzajEdytora::LiczbaDodatnia:
            // A "-" anywhere rejects the text, even "-0".
            return dlugosc && !tekst.contains(u'-') && GridFormat::CzytajLiczbe(tekst, v) && v >= 0;
        case TRodzajEdytora::LiczbaZeZnakiem: return dlugosc && GridFormat::CzytajLiczbe(tekst, v);
        case TRodzajEdytora::Lista: return e.elementy.contains(tekst);
        case TRodzajEdytora::DataCzas: {
            // A date passes when it matches the editor's pattern, converted by WzorzecDaty, or
            // when the strict date reader accepts it.
            if (QDateTime::fromString(tekst, GridFormat::WzorzecDaty(e.formatDaty)).isValid()) return true;
            return GridFormat::CzytajDate(tekst, v);
        }
        case TRodzajEdytora::Spin: {
            int i = 0;
            return GridFormat::CzytajCalkowita(tekst, i) && i >= e.minimum && i <= e.maksimum;
        }
        case TRodzajEdytora::SpinDziesietny:
            return dlugosc && GridFormat::CzytajLiczbe(tekst, v) && v >= e.minimum && v <= e.maksimum;
        case TRodzajEdytora::Brak:
        // Check boxes and cells without an editor never take text.
        case TRodzajEdytora::PoleWyboru: return false;
    }
    return false;
}

bool TGridModel::CommitEdit(int kol, int wiersz, const QString& tekst, bool zglosOdRazu) {
    if (!CanEditCell(kol, wiersz)) return false;
    const TEdytorKomorki e = CellEditor(kol, wiersz);
    if (e.rodzaj == TRodzajEdytora::Brak || e.rodzaj == TRodzajEdytora::PoleWyboru) return false;
    QString nowy = tekst;
    // Only text editors cut over-long input. Other kinds with a length limit reject it in
    // TextFitsEditor.
    if (e.rodzaj == TRodzajEdytora::Tekst && e.maksDlugosc > 0 && nowy.size() > e.maksDlugosc)
        nowy.truncate(e.maksDlugosc);
    if (!TextFitsEditor(e, nowy)) return false;
    const QString stary = Tekst(fWiersze[size_t(wiersz)], kol);
    // The validation hook sees the stored text, not the displayed one, and may veto the change.
    if (fHooki.SprawdzKomorke && !fHooki.SprawdzKomorke(kol, wiersz, stary, nowy)) return false;
    // Unchanged text is accepted, but nothing is marked modified or reported.
    if (nowy == stary) return true;
    SetCells(kol, wiersz, nowy);
    fZmodyfikowany = true;
    // Only one cell can be pending: a second commit before FlushEdit replaces it, so only the last
    // cell gets the after-edit hook.
    fOczekujacaKol = kol;
    fOczekujacyWiersz = wiersz;
    if (zglosOdRazu) FlushEdit();
    return true;
}

void TGridModel::FlushEdit() {
    const int kol = fOczekujacaKol, wiersz = fOczekujacyWiersz;
    // The pending cell is cleared before the hook is called, so a FlushEdit reached again from
    // inside the hook finds nothing pending.
    fOczekujacaKol = fOczekujacyWiersz = -1;
    if (kol < 0 || wiersz < 0) return;
    if (fHooki.PoEdycjiKomorki) fHooki.PoEdycjiKomorki(kol, wiersz);
}

bool TGridModel::ToggleCheckBox(int kol, int wiersz) {
    if (!HasCheckBox(kol, wiersz) || !CanEditCell(kol, wiersz)) return false;
    // Flips the state, marks the grid modified, and passes the new state to the hook.
    const bool stan = !GetCheckBoxState(kol, wiersz);
    SetCheckBoxState(kol, wiersz, stan);
    fZmodyfikowany = true;
    if (fHooki.PoKliknieciuPolaWyboru) fHooki.PoKliknieciuPolaWyboru(kol, wiersz, stan);
    return true;
}

// ---- display --------------------------------------------------------------------------------

QString TGridModel::DisplayText(int kol, int wiersz) const {
    if (!Poprawna(kol, wiersz)) return {};
    auto format = [&] {
        // The per-cell format hook overrides the column format; an empty result falls back to the
        // column format.
        const QString f = fHooki.FormatLiczby ? fHooki.FormatLiczby(kol, wiersz) : QString();
        return f.isEmpty() ? fKolumny[size_t(kol)].format : f;
    };
    // The title row and the numbering column never get number formatting.
    const bool liczbowa = wiersz != 0 && !(kol == 0 && fNumerowanie);
    double v = 0;
    // A number of the row source is formatted as it is, not written as text and read back:
    // the source gives the number its text would read as.
    if (liczbowa && SourceNumber(kol, wiersz, v)) {
        if (const QString f = format(); !f.isEmpty()) {
            QString t = GridFormat::FormatujWartosc(f, v);
            if (fHooki.TekstWyswietlany) fHooki.TekstWyswietlany(kol, wiersz, t);
            return t;
        }
    }
    QString t = Cells(kol, wiersz);
    // Texts that contain "<" (mark-up) or do not read as a number are shown as stored. For
    // example, a "%.2f" format reformats "12,5" but leaves "abc" alone.
    if (liczbowa && !t.isEmpty() && !t.contains(u'<')) {
        if (const QString f = format(); !f.isEmpty() && GridFormat::CzytajLiczbe(t, v)) t = GridFormat::FormatujWartosc(f, v);
    }
    // The hook gets the last word on the text, after any formatting.
    if (fHooki.TekstWyswietlany) fHooki.TekstWyswietlany(kol, wiersz, t);
    return t;
}

QString TGridModel::ShownText(int kol, int wiersz) const {
    QString t = DisplayText(kol, wiersz);
    // Only empty cells of group header rows take the group's text, and only while a group column
    // is set.
    if (!t.isEmpty() || fKolumnaGrupy < 0 || !Poprawna(kol, wiersz)) return t;
    const TWiersz& wr = fWiersze[size_t(wiersz)];
    if (wr.rodzaj == TRodzajWiersza::NaglowekGrupy) {
        // The header shows its group's text in the first data column shown.
        int pierwsza = fStaleKolumny;
        while (pierwsza < fIleKolumn && fKolumny[size_t(pierwsza)].ukryta) ++pierwsza;
        // A merged cell in that position does not take the group text.
        if (kol == pierwsza && !IsMergedCell(kol, wiersz)) t = Tekst(wr, fKolumnaGrupy);
    }
    return t;
}

QString TGridModel::PlainText(int kol, int wiersz) const {
    return GridZnaczniki::BezZnacznikow(DisplayText(kol, wiersz));
}

QString TGridModel::Hint(int kol, int wiersz) const {
    // A non-empty hook result wins over the cell's own hint.
    if (fHooki.PodpowiedzKomorki) {
        const QString h = fHooki.PodpowiedzKomorki(kol, wiersz);
        if (!h.isEmpty()) return h;
    }
    return CellHint(kol, wiersz);
}

// Later layers win: defaults for group headers and summaries, then row colours, then cell
// attributes, then the KolorKomorki hook.
TWygladPelny TGridModel::Appearance(int kol, int wiersz) const {
    TWygladPelny w;
    if (!Poprawna(kol, wiersz)) return w;
    const TWiersz& wr = fWiersze[size_t(wiersz)];
    w.rodzaj = wr.rodzaj;
    const bool stopka = wiersz == FooterRow();
    w.stala = wiersz < fStaleWiersze || kol < fStaleKolumny;
    w.tekst = ShownText(kol, wiersz);
    w.znacznik = wr.zmodyfikowany;
    if (wr.rodzaj == TRodzajWiersza::NaglowekGrupy) {
        w.tlo = kKolorNaglowkaGrupy;
        w.pogrubienie = true;
    } else if (wr.rodzaj == TRodzajWiersza::PodsumowanieGrupy) {
        w.tlo = kKolorPodsumowania;
        w.pogrubienie = true;
    }
    // Row colours and the colour hook skip fixed cells and the footer; cell attributes apply
    // everywhere.
    if (!w.stala && !stopka) {
        if (wr.tlo.isValid()) w.tlo = wr.tlo;
        if (wr.tekst.isValid()) w.kolorTekstu = wr.tekst;
    }
    if (const TAtrybuty* a = Atrybuty(kol, wiersz)) {
        if (a->tlo.isValid()) w.tlo = a->tlo;
        if (a->tekst.isValid()) w.kolorTekstu = a->tekst;
        w.poleWyboru = a->pole;
        w.pasek = a->pasek;
        w.wartoscPaska = a->wartosc;
        w.maksPaska = a->maks;
        w.kolorPaska = a->kolorPaska;
        w.grafika = a->grafika;
    }
    if (!w.stala && !stopka && fHooki.KolorKomorki) {
        TWygladKomorki k{w.tlo, w.kolorTekstu, w.pogrubienie};
        fHooki.KolorKomorki(kol, wiersz, k);
        w.tlo = k.tlo;
        w.kolorTekstu = k.tekst;
        w.pogrubienie = k.pogrubienie;
    }
    // The hook's alignment comes first. Without a horizontal part, group headers read left, and
    // other cells take the column's alignment.
    Qt::Alignment a = fHooki.WyrownanieKomorki ? fHooki.WyrownanieKomorki(kol, wiersz) : Qt::Alignment();
    if (!(a & Qt::AlignHorizontal_Mask) && wr.rodzaj == TRodzajWiersza::NaglowekGrupy) {
        a |= Qt::AlignLeft;  // a group's title reads from the left whatever its column holds
    } else if (!(a & Qt::AlignHorizontal_Mask)) {
        Qt::Alignment k = fKolumny[size_t(kol)].wyrownanie;
        if (!(k & Qt::AlignHorizontal_Mask)) {
            // A column with no alignment of its own gets a default: the numbering column is
            // centred, a formatted column is right-aligned in body rows, a check box without text
            // is centred, and the rest read left. Vertical alignment defaults to centre.
            if (kol == 0 && fNumerowanie && wiersz > 0) k = Qt::AlignHCenter;
            else if (wiersz > 0 && !fKolumny[size_t(kol)].format.isEmpty()) k = Qt::AlignRight;
            else if (w.poleWyboru >= 0 && w.tekst.isEmpty()) k = Qt::AlignHCenter;
            else k = Qt::AlignLeft;
        }
        a = (a & Qt::AlignVertical_Mask) | (k & Qt::AlignHorizontal_Mask);
    }
    if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
    w.wyrownanie = a;
    return w;
}

// ---- hooks and reset ------------------------------------------------------------------------

void TGridModel::WyczyscHooki() { fHooki = THookiGridu{}; }

// True when any hook is set.
bool TGridModel::MaJakisHook() const {
    const THookiGridu& h = fHooki;
    return h.MoznaEdytowac || h.Edytor || h.SprawdzKomorke || h.PoEdycjiKomorki || h.PoKliknieciuPolaWyboru ||
           h.PoKliknieciuNaglowka || h.PoKliknieciuPrzyciskuNaglowka || h.MenuKontekstowe ||
           h.PoZaznaczeniuKomorki || h.PoZmianieZaznaczenia || h.PoKliknieciuKomorki || h.PoDwukliku ||
           h.PoNacisnieciuMyszy || h.PoKliknieciuOdnosnika || h.PoNacisnieciuKlawisza || h.KolorKomorki || h.FormatLiczby ||
           h.WyrownanieKomorki || h.TekstWyswietlany || h.PodpowiedzKomorki || h.StylSortowania ||
           h.PorownajKomorki || h.RysujKomorke || h.PoZmianieWidokuWierszy;
}

// Returns the grid to the constructor's shape: two columns and two rows, with the first row and
// first column fixed and no source. Editing, numbering, grouping, the footer and summaries are
// turned off, and the counters are zeroed. Hooks are kept; WyczyscHooki clears those. Everything
// happens in one reset with the view-change flag set.
void TGridModel::Wyczysc() {
    BeginUpdate();
    fWiersze.clear();
    fWiersze.resize(2);
    for (TWiersz& w : fWiersze) w.k.resize(2);
    fZrodlo.reset();
    fKolumnyZrodla.assign(2, -1);
    fIleKolumn = 2;
    fKolumny.clear();
    fKolumny.resize(2);
    fStaleWiersze = 1;
    fStaleKolumny = 1;
    fNumerowanie = false;
    fEdycja = false;
    fZmodyfikowany = false;
    fOczekujacaKol = fOczekujacyWiersz = -1;
    fKolumnaSortowania = -1;
    fRosnaco = true;
    fKolumnaId = 1;
    fKolumnaGrupy = -1;
    fGrupaUkrylaKolumne = false;
    fPodsumowania = false;
    fPodsumowaniaNieaktualne = false;
    fStopka = false;
    fStopkaNieaktualna = false;
    fIleWysokosci = 0;
    fIleScalen = 0;
    fZmianyWidoku = true;
    EndUpdate();
}

// ---- QAbstractItemModel ---------------------------------------------------------------------

int TGridModel::rowCount(const QModelIndex& rodzic) const {
    if (rodzic.isValid()) return 0;
    // Only body rows are Qt rows. In identity mode that is KoniecCiala()-1, never below 0;
    // otherwise it is the size of fMapa.
    return fTozsamosc ? std::max(0, KoniecCiala() - 1) : int(fMapa.size());
}

int TGridModel::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : fIleKolumn; }

QVariant TGridModel::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    const int kol = indeks.column();
    // The Qt row is translated to a grid row; a row past the end gives -1, which goes through
    // Poprawna before any use.
    const int wiersz = RealRow(indeks.row());
    if (!Poprawna(kol, wiersz)) return {};
    switch (rola) {
        // DisplayRole gives the formatted text and EditRole the stored text, so an editor opens on
        // the unformatted value.
        case Qt::DisplayRole: return DisplayText(kol, wiersz);
        case Qt::EditRole: return Cells(kol, wiersz);
        case Qt::ToolTipRole: {
            const QString h = Hint(kol, wiersz);
            return h.isEmpty() ? QVariant() : QVariant(h);
        }
        case Qt::CheckStateRole:
            if (!HasCheckBox(kol, wiersz)) return {};
            return GetCheckBoxState(kol, wiersz) ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole: {
            const QColor c = Appearance(kol, wiersz).tlo;
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::ForegroundRole: {
            const QColor c = Appearance(kol, wiersz).kolorTekstu;
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::TextAlignmentRole: return int(Appearance(kol, wiersz).wyrownanie);
        // Custom roles expose the grid row index and the row kind.
        case RolaWiersza: return wiersz;
        case RolaRodzajuWiersza: return int(fWiersze[size_t(wiersz)].rodzaj);
        default: return {};
    }
}

bool TGridModel::setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) {
    if (!indeks.isValid()) return false;
    const int kol = indeks.column();
    const int wiersz = RealRow(indeks.row());
    if (rola == Qt::CheckStateRole) {
        const bool chce = wartosc.toInt() == Qt::Checked;
        // A box already in the requested state reports success without toggling or calling the
        // hook.
        if (chce == GetCheckBoxState(kol, wiersz)) return true;
        return ToggleCheckBox(kol, wiersz);
    }
    if (rola != Qt::EditRole) return false;
    // While an editor is open the view reports the edit once the editor is gone (FlushEdit);
    // any other caller gets the after-edit hook at once.
    return CommitEdit(kol, wiersz, wartosc.toString(), !fEdytorOtwarty);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int kol = indeks.column();
    const int wiersz = RealRow(indeks.row());
    // Unlike CanEditCell, flags() does not consult the MoznaEdytowac hook; CommitEdit does.
    // Check-box cells become checkable instead of editable.
    if (fEdycja && kol >= fStaleKolumny && wiersz >= fStaleWiersze &&
        fWiersze[size_t(wiersz)].rodzaj == TRodzajWiersza::Dane) {
        if (HasCheckBox(kol, wiersz)) f |= Qt::ItemIsUserCheckable;
        else f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant TGridModel::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja == Qt::Horizontal) {
        if (sekcja < 0 || sekcja >= fIleKolumn) return {};
        // Column titles come from the display text of row 0.
        if (rola == Qt::DisplayRole) return DisplayText(sekcja, 0);
        if (rola == Qt::ToolTipRole) {
            const QString h = Hint(sekcja, 0);
            return h.isEmpty() ? QVariant() : QVariant(h);
        }
        return {};
    }
    // The vertical header numbers Qt rows from 1, independently of the grid rows and of fNumery.
    if (rola == Qt::DisplayRole && sekcja >= 0 && sekcja < rowCount()) return sekcja + 1;
    return {};
}
