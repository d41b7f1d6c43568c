// What the views keep between showings (the snapshot of a table, the heading's sums, the budget
// bars) is worked out again when TKolekcjeDanych::Wersja() moves.  Every way the program changes
// an entry must move it, and reading or sorting must not (or the cache would never serve); the
// heading sums, asked again after each change, must equal the figures worked out by hand.

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "collections/KomentarzeWpisow.h"
#include "scheduled/KolumnyBudzetu.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WersjaDanych : public ::testing::Test {
protected:
    void SetUp() override {
        UstawFormatyProgramu();
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
        Dodaj(1, 100.0, TDateTime::Z(2024, 3, 1, 10, 0));
        Dodaj(2, 50.0, TDateTime::Z(2024, 3, 15, 10, 0));
        Dodaj(3, 70.0, TDateTime::Z(2024, 2, 10, 10, 0));
        k.Przychody().Dodaj(1, 1, 1000.0, 1, TDateTime::Z(2024, 3, 2, 8, 0), 1, QString(), BezZmian, false);
        k.Przychody().Dodaj(2, 1, 900.0, 1, TDateTime::Z(2024, 2, 2, 8, 0), 1, QString(), BezZmian, false);
    }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
    TWydatek* Dodaj(int id, double ile, TDateTime data) {
        return k.Wydatki().Dodaj(id, 1, ile, 1, data, 1, QString(), BezZmian, QString(), false);
    }
    TKolekcjeDanych k;
};

TEST_F(WersjaDanych, EveryChangeMovesTheVersionAndTheHeadingFollows) {
    TAnaliza a(&k);
    // March 2024 by hand: expenses 100 + 50, income 1 000; February's income 900.
    EXPECT_DOUBLE_EQ(a.GetWydatkiWTymMiesiacu(), 150.0);
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWTymMiesiacu(), 1000.0);
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWMinionymMiesiacu(), 900.0);

    struct TZmiana {
        const char* nazwa;
        std::function<void()> zmien;
        double wydatkiMarca;  // this month's expenses after the change
        double wydatkiLacznie;  // all live expenses after it
    };
    const TZmiana zmiany[] = {
        {"amount", [&] { k.PobierzWydatekDlaId(2)->SetIle(80.0); }, 180.0, 250.0},
        {"date moved out of the month", [&] { k.PobierzWydatekDlaId(1)->SetData(TDateTime::Z(2024, 2, 1, 10, 0)); }, 80.0, 250.0},
        {"date moved into the month", [&] { k.PobierzWydatekDlaId(3)->SetData(TDateTime::Z(2024, 3, 3, 10, 0)); }, 150.0, 250.0},
        {"marked deleted", [&] { k.PobierzWydatekDlaId(2)->SetZmiany(Usunieto); }, 70.0, 170.0},
        {"deletion undone", [&] { k.PobierzWydatekDlaId(2)->SetZmiany(BezZmian); }, 150.0, 250.0},
        {"added", [&] { Dodaj(4, 5.0, TDateTime::Z(2024, 3, 19, 9, 0)); }, 155.0, 255.0},
        {"inserted first", [&] {
             k.Wydatki().Insert(0, std::make_unique<TWydatek>(5, 1, 1.0, 1, TDateTime::Z(2024, 3, 19, 9, 0), 1, QString(),
                                                              Dodano, QString(), false));
         }, 156.0, 256.0},
        {"removed from the list", [&] { k.Wydatki().Delete(0); }, 155.0, 255.0},
        {"removed by a condition", [&] { k.Wydatki().UsunJesli([](const TWydatek& w) { return w.Id() == 4; }); }, 150.0, 250.0},
        {"list emptied", [&] { k.Wydatki().Clear(); }, 0.0, 0.0},
    };
    for (const TZmiana& z : zmiany) {
        SCOPED_TRACE(z.nazwa);
        const std::uint64_t przed = k.Wersja();
        z.zmien();
        EXPECT_NE(k.Wersja(), przed);
        EXPECT_DOUBLE_EQ(a.GetWydatkiWTymMiesiacu(), z.wydatkiMarca);
        EXPECT_DOUBLE_EQ(a.GetWydatkiLacznie(), z.wydatkiLacznie);
        EXPECT_DOUBLE_EQ(a.GetPrzychodyLacznie(), 1900.0);
    }

    // An income changed in place: both income sums follow.
    k.Przychody()[1]->SetData(TDateTime::Z(2024, 3, 5, 8, 0));
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWTymMiesiacu(), 1900.0);
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWMinionymMiesiacu(), 0.0);
    // A new month: the same data, other sums.
    Zegar::UstawStaly(QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWTymMiesiacu(), 0.0);
    EXPECT_DOUBLE_EQ(a.GetPrzychodyWMinionymMiesiacu(), 1900.0);
}

TEST_F(WersjaDanych, FlagsMoveItReadingAndSortingDoNot) {
    std::uint64_t przed = k.Wersja();
    k.SetZmienionoINiezapisanoOsoby(true);
    EXPECT_NE(k.Wersja(), przed);
    przed = k.Wersja();
    k.SetZmienionoINiezapisano(Wydatki, false);
    EXPECT_NE(k.Wersja(), przed);

    przed = k.Wersja();
    double suma = 0.0;
    for (const auto& w : k.Wydatki()) suma += w->Ile();
    k.PosortujWydatki();
    k.PosortujWydatkiPoDacieMalejaco();
    k.PosortujWydatkiPoKwocieMalejaco();
    k.PobierzWydatekDlaId(1)->SetIle(100.0);  // the same value: nothing changed
    EXPECT_DOUBLE_EQ(suma, 220.0);
    EXPECT_EQ(k.Wersja(), przed);

    // Two sets of data never share a number.
    TKolekcjeDanych inne;
    EXPECT_NE(inne.Wersja(), k.Wersja());
}

// The bars worked out at once from gathered sums are those worked out per expense.
TEST_F(WersjaDanych, GatheredBudgetSumsGiveTheBarsOfEachExpense) {
    k.Ograniczenia().Dodaj(1, 120.0, 1000.0, std::uint16_t(2024), BezZmian);
    k.Wydatki().Dodaj(9, -1, 30.0, 1, TDateTime::Z(2024, 3, 4, 0, 0), 1, QString(), BezZmian, QString(), false);
    const TSumyBudzetu zKolekcji(k);
    TSumyBudzetu zebrane;
    kolekcje::TMiesiacDaty md;
    for (const auto& w : k.Wydatki())
        if (md.Ustaw(w->Data())) zebrane.Dodaj(w->IdKategoriaWydatki(), md.Klucz(), w->Ile());
    zebrane.Zakoncz(k);
    for (const auto& w : k.Wydatki()) {
        SCOPED_TRACE(w->Id());
        ASSERT_TRUE(md.Ustaw(w->Data()));
        const TWykorzystanieBudzetu* b = zebrane.Gotowe(w->IdKategoriaWydatki(), md.Klucz());
        ASSERT_NE(b, nullptr);
        const TWykorzystanieBudzetu& oczekiwane = zKolekcji.Dla(k, *w);
        EXPECT_EQ(b->MaOgraniczenie, oczekiwane.MaOgraniczenie);
        EXPECT_EQ(b->Miesiac.Podpowiedz, oczekiwane.Miesiac.Podpowiedz);
        EXPECT_EQ(b->Rok.Podpowiedz, oczekiwane.Rok.Podpowiedz);
        EXPECT_DOUBLE_EQ(b->Miesiac.Procent, oczekiwane.Miesiac.Procent);
    }
    // March 2024 of category 1 by hand: 150 of 120 a month.
    EXPECT_EQ(zebrane.Gotowe(1, 2024 * 12 + 2)->Miesiac.Podpowiedz,
              QStringLiteral("Przekroczono miesięczne ograniczenie o 30,00 zł"));
    EXPECT_EQ(zebrane.Gotowe(1, 2024 * 12 + 5), nullptr);  // no expense in June
}

}  // namespace

// The add dialog's comments: each once, in Polish order with letter case aside, from the live
// entries saved or not; a change of a comment, a deletion or a new entry shows at the next asking.
TEST_F(WersjaDanych, CommentsOfTheAddDialogFollowTheEntries) {
    k.PobierzWydatekDlaId(1)->SetKomentarz(QStringLiteral("żabka"));
    k.PobierzWydatekDlaId(2)->SetKomentarz(QStringLiteral("Lidl"));
    k.PobierzWydatekDlaId(3)->SetKomentarz(QStringLiteral("lidl"));
    TWydatek* czwarty = Dodaj(4, 1.0, TDateTime::Z(2024, 3, 1, 9, 0));
    czwarty->SetKomentarzWspolny(k.PobierzWydatekDlaId(2)->KomentarzWspolny());  // one text shared
    Dodaj(5, 1.0, TDateTime::Z(2024, 3, 1, 9, 0))->SetKomentarz(QStringLiteral("Ćwiczenia"));
    Dodaj(6, 1.0, TDateTime::Z(2024, 3, 1, 9, 0));  // no comment
    const QStringList oczekiwane = {QStringLiteral("Ćwiczenia"), QStringLiteral("Lidl"), QStringLiteral("lidl"),
                                    QStringLiteral("żabka")};
    EXPECT_EQ(KomentarzeWpisow(k, Wydatki), oczekiwane);
    EXPECT_EQ(KomentarzeWpisow(k, Wydatki), oczekiwane);  // from what was kept

    k.PobierzWydatekDlaId(5)->SetZmiany(Usunieto);
    k.PobierzWydatekDlaId(1)->SetKomentarz(QStringLiteral("Biedronka"));
    Dodaj(7, 1.0, TDateTime::Z(2024, 3, 1, 9, 0))->SetKomentarzWspolny(TTekstWspolny(QStringLiteral("")));  // empty, not null
    EXPECT_EQ(KomentarzeWpisow(k, Wydatki),
              (QStringList{QString(), QStringLiteral("Biedronka"), QStringLiteral("Lidl"), QStringLiteral("lidl")}));
    EXPECT_TRUE(KomentarzeWpisow(k, Przychody).isEmpty());
    EXPECT_TRUE(KomentarzeWpisow(k, Osoby).isEmpty());
}
