// The currency buttons and the update check in the main window, fed by a server of the test's
// own on the loopback address: the rate table with what the savings buy, the converter with its
// drop-downs, what both buttons say without a network, a view the user left while the table was
// on its way, and the information panel after the update check.  With KASOMIR_ZRZUTY set to a
// folder, pictures of the window are saved there.

#include "BudowaProgramu.h"
#include "online/Aktualizacje.h"
#include "tools/KursyWalut.h"
#include "ui/grid/Grid.h"
#include "ui/pages/KursyWalutGlowne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"
#include "ui/window/SprawdzanieAktualizacji.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"
#include "SerwerTestowy.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The household the window opens on: two savings entries of 100 and 900, so the savings total 1000
// zł. The rate table divides that 1000 by each rate to fill its last column.
const QStringList kDane = {
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto', 0, 1, 0, 2);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2026-12-01 08:00', '', 1), (2, 2, 900, '2026-12-02 09:00', '', 1);"),
};

// Rate table served at /kursy. It has nine currencies, and ATL is one the country map has no entry
// for. USD at 3.0 and HUF at 0.012 give round results in the converter: 100 USD is 300 zł, which
// is 25000 HUF.
const QByteArray kTabela = R"j([{"table":"A","no":"241/A/NBP/2026","effectiveDate":"2026-12-11","rates":[
 {"currency":"bat (Tajlandia)","code":"THB","mid":0.1123},
 {"currency":"dolar amerykański","code":"USD","mid":3.0},
 {"currency":"euro","code":"EUR","mid":4.1234},
 {"currency":"forint (Węgry)","code":"HUF","mid":0.012},
 {"currency":"frank szwajcarski","code":"CHF","mid":4.5512},
 {"currency":"funt szterling","code":"GBP","mid":4.8821},
 {"currency":"jen (Japonia)","code":"JPY","mid":0.024},
 {"currency":"nowa waluta (Atlantyda)","code":"ATL","mid":2.5},
 {"currency":"SDR (MFW)","code":"XDR","mid":5.0123}]}])j";

// Builds the update feed with the given version placed in the item description. The tests change
// only the version. They then read back the rating, the version verdict and the download link from
// the information panel.
QByteArray Kanal(const QByteArray& wersja) {
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item><title>Kasomir</title>"
           "<link>https://www.trelbox.example/kasomir/</link><description>Application Title: Kasomir Body: budżet "
           "Ikona_48x48: k.png Wersja: " + wersja + " Ocena: 4,8 Program: https://www.trelbox.example/pobierz/kasomir.zip"
           "</description></item></channel></rss>";
}

// Returns at once when the variable is unset or empty. processEvents lets pending layout and paint
// run first, so the picture shows what the checks just saw.
void Zrzut(QWidget& w, const char* nazwa) {
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa) + QStringLiteral(".png"));
}

// Looks up a ribbon button by its object name through the shared helper, so each test clicks the
// same buttons as a user.
QToolButton* Przycisk(TFormGlowny& okno, const char* nazwa) { return OknoTestowe::Przycisk(okno, nazwa); }

// Rates of currencies whose one unit is worth less than a grosz, as the API gives them.
const QByteArray kTabelaMalych = R"j([{"table":"A","no":"1/A/NBP/2027","effectiveDate":"2027-01-04","rates":[
 {"currency":"dolar amerykański","code":"USD","mid":3.6512},
 {"currency":"rupia indonezyjska","code":"IDR","mid":0.00024631},
 {"currency":"won południowokoreański","code":"KRW","mid":0.002854},
 {"currency":"forint (Węgry)","code":"HUF","mid":0.010946}]}])j";

// What the status bar says, once, when the update check reached a server and failed.
const QString kNieSprawdzono = QStringLiteral("Nie udało się pobrać informacji o aktualizacjach");

}  // namespace

// Each test runs between init and cleanup. Every test gets a fresh data folder, a fixed clock and
// a new loopback server. cleanup removes every variable the tests may set, so no address or time
// limit carries over into the next test.
class TestKursyOkno : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Path of the data file. Rozpocznij sets it, and PrzygotujPlik fills it with the rows before
    // any window opens.
    QString fPlik;
    // Loopback server that answers the window's downloads. It is reset in cleanup before the
    // temporary folder is removed.
    std::unique_ptr<TSerwerTestowy> fSerwer;

private Q_SLOTS:
    void init() {
        // The clock is fixed, so dates the program writes, such as a new first-run date, compare
        // to a known value.
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2026, 12, 13), QTime(10, 0))));
        // Anything the program caches goes inside the temporary folder, which Zakoncz removes
        // after each test.
        qputenv("XDG_CACHE_HOME", fKatalog->filePath(QStringLiteral("cache")).toUtf8());
        fSerwer = std::make_unique<TSerwerTestowy>();
        QVERIFY(fSerwer->Dziala());
        fSerwer->UstawPlik(QStringLiteral("/kursy"), kTabela);
        fSerwer->UstawPlik(QStringLiteral("/rss"), Kanal("1.0.0.0"), "application/rss+xml");
        // /cisza accepts the connection but never writes an answer. A download there ends only
        // through the program's time limit.
        fSerwer->Ustaw(QStringLiteral("/cisza"), [](QTcpSocket*) {});
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/kursy")).toUtf8());
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", fSerwer->Adres(QStringLiteral("/rss")).toUtf8());
        // Marks the connection as present. bezSieci overrides this with "0" or removes it to test
        // the other cases.
        qputenv("KASOMIR_POLACZENIE", "1");
        // Writes the household rows after the environment is set, so the window built later in
        // each test reads both.
        OknoTestowe::PrzygotujPlik(fPlik, kDane);
    }
    void cleanup() {
        // KASOMIR_LIMIT_CZASU_POBIERANIA is set only by some tests. It is still cleared here, so
        // the next test runs with the program's own limit.
        for (const char* z : {"KASOMIR_ADRES_KURSOW", "KASOMIR_ADRES_AKTUALIZACJI", "KASOMIR_POLACZENIE",
                              "KASOMIR_LIMIT_CZASU_POBIERANIA"})
            qunsetenv(z);
        // The server goes before the folder, while the folder it may depend on still exists.
        fSerwer.reset();
        OknoTestowe::Zakoncz(fKatalog);
    }

    void tabelaKursow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1100, 620);
        okno.show();
        // The click shows the page at once with a placeholder. The real rows come later through
        // the event loop, which is why the wait below polls for up to five seconds.
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kursy walut"));
        // The rates page is not a database table, so the displayed table is Pusta.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.ColCount(), 7);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Trwa pobieranie"));
        // Before the download the placeholder spans the merged title cell in row 1.
        QVERIFY(g.IsMergedCell(1, 1));
        // More than two rows, the header and the title, means the downloaded table has been drawn.
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() > 2, 5000);

        QCOMPARE(g.Row(0), (QStringList{QString(), "Kraj", "Nazwa waluty", "Kod waluty", "Symbol", "Kurs średni",
                                        "Ilość jaką możesz nabyć za swoje oszczędności"}));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("<b>Tabela nr 241/A/NBP/2026 z dnia 2026-12-11</b>"));
        // Header, title line, nine currencies and the złoty make 12 rows.
        QCOMPARE(g.RowCount(), 2 + 10);  // nine currencies and the złoty
        // The page asked the server exactly once, so showing the page did not start a second
        // download.
        QCOMPARE(fSerwer->Zapytania(QStringLiteral("/kursy")), 1);
        // Rows are found by the code in column 4, so the check does not depend on the order of the
        // rows.
        int euro = -1, atl = -1;
        for (int w = 2; w < g.RowCount(); ++w) {
            if (g.Cells(4, w) == QLatin1String("EUR")) euro = w;
            if (g.Cells(4, w) == QLatin1String("ATL")) atl = w;
        }
        QVERIFY(euro > 0 && atl > 0);
        QCOMPARE(g.Cells(1, euro), QStringLiteral("Unia Europejska"));
        QCOMPARE(g.Cells(3, euro), QStringLiteral("1 EUR"));
        // The rate keeps four decimals and uses a comma as the decimal separator.
        QCOMPARE(g.Cells(5, euro), QStringLiteral("4,1234 zł"));
        // 1000 zł of savings buy 1000 / 4.1234 euro.
        QVERIFY2(g.Cells(6, euro).contains(QStringLiteral(">242,5183 EUR<")), qPrintable(g.Cells(6, euro)));
        QCOMPARE(g.Cells(1, atl), QString());  // a currency the map does not know keeps its row
        // 1000 / 2.5 = 400, shown with four decimals like every other currency.
        QVERIFY(g.Cells(6, atl).contains(QStringLiteral(">400,0000 ATL<")));
        Zrzut(okno, "kursy_tabela");

        // The server gone: the table stays, and the line under the heading says why.
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/nie-ma")).toUtf8());
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        // The wait covers the second click's own download, which ends with the 404.
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() > 2, 5000);
        QCOMPARE(g.Cells(5, euro), QStringLiteral("4,1234 zł"));
        // The old rates stay, and the title keeps the old table's number and date. A line break
        // follows, with the status code and a note that the previous table is shown.
        QVERIFY2(g.Cells(1, 1).contains(QStringLiteral("404")), qPrintable(g.Cells(1, 1)));
        QVERIFY(g.Cells(1, 1).contains(QStringLiteral("pokazano poprzednią tabelę.")));
        QVERIFY(g.Cells(1, 1).startsWith(QStringLiteral("<b>Tabela nr 241/A/NBP/2026 z dnia 2026-12-11</b><br>")));
        Zrzut(okno, "kursy_tabela_poprzednia");
    }

    void przelicznik() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1000, 560);
        okno.show();
        // The converter uses the same download as the rate table: first a placeholder, then eight
        // rows once the table arrives.
        Przycisk(okno, "btn_Narzedzia_PrzelicznikWalut")->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(g.ColCount(), 4);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Trwa pobieranie"));
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() == 8, 5000);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Przelicznik walut"));
        // One click, one download of the table.
        QCOMPARE(fSerwer->Zapytania(QStringLiteral("/kursy")), 1);
        using K = TKursyWalutGlowne;
        QCOMPARE(g.Cells(1, 2), QStringLiteral("<b>Przelicz walutę (waluta bazowa złoty [PLN])</b>"));
        // The defaults convert from złoty to the US dollar with an amount of 1000.
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszZ), QStringLiteral("Polska - złoty"));
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszNa), QStringLiteral("USA - dolar amerykański"));
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszKwota), QStringLiteral("1000,00"));
        // 1000 zł / 3.0 = 333,33 USD. The reverse line takes 1000 of the target currency back:
        // 1000 USD × 3.0 = 3000,00 zł.
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("1000,00 [PLN] = 333,33 [USD]"));
        QCOMPARE(g.Cells(1, K::kWierszOdwrotny), QStringLiteral("1000,00 [USD] = 3000,00 [PLN]"));
        // A hint beside the first drop-down, escaped for the HTML cell.
        QCOMPARE(g.Cells(3, K::kWierszZ), QStringLiteral("<p align=\"left\">&lt;- kliknij dwukrotnie aby zmienić</p>"));

        // Only the three values are editable; the currencies from a list of what converts.
        THookiGridu& h = g.Hooki();
        // The check assumes rows kWierszZ, kWierszNa and kWierszKwota are next to each other, in
        // that order.
        for (int w = 0; w < g.RowCount(); ++w)
            for (int k = 0; k < g.ColCount(); ++k)
                QCOMPARE(h.MoznaEdytowac(k, w), k == K::kKolWartosc && w >= K::kWierszZ && w <= K::kWierszKwota);
        const TEdytorKomorki lista = h.Edytor(K::kKolWartosc, K::kWierszNa);
        QCOMPARE(lista.rodzaj, TRodzajEdytora::Lista);
        // Ten entries: the nine currencies and the złoty. ATL is offered even without a country.
        QCOMPARE(lista.elementy.size(), 10);
        QVERIFY(lista.elementy.contains(QStringLiteral("ATL - nowa waluta (Atlantyda)")));
        // The amount cell gets an editor that takes only positive numbers.
        QCOMPARE(h.Edytor(K::kKolWartosc, K::kWierszKwota).rodzaj, TRodzajEdytora::LiczbaDodatnia);

        // 100 USD at 3.0 into forints at 0.012: 25000.
        g.SetCells(K::kKolWartosc, K::kWierszZ, QStringLiteral("USA - dolar amerykański"));
        g.SetCells(K::kKolWartosc, K::kWierszNa, QStringLiteral("Węgry - forint (Węgry)"));
        g.SetCells(K::kKolWartosc, K::kWierszKwota, QStringLiteral("100"));
        // One call after all three cells are set is enough. The recalculation reads all three
        // cells, not only the one named.
        h.PoEdycjiKomorki(K::kKolWartosc, K::kWierszKwota);
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("100,00 [USD] = 25000,00 [HUF]"));
        // 100 HUF × 0.012 = 1.2 zł, and 1.2 / 3.0 = 0.40 USD.
        QCOMPARE(g.Cells(1, K::kWierszOdwrotny), QStringLiteral("100,00 [HUF] = 0,40 [USD]"));
        // The currency unknown to the map converts like any other.
        g.SetCells(K::kKolWartosc, K::kWierszNa, QStringLiteral("ATL - nowa waluta (Atlantyda)"));
        h.PoEdycjiKomorki(K::kKolWartosc, K::kWierszNa);
        // 100 USD × 3.0 = 300 zł, and 300 / 2.5 = 120 ATL.
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("100,00 [USD] = 120,00 [ATL]"));
        Zrzut(okno, "kursy_przelicznik");
    }

    // Without a network the program starts, and both buttons say so and then give up within the
    // time limit.
    void bezSieci_data() {
        // In the first row the system reports no connection, and the fixed waiting text is
        // checked. In the second row the variable is removed and the silent server is used. There
        // the waiting text may be either of two texts.
        QTest::addColumn<QByteArray>("polaczenie");
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("oczekiwanie");
        QTest::newRow("system reports no connection") << QByteArray("0") << "/nie-ma" << "Brak połączenia z Internetem";
        QTest::newRow("connection unknown, server silent") << QByteArray() << "/cisza" << "";
    }
    void bezSieci() {
        QFETCH(QByteArray, polaczenie);
        QFETCH(QString, sciezka);
        QFETCH(QString, oczekiwanie);
        // An empty column removes the variable instead of setting it to an empty value.
        if (polaczenie.isEmpty()) qunsetenv("KASOMIR_POLACZENIE");
        else qputenv("KASOMIR_POLACZENIE", polaczenie);
        // A 700 ms limit lets a download from the silent server end well inside the three seconds
        // allowed below.
        qputenv("KASOMIR_LIMIT_CZASU_POBIERANIA", "700");
        // Both downloads point at the same failing path, so the update check at start fails the
        // same way as the buttons.
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(sciezka).toUtf8());
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", fSerwer->Adres(sciezka).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(900, 500);
        okno.show();
        // Waits until the window is on screen before clicking, so the start-up work, the update
        // check among it, is under way.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Both buttons go the same way: waiting text, then the error text, then a three-row page.
        for (const char* przycisk : {"btn_Narzedzia_KursyWalut", "btn_Narzedzia_PrzelicznikWalut"}) {
            Przycisk(okno, przycisk)->click();
            TGrid& g = *okno.grid_Glowny;
            const QString czekanie = g.Cells(1, 1);
            if (!oczekiwanie.isEmpty()) QCOMPARE(czekanie, oczekiwanie);
            else QVERIFY(czekanie == QStringLiteral("Trwa pobieranie") || czekanie == QStringLiteral("Brak połączenia z Internetem"));
            if (QByteArray(przycisk) == "btn_Narzedzia_KursyWalut") Zrzut(okno, "kursy_bez_sieci_czekanie");
            QElapsedTimer t;
            // The timer starts after the click. Three seconds is stricter than the five QTRY
            // allows, so the check measures the program's limit.
            t.start();
            QTRY_COMPARE_WITH_TIMEOUT(g.Cells(1, 1), QStringLiteral("Błąd podczas pobierania"), 5000);
            QVERIFY(t.elapsed() < 3000);
            // Three rows: the header, the error title and a line explaining the failure.
            QCOMPARE(g.RowCount(), 3);
            QVERIFY2(g.Cells(1, 2).contains(QStringLiteral(">Nie udało się pobrać aktualnej tabeli kursów (")),
                     qPrintable(g.Cells(1, 2)));
        }
        Zrzut(okno, "kursy_bez_sieci_blad");
        QVERIFY(dialogi.Opis().isEmpty());  // no message box
        // The update check gave up quietly: the panel stays hidden.
        QVERIFY(!okno.pnl_Informacje->isVisible());
        // With "0" the check is never tried, so there is no last state. Otherwise the check
        // reaches the server, gives up and records the failure text.
        if (polaczenie == "0") QVERIFY(okno.SprawdzanieAktualizacji()->OstatniStan().isEmpty());
        else QTRY_COMPARE_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->OstatniStan(), kNieSprawdzono, 3000);
    }

    // Without a network the update check says nothing at all; a check that reached a server and
    // failed says so once, for a few seconds, and never "Anulowano!".
    void aktualizacjeBezWyniku_data() {
        // The empty path means a refused connection and should end with no message. The 404 and
        // the silent server should both end with kNieSprawdzono.
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("koniec");
        QTest::newRow("server not reachable") << QString() << QString();
        QTest::newRow("feed missing (404)") << "/nie-ma" << kNieSprawdzono;
        QTest::newRow("server silent") << "/cisza" << kNieSprawdzono;
    }
    void aktualizacjeBezWyniku() {
        QFETCH(QString, sciezka);
        QFETCH(QString, koniec);
        // A 500 ms limit makes the silent server case end soon after start.
        qputenv("KASOMIR_LIMIT_CZASU_POBIERANIA", "500");
        QString adres = fSerwer->Adres(sciezka);
        if (sciezka.isEmpty()) {
            // A port nobody listens on: the connection is refused, as with no route.
            QTcpServer wolny;
            // Port 0 lets the system choose a free port. wolny is destroyed at the end of the
            // block, so nothing listens on that port when the window connects.
            QVERIFY(wolny.listen(QHostAddress::LocalHost, 0));
            adres = QStringLiteral("http://127.0.0.1:%1/rss").arg(wolny.serverPort());
        }
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", adres.toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QStringList komunikaty;
        // Records every status bar message, not only the last one. The checks below look at what
        // appeared along the way.
        connect(okno.PasekStanu(), &QStatusBar::messageChanged, &okno, [&](const QString& t) { komunikaty << t; });
        okno.resize(1100, 500);
        okno.show();
        // Waits until the update object exists and reports that it has finished.
        QTRY_VERIFY_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->Aktualizacje() &&
                                     okno.SprawdzanieAktualizacji()->Aktualizacje()->Zakonczono(), 5000);
        QCOMPARE(okno.SprawdzanieAktualizacji()->OstatniStan(), koniec);
        // The last state is still on the status bar when the check ends.
        QCOMPARE(okno.PasekStanu()->currentMessage(), koniec);
        QVERIFY2(!komunikaty.contains(QStringLiteral("Anulowano!")), qPrintable(komunikaty.join(QLatin1Char('|'))));
        QVERIFY2(!komunikaty.contains(QStringLiteral("Nawiązywanie połączenia")), qPrintable(komunikaty.join(QLatin1Char('|'))));
        // The failure text appears exactly once when expected, and never for a refused connection.
        QCOMPARE(komunikaty.count(kNieSprawdzono), koniec.isEmpty() ? 0 : 1);
        QVERIFY(dialogi.Opis().isEmpty());
        QVERIFY(!okno.pnl_Informacje->isVisible());
    }

    // A household kept for over half a year with over 500 expenses is asked once to rate the
    // program after a good check: the message, the program's page, the date counted anew.
    void zachetaDoOceny_data() {
        // Each row gives the first-run time and the number of expenses. 501 passes and 500 does
        // not, so the count must be more than 500. Three months is too short even with 501.
        QTest::addColumn<QString>("pierwszy");
        QTest::addColumn<int>("wydatkow");
        QTest::addColumn<bool>("zacheta");
        QTest::newRow("a year, 501 expenses") << "2025-12-01 09:00:00" << 501 << true;
        QTest::newRow("a year, 500 expenses") << "2025-12-01 09:00:00" << 500 << false;
        QTest::newRow("three months, 501 expenses") << "2026-09-13 09:00:00" << 501 << false;
    }
    void zachetaDoOceny() {
        QFETCH(QString, pierwszy);
        QFETCH(int, wydatkow);
        QFETCH(bool, zacheta);
        // The recursive query counts n from 1 to the row's number and inserts one identical 10 zł
        // expense for each n.
        OknoTestowe::PrzygotujPlik(
            fPlik, {QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1);"),
                    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) "
                                   "VALUES (1, 'Jan', 'Kowalski', '', '', '', 0, 1);"),
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                                   "Komentarz, ZlecenieStale) SELECT 1, 10, 1, '2026-06-01 10:00', 1, '', 0 FROM n;")
                        .arg(wydatkow)});
        // This copy ran before, so the start keeps the date of its first run.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Path"), QCoreApplication::applicationFilePath());
        // FirstRun holds the time the program compares with the clock to measure how long the
        // household has been kept.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FirstRun"), pierwszy);
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            okno.resize(1100, 500);
            okno.show();
            QTRY_VERIFY_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->Aktualizacje() &&
                                         okno.SprawdzanieAktualizacji()->Aktualizacje()->Zakonczono(), 5000);
            // One message box when asked, none otherwise.
            QCOMPARE(dialogi.Ile(), zacheta ? 1 : 0);
            if (zacheta) {
                QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Informacja);
                QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("PRZECZYTAJ UWAŻNIE PONIŻSZĄ INFORMACJĘ.")));
                QVERIFY2(dialogi.Ostatni().tekst.contains(QStringLiteral("\"Oceń program\"")), qPrintable(dialogi.Ostatni().tekst));
                // After the message the ribbon shows the page named Kasomir.
                QCOMPARE(okno.Wstazka()->AktywnaStrona(), StronyWstazki::Kasomir);
            }
            // Asking sets the first-run date to the fixed clock, so the time is counted anew.
            // Without asking the stored value is kept.
            QCOMPARE(okno.Opcje()->DataPierwszegoUruchomienia().Formatuj(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                     zacheta ? QStringLiteral("2026-12-13 10:00:00") : pierwszy);
            // The window is closed and destroyed at the end of the block before the second start
            // reads the settings again.
            okno.close();
        }
        // The next start does not ask again.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->Aktualizacje() &&
                                     okno.SprawdzanieAktualizacji()->Aktualizacje()->Zakonczono(), 5000);
        // The second start counts from the new first-run date, which is under half a year, so it
        // shows no message.
        QCOMPARE(dialogi.Ile(), 0);
    }

    // A view chosen while the table was on its way is not replaced when it arrives.
    void innyWidokWTrakcie() {
        // A 400 ms limit with the silent server makes the pending download end quickly.
        qputenv("KASOMIR_LIMIT_CZASU_POBIERANIA", "400");
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/cisza")).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        // A different view is chosen while the rate table is still downloading.
        Przycisk(okno, "btn_Narzedzia_KalkulatorZyskZLokaty")->click();
        // Waits until the download has ended. The heading must still name the calculator, not the
        // rates page.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.KursyWalut()->KursyWalut()->TrwaPobieranie(), 3000);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kalkulator zysków z lokaty"));
    }

    void panelInformacji_data() {
        // The first row publishes a newer version and expects NIEAKTUALNA. The other two rows
        // expect Aktualna.
        QTest::addColumn<QByteArray>("wersja");
        QTest::addColumn<QString>("opis");
        QTest::newRow("newer published") << QByteArray("99.0.0.0") << " - NIEAKTUALNA";
        // KASOMIR_VERSION is the running program's own version, so the feed matches it exactly.
        QTest::newRow("same version") << QByteArray(KASOMIR_VERSION) << " - Aktualna";
        // Only the release level is higher, the minor one lower: not new.
        QTest::newRow("older published") << QByteArray("0.9.9.99") << " - Aktualna";
    }
    void panelInformacji() {
        QFETCH(QByteArray, wersja);
        QFETCH(QString, opis);
        // Replaces the feed set in init before the window is built, so its start-up check reads
        // this version.
        fSerwer->UstawPlik(QStringLiteral("/rss"), Kanal(wersja), "application/rss+xml");
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1100, 500);
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->Aktualizacje() &&
                                     okno.SprawdzanieAktualizacji()->Aktualizacje()->Zakonczono(), 5000);
        // A check that finished gives this final state, shown on the status bar as well.
        QCOMPARE(okno.SprawdzanieAktualizacji()->OstatniStan(), QStringLiteral("Zakończono pobieranie danych"));
        QCOMPARE(okno.PasekStanu()->currentMessage(), QStringLiteral("Zakończono pobieranie danych"));
        QVERIFY(okno.pnl_Informacje->isVisible());
        QVERIFY2(okno.lbl_InfoWersja->text().contains(opis), qPrintable(okno.lbl_InfoWersja->text()));
        // An outdated version links to the download the feed names.
        QCOMPARE(okno.lbl_InfoWersja->text().contains(
                     QStringLiteral("<a href=\"https://www.trelbox.example/pobierz/kasomir.zip\">")),
                 wersja == "99.0.0.0");
        // The title line carries the feed's rating and an escaped link text for adding a comment.
        QVERIFY(okno.lbl_InfoTytul->text().contains(QStringLiteral("Ocena: 4,8")));
        QVERIFY(okno.lbl_InfoTytul->text().contains(QStringLiteral("&gt; Dodaj komentarz &lt;")));
        QVERIFY(dialogi.Opis().isEmpty());
        // Only the newer-version row saves a picture.
        if (wersja == "99.0.0.0") Zrzut(okno, "aktualizacje_panel");
    }

    void tabelaMalychKursow() {
        // A separate path keeps /kursy unchanged for the other tests.
        fSerwer->UstawPlik(QStringLiteral("/male"), kTabelaMalych);
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/male")).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1280, 800);
        okno.show();
        // A real mouse click, unlike the other tests, which call click() directly.
        QTest::mouseClick(Przycisk(okno, "btn_Narzedzia_KursyWalut"), Qt::LeftButton);
        TGrid& g = *okno.grid_Glowny;
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() > 2, 5000);
        // Per 10,000 rupiahs and 100 won, as the bank's table has them: four decimals hold the
        // whole rate.  1000 zł still buy 1000 / 0.00024631 rupiahs.
        QMap<QString, QStringList> wiersze;
        // Rows are keyed by code. value() on a missing code gives an empty list, and value(n) on
        // that list gives an empty string, so a missing row fails the compare.
        for (int w = 2; w < g.RowCount(); ++w) wiersze.insert(g.Cells(4, w), g.Row(w));
        QCOMPARE(wiersze.value(QStringLiteral("IDR")).value(3), QStringLiteral("10000 IDR"));
        // The rate per unit is 0.00024631; per 10,000 it is 2.4631, so four decimals keep it
        // whole.
        QCOMPARE(wiersze.value(QStringLiteral("IDR")).value(5), QStringLiteral("2,4631 zł"));
        // 1000 / 0.00024631 ≈ 4059924.4854, with thousands grouped by spaces.
        QVERIFY2(wiersze.value(QStringLiteral("IDR")).value(6).contains(QStringLiteral(">4 059 924,4854 IDR<")),
                 qPrintable(wiersze.value(QStringLiteral("IDR")).value(6)));
        QCOMPARE(wiersze.value(QStringLiteral("KRW")).value(3), QStringLiteral("100 KRW"));
        // 0.002854 × 100 = 0.2854. The forint's 0.010946 is likewise shown per 100 as 1,0946.
        QCOMPARE(wiersze.value(QStringLiteral("KRW")).value(5), QStringLiteral("0,2854 zł"));
        QCOMPARE(wiersze.value(QStringLiteral("HUF")).value(5), QStringLiteral("1,0946 zł"));
        // A rate of a grosz or more keeps a unit of 1.
        QCOMPARE(wiersze.value(QStringLiteral("USD")).value(3), QStringLiteral("1 USD"));
        Zrzut(okno, "kursy_male");
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with init and cleanup
// around each, and each _data slot before its test.
QTEST_MAIN(TestKursyOkno)
#include "test_kursy_okno.moc"
