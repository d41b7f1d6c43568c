#pragma once
// The budget-usage columns of the expense views: for one expense, how much of its category's
// monthly and yearly limit the category has used in the expense's month and year.  Computed
// here from the analysis sums and the limits; the main window only draws the bars.

#include "analysis/Analiza.h"
#include "collections/KolekcjePomocnicze.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <unordered_map>

class TKolekcjeDanych;
class TWydatek;

// One bar: the per cent used, its colour and the hint text.
struct TPasekBudzetu {
    bool Jest = false;
    double Procent = 0.0;
    QString Kolor;       // "#RRGGBB"
    std::uint32_t KolorRgb = 0;  // the same colour as 0xRRGGBB, for drawing many bars
    QString Podpowiedz;  // "Pozostało do wydania …" / "Przekroczono … ograniczenie o …"
};

struct TWykorzystanieBudzetu {
    bool MaOgraniczenie = false;  // a limit exists for the category and year
    TPasekBudzetu Miesiac;
    TPasekBudzetu Rok;
};

class TSumyBudzetu {
public:
    TSumyBudzetu(const TListaWydatkowNaMiesiac& miesiace, const TListaWydatkowNaRok& lata);
    // The same sums taken in one pass over the live expenses of the collections.
    explicit TSumyBudzetu(const TKolekcjeDanych& k);
    // Sums gathered by the caller: Dodaj for every live expense, then Zakoncz, which works out
    // every bar at once so that Gotowe needs no collections.
    TSumyBudzetu() = default;
    void Dodaj(int idKategorii, int miesiac, double ile);
    void Zakoncz(const TKolekcjeDanych& k);
    // The bars of a category in a month (year * 12 + month - 1) after Zakoncz; nullptr when no
    // expense of the category fell in that month.
    const TWykorzystanieBudzetu* Gotowe(int idKategorii, int miesiac) const;
    // True when either list is empty: the columns are not added then.
    bool Puste() const { return fPuste; }
    double SumaMiesiaca(int idKategorii, const QString& etykietaMiesiaca) const;
    double SumaRoku(int idKategorii, int rok) const;
    // The two bars of an expense (nothing when its category has no limit for its year).  The
    // answer lives as long as these sums: expenses of one category and month share it.
    const TWykorzystanieBudzetu& Dla(const TKolekcjeDanych& k, const TWydatek& w) const;

private:
    const TWykorzystanieBudzetu& Oblicz(const TKolekcjeDanych& k, int idKategorii, int miesiac) const;

    bool fPuste = true;
    QHash<std::int64_t, double> fMiesiace;  // id * 1000000 + year * 12 + month - 1
    QHash<std::int64_t, double> fLata;      // id * 100000 + year
    // The bars already worked out, by the key of the category and month: many expenses share them.
    // (a node map: the answers handed out stay where they are while more are added).
    mutable std::unordered_map<std::int64_t, TWykorzystanieBudzetu> fWyniki;
    // Expenses come in date order, so runs of one day convert their date once.
    mutable kolekcje::TMiesiacDaty fMiesiacDaty;
};

// The texts of a bar's hint.
QString PodpowiedzBudzetu(double suma, double maksimum, bool miesieczny);
