// Crash safety of wiping every table: a child process wipes a data file with a few thousand
// rows and is killed with SIGKILL at a random moment.  After every kill the file must pass
// SQLite's integrity check, open in the program, and hold either everything it held before or
// nothing at all in the fifteen tables (with their id counters reset) — never a part of a wipe.
//
// KASOMIR_PROBY_AWARII sets the number of kills, KASOMIR_ZIARNO_AWARII the seed.

#include "ZapisTestowy.h"

#include "util/Dialogi.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

using namespace zapistestowy;

namespace {

const QStringList kTabele = {"Wydatki", "Przychody", "Oszczednosci", "HistoriaPrzelewow", "StanOszczednosci",
                             "KategorieWydatkow", "KategoriePrzychodow", "KategorieOszczednosci", "Osoby",
                             "ZleceniaStale", "HistoriaZlecenStalych", "Plany", "Ograniczenia", "Lokaty",
                             "HarmonogramyLokat"};

int ZmiennaSrodowiska(const char* nazwa, int domyslna) {
    const char* v = std::getenv(nazwa);
    return v && *v ? std::atoi(v) : domyslna;
}

class AwariaCzyszczenia : public TTestZapisu {
protected:
    void SetUp() override {
        TTestZapisu::SetUp();
        db.reset();
        // Enough rows for the wipe to take a while.
        Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                           "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                           "Komentarz) SELECT 1, i, 1, '2014-09-04 10:00', 1, 'wydatek ' || i FROM n;"));
        fWzorzec = Sciezka(QStringLiteral("wzorzec.dat"));
        ASSERT_TRUE(QFile::copy(Sciezka(), fWzorzec));
        fPrzed = Stan();
    }

    // Rows of every wiped table and the counters left for them.
    QStringList Stan() {
        QStringList s;
        for (const QString& t : kTabele) s << t + QStringLiteral(": ") + Wartosc(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t));
        s << QStringLiteral("liczniki: ") + Wartosc(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name IN ('%1')")
                                                      .arg(kTabele.join(QStringLiteral("','"))));
        return s;
    }
    QStringList Wyczyszczony() {
        QStringList s;
        for (const QString& t : kTabele) s << t + QStringLiteral(": 0");
        s << QStringLiteral("liczniki: 0");
        return s;
    }

    // A child that opens the file and wipes it; it ends with 0 once the wipe returned.
    pid_t Uruchom() {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        UstawDialogi(nullptr);
        try {
            TProjektDB baza(std::make_unique<TPlikiDB>(Sciezka()));
            baza.WyczyscWszystkieDane();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }

    QString fWzorzec;
    QStringList fPrzed;
};

TEST_F(AwariaCzyszczenia, ZabityWDowolnejChwiliZostawiaStaryAlboPustyPlik) {
    const int proby = ZmiennaSrodowiska("KASOMIR_PROBY_AWARII", 20);
    const unsigned ziarno = static_cast<unsigned>(ZmiennaSrodowiska("KASOMIR_ZIARNO_AWARII", 20141016));
    std::mt19937 los(ziarno);

    QElapsedTimer zegar;
    zegar.start();
    pid_t pid = Uruchom();
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    const qint64 czas = std::max<qint64>(zegar.elapsed(), 20);
    ASSERT_EQ(Stan(), Wyczyszczony());

    std::uniform_int_distribution<qint64> chwila(0, czas * 1000);
    int stare = 0, puste = 0, zDziennikiem = 0;
    for (int proba = 0; proba < proby; ++proba) {
        QFile::remove(Sciezka());
        QFile::remove(Sciezka() + QStringLiteral("-journal"));
        ASSERT_TRUE(QFile::copy(fWzorzec, Sciezka()));
        pid = Uruchom();
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(chwila(los)));
        kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "trial " << proba << ": the child failed with " << WEXITSTATUS(status);
        if (QFileInfo::exists(Sciezka() + QStringLiteral("-journal"))) ++zDziennikiem;

        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok")) << "trial " << proba;
        const QStringList stan = Stan();
        if (stan == fPrzed)
            ++stare;
        else if (stan == Wyczyszczony())
            ++puste;
        else
            ADD_FAILURE() << "trial " << proba << " (seed " << ziarno << ") left a part of a wipe: "
                          << stan.join(QStringLiteral(", ")).toStdString();
        // The program opens what is left (a hot journal is rolled back first).
        EXPECT_NO_THROW(Otworz()) << "trial " << proba;
        EXPECT_EQ(Stan(), stan) << "opening changed the file";
    }
    std::printf("%d kills (seed %u, spread over %lld ms): %d left the old file, %d the wiped one, %d a journal "
                "behind\n",
                proby, ziarno, static_cast<long long>(czas), stare, puste, zDziennikiem);
}

}  // namespace
