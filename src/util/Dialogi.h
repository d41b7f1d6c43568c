#pragma once
// The one door through which the program talks to the user: message boxes, questions and
// file dialogs.  The GUI installs a widget-based implementation; tests install a scripted one;
// without either, messages go to the error stream and questions take their default answer.

#include <QString>
#include <QStringList>

#include <memory>

// Fixed captions of the program's message boxes.
namespace Tytuly {
inline const QString Blad = QStringLiteral("BŁĄD !!!");
inline const QString Uwaga = QStringLiteral("UWAGA !!!");
inline const QString Informacja = QStringLiteral("INFORMACJA !!!");
inline const QString Pytanie = QStringLiteral("PYTANIE ???");
}  // namespace Tytuly

enum class TIkona { Brak, Informacja, Ostrzezenie, Blad, Pytanie };

// Buttons of a message box; combine with |.
enum TPrzycisk : unsigned {
    pNone = 0,
    pOk = 1u << 0,
    pAnuluj = 1u << 1,
    pTak = 1u << 2,
    pNie = 1u << 3,
    pTakDlaWszystkich = 1u << 4,
    pNieDlaWszystkich = 1u << 5,
    pPonow = 1u << 6,
    pPrzerwij = 1u << 7,
    pIgnoruj = 1u << 8,
};
using TPrzyciski = unsigned;

struct TKomunikat {
    QString tekst;
    QString tytul;
    TIkona ikona = TIkona::Informacja;
    TPrzyciski przyciski = pOk;
    TPrzycisk domyslny = pOk;
};

struct TDialogPliku {
    enum Rodzaj { Otworz, Zapisz, Folder } rodzaj = Otworz;
    QString tytul;
    QString folder;       // initial folder
    QString nazwa;        // proposed file name
    QString filtr;        // "Pliki CSV (*.csv);;Wszystkie pliki (*)"
};

class IDialogi {
public:
    virtual ~IDialogi() = default;
    // Shows a message box and returns the button pressed (pNone when it was closed otherwise).
    virtual TPrzycisk Pokaz(const TKomunikat& k) = 0;
    // A file or folder chooser; an empty text means the user cancelled.
    virtual QString WybierzPlik(const TDialogPliku& d) = 0;
};

// The installed service; never null.
IDialogi& Dialogi();
// Installs a service (the caller keeps ownership); nullptr restores the console fallback.
void UstawDialogi(IDialogi* d);

// Short forms used throughout the program.
void PokazBlad(const QString& tekst);          // "BŁĄD !!!"
void PokazUwage(const QString& tekst);         // "UWAGA !!!"
void PokazInformacje(const QString& tekst);    // "INFORMACJA !!!"
// Yes/No question under "UWAGA !!!" (or another caption); true for Yes.
bool ZapytajTakNie(const QString& tekst, const QString& tytul = Tytuly::Uwaga,
                   TPrzycisk domyslny = pTak);
