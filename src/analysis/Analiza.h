#pragma once
// TAnaliza: the read-only statistics engine over the in-memory collections.  Totals, counts,
// sums grouped by category, person, month, year and day of the week, most-used categories,
// first and last dates, averages per day, and two financial formulas.  It shows nothing and
// writes nothing; the analysis tables, the status bar, the budget columns and the calculators
// turn its answers into texts.
//
// Rules every operation keeps:
//  - Records marked Usunieto (deleted, not yet saved) are left out of every sum, count and list.
//  - Amounts are summed as doubles in the order of the list after the operation's own sort,
//    without rounding.
//  - Grouped walks, the first/last date queries and the date-range text re-sort the shared
//    expense or income list in place (the sort each one names below).  Views that rely on the
//    order of those lists sort them again before showing them.
//  - Month labels ("wrzesień 2014") given as arguments are compared with letter case in the
//    grouped sums, the day-of-week lists and the used-id lists, without it in the this-month
//    totals.  A label that does not name a month matches nothing.
//  - Day of the week: 1 = Sunday, 2 = Monday … 7 = Saturday.
//  - Without collections the totals are 0, the lists empty and the grouped maps absent
//    (std::nullopt); a collection without elements gives an empty map.

#include "analysis/Okres.h"
#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TKolekcjeDanych;

// Ordered (key, value) pairs: days of the week or category ids with sums or counts.
using TListaPar = std::vector<std::pair<int, double>>;
// Ordered (key, value) pairs of doubles: (year, value) of the inflation formula.
using TListaParDouble = std::vector<std::pair<double, double>>;
using TListaDouble = std::vector<double>;
using TListaId = QList<int>;
using TMapaIdKwota = QMap<int, double>;
using TMapaMiesiacKwota = QMap<QString, double>;
using TMapaRokKwota = QMap<std::uint16_t, double>;
using TMapaDzienKwota = QMap<std::uint32_t, double>;
using TListaLat = std::vector<std::uint16_t>;

class TWydatekNaMiesiacDlaIDKategorii {
public:
    TWydatekNaMiesiacDlaIDKategorii(int aID, const QString& aMiesiac, double aKwota)
        : fIDKategoriiWydatkow(aID), fMiesiac(aMiesiac), fKwota(aKwota) {}
    int IDKategoriiWydatkow() const { return fIDKategoriiWydatkow; }
    const QString& Miesiac() const { return fMiesiac; }
    double Kwota() const { return fKwota; }

private:
    int fIDKategoriiWydatkow;
    QString fMiesiac;
    double fKwota;
};

class TWydatekNaRokDlaIDKategorii {
public:
    TWydatekNaRokDlaIDKategorii(int aID, std::uint16_t aRok, double aKwota)
        : fIDKategoriiWydatkow(aID), fRok(aRok), fKwota(aKwota) {}
    int IDKategoriiWydatkow() const { return fIDKategoriiWydatkow; }
    std::uint16_t Rok() const { return fRok; }
    double Kwota() const { return fKwota; }

private:
    int fIDKategoriiWydatkow;
    std::uint16_t fRok;
    double fKwota;
};

using TListaWydatkowNaMiesiac = std::vector<TWydatekNaMiesiacDlaIDKategorii>;
using TListaWydatkowNaRok = std::vector<TWydatekNaRokDlaIDKategorii>;

class TAnaliza {
public:
    explicit TAnaliza(TKolekcjeDanych* kolekcje) : fKolekcje(kolekcje) {}
    TKolekcjeDanych* Kolekcje() const { return fKolekcje; }

    // ---- totals and counts -------------------------------------------------------------------
    double GetWydatkiKwotaLaczna() const;
    double GetPrzychodyKwotaLaczna() const;
    double GetOszczednosciKwotaLaczna() const;
    // Expenses + incomes + savings.
    double GetLacznaKwota() const;
    int GetWydatkiIlosc() const;
    int GetPrzychodyIlosc() const;
    int GetOszczednosciIlosc() const;
    int GetOsobyIlosc() const;
    int GetPlanyIlosc() const;
    int GetLacznaIlosc() const;
    int GetKategorieWydatkiIlosc() const;
    int GetKategoriePrzychodyIlosc() const;
    int GetKategorieOszczednosciIlosc() const;
    int GetLacznaIloscKategorii() const;
    int GetPlanyWydatkiIlosc() const;
    int GetPlanyPrzychodyIlosc() const;
    int GetZleceniaStaleWydatkiIlosc() const;
    int GetZleceniaStalePrzychodyIlosc() const;
    int GetZleceniaStaleIlosc() const;
    // Sums of the current month of the clock, and of the month before it (incomes).
    double GetWydatkiWTymMiesiacu() const;
    double GetPrzychodyWTymMiesiacu() const;
    double GetPrzychodyWMinionymMiesiacu() const;
    // All live expenses and incomes added up, from the same pass as the three sums above.
    double GetWydatkiLacznie() const;
    double GetPrzychodyLacznie() const;

    // ---- dates and spans -----------------------------------------------------------------------
    // Oldest date; now when there is none.
    TDateTime GetPierwszyWydatekData();
    TDateTime GetPierwszyPrzychodData();
    // Newest date, never later than now; now when there is none.
    TDateTime GetOstatniWydatekData();
    TDateTime GetOstatniPrzychodData();
    // Spans between the first and last date: days (fractions kept), weeks = days / 7,
    // months = days / 30.4375, years = days / 365.25.
    double GetIloscDniZapisanychWydatkow();
    double GetIloscTygodniZapisanychWydatkow();
    double GetIloscMiesiecyZapisanychWydatkow();
    double GetIloscLatZapisanychWydatkow();
    double GetIloscDniZapisanychPrzychodow();
    double GetIloscTygodniZapisanychPrzychodow();
    double GetIloscMiesiecyZapisanychPrzychodow();
    double GetIloscLatZapisanychPrzychodow();
    // "2014-01-02 10:00 do 2014-05-06 12:30".
    QString GetWydatkiPrzedzialDatStr();

    // ---- grouped sums (maps) -----------------------------------------------------------------
    std::optional<TMapaIdKwota> GetWydatkiPoKategoriiWydatkow();
    std::optional<TMapaIdKwota> PobierzWydatkiPoKategoriiWydatkowWRoku(std::uint16_t rok);
    std::optional<TMapaIdKwota> PobierzWydatkiPoKategoriiWydatkowWMiesiacu(const QString& miesiac);
    std::optional<TMapaIdKwota> GetWydatkiNaOsobe();
    std::optional<TMapaIdKwota> PobierzWydatkiNaOsobeWRoku(std::uint16_t rok);
    std::optional<TMapaIdKwota> PobierzWydatkiNaOsobeWMiesiacu(const QString& miesiac);
    std::optional<TMapaIdKwota> GetWydatkiPoKategoriiOszczednosci();
    std::optional<TMapaIdKwota> PobierzWydatkiPoKategoriiOszczednosciWRoku(std::uint16_t rok);
    std::optional<TMapaIdKwota> PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(const QString& miesiac);
    std::optional<TMapaIdKwota> GetPrzychodyPoKategoriiPrzychodow();
    // The same walks with the period as a value (all data, a year or a month label).
    std::optional<TMapaIdKwota> WydatkiPoKategoriiWydatkow(const TOkres& okres);
    std::optional<TMapaIdKwota> WydatkiNaOsobe(const TOkres& okres);
    std::optional<TMapaIdKwota> WydatkiPoKategoriiOszczednosci(const TOkres& okres);

    std::optional<TMapaMiesiacKwota> GetWydatkiWMiesiacu();
    std::optional<TMapaMiesiacKwota> GetPrzychodyWMiesiacu();
    std::optional<TMapaMiesiacKwota> PobierzWydatkiNaMiesiacWRoku(std::uint16_t rok);
    // One entry for every month of the month list of the table, 0 where the category has none.
    TMapaMiesiacKwota PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(int id);
    TMapaMiesiacKwota PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(int id);
    // One entry for every year of the expense year list.
    TMapaRokKwota PobierzWydatkiWRokuDlaOkreslonejKategorii(int id);
    // Running day count at each month's end -> average amount per day of that month; absent
    // also when the list is empty.
    std::optional<TMapaDzienKwota> GetSrednieWydatkiNaDzien();
    std::optional<TMapaDzienKwota> GetSredniePrzychodyNaDzien();

    // ---- per-category tables -------------------------------------------------------------------
    // For every used expense category and every month of the expense month list (zero sums too).
    TListaWydatkowNaMiesiac GetWydatkiDlaKategoriiWMiesiacu();
    // The same list: the year does not restrict it.
    TListaWydatkowNaMiesiac PobierzWydatkiDlaKategoriiWMiesiacuNaRok(std::uint16_t rok);
    // For every used expense category and every year of the expense year list.
    TListaWydatkowNaRok GetWydatkiDlaKategoriiWRoku();
    // The expenses of each category of `idy` in each period of `okresy` (year numbers as text
    // when `lata`, month labels otherwise), row by row: [i * okresy.size() + j]; one pass.
    std::vector<double> WydatkiKategoriiWOkresach(const TListaId& idy, const QStringList& okresy, bool lata);

    // ---- days of the week and most-used categories (sorted pair lists) -------------------------
    TListaPar GetKwotaWydatkowNaDzienTygodnia();
    TListaPar GetKwotaPrzychodowNaDzienTygodnia();
    TListaPar GetIloscWydatkowNaDzienTygodnia();
    TListaPar GetIloscPrzychodowNaDzienTygodnia();
    TListaPar PobierzKwoteWydatkowNaDzienTygodniaWRoku(std::uint16_t rok);
    TListaPar PobierzIloscWydatkowNaDzienTygodniaWRoku(std::uint16_t rok);
    TListaPar PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac);
    TListaPar PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac);
    TListaPar GetNajczesciejUzywaneKategorieWydatkow();
    TListaPar GetNajczesciejUzywaneKategoriePrzychodow();
    TListaPar GetNajczesciejUzywaneKategorieOszczednosci();

    // ---- used ids (distinct, in order of first appearance) -------------------------------------
    TListaId GetUzyteIDWydatkow();
    TListaId GetUzyteIDPrzychodow();
    TListaId GetUzyteIDOszczednosci();
    TListaId PobierzUzyteIDWydatkowWRoku(std::uint16_t rok);
    TListaId PobierzUzyteIDPrzychodowWRoku(std::uint16_t rok);
    TListaId PobierzUzyteIDOszczednosciWRoku(std::uint16_t rok);
    TListaId PobierzUzyteIDWydatkowWMiesiacu(const QString& miesiac);
    TListaId PobierzUzyteIDPrzychodowWMiesiacu(const QString& miesiac);
    TListaId PobierzUzyteIDOszczednosciWMiesiacu(const QString& miesiac);
    TListaId PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(std::uint16_t rok);
    TListaId PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(const QString& miesiac);
    // Expense category ids used in the period.
    TListaId UzyteIDWydatkow(const TOkres& okres);

    // ---- months and years that hold live entries -------------------------------------------------
    // The month labels (earliest first) and years (ascending) of the expenses or incomes not
    // marked deleted.  Every month list of the analyses and charts comes from here: a month that
    // holds only deleted entries has nothing to show and would drag averages down.  The lists of
    // the collections keep such months, as the month tabs of the entry views need them.
    QStringList MiesiaceWpisow(TTabele tabela, std::uint16_t rok = 0) const;
    TListaLat LataWpisow(TTabele tabela) const;
    // The months of live expenses and live incomes together, earliest first.
    QStringList WspolneMiesiaceWpisow() const;

    // ---- formulas and conversions --------------------------------------------------------------
    // Final balance of a monthly deposit with yearly interest (percent), 19% tax on interest.
    static double PoliczKwoteRegularnegoOszczedzania(double kwota, double procent, int liczbaMiesiecy);
    // (year, purchasing power of the amount) from the current year on.
    static TListaParDouble PoliczInflacje(double kwota, double procent, int liczbaLat);
    static TListaDouble KonwertujListeNazwMiesiecyNaListeDoubli(const QStringList* listaNazw);
    bool SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(TDateTime dataPierwszegoUruchomienia) const;

private:
    enum class TRodzajId { Wydatki, Przychody, Oszczednosci };
    TListaId UzyteId(TRodzajId rodzaj, const TOkres& okres);
    TListaPar DniTygodnia(bool przychody, bool kwota, const TOkres& okres);

    // The heading line's three sums, asked after every fill of a view: worked out once per
    // change of the data (and of the month), not with a pass over every entry each time.
    struct TSumyNaglowka {
        bool wazne = false;
        std::uint64_t wersja = 0;
        int ileWydatkow = 0;
        int ilePrzychodow = 0;
        int miesiac = 0;  // year * 12 + month - 1 of "now"
        double wydatkiWTymMiesiacu = 0.0;
        double przychodyWTymMiesiacu = 0.0;
        double przychodyWMinionymMiesiacu = 0.0;
        double wydatkiLacznie = 0.0;
        double przychodyLacznie = 0.0;
    };
    const TSumyNaglowka& SumyNaglowka() const;

    TKolekcjeDanych* fKolekcje;
    mutable TSumyNaglowka fSumyNaglowka;
};
