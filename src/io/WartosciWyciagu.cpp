/*
 * Turns statement cells into numbers and dates. CzytajKwoteWyciagu cleans an amount cell in
 * stages: it strips blanks, quotes and currency, takes a sign from either end, chooses the decimal
 * mark and checks the thousands grouping before converting the digits. For dates,
 * FormatyDatWyciagu builds the candidate formats once. CzytajDateWyciagu matches a cell against
 * one of them through the backtracking Dopasuj and ZlozDate. WykryjFormatDaty scores every
 * candidate on a sample of a column.
 */
#include "io/WartosciWyciagu.h"

#include "util/FunkcjeWspolne.h"

#include <QDate>

#include <cmath>

namespace {

// No-break, narrow no-break and figure spaces count as blanks, so they are dropped like ordinary
// spaces and never reach the separator checks.
bool JestOdstepem(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007);
}

bool JestMinusem(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0x2013); }

}  // namespace

bool CzytajKwoteWyciagu(const QString& tekst, double& kwota) {
    kwota = 0.0;
    QString s;
    s.reserve(tekst.size());
    for (QChar c : tekst)
        if (!JestOdstepem(c) && c != QLatin1Char('"')) s += c;
    // A currency before or after the number: letters and the common money signs.
    auto waluta = [](QChar c) {
        return c.isLetter() || c == QChar(0x20AC) || c == QLatin1Char('$') || c == QChar(0x00A3);
    };
    // Only the ends are trimmed, so a letter between digits stays and later fails the digit check.
    // With "-1 250,00 PLN", once the blanks are gone, "PLN" is cut from the end, while the leading
    // "-" stops the scan from the front.
    qsizetype od = 0, doKonca = s.size();
    while (od < doKonca && waluta(s.at(od))) ++od;
    while (doKonca > od && waluta(s.at(doKonca - 1))) --doKonca;
    s = s.mid(od, doKonca - od);
    if (s.isEmpty()) return false;

    bool ujemna = false;
    // A leading sign takes precedence; a trailing minus is looked at only when the text starts
    // with neither sign, so "-12,50-" keeps its last "-", which then fails as a non-digit.
    if (JestMinusem(s.at(0))) {
        ujemna = true;
        s.remove(0, 1);
    } else if (s.at(0) == QLatin1Char('+')) {
        s.remove(0, 1);
    } else if (JestMinusem(s.back())) {  // "12,50-" as some exports write debits
        ujemna = true;
        s.chop(1);
    }
    if (s.isEmpty()) return false;

    const qsizetype kropki = s.count(QLatin1Char('.'));
    const qsizetype przecinki = s.count(QLatin1Char(','));
    QChar dziesietny;
    // With both marks, "1.250,00" has its last "," after its last ".", so "," is the decimal mark
    // and must occur once. With one kind only, a single mark is decimal ("1,250" reads 1.25), and
    // a repeated one leaves no decimal mark at all ("1.250.000").
    if (kropki && przecinki) {
        dziesietny = s.lastIndexOf(QLatin1Char('.')) > s.lastIndexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
        if (s.count(dziesietny) != 1) return false;
    } else if (kropki == 1) {
        dziesietny = QLatin1Char('.');
    } else if (przecinki == 1) {
        dziesietny = QLatin1Char(',');
    }
    // Thousands separators stand between groups of three digits: "12,3,4" is no amount.
    const qsizetype koniecCalosci = dziesietny.isNull() ? s.size() : s.lastIndexOf(dziesietny);
    // Each separator and the end of the integer part close a group. The first group needs 1 to 3
    // digits unless it is the only one, and every later group needs exactly 3: "12,3,4" gives 2
    // then 1 and fails, "1.250,00" gives 1 then 3. An empty only group passes, so ",50" reads 0.5.
    qsizetype poczatekGrupy = 0;
    bool pierwsza = true;
    for (qsizetype i = 0; i <= koniecCalosci; ++i) {
        if (i < koniecCalosci && s.at(i) != QLatin1Char('.') && s.at(i) != QLatin1Char(',')) continue;
        const qsizetype dlugosc = i - poczatekGrupy;
        const bool ostatnia = i == koniecCalosci;
        if (pierwsza && !ostatnia && (dlugosc < 1 || dlugosc > 3)) return false;
        if (!pierwsza && dlugosc != 3) return false;
        pierwsza = false;
        poczatekGrupy = i + 1;
    }
    QString liczba;
    liczba.reserve(s.size());
    int cyfry = 0;
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 128) {
            liczba += c;
            ++cyfry;
        } else if (c == dziesietny) {
            liczba += QLatin1Char('.');
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            continue;  // a thousands separator
        } else {
            return false;
        }
    }
    // Beyond 15 digits a double no longer holds every digit exactly.
    if (cyfry == 0 || cyfry > 15) return false;
    bool ok = false;
    const double w = liczba.toDouble(&ok);
    // A trillion is no household's amount: such a cell is an account or card number, and beyond
    // it the grosze would no longer be exact.
    if (!ok || !std::isfinite(w) || std::fabs(w) >= 1e12) return false;
    kwota = Zaokraglij(ujemna ? -w : w);
    if (kwota == 0.0) kwota = 0.0;  // no "-0,00"
    return true;
}

const QStringList& FormatyDatWyciagu() {
    // Built on the first call: 12 patterns times 4 separators, with the separator in the outer
    // loop. All "-" forms therefore come first and win ties in WykryjFormatDaty. With no
    // separator, "yyyy-MM-dd" becomes "yyyyMMdd".
    static const QStringList formaty = [] {
        const char* wzory[] = {"yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy", "yyyy-MM-d", "d-MM-yyyy", "MM-d-yyyy",
                               "yyyy-M-dd",  "dd-M-yyyy",  "M-dd-yyyy",  "yy-MM-dd",  "dd-MM-yy",  "MM-dd-yy"};
        QStringList l;
        for (const char* sep : {"-", ".", "/", ""})
            for (const char* w : wzory) l << QString::fromLatin1(w).replace(QLatin1Char('-'), QLatin1String(sep));
        return l;
    }();
    return formaty;
}

namespace {

// -1 marks a part not yet read, which ZlozDate rejects.
struct TCzesciDaty {
    int rok = -1;
    bool rokDwucyfrowy = false;
    int miesiac = -1;
    int dzien = -1;
};

int Cyfry(const QString& t, qsizetype od, int ile) {
    if (od + ile > t.size()) return -1;
    int w = 0;
    for (int i = 0; i < ile; ++i) {
        const QChar c = t.at(od + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        w = w * 10 + (c.unicode() - '0');
    }
    return w;
}

// The date of the parts; a two-digit year goes into the window around the clock's year.
bool ZlozDate(const TCzesciDaty& c, TDateTime& data) {
    if (c.rok < 0 || c.miesiac < 1 || c.dzien < 1) return false;
    int rok = c.rok;
    if (c.rokDwucyfrowy) {
        // With the clock in 2024 the window is 1975 to 2074: "74" gives 1974, which is below 1975,
        // so 2074; "75" stays 1975.
        const int koniec = Zegar::Teraz().date().year() + 50;
        const int poczatek = koniec - 99;
        rok = (poczatek / 100) * 100 + c.rok;
        if (rok < poczatek) rok += 100;
    }
    // Rejects a four-digit year of 0000; QDate then rejects days such as 31 February.
    if (rok < 1) return false;
    const QDate d(rok, c.miesiac, c.dzien);
    if (!d.isValid()) return false;
    data = TDateTime::Z(d);
    return true;
}

// Matches the text from `t` against the format from `f`; "d" and "M" take one or two digits, so
// the shorter reading is tried when the longer one leaves the rest unmatched or names a day that
// does not exist ("3122024" with "dMyyyy": not 31 February but 3 December).
bool Dopasuj(const QString& tekst, qsizetype t, const QString& format, qsizetype f, TCzesciDaty c,
             TDateTime& wynik) {
    if (f == format.size()) return t == tekst.size() && ZlozDate(c, wynik);
    const QChar z = format.at(f);
    if (z != QLatin1Char('y') && z != QLatin1Char('M') && z != QLatin1Char('d')) {
        if (t >= tekst.size() || tekst.at(t) != z) return false;
        return Dopasuj(tekst, t + 1, format, f + 1, c, wynik);
    }
    // The run of equal letters sets the width. Four or more y read 4 digits, otherwise 2. A single
    // d or M may take 1 digit, which is tried after 2.
    qsizetype n = 0;
    while (f + n < format.size() && format.at(f + n) == z) ++n;
    const int szerokosc = z == QLatin1Char('y') ? (n >= 4 ? 4 : 2) : 2;
    const bool zmienna = z != QLatin1Char('y') && n == 1;
    for (int ile = szerokosc; ile >= (zmienna ? 1 : szerokosc); --ile) {
        const int w = Cyfry(tekst, t, ile);
        if (w < 0) continue;
        // Each attempt works on its own copy of the parts, so a reading that fails later leaves
        // nothing behind for the shorter one.
        TCzesciDaty d = c;
        if (z == QLatin1Char('y')) {
            d.rok = w;
            d.rokDwucyfrowy = n == 2;
        } else if (z == QLatin1Char('M')) {
            d.miesiac = w;
        } else {
            d.dzien = w;
        }
        if (Dopasuj(tekst, t + ile, format, f + n, d, wynik)) return true;
    }
    return false;
}

bool CzytajDokladnie(const QString& tekst, const QString& format, TDateTime& data) {
    return Dopasuj(tekst, 0, format, 0, TCzesciDaty{}, data);
}

}  // namespace

bool CzytajDateWyciagu(const QString& tekst, const QString& format, TDateTime& data) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || format.isEmpty()) return false;
    if (CzytajDokladnie(t, format, data)) return true;
    // The retry keeps only the text before the first space; after trimming, that space can never
    // stand at position 0.
    const qsizetype odstep = t.indexOf(QLatin1Char(' '));
    return odstep > 0 && CzytajDokladnie(t.left(odstep), format, data);
}

QString WykryjFormatDaty(const QStringList& komorki, const QString& domyslny) {
    QString najlepszy = domyslny;
    int najwiecej = 0;
    // A sample is enough to tell the format; statements keep one format throughout.
    QStringList probka;
    for (const QString& k : komorki) {
        if (k.trimmed().isEmpty()) continue;
        probka << k;
        if (probka.size() >= 200) break;
    }
    for (const QString& f : FormatyDatWyciagu()) {
        int ile = 0;
        TDateTime d;
        for (const QString& k : probka)
            if (CzytajDateWyciagu(k, f, d)) ++ile;
        // The comparison is strictly greater, so the earliest format keeps a tie and "domyslny"
        // stays when no format reads any cell. At most 48 formats times 200 cells are tried.
        if (ile > najwiecej) {
            najwiecej = ile;
            najlepszy = f;
        }
    }
    return najlepszy;
}
