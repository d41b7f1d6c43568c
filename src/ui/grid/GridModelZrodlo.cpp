// Rows formatted on demand: a view of a large table hands the grid its records instead of their
// texts.  Such a row costs no strings until something reads it, and the grid formats only what
// is read (the rows painted, a sort key, a filter's test, a search, an export, a sum).  A row
// that is written to becomes an ordinary row first, so editing, markers and attributes work on
// it exactly as on the rows a view fills with text.

#include "ui/grid/GridModel.h"

#include <algorithm>

void TGridModel::SetRowSource(std::shared_ptr<IZrodloWierszy> zrodlo, std::vector<int> kolumny) {
    // Rows of the previous source keep their texts.
    for (int r = 0; r < RowCount(); ++r) Zmaterializuj(r);
    fZrodlo = std::move(zrodlo);
    kolumny.resize(size_t(fIleKolumn), -1);
    fKolumnyZrodla = std::move(kolumny);
}

void TGridModel::SetSourceColumn(int kol, int kolZrodla) {
    if (kol < 0 || kol >= fIleKolumn) return;
    fKolumnyZrodla[size_t(kol)] = kolZrodla;
    if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, kol), index(rowCount() - 1, kol));
}

void TGridModel::SetSourceRows(int wiersz, int ile, int rekord) {
    if (ile <= 0 || wiersz < 1 || !fZrodlo) return;
    BeginUpdate();
    const int koniec = wiersz + ile;
    if (fStopka && FooterRow() > 0) {
        // The footer stays the last row.
        if (koniec > FooterRow()) InsertRows(FooterRow(), koniec - FooterRow());
    } else if (size_t(koniec) > fWiersze.size()) {
        // Appended without texts: a million rows are one allocation, not a million.
        fWiersze.resize(size_t(koniec));
    }
    for (int i = 0; i < ile; ++i) {
        TWiersz& w = fWiersze[size_t(wiersz + i)];
        w.k = std::vector<QString>();
        w.atr.reset();
        w.rekord = rekord + i;
    }
    fNumeryNieaktualne = true;
    fZmianyWidoku = true;
    ZmienioneDane();
    EndUpdate();
}

bool TGridModel::IsSourceRow(int wiersz) const {
    return wiersz >= 0 && wiersz < RowCount() && fWiersze[size_t(wiersz)].rekord >= 0;
}

bool TGridModel::SourceNumber(int kol, int wiersz, double& liczba) const {
    if (!IsSourceRow(wiersz) || kol < 0 || kol >= fIleKolumn || !fZrodlo) return false;
    const int z = fKolumnyZrodla[size_t(kol)];
    return z >= 0 && fZrodlo->Liczba(z, fWiersze[size_t(wiersz)].rekord, liczba);
}

void TGridModel::Zmaterializuj(int wiersz) {
    if (wiersz < 0 || wiersz >= RowCount()) return;
    TWiersz& w = fWiersze[size_t(wiersz)];
    if (w.rekord < 0) return;
    std::vector<QString> teksty(static_cast<size_t>(fIleKolumn));
    for (int c = 0; c < fIleKolumn; ++c) teksty[size_t(c)] = Tekst(w, c);
    std::vector<TAtrybuty> paski;
    for (int c = 0; c < fIleKolumn; ++c)
        if (const TAtrybuty* a = AtrybutyZrodla(c, w)) paski.push_back(*a);
    w.k = std::move(teksty);
    w.rekord = -1;
    if (paski.empty()) return;
    // The bars join the row's own attributes (a source row has none but shifted ones).
    if (!w.atr) w.atr = std::make_unique<std::vector<TAtrybuty>>();
    auto& a = *w.atr;
    for (TAtrybuty& p : paski) {
        auto it = std::lower_bound(a.begin(), a.end(), p.kol, [](const TAtrybuty& x, int k) { return x.kol < k; });
        if (it != a.end() && it->kol == p.kol) continue;
        a.insert(it, std::move(p));
    }
}

const TGridModel::TAtrybuty* TGridModel::AtrybutyZrodla(int kol, const TWiersz& w) const {
    const int z = fKolumnyZrodla[size_t(kol)];
    if (z < 0 || !fZrodlo) return nullptr;
    double procent = 0;
    QColor kolor;
    if (!fZrodlo->Pasek(z, w.rekord, procent, kolor)) return nullptr;
    fAtrybutyZrodla = TAtrybuty{};
    fAtrybutyZrodla.kol = kol;
    fAtrybutyZrodla.pasek = true;
    fAtrybutyZrodla.wartosc = procent;
    fAtrybutyZrodla.maks = 100;
    fAtrybutyZrodla.kolorPaska = kolor;
    return &fAtrybutyZrodla;
}
