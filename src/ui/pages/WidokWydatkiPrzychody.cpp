// The plain views of expenses and incomes: the live entries, latest first, followed by the
// planned payments of the same kind as read-only rows.

#include "ui/pages/Widoki.h"

#include <algorithm>

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/UslugiOkna.h"
#include "collections/WidokiTeksty.h"
#include "ui/pages/ZrodloWpisow.h"

namespace {

using namespace WidokiTeksty;

// Entries made by standing orders get this background; the other two colours grey out planned
// rows.
const QColor kTloZlecenia(0xF0, 0xF8, 0xFF);
const QColor kTloTylkoDoOdczytu(0xF9, 0xF9, 0xF9);
const QColor kTekstTylkoDoOdczytu(0x8C, 0x8C, 0x8C);

// Plans of one kind still waiting to become entries, in the order of the plan list.
std::vector<const TPlan*> PlanowaneWpisy(const TKolekcjeDanych& k, int typPlanu) {
    // typPlanu is 0 for expenses and 1 for incomes at the call site; plans already added to the
    // collection or marked deleted are skipped.
    std::vector<const TPlan*> wynik;
    for (const auto& p : k.Plany())
        if (p->TypPlanu() == typPlanu && p->Zmiany() != Usunieto && !p->DodanyDoKolekcji()) wynik.push_back(p.get());
    return wynik;
}

// The name the planned rows carry in "Kto": the one person when there is exactly one.
QString JedynaOsoba(TKolekcjeDanych& k) {
    // Counts the persons not marked deleted; with none, or two or more, the planned rows leave the
    // person column empty.
    int ile = 0;
    for (const auto& o : k.Osoby())
        if (o->Zmiany() != Usunieto) ++ile;
    if (ile != 1) return QString();
    // With exactly one person, the description of the default person category is used.
    return k.PobierzOpisKategoriiPoID(k.PobierzDomyslneIDKategorii(Osoby), Osoby);
}

// Looks for the first column, from column 2 onward, whose title in row 0 names a monthly or yearly
// budget; returns -1 when there is none.
int PierwszaKolumnaBudzetu(const TGrid& g) {
    static const QString miesieczny = QStringLiteral("Wykorzystanie budżetu miesięcznego");
    static const QString roczny = QStringLiteral("Wykorzystanie budżetu rocznego");
    for (int k = 2; k < g.ColCount(); ++k) {
        const QString t = g.Model().Cells(k, 0);
        if (t == miesieczny || t == roczny) return k;
    }
    return -1;
}

// The entries of either table; they differ in the list and the category of column 3.
template <class TWpis>
bool Wybrany(const TWyborWpisow& wybor, const TWpis& r, int (TWpis::*idKategorii)() const) {
    // A record is chosen when it is not deleted and either there is no filter or the filter
    // accepts its category, savings category and date.
    return r.Zmiany() != Usunieto && (!wybor.Wpis || wybor.Wpis((r.*idKategorii)(), r.IdKategoriaOszczednosci(), r.Data()));
}

template <class TWpis>
int IleWybranych(const TLista<TWpis>& lista, const TWyborWpisow& wybor, int (TWpis::*idKategorii)() const) {
    // With no filter, the count comes from IleZywych; this only matches WypiszWpisy while
    // IleZywych skips exactly the deleted records.
    if (!wybor.Wpis) return IleZywych(lista);
    int ile = 0;
    for (const auto& r : lista)
        if (Wybrany(wybor, *r, idKategorii)) ++ile;
    return ile;
}

template <class TWpis>
void WypiszWpisy(TGridModel& m, const TLista<TWpis>& lista, const TWyborWpisow& wybor, const TOpisy& kategorie,
                 int (TWpis::*idKategorii)() const, const TOpisy& oszczednosci, const TOpisy& osoby,
                 QSet<int>& zeZlecen) {
    // Rows start at 1 under the titles and advance only for chosen records, so the rows are packed
    // and their count must equal IleWybranych.
    int w = 1;
    for (const auto& r : lista) {
        if (!Wybrany(wybor, *r, idKategorii)) continue;
        m.SetCells(1, w, Calkowita(r->Id()));
        m.SetCells(2, w, Kwota(r->Ile()));
        m.SetCells(3, w, kategorie.Opis(((*r).*idKategorii)()));
        m.SetCells(4, w, oszczednosci.Opis(r->IdKategoriaOszczednosci()));
        m.SetCells(5, w, Data(r->Data()));
        m.SetCells(6, w, osoby.Opis(r->IdOsoba()));
        m.SetCells(7, w, r->Komentarz());
        // Ids of entries made by standing orders are gathered for the colour hook; the set is
        // emptied by WyczyscGrid before each fill, not here.
        if (r->ZlecenieStale()) zeZlecen.insert(r->Id());
        ++w;
    }
}

// Settings shared by both tables; `kategorie` and `tylkoPlatnicze` choose the lists of columns
// 3 and 4.
void UstawWpisy(TGrid& g, TUslugiOkna& okno, TTabele kategorie, bool tylkoPlatnicze, const QSet<int>& zeZlecen,
                bool wydatki) {
    THookiGridu& h = g.Hooki();
    // The hook keeps references to the window and the grid, so it must not be called after they
    // are gone.
    h.MoznaEdytowac = [&okno, &g, wydatki](int kol, int wiersz) {
        // Planned rows appended after the entries are never editable.
        if (okno.indexyWierszyTylkoDoOdczytu.contains(wiersz)) return false;
        if (wydatki) {
            const int budzet = PierwszaKolumnaBudzetu(g);
            // For expenses, the budget column and every column after it are read-only; budget > 0
            // leaves everything editable when no budget column is found (-1).
            if (budzet > 0 && kol >= budzet) return false;
        }
        return true;
    };
    h.Edytor = [&okno, kategorie, tylkoPlatnicze](int kol, int) {
        TEdytorKomorki e;
        // The lists are read each time an editor opens, so they show the collections as they are
        // at that moment.
        TKolekcjeDanych* k = okno.DB() ? okno.DB()->Kolekcje() : nullptr;
        // Without options the maximum length is 0.
        const int maks = okno.opcje ? okno.opcje->MaxNumberLength() : 0;
        switch (kol) {
            case 2:
                e.rodzaj = TRodzajEdytora::LiczbaDodatnia;
                e.maksDlugosc = maks;
                break;
            case 3:
                e.rodzaj = TRodzajEdytora::Lista;
                if (k) e.elementy = k->PobierzOpisyKategorii(kategorie, true, false);
                break;
            case 4:
                e.rodzaj = TRodzajEdytora::Lista;
                // The savings list depends on tylkoPlatnicze, which is true for expenses and false
                // for incomes.
                if (k) e.elementy = k->PobierzOpisyKategorii(Oszczednosci, false, tylkoPlatnicze);
                break;
            case 5:
                e.rodzaj = TRodzajEdytora::DataCzas;
                e.formatDaty = QStringLiteral("yyyy-mm-dd hh:mm");
                break;
            case 6:
                e.rodzaj = TRodzajEdytora::Lista;
                if (k) e.elementy = k->PobierzOpisyKategorii(Osoby, true, false);
                break;
            case 7:
                e.rodzaj = TRodzajEdytora::Tekst;
                e.maksDlugosc = 256;
                break;
            default: e.rodzaj = TRodzajEdytora::Brak; break;
        }
        return e;
    };
    // zeZlecen refers to the view's member set, so the hook sees the set of whichever fill ran
    // last.
    h.KolorKomorki = [&okno, &g, &zeZlecen](int kol, int wiersz, TWygladKomorki& wyglad) {
        if (kol < 1) return;
        // Planned rows get the grey look for every cell and skip the order colour.
        if (okno.indexyWierszyTylkoDoOdczytu.contains(wiersz)) {
            wyglad.tlo = kTloTylkoDoOdczytu;
            wyglad.tekst = kTekstTylkoDoOdczytu;
            return;
        }
        // With no order entries, the id lookup is skipped for every painted cell.
        if (zeZlecen.isEmpty()) return;
        // Asked for every cell painted or exported: the id from the view's snapshot, not
        // formatted and read back.
        int id = 0;
        if (TIdWierszy(g.Model())(wiersz, id) && zeZlecen.contains(id)) wyglad.tlo = kTloZlecenia;
    };
}

}  // namespace

// An empty selection shows every live entry and, depending on the options, the plans.
void TWidoki::WypelnijWpisy(TTabele tabela) { WypelnijWpisy(tabela, TWyborWpisow{}); }

void TWidoki::WypelnijWpisy(TTabele tabela, const TWyborWpisow& wybor) {
    // Split views keep their tab bar; the plain view removes it.
    RozpocznijWypelnianie(tabela, wybor.zachowajZakladki);
    const bool wydatki = tabela == Wydatki;
    TKolekcjeDanych* k = Kolekcje();
    const QStringList* tytuly = nullptr;
    if (k) tytuly = (wydatki ? k->TabelaWydatki() : k->TabelaPrzychody()).TytulyKolumn();
    if (k && tytuly && !tytuly->isEmpty()) {
        // The entries: positions in the snapshot of the table (formatted on demand), or the
        // list itself (written as text).
        std::shared_ptr<const TDaneWpisow> dane;
        // An empty optional means all records of the snapshot; an engaged one lists the positions
        // to show.
        std::optional<std::vector<int>> pozycje;
        int ile = 0;
        if (fLeniwe) {
            dane = DaneWpisow(wydatki);
            // A month selection wins: when a month is given, the Wpis filter is not applied at
            // all.
            if (wybor.miesiac >= 0) {
                pozycje = dane->Miesiac(wybor.miesiac);
            } else if (wybor.Wpis) {
                // Engaged even if nothing matches, so a filter that rejects everything gives zero
                // rows instead of all of them.
                pozycje.emplace();
                for (int i = 0; i < dane->Ile(); ++i) {
                    const TDaneWpisow::TRekord& r = dane->Rekord(i);
                    if (wybor.Wpis(r.idKategorii, r.idOszczednosci, r.data)) pozycje->push_back(i);
                }
            }
            // For example, 120 records with a filter keeping 7 give ile 7; with no positions, all
            // 120 are counted.
            ile = pozycje ? int(pozycje->size()) : dane->Ile();
            // In snapshot mode the order ids come from the snapshot and replace the set emptied at
            // the start of the fill.
            fIdyZeZlecen = dane->ZeZlecen();
        } else {
            // In text mode rows follow the list order, so the list is sorted first.
            if (wydatki) k->PosortujWydatki();
            else k->PosortujPrzychody();
            ile = wydatki ? IleWybranych(k->Wydatki(), wybor, &TWydatek::IdKategoriaWydatki)
                          : IleWybranych(k->Przychody(), wybor, &TPrzychod::IdKategoriaPrzychody);
        }
        // Plans are shown only if the selection allows them, options exist, and the option for
        // this kind is on.
        const bool zPlanami = !wybor.bezPlanow && fOkno.opcje && (wydatki ? fOkno.opcje->PokazujPlanowaneWydatki()
                                                      : fOkno.opcje->PokazujPlanowanePrzychody());
        auto plany = zPlanami ? PlanowaneWpisy(*k, wydatki ? 0 : 1) : std::vector<const TPlan*>{};
        // A plan filter in the selection narrows the plans further, for example to those of one
        // split view.
        if (wybor.Plan)
            plany.erase(std::remove_if(plany.begin(), plany.end(), [&](const TPlan* p) { return !wybor.Plan(*p); }),
                        plany.end());
        const TOpisy kategorie(*k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
        // The person lookup runs only when there are plans to write.
        const QString osobaPlanow = plany.empty() ? QString() : JedynaOsoba(*k);

        TGrid& g = Grid();
        TGridModel& m = g.Model();
        g.BeginUpdate();
        if (fLeniwe) {
            // The entries stay records until the grid shows, sorts, filters or searches them.
            UstawRozmiarITytuly(*tytuly, 0);
            // The row source takes the snapshot and the positions; after the moves, dane and
            // pozycje are empty here.
            auto z = std::make_shared<TZrodloWpisow>(std::move(dane), std::move(pozycje));
            // Maps each grid column to a source field, with -1 meaning no field; columns kId to
            // kKomentarz map to themselves, limited by the column count.
            std::vector<int> kolumny(size_t(m.ColCount()), -1);
            for (int c = TZrodloWpisow::kId; c <= TZrodloWpisow::kKomentarz && c < m.ColCount(); ++c) kolumny[size_t(c)] = c;
            m.SetRowSource(std::move(z), std::move(kolumny));
            // Source rows fill grid rows 1 to ile, and the plan rows follow them.
            m.SetSourceRows(1, ile);
            // Sized for the entries and the plans after UstawRozmiarITytuly set titles only.
            m.SetRowCount(1 + std::max(0, ile + int(plany.size())));
        } else {
            // Text mode sizes all rows at once: entries first, then plans.
            UstawRozmiarITytuly(*tytuly, ile + int(plany.size()));
            const TOpisy oszczednosci(*k, Kategorie_Oszczednosci);
            const TOpisy osoby(*k, Osoby);
            if (wydatki)
                WypiszWpisy(m, k->Wydatki(), wybor, kategorie, &TWydatek::IdKategoriaWydatki, oszczednosci, osoby,
                            fIdyZeZlecen);
            else
                WypiszWpisy(m, k->Przychody(), wybor, kategorie, &TPrzychod::IdKategoriaPrzychody, oszczednosci, osoby,
                            fIdyZeZlecen);
        }
        // Plans start right after the entries: with ile 3, two plans take rows 4 and 5 and both
        // are added to the read-only rows.
        int w = 1 + ile;
        for (const TPlan* p : plany) {
            // Column 0 is the fixed column; the savings column 4 stays empty for plans.
            g.SetRow(w, {QString(), QString::number(p->Id()), Kwota(p->Kwota()), kategorie.Opis(p->IdKategorii()),
                         QString(), Data(p->Data()), osobaPlanow, p->Komentarz()});
            fOkno.indexyWierszyTylkoDoOdczytu.append(w);
            ++w;
        }
        g.EndUpdate();
    }
    UstawGridDlaTabeli(tabela);
}

std::shared_ptr<const TDaneWpisow> TWidoki::AktualneDaneWpisow(bool wydatki) const {
    const TKolekcjeDanych* k = const_cast<TWidoki*>(this)->Kolekcje();
    // Slot 0 holds expenses and slot 1 incomes.
    const TPamiecWpisow& p = fPamiecWpisow[wydatki ? 0 : 1];
    // A kept snapshot counts only for the same collections object at the same version; otherwise
    // callers rebuild or, as in OznaczZmodyfikowaneWiersze, fall back to the lists.
    if (!k || !p.dane || p.kolekcje != k || p.wersja != k->Wersja()) return nullptr;
    // A list built by hand without a flag still changes its length.
    if (p.ile != (wydatki ? k->Wydatki().Count() : k->Przychody().Count())) return nullptr;
    return p.dane;
}

std::shared_ptr<const TDaneWpisow> TWidoki::DaneWpisow(bool wydatki) {
    // A current snapshot is reused without rebuilding.
    if (auto d = AktualneDaneWpisow(wydatki)) return d;
    TKolekcjeDanych* k = Kolekcje();
    if (!k) return nullptr;
    // The views written as text take everything from the lists as they stand (the tests hold the
    // kept snapshot to them).
    if (!fLeniwe) return TDaneWpisow::Zbierz(*k, wydatki);
    TPamiecWpisow& p = fPamiecWpisow[wydatki ? 0 : 1];
    // Stores the snapshot with the collections, version and list length it was built from, for the
    // check in AktualneDaneWpisow.
    p.dane = TDaneWpisow::Zbierz(*k, wydatki);
    p.kolekcje = k;
    p.wersja = k->Wersja();
    p.ile = wydatki ? k->Wydatki().Count() : k->Przychody().Count();
    return p.dane;
}

void TWidoki::UstawWydatki() {
    TGrid& g = Grid();
    // Expenses take their category list, offer only the savings categories the flag selects, and
    // lock the budget columns.
    UstawWpisy(g, fOkno, Kategorie_Wydatki, true, fIdyZeZlecen, true);
    // The description columns 3, 4 and 6 sort by collation, with ties broken by the date column 5.
    UstawSortowaniePorownaniem({3, 4, 6}, 5);
    g.SetSortStyle(5, TStylSortowania::Data);
    UstawKolumneKwot(2);
    TKolekcjeDanych* k = Kolekcje();
    const bool saWpisy = k && k->KolekcjaZawieraWydatki();
    if (saWpisy) {
        g.SetEditing(true);
        g.SetRowSelect(false);
    }
    // Header buttons appear only when there are entries and a handler is set.
    if (saWpisy && PrzyciskNaglowkaWydatkow) {
        g.SetHeaderButtons(true);
        g.Hooki().PoKliknieciuPrzyciskuNaglowka = [this](int kol, QPoint punkt) {
            // The handler is checked again at click time, since it can be cleared after the hook
            // is set.
            if (PrzyciskNaglowkaWydatkow) PrzyciskNaglowkaWydatkow(kol, punkt);
        };
    }
}

void TWidoki::UstawPrzychody() {
    TGrid& g = Grid();
    // Incomes have no budget columns to lock and no comparison sort.
    UstawWpisy(g, fOkno, Kategorie_Przychody, false, fIdyZeZlecen, false);
    UstawKolumneKwot(2);
    TKolekcjeDanych* k = Kolekcje();
    if (k && k->KolekcjaZawieraPrzychody()) {
        g.SetEditing(true);
        g.SetRowSelect(false);
    }
}
