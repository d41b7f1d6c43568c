#pragma once
// The bank-statement import in the main window: "Importuj dane dla zestawienia operacji z konta
// bankowego" opens TFormImporterPlikowCSV, then imports what the user checked and saves or marks
// the tables it changed.

#include <QObject>

class TUslugiOkna;

class TImportWyciaguOkno : public QObject {
    Q_OBJECT
public:
    explicit TImportWyciaguOkno(TUslugiOkna& okno);

    // Connects the item of the import menu.
    void PodlaczPrzyciski();
    void ImportujdanezplikuCSV1Click();

private:
    TUslugiOkna& fOkno;
};
