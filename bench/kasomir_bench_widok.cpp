// Measures how long the main window takes to show the expense table of a data file: from
// PokazTabele(Wydatki) to the filled grid, and to the first painted picture of it.  Runs the real
// window offscreen on a copy of the file.  Prints one table row per measurement: the median, the
// target, and their ratio.
//
//   kasomir-bench-widok FILE [--repeat N] [--target MS]

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/Grid.h"
#include "ui/OknoGlowne.h"
#include "ui/Widoki.h"
#include "util/Dialogi.h"
#include "util/Rejestr.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Zegarek = std::chrono::steady_clock;

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double Ms(Zegarek::time_point od) {
    return std::chrono::duration<double, std::milli>(Zegarek::now() - od).count();
}

void Wiersz(const char* nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, cel, cel > 0 ? program / cel : 0.0);
}

// Answers every message box with its default button, quietly.
class TCicheDialogi final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override { return k.domyslny; }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir tmp;
    // The program's settings go to a store of their own, never the user's.
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);

    QString zrodlo;
    int powtorzen = 7;
    double cel = 150.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-widok FILE [--repeat N] [--target MS]\n");
        return 2;
    }
    const QString plik = tmp.filePath(QStringLiteral("bench.dat"));
    if (!QFile::copy(zrodlo, plik)) {
        std::fprintf(stderr, "cannot copy %s\n", qUtf8Printable(zrodlo));
        return 1;
    }
    ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), plik);
    ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
    TCicheDialogi dialogi;
    UstawDialogi(&dialogi);

    int wynik = 0;
    {
        TFormGlowny okno;
        if (!okno.Uruchomiony() || !okno.DB() || !okno.DB()->Kolekcje()) {
            std::fprintf(stderr, "the data file did not open\n");
            UstawDialogi(nullptr);
            return 1;
        }
        okno.resize(1182, 666);
        okno.show();
        app.processEvents();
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
        char nazwa[64];
        std::snprintf(nazwa, sizeof nazwa, "show expenses (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(pokaz), cel);
        std::snprintf(nazwa, sizeof nazwa, "show expenses and paint (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(zObrazem), cel);
    }
    UstawDialogi(nullptr);
    return wynik;
}
