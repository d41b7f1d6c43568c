#pragma once
// Entering money: what happens when an edit of the main grid ends, adding expenses, incomes,
// savings entries and persons through their dialogs, deleting the selected entry, the
// attachments of expenses, the grid's keyboard shortcuts and hints, and the ribbon buttons of
// the four data pages that act on entries ("Dodaj", "Usuń", "Zapisz", "Pokaż załącznik"; "Zapisz"
// runs the window's save command).
//
// TWpisy belongs to the main window.  It attaches its grid hooks every time a table view has
// been set up (TWidoki::PoUstawieniuGridu) and never touches a view's fill.

#include "records/WlasneTypyDanych.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QToolButton;
class TUslugiOkna;
class TGrid;
class TKolekcjeDanych;
class TPlan;
class TProjektDB;

class TWpisy : public QObject {
    Q_OBJECT
public:
    explicit TWpisy(TUslugiOkna& okno);
    ~TWpisy() override;

    // Connects and enables the ribbon's entry buttons and the history popup items.
    void PodlaczPrzyciski();
    // Attaches the edit, check-box, key and hint hooks for the table just set up in the grid.
    void PodlaczGrid(TTabele tabela);

    // ---- editing (WpisyEdycja.cpp) ------------------------------------------------------------
    // The end of an in-place edit at a real column and row of the grid.
    void grid_GlownyEditCellDone(int kol, int wiersz);
    // A check box of the persons, category or standing-order grid was toggled by the user.
    void grid_GlownyCheckBoxClick(int kol, int wiersz, bool zaznaczone);
    // The grid's shortcuts; true when the key was handled.
    bool grid_GlownyKeyDown(QKeyEvent* zdarzenie);
    // The hint of a cell ("Aktualny stan oszczędności: …" over the savings column).
    QString grid_GlownyGridHint(int kol, int wiersz);
    // Marks a table as changed: its flag, its "Zapisz", the grid's modified state, the column
    // widths and the status bar.  `wiersz` names the row whose content changed (the columns of a
    // large grid then only grow to fit it); 0: rows were only removed.
    void UstawZeZmodyfikowano(TTabele tabela, int wiersz = -1);
    // The enabled state of the entry buttons of the four data pages, by the table displayed.
    void UstawDostepnoscPrzyciskow();

    // ---- adding (WpisyDodawanie.cpp) ----------------------------------------------------------
    void btn_Wydatki_DodajClick();
    void btn_Przychody_DodajClick();
    void btn_Oszczednosci_DodajClick();
    void btn_Osoby_DodajClick();
    void btn_Wydatki_ZalacznikClick();
    // A done plan entered as an expense or income: the add dialog prefilled with the plan (its
    // automatic-save options hidden); true when the entry was added.
    bool DodajWpisZPlanu(const TPlan& plan);
    // The largest whole number in the grid column and among the ids of the table's list, plus
    // 1000; -1 when there is none.  A new record takes this value plus 1.
    int PobierzMaxIDzTabeliIKolekcji(int nrKolumnyZLiczbamiID, TTabele tabela) const;

    // ---- deleting (WpisyUsuwanie.cpp) ---------------------------------------------------------
    // Deletes the selected row of the displayed table (entries, persons, categories, standing
    // orders) after its guards and question.
    void UsunWybranaPozycje();
    void btn_Osoby_UsunClick();
    // The history popup's delete items: the selected entry of the displayed history.
    void UsunWpisZHistorii();

    // ---- hooks for other parts of the window ---------------------------------------------------
    // The small button beside "Na co" / "Tytuł przychodu" of the add dialogs: adds a category of
    // that table and returns its description (empty when nothing was added).
    std::function<QString(TTabele kategorie)> DodajKategorie;
    // Rebuilds the budget columns of the expense view after an expense changed.
    std::function<void()> PrzebudujKolumnyBudzetu;
    // The offers of default categories and the first person when lists are empty; called by the
    // add handlers with the tables the new entry needs.
    std::function<void(const QList<TTabele>& tabele)> OfertyPustychList;
    // Opens an attachment with the desktop's program (empty: the desktop services).
    std::function<void(const QString& sciezka)> OtworzPlik;
    // Saves a table as its "Zapisz" does (the window's save command by default).
    std::function<void(TTabele tabela)> ZapiszTabele;

private:
    friend class TWpisyTest;

    // Automatic save of one table after an edit, an addition or a deletion.  True when the
    // table was written whole and reloaded (its flag cleared).
    bool AutomatycznyZapis(TTabele tabela);
    // After money moved between savings: the savings table marked as changed, its "Zapisz"
    // enabled.
    void OznaczPrzesunieciePieniedzy();
    // After an automatic save reloaded the displayed table with new records in it: the table is
    // shown again, so that its rows carry the ids the file gave.
    void OdswiezIdPoZapisie(TTabele tabela);
    // A deletion whose row names no record: reported, the table shown again.
    void BrakRekordu(TTabele tabela, int id);
    // Writes the record of the row back into the grid's cells (the grid shows what is stored).
    void OdswiezWiersz(TTabele tabela, int wiersz);
    // Leaves the grid on the given table page of the ribbon.
    void WyrownajStroneWstazki();
    // The displayed table shown again from its list without the guard question.
    void PokazPonownie(TTabele tabela);
    // After an automatic save of expenses or incomes that gave the row added with `staryId` the
    // id of the file: when the grid already holds every other row in the fill's order, only that
    // row is rewritten (the grid ends as the fill would leave it); otherwise the table is shown
    // again.
    void PokazPoZapisieNowego(TTabele tabela, int staryId);
    // A row for a new record: row 1, inserted when the list already holds a live record.
    int WierszNaNowyRekord(bool saRekordy);
    void KliknijJesliWlaczony(const QString& przycisk);
    void WyzwolJesliWlaczona(const QString& pozycja);

    // Edit handlers per family.
    template <class TWpis>
    void EdycjaWpisu(TTabele tabela, TWpis& r, int wiersz);
    void EdycjaOszczednosci(int kol, int wiersz, int id);
    void EdycjaOsoby(int wiersz, int id);
    void EdycjaKategorii(TTabele tabela, int wiersz, int id);

    // Adding, step by step.
    bool WspolnyPoczatekDodawania(const QList<TTabele>& tabeleOfert, TTabele tabela);
    template <class TDialog, class TDane>
    bool DodajWpis(bool wydatek, const TPlan* plan = nullptr);

    TGrid& Grid() const;
    TProjektDB* DB() const;
    TKolekcjeDanych* Kolekcje() const;
    QToolButton* Przycisk(const QString& nazwa) const;

    TUslugiOkna& fOkno;
    // Set by an automatic save that reloaded the table the grid shows.
    bool fPrzeladowanoWyswietlana = false;
    // Set by an automatic save of the displayed table that wrote new records (their ids changed).
    bool fNoweIdWyswietlanej = false;
};
