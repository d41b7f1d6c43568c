#pragma once
// Export of whatever the main grid shows: the menu "Zapisz aktualny widok jako ..." of the
// "Eksport" buttons (a click on a button itself writes a spreadsheet), the save dialog with the
// proposed name, the writer, and the message.  The grid is described as the core's writers
// want it (io/WidokTabeli.h): the cells as shown, amounts, dates and per cents as such.

#include "io/Eksport.h"

#include <QObject>

#include <memory>

class TUslugiOkna;
class TGrid;
struct TTabelaAnalizy;

class TEksport : public QObject {
    Q_OBJECT
public:
    explicit TEksport(TUslugiOkna& okno);

    // Connects the format items of "popmenu_Export" and the "Eksport" buttons.
    void PodlaczPrzyciski();
    // The whole command: timer off, the save dialog, the writer, the message, timer on.
    void Eksportuj(TFormatEksportu format);

    // The grid as shown: the visible rows and columns in display order (the row numbers and the
    // hidden id left out), mark-up turned into bold and alignment, check boxes as "TAK"/"NIE".
    // `analiza` (when an analysis owns the grid) tells which columns hold ratio bars.
    // The writers read it a row at a time (ZrodloGridu): the grid must stay as it is meanwhile.
    static std::unique_ptr<TZrodloWierszy> ZrodloGridu(const TGrid& grid, const QString& tytul,
                                                       const TTabelaAnalizy* analiza = nullptr);
    static TWidokTabeli OpisGridu(const TGrid& grid, const QString& tytul, const TTabelaAnalizy* analiza = nullptr);

private:
    QString Tytul() const;

    TUslugiOkna& fOkno;
};
