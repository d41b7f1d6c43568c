// The update check: versions compared as a tuple, the feed's fields cut from the description,
// hostile feeds refused quickly with the parse message, and the fetch from a loopback server
// with its status texts.

#include "SerwerTestowy.h"
#include "online/Aktualizacje.h"
#include "online/Siec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>

namespace {

// The description packs the fields as "Label: value" in a fixed order. Its entities are escaped
// twice, so after the XML reading it still holds "&lt;", "&nbsp;" and an upper-case "&QUOT;",
// which the reader must turn into "<", a blank and a quote to give the text expected later.
QByteArray Pozycja(const QByteArray& tytul, const QByteArray& wersja, const QByteArray& link = "https://x.example/") {
    return "<item><title>" + tytul + " - strona</title><link>" + link + "</link><description>"
           "Application Title: " + tytul + " Body: Opis &amp;lt;b&amp;gt;programu&amp;lt;/b&amp;gt;&amp;nbsp;i &amp;QUOT;cytat&amp;quot; "
           "Ikona_48x48: ikona.png Wersja: " + wersja + " Ocena: 4,5/5 Program: reszta tekstu"
           "</description></item>";
}

// Wraps the items in an RSS 2.0 channel with its own title, which is not an item.
QByteArray Kanal(const QByteArray& pozycje) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>Programy</title>" + pozycje +
           "</channel></rss>\n";
}

TEST(WersjaProgramu, ComparedAsATupleInOrder) {
    struct {
        const char* zainstalowana;
        const char* opublikowana;
        bool nowa;
    } const przypadki[] = {
        {"1.4.2.17", "1.3.9.20", false},  // only the lower levels are higher: not new
        {"1.3.9.20", "1.4.2.17", true},
        {"1.0.0.31", "1.0.0.32", true},
        {"1.0.0.32", "1.0.0.32", false},
        {"2.0.0.0", "10.0.0.0", true},  // numbers, not texts
        {"1.0", "1.0.0.1", true},
        {"1.0.0.1", "1.0", false},
        {"", "9.9.9.9", false},
        {"1.0.0.0", "", false},
        {"1.0.0.0", "  ", false},
        {"1.0.0.0", "abc", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.zainstalowana) + " -> " + p.opublikowana);
        TProgram program;
        program.fMojaWersjaString = QString::fromUtf8(p.zainstalowana);
        program.fDostepnaWersjaString = QString::fromUtf8(p.opublikowana);
        EXPECT_EQ(program.GetDostepnaJestNowaWersja(), p.nowa);
    }
    const TWersjaProgramu w(QStringLiteral("1.4.2.17"));
    EXPECT_EQ(w.GetMajor(), 1);
    EXPECT_EQ(w.GetMinor(), 4);
    EXPECT_EQ(w.GetRelease(), 2);
    EXPECT_EQ(w.GetBuild(), 17);
    // A default-built version reads as four zeros.
    EXPECT_EQ(TWersjaProgramu().Tekst(), QStringLiteral("0.0.0.0"));
}

TEST(KanalAktualizacji, FieldsAreCutFromTheDescriptionAndTheOwnEntryTakenOut) {
    // The second item stands for the running program, so its fields are checked at index 1.
    const std::vector<TProgram> lista =
        CzytajKanal(Kanal(Pozycja("Inny program", "2.0.0.0") + Pozycja("KASOMIR", "1.3.0.5", "https://k.example/")));
    ASSERT_EQ(lista.size(), 2u);
    const TProgram& p = lista[1];
    EXPECT_EQ(p.fTytulAplikacji, QStringLiteral("KASOMIR"));
    // This is the item's title element, while fTytulAplikacji comes from the "Application Title:"
    // field of the description.
    EXPECT_EQ(p.fNazwaNaStronieWWW, QStringLiteral("KASOMIR - strona"));
    EXPECT_EQ(p.fURLDoStronyWWW, QStringLiteral("https://k.example/"));
    EXPECT_EQ(p.fDescriptionZeStronyWWW, QStringLiteral("Opis <b>programu</b> i \"cytat\""));
    EXPECT_EQ(p.fIkona, QStringLiteral("ikona.png"));
    EXPECT_EQ(p.fDostepnaWersjaString, QStringLiteral("1.3.0.5"));
    EXPECT_EQ(p.fOcena, QStringLiteral("4,5/5"));
    // The last field is the download of the new version.
    EXPECT_EQ(p.fLinkDoArchiwum, QStringLiteral("reszta tekstu"));

    // The running program's name differs from the feed's "KASOMIR" only in letter case and is
    // still found. Its entry leaves Programy, which keeps only the other program, and it takes the
    // installed version from the constructor.
    TAktualizacje a(QStringLiteral("Kasomir"), QStringLiteral("1.2.9.9"));
    a.PrzejmijListe(lista);
    ASSERT_TRUE(a.ZnalezionoProgram());
    EXPECT_EQ(a.UruchomionyProgram().fMojaWersjaString, QStringLiteral("1.2.9.9"));
    EXPECT_TRUE(a.UruchomionyProgram().GetDostepnaJestNowaWersja());
    ASSERT_EQ(a.Programy().size(), 1u);
    EXPECT_EQ(a.Programy()[0].fTytulAplikacji, QStringLiteral("Inny program"));

    // A feed without this program: nothing found, nothing new.
    a.PrzejmijListe(CzytajKanal(Kanal(Pozycja("Inny program", "2.0.0.0"))));
    // PrzejmijListe replaces the earlier result rather than adding to it.
    EXPECT_FALSE(a.ZnalezionoProgram());
    EXPECT_FALSE(a.UruchomionyProgram().GetDostepnaJestNowaWersja());
    // A channel with no items is an empty list, not an error.
    EXPECT_TRUE(CzytajKanal(Kanal("")).empty());
}

TEST(KanalAktualizacji, HostileAndBrokenFeedsAreRefusedQuicklyWithTheParseMessage) {
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaa\">\n";
    // Each entity from b to l holds ten references to the one before, starting from 24 characters.
    // Fully expanded, l would be 24·10^11 characters, so the reader must refuse the DOCTYPE rather
    // than expand it.
    for (int i = 1; i < 12; ++i)
        bomba += "<!ENTITY " + QByteArray(1, char('a' + i)) + " \"" +
                 QByteArray("&").append(char('a' + i - 1)).append(';').repeated(10) + "\">\n";
    bomba += "]>\n<rss><channel><item><title>&l;</title></item></channel></rss>";
    const QByteArray calosc = Kanal(Pozycja("Kasomir", "1.0.0.0"));
    // The sizes are just over what the reader takes. In the CDATA case neither 40 KiB piece is
    // large alone, so the limit must count an element's pieces together. In the comment case every
    // "--" becomes "-x", since "--" may not stand inside an XML comment, so the size alone is at
    // fault.
    const struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"entity expansion", bomba},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><rss><channel><item>"
         "<title>&x;</title></item></channel></rss>"},
        {"DOCTYPE alone", "<!DOCTYPE rss SYSTEM \"http://127.0.0.1:1/rss.dtd\"><rss><channel/></rss>"},
        {"undeclared entity", "<rss><channel><item><title>&x;</title></item></channel></rss>"},
        {"huge element", Kanal("<item><description>" + QByteArray(70 * 1024, 'x') + "</description></item>")},
        {"huge element in pieces", Kanal("<item><description>" + QByteArray(40 * 1024, 'x') + "<![CDATA[" +
                                         QByteArray(40 * 1024, 'y') + "]]></description></item>")},
        {"huge text outside an item", Kanal("<copyright>" + QByteArray(70 * 1024, 'c') + "</copyright>")},
        {"over 1 MiB", Kanal(QByteArray("<!--") + QByteArray(1100 * 1024, '-').replace("--", "-x") + "-->")},
        {"truncated", calosc.left(calosc.size() / 2)},
        {"truncated after the items", calosc.left(calosc.indexOf("</channel>"))},
        {"not RSS", "<html><body>Nie znaleziono</body></html>"},
        {"empty", ""},
        {"not XML", "{\"wersja\":\"1.0\"}"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QElapsedTimer t;
        t.start();
        // Every case must throw EBladAktualizacji with the parse message followed by "\r", and
        // must do so in under a second.
        try {
            CzytajKanal(p.dane);
            ADD_FAILURE() << "accepted";
        } catch (const EBladAktualizacji& e) {
            EXPECT_TRUE(e.Tekst().startsWith(QStringLiteral("Nie udało się parsować pliku XML\r"))) << e.what();
        }
        EXPECT_LT(t.elapsed(), 1000);
    }
}

TEST(KanalAktualizacji, StatusTexts) {
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::NawiazywaniePolaczenia, 0, -1), QStringLiteral("Nawiązywanie połączenia"));
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::Laczenie, 0, -1), QStringLiteral("Łączenie.."));
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::RozpoczeciePobierania, 0, -1), QStringLiteral("Rozpoczynam pobieranie.."));
    // Sizes are shown in whole kB: 12·1024+5 bytes reads as 12kB.
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::Pobieranie, 12 * 1024 + 5, 40 * 1024),
              QStringLiteral("Trwa pobieranie ( 12kB / 40kB )"));
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::Zakonczono, 1, 1), QStringLiteral("Zakończono pobieranie danych"));
    EXPECT_EQ(TekstStanuPobierania(TStanPobierania::Anulowano, 0, -1), QStringLiteral("Anulowano!"));
}

// The fetch runs on the event loop, so this pumps events until it ends or 20 s pass. On timeout it
// returns quietly and the following checks fail.
void Czekaj(const TAktualizacje& a) {
    QElapsedTimer t;
    t.start();
    while (!a.Zakonczono() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(PobieranieAktualizacji, OncePerRunOnlyWithAConnectionWithItsStatusTexts) {
    TSerwerTestowy serwer;
    serwer.UstawPlik(QStringLiteral("/rss.xml"), Kanal(Pozycja("Kasomir", "99.0.0.0")), "application/rss+xml");
    // Serves only the first 60 bytes of a feed, so the XML is cut short.
    serwer.UstawPlik(QStringLiteral("/zly.xml"), Kanal("<item>").left(60), "application/rss+xml");
    qputenv("KASOMIR_ADRES_AKTUALIZACJI", serwer.Adres(QStringLiteral("/rss.xml")).toUtf8());

    // With the connection variable at "0", PobierzDane refuses and no request reaches the server.
    qputenv("KASOMIR_POLACZENIE", "0");
    TAktualizacje bez(QStringLiteral("Kasomir"), QStringLiteral("1.0.0.0"));
    EXPECT_FALSE(bez.PobierzDane());
    EXPECT_EQ(serwer.Zapytania(QStringLiteral("/rss.xml")), 0);

    qputenv("KASOMIR_POLACZENIE", "1");
    TAktualizacje a(QStringLiteral("Kasomir"), QStringLiteral("1.0.0.0"));
    QStringList stany;
    a.fOnStan = [&](const QString& s) { stany << s; };
    int koniec = 0;
    a.fOnZakonczone = [&] { ++koniec; };
    ASSERT_TRUE(a.PobierzDane());
    // A second call on the same object is refused while the first fetch has been started, and the
    // server sees one request.
    EXPECT_FALSE(a.PobierzDane());
    Czekaj(a);
    EXPECT_EQ(koniec, 1);
    EXPECT_EQ(a.Blad(), QString());
    ASSERT_TRUE(a.ZnalezionoProgram());
    EXPECT_TRUE(a.UruchomionyProgram().GetDostepnaJestNowaWersja());
    ASSERT_FALSE(stany.isEmpty());
    EXPECT_EQ(stany.first(), QStringLiteral("Nawiązywanie połączenia"));
    EXPECT_TRUE(stany.contains(QStringLiteral("Łączenie..")));
    // The feed is under 1 kB, so the progress line reads 0kB of 0kB.
    EXPECT_TRUE(stany.contains(QStringLiteral("Trwa pobieranie ( 0kB / 0kB )"))) << stany.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stany.last(), QStringLiteral("Zakończono pobieranie danych"));
    EXPECT_EQ(serwer.Zapytania(QStringLiteral("/rss.xml")), 1);
    // The downloaded feed does not stay behind.
    EXPECT_FALSE(QFile::exists(FolderPamieciPodrecznej() + QStringLiteral("moje_programy_rss.xml")));

    // A missing feed and a broken one: the error is kept, quietly.
    for (const char* sciezka : {"/nie-ma.xml", "/zly.xml"}) {
        // Each case needs a new object, since a fetch is made once per object.
        SCOPED_TRACE(sciezka);
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", serwer.Adres(QString::fromUtf8(sciezka)).toUtf8());
        TAktualizacje b(QStringLiteral("Kasomir"), QStringLiteral("1.0.0.0"));
        QString ostatni;
        b.fOnStan = [&](const QString& s) { ostatni = s; };
        ASSERT_TRUE(b.PobierzDane());
        Czekaj(b);
        EXPECT_FALSE(b.ZnalezionoProgram());
        EXPECT_TRUE(b.Programy().empty());
        // The server answered: the check ran.
        EXPECT_FALSE(b.NieNawiazanoPolaczenia());
        // A missing file ends with the download error and the cancelled status. A broken one gets
        // through the download and fails on parsing.
        if (QByteArray(sciezka) == "/nie-ma.xml") {
            EXPECT_TRUE(b.Blad().startsWith(QStringLiteral("Nie udało się pobrać informacji o aktualizacjach\r")));
            EXPECT_EQ(ostatni, QStringLiteral("Anulowano!"));
        } else {
            EXPECT_TRUE(b.Blad().startsWith(QStringLiteral("Nie udało się parsować pliku XML\r")));
        }
    }
    // A server nobody answers for (the connection refused, as without a route): the check never
    // ran, which the window keeps quiet about.
    {
        // Opening a port and closing it again gives a local address where nothing listens, so the
        // connection is refused at once.
        QTcpServer wolny;
        ASSERT_TRUE(wolny.listen(QHostAddress::LocalHost, 0));
        qputenv("KASOMIR_ADRES_AKTUALIZACJI", QStringLiteral("http://127.0.0.1:%1/rss.xml").arg(wolny.serverPort()).toUtf8());
        wolny.close();
        TAktualizacje c(QStringLiteral("Kasomir"), QStringLiteral("1.0.0.0"));
        ASSERT_TRUE(c.PobierzDane());
        Czekaj(c);
        EXPECT_FALSE(c.Blad().isEmpty());
        EXPECT_TRUE(c.NieNawiazanoPolaczenia()) << c.Blad().toStdString();
    }
    // Both variables are cleared so that later tests see the default address and connection state.
    qunsetenv("KASOMIR_ADRES_AKTUALIZACJI");
    qunsetenv("KASOMIR_POLACZENIE");
}

}  // namespace

int main(int argc, char** argv) {
    // The network fetch and processEvents need a Qt application object.
    QCoreApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
