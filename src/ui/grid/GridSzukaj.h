#pragma once
// The grid's find dialog ("Znajdź", Ctrl+F; F3 searches again).

#include "ui/grid/GridTypy.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGrid;

class TGridSzukaj : public QDialog {
    Q_OBJECT
public:
    explicit TGridSzukaj(TGrid* grid);

    QLineEdit* PoleTekstu() const { return e_Szukaj; }
    QCheckBox* PoleWielkosciLiter() const { return cb_WielkoscLiter; }
    QCheckBox* PoleCalejKomorki() const { return cb_CalaKomorka; }
    QCheckBox* PoleWstecz() const { return cb_Wstecz; }
    QLabel* Stan() const { return lbl_Stan; }
    // Runs one search with the dialog's settings; true when a cell was found.
    bool Szukaj();

private:
    TGrid* fGrid;
    QLineEdit* e_Szukaj;
    QCheckBox* cb_WielkoscLiter;
    QCheckBox* cb_CalaKomorka;
    QCheckBox* cb_Wstecz;
    QLabel* lbl_Stan;
    QPushButton* btn_Szukaj;
};
