// The engine's grouped walks: sums by key, by month and by year, the per-category tables, the
// days of the week, the most-used categories and the used-id lists.
//
// Every walk is one pass over its list (after the list's sort); tables of several categories
// or months are filled from that one pass, never by walking the list once per cell.

#include "analysis/Analiza.h"

#include "analysis/AnalizaWspolne.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

using namespace analiza;

namespace {

// Sums of the live entries passing the period filter, under the key `klucz(r)`.
template <class T, class Klucz>
TMapaIdKwota SumyPoKluczu(const TLista<T>& lista, const TOkres& okres, Klucz klucz) {
    TMapaIdKwota wynik;
    // Entries the filter does not pass are skipped before their key is read, so a period that
    // matches nothing returns an empty map rather than zero sums.
    TFiltrOkresu filtr(okres, true);
    // The lists are sorted by the key or by date: remember the last key's slot.
    int ostatni = 0;
    // suma points into wynik's slot for the key `ostatni`. It is re-aimed after every insert, so
    // no other insert runs while it is in use.
    double* suma = nullptr;
    for (const auto& r : lista) {
        if (!Zywy(*r) || !filtr.Pasuje(r->Data())) continue;
        const int k = klucz(*r);
        // The `!suma` test keeps the first entry from matching the starting `ostatni` of 0. Keys
        // 3, 3, 5, 3 take one lookup for the first 3, reuse the slot for the second, look up 5,
        // then look up 3 again and add to its existing slot. Unsorted input still sums correctly;
        // it only looks up more often.
        if (!suma || k != ostatni) {
            auto it = wynik.find(k);
            if (it == wynik.end()) it = wynik.insert(k, 0.0);
            suma = &it.value();
            ostatni = k;
        }
        *suma += r->Ile();
    }
    return wynik;
}

// Sums per month key of the live entries passing the filter (keys in first-seen order).
template <class T>
std::vector<std::pair<int, double>> SumyMiesiecy(const TLista<T>& lista, const TOkres& okres) {
    // Pairs of month key and sum, in the order each month is first met. The order therefore
    // follows the date sort the caller applied.
    std::vector<std::pair<int, double>> wynik;
    // Maps a month key to its index in wynik. It is only needed when a month comes back after
    // another month has been seen.
    std::unordered_map<int, std::size_t> indeks;
    TFiltrOkresu filtr(okres, true);
    kolekcje::TMiesiacDaty md;
    for (const auto& r : lista) {
        // Entries whose date md.Ustaw rejects are dropped, along with dead entries and entries
        // outside the period.
        if (!Zywy(*r) || !filtr.Pasuje(r->Data()) || !md.Ustaw(r->Data())) continue;
        const int k = md.Klucz();
        // A date-sorted list gives runs of one month, so most entries take this path and never
        // touch the hash.
        if (!wynik.empty() && wynik.back().first == k) {
            wynik.back().second += r->Ile();
            continue;
        }
        // emplace does nothing when the key is already indexed. The returned iterator then gives
        // the old position. For months A, A, B, A, the last A lands here and adds to slot 0.
        auto [it, nowy] = indeks.emplace(k, wynik.size());
        if (nowy) wynik.emplace_back(k, r->Ile());
        else wynik[it->second].second += r->Ile();
    }
    return wynik;
}

TMapaMiesiacKwota NaMapeMiesiecy(const std::vector<std::pair<int, double>>& sumy) {
    TMapaMiesiacKwota wynik;
    // Each month key is replaced by its label from kolekcje::EtykietaKlucza, and the sum is stored
    // under that label.
    for (const auto& [k, s] : sumy) wynik.insert(kolekcje::EtykietaKlucza(k), s);
    return wynik;
}

// Sums per (category, month key) of the live entries, in list order.
template <class T, class Kategoria>
QHash<qint64, double> SumyKategoriiIMiesiecy(const TLista<T>& lista, Kategoria kategoria, bool lata) {
    QHash<qint64, double> wynik;
    kolekcje::TMiesiacDaty md;
    for (const auto& r : lista) {
        if (!Zywy(*r) || !md.Ustaw(r->Data())) continue;
        // `lata` picks the grouping: the year from md.Rok() or the month key from md.Klucz(). No
        // period filter is applied, so every live entry counts.
        const qint64 okres = lata ? md.Rok() : md.Klucz();
        // The category goes in the high 32 bits and the period in the low 32. The quint32 cast
        // keeps a negative period from spreading sign bits into the id half. Category 7 with
        // period 25 gives 7·2³² + 25 = 30064771097.
        wynik[(static_cast<qint64>(kategoria(*r)) << 32) | static_cast<quint32>(okres)] += r->Ile();
    }
    return wynik;
}

inline qint64 KluczKomorki(int id, int okres) { return (static_cast<qint64>(id) << 32) | static_cast<quint32>(okres); }

// Month labels with their keys (labels that do not read are dropped).
std::vector<std::pair<QString, int>> KluczeMiesiecy(const QStringList& miesiace) {
    std::vector<std::pair<QString, int>> wynik;
    for (const QString& m : miesiace) {
        // A negative key from KluczEtykiety marks an unreadable label. Such labels are left out,
        // so the tables built from this list have no column for them.
        const int k = KluczEtykiety(m, false);
        if (k >= 0) wynik.emplace_back(m, k);
    }
    return wynik;
}

// Makes one pass over the whole list, summing only entries of category `id` by month key. It then
// emits one value per readable label in `miesiace`: 0 where the category has nothing, and months
// not in `miesiace` are left out.
template <class T, class Kategoria>
TMapaMiesiacKwota MiesiaceDlaKategorii(const TLista<T>& lista, const QStringList& miesiace, int id,
                                       Kategoria kategoria) {
    TMapaMiesiacKwota wynik;
    std::unordered_map<int, double> sumy;
    kolekcje::TMiesiacDaty md;
    for (const auto& r : lista)
        if (Zywy(*r) && kategoria(*r) == id && md.Ustaw(r->Data())) sumy[md.Klucz()] += r->Ile();
    for (const auto& [etykieta, k] : KluczeMiesiecy(miesiace)) {
        auto it = sumy.find(k);
        wynik.insert(etykieta, it == sumy.end() ? 0.0 : it->second);
    }
    return wynik;
}

// Distinct ids of the live entries passing the filter, in order of first appearance.
template <class T, class Id>
void DodajUzyte(const TLista<T>& lista, const TOkres& okres, Id id, TListaId& wynik, QSet<int>& byly) {
    TFiltrOkresu filtr(okres, true);
    // `ostatni` and `jest` skip an id equal to the previous entry's id without touching the set.
    // `jest` stops the first entry from being taken as a repeat of the starting 0.
    int ostatni = 0;
    bool jest = false;
    for (const auto& r : lista) {
        if (!Zywy(*r) || !filtr.Pasuje(r->Data())) continue;
        const int k = id(*r);
        if (jest && k == ostatni) continue;
        jest = true;
        ostatni = k;
        // `byly` is owned by the caller and kept across calls. Ids already added from an earlier
        // list are not added again.
        if (!byly.contains(k)) {
            byly.insert(k);
            wynik.append(k);
        }
    }
}

// Days of the week: larger values first; values closer than a half count as equal and keep
// the day order.
void SortujDni(TListaPar& pary) {
    // A positive result puts a after b. When b's value is larger, d > 0 returns 1, so larger
    // values come first.
    SortujWstawianiem(pary, [](const std::pair<int, double>& a, const std::pair<int, double>& b) {
        const double d = ZaokraglijDoParzystej(b.second - a.second);
        if (d != 0.0) return d > 0 ? 1 : -1;
        // On a tie the day numbers decide: a = (1, …) and b = (3, …) give 1 − 3 = −2, so day 1
        // stays ahead.
        return a.first - b.first;
    });
}

// Key extractors shared by the templated walks above. Each returns the id under which an entry is
// grouped.
auto KategoriaWydatku = [](const TWydatek& w) { return w.IdKategoriaWydatki(); };
auto OsobaWydatku = [](const TWydatek& w) { return w.IdOsoba(); };
auto OszczednoscWydatku = [](const TWydatek& w) { return w.IdKategoriaOszczednosci(); };
auto KategoriaPrzychodu = [](const TPrzychod& p) { return p.IdKategoriaPrzychody(); };
auto OszczednoscPrzychodu = [](const TPrzychod& p) { return p.IdKategoriaOszczednosci(); };

}  // namespace

// ---- grouped sums --------------------------------------------------------------------------------

std::optional<TMapaIdKwota> TAnaliza::WydatkiPoKategoriiWydatkow(const TOkres& okres) {
    if (!fKolekcje) return std::nullopt;
    // The sort puts equal categories next to each other, so SumyPoKluczu reuses its cached slot.
    // The sort reorders the shared expense list, and later walks see that order.
    fKolekcje->PosortujWydatkiPoKategoriiWydatkowMalejaco();
    return SumyPoKluczu(fKolekcje->Wydatki(), okres, KategoriaWydatku);
}

std::optional<TMapaIdKwota> TAnaliza::WydatkiNaOsobe(const TOkres& okres) {
    if (!fKolekcje) return std::nullopt;
    // Sorting by date does not group persons together. Sums stay right, but the cached slot
    // changes whenever the person changes.
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyPoKluczu(fKolekcje->Wydatki(), okres, OsobaWydatku);
}

std::optional<TMapaIdKwota> TAnaliza::WydatkiPoKategoriiOszczednosci(const TOkres& okres) {
    if (!fKolekcje) return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    return SumyPoKluczu(fKolekcje->Wydatki(), okres, OszczednoscWydatku);
}

std::optional<TMapaIdKwota> TAnaliza::GetWydatkiPoKategoriiWydatkow() { return WydatkiPoKategoriiWydatkow({}); }
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiPoKategoriiWydatkowWRoku(std::uint16_t rok) {
    return WydatkiPoKategoriiWydatkow(TOkres::WRoku(rok));
}
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiPoKategoriiWydatkowWMiesiacu(const QString& miesiac) {
    return WydatkiPoKategoriiWydatkow(TOkres::WMiesiacu(miesiac));
}
std::optional<TMapaIdKwota> TAnaliza::GetWydatkiNaOsobe() { return WydatkiNaOsobe({}); }
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiNaOsobeWRoku(std::uint16_t rok) {
    return WydatkiNaOsobe(TOkres::WRoku(rok));
}
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiNaOsobeWMiesiacu(const QString& miesiac) {
    return WydatkiNaOsobe(TOkres::WMiesiacu(miesiac));
}
std::optional<TMapaIdKwota> TAnaliza::GetWydatkiPoKategoriiOszczednosci() { return WydatkiPoKategoriiOszczednosci({}); }
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiPoKategoriiOszczednosciWRoku(std::uint16_t rok) {
    return WydatkiPoKategoriiOszczednosci(TOkres::WRoku(rok));
}
std::optional<TMapaIdKwota> TAnaliza::PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(const QString& miesiac) {
    return WydatkiPoKategoriiOszczednosci(TOkres::WMiesiacu(miesiac));
}

std::optional<TMapaIdKwota> TAnaliza::GetPrzychodyPoKategoriiPrzychodow() {
    if (!fKolekcje) return std::nullopt;
    fKolekcje->PosortujPrzychodyPoKategoriiPrzychodowMalejaco();
    // Incomes are sorted by income category, so equal keys form runs for SumyPoKluczu.
    return SumyPoKluczu(fKolekcje->Przychody(), {}, KategoriaPrzychodu);
}

std::optional<TMapaMiesiacKwota> TAnaliza::GetWydatkiWMiesiacu() {
    if (!fKolekcje) return std::nullopt;
    // In ascending date order each month forms one run. Months are also first met, and so stored,
    // from oldest to newest.
    fKolekcje->PosortujWydatkiPoDacieRosnaco();
    return NaMapeMiesiecy(SumyMiesiecy(fKolekcje->Wydatki(), {}));
}

std::optional<TMapaMiesiacKwota> TAnaliza::GetPrzychodyWMiesiacu() {
    if (!fKolekcje) return std::nullopt;
    // Incomes are sorted newest first, so their months are first met from newest to oldest.
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    return NaMapeMiesiecy(SumyMiesiecy(fKolekcje->Przychody(), {}));
}

std::optional<TMapaMiesiacKwota> TAnaliza::PobierzWydatkiNaMiesiacWRoku(std::uint16_t rok) {
    if (!fKolekcje) return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieRosnaco();
    return NaMapeMiesiecy(SumyMiesiecy(fKolekcje->Wydatki(), TOkres::WRoku(rok)));
}

TMapaMiesiacKwota TAnaliza::PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(int id) {
    if (!fKolekcje) return {};
    // The labels decide which months appear. The sums come from a hash, so no sort is needed here.
    const QStringList miesiace = MiesiaceWpisow(TTabele::Wydatki);
    return MiesiaceDlaKategorii(fKolekcje->Wydatki(), miesiace, id, KategoriaWydatku);
}

TMapaMiesiacKwota TAnaliza::PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(int id) {
    if (!fKolekcje) return {};
    const QStringList miesiace = MiesiaceWpisow(TTabele::Przychody);
    return MiesiaceDlaKategorii(fKolekcje->Przychody(), miesiace, id, KategoriaPrzychodu);
}

TMapaRokKwota TAnaliza::PobierzWydatkiWRokuDlaOkreslonejKategorii(int id) {
    // One entry per year from LataWpisow, with 0.0 for years in which the category has no live
    // expense.
    TMapaRokKwota wynik;
    if (!fKolekcje) return wynik;
    const TListaLat lata = LataWpisow(TTabele::Wydatki);
    std::unordered_map<int, double> sumy;
    kolekcje::TMiesiacDaty md;
    for (const auto& w : fKolekcje->Wydatki())
        if (Zywy(*w) && w->IdKategoriaWydatki() == id && md.Ustaw(w->Data())) sumy[md.Rok()] += w->Ile();
    for (std::uint16_t rok : lata) {
        auto it = sumy.find(rok);
        wynik.insert(rok, it == sumy.end() ? 0.0 : it->second);
    }
    return wynik;
}

namespace {

std::optional<TMapaDzienKwota> SrednieNaDzien(const std::optional<TMapaMiesiacKwota>& sumy,
                                              const QStringList& wspolne) {
    TMapaDzienKwota wynik;
    std::uint32_t dni = 0;
    const QDate dzis = Zegar::Teraz().date();
    for (const QString& etykieta : wspolne) {
        // A label with no sum is skipped and does not advance the day count.
        auto it = sumy->find(etykieta);
        if (it == sumy->end()) continue;
        const QDate poczatek = DataZEtykietyMiesiaca(etykieta).Data();
        // The running month has had only the days up to today to collect its sum: divided by
        // all its days it would draw a drop that is not there.
        const bool biezacy = poczatek.year() == dzis.year() && poczatek.month() == dzis.month();
        // For the running month, on the 10th with a sum of 200, n is 10 and the value is 20 per
        // day.
        const int n = biezacy ? dzis.day() : poczatek.daysInMonth();
        // Before the first month, a point at day 0 with value 0.0 is added.
        if (dni == 0) wynik.insert(0, 0.0);
        dni += static_cast<std::uint32_t>(n);
        // Keys are running day totals. January with 310 over 31 days gives (31, 10). February with
        // 280 over 28 days then gives (59, 10).
        wynik.insert(dni, it.value() / n);
    }
    return wynik;
}

}  // namespace

std::optional<TMapaDzienKwota> TAnaliza::GetSrednieWydatkiNaDzien() {
    if (!fKolekcje || !fKolekcje->KolekcjaZawieraWydatki()) return std::nullopt;
    // GetWydatkiWMiesiacu re-sorts the expense list by ascending date as a side effect.
    const auto sumy = GetWydatkiWMiesiacu();
    return SrednieNaDzien(sumy, WspolneMiesiaceWpisow());
}

std::optional<TMapaDzienKwota> TAnaliza::GetSredniePrzychodyNaDzien() {
    if (!fKolekcje || !fKolekcje->KolekcjaZawieraPrzychody()) return std::nullopt;
    const auto sumy = GetPrzychodyWMiesiacu();
    return SrednieNaDzien(sumy, WspolneMiesiaceWpisow());
}

// ---- per-category tables -------------------------------------------------------------------------

TListaWydatkowNaMiesiac TAnaliza::GetWydatkiDlaKategoriiWMiesiacu() {
    TListaWydatkowNaMiesiac wynik;
    if (!fKolekcje) return wynik;
    // The rows follow GetUzyteIDWydatkow, which reads the list in whatever order the last sort
    // left. Ids therefore appear in first-seen order under that sort.
    const TListaId idy = GetUzyteIDWydatkow();
    // Columns are the readable month labels of the expenses. Unreadable labels have no column.
    const auto miesiace = KluczeMiesiecy(MiesiaceWpisow(TTabele::Wydatki));
    // One pass over all live expenses fills every cell. The grid then only does hash lookups, with
    // 0.0 for empty cells.
    const auto sumy = SumyKategoriiIMiesiecy(fKolekcje->Wydatki(), KategoriaWydatku, false);
    wynik.reserve(static_cast<std::size_t>(idy.size()) * miesiace.size());
    for (int id : idy)
        for (const auto& [etykieta, k] : miesiace) wynik.emplace_back(id, etykieta, sumy.value(KluczKomorki(id, k), 0.0));
    return wynik;
}

TListaWydatkowNaMiesiac TAnaliza::PobierzWydatkiDlaKategoriiWMiesiacuNaRok(std::uint16_t) {
    return GetWydatkiDlaKategoriiWMiesiacu();
}

TListaWydatkowNaRok TAnaliza::GetWydatkiDlaKategoriiWRoku() {
    TListaWydatkowNaRok wynik;
    if (!fKolekcje) return wynik;
    const TListaId idy = GetUzyteIDWydatkow();
    const TListaLat lata = LataWpisow(TTabele::Wydatki);
    const auto sumy = SumyKategoriiIMiesiecy(fKolekcje->Wydatki(), KategoriaWydatku, true);
    wynik.reserve(static_cast<std::size_t>(idy.size()) * lata.size());
    for (int id : idy)
        for (std::uint16_t rok : lata) wynik.emplace_back(id, rok, sumy.value(KluczKomorki(id, rok), 0.0));
    return wynik;
}

std::vector<double> TAnaliza::WydatkiKategoriiWOkresach(const TListaId& idy, const QStringList& okresy, bool lata) {
    const auto ileOkresow = static_cast<std::size_t>(okresy.size());
    // The flat grid is row-major: the cell for the i-th id and the j-th period sits at
    // i·ileOkresow + j. With 2 ids and 3 periods, the second id's third period is index 1·3 + 2 =
    // 5.
    std::vector<double> wynik(static_cast<std::size_t>(idy.size()) * ileOkresow, 0.0);
    // With no collections, or with no ids or no periods, the zero-filled grid of the right size is
    // returned as is.
    if (!fKolekcje || wynik.empty()) return wynik;
    std::vector<int> klucze;
    klucze.reserve(ileOkresow);
    for (const QString& o : okresy) {
        bool ok = false;
        const int rok = o.toInt(&ok);
        // In year mode a label that is not a number gets −1. In month mode KluczEtykiety gives its
        // own negative value. A negative key leaves the whole column at 0.
        klucze.push_back(lata ? (ok ? rok : -1) : KluczEtykiety(o, true));
    }
    const auto sumy = SumyKategoriiIMiesiecy(fKolekcje->Wydatki(), KategoriaWydatku, lata);
    for (std::size_t i = 0; i < static_cast<std::size_t>(idy.size()); ++i)
        for (std::size_t j = 0; j < ileOkresow; ++j)
            if (klucze[j] >= 0) wynik[i * ileOkresow + j] = sumy.value(KluczKomorki(idy[static_cast<qsizetype>(i)], klucze[j]), 0.0);
    return wynik;
}

// ---- days of the week --------------------------------------------------------------------------------

TListaPar TAnaliza::DniTygodnia(bool przychody, bool kwota, const TOkres& okres) {
    TListaPar wynik;
    if (!fKolekcje) return wynik;
    // Indexed by the value of DzienTygodnia, and only slots 1 to 7 are read back.
    std::array<double, 8> wartosci{};
    // Tracks whether a day had any entry, so a day whose amounts sum to zero is still listed,
    // while a day with no entry is not.
    std::array<bool, 8> jest{};
    TFiltrOkresu filtr(okres, true);
    // A generic lambda, because incomes and expenses are lists of different types.
    auto policz = [&](const auto& lista) {
        for (const auto& r : lista) {
            if (!Zywy(*r) || !filtr.Pasuje(r->Data())) continue;
            const int d = DzienTygodnia(r->Data());
            // With `kwota` the day collects amounts; without it, each entry adds 1, giving a
            // count.
            wartosci[static_cast<std::size_t>(d)] += kwota ? r->Ile() : 1.0;
            jest[static_cast<std::size_t>(d)] = true;
        }
    };
    if (przychody) policz(fKolekcje->Przychody());
    else policz(fKolekcje->Wydatki());
    for (int d = 1; d <= 7; ++d)
        if (jest[static_cast<std::size_t>(d)]) wynik.emplace_back(d, wartosci[static_cast<std::size_t>(d)]);
    // The list comes back ordered by value, not by day.
    SortujDni(wynik);
    return wynik;
}

TListaPar TAnaliza::GetKwotaWydatkowNaDzienTygodnia() { return DniTygodnia(false, true, {}); }
TListaPar TAnaliza::GetKwotaPrzychodowNaDzienTygodnia() { return DniTygodnia(true, true, {}); }
TListaPar TAnaliza::GetIloscWydatkowNaDzienTygodnia() { return DniTygodnia(false, false, {}); }
TListaPar TAnaliza::GetIloscPrzychodowNaDzienTygodnia() { return DniTygodnia(true, false, {}); }
TListaPar TAnaliza::PobierzKwoteWydatkowNaDzienTygodniaWRoku(std::uint16_t rok) {
    return DniTygodnia(false, true, TOkres::WRoku(rok));
}
TListaPar TAnaliza::PobierzIloscWydatkowNaDzienTygodniaWRoku(std::uint16_t rok) {
    return DniTygodnia(false, false, TOkres::WRoku(rok));
}
TListaPar TAnaliza::PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) {
    return DniTygodnia(false, true, TOkres::WMiesiacu(miesiac));
}
TListaPar TAnaliza::PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) {
    return DniTygodnia(false, false, TOkres::WMiesiacu(miesiac));
}

// ---- most-used categories -------------------------------------------------------------------------

namespace {

// Counts per id, sorted by count (larger first), then by description descending (letter case
// ignored), then by id.
TListaPar NajczesciejUzywane(const QHash<int, int>& ilosci, const TKolekcjeDanych& k, TTabele tabela) {
    struct TPozycja {
        int id;
        int ilosc;
        QString opis;
    };
    std::vector<TPozycja> pozycje;
    pozycje.reserve(static_cast<std::size_t>(ilosci.size()));
    for (auto it = ilosci.begin(); it != ilosci.end(); ++it)
        pozycje.push_back({it.key(), it.value(), k.PobierzOpisKategoriiPoID(it.key(), tabela).toLower()});
    // Start from id order, so the result does not depend on the hash's order.
    std::sort(pozycje.begin(), pozycje.end(), [](const TPozycja& a, const TPozycja& b) { return a.id < b.id; });
    SortujWstawianiem(pozycje, [](const TPozycja& a, const TPozycja& b) {
        // The larger count sorts first.
        if (a.ilosc != b.ilosc) return b.ilosc > a.ilosc ? 1 : -1;
        // The arguments are swapped, so descriptions run in descending order. For equal counts,
        // "rent" comes before "food".
        const int c = QString::localeAwareCompare(b.opis, a.opis);
        if (c != 0) return c;
        // Equal counts and equal descriptions fall back to ascending id.
        return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
    });
    TListaPar wynik;
    wynik.reserve(pozycje.size());
    for (const auto& p : pozycje) wynik.emplace_back(p.id, p.ilosc);
    return wynik;
}

template <class T, class Id>
void Policz(const TLista<T>& lista, Id id, QHash<int, int>& ilosci) {
    // Counts every live entry per id. No period filter applies, so the ranking covers all dates.
    for (const auto& r : lista)
        if (Zywy(*r)) ++ilosci[id(*r)];
}

}  // namespace

TListaPar TAnaliza::GetNajczesciejUzywaneKategorieWydatkow() {
    if (!fKolekcje) return {};
    QHash<int, int> ilosci;
    Policz(fKolekcje->Wydatki(), KategoriaWydatku, ilosci);
    return NajczesciejUzywane(ilosci, *fKolekcje, TTabele::Kategorie_Wydatki);
}

TListaPar TAnaliza::GetNajczesciejUzywaneKategoriePrzychodow() {
    if (!fKolekcje) return {};
    QHash<int, int> ilosci;
    Policz(fKolekcje->Przychody(), KategoriaPrzychodu, ilosci);
    return NajczesciejUzywane(ilosci, *fKolekcje, TTabele::Kategorie_Przychody);
}

TListaPar TAnaliza::GetNajczesciejUzywaneKategorieOszczednosci() {
    if (!fKolekcje) return {};
    // The ranking stands on the incomes: without a live one it is empty, whatever the expenses
    // name (the expenses only add to the counts of a household that has incomes).
    const auto& przychody = fKolekcje->Przychody();
    if (std::none_of(przychody.begin(), przychody.end(), [](const auto& p) { return Zywy(*p); })) return {};
    QHash<int, int> ilosci;
    Policz(przychody, OszczednoscPrzychodu, ilosci);
    // Both lists add into the one hash, so an id used in both places gets the sum of its uses.
    Policz(fKolekcje->Wydatki(), OszczednoscWydatku, ilosci);
    return NajczesciejUzywane(ilosci, *fKolekcje, TTabele::Kategorie_Oszczednosci);
}

// ---- used ids --------------------------------------------------------------------------------------

TListaId TAnaliza::UzyteId(TRodzajId rodzaj, const TOkres& okres) {
    TListaId wynik;
    if (!fKolekcje) return wynik;
    // One set serves both passes of the savings case. An id met in the expenses is not listed
    // again from the incomes.
    QSet<int> byly;
    switch (rodzaj) {
        case TRodzajId::Wydatki: DodajUzyte(fKolekcje->Wydatki(), okres, KategoriaWydatku, wynik, byly); break;
        case TRodzajId::Przychody: DodajUzyte(fKolekcje->Przychody(), okres, KategoriaPrzychodu, wynik, byly); break;
        case TRodzajId::Oszczednosci:
            // Savings ids from the expenses come first, then those met only in the incomes.
            DodajUzyte(fKolekcje->Wydatki(), okres, OszczednoscWydatku, wynik, byly);
            DodajUzyte(fKolekcje->Przychody(), okres, OszczednoscPrzychodu, wynik, byly);
            break;
    }
    return wynik;
}

TListaId TAnaliza::UzyteIDWydatkow(const TOkres& okres) { return UzyteId(TRodzajId::Wydatki, okres); }
TListaId TAnaliza::GetUzyteIDWydatkow() { return UzyteId(TRodzajId::Wydatki, {}); }
TListaId TAnaliza::GetUzyteIDPrzychodow() { return UzyteId(TRodzajId::Przychody, {}); }
TListaId TAnaliza::GetUzyteIDOszczednosci() { return UzyteId(TRodzajId::Oszczednosci, {}); }
TListaId TAnaliza::PobierzUzyteIDWydatkowWRoku(std::uint16_t rok) { return UzyteId(TRodzajId::Wydatki, TOkres::WRoku(rok)); }
TListaId TAnaliza::PobierzUzyteIDPrzychodowWRoku(std::uint16_t rok) {
    return UzyteId(TRodzajId::Przychody, TOkres::WRoku(rok));
}
TListaId TAnaliza::PobierzUzyteIDOszczednosciWRoku(std::uint16_t rok) {
    return UzyteId(TRodzajId::Oszczednosci, TOkres::WRoku(rok));
}
TListaId TAnaliza::PobierzUzyteIDWydatkowWMiesiacu(const QString& miesiac) {
    return UzyteId(TRodzajId::Wydatki, TOkres::WMiesiacu(miesiac));
}
TListaId TAnaliza::PobierzUzyteIDPrzychodowWMiesiacu(const QString& miesiac) {
    return UzyteId(TRodzajId::Przychody, TOkres::WMiesiacu(miesiac));
}
TListaId TAnaliza::PobierzUzyteIDOszczednosciWMiesiacu(const QString& miesiac) {
    return UzyteId(TRodzajId::Oszczednosci, TOkres::WMiesiacu(miesiac));
}

TListaId TAnaliza::PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(std::uint16_t rok) {
    TListaId wynik;
    if (!fKolekcje) return wynik;
    for (const auto& o : fKolekcje->Ograniczenia())
        if (Zywy(*o) && o->RokOgraniczenia() == rok && o->MaxRok() != 0.0 && !wynik.contains(o->IdKategoriiWydatku()))
            wynik.append(o->IdKategoriiWydatku());
    return wynik;
}

TListaId TAnaliza::PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(const QString& miesiac) {
    TListaId wynik;
    if (!fKolekcje) return wynik;
    // The year of the label itself, not any run of its digits.
    const int klucz = KluczEtykiety(miesiac, true);
    if (klucz < 0) return wynik;
    // The year is taken as the key divided by 12. A key of 12·y + m with m below 12 gives y.
    const int rok = klucz / 12;
    for (const auto& o : fKolekcje->Ograniczenia())
        if (Zywy(*o) && o->RokOgraniczenia() == rok && o->MaxMiesiac() != 0.0 &&
            !wynik.contains(o->IdKategoriiWydatku()))
            wynik.append(o->IdKategoriiWydatku());
    return wynik;
}
