// The category proposal, signal by signal, on small histories made by hand: what each history
// says is plain from its lines, so the expected category and reason are worked out by eye.

#include "io/ModelKategorii.h"

#include <gtest/gtest.h>

#include <QDate>

#include <ostream>
#include <string>

namespace {

const QStringList kWydatki = {QStringLiteral("Artykuły spożywcze"), QStringLiteral("Kosmetyki"), QStringLiteral("Zdrowie"),
                              QStringLiteral("Paliwo"),             QStringLiteral("Telefon"),   QStringLiteral("Czynsz"),
                              QStringLiteral("Prezenty"),           QStringLiteral("Inne wydatki")};
const QStringList kPrzychody = {QStringLiteral("Wynagrodzenie"), QStringLiteral("Zwroty")};

struct TWpis {
    const char* komentarz;
    const char* kategoria;
    int ile;             // so many like entries
    double kwota = 50.0;  // expenses below zero
    int dzien = 0;       // 0: the entries spread over the month
};

struct TPrzypadek {
    const char* nazwa;
    std::vector<TWpis> historia;
    const char* komentarz;
    double kwota;
    const char* kategoriaBanku;
    const char* oczekiwana;  // "" : no proposal
    const char* powod;       // a part of the reason
};

void PrintTo(const TPrzypadek& p, std::ostream* os) { *os << p.nazwa; }

TModelKategorii Model(const std::vector<TWpis>& historia) {
    TModelKategorii m;
    int n = 0;
    for (const TWpis& w : historia)
        for (int i = 0; i < w.ile; ++i, ++n)
            m.DodajWpis(w.kwota < 0.0, QString::fromUtf8(w.komentarz), QString::fromUtf8(w.kategoria), w.kwota,
                        QDate(2025, 1 + n % 12, w.dzien > 0 ? w.dzien : 1 + (n * 7) % 28));
    return m;
}

TPropozycjaKategorii Jedna(const TModelKategorii& m, const char* komentarz, double kwota, const char* banku = "",
                           QDate data = QDate(2025, 6, 15)) {
    return m.Zaproponuj({TZapytanieKategorii{QString::fromUtf8(komentarz), kwota < 0.0, kwota, data,
                                             QString::fromUtf8(banku)}},
                        kWydatki, kPrzychody)
        .first();
}

const std::vector<TWpis> kMiasto = {
    {"BIEDRONKA 3321 WARSZAWA UL PUŁAWSKA 12", "Artykuły spożywcze", 25, -60.0},
    {"LIDL 118 WARSZAWA UL PUŁAWSKA 40", "Artykuły spożywcze", 10, -80.0},
    {"ZAKUP PRZY UŻYCIU KARTY W KRAJU APTEKA DOZ 0042 KRAKÓW", "Zdrowie", 2, -30.0},
    {"ROSSMANN 221 KRAKÓW", "Kosmetyki", 2, -25.0},
    {"P4 SP. Z O.O. FAKTURA", "Telefon", 3, -49.0},
    {"BP 0417 PIASECZNO", "Paliwo", 3, -200.0},
    {"PRZELEW PRZYCHODZĄCY FIRMA KRZAK SP Z O O WYNAGRODZENIE", "Wynagrodzenie", 3, 6000.0},
    {"ZWROT ZAKUPU ALLEGRO", "Zwroty", 1, 40.0},
};

class SygnalyKategorii : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(SygnalyKategorii, Proponuje) {
    const TPrzypadek& p = GetParam();
    TModelKategorii m = Model(p.historia);
    m.Zakoncz();
    const TPropozycjaKategorii w = Jedna(m, p.komentarz, p.kwota, p.kategoriaBanku);
    EXPECT_EQ(w.Kategoria.toStdString(), p.oczekiwana) << w.Powod.toStdString() << " " << w.Pewnosc;
    EXPECT_TRUE(w.Powod.contains(QString::fromUtf8(p.powod))) << w.Powod.toStdString();
    if (*p.oczekiwana) EXPECT_GE(w.Pewnosc, TModelKategorii::kProgPewnosci);
    else EXPECT_LT(w.Pewnosc, TModelKategorii::kProgPewnosci);
}

INSTANTIATE_TEST_SUITE_P(
    Historie, SygnalyKategorii,
    ::testing::Values(
        // The pharmacy's rare word beats the town and the street it shares with 35 groceries.
        TPrzypadek{"RzadkieSlowoPonadMiasto", kMiasto, "NOWA APTEKA WARSZAWA UL PUŁAWSKA 14", -20.0, "", "Zdrowie",
                   "APTEKA"},
        // A known merchant in another town: the town is the groceries', the merchant is not.
        TPrzypadek{"KontrahentWInnymMiescie", kMiasto, "ROSSMANN 97 WARSZAWA UL PUŁAWSKA 3", -30.0, "", "Kosmetyki",
                   "jak 2 wcześniejsze: ROSSMANN"},
        // Two-letter merchants.
        TPrzypadek{"DwuliterowyP4", kMiasto, "P4 SP. Z O.O. FAKTURA 2025/06", -49.0, "", "Telefon", "P4"},
        TPrzypadek{"DwuliterowyBP", kMiasto, "BP 0213 GRÓJEC", -180.0, "", "Paliwo", "jak 3 wcześniejsze: BP"},
        // A merchant never seen: the bank's category, by its likeness to the household's names.
        TPrzypadek{"KategoriaBankuDlaNowego", {}, "APTEKA GEMINI 12 GDAŃSK", -35.0, "Zdrowie i uroda", "Zdrowie",
                   "kategoria banku: Zdrowie i uroda"},
        // A refund comes in: never the salary, though salaries are most of the incomes.
        TPrzypadek{"ZwrotToNieWynagrodzenie", kMiasto, "ZWROT ZAKUPU MEDIA EXPERT", 199.0, "", "Zwroty", "ZWROT"},
        // A merchant known from expenses says nothing of an income.
        TPrzypadek{"KierunekOsobno", kMiasto, "BIEDRONKA 3321 WARSZAWA", 12.0, "", "", ""},
        // Nothing known and no bank category: no proposal.
        TPrzypadek{"NicNieWiadomo", kMiasto, "XYZZY QWERTY", -10.0, "", "", ""}),
    [](const ::testing::TestParamInfo<TPrzypadek>& i) { return std::string(i.param.nazwa); });

// The same counterparty for two things: the amount and the day of the month tell the bill.
TEST(ModelKategorii, KwotaIDzienRozrozniajaTegoSamegoKontrahenta) {
    TModelKategorii m = Model({{"PRZELEW WYCHODZĄCY JAN KOWALSKI", "Czynsz", 8, -1500.0, 10},
                               {"PRZELEW WYCHODZĄCY JAN KOWALSKI", "Prezenty", 5, -150.0}});
    m.Zakoncz();
    EXPECT_EQ(Jedna(m, "PRZELEW WYCHODZĄCY JAN KOWALSKI", -1500.0, "", QDate(2025, 7, 10)).Kategoria, QStringLiteral("Czynsz"));
    EXPECT_EQ(Jedna(m, "PRZELEW WYCHODZĄCY JAN KOWALSKI", -140.0, "", QDate(2025, 7, 22)).Kategoria,
              QStringLiteral("Prezenty"));
}

// A correction at an earlier import outweighs any number of past entries of the merchant.
TEST(ModelKategorii, PoprawkaWygrywaZPrzeszloscia) {
    TModelKategorii m = Model({{"ORLEN STACJA NR 412 PIASECZNO", "Paliwo", 30, -200.0}});
    m.DodajPoprawke(true, TModelKategorii::KluczKontrahenta(QStringLiteral("ORLEN STACJA NR 412 PIASECZNO")),
                    QStringLiteral("Inne wydatki"));
    m.Zakoncz();
    const TPropozycjaKategorii p = Jedna(m, "ORLEN STACJA NR 77 GRÓJEC", -15.0);
    EXPECT_EQ(p.Kategoria, QStringLiteral("Inne wydatki"));
    EXPECT_TRUE(p.Powod.startsWith(QStringLiteral("poprawka z wcześniejszego importu: ORLEN"))) << p.Powod.toStdString();
    EXPECT_GE(p.Pewnosc, 80);
}

// The bank's category learnt twice: from what the household chose before for it, and from the
// known merchants of the same statement; either maps it for a merchant never seen.
TEST(ModelKategorii, KategoriaBankuZWyborowGospodarstwa) {
    {
        TModelKategorii m = Model(kMiasto);
        m.DodajKategorieBanku(true, QStringLiteral("Żywność i chemia domowa"), QStringLiteral("Artykuły spożywcze"), 4);
        m.Zakoncz();
        const TPropozycjaKategorii p = Jedna(m, "NETTO 0042 RADOM", -40.0, "Żywność i chemia domowa");
        EXPECT_EQ(p.Kategoria, QStringLiteral("Artykuły spożywcze"));
        EXPECT_EQ(p.Powod, QStringLiteral("kategoria banku: Żywność i chemia domowa"));
    }
    TModelKategorii m = Model(kMiasto);
    m.Zakoncz();
    const QString bank = QStringLiteral("Żywność i chemia domowa");
    const QList<TPropozycjaKategorii> p = m.Zaproponuj(
        {TZapytanieKategorii{QStringLiteral("BIEDRONKA 3321 WARSZAWA"), true, 30.0, QDate(2025, 6, 1), bank},
         TZapytanieKategorii{QStringLiteral("LIDL 118 WARSZAWA"), true, 50.0, QDate(2025, 6, 2), bank},
         TZapytanieKategorii{QStringLiteral("NETTO 0042 RADOM"), true, 40.0, QDate(2025, 6, 3), bank}},
        kWydatki, kPrzychody);
    EXPECT_EQ(p[2].Kategoria, QStringLiteral("Artykuły spożywcze"));
    EXPECT_EQ(p[2].Powod, QStringLiteral("kategoria banku: Żywność i chemia domowa"));
}

}  // namespace
