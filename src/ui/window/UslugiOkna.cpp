#include "ui/window/UslugiOkna.h"

#include "util/Opcje.h"

#include <QSignalBlocker>
#include <QTabBar>

TUslugiOkna::~TUslugiOkna() = default;

TUslugiOkna::TJednoOdswiezeniePaska::~TJednoOdswiezeniePaska() {
    if (--fOkno.fWstrzymanyPasek > 0 || !fOkno.fPasekCzeka) return;
    fOkno.fPasekCzeka = false;
    try {
        fOkno.OdswiezPasekStanu();
    } catch (...) {
        // A status bar left as it was is no reason to end the program from a destructor.
    }
}

void UsunWszystkieZakladki(QTabBar* zakladki) {
    if (!zakladki || zakladki->count() == 0) return;
    const QSignalBlocker blokada(zakladki);
    const bool ukryty = zakladki->isHidden();
    zakladki->hide();
    // From the last tab with the first one current: no removal moves the current tab.
    zakladki->setCurrentIndex(0);
    for (int i = zakladki->count() - 1; i >= 0; --i) zakladki->removeTab(i);
    if (!ukryty) zakladki->show();
}
