#pragma once
// The two procedures every add-on of ours exports: SetApplicationVariables keeps the window and
// the database object the program hands over, ShowFormKasomir shows the add-on's window modally
// on them.  Included by exactly one source of an add-on, which defines PokazOknoDodatku().

#include "online/InterfejsDodatku.h"

#include <QWidget>

namespace {

QWidget* gOkno = nullptr;
TProjektDB* gBaza = nullptr;

// Shows the add-on's window modally over `rodzic` and returns when the user closes it.
void PokazOknoDodatku(TProjektDB& baza, QWidget* rodzic);

}  // namespace

KASOMIR_DODATEK_EKSPORT void SetApplicationVariables(void* uchwytAplikacji, TProjektDB* baza) {
    gOkno = static_cast<QWidget*>(uchwytAplikacji);
    gBaza = baza;
}

KASOMIR_DODATEK_EKSPORT void ShowFormKasomir() {
    if (gBaza) PokazOknoDodatku(*gBaza, gOkno);
}
