// The reader of dates stored in the data file.  Any bytes: the fast reader of the usual form and
// the general reader agree to the bit, whatever reads is a valid date, and a date written back
// in the stored form reads again as the same minute.

#include "WspolneFuzz.h"
#include "db/DataBazy.h"
#include "util/DataICzas.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 256) return 0;
    const char* s = reinterpret_cast<const char*>(dane);
    const int n = static_cast<int>(rozmiar);
    const QString opis = QString::fromLatin1(s, n);

    TDateTime szybka, ogolna, razem;
    const bool czytaSzybka = datybazy::CzytajKrotka(s, n, szybka);
    const bool czytaOgolna = TDateTime::CzytajTekstBazy(s, n, ogolna);
    const bool czytaRazem = datybazy::Czytaj(s, n, razem);
    KASOMIR_OCZEKUJ(czytaRazem == (czytaSzybka || czytaOgolna), opis);
    if (czytaSzybka) {
        KASOMIR_OCZEKUJ(czytaOgolna, opis);
        KASOMIR_OCZEKUJ(szybka.Wartosc() == ogolna.Wartosc(), opis);
    }
    if (!czytaRazem) return 0;

    KASOMIR_OCZEKUJ(razem.JestPoprawna(), opis);
    const QString zapisana = razem.NaTekstBazy();
    KASOMIR_OCZEKUJ(zapisana.size() == 16, opis + QStringLiteral(" -> ") + zapisana);
    TDateTime ponownie;
    KASOMIR_OCZEKUJ(TDateTime::CzytajTekstBazy(zapisana, ponownie), zapisana);
    // The stored form keeps minutes: the difference is under a minute, and never negative.
    const double roznicaMs = (razem - ponownie) * 86400000.0;
    KASOMIR_OCZEKUJ(roznicaMs > -1.0 && roznicaMs < 60000.0, opis + QStringLiteral(" -> ") + zapisana);
    KASOMIR_OCZEKUJ(ponownie.NaTekstBazy() == zapisana, zapisana);
    return 0;
}
