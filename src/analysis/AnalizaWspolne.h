#pragma once
// Helpers shared by the engine's source files: the period test of one record date, the
// day-of-week number and an insertion sort that tolerates the rounded comparisons of the
// ranked lists.

#include "analysis/Okres.h"
#include "collections/KolekcjePomocnicze.h"
#include "records/WlasneTypyDanych.h"

#include <cstdint>
#include <vector>

namespace analiza {

template <class T>
inline bool Zywy(const T& r) {
    return r.Zmiany() != Usunieto;
}

// The month key (year * 12 + month - 1) of a month label, or -1 when the label names no month.
// With `wielkoscLiter` the label must be written exactly as the program writes it.
int KluczEtykiety(const QString& etykieta, bool wielkoscLiter);

// Tests record dates against a period.
class TFiltrOkresu {
public:
    TFiltrOkresu(const TOkres& okres, bool wielkoscLiter);
    bool Pasuje(TDateTime d) {
        switch (fRodzaj) {
            case TOkres::Rodzaj::Wszystko: return true;
            case TOkres::Rodzaj::Rok: return fMd.Ustaw(d) && fMd.Rok() == fRok;
            case TOkres::Rodzaj::Miesiac: return fKlucz >= 0 && fMd.Ustaw(d) && fMd.Klucz() == fKlucz;
        }
        return false;
    }

private:
    TOkres::Rodzaj fRodzaj;
    int fRok = 0;
    int fKlucz = -1;
    kolekcje::TMiesiacDaty fMd;
};

// 1 = Sunday … 7 = Saturday.
inline int DzienTygodnia(TDateTime d) {
    // Day 0 of TDateTime (30 December 1899) was a Saturday.
    std::int64_t n = kolekcje::NumerDnia(d) % 7;
    if (n < 0) n += 7;
    return static_cast<int>((n + 6) % 7) + 1;
}

// Rounds to the nearest integer, halves to even.
double ZaokraglijDoParzystej(double v);

// Stable insertion sort: `przed(a, b)` < 0 puts a before b.  The ranked lists compare rounded
// differences, which is not a strict order, so the library sorts are not used on them.
template <class T, class Porownanie>
void SortujWstawianiem(std::vector<T>& v, Porownanie porownaj) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        std::size_t j = i;
        while (j > 0 && porownaj(x, v[j - 1]) < 0) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = x;
    }
}

}  // namespace analiza
