// Savings arithmetic: the sign rule of debt entries, the change states it leaves, and the savings
// table offered as places to move money.

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDateTime>

namespace {

// The moment the clock is frozen at. Money moves stamp this date, so the tests can compare it
// exactly.
const QDateTime kTeraz(QDate(2015, 6, 10), QTime(9, 30));

// Freezes Zegar before each test and restores the system clock afterwards, including after a
// failed assertion.
class ArytmetykaOszczednosci : public ::testing::Test {
protected:
    void SetUp() override { Zegar::UstawStaly(kTeraz); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }

    // Category 1 "Gotówka" (pays), 2 "Kredyt" (a debt), 3 "Lokata" (cannot pay).
    void Wypelnij() {
        // The second flag marks a category that can pay and the third a debt, matching the labels
        // above.
        k.KategorieOszczednosci().Dodaj(1, QStringLiteral("Gotówka"), false, true, false, BezZmian, 1u);
        k.KategorieOszczednosci().Dodaj(2, QStringLiteral("Kredyt"), false, true, true, BezZmian, 2u);
        k.KategorieOszczednosci().Dodaj(3, QStringLiteral("Lokata"), false, false, false, BezZmian, 3u);
    }
    // The kind is cast from an int, so a test can pass 0, which has no named value. The weight is
    // set after Dodaj, which takes none.
    TOszczednosc* Wpis(int id, int idKat, double ile, int typ = 1, TTypModyfikacji zm = BezZmian,
                       std::uint32_t waga = 1) {
        auto* o = k.Oszczednosci().Dodaj(id, idKat, ile, TDateTime::Z(2014, 1, 1), QString(),
                                         static_cast<TTypOszczednosci>(typ), zm);
        o->SetWagaIdKatOszczednosci(waga);
        return o;
    }
    // The deposits summary: id -1, weight kWagaDomyslna, flagged as coming from the deposits
    // table.
    TOszczednosc* PodsumowanieLokat(double ile) {
        auto* o = Wpis(-1, kIdKategoriiLokat, ile, 1, BezZmian, kWagaDomyslna);
        o->SetOszczednoscZTabeliLokaty(true);
        return o;
    }

    TKolekcjeDanych k;
};

// dlug is the category's debt flag, typ the entry kind, przelew whether the move is a transfer,
// dodaj add versus subtract, and przed, kwota and po the balance before, the amount moved and the
// balance expected.
struct PrzypadekZnaku {
    const char* nazwa;
    bool dlug;
    int typ;
    bool przelew;
    bool dodaj;
    double przed;
    double kwota;
    double po;
};
// Lets gtest print each case by its name.
void PrintTo(const PrzypadekZnaku& p, std::ostream* os) { *os << p.nazwa; }


class RegulaZnaku : public ::testing::TestWithParam<PrzypadekZnaku> {
protected:
    void SetUp() override { Zegar::UstawStaly(kTeraz); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
};

TEST_P(RegulaZnaku, MovesTheBalanceByTheMultiplier) {
    const auto& p = GetParam();
    TKolekcjeDanych k;
    k.KategorieOszczednosci().Dodaj(5, QStringLiteral("K"), false, true, p.dlug, BezZmian, 1u);
    k.Oszczednosci().Dodaj(50, 5, p.przed, TDateTime::Z(2014, 1, 1), QString(), static_cast<TTypOszczednosci>(p.typ),
                           BezZmian);
    // Both calls return true only when the target entry was found and changed, which is why an
    // ASSERT comes next.
    bool ok = p.dodaj ? k.DodajDoOszczednosciWartosc(p.kwota, 50, p.przelew)
                      : k.OdejmijZOszczednosciWartosc(p.kwota, 50, p.przelew);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(k.Oszczednosci()[0]->Ile(), p.po);
    EXPECT_EQ(k.Oszczednosci()[0]->Zmiany(), Zmieniono);
    // The entry's date becomes the frozen moment, which is why SetUp fixes the clock.
    EXPECT_EQ(k.Oszczednosci()[0]->Data(), TDateTime::Z(kTeraz));
    EXPECT_TRUE(k.ZmienionoINiezapisanoOszczednosci());
}

// Trace for a debt: kind 1 subtracting 100 from -500 gives -600 (multiplier 1). Kind 2 uses
// multiplier -1, so the same subtraction gives -400. A transfer uses 1 whatever the kind, and a
// category that is no debt uses 1 for any kind.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RegulaZnaku,
    ::testing::Values(
        // An ordinary savings entry: plain amounts, whatever its kind.
        PrzypadekZnaku{"ZwyklaOdejmij", false, 1, false, false, 500, 100, 400},
        PrzypadekZnaku{"ZwyklaDodaj", false, 1, false, true, 500, 100, 600},
        PrzypadekZnaku{"ZwyklaTyp2Odejmij", false, 2, false, false, 500, 100, 400},
        // A card (kind 1): an expense deepens the debt.
        PrzypadekZnaku{"DlugTyp1Odejmij", true, 1, false, false, -500, 100, -600},
        PrzypadekZnaku{"DlugTyp1Dodaj", true, 1, false, true, -500, 100, -400},
        // A loan paid off (kind 2): an expense reduces the debt.
        PrzypadekZnaku{"DlugTyp2Odejmij", true, 2, false, false, -500, 100, -400},
        PrzypadekZnaku{"DlugTyp2Dodaj", true, 2, false, true, -500, 100, -600},
        // A transfer moves the plain amount whatever the kind.
        PrzypadekZnaku{"DlugTyp2PrzelewOdejmij", true, 2, true, false, -500, 100, -600},
        PrzypadekZnaku{"DlugTyp2PrzelewDodaj", true, 2, true, true, -500, 100, -400},
        // Full double precision, no rounding.
        PrzypadekZnaku{"BezZaokraglania", false, 1, false, true, 0.001, 0.0004, 0.0014}),
    [](const ::testing::TestParamInfo<PrzypadekZnaku>& i) { return std::string(i.param.nazwa); });

// An entry of kind 0 in a debt category makes both moves throw EBladKolekcji. Amount, date, change
// state and the savings flag all stay as they were. The multiplier check thus fails before
// anything is written. The try block reads the exception's text.
TEST_F(ArytmetykaOszczednosci, UnknownKindOfADebtRaisesAndChangesNothing) {
    Wypelnij();
    auto* o = Wpis(20, 2, -500.0, 0);
    EXPECT_THROW(k.OdejmijZOszczednosciWartosc(100, 20, false), EBladKolekcji);
    EXPECT_THROW(k.DodajDoOszczednosciWartosc(100, 20, false), EBladKolekcji);
    try {
        k.ObliczMnoznikDoDodawaniaOdejmowania(20, false);
    } catch (const EBladKolekcji& e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("Nieobsługiwany typ oszczędności !!!"));
    }
    EXPECT_EQ(o->Ile(), -500.0);
    EXPECT_EQ(o->Data(), TDateTime::Z(2014, 1, 1));
    EXPECT_EQ(o->Zmiany(), BezZmian);
    EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
    // A transfer does not look at the kind.
    EXPECT_EQ(k.ObliczMnoznikDoDodawaniaOdejmowania(20, true), 1.0);
}

// Money moved into a Dodano entry leaves it Dodano. An unknown id, 999, makes the move return
// false instead of throwing.
TEST_F(ArytmetykaOszczednosci, ChangeStatesAfterAMove) {
    Wypelnij();
    auto* nowy = Wpis(10, 1, 0.0, 1, Dodano);
    auto* usuniety = Wpis(11, 3, 50.0, 1, Usunieto);
    EXPECT_TRUE(k.DodajDoOszczednosciWartosc(5.0, 10, false));
    EXPECT_EQ(nowy->Zmiany(), Dodano);

    // Moving money through an entry the user deleted never undoes the deletion.
    EXPECT_TRUE(k.OdejmijZOszczednosciWartosc(5.0, 11, false));
    EXPECT_EQ(usuniety->Zmiany(), Usunieto);

    EXPECT_FALSE(k.DodajDoOszczednosciWartosc(5.0, 999, false));
}

// The summary row with id -1 refuses both an add and a transfer subtraction. Each call returns
// false and leaves amount, date and the savings flag untouched.
TEST_F(ArytmetykaOszczednosci, TheDepositsSummaryIsNoPlaceToMoveMoney) {
    Wypelnij();
    auto* lokaty = PodsumowanieLokat(1000.0);
    const TDateTime data = lokaty->Data();
    EXPECT_FALSE(k.DodajDoOszczednosciWartosc(100.0, -1, false));
    EXPECT_FALSE(k.OdejmijZOszczednosciWartosc(100.0, -1, true));
    EXPECT_EQ(lokaty->Ile(), 1000.0);
    EXPECT_EQ(lokaty->Data(), data);
    EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
}

// The table leaves out the Usunieto entry 13 and the summary row. It orders rows by weight: 11
// (1), 12 (2), 10 (3). Each row holds id, category name, and amount with two decimals and a comma,
// so 12.3456 becomes "12,35". With true and 12, only entry 11 remains.
TEST_F(ArytmetykaOszczednosci, TableOffersOnlyLiveRealEntriesSortedByWeight) {
    Wypelnij();
    Wpis(10, 3, 1.5, 1, BezZmian, 3);
    Wpis(11, 1, 12.3456, 1, BezZmian, 1);
    Wpis(12, 2, -250.0, 2, BezZmian, 2);
    Wpis(13, 1, 99.0, 1, Usunieto, 1);
    PodsumowanieLokat(1000.0);

    TTabDwuwymiarowa t = k.UtworzTabliceOszczednosciZKwotami(false);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (TWierszOszczednosci{QStringLiteral("11"), QStringLiteral("Gotówka"), QStringLiteral("12,35")}));
    EXPECT_EQ(t[1], (TWierszOszczednosci{QStringLiteral("12"), QStringLiteral("Kredyt"), QStringLiteral("-250,00")}));
    EXPECT_EQ(t[2][1], QStringLiteral("Lokata"));

    TTabDwuwymiarowa placace = k.UtworzTabliceOszczednosciZKwotami(true, 12);
    ASSERT_EQ(placace.size(), 1u);
    EXPECT_EQ(placace[0][0], QStringLiteral("11"));

    EXPECT_EQ(k.PobierzOpisyKategorii(Oszczednosci, false, false),
              (QStringList{QStringLiteral("Gotówka"), QStringLiteral("Kredyt"), QStringLiteral("Lokata")}));

    // The dictionary is keyed by category name and parses the shown text back. Gotówka therefore
    // comes back as 12.35, not 12.3456.
    auto slownik = TKolekcjeDanych::KonwertujTabliceOszczednosciZKwotamiNaSlownik(t);
    EXPECT_DOUBLE_EQ(slownik.value(QStringLiteral("Kredyt")), -250.0);
    EXPECT_DOUBLE_EQ(slownik.value(QStringLiteral("Gotówka")), 12.35);
}

// With the only paying category hidden and Skarbonka unable to pay, the pay-filtered table is
// empty. The unfiltered table still lists both entries, hidden category included.
TEST_F(ArytmetykaOszczednosci, PayFilteredTableIsEmptyWhenPayingCategoriesAreHidden) {
    k.KategorieOszczednosci().Dodaj(1, QStringLiteral("Karta"), true, true, false, BezZmian, 1u);
    k.KategorieOszczednosci().Dodaj(2, QStringLiteral("Skarbonka"), false, false, false, BezZmian, 1u);
    Wpis(10, 1, 5.0);
    Wpis(11, 2, 5.0);
    EXPECT_TRUE(k.UtworzTabliceOszczednosciZKwotami(true).empty());
    EXPECT_EQ(k.UtworzTabliceOszczednosciZKwotami(false).size(), 2u);
}

TEST_F(ArytmetykaOszczednosci, BalanceQueryAndCategoryTests) {
    Wypelnij();
    Wpis(11, 1, 12.3456);
    Wpis(12, 2, -5.0, 2);
    // The balance is rounded to two places (12.3456 to 12.35), and an unknown id gives 0.0.
    EXPECT_DOUBLE_EQ(k.PobierzStanOszczednosciDlaID(11), 12.35);
    EXPECT_EQ(k.PobierzStanOszczednosciDlaID(77), 0.0);
    EXPECT_TRUE(k.KategoriaOszczednosciMaCharakterDlugu(2));
    EXPECT_TRUE(k.OszczednoscMaMozliwoscZaplaty(12));
    EXPECT_FALSE(k.KategoriaOszczednosciMaMozliwoscZaplaty(3));
    EXPECT_EQ(k.PobierzTypOszczednosciPoID(12), 2);

    // With every savings category marked deleted the category tests answer false at once.
    k.ZmienStatusWszystkimKategoriomNaUsuniety(Kategorie_Oszczednosci);
    // Kredyt is still the category of entry 12, but it now answers false too.
    EXPECT_FALSE(k.KategoriaOszczednosciMaCharakterDlugu(2));
    EXPECT_FALSE(k.KategoriaOszczednosciMaMozliwoscZaplaty(1));
    // ... so a debt entry then moves like an ordinary one.
    EXPECT_EQ(k.ObliczMnoznikDoDodawaniaOdejmowania(12, false), 1.0);
}

}  // namespace
