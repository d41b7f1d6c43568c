#pragma once
// The update check of the main window: started once when the window is first shown, its
// progress in the status line (never a message box), its result in the information panel
// beside the heading.  A feed that cannot be fetched or does not name this program leaves the
// panel as it was, quietly.

#include <QObject>
#include <QString>

#include <memory>

class TAktualizacje;
class TFormGlowny;

class TSprawdzanieAktualizacji : public QObject {
public:
    explicit TSprawdzanieAktualizacji(TFormGlowny& okno);
    ~TSprawdzanieAktualizacji() override;

    // Starts the fetch (once per run, only with a connection).
    void Rozpocznij();
    TAktualizacje* Aktualizacje() const { return fAktualizacje.get(); }
    // The last status text shown.
    const QString& OstatniStan() const { return fOstatniStan; }

private:
    void PokazStan(const QString& tekst);
    void PoZakonczeniu();

    TFormGlowny& fOkno;
    std::unique_ptr<TAktualizacje> fAktualizacje;
    QString fOstatniStan;
};
