#pragma once
// The analysis commands of the ribbon page "Analiza": the three drop-down menus with their
// period sub-menus generated from the data, the buttons of "Analiza cząstkowa" and "Analiza
// zbiorcza", and the showing of an analysis table (built in the core) in the main grid.
//
// While an analysis is shown the displayed table is Pusta, so editing, saving and the
// standing-order timer leave the grid alone.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "analysis/WykresyAnalizy.h"
#include "records/WlasneTypyDanych.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class TUslugiOkna;
class TGrid;

class TAnalizy : public QObject {
    Q_OBJECT
public:
    explicit TAnalizy(TUslugiOkna& okno);
    ~TAnalizy() override;

    // Enables and connects the menu items and buttons of the analyses, tables and charts.
    void PodlaczPrzyciski();

    // The common frame of a table command: empties the grid, writes the heading, marks the
    // displayed table Pusta, builds the table for the period and shows it.
    void WykonajPolecenie(const QString& polecenie, const TOkres& okres = {});
    // A chart command: resets the chart sheet, marks the displayed table Pusta, builds the
    // chart for the period and draws it.
    void WykonajWykres(const QString& polecenie, const TOkres& okres = {});
    // The expense or income table itself, sorted and grouped by its category column.
    void PokazPogrupowanePoKategoriach(TTabele tabela);
    // Regenerates the period sub-menus of the expense menu (run each time it opens).
    void pm_AnalizaWydatkowPopup();

    // The table shown last (empty before the first command).
    const TTabelaAnalizy& Tabela() const { return *fTabela; }
    // The table's cell shown in a cell of the grid (nullptr: none), wherever sorting moved it.
    const TKomorkaAnalizy* KomorkaTabeli(int kol, int wiersz) const;
    // The chart drawn last.
    const TWykresAnalizy& Wykres() const { return fWykres; }

    // False writes every cell of a table into the grid as text instead of letting the grid read
    // the table's cells when it needs them (tests and benchmarks compare the two).
    void UstawLeniwe(bool leniwe) { fLeniwe = leniwe; }

    // The category question of the per-category tables; empty = cancelled.  Replaceable (tests).
    std::function<QString(const QStringList& kategorie)> ZapytajOKategorie;
    // "Realizacja budżetu" for a period; its item gets year sub-menus only while this is set.
    std::function<void(const TOkres& okres)> RealizacjaBudzetu;

private:
    void PokazTabele(const std::shared_ptr<const TTabelaAnalizy>& t);
    const TKomorkaAnalizy* KomorkaTabeli(const TTabelaAnalizy& t, int kol, int wiersz) const;
    void WpiszWiersze(const TTabelaAnalizy& t, int kolumn);
    void PodajWiersze(const std::shared_ptr<const TTabelaAnalizy>& t, int kolumn);
    void UstawSzerokosci(const TTabelaAnalizy& t);
    void RozpocznijAnalize(bool odswiezPasek = true);
    // The sub-menu of an item: "(wszystkie)", a separator and the years (with their months).
    void ZbudujPodmenu(QAction* pozycja, const std::function<void(const TOkres&)>& akcja, bool miesiace,
                       const std::vector<std::uint16_t>& lata, const QHash<int, QStringList>& miesiaceLat);
    QString DomyslnePytanie(const QStringList& kategorie);

    TGrid& Grid() const;

    TUslugiOkna& fOkno;
    // Shared with the grid while it shows the table's rows.
    std::shared_ptr<const TTabelaAnalizy> fTabela = std::make_shared<const TTabelaAnalizy>();
    bool fLeniwe = true;
    TWykresAnalizy fWykres;
    QHash<QAction*, QMenu*> fPodmenu;
};
