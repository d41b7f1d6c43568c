/*
 * Works out where the data file lives and turns that into the rows of the data-location page. A
 * path that may not exist yet is first cut back to its nearest existing ancestor, and only that
 * part is given to stat, QStorageInfo or canonicalisation. ZbadajPolozenieDanych gathers every
 * fact into one TPolozenieDanych, which WierszePolozeniaDanych then renders as text.
 * OstrzegacONaPartycjiSystemu decides the start warning on its own, from device numbers and the
 * home and data folders.
 */
#include "db/PolozenieDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>

namespace {

// Line break used inside the page's descriptions, matching the "\r" already embedded in their
// literals.
const QString kCR = QStringLiteral("\r");

// The path itself when it exists, else its nearest existing folder ("" when none).
QString IstniejacaCzesc(const QString& sciezka) {
    if (sciezka.isEmpty()) return QString();
    QString s = QFileInfo(sciezka).absoluteFilePath();
    // Climbs one parent at a time: for "/home/a/nowy/dane.db" where only "/home/a" exists, it
    // tests the file, then "nowy", then returns "/home/a".
    while (!s.isEmpty()) {
        if (QFileInfo::exists(s)) return s;
        const QString wyzej = QFileInfo(s).absolutePath();
        // The parent of "/" is "/" itself, so this stops the climb when not even the root exists.
        if (wyzej == s) break;
        s = wyzej;
    }
    return QString();
}

// Reads the device number of the existing part; false when nothing exists or stat fails, leaving
// `wynik` untouched.
bool Urzadzenie(const QString& sciezka, dev_t& wynik) {
    const QString s = IstniejacaCzesc(sciezka);
    struct stat st {};
    if (s.isEmpty() || ::stat(QFile::encodeName(s).constData(), &st) != 0) return false;
    wynik = st.st_dev;
    return true;
}

// Resolves symlinks in the existing part and appends the rest unchanged: if "/data" links to
// "/mnt/d" and only "/data" exists, "/data/x/y.db" becomes "/mnt/d/x/y.db".
QString Kanoniczna(const QString& sciezka) {
    const QString istniejaca = IstniejacaCzesc(sciezka);
    // With no existing part there is nothing to resolve, so only the cleaned absolute path is
    // returned.
    if (istniejaca.isEmpty()) return QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    // The part that does not exist yet is put back behind the resolved one.
    const QString reszta = QFileInfo(sciezka).absoluteFilePath().mid(istniejaca.size());
    return QDir::cleanPath(QFileInfo(istniejaca).canonicalFilePath() + reszta);
}

// An XDG user folder, unless it is the home folder itself (then "on the desktop" would mean
// "anywhere at home").
QString FolderUzytkownika(QStandardPaths::StandardLocation rodzaj) {
    const QString f = QStandardPaths::writableLocation(rodzaj);
    if (f.isEmpty()) return QString();
    const QString k = Kanoniczna(f);
    // Both sides are canonical, so a symlinked home still matches and yields "".
    return k == Kanoniczna(QDir::homePath()) ? QString() : k;
}

}  // namespace

TSystemPlikow SystemPlikow(const QString& sciezka) {
    TSystemPlikow wynik;
    const QString s = IstniejacaCzesc(sciezka);
    // An unknown result (znany false) comes back when no part of the path exists or QStorageInfo
    // cannot describe it.
    if (s.isEmpty()) return wynik;
    QStorageInfo info(s);
    if (!info.isValid()) return wynik;
    wynik.znany = true;
    wynik.punktMontowania = info.rootPath();
    wynik.urzadzenie = QString::fromLocal8Bit(info.device());
    wynik.typ = QString::fromLatin1(info.fileSystemType());
    return wynik;
}

QString OpisSystemuPlikow(const TSystemPlikow& s) {
    // Builds e.g. "/home (urządzenie /dev/sda2, ext4)", dropping the brackets when both device and
    // type are empty.
    if (!s.znany) return QStringLiteral("nieznany");
    QString opis = s.punktMontowania;
    QStringList szczegoly;
    if (!s.urzadzenie.isEmpty()) szczegoly << QStringLiteral("urządzenie ") + s.urzadzenie;
    if (!s.typ.isEmpty()) szczegoly << s.typ;
    if (!szczegoly.isEmpty()) opis += QStringLiteral(" (") + szczegoly.join(QStringLiteral(", ")) + QLatin1Char(')');
    return opis;
}

bool NaTymSamymSystemiePlikow(const QString& a, const QString& b) {
    dev_t da = 0, db = 0;
    // A path whose device cannot be read makes the answer false, so an unknown location never
    // counts as shared.
    if (!Urzadzenie(a, da) || !Urzadzenie(b, db)) return false;
    return da == db;
}

bool WFolderze(const QString& sciezka, const QString& folder) {
    if (sciezka.isEmpty() || folder.isEmpty()) return false;
    const QString s = Kanoniczna(sciezka);
    QString f = Kanoniczna(folder);
    // Equal canonical paths count as inside, which covers a file placed directly at the folder
    // path.
    if (s == f) return true;
    // The slash stops "/home/ab" from matching the folder "/home/a"; "/" already ends with one and
    // is left as is.
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return s.startsWith(f);
}

bool OstrzegacONaPartycjiSystemu(const QString& plikDanych) {
    // No warning for an empty path or a file on a different filesystem than "/".
    if (plikDanych.isEmpty() || !NaTymSamymSystemiePlikow(plikDanych, QStringLiteral("/"))) return false;
    for (const QString& wlasny :
         {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)})
        if (!wlasny.isEmpty() && WFolderze(plikDanych, wlasny)) return false;
    return true;
}

TPolozenieDanych ZbadajPolozenieDanych(const QString& plikDanych, const QString& folderProgramu) {
    TPolozenieDanych p;
    // An empty path stays empty, so SystemPlikow reports it unknown and the flags below stay
    // false.
    p.plikDanych = plikDanych.isEmpty() ? QString() : QFileInfo(plikDanych).absoluteFilePath();
    p.folderProgramu = folderProgramu;
    p.pulpit = FolderUzytkownika(QStandardPaths::DesktopLocation);
    p.dokumenty = FolderUzytkownika(QStandardPaths::DocumentsLocation);
    p.danych = SystemPlikow(p.plikDanych);
    p.systemu = SystemPlikow(QStringLiteral("/"));
    p.programu = SystemPlikow(folderProgramu);
    p.naPartycjiSystemu = !p.plikDanych.isEmpty() && NaTymSamymSystemiePlikow(p.plikDanych, QStringLiteral("/"));
    // The flags test the file's folder, not the file, so a file directly in the program folder is
    // caught by the equality case of WFolderze.
    const QString folderDanych = p.plikDanych.isEmpty() ? QString() : QFileInfo(p.plikDanych).absolutePath();
    p.wFolderzeProgramu = WFolderze(folderDanych, folderProgramu);
    // When pulpit or dokumenty is "" (it equals home), WFolderze returns false, so these flags
    // stay false.
    p.naPulpicie = WFolderze(folderDanych, p.pulpit);
    p.wDokumentach = WFolderze(folderDanych, p.dokumenty);
    return p;
}

QList<TWierszPolozenia> WierszePolozeniaDanych(const TPolozenieDanych& p, const QString& przyciskOpcji,
                                               const QString& stronaProgramu) {
    QList<TWierszPolozenia> w;
    // The first row carries the data file's path in its "Plik" column; the rows after it carry
    // headings or nothing there.
    w << TWierszPolozenia{p.plikDanych, QStringLiteral("Plik z danymi")};
    w << TWierszPolozenia{
        QString(),
        QStringLiteral("UWAGA:\rDobrze jest, od czasu do czasu, skopiować plik z danymi. Plik kopiujemy w zupełnie inne "
                       "miejsce niż to, gdzie znajduje się aktualnie używany plik bazy danych (najlepiej na inny "
                       "dysk\\partycję lub na nośnik zewnętrzny np. pendrive).\rJa np. kopiuję plik z danymi co "
                       "tydzień na serwer WWW.\rTakie działanie może uchronić Cię przed utratą danych.")};
    // The two captions are inserted verbatim between quotes, so they should match the visible
    // button and page names.
    w << TWierszPolozenia{QStringLiteral("JAK ZMIENIĆ LOKALIZACJĘ PLIKU BAZY DANYCH ?"),
                          QStringLiteral("Lokalizację pliku z danymi można zmienić w ustawieniach programu.\rW tym "
                                         "celu kliknij na przycisk \"") +
                              przyciskOpcji + QStringLiteral("\" znajdujący się na zakładce \"") + stronaProgramu +
                              QStringLiteral("\"")};
    w << TWierszPolozenia{
        QStringLiteral("GDZIE NAJLEPIEJ TRZYMAĆ PLIK Z DANYMI (BAZĘ DANYCH) ?"),
        QStringLiteral("• Plik z danymi nie powinien znajdować się w jednym z podfolderów programu \"Kasomir\".") + kCR +
            QStringLiteral("Uruchomiony program znajduje się w następującej lokalizacji: ") + p.folderProgramu + kCR +
            QStringLiteral("Zatem plik bazy danych nie powinien znajdować się w tym folderze ani w żadnym podfolderze "
                           "wchodzącym w jego skład.") +
            kCR + QStringLiteral("Powód: podczas aktualizacji, dane przez przypadek mogą zostać utracone.") + kCR +
            QStringLiteral("Może się zdarzyć że użytkownik przeniesie nie TYLKO nową wersję programu (sam program) ale "
                           "cały folder, wówczas zawartość folderu docelowego zostanie nadpisana co równoważne jest z "
                           "usunięciem pliku z danymi.")};
    w << TWierszPolozenia{
        QString(),
        QStringLiteral("• Plik z danymi nie powinien znajdować się na tym samym dysku/partycji na której znajduje się "
                       "system operacyjny.\rSystem operacyjny znajduje się na dysku: ") +
            OpisSystemuPlikow(p.systemu) + kCR + QStringLiteral("Dane znajdują się na dysku: ") +
            OpisSystemuPlikow(p.danych) + kCR + QStringLiteral("Powód: podczas awarii systemu dane mogą zostać utracone.")};
    QString miejsce;
    // The desktop is checked first, so only one location is named even if the documents folder
    // lies inside it.
    if (p.naPulpicie)
        miejsce = QStringLiteral("Plik z danymi znajduje się na pulpicie: ") + p.pulpit;
    else if (p.wDokumentach)
        miejsce = QStringLiteral("Plik z danymi znajduje się w folderze dokumentów: ") + p.dokumenty;
    else
        miejsce = QStringLiteral("Plik z danymi nie znajduje się ani na pulpicie, ani w folderze dokumentów.");
    w << TWierszPolozenia{QString(),
                          QStringLiteral("• Plik z danymi (i sam program) nie powinien znajdować się na pulpicie, w "
                                         "folderze dokumenty (moje dokumenty) itp.\rPowód: podczas awarii systemu dane "
                                         "mogą zostać utracone.") +
                              kCR + miejsce};
    w << TWierszPolozenia{QString(),
                          QStringLiteral("• Plik z danymi i program powinny być na osobnych dyskach/partycjach.\r"
                                         "Program znajduje się na dysku: ") +
                              OpisSystemuPlikow(p.programu) + kCR + QStringLiteral("Plik z danymi znajduje się na dysku: ") +
                              OpisSystemuPlikow(p.danych)};
    return w;
}
