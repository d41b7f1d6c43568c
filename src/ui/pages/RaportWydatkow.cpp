// The report for visible expenses in the main grid.

#include "ui/pages/RaportWydatkow.h"

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/ZrodloWpisow.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/KomorkaWykresu.h"
#include "ui/window/ObrazWykresu.h"
#include "ui/window/UslugiOkna.h"
#include "ui/window/StronaWykresu.h"
#include "util/Dialogi.h"

#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The report grid always has five columns: a row with more cells loses the extra ones, and a row
// with fewer leaves the remaining columns blank, because the loop below stops at whichever count
// is smaller.
constexpr int kKolumn = 5;
// The height given to every row that holds a chart, so that the pie has room inside its merged
// cell.
constexpr int kWysokoscWykresu = 380;

// Forces the alpha byte to full, so the opacity of the shown colour never depends on what the core
// puts in the top byte of an RGB value.
QColor Kolor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

}  // namespace

// The object's Qt parent is the window's QObject, so the report is destroyed together with the
// window.
TRaportWydatkow::TRaportWydatkow(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

TRaportWydatkow::~TRaportWydatkow() = default;

// Without a ribbon, or without a button of this name, nothing is enabled or connected, and the
// report cannot be started.
void TRaportWydatkow::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    if (QToolButton* b = w->Przycisk(QStringLiteral("btn_Wydatki_Raport"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, &TRaportWydatkow::btn_Wydatki_RaportClick);
    }
}

// Walks the model's visible data rows in their shown order, so the ids keep the grid's order and
// filters. Read-only rows and rows of any other kind than Dane are skipped, and so is a row whose
// id cannot be read.
QList<int> TRaportWydatkow::IdyWidocznychWierszy() const {
    QList<int> idy;
    TGrid& g = *fOkno.grid_Glowny;
    // Builds a set from the read-only row list, so each visible row is checked with one lookup
    // instead of a scan of the list.
    const QSet<int> planowane(fOkno.indexyWierszyTylkoDoOdczytu.begin(), fOkno.indexyWierszyTylkoDoOdczytu.end());
    const std::vector<int> wiersze = g.Model().VisibleDataRows();
    idy.reserve(int(wiersze.size()));
    // A row of the view's source gives its id without formatting it.
    const TIdWierszy idWiersza(g.Model());
    for (int w : wiersze) {
        if ((!planowane.isEmpty() && planowane.contains(w)) || g.RowKind(w) != TRodzajWiersza::Dane) continue;
        int id = 0;
        if (idWiersza(w, id)) idy << id;
    }
    return idy;
}

// The checks run from cheapest to costliest: the database and its analysis exist, the grid shows
// Wydatki, some ids are visible, and the user allows leaving unsaved changes. The report is built
// only after all of these pass.
void TRaportWydatkow::btn_Wydatki_RaportClick() {
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje() || !db->Analiza()) return;
    const QString caption = db->PlikiDB()->PobierzCaptionTabeli(Wydatki);
    // The ids read from the grid are expense ids only while the grid shows the expense table.
    if (db->WyswietlanaTabela() != Wydatki) {
        PokazBlad(QStringLiteral("Raport można wygenerować tylko dla widocznych wierszy z tabeli \"") + caption +
                  QStringLiteral("\". Najpierw wyświetl zawartość tabeli Wydatki po czym ponownie kliknij na przycisk "
                                 "\"Raport\" !!!"));
        return;
    }
    const QList<int> idy = IdyWidocznychWierszy();
    if (idy.isEmpty()) {
        PokazBlad(QStringLiteral("W tabeli \"") + caption +
                  QStringLiteral("\" brak jest widocznych danych. Raport generowany jest TYLKO dla widocznych wierszy."));
        return;
    }
    // The report shows what memory holds; a table with unsaved changes is left only after asking.
    if (fOkno.Widoki() && fOkno.Widoki()->CzyPrzerwacZmianeTabeli(Wydatki, Pusta, true)) return;
    try {
        // fRaport is assigned only after the build returns, so a throwing build keeps the previous
        // report. An exception thrown while the report is being shown also reaches the same
        // message.
        fRaport = ZbudujRaportWidocznych(*db->Analiza(), idy, caption);
        PokazRaport(caption);
    } catch (const std::exception&) {
        PokazBlad(QStringLiteral("Nie udało się wykonać raportu dla wierszy widocznych w tabeli \"") + caption +
                  QStringLiteral("\", przekazano błędne dane wejściowe !!!"));
    }
}

void TRaportWydatkow::PokazRaport(const QString&) {
    TProjektDB* db = fOkno.DB();
    if (TWidoki* v = fOkno.Widoki()) v->WyczyscGrid();
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    // The report draws its charts in the grid; the chart sheet beside it would still hold the
    // last analysis chart, as if it belonged to the report.
    if (fOkno.StronaWykresu) fOkno.StronaWykresu->Resetuj();
    UsunWszystkieZakladki(fOkno.ts_Zakladki);
    fOkno.ts_Zakladki->setVisible(false);
    // Marks that no table is shown, so a second click on Raport while the report is on screen hits
    // the check above and shows the error instead of building from report rows.
    db->SetWyswietlanaTabela(Pusta);
    fOkno.lbl_Head->setText(fRaport.naglowek);
    // fWykresy is refilled in row order. The context menu later indexes it with a row's wykres
    // number.
    fWykresy.clear();

    TGrid& g = *fOkno.grid_Glowny;
    g.BeginUpdate();
    g.SetFixedCols(0);
    g.SetColCount(kKolumn);
    g.SetRowCount(int(fRaport.wiersze.size()));
    for (int r = 0; r < int(fRaport.wiersze.size()); ++r) {
        const TWierszRaportu& w = fRaport.wiersze[size_t(r)];
        for (int k = 0; k < kKolumn && k < int(w.komorki.size()); ++k) {
            const TKomorkaAnalizy& c = w.komorki[size_t(k)];
            // A bar cell is drawn against a maximum of 100, so a wartosc of 40 fills 40 percent of
            // the cell.
            if (c.rodzaj == TKomorkaAnalizy::Rodzaj::Pasek) g.AddProgress(k, r, c.wartosc, 100, Kolor(c.kolor));
            else g.SetCells(k, r, c.tekst);
        }
        if (w.rodzaj == TWierszRaportu::Rodzaj::Separator) {
            // A separator spans all five columns and is only 7 high, so it reads as a thin rule
            // between sections.
            g.MergeCells(0, r, kKolumn, 1);
            g.SetRowHeight(r, 7);
        } else if (w.rodzaj == TWierszRaportu::Rodzaj::Wykres) {
            auto komorka = std::make_shared<TChartCell>();
            komorka->SetChart(fRaport.wykresy[size_t(w.wykres)]);
            // A chart takes columns 1 to 3, and column 0 keeps its label.
            g.MergeCells(1, r, 3, 1);
            g.SetCellGraphic(1, r, komorka);
            g.SetRowHeight(r, kWysokoscWykresu);
            fWykresy.push_back(komorka);
        }
    }
    g.HideColumn(4);
    g.EndUpdate();
    // Editing and sorting on click are turned off: a re-sorted row would no longer match its index
    // in fRaport.wiersze, which the context menu and the row sizing below rely on.
    g.Hooki().MoznaEdytowac = [](int, int) { return false; };
    g.SetEditing(false);
    g.SetSortOnClick(false);
    // Every chart of the report can be saved or copied from its cell.
    std::vector<std::shared_ptr<TChartCell>> wykresy = fWykresy;
    const TRaportWidocznych* raport = &fRaport;
    g.Hooki().MenuKontekstowe = [wykresy, raport, &g](int, int wiersz, QPoint punkt) {
        // A click outside the report's rows, or on a row whose wykres number has no chart cell,
        // opens no menu.
        if (wiersz < 0 || wiersz >= int(raport->wiersze.size())) return;
        const int i = raport->wiersze[size_t(wiersz)].wykres;
        if (i < 0 || i >= int(wykresy.size())) return;
        PokazMenuWykresu(wykresy[size_t(i)]->Chart(), punkt, &g);
    };
    g.SetColWidths(0, 170);
    g.SetColWidths(1, 300);
    g.SetColWidths(2, 300);
    g.SetStretch(TRozciaganie::Kolumna, 3);
    // RowCount equals the number of report rows set above, so every index is valid. Only data rows
    // are auto-sized, so separators and chart rows keep the heights set in the loop.
    for (int r = 0; r < g.RowCount(); ++r)
        if (fRaport.wiersze[size_t(r)].rodzaj == TWierszRaportu::Rodzaj::Dane) g.AutoSizeRow(r);
    fOkno.OdswiezPasekStanu();
}
