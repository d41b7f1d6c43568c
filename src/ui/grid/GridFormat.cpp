/*
 * Reads and writes grid cell texts with strict rules. CzytajLiczbe, CzytajCalkowita and CzytajDate
 * walk the text character by character and refuse anything outside their narrow forms instead of
 * reading a prefix; Cyfry is the digit reader they share. FormatujWartosc takes the kind and
 * precision from a printf-like code, hands the value to the program's formatting helpers, and
 * falls back to NajkrotszyTekst. WzorzecDaty rewrites classic date patterns that use "mm"/"nn"
 * into Qt patterns. Apart from the program formats read through FormatyProgramu() and one static
 * base date, nothing is kept between calls.
 */
#include "ui/grid/GridFormat.h"

#include "util/FunkcjeWspolne.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <limits>

namespace GridFormat {

namespace {

// The blanks accepted between digit groups: space, tab, no-break space and narrow no-break space.
bool JestOdstepem(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == u'\t'; }

// Reads digits from s[i]; returns their count.
int Cyfry(QStringView s, int& i, long long* wartosc, int maks = 18) {
    // At most maks digits go into *wartosc, so 18 digits stay within long long. Further digits are
    // still consumed and counted, which lets callers reject a run by its length.
    int ile = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        if (wartosc && ile < maks) *wartosc = *wartosc * 10 + (s[i].unicode() - u'0');
        ++ile;
        ++i;
    }
    return ile;
}

}  // namespace

bool CzytajLiczbe(QStringView tekst, double& wynik) {
    // At most one trailing currency sign is removed, then the blanks before it. For example,
    // "12,50 zł" leaves "12,50".
    QStringView s = tekst.trimmed();
    // A trailing currency sign ("zł", "PLN", "€").
    if (s.endsWith(u"zł", Qt::CaseInsensitive)) s.chop(2);
    else if (s.endsWith(u"PLN", Qt::CaseInsensitive)) s.chop(3);
    else if (!s.isEmpty() && (s.back() == QChar(0x20AC) || s.back() == u'$')) s.chop(1);
    else {
        // The program's own currency symbol is tried only when none of the fixed signs matched.
        const QString& symbol = FormatyProgramu().SymbolWaluty;
        if (!symbol.isEmpty() && s.endsWith(symbol)) s.chop(symbol.size());
    }
    s = s.trimmed();
    if (s.isEmpty()) return false;
    // Collect a plain "-123.45" form, allowing blanks between digit groups.
    char bufor[64];
    // The ASCII copy always uses "." as the decimal separator and drops a leading "+". For
    // example, "-1 234,56" is copied as "-1234.56".
    int n = 0;
    int i = 0;
    if (s[0] == u'-' || s[0] == u'+') {
        if (s[0] == u'-') bufor[n++] = '-';
        ++i;
    }
    bool cyfra = false, separator = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            // Capping the digits at 60 keeps the sign, digits, one separator and the terminator
            // inside the 64-byte buffer.
            if (n >= 60) return false;
            bufor[n++] = char(c.unicode());
            cyfra = true;
        } else if (c == u',' || c == u'.') {
            // A second "," or "." rejects the text, so "1.234,5" is not a number.
            if (separator) return false;
            separator = true;
            bufor[n++] = '.';
        } else if (JestOdstepem(c)) {
            // Only between digits of the whole part.
            if (separator || !cyfra || i + 1 >= s.size() || !(s[i + 1] >= u'0' && s[i + 1] <= u'9'))
                return false;
        } else {
            return false;
        }
    }
    // A lone sign or a lone separator, with no digit, is not a number. ".5" and "5." both are.
    if (!cyfra) return false;
    bufor[n] = '\0';
    char* koniec = nullptr;
    const double v = std::strtod(bufor, &koniec);
    // strtod must consume the whole copy, and infinities are refused.
    if (koniec != bufor + n || !std::isfinite(v)) return false;
    wynik = v;
    return true;
}

// Unlike CzytajLiczbe, this accepts no "+", no blanks and no separators.
bool CzytajCalkowita(QStringView tekst, int& wynik) {
    const QStringView s = tekst.trimmed();
    if (s.isEmpty()) return false;
    int i = 0;
    bool ujemna = false;
    if (s[0] == u'-') {
        ujemna = true;
        ++i;
    }
    long long v = 0;
    // At most 11 digits are summed, so an over-long run cannot overflow before it is refused. Ten
    // digits can still exceed int, which the range check catches: "2147483648" fails and
    // "-2147483648" passes.
    const int ile = Cyfry(s, i, &v, 11);
    if (ile == 0 || ile > 10 || i != s.size()) return false;
    if (ujemna) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    wynik = int(v);
    return true;
}

// Example "1899-12-31 12:00": the year has 4 digits, month and day have 1–2, and the date is
// valid. The time gives 12·3600000 ms, so dni = 1 + 0.5 = 1.5.
bool CzytajDate(QStringView tekst, double& dni, bool* zCzasem) {
    const QStringView s = tekst.trimmed();
    int i = 0;
    long long r = 0, m = 0, d = 0;
    // The year needs exactly four digits, followed by "-".
    if (Cyfry(s, i, &r) != 4 || i >= s.size() || s[i] != u'-') return false;
    ++i;
    const int im = Cyfry(s, i, &m);
    if (im < 1 || im > 2 || i >= s.size() || s[i] != u'-') return false;
    ++i;
    const int id = Cyfry(s, i, &d);
    if (id < 1 || id > 2) return false;
    const QDate data(static_cast<int>(r), static_cast<int>(m), static_cast<int>(d));
    // QDate rejects impossible days such as 2014-2-30.
    if (!data.isValid()) return false;
    long long g = 0, mi = 0, se = 0, ms = 0;
    bool czas = false;
    if (i < s.size()) {
        // After the date only a blank or "T" may follow; a run of them is skipped together.
        if (s[i] != u' ' && s[i] != u'T') return false;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'T')) ++i;
        const int ig = Cyfry(s, i, &g);
        if (ig < 1 || ig > 2 || i >= s.size() || s[i] != u':') return false;
        ++i;
        // Minutes and seconds need exactly two digits; the hour needs one or two.
        if (Cyfry(s, i, &mi) != 2) return false;
        if (i < s.size() && s[i] == u':') {
            ++i;
            if (Cyfry(s, i, &se) != 2) return false;
            if (i < s.size() && s[i] == u'.') {
                ++i;
                const int ims = Cyfry(s, i, &ms);
                if (ims < 1 || ims > 3) return false;
                // A fraction is scaled to milliseconds: ".5" gives 500 and ".05" gives 50.
                for (int k = ims; k < 3; ++k) ms *= 10;
            }
        }
        // Trailing text, an hour above 23, or minutes or seconds above 59 reject the whole text.
        if (i != s.size() || g > 23 || mi > 59 || se > 59) return false;
        czas = true;
    }
    // Day 0 is 1899-12-30; earlier dates give negative whole days.
    static const QDate zero(1899, 12, 30);
    dni = double(zero.daysTo(data)) + (g * 3600000.0 + mi * 60000.0 + se * 1000.0 + ms) / 86400000.0;
    if (zCzasem) *zCzasem = czas;
    return true;
}

QString NajkrotszyTekst(double wartosc) {
    // Both 0.0 and -0.0 compare equal to zero here, so neither is shown with a sign.
    if (wartosc == 0.0) return QStringLiteral("0");
    // The C locale writes "." as the decimal point, which is then swapped for the grid's comma:
    // 12.5 becomes "12,5".
    QString t = QLocale::c().toString(wartosc, 'f', QLocale::FloatingPointShortest);
    t.replace(u'.', u',');
    return t;
}

QString FormatujWartosc(const QString& format, double wartosc) {
    // Only the first "%" is read as the start of the conversion.
    const qsizetype proc = format.indexOf(u'%');
    if (proc < 0) return NajkrotszyTekst(wartosc);
    // %[.N]X
    qsizetype i = proc + 1;
    int miejsca = -1;
    // Flags and width are skipped and have no effect on the result.
    while (i < format.size() && (format[i] == u'-' || format[i] == u'+' || format[i] == u'0' ||
                                 format[i] == u' ' || format[i] == u'#'))
        ++i;
    while (i < format.size() && format[i].isDigit()) ++i;  // width is ignored
    if (i < format.size() && format[i] == u'.') {
        ++i;
        int m = 0;
        bool jest = false;
        while (i < format.size() && format[i].isDigit()) {
            m = m * 10 + format[i].digitValue();
            jest = true;
            ++i;
        }
        // A "." with no digits after it means zero places.
        miejsca = jest ? m : 0;
    }
    if (i >= format.size()) return NajkrotszyTekst(wartosc);
    // Case is ignored, so "%.2M" works like "%.2m". Without a precision, money uses the program's
    // currency places, while "n" and "f"/"e"/"g" use two; "e" and "g" get the same fixed
    // formatting as "f". "d" rounds to a whole number.
    const QChar kod = format[i].toLower();
    QString tekst;
    if (kod == u'm') tekst = FormatujKwote(wartosc, miejsca < 0 ? FormatyProgramu().MiejscaDziesietneWaluty : miejsca);
    else if (kod == u'n') tekst = FormatujLiczbeZSeparatorem(wartosc, miejsca < 0 ? 2 : miejsca);
    else if (kod == u'f' || kod == u'e' || kod == u'g') tekst = FormatujLiczbe(wartosc, miejsca < 0 ? 2 : miejsca);
    else if (kod == u'd') tekst = QString::number(qRound64(wartosc));
    else return NajkrotszyTekst(wartosc);
    // The usual format is the conversion alone ("%.2m"): nothing around it to copy.
    if (proc == 0 && i + 1 == format.size()) return tekst;
    // Example "Suma: %.2m": the prefix "Suma: " is kept and nothing follows. With "%.1f%%", the
    // formatted value is followed by a single "%".
    QString przed = format.left(proc);
    QString po = format.mid(i + 1);
    przed.replace(QStringLiteral("%%"), QStringLiteral("%"));
    po.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return przed + tekst + po;
}

QString WzorzecDaty(const QString& wzorzec) {
    // Qt patterns use "MM" for months; a pattern that holds it is taken as it stands.
    if (wzorzec.contains(u'M') || !wzorzec.contains(QStringLiteral("m"))) return wzorzec;
    QString w;
    const int n = int(wzorzec.size());
    // poGodzinie is true right after an hour run, as long as only non-letters have followed it; an
    // "m" run there means minutes.
    bool poGodzinie = false;
    for (int i = 0; i < n;) {
        const QChar c = wzorzec[i];
        int dl = 1;
        while (i + dl < n && wzorzec[i + dl] == c) ++dl;
        if (c == u'h' || c == u'H') {
            poGodzinie = true;
            w.append(QString(dl, c));
        } else if (c == u'n') {
            w.append(QString(dl, u'm'));
        } else if (c == u'm') {
            // Example "yyyy-mm-dd hh:mm": the first "mm" comes after a "y" run and becomes "MM".
            // The second comes after "hh:" and stays minutes, giving "yyyy-MM-dd hh:mm". A run of
            // "n" always means minutes.
            if (poGodzinie) w.append(QString(dl, u'm'));
            else w.append(QString(dl, u'M'));
            // A minute run ends the hour context, so a later "m" is a month again.
            poGodzinie = false;
        } else {
            if (c.isLetter()) poGodzinie = false;
            w.append(QString(dl, c));
        }
        i += dl;
    }
    return w;
}

}  // namespace GridFormat
