// kasomir-cli's statement import run as a separate process on the statement tests' household
// (GospodarstwoWyciagow.h) in a temporary folder, with a settings store of its own so that the
// mappings, corrections and transaction ids it remembers stay in the test.
#pragma once

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"
#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A sample statement of tests/data/wyciagi.
inline QString DaneWyciagu(const QString& nazwa) {
    return qEnvironmentVariable("KASOMIR_TEST_DATA") + QStringLiteral("/wyciagi/") + nazwa;
}

class TTestImportuCli : public ::testing::Test {
protected:
    // `polecenie`: "import-csv" or "import".
    explicit TTestImportuCli(QString polecenie) : fPolecenie(std::move(polecenie)) {}

    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fProgram = qEnvironmentVariable("KASOMIR_CLI");
        if (fProgram.isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run the tests through CTest)";
        fPlik = fFolder.filePath(QStringLiteral("dom.dat"));
        ASSERT_EQ(Uruchom({QStringLiteral("init"), fPlik}).kod, 0);
        bazatestowa::TSurowaBaza b(fPlik);
        bazatestowa::UtworzGospodarstwoWyciagow(b);
    }

    TWynikCli Uruchom(const QStringList& argumenty) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), fFolder.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(fProgram, argumenty);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // The command on a sample statement of tests/data/wyciagi with these options.
    TWynikCli Import(const QString& wyciag, QStringList opcje = {}) {
        opcje.prepend(DaneWyciagu(wyciag));
        opcje.prepend(fPlik);
        opcje.prepend(fPolecenie);
        return Uruchom(opcje);
    }

    QTemporaryDir fFolder;
    QString fProgram;
    QString fPlik;

private:
    QString fPolecenie;
};
