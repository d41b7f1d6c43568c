/*
 * Turns cell text written with a small set of tags (b, i, u, br, p, font, a) into a TTekst of
 * styled fragments, then measures it and paints it. In Parsuj, plain text splits only at line
 * breaks. Tagged text keeps nesting counters for bold, italic and underline, a stack of font
 * styles, the current link and pending break flags. Buffered characters are flushed as one
 * fragment whenever a tag or newline changes that state. Linie groups fragments into lines at
 * their nowaLinia marks, and Rozmiar and Rysuj both build on it, so the measured and painted sizes
 * agree. Wyrownanie, Odnosnik and BezZnacznikow each extract one piece of information from the
 * text.
 */
#include "ui/grid/GridZnaczniki.h"

#include "util/ZnacznikiTekstu.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace GridZnaczniki {

namespace {

// The tags are read by the reader the export shares.
using TZnacznik = ZnacznikiTekstu::TRodzaj;
using TRozpoznany = ZnacznikiTekstu::TZnacznik;
using ZnacznikiTekstu::Atrybut;

// Every caller here passes true, since each reads align, color, size or href attributes.
TRozpoznany CzytajZnacznik(QStringView tekst, int od, bool zAtrybutami) {
    return ZnacznikiTekstu::Czytaj(tekst, od, zAtrybutami);
}

// Only &amp; &lt; &gt; &quot; and &nbsp; are decoded. Any other entity, or an '&' with no ';'
// close after it, is copied literally. Example: "a &lt; b" becomes "a < b", while "&copy;" stays
// as written.
void DodajZDekodowaniem(QString& cel, QStringView tekst) {
    const int n = int(tekst.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = tekst[i];
        if (c == u'&') {
            const int sr = int(tekst.indexOf(u';', i));
            // The ';' must lie at most 6 characters after '&'; "&nbsp;" gives sr - i = 5.
            if (sr > i && sr - i <= 6) {
                const QStringView e = tekst.mid(i + 1, sr - i - 1);
                QChar z;
                if (e == u"amp") z = u'&';
                else if (e == u"lt") z = u'<';
                else if (e == u"gt") z = u'>';
                else if (e == u"quot") z = u'"';
                else if (e == u"nbsp") z = QChar(0x00A0);
                if (!z.isNull()) {
                    cel.append(z);
                    i = sr;
                    continue;
                }
            }
        }
        cel.append(c);
    }
}

// Matching ignores case and surrounding spaces; an unknown value returns an empty alignment, which
// callers treat as not given.
Qt::Alignment WyrownanieZTekstu(const QString& a) {
    const QString w = a.trimmed().toLower();
    if (w == u"right") return Qt::AlignRight;
    if (w == u"center" || w == u"centre") return Qt::AlignHCenter;
    if (w == u"left") return Qt::AlignLeft;
    return {};
}

// An unstyled fragment reuses the base font. A link is underlined even without <u>, and a size
// replaces the base point size.
QFont CzcionkaFragmentu(const TFragment& f, const QFont& baza) {
    if (!f.pogrubienie && !f.kursywa && !f.podkreslenie && f.rozmiar <= 0 && f.odnosnik.isEmpty())
        return baza;
    QFont c(baza);
    if (f.pogrubienie) c.setBold(true);
    if (f.kursywa) c.setItalic(true);
    if (f.podkreslenie || !f.odnosnik.isEmpty()) c.setUnderline(true);
    if (f.rozmiar > 0) c.setPointSize(f.rozmiar);
    return c;
}

struct TLinia {
    int od = 0;
    int doFragmentu = 0;  // exclusive
    int szerokosc = 0;
    int wysokosc = 0;
    int wznios = 0;
};

// Each fragment marked nowaLinia, other than the first, starts a new line. A line's height and
// ascent start from the base font, so an empty line still takes room, and they grow to the tallest
// fragment's font. The width is the sum of horizontal advances. At least one line is always
// returned, even for no fragments.
std::vector<TLinia> Linie(const TTekst& t, const QFont& czcionka) {
    std::vector<TLinia> linie;
    const QFontMetrics bazowe(czcionka);
    TLinia biezaca;
    biezaca.wysokosc = bazowe.height();
    biezaca.wznios = bazowe.ascent();
    const int n = int(t.fragmenty.size());
    for (int i = 0; i < n; ++i) {
        const TFragment& f = t.fragmenty[size_t(i)];
        if (f.nowaLinia && i > 0) {
            biezaca.doFragmentu = i;
            linie.push_back(biezaca);
            biezaca = TLinia{};
            biezaca.od = i;
            biezaca.wysokosc = bazowe.height();
            biezaca.wznios = bazowe.ascent();
        }
        const QFontMetrics fm(CzcionkaFragmentu(f, czcionka));
        biezaca.szerokosc += fm.horizontalAdvance(f.tekst);
        biezaca.wysokosc = std::max(biezaca.wysokosc, fm.height());
        biezaca.wznios = std::max(biezaca.wznios, fm.ascent());
    }
    biezaca.doFragmentu = n;
    linie.push_back(biezaca);
    return linie;
}

}  // namespace

// Lookup trims and lower-cases the name. The classic "cl…" names come from the table; anything
// else goes to QColor::fromString (e.g. "#ff0000" or "red"). An empty or unknown name gives an
// invalid QColor.
QColor Kolor(QStringView nazwa) {
    static const QHash<QString, QColor> klasyczne = {
        {QStringLiteral("clblack"), QColor(0, 0, 0)},       {QStringLiteral("clmaroon"), QColor(128, 0, 0)},
        {QStringLiteral("clgreen"), QColor(0, 128, 0)},     {QStringLiteral("clolive"), QColor(128, 128, 0)},
        {QStringLiteral("clnavy"), QColor(0, 0, 128)},      {QStringLiteral("clpurple"), QColor(128, 0, 128)},
        {QStringLiteral("clteal"), QColor(0, 128, 128)},    {QStringLiteral("clgray"), QColor(128, 128, 128)},
        {QStringLiteral("clsilver"), QColor(192, 192, 192)}, {QStringLiteral("clred"), QColor(255, 0, 0)},
        {QStringLiteral("cllime"), QColor(0, 255, 0)},      {QStringLiteral("clyellow"), QColor(255, 255, 0)},
        {QStringLiteral("clblue"), QColor(0, 0, 255)},      {QStringLiteral("clfuchsia"), QColor(255, 0, 255)},
        {QStringLiteral("claqua"), QColor(0, 255, 255)},    {QStringLiteral("clwhite"), QColor(255, 255, 255)},
    };
    const QString n = nazwa.trimmed().toString().toLower();
    if (n.isEmpty()) return {};
    const auto it = klasyczne.constFind(n);
    if (it != klasyczne.constEnd()) return *it;
    QColor c = QColor::fromString(n);
    return c;
}

bool MaZnaczniki(QStringView tekst) { return ZnacznikiTekstu::MaZnaczniki(tekst); }

// Example for plain text: "a\r\nb" gives fragments "a" and "b", the second marked nowaLinia. An
// empty string gives one empty fragment.
TTekst Parsuj(const QString& tekst) {
    TTekst wynik;
    if (!MaZnaczniki(tekst)) {
        // Plain text: only line breaks split it.
        const auto linie = QStringView(tekst).split(u'\n');
        bool pierwsza = true;
        for (QStringView l : linie) {
            TFragment f;
            f.tekst = l.toString();
            if (f.tekst.endsWith(u'\r')) f.tekst.chop(1);
            f.nowaLinia = !pierwsza;
            pierwsza = false;
            wynik.fragmenty.push_back(std::move(f));
        }
        return wynik;
    }
    // Counters rather than flags keep "<b><b>x</b>y</b>" bold up to y; a closing tag with no
    // opener never takes a counter below zero.
    int pogrubienie = 0, kursywa = 0, podkreslenie = 0;
    struct TStylCzcionki {
        QColor kolor;
        int rozmiar = 0;
    };
    std::vector<TStylCzcionki> czcionki;
    QString odnosnik;
    bool nowaLinia = false;
    // byloCos keeps a <p>, <br> or newline before any text from producing a break on the first
    // emitted fragment.
    bool byloCos = false;  // some text was emitted since the start
    bool poKoncuAkapitu = false;
    QString bufor;

    // An empty buffer emits nothing, so consecutive tags add no fragments. A pending paragraph end
    // turns into a break only when text follows, so a trailing </p> adds no empty last line.
    auto wypchnij = [&]() {
        if (bufor.isEmpty()) return;
        TFragment f;
        DodajZDekodowaniem(f.tekst, bufor);
        bufor.clear();
        f.pogrubienie = pogrubienie > 0;
        f.kursywa = kursywa > 0;
        f.podkreslenie = podkreslenie > 0;
        if (!czcionki.empty()) {
            f.kolor = czcionki.back().kolor;
            f.rozmiar = czcionki.back().rozmiar;
        }
        f.odnosnik = odnosnik;
        if (poKoncuAkapitu && byloCos) nowaLinia = true;
        poKoncuAkapitu = false;
        f.nowaLinia = nowaLinia && byloCos;
        nowaLinia = false;
        byloCos = true;
        wynik.fragmenty.push_back(std::move(f));
    };

    const QStringView v(tekst);
    const int n = int(v.size());
    int i = 0;
    while (i < n) {
        const QChar c = v[i];
        if (c == u'<') {
            TRozpoznany z = CzytajZnacznik(v, i, true);
            if (z.rodzaj != TZnacznik::Brak) {
                wypchnij();
                switch (z.rodzaj) {
                    case TZnacznik::B: pogrubienie += z.zamykajacy ? (pogrubienie > 0 ? -1 : 0) : 1; break;
                    case TZnacznik::I: kursywa += z.zamykajacy ? (kursywa > 0 ? -1 : 0) : 1; break;
                    case TZnacznik::U: podkreslenie += z.zamykajacy ? (podkreslenie > 0 ? -1 : 0) : 1; break;
                    // A <br> at the start, or one following another break, stores an empty
                    // fragment so the blank line survives. Example: "a<br><br>b" gives the lines
                    // "a", "" and "b".
                    case TZnacznik::Br:
                        if (nowaLinia || !byloCos) {
                            // An empty line: keep it as an empty fragment.
                            TFragment pusty;
                            pusty.nowaLinia = byloCos;
                            wynik.fragmenty.push_back(pusty);
                            byloCos = true;
                        }
                        nowaLinia = true;
                        break;
                    // An opening paragraph breaks the line only after earlier text. The first
                    // recognised align attribute wins for the whole text.
                    case TZnacznik::P:
                        if (z.zamykajacy) {
                            poKoncuAkapitu = true;
                        } else {
                            if (byloCos) nowaLinia = true;
                            const Qt::Alignment a = WyrownanieZTekstu(Atrybut(z, u"align"));
                            if (a && !wynik.wyrownanie) wynik.wyrownanie = a;
                        }
                        break;
                    // A nested font inherits colour and size from the enclosing one and overrides
                    // only valid attributes. An invalid colour or a size of 0 or less is ignored;
                    // a closing tag pops one level.
                    case TZnacznik::Font:
                        if (z.zamykajacy) {
                            if (!czcionki.empty()) czcionki.pop_back();
                        } else {
                            TStylCzcionki s = czcionki.empty() ? TStylCzcionki{} : czcionki.back();
                            const QString kol = Atrybut(z, u"color");
                            if (!kol.isEmpty()) {
                                const QColor k = Kolor(kol);
                                if (k.isValid()) s.kolor = k;
                            }
                            bool ok = false;
                            const int r = Atrybut(z, u"size").trimmed().toInt(&ok);
                            if (ok && r > 0) s.rozmiar = r;
                            czcionki.push_back(s);
                        }
                        break;
                    // Links do not nest: any closing </a> clears the current link.
                    case TZnacznik::A: odnosnik = z.zamykajacy ? QString() : Atrybut(z, u"href"); break;
                    case TZnacznik::Brak: break;
                }
                // Scanning resumes after the tag; a '<' the reader does not recognise falls
                // through and is kept as text.
                i = z.koniec;
                continue;
            }
        }
        // A raw newline inside tagged text breaks the line like <br>, but keeps no blank lines.
        if (c == u'\n') {
            wypchnij();
            nowaLinia = true;
            ++i;
            continue;
        }
        // Carriage returns are dropped so "\r\n" acts as a single newline.
        if (c != u'\r') bufor.append(c);
        ++i;
    }
    wypchnij();
    return wynik;
}

// Untagged text comes back unchanged, including any '\r'. Tagged text is rebuilt from the parse,
// with '\n' before each new line and entities decoded.
QString BezZnacznikow(const QString& tekst) {
    if (!MaZnaczniki(tekst)) return tekst;
    const TTekst t = Parsuj(tekst);
    QString w;
    for (const TFragment& f : t.fragmenty) {
        if (f.nowaLinia) w.append(u'\n');
        w.append(f.tekst);
    }
    return w;
}

// Returns the alignment of the first opening <p> with a recognised align value, the same one
// Parsuj stores in wyrownanie.
Qt::Alignment Wyrownanie(const QString& tekst) {
    if (!tekst.contains(u'<')) return {};
    qsizetype i = tekst.indexOf(u'<');
    while (i >= 0) {
        const TRozpoznany z = CzytajZnacznik(tekst, int(i), true);
        if (z.rodzaj == TZnacznik::P && !z.zamykajacy) {
            const Qt::Alignment a = WyrownanieZTekstu(Atrybut(z, u"align"));
            if (a) return a;
        }
        i = tekst.indexOf(u'<', i + 1);
    }
    return {};
}

// Returns the href of the first opening <a> whose href is non-empty; empty when there is none.
QString Odnosnik(const QString& tekst) {
    qsizetype i = tekst.indexOf(u'<');
    while (i >= 0) {
        const TRozpoznany z = CzytajZnacznik(tekst, int(i), true);
        if (z.rodzaj == TZnacznik::A && !z.zamykajacy) {
            const QString adres = Atrybut(z, u"href");
            if (!adres.isEmpty()) return adres;
        }
        i = tekst.indexOf(u'<', i + 1);
    }
    return {};
}

QSize Rozmiar(const TTekst& t, const QFont& czcionka) {
    const auto linie = Linie(t, czcionka);
    int w = 0, h = 0;
    for (const TLinia& l : linie) {
        w = std::max(w, l.szerokosc);
        h += l.wysokosc;
    }
    return {w, h};
}

// The text's own alignment (from <p align>) overrides the horizontal part of `wyrownanie`; the
// vertical part always comes from the argument and defaults to centred. Only the single-fragment
// path elides; multi-line text is clipped to `r` instead.
void Rysuj(QPainter& p, const QRect& r, const TTekst& t, const QFont& czcionka,
           const QColor& kolorTekstu, Qt::Alignment wyrownanie) {
    if (t.fragmenty.empty()) return;
    const Qt::Alignment poziome =
        (t.wyrownanie ? t.wyrownanie : wyrownanie) & Qt::AlignHorizontal_Mask;
    const Qt::Alignment pionowe = wyrownanie & Qt::AlignVertical_Mask;
    // Fast path: one plain fragment.
    if (t.fragmenty.size() == 1) {
        const TFragment& f = t.fragmenty.front();
        if (!f.pogrubienie && !f.kursywa && !f.podkreslenie && f.rozmiar <= 0 && !f.kolor.isValid() &&
            f.odnosnik.isEmpty()) {
            p.setFont(czcionka);
            p.setPen(kolorTekstu);
            const QFontMetrics fm(czcionka);
            // Example: "Warszawa" in a cell too narrow for it is cut to a prefix ending in "…",
            // drawn on one line.
            const QString widoczny = fm.elidedText(f.tekst, Qt::ElideRight, r.width());
            p.drawText(r, int((poziome ? poziome : Qt::AlignLeft) | (pionowe ? pionowe : Qt::AlignVCenter)) |
                              Qt::TextSingleLine,
                       widoczny);
            return;
        }
    }
    const auto linie = Linie(t, czcionka);
    int wysokosc = 0;
    for (const TLinia& l : linie) wysokosc += l.wysokosc;
    int y = r.top();
    // r.bottom() + 1 is the exclusive bottom edge. Example for centring: top 10, height 30 and
    // text height 20 start at 10 + 5 = 15.
    if (pionowe & Qt::AlignBottom) y = r.bottom() + 1 - wysokosc;
    else if (!(pionowe & Qt::AlignTop)) y = r.top() + (r.height() - wysokosc) / 2;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (const TLinia& l : linie) {
        int x = r.left();
        if (poziome & Qt::AlignRight) x = r.right() + 1 - l.szerokosc;
        else if (poziome & Qt::AlignHCenter) x = r.left() + (r.width() - l.szerokosc) / 2;
        // The baseline sits at the line's largest ascent, so fragments of mixed sizes share it.
        const int linia = y + l.wznios;
        for (int i = l.od; i < l.doFragmentu; ++i) {
            const TFragment& f = t.fragmenty[size_t(i)];
            if (f.tekst.isEmpty()) continue;
            const QFont c = CzcionkaFragmentu(f, czcionka);
            p.setFont(c);
            QColor kolor = f.kolor.isValid() ? f.kolor : kolorTekstu;
            // A link without its own font colour is drawn in a fixed colour; a font colour takes
            // precedence over it.
            if (!f.odnosnik.isEmpty() && !f.kolor.isValid()) kolor = QColor(0, 0, 200);
            p.setPen(kolor);
            p.drawText(QPoint(x, linia), f.tekst);
            x += QFontMetrics(c).horizontalAdvance(f.tekst);
        }
        y += l.wysokosc;
    }
    p.restore();
}

}  // namespace GridZnaczniki
