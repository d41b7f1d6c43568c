// Start-up with a settings store that cannot be written: the data file chosen on the first run
// must not be silently replaced by another one.

#include "app/Start.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormOpcje.h"
#include "util/Rejestr.h"

#include "BlokadaZapisu.h"
#include "DialogiTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
        TBlokadaZapisu blokada(PlikRejestru());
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
