// The CSV reader: quoting, separators, line ends, blank lines, the rectangular table, and the
// decoding of files with and without a byte-order mark.

#include "io/CzytnikCSV.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <string>

// PrintTo sits in the namespace Qt's types live in, so argument-dependent lookup lets gtest find
// it and print a failed QString comparison as quoted text rather than raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A table written as text: cells joined by "|", rows by "/" (so a case reads on one line).
QString Opis(const TTablicaCSV& t) {
    // A cell holding "|" or "/" would read the same as a cell boundary, so the cases below keep
    // those characters out of their data. An empty table gives "", and one row of two empty cells
    // gives "|".
    QStringList wiersze;
    for (const QStringList& w : t) wiersze.append(w.join(QLatin1Char('|')));
    return wiersze.join(QLatin1Char('/'));
}

struct TPrzypadek {
    const char* nazwa;
    const char* tekst;
    // The test calls WykryjSeparator only when this is 0. Otherwise the character is used as
    // given.
    char separator;  // 0: detected
    const char* tabela;
};
// The case prints as its name alone, so gtest does not dump the struct's pointers.
void PrintTo(const TPrzypadek& p, std::ostream* os) { *os << p.nazwa; }

class CzytnikCSVTest : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(CzytnikCSVTest, DajeTabele) {
    const TPrzypadek& p = GetParam();
    const QString tekst = QString::fromUtf8(p.tekst);
    // For example, "a;b\nc,d,e" has one ';' and two ',', so ',' is chosen and the expected table
    // is "a;b||/c|d|e".
    const QChar sep = p.separator ? QChar(QLatin1Char(p.separator)) : TCSVreader::WykryjSeparator(tekst);
    const TTablicaCSV t = TCSVreader::Parsuj(tekst, sep);
    EXPECT_EQ(Opis(t), QString::fromUtf8(p.tabela)) << p.nazwa;
    // Every row must be as wide as the first. For the empty table the loop body never runs, so
    // first() is never reached.
    for (const QStringList& w : t) EXPECT_EQ(w.size(), t.first().size()) << p.nazwa << ": the table is not rectangular";
}

// The generator turns each nazwa into the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CzytnikCSVTest,
    ::testing::Values(
        // Left as they always were.
        TPrzypadek{"separator_wykryty_przecinek_i_krotki_wiersz_dopelniony", "a;b\nc,d,e", 0, "a;b||/c|d|e"},
        TPrzypadek{"bez_separatorow_jedna_kolumna", "ala\nma kota", 0, "ala/ma kota"},
        TPrzypadek{"puste_linie_nie_daja_wierszy", "a;b\n\n\r\n\nc;d\n\n", ';', "a|b/c|d"},
        TPrzypadek{"kolejne_separatory_to_puste_pola", "a;;b;\n", ';', "a||b|"},
        TPrzypadek{"CRLF_LF_i_CR_koncza_linie", "a;b\r\nc;d\re;f\ng;h", ';', "a|b/c|d/e|f/g|h"},
        TPrzypadek{"wiersz_z_samych_separatorow_zostaje", ";;\na;b;c", ';', "||/a|b|c"},
        TPrzypadek{"podwojony_cudzyslow_to_jeden", "\"he said \"\"hi\"\"\";x", ';', "he said \"hi\"|x"},
        TPrzypadek{"pusty_cytowany_to_puste_pole", "\"\";b;\"\"", ';', "|b|"},
        TPrzypadek{"remis_wygrywa_przecinek", "a;b,c", 0, "a;b|c"},
        // Quotes protect separators and line breaks (RFC 4180).
        TPrzypadek{"separator_w_cudzyslowie_nalezy_do_pola", "x;\"a;b\";y", ';', "x|a;b|y"},
        TPrzypadek{"przecinek_w_kategorii", "\"Dom, ogród\",\"-12,50\"", ',', "Dom, ogród|-12,50"},
        TPrzypadek{"linia_w_cudzyslowie_nalezy_do_pola", "\"a\nb\";c\nd;e", ';', "a\nb|c/d|e"},
        TPrzypadek{"CRLF_w_cudzyslowie_zostaje", "\"a\r\nb\";c", ';', "a\r\nb|c"},
        TPrzypadek{"cudzyslow_w_srodku_pola_to_znak", "ab\"c;d", ';', "ab\"c|d"},
        TPrzypadek{"tekst_po_cudzyslowie_zostaje", "\"12,50\" PLN;x", ';', "12,50 PLN|x"},
        TPrzypadek{"niezamkniety_cudzyslow_nie_polyka_pliku", "a;\"b\nc;d", ';', "a|\"b/c|d"},
        TPrzypadek{"koncowy_separator_w_kazdym_wierszu", "a;b;\nc;d;\n", ';', "a|b|/c|d|"},
        // Detection counts every character, quoted ones too: here ',' wins, and the quotes then hold
        // the commas together.
        TPrzypadek{"wykrywanie_liczy_takze_w_cudzyslowach", "\"a,b,c\";d", 0, "a,b,c;d"},
        TPrzypadek{"pusty_tekst", "", ';', ""},
        TPrzypadek{"sam_cudzyslow", "\"", ';', "\""}),
    [](const ::testing::TestParamInfo<TPrzypadek>& info) { return std::string(info.param.nazwa); });

// ---- encodings ------------------------------------------------------------------------------

struct TKodowanie {
    const char* nazwa;
    QByteArray bajty;
    TKodowanieCSV kodowanie;
};
void PrintTo(const TKodowanie& p, std::ostream* os) { *os << p.nazwa; }

class KodowanieCSVTest : public ::testing::TestWithParam<TKodowanie> {};

// "Zażółć gęślą jaźń;-1 250,00" in every encoding the banks use.
const QString kPolski = QStringLiteral("Zażółć gęślą jaźń;-1\u00a0250,00");

TEST_P(KodowanieCSVTest, PolskieLiteryDochodzaCale) {
    const TKodowanie& p = GetParam();
    // k is value-initialised before Dekoduj writes the encoding it detected through the pointer.
    TKodowanieCSV k{};
    EXPECT_EQ(TCSVreader::Dekoduj(p.bajty, &k), kPolski);
    EXPECT_EQ(k, p.kodowanie);
}

// The bytes are the BOM followed by each UTF-16 code unit of kPolski in the chosen byte order. For
// example, 'Z' (U+005A) becomes 5A 00 in little-endian and 00 5A in big-endian.
QByteArray Utf16(bool le) {
    QByteArray b = le ? QByteArray("\xff\xfe", 2) : QByteArray("\xfe\xff", 2);
    for (QChar c : kPolski) {
        // hi is the upper 8 bits of the code unit and lo the lower 8. The casts keep each byte in
        // a char.
        const char hi = static_cast<char>(c.unicode() >> 8), lo = static_cast<char>(c.unicode() & 0xff);
        b += le ? lo : hi;
        b += le ? hi : lo;
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Kodowania, KodowanieCSVTest,
    ::testing::Values(
        TKodowanie{"utf8_z_bom", QByteArray("\xef\xbb\xbf") + kPolski.toUtf8(), TKodowanieCSV::Utf8ZBom},
        TKodowanie{"utf8_bez_bom", kPolski.toUtf8(), TKodowanieCSV::Utf8},
        // windows-1250: Z a \xBF \xF3 \xB3 \xE6 ... and the no-break space \xA0.
        TKodowanie{"windows1250", QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1;-1\xa0" "250,00"),
                   TKodowanieCSV::Windows1250},
        TKodowanie{"utf16le", Utf16(true), TKodowanieCSV::Utf16LE},
        TKodowanie{"utf16be", Utf16(false), TKodowanieCSV::Utf16BE}),
    [](const ::testing::TestParamInfo<TKodowanie>& info) { return std::string(info.param.nazwa); });

// Plain ASCII is reported as Utf8, not Windows1250, even though both encodings would decode it the
// same way.
TEST(KodowanieCSV, CzysteAsciiToUtf8) {
    TKodowanieCSV k{};
    EXPECT_EQ(TCSVreader::Dekoduj("a;b\r\n", &k), QStringLiteral("a;b\r\n"));
    EXPECT_EQ(k, TKodowanieCSV::Utf8);
}

// ---- files ----------------------------------------------------------------------------------

TEST(PlikCSV, CzytaPlikWykrywajacSeparatorIKodowanie) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("wyciag.csv"));
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has no BOM. The expectation at 383 shows the reader settles on Windows1250 for
    // these bytes.
    f.write("Klient;Jan Ma\xb3y\r\n\r\nData;Opis;Kwota\r\n2024-03-01;\"Czynsz; marzec\";-850,00\r\n");
    f.close();

    TCSVreader r;
    EXPECT_EQ(r.GetDefaultSeparator(sciezka), QLatin1Char(';'));
    EXPECT_EQ(r.Kodowanie(), TKodowanieCSV::Windows1250);
    const TTablicaCSV t = r.Read(sciezka, r.Separator());
    // The blank line gives no row, so four lines become three rows. The first row is padded with
    // an empty cell to match the three-column header.
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("Klient"), QStringLiteral("Jan Mały"), QString()}));
    EXPECT_EQ(t[2][1], QStringLiteral("Czynsz; marzec"));
    EXPECT_EQ(Opis(TCSVreader::ReadFile(sciezka)), Opis(t));
    // Here the count is 4, one per line end including the blank line, while the parsed table has 3
    // rows.
    EXPECT_EQ(TCSVreader::GetFileContent(sciezka).value().size(), 4);
    EXPECT_TRUE(r.BladOdczytu().isEmpty());
}

// For a missing file, separator detection falls back to ';'. Read returns an empty table and
// leaves a message in BladOdczytu.
TEST(PlikCSV, BrakujacyPlikDajePustaTabeleISrednik) {
    TCSVreader r;
    EXPECT_EQ(r.GetDefaultSeparator(QStringLiteral("/nie/ma/takiego.csv")), QLatin1Char(';'));
    EXPECT_TRUE(r.Read(QStringLiteral("/nie/ma/takiego.csv"), QLatin1Char(',')).isEmpty());
    EXPECT_FALSE(r.BladOdczytu().isEmpty());
    EXPECT_FALSE(TCSVreader::GetFileContent(QStringLiteral("/nie/ma/takiego.csv")).has_value());
    EXPECT_TRUE(TCSVreader::ReadFile(QString()).isEmpty());
}

// ---- what is noticed per row ------------------------------------------------------------------

TEST(WierszeCSV, LiczbaKomorekITekstZaCudzyslowem) {
    // w receives one entry per parsed row: the number of cells that row really had, and whether
    // text followed a closing quote.
    QList<TWierszCSV> w;
    QString blad;
    const TTablicaCSV t = TCSVreader::Parsuj(
        QStringLiteral("a;b;c;\n\"x\" PLN;y\n\"x\"  ;\"y\"\n\"a;b\";c;d;e;f\n"), QLatin1Char(';'), &w, &blad);
    EXPECT_TRUE(blad.isEmpty());
    ASSERT_EQ(t.size(), 4);
    // The second row has " PLN" after its quote, so its flag is true. The third has only spaces
    // after "x", which leaves the flag false.
    EXPECT_EQ(w, (QList<TWierszCSV>{{4, false}, {2, true}, {2, false}, {5, false}}));
    // The table stays rectangular; what the rows had is kept beside it.
    for (const QStringList& r : t) EXPECT_EQ(r.size(), 5);
}

// ---- the bound on memory ----------------------------------------------------------------------

TEST(GranicaCSV, SzerokiWierszWsrodKrotkichNieZajmujeGigabajtow) {
    // One row of 20,000 separators among 50,000 short rows: padded, 10^9 cells.
    QString tekst = QStringLiteral("Data;Kwota\n") + QString(20000, QLatin1Char(';')) + QLatin1Char('\n');
    // The rows total 50,002, and the second row has 20,001 cells. Padding every row to that width
    // would need about 10^9 cells.
    for (int i = 0; i < 50000; ++i) tekst += QStringLiteral("a;1\n");
    // w is filled in advance so the test can see that a refused parse clears it.
    QList<TWierszCSV> w{{1, false}};
    QString blad;
    // The parse is refused at the second row, before any padding, which is why the message names
    // row 2.
    EXPECT_TRUE(TCSVreader::Parsuj(tekst, QLatin1Char(';'), &w, &blad).isEmpty());
    EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(blad, QStringLiteral("Wiersz 2 ma ponad 1000 komórek: to nie wygląda na wyciąg ani na plik danych (czy "
                                   "wskazano właściwy plik i czy separatorem jest \"%1\"?).").arg(QLatin1Char(';')));
}

TEST(GranicaCSV, WierszeRazyKolumnyPonadGraniceDajaKomunikat) {
    // kolumn - 1 separators give exactly kolumn cells, the widest row allowed.
    const int kolumn = TCSVreader::kMaksymalnieKolumn;
    const QString szeroki = QString(kolumn - 1, QLatin1Char(';')) + QLatin1Char('\n');
    QString blad;
    // The widest row allowed reads.
    EXPECT_EQ(TCSVreader::Parsuj(szeroki, QLatin1Char(';'), nullptr, &blad).value(0).size(), kolumn);
    EXPECT_TRUE(blad.isEmpty());
    // Rows times the widest one: exactly at the bound reads, one row more does not.
    const int wierszy = int(TCSVreader::kMaksymalnieKomorek / kolumn);
    QString tekst = szeroki;
    // The loop starts at 1 because szeroki is already the first row.
    for (int i = 1; i < wierszy; ++i) tekst += QStringLiteral("a\n");
    EXPECT_EQ(TCSVreader::Parsuj(tekst, QLatin1Char(';'), nullptr, &blad).size(), wierszy);
    EXPECT_TRUE(blad.isEmpty());
    // This extra row pushes rows times the widest row past the bound, so the message reports
    // wierszy + 1 rows.
    tekst += QStringLiteral("a\n");
    EXPECT_TRUE(TCSVreader::Parsuj(tekst, QLatin1Char(';'), nullptr, &blad).isEmpty());
    EXPECT_EQ(blad, QStringLiteral("Plik ma zbyt wiele komórek, by go odczytać: %1 wierszy po %2 komórek to ponad %3. "
                                   "Podziel go na mniejsze pliki.")
                        .arg(wierszy + 1)
                        .arg(kolumn)
                        .arg(TCSVreader::kMaksymalnieKomorek));
}

TEST(GranicaCSV, PlikPonadGraniceMowiDlaczego) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("szeroki.csv"));
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 separators with no line end form a single row of 5001 cells.
    f.write(QByteArray(5000, ';'));
    f.close();
    TCSVreader r;
    EXPECT_TRUE(r.Read(sciezka, QLatin1Char(';')).isEmpty());
    // Read passes on the per-row refusal through BladOdczytu, numbering the row from 1.
    EXPECT_TRUE(r.BladOdczytu().startsWith(QStringLiteral("Wiersz 1 ma ponad 1000 komórek"))) << r.BladOdczytu().toStdString();
}

}  // namespace
