// The entry controller's common parts: wiring to the ribbon and the grid, the ribbon state of
// the entry buttons, marking a table as changed and the automatic save.

#include "ui/pages/Wpisy.h"
#include "ui/pages/ZrodloWpisow.h"
#include "ui/pages/WidokiWpisow.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "collections/WidokiTeksty.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// The four tables whose add, delete and save buttons the fallback path of
// UstawDostepnoscPrzyciskow sets by hand, each button named by its ribbon object name.
struct TPrzyciskiTabeli {
    TTabele tabela;
    const char* dodaj;
    const char* usun;
    const char* zapisz;
};

// Only expenses, incomes, savings and people are listed, so on that path any other displayed table
// leaves every add and delete button here disabled.
const TPrzyciskiTabeli kPrzyciski[] = {
    {Wydatki, "btn_Wydatki_Dodaj", "btn_Wydatki_Usun", "btn_Wydatki_Zapisz"},
    {Przychody, "btn_Przychody_Dodaj", "btn_Przychody_Usun", "btn_Przychody_Zapisz"},
    {Oszczednosci, "btn_Oszczednosci_Dodaj", "btn_Oszczednosci_Usun", "btn_Oszczednosci_Zapisz"},
    {Osoby, "btn_Osoby_Dodaj", "btn_Osoby_Usun", "btn_Osoby_Zapisz"},
};

// The history popup items: the table each belongs to.
struct TPozycjaHistorii {
    // Object name of the action created for the popup; tytul is its visible text, and tabela is
    // stored as the action's data so the aboutToShow handler can compare it with the displayed
    // table.
    const char* nazwa;
    const char* tytul;
    TTabele tabela;
};

// Both standing-order items share one title and differ only by the table in their data; since an
// item shows only for the displayed table, at most one of the four is visible at a time.
const TPozycjaHistorii kPozycjeHistorii[] = {
    {"mi_UsunWpisZHistoriiPrzelewow", "Usuń wpis z historii przelewów", HistoriaPrzelewow},
    {"mi_UsunWpisZHistoriiZlecenWydatki", "Usuń wpis z historii zleceń stałych", HistoriaZlecenStalychWydatki},
    {"mi_UsunWpisZHistoriiZlecenPrzychody", "Usuń wpis z historii zleceń stałych", HistoriaZlecenStalychPrzychody},
    {"mi_UsunWpisZeStanowOszczednosci", "Usuń wpis ze stanów oszczędności", StanyOszczednosci},
};

}  // namespace

// The default save hook passes straight to the database and does nothing while DB() returns null.
TWpisy::TWpisy(TUslugiOkna& okno) : fOkno(okno) {
    ZapiszTabele = [this](TTabele tabela) {
        if (TProjektDB* db = DB()) db->ZapiszTabele(tabela);
    };
}

TWpisy::~TWpisy() = default;

TGrid& TWpisy::Grid() const { return *fOkno.grid_Glowny; }
TProjektDB* TWpisy::DB() const { return fOkno.DB(); }
// Null whenever there is no project database, so every caller checks it before use.
TKolekcjeDanych* TWpisy::Kolekcje() const { return DB() ? DB()->Kolekcje() : nullptr; }
QToolButton* TWpisy::Przycisk(const QString& nazwa) const { return fOkno.Przycisk(nazwa); }

// ---- wiring -------------------------------------------------------------------------------------

void TWpisy::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    // Buttons the ribbon does not have are skipped silently; the connection's context object is
    // this controller, so Qt drops it when the controller is destroyed.
    auto podlacz = [this, w](const char* nazwa, auto&& akcja) {
        if (QToolButton* p = w->Przycisk(QString::fromUtf8(nazwa))) connect(p, &QToolButton::clicked, this, akcja);
    };
    podlacz("btn_Wydatki_Dodaj", [this] { btn_Wydatki_DodajClick(); });
    podlacz("btn_Przychody_Dodaj", [this] { btn_Przychody_DodajClick(); });
    podlacz("btn_Oszczednosci_Dodaj", [this] { btn_Oszczednosci_DodajClick(); });
    podlacz("btn_Osoby_Dodaj", [this] { btn_Osoby_DodajClick(); });
    // Expenses, incomes and savings share one delete routine, while people have their own handler.
    podlacz("btn_Wydatki_Usun", [this] { UsunWybranaPozycje(); });
    podlacz("btn_Przychody_Usun", [this] { UsunWybranaPozycje(); });
    podlacz("btn_Oszczednosci_Usun", [this] { UsunWybranaPozycje(); });
    podlacz("btn_Osoby_Usun", [this] { btn_Osoby_UsunClick(); });
    podlacz("btn_Wydatki_Zalacznik", [this] { btn_Wydatki_ZalacznikClick(); });
    // This menu item is enabled once here and never touched by the ribbon-state methods below,
    // unlike the buttons.
    if (QAction* a = w->Pozycja(QStringLiteral("mi_Wydatki_DodajWydatek"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { btn_Wydatki_DodajClick(); });
    }
    // "Zapisz" is connected by the window's save command (ZapisTabel.h), which stores an open
    // edit first.

    // The savings popup: add and delete.
    if (QMenu* m = w->Menu(QStringLiteral("popmenu_Oszczednosci"))) {
        // The new items go before the popup's existing first action; for an empty menu
        // insertAction with nullptr appends, so the order add, delete, separator holds either way.
        QAction* pierwsza = m->actions().isEmpty() ? nullptr : m->actions().first();
        auto* dodaj = new QAction(QStringLiteral("Dodaj nową oszczędność"), m);
        dodaj->setObjectName(QStringLiteral("mi_DodajOszczednosc"));
        auto* usun = new QAction(QStringLiteral("Usuń wybraną oszczędność"), m);
        usun->setObjectName(QStringLiteral("mi_UsunOszczednosc"));
        m->insertAction(pierwsza, dodaj);
        m->insertAction(pierwsza, usun);
        m->insertSeparator(pierwsza);
        connect(dodaj, &QAction::triggered, this, [this] { btn_Oszczednosci_DodajClick(); });
        connect(usun, &QAction::triggered, this, [this] { UsunWybranaPozycje(); });
        // Recomputed on every opening: adding mirrors the ribbon button's enabled state, while
        // deleting is shown only when the savings table itself is displayed and its button is
        // enabled.
        connect(m, &QMenu::aboutToShow, this, [this, dodaj, usun] {
            const bool oszczednosci = DB() && DB()->WyswietlanaTabela() == Oszczednosci;
            dodaj->setEnabled(Przycisk(QStringLiteral("btn_Oszczednosci_Dodaj")) &&
                              Przycisk(QStringLiteral("btn_Oszczednosci_Dodaj"))->isEnabled());
            usun->setVisible(oszczednosci);
            usun->setEnabled(oszczednosci && Przycisk(QStringLiteral("btn_Oszczednosci_Usun")) &&
                             Przycisk(QStringLiteral("btn_Oszczednosci_Usun"))->isEnabled());
        });
    }

    // The history popup of the grid.
    if (TWidoki* widoki = fOkno.Widoki()) {
        // One action per history table is appended, carrying the table number as data; the
        // aboutToShow handler below skips actions without data and leaves them as they are.
        QMenu* m = widoki->MenuGridu(QStringLiteral("popMenu_Historie"));
        for (const TPozycjaHistorii& p : kPozycjeHistorii) {
            auto* a = new QAction(QString::fromUtf8(p.tytul), m);
            a->setObjectName(QString::fromUtf8(p.nazwa));
            a->setData(int(p.tabela));
            m->addAction(a);
            connect(a, &QAction::triggered, this, [this] { UsunWpisZHistorii(); });
        }
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            TKolekcjeDanych* k = Kolekcje();
            const TTabele wyswietlana = DB() ? DB()->WyswietlanaTabela() : Pusta;
            const int w = fOkno.indexZaznaczonegoWiersza;
            int id = 0;
            // The remembered row must lie inside the grid below the title row and its first cell
            // must read as an integer id; otherwise every history item is hidden.
            const bool maId = w >= 1 && w < Grid().RowCount() && GridFormat::CzytajCalkowita(Grid().Cells(1, w), id);
            for (QAction* a : m->actions()) {
                if (a->data().isNull()) continue;
                const TTabele t = TTabele(a->data().toInt());
                bool niepusta = false;
                if (k) {
                    // The collection tested follows the item's table; both standing-order items
                    // use the same test, so entries in either standing-order history count for
                    // both.
                    if (t == HistoriaPrzelewow) niepusta = k->KolekcjaZawieraHistoriePrzelewow();
                    else if (t == StanyOszczednosci) niepusta = k->KolekcjaZawieraStanyOszczednosci();
                    else niepusta = k->KolekcjaZawieraHistorieZlecenStalych();
                }
                // An item is shown and enabled only for the displayed history table, when that
                // history has entries and the selected row carries an id; otherwise it is hidden.
                const bool wlacz = t == wyswietlana && niepusta && maId;
                a->setVisible(wlacz);
                a->setEnabled(wlacz);
            }
        });
        // Each time the views set up the grid for a table, PodlaczGrid attaches this controller's
        // hooks for that table.
        widoki->PoUstawieniuGridu = [this](TTabele tabela) { PodlaczGrid(tabela); };
    }
    // Sets the first enabled state once everything above is connected.
    UstawDostepnoscPrzyciskow();
}

// Cell-edit and check-box hooks are attached only when the table's description allows them; cell
// hints only for expenses and incomes, the context popup only for the four history tables.
void TWpisy::PodlaczGrid(TTabele tabela) {
    THookiGridu& h = Grid().Hooki();
    const TOpisTabeli& opis = OpisTabeli(tabela);
    if (opis.edycjaWKomorkach)
        h.PoEdycjiKomorki = [this](int kol, int wiersz) { grid_GlownyEditCellDone(kol, wiersz); };
    if (opis.polaWyboru)
        h.PoKliknieciuPolaWyboru = [this](int kol, int wiersz, bool stan) { grid_GlownyCheckBoxClick(kol, wiersz, stan); };
    h.PoNacisnieciuKlawisza = [this](QKeyEvent* e) { return grid_GlownyKeyDown(e); };
    if (tabela == Wydatki || tabela == Przychody)
        h.PodpowiedzKomorki = [this](int kol, int wiersz) { return grid_GlownyGridHint(kol, wiersz); };
    // A change of selection refreshes the ribbon so delete and attachment follow the selected row.
    h.PoZmianieZaznaczenia = [this] { UstawDostepnoscPrzyciskow(); };
    if (tabela == HistoriaPrzelewow || tabela == HistoriaZlecenStalychWydatki ||
        tabela == HistoriaZlecenStalychPrzychody || tabela == StanyOszczednosci) {
        // The right button keeps the row and opens the history popup.
        h.MenuKontekstowe = [this](int, int wiersz, QPoint punkt) {
            // The right-clicked row becomes the selected one before aboutToShow runs, so the id
            // check there reads that row; a click on the title row keeps the earlier selection.
            if (wiersz >= 1) fOkno.indexZaznaczonegoWiersza = wiersz;
            if (TWidoki* widoki = fOkno.Widoki()) {
                QMenu* m = widoki->MenuGridu(QStringLiteral("popMenu_Historie"));
                // aboutToShow is emitted by hand to compute the items' visibility first; the menu
                // opens only when at least one item stayed visible, and popup then emits it again
                // with the same result.
                Q_EMIT m->aboutToShow();
                bool cos = false;
                for (QAction* a : m->actions()) cos = cos || a->isVisible();
                if (cos) m->popup(punkt);
            }
        };
    }
    UstawDostepnoscPrzyciskow();
}

// ---- ribbon state ---------------------------------------------------------------------------------

void TWpisy::UstawDostepnoscPrzyciskow() {
    // The whole ribbon state lives with the views of entries once they exist.
    if (TWidokiWpisow* v = fOkno.WidokiWpisow()) {
        // Once the views of entries exist they set the whole ribbon state; the rest of this method
        // serves only before they exist.
        v->UstawDostepnoscPrzyciskow();
        return;
    }
    TKolekcjeDanych* k = Kolekcje();
    const TTabele t = DB() ? DB()->WyswietlanaTabela() : Pusta;
    // The grid's current row wins; when it is below 1 the remembered selection is used, e.g. Row()
    // 0 with indexZaznaczonegoWiersza 5 tests row 5, which counts only if below RowCount and a
    // data row.
    const int w = Grid().Row() >= 1 ? Grid().Row() : fOkno.indexZaznaczonegoWiersza;
    const bool wybrany = w >= 1 && w < Grid().RowCount() && Grid().IsDataRow(w);
    auto ustaw = [this](const char* nazwa, bool wlacz) {
        if (QToolButton* p = Przycisk(QString::fromUtf8(nazwa))) p->setEnabled(wlacz);
    };
    // Add follows the displayed table alone; delete also needs a selected data row and entries in
    // that table's collection.
    for (const TPrzyciskiTabeli& p : kPrzyciski) {
        const bool ta = k && t == p.tabela;
        bool saWpisy = false;
        if (ta) {
            saWpisy = k->KolekcjaZawieraWpisy(p.tabela);
        }
        ustaw(p.dodaj, ta);
        ustaw(p.usun, ta && wybrany && saWpisy);
        // "Zapisz" follows its table's flag, whatever table is shown.
        ustaw(p.zapisz, k && k->ZmienionoINiezapisano(p.tabela));
    }
    bool zalacznik = false;
    // The attachment button needs the expense table displayed, a selected data row whose first
    // cell reads as an id, and a transaction with that id that has an attachment; anything else
    // disables it.
    if (k && t == Wydatki && wybrany && k->KolekcjaZawieraWydatki()) {
        int id = 0;
        if (GridFormat::CzytajCalkowita(Grid().Cells(1, w), id)) zalacznik = k->TransakcjaMaZalacznik(id, Wydatki);
    }
    ustaw("btn_Wydatki_Zalacznik", zalacznik);
}

// ---- marking a table as changed --------------------------------------------------------------------

void TWpisy::UstawZeZmodyfikowano(TTabele tabela, int wiersz) {
    TKolekcjeDanych* k = Kolekcje();
    if (!k) return;
    k->SetZmienionoINiezapisano(tabela, true);
    const TOpisTabeli& opis = OpisTabeli(tabela);
    // The views' ribbon state skips every "Zapisz" button, so enabling it here is what offers the
    // save; the button is preferred when the description names both a button and a menu item.
    if (opis.przyciskZapisz) {
        if (QToolButton* p = Przycisk(QString::fromUtf8(opis.przyciskZapisz))) p->setEnabled(true);
    } else if (opis.pozycjaZapisz) {
        if (TWstazka* w = fOkno.Wstazka())
            if (QAction* a = w->Pozycja(QString::fromUtf8(opis.pozycjaZapisz))) a->setEnabled(true);
    }
    // The grid, its columns and markers belong to the table it shows; a table changed behind
    // another one (the savings an expense moved) gets only its flag and its button.
    if (!DB() || DB()->WyswietlanaTabela() != tabela) {
        // A change to a table other than the displayed one leaves the grid's modified mark and
        // column widths alone; only the status bar and buttons are refreshed.
        fOkno.OdswiezPasekStanu();
        UstawDostepnoscPrzyciskow();
        return;
    }
    TGrid& g = Grid();
    g.SetModified(true);
    // Sizing measures a sample of the rows; in a large grid the changed row alone is measured and
    // its columns only grow.
    if (g.RowCount() <= 2000 || wiersz < 0) {
        // Taken for grids of at most 2000 rows, or when wiersz is negative and no single row is
        // known.
        g.AutoSizeColumns();
    } else if (wiersz >= 1 && wiersz < g.RowCount()) {
        // Larger grids measure only the changed row: each visible column except 0 widens to its
        // text width plus 12 when that exceeds the current width, never narrows; e.g. text 88 wide
        // in a 90 column gives 100, so it grows to 100. A row of 0 or outside the grid changes
        // nothing.
        for (int kol : g.VisibleColumns()) {
            if (kol == 0) continue;
            const int szerokosc = g.TextWidth(g.DisplayText(kol, wiersz)) + 12;
            if (szerokosc > g.ColWidths(kol)) g.SetColWidths(kol, szerokosc);
        }
    }
    fOkno.OdswiezPasekStanu();
    UstawDostepnoscPrzyciskow();
}

// ---- the automatic save ------------------------------------------------------------------------------

bool TWpisy::AutomatycznyZapis(TTabele tabela) {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    if (!db || !k) return false;
    // New records get the file's ids from the save; the grid then names them by ids no record
    // carries any more.
    bool saNowe = false;
    // Scanned before the save: any record marked Dodano means the displayed grid still shows its
    // temporary id, which later sets fNoweIdWyswietlanej for OdswiezIdPoZapisie.
    k->NaLiscieTabeli(tabela, [&saNowe](const auto& lista) {
        for (const auto& r : lista)
            if (r->Zmiany() == Dodano) {
                saNowe = true;
                break;
            }
    });
    QStringList raport;
    try {
        // An exception means the save failed and a non-empty report means it was partial; both
        // return false with the table's changed flag still set, so it stays offered for saving.
        raport = db->ZapiszZawartoscKolekcjiDoBazy(tabela);
    } catch (const std::exception& e) {
        // Database errors supply their own text; any other std::exception falls back to what().
        const auto* b = dynamic_cast<const EBladBazy*>(&e);
        PokazBlad(QStringLiteral("Nie udało się zapisać danych do bazy !!!\rUpewnij się że program znajduje się w "
                                 "lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na "
                                 "dysku do utworzenia bazy.\r\rSprawdź też czy masz do tego odpowiednie uprawnienia."
                                 "\r\rPRZYCZYNA BŁĘDU:\r") +
                  (b ? b->Tekst() : QString::fromUtf8(e.what())));
        return false;
    }
    if (!raport.isEmpty()) {
        const QString tytul = db->PlikiDB() ? db->PlikiDB()->PobierzCaptionTabeli(tabela) : QString();
        Dialogi().Pokaz({QStringLiteral("Raport z przebiegu zapisu ") + tytul + QStringLiteral(" do bazy:\r") +
                             raport.join(QStringLiteral("\r")) + QStringLiteral("\r") +
                             QStringLiteral("Zapis danych NIE do końca zakończony - przeczytaj uważnie powyższe komunikaty."),
                         Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
        return false;
    }
    // Flags are cleared only after a complete save; saving the savings table also clears the
    // transfer-history flag.
    k->SetZmienionoINiezapisano(tabela, false);
    if (tabela == Oszczednosci) k->SetZmienionoINiezapisanoHistoriePrzelewow(false);
    // Nothing is left to save: the button and the status bar say so at once.
    if (fOkno.Zapis()) fOkno.Zapis()->UstawPrzyciskZapisu(tabela, false);
    try {
        // The collection is reloaded from the file; a failure is reported, but the save itself
        // succeeded, so true is still returned.
        db->WczytajDaneZTabeliDoKolekcji(tabela);
    } catch (const std::exception& e) {
        const auto* b = dynamic_cast<const EBladBazy*>(&e);
        PokazBlad(QStringLiteral("Nie udało się odświeżyć zawartości tabeli z bazy !!!\r\rPRZYCZYNA BŁĘDU:\r") +
                  (b ? b->Tekst() : QString::fromUtf8(e.what())));
    }
    // Grid markers are cleared and the follow-up flags set only when the saved table is the one
    // displayed.
    if (db->WyswietlanaTabela() == tabela) {
        Grid().ClearRowModified();
        Grid().SetModified(false);
        fPrzeladowanoWyswietlana = true;
        if (saNowe) fNoweIdWyswietlanej = true;
    }
    fOkno.OdswiezPasekStanu();
    return true;
}

// Acts only when the collections already mark the savings as changed, then marks them through
// UstawZeZmodyfikowano with no row given.
void TWpisy::OznaczPrzesunieciePieniedzy() {
    TKolekcjeDanych* k = Kolekcje();
    // The savings table changes with the money, and its "Zapisz" must offer to store it.
    if (k && k->ZmienionoINiezapisanoOszczednosci()) UstawZeZmodyfikowano(Oszczednosci);
}

void TWpisy::OdswiezIdPoZapisie(TTabele tabela) {
    TProjektDB* db = DB();
    // Nothing happens unless the saved table is still displayed and had new records; the flag is
    // cleared first so a second call does not show the table again.
    if (!db || db->WyswietlanaTabela() != tabela || !fNoweIdWyswietlanej) return;
    fNoweIdWyswietlanej = false;
    // Rows still naming a temporary id would find no record (or, after many additions, another
    // one): the table is shown again with the ids of the file.
    PokazPonownie(tabela);
}

// ---- small helpers -------------------------------------------------------------------------------------

void TWpisy::KliknijJesliWlaczony(const QString& nazwa) {
    // Acts only when the button exists and is enabled, so a call follows the current ribbon state.
    if (QToolButton* p = Przycisk(nazwa); p && p->isEnabled()) p->click();
}

void TWpisy::WyzwolJesliWlaczona(const QString& nazwa) {
    if (TWstazka* w = fOkno.Wstazka())
        if (QAction* a = w->Pozycja(nazwa); a && a->isEnabled()) a->trigger();
}

void TWpisy::WyrownajStroneWstazki() {
    TWstazka* w = fOkno.Wstazka();
    if (!w || !DB()) return;
    const int strona = StronaWstazkiDlaTabeli(DB()->WyswietlanaTabela());
    // A table without a ribbon page (negative) or one whose page is already active needs no
    // switch.
    if (strona < 0 || w->AktywnaStrona() == strona) return;
    // Switching the page must not show another table: the displayed one stays.
    const QSignalBlocker blokada(w);
    w->UstawAktywnaStrone(strona);
}

// Used where grid rows can no longer be matched to the records, for example after new ids came
// from a save.
void TWpisy::PokazPonownie(TTabele tabela) {
    TProjektDB* db = DB();
    TWidoki* widoki = fOkno.Widoki();
    if (!db || !widoki) return;
    // No guard question: the displayed table is emptied first.
    db->SetWyswietlanaTabela(Pusta);
    widoki->PokazTabele(tabela);
}

namespace {

// The first row whose id differs from the list's live records in order: 0 when all agree, -1
// when more than one row differs or the counts do not fit.
template <class L>
int JedynyInnyWiersz(const TGrid& g, const L& lista, const QList<int>& tylkoDoOdczytu) {
    // Walks live records and grid rows in step from row 1; e.g. records 7, 9, 12 against rows
    // showing 7, -1, 12 give 2, while rows 7, -1, -2 give -1 at the second mismatch.
    const TIdWierszy idWiersza(g.Model());
    int w = 1;
    int inny = 0;
    for (const auto& r : lista) {
        if (r->Zmiany() == Usunieto) continue;
        // Too few rows, or a planned row among the entries, means the grid does not follow the
        // list.
        if (w >= g.RowCount() || tylkoDoOdczytu.contains(w)) return -1;
        int id = 0;
        if (!idWiersza(w, id) || id != r->Id()) {
            if (inny != 0) return -1;
            inny = w;
        }
        ++w;
    }
    // Only the read-only (planned) rows may follow.
    for (; w < g.RowCount(); ++w)
        if (!tylkoDoOdczytu.contains(w)) return -1;
    return inny;
}

}  // namespace

// Rewrites only the one row of a newly saved expense or income in place instead of refilling the
// grid; other tables, or a grid that does not match, are shown again when displayed.
void TWpisy::PokazPoZapisieNowego(TTabele tabela, int staryId) {
    TKolekcjeDanych* k = Kolekcje();
    TProjektDB* db = DB();
    if (!k || !db || db->WyswietlanaTabela() != tabela || (tabela != Wydatki && tabela != Przychody)) {
        if (db && db->WyswietlanaTabela() == tabela) PokazPonownie(tabela);
        return;
    }
    TGrid& g = Grid();
    const bool wydatki = tabela == Wydatki;
    // The order the fill writes.
    if (wydatki) k->PosortujWydatki();
    else k->PosortujPrzychody();
    const int w = wydatki ? JedynyInnyWiersz(g, k->Wydatki(), fOkno.indexyWierszyTylkoDoOdczytu)
                          : JedynyInnyWiersz(g, k->Przychody(), fOkno.indexyWierszyTylkoDoOdczytu);
    int idNowego = 0;
    // Refills when several rows differ, or when the single differing row does not hold staryId;
    // with w 0 every row already matches and only the markers and status are refreshed.
    if (w < 0 || (w > 0 && (!TIdWierszy(g.Model())(w, idNowego) || idNowego != staryId))) {
        PokazPonownie(tabela);
        return;
    }
    if (w > 0) {
        // The row of the list at the same place.
        int i = 0;
        // Counts live records up to the w-th and rewrites its seven columns from that record; the
        // member pointer reads the category, so one lambda serves both expenses and incomes.
        auto zapisz = [&](const auto& lista, auto idKategorii, TTabele kategorie) {
            for (const auto& r : lista) {
                if (r->Zmiany() == Usunieto) continue;
                if (++i != w) continue;
                g.SetCells(1, w, WidokiTeksty::Calkowita(r->Id()));
                g.SetCells(2, w, WidokiTeksty::Kwota(r->Ile()));
                g.SetCells(3, w, k->PobierzOpisKategoriiPoID(((*r).*idKategorii)(), kategorie));
                g.SetCells(4, w, k->PobierzOpisKategoriiPoID(r->IdKategoriaOszczednosci(), Kategorie_Oszczednosci));
                g.SetCells(5, w, WidokiTeksty::Data(r->Data()));
                g.SetCells(6, w, k->PobierzOpisKategoriiPoID(r->IdOsoba(), Osoby));
                g.SetCells(7, w, r->Komentarz());
                return;
            }
        };
        if (wydatki) zapisz(k->Wydatki(), &TWydatek::IdKategoriaWydatki, Kategorie_Wydatki);
        else zapisz(k->Przychody(), &TPrzychod::IdKategoriaPrzychody, Kategorie_Przychody);
    }
    g.ClearRowModified();
    // After the row markers are cleared, the views mark the table's rows again.
    if (fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
    fOkno.OdswiezPasekStanu();
    UstawDostepnoscPrzyciskow();
}

// Always returns row 1: an empty list reuses its placeholder row, otherwise a new row is inserted
// at the top.
int TWpisy::WierszNaNowyRekord(bool saRekordy) {
    TGrid& g = Grid();
    // Planned rows below the list are not an empty list's placeholder row: the new one goes above them.
    if (!saRekordy && fOkno.indexyWierszyTylkoDoOdczytu.contains(1)) saRekordy = true;
    if (!saRekordy) {
        // The placeholder row is created when the grid holds only the title row, then every column
        // from 1 is cleared; column 0 is kept.
        if (g.RowCount() < 2) g.SetRowCount(2);
        for (int k = 1; k < g.ColCount(); ++k) g.SetCells(k, 1, QString());
        return 1;
    }
    g.InsertRows(1, 1);
    // The inserted row pushes every planned row down one, so their remembered indexes move with
    // them; otherwise the read-only set would point one row too high.
    for (int& w : fOkno.indexyWierszyTylkoDoOdczytu) ++w;
    return 1;
}
