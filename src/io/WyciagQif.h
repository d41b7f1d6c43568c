#pragma once
// QIF as other home-finance programs export it: !Account blocks, !Type: sections of bank, cash,
// card and asset/liability registers, records ended by ^, splits as one operation each.  The
// day/month order of dates like 01/02/2025 is told from the file's values, else taken from
// `opcje` (and, when left to the reader, marked uncertain).

#include "io/OperacjeWyciagu.h"

#include <QByteArray>

TWyciagPliku CzytajQif(const QByteArray& bajty, const TOpcjeWyciagu& opcje = {});

// True when the beginning of a file (its first few KB) looks like this format; cheap, for the
// detection that picks a reader.
bool PrzypominaQif(const QByteArray& poczatek);
