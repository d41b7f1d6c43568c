/*
 * Parses a filter text into a tree of nodes kept in one flat vector inside TWarunekFiltru, then
 * tests cell texts against that tree. TParserFiltru reads by recursive descent: "|" binds loosest,
 * then "&", then "!" and parentheses, then single comparisons. Each node is appended after its
 * children, and a parent refers to its children by index. The constructor parses once and keeps
 * the root index. Spelnia walks the tree from the root through Ocen, which hands each comparison
 * to Porownaj.
 */
#include "ui/grid/GridFiltr.h"

#include "ui/grid/GridFormat.h"

#include <QRegularExpression>

#include <cmath>

// Keeps a reading position fI into fS and appends nodes to fCel. A nested parser for a quoted
// condition writes into the same target, so the indices it returns stay valid in the outer tree.
class TParserFiltru {
public:
    TParserFiltru(TWarunekFiltru& cel, const QString& tekst) : fCel(cel), fS(tekst) {}

    // Returns the index of the top node. Text left after the top expression, such as a stray ")",
    // is not read.
    int Czytaj() {
        const int w = CzytajLub();
        return w;
    }

private:
    using TWezel = TWarunekFiltru::TWezel;
    using TOperator = TWarunekFiltru::TOperator;

    void PominOdstepy() {
        while (fI < fS.size() && fS[fI].isSpace()) ++fI;
    }
    // Skips blanks first, so operators and brackets may have spaces around them. Only looks at the
    // character and does not consume it.
    bool Jest(QChar c) {
        PominOdstepy();
        return fI < fS.size() && fS[fI] == c;
    }
    // Returns the new node's index. A node's children are always added before the node itself.
    int Dodaj(TWezel w) {
        fCel.fWezly.push_back(std::move(w));
        return int(fCel.fWezly.size()) - 1;
    }

    // Example "a | b & c": "a" becomes node 0, "b" node 1 and "c" node 2. The "&" node 3 holds
    // {1,2}, and the "|" node 4 holds {0,3}; node 4 is returned as the root.
    int CzytajLub() {
        std::vector<int> dzieci{CzytajI()};
        while (Jest(u'|')) {
            ++fI;
            dzieci.push_back(CzytajI());
        }
        // A single operand gets no wrapper node.
        if (dzieci.size() == 1) return dzieci.front();
        TWezel w;
        w.rodzaj = TWezel::Lub;
        w.dzieci = std::move(dzieci);
        return Dodaj(std::move(w));
    }

    int CzytajI() {
        std::vector<int> dzieci{CzytajJednoargumentowe()};
        while (Jest(u'&')) {
            ++fI;
            dzieci.push_back(CzytajJednoargumentowe());
        }
        if (dzieci.size() == 1) return dzieci.front();
        TWezel w;
        w.rodzaj = TWezel::I;
        w.dzieci = std::move(dzieci);
        return Dodaj(std::move(w));
    }

    int CzytajJednoargumentowe() {
        PominOdstepy();
        // "!" means negation only when "=" does not follow it, so "!=5" reaches CzytajOperator as
        // the not-equal operator. Negation recurses, so "!!a" builds two nested nodes.
        if (fI < fS.size() && fS[fI] == u'!' && !(fI + 1 < fS.size() && fS[fI + 1] == u'=')) {
            ++fI;
            TWezel w;
            w.rodzaj = TWezel::Nie;
            w.dzieci.push_back(CzytajJednoargumentowe());
            return Dodaj(std::move(w));
        }
        if (fI < fS.size() && fS[fI] == u'(') {
            ++fI;
            const int w = CzytajLub();
            // A missing ")" is tolerated: the group simply ends where the text ends.
            if (Jest(u')')) ++fI;
            return w;
        }
        return CzytajPorownanie();
    }

    // Two-character operators are tested before one-character ones, so ">=" is never read as ">"
    // followed by a value starting with "=". When nothing matches, the result is Brak and fI stays
    // at the value.
    TOperator CzytajOperator() {
        PominOdstepy();
        auto nast = [&](int k) { return fI + k < fS.size() ? fS[fI + k] : QChar(); };
        const QChar a = nast(0), b = nast(1);
        if (a == u'>' && b == u'=') { fI += 2; return TOperator::WiekszeRowne; }
        if (a == u'<' && b == u'=') { fI += 2; return TOperator::MniejszeRowne; }
        if (a == u'<' && b == u'>') { fI += 2; return TOperator::Rozne; }
        if (a == u'!' && b == u'=') { fI += 2; return TOperator::Rozne; }
        if (a == u'=') { fI += 1; return TOperator::Rowne; }
        if (a == u'>') { fI += 1; return TOperator::Wieksze; }
        if (a == u'<') { fI += 1; return TOperator::Mniejsze; }
        return TOperator::Brak;
    }

    // Decides whether a quoted text is itself a condition. It is consulted only when no operator
    // came before the quotes.
    static bool ZaczynaSieOperatorem(const QString& t) {
        const QString s = t.trimmed();
        return !s.isEmpty() && (s[0] == u'>' || s[0] == u'<' || s[0] == u'=' || s[0] == u'!');
    }

    int CzytajPorownanie() {
        const TOperator op = CzytajOperator();
        PominOdstepy();
        TWezel w;
        w.op = op;
        if (fI < fS.size() && fS[fI] == u'"') {
            ++fI;
            // An unclosed quote takes the rest of the text as the value.
            const qsizetype koniec = fS.indexOf(u'"', fI);
            const QString wnetrze = fS.mid(fI, (koniec < 0 ? fS.size() : koniec) - fI);
            fI = koniec < 0 ? int(fS.size()) : int(koniec) + 1;
            // With an operator before the quotes, as in =">5", the inside stays a plain value and
            // is not parsed.
            if (op == TOperator::Brak && ZaczynaSieOperatorem(wnetrze)) {
                // A whole condition inside quotes.
                TParserFiltru pod(fCel, wnetrze);
                return pod.Czytaj();
            }
            w.wartosc = wnetrze;
        } else {
            // A bare value runs up to "&", "|" or ")", so it may hold inner blanks, which trimming
            // keeps. It can hold those three characters only when quoted.
            const int poczatek = fI;
            while (fI < fS.size() && fS[fI] != u'&' && fS[fI] != u'|' && fS[fI] != u')') ++fI;
            w.wartosc = fS.mid(poczatek, fI - poczatek).trimmed();
            // Wildcards count only in bare values without an operator. A "*" inside quotes, or
            // after "=", is a literal character.
            w.wzorzec = op == TOperator::Brak &&
                        (w.wartosc.contains(u'*') || w.wartosc.contains(u'?'));
            if (w.wzorzec) {
                // Every character other than "*" and "?" is escaped. So "a.b*" matches the whole
                // cell "a.b" followed by anything, without regard to case, and "?" stands for
                // exactly one character, a line break included.
                QString re;
                for (QChar c : w.wartosc) {
                    if (c == u'*') re += QStringLiteral(".*");
                    else if (c == u'?') re += u'.';
                    else re += QRegularExpression::escape(QString(c));
                }
                w.wyrazenie = QRegularExpression(QRegularExpression::anchoredPattern(re),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
            }
        }
        // A value is tried as a date first and as a number only when it is not a date. So
        // "2014-9-01" never becomes a number. Wildcard values go through this too, but Porownaj
        // tests the pattern before reading these flags.
        w.jestData = GridFormat::CzytajDate(w.wartosc, w.data, &w.dataZCzasem);
        if (!w.jestData) w.jestLiczba = GridFormat::CzytajLiczbe(w.wartosc, w.liczba);
        return Dodaj(std::move(w));
    }

    TWarunekFiltru& fCel;
    QString fS;
    int fI = 0;
};

// An empty or blank text builds no nodes and leaves fKorzen at -1.
TWarunekFiltru::TWarunekFiltru(const QString& tekst) : fTekst(tekst) {
    if (tekst.trimmed().isEmpty()) return;
    TParserFiltru p(*this, tekst);
    fKorzen = p.Czytaj();
}

bool TWarunekFiltru::Spelnia(const QString& komorka) const {
    // With no root there is no condition, so every cell passes.
    if (fKorzen < 0) return true;
    return Ocen(fKorzen, komorka);
}

bool TWarunekFiltru::Ocen(int wezel, const QString& komorka) const {
    const TWezel& w = fWezly[size_t(wezel)];
    switch (w.rodzaj) {
        case TWezel::Lub:
            for (int d : w.dzieci)
                if (Ocen(d, komorka)) return true;
            return false;
        case TWezel::I:
            for (int d : w.dzieci)
                if (!Ocen(d, komorka)) return false;
            return true;
        case TWezel::Nie: return !Ocen(w.dzieci.front(), komorka);
        case TWezel::Porownanie: return Porownaj(w, komorka);
    }
    return false;
}

bool TWarunekFiltru::Porownaj(const TWezel& w, const QString& komorka) const {
    // With a date value the cell must also read as a date. When the filter gave no time, the cell
    // is cut down to its day. Example: "<=2014-9-30" against "2014-09-30 18:00": the cell reads as
    // that day plus 0.75, floors to the day itself, the difference is 0, and the test passes. The
    // 1e-9 keeps a value a hair under a whole day from dropping to the day before.
    const QString k = komorka.trimmed();
    if (w.wzorzec) return w.wyrazenie.match(k).hasMatch();
    int wynik = 0;  // cell compared to the value
    bool policzone = false;
    if (w.jestData) {
        double d = 0;
        if (GridFormat::CzytajDate(k, d)) {
            if (!w.dataZCzasem) d = std::floor(d + 1e-9);
            const double roznica = d - w.data;
            // Differences under one millisecond (1/86400000 of a day) count as equal.
            wynik = std::fabs(roznica) < 1.0 / 86400000.0 ? 0 : (roznica < 0 ? -1 : 1);
            policzone = true;
        }
    } else if (w.jestLiczba) {
        double v = 0;
        if (GridFormat::CzytajLiczbe(k, v)) {
            wynik = v < w.liczba ? -1 : (v > w.liczba ? 1 : 0);
            policzone = true;
        }
    }
    // Text comparison is the fallback when the value, or the cell, did not read as a date or
    // number. Equality tests ignore case; ordering tests use the locale-aware comparison.
    if (!policzone) {
        if (w.op == TOperator::Brak || w.op == TOperator::Rowne || w.op == TOperator::Rozne)
            wynik = QString::compare(k, w.wartosc.trimmed(), Qt::CaseInsensitive);
        else
            wynik = k.localeAwareCompare(w.wartosc.trimmed());
        // A value that is a number or a date never equals a text that is not.
        if ((w.jestData || w.jestLiczba) && wynik == 0) wynik = 1;
    }
    switch (w.op) {
        case TOperator::Brak:
        case TOperator::Rowne: return wynik == 0;
        case TOperator::Rozne: return wynik != 0;
        // An ordering test against a number or date value fails for any cell that does not read as
        // one. So ">10" drops "abc" instead of comparing it as text.
        case TOperator::Wieksze: return policzone || !(w.jestData || w.jestLiczba) ? wynik > 0 : false;
        case TOperator::WiekszeRowne: return policzone || !(w.jestData || w.jestLiczba) ? wynik >= 0 : false;
        case TOperator::Mniejsze: return policzone || !(w.jestData || w.jestLiczba) ? wynik < 0 : false;
        case TOperator::MniejszeRowne: return policzone || !(w.jestData || w.jestLiczba) ? wynik <= 0 : false;
    }
    return false;
}
