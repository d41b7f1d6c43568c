#pragma once
// The ribbon of the main window: a row of pages, each page a row of captioned groups of
// tool buttons.  Large buttons show a 32-pixel icon above the caption; small ones a 16-pixel icon
// beside it, three to a column.  Buttons, groups, pages and drop-down menus are found by name
// (the object name, e.g. "btn_Wydatki_Dodaj"), so every part of the window can reach its own.

#include <QHash>
#include <QString>
#include <QWidget>

class QAction;
class QGridLayout;
class QMenu;
class QTabWidget;
class QToolButton;

enum class TRozmiarPrzycisku { Duzy, Maly };

// Page numbers of the main window's ribbon.
namespace StronyWstazki {
inline constexpr int Kasomir = 0;
inline constexpr int Wydatki = 1;
inline constexpr int Przychody = 2;
inline constexpr int Oszczednosci = 3;
inline constexpr int Osoby = 4;
inline constexpr int Analiza = 5;
inline constexpr int Narzedzia = 6;
inline constexpr int Zestawienia = 7;
inline constexpr int BazaDanych = 8;
}  // namespace StronyWstazki

class TWstazka : public QWidget {
    Q_OBJECT
public:
    explicit TWstazka(QWidget* rodzic = nullptr);

    // ---- building ----------------------------------------------------------------------------
    int DodajStrone(const QString& nazwa, const QString& tytul);
    QWidget* DodajGrupe(int strona, const QString& nazwa, const QString& tytul);
    QToolButton* DodajPrzycisk(QWidget* grupa, const QString& nazwa, const QString& tytul,
                               const QString& podpowiedz, const QString& ikona,
                               TRozmiarPrzycisku rozmiar = TRozmiarPrzycisku::Duzy);
    // A drop-down menu owned by the ribbon; attach it with DolaczMenu.
    QMenu* DodajMenu(const QString& nazwa);
    // A menu item; an empty caption gives a separator.
    QAction* DodajPozycje(QMenu* menu, const QString& nazwa, const QString& tytul, bool wlaczona = false);
    // The button keeps its own click and gets an arrow that opens the menu.
    void DolaczMenu(QToolButton* przycisk, QMenu* menu);
    // Gives every page the height of the tallest one (call once the pages are built).
    void DopasujWysokosc();

    // ---- lookup (nullptr when the name is unknown) ----------------------------------------------
    QToolButton* Przycisk(const QString& nazwa) const;
    QWidget* Grupa(const QString& nazwa) const;
    QMenu* Menu(const QString& nazwa) const;
    QAction* Pozycja(const QString& nazwa) const;
    QList<QToolButton*> Przyciski() const;
    QList<QToolButton*> PrzyciskiStrony(int strona) const;

    // ---- pages -------------------------------------------------------------------------------
    int IloscStron() const;
    int AktywnaStrona() const;
    void UstawAktywnaStrone(int strona);
    QString TytulStrony(int strona) const;
    QString NazwaStrony(int strona) const;
    bool StronaWidoczna(int strona) const;
    // Hides or shows a group together with the line that separates it from the next one.
    void UstawWidocznoscGrupy(const QString& nazwa, bool widoczna);
    void UstawWidocznoscStrony(int strona, bool widoczna);
    // Ctrl+F12: shows or hides the database page.
    void PrzelaczStroneBazyDanych();
    QTabWidget* Zakladki() const { return fZakladki; }

Q_SIGNALS:
    void ZmienionoStrone(int strona);

private:
    struct TGrupa {
        QGridLayout* siatka = nullptr;
        int kolumna = -1;      // last column used
        int wMalejKolumnie = 3;  // small buttons already in that column (3 = full)
    };
    QTabWidget* fZakladki;
    QList<QString> fNazwyStron;
    QHash<QString, QToolButton*> fPrzyciski;
    QHash<QString, QWidget*> fGrupy;
    QHash<QWidget*, TGrupa> fSiatki;
    QHash<QString, QMenu*> fMenu;
    QHash<QString, QAction*> fPozycje;
};

// Builds the pages, groups, buttons and drop-down menus of the main window's ribbon.
// Commands whose code is not part of the program yet start disabled.
void ZbudujWstazkeGlowna(TWstazka& wstazka);
