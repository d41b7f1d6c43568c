#pragma once
// The calculators of the tools page as plain arithmetic on the texts of their input cells: the
// regular-saving calculator and the inflation calculator (with its chart as data), and the
// search for the desktop's own calculator program.  The main window lays them out in its grid
// and recomputes after every edit; the command-line tool prints them.

#include "analysis/WykresyAnalizy.h"

#include <QString>
#include <QStringList>

#include <functional>

// ---- regular saving ------------------------------------------------------------------------------
struct TWynikOszczedzania {
    bool blad = false;
    QString komunikat;  // the error text (title "BŁĄD !!!"); the old result stays
    double kwota = 0.0;
    double procent = 0.0;
    int miesiace = 0;
    double wynik = 0.0;
    // The result cell: "<b>Odkładając co miesiąc …</b>" inside <font size="rozmiarCzcionki"> (points).
    QString TekstWyniku(int rozmiarCzcionki) const;
};
// The refusals of a fraction of a month and of no years ahead.
extern const QString kMiesiaceCalkowite;
extern const QString kLataDodatnie;
inline constexpr double kDomyslnaKwotaOszczedzania = 50.0;
inline constexpr int kDomyslnaIloscMiesiecy = 60;
inline constexpr double kDomyslnaStopaOszczedzania = 4.0;
TWynikOszczedzania PoliczOszczedzanie(const QString& kwota, const QString& miesiace, const QString& procent);

// ---- inflation -----------------------------------------------------------------------------------
struct TWynikInflacji {
    bool blad = false;
    QString komunikat;
    double kwota = 0.0;
    double procent = 0.0;
    int lata = 0;
    // What the amount buys at the end (the amount itself when nothing was computed).
    double wartoscKoncowa = 0.0;
    // The chart of the result cell: one line series, the legend lines, the axes.
    TWykresAnalizy wykres;
};
inline constexpr int kDomyslnaIloscLat = 10;
inline constexpr double kDomyslnaInflacja = 4.0;
TWynikInflacji PoliczWplywInflacji(const QString& kwota, const QString& lata, const QString& procent);

// ---- the desktop's calculator --------------------------------------------------------------------
// The calculator programs Debian desktops ship, in the order they are tried.
const QStringList& KalkulatorySystemowe();
// The full path of the first calculator found by `szukaj` (the executable search of the PATH
// by default); empty when there is none.
QString ZnajdzKalkulatorSystemowy(const std::function<QString(const QString&)>& szukaj = {});
