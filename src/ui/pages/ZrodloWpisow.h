#pragma once
// The rows of the expense and income views as the grid formats them on demand.
//
// `TDaneWpisow` is a snapshot of one table's live entries, latest first (ids, amounts, dates, the
// ids of their categories, savings and person, the comment) with the description maps, taken
// once per change of the data and shared by every view of the table until the next change: the
// plain view, each tab of a split, a date range.  What the views ask of the whole table (the
// total, the month index, the values of the header menus, the budget sums) is worked out from
// the snapshot, once, when first asked.  Nothing points into the collections, so a save that
// reloads them leaves a view as it was filled, as a view of texts would be.
//
// `TZrodloWpisow` is one view: the snapshot and the positions of the entries it shows.
// Source columns: 1 id, 2 amount, 3 category, 4 savings, 5 date, 6 person, 7 comment, then the
// budget columns: 8 and 9 the monthly and yearly bars, 10 and 11 their hints.

#include "collections/WidokiTeksty.h"
#include "records/WlasneTypyDanych.h"
#include "ui/grid/GridTypy.h"
#include "util/DataICzas.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TGridModel;
class TKolekcjeDanych;
class TSumyBudzetu;
struct TWykorzystanieBudzetu;

// Sorts descriptions as the header menus and the split views list them (Polish order, letter
// case aside).
void PosortujBezWielkosciLiter(QStringList& lista);
// Appends `t` unless it is empty or already listed.
void DodajRozne(QStringList& lista, QSet<QString>& byly, const QString& t);


// Ids of the records of a list changed or added and not yet saved.  The first record of an id
// decides, as the collections' own check does; only the ids of changed records are looked up, so
// a large list with a few changes costs one pass.
template <class L>
QSet<int> ZmienioneId(const L& lista) {
    QSet<int> kandydaci;
    for (const auto& r : lista)
        if (r->Zmiany() == Zmieniono || r->Zmiany() == Dodano) kandydaci.insert(r->Id());
    if (kandydaci.isEmpty()) return kandydaci;
    QSet<int> rozstrzygniete, zmienione;
    for (const auto& r : lista) {
        if (!kandydaci.contains(r->Id()) || rozstrzygniete.contains(r->Id())) continue;
        rozstrzygniete.insert(r->Id());
        if (r->Zmiany() == Zmieniono || r->Zmiany() == Dodano) zmienione.insert(r->Id());
    }
    return zmienione;
}

class TDaneWpisow {
public:
    struct TRekord {
        int id = 0;
        int idKategorii = 0;
        int idOszczednosci = 0;
        int idOsoby = 0;
        int miesiac = -1;  // year * 12 + month - 1; -1 for a date without a month
        double ile = 0;
        TDateTime data;
        QString komentarz;
    };

    // The live entries of expenses (`wydatki`) or incomes, sorted latest first as the views show
    // them (the list itself is sorted so).
    static std::shared_ptr<const TDaneWpisow> Zbierz(TKolekcjeDanych& k, bool wydatki);

    bool Wydatki() const { return fWydatki; }
    int Ile() const { return int(fRekordy.size()); }
    const TRekord& Rekord(int i) const { return fRekordy[size_t(i)]; }
    const WidokiTeksty::TOpisy& Kategorie() const { return fKategorie; }
    const WidokiTeksty::TOpisy& Oszczednosci() const { return fOszczednosci; }
    const WidokiTeksty::TOpisy& Osoby() const { return fOsoby; }
    // Ids of the entries a standing order entered.
    const QSet<int>& ZeZlecen() const { return fZeZlecen; }
    // Ids of the entries changed or added and not yet saved (the first record of an id decides).
    const QSet<int>& Zmienione() const { return fZmienione; }
    // The sum of every live entry.
    double Suma() const { return fSuma; }
    // Positions of the entries of a month key (oldest last, as shown).
    const std::vector<int>& Miesiac(int klucz) const;
    // The sum of a month's entries (a recent month costs only its own entries).
    double SumaMiesiaca(int klucz) const;
    // The values of the four header menus of the expense grid over the whole table: categories,
    // savings categories (both sorted without regard to letter case), month labels (latest
    // first) and persons (sorted).
    const std::array<QStringList, 4>& WartosciMenu() const;
    // The monthly and yearly sums per category with every bar worked out (expenses only).
    std::shared_ptr<const TSumyBudzetu> Budzet(const TKolekcjeDanych& k) const;

private:
    bool fWydatki = true;
    std::vector<TRekord> fRekordy;
    WidokiTeksty::TOpisy fKategorie, fOszczednosci, fOsoby;
    QSet<int> fZeZlecen;
    QSet<int> fZmienione;
    double fSuma = 0.0;
    mutable std::optional<QHash<int, std::vector<int>>> fMiesiace;
    mutable std::optional<std::array<QStringList, 4>> fWartosciMenu;
    mutable std::shared_ptr<const TSumyBudzetu> fBudzet;
};

class TZrodloWpisow : public IZrodloWierszy {
public:
    enum TKolumna { kId = 1, kKwota, kKategoria, kOszczednosci, kData, kOsoba, kKomentarz,
                    kBudzetMiesiac, kBudzetRok, kPodpowiedzMiesiaca, kPodpowiedzRoku, kIleKolumn };
    using TRekord = TDaneWpisow::TRekord;

    // The view of the entries at `pozycje` of the snapshot, or of all of them without it.
    explicit TZrodloWpisow(std::shared_ptr<const TDaneWpisow> dane,
                           std::optional<std::vector<int>> pozycje = std::nullopt);

    int Ile() const { return fPozycje ? int(fPozycje->size()) : fDane->Ile(); }
    const TRekord& Rekord(int i) const { return fDane->Rekord(fPozycje ? (*fPozycje)[size_t(i)] : i); }
    const TDaneWpisow& Dane() const { return *fDane; }
    // The budget bars of the records, from sums that have every bar worked out.
    void UstawBudzet(std::shared_ptr<const TSumyBudzetu> sumy) { fSumy = std::move(sumy); }

    QString Tekst(int kolZrodla, int rekord) const override;
    bool Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const override;
    // The ids behind the descriptions of category, savings and person.
    bool Klucz(int kolZrodla, int rekord, long long& klucz) const override;
    // The amount as shown (two decimals).
    bool Liczba(int kolZrodla, int rekord, double& liczba) const override;

private:
    const TWykorzystanieBudzetu* Budzet(int rekord) const;

    std::shared_ptr<const TDaneWpisow> fDane;
    std::optional<std::vector<int>> fPozycje;
    std::shared_ptr<const TSumyBudzetu> fSumy;
};

// The ids in column 1 of a grid's rows: a row of an expense or income view's source gives its id
// without formatting it, any other row is read from its text.  False for a row without one.
class TIdWierszy {
public:
    explicit TIdWierszy(const TGridModel& m);
    bool operator()(int wiersz, int& id) const;

private:
    const TGridModel& fModel;
    const TZrodloWpisow* fZrodlo;
};
