// The QIF reader over files written by hand: two accounts with transfers between them and a
// split, a list of categories passed over, and dates whose day/month order the file does not
// tell (read day first and marked, or as the user answers).

#include "io/WyciagQif.h"

#include "FormatyWyciagow.h"

#include <gtest/gtest.h>

using namespace formatywyciagow;

namespace {

// The fixture holds a split and a transfer that both sides record.
TEST(WyciagQif, DwaKontaZPodzialemIPrzelewami) {
    const TWyciagPliku w = CzytajQif(Plik("qif_konta_podzialy.qif"));
    ASSERT_EQ(w.Blad, QString());
    EXPECT_EQ(w.Format, TFormatWyciagu::Qif);
    const QString konto = QStringLiteral("Konto osobiste");
    const QString gotowka = QStringLiteral("Gotówka");
    EXPECT_EQ(w.Rachunki, QStringList({konto, gotowka}));
    // 3 single + 3 parts of the split on the account, 2 in cash.
    ASSERT_EQ(w.Operacje.size(), 8);
    // By hand: -1 234.56 + 3 500.00 - 200.00 - 100.00 - 30.00 - 20.00; +200.00 - 12.50.
    EXPECT_EQ(Suma(w, konto), 191544);
    // Cash: +200.00 - 12.50 = 187.50, which is 18750 in hundredths.
    EXPECT_EQ(Suma(w, gotowka), 18750);
    // 1/15'25 says month first: every date is read so and nothing is uncertain.
    EXPECT_FALSE(w.KolejnoscDatyNiepewna);
    // The notes are printed on failure, so an unexpected one can be seen.
    EXPECT_TRUE(w.Uwagi.isEmpty()) << w.Uwagi.join(QLatin1Char('\n')).toStdString();

    // An empty string means the field is absent; przelew is the account named in a transfer.
    struct TOczekiwana {
        QDate data;
        double kwota;
        const char* rachunek;
        const char* kontrahent;
        QStringList opis;
        const char* kategoria;
        const char* przelew;
    };
    // The split yields three rows with the parent's date and payee. Each row carries the parent
    // memo first and its own split memo second, when one exists. The -200.00 cash withdrawal shows
    // up again in Gotówka as +200.00, with the transfer pointing back.
    const TOczekiwana oczekiwane[] = {
        {{2025, 1, 2}, -1234.56, "Konto osobiste", "Spółdzielnia Mieszkaniowa", {QStringLiteral("Opłata za styczeń")}, "Dom:Czynsz", ""},
        {{2025, 1, 15}, 3500.0, "Konto osobiste", "Firma Krzak", {}, "Wynagrodzenie", ""},
        {{2025, 1, 20}, -200.0, "Konto osobiste", "", {QStringLiteral("Wypłata z bankomatu")}, "", "Gotówka"},
        {{2025, 1, 25}, -100.0, "Konto osobiste", "Supermarket", {QStringLiteral("Zakupy"), QStringLiteral("chleb i mleko")}, "Jedzenie", ""},
        {{2025, 1, 25}, -30.0, "Konto osobiste", "Supermarket", {QStringLiteral("Zakupy")}, "Dom:Chemia", ""},
        {{2025, 1, 25}, -20.0, "Konto osobiste", "Supermarket", {QStringLiteral("Zakupy"), QStringLiteral("cashback")}, "", "Gotówka"},
        {{2025, 1, 20}, 200.0, "Gotówka", "", {}, "", "Konto osobiste"},
        {{2025, 1, 26}, -12.5, "Gotówka", "Piekarnia", {}, "Jedzenie:Pieczywo", ""},
    };
    for (int i = 0; i < 8; ++i) {
        const TOperacjaWyciagu& o = w.Operacje[i];
        const TOczekiwana& e = oczekiwane[i];
        EXPECT_EQ(o.Data, e.data) << i;
        EXPECT_TRUE(o.MaKwote) << i;
        EXPECT_EQ(o.Kwota, e.kwota) << i;
        EXPECT_EQ(o.Rachunek, QString::fromUtf8(e.rachunek)) << i;
        EXPECT_EQ(o.Kontrahent, QString::fromUtf8(e.kontrahent)) << i;
        EXPECT_EQ(o.Opis, e.opis) << i;
        EXPECT_EQ(o.KategoriaPliku, QString::fromUtf8(e.kategoria)) << i;
        EXPECT_EQ(o.RachunekPrzelewu, QString::fromUtf8(e.przelew)) << i;
        // QIF carries no currency, so none is filled in.
        EXPECT_EQ(o.Waluta, QString()) << i;
    }
}

// The same file of dates read both ways, and how each answer reads it.
struct TKolejnosc {
    // The order is the user's answer; niepewna is the flag that is expected back.
    const char* nazwa;
    TKolejnoscDaty kolejnosc;
    bool niepewna;
    QDate pierwsza, druga;
};
void PrintTo(const TKolejnosc& k, std::ostream* os) { *os << k.nazwa; }
class KolejnoscDatQifTest : public ::testing::TestWithParam<TKolejnosc> {};

TEST_P(KolejnoscDatQifTest, CzytaDaty) {
    const TKolejnosc& k = GetParam();
    // Sama leaves the choice to the reader; the other two values force an order.
    TOpcjeWyciagu opcje;
    opcje.KolejnoscDaty = k.kolejnosc;
    const TWyciagPliku w = CzytajQif(Plik("qif_daty_niepewne.qif"), opcje);
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 4);
    // The flag stays set only while the reader chose on its own; an explicit answer clears it.
    EXPECT_EQ(w.KolejnoscDatyNiepewna, k.niepewna);
    EXPECT_EQ(w.Operacje[0].Data, k.pierwsza);
    EXPECT_EQ(w.Operacje[1].Data, k.druga);
    // Year first and day equal to month read one way only.
    EXPECT_EQ(w.Operacje[2].Data, QDate(2025, 5, 6));
    EXPECT_EQ(w.Operacje[3].Data, QDate(2025, 7, 7));
    // The four records total -100.00, whichever order is used.
    EXPECT_EQ(Suma(w), -10000);
}

// Sama reads day first, just as DzienMiesiac does, but marks the result uncertain. MiesiacDzien
// swaps the parts, so 1 February becomes 2 January and 3 April becomes 4 March.
INSTANTIATE_TEST_SUITE_P(Przypadki, KolejnoscDatQifTest,
                         ::testing::Values(TKolejnosc{"sama", TKolejnoscDaty::Sama, true, {2025, 2, 1}, {2025, 4, 3}},
                                           TKolejnosc{"dzien_miesiac", TKolejnoscDaty::DzienMiesiac, false, {2025, 2, 1}, {2025, 4, 3}},
                                           TKolejnosc{"miesiac_dzien", TKolejnoscDaty::MiesiacDzien, false, {2025, 1, 2}, {2025, 3, 4}}));

// Records read one at a time: the forms of dates and amounts other programs write.
struct TRekord {
    const char* nazwa;
    // The body of one record; the test adds the header and the terminator around it.
    const char* tekst;
    QDate data;
    bool maKwote;
    double kwota;
};
void PrintTo(const TRekord& r, std::ostream* os) { *os << r.nazwa; }
class RekordQifTest : public ::testing::TestWithParam<TRekord> {};

TEST_P(RekordQifTest, Czyta) {
    const TRekord& r = GetParam();
    // The body is wrapped with !Type:Bank in front and ^ behind, so each case is a complete file.
    const TWyciagPliku w = CzytajQif(QByteArray("!Type:Bank\n") + r.tekst + "\n^\n");
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 1);
    EXPECT_EQ(w.Operacje[0].Data, r.data);
    EXPECT_EQ(w.Operacje[0].MaKwote, r.maKwote);
    EXPECT_EQ(w.Operacje[0].Kwota, r.kwota);
}

// The cases expect these results: an apostrophe year '99 becomes 2099, but 98 after a slash
// becomes 1998; blanks stand for zeros, and dots put the day first. Both 12,345.67 and 12.345,67
// read as 12345.67. U stands in when T is missing; with no amount, MaKwote is false and Kwota is
// 0. An impossible or unreadable date gives a null date, but the record and its amount are kept.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RekordQifTest,
    ::testing::Values(
        TRekord{"apostrof_rok_2000", "D12/31'99\nT1.00", {2099, 12, 31}, true, 1.0},
        TRekord{"spacje_zamiast_zer", "D 1/ 2' 5\nT1.00", {2005, 2, 1}, true, 1.0},
        TRekord{"rok_dwucyfrowy_po_ukosniku", "D13/02/98\nT1.00", {1998, 2, 13}, true, 1.0},
        TRekord{"kropki_to_dzien_pierwszy", "D01.02.2025\nT1.00", {2025, 2, 1}, true, 1.0},
        TRekord{"tysiace_przecinkiem", "D2025-02-01\nT-12,345.67", {2025, 2, 1}, true, -12345.67},
        TRekord{"tysiace_kropka_przecinek_dziesietny", "D2025-02-01\nT-12.345,67", {2025, 2, 1}, true, -12345.67},
        TRekord{"tysiace_spacja", "D2025-02-01\nT1 234,50", {2025, 2, 1}, true, 1234.5},
        TRekord{"tylko_U", "D2025-02-01\nU-5.00", {2025, 2, 1}, true, -5.0},
        TRekord{"bez_kwoty", "D2025-02-01\nPKtoś", {2025, 2, 1}, false, 0.0},
        TRekord{"data_nieistniejaca", "D2025-02-30\nT1.00", {}, true, 1.0},
        TRekord{"data_nieczytelna", "Djutro\nT1.00", {}, true, 1.0}));

// The one split covers -60 of the -100, so the remaining -40 becomes a second row with the L
// category. The total stays -100.00, and the remainder is reported in one note.
TEST(WyciagQif, PodzialyKtoreNieDajaKwotyZostawiajaReszte) {
    const TWyciagPliku w = CzytajQif("!Type:CCard\nD2025-03-01\nT-100.00\nLZakupy\nSJedzenie\n$-60.00\n^\n");
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 2);
    EXPECT_EQ(w.Operacje[0].Kwota, -60.0);
    EXPECT_EQ(w.Operacje[1].Kwota, -40.0);
    EXPECT_EQ(w.Operacje[1].KategoriaPliku, QStringLiteral("Zakupy"));
    EXPECT_EQ(Suma(w), -10000);
    EXPECT_EQ(w.Uwagi.size(), 1);
}

// The Invst section is skipped with a note naming its type, while the Oth L record that follows is
// still read.
TEST(WyciagQif, ZapisyInwestycyjneSaPominieteZUwaga) {
    const TWyciagPliku w = CzytajQif("!Type:Invst\nD2025-03-01\nNBuy\nT100.00\n^\n!Type:Oth L\nD2025-03-02\nT-5.00\n^\n");
    ASSERT_EQ(w.Blad, QString());
    ASSERT_EQ(w.Operacje.size(), 1);
    EXPECT_EQ(w.Operacje[0].Kwota, -5.0);
    ASSERT_EQ(w.Uwagi.size(), 1);
    EXPECT_TRUE(w.Uwagi[0].contains(QStringLiteral("Invst")));
}

// Without a !Type header, even a well-formed record is rejected.
TEST(WyciagQif, PlikBezNaglowkaJestOdrzucony) {
    for (const char* t : {"", "D2025-01-01\nT1.00\n^\n", "Data;Kwota\n"}) {
        const TWyciagPliku w = CzytajQif(t);
        EXPECT_TRUE(w.Blad.contains(QStringLiteral("To nie jest plik QIF"))) << t;
        EXPECT_TRUE(w.Operacje.isEmpty()) << t;
    }
}

TEST(WyciagQif, Przypomina) {
    EXPECT_TRUE(PrzypominaQif(Plik("qif_konta_podzialy.qif")));
    EXPECT_TRUE(PrzypominaQif(Plik("qif_daty_niepewne.qif")));
    // A BOM, CRLF line ends, a blank line and a lowercase type are all accepted before the header.
    EXPECT_TRUE(PrzypominaQif("\xEF\xBB\xBF\r\n!type:bank\r\n"));
    EXPECT_FALSE(PrzypominaQif(Plik("ofx1_1250.ofx")));
    // A header that does not lead the file is not recognized.
    EXPECT_FALSE(PrzypominaQif("Data;Opis\n!Type:Bank\n"));
}

}  // namespace
