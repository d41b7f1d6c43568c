#pragma once
// kasomir-cli kursy: the national bank's rate table, or one conversion, for scripts.

#include <QStringList>

// Arguments after "kursy"; answers the exit code.
int PolecenieKursy(const QStringList& argumenty);
