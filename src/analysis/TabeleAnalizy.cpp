// The analysis table as data: cell texts, footer values and texts, the tab-separated report,
// and the list of table commands.  The builders of the tables are in TabeleAnalizyBudowa.cpp.

#include "analysis/TabeleAnalizy.h"

#include "util/FunkcjeWspolne.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The text of m / 10^miejsc without trailing zeros, when m / 10^miejsc is the decimal `v` holds:
// a decimal of at most 15 significant digits is the shortest text of the double nearest to it
// (no other text of as few digits lies within one unit of the last place), so the texts
// agree with the general path below, which they spare for amounts, ordinals and per cents.
bool KrotkiTekstDziesietny(double v, QChar separator, QString& wynik) {
    // Scales 1, 100 and 10000 try 0, 2 and 4 decimals in turn: 12.5 fails at 1 (llround gives 13)
    // and matches at 100 as 1250, which loses one trailing zero and prints as 12,5 with a ','
    // separator.
    static constexpr double kSkale[] = {1.0, 100.0, 10000.0};
    static constexpr int kMiejsca[] = {0, 2, 4};
    for (int s = 0; s < 3; ++s) {
        const double przeskalowana = v * kSkale[s];
        // A scaled magnitude of 1e15 or more, or a NaN, leaves the number to the general path; the
        // larger scales would only grow it.
        if (!(std::fabs(przeskalowana) < 1e15)) return false;
        const long long m = std::llround(przeskalowana);
        // Accepted only when the rounded integer divided back gives exactly v, so 0.1 + 0.2 fails
        // every scale and goes to to_chars.
        if (static_cast<double>(m) / kSkale[s] != v) continue;
        // The magnitude is below 1e15, so negating m cannot overflow.
        unsigned long long reszta = static_cast<unsigned long long>(m < 0 ? -m : m);
        int miejsc = kMiejsca[s];
        while (miejsc > 0 && reszta % 10 == 0) {
            reszta /= 10;
            --miejsc;
        }
        // Digits are written backwards from the buffer's end: decimals, then the separator, then
        // at least one integer digit, so m = 5 with four places writes 0005, the separator and 0,
        // giving 0.0005.
        char16_t bufor[40];
        int i = 40;
        for (int d = 0; d < miejsc; ++d) {
            bufor[--i] = static_cast<char16_t>(u'0' + reszta % 10);
            reszta /= 10;
        }
        if (miejsc > 0) bufor[--i] = separator.unicode();
        do {
            bufor[--i] = static_cast<char16_t>(u'0' + reszta % 10);
            reszta /= 10;
        } while (reszta != 0);
        // m keeps v's sign, and v is never zero here because the caller handles zero first.
        if (m < 0) bufor[--i] = u'-';
        wynik = QString(reinterpret_cast<const QChar*>(bufor + i), 40 - i);
        return true;
    }
    return false;
}

}  // namespace

QString NajkrotszyTekstLiczby(double v, QChar separator) {
    // Both zeros, -0.0 included, print as 0.
    if (v == 0.0) return QStringLiteral("0");
    // Infinities and NaN use the C locale's text.
    if (!std::isfinite(v)) return QLocale::c().toString(v);
    QString t;
    if (KrotkiTekstDziesietny(v, separator, t)) return t;
    // The shortest text that reads back as the same double, never in exponent form.
    char bufor[400];
    // Fixed notation with the fewest digits that read back as v, such as 0.30000000000000004; on a
    // buffer error QLocale's shortest form is used instead.
    const auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed);
    if (blad != std::errc()) return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
    t = QString::fromLatin1(bufor, int(koniec - bufor));
    // to_chars always writes '.', so any other separator is swapped in afterwards.
    if (separator != QLatin1Char('.')) t.replace(QLatin1Char('.'), separator);
    return t;
}

namespace {

// Removes every tag, decodes three entities and turns tabs into spaces, so no cell can break the
// tab-separated columns.
QString BezZnacznikow(const QString& t) {
    static const QRegularExpression znacznik(QStringLiteral("<[^>]*>"));
    QString w = t;
    w.remove(znacznik);
    w.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    w.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    w.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    w.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return w;
}

// Two fixed decimals with a '.' whatever the locale, the form every exported amount and bar uses.
QString Dwie(double v) { return QString::number(v, 'f', 2); }

}  // namespace

QString TKomorkaAnalizy::TekstGridu() const {
    switch (rodzaj) {
        case Rodzaj::Tekst: return tekst;
        case Rodzaj::Kwota:
        case Rodzaj::Liczba: return NajkrotszyTekstLiczby(wartosc, FormatyProgramu().SeparatorDziesietny);
        // A per cent needs no more than four decimals (and short texts read back fast).
        case Rodzaj::Pasek: return NajkrotszyTekstLiczby(std::round(wartosc * 1e4) / 1e4, FormatyProgramu().SeparatorDziesietny);
    }
    return {};
}

// Export writes amounts and bars with two decimals and other numbers in their shortest form,
// always with '.'.
QString TKomorkaAnalizy::TekstEksportu() const {
    switch (rodzaj) {
        case Rodzaj::Tekst: return BezZnacznikow(tekst);
        case Rodzaj::Kwota: return Dwie(wartosc);
        case Rodzaj::Liczba: return NajkrotszyTekstLiczby(wartosc, QLatin1Char('.'));
        case Rodzaj::Pasek: return Dwie(wartosc);
    }
    return {};
}

// Only data rows count; the count and ordinal footers give this number.
int TTabelaAnalizy::IloscWierszyDanych() const {
    int n = 0;
    for (const auto& w : wiersze)
        if (w.rodzaj == TWierszAnalizy::Rodzaj::Dane) ++n;
    return n;
}

// One column with a footer value or a footer text is enough to give the table a footer line.
bool TTabelaAnalizy::MaStopke() const {
    for (const auto& k : kolumny)
        if (k.stopka != TStopkaAnalizy::Brak || k.opisStopki != TOpisStopki::Brak) return true;
    return false;
}

double TTabelaAnalizy::WartoscStopki(int kol) const {
    const auto& k = kolumny[static_cast<std::size_t>(kol)];
    // Count and ordinal footers ignore the cells and give the number of data rows.
    if (k.stopka == TStopkaAnalizy::Ilosc || k.opisStopki == TOpisStopki::LiczbaPorzadkowa) return IloscWierszyDanych();
    double suma = 0.0;
    int ile = 0;
    for (const auto& w : wiersze) {
        // Non-data rows, rows shorter than the column and text cells add nothing, and an average
        // divides by the cells taken: values 2 and 4 beside a text cell average 3.
        if (w.rodzaj != TWierszAnalizy::Rodzaj::Dane || kol >= static_cast<int>(w.komorki.size())) continue;
        const auto& c = w.komorki[static_cast<std::size_t>(kol)];
        if (c.rodzaj == TKomorkaAnalizy::Rodzaj::Tekst) continue;
        suma += c.wartosc;
        ++ile;
    }
    if (k.stopka == TStopkaAnalizy::Srednia) return ile > 0 ? suma / ile : 0.0;
    return suma;
}

// The rules of WartoscStopki in one pass over the rows for all columns; the two give equal values
// only while their rules stay alike.
std::vector<double> TTabelaAnalizy::WartosciStopki() const {
    const std::size_t n = kolumny.size();
    std::vector<double> sumy(n, 0.0);
    std::vector<int> ile(n, 0);
    int danych = 0;
    for (const auto& w : wiersze) {
        if (w.rodzaj != TWierszAnalizy::Rodzaj::Dane) continue;
        ++danych;
        const std::size_t m = std::min(n, w.komorki.size());
        for (std::size_t i = 0; i < m; ++i) {
            const auto& c = w.komorki[i];
            if (c.rodzaj == TKomorkaAnalizy::Rodzaj::Tekst) continue;
            sumy[i] += c.wartosc;
            ++ile[i];
        }
    }
    std::vector<double> wynik(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& k = kolumny[i];
        if (k.stopka == TStopkaAnalizy::Ilosc || k.opisStopki == TOpisStopki::LiczbaPorzadkowa) wynik[i] = danych;
        else if (k.stopka == TStopkaAnalizy::Srednia) wynik[i] = ile[i] > 0 ? sumy[i] / ile[i] : 0.0;
        else wynik[i] = sumy[i];
    }
    return wynik;
}

// The value is ignored by the text footer and by the per-month average, which reads the table's
// sredniaNaMiesiac field; L.p. rounds the value to the nearest integer.
QString TTabelaAnalizy::TekstStopki(int kol, double wartosc) const {
    const auto& k = kolumny[static_cast<std::size_t>(kol)];
    switch (k.opisStopki) {
        case TOpisStopki::Brak: return {};
        case TOpisStopki::LiczbaPorzadkowa: return QStringLiteral("L.p. ") + QString::number(qRound64(wartosc));
        case TOpisStopki::Suma: return QStringLiteral("Suma: ") + FormatujKwote(wartosc);
        case TOpisStopki::Kwota: return FormatujKwote(wartosc);
        case TOpisStopki::SredniaProcent: return QString::fromUtf8("Średnia: ") + FormatujLiczbe(wartosc, 2) + QLatin1Char('%');
        case TOpisStopki::Tekst: return k.tekstStopki;
        case TOpisStopki::SredniaNaMiesiac:
            return QString::fromUtf8("Średnio na m-c: ") + FormatujKwote(sredniaNaMiesiac);
    }
    return {};
}

// The header lists only visible columns; a table with a no-data message adds that message as one
// line led by a tab, and nothing else.
QStringList TTabelaAnalizy::WierszeTekstu() const {
    QStringList wynik;
    QStringList naglowek;
    for (const auto& k : kolumny)
        if (!k.ukryta) naglowek << k.naglowek.TekstEksportu();
    wynik << naglowek.join(QLatin1Char('\t'));
    if (!brakDanych.isEmpty()) {
        wynik << QLatin1Char('\t') + BezZnacznikow(brakDanych);
        return wynik;
    }
    for (const auto& w : wiersze) {
        QStringList linia;
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            if (kolumny[i].ukryta) continue;
            // Rows with fewer cells than columns are padded with empty fields so the columns stay
            // aligned.
            linia << (i < w.komorki.size() ? w.komorki[i].TekstEksportu() : QString());
        }
        wynik << linia.join(QLatin1Char('\t'));
    }
    if (MaStopke()) {
        // The footer's words with the numbers written as in the rows.
        QStringList linia;
        for (int i = 0; i < static_cast<int>(kolumny.size()); ++i) {
            const auto& k = kolumny[static_cast<std::size_t>(i)];
            if (k.ukryta) continue;
            // Each footer value is computed per column and written with two decimals, like the
            // rows' exported amounts, where the grid uses the money format.
            const double v = WartoscStopki(i);
            switch (k.opisStopki) {
                case TOpisStopki::Brak: linia << QString(); break;
                case TOpisStopki::LiczbaPorzadkowa: linia << QStringLiteral("L.p. ") + QString::number(qRound64(v)); break;
                case TOpisStopki::Suma: linia << QStringLiteral("Suma: ") + Dwie(v); break;
                case TOpisStopki::Kwota: linia << Dwie(v); break;
                case TOpisStopki::SredniaProcent: linia << QString::fromUtf8("Średnia: ") + Dwie(v) + QLatin1Char('%'); break;
                case TOpisStopki::Tekst: linia << k.tekstStopki; break;
                case TOpisStopki::SredniaNaMiesiac:
                    linia << QString::fromUtf8("Średnio na m-c: ") + Dwie(sredniaNaMiesiac);
                    break;
            }
        }
        wynik << linia.join(QLatin1Char('\t'));
    }
    return wynik;
}

// Built once, on the first call, into a function-local static; the returned reference stays valid
// for the program's whole run.
const std::vector<TPolecenieAnalizy>& PoleceniaAnaliz() {
    // The three flags fill the command's last fields in the order okres, miesiac, kategoria; only
    // the two DlaKategorii commands set the last one.
    auto P = [](const char* nazwa, const char* tytul, bool okres, bool miesiac, bool kategoria = false) {
        return TPolecenieAnalizy{QString::fromUtf8(nazwa), QString::fromUtf8(tytul), okres, miesiac, kategoria};
    };
    static const std::vector<TPolecenieAnalizy> polecenia = {
        P("WydatkiMalejaco", "Wydatki od największego do najmniejszego", true, true),
        P("WydatkiRosnaco", "Wydatki od najmniejszego do największego", true, true),
        P("WydatkiNaMiesiac", "Wydatki na miesiąc", true, false),
        P("WydatkiNaMiesiacMalejaco", "Wydatki na miesiąc malejąco", true, false),
        P("WydatkiNaMiesiacRosnaco", "Wydatki na miesiąc rosnąco", true, false),
        P("WydatkiDlaKategorii", "Wydatki na miesiąc dla określonej kategorii wydatków", false, false, true),
        P("WydatkiPoKategoriachMalejaco", "Wydatki po kategoriach malejąco", true, true),
        P("WydatkiPoKategoriachRosnaco", "Wydatki po kategoriach rosnąco", true, true),
        P("WydatkiKategoriiNaMiesiac", "Wydatki dla kategorii na miesiąc", true, true),
        P("WydatkiKategoriiNaRok", "Wydatki dla kategorii na rok", true, false),
        P("WydatkiPoKategoriachOszczednosciMalejaco", "Wydatki po kategoriach oszczędności malejąco", true, true),
        P("WydatkiPoKategoriachOszczednosciRosnaco", "Wydatki po kategoriach oszczędności rosnąco", true, true),
        P("WydatkiNaOsobeMalejaco", "Wydatki na osobę malejąco", true, true),
        P("WydatkiNaOsobeRosnaco", "Wydatki na osobę rosnąco", true, true),
        P("UzywalnoscKategoriiWydatkow", "Używalność kategorii wydatków", false, false),
        P("PrzychodyMalejaco", "Przychody od największego do najmniejszego", false, false),
        P("PrzychodyRosnaco", "Przychody od najmniejszego do największego", false, false),
        P("PrzychodyNaMiesiac", "Przychody na miesiąc", false, false),
        P("PrzychodyNaMiesiacMalejaco", "Przychody na miesiąc malejąco", false, false),
        P("PrzychodyNaMiesiacRosnaco", "Przychody na miesiąc rosnąco", false, false),
        P("PrzychodyDlaKategorii", "Przychody na miesiąc dla określonej kategorii przychodów", false, false, true),
        P("PrzychodyPoKategoriachMalejaco", "Przychody po kategoriach malejąco", false, false),
        P("PrzychodyPoKategoriachRosnaco", "Przychody po kategoriach rosnąco", false, false),
        P("UzywalnoscKategoriiPrzychodow", "Używalność kategorii przychodów", false, false),
        P("OszczednosciMalejaco", "Oszczędności od największej do najmniejszej", false, false),
        P("OszczednosciRosnaco", "Oszczędności od najmniejszej do największej", false, false),
        P("Sumy", "Sumy", false, false),
        P("IlosciRekordow", "Ilości rekordów", false, false),
        P("WydatkiVsPrzychody", "Wydatki vs. Przychody", false, false),
        P("Srednie", "Średnie", false, false),
    };
    return polecenia;
}

// A case-insensitive linear search returning the first match or nullptr; the pointer points into
// the static list, so it stays valid.
const TPolecenieAnalizy* ZnajdzPolecenieAnalizy(const QString& nazwa) {
    for (const auto& p : PoleceniaAnaliz())
        if (p.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}
