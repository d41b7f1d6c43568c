// The per-user settings store, the password scramble and the settings object.

#include "util/Opcje.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Placed in QString's namespace so googletest finds it by argument-dependent lookup and prints
// QStrings as readable text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The only root these tests use: the current user's settings.
const TKorzenRejestru HKCU = TKorzenRejestru::BiezacyUzytkownik;
// The program's own key; most values below are written directly under it.
const QString kKlucz = KLUCZ_PROGRAMU;

// Every test gets its own empty configuration folder, so no real store is ever touched.
class RejestrTest : public ::testing::Test {
protected:
    // Points XDG_CONFIG_HOME at a fresh temporary folder, saving the previous value, and fixes the
    // clock that the first-run date is taken from.
    void SetUp() override {
        // If the temporary folder could not be made, the test stops here instead of writing into
        // the real configuration folder.
        ASSERT_TRUE(fDir.isValid());
        fPoprzedni = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", fDir.path().toLocal8Bit());
        Zegar::UstawStaly(QDateTime(QDate(2014, 9, 16), QTime(13, 45, 30)));
    }
    // Undoes SetUp in reverse order; the temporary folder itself goes when fDir is destroyed.
    void TearDown() override {
        Zegar::PrzywrocSystemowy();
        qputenv("XDG_CONFIG_HOME", fPoprzedni);
    }

    // Writes raw bytes straight to the store path, past the store's own functions, to plant
    // damaged or hand-edited content.
    void ZapiszPlik(const QByteArray& dane) {
        // The store folder does not exist until the first write, so it is made here first.
        QDir().mkpath(QFileInfo(PlikRejestru()).absolutePath());
        QFile f(PlikRejestru());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dane);
    }
    // Gives an empty array when the file is missing or cannot be opened.
    QByteArray CzytajPlik() {
        QFile f(PlikRejestru());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir fDir;
    QByteArray fPoprzedni;
};

// ---- the store ------------------------------------------------------------------------------

TEST_F(RejestrTest, PlikWFolderzeKonfiguracjiUzytkownika) {
    // The store lives in the program's folder under the configuration home, as rejestr.json.
    EXPECT_EQ(PlikRejestru(), fDir.path() + QStringLiteral("/Kasomir/rejestr.json"));
    // Nothing has written yet, so no file exists.
    EXPECT_FALSE(QFile::exists(PlikRejestru()));
    // Reading an empty store gives the defaults and creates nothing.
    EXPECT_TRUE(CzytajLogiczna(HKCU, kKlucz, QStringLiteral("A"), true));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("B"), 7), 7);
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("C"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(CzytajHaslo(HKCU, kKlucz, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA), QString());
    // A missing value reports type Brak.
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("A")), TTypWartosci::Brak);
    EXPECT_FALSE(QFile::exists(PlikRejestru()));
}

TEST_F(RejestrTest, ZapisIOdczytKazdegoTypu) {
    EXPECT_TRUE(ZapiszLogiczna(HKCU, kKlucz, QStringLiteral("Flaga"), true));
    EXPECT_TRUE(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("Liczba"), -123456));
    // The largest signed 32-bit value must come back unchanged.
    EXPECT_TRUE(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("Max"), 2147483647));
    // A backslash, a double quote, a semicolon and Polish letters must survive the JSON encoding.
    EXPECT_TRUE(ZapiszTekst(HKCU, kKlucz, QStringLiteral("Tekst"), QStringLiteral("Zażółć gęślą jaźń \\ \" ;")));
    EXPECT_TRUE(ZapiszTekst(HKCU, kKlucz, QStringLiteral("Pusty"), QString()));
    // The length is given explicitly because the bytes start with a zero, which would otherwise
    // end the literal.
    EXPECT_TRUE(ZapiszBinarne(HKCU, kKlucz, QStringLiteral("Bajty"), QByteArray("\x00\xff\x10", 3)));

    EXPECT_TRUE(CzytajLogiczna(HKCU, kKlucz, QStringLiteral("Flaga"), false));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("Liczba"), 0), -123456);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("Max"), 0), 2147483647);
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("Tekst"), QString()),
              QStringLiteral("Zażółć gęślą jaźń \\ \" ;"));
    // An empty text is a value: it is not replaced by the default.
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("Pusty"), QStringLiteral("x")), QString());
    bool jest = false;
    // The out flag is set when the value was found as binary.
    EXPECT_EQ(CzytajBinarne(HKCU, kKlucz, QStringLiteral("Bajty"), &jest), QByteArray("\x00\xff\x10", 3));
    EXPECT_TRUE(jest);

    // A boolean is stored as a number, so its type reads as Liczba.
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("Flaga")), TTypWartosci::Liczba);
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("Tekst")), TTypWartosci::Tekst);
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("Bajty")), TTypWartosci::Binarne);

    // Overwriting keeps one value of the new type.
    EXPECT_TRUE(ZapiszTekst(HKCU, kKlucz, QStringLiteral("Liczba"), QStringLiteral("teraz tekst")));
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("Liczba")), TTypWartosci::Tekst);
    // The value is now text, so a number read falls back to the default 5.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("Liczba"), 5), 5);

    // The file is valid JSON and no temporary file stays behind.
    EXPECT_FALSE(QJsonDocument::fromJson(CzytajPlik()).isNull());
    const QStringList pliki = QDir(QFileInfo(PlikRejestru()).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(pliki, QStringList{QStringLiteral("rejestr.json")});
}

// A subkey path uses backslashes; the same value name under parent and subkey holds two separate
// values.
TEST_F(RejestrTest, PodkluczeINazwyBezWzgleduNaWielkoscLiter) {
    const QString podklucz = kKlucz + QStringLiteral("\\FormSetting\\FormGlowny");
    ZapiszLiczbe(HKCU, podklucz, QStringLiteral("Left"), 120);
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("Left"), 5);
    EXPECT_EQ(CzytajLiczbe(HKCU, podklucz, QStringLiteral("Left"), 0), 120);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("Left"), 0), 5);
    EXPECT_TRUE(IstniejeKlucz(HKCU, podklucz));
    // A key that was never written does not exist.
    EXPECT_FALSE(IstniejeKlucz(HKCU, kKlucz + QStringLiteral("\\Inny")));

    // Key paths and value names are matched without regard to letter case.
    EXPECT_EQ(CzytajLiczbe(HKCU, QStringLiteral("software\\trelbox\\KASOMIR\\formsetting\\formglowny"),
                           QStringLiteral("LEFT"), 0),
              120);
    // A trailing separator or "/" names the same key.
    EXPECT_EQ(CzytajLiczbe(HKCU, QStringLiteral("Software/Trelbox/Kasomir/FormSetting/FormGlowny\\"),
                           QStringLiteral("Left"), 0),
              120);
    // Writing under another letter case replaces the value instead of adding a second one.
    ZapiszLiczbe(HKCU, kKlucz.toUpper(), QStringLiteral("LEFT"), 6);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("left"), 0), 6);
    // After the upper-case write the file still names "Left" twice, once under the subkey and once
    // under the main key, so the value keeps its first spelling rather than gaining a second
    // entry.
    EXPECT_EQ(CzytajPlik().count("\"Left\""), 2);
}

TEST_F(RejestrTest, WartoscInnegoTypuCzytaSieJakDomyslna) {
    const QString n = QStringLiteral("Wartosc");
    ZapiszTekst(HKCU, kKlucz, n, QStringLiteral("1"));
    // The text "1" is not turned into a flag: each default comes back as given.
    EXPECT_FALSE(CzytajLogiczna(HKCU, kKlucz, n, false));
    EXPECT_TRUE(CzytajLogiczna(HKCU, kKlucz, n, true));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, n, 42), 42);
    EXPECT_EQ(CzytajHaslo(HKCU, kKlucz, n, KLUCZ_STARTOWY_HASLA), QString());

    ZapiszLiczbe(HKCU, kKlucz, n, 1);
    // A number read as text gives the default; read as binary it gives empty bytes and clears the
    // out flag.
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, n, QStringLiteral("dom")), QStringLiteral("dom"));
    bool jest = true;
    EXPECT_EQ(CzytajBinarne(HKCU, kKlucz, n, &jest), QByteArray());
    EXPECT_FALSE(jest);

    ZapiszBinarne(HKCU, kKlucz, n, QByteArray("\x01", 1));
    // Binary data read as a number or as text give the defaults.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, n, 9), 9);
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, n, QStringLiteral("dom")), QStringLiteral("dom"));
}

TEST_F(RejestrTest, UsuwanieWartosci) {
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("X"), 1);
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("Y"), 2);
    // Lookup and removal match names without regard to case.
    EXPECT_TRUE(IstniejeWartosc(HKCU, kKlucz, QStringLiteral("x")));
    EXPECT_TRUE(UsunWartosc(HKCU, kKlucz, QStringLiteral("x")));
    EXPECT_FALSE(IstniejeWartosc(HKCU, kKlucz, QStringLiteral("X")));
    // Removing a value that is no longer there returns false.
    EXPECT_FALSE(UsunWartosc(HKCU, kKlucz, QStringLiteral("X")));
    // Removing one value leaves its neighbours alone.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("Y"), 0), 2);
}

// A change made by another copy of the program is seen at the next read, even one that keeps
// the file, its size and its modification time (an edit in place within one clock tick).
TEST_F(RejestrTest, KazdyOdczytWidziAktualnyPlik) {
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 2);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 2);
    // A second read gives the same number, so a repeated read leaves the value unchanged.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 2);
    QByteArray dane = CzytajPlik();
    // The replacement keeps the byte count, so the file's size stays the same; it depends on the
    // store writing "dane" followed by a colon and a single space.
    dane.replace("\"dane\": 2", "\"dane\": 3");
    const QByteArray sciezka = QFile::encodeName(PlikRejestru());
    // Times are taken before the edit so they can be put back afterwards.
    struct stat przed {};
    ASSERT_EQ(::stat(sciezka.constData(), &przed), 0);
    // Truncating and rewriting in place keeps the same inode.
    ZapiszPlik(dane);
    const struct timespec czasy[2] = {przed.st_atim, przed.st_mtim};
    // Puts back the old access and modification times, so nothing in the file's metadata shows the
    // edit.
    ASSERT_EQ(::utimensat(AT_FDCWD, sciezka.constData(), czasy, 0), 0);
    struct stat po {};
    ASSERT_EQ(::stat(sciezka.constData(), &po), 0);
    // These checks make sure the change is really hidden from inode, size and time; without them
    // the test would prove less.
    ASSERT_EQ(po.st_ino, przed.st_ino);
    ASSERT_EQ(po.st_size, przed.st_size);
    ASSERT_EQ(po.st_mtim.tv_nsec, przed.st_mtim.tv_nsec);
    // Both reads see 3, so the store reads the file again each time rather than keeping an earlier
    // copy.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 3);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 3);
    // With the file gone, reads give the default again.
    QFile::remove(PlikRejestru());
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 1);
}

// Runs one test over a list of damaged store contents.
class UszkodzonyRejestrTest : public RejestrTest, public ::testing::WithParamInterface<const char*> {};

// A damaged store reads as empty, and the next write starts a sound one (the damaged file is
// kept aside).
TEST_P(UszkodzonyRejestrTest, CzytaSieJakPustyINieWywracaProgramu) {
    // Each parameter is written as the whole store file.
    ZapiszPlik(QByteArray(GetParam()));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 1);
    EXPECT_TRUE(CzytajLogiczna(HKCU, kKlucz, QStringLiteral("PokazujZnaki"), true));
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("PlikDanych"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(CzytajBinarne(HKCU, kKlucz, QStringLiteral("Haslo")), QByteArray());
    // Building the settings object over a damaged store must not throw.
    EXPECT_NO_THROW(TOpcje opcje);

    // The next write succeeds and its value reads back.
    EXPECT_TRUE(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 3));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 1), 3);
}

// Cases: cut-off JSON, non-JSON bytes, an array root, keys given as an array, a key given as a
// number, values of the wrong shape or type, a DWORD far beyond 32 bits, a fractional DWORD and
// malformed binary data.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, UszkodzonyRejestrTest,
    ::testing::Values(
        "{\"klucze\": {\"Software\\\\Trelbox\\\\Kasomir\": {\"ActivePageIndex\": {\"typ\": \"DWO",  // cut off
        "\x01\x02 smieci \xff",
        "[1, 2, 3]",
        "{\"klucze\": []}",
        "{\"klucze\": {\"Software\\\\Trelbox\\\\Kasomir\": 5}}",
        "{\"klucze\": {\"Software\\\\Trelbox\\\\Kasomir\": {\"ActivePageIndex\": 7,"
        " \"PokazujZnaki\": {\"typ\": \"DWORD\", \"dane\": \"1\"},"
        " \"PlikDanych\": {\"typ\": \"SZ\", \"dane\": 12},"
        " \"Haslo\": {\"typ\": \"BINARY\", \"dane\": \"abc\"}}}}",
        "{\"klucze\": {\"Software\\\\Trelbox\\\\Kasomir\": {"
        " \"ActivePageIndex\": {\"typ\": \"DWORD\", \"dane\": 1e20},"
        " \"PokazujZnaki\": {\"typ\": \"DWORD\", \"dane\": 0.5},"
        " \"Haslo\": {\"typ\": \"BINARY\", \"dane\": \"zz\"}}}}"));

// The damaged content is copied beside the store, unchanged, under the suffix .uszkodzony when the
// next write replaces it.
TEST_F(RejestrTest, UszkodzonyPlikZostajeZachowanyObok) {
    ZapiszPlik("to nie jest JSON");
    ZapiszLogiczna(HKCU, kKlucz, QStringLiteral("A"), true);
    QFile kopia(PlikRejestru() + QStringLiteral(".uszkodzony"));
    ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopia.readAll(), QByteArray("to nie jest JSON"));
}

// A regular file stands where the configuration folder should be, so the store folder cannot be
// made.
TEST_F(RejestrTest, NiezapisywalnyFolderToBladZapisuANieWyjatek) {
    // XDG_CONFIG_HOME pointing at a file: the store folder cannot be made.
    const QString plik = fDir.filePath(QStringLiteral("plik"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CONFIG_HOME", plik.toLocal8Bit());
    // The write reports failure by returning false, and a read gives the default; TearDown
    // restores the environment afterwards.
    EXPECT_FALSE(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("A"), 1));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("A"), 9), 9);
}

// A store that exists but cannot be read is left alone: writing would replace every setting in it
// with the one value written.
TEST_F(RejestrTest, NieczytelnyPlikNieZostajeNadpisany) {
    // A real value is written first, so losing it would be visible.
    ASSERT_TRUE(ZapiszTekst(HKCU, kKlucz, QStringLiteral("PlikDanych"), QStringLiteral("/dom/dane.dat")));
    QFile plik(PlikRejestru());
    const QByteArray przed = CzytajPlik();
    ASSERT_FALSE(przed.isEmpty());
    // Writable for everyone and readable for nobody: only the refusal to write keeps it whole.
    ASSERT_TRUE(plik.setPermissions(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));

    bool zapisano = true;
    // An ordinary user cannot read the file, so the write is tried directly.
    if (::geteuid() != 0) {
        zapisano = ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 3);
    } else {
        // Root reads every file, so the write is tried by an ordinary user who may replace
        // files in the store's folder but cannot read the store itself.
        const uid_t nikt = 65534;
        // Lets other users pass through the temporary folder without listing it.
        ASSERT_EQ(::chmod(QFile::encodeName(fDir.path()).constData(), 0711), 0);
        // Gives that user the store folder, so it may create and rename files beside the store.
        ASSERT_EQ(::chown(QFile::encodeName(QFileInfo(PlikRejestru()).absolutePath()).constData(), nikt, nikt), 0);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            // The group is changed before the user, since after giving up root the group can no
            // longer be changed; exit code 3 reports the failure.
            if (::setgid(nikt) != 0 || ::setuid(nikt) != 0) ::_exit(3);
            // Make sure the file is unreadable for this user, else the case proves nothing.
            if (::access(QFile::encodeName(PlikRejestru()).constData(), R_OK) == 0) ::_exit(4);
            ::_exit(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), 3) ? 1 : 0);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFEXITED(stan));
        ASSERT_NE(WEXITSTATUS(stan), 3) << "cannot become an ordinary user";
        ASSERT_NE(WEXITSTATUS(stan), 4) << "the store stayed readable";
        // With codes 3 and 4 ruled out, only 0 or 1 remain.
        zapisano = WEXITSTATUS(stan) != 0;
    }
    EXPECT_FALSE(zapisano);

    // Read permission is given back so the contents can be compared.
    ASSERT_TRUE(plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(CzytajPlik(), przed);
    // Hidden files are listed too, so a leftover temporary file would show up.
    EXPECT_EQ(QDir(QFileInfo(PlikRejestru()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("rejestr.json")});
}

// A 32-bit value of the store holds the whole unsigned range: above 2^31 it reads as its signed
// counterpart, and as a set flag; beyond 32 bits it is not a DWORD and gives the default.
TEST_F(RejestrTest, LiczbyPowyzej2Do31) {
    ZapiszPlik(R"({ "Kasomir-rejestr": 1, "klucze": { "Software\\Trelbox\\Kasomir": {
        "A": { "typ": "DWORD", "dane": 2147483648 },
        "B": { "typ": "DWORD", "dane": 4294967295 },
        "C": { "typ": "DWORD", "dane": 3000000000 },
        "D": { "typ": "DWORD", "dane": 4294967296 },
        "E": { "typ": "DWORD", "dane": -2147483649 } } } })");
    // 2147483648 - 4294967296 = -2147483648; the expected value is written as -2147483647 - 1 to
    // stay an int.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("A"), 7), -2147483647 - 1);
    // 4294967295 reads as -1, and 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("B"), 7), -1);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("C"), 7), -1294967296);
    // 4294967296 needs 33 bits and -2147483649 is below the signed minimum, so both give the
    // default 7.
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("D"), 7), 7);
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("E"), 7), 7);
    // Each of A, B and C is non-zero, so it reads as a set flag and has type Liczba.
    for (const char* n : {"A", "B", "C"}) {
        EXPECT_TRUE(CzytajLogiczna(HKCU, kKlucz, QString::fromLatin1(n), false)) << n;
        EXPECT_EQ(TypWartosci(HKCU, kKlucz, QString::fromLatin1(n)), TTypWartosci::Liczba) << n;
    }
    // D is not a valid DWORD, so the flag gives its default false.
    EXPECT_FALSE(CzytajLogiczna(HKCU, kKlucz, QStringLiteral("D"), false));
    // Written back, the signed value stays the same 32 bits.
    EXPECT_TRUE(ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("B"), CzytajLiczbe(HKCU, kKlucz, QStringLiteral("B"), 0)));
    EXPECT_EQ(CzytajLiczbe(HKCU, kKlucz, QStringLiteral("B"), 7), -1);
}

// ---- the password ---------------------------------------------------------------------------

TEST(StronaKodowa1250, PolskieLitery) {
    // The same table is checked in both directions, so each letter's byte maps back to that
    // letter.
    EXPECT_EQ(NaStronaKodowa1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")),
              QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    EXPECT_EQ(ZeStronyKodowej1250(QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF")),
              QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"));
    // Plain ASCII passes through unchanged.
    EXPECT_EQ(NaStronaKodowa1250(QStringLiteral("Abc 123!")), QByteArray("Abc 123!"));
}

// Runs the password round trip over several texts given as parameters.
class HasloTest : public RejestrTest, public ::testing::WithParamInterface<QString> {};

TEST_P(HasloTest, PrzechodziPrzezMagazyn) {
    const QString haslo = GetParam();
    // The password is scrambled with the start key and stored as binary under the given name.
    ASSERT_TRUE(ZapiszHaslo(HKCU, kKlucz, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA, haslo));
    EXPECT_EQ(CzytajHaslo(HKCU, kKlucz, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA), haslo);
    const QByteArray zapisane = CzytajBinarne(HKCU, kKlucz, QStringLiteral("Haslo"));
    // The stored form has one byte per code-page byte, so an empty password stores no bytes.
    EXPECT_EQ(zapisane.size(), NaStronaKodowa1250(haslo).size());
    if (!haslo.isEmpty()) {
        EXPECT_NE(zapisane, NaStronaKodowa1250(haslo));  // not in clear
        // Another start key does not give the password back.
        EXPECT_NE(CzytajHaslo(HKCU, kKlucz, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA ^ 0x5A00), haslo);
    }
    if (haslo.size() >= 4) {
        // For four or more characters the file holds neither the UTF-8 text nor the hex of the
        // clear code-page bytes.
        EXPECT_FALSE(CzytajPlik().contains(haslo.toUtf8()));
        EXPECT_FALSE(CzytajPlik().contains(NaStronaKodowa1250(haslo).toHex()));
    }
}

// Cases: plain text, Polish text, mixed symbols, empty, one character and 200 copies of one Polish
// letter, within the 255-byte limit.
INSTANTIATE_TEST_SUITE_P(Przypadki, HasloTest,
                         ::testing::Values(QStringLiteral("tajne"), QStringLiteral("Zażółć gęślą jaźń"),
                                           QStringLiteral("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż 0123 !@#$%^&*()"),
                                           QString(), QStringLiteral("a"), QString(200, QChar(0x0142))));

TEST(Haslo, PierwszyBajtToXorZeStarszymBajtemKlucza) {
    // 'a' (0x61) xor the high byte of 0xB8F7 (0xB8) = 0xD9; the key then moves on with the
    // scrambled byte, so equal letters do not give equal bytes.
    const QByteArray b = ZaszyfrujHaslo(QStringLiteral("aa"), 0xB8F7);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xD9);
    EXPECT_NE(b[0], b[1]);
    // Decoding with the same key restores the text.
    EXPECT_EQ(OdszyfrujHaslo(b, 0xB8F7), QStringLiteral("aa"));
}

// The scrambled form is capped at 255 bytes.
TEST(Haslo, NajwyzejDwiescie55Bajtow) {
    const QString dlugie(300, QLatin1Char('x'));
    const QByteArray b = ZaszyfrujHaslo(dlugie, KLUCZ_STARTOWY_HASLA);
    // 300 characters are cut to 255 bytes, and decoding gives 255 characters back.
    EXPECT_EQ(b.size(), 255);
    EXPECT_EQ(OdszyfrujHaslo(b, KLUCZ_STARTOWY_HASLA), QString(255, QLatin1Char('x')));
}

TEST(Haslo, PorownanieWpisanegoZZapisanym) {
    // The stored copy is what decoding the scrambled bytes gives.
    const QString zapisane = OdszyfrujHaslo(ZaszyfrujHaslo(QStringLiteral("Kot€"), 1), 1);
    EXPECT_TRUE(HasloZgodne(QStringLiteral("Kot€"), zapisane));
    // Comparison is case-sensitive.
    EXPECT_FALSE(HasloZgodne(QStringLiteral("kot€"), zapisane));  // letter case matters
    // A character outside the code page must not lock the user out.
    const QString egzotyczne = QStringLiteral("hasło✓");
    const QString poZapisie = OdszyfrujHaslo(ZaszyfrujHaslo(egzotyczne, 7), 7);
    // The stored copy has been through the code page and back, yet the typed original still
    // matches it.
    EXPECT_TRUE(HasloZgodne(egzotyczne, poZapisie));
}

// ---- the settings object --------------------------------------------------------------------

using OpcjeTest = RejestrTest;

// A fresh store gives every default; the first-run date is the fixed clock's time.
TEST_F(OpcjeTest, SwiezyMagazynDajeDomyslneIZapisujeFirstRun) {
    TOpcje o;
    EXPECT_EQ(o.RegPath(), KLUCZ_PROGRAMU);
    EXPECT_EQ(o.Root(), TKorzenRejestru::BiezacyUzytkownik);
    EXPECT_TRUE(o.ZezwolNaUruchamianieTylkoJednejKopii());
    EXPECT_EQ(o.MaxNumberLength(), 15);
    EXPECT_EQ(o.ActivePageIndex(), 1);
    EXPECT_EQ(o.WydatkiWidok(), 1);
    EXPECT_EQ(o.PrzychodyWidok(), 1);
    EXPECT_TRUE(o.PokazujKomunikatPrzyStarcieZeNieMaDanych());
    EXPECT_TRUE(o.PokazujPanelZReklamami());
    EXPECT_DOUBLE_EQ(o.MaksymalnaWartoscWProgramie(), 1e15);
    EXPECT_EQ(o.DataPierwszegoUruchomienia(), TDateTime::Z(2014, 9, 16, 13, 45, 30));
    EXPECT_TRUE(o.PierwszeUruchomienieProgramu());
    EXPECT_TRUE(o.PamietajPolozenieOkna());
    EXPECT_FALSE(o.PrzyciagajOknoDoKrawedziEkranu());
    // The default data file sits in the program folder under Data/DataFile.dat, and DBPath falls
    // back to it.
    EXPECT_EQ(o.DefaultDBPath(), FolderProgramu() + QStringLiteral("Data/DataFile.dat"));
    EXPECT_EQ(o.DBPath(), o.DefaultDBPath());
    EXPECT_TRUE(o.SprawdzajPolozenieBazyDanych());
    EXPECT_FALSE(o.ZabezpieczHaslem());
    EXPECT_FALSE(o.PokazujZnaki());
    EXPECT_EQ(o.Haslo(), QString());
    EXPECT_TRUE(o.AutomatycznieZapisujWydatki());
    EXPECT_TRUE(o.AutomatycznieZapisujPrzychody());
    EXPECT_TRUE(o.AutomatycznieZapisujOszczednosci());
    EXPECT_FALSE(o.PokazujPlanowaneWydatki());
    EXPECT_FALSE(o.PokazujPlanowanePrzychody());
    EXPECT_FALSE(o.PokazujLokatyWOszczednosciach());
    EXPECT_FALSE(o.PrzechodzacMiedzyZakladkamiZmieniajDane());
    EXPECT_FALSE(o.TworzKopieDanychPoUruchomieniu());
    EXPECT_EQ(o.FolderKopiiDanych(), QString());
    EXPECT_TRUE(o.InformujOPlanowanychPlatnosciachPoTerminie());
    EXPECT_TRUE(o.InformujOLokatachPoTerminie());
    EXPECT_EQ(o.WidokWykorzystaniaPrzychodow(), 2);
    EXPECT_EQ(o.FolderZalacznikow(), QString());

    // FirstRun is written at once, in the program's format; nothing else is.
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QString()),
              QStringLiteral("2014-09-16 13:45:30"));
    EXPECT_FALSE(IstniejeWartosc(HKCU, kKlucz, QStringLiteral("ActivePageIndex")));

    // The next start is not the first one and keeps the date.
    Zegar::UstawStaly(QDateTime(QDate(2015, 1, 2), QTime(8, 0)));
    // A later clock does not move the saved first-run date, and this start is not the first.
    TOpcje drugie;
    EXPECT_FALSE(drugie.PierwszeUruchomienieProgramu());
    EXPECT_EQ(drugie.DataPierwszegoUruchomienia(), TDateTime::Z(2014, 9, 16, 13, 45, 30));
}

// Every setting is changed, saved, and read back through a new object after the first is gone.
TEST_F(OpcjeTest, ZapisIOdczytWszystkichUstawien) {
    {
        TOpcje o;
        o.SetZezwolNaUruchamianieTylkoJednejKopii(false);
        o.SetActivePageIndex(3);
        o.SetWydatkiWidok(4);
        o.SetPrzychodyWidok(2);
        o.SetPokazujKomunikatPrzyStarcieZeNieMaDanych(false);
        o.SetPokazujPanelZReklamami(false);
        o.SetPamietajPolozenieOkna(false);
        o.SetPrzyciagajOknoDoKrawedziEkranu(true);
        o.SetDBPath(QStringLiteral("/home/ala/Budżet/DataFile.dat"));
        o.SetSprawdzajPolozenieBazyDanych(false);
        o.SetZabezpieczHaslem(true);
        o.SetPokazujZnaki(true);
        o.SetHaslo(QStringLiteral("Źdźbło"));
        o.SetAutomatycznieZapisujWydatki(false);
        o.SetAutomatycznieZapisujPrzychody(false);
        o.SetAutomatycznieZapisujOszczednosci(false);
        o.SetPokazujPlanowaneWydatki(true);
        o.SetPokazujPlanowanePrzychody(true);
        o.SetPokazujLokatyWOszczednosciach(true);
        o.SetPrzechodzacMiedzyZakladkamiZmieniajDane(true);
        o.SetTworzKopieDanychPoUruchomieniu(true);
        o.SetFolderKopiiDanych(QStringLiteral("/home/ala/Kopie"));
        o.SetInformujOPlanowanychPlatnosciachPoTerminie(false);
        o.SetInformujOLokatachPoTerminie(false);
        o.SetWidokWykorzystaniaPrzychodow(3);
        o.SetFolderZalacznikow(QStringLiteral("/home/ala/Załączniki"));
        // Setters only change the object; the store learns at the next save.
        EXPECT_FALSE(IstniejeWartosc(HKCU, kKlucz, QStringLiteral("ActivePageIndex")));
        // Only this call writes the settings to the store.
        o.ZapiszUstawieniaDoRejestru();
    }
    TOpcje o;
    EXPECT_FALSE(o.ZezwolNaUruchamianieTylkoJednejKopii());
    EXPECT_EQ(o.ActivePageIndex(), 3);
    EXPECT_EQ(o.WydatkiWidok(), 4);
    EXPECT_EQ(o.PrzychodyWidok(), 2);
    EXPECT_FALSE(o.PokazujKomunikatPrzyStarcieZeNieMaDanych());
    EXPECT_FALSE(o.PokazujPanelZReklamami());
    EXPECT_FALSE(o.PamietajPolozenieOkna());
    EXPECT_TRUE(o.PrzyciagajOknoDoKrawedziEkranu());
    EXPECT_EQ(o.DBPath(), QStringLiteral("/home/ala/Budżet/DataFile.dat"));
    EXPECT_FALSE(o.SprawdzajPolozenieBazyDanych());
    EXPECT_TRUE(o.ZabezpieczHaslem());
    EXPECT_TRUE(o.PokazujZnaki());
    EXPECT_EQ(o.Haslo(), QStringLiteral("Źdźbło"));
    EXPECT_FALSE(o.AutomatycznieZapisujWydatki());
    EXPECT_FALSE(o.AutomatycznieZapisujPrzychody());
    EXPECT_FALSE(o.AutomatycznieZapisujOszczednosci());
    EXPECT_TRUE(o.PokazujPlanowaneWydatki());
    EXPECT_TRUE(o.PokazujPlanowanePrzychody());
    EXPECT_TRUE(o.PokazujLokatyWOszczednosciach());
    EXPECT_TRUE(o.PrzechodzacMiedzyZakladkamiZmieniajDane());
    EXPECT_TRUE(o.TworzKopieDanychPoUruchomieniu());
    EXPECT_EQ(o.FolderKopiiDanych(), QStringLiteral("/home/ala/Kopie"));
    EXPECT_FALSE(o.InformujOPlanowanychPlatnosciachPoTerminie());
    EXPECT_FALSE(o.InformujOLokatachPoTerminie());
    EXPECT_EQ(o.WidokWykorzystaniaPrzychodow(), 3);
    EXPECT_EQ(o.FolderZalacznikow(), QStringLiteral("/home/ala/Załączniki"));
    // The password is stored scrambled, under the names the start-up reads.
    EXPECT_EQ(TypWartosci(HKCU, kKlucz, QStringLiteral("Haslo")), TTypWartosci::Binarne);
    EXPECT_EQ(CzytajHaslo(HKCU, kKlucz, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA), QStringLiteral("Źdźbło"));
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("PlikDanych"), QString()),
              QStringLiteral("/home/ala/Budżet/DataFile.dat"));
}

// Saving the settings does not restore a deleted FirstRun; only construction and
// UaktualnijDatePierwszegoUruchomienia write it.
TEST_F(OpcjeTest, ZapisUstawienNiePiszeFirstRun) {
    TOpcje o;
    ASSERT_TRUE(UsunWartosc(HKCU, kKlucz, QStringLiteral("FirstRun")));
    o.ZapiszUstawieniaDoRejestru();
    EXPECT_FALSE(IstniejeWartosc(HKCU, kKlucz, QStringLiteral("FirstRun")));
}

TEST_F(OpcjeTest, FirstRun) {
    // Present: read in the program's format; older files may lack the seconds.
    ZapiszTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QStringLiteral("2010-01-31 07:08:09"));
    // Both the form with seconds and the one without are accepted.
    EXPECT_EQ(TOpcje().DataPierwszegoUruchomienia(), TDateTime::Z(2010, 1, 31, 7, 8, 9));
    ZapiszTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QStringLiteral("2010-01-31 07:08"));
    EXPECT_EQ(TOpcje().DataPierwszegoUruchomienia(), TDateTime::Z(2010, 1, 31, 7, 8));

    // Of another type: taken as absent and written afresh.
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("FirstRun"), 5);
    TOpcje o;
    EXPECT_TRUE(o.PierwszeUruchomienieProgramu());
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QString()),
              QStringLiteral("2014-09-16 13:45:30"));

    // Updating sets it to now.
    Zegar::UstawStaly(QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58)));
    // Sets the date to the clock's now both in the object and in the store.
    o.UaktualnijDatePierwszegoUruchomienia();
    EXPECT_EQ(o.DataPierwszegoUruchomienia(), TDateTime::Z(2020, 2, 29, 23, 59, 58));
    EXPECT_EQ(CzytajTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QString()),
              QStringLiteral("2020-02-29 23:59:58"));
}

TEST_F(OpcjeTest, NieczytelnyFirstRunZglaszaBlad) {
    // Text that cannot be read as a date throws EBladKonwersji, unlike a value of the wrong type,
    // which is treated as absent: an empty string, month 13 and a day-first order all fail.
    for (const char* zly : {"wczoraj", "", "2014-13-01 10:00:00", "16.09.2014 13:45:30"}) {
        ZapiszTekst(HKCU, kKlucz, QStringLiteral("FirstRun"), QString::fromUtf8(zly));
        EXPECT_THROW(TOpcje{}, EBladKonwersji) << zly;
    }
}

TEST_F(OpcjeTest, WartosciZlegoTypuDajaDomyslne) {
    // Each setting stored with the wrong type falls back to its default; a password stored as text
    // reads as empty.
    ZapiszTekst(HKCU, kKlucz, QStringLiteral("ActivePageIndex"), QStringLiteral("3"));
    ZapiszLiczbe(HKCU, kKlucz, QStringLiteral("PlikDanych"), 1);
    ZapiszTekst(HKCU, kKlucz, QStringLiteral("AutomatycznieZapisujWydatki"), QStringLiteral("0"));
    ZapiszTekst(HKCU, kKlucz, QStringLiteral("Haslo"), QStringLiteral("jawne"));
    TOpcje o;
    EXPECT_EQ(o.ActivePageIndex(), 1);
    EXPECT_EQ(o.DBPath(), o.DefaultDBPath());
    EXPECT_TRUE(o.AutomatycznieZapisujWydatki());
    EXPECT_EQ(o.Haslo(), QString());
}

TEST_F(OpcjeTest, InnyKluczJestOsobny) {
    const QString inny = QStringLiteral("Software\\Trelbox\\KasomirTest");
    // Settings under another key are separate: saving them leaves the default key untouched.
    TOpcje a(inny);
    a.SetActivePageIndex(4);
    a.ZapiszUstawieniaDoRejestru();
    EXPECT_EQ(TOpcje(inny).ActivePageIndex(), 4);
    EXPECT_EQ(TOpcje().ActivePageIndex(), 1);
}

// One case: the backup flag, the backup folder text and the expected combined answer.
struct TPrzypadekKopii {
    bool flaga;
    const char* folder;
    bool wynik;
};
// Lets googletest print a case readably when it fails.
void PrintTo(const TPrzypadekKopii& p, std::ostream* os) { *os << p.flaga << " \"" << p.folder << '"'; }

class KopiaDanychTest : public RejestrTest, public ::testing::WithParamInterface<TPrzypadekKopii> {};

// A backup after start is reported only when the flag is set and the folder is not blank; a folder
// of spaces counts as blank.
TEST_P(KopiaDanychTest, TylkoZFlagaIFolderem) {
    TOpcje o;
    o.SetTworzKopieDanychPoUruchomieniu(GetParam().flaga);
    o.SetFolderKopiiDanych(QString::fromUtf8(GetParam().folder));
    EXPECT_EQ(o.GetTworzKopieDanychPoUruchomieniu(), GetParam().wynik);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, KopiaDanychTest,
                         ::testing::Values(TPrzypadekKopii{true, "/home/ala/Kopie", true},
                                           TPrzypadekKopii{true, "   ", false},
                                           TPrzypadekKopii{true, "", false},
                                           TPrzypadekKopii{false, "/home/ala/Kopie", false}));

}  // namespace
