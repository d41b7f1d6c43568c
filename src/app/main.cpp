// Kasomir: the start-up checks, then the main window until it closes.

#include "app/Aplikacja.h"
#include "app/Program.h"
#include "app/Start.h"
#include "ui/window/DialogiQt.h"

int main(int argc, char* argv[]) {
    // Its last handler reports an error that slipped past every other and keeps the program alive.
    TAplikacja aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    TDialogiQt dialogi;
    UstawDialogi(&dialogi);

    const int wynik = UruchomProgram(aplikacja);
    UstawDialogi(nullptr);
    return wynik;
}
