// The reader of QIF files over any bytes, of the size of a real statement: it never crashes, loops or
// grows without bound, and what it gives keeps the promises of SprawdzWyciag.h.

#include "SprawdzWyciag.h"
#include "io/WyciagQif.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 128 * 1024) return 0;
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    (void)PrzypominaQif(bajty);
    // Each way of taking the dates: the answer given is never uncertain, and it moves only dates.
    const TWyciagPliku sama = CzytajQif(bajty);
    SprawdzWyciag(sama, TFormatWyciagu::Qif);
    for (TKolejnoscDaty k : {TKolejnoscDaty::DzienMiesiac, TKolejnoscDaty::MiesiacDzien}) {
        TOpcjeWyciagu opcje;
        opcje.KolejnoscDaty = k;
        const TWyciagPliku w = CzytajQif(bajty, opcje);
        SprawdzWyciag(w, TFormatWyciagu::Qif);
        KASOMIR_OCZEKUJ(!w.KolejnoscDatyNiepewna, w.Blad);
        KASOMIR_OCZEKUJ(w.Operacje.size() == sama.Operacje.size(), w.Blad);
        for (qsizetype i = 0; i < w.Operacje.size(); ++i)
            KASOMIR_OCZEKUJ(w.Operacje[i].Kwota == sama.Operacje[i].Kwota, QString::number(i));
    }
    return 0;
}
