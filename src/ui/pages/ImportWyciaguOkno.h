#pragma once
// The bank-statement import in the main window: "Importuj dane dla zestawienia operacji z konta
// bankowego" opens TFormImporterPlikowCSV, then imports what the user checked and saves or marks
// the tables it changed.

#include <QObject>

class TFormGlowny;

class TImportWyciaguOkno : public QObject {
    Q_OBJECT
public:
    explicit TImportWyciaguOkno(TFormGlowny& okno);

    // Connects the item of the import menu.
    void PodlaczPrzyciski();
    void ImportujdanezplikuCSV1Click();

private:
    TFormGlowny& fOkno;
};
