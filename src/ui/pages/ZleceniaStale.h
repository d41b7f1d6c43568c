#pragma once
// Standing orders in the main window: the commands of the order menu (add, edit, delete, delete
// all, (de)activate all, execute now), the enabling of its items, and the periodic check with its
// execution pass shown through TFormWykonajZlecenieStale.

#include "records/WlasneTypyDanych.h"

#include <QObject>

#include <vector>

class QAction;
class TUslugiOkna;
class TFormWykonajZlecenieStale;
class TZlecenieStale;

class TZleceniaStale : public QObject {
    Q_OBJECT
public:
    explicit TZleceniaStale(TUslugiOkna& okno);

    // Connects the items of the order menu and their enabling when it opens.
    void PodlaczPrzyciski();
    // Enables and shows the items as the shown table and the selection allow.
    void OdswiezMenu();

    // One tick of the check: the due orders (expense orders first) go through the pass.
    void SprawdzZlecenia();
    // The execution pass over these orders; the check is paused while it runs.
    void WykonajPrzebieg(const std::vector<TZlecenieStale*>& zlecenia, bool pozaKolejnoscia);

    void DodajZlecenieStale();
    void EdytujZlecenieStale();
    void UsunZlecenieStale();
    void UsunWszystkieZleceniaStale();
    void AktywujWszystkieZleceniaStale(bool aktywne);
    void WykonajTerazToZlecenieStale();

    // Tests look at the window of the order being asked about; null outside a pass.
    TFormWykonajZlecenieStale* OknoWykonania() const { return fOknoWykonania; }

private:
    // The order view shown (ZleceniaStaleWydatki / ZleceniaStalePrzychody) or Pusta.
    TTabele WidokZlecen() const;
    // The order of the one selected row, or null.
    TZlecenieStale* WybraneZlecenie() const;
    int WybranyWiersz() const;
    // The shown order table holds changes: its flag, its "Zapisz" and the row markers.
    void OznaczZmiane(TTabele tabela);
    QAction* Pozycja(const char* nazwa) const;

    TUslugiOkna& fOkno;
    TFormWykonajZlecenieStale* fOknoWykonania = nullptr;
};
