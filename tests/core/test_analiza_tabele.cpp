// Every analysis table over one small fixed data file, compared with the expected text kept in
// tests/data/analiza (header, rows, footer, sort order).  KASOMIR_ZAPISZ_WZORCE=1 rewrites the
// expected files from the current output, for a deliberate change.

#include "BazaTestowa.h"
#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace bazatestowa;

namespace {

// Builds QStrings from UTF-8 literals, so Polish labels such as "Zwierzęta" survive.
QString U(const char* s) { return QString::fromUtf8(s); }

class TabeleAnaliz : public TTestBazy {
protected:
    // The first Otworz only creates the schema. Raw SQL then empties the entry tables and inserts
    // fixed rows. The second Otworz is required so the program loads those rows; fDb opened before
    // the inserts would not see them.
    void SetUp() override {
        TTestBazy::SetUp();
        Otworz();  // creates the file with its schema
        TSurowaBaza b(Sciezka());
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\"; DELETE FROM \"Oszczednosci\";");
        // "Zwierzęta" has no expenses. It is left in to check that unused categories stay out of
        // the tables.
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Auto', 0, 1), (102, 'Dom', 0, 1), (103, 'Jedzenie', 0, 1), (104, 'Zwierzęta', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategoriePrzychodow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(111, 'Pensja', 0, 1), (112, 'Premia', 0, 1), (113, 'Zwrot podatku', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategorieOszczednosci\" (\"Id\", \"Opis\", \"Usuniety\", \"MoznaZaplacic\", "
                    "\"Dlug\", \"Waga\") VALUES (121, 'Portfel', 0, 1, 0, 1), (122, 'Rachunek', 0, 1, 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Waga\", \"Usuniety\") VALUES "
                    "(131, 'Jan', 'Nowak', 1, 0), (132, 'Ewa', 'Nowak', 1, 0);"));
        // Two savings balances on the same date, one per savings category.
        b.Wykonaj(U("INSERT INTO \"Oszczednosci\" (\"IdKategoriaOszczednosci\", \"Ile\", \"Data\", \"TypOszczednosci\") "
                    "VALUES (121, 350.5, '2014-01-01 08:00', 1), (122, 12400, '2014-01-01 08:00', 1);"));
        // Expenses over two years, two persons and two savings categories; one day of the week twice.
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
                    "(101, 99.99, 121, '2014-09-01 16:20', 131, '', 0);"));
        b.Wykonaj(U("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(111, 3200.0, 122, '2013-11-10 08:00', 131, '', 0),"
                    "(111, 3200.0, 122, '2014-01-10 08:00', 131, '', 0),"
                    "(112, 800.0, 122, '2014-01-20 08:00', 132, '', 0),"
                    "(113, 412.0, 121, '2014-02-14 08:00', 132, '', 0),"
                    "(111, 3350.0, 122, '2014-09-10 08:00', 131, '', 0);"));
        fDb = Otworz();
    }

    // Expected files live under KASOMIR_TEST_DATA/analiza.
    QString Wzorzec(const QString& nazwa) const {
        return QDir(QString::fromLocal8Bit(qgetenv("KASOMIR_TEST_DATA"))).filePath(QStringLiteral("analiza/") + nazwa);
    }

    // The text always ends with one newline, as it does in the stored file. With
    // KASOMIR_ZAPISZ_WZORCE set, the file is rewritten and nothing is compared. Otherwise an empty
    // read is reported as a missing expected file before the text comparison.
    void Porownaj(const QString& nazwa, const QStringList& linie) {
        const QString tekst = linie.join(QLatin1Char('\n')) + QLatin1Char('\n');
        const QString plik = Wzorzec(nazwa);
        if (qEnvironmentVariableIsSet("KASOMIR_ZAPISZ_WZORCE")) {
            QDir().mkpath(QFileInfo(plik).path());
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(tekst.toUtf8());
            return;
        }
        const QString oczekiwany = QString::fromUtf8(ZawartoscPliku(plik));
        EXPECT_FALSE(oczekiwany.isEmpty()) << "missing expected file " << plik.toStdString();
        EXPECT_EQ(tekst, oczekiwany) << nazwa.toStdString();
    }

    std::unique_ptr<TProjektDB> fDb;
};

}  // namespace

TEST_F(TabeleAnaliz, EveryCommandOverAllData) {
    for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
        // Commands that need a category get "Pensja" when their name starts with "Przychody" and
        // "Jedzenie" otherwise. Both categories have entries.
        const QString kategoria = p.kategoria ? (p.nazwa.startsWith(QLatin1String("Przychody")) ? U("Pensja") : U("Jedzenie"))
                                              : QString();
        const TTabelaAnalizy t = ZbudujTabeleAnalizy(*fDb->Analiza(), p.nazwa, {}, kategoria);
        Porownaj(p.nazwa + QStringLiteral(".txt"), t.WierszeTekstu());
        // The footer's values of one pass are those of each column by itself.
        const std::vector<double> stopki = t.WartosciStopki();
        ASSERT_EQ(stopki.size(), t.kolumny.size());
        // Exact equality is used because both paths must sum the same values in the same way.
        for (int k = 0; k < int(stopki.size()); ++k) EXPECT_EQ(stopki[size_t(k)], t.WartoscStopki(k)) << p.nazwa.toStdString();
    }
}

TEST_F(TabeleAnaliz, CommandsFilteredToAYearAndAMonth) {
    const TOkres rok = TOkres::WRoku(2014);
    const TOkres miesiac = TOkres::WMiesiacu(U("luty 2014"));
    for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
        // Only commands flagged for a period get a "-2014" file. Only those flagged for a month
        // get a "-luty2014" file.
        if (p.okres)
            Porownaj(p.nazwa + QStringLiteral("-2014.txt"), ZbudujTabeleAnalizy(*fDb->Analiza(), p.nazwa, rok).WierszeTekstu());
        if (p.miesiac)
            Porownaj(p.nazwa + QStringLiteral("-luty2014.txt"),
                     ZbudujTabeleAnalizy(*fDb->Analiza(), p.nazwa, miesiac).WierszeTekstu());
    }
}

TEST_F(TabeleAnaliz, FilteredSharesUseTheAllTimeTotal) {
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(*fDb->Analiza(), QStringLiteral("WydatkiPoKategoriachMalejaco"),
                                                 TOkres::WRoku(2014));
    // 2014 holds 1784.69 of 3320.09 spent in all: the average share stays well below 100 %.
    EXPECT_LT(t.WartoscStopki(3) * t.IloscWierszyDanych(), 100.0);
    EXPECT_NEAR(t.WartoscStopki(1), 1784.69, 1e-9);
}

TEST_F(TabeleAnaliz, DeletedEntriesAndZeroAmounts) {
    TKolekcjeDanych& k = *fDb->Kolekcje();
    // Amounts are changed only in the in-memory collections. The table built next is expected to
    // reflect them without saving.
    for (const auto& w : k.Wydatki()) w->SetIle(0.0);
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(*fDb->Analiza(), QStringLiteral("WydatkiMalejaco"));
    // All 9 expenses remain as rows even at zero.
    ASSERT_EQ(t.IloscWierszyDanych(), 9);
    for (const auto& w : t.wiersze) {
        EXPECT_EQ(w.komorki[3].wartosc, 0.0);  // the largest is taken as 1
        EXPECT_EQ(w.komorki[4].wartosc, 0.0);
    }
    // Marking one entry as deleted must drop its row, leaving 8.
    k.Wydatki()[0]->SetZmiany(Usunieto);
    EXPECT_EQ(ZbudujTabeleAnalizy(*fDb->Analiza(), QStringLiteral("WydatkiMalejaco")).IloscWierszyDanych(), 8);
}

TEST_F(TabeleAnaliz, CategoryQuestionOffersUsedCategoriesSorted) {
    // Only categories with entries are offered, sorted by name. "Zwierzęta" has no expense, so
    // three remain. All three income categories have entries.
    EXPECT_EQ(KategorieDoWyboru(*fDb->Analiza(), false), (QStringList{U("Auto"), U("Dom"), U("Jedzenie")}));
    EXPECT_EQ(KategorieDoWyboru(*fDb->Analiza(), true), (QStringList{U("Pensja"), U("Premia"), U("Zwrot podatku")}));
    // Nothing chosen: an empty table.
    EXPECT_TRUE(ZbudujTabeleAnalizy(*fDb->Analiza(), QStringLiteral("WydatkiDlaKategorii")).wiersze.empty());
}

TEST_F(TabeleAnaliz, IncomesByCategoryAscendingShowCategories) {
    // Income totals per category are: Zwrot podatku 412, Premia 800, Pensja 3200 + 3200 + 3350 =
    // 9750. Ascending order therefore puts them first, middle and last.
    const TTabelaAnalizy t = ZbudujTabeleAnalizy(*fDb->Analiza(), QStringLiteral("PrzychodyPoKategoriachRosnaco"));
    ASSERT_EQ(t.wiersze.size(), 3u);
    EXPECT_EQ(t.wiersze[0].komorki[0].tekst, U("Zwrot podatku"));
    EXPECT_EQ(t.wiersze[2].komorki[0].tekst, U("Pensja"));
}

// Numbers in grid cells: the shortest text that reads back as the same double, with the
// program's separator; amounts, ordinals and per cents take a quicker path that must agree.
TEST(TekstLiczby, ShortestTextReadsBackAndUsesTheSeparator) {
    const struct {
        double v;
        const char* tekst;
    } przypadki[] = {{0.0, "0"},         {-0.0, "0"},           {1.0, "1"},           {100000.0, "100000"},
                     {12.5, "12,5"},     {12.05, "12,05"},      {-3.1, "-3,1"},       {0.0001, "0,0001"},
                     {3.5124, "3,5124"}, {0.1 + 0.2, "0,30000000000000004"},          {1.0 / 3.0, "0,3333333333333333"},
                     {99999999999999.98, "99999999999999.98"},  {1e20, "100000000000000000000"}};
    for (const auto& p : przypadki) {
        QString oczekiwany = QString::fromLatin1(p.tekst);
        // Expected texts are written with '.' and switched to the ',' separator before comparing.
        oczekiwany.replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(NajkrotszyTekstLiczby(p.v, QLatin1Char(',')), oczekiwany) << p.tekst;
    }
    // Every amount in grosze and every per cent to four decimals up to a bound reads back.
    for (int m = -20000; m <= 20000; m += 7) {
        for (double skala : {1.0, 100.0, 10000.0}) {
            const double v = m / skala;
            const QString t = NajkrotszyTekstLiczby(v, QLatin1Char('.'));
            bool ok = false;
            EXPECT_EQ(t.toDouble(&ok), v) << qPrintable(t);
            EXPECT_TRUE(ok);
            EXPECT_FALSE(t.endsWith(QLatin1Char('0')) && t.contains(QLatin1Char('.'))) << qPrintable(t);
        }
    }
}
