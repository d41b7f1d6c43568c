#pragma once
// The planner add-on: the list of planned expenses and incomes (table Plany) with adding,
// editing, deleting and marking as done.  Every change is written at once through the
// program's saving layer, so the program finds the table written when the add-on returns.

#include "util/DataICzas.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TProjektDB;
class TPlan;

// What the plan window edits.
struct TDanePlanu {
    QString Nazwa;
    int TypPlanu = 0;          // 0 expense, 1 income
    int IdKategorii = -1;
    double Kwota = 0.0;
    TDateTime Data;
    QString Komentarz;
    bool Wykonany = false;
};

// The window of one plan: a load/store pair over TDanePlanu.
class TFormPlan : public QDialog {
    Q_OBJECT
public:
    TFormPlan(TProjektDB& baza, QWidget* rodzic = nullptr);
    void Wczytaj(const TDanePlanu& d);
    // The values shown; `blad` gets the Polish reason when they cannot be taken.
    bool Odczytaj(TDanePlanu& d, QString& blad) const;

    QLineEdit* e_Nazwa;
    QComboBox* cb_Typ;
    QComboBox* cb_Kategoria;
    QLineEdit* e_Kwota;
    QDateTimeEdit* e_Data;
    QPlainTextEdit* e_Komentarz;
    QCheckBox* cb_Wykonany;
    QPushButton* btn_OK;

    void accept() override;

private:
    void WypelnijKategorie(int typ, int idKategorii);
    TProjektDB& fBaza;
};

class TFormPlaner : public QDialog {
    Q_OBJECT
public:
    TFormPlaner(TProjektDB& baza, QWidget* rodzic = nullptr);

    // Operations behind the buttons (the tests call them too); each writes the table and
    // returns false when nothing was written.
    bool DodajPlan(const TDanePlanu& d);
    bool ZmienPlan(int id, const TDanePlanu& d);
    bool UsunPlan(int id);
    bool OznaczWykonany(int id);
    // Refills the list from the collections (sorted by date, overdue ones marked).
    void Odswiez();
    // The plan of the selected row (-1 when none) and selecting a row by plan id.
    int WybranyPlan() const;
    void WybierzPlan(int id);

    QTableWidget* grid_Plany;
    QCheckBox* cb_PokazWykonane;
    QLabel* lbl_Podsumowanie;
    QPushButton* btn_Dodaj;
    QPushButton* btn_Edytuj;
    QPushButton* btn_Usun;
    QPushButton* btn_Wykonany;
    QPushButton* btn_Zamknij;

private:
    void DodajClick();
    void EdytujClick();
    void UsunClick();
    void WykonanyClick();
    void UstawPrzyciski();
    bool Zapisz();
    static TDanePlanu DaneZPlanu(const TPlan& p);

    TProjektDB& fBaza;
};
