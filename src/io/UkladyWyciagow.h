#pragma once
// Which columns of a bank statement hold what: the mapping the user sees and may change, the
// layouts of the banks most households use (recognised by their header row wherever it stands)
// and the mappings a user made by hand, remembered for the next file with the same header.

#include "io/CzytnikCSV.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Columns are counted from 0 here; -1 means "(brak)".
struct TMapowanieWyciagu {
    // The layout the mapping came from ("" when made by hand).
    QString Uklad;
    // The first row to import, 1-based as the rows of the file view.
    int OdWiersza = 1;
    // One signed amount column, or two columns of debits and credits (amount = credit - debit).
    int KolumnaKwoty = -1;
    int KolumnaObciazen = -1;
    int KolumnaUznan = -1;
    int KolumnaDaty = -1;
    QString FormatDaty = QStringLiteral("yyyy-MM-dd");
    // The comment is made of these cells, in order, joined by a blank.
    QList<int> KolumnyOpisu;
    int KolumnaKategorii = -1;
    // A column naming the account of each row (statements of several accounts).
    int KolumnaRachunku = -1;

    bool DwieKolumnyKwot() const { return KolumnaObciazen >= 0 || KolumnaUznan >= 0; }
    bool operator==(const TMapowanieWyciagu&) const = default;
    // "od=5;kwota=4;data=0;format=yyyy-MM-dd;opis=1,3;…": the form kept in the settings store.
    QString NaTekst() const;
    static std::optional<TMapowanieWyciagu> ZTekstu(const QString& tekst);
};

// A bank layout.
struct TUkladBanku {
    QString Nazwa;
    // The header cells as the bank writes them (compared without "#", quotes, blanks at the ends
    // and letter case).
    QStringList Naglowek;
    int KolumnaDaty = -1;
    int KolumnaKwoty = -1;
    int KolumnaObciazen = -1;
    int KolumnaUznan = -1;
    QList<int> KolumnyOpisu;
    // The description goes on in the unnamed cells after the last named one.
    bool OpisDoKonca = false;
    int KolumnaRachunku = -1;
    // The bank's own category of each operation.
    int KolumnaKategorii = -1;
    QString FormatDaty;
};

// The layouts known to the import.
const QList<TUkladBanku>& UkladyBankow();

// A header cell brought to the form in which headers are compared.
QString NormalizujNaglowek(const QString& komorka);

// The layout whose header row the table holds, with its mapping: the start row is the row after
// the header, the date format the one the date column's cells read with.
struct TRozpoznanyUklad {
    TMapowanieWyciagu Mapowanie;
    int WierszNaglowka = -1;  // 0-based row of the table
};
std::optional<TRozpoznanyUklad> RozpoznajUklad(const TTablicaCSV& tabela);

// Remembered hand mappings, keyed by the header row (the row above the start row).
// The key of a header row: its normalised non-empty cells.
QString KluczNaglowka(const QStringList& wiersz);
// Stores the mapping for the header row above its start row; nothing when there is no such row.
bool ZapamietajMapowanie(const TTablicaCSV& tabela, const TMapowanieWyciagu& mapowanie);
// The remembered mapping of a header row found in the table, its start row moved to follow that
// row wherever it stands now.
std::optional<TRozpoznanyUklad> ZapamietaneMapowanie(const TTablicaCSV& tabela);

// The mapping a table gets when opened: one the user made for its header, else a bank layout,
// else an empty one starting at row 1.
TRozpoznanyUklad MapowanieDlaTabeli(const TTablicaCSV& tabela);

// Column names of the file view: "A (1)", "B (2)", …, "Z (26)", "AA (27)" (bijective base 26).
QString NazwaKolumny(int kolumna);
// Reads a column as the user writes it: a number from 1 or letters ("A", "ab"); -1 otherwise.
int KolumnaZTekstu(const QString& tekst);
