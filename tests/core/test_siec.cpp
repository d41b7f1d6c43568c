// The bounded download against a server on the loopback address: a success writes the whole
// file, and every failure (error status, silence, too many bytes, redirects, a connection cut
// mid-body, an address that is not https) ends with its own reason, quickly, and leaves the
// previous file exactly as it was, with no temporary file behind.

#include "SerwerTestowy.h"
#include "online/Siec.h"
#include "util/Rejestr.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// When the file cannot be opened, Czytaj returns a marker text, so a missing file fails each
// comparison with a readable value instead of matching empty content.
QByteArray Czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// A failing ASSERT here returns only from this helper, and the calling test goes on.
void Zapisz(const QString& plik, const QByteArray& dane) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

class Pobieranie : public ::testing::Test {
protected:
    // SetUp writes "poprzednia" into the target, so every test can check that a failure left it
    // untouched. The /cisza handler never answers. /obiecuje-duzo sends a header announcing 3 MiB
    // (3145728 bytes) and no body. The redirect chain /r0→/r1→/r2→/r3→/ok makes four hops from /r0
    // and three from /r1.
    void SetUp() override {
        ASSERT_TRUE(fSerwer.Dziala());
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("tabela.json"));
        Zapisz(fPlik, "poprzednia");
        fSerwer.UstawPlik(QStringLiteral("/ok"), "{\"a\":1}");
        fSerwer.UstawPlik(QStringLiteral("/pusty"), QByteArray());
        fSerwer.Ustaw(QStringLiteral("/cisza"), [](QTcpSocket*) {});
        fSerwer.Ustaw(QStringLiteral("/obiecuje-duzo"), [](QTcpSocket* s) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 3145728\r\n\r\n");  // and nothing more
        });
        fSerwer.Ustaw(QStringLiteral("/strumien"), [](QTcpSocket* s) {
            TSerwerTestowy::OdpowiedzBezDlugosci(s, QByteArray(3 * 1024 * 1024, 'x'));
        });
        fSerwer.Ustaw(QStringLiteral("/ucieta"),
                      [](QTcpSocket* s) { TSerwerTestowy::OdpowiedzUcieta(s, 1000, QByteArray(100, 'x')); });
        fSerwer.Ustaw(QStringLiteral("/blad500"),
                      [](QTcpSocket* s) { TSerwerTestowy::Odpowiedz(s, 500, "Internal Server Error", "awaria"); });
        fSerwer.UstawPrzekierowanie(QStringLiteral("/petla"), QStringLiteral("/petla"));
        fSerwer.UstawPrzekierowanie(QStringLiteral("/r1"), QStringLiteral("/r2"));
        fSerwer.UstawPrzekierowanie(QStringLiteral("/r2"), QStringLiteral("/r3"));
        fSerwer.UstawPrzekierowanie(QStringLiteral("/r3"), QStringLiteral("/ok"));
        fSerwer.UstawPrzekierowanie(QStringLiteral("/r0"), QStringLiteral("/r1"));
        fSerwer.UstawPrzekierowanie(QStringLiteral("/na-zewnatrz"), QStringLiteral("http://example.invalid/kursy"));
    }

    // Runs one download; answers the error kind and checks that nothing but the target is left.
    TBladPobierania Pobierz(const QString& adres, TOgraniczeniaPobierania o = TOgraniczeniaPobierania()) {
        TPobieranie p;
        bool koniec = false;
        // The first EXPECT checks that Rozpocznij never emits Zakonczone before returning. Events
        // are then processed in waits of up to 50 ms, for at most 30 s. Afterwards the folder must
        // hold only the target file, so no temporary file may remain after success or failure.
        QObject::connect(&p, &TPobieranie::Zakonczone, [&] { koniec = true; });
        p.Rozpocznij(adres, fPlik, o);
        EXPECT_FALSE(koniec) << "the end must come from the event loop";
        QElapsedTimer t;
        t.start();
        while (!koniec && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(koniec);
        fOpis = p.OpisBledu();
        EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("tabela.json")});
        return p.Blad();
    }

    TSerwerTestowy fSerwer;
    QTemporaryDir fFolder;
    QString fPlik;
    QString fOpis;
};

// The count for /ok is 2 because the direct download and the one reached through /r1 both asked
// for it. An empty body counts as success and empties the target.
TEST_F(Pobieranie, SuccessWritesTheWholeBodyAfterUpToThreeRedirects) {
    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/ok"))), TBladPobierania::Brak) << fOpis.toStdString();
    EXPECT_EQ(Czytaj(fPlik), "{\"a\":1}");

    Zapisz(fPlik, "poprzednia");
    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/r1"))), TBladPobierania::Brak) << fOpis.toStdString();
    EXPECT_EQ(Czytaj(fPlik), "{\"a\":1}");
    EXPECT_EQ(fSerwer.Zapytania(QStringLiteral("/ok")), 2);

    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/pusty"))), TBladPobierania::Brak);
    EXPECT_EQ(Czytaj(fPlik), QByteArray());
}

// The limit is inclusive: 1000 bytes pass and 1001 fail. The failure happens both when the length
// is declared up front and when the bytes are only counted while streaming.
TEST_F(Pobieranie, ABodyExactlyAtTheLimitIsTakenOneByteMoreIsNot) {
    TOgraniczeniaPobierania o;
    o.limitRozmiaru = 1000;
    fSerwer.UstawPlik(QStringLiteral("/1000"), QByteArray(1000, 'a'));
    fSerwer.UstawPlik(QStringLiteral("/1001"), QByteArray(1001, 'a'));
    fSerwer.Ustaw(QStringLiteral("/1001-bez-dlugosci"),
                  [](QTcpSocket* s) { TSerwerTestowy::OdpowiedzBezDlugosci(s, QByteArray(1001, 'a')); });
    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/1000")), o), TBladPobierania::Brak);
    EXPECT_EQ(Czytaj(fPlik).size(), 1000);
    Zapisz(fPlik, "poprzednia");
    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/1001")), o), TBladPobierania::Rozmiar);
    EXPECT_EQ(Pobierz(fSerwer.Adres(QStringLiteral("/1001-bez-dlugosci")), o), TBladPobierania::Rozmiar);
    EXPECT_EQ(Czytaj(fPlik), "poprzednia");
}

struct TPrzypadek {
    const char* opis;
    const char* sciezka;  // a path of the test server, or a whole address
    TBladPobierania blad;
};

TEST_F(Pobieranie, EveryFailureHasItsReasonAndLeavesThePreviousFile) {
    const TPrzypadek przypadki[] = {
        {"404", "/nie-ma", TBladPobierania::Serwer},
        {"500", "/blad500", TBladPobierania::Serwer},
        {"silent server, time limit", "/cisza", TBladPobierania::Czas},
        {"Content-Length over 2 MiB", "/obiecuje-duzo", TBladPobierania::Rozmiar},
        {"3 MiB without a length", "/strumien", TBladPobierania::Rozmiar},
        {"connection closed mid-body", "/ucieta", TBladPobierania::Przerwane},
        {"redirect loop", "/petla", TBladPobierania::Przekierowania},
        {"four redirects", "/r0", TBladPobierania::Przekierowania},
        {"redirect to plain http elsewhere", "/na-zewnatrz", TBladPobierania::Adres},
        {"plain http elsewhere", "http://example.invalid/kursy", TBladPobierania::Adres},
        {"file address", "file:///etc/passwd", TBladPobierania::Adres},
        {"not an address", "kursy walut", TBladPobierania::Adres},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A leading '/' marks a path on the test server. Any other text is passed on verbatim as
        // the address.
        const QString adres = p.sciezka[0] == '/' ? fSerwer.Adres(QString::fromUtf8(p.sciezka))
                                                  : QString::fromUtf8(p.sciezka);
        // Only the silent server waits for the time limit.  Every other case ends by an event of
        // its own, so its limit is far away: a short one for all of them made the outcome depend
        // on the machine's load (under a -j2 build the redirect loop or the 3 MiB stream ran out
        // of time and ended with the time limit as its reason).
        TOgraniczeniaPobierania o;
        o.limitCzasuMs = p.blad == TBladPobierania::Czas ? 400 : 20000;
        EXPECT_EQ(Pobierz(adres, o), p.blad) << fOpis.toStdString();
        EXPECT_FALSE(fOpis.isEmpty());
        EXPECT_EQ(Czytaj(fPlik), "poprzednia");
    }
    // The loop was cut after the allowed redirects, not followed on: the first request and three
    // redirects.
    EXPECT_EQ(fSerwer.Zapytania(QStringLiteral("/petla")), 4);
}

// PobierzPlik reports failures by throwing EBladPobierania, with its kind and a text whose prefix
// depends on the kind. On success it returns true.
TEST_F(Pobieranie, ARefusedConnectionAndTheWaitingFormRaiseTheirTexts) {
    // A port nobody listens on: bind one, note it, close it.
    quint16 port;
    {
        // The server closes when it goes out of scope at the brace, which leaves the noted port
        // with no listener, so connecting to it is refused.
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        port = s.serverPort();
    }
    try {
        PobierzPlik(QStringLiteral("http://127.0.0.1:%1/x").arg(port), fPlik);
        ADD_FAILURE() << "no error raised";
    } catch (const EBladPobierania& e) {
        EXPECT_EQ(e.Rodzaj(), TBladPobierania::Polaczenie);
        EXPECT_TRUE(e.Tekst().startsWith(QLatin1String("Error in getting internet access"))) << e.what();
    }
    try {
        PobierzPlik(fSerwer.Adres(QStringLiteral("/nie-ma")), fPlik);
        ADD_FAILURE() << "no error raised";
    } catch (const EBladPobierania& e) {
        EXPECT_EQ(e.Rodzaj(), TBladPobierania::Serwer);
        EXPECT_TRUE(e.Tekst().startsWith(QLatin1String("Error in getting URL access"))) << e.what();
        EXPECT_TRUE(e.Tekst().contains(QLatin1String("404"))) << e.what();
    }
    EXPECT_TRUE(PobierzPlik(fSerwer.Adres(QStringLiteral("/ok")), fPlik));
    EXPECT_EQ(Czytaj(fPlik), "{\"a\":1}");
}

TEST_F(Pobieranie, CancellingEndsAtOnceAndKeepsThePreviousFile) {
    TPobieranie p;
    bool koniec = false;
    // Zakonczone here takes a success flag, which must be false for a cancelled download.
    QObject::connect(&p, &TPobieranie::Zakonczone, [&](bool sukces) {
        koniec = true;
        EXPECT_FALSE(sukces);
    });
    p.Rozpocznij(fSerwer.Adres(QStringLiteral("/cisza")), fPlik);
    // Five event rounds of up to 20 ms each let the request reach the silent server before Anuluj
    // runs.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    p.Anuluj();
    // Zakonczone is checked right after Anuluj, with no event processing, so cancelling must emit
    // the signal before Anuluj returns.
    EXPECT_TRUE(koniec);
    EXPECT_EQ(p.Blad(), TBladPobierania::Anulowano);
    EXPECT_EQ(Czytaj(fPlik), "poprzednia");
}

TEST(Siec, ConnectionStateCanBeFixedAndUnknownMeansTry) {
    // KASOMIR_POLACZENIE forces the answer to "0" (no connection) or "1" (connected). Unsetting it
    // lets the real check run, and that result is deliberately not asserted.
    qputenv("KASOMIR_POLACZENIE", "0");
    EXPECT_FALSE(JestPolaczenieZInternetem());
    qputenv("KASOMIR_POLACZENIE", "1");
    EXPECT_TRUE(JestPolaczenieZInternetem());
    qunsetenv("KASOMIR_POLACZENIE");
    JestPolaczenieZInternetem();  // whatever the system says, it answers without hanging
}

TEST(Siec, AddressesComeFromTheEnvironmentThenTheStoreThenTheDefault) {
    // The environment variable and the stored value are both removed first, so the default is what
    // comes back. Each later step adds one higher source: the stored value overrides the default,
    // and the environment overrides both.
    qunsetenv("KASOMIR_TEST_ADRES");
    const QString klucz = KLUCZ_PROGRAMU + QStringLiteral("\\Online");
    UsunWartosc(HKEY_CURRENT_USER, klucz, QStringLiteral("AdresTestowy"));
    EXPECT_EQ(AdresUslugi(QStringLiteral("AdresTestowy"), "KASOMIR_TEST_ADRES", QStringLiteral("https://a/")),
              QStringLiteral("https://a/"));
    ZapiszTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("AdresTestowy"), QStringLiteral("https://b/"));
    EXPECT_EQ(AdresUslugi(QStringLiteral("AdresTestowy"), "KASOMIR_TEST_ADRES", QStringLiteral("https://a/")),
              QStringLiteral("https://b/"));
    qputenv("KASOMIR_TEST_ADRES", "http://127.0.0.1:1/c");
    EXPECT_EQ(AdresUslugi(QStringLiteral("AdresTestowy"), "KASOMIR_TEST_ADRES", QStringLiteral("https://a/")),
              QStringLiteral("http://127.0.0.1:1/c"));
    // Both sources are removed again, so reruns and later tests start from the same state.
    qunsetenv("KASOMIR_TEST_ADRES");
    UsunWartosc(HKEY_CURRENT_USER, klucz, QStringLiteral("AdresTestowy"));
}

TEST(Siec, TheCacheFolderIsTheUsersOwn) {
    const QString folder = FolderPamieciPodrecznej();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(QLatin1String("/Kasomir/")));
    // The folder must grant neither read nor write permission to other users.
    EXPECT_FALSE(QFile::permissions(folder) & (QFileDevice::ReadOther | QFileDevice::WriteOther));
}

}  // namespace

int main(int argc, char** argv) {
    // The QCoreApplication is created before any test runs because the download and the test
    // server depend on processEvents and signal delivery.
    QCoreApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
