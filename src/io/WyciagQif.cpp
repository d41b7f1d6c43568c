#include "io/WyciagQif.h"

TWyciagPliku CzytajQif(const QByteArray& bajty, const TOpcjeWyciagu& opcje) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Qif;
    (void)bajty;
    (void)opcje;
    w.Blad = QStringLiteral("Ten format nie jest jeszcze obsługiwany.");
    return w;
}

bool PrzypominaQif(const QByteArray& poczatek) {
    (void)poczatek;
    return false;
}
