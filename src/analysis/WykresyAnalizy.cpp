// What every chart shares: value formats, mark texts, read-outs, the pies with their merged
// small slices and palettes, the zoom arithmetic and the scroll bars.  The five charts
// themselves are built in WykresyAnalizyBudowa.cpp.

#include "analysis/WykresyAnalizy.h"

#include "util/FunkcjeWspolne.h"

#include <algorithm>
#include <cmath>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Up to two decimals, trailing zeros dropped, thousands separated: "1 234,5".
QString DoDwochMiejsc(double v, bool tysiace) {
    // Builds the digits with the program's number format, with thousands grouped only when
    // `tysiace` is set. Everything after this only trims the fraction, so the integer part and its
    // separators reach the caller unchanged.
    QString t = tysiace ? FormatujLiczbeZSeparatorem(v, 2) : FormatujLiczbe(v, 2);
    const QChar przecinek = FormatyProgramu().SeparatorDziesietny;
    // Zeros are chopped only when a decimal separator is present, so "100" stays "100". "12,50"
    // becomes "12,5", and "12,00" loses both zeros and then the comma, giving "12".
    if (t.contains(przecinek)) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(przecinek)) t.chop(1);
    }
    return t;
}

QString Data(double x) {
    // `x` is a TDateTime day value, written with the program's short date format.
    return TDateTime(x).Formatuj(FormatyProgramu().KrotkiFormatDaty);
}

}  // namespace

QString FormatujWartoscWykresu(double v, TFormatWartosci format) {
    // Each enumerator returns from its own case. The empty string after the switch is reached only
    // by a value outside the enum.
    switch (format) {
        case TFormatWartosci::Liczba: return DoDwochMiejsc(v, false);
        case TFormatWartosci::KwotaKrotka:
            // The short amount keeps the trimmed two decimals and appends the currency symbol
            // after a space. Kwota instead goes through FormatujKwote.
            return DoDwochMiejsc(v, true) + QLatin1Char(' ') + FormatyProgramu().SymbolWaluty;
        case TFormatWartosci::Kwota: return FormatujKwote(v);
        case TFormatWartosci::Procent: return DoDwochMiejsc(v, false) + QLatin1Char('%');
    }
    return {};
}

QString TSeriaWykresu::TekstZnacznika(std::size_t i) const {
    // An index past the last point gives an empty mark rather than reading out of range.
    if (i >= punkty.size()) return {};
    const TPunktWykresu& p = punkty[i];
    if (znaczniki == TZnacznikiSerii::EtykietaIProcent) {
        double suma = 0.0;
        for (const auto& q : punkty) suma += q.y;
        // The share is taken against the sum of every point's y in this series. A total of exactly
        // zero gives 0 % instead of dividing by zero.
        const double procent = suma == 0.0 ? 0.0 : p.y / suma * 100.0;
        // The per-cent share is rounded with Zaokraglij before the zero-trimming, so a pie mark
        // reads as the label, a space, the share and "%".
        return p.etykieta + QLatin1Char(' ') + DoDwochMiejsc(Zaokraglij(procent, -1), false) + QLatin1Char('%');
    }
    return FormatujWartoscWykresu(p.y, format);
}

QString TWykresAnalizy::TekstOdczytu(double x, double y) const {
    switch (odczyt) {
        case TOdczytWykresu::Brak: return {};
        case TOdczytWykresu::WskaznikOszczedzania:
            // In the savings-indicator and savings-history read-outs, `x` is already a date. In
            // the per-day read-out below it is a day count from `poczatekDni`, rounded to the
            // nearest whole day and added to that start.
            return U("Twój WPO: ") + FormatujLiczbe(y, 2) + QStringLiteral("%\nData: ") + Data(x);
        case TOdczytWykresu::SrednieNaDzien:
            return U("Poziom wydatków/przychodów: \n") + FormatujKwote(y) + QStringLiteral("\nData: ") +
                   Data(poczatekDni.Wartosc() + std::nearbyint(x));
        case TOdczytWykresu::StanyOszczednosci:
            return U("Stan oszczędności: ") + FormatujKwote(y) + QStringLiteral("\nData: ") + Data(x);
    }
    return {};
}

QStringList TWykresAnalizy::WierszeTekstu() const {
    QStringList w;
    // Numbers in the text report use the shortest form with '.' as the decimal point, whatever the
    // program's own format is.
    auto liczba = [](double v) { return NajkrotszyTekstLiczby(v, QLatin1Char('.')); };
    auto os = [&](const char* nazwa, const TOsWykresu& o) {
        QString t = U(nazwa) + QLatin1Char('\t') + o.tytul + QLatin1Char('\t');
        // A fixed axis prints its range, and a date axis also gets that range as dates. An
        // automatic axis prints only "auto", since its min and max are not used.
        t += o.automatyczna ? QStringLiteral("auto") : liczba(o.min) + QStringLiteral(" .. ") + liczba(o.max);
        if (o.daty && !o.automatyczna) t += QStringLiteral(" (") + Data(o.min) + QStringLiteral(" .. ") + Data(o.max) + QLatin1Char(')');
        return t;
    };
    w << U("Tytuł\t") + tytul.join(QStringLiteral(" / "));
    // An empty chart yields just the title line and this marker, with no axis lines.
    if (serie.empty()) {
        w << U("(wykres pusty)");
        return w;
    }
    w << os("Oś lewa", osLewa) << os("Oś dolna", osDolna);
    for (const TSeriaWykresu& s : serie) {
        w << U("Seria\t") + s.tytul + QStringLiteral("\t") + QString::number(s.punkty.size()) + U(" punktów");
        for (std::size_t i = 0; i < s.punkty.size(); ++i) {
            const TPunktWykresu& p = s.punkty[i];
            QString t = QStringLiteral("\t") + p.etykieta + QLatin1Char('\t') + liczba(p.x) + QLatin1Char('\t') + liczba(p.y);
            // Only points chosen by MaZnacznik get a fourth column with their mark text.
            if (s.MaZnacznik(i)) t += QLatin1Char('\t') + s.TekstZnacznika(i);
            w << t;
        }
    }
    return w;
}

// ---- pies -----------------------------------------------------------------------------------------

const std::vector<std::uint32_t>& PaletaKolorow(int numer) {
    // Bright, well separated colours: neighbouring slices stay apart on screen and in print.
    static const std::vector<std::uint32_t> p2 = {0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646,
                                                  0x2C4D75, 0x772C2A, 0x5F7530, 0x4D3B62, 0x276A7C, 0xB65708};
    static const std::vector<std::uint32_t> p6 = {0xE6194B, 0x3CB44B, 0xFFE119, 0x4363D8, 0xF58231, 0x911EB4,
                                                  0x46F0F0, 0xF032E6, 0xBCF60C, 0xFABEBE, 0x008080, 0xE6BEFF};
    static const std::vector<std::uint32_t> p7 = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD, 0x8C564B,
                                                  0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF, 0xAEC7E8, 0xFFBB78};
    // Any number other than 2 or 6 falls through to palette 7.
    if (numer == 2) return p2;
    if (numer == 6) return p6;
    return p7;
}

TSeriaWykresu SeriaKolowa(const std::vector<std::pair<QString, double>>& wycinki, const QString& pozostale, int paleta,
                          double prog) {
    TSeriaWykresu s;
    s.rodzaj = TRodzajSerii::Kolowa;
    s.znaczniki = TZnacznikiSerii::EtykietaIProcent;
    s.format = TFormatWartosci::Kwota;
    std::vector<std::pair<QString, double>> dodatnie;
    double suma = 0.0;
    // Zero and negative values are dropped before the total is taken, so `suma` is positive
    // whenever the loop below runs.
    for (const auto& w : wycinki)
        if (w.second > 0.0) {
            dodatnie.push_back(w);
            suma += w.second;
        }
    // The stable sort keeps equal values in their input order. Because the order is descending,
    // once one slice falls under `prog` every later one does too.
    std::stable_sort(dodatnie.begin(), dodatnie.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    double reszta = 0.0;
    bool jestReszta = false;
    for (const auto& [etykieta, v] : dodatnie) {
        // Example with prog 1: values 50, 45, 0.5 and 0.3 total 95.8. The share 0.5/95.8·100 ≈
        // 0.52 is below 1, so 0.5 and 0.3 are merged into one 0.8 slice.
        if (v / suma * 100.0 < prog) {
            reszta += v;
            jestReszta = true;
            continue;
        }
        s.punkty.push_back({double(s.punkty.size()), v, etykieta, 0, false});
    }
    // The merged slice is appended after all the kept slices, with the next index as its x.
    if (jestReszta) s.punkty.push_back({double(s.punkty.size()), reszta, pozostale, 0, false});
    const auto& kolory = PaletaKolorow(paleta);
    for (std::size_t i = 0; i < s.punkty.size(); ++i) {
        // Colours cycle through the palette, so a thirteenth slice reuses the first colour of a
        // twelve-colour palette.
        s.punkty[i].kolor = kolory[i % kolory.size()];
        s.punkty[i].wlasnyKolor = true;
    }
    return s;
}

// ---- zoom and scroll bars -------------------------------------------------------------------------

std::optional<int> TZoomWykresu::Powieksz() {
    // The check comes before the increment, so the tag can still grow from 500 to 505 before
    // further zoom-ins are refused.
    if (fTag > 500) return std::nullopt;
    fTag += 5;
    return 105;
}

std::optional<int> TZoomWykresu::Pomniejsz() {
    // Zooming out is refused only below 5, so a tag of exactly 5 can still step down to 0.
    // SkalaOkna clamps that to 5.
    if (fTag < 5) return std::nullopt;
    fTag -= 5;
    return 95;
}

int TZoomWykresu::Zoom100() {
    // `k` counts the 5 % clicks away from 100. Example: tag 115 gives k = 3 and step 100 − 15 =
    // 85, and tag 90 gives k = 2 and step 110.
    const int k = int(std::nearbyint(std::abs(fTag - 100) / 5.0));
    const int krok = fTag <= 100 ? 100 + 5 * k : 100 - 5 * k;
    fTag = 100;
    return krok;
}

TPasekPrzewijania UstawPasekPrzewijania(bool automatyczna, double seriaMin, double seriaMax, double osMin,
                                        double osMax) {
    TPasekPrzewijania p;
    // An automatic axis, or series with no positive span, gives a disabled bar with all fields
    // zero.
    if (automatyczna || !(seriaMax - seriaMin > 0.0)) return p;
    // Axes may run below zero (a savings history in debt): the bar follows them there.
    p.min = int(std::lround(std::min(seriaMin, osMin))) - 1;
    // The bar's maximum is the last start that still shows a full window, plus a margin of 1.
    // Example: series 0..100, axis 20..50 gives min −1, max lround(100 − 30) + 1 = 71, position
    // 20.
    p.max = std::max(p.min, int(std::lround(seriaMax - (osMax - osMin))) + 1);
    p.pozycja = int(std::lround(osMin));
    // The current position is kept inside the range even when the axis has already been moved
    // outside the series.
    p.min = std::min(p.min, p.pozycja);
    p.max = std::max(p.max, p.pozycja);
    p.wlaczony = true;
    return p;
}

QString DlugaNazwaDnia(int dzien) {
    // Fixed Polish names: the program speaks Polish whatever language the machine runs in.
    static const char* const nazwy[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};
    // Numbers outside 1..7 give an empty name instead of indexing past the table.
    if (dzien < 1 || dzien > 7) return {};
    return U(nazwy[dzien - 1]);
}
