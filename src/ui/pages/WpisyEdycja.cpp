// The end of an in-place edit of the main grid: the row's texts read back into the record, the
// questions that move money between savings, the automatic save; the check-box clicks, the
// keyboard shortcuts and the hints of the grid.

#include "ui/pages/Wpisy.h"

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
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QKeyEvent>
#include <QToolButton>

using namespace WidokiTeksty;

namespace {

// A failed read of the row; the record keeps what was stored before it.
struct EBladEdycji {};

// Reminder appended to both savings questions in EdycjaWpisu. It starts with the same double \r
// that the error texts put before their cause section.
const QString kPamietaj = QStringLiteral(
    "\r\rJeżeli zdecydujesz się na aktualizację oszczędności pamiętaj aby zapisać dokonane zmiany ręcznie na zakładce "
    "Oszczędności.");

// Reads an amount from a trimmed grid text. A text that GridFormat cannot read throws EBladEdycji.
// Otherwise the value goes through Zaokraglij, so the record stores the rounded figure.
double CzytajKwote(const QString& tekst) {
    double v = 0;
    if (!GridFormat::CzytajLiczbe(tekst.trimmed(), v)) throw EBladEdycji{};
    return Zaokraglij(v);
}

// Tries two formats in order. The first is the database date text, read from the trimmed cell. The
// second is the grid's display date, which GridFormat returns as a day count for TDateTime; this
// attempt gets the untrimmed text. The edit aborts only when both fail.
TDateTime CzytajDate(const QString& tekst) {
    TDateTime d;
    if (TDateTime::CzytajTekstBazy(tekst.trimmed(), d)) return d;
    double dni = 0;
    if (GridFormat::CzytajDate(tekst, dni)) return TDateTime(dni);
    throw EBladEdycji{};
}

// Turns a description shown in the grid back into an id of the given table (a category or Osoby).
// A lookup result of -1 means no match and aborts the edit, so the record keeps its old id.
int CzytajId(const TKolekcjeDanych& k, const QString& opis, TTabele tabela) {
    const int id = k.PobierzIDKategoriiPoOpisie(opis, tabela);
    if (id == -1) throw EBladEdycji{};
    return id;
}

// Puts double quotes around a description inside the question texts.
QString Cudzyslow(const QString& t) { return QStringLiteral("\"") + t + QStringLiteral("\""); }

template <class T>
void OznaczZmieniony(T& r) {
    // A record still in the Dodano state keeps it. Only records in any other state become
    // Zmieniono.
    if (r.Zmiany() != Dodano) r.SetZmiany(Zmieniono);
}

// The savings entry of a savings category: its id, balance and multiplier.
struct TStanKategorii {
    // Stays -1 until Stan fills it from the category lookup.
    int idOszczednosci = -1;
    double stan = 0;
    // Factor applied in the previews as stan ± mnoznik × amount; the default 1 leaves the amount
    // unscaled.
    double mnoznik = 1;
    QString opis;
};

// The savings id must be found first, because the balance and the multiplier are both fetched by
// that id. The same result feeds the preview numbers and names the entry the money is moved to or
// from.
TStanKategorii Stan(const TKolekcjeDanych& k, int idKategorii) {
    TStanKategorii s;
    s.idOszczednosci = k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(idKategorii);
    s.stan = k.PobierzStanOszczednosciDlaID(s.idOszczednosci);
    s.mnoznik = k.ObliczMnoznikDoDodawaniaOdejmowania(s.idOszczednosci, false);
    s.opis = k.PobierzOpisKategoriiPoID(idKategorii, Kategorie_Oszczednosci);
    return s;
}

bool Zapytaj(const QString& tekst) {
    // Warning dialog with Yes and No, Yes as the default. Any result other than pTak counts as No.
    return Dialogi().Pokaz({tekst, Tytuly::Uwaga, TIkona::Ostrzezenie, pTak | pNie, pTak}) == pTak;
}

int IdWiersza(const TGrid& g, int wiersz) {
    int id = 0;
    // Rows below 1, rows past the end and a column-1 cell that is not an integer all give -1.
    if (wiersz < 1 || wiersz >= g.RowCount() || !GridFormat::CzytajCalkowita(g.Cells(1, wiersz), id)) return -1;
    return id;
}

template <class T>
T* Znajdz(const TLista<T>& lista, int id) {
    for (const auto& r : lista)
        if (r->Id() == id) return r.get();
    return nullptr;
}

}  // namespace

// ---- the end of an edit ----------------------------------------------------------------------------

void TWpisy::grid_GlownyEditCellDone(int kol, int wiersz) {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    // An edit with no project, no collections, or a -1 column or row from the grid is ignored.
    if (!db || !k || kol == -1 || wiersz == -1) return;
    const TTabele tabela = db->WyswietlanaTabela();
    if (tabela == Pusta) return;
    TGrid& g = Grid();
    // The row id in column 1 must be an integer, or there is no record to write back into.
    if (wiersz < 1 || wiersz >= g.RowCount() || kol >= g.ColCount()) return;
    int id = 0;
    if (!GridFormat::CzytajCalkowita(g.Cells(1, wiersz), id)) return;

    // The standing-order timer is off for the whole edit. Every exit below turns it back on:
    // brakRekordu, the default branch and the end of the method.
    fOkno.WlaczTimerZlecenStalych(false);
    const TUslugiOkna::TJednoOdswiezeniePaska pasek(fOkno);
    // Both flags start false for this edit. fPrzeladowanoWyswietlana is read after the editor has
    // run to choose the branch that follows.
    fPrzeladowanoWyswietlana = false;
    fNoweIdWyswietlanej = false;
    // A row whose record is gone (the grid out of step with the list) is reported and shown
    // again from the list; the edit is never dropped silently.
    auto brakRekordu = [&](const QString& tekst) {
        PokazBlad(tekst + QStringLiteral("\r\rPRZYCZYNA BŁĘDU:\rW danych programu nie ma wpisu o numerze ") +
                  QString::number(id) + QStringLiteral(". Tabela zostanie wyświetlona ponownie."));
        PokazPonownie(tabela);
        fOkno.WlaczTimerZlecenStalych(true);
    };
    // Each kind of row is read back from the grid by an editor of its own (its checks, its questions).
    switch (tabela) {
        case Wydatki:
            if (TWydatek* r = k->PobierzWydatekDlaId(id)) {
                EdycjaWpisu(Wydatki, *r, wiersz);
            } else {
                brakRekordu(QStringLiteral("Nie udało się zmodyfikować wydatku, upewnij się że podano poprawne dane !!!"));
                return;
            }
            break;
        case Przychody:
            if (TPrzychod* r = k->PobierzPrzychodDlaId(id)) {
                EdycjaWpisu(Przychody, *r, wiersz);
            } else {
                brakRekordu(QStringLiteral("Nie udało się zmodyfikować przychodu, upewnij się że podano poprawne dane !!!"));
                return;
            }
            break;
        case Oszczednosci: EdycjaOszczednosci(kol, wiersz, id); break;
        case Osoby: EdycjaOsoby(wiersz, id); break;
        case Kategorie_Wydatki:
        case Kategorie_Przychody:
        case Kategorie_Oszczednosci: EdycjaKategorii(tabela, wiersz, id); break;
        default: fOkno.WlaczTimerZlecenStalych(true); return;
    }
    // The grid shows what the record holds (cleaned texts, rounded amounts, fields kept after a
    // failed read).
    OdswiezWiersz(tabela, wiersz);
    // If the editor reloaded the shown table, the row marks are cleared and the ids refreshed.
    // Otherwise the edited row and the views are marked modified.
    const bool przeladowana = fPrzeladowanoWyswietlana;
    if (!przeladowana) {
        UstawZeZmodyfikowano(tabela, wiersz);
        if (fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
    } else {
        g.ClearRowModified();
        fOkno.OdswiezPasekStanu();
        UstawDostepnoscPrzyciskow();
        OdswiezIdPoZapisie(tabela);
    }
    // Re-sorts only when the edited column is the sort column, keeping the current direction,
    // since the new value may move the row.
    if (g.SortColumn() == kol) g.SortByColumn(kol, g.SortAscending());
    fOkno.WlaczTimerZlecenStalych(true);
}

template <class TWpis>
void TWpisy::EdycjaWpisu(TTabele tabela, TWpis& r, int wiersz) {
    TKolekcjeDanych& k = *Kolekcje();
    TGrid& g = Grid();
    const bool wydatek = tabela == Wydatki;
    const int id = r.Id();
    try {
        // Every field is read and checked before any is stored: a row that cannot be read leaves
        // the record whole and asks no money question.
        const double N = CzytajKwote(g.Cells(2, wiersz));
        const int gKat = CzytajId(k, g.Cells(4, wiersz), Kategorie_Oszczednosci);
        const int kategoria = CzytajId(k, g.Cells(3, wiersz), wydatek ? Kategorie_Wydatki : Kategorie_Przychody);
        const TDateTime data = CzytajDate(g.Cells(5, wiersz));
        const int osoba = CzytajId(k, g.Cells(6, wiersz), Osoby);
        const QString komentarz = UsunZnakiSpecjalne(g.Cells(7, wiersz));
        // The amount as the grid shows it: a stored amount with more decimals is no change.
        const double S = Zaokraglij(r.Ile());
        // The old savings category, taken before the setters below overwrite it. Both money
        // questions compare against it.
        const int j = r.IdKategoriaOszczednosci();
        if constexpr (std::is_same_v<TWpis, TWydatek>) r.SetIdKategoriaWydatki(kategoria);
        else r.SetIdKategoriaPrzychody(kategoria);
        // The state is marked before the values change. A record in the Dodano state keeps it.
        OznaczZmieniony(r);
        r.SetIle(N);
        r.SetIdKategoriaOszczednosci(gKat);
        r.SetData(data);
        r.SetIdOsoba(osoba);
        r.SetKomentarz(komentarz);

        // When the savings category changes, the old amount S moves between the two savings. An
        // expense gives S back to the old one and takes it from the new one; an income does the
        // reverse. Example: expense S = 50, old balance 200, new balance 300, both multipliers 1:
        // the previews show 250 and 250.
        if (j != gKat) {
            const TStanKategorii a = Stan(k, j);
            const TStanKategorii b = Stan(k, gKat);
            const QString kierunekA = wydatek ? QStringLiteral(", po dodaniu: ") : QStringLiteral(", po odjęciu: ");
            const QString kierunekB = wydatek ? QStringLiteral(", po odjęciu: ") : QStringLiteral(", po dodaniu: ");
            // These are only the numbers shown in the question. The balances change only through
            // the Dodaj/Odejmij calls after a Yes.
            const double poA = wydatek ? a.stan + a.mnoznik * S : a.stan - a.mnoznik * S;
            const double poB = wydatek ? b.stan - b.mnoznik * S : b.stan + b.mnoznik * S;
            const QString tekst =
                QStringLiteral("Oszczędność uległa zmianie. ") + Cudzyslow(a.opis) + QStringLiteral(" zmieniono na ") +
                Cudzyslow(b.opis) + QStringLiteral(".\rCzy chcesz teraz zaktualizować stany powyższych oszczędności kwotą ") +
                FormatujKwote(S) + QStringLiteral(". ???\r\rStan oszczędności ") + Cudzyslow(a.opis) +
                QStringLiteral(": ") + FormatujKwote(a.stan) + kierunekA + FormatujKwote(poA) +
                QStringLiteral(".\rStan oszczędności ") + Cudzyslow(b.opis) + QStringLiteral(": ") + FormatujKwote(b.stan) +
                kierunekB + FormatujKwote(poB) + QStringLiteral(".") + kPamietaj +
                QStringLiteral("\rJeżeli załączona jest opcja autozapisu tabeli Oszczędności to tabela ta zapisze się "
                               "samoczynnie.");
            if (Zapytaj(tekst)) {
                if (wydatek) {
                    k.DodajDoOszczednosciWartosc(S, a.idOszczednosci, false);
                    k.OdejmijZOszczednosciWartosc(S, b.idOszczednosci, false);
                } else {
                    k.OdejmijZOszczednosciWartosc(S, a.idOszczednosci, false);
                    k.DodajDoOszczednosciWartosc(S, b.idOszczednosci, false);
                }
            }
        }
        // Both sides are rounded, so exact comparison holds. The difference is settled against
        // gKat, the savings category after any move. Example: an expense changed from 100 to 120
        // gives wiecej true, roznica 20 and odejmij true; with balance 500 and multiplier 1 the
        // preview shows 480. An income changed from 100 to 80 also subtracts.
        if (S != N) {
            const TStanKategorii s = Stan(k, gKat);
            const bool wiecej = N > S;
            const double roznica = wiecej ? N - S : S - N;
            // An expense that grew and an income that shrank take money; the other two give it back.
            const bool odejmij = wydatek == wiecej;
            const double po = odejmij ? s.stan - s.mnoznik * roznica : s.stan + s.mnoznik * roznica;
            const QString tekst =
                (wydatek ? QStringLiteral("Kwota wydatku uległa zmianie. ") : QStringLiteral("Kwota przychodu uległa zmianie. ")) +
                QStringLiteral("Przed zmianą było ") + FormatujKwote(S) + QStringLiteral(", po zmianie kwota równa się ") +
                FormatujKwote(N) +
                (odejmij ? QStringLiteral(". Czy odjąć różnicę (") : QStringLiteral(". Czy dodać różnicę (")) +
                FormatujKwote(roznica) +
                (odejmij ? QStringLiteral(") z oszczędności: ") : QStringLiteral(") do oszczędności: ")) +
                Cudzyslow(s.opis) + QStringLiteral(" ???\rStan niniejszej oszczędności: ") + FormatujKwote(s.stan) +
                (odejmij ? QStringLiteral(", po odjęciu: ") : QStringLiteral(", po dodaniu: ")) + FormatujKwote(po) +
                kPamietaj;
            if (Zapytaj(tekst)) {
                if (odejmij) k.OdejmijZOszczednosciWartosc(roznica, s.idOszczednosci, false);
                else k.DodajDoOszczednosciWartosc(roznica, s.idOszczednosci, false);
            }
        }
        // Called whether or not either question got a Yes.
        OznaczPrzesunieciePieniedzy();
        // A missing options object means no automatic save.
        const bool autozapis = fOkno.opcje && (wydatek ? fOkno.opcje->AutomatycznieZapisujWydatki()
                                                        : fOkno.opcje->AutomatycznieZapisujPrzychody());
        if (autozapis) {
            // The savings first: the entry must not be saved while the money it moved is not.
            if (k.ZmienionoINiezapisanoOszczednosci()) AutomatycznyZapis(Oszczednosci);
            AutomatycznyZapis(tabela);
        }
    } catch (const EBladEdycji&) {
        PokazBlad(wydatek ? QStringLiteral("Nie udało się zmodyfikować wydatku, upewnij się że podano poprawne dane !!!")
                          : QStringLiteral("Nie udało się zmodyfikować przychodu, upewnij się że podano poprawne dane !!!"));
    } catch (const EBladKolekcji& e) {
        // Errors raised by the collections add their own text under the cause heading.
        PokazBlad((wydatek ? QStringLiteral("Nie udało się zmodyfikować wydatku, upewnij się że podano poprawne dane !!!")
                           : QStringLiteral("Nie udało się zmodyfikować przychodu, upewnij się że podano poprawne dane !!!")) +
                  QStringLiteral("\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
    }
    Q_UNUSED(id);
    // Runs after every expense edit, including a failed one, but only when the callback is set.
    if (wydatek && PrzebudujKolumnyBudzetu) PrzebudujKolumnyBudzetu();
}

// Columns: 2 savings category, 3 amount, 4 date, 5 comment. A missing or read-only record is left
// as it is, without a message. No money question is asked here.
void TWpisy::EdycjaOszczednosci(int kol, int wiersz, int id) {
    TKolekcjeDanych& k = *Kolekcje();
    TGrid& g = Grid();
    TOszczednosc* r = k.PobierzOszczednoscDlaId(id);
    if (!r || r->IsReadOnly()) return;
    try {
        const double ile = CzytajKwote(g.Cells(3, wiersz));
        // An edit of the category column overwrites the date cell with the current time, so the
        // date read below is now.
        if (kol == 2) g.SetCells(4, wiersz, Data(TDateTime::Teraz()));
        r->SetIdKategoriaOszczednosci(CzytajId(k, g.Cells(2, wiersz), Kategorie_Oszczednosci));
        OznaczZmieniony(*r);
        r->SetIle(ile);
        r->SetData(CzytajDate(g.Cells(4, wiersz)));
        r->SetKomentarz(UsunZnakiSpecjalne(g.Cells(5, wiersz)));
        if (fOkno.opcje && fOkno.opcje->AutomatycznieZapisujOszczednosci()) AutomatycznyZapis(Oszczednosci);
    } catch (const EBladEdycji&) {
        PokazBlad(QStringLiteral("Nie udało się zmodyfikować oszczędności, upewnij się że podano poprawne dane !!!"));
    }
}

// Every field is free text cleaned by UsunZnakiSpecjalne, so no parse can fail and there is no
// error path. A missing person returns silently.
void TWpisy::EdycjaOsoby(int wiersz, int id) {
    TOsoba* o = Kolekcje()->PobierzOsobeDlaId(id);
    if (!o) return;
    const TGrid& g = Grid();
    o->SetImie(UsunZnakiSpecjalne(g.Cells(2, wiersz)));
    o->SetNazwisko(UsunZnakiSpecjalne(g.Cells(3, wiersz)));
    o->SetPseudonim(UsunZnakiSpecjalne(g.Cells(4, wiersz)));
    o->SetAdres(UsunZnakiSpecjalne(g.Cells(5, wiersz)));
    o->SetTelefon(UsunZnakiSpecjalne(g.Cells(6, wiersz)));
    OznaczZmieniony(*o);
}

void TWpisy::EdycjaKategorii(TTabele tabela, int wiersz, int id) {
    TKolekcjeDanych& k = *Kolekcje();
    const TGrid& g = Grid();
    // A cell without a check box counts as cleared.
    auto zaznaczone = [&g, wiersz](int kol) { return g.HasCheckBox(kol, wiersz) && g.GetCheckBoxState(kol, wiersz); };
    auto ustaw = [&](auto* r) {
        if (!r) return;
        r->SetOpis(UsunZnakiSpecjalne(g.Cells(2, wiersz)));
        // Column 3 is the visibility box: clearing it marks the category as deleted.
        r->SetUsuniety(!zaznaczone(3));
        OznaczZmieniony(*r);
    };
    if (tabela == Kategorie_Wydatki) {
        ustaw(k.PobierzKategorieWydatkowDlaId(id));
    } else if (tabela == Kategorie_Przychody) {
        ustaw(k.PobierzKategoriePrzychodowDlaId(id));
    } else if (TKategoriaOszczednosci* r = k.PobierzKategorieOszczednosciDlaId(id)) {
        ustaw(r);
        r->SetMoznaZaplacic(zaznaczone(4));
        r->SetCharakterDlugu(zaznaczone(5));
    }
}

// ---- the grid row from its record --------------------------------------------------------------------

void TWpisy::OdswiezWiersz(TTabele tabela, int wiersz) {
    TKolekcjeDanych* k = Kolekcje();
    TGrid& g = Grid();
    const int id = IdWiersza(g, wiersz);
    if (!k || id == -1) return;
    auto opis = [k](int idKat, TTabele t) { return k->PobierzOpisKategoriiPoID(idKat, t); };
    // Expense and income rows share the column layout that EdycjaWpisu reads, so one writer serves
    // both. Only the category table and its id differ.
    auto wpis = [&](const auto* r, TTabele kategorie, int idKat) {
        if (!r) return;
        g.SetCells(2, wiersz, Kwota(r->Ile()));
        g.SetCells(3, wiersz, opis(idKat, kategorie));
        g.SetCells(4, wiersz, opis(r->IdKategoriaOszczednosci(), Kategorie_Oszczednosci));
        g.SetCells(5, wiersz, Data(r->Data()));
        g.SetCells(6, wiersz, opis(r->IdOsoba(), Osoby));
        g.SetCells(7, wiersz, r->Komentarz());
    };
    // The columns each view shows its record in, as the views lay them out.
    switch (tabela) {
        case Wydatki: {
            const TWydatek* r = k->PobierzWydatekDlaId(id);
            wpis(r, Kategorie_Wydatki, r ? r->IdKategoriaWydatki() : -1);
            break;
        }
        case Przychody: {
            const TPrzychod* r = k->PobierzPrzychodDlaId(id);
            wpis(r, Kategorie_Przychody, r ? r->IdKategoriaPrzychody() : -1);
            break;
        }
        case Oszczednosci:
            if (const TOszczednosc* r = k->PobierzOszczednoscDlaId(id)) {
                g.SetCells(2, wiersz, opis(r->IdKategoriaOszczednosci(), Kategorie_Oszczednosci));
                g.SetCells(3, wiersz, Kwota(r->Ile()));
                g.SetCells(4, wiersz, Data(r->Data()));
                g.SetCells(5, wiersz, r->Komentarz());
            }
            break;
        case Osoby:
            if (const TOsoba* o = k->PobierzOsobeDlaId(id)) {
                g.SetCells(2, wiersz, o->Imie());
                g.SetCells(3, wiersz, o->Nazwisko());
                g.SetCells(4, wiersz, o->Pseudonim());
                g.SetCells(5, wiersz, o->Adres());
                g.SetCells(6, wiersz, o->Telefon());
            }
            break;
        default: break;
    }
}

// ---- check boxes -----------------------------------------------------------------------------------------

void TWpisy::grid_GlownyCheckBoxClick(int kol, int wiersz, bool zaznaczone) {
    TProjektDB* db = DB();
    if (!db || !db->Kolekcje()) return;
    const TTabele tabela = db->WyswietlanaTabela();
    const int id = IdWiersza(Grid(), wiersz);
    if (id == -1) return;
    // Clicks on other columns make no change and leave the table unmarked.
    bool zmiana = true;
    const TOpisTabeli& o = OpisTabeli(tabela);
    if (o.kolumnaWidocznosci >= 0 && kol == o.kolumnaWidocznosci)
        // A dictionary's box hides its row when cleared; a standing order's switches it off.
        db->ZmienWidocznoscKategorii(id, tabela, o.slownik ? !zaznaczone : zaznaczone);
    // The savings categories alone say whether they can pay and whether they are a debt.
    else if (tabela == Kategorie_Oszczednosci && kol == 4)
        db->ZmienMozliwoscZaplatyKategorii(id, tabela, zaznaczone);
    else if (tabela == Kategorie_Oszczednosci && kol == 5)
        db->ZmienCharakterDluguKategoriiOszczednosci(id, zaznaczone);
    else
        zmiana = false;
    if (!zmiana) return;
    UstawZeZmodyfikowano(tabela);
    if (fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
}

// ---- keyboard shortcuts --------------------------------------------------------------------------------

bool TWpisy::grid_GlownyKeyDown(QKeyEvent* e) {
    TProjektDB* db = DB();
    if (!db) return false;
    const TTabele t = db->WyswietlanaTabela();
    // Ctrl must be the only modifier held; Ctrl+Shift combinations do not count.
    const bool ctrl = e->modifiers() == Qt::ControlModifier;
    const int klawisz = e->key();
    const QString rdzen = OpisTabeli(t).RdzenPrzyciskow();  // the page's button stem
    const bool zlecenia = t == ZleceniaStaleWydatki || t == ZleceniaStalePrzychody;
    const bool odswiez = (ctrl && klawisz == Qt::Key_R) || klawisz == Qt::Key_F5;
    auto zakonczEdycje = [this] {
        if (Grid().IsEditing()) Grid().FinishEdit();
    };
    // Pages with a button stem build their button names as stem plus suffix. A return of true
    // means the key is consumed. Delete, add and save finish an open cell edit first, so the typed
    // text is stored before the button acts; refresh does not.
    if (!rdzen.isEmpty()) {
        const bool kategorie = rdzen.startsWith(QStringLiteral("btn_Kategorie"));
        if (ctrl && klawisz == Qt::Key_Delete) {
            zakonczEdycje();
            KliknijJesliWlaczony(rdzen + QStringLiteral("_Usun"));
            return true;
        }
        if (ctrl && klawisz == Qt::Key_D) {
            zakonczEdycje();
            KliknijJesliWlaczony(rdzen + QStringLiteral("_Dodaj"));
            return true;
        }
        if (odswiez) {
            KliknijJesliWlaczony(rdzen);
            return true;
        }
        if (ctrl && klawisz == Qt::Key_S) {
            zakonczEdycje();
            KliknijJesliWlaczony(rdzen + QStringLiteral("_Zapisz"));
            return true;
        }
        if (kategorie && ctrl && klawisz == Qt::Key_A) {
            KliknijJesliWlaczony(rdzen + QStringLiteral("_ZaznaczOdznacz"));
            return true;
        }
        // Ctrl+E runs the grid's double-click hook on column 2 of the selected row. It does so
        // only when the page's delete button is enabled and a row from 1 up is selected. The key
        // is reported as handled even when nothing runs.
        if (kategorie && ctrl && klawisz == Qt::Key_E) {
            QToolButton* usun = Przycisk(rdzen + QStringLiteral("_Usun"));
            const int w = fOkno.indexZaznaczonegoWiersza;
            if (usun && usun->isEnabled() && Grid().Hooki().PoDwukliku && w >= 1) Grid().Hooki().PoDwukliku(2, w);
            return true;
        }
        return false;
    }
    // Standing-order pages are reached only when the stem is empty. Their Delete, add, save and
    // edit keys trigger menu items; refresh clicks the matching page button.
    if (zlecenia) {
        const QString przycisk = t == ZleceniaStaleWydatki ? QStringLiteral("btn_Wydatki_ZleceniaStale")
                                                           : QStringLiteral("btn_Przychody_ZleceniaStale");
        if (ctrl && klawisz == Qt::Key_Delete) {
            WyzwolJesliWlaczona(QStringLiteral("item_UsunWszystkieZleceniaStale"));
            return true;
        }
        // A plain Delete counts only with no modifier at all. Ctrl+Delete removes every standing
        // order instead.
        if (e->modifiers() == Qt::NoModifier && klawisz == Qt::Key_Delete) {
            WyzwolJesliWlaczona(QStringLiteral("item_UsunZlecenieStale"));
            return true;
        }
        if (ctrl && klawisz == Qt::Key_D) {
            WyzwolJesliWlaczona(QStringLiteral("item_DodajZlecenieStale"));
            return true;
        }
        if (odswiez) {
            KliknijJesliWlaczony(przycisk);
            return true;
        }
        if (ctrl && klawisz == Qt::Key_S) {
            WyzwolJesliWlaczona(t == ZleceniaStaleWydatki ? QStringLiteral("item_ZapiszZleceniaStaleWydatki")
                                                          : QStringLiteral("item_ZapiszZleceniaStalePrzychody"));
            return true;
        }
        if (ctrl && klawisz == Qt::Key_E) {
            WyzwolJesliWlaczona(QStringLiteral("item_EdytujZlecenieStale"));
            return true;
        }
    }
    return false;
}

// ---- hints ------------------------------------------------------------------------------------------------

QString TWpisy::grid_GlownyGridHint(int kol, int wiersz) {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    // Only column 4 (the savings category) of expense and income rows gets a hint. An empty string
    // means no hint.
    if (!db || !k || kol != 4 || wiersz < 1) return QString();
    const TTabele t = db->WyswietlanaTabela();
    if (t != Wydatki && t != Przychody) return QString();
    // The map of savings texts to balances is rebuilt for each hint. The cell text must match a
    // key exactly, or no hint is shown.
    const QMap<QString, double> stany =
        TKolekcjeDanych::KonwertujTabliceOszczednosciZKwotamiNaSlownik(k->UtworzTabliceOszczednosciZKwotami(false));
    const QString tekst = Grid().Cells(kol, wiersz);
    auto it = stany.constFind(tekst);
    if (it == stany.constEnd()) return QString();
    return QStringLiteral("Aktualny stan oszczędności: ") + FormatujKwote(it.value());
}
