#pragma once
// Reading and writing the texts of grid cells: strict number and date readers (used by sorting,
// filtering and the footer), the number formats the grid displays, and the conversion of the
// classic date patterns.

#include <QString>
#include <QStringView>

namespace GridFormat {

// Reads "1234,56", "1 234,56", "-5", "12.5", "12,50 zł", "+3".  Blanks (also no-break) are
// thousands separators, "," or "." the decimal separator, a trailing currency sign is allowed.
// Anything else (letters, two separators, an empty text) is not a number.
bool CzytajLiczbe(QStringView tekst, double& wynik);
// Whole numbers only ("-12", "1001"), within 32 bits.
bool CzytajCalkowita(QStringView tekst, int& wynik);
// Reads "yyyy-M-d", "yyyy-M-d h:mm" and "yyyy-M-d h:mm:ss" (zeros may be left out, "T" may
// stand for the blank) into days since 1899-12-30.  `zCzasem` tells whether a time was given.
bool CzytajDate(QStringView tekst, double& dni, bool* zCzasem = nullptr);

// Formats a value with a printf-like number format: "%.2m" money ("1 234,56 zł"), "%m", "%.2n"
// (thousands separated), "%.2f", "%f", "%d", "%.0m", "%.1f%%"; other text around the code is
// kept ("Suma: %.2m").  An unknown format answers the shortest text of the value.
QString FormatujWartosc(const QString& format, double wartosc);
// The shortest decimal text of a value with the decimal comma ("12,5", "-3", "0,1").
QString NajkrotszyTekst(double wartosc);

// Turns a classic date pattern ("yyyy-mm-dd hh:nn", "yyyy-mm-dd hh:mm") into a Qt pattern;
// Qt patterns pass unchanged.
QString WzorzecDaty(const QString& wzorzec);

}  // namespace GridFormat
