// Measures the views around the expense grid of a data file in the real main window, offscreen:
// opening the month split, switching to another month tab, applying a header filter and
// refreshing the status bar.  Prints one table row per measurement: the median, the target and
// their ratio.
//
//   kasomir-bench-widoki-wpisow FILE [--repeat N] [--target MS] [--target-status MS] [--zrzut PNG]
//
// --zrzut saves a picture of the window at the end: the expenses filtered by "Kto", scrolled to
// the middle of what is left.

#include "WspolneBench.h"
#include "ui/grid/Grid.h"
#include "ui/pages/WidokiWpisow.h"
#include "ui/window/PasekStanu.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTabBar>

#include <functional>

namespace {

using namespace WspolneBench;

double Zmierz(int powtorzen, const std::function<void()>& przed, const std::function<void()>& akcja) {
    std::vector<double> t;
    for (int i = 0; i < powtorzen + 1; ++i) {
        if (przed) przed();
        const auto t0 = Zegarek::now();
        akcja();
        if (i > 0) t.push_back(Ms(t0));  // the first run warms caches
    }
    return Mediana(t);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);

    // --target-status is ours; the rest is read as by every benchmark of the window.
    double celPaska = 5.0;
    QString zrzut;
    std::vector<char*> argumenty;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--target-status") == 0 && i + 1 < argc) celPaska = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--zrzut") == 0 && i + 1 < argc) zrzut = QString::fromLocal8Bit(argv[++i]);
        else argumenty.push_back(argv[i]);
    }
    TParametry p;
    if (const int kod = PrzygotujPlik(int(argumenty.size()), argumenty.data(), "kasomir-bench-widoki-wpisow", tmp, p);
        kod >= 0)
        return kod;
    TCicheDialogi dialogi;
    {
        TFormGlowny okno;
        if (!PokazOkno(okno, 1182, 666)) return 1;
        TWidokiWpisow* v = okno.WidokiWpisow();
        QTabBar* zakladki = okno.ts_Zakladki;
        const int powtorzen = p.powtorzen;

        const double podzial = Zmierz(powtorzen, [&] { okno.PokazTabele(Osoby); }, [&] { v->PodzielNaMiesiace(Wydatki); });
        int nr = 0;
        const double zakladka = Zmierz(powtorzen, nullptr, [&] {
            if (zakladki->count() > 1) zakladki->setCurrentIndex(++nr % zakladki->count());
        });
        v->PokazWszystkie(Wydatki);
        app.processEvents();
        const double pasek = Zmierz(powtorzen, nullptr, [&] { okno.OdswiezPasekStanu(); });
        QAction* wartosc = nullptr;
        for (QAction* a : v->MenuNaglowka(6)->actions())
            if (a->isCheckable()) {
                wartosc = a;
                break;
            }
        const double filtr = Zmierz(powtorzen, [&] { v->UsunFiltr(6); }, [&] {
            if (wartosc) wartosc->trigger();
        });
        if (!zrzut.isEmpty()) {
            if (wartosc) wartosc->trigger();
            TGrid& g = *okno.grid_Glowny;
            const int srodek = g.Widok()->model()->rowCount() / 2;
            g.Widok()->scrollTo(g.Widok()->model()->index(srodek, 2), QAbstractItemView::PositionAtCenter);
            // The update check's passing message (it cannot reach its server here) would stand
            // in the panels' place for its five seconds.
            okno.PasekStanu()->clearMessage();
            app.processEvents();
            if (!okno.grab().save(zrzut)) std::fprintf(stderr, "cannot save %s\n", qUtf8Printable(zrzut));
        }
        Wiersz("open the month split of expenses", podzial, p.cel);
        Wiersz("switch to another month tab", zakladka, p.cel);
        Wiersz("apply a header filter (Kto)", filtr, p.cel);
        Wiersz("refresh the status bar", pasek, celPaska);
    }
    return 0;
}
