#pragma once
// The transfer dialog: moves money from the selected savings entry to another one.  A load/store
// pair: Wczytaj fills it, Dane reads the transfer back; the closing check runs in accept().

#include "collections/KolekcjeDanych.h"
#include "util/DataICzas.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimeEdit;

struct TDanePrzelewu {
    int IdCelu = -1;
    double Kwota = 0.0;
    QString Komentarz;
    TDateTime Data;
};

class TFormPrzelew : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrzelew(QWidget* rodzic = nullptr);

    // The source (description, balance text of its row, date text of its row), the targets
    // (id, description, balance) and the comments used before.
    void Wczytaj(const QString& opisZrodla, const QString& stanZrodla, const QString& dataZrodla,
                 const TTabDwuwymiarowa& cele, const QStringList& komentarze, int maxDlugoscKwoty);
    TDanePrzelewu Dane() const;
    bool KliknietoOK() const { return kliknietoOK; }
    void accept() override;
    void reject() override;

    QLabel* lbl_Przelej_Head;
    QLineEdit* e_Przelej_StanOszczednosci;
    QLabel* lbl_Przelej_StanNaDzien;
    QComboBox* cb_Przelej_Oszczednosci;
    QLabel* lbl_Przelej_Kwota;
    QLineEdit* e_Przelej_Ile;
    QLabel* lbl_IlePozostalo;
    QSlider* scrollbar_Przelej_Procentowo;
    QLabel* lbl_Przelew_IleProcent;
    QComboBox* cb_Przelej_Komentarz;
    QDateEdit* cb_Przelej_Data;
    QTimeEdit* cb_Przelej_Godzina;
    QLabel* lbl_Waluta;
    QPushButton* btn_OK;
    QPushButton* btn_Cancel;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // After any change of the target, the amount or the source balance.
    void OdswiezPoZmianie();
    void SuwakPrzesuniety(int pozycja);
    void KomentarzZmieniony(const QString& tekst);

    TTabDwuwymiarowa tab_Oszczednosci;
    bool kliknietoOK = false;
    bool fUstawiam = false;
};
