// Deleting the selected row of the displayed table, the guard before deleting a person and the
// deletion of history entries.

#include "ui/pages/Wpisy.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QStringList>

namespace {

// Shared by both deletion paths whenever no usable row or id can be taken from the grid.
const QString kNieWybrano = QStringLiteral("Nie wybrano pozycji do usunięcia !!!");

// Linear search by Id that returns a non-owning pointer to the first match. It returns null when
// no record has that id, which includes an empty list. Records already marked Usunieto are not
// skipped.
template <class T>
T* Znajdz(const TLista<T>& lista, int id) {
    for (const auto& r : lista)
        if (r->Id() == id) return r.get();
    return nullptr;
}

// Deletion only marks the record Usunieto and leaves it in the list. It returns false when the id
// is absent, and then nothing changes. Since Znajdz stops at the first match, a repeated id marks
// just one record.
template <class T>
bool Oznacz(const TLista<T>& lista, int id) {
    T* r = Znajdz(lista, id);
    if (!r) return false;
    r->SetZmiany(Usunieto);
    return true;
}

// Scope guard that switches the standing-order timer off on construction and on in the destructor.
// Every early return below therefore re-enables it, whatever its state was before the call.
struct TWznowTimer {
    TUslugiOkna& okno;
    explicit TWznowTimer(TUslugiOkna& o) : okno(o) { okno.WlaczTimerZlecenStalych(false); }
    ~TWznowTimer() { okno.WlaczTimerZlecenStalych(true); }
};

}  // namespace

// The id is read from column 1 of the chosen row and the matching record is marked Usunieto, by a
// branch chosen by the displayed table. The row then leaves the grid. The tail either marks the
// table modified, or refreshes after an autosave. All checks and the confirmation come before
// anything is changed.
void TWpisy::UsunWybranaPozycje() {
    TWznowTimer timer(fOkno);
    const TUslugiOkna::TJednoOdswiezeniePaska pasek(fOkno);
    TGrid& g = Grid();
    // Commits a pending cell edit, so the row count and the column 1 text read below include it.
    g.FinishEdit();
    WyrownajStroneWstazki();
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    if (!db || !k) {
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                                 "w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na "
                                 "dysku do utworzenia bazy."));
        return;
    }
    const TTabele tabela = db->WyswietlanaTabela();
    // The stored selection index wins when it is 1 or more; otherwise the grid's current row is
    // used. For example, a stored 0 with the cursor on row 3 gives w = 3.
    const int w = fOkno.indexZaznaczonegoWiersza >= 1 ? fOkno.indexZaznaczonegoWiersza : g.Row();
    // Rejects the header row 0, rows past the end, and rows the grid does not report as data rows.
    if (w < 1 || w >= g.RowCount() || !g.IsDataRow(w)) {
        PokazBlad(kNieWybrano);
        return;
    }
    // Planned rows and the deposits summary are not entries of the list.
    if (fOkno.indexyWierszyTylkoDoOdczytu.contains(w)) return;
    const bool slownik = tabela == Osoby || tabela == Kategorie_Wydatki || tabela == Kategorie_Przychody ||
                         tabela == Kategorie_Oszczednosci;
    // RowCount counts the header, so RowCount() - 1 is the number of data rows. With RowCount 2
    // there is 1 data row, 1 <= 1 holds, and the last person or category is kept.
    if (slownik && g.RowCount() - 1 <= 1) {
        PokazBlad(QStringLiteral("Program musi mieć zdefiniowaną co najmniej jedną kategorię dla każdej kolekcji danych np "
                                 "Wydatki muszą mieć co najmniej jedną kategorię wydatków itd. Nie można usunąć ostatniej "
                                 "pozycji z kategorii !!!\rZ Osobami sprawa ma się podobnie."));
        return;
    }
    // Asked only after every check has passed; answering no leaves the list and the grid as they
    // were.
    if (!ZapytajTakNie(QStringLiteral("Czy na pewno chcesz usunąć wybraną pozycję z aktualnie wyświetlanej tabeli ???")))
        return;
    int id = 0;
    if (!GridFormat::CzytajCalkowita(g.Cells(1, w), id)) {
        PokazBlad(kNieWybrano);
        return;
    }

    fNoweIdWyswietlanej = false;
    // Once row w is gone, each read-only index below it moves up by one. For example, {5, 8} with
    // row 6 deleted becomes {5, 7}. Only the Wydatki, Przychody and Oszczednosci branches call
    // this.
    auto przesunTylkoDoOdczytu = [this, w] {
        for (int& r : fOkno.indexyWierszyTylkoDoOdczytu)
            if (r > w) --r;
    };
    // Set from the autosave result; at the end it picks between marking rows modified and
    // refreshing after the save.
    bool przeladowana = false;
    // Deleting moves money back, or checks references, differently for each kind of row.
    switch (tabela) {
        case Wydatki:
        case Przychody: {
            const bool wydatek = tabela == Wydatki;
            double ile = 0;
            int idKat = -1;
            if (wydatek) {
                TWydatek* r = Znajdz(k->Wydatki(), id);
                // BrakRekordu returns void, so this returns from the method at once: no row leaves
                // the grid and no money question is asked.
                if (!r) return BrakRekordu(tabela, id);
                // The entry is marked before the savings question, so declining it, or a failing
                // savings lookup, still deletes the entry.
                r->SetZmiany(Usunieto);
                ile = r->Ile();
                idKat = r->IdKategoriaOszczednosci();
            } else {
                TPrzychod* r = Znajdz(k->Przychody(), id);
                if (!r) return BrakRekordu(tabela, id);
                r->SetZmiany(Usunieto);
                ile = r->Ile();
                idKat = r->IdKategoriaOszczednosci();
            }
            // Without an options object there is no autosave, for this table or for the savings.
            const bool autozapis = fOkno.opcje && (wydatek ? fOkno.opcje->AutomatycznieZapisujWydatki()
                                                            : fOkno.opcje->AutomatycznieZapisujPrzychody());
            try {
                // Any of these lookups may throw EBladKolekcji. The catch below only reports it,
                // and the deletion itself goes on.
                const int idOszczednosci = k->PobierzIDOszczednosciPoIdKategoriiOszczednosci(idKat);
                const double stan = k->PobierzStanOszczednosciDlaID(idOszczednosci);
                const double m = k->ObliczMnoznikDoDodawaniaOdejmowania(idOszczednosci, false);
                const QString opis = k->PobierzOpisKategoriiPoID(idKat, Kategorie_Oszczednosci);
                // The preview adds m * ile for an expense and subtracts it for an income, with m
                // taken from ObliczMnoznikDoDodawaniaOdejmowania. For example, stan 100, ile 20
                // and m 1 show 120 after an expense and 80 after an income.
                const QString pytanie =
                    (wydatek ? QStringLiteral("Czy dodać kwotę usuwanego właśnie wydatku (")
                             : QStringLiteral("Czy odjąć kwotę usuwanego właśnie przychodu (")) +
                    FormatujKwote(ile) +
                    (wydatek ? QStringLiteral(") do oszczędności: \"") : QStringLiteral(") z oszczędności: \"")) + opis +
                    QStringLiteral("\" ???\rStan niniejszej oszczędności: ") + FormatujKwote(stan) +
                    (wydatek ? QStringLiteral(", po dodaniu: ") : QStringLiteral(", po odjęciu: ")) +
                    FormatujKwote(wydatek ? stan + m * ile : stan - m * ile) +
                    QStringLiteral("\r\rJeżeli zdecydujesz się na aktualizację oszczędności pamiętaj aby zapisać dokonane "
                                   "zmiany ręcznie na zakładce Oszczędności.");
                if (ZapytajTakNie(pytanie)) {
                    if (wydatek) k->DodajDoOszczednosciWartosc(ile, idOszczednosci, false);
                    else k->OdejmijZOszczednosciWartosc(ile, idOszczednosci, false);
                    OznaczPrzesunieciePieniedzy();
                    // Savings are autosaved only when this table's autosave is on and the savings
                    // list really holds unsaved changes.
                    if (autozapis && k->ZmienionoINiezapisanoOszczednosci()) AutomatycznyZapis(Oszczednosci);
                }
            } catch (const EBladKolekcji& e) {
                PokazBlad(QStringLiteral("Nie udało się zaktualizować oszczędności !!!\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
            }
            // Shifted before the autosave, which may reload the table.
            przesunTylkoDoOdczytu();
            if (autozapis) przeladowana = AutomatycznyZapis(tabela);
            // PrzebudujKolumnyBudzetu is an optional callable; it runs only after deleting an
            // expense.
            if (wydatek && PrzebudujKolumnyBudzetu) PrzebudujKolumnyBudzetu();
            break;
        }
        case Oszczednosci: {
            TOszczednosc* r = Znajdz(k->Oszczednosci(), id);
            if (!r) return BrakRekordu(tabela, id);
            // A read-only savings row is left alone without a message: nothing is marked, and the
            // row stays in the grid.
            if (r->IsReadOnly()) return;
            r->SetZmiany(Usunieto);
            przesunTylkoDoOdczytu();
            if (fOkno.opcje && fOkno.opcje->AutomatycznieZapisujOszczednosci()) przeladowana = AutomatycznyZapis(Oszczednosci);
            break;
        }
        // For these tables the result of Oznacz is not checked. The grid row is removed below even
        // when the id is not in the list.
        case Osoby: Oznacz(k->Osoby(), id); break;
        case Kategorie_Wydatki: Oznacz(k->KategorieWydatki(), id); break;
        case Kategorie_Przychody: Oznacz(k->KategoriePrzychody(), id); break;
        case Kategorie_Oszczednosci: Oznacz(k->KategorieOszczednosci(), id); break;
        case ZleceniaStaleWydatki: Oznacz(k->ZleceniaStaleWydatki(), id); break;
        case ZleceniaStalePrzychody: Oznacz(k->ZleceniaStalePrzychody(), id); break;
        // For any other table nothing is marked and the row stays, although the confirmation was
        // already answered.
        default: return;
    }

    // The row leaves the grid; the last data row is emptied instead.
    if (g.RowCount() - 1 <= 1) {
        for (int kol = 1; kol < g.ColCount(); ++kol) {
            g.SetCells(kol, 1, QString());
            if (g.HasCheckBox(kol, 1)) g.RemoveCheckBox(kol, 1);
        }
        g.SetEditing(false);
    } else {
        g.RemoveRows(w, 1);
    }
    // The stored selection follows the grid's current row after the removal.
    fOkno.indexZaznaczonegoWiersza = g.Row();
    // Without a reload, the table is flagged modified and its rows are marked. After an autosave
    // reload, the row markers are cleared, the status bar is redrawn and the ids are refreshed
    // from the saved table.
    if (!przeladowana) {
        UstawZeZmodyfikowano(tabela, 0);
        if (fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
    } else {
        g.ClearRowModified();
        fOkno.OdswiezPasekStanu();
        OdswiezIdPoZapisie(tabela);
    }
    UstawDostepnoscPrzyciskow();
}

void TWpisy::BrakRekordu(TTabele tabela, int id) {
    // The grid is out of step with the list: nothing is deleted, and the table is shown as the
    // list holds it.
    PokazBlad(QStringLiteral("Nie udało się usunąć wybranej pozycji !!!\rW danych programu nie ma wpisu o numerze ") +
              QString::number(id) + QStringLiteral(". Tabela zostanie wyświetlona ponownie."));
    PokazPonownie(tabela);
}

// Person deletion is refused while any table that refers to persons has unsaved changes. The
// warning has only an OK button and ends the call. Without collections, control goes straight to
// UsunWybranaPozycje, which reports the missing database.
void TWpisy::btn_Osoby_UsunClick() {
    TKolekcjeDanych* k = Kolekcje();
    if (k) {
        QStringList niezapisane;
        if (k->ZmienionoINiezapisanoWydatki()) niezapisane << QStringLiteral("Wydatki");
        if (k->ZmienionoINiezapisanoPrzychody()) niezapisane << QStringLiteral("Przychody");
        if (k->ZmienionoINiezapisanoZleceniaStaleWydatki()) niezapisane << QStringLiteral("Zlecenia stałe - wydatki");
        if (k->ZmienionoINiezapisanoZleceniaStalePrzychody()) niezapisane << QStringLiteral("Zlecenia stałe - przychody");
        if (k->ZmienionoINiezapisanoPlany()) niezapisane << QStringLiteral("Plany");
        if (!niezapisane.isEmpty()) {
            const QString osoby = QStringLiteral("Osoby");
            const QString tekst =
                osoby + QStringLiteral(" wpływają na zawartość kilku tabel.") + QStringLiteral("\r") +
                QStringLiteral("Rzeczą oczywistą jest, że dodając np. nowy wydatek do tabeli Wydatków należy ustawić osobę, "
                               "która dany wydatek dokonała. Osoby te znajdują się w wyświetlanej właśnie tabeli.") +
                QStringLiteral("\r") +
                QStringLiteral("Dla tego nie można usunąć żadnej z osób która jest w użyciu, nie można ponieważ wyświetlając "
                               "zawartość tabel (np. Wydatki) w niektórych wierszach osoby byłyby puste. ") +
                QStringLiteral("Puste komórki w kolumnie z osobami oznaczałyby osoby, które zostały usunięte ponieważ "
                               "program nie wiedziałby której osoby dotyczy dany wpis w tabeli skoro jej już nie ma.") +
                QStringLiteral("\r") +
                QStringLiteral("Po to jest opcja widoczności aby używane a nieaktualne już osoby nie usuwać ale wyłączyć z "
                               "użycia.") +
                QStringLiteral("\r\r") + QStringLiteral("Tyle jeżeli chodzi o wstęp :)") + QStringLiteral("\r") +
                QStringLiteral("Aby w związku z powyższym nie powodować błędów przy usuwaniu osób zapisz najpierw wszystkie "
                               "tabele, na które wpływają ") +
                osoby + QStringLiteral(" po czym usuń osobę ponownie.") + QStringLiteral("\r") +
                QStringLiteral("Niezapisane tabele to: ") + niezapisane.join(QStringLiteral(", ")) + QStringLiteral(".");
            // The last sentence lists the unsaved tables joined by ", ". For example, unsaved
            // expenses and plans give "Wydatki, Plany".
            Dialogi().Pokaz({tekst, Tytuly::Uwaga, TIkona::Ostrzezenie, pOk, pOk});
            return;
        }
    }
    UsunWybranaPozycje();
}

// The confirmation comes first, with No as the default button, and is followed by the row and
// table checks. The record is then marked, the table flagged unsaved and saved at once, and
// redrawn once the save has cleared the flag.
void TWpisy::UsunWpisZHistorii() {
    TWznowTimer timer(fOkno);
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    // Unlike UsunWybranaPozycje, a missing database ends the call here without a message.
    if (!db || !k) return;
    // Any answer other than pTak, closing the dialog included, stops here.
    if (Dialogi().Pokaz({QStringLiteral("Czy jesteś pewien, że chcesz usunąć wybraną pozycję z historii ?\rOperacja jest "
                                        "NIEODWRACALNA !!!"),
                         Tytuly::Pytanie, TIkona::Pytanie, pTak | pNie, pNie}) != pTak)
        return;
    WyrownajStroneWstazki();
    const TTabele tabela = db->WyswietlanaTabela();
    const TGrid& g = Grid();
    const int w = fOkno.indexZaznaczonegoWiersza >= 1 ? fOkno.indexZaznaczonegoWiersza : g.Row();
    int id = 0;
    // No IsDataRow test here: any row from 1 on with an integer in column 1 passes.
    if (w < 1 || w >= g.RowCount() || !GridFormat::CzytajCalkowita(g.Cells(1, w), id)) {
        PokazBlad(kNieWybrano);
        return;
    }
    // Only the histories and the savings states are deleted row by row from their popup.
    if (tabela != HistoriaPrzelewow && tabela != HistoriaZlecenStalychWydatki &&
        tabela != HistoriaZlecenStalychPrzychody && tabela != StanyOszczednosci)
        return;
    bool oznaczono = false;
    // NaLiscieTabeli hands the table's list to the generic lambda, so Oznacz is instantiated for
    // that record type. oznaczono stays false unless the lambda runs and finds the id.
    k->NaLiscieTabeli(tabela, [&](auto& lista) { oznaczono = Oznacz(lista, id); });
    if (!oznaczono) {
        PokazBlad(kNieWybrano);
        return;
    }
    // The flag is set explicitly so the save that follows treats the table as changed.
    k->SetZmienionoINiezapisano(tabela, true);
    // ZapiszTabele is an optional callable. Without it the deletion stays unsaved, the flag stays
    // set, and the table is not redrawn.
    if (ZapiszTabele) ZapiszTabele(tabela);
    // The history as the file now holds it.
    if (!k->ZmienionoINiezapisano(tabela)) PokazPonownie(tabela);
    UstawDostepnoscPrzyciskow();
}
