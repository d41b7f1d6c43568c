// The tolerant number reader over any text: it never fails, never answers anything but a finite
// number, and an amount it shows reads back as the same amount.

#include "WspolneFuzz.h"
#include "util/FunkcjeWspolne.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 4096) return 0;
    const QString tekst = TekstZWejscia(dane, rozmiar);
    const double liczba = TekstNaLiczbe(tekst);
    KASOMIR_OCZEKUJ(std::isfinite(liczba), tekst);

    // What the program stores and shows of it reads back as the same amount.
    const double kwota = Zaokraglij(liczba);
    KASOMIR_OCZEKUJ(std::isfinite(kwota), tekst);
    for (const QString& pokazane : {FormatujKwote(kwota), FormatujLiczbe(kwota), FormatujLiczbeZSeparatorem(kwota),
                                    KwotaDoSQL(kwota)}) {
        const double z = Zaokraglij(TekstNaLiczbe(pokazane));
        KASOMIR_OCZEKUJ(z == kwota, tekst + QStringLiteral(" -> ") + pokazane);
    }
    return 0;
}
