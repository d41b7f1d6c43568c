// The spreadsheet writer: an Office Open XML workbook (.xlsx) of one sheet.  Amounts are numbers
// with a money format, dates are dates, per cents are per cents, so the sheet computes with them;
// the title rows are bold on grey and stay in view, the sheet carries the table's name.
//
// The sheet's XML is written here and packed by a worker thread as it is made (TZipStrumieniowy),
// so a table of a million rows is neither held whole nor waits for its deflate.  Two passes over
// the rows: the first measures the columns and gathers the cell formats, which the workbook
// states ahead of the rows; the second writes the rows.  Texts are inline strings, never formulas,
// so a text beginning with "=" stays a text.

#include "io/Eksport.h"
#include "io/ZipStrumieniowy.h"

#include "util/DataICzas.h"
#include "util/FunkcjeWspolne.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A sheet name: at most 31 characters, none of []:*?/\ and no apostrophe at either end.
QString NazwaArkusza(const QString& tytul) {
    QString n;
    for (QChar c : tytul)
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.unicode() >= 32) n += c;
    while (n.startsWith(QLatin1Char('\''))) n.remove(0, 1);
    n = n.left(31);
    while (n.endsWith(QLatin1Char('\''))) n.chop(1);
    return n.trimmed().isEmpty() ? QStringLiteral("Arkusz1") : n;
}

// The first day a serial date of the spreadsheet and the program's day count agree on (the
// spreadsheet counts a 29 February 1900 that never was).
constexpr double kPierwszaZgodnaData = 61.0;
// What a sheet holds at most.
constexpr int kMaksWierszy = 1048576;
constexpr int kMaksKolumn = 16384;
constexpr qsizetype kMaksTekstu = 32767;

// ---- XML ------------------------------------------------------------------------------------

bool JakUcieczka(const char16_t* p, qsizetype i, qsizetype n) {
    if (i + 6 >= n || p[i + 1] != u'x' || p[i + 6] != u'_') return false;
    for (qsizetype j = i + 2; j < i + 6; ++j)
        if (!((p[j] >= u'0' && p[j] <= u'9') || (p[j] >= u'A' && p[j] <= u'F') || (p[j] >= u'a' && p[j] <= u'f'))) return false;
    return true;
}

// The most bytes one UTF-16 unit of a text becomes (an escaped control character).
constexpr std::size_t kNajwiecejNaZnak = 7;

template <std::size_t N>
inline void Dopisz(char*& w, const char (&s)[N]) {
    std::memcpy(w, s, N - 1);
    w += N - 1;
}

// A text as XML character data in UTF-8, written at `w`, which has room for kNajwiecejNaZnak
// bytes a unit.  XML 1.0 has no control characters but tab and line feed: the others are written
// the way spreadsheets escape them (_x0001_), which they read back as the character; a text that
// already reads like such an escape has its "_" escaped.  At most `maks` UTF-16 units, never half
// a surrogate pair.
void DopiszTekst(char*& w, const QString& t, qsizetype maks = kMaksTekstu) {
    const char16_t* p = reinterpret_cast<const char16_t*>(t.constData());
    qsizetype n = std::min(t.size(), maks);
    if (n < t.size() && n > 0 && QChar::isHighSurrogate(p[n - 1])) --n;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t u = p[i];
        if (u < 0x80) {
            if (u >= 0x20 && u != u'&' && u != u'<' && u != u'>' && u != u'"' && u != u'_') {
                *w++ = char(u);
                continue;
            }
            switch (u) {
                case u'&': Dopisz(w, "&amp;"); break;
                case u'<': Dopisz(w, "&lt;"); break;
                case u'>': Dopisz(w, "&gt;"); break;
                case u'"': Dopisz(w, "&quot;"); break;
                case u'_':
                    if (JakUcieczka(p, i, n)) Dopisz(w, "_x005F_");
                    else *w++ = '_';
                    break;
                case u'\t':
                case u'\n': *w++ = char(u); break;
                default: {
                    static const char kCyfry[] = "0123456789ABCDEF";
                    Dopisz(w, "_x00");
                    *w++ = kCyfry[u >> 4];
                    *w++ = kCyfry[u & 15];
                    *w++ = '_';
                }
            }
        } else if (u < 0x800) {
            *w++ = char(0xC0 | (u >> 6));
            *w++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            const char32_t k = QChar::surrogateToUcs4(char16_t(u), p[++i]);
            *w++ = char(0xF0 | (k >> 18));
            *w++ = char(0x80 | ((k >> 12) & 0x3F));
            *w++ = char(0x80 | ((k >> 6) & 0x3F));
            *w++ = char(0x80 | (k & 0x3F));
        } else if (QChar::isSurrogate(u) || u == 0xFFFE || u == 0xFFFF) {
            // Half a pair or a non-character: no XML parser takes it.
            Dopisz(w, "\xEF\xBF\xBD");
        } else {
            *w++ = char(0xE0 | (u >> 12));
            *w++ = char(0x80 | ((u >> 6) & 0x3F));
            *w++ = char(0x80 | (u & 0x3F));
        }
    }
}

std::string Xml(const QString& t) {
    std::string w(std::size_t(t.size()) * kNajwiecejNaZnak, '\0');
    char* p = w.data();
    DopiszTekst(p, t);
    w.resize(std::size_t(p - w.data()));
    return w;
}

void DopiszLiczbe(std::string& w, long long n) {
    char b[24];
    w.append(b, std::to_chars(b, b + sizeof b, n).ptr);
}

std::string LiteryKolumny(int k) {
    std::string s;
    for (++k; k > 0; k = (k - 1) / 26) s.insert(s.begin(), char('A' + (k - 1) % 26));
    return s;
}

std::string Adres(int wiersz, int kolumna) {
    std::string s = LiteryKolumny(kolumna);
    DopiszLiczbe(s, (long long)wiersz + 1);
    return s;
}

// ---- the cell formats -------------------------------------------------------------------------

// What sets a cell's look; the workbook lists each one in use once, in order of first use.
struct TFormat {
    TKomorkaEksportu::Rodzaj rodzaj;
    TWyrownanieKomorki wyrownanie;
    bool gruba, zawijaj, tytul;
};

constexpr int kKluczy = 5 * 64;

int Klucz(const TKomorkaEksportu& k, bool tytul, bool zawijaj) {
    const bool gruba = tytul || k.pogrubiona;
    return int(k.rodzaj) * 64 + int(k.wyrownanie) * 8 + (gruba ? 4 : 0) + (zawijaj ? 2 : 0) + (tytul ? 1 : 0);
}

class TFormaty {
public:
    TFormaty() { fIndeks.fill(-1); }

    // The cell's style number in the workbook (0 is the default, unused by cells).
    int Dla(const TKomorkaEksportu& k, bool tytul, bool zawijaj) {
        const int klucz = Klucz(k, tytul, zawijaj);
        int& i = fIndeks[std::size_t(klucz)];
        if (i < 0) {
            fFormaty.push_back({k.rodzaj, k.wyrownanie, tytul || k.pogrubiona, zawijaj, tytul});
            i = int(fFormaty.size());
        }
        return i;
    }
    // Known after the first pass: the second asks only for formats the first one saw.
    int Znany(const TKomorkaEksportu& k, bool tytul, bool zawijaj) const {
        return fIndeks[std::size_t(Klucz(k, tytul, zawijaj))];
    }

    std::string Style() const;

private:
    std::array<int, kKluczy> fIndeks{};
    std::vector<TFormat> fFormaty;
};

std::string TFormaty::Style() const {
    using R = TKomorkaEksportu::Rodzaj;
    // Number formats: ours from 164 up, in order of first use; "0.00%" is a built-in one.
    std::map<R, int> numery;
    std::string formaty;
    int wlasnych = 0;
    const std::string kwota = "#,##0.00\\ &quot;" + Xml(FormatyProgramu().SymbolWaluty) + "&quot;";
    for (const TFormat& f : fFormaty) {
        if (f.tytul || numery.count(f.rodzaj)) continue;
        if (f.rodzaj == R::Procent) {
            numery[f.rodzaj] = 10;
        } else if (f.rodzaj == R::Kwota || f.rodzaj == R::Data) {
            const int nr = 164 + wlasnych++;
            numery[f.rodzaj] = nr;
            formaty += "<numFmt numFmtId=\"" + std::to_string(nr) + "\" formatCode=\"" +
                       (f.rodzaj == R::Kwota ? kwota : std::string("yyyy-mm-dd hh:mm")) + "\"/>";
        }
    }
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (wlasnych > 0) s += "<numFmts count=\"" + std::to_string(wlasnych) + "\">" + formaty + "</numFmts>";
    s += "<fonts count=\"2\"><font><sz val=\"11\"/><color rgb=\"FF000000\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
         "<font><b/><sz val=\"11\"/><color rgb=\"FF000000\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
         "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFEEEEEE\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
         "<border><left/><right/><top/><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"" + std::to_string(fFormaty.size() + 1) + "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
    for (const TFormat& f : fFormaty) {
        const auto nr = f.tytul ? numery.end() : numery.find(f.rodzaj);
        const int numer = nr == numery.end() ? 0 : nr->second;
        s += "<xf numFmtId=\"" + std::to_string(numer) + "\" fontId=\"" + (f.gruba ? "1" : "0") + "\" fillId=\"" +
             (f.tytul ? "2" : "0") + "\" borderId=\"" + (f.tytul ? "1" : "0") + "\" xfId=\"0\"";
        if (numer) s += " applyNumberFormat=\"1\"";
        if (f.gruba) s += " applyFont=\"1\"";
        if (f.tytul) s += " applyFill=\"1\" applyBorder=\"1\"";
        s += " applyAlignment=\"1\"><alignment";
        switch (f.wyrownanie) {
            case TWyrownanieKomorki::DoLewej: s += " horizontal=\"left\""; break;
            case TWyrownanieKomorki::DoSrodka: s += " horizontal=\"center\""; break;
            case TWyrownanieKomorki::DoPrawej: s += " horizontal=\"right\""; break;
            case TWyrownanieKomorki::Domyslne: break;
        }
        s += " vertical=\"top\"";
        if (f.zawijaj) s += " wrapText=\"1\"";
        s += "/></xf>";
    }
    s += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" defaultPivotStyle=\"PivotStyleLight16\"/>"
         "</styleSheet>";
    return s;
}

// ---- the fixed parts ----------------------------------------------------------------------------

const char kTypyZawartosci[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";

const char kRelacje[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
    "</Relationships>";

const char kRelacjeSkoroszytu[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";

std::string Skoroszyt(const std::string& arkusz) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/>"
           "<workbookPr defaultThemeVersion=\"124226\"/><bookViews><workbookView xWindow=\"240\" yWindow=\"15\" "
           "windowWidth=\"16095\" windowHeight=\"9660\"/></bookViews><sheets><sheet name=\"" +
           arkusz + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
}

std::string WlasciwosciAplikacji(const std::string& arkusz) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
           "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
           "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
           "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
           "<vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts>"
           "<vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>" +
           arkusz +
           "</vt:lpstr></vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate>"
           "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged><AppVersion>12.0000</AppVersion></Properties>";
}

std::string WlasciwosciDokumentu() {
    const std::string teraz = Zegar::Teraz().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy>"
           "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + teraz + "</dcterms:created>"
           "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + teraz + "</dcterms:modified></cp:coreProperties>";
}

// ---- the sheet ------------------------------------------------------------------------------------

bool Zawija(const TKomorkaEksportu& c) { return c.tekst.contains(QLatin1Char('\n')); }

// What the first pass learns: the columns' widths, the formats, how far the cells reach.
struct TPomiar {
    std::vector<int> szerokosci;
    TFormaty formaty;
    int ostatniaKolumna = 0;
};

TPomiar Zmierz(const TZrodloWierszy& t, const TMapaScalen& scalenia, int wierszy, int kolumn, int naglowek) {
    TPomiar p;
    p.szerokosci.assign(std::size_t(kolumn), 6);
    for (int r = 0; r < wierszy; ++r) {
        const auto& wiersz = t.Wiersz(r);
        const bool tytul = r < naglowek;
        const int n = std::min(int(wiersz.size()), kolumn);
        for (int k = 0; k < n; ++k) {
            if (scalenia.Przykryta(r, k)) continue;
            const TKomorkaEksportu& c = wiersz[std::size_t(k)];
            p.formaty.Dla(c, tytul, Zawija(c));
            p.ostatniaKolumna = std::max(p.ostatniaKolumna, k);
            const TScalenieKomorek* s = scalenia.Poczatek(r, k);
            if (s) p.ostatniaKolumna = std::max(p.ostatniaKolumna, s->kolumna + s->kolumn - 1);
            // Cells whose text runs over several columns do not widen their first column.
            if (s && s->kolumn > 1) continue;
            // The longest line, found without splitting the text (a list for every cell).
            int dl = 0;
            for (qsizetype od = 0;;) {
                const qsizetype nl = c.tekst.indexOf(u'\n', od);
                dl = std::max<int>(dl, int((nl < 0 ? c.tekst.size() : nl) - od));
                if (nl < 0) break;
                od = nl + 1;
            }
            if (c.rodzaj == TKomorkaEksportu::Rodzaj::Data) dl = std::max(dl, 16);
            p.szerokosci[std::size_t(k)] = std::max(p.szerokosci[std::size_t(k)], std::min(dl + 2, 80));
        }
    }
    return p;
}

std::string PoczatekArkusza(const TPomiar& p, int wierszy, int naglowek) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><dimension ref=\"A1";
    if (wierszy > 1 || p.ostatniaKolumna > 0) {
        s += ':';
        s += Adres(std::max(0, wierszy - 1), p.ostatniaKolumna);
    }
    s += "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"";
    if (naglowek > 0 && naglowek < wierszy) {
        // The title rows stay in view as the rows scroll.
        s += "><pane ySplit=\"" + std::to_string(naglowek) + "\" topLeftCell=\"" + Adres(naglowek, 0) +
             "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\"/></sheetView>";
    } else {
        s += "/>";
    }
    s += "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    if (!p.szerokosci.empty()) {
        s += "<cols>";
        for (std::size_t k = 0; k < p.szerokosci.size(); ++k) {
            const std::string nr = std::to_string(k + 1);
            // A width in characters and the cell's padding, as spreadsheets store it.
            char b[32];
            const std::string szer(b, std::to_chars(b, b + sizeof b, double(p.szerokosci[k]) + 0.7109375).ptr);
            s += "<col min=\"" + nr + "\" max=\"" + nr + "\" width=\"" + szer + "\" customWidth=\"1\"/>";
        }
        s += "</cols>";
    }
    s += "<sheetData>";
    return s;
}

// Writes the streamed sheet into the zip's pieces through a raw pointer: the caller asks for
// room for what it is about to write, writes, and says where it stopped.
class TPisarz {
public:
    explicit TPisarz(TZipStrumieniowy& zip) : fZip(zip), fKawalek(zip.PustyKawalek()) {}

    char* Miejsce(std::size_t n) {
        if (fKawalek.pojemnosc - fKawalek.rozmiar < n) {
            Wyslij();
            fKawalek = fZip.PustyKawalek();
            // One cell may be larger than a piece (a text of tens of thousands of characters).
            fKawalek.Powieksz(n);
        }
        return fKawalek.dane.get() + fKawalek.rozmiar;
    }
    void Zapisano(const char* koniec) { fKawalek.rozmiar = std::size_t(koniec - fKawalek.dane.get()); }
    void Tekst(const std::string& s) {
        char* p = Miejsce(s.size());
        std::memcpy(p, s.data(), s.size());
        Zapisano(p + s.size());
    }
    void Wyslij() {
        if (fKawalek.rozmiar > 0) fZip.Wyslij(std::move(fKawalek));
        fKawalek = TKawalek();
    }

private:
    TZipStrumieniowy& fZip;
    TKawalek fKawalek;
};

void ZapiszArkusz(const TZrodloWierszy& t, const QString& plik) {
    const int kolumn = std::min(t.IleKolumn(), kMaksKolumn);
    const int wierszy = t.IleWierszy();
    if (wierszy > kMaksWierszy)
        throw EBladEksportu(QStringLiteral("Arkusz mieści najwyżej %1 wierszy, a tabela ma ich %2.").arg(kMaksWierszy).arg(wierszy));
    const int naglowek = std::min(t.wierszyNaglowka, wierszy);
    const TMapaScalen scalenia(t);

    TPomiar pomiar = Zmierz(t, scalenia, wierszy, kolumn, naglowek);
    const std::string arkusz = Xml(NazwaArkusza(t.tytul));

    TZipStrumieniowy zip(plik, QStringLiteral("Nie można utworzyć skoroszytu: "));
    zip.DodajCzesc("[Content_Types].xml", kTypyZawartosci);
    zip.DodajCzesc("_rels/.rels", kRelacje);
    zip.DodajCzesc("docProps/app.xml", WlasciwosciAplikacji(arkusz));
    zip.DodajCzesc("docProps/core.xml", WlasciwosciDokumentu());
    zip.DodajCzesc("xl/workbook.xml", Skoroszyt(arkusz));
    zip.DodajCzesc("xl/_rels/workbook.xml.rels", kRelacjeSkoroszytu);
    zip.DodajCzesc("xl/styles.xml", pomiar.formaty.Style());
    zip.Rozpocznij("xl/worksheets/sheet1.xml");

    // Each column's letters with the quote that opens them, each a fixed few bytes.
    std::vector<std::string> litery(std::size_t(std::max(kolumn, 1)));
    for (int k = 0; k < kolumn; ++k) litery[std::size_t(k)] = "<c r=\"" + LiteryKolumny(k);
    // The style of each merged range's first cell, which its covered cells take too (the title
    // fill and border run across the range).
    std::map<const TScalenieKomorek*, int> stylScalenia;
    std::vector<const TScalenieKomorek*> zakresy;

    TPisarz w(zip);
    w.Tekst(PoczatekArkusza(pomiar, wierszy, naglowek));
    char numer[16];
    std::size_t dlNumeru = 0;
    // The cell's start up to its attributes' end: <c r="B12" s="3"
    auto komorka = [&](char*& p, int k, int styl) {
        const std::string& l = litery[std::size_t(k)];
        std::memcpy(p, l.data(), l.size());
        p += l.size();
        std::memcpy(p, numer, dlNumeru);
        p += dlNumeru;
        Dopisz(p, "\" s=\"");
        p = std::to_chars(p, p + 12, styl).ptr;
        *p++ = '"';
    };
    // Room for a cell's mark-up around its text.
    constexpr std::size_t kZnaczniki = 128;
    for (int r = 0; r < wierszy; ++r) {
        const auto& wiersz = t.Wiersz(r);
        const bool tytul = r < naglowek;
        dlNumeru = std::size_t(std::to_chars(numer, numer + sizeof numer, r + 1).ptr - numer);
        char* p = w.Miejsce(kZnaczniki);
        Dopisz(p, "<row r=\"");
        std::memcpy(p, numer, dlNumeru);
        p += dlNumeru;
        Dopisz(p, "\">");
        w.Zapisano(p);
        // A merged range's covered cells may lie beyond a short row's last cell.
        const int n = scalenia.WWierszu(r) ? kolumn : std::min(int(wiersz.size()), kolumn);
        for (int k = 0; k < n; ++k) {
            if (scalenia.Przykryta(r, k)) {
                const auto it = stylScalenia.find(scalenia.Zakres(r, k));
                if (it != stylScalenia.end()) {
                    p = w.Miejsce(kZnaczniki);
                    komorka(p, k, it->second);
                    Dopisz(p, "/>");
                    w.Zapisano(p);
                }
                continue;
            }
            if (k >= int(wiersz.size())) continue;
            const TKomorkaEksportu& c = wiersz[std::size_t(k)];
            // A source hands out the same rows twice; should it not, the default style does.
            const int styl = std::max(0, pomiar.formaty.Znany(c, tytul, Zawija(c)));
            const TScalenieKomorek* s = scalenia.Poczatek(r, k);
            const bool scalona = s && (s->wierszy > 1 || s->kolumn > 1);
            if (scalona) {
                stylScalenia[s] = styl;
                zakresy.push_back(s);
            }
            const double v = c.rodzaj == TKomorkaEksportu::Rodzaj::Procent ? c.wartosc / 100.0 : c.wartosc;
            const bool jakoLiczba = !tytul && c.JestLiczbowa() && std::isfinite(v) &&
                                    !(c.rodzaj == TKomorkaEksportu::Rodzaj::Data && c.wartosc < kPierwszaZgodnaData);
            if (jakoLiczba) {
                p = w.Miejsce(kZnaczniki);
                komorka(p, k, styl);
                Dopisz(p, "><v>");
                // The shortest text that reads back as the same double.
                p = std::to_chars(p, p + 32, v).ptr;
                Dopisz(p, "</v></c>");
                w.Zapisano(p);
            } else if (!c.tekst.isEmpty()) {
                const std::size_t dl = std::size_t(std::min(c.tekst.size(), kMaksTekstu));
                p = w.Miejsce(kZnaczniki + dl * kNajwiecejNaZnak);
                komorka(p, k, styl);
                // Spaces at either end are the text's own.
                if (c.tekst.front().isSpace() || c.tekst.back().isSpace())
                    Dopisz(p, " t=\"inlineStr\"><is><t xml:space=\"preserve\">");
                else
                    Dopisz(p, " t=\"inlineStr\"><is><t>");
                DopiszTekst(p, c.tekst);
                Dopisz(p, "</t></is></c>");
                w.Zapisano(p);
            } else if (tytul || c.pogrubiona || scalona) {
                p = w.Miejsce(kZnaczniki);
                komorka(p, k, styl);
                Dopisz(p, "/>");
                w.Zapisano(p);
            }
        }
        p = w.Miejsce(kZnaczniki);
        Dopisz(p, "</row>");
        w.Zapisano(p);
    }
    std::string koniec = "</sheetData>";
    if (!zakresy.empty()) {
        koniec += "<mergeCells count=\"" + std::to_string(zakresy.size()) + "\">";
        for (const TScalenieKomorek* s : zakresy)
            koniec += "<mergeCell ref=\"" + Adres(s->wiersz, s->kolumna) + ":" +
                      Adres(s->wiersz + s->wierszy - 1, s->kolumna + s->kolumn - 1) + "\"/>";
        koniec += "</mergeCells>";
    }
    koniec += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    w.Tekst(koniec);
    w.Wyslij();
    zip.Zakoncz();
}

}  // namespace

void ZapiszXlsx(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszPrzezPlikTymczasowy(plik, [&tabela](const QString& tymczasowy) { ZapiszArkusz(tabela, tymczasowy); });
}
