#include "io/WyciagOfx.h"

TWyciagPliku CzytajOfx(const QByteArray& bajty) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Ofx;
    (void)bajty;
    w.Blad = QStringLiteral("Ten format nie jest jeszcze obsługiwany.");
    return w;
}

bool PrzypominaOfx(const QByteArray& poczatek) {
    (void)poczatek;
    return false;
}
