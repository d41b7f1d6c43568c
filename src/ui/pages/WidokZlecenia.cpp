// The standing-order views: the orders of one kind with the days left to their next execution,
// and the history of their executions.

#include "ui/pages/Widoki.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/TerminyZlecen.h"
#include "ui/grid/Grid.h"
#include "ui/window/UslugiOkna.h"
#include "collections/WidokiTeksty.h"

#include <cmath>

using namespace WidokiTeksty;

namespace {

// Background of rows whose "active" box in column 8 is ticked.
const QColor kTloAktywnych(0xFF, 0xFF, 0xBB);
const QColor kZaznaczenieZlecen(0xFB, 0xE6, 0x94);

// The text of the column "Ilość dni do wykonania" of an active order.
QString DniDoWykonania(const TZlecenieStale& zlecenie, const TZlecenieStale* ostatnie) {
    // The day count is NaN for an order never executed and infinite for one run by hand; each case
    // gets its own text instead of a number.
    const double dni = PobierzIloscDniDoWykonania(zlecenie, ostatnie);
    if (std::isnan(dni)) return QStringLiteral("Zlecenie nie było jeszcze wykonywane");
    if (std::isinf(dni)) return QStringLiteral("Zlecenie wykonywane jest manualnie");
    return Liczba(dni);
}

}  // namespace

void TWidoki::WypelnijZleceniaStale(TTabele tabela) {
    RozpocznijWypelnianie(tabela);
    TKolekcjeDanych* k = Kolekcje();
    const bool wydatki = tabela == ZleceniaStaleWydatki;
    const QStringList* tytuly = nullptr;
    if (k) tytuly = (wydatki ? k->TabelaZleceniaStaleWydatki() : k->TabelaZleceniaStalePrzychody()).TytulyKolumn();
    if (k && tytuly && !tytuly->isEmpty()) {
        // One call sorts both order lists, so either kind can be written after it.
        k->PosortujZleceniaStalePoDacieDodaniaMalejaco();
        const TLista<TZlecenieStale>& lista = wydatki ? k->ZleceniaStaleWydatki() : k->ZleceniaStalePrzychody();
        const TOpisy kategorie(*k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
        const TOpisyOszczednosci oszczednosci(*k);
        // The last executions are worked out once from the whole history and looked up by order id
        // for each row.
        const auto ostatnie = OstatnieWykonaniaZlecen(k->HistoriaZlecenStalych());

        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        // The day count is an extra column 9 after the table's own titles.
        UstawRozmiarITytuly(*tytuly + QStringList{QStringLiteral("Ilość dni do wykonania")}, IleZywych(lista));
        DlaZywych(lista, [&](const auto& z, int w) {
            m.SetCells(1, w, Calkowita(z->Id()));
            m.SetCells(2, w, z->Nazwa());
            m.SetCells(3, w, kategorie.Opis(z->IdKategorii()));
            m.SetCells(4, w, oszczednosci.Opis(z->IdOszczednosci()));
            // A variable amount shows "Zmienna" as text in the amount column instead of a sum.
            m.SetCells(5, w, z->KwotaZmienna() ? QStringLiteral("Zmienna") : Kwota(z->Kwota()));
            m.SetCells(6, w, EtykietaCzestotliwosci(z->Czestotliwosc()));
            m.SetCells(7, w, Data(z->Data()));
            // Inactive orders get no day count, so column 9 stays empty for them.
            m.AddCheckBox(8, w, z->Aktywne());
            if (z->Aktywne()) m.SetCells(9, w, DniDoWykonania(*z, ostatnie.value(z->Id())));
        });
        g.EndUpdate();
    }
    UstawGridDlaTabeli(tabela);
}

void TWidoki::UstawZleceniaStale(TTabele tabela) {
    TGrid& g = Grid();
    THookiGridu& h = g.Hooki();
    // Only the active box in column 8 can be edited, and only in rows that hold one.
    h.MoznaEdytowac = [this](int kol, int wiersz) { return kol == 8 && Grid().Model().HasCheckBox(8, wiersz); };
    h.Edytor = [](int kol, int) {
        TEdytorKomorki e;
        e.rodzaj = kol == 8 ? TRodzajEdytora::PoleWyboru : TRodzajEdytora::Brak;
        return e;
    };
    UstawTloZaznaczonych(8, kTloAktywnych);
    g.SetSelectionColor(kZaznaczenieZlecen);
    // The amount is in column 5 in this view.
    UstawKolumneKwot(5);
    UstawMenuKontekstowe(QStringLiteral("popmenu_ZleceniaStale"));
    g.SetStretch(TRozciaganie::Wszystkie);
    TKolekcjeDanych* k = Kolekcje();
    const bool saWpisy = k && (tabela == ZleceniaStaleWydatki ? k->KolekcjaZawieraZleceniaStaleWydatki()
                                                              : k->KolekcjaZawieraZleceniaStalePrzychody());
    // Editing is switched on only when the list of this kind has orders.
    if (saWpisy) g.SetEditing(true);
}

void TWidoki::WypelnijHistorieZlecenStalych(TTabele tabela) {
    RozpocznijWypelnianie(tabela);
    TKolekcjeDanych* k = Kolekcje();
    const bool wydatki = tabela == HistoriaZlecenStalychWydatki;
    const QStringList* tytuly = nullptr;
    if (k)
        tytuly = (wydatki ? k->TabelaHistoriaZlecenStalychWydatki() : k->TabelaHistoriaZlecenStalychPrzychody())
                     .TytulyKolumn();
    if (k && tytuly && !tytuly->isEmpty()) {
        // Expense and income executions share one history list; 0 picks expenses and 1 incomes.
        const int typ = wydatki ? 0 : 1;
        int ile = 0;
        for (const auto& z : k->HistoriaZlecenStalych())
            if (z->Zmiany() != Usunieto && z->TypZleceniaStalego() == typ) ++ile;
        // Column 2 shows the name of the order each execution came from.
        const TOpisy zlecenia(*k, wydatki ? ZleceniaStaleWydatki : ZleceniaStalePrzychody);
        const TOpisy kategorie(*k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
        const TOpisyOszczednosci oszczednosci(*k);
        const TOpisy osoby(*k, Osoby);

        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        UstawRozmiarITytuly(*tytuly, ile);
        int w = 1;
        for (const auto& z : k->HistoriaZlecenStalych()) {
            if (z->Zmiany() == Usunieto || z->TypZleceniaStalego() != typ) continue;
            m.SetCells(1, w, Calkowita(z->Id()));
            m.SetCells(2, w, zlecenia.Opis(z->IdZleceniaStalego()));
            m.SetCells(3, w, kategorie.Opis(z->IdKategorii()));
            m.SetCells(4, w, oszczednosci.Opis(z->IdOszczednosci()));
            m.SetCells(5, w, Kwota(z->Kwota()));
            m.SetCells(6, w, EtykietaCzestotliwosci(z->Czestotliwosc()));
            m.SetCells(7, w, Data(z->Data()));
            m.SetCells(8, w, osoby.Opis(z->IdOsoba()));
            m.SetCells(9, w, z->Komentarz());
            ++w;
        }
        g.EndUpdate();
        // Sorted by the date column 7 only when rows were written.
        if (ile > 0) g.SortByColumn(7, false);
    }
    UstawGridDlaTabeli(tabela);
}

void TWidoki::UstawHistorieZlecenStalych(TTabele) {
    UstawKolumneKwot(5);
    // The order name in column 2 is aligned left.
    Grid().SetColumnAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    UstawMenuKontekstowe(QStringLiteral("popMenu_Historie"));
}
