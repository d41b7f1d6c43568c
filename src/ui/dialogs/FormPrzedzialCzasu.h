#pragma once
// The dialog "Podaj przedział czasu" of the expense header menu "Kiedy": two moments, each a
// date and a time of day (to the minute).

#include "util/DataICzas.h"

#include <QDialog>

class QDateEdit;
class QTimeEdit;

class TFormPrzedzialCzasu : public QDialog {
    Q_OBJECT
public:
    struct TWartosci {
        TDateTime Od;
        TDateTime Do;
    };

    explicit TFormPrzedzialCzasu(QWidget* rodzic = nullptr);

    // Sets all four pickers.
    void Wczytaj(const TWartosci& w);
    // The two moments as the pickers show them: date and time of day to the minute.
    TWartosci Odczytaj() const;

    QDateEdit* e_DataOd;
    QTimeEdit* e_CzasOd;
    QDateEdit* e_DataDo;
    QTimeEdit* e_CzasDo;
};
