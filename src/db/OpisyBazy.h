#pragma once
// The database's own description of each table: the loader that fills its list, the lists kept
// in a spare copy while it is read again, the writer of its changes and where a save keeps the
// texts of the rows it adds.  The loading and the save read it instead of deciding by the table,
// so the code that reads and writes a table is found in one place.  (The facts of a table the
// whole program shares, its storage name and read order among them, are in
// collections/OpisyTabel.h.)
//
// Only forward declarations here: the classes whose code it names include nothing of it.

#include "records/WlasneTypyDanych.h"

#include <QMap>
#include <QString>

#include <vector>

class TProjektDB;
class TBudowaZapisu;

struct TOpisTabeliBazy {
    TTabele tabela = Pusta;
    // Fills the table's list from the file; nullptr for a table without a list.
    void (*wczytaj)(TProjektDB&) = nullptr;
    // The lists the add-ons' tails read back keep a spare copy while they are read again (a
    // reload that fails half-way puts them back): this table's, and those read with it.
    std::vector<TTabele> zapas;
    // Writes the statements of its changes, with its writer's own checks; nullptr: nothing is
    // written.
    void (*zapisz)(TBudowaZapisu&) = nullptr;
    // A dictionary's save keeps the texts of the rows it adds (temporary id -> text), so that
    // the other lists can be pointed at the ids the rows got; nullptr for other tables.
    QMap<int, QString>& (TProjektDB::*noweOpisy)() = nullptr;
};

// The description of one table (every TTabele value has one).
const TOpisTabeliBazy& OpisTabeliBazy(TTabele tabela);
