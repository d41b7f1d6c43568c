// The regular-saving and inflation calculators and the desktop calculator search.

#include "tools/Kalkulatory.h"

#include "analysis/Analiza.h"
#include "util/FunkcjeWspolne.h"

#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Converts a UTF-8 literal and is used for the Polish texts here.
QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Shared message texts placed in the result's komunikat field.
const QString kMiesiaceCalkowite = QString::fromUtf8("Ilość miesięcy musi być liczbą całkowitą.");
const QString kLataDodatnie = QString::fromUtf8("Liczba lat musi być większa od zera.");

// ---- regular saving ------------------------------------------------------------------------------

TWynikOszczedzania PoliczOszczedzanie(const QString& kwota, const QString& miesiace, const QString& procent) {
    TWynikOszczedzania w;
    // The amount and rate are parsed before the months are checked, so an error result still
    // carries them.
    w.kwota = TekstNaLiczbe(kwota);
    w.procent = TekstNaLiczbe(procent);
    const double m = TekstNaLiczbe(miesiace);
    // The negated test also fails a NaN month count. Example: "6" fails and "12" passes.
    if (!(m >= 12.0)) {
        w.blad = true;
        w.komunikat = U("Minimalny czas oszczędzania to jeden rok (12 miesięcy).");
        return w;
    }
    // Savings are paid in once a month: "12,5" is a typing slip, not half a payment.
    if (m != std::floor(m)) {
        w.blad = true;
        w.komunikat = kMiesiaceCalkowite;
        return w;
    }
    // The editor takes four digits; a larger number from elsewhere is not a saving plan.
    w.miesiace = int(std::min(m, 9999.0));
    w.wynik = TAnaliza::PoliczKwoteRegularnegoOszczedzania(w.kwota, w.procent, w.miesiace);
    return w;
}

QString TWynikOszczedzania::TekstWyniku(int rozmiarCzcionki) const {
    // The size goes into the opening font tag, and the four values fill the sentence's
    // placeholders, with the rate at two decimals.
    return QStringLiteral("<font size=\"%1\">").arg(rozmiarCzcionki) +
           U("<b>Odkładając co miesiąc %1 na konto z oprocentowaniem %2%<br>i kapitalizacją miesięczną, "
             "po %3 miesiącach uzbierasz <font color=\"clRed\">%4</font>.</b>")
               .arg(FormatujKwote(kwota), FormatujLiczbe(procent, 2), QString::number(miesiace), FormatujKwote(wynik)) +
           U("<br>Wynik uwzględnia 19% podatek od odsetek, pobierany przy każdej kapitalizacji.</font>");
}

// ---- inflation -----------------------------------------------------------------------------------

TWynikInflacji PoliczWplywInflacji(const QString& kwota, const QString& lata, const QString& procent) {
    TWynikInflacji w;
    w.kwota = TekstNaLiczbe(kwota);
    w.procent = TekstNaLiczbe(procent);
    const double l = TekstNaLiczbe(lata);
    // The rate checks come before the years, so a bad rate is reported even when the year count is
    // also bad.
    if (w.procent >= 100.0) {
        w.blad = true;
        w.komunikat = U("Inflacja nie może przekroczyć 100%");
        return w;
    }
    // Prices that fall by 100 % or more leave nothing to compare with.
    if (w.procent <= -100.0) {
        w.blad = true;
        w.komunikat = U("Deflacja nie może osiągnąć 100%");
        return w;
    }
    // Non-finite years count as 0. Other values are rounded to an integer with halfway cases going
    // to even in the default mode (2.5 gives 2) and clamped to ±9999 before the int conversion.
    w.lata = int(std::clamp(std::nearbyint(std::isfinite(l) ? l : 0.0), -9999.0, 9999.0));
    // No year ahead is nothing to compare with: the chart would show today's amount as a future.
    if (w.lata < 1) {
        w.blad = true;
        w.komunikat = kLataDodatnie;
        return w;
    }
    const TListaParDouble pary = TAnaliza::PoliczInflacje(w.kwota, w.procent, w.lata);
    // Degenerate inputs give marker pairs or nothing: the amount then keeps its value.
    w.wartoscKoncowa = pary.empty() ? w.kwota : pary.back().second;

    TWykresAnalizy& c = w.wykres;
    c.trojwymiarowy = false;
    c.powiekszanie = false;
    TSeriaWykresu s;
    s.rodzaj = TRodzajSerii::Liniowa;
    s.tytul = U("Zmiana oszczędności pod wpływem inflacji");
    // The first colour of a seven-colour palette.
    s.kolor = PaletaKolorow(7).front();
    s.pioro = 2;
    s.znaczniki = TZnacznikiSerii::Wartosc;
    s.format = TFormatWartosci::Kwota;
    // Up to 10 years every point gets a value marker; beyond that the step equals the year count,
    // so 25 years marks every 25th point.
    s.coIleZnacznikow = w.lata <= 10 ? 1 : w.lata;
    bool ujemne = false;
    for (const auto& [rok, v] : pary) {
        // Each pair becomes a point at x = year, labelled with the year as a whole number, and any
        // negative value is noted for the axis.
        s.punkty.push_back({rok, v, QString::number(qint64(rok)), 0, false});
        ujemne = ujemne || v < 0.0;
    }
    // An empty pair list adds no series, but the legend below is still filled.
    if (!s.punkty.empty()) c.serie.push_back(std::move(s));
    c.tytulLegendy << U("Jak odczytać poniższe dane?")
                   << U("Przy stałej rocznej inflacji równej %1%,").arg(FormatujLiczbe(w.procent, 2))
                   << U("za %1 lat za %2 kupisz tyle,").arg(QString::number(w.lata), FormatujKwote(w.kwota))
                   << U("co dzisiaj za %1").arg(FormatujKwote(w.wartoscKoncowa));
    c.osLewa.tytul = U("Zmiana oszczędności pod wpływem inflacji");
    // The axis is anchored at zero on the side away from the data: the maximum is fixed at 0 when
    // any value is negative, and the minimum at 0 otherwise.
    if (ujemne) c.osLewa.stalyMax = 0.0;
    else c.osLewa.stalyMin = 0.0;
    c.osDolna.tytul = U("Lata");
    return w;
}

// ---- the desktop's calculator --------------------------------------------------------------------

const QStringList& KalkulatorySystemowe() {
    // The names are tried in this order, and the first one found wins.
    static const QStringList k = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                                  QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    return k;
}

QString ZnajdzKalkulatorSystemowy(const std::function<QString(const QString&)>& szukaj) {
    for (const QString& nazwa : KalkulatorySystemowe()) {
        // A non-empty search function replaces QStandardPaths::findExecutable for every name.
        const QString sciezka = szukaj ? szukaj(nazwa) : QStandardPaths::findExecutable(nazwa);
        if (!sciezka.isEmpty()) return sciezka;
    }
    // An empty string means no calculator was found.
    return {};
}
