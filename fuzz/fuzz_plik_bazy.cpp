// Opening a data file made of any bytes.  The program either opens it (and then a second
// opening of what it left behind succeeds too) or refuses it with its own error; nothing else
// may escape, and no sanitizer may fire on the way.

#include "WspolneFuzz.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/Dialogi.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Messages of the program go nowhere; questions take their default answer.
class TDialogiCiche final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override { return k.domyslny; }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

QString gFolder;

// Removes whatever the previous run left (the file, its journal, copies made before an
// upgrade).  Plain POSIX calls: this runs once per input and is no part of what is tested.
void WyczyscFolder() {
    const QByteArray folder = QFile::encodeName(gFolder);
    DIR* katalog = opendir(folder.constData());
    if (!katalog) std::abort();
    while (const dirent* wpis = readdir(katalog)) {
        if (std::strcmp(wpis->d_name, ".") == 0 || std::strcmp(wpis->d_name, "..") == 0) continue;
        unlinkat(dirfd(katalog), wpis->d_name, 0);
    }
    closedir(katalog);
}

bool Otworz(const QString& plik, QString& blad) {
    try {
        TProjektDB db(std::make_unique<TPlikiDB>(plik));
        return true;
    } catch (const EBladBazy& e) {
        blad = e.Tekst();
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static TDialogiCiche dialogi;
    UstawDialogi(&dialogi);
    // A memory-backed folder where there is one: every run writes a file and its journal.
    const QString baza = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QByteArray wzor = (baza + QStringLiteral("/kasomir-fuzz-baza-XXXXXX")).toUtf8();
    if (!mkdtemp(wzor.data())) std::abort();
    gFolder = QString::fromUtf8(wzor);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 256 * 1024) return 0;
    WyczyscFolder();
    const QString plik = gFolder + QStringLiteral("/DataFile.dat");
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(rozmiar));
    }
    QString blad;
    if (Otworz(plik, blad)) {
        // A file the program opened (and possibly upgraded) opens again.
        KASOMIR_OCZEKUJ(Otworz(plik, blad), blad);
    } else {
        KASOMIR_OCZEKUJ(!blad.isEmpty(), QStringLiteral("pusty tekst błędu"));
    }
    return 0;
}
