#pragma once
// The small dialog that adds or edits one category (expense, income or savings): its name, its
// visibility on the drop-down lists and, for savings categories, the pay possibility and the
// debt character.  Filled from and read into a TDaneKategorii, so tests drive it without exec().

#include "records/WlasneTypyDanych.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct TDaneKategorii {
    QString nazwa;
    bool widocznosc = true;
    bool moznaZaplacic = true;
    bool charakterDlugu = false;
};

class TFormDodajEdytujKategorie : public QDialog {
    Q_OBJECT
public:
    enum TTryb { tDodaj, tEdytuj };
    static constexpr int kMaksDlugoscNazwy = 100;

    explicit TFormDodajEdytujKategorie(QWidget* rodzic = nullptr);

    // Caption, picture and heading of the mode; the savings fields only for savings categories.
    void UstawTryb(TTryb tryb, TTabele tabela);
    TTryb Tryb() const { return fTryb; }
    bool PolaOszczednosci() const { return fPolaOszczednosci; }

    void Wczytaj(const TDaneKategorii& dane);
    // What the user entered (the name as typed, not yet cleaned).
    TDaneKategorii Dane() const;

    // The heading of adding to each category table; empty for other tables.
    static QString NaglowekDodawania(TTabele tabela);
    static QString NaglowekEdycji();
    // The cleaning every name goes through before it reaches a record.
    static QString OczyscNazweKategorii(const QString& nazwa);

    // Controls (named as in the rest of the program; public for the tests).
    QLabel* img_Obraz;
    QLabel* lbl_Naglowek;
    QLabel* lbl_Nazwa;
    QLineEdit* e_Nazwa;
    QCheckBox* cb_Widocznosc;
    QCheckBox* cb_MoznaZaplacic;
    QCheckBox* cb_CharakterDlugu;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void UstawDostepnosc();

    TTryb fTryb = tDodaj;
    bool fPolaOszczednosci = false;
};
