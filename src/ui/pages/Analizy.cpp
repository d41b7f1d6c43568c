// The analysis commands of the main window and the showing of analysis tables in the grid.

#include "ui/pages/Analizy.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormZapytajOKategorie.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridModel.h"
#include "ui/window/UslugiOkna.h"
#include "ui/window/StronaWykresu.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

enum class TPodmenu { Brak, Lata, LataIMiesiace };

struct TPozycjaMenu {
    const char* nazwa;     // object name of the menu item
    const char* polecenie; // table or chart command
    TPodmenu podmenu;
    bool wykres = false;   // the command draws a chart
};

const TPozycjaMenu kPozycje[] = {
    {"Wydatkiodnajwikszegodonajmniejszego1", "WydatkiMalejaco", TPodmenu::LataIMiesiace},
    {"Wydatkiodnajmniejszegodonajwikszego1", "WydatkiRosnaco", TPodmenu::LataIMiesiace},
    {"Wydanewmiesicach1", "WydatkiNaMiesiac", TPodmenu::Lata},
    {"Wydatkinamiesicmalejco1", "WydatkiNaMiesiacMalejaco", TPodmenu::Lata},
    {"Wydatkinamiesicrosnco1", "WydatkiNaMiesiacRosnaco", TPodmenu::Lata},
    {"Wydatkidlaokrelonejkategoriiwydatkw1", "WydatkiDlaKategorii", TPodmenu::Brak},
    {"Wydatkipokategoriachmalejco1", "WydatkiPoKategoriachMalejaco", TPodmenu::LataIMiesiace},
    {"Wydatkipokategoriachrosnco1", "WydatkiPoKategoriachRosnaco", TPodmenu::LataIMiesiace},
    {"Wydatkipokategoriachnamiesic1", "WydatkiKategoriiNaMiesiac", TPodmenu::LataIMiesiace},
    {"Wydatkidlakategoriinarok1", "WydatkiKategoriiNaRok", TPodmenu::Lata},
    {"WydatkiPoKategoriachOszczednosciMalejco", "WydatkiPoKategoriachOszczednosciMalejaco", TPodmenu::LataIMiesiace},
    {"Wydatkipokategoriachoszczdnocirosnco1", "WydatkiPoKategoriachOszczednosciRosnaco", TPodmenu::LataIMiesiace},
    {"Wydatkinaosobmalejco1", "WydatkiNaOsobeMalejaco", TPodmenu::LataIMiesiace},
    {"Wydatkinaosobrosnco1", "WydatkiNaOsobeRosnaco", TPodmenu::LataIMiesiace},
    {"Uywalnokategoriiwydatkw1", "UzywalnoscKategoriiWydatkow", TPodmenu::Brak},
    {"Przychodyodnajwikszegodonajmniejszego1", "PrzychodyMalejaco", TPodmenu::Brak},
    {"Przychodyodnajmniejszegodonajwikszego1", "PrzychodyRosnaco", TPodmenu::Brak},
    {"Przychodynamiesic1", "PrzychodyNaMiesiac", TPodmenu::Brak},
    {"Przychodynamiesicmalejco1", "PrzychodyNaMiesiacMalejaco", TPodmenu::Brak},
    {"Przychodynamiesicrosnco1", "PrzychodyNaMiesiacRosnaco", TPodmenu::Brak},
    {"Przychodydlaokrelonejkategoriiprzychodw1", "PrzychodyDlaKategorii", TPodmenu::Brak},
    {"Przychodypokategoriachmalejco1", "PrzychodyPoKategoriachMalejaco", TPodmenu::Brak},
    {"Przychodypokategoriachrosnco1", "PrzychodyPoKategoriachRosnaco", TPodmenu::Brak},
    {"Uywalnokategoriiprzychodw1", "UzywalnoscKategoriiPrzychodow", TPodmenu::Brak},
    {"Oszczdnociodnajwikszejdonajmniejszej1", "OszczednosciMalejaco", TPodmenu::Brak},
    {"Oszczdnociodnajmniejszejdonajwikszej1", "OszczednosciRosnaco", TPodmenu::Brak},
    {"Wydatkinadzietygodnia1", "IloscWydatkowNaDzienTygodnia", TPodmenu::LataIMiesiace, true},
    {"Kwotawydatkwnadzietygodnia1", "KwotaWydatkowNaDzienTygodnia", TPodmenu::LataIMiesiace, true},
    {"Naconajwicejwydano1", "NaCoNajwiecejWydano", TPodmenu::LataIMiesiace, true},
    {"Iloprzychodwnadzietygodnia1", "IloscPrzychodowNaDzienTygodnia", TPodmenu::Brak, true},
    {"Kwotaprzychodwnadzietygodnia1", "KwotaPrzychodowNaDzienTygodnia", TPodmenu::Brak, true},
    {"Skdnajwicejotrzymano1", "SkadNajwiecejOtrzymano", TPodmenu::Brak, true},
    {"Stanyoszczdnociwczasie1", "StanyOszczednosciWCzasie", TPodmenu::Brak, true},
    {"Oszczdnociwprocentach1", "OszczednosciWProcentach", TPodmenu::Brak, true},
};

// The chart commands of the ribbon group "Analiza zbiorcza".
const std::pair<const char*, const char*> kPrzyciskiWykresow[] = {
    {"btn_Analiza_WskaznikPozomuOszczedzania", "WskaznikPoziomuOszczedzania"},
    {"btn_Analiza_WskaznikWydatkowPrzychodow", "RozkladWydatkowIPrzychodowNaDzien"},
};

const std::pair<const char*, const char*> kPrzyciski[] = {
    {"btn_Analiza_Wydatki", "WydatkiNaMiesiac"},
    {"btn_Analiza_Przychody", "PrzychodyNaMiesiac"},
    {"btn_Analiza_Oszczednosci", "OszczednosciMalejaco"},
    {"btn_Analiza_Sumy", "Sumy"},
    {"btn_Analiza_IlosciRekordow", "IlosciRekordow"},
    {"btn_Analiza_WydatkiVsPrzychody", "WydatkiVsPrzychody"},
    {"btn_Analiza_Srednie", "Srednie"},
};

const QColor kTloGrupy(0xFF, 0xFF, 0xE0);
const QColor kTloPodsumowania(0xF3, 0xF3, 0xE6);

QColor Kolor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// A ratio bar: the part of 100 filled with the colour on white, the per cent in the middle.
void RysujPasek(QPainter& p, const QRect& r, double procent, const QColor& kolor) {
    const QRect ramka = r.adjusted(2, 2, -3, -3);
    p.fillRect(ramka, Qt::white);
    const double u = std::clamp(std::isfinite(procent) ? procent / 100.0 : 0.0, 0.0, 1.0);
    const int w = int(std::lround(u * ramka.width()));
    if (w > 0) p.fillRect(QRect(ramka.left(), ramka.top(), w, ramka.height()), kolor);
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ramka);
    p.setPen(Qt::black);
    p.drawText(ramka, Qt::AlignCenter | Qt::TextSingleLine,
               QString::number(std::isfinite(procent) ? std::lround(procent) : 0) + QLatin1Char('%'));
}

// The data rows of an analysis table as the grid reads them: a cell's text is made when the
// grid needs it (the rows painted, a sort key, a search, an export), so that a ranking of every
// expense writes no text when it is shown.  The source shares the table, which therefore lives
// as long as the grid shows its rows.  Source columns are the table's columns.
class TZrodloTabeliAnalizy : public IZrodloWierszy {
public:
    explicit TZrodloTabeliAnalizy(std::shared_ptr<const TTabelaAnalizy> tabela) : fTabela(std::move(tabela)) {}

    QString Tekst(int kolZrodla, int rekord) const override {
        const auto& wiersze = fTabela->wiersze;
        if (rekord < 0 || size_t(rekord) >= wiersze.size()) return {};
        const auto& komorki = wiersze[size_t(rekord)].komorki;
        if (kolZrodla < 0 || size_t(kolZrodla) >= komorki.size()) return {};
        return komorki[size_t(kolZrodla)].TekstGridu();
    }

private:
    std::shared_ptr<const TTabelaAnalizy> fTabela;
};

}  // namespace

TAnalizy::TAnalizy(TUslugiOkna& okno) : fOkno(okno) {
    ZapytajOKategorie = [this](const QStringList& k) { return DomyslnePytanie(k); };
}

TAnalizy::~TAnalizy() = default;

TGrid& TAnalizy::Grid() const { return *fOkno.grid_Glowny; }

QString TAnalizy::DomyslnePytanie(const QStringList& kategorie) {
    TFormZapytajOKategorie okno(kategorie, fOkno.Okno());
    if (okno.exec() != QDialog::Accepted) return {};
    return okno.Wybrana();
}

void TAnalizy::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    for (const auto& p : kPozycje) {
        QAction* a = w->Pozycja(QString::fromUtf8(p.nazwa));
        if (!a) continue;
        a->setEnabled(true);
        const QString polecenie = QString::fromUtf8(p.polecenie);
        if (p.wykres) connect(a, &QAction::triggered, this, [this, polecenie] { WykonajWykres(polecenie); });
        else connect(a, &QAction::triggered, this, [this, polecenie] { WykonajPolecenie(polecenie); });
    }
    for (const auto& [nazwa, polecenie] : kPrzyciskiWykresow) {
        QToolButton* b = w->Przycisk(QString::fromUtf8(nazwa));
        if (!b) continue;
        b->setEnabled(true);
        const QString p = QString::fromUtf8(polecenie);
        connect(b, &QToolButton::clicked, this, [this, p] { WykonajWykres(p); });
    }
    for (const auto& [nazwa, polecenie] : kPrzyciski) {
        QToolButton* b = w->Przycisk(QString::fromUtf8(nazwa));
        if (!b) continue;
        b->setEnabled(true);
        const QString p = QString::fromUtf8(polecenie);
        connect(b, &QToolButton::clicked, this, [this, p] { WykonajPolecenie(p); });
    }
    auto grupowanie = [this, w](const char* nazwa, TTabele t) {
        if (QAction* a = w->Pozycja(QString::fromUtf8(nazwa))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, t] { PokazPogrupowanePoKategoriach(t); });
        }
    };
    grupowanie("Wydatkipogrupowanepokategoriach1", Wydatki);
    grupowanie("Przychodypogrupowanepokategoriach1", Przychody);
    if (QMenu* m = w->Menu(QStringLiteral("pm_AnalizaWydatkow")))
        connect(m, &QMenu::aboutToShow, this, &TAnalizy::pm_AnalizaWydatkowPopup);
}

// ---- period sub-menus ------------------------------------------------------------------------------

void TAnalizy::ZbudujPodmenu(QAction* pozycja, const std::function<void(const TOkres&)>& akcja, bool miesiace,
                             const std::vector<std::uint16_t>& lata, const QHash<int, QStringList>& miesiaceLat) {
    QMenu*& menu = fPodmenu[pozycja];
    if (!menu) menu = new QMenu(fOkno.Okno());
    // The year sub-menus of the last opening go with their items.
    for (QMenu* rok : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete rok;
    menu->clear();
    auto dodaj = [&akcja](QMenu* m, const QString& tytul, int tag, const QString& hint, const TOkres& okres) {
        QAction* a = m->addAction(tytul);
        a->setProperty("Tag", tag);
        a->setProperty("Hint", hint);
        QObject::connect(a, &QAction::triggered, m, [akcja, okres] { akcja(okres); });
        return a;
    };
    dodaj(menu, QStringLiteral("(wszystkie)"), 0, QString(), TOkres::Wszystko());
    menu->addSeparator();
    for (std::uint16_t rok : lata) {
        const QString r = QString::number(rok);
        if (!miesiace) {
            dodaj(menu, r, 1, r, TOkres::WRoku(rok));
            continue;
        }
        QMenu* podmenu = menu->addMenu(r);
        podmenu->menuAction()->setProperty("Tag", 1);
        podmenu->menuAction()->setProperty("Hint", r);
        dodaj(podmenu, QStringLiteral("(cały rok)"), 1, r, TOkres::WRoku(rok));
        podmenu->addSeparator();
        for (const QString& m : miesiaceLat.value(rok)) dodaj(podmenu, m, 2, m, TOkres::WMiesiacu(m));
    }
    pozycja->setMenu(menu);
}

void TAnalizy::pm_AnalizaWydatkowPopup() {
    TWstazka* w = fOkno.Wstazka();
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    if (!w || !k) return;
    TAnaliza* analiza = db->Analiza();
    if (k->KolekcjaZawieraWydatki() && analiza) {
        // Months and years that hold live expenses: a month of deleted ones alone has nothing to show.
        TListaLat lata = analiza->LataWpisow(Wydatki);
        std::sort(lata.begin(), lata.end());
        std::reverse(lata.begin(), lata.end());
        QHash<int, QStringList> miesiaceLat;
        for (const QString& m : analiza->MiesiaceWpisow(Wydatki)) miesiaceLat[m.right(4).toInt()] << m;
        for (const auto& p : kPozycje) {
            if (p.podmenu == TPodmenu::Brak) continue;
            QAction* a = w->Pozycja(QString::fromUtf8(p.nazwa));
            if (!a) continue;
            const QString polecenie = QString::fromUtf8(p.polecenie);
            const bool wykres = p.wykres;
            ZbudujPodmenu(
                a,
                [this, polecenie, wykres](const TOkres& o) {
                    if (wykres) WykonajWykres(polecenie, o);
                    else WykonajPolecenie(polecenie, o);
                },
                p.podmenu == TPodmenu::LataIMiesiace, lata, miesiaceLat);
        }
    }
    // The budget realisation: years of the limits with the expense months of each year.
    if (QAction* a = w->Pozycja(QStringLiteral("RealizacjaBudzetu1")); a && RealizacjaBudzetu) {
        const TListaLat lataLimitow = k->PobierzLataZKolekcji(Ograniczenia);
        a->setVisible(!lataLimitow.empty());
        QHash<int, QStringList> miesiaceLat;
        for (std::uint16_t r : lataLimitow)
            miesiaceLat[r] = analiza ? analiza->MiesiaceWpisow(Wydatki, r) : k->PobierzNazwyMiesiecyZKolekcji(Wydatki, r);
        std::vector<std::uint16_t> lata(lataLimitow.rbegin(), lataLimitow.rend());
        if (!lata.empty()) {
            a->setEnabled(true);
            ZbudujPodmenu(a, RealizacjaBudzetu, true, lata, miesiaceLat);
        }
    }
}

// ---- the frame of a command ----------------------------------------------------------------------------

void TAnalizy::RozpocznijAnalize(bool odswiezPasek) {
    if (TWidoki* v = fOkno.Widoki()) v->WyczyscGrid();
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    UsunWszystkieZakladki(fOkno.ts_Zakladki);
    fOkno.ts_Zakladki->setVisible(false);
    if (odswiezPasek) fOkno.OdswiezPasekStanu();
    fOkno.lbl_Head->setText(QStringLiteral(" Analiza danych"));
}

void TAnalizy::WykonajPolecenie(const QString& polecenie, const TOkres& okres) {
    TProjektDB* db = fOkno.DB();
    // Leaving a table with unsaved changes asks first.
    if (db && fOkno.Widoki() && fOkno.Widoki()->CzyPrzerwacZmianeTabeli(db->WyswietlanaTabela(), Pusta, true)) return;
    // The status bar is refreshed once, over the table shown: each refresh passes over every
    // expense and income for the heading's sums of this month.
    RozpocznijAnalize(false);
    fTabela = std::make_shared<const TTabelaAnalizy>();
    if (!db || !db->Kolekcje() || !db->Analiza()) {
        fOkno.OdswiezPasekStanu();
        return;
    }
    db->SetWyswietlanaTabela(Pusta);
    QString kategoria;
    const TPolecenieAnalizy* p = ZnajdzPolecenieAnalizy(polecenie);
    if (p && p->kategoria) {
        // The question is asked over the emptied grid and its status bar.
        fOkno.OdswiezPasekStanu();
        const bool przychody = polecenie.startsWith(QLatin1String("Przychody"));
        fOkno.WlaczTimerZlecenStalych(false);
        kategoria = ZapytajOKategorie(KategorieDoWyboru(*db->Analiza(), przychody));
        fOkno.WlaczTimerZlecenStalych(true);
        if (kategoria.isEmpty()) return;
    }
    fTabela = std::make_shared<const TTabelaAnalizy>(ZbudujTabeleAnalizy(*db->Analiza(), polecenie, okres, kategoria));
    PokazTabele(fTabela);
    fOkno.OdswiezPasekStanu();
}

void TAnalizy::WykonajWykres(const QString& polecenie, const TOkres& okres) {
    TProjektDB* db = fOkno.DB();
    if (db && fOkno.Widoki() && fOkno.Widoki()->CzyPrzerwacZmianeTabeli(db->WyswietlanaTabela(), Pusta, true)) return;
    // The grid gives up its table: the chart now owns the view.
    RozpocznijAnalize();
    fTabela = std::make_shared<const TTabelaAnalizy>();
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Wykres);
    fOkno.StronaWykresu->Resetuj();
    if (!db || !db->Kolekcje() || !db->Analiza()) return;
    db->SetWyswietlanaTabela(Pusta);
    fWykres = ZbudujWykresAnalizy(*db->Analiza(), polecenie, okres, QRandomGenerator::global()->generate());
    fOkno.StronaWykresu->Pokaz(fWykres);
    fOkno.OdswiezPasekStanu();
}

void TAnalizy::PokazPogrupowanePoKategoriach(TTabele tabela) {
    TWidoki* v = fOkno.Widoki();
    TProjektDB* db = fOkno.DB();
    if (!v || !db) return;
    // The whole table is grouped, never the part of it on screen; declining a question leaves
    // everything as it was.
    if (!v->PokazCalaTabele(tabela)) return;
    TGrid& g = Grid();
    // Planned rows carry a plan's id and amount: they are not entries and stay out of the sums.
    QList<int> planowane = fOkno.indexyWierszyTylkoDoOdczytu;
    std::sort(planowane.begin(), planowane.end(), std::greater<int>());
    for (int w : planowane)
        if (w > 0 && w < g.RowCount()) g.RemoveRows(w, 1);
    fOkno.indexyWierszyTylkoDoOdczytu.clear();
    db->SetWyswietlanaTabela(Pusta);
    fOkno.lbl_Head->setText(QStringLiteral(" Analiza danych"));
    g.SetEditing(false);
    g.Hooki().MoznaEdytowac = [](int, int) { return false; };
    auto kolor = g.Hooki().KolorKomorki;
    g.Hooki().KolorKomorki = [kolor, &g](int k, int w, TWygladKomorki& wyglad) {
        if (kolor) kolor(k, w, wyglad);
        if (g.RowKind(w) == TRodzajWiersza::NaglowekGrupy) wyglad.tlo = kTloGrupy;
    };
    constexpr int kKolumnaKategorii = 3;
    g.SortByColumn(kKolumnaKategorii, true);
    g.Group(kKolumnaKategorii, true);
    g.SetGroupSum(2, true);
    fOkno.OdswiezPasekStanu();
}

// ---- showing a table ---------------------------------------------------------------------------------------

void TAnalizy::PokazTabele(const std::shared_ptr<const TTabelaAnalizy>& tabela) {
    const TTabelaAnalizy& t = *tabela;
    TGrid& g = Grid();
    const int kolumn = std::max<int>(2, int(t.kolumny.size()));
    const bool stopka = t.MaStopke() && t.brakDanych.isEmpty();
    g.BeginUpdate();
    g.SetFixedCols(0);
    g.SetColCount(kolumn);
    for (int k = 0; k < int(t.kolumny.size()); ++k) {
        const TKolumnaAnalizy& kol = t.kolumny[size_t(k)];
        g.SetCells(k, 0, kol.naglowek.TekstGridu());
        if (kol.kwoty) g.SetColumnFormat(k, QStringLiteral("%.2m"));
        if (kol.ukryta) g.HideColumn(k);
    }
    if (t.wiersze.empty()) {
        g.SetRowCount(2 + (stopka ? 1 : 0));
        if (!t.brakDanych.isEmpty()) g.SetCells(1, 1, t.brakDanych);
    } else if (fLeniwe) {
        PodajWiersze(tabela, kolumn);
        if (stopka) g.SetRowCount(g.RowCount() + 1);
    } else {
        g.SetRowCount(1 + int(t.wiersze.size()) + (stopka ? 1 : 0));
        WpiszWiersze(t, kolumn);
    }
    // Group headers span the row, group summaries all but the first column.
    for (int i = 0; i < int(t.wiersze.size()); ++i) {
        const TWierszAnalizy& w = t.wiersze[size_t(i)];
        const int r = i + 1;
        if (w.rodzaj == TWierszAnalizy::Rodzaj::NaglowekGrupy) {
            g.MergeCells(0, r, kolumn, 1);
            g.SetRowColor(r, kTloGrupy);
        } else if (w.rodzaj == TWierszAnalizy::Rodzaj::PodsumowanieGrupy) {
            g.MergeCells(1, r, kolumn - 1, 1);
            g.SetRowColor(r, kTloPodsumowania);
        }
    }
    // The footer's values come from the table itself: an analysis has no filters and sorting
    // changes no count, sum or average, so the grid need not read the rows back.
    std::vector<double> stopki(t.kolumny.size(), 0.0);
    if (stopka) {
        g.SetFooter(true);
        const int r = g.FooterRow();
        const std::vector<double> wartosci = t.WartosciStopki();
        for (int k = 0; k < int(t.kolumny.size()); ++k) {
            if (t.kolumny[size_t(k)].opisStopki == TOpisStopki::Brak) continue;
            stopki[size_t(k)] = wartosci[size_t(k)];
            g.SetCells(k, r, NajkrotszyTekstLiczby(stopki[size_t(k)], FormatyProgramu().SeparatorDziesietny));
        }
    }
    g.EndUpdate();

    // Footer cells as the table decorates them ("L.p. 12", "Suma: 1 234,56 zł", …).
    g.Hooki().TekstWyswietlany = [tabela, stopki, &g](int kol, int wiersz, QString& tekst) {
        if (wiersz != g.FooterRow() || kol >= int(tabela->kolumny.size())) return;
        if (tabela->kolumny[size_t(kol)].opisStopki == TOpisStopki::Brak) return;
        tekst = tabela->TekstStopki(kol, stopki[size_t(kol)]);
    };
    // Ratio cells hold their per cent as text and are drawn as bars: a hundred thousand rows
    // need no per-cell attributes, and sorting, the footer and exports read the number.
    g.Hooki().RysujKomorke = [this, tabela](QPainter& p, const QRect& r, int kol, int wiersz) {
        const TKomorkaAnalizy* c = KomorkaTabeli(*tabela, kol, wiersz);
        if (!c || c->rodzaj != TKomorkaAnalizy::Rodzaj::Pasek) return false;
        RysujPasek(p, r, c->wartosc, Kolor(c->kolor));
        return true;
    };
    g.Hooki().MoznaEdytowac = [](int, int) { return false; };
    g.SetEditing(false);
    // Grouped tables keep their rows together.
    bool grupy = false;
    for (const auto& w : t.wiersze) grupy = grupy || w.rodzaj != TWierszAnalizy::Rodzaj::Dane;
    g.SetSortOnClick(!grupy);
    if (t.numeracja) g.SetAutoNumber(true);
    UstawSzerokosci(t);
}

const TKomorkaAnalizy* TAnalizy::KomorkaTabeli(int kol, int wiersz) const { return KomorkaTabeli(*fTabela, kol, wiersz); }

const TKomorkaAnalizy* TAnalizy::KomorkaTabeli(const TTabelaAnalizy& t, int kol, int wiersz) const {
    // A row read from the table knows its record, which follows it when the grid is sorted; a
    // row written as text (a group's row, or every row of the text mode) is where the table has it.
    const int rekord = Grid().Model().SourceRecord(wiersz);
    const auto i = size_t(rekord >= 0 ? rekord : wiersz - 1);
    if (wiersz < 1 || wiersz >= Grid().RowCount() || i >= t.wiersze.size()) return nullptr;
    const auto& komorki = t.wiersze[i].komorki;
    return kol >= 0 && size_t(kol) < komorki.size() ? &komorki[size_t(kol)] : nullptr;
}

// Every cell of the data rows written as text.
void TAnalizy::WpiszWiersze(const TTabelaAnalizy& t, int kolumn) {
    TGrid& g = Grid();
    for (int i = 0; i < int(t.wiersze.size()); ++i) {
        const auto& komorki = t.wiersze[size_t(i)].komorki;
        for (int k = 0; k < int(komorki.size()) && k < kolumn; ++k) g.SetCells(k, i + 1, komorki[size_t(k)].TekstGridu());
    }
}

// The rows read from the table on demand: row i + 1 is the table's row i.
void TAnalizy::PodajWiersze(const std::shared_ptr<const TTabelaAnalizy>& t, int kolumn) {
    TGridModel& m = Grid().Model();
    m.SetRowCount(1);
    std::vector<int> kolumny(static_cast<size_t>(kolumn));
    std::iota(kolumny.begin(), kolumny.end(), 0);
    m.SetRowSource(std::make_shared<TZrodloTabeliAnalizy>(t), std::move(kolumny));
    m.SetSourceRows(1, int(t->wiersze.size()));
}

void TAnalizy::UstawSzerokosci(const TTabelaAnalizy& t) {
    TGrid& g = Grid();
    const int kolumn = int(t.kolumny.size());
    const int p = t.pierwszaKolumnaProporcji;
    if (t.autoRozmiar || p < 0 || p >= kolumn) {
        g.AutoSizeColumns();
        if (t.autoRozmiar) return;
    } else {
        // The ratio columns share what is left: only the columns before them are measured.
        for (int k = 0; k < p; ++k)
            if (!t.kolumny[size_t(k)].ukryta) g.AutoSizeColumn(k);
    }
    for (int k = 0; k < kolumn; ++k) {
        const TKolumnaAnalizy& kol = t.kolumny[size_t(k)];
        if (kol.ukryta) continue;
        int szer = g.ColWidths(k);
        if (kol.naglowek.rodzaj == TKomorkaAnalizy::Rodzaj::Tekst && t.pierwszaKolumnaProporcji != k &&
            (t.pierwszaKolumnaProporcji < 0 || k < t.pierwszaKolumnaProporcji))
            szer = std::max(szer, g.TextWidth(kol.naglowek.tekst, true) + 50);
        szer = std::max(szer, kol.minSzerokosc);
        g.SetColWidths(k, szer);
    }
    if (p < 0 || p >= kolumn) return;
    const int szerokoscGridu = g.Widok()->viewport()->width();
    int wczesniejsze = 0;
    for (int k = 0; k < p; ++k)
        if (!t.kolumny[size_t(k)].ukryta) wczesniejsze += g.ColWidths(k);
    if (wczesniejsze > szerokoscGridu) {
        g.AutoSizeColumns();
        return;
    }
    const int pozostale = kolumn - p;
    const int kazda = int(std::lround(double(szerokoscGridu - wczesniejsze - 20) / pozostale));
    if (kazda <= 0) return;
    for (int k = p; k < kolumn; ++k) g.SetColWidths(k, std::max(kazda, 60));
}
