// The camt.053 reader over statements written by hand: two statements in version 02 with a
// pending entry, a reversal and a batch entry; version 08's deeper status and names; a statement
// that does not add up; and hostile XML (a DOCTYPE with an entity bomb, deep nesting, a file over
// the size cap), which is refused quickly and without the memory a naive reader would take.

#include "io/TekstWyciagu.h"
#include "io/WyciagCamt.h"

#include "FormatyWyciagow.h"

#include <gtest/gtest.h>

using namespace formatywyciagow;

namespace {

TEST(WyciagCamt, DwaWyciagiZOczekujacymStornemIZbiorczym) {
    const TWyciagPliku w = CzytajCamt053(Plik("camt053_v02_dwa_wyciagi.xml"));
    // Comparing with QString() rather than checking isEmpty() prints the reader's message if the
    // test fails.
    ASSERT_EQ(w.Blad, QString());
    EXPECT_EQ(w.Format, TFormatWyciagu::Camt053);
    const QString pln = QStringLiteral("PL61109010140000071219812874");
    const QString eur = QStringLiteral("00012345");
    // One account per statement, in file order.
    EXPECT_EQ(w.Rachunki, QStringList({pln, eur}));
    // 1 + 1 pending + 1 reversal + 3 of the batch, and 1 in the second statement.
    ASSERT_EQ(w.Operacje.size(), 7);
    // By hand: -150.00 + 75.50 (pending) - 40.00 - 100.00 - 120.00 - 80.00 on the PLN account;
    // the booked ones take 1 000.00 to 510.00.
    EXPECT_EQ(Suma(w, pln), -41450);
    // The single EUR entry of the second statement: 120.00 gives 12000.
    EXPECT_EQ(Suma(w, eur), 12000);

    const TOperacjaWyciagu& zakupy = w.Operacje[0];
    EXPECT_EQ(zakupy.Kwota, -150.0);
    EXPECT_EQ(zakupy.Waluta, QStringLiteral("PLN"));
    EXPECT_EQ(zakupy.Data, QDate(2025, 2, 3));
    // The booking date and the value date are read from separate elements and may differ by a day.
    EXPECT_EQ(zakupy.DataWaluty, QDate(2025, 2, 2));
    EXPECT_EQ(zakupy.Referencja, QStringLiteral("REF001"));
    // The Polish letter and the ampersand must come out decoded from the XML text.
    EXPECT_EQ(zakupy.Kontrahent, QStringLiteral("Sklep Żabka & Syn"));
    EXPECT_EQ(zakupy.RachunekKontrahenta, QStringLiteral("PL27114020040000300201355387"));
    EXPECT_EQ(zakupy.Opis, QStringList(QStringLiteral("Zakupy spożywcze")));
    EXPECT_FALSE(zakupy.Oczekujaca);

    const TOperacjaWyciagu& oczekujaca = w.Operacje[1];
    EXPECT_TRUE(oczekujaca.Oczekujaca);
    EXPECT_EQ(oczekujaca.Kwota, 75.5);
    EXPECT_EQ(oczekujaca.Kontrahent, QStringLiteral("Jan Kowalski"));  // the payer of money in

    const TOperacjaWyciagu& storno = w.Operacje[2];
    EXPECT_TRUE(storno.Storno);
    EXPECT_EQ(storno.Kwota, -40.0);
    EXPECT_EQ(storno.Data, QDate(2025, 2, 10));  // from a date with its time
    EXPECT_EQ(storno.Opis, QStringList(QStringLiteral("Storno uznania z 07.02.2025")));

    // Expected values for each part of the batch entry, which becomes three operations with their
    // own amount, counterparty, description lines and reference.
    struct TCzesc {
        double kwota;
        const char* kontrahent;
        QStringList opis;
        const char* referencja;
    };
    const TCzesc czesci[] = {
        {-100.0, "Anna Nowak", {QStringLiteral("Korepetycje")}, "REF004/1"},
        {-120.0, "Przedszkole Słoneczko", {QStringLiteral("Czesne"), QStringLiteral("luty")}, "REF004/2"},
        {-80.0, "Klub Sportowy", {QStringLiteral("Składka")}, "REF004-C"},
    };
    for (int i = 0; i < 3; ++i) {
        // The parts take positions 3 to 5 in file order and share the entry's booking date and own
        // account.
        const TOperacjaWyciagu& o = w.Operacje[3 + i];
        EXPECT_EQ(o.Kwota, czesci[i].kwota) << i;
        EXPECT_EQ(o.Kontrahent, QString::fromUtf8(czesci[i].kontrahent)) << i;
        EXPECT_EQ(o.Opis, czesci[i].opis) << i;
        EXPECT_EQ(o.Referencja, QString::fromUtf8(czesci[i].referencja)) << i;
        EXPECT_EQ(o.Data, QDate(2025, 2, 15)) << i;
        EXPECT_EQ(o.Rachunek, pln) << i;
    }

    const TOperacjaWyciagu& euro = w.Operacje[6];
    EXPECT_EQ(euro.Waluta, QStringLiteral("EUR"));
    EXPECT_EQ(euro.Kontrahent, QStringLiteral("Pracodawca GmbH"));
    EXPECT_EQ(euro.RachunekKontrahenta, QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(euro.Opis, QStringList({QStringLiteral("Wynagrodzenie"), QStringLiteral("luty 2025")}));
}

TEST(WyciagCamt, Wersja08) {
    const TWyciagPliku w = CzytajCamt053(Plik("camt053_v08.xml"));
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 2);
    EXPECT_EQ(Suma(w), 98766);  // 0.00 -> 987.66
    EXPECT_EQ(w.Operacje[0].Kontrahent, QStringLiteral("Apteka Pod Lipą"));
    EXPECT_EQ(w.Operacje[1].Kontrahent, QStringLiteral("ZUS"));
    EXPECT_EQ(w.Operacje[1].Opis, QStringList(QStringLiteral("Świadczenie")));
    EXPECT_FALSE(w.Operacje[0].Oczekujaca);
    // Uwagi collects the reader's remarks. It must stay empty, so the version 08 layout is read
    // without any warnings.
    EXPECT_TRUE(w.Uwagi.isEmpty()) << w.Uwagi.join(QLatin1Char('\n')).toStdString();
}

TEST(WyciagCamt, WyciagKtoryNieSieZgadzaOdrzucaCalyPlik) {
    const TWyciagPliku w = CzytajCamt053(Plik("camt053_niezgodny.xml"));
    // The error names the statement that does not add up and the amount in Polish formatting. No
    // operations come back, not even from parts that do add up.
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("ZLY-1"))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("850,00"))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Operacje.isEmpty());
}

TEST(WyciagCamt, BombaEncjiZaDeklaracjaDoctypeJestOdrzucona) {
    const TWyciagPliku w = CzytajCamt053(Plik("camt053_bomba_encji.xml"));
    // The file is refused on the DOCTYPE itself, before any entity is expanded.
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("DOCTYPE"))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Operacje.isEmpty());
}

// Hostile or broken files built in memory: each is refused with a message that says why.
struct TZlyPlik {
    const char* nazwa;
    QByteArray tresc;
    // A fragment that must appear in the error message.
    const char* wBledzie;
};
// Makes gtest label each case by its name instead of dumping the QByteArray bytes.
void PrintTo(const TZlyPlik& p, std::ostream* os) { *os << p.nazwa; }
class ZlyCamtTest : public ::testing::TestWithParam<TZlyPlik> {};

TEST_P(ZlyCamtTest, DajeKomunikat) {
    const TWyciagPliku w = CzytajCamt053(GetParam().tresc);
    EXPECT_TRUE(w.Blad.contains(QString::fromUtf8(GetParam().wBledzie))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Operacje.isEmpty());
}

QByteArray Dokument(const QByteArray& srodek) {
    // Wraps a fragment in the smallest version 02 envelope up to Stmt, so each case differs only
    // in its body.
    return "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>" + srodek +
           "</Stmt></BkToCstmrStmt></Document>";
}

// "urwany" is cut to 120 bytes, so the document ends inside an entry. The undeclared entity must
// be reported by its name. 100000 nested elements check the depth cap of 64 both outside and
// inside an entry. A 200000-byte text exceeds the 64 kB cap. "za_duzy" is one byte over
// kMaksymalnyRozmiarWyciagu and is refused on size even though it holds only spaces.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyCamtTest,
    ::testing::Values(
        TZlyPlik{"pusty", "", "niekompletny"},
        TZlyPlik{"inny_dokument", "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.054.001.02\"/>", "camt.053"},
        TZlyPlik{"bez_wyciagu", "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"/>", "nie ma żadnego wyciągu"},
        TZlyPlik{"wyciag_pod_zlym_elementem",
                 "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStm><Stmt><Id>X</Id>"
                 "</Stmt></BkToCstmrStm></Document>",
                 "nie ma żadnego wyciągu"},
        TZlyPlik{"obce_xml", "<rss><channel/></rss>", "to nie jest wyciąg camt.053"},
        TZlyPlik{"urwany", Dokument("<Ntry><Amt Ccy=\"PLN\">1.00</Amt>").left(120), "niekompletny"},
        TZlyPlik{"encja_bez_deklaracji", Dokument("<Id>&xxe;</Id>"), "xxe"},
        TZlyPlik{"zewnetrzna_encja",
                 "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + Dokument("<Id>&x;</Id>"),
                 "DOCTYPE"},
        TZlyPlik{"gleboko_zagniezdzony", Dokument(QByteArray("<a>").repeated(100000)), "głębiej niż 64"},
        TZlyPlik{"gleboko_we_wpisie", Dokument("<Ntry>" + QByteArray("<a>").repeated(100000)), "głębiej niż 64"},
        TZlyPlik{"dlugi_tekst", Dokument("<Ntry><AddtlNtryInf>" + QByteArray(200000, 'x') + "</AddtlNtryInf></Ntry>"),
                 "dłuższy niż 64 kB"},
        TZlyPlik{"za_duzy", QByteArray(kMaksymalnyRozmiarWyciagu + 1, ' '), "większy niż"}));

TEST(WyciagCamt, WpisZbiorczyKtoregoCzesciNieDajaKwotyJestJednaOperacja) {
    // The parts add up to 10.00 + 20.00 = 30.00, not the entry's 50.00, so the entry stays one
    // debit of -50.00 and a remark mentions the batch.
    const TWyciagPliku w = CzytajCamt053(Dokument(
        "<Ntry><Amt Ccy=\"PLN\">50.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2025-01-02</Dt></BookgDt>"
        "<NtryDtls><TxDtls><Amt Ccy=\"PLN\">10.00</Amt></TxDtls><TxDtls><Amt Ccy=\"PLN\">20.00</Amt></TxDtls></NtryDtls>"
        "</Ntry>"));
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 1);
    EXPECT_EQ(w.Operacje[0].Kwota, -50.0);
    EXPECT_TRUE(w.Uwagi.join(QLatin1Char(' ')).contains(QStringLiteral("zbiorczy")));
}

TEST(WyciagCamt, Przypomina) {
    // A quick check of the content: true for both camt.053 versions, false for the OFX and MT940
    // samples.
    EXPECT_TRUE(PrzypominaCamt053(Plik("camt053_v02_dwa_wyciagi.xml")));
    EXPECT_TRUE(PrzypominaCamt053(Plik("camt053_v08.xml")));
    EXPECT_FALSE(PrzypominaCamt053(Plik("ofx2_dwa_rachunki.ofx")));
    EXPECT_FALSE(PrzypominaCamt053(Plik("mt940_niezgodny.sta")));
}

}  // namespace
