#pragma once
// The dialog that adds a standing order or edits the selected one.  A load/store pair over
// TDaneZlecenia; the closing checks run in accept().

#include "collections/KolekcjeDanych.h"
#include "records/WlasneTypyDanych.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// What the dialog edits: the texts of its controls.
struct TDaneZlecenia {
    QString Nazwa;
    QString Kategoria;
    QString Zrodlo;
    QString Kwota;
    bool KwotaZmienna = false;
    int Czestotliwosc = czCodziennie;
    QDateTime Data;
    bool Aktywne = true;
};

class TFormDodajEdytujZlecenieStale : public QDialog {
    Q_OBJECT
public:
    // `wydatki`: an expense order (else an income order).  The moment the dialog opens is taken
    // from the program clock: an added order may not start before it.
    TFormDodajEdytujZlecenieStale(TTrybPracyOkna tryb, bool wydatki, QWidget* rodzic = nullptr);

    // The choices: category descriptions and the sources (id, description, balance).
    void WypelnijListy(const QStringList& kategorie, const TTabDwuwymiarowa& zrodla);
    // Adding: empty name, today at now plus one second, the first entries, daily, active.
    void UstawDomyslne();
    void Wczytaj(const TDaneZlecenia& d);
    TDaneZlecenia Dane() const;

    TTrybPracyOkna Tryb() const { return fTryb; }
    // Runs the closing checks (amount, start in the past) and closes with OK when they pass.
    void accept() override;

    QLabel* lbl_Head;
    QLineEdit* e_Nazwa;
    QPushButton* btn_PrzepiszNazwe;
    QLabel* lbl_Kategoria;
    QComboBox* cb_Kategoria;
    QLabel* lbl_Zrodlo;
    QComboBox* cb_Zrodlo;
    QLabel* lbl_StanZrodla;
    QLineEdit* e_Kwota;
    QCheckBox* chb_KwotaZmienna;
    QComboBox* cb_Czestotliwosc;
    QDateEdit* dt_Data;
    QTimeEdit* dt_Godzina;
    QCheckBox* chb_Aktywne;
    QLabel* lbl_Uwaga;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void OdswiezStan();

    TTrybPracyOkna fTryb;
    bool fWydatki;
    TTabDwuwymiarowa fZrodla;
    QDateTime fOtwarto;
};
