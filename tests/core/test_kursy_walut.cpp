// The rate table: the API's JSON and a saved page of the old layout both read, names the map
// does not know stay convertible, the worked examples come out as computed by hand, and a
// failed download (served by a loopback server) leaves the previous table in use.  Also the
// command line's "kursy".

#include "SerwerTestowy.h"
#include "online/Siec.h"
#include "tools/KursyWalut.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A table as the bank's API gives it, shortened; "nowa waluta (Atlantyda)" is unknown to the map.
const QByteArray kJson = R"j([{"table":"A","no":"241/A/NBP/2026","effectiveDate":"2026-12-11","rates":[
 {"currency":"bat (Tajlandia)","code":"THB","mid":0.1123},
 {"currency":"dolar amerykański","code":"USD","mid":3.0},
 {"currency":"euro","code":"EUR","mid":4.1234},
 {"currency":"forint (Węgry)","code":"HUF","mid":0.012},
 {"currency":"rand (Republika Południowej Afryki)","code":"ZAR","mid":0.2031},
 {"currency":"nowa waluta (Atlantyda)","code":"ATL","mid":2.5},
 {"currency":"SDR (MFW)","code":"XDR","mid":5.0123},
 {"currency":"zero","code":"ZER","mid":0},
 {"currency":"ujemna","code":"NEG","mid":-1.5},
 {"currency":"tekst","code":"TXT","mid":"3,2"},
 {"currency":"zly kod","code":"usd1","mid":3.1},
 {"code":"BEZ","mid":1.0}
]}])j";

// A page of the bank's old layout: a header row and rows "name/code/rate/".
const char* const kStrona = R"s(<html><head><title>Kursy</title></head><body>
<p class="nag">Tabela nr 175/A/NBP/2014 z dnia 2014-09-10</p>
<p align="justify">Kursy średnie walut obcych w złotych</p>
<table cellpadding="0" cellspacing="0" border="0" width="341" class="pad5">
<tr>
<th class="lgby2">Nazwa waluty</th>
<th class="lgby2">Kod waluty</th>
<th class="lgby2">Kurs średni</th>
</tr>
<tr>
<td class="bgt1 left">dolar amerykański</td>
<td class="bgt1 right">1 USD</td>
<td class="bgt1 right">3,0000</td>
</TR>
<tr>
<td class="bgt2 left">forint (Węgry)</td>
<td class="bgt2 right">100 HUF</td>
<td class="bgt2 right"><b>1,2000</b></td>
</tr>
<tr>
<td class="bgt1 left">euro</td>
<td class="bgt1 right">1 EUR</td>
<td class="bgt1 right">4,1234</td>
</tr>
</table></body></html>
)s";

// Returns the symbols in the table's current order, which is the order the assertions check.
QStringList Symbole(const TKursyWalut& k) {
    QStringList s;
    for (const TKursWaluty& w : k.Kursy()) s << w.GetSymbol();
    return s;
}

TEST(KursyWalut, TheApiTableReadsWithCountriesTheZlotyRowAndItsOrder) {
    TKursyWalut k;
    int wywolania = 0;
    // The completion callback must fire once for the parse.
    k.fOnPobieranieZakonczone = [&] { ++wywolania; };
    ASSERT_TRUE(k.ParsujTabele(kJson));
    EXPECT_EQ(wywolania, 1);
    // The heading is built from the JSON's no and effectiveDate.
    EXPECT_EQ(k.KursyZDnia(), QStringLiteral("Tabela nr 241/A/NBP/2026 z dnia 2026-12-11"));
    // Sorted by country (empty first), then code; the rows with no usable rate are gone.
    EXPECT_EQ(Symbole(k), (QStringList{"ATL", "XDR", "PLN", "ZAR", "THB", "EUR", "USD", "HUF"}));
    // Index 6 is USD in the order above.
    const TKursWaluty& usd = k.Kursy()[6];
    EXPECT_EQ(usd.Kraj(), QStringLiteral("USA"));
    // The code gains a unit count, 1 here.
    EXPECT_EQ(usd.KodWaluty(), QStringLiteral("1 USD"));
    // The rate is written with a comma and four decimals: 3.0 becomes 3,0000.
    EXPECT_EQ(usd.KursSredni(), QStringLiteral("3,0000"));
    EXPECT_EQ(k.Kursy()[3].Kraj(), QStringLiteral("RPA"));  // today's name of the rand
    // Index 2 is the added złoty row. Its choice text is country, dash, name.
    EXPECT_EQ(k.Kursy()[2].TekstWyboru(), QStringLiteral("Polska - złoty"));
    EXPECT_EQ(k.Kursy()[0].Kraj(), QString());
    // With no country, the choice text starts with the code instead.
    EXPECT_EQ(k.Kursy()[0].TekstWyboru(), QStringLiteral("ATL - nowa waluta (Atlantyda)"));
    // The drop-down offers exactly the convertible currencies, the unknown one by its code.
    EXPECT_EQ(k.NazwyWalut().size(), 8);
    EXPECT_TRUE(k.NazwyWalut().contains(QStringLiteral("ATL - nowa waluta (Atlantyda)")));
    EXPECT_TRUE(k.NazwyWalut().contains(QStringLiteral("Unia Europejska - euro")));
}

TEST(KursyWalut, TheWorkedExamples) {
    TKursyWalut k;
    ASSERT_TRUE(k.ParsujTabele(kJson));
    // 1000 zł of savings buy 1000 / 4.1234 = 242.51831... EUR.
    bool euro = false;
    for (const TWierszKursow& w : k.WierszeTabeli(1000.0)) {
        if (w.symbol != QLatin1String("EUR")) continue;
        euro = true;
        // The rate column adds " zł", and the amount column gives savings divided by rate to four
        // decimals, followed by the symbol.
        EXPECT_EQ(w.kurs, QStringLiteral("4,1234 zł"));
        EXPECT_EQ(w.ilosc, QStringLiteral("242,5183 EUR"));
    }
    EXPECT_TRUE(euro);
    // Thousands get the blank separator: 1 000 000 zł / 3 = 333 333.3333 USD.
    for (const TWierszKursow& w : k.WierszeTabeli(1000000.0)) {
        if (w.symbol == QLatin1String("USD")) {
            EXPECT_EQ(w.ilosc, QStringLiteral("333 333,3333 USD"));
        }
    }

    // 100 USD at 3.0 into forints at 1.2 per 100: 100 x (100/1.2) / (1/3.0) = 25000.
    TKursyWalut s;
    // s reads the old-layout page, where HUF is quoted per 100 units.
    ASSERT_TRUE(s.ParsujTabele(kStrona));
    // USD is 3.0 zł per unit and HUF is 1.2 / 100 = 0.012 zł per unit, so 100 USD = 300 zł = 25000
    // HUF. The result shows two decimals with symbols in brackets.
    EXPECT_EQ(s.PrzeliczWalute(QStringLiteral("USA - dolar amerykański"), QStringLiteral("Węgry - forint (Węgry)"), 100),
              QStringLiteral("100,00 [USD] = 25000,00 [HUF]"));
    // Names match regardless of letter case, and the reverse direction gives back 100.
    EXPECT_EQ(s.PrzeliczWalute(QStringLiteral("węgry - FORINT (węgry)"), QStringLiteral("usa - dolar amerykański"), 25000),
              QStringLiteral("25000,00 [HUF] = 100,00 [USD]"));
    // The page has no złoty row of its own, yet złoty converts: 1000 / 4.1234 = 242.518, rounded
    // to 242,52.
    EXPECT_EQ(s.PrzeliczWalute(QStringLiteral("Polska - złoty"), QStringLiteral("Unia Europejska - euro"), 1000),
              QStringLiteral("1000,00 [PLN] = 242,52 [EUR]"));
}

TEST(KursyWalut, ACurrencyUnknownToTheMapConvertsByItsCode) {
    TKursyWalut k;
    ASSERT_TRUE(k.ParsujTabele(kJson));
    // 10 ATL at 2.5 zł = 25 zł = 25 / 3.0 USD.
    EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("ATL - nowa waluta (Atlantyda)"), QStringLiteral("USA - dolar amerykański"), 10),
              QStringLiteral("10,00 [ATL] = 8,33 [USD]"));
    // Przelicz also takes bare codes in any letter case: 10 at 2.5 gives 25 zł.
    EXPECT_DOUBLE_EQ(k.Przelicz(QStringLiteral("atl"), QStringLiteral("PLN"), 10), 25.0);
    // Names that are not in the table convert to nothing.
    EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("Litwa - lit litewski"), QStringLiteral("Polska - złoty"), 1), QString());
    // ZER was dropped for its zero rate, so its name matches nothing.
    EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("ZER - zero"), QStringLiteral("Polska - złoty"), 1), QString());
    // An old name of a renamed currency finds today's row of its country.
    EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("RPA - rand (RPA)"), QStringLiteral("Polska - złoty"), 100),
              QStringLiteral("100,00 [ZAR] = 20,31 [PLN]"));
}

TEST(KursyWalut, TwoCurrenciesOfOneCountryEachConvertWithTheirOwnRate) {
    TKursyWalut k;
    // Two rows of one country, with rates of 2.0 and 4.0.
    ASSERT_TRUE(k.ParsujTabele(R"j([{"no":"1","effectiveDate":"2026-01-02","rates":[
        {"currency":"lew bułgarski","code":"BGN","mid":2.0},
        {"currency":"lew (Bułgaria)","code":"BGL","mid":4.0}]}])j"));
    // Each name converts at its own row's rate, so matching does not stop at the country.
    EXPECT_EQ(k.Przelicz(QStringLiteral("Bułgaria - lew bułgarski"), QStringLiteral("Polska - złoty"), 1), 2.0);
    EXPECT_EQ(k.Przelicz(QStringLiteral("Bułgaria - lew (Bułgaria)"), QStringLiteral("Polska - złoty"), 1), 4.0);
}

TEST(KursyWalut, ASavedPageOfTheOldLayoutStillReads) {
    TKursyWalut k;
    ASSERT_TRUE(k.ParsujTabele(kStrona));
    EXPECT_EQ(k.KursyZDnia(), QStringLiteral("Tabela nr 175/A/NBP/2014 z dnia 2014-09-10"));
    EXPECT_EQ(k.KursyOpis(), QStringLiteral("Kursy średnie walut obcych w złotych"));
    // The header row reads as a row without a rate: kept in the list, never shown or converted.
    ASSERT_EQ(k.Kursy().size(), 5u);
    // WierszeTabeli leaves out the header row.
    EXPECT_EQ(k.WierszeTabeli(0).size(), 4u);
    const TKursWaluty* huf = k.ZnajdzWalute(QStringLiteral("HUF"));
    ASSERT_NE(huf, nullptr);
    // The 100 in "100 HUF" becomes the multiplier, while the rate stays as printed, per 100 units.
    EXPECT_EQ(huf->GetMnoznik(), 100.0);
    EXPECT_EQ(huf->GetKursSredni(), 1.2);
    EXPECT_EQ(huf->Kraj(), QStringLiteral("Węgry"));

    // The same page as the bank wrote it, in ISO-8859-2, and with Windows line ends.
    QStringEncoder koder("ISO-8859-2");
    // The page is re-encoded from UTF-8 into ISO-8859-2 with CRLF line ends. It must still read
    // back the Polish letters and the description line.
    ASSERT_TRUE(koder.isValid());
    const QByteArray latin2 = koder.encode(QString::fromUtf8(kStrona).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    ASSERT_FALSE(koder.hasError());
    TKursyWalut k2;
    ASSERT_TRUE(k2.ParsujTabele(latin2));
    EXPECT_EQ(k2.ZnajdzWalute(QStringLiteral("HUF"))->NazwaWaluty(), QStringLiteral("forint (Węgry)"));
    EXPECT_EQ(k2.KursyOpis(), QStringLiteral("Kursy średnie walut obcych w złotych"));
}

TEST(KursyWalut, WhatIsNoTableLeavesOnlyTheZlotyRow) {
    // Every input lacks a usable table: empty, non-JSON, wrongly shaped, cut off, a maintenance
    // page, or raw bytes.
    const QByteArray przypadki[] = {
        "", "[]", "{}", "[{\"rates\":[]}]", "[1,2,3]", "{\"rates\":\"x\"}", "[{\"rates\":[{\"currency\":1}]}",
        "<html><body>Przerwa techniczna</body></html>", "\xff\xfe\x00<", "null",
    };
    for (const QByteArray& dane : przypadki) {
        SCOPED_TRACE(dane.toStdString());
        TKursyWalut k;
        EXPECT_FALSE(k.ParsujTabele(dane));
        // After a failed parse only the złoty row remains.
        ASSERT_EQ(k.Kursy().size(), 1u);
        EXPECT_EQ(k.Kursy()[0].TekstWyboru(), QStringLiteral("Polska - złoty"));
        // MaKursy reports no table even though one row exists.
        EXPECT_FALSE(k.MaKursy());
        EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("USA - dolar amerykański"), QStringLiteral("Polska - złoty"), 1),
                  QString());
        // Before any table the drop-down offers the map's currencies.
        EXPECT_TRUE(k.NazwyWalut().contains(QStringLiteral("USA - dolar amerykański")));
    }
}

TEST(KursWaluty, DerivedValues) {
    struct {
        const char* kod;
        const char* kurs;
        const char* symbol;
        double mnoznik;
        // NaN marks the cases where no numeric rate can be derived.
        double kursLiczba;  // NaN: no rate
    } const przypadki[] = {
        {"1 USD", "3,0000", "USD", 1, 3.0},
        {"100 huf", "1,2", "HUF", 100, 1.2},
        {"USD", "3.5", "USD", 1, 3.5},  // no number in the code: one unit
        {"0 XYZ", "2", "XYZ", 1, 2.0},  // a zero unit would divide by zero
        {"US", "3", "", 1, 3.0},
        {"1 EUR", "abc", "EUR", 1, NAN},
        {"1 EUR", "0", "EUR", 1, NAN},
        {"1 EUR", "-4", "EUR", 1, NAN},
        {"1 EUR", "", "EUR", 1, NAN},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod + std::string(" / ") + p.kurs);
        // Built from a name, a code text and a rate text. The symbol, multiplier and numeric rate
        // are derived from these.
        const TKursWaluty k(QStringLiteral("x"), QString::fromUtf8(p.kod), QString::fromUtf8(p.kurs), QString());
        EXPECT_EQ(k.GetSymbol(), QString::fromUtf8(p.symbol));
        EXPECT_EQ(k.GetMnoznik(), p.mnoznik);
        // NaN never compares equal to itself, so it is checked with isnan.
        if (std::isnan(p.kursLiczba)) EXPECT_TRUE(std::isnan(k.GetKursSredni()));
        else EXPECT_EQ(k.GetKursSredni(), p.kursLiczba);
    }
}

// ---- the download -------------------------------------------------------------------------------

void Czekaj(const TKursyWalut& k) {
    // Pumps events until the download ends or 20 seconds pass. The reply arrives only through the
    // event loop, and the limit stops a stuck download from hanging the test.
    QElapsedTimer t;
    t.start();
    while (k.TrwaPobieranie() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(KursyWalutPobieranie, AFailedDownloadKeepsThePreviousTableAndSaysSo) {
    TSerwerTestowy serwer;
    ASSERT_TRUE(serwer.Dziala());
    // /kursy serves the JSON and /smieci an HTML page with no table. /ucieta announces the full
    // length but sends only the first 100 bytes.
    serwer.UstawPlik(QStringLiteral("/kursy"), kJson);
    serwer.UstawPlik(QStringLiteral("/smieci"), "<html>Przerwa techniczna</html>", "text/html");
    serwer.Ustaw(QStringLiteral("/ucieta"),
                 [](QTcpSocket* s) { TSerwerTestowy::OdpowiedzUcieta(s, kJson.size(), kJson.left(100)); });
    // The cache file is removed so the first table must come from the server.
    QFile::remove(TKursyWalut::PlikPamieci());

    // The download address is taken from this variable.
    qputenv("KASOMIR_ADRES_KURSOW", serwer.Adres(QStringLiteral("/kursy")).toUtf8());
    TKursyWalut k;
    int wywolania = 0;
    k.fOnPobieranieZakonczone = [&] { ++wywolania; };
    k.PobierzKursyWalut();
    // The download runs asynchronously and is still in progress right after the call.
    EXPECT_TRUE(k.TrwaPobieranie());
    k.PobierzKursyWalut();  // ignored while one runs
    Czekaj(k);
    EXPECT_EQ(wywolania, 1);
    // The server saw one request, so the second call sent none.
    EXPECT_EQ(serwer.Zapytania(QStringLiteral("/kursy")), 1);
    EXPECT_TRUE(k.MaKursy());
    EXPECT_EQ(k.Komunikat(), QString());
    // A successful download writes the cache file.
    EXPECT_TRUE(QFile::exists(TKursyWalut::PlikPamieci()));

    // A missing table, a page that is no table, a cut-off download: the table stays.
    for (const char* sciezka : {"/nie-ma", "/smieci", "/ucieta"}) {
        // /nie-ma has no route, so the server answers with 404.
        SCOPED_TRACE(sciezka);
        qputenv("KASOMIR_ADRES_KURSOW", serwer.Adres(QString::fromUtf8(sciezka)).toUtf8());
        k.PobierzKursyWalut();
        Czekaj(k);
        EXPECT_TRUE(k.MaKursy());
        // The heading is still that of the first table.
        EXPECT_EQ(k.KursyZDnia(), QStringLiteral("Tabela nr 241/A/NBP/2026 z dnia 2026-12-11"));
        EXPECT_TRUE(k.Komunikat().startsWith(QStringLiteral("Nie udało się pobrać aktualnej tabeli kursów (")))
            << k.Komunikat().toStdString();
        EXPECT_TRUE(k.Komunikat().endsWith(QStringLiteral("pokazano poprzednią tabelę."))) << k.Komunikat().toStdString();
    }

    // A new run of the program with the server gone takes the cached table of the last one.
    TKursyWalut nowy;
    // A fresh object takes the cached table when the server answers 404, and its message names the
    // status.
    qputenv("KASOMIR_ADRES_KURSOW", serwer.Adres(QStringLiteral("/nie-ma")).toUtf8());
    nowy.PobierzKursyWalut();
    Czekaj(nowy);
    EXPECT_EQ(nowy.ZnajdzWalute(QStringLiteral("EUR"))->KursSredni(), QStringLiteral("4,1234"));
    EXPECT_TRUE(nowy.Komunikat().contains(QLatin1String("404"))) << nowy.Komunikat().toStdString();

    // Without any cached table there is nothing but the złoty row, and the reason.
    QFile::remove(TKursyWalut::PlikPamieci());
    // With no cache there is nothing to fall back on.
    TKursyWalut pusty;
    pusty.PobierzKursyWalut();
    Czekaj(pusty);
    EXPECT_FALSE(pusty.MaKursy());
    EXPECT_TRUE(pusty.Komunikat().endsWith(QLatin1String(").")));
    // Unset so that later tests use the default address.
    qunsetenv("KASOMIR_ADRES_KURSOW");
}

// Rates as small as the bank publishes them today: one unit of these is worth less than a grosz
// or carries more than four decimals.
const QByteArray kJsonMale = R"j([{"table":"A","no":"1/A/NBP/2027","effectiveDate":"2027-01-04","rates":[
 {"currency":"dolar amerykański","code":"USD","mid":3.6512},
 {"currency":"hrywna (Ukraina)","code":"UAH","mid":0.0871},
 {"currency":"rupia indonezyjska","code":"IDR","mid":0.00024631},
 {"currency":"won południowokoreański","code":"KRW","mid":0.002854},
 {"currency":"forint (Węgry)","code":"HUF","mid":0.010946},
 {"currency":"peso chilijskie","code":"CLP","mid":0.004221}
]}])j";

// The expected codes raise the unit count by powers of ten until the rate fits four decimals.
// 0.00024631 × 10000 = 2.4631 and 0.002854 × 100 = 0.2854, while 0.0871 already fits.
TEST(KursyWalut, SmallRatesAreShownPerHundredOrTenThousandUnitsWithEveryDigit) {
    TKursyWalut k;
    ASSERT_TRUE(k.ParsujTabele(kJsonMale));
    struct Przypadek {
        const char *symbol, *kod, *kurs, *tabela;
    } przypadki[] = {
        {"USD", "1 USD", "3,6512", "3,6512 zł"},
        {"UAH", "1 UAH", "0,0871", "0,0871 zł"},
        {"IDR", "10000 IDR", "2,4631", "2,4631 zł"},
        {"KRW", "100 KRW", "0,2854", "0,2854 zł"},
        {"HUF", "100 HUF", "1,0946", "1,0946 zł"},
        {"CLP", "100 CLP", "0,4221", "0,4221 zł"},
    };
    // The rows are computed once, for 1000 zł of savings, and each case searches them by symbol.
    const std::vector<TWierszKursow> wiersze = k.WierszeTabeli(1000.0);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.symbol);
        const TKursWaluty* w = k.ZnajdzWalute(QString::fromUtf8(p.symbol));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->KodWaluty(), QString::fromUtf8(p.kod));
        EXPECT_EQ(w->KursSredni(), QString::fromUtf8(p.kurs));
        bool jest = false;
        for (const TWierszKursow& r : wiersze)
            if (r.symbol == QString::fromUtf8(p.symbol)) {
                jest = true;
                EXPECT_EQ(r.kod, QString::fromUtf8(p.kod));
                // The rate column shows the rate for the displayed unit count, not per single
                // unit.
                EXPECT_EQ(r.kurs, QString::fromUtf8(p.tabela));
            }
        EXPECT_TRUE(jest);
    }
    // Conversions are those of the rate per one unit: 100 zł buy 100 / 0.002854 won.
    EXPECT_NEAR(k.Przelicz(QStringLiteral("PLN"), QStringLiteral("KRW"), 100.0), 100.0 / 0.002854, 1e-6);
    // 1e6 IDR × 0.00024631 zł, divided by 3.6512 zł per USD.
    EXPECT_NEAR(k.Przelicz(QStringLiteral("IDR"), QStringLiteral("USD"), 1e6), 1e6 * 0.00024631 / 3.6512, 1e-9);
    // 1 / 0.002854 = 350.386, shown as 350,39.
    EXPECT_EQ(k.PrzeliczWalute(QStringLiteral("PLN"), QStringLiteral("KRW"), 1.0), QStringLiteral("1,00 [PLN] = 350,39 [KRW]"));
}

// ---- kasomir-cli kursy --------------------------------------------------------------------------

struct TWynikCli {
    // Stays -1 when the process did not exit normally.
    int kod = -1;
    // Standard output split into lines, without the trailing empty one.
    QStringList linie;
    QString bledy;
};

// Runs the command without blocking the event loop, so the test's server can answer it.
TWynikCli Cli(const QStringList& argumenty, const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment()) {
    // The CLI's path comes from KASOMIR_CLI, and the tests skip when it is unset.
    const QString program = qEnvironmentVariable("KASOMIR_CLI");
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    // The first argument is always kursy.
    p.start(program, QStringList{QStringLiteral("kursy")} + argumenty);
    QElapsedTimer t;
    t.start();
    // Polls with short waits while processing events, because the test's server answers through
    // this process's event loop and would never reply during a blocking wait. The loop gives up
    // after 30 seconds.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(20);
    }
    QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The final newline would otherwise leave an empty last element.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    // An abnormal exit is reported as -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, linie, QString::fromUtf8(p.readAllStandardError())};
}

TEST(KursyCli, TableAndConversionFromAServerOrASavedFile) {
    if (qEnvironmentVariable("KASOMIR_CLI").isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run through CTest)";
    TSerwerTestowy serwer;
    serwer.UstawPlik(QStringLiteral("/kursy"), kJson);
    QTemporaryDir folder;
    const QString strona = folder.filePath(QStringLiteral("kursy.html"));
    {
        QFile f(strona);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kStrona);
    }

    // The table is taken from the loopback server.
    TWynikCli w = Cli({QStringLiteral("--zrodlo"), serwer.Adres(QStringLiteral("/kursy"))});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Ten lines: the heading, the column header and eight currency rows.
    ASSERT_EQ(w.linie.size(), 10);
    EXPECT_EQ(w.linie[0], QStringLiteral("Tabela nr 241/A/NBP/2026 z dnia 2026-12-11"));
    EXPECT_EQ(w.linie[1], QStringLiteral("Kraj\tNazwa waluty\tKod waluty\tSymbol\tKurs średni"));
    // Fields are tab-separated, and the rate has a point and four decimals.
    EXPECT_TRUE(w.linie.contains(QStringLiteral("Unia Europejska\teuro\t1 EUR\tEUR\t4.1234")));
    // The unknown currency's country field is empty, and its code gets the 1 prefix.
    EXPECT_TRUE(w.linie.contains(QStringLiteral("\tnowa waluta (Atlantyda)\t1 ATL\tATL\t2.5000")));

    // The table is read from the saved old-layout page, and the target currency is given by its
    // bare code.
    w = Cli({QStringLiteral("--zrodlo"), strona, QStringLiteral("--przelicz"), QStringLiteral("100"),
             QStringLiteral("USA - dolar amerykański"), QStringLiteral("HUF")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // The CLI prints a decimal point, unlike the comma of the strings the program shows.
    EXPECT_EQ(w.linie, QStringList{QStringLiteral("100.00 [USD] = 25000.00 [HUF]")});

    // The address the program uses comes from the environment when given.
    qputenv("KASOMIR_ADRES_KURSOW", serwer.Adres(QStringLiteral("/kursy")).toUtf8());
    // Without --zrodlo the address comes from KASOMIR_ADRES_KURSOW: 10 × 2.5 = 25.
    w = Cli({QStringLiteral("--przelicz"), QStringLiteral("10"), QStringLiteral("ATL"), QStringLiteral("PLN")});
    qunsetenv("KASOMIR_ADRES_KURSOW");
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.linie, QStringList{QStringLiteral("10.00 [ATL] = 25.00 [PLN]")});

    w = Cli({QStringLiteral("--zrodlo"), strona, QStringLiteral("--przelicz"), QStringLiteral("1"), QStringLiteral("XYZ"),
             QStringLiteral("PLN")});
    // An unknown currency gives exit code 1, with its name on standard error.
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QLatin1String("Nieznana waluta \"XYZ\""))) << w.bledy.toStdString();
    w = Cli({QStringLiteral("--zrodlo"), serwer.Adres(QStringLiteral("/nie-ma"))});
    // A failed download also gives 1, with the HTTP status on standard error.
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QLatin1String("404"))) << w.bledy.toStdString();
    // A malformed amount and an unknown option both give 2.
    EXPECT_EQ(Cli({QStringLiteral("--przelicz"), QStringLiteral("sto"), QStringLiteral("USD"), QStringLiteral("PLN")}).kod, 2);
    EXPECT_EQ(Cli({QStringLiteral("--nieznana")}).kod, 2);
}

TEST(KursyCli, CountriesInPolishOrderWhateverLanguageTheMachineSpeaks) {
    if (qEnvironmentVariable("KASOMIR_CLI").isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run through CTest)";
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("kursy.json"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kJsonMale);
    }
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The locale variables are forced to C, where byte order differs from Polish order.
    for (const char* zmienna : {"LANG", "LC_ALL", "LC_COLLATE", "LANGUAGE"}) srodowisko.insert(QString::fromLatin1(zmienna), QStringLiteral("C"));
    const TWynikCli w = Cli({QStringLiteral("--zrodlo"), plik}, srodowisko);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    QStringList kraje;
    // Skips the heading and the column header, then takes the first tab field of each row.
    for (int i = 2; i < w.linie.size(); ++i) kraje << w.linie[i].section(QLatin1Char('\t'), 0, 0);
    // "Ukraina" before "USA", "Węgry" after both: Polish order, not the bytes' order.
    EXPECT_EQ(kraje, (QStringList{QStringLiteral("Chile"), QStringLiteral("Indonezja"), QString::fromUtf8("Korea Południowa"),
                                  QStringLiteral("Polska"), QStringLiteral("Ukraina"), QStringLiteral("USA"),
                                  QString::fromUtf8("Węgry")}));
    // A row of the small-rates table printed per 100 units.
    EXPECT_TRUE(w.linie.contains(QString::fromUtf8("Korea Południowa\twon południowokoreański\t100 KRW\tKRW\t0.2854")))
        << w.linie.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// QCoreApplication provides the event loop the downloads, the server and QProcess rely on.
// UstawFormatyProgramu sets up the program's formats before any test runs, since the expected
// strings depend on them.
int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    UstawFormatyProgramu();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
