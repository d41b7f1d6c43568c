#pragma once
// Our thin layer over the SQLite C library: the connection, prepared statements, transactions
// that roll back unless committed, a result table read wholly into memory, and the one error type
// of the database layer.
//
// Destructors never throw: a statement is finalised, an uncommitted transaction rolled back and
// an open connection closed whatever happened before.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The error of the database layer.  It carries a text meant for the user (after the program's
// own explanation).
class EBladBazy : public std::runtime_error {
public:
    // `kod`: the SQLite result code behind the error, 0 when the error is the program's own.
    explicit EBladBazy(const QString& tekst, int kod = 0);
    const QString& Tekst() const noexcept { return fTekst; }
    int Kod() const noexcept { return fKod; }
    // The file is held by another connection (SQLITE_BUSY or SQLITE_LOCKED).
    bool Zajety() const noexcept;

private:
    QString fTekst;
    int fKod = 0;
};

// The name of an SQLite result code ("SQLITE_CONSTRAINT") for error texts.
QString NazwaKoduSQLite(int kod);
// A Polish sentence that explains the result codes a user can meet (a file that is not a
// database, a damaged, busy or read-only file, a full disk, a file that cannot be opened, an
// input/output error); empty for the others.
QString ObjasnienieKoduSQLite(int kod);

// How long a statement waits for another connection to let go of the file before it fails.
inline constexpr int kCzasOczekiwaniaNaPlikMs = 2000;

class TPolaczenie;

// A prepared statement.  Columns are read straight from the current row; text comes as UTF-8.
class TPolecenie {
public:
    TPolecenie(TPolaczenie& baza, const QString& sql);
    TPolecenie(TPolaczenie& baza, const char* sqlUtf8);
    // The first statement of UTF-8 text that may hold several; `reszta` gets where the next one
    // begins.  Text of blanks and comments alone gives an empty statement (it has no handle).
    TPolecenie(TPolaczenie& baza, const char* sqlUtf8, int dlugosc, const char** reszta);
    ~TPolecenie();
    TPolecenie(const TPolecenie&) = delete;
    TPolecenie& operator=(const TPolecenie&) = delete;
    TPolecenie(TPolecenie&& o) noexcept;
    TPolecenie& operator=(TPolecenie&&) = delete;

    // Steps once: true while a row is available, false when the statement is done.
    bool Krok();
    // Steps to completion (statements that return no rows, or whose rows are not wanted).
    void Wykonaj();
    // Makes the statement ready for another run and clears its parameters.
    void Resetuj();

    // Parameters count from 1, as in SQLite.
    void Powiaz(int nr, int wartosc);
    void Powiaz(int nr, long long wartosc);
    void Powiaz(int nr, double wartosc);
    // A null QString binds NULL; the text is copied by SQLite.
    void Powiaz(int nr, const QString& wartosc);
    void PowiazTekst(int nr, const char* utf8, int dlugosc);
    void PowiazNull(int nr);

    int IloscKolumn() const;
    QString NazwaKolumny(int k) const;
    // The position of a column named so (ASCII case ignored), or -1.
    int IndeksKolumny(const char* nazwa) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL of the current row.
    int Typ(int k) const;
    bool JestNull(int k) const;
    int Int(int k) const;
    long long Int64(int k) const;
    double Double(int k) const;
    // NULL and the empty text give a null QString.
    QString Tekst(int k) const;
    // The UTF-8 bytes of the value (valid until the next step); nullptr for NULL.
    const char* TekstUtf8(int k, int& dlugosc) const;

    const QString& Sql() const { return fSql; }
    sqlite3_stmt* Uchwyt() const { return fStmt; }

private:
    void Przygotuj(const QByteArray& sql);
    [[noreturn]] void Rzuc(int kod, const char* kontekst) const;

    TPolaczenie* fBaza = nullptr;
    sqlite3_stmt* fStmt = nullptr;
    QString fSql;
};

// A query result held wholly in memory, every value as text: integers in decimal, reals with
// the decimal comma, text as stored, NULL as the empty text.  A cursor walks the rows.
class TTabelaWynikow {
public:
    TTabelaWynikow() = default;
    // Reads every row of the statement from its current position.
    explicit TTabelaWynikow(TPolecenie& polecenie);

    int IloscWierszy() const { return fIloscWierszy; }
    int IloscKolumn() const { return static_cast<int>(fKolumny.size()); }
    const QStringList& Kolumny() const { return fKolumny; }
    QString NazwaKolumny(int k) const { return fKolumny.value(k); }
    // Position of a column (case ignored), -1 when the result lacks it.
    int IndeksKolumny(const QString& nazwa) const;

    // Cursor.
    void NaPoczatek() { fKursor = 0; }
    void NaKoniec() { fKursor = fIloscWierszy > 0 ? fIloscWierszy - 1 : 0; }
    void Nastepny() {
        if (fKursor < fIloscWierszy) ++fKursor;
    }
    void Poprzedni() {
        if (fKursor >= 0) --fKursor;
    }
    // True when the cursor stands past the last row or before the first one.
    bool Koniec() const { return fKursor >= fIloscWierszy || fKursor < 0; }
    int Wiersz() const { return fKursor; }
    void UstawWiersz(int w) { fKursor = w; }

    // The value of a column of the current row.  A column the result lacks raises
    // "Field not found in dataset: " followed by the name.
    QString Pole(const QString& nazwa) const;
    QString Pole(int kolumna) const;
    // Any cell.
    QString Wartosc(int wiersz, int kolumna) const;

private:
    QStringList fKolumny;
    std::vector<QString> fWartosci;  // row after row
    int fIloscWierszy = 0;
    int fKursor = 0;
};

// The open SQLite file.
class TPolaczenie {
public:
    TPolaczenie() = default;
    ~TPolaczenie();
    TPolaczenie(const TPolaczenie&) = delete;
    TPolaczenie& operator=(const TPolaczenie&) = delete;

    // How the file is opened: created when missing (and written), written, or only read (then
    // SQLite writes nothing to it and refuses every statement that would).
    enum class TDostep { TworzenieIZapis, Zapis, Odczyt };
    // Opens the file, by default creating an empty database when it does not exist.
    void Otworz(const QString& plik, TDostep dostep = TDostep::TworzenieIZapis);
    // Rolls back an open transaction, then closes the file.
    void Zamknij() noexcept;
    bool Otwarte() const { return fDb != nullptr; }
    const QString& Plik() const { return fPlik; }

    // Runs statement text to completion (several statements are allowed).
    void Wykonaj(const QString& sql);
    // Reads the whole result of a query.
    std::unique_ptr<TTabelaWynikow> Zapytanie(const QString& sql);
    // The first column of the first row as a number (0 without rows).
    long long Liczba(const QString& sql);

    void RozpocznijTransakcje();
    void ZatwierdzTransakcje();
    void WycofajTransakcje() noexcept;
    bool WTransakcji() const;

    long long OstatnieId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE, and by all of them since the file was
    // opened (counted on this connection only).
    long long ZmienioneWiersze() const;
    long long ZmienioneWierszeRazem() const;
    sqlite3* Uchwyt() const { return fDb; }

    // The error text of a failed call: the context, the code and its name, the statement and
    // SQLite's message.
    QString TekstBledu(const QString& kontekst, int kod, const QString& sql) const;

private:
    sqlite3* fDb = nullptr;
    QString fPlik;
};

// BEGIN on creation; ROLLBACK on destruction unless committed.
class TTransakcja {
public:
    explicit TTransakcja(TPolaczenie& baza);
    ~TTransakcja();
    TTransakcja(const TTransakcja&) = delete;
    TTransakcja& operator=(const TTransakcja&) = delete;

    void Zatwierdz();

private:
    TPolaczenie& fBaza;
    bool fZakonczona = false;
};
