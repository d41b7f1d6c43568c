// The remaining read-only views: the transfers between savings, the snapshots of the total
// savings, and the joint history of incomes and expenses read from the database view.

#include "ui/pages/Widoki.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "collections/WidokiTeksty.h"
#include "util/Dialogi.h"

using namespace WidokiTeksty;

namespace {

const QColor kTloUjemnych(0xFF, 0xC2, 0xBA);
const QColor kTloDodatnich(0xD1, 0xFF, 0xA0);
const QColor kTloZlecen(0xF0, 0xF8, 0xFF);

// "kATEGORIA" -> "Kategoria"; a name shorter than two characters is upper-cased whole.
QString TytulKolumnyWidoku(const QString& nazwa) {
    // A name of one character, or an empty one, goes through whole, so "a" gives "A" and "" stays
    // "".
    if (nazwa.size() < 2) return nazwa.toUpper();
    // Only the first letter keeps a capital: a view column "dataWYKONANIA" becomes
    // "Datawykonania", and any inner capitals are lost.
    return nazwa.left(1).toUpper() + nazwa.mid(1).toLower();
}

}  // namespace

// ---- transfers between savings ------------------------------------------------------------------

void TWidoki::WypelnijHistoriePrzelewow() {
    // Emptying comes first, so a project with no collections or no column titles still leaves an
    // empty grid with this table's header.
    RozpocznijWypelnianie(HistoriaPrzelewow);
    TKolekcjeDanych* k = Kolekcje();
    const QStringList* tytuly = k ? k->TabelaHistoriaPrzelewowOszczednosci().TytulyKolumn() : nullptr;
    if (k && tytuly && !tytuly->isEmpty()) {
        k->PosortujHistoriePrzelewowPoDacieMalejaco();
        // Built once and used for both the FROM and TO columns, so each id's description comes
        // from the same savings category lookup.
        const TOpisy kategorie(*k, Kategorie_Oszczednosci);
        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        // The row count comes from IleZywych and the rows from DlaZywych, so both must skip the
        // same records or rows are left empty or written out of range.
        UstawRozmiarITytuly(*tytuly, IleZywych(k->HistoriaPrzelewow()));
        DlaZywych(k->HistoriaPrzelewow(), [&](const auto& r, int w) {
            // Column 1 holds the record id; the common tail in UstawGridDlaTabeli hides it, but it
            // stays readable in the model.
            m.SetCells(1, w, Calkowita(r->Id()));
            m.SetCells(2, w, Kwota(r->Ile()));
            m.SetCells(3, w, kategorie.Opis(r->IdKategoriaOszczednosciFROM()));
            m.SetCells(4, w, kategorie.Opis(r->IdKategoriaOszczednosciTO()));
            m.SetCells(5, w, Data(r->Data()));
            m.SetCells(6, w, r->Komentarz());
        });
        g.EndUpdate();
        // Sorting runs after EndUpdate on the finished model, and only when the list has records,
        // by the date column 5.
        if (!k->HistoriaPrzelewow().Pusta()) g.SortByColumn(5, false);
    }
    // Called on every path, including the one that wrote nothing, so the common tail still records
    // the displayed table and refreshes the status bar.
    UstawGridDlaTabeli(HistoriaPrzelewow);
}

// ---- savings snapshots --------------------------------------------------------------------------

void TWidoki::WypelnijStanyOszczednosci() {
    RozpocznijWypelnianie(StanyOszczednosci);
    TKolekcjeDanych* k = Kolekcje();
    const QStringList* tytuly = k ? k->TabelaStanyOszczednosci().TytulyKolumn() : nullptr;
    if (k && tytuly && !tytuly->isEmpty()) {
        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        // Title count gives the columns and IleZywych the data rows, so an empty list leaves just
        // the title row.
        UstawRozmiarITytuly(*tytuly, IleZywych(k->StanyOszczednosci()));
        DlaZywych(k->StanyOszczednosci(), [&](const auto& r, int w) {
            m.SetCells(1, w, Calkowita(r->Id()));
            m.SetCells(2, w, Kwota(r->Stan()));
            m.SetCells(3, w, Data(r->Data()));
        });
        g.EndUpdate();
        // Sorted by the date column 3 only when the list has records, after EndUpdate has closed
        // the batch of writes.
        if (!k->StanyOszczednosci().Pusta()) g.SortByColumn(3, false);
    }
    UstawGridDlaTabeli(StanyOszczednosci);
}

// Shared by the transfer history and the snapshots: in both, column 2 holds the amount (Ile or
// Stan), so the table argument is not needed.
void TWidoki::UstawHistorie(TTabele) {
    UstawKolumneKwot(2);
    UstawMenuKontekstowe(QStringLiteral("popMenu_Historie"));
}

// ---- the joint history of incomes and expenses --------------------------------------------------

void TWidoki::WypelnijPrzychodyIRozchody() {
    RozpocznijWypelnianie(PrzychodyIRozchody);
    if (TProjektDB* db = DB()) {
        // One message serves both failure paths: an empty result and a thrown exception.
        const QString blad = QStringLiteral(
            "Nie udało się pobrać danych z tabeli, upewnij się że nazwa tabeli jest poprawna i że masz do tego "
            "odpowiednie uprawnienia !!!");
        std::unique_ptr<TTabelaWynikow> wynik;
        try {
            // The rows come straight from the database view by name, not from the in-memory
            // collections.
            wynik = db->PobierzDaneZTabeli(QStringLiteral("vHistoriaPrzychodowRozchodow"));
            if (!wynik || wynik->IloscKolumn() == 0) {
                wynik.reset();
                Dialogi().Pokaz({blad, Tytuly::Blad, TIkona::Blad, pOk, pOk});
            }
        } catch (const std::exception& e) {
            wynik.reset();
            QString przyczyna = QString::fromUtf8(e.what());
            // A database error carries its own text, which replaces the generic what() text.
            if (auto* b = dynamic_cast<const EBladBazy*>(&e)) przyczyna = b->Tekst();
            Dialogi().Pokaz({blad + QStringLiteral("\r") + QStringLiteral("Prawdopodobna przyczyna błędu:") +
                                 QStringLiteral("\r") + przyczyna,
                             Tytuly::Blad, TIkona::Blad, pOk, pOk});
        }
        // A result with columns but no rows still writes the titles, giving a title-only grid.
        if (wynik) {
            QStringList tytuly;
            for (const QString& nazwa : wynik->Kolumny()) tytuly << TytulKolumnyWidoku(nazwa);
            TGrid& g = Grid();
            TGridModel& m = g.Model();
            const int kolumn = wynik->IloscKolumn();
            g.BeginUpdate();
            // The view's column kol goes to grid column kol+1 and its row w to grid row w+1, past
            // the fixed column 0 and the title row: the view's cell (0,0) lands in (1,1).
            UstawRozmiarITytuly(tytuly, wynik->IloscWierszy());
            for (int w = 0; w < wynik->IloscWierszy(); ++w)
                for (int kol = 0; kol < kolumn; ++kol) m.SetCells(kol + 1, w + 1, wynik->Wartosc(w, kol));
            g.EndUpdate();
        }
    }
    UstawGridDlaTabeli(PrzychodyIRozchody);
}

void TWidoki::UstawPrzychodyIRozchody() {
    TGrid& g = Grid();
    // The hook reads the model when each cell is painted, so colours follow the cells after
    // sorting or filtering without being stored per row.
    g.Hooki().KolorKomorki = [this](int kol, int wiersz, TWygladKomorki& wyglad) {
        const TGridModel& m = Grid().Model();
        // The fixed column 0 and rows whose column 1 is empty are left with their default look.
        if (kol < 1 || m.Cells(1, wiersz).isEmpty()) return;
        if (kol == 3) {
            // The amount column is coloured by sign alone: any text containing '-', such as
            // "-12,50", gets the negative colour, and every other text gets the positive one.
            wyglad.tlo = m.Cells(3, wiersz).contains(QLatin1Char('-')) ? kTloUjemnych : kTloDodatnich;
            return;
        }
        double v = 0;
        // Every other cell of a row whose column 8 reads as a non-zero number gets the order
        // colour; column 8 is hidden below but is still read here.
        if (m.ColCount() > 8 && GridFormat::CzytajLiczbe(m.Cells(8, wiersz), v) && v != 0) wyglad.tlo = kTloZlecen;
    };
    // Column 3 is the amount column in this view.
    UstawKolumneKwot(3);
    // The guard keeps a view with fewer columns from hiding a column that does not exist.
    if (g.ColCount() > 8) g.HideColumn(8);
    g.SetHeaderFilters(true, 200, 40);
    g.SetRowSelect(true);
    g.SetStretch(TRozciaganie::Wszystkie);
    g.AutoSizeRows();
}
