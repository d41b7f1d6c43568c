#pragma once
// The dialogs of the deposits manager: a deposit (add or edit), a bank deposit offer (add or edit)
// and ending a deposit.  Each is a load/store pair over a value: Wczytaj fills the controls,
// Zapisz checks them and fills the value (false with the reason in `blad`).  OK closes the
// dialog only when Zapisz succeeds; the reason is shown otherwise.

#include "records/RekordyPlanowane.h"
#include "records/WlasneTypyDanych.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TKolekcjeDanych;

// Fills a drop-down with the savings entries money may be moved through ("Konto (1 234,50 zł)"),
// the entry id as each item's data.
void WypelnijOszczednosci(QComboBox& lista, TKolekcjeDanych& k);

struct TDaneLokaty {
    QString nazwa;
    double kwota = 0.0;
    TDateTime start;
    int okres = 0;
    int jednostka = -1;
    int idHarmonogramu = -1;
    // Adding only: the savings entry the amount is taken from (-1: none).
    int idOszczednosci = -1;
};

class TFormLokata : public QDialog {
    Q_OBJECT
public:
    TFormLokata(TKolekcjeDanych& k, TTrybPracyOkna tryb, QWidget* rodzic = nullptr);
    void Wczytaj(const TDaneLokaty& d);
    bool Zapisz(TDaneLokaty& d, QString& blad) const;
    // The values OK accepted (asks nothing more).
    const TDaneLokaty& Dane() const { return fDane; }

    QLineEdit* e_Nazwa;
    QComboBox* cb_Oferta;
    QLineEdit* e_Kwota;
    QDateEdit* de_DataRozpoczecia;
    QSpinBox* se_Okres;
    QComboBox* cb_Jednostka;
    QComboBox* cb_Oszczednosc;
    QLabel* lbl_Zysk;
    QPushButton* btn_OK;

private:
    void PoWyborzeOferty();
    void PokazZysk();
    TKolekcjeDanych& fK;
    TTrybPracyOkna fTryb;
    TDaneLokaty fDane;
};

class TFormHarmonogram : public QDialog {
    Q_OBJECT
public:
    TFormHarmonogram(TTrybPracyOkna tryb, QWidget* rodzic = nullptr);
    void Wczytaj(const THarmonogramLokatyBankowej& h);
    bool Zapisz(THarmonogramLokatyBankowej& h, QString& blad) const;

    QLineEdit* e_Bank;
    QLineEdit* e_Nazwa;
    QSpinBox* se_Okres;
    QComboBox* cb_Jednostka;
    QLineEdit* e_Oprocentowanie;
    QComboBox* cb_Kapitalizacja;
    QLineEdit* e_KwotaMinimalna;
    QLineEdit* e_KwotaMaksymalna;
    QCheckBox* cb_OprocentowanieStale;
    QCheckBox* cb_WymaganeKonto;
    QCheckBox* cb_MozliwoscZerwania;
    QLineEdit* e_WarunkiZerwania;
    QLineEdit* e_PozostaleInformacje;
    QPushButton* btn_OK;
};

class TFormZakonczLokate : public QDialog {
    Q_OBJECT
public:
    // `zysk` is the estimated profit after tax offered as the profit received.
    TFormZakonczLokate(TKolekcjeDanych& k, const TLokata& lokata, double zysk, QWidget* rodzic = nullptr);
    // The chosen savings entry and the profit received (two decimals, not negative).
    bool Zapisz(int& idOszczednosci, double& zysk, QString& blad) const;

    QLabel* lbl_Lokata;
    QComboBox* cb_Oszczednosc;
    QLineEdit* e_Zysk;
    QPushButton* btn_OK;
};
