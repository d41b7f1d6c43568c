#pragma once
// The single-instance lock: a per-user lock named by the application title.
//
// Every running copy holds a shared lock on the file "<title>.lock" for its whole life; a copy
// that starts while any other holds it learns that the lock "already existed".  The operating
// system drops a process's locks when it ends, so a crashed copy never leaves the lock behind.
// The check and the taking of the shared lock run under a short exclusive lock on a second
// file, so two copies started at the same moment cannot both think they are the first.

#include <QString>

class TBlokadaJednejKopii {
public:
    // `folder` empty: the per-user runtime folder ($XDG_RUNTIME_DIR), else the settings folder.
    explicit TBlokadaJednejKopii(const QString& nazwa, const QString& folder = QString());
    ~TBlokadaJednejKopii();
    TBlokadaJednejKopii(const TBlokadaJednejKopii&) = delete;
    TBlokadaJednejKopii& operator=(const TBlokadaJednejKopii&) = delete;

    // Takes the lock (whatever happens next it is held until destruction).  Returns false when
    // the lock could not be created at all.
    bool Utworz();
    // Another running copy held the lock when Utworz ran.
    bool JuzIstniala() const { return fJuzIstniala; }
    bool Utworzona() const { return fDeskryptor >= 0; }
    const QString& Plik() const { return fPlik; }

    // The folder used when none is given.
    static QString DomyslnyFolder();

private:
    QString fPlik;
    int fDeskryptor = -1;
    bool fJuzIstniala = false;
};
