// The rows of a large table made on two threads: a source with a second reader
// (TZrodloWierszy::Kopia) lets a worker make every other block of rows while the calling thread
// makes the rest and writes them all in order.  Sources without one are read on the calling
// thread alone, as before.

#pragma once

#include "io/WidokTabeli.h"
#include "io/WyjscieTekstu.h"

#include <functional>

// Appends the text of row `wiersz`, read through `zrodlo`, to `tekst`.  It must depend on that
// row alone (and on what nobody changes while the rows are written): it runs on either thread.
using TPiszWiersz = std::function<void(const TZrodloWierszy& zrodlo, int wiersz, QString& tekst)>;

// Whether rows [od, doWiersza) of `t` are made on two threads: a large table whose source has a
// second reader.
bool NaDwochWatkach(const TZrodloWierszy& t, int od, int doWiersza);

// Rows [od, doWiersza) of `t` written to `wy` in order.
void PiszWiersze(const TZrodloWierszy& t, int od, int doWiersza, TWyjscie& wy, const TPiszWiersz& pisz);

// Calls `przejdz(zrodlo, od, do, czesc)` over rows [od, doWiersza): in two halves, the second on
// a worker with its own reader (czesc 1), when the source has one; otherwise once (czesc 0).
// Returns how many parts there were.
int PrzejdzWiersze(const TZrodloWierszy& t, int od, int doWiersza,
                   const std::function<void(const TZrodloWierszy& zrodlo, int od, int doWiersza, int czesc)>& przejdz);
