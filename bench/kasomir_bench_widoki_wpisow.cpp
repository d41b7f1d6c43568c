// Measures the views around the expense grid of a data file in the real main window, offscreen:
// opening the month split, switching to another month tab, applying a header filter and
// refreshing the status bar.  Prints one table row per measurement: the median, the target and
// their ratio.
//
//   kasomir-bench-widoki-wpisow FILE [--repeat N] [--target MS] [--target-status MS]

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/Grid.h"
#include "ui/OknoGlowne.h"
#include "ui/WidokiWpisow.h"
#include "util/Dialogi.h"
#include "util/Rejestr.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Zegarek = std::chrono::steady_clock;

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void Wiersz(const char* nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, cel, cel > 0 ? program / cel : 0.0);
}

double Zmierz(int powtorzen, const std::function<void()>& przed, const std::function<void()>& akcja) {
    std::vector<double> t;
    for (int i = 0; i < powtorzen + 1; ++i) {
        if (przed) przed();
        const auto t0 = Zegarek::now();
        akcja();
        const double ms = std::chrono::duration<double, std::milli>(Zegarek::now() - t0).count();
        if (i > 0) t.push_back(ms);
    }
    return Mediana(t);
}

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
    int powtorzen = 7;
    double cel = 150.0, celPaska = 5.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-status") == 0 && i + 1 < argc) celPaska = std::atof(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-widoki-wpisow FILE [--repeat N] [--target MS] [--target-status MS]\n");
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
        if (!okno.Uruchomiony() || !okno.DB() || !okno.DB()->Kolekcje()) {
            std::fprintf(stderr, "the data file did not open\n");
            UstawDialogi(nullptr);
            return 1;
        }
        okno.resize(1182, 666);
        okno.show();
        app.processEvents();
        TWidokiWpisow* v = okno.WidokiWpisow();
        QTabBar* zakladki = okno.ts_Zakladki;

        const double podzial = Zmierz(powtorzen, [&] { okno.PokazTabele(Osoby); }, [&] { v->PodzielNaMiesiace(Wydatki); });
        int nr = 0;
        const double zakladka = Zmierz(powtorzen, nullptr, [&] {
            if (zakladki->count() > 1) zakladki->setCurrentIndex(++nr % zakladki->count());
        });
        v->PokazWszystkie(Wydatki);
        app.processEvents();
        const double pasek = Zmierz(powtorzen, nullptr, [&] { okno.OdswiezPasekStanu(); });
        QMenu* kto = v->MenuNaglowka(6);
        QAction* wartosc = nullptr;
        for (QAction* a : kto->actions())
            if (a->isCheckable()) {
                wartosc = a;
                break;
            }
        const double filtr = Zmierz(powtorzen, [&] { v->UsunFiltr(6); }, [&] {
            if (wartosc) wartosc->trigger();
        });
        Wiersz("open the month split of expenses", podzial, cel);
        Wiersz("switch to another month tab", zakladka, cel);
        Wiersz("apply a header filter (Kto)", filtr, cel);
        Wiersz("refresh the status bar", pasek, celPaska);
    }
    UstawDialogi(nullptr);
    return 0;
}
