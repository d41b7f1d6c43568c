// Kasomir: the start-up checks, then the main window until it closes.

#include "app/Start.h"
#include "app/UnitOknoGlowne.h"
#include "ui/DialogiQt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    TDialogiQt dialogi;
    UstawDialogi(&dialogi);

    int wynik = 0;
    TSekwencjaStartowa start;
    if (start.Uruchom() == TWynikStartu::Uruchom) {
        TFormGlowny okno;
        if (okno.Uruchomiony()) {
            okno.show();
            wynik = aplikacja.exec();
        }
    }
    UstawDialogi(nullptr);
    return wynik;
}
