// The budget-usage bars of one expense and the heading line of this month's expenses.

#include "analysis/NaglowekWydatkow.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/KolumnyBudzetu.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

namespace {

struct PrzypadekNaglowka {
    const char* nazwa;
    int widok;
    double wydatki, tenMiesiac, minionyMiesiac;
    const char* tekst;
};

class Naglowek : public ::testing::TestWithParam<PrzypadekNaglowka> {};

TEST_P(Naglowek, Tekst) {
    UstawFormatyProgramu();
    const auto& p = GetParam();
    EXPECT_EQ(TekstNaglowkaWydatkow(p.widok, p.wydatki, p.tenMiesiac, p.minionyMiesiac), QString::fromUtf8(p.tekst));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Naglowek,
    ::testing::Values(
        PrzypadekNaglowka{"wylaczony", 1, 100, 200, 300, ""},
        // A value the options do not know counts as their default: this month's incomes.
        PrzypadekNaglowka{"nieznany", 4, 100, 200, 300, "Wydatki w tym miesiącu: 100,00 zł (wydano 50,00% uzyskanych przychodów)"},
        PrzypadekNaglowka{"nieznany_7", 7, 100, 200, 300, "Wydatki w tym miesiącu: 100,00 zł (wydano 50,00% uzyskanych przychodów)"},
        PrzypadekNaglowka{"ten_miesiac", 2, 1234.5, 3000, 300,
                          "Wydatki w tym miesiącu: 1 234,50 zł (wydano 41,15% uzyskanych przychodów)"},
        PrzypadekNaglowka{"miniony_miesiac", 3, 50, 0, 200,
                          "Wydatki w tym miesiącu: 50,00 zł (wydano 25,00% uzyskanych przychodów w minionym miesiącu)"},
        // Without incomes there is nothing to compare with: no percentage of nothing.
        PrzypadekNaglowka{"bez_przychodow", 2, 1234, 0, 500,
                          "Wydatki w tym miesiącu: 1 234,00 zł (w tym miesiącu nie ma jeszcze przychodów, nie ma z czym "
                          "porównać)"},
        PrzypadekNaglowka{"bez_przychodow_minionych", 3, 1234, 500, 0,
                          "Wydatki w tym miesiącu: 1 234,00 zł (w minionym miesiącu nie było przychodów, nie ma z czym "
                          "porównać)"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(Budzet, PodpowiedziPaskow) {
    UstawFormatyProgramu();
    EXPECT_EQ(PodpowiedzBudzetu(80, 100, true), QStringLiteral("Pozostało do wydania 20,00 zł"));
    EXPECT_EQ(PodpowiedzBudzetu(100, 100, false), QStringLiteral("Pozostało do wydania 0,00 zł"));
    EXPECT_EQ(PodpowiedzBudzetu(100.01, 100, true), QStringLiteral("Przekroczono miesięczne ograniczenie o 0,01 zł"));
    EXPECT_EQ(PodpowiedzBudzetu(1500, 1000, false), QStringLiteral("Przekroczono roczne ograniczenie o 500,00 zł"));
}

// A limit with monthly maximum 0 draws only the yearly bar; a category without a limit for the
// expense's year gets none; the sums are those of the expense's own month and year.
TEST(Budzet, PaskiWydatku) {
    UstawFormatyProgramu();
    TKolekcjeDanych k;
    k.Ograniczenia().Dodaj(1, 0.0, 400.0, std::uint16_t(2024), BezZmian);
    k.Ograniczenia().Dodaj(2, 200.0, 0.0, std::uint16_t(2024), BezZmian);
    const TListaWydatkowNaMiesiac miesiace = {{1, QStringLiteral("marzec 2024"), 50.0},
                                              {2, QStringLiteral("marzec 2024"), 150.0},
                                              {2, QStringLiteral("luty 2024"), 500.0}};
    const TListaWydatkowNaRok lata = {{1, 2024, 100.0}, {2, 2024, 650.0}};
    const TSumyBudzetu sumy(miesiace, lata);
    ASSERT_FALSE(sumy.Puste());

    const TWydatek jedzenie(1, 1, 10, 1, TDateTime::Z(2024, 3, 4, 10, 0), 1, QString(), BezZmian, QString(), false);
    const TWykorzystanieBudzetu a = sumy.Dla(k, jedzenie);
    EXPECT_TRUE(a.MaOgraniczenie);
    EXPECT_FALSE(a.Miesiac.Jest);
    ASSERT_TRUE(a.Rok.Jest);
    EXPECT_DOUBLE_EQ(a.Rok.Procent, 25.0);
    EXPECT_EQ(a.Rok.Kolor, QStringLiteral("#A2FF57"));
    EXPECT_EQ(a.Rok.KolorRgb, 0xA2FF57u);
    EXPECT_EQ(a.Rok.Podpowiedz, QStringLiteral("Pozostało do wydania 300,00 zł"));

    // The month label of the expense picks February's sum, not March's.
    const TWydatek czynsz(2, 2, 500, 1, TDateTime::Z(2024, 2, 29, 23, 0), 1, QString(), BezZmian, QString(), false);
    const TWykorzystanieBudzetu b = sumy.Dla(k, czynsz);
    ASSERT_TRUE(b.Miesiac.Jest);
    EXPECT_FALSE(b.Rok.Jest);
    EXPECT_DOUBLE_EQ(b.Miesiac.Procent, 250.0);
    EXPECT_EQ(b.Miesiac.Kolor, QStringLiteral("#FF4238"));
    EXPECT_EQ(b.Miesiac.KolorRgb, 0xFF4238u);
    EXPECT_EQ(b.Miesiac.Podpowiedz, QStringLiteral("Przekroczono miesięczne ograniczenie o 300,00 zł"));

    const TWydatek innyRok(3, 1, 10, 1, TDateTime::Z(2025, 1, 2, 10, 0), 1, QString(), BezZmian, QString(), false);
    EXPECT_FALSE(sumy.Dla(k, innyRok).MaOgraniczenie);

    // The answers handed out stay valid while many more months are worked out.
    const TWykorzystanieBudzetu& pierwszy = sumy.Dla(k, jedzenie);
    for (int m = 0; m < 2000; ++m) {
        const TWydatek inny(10 + m, 1, 1, 1, TDateTime::Z(1900 + m / 12, m % 12 + 1, 1), 1, QString(), BezZmian, QString(), false);
        (void)sumy.Dla(k, inny);
    }
    EXPECT_EQ(&pierwszy, &sumy.Dla(k, jedzenie));
    EXPECT_EQ(pierwszy.Rok.Podpowiedz, QStringLiteral("Pozostało do wydania 300,00 zł"));

    EXPECT_TRUE(TSumyBudzetu({}, lata).Puste());
    EXPECT_TRUE(TSumyBudzetu(miesiace, {}).Puste());
}

}  // namespace
