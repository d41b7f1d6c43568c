/*
 * Computes standing-order timing from the order lists and the execution history, which is only
 * read here. Frequencies become day counts through CzestotliwoscIloscDni, and every date
 * computation here adds that count with DodajDni. The latest history record of an order, chosen by
 * Pozniejsze, is the base for both the next expected moment and the due check. ZleceniaDoWykonania
 * runs SprawdzCzyTrzebaWykonacZlecenie over both order lists and rescans the history for each
 * order, while OstatnieWykonaniaZlecen gathers the latest record of every order in one scan.
 */
#include "scheduled/TerminyZlecen.h"

#include "util/FunkcjeWspolne.h"

#include <cmath>
#include <limits>

namespace {

// The period returned for manual orders. SprawdzCzyTrzebaWykonacZlecenie and
// PobierzIloscDniDoWykonania return before using it, but PobierzDateDodaniaTegoZleceniaDoBazy adds
// it unchanged for a manual history record.
constexpr double kRecznieIloscDni = 2147483647.0;

// Calendar months later, same time of day; QDate::addMonths already moves a missing day of
// month back to the month's last day.
double DniDoPrzesunieciaOMiesiace(TDateTime od, int miesiace) {
    const QDate d = od.Data();
    // An invalid start date gives a zero-day period.
    if (!d.isValid()) return 0.0;
    // Example: starting on the 31st of a month that is followed by a 30-day month, addMonths(1)
    // lands on the 30th, so one month counts as 30 days.
    return static_cast<double>(d.daysTo(d.addMonths(miesiace)));
}

// True when `a` is a later execution than `b`: later date, equal dates by the lower id.
bool Pozniejsze(const TZlecenieStale& a, const TZlecenieStale& b) {
    const int r = TDateTime::Porownaj(a.Data(), b.Data());
    if (r != 0) return r > 0;
    // With equal dates the record with the lower id counts as later, so the choice among records
    // of one day does not depend on list order.
    return a.Id() < b.Id();
}

}  // namespace

double CzestotliwoscIloscDni(TCzestotliwosc czestotliwosc, TDateTime od) {
    switch (czestotliwosc) {
        case czCodziennie: return 1.0;
        case czCoTydzien: return 7.0;
        case czCoMiesiac: return DniDoPrzesunieciaOMiesiace(od, 1);
        case czCoDwaMiesiace: return DniDoPrzesunieciaOMiesiace(od, 2);
        case czCoKwartal: return DniDoPrzesunieciaOMiesiace(od, 3);
        case czCoPolRoku: return DniDoPrzesunieciaOMiesiace(od, 6);
        case czCoRok: return DniDoPrzesunieciaOMiesiace(od, 12);
        case czUruchamianeRecznie: return kRecznieIloscDni;
        // This covers czNigdy and any value outside the listed enumerators; a zero period leaves
        // the date unchanged when added.
        default: return 0.0;
    }
}

double CzestotliwoscIloscDni(const TZlecenieStale& zlecenie) {
    return CzestotliwoscIloscDni(zlecenie.Czestotliwosc(), zlecenie.Data());
}

TDateTime PobierzDateDodaniaTegoZleceniaDoBazy(const TZlecenieStale& historia) {
    // Only the day comes from the record. The time of day is the clock's current one without
    // milliseconds, so the result shifts with the moment of the call; the period is counted from
    // the record's own date and frequency.
    const QTime teraz = Zegar::Teraz().time();
    const QTime czas(teraz.hour(), teraz.minute(), teraz.second());
    const TDateTime dzien = TDateTime::Z(historia.Data().Data(), czas);
    return dzien.DodajDni(CzestotliwoscIloscDni(historia));
}

double PobierzIloscDniDoWykonania(const TZlecenieStale& zlecenie, const TZlecenieStale* ostatnie) {
    // NaN marks an order without a previous execution, distinct from every real distance and from
    // the infinity below.
    if (!ostatnie) return std::numeric_limits<double>::quiet_NaN();
    const TCzestotliwosc c = zlecenie.Czestotliwosc();
    if (c == czNigdy || c == czUruchamianeRecznie) return std::numeric_limits<double>::infinity();
    const TDateTime oczekiwana = PobierzDateDodaniaTegoZleceniaDoBazy(*ostatnie);
    // Example: an expected moment 3.456 days ahead gives 3.46, and one 1.5 days past gives -1.5.
    return Zaokraglij(oczekiwana - TDateTime::Teraz(), -2);
}

const TZlecenieStale* PobierzOstatnieZlecenieDanegoTypuZHistorii(const TLista<TZlecenieStale>& historia,
                                                                 int idZleceniaStalego) {
    const TZlecenieStale* wynik = nullptr;
    for (const auto& h : historia) {
        if (h->IdZleceniaStalego() != idZleceniaStalego) continue;
        // The first match is taken as is, and later matches replace it only when Pozniejsze ranks
        // them later; each call makes one linear pass.
        if (!wynik || Pozniejsze(*h, *wynik)) wynik = h.get();
    }
    return wynik;
}

QHash<int, const TZlecenieStale*> OstatnieWykonaniaZlecen(const TLista<TZlecenieStale>& historia) {
    QHash<int, const TZlecenieStale*> wynik;
    for (const auto& h : historia) {
        // operator[] inserts a nullptr slot for an unseen order id and returns a reference to it,
        // so the slot is compared and filled in place without a second lookup.
        const TZlecenieStale*& biezace = wynik[h->IdZleceniaStalego()];
        if (!biezace || Pozniejsze(*h, *biezace)) biezace = h.get();
    }
    return wynik;
}

bool SprawdzCzyTrzebaWykonacZlecenie(const TZlecenieStale* zlecenie, const TLista<TZlecenieStale>& historia) {
    // Orders added, changed or deleted and not yet saved are never executed.
    if (!zlecenie || zlecenie->Zmiany() != BezZmian || !zlecenie->Aktywne()) return false;
    const TDateTime teraz = TDateTime::Teraz();
    // Not before the order's start moment.
    if (teraz.Wartosc() < zlecenie->Data().Wartosc()) return false;
    // Manual orders (and "never") come up only on demand, the first time too.
    switch (zlecenie->Czestotliwosc()) {
        case czCodziennie:
        case czCoTydzien:
        case czCoMiesiac:
        case czCoDwaMiesiace:
        case czCoKwartal:
        case czCoPolRoku:
        case czCoRok: break;
        default: return false;
    }
    // The history is matched by the order's own id against each record's IdZleceniaStalego.
    const TZlecenieStale* ostatnie = PobierzOstatnieZlecenieDanegoTypuZHistorii(historia, zlecenie->Id());
    if (!ostatnie) return true;
    // Counted from the latest execution: calendar months keep the time of day.
    const TDateTime termin = ostatnie->Data().DodajDni(CzestotliwoscIloscDni(zlecenie->Czestotliwosc(), ostatnie->Data()));
    // Porownaj must be above zero, so a moment that compares equal to the deadline is not yet due;
    // the order's current frequency is counted from the latest execution's full date and time.
    return TDateTime::Porownaj(teraz, termin) > 0;
}

std::vector<TZlecenieStale*> ZleceniaDoWykonania(const TLista<TZlecenieStale>& wydatki,
                                                 const TLista<TZlecenieStale>& przychody,
                                                 const TLista<TZlecenieStale>& historia) {
    std::vector<TZlecenieStale*> wynik;
    // Expense orders come first, then income orders, each in list order; the returned pointers
    // stay owned by the lists.
    for (const auto* lista : {&wydatki, &przychody})
        for (const auto& z : *lista)
            if (SprawdzCzyTrzebaWykonacZlecenie(z.get(), historia)) wynik.push_back(z.get());
    return wynik;
}
