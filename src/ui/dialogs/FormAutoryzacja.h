#pragma once
// The start-up password dialog.  It has no logic of its own: the caller reads e_Haslo after OK.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormAutoryzacja : public QDialog {
    Q_OBJECT
public:
    explicit TFormAutoryzacja(QWidget* rodzic = nullptr);

    QLineEdit* e_Haslo;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;
};
