// The savings view: every live savings entry with its balance; the deposits summary entry is
// shown among them as a read-only row.

#include "ui/pages/Widoki.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "collections/WidokiTeksty.h"

using namespace WidokiTeksty;

namespace {

// Background colours: one for a negative balance, one for a read-only row. Text on both is drawn
// black.
const QColor kTloUjemnej(0xFF, 0xC2, 0xBA);
const QColor kTloTylkoDoOdczytu(0xFF, 0xF3, 0xD7);
const QColor kCzarny(0x00, 0x00, 0x00);

}  // namespace

// The grid is set up for Oszczednosci even when nothing is filled, because the collections or the
// column titles are missing. The entries are sorted before filling, so row order follows the
// collection's sorted order.
void TWidoki::WypelnijOszczednosci() {
    RozpocznijWypelnianie(Oszczednosci);
    TKolekcjeDanych* k = Kolekcje();
    const QStringList* tytuly = k ? k->TabelaOszczednosci().TytulyKolumn() : nullptr;
    if (k && tytuly && !tytuly->isEmpty()) {
        k->PosortujOszczednosci();
        const TOpisy kategorie(*k, Kategorie_Oszczednosci);

        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        // Rows are sized for the live entries only, and DlaZywych passes each entry's grid row as
        // w.
        UstawRozmiarITytuly(*tytuly, IleZywych(k->Oszczednosci()));
        DlaZywych(k->Oszczednosci(), [&](const auto& r, int w) {
            m.SetCells(1, w, Calkowita(r->Id()));
            m.SetCells(2, w, kategorie.Opis(r->IdKategoriaOszczednosci()));
            m.SetCells(3, w, Kwota(r->Ile()));
            m.SetCells(4, w, Data(r->Data()));
            m.SetCells(5, w, r->Komentarz());
            // The row indexes of read-only entries are gathered in the window's shared list.
            // WierszTylkoDoOdczytu is consulted by the hooks below for editing and colour.
            if (r->IsReadOnly()) fOkno.indexyWierszyTylkoDoOdczytu.append(w);
        });
        g.EndUpdate();
    }
    UstawGridDlaTabeli(Oszczednosci);
}

void TWidoki::UstawOszczednosci() {
    TGrid& g = Grid();
    THookiGridu& h = g.Hooki();
    // A read-only row accepts no edits in any column.
    h.MoznaEdytowac = [this](int, int wiersz) { return !WierszTylkoDoOdczytu(wiersz); };
    h.Edytor = [this](int kol, int wiersz) {
        TEdytorKomorki e;
        // Without options the amount editor gets a maximum length of 0.
        const int maks = fOkno.opcje ? fOkno.opcje->MaxNumberLength() : 0;
        switch (kol) {
            case 2: {
                // The entry's own category, then the categories no entry uses yet.
                e.rodzaj = TRodzajEdytora::Lista;
                const QString biezaca = Grid().Cells(kol, wiersz);
                // The current category comes first in the list, and it is skipped among the unused
                // names so that it is not listed twice.
                e.elementy << biezaca;
                if (TKolekcjeDanych* k = Kolekcje())
                    for (const QString& t : k->PobierzNieuzyteNazwyKategoriiOszczednosci())
                        if (t != biezaca) e.elementy << t;
                break;
            }
            case 3:
                e.rodzaj = TRodzajEdytora::LiczbaZeZnakiem;
                e.maksDlugosc = maks;
                break;
            case 4:
                e.rodzaj = TRodzajEdytora::DataCzas;
                e.formatDaty = QStringLiteral("yyyy-mm-dd hh:mm");
                break;
            case 5:
                e.rodzaj = TRodzajEdytora::Tekst;
                e.maksDlugosc = 256;
                break;
            // Column 1 (the id) and any other column not listed here get no editor.
            default: e.rodzaj = TRodzajEdytora::Brak; break;
        }
        return e;
    };
    h.KolorKomorki = [this](int kol, int wiersz, TWygladKomorki& wyglad) {
        // The fixed column 0 keeps its default look.
        if (kol < 1) return;
        if (kol == 3) {
            double v = 0;
            // The amount is read from the model's text, so "-12,50" parses below zero and gets the
            // pink background. Text that does not parse keeps the default look.
            if (GridFormat::CzytajLiczbe(Grid().Model().Cells(3, wiersz), v) && v < 0) {
                wyglad.tlo = kTloUjemnej;
                wyglad.tekst = kCzarny;
            }
        }
        // This test comes after the amount check, so a read-only row with a negative balance shows
        // the read-only colour.
        if (WierszTylkoDoOdczytu(wiersz)) {
            wyglad.tlo = kTloTylkoDoOdczytu;
            wyglad.tekst = kCzarny;
        }
    };
    UstawKolumneKwot(3);
    UstawMenuKontekstowe(QStringLiteral("popmenu_Oszczednosci"), true);
    TKolekcjeDanych* k = Kolekcje();
    // Editing with cell selection is switched on only when the collection holds savings entries.
    // Otherwise the grid keeps the settings it already had.
    if (k && k->KolekcjaZawieraOszczednosci()) {
        g.SetEditing(true);
        g.SetRowSelect(false);
    }
}
