#pragma once
// SWIFT MT940 statements as Polish banks hand them out: one or more statements (:20: to :62F:)
// per file, of one or more accounts, the :86: details as free text or as the banks' numbered
// subfields.  The encoding is told by content (UTF-8, windows-1250, CP852, ISO-8859-2).  A
// statement whose opening balance and movements do not give its closing balance refuses the
// whole file, naming it.

#include "io/OperacjeWyciagu.h"

#include <QByteArray>

TWyciagPliku CzytajMt940(const QByteArray& bajty);

// True when the beginning of a file (its first few KB) looks like this format; cheap, for the
// detection that picks a reader.
bool PrzypominaMt940(const QByteArray& poczatek);
