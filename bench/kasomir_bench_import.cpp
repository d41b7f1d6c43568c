// Measures the bank-statement import on a large file: a statement of N operations in the mBank
// layout (windows-1250, a preamble, two accounts) read and previewed (layout recognised, amounts
// and dates read, categories proposed from the household's past, duplicates looked for), and the
// import of every checked row with the savings update, saved in one transaction and reloaded.
// Each repetition works on a fresh copy of the data file.
//
//   kasomir-bench-import FILE [--repeat N] [--operations N] [--target MS] [--target-import MS]
// With KASOMIR_BENCH_SZCZEGOLY set, the steps of the preview are timed on the error stream.

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/CzytnikCSV.h"
#include "io/ImportWyciagu.h"
#include "util/Dialogi.h"
#include "util/Rejestr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// A statement as mBank writes it: merchants a household meets, amounts from a few złoty to a
// salary, two accounts, the dates of one year.
QByteArray Wyciag(int operacji) {
    const char* sklepy[] = {"ZAKUP PRZY UŻYCIU KARTY BIEDRONKA 3321 WARSZAWA", "LIDL GRÓJECKA WARSZAWA",
                            "ORLEN STACJA NR 412 PIASECZNO", "ŻABKA Z4521 K.1 WARSZAWA", "ROSSMANN 112 WARSZAWA",
                            "APTEKA POD ORŁEM", "KAUFLAND PIASECZNO", "PRZELEW \"Spółdzielnia Lipowa\"; CZYNSZ",
                            "EMPIK GALERIA MOKOTÓW", "SHELL 2231 RASZYN"};
    QString t = QStringLiteral("mBank S.A. Bankowość Detaliczna;\r\n#Klient;\r\nJAN KOWALSKI;\r\n\r\nLista operacji;\r\n\r\n"
                               "#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\r\n");
    unsigned x = 12345;
    for (int i = 0; i < operacji; ++i) {
        x = x * 1103515245u + 12345u;
        const int dzien = static_cast<int>((x >> 8) % 365);
        const QDate d = QDate(2024, 1, 1).addDays(dzien);
        const bool wplyw = (x >> 4) % 20 == 0;
        const int grosze = wplyw ? 300000 + static_cast<int>((x >> 3) % 500000) : 199 + static_cast<int>((x >> 5) % 40000);
        const QString kwota = (wplyw ? QString() : QStringLiteral("-")) + QString::number(grosze / 100) +
                              QLatin1Char(',') + QStringLiteral("%1").arg(grosze % 100, 2, 10, QLatin1Char('0'));
        const QString opis = wplyw ? QStringLiteral("PRZELEW PRZYCHODZĄCY WYNAGRODZENIE")
                                   : QString::fromUtf8(sklepy[(x >> 12) % std::size(sklepy)]);
        const QString rachunek = (x >> 16) % 4 == 0 ? QStringLiteral("Karta kredytowa 4455") : QStringLiteral("eKonto 3001");
        t += d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(";\"") + QString(opis).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
             QStringLiteral("\";") + rachunek + QStringLiteral(";Inne;") + kwota + QStringLiteral(" PLN;1 000,00 PLN;\r\n");
    }
    return NaStronaKodowa1250(t);
}

class TCicheDialogi final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override {
        std::fprintf(stderr, "box: %s\n", qUtf8Printable(k.tekst));
        return k.domyslny;
    }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication app(argc, argv);
    TCicheDialogi dialogi;
    UstawDialogi(&dialogi);

    QString zrodlo;
    int powtorzen = 5, operacji = 10000;
    double cel = 1000.0;
    double celImportu = -1.0;  // the preview's target unless given
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--operations") == 0 && i + 1 < argc) operacji = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-import") == 0 && i + 1 < argc) celImportu = std::atof(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-import FILE [--repeat N] [--operations N] [--target MS] [--target-import MS]\n");
        return 2;
    }
    const QString plikWyciagu = tmp.filePath(QStringLiteral("wyciag.csv"));
    {
        QFile f(plikWyciagu);
        if (!f.open(QIODevice::WriteOnly) || f.write(Wyciag(operacji)) < 0) return 1;
    }

    std::vector<double> podglad, import;
    int zaimportowano = 0;
    for (int r = 0; r < powtorzen; ++r) {
        const QString plik = tmp.filePath(QStringLiteral("bench-%1.dat").arg(r));
        if (!QFile::copy(zrodlo, plik)) {
            std::fprintf(stderr, "cannot copy %s\n", qUtf8Printable(zrodlo));
            return 1;
        }
        auto db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));

        auto t0 = Zegarek::now();
        TImportWyciagu imp(*db->Kolekcje());
        const bool szczegoly = qEnvironmentVariableIsSet("KASOMIR_BENCH_SZCZEGOLY");
        if (szczegoly) std::fprintf(stderr, "lists %.1f ms\n", Ms(t0));
        auto tabela = TCSVreader::ReadFile(plikWyciagu);
        if (szczegoly) std::fprintf(stderr, "read %.1f ms\n", Ms(t0));
        imp.UstawTabele(std::move(tabela));
        if (szczegoly) std::fprintf(stderr, "layout %.1f ms\n", Ms(t0));
        imp.Ustawienia().Oszczednosc = imp.Slowniki().Oszczednosci.value(0);
        imp.Ustawienia().Osoba = imp.Slowniki().Osoby.value(0);
        imp.Ustawienia().KategoriaWydatkow = imp.Slowniki().KategorieWydatkow.value(0);
        imp.Ustawienia().KategoriaPrzychodow = imp.Slowniki().KategoriePrzychodow.value(0);
        imp.Ustawienia().AktualizujOszczednosci = true;
        imp.ZbudujPodglad();
        podglad.push_back(Ms(t0));
        if (szczegoly) {
            const auto t1 = Zegarek::now();
            imp.ZbudujPodglad();
            std::fprintf(stderr, "preview again (index built) %.1f ms\n", Ms(t1));
        }

        t0 = Zegarek::now();
        const QStringList bledy = imp.Waliduj();
        if (!bledy.isEmpty()) {
            std::fprintf(stderr, "validation: %s\n", qUtf8Printable(bledy.first()));
            return 1;
        }
        zaimportowano = imp.Importuj(QString()).Dodano;
        if (szczegoly) std::fprintf(stderr, "validated and added %.1f ms\n", Ms(t0));
        const QStringList raport = imp.ZapiszImport(*db);
        if (szczegoly) std::fprintf(stderr, "saved and reloaded %.1f ms\n", Ms(t0));
        import.push_back(Ms(t0));
        if (!raport.isEmpty()) {
            std::fprintf(stderr, "save report: %s\n", qUtf8Printable(raport.join(QLatin1Char(' '))));
            return 1;
        }
        db.reset();
        QFile::remove(plik);
    }
    char nazwa[64];
    std::snprintf(nazwa, sizeof nazwa, "statement of %d: read and preview", operacji);
    Wiersz(nazwa, Mediana(podglad), cel);
    std::snprintf(nazwa, sizeof nazwa, "import %d rows, savings update, saved", zaimportowano);
    Wiersz(nazwa, Mediana(import), celImportu > 0 ? celImportu : cel);
    return 0;
}
