/*
 * Standing orders are handled from the main window. Ribbon items are connected to the add, edit,
 * delete, delete-all, (de)activate-all and execute-now handlers. OdswiezMenu enables them from the
 * shown table and the single selected row, on each selection or cursor change and whenever the
 * popup opens. The add, edit, delete-all and (de)activate handlers change one of the two order
 * lists by marking records Dodano, Zmieniono or Usunieto, then call OznaczZmiane. SprawdzZlecenia
 * and WykonajTerazToZlecenieStale both feed WykonajPrzebieg, which shows one modal window per
 * order. The standing-order timer is off while dialogs or a pass are open and switched on again on
 * every exit path.
 */
#include "ui/pages/ZleceniaStale.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/TerminyZlecen.h"
#include "scheduled/WykonanieZlecen.h"
#include "ui/dialogs/FormWykonajZlecenieStale.h"
#include "ui/dialogs/FormZlecenieStale.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>
#include <QMenu>
#include <QTimer>

namespace {

// Columns of the order views.
constexpr int kKolId = 1, kKolNazwa = 2, kKolKategoria = 3, kKolZrodlo = 4, kKolKwota = 5, kKolCzestotliwosc = 6,
              kKolData = 7, kKolAktywne = 8;

// Any table other than ZleceniaStaleWydatki, Pusta included, gives the income list; each caller
// here excludes Pusta first.
TLista<TZlecenieStale>& Lista(TKolekcjeDanych& k, TTabele t) {
    return t == ZleceniaStaleWydatki ? k.ZleceniaStaleWydatki() : k.ZleceniaStalePrzychody();
}

// True when at least one order is not marked Usunieto. An empty list, or one whose orders are all
// Usunieto, counts as empty for the whole-list items.
bool Zywe(const TLista<TZlecenieStale>& l) {
    for (const auto& z : l)
        if (z->Zmiany() != Usunieto) return true;
    return false;
}

}  // namespace

// Parented to the main window, so Qt destroys it together with the window.
TZleceniaStale::TZleceniaStale(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

// Null when there is no ribbon or no item with that name; each caller then skips the item.
QAction* TZleceniaStale::Pozycja(const char* nazwa) const {
    return fOkno.Wstazka() ? fOkno.Wstazka()->Pozycja(QString::fromLatin1(nazwa)) : nullptr;
}

void TZleceniaStale::PodlaczPrzyciski() {
    // Only existing items are connected. With this object as the context, the connections end when
    // it is destroyed.
    auto polacz = [this](const char* nazwa, auto funkcja) {
        if (QAction* a = Pozycja(nazwa)) connect(a, &QAction::triggered, this, funkcja);
    };
    polacz("item_DodajZlecenieStale", [this] { DodajZlecenieStale(); });
    polacz("item_EdytujZlecenieStale", [this] { EdytujZlecenieStale(); });
    polacz("item_UsunZlecenieStale", [this] { UsunZlecenieStale(); });
    // The keyboard shortcuts of the order views trigger the items while they are enabled: their
    // state follows the selection.
    if (QItemSelectionModel* z = fOkno.grid_Glowny->Widok()->selectionModel()) {
        // Both selection changes and current-index changes re-run OdswiezMenu, so the items follow
        // the cursor even when the selection itself does not change.
        connect(z, &QItemSelectionModel::selectionChanged, this, &TZleceniaStale::OdswiezMenu);
        connect(z, &QItemSelectionModel::currentChanged, this, &TZleceniaStale::OdswiezMenu);
    }
    polacz("item_UsunWszystkieZleceniaStale", [this] { UsunWszystkieZleceniaStale(); });
    polacz("item_AktywujWszystkieZleceniaStale", [this] { AktywujWszystkieZleceniaStale(true); });
    polacz("item_DeaktywujWszystkieZleceniaStale", [this] { AktywujWszystkieZleceniaStale(false); });
    polacz("item_WykonajTerazToZlecenieStale", [this] { WykonajTerazToZlecenieStale(); });
    if (fOkno.Wstazka())
        if (QMenu* m = fOkno.Wstazka()->Menu(QStringLiteral("popmenu_ZleceniaStale")))
            connect(m, &QMenu::aboutToShow, this, &TZleceniaStale::OdswiezMenu);
    // Sets the initial state once, right after connecting.
    OdswiezMenu();
}

TTabele TZleceniaStale::WidokZlecen() const {
    // Without a database, and for any table other than the two order views, the result is Pusta.
    const TTabele t = fOkno.DB() ? fOkno.DB()->WyswietlanaTabela() : Pusta;
    return t == ZleceniaStaleWydatki || t == ZleceniaStalePrzychody ? t : Pusta;
}

int TZleceniaStale::WybranyWiersz() const {
    const std::vector<int> wiersze = fOkno.grid_Glowny->SelectedRows();
    // Exactly one selected row is required; for example, rows {2, 5} give -1.
    if (wiersze.size() != 1) return -1;
    const int w = wiersze.front();
    // The row must also be a data row, from 1 on, with an integer in the id column; the header and
    // rows without an id give -1.
    return w >= 1 && fOkno.grid_Glowny->IsInt(kKolId, w) ? w : -1;
}

TZlecenieStale* TZleceniaStale::WybraneZlecenie() const {
    const TTabele t = WidokZlecen();
    const int w = WybranyWiersz();
    if (t == Pusta || w < 0 || !fOkno.DB() || !fOkno.DB()->Kolekcje()) return nullptr;
    const int id = fOkno.grid_Glowny->Ints(kKolId, w);
    // Orders marked Usunieto are skipped, so a row whose order was deleted in the list gives null.
    for (const auto& z : Lista(*fOkno.DB()->Kolekcje(), t))
        if (z->Id() == id && z->Zmiany() != Usunieto) return z.get();
    return nullptr;
}

void TZleceniaStale::OdswiezMenu() {
    const TTabele t = WidokZlecen();
    TKolekcjeDanych* k = fOkno.DB() ? fOkno.DB()->Kolekcje() : nullptr;
    // Counts live orders in the list, not grid rows; jeden also needs one valid selected row.
    const bool niepusta = t != Pusta && k && Zywe(Lista(*k, t));
    const bool jeden = niepusta && WybranyWiersz() >= 0;
    auto ustaw = [this](const char* nazwa, bool wlaczona) {
        if (QAction* a = Pozycja(nazwa)) a->setEnabled(wlaczona);
    };
    // The two save items share one place in the menu. The expense item is visible on every table
    // except the income view, and the income item only on the income view. Each is enabled only on
    // its own view while that list has unsaved changes.
    if (QAction* a = Pozycja("item_ZapiszZleceniaStaleWydatki")) {
        a->setVisible(t != ZleceniaStalePrzychody);
        a->setEnabled(t == ZleceniaStaleWydatki && k && k->ZmienionoINiezapisanoZleceniaStaleWydatki());
    }
    if (QAction* a = Pozycja("item_ZapiszZleceniaStalePrzychody")) {
        a->setVisible(t == ZleceniaStalePrzychody);
        a->setEnabled(t == ZleceniaStalePrzychody && k && k->ZmienionoINiezapisanoZleceniaStalePrzychody());
    }
    ustaw("item_DodajZlecenieStale", t != Pusta);
    ustaw("item_EdytujZlecenieStale", jeden);
    ustaw("item_WykonajTerazToZlecenieStale", jeden);
    ustaw("item_UsunZlecenieStale", jeden);
    ustaw("item_UsunWszystkieZleceniaStale", niepusta);
    ustaw("item_AktywujWszystkieZleceniaStale", niepusta);
    ustaw("item_DeaktywujWszystkieZleceniaStale", niepusta);
}

// The menu is refreshed last, so it reflects the state left by the two calls before it.
void TZleceniaStale::OznaczZmiane(TTabele tabela) {
    if (fOkno.Wpisy()) fOkno.Wpisy()->UstawZeZmodyfikowano(tabela);
    if (fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
    OdswiezMenu();
}

// ---- the check and the pass -------------------------------------------------------------------------

void TZleceniaStale::SprawdzZlecenia() {
    TKolekcjeDanych* k = fOkno.DB() ? fOkno.DB()->Kolekcje() : nullptr;
    if (!k) return;
    // Due orders are picked from both lists against the order history; an empty result starts no
    // pass and leaves the timer alone.
    const auto wymagane = ZleceniaDoWykonania(k->ZleceniaStaleWydatki(), k->ZleceniaStalePrzychody(),
                                              k->HistoriaZlecenStalych());
    if (!wymagane.empty()) WykonajPrzebieg(wymagane, false);
}

void TZleceniaStale::WykonajPrzebieg(const std::vector<TZlecenieStale*>& zlecenia, bool pozaKolejnoscia) {
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje()) return;
    // The timer stays off for the whole pass and is switched on again at the end, even when
    // nothing was executed.
    fOkno.WlaczTimerZlecenStalych(false);
    TKolekcjeDanych& k = *db->Kolekcje();
    // For each order the pass asks, a window on the stack is loaded and shown modally, and its
    // decision is read after it closes. fOknoWykonania points at it only while it is shown and is
    // reset before the window goes out of scope.
    const TWynikPrzebiegu wynik = WykonajPrzebiegZlecen(*db, zlecenia, [&](const TZlecenieStale& z) {
        TFormWykonajZlecenieStale okno(fOkno.Okno());
        okno.Wczytaj(k, z, pozaKolejnoscia, fOkno.Opcje());
        fOknoWykonania = &okno;
        PokazModalnie(okno);
        fOknoWykonania = nullptr;
        return okno.Decyzja(k);
    });
    // With no order executed, nothing on screen is refreshed.
    if (wynik.Wykonane > 0) {
        if (fOkno.Zapis()) fOkno.Zapis()->OdswiezPrzyciskiZapisu();
        // The view shows the file again, unless it holds changes of its own.
        const TTabele t = db->WyswietlanaTabela();
        if (t != Pusta && !k.ZmienionoINiezapisano(t) && fOkno.Widoki()) fOkno.Widoki()->WypelnijTabele(t);
        fOkno.OdswiezPasekStanu();
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TZleceniaStale::WykonajTerazToZlecenieStale() {
    TZlecenieStale* z = WybraneZlecenie();
    if (!z) return;
    // A new order has no id of its own yet (its history would lose it) and a deleted one is
    // gone; a changed order keeps its id and is executed as it now stands.
    if (z->Zmiany() == Dodano || z->Zmiany() == Usunieto) {
        PokazBlad(QStringLiteral("Nie można wykonać zlecenia stałego !!!\rZapisz najpierw listę zleceń stałych po czym "
                                 "spróbuj ponownie."));
        return;
    }
    // The single order goes through the same pass and window as due orders, with pozaKolejnoscia
    // set to true.
    WykonajPrzebieg({z}, true);
}

// ---- adding and editing ----------------------------------------------------------------------------

void TZleceniaStale::DodajZlecenieStale() {
    const TTabele t = WidokZlecen();
    TProjektDB* db = fOkno.DB();
    if (t == Pusta || !db || !db->Kolekcje()) return;
    TKolekcjeDanych& k = *db->Kolekcje();
    const bool wydatki = t == ZleceniaStaleWydatki;
    // All three kinds of categories are required, whichever list is shown.
    if (!k.KolekcjaZawieraKategorieWydatki() || !k.KolekcjaZawieraKategoriePrzychody() ||
        !k.KolekcjaZawieraKategorieOszczednosci()) {
        PokazBlad(QStringLiteral("Nie można dodać nowego zlecenia stałego do listy !!!\rWypełnij najpierw tabele z "
                                 "kategoriami: kategorie przychodów i/lub kategorie oszczędności oraz kategorie wydatków. "
                                 "Wszystkie narzędzia niezbędne do tego umieszczone zostały, na widocznych u góry okna "
                                 "programu, zakładkach."));
        return;
    }
    // The timer is switched off only after the check, so the early return above leaves it as it
    // was.
    fOkno.WlaczTimerZlecenStalych(false);
    TFormDodajEdytujZlecenieStale dialog(tpoDodawanie, wydatki, fOkno.Okno());
    const TTabDwuwymiarowa zrodla = k.UtworzTabliceOszczednosciZKwotami(wydatki);
    dialog.WypelnijListy(k.PobierzOpisyKategorii(wydatki ? Kategorie_Wydatki : Kategorie_Przychody, true, false), zrodla);
    dialog.UstawDomyslne();
    if (PokazModalnie(dialog) != QDialog::Accepted) {
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    const TDaneZlecenia d = dialog.Dane();
    // -1.0 is the same value EdytujZlecenieStale stores for a variable amount.
    double kwota = -1.0;
    if (!d.KwotaZmienna) {
        // Only the validity test sees the text with its surrounding whitespace and every space
        // removed; for example, " 1 234,50 " is tested as "1234,50".
        if (!WygladaNaLiczbe(d.Kwota.trimmed().remove(QLatin1Char(' ')))) {
            PokazBlad(QStringLiteral("Nie można dodać nowego zlecenia stałego !!!\rUpewnij się, że kwota została "
                                     "wpisana poprawnie."));
            fOkno.WlaczTimerZlecenStalych(true);
            return;
        }
        kwota = Zaokraglij(TekstNaLiczbe(d.Kwota), -2);
    }
    // The name is cleaned and trimmed before both checks. Duplicates are compared without case
    // among live orders, so "Czynsz" and "czynsz" clash, while orders marked Usunieto block no
    // name.
    const QString nazwa = UsunZnakiSpecjalne(d.Nazwa).trimmed();
    TLista<TZlecenieStale>& lista = Lista(k, t);
    bool powtorzona = false;
    for (const auto& z : lista)
        if (z->Zmiany() != Usunieto && z->Nazwa().compare(nazwa, Qt::CaseInsensitive) == 0) powtorzona = true;
    // The empty name is tested first. Both errors leave the list unchanged, and the timer is still
    // re-enabled at the end.
    if (nazwa.isEmpty()) {
        PokazBlad(QStringLiteral("Próba dodania zlecenia stałego nie powiodła się, wprowadzono niepoprawną nazwę !!!"));
    } else if (powtorzona) {
        PokazBlad(QStringLiteral("Próba dodania nowego zlecenia stałego nie powiodła się, pozycja o takiej nazwie "
                                 "znajduje się już na liście !!!"));
    } else {
        auto z = std::make_unique<TZlecenieStale>();
        // One past the maximum id that Wpisy reports for this table; for example, a maximum of 7
        // gives 8.
        z->SetId(fOkno.Wpisy()->PobierzMaxIDzTabeliIKolekcji(1, t) + 1);
        z->SetNazwa(nazwa);
        z->SetIdKategorii(k.PobierzIDKategoriiPoOpisie(d.Kategoria, wydatki ? Kategorie_Wydatki : Kategorie_Przychody));
        z->SetTypZleceniaStalego(wydatki ? 0 : 1);
        z->SetIdOszczednosci(k.PobierzIDOszczednosciPoOpisie(d.Zrodlo));
        z->SetKwota(kwota);
        z->SetCzestotliwosc(static_cast<TCzestotliwosc>(d.Czestotliwosc));
        z->SetAktywne(d.Aktywne);
        z->SetData(TDateTime::Z(d.Data));
        z->SetZmiany(Dodano);
        // Inserted at the front of the list and marked Dodano, so it exists only in memory until
        // the list is saved.
        lista.Insert(0, std::move(z));
        OznaczZmiane(t);
        fOkno.Widoki()->WypelnijTabele(t);
        // Called again after WypelnijTabele has rebuilt the grid, so the row markers are put on
        // the new rows.
        OznaczZmiane(t);
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TZleceniaStale::EdytujZlecenieStale() {
    const TTabele t = WidokZlecen();
    TZlecenieStale* z = WybraneZlecenie();
    const int w = WybranyWiersz();
    // Name, category, source and the variable flag are read from the row's grid texts. Amount,
    // frequency, date and the active flag come from the record.
    if (!z || w < 0) return;
    TKolekcjeDanych& k = *fOkno.DB()->Kolekcje();
    const bool wydatki = t == ZleceniaStaleWydatki;
    TGrid& g = *fOkno.grid_Glowny;
    fOkno.WlaczTimerZlecenStalych(false);
    TFormDodajEdytujZlecenieStale dialog(tpoEdycja, wydatki, fOkno.Okno());
    dialog.WypelnijListy(k.PobierzOpisyKategorii(wydatki ? Kategorie_Wydatki : Kategorie_Przychody, true, false),
                         k.UtworzTabliceOszczednosciZKwotami(wydatki));
    TDaneZlecenia d;
    d.Nazwa = g.Cells(kKolNazwa, w);
    d.Kategoria = g.Cells(kKolKategoria, w);
    d.Zrodlo = g.Cells(kKolZrodlo, w);
    // The grid text "Zmienna" marks a variable amount, and the dialog then gets an empty amount
    // field.
    d.KwotaZmienna = g.Cells(kKolKwota, w) == QStringLiteral("Zmienna");
    d.Kwota = d.KwotaZmienna ? QString() : FormatujLiczbe(z->Kwota(), 2);
    d.Czestotliwosc = z->Czestotliwosc();
    d.Data = z->Data().NaQDateTime();
    d.Aktywne = z->Aktywne();
    dialog.Wczytaj(d);
    if (PokazModalnie(dialog) != QDialog::Accepted) {
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    const TDaneZlecenia n = dialog.Dane();
    const QString nazwa = UsunZnakiSpecjalne(n.Nazwa).trimmed();
    bool powtorzona = false;
    // The edited order itself is excluded, so keeping its name, or changing only the case, passes.
    for (const auto& r : Lista(k, t))
        if (r.get() != z && r->Zmiany() != Usunieto && r->Nazwa().compare(nazwa, Qt::CaseInsensitive) == 0)
            powtorzona = true;
    if (nazwa.isEmpty()) {
        PokazBlad(QStringLiteral("Próba edycji zlecenia stałego nie powiodła się, wprowadzono niepoprawną nazwę !!!"));
    } else if (powtorzona) {
        PokazBlad(QStringLiteral("Próba edycji zlecenia stałego nie powiodła się, pozycja o takiej nazwie znajduje się "
                                 "już na liście !!!"));
    } else {
        z->SetNazwa(nazwa);
        z->SetIdKategorii(k.PobierzIDKategoriiPoOpisie(n.Kategoria, wydatki ? Kategorie_Wydatki : Kategorie_Przychody));
        z->SetIdOszczednosci(k.PobierzIDOszczednosciPoOpisie(n.Zrodlo));
        z->SetKwota(n.KwotaZmienna ? -1.0 : Zaokraglij(TekstNaLiczbe(n.Kwota), -2));
        z->SetCzestotliwosc(static_cast<TCzestotliwosc>(n.Czestotliwosc));
        z->SetAktywne(n.Aktywne);
        z->SetData(TDateTime::Z(n.Data));
        // An order still marked Dodano or Usunieto keeps that mark; only an order without either
        // mark becomes Zmieniono.
        if (z->Zmiany() != Dodano && z->Zmiany() != Usunieto) z->SetZmiany(Zmieniono);
        // The grid row is rewritten in place from the new data instead of refilling the table.
        g.SetCells(kKolNazwa, w, nazwa);
        g.SetCells(kKolKategoria, w, n.Kategoria);
        g.SetCells(kKolZrodlo, w, n.Zrodlo);
        g.SetCells(kKolKwota, w, n.KwotaZmienna ? QStringLiteral("Zmienna") : FormatujLiczbe(z->Kwota(), 2));
        g.SetCells(kKolCzestotliwosc, w, EtykietaCzestotliwosci(n.Czestotliwosc));
        g.SetCells(kKolData, w, z->Data().NaTekstBazy());
        if (g.HasCheckBox(kKolAktywne, w)) g.SetCheckBoxState(kKolAktywne, w, n.Aktywne);
        OznaczZmiane(t);
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

// ---- deleting and (de)activating ---------------------------------------------------------------------

void TZleceniaStale::UsunZlecenieStale() {
    // The common deletion of the displayed table's selected row.
    if (WidokZlecen() != Pusta && fOkno.Wpisy()) fOkno.Wpisy()->UsunWybranaPozycje();
    // Refreshed after the deletion, because the live count and the selection may have changed.
    OdswiezMenu();
}

void TZleceniaStale::UsunWszystkieZleceniaStale() {
    const TTabele t = WidokZlecen();
    if (t == Pusta) return;
    fOkno.WlaczTimerZlecenStalych(false);
    if (ZapytajTakNie(QStringLiteral("Czy na pewno chcesz usunąć wszystkie pozycje z aktualnie wyświetlanej tabeli ???"),
                      Tytuly::Uwaga, pNie)) {
        TLista<TZlecenieStale>& lista = Lista(*fOkno.DB()->Kolekcje(), t);
        // Orders added since the last save are dropped from the list outright, and every remaining
        // one is marked Usunieto. For example, 3 stored orders and 1 new one leave 3 orders, all
        // Usunieto.
        lista.UsunJesli([](const TZlecenieStale& z) { return z.Zmiany() == Dodano; });
        for (const auto& z : lista) z->SetZmiany(Usunieto);
        fOkno.Widoki()->WypelnijTabele(t);
        OznaczZmiane(t);
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TZleceniaStale::AktywujWszystkieZleceniaStale(bool aktywne) {
    const TTabele t = WidokZlecen();
    if (t == Pusta) return;
    TKolekcjeDanych& k = *fOkno.DB()->Kolekcje();
    TGrid& g = *fOkno.grid_Glowny;
    // Walks grid rows, not the list. Rows without a check box, or already in the wanted state, are
    // skipped, and their records are not touched.
    for (int w = 1; w < g.RowCount(); ++w) {
        if (!g.HasCheckBox(kKolAktywne, w) || g.GetCheckBoxState(kKolAktywne, w) == aktywne) continue;
        g.SetCheckBoxState(kKolAktywne, w, aktywne);
        const int id = g.Ints(kKolId, w);
        for (const auto& z : Lista(k, t)) {
            // Records are matched by the id column; a row whose id matches no record changes only
            // its check box.
            if (z->Id() != id) continue;
            z->SetAktywne(aktywne);
            if (z->Zmiany() != Dodano && z->Zmiany() != Usunieto) z->SetZmiany(Zmieniono);
        }
    }
    // Called even when no row changed.
    OznaczZmiane(t);
}
