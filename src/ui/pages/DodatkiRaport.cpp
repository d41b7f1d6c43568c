// The budget realisation report in the main grid.

#include "ui/pages/Dodatki.h"

#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"

#include <QColor>
#include <QLabel>

#include <algorithm>

namespace {
// The rows of the report start under the two fixed rows.
constexpr int kPierwszyWiersz = 2;
}  // namespace

void TDodatki::PokazRaport() {
    fOkno.Widoki()->WyczyscGrid();
    fOkno.lbl_Head->setText(QStringLiteral(" Analiza danych"));
    DB()->SetWyswietlanaTabela(Pusta);
    TGrid& g = *fOkno.grid_Glowny;
    const TRaportBudzetu& r = fRaport;

    g.BeginUpdate();
    g.SetAutoNumber(false);
    g.SetFixedCols(0);
    g.SetSortOnClick(false);
    g.SetShowSelection(false);
    if (r.Pusty) {
        g.SetColCount(2);
        g.SetRowCount(static_cast<int>(r.Komunikat.size()) + 1);
        g.SetFixedRows(1);
        int szerokosc = 0;
        for (int i = 0; i < r.Komunikat.size(); ++i) {
            g.SetCells(0, i + 1, r.Komunikat[i]);
            szerokosc = std::max(szerokosc, g.TextWidth(r.Komunikat[i]));
        }
        g.EndUpdate();
        g.SetColWidths(0, szerokosc + 16);
        fOkno.OdswiezPasekStanu();
        return;
    }

    const int wierszy = static_cast<int>(r.Wiersze.size());
    g.SetColCount(r.Kolumn);
    g.SetRowCount(kPierwszyWiersz + wierszy + 1);  // the last row becomes the footer
    g.SetFixedRows(kPierwszyWiersz);
    g.SetRow(0, r.Wiersz0);
    g.AddProgress(1, 0, r.PasekCzasu, 100, QColor(KolorWykorzystania(r.PasekCzasu)));
    g.SetRow(1, r.Naglowki);
    for (int kol = 0; kol < r.Kolumn; ++kol) g.SetColumnAlignment(kol, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < wierszy; ++i) {
        const auto& w = r.Wiersze[static_cast<std::size_t>(i)];
        const int wiersz = kPierwszyWiersz + i;
        g.SetRow(wiersz, w.Komorki);
        for (const auto& [kol, procent] : w.Paski)
            g.AddProgress(kol, wiersz, procent, 100, QColor(KolorWykorzystania(procent)));
        if (r.KolumnaPodpowiedzi >= 0 && !w.Komorki.value(r.KolumnaPodpowiedzi).isEmpty())
            g.SetCellHint(1, wiersz, w.Komorki[r.KolumnaPodpowiedzi]);
        if (!w.KolorOstatniejKolumny.isEmpty())
            g.SetCellColor(r.Kolumn - 1 - (r.KolumnaPodpowiedzi >= 0 ? 1 : 0), wiersz, QColor(w.KolorOstatniejKolumny));
    }
    g.SetFooter(true);
    const int stopka = g.FooterRow();
    for (int kol = 0; kol < r.Stopka.size(); ++kol) g.SetCells(kol, stopka, r.Stopka[kol]);
    for (int kol : r.UkryteKolumny) g.HideColumn(kol);
    g.EndUpdate();

    // A click on a title of row 1 sorts by that column (a new column ascending first), the
    // direction turning at each further click.
    g.Hooki().PoKliknieciuKomorki = [this](int kol, int wiersz) {
        if (wiersz != 1) return;
        const bool rosnaco = fRaport.KolumnaSortowania == kol ? !fRaport.Rosnaco : true;
        PosortujRaportBudzetu(fRaport, kol, rosnaco);
        PokazRaport();
    };
    // Bars show their per cent.
    g.Hooki().TekstWyswietlany = [&g](int kol, int wiersz, QString& tekst) {
        if (!tekst.isEmpty() && g.HasProgress(kol, wiersz)) tekst += QStringLiteral(" %");
    };
    g.AutoSizeColumns();
    // The usage columns are 250 pixels wide, or as wide as their title.
    for (int kol : r.KolumnyPaskow) g.SetColWidths(kol, std::max(250, g.TextWidth(r.Naglowki.value(kol), true) + 12));
    g.AutoSizeRows();
    fOkno.OdswiezPasekStanu();
}
