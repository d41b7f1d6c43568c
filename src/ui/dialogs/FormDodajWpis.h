#pragma once
// The dialogs that add an expense (TFormDodajWydatki) or an income (TFormDodajPrzychody).
// Both are a load/store pair over TDaneWpisu: the caller fills the value object, the dialog
// shows it, and after OK the caller reads back what the user chose.

#include "collections/KolekcjeDanych.h"
#include "records/WlasneTypyDanych.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TEdytorSciezki;
namespace FormDodaj {
class TDataICzas;
}

struct TDaneWpisu {
    QString kwota;                 // the amount as typed
    QStringList kategorie;         // "Na co" / "Tytuł przychodu"
    QString kategoria;
    TTabDwuwymiarowa oszczednosci; // rows of the savings table with amounts
    int oszczednosc = 0;           // index of the chosen row (-1 none)
    QStringList osoby;
    QString osoba;
    QDateTime kiedy;
    QStringList komentarze;        // earlier comments offered in the list
    QString komentarz;
    QString zalacznik;             // expenses only: the path of the file to attach
    QString folderZalacznikow;     // where the chooser starts
    bool przeniesKwote = true;     // subtract from / add to the chosen savings
    bool zapiszOdRazu = false;     // save the table after adding
    int maksDlugoscKwoty = 15;
    double maksWartosc = 999999999.99;
};

class TFormDodajWpis : public QDialog {
    Q_OBJECT
public:
    TFormDodajWpis(bool wydatek, QWidget* rodzic);

    void Wczytaj(const TDaneWpisu& dane);
    TDaneWpisu Dane() const;
    bool Wydatek() const { return fWydatek; }

    // The small button beside the category list; returns the added category's description.
    std::function<QString(TTabele kategorie)> DodajKategorie;

    // OK: an amount that does not read keeps the dialog open with the amount message.
    void accept() override;

    // Controls, top to bottom (tests fill them as a user would).
    QLineEdit* e_Kwota;
    QComboBox* cb_Kategoria;
    QToolButton* btn_DodajKategorie;
    QComboBox* cb_Oszczednosc;
    QLabel* lbl_StanOszczednosci;
    FormDodaj::TDataICzas* dt_Kiedy;
    QComboBox* cb_Osoba;
    QComboBox* cb_Komentarz;
    TEdytorSciezki* e_Zalacznik = nullptr;
    QCheckBox* chk_PrzeniesKwote;
    QCheckBox* chk_Zapisz;
    QLabel* lbl_Pamietaj;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void OdswiezStan();
    void OdswiezOK();
    void KliknietoDodajKategorie();

    bool fWydatek;
    TTabDwuwymiarowa fOszczednosci;
    QString fFolderZalacznikow;
};

class TFormDodajWydatki : public TFormDodajWpis {
    Q_OBJECT
public:
    explicit TFormDodajWydatki(QWidget* rodzic = nullptr) : TFormDodajWpis(true, rodzic) {}
};

class TFormDodajPrzychody : public TFormDodajWpis {
    Q_OBJECT
public:
    explicit TFormDodajPrzychody(QWidget* rodzic = nullptr) : TFormDodajWpis(false, rodzic) {}
};
