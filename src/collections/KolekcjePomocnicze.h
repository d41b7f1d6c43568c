#pragma once
// Small helpers of the collections: derived values of deposits and offers that the sort orders
// and lookups need, and fast month/day keys of dates for the aggregate queries.

#include "records/Rekordy.h"
#include "records/RekordyPlanowane.h"
#include "util/DataICzas.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace kolekcje {

// ---- dates ---------------------------------------------------------------------------------
// A date as whole milliseconds since the epoch of TDateTime: the key under which dates sort
// (moments closer than a millisecond share a key).
inline std::int64_t KluczDaty(TDateTime d) {
    return static_cast<std::int64_t>(std::llround(d.Wartosc() * 86400000.0));
}

// The day number of a date, rounded to the millisecond as TDateTime does.
inline std::int64_t NumerDnia(TDateTime d) {
    double v = d.Wartosc();
    double calkowite = std::floor(v);
    std::int64_t dni = static_cast<std::int64_t>(calkowite);
    if (std::llround((v - calkowite) * 86400000.0) >= 86400000LL) ++dni;
    return dni;
}

// Year and month of dates walked in bulk: remembers the last day converted, so a run of dates of
// one day costs one conversion.
class TMiesiacDaty {
public:
    // False for a date outside years 1-9999 (it has no month label).
    bool Ustaw(TDateTime d);
    int Rok() const { return fRok; }
    int Miesiac() const { return fMiesiac; }
    // year * 12 + month - 1: consecutive months have consecutive keys.
    int Klucz() const { return fRok * 12 + fMiesiac - 1; }

private:
    std::int64_t fDzien = INT64_MIN;
    bool fPoprawna = false;
    int fRok = 0;
    int fMiesiac = 0;
};

// The month label of a month key.
QString EtykietaKlucza(int klucz);

// ---- deposits and offers ------------------------------------------------------------------------
// The offer's term in days: units of 1, 7, 30 or 365 days; an unset unit takes the number as it is.
std::int64_t OkresLokatyIloscDni(const THarmonogramLokatyBankowej& h);
// "3M", "14D", "1R"; empty for an unset unit.
QString NazwaDepozytu(const THarmonogramLokatyBankowej& h);
// "Bank - Nazwa 3M (3,50%)": the offers' key in lookups and drop-down lists.
QString BankNazwaOprocentowanie(const THarmonogramLokatyBankowej& h);
// The deposit's start moved by its term (calendar months and years); the zero date for an unset
// unit.
TDateTime SzacowanaDataZakonczenia(const TLokata& l);
// Whole days between start and estimated end.
std::int64_t OkresLokatyWDniach(const TLokata& l);

// ---- the text a row is known by ---------------------------------------------------------------
// A category's description, a person's "first last", an offer's "Bank - Nazwa 3M (3,50%)", the
// name of a standing order, a plan or a deposit: what drop-down lists show and lookups compare.
// Rows of other tables have no text of their own (empty); the table descriptions say which
// tables are looked up by it.
template <class T>
QString OpisWiersza(const T& r) {
    if constexpr (std::is_same_v<T, TOsoba>)
        return r.Imie() + QLatin1Char(' ') + r.Nazwisko();
    else if constexpr (std::is_same_v<T, THarmonogramLokatyBankowej>)
        return BankNazwaOprocentowanie(r);
    else if constexpr (requires { r.Opis(); })
        return r.Opis();
    else if constexpr (requires { r.Nazwa(); })
        return r.Nazwa();
    else
        return QString();
}

}  // namespace kolekcje
