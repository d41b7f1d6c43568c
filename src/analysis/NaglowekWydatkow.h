#pragma once
// The heading line under the main heading: this month's expenses against the incomes of this
// or the last month, as the option "fWidokWykorzystaniaPrzychodow" asks.

#include <QString>

// widok: 2 compares with this month's incomes, 3 with last month's; any other value gives an
// empty line.  A month without incomes gives the expenses and says there is nothing to compare
// with, instead of a percentage of nothing.
QString TekstNaglowkaWydatkow(int widok, double wydatkiWTymMiesiacu, double przychodyTenMiesiac,
                              double przychodyMinionyMiesiac);
