#pragma once
// A file or folder made read-only for a test, root included.

#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a file or folder unwritable for everyone, root included, and undoes it on destruction.
// Uses the immutable attribute; an ordinary user without the right to set it falls back to the
// permission bits (which bind such a user).  Zadzialalo() is false when neither is possible.
class TBlokadaZapisu {
public:
    explicit TBlokadaZapisu(const QString& sciezka) : fSciezka(sciezka) {
        if (UstawNiezmienny(true)) {
            fNiezmienny = true;
        } else if (geteuid() != 0) {
            struct stat st {};
            if (::stat(fSciezka.toLocal8Bit().constData(), &st) == 0) {
                fStaryTryb = st.st_mode & 07777;
                fChmod = ::chmod(fSciezka.toLocal8Bit().constData(), S_ISDIR(st.st_mode) ? 0555 : 0444) == 0;
            }
        }
    }
    ~TBlokadaZapisu() { Zdejmij(); }
    TBlokadaZapisu(const TBlokadaZapisu&) = delete;
    TBlokadaZapisu& operator=(const TBlokadaZapisu&) = delete;

    bool Zadzialalo() const { return fNiezmienny || fChmod; }
    void Zdejmij() {
        if (fNiezmienny) UstawNiezmienny(false);
        if (fChmod) ::chmod(fSciezka.toLocal8Bit().constData(), fStaryTryb);
        fNiezmienny = fChmod = false;
    }

private:
    bool UstawNiezmienny(bool wlacz) {
        int fd = ::open(fSciezka.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flagi = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0;
        if (ok) {
            flagi = wlacz ? (flagi | FS_IMMUTABLE_FL) : (flagi & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flagi) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString fSciezka;
    bool fNiezmienny = false;
    bool fChmod = false;
    mode_t fStaryTryb = 0;
};

