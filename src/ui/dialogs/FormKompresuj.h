#pragma once
// "Kompresuj dane w tabeli" of the pages "Wydatki" and "Przychody": the question before the
// data file is compacted, with the box that asks for a backup copy first.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFormKompresuj : public QDialog {
    Q_OBJECT
public:
    // `tabela`: the caption of the table whose page the command came from.
    explicit TFormKompresuj(const QString& tabela, QWidget* rodzic = nullptr);

    bool UtworzKopie() const;

    QLabel* lbl_Naglowek;
    QCheckBox* cb_UtworzKopie;
    QPushButton* btn_Kompresuj;
    QPushButton* btn_Anuluj;
};
