// Start-up with a settings store that cannot be written: the data file chosen on the first run
// must not be silently replaced by another one.

#include "app/Start.h"
#include "ui/EdytorSciezki.h"
#include "ui/FormOpcje.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes a file unwritable, root included (the immutable attribute; the permission bits for an
// ordinary user), for the life of the object.
class TTylkoDoOdczytu {
public:
    explicit TTylkoDoOdczytu(const QString& plik) : fPlik(QFile::encodeName(plik)) {
        if (Niezmienny(true)) {
            fNiezmienny = true;
        } else if (geteuid() != 0) {
            fChmod = ::chmod(fPlik.constData(), 0444) == 0;
        }
    }
    ~TTylkoDoOdczytu() {
        if (fNiezmienny) Niezmienny(false);
        if (fChmod) ::chmod(fPlik.constData(), 0644);
    }
    TTylkoDoOdczytu(const TTylkoDoOdczytu&) = delete;
    TTylkoDoOdczytu& operator=(const TTylkoDoOdczytu&) = delete;
    bool Zadzialalo() const { return fNiezmienny || fChmod; }

private:
    bool Niezmienny(bool wlacz) {
        const int fd = ::open(fPlik.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

    QByteArray fPlik;
    bool fNiezmienny = false;
    bool fChmod = false;
};

}  // namespace

class TestStartPrzeglad : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString Sciezka(const QString& wzgledna) const { return fKatalog->filePath(wzgledna); }

private Q_SLOTS:
    void init() {
        fKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY(fKatalog->isValid());
        qputenv("XDG_CONFIG_HOME", Sciezka(QStringLiteral("config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", Sciezka(QStringLiteral("run")).toUtf8());
    }
    void cleanup() { fKatalog.reset(); }

    // The first-run choice cannot be stored: the start ends with a message instead of going on
    // to open some other data file.
    void wyborPlikuDanychNieDajeSieZapisac() {
        const QString plik = Sciezka(QStringLiteral("Moje dane/Data/DataFile.dat"));
        QVERIFY(QDir().mkpath(QFileInfo(plik).absolutePath()));
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujZnaki"), false));
        TTylkoDoOdczytu blokada(PlikRejestru());
        if (!blokada.Zadzialalo()) QSKIP("this file system cannot make a file unwritable");

        TDialogiTestowe dialogi;
        TKontekstStartu k;
        k.sciezkaProgramu = Sciezka(QStringLiteral("program/kasomir"));
        k.folderBlokady = Sciezka(QStringLiteral("run"));
        k.folderDanychUzytkownika = Sciezka(QStringLiteral("xdg-data/Kasomir"));
        k.uruchomDialog = [&](QDialog& d) {
            auto& f = dynamic_cast<TFormOpcje&>(d);
            f.UstawTrybPliku(plik);
            f.accept();
            return f.result();
        };
        TSekwencjaStartowa s(k);
        QVERIFY(!s.WybierzPlikDanych());
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY2(dialogi.Ostatni().tekst.contains(PlikRejestru()), qPrintable(dialogi.Ostatni().tekst));
    }
};

QTEST_MAIN(TestStartPrzeglad)
#include "test_start_przeglad_gui.moc"
