// The PDF file: objects written in order with their offsets noted, compressed page contents, and
// the fonts as CID fonts (Identity-H: a text is its glyph ids) embedding a TrueType subset that
// keeps every glyph's number (unused glyphs are empty), with a map back to the characters so the
// text can be searched and copied.

#include "pdf/PlikPdf.h"

#include "io/Eksport.h"

#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Reads a big-endian 16-bit value at byte `i`. A read that would run past the table gives 0, so a
// short or truncated font table yields zeros instead of bytes beyond its end. For example, with a
// 3-byte array, `i` = 2 gives 0 because 2 + 2 > 3.
quint16 U16(const QByteArray& b, int i) {
    if (i < 0 || i + 2 > b.size()) return 0;
    return qFromBigEndian<quint16>(b.constData() + i);
}
// The same two bytes read as signed, so 0xFFFF gives -1. The font's descender and
// `indexToLocFormat` are read this way.
qint16 S16(const QByteArray& b, int i) { return qint16(U16(b, i)); }
// Reads a big-endian 32-bit value, with the same bounds rule as `U16`: 0 when the four bytes are
// not all inside the array.
quint32 U32(const QByteArray& b, int i) {
    if (i < 0 || i + 4 > b.size()) return 0;
    return qFromBigEndian<quint32>(b.constData() + i);
}
// Appends the high byte first, so 0x1234 is written as 0x12 then 0x34, the byte order of TrueType
// tables.
void Dopisz16(QByteArray& b, quint16 v) {
    b += char(v >> 8);
    b += char(v & 0xFF);
}
void Dopisz32(QByteArray& b, quint32 v) {
    Dopisz16(b, quint16(v >> 16));
    Dopisz16(b, quint16(v & 0xFFFF));
}

// The TrueType table checksum: the data is read as big-endian 32-bit words, the last word padded
// with zero bytes, and the words are summed with wrap-around. For example, bytes 00 00 00 01 02
// sum to 1 + 0x02000000.
quint32 SumaKontrolna(const QByteArray& b) {
    quint32 suma = 0;
    for (int i = 0; i < b.size(); i += 4) {
        quint32 v = 0;
        for (int j = 0; j < 4; ++j) v = (v << 8) | (i + j < b.size() ? quint8(b[i + j]) : 0);
        suma += v;
    }
    return suma;
}

// A number as PDF writes it: at most two decimals, no exponent (written by hand: a page holds
// thousands of them).
void DopiszLiczbe(QByteArray& b, double v) {
    // The digits are built from the end of the buffer backwards, behind a trailing space that
    // separates this number from the next. The value is rounded to hundredths first, then split
    // into an integer part and a remainder of hundredths.
    char bufor[32];
    long long setne = std::llround(v * 100.0);
    int n = sizeof bufor;
    bufor[--n] = ' ';
    const bool ujemna = setne < 0;
    unsigned long long a = ujemna ? (unsigned long long)(-setne) : (unsigned long long)setne;
    const unsigned reszta = unsigned(a % 100);
    a /= 100;
    // A zero remainder writes no decimals, and a remainder that ends in 0 drops its last digit.
    // Traces: -3.456 gives setne -346, remainder 46, written "-3.46 "; 2.5 gives 250, remainder
    // 50, written "2.5 "; 0.004 rounds to 0, written "0 ".
    if (reszta) {
        if (reszta % 10) bufor[--n] = char('0' + reszta % 10);
        bufor[--n] = char('0' + reszta / 10);
        bufor[--n] = '.';
    }
    do {
        bufor[--n] = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (ujemna) bufor[--n] = '-';
    b.append(bufor + n, qsizetype(sizeof bufor) - n);
}

// Uses compression level 1, the fastest: page contents are large and written once.
QByteArray Kompresuj(const QByteArray& dane) {
    // qCompress is a zlib stream behind four bytes of the length: PDF's Flate wants the stream.
    QByteArray z = qCompress(dane, 1);
    return z.mid(4);
}

// Writes at least four upper-case hex digits, more for larger values; the 9-byte buffer holds
// eight digits and the terminator. For example, 0x41 gives "0041".
QByteArray Hex4(quint32 v) {
    char b[9];
    std::snprintf(b, sizeof b, "%04X", unsigned(v));
    return QByteArray(b);
}

// A PDF text string in UTF-16 (the document's title).
QByteArray NapisUtf16(const QString& t) {
    // Writes a FEFF byte-order mark, then four hex digits for each UTF-16 code unit. For example,
    // "Ab" gives <FEFF00410062>. A character outside the BMP comes out as its two surrogate units,
    // because `QString` is iterated by code unit.
    QByteArray w = "<FEFF";
    for (QChar c : t) w += Hex4(c.unicode());
    w += '>';
    return w;
}

}  // namespace

// ---- the font ------------------------------------------------------------------------------------------

TCzcionkaPdf::TCzcionkaPdf(const QFont& czcionka)
    : fPodstawowe(std::make_unique<std::array<TZnak, 0x10000>>()), fZnane(std::make_unique<std::array<bool, 0x10000>>()) {
    // `fZnane` marks which BMP code points already have a measured entry in `fPodstawowe`;
    // characters above U+FFFF are cached in `fInne` instead.
    fZnane->fill(false);
    fSurowa = std::make_unique<QRawFont>(QRawFont::fromFont(czcionka));
    const QRawFont& r = *fSurowa;
    // An invalid raw font gives empty tables, so the size check below turns a missing font into an
    // `EBladEksportu` rather than a crash.
    auto tabela = [&r](const char* tag) { return r.isValid() ? r.fontTable(tag) : QByteArray(); };
    fHead = tabela("head");
    fHhea = tabela("hhea");
    fMaxp = tabela("maxp");
    fHmtx = tabela("hmtx");
    fLoca = tabela("loca");
    fGlyf = tabela("glyf");
    fCvt = tabela("cvt ");
    fFpgm = tabela("fpgm");
    fPrep = tabela("prep");
    // The minimum sizes cover every fixed offset read below: head up to byte 53, hhea up to byte
    // 35, maxp up to byte 5. The tables cvt, fpgm and prep are optional; empty ones are left out
    // of the subset.
    if (fHead.size() < 54 || fHhea.size() < 36 || fMaxp.size() < 6 || fHmtx.isEmpty() || fLoca.isEmpty() || fGlyf.isEmpty())
        throw EBladEksportu(QStringLiteral("Brak czcionki TrueType \"") + czcionka.family() +
                            QStringLiteral("\" potrzebnej do zapisu PDF."));
    // The spaces are removed because this name becomes a PDF name token in /BaseFont, and a space
    // would end that token.
    fNazwaRodziny = r.familyName() + (czcionka.bold() ? QStringLiteral("-Bold") : QString());
    fNazwaRodziny.remove(QLatin1Char(' '));
    // Units per em, kept at least 16 so the conversions below never divide by zero. `tysiace`
    // turns font units into thousandths of the text size; with 2048 units, 1901 gives about 928.2.
    fJednostek = std::max<int>(16, U16(fHead, 18));
    fDlugieLoca = S16(fHead, 50) != 0;
    fGlifow = U16(fMaxp, 4);
    // The count of full horizontal metrics, kept at least 1 so that `fMetryk - 1` is always a
    // valid hmtx index.
    fMetryk = std::max<int>(1, U16(fHhea, 34));
    auto tysiace = [this](int v) { return v * 1000.0 / fJednostek; };
    fWznios = tysiace(S16(fHhea, 4));
    // The font stores its descender as a negative number; it is negated here so `fZejscie` is
    // positive and `fLinia` adds up ascent, descent and line gap.
    fZejscie = -tysiace(S16(fHhea, 6));
    fLinia = fWznios + fZejscie + tysiace(S16(fHhea, 8));
    fRamka = {int(tysiace(S16(fHead, 36))), int(tysiace(S16(fHead, 38))), int(tysiace(S16(fHead, 40))),
              int(tysiace(S16(fHead, 42)))};
    // For each glyph, the first character drawn with it, recorded by `DopiszNapis`; 0 means
    // unused. This table drives both the subset and the ToUnicode map.
    fZnakGlifu.assign(std::size_t(std::max(fGlifow, 1)), 0);
}

TCzcionkaPdf::~TCzcionkaPdf() = default;

const TCzcionkaPdf::TZnak& TCzcionkaPdf::Znak(char32_t kod) {
    // Cache hits return here. A miss maps the character through `QRawFont`; when the font has no
    // glyph for it, or the index is out of range, glyph 0 is used.
    if (kod < 0x10000 && (*fZnane)[kod]) return (*fPodstawowe)[kod];
    if (kod >= 0x10000) {
        auto it = fInne.constFind(kod);
        if (it != fInne.constEnd()) return *it;
    }
    TZnak z;
    QChar znaki[2];
    int ile = 0;
    if (kod >= 0x10000) {
        znaki[0] = QChar::highSurrogate(kod);
        znaki[1] = QChar::lowSurrogate(kod);
        ile = 2;
    } else {
        znaki[0] = QChar(char16_t(kod));
        ile = 1;
    }
    quint32 glify[2] = {0, 0};
    int glifow = 2;
    if (fSurowa->glyphIndexesForChars(znaki, ile, glify, &glifow) && glifow > 0 && glify[0] < quint32(fGlifow))
        z.glif = quint16(glify[0]);
    // Each full hmtx metric is 4 bytes (advance, then left side bearing), hence `g * 4`. Glyphs
    // past the last full metric use the last advance, through the clamp. An advance of 1233 with
    // 2048 units is stored as 602.
    const int g = std::min<int>(z.glif, fMetryk - 1);
    z.szerokosc = quint16(std::lround(U16(fHmtx, g * 4) * 1000.0 / fJednostek));
    if (kod < 0x10000) {
        (*fZnane)[kod] = true;
        return (*fPodstawowe)[kod] = z;
    }
    return *fInne.insert(kod, z);
}

// Sums the cached widths in thousandths and scales by the size: two characters of 602 at 8 pt give
// 1204 × 8 / 1000 = 9.632. An unpaired surrogate is looked up as its own code.
double TCzcionkaPdf::Szerokosc(QStringView tekst, double rozmiar) {
    long suma = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t kod = tekst[i].unicode();
        if (QChar::isHighSurrogate(kod) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate())
            kod = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]), ++i;
        suma += Znak(kod).szerokosc;
    }
    return suma * rozmiar / 1000.0;
}

// Each character becomes its glyph id as two bytes, high byte first, inside a literal string. This
// matches the fonts' Identity-H encoding.
void TCzcionkaPdf::DopiszNapis(QByteArray& cel, QStringView tekst) {
    cel += '(';
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t kod = tekst[i].unicode();
        if (QChar::isHighSurrogate(kod) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate())
            kod = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]), ++i;
        const TZnak& z = Znak(kod);
        // Only the first character seen for a glyph is kept for the ToUnicode map. Glyph 0 is
        // never recorded here; the subset keeps it anyway.
        if (z.glif && !fZnakGlifu[z.glif]) fZnakGlifu[z.glif] = kod;
        for (const char b : {char(z.glif >> 8), char(z.glif & 0xFF)}) {
            // Besides the string's delimiters and backslash, CR and LF are escaped: a raw line end
            // inside a literal string is read as a single LF, which would change the glyph id. For
            // example, glyph 0x0A28 is written as "\n\(".
            switch (b) {
                case '(': case ')': case '\\': cel += '\\'; cel += b; break;
                case '\r': cel += "\\r"; break;
                case '\n': cel += "\\n"; break;
                default: cel += b;
            }
        }
    }
    cel += ')';
}

QByteArray TCzcionkaPdf::Podzbior() const {
    // The glyphs used and the parts of the composite ones among them.
    std::vector<bool> uzyty(std::size_t(fGlifow), false);
    // Short loca entries store the offset divided by two; long entries store it as is.
    auto polozenie = [this](int g) -> quint32 { return fDlugieLoca ? U32(fLoca, g * 4) : quint32(U16(fLoca, g * 2)) * 2; };
    std::vector<int> doSprawdzenia;
    uzyty[0] = true;
    doSprawdzenia.push_back(0);
    for (int g = 1; g < fGlifow; ++g)
        if (fZnakGlifu[std::size_t(g)]) {
            uzyty[std::size_t(g)] = true;
            doSprawdzenia.push_back(g);
        }
    while (!doSprawdzenia.empty()) {
        const int g = doSprawdzenia.back();
        doSprawdzenia.pop_back();
        const int od = int(polozenie(g)), do_ = int(polozenie(g + 1));
        // A glyph shorter than its 10-byte header, or one whose contour count is not negative, is
        // simple and adds no parts. A negative count marks a composite, whose components are read
        // after the header.
        if (do_ - od < 10 || S16(fGlyf, od) >= 0) continue;
        int i = od + 10;
        for (;;) {
            const quint16 flagi = U16(fGlyf, i);
            const int czesc = U16(fGlyf, i + 2);
            if (czesc < fGlifow && !uzyty[std::size_t(czesc)]) {
                uzyty[std::size_t(czesc)] = true;
                doSprawdzenia.push_back(czesc);
            }
            // Each component has 2 bytes of flags and 2 of glyph index, then its arguments: words
            // when bit 0x1 is set, else bytes. An optional transform follows: 2, 4 or 8 bytes
            // (bits 0x8, 0x40, 0x80). Bit 0x20 means another component follows.
            i += 4 + ((flagi & 0x1) ? 4 : 2);
            if (flagi & 0x8) i += 2;
            else if (flagi & 0x40) i += 4;
            else if (flagi & 0x80) i += 8;
            if (!(flagi & 0x20) || i >= do_) break;
        }
    }
    QByteArray glyf, loca;
    // Every glyph gets a loca entry, but unused ones get no bytes, so they come out empty. Glyph
    // numbers therefore stay as in the font, which the /CIDToGIDMap /Identity depends on. Each
    // glyph is padded to 4 bytes.
    for (int g = 0; g < fGlifow; ++g) {
        Dopisz32(loca, quint32(glyf.size()));
        if (!uzyty[std::size_t(g)]) continue;
        const quint32 od = polozenie(g), do_ = polozenie(g + 1);
        if (do_ > od && do_ <= quint32(fGlyf.size())) glyf += fGlyf.mid(int(od), int(do_ - od));
        while (glyf.size() % 4) glyf += '\0';
    }
    Dopisz32(loca, quint32(glyf.size()));
    // A copy of head with the checksum adjustment zeroed and the loca format set to long, to match
    // the 32-bit offsets written above.
    QByteArray head = fHead;
    std::memset(head.data() + 8, 0, 4);          // checkSumAdjustment
    head[50] = 0;                                  // indexToLocFormat: long
    head[51] = 1;

    // The tables in the order of their tags.
    std::vector<std::pair<const char*, QByteArray>> tabele = {{"cvt ", fCvt}, {"fpgm", fFpgm}, {"glyf", glyf},
                                                              {"head", head}, {"hhea", fHhea}, {"hmtx", fHmtx},
                                                              {"loca", loca}, {"maxp", fMaxp}, {"prep", fPrep}};
    tabele.erase(std::remove_if(tabele.begin(), tabele.end(), [](const auto& t) { return t.second.isEmpty(); }), tabele.end());
    // The directory's search fields come from the largest power of two not above the table count.
    // For example, 7 tables give potega 4 and wykladnik 2, so searchRange is 64 and rangeShift is
    // 112 − 64 = 48.
    const int n = int(tabele.size());
    int potega = 1, wykladnik = 0;
    while (potega * 2 <= n) potega *= 2, ++wykladnik;
    QByteArray w;
    Dopisz32(w, 0x00010000);
    Dopisz16(w, quint16(n));
    Dopisz16(w, quint16(potega * 16));
    Dopisz16(w, quint16(wykladnik));
    Dopisz16(w, quint16(n * 16 - potega * 16));
    // The first table starts after the 12-byte header and 16 bytes per directory entry. Each later
    // offset adds the previous table's length rounded up to 4 bytes, matching the padding written
    // below.
    quint32 polozenieTabeli = quint32(12 + 16 * n);
    for (const auto& [tag, dane] : tabele) {
        w.append(tag, 4);
        Dopisz32(w, SumaKontrolna(dane));
        Dopisz32(w, polozenieTabeli);
        Dopisz32(w, quint32(dane.size()));
        polozenieTabeli += quint32((dane.size() + 3) / 4 * 4);
    }
    for (const auto& t : tabele) {
        w += t.second;
        while (w.size() % 4) w += '\0';
    }
    return w;
}

void TCzcionkaPdf::Zapisz(TPlikPdf& plik) {
    // Uses four new object numbers for the descendant font, descriptor, font program and ToUnicode
    // map. The Type0 font itself goes under `obiekt`, the number reserved when the file was
    // opened, which the page resources already name.
    const int potomna = plik.NowyObiekt(), opis = plik.NowyObiekt(), dane = plik.NowyObiekt(), mapa = plik.NowyObiekt();
    // A subset's name starts with six capital letters and "+".
    const QByteArray nazwaPodzbioru = "KASOMI+" + fNazwaRodziny.toLatin1();
    plik.Obiekt(obiekt, "<< /Type /Font /Subtype /Type0 /BaseFont /" + nazwaPodzbioru +
                            " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(potomna) +
                            " 0 R] /ToUnicode " + QByteArray::number(mapa) + " 0 R >>");
    QByteArray szerokosci = "[";
    // Widths are listed only for glyph 0 and the glyphs used, for example "5 [602] "; any other
    // glyph falls back to /DW. The value is computed the same way as in `Znak`.
    for (int g = 0; g < fGlifow; ++g) {
        if (!fZnakGlifu[std::size_t(g)] && g != 0) continue;
        const int m = std::min(g, fMetryk - 1);
        szerokosci += QByteArray::number(g) + " [" + QByteArray::number(std::lround(U16(fHmtx, m * 4) * 1000.0 / fJednostek)) + "] ";
    }
    szerokosci += "]";
    plik.Obiekt(potomna, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nazwaPodzbioru +
                             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                             QByteArray::number(opis) + " 0 R /CIDToGIDMap /Identity /DW 1000 /W " + szerokosci + " >>");
    QByteArray ramka;
    for (int v : fRamka) ramka += QByteArray::number(v) + ' ';
    // Flags 32 marks the font as nonsymbolic. The ascent is also given as the cap height.
    plik.Obiekt(opis, "<< /Type /FontDescriptor /FontName /" + nazwaPodzbioru + " /Flags 32 /FontBBox [" + ramka.trimmed() +
                          "] /ItalicAngle 0 /Ascent " + QByteArray::number(std::lround(fWznios)) + " /Descent " +
                          QByteArray::number(-std::lround(fZejscie)) + " /CapHeight " + QByteArray::number(std::lround(fWznios)) +
                          " /StemV 80 /FontFile2 " + QByteArray::number(dane) + " 0 R >>");
    const QByteArray podzbior = Podzbior();
    // /Length1 is the font program's size before any stream compression.
    plik.Strumien(dane, "/Length1 " + QByteArray::number(podzbior.size()), podzbior);

    QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<int, char32_t>> pary;
    for (int g = 1; g < fGlifow; ++g)
        if (fZnakGlifu[std::size_t(g)]) pary.emplace_back(g, fZnakGlifu[std::size_t(g)]);
    // The pairs are written in blocks of at most 100 per beginbfchar section: 250 pairs give
    // blocks of 100, 100 and 50. Each entry maps a glyph id to the character in UTF-16BE, for
    // example <0024> <0041>.
    for (std::size_t i = 0; i < pary.size(); i += 100) {
        const std::size_t ile = std::min<std::size_t>(100, pary.size() - i);
        cmap += QByteArray::number(qulonglong(ile)) + " beginbfchar\n";
        for (std::size_t j = i; j < i + ile; ++j) {
            cmap += '<' + Hex4(quint32(pary[j].first)) + "> <";
            const char32_t kod = pary[j].second;
            if (kod >= 0x10000) cmap += Hex4(QChar::highSurrogate(kod)) + Hex4(QChar::lowSurrogate(kod));
            else cmap += Hex4(kod);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    plik.Strumien(mapa, QByteArray(), cmap);
}

// ---- a page ---------------------------------------------------------------------------------------------

void TStronaPdf::Liczba(double v) { DopiszLiczbe(fTresc, v); }

// Empty texts write nothing, not even BT. A new text object starts at the PDF origin, the page's
// bottom-left corner, which is y = `fWysokosc` in this code's top-down coordinates.
void TStronaPdf::Tekst(TCzcionkaPdf& czcionka, double rozmiar, double x, double y, QStringView tekst) {
    if (tekst.isEmpty()) return;
    if (!fWTekscie) {
        fTresc += "BT\n";
        fWTekscie = true;
        fX = 0;
        fY = fWysokosc;
    }
    // The font and size are written only when they change; the name is the resource name (F1, F2,
    // ...) given when the file was opened.
    if (fCzcionka != &czcionka || fRozmiar != rozmiar) {
        fTresc += '/' + czcionka.nazwa + ' ';
        Liczba(rozmiar);
        fTresc += "Tf\n";
        fCzcionka = &czcionka;
        fRozmiar = rozmiar;
    }
    // Each text starts from the previous one's start (Td): shorter than a matrix per text.  The
    // moves are rounded as written and summed as rounded, so no error builds up along a page.
    const double dx = std::llround((x - fX) * 100.0) / 100.0;
    const double dy = std::llround((fY - y) * 100.0) / 100.0;
    Liczba(dx);
    Liczba(dy);
    fTresc += "Td ";
    fX += dx;
    fY -= dy;
    czcionka.DopiszNapis(fTresc, tekst);
    fTresc += "Tj\n";
}

// Resetting `fCzcionka` makes the next text write Tf again after its new BT.
void TStronaPdf::Koniec() {
    if (fWTekscie) fTresc += "ET\n";
    fWTekscie = false;
    fCzcionka = nullptr;
}

// Lines are collected apart from the texts and stroked together by `DodajStrone`; each y is
// flipped from top-down to PDF's bottom-up coordinates.
void TStronaPdf::Linia(double x1, double y1, double x2, double y2) {
    DopiszLiczbe(fLinie, x1);
    DopiszLiczbe(fLinie, fWysokosc - y1);
    fLinie += "m ";
    DopiszLiczbe(fLinie, x2);
    DopiszLiczbe(fLinie, fWysokosc - y2);
    fLinie += "l\n";
}

void TStronaPdf::Prostokat(double x, double y, double szer, double wys, double szarosc) {
    // Drawn before the texts and lines of the page whatever the order of the calls: a fill
    // must not cover them.
    Koniec();
    QByteArray r;
    DopiszLiczbe(r, szarosc);
    r += "g ";
    DopiszLiczbe(r, x);
    // PDF's rectangle starts at its lower-left corner, hence y + height flipped. The fill colour
    // is set back to black ("0 g") so texts stay black. A later rectangle is prepended before
    // earlier ones.
    DopiszLiczbe(r, fWysokosc - y - wys);
    DopiszLiczbe(r, szer);
    DopiszLiczbe(r, wys);
    r += "re f 0 g\n";
    fTresc.prepend(r);
}

// ---- the file ----------------------------------------------------------------------------------------------

TPlikPdf::TPlikPdf(const QString& plik, std::vector<TCzcionkaPdf*> czcionki, const QString& tytul)
    : fPlik(plik), fCzcionki(std::move(czcionki)), fTytul(tytul) {
    // The catalog, page tree, resources and each font get numbers first, so every page can refer
    // to the tree and resources before `Zakoncz` writes them. Fonts are named F1, F2, ... in the
    // vector's order.
    if (!fPlik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EBladEksportu(QStringLiteral("Nie można utworzyć dokumentu PDF: ") + fPlik.errorString());
    Pisz("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    fKatalog = NowyObiekt();
    fDrzewo = NowyObiekt();
    fZasoby = NowyObiekt();
    int i = 0;
    for (TCzcionkaPdf* c : fCzcionki) {
        c->nazwa = "F" + QByteArray::number(++i);
        c->obiekt = NowyObiekt();
    }
}

// `fPozycja` counts the bytes written; every offset in the cross-reference table comes from it, so
// all output must go through here. A short write throws.
void TPlikPdf::Pisz(const QByteArray& b) {
    if (fPlik.write(b) != b.size()) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu PDF: ") + fPlik.errorString());
    fPozycja += b.size();
}

void TPlikPdf::Obiekt(int numer, const QByteArray& tresc) {
    // Grows the offset table with zeros, so objects may be written in any order of their numbers.
    if (int(fPolozenia.size()) < numer + 1) fPolozenia.resize(std::size_t(numer) + 1, 0);
    fPolozenia[std::size_t(numer)] = fPozycja;
    Pisz(QByteArray::number(numer) + " 0 obj\n" + tresc + "\nendobj\n");
}

void TPlikPdf::Strumien(int numer, const QByteArray& slownik, const QByteArray& dane, bool kompresuj) {
    const QByteArray d = kompresuj ? Kompresuj(dane) : dane;
    if (int(fPolozenia.size()) < numer + 1) fPolozenia.resize(std::size_t(numer) + 1, 0);
    fPolozenia[std::size_t(numer)] = fPozycja;
    // /Length is the size of the bytes actually stored, after compression when it is used.
    Pisz(QByteArray::number(numer) + " 0 obj\n<< /Length " + QByteArray::number(d.size()) +
         (kompresuj ? " /Filter /FlateDecode " : " ") + slownik + " >>\nstream\n");
    Pisz(d);
    Pisz("\nendstream\nendobj\n");
}

void TPlikPdf::DodajStrone(TStronaPdf& s) {
    // Line strokes come after the texts in one path, grey 0.63 and 0.3 pt wide. The page is
    // emptied so the same `TStronaPdf` can be filled again for the next page, as the table drawing
    // does.
    s.Koniec();
    QByteArray tresc = std::move(s.fTresc);
    if (!s.fLinie.isEmpty()) {
        tresc += "0.63 G 0.3 w\n";
        tresc += s.fLinie;
        tresc += "S\n";
    }
    s.fTresc.clear();
    s.fLinie.clear();
    const int zawartosc = NowyObiekt(), strona = NowyObiekt();
    Strumien(zawartosc, QByteArray(), tresc);
    QByteArray uklad;
    DopiszLiczbe(uklad, s.fSzerokosc);
    DopiszLiczbe(uklad, s.fWysokosc);
    Obiekt(strona, "<< /Type /Page /Parent " + QByteArray::number(fDrzewo) + " 0 R /MediaBox [0 0 " + uklad.trimmed() +
                       "] /Resources " + QByteArray::number(fZasoby) + " 0 R /Contents " + QByteArray::number(zawartosc) +
                       " 0 R >>");
    fStrony.push_back(strona);
}

void TPlikPdf::Zakoncz() {
    QByteArray czcionki;
    // The fonts are written only here, after every page, because their subsets and width lists
    // depend on the glyphs that all pages' texts recorded.
    for (TCzcionkaPdf* c : fCzcionki) czcionki += '/' + c->nazwa + ' ' + QByteArray::number(c->obiekt) + " 0 R ";
    Obiekt(fZasoby, "<< /ProcSet [/PDF /Text] /Font << " + czcionki + ">> >>");
    for (TCzcionkaPdf* c : fCzcionki) c->Zapisz(*this);
    QByteArray strony;
    for (int s : fStrony) strony += QByteArray::number(s) + " 0 R ";
    Obiekt(fDrzewo, "<< /Type /Pages /Kids [" + strony + "] /Count " + QByteArray::number(qulonglong(fStrony.size())) + " >>");
    Obiekt(fKatalog, "<< /Type /Catalog /Pages " + QByteArray::number(fDrzewo) + " 0 R >>");
    const int info = NowyObiekt();
    Obiekt(info, "<< /Title " + NapisUtf16(fTytul) + " /Creator (Kasomir) /Producer (Kasomir) >>");
    const qint64 xref = fPozycja;
    // Entry 0 is the free head of the list. Each entry is exactly 20 bytes: 10 digits of offset, a
    // space, 5 digits of generation, a space, 'n', a space and a line end. A number reserved but
    // never written gets offset 0.
    QByteArray x = "xref\n0 " + QByteArray::number(fOstatni + 1) + "\n0000000000 65535 f \n";
    char linia[32];
    for (int i = 1; i <= fOstatni; ++i) {
        std::snprintf(linia, sizeof linia, "%010lld 00000 n \n", (long long)(i < int(fPolozenia.size()) ? fPolozenia[std::size_t(i)] : 0));
        x += linia;
    }
    x += "trailer\n<< /Size " + QByteArray::number(fOstatni + 1) + " /Root " + QByteArray::number(fKatalog) + " 0 R /Info " +
         QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    Pisz(x);
    // Flushing and closing are both checked, so a full disk ends in an `EBladEksportu` rather than
    // a silently short file.
    if (!fPlik.flush()) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu PDF: ") + fPlik.errorString());
    fPlik.close();
    if (fPlik.error() != QFileDevice::NoError)
        throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu PDF: ") + fPlik.errorString());
}
