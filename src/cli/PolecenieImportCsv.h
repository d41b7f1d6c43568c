#pragma once
// kasomir-cli import-csv and import: a bank statement into the data file (PolecenieImportCsv.cpp).

#include <QStringList>

// The arguments after "import-csv"; the exit code (0 done, 1 error, 2 wrong use).
int PolecenieImportCsv(const QStringList& argumenty);

// The arguments after "import": a statement of any format (CSV, MT940, camt.053, QIF, OFX), told
// by its content or by --format, with the options and the preview of import-csv.
int PolecenieImport(const QStringList& argumenty);
