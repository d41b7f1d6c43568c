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

#include "DialogiTestowe.h"
#include "OknoTestowe.h"
#include "SerwerTestowy.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QStringList kDane = {
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto', 0, 1, 0, 2);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2026-12-01 08:00', '', 1), (2, 2, 900, '2026-12-02 09:00', '', 1);"),
};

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

QByteArray Kanal(const QByteArray& wersja) {
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item><title>Kasomir</title>"
           "<link>https://www.trelbox.example/kasomir/</link><description>Application Title: Kasomir Body: budżet "
           "Ikona_48x48: k.png Wersja: " + wersja + " Ocena: 4,8 Program: reszta</description></item></channel></rss>";
}

void Zrzut(QWidget& w, const char* nazwa) {
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa) + QStringLiteral(".png"));
}

QToolButton* Przycisk(TFormGlowny& okno, const char* nazwa) { return OknoTestowe::Przycisk(okno, nazwa); }

}  // namespace

class TestKursyOkno : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;
    std::unique_ptr<TSerwerTestowy> fSerwer;

private Q_SLOTS:
    void init() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2026, 12, 13), QTime(10, 0))));
        qputenv("XDG_CACHE_HOME", fKatalog->filePath(QStringLiteral("cache")).toUtf8());
        fSerwer = std::make_unique<TSerwerTestowy>();
        QVERIFY(fSerwer->Dziala());
        fSerwer->UstawPlik(QStringLiteral("/kursy"), kTabela);
        fSerwer->UstawPlik(QStringLiteral("/rss"), Kanal("1.0.0.0"), "application/rss+xml");
        fSerwer->Ustaw(QStringLiteral("/cisza"), [](QTcpSocket*) {});
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/kursy")).toUtf8());
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", fSerwer->Adres(QStringLiteral("/rss")).toUtf8());
        qputenv("KASOMIR_POLACZENIE", "1");
        OknoTestowe::PrzygotujPlik(fPlik, kDane);
    }
    void cleanup() {
        for (const char* z : {"KASOMIR_ADRES_KURSOW", "KASOMIR_ADRES_AKTUALIZACJI", "KASOMIR_POLACZENIE",
                              "KASOMIR_LIMIT_CZASU_POBIERANIA"})
            qunsetenv(z);
        fSerwer.reset();
        OknoTestowe::Zakoncz(fKatalog);
    }

    void tabelaKursow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1100, 620);
        okno.show();
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kursy walut"));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.ColCount(), 7);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Trwa pobieranie"));
        QVERIFY(g.IsMergedCell(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() > 2, 5000);

        QCOMPARE(g.Row(0), (QStringList{QString(), "Kraj", "Nazwa waluty", "Kod waluty", "Symbol", "Kurs średni",
                                        "Ilość jaką możesz nabyć za swoje oszczędności"}));
        QCOMPARE(g.Cells(1, 1), QStringLiteral("<b>Tabela nr 241/A/NBP/2026 z dnia 2026-12-11</b>"));
        QCOMPARE(g.RowCount(), 2 + 10);  // nine currencies and the złoty
        int euro = -1, atl = -1;
        for (int w = 2; w < g.RowCount(); ++w) {
            if (g.Cells(4, w) == QLatin1String("EUR")) euro = w;
            if (g.Cells(4, w) == QLatin1String("ATL")) atl = w;
        }
        QVERIFY(euro > 0 && atl > 0);
        QCOMPARE(g.Cells(1, euro), QStringLiteral("Unia Europejska"));
        QCOMPARE(g.Cells(3, euro), QStringLiteral("1 EUR"));
        QCOMPARE(g.Cells(5, euro), QStringLiteral("4,1234 zł"));
        // 1000 zł of savings buy 1000 / 4.1234 euro.
        QVERIFY2(g.Cells(6, euro).contains(QStringLiteral(">242,5183 EUR<")), qPrintable(g.Cells(6, euro)));
        QCOMPARE(g.Cells(1, atl), QString());  // a currency the map does not know keeps its row
        QVERIFY(g.Cells(6, atl).contains(QStringLiteral(">400,0000 ATL<")));
        Zrzut(okno, "kursy_tabela");

        // The server gone: the table stays, and the line under the heading says why.
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/nie-ma")).toUtf8());
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() > 2, 5000);
        QCOMPARE(g.Cells(5, euro), QStringLiteral("4,1234 zł"));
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
        Przycisk(okno, "btn_Narzedzia_PrzelicznikWalut")->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(g.ColCount(), 4);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("Trwa pobieranie"));
        QTRY_VERIFY_WITH_TIMEOUT(g.RowCount() == 8, 5000);
        using K = TKursyWalutGlowne;
        QCOMPARE(g.Cells(1, 2), QStringLiteral("<b>Przelicz walutę (waluta bazowa złoty [PLN])</b>"));
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszZ), QStringLiteral("Polska - złoty"));
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszNa), QStringLiteral("USA - dolar amerykański"));
        QCOMPARE(g.Cells(K::kKolWartosc, K::kWierszKwota), QStringLiteral("1000,00"));
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("1000,00 [PLN] = 333,33 [USD]"));
        QCOMPARE(g.Cells(1, K::kWierszOdwrotny), QStringLiteral("1000,00 [USD] = 3000,00 [PLN]"));
        QCOMPARE(g.Cells(3, K::kWierszZ), QStringLiteral("<p align=\"left\">&lt;- kliknij dwukrotnie aby zmienić</p>"));

        // Only the three values are editable; the currencies from a list of what converts.
        THookiGridu& h = g.Hooki();
        for (int w = 0; w < g.RowCount(); ++w)
            for (int k = 0; k < g.ColCount(); ++k)
                QCOMPARE(h.MoznaEdytowac(k, w), k == K::kKolWartosc && w >= K::kWierszZ && w <= K::kWierszKwota);
        const TEdytorKomorki lista = h.Edytor(K::kKolWartosc, K::kWierszNa);
        QCOMPARE(lista.rodzaj, TRodzajEdytora::Lista);
        QCOMPARE(lista.elementy.size(), 10);
        QVERIFY(lista.elementy.contains(QStringLiteral("ATL - nowa waluta (Atlantyda)")));
        QCOMPARE(h.Edytor(K::kKolWartosc, K::kWierszKwota).rodzaj, TRodzajEdytora::LiczbaDodatnia);

        // 100 USD at 3.0 into forints at 0.012: 25000.
        g.SetCells(K::kKolWartosc, K::kWierszZ, QStringLiteral("USA - dolar amerykański"));
        g.SetCells(K::kKolWartosc, K::kWierszNa, QStringLiteral("Węgry - forint (Węgry)"));
        g.SetCells(K::kKolWartosc, K::kWierszKwota, QStringLiteral("100"));
        h.PoEdycjiKomorki(K::kKolWartosc, K::kWierszKwota);
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("100,00 [USD] = 25000,00 [HUF]"));
        QCOMPARE(g.Cells(1, K::kWierszOdwrotny), QStringLiteral("100,00 [HUF] = 0,40 [USD]"));
        // The currency unknown to the map converts like any other.
        g.SetCells(K::kKolWartosc, K::kWierszNa, QStringLiteral("ATL - nowa waluta (Atlantyda)"));
        h.PoEdycjiKomorki(K::kKolWartosc, K::kWierszNa);
        QCOMPARE(g.Cells(1, K::kWierszWynik), QStringLiteral("100,00 [USD] = 120,00 [ATL]"));
        Zrzut(okno, "kursy_przelicznik");
    }

    // Without a network the program starts, and both buttons say so and then give up within the
    // time limit.
    void bezSieci_data() {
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
        if (polaczenie.isEmpty()) qunsetenv("KASOMIR_POLACZENIE");
        else qputenv("KASOMIR_POLACZENIE", polaczenie);
        qputenv("KASOMIR_LIMIT_CZASU_POBIERANIA", "700");
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(sciezka).toUtf8());
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", fSerwer->Adres(sciezka).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(900, 500);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        for (const char* przycisk : {"btn_Narzedzia_KursyWalut", "btn_Narzedzia_PrzelicznikWalut"}) {
            Przycisk(okno, przycisk)->click();
            TGrid& g = *okno.grid_Glowny;
            const QString czekanie = g.Cells(1, 1);
            if (!oczekiwanie.isEmpty()) QCOMPARE(czekanie, oczekiwanie);
            else QVERIFY(czekanie == QStringLiteral("Trwa pobieranie") || czekanie == QStringLiteral("Brak połączenia z Internetem"));
            if (QByteArray(przycisk) == "btn_Narzedzia_KursyWalut") Zrzut(okno, "kursy_bez_sieci_czekanie");
            QElapsedTimer t;
            t.start();
            QTRY_COMPARE_WITH_TIMEOUT(g.Cells(1, 1), QStringLiteral("Błąd podczas pobierania"), 5000);
            QVERIFY(t.elapsed() < 3000);
            QCOMPARE(g.RowCount(), 3);
            QVERIFY2(g.Cells(1, 2).contains(QStringLiteral(">Nie udało się pobrać aktualnej tabeli kursów (")),
                     qPrintable(g.Cells(1, 2)));
        }
        Zrzut(okno, "kursy_bez_sieci_blad");
        QVERIFY(dialogi.Opis().isEmpty());  // no message box
        // The update check gave up quietly: the panel stays hidden.
        QVERIFY(!okno.pnl_Informacje->isVisible());
        if (polaczenie == "0") QVERIFY(okno.SprawdzanieAktualizacji()->OstatniStan().isEmpty());
        else QTRY_COMPARE_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->OstatniStan(), QStringLiteral("Anulowano!"), 3000);
    }

    // A view chosen while the table was on its way is not replaced when it arrives.
    void innyWidokWTrakcie() {
        qputenv("KASOMIR_LIMIT_CZASU_POBIERANIA", "400");
        qputenv("KASOMIR_ADRES_KURSOW", fSerwer->Adres(QStringLiteral("/cisza")).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, "btn_Narzedzia_KursyWalut")->click();
        Przycisk(okno, "btn_Narzedzia_KalkulatorZyskZLokaty")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!okno.KursyWalut()->KursyWalut()->TrwaPobieranie(), 3000);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kalkulator zysków z lokaty"));
    }

    void panelInformacji_data() {
        QTest::addColumn<QByteArray>("wersja");
        QTest::addColumn<QString>("opis");
        QTest::newRow("newer published") << QByteArray("99.0.0.0") << " - NIEAKTUALNA";
        QTest::newRow("same version") << QByteArray(KASOMIR_VERSION) << " - Aktualna";
        // Only the release level is higher, the minor one lower: not new.
        QTest::newRow("older published") << QByteArray("0.9.9.99") << " - Aktualna";
    }
    void panelInformacji() {
        QFETCH(QByteArray, wersja);
        QFETCH(QString, opis);
        fSerwer->UstawPlik(QStringLiteral("/rss"), Kanal(wersja), "application/rss+xml");
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1100, 500);
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.SprawdzanieAktualizacji()->Aktualizacje() &&
                                     okno.SprawdzanieAktualizacji()->Aktualizacje()->Zakonczono(), 5000);
        QCOMPARE(okno.SprawdzanieAktualizacji()->OstatniStan(), QStringLiteral("Zakończono pobieranie danych"));
        QCOMPARE(okno.PasekStanu()->currentMessage(), QStringLiteral("Zakończono pobieranie danych"));
        QVERIFY(okno.pnl_Informacje->isVisible());
        QVERIFY2(okno.lbl_InfoWersja->text().contains(opis), qPrintable(okno.lbl_InfoWersja->text()));
        QVERIFY(okno.lbl_InfoTytul->text().contains(QStringLiteral("Ocena: 4,8")));
        QVERIFY(okno.lbl_InfoTytul->text().contains(QStringLiteral("&gt; Dodaj komentarz &lt;")));
        QVERIFY(dialogi.Opis().isEmpty());
        if (wersja == "99.0.0.0") Zrzut(okno, "aktualizacje_panel");
    }
};

QTEST_MAIN(TestKursyOkno)
#include "test_kursy_okno.moc"
