// The word-processor writer: an Office Open XML document (.docx), that is a few XML parts in a
// zip made by libzip.  The title is a heading, the table has thin borders, its title rows repeat
// on every page, numbers stand to the right, merged cells span their columns and rows, and a
// wide table turns the page to landscape.

#include "io/Eksport.h"

#include <zip.h>

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// XML 1.0 allows no control characters but tab and the line ends; a cell could hold one.
void DopiszXml(QByteArray& w, const QString& t) {
    // Most cells need no escaping, so one scan decides first; a text with no markup character,
    // control character or the non-characters U+FFFE and U+FFFF goes straight to UTF-8, with no
    // escaped copy.
    bool zwykly = true;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'&' || u == u'<' || u == u'>' || u == u'"' || u < 0x20 || u == 0xFFFE || u == 0xFFFF) {
            zwykly = false;
            break;
        }
    }
    if (zwykly) {
        w += t.toUtf8();
        return;
    }
    // The slow path builds an escaped copy. A tab becomes a space, and every other character below
    // 0x20 is dropped along with U+FFFE and U+FFFF. Line breaks never reach here, since
    // DopiszPrzebiegi splits on them first.
    QString e;
    e.reserve(t.size() + 16);
    for (QChar c : t) {
        switch (c.unicode()) {
            case u'&': e += QLatin1String("&amp;"); break;
            case u'<': e += QLatin1String("&lt;"); break;
            case u'>': e += QLatin1String("&gt;"); break;
            case u'"': e += QLatin1String("&quot;"); break;
            case u'\t': e += QLatin1Char(' '); break;
            default:
                if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) e += c;
        }
    }
    w += e.toUtf8();
}

// The runs of a paragraph: lines joined by breaks.
void DopiszPrzebiegi(QByteArray& w, const QString& tekst, bool gruba) {
    // A single run carries every line of a cell, so one bold property covers them all.
    if (!tekst.contains(QLatin1Char('\n')) && !tekst.contains(QLatin1Char('\r'))) {
        // One line, as nearly every cell: no copy and no list of lines.
        w += gruba ? "<w:r><w:rPr><w:b/></w:rPr>" : "<w:r>";
        // An empty text still gives an empty run, which is valid markup.
        if (!tekst.isEmpty()) {
            w += "<w:t xml:space=\"preserve\">";
            DopiszXml(w, tekst);
            w += "</w:t>";
        }
        w += "</w:r>";
        return;
    }
    // Carriage returns are removed rather than treated as breaks. "a\r\nb" gives the lines "a" and
    // "b"; a lone "\r" joins its neighbours, so "a\rb" becomes "ab".
    QString t = tekst;
    t.remove(QLatin1Char('\r'));
    const QStringList linie = t.split(QLatin1Char('\n'));
    w += "<w:r>";
    if (gruba) w += "<w:rPr><w:b/></w:rPr>";
    // Every line after the first opens with a break, even an empty one. "a\n\nb" gives a, break,
    // break, b, so the blank line survives.
    for (int i = 0; i < linie.size(); ++i) {
        if (i > 0) w += "<w:br/>";
        if (linie[i].isEmpty()) continue;
        w += "<w:t xml:space=\"preserve\">";
        DopiszXml(w, linie[i]);
        w += "</w:t>";
    }
    w += "</w:r>";
}

// Returns null for left and default alignment, and the caller then writes no paragraph properties
// at all.
const char* Wyrownanie(const TKomorkaEksportu& c) {
    switch (c.WyrownanieEfektywne()) {
        case TWyrownanieKomorki::DoPrawej: return "right";
        case TWyrownanieKomorki::DoSrodka: return "center";
        default: return nullptr;
    }
}

// A4 in twentieths of a point, half-inch margins.
constexpr int kA4Krotszy = 11906;
// A4 is 11906 by 16838 twips. 720 twips is half an inch.
constexpr int kA4Dluzszy = 16838;
constexpr int kMargines = 720;
// About one character of the 9-point body font.
constexpr int kZnak = 105;

// Rows may be shorter than the column count. Columns past a row's end get a shared empty cell, so
// every row still writes one cell per grid column.
const TKomorkaEksportu& Komorka(const std::vector<TKomorkaEksportu>& w, int k) {
    static const TKomorkaEksportu pusta;
    return k < int(w.size()) ? w[std::size_t(k)] : pusta;
}

// The document's body written to `wy`.  The rows go first to `tresc` (a file), measured as they
// are written, since the column widths stand before them: one pass over the rows, and the body
// is never held whole.
void PiszDokument(const TZrodloWierszy& t, QIODevice& wy, QIODevice& tresc) {
    // There is at least one column, so the grid has a column even for a table with none.
    const int kolumn = std::max(1, t.IleKolumn());
    const int wierszy = t.IleWierszy();
    const int naglowek = std::min(t.wierszyNaglowka, wierszy);
    const TMapaScalen scalenia(t);
    // Natural widths are in characters, and each starts at 4.
    std::vector<int> naturalne(std::size_t(kolumn), 4);

    QByteArray w;
    // The buffer is flushed at 1 MiB. The extra room lets the row that crosses the threshold
    // usually fit without reallocating.
    w.reserve((1 << 20) + 65536);
    // Unless `zawsze` is set, nothing is written below 1 MiB. A short write raises with the
    // device's error text.
    auto oproznij = [&w](QIODevice& d, bool zawsze) {
        if (!zawsze && w.size() < (1 << 20)) return;
        if (d.write(w) != w.size()) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu: ") + d.errorString());
        // Emptied, not cleared: the buffer keeps its room for the next rows.
        w.resize(0);
    };
    for (int r = 0; r < wierszy; ++r) {
        const auto& wiersz = t.Wiersz(r);
        const bool tytuly = r < naglowek;
        // Cells that start a merge across several columns are not measured, because their text is
        // spread over the whole range.
        for (int k = 0; k < int(wiersz.size()) && k < kolumn; ++k) {
            if (const TScalenieKomorek* s = scalenia.Poczatek(r, k); s && s->kolumn > 1) continue;
            // The longest line, found without splitting the text (a list for every cell).
            const QString& tekst = wiersz[std::size_t(k)].tekst;
            int dl = 0;
            for (qsizetype od = 0;;) {
                const qsizetype nl = tekst.indexOf(u'\n', od);
                dl = std::max<int>(dl, int((nl < 0 ? tekst.size() : nl) - od));
                if (nl < 0) break;
                od = nl + 1;
            }
            // Width is the longest line plus one, capped at 60. "Razem\nWartość netto" has a
            // longest line of 13, so it asks for 14.
            naturalne[std::size_t(k)] = std::max(naturalne[std::size_t(k)], std::min(dl + 1, 60));
        }
        // tblHeader makes the title rows repeat at the top of each page.
        w += tytuly ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>";
        for (int k = 0; k < kolumn; ++k) {
            if (scalenia.Przykryta(r, k)) {
                // A vertical merge keeps one continuing cell per row, at the range's first column.
                const TScalenieKomorek* ciag = scalenia.Zakres(r, k);
                // Covered cells inside a merge's first row, and every covered column but the
                // range's first, emit nothing. A range starting at row 2, column 1, three rows by
                // two columns, writes the restart cell in row 2. Rows 3 and 4 each write one
                // vMerge cell at column 1 with gridSpan 2.
                if (!ciag || ciag->wiersz == r || ciag->kolumna != k) continue;
                w += "<w:tc><w:tcPr>";
                if (ciag->kolumn > 1) w += "<w:gridSpan w:val=\"" + QByteArray::number(ciag->kolumn) + "\"/>";
                // A table cell must contain at least one paragraph, so even a continuing cell gets
                // an empty one.
                w += "<w:vMerge/></w:tcPr><w:p/></w:tc>";
                continue;
            }
            const TKomorkaEksportu& c = Komorka(wiersz, k);
            w += "<w:tc>";
            const TScalenieKomorek* poczatek = scalenia.Poczatek(r, k);
            // Cell properties are written only when there is a span, a merge start or a title
            // fill.
            if (tytuly || poczatek) {
                w += "<w:tcPr>";
                if (poczatek) {
                    if (poczatek->kolumn > 1) w += "<w:gridSpan w:val=\"" + QByteArray::number(poczatek->kolumn) + "\"/>";
                    if (poczatek->wierszy > 1) w += "<w:vMerge w:val=\"restart\"/>";
                }
                if (tytuly) w += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"EEEEEE\"/>";
                w += "</w:tcPr>";
            }
            // An empty cell still gets its required paragraph.
            if (c.tekst.isEmpty()) {
                w += "<w:p/></w:tc>";
                continue;
            }
            w += "<w:p>";
            // Title cells keep the default alignment and are always bold.
            if (const char* jc = tytuly ? nullptr : Wyrownanie(c)) {
                w += "<w:pPr><w:jc w:val=\"";
                w += jc;
                w += "\"/></w:pPr>";
            }
            DopiszPrzebiegi(w, c.tekst, tytuly || c.pogrubiona);
            w += "</w:p></w:tc>";
        }
        w += "</w:tr>";
        oproznij(tresc, false);
    }
    // Every row must be in `tresc` before it is read back, because the grid widths written ahead
    // of the rows are only known now.
    oproznij(tresc, true);

    // Column widths from the longest texts, fitted to the page.
    int suma = 0;
    // The sum is in twips, since kZnak converts characters to twips.
    for (int n : naturalne) suma += n * kZnak;
    // The page turns to landscape only when the natural widths exceed portrait's usable 10466
    // twips.
    const bool pozioma = suma > kA4Krotszy - 2 * kMargines;
    const int szerokoscStrony = (pozioma ? kA4Dluzszy : kA4Krotszy) - 2 * kMargines;
    std::vector<int> szerokosci(static_cast<std::size_t>(kolumn));
    // Widths only ever shrink to fit, never stretch, and none falls below 300 twips. For naturals
    // 20, 30 and 60, the sum is 11550, so the page is landscape with 15398 twips usable. The
    // divisor is then max(11550, 15398) = 15398, and the widths stay 2100, 3150 and 6300.
    for (int k = 0; k < kolumn; ++k)
        szerokosci[std::size_t(k)] = std::max(300, int(double(naturalne[std::size_t(k)]) * kZnak * szerokoscStrony / std::max(suma, szerokoscStrony)));

    // `w` is empty after the last flush to `tresc`, so the declaration opens the document.
    w += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    if (!t.tytul.isEmpty()) {
        w += "<w:p><w:pPr><w:pStyle w:val=\"Tytul\"/></w:pPr>";
        DopiszPrzebiegi(w, t.tytul, false);
        w += "</w:p>";
    }
    w += "<w:tbl><w:tblPr><w:tblStyle w:val=\"Tabela\"/><w:tblW w:w=\"0\" w:type=\"auto\"/>"
         "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (int s : szerokosci) w += "<w:gridCol w:w=\"" + QByteArray::number(s) + "\"/>";
    w += "</w:tblGrid>";
    // The document's opening must reach `wy` before the rows copied after it.
    oproznij(wy, true);
    // `tresc` was left at its end by writing, so it is rewound before being read back in 1 MiB
    // pieces.
    if (!tresc.seek(0)) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu: ") + tresc.errorString());
    for (;;) {
        const QByteArray kawalek = tresc.read(1 << 20);
        if (kawalek.isEmpty()) break;
        if (wy.write(kawalek) != kawalek.size())
            throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu: ") + wy.errorString());
    }
    // An empty paragraph follows the table, then the section properties give the page size and
    // margins.
    w += "</w:tbl><w:p/><w:sectPr>";
    // Landscape swaps width and height and sets the orientation.
    if (pozioma)
        w += "<w:pgSz w:w=\"" + QByteArray::number(kA4Dluzszy) + "\" w:h=\"" + QByteArray::number(kA4Krotszy) +
             "\" w:orient=\"landscape\"/>";
    else
        w += "<w:pgSz w:w=\"" + QByteArray::number(kA4Krotszy) + "\" w:h=\"" + QByteArray::number(kA4Dluzszy) + "\"/>";
    const QByteArray m = QByteArray::number(kMargines);
    // The header and footer sit 360 twips, a quarter inch, from the page edge.
    w += "<w:pgMar w:top=\"" + m + "\" w:right=\"" + m + "\" w:bottom=\"" + m + "\" w:left=\"" + m +
         "\" w:header=\"360\" w:footer=\"360\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    oproznij(wy, true);
}

// Content types for the package: the main document part and the styles part.
const char kTypyZawartosci[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

// The package relationship points to word/document.xml as the main document.
const char kRelacje[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// The document's relationship to styles.xml, which defines the style ids Tytul and Tabela used in
// the body.
const char kRelacjeDokumentu[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

// The body is 9-point Arial (18 half-points), matching kZnak. The title is 14-point bold. The
// table style draws thin grey borders on every edge and gives cells 70-twip side margins.
const char kStyle[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
    "<w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/><w:lang w:val=\"pl-PL\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Tytul\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:spacing w:after=\"160\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblCellMar><w:left w:w=\"70\" w:type=\"dxa\"/><w:right w:w=\"70\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"Tabela\"><w:name w:val=\"Table Grid\"/><w:basedOn w:val=\"TableNormal\"/>"
    "<w:tblPr><w:tblBorders>"
    "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>"
    "</w:tblBorders><w:tblCellMar><w:left w:w=\"70\" w:type=\"dxa\"/><w:right w:w=\"70\" w:type=\"dxa\"/></w:tblCellMar>"
    "</w:tblPr></w:style></w:styles>";


// A part of the zip: its bytes, or the file that holds them.
struct TCzesc {
    // The entry name inside the zip.
    const char* nazwa;
    QByteArray dane;
    // A non-empty path means the part is read from this file, and `dane` is ignored.
    QString plik;
};

void ZapiszZip(const std::vector<TCzesc>& czesci, const QString& plik) {
    int kod = 0;
    // ZIP_TRUNCATE starts an empty archive even if the file already exists.
    zip_t* zip = zip_open(QFile::encodeName(plik).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!zip) {
        zip_error_t blad;
        zip_error_init_with_code(&blad, kod);
        // The error code is turned into libzip's message text.
        const QString tekst = QString::fromUtf8(zip_error_strerror(&blad));
        zip_error_fini(&blad);
        throw EBladEksportu(QStringLiteral("Nie można utworzyć dokumentu: ") + tekst);
    }
    // The error text is read before zip_discard frees the archive. Discarding writes nothing.
    auto Porzuc = [zip](const QString& co) {
        const QString tekst = co + QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        throw EBladEksportu(tekst);
    };
    for (const TCzesc& c : czesci) {
        // The buffer source neither copies nor frees `dane`, and the file source reads the whole
        // file. Both are read only when zip_close runs.
        zip_source_t* zrodlo = c.plik.isEmpty() ? zip_source_buffer(zip, c.dane.constData(), zip_uint64_t(c.dane.size()), 0)
                                                : zip_source_file(zip, QFile::encodeName(c.plik).constData(), 0, -1);
        if (!zrodlo) Porzuc(QStringLiteral("Nie można zapisać dokumentu: "));
        const zip_int64_t i = zip_file_add(zip, c.nazwa, zrodlo, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // A source that failed to be added still belongs to the caller, so it is freed here.
        if (i < 0) {
            zip_source_free(zrodlo);
            Porzuc(QStringLiteral("Nie można zapisać dokumentu: "));
        }
        // The fastest level: the table's XML is repetitive and packs well anyway.
        zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    }
    // A failed zip_close leaves the archive open, so Porzuc discards it.
    if (zip_close(zip) != 0) Porzuc(QStringLiteral("Nie można zapisać dokumentu: "));
}

}  // namespace

void ZapiszDocx(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszPrzezPlikTymczasowy(plik, [&tabela](const QString& tymczasowy) {
        // The body goes to a file of its own beside the target, which the zip reads as it packs:
        // the document is never held whole.
        QTemporaryFile dokument(tymczasowy + QStringLiteral(".xml.XXXXXX"));
        // Both scratch files get a random suffix beside the target and are removed when these
        // objects go out of scope.
        QTemporaryFile wiersze(tymczasowy + QStringLiteral(".rows.XXXXXX"));
        if (!dokument.open() || !wiersze.open())
            throw EBladEksportu(QStringLiteral("Nie można utworzyć dokumentu: ") + dokument.errorString());
        // The rows go to `wiersze` first, then the whole body goes to `dokument`.
        PiszDokument(tabela, dokument, wiersze);
        wiersze.close();
        // libzip reopens `dokument` by its name, so its buffered bytes must be on disk first.
        if (!dokument.flush()) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu: ") + dokument.errorString());
        // The parts stay alive until the zip is closed: libzip reads them only then.
        const std::vector<TCzesc> czesci = {
            {"[Content_Types].xml", QByteArray(kTypyZawartosci), {}},
            {"_rels/.rels", QByteArray(kRelacje), {}},
            {"word/_rels/document.xml.rels", QByteArray(kRelacjeDokumentu), {}},
            {"word/styles.xml", QByteArray(kStyle), {}},
            {"word/document.xml", {}, dokument.fileName()},
        };
        // The zip is built at the temporary path, which ZapiszPrzezPlikTymczasowy then renames
        // over `plik`.
        ZapiszZip(czesci, tymczasowy);
    });
}
