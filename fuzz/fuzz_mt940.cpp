// The reader of MT940 statements over any bytes, of the size of a real statement: it never crashes, loops or
// grows without bound, and what it gives keeps the promises of SprawdzWyciag.h.

#include "SprawdzWyciag.h"
#include "io/WyciagMt940.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 128 * 1024) return 0;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    (void)PrzypominaMt940(bajty);
    SprawdzWyciag(CzytajMt940(bajty), TFormatWyciagu::Mt940);
    return 0;
}
