#pragma once
// The analysis commands of the ribbon page "Analiza": the three drop-down menus with their
// period sub-menus generated from the data, the buttons of "Analiza cząstkowa" and "Analiza
// zbiorcza", and the showing of an analysis table (built in the core) in the main grid.
//
// While an analysis is shown the displayed table is Pusta, so editing, saving and the
// standing-order timer leave the grid alone.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "records/WlasneTypyDanych.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class TFormGlowny;
class TGrid;

class TAnalizy : public QObject {
    Q_OBJECT
public:
    explicit TAnalizy(TFormGlowny& okno);
    ~TAnalizy() override;

    // Enables and connects the menu items and buttons of the analyses; the chart commands stay
    // visible and disabled.
    void PodlaczPrzyciski();

    // The common frame of a table command: empties the grid, writes the heading, marks the
    // displayed table Pusta, builds the table for the period and shows it.
    void WykonajPolecenie(const QString& polecenie, const TOkres& okres = {});
    // The expense or income table itself, sorted and grouped by its category column.
    void PokazPogrupowanePoKategoriach(TTabele tabela);
    // Regenerates the period sub-menus of the expense menu (run each time it opens).
    void pm_AnalizaWydatkowPopup();

    // The table shown last (empty before the first command).
    const TTabelaAnalizy& Tabela() const { return fTabela; }

    // The category question of the per-category tables; empty = cancelled.  Replaceable (tests).
    std::function<QString(const QStringList& kategorie)> ZapytajOKategorie;
    // "Realizacja budżetu" for a period; its item gets year sub-menus only while this is set.
    std::function<void(const TOkres& okres)> RealizacjaBudzetu;

private:
    void PokazTabele(const TTabelaAnalizy& t);
    void UstawSzerokosci(const TTabelaAnalizy& t);
    void RozpocznijAnalize();
    // The sub-menu of an item: "(wszystkie)", a separator and the years (with their months).
    void ZbudujPodmenu(QAction* pozycja, const std::function<void(const TOkres&)>& akcja, bool miesiace,
                       const std::vector<std::uint16_t>& lata, const QHash<int, QStringList>& miesiaceLat);
    QString DomyslnePytanie(const QStringList& kategorie);

    TGrid& Grid() const;

    TFormGlowny& fOkno;
    TTabelaAnalizy fTabela;
    QHash<QAction*, QMenu*> fPodmenu;
};
