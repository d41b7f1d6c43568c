#pragma once
// The add-on manager: the list of supported add-ons, the search for their libraries in the
// program's folder, the version check and the run of one add-on around which its library is
// loaded and always unloaded again.

#include <QString>
#include <QList>

#include <functional>
#include <memory>
#include <stdexcept>

class QLibrary;
class TProjektDB;

// The one error type of the add-on manager: an error raised inside an add-on, carried out of
// it as text (the add-on's own exception object goes with the library when it is unloaded).
class EBladModulu : public std::runtime_error {
public:
    explicit EBladModulu(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
    QString Tekst() const { return QString::fromUtf8(what()); }
};

// One supported add-on.
class TModul {
public:
    TModul() = default;
    TModul(QString nazwa, QString plikDLL, QString nazwaPrzycisku, QString stronaWWW, QString obslugiwanaWersja,
           QString opis, QString downloadFileName)
        : fNazwa(std::move(nazwa)), fPlikDLL(std::move(plikDLL)), fNazwaPrzycisku(std::move(nazwaPrzycisku)),
          fStronaWWW(std::move(stronaWWW)), fObslugiwanaWersja(std::move(obslugiwanaWersja)), fOpis(std::move(opis)),
          fDownloadFileName(std::move(downloadFileName)) {}

    const QString& Nazwa() const { return fNazwa; }
    // The library's file name, looked for in the program's folder.
    const QString& PlikDLL() const { return fPlikDLL; }
    // The name of the main-window button that starts the add-on.
    const QString& NazwaPrzycisku() const { return fNazwaPrzycisku; }
    const QString& StronaWWW() const { return fStronaWWW; }
    // The only library version this program accepts.
    const QString& ObslugiwanaWersja() const { return fObslugiwanaWersja; }
    const QString& Opis() const { return fOpis; }
    const QString& DownloadFileName() const { return fDownloadFileName; }

private:
    QString fNazwa;
    QString fPlikDLL;
    QString fNazwaPrzycisku;
    QString fStronaWWW;
    QString fObslugiwanaWersja;
    QString fOpis;
    QString fDownloadFileName;
};

class TManagerModulow {
public:
    // The add-ons this program supports, in their fixed order.
    static QList<TModul> ModulyProgramu();
    // The library file name of an add-on on this platform ("Kasomir.Planer" ->
    // "libKasomir.Planer.so").
    static QString NazwaBiblioteki(const QString& nazwa);
    // The version an add-on library carries in its metadata, read without running its code;
    // empty when the file is absent or carries none.
    static QString WersjaBiblioteki(const QString& sciezka);
    // Where the add-on libraries of this program are: the program's private library folder when
    // it is installed (lib/<multiarch>/kasomir/ beside bin/), else the program's own folder (the
    // build folder, or a copy unpacked anywhere).
    static QString FolderDodatkow();
    static QString FolderDodatkowDla(const QString& folderProgramu);

    // `uchwytAplikacji` (the application window) and `baza` are handed to every add-on; the
    // manager owns neither.  `folder` is where the libraries are looked for (FolderDodatkow()
    // unless given); `moduly` replaces the supported list (tests).
    TManagerModulow(void* uchwytAplikacji, TProjektDB* baza, const QString& folder = QString());
    TManagerModulow(void* uchwytAplikacji, TProjektDB* baza, const QString& folder, QList<TModul> moduly);
    ~TManagerModulow();
    TManagerModulow(const TManagerModulow&) = delete;
    TManagerModulow& operator=(const TManagerModulow&) = delete;

    const QList<TModul>& ObslugiwaneModuly() const { return fObslugiwaneModuly; }
    // The add-on bound to a button (name compared without regard to case), or nullptr.
    const TModul* ModulDlaPrzycisku(const QString& nazwaKomponentu) const;
    QString Folder() const { return fFolder; }
    QString SciezkaBiblioteki(const TModul& m) const;
    // The four-number version of the installed library; empty when the file is absent.
    QString ZainstalowanaWersja(const TModul& m) const;
    QString LinkDoPobrania(const TModul& m) const;

    // Runs the add-on bound to the button and returns when it has finished.  Every refusal is
    // told to the user here; an error raised inside the add-on leaves as EBladModulu, after the
    // library was unloaded.
    void UruchomModul(const QString& nazwaKomponentu);
    // True while a library is loaded (only during UruchomModul).
    bool BibliotekaZaladowana() const;

    // How the manager opens an address in the browser and asks whether the Internet can be
    // reached (the GUI installs both; without them nothing is opened and there is no connection).
    void UstawOtwieranieAdresow(std::function<void(const QString&)> otworz) { fOtworzAdres = std::move(otworz); }
    void UstawSprawdzaniePolaczenia(std::function<bool()> sprawdz) { fJestPolaczenie = std::move(sprawdz); }

private:
    void ZwolnijBiblioteke();

    QList<TModul> fObslugiwaneModuly;
    void* fAppHandle = nullptr;
    TProjektDB* fDB = nullptr;
    QString fFolder;
    std::unique_ptr<QLibrary> fHandleDLL;
    std::function<void(const QString&)> fOtworzAdres;
    std::function<bool()> fJestPolaczenie;
};
