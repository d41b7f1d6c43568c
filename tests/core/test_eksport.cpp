// The export writers, each file read back by an independent reader (openpyxl for xlsx, Python's
// zipfile and XML parser for docx, its html.parser for html, its csv module for csv, plain lines
// for txt): Polish letters, a comment holding ;"<> and one holding <script>, amounts as numbers
// with a money format, dates as dates, per cents, a merged row.  Then the grid's mark-up, an
// analysis table, and the failures: nothing partial is left under the chosen name.

#include "BazaTestowa.h"
#include "analysis/TabeleAnalizy.h"
#include "io/Eksport.h"
#include "io/WidokTabeli.h"
#include "CzytnikiEksportu.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace bazatestowa;
using namespace czytnikieksportu;

namespace {

// Turns a UTF-8 literal into a QString, since the literals in this file hold Polish letters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Holds every Polish diacritic letter, in both cases.
const QString kPolskie = U("Zażółć gęślą jaźń ŻÓŁW");
// Holds the CSV separator, double quotes, angle brackets and an ampersand, each of which some
// format must escape or quote.
const QString kTrudny = U("a;b \"cytat\" <x> & y");
// Must come out as visible text in HTML and never as a tag.
const QString kSkrypt = U("<script>alert('x')</script>");

// Title row, three data rows and a merged summary row.
TWidokTabeli TabelaProbna() {
    // The table every writer test exports, so their checks can be compared column for column.
    TWidokTabeli t;
    t.tytul = U("Wydatki łączne");
    std::vector<TKomorkaEksportu> tytuly;
    for (const char* n : {"Kwota", "Na co", "Kiedy", "Komentarz", "Udział"}) {
        tytuly.push_back(TKomorkaEksportu::Tekst(U(n)));
        tytuly.back().pogrubiona = true;
    }
    t.wiersze.push_back(tytuly);
    // Amount, date and per-cent cells carry both a number and its display text. Formats that keep
    // numbers (xlsx) read the number, while text formats read the display text.
    t.wiersze.push_back({TKomorkaEksportu::Kwota(1234.5, U("1 234,50 zł")), TKomorkaEksportu::Tekst(kPolskie),
                         TKomorkaEksportu::Data(TDateTime::Z(2014, 9, 16, 8, 5), U("2014-09-16 08:05")),
                         TKomorkaEksportu::Tekst(kTrudny), TKomorkaEksportu::Procent(12.5, U("12,50%"))});
    t.wiersze.push_back({TKomorkaEksportu::Kwota(-0.01, U("-0,01 zł")), TKomorkaEksportu::Tekst(U("Łódź")),
                         TKomorkaEksportu::Data(TDateTime::Z(2013, 1, 2, 23, 59), U("2013-01-02 23:59")),
                         TKomorkaEksportu::Tekst(kSkrypt), TKomorkaEksportu::Procent(87.5, U("87,50%"))});
    // Holds a line break inside a cell, plus two empty text cells.
    t.wiersze.push_back({TKomorkaEksportu::Kwota(7, U("7,00 zł")), TKomorkaEksportu::Tekst(U("dwie\nlinie")),
                         TKomorkaEksportu::Tekst(QString()), TKomorkaEksportu::Tekst(QString()),
                         TKomorkaEksportu::Procent(0, U("0,00%"))});
    TKomorkaEksportu razem = TKomorkaEksportu::Tekst(U("Razem: 1 241,49 zł"));
    razem.pogrubiona = true;
    // The summary row has one real cell; the four default cells after it are covered by the merge.
    t.wiersze.push_back({razem, {}, {}, {}, {}});
    // Read back from xlsx as A5:E5: row index 4, column 0, one row high and five columns wide.
    t.scalenia.push_back({4, 0, 1, 5});
    return t;
}

// Each test writes into its own temporary folder, which is removed together with the fixture.
class Eksport : public ::testing::Test {
protected:
    QString Plik(const QString& nazwa) const { return fFolder.filePath(nazwa); }
    QTemporaryDir fFolder;
};

// The file is read back by kCzytnikXlsx, which returns JSON with the sheet name, the cell values,
// the number formats, the bold flags and the merged ranges.
TEST_F(Eksport, XlsxHasNumbersDatesPerCentsBoldTitlesAndTheMergedRow) {
    const QString plik = Plik(QStringLiteral("w.xlsx"));
    ZapiszXlsx(TabelaProbna(), plik);
    const QJsonObject o = Czytaj(kCzytnikXlsx, plik).toObject();
    EXPECT_EQ(o[QStringLiteral("arkusz")].toString(), U("Wydatki łączne"));
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(Wiersz(w[0]), QStringList({U("Kwota"), U("Na co"), U("Kiedy"), U("Komentarz"), U("Udział")}));
    const QJsonArray r1 = w[1].toArray();
    EXPECT_DOUBLE_EQ(r1[0].toDouble(), 1234.5);
    EXPECT_EQ(r1[1].toString(), kPolskie);
    // The reader gives date cells as text marked DATA:, which shows the cell is stored as a date
    // rather than as a string.
    EXPECT_EQ(r1[2].toString(), U("DATA:2014-09-16 08:05"));
    EXPECT_EQ(r1[3].toString(), kTrudny);
    // A per cent is stored as a fraction, so 12.5 % becomes 0.125 and the 0.00% format shows it as
    // 12.50%.
    EXPECT_DOUBLE_EQ(r1[4].toDouble(), 0.125);
    const QJsonArray r2 = w[2].toArray();
    EXPECT_DOUBLE_EQ(r2[0].toDouble(), -0.01);
    EXPECT_EQ(r2[3].toString(), kSkrypt);
    EXPECT_EQ(w[3].toArray()[1].toString(), U("dwie\nlinie"));
    EXPECT_EQ(w[4].toArray()[0].toString(), U("Razem: 1 241,49 zł"));

    // The number formats of data row 1: money with two decimals and zł, the date format, and the
    // per-cent format.
    const QJsonArray f1 = o[QStringLiteral("formaty")].toArray()[1].toArray();
    EXPECT_TRUE(f1[0].toString().contains(QStringLiteral("0.00"))) << f1[0].toString().toStdString();
    EXPECT_TRUE(f1[0].toString().contains(U("zł")));
    EXPECT_EQ(f1[2].toString(), QStringLiteral("yyyy-mm-dd hh:mm"));
    EXPECT_EQ(f1[4].toString(), QStringLiteral("0.00%"));
    // Every title cell is bold, an ordinary data cell is not, and the summary cell is bold.
    const QJsonArray pogrubione = o[QStringLiteral("pogrubione")].toArray();
    for (const auto& b : pogrubione[0].toArray()) EXPECT_TRUE(b.toBool());
    EXPECT_FALSE(pogrubione[1].toArray()[1].toBool());
    EXPECT_TRUE(pogrubione[4].toArray()[0].toBool());
    EXPECT_EQ(o[QStringLiteral("scalenia")].toArray(), QJsonArray({QStringLiteral("A5:E5")}));
}

TEST_F(Eksport, DocxIsValidXmlWithTheTableTitleAndSpans) {
    const QString plik = Plik(QStringLiteral("w.docx"));
    ZapiszDocx(TabelaProbna(), plik);
    const QJsonObject o = Czytaj(kCzytnikDocx, plik).toObject();
    EXPECT_EQ(o[QStringLiteral("tytul")].toString(), U("Wydatki łączne"));
    // The reader lists the parts of the zip; a docx without [Content_Types].xml would not open as
    // a document.
    EXPECT_TRUE(o[QStringLiteral("czesci")].toArray().contains(QStringLiteral("[Content_Types].xml")));
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(Wiersz(w[0]), QStringList({U("Kwota"), U("Na co"), U("Kiedy"), U("Komentarz"), U("Udział")}));
    EXPECT_EQ(Wiersz(w[1]), QStringList({U("1 234,50 zł"), kPolskie, U("2014-09-16 08:05"), kTrudny, U("12,50%")}));
    EXPECT_EQ(Wiersz(w[2])[3], kSkrypt);
    EXPECT_EQ(Wiersz(w[3])[1], U("dwie\nlinie"));
    EXPECT_EQ(Wiersz(w[4]), QStringList({U("Razem: 1 241,49 zł")}));
    // The merged row comes out as a single cell spanning five columns, which is why row 4 above
    // reads as one text.
    EXPECT_EQ(o[QStringLiteral("rozpietosci")].toArray()[4].toArray(), QJsonArray({5}));
}

TEST_F(Eksport, HtmlEscapesTextSoAScriptStaysText) {
    const QString plik = Plik(QStringLiteral("w.html"));
    ZapiszHtml(TabelaProbna(), plik);
    const QJsonObject o = Czytaj(kCzytnikHtml, plik).toObject();
    EXPECT_EQ(o[QStringLiteral("tytul")].toString(), U("Wydatki łączne"));
    // html.parser found neither a script tag nor the x tag from kTrudny, so both were escaped into
    // text.
    EXPECT_FALSE(o[QStringLiteral("znaczniki")].toArray().contains(QStringLiteral("script")));
    EXPECT_FALSE(o[QStringLiteral("znaczniki")].toArray().contains(QStringLiteral("x")));
    // Five header cells, one for each title of the first row.
    EXPECT_EQ(o[QStringLiteral("th")].toInt(), 5);
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(Wiersz(w[1]), QStringList({U("1 234,50 zł"), kPolskie, U("2014-09-16 08:05"), kTrudny, U("12,50%")}));
    EXPECT_EQ(Wiersz(w[2])[3], kSkrypt);
    EXPECT_EQ(Wiersz(w[3])[1], U("dwie\nlinie"));
    EXPECT_EQ(Wiersz(w[4]), QStringList({U("Razem: 1 241,49 zł")}));
    // The merged row is a single cell widened by colspan.
    EXPECT_TRUE(ZawartoscPliku(plik).contains("colspan=\"5\""));
}

TEST_F(Eksport, CsvQuotesWhatNeedsItAndStartsWithAByteOrderMark) {
    const QString plik = Plik(QStringLiteral("w.csv"));
    ZapiszCsv(TabelaProbna(), plik);
    const QByteArray bajty = ZawartoscPliku(plik);
    // These bytes are the UTF-8 byte-order mark, which lets spreadsheet programs read the Polish
    // letters as UTF-8.
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    // A field holding ; or " is wrapped in quotes, with each inner quote doubled.
    EXPECT_TRUE(bajty.contains("\"a;b \"\"cytat\"\" <x> & y\""));
    const QJsonArray w = Czytaj(kCzytnikCsv, plik).toArray();
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(Wiersz(w[0]), QStringList({U("Kwota"), U("Na co"), U("Kiedy"), U("Komentarz"), U("Udział")}));
    EXPECT_EQ(Wiersz(w[1]), QStringList({U("1 234,50 zł"), kPolskie, U("2014-09-16 08:05"), kTrudny, U("12,50%")}));
    EXPECT_EQ(Wiersz(w[2])[3], kSkrypt);
    EXPECT_EQ(Wiersz(w[3])[1], U("dwie\nlinie"));
    // In CSV the merged row keeps its width: its text followed by four empty fields.
    EXPECT_EQ(Wiersz(w[4]), QStringList({U("Razem: 1 241,49 zł"), {}, {}, {}, {}}));
}

// A comment or a transfer's title comes from anyone: what a spreadsheet would run as a formula is
// written as text, while amounts and numbers below zero stay numbers (the kind of the cell
// decides, not its text).
TEST_F(Eksport, CsvWritesFormulaLikeTextWithAnApostropheAndNumbersAsTheyAre) {
    TWidokTabeli t;
    // No header rows, so the first row is treated like any other row.
    t.wierszyNaglowka = 0;
    std::vector<TKomorkaEksportu> w;
    for (const char* tekst : {"=1+1", "+48 600", "-5 zł rabatu", "@dom", "\tx", "a=b", "'już", ""})
        w.push_back(TKomorkaEksportu::Tekst(U(tekst)));
    w.push_back(TKomorkaEksportu::Kwota(-12.5, U("-12,50 zł")));
    w.push_back(TKomorkaEksportu::Liczba(-3, U("-3")));
    w.push_back(TKomorkaEksportu::Procent(-1.5, U("-1,50%")));
    t.wiersze.push_back(w);
    t.wiersze.push_back({TKomorkaEksportu::Tekst(U("\rlinia"))});
    // Text starting with =, +, -, @, a tab, a carriage return or an apostrophe gets a leading
    // apostrophe. a=b and the empty cell are left alone, and amount, number and per-cent cells
    // keep their minus sign. The second row needs quotes for its carriage return and is padded to
    // the first row's 11 fields, hence 10 semicolons. Each line ends in CRLF.
    EXPECT_EQ(QString::fromUtf8(TekstCsv(t)),
              U("'=1+1;'+48 600;'-5 zł rabatu;'@dom;'\tx;a=b;'już;;-12,50 zł;-3;-1,50%\r\n\"'\rlinia\";;;;;;;;;;\r\n"));
}

TEST_F(Eksport, TxtAlignsColumnsInUtf8) {
    const QString plik = Plik(QStringLiteral("w.txt"));
    ZapiszTxt(TabelaProbna(), plik);
    const QJsonArray linie = Czytaj(kCzytnikTxt, plik).toArray();
    // The check needs at least the title, the gap, the titles, the dashes, three data rows and the
    // summary.
    ASSERT_GE(linie.size(), 8);
    EXPECT_EQ(linie[0].toString(), U("Wydatki łączne"));
    const QString tytuly = linie[2].toString();
    const QString kreska = linie[3].toString();
    EXPECT_TRUE(kreska.startsWith(QStringLiteral("-----------")));
    // Amounts end where the dashes of their column end; the other columns start where their titles do.
    const int koniecKwoty = int(kreska.indexOf(QLatin1Char(' ')));
    const QString r1 = linie[4].toString(), r2 = linie[5].toString();
    // The text 1 234,50 zł is 11 characters and -0,01 zł is 8, so start plus length must equal the
    // end of the amount column's dashes, as right alignment requires.
    EXPECT_EQ(r1.indexOf(U("1 234,50 zł")) + 11, koniecKwoty) << r1.toStdString();
    EXPECT_EQ(r2.indexOf(U("-0,01 zł")) + 8, koniecKwoty) << r2.toStdString();
    EXPECT_EQ(r1.indexOf(kPolskie), tytuly.indexOf(U("Na co")));
    EXPECT_EQ(r1.indexOf(kTrudny), tytuly.indexOf(U("Komentarz")));
    EXPECT_EQ(r2.indexOf(kSkrypt), tytuly.indexOf(U("Komentarz")));
    // The cell's line break is written as a space, so the row stays on one line.
    EXPECT_EQ(linie[6].toString().indexOf(U("dwie linie")), tytuly.indexOf(U("Na co")));
    // The merged summary is printed alone, without padding to the columns.
    EXPECT_EQ(linie[7].toString(), U("Razem: 1 241,49 zł"));
}

// ---- failures -------------------------------------------------------------------------------------

TEST_F(Eksport, AFailingWriterLeavesTheOldFileAndNoTemporaryOne) {
    // An existing file with known bytes, which the failed write must leave as it was.
    const QString plik = Plik(QStringLiteral("stary.csv"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stara zawartość");
    }
    // The writer is handed a temporary path and fails after writing part of the data. The
    // exception reaches the caller, the target keeps its old bytes, and the folder holds nothing
    // else, hidden files included.
    EXPECT_THROW(ZapiszPrzezPlikTymczasowy(plik, [](const QString& t) {
                     QFile f(t);
                     f.open(QIODevice::WriteOnly);
                     f.write("połowa");
                     throw EBladEksportu(QStringLiteral("dysk pełny"));
                 }),
                 EBladEksportu);
    EXPECT_EQ(ZawartoscPliku(plik), QByteArray("stara zawartość"));
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("stary.csv")}));
}

TEST_F(Eksport, EveryFormatReportsAMissingOrLockedFolderAndWritesNothing) {
    const QString brak = Plik(QStringLiteral("nie/ma/takiego/w.xlsx"));
    const QString zamkniety = Plik(QStringLiteral("zamkniety"));
    ASSERT_TRUE(QDir().mkpath(zamkniety));
    // Makes the folder unwritable for as long as blokada lives. If that could not take effect
    // here, the locked-folder checks are skipped.
    TBlokadaZapisu blokada(zamkniety);
    for (TFormatEksportu f : {TFormatEksportu::Xlsx, TFormatEksportu::Docx, TFormatEksportu::Html, TFormatEksportu::Txt,
                              TFormatEksportu::Csv}) {
        SCOPED_TRACE(RozszerzenieFormatu(f).toStdString());
        try {
            Eksportuj(TabelaProbna(), f, brak);
            ADD_FAILURE() << "no error for a missing folder";
        } catch (const EBladEksportu& e) {
            // The message for a missing folder must say it does not exist, for every format.
            EXPECT_TRUE(e.Tekst().contains(QStringLiteral("nie istnieje"))) << e.Tekst().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(brak));
        if (!blokada.Zadzialalo()) continue;
        const QString cel = zamkniety + QStringLiteral("/w.") + RozszerzenieFormatu(f);
        EXPECT_THROW(Eksportuj(TabelaProbna(), f, cel), EBladEksportu);
        EXPECT_TRUE(QDir(zamkniety).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_THROW(Eksportuj(TabelaProbna(), TFormatEksportu::Pdf, Plik(QStringLiteral("w.pdf"))), EBladEksportu);
}

TEST(FormatyEksportu, NamesExtensionsAndCaptions) {
    EXPECT_EQ(FormatZNazwy(QStringLiteral("XLSX")), TFormatEksportu::Xlsx);
    EXPECT_EQ(FormatZNazwy(QStringLiteral("pdf")), TFormatEksportu::Pdf);
    // Names match regardless of case ("XLSX" gives Xlsx), while an unknown name gives an empty
    // optional.
    EXPECT_FALSE(FormatZNazwy(QStringLiteral("xls")).has_value());
    EXPECT_EQ(OpisFormatu(TFormatEksportu::Xlsx), U("Skoroszyt programu Excel (XLSX)"));
    EXPECT_EQ(OpisFormatu(TFormatEksportu::Docx), U("Dokument programu Word (DOCX)"));
    EXPECT_EQ(OpisFormatu(TFormatEksportu::Pdf), U("Dokument PDF (PDF)"));
}

// ---- the grid's mark-up ------------------------------------------------------------------------------

struct TPrzypadekZnacznikow {
    // The grid's text with its mark-up.
    const char* tekst;
    // The plain text expected after the mark-up is handled.
    const char* oczekiwany;
    bool pogrubiona;
    TWyrownanieKomorki wyrownanie;
};

class ZnacznikiGridu : public ::testing::TestWithParam<TPrzypadekZnacznikow> {};

// KomorkaZTekstuGridu strips the grid's tags, turning <b> into bold and <p align> into alignment.
TEST_P(ZnacznikiGridu, BecomeFormattingOrAreDropped) {
    const auto& p = GetParam();
    const TKomorkaEksportu k = KomorkaZTekstuGridu(U(p.tekst));
    EXPECT_EQ(k.tekst, U(p.oczekiwany));
    EXPECT_EQ(k.pogrubiona, p.pogrubiona);
    EXPECT_EQ(k.wyrownanie, p.wyrownanie);
}

// Bold is set only when <b> wraps the whole text, so "Razem: <b>12</b>" just loses its tags. The
// align value may be in single or double quotes, and <br> becomes a line break. Entities are
// decoded only in text that has grid tags, <font> is dropped, and an unknown tag such as <bx> is
// kept as typed.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZnacznikiGridu,
    ::testing::Values(
        TPrzypadekZnacznikow{"<b>Brak danych</b>", "Brak danych", true, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"<p align=\"center\"><b>Suma</b></p>", "Suma", true, TWyrownanieKomorki::DoSrodka},
        TPrzypadekZnacznikow{"<p align='right'>12</p>", "12", false, TWyrownanieKomorki::DoPrawej},
        TPrzypadekZnacznikow{"Razem: <b>12</b>", "Razem: 12", false, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"a<br>b", "a\nb", false, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"<b>x &amp; y &lt;z&gt;</b>", "x & y <z>", true, TWyrownanieKomorki::Domyslne},
        // No tag of the grid: the text is shown as typed, entities and all.
        TPrzypadekZnacznikow{"<script>alert(1)</script>", "<script>alert(1)</script>", false, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"a < b &amp; c > d", "a < b &amp; c > d", false, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"<font color=\"red\">-5</font>", "-5", false, TWyrownanieKomorki::Domyslne},
        TPrzypadekZnacznikow{"<bx>", "<bx>", false, TWyrownanieKomorki::Domyslne}));

// ---- an analysis table ----------------------------------------------------------------------------------

class EksportAnalizy : public TTestBazy {};

// The first Otworz creates the database. The raw connection then replaces the expenses with 300
// and 100 in two new categories, and the second Otworz reads that data.
TEST_F(EksportAnalizy, BarsBecomePerCentsAndNoTagIsLeft) {
    Otworz();
    {
        // Closed at the end of the block, before the database is opened again for the analyses.
        TSurowaBaza b(Sciezka());
        b.Wykonaj("DELETE FROM \"Wydatki\";");
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Żywność', 0, 1), (102, 'Dom', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(101, 300.0, 1, '2014-01-15 17:00', 1, '', 0), (102, 100.0, 1, '2014-02-03 12:00', 1, '', 0);"));
    }
    auto db = Otworz();
    bool jakiesProcenty = false;
    for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
        // Analyses with kategoria set are skipped; only the others are built here.
        if (p.kategoria) continue;
        SCOPED_TRACE(p.nazwa.toStdString());
        // Each analysis table, once described for export, must have rows, no grid tag left in any
        // cell, and a % sign at the end of every per-cent cell.
        const TWidokTabeli t = OpisTabeliAnalizy(ZbudujTabeleAnalizy(*db->Analiza(), p.nazwa), p.tytul);
        ASSERT_FALSE(t.wiersze.empty());
        for (const auto& w : t.wiersze)
            for (const auto& c : w) {
                EXPECT_FALSE(MaZnacznikiGridu(c.tekst)) << c.tekst.toStdString();
                if (c.rodzaj == TKomorkaEksportu::Rodzaj::Procent) {
                    jakiesProcenty = true;
                    EXPECT_TRUE(c.tekst.endsWith(QLatin1Char('%')));
                }
            }
    }
    EXPECT_TRUE(jakiesProcenty);

    // Shares of 300 and 100: 75 % and 25 %, read back from the spreadsheet.
    const TWidokTabeli t = OpisTabeliAnalizy(ZbudujTabeleAnalizy(*db->Analiza(), QStringLiteral("WydatkiPoKategoriachMalejaco")),
                                            QStringLiteral("Wydatki po kategoriach"));
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("a.xlsx"));
    ZapiszXlsx(t, plik);
    const QJsonArray w = Czytaj(kCzytnikXlsx, plik).toObject()[QStringLiteral("wiersze")].toArray();
    QList<double> udzialy;
    // From row 1 on, numbers strictly between 0 and 1 are the shares written as fractions: 300 /
    // (300 + 100) = 0.75 and 100 / 400 = 0.25.
    for (int r = 1; r < w.size(); ++r)
        for (const auto& c : w[r].toArray())
            if (c.isDouble() && c.toDouble() > 0 && c.toDouble() < 1) udzialy << c.toDouble();
    // On failure, the rows that were read are printed as JSON.
    EXPECT_TRUE(udzialy.contains(0.75)) << QJsonDocument(w).toJson().toStdString();
    EXPECT_TRUE(udzialy.contains(0.25));
}

}  // namespace
