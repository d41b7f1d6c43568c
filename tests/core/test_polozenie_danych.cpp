// Where the data file lives: folders inside folders, filesystems, the XDG desktop and documents
// folders, and the rows of the data-location page.

#include "db/PolozenieDanych.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Decodes UTF-8 literals so that expected texts with Polish letters compare correctly.
QString U(const char* s) { return QString::fromUtf8(s); }

// The result is true when the path is the folder or lies under it. Names are compared as whole
// components, so "program" is not inside "prog". A trailing slash and a tail that does not exist
// yet are accepted. ".." is resolved first. An empty path or folder gives false.
TEST(PolozenieDanych, FolderInsideFolder) {
    QTemporaryDir t;
    ASSERT_TRUE(t.isValid());
    // "program" shares its first letters with "prog", so the component rule is what decides that
    // case.
    QDir(t.path()).mkpath(QStringLiteral("prog/Data"));
    QDir(t.path()).mkpath(QStringLiteral("program"));
    const QString p = t.path();
    const struct {
        QString sciezka;
        QString folder;
        bool wynik;
    } przypadki[] = {
        {p + "/prog/Data", p + "/prog", true},
        {p + "/prog", p + "/prog", true},
        {p + "/prog/", p + "/prog", true},
        {p + "/program", p + "/prog", false},  // only whole folder names count
        {p + "/prog/Data/nie/ma/jeszcze", p + "/prog", true},
        {p + "/inny", p + "/prog", false},
        {p + "/prog/../program", p + "/prog", false},
        {QString(), p, false},
        {p, QString(), false},
    };
    for (const auto& c : przypadki) EXPECT_EQ(WFolderze(c.sciezka, c.folder), c.wynik) << c.sciezka.toStdString();
    // A link into the folder counts as the folder it points to.
    ASSERT_TRUE(QFile::link(p + "/prog", p + "/skrot"));
    EXPECT_TRUE(WFolderze(p + "/skrot/Data", p + "/prog"));
}

// "/usr/.." resolves to "/". A file not yet created under the temporary folder counts on that
// folder's filesystem. /proc is a mount point of its own, so SystemPlikow reports "/proc" as the
// mount point for /proc/self.
TEST(PolozenieDanych, Filesystems) {
    QTemporaryDir t;
    EXPECT_TRUE(NaTymSamymSystemiePlikow(QStringLiteral("/"), QStringLiteral("/usr/..")));
    EXPECT_TRUE(NaTymSamymSystemiePlikow(t.filePath(QStringLiteral("a/b/c.dat")), t.path()));
    // /proc is never the filesystem of "/".
    EXPECT_FALSE(NaTymSamymSystemiePlikow(QStringLiteral("/proc/self"), QStringLiteral("/")));
    const TSystemPlikow s = SystemPlikow(QStringLiteral("/"));
    EXPECT_TRUE(s.znany);
    EXPECT_EQ(s.punktMontowania, QStringLiteral("/"));
    // The description starts with the mount point followed by " (".
    EXPECT_TRUE(OpisSystemuPlikow(s).startsWith(QStringLiteral("/ (")));
    // A default TSystemPlikow, not known, is described as "nieznany".
    EXPECT_EQ(OpisSystemuPlikow(TSystemPlikow{}), QStringLiteral("nieznany"));
    EXPECT_EQ(SystemPlikow(QStringLiteral("/proc/self")).punktMontowania, QStringLiteral("/proc"));
}

// HOME and XDG_CONFIG_HOME are pointed at a temporary folder whose user-dirs.dirs names Pulpit as
// the desktop and Dokumenty as documents. Both old values are kept and put back in TearDown.
class PolozenieXdg : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDom.isValid());
        fStaryDom = qgetenv("HOME");
        fStaryConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", fDom.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (fDom.path() + "/.config").toUtf8());
        QDir(fDom.path()).mkpath(QStringLiteral(".config"));
        QDir(fDom.path()).mkpath(U("Pulpit"));
        QDir(fDom.path()).mkpath(QStringLiteral("Dokumenty/Finanse"));
        QDir(fDom.path()).mkpath(QStringLiteral("Dane"));
        QFile f(fDom.path() + "/.config/user-dirs.dirs");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The paths use $HOME, as the XDG user-dirs file writes them, so they resolve inside the
        // temporary home.
        f.write("XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    }
    void TearDown() override {
        qputenv("HOME", fStaryDom);
        // A variable that was empty before is removed rather than left set to an empty value.
        if (fStaryConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", fStaryConfig);
    }
    QTemporaryDir fDom;
    QByteArray fStaryDom, fStaryConfig;
};

// Three files: on the desktop, in a subfolder of documents, and elsewhere. A file in a subfolder
// of documents still counts as in documents. Row 0 carries the file path, and row 5 the sentence
// naming where the file is.
TEST_F(PolozenieXdg, DesktopAndDocumentsComeFromTheUserFolders) {
    const QString d = fDom.path();
    const struct {
        QString plik;
        bool pulpit;
        bool dokumenty;
        const char* zdanie;
    } przypadki[] = {
        {d + "/Pulpit/DataFile.dat", true, false, "Plik z danymi znajduje się na pulpicie: "},
        {d + "/Dokumenty/Finanse/DataFile.dat", false, true, "Plik z danymi znajduje się w folderze dokumentów: "},
        {d + "/Dane/DataFile.dat", false, false, "Plik z danymi nie znajduje się ani na pulpicie, ani w folderze dokumentów."},
    };
    for (const auto& c : przypadki) {
        // The program folder given here is not among the file's parent folders, so
        // wFolderzeProgramu stays false.
        const TPolozenieDanych p = ZbadajPolozenieDanych(c.plik, d + "/program/");
        EXPECT_EQ(p.pulpit, QDir(d + "/Pulpit").canonicalPath());
        EXPECT_EQ(p.naPulpicie, c.pulpit) << c.plik.toStdString();
        EXPECT_EQ(p.wDokumentach, c.dokumenty) << c.plik.toStdString();
        EXPECT_FALSE(p.wFolderzeProgramu);
        // The two names are the button and tab that row 2's advice quotes.
        const QList<TWierszPolozenia> w = WierszePolozeniaDanych(p, QStringLiteral("Ustawienia"), QStringLiteral("Kasomir"));
        ASSERT_EQ(w.size(), 7);
        EXPECT_EQ(w[0].plik, c.plik);
        EXPECT_EQ(w[0].opis, QStringLiteral("Plik z danymi"));
        EXPECT_TRUE(w[5].opis.contains(U(c.zdanie))) << w[5].opis.toStdString();
    }
}

// A file under the program's folder sets wFolderzeProgramu. Rows 2 to 4 carry the advice, the
// program's location, and the two filesystems, with "\r" between the lines of a description.
TEST_F(PolozenieXdg, RowsTellTheFilesystemsAndTheProgramsFolder) {
    const QString plik = fDom.path() + "/program/Data/DataFile.dat";
    const TPolozenieDanych p = ZbadajPolozenieDanych(plik, fDom.path() + "/program/");
    EXPECT_TRUE(p.wFolderzeProgramu);
    // Whether the file sits on the system's filesystem is checked against the same function the
    // code under test offers.
    EXPECT_EQ(p.naPartycjiSystemu, NaTymSamymSystemiePlikow(fDom.path(), QStringLiteral("/")));
    const QList<TWierszPolozenia> w = WierszePolozeniaDanych(p, QStringLiteral("Ustawienia"), QStringLiteral("Kasomir"));
    EXPECT_EQ(w[2].plik, U("JAK ZMIENIĆ LOKALIZACJĘ PLIKU BAZY DANYCH ?"));
    EXPECT_EQ(w[2].opis, U("Lokalizację pliku z danymi można zmienić w ustawieniach programu.\rW tym celu kliknij na "
                           "przycisk \"Ustawienia\" znajdujący się na zakładce \"Kasomir\""));
    EXPECT_TRUE(w[3].opis.contains(U("Uruchomiony program znajduje się w następującej lokalizacji: ") + fDom.path() +
                                   "/program/\r"));
    EXPECT_TRUE(w[4].opis.contains(U("System operacyjny znajduje się na dysku: ") + OpisSystemuPlikow(SystemPlikow("/")) +
                                   "\rDane znajdują się na dysku: " + OpisSystemuPlikow(SystemPlikow(fDom.path()))));
}

}  // namespace
