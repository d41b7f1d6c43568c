// Measures every analysis table over a data file: the engine and the table builder alone, and
// the whole command in the main window (engine, builder and the filled grid).  Runs the real
// window offscreen on a copy of the file.  Prints one table row per command with the medians
// beside the targets.
//
//   kasomir-bench-analizy FILE [--repeat N] [--target-engine MS] [--target MS] [--only COMMAND]

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/pages/Analizy.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "WspolneBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace WspolneBench;

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);

    // --target-engine and --only are ours; the rest is read as by every benchmark of the window.
    double celSilnika = 50.0;
    QString tylko;
    std::vector<char*> argumenty;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--target-engine") == 0 && i + 1 < argc) celSilnika = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) tylko = QString::fromLocal8Bit(argv[++i]);
        else argumenty.push_back(argv[i]);
    }
    TParametry parametry;
    parametry.powtorzen = 5;
    parametry.cel = 300.0;
    if (const int kod = PrzygotujPlik(int(argumenty.size()), argumenty.data(), "kasomir-bench-analizy", tmp, parametry);
        kod >= 0)
        return kod;
    const int powtorzen = parametry.powtorzen;
    const double cel = parametry.cel;
    TCicheDialogi dialogi;
    {
        TFormGlowny okno;
        // KASOMIR_BENCH_TEKSTY=1: the tables written into the grid cell by cell, for comparison.
        if (okno.Analizy() && qEnvironmentVariableIntValue("KASOMIR_BENCH_TEKSTY") == 1) okno.Analizy()->UstawLeniwe(false);
        if (!PokazOkno(okno, 1182, 666)) return 1;
        if (!okno.DB()->Analiza()) {
            std::fprintf(stderr, "the data file has no analysis\n");
            return 1;
        }
        TAnaliza& a = *okno.DB()->Analiza();
        const QStringList kategorie = KategorieDoWyboru(a, false);
        const QStringList kategoriePrzychodow = KategorieDoWyboru(a, true);
        okno.Analizy()->ZapytajOKategorie = [&](const QStringList& k) { return k.value(0); };
        std::printf("| %-44s | %9s | %9s | %9s | %9s |\n", "analysis table (median)", "engine", "target", "+ grid", "target");
        for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
            if (!tylko.isEmpty() && p.nazwa != tylko) continue;
            const QString kategoria = p.kategoria ? (p.nazwa.startsWith(QLatin1String("Przychody")) ? kategoriePrzychodow.value(0)
                                                                                                    : kategorie.value(0))
                                                  : QString();
            std::vector<double> silnik, razem;
            for (int i = 0; i < powtorzen + 1; ++i) {
                // The lists in the expense view's order, as after working there; then a small table,
                // so that emptying the large expense grid is not counted.
                okno.PokazTabele(Wydatki);
                okno.PokazTabele(Osoby);
                app.processEvents();
                auto t0 = Zegarek::now();
                const TTabelaAnalizy t = ZbudujTabeleAnalizy(a, p.nazwa, {}, kategoria);
                const double ms = Ms(t0);
                okno.PokazTabele(Wydatki);
                okno.PokazTabele(Osoby);
                app.processEvents();
                t0 = Zegarek::now();
                okno.Analizy()->WykonajPolecenie(p.nazwa);
                okno.grid_Glowny->Widok()->viewport()->repaint();
                const double msRazem = Ms(t0);
                if (i > 0) {
                    silnik.push_back(ms);
                    razem.push_back(msRazem);
                }
            }
            std::printf("| %s | %6.1f ms | %6.0f ms | %6.1f ms | %6.0f ms |\n", qUtf8Printable(p.tytul.left(44).leftJustified(44)),
                        Mediana(silnik), celSilnika, Mediana(razem), cel);
            std::fflush(stdout);
        }
    }
    return 0;
}
