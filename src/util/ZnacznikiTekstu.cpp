/*
 * Reads the grid's small tags one at a time. Czytaj takes the text and the index of a "<" and
 * notes a closing slash. It accepts a name only from a fixed set, then looks for the ">" while
 * stepping over quoted parts, and only on request splits the attributes into lower-case names and
 * unquoted values. MaZnaczniki calls Czytaj without attributes at each "<" until one reads as a
 * tag, and Atrybut looks a name up in what Czytaj stored. The functions share no state; each
 * result comes only from the text passed in.
 */
#include "util/ZnacznikiTekstu.h"

namespace ZnacznikiTekstu {

namespace {

bool JestLitera(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Matches the whole name without letter case, so "BR" gives Br while "bo" and "bold" give Brak.
TRodzaj RodzajNazwy(QStringView nazwa) {
    if (nazwa.compare(u"b", Qt::CaseInsensitive) == 0) return TRodzaj::B;
    if (nazwa.compare(u"i", Qt::CaseInsensitive) == 0) return TRodzaj::I;
    if (nazwa.compare(u"u", Qt::CaseInsensitive) == 0) return TRodzaj::U;
    if (nazwa.compare(u"br", Qt::CaseInsensitive) == 0) return TRodzaj::Br;
    if (nazwa.compare(u"p", Qt::CaseInsensitive) == 0) return TRodzaj::P;
    if (nazwa.compare(u"font", Qt::CaseInsensitive) == 0) return TRodzaj::Font;
    if (nazwa.compare(u"a", Qt::CaseInsensitive) == 0) return TRodzaj::A;
    return TRodzaj::Brak;
}

// Splits tekst[od, doZnaku) into pairs: <font color=red size='3'> stores {color, red} and {size,
// 3}. A name without "=" gets an empty value, an unquoted value runs to the next blank and may
// hold "/", and an unclosed quote runs to doZnaku.
void CzytajAtrybuty(QStringView tekst, int od, int doZnaku, std::vector<TAtrybut>& atrybuty) {
    const int j = doZnaku;
    int k = od;
    while (k < j) {
        while (k < j && (tekst[k].isSpace() || tekst[k] == u'/')) ++k;
        const int pn = k;
        while (k < j && !tekst[k].isSpace() && tekst[k] != u'=' && tekst[k] != u'/') ++k;
        TAtrybut a;
        a.nazwa = tekst.mid(pn, k - pn).toString().toLower();
        while (k < j && tekst[k].isSpace()) ++k;
        if (k < j && tekst[k] == u'=') {
            ++k;
            while (k < j && tekst[k].isSpace()) ++k;
            if (k < j && (tekst[k] == u'"' || tekst[k] == u'\'')) {
                const QChar q = tekst[k++];
                const int pw = k;
                while (k < j && tekst[k] != q) ++k;
                a.wartosc = tekst.mid(pw, k - pw).toString();
                if (k < j) ++k;
            } else {
                const int pw = k;
                while (k < j && !tekst[k].isSpace()) ++k;
                a.wartosc = tekst.mid(pw, k - pw).toString();
            }
        }
        if (!a.nazwa.isEmpty()) atrybuty.push_back(std::move(a));
        // When nothing was consumed, as when only blanks or slashes were left before the end, this
        // step moves k on so the loop ends.
        if (k == pn) ++k;
    }
}

}  // namespace

TZnacznik Czytaj(QStringView tekst, int od, bool zAtrybutami) {
    TZnacznik w;
    const int n = int(tekst.size());
    int i = od + 1;
    if (i < n && tekst[i] == u'/') {
        w.zamykajacy = true;
        ++i;
    }
    const int poczatekNazwy = i;
    while (i < n && JestLitera(tekst[i])) ++i;
    const TRodzaj rodzaj = RodzajNazwy(tekst.mid(poczatekNazwy, i - poczatekNazwy));
    // zamykajacy may already be true on this Brak result.
    if (rodzaj == TRodzaj::Brak) return w;
    // The rest up to ">" holds the attributes; a "<" on the way means this was no tag.
    int j = i;
    QChar cudzyslow;
    // A ">" or "<" inside quotes belongs to a value, so <a href='x>y'> ends at the last ">" and is
    // still a tag.
    for (; j < n; ++j) {
        const QChar c = tekst[j];
        if (!cudzyslow.isNull()) {
            if (c == cudzyslow) cudzyslow = QChar();
        } else if (c == u'"' || c == u'\'') {
            cudzyslow = c;
        } else if (c == u'>') {
            break;
        } else if (c == u'<') {
            return w;
        }
    }
    if (j >= n) return w;
    // A tag name must be followed by a blank, "/" or ">".
    if (i < j && !tekst[i].isSpace() && tekst[i] != u'/') return w;
    w.rodzaj = rodzaj;
    w.koniec = j + 1;
    w.poczatekAtrybutow = i;
    if (zAtrybutami) CzytajAtrybuty(tekst, i, j, w.atrybuty);
    return w;
}

QString Atrybut(const TZnacznik& z, QStringView nazwa) {
    for (const auto& a : z.atrybuty)
        if (a.nazwa == nazwa) return a.wartosc;
    return {};
}

bool MaZnaczniki(QStringView tekst) {
    for (qsizetype i = tekst.indexOf(u'<'); i >= 0; i = tekst.indexOf(u'<', i + 1))
        if (Czytaj(tekst, int(i), false).rodzaj != TRodzaj::Brak) return true;
    return false;
}

}  // namespace ZnacznikiTekstu
