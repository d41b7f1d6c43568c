#pragma once
// An owning list of records: one heap allocation per record, the list frees what it holds.
// Indexes are ints, as everywhere in the program's grids; sorting happens in place.

#include "records/WlasneTypyDanych.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TLista {
public:
    using Wskaznik = std::unique_ptr<T>;
    using Kontener = std::vector<Wskaznik>;

    TLista() = default;
    TLista(const TLista&) = delete;
    TLista& operator=(const TLista&) = delete;
    TLista(TLista&&) noexcept = default;
    TLista& operator=(TLista&&) noexcept = default;

    int Count() const { return static_cast<int>(fElementy.size()); }
    bool Pusta() const { return fElementy.empty(); }

    // The record at an index (no range check beyond the one of the debug library).
    T* operator[](int i) const { return fElementy[static_cast<std::size_t>(i)].get(); }
    T* Items(int i) const { return (*this)[i]; }
    T* First() const { return fElementy.empty() ? nullptr : fElementy.front().get(); }
    T* Last() const { return fElementy.empty() ? nullptr : fElementy.back().get(); }

    // Appends a record and takes it over; returns it.
    T* Add(Wskaznik r) {
        ZmienionoRekord();
        fElementy.push_back(std::move(r));
        return fElementy.back().get();
    }
    // Builds a record in place at the end.
    template <class... A>
    T* Dodaj(A&&... argumenty) {
        return Add(std::make_unique<T>(std::forward<A>(argumenty)...));
    }
    // Puts a record before the one at the index (Insert(0, r) puts it first).
    T* Insert(int indeks, Wskaznik r) {
        ZmienionoRekord();
        auto it = fElementy.insert(fElementy.begin() + indeks, std::move(r));
        return it->get();
    }
    // Puts the records, in their order, before the one at the index: one move of the list
    // instead of one per record (an import adds thousands at the top).
    void InsertRange(int indeks, std::vector<Wskaznik> rekordy) {
        fElementy.insert(fElementy.begin() + indeks, std::make_move_iterator(rekordy.begin()),
                         std::make_move_iterator(rekordy.end()));
    }
    // Removes and frees the record at the index.
    void Delete(int indeks) {
        ZmienionoRekord();
        fElementy.erase(fElementy.begin() + indeks);
    }
    // Removes and frees the given record; false when it is not in the list.
    bool Remove(const T* r) {
        int i = IndexOf(r);
        if (i < 0) return false;
        Delete(i);
        return true;
    }
    // Takes the record at the index out of the list without freeing it.
    Wskaznik Extract(int indeks) {
        ZmienionoRekord();
        Wskaznik r = std::move(fElementy[static_cast<std::size_t>(indeks)]);
        fElementy.erase(fElementy.begin() + indeks);
        return r;
    }
    int IndexOf(const T* r) const {
        for (std::size_t i = 0; i < fElementy.size(); ++i)
            if (fElementy[i].get() == r) return static_cast<int>(i);
        return -1;
    }
    void Exchange(int i, int j) { std::swap(fElementy[static_cast<std::size_t>(i)], fElementy[static_cast<std::size_t>(j)]); }
    void Clear() {
        ZmienionoRekord();
        fElementy.clear();
    }
    void Reserve(int n) { fElementy.reserve(static_cast<std::size_t>(n)); }

    // Sorts in place; `mniejszy(a, b)` is a strict weak order over const T&.
    template <class Porownanie>
    void Sort(Porownanie mniejszy) {
        auto p = [&mniejszy](const Wskaznik& a, const Wskaznik& b) { return mniejszy(*a, *b); };
        if (!std::is_sorted(fElementy.begin(), fElementy.end(), p))
            std::sort(fElementy.begin(), fElementy.end(), p);
    }
    // Removes and frees every record for which `warunek(const T&)` holds; keeps the order.
    template <class Warunek>
    int UsunJesli(Warunek warunek) {
        ZmienionoRekord();
        auto stary = fElementy.size();
        std::erase_if(fElementy, [&warunek](const Wskaznik& r) { return warunek(*r); });
        return static_cast<int>(stary - fElementy.size());
    }

    // Iteration over the owning pointers: for (const auto& w : lista) w->Id();
    typename Kontener::const_iterator begin() const { return fElementy.begin(); }
    typename Kontener::const_iterator end() const { return fElementy.end(); }
    typename Kontener::iterator begin() { return fElementy.begin(); }
    typename Kontener::iterator end() { return fElementy.end(); }

    // Direct access for algorithms that reorder whole lists (sorts with precomputed keys).  Code
    // that adds or removes records through it calls ZmienionoRekord() itself.
    Kontener& Elementy() { return fElementy; }
    const Kontener& Elementy() const { return fElementy; }

private:
    Kontener fElementy;
};
