// The deposits add-on's two procedures.

#include "FormLokaty.h"

#include "db/ProjektDB.h"
#include "online/InterfejsDodatku.h"
#include "ui/Modalne.h"

#include <QWidget>

namespace {
QWidget* gOkno = nullptr;
TProjektDB* gBaza = nullptr;
}  // namespace

KASOMIR_DODATEK_EKSPORT void SetApplicationVariables(void* uchwytAplikacji, TProjektDB* baza) {
    gOkno = static_cast<QWidget*>(uchwytAplikacji);
    gBaza = baza;
}

KASOMIR_DODATEK_EKSPORT void ShowFormKasomir() {
    if (!gBaza || !gBaza->Kolekcje()) return;
    TFormLokaty okno(*gBaza, gOkno);
    PokazModalnie(okno);
}
