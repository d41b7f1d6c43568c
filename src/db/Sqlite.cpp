/*
 * Wraps the SQLite C library in Qt-friendly classes. TPolaczenie owns one sqlite3 handle.
 * TPolecenie prepares a statement on it and steps through its rows, and TTabelaWynikow copies
 * every row of a stepped statement into strings. TTransakcja begins a transaction and rolls it
 * back on destruction unless it was committed. Each failure becomes an EBladBazy carrying the
 * SQLite code and a Polish text built by TekstBledu. Statements keep a pointer to their connection
 * and use it to prepare and to report errors, so the connection must be open when they are built
 * and must outlive them.
 */
#include "db/Sqlite.h"

#include <QLocale>

#include <sqlite3.h>

#include <cstring>

EBladBazy::EBladBazy(const QString& tekst, int kod)
    : std::runtime_error(tekst.toStdString()), fTekst(tekst), fKod(kod) {}

bool EBladBazy::Zajety() const noexcept {
    // Extended result codes keep the primary code in the low byte, so for example
    // SQLITE_BUSY_SNAPSHOT masks down to SQLITE_BUSY and still counts as busy.
    const int podstawowy = fKod & 0xff;
    return podstawowy == SQLITE_BUSY || podstawowy == SQLITE_LOCKED;
}

// Returns a null string for codes without a Polish explanation; SposobBledu relies on that
// emptiness to fall back to SQLite's own message.
QString ObjasnienieKoduSQLite(int kod) {
    switch (kod & 0xff) {
    case SQLITE_NOTADB: return QStringLiteral("Plik nie jest bazą danych.");
    case SQLITE_CORRUPT: return QStringLiteral("Plik bazy danych jest uszkodzony.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Plik bazy danych jest zajęty przez inny program (albo inną kopię tego programu).");
    case SQLITE_READONLY: return QStringLiteral("Plik bazy danych można tylko odczytać, zapis jest niemożliwy.");
    case SQLITE_FULL: return QStringLiteral("Na dysku zabrakło miejsca.");
    case SQLITE_CANTOPEN: return QStringLiteral("Nie można otworzyć pliku bazy danych.");
    case SQLITE_IOERR: return QStringLiteral("Błąd odczytu lub zapisu na dysku.");
    case SQLITE_PERM: return QStringLiteral("Brak uprawnień dostępu do pliku bazy danych.");
    case SQLITE_NOMEM: return QStringLiteral("Zabrakło pamięci.");
    default: return QString();
    }
}

QString NazwaKoduSQLite(int kod) {
    switch (kod & 0xff) {
    case SQLITE_OK: return QStringLiteral("SQLITE_OK");
    case SQLITE_ERROR: return QStringLiteral("SQLITE_ERROR");
    case SQLITE_INTERNAL: return QStringLiteral("SQLITE_INTERNAL");
    case SQLITE_PERM: return QStringLiteral("SQLITE_PERM");
    case SQLITE_ABORT: return QStringLiteral("SQLITE_ABORT");
    case SQLITE_BUSY: return QStringLiteral("SQLITE_BUSY");
    case SQLITE_LOCKED: return QStringLiteral("SQLITE_LOCKED");
    case SQLITE_NOMEM: return QStringLiteral("SQLITE_NOMEM");
    case SQLITE_READONLY: return QStringLiteral("SQLITE_READONLY");
    case SQLITE_INTERRUPT: return QStringLiteral("SQLITE_INTERRUPT");
    case SQLITE_IOERR: return QStringLiteral("SQLITE_IOERR");
    case SQLITE_CORRUPT: return QStringLiteral("SQLITE_CORRUPT");
    case SQLITE_NOTFOUND: return QStringLiteral("SQLITE_NOTFOUND");
    case SQLITE_FULL: return QStringLiteral("SQLITE_FULL");
    case SQLITE_CANTOPEN: return QStringLiteral("SQLITE_CANTOPEN");
    case SQLITE_PROTOCOL: return QStringLiteral("SQLITE_PROTOCOL");
    case SQLITE_EMPTY: return QStringLiteral("SQLITE_EMPTY");
    case SQLITE_SCHEMA: return QStringLiteral("SQLITE_SCHEMA");
    case SQLITE_TOOBIG: return QStringLiteral("SQLITE_TOOBIG");
    case SQLITE_CONSTRAINT: return QStringLiteral("SQLITE_CONSTRAINT");
    case SQLITE_MISMATCH: return QStringLiteral("SQLITE_MISMATCH");
    case SQLITE_MISUSE: return QStringLiteral("SQLITE_MISUSE");
    case SQLITE_NOLFS: return QStringLiteral("SQLITE_NOLFS");
    case SQLITE_AUTH: return QStringLiteral("SQLITE_AUTH");
    case SQLITE_FORMAT: return QStringLiteral("SQLITE_FORMAT");
    case SQLITE_RANGE: return QStringLiteral("SQLITE_RANGE");
    case SQLITE_NOTADB: return QStringLiteral("SQLITE_NOTADB");
    case SQLITE_NOTICE: return QStringLiteral("SQLITE_NOTICE");
    case SQLITE_WARNING: return QStringLiteral("SQLITE_WARNING");
    case SQLITE_ROW: return QStringLiteral("SQLITE_ROW");
    case SQLITE_DONE: return QStringLiteral("SQLITE_DONE");
    // Unknown primary codes print the full unmasked code passed in, not the masked value.
    default: return QStringLiteral("SQLITE_%1").arg(kod);
    }
}

namespace {

// A real as text with the decimal comma, as short as reads back exactly.
QString TekstLiczbyRzeczywistej(double v) {
    // FloatingPointShortest picks the fewest digits that still round-trip, so 0.1 gives "0.1",
    // which becomes "0,1"; large values can come out in exponent form such as "1e+20".
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// SQLite's own message, led by the Polish explanation of its code when there is one.
QString SposobBledu(int kod, const QString& komunikat) {
    const QString objasnienie = ObjasnienieKoduSQLite(kod);
    if (objasnienie.isEmpty()) return komunikat;
    return objasnienie + QStringLiteral(" (") + komunikat + QStringLiteral(")");
}

// ASCII-only case folding on NUL-terminated strings: bytes outside A–Z, including UTF-8 sequences,
// must match exactly.
bool RowneBezWielkosciLiter(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a);
        unsigned char y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
        // x equals y here, so a zero means both strings ended together.
        if (x == 0) return true;
    }
}

}  // namespace

// ---- TPolecenie ---------------------------------------------------------------------------------

TPolecenie::TPolecenie(TPolaczenie& baza, const QString& sql) : fBaza(&baza), fSql(sql) {
    // The bytes are prepared from a UTF-8 copy, while fSql keeps the original text for error
    // messages.
    Przygotuj(sql.toUtf8());
}

TPolecenie::TPolecenie(TPolaczenie& baza, const char* sqlUtf8)
    : fBaza(&baza), fSql(QString::fromUtf8(sqlUtf8)) {
    Przygotuj(QByteArray(sqlUtf8));
}

// Prepares only the first statement in the given byte range and sets *reszta to where the next one
// starts, so a caller can walk a multi-statement script. A range holding only blanks or a comment
// prepares successfully with a null fStmt, which Krok treats as having no rows.
TPolecenie::TPolecenie(TPolaczenie& baza, const char* sqlUtf8, int dlugosc, const char** reszta) : fBaza(&baza) {
    *reszta = sqlUtf8 + dlugosc;
    if (!fBaza->Otwarte()) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta."));
    const int kod = sqlite3_prepare_v2(fBaza->Uchwyt(), sqlUtf8, dlugosc, &fStmt, reszta);
    // fSql holds only this statement's text, from the start up to the tail, trimmed, for error
    // messages.
    fSql = QString::fromUtf8(sqlUtf8, static_cast<int>(*reszta - sqlUtf8)).trimmed();
    if (kod != SQLITE_OK) {
        // On failure the message shows the whole given range instead of the part up to the tail.
        fSql = QString::fromUtf8(sqlUtf8, dlugosc).trimmed();
        if (fStmt) {
            sqlite3_finalize(fStmt);
            fStmt = nullptr;
        }
        Rzuc(kod, "Nie udało się przygotować polecenia SQL");
    }
}

// The source is left with a null statement, so only one object finalizes it.
TPolecenie::TPolecenie(TPolecenie&& o) noexcept
    : fBaza(o.fBaza), fStmt(o.fStmt), fSql(std::move(o.fSql)) {
    o.fStmt = nullptr;
}

TPolecenie::~TPolecenie() {
    if (fStmt) sqlite3_finalize(fStmt);
}

// The explicit byte length means no terminating NUL is needed. With a null tail pointer, any text
// after the first statement is ignored.
void TPolecenie::Przygotuj(const QByteArray& sql) {
    if (!fBaza->Otwarte())
        throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta.\r\n") + fSql);
    int kod = sqlite3_prepare_v2(fBaza->Uchwyt(), sql.constData(), static_cast<int>(sql.size()),
                                 &fStmt, nullptr);
    if (kod != SQLITE_OK) {
        if (fStmt) {
            sqlite3_finalize(fStmt);
            fStmt = nullptr;
        }
        Rzuc(kod, "Nie udało się przygotować polecenia SQL");
    }
}

// TekstBledu reads the connection's latest error message, so this must run right after the failing
// SQLite call.
void TPolecenie::Rzuc(int kod, const char* kontekst) const {
    throw EBladBazy(fBaza->TekstBledu(QString::fromUtf8(kontekst), kod, fSql), kod);
}

// Returns true while a row is available and false once the statement is done.
bool TPolecenie::Krok() {
    if (!fStmt) return false;  // an empty statement text (only blanks or a comment)
    int kod = sqlite3_step(fStmt);
    if (kod == SQLITE_ROW) return true;
    if (kod == SQLITE_DONE) return false;
    // The error itself is the one of the step; reset only clears the statement.
    QString tekst = fBaza->TekstBledu(QStringLiteral("Nie udało się wykonać polecenia SQL"), kod, fSql);
    // After the reset the statement can be stepped again from its start.
    sqlite3_reset(fStmt);
    throw EBladBazy(tekst, kod);
}

// Steps to completion and discards any rows, for statements run only for their effect.
void TPolecenie::Wykonaj() {
    while (Krok()) {
    }
}

// Clearing the bindings leaves every parameter NULL until it is bound again.
void TPolecenie::Resetuj() {
    if (!fStmt) return;
    sqlite3_reset(fStmt);
    sqlite3_clear_bindings(fStmt);
}

// Parameter numbers start at 1. An out-of-range number makes SQLite return an error, which is
// thrown.
void TPolecenie::Powiaz(int nr, int wartosc) {
    int kod = sqlite3_bind_int(fStmt, nr, wartosc);
    if (kod != SQLITE_OK) Rzuc(kod, "Nie udało się powiązać parametru polecenia SQL");
}

void TPolecenie::Powiaz(int nr, long long wartosc) {
    int kod = sqlite3_bind_int64(fStmt, nr, wartosc);
    if (kod != SQLITE_OK) Rzuc(kod, "Nie udało się powiązać parametru polecenia SQL");
}

void TPolecenie::Powiaz(int nr, double wartosc) {
    int kod = sqlite3_bind_double(fStmt, nr, wartosc);
    if (kod != SQLITE_OK) Rzuc(kod, "Nie udało się powiązać parametru polecenia SQL");
}

void TPolecenie::Powiaz(int nr, const QString& wartosc) {
    // A null QString binds SQL NULL, while an empty non-null one binds empty text.
    if (wartosc.isNull()) {
        PowiazNull(nr);
        return;
    }
    QByteArray b = wartosc.toUtf8();
    PowiazTekst(nr, b.constData(), static_cast<int>(b.size()));
}

void TPolecenie::PowiazTekst(int nr, const char* utf8, int dlugosc) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may be freed as soon as
    // this returns.
    int kod = sqlite3_bind_text(fStmt, nr, utf8, dlugosc, SQLITE_TRANSIENT);
    if (kod != SQLITE_OK) Rzuc(kod, "Nie udało się powiązać parametru polecenia SQL");
}

void TPolecenie::PowiazNull(int nr) {
    int kod = sqlite3_bind_null(fStmt, nr);
    if (kod != SQLITE_OK) Rzuc(kod, "Nie udało się powiązać parametru polecenia SQL");
}

// A null statement from blank SQL reports zero columns, so the column helpers below see nothing.
int TPolecenie::IloscKolumn() const { return fStmt ? sqlite3_column_count(fStmt) : 0; }

QString TPolecenie::NazwaKolumny(int k) const {
    return fStmt ? QString::fromUtf8(sqlite3_column_name(fStmt, k)) : QString();
}

// Returns the first column whose name matches ignoring ASCII case, or -1 if none matches.
int TPolecenie::IndeksKolumny(const char* nazwa) const {
    int n = IloscKolumn();
    for (int k = 0; k < n; ++k) {
        const char* c = sqlite3_column_name(fStmt, k);
        if (c && RowneBezWielkosciLiter(c, nazwa)) return k;
    }
    return -1;
}

// These accessors use 0-based column indices and are meaningful only after Krok has returned true.
int TPolecenie::Typ(int k) const { return sqlite3_column_type(fStmt, k); }
bool TPolecenie::JestNull(int k) const { return sqlite3_column_type(fStmt, k) == SQLITE_NULL; }
int TPolecenie::Int(int k) const { return sqlite3_column_int(fStmt, k); }
long long TPolecenie::Int64(int k) const { return sqlite3_column_int64(fStmt, k); }
double TPolecenie::Double(int k) const { return sqlite3_column_double(fStmt, k); }

// Both SQL NULL and empty text come back as a null QString.
QString TPolecenie::Tekst(int k) const {
    int n = 0;
    const char* s = TekstUtf8(k, n);
    if (!s || n == 0) return QString();
    return QString::fromUtf8(s, n);
}

const char* TPolecenie::TekstUtf8(int k, int& dlugosc) const {
    const unsigned char* s = sqlite3_column_text(fStmt, k);
    // The byte count is asked for after sqlite3_column_text, so it measures the UTF-8 form just
    // produced.
    dlugosc = s ? sqlite3_column_bytes(fStmt, k) : 0;
    return reinterpret_cast<const char*>(s);
}

// ---- TTabelaWynikow -----------------------------------------------------------------------------

TTabelaWynikow::TTabelaWynikow(TPolecenie& polecenie) {
    // Steps the statement to its end and stores every value as text, row by row. Integers are
    // written in decimal, reals with a decimal comma, and NULL as a null QString.
    const int n = polecenie.IloscKolumn();
    for (int k = 0; k < n; ++k) fKolumny << polecenie.NazwaKolumny(k);
    while (polecenie.Krok()) {
        for (int k = 0; k < n; ++k) {
            switch (polecenie.Typ(k)) {
            case SQLITE_INTEGER:
                fWartosci.push_back(QString::number(polecenie.Int64(k)));
                break;
            case SQLITE_FLOAT:
                fWartosci.push_back(TekstLiczbyRzeczywistej(polecenie.Double(k)));
                break;
            case SQLITE_NULL:
                fWartosci.emplace_back();
                break;
            // Covers SQLITE_TEXT and SQLITE_BLOB; blobs are read through the text accessor.
            default:
                fWartosci.push_back(polecenie.Tekst(k));
                break;
            }
        }
        // fWartosci ends up with fIloscWierszy times the column count entries.
        ++fIloscWierszy;
    }
}

// Same first-match, case-insensitive rule as TPolecenie::IndeksKolumny, but over the stored column
// names.
int TTabelaWynikow::IndeksKolumny(const QString& nazwa) const {
    for (int k = 0; k < fKolumny.size(); ++k)
        if (fKolumny[k].compare(nazwa, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

QString TTabelaWynikow::Pole(const QString& nazwa) const {
    int k = IndeksKolumny(nazwa);
    if (k < 0) throw EBladBazy(QStringLiteral("Field not found in dataset: ") + nazwa);
    return Pole(k);
}

// Reads from the row at fKursor; Wartosc throws if that row is out of range.
QString TTabelaWynikow::Pole(int kolumna) const { return Wartosc(fKursor, kolumna); }

QString TTabelaWynikow::Wartosc(int wiersz, int kolumna) const {
    if (kolumna < 0 || kolumna >= IloscKolumn())
        throw EBladBazy(QStringLiteral("Field not found in dataset: ") + QString::number(kolumna));
    if (wiersz < 0 || wiersz >= fIloscWierszy)
        throw EBladBazy(QStringLiteral("Brak bieżącego wiersza w wyniku zapytania."));
    // Values are stored row-major: with 3 columns, row 2 column 1 is at index 2*3+1 = 7.
    return fWartosci[static_cast<std::size_t>(wiersz) * fKolumny.size() + kolumna];
}

// ---- TPolaczenie --------------------------------------------------------------------------------

TPolaczenie::~TPolaczenie() { Zamknij(); }

// Any open connection is closed first, which rolls back its open transaction. Odczyt opens
// read-only, Zapis opens an existing file for writing, and any other mode also creates the file.
void TPolaczenie::Otworz(const QString& plik, TDostep dostep) {
    Zamknij();
    QByteArray nazwa = plik.toUtf8();
    sqlite3* db = nullptr;
    const int flagi = dostep == TDostep::Odczyt  ? SQLITE_OPEN_READONLY
                      : dostep == TDostep::Zapis ? SQLITE_OPEN_READWRITE
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLITE_OPEN_NOMUTEX leaves the connection unserialized, so one connection must not be used
    // from several threads at once.
    int kod = sqlite3_open_v2(nazwa.constData(), &db, flagi | SQLITE_OPEN_NOMUTEX, nullptr);
    if (kod != SQLITE_OK) {
        // A failed open can still hand back a handle that carries the message; it is read first
        // and then closed.
        QString komunikat = db ? QString::fromUtf8(sqlite3_errmsg(db))
                               : QString::fromUtf8(sqlite3_errstr(kod));
        if (db) sqlite3_close(db);
        throw EBladBazy(QStringLiteral("Nie udało się otworzyć pliku bazy danych \"") + plik +
                            QStringLiteral("\": ") + SposobBledu(kod, komunikat),
                        kod);
    }
    // With extended codes switched on, errors report the detailed code; other functions here mask
    // the low byte to get the primary code.
    sqlite3_extended_result_codes(db, 1);
    // A file another connection holds for a moment is waited for instead of failing at once.
    sqlite3_busy_timeout(db, kCzasOczekiwaniaNaPlikMs);
    fDb = db;
    fPlik = plik;
}

// Uncommitted changes are rolled back before closing. sqlite3_close_v2 defers the actual close
// while statements are still unfinalized.
void TPolaczenie::Zamknij() noexcept {
    if (!fDb) return;
    WycofajTransakcje();
    sqlite3_close_v2(fDb);
    fDb = nullptr;
}

// The result looks like "context (kod N, SQLITE_X)", then the statement on its own line when one
// is given, then the explained message.
QString TPolaczenie::TekstBledu(const QString& kontekst, int kod, const QString& sql) const {
    QString komunikat = fDb ? QString::fromUtf8(sqlite3_errmsg(fDb)) : QString::fromUtf8(sqlite3_errstr(kod));
    QString tekst = kontekst + QStringLiteral(" (kod ") + QString::number(kod) + QStringLiteral(", ") +
                    NazwaKoduSQLite(kod) + QStringLiteral(")");
    if (!sql.isEmpty()) tekst += QStringLiteral("\r\nPolecenie: ") + sql;
    tekst += QStringLiteral("\r\n") + SposobBledu(kod, komunikat);
    return tekst;
}

void TPolaczenie::Wykonaj(const QString& sql) {
    if (!fDb) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta.\r\n") + sql);
    QByteArray b = sql.toUtf8();
    char* blad = nullptr;
    // sqlite3_exec runs each statement in the text in order and stops at the first error; changes
    // from earlier statements stay in place.
    int kod = sqlite3_exec(fDb, b.constData(), nullptr, nullptr, &blad);
    if (kod != SQLITE_OK) {
        QString komunikat = blad ? QString::fromUtf8(blad) : QString::fromUtf8(sqlite3_errstr(kod));
        sqlite3_free(blad);
        // sqlite3_exec returns only the primary code. The extended code is used only when its low
        // byte agrees, so a leftover code from another call is not reported.
        const int rozszerzony = sqlite3_extended_errcode(fDb);
        if ((rozszerzony & 0xff) == (kod & 0xff)) kod = rozszerzony;
        throw EBladBazy(QStringLiteral("Nie udało się wykonać polecenia SQL (kod ") + QString::number(kod) +
                            QStringLiteral(", ") + NazwaKoduSQLite(kod) + QStringLiteral(")\r\nPolecenie: ") +
                            sql + QStringLiteral("\r\n") + SposobBledu(kod, komunikat),
                        kod);
    }
}

std::unique_ptr<TTabelaWynikow> TPolaczenie::Zapytanie(const QString& sql) {
    TPolecenie p(*this, sql);
    return std::make_unique<TTabelaWynikow>(p);
}

// Returns the first column of the first row, or 0 when there is no row; a NULL value also reads as
// 0.
long long TPolaczenie::Liczba(const QString& sql) {
    TPolecenie p(*this, sql);
    return p.Krok() ? p.Int64(0) : 0;
}

void TPolaczenie::RozpocznijTransakcje() {
    // An open transaction shows as autocommit being off.
    if (WTransakcji()) throw EBladBazy(QStringLiteral("Transaction already open"));
    Wykonaj(QStringLiteral("BEGIN TRANSACTION;"));
}

// No check is made here; COMMIT with no transaction open fails in SQLite and Wykonaj throws.
void TPolaczenie::ZatwierdzTransakcje() { Wykonaj(QStringLiteral("COMMIT;")); }

void TPolaczenie::WycofajTransakcje() noexcept {
    // Being noexcept, the ROLLBACK result is ignored; it runs only while a transaction is actually
    // open.
    if (fDb && !sqlite3_get_autocommit(fDb)) sqlite3_exec(fDb, "ROLLBACK;", nullptr, nullptr, nullptr);
}

bool TPolaczenie::WTransakcji() const { return fDb && !sqlite3_get_autocommit(fDb); }

// Returns -1 when closed and SQLite's rowid otherwise, which is 0 if nothing has been inserted.
long long TPolaczenie::OstatnieId() const { return fDb ? sqlite3_last_insert_rowid(fDb) : -1; }

// Counts only the rows changed by the most recent INSERT, UPDATE or DELETE; the next function
// counts all changes since open.
long long TPolaczenie::ZmienioneWiersze() const { return fDb ? sqlite3_changes64(fDb) : 0; }

long long TPolaczenie::ZmienioneWierszeRazem() const { return fDb ? sqlite3_total_changes64(fDb) : 0; }

// ---- TTransakcja --------------------------------------------------------------------------------

TTransakcja::TTransakcja(TPolaczenie& baza) : fBaza(baza) { fBaza.RozpocznijTransakcje(); }

// A commit that threw never set fZakonczona, so that case is rolled back here as well.
TTransakcja::~TTransakcja() {
    if (!fZakonczona) fBaza.WycofajTransakcje();
}

void TTransakcja::Zatwierdz() {
    fBaza.ZatwierdzTransakcje();
    // Marked finished only after COMMIT succeeded.
    fZakonczona = true;
}
