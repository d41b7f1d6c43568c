#pragma once
// A displayed table as plain data, the one thing every export writer reads: the cells as shown
// (texts without mark-up), which cells are numbers, amounts, dates or per cents, bold cells and
// alignment, merged ranges, the header rows and a title.  The main grid, the analysis tables and
// the data tables of the command-line tool all describe themselves this way, so one set of
// writers serves them all.
//
//   TWidokTabeli t;
//   t.tytul = "Wydatki";
//   t.wiersze.push_back({TKomorkaEksportu::Tekst("Kwota"), …});
//   t.wiersze.push_back({TKomorkaEksportu::Kwota(12.5, "12,50"), …});
//   Eksportuj(t, TFormatEksportu::Xlsx, "/home/ja/wydatki.xlsx");

#include "util/DataICzas.h"

#include <QString>

#include <map>
#include <utility>
#include <memory>
#include <vector>

class TKolekcjeDanych;
struct TTabelaAnalizy;

enum class TWyrownanieKomorki { Domyslne, DoLewej, DoSrodka, DoPrawej };

struct TKomorkaEksportu {
    enum class Rodzaj { Tekst, Liczba, Kwota, Data, Procent };
    Rodzaj rodzaj = Rodzaj::Tekst;
    // The text as the grid shows it, mark-up removed; line breaks are kept.
    QString tekst;
    // Liczba, Kwota: the value; Procent: 0-100; Data: days as TDateTime counts them.
    double wartosc = 0.0;
    bool pogrubiona = false;
    TWyrownanieKomorki wyrownanie = TWyrownanieKomorki::Domyslne;

    static TKomorkaEksportu Tekst(const QString& t) { return {Rodzaj::Tekst, t, 0.0, false, {}}; }
    static TKomorkaEksportu Liczba(double v, const QString& t) { return {Rodzaj::Liczba, t, v, false, {}}; }
    static TKomorkaEksportu Kwota(double v, const QString& t) { return {Rodzaj::Kwota, t, v, false, {}}; }
    static TKomorkaEksportu Procent(double v, const QString& t) { return {Rodzaj::Procent, t, v, false, {}}; }
    static TKomorkaEksportu Data(TDateTime d, const QString& t) { return {Rodzaj::Data, t, d.Wartosc(), false, {}}; }

    bool JestLiczbowa() const { return rodzaj != Rodzaj::Tekst; }
    // Where the text stands when nothing says otherwise: numbers to the right.
    TWyrownanieKomorki WyrownanieEfektywne() const;
};

// Cells [wiersz, wiersz + wierszy) × [kolumna, kolumna + kolumn) shown as one; the text is that
// of the top left cell.
struct TScalenieKomorek {
    int wiersz = 0;
    int kolumna = 0;
    int wierszy = 1;
    int kolumn = 1;
};

// A displayed table handed to the writers a row at a time: each writer asks for the rows in
// order (once to measure, once to write), so a table of a million rows is never held whole, by
// the source or by the writer.  The row a source hands out stays valid until the next call.
class TZrodloWierszy {
public:
    virtual ~TZrodloWierszy() = default;

    // The heading above the table and the sheet's name (the table's caption).
    QString tytul;
    // How many of the first rows are column titles (repeated on every printed page).
    int wierszyNaglowka = 1;
    std::vector<TScalenieKomorek> scalenia;

    virtual int IleWierszy() const = 0;
    virtual int IleKolumn() const = 0;
    // The cells of a row as shown; a row may be shorter than IleKolumn().
    virtual const std::vector<TKomorkaEksportu>& Wiersz(int wiersz) const = 0;
    // A second reader of the same rows that another thread may use while this one is used here,
    // so that a writer makes the rows of a large table on two threads; null when the rows may
    // be read on the calling thread only (a grid's model).
    virtual std::unique_ptr<TZrodloWierszy> Kopia() const { return nullptr; }
};

// The merged ranges of a source looked up by cell: the writers ask per cell, and most tables
// have none.
class TMapaScalen {
public:
    explicit TMapaScalen(const TZrodloWierszy& zrodlo);
    bool Pusta() const { return fPoczatki.empty(); }
    // True when the cell lies inside a merged range but is not its top left cell.
    bool Przykryta(int wiersz, int kolumna) const;
    // The range starting at the cell, or null.
    const TScalenieKomorek* Poczatek(int wiersz, int kolumna) const;
    // The range the cell lies in (covered or the start), or null.
    const TScalenieKomorek* Zakres(int wiersz, int kolumna) const;
    // Whether some range starts in or covers the row.
    bool WWierszu(int wiersz) const;

private:
    int fKolumn = 0;
    std::vector<TScalenieKomorek> fZakresy;  // clipped to the table
    std::map<std::pair<int, int>, int> fPoczatki;
    std::map<int, std::vector<int>> fWiersze;  // row -> ranges that touch it
};

// A table held whole: the analysis tables and the tests describe themselves this way.
struct TWidokTabeli : TZrodloWierszy {
    // Rows as shown, top to bottom; rows may be shorter than the widest one.
    std::vector<std::vector<TKomorkaEksportu>> wiersze;

    int IleWierszy() const override { return int(wiersze.size()); }
    int IleKolumn() const override;
    const std::vector<TKomorkaEksportu>& Wiersz(int wiersz) const override { return wiersze[std::size_t(wiersz)]; }
    // The cell or an empty text cell when the row is shorter.
    const TKomorkaEksportu& Komorka(int wiersz, int kolumna) const;
    // True when the cell lies inside a merged range but is not its top left cell.
    std::vector<std::vector<bool>> MapaPrzykrytych() const;
};

// The rows of a source gathered into a table held whole.
TWidokTabeli Zbierz(const TZrodloWierszy& zrodlo);

// A grid text read as the grid reads it: recognised tags (<b>, <i>, <u>, <br>, <p align>,
// <font>, <a>) give bold and alignment or are dropped, <br> becomes a line break, and entities
// are decoded only in texts that hold a tag; any other "<" is ordinary text.
TKomorkaEksportu KomorkaZTekstuGridu(const QString& tekst);
// True when the text holds at least one tag the grid recognises.
bool MaZnacznikiGridu(const QString& tekst);

// The analysis table as its grid shows it: the header, the rows (ratio bars as their per cent),
// the footer; group header rows span the table.
TWidokTabeli OpisTabeliAnalizy(const TTabelaAnalizy& tabela, const QString& tytul);
