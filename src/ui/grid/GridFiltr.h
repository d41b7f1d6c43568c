#pragma once
// A filter condition on one grid column.
//
// Syntax: comparisons joined with "&" (and) and "|" (or), grouped with parentheses, negated
// with "!".  A comparison is an optional operator (=, <>, !=, >, >=, <, <=) and a value, bare or
// in double quotes.  A bare value without operator may hold the wildcards * and ?.  A quoted
// value that itself starts with an operator is read as a condition, so the month filter
// ("(\">=2014-9-01 & <=2014-9-30\")") works as written.
//
// Values are compared as dates when both sides read as dates (a date without time compares
// whole days, so "<=2014-9-30" keeps the whole of the 30th), as numbers when both read as
// numbers (decimal comma, blanks, currency sign), otherwise as texts without regard to case.

#include <QRegularExpression>
#include <QString>

#include <memory>
#include <vector>

class TWarunekFiltru {
public:
    TWarunekFiltru() = default;
    explicit TWarunekFiltru(const QString& tekst);

    const QString& Tekst() const { return fTekst; }
    bool Pusty() const { return fWezly.empty(); }
    // True when the cell text (mark-up already removed) passes.
    bool Spelnia(const QString& komorka) const;

    enum class TOperator { Brak, Rowne, Rozne, Wieksze, WiekszeRowne, Mniejsze, MniejszeRowne };
    struct TWezel {
        enum Rodzaj { Lub, I, Nie, Porownanie } rodzaj = Porownanie;
        std::vector<int> dzieci;
        TOperator op = TOperator::Brak;
        QString wartosc;
        bool wzorzec = false;  // has wildcards
        QRegularExpression wyrazenie;
        bool jestLiczba = false;
        double liczba = 0;
        bool jestData = false;
        bool dataZCzasem = false;
        double data = 0;
    };

private:
    friend class TParserFiltru;
    bool Ocen(int wezel, const QString& komorka) const;
    bool Porownaj(const TWezel& w, const QString& komorka) const;

    QString fTekst;
    std::vector<TWezel> fWezly;
    int fKorzen = -1;
};
