#pragma once
// The window that asks, order by order, whether to execute a standing order now.  It slides up
// from below the bottom right corner of the screen.

#include "scheduled/WykonanieZlecen.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTimer;
class TKolekcjeDanych;
class TOpcje;

class TFormWykonajZlecenieStale : public QDialog {
    Q_OBJECT
public:
    explicit TFormWykonajZlecenieStale(QWidget* rodzic = nullptr);

    // Fills the window for the order (sources, persons, amount, the latest execution and the
    // proposed moment).  Sorts the lists of the collections it reads.
    void Wczytaj(TKolekcjeDanych& k, const TZlecenieStale& zlecenie, bool pozaKolejnoscia, const TOpcje* opcje);
    // The answer once the window has closed (Pozniej while none was given).
    TDecyzjaZlecenia Decyzja(const TKolekcjeDanych& k) const;

    double KwotaZlecenia() const { return fKwotaZlecenia; }
    // One step of the slide-in (5 pixels up); false once the bottom edge is above the bottom of
    // the work area.
    bool PrzesunWGore();
    // Runs the closing checks of OK (amount) and closes with OK when they pass.
    void accept() override;

    // ---- controls ------------------------------------------------------------------------------
    QLabel* lbl_Head;
    QLabel* lbl_Nazwa;
    QLabel* img_Rodzaj;
    QLabel* lbl_Kategoria;
    QLabel* lbl_Zrodlo;
    QComboBox* cb_Zrodlo;
    QLabel* lbl_Kwota;
    QCheckBox* chb_ZmienKwote;
    QLineEdit* e_Kwota;
    QLabel* lbl_OstatnioWykonano;
    QLabel* lbl_DataWykonania;
    QDateEdit* dt_Data;
    QTimeEdit* dt_Godzina;
    QComboBox* cb_Osoba;
    QLineEdit* e_Komentarz;
    QPushButton* btn_OK;
    QPushButton* btn_PrzypomnijPozniej;
    QPushButton* btn_Pomin;
    QPushButton* btn_Przerwij;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ZmienKwoteClick();

    double fKwotaZlecenia = 0.0;
    TDecyzjaZlecenia::TRodzaj fRodzaj = TDecyzjaZlecenia::Pozniej;
    QTimer* tmr_Wysun;
};
