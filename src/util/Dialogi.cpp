/*
 * Sends every message through the installed IDialogi or, when none is installed, through a console
 * object that prints the caption and text to stderr, returns the default button and cancels each
 * file dialog. The short forms fill in the caption, icon and buttons.
 */
#include "util/Dialogi.h"

#include <cstdio>

namespace {

class TDialogiKonsola final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override {
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(k.tytul), qUtf8Printable(k.tekst));
        return k.domyslny;
    }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

TDialogiKonsola gKonsola;
IDialogi* gDialogi = nullptr;

}  // namespace

IDialogi& Dialogi() { return gDialogi ? *gDialogi : gKonsola; }

void UstawDialogi(IDialogi* d) { gDialogi = d; }

void PokazBlad(const QString& tekst) {
    Dialogi().Pokaz({tekst, Tytuly::Blad, TIkona::Blad, pOk, pOk});
}

void PokazUwage(const QString& tekst) {
    Dialogi().Pokaz({tekst, Tytuly::Uwaga, TIkona::Ostrzezenie, pOk, pOk});
}

void PokazInformacje(const QString& tekst) {
    Dialogi().Pokaz({tekst, Tytuly::Informacja, TIkona::Informacja, pOk, pOk});
}

bool ZapytajTakNie(const QString& tekst, const QString& tytul, TPrzycisk domyslny) {
    // True only for pTak; on the console, the default button decides the answer.
    return Dialogi().Pokaz({tekst, tytul, TIkona::Pytanie, pTak | pNie, domyslny}) == pTak;
}
