// Measures the entry actions of the main window on a large file, with the automatic saving of
// expenses and savings on: adding one expense through its dialog (from OK to the grid shown
// again), changing one amount in the grid with its savings question answered Yes, and
// deleting one expense.  Runs the real window offscreen on a copy of the file.
//
//   kasomir-bench-wpisy FILE [--repeat N] [--target MS]

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/FormDodajWpis.h"
#include "ui/Grid.h"
#include "ui/Modalne.h"
#include "ui/OknoGlowne.h"
#include "ui/Wpisy.h"
#include "util/Dialogi.h"
#include "util/Rejestr.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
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

void Wiersz(const char* nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, cel, cel > 0 ? program / cel : 0.0);
}

// Answers every message box with Yes (or its default button), quietly; counts the errors.
class TCicheDialogi final : public IDialogi {
public:
    int bledy = 0;
    TPrzycisk Pokaz(const TKomunikat& k) override {
        if (k.tytul == Tytuly::Blad) {
            ++bledy;
            std::fprintf(stderr, "error box: %s\n", qUtf8Printable(k.tekst));
        }
        return (k.przyciski & pTak) ? pTak : k.domyslny;
    }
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
    double cel = 150.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-wpisy FILE [--repeat N] [--target MS]\n");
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
    // The moment OK is pressed.
    static Zegarek::time_point ok;
    UstawPokazywanieModalne([](QDialog& d) {
        if (auto* f = qobject_cast<TFormDodajWpis*>(&d)) {
            f->e_Kwota->setText(QStringLiteral("12,34"));
            ok = Zegarek::now();
            f->accept();
            return f->result();
        }
        return int(QDialog::Rejected);
    });

    int wynik = 0;
    {
        TFormGlowny okno;
        if (!okno.Uruchomiony() || !okno.DB() || !okno.DB()->Kolekcje()) {
            std::fprintf(stderr, "the data file did not open\n");
            return 1;
        }
        okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
        okno.Opcje()->SetAutomatycznieZapisujOszczednosci(true);
        okno.resize(1182, 666);
        okno.show();
        okno.PokazTabele(Wydatki);
        app.processEvents();
        TGrid& g = *okno.grid_Glowny;
        TWpisy& wpisy = *okno.Wpisy();
        const int wydatkow = okno.DB()->Kolekcje()->Wydatki().Count();

        std::vector<double> dodaj, zmien, usun;
        for (int i = 0; i < powtorzen + 1; ++i) {
            wpisy.btn_Wydatki_DodajClick();
            const double tDodaj = Ms(ok);
            app.processEvents();

            // The amount of the top row, alternating so that every run changes it.
            TGridModel& m = g.Model();
            const QString kwota = i % 2 ? QStringLiteral("77,70") : QStringLiteral("88,80");
            auto t0 = Zegarek::now();
            m.setData(m.index(m.ModelRow(1), 2), kwota, Qt::EditRole);
            const double tZmien = Ms(t0);
            app.processEvents();

            g.SetCurrent(2, 1);
            okno.indexZaznaczonegoWiersza = 1;
            t0 = Zegarek::now();
            wpisy.UsunWybranaPozycje();
            const double tUsun = Ms(t0);
            app.processEvents();
            if (i > 0) {
                dodaj.push_back(tDodaj);
                zmien.push_back(tZmien);
                usun.push_back(tUsun);
            }
        }
        if (okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki()) {
            std::fprintf(stderr, "the expenses were left unsaved\n");
            wynik = 1;
        }
        if (dialogi.bledy > 0) wynik = 1;
        char nazwa[64];
        std::snprintf(nazwa, sizeof nazwa, "add one expense, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(dodaj), cel);
        std::snprintf(nazwa, sizeof nazwa, "change one amount, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(zmien), cel);
        std::snprintf(nazwa, sizeof nazwa, "delete one expense, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(usun), cel);
    }
    UstawPokazywanieModalne({});
    UstawDialogi(nullptr);
    return wynik;
}
