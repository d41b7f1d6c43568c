#pragma once
// kasomir-cli import-csv: a bank statement into the data file (PolecenieImportCsv.cpp).

#include <QStringList>

// The arguments after "import-csv"; the exit code (0 done, 1 error, 2 wrong use).
int PolecenieImportCsv(const QStringList& argumenty);
