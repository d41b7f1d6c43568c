#pragma once
// Shared bits of the fuzz targets: a failed expectation ends the run the way a sanitizer does,
// so libFuzzer keeps the input that broke it.

#include <QString>

#include <cstdio>
#include <cstdlib>

#define KASOMIR_OCZEKUJ(warunek, opis)                                                           \
    do {                                                                                         \
        if (!(warunek)) {                                                                        \
            std::fprintf(stderr, "Niespełnione: %s (%s:%d): %s\n", #warunek, __FILE__, __LINE__, \
                         qUtf8Printable(opis));                                                  \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

// The input as text in the three ways outside text reaches the program: UTF-8 (files, the
// settings store), Latin-1 (old 8-bit files) and UTF-16 (what a widget hands over).
inline QString TekstZWejscia(const unsigned char* dane, size_t rozmiar) {
    if (rozmiar == 0) return QString();
    const char* z = reinterpret_cast<const char*>(dane + 1);
    const qsizetype n = static_cast<qsizetype>(rozmiar - 1);
    switch (dane[0] % 3) {
    case 0: return QString::fromUtf8(z, n);
    case 1: return QString::fromLatin1(z, n);
    default: return QString(reinterpret_cast<const QChar*>(z), n / 2);
    }
}
