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
