#pragma once
// The start wizard: on a data file without data it gathers the expense, income and savings
// categories, the first person and the opening amounts of some savings, in seven pages.  It
// writes nothing itself; Wynik() hands what was gathered to the caller (UruchomKreatorStartowy).
// Tests drive the pages through Dalej()/Wstecz() and the public controls without exec().

#include "db/UstawieniaStartowe.h"

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TProjektDB;

class TFormKreatorStartowy : public QDialog {
    Q_OBJECT
public:
    enum TStrona { sStart = 0, sKatWydatki, sKatPrzychody, sKatOszczednosci, sOsoby, sStanOszczednosci, sKoniec };
    static constexpr int kMaksDlugoscKategorii = 100;
    static constexpr int kMaksDlugoscImienia = 200;
    // Grid columns.
    enum { kolWybor = 0, kolNazwa, kolStan };

    // The default names of the three lists; savings names map to (can pay, debt).
    TFormKreatorStartowy(const QStringList& wydatki, const QStringList& przychody,
                         const QMap<QString, QPair<bool, bool>>& oszczednosci, QWidget* rodzic = nullptr);
    // The same from the database object's default lists.
    explicit TFormKreatorStartowy(const TProjektDB& fAppDB, QWidget* rodzic = nullptr);

    TStrona Strona() const;
    // "Wstecz": one page back.
    void Wstecz();
    // "Dalej": the page's check, then one page on; false (with the message shown) when it fails.
    bool Dalej();

    // The names of a category page's list, and whether each is ticked.
    QListWidget* Lista(TStrona strona) const;
    QLineEdit* EdycjaNazwy(TStrona strona) const;
    QPushButton* PrzyciskDodaj(TStrona strona) const;
    QPushButton* PrzyciskOdznacz(TStrona strona) const;
    QPushButton* PrzyciskWybierz(TStrona strona) const;
    // Ticks or unticks a name of a category page (false when the list lacks it).
    bool Zaznacz(TStrona strona, const QString& nazwa, bool zaznaczony);
    // "Dodaj" of a category page with the edit's text.
    void DodajNazwe(TStrona strona);
    // True when the map of savings names gives the name the pay possibility.
    bool MoznaZaplacic(const QString& nazwa) const;

    // The savings states grid: the row of a name (-1: none), its tick and amount, and an amount
    // typed into its cell (as the cell editor stores it; false when it is not a number).
    int WierszStanu(const QString& nazwa) const;
    void ZaznaczStan(int wiersz, bool zaznaczony);
    bool WpiszKwote(int wiersz, const QString& tekst);
    double Kwota(int wiersz) const;

    // What finishing writes.
    TUstawieniaStartowe Wynik() const;

    // Controls.
    QStackedWidget* pgcntrl_Strony;
    QPushButton* btn_Wstecz;
    QPushButton* btn_Dalej;
    QPushButton* btn_Koniec;
    QLineEdit* e_Imie;
    QLineEdit* e_Nazwisko;
    QTableWidget* sgStanyOszczednosci;

    // The program's shortest number form ("150", "150,5").
    static QString KrotkaLiczba(double wartosc);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    struct TStronaKategorii {
        QListWidget* lista = nullptr;
        QLineEdit* edycja = nullptr;
        QPushButton* dodaj = nullptr;
        QPushButton* odznacz = nullptr;
        QPushButton* wybierz = nullptr;
        bool sortowana = false;
    };
    void Zbuduj();
    QWidget* StronaStartowa();
    QWidget* StronaKategorii(TStrona strona, const QString& naglowek, const QStringList& nazwy, bool sortowana);
    QWidget* StronaOsoby();
    QWidget* StronaStanow();
    QWidget* StronaKoncowa();
    QWidget* Naglowek(const QString& tekst, QWidget* rodzic);
    const TStronaKategorii* Kategorie(TStrona strona) const;
    void UstawPrzyciski();
    bool SprawdzStrone();
    void UzupelnijStany();
    void DodajWierszStanu(int wiersz, const QString& nazwa);
    void OdswiezTloWiersza(int wiersz);
    QStringList Zaznaczone(TStrona strona) const;

    QStringList fWydatki;
    QStringList fPrzychody;
    QMap<QString, QPair<bool, bool>> fOszczednosci;
    QStringList fKolejnoscOszczednosci;
    TStronaKategorii fStronyKategorii[3];
    bool fKoniec = false;
};

