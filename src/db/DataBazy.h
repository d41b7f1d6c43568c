#pragma once
// Reading the dates of the data file while loading.  Nearly every stored date has the form the
// program writes, "yyyy-MM-dd hh:mm"; that form is read here without going through QDate, to
// exactly the value TDateTime::Z gives.  Every other form goes to TDateTime::CzytajTekstBazy.

#include "util/DataICzas.h"

namespace datybazy {

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar.
constexpr long long DniOdEpoki(int rok, unsigned miesiac, unsigned dzien) {
    const int r = rok - (miesiac <= 2 ? 1 : 0);
    const int era = (r >= 0 ? r : r - 399) / 400;
    const unsigned rokEry = static_cast<unsigned>(r - era * 400);
    const unsigned dzienRoku = (153 * (miesiac > 2 ? miesiac - 3 : miesiac + 9) + 2) / 5 + dzien - 1;
    const unsigned dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    return static_cast<long long>(era) * 146097 + static_cast<long long>(dzienEry) - 719468;
}

constexpr unsigned DniMiesiaca(int rok, unsigned miesiac) {
    if (miesiac == 2) return (rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0)) ? 29 : 28;
    return (miesiac == 4 || miesiac == 6 || miesiac == 9 || miesiac == 11) ? 30 : 31;
}

inline bool Cyfra(char c, int& wynik) {
    if (c < '0' || c > '9') return false;
    wynik = wynik * 10 + (c - '0');
    return true;
}

// "yyyy-MM-dd hh:mm" exactly; false for anything else (which the caller reads the long way).
inline bool CzytajKrotka(const char* s, int n, TDateTime& wynik) {
    if (n != 16 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':') return false;
    int r = 0, m = 0, d = 0, g = 0, mi = 0;
    if (!Cyfra(s[0], r) || !Cyfra(s[1], r) || !Cyfra(s[2], r) || !Cyfra(s[3], r) || !Cyfra(s[5], m) ||
        !Cyfra(s[6], m) || !Cyfra(s[8], d) || !Cyfra(s[9], d) || !Cyfra(s[11], g) || !Cyfra(s[12], g) ||
        !Cyfra(s[14], mi) || !Cyfra(s[15], mi))
        return false;
    if (r < 1 || m < 1 || m > 12 || d < 1 || static_cast<unsigned>(d) > DniMiesiaca(r, static_cast<unsigned>(m)) ||
        g > 23 || mi > 59)
        return false;
    // As TDateTime::Z computes it: whole days since 1899-12-30, plus the time of day in ms.
    const double dni = static_cast<double>(DniOdEpoki(r, static_cast<unsigned>(m), static_cast<unsigned>(d)) + 25569);
    const double ulamek = ((g * 60.0 + mi) * 60.0 + 0) * 1000.0 + 0;
    wynik = TDateTime(dni + ulamek / 86400000.0);
    return true;
}

// A stored date in any form the program accepts.
inline bool Czytaj(const char* s, int n, TDateTime& wynik) {
    return CzytajKrotka(s, n, wynik) || TDateTime::CzytajTekstBazy(s, n, wynik);
}

}  // namespace datybazy
