// The limits add-on's two procedures.

#include "FormOgraniczenia.h"

#include "ProceduryDodatku.h"
#include "ui/window/Modalne.h"

namespace {
void PokazOknoDodatku(TProjektDB& baza, QWidget* rodzic) {
    TFormOgraniczenia okno(baza, rodzic);
    PokazModalnie(okno);
}
}  // namespace
