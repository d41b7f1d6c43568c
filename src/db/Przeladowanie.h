#pragma once
// Reloading the large lists (expenses and incomes) after a save without reading again the rows
// that did not change.
//
// This connection is the only writer the program knows of, and every statement list it builds
// says which rows of the large lists each statement writes.  So after a list was loaded, the
// program keeps a snapshot of it: the records in list order, a digest of each record's content
// and the row it came from.  A later reload then reads only the rows written since, together
// with the rows whose record is gone from the list or differs from the snapshot, keeps every
// other record as it is and puts the list in the loader's order.  The list ends up exactly as a
// full reload would leave it.
//
// Whenever something cannot be explained, the snapshots are dropped and the next reload reads
// the whole table: a statement list the savers did not build, a failed list, rows changed on
// this connection outside the statement lists, a commit of another connection, a schema change,
// or a trigger anywhere in the file.

#include "collections/Lista.h"
#include "records/Rekordy.h"
#include "records/WlasneTypyDanych.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class TPolaczenie;

// What one statement of a saver's list writes in the large lists.
struct TOpisPolecenia {
    enum TRodzaj : std::uint8_t {
        Brak,       // no row of expenses or incomes
        Zmiana,     // UPDATE of the row `id`
        Dodanie,    // INSERT of one row (its id is SQLite's)
        Usuniecie,  // DELETE of the row `id`
    };
    TRodzaj rodzaj = Brak;
    TTabele tabela = Pusta;  // Wydatki or Przychody
    int id = -1;
};
using TOpisyPolecen = std::vector<TOpisPolecenia>;

// Digests of the content of a record: every field, so that any change in memory shows.
std::uint64_t SkrotRekordu(const TWydatek& w);
std::uint64_t SkrotRekordu(const TPrzychod& p);

// The state of one large list right after it was last made equal to its table.
//
// The records are checked in the order in which they were allocated rather than in list order:
// they lie in memory roughly in that order, and a walk through a large list in date order would
// spend most of its time waiting for memory.  One entry of 24 bytes per record is all the
// snapshot keeps (a million expenses are held at once); what a reload needs in list order it
// lays out from these entries for the time of the reload.
struct TMigawkaListy {
    struct TWpis {
        const void* rekord;    // compared with the list's records, followed only once found there
        std::uint64_t skrot;   // digest of its content then
        std::uint32_t indeks;  // its place in the list then
        std::int32_t id;       // the row it came from
    };

    bool wazna = false;
    std::vector<TWpis> doSprawdzenia;  // every record once, roughly in the order of allocation
    std::vector<int> zapisaneId;       // rows written since

    void Uniewaznij() {
        wazna = false;
        std::vector<TWpis>().swap(doSprawdzenia);
        zapisaneId.clear();
    }
};
static_assert(sizeof(TMigawkaListy::TWpis) == 24);

class TStanPrzeladowania {
public:
    // The snapshot of Wydatki or Przychody (nullptr for any other table).
    TMigawkaListy* Migawka(TTabele tabela);

    // Compares the connection's counters with those last explained; anything unexplained drops
    // every snapshot.  Called before every reload of a large list and before every statement list.
    void Sprawdz(TPolaczenie& baza);
    // After a statement list ran: its own writes are explained.
    void Zapamietaj(TPolaczenie& baza);
    void UniewaznijWszystko();
    // False while the file holds triggers: a statement could then write rows it does not name.
    bool MoznaCzesciowo() const { return fZnane && !fWyzwalacze; }

    // A list that ran and was committed.  `zapisane` are the rows of the large lists its
    // statements wrote; `polecenia` and `opisy` let the statements that claim to touch neither
    // list be checked against their text.
    void PoZapisie(const std::vector<std::pair<TTabele, int>>& zapisane, const QStringList& polecenia,
                   const TOpisyPolecen& opisy);

private:
    struct TLiczniki {
        long long zmiany = 0;  // rows changed by this connection since it opened
        long long schemat = 0;
        long long schematTemp = 0;
        long long dane = 0;    // moves on when another connection commits
        long long wyzwalacze = 0;
        bool operator==(const TLiczniki&) const = default;
    };
    TLiczniki Odczytaj(TPolaczenie& baza) const;

    TMigawkaListy fWydatki;
    TMigawkaListy fPrzychody;
    TLiczniki fLiczniki;
    bool fZnane = false;
    bool fWyzwalacze = false;
};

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

template <class Kontener>
TDopasowanie Dopasuj(const Kontener& v, const std::vector<const void*>& rekordy) {
    TDopasowanie d;
    const std::size_t n = rekordy.size();
    d.pozycja.assign(n, -1);
    // In the same order, new records in between.
    std::size_t j = 0;
    for (std::size_t i = 0; i < v.size() && j < n; ++i)
        if (v[i].get() == rekordy[j]) d.pozycja[j++] = static_cast<std::int32_t>(i);
    if (j == n) {
        d.wszystkie = true;
        d.obce = v.size() != n;
        return d;
    }
    // In the reverse order.
    j = 0;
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

    // The kept records, in the loader's order as in the snapshot.  The large arrays are sized
    // once and filled by index.
    std::vector<std::unique_ptr<T>> stare;
    stare.swap(v);
    const std::size_t ileZachowanych = n - usuniete.size();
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
    std::vector<std::size_t> przed(nowe.size());
    for (std::size_t j = 0; j < nowe.size(); ++j)
        przed[j] = static_cast<std::size_t>(
            std::partition_point(zachowane.begin(), zachowane.end(),
                                 [&](const std::unique_ptr<T>& r) { return Wczesniej(*r, *nowe[j]); }) -
            zachowane.begin());

    const std::size_t razem = ileZachowanych + nowe.size();
    std::vector<std::unique_ptr<T>> wynik(razem);
    TMigawkaListy nastepna;
    std::vector<std::uint32_t> miejsceNowego(nowe.size(), 0);
    std::size_t j = 0, w = 0;
    for (std::size_t i = 0; i <= ileZachowanych; ++i) {
        for (; j < nowe.size() && przed[j] <= i; ++j) {
            miejsceNowego[j] = static_cast<std::uint32_t>(w);
            wynik[w++] = std::move(nowe[j]);
        }
        if (i < ileZachowanych) wynik[w++] = std::move(zachowane[i]);
    }

    // The kept records keep their place in the order of checking; the new ones come last.  A kept
    // record's new place: its old one, less the records gone before it, plus the rows read that
    // went before it.
    nastepna.doSprawdzenia.resize(razem);
    std::size_t s = 0;
    for (const TMigawkaListy::TWpis& wpis : m.doSprawdzenia) {
        if (!usuniete.empty() && usuniety(wpis.indeks)) continue;
        const std::size_t i =
            wpis.indeks -
            static_cast<std::size_t>(std::lower_bound(usuniete.begin(), usuniete.end(), wpis.indeks) - usuniete.begin());
        const std::size_t dodane = static_cast<std::size_t>(std::upper_bound(przed.begin(), przed.end(), i) - przed.begin());
        nastepna.doSprawdzenia[s++] = {wpis.rekord, wpis.skrot, static_cast<std::uint32_t>(i + dodane), wpis.id};
    }
    for (std::uint32_t i : miejsceNowego)
        nastepna.doSprawdzenia[s++] = {wynik[i].get(), SkrotRekordu(*wynik[i]), i, wynik[i]->Id()};
    v.swap(wynik);
    nastepna.wazna = true;
    m = std::move(nastepna);
    return true;  // `stare` frees the records that were replaced, deleted or only in memory
}

}  // namespace przeladowanie
