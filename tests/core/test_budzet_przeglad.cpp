// Which expenses count toward a limit in the budget bars: only live ones, and for the yearly limit
// only those of the expense's own calendar year (the last minute of December and the first of
// January fall on their own sides).  The figures are worked out by hand from the rows below.

#include "collections/KolekcjeDanych.h"
#include "scheduled/KolumnyBudzetu.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

namespace {

TWydatek* Dodaj(TKolekcjeDanych& k, int id, int kategoria, double ile, TDateTime data, TTypModyfikacji zmiany = BezZmian) {
    k.Wydatki().Insert(0, std::make_unique<TWydatek>(id, kategoria, ile, 1, data, 1, QString(), zmiany, QString(), false));
    return k.Wydatki().First();
}

class BudzetPrzeglad : public ::testing::Test {
protected:
    void SetUp() override {
        UstawFormatyProgramu();
        // Category 1: 100 a month, 1 000 a year in 2024; 50 / 500 in 2023.
        k.Ograniczenia().Dodaj(1, 100.0, 1000.0, std::uint16_t(2024), BezZmian);
        k.Ograniczenia().Dodaj(1, 50.0, 500.0, std::uint16_t(2023), BezZmian);
        Dodaj(k, 1, 1, 500.0, TDateTime::Z(2023, 12, 31, 23, 59));   // last minute of 2023
        Dodaj(k, 2, 1, 40.0, TDateTime::Z(2024, 1, 1, 0, 0));        // first minute of 2024
        Dodaj(k, 3, 1, 100.0, TDateTime::Z(2024, 3, 5, 10, 0), Usunieto);  // deleted, not yet saved
        Dodaj(k, 4, 1, 60.0, TDateTime::Z(2024, 3, 10, 12, 0));
        Dodaj(k, 5, 1, 30.0, TDateTime::Z(2024, 12, 31, 23, 59));   // last minute of 2024
        Dodaj(k, 6, 1, 700.0, TDateTime::Z(2025, 1, 1, 0, 0));      // first minute of 2025
        Dodaj(k, 7, 2, 999.0, TDateTime::Z(2024, 3, 10, 12, 0));    // another category
    }
    TKolekcjeDanych k;
};

// 2024 by hand: 40 + 60 + 30 = 130 of 1 000 (the deleted 100 and the 500 of 2023 and 700 of 2025
// left out); March 2024: 60 of 100.
TEST_F(BudzetPrzeglad, UsunieteIGraniceRoku) {
    const TSumyBudzetu sumy(k);
    EXPECT_DOUBLE_EQ(sumy.SumaRoku(1, 2024), 130.0);
    EXPECT_DOUBLE_EQ(sumy.SumaRoku(1, 2023), 500.0);
    EXPECT_DOUBLE_EQ(sumy.SumaRoku(1, 2025), 700.0);
    EXPECT_DOUBLE_EQ(sumy.SumaMiesiaca(1, QStringLiteral("marzec 2024")), 60.0);
    EXPECT_DOUBLE_EQ(sumy.SumaMiesiaca(1, QStringLiteral("grudzień 2023")), 500.0);
    EXPECT_DOUBLE_EQ(sumy.SumaMiesiaca(1, QStringLiteral("styczeń 2024")), 40.0);

    const TWykorzystanieBudzetu& marzec = sumy.Dla(k, *k.PobierzWydatekDlaId(4));
    ASSERT_TRUE(marzec.Miesiac.Jest && marzec.Rok.Jest);
    EXPECT_DOUBLE_EQ(marzec.Miesiac.Procent, 60.0);
    EXPECT_DOUBLE_EQ(marzec.Rok.Procent, 13.0);
    EXPECT_EQ(marzec.Rok.Podpowiedz, QStringLiteral("Pozostało do wydania 870,00 zł"));

    // The last minute of December belongs to its own year and that year's limit.
    const TWykorzystanieBudzetu& sylwester = sumy.Dla(k, *k.PobierzWydatekDlaId(1));
    ASSERT_TRUE(sylwester.Rok.Jest);
    EXPECT_DOUBLE_EQ(sylwester.Rok.Procent, 100.0);
    EXPECT_DOUBLE_EQ(sylwester.Miesiac.Procent, 1000.0);
    EXPECT_EQ(sylwester.Miesiac.Podpowiedz, QStringLiteral("Przekroczono miesięczne ograniczenie o 450,00 zł"));
    const TWykorzystanieBudzetu& koniec2024 = sumy.Dla(k, *k.PobierzWydatekDlaId(5));
    EXPECT_DOUBLE_EQ(koniec2024.Rok.Procent, 13.0);
    EXPECT_DOUBLE_EQ(koniec2024.Miesiac.Procent, 30.0);
    // 2025 has no limit: no bars.
    EXPECT_FALSE(sumy.Dla(k, *k.PobierzWydatekDlaId(6)).MaOgraniczenie);
}

// Restoring a deleted expense (or deleting another) counts once the sums are taken again.
TEST_F(BudzetPrzeglad, UsuniecieZmieniaSumy) {
    k.PobierzWydatekDlaId(4)->SetZmiany(Usunieto);
    k.PobierzWydatekDlaId(3)->SetZmiany(Zmieniono);
    const TSumyBudzetu sumy(k);
    EXPECT_DOUBLE_EQ(sumy.SumaRoku(1, 2024), 170.0);
    EXPECT_DOUBLE_EQ(sumy.SumaMiesiaca(1, QStringLiteral("marzec 2024")), 100.0);
    EXPECT_DOUBLE_EQ(sumy.Dla(k, *k.PobierzWydatekDlaId(3)).Miesiac.Procent, 100.0);
}

}  // namespace
