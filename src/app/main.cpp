// Kasomir: the start-up checks, then the main window until it closes.

#include "app/Aplikacja.h"
#include "app/ArgumentyProgramu.h"
#include "app/Program.h"
#include "app/Start.h"
#include "ui/window/DialogiQt.h"

int main(int argc, char* argv[]) {
    // Before the application object: these need no display.
    if (const auto kod = ObsluzArgumentyInformacyjne(argc, argv)) return *kod;
    // Its last handler reports an error that slipped past every other and keeps the program alive.
    TAplikacja aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    UstawZamykaniePoStarcie(aplikacja);
    // The installed menu entry's name: the desktop shows the window under its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.trelbox.Kasomir"));
    TDialogiQt dialogi;
    UstawDialogi(&dialogi);

    const int wynik = UruchomProgram(aplikacja);
    UstawDialogi(nullptr);
    return wynik;
}
