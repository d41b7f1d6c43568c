#pragma once
// The window "Import danych": a semicolon-separated file read into one of the seven data tables
// (io/ImportDanych.h), previewed with a box per row (disabled for rows that cannot be imported,
// their reason in the last column), and the kept rows appended as new entries.

#include "io/ImportDanych.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TKolekcjeDanych;

class TFormImport : public QDialog {
    Q_OBJECT
public:
    TFormImport(TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytulTabeli, QWidget* rodzic = nullptr);
    ~TFormImport() override;

    // How many rows "Importuj wybrane pozycje" appended.
    int Zaimportowano() const { return fZaimportowano; }

    // "&Załaduj dane z powyższego pliku".
    void btn_Import_ZaladujDaneClick();
    // "W błędnie wypełnionych komórkach ustaw dane domyślne".
    void UstawDaneDomyslneClick();
    void ZaznaczWszystko(bool zaznacz);

    QLabel* lbl_Naglowek;
    QLabel* lbl_CoToJestCSV;  // "[Co to jest plik CSV]", a link to the help page
    QLineEdit* e_Import_PlikCSV;
    QPushButton* btn_Import_Wybierz;
    QCheckBox* cb_Import_JestNaglowek;
    QPushButton* btn_Import_ZaladujDane;
    QTableWidget* grid_Import_Podglad;
    QPushButton* btn_ZaznaczWszystko;
    QPushButton* btn_OdznaczWszystko;
    QPushButton* btn_DaneDomyslne;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void WybierzPlik();
    void OdswiezPodglad();
    void OdswiezPrzyciski();
    void Importuj();

    std::unique_ptr<TImportDanych> fImport;
    int fZaimportowano = 0;
};
