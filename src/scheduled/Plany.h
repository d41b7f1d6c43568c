#pragma once
// Planned payments: the derived values of a plan (state, month, reminder group) that the
// reminder window, the pass of plans to enter and the planner add-on share.

#include "records/RekordyPlanowane.h"
#include "util/DataICzas.h"

#include <QString>

namespace StanPlanu {
inline constexpr int Wykonany = 0;
inline constexpr int Oczekujacy = 2;
inline constexpr int Zalegly = 3;
}  // namespace StanPlanu

// Groups of the reminder window.
namespace GrupaPlanu {
inline constexpr int Brak = -1;        // a done plan
inline constexpr int Dzisiaj = 0;      // "Płatności planowane na dzień dzisiejszy"
inline constexpr int TenMiesiac = 1;   // "Płatności planowane na ten miesiąc"
inline constexpr int Zalegle = 2;      // "Zaległe planowane płatności"
}  // namespace GrupaPlanu

// 0 when done; 3 (overdue) when `teraz` is later than the plan's date by more than 1 ms; else 2.
int StanPlanuNa(const TPlan& p, TDateTime teraz);
int StanPlanuTeraz(const TPlan& p);
// The plan's month label ("wrzesień 2014") and year.
QString MiesiacPlanu(const TPlan& p);
int RokPlanu(const TPlan& p);
// The group of the plan in the reminder window.
int IdGrupyPlanu(const TPlan& p, TDateTime teraz);
// "Wydatki" or "Przychody".
QString TypPlanuStr(const TPlan& p);
// The group titles by IdGrupy (0 to 2).
QString TytulGrupyPlanow(int idGrupy);

class TKolekcjeDanych;

// Enters a plan as an expense (TypPlanu 0) or an income: a new record at the top of its list
// with id `noweId` and state Dodano, carrying the plan's category, amount (rounded), date and
// comment, the savings category of entry `idOszczednosci` and the person `idOsoba`.  With
// `przeniesKwote` the amount moves out of (into) the savings entry.  Marks the lists changed.
// Raises EBladKolekcji when the savings entry does not exist.
void DodajWpisZPlanu(TKolekcjeDanych& k, const TPlan& p, int noweId, int idOszczednosci, int idOsoba,
                     bool przeniesKwote);
// The id a new expense (TypPlanu 0) or income takes: the largest id of its list plus 1001.
int NoweIdWpisuZPlanu(const TKolekcjeDanych& k, const TPlan& p);
