#pragma once
// The save command of the main window: what every "Zapisz" button, the "Zapisz zlecenia stałe"
// items and Ctrl+S run for their own table.
//
// The database object writes a table and reports what happened (TProjektDB::ZapiszTabele);
// this controller asks the questions before it (dictionaries not saved, standing orders without
// saved categories or persons), shows the report or the error afterwards, keeps the "Zapisz"
// buttons in step with the tables' unsaved flags and shows the displayed table again.
//
// Other code saves through the window's ZapiszTabele (UslugiOkna.h, which comes here) or Zapisz() below.

#include "db/ZapisKolekcji.h"
#include "records/WlasneTypyDanych.h"

#include <QObject>
#include <QString>

class TUslugiOkna;

class TZapisTabel : public QObject {
    Q_OBJECT
public:
    explicit TZapisTabel(TUslugiOkna& okno);

    // Connects the "Zapisz" buttons, the two "Zapisz zlecenia stałe" items and Ctrl+S.
    void PodlaczPrzyciski();

    // The whole save command for one table: questions, save, report or error box, buttons,
    // markers, the displayed table shown again and the status bar.  Przerwano when a guard or
    // the user stopped it.
    TWynikZapisuTabeli Zapisz(TTabele tabela);

    // Ctrl+S: saves the displayed table while its "Zapisz" (or "Zapisz zlecenia stałe") is enabled.
    void ZapiszWyswietlana();

    // Every table's "Zapisz" (or "Zapisz zlecenia stałe") enabled exactly while its list holds
    // unsaved changes.
    void OdswiezPrzyciskiZapisu();
    // Enables or disables the one "Zapisz" of a table (no button: nothing).
    void UstawPrzyciskZapisu(TTabele tabela, bool wlaczony);
    // True while the table's "Zapisz" is enabled.
    bool PrzyciskZapisuWlaczony(TTabele tabela) const;

    // The texts of the boxes (public for the tests).
    static QString PytanieONiezapisanychSlownikach(const QString& kategorieWydatkow, const QString& kategoriePrzychodow,
                                                   const QString& kategorieOszczednosci, const QString& osoby);
    static QString TekstRaportu(const QStringList& raport);
    static QString TekstBledu(const QString& przyczyna);

private:
    TUslugiOkna& fOkno;
};

// The ribbon page a table belongs to (-1: none).
int StronaWstazkiDlaTabeli(TTabele tabela);
// Switches the ribbon to the page of the displayed table when another page is active.
void WyrownajStroneWstazkiDoTabeli(TUslugiOkna& okno);
