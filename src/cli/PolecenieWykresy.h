#pragma once
// The chart, report and calculator commands of kasomir-cli.

#include <QString>
#include <QStringList>

// Runs `polecenie` ("wykres", "raport", "kalkulator") with its arguments; -1 when it is none of
// them.  Otherwise the exit code: 0 done, 1 an error, 2 wrong use.
int PolecenieWykresow(const QString& polecenie, const QStringList& argumenty);
