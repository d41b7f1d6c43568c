// The add-on manager.

#include "online/ManagerModulow.h"

#include "BudowaProgramu.h"
#include "util/StaleProgramu.h"
#include "online/InterfejsDodatku.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include <exception>

namespace {

// Carriage return separating the lines of the message texts built below.
const QString kCR = QStringLiteral("\r");

// Joins the program's site address and a sub-page with no separator added here, so the sub-page
// text is written without a leading slash, e.g. "planer/".
QString StronaModulu(const char* podstrona) { return Program::StronaProgramu + QString::fromUtf8(podstrona); }

}  // namespace

// ---- the supported add-ons ----------------------------------------------------------------------

QList<TModul> TManagerModulow::ModulyProgramu() {
    const QString wersja = QStringLiteral("1.0.0.31");
    return {
        TModul(QStringLiteral("Planer"), NazwaBiblioteki(QStringLiteral("Kasomir.Planer")),
               QStringLiteral("btn_Narzedzia_ZaplanujWydatki"), StronaModulu("planer/"), wersja,
               QStringLiteral("Moduł do zarządzania planowanymi transakcjami"), QStringLiteral("kasomir_planer.zip")),
        TModul(QStringLiteral("Ogranicz wydatki"), NazwaBiblioteki(QStringLiteral("Kasomir.Ograniczenia")),
               QStringLiteral("btn_Narzedzia_OgraniczWydatki"), StronaModulu("ograniczenia/"), wersja,
               QStringLiteral("Moduł do zarządzania ograniczeniami wydatków"),
               QStringLiteral("kasomir_ograniczenia.zip")),
        TModul(QStringLiteral("Lokaty"), NazwaBiblioteki(QStringLiteral("Kasomir.Lokaty")),
               QStringLiteral("btn_Oszczednosci_Lokaty"), StronaModulu("lokaty/"), wersja,
               QStringLiteral("Moduł do zarządzania lokatami"), QStringLiteral("kasomir_lokaty.zip")),
    };
}

// Only the platform's prefix and suffix are added; dots inside the name stay as they are.
QString TManagerModulow::NazwaBiblioteki(const QString& nazwa) {
    return QStringLiteral("lib") + nazwa + QStringLiteral(".so");
}

QString TManagerModulow::WersjaBiblioteki(const QString& sciezka) {
    if (!QFileInfo(sciezka).isFile()) return QString();
    // QPluginLoader reads the metadata section of the file without loading the library.
    const QJsonObject meta = QPluginLoader(sciezka).metaData();
    // Qt keeps the custom plugin metadata under the "MetaData" key; when the key or the version is
    // absent, the missing value's toString gives an empty string.
    return meta.value(QStringLiteral("MetaData")).toObject().value(QLatin1String(InterfejsDodatku::kKluczWersji)).toString();
}

QString TManagerModulow::FolderDodatkow() { return FolderDodatkowDla(FolderProgramu()); }

QString TManagerModulow::FolderDodatkowDla(const QString& folderProgramu) {
    // An empty program folder gives an empty result, with no fallback to the current folder.
    if (folderProgramu.isEmpty()) return QString();
    // The installed add-on folder is resolved relative to the program's folder and cleaned; it is
    // used only when it exists as a folder, otherwise the program's folder itself is searched.
    const QString zainstalowany =
        QDir::cleanPath(QDir(folderProgramu).filePath(QStringLiteral(KASOMIR_DODATKI_WZGLEDEM_PROGRAMU)));
    return DodajUkosnik(QFileInfo(zainstalowany).isDir() ? zainstalowany : folderProgramu);
}

// ---- life ---------------------------------------------------------------------------------------

TManagerModulow::TManagerModulow(void* uchwytAplikacji, TProjektDB* baza, const QString& folder)
    : TManagerModulow(uchwytAplikacji, baza, folder, ModulyProgramu()) {}

// A folder given by the caller is made absolute, so later file checks do not depend on the working
// directory.
TManagerModulow::TManagerModulow(void* uchwytAplikacji, TProjektDB* baza, const QString& folder, QList<TModul> moduly)
    : fObslugiwaneModuly(std::move(moduly)),
      fAppHandle(uchwytAplikacji),
      fDB(baza),
      fFolder(folder.isEmpty() ? FolderDodatkow() : DodajUkosnik(QDir(folder).absolutePath())) {
    // The program's file versions answer the add-ons' metadata.
    UstawZrodloWersjiPlikow([](const QString& plik) { return WersjaBiblioteki(plik); });
}

// Reverses the constructor: any loaded library goes first, then the version source installed there
// is removed.
TManagerModulow::~TManagerModulow() {
    ZwolnijBiblioteke();
    UstawZrodloWersjiPlikow(nullptr);
}

// ---- derived values -----------------------------------------------------------------------------

const TModul* TManagerModulow::ModulDlaPrzycisku(const QString& nazwaKomponentu) const {
    // Linear scan in list order; with two add-ons on one button the first wins. The pointer
    // returned points into fObslugiwaneModuly and stays valid only while that list is unchanged.
    for (const TModul& m : fObslugiwaneModuly)
        if (m.NazwaPrzycisku().compare(nazwaKomponentu, Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

// Plain concatenation: fFolder always comes from FolderDodatkow or DodajUkosnik, and the file name
// is appended directly to it.
QString TManagerModulow::SciezkaBiblioteki(const TModul& m) const { return fFolder + m.PlikDLL(); }

QString TManagerModulow::ZainstalowanaWersja(const TModul& m) const {
    const QString plik = SciezkaBiblioteki(m);
    if (!QFileInfo(plik).isFile()) return QString();
    const QString w = WersjaBiblioteki(plik);
    return w.isEmpty() ? QStringLiteral("0.0.0.0") : WersjaPliku(plik);
}

QString TManagerModulow::LinkDoPobrania(const TModul& m) const {
    return Program::StronaProgramu + QStringLiteral("pobierz/") + m.ObslugiwanaWersja() + QStringLiteral("/") +
           m.DownloadFileName();
}

// False both when no library object exists and when one exists but is not loaded.
bool TManagerModulow::BibliotekaZaladowana() const { return fHandleDLL && fHandleDLL->isLoaded(); }

void TManagerModulow::ZwolnijBiblioteke() {
    // Does nothing without a library object, so it may be called repeatedly; the object is
    // unloaded only when loaded and is then dropped.
    if (!fHandleDLL) return;
    if (fHandleDLL->isLoaded()) fHandleDLL->unload();
    fHandleDLL.reset();
}

// ---- running an add-on --------------------------------------------------------------------------

void TManagerModulow::UruchomModul(const QString& nazwaKomponentu) {
    // A library left from an earlier run is released before anything else, so at most one add-on
    // is loaded at a time.
    ZwolnijBiblioteke();

    const TModul* m = ModulDlaPrzycisku(nazwaKomponentu);
    // The button is not bound to any supported add-on; the user is told and nothing is loaded.
    if (!m) {
        PokazBlad(QStringLiteral("Nie można uruchomić wybranego modułu, zgłoś ten fakt autorowi programu !!!"));
        return;
    }

    const QString sciezka = SciezkaBiblioteki(*m);
    if (!QFileInfo(sciezka).isFile()) {
        // Which file, and where it was looked for, whatever the connection: a browser opened on
        // a description page alone does not tell the user what is missing.  The page is offered
        // in the message, for the user to follow.
        QString tekst = QStringLiteral("Nie można uruchomić modułu \"") + m->Nazwa() +
                        QStringLiteral("\", nie znaleziono pliku \"") + m->PlikDLL() + QStringLiteral("\".") + kCR +
                        QStringLiteral("Plik był szukany w folderze dodatków programu: ") + QDir::toNativeSeparators(fFolder) + kCR;
        // The message ends either with the add-on's page, when it has one, or with a request to
        // reinstall the program.
        if (!m->StronaWWW().isEmpty())
            tekst += QStringLiteral("\"") + m->Nazwa() + QStringLiteral("\" funkcjonuje jako dodatek do programu ") +
                     Program::Tytul + QStringLiteral(". Opis dodatku oraz plik do pobrania wraz z instrukcją instalacji: ") +
                     m->StronaWWW();
        else
            tekst += QStringLiteral("Instalacja programu jest niepełna, zainstaluj program ponownie.");
        PokazBlad(tekst);
        return;
    }

    const QString zainstalowana = ZainstalowanaWersja(*m);
    // Exact string comparison, ignoring case only, so the installed version must equal the
    // supported one in every part.
    if (zainstalowana.compare(m->ObslugiwanaWersja(), Qt::CaseInsensitive) != 0) {
        const QString tekst =
            QStringLiteral("Nie można uruchomić wybranego dodatku, ta wersja modułu nie jest obsługiwana przez program "
                           "\"Kasomir\" w wersji ") +
            WersjaProgramu() + QStringLiteral(" !!!") + kCR + kCR + QStringLiteral("Używana wersja dodatku: ") +
            zainstalowana + kCR + QStringLiteral("Wersja dodatku obsługiwana przez program w tej wersji: ") +
            m->ObslugiwanaWersja() + kCR + QStringLiteral("Czy chcesz pobrać teraz nową wersję modułu \"") +
            m->Nazwa() + QStringLiteral("\" ze strony WWW.") + kCR + kCR +
            QStringLiteral("Jest to konieczne aby uruchomić ten dodatek.") + kCR +
            QStringLiteral("Po pobraniu rozpakuj pobrane archiwum (plik ZIP) i zamień używany dotychczas moduł (plik \"") +
            m->PlikDLL() + QStringLiteral("\") takim samym plikiem znajdującym się w pobranym archiwum.");
        TKomunikat k;
        k.tekst = tekst;
        k.tytul = Tytuly::Uwaga;
        k.ikona = TIkona::Ostrzezenie;
        k.przyciski = pTak | pNie;
        k.domyslny = pTak;
        // The download page opens only when the user answers yes and the GUI has installed an
        // opener; in every case the add-on is not run.
        if (Dialogi().Pokaz(k) == pTak && fOtworzAdres) fOtworzAdres(LinkDoPobrania(*m));
        return;
    }

    // A new library object for each run; nothing is loaded until load() below.
    fHandleDLL = std::make_unique<QLibrary>(sciezka);
    QString blad;
    try {
        // Symbols are resolved only after a successful load; the isLoaded test on the next line
        // gives nullptr for both procedures when loading failed, so a failed load ends in the same
        // message as a missing procedure.
        auto ustaw = fHandleDLL->load()
                         ? reinterpret_cast<TSetApplicationVariables>(fHandleDLL->resolve(InterfejsDodatku::kProceduraZmiennych))
                         : nullptr;
        auto pokaz = fHandleDLL->isLoaded()
                         ? reinterpret_cast<TShowFormKasomir>(fHandleDLL->resolve(InterfejsDodatku::kProceduraOkna))
                         : nullptr;
        if (!ustaw || !pokaz) {
            ZwolnijBiblioteke();
            PokazBlad(QStringLiteral("Nie można uruchomić wybranego modułu (") + sciezka + QStringLiteral(").") + kCR +
                      QStringLiteral("Brak odpowiedniej procedury, zgłoś ten fakt autorowi programu lub upewnij się że "
                                     "wersja modułu jest poprawna !!!"));
            return;
        }
        // The application handle and the database must reach the add-on before its window is
        // shown.
        ustaw(fAppHandle, fDB);
        pokaz();
    } catch (const std::exception& e) {
        // The text is copied into a program-owned string while the exception object still exists;
        // an empty text is replaced so that the test below always sees a value.
        blad = QString::fromUtf8(e.what());
        if (blad.isEmpty()) blad = QStringLiteral("Nieznany błąd modułu.");
    } catch (...) {
        blad = QStringLiteral("Nieznany błąd modułu.");
    }
    // The library goes in every case; an error of the add-on leaves as our own copy of its text.
    ZwolnijBiblioteke();
    // On a normal return blad stays null and nothing is thrown; otherwise the error leaves only
    // after the library has been unloaded.
    if (!blad.isNull()) throw EBladModulu(blad);
}
