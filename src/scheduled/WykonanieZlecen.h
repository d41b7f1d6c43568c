#pragma once
// Executing standing orders: one order in memory (TProjektDB::WykonajZlecenieStale), what the
// execution window tells about an order's latest execution, and the execution pass that asks
// about each order in turn and then writes everything the pass did in one transaction.

#include "collections/Lista.h"
#include "records/RekordyPlanowane.h"
#include "util/DataICzas.h"

#include <QString>

#include <functional>
#include <vector>

class TProjektDB;

// The user's answer for one order of a pass.
struct TDecyzjaZlecenia {
    enum TRodzaj {
        Wykonaj,            // OK: execute with the values below
        Pomin,              // "Pomiń tym razem": the period counts as done, amount 0, no entry
        Pozniej,            // "Przypomnij mi później": nothing now, offered again at the next check
        PrzerwijWszystkie,  // stop the pass; the remaining orders are not asked about
    };
    TRodzaj Rodzaj = Pozniej;
    int IdOsoba = -1;
    int IdOszczednosci = -1;
    QString Komentarz;
    double Kwota = 0.0;
    TDateTime Data;
};

// What the execution window shows about the latest execution of an order.
struct TOpisWykonania {
    // "Zlecenie tego typu wykonano ostatni raz: …".
    QString OstatnieWykonanie;
    // "Data wykonywanego właśnie zlecenia:" followed by the state of the order.
    QString PodpisDaty;
    // The order is overdue by more than one period (the caption is shown in red).
    bool Zalegle = false;
    // The moment the date and time pickers start at.
    TDateTime Data;
    // The latest date the execution may carry: one period past the proposed date (none for an
    // order without a period).  A later one would leave the order not due for years.
    bool MaNajpozniej = false;
    TDateTime Najpozniej;
};
TOpisWykonania OpiszWykonanie(const TLista<TZlecenieStale>& historia, const TZlecenieStale& zlecenie,
                              bool pozaKolejnoscia);

struct TWynikPrzebiegu {
    // Orders executed or skipped in memory.
    int Wykonane = 0;
    // Everything the pass did reached the file.
    bool Zapisano = false;
    // The user stopped the pass.
    bool Przerwano = false;
};

// The execution pass over `zlecenia` (pointers into the order lists; they must stay valid until
// the pass has asked about all of them).  Does nothing without persons.  Each order is asked
// about through `zapytaj`; a failed execution is shown and the pass goes on.  When anything was
// executed, the savings, expenses, incomes and the order history are written in one transaction;
// a list's unsaved flag is cleared only when its part was written without problems, and the
// saved lists are reloaded.
TWynikPrzebiegu WykonajPrzebiegZlecen(TProjektDB& db, const std::vector<TZlecenieStale*>& zlecenia,
                                      const std::function<TDecyzjaZlecenia(const TZlecenieStale&)>& zapytaj);
