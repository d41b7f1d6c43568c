#pragma once
// Categories and persons in the main window: adding and editing categories through
// TFormDodajEdytujKategorie, flipping the visibility of all, the order of the lists (popup menu
// popmenu_Kategorie, also on the persons grid), deleting one or all categories, the ribbon's
// "Kategorie" buttons and the offers made while a dictionary is empty.
//
// The order a user sets lasts through the weights: every list is sorted by them, so the
// drop-down lists follow it everywhere and the top entry is the default.

#include "records/WlasneTypyDanych.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class TUslugiOkna;
class TGrid;
class TKolekcjeDanych;
class TProjektDB;

class TKategorie : public QObject {
    Q_OBJECT
public:
    explicit TKategorie(TUslugiOkna& okno);
    ~TKategorie() override;

    // Connects the category buttons of the three data pages and fills popmenu_Kategorie.
    void PodlaczPrzyciski();

    // ---- ribbon buttons --------------------------------------------------------------------
    // "Kategorie": the empty-list offer of that table, then the table.
    void PokazKategorie(TTabele tabela);
    void DodajKategorie(TTabele tabela);
    // Double click on a row of the displayed category table (row 0 does nothing).
    void EdytujKategorie(int wiersz);
    // "Zaznacz/Odznacz widoczność wszystkich".
    void ZaznaczOdznaczWidocznosc(TTabele tabela);
    // "Usuń": the guard against unsaved dependent tables, then one category (the selected row)
    // or, with `wszystkie` (Ctrl and Shift held), all.
    void UsunKategorie(TTabele tabela, bool wszystkie);

    // ---- popmenu_Kategorie ---------------------------------------------------------------------
    enum TRuch { NaSamaGore, WGore, WDol, NaSamDol };
    void Przesun(TRuch ruch);
    void PosortujAlfabetycznie();
    void UstawWagiAutomatycznie();
    void Pomoc();
    // Enables the items for the displayed table and the selected row.
    void OdswiezMenu();
    QMenu* Menu() const { return fMenu; }

    // ---- for the add dialogs -----------------------------------------------------------------
    // The button beside "Na co" (or the income twin): asks for a new expense (income) category,
    // appends it to the list, saves that table at once and returns its name (empty when
    // nothing was added).  `rodzic` is the asking dialog.
    QString DodajKategorieZOkna(QWidget* rodzic, TTabele tabela);

    // ---- empty-list offers -------------------------------------------------------------------
    // While the file holds no data and the table has no category: offers the default ones;
    // true when they were created.
    bool ZaproponujDomyslneKategorie(TTabele tabela);
    // While the file holds no data and there is no person: offers to add the first one.
    void ZaproponujPierwszaOsobe();
    // The offers an add handler needs, in the order given (persons last).
    void ZaproponujPusteListy(const QList<TTabele>& tabele);

    // ---- texts (public for the tests) ----------------------------------------------------------
    static QString TekstStrazyUsuwania(TTabele tabela, const QString& captionTabeli, const QStringList& niezapisane);
    static const QString kPomoc;

    // The most-used categories of expenses (Kategorie_Wydatki) or incomes (Kategorie_Przychody):
    // id and number of uses, most used first.
    QList<QPair<int, int>> NajczesciejUzywane(TTabele tabela) const;

private:
    TProjektDB* DB() const;
    TKolekcjeDanych* Kolekcje() const;
    TGrid& Grid() const;
    TTabele Wyswietlana() const;
    // The dictionary table displayed (persons or a category table), else Pusta.
    TTabele WyswietlanySlownik() const;
    int WierszZaznaczony() const;
    int IleWierszyDanych() const;
    // Marks the table changed and enables its "Zapisz"; refreshes the row markers.
    void OznaczZmieniona(TTabele tabela);
    // The grid written again from the list, with the row of `id` selected.
    void OdswiezSiatke(TTabele tabela, int id);
    // Sets weight = position of every id in `kolejnosc`, marking changed records.
    void UstawWagiWgKolejnosci(TTabele tabela, const QList<int>& kolejnosc);
    // The ids of the grid's data rows, top to bottom.
    QList<int> IdyWierszy() const;
    int NoweId(TTabele tabela) const;
    bool NazwaZajeta(TTabele tabela, const QString& nazwa, int pominId) const;
    // Fills popmenu_Kategorie (KategorieKolejnosc.cpp).
    void PodlaczMenu();

    TUslugiOkna& fOkno;
    QMenu* fMenu = nullptr;
    QAction* fNaSamaGore = nullptr;
    QAction* fWGore = nullptr;
    QAction* fWDol = nullptr;
    QAction* fNaSamDol = nullptr;
    QAction* fAlfabetycznie = nullptr;
    QAction* fAutomatycznie = nullptr;
    QAction* fPomoc = nullptr;
};
