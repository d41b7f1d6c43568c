// Standing orders coming due and being executed: the due test against a scripted clock, the
// execution pass with scripted answers, exactly-once execution across several periods, and a pass
// that is wholly in the file or not at all.  Also transfers between savings.

#include "ZapisTestowy.h"

#include "scheduled/Przelewy.h"
#include "scheduled/TerminyZlecen.h"
#include "scheduled/WykonanieZlecen.h"

#include <gtest/gtest.h>

using namespace zapistestowy;

namespace {

// ---- the due test ------------------------------------------------------------------------------

struct TTermin {
    const char* nazwa;
    TCzestotliwosc czestotliwosc;
    QDateTime start;           // the order's Data
    QDateTime wykonano;        // latest execution (invalid: none)
    QDateTime teraz;
    TTypModyfikacji zmiany;
    bool aktywne;
    bool wymagane;
};

class TerminZlecenia : public ::testing::TestWithParam<TTermin> {
protected:
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
};

QDateTime Chwila(int r, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(r, m, d), QTime(h, min, s, ms));
}

TEST_P(TerminZlecenia, Wymagane) {
    const TTermin& p = GetParam();
    TZlecenieStale z;
    z.SetId(7);
    z.SetCzestotliwosc(p.czestotliwosc);
    z.SetData(TDateTime::Z(p.start));
    z.SetZmiany(p.zmiany);
    z.SetAktywne(p.aktywne);
    TLista<TZlecenieStale> historia;
    if (p.wykonano.isValid()) {
        auto h = std::make_unique<TZlecenieStale>();
        h->SetId(1);
        h->SetIdZleceniaStalego(7);
        h->SetCzestotliwosc(p.czestotliwosc);
        h->SetData(TDateTime::Z(p.wykonano));
        historia.Add(std::move(h));
        // Another order's later execution plays no part.
        auto inne = std::make_unique<TZlecenieStale>();
        inne->SetId(2);
        inne->SetIdZleceniaStalego(8);
        inne->SetData(TDateTime::Z(p.teraz));
        historia.Add(std::move(inne));
    }
    Zegar::UstawStaly(p.teraz);
    EXPECT_EQ(SprawdzCzyTrzebaWykonacZlecenie(&z, historia), p.wymagane);
}

const QDateTime kBrak;

INSTANTIATE_TEST_SUITE_P(
    Terminy, TerminZlecenia,
    ::testing::Values(
        // 31 January + 1 month = 28 February (29 in a leap year), same time of day.
        TTermin{"miesiac_31_stycznia_jeszcze_nie", czCoMiesiac, Chwila(2023, 1, 31, 10), Chwila(2023, 1, 31, 10),
                Chwila(2023, 2, 28, 10), BezZmian, true, false},
        TTermin{"miesiac_31_stycznia_po_28_lutego", czCoMiesiac, Chwila(2023, 1, 31, 10), Chwila(2023, 1, 31, 10),
                Chwila(2023, 2, 28, 10, 0, 0, 2), BezZmian, true, true},
        TTermin{"miesiac_31_stycznia_rok_przestepny", czCoMiesiac, Chwila(2024, 1, 31, 10), Chwila(2024, 1, 31, 10),
                Chwila(2024, 2, 29, 9, 59), BezZmian, true, false},
        TTermin{"miesiac_31_stycznia_po_29_lutego", czCoMiesiac, Chwila(2024, 1, 31, 10), Chwila(2024, 1, 31, 10),
                Chwila(2024, 2, 29, 10, 0, 1), BezZmian, true, true},
        // One millisecond of tolerance.
        TTermin{"dzien_pol_milisekundy_za_wczesnie", czCodziennie, Chwila(2024, 3, 1, 8), Chwila(2024, 3, 4, 8),
                Chwila(2024, 3, 5, 8, 0, 0, 0).addMSecs(0), BezZmian, true, false},
        TTermin{"dzien_2_ms_pozniej", czCodziennie, Chwila(2024, 3, 1, 8), Chwila(2024, 3, 4, 8),
                Chwila(2024, 3, 5, 8, 0, 0, 2), BezZmian, true, true},
        TTermin{"tydzien_po_6_dniach", czCoTydzien, Chwila(2024, 3, 1), Chwila(2024, 3, 1), Chwila(2024, 3, 7, 23),
                BezZmian, true, false},
        TTermin{"rok_z_29_lutego", czCoRok, Chwila(2024, 2, 29, 12), Chwila(2024, 2, 29, 12),
                Chwila(2025, 2, 28, 12, 1), BezZmian, true, true},
        // Start date in the future: not due even without history.
        TTermin{"start_w_przyszlosci", czCodziennie, Chwila(2024, 3, 10), kBrak, Chwila(2024, 3, 9, 23, 59),
                BezZmian, true, false},
        TTermin{"start_minal_bez_historii", czCodziennie, Chwila(2024, 3, 10), kBrak, Chwila(2024, 3, 10, 0, 1),
                BezZmian, true, true},
        // Unsaved orders are never executed, however overdue.
        TTermin{"niezapisane_dodane", czCodziennie, Chwila(2020, 1, 1), kBrak, Chwila(2024, 3, 10), Dodano, true, false},
        TTermin{"niezapisane_zmienione", czCodziennie, Chwila(2020, 1, 1), Chwila(2020, 1, 1), Chwila(2024, 3, 10),
                Zmieniono, true, false},
        TTermin{"nieaktywne", czCodziennie, Chwila(2020, 1, 1), kBrak, Chwila(2024, 3, 10), BezZmian, false, false},
        // Manual orders and "never" come due only on demand.
        TTermin{"recznie", czUruchamianeRecznie, Chwila(2020, 1, 1), Chwila(2020, 1, 1), Chwila(2024, 3, 10),
                BezZmian, true, false},
        TTermin{"nigdy", czNigdy, Chwila(2020, 1, 1), Chwila(2020, 1, 1), Chwila(2024, 3, 10), BezZmian, true, false}),
    [](const ::testing::TestParamInfo<TTermin>& i) { return std::string(i.param.nazwa); });

TEST(TerminZleceniaTolerancja, PolMilisekundyPoTerminieToJeszczeTermin) {
    TZlecenieStale z;
    z.SetId(7);
    z.SetCzestotliwosc(czCodziennie);
    z.SetData(TDateTime::Z(2024, 3, 1, 8));
    z.SetAktywne(true);
    TLista<TZlecenieStale> historia;
    auto* h = historia.Dodaj();
    h->SetIdZleceniaStalego(7);
    h->SetData(TDateTime::Z(2024, 3, 4, 8));
    // 08:00:00.000 the next day plus half a millisecond: not due.
    const TDateTime pol = TDateTime::Z(2024, 3, 5, 8).DodajDni(0.5 / 86400000.0);
    Zegar::Ustaw([pol] { return pol.NaQDateTime(); });
    EXPECT_FALSE(SprawdzCzyTrzebaWykonacZlecenie(&z, historia));
    // 2 ms later: due.
    const TDateTime dwa = pol.DodajDni(2.0 / 86400000.0);
    Zegar::Ustaw([dwa] { return dwa.NaQDateTime(); });
    EXPECT_TRUE(SprawdzCzyTrzebaWykonacZlecenie(&z, historia));
    Zegar::PrzywrocSystemowy();
}

// ---- the execution pass --------------------------------------------------------------------------
// The fixture's file: orders 1 "Czynsz" (800, monthly, expense, from savings entry 1, last
// executed 2014-02-01), 2 "Paliwo" (150, monthly, expense, never executed), 3 "Wypłata" (3000,
// monthly, income, never executed); savings entry 1 Gotówka 100, 2 Karta -50 (a debt), 3 Skarbonka
// 10.  The clock stands at 2014-09-16 08:05.

class PrzebiegZlecen : public TTestZapisu {
protected:
    void SetUp() override {
        TTestZapisu::SetUp();
        UstawDialogi(&fDialogi);
    }
    void TearDown() override {
        UstawDialogi(nullptr);
        TTestZapisu::TearDown();
    }

    std::vector<TZlecenieStale*> Wymagane() {
        return ZleceniaDoWykonania(K().ZleceniaStaleWydatki(), K().ZleceniaStalePrzychody(), K().HistoriaZlecenStalych());
    }
    static QStringList Nazwy(const std::vector<TZlecenieStale*>& z) {
        QStringList n;
        for (auto* r : z) n << r->Nazwa();
        return n;
    }
    // Answers every order with OK at the proposed moment, from the order's own savings entry.
    static TDecyzjaZlecenia Ok(const TZlecenieStale& z) {
        TDecyzjaZlecenia d;
        d.Rodzaj = TDecyzjaZlecenia::Wykonaj;
        d.IdOsoba = 1;
        d.IdOszczednosci = z.IdOszczednosci();
        d.Kwota = z.Kwota();
        d.Data = TDateTime::Teraz();
        return d;
    }
    TWynikPrzebiegu Przebieg(std::function<TDecyzjaZlecenia(const TZlecenieStale&)> zapytaj = Ok) {
        return WykonajPrzebiegZlecen(*db, Wymagane(), zapytaj);
    }
    long long Ile(const char* tabela) { return Liczba(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)); }
    QString Stan(int id) { return Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id=%1").arg(id)); }
};

TEST_F(PrzebiegZlecen, WykonanePrzebiegiemSaWPlikuRazemIJedenRaz) {
    EXPECT_EQ(Nazwy(Wymagane()), (QStringList{"Czynsz", "Paliwo", "Wypłata"}));
    const TWynikPrzebiegu w = Przebieg();
    EXPECT_EQ(w.Wykonane, 3);
    EXPECT_TRUE(w.Zapisano);
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();

    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, IdOsoba, Komentarz, "
                                     "ZlecenieStale, Data FROM Wydatki WHERE Id>2 ORDER BY Ile")),
              (QStringList{"2|150.0|1|1|Paliwo|1|2014-09-16 08:05", "1|800.0|1|1|Czynsz|1|2014-09-16 08:05"}));
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdKategoriaPrzychody, Ile, ZlecenieStale FROM Przychody WHERE Id>2")),
              (QStringList{"1|3000.0|1"}));
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdZleceniaStalego, Kwota, TypZleceniaStalego, Komentarz, IdOsoba FROM "
                                     "HistoriaZlecenStalych WHERE Id>1 ORDER BY IdZleceniaStalego")),
              (QStringList{"1|800.0|0|Czynsz|1", "2|150.0|0|Paliwo|1", "3|3000.0|1|Wypłata|1"}));
    EXPECT_EQ(Stan(1).toDouble(), 100.0 - 800 - 150 + 3000);
    // Saved and reloaded: nothing is left unsaved and the records carry the file's ids.
    EXPECT_FALSE(K().ZmienionoINiezapisanoWydatki());
    EXPECT_FALSE(K().ZmienionoINiezapisanoPrzychody());
    EXPECT_FALSE(K().ZmienionoINiezapisanoOszczednosci());
    EXPECT_FALSE(K().ZmienionoINiezapisanoHistorieZlecenStalych());
    EXPECT_EQ(K().HistoriaZlecenStalych().Count(), 4);

    // The next check finds nothing due, however often it runs within the period.
    EXPECT_TRUE(Wymagane().empty());
    Zegar::UstawStaly(QDateTime(QDate(2014, 10, 16), QTime(8, 4)));
    EXPECT_TRUE(Wymagane().empty());
}

TEST_F(PrzebiegZlecen, ZegarPrzezKilkaOkresowKazdeOkresRazJedenRaz) {
    // The clock moves a day at a time for three months; the check runs every "day".
    int wykonan = 0;
    QDateTime chwila(QDate(2014, 9, 16), QTime(8, 5));
    for (int dzien = 0; dzien < 95; ++dzien) {
        Zegar::UstawStaly(chwila);
        const auto wymagane = Wymagane();
        // Every order is offered at most once per check.
        QStringList nazwy = Nazwy(wymagane);
        nazwy.removeDuplicates();
        ASSERT_EQ(nazwy.size(), static_cast<qsizetype>(wymagane.size()));
        wykonan += WykonajPrzebiegZlecen(*db, wymagane, Ok).Wykonane;
        chwila = chwila.addDays(1);
    }
    // A period ends at the minute of the last execution, and the check after it comes a day later:
    // 16 Sep, 17 Oct, 18 Nov, 19 Dec, four periods of three orders.
    EXPECT_EQ(wykonan, 12);
    EXPECT_EQ(Ile("HistoriaZlecenStalych"), 1 + 12);
    EXPECT_EQ(Ile("Wydatki"), 2 + 8);
    EXPECT_EQ(Ile("Przychody"), 2 + 4);
    EXPECT_EQ(Stan(1).toDouble(), 100.0 + 4 * (3000 - 800 - 150));
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
}

TEST_F(PrzebiegZlecen, PrzypomnijPozniejPomijaIPrzerwij) {
    // "Later" for Czynsz, skip for Paliwo, stop at Wypłata.
    const TWynikPrzebiegu w = Przebieg([](const TZlecenieStale& z) {
        TDecyzjaZlecenia d = Ok(z);
        if (z.Nazwa() == QStringLiteral("Czynsz")) d.Rodzaj = TDecyzjaZlecenia::Pozniej;
        if (z.Nazwa() == QStringLiteral("Paliwo")) d.Rodzaj = TDecyzjaZlecenia::Pomin;
        if (z.Nazwa() == U("Wypłata")) d.Rodzaj = TDecyzjaZlecenia::PrzerwijWszystkie;
        return d;
    });
    EXPECT_TRUE(w.Przerwano);
    EXPECT_EQ(w.Wykonane, 1);
    // The skip: a history record with amount 0, no expense, the savings entry dated now.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdZleceniaStalego, Kwota FROM HistoriaZlecenStalych WHERE Id>1")),
              (QStringList{"2|0.0"}));
    EXPECT_EQ(Ile("Wydatki"), 2);
    EXPECT_EQ(Stan(1).toDouble(), 100.0);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Data FROM Oszczednosci WHERE Id=1")), QStringLiteral("2014-09-16 08:05"));
    // The one put off and the one not reached are offered again at the next check.
    EXPECT_EQ(Nazwy(Wymagane()), (QStringList{"Czynsz", U("Wypłata")}));
}

TEST_F(PrzebiegZlecen, KwotaZeroPrzezOkZapisujeHistorieBezWpisu) {
    Przebieg([](const TZlecenieStale& z) {
        TDecyzjaZlecenia d = Ok(z);
        d.Kwota = 0.0;
        return d;
    });
    EXPECT_EQ(Ile("HistoriaZlecenStalych"), 4);
    EXPECT_EQ(Ile("Wydatki"), 2);
    EXPECT_EQ(Ile("Przychody"), 2);
}

TEST_F(PrzebiegZlecen, BezOsobNicSieNieDzieje) {
    K().Osoby().Clear();
    int zapytan = 0;
    const TWynikPrzebiegu w = Przebieg([&zapytan](const TZlecenieStale& z) {
        ++zapytan;
        return Ok(z);
    });
    EXPECT_EQ(zapytan, 0);
    EXPECT_EQ(w.Wykonane, 0);
}

TEST_F(PrzebiegZlecen, NieudanePrzesuniecieNieDopisujeHistorii) {
    // Czynsz is paid from an entry that does not exist: the reason is shown, no history record is
    // appended (the period is not taken as paid), and the pass goes on with the others.
    const TWynikPrzebiegu w = Przebieg([](const TZlecenieStale& z) {
        TDecyzjaZlecenia d = Ok(z);
        if (z.Nazwa() == QStringLiteral("Czynsz")) d.IdOszczednosci = 999;
        return d;
    });
    EXPECT_EQ(w.Wykonane, 2);
    EXPECT_TRUE(fDialogi.BylTekst(U("Nie udało się wykonać zlecenia stałego !!!\r\rPRZYCZYNA BŁĘDU:\rNie udało się "
                                    "wykonać zlecenia stałego. Nie udało się odjąć podanej sumy od wybranego rodzaju "
                                    "oszczędności.")));
    EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdZleceniaStalego FROM HistoriaZlecenStalych WHERE Id>1 ORDER BY 1")),
              (QStringList{"2", "3"}));
    EXPECT_EQ(Nazwy(Wymagane()), (QStringList{"Czynsz"}));
}

TEST_F(PrzebiegZlecen, ZlecenieZDluguSplacanegoOdwracaZnak) {
    // An expense paid from a debt entry of kind 2 (repayment) raises its balance: -50 + 150.
    Rekord(K().Oszczednosci(), 2)->SetTypOszczednosci(toZmniejszenieDlugu);
    Rekord(K().Oszczednosci(), 2)->SetZmiany(Zmieniono);
    Przebieg([](const TZlecenieStale& z) {
        TDecyzjaZlecenia d = Ok(z);
        if (z.Nazwa() != QStringLiteral("Paliwo")) d.Rodzaj = TDecyzjaZlecenia::Pozniej;
        d.IdOszczednosci = 2;
        return d;
    });
    EXPECT_EQ(Stan(2).toDouble(), 100.0);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT IdKategoriaOszczednosci FROM Wydatki WHERE Id>2")), QStringLiteral("2"));
}

// A statement of the pass refused in the middle of the transaction: the file holds none of it, and
// nothing is lost or taken as done in memory.
struct TBlokada {
    const char* nazwa;
    const char* wyzwalacz;
};

class PrzebiegZablokowany : public PrzebiegZlecen, public ::testing::WithParamInterface<TBlokada> {};

TEST_P(PrzebiegZablokowany, PlikMaCalyPrzebiegAlboNic) {
    Sql(QString::fromUtf8(GetParam().wyzwalacz));
    const QStringList przed = Wiersze(QStringLiteral(
        "SELECT 'o', Id, Ile, Data FROM Oszczednosci UNION ALL SELECT 'w', Id, Ile, Data FROM Wydatki UNION ALL "
        "SELECT 'p', Id, Ile, Data FROM Przychody UNION ALL SELECT 'h', Id, Kwota, Data FROM HistoriaZlecenStalych"));
    const long long stany = Ile("StanOszczednosci");

    const TWynikPrzebiegu w = Przebieg();
    EXPECT_EQ(w.Wykonane, 3);
    EXPECT_FALSE(w.Zapisano);
    EXPECT_EQ(fDialogi.IleBledow(), 1);
    EXPECT_TRUE(fDialogi.BylTekst(QStringLiteral("blokada")));
    EXPECT_EQ(Wiersze(QStringLiteral(
                  "SELECT 'o', Id, Ile, Data FROM Oszczednosci UNION ALL SELECT 'w', Id, Ile, Data FROM Wydatki UNION ALL "
                  "SELECT 'p', Id, Ile, Data FROM Przychody UNION ALL SELECT 'h', Id, Kwota, Data FROM "
                  "HistoriaZlecenStalych")),
              przed);
    EXPECT_EQ(Ile("StanOszczednosci"), stany);

    // In memory the executions stay, unsaved: the orders are not offered again (no double
    // payment), and nothing is lost.
    EXPECT_TRUE(K().ZmienionoINiezapisanoHistorieZlecenStalych());
    EXPECT_TRUE(K().ZmienionoINiezapisanoWydatki());
    EXPECT_TRUE(K().ZmienionoINiezapisanoPrzychody());
    EXPECT_TRUE(K().ZmienionoINiezapisanoOszczednosci());
    EXPECT_EQ(K().HistoriaZlecenStalych().Count(), 4);
    EXPECT_TRUE(Wymagane().empty());

    // With the cause gone, saving the tables writes each execution once.
    Sql(QStringLiteral("DROP TRIGGER blokada;"));
    fDialogi.Wyczysc();
    for (TTabele t : {Oszczednosci, Wydatki, Przychody, HistoriaZlecenStalychWydatki})
        ASSERT_TRUE(db->ZapiszTabele(t).Zapisano) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Ile("HistoriaZlecenStalych"), 4);
    EXPECT_EQ(Ile("Wydatki"), 4);
    EXPECT_EQ(Ile("Przychody"), 3);
    EXPECT_EQ(Stan(1).toDouble(), 100.0 - 800 - 150 + 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Blokady, PrzebiegZablokowany,
    ::testing::Values(
        TBlokada{"historia", "CREATE TRIGGER blokada BEFORE INSERT ON HistoriaZlecenStalych "
                             "BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); END;"},
        TBlokada{"wydatek", "CREATE TRIGGER blokada BEFORE INSERT ON Wydatki WHEN NEW.Ile = 150 "
                            "BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); END;"},
        TBlokada{"przychod", "CREATE TRIGGER blokada BEFORE INSERT ON Przychody "
                             "BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); END;"},
        TBlokada{"oszczednosci", "CREATE TRIGGER blokada BEFORE UPDATE ON Oszczednosci "
                                 "BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); END;"}),
    [](const ::testing::TestParamInfo<TBlokada>& i) { return std::string(i.param.nazwa); });

TEST_F(PrzebiegZlecen, KontrolaWstrzymujacaWpisPrzebieguNieZapisujeNic) {
    // Paliwo is executed by a person added and not yet saved: its expense cannot be written, so
    // none of the pass is.
    K().Osoby().Add(std::make_unique<TOsoba>());
    K().Osoby().Last()->SetId(1005);
    K().Osoby().Last()->SetImie(QStringLiteral("Ewa"));
    K().Osoby().Last()->SetZmiany(Dodano);
    K().SetZmienionoINiezapisanoOsoby(true);
    const long long historia = Ile("HistoriaZlecenStalych");
    const TWynikPrzebiegu w = Przebieg([](const TZlecenieStale& z) {
        TDecyzjaZlecenia d = Ok(z);
        if (z.Nazwa() == QStringLiteral("Paliwo")) d.IdOsoba = 1005;
        return d;
    });
    EXPECT_EQ(w.Wykonane, 3);
    EXPECT_FALSE(w.Zapisano);
    EXPECT_EQ(Ile("HistoriaZlecenStalych"), historia);
    EXPECT_EQ(Ile("Wydatki"), 2);
    EXPECT_EQ(Stan(1), QStringLiteral("100.0"));
    EXPECT_TRUE(fDialogi.BylTekst(U("Raport z przebiegu zapisu Wydatki do bazy:")));
    EXPECT_TRUE(fDialogi.BylTekst(U("nie zostały zapisane do bazy")));
    EXPECT_TRUE(K().ZmienionoINiezapisanoHistorieZlecenStalych());
    EXPECT_TRUE(Wymagane().empty());
}

TEST_F(PrzebiegZlecen, OpisWykonania) {
    // Czynsz was last executed 2014-02-01 00:00: long overdue.
    const TOpisWykonania o = OpiszWykonanie(K().HistoriaZlecenStalych(), *Rekord(K().ZleceniaStaleWydatki(), 1), false);
    EXPECT_EQ(o.OstatnieWykonanie, U("Zlecenie tego typu wykonano ostatni raz: 2014-02-01 00:00 (227 dni temu)"));
    EXPECT_EQ(o.PodpisDaty, U("Data wykonywanego właśnie zlecenia:   (zlecenie zaległe)"));
    EXPECT_TRUE(o.Zalegle);
    // The pickers: the expected date, the day one month on at the current time of day.
    EXPECT_EQ(o.Data.Formatuj(QStringLiteral("yyyy-MM-dd hh:mm")), QStringLiteral("2014-03-01 08:05"));

    const TOpisWykonania p = OpiszWykonanie(K().HistoriaZlecenStalych(), *Rekord(K().ZleceniaStaleWydatki(), 2), true);
    EXPECT_EQ(p.OstatnieWykonanie, U("Zlecenie tego typu wykonano ostatni raz: (zlecenie wykonuje się po raz pierwszy)"));
    EXPECT_EQ(p.PodpisDaty, U("Data wykonywanego właśnie zlecenia:"));
    EXPECT_FALSE(p.Zalegle);

    // Executed a week ago: current when due, "poza kolejnością" when run on demand.
    Zegar::UstawStaly(QDateTime(QDate(2014, 3, 2), QTime(9, 0)));
    const TOpisWykonania q = OpiszWykonanie(K().HistoriaZlecenStalych(), *Rekord(K().ZleceniaStaleWydatki(), 1), false);
    EXPECT_EQ(q.PodpisDaty, U("Data wykonywanego właśnie zlecenia:   (zlecenie aktualne)"));
    const TOpisWykonania r = OpiszWykonanie(K().HistoriaZlecenStalych(), *Rekord(K().ZleceniaStaleWydatki(), 1), true);
    EXPECT_EQ(r.PodpisDaty, U("Data wykonywanego właśnie zlecenia:   (zlecenie poza kolejnością)"));
    EXPECT_EQ(r.Data, TDateTime::Teraz());
}

TEST_F(PrzebiegZlecen, ZlecenieReczneTylkoNaZadanie) {
    Sql(QStringLiteral("UPDATE ZleceniaStale SET Czestotliwosc=7 WHERE Id=2;"));
    db->OdswiezZawartoscKolekcji(ZleceniaStaleWydatki);
    auto* z = Rekord(K().ZleceniaStaleWydatki(), 2);
    EXPECT_EQ(Nazwy(Wymagane()), (QStringList{"Czynsz", U("Wypłata")}));
    // "Wykonaj teraz": the pass over this order alone.
    const TWynikPrzebiegu w = WykonajPrzebiegZlecen(*db, {z}, Ok);
    EXPECT_EQ(w.Wykonane, 1);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT IdZleceniaStalego, Kwota FROM HistoriaZlecenStalych WHERE Id>1")),
              (QStringList{"2|150.0"}));
    const TZlecenieStale* reczne = Rekord(K().ZleceniaStaleWydatki(), 2);
    EXPECT_TRUE(std::isinf(PobierzIloscDniDoWykonania(
        *reczne, PobierzOstatnieZlecenieDanegoTypuZHistorii(K().HistoriaZlecenStalych(), 2))));
}

// ---- transfers between savings ----------------------------------------------------------------------

struct TPrzelewZnaki {
    const char* nazwa;
    int zrodlo;
    int cel;
    TTypOszczednosci typKarty;  // the kind of the debt entry 2 (Karta, -50)
    double stanZrodla;
    double stanCelu;
};

class Przelew : public PrzebiegZlecen, public ::testing::WithParamInterface<TPrzelewZnaki> {};

TEST_P(Przelew, SaldaWedlugZnakow) {
    const TPrzelewZnaki& p = GetParam();
    Rekord(K().Oszczednosci(), 2)->SetTypOszczednosci(p.typKarty);
    WykonajPrzelew(K(), p.zrodlo, p.cel, 30.0, TDateTime::Teraz(), QStringLiteral("na kartę"));
    EXPECT_DOUBLE_EQ(Rekord(K().Oszczednosci(), p.zrodlo)->Ile(), p.stanZrodla);
    EXPECT_DOUBLE_EQ(Rekord(K().Oszczednosci(), p.cel)->Ile(), p.stanCelu);
}

// The kind of a debt entry plays no part in a transfer: the source goes down, the target up.
INSTANTIATE_TEST_SUITE_P(
    Znaki, Przelew,
    ::testing::Values(TPrzelewZnaki{"na_dlug_zwiekszany", 1, 2, toZwiekszenieDlugu, 70, -20},
                      TPrzelewZnaki{"na_dlug_splacany", 1, 2, toZmniejszenieDlugu, 70, -20},
                      TPrzelewZnaki{"z_dlugu_zwiekszanego", 2, 1, toZwiekszenieDlugu, -80, 130},
                      TPrzelewZnaki{"z_dlugu_splacanego", 2, 1, toZmniejszenieDlugu, -80, 130}),
    [](const ::testing::TestParamInfo<TPrzelewZnaki>& i) { return std::string(i.param.nazwa); });

TEST_F(PrzebiegZlecen, PrzelewPrzetrwaZapisInnejTabeliIZapisujeSieZOszczednosciami) {
    THistoriaPrzelewu* h =
        WykonajPrzelew(K(), 1, 3, 25.0, TDateTime::Z(2014, 9, 15, 18, 30), QStringLiteral("do \"skarbonki\";"));
    EXPECT_EQ(h->Zmiany(), Dodano);
    EXPECT_EQ(h->IdKategoriaOszczednosciFROM(), 1);
    EXPECT_EQ(h->IdKategoriaOszczednosciTO(), 3);
    EXPECT_EQ(h->Komentarz(), QStringLiteral("do skarbonki"));
    EXPECT_TRUE(K().ZmienionoINiezapisanoHistoriePrzelewow());
    EXPECT_TRUE(K().ZmienionoINiezapisanoOszczednosci());

    // Saving another table reloads every saved list: the transfer must stay.
    NowyWydatek(1005, 3.0);
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    ASSERT_EQ(K().HistoriaPrzelewow().Count(), 3);

    EXPECT_TRUE(ZapiszOszczednosciPoPrzelewie(*db, true));
    EXPECT_FALSE(K().ZmienionoINiezapisanoHistoriePrzelewow());
    EXPECT_FALSE(K().ZmienionoINiezapisanoOszczednosci());
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, "
                                     "Komentarz FROM HistoriaPrzelewow WHERE Id>2")),
              (QStringList{"25.0|1|3|2014-09-15 18:30|do skarbonki"}));
    EXPECT_EQ(Stan(1).toDouble(), 75.0);
    EXPECT_EQ(Stan(3).toDouble(), 35.0);
    ASSERT_EQ(K().HistoriaPrzelewow().Count(), 3);
    for (const auto& r : K().HistoriaPrzelewow()) EXPECT_EQ(r->Zmiany(), BezZmian);
}

TEST_F(PrzebiegZlecen, PrzelewBezCeluNicNieZmienia) {
    EXPECT_THROW(WykonajPrzelew(K(), 1, 999, 10.0, TDateTime::Teraz(), QString()), EBladKolekcji);
    EXPECT_THROW(WykonajPrzelew(K(), 1, 1, 10.0, TDateTime::Teraz(), QString()), EBladKolekcji);
    EXPECT_DOUBLE_EQ(Rekord(K().Oszczednosci(), 1)->Ile(), 100.0);
    EXPECT_EQ(K().HistoriaPrzelewow().Count(), 2);
    EXPECT_FALSE(K().ZmienionoINiezapisanoOszczednosci());
}

}  // namespace
