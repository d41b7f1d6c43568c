#pragma once
// The widget implementation of the dialog service: QMessageBox and QFileDialog.

#include "util/Dialogi.h"

class QWidget;

class TDialogiQt final : public IDialogi {
public:
    explicit TDialogiQt(QWidget* rodzic = nullptr) : fRodzic(rodzic) {}
    void UstawRodzica(QWidget* rodzic) { fRodzic = rodzic; }
    TPrzycisk Pokaz(const TKomunikat& k) override;
    QString WybierzPlik(const TDialogPliku& d) override;

private:
    QWidget* fRodzic;
};
