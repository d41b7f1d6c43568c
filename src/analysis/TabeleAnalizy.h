#pragma once
// The analysis tables as data: header, rows of cells (texts with simple mark-up, amounts,
// numbers, ratio bars with their colour), group and summary rows, the footer's calculation per
// column and its texts.  Built from fresh engine results; the main window only shows them and
// the command-line tool prints them.
//
//   TTabelaAnalizy t = ZbudujTabeleAnalizy(analiza, "WydatkiPoKategoriachMalejaco", TOkres::WRoku(2014));
//   for (const TWierszAnalizy& w : t.wiersze) …

#include "analysis/Analiza.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Colours of the bars (RGB).
namespace KoloryAnalizy {
inline constexpr std::uint32_t Zolty = 0xFFFF00;
inline constexpr std::uint32_t Zielony = 0x008000;
inline constexpr std::uint32_t Limonkowy = 0x00FF00;
inline constexpr std::uint32_t Czerwony = 0xFF0000;
inline constexpr std::uint32_t Akwamaryna = 0x00FFFF;
inline constexpr std::uint32_t Bialy = 0xFFFFFF;
// Background of group header rows.
inline constexpr std::uint32_t JasnozoltyGrupy = 0xFFFFE0;
}  // namespace KoloryAnalizy

struct TKomorkaAnalizy {
    enum class Rodzaj { Tekst, Kwota, Liczba, Pasek };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QString tekst;          // Tekst: shown as it stands (mark-up allowed)
    double wartosc = 0.0;   // Kwota, Liczba: the value; Pasek: 0-100
    std::uint32_t kolor = KoloryAnalizy::Zielony;  // Pasek

    static TKomorkaAnalizy T(const QString& t) { return {Rodzaj::Tekst, t, 0.0, 0}; }
    static TKomorkaAnalizy K(double v) { return {Rodzaj::Kwota, {}, v, 0}; }
    static TKomorkaAnalizy L(double v) { return {Rodzaj::Liczba, {}, v, 0}; }
    static TKomorkaAnalizy P(double v, std::uint32_t kolor) { return {Rodzaj::Pasek, {}, v, kolor}; }

    // The text written into a grid cell: amounts and numbers as the shortest decimal text with
    // the program's decimal comma, bars as their per cent to four decimals, texts as they stand.
    QString TekstGridu() const;
    // The text of a tab-separated export: amounts with two decimals and a decimal point, numbers
    // and bars with a decimal point, texts without mark-up.
    QString TekstEksportu() const;
};

struct TWierszAnalizy {
    enum class Rodzaj { Dane, NaglowekGrupy, PodsumowanieGrupy };
    Rodzaj rodzaj = Rodzaj::Dane;
    std::vector<TKomorkaAnalizy> komorki;
};

enum class TStopkaAnalizy { Brak, Ilosc, Suma, Srednia };

// How the footer text of a column is decorated.
enum class TOpisStopki { Brak, LiczbaPorzadkowa, Suma, Kwota, SredniaProcent, Tekst, SredniaNaMiesiac };

struct TKolumnaAnalizy {
    TKomorkaAnalizy naglowek;
    TStopkaAnalizy stopka = TStopkaAnalizy::Brak;
    TOpisStopki opisStopki = TOpisStopki::Brak;
    QString tekstStopki;       // TOpisStopki::Tekst: the fixed text
    bool kwoty = false;        // shown with the money format
    bool ukryta = false;
    int minSzerokosc = 0;      // pixels; 0 = as the grid sizes it
};

struct TTabelaAnalizy {
    QString polecenie;
    std::vector<TKolumnaAnalizy> kolumny;
    std::vector<TWierszAnalizy> wiersze;
    // Column 0 numbers the data rows 1, 2, … in the order shown.
    bool numeracja = false;
    // The first ratio column: it and the later ones share the width the others leave (-1: none).
    int pierwszaKolumnaProporcji = -1;
    bool autoRozmiar = false;
    // The average of T5 (total of the month sums / months), shown in the footer of column 2.
    double sredniaNaMiesiac = 0.0;
    // A text shown instead of rows ("<b>Brak danych</b>"), in column 1 of the first row.
    QString brakDanych;
    bool Pusta() const { return wiersze.empty() && brakDanych.isEmpty(); }

    int IloscWierszyDanych() const;
    // The footer value of a column over the data rows (count, sum or average of the values).
    double WartoscStopki(int kol) const;
    // The footer values of every column, in one pass over the rows.
    std::vector<double> WartosciStopki() const;
    // The decorated footer text of a column for a value ("L.p. 12", "Suma: 1 234,56 zł", …).
    QString TekstStopki(int kol, double wartosc) const;
    bool MaStopke() const;
    // Header, rows and footer as tab-separated lines (the command-line report).
    QStringList WierszeTekstu() const;
};

// A table command: its name (for the command line), its menu caption and what it needs.
struct TPolecenieAnalizy {
    QString nazwa;
    QString tytul;
    bool okres = false;       // accepts a year
    bool miesiac = false;     // accepts a month label too
    bool kategoria = false;   // asks for a category (T5)
};
const std::vector<TPolecenieAnalizy>& PoleceniaAnaliz();
const TPolecenieAnalizy* ZnajdzPolecenieAnalizy(const QString& nazwa);

// Builds the table of a command.  `kategoria` is the description chosen for the per-category
// tables (empty: nothing chosen, an empty table).  An unknown command gives an empty table.
TTabelaAnalizy ZbudujTabeleAnalizy(TAnaliza& analiza, const QString& polecenie, const TOkres& okres = {},
                                   const QString& kategoria = {});
// The descriptions offered by the category question of T5, sorted alphabetically.
QStringList KategorieDoWyboru(TAnaliza& analiza, bool przychody);

// Shortest decimal text of a double with the given decimal separator.
QString NajkrotszyTekstLiczby(double v, QChar separator);
