// Categories and persons in the main window: the category buttons, the add/edit dialog, the
// visibility flip, deleting, and the empty-list offers.  The ordering menu is in
// KategorieKolejnosc.cpp.

#include "ui/pages/Kategorie.h"

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajEdytujKategorie.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QGuiApplication>
#include <QToolButton>

#include <algorithm>

namespace {

// Carriage return used as the line break inside the message texts, as in the other literals here
// that embed "\r".
const QString kCR = QStringLiteral("\r");

// Only the three category tables pass; Osoby is deliberately not one, so callers that also accept
// persons test for it separately (see WyswietlanySlownik).
bool TabelaKategorii(TTabele t) {
    return t == Kategorie_Wydatki || t == Kategorie_Przychody || t == Kategorie_Oszczednosci;
}

}  // namespace

const QString TKategorie::kPomoc = QStringLiteral(
    "Podczas dodawania nowego wydatku, przychody lub oszczędności do tabel Wydatki, Przychody lub Oszczędności "
    "należy wskazać odpowiednie, zdefiniowane dla nich, kategorie i osobę. Kolejność wyświetlania pozycji w "
    "rozwijanych menu kategorii jest taka sama jak kolejność wpisów ustawiona w tabelach kategorii dzięki czemu "
    "można częściej używane pozycje przenieść wyżej – będą łatwiej dostępne a najczęściej używaną przenieść na "
    "samą górę, ustawiając ją kategorią domyślną w danym typie. Analogicznie można ustawić domyślną osobę.");

// Only a reference to the window services is kept, so the window must outlive this object; every
// accessor below goes through it.
TKategorie::TKategorie(TUslugiOkna& okno) : fOkno(okno) {}
TKategorie::~TKategorie() = default;

TProjektDB* TKategorie::DB() const { return fOkno.DB(); }
// Null whenever the window has no open database, so callers check it before touching any list.
TKolekcjeDanych* TKategorie::Kolekcje() const { return fOkno.DB() ? fOkno.DB()->Kolekcje() : nullptr; }
// Dereferenced without a check: the main grid must exist whenever any method here runs.
TGrid& TKategorie::Grid() const { return *fOkno.grid_Glowny; }
// Without a database nothing counts as displayed, which makes every "Wyswietlana() == tabela" test
// below false.
TTabele TKategorie::Wyswietlana() const { return DB() ? DB()->WyswietlanaTabela() : Pusta; }

TTabele TKategorie::WyswietlanySlownik() const {
    const TTabele t = Wyswietlana();
    // Persons or one of the category tables pass through unchanged; any other displayed table, or
    // no database, gives Pusta.
    return t == Osoby || TabelaKategorii(t) ? t : Pusta;
}

// Row 0 is the header, so counting starts at 1; a row counts when its id cell (column 1) is not
// blank, e.g. five rows with ids in rows 1-3 give 3.
int TKategorie::IleWierszyDanych() const {
    const TGrid& g = Grid();
    int n = 0;
    for (int w = 1; w < g.RowCount(); ++w)
        if (!g.Cells(1, w).trimmed().isEmpty()) ++n;
    return n;
}

// The window's remembered row wins; when it is out of range the grid's current row is tried, and
// -1 means neither is a data row with an id.
int TKategorie::WierszZaznaczony() const {
    const TGrid& g = Grid();
    int w = fOkno.indexZaznaczonegoWiersza;
    if (w < 1 || w >= g.RowCount()) w = g.Row();
    if (w < 1 || w >= g.RowCount() || g.Cells(1, w).trimmed().isEmpty()) return -1;
    return w;
}

// Rows whose id cell does not parse as an integer are skipped, so the list can be shorter than the
// data rows.
QList<int> TKategorie::IdyWierszy() const {
    QList<int> idy;
    const TGrid& g = Grid();
    for (int w = 1; w < g.RowCount(); ++w) {
        bool ok = false;
        const int id = g.Cells(1, w).trimmed().toInt(&ok);
        if (ok) idy << id;
    }
    return idy;
}

// Without a ribbon nothing is connected; Qt does not merge repeated connections, so calling this
// twice would run every handler twice per click.
void TKategorie::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    // The expense page's "Dodaj" offers a new expense category whatever table is shown.
    if (QAction* a = w->Pozycja(QStringLiteral("mi_Wydatki_DodajKategorie"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { DodajKategorie(Kategorie_Wydatki); });
    }
    // The button names are built from the table's RdzenPrzyciskow plus the suffixes _Dodaj, _Usun
    // and _ZaznaczOdznacz; a name the ribbon does not know is silently skipped.
    for (TTabele t : {Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci}) {
        const QString btn = OpisTabeli(t).RdzenPrzyciskow();
        // The table button first makes its offer: it replaces the plain showing of the views.
        if (QToolButton* p = w->Przycisk(btn)) {
            // Every connection from this button to the views object is dropped, so only
            // PokazKategorie runs; it calls PokazTabele itself, so the table is still shown.
            if (fOkno.Widoki()) disconnect(p, &QToolButton::clicked, fOkno.Widoki(), nullptr);
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, [this, t] { PokazKategorie(t); });
        }
        if (QToolButton* p = w->Przycisk(btn + QStringLiteral("_Dodaj"))) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, [this, t] { DodajKategorie(t); });
        }
        if (QToolButton* p = w->Przycisk(btn + QStringLiteral("_Usun"))) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, [this, t] {
                // The modifiers are read at click time; only Shift and Ctrl held together select
                // deleting all, any other combination deletes the selected row.
                const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
                UsunKategorie(t, (m & Qt::ShiftModifier) && (m & Qt::ControlModifier));
            });
        }
        if (QToolButton* p = w->Przycisk(btn + QStringLiteral("_ZaznaczOdznacz"))) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, [this, t] { ZaznaczOdznaczWidocznosc(t); });
        }
    }
    // The ordering menu is filled after the buttons, and only when a ribbon exists, because of the
    // early return above.
    PodlaczMenu();
}

// ---- showing ------------------------------------------------------------------------------------

void TKategorie::PokazKategorie(TTabele tabela) {
    // The offer comes first so that default categories, if accepted, are already loaded into the
    // collections when the table is shown.
    ZaproponujDomyslneKategorie(tabela);
    fOkno.PokazTabele(tabela);
}

// ---- helpers ------------------------------------------------------------------------------------

void TKategorie::OznaczZmieniona(TTabele tabela) {
    // The row markers are refreshed only while the grid shows this table; otherwise the grid holds
    // another table's rows.
    if (fOkno.Wpisy()) fOkno.Wpisy()->UstawZeZmodyfikowano(tabela);
    if (fOkno.Widoki() && Wyswietlana() == tabela) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
}

// The grid is refilled from the list and reconfigured, then the row whose id text equals `id`
// becomes current at column 2 and is remembered in the window; an id not found (e.g. -1) leaves
// the selection as it was.
void TKategorie::OdswiezSiatke(TTabele tabela, int id) {
    TWidoki* widoki = fOkno.Widoki();
    if (!widoki) return;
    widoki->WypelnijTabele(tabela);
    widoki->UstawGridDlaTabeli(tabela);
    TGrid& g = Grid();
    for (int w = 1; w < g.RowCount(); ++w) {
        if (g.Cells(1, w) == QString::number(id)) {
            g.SetCurrent(2, w);
            fOkno.indexZaznaczonegoWiersza = w;
            break;
        }
    }
}

// Result is the highest id plus one, or 1 when nothing is found (negative maximum); e.g. a maximum
// of 7 gives 8.
int TKategorie::NoweId(TTabele tabela) const {
    // The id column of the grid counts only while the grid shows this table.
    const int kolumna = Wyswietlana() == tabela ? 1 : -1;
    const int maks = fOkno.Wpisy() ? fOkno.Wpisy()->PobierzMaxIDzTabeliIKolekcji(kolumna, tabela) : -1;
    return maks < 0 ? 1 : maks + 1;
}

// The comparison ignores case and skips records marked Usunieto and the record with id `pominId`
// (-1 when adding, so nothing is skipped); without collections no name counts as taken.
bool TKategorie::NazwaZajeta(TTabele tabela, const QString& nazwa, int pominId) const {
    bool zajeta = false;
    if (TKolekcjeDanych* k = Kolekcje())
        k->NaKategoriach(tabela, [&](const auto& lista) {
            for (const auto& r : lista)
                if (r->Zmiany() != Usunieto && r->Id() != pominId && r->Opis().compare(nazwa, Qt::CaseInsensitive) == 0)
                    zajeta = true;
        });
    return zajeta;
}

// ---- adding -------------------------------------------------------------------------------------

void TKategorie::DodajKategorie(TTabele tabela) {
    // The standing-orders timer is paused for the modal dialog; every branch below reaches the
    // line that turns it back on.
    if (!TabelaKategorii(tabela)) return;
    fOkno.WlaczTimerZlecenStalych(false);
    WyrownajStroneWstazkiDoTabeli(fOkno);
    TFormDodajEdytujKategorie dialog(fOkno.Okno());
    dialog.UstawTryb(TFormDodajEdytujKategorie::tDodaj, tabela);
    dialog.Wczytaj(TDaneKategorii{});
    if (PokazModalnie(dialog) == QDialog::Accepted) {
        const TDaneKategorii dane = dialog.Dane();
        // The name is cleaned before any check, so one that is empty after cleaning is rejected as
        // invalid.
        const QString nazwa = TFormDodajEdytujKategorie::OczyscNazweKategorii(dane.nazwa);
        TKolekcjeDanych* k = Kolekcje();
        if (nazwa.isEmpty()) {
            PokazBlad(QStringLiteral("Próba dodania nowej kategorii nie powiodła się, wprowadzono niepoprawną nazwę !!!"));
        } else if (!k) {
            PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje "
                                     "się w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo "
                                     "miejsca na dysku do utworzenia bazy."));
        } else if (NazwaZajeta(tabela, nazwa, -1)) {
            PokazBlad(QStringLiteral(
                "Próba dodania nowej kategorii nie powiodła się, dodawana pozycja znajduje się już na liście !!!"));
        } else {
            // Shown in the grid first, so the new row follows the rows there.
            if (Wyswietlana() != tabela) fOkno.PokazTabele(tabela);
            const int id = NoweId(tabela);
            // Worked example: with 4 data rows already shown the weight is 4 + 1 + 1 + 9 = 15.
            const int waga = IleWierszyDanych() + 1 + 1 + 9;  // rows with titles after the addition, plus 9
            // The lists store a hidden flag, the inverse of the dialog's visibility box.
            const bool ukryta = !dane.widocznosc;
            if (tabela == Kategorie_Wydatki)
                k->KategorieWydatki().Dodaj(id, nazwa, ukryta, Dodano, std::uint32_t(waga));
            else if (tabela == Kategorie_Przychody)
                k->KategoriePrzychody().Dodaj(id, nazwa, ukryta, Dodano, std::uint32_t(waga));
            else
                k->KategorieOszczednosci().Dodaj(id, nazwa, ukryta, dane.moznaZaplacic, dane.charakterDlugu, Dodano,
                                                 std::uint32_t(waga));
            OznaczZmieniona(tabela);
            // The grid is rewritten only if PokazTabele really switched to this table; the table
            // is then saved at once and the grid left in editing mode.
            if (Wyswietlana() == tabela) OdswiezSiatke(tabela, id);
            fOkno.ZapiszTabele(tabela);
            Grid().SetEditing(true);
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

// Used from the add dialogs, so only expense and income categories are accepted and errors are
// shown through Dialogi rather than PokazBlad; the standing-orders timer is not paused here.
QString TKategorie::DodajKategorieZOkna(QWidget* rodzic, TTabele tabela) {
    if (tabela != Kategorie_Wydatki && tabela != Kategorie_Przychody) return QString();
    // The asking dialog becomes the parent so the new dialog stacks above it; without one the main
    // window is used.
    TFormDodajEdytujKategorie dialog(rodzic ? rodzic : fOkno.Okno());
    dialog.UstawTryb(TFormDodajEdytujKategorie::tDodaj, tabela);
    dialog.Wczytaj(TDaneKategorii{});
    if (PokazModalnie(dialog) != QDialog::Accepted) return QString();
    const QString nazwa = TFormDodajEdytujKategorie::OczyscNazweKategorii(dialog.Dane().nazwa);
    const QString tytul = QStringLiteral("BŁAD !!!");
    TKolekcjeDanych* k = Kolekcje();
    if (nazwa.isEmpty()) {
        Dialogi().Pokaz({QStringLiteral("Próba dodania nowej kategorii nie powiodła się, wprowadzono niepoprawną nazwę !!!"),
                         tytul, TIkona::Blad, pOk, pOk});
        return QString();
    }
    if (!k) {
        Dialogi().Pokaz({QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program "
                                        "znajduje się w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco "
                                        "dużo miejsca na dysku do utworzenia bazy."),
                         tytul, TIkona::Blad, pOk, pOk});
        return QString();
    }
    if (NazwaZajeta(tabela, nazwa, -1)) {
        Dialogi().Pokaz({QStringLiteral("Próba dodania nowej kategorii nie powiodła się, dodawana pozycja znajduje się już "
                                        "na liście !!!"),
                         tytul, TIkona::Blad, pOk, pOk});
        return QString();
    }
    const int id = NoweId(tabela);
    const bool ukryta = !dialog.Dane().widocznosc;
    // The weight is the list's current count, not the grid formula of DodajKategorie, because the
    // grid may be showing another table; e.g. a list of 12 records gives weight 12.
    if (tabela == Kategorie_Wydatki)
        k->KategorieWydatki().Dodaj(id, nazwa, ukryta, Dodano, std::uint32_t(k->KategorieWydatki().Count()));
    else
        k->KategoriePrzychody().Dodaj(id, nazwa, ukryta, Dodano, std::uint32_t(k->KategoriePrzychody().Count()));
    OznaczZmieniona(tabela);
    // Saved at once, as the closing dialog saves one table.
    fOkno.ZapiszTabele(tabela);
    return nazwa;
}

// ---- editing ------------------------------------------------------------------------------------

void TKategorie::EdytujKategorie(int wiersz) {
    // Works only on the displayed category table and on a data row whose id cell parses as an
    // integer; anything else returns before the timer is paused.
    const TTabele tabela = Wyswietlana();
    TKolekcjeDanych* k = Kolekcje();
    if (!TabelaKategorii(tabela) || !k || wiersz < 1 || wiersz >= Grid().RowCount()) return;
    bool ok = false;
    const int id = Grid().Cells(1, wiersz).trimmed().toInt(&ok);
    if (!ok) return;
    TGrid& g = Grid();
    // A cell without a checkbox reads as unchecked.
    auto pole = [&](int kol) { return g.HasCheckBox(kol, wiersz) && g.GetCheckBoxState(kol, wiersz); };

    fOkno.WlaczTimerZlecenStalych(false);
    TFormDodajEdytujKategorie dialog(fOkno.Okno());
    dialog.UstawTryb(TFormDodajEdytujKategorie::tEdytuj, tabela);
    TDaneKategorii dane;
    // Grid columns: 2 is the name, 3 visibility, and for savings 4 "can pay" and 5 "debt
    // character"; the savings-only flags stay false for other tables.
    dane.nazwa = g.Cells(2, wiersz);
    dane.widocznosc = pole(3);
    dane.moznaZaplacic = tabela == Kategorie_Oszczednosci && pole(4);
    dane.charakterDlugu = tabela == Kategorie_Oszczednosci && pole(5);
    dialog.Wczytaj(dane);
    if (PokazModalnie(dialog) == QDialog::Accepted) {
        const TDaneKategorii nowe = dialog.Dane();
        const QString nazwa = TFormDodajEdytujKategorie::OczyscNazweKategorii(nowe.nazwa);
        if (nazwa.isEmpty()) {
            PokazBlad(QStringLiteral("Próba dodania nowej kategorii nie powiodła się, wprowadzono niepoprawną nazwę !!!"));
        } else if (NazwaZajeta(tabela, nazwa, id)) {
            PokazBlad(QStringLiteral(
                "Próba dodania nowej kategorii nie powiodła się, dodawana pozycja znajduje się już na liście !!!"));
        } else {
            TProjektDB* db = DB();
            // The grid cells and the database are both updated; the database receives the hidden
            // flag, hence the inversion of the visibility value.
            g.SetCells(2, wiersz, nazwa);
            if (g.HasCheckBox(3, wiersz)) g.SetCheckBoxState(3, wiersz, nowe.widocznosc);
            db->ZmienOpisKategorii(id, tabela, nazwa);
            db->ZmienWidocznoscKategorii(id, tabela, !nowe.widocznosc);
            if (tabela == Kategorie_Oszczednosci) {
                if (g.HasCheckBox(4, wiersz)) g.SetCheckBoxState(4, wiersz, nowe.moznaZaplacic);
                if (g.HasCheckBox(5, wiersz)) g.SetCheckBoxState(5, wiersz, nowe.charakterDlugu);
                db->ZmienMozliwoscZaplatyKategorii(id, tabela, nowe.moznaZaplacic);
                db->ZmienCharakterDluguKategoriiOszczednosci(id, nowe.charakterDlugu);
            }
            OznaczZmieniona(tabela);
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

// ---- visibility of all --------------------------------------------------------------------------

void TKategorie::ZaznaczOdznaczWidocznosc(TTabele tabela) {
    TKolekcjeDanych* k = Kolekcje();
    // The current states are read from the grid's checkboxes, so this works only while the grid
    // shows this table.
    if (!TabelaKategorii(tabela) || !k || Wyswietlana() != tabela) return;
    TGrid& g = Grid();
    if (IleWierszyDanych() == 0) return;
    // The first row decides: visible makes all hidden, hidden makes all visible.
    const bool pierwszaWidoczna = g.HasCheckBox(3, 1) && g.GetCheckBoxState(3, 1);
    for (int w = 1; w < g.RowCount(); ++w)
        if (g.HasCheckBox(3, w)) g.SetCheckBoxState(3, w, !pierwszaWidoczna);
    k->NaKategoriach(tabela, [&](auto& lista) {
        for (auto& r : lista) {
            // Records already marked deleted are left alone; newly added ones keep Dodano so they
            // are still inserted, and all others become Zmieniono.
            if (r->Zmiany() == Usunieto) continue;
            r->SetUsuniety(pierwszaWidoczna);
            if (r->Zmiany() != Dodano) r->SetZmiany(Zmieniono);
        }
    });
    OznaczZmieniona(tabela);
}

// ---- deleting -----------------------------------------------------------------------------------

QString TKategorie::TekstStrazyUsuwania(TTabele tabela, const QString& caption, const QStringList& niezapisane) {
    // The text opens with the table caption, explains the savings case or the expense/income case,
    // and ends with the unsaved tables joined by ", "; e.g. {"Wydatki", "Plany"} ends with
    // "Niezapisane tabele to: Wydatki, Plany.".
    QString t = caption + QStringLiteral(" wpływają na zawartość kilku tabel.") + kCR;
    if (tabela == Kategorie_Oszczednosci) {
        t += QStringLiteral("Rzeczą oczywistą jest, że dodając np. nową oszczędność do tabeli Oszczędności należy ustawić "
                            "kategorię, której dana oszczędność dotyczy. Kategorie te znajdują się w wyświetlanej właśnie "
                            "tabeli.") +
             kCR +
             QStringLiteral("Dla tego nie można usunąć żadnej z kategorii która jest w użyciu, nie można ponieważ "
                            "wyświetlając zawartość tabel (np. Oszczędności) w niektórych wierszach kategorie byłyby "
                            "puste. ");
    } else {
        t += QStringLiteral("Rzeczą oczywistą jest, że dodając np. nowy wydatek do tabeli Wydatków należy ustawić "
                            "kategorię, której dany wydatek dotyczy. Kategorie te znajdują się w wyświetlanej właśnie "
                            "tabeli.") +
             kCR +
             QStringLiteral("Dla tego nie można usunąć żadnej z kategorii która jest w użyciu, nie można ponieważ "
                            "wyświetlając zawartość tabel (np. Wydatki) w niektórych wierszach kategorie byłyby puste. ");
    }
    t += QStringLiteral("Puste komórki w kolumnach z kategoriami oznaczałyby kategorie, które zostały usunięte ponieważ "
                        "program nie wiedziałby jakiej kategorii dotyczy dany wpis w tabeli skoro jej już nie ma.") +
         kCR +
         QStringLiteral("Po to jest opcja widoczności aby używane a nieaktualne już kategorie nie usuwać ale wyłączyć z "
                        "użycia.") +
         QStringLiteral("\r\r") + QStringLiteral("Tyle jeżeli chodzi o wstęp :)") + kCR +
         QStringLiteral("Aby w związku z powyższym nie powodować błędów przy usuwaniu kategorii zapisz najpierw wszystkie "
                        "tabele, na które wpływają ") +
         caption + QStringLiteral(" po czym usuń kategorie ponownie.") + kCR + QStringLiteral("Niezapisane tabele to: ") +
         niezapisane.join(QStringLiteral(", ")) + QStringLiteral(".");
    return t;
}

void TKategorie::UsunKategorie(TTabele tabela, bool wszystkie) {
    TKolekcjeDanych* k = Kolekcje();
    TProjektDB* db = DB();
    // Needs the database and its file descriptions, which supply the table captions used in the
    // messages.
    if (!TabelaKategorii(tabela) || !k || !db || !db->PlikiDB()) return;
    const TPlikiDB& pliki = *db->PlikiDB();

    QList<TTabele> zalezne;
    // Tables that refer to the categories: expenses and incomes each have their own data and
    // standing-order tables plus Plany, while savings categories involve all five.
    if (tabela == Kategorie_Wydatki) zalezne = {Wydatki, ZleceniaStaleWydatki, Plany};
    else if (tabela == Kategorie_Przychody) zalezne = {Przychody, ZleceniaStalePrzychody, Plany};
    else zalezne = {Wydatki, Przychody, ZleceniaStaleWydatki, ZleceniaStalePrzychody, Plany};
    QStringList niezapisane;
    for (TTabele t : zalezne)
        if (k->ZmienionoINiezapisano(t)) niezapisane << pliki.PobierzCaptionTabeli(t);
    // Any changed and unsaved dependent table stops the deletion before anything is touched, and
    // the guard text lists them.
    if (!niezapisane.isEmpty()) {
        Dialogi().Pokaz({TekstStrazyUsuwania(tabela, pliki.PobierzCaptionTabeli(tabela), niezapisane), Tytuly::Uwaga,
                         TIkona::Ostrzezenie, pOk, pOk});
        return;
    }
    if (!wszystkie) {
        // Deleting one row is handed to Wpisy on the shown table; the second check covers
        // PokazTabele not switching to it.
        if (Wyswietlana() != tabela) fOkno.PokazTabele(tabela);
        if (Wyswietlana() == tabela && fOkno.Wpisy()) fOkno.Wpisy()->UsunWybranaPozycje();
        return;
    }

    fOkno.WlaczTimerZlecenStalych(false);
    WyrownajStroneWstazkiDoTabeli(fOkno);
    // The confirmation defaults to No; deleting all is done only on a saved table, and the
    // collection keeps one available category rather than none.
    if (ZapytajTakNie(QStringLiteral("Czy na pewno chcesz usunąć WSZYSTKIE KATEGORIE z aktualnie wyświetlanej tabeli ???"),
                      Tytuly::Uwaga, pNie)) {
        if (db->TabelaZapisana(tabela)) {
            k->PozostawTylkoJednaDostepnaKategorieWKolekcji(tabela);
            OznaczZmieniona(tabela);
            if (Wyswietlana() == tabela) {
                // Stays -1 when the list is empty, so OdswiezSiatke selects no row.
                int pierwsza = -1;
                k->NaKategoriach(tabela, [&](const auto& lista) {
                    if (!lista.Pusta()) pierwsza = lista[0]->Id();
                });
                OdswiezSiatke(tabela, pierwsza);
                fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
            }
            // The deletion is only marked in the collection; the user is told to press ZAPISZ,
            // which checks whether it can be carried out.
            Dialogi().Pokaz({QStringLiteral("Kliknij na przycisk ZAPISZ znajdujący się obok klikniętego właśnie przycisku "
                                            "USUŃ aby sprawdzić czy usunięcie wszystkich kategorii jest możliwe."),
                             QStringLiteral("Informacja !!!"), TIkona::Informacja, pOk, pOk});
        } else {
            PokazUwage(QStringLiteral("Nie można usunąć wszystkich pozycji z wyświetlanej kategorii ponieważ dane nie są "
                                      "zapisane. Kliknij najpierw na przycisk ZAPISZ znajdujący się obok klikniętego "
                                      "właśnie przycisku USUŃ po czym spróbuj usunąć ponownie wszystkie kategorie."));
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

// ---- empty-list offers --------------------------------------------------------------------------

bool TKategorie::ZaproponujDomyslneKategorie(TTabele tabela) {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    TAnaliza* a = db ? db->Analiza() : nullptr;
    // Nothing is offered once the file holds any data or when the database, collections or
    // analysis are missing.
    if (!TabelaKategorii(tabela) || !db || !k || !a || k->KolekcjeDanychZawierajaDane()) return false;
    const int ile = tabela == Kategorie_Wydatki    ? a->GetKategorieWydatkiIlosc()
                    : tabela == Kategorie_Przychody ? a->GetKategoriePrzychodyIlosc()
                                                    : a->GetKategorieOszczednosciIlosc();
    // The count comes from the analysis rather than the grid, so a table with even one category
    // gets no offer.
    if (ile > 0) return false;
    const QString rodzaj = tabela == Kategorie_Wydatki    ? QStringLiteral("wydatków")
                           : tabela == Kategorie_Przychody ? QStringLiteral("przychodów")
                                                           : QStringLiteral("oszczędności");
    const QString pytanie = QStringLiteral("Lista kategorii ") + rodzaj +
                            QStringLiteral(" jest pusta, czy chcesz wpisać domyślne kategorie proponowane przez program "
                                           "?.\rListy wszystkich kategorii oraz lista osób muszą być wypełnione chcąc "
                                           "używać program.");
    // The question defaults to No, and only an explicit Tak goes on.
    if (Dialogi().Pokaz({pytanie, Tytuly::Uwaga, TIkona::Ostrzezenie, pTak | pNie, pNie}) != pTak) return false;
    try {
        db->UtworzDomyslneKategorie(tabela);
        // Pusta here reloads the lists from the database after the defaults are written, so the
        // new categories reach the collections.
        db->WczytajDaneZTabelDoKolekcji(Pusta);
    } catch (const std::exception& e) {
        // A database error supplies its own text; any other std::exception shows what().
        const EBladBazy* b = dynamic_cast<const EBladBazy*>(&e);
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                                 "w lokalizacji, w której zapis jest możliwy.\r\rPRZYCZYNA BŁĘDU:\r") +
                  (b ? b->Tekst() : QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

// Offered only while the file holds no data and the analysis counts no person; the answer Tak
// shows the persons table.
void TKategorie::ZaproponujPierwszaOsobe() {
    TKolekcjeDanych* k = Kolekcje();
    TAnaliza* a = DB() ? DB()->Analiza() : nullptr;
    if (!k || !a || k->KolekcjeDanychZawierajaDane() || a->GetOsobyIlosc() > 0) return;
    if (!ZapytajTakNie(QStringLiteral("Lista osób jest pusta, czy chcesz dodać użytkownika programu teraz ?.\rListy "
                                      "wszystkich kategorii oraz lista osób muszą być wypełnione chcąc używać program."),
                       Tytuly::Uwaga))
        return;
    fOkno.PokazTabele(Osoby);
    // Clicking the ribbon's own add button reuses the persons page handler; a missing or disabled
    // button means nothing more happens.
    if (QToolButton* p = fOkno.Przycisk(QStringLiteral("btn_Osoby_Dodaj")))
        if (p->isEnabled()) p->click();
}

void TKategorie::ZaproponujPusteListy(const QList<TTabele>& tabele) {
    // Osoby goes to the persons offer and every other table to the category offer, which itself
    // returns at once for non-category tables; its result is not used here.
    for (TTabele t : tabele) {
        if (t == Osoby) ZaproponujPierwszaOsobe();
        else ZaproponujDomyslneKategorie(t);
    }
}
