// Start-up robustness: the settings store and the data file in the situations a user runs into
// after a crash, a damaged value, several copies running at once or an older data file that
// cannot be written.

#include "BazaTestowa.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using namespace bazatestowa;

namespace {

const TKorzenRejestru HKCU = TKorzenRejestru::BiezacyUzytkownik;

// Every test gets its own configuration folder.
class StartMagazyn : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fPoprzedni = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", fDir.filePath(QStringLiteral("konfiguracja użytkownika")).toUtf8());
        Zegar::UstawStaly(QDateTime(QDate(2014, 9, 16), QTime(13, 45, 30)));
    }
    void TearDown() override {
        Zegar::PrzywrocSystemowy();
        qputenv("XDG_CONFIG_HOME", fPoprzedni);
    }

    QTemporaryDir fDir;
    QByteArray fPoprzedni;
};

// A FirstRun that cannot be read ends that one start, but must not end every later one too.
TEST_F(StartMagazyn, NieczytelnyFirstRunNieBlokujeKolejnychStartow) {
    ASSERT_TRUE(ZapiszTekst(HKCU, KLUCZ_PROGRAMU, QStringLiteral("FirstRun"), QStringLiteral("wczoraj")));
    EXPECT_THROW(TOpcje{}, EBladKonwersji);
    EXPECT_NO_THROW(TOpcje{});
}

// Several copies writing their own values at the same moment: none is lost.
TEST_F(StartMagazyn, RownoczesnyZapisKilkuKopiiNieGubiWartosci) {
    constexpr int kKopie = 4;
    constexpr int kWartosci = 15;
    std::vector<pid_t> dzieci;
    for (int k = 0; k < kKopie; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < kWartosci; ++i)
                ok = ZapiszLiczbe(HKCU, KLUCZ_PROGRAMU, QStringLiteral("K%1_%2").arg(k).arg(i), i) && ok;
            ::_exit(ok ? 0 : 1);
        }
        dzieci.push_back(pid);
    }
    for (pid_t pid : dzieci) {
        int stan = 0;
        ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    }
    for (int k = 0; k < kKopie; ++k)
        for (int i = 0; i < kWartosci; ++i)
            EXPECT_EQ(CzytajLiczbe(HKCU, KLUCZ_PROGRAMU, QStringLiteral("K%1_%2").arg(k).arg(i), -1), i) << k << " " << i;
}

class StartPlikDanych : public TTestBazy {
protected:
    void UtworzStaryPlik(const QString& plik) {
        QDir().mkpath(QFileInfo(plik).absolutePath());
        TSurowaBaza b(plik);
        b.Wykonaj(QStringLiteral(
            "CREATE TABLE KategorieWydatkow (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Opis VARCHAR NOT "
            "NULL, Usuniety BOOL NOT NULL);"
            "INSERT INTO KategorieWydatkow (Opis, Usuniety) VALUES ('Czynsz', 0);"));
    }
};

TEST_F(StartPlikDanych, PolskieLiteryISpacjeWSciezce) {
    const QString plik = fFolder.filePath(QStringLiteral("Moje Dokumenty/Żółć ąę/Dane domowe.dat"));
    UtworzStaryPlik(plik);
    const QByteArray przed = ZawartoscPliku(plik);
    {
        auto db = Otworz(plik);
        ASSERT_FALSE(db->KopiaPrzedAktualizacja().isEmpty());
        EXPECT_EQ(ZawartoscPliku(db->KopiaPrzedAktualizacja()), przed);
        EXPECT_EQ(db->Kolekcje()->KategorieWydatki().Count(), 1);
    }
    auto db = Otworz(plik);
    EXPECT_TRUE(db->KopiaPrzedAktualizacja().isEmpty());
}

// An older file that cannot be written is refused untouched, and refusing it again and again
// leaves no pile of copies beside it.
TEST_F(StartPlikDanych, StaryPlikTylkoDoOdczytuNieZostawiaKopii) {
    UtworzStaryPlik(Sciezka());
    const QByteArray przed = ZawartoscPliku(Sciezka());
    TBlokadaZapisu blokada(Sciezka());
    if (!blokada.Zadzialalo()) GTEST_SKIP() << "this file system cannot make a file unwritable";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(BladOtwarcia(Sciezka()).isEmpty());
    blokada.Zdejmij();
    EXPECT_EQ(ZawartoscPliku(Sciezka()), przed);
    EXPECT_EQ(QDir(fFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("DataFile.dat")});
}

}  // namespace
