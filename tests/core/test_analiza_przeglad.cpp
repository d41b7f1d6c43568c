// The analysis tables against figures that do not come from the program: sums, shares and
// balances computed by SQL over the same data file (the golden files of test_analiza_tabele only
// prove that nothing changed), the colours of the income-vs-expense bars, the year filter of the
// per-year category table, and the rounding of the number of periods in the averages table.

#include "BazaTestowa.h"
#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>

#include <cmath>

using namespace bazatestowa;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// SQLite's month of a stored date as the program's month label ("luty 2014").
const char* kMiesiace =
    "CASE CAST(strftime('%m', Data) AS INTEGER) WHEN 1 THEN 'styczeń' WHEN 2 THEN 'luty' WHEN 3 THEN 'marzec' "
    "WHEN 4 THEN 'kwiecień' WHEN 5 THEN 'maj' WHEN 6 THEN 'czerwiec' WHEN 7 THEN 'lipiec' WHEN 8 THEN 'sierpień' "
    "WHEN 9 THEN 'wrzesień' WHEN 10 THEN 'październik' WHEN 11 THEN 'listopad' ELSE 'grudzień' END || ' ' || "
    "strftime('%Y', Data)";

class AnalizaPrzeglad : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        UstawFormatyProgramu();
        Otworz();
        TSurowaBaza b(Sciezka());
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\"; DELETE FROM \"Oszczednosci\";");
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Auto', 0, 1), (102, 'Dom', 0, 1), (103, 'Jedzenie', 0, 1), (104, 'Zwierzęta', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategoriePrzychodow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(111, 'Pensja', 0, 1), (112, 'Premia', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategorieOszczednosci\" (\"Id\", \"Opis\", \"Usuniety\", \"MoznaZaplacic\", "
                    "\"Dlug\", \"Waga\") VALUES (121, 'Portfel', 0, 1, 0, 1), (122, 'Rachunek', 0, 1, 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Waga\", \"Usuniety\") VALUES "
                    "(131, 'Jan', 'Nowak', 1, 0), (132, 'Ewa', 'Nowak', 1, 0);"));
        b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(101, 250.0, 122, '2013-11-04 10:00', 131, '', 0),"
                    "(103, 85.4, 121, '2013-11-20 18:30', 132, '', 0),"
                    "(102, 1200.0, 122, '2013-12-10 09:00', 131, '', 0),"
                    "(103, 310.25, 121, '2014-01-15 17:00', 132, '', 0),"
                    "(101, 180.0, 122, '2014-01-28 07:45', 131, '', 0),"
                    "(103, 42.1, 121, '2014-02-03 12:00', 132, '', 0),"
                    "(102, 640.0, 122, '2014-02-10 12:00', 131, '', 0),"
                    "(103, 512.35, 121, '2014-08-30 11:00', 132, '', 0),"
                    "(104, 45.5, 121, '2014-05-05 09:00', 132, '', 0),"
                    "(101, 99.99, 121, '2014-12-31 23:59', 131, '', 0);"));
        b.Wykonaj(U("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(111, 3200.0, 122, '2013-11-10 08:00', 131, '', 0),"
                    "(111, 3200.0, 122, '2014-01-10 08:00', 131, '', 0),"
                    "(112, 800.0, 122, '2014-01-20 08:00', 132, '', 0),"
                    "(112, 682.10, 121, '2014-02-14 08:00', 132, '', 0),"
                    "(111, 3350.0, 122, '2014-09-10 08:00', 131, '', 0);"));
        fDb = Otworz();
    }

    TTabelaAnalizy Tabela(const char* polecenie, const TOkres& okres = {}) {
        return ZbudujTabeleAnalizy(*fDb->Analiza(), QString::fromUtf8(polecenie), okres);
    }
    // Label -> amount of column 1, for the data rows.
    static QHash<QString, double> Kwoty(const TTabelaAnalizy& t, int kol = 1) {
        QHash<QString, double> w;
        for (const auto& r : t.wiersze)
            if (r.rodzaj == TWierszAnalizy::Rodzaj::Dane) w.insert(r.komorki[0].tekst, r.komorki[size_t(kol)].wartosc);
        return w;
    }
    // Label -> amount from "label|amount" rows of SQL.
    QHash<QString, double> ZSql(const QString& sql) {
        QHash<QString, double> w;
        for (const QString& linia : TSurowaBaza(Sciezka()).Wiersze(sql))
            w.insert(linia.section(QLatin1Char('|'), 0, 0), linia.section(QLatin1Char('|'), 1).toDouble());
        return w;
    }
    static void Porownaj(const QHash<QString, double>& tabela, const QHash<QString, double>& sql) {
        EXPECT_EQ(tabela.size(), sql.size());
        for (auto it = sql.cbegin(); it != sql.cend(); ++it) {
            ASSERT_TRUE(tabela.contains(it.key())) << it.key().toStdString();
            EXPECT_NEAR(tabela.value(it.key()), it.value(), 1e-9) << it.key().toStdString();
        }
    }

    std::unique_ptr<TProjektDB> fDb;
};

}  // namespace

TEST_F(AnalizaPrzeglad, SumyPoKategoriachOsobachIMiesiacachJakWSql) {
    Porownaj(Kwoty(Tabela("WydatkiPoKategoriachMalejaco")),
             ZSql(QStringLiteral("SELECT k.Opis, ROUND(SUM(w.Ile), 2) FROM Wydatki w JOIN KategorieWydatkow k ON "
                                 "k.Id = w.IdKategoriaWydatki GROUP BY k.Opis")));
    Porownaj(Kwoty(Tabela("WydatkiPoKategoriachMalejaco", TOkres::WRoku(2014))),
             ZSql(QStringLiteral("SELECT k.Opis, ROUND(SUM(w.Ile), 2) FROM Wydatki w JOIN KategorieWydatkow k ON "
                                 "k.Id = w.IdKategoriaWydatki WHERE w.Data LIKE '2014%' GROUP BY k.Opis")));
    Porownaj(Kwoty(Tabela("WydatkiNaOsobeMalejaco")),
             ZSql(QStringLiteral("SELECT o.Imie || ' ' || o.Nazwisko, ROUND(SUM(w.Ile), 2) FROM Wydatki w JOIN Osoby o "
                                 "ON o.Id = w.IdOsoba GROUP BY w.IdOsoba")));
    Porownaj(Kwoty(Tabela("WydatkiNaMiesiac")),
             ZSql(QStringLiteral("SELECT %1, ROUND(SUM(Ile), 2) FROM Wydatki GROUP BY strftime('%Y-%m', Data)")
                      .arg(QString::fromUtf8(kMiesiace))));
    Porownaj(Kwoty(Tabela("PrzychodyNaMiesiac")),
             ZSql(QStringLiteral("SELECT %1, ROUND(SUM(Ile), 2) FROM Przychody GROUP BY strftime('%Y-%m', Data)")
                      .arg(QString::fromUtf8(kMiesiace))));
}

// Shares: to the largest row and to the all-time total, each from SQL.
TEST_F(AnalizaPrzeglad, UdzialyJakWSql) {
    const TTabelaAnalizy t = Tabela("WydatkiPoKategoriachMalejaco");
    const QHash<QString, double> sumy = ZSql(QStringLiteral(
        "SELECT k.Opis, SUM(w.Ile) FROM Wydatki w JOIN KategorieWydatkow k ON k.Id = w.IdKategoriaWydatki GROUP BY k.Opis"));
    double maks = 0, lacznie = 0;
    for (double v : sumy) {
        maks = std::max(maks, v);
        lacznie += v;
    }
    ASSERT_EQ(t.IloscWierszyDanych(), 4);
    for (const auto& r : t.wiersze) {
        const double s = sumy.value(r.komorki[0].tekst);
        EXPECT_NEAR(r.komorki[2].wartosc, s / maks * 100.0, 1e-9) << r.komorki[0].tekst.toStdString();
        EXPECT_NEAR(r.komorki[3].wartosc, s / lacznie * 100.0, 1e-9) << r.komorki[0].tekst.toStdString();
    }
    EXPECT_NEAR(t.WartoscStopki(1), lacznie, 1e-9);
}

// The balance of each month and the bar's colour: incomes above expenses yellow, expenses above
// incomes red.  Expenses and incomes of February 2014 are equal (682,10); that month's colour is
// left to the colour rule of its own.
TEST_F(AnalizaPrzeglad, WydatkiVsPrzychodyBilansIKolory) {
    const TTabelaAnalizy t = Tabela("WydatkiVsPrzychody");
    const QHash<QString, double> wydatki =
        ZSql(QStringLiteral("SELECT %1, SUM(Ile) FROM Wydatki GROUP BY strftime('%Y-%m', Data)").arg(QString::fromUtf8(kMiesiace)));
    const QHash<QString, double> przychody =
        ZSql(QStringLiteral("SELECT %1, SUM(Ile) FROM Przychody GROUP BY strftime('%Y-%m', Data)").arg(QString::fromUtf8(kMiesiace)));
    int wierszy = 0;
    for (const auto& r : t.wiersze) {
        if (r.rodzaj != TWierszAnalizy::Rodzaj::Dane) continue;
        ++wierszy;
        const QString m = r.komorki[0].tekst;
        const double p = przychody.value(m), w = wydatki.value(m);
        EXPECT_NEAR(r.komorki[1].wartosc, p, 1e-9) << m.toStdString();
        EXPECT_NEAR(r.komorki[2].wartosc, w, 1e-9) << m.toStdString();
        EXPECT_NEAR(r.komorki[3].wartosc, p - w, 1e-9) << m.toStdString();
        EXPECT_NEAR(r.komorki[4].wartosc, w / (p == 0.0 ? 1.0 : p) * 100.0, 1e-9) << m.toStdString();
        if (Zaokraglij(p) > Zaokraglij(w)) EXPECT_EQ(r.komorki[4].kolor, KoloryAnalizy::Zolty) << m.toStdString();
        if (Zaokraglij(w) > Zaokraglij(p)) EXPECT_EQ(r.komorki[4].kolor, KoloryAnalizy::Czerwony) << m.toStdString();
    }
    // Months of either kind: Nov, Dec 2013; Jan, Feb, May, Aug, Sep, Dec 2014.
    EXPECT_EQ(wierszy, 8);
}

// The per-year category table keeps every year as a column; a year filter keeps the rows of the
// categories used in that year ("Zwierzęta" only in 2014), each cell the category's sum in that
// year by SQL; the last minute of December belongs to its year.
TEST_F(AnalizaPrzeglad, KategorieNaRokFiltrRoku) {
    for (int rok : {2013, 2014}) {
        const TTabelaAnalizy t = Tabela("WydatkiKategoriiNaRok", TOkres::WRoku(std::uint16_t(rok)));
        int kolumnaRoku = -1;
        for (size_t i = 0; i < t.kolumny.size(); ++i)
            if (t.kolumny[i].naglowek.tekst.contains(QString::number(rok))) kolumnaRoku = int(i);
        ASSERT_GT(kolumnaRoku, 0) << rok;
        const QHash<QString, double> sql = ZSql(QStringLiteral(
            "SELECT k.Opis, SUM(w.Ile) FROM Wydatki w JOIN KategorieWydatkow k ON k.Id = w.IdKategoriaWydatki "
            "WHERE strftime('%Y', w.Data) = '%1' GROUP BY k.Opis").arg(rok));
        Porownaj(Kwoty(t, kolumnaRoku), sql);
    }
    // Auto in 2014: 180 + 99,99 (31 December, 23:59).
    EXPECT_NEAR(ZSql(QStringLiteral("SELECT 'Auto', SUM(Ile) FROM Wydatki WHERE IdKategoriaWydatki = 101 AND "
                                    "strftime('%Y', Data) = '2014'")).value(QStringLiteral("Auto")),
                279.99, 1e-9);
    EXPECT_EQ(Tabela("WydatkiKategoriiNaRok").IloscWierszyDanych(), 4);
}

// ---- the averages table: the number of periods is rounded, halves to even --------------------------

namespace {

struct TOkresySrednich {
    const char* nazwa;
    const char* ostatni;      // the second expense's date; the first is 2014-01-01 00:00
    const char* naDzien;      // "Wydatki na dzień:  …"
    const char* iloscNaDzien; // "Ilość dokonantch wydatków na dzień: …"
};

class SrednieZaokraglenie : public TTestBazy, public ::testing::WithParamInterface<TOkresySrednich> {};

}  // namespace

TEST_P(SrednieZaokraglenie, IloscOkresow) {
    const TOkresySrednich& p = GetParam();
    UstawFormatyProgramu();
    Otworz();
    {
        TSurowaBaza b(Sciezka());
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\";");
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES (101, 'Auto', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Waga\", \"Usuniety\") VALUES (131, 'Jan', 'Nowak', 1, 0);"));
        b.Wykonaj(QStringLiteral("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", "
                                 "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                                 "(101, 10, 1, '2014-01-01 00:00', 131, '', 0), (101, 20, 1, '%1', 131, '', 0);")
                      .arg(QString::fromUtf8(p.ostatni)));
    }
    auto db = Otworz();
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(*db->Analiza(), QStringLiteral("Srednie"));
    QStringList teksty;
    for (const auto& r : t.wiersze) teksty << r.komorki[4].tekst;
    EXPECT_TRUE(teksty.contains(U(p.naDzien))) << teksty.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(teksty.contains(U(p.iloscNaDzien))) << teksty.join(QLatin1Char('\n')).toStdString();
    // Without incomes there is no figure to give.
    EXPECT_TRUE(teksty.contains(U("Przychody na dzień:  (brak danych)")));
}

INSTANTIATE_TEST_SUITE_P(
    Przeglad, SrednieZaokraglenie,
    ::testing::Values(
        // 2,5 days count as 2 (halves to even): 30 / 2; 3,5 days as 4: 30 / 4.
        TOkresySrednich{"dwa_i_pol", "2014-01-03 12:00", "Wydatki na dzień:  15,00 zł",
                        "Ilość dokonantch wydatków na dzień: 1,00"},
        TOkresySrednich{"trzy_i_pol", "2014-01-04 12:00", "Wydatki na dzień:  7,50 zł",
                        "Ilość dokonantch wydatków na dzień: 0,50"},
        // Less than half a day counts as no day: the whole amount and the count as they are.
        TOkresySrednich{"zero", "2014-01-01 10:00", "Wydatki na dzień:  30,00 zł",
                        "Ilość dokonantch wydatków na dzień: 2"}),
    [](const ::testing::TestParamInfo<TOkresySrednich>& i) { return std::string(i.param.nazwa); });
