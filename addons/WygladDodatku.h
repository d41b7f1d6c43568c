#pragma once
// What the add-on windows share: the gradient heading line of the program's dialogs, and the
// save of a table through the program's saving layer with its report and error boxes.

#include "db/ProjektDB.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"

#include <QLabel>
#include <QString>

inline QLabel* NaglowekDodatku(const QString& tekst, QWidget* rodzic) {
    auto* l = new QLabel(QStringLiteral("  ") + tekst, rodzic);
    l->setObjectName(QStringLiteral("lbl_Naglowek"));
    l->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; font-size: 13pt; padding: 6px 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2d64b3, stop:1 #8fb4e6); }"));
    return l;
}

// Writes one table of the add-on and tells the user what went wrong, as the program's own save
// command does; true when every change was written.
inline bool ZapiszTabeleDodatku(TProjektDB& baza, TTabele tabela) {
    const TWynikZapisuTabeli wynik = baza.ZapiszTabele(tabela);
    if (wynik.Blad) PokazBlad(TZapisTabel::TekstBledu(wynik.TekstBledu));
    else if (!wynik.Raport.isEmpty())
        Dialogi().Pokaz(TKomunikat{TZapisTabel::TekstRaportu(wynik.Raport), Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
    return wynik.Zapisano;
}
