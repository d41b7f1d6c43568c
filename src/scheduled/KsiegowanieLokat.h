#pragma once
// What the program does once the deposits manager has returned: books the deposit profits it
// left as incomes (in the profit category, created when missing), saves the savings it changed,
// reloads the deposits and the savings and records a savings snapshot.

#include "records/WlasneTypyDanych.h"

#include <functional>

class TKolekcjeDanych;
class TLokata;
class TProjektDB;

// ---- money moves of the deposits manager (in memory; the savings are left flagged unsaved) -------
// Opening a deposit takes its amount out of the chosen savings entry.  False, with nothing
// changed, when the entry cannot take part (absent, deleted, or the read-only deposits summary).
bool PobierzKwoteNaLokate(TKolekcjeDanych& k, const TLokata& lokata, int idOszczednosci);
// Ending a deposit: it stops being active, its amount and the profit go into the chosen savings
// entry, and the profit waits in the profit map under that entry's savings category to be booked
// as an income (without moving the balance a second time).  False, with nothing changed, when the
// entry cannot take part.
bool ZakonczLokate(TKolekcjeDanych& k, TLokata& lokata, int idOszczednosci, double zysk);

struct TSrodowiskoKsiegowania {
    // The base of a new id for a list (the largest id in use in the grid and in the list plus
    // 1000; -1 when there is none).  A new income takes it plus 1, the profit category takes it
    // as it is.
    std::function<int(TTabele)> MaksymalneId;
    // The main grid's row count (the weight of a created category is that plus 9).
    int IloscWierszyGridu = 0;
    // The save command of a table with its report (ZapiszTabele by default).
    std::function<void(TTabele)> Zapisz;
};

// The income categories searched for deposit profits, in this order.
inline constexpr const char* kKategorieZyskowZLokat[] = {"Zysk z lokaty", "Odsetki od lokaty", "Odsetki z lokaty"};

// The id of the income category deposit profits are booked in; -1 when there is none.
int ZnajdzKategorieZyskowZLokat(const TProjektDB& db);

// The whole tail: profits (when any) into incomes and the map emptied, changed savings saved,
// deposits and savings reloaded (keeping any list a failed save left unsaved), the snapshot.
// Running it again books nothing twice: the map is empty after booking.
void ZaksiegujZyskiZLokat(TProjektDB& db, const TSrodowiskoKsiegowania& srodowisko);
