// Export of the whole expense view of the main window to each format, and the import of a
// 10,000-row file.  The export is measured as the user waits for it: from the grid as shown to
// the finished file (describing the grid and writing it); the import from the file to the
// appended entries (reading, resolving, checking, appending).  Runs the real window offscreen on
// a copy of the file.  Prints one table row per measurement: median and target.
//
//   kasomir-bench-eksport FILE [--repeat N] [--target-ciezkie MS] [--target-pdf MS] [--target-lekkie MS]
//                        [--target-import MS] [--only xlsx|docx|pdf|csv|txt|html|import]

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/Eksport.h"
#include "io/ImportDanych.h"
#include "io/TabeleDanych.h"
#include "pdf/EksportPdf.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Eksport.h"
#include "ui/window/OknoGlowne.h"

#include "WspolneBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using WspolneBench::Mediana;
using WspolneBench::Zegarek;

// The processor time of the last Zmierz (median): on a shared machine it shows what the wall
// time would be without the other load.
double gCzasProcesora = 0;

double Zmierz(int powtorzen, const std::function<void()>& f, const std::function<void()>& poKazdym = nullptr) {
    std::vector<double> czasy, procesor;
    for (int i = 0; i < powtorzen; ++i) {
        const auto t0 = Zegarek::now();
        const std::clock_t c0 = std::clock();
        f();
        czasy.push_back(std::chrono::duration<double, std::milli>(Zegarek::now() - t0).count());
        procesor.push_back(double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC);
        if (poKazdym) poKazdym();
    }
    gCzasProcesora = Mediana(procesor);
    return Mediana(czasy);
}

void Wiersz(const QString& nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", qUtf8Printable(nazwa), program, cel,
                cel > 0 ? program / cel : 0.0);
    std::fprintf(stderr, "  (processor time %.0f ms)\n", gCzasProcesora);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    WspolneBench::PrzygotujSrodowisko(tmp);
    QApplication aplikacja(argc, argv);
    QString zrodlo;
    int powtorzen = 7;
    double celCiezkie = 1000, celPdf = 1500, celLekkie = 250, celImport = 1000;
    QString tylko;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target-ciezkie") == 0 && i + 1 < argc) celCiezkie = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-lekkie") == 0 && i + 1 < argc) celLekkie = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-pdf") == 0 && i + 1 < argc) celPdf = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-import") == 0 && i + 1 < argc) celImport = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) tylko = QString::fromLatin1(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE [--repeat N] [--target-ciezkie MS] [--target-lekkie MS] [--target-import MS]\n", argv[0]);
        return 2;
    }
    // The window opens a copy that the program's settings (in `tmp`) name.
    QByteArray sciezka = zrodlo.toLocal8Bit();
    char* argumenty[] = {argv[0], sciezka.data()};
    WspolneBench::TParametry parametry;
    if (const int blad = WspolneBench::PrzygotujPlik(2, argumenty, argv[0], tmp, parametry); blad >= 0) return blad;
    WspolneBench::TCicheDialogi dialogi;
    {
        TFormGlowny okno;
        if (!WspolneBench::PokazOkno(okno, 1182, 666)) return 1;
        okno.PokazTabele(Wydatki);
        const int wierszy = okno.grid_Glowny->RowCount() - 1;
        for (TFormatEksportu f : {TFormatEksportu::Xlsx, TFormatEksportu::Docx, TFormatEksportu::Pdf, TFormatEksportu::Csv,
                                  TFormatEksportu::Txt, TFormatEksportu::Html}) {
            if (!tylko.isEmpty() && tylko != RozszerzenieFormatu(f)) continue;
            const QString cel = tmp.filePath(QStringLiteral("wydatki.") + RozszerzenieFormatu(f));
            const bool ciezki = f == TFormatEksportu::Xlsx || f == TFormatEksportu::Docx || f == TFormatEksportu::Pdf;
            // Fewer runs of the heavy formats: each takes seconds on a large file.
            const double ms = Zmierz(ciezki ? std::min(powtorzen, 3) : powtorzen, [&] {
                EksportujWidok(*TEksport::ZrodloGridu(*okno.grid_Glowny, QStringLiteral("Wydatki")), f, cel);
            });
            Wiersz(QStringLiteral("export of the expense view to %1 (%2 rows)").arg(RozszerzenieFormatu(f)).arg(wierszy), ms,
                   f == TFormatEksportu::Pdf ? celPdf : ciezki ? celCiezkie : celLekkie);
        }

        if (!tylko.isEmpty() && tylko != QLatin1String("import")) {
            return 0;
        }
        // A 10,000-row file: the first rows of the table as the export writes them.
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TWidokTabeli opis = OpisTabeliDanych(k, Wydatki, QStringLiteral("Wydatki"));
        if (opis.wiersze.size() > 10001) opis.wiersze.resize(10001);
        const QString csv = tmp.filePath(QStringLiteral("import.csv"));
        ZapiszCsv(opis, csv);
        int zaimportowano = 0;
        const double ms = Zmierz(
            powtorzen,
            [&] {
                TImportDanych imp(k, Wydatki);
                imp.WczytajPlik(csv, true);
                zaimportowano = imp.Importuj(std::vector<bool>(imp.Wiersze().size(), true));
            },
            [&] { k.Wydatki().UsunJesli([](const TWydatek& w) { return w.Zmiany() == Dodano; }); });
        if (zaimportowano != int(opis.wiersze.size()) - 1)
            std::fprintf(stderr, "imported %d of %d rows\n", zaimportowano, int(opis.wiersze.size()) - 1);
        Wiersz(QStringLiteral("import of a %1-row file into expenses").arg(opis.wiersze.size() - 1), ms, celImport);
    }
    return 0;
}
