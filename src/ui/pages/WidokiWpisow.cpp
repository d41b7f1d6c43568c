// Views of expenses and incomes, header menus and budget columns (the status bar, the heading
// and the ribbon state they show: WidokiWpisowStan.cpp).

#include "ui/pages/WidokiWpisow.h"

#include "analysis/Analiza.h"
#include "analysis/NaglowekWydatkow.h"
#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "scheduled/KolumnyBudzetu.h"
#include "ui/pages/ZrodloWpisow.h"
#include "ui/dialogs/FormPrzedzialCzasu.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/window/PasekStanu.h"
#include "ui/pages/Widoki.h"
#include "collections/WidokiTeksty.h"
#include "ui/ribbon/Wstazka.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"

#include <QAction>
#include <QActionGroup>
#include <QCollator>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

using WidokiTeksty::TOpisy;

// The tags stored in an action's data tell the fixed items of a header menu apart from its value
// items. Value items carry 0 (see ZapiszMenuNaglowkow), so they fall to the default branch of the
// triggered handler and filter the column by the item's text.
constexpr int kTagUsunFiltr = 10;
constexpr int kTagSortujRosnaco = 20;
constexpr int kTagSortujMalejaco = 30;
constexpr int kTagFiltrujDaty = 40;

// The header menus: column of the expense grid, object name, title.
struct TMenuNaglowka {
    int kol;
    const char* nazwa;
};
// There is one menu per filterable column, 3 to 6. The index in this array is also the index into
// fMenuNaglowkow and into the four value lists that fWartosciMenu returns: list 0 goes to column
// 3, list 1 to column 4, list 2 (month labels) to column 5 and list 3 to column 6. Only the
// column-5 menu gets the date range item and filters by month.
constexpr TMenuNaglowka kMenuNaglowkow[4] = {{3, "advstckypmn_Wydatki_NaCo"},
                                             {4, "advstckypmn_Wydatki_CzymZaplacono"},
                                             {5, "advstckypmn_Wydatki_Kiedy"},
                                             {6, "advstckypmn_Wydatki_Kto"}};

// These titles also mark the budget columns. PoUstawieniuGridu and
// DodajKolumnyWykorzystaniaBudzetu find the columns by comparing row 0 with these texts. Each
// title is written twice, once over the visible bar column and once over its hidden hint column.
const QString kBudzetMiesieczny = QStringLiteral("Wykorzystanie budżetu miesięcznego");
const QString kBudzetRoczny = QStringLiteral("Wykorzystanie budżetu rocznego");

// Ids of a dictionary whose description equals `tekst` without regard to letter case.
QSet<int> IdyOOpisie(const TKolekcjeDanych& k, TTabele slownik, const QString& tekst) {
    // Several dictionary records can share one description when they differ only in letter case.
    // All their ids are collected, so a tab named by that text selects the entries of every such
    // record. The set is empty when nothing matches.
    QSet<int> idy;
    auto zbierz = [&](const auto& lista) {
        for (const auto& r : lista)
            if (r->Opis().compare(tekst, Qt::CaseInsensitive) == 0) idy.insert(r->Id());
    };
    // The collecting lambda is generic, so it accepts whatever list type NaKategoriach hands it
    // for the dictionary `slownik`.
    k.NaKategoriach(slownik, zbierz);
    return idy;
}

// Key of a month label (year * 12 + month - 1), -1 for a text that is no label.
int KluczEtykiety(const QString& etykieta) {
    // Tab texts of the category splits also reach this function. Any exception from the conversion
    // gives -1, the same result as a date that Ustaw rejects.
    try {
        kolekcje::TMiesiacDaty md;
        if (!md.Ustaw(DataZEtykietyMiesiaca(etykieta))) return -1;
        return md.Klucz();
    } catch (...) {
        return -1;
    }
}

// `md` remembers the last day converted: entries come in date order, so a run of one day costs
// one conversion.
int KluczDaty(kolekcje::TMiesiacDaty& md, const TDateTime& d) { return md.Ustaw(d) ? md.Klucz() : -2; }

}  // namespace

// The main window is the parent, so the Qt object tree owns this object. The four header menus are
// created once here and only their contents are rebuilt later.
TWidokiWpisow::TWidokiWpisow(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {
    // This is the default range question used by FiltrujDaty: it returns false when the dialog is
    // not accepted, and then `od` and `doo` stay untouched. The member is public, so it can be
    // replaced.
    ZapytajOPrzedzial = [this](TDateTime& od, TDateTime& doo) {
        TFormPrzedzialCzasu okno(fOkno.Okno());
        if (PokazModalnie(okno) != QDialog::Accepted) return false;
        const auto w = okno.Odczytaj();
        od = w.Od;
        doo = w.Do;
        return true;
    };
    for (int i = 0; i < 4; ++i) {
        auto* m = new QMenu(fOkno.Okno());
        m->setObjectName(QString::fromUtf8(kMenuNaglowkow[i].nazwa));
        fMenuNaglowkow[size_t(i)] = m;
        // The column is captured by value, so each menu's triggered handler acts on its own column
        // whatever the loop does afterwards.
        const int kol = kMenuNaglowkow[i].kol;
        // Items without a caption are not shown; hiding a menu ends the title's highlight.
        connect(m, &QMenu::aboutToShow, this, [m] {
            for (QAction* a : m->actions())
                if (!a->isSeparator() && a->text().isEmpty()) m->removeAction(a);
        });
        // The header highlight is set by PokazMenuNaglowka just before popup, and it is cleared
        // here when the menu closes by any route.
        connect(m, &QMenu::aboutToHide, this, [this] { Grid().HighlightHeader(-1); });
        connect(m, &QMenu::triggered, this, [this, kol](QAction* a) {
            // An action without data reads as 0 and is treated as a value item.
            const int tag = a->data().toInt();
            switch (tag) {
                case kTagUsunFiltr: UsunFiltr(kol); break;
                case kTagSortujRosnaco: Grid().SortByColumn(kol, true); break;
                case kTagSortujMalejaco: Grid().SortByColumn(kol, false); break;
                case kTagFiltrujDaty: FiltrujDaty(); break;
                // Value items use their visible text as the filter value, so the text written by
                // ZapiszMenuNaglowkow is exactly what is matched.
                default: WybierzWartosc(kol, a->text()); break;
            }
        });
    }
}

TWidokiWpisow::~TWidokiWpisow() = default;

TProjektDB* TWidokiWpisow::DB() const { return fOkno.DB(); }
// Without a project both DB() and Kolekcje() are null, and most routines below return early on
// that. Grid() dereferences the window's grid pointer without a check.
TKolekcjeDanych* TWidokiWpisow::Kolekcje() const { return DB() ? DB()->Kolekcje() : nullptr; }
TGrid& TWidokiWpisow::Grid() const { return *fOkno.grid_Glowny; }

// Returns null when there is no ribbon or no item of that name; every caller tests the result.
QAction* TWidokiWpisow::Pozycja(const char* nazwa) const {
    return fOkno.Wstazka() ? fOkno.Wstazka()->Pozycja(QString::fromUtf8(nazwa)) : nullptr;
}

// ---- wiring ---------------------------------------------------------------------------------------

void TWidokiWpisow::PodlaczPrzyciski() {
    TWidoki* widoki = fOkno.Widoki();
    // Only items that exist on the ribbon are enabled and connected. A missing item is skipped
    // without notice.
    auto pozycja = [this](const char* nazwa, auto&& akcja) {
        if (QAction* a = Pozycja(nazwa)) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, akcja);
        }
    };
    pozycja("mi_Wydatki_Wszystkie", [this] { PokazWszystkie(Wydatki); });
    pozycja("mi_Wydatki_PodzielNaMiesiace", [this] { PodzielNaMiesiace(Wydatki); });
    pozycja("mi_Wydatki_PodzielNaMiesiaceIGrupuj", [this] { PodzielNaMiesiace(Wydatki, true); });
    pozycja("mi_Wydatki_PodzielPoKategoriach", [this] { PodzielPoKategoriach(Wydatki); });
    pozycja("mi_Wydatki_PodzielPoKategoriachOszczednosci", [this] { PodzielPoKategoriachOszczednosci(Wydatki); });
    pozycja("mi_Wydatki_Dzisiaj", [this] { PokazWydatkiZDniaDzisiejszego(); });
    pozycja("mi_PokazujPlanowaneWydatki", [this] { PrzelaczPlanowane(Wydatki); });
    pozycja("mi_Przychody_Wszystkie", [this] { PokazWszystkie(Przychody); });
    pozycja("mi_Przychody_PodzielNaMiesiace", [this] { PodzielNaMiesiace(Przychody); });
    pozycja("mi_Przychody_PodzielPoKategoriach", [this] { PodzielPoKategoriach(Przychody); });
    pozycja("mi_Przychody_PodzielPoKategoriachOszczednosci", [this] { PodzielPoKategoriachOszczednosci(Przychody); });
    pozycja("mi_PokazujPlanowanePrzychody", [this] { PrzelaczPlanowane(Przychody); });
    if (TWstazka* w = fOkno.Wstazka()) {
        if (QMenu* m = w->Menu(QStringLiteral("popmenu_Wydatki_Widok")))
            connect(m, &QMenu::aboutToShow, this, [this] { PrzygotujMenuWidoku(Wydatki); });
        if (QMenu* m = w->Menu(QStringLiteral("popmenu_Przychody_Widok")))
            connect(m, &QMenu::aboutToShow, this, [this] { PrzygotujMenuWidoku(Przychody); });
    }

    // A tab change refills the grid only for a split view built by Podziel. It is ignored during
    // this class's own fills, when no split is shown, for index -1 (the bar emptied), and in range
    // mode, whose single tab is only a caption.
    connect(fOkno.ts_Zakladki, &QTabBar::currentChanged, this, [this](int i) {
        if (fWypelnianie || fTabelaZakladek == Pusta || i < 0) return;
        const TTabele t = fTabelaZakladek;
        if (fTryb[size_t(Indeks(t))] == TTryb::Przedzial) return;
        // The guard runs only when a different, non-empty table is displayed. After
        // PrzelaczPlanowane has set the displayed table to Pusta, switching tabs asks nothing.
        if (DB() && DB()->WyswietlanaTabela() != t && DB()->WyswietlanaTabela() != Pusta && Przerwij(t)) return;
        WypelnijZakladke(t, fOkno.ts_Zakladki->tabText(i));
    });

    if (widoki) {
        // Through these hooks TWidoki hands the expense and income fills, the reopening of a
        // remembered view and the header buttons of the expense grid to this class.
        widoki->WypelnijWidokWpisow = [this](TTabele t) { return WypelnijWidok(t); };
        widoki->OtworzWidokWpisow = [this](TTabele t) { OtworzWidok(t); };
        widoki->PrzyciskNaglowkaWydatkow = [this](int kol, const QPoint& punkt) { PokazMenuNaglowka(kol, punkt); };
        // The earlier PoUstawieniuGridu hook is kept and called first, so handlers installed by
        // other parts still run before this class's own.
        auto poprzedni = widoki->PoUstawieniuGridu;
        widoki->PoUstawieniuGridu = [this, poprzedni](TTabele t) {
            if (poprzedni) poprzedni(t);
            PoUstawieniuGridu(t);
        };
    }
}

void TWidokiWpisow::PoUstawieniuGridu(TTabele tabela) {
    // Any other rebuild leaves the split view behind.
    if (!fWypelnianie && tabela == Pusta) fTabelaZakladek = Pusta;
    if (tabela == Pusta) return;
    // Each grid hook below is wrapped rather than replaced. The wrapper calls the previous hook
    // first and then adds this class's behaviour on top.
    THookiGridu& h = Grid().Hooki();
    if (tabela == Wydatki) {
        // The budget bars stand on white, and the hidden texts two columns on are their hints.
        TGrid* g = &Grid();
        // Both the visible bar columns and the hidden hint columns carry the budget titles. The
        // visibility test is what tells a bar column apart from a hint column.
        auto kolumnaBudzetu = [g](int kol) {
            if (kol < 2 || kol >= g->ColCount()) return false;
            const QString t = g->Cells(kol, 0);
            return (t == kBudzetMiesieczny || t == kBudzetRoczny) && !g->IsHiddenColumn(kol);
        };
        auto kolory = h.KolorKomorki;
        h.KolorKomorki = [kolory, kolumnaBudzetu](int kol, int wiersz, TWygladKomorki& wyglad) {
            if (kolory) kolory(kol, wiersz, wyglad);
            // The white background is applied after the previous colour hook, so it overrides any
            // colour that hook chose for a bar cell.
            if (kolumnaBudzetu(kol)) wyglad.tlo = QColor(Qt::white);
        };
        auto podpowiedzi = h.PodpowiedzKomorki;
        h.PodpowiedzKomorki = [podpowiedzi, kolumnaBudzetu, g](int kol, int wiersz) {
            // A bar's hint lies two columns to its right. For example, with Komentarz in column 7,
            // the bars sit in columns 8 and 9 and their hints in the hidden columns 10 and 11.
            if (kolumnaBudzetu(kol)) return kol + 2 < g->ColCount() ? g->Cells(kol + 2, wiersz) : QString();
            return podpowiedzi ? podpowiedzi(kol, wiersz) : QString();
        };
    }
    auto poprzedni = h.PoZaznaczeniuKomorki;
    h.PoZaznaczeniuKomorki = [this, poprzedni](int kol, int wiersz) {
        if (poprzedni) poprzedni(kol, wiersz);
        ZaznaczonoKomorke(kol, wiersz);
    };
    // The button states are refreshed after every table setup, including for incomes and for the
    // other tables.
    UstawDostepnoscPrzyciskow();
}

void TWidokiWpisow::ZaznaczonoKomorke(int kol, int wiersz) {
    fOkno.indexZaznaczonegoWiersza = wiersz;
    fOkno.indexZaznaczonejKolumny = kol;
    TPasekStanu* p = fOkno.PasekStanu();
    // The row count shown leaves out the title row. In a grid of 11 rows, selecting row 4 shows
    // "Wiersz: 4/10".
    if (DB() && DB()->WyswietlanaTabela() != Pusta)
        p->UstawTekst(3, QStringLiteral(" Wiersz: ") + QString::number(wiersz) + QLatin1Char('/') +
                             QString::number(Grid().RowCount() - 1));
    // Among the views, only the expense view's button states depend on the selected cell, so they
    // are refreshed on every selection there.
    if (DB() && DB()->WyswietlanaTabela() == Wydatki) UstawDostepnoscPrzyciskow();
    p->DopasujPanele();
}

// True means the caller must stop. The result is false without a project or views, and whenever
// the target is the table already displayed, so switching between views of one table never asks
// the guard question.
bool TWidokiWpisow::Przerwij(TTabele docelowa) {
    TProjektDB* db = DB();
    TWidoki* widoki = fOkno.Widoki();
    if (!db || !widoki) return false;
    const TTabele biezaca = db->WyswietlanaTabela();
    return biezaca != docelowa && widoki->CzyPrzerwacZmianeTabeli(biezaca, docelowa, true);
}

// ---- views ----------------------------------------------------------------------------------------

TWidokiWpisow::TTryb TWidokiWpisow::Tryb(TTabele tabela) const { return fTryb[size_t(Indeks(tabela))]; }

void TWidokiWpisow::OtworzWidok(TTabele tabela) {
    // The remembered view number is 2 for months, 3 for categories and 4 for savings. Any other
    // value, including the 1 used when there are no options, opens the plain table through
    // PokazTabele and its questions.
    const int widok = !fOkno.opcje ? 1 : tabela == Wydatki ? fOkno.opcje->WydatkiWidok() : fOkno.opcje->PrzychodyWidok();
    switch (widok) {
        // Podziel stores 2 for both month modes, so a remembered grouped-month view reopens as
        // ungrouped months.
        case 2: PodzielNaMiesiace(tabela); break;
        case 3: PodzielPoKategoriach(tabela); break;
        case 4: PodzielPoKategoriachOszczednosci(tabela); break;
        default:
            fTryb[size_t(Indeks(tabela))] = TTryb::Wszystkie;
            if (fOkno.Widoki()) fOkno.Widoki()->PokazTabele(tabela);
            break;
    }
}

void TWidokiWpisow::PokazWszystkie(TTabele tabela) {
    if (Przerwij(tabela)) return;
    // The mode is set before the plain view is shown, so any later WypelnijWidok for this table
    // takes the plain branch.
    fTryb[size_t(Indeks(tabela))] = TTryb::Wszystkie;
    TWidoki* widoki = fOkno.Widoki();
    if (!widoki) return;
    if (tabela == Wydatki) widoki->PokazWszystkieWydatki();
    else widoki->PokazWszystkiePrzychody();
}

void TWidokiWpisow::PodzielNaMiesiace(TTabele tabela, bool grupuj) {
    if (Przerwij(tabela)) return;
    // An empty preferred tab makes Podziel select the current month's tab in the month modes and
    // the first tab otherwise. The grouped mode shows the same tabs and groups each tab's rows by
    // column 3.
    Podziel(tabela, grupuj ? TTryb::MiesiaceGrupy : TTryb::Miesiace, QString());
}

void TWidokiWpisow::PodzielPoKategoriach(TTabele tabela) {
    if (Przerwij(tabela)) return;
    Podziel(tabela, TTryb::Kategorie, QString());
}

void TWidokiWpisow::PodzielPoKategoriachOszczednosci(TTabele tabela) {
    if (Przerwij(tabela)) return;
    Podziel(tabela, TTryb::KategorieOszczednosci, QString());
}

void TWidokiWpisow::PrzelaczPlanowane(TTabele tabela) {
    if (!fOkno.opcje) return;
    // The option is flipped first, and the ribbon's check mark is then set from the option's new
    // value, so the two cannot drift apart.
    if (tabela == Wydatki) fOkno.opcje->SetPokazujPlanowaneWydatki(!fOkno.opcje->PokazujPlanowaneWydatki());
    else fOkno.opcje->SetPokazujPlanowanePrzychody(!fOkno.opcje->PokazujPlanowanePrzychody());
    if (QAction* a = Pozycja(tabela == Wydatki ? "mi_PokazujPlanowaneWydatki" : "mi_PokazujPlanowanePrzychody"))
        a->setChecked(tabela == Wydatki ? fOkno.opcje->PokazujPlanowaneWydatki() : fOkno.opcje->PokazujPlanowanePrzychody());
    // No guard question follows: the same entries are shown again with or without the plans.
    if (DB()) DB()->SetWyswietlanaTabela(Pusta);
    // Clicking the table's ribbon button, when it exists, takes the same path as the user pressing
    // it, so the remembered view is rebuilt with the new setting.
    if (QToolButton* p = fOkno.Przycisk(tabela == Wydatki ? QStringLiteral("btn_Wydatki") : QStringLiteral("btn_Przychody")))
        p->click();
}

void TWidokiWpisow::PrzygotujMenuWidoku(TTabele tabela) {
    const bool wydatki = tabela == Wydatki;
    TAnaliza* a = DB() ? DB()->Analiza() : nullptr;
    // The split items are enabled only when the analysis counts at least one entry or one plan of
    // the kind, since a split of nothing has no tabs.
    const bool saDane = a && (wydatki ? a->GetWydatkiIlosc() + a->GetPlanyWydatkiIlosc() > 0
                                      : a->GetPrzychodyIlosc() + a->GetPlanyPrzychodyIlosc() > 0);
    // Rows are expenses and incomes; columns are months, grouped months, categories and savings.
    // Incomes have no grouped-month item, and its null entry is skipped everywhere it is read.
    const char* const dzielace[2][4] = {
        {"mi_Wydatki_PodzielNaMiesiace", "mi_Wydatki_PodzielNaMiesiaceIGrupuj", "mi_Wydatki_PodzielPoKategoriach",
         "mi_Wydatki_PodzielPoKategoriachOszczednosci"},
        {"mi_Przychody_PodzielNaMiesiace", nullptr, "mi_Przychody_PodzielPoKategoriach",
         "mi_Przychody_PodzielPoKategoriachOszczednosci"}};
    for (const char* n : dzielace[wydatki ? 0 : 1])
        if (n)
            if (QAction* p = Pozycja(n)) p->setEnabled(saDane);
    if (QAction* p = Pozycja(wydatki ? "mi_PokazujPlanowaneWydatki" : "mi_PokazujPlanowanePrzychody"))
        p->setChecked(fOkno.opcje && (wydatki ? fOkno.opcje->PokazujPlanowaneWydatki() : fOkno.opcje->PokazujPlanowanePrzychody()));
    // The item of the current view is the menu's default (bold) item.
    const int widok = !fOkno.opcje ? 1 : wydatki ? fOkno.opcje->WydatkiWidok() : fOkno.opcje->PrzychodyWidok();
    const char* domyslna = nullptr;
    const TTryb tryb = Tryb(tabela);
    // The grouped mode is recognised through the current mode, not through the option, because the
    // option holds 2 for both month modes.
    if (wydatki && tryb == TTryb::MiesiaceGrupy) domyslna = "mi_Wydatki_PodzielNaMiesiaceIGrupuj";
    // Views 2, 3 and 4 are the months, the categories and the savings: the first, third and
    // fourth split item (the second groups the months).
    else if (widok >= 2 && widok <= 4) domyslna = dzielace[wydatki ? 0 : 1][widok == 2 ? 0 : widok - 1];
    else domyslna = wydatki ? "mi_Wydatki_Wszystkie" : "mi_Przychody_Wszystkie";
    if (TWstazka* w = fOkno.Wstazka())
        if (QMenu* m = w->Menu(wydatki ? QStringLiteral("popmenu_Wydatki_Widok") : QStringLiteral("popmenu_Przychody_Widok"))) {
            for (QAction* a : m->actions()) {
                QFont f = a->font();
                // Every item of the menu is written, so the item that was bold for the previous
                // view loses its bold font.
                f.setBold(a->objectName() == QString::fromUtf8(domyslna));
                a->setFont(f);
            }
            if (QAction* d = w->Pozycja(QString::fromUtf8(domyslna))) m->setDefaultAction(d);
        }
}

bool TWidokiWpisow::WypelnijWidok(TTabele tabela) {
    // The result is false while this class is filling, so a fill it started itself falls to the
    // plain routine instead of coming back here.
    if (fWypelnianie) return false;
    const size_t i = size_t(Indeks(tabela));
    switch (fTryb[i]) {
        case TTryb::Wszystkie: {
            fWypelnianie = true;
            fOkno.Widoki()->WypelnijWpisy(tabela, TWyborWpisow{});
            fWypelnianie = false;
            fTabelaZakladek = Pusta;
            // With false, the header menus take their values from the table's snapshot rather than
            // from the visible rows.
            PoWypelnieniu(tabela, false);
            return true;
        }
        case TTryb::Przedzial:
            // Only expenses have a range view. For incomes false is returned, and TWidoki writes
            // the plain fill.
            if (tabela != Wydatki) return false;
            WypelnijPrzedzial(fOd, fDo);
            return true;
        // The split is rebuilt with the tab text remembered by WypelnijZakladke, so the same tab
        // is selected again when it still exists.
        default: Podziel(tabela, fTryb[i], fZakladka[i]); return true;
    }
}

void TWidokiWpisow::Podziel(TTabele tabela, TTryb tryb, const QString& preferowana) {
    TKolekcjeDanych* k = Kolekcje();
    TWidoki* widoki = fOkno.Widoki();
    if (!k || !widoki) return;
    const bool wydatki = tabela == Wydatki;
    const size_t i = size_t(Indeks(tabela));
    const bool zPlanami = fOkno.opcje && (wydatki ? fOkno.opcje->PokazujPlanowaneWydatki() : fOkno.opcje->PokazujPlanowanePrzychody());

    QStringList lista;
    const char* pozycja = nullptr;
    int widok = 2;
    // The tabs come from the snapshot of the table (live entries only), not from a pass over the
    // list, which would also reorder it.
    const std::shared_ptr<const TDaneWpisow> dane = widoki->DaneWpisow(wydatki);
    // In the month modes the tabs are month labels, and in the other modes they are category or
    // savings descriptions. The mode is stored, then an empty list gives an empty titled grid;
    // otherwise the view number is remembered, the tab bar is rebuilt and the chosen tab is
    // filled.
    if (tryb == TTryb::Miesiace || tryb == TTryb::MiesiaceGrupy) {
        // Calendar order; with the planned rows shown, the months of the live plans of the kind too.
        std::vector<int> klucze;
        int ostatni = -2;
        // Rows are read from the last one. Repeats of the previous key are skipped, which is cheap
        // for date-ordered runs, and negative month keys are left out. The sort and unique steps
        // below give ascending order whatever order the rows had.
        for (int r = dane->Ile() - 1; r >= 0; --r) {
            const int m = dane->Rekord(r).miesiac;
            if (m >= 0 && m != ostatni) klucze.push_back(m);
            ostatni = m;
        }
        if (zPlanami) {
            kolekcje::TMiesiacDaty md;
            for (const auto& p : k->Plany())
                if (p->Zmiany() != Usunieto && p->TypPlanu() == (wydatki ? 0 : 1) && md.Ustaw(p->Data()))
                    klucze.push_back(md.Klucz());
        }
        std::sort(klucze.begin(), klucze.end());
        klucze.erase(std::unique(klucze.begin(), klucze.end()), klucze.end());
        QSet<QString> byly;
        for (int m : klucze) DodajRozne(lista, byly, kolekcje::EtykietaKlucza(m));
        pozycja = tryb == TTryb::MiesiaceGrupy ? "mi_Wydatki_PodzielNaMiesiaceIGrupuj"
                                               : (wydatki ? "mi_Wydatki_PodzielNaMiesiace" : "mi_Przychody_PodzielNaMiesiace");
    } else {
        const bool oszczednosci = tryb == TTryb::KategorieOszczednosci;
        widok = oszczednosci ? 4 : 3;
        const TOpisy& opisy = oszczednosci ? dane->Oszczednosci() : dane->Kategorie();
        QSet<int> idy;
        for (int r = 0; r < dane->Ile(); ++r)
            idy.insert(oszczednosci ? dane->Rekord(r).idOszczednosci : dane->Rekord(r).idKategorii);
        // Plans add tabs only to the category split, never to the savings split. Plans already
        // added to the collection are skipped.
        if (zPlanami && !oszczednosci)
            for (const auto& p : k->Plany())
                if (p->TypPlanu() == (wydatki ? 0 : 1) && p->Zmiany() != Usunieto && !p->DodanyDoKolekcji())
                    idy.insert(p->IdKategorii());
        QSet<QString> byly;
        for (int id : idy) DodajRozne(lista, byly, opisy.Opis(id));
        // A QSet has no defined order, so the descriptions are sorted afterwards without regard to
        // letter case.
        PosortujBezWielkosciLiter(lista);
        pozycja = oszczednosci ? (wydatki ? "mi_Wydatki_PodzielPoKategoriachOszczednosci" : "mi_Przychody_PodzielPoKategoriachOszczednosci")
                               : (wydatki ? "mi_Wydatki_PodzielPoKategoriach" : "mi_Przychody_PodzielPoKategoriach");
    }

    // The mode is stored even when there are no tabs, so WypelnijWidok keeps producing this
    // split's empty grid.
    fTryb[i] = tryb;
    if (lista.isEmpty()) {
        // Nothing to split: the titled empty grid.
        if (QAction* a = Pozycja(pozycja)) a->setEnabled(false);
        TWyborWpisow nic;
        // A choice that rejects every entry and leaves out the plans writes only the titles. With
        // fTabelaZakladek set to Pusta, tab signals are ignored afterwards.
        nic.Wpis = [](int, int, const TDateTime&) { return false; };
        nic.bezPlanow = true;
        fWypelnianie = true;
        widoki->WypelnijWpisy(tabela, nic);
        fWypelnianie = false;
        fTabelaZakladek = Pusta;
        return;
    }
    // The view number is written only when there are tabs. Both month modes store 2.
    if (fOkno.opcje) {
        if (wydatki) fOkno.opcje->SetWydatkiWidok(widok);
        else fOkno.opcje->SetPrzychodyWidok(widok);
    }

    QTabBar* zakladki = fOkno.ts_Zakladki;
    int wybrana = 0;
    {
        // The blocker keeps currentChanged from firing while the tabs are removed, added and
        // selected. fWypelnianie also covers anything that runs during the rebuild.
        const QSignalBlocker blokada(zakladki);
        fWypelnianie = true;
        UsunWszystkieZakladki(zakladki);
        // The tabs run in the reverse order of the list; added while the bar is hidden, they are
        // laid out once, when it shows.
        zakladki->setVisible(false);
        // Because the list is added in reverse, month tabs run from the newest month at index 0,
        // and description tabs run in descending text order.
        for (auto t = lista.crbegin(); t != lista.crend(); ++t) zakladki->addTab(*t);
        zakladki->setVisible(true);
        fWypelnianie = false;
        QString cel = preferowana;
        if (cel.isEmpty() && (tryb == TTryb::Miesiace || tryb == TTryb::MiesiaceGrupy))
            cel = EtykietaMiesiaca(TDateTime::Teraz());
        // Tabs match the target without regard to letter case. The last match wins, and when
        // nothing matches, tab 0 is selected.
        for (int t = 0; t < zakladki->count(); ++t)
            if (zakladki->tabText(t).compare(cel, Qt::CaseInsensitive) == 0) wybrana = t;
        // The selection happens under the blocker, so it sends no signal, and the chosen tab is
        // filled explicitly below.
        zakladki->setCurrentIndex(wybrana);
    }
    fTabelaZakladek = tabela;
    WypelnijZakladke(tabela, zakladki->tabText(wybrana));
}

void TWidokiWpisow::WypelnijZakladke(TTabele tabela, const QString& tekst) {
    TKolekcjeDanych* k = Kolekcje();
    TWidoki* widoki = fOkno.Widoki();
    if (!k || !widoki) return;
    const bool wydatki = tabela == Wydatki;
    const size_t i = size_t(Indeks(tabela));
    const TTryb tryb = fTryb[i];
    fZakladka[i] = tekst;
    TWyborWpisow wybor;
    // The tab strip is kept, so refilling a tab does not rebuild the tabs that WypelnijZakladke
    // was chosen from.
    wybor.zachowajZakladki = true;
    if (tryb == TTryb::Miesiace || tryb == TTryb::MiesiaceGrupy) {
        // KluczDaty gives -2 for a date it cannot convert, and KluczEtykiety gives -1 for a text
        // that is no label, so a bad date never matches even a tab that is not a month. The
        // converter sits behind a shared pointer, so every copy of the two functions uses one
        // cache.
        const int klucz = KluczEtykiety(tekst);
        auto md = std::make_shared<kolekcje::TMiesiacDaty>();
        wybor.miesiac = klucz;
        wybor.Wpis = [klucz, md](int, int, const TDateTime& d) { return KluczDaty(*md, d) == klucz; };
        wybor.Plan = [klucz, md](const TPlan& p) { return KluczDaty(*md, p.Data()) == klucz; };
    } else if (tryb == TTryb::Kategorie) {
        // Entries and plans are both selected by category id, using every id whose description
        // equals the tab text.
        const QSet<int> idy = IdyOOpisie(*k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody, tekst);
        wybor.Wpis = [idy](int idKategorii, int, const TDateTime&) { return idy.contains(idKategorii); };
        wybor.Plan = [idy](const TPlan& p) { return idy.contains(p.IdKategorii()); };
    } else {
        const QSet<int> idy = IdyOOpisie(*k, Kategorie_Oszczednosci, tekst);
        wybor.Wpis = [idy](int, int idOszczednosci, const TDateTime&) { return idy.contains(idOszczednosci); };
        // The savings split writes no plans; only entries whose savings id matches are shown.
        wybor.bezPlanow = true;
    }
    fWypelnianie = true;
    widoki->WypelnijWpisy(tabela, wybor);
    fWypelnianie = false;
    fTabelaZakladek = tabela;
    // Grouping by column 3 happens after the fill, on the rows of this tab only.
    if (tryb == TTryb::MiesiaceGrupy) Grid().Group(3);
    // With true, the header menus list only the values of this tab's visible rows.
    PoWypelnieniu(tabela, true);
}

void TWidokiWpisow::PokazWydatkiZDniaDzisiejszego() {
    const TDateTime dzis = TDateTime::Dzisiaj();
    // The range ends 1/86400000 of a unit before the next day, which is one millisecond when the
    // value counts days. Both ends are inclusive in WypelnijPrzedzial, so the whole day is
    // covered.
    PokazWydatkiZPrzedzialu(dzis, TDateTime(dzis.Wartosc() + 1.0 - 1.0 / 86400000.0));
}

void TWidokiWpisow::PokazWydatkiZPrzedzialu(TDateTime a, TDateTime b) {
    if (Przerwij(Wydatki)) return;
    // Reversed bounds are swapped, so a range entered backwards still selects the entries between
    // the two dates.
    if (b < a) std::swap(a, b);
    fTryb[0] = TTryb::Przedzial;
    fOd = a;
    fDo = b;
    WypelnijPrzedzial(a, b);
}

void TWidokiWpisow::WypelnijPrzedzial(TDateTime a, TDateTime b) {
    TWidoki* widoki = fOkno.Widoki();
    if (!widoki || !Kolekcje()) return;
    TWyborWpisow wybor;
    // Both bounds are inclusive and plans are left out.
    wybor.Wpis = [a, b](int, int, const TDateTime& d) { return a <= d && d <= b; };
    wybor.bezPlanow = true;
    fWypelnianie = true;
    widoki->WypelnijWpisy(Wydatki, wybor);
    QTabBar* zakladki = fOkno.ts_Zakladki;
    {
        const QSignalBlocker blokada(zakladki);
        UsunWszystkieZakladki(zakladki);
        const QString wzorzec = QStringLiteral("yyyy-MM-dd hh:mm");
        // The range view has a single caption tab, for example "Wydatki od A do B" with both
        // bounds in the "yyyy-MM-dd hh:mm" pattern. The tab handler ignores it because the mode is
        // Przedzial.
        zakladki->addTab(QStringLiteral("Wydatki od ") + a.Formatuj(wzorzec) + QStringLiteral(" do ") + b.Formatuj(wzorzec));
        zakladki->setVisible(true);
    }
    fWypelnianie = false;
    fTabelaZakladek = Wydatki;
    PoWypelnieniu(Wydatki, true);
}

// The status bar was refreshed by the fill itself (the views' common tail).
void TWidokiWpisow::PoWypelnieniu(TTabele tabela, bool zWidocznychWierszy) {
    // Only the expense grid has header menus and budget columns.
    if (tabela != Wydatki) return;
    ZbudujFiltryNaglowkow(zWidocznychWierszy);
    DodajKolumnyWykorzystaniaBudzetu();
}

// ---- header menus -----------------------------------------------------------------------------------

QMenu* TWidokiWpisow::MenuNaglowka(int kol) const {
    // Any pending menu contents are written first, so a menu is never handed out with values older
    // than the last fill. The result is null for columns other than 3 to 6.
    ZapiszMenuNaglowkow();
    for (int i = 0; i < 4; ++i)
        if (kMenuNaglowkow[i].kol == kol) return fMenuNaglowkow[size_t(i)];
    return nullptr;
}

void TWidokiWpisow::ZbudujFiltryNaglowkow(bool zWidocznychWierszy) {
    for (QMenu* m : fMenuNaglowkow) {
        // Each writing of the menus creates a new action group owned by the menu, and clear()
        // removes the actions but not those groups, so the groups are deleted here.
        for (QActionGroup* g : m->findChildren<QActionGroup*>()) delete g;
        m->clear();
    }
    fWartosciMenu = nullptr;
    fMenuNieaktualne = false;
    TKolekcjeDanych* k = Kolekcje();
    // Without expenses the split items are disabled; "Wszystkie" is disabled only when there is no
    // collection. The menus stay empty because nothing is marked pending.
    if (!k || !k->KolekcjaZawieraWydatki()) {
        for (const char* n : {"mi_Wydatki_PodzielNaMiesiace", "mi_Wydatki_PodzielNaMiesiaceIGrupuj",
                              "mi_Wydatki_PodzielPoKategoriach", "mi_Wydatki_PodzielPoKategoriachOszczednosci"})
            if (QAction* a = Pozycja(n)) a->setEnabled(false);
        if (!k)
            if (QAction* a = Pozycja("mi_Wydatki_Wszystkie")) a->setEnabled(false);
        return;
    }
    // The menus are written when first opened: what they will list is taken now (the rows as
    // filled, before any sorting or filter), cheaply.
    fMenuNieaktualne = true;
    const TGrid& g = Grid();
    auto* zrodlo = dynamic_cast<const TZrodloWpisow*>(g.Model().RowSource());
    if (!zWidocznychWierszy) {
        if (TWidoki* widoki = fOkno.Widoki()) {
            const std::shared_ptr<const TDaneWpisow> dane = widoki->DaneWpisow(true);
            // Values from the snapshot are taken only when a menu is first opened, through the
            // lambda kept here.
            fWartosciMenu = [dane] { return dane->WartosciMenu(); };
        }
        return;
    }
    // Per visible data row: the record of a source row, else its texts.
    struct TWierszMenu {
        // rekord is the row's index in the grid's row source. For other rows the four texts are
        // columns 3 and 4, the month label of column 5, and column 6.
        int rekord = -1;
        QString teksty[4];
    };
    auto wiersze = std::make_shared<std::vector<TWierszMenu>>();
    for (int w : g.VisibleDataRows()) {
        // Rows listed as read-only on the window give no menu values.
        if (fOkno.indexyWierszyTylkoDoOdczytu.contains(w)) continue;
        TWierszMenu wm;
        if (zrodlo && g.Model().IsSourceRow(w)) {
            wm.rekord = g.Model().SourceRecord(w);
        } else {
            const QString data = g.Cells(5, w);
            TDateTime d;
            // An empty or unreadable date text leaves the month text empty.
            if (!data.isEmpty() && TDateTime::CzytajTekstBazy(data, d)) wm.teksty[2] = EtykietaMiesiaca(d);
            wm.teksty[0] = g.Cells(3, w);
            wm.teksty[1] = g.Cells(4, w);
            wm.teksty[3] = g.Cells(6, w);
        }
        wiersze->push_back(std::move(wm));
    }
    std::shared_ptr<const TZrodloWpisow> z =
        zrodlo ? std::static_pointer_cast<const TZrodloWpisow>(g.Model().RowSourceShared()) : nullptr;
    fWartosciMenu = [wiersze, z] {
        std::array<QStringList, 4> listy;  // in the order of the rows
        std::array<QSet<QString>, 4> byly;
        QSet<int> kategorie, oszczednosci, osoby;
        // A month label is added only when a row's month differs from the previous row's, so
        // date-ordered rows cost one label per run. Each id's description is looked up once
        // through the three sets.
        int ostatni = -3;
        for (const TWierszMenu& wm : *wiersze) {
            if (wm.rekord < 0 || !z) {
                for (int i = 0; i < 4; ++i) DodajRozne(listy[size_t(i)], byly[size_t(i)], wm.teksty[i]);
                continue;
            }
            const TDaneWpisow::TRekord& r = z->Rekord(wm.rekord);
            if (r.miesiac != ostatni) {
                ostatni = r.miesiac;
                if (r.miesiac >= 0) DodajRozne(listy[2], byly[2], EtykietaMiesiaca(r.data));
            }
            if (!kategorie.contains(r.idKategorii)) {
                kategorie.insert(r.idKategorii);
                DodajRozne(listy[0], byly[0], z->Dane().Kategorie().Opis(r.idKategorii));
            }
            if (!oszczednosci.contains(r.idOszczednosci)) {
                oszczednosci.insert(r.idOszczednosci);
                DodajRozne(listy[1], byly[1], z->Dane().Oszczednosci().Opis(r.idOszczednosci));
            }
            if (!osoby.contains(r.idOsoby)) {
                osoby.insert(r.idOsoby);
                DodajRozne(listy[3], byly[3], z->Dane().Osoby().Opis(r.idOsoby));
            }
        }
        return listy;
    };
}

void TWidokiWpisow::ZapiszMenuNaglowkow() const {
    // The const method changes only the pending flag and the stored lambda. The lambda runs once
    // and is dropped, so reopening a menu does not rebuild it.
    if (!fMenuNieaktualne) return;
    fMenuNieaktualne = false;
    const std::array<QStringList, 4> listy = fWartosciMenu ? fWartosciMenu() : std::array<QStringList, 4>{};
    fWartosciMenu = nullptr;
    for (int i = 0; i < 4; ++i) {
        QMenu* m = fMenuNaglowkow[size_t(i)];
        const QStringList& lista = listy[size_t(i)];
        auto pozycja = [m](const QString& tytul, int tag) {
            QAction* a = m->addAction(tytul);
            a->setData(tag);
            return a;
        };
        // "Usuń filtr" and its separator appear only when the column has values.
        if (!lista.isEmpty()) {
            pozycja(QStringLiteral("Usuń filtr"), kTagUsunFiltr);
            m->addSeparator();
        }
        auto* grupa = new QActionGroup(m);
        // In an exclusive-optional group at most one value is ticked, and the ticked one can be
        // unticked again.
        grupa->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const QString& t : lista) {
            QAction* a = pozycja(t, 0);
            a->setCheckable(true);
            grupa->addAction(a);
        }
        if (!lista.isEmpty()) {
            // The date column's menu gets the range item, set off by separators, after its month
            // values.
            if (kMenuNaglowkow[i].kol == 5) {
                m->addSeparator();
                pozycja(QStringLiteral("Filtruj daty od ... do"), kTagFiltrujDaty);
                m->addSeparator();
            }
            m->addSeparator();
        }
        // The two sort items are added in every case, so even a column without values has a menu
        // to show.
        pozycja(QStringLiteral("Sortuj rosnąco"), kTagSortujRosnaco);
        pozycja(QStringLiteral("Sortuj malejąco"), kTagSortujMalejaco);
    }
}

void TWidokiWpisow::PokazMenuNaglowka(int kol, const QPoint& punkt) {
    QMenu* m = MenuNaglowka(kol);
    if (!m) return;
    // The column is recorded as the selected one before the menu opens, and the title stays
    // highlighted until the menu hides.
    fOkno.indexZaznaczonejKolumny = kol;
    Grid().HighlightHeader(kol);
    m->popup(punkt);
}

void TWidokiWpisow::WybierzWartosc(int kol, const QString& wartosc) {
    ZapiszMenuNaglowkow();
    TGrid& g = Grid();
    // All filters are removed first, so only one filter is active at a time. A month label that
    // FiltrMiesiaca cannot turn into a range therefore leaves the grid unfiltered.
    g.RemoveFilters();
    QString warunek;
    if (kol == 5) {
        const QString przedzial = FiltrMiesiaca(wartosc);
        if (przedzial.isEmpty()) return;
        // For the date column the condition is the range text from FiltrMiesiaca inside quotes.
        warunek = QStringLiteral("(\"") + przedzial + QStringLiteral("\")");
    } else {
        // An exact match for every column (a person's name with * or ? is no pattern).
        warunek = QStringLiteral("(=\"") + wartosc + QStringLiteral("\")");
    }
    g.SetFilter(kol, warunek);
    // Only one filter at a time: the other menus lose their tick.
    for (int i = 0; i < 4; ++i) {
        QMenu* m = fMenuNaglowkow[size_t(i)];
        if (kMenuNaglowkow[i].kol == kol) {
            for (QAction* a : m->actions())
                if (a->isCheckable()) a->setChecked(a->text() == wartosc);
            continue;
        }
        for (QAction* a : m->actions())
            if (a->isCheckable()) a->setChecked(false);
    }
    // The status bar is refreshed because the visible row count changed.
    OdswiezPasekStanu();
}

void TWidokiWpisow::UsunFiltr(int kol) {
    ZapiszMenuNaglowkow();
    TGrid& g = Grid();
    g.HighlightHeader(-1);
    // Only this column's menu is unticked; the other menus were already unticked when this filter
    // was set.
    if (QMenu* m = MenuNaglowka(kol))
        for (QAction* a : m->actions())
            if (a->isCheckable()) a->setChecked(false);
    g.RemoveFilters();
    OdswiezPasekStanu();
}

void TWidokiWpisow::FiltrujDaty() {
    // The filter is removed before asking. A cancelled question leaves the grid unfiltered, and an
    // accepted one switches to the range view.
    UsunFiltr(5);
    TDateTime od, doo;
    if (!ZapytajOPrzedzial || !ZapytajOPrzedzial(od, doo)) return;
    PokazWydatkiZPrzedzialu(od, doo);
}

// ---- budget columns ---------------------------------------------------------------------------------

void TWidokiWpisow::DodajKolumnyWykorzystaniaBudzetu() {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    // Budget columns are added only while the expense table is displayed and the collection
    // defines limits.
    if (!db || !k || db->WyswietlanaTabela() != Wydatki || !k->SaZdefiniowaneOgraniczenia()) return;
    TGrid& g = Grid();
    // Earlier budget columns are removed from right to left, so the indices still to be checked
    // stay valid. Repeated calls therefore never pile up columns.
    for (int kol = g.ColCount() - 1; kol >= 2; --kol) {
        const QString t = g.Cells(kol, 0);
        if (t == kBudzetMiesieczny || t == kBudzetRoczny) g.RemoveCols(kol, 1);
    }
    if (g.ColCount() > 1) g.HideColumn(1);
    // The monthly and yearly sums per category of the live expenses, with every bar worked out:
    // from the table's snapshot, once per change of the data.
    auto* zrodlo = dynamic_cast<TZrodloWpisow*>(g.Model().RowSource());
    std::shared_ptr<const TSumyBudzetu> sumy;
    // For rows with a source, the sums come from the source's snapshot. For a view written as
    // text, they come from the expense snapshot of TWidoki.
    if (zrodlo) sumy = zrodlo->Dane().Budzet(*k);
    else if (TWidoki* widoki = fOkno.Widoki()) sumy = widoki->DaneWpisow(true)->Budzet(*k);
    if (!sumy || sumy->Puste()) return;
    // The budget columns go after the last "Komentarz" column. Without such a column, nothing is
    // added.
    int kom = -1;
    for (int kol = 2; kol < g.ColCount(); ++kol)
        if (g.Cells(kol, 0) == QStringLiteral("Komentarz")) kom = kol;
    if (kom < 0) return;

    // Rows with texts of their own (a view written as text, a row edited): their expenses found
    // by id.  A planned row carries a plan's id, not an expense's.
    std::vector<std::pair<int, int>> zWlasnymTekstem;  // row, expense id
    for (int w = 1; w < g.RowCount(); ++w) {
        if (zrodlo && g.Model().IsSourceRow(w)) continue;
        int id = 0;
        // A row counts only when it is a data row, is not listed as read-only and has an integer
        // id in column 1. Rows served by the source are skipped above.
        if (g.IsDataRow(w) && !fOkno.indexyWierszyTylkoDoOdczytu.contains(w) && GridFormat::CzytajCalkowita(g.Cells(1, w), id))
            zWlasnymTekstem.emplace_back(w, id);
    }
    std::vector<std::pair<int, const TWydatek*>> wiersze;  // row, its expense
    if (!zWlasnymTekstem.empty()) {
        // Through a table indexed by id when the ids are dense, as they are in a real file.
        int maksId = 0;
        int zywych = 0;
        for (const auto& w : k->Wydatki())
            if (w->Zmiany() != Usunieto) {
                maksId = std::max(maksId, w->Id());
                ++zywych;
            }
        std::vector<const TWydatek*> wedlugId;
        QHash<int, const TWydatek*> wedlugIdRzadkich;
        // The ids count as dense when the highest id is at most four times the live count plus
        // 1024. For example, 1000 live expenses with a highest id of 3000 give 3000 ≤ 5024 and a
        // vector of 3001 slots, while a highest id of 100000 uses the hash.
        const bool gesto = maksId <= 4 * zywych + 1024;
        if (gesto) wedlugId.assign(size_t(std::max(maksId, 0)) + 1, nullptr);
        for (const auto& w : k->Wydatki()) {
            // Deleted expenses and negative ids are left out of both lookups.
            if (w->Zmiany() == Usunieto || w->Id() < 0) continue;
            if (gesto) wedlugId[size_t(w->Id())] = w.get();
            else wedlugIdRzadkich.insert(w->Id(), w.get());
        }
        for (const auto& [w, id] : zWlasnymTekstem) {
            // An id outside 0 to maksId, or one with no live expense, finds nothing, and that row
            // gets no bars.
            const TWydatek* wydatek = gesto ? (id >= 0 && id <= maksId ? wedlugId[size_t(id)] : nullptr)
                                            : wedlugIdRzadkich.value(id, nullptr);
            if (wydatek) wiersze.emplace_back(w, wydatek);
        }
    }

    g.BeginUpdate();
    // Four columns follow Komentarz: the monthly and yearly bars, then their hint columns under
    // the same titles. The two hint columns are hidden at the end.
    g.InsertCols(kom + 1, 4);
    g.SetCells(kom + 1, 0, kBudzetMiesieczny);
    g.SetCells(kom + 2, 0, kBudzetRoczny);
    g.SetCells(kom + 3, 0, kBudzetMiesieczny);
    g.SetCells(kom + 4, 0, kBudzetRoczny);
    // With a source, the source computes the bar and hint cells from the sums. The loop below
    // covers only the rows with texts of their own.
    if (zrodlo) {
        zrodlo->UstawBudzet(sumy);
        g.Model().SetSourceColumn(kom + 1, TZrodloWpisow::kBudzetMiesiac);
        g.Model().SetSourceColumn(kom + 2, TZrodloWpisow::kBudzetRok);
        g.Model().SetSourceColumn(kom + 3, TZrodloWpisow::kPodpowiedzMiesiaca);
        g.Model().SetSourceColumn(kom + 4, TZrodloWpisow::kPodpowiedzRoku);
    }
    for (const auto& [w, wydatek] : wiersze) {
        const TWykorzystanieBudzetu& b = sumy->Dla(*k, *wydatek);
        // Rows whose category has no limit get no bars. The month and the year are each written
        // only when that part exists.
        if (!b.MaOgraniczenie) continue;
        if (b.Miesiac.Jest) {
            // The bar shows the percentage on a scale of 100 in the colour the sums computed.
            g.AddProgress(kom + 1, w, b.Miesiac.Procent, 100, QColor::fromRgb(b.Miesiac.KolorRgb));
            g.SetCells(kom + 3, w, b.Miesiac.Podpowiedz);
        }
        if (b.Rok.Jest) {
            g.AddProgress(kom + 2, w, b.Rok.Procent, 100, QColor::fromRgb(b.Rok.KolorRgb));
            g.SetCells(kom + 4, w, b.Rok.Podpowiedz);
        }
    }
    g.EndUpdate();
    // The comment column is resized as well as the two bar columns, because inserting the columns
    // after it can change how the comment column is laid out.
    g.AutoSizeColumn(kom);
    g.AutoSizeColumn(kom + 1);
    g.AutoSizeColumn(kom + 2);
    g.HideColumn(kom + 3);
    g.HideColumn(kom + 4);
}
