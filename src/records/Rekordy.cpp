/*
 * Gives a record date's month label, or an empty text for an invalid date.
 */
#include "records/Rekordy.h"

#include "util/FunkcjeWspolne.h"

QString MiesiacRekordu(TDateTime data) {
    if (!data.JestPoprawna()) return QString();
    return EtykietaMiesiaca(data);
}
