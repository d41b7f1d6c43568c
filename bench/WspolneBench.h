#pragma once

// What the benchmarks of the main window share: the median of the runs, the table row they print,
// a dialog service that answers without a user, and the set-up of a copy of the data file that
// the program's own settings (in a temporary folder, never the user's) name.

#include "db/ProjektDB.h"
#include "ui/pages/Widoki.h"
#include "ui/window/OknoGlowne.h"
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
#include <ctime>
#include <vector>

namespace WspolneBench {

// The benchmarks' clock: wall time, or with KASOMIR_BENCH_CPU=1 the CPU time of the process
// (on a machine shared by many builds, wall time also measures the wait for a core).
struct Zegarek {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Zegarek, duration>;
    static constexpr bool is_steady = true;
    static time_point now() {
        static const bool cpu = qEnvironmentVariableIntValue("KASOMIR_BENCH_CPU") == 1;
        if (cpu) {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return time_point(duration(rep(t.tv_sec) * 1000000000 + t.tv_nsec));
        }
        return time_point(std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch()));
    }
};

inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

inline double Ms(Zegarek::time_point od) {
    return std::chrono::duration<double, std::milli>(Zegarek::now() - od).count();
}

// One row of the table: the measured median, the target and their ratio.
inline void Wiersz(const char* nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, cel, cel > 0 ? program / cel : 0.0);
}

// Answers every message box quietly: with its default button, or with Yes where the box offers it
// (odpowiadajTak).  With zglaszajBledy every error box is printed to stderr and counted.  It is
// the program's dialog service while it lives.
class TCicheDialogi final : public IDialogi {
public:
    explicit TCicheDialogi(bool odpowiadajTak = false, bool zglaszajBledy = false)
        : fTak(odpowiadajTak), fBledy(zglaszajBledy) {
        UstawDialogi(this);
    }
    ~TCicheDialogi() override { UstawDialogi(nullptr); }
    TCicheDialogi(const TCicheDialogi&) = delete;
    TCicheDialogi& operator=(const TCicheDialogi&) = delete;
    int bledy = 0;
    TPrzycisk Pokaz(const TKomunikat& k) override {
        if (fBledy && k.tytul == Tytuly::Blad) {
            ++bledy;
            std::fprintf(stderr, "error box: %s\n", qUtf8Printable(k.tekst));
        }
        return (fTak && (k.przyciski & pTak)) ? pTak : k.domyslny;
    }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }

private:
    bool fTak;
    bool fBledy;
};

// Before the QApplication: the offscreen platform unless another is asked for, and the
// program's settings in `tmp`.
inline void PrzygotujSrodowisko(const QTemporaryDir& tmp) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
}

struct TParametry {
    QString plik;  // the copy the window opens
    int powtorzen = 7;
    double cel = 150.0;
};

// Reads "FILE [--repeat N] [--target MS]", copies FILE into `tmp` and makes the settings name the
// copy.  Returns -1 when all is ready, otherwise the exit code of the program (the reason printed).
inline int PrzygotujPlik(int argc, char* argv[], const char* program, const QTemporaryDir& tmp, TParametry& p) {
    QString zrodlo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) p.powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) p.cel = std::atof(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE [--repeat N] [--target MS]\n", program);
        return 2;
    }
    p.plik = tmp.filePath(QStringLiteral("bench.dat"));
    if (!QFile::copy(zrodlo, p.plik)) {
        std::fprintf(stderr, "cannot copy %s\n", qUtf8Printable(zrodlo));
        return 1;
    }
    ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), p.plik);
    ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
    return -1;
}

// Whether the window opened the data file (the reason printed when it did not).
inline bool Otwarte(TFormGlowny& okno) {
    // KASOMIR_BENCH_TEKSTY=1 measures the views that write every cell as text (for comparison).
    if (okno.Widoki() && qEnvironmentVariableIntValue("KASOMIR_BENCH_TEKSTY") == 1) okno.Widoki()->UstawLeniwe(false);
    if (okno.Uruchomiony() && okno.DB() && okno.DB()->Kolekcje()) return true;
    std::fprintf(stderr, "the data file did not open\n");
    return false;
}

// The window on the copy, shown at `szerokosc` x `wysokosc` with its first events handled; false
// (the reason printed) when it did not open the data file.
inline bool PokazOkno(TFormGlowny& okno, int szerokosc, int wysokosc) {
    if (!Otwarte(okno)) return false;
    okno.resize(szerokosc, wysokosc);
    okno.show();
    QCoreApplication::processEvents();
    return true;
}

}  // namespace WspolneBench
