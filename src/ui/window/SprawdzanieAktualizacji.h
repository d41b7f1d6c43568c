#pragma once
// The update check of the main window: started once when the window is first shown, its
// progress in the status line (never a message box), its result in the information panel
// beside the heading.  A feed that cannot be fetched or does not name this program leaves the
// panel as it was, quietly: a server that could not be reached at all (no network) says
// nothing, any other failure one line in the status bar for a few seconds.  After a good fetch
// a long-time user is asked once in half a year to rate the program.

#include <QObject>
#include <QString>

#include <memory>

class TAktualizacje;
class QLabel;
class QWidget;
class TUslugiOkna;

// The information panel beside the heading, which the window owns and the check fills.
struct TPanelInformacji {
    QWidget* panel = nullptr;
    QLabel* tytul = nullptr;
    QLabel* wersja = nullptr;
};

class TSprawdzanieAktualizacji : public QObject {
public:
    TSprawdzanieAktualizacji(TUslugiOkna& okno, const TPanelInformacji& panel);
    ~TSprawdzanieAktualizacji() override;

    // Starts the fetch (once per run, only with a connection).
    void Rozpocznij();
    TAktualizacje* Aktualizacje() const { return fAktualizacje.get(); }
    // The last status text shown (empty when the check said nothing or took its text back).
    const QString& OstatniStan() const { return fOstatniStan; }

private:
    void PokazStan(const QString& tekst);
    void Pokaz(const QString& tekst, int czasMs);
    void PoZakonczeniu();
    void ZakonczBezWyniku();
    void ZachecDoOceny();

    TUslugiOkna& fOkno;
    TPanelInformacji fPanel;
    std::unique_ptr<TAktualizacje> fAktualizacje;
    QString fOstatniStan;
};
