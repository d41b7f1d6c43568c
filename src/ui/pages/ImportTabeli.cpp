// The data import command of the main window.

#include "ui/pages/ImportTabeli.h"

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/TabeleDanych.h"
#include "ui/dialogs/FormImport.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "util/Dialogi.h"

#include <QToolButton>

TImportTabeli::TImportTabeli(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

void TImportTabeli::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    for (QToolButton* p : w->Przyciski())
        if (p->objectName().startsWith(QLatin1String("btn_Import_")))
            connect(p, &QToolButton::clicked, this, &TImportTabeli::btn_Import_WydatkiClick);
}

void TImportTabeli::btn_Import_WydatkiClick() {
    fOkno.WlaczTimerZlecenStalych(false);
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    if (!db || !k) {
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                                 "w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na "
                                 "dysku do utworzenia bazy."));
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    const TTabele t = db->WyswietlanaTabela();
    if (t == Pusta) {
        PokazBlad(QStringLiteral("Do tej tabeli nie można importować danych !!!"));
    } else if (!JestTabelaDanych(t)) {
        PokazUwage(QStringLiteral("Do tej tabeli nie można importować danych !!!"));
    } else {
        TFormImport okno(*k, t, db->PlikiDB()->PobierzCaptionTabeli(t), fOkno.Okno());
        PokazModalnie(okno);
        const int ile = okno.Zaimportowano();
        if (ile > 0) {
            if (fOkno.Wpisy()) fOkno.Wpisy()->UstawZeZmodyfikowano(t);
            if (fOkno.Widoki()) {
                if (t == Wydatki) fOkno.Widoki()->PokazWszystkieWydatki();
                else fOkno.Widoki()->WypelnijTabele(t);
            }
            PokazInformacje(QStringLiteral("Zaimportowano pozycje do aktualnie wyświetlanej tabeli w liczbie: ") +
                            QString::number(ile));
        } else {
            PokazUwage(QStringLiteral("Nie zaimportowano żadnej pozycji do bazy !!!"));
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}
