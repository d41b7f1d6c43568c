// Measures how long the main window takes to show the expense table of a data file: from
// PokazTabele(Wydatki) to the filled grid, and to the first painted picture of it.  Runs the real
// window offscreen on a copy of the file.  Prints one table row per measurement: the median, the
// target, and their ratio.
//
//   kasomir-bench-widok FILE [--repeat N] [--target MS]

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/Widoki.h"

#include "WspolneBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <vector>

using namespace WspolneBench;

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);

    TParametry parametry;
    if (const int blad = PrzygotujPlik(argc, argv, "kasomir-bench-widok", tmp, parametry); blad >= 0) return blad;
    const int powtorzen = parametry.powtorzen;
    const double cel = parametry.cel;
    TCicheDialogi dialogi;

    int wynik = 0;
    {
        TFormGlowny okno;
        if (!PokazOkno(okno, 1182, 666)) return 1;
        const int wydatkow = okno.DB()->Kolekcje()->Wydatki().Count();

        std::vector<double> pokaz, zObrazem;
        for (int i = 0; i < powtorzen + 1; ++i) {
            // Another table first, so that the expense button really rebuilds the grid.
            okno.PokazTabele(Osoby);
            app.processEvents();
            const auto t0 = Zegarek::now();
            okno.PokazTabele(Wydatki);
            const double t1 = Ms(t0);
            okno.grid_Glowny->Widok()->viewport()->repaint();
            const double t2 = Ms(t0);
            if (i > 0) {  // the first run warms caches
                pokaz.push_back(t1);
                zObrazem.push_back(t2);
            }
            if (okno.grid_Glowny->RowCount() != wydatkow + 1) {
                std::fprintf(stderr, "the grid holds %d rows for %d expenses\n", okno.grid_Glowny->RowCount() - 1,
                             wydatkow);
                wynik = 1;
            }
        }
        // The first showing after a change of the data: the view's snapshot of the expenses (and
        // what is worked out from it) is taken again.
        std::vector<double> poZmianie;
        for (int i = 0; i < powtorzen + 1; ++i) {
            okno.PokazTabele(Osoby);
            app.processEvents();
            okno.DB()->Kolekcje()->ZmienionoDane();
            const auto t0 = Zegarek::now();
            okno.PokazTabele(Wydatki);
            if (i > 0) poZmianie.push_back(Ms(t0));
        }
        char nazwa[64];
        std::snprintf(nazwa, sizeof nazwa, "show expenses (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(pokaz), cel);
        std::snprintf(nazwa, sizeof nazwa, "show expenses and paint (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(zObrazem), cel);
        // The target of a click that changes data: 100 ms up to 100,000 expenses, 500 ms beyond.
        std::snprintf(nazwa, sizeof nazwa, "show expenses after a change (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(poZmianie), wydatkow > 100000 ? 500.0 : 100.0);
    }
    return wynik;
}
