#pragma once
// What the tests of the MT940, camt.053, QIF and OFX readers share: the sample files of
// tests/data/wyciagi/formaty and sums in grosze, so a figure worked out by hand compares exactly.

#include "io/OperacjeWyciagu.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace formatywyciagow {

inline QByteArray Plik(const char* nazwa) {
    QFile f(QString::fromLocal8Bit(qgetenv("KASOMIR_TEST_DATA")) + QStringLiteral("/wyciagi/formaty/") +
            QString::fromUtf8(nazwa));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline qint64 Grosze(double kwota) { return std::llround(kwota * 100.0); }

// The sum of the operations of one account ("" for all), in grosze.
inline qint64 Suma(const TWyciagPliku& w, const QString& rachunek = {}) {
    qint64 s = 0;
    for (const TOperacjaWyciagu& o : w.Operacje)
        if (rachunek.isEmpty() || o.Rachunek == rachunek) s += Grosze(o.Kwota);
    return s;
}

}  // namespace formatywyciagow
