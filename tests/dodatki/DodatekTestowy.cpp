// An add-on built only for the tests of the add-on manager.  Variants (compile definitions):
// DODATEK_BEZ_OKNA leaves out ShowFormKasomir, DODATEK_WYJATEK makes it raise an error of a
// type that lives in this library.  The plain one adds a plan to the collections it was handed,
// named after the window handle it got, and marks the plans changed.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "online/InterfejsDodatku.h"

#include <stdexcept>

namespace {

void* gUchwyt = nullptr;
TProjektDB* gBaza = nullptr;

class EBladDodatkuTestowego : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

KASOMIR_DODATEK_EKSPORT void SetApplicationVariables(void* uchwytAplikacji, TProjektDB* baza) {
    gUchwyt = uchwytAplikacji;
    gBaza = baza;
}

#ifndef DODATEK_BEZ_OKNA
KASOMIR_DODATEK_EKSPORT void ShowFormKasomir() {
#ifdef DODATEK_WYJATEK
    throw EBladDodatkuTestowego("Dodatek testowy zgłosił błąd");
#else
    if (!gBaza || !gBaza->Kolekcje()) return;
    TKolekcjeDanych& k = *gBaza->Kolekcje();
    auto* plan = k.Plany().Dodaj();
    plan->SetNazwa(QStringLiteral("uchwyt:") + QString::number(reinterpret_cast<quintptr>(gUchwyt)));
    plan->SetZmiany(Dodano);
    k.SetZmienionoINiezapisanoPlany(true);
#endif
}
#endif
