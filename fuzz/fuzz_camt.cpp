// The reader of camt.053 XML (a DOCTYPE, entities, deep nesting and long texts included) over any bytes, of the size of a real statement: it never crashes, loops or
// grows without bound, and what it gives keeps the promises of SprawdzWyciag.h.

#include "SprawdzWyciag.h"
#include "io/WyciagCamt.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 128 * 1024) return 0;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    (void)PrzypominaCamt053(bajty);
    SprawdzWyciag(CzytajCamt053(bajty), TFormatWyciagu::Camt053);
    return 0;
}
