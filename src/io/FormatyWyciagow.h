#pragma once
// Which format a statement file is in, told by its content (never by its name), and the reading
// of it by that format's reader.
//
//   const TFormatWyciagu f = WykryjFormat(bajty);          // Csv when none of the others
//   if (f != TFormatWyciagu::Csv) {
//       TWyciagPliku w = CzytajWyciag(bajty, f, opcje);
//       if (!w.Blad.isEmpty()) …                           // refused: nothing is imported
//       imp.UstawWyciag(w);
//   }

#include "io/OperacjeWyciagu.h"

#include <QByteArray>

// MT940, camt.053, QIF or OFX when the start of the file looks like one; Csv otherwise.
TFormatWyciagu WykryjFormat(const QByteArray& bajty);

// The statement by the reader of `wymuszony` (Nieznany: the detected format).  A CSV is not read
// here (its table goes through the CSV reader and the layouts): the answer is an empty statement
// of format Csv.
TWyciagPliku CzytajWyciag(const QByteArray& bajty, TFormatWyciagu wymuszony = TFormatWyciagu::Nieznany,
                          const TOpcjeWyciagu& opcje = {});
