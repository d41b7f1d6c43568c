// Export of the whole expense table to each format, and the import of a 10,000-row file.  The
// export is measured from the collections to the finished file (describing the table and
// writing it); the import from the file to the appended entries (reading, resolving, checking,
// appending).  Prints one table row per measurement: median and target.
//
//   kasomir-bench-eksport FILE [--repeat N] [--target-ciezkie MS] [--target-lekkie MS] [--target-import MS]

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/Eksport.h"
#include "io/ImportDanych.h"
#include "io/TabeleDanych.h"
#include "pdf/EksportPdf.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

double Zmierz(int powtorzen, const std::function<void()>& f, const std::function<void()>& poKazdym = nullptr) {
    std::vector<double> czasy;
    for (int i = 0; i < powtorzen; ++i) {
        const auto t0 = Zegarek::now();
        f();
        czasy.push_back(std::chrono::duration<double, std::milli>(Zegarek::now() - t0).count());
        if (poKazdym) poKazdym();
    }
    return Mediana(czasy);
}

void Wiersz(const QString& nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", qUtf8Printable(nazwa), program, cel,
                cel > 0 ? program / cel : 0.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    QString plik;
    int powtorzen = 7;
    double celCiezkie = 2000, celLekkie = 500, celImport = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target-ciezkie") == 0 && i + 1 < argc) celCiezkie = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-lekkie") == 0 && i + 1 < argc) celLekkie = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-import") == 0 && i + 1 < argc) celImport = std::atof(argv[++i]);
        else plik = QString::fromLocal8Bit(argv[i]);
    }
    if (plik.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE [--repeat N] [--target-ciezkie MS] [--target-lekkie MS] [--target-import MS]\n", argv[0]);
        return 2;
    }
    QTemporaryDir tmp;
    TProjektDB db(std::make_unique<TPlikiDB>(plik));
    TKolekcjeDanych& k = *db.Kolekcje();

    for (TFormatEksportu f : {TFormatEksportu::Xlsx, TFormatEksportu::Docx, TFormatEksportu::Pdf, TFormatEksportu::Csv,
                              TFormatEksportu::Txt, TFormatEksportu::Html}) {
        const QString cel = tmp.filePath(QStringLiteral("wydatki.") + RozszerzenieFormatu(f));
        // Fewer runs of the heavy formats on large files: each takes seconds.
        const int n = (f == TFormatEksportu::Pdf || f == TFormatEksportu::Docx || f == TFormatEksportu::Xlsx)
                          ? std::min(powtorzen, 3) : powtorzen;
        const double ms = Zmierz(n, [&] { EksportujWidok(OpisTabeliDanych(k, Wydatki, QStringLiteral("Wydatki")), f, cel); });
        const bool ciezki = f == TFormatEksportu::Xlsx || f == TFormatEksportu::Docx || f == TFormatEksportu::Pdf;
        Wiersz(QStringLiteral("export of the expense table to ") + RozszerzenieFormatu(f), ms, ciezki ? celCiezkie : celLekkie);
    }

    // A 10,000-row file: the first rows of the table as the export writes them.
    TOpisTabeli opis = OpisTabeliDanych(k, Wydatki, QStringLiteral("Wydatki"));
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
    return 0;
}
