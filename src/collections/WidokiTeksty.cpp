#include "collections/WidokiTeksty.h"

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"
#include "util/FunkcjeWspolne.h"

#include <charconv>
#include <cmath>

namespace WidokiTeksty {

namespace {

constexpr double kMsNaDzien = 86400000.0;

// Writes Latin-1 bytes into a new QString without going through a codec.
QString ZBajtow(const char* s, int n) {
    QString wynik(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(wynik.data());
    for (int i = 0; i < n; ++i) d[i] = static_cast<unsigned char>(s[i]);
    return wynik;
}

inline void Dwie(char* d, int v) {
    d[0] = char('0' + v / 10);
    d[1] = char('0' + v % 10);
}

}  // namespace

QString Kwota(double wartosc) {
    // An exact binary half (x.125, x.375 …) is the one case where the rounding of the printf
    // family and that of Qt's formatter may part; such values take the common formatter.
    const double osemki = wartosc * 8.0;
    if (!std::isfinite(wartosc) || std::fabs(wartosc) >= 1e15 ||
        (osemki == std::floor(osemki) && std::fmod(osemki, 2.0) != 0.0))
        return FormatujLiczbe(wartosc);
    char bufor[48];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, 2);
    if (wynik.ec != std::errc()) return FormatujLiczbe(wartosc);
    char* p = bufor;
    int n = int(wynik.ptr - bufor);
    if (*p == '-') {
        bool zero = true;
        for (int i = 1; i < n; ++i)
            if (p[i] >= '1' && p[i] <= '9') {
                zero = false;
                break;
            }
        if (zero) {
            ++p;
            --n;
        }
    }
    for (int i = 0; i < n; ++i)
        if (p[i] == '.') p[i] = ',';
    return ZBajtow(p, n);
}

QString Data(TDateTime data) {
    if (!data.JestPoprawna()) return QString();
    // Whole days and milliseconds of the day, rounded to the millisecond as TDateTime does.
    const double v = data.Wartosc();
    const double calkowite = std::floor(v);
    long long ms = std::llround((v - calkowite) * kMsNaDzien);
    long long dni = static_cast<long long>(calkowite);
    if (ms >= static_cast<long long>(kMsNaDzien)) {
        ++dni;
        ms = 0;
    }
    // Civil date of a day count (days since 1970-01-01 = day 25569 of TDateTime).
    long long z = dni - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long rok = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int dzien = int(doy - (153 * mp + 2) / 5 + 1);
    const int miesiac = int(mp < 10 ? mp + 3 : mp - 9);
    if (miesiac <= 2) ++rok;
    if (rok < 1 || rok > 9999) return data.NaTekstBazy();
    const int godzina = int(ms / 3600000);
    const int minuta = int(ms / 60000 % 60);

    char s[16];
    const int r = int(rok);
    s[0] = char('0' + r / 1000);
    s[1] = char('0' + r / 100 % 10);
    s[2] = char('0' + r / 10 % 10);
    s[3] = char('0' + r % 10);
    s[4] = '-';
    Dwie(s + 5, miesiac);
    s[7] = '-';
    Dwie(s + 8, dzien);
    s[10] = ' ';
    Dwie(s + 11, godzina);
    s[13] = ':';
    Dwie(s + 14, minuta);
    return ZBajtow(s, 16);
}

QString Calkowita(int wartosc) {
    char bufor[16];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc);
    return ZBajtow(bufor, int(wynik.ptr - bufor));
}

QString Liczba(double wartosc) {
    if (!std::isfinite(wartosc)) return FormatujLiczbe(wartosc);
    QString s = QString::number(wartosc, 'g', 15);
    if (s.contains(QLatin1Char('e'))) s = QString::number(wartosc, 'f', 15);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), FormatyProgramu().SeparatorDziesietny);
    return s;
}

namespace {

// Later records are inserted first, so the first record of an id is the one that stays.
template <class L, class F>
void Wypelnij(QHash<int, QString>& mapa, const L& lista, F opis) {
    mapa.reserve(lista.Count());
    for (int i = lista.Count() - 1; i >= 0; --i) mapa.insert(lista[i]->Id(), opis(*lista[i]));
}

}  // namespace

TOpisy::TOpisy(const TKolekcjeDanych& k, TTabele tabela) {
    if (!OpisTabeli(tabela).wskazywana) return;
    k.NaLiscieTabeli(tabela, [&](const auto& lista) {
        Wypelnij(fMapa, lista, [](const auto& r) { return kolekcje::OpisWiersza(r); });
    });
    // The deposits summary's pseudo-category has a fixed name.
    if (tabela == TTabele::Kategorie_Oszczednosci)
        fMapa.insert(kIdKategoriiLokat, k.PobierzOpisKategoriiPoID(kIdKategoriiLokat, TTabele::Kategorie_Oszczednosci));
}

TOpisyOszczednosci::TOpisyOszczednosci(const TKolekcjeDanych& k) {
    const TOpisy kategorie(k, TTabele::Kategorie_Oszczednosci);
    Wypelnij(fMapa, k.Oszczednosci(),
             [&kategorie](const TOszczednosc& o) { return kategorie.Opis(o.IdKategoriaOszczednosci()); });
}

}  // namespace WidokiTeksty
