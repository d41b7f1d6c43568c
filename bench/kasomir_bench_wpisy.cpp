// Measures the entry actions of the main window on a large file, with the automatic saving of
// expenses and savings on: opening the add dialog (from the click to the dialog about to show,
// its list of comments filled), adding one expense through its dialog (from OK to the grid shown
// again), changing one amount in the grid with its savings question answered Yes, and
// deleting one expense.  Runs the real window offscreen on a copy of the file.
//
//   kasomir-bench-wpisy FILE [--repeat N] [--target MS]

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/Wpisy.h"

#include "WspolneBench.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <vector>

using namespace WspolneBench;

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    PrzygotujSrodowisko(tmp);
    QApplication app(argc, argv);

    TParametry parametry;
    if (const int blad = PrzygotujPlik(argc, argv, "kasomir-bench-wpisy", tmp, parametry); blad >= 0) return blad;
    const int powtorzen = parametry.powtorzen;
    const double cel = parametry.cel;
    TCicheDialogi dialogi(true, true);
    // The moment the dialog is about to show, and the moment OK is pressed.
    static Zegarek::time_point pokazany, ok;
    UstawPokazywanieModalne([](QDialog& d) {
        if (auto* f = qobject_cast<TFormDodajWpis*>(&d)) {
            pokazany = Zegarek::now();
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
        // A user who has every change saved at once, set before the window is first shown.
        if (TOpcje* o = okno.Opcje()) {
            o->SetAutomatycznieZapisujWydatki(true);
            o->SetAutomatycznieZapisujOszczednosci(true);
        }
        if (!PokazOkno(okno, 1182, 666)) return 1;
        okno.PokazTabele(Wydatki);
        app.processEvents();
        TGrid& g = *okno.grid_Glowny;
        TWpisy& wpisy = *okno.Wpisy();
        const int wydatkow = okno.DB()->Kolekcje()->Wydatki().Count();

        std::vector<double> otworz, dodaj, zmien, usun;
        for (int i = 0; i < powtorzen + 1; ++i) {
            const auto klik = Zegarek::now();
            wpisy.btn_Wydatki_DodajClick();
            const double tDodaj = Ms(ok);
            const double tOtworz = std::chrono::duration<double, std::milli>(pokazany - klik).count();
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
                otworz.push_back(tOtworz);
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
        std::snprintf(nazwa, sizeof nazwa, "open the add dialog (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(otworz), cel);
        std::snprintf(nazwa, sizeof nazwa, "add one expense, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(dodaj), cel);
        std::snprintf(nazwa, sizeof nazwa, "change one amount, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(zmien), cel);
        std::snprintf(nazwa, sizeof nazwa, "delete one expense, autosave (%d rows)", wydatkow);
        Wiersz(nazwa, Mediana(usun), cel);
    }
    UstawPokazywanieModalne({});
    return wynik;
}
