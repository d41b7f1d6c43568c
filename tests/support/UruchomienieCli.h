// kasomir-cli run as a separate process by the command-line tests: its exit code and both of its
// output streams.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

struct TWynikCli {
    int kod = -1;  // -1 when the program crashed or did not end
    QString wyjscie;
    QString bledy;
};

inline TWynikCli UruchomCli(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

#include <QTemporaryDir>

// A test of kasomir-cli on a household it generated itself into a temporary folder (`dom.dat`).
class TTestCliZGospodarstwem : public ::testing::Test {
protected:
    TTestCliZGospodarstwem(int wydatkow, int ziarno) : fWydatkow(wydatkow), fZiarno(ziarno) {}
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fProgram = qEnvironmentVariable("KASOMIR_CLI");
        if (fProgram.isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run the tests through CTest)";
        fPlik = fFolder.filePath(QStringLiteral("dom.dat"));
        ASSERT_EQ(Uruchom({QStringLiteral("generate"), fPlik, QStringLiteral("--expenses"), QString::number(fWydatkow),
                           QStringLiteral("--seed"), QString::number(fZiarno)})
                      .kod,
                  0);
    }
    TWynikCli Uruchom(const QStringList& argumenty) { return UruchomCli(fProgram, argumenty); }

    QTemporaryDir fFolder;
    QString fProgram;
    QString fPlik;

private:
    int fWydatkow;
    int fZiarno;
};
