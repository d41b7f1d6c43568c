#pragma once
// The deposit-profit calculator: the main grid used as a small form.  Row 3 holds the five
// inputs (amount, annual rate, term, unit, capitalisation); rows 5 to 8 the term, the
// capitalisation cycles, the interest after tax and the payout, recalculated after every edit.

class TUslugiOkna;
class TGrid;

class TKalkulatorLokaty {
public:
    explicit TKalkulatorLokaty(TUslugiOkna& okno);

    // Fills the grid (needs an open database; otherwise only the heading changes).
    void Pokaz();
    // Reads the inputs and writes the results.
    void Przelicz();

    // The input row and its columns.
    static constexpr int kWierszDanych = 3;
    static constexpr int kKolKwota = 1;
    static constexpr int kKolOprocentowanie = 2;
    static constexpr int kKolOkres = 3;
    static constexpr int kKolJednostka = 4;
    static constexpr int kKolKapitalizacja = 5;

private:
    TGrid& Grid() const;
    void UstawHooki();
    void DopasujKolumny();

    TUslugiOkna& fOkno;
};
