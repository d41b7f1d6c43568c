#pragma once
// When standing orders come round: the length of one period of a frequency, the moment the next
// execution is expected after a history record, the days left until then, and the latest
// execution of an order in the history.

#include "collections/Lista.h"
#include "records/RekordyPlanowane.h"
#include "util/DataICzas.h"

#include <QHash>

#include <vector>

// Days of one period of the frequency, counted from `od`: 1 and 7 for daily and weekly orders,
// the whole days to the same moment 1, 2, 3, 6 or 12 calendar months later (a day of month the
// shorter month lacks becomes its last day), 2147483647 for manual orders, 0 for "never" and
// any other value.
double CzestotliwoscIloscDni(TCzestotliwosc czestotliwosc, TDateTime od);
// The same for a record, counted from its own date.
double CzestotliwoscIloscDni(const TZlecenieStale& zlecenie);

// On a history record: the day of its execution at the current time of day (whole seconds),
// moved on by one period of its frequency.
TDateTime PobierzDateDodaniaTegoZleceniaDoBazy(const TZlecenieStale& historia);

// Days from now to the next execution of an order whose latest execution is `ostatnie`:
// not-a-number without one, +infinity for orders that never come due by themselves ("never" and
// manual), otherwise the distance rounded to two decimals, negative once the date has passed.
double PobierzIloscDniDoWykonania(const TZlecenieStale& zlecenie, const TZlecenieStale* ostatnie);

// The latest history record of an order (latest date first, equal dates by the lower id), or
// nullptr when the order has never been executed.
const TZlecenieStale* PobierzOstatnieZlecenieDanegoTypuZHistorii(const TLista<TZlecenieStale>& historia,
                                                                 int idZleceniaStalego);
// The latest record of every order that has one, in one pass over the history.
QHash<int, const TZlecenieStale*> OstatnieWykonaniaZlecen(const TLista<TZlecenieStale>& historia);

// Whether the order is due now: a saved (BezZmian), active order whose start date has come, that
// has never been executed or whose latest execution lies more than one period (plus 1 ms) back.
// Orders that never come due by themselves ("never", manual, unknown frequencies) never are.
bool SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie, const TLista<TZlecenieStale>& historia);

// The due orders: the expense orders in list order, then the income orders.
std::vector<TZlecenieStale*> ZleceniaDoWykonania(const TLista<TZlecenieStale>& wydatki,
                                                 const TLista<TZlecenieStale>& przychody,
                                                 const TLista<TZlecenieStale>& historia);
