// The start-up checks: single instance, program location, first-run choice of the data file
// and the start-up password.  Every test has its own settings store and folders.

#include "app/Program.h"
#include "app/Start.h"
#include "ui/window/OknoGlowne.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormAutoryzacja.h"
#include "ui/dialogs/FormOpcje.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The exact refusal text for a second copy, compared by three of the single-instance tests.
const QString kDrugaKopia = QStringLiteral("Program jest już uruchomiony, można uruchomić tylko jedną kopię programu !!!");

// QVERIFY in a void helper returns only from the helper. The failure is still recorded against the
// running test, but the caller goes on.
void Zapisz(const QString& nazwa, const QString& wartosc) {
    QVERIFY(ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, nazwa, wartosc));
}

// The "<brak>" default lets a check tell a missing key apart from an empty stored string.
QString Czytaj(const QString& nazwa) { return CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, nazwa, QStringLiteral("<brak>")); }

// Missing parent folders are created first. The default content is non-empty; the SQLite test
// passes an empty array, since SQLite opens a zero-length file as an empty database.
bool UtworzPlik(const QString& sciezka, const QByteArray& tresc = "x") {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(tresc);
    return true;
}

// An unreadable or missing file reads as an empty array, so a comparison with the expected content
// then fails instead of throwing.
QByteArray Tresc(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Builds absolute paths inside the current test's temporary folder. It is only valid between
    // init and cleanup.
    QString Sciezka(const QString& wzgledna) const { return fKatalog->filePath(wzgledna); }

    // Every call builds a new context with the same program path, lock folder and user data
    // folder. Two sequences made in one test therefore compete for the same lock. The dialog
    // function stands in for showing a modal dialog: it receives the dialog, may inspect and fill
    // it, and returns the result code.
    TKontekstStartu Kontekst(std::function<int(QDialog&)> dialog = {}) const {
        TKontekstStartu k;
        k.sciezkaProgramu = Sciezka(QStringLiteral("program/kasomir"));
        k.folderBlokady = Sciezka(QStringLiteral("run"));
        k.folderDanychUzytkownika = Sciezka(QStringLiteral("xdg-data/Kasomir"));
        k.uruchomDialog = std::move(dialog);
        return k;
    }

private Q_SLOTS:
    void init() {
        fKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY(fKatalog->isValid());
        qputenv("XDG_CONFIG_HOME", Sciezka(QStringLiteral("config")).toUtf8());
        // The running program's file holds "nowa wersja". The replacement test expects exactly
        // these bytes to end up in the older copy.
        QVERIFY(UtworzPlik(Sciezka(QStringLiteral("program/kasomir")), "nowa wersja"));
    }
    void cleanup() { fKatalog.reset(); }

    // ---- single instance ---------------------------------------------------------------------

    void drugaKopia_data() {
        QTest::addColumn<int>("ustawienie");  // -1 absent, 0 off, 1 on
        QTest::addColumn<bool>("odmowa");
        QTest::newRow("brak ustawienia: tylko jedna kopia") << -1 << true;
        QTest::newRow("ustawienie włączone") << 1 << true;
        QTest::newRow("ustawienie wyłączone") << 0 << false;
    }
    // Both sequences live in this one process. The first takes the lock, and the second shows
    // whether the lock is honoured under each setting.
    void drugaKopia() {
        QFETCH(int, ustawienie);
        QFETCH(bool, odmowa);
        // For the -1 row nothing is written, so the key stays absent and the built-in default
        // decides. Per the first row, that default refuses.
        if (ustawienie >= 0)
            ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"), ustawienie == 1);
        TDialogiTestowe dialogi;
        TSekwencjaStartowa pierwsza(Kontekst());
        // In every row the first copy passes without any message.
        QVERIFY(pierwsza.SprawdzJednaKopie());
        QVERIFY(dialogi.Pusto());

        TSekwencjaStartowa druga(Kontekst());
        QCOMPARE(druga.SprawdzJednaKopie(), !odmowa);
        if (odmowa) {
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
            QCOMPARE(dialogi.Ostatni().tekst, kDrugaKopia);
            // Uruchom on the refused sequence ends with the second-copy result.
            QVERIFY(druga.Uruchom() == TWynikStartu::DrugaKopia);
        } else {
            QVERIFY(dialogi.Pusto());
        }
    }

    // A copy started while the setting was off still holds the lock, so once the setting is on,
    // the next copy is refused; when every copy has ended the lock is free again.
    void blokadaBranaNiezaleznieOdUstawienia() {
        TDialogiTestowe dialogi;
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"), false);
        // Both copies start while the setting is off, so both pass the check.
        auto a = std::make_unique<TSekwencjaStartowa>(Kontekst());
        auto b = std::make_unique<TSekwencjaStartowa>(Kontekst());
        QVERIFY(a->SprawdzJednaKopie());
        QVERIFY(b->SprawdzJednaKopie());
        a.reset();  // the first copy ends; the second still runs

        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"), true);
        {
            // Here c is refused only because b, started while the setting was off, still holds the
            // lock. Its scope ends right after, releasing whatever it took.
            TSekwencjaStartowa c(Kontekst());  // refused; it ends at once
            QVERIFY(!c.SprawdzJednaKopie());
            QCOMPARE(dialogi.Ostatni().tekst, kDrugaKopia);
        }
        b.reset();
        TSekwencjaStartowa d(Kontekst());
        QVERIFY(d.SprawdzJednaKopie());
        // A single message in total: c's refusal. The two copies started with the setting off and
        // the final copy d showed nothing.
        QCOMPARE(dialogi.Ile(), 1);
    }

    // A second start right after the window has closed is not refused: by then the data file
    // is closed and the lock let go, though the first copy is still giving back its memory.
    void drugiStartZarazPoZamknieciuOkna() {
        // An empty file serves as the data file, and SQLite accepts it as an empty database.
        // Turning off the location check keeps the start from raising its warning.
        const QString plik = Sciezka(QStringLiteral("dane/DataFile.dat"));
        QVERIFY(UtworzPlik(plik, QByteArray()));
        Zapisz(QStringLiteral("PlikDanych"), plik);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
        TDialogiTestowe dialogi;
        // The zero-delay timer is queued before UruchomProgram starts. It fires once the event
        // loop runs and closes every main window it finds, so the program ends without user input.
        QTimer::singleShot(0, qApp, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = qobject_cast<TFormGlowny*>(w)) o->close();
        });
        // The three flags are read after UruchomProgram returns. sprawdzono proves the callback
        // ran at all, so false values in the other two cannot come from a skipped check.
        bool sprawdzono = false;
        bool drugaRuszyla = false;
        bool plikWolny = false;
        UruchomProgram(*qApp, Kontekst(), [&] {
            sprawdzono = true;
            // A new sequence in the same process stands for the second start, made while the first
            // is still inside UruchomProgram.
            TSekwencjaStartowa druga(Kontekst());
            drugaRuszyla = druga.SprawdzJednaKopie();
            // Nobody holds the data file: another connection gets it whole at once.
            sqlite3* db = nullptr;
            // BEGIN EXCLUSIVE succeeds only when no other connection holds a lock on the file. Any
            // remaining hold would return busy and leave plikWolny false. ROLLBACK ends the empty
            // transaction.
            if (sqlite3_open(plik.toUtf8().constData(), &db) == SQLITE_OK)
                plikWolny = sqlite3_exec(db, "BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, nullptr) == SQLITE_OK;
            // Closing runs even after a failed open, because a failed open can still hand back a
            // handle. Closing nullptr does nothing.
            sqlite3_close(db);
        });
        QVERIFY(sprawdzono);
        QVERIFY(drugaRuszyla);
        QVERIFY(plikWolny);
        // Opis adds the recorded messages to the failure output, so an unexpected dialog is named
        // in the test log.
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
    }

    // A copy killed outright leaves no lock behind.
    void zabitaKopiaNieBlokuje() {
        TDialogiTestowe dialogi;
        // The pipe makes the parent wait until the child has tried for the lock. Checking earlier
        // could find the lock free simply because the child had not reached it yet.
        int rura[2];
        QCOMPARE(::pipe(rura), 0);
        const QString folder = Sciezka(QStringLiteral("run"));
        const pid_t dziecko = ::fork();
        QVERIFY(dziecko >= 0);
        if (dziecko == 0) {
            // The child takes the lock directly, with the same lock folder as Kontekst. It reports
            // 'T' only for a lock it created itself, not one that already existed.
            TBlokadaJednejKopii blokada(QStringLiteral("Kasomir"), folder);
            const char znak = blokada.Utworz() && !blokada.JuzIstniala() ? 'T' : 'N';
            // _exit ends the child without running the parent's exit handlers or application
            // teardown in the forked copy.
            if (::write(rura[1], &znak, 1) != 1) ::_exit(2);
            // The child sleeps forever while holding the lock, until the parent kills it.
            for (;;) ::pause();
        }
        ::close(rura[1]);
        char znak = 0;
        QCOMPARE(::read(rura[0], &znak, 1), ssize_t(1));
        ::close(rura[0]);
        QCOMPARE(znak, 'T');
        {
            TSekwencjaStartowa w_trakcie(Kontekst());
            // The lock held by another process is seen, and this refusal is the one message
            // counted at the end.
            QVERIFY(!w_trakcie.SprawdzJednaKopie());  // the living copy is seen
        }
        ::kill(dziecko, SIGKILL);
        int stan = 0;
        // waitpid reaps the child, so it has fully ended before the next check. WIFSIGNALED
        // confirms it died from the signal rather than exiting on its own.
        QCOMPARE(::waitpid(dziecko, &stan, 0), dziecko);
        QVERIFY(WIFSIGNALED(stan));
        TSekwencjaStartowa nastepna(Kontekst());
        QVERIFY(nastepna.SprawdzJednaKopie());
        QCOMPARE(dialogi.Ile(), 1);  // only the refusal while the killed copy lived
    }

    // ---- program location --------------------------------------------------------------------

    void bezPytaniaOPolozenie_data() {
        QTest::addColumn<QString>("path");  // "<program>" stands for the running program
        QTest::newRow("brak Path") << QString();
        QTest::newRow("pusty Path") << QStringLiteral("");
        QTest::newRow("plik nie istnieje") << QStringLiteral("stary/nie-ma-mnie");
        QTest::newRow("ta sama ścieżka inną wielkością liter") << QStringLiteral("<PROGRAM>");
    }
    void bezPytaniaOPolozenie() {
        QFETCH(QString, path);
        TDialogiTestowe dialogi;
        // For the "<PROGRAM>" row the stored path is the program path with its last two parts in
        // capitals. Every other row except the absent one is stored relative to the temporary
        // folder, and the empty string is stored as is.
        if (path == QStringLiteral("<PROGRAM>")) Zapisz(QStringLiteral("Path"), Sciezka(QStringLiteral("PROGRAM/KASOMIR")));
        else if (!path.isNull()) Zapisz(QStringLiteral("Path"), path.isEmpty() ? path : Sciezka(path));
        TSekwencjaStartowa s(Kontekst());
        // An empty optional means the check raised no result of its own and the start goes on.
        QVERIFY(!s.SprawdzPolozenieProgramu().has_value());
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
    }

    // The stored path names an existing file away from the running program, so the user is asked.
    // The recorder answers No.
    void polozenieOdpowiedzNie() {
        const QString stary = Sciezka(QStringLiteral("stary/kasomir"));
        QVERIFY(UtworzPlik(stary, "stara wersja"));
        Zapisz(QStringLiteral("Path"), stary);
        TDialogiTestowe dialogi;
        dialogi.Odpowiedz(pNie);
        TSekwencjaStartowa s(Kontekst());
        QVERIFY(!s.SprawdzPolozenieProgramu().has_value());
        QCOMPARE(dialogi.Ile(), 1);
        const TKomunikat pytanie = dialogi.Ostatni();
        QCOMPARE(pytanie.tytul, Tytuly::Uwaga);
        QCOMPARE(pytanie.przyciski, TPrzyciski(pTak | pNie));
        // The text is compared whole, including its literal "\r\r\n" and "\r\n" breaks and both
        // full paths.
        QCOMPARE(pytanie.tekst,
                 QStringLiteral("UWAGA. Uruchomiony właśnie program \"Kasomir\" znajduje się w lokalizacji innej niż "
                                "wcześniej uruchamiane kopie.\r\r\n(1) Ścieżka do aktualnie uruchomionego programu:\r\n") +
                     Sciezka(QStringLiteral("program/kasomir")) +
                     QStringLiteral("\r\r\n(2) Wcześniej uruchamiana kopia programu: \r\n") + stary +
                     QStringLiteral("\r\r\nCzy chcesz przekopiować aktualnie uruchomiony program (1) i ZASTĄPIĆ dotychczas "
                                    "uruchamianą kopię programu (2) ?\r\nW przypadku AKTUALIZACJI proszę kliknąć TAK"));
        // After No, the older copy keeps its own content.
        QCOMPARE(Tresc(stary), QByteArray("stara wersja"));
    }

    // With Yes, the running program's bytes replace the older copy. A second message, a warning
    // under the error title, then tells the user to exit and use the older location.
    void polozenieOdpowiedzTakZastepujeKopie() {
        const QString stary = Sciezka(QStringLiteral("stary/kasomir"));
        QVERIFY(UtworzPlik(stary, "stara wersja"));
        Zapisz(QStringLiteral("Path"), stary);
        TDialogiTestowe dialogi;
        dialogi.Odpowiedz(pTak);
        TSekwencjaStartowa s(Kontekst());
        QVERIFY(s.SprawdzPolozenieProgramu() == TWynikStartu::ProgramZastapiony);
        QCOMPARE(Tresc(stary), QByteArray("nowa wersja"));
        QCOMPARE(dialogi.Ile(), 2);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
        QVERIFY(dialogi.Ostatni().ikona == TIkona::Ostrzezenie);
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("Program \"") + stary +
                     QStringLiteral("\" został zastąpiony aktualnie uruchomioną kopią.\r\nKliknięcie w OK spowoduje wyjście "
                                    "z programu,\r\npo wyjściu usuń uruchamianą kopię (usuń plik: \"") +
                     Sciezka(QStringLiteral("program/kasomir")) +
                     QStringLiteral("\") a docelowo używaj (włącz) program znajdujący się w \"") + stary + QStringLiteral("\"."));
        // Path is written only by the main window.
        QCOMPARE(Czytaj(QStringLiteral("Path")), stary);
    }

    void polozenieNieudaneKopiowanie() {
        const QString stary = Sciezka(QStringLiteral("stary/kasomir"));
        QVERIFY(UtworzPlik(stary, "stara wersja"));
        // A folder in the way of the new copy makes the copy fail (whatever the user's rights).
        QVERIFY(QDir().mkpath(stary + QStringLiteral(".nowy/zajete")));
        Zapisz(QStringLiteral("Path"), stary);
        TDialogiTestowe dialogi;
        dialogi.Odpowiedz(pTak);
        TSekwencjaStartowa s(Kontekst());
        // When copying fails, the result is BladKopiowania and the error message names the older
        // copy at both ends.
        QVERIFY(s.SprawdzPolozenieProgramu() == TWynikStartu::BladKopiowania);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie udało się skopiować programu. Sprawdź czy program \"") + stary));
        QVERIFY(dialogi.Ostatni().tekst.endsWith(QStringLiteral("uważaj na utratę danych.\r\nBrak dostępu do pliku: ") + stary));
        // The failed copy leaves the older file as it was.
        QCOMPARE(Tresc(stary), QByteArray("stara wersja"));
    }

    // ---- first-run choice of the data file -----------------------------------------------------

    void plikDanychIstniejeBezDialogu() {
        const QString plik = Sciezka(QStringLiteral("dane/moje.dat"));
        QVERIFY(UtworzPlik(plik));
        Zapisz(QStringLiteral("PlikDanych"), plik);
        bool pokazano = false;
        TSekwencjaStartowa s(Kontekst([&](QDialog&) {
            pokazano = true;
            return int(QDialog::Rejected);
        }));
        QVERIFY(s.WybierzPlikDanych());
        QVERIFY(!pokazano);
    }

    // The stored data file is missing and backups are already configured. The folder "moje dane"
    // exists, and its space is kept through the cleaning checked below.
    void pierwszeUruchomienieTrybFolderu() {
        // A data file that has gone brings the dialog back.
        Zapisz(QStringLiteral("PlikDanych"), Sciezka(QStringLiteral("usuniety/DataFile.dat")));
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FolderKopiiDanych"), Sciezka(QStringLiteral("kopie")));
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("TworzKopieDanychPoUruchomieniu"), true);
        const QString folder = Sciezka(QStringLiteral("moje dane"));
        QVERIFY(QDir().mkpath(folder));
        TDialogiTestowe dialogi;
        TSekwencjaStartowa s(Kontekst([&](QDialog& d) {
            // dynamic_cast to a reference throws if a different dialog class arrives, which fails
            // the test.
            auto& f = dynamic_cast<TFormOpcje&>(d);
            // QVERIFY and QCOMPARE return from the function they sit in. The checks live in a void
            // inner lambda so a failure leaves only that lambda, and the outer one still reaches
            // accept and returns an int.
            [&] {
                QVERIFY(f.TrybPierwszegoUruchomienia());
                QVERIFY(f.TrybFolderu());
                QCOMPARE(f.pgcntrl_Opcje->currentIndex(), int(TFormOpcje::sPlikDanych));
                QCOMPARE(f.lbl_SciezkaDoDanych->text(), QStringLiteral("Ś&cieżka do folderu z danymi:"));
                QVERIFY(!f.e_FolderDanych->isHidden() && f.e_FolderDanych->isEnabled());
                QVERIFY(f.e_PlikDanych->isHidden() && !f.e_PlikDanych->isEnabled());
                // The default place is proposed: the user's data folder, as "Data" beside the
                // program would be warned about at every start.
                QCOMPARE(f.e_FolderDanych->Tekst(), Sciezka(QStringLiteral("xdg-data/Kasomir/Data")));
                QVERIFY(f.btn_OK->isEnabled());
                QVERIFY(f.lbl_Informacja->text().startsWith(
                    QStringLiteral("Wskaż folder zapisu danych wprowadzanych do programu, folder bazy danych.\n")));
                QVERIFY(f.cb_SprawdzajPolozenie->isHidden());
                QVERIFY(!f.cb_ZabezpieczHaslem->isChecked());
                QVERIFY(f.cb_TworzKopie->isChecked());
                QCOMPARE(f.e_FolderKopii->Tekst(), Sciezka(QStringLiteral("kopie")));
                // OK for any folder named (one that does not exist is created on OK), not for none.
                f.e_FolderDanych->UstawTekst(QString());
                QVERIFY(!f.btn_OK->isEnabled());
                f.e_FolderDanych->UstawTekst(Sciezka(QStringLiteral("nie ma takiego")));
                QVERIFY(f.btn_OK->isEnabled());
                // Doubled separators and forbidden characters are cleaned away as the user types.
                f.e_FolderDanych->UstawTekst(fKatalog->path() + QStringLiteral("//moje <dane\""));
                QCOMPARE(f.e_FolderDanych->Tekst(), folder);
                QVERIFY(f.btn_OK->isEnabled());
                // In folder mode the returned path is the folder with "/DataFile.dat" appended.
                QCOMPARE(f.ZwracanaSciezka(), folder + QStringLiteral("/DataFile.dat"));
                // A folder typed relative to the current folder is kept as a full path.
                const QString biezacy = QDir::currentPath();
                // The current folder is switched only while typing and restored before the next
                // check. The full path must therefore be fixed when the text is set, not when
                // ZwracanaSciezka is called.
                QDir::setCurrent(fKatalog->path());
                f.e_FolderDanych->UstawTekst(QStringLiteral("moje dane"));
                QDir::setCurrent(biezacy);
                QCOMPARE(f.ZwracanaSciezka(), folder + QStringLiteral("/DataFile.dat"));
                f.e_FolderKopii->UstawTekst(Sciezka(QStringLiteral("nowe kopie")));
            }();
            f.accept();
            return f.result();
        }));
        // Accepting stores the chosen data file, the new backup folder and the still-ticked backup
        // flag.
        QVERIFY(s.WybierzPlikDanych());
        QCOMPARE(Czytaj(QStringLiteral("PlikDanych")), folder + QStringLiteral("/DataFile.dat"));
        QCOMPARE(Czytaj(QStringLiteral("FolderKopiiDanych")), Sciezka(QStringLiteral("nowe kopie")));
        QVERIFY(CzytajLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("TworzKopieDanychPoUruchomieniu"), false));
        // The backup folder is created by the dialog's closing check; the data file is not.
        QVERIFY(QFileInfo(Sciezka(QStringLiteral("nowe kopie"))).isDir());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/DataFile.dat")));
    }

    // "Data" beside the program is offered only when the start would not warn about it.
    void proponowanyFolder_data() {
        // An empty entry leaves the key absent, and the first row shows that absence behaves like
        // "1". Only with warnings off does the folder beside the program win.
        QTest::addColumn<QString>("sprawdzaj");
        QTest::addColumn<QString>("oczekiwany");
        QTest::newRow("warnings on by default") << QString() << "xdg-data/Kasomir/Data";
        QTest::newRow("warnings on") << "1" << "xdg-data/Kasomir/Data";
        QTest::newRow("warnings off, program folder writable") << "0" << "program/Data";
    }
    void proponowanyFolder() {
        QFETCH(QString, sprawdzaj);
        QFETCH(QString, oczekiwany);
        if (!sprawdzaj.isEmpty())
            ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), sprawdzaj == "1");
        TSekwencjaStartowa s(Kontekst());
        // The candidate list from KandydaciPlikuDanych is what ProponowanyFolderDanych picks from.
        QCOMPARE(s.ProponowanyFolderDanych(s.KandydaciPlikuDanych()), Sciezka(oczekiwany));
    }

    // Rows add files one priority level at a time: beside the previous copy, then the user data
    // folder, then beside the program. Each row shows that the highest existing level is offered.
    void pierwszeUruchomienieTrybPliku_data() {
        QTest::addColumn<QStringList>("istniejace");
        QTest::addColumn<QString>("oczekiwany");
        const QString program = QStringLiteral("program/Data/DataFile.dat");
        const QString uzytkownik = QStringLiteral("xdg-data/Kasomir/Data/DataFile.dat");
        const QString poprzednia = QStringLiteral("stary/Data/DataFile.dat");
        QTest::newRow("obok poprzedniej kopii") << QStringList{poprzednia} << poprzednia;
        QTest::newRow("folder danych użytkownika") << QStringList{poprzednia, uzytkownik} << uzytkownik;
        QTest::newRow("obok programu ma pierwszeństwo") << QStringList{poprzednia, uzytkownik, program} << program;
    }
    void pierwszeUruchomienieTrybPliku() {
        QFETCH(QStringList, istniejace);
        QFETCH(QString, oczekiwany);
        // The stored Path names an older copy in "stary", which makes "stary/Data" a candidate. No
        // data file is stored, so the dialog opens in file mode.
        QVERIFY(UtworzPlik(Sciezka(QStringLiteral("stary/kasomir"))));
        Zapisz(QStringLiteral("Path"), Sciezka(QStringLiteral("stary/kasomir")));
        for (const QString& p : istniejace) QVERIFY(UtworzPlik(Sciezka(p)));
        TSekwencjaStartowa s(Kontekst([&](QDialog& d) {
            auto& f = dynamic_cast<TFormOpcje&>(d);
            [&] {
                QVERIFY(!f.TrybFolderu());
                QCOMPARE(f.lbl_SciezkaDoDanych->text(), QStringLiteral("Ś&cieżka do pliku z danymi:"));
                QVERIFY(!f.e_PlikDanych->isHidden() && f.e_PlikDanych->isEnabled());
                QVERIFY(f.e_FolderDanych->isHidden() && !f.e_FolderDanych->isEnabled());
                QCOMPARE(f.e_PlikDanych->Tekst(), Sciezka(oczekiwany));
                // The file picker starts in the folder of the proposed file.
                QCOMPARE(f.e_PlikDanych->FolderPoczatkowy(), QFileInfo(Sciezka(oczekiwany)).absolutePath());
                QVERIFY(f.lbl_Informacja->text().startsWith(
                    QStringLiteral("Twój plik z wprowadzanymi danymi (baza danych) znajduje się w powyższej lokalizacji.\n")));
                QVERIFY(f.btn_OK->isEnabled());
                QCOMPARE(f.ZwracanaSciezka(), Sciezka(oczekiwany));
                // A file that does not exist cannot be confirmed.
                f.e_PlikDanych->UstawTekst(Sciezka(QStringLiteral("brak.dat")));
                QVERIFY(!f.btn_OK->isEnabled());
                f.e_PlikDanych->UstawTekst(Sciezka(oczekiwany));
            }();
            f.accept();
            return f.result();
        }));
        QVERIFY(s.WybierzPlikDanych());
        QCOMPARE(Czytaj(QStringLiteral("PlikDanych")), Sciezka(oczekiwany));
    }

    void pierwszeUruchomienieAnulowane() {
        TDialogiTestowe dialogi;
        TSekwencjaStartowa s(Kontekst([](QDialog&) { return int(QDialog::Rejected); }));
        QVERIFY(s.Uruchom() == TWynikStartu::AnulowanoPlikDanych);
        QVERIFY(dialogi.Pusto());
        QCOMPARE(Czytaj(QStringLiteral("PlikDanych")), QStringLiteral("<brak>"));
    }

    // ---- start-up password ---------------------------------------------------------------------

    void haslo_data() {
        QTest::addColumn<bool>("zabezpiecz");
        QTest::addColumn<QString>("zapisane");
        QTest::addColumn<int>("odpowiedz");  // dialog result
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<int>("wynik");      // -1 = the start goes on
        QTest::addColumn<bool>("pytano");
        // -1 stands for an empty optional: the password check lets the start go on.
        const int dalej = -1;
        // Rows 1 and 2 never open the dialog, either because protection is off or because the
        // stored password is empty. Only a differing password raises a message. Cancelling returns
        // AnulowanoHaslo with no message even though the typed text matches.
        QTest::newRow("bez zabezpieczenia") << false << QStringLiteral("Tajne1") << 1 << QString() << dalej << false;
        QTest::newRow("puste hasło") << true << QString() << 1 << QString() << dalej << false;
        QTest::newRow("poprawne hasło") << true << QStringLiteral("Zażółć1") << 1 << QStringLiteral("Zażółć1") << dalej << true;
        QTest::newRow("inna wielkość liter") << true << QStringLiteral("Tajne1") << 1 << QStringLiteral("tajne1")
                                             << int(TWynikStartu::ZleHaslo) << true;
        QTest::newRow("anulowano") << true << QStringLiteral("Tajne1") << 0 << QStringLiteral("Tajne1")
                                   << int(TWynikStartu::AnulowanoHaslo) << true;
    }
    void haslo() {
        QFETCH(bool, zabezpiecz);
        QFETCH(QString, zapisane);
        QFETCH(int, odpowiedz);
        QFETCH(QString, wpisane);
        QFETCH(int, wynik);
        QFETCH(bool, pytano);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZabezpieczHaslem"), zabezpiecz);
        // The stored password goes through the same store helper and key that the start check
        // reads.
        ZapiszHaslo(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA, zapisane);
        TDialogiTestowe dialogi;
        bool pokazano = false;
        TSekwencjaStartowa s(Kontekst([&](QDialog& d) {
            pokazano = true;
            auto& a = dynamic_cast<TFormAutoryzacja&>(d);
            // The same inner void lambda keeps a failed check from skipping the return of the
            // chosen result. The dialog must open titled, empty and masked.
            [&] {
                QCOMPARE(a.windowTitle(), QStringLiteral("Autoryzacja"));
                QVERIFY(a.e_Haslo->text().isEmpty());
                QCOMPARE(a.e_Haslo->echoMode(), QLineEdit::Password);
            }();
            // The typed text is placed in the edit, and the row's code is returned in place of
            // running the dialog. Here 1 is Accepted and 0 is Rejected.
            a.e_Haslo->setText(wpisane);
            return odpowiedz;
        }));
        const auto w = s.SprawdzHaslo();
        QCOMPARE(pokazano, pytano);
        // An empty result maps to -1 so it compares with the row's column.
        QCOMPARE(w.has_value() ? int(*w) : -1, wynik);
        if (wynik == int(TWynikStartu::ZleHaslo)) {
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
            QVERIFY(dialogi.Ostatni().tekst.startsWith(
                QStringLiteral("Hasło nie jest poprawne !!!\rProgram nie może zostać uruchomiony.\rJeżeli zapomniałeś hasła "
                               "skontaktuj się z autorem programu za pośrednictwem strony ")));
        } else {
            QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        }
    }

    // The whole sequence on a machine where everything is in place runs through silently.
    void calaSekwencja() {
        const QString plik = Sciezka(QStringLiteral("dane/DataFile.dat"));
        QVERIFY(UtworzPlik(plik));
        Zapisz(QStringLiteral("PlikDanych"), plik);
        Zapisz(QStringLiteral("Path"), Sciezka(QStringLiteral("program/kasomir")));
        TDialogiTestowe dialogi;
        TSekwencjaStartowa s(Kontekst([](QDialog&) { return int(QDialog::Rejected); }));
        QVERIFY(s.Uruchom() == TWynikStartu::Uruchom);
        QVERIFY(dialogi.Pusto());
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
