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
