// The date the execution window proposes for a standing order whose frequency changed after it
// was executed: the order's frequency as it stands now decides, and the latest date accepted is
// one period past the proposal.

#include "records/RekordyPlanowane.h"
#include "scheduled/WykonanieZlecen.h"
#include "util/DataICzas.h"

#include <gtest/gtest.h>

namespace {

struct TPropozycja {
    const char* nazwa;
    TCzestotliwosc czestotliwoscZlecenia;   // as the order stands now
    TCzestotliwosc czestotliwoscHistorii;   // as it was when last executed
    QDateTime wykonano;
    bool pozaKolejnoscia;
    QDateTime proponowana;
    bool maNajpozniej;
    QDateTime najpozniej;
};

const QDateTime kTeraz(QDate(2024, 3, 5), QTime(8, 15, 30));

class PropozycjaDaty : public ::testing::TestWithParam<TPropozycja> {
protected:
    void SetUp() override { Zegar::UstawStaly(kTeraz); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
};

TEST_P(PropozycjaDaty, ZCzestotliwosciZlecenia) {
    const TPropozycja& p = GetParam();
    TZlecenieStale z;
    z.SetId(7);
    z.SetCzestotliwosc(p.czestotliwoscZlecenia);
    z.SetData(TDateTime::Z(QDateTime(QDate(2023, 1, 1), QTime(0, 0))));
    TLista<TZlecenieStale> historia;
    auto h = std::make_unique<TZlecenieStale>();
    h->SetId(1);
    h->SetIdZleceniaStalego(7);
    h->SetCzestotliwosc(p.czestotliwoscHistorii);
    h->SetData(TDateTime::Z(p.wykonano));
    historia.Add(std::move(h));

    const TOpisWykonania o = OpiszWykonanie(historia, z, p.pozaKolejnoscia);
    EXPECT_EQ(o.Data.NaQDateTime(), p.proponowana) << o.Data.NaQDateTime().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(o.MaNajpozniej, p.maNajpozniej);
    if (p.maNajpozniej) EXPECT_EQ(o.Najpozniej.NaQDateTime(), p.najpozniej);
}

const QDateTime kLuty(QDate(2024, 2, 5), QTime(10, 0));

INSTANTIATE_TEST_SUITE_P(
    Przeglad, PropozycjaDaty,
    ::testing::Values(
        // Executed by hand, then made monthly: a month after that execution, not year 9999.
        TPropozycja{"reczne_na_miesieczne", czCoMiesiac, czUruchamianeRecznie, kLuty, false,
                    QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30)), true, QDateTime(QDate(2024, 4, 5), QTime(8, 15, 30))},
        // Daily, then weekly: a week after it.
        TPropozycja{"codzienne_na_tygodniowe", czCoTydzien, czCodziennie, kLuty, false,
                    QDateTime(QDate(2024, 2, 12), QTime(8, 15, 30)), true, QDateTime(QDate(2024, 2, 19), QTime(8, 15, 30))},
        // Monthly, then by hand: executed on demand, now, with no latest date.
        TPropozycja{"miesieczne_na_reczne", czUruchamianeRecznie, czCoMiesiac, kLuty, false, kTeraz, false, QDateTime()},
        // Out of turn: now, and one period from now at the latest.
        TPropozycja{"poza_kolejnoscia", czCoMiesiac, czUruchamianeRecznie, kLuty, true, kTeraz, true,
                    QDateTime(QDate(2024, 4, 5), QTime(8, 15, 30))}),
    [](const ::testing::TestParamInfo<TPropozycja>& i) { return std::string(i.param.nazwa); });

}  // namespace
