#pragma once
// The main window's part of bank deposits: the menu item that shows the deposits summary entry in
// the savings table, the reminder of deposits ending soon, the deposit-profit calculator and the
// button "Lokaty" that runs the deposits manager and then books what it left.

#include "records/WlasneTypyDanych.h"

#include <QObject>

#include <functional>
#include <memory>

class TUslugiOkna;
class TKalkulatorLokaty;
class TProjektDB;

class TLokatyGlowne : public QObject {
    Q_OBJECT
public:
    explicit TLokatyGlowne(TUslugiOkna& okno);
    ~TLokatyGlowne() override;

    // Enables and connects the menu item, the two buttons and the reminder timer.
    void PodlaczPrzyciski();

    // "Pokazuj w tabeli Oszczędności moje lokaty": flips the setting and shows the savings again.
    void PrzelaczLokatyWOszczednosciach();
    // The reminder of deposits ending within seven days (when the setting asks for it).
    void PrzypomnijOLokatach();
    void PokazKalkulator();
    // The button "Lokaty": the add-on handler shared by the add-on buttons (checks, the deposits
    // manager add-on), then the tail and the savings shown again.
    void UruchomModulLokat();
    // The tail alone: profits booked, savings saved, deposits and savings reloaded, snapshot.
    void PoZamknieciuModuluLokat();

    // The base of new ids of a table (the entries' PobierzMaxIDzTabeliIKolekcji over grid column 1).
    int MaksymalneId(TTabele tabela) const;

    TKalkulatorLokaty& Kalkulator() const { return *fKalkulator; }

private:
    TUslugiOkna& fOkno;
    std::unique_ptr<TKalkulatorLokaty> fKalkulator;
};
