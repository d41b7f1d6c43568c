#pragma once
// OFX statements: 1.x SGML (header lines, leaf tags left open, CHARSET:1250) and 2.x XML, bank
// and credit-card statements, one operation per STMTTRN.

#include "io/OperacjeWyciagu.h"

#include <QByteArray>

TWyciagPliku CzytajOfx(const QByteArray& bajty);

// True when the beginning of a file (its first few KB) looks like this format; cheap, for the
// detection that picks a reader.
bool PrzypominaOfx(const QByteArray& poczatek);
