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
#include "ui/Analizy.h"
#include "ui/Grid.h"
#include "ui/OknoGlowne.h"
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

double Ms(Zegarek::time_point od) { return std::chrono::duration<double, std::milli>(Zegarek::now() - od).count(); }

class TCicheDialogi final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override { return k.domyslny; }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir tmp;
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);

    QString zrodlo;
    int powtorzen = 5;
    double celSilnika = 50.0, cel = 300.0;
    QString tylko;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target-engine") == 0 && i + 1 < argc) celSilnika = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) tylko = QString::fromLocal8Bit(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-analizy FILE [--repeat N] [--target-engine MS] [--target MS]\n");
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
    {
        TFormGlowny okno;
        if (!okno.Uruchomiony() || !okno.DB() || !okno.DB()->Analiza()) {
            std::fprintf(stderr, "the data file did not open\n");
            UstawDialogi(nullptr);
            return 1;
        }
        okno.resize(1182, 666);
        okno.show();
        app.processEvents();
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
    UstawDialogi(nullptr);
    return 0;
}
