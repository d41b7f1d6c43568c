/*
 * Handles the program's own command-line options. ObsluzArgumentyInformacyjne scans raw argv for
 * --version or --help/-h and prints to stdout before any window exists. UstawZamykaniePoStarcie
 * needs the application object. It checks Qt's parsed argument list and installs an
 * application-wide event filter that waits for the first Show of a TFormGlowny window. The filter
 * then prints that window's title and closes it on a zero-delay timer.
 */
#include "app/ArgumentyProgramu.h"

#include "online/ManagerModulow.h"
#include "util/FunkcjeWspolne.h"
#include "util/StaleProgramu.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// Matched against QCoreApplication::arguments(), which needs the application object, unlike the
// informational options read from argv.
const char* const kZamknijPoStarcie = "--zamknij-po-starcie";

void Wypisz(const QString& tekst) {
    // Encoded as UTF-8 so Polish letters reach the terminal intact; fputs adds no newline, hence
    // the separate fputc.
    std::fputs(tekst.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// The version, and where each add-on was found with its version: the add-ons are the part of an
// installation most easily left behind.
void WypiszWersje() {
    Wypisz(Program::Tytul + QLatin1Char(' ') + WersjaProgramu());
    const QString folder = TManagerModulow::FolderDodatkow();
    for (const TModul& m : TManagerModulow::ModulyProgramu()) {
        const QString plik = folder + m.PlikDLL();
        const QString wersja = TManagerModulow::WersjaBiblioteki(plik);
        Wypisz(QStringLiteral("Dodatek \"") + m.Nazwa() + QStringLiteral("\": ") +
               (wersja.isEmpty() ? QStringLiteral("brak pliku ") + QDir::toNativeSeparators(plik)
                                 : wersja + QStringLiteral(" (") + QDir::toNativeSeparators(plik) + QLatin1Char(')')));
    }
}

void WypiszPomoc() {
    Wypisz(QStringLiteral("Użycie: kasomir [--version | --help | --zamknij-po-starcie]\n"
                          "Kasomir, budżet domowy: wydatki, przychody, oszczędności.\n"
                          "\n"
                          "  --version              wersja programu i znalezione dodatki\n"
                          "  --help                 ta pomoc\n"
                          "  --zamknij-po-starcie   uruchamia program i zamyka go, gdy tylko pokaże się\n"
                          "                         okno główne (sprawdzenie instalacji)\n"
                          "\n"
                          "Plik z danymi i ustawienia wybiera się w programie; polecenia na pliku z danymi\n"
                          "bez okna: kasomir-cli (man kasomir-cli)."));
}

class TZamykaniePoStarcie final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // Only the first qualifying Show counts: fZamykane stops a second timer if the window is
        // shown again before closing.
        if (zdarzenie->type() != QEvent::Show || fZamykane) return false;
        auto* okno = qobject_cast<QWidget*>(obiekt);
        // The filter sees every object's events; matching by class name through inherits passes
        // over dialogs and other windows shown during start-up.
        if (!okno || !okno->isWindow() || !okno->inherits("TFormGlowny")) return false;
        fZamykane = true;
        // After the showing has finished, as the user's click on the close button would come.
        QTimer::singleShot(0, okno, [okno = QPointer<QWidget>(okno)] {
            if (!okno) return;
            Wypisz(QStringLiteral("Okno główne: ") + okno->windowTitle());
            // Flushed before close so the title is written even when the program ends right after
            // the window goes.
            std::fflush(stdout);
            okno->close();
        });
        return false;
    }

private:
    bool fZamykane = false;
};

}  // namespace

std::optional<int> ObsluzArgumentyInformacyjne(int argc, char* argv[]) {
    // Checked argument by argument, so whichever of --version and --help comes first wins;
    // anything else, Qt's options included, is skipped.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            WypiszWersje();
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            WypiszPomoc();
            return 0;
        }
    }
    return std::nullopt;
}

void UstawZamykaniePoStarcie(QApplication& aplikacja) {
    if (!QCoreApplication::arguments().contains(QLatin1String(kZamknijPoStarcie))) return;
    // Parented to the application, so the filter lives as long as the event loop.
    aplikacja.installEventFilter(new TZamykaniePoStarcie(&aplikacja));
}
