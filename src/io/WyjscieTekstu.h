// Text written to a device a piece at a time: a writer's memory stays that of one piece however
// long the table.

#pragma once

#include "io/BladEksportu.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class TWyjscie {
public:
    explicit TWyjscie(QIODevice& d) : fD(d) { fBufor.reserve(kPorcja + 4096); }
    QString& Tekst() { return fBufor; }
    // After each row: writes the piece when it is large enough.
    void Wiersz() {
        if (fBufor.size() >= kPorcja) Oproznij();
    }
    // Bytes made elsewhere, after the text so far.
    void Bajty(const QByteArray& b) {
        Oproznij();
        Zapisz(b);
    }
    void Zakoncz() { Oproznij(); }

private:
    static constexpr qsizetype kPorcja = 1 << 19;
    void Oproznij() {
        if (fBufor.isEmpty()) return;
        Zapisz(fBufor.toUtf8());
        // Emptied, not cleared: the piece keeps its room, so the next one is not grown again
        // from nothing (a copy of the growing text at every doubling).
        fBufor.resize(0);
    }
    void Zapisz(const QByteArray& b) {
        if (fD.write(b) != b.size()) throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + fD.errorString());
    }
    QIODevice& fD;
    QString fBufor;
};
