// When standing orders come round: the period of each frequency (calendar months that run
// short), the days left to the next execution, and the latest execution found in the history.

#include "scheduled/TerminyZlecen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TZlecenieStale Rekord(int id, int idZlecenia, TCzestotliwosc c, TDateTime data) {
    TZlecenieStale z;
    z.SetId(id);
    z.SetIdZleceniaStalego(idZlecenia);
    z.SetCzestotliwosc(c);
    z.SetData(data);
    return z;
}

struct TOkres {
    const char* nazwa;
    TCzestotliwosc czestotliwosc;
    TDateTime od;
    double dni;
};

class OkresCzestotliwosci : public ::testing::TestWithParam<TOkres> {};

TEST_P(OkresCzestotliwosci, IloscDni) {
    const TOkres& p = GetParam();
    EXPECT_EQ(CzestotliwoscIloscDni(p.czestotliwosc, p.od), p.dni);
    EXPECT_EQ(CzestotliwoscIloscDni(Rekord(1, 1, p.czestotliwosc, p.od)), p.dni);
}

INSTANTIATE_TEST_SUITE_P(
    Czestotliwosci, OkresCzestotliwosci,
    ::testing::Values(TOkres{"codziennie", czCodziennie, TDateTime::Z(2024, 3, 5, 8), 1},
                      TOkres{"co_tydzien", czCoTydzien, TDateTime::Z(2024, 3, 5, 8), 7},
                      // 31 January + 1 month is the last day of February.
                      TOkres{"co_miesiac_z_31_stycznia_w_roku_przestepnym", czCoMiesiac, TDateTime::Z(2024, 1, 31, 10), 29},
                      TOkres{"co_miesiac_z_31_stycznia", czCoMiesiac, TDateTime::Z(2023, 1, 31, 10), 28},
                      TOkres{"co_miesiac_z_15_marca", czCoMiesiac, TDateTime::Z(2024, 3, 15), 31},
                      TOkres{"co_dwa_miesiace_z_31_grudnia", czCoDwaMiesiace, TDateTime::Z(2023, 12, 31), 60},
                      TOkres{"co_kwartal_z_30_listopada", czCoKwartal, TDateTime::Z(2024, 11, 30), 90},
                      TOkres{"co_pol_roku", czCoPolRoku, TDateTime::Z(2024, 1, 1), 182},
                      // 29 February + 1 year is 28 February.
                      TOkres{"co_rok_z_29_lutego", czCoRok, TDateTime::Z(2024, 2, 29), 365},
                      TOkres{"recznie", czUruchamianeRecznie, TDateTime::Z(2024, 1, 1), 2147483647.0},
                      TOkres{"nigdy", czNigdy, TDateTime::Z(2024, 1, 1), 0}),
    [](const ::testing::TestParamInfo<TOkres>& i) { return std::string(i.param.nazwa); });

class DniDoWykonania : public ::testing::Test {
protected:
    void SetUp() override { Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
};

TEST_F(DniDoWykonania, BezWykonaniaNieJestLiczba) {
    const TZlecenieStale z = Rekord(10, 0, czCoTydzien, TDateTime::Z(2024, 1, 1));
    EXPECT_TRUE(std::isnan(PobierzIloscDniDoWykonania(z, nullptr)));
    // Also for a manual order: the missing history is told first.
    const TZlecenieStale r = Rekord(11, 0, czUruchamianeRecznie, TDateTime::Z(2024, 1, 1));
    EXPECT_TRUE(std::isnan(PobierzIloscDniDoWykonania(r, nullptr)));
}

TEST_F(DniDoWykonania, RecznieINigdyToNieskonczonosc) {
    for (TCzestotliwosc c : {czUruchamianeRecznie, czNigdy}) {
        const TZlecenieStale z = Rekord(10, 0, c, TDateTime::Z(2024, 1, 1));
        const TZlecenieStale h = Rekord(1, 10, c, TDateTime::Z(2024, 3, 1));
        const double dni = PobierzIloscDniDoWykonania(z, &h);
        EXPECT_TRUE(std::isinf(dni) && dni > 0) << int(c);
    }
}

// The expected date is the day of the last execution at the current time of day, one period on.
TEST_F(DniDoWykonania, LiczoneOdDniaWykonaniaOAktualnejGodzinie) {
    const TZlecenieStale tydzien = Rekord(10, 0, czCoTydzien, TDateTime::Z(2024, 1, 1));
    const TZlecenieStale trzyDniTemu = Rekord(1, 10, czCoTydzien, TDateTime::Z(2024, 3, 2, 23, 59));
    EXPECT_DOUBLE_EQ(PobierzIloscDniDoWykonania(tydzien, &trzyDniTemu), 4.0);
    const TZlecenieStale rano = Rekord(2, 10, czCoTydzien, TDateTime::Z(2024, 3, 2, 0, 1));
    EXPECT_DOUBLE_EQ(PobierzIloscDniDoWykonania(tydzien, &rano), 4.0);
    // Overdue orders count below zero.
    const TZlecenieStale codziennie = Rekord(11, 0, czCodziennie, TDateTime::Z(2024, 1, 1));
    const TZlecenieStale dawno = Rekord(3, 11, czCodziennie, TDateTime::Z(2024, 3, 1, 9));
    EXPECT_DOUBLE_EQ(PobierzIloscDniDoWykonania(codziennie, &dawno), -3.0);
    // The history record's own frequency gives the period (a month from 4 March is 31 days).
    const TZlecenieStale miesiac = Rekord(4, 10, czCoMiesiac, TDateTime::Z(2024, 3, 4, 18, 30));
    EXPECT_DOUBLE_EQ(PobierzIloscDniDoWykonania(tydzien, &miesiac), 30.0);
    EXPECT_EQ(PobierzDateDodaniaTegoZleceniaDoBazy(miesiac), TDateTime::Z(2024, 4, 4, 8, 15, 30));
}

TEST_F(DniDoWykonania, ZaokraglenieDoDwochMiejsc) {
    Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30, 999)));
    const TZlecenieStale z = Rekord(10, 0, czCodziennie, TDateTime::Z(2024, 1, 1));
    const TZlecenieStale h = Rekord(1, 10, czCodziennie, TDateTime::Z(2024, 3, 5, 6));
    // Whole seconds of the time of day: 0.999 s short of a day is 1.00 after rounding.
    EXPECT_DOUBLE_EQ(PobierzIloscDniDoWykonania(z, &h), 1.0);
}

TEST(OstatnieWykonanie, NajpozniejszaDataPotemNizszeId) {
    TLista<TZlecenieStale> historia;
    historia.Add(std::make_unique<TZlecenieStale>(Rekord(5, 10, czCoTydzien, TDateTime::Z(2024, 2, 1))));
    historia.Add(std::make_unique<TZlecenieStale>(Rekord(7, 10, czCoTydzien, TDateTime::Z(2024, 3, 1, 12))));
    // Within a millisecond of the one above: the same moment, so the lower id wins.
    historia.Add(std::make_unique<TZlecenieStale>(
        Rekord(6, 10, czCoTydzien, TDateTime(TDateTime::Z(2024, 3, 1, 12).Wartosc() + 0.4 / 86400000.0))));
    historia.Add(std::make_unique<TZlecenieStale>(Rekord(8, 11, czCoTydzien, TDateTime::Z(2024, 3, 4))));

    const TZlecenieStale* ostatnie = PobierzOstatnieZlecenieDanegoTypuZHistorii(historia, 10);
    ASSERT_NE(ostatnie, nullptr);
    EXPECT_EQ(ostatnie->Id(), 6);
    EXPECT_EQ(PobierzOstatnieZlecenieDanegoTypuZHistorii(historia, 11)->Id(), 8);
    EXPECT_EQ(PobierzOstatnieZlecenieDanegoTypuZHistorii(historia, 12), nullptr);

    const auto wszystkie = OstatnieWykonaniaZlecen(historia);
    EXPECT_EQ(wszystkie.size(), 2);
    EXPECT_EQ(wszystkie.value(10), ostatnie);
    EXPECT_EQ(wszystkie.value(11)->Id(), 8);
    EXPECT_EQ(wszystkie.value(12), nullptr);
}

}  // namespace
