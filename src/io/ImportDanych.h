#pragma once
// Import of a semicolon-separated file into one of the seven data tables: the fixed column
// layout of each table (the columns its grid shows, in that order, described in
// io/OpisyImportu), reading the rows, resolving descriptions to ids in the live collections,
// the checks that decide which rows can be imported (each with its reason), the defaults for
// unresolved descriptions, and appending the chosen rows as new entries.  The import window shows and drives it; the tests use it directly.
//
//   TImportDanych imp(kolekcje, Wydatki);
//   imp.WczytajPlik("/home/ja/wydatki.csv", true);
//   for (const TWierszImportuDanych& w : imp.Wiersze()) …;
//   int ile = imp.Importuj(wybrane);

#include "io/CzytnikCSV.h"
#include "io/WierszImportu.h"
#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class TKolekcjeDanych;

class EBladImportu : public std::runtime_error {
public:
    explicit EBladImportu(const QString& tekst);
    const QString& Tekst() const noexcept { return fTekst; }

private:
    QString fTekst;
};

// The layout of a target table (Wydatki … Kategorie_Oszczednosci); empty for other tables.
const std::vector<TKolumnaImportu>& KolumnyImportu(TTabele tabela);
// The layout written as a definition: "KWOTA:&;NACO;CZYMZAPLACONO;KIEDY:@;KTO;KOMENTARZ".
QString DefinicjaKolumnImportu(TTabele tabela);

class TImportDanych {
public:
    TImportDanych(TKolekcjeDanych& kolekcje, TTabele tabela);

    TTabele Tabela() const { return fTabela; }

    // Reads a file (';'-separated, quotes as spreadsheets write them, UTF-8 or windows-1250).
    // Raises EBladImportu: a missing or empty file, or the structure message when a required
    // column is missing or empty in some row.
    void WczytajPlik(const QString& plik, bool naglowek);
    // The same for rows already read.
    void Wczytaj(const TTablicaCSV& tabela, bool naglowek);

    const std::vector<TWierszImportuDanych>& Wiersze() const { return fWiersze; }
    bool WszystkieImportowalne() const;
    // The warning shown when some rows cannot be imported (depends on the table).
    QString KomunikatNieimportowalnych() const;

    // The preview: the grid's column titles of the layout, and a row's texts (amount "%.2f",
    // descriptions, the date "yyyy-MM-dd hh:mm", check boxes as "TAK"/"NIE").
    QStringList TytulyPodgladu() const;
    QStringList TekstyPodgladu(int wiersz) const;

    // Every unresolved category, savings category or person becomes its table's default.
    void UstawDaneDomyslne();

    // Appends the chosen importable rows (by index) as new entries with state Dodano and marks
    // the table changed.  Returns how many were appended.
    int Importuj(const std::vector<bool>& wybrane);

private:
    void Rozwiaz(TWierszImportuDanych& w);
    void Sprawdz(TWierszImportuDanych& w);
    int NoweIdBaza() const;

    TKolekcjeDanych& fK;
    TTabele fTabela;
    std::vector<TWierszImportuDanych> fWiersze;
};
