#pragma once
// What the save command reports back to the window that asked for it.

#include <QString>
#include <QStringList>

struct TWynikZapisuTabeli {
    // Every change of the table was written and its unsaved flag cleared.
    bool Zapisano = false;
    // Nothing was attempted: no table to save, a guard refused, or the user chose to cancel at
    // the question.
    bool Przerwano = false;
    // The statements could not be written: nothing was committed, every record and the table's
    // unsaved flag are as they were (or the reload after a committed write failed).
    bool Blad = false;
    // The lines of the save report (records the checks skipped); empty when all were written.
    QStringList Raport;
    // The cause of the failure, when Blad.
    QString TekstBledu;
};
