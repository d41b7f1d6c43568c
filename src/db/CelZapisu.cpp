#include "db/CelZapisu.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <sys/stat.h>

namespace {

QMutex gBlokada;
QStringList& ZapisywaneKopie() {
    static QStringList kopie;
    return kopie;
}

bool Stat(const QString& plik, struct stat& s) { return ::stat(QFile::encodeName(plik).constData(), &s) == 0; }

bool TenSamPlik(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    const bool jestA = Stat(a, sa);
    const bool jestB = Stat(b, sb);
    if (jestA && jestB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // One of them is yet to be created: the same name in the same folder, the folders compared
    // as files so that another spelling of the path does not pass.
    const QFileInfo ia(a), ib(b);
    if (ia.fileName() != ib.fileName()) return false;
    struct stat fa {}, fb {};
    if (!Stat(ia.absolutePath(), fa) || !Stat(ib.absolutePath(), fb)) return false;
    return fa.st_dev == fb.st_dev && fa.st_ino == fb.st_ino;
}

// The file and the journals SQLite keeps beside it.
QStringList ZRodzina(const QString& plik) {
    return {plik, plik + QStringLiteral("-journal"), plik + QStringLiteral("-wal"), plik + QStringLiteral("-shm")};
}

}  // namespace

QString OdmowaZapisuDo(const QString& cel, const QString& plikDanych) {
    if (cel.trimmed().isEmpty()) return QString();
    QStringList chronione;
    if (!plikDanych.trimmed().isEmpty()) chronione << ZRodzina(plikDanych);
    {
        QMutexLocker l(&gBlokada);
        for (const QString& k : ZapisywaneKopie()) chronione << ZRodzina(k);
    }
    for (const QString& p : chronione)
        if (TenSamPlik(cel, p))
            return QStringLiteral("Nie można zapisać do pliku \"") + cel +
                   QStringLiteral("\": jest to plik z danymi programu, jego dziennik lub tworzona właśnie kopia "
                                  "bazy danych. Zapis zniszczyłby dane. Wybierz inną nazwę pliku.");
    return QString();
}

TZapisywanaKopia::TZapisywanaKopia(const QString& plik) : fPlik(plik) {
    QMutexLocker l(&gBlokada);
    ZapisywaneKopie() << fPlik;
}

TZapisywanaKopia::~TZapisywanaKopia() {
    QMutexLocker l(&gBlokada);
    ZapisywaneKopie().removeOne(fPlik);
}
