#pragma once
// The question "Wybierz kategorię" of the per-category analyses: a drop-down list of category
// descriptions, OK and Anuluj.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

class TFormZapytajOKategorie : public QDialog {
    Q_OBJECT
public:
    TFormZapytajOKategorie(const QStringList& kategorie, QWidget* rodzic = nullptr);
    // The description chosen; empty when none is.
    QString Wybrana() const;

    QLabel* lbl_Naglowek;
    QComboBox* cb_Kategorie;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;
};
