#pragma once
// ISO 20022 camt.053 (bank-to-customer statement, versions .001.02 to .001.08): the entries of
// every Stmt, one operation per TxDtls of a batch entry, pending entries marked, reversals
// marked, the OPBD/CLBD balances checked.  Read as untrusted XML: a DOCTYPE refuses the file,
// entities are never expanded, and size, depth and count are capped.

#include "io/OperacjeWyciagu.h"

#include <QByteArray>

TWyciagPliku CzytajCamt053(const QByteArray& bajty);

// True when the beginning of a file (its first few KB) looks like this format; cheap, for the
// detection that picks a reader.
bool PrzypominaCamt053(const QByteArray& poczatek);
