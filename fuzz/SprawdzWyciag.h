#pragma once
// What every statement reader promises whatever bytes it is given: a refused file has no
// operations, the operations stay within the cap, an amount that reads is a finite amount of
// whole grosze below a trillion, a date is a real date or none, and an operation's account is
// one of the file's accounts.

#include "WspolneFuzz.h"
#include "io/OperacjeWyciagu.h"
#include "io/TekstWyciagu.h"

#include <cmath>

inline void SprawdzWyciag(const TWyciagPliku& w, TFormatWyciagu format) {
    KASOMIR_OCZEKUJ(w.Format == format, w.Blad);
    if (!w.Blad.isEmpty()) KASOMIR_OCZEKUJ(w.Operacje.isEmpty(), w.Blad);
    KASOMIR_OCZEKUJ(w.Operacje.size() <= kMaksymalnieOperacjiWyciagu, QString::number(w.Operacje.size()));
    for (const TOperacjaWyciagu& o : w.Operacje) {
        if (o.MaKwote) {
            KASOMIR_OCZEKUJ(std::isfinite(o.Kwota) && std::fabs(o.Kwota) < 1e12, QString::number(o.Kwota));
            const double grosze = o.Kwota * 100.0;
            KASOMIR_OCZEKUJ(std::fabs(grosze - std::round(grosze)) < 1e-6, QString::number(o.Kwota, 'f', 6));
        } else {
            KASOMIR_OCZEKUJ(o.Kwota == 0.0, QString::number(o.Kwota));
        }
        KASOMIR_OCZEKUJ(o.Data.isNull() || o.Data.isValid(), o.Data.toString());
        KASOMIR_OCZEKUJ(o.Rachunek.isEmpty() || w.Rachunki.contains(o.Rachunek), o.Rachunek);
        KASOMIR_OCZEKUJ(o.Linia >= 0, QString::number(o.Linia));
    }
}
