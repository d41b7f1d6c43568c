#pragma once
// The about window.

#include <QDialog>

class TF_About : public QDialog {
    Q_OBJECT
public:
    explicit TF_About(QWidget* rodzic = nullptr);
};
