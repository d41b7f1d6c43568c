// The planner add-on's two procedures.

#include "FormPlaner.h"

#include "ProceduryDodatku.h"
#include "ui/window/Modalne.h"

namespace {
void PokazOknoDodatku(TProjektDB& baza, QWidget* rodzic) {
    TFormPlaner okno(baza, rodzic);
    PokazModalnie(okno);
}
}  // namespace
