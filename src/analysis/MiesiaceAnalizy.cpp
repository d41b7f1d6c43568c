// The month and year lists of the analyses: only months and years that hold a live entry.
//
// One pass over the list marks the months present; the marks are read back in calendar order,
// so the shared lists need no sort here.

#include "analysis/Analiza.h"
#include "analysis/AnalizaWspolne.h"
#include "collections/KolekcjeDanych.h"

#include <algorithm>
#include <vector>

using namespace analiza;

namespace {

// Month keys (year * 12 + month - 1) of years 1-9999, marked when a live record falls in them.
class TKlucze {
public:
    TKlucze() : fJest(kIlosc, false) {}

    template <class T>
    void Zaznacz(const TLista<T>& lista, std::uint16_t rok) {
        kolekcje::TMiesiacDaty md;
        int ostatni = -1;
        for (const auto& r : lista) {
            if (!Zywy(*r) || !md.Ustaw(r->Data())) continue;
            if (rok != 0 && md.Rok() != rok) continue;
            const int k = md.Klucz();
            if (k == ostatni || k < 0 || k >= kIlosc) continue;
            ostatni = k;
            fJest[std::size_t(k)] = true;
            fOd = std::min(fOd, k);
            fDo = std::max(fDo, k);
        }
    }

    // The marked keys, ascending.
    std::vector<int> Lista() const {
        std::vector<int> wynik;
        for (int k = fOd; k <= fDo; ++k)
            if (fJest[std::size_t(k)]) wynik.push_back(k);
        return wynik;
    }

private:
    static constexpr int kIlosc = 10000 * 12;
    std::vector<bool> fJest;
    int fOd = kIlosc;
    int fDo = -1;
};

QStringList Etykiety(const TKlucze& klucze) {
    QStringList wynik;
    for (int k : klucze.Lista()) {
        const QString e = kolekcje::EtykietaKlucza(k);
        if (!e.isEmpty()) wynik.append(e);
    }
    return wynik;
}

}  // namespace

QStringList TAnaliza::MiesiaceWpisow(TTabele tabela, std::uint16_t rok) const {
    if (!fKolekcje) return {};
    TKlucze klucze;
    if (tabela == TTabele::Wydatki) klucze.Zaznacz(fKolekcje->Wydatki(), rok);
    else if (tabela == TTabele::Przychody) klucze.Zaznacz(fKolekcje->Przychody(), rok);
    return Etykiety(klucze);
}

TListaLat TAnaliza::LataWpisow(TTabele tabela) const {
    TListaLat wynik;
    if (!fKolekcje) return wynik;
    TKlucze klucze;
    if (tabela == TTabele::Wydatki) klucze.Zaznacz(fKolekcje->Wydatki(), 0);
    else if (tabela == TTabele::Przychody) klucze.Zaznacz(fKolekcje->Przychody(), 0);
    for (int k : klucze.Lista()) {
        const auto rok = static_cast<std::uint16_t>(k / 12);
        if (wynik.empty() || wynik.back() != rok) wynik.push_back(rok);
    }
    return wynik;
}

QStringList TAnaliza::WspolneMiesiaceWpisow() const {
    if (!fKolekcje) return {};
    TKlucze klucze;
    klucze.Zaznacz(fKolekcje->Wydatki(), 0);
    klucze.Zaznacz(fKolekcje->Przychody(), 0);
    return Etykiety(klucze);
}
