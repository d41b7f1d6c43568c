// Finding the records of a reload's snapshot in the list after a save: whatever walk finds them,
// every record must be placed where it really is (or nowhere when it is gone), and the flags
// must say whether all of them are there in order and whether the list holds others.

#include "db/PrzeladowanieMigawki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// A list of records that never frees them: every record lives in the pool to the end of the
// case, so that no new record takes the address of a gone one.
struct TUchwyt {
    const int* p;
    const int* get() const { return p; }
};
using TListaUchwytow = std::vector<TUchwyt>;
std::deque<int> pula;

// The truth, by looking every record up.
void Sprawdz(const TListaUchwytow& v, const std::vector<const void*>& rekordy, const char* przypadek) {
    SCOPED_TRACE(przypadek);
    const auto d = przeladowanie::detail::Dopasuj(v, rekordy);
    std::unordered_map<const void*, std::int32_t> gdzie;
    for (std::size_t i = 0; i < v.size(); ++i) gdzie.emplace(v[i].get(), std::int32_t(i));
    std::size_t znalezione = 0;
    bool poKolei = true;
    std::int32_t poprzednia = -1;
    ASSERT_EQ(d.pozycja.size(), rekordy.size());
    for (std::size_t k = 0; k < rekordy.size(); ++k) {
        const auto it = gdzie.find(rekordy[k]);
        const std::int32_t prawda = it == gdzie.end() ? -1 : it->second;
        // A walk may give up on a record that is there (it is then read again): never the
        // other way round, and never a wrong place.
        if (d.pozycja[k] >= 0) {
            ASSERT_EQ(d.pozycja[k], prawda) << k;
            ++znalezione;
        }
        if (prawda < 0 || prawda < poprzednia) poKolei = false;
        poprzednia = std::max(poprzednia, prawda);
    }
    if (d.wszystkie) {
        EXPECT_EQ(znalezione, rekordy.size());
    }
    if (d.wszystkie && !d.odwrotnie) {
        EXPECT_TRUE(poKolei);
    }
    EXPECT_EQ(d.obce, znalezione != v.size());
}

struct TPrzypadek {
    const char* nazwa;
    std::function<void(TListaUchwytow&, std::mt19937&)> zmien;
};

}  // namespace

TEST(DopasowanieMigawki, EveryWalkPlacesTheRecordsWhereTheyAre) {
    auto nowy = [](TListaUchwytow& v, std::size_t gdzie) {
        pula.push_back(-1);
        v.insert(v.begin() + std::ptrdiff_t(gdzie), TUchwyt{&pula.back()});
    };
    auto usun = [](TListaUchwytow& v, std::size_t gdzie) { v.erase(v.begin() + std::ptrdiff_t(gdzie)); };
    const TPrzypadek przypadki[] = {
        {"unchanged", [](TListaUchwytow&, std::mt19937&) {}},
        {"one deleted in the middle", [&](TListaUchwytow& v, std::mt19937&) { usun(v, v.size() / 2); }},
        {"the first and the last deleted", [&](TListaUchwytow& v, std::mt19937&) { usun(v, 0); usun(v, v.size() - 1); }},
        {"one new at the top", [&](TListaUchwytow& v, std::mt19937&) { nowy(v, 0); }},
        {"one new at the end", [&](TListaUchwytow& v, std::mt19937&) { nowy(v, v.size()); }},
        {"a deletion and a new one side by side", [&](TListaUchwytow& v, std::mt19937&) { usun(v, 500); nowy(v, 500); }},
        {"scattered deletions and new ones", [&](TListaUchwytow& v, std::mt19937& los) {
             for (int i = 0; i < 40; ++i) {
                 if (i % 2) usun(v, los() % v.size());
                 else nowy(v, los() % (v.size() + 1));
             }
         }},
        {"a block of 200 deleted", [&](TListaUchwytow& v, std::mt19937&) { v.erase(v.begin() + 300, v.begin() + 500); }},
        {"a block of 200 new", [&](TListaUchwytow& v, std::mt19937&) { for (int i = 0; i < 200; ++i) nowy(v, 300); }},
        {"one record moved far", [](TListaUchwytow& v, std::mt19937&) {
             const TUchwyt r = v[900];
             v.erase(v.begin() + 900);
             v.insert(v.begin() + 5, r);
         }},
        {"one record moved near", [](TListaUchwytow& v, std::mt19937&) { std::swap(v[10], v[20]); }},
        {"reversed", [](TListaUchwytow& v, std::mt19937&) { std::reverse(v.begin(), v.end()); }},
        {"reversed with a deletion", [&](TListaUchwytow& v, std::mt19937&) { std::reverse(v.begin(), v.end()); usun(v, 7); }},
        {"shuffled", [](TListaUchwytow& v, std::mt19937& los) { std::shuffle(v.begin(), v.end(), los); }},
        {"emptied", [](TListaUchwytow& v, std::mt19937&) { v.clear(); }},
    };
    for (const TPrzypadek& p : przypadki) {
        std::mt19937 los(7);
        pula.clear();
        TListaUchwytow lista;
        for (int i = 0; i < 1000; ++i) {
            pula.push_back(i);
            lista.push_back({&pula.back()});
        }
        std::vector<const void*> rekordy;
        for (const TUchwyt& r : lista) rekordy.push_back(r.get());
        p.zmien(lista, los);
        Sprawdz(lista, rekordy, p.nazwa);
    }
}
