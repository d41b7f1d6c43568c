// The spreadsheet writer where it can go wrong on its own: texts XML cannot hold as they are
// (control characters, a text longer than a cell, one that reads like an escape), merged ranges
// over several rows with the title look, and failures on either side of the packing thread (the
// disk refusing the file, the rows failing half way), which must reach the caller as a message
// and leave the old file as it was.

#include "io/Eksport.h"
#include "io/WidokTabeli.h"
#include "CzytnikiEksportu.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <csignal>
#include <cmath>
#include <limits>
#include <sys/resource.h>

using namespace czytnikieksportu;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Every part must be well-formed XML (a raw control character is not) and the zip sound; then the
// cells as openpyxl reads them, with their look.
constexpr char kCzytnik[] = R"PY(
import json, sys, zipfile, datetime, openpyxl
import xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
for n in z.namelist(): ET.fromstring(z.read(n))
S = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
style = {c.get('r'): c.get('s') for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(S + 'c')}
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
def v(c):
    x = c.value
    if isinstance(x, datetime.datetime): return 'DATA:' + x.strftime('%Y-%m-%d %H:%M')
    if isinstance(x, float) and x != x: return 'NaN'
    return x
print(json.dumps({'arkusz': ws.title,
  'wiersze': [[v(c) for c in r] for r in ws.iter_rows()],
  'typy': [[c.data_type for c in r] for r in ws.iter_rows()],
  'wypelnienie': [[c.fill.fgColor.rgb if c.fill.fill_type == 'solid' else '' for c in r] for r in ws.iter_rows()],
  'kreska': [[c.border.bottom.style or '' for c in r] for r in ws.iter_rows()],
  'zawijane': [[bool(c.alignment.wrap_text) for c in r] for r in ws.iter_rows()],
  'formaty': [[c.number_format for c in r] for r in ws.iter_rows()],
  'scalenia': sorted(str(r) for r in ws.merged_cells.ranges),
  'zamrozone': ws.freeze_panes,
  'style': style,
  'szerokosci': [ws.column_dimensions[k].width for k in 'ABC']}))
)PY";

class EksportXlsx : public ::testing::Test {
protected:
    QString Plik(const QString& nazwa) const { return fFolder.filePath(nazwa); }
    QStringList Pliki() const { return QDir(fFolder.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir fFolder;
};

TEST_F(EksportXlsx, TextsXmlCannotHoldAsTheyAreComeBackWhole) {
    const QString dlugi = QString(40000, u'd');
    // A pair of surrogates across the cell's limit: the cell ends before it, not in its middle.
    const QString naGranicy = QString(32766, u'g') + U("😀") + U("reszta");
    struct TPrzypadek {
        TKomorkaEksportu komorka;
        QJsonValue odczyt;
    } przypadki[] = {
        {TKomorkaEksportu::Tekst(U("dzwonek\x07 i escape\x1b, tab\tkoniec")), U("dzwonek_x0007_ i escape_x001B_, tab\tkoniec")},
        {TKomorkaEksportu::Tekst(U("_x0041_ to nie A")), U("_x005F_x0041_ to nie A")},
        {TKomorkaEksportu::Tekst(U("=SUMA(A1:A9)")), U("=SUMA(A1:A9)")},
        {TKomorkaEksportu::Tekst(U("  wcięcie i spacja ")), U("  wcięcie i spacja ")},
        {TKomorkaEksportu::Tekst(U("a < b & c > \"d\"")), U("a < b & c > \"d\"")},
        {TKomorkaEksportu::Tekst(dlugi), dlugi.left(32767)},
        {TKomorkaEksportu::Tekst(naGranicy), QString(32766, u'g')},
        // Before day 61 the spreadsheet's calendar and ours disagree: the date goes as its text.
        {TKomorkaEksportu::Data(TDateTime(30.5), U("1900-01-29 12:00")), U("1900-01-29 12:00")},
        {TKomorkaEksportu::Data(TDateTime(61.25), U("1900-03-01 06:00")), U("DATA:1900-03-01 06:00")},
        {TKomorkaEksportu::Liczba(std::numeric_limits<double>::quiet_NaN(), U("?")), U("?")},
        {TKomorkaEksportu::Liczba(0.1 + 0.2, U("0,3")), 0.1 + 0.2},
    };
    TWidokTabeli t;
    t.tytul = U("Trudne: [teksty]?");
    t.wiersze.push_back({TKomorkaEksportu::Tekst(U("Komórka"))});
    for (const auto& p : przypadki) t.wiersze.push_back({p.komorka});
    const QString plik = Plik(QStringLiteral("t.xlsx"));
    ZapiszXlsx(t, plik);

    const QJsonObject o = Czytaj(kCzytnik, plik).toObject();
    EXPECT_EQ(o[QStringLiteral("arkusz")].toString(), U("Trudne teksty"));
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(w.size(), int(std::size(przypadki)) + 1);
    for (int i = 0; i < int(std::size(przypadki)); ++i) {
        const QJsonValue odczyt = w[i + 1].toArray()[0];
        EXPECT_EQ(odczyt, przypadki[i].odczyt) << i << ": " << odczyt.toString().left(80).toStdString();
        // Text that looks like a formula is a string cell, never a formula.
        EXPECT_NE(o[QStringLiteral("typy")].toArray()[i + 1].toArray()[0].toString(), QStringLiteral("f")) << i;
    }

    // A table without rows or a name is still a workbook a reader opens.
    ZapiszXlsx(TWidokTabeli(), plik);
    const QJsonObject pusty = Czytaj(kCzytnik, plik).toObject();
    EXPECT_EQ(pusty[QStringLiteral("arkusz")].toString(), U("Arkusz1"));
    EXPECT_TRUE(pusty[QStringLiteral("wiersze")].toArray().isEmpty());
}

TEST_F(EksportXlsx, MergedRangesOverRowsKeepTheirCellsAndTheTitleLook) {
    // Two title rows, the first merged across; a group cell down two rows; a merged total whose
    // row is shorter than its range.
    TWidokTabeli t;
    t.tytul = U("Grupy");
    t.wierszyNaglowka = 2;
    t.wiersze.push_back({TKomorkaEksportu::Tekst(U("Wydatki 2024"))});
    t.wiersze.push_back({TKomorkaEksportu::Tekst(U("Grupa")), TKomorkaEksportu::Tekst(U("Kategoria")),
                         TKomorkaEksportu::Tekst(U("Kwota"))});
    t.wiersze.push_back({TKomorkaEksportu::Tekst(U("Dom\ni ogród")), TKomorkaEksportu::Tekst(U("Czynsz")),
                         TKomorkaEksportu::Kwota(780, U("780,00 zł"))});
    t.wiersze.push_back({{}, TKomorkaEksportu::Tekst(U("Prąd")), TKomorkaEksportu::Kwota(120.5, U("120,50 zł"))});
    t.wiersze.push_back({TKomorkaEksportu::Kwota(900.5, U("900,50 zł"))});
    t.scalenia = {{0, 0, 1, 3}, {2, 0, 2, 1}, {4, 0, 1, 3}};
    const QString plik = Plik(QStringLiteral("g.xlsx"));
    ZapiszXlsx(t, plik);

    const QJsonObject o = Czytaj(kCzytnik, plik).toObject();
    EXPECT_EQ(o[QStringLiteral("scalenia")].toArray(), QJsonArray({U("A1:C1"), U("A3:A4"), U("A5:C5")}));
    EXPECT_EQ(o[QStringLiteral("zamrozone")].toString(), U("A3"));
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(w[0].toArray()[0].toString(), U("Wydatki 2024"));
    EXPECT_EQ(w[2].toArray()[0].toString(), U("Dom\ni ogród"));
    EXPECT_DOUBLE_EQ(w[4].toArray()[0].toDouble(), 900.5);
    EXPECT_TRUE(o[QStringLiteral("formaty")].toArray()[4].toArray()[0].toString().contains(U("zł")));
    // The title rows are grey with a rule, and the look runs across the merged title: its covered
    // cells carry its first cell's style (a reader keeps only the first cell of a range).
    for (int r : {0, 1}) {
        EXPECT_EQ(o[QStringLiteral("wypelnienie")].toArray()[r].toArray()[0].toString(), U("FFEEEEEE")) << r;
        EXPECT_EQ(o[QStringLiteral("kreska")].toArray()[r].toArray()[0].toString(), U("thin")) << r;
    }
    const QJsonObject style = o[QStringLiteral("style")].toObject();
    for (const char* adres : {"B1", "C1", "A2", "B2", "C2"}) EXPECT_EQ(style[U(adres)], style[U("A1")]) << adres;
    EXPECT_EQ(style[U("A4")], style[U("A3")]);
    EXPECT_EQ(style[U("B5")], style[U("A5")]);
    EXPECT_EQ(style[U("C5")], style[U("A5")]);
    EXPECT_EQ(o[QStringLiteral("wypelnienie")].toArray()[2].toArray()[1].toString(), QString());
    EXPECT_TRUE(o[QStringLiteral("zawijane")].toArray()[2].toArray()[0].toBool());
    EXPECT_FALSE(o[QStringLiteral("zawijane")].toArray()[2].toArray()[1].toBool());
    // The merged title does not widen its first column; "Kategoria" widens the second.
    const QJsonArray szer = o[QStringLiteral("szerokosci")].toArray();
    EXPECT_LT(szer[0].toDouble(), 12.0);
    EXPECT_GT(szer[1].toDouble(), 11.0);
}

// Many rows of text that packs badly, so the sheet is several pieces of the queue.
class TZrodloDuze : public TZrodloWierszy {
public:
    explicit TZrodloDuze(int n, int bladW = -1) : fN(n), fBladW(bladW) { tytul = U("Duża"); }
    int IleWierszy() const override { return fN; }
    int IleKolumn() const override { return 2; }
    const std::vector<TKomorkaEksportu>& Wiersz(int r) const override {
        if (r == fBladW && ++fWywolanW > 1) throw EBladEksportu(U("Odczyt wierszy przerwany."));
        fBufor.clear();
        QString s;
        for (quint32 x = quint32(r) * 2654435761u, i = 0; i < 24; ++i, x = x * 1103515245u + 12345u)
            s += QChar(u'a' + (x >> 24) % 26);
        fBufor.push_back(TKomorkaEksportu::Liczba(r, QString::number(r)));
        fBufor.push_back(TKomorkaEksportu::Tekst(s + s.toUpper() + s));
        return fBufor;
    }

private:
    int fN, fBladW;
    mutable int fWywolanW = 0;
    mutable std::vector<TKomorkaEksportu> fBufor;
};

void ZapiszStary(const QString& plik) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary skoroszyt");
}

QByteArray Zawartosc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EksportXlsx, ADiskThatRefusesTheFileIsReportedAndTheOldFileStays) {
    const QString plik = Plik(QStringLiteral("pelny.xlsx"));
    ZapiszStary(plik);
    // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
    struct TLimit {
        rlimit stary{};
        void (*staryHandler)(int) = nullptr;
        TLimit() {
            getrlimit(RLIMIT_FSIZE, &stary);
            staryHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit maly = stary;
            maly.rlim_cur = 256 * 1024;
            setrlimit(RLIMIT_FSIZE, &maly);
        }
        ~TLimit() {
            setrlimit(RLIMIT_FSIZE, &stary);
            std::signal(SIGXFSZ, staryHandler);
        }
    };
    try {
        TLimit limit;
        ZapiszXlsx(TZrodloDuze(200000), plik);
        ADD_FAILURE() << "no error for a file the disk refused";
    } catch (const EBladEksportu& e) {
        EXPECT_TRUE(e.Tekst().startsWith(U("Błąd zapisu arkusza: "))) << e.Tekst().toStdString();
    }
    EXPECT_EQ(Zawartosc(plik), QByteArray("stary skoroszyt"));
    EXPECT_EQ(Pliki(), QStringList({QStringLiteral("pelny.xlsx")}));

    // The writer is whole again afterwards.
    ZapiszXlsx(TZrodloDuze(1000), plik);
    const QJsonArray w = Czytaj(kCzytnik, plik).toObject()[QStringLiteral("wiersze")].toArray();
    EXPECT_EQ(w.size(), 1000);
}

TEST_F(EksportXlsx, RowsFailingHalfWayStopThePackingAndLeaveTheOldFile) {
    const QString plik = Plik(QStringLiteral("przerwany.xlsx"));
    ZapiszStary(plik);
    // The first pass reads the row, the second fails on it, with pieces already packed.
    try {
        ZapiszXlsx(TZrodloDuze(200000, 150000), plik);
        ADD_FAILURE() << "no error for rows that failed";
    } catch (const EBladEksportu& e) {
        EXPECT_EQ(e.Tekst(), U("Odczyt wierszy przerwany."));
    }
    EXPECT_EQ(Zawartosc(plik), QByteArray("stary skoroszyt"));
    EXPECT_EQ(Pliki(), QStringList({QStringLiteral("przerwany.xlsx")}));
}

}  // namespace
