// Crash safety of saving: a child process saves the expense table in a loop and is killed with
// SIGKILL at a random moment, many times over one data file.  After every kill the file must
// pass SQLite's integrity check, open in the program and hold exactly one whole save: the last
// one the child finished, or the one it was finishing when it died (committed, not yet marked)
// — never a part of a save.
//
// KASOMIR_PROBY_AWARII sets the number of kills (a few dozen by default; thousands by hand),
// KASOMIR_ZIARNO_AWARII the seed of the random moments.

#include "ZapisTestowy.h"

#include "util/Dialogi.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

extern char** environ;

using namespace zapistestowy;

namespace {

const QString kStaly = QStringLiteral("stały");

int ZmiennaSrodowiska(const char* nazwa, int domyslna) {
    const char* v = std::getenv(nazwa);
    return v && *v ? std::atoi(v) : domyslna;
}

class AwariaZapisu : public TTestZapisu {
protected:
    void SetUp() override {
        TTestZapisu::SetUp();
        db.reset();
        // Three expenses every save changes, starting at save 0.
        Sql(QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                           "Komentarz, ZlecenieStale) VALUES (1,0,1,'2014-09-04 10:00',1,'stały',0),"
                           "(2,0,1,'2014-09-04 11:00',1,'stały',0),(1,0,2,'2014-09-04 12:00',2,'stały',0);"));
        fZnaczniki = Sciezka(QStringLiteral("znaczniki.txt"));
        const char* program = std::getenv("KASOMIR_ZAPISY");
        ASSERT_TRUE(program) << "KASOMIR_ZAPISY names the saving child";
        fProgram = program;
    }

    // Starts the child; it saves `ile` times (or until killed, for -1).
    pid_t Uruchom(int ile) {
        const QByteArray plik = Sciezka().toLocal8Bit();
        const QByteArray znaczniki = fZnaczniki.toLocal8Bit();
        const std::string liczba = std::to_string(ile);
        char* argv[] = {const_cast<char*>(fProgram.c_str()), const_cast<char*>(plik.constData()),
                        const_cast<char*>(znaczniki.constData()), const_cast<char*>(liczba.c_str()), nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, fProgram.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
        return pid;
    }

    // The last save the child marked as finished (0 before the first).
    int OstatniZnacznik() {
        const QByteArray dane = bazatestowa::ZawartoscPliku(fZnaczniki);
        // Only whole lines count: a kill may cut the last one short.
        const QList<QByteArray> linie = dane.left(dane.lastIndexOf('\n') + 1).split('\n');
        int n = 0;
        for (const QByteArray& l : linie)
            if (!l.isEmpty()) n = l.toInt();
        return n;
    }

    // Checks the file after a kill and answers the save it holds (-1 after a failed check).
    int SprawdzPlik(int ostatni) {
        {
            bazatestowa::TSurowaBaza s(Sciezka());
            const QString wynik = s.Wartosc(QStringLiteral("PRAGMA integrity_check;"));
            EXPECT_EQ(wynik, QStringLiteral("ok"));
            if (wynik != QStringLiteral("ok")) return -1;
        }
        std::unique_ptr<TProjektDB> baza;
        try {
            baza = Otworz();
        } catch (const EBladBazy& e) {
            ADD_FAILURE() << "the program cannot open the file after a kill: " << e.Tekst().toStdString();
            return -1;
        }
        QList<double> stale;
        QSet<QString> zapisy;
        int inne = 0;
        for (const auto& w : baza->Kolekcje()->Wydatki()) {
            if (w->Komentarz() == kStaly)
                stale << w->Ile();
            else if (w->Komentarz().startsWith(QStringLiteral("zapis ")))
                zapisy.insert(w->Komentarz());
            else
                ++inne;
        }
        EXPECT_EQ(inne, 2);  // the fixture's own expenses are never touched
        EXPECT_EQ(stale.size(), 3);
        if (stale.size() != 3) return -1;
        const int n = static_cast<int>(stale[0]);
        EXPECT_TRUE(stale[1] == n && stale[2] == n) << "a part of a save: " << stale[0] << ", " << stale[1] << ", "
                                                    << stale[2];
        QSet<QString> oczekiwane;
        for (int z = std::max(1, n - 1); z <= n; ++z) oczekiwane.insert(QStringLiteral("zapis %1").arg(z));
        EXPECT_EQ(zapisy, oczekiwane) << "save " << n;
        // The last finished save, or the next one when it was committed before its mark.
        EXPECT_TRUE(n == ostatni || n == ostatni + 1) << "file holds save " << n << ", last marked " << ostatni;
        return n;
    }

    std::string fProgram;
    QString fZnaczniki;
};

TEST_F(AwariaZapisu, ZabityWDowolnejChwiliZostawiaOstatniCalyZapis) {
    const int proby = ZmiennaSrodowiska("KASOMIR_PROBY_AWARII", 30);
    const unsigned ziarno = static_cast<unsigned>(ZmiennaSrodowiska("KASOMIR_ZIARNO_AWARII", 20141016));
    std::mt19937 los(ziarno);

    // How long a start and a few saves take on this machine (and build): the kills are spread
    // over that time, so most land in the middle of a save rather than before the first.
    QElapsedTimer zegar;
    zegar.start();
    const pid_t kalibracja = Uruchom(6);
    ASSERT_GT(kalibracja, 0);
    int status = 0;
    ASSERT_EQ(waitpid(kalibracja, &status, 0), kalibracja);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    const auto czas = std::max<qint64>(zegar.elapsed(), 20);
    ASSERT_EQ(SprawdzPlik(OstatniZnacznik()), 6);

    std::uniform_int_distribution<qint64> chwila(0, czas * 1000);  // microseconds
    int zDziennikiem = 0;
    int przedZnacznikiem = 0;
    int poprzedni = 6;
    for (int proba = 0; proba < proby; ++proba) {
        const pid_t pid = Uruchom(-1);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(chwila(los)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that stopped by itself failed a save or could not open the file.
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << proba << ": the child ended with " << WEXITSTATUS(status);
        if (QFileInfo::exists(Sciezka() + QStringLiteral("-journal"))) ++zDziennikiem;

        const int ostatni = OstatniZnacznik();
        const int n = SprawdzPlik(ostatni);
        ASSERT_GE(n, 0) << "trial " << proba << " (seed " << ziarno << ")";
        ASSERT_GE(n, poprzedni) << "a committed save was lost";
        if (n == ostatni + 1) {
            ++przedZnacznikiem;
            // The committed save counts as finished for the next trial.
            QFile f(fZnaczniki);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(QByteArray::number(n) + '\n');
        }
        poprzedni = n;
    }
    std::printf("%d kills (seed %u, spread over %lld ms): %d left a journal behind (killed inside a write), "
                "%d came after a commit and before its mark; %d saves committed in all\n",
                proby, ziarno, static_cast<long long>(czas), zDziennikiem, przedZnacznikiem, poprzedni);
}

}  // namespace
