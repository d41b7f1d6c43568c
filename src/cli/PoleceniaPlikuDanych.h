#pragma once
// kasomir-cli commands on the data file as a whole.

#include <QStringList>

//   kasomir-cli kopia DATA_FILE [FOLDER]   the backup copy with its report
int PolecenieKopia(const QStringList& argumenty);
//   kasomir-cli kompresuj DATA_FILE        compacting, sizes before and after
int PolecenieKompresuj(const QStringList& argumenty);
