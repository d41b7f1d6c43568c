// Sort orders of the collections and the derived values of deposits they need.
//
// Big lists (expenses, incomes) are sorted over precomputed keys: one pass builds
// (key, record) pairs, one sort orders them, one pass puts the records back.  A list already in
// the requested order is left as it is after a single check, and the last few sorts of a big
// list are remembered, so switching it back and forth between orders costs one pass.

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "util/FunkcjeWspolne.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kolekcje {

bool TMiesiacDaty::Ustaw(TDateTime d) {
    if (!d.JestPoprawna()) return false;
    std::int64_t dzien = NumerDnia(d);
    if (dzien == fDzien) return fPoprawna;
    fDzien = dzien;
    const QDate q = QDate::fromJulianDay(dzien + 2415019);
    fPoprawna = q.isValid() && q.year() >= 1;
    fRok = fPoprawna ? q.year() : 0;
    fMiesiac = fPoprawna ? q.month() : 0;
    return fPoprawna;
}

QString EtykietaKlucza(int klucz) { return EtykietaMiesiaca(TDateTime::Z(klucz / 12, klucz % 12 + 1, 1)); }

std::int64_t OkresLokatyIloscDni(const THarmonogramLokatyBankowej& h) { return h.OkresLokatyIloscDni(); }
QString NazwaDepozytu(const THarmonogramLokatyBankowej& h) { return h.NazwaDepozytu(); }
QString BankNazwaOprocentowanie(const THarmonogramLokatyBankowej& h) { return h.BankNazwaOprocentowanie(); }
TDateTime SzacowanaDataZakonczenia(const TLokata& l) { return l.SzacowanaDataZakonczenia(); }
std::int64_t OkresLokatyWDniach(const TLokata& l) { return l.OkresLokatyWDniach(); }

}  // namespace kolekcje

namespace {

using kolekcje::KluczDaty;

// The orders big lists were last sorted into, remembered as permutations.  The views and the
// analyses switch the expense list between a handful of orders over and over; when the list
// holds the same records in the same sequence as before a remembered sort, the remembered
// permutation gives the result, and one pass over the keys confirms it (a record changed since
// then sends the list through the full sort).  Any permutation of the indexes keeps every record
// exactly once, so a stale entry can cost time but never a record.
class TPamiecPorzadkow {
public:
    struct TWpis {
        const void* lista = nullptr;
        const void* porzadek = nullptr;
        std::uint64_t skrot = 0;
        std::vector<std::uint32_t> indeksy;
    };
    static constexpr std::size_t kMinimum = 2048;  // smaller lists sort in no time
    static constexpr std::size_t kWpisow = 8;

    static TPamiecPorzadkow& Instancja() {
        static TPamiecPorzadkow p;
        return p;
    }
    const TWpis* Znajdz(const void* lista, const void* porzadek, std::uint64_t skrot, std::size_t n) {
        for (std::size_t i = 0; i < fWpisy.size(); ++i) {
            const TWpis& w = fWpisy[i];
            if (w.lista == lista && w.porzadek == porzadek && w.skrot == skrot && w.indeksy.size() == n) {
                std::rotate(fWpisy.begin(), fWpisy.begin() + static_cast<std::ptrdiff_t>(i),
                            fWpisy.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return &fWpisy.front();
            }
        }
        return nullptr;
    }
    void Zapamietaj(TWpis w) {
        if (fWpisy.size() >= kWpisow) fWpisy.pop_back();
        fWpisy.insert(fWpisy.begin(), std::move(w));
    }

private:
    std::vector<TWpis> fWpisy;
};

// A digest of the sequence of records a list holds.
template <class T>
std::uint64_t SkrotKolejnosci(const std::vector<std::unique_ptr<T>>& v) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ v.size();
    for (const auto& r : v) {
        h ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(r.get()));
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    return h;
}

// Sorts a list by a key with operator<; the key must end with the Id tie-break.
template <class T, class FunkcjaKlucza>
void SortujWgKlucza(TLista<T>& lista, FunkcjaKlucza klucz) {
    auto& v = lista.Elementy();
    const std::size_t n = v.size();
    if (n < 2) return;
    using K = std::decay_t<decltype(klucz(*v[0]))>;

    bool wKolejnosci = true;
    K poprzedni = klucz(*v[0]);
    for (std::size_t i = 1; i < n; ++i) {
        K k = klucz(*v[i]);
        if (k < poprzedni) {
            wKolejnosci = false;
            break;
        }
        poprzedni = std::move(k);
    }
    if (wKolejnosci) return;

    // One tag per order (per instantiation of this function).
    static char znacznikPorzadku = 0;
    const bool pamietac = n >= TPamiecPorzadkow::kMinimum && n <= 0xFFFFFFFFull;
    std::uint64_t skrot = 0;
    if (pamietac) {
        skrot = SkrotKolejnosci(v);
        if (const auto* w = TPamiecPorzadkow::Instancja().Znajdz(&lista, &znacznikPorzadku, skrot, n)) {
            const std::vector<std::uint32_t>& ind = w->indeksy;
            bool dobrze = true;
            K pop = klucz(*v[ind[0]]);
            for (std::size_t i = 1; i < n && dobrze; ++i) {
                K k = klucz(*v[ind[i]]);
                if (k < pop) dobrze = false;
                pop = std::move(k);
            }
            if (dobrze) {
                std::vector<std::unique_ptr<T>> nowe;
                nowe.reserve(n);
                for (std::uint32_t i : ind) nowe.push_back(std::move(v[i]));
                v.swap(nowe);
                return;
            }
        }
    }

    struct TElement {
        K k;
        std::uint32_t i;
    };
    std::vector<TElement> e;
    e.reserve(n);
    for (std::size_t i = 0; i < n; ++i) e.push_back(TElement{klucz(*v[i]), static_cast<std::uint32_t>(i)});
    std::sort(e.begin(), e.end(), [](const TElement& a, const TElement& b) { return a.k < b.k; });
    std::vector<std::unique_ptr<T>> nowe;
    nowe.reserve(n);
    for (const TElement& x : e) nowe.push_back(std::move(v[x.i]));
    v.swap(nowe);
    if (pamietac) {
        TPamiecPorzadkow::TWpis w{&lista, &znacznikPorzadku, skrot, {}};
        w.indeksy.reserve(n);
        for (const TElement& x : e) w.indeksy.push_back(x.i);
        TPamiecPorzadkow::Instancja().Zapamietaj(std::move(w));
    }
}

using TKlucz = std::pair<std::int64_t, std::int64_t>;

// Latest first, higher Id first.
template <class T>
void NajpozniejszePierwsze(TLista<T>& lista) {
    SortujWgKlucza(lista, [](const T& r) { return TKlucz{-KluczDaty(r.Data()), -static_cast<std::int64_t>(r.Id())}; });
}

// Earliest first, lower Id first.
template <class T>
void NajwczesniejszePierwsze(TLista<T>& lista) {
    SortujWgKlucza(lista, [](const T& r) { return TKlucz{KluczDaty(r.Data()), r.Id()}; });
}

// Weights are unsigned but compared through their signed difference.
inline std::int32_t WagaZnakowo(std::uint32_t w) { return static_cast<std::int32_t>(w); }

int PorownajTekstyBezWielkosci(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower());
}

template <class T>
void SortujKategorie(TLista<T>& lista) {
    lista.Sort([](const T& a, const T& b) {
        if (WagaZnakowo(a.Waga()) != WagaZnakowo(b.Waga())) return WagaZnakowo(a.Waga()) < WagaZnakowo(b.Waga());
        int c = PorownajTekstyBezWielkosci(a.Opis(), b.Opis());
        if (c != 0) return c < 0;
        return a.Id() < b.Id();
    });
}

// A rate in hundredths of a percent, halves to even.
std::int64_t KluczOprocentowania(double r) { return static_cast<std::int64_t>(std::nearbyint(r * 100.0)); }

}  // namespace

void TKolekcjeDanych::PosortujWydatki() { NajpozniejszePierwsze(fWydatki); }
void TKolekcjeDanych::PosortujPrzychody() { NajpozniejszePierwsze(fPrzychody); }
void TKolekcjeDanych::PosortujWydatkiPoDacieRosnaco() { NajpozniejszePierwsze(fWydatki); }
void TKolekcjeDanych::PosortujPrzychodyPoDacieRosnaco() { NajpozniejszePierwsze(fPrzychody); }
void TKolekcjeDanych::PosortujWydatkiPoDacieMalejaco() { NajwczesniejszePierwsze(fWydatki); }
void TKolekcjeDanych::PosortujPrzychodyPoDacieMalejaco() { NajwczesniejszePierwsze(fPrzychody); }
void TKolekcjeDanych::PosortujOszczednosciPoDacieMalejaco() { NajwczesniejszePierwsze(fOszczednosci); }
void TKolekcjeDanych::PosortujPlanyPoDacieMalejaco() { NajwczesniejszePierwsze(fPlany); }

void TKolekcjeDanych::PosortujZleceniaStalePoDacieDodaniaMalejaco() {
    NajwczesniejszePierwsze(fZleceniaStaleWydatki);
    NajwczesniejszePierwsze(fZleceniaStalePrzychody);
}

void TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieMalejaco() { NajpozniejszePierwsze(fHistoriaPrzelewow); }
void TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieRosnaco() { NajwczesniejszePierwsze(fHistoriaPrzelewow); }
void TKolekcjeDanych::PosortujPlanyPoDacieRosnaco() { NajpozniejszePierwsze(fPlany); }
void TKolekcjeDanych::PosortujStanyOszczednosciPoDacieRosnaco() { NajwczesniejszePierwsze(fStanyOszczednosci); }

void TKolekcjeDanych::PosortujWydatkiPoKwocieMalejaco() {
    SortujWgKlucza(fWydatki, [](const TWydatek& r) { return std::pair<double, int>{-r.Ile(), r.Id()}; });
}

void TKolekcjeDanych::PosortujPrzychodyPoKwocieMalejaco() {
    SortujWgKlucza(fPrzychody, [](const TPrzychod& r) { return std::pair<double, int>{-r.Ile(), r.Id()}; });
}

void TKolekcjeDanych::PosortujOszczednosciPoKwocieMalejaco() {
    SortujWgKlucza(fOszczednosci, [](const TOszczednosc& r) { return std::pair<double, int>{-r.Ile(), r.Id()}; });
}

void TKolekcjeDanych::PosortujWydatkiPoKategoriiWydatkowMalejaco() {
    SortujWgKlucza(fWydatki, [](const TWydatek& r) {
        return TKlucz{-static_cast<std::int64_t>(r.IdKategoriaWydatki()), r.Id()};
    });
}

void TKolekcjeDanych::PosortujPrzychodyPoKategoriiPrzychodowMalejaco() {
    SortujWgKlucza(fPrzychody, [](const TPrzychod& r) {
        return TKlucz{-static_cast<std::int64_t>(r.IdKategoriaPrzychody()), r.Id()};
    });
}

void TKolekcjeDanych::PosortujOszczednosci() {
    SortujWgKlucza(fOszczednosci, [](const TOszczednosc& r) {
        return TKlucz{WagaZnakowo(r.WagaIdKatOszczednosci()), -static_cast<std::int64_t>(r.Id())};
    });
}

void TKolekcjeDanych::PosortujKategorieWydatkow() { SortujKategorie(fKategorieWydatki); }
void TKolekcjeDanych::PosortujKategoriePrzychodow() { SortujKategorie(fKategoriePrzychody); }
void TKolekcjeDanych::PosortujKategorieOszczednosci() { SortujKategorie(fKategorieOszczednosci); }

void TKolekcjeDanych::PosortujOsoby() {
    fOsoby.Sort([](const TOsoba& a, const TOsoba& b) {
        if (WagaZnakowo(a.Waga()) != WagaZnakowo(b.Waga())) return WagaZnakowo(a.Waga()) < WagaZnakowo(b.Waga());
        int c = PorownajTekstyBezWielkosci(a.Imie() + QLatin1Char(' ') + a.Nazwisko(),
                                           b.Imie() + QLatin1Char(' ') + b.Nazwisko());
        if (c != 0) return c < 0;
        return a.Id() < b.Id();
    });
}

void TKolekcjeDanych::PosortujHarmonogramy() {
    fHarmonogramyLokatBankowych.Sort([](const THarmonogramLokatyBankowej& a, const THarmonogramLokatyBankowej& b) {
        int c = QString::localeAwareCompare(a.Bank(), b.Bank());
        if (c != 0) return c < 0;
        c = QString::localeAwareCompare(a.NazwaHarmonogramu(), b.NazwaHarmonogramu());
        if (c != 0) return c < 0;
        std::int64_t da = kolekcje::OkresLokatyIloscDni(a), db = kolekcje::OkresLokatyIloscDni(b);
        if (da != db) return da < db;
        std::int64_t ra = KluczOprocentowania(a.OprocentowanieWSkaliRoku());
        std::int64_t rb = KluczOprocentowania(b.OprocentowanieWSkaliRoku());
        if (ra != rb) return ra < rb;
        return a.Id() < b.Id();
    });
}

void TKolekcjeDanych::PosortujLokatyPoNazwie() {
    fLokaty.Sort([](const TLokata& a, const TLokata& b) {
        int c = QString::localeAwareCompare(a.Nazwa(), b.Nazwa());
        if (c != 0) return c < 0;
        return a.Id() < b.Id();
    });
}

void TKolekcjeDanych::PosortujLokatyPoKwocie() {
    SortujWgKlucza(fLokaty, [](const TLokata& r) { return std::pair<double, int>{r.Kwota(), r.Id()}; });
}

void TKolekcjeDanych::PosortujLokatyPoDacieRozpoczecia() {
    SortujWgKlucza(fLokaty, [](const TLokata& r) { return TKlucz{KluczDaty(r.DataRozpoczecia()), r.Id()}; });
}

void TKolekcjeDanych::PosortujLokatyPoCzasieTrwania() {
    SortujWgKlucza(fLokaty, [](const TLokata& r) { return TKlucz{kolekcje::OkresLokatyWDniach(r), r.Id()}; });
}

void TKolekcjeDanych::PosortujLokatyPoDacieZakonczenia() {
    SortujWgKlucza(fLokaty, [](const TLokata& r) {
        return TKlucz{KluczDaty(kolekcje::SzacowanaDataZakonczenia(r)), r.Id()};
    });
}
