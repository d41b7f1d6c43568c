// Measures every chart command, the report for visible expenses and the two calculators in the
// main window over a data file: from the command to the drawn chart (the chart view repainted).
// Prints one table row per command with its median beside the target.
//
//   kasomir-bench-wykresy FILE [--repeat N] [--target MS] [--target-report MS] [--target-c3c5 MS]
//                         [--only COMMAND]
// --target-c3c5 is the target of the savings indicator and the savings history (default --target).

#include "analysis/WykresyAnalizy.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Analizy.h"
#include "ui/pages/Kalkulatory.h"
#include "ui/pages/RaportWydatkow.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/WidokWykresu.h"
#include "WspolneBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace WspolneBench;

namespace {

// The median of `powtorzen` runs of `krok`, each after `przygotuj` (not counted); one warm-up run.
double Zmierz(int powtorzen, QApplication& app, const std::function<void()>& przygotuj, const std::function<void()>& krok) {
    std::vector<double> czasy;
    for (int i = 0; i < powtorzen + 1; ++i) {
        przygotuj();
        app.processEvents();
        const auto t0 = Zegarek::now();
        krok();
        if (i > 0) czasy.push_back(Ms(t0));
    }
    return Mediana(czasy);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);
    double celRaportu = 100.0;
    double celC3C5 = -1.0;
    QString tylko;
    std::vector<char*> argumenty;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--target-report") == 0 && i + 1 < argc) celRaportu = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-c3c5") == 0 && i + 1 < argc) celC3C5 = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) tylko = QString::fromLocal8Bit(argv[++i]);
        else argumenty.push_back(argv[i]);
    }
    TParametry p;
    p.powtorzen = 5;
    p.cel = 150.0;
    if (const int kod = PrzygotujPlik(int(argumenty.size()), argumenty.data(), "kasomir-bench-wykresy", tmp, p); kod >= 0)
        return kod;
    TCicheDialogi dialogi;
    {
        TFormGlowny okno;
        if (!PokazOkno(okno, 1280, 800)) return 1;
        auto malaTabela = [&] { okno.PokazTabele(Osoby); };
        for (const TPolecenieAnalizy& pol : PoleceniaWykresow()) {
            if (!tylko.isEmpty() && pol.nazwa != tylko) continue;
            const double ms = Zmierz(p.powtorzen, app, malaTabela, [&] {
                okno.Analizy()->WykonajWykres(pol.nazwa);
                okno.chart_Glowny->viewport()->repaint();
            });
            const bool c3c5 = pol.nazwa == QLatin1String("WskaznikPoziomuOszczedzania") ||
                              pol.nazwa == QLatin1String("StanyOszczednosciWCzasie");
            Wiersz(qUtf8Printable(QStringLiteral("chart: ") + pol.tytul.left(37)), ms, c3c5 && celC3C5 > 0 ? celC3C5 : p.cel);
            std::fflush(stdout);
        }
        if (tylko.isEmpty() || tylko == QLatin1String("Raport")) {
            // Every expense visible: the largest report there is.
            const double ms = Zmierz(p.powtorzen, app, [&] { okno.PokazTabele(Wydatki); }, [&] {
                okno.RaportWydatkow()->btn_Wydatki_RaportClick();
                okno.grid_Glowny->Widok()->viewport()->repaint();
            });
            Wiersz("report for visible expenses (all visible)", ms, celRaportu);
        }
        if (tylko.isEmpty() || tylko == QLatin1String("Kalkulatory")) {
            const double ms = Zmierz(p.powtorzen, app, malaTabela, [&] {
                okno.Kalkulatory()->btn_Narzedzia_InflacjaClick();
                okno.grid_Glowny->Widok()->viewport()->repaint();
            });
            Wiersz("inflation calculator with its chart", ms, p.cel);
        }
    }
    return 0;
}
