// Month, year and sum queries over the in-memory lists.  They read the lists as they stand,
// unsaved changes included; several of them leave the list they read re-sorted.
//
// Every query is a single pass over the list (after the sort where one is part of the query);
// month labels are built once per month, not once per record.

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"
#include "util/FunkcjeWspolne.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

using kolekcje::TMiesiacDaty;

constexpr int kIloscKluczyMiesiecy = 10000 * 12;

void DodajEtykiete(int klucz, QStringList& wynik) {
    QString e = kolekcje::EtykietaKlucza(klucz);
    if (!e.isEmpty() && !wynik.contains(e, Qt::CaseInsensitive)) wynik.append(e);
}

// Month labels of a list sorted earliest first.
template <class T>
QStringList MiesiaceListy(const TLista<T>& lista, int rok) {
    QStringList wynik;
    TMiesiacDaty md;
    int ostatni = -1;
    for (const auto& r : lista) {
        if (!md.Ustaw(r->Data())) continue;
        if (rok != 0 && md.Rok() != rok) continue;
        if (md.Klucz() == ostatni) continue;
        ostatni = md.Klucz();
        DodajEtykiete(ostatni, wynik);
    }
    return wynik;
}

// Distinct month keys of a list sorted latest first, ascending.
template <class T>
std::vector<int> KluczeOdKonca(const TLista<T>& lista) {
    std::vector<int> wynik;
    TMiesiacDaty md;
    for (int i = lista.Count() - 1; i >= 0; --i) {
        if (!md.Ustaw(lista[i]->Data())) continue;
        if (wynik.empty() || wynik.back() != md.Klucz()) wynik.push_back(md.Klucz());
    }
    // The list is in order, but a date equal within a millisecond may straddle midnight.
    std::sort(wynik.begin(), wynik.end());
    wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
    return wynik;
}

// Marks the months of live records and of live plans of one kind; labels in calendar order.
template <class T>
QStringList MiesiaceZPlanami(const TLista<T>& lista, const TLista<TPlan>& plany, int typPlanu) {
    std::vector<bool> jest(kIloscKluczyMiesiecy, false);
    int od = kIloscKluczyMiesiecy, doKlucza = -1;
    TMiesiacDaty md;
    auto zaznacz = [&](TDateTime d) {
        if (!md.Ustaw(d)) return;
        int k = md.Klucz();
        if (k < 0 || k >= kIloscKluczyMiesiecy) return;
        jest[static_cast<std::size_t>(k)] = true;
        od = std::min(od, k);
        doKlucza = std::max(doKlucza, k);
    };
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto) zaznacz(r->Data());
    for (const auto& p : plany)
        if (p->Zmiany() != Usunieto && p->TypPlanu() == typPlanu) zaznacz(p->Data());

    QStringList wynik;
    for (int k = od; k <= doKlucza; ++k)
        if (jest[static_cast<std::size_t>(k)]) DodajEtykiete(k, wynik);
    return wynik;
}

// Years of a list sorted earliest first.
template <class T>
TListaLat LataListy(const TLista<T>& lista) {
    TListaLat wynik;
    TMiesiacDaty md;
    for (const auto& r : lista) {
        if (!md.Ustaw(r->Data())) continue;
        auto rok = static_cast<std::uint16_t>(md.Rok());
        if (wynik.empty() || wynik.back() != rok) wynik.push_back(rok);
    }
    std::sort(wynik.begin(), wynik.end());
    wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
    return wynik;
}

// The largest amount of the records that pass the test, never below 0; walked from the end.
template <class T, class Warunek>
double Najwieksza(const TLista<T>& lista, Warunek warunek) {
    double wynik = 0.0;
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const T& r = *lista[i];
        if (r.Ile() > wynik && warunek(r)) wynik = r.Ile();
    }
    return wynik;
}

template <class T>
double Suma(const TLista<T>& lista) {
    double s = 0.0;
    for (const auto& r : lista) s += r->Ile();
    return s;
}

template <class T>
bool Zmieniony(const TLista<T>& lista, int id) {
    for (const auto& r : lista) {
        if (r->Id() != id) continue;
        return r->Zmiany() == Zmieniono || r->Zmiany() == Dodano;
    }
    return false;
}

template <class T>
void DodajId(const TLista<T>& lista, TIntegerList& wynik) {
    wynik.reserve(lista.Count());
    for (const auto& r : lista) wynik.append(r->Id());
}

// Runs `f` over the list of one of the three tables whose rows carry an amount of money
// (expenses, incomes, savings) and returns its answer; 0 for any other table.
template <class K, class F>
double NaKwotach(K& k, TTabele tabela, F&& f) {
    double wynik = 0.0;
    k.NaLiscieTabeli(tabela, [&](const auto& lista) {
        using L = std::remove_cvref_t<decltype(lista)>;
        if constexpr (std::is_same_v<L, TLista<TWydatek>> || std::is_same_v<L, TLista<TPrzychod>> ||
                      std::is_same_v<L, TLista<TOszczednosc>>)
            wynik = f(lista);
    });
    return wynik;
}

}  // namespace

QStringList TKolekcjeDanych::PobierzNazwyMiesiecyZKolekcji(TTabele tabela, std::uint16_t rok) {
    QStringList wynik;
    const TOpisTabeli& o = OpisTabeli(tabela);
    if (!o.porzadekDat) return wynik;
    (this->*o.porzadekDat)();
    NaLiscieTabeli(tabela, [&](const auto& lista) {
        if constexpr (requires { lista[0]->Data(); }) wynik = MiesiaceListy(lista, rok);
    });
    return wynik;
}

QStringList TKolekcjeDanych::PobierzWspolnaListeMiesiecyPrzychodowIWydatkow() {
    PosortujWydatkiPoDacieRosnaco();
    PosortujPrzychodyPoDacieRosnaco();
    const std::vector<int> w = KluczeOdKonca(fWydatki);
    const std::vector<int> p = KluczeOdKonca(fPrzychody);
    std::vector<int> razem;
    razem.reserve(w.size() + p.size());
    std::set_union(w.begin(), w.end(), p.begin(), p.end(), std::back_inserter(razem));
    QStringList wynik;
    for (int k : razem) DodajEtykiete(k, wynik);
    return wynik;
}

QStringList TKolekcjeDanych::PobierzWspolnaListeDatDlaWydatkowIPlanow() const {
    return MiesiaceZPlanami(fWydatki, fPlany, 0);
}

QStringList TKolekcjeDanych::PobierzWspolnaListeDatDlaPrzychodowIPlanow() const {
    return MiesiaceZPlanami(fPrzychody, fPlany, 1);
}

TListaLat TKolekcjeDanych::PobierzLataZKolekcji(TTabele tabela) {
    TListaLat wynik;
    // A limit names its year instead of carrying a date.
    if (tabela == TTabele::Ograniczenia) {
        for (const auto& o : fOgraniczenia)
            if (o->MaxRok() != 0.0 && o->MaxMiesiac() != 0.0) wynik.push_back(o->RokOgraniczenia());
        std::sort(wynik.begin(), wynik.end());
        wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
        return wynik;
    }
    const TOpisTabeli& o = OpisTabeli(tabela);
    if (!o.porzadekDat) return wynik;
    (this->*o.porzadekDat)();
    NaLiscieTabeli(tabela, [&](const auto& lista) {
        if constexpr (requires { lista[0]->Data(); }) wynik = LataListy(lista);
    });
    return wynik;
}

TDateTime TKolekcjeDanych::PobierzMaxDateWydatkowWRoku(std::uint16_t rok) {
    PosortujWydatkiPoDacieRosnaco();
    TMiesiacDaty md;
    // Latest first: the first expense of the year is its latest.
    for (const auto& w : fWydatki)
        if (md.Ustaw(w->Data()) && md.Rok() == rok) return w->Data();
    return TDateTime::Z(rok, 1, 1, 0, 0, 1);
}

double TKolekcjeDanych::ObliczLacznaSumeWKolekcjiDanych(TTabele tabela) const {
    return NaKwotach(*this, tabela, [](const auto& lista) { return Suma(lista); });
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcji(TTabele tabela) const {
    auto kazdy = [](const auto&) { return true; };
    return NaKwotach(*this, tabela, [&](const auto& lista) { return Najwieksza(lista, kazdy); });
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele tabela, std::uint16_t rok) const {
    auto wRoku = [rok](const auto& r) { return r.Rok() == rok; };
    return NaKwotach(*this, tabela, [&](const auto& lista) { return Najwieksza(lista, wRoku); });
}

double TKolekcjeDanych::PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele tabela, const QString& miesiac) const {
    // The label names one month; records match when their month has exactly this label.
    int szukany;
    try {
        TDateTime poczatek = DataZEtykietyMiesiaca(miesiac);
        if (EtykietaMiesiaca(poczatek) != miesiac) return 0.0;
        szukany = poczatek.Rok() * 12 + poczatek.Miesiac() - 1;
    } catch (const std::exception&) {
        return 0.0;
    }
    auto wMiesiacu = [szukany, md = TMiesiacDaty()](const auto& r) mutable {
        return md.Ustaw(r.Data()) && md.Klucz() == szukany;
    };
    return NaKwotach(*this, tabela, [&](const auto& lista) { return Najwieksza(lista, wMiesiacu); });
}

double TKolekcjeDanych::PobierzNajmniejszaWartoscZKolekcji(TTabele tabela) const {
    auto najmniejsza = [this, tabela](const auto& lista) {
        double wynik = PobierzNajwiekszaWartoscZKolekcji(tabela);
        for (int i = lista.Count() - 1; i >= 0; --i)
            if (lista[i]->Ile() < wynik) wynik = lista[i]->Ile();
        return wynik;
    };
    return NaKwotach(*this, tabela, najmniejsza);
}

bool TKolekcjeDanych::SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(int idPozycji, TTabele kolekcja) const {
    // Only the tables whose views carry unsaved edits are asked.
    if (!OpisTabeli(kolekcja).pilnowana) return false;
    bool zmieniony = false;
    NaLiscieTabeli(kolekcja, [&](const auto& lista) { zmieniony = Zmieniony(lista, idPozycji); });
    return zmieniony;
}

TIntegerList TKolekcjeDanych::PobierzListeIDKategorii(TTabele kategoria, bool filtrujMozliwoscZaplaty) const {
    TIntegerList wynik;
    // The dictionaries, and the savings entries money is paid from.
    if (!OpisTabeli(kategoria).slownik && kategoria != TTabele::Oszczednosci) return wynik;
    NaLiscieTabeli(kategoria, [&](const auto& lista) {
        if constexpr (requires { lista[0]->MoznaZaplacic(); }) {
            for (const auto& k : lista)
                if (!filtrujMozliwoscZaplaty || k->MoznaZaplacic()) wynik.append(k->Id());
        } else {
            DodajId(lista, wynik);
        }
    });
    return wynik;
}
