#pragma once
// A realistic household written into a new data file: default categories, two persons, savings,
// expenses and incomes over the years before today, transfers, standing orders with their
// history, plans, limits and deposits.  The same seed gives the same household.

#include <cstdint>
#include <random>

class TProjektDB;

// Random numbers from a Mersenne twister with distributions written out here, so that a seed
// gives the same numbers with every standard library.
class TLosowanie {
public:
    explicit TLosowanie(std::uint32_t ziarno) : fSilnik(ziarno) {}

    std::uint32_t Surowa() { return static_cast<std::uint32_t>(fSilnik()); }
    // A whole number in [od, do_] (both included), without modulo bias.
    long long Calkowita(long long od, long long do_);
    // A real number in [0, 1) with 53 random bits.
    double Ulamek();
    // True with the given probability.
    bool Szansa(double p) { return Ulamek() < p; }
    // An index drawn with the given weights (their sum > 0).
    int Wazony(const int* wagi, int ile);
    // An amount in grosze between the bounds, smaller amounts more often.
    long long KwotaGroszy(long long od, long long do_);

private:
    std::mt19937 fSilnik;
};

struct TUstawieniaGeneratora {
    long long wydatki = 0;
    std::uint32_t ziarno = 1;
};

struct TPodsumowanieGeneratora {
    long long wydatki = 0;
    long long przychody = 0;
};

// Writes the household in one transaction.  The file must hold no rows yet.
TPodsumowanieGeneratora WygenerujGospodarstwo(TProjektDB& db, const TUstawieniaGeneratora& ustawienia);
