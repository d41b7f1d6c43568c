// Month labels ("wrzesień 2014") read back from any text: either a conversion error or the first
// day of a valid month whose own label reads as the same day; the month filter agrees.

#include "WspolneFuzz.h"
#include "util/FunkcjeWspolne.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 1024) return 0;
    const QString etykieta = TekstZWejscia(dane, rozmiar);
    const int numer = NumerMiesiaca(etykieta);
    KASOMIR_OCZEKUJ(numer >= -1 && numer <= 11, etykieta);
    const QString filtr = FiltrMiesiaca(etykieta);

    TDateTime data;
    try {
        data = DataZEtykietyMiesiaca(etykieta);
    } catch (const EBladKonwersji&) {
        KASOMIR_OCZEKUJ(filtr.isEmpty(), etykieta);
        return 0;
    }
    KASOMIR_OCZEKUJ(numer >= 0, etykieta);
    KASOMIR_OCZEKUJ(!filtr.isEmpty(), etykieta);
    KASOMIR_OCZEKUJ(data.JestPoprawna(), etykieta);
    KASOMIR_OCZEKUJ(data.DzienMiesiaca() == 1 && data.Miesiac() == numer + 1, etykieta);
    KASOMIR_OCZEKUJ(data == data.Dzien(), etykieta);
    const QString wlasna = EtykietaMiesiaca(data);
    KASOMIR_OCZEKUJ(DataZEtykietyMiesiaca(wlasna) == data, etykieta + QStringLiteral(" -> ") + wlasna);
    return 0;
}
