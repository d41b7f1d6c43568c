#pragma once
// Bank deposits and deposit offers: term units and their Polish words, capitalisation codes and
// their names, and the arithmetic of a deposit (end date, days to the end, estimated profit after
// tax).  The derived values themselves are members of TLokata and THarmonogramLokatyBankowej
// (records/RekordyPlanowane.h) and are defined in Lokaty.cpp.

#include "records/RekordyPlanowane.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lokaty {

// Term units, shared by deposits and offers.
enum TJednostka : std::int8_t { jBrak = -1, jDni = 0, jTygodnie = 1, jMiesiace = 2, jLata = 3 };
// Capitalisation codes of an offer.
enum TKapitalizacja : std::int8_t {
    kBrak = -1,
    kDzienna = 0,
    kMiesieczna = 1,
    kRoczna = 2,
    kKwartalna = 3,
    kPoOkresie = 4,
    kPolroczna = 5,
};

// Days to the end of a deposit that is not active.
inline constexpr int kDniNieaktywnej = 2147483647;
// The rate of the tax on deposit interest.
inline constexpr double kPodatek = 0.19;

// Interest days of one unit: 1, 7, 30, 360; 0 for an unset or unknown unit.
int DniOdsetkoweJednostki(int jednostka);
// The term with its unit word: 1 " miesiąc", 3 " miesiące", 5 and 12 " miesięcy"; 0 days "0";
// the number alone for an unset unit.
QString OkresZJednostka(std::int64_t ile, int jednostka);

// Length of one capitalisation period in interest days used by the profit arithmetic:
// 1, 30, 90, 180, 360; 0 for "after the term" and unknown codes (one period over the whole term).
int OkresKapitalizacji(int kapitalizacja);
// Capitalisation cycles in a term of `dniOdsetkowe` interest days (a fraction is kept).
double IloscOkresowKapitalizacji(int kapitalizacja, std::int64_t dniOdsetkowe);

// The estimated profit after tax of `kwota` placed for `dniOdsetkowe` interest days at the annual
// rate `oprocentowanie` (percent) with capitalisation `kapitalizacja`.  In every period the gross
// interest is capitalised, while the 19 % tax is taken of the interest rounded to whole units and
// is itself rounded to whole units (halves to the even unit); the net of each period is rounded to
// grosze.
double ZyskPoOpodatkowaniu(double kwota, std::int64_t dniOdsetkowe, double oprocentowanie, int kapitalizacja);

// A count of capitalisation cycles as shown: "12" when whole, else two decimals ("1,50").
QString IloscCykliTekst(double ilosc);

// The calculator's labels.
QStringList EtykietyJednostek();        // "Dzień", "Tydzień", "Miesiąc", "Rok"
QStringList EtykietyKapitalizacji();    // in the calculator's order, "Na koniec okresu" last
// The code of a label; -1 for anything else.
int JednostkaZEtykiety(const QString& etykieta);
int KapitalizacjaZEtykiety(const QString& etykieta);
// The calculator's label of a code; empty for unknown codes.
QString EtykietaJednostki(int jednostka);
QString EtykietaKapitalizacji(int kapitalizacja);
// Names of the capitalisation codes 0-5 as offers show them ("Po okresie umowy" for 4).
QStringList NazwyKapitalizacji();

// What the deposit-profit calculator shows for its inputs.
struct TWynikKalkulatora {
    QString okres;       // the term with its unit word
    double cykle = 0.0;  // capitalisation cycles
    QString cykleTekst;  // "12", "1,50"
    double zysk = 0.0;   // interest after tax
    double doWyplaty = 0.0;
};
// The calculator's arithmetic: a temporary offer (term, unit, capitalisation, rate) and deposit
// (started now) from the labels of its drop-down lists; an unknown label counts as an unset code.
TWynikKalkulatora ObliczKalkulator(double kwota, double oprocentowanie, int okres, const QString& jednostka,
                                   const QString& kapitalizacja);

}  // namespace lokaty
