// Measures the raw view of the expense table on the database page: from the menu item
// "Wydatki" of "ZAWARTOŚĆ TABEL" to the filled grid, and to its first painted picture, in the
// real window offscreen on a copy of the file.  The target is 100 ms at 100,000 rows, growing
// linearly beyond (bench/run passes it).
//
//   kasomir-bench-baza FILE [--repeat N] [--target MS]

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/pages/StronaBazyDanych.h"
#include "ui/window/OknoGlowne.h"

#include "WspolneBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <ctime>
#include <vector>

using namespace WspolneBench;

namespace {

// CPU time of this thread: on a machine shared with other work the wall clock also counts the
// time the program waited for a core, this does not.
double MsProcesora() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);

    TParametry parametry;
    parametry.cel = 100.0;
    if (const int blad = PrzygotujPlik(argc, argv, "kasomir-bench-baza", tmp, parametry); blad >= 0) return blad;
    TCicheDialogi dialogi(false, true);

    int wynik = 0;
    {
        TFormGlowny okno;
        if (!PokazOkno(okno, 1280, 800)) return 1;
        const long long wierszy = okno.DB()->DataBase().Liczba(QStringLiteral("SELECT count(*) FROM Wydatki"));

        std::vector<double> pokaz, zObrazem, procesor;
        for (int i = 0; i < parametry.powtorzen + 1; ++i) {
            okno.StronaBazyDanych()->PokazWidokSurowy(QStringLiteral("mi_DB_Osoby"));
            app.processEvents();
            const auto t0 = Zegarek::now();
            const double c0 = MsProcesora();
            okno.StronaBazyDanych()->PokazWidokSurowy(QStringLiteral("mi_DB_Wydatki"));
            const double t1 = Ms(t0);
            okno.grid_Glowny->Widok()->viewport()->repaint();
            const double t2 = Ms(t0);
            const double c2 = MsProcesora() - c0;
            if (i > 0) {  // the first run warms caches
                pokaz.push_back(t1);
                zObrazem.push_back(t2);
                procesor.push_back(c2);
            }
            if (okno.grid_Glowny->RowCount() != wierszy + 1 || dialogi.bledy) {
                std::fprintf(stderr, "the grid holds %d rows for %lld expenses\n", okno.grid_Glowny->RowCount() - 1,
                             wierszy);
                wynik = 1;
            }
        }
        char nazwa[64];
        std::snprintf(nazwa, sizeof nazwa, "raw view of Wydatki (%lld rows)", wierszy);
        Wiersz(nazwa, Mediana(pokaz), parametry.cel);
        std::snprintf(nazwa, sizeof nazwa, "raw view of Wydatki and paint (%lld rows)", wierszy);
        Wiersz(nazwa, Mediana(zObrazem), parametry.cel);
        std::snprintf(nazwa, sizeof nazwa, "raw view and paint, thread CPU (%lld rows)", wierszy);
        Wiersz(nazwa, Mediana(procesor), parametry.cel);
    }
    return wynik;
}
