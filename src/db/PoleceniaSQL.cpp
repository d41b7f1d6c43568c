/*
 * Cuts free SQL text into statements at lines that end in a semicolon and turns a menu item's
 * tables into pairs of delete statements. It also writes the Polish summary of executed
 * statements, declining each row count correctly.
 */
#include "db/PoleceniaSQL.h"

namespace {

// True for the empty string too.
bool Pusty(const QString& s) {
    for (QChar c : s)
        if (!c.isSpace()) return false;
    return true;
}

}  // namespace

QStringList PodzielNaPoleceniaSQL(const QString& tekst) {
    QStringList wynik;
    QString polecenie;
    QString t = tekst;
    // CRLF and lone CR become LF first, so each line end gives exactly one break.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Lines are joined with one space, and a statement ends only where the joined text ends in a
    // semicolon, so "a; b;" on one line stays one statement and "x; " with a trailing space does
    // not end. Example: "SELECT 1", "FROM t;", "", "DELETE x" give "SELECT 1 FROM t;" and "DELETE
    // x;".
    for (const QString& linia : t.split(QLatin1Char('\n'))) {
        polecenie += linia;
        if (Pusty(polecenie)) {
            // Blank lines before a statement belong to none.
            polecenie.clear();
            continue;
        }
        if (polecenie.endsWith(QLatin1Char(';'))) {
            wynik << polecenie;
            polecenie.clear();
        } else {
            polecenie += QLatin1Char(' ');
        }
    }
    // A last statement without its semicolon loses its trailing spaces and gets one.
    if (!Pusty(polecenie)) {
        while (polecenie.endsWith(QLatin1Char(' '))) polecenie.chop(1);
        if (!polecenie.endsWith(QLatin1Char(';'))) polecenie += QLatin1Char(';');
        wynik << polecenie;
    }
    return wynik;
}

QStringList PoleceniaKasujaceDane(const QString& nazwaTabeli) {
    QString literal = nazwaTabeli;
    // Quotes are doubled for each context: the name as a string literal in the sqlite_sequence row
    // and as a quoted identifier in the DELETE, so a"b becomes "a""b". The second statement
    // removes the table's AUTOINCREMENT counter.
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    QString identyfikator = nazwaTabeli;
    identyfikator.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return {QStringLiteral("DELETE FROM \"") + identyfikator + QStringLiteral("\";"),
            QStringLiteral("DELETE FROM SQLITE_SEQUENCE WHERE NAME = '") + literal + QStringLiteral("';")};
}

const QList<TPozycjaMenuPolecenSQL>& PozycjeMenuPolecenSQL() {
    // Entries with an empty caption carry no tables, so PoleceniaDlaPozycji returns nothing for
    // them.
    static const QList<TPozycjaMenuPolecenSQL> pozycje = {
        {QStringLiteral("Wydatki"), {Wydatki}},
        {QStringLiteral("Przychody"), {Przychody}},
        {QStringLiteral("Oszczędności"), {Oszczednosci}},
        {QStringLiteral("Wydatki, Przychody, Oszczędności"), {Wydatki, Przychody, Oszczednosci}},
        {QString(), {}},
        {QStringLiteral("Kategorie wydatków"), {Kategorie_Wydatki}},
        {QStringLiteral("Kategorie przychodów"), {Kategorie_Przychody}},
        {QStringLiteral("Kategorie oszczędności"), {Kategorie_Oszczednosci}},
        {QStringLiteral("Kategorie wydatków, przychodów i oszczędności"),
         {Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci}},
        {QString(), {}},
        {QStringLiteral("Osoby"), {Osoby}},
        {QString(), {}},
        {QStringLiteral("Historia przelewów oszczędności"), {HistoriaPrzelewow}},
        {QStringLiteral("Historia zleceń stałych"), {HistoriaZlecenStalychWydatki}},
        {QStringLiteral("Zlecenia stałe"), {ZleceniaStaleWydatki}},
        {QStringLiteral("Stany oszczędności"), {StanyOszczednosci}},
        {QStringLiteral("Planowane płatności"), {Plany}},
        {QStringLiteral("Ograniczenia wydatków"), {Ograniczenia}},
        {QString(), {}},
        {QStringLiteral("Lokaty"), {Lokaty}},
        {QStringLiteral("Lokaty bankowe"), {HarmonogramyLokatBankowych}},
        {QStringLiteral("Lokaty i lokaty bankowe"), {Lokaty, HarmonogramyLokatBankowych}},
    };
    return pozycje;
}

QStringList PoleceniaDlaPozycji(const TPozycjaMenuPolecenSQL& pozycja, const TPlikiDB& pliki) {
    QStringList wynik;
    // Two statements for each table, in the item's order.
    for (TTabele t : pozycja.tabele) wynik << PoleceniaKasujaceDane(pliki.PobierzNazweTabeli(t));
    return wynik;
}

QString LiczbaWierszy(long long n) {
    const long long jednosci = n % 10;
    const long long dziesiatki = n % 100;
    // Polish plural: exactly 1 gives wiersz, a last digit of 2 to 4 outside 12 to 14 gives
    // wiersze, and anything else gives wierszy; 22 gives wiersze, while 12, 0, 21 and 101 give
    // wierszy.
    const char* slowo = n == 1                                                        ? "wiersz"
                        : jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14) ? "wiersze"
                                                                                      : "wierszy";
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(slowo);
}

QString OpisWynikuPolecenSQL(const TWynikPolecenSQL& wynik) {
    QString tekst = QStringLiteral("Polecenia SQL zostały wykonane i zapisane w bazie danych.");
    for (const TWynikPolecenSQL::TWykonane& p : wynik.polecenia) {
        tekst += QStringLiteral("\r") + p.sql + QStringLiteral("\r    ");
        // Statements marked zapytanie report their count under "wynik:", all others under
        // "zmieniono:".
        tekst += p.zapytanie ? QStringLiteral("wynik: ") + LiczbaWierszy(p.wierszy)
                             : QStringLiteral("zmieniono: ") + LiczbaWierszy(p.wierszy);
    }
    if (wynik.MaWynik()) tekst += QStringLiteral("\r\rWynik ostatniego zapytania jest pokazany w tabeli.");
    return tekst;
}
