// The deposits add-on's two procedures.

#include "FormLokaty.h"

#include "ProceduryDodatku.h"
#include "db/ProjektDB.h"
#include "ui/window/Modalne.h"

namespace {
void PokazOknoDodatku(TProjektDB& baza, QWidget* rodzic) {
    if (!baza.Kolekcje()) return;
    TFormLokaty okno(baza, rodzic);
    PokazModalnie(okno);
}
}  // namespace
