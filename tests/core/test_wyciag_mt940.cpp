// The MT940 reader over statements written by hand: several statements and accounts in CP852,
// the entry date across a New Year, reversals, the banks' structured :86: with each separator,
// lines joined as the bank cut them, the four encodings, and a statement that does not add up.

#include "io/WyciagMt940.h"

#include "FormatyWyciagow.h"

#include <gtest/gtest.h>

using namespace formatywyciagow;

namespace {

const QString kRachunek1 = QStringLiteral("PL61109010140000071219812874");
const QString kRachunek2 = QStringLiteral("PL10105000997603123456789123");
const QString kPangram = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");

TEST(WyciagMt940, TrzyWyciagiDwochRachunkowWCp852) {
    const TWyciagPliku w = CzytajMt940(Plik("mt940_dwa_rachunki_cp852.sta"));
    ASSERT_EQ(w.Blad, QString());
    EXPECT_EQ(w.Format, TFormatWyciagu::Mt940);
    EXPECT_EQ(w.Rachunki, QStringList({kRachunek1, kRachunek2}));
    ASSERT_EQ(w.Operacje.size(), 7);
    // By hand: account 1 moves -150,00 + 2 500,00 - 89,99 + 89,99 + 1 200,50 - 200,00 (its balance
    // goes 1 000,00 -> 4 350,50), account 2 moves +300,00 (-250,00 -> 50,00).
    EXPECT_EQ(Suma(w, kRachunek1), 335050);
    EXPECT_EQ(Suma(w, kRachunek2), 30000);
    for (const TOperacjaWyciagu& o : w.Operacje) {
        EXPECT_TRUE(o.MaKwote);
        EXPECT_EQ(o.Waluta, QStringLiteral("PLN"));
    }

    const TOperacjaWyciagu& czynsz = w.Operacje[0];
    EXPECT_EQ(czynsz.Data, QDate(2024, 12, 30));
    EXPECT_EQ(czynsz.Kwota, -150.0);
    EXPECT_EQ(czynsz.Rachunek, kRachunek1);
    EXPECT_EQ(czynsz.Referencja, QStringLiteral("PB24123000001"));
    EXPECT_EQ(czynsz.Opis, QStringList({QStringLiteral("PRZELEW"), QStringLiteral("Czynsz za grudzień 2024 r. lokal 5")}));
    // Cut by the bank after "Spółd": joined without a blank.
    EXPECT_EQ(czynsz.Kontrahent, QStringLiteral("Spółdzielnia Mieszkaniowa Żoliborz"));
    EXPECT_EQ(czynsz.RachunekKontrahenta, QStringLiteral("PL27114020040000300201355387"));
    EXPECT_FALSE(czynsz.Storno);

    // Value date 31.12.2024, booked 02.01: the booking belongs to 2025.
    const TOperacjaWyciagu& pensja = w.Operacje[1];
    EXPECT_EQ(pensja.DataWaluty, QDate(2024, 12, 31));
    EXPECT_EQ(pensja.Data, QDate(2025, 1, 2));
    EXPECT_EQ(pensja.Kwota, 2500.0);
    EXPECT_EQ(pensja.Kontrahent, QStringLiteral("Biuro Rachunkowe ul. Długa 7 00-238 Warszawa"));
    EXPECT_EQ(pensja.RachunekKontrahenta, QStringLiteral("1090101400000071219812874"));

    const TOperacjaWyciagu& prad = w.Operacje[2];
    EXPECT_EQ(prad.Opis, QStringList(QStringLiteral("Opłata za energię elektryczną, styczeń 2025, klient nr 55512, taryfa G11")));
    EXPECT_EQ(prad.Kontrahent, QString());

    // RD gives back a debit, RC takes back a credit.
    EXPECT_TRUE(w.Operacje[3].Storno);
    EXPECT_EQ(w.Operacje[3].Kwota, 89.99);
    EXPECT_EQ(w.Operacje[3].Opis, QStringList({QStringLiteral("STORNO"), QStringLiteral("Zwrot opłaty za energię")}));
    EXPECT_EQ(w.Operacje[4].Kontrahent, QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście"));
    EXPECT_EQ(w.Operacje[4].Opis, QStringList({QStringLiteral("PRZELEW"), QStringLiteral("Zwrot podatku PIT-37")}));
    EXPECT_TRUE(w.Operacje[5].Storno);
    EXPECT_EQ(w.Operacje[5].Kwota, -200.0);
    EXPECT_EQ(w.Operacje[5].Opis, QStringList({QStringLiteral("KOREKTA"), QStringLiteral("Cofnięcie uznania z 20.01")}));

    const TOperacjaWyciagu& drugi = w.Operacje[6];
    EXPECT_EQ(drugi.Rachunek, kRachunek2);
    EXPECT_EQ(drugi.Opis, QStringList(kPangram));
    EXPECT_EQ(drugi.Referencja, QStringLiteral("PB25010500007"));
}

TEST(WyciagMt940, KodowanieRozpoznaneZTresci) {
    for (const char* plik : {"mt940_kodowanie_utf8.sta", "mt940_kodowanie_1250.sta", "mt940_kodowanie_852.sta",
                             "mt940_kodowanie_88592.sta"}) {
        const TWyciagPliku w = CzytajMt940(Plik(plik));
        ASSERT_EQ(w.Blad, QString()) << plik;
        ASSERT_EQ(w.Operacje.size(), 1) << plik;
        EXPECT_EQ(w.Operacje[0].Opis.value(1), kPangram) << plik;
        EXPECT_EQ(w.Operacje[0].Kontrahent, QStringLiteral("Łódź Śródmieście")) << plik;
        EXPECT_EQ(w.Operacje[0].Kwota, -10.0) << plik;
    }
}

TEST(WyciagMt940, WyciagKtoryNieSieZgadzaOdrzucaCalyPlik) {
    const TWyciagPliku w = CzytajMt940(Plik("mt940_niezgodny.sta"));
    // The first statement adds up; the second (500,00 - 45,00 is not 460,00) is named.
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("NZ2"))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("455,00"))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Blad.contains(QStringLiteral("460,00"))) << w.Blad.toStdString();
    EXPECT_FALSE(w.Blad.contains(QStringLiteral("NZ1")));
    EXPECT_TRUE(w.Operacje.isEmpty());
}

// Files that are not statements, or broken ones: a message, never operations half read.
struct TZlyPlik {
    const char* nazwa;
    const char* tresc;
    const char* wBledzie;
};
void PrintTo(const TZlyPlik& p, std::ostream* os) { *os << p.nazwa; }
class ZlyMt940Test : public ::testing::TestWithParam<TZlyPlik> {};

TEST_P(ZlyMt940Test, DajeKomunikat) {
    const TWyciagPliku w = CzytajMt940(QByteArray(GetParam().tresc));
    EXPECT_TRUE(w.Blad.contains(QString::fromUtf8(GetParam().wBledzie))) << w.Blad.toStdString();
    EXPECT_TRUE(w.Operacje.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyMt940Test,
    ::testing::Values(
        TZlyPlik{"pusty", "", "To nie jest wyciąg MT940"},
        TZlyPlik{"csv", "Data;Kwota\n2025-01-01;10,00\n", "To nie jest wyciąg MT940"},
        TZlyPlik{"bez_znaku_C_D", ":20:X\n:25:/1\n:60F:C250101PLN0,00\n:61:250102X10,00NTRF\n:62F:C250102PLN0,00\n",
                 "linii 4"},
        TZlyPlik{"zla_data_ksiegowania", ":20:X\n:25:/1\n:61:2501021340D10,00NTRF\n", "datę księgowania 1340"},
        TZlyPlik{"kwota_nieczytelna", ":20:X\n:25:/1\n:61:250102D1,0,0NTRF\n", "kwoty"},
        TZlyPlik{"saldo_nieczytelne", ":20:X\n:25:/1\n:60F:C25PLN\n", "Saldo otwarcia w linii 3"}));

TEST(WyciagMt940, WyciagBezSaldJestWczytanyZUwaga) {
    const TWyciagPliku w = CzytajMt940(":20:A1\r\n:25:/PL1\r\n:61:250102D10,00NTRFNONREF\r\n:86:Kawa\r\n");
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 1);
    EXPECT_EQ(w.Operacje[0].Opis, QStringList(QStringLiteral("Kawa")));
    ASSERT_EQ(w.Uwagi.size(), 1);
    EXPECT_TRUE(w.Uwagi[0].contains(QStringLiteral("A1")));
}

// Messages written back to back, the end of one and the envelope of the next on one line, and
// statements of one account split over pages (:60M:/:62M:), each page checked on its own.
TEST(WyciagMt940, KolejneKomunikatyIStrony) {
    const TWyciagPliku w = CzytajMt940(
        "{1:F01X}{2:O940X}{4:\r\n:20:P1\r\n:25:/PL1\r\n:28C:5/1\r\n:60F:C250301PLN10,00\r\n"
        ":61:250302C5,00NTRFNONREF\r\n:62M:C250302PLN15,00\r\n"
        "-}{1:F01X}{2:O940X}{4:\r\n:20:P1\r\n:25:/PL1\r\n:28C:5/2\r\n:60M:C250302PLN15,00\r\n"
        ":61:250303D15,00NTRFNONREF\r\n:61:250303CN1,5NTRFNONREF\r\n:62F:C250303PLN1,50\r\n-}");
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 3);
    EXPECT_EQ(Suma(w), -850);  // 10,00 -> 1,50 over both pages
    EXPECT_EQ(w.Operacje[2].Kwota, 1.5);  // the currency's third letter before the amount
    EXPECT_EQ(w.Rachunki, QStringList(QStringLiteral("PL1")));
    EXPECT_TRUE(w.Uwagi.isEmpty());
}

TEST(WyciagMt940, Przypomina) {
    EXPECT_TRUE(PrzypominaMt940(Plik("mt940_dwa_rachunki_cp852.sta")));
    EXPECT_TRUE(PrzypominaMt940(Plik("mt940_niezgodny.sta")));
    EXPECT_FALSE(PrzypominaMt940(Plik("qif_daty_niepewne.qif")));
    EXPECT_FALSE(PrzypominaMt940("Data;Opis;Kwota\n:20:;x;1\n"));
}

}  // namespace
