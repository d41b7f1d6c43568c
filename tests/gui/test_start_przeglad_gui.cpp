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
#include <QPushButton>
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

    // The first run proposes the default folder; a folder that does not exist is created on OK,
    // and one that cannot be created is said so while the dialog stays open.
    void folderDanychTworzonyPrzyOK_data() {
        QTest::addColumn<bool>("programZapisywalny");
        QTest::addColumn<bool>("ostrzezenia");
        QTest::addColumn<QString>("proponowany");
        // "Data" beside the program would be warned about at every start while the check is on.
        QTest::newRow("obok programu, bez ostrzeżeń") << true << false << "program/Data";
        QTest::newRow("folder użytkownika, z ostrzeżeniami") << true << true << "xdg-data/Kasomir/Data";
        QTest::newRow("folder użytkownika, program tylko do odczytu") << false << false << "xdg-data/Kasomir/Data";
    }
    void folderDanychTworzonyPrzyOK() {
        QFETCH(bool, programZapisywalny);
        QFETCH(bool, ostrzezenia);
        QFETCH(QString, proponowany);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), ostrzezenia);
        if (programZapisywalny) QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("program"))));
        const QString zablokowany = Sciezka(QStringLiteral("zablokowany"));
        QVERIFY(QDir().mkpath(zablokowany));
        TDialogiTestowe dialogi;
        TKontekstStartu k;
        k.sciezkaProgramu = Sciezka(QStringLiteral("program/kasomir"));
        k.folderBlokady = Sciezka(QStringLiteral("run"));
        k.folderDanychUzytkownika = Sciezka(QStringLiteral("xdg-data/Kasomir"));
        QString wPolu;
        bool okWlaczony = false;
        int bledyPrzedOK = -1;
        k.uruchomDialog = [&](QDialog& d) {
            auto& f = dynamic_cast<TFormOpcje&>(d);
            wPolu = f.e_FolderDanych->Tekst();
            okWlaczony = f.btn_OK->isEnabled();
            // A folder inside one that cannot be written: refused with the reason, dialog open.
            TBlokadaZapisu blokada(zablokowany);
            if (blokada.Zadzialalo()) {
                f.e_FolderDanych->UstawTekst(zablokowany + QStringLiteral("/dane"));
                f.accept();
                bledyPrzedOK = dialogi.IleBledow();
                if (f.result() == QDialog::Accepted) return int(QDialog::Rejected);
            }
            f.e_FolderDanych->UstawTekst(wPolu);
            f.accept();
            return f.result();
        };
        TSekwencjaStartowa s(k);
        QVERIFY(s.WybierzPlikDanych());
        QCOMPARE(wPolu, Sciezka(proponowany));
        QVERIFY(okWlaczony);
        QVERIFY(QFileInfo(Sciezka(proponowany)).isDir());
        QCOMPARE(CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), QString()),
                 Sciezka(proponowany) + QStringLiteral("/DataFile.dat"));
        if (bledyPrzedOK != -1) {
            QCOMPARE(bledyPrzedOK, 1);
            QVERIFY(dialogi.BylTekst(QStringLiteral("Nie udało się utworzyć folderu z danymi")));
        }
    }
};

QTEST_MAIN(TestStartPrzeglad)
#include "test_start_przeglad_gui.moc"
