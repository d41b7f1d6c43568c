/*
 * Builds the list of raw-view commands (object name, caption, queried table or view, heading) and
 * finds one by its object name. It also reads every row of a table, view or prepared statement
 * into TDaneSurowe. TDaneSurowe keeps each column as parallel arrays of SQLite type codes and
 * 64-bit values, with all texts packed into one byte string and repeated texts stored once. Cells
 * become QString only when Wartosc asks for them. Rodzaj classifies a column, and WartoscTypowana
 * and Klucz derive sort values and filter keys from that class. CzytajMomentSurowy turns date-time
 * texts into days since 30 December 1899, both to mark a text column as Data and to sort it.
 */
#include "db/WidokiSurowe.h"

#include "db/Sqlite.h"

#include <QLocale>

#include <sqlite3.h>

#include <QDate>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

QString Tabela(const QString& caption) {
    return QStringLiteral("Tabela \"") + caption + QStringLiteral("\" w bazie danych");
}

QString Widok(const QString& caption) { return QStringLiteral("Widok \"") + caption + QStringLiteral("\" w bazie danych"); }

}  // namespace

// The entries keep the order of the page's buttons, and `nazwa` is what PobierzDaneSurowe queries.
// The view entries and the frequencies table use fixed names, and the structure button queries
// sqlite_master.
QList<TWidokSurowy> WidokiSurowe(const TPlikiDB& p) {
    auto c = [&](TTabele t) { return p.PobierzCaptionTabeli(t); };
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {
        {s("mi_DB_Wydatki"), s("Wydatki"), p.TabNameWydatki(), Tabela(c(Wydatki))},
        {s("mi_DB_Oszczednosci"), s("Oszczędności"), p.TabNameOszczednosci(), Tabela(c(Oszczednosci))},
        {s("mi_DB_Przychody"), s("Przychody"), p.TabNamePrzychody(), Tabela(c(Przychody))},
        {s("mi_DB_Osoby"), s("Osoby"), p.TabNameOsoby(), Tabela(c(Osoby))},
        {s("mi_DB_KategorieOszczednosci"), s("Kategorie Oszczędności"), p.TabNameKategorieOszczednosci(),
         Tabela(c(Kategorie_Oszczednosci))},
        {s("mi_DB_KategorieWydatki"), s("Kategorie Wydatki"), p.TabNameKategorieWydatkow(), Tabela(c(Kategorie_Wydatki))},
        {s("mi_DB_KategoriePrzychody"), s("Kategorie Przychody"), p.TabNameKategoriePrzychodow(),
         Tabela(c(Kategorie_Przychody))},
        {s("mi_DB_HistoriaPrzelewow"), s("Historia przelewów oszczędności"), p.TabNameHistoriaPrzelewowOszczednosci(),
         Tabela(s("Historia przelewów"))},
        {s("mi_DB_ZleceniaStale"), s("Zlecenia stałe"), p.TabNameZleceniaStale(), Tabela(s("Zlecenia stałe"))},
        {s("mi_DB_HistoriaZlecenStalych"), s("Historia zleceń stałych"), p.TabNameHistoriaZlecenStalych(),
         Tabela(s("Historia zleceń stałych"))},
        {s("mi_DB_Czestotliwosci"), s("Częstotliwości zleceń"), s("Czestotliwosci"), Tabela(s("Częstotliwości zleceń"))},
        {s("mi_DB_StanyOszczednosci"), s("Stany oszczędności"), p.TabNameStanOszczednosci(),
         Tabela(c(StanyOszczednosci))},
        {s("mi_DB_Plany"), s("Plany"), p.TabNamePlany(), Tabela(c(Plany))},
        {s("mi_DB_Ograniczenia"), s("Ograniczenia"), p.TabNameOgraniczenia(), Tabela(c(Ograniczenia))},
        {s("mi_DB_Lokaty"), s("Lokaty"), p.TabNameLokaty(), Tabela(c(Lokaty))},
        {s("btn_DB_StrukturaBazy"), s("STRUKTURA BAZY"), s("sqlite_master"), s("Struktura bazy danych")},
        {s("mi_DB_vWydatki"), s("vWydatki"), s("vWydatki"), Widok(c(Wydatki))},
        {s("mi_DB_vPrzychody"), s("vPrzychody"), s("vPrzychody"), Widok(c(Przychody))},
        {s("mi_DB_vOszczednosci"), s("vOszczędności"), s("vOszczednosci"), Widok(c(Oszczednosci))},
        {s("mi_DB_vHistoriaZlecenStalych"), s("vHistoria zleceń stałych"), s("vHistoriaZlecenStalych"),
         Widok(s("Historia zleceń stałych"))},
        {s("mi_DB_vZleceniaStale"), s("vZlecenia stałe"), s("vZleceniaStale"), Widok(s("Zlecenia stałe"))},
        {s("mi_DB_vHistoriaPrzelewowOszczednosci"), s("vHistoria przelewów oszczędności"),
         s("vHistoriaPrzelewowOszczednosci"), Widok(c(HistoriaPrzelewow))},
        {s("mi_DB_vHistoriaPrzychodowRozchodow"), s("vHistoria przychodów i rozchodów"),
         s("vHistoriaPrzychodowRozchodow"), Widok(s("Historia przychodów i rozchodów"))},
    };
}

// Returns a pointer into `widoki`, which is valid only while that list lives unchanged. When
// object names repeat, the first match wins.
const TWidokSurowy* ZnajdzWidokSurowy(const QList<TWidokSurowy>& widoki, const QString& polecenie) {
    for (const TWidokSurowy& w : widoki)
        if (w.polecenie == polecenie) return &w;
    return nullptr;
}

// A one-letter name is only upper-cased, and an empty name comes back as it is.
QString NaglowekKolumnySurowej(const QString& nazwa) {
    if (nazwa.isEmpty()) return nazwa;
    return nazwa.left(1).toUpper() + nazwa.mid(1).toLower();
}

// ---- the rows of a raw view ------------------------------------------------------------------

struct TDaneSurowe::TKolumna {
    // Each kind has its own bit, so a column of a single kind has exactly one bit set in
    // `rodzaje`, which Klucz tests.
    enum : unsigned { kCalkowite = 1, kRzeczywiste = 2, kTeksty = 4 };
    std::vector<unsigned char> typy;     // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_NULL
    // A NULL cell stores 0 here.
    std::vector<std::int64_t> wartosci;  // the integer, the bits of the real, or the text's place
    std::string teksty;                  // each text as its length (4 bytes) and its bytes
    unsigned rodzaje = 0;                // the kinds seen besides NULL
    // Whether every text reads as a moment: worked out when first asked (a sort), not while the
    // rows are read, as most views are never sorted.
    mutable std::optional<bool> daty;

    // Texts that repeat (descriptions, moments of a day) are stored once while that pays: a
    // column whose texts hardly repeat (comments) stops looking after a while.
    std::unordered_map<std::uint64_t, std::int64_t> powtorzone;
    bool szukajPowtorzen = true;
    // `proby` counts the texts offered for lookup and `trafienia` the repeats found.
    long long proby = 0, trafienia = 0;

    // `miejsce` is the offset of a 4-byte length prefix in `teksty`. The view points into
    // `teksty`, so any later append may invalidate it.
    std::string_view Tekst(std::int64_t miejsce) const {
        std::uint32_t n = 0;
        std::memcpy(&n, teksty.data() + miejsce, sizeof n);
        return {teksty.data() + miejsce + sizeof n, n};
    }
    // Returns the offset of the text's length prefix, either of an earlier equal text or of a
    // fresh copy appended now.
    std::int64_t DodajTekst(std::string_view t) {
        std::uint64_t skrot = 0;
        if (szukajPowtorzen) {
            // On the 2048th lookup, fewer than 512 repeats so far (a quarter) ends the search for
            // good and frees the map. That call's text is appended as a new copy.
            if (++proby == 2048 && trafienia < proby / 4) {
                szukajPowtorzen = false;
                powtorzone = {};
            } else {
                skrot = std::hash<std::string_view>{}(t);
                auto it = powtorzone.find(skrot);
                // An equal hash with a different text falls through, and the text is stored again.
                if (it != powtorzone.end() && Tekst(it->second) == t) {
                    ++trafienia;
                    return it->second;
                }
            }
        }
        const auto miejsce = static_cast<std::int64_t>(teksty.size());
        const auto n = static_cast<std::uint32_t>(t.size());
        teksty.append(reinterpret_cast<const char*>(&n), sizeof n);
        teksty.append(t.data(), t.size());
        // The map stops growing at 65536 entries: later distinct texts are still stored but never
        // reused. On a hash collision, emplace keeps the first text's slot.
        if (szukajPowtorzen && powtorzone.size() < 65536) powtorzone.emplace(skrot, miejsce);
        return miejsce;
    }
};

namespace {

// Gives the shortest round-trip form with a decimal comma, e.g. 2.5 becomes "2,5" and 1e20 becomes
// "1e+20".
QString TekstRzeczywistej(double v) {
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Reads between `najmniej` and `najwiecej` decimal digits, leaving `p` after the last one. For
// example "07-" read with 1..2 gives 7 and stops at '-'. Returns false when too few digits were
// found, but `p` has still moved.
bool Cyfry(const char*& p, const char* koniec, int najmniej, int najwiecej, int& wynik) {
    int n = 0;
    wynik = 0;
    while (p < koniec && n < najwiecej && *p >= '0' && *p <= '9') {
        wynik = wynik * 10 + (*p++ - '0');
        ++n;
    }
    return n >= najmniej;
}

}  // namespace

bool CzytajMomentSurowy(const char* tekst, std::size_t dlugosc, double& dni) {
    const char* p = tekst;
    const char* koniec = tekst + dlugosc;
    int rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0;
    // The year takes exactly four digits, the month and day one or two, so "2024-1-5" is accepted.
    if (!Cyfry(p, koniec, 4, 4, rok) || p == koniec || *p++ != '-' || !Cyfry(p, koniec, 1, 2, miesiac) ||
        p == koniec || *p++ != '-' || !Cyfry(p, koniec, 1, 2, dzien))
        return false;
    double ulamek = 0;
    if (p != koniec) {
        if (*p != ' ' && *p != 'T') return false;
        ++p;
        // Minutes need exactly two digits. Seconds are allowed only after minutes, and a fraction
        // only after seconds.
        if (!Cyfry(p, koniec, 1, 2, godzina) || p == koniec || *p++ != ':' || !Cyfry(p, koniec, 2, 2, minuta))
            return false;
        if (p != koniec) {
            if (*p++ != ':' || !Cyfry(p, koniec, 2, 2, sekunda)) return false;
            if (p != koniec) {
                if (*p++ != '.') return false;
                double skala = 0.1;
                const char* cyfry = p;
                for (; p < koniec && *p >= '0' && *p <= '9'; ++p, skala /= 10) ulamek += (*p - '0') * skala;
                // A fraction must have at least one digit and end the text.
                if (p == cyfry || p != koniec) return false;
            }
        }
        // Only the time gets range checks here; QDate rejects impossible dates such as 2023-02-30.
        if (godzina > 23 || minuta > 59 || sekunda > 59) return false;
    }
    const QDate data(rok, miesiac, dzien);
    if (!data.isValid()) return false;
    static const qint64 kPoczatek = QDate(1899, 12, 30).toJulianDay();
    // Worked example: "1900-01-01 12:00" is 2 days after the epoch plus 43200/86400, giving 2.5.
    dni = static_cast<double>(data.toJulianDay() - kPoczatek) + (godzina * 3600 + minuta * 60 + sekunda + ulamek) / 86400.0;
    return true;
}

// These members are defaulted here, where TKolumna is complete, because a vector of an incomplete
// type cannot be destroyed or moved in the header.
TDaneSurowe::TDaneSurowe() = default;
TDaneSurowe::~TDaneSurowe() = default;
TDaneSurowe::TDaneSurowe(TDaneSurowe&&) noexcept = default;
TDaneSurowe& TDaneSurowe::operator=(TDaneSurowe&&) noexcept = default;

// There are no bounds checks: `wiersz` must lie in [0, wierszy) and `kolumna` in [0,
// kolumny.size()).
QString TDaneSurowe::Wartosc(int wiersz, int kolumna) const {
    const TKolumna& k = fKolumny[static_cast<std::size_t>(kolumna)];
    const auto w = static_cast<std::size_t>(wiersz);
    switch (k.typy[w]) {
    case SQLITE_INTEGER: return QString::number(static_cast<long long>(k.wartosci[w]));
    case SQLITE_FLOAT: return TekstRzeczywistej(std::bit_cast<double>(k.wartosci[w]));
    case SQLITE_TEXT: {
        const std::string_view t = k.Tekst(k.wartosci[w]);
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    // This branch covers SQLITE_NULL, which reads as an empty QString.
    default: return QString();
    }
}

TDaneSurowe::TRodzajKolumny TDaneSurowe::Rodzaj(int kolumna) const {
    const TKolumna& k = fKolumny[static_cast<std::size_t>(kolumna)];
    // No bits means only NULLs or no rows. Without the text bit the column holds integers and/or
    // reals. Texts mixed with numbers make it Tekst.
    if (k.rodzaje == 0) return TRodzajKolumny::Pusta;
    if (!(k.rodzaje & TKolumna::kTeksty)) return TRodzajKolumny::Liczba;
    if (k.rodzaje != TKolumna::kTeksty) return TRodzajKolumny::Tekst;
    // A column of texts only is checked once, stopping at the first text that is not a moment,
    // such as an empty text. The answer is cached in the mutable `daty`, so a sort calling this
    // per cell pays only once.
    if (!k.daty) {
        bool daty = true;
        double dni = 0;
        for (std::size_t w = 0; daty && w < k.typy.size(); ++w) {
            if (k.typy[w] != SQLITE_TEXT) continue;
            const std::string_view t = k.Tekst(k.wartosci[w]);
            daty = CzytajMomentSurowy(t.data(), t.size(), dni);
        }
        k.daty = daty;
    }
    return *k.daty ? TRodzajKolumny::Data : TRodzajKolumny::Tekst;
}

// Calls Rodzaj for every cell, which is cheap after the first call thanks to the cache. Integers
// become doubles, while reals are restored from their stored bits.
bool TDaneSurowe::WartoscTypowana(int wiersz, int kolumna, double& v) const {
    const TKolumna& k = fKolumny[static_cast<std::size_t>(kolumna)];
    const auto w = static_cast<std::size_t>(wiersz);
    switch (Rodzaj(kolumna)) {
    case TRodzajKolumny::Liczba:
        if (k.typy[w] == SQLITE_INTEGER) v = static_cast<double>(k.wartosci[w]);
        else if (k.typy[w] == SQLITE_FLOAT) v = std::bit_cast<double>(k.wartosci[w]);
        else return false;
        return true;
    case TRodzajKolumny::Data: {
        if (k.typy[w] != SQLITE_TEXT) return false;
        const std::string_view t = k.Tekst(k.wartosci[w]);
        return CzytajMomentSurowy(t.data(), t.size(), v);
    }
    default: return false;
    }
}

bool TDaneSurowe::Klucz(int wiersz, int kolumna, long long& klucz) const {
    const TKolumna& k = fKolumny[static_cast<std::size_t>(kolumna)];
    const auto w = static_cast<std::size_t>(wiersz);
    // One kind only: an integer's key could otherwise meet a text's place.
    if (k.typy[w] == SQLITE_NULL || (k.rodzaje & (k.rodzaje - 1)) != 0) return false;
    // Gives the integer itself, a real's bit pattern or a text's offset.
    klucz = k.wartosci[w];
    return true;
}

TDaneSurowe PobierzDaneSurowe(TPolaczenie& baza, const QString& nazwa) {
    QString n = nazwa;
    // Embedded quotes are doubled so the name stays one identifier, e.g. a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString tabela = QStringLiteral("\"") + n + QStringLiteral("\"");
    // A table's largest rowid (one step down its tree) is about its row count: the columns are
    // sized once instead of growing by copies.  A view has none.
    long long oczekiwanych = 0;
    // A failing estimate is ignored; the real query below still raises its own error.
    try {
        oczekiwanych = baza.Liczba(QStringLiteral("SELECT max(rowid) FROM ") + tabela);
    } catch (const EBladBazy&) {
    }
    TPolecenie p(baza, QStringLiteral("SELECT * FROM ") + tabela);
    // A negative estimate reserves nothing, and the cap of 4,000,000 bounds the up-front
    // allocation.
    return TDaneSurowe::Czytaj(p, std::clamp(oczekiwanych, 0LL, 4'000'000LL));
}

// With 0 nothing is reserved, and the columns grow as rows arrive.
TDaneSurowe CzytajDaneSurowe(TPolecenie& p) { return TDaneSurowe::Czytaj(p, 0); }

TDaneSurowe TDaneSurowe::Czytaj(TPolecenie& p, long long oczekiwanych) {
    TDaneSurowe d;
    const int kolumn = p.IloscKolumn();
    // Column names are taken before stepping, so a statement with no rows still yields its
    // headings.
    for (int k = 0; k < kolumn; ++k) d.kolumny << p.NazwaKolumny(k);
    d.fKolumny.resize(static_cast<std::size_t>(kolumn));
    for (TDaneSurowe::TKolumna& c : d.fKolumny) {
        c.typy.reserve(static_cast<std::size_t>(oczekiwanych));
        c.wartosci.reserve(static_cast<std::size_t>(oczekiwanych));
    }
    sqlite3_stmt* s = p.Uchwyt();
    while (p.Krok()) {
        // Each row appends exactly one entry to `typy` and `wartosci` of every column, keeping all
        // columns aligned with `wierszy`.
        for (int k = 0; k < kolumn; ++k) {
            TDaneSurowe::TKolumna& c = d.fKolumny[static_cast<std::size_t>(k)];
            switch (sqlite3_column_type(s, k)) {
            case SQLITE_NULL:
                c.typy.push_back(SQLITE_NULL);
                c.wartosci.push_back(0);
                break;
            case SQLITE_INTEGER:
                c.typy.push_back(SQLITE_INTEGER);
                c.wartosci.push_back(sqlite3_column_int64(s, k));
                c.rodzaje |= TDaneSurowe::TKolumna::kCalkowite;
                break;
            case SQLITE_FLOAT:
                c.typy.push_back(SQLITE_FLOAT);
                c.wartosci.push_back(std::bit_cast<std::int64_t>(sqlite3_column_double(s, k)));
                c.rodzaje |= TDaneSurowe::TKolumna::kRzeczywiste;
                break;
            // This branch takes SQLITE_TEXT and SQLITE_BLOB alike.
            default: {
                // Blobs are shown as their bytes, as the general query shows them.
                const char* bajty = reinterpret_cast<const char*>(sqlite3_column_text(s, k));
                // sqlite3_column_bytes is called after sqlite3_column_text so that the length
                // matches the converted text.
                const auto dlugosc = static_cast<std::size_t>(sqlite3_column_bytes(s, k));
                // A null pointer, as for a zero-length blob, is stored as an empty text.
                const std::string_view t(bajty ? bajty : "", bajty ? dlugosc : 0);
                c.typy.push_back(SQLITE_TEXT);
                c.wartosci.push_back(c.DodajTekst(t));
                c.rodzaje |= TDaneSurowe::TKolumna::kTeksty;
                break;
            }
            }
        }
        ++d.wierszy;
    }
    return d;
}
