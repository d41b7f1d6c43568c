// The heading line of this month's expenses.

#include "analysis/NaglowekWydatkow.h"

#include "util/FunkcjeWspolne.h"

QString TekstNaglowkaWydatkow(int widok, double wydatki, double przychodyTenMiesiac, double przychodyMinionyMiesiac) {
    if (widok <= 1) return QString();
    // A value the options dialog does not know is shown as its default, this month's incomes
    // (the dialog itself selects that choice for it).
    const bool minionyMiesiac = widok == 3;
    const double baza = minionyMiesiac ? przychodyMinionyMiesiac : przychodyTenMiesiac;
    const QString poczatek = QStringLiteral("Wydatki w tym miesiącu: ") + FormatujKwote(wydatki);
    if (baza == 0.0)
        return poczatek + (minionyMiesiac ? QStringLiteral(" (w minionym miesiącu nie było przychodów, nie ma z czym porównać)")
                                          : QStringLiteral(" (w tym miesiącu nie ma jeszcze przychodów, nie ma z czym porównać)"));
    return poczatek + QStringLiteral(" (wydano ") + FormatujLiczbe(wydatki / baza * 100.0, 2) +
           QStringLiteral("% uzyskanych przychodów") +
           (minionyMiesiac ? QStringLiteral(" w minionym miesiącu)") : QStringLiteral(")"));
}
