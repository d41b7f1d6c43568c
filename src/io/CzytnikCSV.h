#pragma once
// The CSV reader: a delimited text file turned into a rectangular table of texts.
//
// Used by the bank-statement import and by the data import.  The reader knows nothing about the
// meaning of the columns and does nothing with a header row: the first row comes back like any
// other and the caller decides.
//
//   TTablicaCSV t = TCSVreader::ReadFile(sciezka);          // separator detected
//   TCSVreader r;  QChar s = r.GetDefaultSeparator(sciezka);  // or in two steps,
//   TTablicaCSV t = r.Read(sciezka, s);                       // with a separator of one's own
//   TTablicaCSV t = TCSVreader::Parsuj(tekst, ';');           // from text already in memory
//   QList<TWierszCSV> w; QString blad;                         // with what was noticed per row,
//   t = TCSVreader::Parsuj(tekst, ';', &w, &blad);             // and why nothing was read
//
// What it accepts, because that is what real files hold:
// - Encoding: a byte-order mark selects UTF-8 or UTF-16; without one the bytes are UTF-8 when
//   they are valid UTF-8, otherwise windows-1250 (the Polish 8-bit code page most banks still
//   write).  A Polish letter never arrives as a replacement character.
// - Quoting as in RFC 4180: a field that starts with a double quote runs to the closing quote,
//   and the separator or a line break inside it belongs to the field; "" inside it is one quote;
//   "" alone is an empty field.  Text after the closing quote up to the separator is kept as it
//   stands.  A quote inside an unquoted field is an ordinary character.  A quote that is never
//   closed does not swallow the rest of the file: that field is read again as unquoted text.
// - Line ends CR LF, LF and CR.  Blank lines (no characters at all) give no rows.
// - Separator detection: the counts of ',' and ';' over the whole text; the larger wins, a tie
//   goes to ',' and a text with neither is read with ';'.
// Every row of the result has the same number of cells, that of the widest row; a shorter row is
// filled with empty cells; TWierszCSV keeps how many the row had, and whether text stood after a
// closing quote (a quote the writer misplaced shifts every later cell of that row).
// Nothing is reported on a missing or unreadable file beyond an empty table; BladOdczytu tells
// why, for those who want to say it.
// A file whose table would not fit in memory is not read: a row of more than
// kMaksymalnieKolumn cells, or more than kMaksymalnieKomorek cells in all (rows times the widest
// row, as the table is rectangular), gives an empty table and a message saying so.  Without it
// one row of 20,000 separators among 50,000 short rows asks for gigabytes.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Rows of cells, all rows of the same length.
using TTablicaCSV = QList<QStringList>;

// What the reader noticed about one row before the table was made rectangular.
struct TWierszCSV {
    // The cells the row had in the file.
    int Komorek = 0;
    // Text other than blanks stood between a closing quote and the separator or the line end.
    bool TekstZaCudzyslowem = false;
    bool operator==(const TWierszCSV&) const = default;
};

// How the bytes of a file were read.
enum class TKodowanieCSV {
    Utf8ZBom,
    Utf8,
    Utf16LE,
    Utf16BE,
    Windows1250,
};

class TCSVreader {
public:
    TCSVreader();

    // Loads the file and detects its separator; ';' when the file cannot be loaded or holds
    // neither candidate.
    QChar GetDefaultSeparator(const QString& filePath);
    // Loads the file and parses it with the separator; an empty table when the file does not
    // exist or cannot be loaded.
    TTablicaCSV Read(const QString& filePath, QChar separator);
    // Detects the separator and reads with it.
    static TTablicaCSV ReadFile(const QString& filePath);
    // The file's lines as text (any line end), or nothing when it is missing or unreadable.
    static std::optional<QStringList> GetFileContent(const QString& filePath);

    const QString& SciezkaDoPliku() const { return fSciezkaDoPliku; }
    QChar Separator() const { return fSeparator; }
    // The decoded text of the file last loaded.
    const QString& ZawartoscPliku() const { return fZawartoscPliku; }
    TKodowanieCSV Kodowanie() const { return fKodowanie; }
    // Why the last load failed, in the user's words; empty after a good load.
    const QString& BladOdczytu() const { return fBladOdczytu; }

    // ---- the same from memory (the window, the tests and the fuzz target use these) ---------
    // Bytes to text by the rules above; `kodowanie` receives what was chosen.
    static QString Dekoduj(const QByteArray& bajty, TKodowanieCSV* kodowanie = nullptr);
    static QChar WykryjSeparator(const QString& tekst);
    static TTablicaCSV Parsuj(const QString& tekst, QChar separator);
    // The same, with what was noticed about each row (one entry per row of the table) and, when
    // the table is too large to be read, an empty table and the reason in `blad`.
    static TTablicaCSV Parsuj(const QString& tekst, QChar separator, QList<TWierszCSV>* wiersze, QString* blad);
    // Splits into lines at CR LF, LF and CR (a final line end gives no empty last line).
    static QStringList PodzielNaLinie(const QString& tekst);

    // Files larger than this are refused with a message instead of being read into memory.
    static constexpr qint64 kMaksymalnyRozmiarPliku = 256ll * 1024 * 1024;
    // A statement has a few dozen columns and a data file six; a household's twenty years of
    // entries are a few million cells.
    static constexpr int kMaksymalnieKolumn = 1000;
    static constexpr qint64 kMaksymalnieKomorek = 4'000'000;

    // What Read noticed about each row of the table it returned.
    const QList<TWierszCSV>& Wiersze() const { return fWiersze; }

private:
    bool Wczytaj(const QString& filePath);

    QString fSciezkaDoPliku;
    QChar fSeparator = QLatin1Char(';');
    QString fZawartoscPliku;
    TKodowanieCSV fKodowanie = TKodowanieCSV::Utf8;
    QString fBladOdczytu;
    QList<TWierszCSV> fWiersze;
};
