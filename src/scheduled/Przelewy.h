#pragma once
// Transfers between savings entries: the money move with its history record, and the save of the
// savings that follows a transfer when savings are saved automatically.

#include "util/DataICzas.h"

#include <QString>

class TKolekcjeDanych;
class TProjektDB;
class THistoriaPrzelewu;

// Moves `kwota` from the savings entry `idZrodla` to `idCelu` as a transfer (the kind of a debt
// entry plays no part: the source always goes down, the target up) and appends the record of the
// transfer history, marked Dodano with the history's unsaved flag set, so that no reload of
// another table can drop it before the savings are saved.  Raises EBladKolekcji, with nothing
// changed, when either entry is missing, read-only or the same as the other.
THistoriaPrzelewu* WykonajPrzelew(TKolekcjeDanych& k, int idZrodla, int idCelu, double kwota, TDateTime data,
                                  const QString& komentarz);

// Appends the record of a transfer between two savings categories to the transfer history
// (marked Dodano, the history's unsaved flag set) without moving any balance: what
// WykonajPrzelew records, and what a statement import records when it leaves the balances be.
THistoriaPrzelewu* ZapiszPrzelewWHistorii(TKolekcjeDanych& k, int idKategoriiZrodla, int idKategoriiCelu, double kwota,
                                          TDateTime data, const QString& komentarz);

// Saves the savings table (and the transfers with it) after a transfer or a balance-date change.
// Returns true when everything was written: the flags are cleared and the savings reloaded (and,
// with `przeladujHistorie`, the transfer history).  With problems the save report is shown and
// false returned (the caller marks the view modified).  A failure of the write raises EBladBazy.
bool ZapiszOszczednosciPoPrzelewie(TProjektDB& db, bool przeladujHistorie);
