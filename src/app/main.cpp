// Kasomir: the start-up checks, then the main window until it closes.

#include "app/Program.h"
#include "app/Start.h"
#include "ui/window/DialogiQt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    TDialogiQt dialogi;
    UstawDialogi(&dialogi);

    const int wynik = UruchomProgram(aplikacja);
    UstawDialogi(nullptr);
    return wynik;
}
