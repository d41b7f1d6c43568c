/*
 * Each reader is one of the script constants below, handed to Czytaj with a file path; Python runs
 * it with -c, so the path arrives as sys.argv[1], and the JSON it prints becomes the value the
 * test inspects. A failing reader records a non-fatal gtest failure and yields an empty value, so
 * the test goes on to report mismatches. Wiersz turns one JSON row into strings for comparison.
 */
#pragma once
// Independent readers of the export files for the tests: small Python programs (openpyxl for
// xlsx, zipfile and ElementTree for docx, html.parser, the csv module, plain lines for txt) and
// pdftotext for pdf.  Each prints what it read as JSON.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace czytnikieksportu {

// Runs a Python reader on a file; its standard output is JSON.
// Debian's own Python, which has the Debian packages (openpyxl): a python3 found first on PATH
// may be another installation.
inline QString Python() {
    // With no /usr/bin/python3, plain "python3" is resolved through PATH.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

// Waits up to 60 s; a timeout or a non-zero exit gives an undefined QJsonValue, which reads as an
// empty array or object.
inline QJsonValue Czytaj(const char* skrypt, const QString& plik) {
    QProcess p;
    p.start(Python(), {QStringLiteral("-c"), QString::fromUtf8(skrypt), plik});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "python3 did not finish";
        return {};
    }
    const QByteArray wyjscie = p.readAllStandardOutput();
    if (p.exitCode() != 0) {
        ADD_FAILURE() << "reader failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(wyjscie, &blad);
    // A parse error fails without stopping; the null document is then neither array nor object, so
    // an empty object comes back.
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << wyjscie.toStdString();
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}

// Only the active sheet is read; datetimes become "DATA:YYYY-MM-DD HH:MM" strings, and values,
// number formats and bold flags are parallel grids of cells.
inline constexpr char kCzytnikXlsx[] = R"PY(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
def v(c):
    x = c.value
    if isinstance(x, datetime.datetime): return 'DATA:' + x.strftime('%Y-%m-%d %H:%M')
    return x
print(json.dumps({'arkusz': ws.title,
  'wiersze': [[v(c) for c in r] for r in ws.iter_rows()],
  'formaty': [[c.number_format for c in r] for r in ws.iter_rows()],
  'pogrubione': [[bool(c.font.b) for c in r] for r in ws.iter_rows()],
  'scalenia': sorted(str(r) for r in ws.merged_cells.ranges)}))
)PY";

// Every .xml and .rels part is parsed first, so malformed XML anywhere makes the reader exit
// non-zero. The title is the body's first paragraph, only the first table is read, and a cell
// without gridSpan spans 1.
inline constexpr char kCzytnikDocx[] = R"PY(
import json, sys, zipfile
import xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
for n in z.namelist():
    if n.endswith('.xml') or n.endswith('.rels'): ET.fromstring(z.read(n))
doc = ET.fromstring(z.read('word/document.xml'))
def tekst(el):
    out = ''
    for x in el.iter():
        if x.tag == W + 't': out += x.text or ''
        elif x.tag == W + 'br': out += '\n'
    return out
body = doc.find(W + 'body')
tytul = tekst(body.find(W + 'p'))
rows, spans = [], []
for tr in body.find(W + 'tbl').findall(W + 'tr'):
    rows.append([tekst(tc) for tc in tr.findall(W + 'tc')])
    spans.append([int(tc.find(W + 'tcPr/' + W + 'gridSpan').get(W + 'val')) if tc.find(W + 'tcPr/' + W + 'gridSpan') is not None else 1 for tc in tr.findall(W + 'tc')])
print(json.dumps({'tytul': tytul, 'wiersze': rows, 'rozpietosci': spans, 'czesci': sorted(z.namelist())}))
)PY";

// Each tr opens a row and a td or th is appended at its end tag; br inside a cell adds a newline.
inline constexpr char kCzytnikHtml[] = R"PY(
import json, sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(s):
        super().__init__(); s.rows = []; s.cell = None; s.tags = set(); s.title = ''; s.in_title = False; s.th = 0
    def handle_starttag(s, tag, attrs):
        s.tags.add(tag)
        if tag == 'tr': s.rows.append([])
        if tag in ('td', 'th'): s.cell = ''; s.th += tag == 'th'
        if tag == 'br' and s.cell is not None: s.cell += '\n'
        if tag == 'title': s.in_title = True
    def handle_endtag(s, tag):
        if tag in ('td', 'th'): s.rows[-1].append(s.cell); s.cell = None
        if tag == 'title': s.in_title = False
    def handle_data(s, d):
        if s.cell is not None: s.cell += d
        if s.in_title: s.title += d
p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read())
print(json.dumps({'tytul': p.title, 'wiersze': p.rows, 'znaczniki': sorted(p.tags), 'th': p.th}))
)PY";

// utf-8-sig drops a leading byte-order mark; fields split on ';'.
inline constexpr char kCzytnikCsv[] = R"PY(
import json, sys, csv
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
)PY";

// Splitting on '\n' leaves a final empty string when the file ends with a newline.
inline constexpr char kCzytnikTxt[] = R"PY(
import json, sys
print(json.dumps(open(sys.argv[1], encoding='utf-8').read().split('\n')))
)PY";

// Numbers go through QString::number, so 3.0 becomes "3" and 12.5 "12.5"; nulls become empty
// strings, and a non-array gives an empty list.
inline QStringList Wiersz(const QJsonValue& v) {
    QStringList w;
    for (const auto& c : v.toArray()) w << (c.isDouble() ? QString::number(c.toDouble()) : c.toString());
    return w;
}


// The text pdftotext reads from a pdf, pages separated by form feeds.
inline QString TekstPdf(const QString& plik, bool uklad = true) {
    QProcess p;
    QStringList a;
    // -layout keeps columns at their printed positions; "-" sends the text to standard output.
    if (uklad) a << QStringLiteral("-layout");
    a << plik << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), a);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace czytnikieksportu
