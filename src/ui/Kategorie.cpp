// Categories and persons in the main window.

#include "ui/Kategorie.h"

#include "ui/OknoGlowne.h"

TKategorie::TKategorie(TFormGlowny& okno) : fOkno(okno) {}
TKategorie::~TKategorie() = default;

void TKategorie::PodlaczPrzyciski() {}
