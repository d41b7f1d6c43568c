// The start wizard's runner: when it is offered, and what finishing writes.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/pages/KreatorStartowy.h"
#include "ui/dialogs/FormKreatorStartowy.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "util/Dialogi.h"

bool UruchomKreatorStartowy(TUslugiOkna& okno) {
    TProjektDB* db = okno.DB();
    TOpcje* opcje = okno.Opcje();
    if (!db || !db->Kolekcje() || !opcje) return false;
    // No entries of any kind yet.  Dictionaries alone do not stop it: a run that failed half-way
    // leaves some of them behind, and the option still set asks for the rest.
    if (db->Kolekcje()->KolekcjeDanychZawierajaDane() || !opcje->PokazujKomunikatPrzyStarcieZeNieMaDanych()) return false;

    okno.WlaczTimerZlecenStalych(false);
    TFormKreatorStartowy kreator(*db, okno.Okno());
    const bool koniec = PokazModalnie(kreator) == QDialog::Accepted;
    bool zapisano = false;
    if (koniec) {
        const TWynikUstawienStartowych w = ZapiszUstawieniaStartowe(*db, kreator.Wynik());
        zapisano = w.Zapisano;
        if (zapisano) {
            opcje->SetPokazujKomunikatPrzyStarcieZeNieMaDanych(false);
            opcje->ZapiszUstawieniaDoRejestru();
        } else {
            // The option stays set: the wizard comes again and adds only what is missing.
            PokazBlad(QStringLiteral("Nie udało się zapisać wszystkich danych podanych w kreatorze ustawień startowych "
                                     "!!!\rTo, co zostało zapisane, pozostaje w pliku danych. Kreator zostanie uruchomiony "
                                     "ponownie przy następnym uruchomieniu programu i uzupełni brakujące dane.\r\r"
                                     "PRZYCZYNA BŁĘDU:\r") +
                      w.Bledy.join(QStringLiteral("\r")));
        }
    }
    okno.WlaczTimerZlecenStalych(true);
    return zapisano;
}
