#include "io/FormatyWyciagow.h"

#include "io/WyciagCamt.h"
#include "io/WyciagMt940.h"
#include "io/WyciagOfx.h"
#include "io/WyciagQif.h"

namespace {

// The readers' predicates look at the start of a file; a few kilobytes hold any header (an OFX
// SGML header, an XML prolog with comments, the first MT940 tags).
constexpr qsizetype kPoczatek = 8192;

}  // namespace

TFormatWyciagu WykryjFormat(const QByteArray& bajty) {
    const QByteArray poczatek = bajty.left(kPoczatek);
    // OFX 2.x and camt.053 are both XML: OFX's own header or root tells it apart first.
    if (PrzypominaOfx(poczatek)) return TFormatWyciagu::Ofx;
    if (PrzypominaCamt053(poczatek)) return TFormatWyciagu::Camt053;
    if (PrzypominaMt940(poczatek)) return TFormatWyciagu::Mt940;
    if (PrzypominaQif(poczatek)) return TFormatWyciagu::Qif;
    return TFormatWyciagu::Csv;
}

TWyciagPliku CzytajWyciag(const QByteArray& bajty, TFormatWyciagu wymuszony, const TOpcjeWyciagu& opcje) {
    const TFormatWyciagu format = wymuszony == TFormatWyciagu::Nieznany ? WykryjFormat(bajty) : wymuszony;
    TWyciagPliku w;
    switch (format) {
    case TFormatWyciagu::Mt940: w = CzytajMt940(bajty); break;
    case TFormatWyciagu::Camt053: w = CzytajCamt053(bajty); break;
    case TFormatWyciagu::Qif: w = CzytajQif(bajty, opcje); break;
    case TFormatWyciagu::Ofx: w = CzytajOfx(bajty); break;
    case TFormatWyciagu::Csv:
    case TFormatWyciagu::Nieznany: w.Format = TFormatWyciagu::Csv; return w;
    }
    w.Format = format;
    return w;
}
