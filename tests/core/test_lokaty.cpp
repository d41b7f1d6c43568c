// Bank deposits and offers: the end date and days to the end, the term texts, the profit after
// tax with its per-period rounding, the offer texts, the collection queries and the deposits
// summary entry of the savings list.

#include "BazaTestowa.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/Lokaty.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Builds a deposit with id -1, name "L", no linked offer (-1) and change state BezZmian. Only the
// amount, term, unit, start and active flag vary, so each test sets just the inputs it checks. The
// unit is passed as int so the plain j* codes and -1 fit, then narrowed to the stored int8.
TLokata Lokata(double kwota, std::uint16_t okres, int jednostka, TDateTime start = TDateTime::Z(2024, 1, 1),
               bool aktywna = true) {
    return TLokata(-1, QStringLiteral("L"), kwota, start, okres, static_cast<std::int8_t>(jednostka), -1, aktywna,
                   BezZmian);
}

// Builds an offer with only the yearly rate, capitalisation code, term and unit set. Every other
// field keeps the default of THarmonogramLokatyBankowej, and TekstyLokat.Oferta reads those
// defaults as "Niewymagane", "Zmienne", "(brak)" and "(brak górnego ograniczenia)".
THarmonogramLokatyBankowej Oferta(double oprocentowanie, int kapitalizacja, std::uint32_t okres = 12,
                                  int jednostka = lokaty::jMiesiace) {
    THarmonogramLokatyBankowej h;
    h.SetOprocentowanieWSkaliRoku(oprocentowanie);
    h.SetKapitalizacja(static_cast<std::int8_t>(kapitalizacja));
    h.SetOkresDepozytu(okres);
    h.SetJednostkaDepozytu(static_cast<std::int8_t>(jednostka));
    return h;
}

// ---- profit after tax ------------------------------------------------------------------------

struct TZysk {
    // Case name. The generator at the end of INSTANTIATE_TEST_SUITE_P uses it as the test name, so
    // it must be unique and made only of letters, digits and underscores.
    const char* nazwa;
    double kwota;
    double oprocentowanie;
    std::uint16_t okres;
    int jednostka;
    int kapitalizacja;
    // Expected profit after tax, in złoty, compared to the grosz.
    double zysk;
    // Expected IloscOkresowKapitalizacji, which is fractional when the term is not a whole number
    // of periods (45 days at monthly capitalisation gives 1.5).
    double cykle;
    // Expected cycle text, with a comma as the decimal mark ("1,50").
    const char* cykleTekst;
};
// Lets gtest print only the case name instead of the raw bytes of the struct.
void PrintTo(const TZysk& z, std::ostream* os) { *os << z.nazwa; }

class ZyskZLokaty : public ::testing::TestWithParam<TZysk> {};

// The offer is built with its default 12-month term, yet the cycle checks expect the deposit's own
// term (3 cycles for a 3-month deposit). So they hold only after ObliczSzacowanyZyskZLokaty has
// run on h, which is why h is not const and the profit call comes first.
TEST_P(ZyskZLokaty, DoGrosza) {
    const TZysk& p = GetParam();
    const TLokata l = Lokata(p.kwota, p.okres, p.jednostka);
    THarmonogramLokatyBankowej h = Oferta(p.oprocentowanie, p.kapitalizacja);
    const double zysk = l.ObliczSzacowanyZyskZLokaty(h);
    // To the grosz: the result is a whole number of grosze.
    EXPECT_EQ(std::llround(zysk * 100.0), std::llround(p.zysk * 100.0)) << zysk;
    // Multiplying by 100 must already give a whole number, so the profit carries no fractions of a
    // grosz.
    EXPECT_DOUBLE_EQ(zysk * 100.0, std::round(zysk * 100.0));
    EXPECT_DOUBLE_EQ(h.IloscOkresowKapitalizacji(), p.cykle);
    EXPECT_EQ(lokaty::IloscCykliTekst(h.IloscOkresowKapitalizacji()), QString::fromUtf8(p.cykleTekst));
    // Compares the formatted totals of capital plus profit, so a difference hidden by
    // FormatujKwote rounding is not reported twice.
    EXPECT_EQ(FormatujKwote(p.kwota + zysk), FormatujKwote(p.kwota + p.zysk));
}

using namespace lokaty;

// In dzienna_rok, 12 months give 360 daily cycles, matching the 360-day interest year checked in
// KoniecLokaty. The last two cases split the zero outcomes: an unset unit gives no profit and no
// cycles, while a zero term gives no profit but still counts one cycle.
INSTANTIATE_TEST_SUITE_P(
    Przyklady, ZyskZLokaty,
    ::testing::Values(
        // 450 gross, tax round(85.5) = 86 (halves to even).
        TZysk{"na_koniec_okresu", 10000, 4.5, 12, jMiesiace, kPoOkresie, 364.00, 1, "1"},
        // Each month's interest near 37.5 is taxed as 38: 19 % of it, 7.22, becomes 7.
        TZysk{"miesieczna_rok", 10000, 4.5, 12, jMiesiace, kMiesieczna, 375.40, 12, "12"},
        // 30.50 + 30.64 + 30.78.
        TZysk{"miesieczna_3_miesiace", 10000, 4.5, 3, jMiesiace, kMiesieczna, 91.92, 3, "3"},
        // 2.50 + 1.25 (the second period is half a month), no tax.
        TZysk{"miesieczna_45_dni", 1000, 3, 45, jDni, kMiesieczna, 3.75, 1.5, "1,50"},
        // Quarters of 90 days at 1 %: 100 - 19, 101 - 19, 102.01 - 19, 103.0301 - 20 (19.57).
        TZysk{"kwartalna_rok", 10000, 4, 12, jMiesiace, kKwartalna, 329.04, 4, "4"},
        TZysk{"kwartalna_pol_roku", 10000, 4, 6, jMiesiace, kKwartalna, 163.00, 2, "2"},
        // Half a quarter: 50 gross, tax 9.5 taken as 10 (halves to even).
        TZysk{"kwartalna_45_dni", 10000, 4, 45, jDni, kKwartalna, 40.00, 0.5, "0,50"},
        // Halves of 180 days at 2 %: 200 - 38, 204 - 39 (38.76).
        TZysk{"polroczna_rok", 10000, 4, 12, jMiesiace, kPolroczna, 327.00, 2, "2"},
        TZysk{"polroczna_9_miesiecy", 10000, 4, 9, jMiesiace, kPolroczna, 245.00, 1.5, "1,50"},
        // No daily interest reaches half a unit, so no tax at all.
        TZysk{"dzienna_rok", 10000, 4.5, 12, jMiesiace, kDzienna, 460.24, 360, "360"},
        // 364.00 + (470.25 - round(470 * 0.19) = 89) = 381.25.
        TZysk{"roczna_2_lata", 10000, 4.5, 2, jLata, kRoczna, 745.25, 2, "2"},
        // An unknown code counts one period over the whole term and reports no cycles.
        TZysk{"nieznana_kapitalizacja", 10000, 4.5, 12, jMiesiace, kBrak, 364.00, 0, "0"},
        TZysk{"nieustawiona_jednostka", 10000, 4.5, 12, jBrak, kMiesieczna, 0, 0, "0"},
        TZysk{"okres_zerowy", 10000, 4.5, 0, jMiesiace, kPoOkresie, 0, 1, "1"}),
    [](const ::testing::TestParamInfo<TZysk>& i) { return std::string(i.param.nazwa); });

// ---- end date and length --------------------------------------------------------------------

struct TKoniec {
    const char* nazwa;
    TDateTime start;
    std::uint16_t okres;
    int jednostka;
    TDateTime koniec;
    // Calendar days from start to end.
    std::int64_t dni;
    // Interest days, counted with 30-day months and 360-day years: January 31 to February 28 is 28
    // calendar days but 30 interest days.
    std::int64_t dniOdsetkowe;
};
void PrintTo(const TKoniec& k, std::ostream* os) { *os << k.nazwa; }

class KoniecLokaty : public ::testing::TestWithParam<TKoniec> {};

// Checks both the database text and the value. The time of day must survive the shift, so 10:30 on
// 29 February stays 10:30 on the end date.
TEST_P(KoniecLokaty, DataIDlugosc) {
    const TKoniec& p = GetParam();
    const TLokata l = Lokata(1000, p.okres, p.jednostka, p.start);
    EXPECT_EQ(l.SzacowanaDataZakonczenia().NaTekstBazy(), p.koniec.NaTekstBazy());
    EXPECT_EQ(l.SzacowanaDataZakonczenia(), p.koniec);
    EXPECT_EQ(l.OkresLokatyWDniach(), p.dni);
    EXPECT_EQ(l.OkresLokatyWDniachOdsetkowych(), p.dniOdsetkowe);
}

// End dates clamp to the last day of a shorter month. One year from 29 February 2024 lands on 28
// February 2025 (365 days), while four years land on 29 February 2028 (1461 days, 4 × 360 = 1440
// interest days). With an unset unit the end is the default TDateTime and there are zero interest
// days.
INSTANTIATE_TEST_SUITE_P(
    Terminy, KoniecLokaty,
    ::testing::Values(
        // The interest year has 360 days, the calendar one 365.
        TKoniec{"rok_od_29_lutego", TDateTime::Z(2024, 2, 29, 10, 30), 1, jLata, TDateTime::Z(2025, 2, 28, 10, 30), 365, 360},
        TKoniec{"cztery_lata_od_29_lutego", TDateTime::Z(2024, 2, 29), 4, jLata, TDateTime::Z(2028, 2, 29), 1461, 1440},
        TKoniec{"miesiac_od_31_stycznia", TDateTime::Z(2023, 1, 31, 8), 1, jMiesiace, TDateTime::Z(2023, 2, 28, 8), 28, 30},
        TKoniec{"trzy_miesiace", TDateTime::Z(2024, 11, 30), 3, jMiesiace, TDateTime::Z(2025, 2, 28), 90, 90},
        TKoniec{"dni", TDateTime::Z(2024, 3, 5, 14), 45, jDni, TDateTime::Z(2024, 4, 19, 14), 45, 45},
        TKoniec{"tygodnie", TDateTime::Z(2024, 3, 5), 2, jTygodnie, TDateTime::Z(2024, 3, 19), 14, 14},
        TKoniec{"bez_jednostki", TDateTime::Z(2024, 3, 5), 6, jBrak, TDateTime(), 45356, 0}),
    [](const ::testing::TestParamInfo<TKoniec>& i) { return std::string(i.param.nazwa); });

// ---- days to the end -------------------------------------------------------------------------

const QDateTime kTeraz(QDate(2024, 3, 10), QTime(12, 0));

// Fixes the clock at kTeraz (10 March 2024, 12:00) for each test. TearDown puts the system clock
// back so later tests see real time; KolekcjaLokat inherits both steps.
class DniDoKonca : public ::testing::Test {
protected:
    void SetUp() override { Zegar::UstawStaly(kTeraz); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
    // A 10-day deposit ending `dni` days from now.
    static TLokata KonczacaSieZa(double dni, bool aktywna = true) {
        // Starts the 10-day term dni − 10 days before now, so it ends dni days from now. A
        // fractional dni moves the end within the day: 3.5 ends at 14 March 00:00.
        return Lokata(1000, 10, jDni, TDateTime::Z(kTeraz).DodajDni(dni - 10), aktywna);
    }
};

// Before the end the count is the whole days left plus one: 3.5 gives 3 + 1 = 4, 0.5 gives 1. From
// the end moment on, the fraction is dropped toward zero: 0 and −0.5 give 0, −2.3 gives −2. A
// deposit counts as ended exactly when dni ≤ 0.
TEST_F(DniDoKonca, CaleDniPlusJedenPrzedKoncem_MinusPoKoncu) {
    struct {
        double dni;
        int oczekiwane;
        bool zakonczona;
    } const przypadki[] = {
        {3.5, 4, false}, {0.5, 1, false}, {6.5, 7, false}, {7.5, 8, false},
        {0.0, 0, true},  // the end moment itself
        {-0.5, 0, true},  // the day of the end
        {-2.3, -2, true}, {-400, -400, true},
    };
    for (const auto& p : przypadki) {
        const TLokata l = KonczacaSieZa(p.dni);
        // The streamed dni names the failing row, since all rows share one test.
        EXPECT_EQ(l.IloscDniDoZakonczenia(), p.oczekiwane) << p.dni;
        EXPECT_EQ(l.Zakonczona(), p.zakonczona) << p.dni;
    }
}

// An inactive deposit reports 2147483647 days and counts as ended whatever its dates. This large
// count keeps it out of the "ends within n days" query below.
TEST_F(DniDoKonca, NieaktywnaIBezJednostki) {
    const TLokata nieaktywna = KonczacaSieZa(30, false);
    EXPECT_EQ(nieaktywna.IloscDniDoZakonczenia(), 2147483647);
    EXPECT_TRUE(nieaktywna.Zakonczona());
    // An unset unit ends at the zero date: long over.
    const TLokata bezJednostki = Lokata(1000, 3, jBrak, TDateTime::Z(kTeraz));
    // Only a bound is checked, because the exact count depends on how far the zero date lies from
    // kTeraz.
    EXPECT_LT(bezJednostki.IloscDniDoZakonczenia(), -40000);
    EXPECT_TRUE(bezJednostki.Zakonczona());
}

// ---- texts --------------------------------------------------------------------------------------

TEST(TekstyLokat, OkresZOdmiana) {
    struct {
        int ile;
        int jednostka;
        const char* tekst;
    } const przypadki[] = {
        {1, jMiesiace, "1 miesiąc"},  {3, jMiesiace, "3 miesiące"}, {4, jMiesiace, "4 miesiące"},
        {5, jMiesiace, "5 miesięcy"}, {12, jMiesiace, "12 miesięcy"}, {22, jMiesiace, "22 miesięcy"},
        {0, jMiesiace, "0 miesięcy"}, {1, jDni, "1 dzień"},          {2, jDni, "2 dni"},
        {5, jDni, "5 dni"},           {0, jDni, "0"},                {1, jTygodnie, "1 tydzień"},
        {2, jTygodnie, "2 tygodnie"}, {5, jTygodnie, "5 tygodni"},   {1, jLata, "1 rok"},
        {3, jLata, "3 lata"},         {5, jLata, "5 lat"},           {7, jBrak, "7"},
    };
    // The same texts must come out of three routes: the free OkresZJednostka, the deposit's
    // OkresLokatyString and the offer's OkresLokaty. The table fixes their exact forms, including
    // 0 days as a bare "0" and an unset unit as the bare number.
    for (const auto& p : przypadki) {
        EXPECT_EQ(OkresZJednostka(p.ile, p.jednostka), QString::fromUtf8(p.tekst)) << p.tekst;
        // The deposit stores its term as 16 bits and the offer as 32 bits, hence the two casts.
        EXPECT_EQ(Lokata(1, static_cast<std::uint16_t>(p.ile), p.jednostka).OkresLokatyString(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(Oferta(1, 0, static_cast<std::uint32_t>(p.ile), p.jednostka).OkresLokaty(), QString::fromUtf8(p.tekst));
    }
}

TEST(TekstyLokat, Oferta) {
    THarmonogramLokatyBankowej h = Oferta(3.5, kMiesieczna, 3, jMiesiace);
    h.SetBank(QStringLiteral("Bank Polski"));
    h.SetNazwaHarmonogramu(QStringLiteral("Lokata Zysk"));
    // The short code is the count plus a unit letter. Weeks are turned into days (2 weeks → "14D")
    // and years use "R".
    EXPECT_EQ(h.NazwaDepozytu(), QStringLiteral("3M"));
    EXPECT_EQ(h.NazwaWyswietlana(), QStringLiteral("Lokata Zysk 3M"));
    // The rate is shown with a comma and two decimals inside parentheses, after "bank - display
    // name".
    EXPECT_EQ(h.BankNazwaOprocentowanie(), QStringLiteral("Bank Polski - Lokata Zysk 3M (3,50%)"));
    // Months count as 30 days (3 → 90) and a year as 365. An unset unit returns the raw count (9).
    EXPECT_EQ(h.OkresLokatyIloscDni(), 90);
    EXPECT_EQ(h.WymaganeKontoOsobisteWTymBankuNazwa(), QStringLiteral("Niewymagane"));
    EXPECT_EQ(h.OprocentowanieStaleWCalymOkresieLokatyNazwa(), QStringLiteral("Zmienne"));
    EXPECT_EQ(h.KwotaMinimalnaString(), QStringLiteral("(brak)"));
    EXPECT_EQ(h.KwotaMaksymalnaString(), QStringLiteral("(brak górnego ograniczenia)"));
    // The setters flip the two yes/no texts. Once limits are set, the amounts go through
    // FormatujKwote, the same formatting used for totals.
    h.SetWymaganeKontoOsobisteWTymBanku(true);
    h.SetOprocentowanieStaleWCalymOkresieLokaty(true);
    h.SetKwotaMinimalna(1000);
    h.SetKwotaMaksymalna(250000.5);
    EXPECT_EQ(h.WymaganeKontoOsobisteWTymBankuNazwa(), QStringLiteral("Wymagane"));
    EXPECT_EQ(h.OprocentowanieStaleWCalymOkresieLokatyNazwa(), QStringLiteral("Stałe"));
    EXPECT_EQ(h.KwotaMinimalnaString(), FormatujKwote(1000));
    EXPECT_EQ(h.KwotaMaksymalnaString(), FormatujKwote(250000.5));

    EXPECT_EQ(Oferta(1, 0, 2, jTygodnie).NazwaDepozytu(), QStringLiteral("14D"));
    EXPECT_EQ(Oferta(1, 0, 1, jLata).NazwaDepozytu(), QStringLiteral("1R"));
    EXPECT_EQ(Oferta(1, 0, 1, jLata).OkresLokatyIloscDni(), 365);
    EXPECT_EQ(Oferta(1, 0, 9, jBrak).NazwaDepozytu(), QString());
    EXPECT_EQ(Oferta(1, 0, 9, jBrak).OkresLokatyIloscDni(), 9);
}

// For "after the term" capitalisation the period is the whole term in days (3 years → 1095). Any
// other code, such as 9, falls back to the kBrak texts with a 0-day period and an empty label.
TEST(TekstyLokat, Kapitalizacja) {
    struct {
        int kod;
        const char* nazwa;
        std::int64_t coIleDni;
        const char* etykieta;
    } const przypadki[] = {
        {kDzienna, "Dzienna", 1, "Dzienna"},       {kMiesieczna, "Miesięczna", 30, "Miesięczna"},
        {kRoczna, "Roczna", 360, "Roczna"},        {kKwartalna, "Kwartalna", 90, "Kwartalna"},
        {kPoOkresie, "Po okresie umowy", 1095, "Na koniec okresu"},
        {kPolroczna, "Półroczna", 180, "Półroczna"}, {kBrak, "(brak danych)", 0, ""},
        {9, "(brak danych)", 0, ""},
    };
    for (const auto& p : przypadki) {
        const THarmonogramLokatyBankowej h = Oferta(1, p.kod, 3, jLata);
        EXPECT_EQ(h.KapitalizacjaNazwa(), QString::fromUtf8(p.nazwa));
        EXPECT_EQ(h.KapitalizacjaCoIleDni(), p.coIleDni) << p.nazwa;
        EXPECT_EQ(EtykietaKapitalizacji(p.kod), QString::fromUtf8(p.etykieta));
        // Round-trips only codes that have a label; the empty label of kBrak and 9 would say
        // nothing.
        if (*p.etykieta) {
            EXPECT_EQ(KapitalizacjaZEtykiety(QString::fromUtf8(p.etykieta)), p.kod);
        }
    }
    // KapitalizacjaZEtykiety reads labels, not names, so the name "Po okresie umowy" is unknown
    // (−1); its label is "Na koniec okresu".
    EXPECT_EQ(KapitalizacjaZEtykiety(QStringLiteral("Po okresie umowy")), -1);
    EXPECT_EQ(JednostkaZEtykiety(QStringLiteral("Miesiąc")), jMiesiace);
    EXPECT_EQ(JednostkaZEtykiety(QStringLiteral("Rok")), jLata);
    EXPECT_EQ(JednostkaZEtykiety(QStringLiteral("Kwartał")), -1);
}

// ---- collection queries -----------------------------------------------------------------------

class KolekcjaLokat : public DniDoKonca {
protected:
    // Reuses KonczacaSieZa for the start date, then adds through the collection with name "L<id>",
    // amount 1000 × id, the given offer id and change state. It returns the collection's pointer,
    // with the clock still fixed by DniDoKonca.
    TLokata* Dodaj(int id, double dniDoKonca, bool aktywna = true, TTypModyfikacji zm = BezZmian, int harm = -1) {
        TLokata wzor = KonczacaSieZa(dniDoKonca, aktywna);
        return k.Lokaty().Dodaj(id, QStringLiteral("L%1").arg(id), 1000.0 * id, wzor.DataRozpoczecia(),
                                wzor.OkresLokaty(), wzor.JednostkaLokaty(), harm, aktywna, zm);
    }
    // A fresh collection for each test.
    TKolekcjeDanych k;
};

// The query lists each active deposit whose days to the end are at most n. Deposits already past
// the end, those marked deleted and those with an unset unit (which end at the zero date) are all
// included. Inactive ones fall out through their 2147483647 days. Deposit 1 has 8 days left, so it
// appears only at n = 8. The expected lists follow the order of adding.
TEST_F(KolekcjaLokat, KonczaceSieLubPoTerminie) {
    EXPECT_TRUE(k.PobierzLokatyKonczaceSieLubPoTerminie(7).empty());
    Dodaj(1, 7.5);                  // 8 days: not yet
    Dodaj(2, 6.5);                  // 7 days
    Dodaj(3, -900);                 // ended long ago, still active
    Dodaj(4, -900, false);          // withdrawn
    Dodaj(5, 2, true, Usunieto);    // marked deleted: still listed
    k.Lokaty().Dodaj(6, QStringLiteral("bez jednostki"), 1, TDateTime::Z(kTeraz), 3, -1, -1, true, BezZmian);
    std::vector<int> idy;
    for (TLokata* l : k.PobierzLokatyKonczaceSieLubPoTerminie(7)) idy.push_back(l->Id());
    EXPECT_EQ(idy, (std::vector<int>{2, 3, 5, 6}));
    idy.clear();
    for (TLokata* l : k.PobierzLokatyKonczaceSieLubPoTerminie(8)) idy.push_back(l->Id());
    EXPECT_EQ(idy, (std::vector<int>{1, 2, 3, 5, 6}));
}

TEST_F(KolekcjaLokat, OfertyWUzyciuIZapisane) {
    // An empty offer list counts as saved.
    EXPECT_TRUE(k.HarmonogramyLokatBankowychSaZapisane());
    THarmonogramLokatyBankowej* h = k.HarmonogramyLokatBankowych().Dodaj();
    h->SetId(7);
    h->SetBank(QStringLiteral("Bank"));
    h->SetNazwaHarmonogramu(QStringLiteral("Zysk"));
    h->SetOkresDepozytu(6);
    h->SetJednostkaDepozytu(jMiesiace);
    h->SetOprocentowanieWSkaliRoku(4.25);
    EXPECT_TRUE(k.HarmonogramyLokatBankowychSaZapisane());
    // The lookup ignores letter case but needs the full display text, rate included; without
    // "(4,25%)" nothing is found.
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaBanikINazwa(QStringLiteral("BANK - zysk 6m (4,25%)")), h);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaBanikINazwa(QStringLiteral("Bank - Zysk 6M")), nullptr);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaID(7), h);
    EXPECT_EQ(k.PobierzHarmonogramLokatyBankowejDlaID(-1), nullptr);

    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(7));
    // Any deposit linked to offer 7 marks it as in use, even an inactive one marked deleted.
    Dodaj(1, 30, false, Usunieto, 7);  // any state counts
    EXPECT_TRUE(k.HarmonogramLokatyBankowejJestWUzyciu(7));
    Dodaj(2, 30, true, BezZmian, -1);
    // Id −1 means no offer and is never in use, even though deposit 2 links to −1.
    EXPECT_FALSE(k.HarmonogramLokatyBankowejJestWUzyciu(-1));

    THarmonogramLokatyBankowej* nowa = k.HarmonogramyLokatBankowych().Dodaj();
    nowa->SetZmiany(Dodano);
    EXPECT_FALSE(k.HarmonogramyLokatBankowychSaZapisane());
}

// The map holds profit per deposit id. JestZyskZLokat is true only when some value is non-zero,
// and clearing resets the values to zero while keeping the keys.
TEST_F(KolekcjaLokat, ZyskiDoZaksiegowania) {
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(1, 0.0);
    k.ZyskiZLokatDoDodaniaJakoPrzychod().insert(2, 0.0);
    EXPECT_FALSE(k.JestZyskZLokat());
    k.ZyskiZLokatDoDodaniaJakoPrzychod()[2] = 12.5;
    EXPECT_TRUE(k.JestZyskZLokat());
    k.WyczyscZyskiZLokatBankowych();
    EXPECT_FALSE(k.JestZyskZLokat());
    EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod().keys(), (QList<int>{1, 2}));
}

// ---- the deposits summary entry ------------------------------------------------------------------

class WpisLokat : public bazatestowa::TTestBazy {
protected:
    // Rows are inserted through the raw database, not the collections, then loaded once, so the
    // test starts from what a stored file would give. The single ordinary saving is 500 in the
    // "Konto" category.
    void SetUp() override {
        TTestBazy::SetUp();
        db = Otworz();
        db->UtworzDomyslneKategorie(Pusta);
        bazatestowa::TSurowaBaza s(Sciezka());
        s.Wykonaj(QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, TypOszczednosci) "
                                 "SELECT Id, 500, '2014-09-01 10:00', 1 FROM KategorieOszczednosci WHERE Opis='Konto';"));
        // Clock: 2014-09-16 08:05.  Running: 1000 and 2500; ended: 4000; withdrawn: 8000.
        s.Wykonaj(QStringLiteral(
            "INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, IdHarmonogramLokaty, "
            "Aktywna) VALUES ('a', 1000, '2014-09-01 00:00', 3, 2, -1, 1), ('b', 2500, '2014-09-10 00:00', 30, 0, -1, 1), "
            "('c', 4000, '2014-01-01 00:00', 1, 2, -1, 1), ('d', 8000, '2014-09-01 00:00', 1, 3, -1, 0);"));
        // Must run after the raw inserts, or the collections would not see the new rows.
        db->WczytajDaneZTabelDoKolekcji(Pusta);
    }
    // Counts the entries built from the deposits table; the tests expect 0 or 1.
    int IleWpisowLokat() const {
        int n = 0;
        for (const auto& o : db->Kolekcje()->Oszczednosci()) n += o->OszczednoscZTabeliLokaty() ? 1 : 0;
        return n;
    }
    // The first deposits entry, or nullptr when the option is off.
    const TOszczednosc* WpisLokatZListy() const {
        for (const auto& o : db->Kolekcje()->Oszczednosci())
            if (o->OszczednoscZTabeliLokaty()) return o.get();
        return nullptr;
    }
    std::unique_ptr<TProjektDB> db;
};

TEST_F(WpisLokat, JedenPoKazdymWczytaniuIUsuwanyPoWylaczeniu) {
    // With the option not yet switched on, a plain load adds no deposits entry.
    EXPECT_EQ(IleWpisowLokat(), 0);
    const int zwykle = db->Kolekcje()->Oszczednosci().Count();
    ASSERT_EQ(zwykle, 1);
    db->SetPokazujLokatyWOszczednosciach(true);
    // Two reloads plus a second switch-on still leave a single entry, so neither path adds a
    // duplicate.
    db->WczytajDaneZTabeliDoKolekcji(Oszczednosci);
    db->WczytajDaneZTabeliDoKolekcji(Oszczednosci);
    db->SetPokazujLokatyWOszczednosciach(true);
    ASSERT_EQ(IleWpisowLokat(), 1);
    const TOszczednosc* w = WpisLokatZListy();
    EXPECT_EQ(db->Kolekcje()->Oszczednosci().Count(), zwykle + 1);
    // 1000 + 2500 from the running deposits. The ended 4000 and the withdrawn 8000 are left out.
    EXPECT_DOUBLE_EQ(w->Ile(), 3500.0);
    EXPECT_EQ(w->IdKategoriaOszczednosci(), kIdKategoriiLokat);
    // The highest weight makes the sort place the entry last.
    EXPECT_EQ(w->WagaIdKatOszczednosci(), 2147483647u);
    // Read-only and unchanged, so saving has nothing to write for it.
    EXPECT_TRUE(w->IsReadOnly());
    EXPECT_EQ(w->Zmiany(), BezZmian);
    EXPECT_TRUE(w->Komentarz().contains(QStringLiteral(">Ranking lokat bankowych</a>")));
    // The savings sort puts it last.
    db->Kolekcje()->PosortujOszczednosci();
    EXPECT_TRUE(db->Kolekcje()->Oszczednosci()[db->Kolekcje()->Oszczednosci().Count() - 1]->OszczednoscZTabeliLokaty());

    // No money moves into it, and it is offered nowhere as a place to move money.
    EXPECT_FALSE(db->Kolekcje()->DodajDoOszczednosciWartosc(100, -1, true));
    EXPECT_FALSE(db->Kolekcje()->OdejmijZOszczednosciWartosc(100, -1, false));
    EXPECT_DOUBLE_EQ(WpisLokatZListy()->Ile(), 3500.0);
    EXPECT_FALSE(db->Kolekcje()->ZmienionoINiezapisanoOszczednosci());
    for (const auto& wiersz : db->Kolekcje()->UtworzTabliceOszczednosciZKwotami(false)) EXPECT_NE(wiersz[0], QStringLiteral("-1"));

    // Switching off removes the entry at once, and a later reload does not bring it back.
    db->SetPokazujLokatyWOszczednosciach(false);
    EXPECT_EQ(IleWpisowLokat(), 0);
    EXPECT_EQ(db->Kolekcje()->Oszczednosci().Count(), zwykle);
    db->WczytajDaneZTabeliDoKolekcji(Oszczednosci);
    EXPECT_EQ(IleWpisowLokat(), 0);
}

TEST_F(WpisLokat, SumaBezUsunietychIZakonczonych) {
    db->SetPokazujLokatyWOszczednosciach(true);
    // Marking "b" as deleted and switching on again recomputes the sum without reloading: 3500 −
    // 2500 = 1000.
    for (const auto& l : db->Kolekcje()->Lokaty())
        if (l->Nazwa() == QStringLiteral("b")) l->SetZmiany(Usunieto);
    db->SetPokazujLokatyWOszczednosciach(true);
    EXPECT_DOUBLE_EQ(WpisLokatZListy()->Ile(), 1000.0);
    // Three months from 1 September end on 1 December: the clock a day later leaves nothing.
    Zegar::UstawStaly(QDateTime(QDate(2014, 12, 2), QTime(0, 0)));
    db->SetPokazujLokatyWOszczednosciach(true);
    EXPECT_DOUBLE_EQ(WpisLokatZListy()->Ile(), 0.0);
    // The entry stays in the list even when its sum drops to zero.
    EXPECT_EQ(IleWpisowLokat(), 1);
}

}  // namespace
