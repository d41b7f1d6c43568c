#pragma once
// What the save command reports back to the window that asked for it.

#include <QString>
#include <QStringList>

struct TWynikZapisuTabeli {
    // Every change of the table was written and its unsaved flag cleared.
    bool Zapisano = false;
    // Nothing was attempted: a guard refused, or the user chose to cancel at the question.
    bool Przerwano = false;
    // The statements could not be written: nothing was committed, every record and the table's
    // unsaved flag are as they were, and the error box has been shown.
    bool Blad = false;
    // The lines of the save report (records the checks skipped); empty when all were written.
    QStringList Raport;
    // The cause shown in the error box, when Blad.
    QString TekstBledu;
};
