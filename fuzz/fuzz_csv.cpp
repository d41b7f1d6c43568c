// The CSV reader and the statement's amount and date readers over any bytes: the table is
// rectangular, within the reader's bound of cells (or empty, with the reason), and survives being
// written back with RFC 4180 quoting and read again; an amount that reads is finite and reads
// back from its own two-decimal form, and a date that reads exists.  Inputs up to the size of a
// real statement: a wide row among many short ones is what once asked for gigabytes.

#include "WspolneFuzz.h"
#include "io/CzytnikCSV.h"
#include "io/WartosciWyciagu.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>

namespace {

constexpr qsizetype kNajwiecejKomorekSprawdzanych = 100'000;

QString Zapisz(const TTablicaCSV& t, QChar sep) {
    QStringList wiersze;
    for (const QStringList& w : t) {
        QStringList pola;
        for (QString p : w) pola << QLatin1Char('"') + p.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        wiersze << pola.join(sep);
    }
    return wiersze.join(QStringLiteral("\r\n"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 256 * 1024) return 0;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    const QString tekst = TCSVreader::Dekoduj(bajty);
    const QChar sep = TCSVreader::WykryjSeparator(tekst);
    KASOMIR_OCZEKUJ(sep == QLatin1Char(';') || sep == QLatin1Char(','), tekst);
    QList<TWierszCSV> opisy;
    QString blad;
    const TTablicaCSV t = TCSVreader::Parsuj(tekst, sep, &opisy, &blad);
    KASOMIR_OCZEKUJ(blad.isEmpty() || t.isEmpty(), blad);
    KASOMIR_OCZEKUJ(opisy.size() == t.size(), blad);
    if (!t.isEmpty())
        KASOMIR_OCZEKUJ(t.size() * t.first().size() <= TCSVreader::kMaksymalnieKomorek &&
                            t.first().size() <= TCSVreader::kMaksymalnieKolumn,
                        QString::number(t.size()));
    for (qsizetype i = 0; i < t.size(); ++i) {
        KASOMIR_OCZEKUJ(t[i].size() == t.first().size(), tekst.left(200));
        KASOMIR_OCZEKUJ(opisy[i].Komorek >= 1 && opisy[i].Komorek <= t[i].size(), tekst.left(200));
    }
    if (!blad.isEmpty()) return 0;
    // The round trip and the cell checks below hold two more copies of the table: on the
    // largest tables the reader allows (millions of cells from a few kilobytes of separators)
    // they cost a gigabyte under the sanitizer and say nothing the smaller tables do not.
    if (!t.isEmpty() && t.size() * t.first().size() > kNajwiecejKomorekSprawdzanych) return 0;
    KASOMIR_OCZEKUJ(TCSVreader::Parsuj(Zapisz(t, sep), sep) == t, tekst.left(200));

    QStringList daty;
    for (const QStringList& w : t) {
        for (const QString& komorka : w) {
            double k = 0.0;
            if (CzytajKwoteWyciagu(komorka, k)) {
                KASOMIR_OCZEKUJ(std::isfinite(k) && std::fabs(k) < 1e16, komorka);
                double z = 0.0;
                KASOMIR_OCZEKUJ(CzytajKwoteWyciagu(QString::number(k, 'f', 2), z) && z == k, komorka);
            }
            TDateTime d;
            for (const char* f : {"yyyy-MM-dd", "d.M.yy", "dMyyyy"})
                if (CzytajDateWyciagu(komorka, QString::fromLatin1(f), d))
                    KASOMIR_OCZEKUJ(d.JestPoprawna() && d.Data().isValid(), komorka);
            if (daty.size() < 50) daty << komorka;
        }
    }
    const QString format = WykryjFormatDaty(daty, QStringLiteral("yyyy-MM-dd"));
    KASOMIR_OCZEKUJ(FormatyDatWyciagu().contains(format), format);
    return 0;
}
