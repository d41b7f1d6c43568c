// The router of the grid views: showing a table, the guard and the refresh question, emptying
// and configuring the grid, the row markers, the ribbon's table buttons and the popup menus.
// The fill routines live in the Widok*.cpp files, one per family of tables.

#include "ui/pages/Widoki.h"
#include "ui/pages/ZrodloWpisow.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QCollator>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace {

// WyczyscGrid restores this selection colour for each new view.
const QColor kKolorZaznaczenia(0xFF, 0xFF, 0xBB);
const QString kCudzyslow = QStringLiteral("\"");

// The tables the guard knows, each with its list's flag.
bool TabelaZFlaga(TTabele t) { return OpisTabeli(t).pilnowana; }

// One case-sensitive Polish collator, made on first use and shared by every comparison sort.
QCollator& KolatorZWielkosciaLiter() {
    static QCollator k = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return k;
}

}  // namespace

TWidoki::TWidoki(TUslugiOkna& okno) : fOkno(okno) {
    TGridModel* model = &Grid().Model();
    // Rows are rearranged inside one model reset (sorting, grouping, filtering): the read-only
    // rows are found again by their content afterwards.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ZapamietajWierszeTylkoDoOdczytu(); });
    // A reset moves the rows, so the read-only rows are found again and the cached sort keys are
    // dropped.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        OdtworzWierszeTylkoDoOdczytu();
        fSortowanie = TPamiecSortowania{};
    });
    // Any change to cells, rows or columns makes the cached sort keys stale; the wazna check
    // avoids reassigning when nothing is cached.
    auto uniewaznij = [this] {
        if (fSortowanie.wazna) fSortowanie = TPamiecSortowania{};
    };
    connect(model, &QAbstractItemModel::dataChanged, this, uniewaznij);
    connect(model, &QAbstractItemModel::rowsInserted, this, uniewaznij);
    connect(model, &QAbstractItemModel::rowsRemoved, this, uniewaznij);
    connect(model, &QAbstractItemModel::columnsInserted, this, uniewaznij);
    connect(model, &QAbstractItemModel::columnsRemoved, this, uniewaznij);
}

TWidoki::~TWidoki() = default;

// The main grid is dereferenced directly, so it must exist before any view method runs.
TGrid& TWidoki::Grid() const { return *fOkno.grid_Glowny; }
TProjektDB* TWidoki::DB() const { return fOkno.DB(); }
// Null when no database is open; every fill checks for this.
TKolekcjeDanych* TWidoki::Kolekcje() const { return DB() ? DB()->Kolekcje() : nullptr; }

// ---- texts --------------------------------------------------------------------------------------

QString TWidoki::NaglowekTabeli(TTabele tabela) const {
    return OpisTabeli(tabela).Naglowek();
}

QString TWidoki::NazwaTabeliDlaPytania(TTabele tabela) const {
    // Guarded tables with database files use their caption; other tables are named generically as
    // a report.
    if (TabelaZFlaga(tabela) && DB() && DB()->PlikiDB()) return DB()->PlikiDB()->PobierzCaptionTabeli(tabela);
    return QStringLiteral("Raport/Analiza danych");
}

bool TWidoki::TabelaZmienionaINiezapisana(TTabele tabela) const {
    // Only guarded tables can report unsaved changes; reports always answer false.
    return TabelaZFlaga(tabela) && Kolekcje() && Kolekcje()->ZmienionoINiezapisano(tabela);
}

// ---- the guard ----------------------------------------------------------------------------------

bool TWidoki::CzyPrzerwacZmianeTabeli(TTabele biezaca, TTabele docelowa, bool pytaj) {
    const bool zmieniona = TabelaZmienionaINiezapisana(biezaca);
    // Without asking, the switch is stopped exactly when the current table has unsaved changes;
    // with no changes it always goes ahead.
    if (!pytaj || !zmieniona) return zmieniona;
    const QString obecna = NazwaTabeliDlaPytania(biezaca);
    const QString cel = NazwaTabeliDlaPytania(docelowa);
    const QString pytanie =
        QStringLiteral("Tabela ") + kCudzyslow + obecna + kCudzyslow +
        QStringLiteral(" została zmodyfikowana i nie zapisana. Zaleca się zapisanie dokonanych w niej zmian przed "
                       "wyświetleniem zawartości tabeli ") +
        kCudzyslow + cel + kCudzyslow + QStringLiteral(".") + QStringLiteral("\r") +
        QStringLiteral("Dla ułatwienia zmodyfikowane w wyświetlanej tabeli wiersze są odpowiednio zaznaczane.") +
        QStringLiteral("\r\r") + QStringLiteral("Czy chcesz KONTYNUOWAĆ WYŚWIETLENIE tabeli ") + kCudzyslow + cel +
        kCudzyslow + QStringLiteral(" bez zapisania zmian w ") + kCudzyslow + obecna + kCudzyslow +
        QStringLiteral(" ???");
    // No is the default button.
    const TPrzycisk odpowiedz = Dialogi().Pokaz({pytanie, Tytuly::Uwaga, TIkona::Ostrzezenie, pTak | pNie, pNie});
    // Yes goes on (the changes stay in memory); anything else stays on the table.
    return odpowiedz != pTak;
}

// ---- showing a table ------------------------------------------------------------------------------

void TWidoki::PokazTabele(TTabele tabela) {
    // The table tab is brought forward even when the question later cancels.
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    bool pokazana = false;
    // False means the user chose to stay, or a reload failed.
    if (!ZapytajPrzedPokazaniem(tabela, pokazana)) return;
    // The same table without changes is not refilled, so its sorting and filters stay; only the
    // status bar refreshes.
    if (pokazana) {
        fOkno.OdswiezPasekStanu();
        return;
    }
    WypelnijTabele(tabela);
    // Once more as every caller of a fill does; the fill has just sized the columns.
    UstawGridDlaTabeli(tabela, false);
    QWidget* widok = Grid().Widok();
    // Focus is set only on a widget that is visible and enabled.
    if (widok->isVisible() && widok->isEnabled()) widok->setFocus();
}

bool TWidoki::PokazCalaTabele(TTabele tabela) {
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    bool pokazana = false;
    if (!ZapytajPrzedPokazaniem(tabela, pokazana)) return false;
    // Shown already or not, the plain view is written anew: no tab, date range or header filter
    // of the view on screen stays.
    if (tabela == Wydatki || tabela == Przychody) WypelnijWpisy(tabela, TWyborWpisow{});
    else WypelnijTabele(tabela);
    UstawGridDlaTabeli(tabela, false);
    return true;
}

// Three cases: the same table unchanged (flag set, nothing to do), the same table changed
// (confirm, then reload from the database), or another table (the guard). With no database, the
// answer is always true.
bool TWidoki::ZapytajPrzedPokazaniem(TTabele tabela, bool& pokazanaBezZmian) {
    pokazanaBezZmian = false;
    if (TProjektDB* db = DB()) {
        const TTabele biezaca = db->WyswietlanaTabela();
        if (biezaca == tabela) {
            if (!TabelaZmienionaINiezapisana(tabela)) {
                pokazanaBezZmian = true;
                return true;
            }
            const QString pytanie = QStringLiteral(
                "Aktualnie wyświetlana tabela została zmodyfikowana ale nie jest zapisana. Ponowne jej wyświetlenie "
                "spowoduje utratę wszystkich wprowadzonych zmian !!!\r\rCzy chcesz kontynuować odświeżenie zawartości "
                "tabeli z bazy ???");
            if (Dialogi().Pokaz({pytanie, Tytuly::Uwaga, TIkona::Ostrzezenie, pTak | pNie, pNie}) != pTak) return false;
            try {
                // Reloads the collection from the database, dropping the edits the user confirmed
                // losing, before the caller refills the grid.
                db->OdswiezZawartoscKolekcji(tabela);
            } catch (const EBladBazy& e) {
                PokazBlad(QStringLiteral("Nie udało się odświeżyć zawartości tabeli z bazy !!!\r\rPRZYCZYNA BŁĘDU:\r") +
                          e.Tekst());
                return false;
            }
        } else if (CzyPrzerwacZmianeTabeli(biezaca, tabela, true)) {
            return false;
        }
    }
    return true;
}

void TWidoki::WypelnijTabele(TTabele tabela) {
    // Each view is filled by code of its own (its columns, sums and colours).
    switch (tabela) {
        case Wydatki:
        case Przychody:
            // A view of entries can take over the fill; when there is none, or it declines by
            // returning false, the plain fill runs.
            if (!WypelnijWidokWpisow || !WypelnijWidokWpisow(tabela)) WypelnijWpisy(tabela);
            break;
        case Oszczednosci: WypelnijOszczednosci(); break;
        case Osoby: WypelnijOsoby(); break;
        case Kategorie_Wydatki:
        case Kategorie_Przychody:
        case Kategorie_Oszczednosci: WypelnijKategorie(tabela); break;
        case HistoriaPrzelewow: WypelnijHistoriePrzelewow(); break;
        case ZleceniaStaleWydatki:
        case ZleceniaStalePrzychody: WypelnijZleceniaStale(tabela); break;
        case HistoriaZlecenStalychWydatki:
        case HistoriaZlecenStalychPrzychody: WypelnijHistorieZlecenStalych(tabela); break;
        case StanyOszczednosci: WypelnijStanyOszczednosci(); break;
        case PrzychodyIRozchody: WypelnijPrzychodyIRozchody(); break;
        // Any table without a fill gets an empty grid.
        default: WyczyscGrid(); break;
    }
}

void TWidoki::PokazWszystkieWydatki() {
    // The guard asks only when another table is shown; refilling the same table asks nothing.
    if (DB() && DB()->WyswietlanaTabela() != Wydatki && CzyPrzerwacZmianeTabeli(DB()->WyswietlanaTabela(), Wydatki, true))
        return;
    // The view choice is stored in the options before the fill.
    if (fOkno.opcje) fOkno.opcje->SetWydatkiWidok(1);
    WypelnijTabele(Wydatki);
}

void TWidoki::PokazWszystkiePrzychody() {
    if (DB() && DB()->WyswietlanaTabela() != Przychody &&
        CzyPrzerwacZmianeTabeli(DB()->WyswietlanaTabela(), Przychody, true))
        return;
    if (fOkno.opcje) fOkno.opcje->SetPrzychodyWidok(1);
    WypelnijTabele(Przychody);
}

// ---- emptying and configuring -------------------------------------------------------------------

void TWidoki::WyczyscGrid() {
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    // Clears everything tied to the previous view: read-only rows, saved row keys, the displayed
    // table, standing-order ids and the sort cache.
    fOkno.indexyWierszyTylkoDoOdczytu.clear();
    fKluczeTylkoDoOdczytu.clear();
    if (DB()) DB()->SetWyswietlanaTabela(Pusta);
    fIdyZeZlecen.clear();
    fSortowanie = TPamiecSortowania{};

    TGrid& g = Grid();
    // Hooks are cleared first, so none of the previous view's editors, colours or menus run on the
    // new content.
    g.WyczyscHooki();
    g.Wyczysc();
    // One fixed title row and one fixed column 0, with a minimum 2x2 grid.
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowCount(2);
    g.SetColCount(2);
    g.SetRowSelect(true);
    g.SetEditing(false);
    g.SetSelectionColor(kKolorZaznaczenia);
    g.SetStretch(TRozciaganie::Brak);
    g.SetSortOnClick(true);
    g.ClearRowModified();

    // The last cell selected, for the commands that act on "the selected row".
    g.Hooki().PoZaznaczeniuKomorki = [this](int kol, int wiersz) {
        fOkno.indexZaznaczonegoWiersza = wiersz;
        fOkno.indexZaznaczonejKolumny = kol;
    };
    // Listeners hear Pusta here and the real table at the end of UstawGridDlaTabeli.
    if (PoUstawieniuGridu) PoUstawieniuGridu(Pusta);
}

void TWidoki::RozpocznijWypelnianie(TTabele tabela, bool zachowajZakladki) {
    // Every fill starts from an empty grid.
    WyczyscGrid();
    fOkno.lbl_Head->setText(NaglowekTabeli(tabela));
    if (zachowajZakladki) return;
    QTabBar* zakladki = fOkno.ts_Zakladki;
    UsunWszystkieZakladki(zakladki);
    zakladki->setVisible(false);
}

void TWidoki::UstawRozmiarITytuly(const QStringList& tytuly, int wierszy) {
    TGrid& g = Grid();
    // One extra column for the fixed column 0: three titles give four columns.
    g.SetColCount(int(tytuly.size()) + 1);
    // An empty table shows its titles and no data row.
    g.SetRowCount(1 + std::max(0, wierszy));
    // Titles go to row 0 starting at column 1.
    for (int i = 0; i < tytuly.size(); ++i) g.SetCells(i + 1, 0, tytuly[i]);
}

// The fill routines call this form, which sizes the columns to their content.
void TWidoki::UstawGridDlaTabeli(TTabele tabela) { UstawGridDlaTabeli(tabela, true); }

void TWidoki::UstawGridDlaTabeli(TTabele tabela, bool dopasujKolumny) {
    TGrid& g = Grid();
    // Each view lays out its columns by code of its own.
    switch (tabela) {
        case Wydatki: UstawWydatki(); break;
        case Przychody: UstawPrzychody(); break;
        case Oszczednosci: UstawOszczednosci(); break;
        case Osoby: UstawOsoby(); break;
        case Kategorie_Wydatki:
        case Kategorie_Przychody:
        case Kategorie_Oszczednosci: UstawKategorie(tabela); break;
        case ZleceniaStaleWydatki:
        case ZleceniaStalePrzychody: UstawZleceniaStale(tabela); break;
        case HistoriaZlecenStalychWydatki:
        case HistoriaZlecenStalychPrzychody: UstawHistorieZlecenStalych(tabela); break;
        case HistoriaPrzelewow:
        case StanyOszczednosci: UstawHistorie(tabela); break;
        case PrzychodyIRozchody: UstawPrzychodyIRozchody(); break;
        default: break;
    }
    // The common tail.
    g.SetAutoNumber(true);
    // Column 1 holds the ids in every view, so the common tail hides it whenever it exists.
    if (g.ColCount() > 1) g.HideColumn(1);
    if (dopasujKolumny) g.AutoSizeColumns();
    // The displayed table is set only here, so a fill that stops early leaves Pusta from
    // WyczyscGrid.
    if (DB()) DB()->SetWyswietlanaTabela(tabela);
    // Markers are set after the view's own settings, once the rows are final.
    OznaczZmodyfikowaneWiersze(tabela);
    if (PoUstawieniuGridu) PoUstawieniuGridu(tabela);
    fOkno.OdswiezPasekStanu();
}

void TWidoki::UstawKolumneKwot(int kol) {
    Grid().SetColumnFormat(kol, QStringLiteral("%.2m"));
    // Amounts are aligned right.
    Grid().SetColumnAlignment(kol, Qt::AlignRight | Qt::AlignVCenter);
}

void TWidoki::UstawTloZaznaczonych(int kolPola, const QColor& tlo) {
    // Replaces any colour hook set earlier, since the grid holds only one.
    Grid().Hooki().KolorKomorki = [this, kolPola, tlo](int kol, int wiersz, TWygladKomorki& wyglad) {
        const TGridModel& m = Grid().Model();
        // Skips the fixed column 0 and rows with no box in the watched column.
        if (kol >= 1 && m.HasCheckBox(kolPola, wiersz) && m.GetCheckBoxState(kolPola, wiersz)) wyglad.tlo = tlo;
    };
}

void TWidoki::UstawMenuKontekstowe(const QString& nazwa, bool prawyPrzyciskZachowujeWiersz) {
    THookiGridu& h = Grid().Hooki();
    if (prawyPrzyciskZachowujeWiersz) {
        // A right click finishes any edit and moves the current cell back to the last selected row
        // before the menu, so menu commands act on that row; returning true consumes the click.
        h.PoNacisnieciuMyszy = [this](int, int, Qt::MouseButton przycisk) {
            if (przycisk != Qt::RightButton) return false;
            TGrid& g = Grid();
            g.FinishEdit();
            const int w = fOkno.indexZaznaczonegoWiersza;
            if (w >= 1 && w < g.RowCount()) {
                // The column falls back from the last selected one to the grid's current one, then
                // to 2: with both at 0, column 2 is used.
                const int k = fOkno.indexZaznaczonejKolumny >= 1 ? fOkno.indexZaznaczonejKolumny : g.Col();
                g.SetCurrent(k >= 1 ? k : 2, w);
            }
            return true;
        };
    }
    // The menu is looked up each time it is opened; an empty menu is never shown.
    h.MenuKontekstowe = [this, nazwa](int, int, QPoint punkt) {
        QMenu* menu = MenuGridu(nazwa);
        if (menu && !menu->isEmpty()) menu->popup(punkt);
    };
}

void TWidoki::UstawSortowaniePorownaniem(const QList<int>& kolumny, int kolDaty) {
    TGrid& g = Grid();
    for (int k : kolumny) g.SetSortStyle(k, TStylSortowania::Porownanie);
    // Returns a negative, zero or positive value to order row a against row b.
    g.Hooki().PorownajKomorki = [this, kolDaty](int kol, int a, int b) {
        TGrid& grid = Grid();
        TPamiecSortowania& p = fSortowanie;
        const size_t ile = size_t(grid.RowCount());
        // Keys are rebuilt when the cache is invalid, belongs to another column, or covers a
        // different number of rows.
        if (!p.wazna || p.kol != kol || p.klucze.size() != ile) {
            // One key per row, built once for the whole sort (the rows move only at its end).
            // A column of descriptions holds few distinct texts: one collation key per text.
            p = TPamiecSortowania{};
            p.kol = kol;
            p.numery.reserve(ile);
            // Rows whose date text cannot be read keep 0.0.
            p.daty.assign(ile, 0.0);
            QCollator& k = KolatorZWielkosciaLiter();
            QHash<QString, int> numery;
            for (size_t w = 0; w < ile; ++w) {
                const QString tekst = grid.Cells(kol, int(w));
                auto it = numery.find(tekst);
                if (it == numery.end()) {
                    // Each distinct text gets one collation key and a number pointing at it: 1000
                    // rows with 12 category texts build just 12 keys.
                    it = numery.insert(tekst, int(p.klucze.size()));
                    p.klucze.push_back(k.sortKey(tekst));
                }
                p.numery.push_back(*it);
                double d = 0;
                if (kolDaty >= 0 && GridFormat::CzytajDate(grid.Cells(kolDaty, int(w)), d)) p.daty[w] = d;
            }
            p.wazna = true;
        }
        const int na = p.numery[size_t(a)], nb = p.numery[size_t(b)];
        // Equal numbers mean identical text, so no key comparison is needed.
        const int c = na == nb ? 0 : p.klucze[size_t(na)].compare(p.klucze[size_t(nb)]);
        // Only ties are broken by date, and only when a date column was given.
        if (c != 0 || kolDaty < 0) return c;
        const double r = p.daty[size_t(a)] - p.daty[size_t(b)];
        // Returns the sign of the date difference.
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
}

bool TWidoki::WierszTylkoDoOdczytu(int wiersz) const { return fOkno.indexyWierszyTylkoDoOdczytu.contains(wiersz); }

// ---- markers of unsaved records -----------------------------------------------------------------

namespace {

template <class L>
bool MaZmiany(const L& lista) {
    // True at the first record that is changed or added.
    for (const auto& r : lista)
        if (r->Zmiany() == Zmieniono || r->Zmiany() == Dodano) return true;
    return false;
}

}  // namespace

void TWidoki::OznaczZmodyfikowaneWiersze(TTabele tabela) {
    TGrid& g = Grid();
    // Markers from the previous view are cleared even when nothing is marked.
    g.ClearRowModified();
    TKolekcjeDanych* k = Kolekcje();
    if (!k) return;
    QSet<int> zmienione;
    auto zbierz = [&zmienione](const auto& lista) {
        // The set of changed ids is built only when a changed or added record exists.
        if (MaZmiany(lista)) zmienione = ZmienioneId(lista);
    };
    // Only the tables whose views carry unsaved edits mark their rows.  The entries' snapshot,
    // when current, knows them already (a pass over a large list is what it saves).
    const auto dane = tabela == Wydatki || tabela == Przychody ? AktualneDaneWpisow(tabela == Wydatki) : nullptr;
    if (dane) zmienione = dane->Zmienione();
    else if (OpisTabeli(tabela).pilnowana) k->NaLiscieTabeli(tabela, zbierz);
    if (zmienione.isEmpty()) return;
    const TIdWierszy idWiersza(g.Model());
    // Row 0 holds titles; rows are matched to changed records by their id.
    for (int w = 1; w < g.RowCount(); ++w) {
        int id = 0;
        if (idWiersza(w, id) && zmienione.contains(id)) g.SetRowModified(w, true);
    }
}

// ---- read-only rows across rearrangements -------------------------------------------------------

QString TWidoki::KluczWiersza(int wiersz) const {
    // Joins every cell from column 1 on, each followed by a 0x1F separator; cells "5" and "12,00"
    // give "5\x1F12,00\x1F", so the first section is the id.
    const TGrid& g = Grid();
    QString klucz;
    for (int k = 1; k < g.ColCount(); ++k) {
        klucz += g.Model().Cells(k, wiersz);
        klucz += QChar(0x1F);
    }
    return klucz;
}

void TWidoki::ZapamietajWierszeTylkoDoOdczytu() {
    fKluczeTylkoDoOdczytu.clear();
    // The column count is stored so the restore can detect a changed layout.
    fKolumnWKluczach = Grid().ColCount();
    // Indexes outside the data rows are dropped.
    for (int w : fOkno.indexyWierszyTylkoDoOdczytu)
        if (w >= 1 && w < Grid().RowCount()) fKluczeTylkoDoOdczytu << KluczWiersza(w);
}

void TWidoki::OdtworzWierszeTylkoDoOdczytu() {
    if (fKluczeTylkoDoOdczytu.isEmpty()) return;
    // Taking the keys empties the store, so the next reset starts fresh.
    const QStringList klucze = std::exchange(fKluczeTylkoDoOdczytu, {});
    const TGrid& g = Grid();
    // New columns or another content: the rows are not the same any more; keep the numbers.
    if (g.ColCount() != fKolumnWKluczach) return;
    // Counted as a multiset: two identical read-only rows need two matching rows.
    QHash<QString, int> ile;
    QSet<QString> idy;
    for (const QString& k : klucze) {
        ++ile[k];
        // The ids let rows be skipped cheaply before a full key is built.
        idy.insert(k.section(QChar(0x1F), 0, 0));
    }
    QList<int> nowe;
    for (int w = 1; w < g.RowCount(); ++w) {
        if (!idy.contains(g.Model().Cells(1, w))) continue;
        auto it = ile.find(KluczWiersza(w));
        if (it == ile.end() || it.value() == 0) continue;
        --it.value();
        nowe << w;
    }
    // The new positions are used only when every key was matched; with two keys and one match, the
    // old numbers stay.
    if (nowe.size() == klucze.size()) fOkno.indexyWierszyTylkoDoOdczytu = nowe;
}

// ---- popup menus ----------------------------------------------------------------------------------

QMenu* TWidoki::MenuGridu(const QString& nazwa) {
    // Menus are looked up in this order: the cache, then the ribbon, then a new empty menu.
    if (QMenu* m = fMenu.value(nazwa)) return m;
    if (TWstazka* w = fOkno.Wstazka())
        if (QMenu* m = w->Menu(nazwa)) return m;
    // The new menu belongs to the main window and is kept by name, so later lookups return the
    // same object.
    auto* menu = new QMenu(fOkno.Okno());
    menu->setObjectName(nazwa);
    fMenu.insert(nazwa, menu);
    return menu;
}

// ---- ribbon buttons -----------------------------------------------------------------------------

void TWidoki::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    auto przycisk = [this, w](const char* nazwa, auto&& akcja) {
        // Buttons the ribbon does not have are skipped; found ones are enabled and connected.
        if (QToolButton* p = w->Przycisk(QString::fromUtf8(nazwa))) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, akcja);
        }
    };
    // Table buttons just show their table through PokazTabele.
    auto tabela = [this, &przycisk](const char* nazwa, TTabele t) { przycisk(nazwa, [this, t] { PokazTabele(t); }); };

    // These three buttons have handlers of their own instead of a plain PokazTabele.
    przycisk("btn_Wydatki", [this] { btn_WydatkiClick(); });
    przycisk("btn_Przychody", [this] { btn_PrzychodyClick(); });
    przycisk("btn_Osoby", [this] { btn_OsobyClick(); });
    tabela("btn_Oszczednosci", Oszczednosci);
    tabela("btn_Kategorie_Wydatki", Kategorie_Wydatki);
    tabela("btn_Kategorie_Przychody", Kategorie_Przychody);
    tabela("btn_Kategorie_Oszczednosci", Kategorie_Oszczednosci);
    tabela("btn_Wydatki_ZleceniaStale", ZleceniaStaleWydatki);
    tabela("btn_Przychody_ZleceniaStale", ZleceniaStalePrzychody);
    tabela("btn_Analiza_HistoriaPrzelewow", HistoriaPrzelewow);
    tabela("btn_Analiza_HistoriaZlecenStalychWyd", HistoriaZlecenStalychWydatki);
    tabela("btn_Analiza_HistoriaZlecenStalychPrzych", HistoriaZlecenStalychPrzychody);
    tabela("btn_Analiza_StanyOszczednosci", StanyOszczednosci);
    tabela("btn_Analiza_PrzychodyRozchody", PrzychodyIRozchody);

    // "Wszystkie" and the split views of the view menus are connected by the views of entries
    // (WidokiWpisow.h), which remember the view chosen.
}

void TWidoki::btn_WydatkiClick() {
    // The remembered view (all, or one of the split views) opens again.
    if (OtworzWidokWpisow) OtworzWidokWpisow(Wydatki);
    else PokazTabele(Wydatki);
}

void TWidoki::btn_PrzychodyClick() {
    if (OtworzWidokWpisow) OtworzWidokWpisow(Przychody);
    else PokazTabele(Przychody);
}

void TWidoki::btn_OsobyClick() {
    // The warning does not stop the table from opening; it only explains why the list is empty.
    if (Kolekcje() && !Kolekcje()->KolekcjaZawieraOsoby()) {
        Dialogi().Pokaz({QStringLiteral("W programie nie ma zdefiniowanych żadnych osób, osoby są niezbędne do prawidłowej "
                                        "pracy programu !!!\rKliknij w przycisk Dodaj na zakładce Osoby aby móc dodać "
                                        "osobę do programu."),
                         Tytuly::Uwaga, TIkona::Ostrzezenie, pOk, pOk});
    }
    PokazTabele(Osoby);
}
