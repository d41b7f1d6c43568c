// The add-on manager over real shared libraries built for these tests (tests/dodatki): the
// version check read from the library's metadata, the two procedures, the work on the very
// database object the program hands over, and the unloading after every run.

#include "BazaTestowa.h"
#include "BudowaProgramu.h"
#include "collections/KolekcjeDanych.h"
#include "online/ManagerModulow.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <dlfcn.h>

using namespace bazatestowa;

namespace {

// Folder the test add-ons were built into, taken from a build macro; the manager searches it, and
// every library path in these tests is built from it.
const QString kFolder = QStringLiteral(KASOMIR_DODATKI_TESTOWE);

// Maps an add-on name to the file the manager would load, using the manager's own naming rule and
// this folder; for example "Kasomir.Nowszy" gives libKasomir.Nowszy.so there, as the refusal
// message below confirms.
QString Plik(const QString& nazwa) { return QDir(kFolder).filePath(TManagerModulow::NazwaBiblioteki(nazwa)); }

// True when the dynamic loader still holds the library in the process.
bool Zaladowana(const QString& nazwa) {
    // RTLD_NOLOAD makes dlopen return a handle only when the library is already mapped, and never
    // loads it; RTLD_NOW is there because dlopen needs one binding mode.
    void* h = dlopen(QFile::encodeName(Plik(nazwa)).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    // The probe's successful open raises the library's reference count, so it is released at once;
    // otherwise the check itself would keep the library loaded for later checks.
    dlclose(h);
    return true;
}

TModul Modul(const QString& nazwa, const QString& przycisk, const QString& wersja = QStringLiteral("1.0.0.31"),
             const QString& strona = QStringLiteral("https://www.trelbox.example/kasomir/test/")) {
    return TModul(nazwa, TManagerModulow::NazwaBiblioteki(QStringLiteral("Kasomir.") + nazwa), przycisk, strona, wersja,
                  QStringLiteral("opis"), QStringLiteral("test.zip"));
}

// Each test gets a fresh database, a manager over eight test add-ons, and two hooks that record
// opened addresses and answer the connection check, so no browser or network is touched.
class TManagerModulowTest : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        fBaza = Otworz();
        // fOkno's address stands in for the window, and the add-on is expected to echo it back;
        // the database is passed as a raw pointer, so it must outlive the manager.
        fManager = std::make_unique<TManagerModulow>(
            &fOkno, fBaza.get(), kFolder,
            QList<TModul>{Modul(QStringLiteral("Dobry"), QStringLiteral("btn_Dobry")),
                          Modul(QStringLiteral("Nowszy"), QStringLiteral("btn_Nowszy")),
                          Modul(QStringLiteral("Starszy"), QStringLiteral("btn_Starszy")),
                          Modul(QStringLiteral("Litery"), QStringLiteral("btn_Litery"), QStringLiteral("1.0.0.31rc")),
                          Modul(QStringLiteral("BezOkna"), QStringLiteral("btn_BezOkna")),
                          Modul(QStringLiteral("Wyjatek"), QStringLiteral("btn_Wyjatek")),
                          Modul(QStringLiteral("Brak"), QStringLiteral("btn_Brak")),
                          Modul(QStringLiteral("BrakBezStrony"), QStringLiteral("btn_BrakBezStrony"),
                                QStringLiteral("1.0.0.31"), QString())});
        // Addresses the manager asks to open are collected here, and tests compare the list
        // afterwards.
        fManager->UstawOtwieranieAdresow([this](const QString& a) { fOtwarte << a; });
        // fPolaczenie is read on each check, so a test can change it between runs, as the
        // missing-library loop does.
        fManager->UstawSprawdzaniePolaczenia([this] { return fPolaczenie; });
    }
    void TearDown() override {
        // The manager goes before the database it was given, and both go before the base class
        // tears down.
        fManager.reset();
        fBaza.reset();
        TTestBazy::TearDown();
    }

    int fOkno = 0;  // stands for the application window; only its address is handed over
    std::unique_ptr<TProjektDB> fBaza;
    std::unique_ptr<TManagerModulow> fManager;
    QStringList fOtwarte;
    bool fPolaczenie = true;
};

TEST_F(TManagerModulowTest, AcceptedVersionRunsOnTheProgramsOwnDatabaseAndIsUnloaded) {
    // Counting first keeps the check valid whatever plans a new database starts with.
    const int przed = fBaza->Kolekcje()->Plany().Count();
    fManager->UruchomModul(QStringLiteral("BTN_dobry"));  // the button name is matched ignoring case
    // Joining all dialog texts shows which message appeared when one was not expected.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Teksty().join(QLatin1Char('\n')).toStdString();
    // ASSERT stops the test before Last() is read from a list that did not grow.
    ASSERT_EQ(fBaza->Kolekcje()->Plany().Count(), przed + 1);
    // The add-on got the window handle and wrote into the very collections of this object.
    EXPECT_EQ(fBaza->Kolekcje()->Plany().Last()->Nazwa(),
              QStringLiteral("uchwyt:") + QString::number(reinterpret_cast<quintptr>(&fOkno)));
    EXPECT_TRUE(fBaza->Kolekcje()->ZmienionoINiezapisanoPlany());
    // The manager's own flag and the loader's view are both checked, so neither can claim the
    // library is gone while the other still holds it.
    EXPECT_FALSE(fManager->BibliotekaZaladowana());
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Dobry")));
    // A second run loads it again.
    fManager->UruchomModul(QStringLiteral("btn_Dobry"));
    EXPECT_EQ(fBaza->Kolekcje()->Plany().Count(), przed + 2);
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Dobry")));
}

TEST_F(TManagerModulowTest, VersionIsReadWithoutLoadingTheLibrary) {
    EXPECT_EQ(fManager->ZainstalowanaWersja(*fManager->ModulDlaPrzycisku(QStringLiteral("btn_Nowszy"))),
              QStringLiteral("1.0.0.32"));
    EXPECT_EQ(fManager->ZainstalowanaWersja(*fManager->ModulDlaPrzycisku(QStringLiteral("btn_Litery"))),
              QStringLiteral("1.0.0.31RC"));
    EXPECT_EQ(fManager->ZainstalowanaWersja(*fManager->ModulDlaPrzycisku(QStringLiteral("btn_Brak"))), QString());
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Nowszy")));
    // (The loader check itself sees a library that is loaded.)
    QLibrary recznie(Plik(QStringLiteral("Kasomir.Nowszy")));
    // The loader's error text is streamed because the rest of the test needs the library really
    // loaded.
    ASSERT_TRUE(recznie.load()) << recznie.errorString().toStdString();
    EXPECT_TRUE(Zaladowana(QStringLiteral("Kasomir.Nowszy")));
    recznie.unload();
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Nowszy")));
    // The program's file-version query answers the add-on's version too.
    EXPECT_EQ(WersjaPliku(Plik(QStringLiteral("Kasomir.Starszy"))), QStringLiteral("1.0.0.30"));
}

TEST_F(TManagerModulowTest, AnyOtherVersionIsRefusedAndYesOpensTheDownload) {
    for (const char* nazwa : {"Nowszy", "Starszy"}) {
        SCOPED_TRACE(nazwa);
        const QString n = QString::fromUtf8(nazwa);
        // The answer is queued before the run, and the count taken first lets the check require
        // exactly one new dialog.
        const int przed = fDialogi.Ile();
        fDialogi.Odpowiedz(pTak);
        fManager->UruchomModul(QStringLiteral("btn_") + n);
        ASSERT_EQ(fDialogi.Ile(), przed + 1);
        const TKomunikat k = fDialogi.Ostatni();
        EXPECT_EQ(k.tytul, Tytuly::Uwaga);
        EXPECT_EQ(k.przyciski, TPrzyciski(pTak | pNie));
        EXPECT_TRUE(k.tekst.startsWith(QStringLiteral(
            "Nie można uruchomić wybranego dodatku, ta wersja modułu nie jest obsługiwana przez program \"Kasomir\" w wersji ")));
        // The message quotes the installed version as ZainstalowanaWersja reads it, so the two
        // must agree.
        EXPECT_TRUE(k.tekst.contains(QStringLiteral("\r\rUżywana wersja dodatku: ") +
                                     fManager->ZainstalowanaWersja(*fManager->ModulDlaPrzycisku(QStringLiteral("btn_") + n)) +
                                     QStringLiteral("\rWersja dodatku obsługiwana przez program w tej wersji: 1.0.0.31\r")));
        EXPECT_TRUE(k.tekst.endsWith(QStringLiteral("(plik \"libKasomir.") + n +
                                     QStringLiteral(".so\") takim samym plikiem znajdującym się w pobranym archiwum.")));
        // A refused library must not stay loaded.
        EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.") + n));
    }
    // Each "Yes" opened the same download address once, built from the supported version and the
    // archive name rather than the page given to Modul, so two runs give two equal entries.
    EXPECT_EQ(fOtwarte, QStringList(2, QStringLiteral("https://www.trelbox.example/kasomir/pobierz/1.0.0.31/test.zip")));
    // Neither refused add-on wrote a plan.
    EXPECT_EQ(fBaza->Kolekcje()->Plany().Count(), 0);
    // "No" opens nothing.
    fDialogi.Odpowiedz(pNie);
    fManager->UruchomModul(QStringLiteral("btn_Nowszy"));
    // After "No" the list still holds only the two earlier addresses.
    EXPECT_EQ(fOtwarte.size(), 2);
}

TEST_F(TManagerModulowTest, VersionsDifferingOnlyInLetterCaseAreAccepted) {
    fManager->UruchomModul(QStringLiteral("btn_Litery"));
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Teksty().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fBaza->Kolekcje()->Plany().Count(), 1);
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Litery")));
}

TEST_F(TManagerModulowTest, MissingProcedureGivesTheErrorAndUnloads) {
    fManager->UruchomModul(QStringLiteral("btn_BezOkna"));
    // IleBledow counts error dialogs; exactly one is allowed, and its text names the full library
    // path.
    ASSERT_EQ(fDialogi.IleBledow(), 1);
    EXPECT_EQ(fDialogi.Ostatni().tekst,
              QStringLiteral("Nie można uruchomić wybranego modułu (") + QDir(kFolder).filePath(QStringLiteral("libKasomir.BezOkna.so")) +
                  QStringLiteral(").\rBrak odpowiedniej procedury, zgłoś ten fakt autorowi programu lub upewnij się że "
                                 "wersja modułu jest poprawna !!!"));
    // The library is unloaded even though it was loaded and then lacked the procedure.
    EXPECT_FALSE(fManager->BibliotekaZaladowana());
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.BezOkna")));
}

TEST_F(TManagerModulowTest, ErrorInsideTheAddOnLeavesAsOurOwnAfterUnloading) {
    try {
        // The add-on's error must come out as EBladModulu carrying its text; if nothing is thrown,
        // ADD_FAILURE marks the test failed.
        fManager->UruchomModul(QStringLiteral("btn_Wyjatek"));
        ADD_FAILURE() << "no error came out";
    } catch (const EBladModulu& e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("Dodatek testowy zgłosił błąd"));
    }
    // Unloading happens before the error leaves the manager.
    EXPECT_FALSE(fManager->BibliotekaZaladowana());
    EXPECT_FALSE(Zaladowana(QStringLiteral("Kasomir.Wyjatek")));
    // The manager still works afterwards.
    fManager->UruchomModul(QStringLiteral("btn_Dobry"));
    EXPECT_EQ(fBaza->Kolekcje()->Plany().Count(), 1);
}

TEST_F(TManagerModulowTest, UnknownButtonAndMissingLibraries) {
    // "Listy zakupów" is bound to no add-on (in the program's own list neither).
    fManager->UruchomModul(QStringLiteral("btn_Narzedzia_ListyZakopow"));
    ASSERT_EQ(fDialogi.IleBledow(), 1);
    EXPECT_EQ(fDialogi.Ostatni().tekst,
              QStringLiteral("Nie można uruchomić wybranego modułu, zgłoś ten fakt autorowi programu !!!"));
    // A manager built without a list uses the program's own three add-ons, and none of them is
    // bound to this button.
    TManagerModulow program(nullptr, fBaza.get(), kFolder);
    EXPECT_EQ(program.ModulDlaPrzycisku(QStringLiteral("btn_Narzedzia_ListyZakopow")), nullptr);

    // A missing library is named with the folder it was looked for in, connected or not; a known
    // description page is offered in the message and no browser is opened on it.
    struct TPrzypadek {
        const char* przycisk;
        bool polaczenie;
        bool strona;
    };
    // The cases are: connected with a page, offline with a page, and connected without a page.
    for (const TPrzypadek p : {TPrzypadek{"btn_Brak", true, true}, TPrzypadek{"btn_Brak", false, true},
                               TPrzypadek{"btn_BrakBezStrony", true, false}}) {
        // Set before the run, because the manager consults the hook during it.
        fPolaczenie = p.polaczenie;
        fManager->UruchomModul(QString::fromUtf8(p.przycisk));
        EXPECT_EQ(fDialogi.Ostatni().tytul, Tytuly::Blad);
        // The prefix "libKasomir.Brak" matches the file names of both Brak and BrakBezStrony.
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(QStringLiteral("nie znaleziono pliku \"libKasomir.Brak")));
        // The folder is compared in native separators, the form the message uses.
        EXPECT_TRUE(fDialogi.Ostatni().tekst.contains(QDir::toNativeSeparators(kFolder)));
        // The page address appears exactly when the entry has one.
        EXPECT_EQ(fDialogi.Ostatni().tekst.contains(QStringLiteral("https://www.trelbox.example/kasomir/test/")), p.strona);
    }
    // No case opened a browser, whether a page was offered or not.
    EXPECT_TRUE(fOtwarte.isEmpty());
}

TEST(TManagerModulowProgramu, SupportedAddOnsInTheirOrder) {
    const QList<TModul> m = TManagerModulow::ModulyProgramu();
    // Exactly three add-ons, and their order is part of the contract checked below.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0].Nazwa(), QStringLiteral("Planer"));
    EXPECT_EQ(m[0].PlikDLL(), QStringLiteral("libKasomir.Planer.so"));
    EXPECT_EQ(m[0].NazwaPrzycisku(), QStringLiteral("btn_Narzedzia_ZaplanujWydatki"));
    EXPECT_EQ(m[1].PlikDLL(), QStringLiteral("libKasomir.Ograniczenia.so"));
    EXPECT_EQ(m[1].NazwaPrzycisku(), QStringLiteral("btn_Narzedzia_OgraniczWydatki"));
    EXPECT_EQ(m[2].PlikDLL(), QStringLiteral("libKasomir.Lokaty.so"));
    EXPECT_EQ(m[2].NazwaPrzycisku(), QStringLiteral("btn_Oszczednosci_Lokaty"));
    // Every program add-on supports the same version.
    for (const TModul& x : m) EXPECT_EQ(x.ObslugiwanaWersja(), QStringLiteral("1.0.0.31"));
}

// Installed, the program is in bin/ and its add-ons in lib/<multiarch>/kasomir/ of the same
// prefix, whatever the prefix; a program without that folder beside it (the build folder, a copy
// unpacked anywhere) keeps its add-ons beside itself.
TEST(TManagerModulowProgramu, AddOnsFolderFollowsTheProgramsPlace) {
    QTemporaryDir prefiks;
    ASSERT_TRUE(prefiks.isValid());
    const QString bin = prefiks.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // With only bin/ present, the add-ons folder is bin itself with a trailing slash.
    EXPECT_EQ(TManagerModulow::FolderDodatkowDla(bin), bin + QLatin1Char('/'));

    // The macro's relative path is resolved against bin and cleaned; checking only the lib/ prefix
    // and the /kasomir ending keeps the test independent of the multiarch name.
    const QString lib = QDir::cleanPath(QDir(bin).filePath(QStringLiteral(KASOMIR_DODATKI_WZGLEDEM_PROGRAMU)));
    ASSERT_TRUE(lib.startsWith(prefiks.filePath(QStringLiteral("lib/"))) && lib.endsWith(QStringLiteral("/kasomir")))
        << lib.toStdString();
    ASSERT_TRUE(QDir().mkpath(lib));
    // Once the lib folder exists, it is preferred over bin.
    EXPECT_EQ(TManagerModulow::FolderDodatkowDla(bin), lib + QLatin1Char('/'));
    // A trailing slash on the input gives the same answer.
    EXPECT_EQ(TManagerModulow::FolderDodatkowDla(bin + QLatin1Char('/')), lib + QLatin1Char('/'));
    // An empty program folder gives an empty result.
    EXPECT_EQ(TManagerModulow::FolderDodatkowDla(QString()), QString());
}

}  // namespace
