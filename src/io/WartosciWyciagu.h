#pragma once
// Amounts and dates as bank statements write them.

#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

// Reads an amount cell: "-1 250,00 PLN", "+1250.00", "1.250,00", "-12,50", "1\u00a0250,00 zł",
// "- 5,00".  Blanks and no-break spaces are thousands separators; when both "." and "," stand in
// the text the later one is the decimal mark; one kind alone is the decimal mark when it stands
// once and a thousands separator when it repeats.  Letters before or after the number (a
// currency) are ignored.  False for a blank cell, for an amount of a trillion or more (an account
// number) and for anything else that is not one number; `kwota` is then 0.  The amount comes back
// rounded to two decimals.
bool CzytajKwoteWyciagu(const QString& tekst, double& kwota);

// The 48 date formats the import offers: order year-month-day, day-month-year, month-day-year;
// separator "-", "." , "/" or none; two-digit, one-digit and two-digit-year widths.
const QStringList& FormatyDatWyciagu();

// Reads a date strictly by a format made of d, dd, M, MM, yy, yyyy and literal characters: the
// whole text must match, the day must exist in its month.  A two-digit year falls in the
// 100-year window that ends 50 years after the clock's current year.  A cell holding a time
// after the date ("2024-03-05 14:20") is read by its date part.  False when it does not read.
bool CzytajDateWyciagu(const QString& tekst, const QString& format, TDateTime& data);

// The format among FormatyDatWyciagu that reads the most of the given cells (blank ones do not
// count), the first of equals; `domyslny` when none reads any.
QString WykryjFormatDaty(const QStringList& komorki, const QString& domyslny);
