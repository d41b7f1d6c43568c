#pragma once
// Transfers between savings in the main window: the transfer command of the ribbon and of the
// savings menu, setting a balance's date to now, and recording a snapshot of the total savings.

#include <QObject>

class QAction;
class TUslugiOkna;

class TPrzelewy : public QObject {
    Q_OBJECT
public:
    explicit TPrzelewy(TUslugiOkna& okno);

    // Connects the ribbon buttons, adds the two items to the savings menu and their enabling.
    void PodlaczPrzyciski();
    void OdswiezMenu();

    void Przelejpienidzena1Click();
    void Ustawaktualnystannadziedzisiejszy1Click();
    void btn_Oszczednosci_AktualizujHistorieClick();

    QAction* Przelejpienidzena1 = nullptr;
    QAction* Ustawaktualnystannadziedzisiejszy1 = nullptr;

private:
    // The selected row of the savings view with its id, or -1.
    int WybranyWiersz() const;
    // After a change of the savings: saved at once when the option asks for it, else marked.
    void ZapiszLubOznacz(bool przeladujHistorie);
    void OznaczZmianeOszczednosci();

    TUslugiOkna& fOkno;
};
