#pragma once
// The "Import" buttons of the data pages: rows of a semicolon-separated file appended to the
// table the grid shows (ui/dialogs/FormImport.h), then the table shown again and the count
// reported.

#include <QObject>

class TUslugiOkna;

class TImportTabeli : public QObject {
    Q_OBJECT
public:
    explicit TImportTabeli(TUslugiOkna& okno);

    // Connects every "btn_Import_…" button of the ribbon.
    void PodlaczPrzyciski();
    // The command: timer off, the checks of the shown table, the window, the report, timer on.
    void btn_Import_WydatkiClick();

private:
    TUslugiOkna& fOkno;
};
