#pragma once
// What runs between the launch of the program and its main window: the single-instance check,
// the program-location check, the first-run choice of the data file and the start-up password.
// Every step reads the settings store; every message goes through the dialog service, and
// every modal window through `uruchomDialog`, so tests can script the whole sequence.

#include "app/BlokadaJednejKopii.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QApplication;

enum class TWynikStartu {
    Uruchom,              // every check passed: create the main window
    DrugaKopia,           // refused as a second instance
    ProgramZastapiony,    // the older copy was replaced; the user runs that one from now on
    BladKopiowania,       // replacing the older copy failed
    AnulowanoPlikDanych,  // the first-run dialog was cancelled, or its choice could not be stored
    AnulowanoHaslo,       // the password dialog was cancelled
    ZleHaslo,             // a wrong password was typed
};

struct TKontekstStartu {
    // The running program's full file name (empty: the real one).
    QString sciezkaProgramu;
    // The folder of the single-instance lock (empty: the per-user runtime folder).
    QString folderBlokady;
    // The per-user data folder offered for the data file when "Data" beside the program would
    // draw a warning or cannot be written (empty: the standard application data folder).
    QString folderDanychUzytkownika;
    // Shows a modal window and returns its result (empty: PokazModalnie).
    std::function<int(QDialog&)> uruchomDialog;
};

// The three places a data file is looked for on the first run, in order of preference.
struct TKandydaciPlikuDanych {
    QString obokProgramu;         // the program's folder + Data/DataFile.dat
    QString folderUzytkownika;    // the per-user data folder + Data/DataFile.dat
    QString obokPoprzedniejKopii; // the folder of `Path` + Data/DataFile.dat ("" without Path)
    // The first candidate that exists, "" when none does.
    QString Istniejacy() const;
};

class TSekwencjaStartowa {
public:
    explicit TSekwencjaStartowa(TKontekstStartu kontekst = {});

    // Runs the checks in order and stops at the first that ends the program.
    TWynikStartu Uruchom();

    // The single steps, for tests.
    bool SprawdzJednaKopie();
    std::optional<TWynikStartu> SprawdzPolozenieProgramu();
    // False when the first-run dialog was cancelled or its choice could not be stored (the
    // user has been told).
    bool WybierzPlikDanych();
    std::optional<TWynikStartu> SprawdzHaslo();

    TKandydaciPlikuDanych KandydaciPlikuDanych() const;
    // The folder the first-run dialog fills in when no data file exists yet.
    QString ProponowanyFolderDanych(const TKandydaciPlikuDanych& kandydaci) const;
    const QString& SciezkaProgramu() const { return fKontekst.sciezkaProgramu; }
    // The lock is held for the life of this object; the program keeps it until it ends.
    TBlokadaJednejKopii* Blokada() const { return fBlokada.get(); }
    // Lets the lock go: the program has written its last data.
    void ZwolnijBlokade() { fBlokada.reset(); }

private:
    int UruchomDialog(QDialog& dialog) const;

    TKontekstStartu fKontekst;
    std::unique_ptr<TBlokadaJednejKopii> fBlokada;
};

// Application-wide set-up: title, version, Polish formats, Qt's own texts in Polish and the
// hint hide pause.
void UstawAplikacje(QApplication& aplikacja);
