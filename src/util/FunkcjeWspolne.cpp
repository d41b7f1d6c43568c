/*
 * Shared helpers for reading and formatting numbers with the program's separators, rounding,
 * cleaning names and paths, month labels, file versions and simple statistics. Amounts go through
 * ZapiszWFormacie, which first tries KrotkiPrzecinek's shortest-digits text and otherwise falls
 * back to StalyPrzecinek's rounded print, then regroups the digits with separators from the one
 * TFormatyProgramu object. Month labels are written and read with the fixed NazwyMiesiecy list,
 * and a two-digit year is placed in the clock's century.
 */
#include "util/FunkcjeWspolne.h"

#include "BudowaProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// Built once on first call; every separator and the currency symbol below come from this one
// object.
const TFormatyProgramu& Formaty() {
    static const TFormatyProgramu formaty;
    return formaty;
}

// A "blank" in the sense of trimming: any character up to and including the space.
inline bool JestBialy(QChar c) { return c.unicode() <= 0x20; }

// Blanks removed by the number reader: the space, tabs and the no-break spaces other programs
// (and spreadsheets) put between thousands.
inline bool JestOdstepemLiczby(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == 0x00A0 || u == 0x2007 || u == 0x202F;
}

inline bool JestSterujacy(QChar c) { return c.unicode() < 32; }

// The "%.Nf" text of a value written the short way into `bufor` (48 bytes), or -1.  Amounts are
// formatted for every cell painted or exported.  The shortest text that reads back as the value,
// when it has no more decimals than asked for, is the rounded text itself (zeros added): no
// rounding to decide, and far cheaper to find.  That holds while the value's spacing (2^-52 of
// it) is finer than the last decimal asked for.
int KrotkiPrzecinek(double wartosc, int miejsca, char* bufor) {
    // kGranica[miejsca] is the size limit for that many decimals, for example 4e13 for two; the
    // callers clamp miejsca to 0..15 first.
    static constexpr double kGranica[] = {4e15, 4e14, 4e13, 4e12, 4e11, 4e10, 4e9, 4e8,
                                          4e7,  4e6,  4e5,  4e4,  4e3,  4e2,  4e1, 4e0};
    // Zero takes the slow way, where StalyPrzecinek removes the sign of a negative zero.
    if (!(std::fabs(wartosc) < kGranica[miejsca]) || wartosc == 0.0) return -1;
    // The call may write at most 24 characters. A tiny value such as 1e-300 needs hundreds in
    // fixed form, so the call fails and -1 sends the caller the slow way.
    const auto [koniec, ec] = std::to_chars(bufor, bufor + 24, wartosc, std::chars_format::fixed);
    if (ec != std::errc()) return -1;
    const std::string_view t(bufor, std::size_t(koniec - bufor));
    const std::size_t kropka = t.find('.');
    const int dziesietne = kropka == std::string_view::npos ? 0 : int(t.size() - kropka - 1);
    // With 2 decimals, 1234.5 prints "1234.5" and gets one zero, making "1234.50", and 3 gets
    // ".00". 0.125 has three decimals, so it returns -1 and QString::number does the rounding.
    if (dziesietne > miejsca) return -1;
    char* k = koniec;
    if (miejsca > 0 && dziesietne == 0) *k++ = '.';
    for (int i = dziesietne; i < miejsca; ++i) *k++ = '0';
    return int(k - bufor);
}

// "%.Nf" in the C locale, with "-0.00" turned into "0.00".
QString StalyPrzecinek(double wartosc, int miejsca) {
    // NaN and infinities print as "0", whatever the decimal count.
    if (!std::isfinite(wartosc)) return QStringLiteral("0");
    miejsca = std::clamp(miejsca, 0, 15);
    char bufor[48];
    if (const int n = KrotkiPrzecinek(wartosc, miejsca, bufor); n >= 0) return QString::fromLatin1(bufor, n);
    QString s = QString::number(wartosc, 'f', miejsca);
    // A negative value that rounds to zero, such as -0.001 with 2 decimals printing "-0.00", loses
    // its sign.
    if (s.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (qsizetype i = 1; i < s.size(); ++i) {
            if (s.at(i).isDigit() && s.at(i) != QLatin1Char('0')) {
                zero = false;
                break;
            }
        }
        if (zero) s.remove(0, 1);
    }
    return s;
}

// Splits "-1234.56" into its sign, integer digits and fraction digits, then joins them in the
// program's format, `przyrostek` after it.  Written straight into one text: amounts are
// formatted for every cell painted or exported, and the pieces each cost an allocation.
QString ZapiszWFormacie(double wartosc, int miejsca, bool zSeparatorem, QStringView przyrostek = {}) {
    char krotki[48];
    const int dlugosc = std::isfinite(wartosc) ? KrotkiPrzecinek(wartosc, std::clamp(miejsca, 0, 15), krotki) : -1;
    // The short way needs KrotkiPrzecinek's text and a suffix of at most 16 characters. With at
    // most 40 characters of text, a few separators and the suffix, the result fits well inside w.
    if (dlugosc >= 0 && przyrostek.size() <= 16) {
        // The short way: digits from a byte buffer into a character buffer, one text made.
        char16_t w[96];
        int n = 0;
        const int poczatek = krotki[0] == '-' ? 1 : 0;
        int kropka = poczatek;
        while (kropka < dlugosc && krotki[kropka] != '.') ++kropka;
        const int cyfr = kropka - poczatek;
        if (poczatek) w[n++] = u'-';
        const char16_t tysiace = Formaty().SeparatorTysiecy.unicode();
        for (int i = 0; i < cyfr; ++i) {
            // A separator goes before each digit that starts a group of three counted from the
            // right: the 7 digits of 1234567 get one before positions 1 and 4.
            if (zSeparatorem && i > 0 && (cyfr - i) % 3 == 0) w[n++] = tysiace;
            w[n++] = char16_t(krotki[poczatek + i]);
        }
        // When nothing follows the point, as with 0 decimals, no decimal separator is written.
        if (kropka + 1 < dlugosc) {
            w[n++] = Formaty().SeparatorDziesietny.unicode();
            for (int i = kropka + 1; i < dlugosc; ++i) w[n++] = char16_t(krotki[i]);
        }
        for (QChar c : przyrostek) w[n++] = c.unicode();
        return QString(reinterpret_cast<const QChar*>(w), n);
    }
    const QString s = StalyPrzecinek(wartosc, miejsca);
    const QChar* p = s.constData();
    const qsizetype n = s.size();
    const qsizetype poczatek = n > 0 && p[0] == QLatin1Char('-') ? 1 : 0;
    qsizetype kropka = s.indexOf(QLatin1Char('.'), poczatek);
    if (kropka < 0) kropka = n;
    const qsizetype cyfr = kropka - poczatek;
    QString wynik;
    wynik.reserve(n + cyfr / 3 + 8 + przyrostek.size());
    if (poczatek) wynik += QLatin1Char('-');
    for (qsizetype i = 0; i < cyfr; ++i) {
        if (zSeparatorem && i > 0 && (cyfr - i) % 3 == 0) wynik += Formaty().SeparatorTysiecy;
        wynik += p[poczatek + i];
    }
    if (kropka + 1 < n) {
        wynik += Formaty().SeparatorDziesietny;
        wynik.append(p + kropka + 1, n - kropka - 1);
    }
    wynik += przyrostek;
    return wynik;
}

// Month number (1..12) and year read from a label; false when the label does not read.
bool CzytajEtykiete(const QString& etykieta, int& rok, int& miesiac) {
    // Needs a month name from the list, a space, then 1 to 4 digits; "marzec" alone and "marzec
    // 2024r" both fail.
    const int numer = NumerMiesiaca(etykieta);
    if (numer < 0) return false;
    const QString t = etykieta.trimmed();
    const qsizetype spacja = t.indexOf(QLatin1Char(' '));
    if (spacja < 0) return false;
    const QString tekstRoku = t.mid(spacja + 1).trimmed();
    if (tekstRoku.isEmpty() || tekstRoku.size() > 4) return false;
    for (QChar c : tekstRoku)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    int r = tekstRoku.toInt();
    // Two-digit years fall in the current century.
    if (tekstRoku.size() <= 2) r += (Zegar::Teraz().date().year() / 100) * 100;
    // A three-digit year is taken as written; "0000" is refused here.
    if (r < 1 || r > 9999) return false;
    rok = r;
    miesiac = numer + 1;
    return true;
}

QString SciezkaProgramu() {
    // Without an application object the path is read from /proc/self/exe. Where that link does not
    // exist, canonicalFilePath gives an empty text.
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Makes "1.0" into "1.0.0.0".
QString CzteryLiczby(const QString& wersja) {
    QStringList czesci = wersja.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    while (czesci.size() < 4) czesci << QStringLiteral("0");
    while (czesci.size() > 4) czesci.removeLast();
    return czesci.join(QLatin1Char('.'));
}

std::function<QString(const QString&)>& ZrodloWersji() {
    static std::function<QString(const QString&)> zrodlo;
    return zrodlo;
}

}  // namespace

// ---- formats --------------------------------------------------------------------------------

const TFormatyProgramu& FormatyProgramu() { return Formaty(); }

// ---- numbers --------------------------------------------------------------------------------

double TekstNaLiczbe(const QString& tekst) {
    // Every failure gives 0.0, the same as a text that reads zero; a blank text gives it at once.
    if (JestPusty(tekst)) return 0.0;
    QString s;
    s.reserve(tekst.size());
    for (QChar c : tekst) {
        // Both '.' and ',' become the decimal comma and the blanks go, so "-1 234,50" becomes
        // "-1234,50". "1.234,56" ends up with two commas and is refused below.
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            s += QLatin1Char(',');
        else if (!JestOdstepemLiczby(c))
            s += c;
    }
    // After the currency symbol is removed, every other character outside digits, comma and minus
    // is dropped, so "12#" reads as 12.
    s.remove(Formaty().SymbolWaluty, Qt::CaseInsensitive);

    QString czyste;
    czyste.reserve(s.size());
    for (QChar c : s) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') ||
            c == QLatin1Char('-'))
            czyste += c;
    }

    // What is left must be a plain number: an optional leading minus, digits, at most one
    // decimal comma, and at least one digit.
    qsizetype i = 0;
    if (i < czyste.size() && czyste.at(i) == QLatin1Char('-')) ++i;
    int cyfry = 0;
    int przecinki = 0;
    for (; i < czyste.size(); ++i) {
        const QChar c = czyste.at(i);
        if (c == QLatin1Char(','))
            ++przecinki;
        else if (c.isDigit())
            ++cyfry;
        else
            return 0.0;  // a minus in the middle
    }
    // A lone "-" or "," has no digit, so it gives 0.0.
    if (cyfry == 0 || przecinki > 1) return 0.0;

    czyste.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wynik = czyste.toDouble(&ok);  // always the C locale
    if (!ok || !std::isfinite(wynik)) return 0.0;
    return wynik;
}

// cyfra counts powers of ten: -2 rounds to hundredths, 0 to whole numbers and 1 to tens. With ties
// to even, 0.125 at -2 gives 0.12, 0.375 gives 0.38, and 25 at 1 gives 20.
double Zaokraglij(double wartosc, int cyfra) {
    if (!std::isfinite(wartosc)) return wartosc;
    long double mnoznik = 1.0L;
    for (int i = 0; i < std::abs(cyfra); ++i) mnoznik *= 10.0L;
    const long double v = static_cast<long double>(wartosc);
    // nearbyintl rounds in the current mode, which is ties-to-even.
    if (cyfra < 0) return static_cast<double>(std::nearbyintl(v * mnoznik) / mnoznik);
    if (cyfra > 0) return static_cast<double>(std::nearbyintl(v / mnoznik) * mnoznik);
    return static_cast<double>(std::nearbyintl(v));
}

QString LogicznaNaTekst(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The whole text is compared, case ignored, against the five words. Nothing is trimmed, so " 1" is
// false.
bool TekstNaLogiczna(const QString& tekst) {
    if (tekst.isEmpty()) return false;
    static const char* const prawdy[] = {"tak", "1", "y", "yes", "true"};
    for (const char* p : prawdy)
        if (tekst.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// An empty text counts as blank. Tabs, line breaks and every character up to U+0020 count as blank
// as well.
bool JestPusty(const QString& tekst) {
    for (QChar c : tekst)
        if (!JestBialy(c)) return false;
    return true;
}

// After the character check, toInt must still succeed, and it refuses "-", "1-2" and values past
// the int range such as 3000000000.
bool JestLiczbaCalkowita(const QString& tekst) {
    if (tekst.isEmpty()) return false;
    for (QChar c : tekst)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-')) return false;
    bool ok = false;
    tekst.toInt(&ok);
    return ok;
}

// Only the characters are checked, so "-,." passes.
bool WygladaNaLiczbe(const QString& tekst) {
    if (tekst.isEmpty()) return false;
    for (QChar c : tekst) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(',') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString FormatujLiczbe(double wartosc, int miejsca) { return ZapiszWFormacie(wartosc, miejsca, false); }

QString FormatujLiczbeZSeparatorem(double wartosc, int miejsca) {
    return ZapiszWFormacie(wartosc, miejsca, true);
}

// A symbol shorter than 16 characters is copied after a blank into a local buffer, keeping the
// suffix within the 16 that ZapiszWFormacie's short way accepts. A longer symbol builds a separate
// text.
QString FormatujKwote(double wartosc, int miejsca) {
    const QString& symbol = Formaty().SymbolWaluty;
    if (symbol.size() < 16) {
        char16_t przyrostek[16];
        przyrostek[0] = u' ';
        // constData, not utf16: utf16() makes a literal's text its own copy on the first call,
        // which two threads formatting amounts at once would both do to this one shared text.
        const char16_t* znaki = reinterpret_cast<const char16_t*>(symbol.constData());
        std::copy(znaki, znaki + symbol.size(), przyrostek + 1);
        return ZapiszWFormacie(wartosc, miejsca, true, QStringView(przyrostek, symbol.size() + 1));
    }
    return ZapiszWFormacie(wartosc, miejsca, true, QString(QLatin1Char(' ') + symbol));
}

// Rounds with Zaokraglij's default digit, then prints two decimals with a point and no separators
// or symbol.
QString KwotaDoSQL(double wartosc) { return StalyPrzecinek(Zaokraglij(wartosc), 2); }

// ---- texts ----------------------------------------------------------------------------------

QString UsunZnakiSpecjalne(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst) {
        if (c == QLatin1Char('|') || c == QLatin1Char('\'') || c == QLatin1Char('"') ||
            c == QLatin1Char(';'))
            continue;
        wynik += c;
    }
    return wynik;
}

namespace {
// Code points that stray into names pasted from other programs.
inline bool JestObcymZnakiem(QChar c) {
    switch (c.unicode()) {
    case 127: case 129: case 131: case 136: case 144: case 152: case 729: return true;
    default: return false;
    }
}
}  // namespace

QString OczyscNazwe(const QString& tekst) {
    if (tekst.isEmpty()) return QString();
    // Leading blanks, control characters and the listed code points are skipped before copying;
    // nothing is trimmed at the end.
    qsizetype i = 0;
    while (i < tekst.size()) {
        const QChar c = tekst.at(i);
        if (c == QLatin1Char(' ') || JestSterujacy(c) || JestObcymZnakiem(c))
            ++i;
        else
            break;
    }
    static const QString zakazane = QStringLiteral(";\\/<>|*?\":");
    QString wynik;
    wynik.reserve(tekst.size() - i);
    // "  a;b  c " becomes "ab c ". Because the blank check looks at the output, "a ; b" also
    // becomes "a b".
    for (; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (zakazane.contains(c) || JestSterujacy(c) || JestObcymZnakiem(c)) continue;
        // Runs of blanks become one blank.
        if (c == QLatin1Char(' ') && wynik.endsWith(QLatin1Char(' '))) continue;
        wynik += c;
    }
    return wynik;
}

// The comparison ignores case, so the spelling added first stays; empty texts are never added.
void DodajUnikalny(const QString& tekst, QStringList& lista) {
    if (tekst.isEmpty()) return;
    if (lista.contains(tekst, Qt::CaseInsensitive)) return;
    lista.append(tekst);
}

// ---- month labels ---------------------------------------------------------------------------

const QStringList& NazwyMiesiecy() {
    static const QStringList nazwy = {
        QStringLiteral("styczeń"),  QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień"), QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),   QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień"),
    };
    return nazwy;
}

// Labels are written with the same fixed names they are read with, so they read back on any
// system, whatever its language.
QString EtykietaMiesiaca(TDateTime data) {
    if (!data.JestPoprawna()) return QString();
    const QDate d = data.Data();
    if (!d.isValid() || d.year() < 1) return QString();
    // The year is padded to four digits, so year 5 ends in "0005".
    return NazwyMiesiecy().at(d.month() - 1) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

int NumerMiesiaca(const QString& etykieta) {
    const QString t = etykieta.trimmed();
    const qsizetype spacja = t.indexOf(QLatin1Char(' '));
    // Only the word before the first space counts, and it is lowercased. The result is 0 for the
    // first name and -1 when the word is not in the list.
    const QString slowo = (spacja < 0 ? t : t.left(spacja)).toLower();
    return static_cast<int>(NazwyMiesiecy().indexOf(slowo));
}

// Throws EBladKonwersji for an unreadable label; otherwise gives day 1 of the label's month at
// 00:00.
TDateTime DataZEtykietyMiesiaca(const QString& etykieta) {
    int rok = 0, miesiac = 0;
    if (!CzytajEtykiete(etykieta, rok, miesiac))
        throw EBladKonwersji(
            QStringLiteral("'%1' nie jest poprawną etykietą miesiąca").arg(etykieta).toStdString());
    return TDateTime::Z(rok, miesiac, 1);
}

QString FiltrMiesiaca(const QString& etykieta) {
    int rok = 0, miesiac = 0;
    if (!CzytajEtykiete(etykieta, rok, miesiac)) return QString();
    const int ostatni = QDate(rok, miesiac, 1).daysInMonth();
    // %1 and %2 each appear twice, and arg fills every occurrence. The month is not padded but the
    // day is: luty 2023 gives ">=2023-2-01 & <=2023-2-28".
    return QStringLiteral(">=%1-%2-01 & <=%1-%2-%3").arg(rok).arg(miesiac).arg(ostatni, 2, 10, QLatin1Char('0'));
}

// ---- files, folders, the system -------------------------------------------------------------

void UstawZrodloWersjiPlikow(std::function<QString(const QString&)> zrodlo) {
    ZrodloWersji() = std::move(zrodlo);
}

QString WersjaPliku(const QString& nazwaPliku) {
    if (nazwaPliku.isEmpty()) return QStringLiteral("0.0.0.0");
    const QString kanoniczna = QFileInfo(nazwaPliku).canonicalFilePath();
    if (!kanoniczna.isEmpty()) {
        const QString program = QFileInfo(SciezkaProgramu()).canonicalFilePath();
        if (!program.isEmpty() && kanoniczna == program) return WersjaProgramu();
    }
    if (auto& zrodlo = ZrodloWersji()) {
        const QString w = zrodlo(nazwaPliku);
        if (!w.isEmpty()) return CzteryLiczby(w);
    }
    return QStringLiteral("0.0.0.0");
}

QString WersjaProgramu() { return CzteryLiczby(QStringLiteral(KASOMIR_VERSION)); }

QString FolderTymczasowy() {
    const QString t = QDir::tempPath();
    // A trailing slash is added only when the path names an existing folder.
    return QFileInfo(t).isDir() ? DodajUkosnik(t) : t;
}

QString FolderSystemowy(const QString& ktory) {
    if (ktory.compare(QLatin1String("WIN"), Qt::CaseInsensitive) == 0) return QStringLiteral("/");
    if (ktory.compare(QLatin1String("SYS"), Qt::CaseInsensitive) == 0) return QStringLiteral("/usr/lib/");
    return QString();
}

QString FolderPulpitu() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString FolderProgramu() {
    const QString program = SciezkaProgramu();
    if (program.isEmpty()) return QString();
    return DodajUkosnik(QFileInfo(program).absolutePath());
}

QString DodajUkosnik(const QString& sciezka) {
    if (sciezka.isEmpty()) return QString();
    qsizetype n = sciezka.size();
    while (n > 0 && (sciezka.at(n - 1) == QLatin1Char('/') || sciezka.at(n - 1) == QLatin1Char('\\'))) --n;
    return sciezka.left(n) + QLatin1Char('/');
}

QString OczyscSciezke(const QString& tekst) {
    QString s = tekst;
    // Backslashes turn into '/' before the runs collapse, so mixed runs such as "\/" and a leading
    // "//" shrink to one '/'.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString zwarte;
    zwarte.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char('/') && zwarte.endsWith(QLatin1Char('/'))) continue;
        zwarte += c;
    }
    // A blank result is returned before the character filter, with its blanks kept.
    if (JestPusty(zwarte)) return zwarte;
    QString wynik;
    wynik.reserve(zwarte.size());
    for (QChar c : zwarte) {
        if (JestSterujacy(c) || c == QLatin1Char('"') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('|'))
            continue;
        wynik += c;
    }
    return wynik;
}

QString OczyscNazwePliku(const QString& tekst) {
    // Blank text comes back unchanged; otherwise only control characters and the nine listed
    // characters are removed.
    if (JestPusty(tekst)) return tekst;
    static const QString zakazane = QStringLiteral("\"*/:<>?\\|");
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst) {
        if (JestSterujacy(c) || zakazane.contains(c)) continue;
        wynik += c;
    }
    return wynik;
}

// ---- numbers over lists ---------------------------------------------------------------------

double Suma(const std::vector<double>* lista) {
    // A null list sums to 0.0; Srednia and Mediana give 0.0 for a null or empty list.
    if (!lista) return 0.0;
    double s = 0.0;
    for (double v : *lista) s += v;
    return s;
}

double Srednia(const std::vector<double>* lista) {
    if (!lista || lista->empty()) return 0.0;
    return Suma(lista) / static_cast<double>(lista->size());
}

double Mediana(const std::vector<double>* lista) {
    if (!lista || lista->empty()) return 0.0;
    // A copy is sorted, so the caller's order is kept. For an even count the two middle values are
    // averaged, so {4, 1, 3, 2} gives 2.5.
    std::vector<double> kopia = *lista;
    std::sort(kopia.begin(), kopia.end());
    const std::size_t n = kopia.size();
    if (n % 2 == 1) return kopia[n / 2];
    return (kopia[n / 2 - 1] + kopia[n / 2]) / 2.0;
}

TProsta MetodaNajmniejszychKwadratow(const std::vector<double>& x, const std::vector<double>& y) {
    // Values past the end of the shorter list are ignored.
    const std::size_t n = std::min(x.size(), y.size());
    TProsta p;
    if (n == 0) return p;
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / static_cast<double>(n);
    const double my = sy / static_cast<double>(n);
    double licznik = 0.0, mianownik = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        licznik += (x[i] - mx) * (y[i] - my);
        mianownik += (x[i] - mx) * (x[i] - mx);
    }
    // When all x are equal, every product above is zero, so a divisor of 1 gives slope 0 and a
    // flat line at the mean of y.
    if (mianownik == 0.0) mianownik = 1.0;
    p.a = licznik / mianownik;
    // The line is y = a·x + b. For x = {1, 2, 3} and y = {2, 4, 6}, the sums are 4 and 2, so a = 2
    // and b = 0.
    p.b = my - p.a * mx;
    return p;
}
