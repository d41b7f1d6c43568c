#pragma once
// The data import's own description of each table it takes: the column layout (as the grid
// shows the table), what each column means to the import (an amount, a date, a text that names
// a category or a person, a check box), the key a row may hold only once, the warning when some
// rows cannot be imported, and how a row becomes a new entry.  TImportDanych reads it instead
// of deciding by the table in each of its steps, so a table's import is described in one place.

#include "io/WierszImportu.h"
#include "records/WlasneTypyDanych.h"

#include <QString>

#include <vector>

class TKolekcjeDanych;

// What a column of the layout means to the import.
struct TRolaKolumnyImportu {
    enum class Rodzaj { Tekst, Kwota, Data, Odwolanie, TakNie, TypOszczednosci };
    Rodzaj rodzaj = Rodzaj::Tekst;
    // Kwota: it must be above zero (money that moved, not a balance).  Data: it must be given.
    // TakNie: the value of an empty cell.
    bool wymog = false;
    // Odwolanie: the row's id it fills, the table its text is looked up in (whose default an
    // unresolved one gets), and the reason in front of the text when nothing has that text.
    int TWierszImportuDanych::*id = nullptr;
    TTabele tabela = Pusta;
    const char* brak = nullptr;
    // TakNie: the row's flag it fills.
    bool TWierszImportuDanych::*flaga = nullptr;
};

struct TOpisImportu {
    TTabele tabela;
    // The layout written as a definition ("KWOTA:&;NACO;…") and read into columns.
    QString definicja;
    std::vector<TKolumnaImportu> kolumny;
    // Per column, the index of the grid's column title (TTabela) it is shown under.
    std::vector<int> tytuly;
    // Per column, what it means.
    std::vector<TRolaKolumnyImportu> role;
    // What may be in the table once: a row's key (empty when the row has none to check), whether
    // a live entry has it already, and the reason given when it is taken.  nullptr: no such key.
    QString (*klucz)(const TWierszImportuDanych&) = nullptr;
    bool (*istnieje)(TKolekcjeDanych&, const QString& klucz) = nullptr;
    const char* zajety = nullptr;
    // The warning when some rows cannot be imported.
    const char* komunikat = nullptr;
    // The largest id of the table (cos: whether it has a row at all) and the appending of a row.
    int (*najwiekszeId)(TKolekcjeDanych&, bool& cos) = nullptr;
    void (*dodaj)(TKolekcjeDanych&, int id, const TWierszImportuDanych&) = nullptr;
};

// The description of a table the import takes, nullptr for any other table.
const TOpisImportu* OpisImportu(TTabele tabela);
// In a layout's titles: the title of the savings' kind, which the grid does not show.
constexpr int kTytulTypuOszczednosci = -1;
// The warning for a table without a description of its own.
const char* KomunikatNieimportowalnychDomyslny();
