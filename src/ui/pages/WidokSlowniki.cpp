// The dictionary views: persons and the three category tables, ordered by their weights, with
// the visibility (and, for savings categories, the pay and debt) check boxes.

#include "ui/pages/Widoki.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Kategorie.h"
#include "ui/window/UslugiOkna.h"
#include "collections/WidokiTeksty.h"

using namespace WidokiTeksty;

namespace {

// Rows whose tick box in the watched column is set get this background, through
// UstawTloZaznaczonych.
const QColor kTloWidocznych(0xFF, 0xFF, 0xBB);
const QColor kZaznaczenieSlownikow(0xFB, 0xE6, 0x94);

// Writes the rows of a category list: id, description, the check boxes, the weight.
template <class TKategoria, class FPola>
void WypiszKategorie(TGridModel& m, const TLista<TKategoria>& lista, int kolumnaWagi, FPola pola) {
    // Layout shared by all three category tables: id in 1, description in 2, visibility box in 3,
    // extra columns from pola, and the weight last.
    DlaZywych(lista, [&](const auto& r, int w) {
        m.SetCells(1, w, Calkowita(r->Id()));
        m.SetCells(2, w, r->Opis());
        // The box is ticked when the record is not marked deleted, so unticking it is how a
        // category is hidden.
        m.AddCheckBox(3, w, !r->Usuniety());
        // Savings categories write their tick boxes 4 and 5 here; the other category tables pass a
        // callback that writes nothing.
        pola(m, w, *r);
        // The weight is written as a plain number; UstawKategorie hides its column, so it only
        // shapes the order the lists were sorted into.
        m.SetCells(kolumnaWagi, w, QString::number(r->Waga()));
    });
}

}  // namespace

// ---- persons ------------------------------------------------------------------------------------

void TWidoki::WypelnijOsoby() {
    RozpocznijWypelnianie(Osoby);
    TKolekcjeDanych* k = Kolekcje();
    const QStringList* tytuly = k ? k->TabelaOsoby().TytulyKolumn() : nullptr;
    if (k && tytuly && !tytuly->isEmpty()) {
        // Rows follow the list order, so the list is sorted before any row is written.
        k->PosortujOsoby();
        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        UstawRozmiarITytuly(*tytuly, IleZywych(k->Osoby()));
        DlaZywych(k->Osoby(), [&](const auto& o, int w) {
            m.SetCells(1, w, QString::number(o->Id()));
            m.SetCells(2, w, o->Imie());
            m.SetCells(3, w, o->Nazwisko());
            m.SetCells(4, w, o->Pseudonim());
            m.SetCells(5, w, o->Adres());
            m.SetCells(6, w, o->Telefon());
            m.SetCells(7, w, QString::number(o->Waga()));
            // Column 8 is ticked for persons not marked deleted; UstawOsoby gives it a tick-box
            // editor and the highlight background.
            m.AddCheckBox(8, w, !o->Usuniety());
        });
        g.EndUpdate();
    }
    UstawGridDlaTabeli(Osoby);
}

void TWidoki::UstawOsoby() {
    TGrid& g = Grid();
    THookiGridu& h = g.Hooki();
    h.MoznaEdytowac = [](int, int) { return true; };
    // Column 8 gets a tick box; every other column gets a text editor limited to 80 characters.
    h.Edytor = [](int kol, int) {
        TEdytorKomorki e;
        if (kol == 8) {
            e.rodzaj = TRodzajEdytora::PoleWyboru;
        } else {
            e.rodzaj = TRodzajEdytora::Tekst;
            e.maksDlugosc = 80;
        }
        return e;
    };
    UstawTloZaznaczonych(8, kTloWidocznych);
    // The weight column 7 is hidden, and the size check skips grids built without titles.
    if (g.ColCount() > 7) g.HideColumn(7);
    // Persons share the category popup menu.
    UstawMenuKontekstowe(QStringLiteral("popmenu_Kategorie"));
    TKolekcjeDanych* k = Kolekcje();
    // With no persons the grid keeps the read-only row selection set by WyczyscGrid.
    if (k && k->KolekcjaZawieraOsoby()) {
        g.SetEditing(true);
        g.SetRowSelect(false);
    }
}

// ---- categories ---------------------------------------------------------------------------------

void TWidoki::WypelnijKategorie(TTabele tabela) {
    RozpocznijWypelnianie(tabela);
    TKolekcjeDanych* k = Kolekcje();
    TTabela* opis = nullptr;
    if (k) {
        // Any table other than these two falls through to the savings categories.
        if (tabela == Kategorie_Wydatki) opis = &k->TabelaKategorieWydatki();
        else if (tabela == Kategorie_Przychody) opis = &k->TabelaKategoriePrzychody();
        else opis = &k->TabelaKategorieOszczednosci();
    }
    const QStringList* tytuly = opis ? opis->TytulyKolumn() : nullptr;
    if (k && tytuly && !tytuly->isEmpty()) {
        TGrid& g = Grid();
        TGridModel& m = g.Model();
        // The callback for tables with no extra columns between the visibility box and the weight.
        auto bezPol = [](TGridModel&, int, const auto&) {};
        g.BeginUpdate();
        if (tabela == Kategorie_Wydatki) {
            k->PosortujKategorieWydatkow();
            // Each branch sorts, sizes and writes the same list, so the row count and the written
            // rows match.
            UstawRozmiarITytuly(*tytuly, IleZywych(k->KategorieWydatki()));
            WypiszKategorie(m, k->KategorieWydatki(), 4, bezPol);
        } else if (tabela == Kategorie_Przychody) {
            k->PosortujKategoriePrzychodow();
            UstawRozmiarITytuly(*tytuly, IleZywych(k->KategoriePrzychody()));
            WypiszKategorie(m, k->KategoriePrzychody(), 4, bezPol);
        } else {
            k->PosortujKategorieOszczednosci();
            UstawRozmiarITytuly(*tytuly, IleZywych(k->KategorieOszczednosci()));
            // Savings categories carry two more tick boxes, in columns 4 and 5, which moves the
            // weight to column 6.
            WypiszKategorie(m, k->KategorieOszczednosci(), 6, [](TGridModel& model, int w, const TKategoriaOszczednosci& r) {
                model.AddCheckBox(4, w, r.MoznaZaplacic());
                model.AddCheckBox(5, w, r.CharakterDlugu());
            });
        }
        g.EndUpdate();
    }
    UstawGridDlaTabeli(tabela);
}

void TWidoki::UstawKategorie(TTabele tabela) {
    TGrid& g = Grid();
    THookiGridu& h = g.Hooki();
    // The last tick-box column: 5 for savings categories (columns 3 to 5), 3 for the others.
    const int ostatniePole = tabela == Kategorie_Oszczednosci ? 5 : 3;
    h.MoznaEdytowac = [this, ostatniePole](int kol, int wiersz) {
        // Only tick-box cells are editable, and only where a box exists, so the title row and any
        // row without a box stay locked.
        return kol >= 3 && kol <= ostatniePole && Grid().Model().HasCheckBox(kol, wiersz);
    };
    h.Edytor = [ostatniePole](int kol, int) {
        TEdytorKomorki e;
        // Columns outside the tick-box range get no editor at all.
        e.rodzaj = kol >= 3 && kol <= ostatniePole ? TRodzajEdytora::PoleWyboru : TRodzajEdytora::Brak;
        return e;
    };
    // Rows whose visibility box in column 3 is ticked get the highlight background.
    UstawTloZaznaczonych(3, kTloWidocznych);
    g.SetSelectionColor(kZaznaczenieSlownikow);
    // Descriptions sort as text and the tick-box columns by their state.
    g.SetSortStyle(2, TStylSortowania::Tekst);
    for (int kol = 3; kol <= ostatniePole; ++kol) g.SetSortStyle(kol, TStylSortowania::PoleWyboru);
    const int kolumnaWagi = ostatniePole + 1;
    // Hides the weight column: column 4 for expense and income categories, column 6 for savings
    // categories.
    if (g.ColCount() > kolumnaWagi) g.HideColumn(kolumnaWagi);
    UstawMenuKontekstowe(QStringLiteral("popmenu_Kategorie"));
    // A double click hands the clicked row to the categories page, when one exists, to edit that
    // category.
    h.PoDwukliku = [this](int, int wiersz) {
        if (fOkno.Kategorie()) fOkno.Kategorie()->EdytujKategorie(wiersz);
    };
    g.SetStretch(TRozciaganie::Wszystkie);

    TKolekcjeDanych* k = Kolekcje();
    bool saWpisy = false;
    if (k) {
        if (tabela == Kategorie_Wydatki) saWpisy = k->KolekcjaZawieraKategorieWydatki();
        else if (tabela == Kategorie_Przychody) saWpisy = k->KolekcjaZawieraKategoriePrzychody();
        else saWpisy = k->KolekcjaZawieraKategorieOszczednosci();
    }
    // Editing is switched on only when the list has records; row selection stays as WyczyscGrid
    // set it.
    if (saWpisy) g.SetEditing(true);
}
