/*
 * Maps a statement format to the name shown in the preview and taken by --format, and back. The
 * reverse lookup compares the trimmed, lower-cased text with each format's name, so " ofx " finds
 * Ofx and anything unmatched gives Nieznany.
 */
#include "io/OperacjeWyciagu.h"

QString NazwaFormatu(TFormatWyciagu format) {
    switch (format) {
    case TFormatWyciagu::Csv: return QStringLiteral("CSV");
    case TFormatWyciagu::Mt940: return QStringLiteral("MT940");
    case TFormatWyciagu::Camt053: return QStringLiteral("camt.053");
    case TFormatWyciagu::Qif: return QStringLiteral("QIF");
    case TFormatWyciagu::Ofx: return QStringLiteral("OFX");
    case TFormatWyciagu::Nieznany: break;
    }
    return QString();
}

TFormatWyciagu FormatWyciaguZNazwy(const QString& nazwa) {
    const QString n = nazwa.trimmed().toLower();
    // "camt" alone is what a user types; "camt.053" what the preview shows.
    if (n == QLatin1String("camt")) return TFormatWyciagu::Camt053;
    // Nieznany is left out of the loop, so an empty name matches nothing instead of matching
    // Nieznany's empty name.
    for (TFormatWyciagu f : {TFormatWyciagu::Csv, TFormatWyciagu::Mt940, TFormatWyciagu::Camt053, TFormatWyciagu::Qif,
                             TFormatWyciagu::Ofx})
        if (NazwaFormatu(f).toLower() == n) return f;
    return TFormatWyciagu::Nieznany;
}
