#pragma once
// The general message window: a picture at the left, a word-wrapped text, and under them a
// "do not show again" box (hidden unless a caller shows it) and the single OK button.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFormKomunikatyRozne : public QDialog {
    Q_OBJECT
public:
    explicit TFormKomunikatyRozne(QWidget* rodzic = nullptr);

    QLabel* img_Obraz;
    QLabel* lbl_Komunikat;
    QCheckBox* cb_NiePokazujWiecej;
    QPushButton* btn_OK;
};
