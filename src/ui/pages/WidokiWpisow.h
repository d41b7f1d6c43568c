#pragma once
// Around the grid of expenses and incomes: the views of the two tables (all, split into months,
// categories or savings categories with the tab strip, grouped by category, today's expenses, a
// date range), the planned rows, the budget-usage columns, the four header menus of the expense
// grid with their one filter, the status bar and the heading line, and the enabled state of the
// ribbon's table and action buttons.
//
// The views of the plain tables (Widoki.h) come here through two hooks: a refill of expenses or
// incomes reproduces the view the user chose, and the "Wydatki"/"Przychody" buttons reopen it.

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QMenu;
class TUslugiOkna;
class TGrid;
class TKolekcjeDanych;
class TProjektDB;

class TWidokiWpisow : public QObject {
    Q_OBJECT
public:
    // What the grid of one of the two tables shows.
    enum class TTryb { Wszystkie, Miesiace, MiesiaceGrupy, Kategorie, KategorieOszczednosci, Przedzial };

    explicit TWidokiWpisow(TUslugiOkna& okno);
    ~TWidokiWpisow() override;

    // Connects the view menus, the tab strip, the header menus and the hooks of the views.
    void PodlaczPrzyciski();

    // ---- views ---------------------------------------------------------------------------------
    // The view items; each asks the guard first when another table is shown.
    void PokazWszystkie(TTabele tabela);
    void PodzielNaMiesiace(TTabele tabela, bool grupujPoKategorii = false);
    void PodzielPoKategoriach(TTabele tabela);
    void PodzielPoKategoriachOszczednosci(TTabele tabela);
    // The expenses between two moments (in either order), in one tab, without planned rows.
    void PokazWydatkiZPrzedzialu(TDateTime a, TDateTime b);
    // From today 00:00:00.000 to 23:59:59.999.
    void PokazWydatkiZDniaDzisiejszego();
    // "Pokazuj planowane wydatki/przychody": flips the option and shows the table again.
    void PrzelaczPlanowane(TTabele tabela);
    // The remembered view of the table (the option), as its ribbon button opens it.
    void OtworzWidok(TTabele tabela);
    TTryb Tryb(TTabele tabela) const;
    // Enables the split items of the table's view menu, marks its default item and the planned
    // item's check mark (run whenever the menu opens).
    void PrzygotujMenuWidoku(TTabele tabela);

    // ---- header menus of the expense grid ------------------------------------------------------
    // Takes what the four menus will list: the values of the whole table, or of the rows shown
    // (a split view).  The menus themselves are written when first asked for.
    void ZbudujFiltryNaglowkow(bool zWidocznychWierszy);
    // The menu of a title cell of the expense grid (columns 3 to 6), else nullptr.
    QMenu* MenuNaglowka(int kol) const;
    // Opens the menu of column `kol` at `punkt` (the title's drop-down button).
    void PokazMenuNaglowka(int kol, const QPoint& punkt);
    // A value item of a header menu was chosen: the one filter of the grid.
    void WybierzWartosc(int kol, const QString& wartosc);
    // "Usuń filtr" of the menu of column `kol`.
    void UsunFiltr(int kol);
    // "Filtruj daty od ... do": the dialog, then the date-range view.
    void FiltrujDaty();

    // ---- budget columns, status bar, ribbon state -------------------------------------------------
    void DodajKolumnyWykorzystaniaBudzetu();
    void OdswiezPasekStanu();
    // The heading line under the main heading (this month's expenses against the incomes).
    void OdswiezNaglowek();
    void UstawDostepnoscPrzyciskow();

    // How the date range of "Filtruj daty od ... do" is asked (tests replace it); false = cancelled.
    std::function<bool(TDateTime& od, TDateTime& doo)> ZapytajOPrzedzial;

private:
    int Indeks(TTabele t) const { return t == Przychody ? 1 : 0; }
    TProjektDB* DB() const;
    TKolekcjeDanych* Kolekcje() const;
    TGrid& Grid() const;
    bool Przerwij(TTabele docelowa);
    // Fills the current view of the table (the refill hook of the plain views).
    bool WypelnijWidok(TTabele tabela);
    // Builds the tab strip of a split view and fills the tab `preferowana` (or the default one).
    void Podziel(TTabele tabela, TTryb tryb, const QString& preferowana);
    void WypelnijZakladke(TTabele tabela, const QString& tekst);
    void WypelnijPrzedzial(TDateTime a, TDateTime b);
    void PoWypelnieniu(TTabele tabela, bool zWidocznychWierszy);
    void PoUstawieniuGridu(TTabele tabela);
    void ZaznaczonoKomorke(int kol, int wiersz);
    QAction* Pozycja(const char* nazwa) const;
    // Writes the header menus from what ZbudujFiltryNaglowkow took, once.
    void ZapiszMenuNaglowkow() const;
    void UstawPrzycisk(const QString& nazwa, bool wlaczony) const;

    TUslugiOkna& fOkno;
    std::array<TTryb, 2> fTryb{TTryb::Wszystkie, TTryb::Wszystkie};
    std::array<QString, 2> fZakladka;
    TDateTime fOd, fDo;
    // The table whose split view the tab strip holds (Pusta: none).
    TTabele fTabelaZakladek = Pusta;
    bool fWypelnianie = false;
    std::array<QMenu*, 4> fMenuNaglowkow{};
    mutable bool fMenuNieaktualne = false;
    mutable std::function<std::array<QStringList, 4>()> fWartosciMenu;
};
