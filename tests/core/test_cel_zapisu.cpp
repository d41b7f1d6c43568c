// Where an export may not be written: the data file, its journals and a backup being written,
// recognised by device and inode rather than by the spelling of the name.

#include "db/CelZapisu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

TEST(CelZapisu, TheDataFileItsJournalsAndABackupBeingWrittenAreRefusedUnderAnyName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dane = folder.filePath(QStringLiteral("dom.dat"));
    {
        QFile f(dane);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
    }
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("pod"))));
    ASSERT_EQ(::link(QFile::encodeName(dane).constData(), QFile::encodeName(folder.filePath(QStringLiteral("twardy"))).constData()), 0);
    ASSERT_TRUE(QFile::link(dane, folder.filePath(QStringLiteral("miekki"))));
    const QString kopia = folder.filePath(QStringLiteral(".kopia-abc.tmp"));
    QFile(kopia).open(QIODevice::WriteOnly);
    const struct {
        QString cel;
        bool odmowa;
    } przypadki[] = {
        {dane, true},
        {folder.filePath(QStringLiteral("pod/../dom.dat")), true},
        {folder.filePath(QStringLiteral("twardy")), true},
        {folder.filePath(QStringLiteral("miekki")), true},
        // The journals need not exist: writing one would be read as the data file's journal.
        {dane + QStringLiteral("-journal"), true},
        {folder.filePath(QStringLiteral("pod/../dom.dat-wal")), true},
        {dane + QStringLiteral("-shm"), true},
        {kopia, true},
        {kopia + QStringLiteral("-journal"), true},
        {folder.filePath(QStringLiteral("dom.csv")), false},
        {folder.filePath(QStringLiteral("pod/dom.dat")), false},  // the same name in another folder
        {folder.filePath(QStringLiteral("dom.dat-journal.csv")), false},
    };
    {
        const TZapisywanaKopia zapisywana(kopia);
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.cel.toStdString());
            const QString odmowa = OdmowaZapisuDo(p.cel, dane);
            EXPECT_EQ(!odmowa.isEmpty(), p.odmowa) << odmowa.toStdString();
            if (p.odmowa) EXPECT_TRUE(odmowa.contains(QStringLiteral("plik z danymi programu"))) << odmowa.toStdString();
        }
    }
    // Once written and put in place, the backup's temporary name is free again.
    EXPECT_EQ(OdmowaZapisuDo(kopia, dane), QString());
    EXPECT_EQ(OdmowaZapisuDo(folder.filePath(QStringLiteral("x.csv")), QString()), QString());
}

}  // namespace
