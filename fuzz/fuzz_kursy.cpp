// The readers of what the online features download: the update feed (RSS read with
// QXmlStreamReader) and the rate table (the API's JSON, or a page of the old layout).  The first
// byte picks the reader, the rest is the document.
//
// Besides the sanitizers: the feed reader either refuses with its parse message or answers a
// list whose fields are no longer than an element may be, and refuses every feed over 1 MiB;
// the rate reader never throws, always ends with the złoty row and its list in order, offers in
// the drop-down only currencies that convert, and converting an amount into its own currency
// gives the amount back.

#include "WspolneFuzz.h"
#include "online/Aktualizacje.h"
#include "tools/KursyWalut.h"

#include <QCollator>
#include <QLocale>

#include <cmath>
#include <cstdint>

namespace {

void Kanal(const QByteArray& dane) {
    std::vector<TProgram> lista;
    try {
        lista = CzytajKanal(dane);
    } catch (const EBladAktualizacji& e) {
        KASOMIR_OCZEKUJ(e.Tekst().startsWith(QStringLiteral("Nie udało się parsować pliku XML\r")), e.Tekst());
        return;
    }
    KASOMIR_OCZEKUJ(dane.size() <= kMaxRozmiarKanalu, QString::number(dane.size()));
    for (const TProgram& p : lista) {
        for (const QString* pole : {&p.fTytulAplikacji, &p.fNazwaNaStronieWWW, &p.fURLDoStronyWWW,
                                    &p.fDostepnaWersjaString, &p.fOcena, &p.fLinkDoArchiwum, &p.fDescriptionZeStronyWWW})
            KASOMIR_OCZEKUJ(pole->size() <= kMaxDlugoscElementu, QString::number(pole->size()));
        TProgram kopia = p;
        kopia.fMojaWersjaString = kopia.fDostepnaWersjaString;
        KASOMIR_OCZEKUJ(!kopia.GetDostepnaJestNowaWersja(), kopia.fDostepnaWersjaString);
    }
}

void Kursy(const QByteArray& dane) {
    // The table is sorted in Polish whatever language the machine speaks.
    static const QCollator kolejnosc{QLocale(QLocale::Polish, QLocale::Poland)};
    TKursyWalut k;
    k.ParsujTabele(dane);
    bool zloty = false;
    for (size_t i = 0; i < k.Kursy().size(); ++i) {
        const TKursWaluty& w = k.Kursy()[i];
        zloty = zloty || w.TekstWyboru() == QStringLiteral("Polska - złoty");
        if (i > 0) {
            const TKursWaluty& p = k.Kursy()[i - 1];
            KASOMIR_OCZEKUJ(kolejnosc.compare(p.Kraj(), w.Kraj()) <= 0, p.Kraj() + QStringLiteral(" / ") + w.Kraj());
        }
        const double kurs = w.GetKursSredni();
        KASOMIR_OCZEKUJ(std::isnan(kurs) || (std::isfinite(kurs) && kurs > 0.0), w.KursSredni());
        KASOMIR_OCZEKUJ(std::isfinite(w.GetMnoznik()) && w.GetMnoznik() > 0.0, w.KodWaluty());
    }
    KASOMIR_OCZEKUJ(zloty, QStringLiteral("no złoty row"));
    for (const QString& nazwa : k.NazwyWalut()) {
        KASOMIR_OCZEKUJ(!k.MaKursy() || k.ZnajdzWalute(nazwa) != nullptr, nazwa);
        if (!k.ZnajdzWalute(nazwa)) continue;
        const double wynik = k.Przelicz(nazwa, nazwa, 100.0);
        KASOMIR_OCZEKUJ(!std::isfinite(wynik) || std::fabs(wynik - 100.0) < 1e-6, nazwa);
        KASOMIR_OCZEKUJ(!k.PrzeliczWalute(nazwa, QStringLiteral("Polska - złoty"), 1.0).isEmpty() ||
                            !std::isfinite(k.Przelicz(nazwa, QStringLiteral("Polska - złoty"), 1.0)),
                        nazwa);
    }
    k.WierszeTabeli(1000.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar == 0 || rozmiar > 2 * 1024 * 1024) return 0;
    const QByteArray dokument(reinterpret_cast<const char*>(dane + 1), static_cast<qsizetype>(rozmiar - 1));
    if (dane[0] % 2 == 0) Kanal(dokument);
    else Kursy(dokument);
    return 0;
}
