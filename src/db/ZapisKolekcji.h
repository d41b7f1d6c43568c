#pragma once
// What the save command reports back to the window that asked for it.

#include "records/WlasneTypyDanych.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TOszczednosc;
class TZlecenieStale;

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

// What a save of several lists in one transaction reports back.
struct TWynikZapisuRazem {
    // Per list, in the order asked for: the lines of its report, empty when all its changes were
    // written.
    std::vector<std::pair<TTabele, QStringList>> Raporty;
    // Nothing was written: a check kept back a record that had to be written with the others.
    bool Wstrzymano = false;
};

// The records one executed standing order touched in memory.
struct TWykonaneZlecenie {
    TZlecenieStale* Historia = nullptr;
    TOszczednosc* Oszczednosc = nullptr;
    // The expense or income entered (none for an amount of 0).
    const void* Wpis = nullptr;
};
