#pragma once
// What the page controllers may ask of the main window: its widgets they fill (the grid, the
// heading, the tab strip, the sheets), the ribbon and its buttons, the status bar, the save
// command, the standing-order timer, the data and the settings, and their fellow controllers.
// The pages hold this and never the window itself, so the window may include the pages without
// the pages including the window (cmake/SprawdzUklad.cmake keeps it so).
//
// Every service has a harmless answer here (nothing, or no action) rather than none: while the
// window is taken apart, its children may still be called by a signal after the window's own part
// is gone, and then there is nothing left to reach.

#include "records/WlasneTypyDanych.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class QLabel;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TAnalizy;
class TDodatki;
class TGrid;
class TKategorie;
class TOpcje;
class TPasekStanu;
class TProjektDB;
class TStronaWykresu;
class TWidoki;
class TWidokiWpisow;
class TWpisy;
class TWstazka;
class TZapisTabel;

// Removes every tab of the strip above the grid at once: a shown tab bar lays all its tabs out
// again after each change, which makes a hundred months' tabs cost seconds.  No currentChanged
// is sent on the way.
void UsunWszystkieZakladki(QTabBar* zakladki);

class TUslugiOkna {
public:
    TUslugiOkna() = default;
    TUslugiOkna(const TUslugiOkna&) = delete;
    TUslugiOkna& operator=(const TUslugiOkna&) = delete;

    // The window as the owner of the page objects and the parent of their dialogs and menus.
    virtual QWidget* Okno() { return nullptr; }

    // ---- data and settings ---------------------------------------------------------------------
    TOpcje* Opcje() const { return opcje.get(); }
    virtual TProjektDB* DB() const { return nullptr; }
    // True while the window reads the data at its start (no empty-list offers then).
    virtual bool TrwaPobieranieDanych() const { return false; }

    // ---- ribbon, status bar, timers ------------------------------------------------------------
    virtual TWstazka* Wstazka() const { return nullptr; }
    // A ribbon button by its object name (nullptr when there is none).
    virtual QToolButton* Przycisk(const QString& nazwa) const {
        (void)nazwa;
        return nullptr;
    }
    virtual TPasekStanu* PasekStanu() const { return nullptr; }
    // Refreshes the status bar; while a TJednoOdswiezeniePaska lives, the refresh waits for its end.
    virtual void OdswiezPasekStanu() {}
    virtual QTimer* TimerZlecenStalych() const { return nullptr; }
    virtual QTimer* TimerZaleglosci() const { return nullptr; }
    // Pauses (false) or resumes (true) the standing-order check; resuming does nothing before the
    // window was first shown, while no database is open or while the grid shows no table.
    virtual void WlaczTimerZlecenStalych(bool wlacz) { (void)wlacz; }

    // ---- tables and their saving ---------------------------------------------------------------
    // Shows a table in the grid (the ribbon's table buttons; Widoki.h).
    virtual void PokazTabele(TTabele tabela) { (void)tabela; }
    // Saves one table as its "Zapisz" does: questions, save, report or error, buttons, the
    // displayed table shown again.
    virtual void ZapiszTabele(TTabele tabela) { (void)tabela; }
    // The save command of every "Zapisz" (ZapisTabel.h).
    virtual TZapisTabel* Zapis() const { return nullptr; }

    // ---- the fellow page controllers -----------------------------------------------------------
    // The views of the grid: fills, guard, per-table behaviour.
    virtual TWidoki* Widoki() const { return nullptr; }
    // Views of expenses and incomes, header menus, budget columns, status bar, ribbon state.
    virtual TWidokiWpisow* WidokiWpisow() const { return nullptr; }
    // Editing, adding and deleting entries.
    virtual TWpisy* Wpisy() const { return nullptr; }
    // The analysis commands of the page "Analiza".
    virtual TAnalizy* Analizy() const { return nullptr; }
    // Categories and persons: adding, editing, ordering, deleting, the empty-list offers.
    virtual TKategorie* Kategorie() const { return nullptr; }
    // The add-ons, planned payments and budget reports.
    virtual TDodatki* Dodatki() const { return nullptr; }

    // One refresh of the status bar for a whole action: the steps of adding, editing or deleting
    // an entry each ask for one (after the mark, after the save, after the ids), and at a million
    // entries each adds the table up again.  The last one asked for is the one that counts, and
    // the status bar shows nothing in between, so it is done once, when the action ends.
    class TJednoOdswiezeniePaska {
    public:
        explicit TJednoOdswiezeniePaska(TUslugiOkna& okno) : fOkno(okno) { ++fOkno.fWstrzymanyPasek; }
        ~TJednoOdswiezeniePaska();
        TJednoOdswiezeniePaska(const TJednoOdswiezeniePaska&) = delete;
        TJednoOdswiezeniePaska& operator=(const TJednoOdswiezeniePaska&) = delete;

    private:
        TUslugiOkna& fOkno;
    };

    // The settings, owned by the window from its creation until it is destroyed.
    std::unique_ptr<TOpcje> opcje;

    // ---- what the window shows and the pages fill ----------------------------------------------
    int indexZaznaczonegoWiersza = -1;
    int indexZaznaczonejKolumny = -1;
    QColor kolorKomorekDoEdycji = QColor(210, 233, 255);
    QList<int> indexyWierszyTylkoDoOdczytu;
    QLabel* lbl_Head = nullptr;
    QLabel* lbl_Head2 = nullptr;
    // The sheets "Tabela" and "Wykres".
    QTabWidget* pgcntrl_Zakladki = nullptr;
    QWidget* tab_Tabela = nullptr;
    QWidget* tab_Wykres = nullptr;
    // The chart sheet: the chart with "3D", the zoom buttons, scroll bars and read-out.
    TStronaWykresu* StronaWykresu = nullptr;
    TGrid* grid_Glowny = nullptr;
    // The tab strip under the grid.
    QTabBar* ts_Zakladki = nullptr;

protected:
    ~TUslugiOkna();
    // Whether a refresh of the status bar has to wait for a TJednoOdswiezeniePaska; if so, it is
    // remembered and done when the last one ends.
    bool OdswiezenieWstrzymane() {
        if (fWstrzymanyPasek == 0) return false;
        fPasekCzeka = true;
        return true;
    }

private:
    // Status-bar refreshes held back by TJednoOdswiezeniePaska, and whether one was asked for.
    int fWstrzymanyPasek = 0;
    bool fPasekCzeka = false;
};
