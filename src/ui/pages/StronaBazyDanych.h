#pragma once
// The ribbon page "Baza danych" (hidden at start, Ctrl+F12) and the commands that reach the
// data file as a whole from other pages: the raw views of tables and views, the data-location
// page (also "Gdzie są moje dane" of the program page), wiping, default categories, test data,
// the backup on command, the SQL console, and "Kompresuj" of the expense and income pages.

#include "db/WidokiSurowe.h"
#include "records/WlasneTypyDanych.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TUslugiOkna;
class TProjektDB;
class TFormWykonajPolecenieSQL;
struct TWidokSurowy;

class TStronaBazyDanych : public QObject {
    Q_OBJECT
public:
    explicit TStronaBazyDanych(TUslugiOkna& okno);

    // Enables and connects the page's buttons, "Gdzie są moje dane" and the two "Kompresuj".
    void PodlaczPrzyciski();

    // "SELECT *" of a table or view into the grid, with the view's heading.
    void PokazWidokSurowy(const TWidokSurowy& widok);
    // The raw view behind a menu item's or button's object name (nothing for an unknown one).
    void PokazWidokSurowy(const QString& polecenie);
    // "PLIKI" and "Gdzie są moje dane".
    void PokazPolozenieDanych();
    // "Wyczyść wszystkie dane"; with `kreator` ("Wyczyść dane i uruchom kreator startowy") the
    // start wizard follows.
    void WyczyscWszystkieDane(bool kreator);
    void UtworzPodstawoweKategorie();
    void WpiszDaneTestowe();
    void UtworzKopieBazyDanych();
    void WykonajPoleceniaSQL();
    // "Kompresuj" of the page of `tabela` (Wydatki or Przychody).
    void Kompresuj(TTabele tabela);

    // Called with the console after it was made and before it is shown (tests fill it in).
    std::function<void(TFormWykonajPolecenieSQL&)> PrzedPokazaniemKonsoli;

private:
    // Empties the grid, the tab strip and the status bar, as every command of the page does.
    void WyczyscWidok();
    // Shows the tables again after a command changed the file.
    void PoZmianieDanych();
    // Rows read from the file into the grid, as the raw views show them, under `naglowek`.
    void PokazDaneSurowe(std::shared_ptr<const TDaneSurowe> dane, const QString& naglowek);
    TProjektDB* DB() const;

    TUslugiOkna& fOkno;
};
