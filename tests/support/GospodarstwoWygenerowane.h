#pragma once
// A household made by `kasomir-cli generate` (the program named by KASOMIR_CLI) in the test's
// data folder, for the tests that compare two ways of showing the same large data.

#include "OknoTestowe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace GospodarstwoWygenerowane {

// Starts the test's folder and settings (OknoTestowe) and writes the household into `plik`.
inline void Przygotuj(std::unique_ptr<QTemporaryDir>& katalog, QString& plik, int wydatkow, int ziarno) {
    QVERIFY(OknoTestowe::Rozpocznij(katalog, plik, QDateTime::currentDateTime()));
    QDir().mkpath(QFileInfo(plik).absolutePath());
    const QString cli = qEnvironmentVariable("KASOMIR_CLI");
    QProcess p;
    p.start(cli, {QStringLiteral("generate"), plik, QStringLiteral("--expenses"), QString::number(wydatkow),
                  QStringLiteral("--seed"), QString::number(ziarno)});
    QVERIFY2(p.waitForFinished(60000) && p.exitCode() == 0, qPrintable(cli + QString::fromUtf8(p.readAllStandardError())));
    OknoTestowe::PrzygotujPlik(plik, {});
}

}  // namespace GospodarstwoWygenerowane
