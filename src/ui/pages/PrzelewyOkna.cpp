/*
 * Handles money transfers between savings, stamping a savings row with today's state, and updating
 * the savings history. The buttons and menu items are found by object name, and two actions are
 * inserted at the top of the savings popup menu. Both row actions work on the grid's selected row
 * and refuse rows listed as read-only. After a change, ZapiszLubOznacz either saves at once, when
 * the option asks for automatic saving, or marks the savings as modified. The standing-orders
 * timer is paused around the dialog and the saving.
 */
#include "ui/pages/PrzelewyOkna.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/Przelewy.h"
#include "ui/dialogs/FormPrzelew.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "collections/WidokiTeksty.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {
// Savings grid columns; column 1 holds the record id.
constexpr int kKolId = 1, kKolOpis = 2, kKolStan = 3, kKolData = 4, kKolKomentarz = 5;

// The current time as database text, written into the date cell.
QString TerazTekst() { return TDateTime::Teraz().NaTekstBazy(); }
}  // namespace

TPrzelewy::TPrzelewy(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

void TPrzelewy::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    if (QToolButton* b = w->Przycisk(QStringLiteral("btn_Oszczednosci_Przelej"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, &TPrzelewy::Przelejpienidzena1Click);
    }
    if (QToolButton* b = w->Przycisk(QStringLiteral("btn_Oszczednosci_AktualizujHistorie"))) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, &TPrzelewy::btn_Oszczednosci_AktualizujHistorieClick);
    }
    if (QAction* a = w->Pozycja(QStringLiteral("Aktualizujhistorioszczdnoci1"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &TPrzelewy::btn_Oszczednosci_AktualizujHistorieClick);
    }
    if (QMenu* m = w->Menu(QStringLiteral("popmenu_Oszczednosci"))) {
        // The new actions go before the menu's current first item. A separator follows them only
        // when the menu already had items.
        QAction* pierwsza = m->actions().isEmpty() ? nullptr : m->actions().first();
        Przelejpienidzena1 = new QAction(QStringLiteral("Przelej pieniądze z tego źródła na ..."), m);
        Przelejpienidzena1->setObjectName(QStringLiteral("Przelejpienidzena1"));
        Ustawaktualnystannadziedzisiejszy1 =
            new QAction(QStringLiteral("Ustaw stan oszczędności na zgodny z dniem dzisiejszym"), m);
        Ustawaktualnystannadziedzisiejszy1->setObjectName(QStringLiteral("Ustawaktualnystannadziedzisiejszy1"));
        m->insertAction(pierwsza, Przelejpienidzena1);
        m->insertAction(pierwsza, Ustawaktualnystannadziedzisiejszy1);
        if (pierwsza) m->insertSeparator(pierwsza);
        connect(Przelejpienidzena1, &QAction::triggered, this, &TPrzelewy::Przelejpienidzena1Click);
        connect(Ustawaktualnystannadziedzisiejszy1, &QAction::triggered, this,
                &TPrzelewy::Ustawaktualnystannadziedzisiejszy1Click);
        connect(m, &QMenu::aboutToShow, this, &TPrzelewy::OdswiezMenu);
    }
    OdswiezMenu();
}

// Returns -1 unless the savings table is displayed and the selected row is at least 1 with an
// integer id in column 1.
int TPrzelewy::WybranyWiersz() const {
    if (!fOkno.DB() || fOkno.DB()->WyswietlanaTabela() != Oszczednosci) return -1;
    const TGrid& g = *fOkno.grid_Glowny;
    const int w = g.Row();
    return w >= 1 && g.IsInt(kKolId, w) ? w : -1;
}

void TPrzelewy::OdswiezMenu() {
    TKolekcjeDanych* k = fOkno.DB() ? fOkno.DB()->Kolekcje() : nullptr;
    const int w = WybranyWiersz();
    const bool tylkoDoOdczytu = w >= 0 && fOkno.indexyWierszyTylkoDoOdczytu.contains(w);
    // The transfer action depends only on the collections holding savings; the click itself still
    // requires at least two.
    if (Przelejpienidzena1) Przelejpienidzena1->setEnabled(k && k->KolekcjaZawieraOszczednosci() && !tylkoDoOdczytu);
    if (Ustawaktualnystannadziedzisiejszy1)
        Ustawaktualnystannadziedzisiejszy1->setEnabled(k && !k->Oszczednosci().Pusta() && !tylkoDoOdczytu);
}

// Marks the savings modified in the entries. Grid rows are marked only while the savings table is
// displayed.
void TPrzelewy::OznaczZmianeOszczednosci() {
    if (!fOkno.DB() || !fOkno.DB()->Kolekcje()) return;
    if (fOkno.Wpisy()) fOkno.Wpisy()->UstawZeZmodyfikowano(Oszczednosci);
    if (fOkno.Widoki() && fOkno.DB()->WyswietlanaTabela() == Oszczednosci)
        fOkno.Widoki()->OznaczZmodyfikowaneWiersze(Oszczednosci);
}

// When saving succeeds, the grid's modified marks are cleared and the save buttons refreshed. When
// it returns false, or auto-save is off, the change is only marked. Callers have already checked
// the database.
void TPrzelewy::ZapiszLubOznacz(bool przeladujHistorie) {
    TProjektDB* db = fOkno.DB();
    if (fOkno.Opcje() && fOkno.Opcje()->AutomatycznieZapisujOszczednosci()) {
        if (ZapiszOszczednosciPoPrzelewie(*db, przeladujHistorie)) {
            fOkno.grid_Glowny->ClearRowModified();
            fOkno.grid_Glowny->SetModified(false);
            if (fOkno.Zapis()) fOkno.Zapis()->OdswiezPrzyciskiZapisu();
        } else {
            OznaczZmianeOszczednosci();
        }
    } else {
        OznaczZmianeOszczednosci();
    }
}

// Refused while category changes are unsaved or there are fewer than two savings. The source is
// the selected row. After the dialog is accepted, WykonajPrzelew changes the collections, and the
// state and date cells are rewritten from the records. Then the change is saved with the history
// reloaded, or marked.
void TPrzelewy::Przelejpienidzena1Click() {
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    if (!k || k->ZmienionoINiezapisanoKategorieOszczednosci()) {
        Dialogi().Pokaz(TKomunikat{QStringLiteral("Nie można dokonać przelewu !!!\rNajpierw zapisz kategorie oszczędności "
                                                  "po czym spróbuj ponownie."),
                                   Tytuly::Blad, TIkona::Blad, pOk, pOk});
        return;
    }
    if (k->Oszczednosci().Count() < 2) {
        PokazBlad(QStringLiteral("Nie można dokonać przelewu !!!\rW programie nie ma zdefiniowanych oszczędności lub "
                                 "zdefiniowana jest tylko jedna w związku z czym nie można przelać pieniędzy z jednej "
                                 "oszczędności na drugą."));
        return;
    }
    const int w = WybranyWiersz();
    // Returns silently when no usable row is selected.
    if (w < 0 || fOkno.indexyWierszyTylkoDoOdczytu.contains(w)) return;
    TGrid& g = *fOkno.grid_Glowny;
    const int idZrodla = g.Ints(kKolId, w);

    // From here on, every return path turns the timer back on.
    fOkno.WlaczTimerZlecenStalych(false);
    TFormPrzelew dialog(fOkno.Okno());
    dialog.Wczytaj(g.Cells(kKolOpis, w), g.Cells(kKolStan, w), g.Cells(kKolData, w),
                   k->UtworzTabliceOszczednosciZKwotami(false, idZrodla),
                   db->PobierzZawartoscKolumny(HistoriaPrzelewow, QStringLiteral("Komentarz")).value_or(QStringList()),
                   fOkno.Opcje() ? fOkno.Opcje()->MaxNumberLength() : 0,
                   fOkno.Opcje() ? fOkno.Opcje()->MaksymalnaWartoscWProgramie() : 0);
    if (PokazModalnie(dialog) != QDialog::Accepted) {
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    const TDanePrzelewu d = dialog.Dane();
    try {
        WykonajPrzelew(*k, idZrodla, d.IdCelu, d.Kwota, d.Data, d.Komentarz);
        auto wpisz = [&](int wiersz, int id) {
            const TOszczednosc* o = k->PobierzOszczednoscDlaId(id);
            if (!o) return;
            g.SetCells(kKolStan, wiersz, WidokiTeksty::Kwota(o->Ile()));
            g.SetCells(kKolData, wiersz, TerazTekst());
        };
        wpisz(w, idZrodla);
        // The target row is found by id, since it may be anywhere in the grid or not shown at all.
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.IsInt(kKolId, r) && g.Ints(kKolId, r) == d.IdCelu) wpisz(r, d.IdCelu);
    } catch (const std::exception&) {
        PokazBlad(QStringLiteral("Nie udało się dokonać przelewu !!!\rSpróbuj jeszcze raz."));
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    try {
        ZapiszLubOznacz(true);
    } catch (const EBladBazy& e) {
        // The transfer stays in memory, unsaved.
        OznaczZmianeOszczednosci();
        PokazBlad(TZapisTabel::TekstBledu(e.Tekst()));
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

// Writes today's date into the selected row of whatever table is displayed. Only on the savings
// table does it then copy the row's category (looked up by its description), amount, date and
// comment into the records with that id that are not read-only. The change is then saved without
// reloading the history, or marked.
void TPrzelewy::Ustawaktualnystannadziedzisiejszy1Click() {
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje() || db->WyswietlanaTabela() == Pusta) return;
    TGrid& g = *fOkno.grid_Glowny;
    const int w = g.Row();
    if (w < 1 || !g.IsInt(kKolId, w) || fOkno.indexyWierszyTylkoDoOdczytu.contains(w)) return;
    g.SetCells(kKolData, w, TerazTekst());
    if (db->WyswietlanaTabela() != Oszczednosci) return;
    TKolekcjeDanych& k = *db->Kolekcje();
    const int id = g.Ints(kKolId, w);
    TDateTime data;
    // The date is read back from the cell just written, so the record holds exactly what the grid
    // shows.
    TDateTime::CzytajTekstBazy(g.Cells(kKolData, w), data);
    for (const auto& o : k.Oszczednosci()) {
        if (o->Id() != id || o->IsReadOnly()) continue;
        o->SetIdKategoriaOszczednosci(k.PobierzIDKategoriiPoOpisie(g.Cells(kKolOpis, w), Kategorie_Oszczednosci));
        o->SetIle(TekstNaLiczbe(g.Cells(kKolStan, w)));
        o->SetData(data);
        o->SetKomentarz(UsunZnakiSpecjalne(g.Cells(kKolKomentarz, w)));
        if (o->Zmiany() != Dodano) o->SetZmiany(Zmieniono);
    }
    fOkno.WlaczTimerZlecenStalych(false);
    try {
        ZapiszLubOznacz(false);
    } catch (const EBladBazy& e) {
        OznaczZmianeOszczednosci();
        PokazBlad(TZapisTabel::TekstBledu(e.Tekst()));
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TPrzelewy::btn_Oszczednosci_AktualizujHistorieClick() {
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje()) return;
    // Refused while the savings have unsaved changes. Database errors are shown to the user.
    if (db->Kolekcje()->ZmienionoINiezapisanoOszczednosci()) {
        PokazBlad(QStringLiteral("Nie można zaktualizować historii oszczędności kwotą zgromadzoną na widocznych "
                                 "oszczędnościach !!!\rNajpierw zapisz oszczędności po czym spróbuj ponownie."));
        return;
    }
    try {
        db->AktualizujStanOszczednosci();
    } catch (const EBladBazy& e) {
        PokazBlad(TZapisTabel::TekstBledu(e.Tekst()));
    }
}
