// The order of categories and persons: the popup menu popmenu_Kategorie with its moves, the
// alphabetical order, the automatic weights from the most-used lists and the help text.

#include "ui/pages/Kategorie.h"

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace {

// Weight that UstawWagiAutomatycznie gives to every live category missing from the most-used list.
// The used categories get ranks 1..n, so this value is larger than each of those ranks as long as
// n stays below it.
constexpr std::uint32_t kWagaNieuzywanej = 65535u;

// Writes a weight to each record not marked deleted. The weight is looked up in wagi by record id.
// An id that is not found gets inne, unless tylkoZnane is set, in which case that record is left
// untouched.
template <class TLista>
void UstawWagi(TLista& lista, const QHash<int, std::uint32_t>& wagi, std::uint32_t inne, bool tylkoZnane) {
    for (auto& r : lista) {
        // Deleted records keep both their weight and their Usunieto mark.
        if (r->Zmiany() == Usunieto) continue;
        auto it = wagi.constFind(r->Id());
        if (it == wagi.constEnd() && tylkoZnane) continue;
        r->SetWaga(it == wagi.constEnd() ? inne : *it);
        // A record that is still Dodano keeps that mark; any other record becomes Zmieniono.
        if (r->Zmiany() != Dodano) r->SetZmiany(Zmieniono);
    }
}

}  // namespace

// Builds the grid's category popup menu: a bold heading with no handler, four moves, the
// alphabetical sort, the automatic weights and help. Without Widoki it returns before fMenu is
// set, and OdswiezMenu then does nothing.
void TKategorie::PodlaczMenu() {
    if (!fOkno.Widoki()) return;
    fMenu = fOkno.Widoki()->MenuGridu(QStringLiteral("popmenu_Kategorie"));
    // The menu is cleared first, so connecting it a second time does not duplicate its entries.
    fMenu->clear();
    QAction* naglowek = fMenu->addAction(QStringLiteral("Ustaw wartość domyślną i kolejność (wagi)"));
    naglowek->setObjectName(QStringLiteral("mi_Kategorie_Naglowek"));
    QFont gruba = naglowek->font();
    gruba.setBold(true);
    naglowek->setFont(gruba);
    // Adds one action with its object name and connects its trigger to the given handler.
    auto pozycja = [this](const char* nazwa, const QString& tytul, auto&& akcja) {
        QAction* a = fMenu->addAction(tytul);
        a->setObjectName(QString::fromUtf8(nazwa));
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    fNaSamaGore = pozycja("mi_Kategorie_NaSamaGore", QStringLiteral("Przesuń na samą górę (ustaw domyślny)"),
                          [this] { Przesun(NaSamaGore); });
    fWGore = pozycja("mi_Kategorie_WGore", QStringLiteral("Przesuń na górę"), [this] { Przesun(WGore); });
    fWDol = pozycja("mi_Kategorie_WDol", QStringLiteral("Przesuń na dół"), [this] { Przesun(WDol); });
    fNaSamDol = pozycja("mi_Kategorie_NaSamDol", QStringLiteral("Przesuń na sam dół"), [this] { Przesun(NaSamDol); });
    fAlfabetycznie = pozycja("mi_Kategorie_Alfabetycznie", QStringLiteral("Posortuj alfabetycznie"),
                             [this] { PosortujAlfabetycznie(); });
    fMenu->addSeparator();
    fAutomatycznie = pozycja("mi_Kategorie_WagiAutomatycznie", QStringLiteral("Ustaw wagi kategorii automatycznie"),
                             [this] { UstawWagiAutomatycznie(); });
    fMenu->addSeparator();
    fPomoc = pozycja("mi_Kategorie_Pomoc", QStringLiteral("Pomoc"), [this] { Pomoc(); });
    // Enabled states are recomputed every time the menu opens, because the selection changes
    // between openings.
    connect(fMenu, &QMenu::aboutToShow, this, &TKategorie::OdswiezMenu);
    OdswiezMenu();
}

// Data rows are 1..ile, and w is the selected row, or -1. For ile=3 and w=1, "na samą górę" and
// "na górę" are off, and both downward moves are on. With ile=2 the "very top" and "very bottom"
// moves stay off, because they would equal a single step.
void TKategorie::OdswiezMenu() {
    if (!fMenu) return;
    const TTabele t = WyswietlanySlownik();
    // With no dictionary shown, every move and the sort are disabled.
    const int ile = t == Pusta ? 0 : IleWierszyDanych();
    const int w = t == Pusta ? -1 : WierszZaznaczony();
    const bool wiersz = w >= 1;
    const bool pierwszy = w == 1;
    const bool ostatni = w == ile;
    fNaSamaGore->setEnabled(wiersz && ile > 2 && !pierwszy);
    fWGore->setEnabled(wiersz && ile > 1 && !pierwszy);
    fWDol->setEnabled(wiersz && ile > 1 && !ostatni);
    fNaSamDol->setEnabled(wiersz && ile > 2 && !ostatni);
    fAlfabetycznie->setEnabled(t != Pusta && ile > 1);
    bool automatycznie = false;
    // Automatic weights are offered only for the expense or income category dictionaries, and only
    // when at least one expense or income entry is not deleted.
    if (TKolekcjeDanych* k = Kolekcje()) {
        auto jestZywy = [](const auto& lista) {
            return std::any_of(lista.begin(), lista.end(), [](const auto& r) { return r->Zmiany() != Usunieto; });
        };
        if (t == Kategorie_Wydatki) automatycznie = jestZywy(k->Wydatki());
        if (t == Kategorie_Przychody) automatycznie = jestZywy(k->Przychody());
    }
    fAutomatycznie->setEnabled(automatycznie);
    fPomoc->setEnabled(true);
}

// Gives each id its 0-based position in kolejnosc as its weight. Records whose ids are not in the
// list keep their weight. Example: [7,3,9] gives 7→0, 3→1, 9→2.
void TKategorie::UstawWagiWgKolejnosci(TTabele tabela, const QList<int>& kolejnosc) {
    TKolekcjeDanych* k = Kolekcje();
    if (!k) return;
    QHash<int, std::uint32_t> wagi;
    for (int i = 0; i < kolejnosc.size(); ++i) wagi.insert(kolejnosc[i], std::uint32_t(i));
    k->NaSlowniku(tabela, [&](auto& lista) { UstawWagi(lista, wagi, 0, true); });
}

// Refreshes the menu first, so a move runs only when its action is enabled for the current
// selection. Example: idy [4,8,2] with the third row selected (z=2) and WGore gives cel=1 and the
// list [4,2,8]. The weights become 4→0, 2→1, 8→2, and the grid is redrawn with id 8 still
// selected.
void TKategorie::Przesun(TRuch ruch) {
    OdswiezMenu();
    const TTabele t = WyswietlanySlownik();
    QAction* pozycja = ruch == NaSamaGore ? fNaSamaGore : ruch == WGore ? fWGore : ruch == WDol ? fWDol : fNaSamDol;
    if (t == Pusta || !pozycja || !pozycja->isEnabled()) return;
    QList<int> idy = IdyWierszy();
    const int z = WierszZaznaczony() - 1;
    // Stops when the selected row falls outside the ids read from the grid.
    if (z < 0 || z >= idy.size()) return;
    const int id = idy[z];
    int cel = z;
    switch (ruch) {
    case NaSamaGore: cel = 0; break;
    case WGore: cel = z - 1; break;
    case WDol: cel = z + 1; break;
    case NaSamDol: cel = int(idy.size()) - 1; break;
    }
    // QList::move takes the id out at z and inserts it at cel.
    idy.move(z, cel);
    UstawWagiWgKolejnosci(t, idy);
    OdswiezSiatke(t, id);
    OznaczZmieniona(t);
}

// Reads the id from column 1 and the name from column 2 of each grid row, skipping rows whose id
// is not an integer. It sorts them with a case-insensitive Polish collator, so Polish letters take
// their Polish place. Equal names are ordered by id.
void TKategorie::PosortujAlfabetycznie() {
    OdswiezMenu();
    const TTabele t = WyswietlanySlownik();
    if (t == Pusta || !fAlfabetycznie->isEnabled()) return;
    const TGrid& g = Grid();
    struct TWiersz {
        int id;
        QString tekst;
    };
    QList<TWiersz> wiersze;
    for (int w = 1; w < g.RowCount(); ++w) {
        bool ok = false;
        const int id = g.Cells(1, w).trimmed().toInt(&ok);
        if (ok) wiersze.append({id, g.Cells(2, w)});
    }
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(wiersze.begin(), wiersze.end(), [&](const TWiersz& a, const TWiersz& b) {
        const int c = collator.compare(a.tekst, b.tekst);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    QList<int> idy;
    for (const TWiersz& w : wiersze) idy << w.id;
    const int w = WierszZaznaczony();
    // The selection is kept by its id. With no selected row, the first id after sorting is used,
    // or -1 when there are none.
    const int zaznaczony = w >= 1 ? g.Cells(1, w).trimmed().toInt() : (idy.isEmpty() ? -1 : idy.first());
    UstawWagiWgKolejnosci(t, idy);
    OdswiezSiatke(t, zaznaczony);
    OznaczZmieniona(t);
}

// Copies the analysis's (id, count) pairs for expense or income categories in their given order.
// The result is empty for other tables or when there is no analysis.
QList<QPair<int, int>> TKategorie::NajczesciejUzywane(TTabele tabela) const {
    QList<QPair<int, int>> wynik;
    TAnaliza* a = DB() ? DB()->Analiza() : nullptr;
    if (!a) return wynik;
    const TListaPar lista = tabela == Kategorie_Wydatki    ? a->GetNajczesciejUzywaneKategorieWydatkow()
                            : tabela == Kategorie_Przychody ? a->GetNajczesciejUzywaneKategoriePrzychodow()
                                                            : TListaPar{};
    for (const auto& [id, ile] : lista) wynik.append({id, int(ile)});
    return wynik;
}

// A category's rank in the most-used list becomes its weight. Every other live category gets
// kWagaNieuzywanej. Example: [(12,40),(5,9)] gives 12→1, 5→2 and all the rest 65535. An empty
// usage list changes nothing.
void TKategorie::UstawWagiAutomatycznie() {
    OdswiezMenu();
    const TTabele t = WyswietlanySlownik();
    TKolekcjeDanych* k = Kolekcje();
    if (!k || (t != Kategorie_Wydatki && t != Kategorie_Przychody) || !fAutomatycznie->isEnabled()) return;
    const QList<QPair<int, int>> uzycia = NajczesciejUzywane(t);
    if (uzycia.isEmpty()) return;
    QHash<int, std::uint32_t> wagi;
    for (int i = 0; i < uzycia.size(); ++i) wagi.insert(uzycia[i].first, std::uint32_t(i + 1));
    if (t == Kategorie_Wydatki) UstawWagi(k->KategorieWydatki(), wagi, kWagaNieuzywanej, false);
    else UstawWagi(k->KategoriePrzychody(), wagi, kWagaNieuzywanej, false);
    const int w = WierszZaznaczony();
    // Keeps the selection by the id in column 1 of the selected row.
    OdswiezSiatke(t, w >= 1 ? Grid().Cells(1, w).trimmed().toInt() : -1);
    OznaczZmieniona(t);
}

void TKategorie::Pomoc() { Dialogi().Pokaz({kPomoc, Tytuly::Informacja, TIkona::Informacja, pOk, pOk}); }
