// The main window's life: registration of the program, creation on a data file, the closing
// sequence with the unsaved-tables dialog, the options command, the standing-order timer, the
// data-location checks and the window placement.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormKomunikat.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/window/Modalne.h"
#include "db/PolozenieDanych.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PolozenieOkna.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "BlokadaZapisu.h"
#include "DialogiTestowe.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Reads a text value under the program's key, giving "<brak>" when it is absent, so the checks
// below can tell a value never written from an empty one.
QString Czytaj(const QString& nazwa) { return CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, nazwa, QStringLiteral("<brak>")); }

// Shows modal windows through a test function for the life of the object.
struct TModalne {
    // Every modal dialog shown while this object lives goes to f instead of being run, and f's
    // return value stands in for the dialog's result.
    explicit TModalne(std::function<int(QDialog&)> f) { UstawPokazywanieModalne(std::move(f)); }
    // Installs an empty function again, so a later test does not reach a lambda whose captures are
    // gone.
    ~TModalne() { UstawPokazywanieModalne({}); }
};

// The table states the unsaved-tables dialog sees, and the saves it asks for.
class TStanTestowy final : public IStanTabel {
public:
    // Tables that report themselves unsaved; the dialog's buttons and label are built from this
    // set.
    QSet<int> niezapisane;
    // Tables whose save is recorded but which stay unsaved afterwards, to imitate a failed save.
    QSet<int> nieDajaSieZapisac;
    // Every save request in the order the dialog makes it, failed ones included.
    QList<TTabele> zapisane;
    bool TabelaNiezapisana(TTabele t) const override { return niezapisane.contains(t); }
    bool WszystkieZapisane() const override { return niezapisane.isEmpty(); }
    // The labels are the tables' numbers sorted as text, so the result does not depend on the
    // set's order; for {2, 10} it gives "10, 2".
    QString EtykietyNiezapisanychTabel() const override {
        QStringList l;
        for (int t : niezapisane) l << QString::number(t);
        l.sort();
        return l.join(QStringLiteral(", "));
    }
    // The request is always recorded; the table leaves the unsaved set only when it is not in
    // nieDajaSieZapisac.
    void ZapiszTabele(TTabele t) override {
        zapisane << t;
        if (!nieDajaSieZapisac.contains(t)) niezapisane.remove(t);
    }
};

// The exact warning expected when a table is saved while its category table or the persons table
// is still unsaved.
const QString kStrzezony = QStringLiteral(
    "Co najmniej jedna z tabel kategorii i/lub tabela osoby nie są zapisane, zapisz najpierw wszystkie kategorie i "
    "osoby aby móc zapisać pozostałe tabele.");

}  // namespace

// Each test gets its own temporary folder from init, so the store, the data file and the copies
// never carry over from one test to the next.
class TestOkno : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Only valid between init and cleanup, while fKatalog exists.
    QString Sciezka(const QString& wzgledna) const { return fKatalog->filePath(wzgledna); }

    // A store that names a data file in the test folder and keeps the location warnings quiet.
    void PrzygotujMagazyn(bool ostrzezenia = false) {
        // The data file lies in a "dane" folder that does not exist yet, so creating the window
        // also has to make the folder.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), Sciezka(QStringLiteral("dane/DataFile.dat")));
        // Off by default so the location warnings cannot add dialogs to tests that count them.
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), ostrzezenia);
    }

private Q_SLOTS:
    void init() {
        // A new folder for every test function and every data row.
        fKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY(fKatalog->isValid());
        // Sends the XDG config location into the test folder, so each test starts with an empty
        // store; rejestracjaNaCzystymMagazynie depends on that.
        qputenv("XDG_CONFIG_HOME", Sciezka(QStringLiteral("config")).toUtf8());
        // A fixed clock makes FirstRun and the copy names predictable, e.g. "2024-03-05 08:15:30".
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30)));
    }
    void cleanup() {
        // The clock goes back to the system one before the folder is deleted by the reset.
        Zegar::PrzywrocSystemowy();
        fKatalog.reset();
    }

    // ---- registration of the running copy -------------------------------------------------------

    void rejestracjaNaCzystymMagazynie() {
        // On an empty store the registration writes Path, Version, Name and FirstRun.
        TFormGlowny::ZarejestrujProgram(KLUCZ_PROGRAMU, QCoreApplication::applicationFilePath());
        QCOMPARE(Czytaj(QStringLiteral("Path")), QCoreApplication::applicationFilePath());
        QCOMPARE(Czytaj(QStringLiteral("Version")), QStringLiteral("1.0.0.0"));
        QCOMPARE(Czytaj(QStringLiteral("Name")), QStringLiteral("Kasomir"));
        // FirstRun is the fixed clock in year-month-day hour:minute:second form.
        QCOMPARE(Czytaj(QStringLiteral("FirstRun")), QStringLiteral("2024-03-05 08:15:30"));
    }

    // Each row stores an earlier Path; zapisano says whether the registration is expected to
    // rewrite the values.
    void rejestracja_data() {
        QTest::addColumn<QString>("path");  // "<program>" = this program, "<PROGRAM>" = in upper case
        QTest::addColumn<bool>("zapisano");
        // Path already names this copy: nothing is written, so Name stays missing and the old
        // FirstRun survives.
        QTest::newRow("ta sama kopia") << QStringLiteral("<program>") << false;
        // Another existing file counts as another copy and everything is written again.
        QTest::newRow("inna kopia") << QStringLiteral("inna") << true;
        // A Path naming a file that does not exist is treated like another copy.
        QTest::newRow("plik nie istnieje") << QStringLiteral("brak") << true;
    }
    void rejestracja() {
        QFETCH(QString, path);
        QFETCH(bool, zapisano);
        // Both files are made empty so that the "inna" row differs from the "brak" row only in
        // whether the stored file exists.
        const QString program = Sciezka(QStringLiteral("prog/kasomir"));
        QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("prog"))));
        for (const QString& p : {program, Sciezka(QStringLiteral("inna"))}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Turns the "<program>" placeholder into the real program path; any other value is taken
        // relative to the test folder.
        const QString stary = path == QStringLiteral("<program>") ? program : Sciezka(path);
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Path"), stary);
        // An old FirstRun acts as a marker: if it is still there afterwards, the registration
        // wrote nothing.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FirstRun"), QStringLiteral("2020-01-01 00:00:00"));
        TFormGlowny::ZarejestrujProgram(KLUCZ_PROGRAMU, program);
        // Path ends up as the program in every row, whether it was rewritten or already correct.
        QCOMPARE(Czytaj(QStringLiteral("Path")), program);
        QCOMPARE(Czytaj(QStringLiteral("FirstRun")),
                 zapisano ? QStringLiteral("2024-03-05 08:15:30") : QStringLiteral("2020-01-01 00:00:00"));
        // Name was never stored beforehand, so it exists only when the registration wrote.
        QCOMPARE(Czytaj(QStringLiteral("Name")), zapisano ? QStringLiteral("Kasomir") : QStringLiteral("<brak>"));
    }

    // A Path stored as a number is not a text value and is rewritten.
    void rejestracjaPathInnegoTypu() {
        // A numeric value under the name Path, read back as text afterwards.
        ZapiszLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Path"), 7);
        TFormGlowny::ZarejestrujProgram(KLUCZ_PROGRAMU, QCoreApplication::applicationFilePath());
        QCOMPARE(Czytaj(QStringLiteral("Path")), QCoreApplication::applicationFilePath());
    }

    // ---- creation -------------------------------------------------------------------------------

    void tworzenieOkna() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Opis lists the dialogs that were caught, which explains a failed start.
        QVERIFY2(okno.Uruchomiony(), qPrintable(dialogi.Opis()));
        // The global BazaProgramu must point at the window's own database object.
        QVERIFY(okno.DB() && BazaProgramu() == okno.DB());
        // The data file and its missing folder are made during creation.
        QVERIFY(QFileInfo(Sciezka(QStringLiteral("dane/DataFile.dat"))).isFile());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Kasomir v.1.0.0.0"));
        // The fresh store got the registration; the settings object found FirstRun already there.
        QCOMPARE(Czytaj(QStringLiteral("Path")), QCoreApplication::applicationFilePath());
        QCOMPARE(Czytaj(QStringLiteral("FirstRun")), QStringLiteral("2024-03-05 08:15:30"));
        QVERIFY(!okno.Opcje()->PierwszeUruchomienieProgramu());
        // The prepared frame.
        QVERIFY(!okno.Wstazka()->StronaWidoczna(StronyWstazki::BazaDanych));
        QVERIFY(okno.Wstazka()->Grupa(QStringLiteral("grp_Narzedzia_Inne"))->isHidden());
        QCOMPARE(okno.Wstazka()->AktywnaStrona(), int(StronyWstazki::Wydatki));
        QCOMPARE(okno.pgcntrl_Zakladki->currentWidget(), okno.tab_Tabela);
        // The heading line follows the option of comparing the expenses with the incomes.
        QCOMPARE(okno.lbl_Head2->text().isEmpty(), okno.Opcje()->WidokWykorzystaniaPrzychodow() <= 1);
        QVERIFY(!okno.TrwaPobieranieDanych());
        QVERIFY(!okno.TimerZlecenStalych()->isActive());
        // The interval is already set to 5000 ms while the timer is still stopped.
        QCOMPARE(okno.TimerZlecenStalych()->interval(), 5000);
        // A normal start shows no dialog at all.
        QVERIFY(dialogi.Pusto());
    }

    // The stored page index against the page expected: 2 and 4 pick their pages, while 0 and the
    // out-of-range 7 both land on Wydatki.
    void startowaStrona_data() {
        QTest::addColumn<int>("zapisana");
        QTest::addColumn<int>("aktywna");
        QTest::newRow("0") << 0 << int(StronyWstazki::Wydatki);
        QTest::newRow("2 Przychody") << 2 << int(StronyWstazki::Przychody);
        QTest::newRow("4 Osoby") << 4 << int(StronyWstazki::Osoby);
        QTest::newRow("7") << 7 << int(StronyWstazki::Wydatki);
    }
    void startowaStrona() {
        QFETCH(int, zapisana);
        QFETCH(int, aktywna);
        PrzygotujMagazyn();
        ZapiszLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ActivePageIndex"), zapisana);
        // View 3 is stored, but the new database has no expenses, so the window falls back to view
        // 1.
        ZapiszLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("WydatkiWidok"), 3);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QCOMPARE(okno.Wstazka()->AktywnaStrona(), aktywna);
        // Without expenses the expense view goes back to the plain table.
        QCOMPARE(okno.Opcje()->WydatkiWidok(), 1);
    }

    // The copy at start: made through the open connection, named by the day and minute, and
    // a copy that cannot be made is reported without touching the earlier ones.
    void kopiaPrzyStarcie() {
        PrzygotujMagazyn();
        const QString folder = Sciezka(QStringLiteral("kopie"));
        // Enables the copy at start and sends it into a folder that does not exist yet.
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("TworzKopieDanychPoUruchomieniu"), true);
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FolderKopiiDanych"), folder);
        {
            // A first start on an empty file: nothing to copy, nothing to say.
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            QVERIFY(okno.Uruchomiony());
            QVERIFY(dialogi.Pusto());
            // On the first start the copy folder is either not made or left empty.
            QVERIFY(!QDir(folder).exists() || QDir(folder).entryList(QDir::Files).isEmpty());
            // One person is added so that the next start has data to copy.
            QVERIFY(okno.DB()->WykonajJednoPolecenie(QStringLiteral(
                "INSERT INTO Osoby (Imie, Nazwisko, Usuniety, Waga) VALUES ('Jan', 'Kowalski', 0, 1);")));
        }
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            QVERIFY(dialogi.Pusto());
            // The copy name is the data file's base name plus day and minute, without seconds:
            // 08:15:30 gives "08.15".
            const QString kopia = folder + QStringLiteral("/DataFile 2024.03.05 08.15.dat");
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(kopia).fileName()});
            // The database remembers the full path of the copy it just made.
            QCOMPARE(okno.DB()->OstatniaKopia(), kopia);
        }
        // The next day the copy sits beside the first one.
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 6), QTime(9, 0, 0)));
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            QVERIFY(dialogi.Pusto());
        }
        // The second day's copy is added; the first day's copy is not replaced.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{QStringLiteral("DataFile 2024.03.05 08.15.dat"), QStringLiteral("DataFile 2024.03.06 09.00.dat")}));

        // A folder that cannot be written: the start goes on, the user is told, the copies stay.
        const QByteArray pierwsza = [&] {
            QFile f(folder + QStringLiteral("/DataFile 2024.03.05 08.15.dat"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        TBlokadaZapisu blokada(folder);
        // Where the lock cannot be put on, the rest of the test has nothing to check and is
        // skipped.
        if (!blokada.Zadzialalo()) QSKIP("this file system cannot make a folder unwritable");
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            QVERIFY(okno.Uruchomiony());
            // Exactly one dialog, a warning, and the window still starts.
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
            QVERIFY2(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie udało się utworzyć kopii bazy danych przy "
                                                                       "uruchomieniu programu.")),
                     qPrintable(dialogi.Ostatni().tekst));
            QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("Nie masz uprawnień do zapisu w folderze")));
        }
        blokada.Zdejmij();
        // Hidden files are counted as well, so a leftover from the failed copy would change the
        // count of two.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QFile f(folder + QStringLiteral("/DataFile 2024.03.05 08.15.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The earlier copy is byte for byte what it was before the failed start.
        QCOMPARE(f.readAll(), pierwsza);
    }

    void bladBazyKonczyProgram() {
        // The data file's folder would have to be made under a file: impossible.
        QFile f(Sciezka(QStringLiteral("plik")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The data file's folder would have to be made under an ordinary file, which cannot work.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), Sciezka(QStringLiteral("plik/Data/DataFile.dat")));
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // A failed connection leaves the window not started, with no database of its own and none
        // as the program's global database.
        QVERIFY(!okno.Uruchomiony());
        QVERIFY(!okno.DB() && !BazaProgramu());
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
        // The message separates its lines with "\r" and ends with the reason for the error, which
        // is not compared.
        QVERIFY(dialogi.Ostatni().tekst.startsWith(
            QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się w "
                           "lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na dysku do "
                           "utworzenia bazy.\r\rPRZYCZYNA BŁĘDU:\r")));
    }

    void zlaDataPierwszegoUruchomienia() {
        PrzygotujMagazyn();
        // Path already names this program, so the registration writes nothing and the bad FirstRun
        // stays in the store.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Path"), QCoreApplication::applicationFilePath());
        // A FirstRun that is not a date; the start fails with the same connection message as a
        // database error.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FirstRun"), QStringLiteral("wczoraj"));
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(!okno.Uruchomiony());
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!")));
    }

    // ---- closing --------------------------------------------------------------------------------

    // Closing writes every setting and the window placement in one write of the store: each
    // write waits for the disk, and thirty of them kept the closed program alive for seconds.
    void zamkniecieZapisujeMagazynRaz() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        okno.Opcje()->SetActivePageIndex(3);
        // Counts the store's disk writes, so only those made by the closing are measured.
        const int przed = IloscZapisowPlikuRejestru();
        QVERIFY(okno.close());
        // All settings and the window placement go to disk in a single write.
        QCOMPARE(IloscZapisowPlikuRejestru() - przed, 1);
        QCOMPARE(CzytajLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ActivePageIndex"), 0), 3);
    }

    void zamkniecieBezZmianBezDialogu() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        bool pokazano = false;
        // Any modal dialog would set the flag; with no unsaved table the closing must not show
        // one.
        TModalne m([&](QDialog&) {
            pokazano = true;
            return 0;
        });
        okno.show();
        QVERIFY(okno.close());
        QVERIFY(!pokazano);
    }

    void zamkniecieTylkoWydatkiAnuluj() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        // Only the expenses table is marked as changed and unsaved.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisano(Wydatki, true);
        okno.Opcje()->SetActivePageIndex(3);
        // The labels are taken before closing so the dialog's label can be compared with them.
        const QString etykiety = okno.DB()->GetEtykietyNiezapisanychTabel();
        QVERIFY(!etykiety.isEmpty());
        int pokazano = 0;
        TModalne m([&](QDialog& d) {
            ++pokazano;
            auto& k = dynamic_cast<TFormKomunikat&>(d);
            // QCOMPARE and QVERIFY return from the enclosing function on failure, so they run in
            // an inner void lambda and the outer one still returns an int.
            [&] {
                QCOMPARE(k.windowTitle(), QStringLiteral("Uwaga !!!"));
                // Wynik is -1 until a button decides.
                QCOMPARE(k.Wynik(), -1);
                QCOMPARE(k.lbl_NiezapisaneTabele->text(), QStringLiteral("Niezapisane tabele: ") + etykiety);
                QVERIFY(k.sbtn_ZapiszWydatki->isEnabled());
                // Every save button except the expenses one stays disabled.
                for (QPushButton* p : {k.sbtn_ZapiszPrzychody, k.sbtn_Oszczednosci, k.sbtn_ZapiszZleceniaStale,
                                       k.sbtn_ZapiszKatWydatkow, k.sbtn_ZapiszKatPrzychodow, k.sbtn_ZapiszKatOszczednosci,
                                       k.sbtn_ZapiszOsoby})
                    QVERIFY2(!p->isEnabled(), qPrintable(p->objectName()));
            }();
            // Cancel, and the dialog's result becomes the shown dialog's result.
            k.sbtn_Anuluj->click();
            return k.result();
        });
        // A cancelled dialog stops the closing, so close returns false and the window stays open.
        QVERIFY(!okno.close());
        QCOMPARE(pokazano, 1);
        QVERIFY(okno.isVisible());
        // Cancelling saves nothing, so expenses are still marked unsaved.
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
        // The settings were written although the closing was cancelled.
        QCOMPARE(CzytajLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ActivePageIndex"), -1), 3);
    }

    void zamkniecieBezZapisu() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        okno.DB()->Kolekcje()->SetZmienionoINiezapisano(Osoby, true);
        TModalne m([&](QDialog& d) {
            auto& k = dynamic_cast<TFormKomunikat&>(d);
            // "Close program" ends the closing even though the persons table is unsaved.
            k.sbtn_ZamknijProgram->click();
            return k.result();
        });
        QVERIFY(okno.close());
    }

    // ---- the unsaved-tables dialog --------------------------------------------------------------

    void przyciskiOdpowiadajaTabelom_data() {
        QTest::addColumn<QList<int>>("niezapisane");
        QTest::addColumn<QStringList>("aktywne");
        QTest::newRow("wydatki") << QList<int>{Wydatki} << QStringList{QStringLiteral("sbtn_ZapiszWydatki")};
        // Income standing orders have no button of their own; they share the standing-orders
        // button.
        QTest::newRow("zlecenia przychodów")
            << QList<int>{ZleceniaStalePrzychody} << QStringList{QStringLiteral("sbtn_ZapiszZleceniaStale")};
        QTest::newRow("kategorie i osoby")
            << QList<int>{Kategorie_Oszczednosci, Osoby}
            << QStringList{QStringLiteral("sbtn_ZapiszKatOszczednosci"), QStringLiteral("sbtn_ZapiszOsoby")};
        // A history table has no save button, so no button is enabled.
        QTest::newRow("historie nie mają przycisku") << QList<int>{HistoriaPrzelewow} << QStringList{};
    }
    void przyciskiOdpowiadajaTabelom() {
        QFETCH(QList<int>, niezapisane);
        QFETCH(QStringList, aktywne);
        TStanTestowy stan;
        for (int t : niezapisane) stan.niezapisane.insert(t);
        // The dialog is built directly over the test state, without a main window.
        TFormKomunikat k(stan);
        QStringList wlaczone;
        // Gathers the enabled per-table save buttons, leaving out Save all.
        for (QPushButton* p : k.findChildren<QPushButton*>())
            if (p->isEnabled() && p->objectName().startsWith(QStringLiteral("sbtn_Zapisz")) &&
                p != k.sbtn_ZapiszWszystkie)
                wlaczone << p->objectName();
        // The savings button's name does not start with "sbtn_Zapisz", so it is added on its own.
        if (k.sbtn_Oszczednosci->isEnabled()) wlaczone << k.sbtn_Oszczednosci->objectName();
        // Both lists are sorted so that findChildren's order does not matter.
        wlaczone.sort();
        aktywne.sort();
        QCOMPARE(wlaczone, aktywne);
    }

    void zapisStrzezonyCzekaNaKategorie() {
        TStanTestowy stan;
        // Expenses together with their category table, the case the dialog guards.
        stan.niezapisane = {Wydatki, Kategorie_Wydatki};
        TDialogiTestowe dialogi;
        TFormKomunikat k(stan);
        // Saving expenses first only brings up the warning: nothing is saved and the button stays
        // enabled.
        k.sbtn_ZapiszWydatki->click();
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
        QCOMPARE(dialogi.Ostatni().tekst, kStrzezony);
        QVERIFY(stan.zapisane.isEmpty());
        QVERIFY(k.sbtn_ZapiszWydatki->isEnabled());

        // Saving the categories removes them from the unsaved set and disables their button.
        k.sbtn_ZapiszKatWydatkow->click();
        QCOMPARE(stan.zapisane, QList<TTabele>{Kategorie_Wydatki});
        QVERIFY(!k.sbtn_ZapiszKatWydatkow->isEnabled());
        // The label now shows only the expenses table; its number is 0, so the text ends with "0".
        QCOMPARE(k.lbl_NiezapisaneTabele->text(), QStringLiteral("Niezapisane tabele: 0"));

        // With the categories saved, the expenses save goes through.
        k.sbtn_ZapiszWydatki->click();
        QCOMPARE(stan.zapisane, (QList<TTabele>{Kategorie_Wydatki, Wydatki}));
        QVERIFY(!k.sbtn_ZapiszWydatki->isEnabled());
        QCOMPARE(k.Wynik(), -1);  // a single save leaves the dialog open
        QCOMPARE(dialogi.Ile(), 1);
    }

    void zleceniaStaleObieListy() {
        TStanTestowy stan;
        stan.niezapisane = {ZleceniaStalePrzychody, ZleceniaStaleWydatki};
        TFormKomunikat k(stan);
        // One button saves both standing-order lists, expenses first, whatever order the set holds
        // them in.
        k.sbtn_ZapiszZleceniaStale->click();
        QCOMPARE(stan.zapisane, (QList<TTabele>{ZleceniaStaleWydatki, ZleceniaStalePrzychody}));
        QVERIFY(!k.sbtn_ZapiszZleceniaStale->isEnabled());
    }

    void zapiszWszystkieIZamknij() {
        TStanTestowy stan;
        stan.niezapisane = {ZleceniaStalePrzychody, Osoby, Wydatki, Kategorie_Przychody, Oszczednosci};
        TFormKomunikat k(stan);
        // The saves come in a fixed order set by the dialog, not the order of the set: expenses,
        // savings, income categories, persons, income standing orders.
        k.sbtn_ZapiszWszystkie->click();
        QCOMPARE(stan.zapisane,
                 (QList<TTabele>{Wydatki, Oszczednosci, Kategorie_Przychody, Osoby, ZleceniaStalePrzychody}));
        // Once all saves succeed, the dialog returns "close" and is accepted.
        QCOMPARE(k.Wynik(), int(TFormKomunikat::kZamknij));
        QCOMPARE(k.result(), int(QDialog::Accepted));
    }

    void zapiszWszystkieNieudane() {
        TStanTestowy stan;
        stan.niezapisane = {Wydatki, Przychody};
        // Saving incomes is recorded but leaves them unsaved.
        stan.nieDajaSieZapisac = {Przychody};
        TFormKomunikat k(stan);
        k.sbtn_ZapiszWszystkie->click();
        // One failed save keeps the program open and the dialog is rejected; the failed table's
        // button and Save all stay enabled, while expenses, which were saved, have theirs
        // disabled.
        QCOMPARE(k.Wynik(), int(TFormKomunikat::kNieZamykaj));
        QCOMPARE(k.result(), int(QDialog::Rejected));
        QVERIFY(k.sbtn_ZapiszWszystkie->isEnabled());
        QVERIFY(k.sbtn_ZapiszPrzychody->isEnabled());
        QVERIFY(!k.sbtn_ZapiszWydatki->isEnabled());
    }

    // Leaving the dialog with Esc or by its frame never closes the program unsaved.
    void escapeNieZamyka() {
        TStanTestowy stan;
        stan.niezapisane = {Wydatki};
        TFormKomunikat k(stan);
        k.show();
        // Esc rejects the dialog, and its result is "do not close".
        QTest::keyClick(&k, Qt::Key_Escape);
        QCOMPARE(k.Wynik(), int(TFormKomunikat::kNieZamykaj));
    }

    // ---- the options command --------------------------------------------------------------------

    void zmianaPlikuDanych_data() {
        QTest::addColumn<QString>("nowy");        // relative to the test folder
        QTest::addColumn<bool>("niezapisane");
        QTest::addColumn<QString>("oczekiwany");  // PlikDanych afterwards
        QTest::addColumn<bool>("zamknieto");
        // A different file is stored and the program closes to restart.
        QTest::newRow("inny plik") << QStringLiteral("inne/Inny.dat") << false << QStringLiteral("inne/Inny.dat") << true;
        // An unsaved table blocks the change: the stored file stays the same and the window stays
        // open.
        QTest::newRow("niezapisana tabela") << QStringLiteral("inne/Inny.dat") << true << QStringLiteral("dane/DataFile.dat")
                                            << false;
        // A path differing only in letter case counts as the same file, so nothing is stored and
        // no dialog is shown.
        QTest::newRow("tylko wielkość liter") << QStringLiteral("dane/DATAFILE.dat") << false
                                              << QStringLiteral("dane/DataFile.dat") << false;
    }
    void zmianaPlikuDanych() {
        QFETCH(QString, nowy);
        QFETCH(bool, niezapisane);
        QFETCH(QString, oczekiwany);
        QFETCH(bool, zamknieto);
        PrzygotujMagazyn();
        QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("inne"))));
        // Both targets are made empty beforehand, each with its folder.
        for (const QString& p : {Sciezka(QStringLiteral("inne/Inny.dat")), Sciezka(QStringLiteral("dane/DATAFILE.dat"))}) {
            QDir().mkpath(QFileInfo(p).absolutePath());
            QFile f(p);
            // Only made when absent, so an existing file is never truncated.
            if (!f.exists()) QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        if (niezapisane) okno.DB()->Kolekcje()->SetZmienionoINiezapisano(Przychody, true);
        // Two dialogs can come here: the options form first, then the unsaved-tables dialog when
        // the program restarts.
        TModalne m([&](QDialog& d) {
            if (auto* f = dynamic_cast<TFormOpcje*>(&d)) {
                // Inner lambda so that a failed check does not skip the return below.
                [&] {
                    QVERIFY(!f->TrybPierwszegoUruchomienia());
                    QCOMPARE(f->e_PlikDanych->Tekst(), Sciezka(QStringLiteral("dane/DataFile.dat")));
                }();
                // The new path is typed into the editor and the form is accepted.
                f->e_PlikDanych->UstawTekst(Sciezka(nowy));
                f->accept();
                return f->result();
            }
            // The unsaved-tables dialog at the restart: leave without saving.
            auto& k = dynamic_cast<TFormKomunikat&>(d);
            k.sbtn_ZamknijProgram->click();
            return k.result();
        });
        // The settings command runs the whole flow: options form, check, store, restart.
        okno.Przycisk(QStringLiteral("btn_Kasomir_Ustawienia"))->click();
        QCOMPARE(CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), QString()), Sciezka(oczekiwany));
        QCOMPARE(okno.isVisible(), !zamknieto);
        if (niezapisane) {
            // One error, whose text names the unsaved tables with the same labels the database
            // gives.
            QCOMPARE(dialogi.IleBledow(), 1);
            QVERIFY(dialogi.Ostatni().tekst.startsWith(
                QStringLiteral("Plik bazy danych nie został poprawnie zmieniony !!!\r\nJedna (lub więcej) tabela nie jest "
                               "zapisana.\r\nNiezapisane tabele to: ") +
                okno.DB()->GetEtykietyNiezapisanychTabel() + QStringLiteral(".\rZapisz najpierw wszystkie tabele")));
        } else if (zamknieto) {
            // One information message before the program closes itself.
            QCOMPARE(dialogi.IleInformacji(), 1);
            QCOMPARE(dialogi.Ostatni().tekst,
                     QStringLiteral("Zmienił się plik bazy danych, program musi być ponownie uruchomiony.\r\nPo kliknięciu "
                                    "przycisku OK nastąpi samoczynne zamknięcie programu Kasomir"));
        } else {
            QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        }
    }

    void ustawieniaAnulowaneNicNieZmieniaja() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TModalne m([&](QDialog& d) {
            auto& f = dynamic_cast<TFormOpcje&>(d);
            // The change is made in the form, but the form is rejected.
            f.cb_PamietajPolozenieOkna->setChecked(false);
            return int(QDialog::Rejected);
        });
        okno.Przycisk(QStringLiteral("btn_Kasomir_Ustawienia"))->click();
        // A rejected form changes neither the option in memory nor the store, where the value is
        // never written.
        QVERIFY(okno.Opcje()->PamietajPolozenieOkna());
        QVERIFY(!IstniejeWartosc(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PamietajPolozenieOkna")));
    }

    // ---- the standing-order timer ---------------------------------------------------------------

    void timerZlecenStalych() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QTimer* t = okno.TimerZlecenStalych();
        // A displayed table is one of the conditions for the timer to run.
        okno.DB()->SetWyswietlanaTabela(Wydatki);
        okno.WlaczTimerZlecenStalych(true);
        QVERIFY2(!t->isActive(), "never before the window is first shown");
        okno.show();
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 5000);
        // Switching off stops the timer at once.
        okno.WlaczTimerZlecenStalych(false);
        QVERIFY(!t->isActive());
        // With no table displayed, switching on does not start the timer.
        okno.DB()->SetWyswietlanaTabela(Pusta);
        okno.WlaczTimerZlecenStalych(true);
        QVERIFY2(!t->isActive(), "no table is shown");
        okno.DB()->SetWyswietlanaTabela(Wydatki);
        // Pages without tables pause it; the data pages resume it.
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Analiza);
        QVERIFY(!t->isActive());
        okno.WlaczTimerZlecenStalych(true);
        QVERIFY(!t->isActive());
        // Going back to a data page starts the timer again.
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Oszczednosci);
        QVERIFY(t->isActive());
        // The page change is also stored in the options; the savings page has index 3.
        QCOMPARE(okno.Opcje()->ActivePageIndex(), 3);
    }

    // ---- data location --------------------------------------------------------------------------

    void folderProgramu_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("wynik");
        QTest::newRow("ten sam folder") << "/opt/Kasomir/DataFile.dat" << "/opt/Kasomir" << true;
        // A trailing slash on the program folder does not change the result.
        QTest::newRow("podfolder") << "/opt/Kasomir/Data/DataFile.dat" << "/opt/Kasomir/" << true;
        // The comparison ignores letter case.
        QTest::newRow("inna wielkość liter") << "/opt/kasomir/Data/DataFile.dat" << "/opt/Kasomir" << true;
        QTest::newRow("gdzie indziej") << "/home/jan/Dane/DataFile.dat" << "/opt/Kasomir" << false;
        // A folder whose name only begins with the program folder's name is not inside it.
        QTest::newRow("folder o podobnej nazwie") << "/opt/Kasomir2/DataFile.dat" << "/opt/Kasomir" << false;
        // The program folder's path has to match from the root; the same names further down do not
        // count.
        QTest::newRow("ta sama nazwa głębiej") << "/home/jan/opt/Kasomir/x.dat" << "/opt/Kasomir" << false;
        QTest::newRow("ta sama nazwa głębiej, podfolder") << "/home/jan/opt/Kasomir/Data/x.dat" << "/opt/Kasomir" << false;
    }
    void folderProgramu() {
        QFETCH(QString, plik);
        QFETCH(QString, program);
        QFETCH(bool, wynik);
        QCOMPARE(WFolderzeProgramu(plik, program), wynik);
    }

    void dyskSystemowy() {
        // The root folder is always on the system's disk.
        QVERIFY(NaDyskuSystemowym(QStringLiteral("/")));
        // A file not yet made is judged by its nearest existing folder.
        QCOMPARE(NaDyskuSystemowym(Sciezka(QStringLiteral("jeszcze/nie/ma.dat"))), NaDyskuSystemowym(Sciezka(QString())));
    }

    void ostrzezeniaOPolozeniu() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(dialogi.Pusto());
        // Only the paths are looked at: a data file beside the program is never made here.
        okno.Opcje()->SetDBPath(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/DataFile.dat"));
        // With the option off, the check shows nothing even for a file beside the program.
        okno.SprawdzPolozenieDanych();
        QVERIFY2(dialogi.Pusto(), "the option is off");
        okno.Opcje()->SetSprawdzajPolozenieBazyDanych(true);
        okno.SprawdzPolozenieDanych();
        // Whether the system-disk warning appears depends on the machine, so the expected count is
        // worked out here.
        const int ileSystemowych = NaDyskuSystemowym(okno.Opcje()->DBPath()) ? 1 : 0;
        // One warning for the program folder, plus one when the path is also on the system disk.
        QCOMPARE(dialogi.IleUwag(), 1 + ileSystemowych);
        const QString ostatnia =
            QStringLiteral("\r\nNie wiesz gdzie znajdują się Twoje dane i jak je przenieść, kliknij na zakładce Kasomir -> "
                           "Gdzie są moje dane");
        // The system-disk warning comes first, and both warnings end with the same hint.
        if (ileSystemowych)
            QCOMPARE(dialogi.Komunikaty().front().tekst(),
                     QStringLiteral("Dane programu \"Kasomir\" znajdują się na tym samym dysku/partycji co system "
                                    "operacyjny.\r\nJest to niedozwolone, ponieważ przy awarii systemu dane mogą zostać "
                                    "utracone.\r\nAby nie oglądać ponownie tego komunikatu przenieś plik z danymi na inny "
                                    "dysk/partycję.") +
                         ostatnia);
        // The last warning is always the program-folder one.
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("Dane programu \"Kasomir\" znajdują się w tym samym folderze (lub podfolderze) co program.\r\n"
                                "Jest to niedozwolone, ponieważ podczas ręcznej aktualizacji programu dane mogą zostać "
                                "utracone.\r\nAby nie oglądać ponownie tego komunikatu przenieś plik z danymi w inne "
                                "miejsce, najlepiej na inny dysk/partycję.") +
                     ostatnia);
    }

    // The user's home and data folders are where a data file belongs, even on the system's disk
    // (most machines have one): no warning there, while elsewhere on that disk there is one.
    void bezOstrzezenWeWlasnychFolderach() {
        PrzygotujMagazyn();
        // HOME is saved so it can be put back at the end.
        const QByteArray dom = qgetenv("HOME");
        qputenv("HOME", Sciezka(QStringLiteral("dom")).toUtf8());
        // Both folders that count as the user's own are moved into the test folder.
        qputenv("XDG_DATA_HOME", Sciezka(QStringLiteral("xdg-data")).toUtf8());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.Opcje()->SetSprawdzajPolozenieBazyDanych(true);
        // A file under the data folder and one under home: neither may warn.
        for (const char* plik : {"xdg-data/Kasomir/Data/DataFile.dat", "dom/Dane/DataFile.dat"}) {
            okno.Opcje()->SetDBPath(Sciezka(QString::fromUtf8(plik)));
            okno.SprawdzPolozenieDanych();
            QVERIFY2(dialogi.Pusto(), plik);
        }
        okno.Opcje()->SetDBPath(Sciezka(QStringLiteral("inne/DataFile.dat")));
        okno.SprawdzPolozenieDanych();
        // A folder outside the user's own gives a warning only when the test folder is on the same
        // file system as the root.
        QCOMPARE(dialogi.IleUwag(), NaTymSamymSystemiePlikow(Sciezka(QString()), QStringLiteral("/")) ? 1 : 0);
        qputenv("HOME", dom);
        qunsetenv("XDG_DATA_HOME");
    }

    // The warnings are skipped only when this copy was registered before and FirstRun was missing.
    void pierwszeUruchomienieBezOstrzezen() {
        // The warnings are switched on for this start.
        PrzygotujMagazyn(true);
        // Path already names this copy, so the registration does not write FirstRun, the options
        // see no FirstRun and the start counts as the first one.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Path"), QCoreApplication::applicationFilePath());
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Opcje()->PierwszeUruchomienieProgramu());
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
    }

    // ---- window placement -----------------------------------------------------------------------

    void przyciaganie_data() {
        QTest::addColumn<QRect>("ramka");
        QTest::addColumn<QRect>("wynik");
        const QRect obszar(0, 0, 1000, 800);
        Q_UNUSED(obszar);
        QTest::newRow("daleko od krawędzi") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        // Edges within 20 pixels snap: 15 and 20 both move to 0.
        QTest::newRow("blisko lewej i górnej") << QRect(15, 20, 400, 300) << QRect(0, 0, 400, 300);
        // The right edge is at 580 + 400 = 980, 20 from 1000, so the frame moves to 600.
        QTest::newRow("blisko prawej") << QRect(580, 100, 400, 300) << QRect(600, 100, 400, 300);
        // The bottom edge is at 515 + 300 = 815, below 800, so the frame moves up to 500.
        QTest::newRow("za dolną") << QRect(100, 515, 400, 300) << QRect(100, 500, 400, 300);
        // At 21 pixels from the edge the frame stays where it is.
        QTest::newRow("21 pikseli to za daleko") << QRect(21, 100, 400, 300) << QRect(21, 100, 400, 300);
    }
    void przyciaganie() {
        QFETCH(QRect, ramka);
        QFETCH(QRect, wynik);
        QCOMPARE(TPolozenieOkna::Przyciagnij(ramka, QRect(0, 0, 1000, 800)), wynik);
    }

    void polozenieOknaZapamietane() {
        PrzygotujMagazyn();
        TDialogiTestowe dialogi;
        const QRect geometria(40, 30, 700, 500);
        {
            TFormGlowny okno;
            okno.show();
            // The geometry is set after show, so it is the one the closing stores.
            okno.setGeometry(geometria);
            QVERIFY(okno.close());
        }
        // The placement is kept in a subkey under the program's key, with "\\" between the key
        // names.
        const QString klucz = KLUCZ_PROGRAMU + QStringLiteral("\\FormSetting\\FormGlowny");
        QCOMPARE(CzytajLiczbe(HKEY_CURRENT_USER, klucz, QStringLiteral("Width"), -1), 700);
        QCOMPARE(CzytajLiczbe(HKEY_CURRENT_USER, klucz, QStringLiteral("Height"), -1), 500);
        // A new window gets the stored size back.
        TFormGlowny okno;
        QCOMPARE(okno.size(), geometria.size());
    }
};

QTEST_MAIN(TestOkno)
#include "test_okno.moc"
