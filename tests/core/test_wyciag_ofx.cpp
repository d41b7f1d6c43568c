// The OFX reader over files written by hand: 1.x SGML in windows-1250 with leaf elements left
// open and a date with its time zone, and 2.x XML with a bank and a card statement.

#include "io/WyciagOfx.h"

#include "FormatyWyciagow.h"

#include <gtest/gtest.h>

using namespace formatywyciagow;

namespace {

// Suma gives totals in hundredths: 2 500.00 - 120.45 - 39.99 = 2 339.56, so 233956 is expected.
TEST(WyciagOfx, Sgml1250) {
    const TWyciagPliku w = CzytajOfx(Plik("ofx1_1250.ofx"));
    ASSERT_EQ(w.Blad, QString());
    EXPECT_EQ(w.Format, TFormatWyciagu::Ofx);
    const QString rachunek = QStringLiteral("PL61109010140000071219812874");
    EXPECT_EQ(w.Rachunki, QStringList(rachunek));
    ASSERT_EQ(w.Operacje.size(), 3);
    EXPECT_EQ(Suma(w), 233956);  // by hand: 2 500.00 - 120.45 - 39.99

    // One row per transaction, in file order; an empty opis means the transaction gave no
    // description part at all.
    struct TOczekiwana {
        QDate data;
        double kwota;
        const char* fitid;
        const char* nazwa;
        QStringList opis;
    };
    const TOczekiwana oczekiwane[] = {
        // Noon in New York is still the 3rd: the date is the one the bank wrote.
        {{2025, 2, 3}, 2500.0, "2025020300001", "Zakład Pracy Łódź", {QStringLiteral("Wynagrodzenie za styczeń")}},
        {{2025, 2, 10}, -120.45, "2025021000002", "Sklep Dom & Ogród", {QStringLiteral("Zażółć gęślą jaźń")}},
        {{2025, 2, 28}, -39.99, "2025022800003", "Kino Światowid", {}},
    };
    // The bound 3 is safe only because the ASSERT on the size above stops the test first.
    for (int i = 0; i < 3; ++i) {
        const TOperacjaWyciagu& o = w.Operacje[i];
        EXPECT_EQ(o.Data, oczekiwane[i].data) << i;
        EXPECT_TRUE(o.MaKwote) << i;
        EXPECT_EQ(o.Kwota, oczekiwane[i].kwota) << i;
        EXPECT_EQ(o.Referencja, QString::fromUtf8(oczekiwane[i].fitid)) << i;
        EXPECT_EQ(o.Kontrahent, QString::fromUtf8(oczekiwane[i].nazwa)) << i;
        EXPECT_EQ(o.Opis, oczekiwane[i].opis) << i;
        EXPECT_EQ(o.Rachunek, rachunek) << i;
        EXPECT_EQ(o.Waluta, QStringLiteral("PLN")) << i;
    }
    // The ledger balance has no opening one to be checked against: it is told.
    ASSERT_EQ(w.Uwagi.size(), 1);
    // The note quotes the ledger balance with a decimal comma, so the search is for 3339,56 and
    // not 3339.56.
    EXPECT_TRUE(w.Uwagi[0].contains(QStringLiteral("3339,56"))) << w.Uwagi[0].toStdString();
}

// Rachunki keep the order in which the statements appear: the bank account first, then the card.
// In hundredths, the bank account moves +750.00 and the card -100.00.
TEST(WyciagOfx, Xml2ZRachunkiemIKarta) {
    const TWyciagPliku w = CzytajOfx(Plik("ofx2_dwa_rachunki.ofx"));
    ASSERT_EQ(w.Blad, QString());
    const QString bank = QStringLiteral("PL10105000997603123456789123");
    const QString karta = QStringLiteral("4111********1111");
    EXPECT_EQ(w.Rachunki, QStringList({bank, karta}));
    ASSERT_EQ(w.Operacje.size(), 4);
    EXPECT_EQ(Suma(w, bank), 75000);
    EXPECT_EQ(Suma(w, karta), -10000);
    EXPECT_EQ(w.Operacje[0].Data, QDate(2025, 3, 5));
    EXPECT_EQ(w.Operacje[0].Opis, QStringList(QStringLiteral("Zwrot pożyczki")));
    EXPECT_EQ(w.Operacje[1].Opis, QStringList());  // an empty MEMO gives no part
    EXPECT_EQ(w.Operacje[1].RachunekKontrahenta, QStringLiteral("PL83101010230000261395100000"));
    EXPECT_EQ(w.Operacje[2].Rachunek, karta);
    EXPECT_EQ(w.Operacje[3].Kontrahent, QStringLiteral("Księgarnia"));  // PAYEE's NAME
    EXPECT_EQ(w.Operacje[3].Waluta, QStringLiteral("EUR"));
    EXPECT_EQ(w.Operacje[2].Waluta, QStringLiteral("PLN"));
    EXPECT_EQ(w.Operacje[3].Referencja, QStringLiteral("K-2"));
    // Only the number of notes is checked here, not their text.
    EXPECT_EQ(w.Uwagi.size(), 2);
}

// Dates of DTPOSTED in every form the format allows, and forms it does not.
struct TData {
    // Raw DTPOSTED text; a null QDate means no valid date, yet the file must still read without an
    // error.
    const char* tekst;
    QDate data;
};
// Lets gtest name a failing case by its date text.
void PrintTo(const TData& d, std::ostream* os) { *os << d.tekst; }
class DataOfxTest : public ::testing::TestWithParam<TData> {};

TEST_P(DataOfxTest, Czyta) {
    // Only DTPOSTED varies, inside a minimal file with its leaf elements left open, so any failure
    // comes from reading the date.
    const QByteArray plik = QByteArray("<OFX><STMTRS><BANKTRANLIST><STMTTRN><DTPOSTED>") + GetParam().tekst +
                            "<TRNAMT>1.00</STMTTRN></BANKTRANLIST></STMTRS></OFX>";
    const TWyciagPliku w = CzytajOfx(plik);
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 1);
    EXPECT_EQ(w.Operacje[0].Data, GetParam().data);
}

// Valid forms run from the date alone to seconds with fractions and a zone; 23:59:59 at +5:30
// still gives 31 December, because the date is taken as written and not shifted by the zone. The
// date 30 February, the dashed form and trailing letters each give a null date.
INSTANTIATE_TEST_SUITE_P(Przypadki, DataOfxTest,
                         ::testing::Values(TData{"20250201", {2025, 2, 1}}, TData{"202502011200", {2025, 2, 1}},
                                           TData{"20250201120000", {2025, 2, 1}},
                                           TData{"20250201120000.000[-5:EST]", {2025, 2, 1}},
                                           TData{"20251231235959.123[+5.30:IST]", {2025, 12, 31}},
                                           TData{"20250201000000[0]", {2025, 2, 1}}, TData{"20250230", {}},
                                           TData{"2025-02-01", {}}, TData{"20250201xyz", {}}));

// An empty file, a header with no body, and HTML must all get the same not-OFX message.
TEST(WyciagOfx, ZleIObcePliki) {
    for (const char* t : {"", "OFXHEADER:100\n\n", "<html><body>x</body></html>"}) {
        const TWyciagPliku w = CzytajOfx(t);
        EXPECT_TRUE(w.Blad.contains(QStringLiteral("To nie jest plik OFX"))) << t;
    }
    // Ten thousand <A> elements, none of them closed, nest deeper and deeper; the reader must stop
    // with a message about depth and return no operations.
    const TWyciagPliku gleboki = CzytajOfx("<OFX>" + QByteArray("<A>\n").repeated(10000));
    EXPECT_TRUE(gleboki.Blad.contains(QStringLiteral("głębiej"))) << gleboki.Blad.toStdString();
    // The entities &lt; and &gt; decode, &#66; gives B and &#x43; gives C, and &amp;amp; decodes
    // only once. Both &#0; and the lone surrogate &#xD800; are dropped, leaving the two spaces
    // that separated them, and trailing spaces are not trimmed.
    const TWyciagPliku encje = CzytajOfx("<OFX><STMTTRN><NAME>A &lt;&#66;&#x43;&gt; &amp;amp; &#0; &#xD800;</STMTTRN></OFX>");
    ASSERT_EQ(encje.Operacje.size(), 1);
    EXPECT_EQ(encje.Operacje[0].Kontrahent, QStringLiteral("A <BC> &amp;  "));
}

TEST(WyciagOfx, TransakcjeBezZnacznikowKoncaSaKazdaOsobno) {
    QByteArray plik = "<OFX><STMTRS><CURDEF>PLN<BANKACCTFROM><ACCTID>123</BANKACCTFROM><BANKTRANLIST>";
    // No STMTTRN is ever closed, so each new opening tag must end the one before it.
    for (int i = 1; i <= 100; ++i) plik += "<STMTTRN><DTPOSTED>20250301<TRNAMT>-" + QByteArray::number(i) + ".00\n";
    plik += "</BANKTRANLIST></STMTRS></OFX>";
    const TWyciagPliku w = CzytajOfx(plik);
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 100);
    // Adding 1 through 100 gives 5 050 złotych, which is -505000 in hundredths.
    EXPECT_EQ(Suma(w), -505000);  // 1 + 2 + … + 100 złotych
    // The ACCTID given before the list must still reach the hundredth transaction.
    EXPECT_EQ(w.Operacje[99].Rachunek, QStringLiteral("123"));
}

// The check must accept both OFX versions and reject camt.053 XML and QIF.
TEST(WyciagOfx, Przypomina) {
    EXPECT_TRUE(PrzypominaOfx(Plik("ofx1_1250.ofx")));
    EXPECT_TRUE(PrzypominaOfx(Plik("ofx2_dwa_rachunki.ofx")));
    EXPECT_FALSE(PrzypominaOfx(Plik("camt053_v08.xml")));
    EXPECT_FALSE(PrzypominaOfx(Plik("qif_daty_niepewne.qif")));
}

}  // namespace
