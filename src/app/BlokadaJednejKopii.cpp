/*
 * Implements the single-instance lock with POSIX flock on files in a per-user folder. Utworz opens
 * or creates the lock file and takes the guard file's exclusive lock. It then probes the lock file
 * with a non-blocking exclusive lock to learn whether another copy holds it, and keeps a shared
 * lock. The descriptor stays open until destruction, and closing it releases the lock.
 */
#include "app/BlokadaJednejKopii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int Otworz(const QString& plik) {
    const QByteArray nazwa = QFile::encodeName(plik);
    // O_CLOEXEC keeps programs started from this one from inheriting the descriptor and with it
    // the lock; 0600 leaves the file to its owner.
    return ::open(nazwa.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

int Flock(int fd, int operacja) {
    int wynik;
    do {
        wynik = ::flock(fd, operacja);
    } while (wynik != 0 && errno == EINTR);
    return wynik;
}

}  // namespace

TBlokadaJednejKopii::TBlokadaJednejKopii(const QString& nazwa, const QString& folder) {
    const QString f = folder.isEmpty() ? DomyslnyFolder() : folder;
    fPlik = QDir(f).filePath(nazwa + QStringLiteral(".lock"));
}

TBlokadaJednejKopii::~TBlokadaJednejKopii() {
    if (fDeskryptor >= 0) ::close(fDeskryptor);
}

QString TBlokadaJednejKopii::DomyslnyFolder() {
    QString f = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (f.isEmpty() || !QDir(f).exists()) f = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kasomir");
    return f;
}

bool TBlokadaJednejKopii::Utworz() {
    // A second call keeps the earlier lock and its JuzIstniala answer.
    if (fDeskryptor >= 0) return true;
    fJuzIstniala = false;
    QDir().mkpath(QFileInfo(fPlik).absolutePath());
    const int fd = Otworz(fPlik);
    if (fd < 0) return false;
    // The guard serialises the check-and-take of copies starting together.
    const int straznik = Otworz(fPlik + QStringLiteral(".straznik"));
    if (straznik >= 0) Flock(straznik, LOCK_EX);
    if (Flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody holds it: we are the first.  Keep a shared hold like every other copy.
        Flock(fd, LOCK_SH);
    } else {
        fJuzIstniala = true;
        // Other copies hold only shared locks, so this shared request does not wait on them.
        Flock(fd, LOCK_SH);
    }
    if (straznik >= 0) {
        Flock(straznik, LOCK_UN);
        ::close(straznik);
    }
    fDeskryptor = fd;
    return true;
}
