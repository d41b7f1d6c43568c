#pragma once
// Bringing a large list back to the state of its table from its snapshot (Przeladowanie.h): only
// the loaders include this.

#include "db/Przeladowanie.h"

namespace przeladowanie {

// The loaders' order of expenses and incomes: newest first, equal moments by the higher id.
template <class T>
bool Wczesniej(const T& a, const T& b) {
    const double x = a.Data().Wartosc(), y = b.Data().Wartosc();
    return x != y ? x > y : a.Id() > b.Id();
}

namespace detail {

// Where each record of the snapshot stands in the list now (-1: gone), and whether every one of
// them is there in the snapshot's order, perhaps with records in between that the snapshot
// lacks (new ones the user added), or in exactly the reverse order (a query sorted the list the
// other way).
struct TDopasowanie {
    std::vector<std::int32_t> pozycja;
    bool wszystkie = false;
    bool odwrotnie = false;
    bool obce = false;  // the list holds records the snapshot lacks
};

// The walk in the snapshot's order.  A save that deleted a few records, or wrote a few new ones
// among the others, leaves short gaps on either side; a gap is found by looking a little way
// ahead on both sides, so that one deletion in a million records costs no lookup table of the
// list.  False when the orders part in another way (the other walks below decide).
template <class Kontener>
bool DopasujPoKolei(const Kontener& v, const std::vector<const void*>& rekordy, TDopasowanie& d) {
    constexpr std::size_t kZasieg = 64;
    const std::size_t n = rekordy.size();
    std::size_t i = 0, j = 0, znalezione = 0;
    bool luki = false;
    while (i < v.size() && j < n) {
        const void* p = v[i].get();
        if (p == rekordy[j]) {
            d.pozycja[j++] = static_cast<std::int32_t>(i++);
            ++znalezione;
            continue;
        }
        // Records of the snapshot gone from the list?
        std::size_t a = 1;
        while (a <= kZasieg && j + a < n && rekordy[j + a] != p) ++a;
        if (a <= kZasieg && j + a < n) {
            j += a;
            luki = true;
            continue;
        }
        // Records of the list the snapshot lacks?
        std::size_t b = 1;
        while (b <= kZasieg && i + b < v.size() && v[i + b].get() != rekordy[j]) ++b;
        if (b <= kZasieg && i + b < v.size()) {
            i += b;
            continue;
        }
        return false;
    }
    // What is left of the snapshot is gone, what is left of the list is new.
    if (j < n) luki = true;
    d.wszystkie = !luki;
    d.obce = znalezione != v.size();
    return true;
}

template <class Kontener>
TDopasowanie Dopasuj(const Kontener& v, const std::vector<const void*>& rekordy) {
    TDopasowanie d;
    const std::size_t n = rekordy.size();
    d.pozycja.assign(n, -1);
    // In the same order, with short gaps on either side.
    if (DopasujPoKolei(v, rekordy, d)) return d;
    d.pozycja.assign(n, -1);
    // In the reverse order.
    std::size_t j = 0;
    for (std::size_t i = v.size(); i-- > 0 && j < n;)
        if (v[i].get() == rekordy[j]) d.pozycja[j++] = static_cast<std::int32_t>(i);
    if (j == n) {
        d.wszystkie = true;
        d.odwrotnie = true;
        d.obce = v.size() != n;
        return d;
    }
    // Any other order: look each one up.
    std::unordered_map<const void*, std::int32_t> gdzie;
    gdzie.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) gdzie.emplace(v[i].get(), static_cast<std::int32_t>(i));
    d.pozycja.assign(n, -1);
    std::size_t znalezione = 0;
    for (std::size_t k = 0; k < n; ++k) {
        auto it = gdzie.find(rekordy[k]);
        if (it == gdzie.end()) continue;
        d.pozycja[k] = it->second;
        ++znalezione;
    }
    d.obce = znalezione != v.size();
    return d;
}

}  // namespace detail

// Brings the list to the state a full reload would give, reading only the rows that need it.
// `czytaj(id, wynik)` appends the record of that row when the table has it.  Returns false,
// with the list untouched, when reading the whole table is the better way (or the only one);
// errors of `czytaj` leave the list untouched too.
//
// In a large list, following a record costs far more than anything else here, so records are
// followed only in the order of checking, and the arrays kept in list order are only walked
// straight through; what links the two orders are small sorted lists of the few changes.
template <class T, class Czytaj>
bool OdswiezZMigawki(TLista<T>& lista, TMigawkaListy& m, Czytaj czytaj) {
    if (!m.wazna) return false;
    ZmienionoRekord();
    auto& v = lista.Elementy();
    const std::size_t n = m.doSprawdzenia.size();
    if (v.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    // The snapshot in list order, for the walks that go that way.
    std::vector<const void*> rekordy(n);
    std::vector<int> idy(n);
    for (const TMigawkaListy::TWpis& w : m.doSprawdzenia) {
        if (w.indeks >= n) return false;
        rekordy[w.indeks] = w.rekord;
        idy[w.indeks] = w.id;
    }
    const detail::TDopasowanie d = detail::Dopasuj(v, rekordy);

    // Records that changed in memory (a record still in the list is alive and may be followed).
    std::vector<std::uint32_t> usuniete;  // places in the snapshot whose record goes
    for (const TMigawkaListy::TWpis& w : m.doSprawdzenia)
        if ((d.wszystkie || d.pozycja[w.indeks] >= 0) && SkrotRekordu(*static_cast<const T*>(w.rekord)) != w.skrot)
            usuniete.push_back(w.indeks);
    // Rows written since, and records gone from the list.
    std::sort(m.zapisaneId.begin(), m.zapisaneId.end());
    m.zapisaneId.erase(std::unique(m.zapisaneId.begin(), m.zapisaneId.end()), m.zapisaneId.end());
    std::vector<int> doOdczytu = m.zapisaneId;
    for (std::size_t k = 0; k < n; ++k) {
        const bool zapisany =
            !m.zapisaneId.empty() && std::binary_search(m.zapisaneId.begin(), m.zapisaneId.end(), idy[k]);
        if (zapisany || d.pozycja[k] < 0) usuniete.push_back(static_cast<std::uint32_t>(k));
        if (!zapisany && d.pozycja[k] < 0) doOdczytu.push_back(idy[k]);
        if (doOdczytu.size() > n / 4 + 64) return false;
    }
    std::sort(usuniete.begin(), usuniete.end());
    usuniete.erase(std::unique(usuniete.begin(), usuniete.end()), usuniete.end());
    auto usuniety = [&usuniete](std::uint32_t k) { return std::binary_search(usuniete.begin(), usuniete.end(), k); };
    for (std::uint32_t k : usuniete)
        if (d.pozycja[k] >= 0 && !std::binary_search(m.zapisaneId.begin(), m.zapisaneId.end(), idy[k]))
            doOdczytu.push_back(idy[k]);  // changed in memory: the row as the file holds it
    if (doOdczytu.size() > n / 4 + 64) return false;

    if (doOdczytu.empty() && usuniete.empty() && !d.obce && d.wszystkie) {
        // The same records with the same content: at most the order has to be put back.
        if (d.odwrotnie) std::reverse(v.begin(), v.end());
        return true;
    }

    std::vector<std::unique_ptr<T>> nowe;
    for (int id : doOdczytu) czytaj(id, nowe);
    std::sort(nowe.begin(), nowe.end(),
              [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return Wczesniej(*a, *b); });

    const std::size_t ileZachowanych = n - usuniete.size();
    const std::size_t razem = ileZachowanych + nowe.size();
    // Everything that could fail is allocated before the list changes.
    m.doSprawdzenia.reserve(m.doSprawdzenia.size() + nowe.size());
    std::vector<std::size_t> przed(nowe.size());
    std::vector<std::uint32_t> miejsceNowego(nowe.size(), 0);
    std::vector<std::unique_ptr<T>> stare;  // frees the records replaced, deleted or only in memory

    if (d.wszystkie && !d.odwrotnie && !d.obce) {
        // The list holds just the snapshot's records in its order (the usual case after a save):
        // the kept ones close up in place and the rows read are merged in from the back, with no
        // second array of the list's size.
        std::vector<const void*>().swap(rekordy);
        std::vector<int>().swap(idy);
        stare.reserve(usuniete.size());
        std::size_t w = 0;
        for (std::size_t k = 0, u = 0; k < n; ++k) {
            std::unique_ptr<T>& r = v[static_cast<std::size_t>(d.pozycja[k])];
            if (u < usuniete.size() && usuniete[u] == k) {
                ++u;
                stare.push_back(std::move(r));
            } else {
                v[w++] = std::move(r);
            }
        }
        v.resize(ileZachowanych);
        for (std::size_t j = 0; j < nowe.size(); ++j)
            przed[j] = static_cast<std::size_t>(
                std::partition_point(v.begin(), v.end(),
                                     [&](const std::unique_ptr<T>& r) { return Wczesniej(*r, *nowe[j]); }) -
                v.begin());
        v.resize(razem);
        for (std::size_t i = ileZachowanych, j = nowe.size(), o = razem; j > 0;) {
            if (i > przed[j - 1]) {
                v[--o] = std::move(v[--i]);
            } else {
                v[--o] = std::move(nowe[--j]);
                miejsceNowego[j] = static_cast<std::uint32_t>(o);
            }
        }
    } else {
        // The kept records, in the loader's order as in the snapshot.
        stare.swap(v);
        std::vector<std::unique_ptr<T>> zachowane(ileZachowanych);
        for (std::size_t k = 0, u = 0, i = 0; k < n; ++k) {
            if (u < usuniete.size() && usuniete[u] == k) {
                ++u;
                continue;
            }
            zachowane[i++] = std::move(stare[static_cast<std::size_t>(d.pozycja[k])]);
        }
        std::vector<const void*>().swap(rekordy);
        std::vector<int>().swap(idy);
        // Each row read goes where the loader's order puts it among them.
        for (std::size_t j = 0; j < nowe.size(); ++j)
            przed[j] = static_cast<std::size_t>(
                std::partition_point(zachowane.begin(), zachowane.end(),
                                     [&](const std::unique_ptr<T>& r) { return Wczesniej(*r, *nowe[j]); }) -
                zachowane.begin());
        std::vector<std::unique_ptr<T>> wynik(razem);
        std::size_t j = 0, w = 0;
        for (std::size_t i = 0; i <= ileZachowanych; ++i) {
            for (; j < nowe.size() && przed[j] <= i; ++j) {
                miejsceNowego[j] = static_cast<std::uint32_t>(w);
                wynik[w++] = std::move(nowe[j]);
            }
            if (i < ileZachowanych) wynik[w++] = std::move(zachowane[i]);
        }
        v.swap(wynik);
    }

    // The snapshot is brought up to date in place.  The kept records keep their place in the
    // order of checking; the new ones come last.  A kept record's new place: its old one, less
    // the records gone before it, plus the rows read that went before it.
    std::size_t s = 0;
    for (std::size_t z = 0; z < m.doSprawdzenia.size(); ++z) {
        const TMigawkaListy::TWpis wpis = m.doSprawdzenia[z];
        if (!usuniete.empty() && usuniety(wpis.indeks)) continue;
        const std::size_t i =
            wpis.indeks -
            static_cast<std::size_t>(std::lower_bound(usuniete.begin(), usuniete.end(), wpis.indeks) - usuniete.begin());
        const std::size_t dodane = static_cast<std::size_t>(std::upper_bound(przed.begin(), przed.end(), i) - przed.begin());
        m.doSprawdzenia[s++] = {wpis.rekord, wpis.skrot, static_cast<std::uint32_t>(i + dodane), wpis.id};
    }
    m.doSprawdzenia.resize(s);
    for (std::uint32_t i : miejsceNowego)
        m.doSprawdzenia.push_back({v[i].get(), SkrotRekordu(*v[i]), i, v[i]->Id()});
    m.zapisaneId.clear();
    m.wazna = true;
    return true;
}

}  // namespace przeladowanie
