// Loading the tables of the data file into the collections.
//
// The whole file is read at every start, so rows go straight from the statement into the
// records: no intermediate text, one allocation per record, text decoded only where there is
// text.  After a save, expenses and incomes read only the rows that changed (Przeladowanie.h);
// the other lists are small and are read whole.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"
#include "db/DataBazy.h"
#include "db/OpisyBazy.h"
#include "db/PrzeladowanieMigawki.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>
#include <strings.h>

namespace {

const QString kBrakKolekcji =
    QStringLiteral("Nie udało się wczytać danych z bazy, Kolekcje Danych nie są poprawnie zainicjalizowane.");

// The link shown as the description of the deposits summary entry.
const QString kOpisWpisuLokat =
    QStringLiteral("<a href=\"https://www.money.pl/banki/rankingi/lokaty/\">Ranking lokat bankowych</a>");

// Equal texts read from one table share one text.  A household writes the same few comments
// again and again ("Biedronka", "czynsz za mieszkanie"), and a million expenses hold a million
// comments: shared, each costs the record a pointer.  A record given another text later gets a
// text of its own; a shared one is never changed.  The table stops growing at a size that bounds
// what it holds while a table is read: texts that come after that are read each on its own.
class TPulaTekstow {
public:
    TTekstWspolny Tekst(const char* s, int n) {
        const QByteArray klucz = QByteArray::fromRawData(s, n);
        if (auto it = fTeksty.constFind(klucz); it != fTeksty.constEnd()) return *it;
        TTekstWspolny t(QString::fromUtf8(s, n));
        if (fTeksty.size() < kNajwiecej) fTeksty.insert(QByteArray(s, n), t);
        return t;
    }

private:
    static constexpr qsizetype kNajwiecej = 1 << 14;
    QHash<QByteArray, TTekstWspolny> fTeksty;
};

// Reads the rows of one table query, column by name, with the conversions of the data file.
class TCzytnik {
public:
    TCzytnik(TPolaczenie& baza, const QString& sql, const QString& tabela)
        : fPolecenie(baza, sql), fTabela(tabela) {}

    // The position of a column; a column the query lacks is an error.
    int Kolumna(const char* nazwa) const {
        int k = fPolecenie.IndeksKolumny(nazwa);
        if (k < 0) throw EBladBazy(QStringLiteral("Field not found in dataset: ") + QString::fromUtf8(nazwa));
        return k;
    }

    bool Krok() { return fPolecenie.Krok(); }
    void Powiaz(int nr, long long wartosc) { fPolecenie.Powiaz(nr, wartosc); }
    void Resetuj() { fPolecenie.Resetuj(); }

    int Int(int k) const { return static_cast<int>(Int64(k)); }

    // Values are read through the column's sqlite3_value: one call into SQLite per column
    // instead of two or three (the connection is used by this thread only).
    long long Int64(int k) const {
        sqlite3_value* w = Wartosc(k);
        switch (sqlite3_value_type(w)) {
        case SQLITE_INTEGER:
            return sqlite3_value_int64(w);
        case SQLITE_FLOAT: {
            double d = sqlite3_value_double(w);
            long long l = static_cast<long long>(d);
            if (static_cast<double>(l) == d) return l;
            break;
        }
        case SQLITE_TEXT: {
            int n = 0;
            const char* s = Przytnij(TekstUtf8(w, n), n);
            long long l = 0;
            auto [koniec, ec] = std::from_chars(s, s + n, l);
            if (n > 0 && ec == std::errc() && koniec == s + n) return l;
            break;
        }
        default:
            break;
        }
        Blad(k, "liczbą całkowitą");
    }

    double Real(int k) const {
        sqlite3_value* w = Wartosc(k);
        switch (sqlite3_value_type(w)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_value_double(w);
        case SQLITE_TEXT: {
            int n = 0;
            const char* s = Przytnij(TekstUtf8(w, n), n);
            char bufor[64];
            if (n > 0 && n < static_cast<int>(sizeof bufor)) {
                std::memcpy(bufor, s, static_cast<std::size_t>(n));
                std::replace(bufor, bufor + n, ',', '.');
                double d = 0.0;
                auto [koniec, ec] = std::from_chars(bufor, bufor + n, d);
                if (ec == std::errc() && koniec == bufor + n) return d;
            }
            break;
        }
        default:
            break;
        }
        Blad(k, "liczbą");
    }

    TDateTime Data(int k) const {
        sqlite3_value* w = Wartosc(k);
        if (sqlite3_value_type(w) == SQLITE_TEXT) {
            int n = 0;
            const char* s = TekstUtf8(w, n);
            TDateTime wynik;
            if (datybazy::Czytaj(s, n, wynik)) return wynik;
        }
        Blad(k, "datą");
    }

    bool Flaga(int k) const {
        sqlite3_value* w = Wartosc(k);
        switch (sqlite3_value_type(w)) {
        case SQLITE_INTEGER:
            return sqlite3_value_int64(w) != 0;
        case SQLITE_FLOAT:
            return sqlite3_value_double(w) != 0.0;
        case SQLITE_TEXT: {
            int n = 0;
            const char* s = Przytnij(TekstUtf8(w, n), n);
            if (n == 4 && strncasecmp(s, "true", 4) == 0) return true;
            if (n == 5 && strncasecmp(s, "false", 5) == 0) return false;
            long long l = 0;
            auto [koniec, ec] = std::from_chars(s, s + n, l);
            if (n > 0 && ec == std::errc() && koniec == s + n) return l != 0;
            break;
        }
        default:
            break;
        }
        Blad(k, "wartością logiczną");
    }

    // NULL and the empty text give a null QString.
    QString Tekst(int k) const {
        sqlite3_value* w = Wartosc(k);
        if (sqlite3_value_type(w) == SQLITE_NULL) return QString();
        int n = 0;
        const char* s = TekstUtf8(w, n);
        if (!s || n == 0) return QString();
        return QString::fromUtf8(s, n);
    }
    // The same as a text shared with the equal ones the table handed out before.
    TTekstWspolny Tekst(int k, TPulaTekstow& pula) const {
        sqlite3_value* w = Wartosc(k);
        if (sqlite3_value_type(w) == SQLITE_NULL) return TTekstWspolny();
        int n = 0;
        const char* s = TekstUtf8(w, n);
        if (!s || n == 0) return TTekstWspolny();
        return pula.Tekst(s, n);
    }

private:
    sqlite3_value* Wartosc(int k) const { return sqlite3_column_value(fPolecenie.Uchwyt(), k); }
    static const char* TekstUtf8(sqlite3_value* w, int& n) {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(w));
        n = s ? sqlite3_value_bytes(w) : 0;
        return s;
    }
    static const char* Przytnij(const char* s, int& n) {
        if (!s) {
            n = 0;
            return "";
        }
        while (n > 0 && (*s == ' ' || *s == '\t')) {
            ++s;
            --n;
        }
        while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
        return s;
    }

    [[noreturn]] void Blad(int k, const char* czym) const {
        QString wartosc = fPolecenie.JestNull(k) ? QStringLiteral("NULL") : fPolecenie.Tekst(k);
        // The row by its id, so that the user can find it.
        const int kolumnaId = fPolecenie.IndeksKolumny("Id");
        const QString wiersz = kolumnaId >= 0 && kolumnaId != k
                                   ? QStringLiteral(" wiersza o Id ") + fPolecenie.Tekst(kolumnaId)
                                   : QString();
        throw EBladBazy(QStringLiteral("Nie udało się wczytać tabeli \"") + fTabela + QStringLiteral("\": wartość \"") +
                        wartosc + QStringLiteral("\" w kolumnie \"") + fPolecenie.NazwaKolumny(k) + QStringLiteral("\"") +
                        wiersz + QStringLiteral(" nie jest ") + QString::fromUtf8(czym) + QStringLiteral("."));
    }

    TPolecenie fPolecenie;
    QString fTabela;
};

long long IloscWierszy(TPolaczenie& baza, const QString& tabela) {
    return baza.Liczba(QStringLiteral("SELECT count(*) FROM \"") + tabela + QStringLiteral("\";"));
}

// The columns of expenses and incomes, and the record of the current row.
struct TKolumnyWydatkow {
    int id, kat, ile, osz, data, osoba, kom, zl, zal;
    explicit TKolumnyWydatkow(const TCzytnik& c)
        : id(c.Kolumna("Id")), kat(c.Kolumna("IdKategoriaWydatki")), ile(c.Kolumna("Ile")),
          osz(c.Kolumna("IdKategoriaOszczednosci")), data(c.Kolumna("Data")), osoba(c.Kolumna("IdOsoba")),
          kom(c.Kolumna("Komentarz")), zl(c.Kolumna("ZlecenieStale")), zal(c.Kolumna("Zalacznik")) {}
    std::unique_ptr<TWydatek> Rekord(const TCzytnik& c) const {
        auto r = std::make_unique<TWydatek>(c.Int(id), c.Int(kat), c.Real(ile), c.Int(osz), c.Data(data), c.Int(osoba),
                                            QString(), BezZmian, c.Tekst(zal), c.Flaga(zl));
        r->SetKomentarzWspolny(c.Tekst(kom, komentarze));
        return r;
    }
    mutable TPulaTekstow komentarze;
};

struct TKolumnyPrzychodow {
    int id, kat, ile, osz, data, osoba, kom, zl;
    explicit TKolumnyPrzychodow(const TCzytnik& c)
        : id(c.Kolumna("Id")), kat(c.Kolumna("IdKategoriaPrzychody")), ile(c.Kolumna("Ile")),
          osz(c.Kolumna("IdKategoriaOszczednosci")), data(c.Kolumna("Data")), osoba(c.Kolumna("IdOsoba")),
          kom(c.Kolumna("Komentarz")), zl(c.Kolumna("ZlecenieStale")) {}
    std::unique_ptr<TPrzychod> Rekord(const TCzytnik& c) const {
        auto r = std::make_unique<TPrzychod>(c.Int(id), c.Int(kat), c.Real(ile), c.Int(osz), c.Data(data), c.Int(osoba),
                                             QString(), BezZmian, c.Flaga(zl));
        r->SetKomentarzWspolny(c.Tekst(kom, komentarze));
        return r;
    }
    mutable TPulaTekstow komentarze;
};

// One read transaction around the check of the counters and the reading of a large list: no
// other connection can commit in between (unless a transaction is open already).
class TOdczyt {
public:
    explicit TOdczyt(TPolaczenie& baza) {
        if (!baza.WTransakcji()) fTransakcja.emplace(baza);
    }
    void Zakoncz() {
        if (fTransakcja) fTransakcja->Zatwierdz();
        fTransakcja.reset();
    }

private:
    std::optional<TTransakcja> fTransakcja;
};

// Reloads expenses or incomes from their snapshot, reading only the rows that need it.  False,
// with the snapshot dropped, when the whole table has to be read instead.
template <class TKolumny, class T>
bool OdswiezCzesciowo(TPolaczenie& baza, TStanPrzeladowania& stan, TTabele tabela, const QString& nazwa,
                      TLista<T>& lista) {
    TMigawkaListy& m = *stan.Migawka(tabela);
    stan.Sprawdz(baza);
    if (m.wazna && stan.MoznaCzesciowo()) {
        try {
            std::optional<TCzytnik> c;  // prepared when the first row is wanted
            std::optional<TKolumny> k;
            auto czytaj = [&](int id, std::vector<std::unique_ptr<T>>& wynik) {
                if (!c) {
                    c.emplace(baza, QStringLiteral("SELECT * FROM \"") + nazwa + QStringLiteral("\" WHERE \"Id\"=?1;"),
                              nazwa);
                    k.emplace(*c);
                }
                c->Resetuj();
                c->Powiaz(1, id);
                if (c->Krok()) wynik.push_back(k->Rekord(*c));
            };
            if (przeladowanie::OdswiezZMigawki(lista, m, czytaj)) return true;
        } catch (const EBladBazy&) {
            // Read as a whole below: the loader reports what does not read.
        }
    }
    m.Uniewaznij();
    return false;
}

// A sort key of the loaders' order (newest first, equal moments by the higher id) as unsigned
// numbers: ascending keys are the loaders' order.
struct TKluczSortowania {
    std::uint64_t data;      // the moment, descending
    std::uint32_t id;        // the id, descending
    std::uint32_t wczytany;  // place among the rows as read
};

TKluczSortowania Klucz(double data, int id, std::uint32_t wczytany) {
    if (data == 0.0) data = 0.0;  // -0 and +0 are the same moment
    std::uint64_t b = std::bit_cast<std::uint64_t>(data);
    b = (b & 0x8000000000000000ULL) ? ~b : (b | 0x8000000000000000ULL);  // ascending as unsigned
    return {~b, ~(static_cast<std::uint32_t>(id) ^ 0x80000000u), wczytany};
}

bool Wczesniej(const TKluczSortowania& a, const TKluczSortowania& b) {
    return a.data != b.data ? a.data < b.data : a.id < b.id;
}

// Sorts by the keys' digits, least significant first (11 bits at a time, skipping digits that
// all keys share): a few branch-free passes instead of a comparison sort's guesses.  The ids are
// sorted too unless they already fall in the keys' order, which the passes keep for equal moments.
void SortujPozycyjnie(std::vector<TKluczSortowania>& klucze, bool idyWKolejnosci) {
    constexpr unsigned kBity = 11, kKoszyki = 1u << kBity, kMaska = kKoszyki - 1;
    std::vector<TKluczSortowania> bufor(klucze.size());
    std::vector<std::uint32_t> ile(kKoszyki + 1);
    auto przebieg = [&](auto cyfra) {
        std::fill(ile.begin(), ile.end(), 0u);
        for (const TKluczSortowania& k : klucze) ++ile[cyfra(k) + 1];
        if (ile[cyfra(klucze.front()) + 1] == klucze.size()) return;  // the same digit everywhere
        for (unsigned i = 1; i <= kKoszyki; ++i) ile[i] += ile[i - 1];
        for (const TKluczSortowania& k : klucze) bufor[ile[cyfra(k)]++] = k;
        klucze.swap(bufor);
    };
    if (!idyWKolejnosci)
        for (unsigned przesuniecie = 0; przesuniecie < 32; przesuniecie += kBity)
            przebieg([przesuniecie](const TKluczSortowania& k) { return (k.id >> przesuniecie) & kMaska; });
    for (unsigned przesuniecie = 0; przesuniecie < 64; przesuniecie += kBity)
        przebieg([przesuniecie](const TKluczSortowania& k) {
            return static_cast<std::uint32_t>(k.data >> przesuniecie) & kMaska;
        });
}

// Sorts the list, whose records lie as they were read, into the loaders' order, and notes in
// each entry of the snapshot (one per record, in the order read) the record's place in the
// sorted list.  Rows usually lie oldest first, so the keys are taken from the last row read to
// the first and the check alone is often enough.  Of what sorting needs, only the keys and the
// radix sort's buffer are held beside the list, 32 bytes a record, and only while it sorts.
template <class T>
void PosortujOdNajnowszych(TLista<T>& lista, std::vector<TMigawkaListy::TWpis>& wpisy) {
    auto& elementy = lista.Elementy();
    const std::size_t n = elementy.size();
    std::vector<TKluczSortowania> klucze;
    klucze.reserve(n);
    bool idyWKolejnosci = true;  // ids falling as the keys come (true for rows read in id order)
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t wczytany = n - 1 - i;
        const T& r = *elementy[wczytany];
        klucze.push_back(Klucz(r.Data().Wartosc(), r.Id(), static_cast<std::uint32_t>(wczytany)));
        if (i > 0 && klucze[i].id <= klucze[i - 1].id) idyWKolejnosci = false;
    }
    if (std::is_sorted(klucze.begin(), klucze.end(), Wczesniej)) {
        for (std::size_t k = 0; k < n; ++k) wpisy[klucze[k].wczytany].indeks = static_cast<std::uint32_t>(k);
        std::reverse(elementy.begin(), elementy.end());
        return;
    }
    // The entries, in the order read, hold every record, so the list lets go of them and of its
    // array while the keys are sorted (the peak of a load), and takes each back at its place.
    for (auto& r : elementy) r.release();
    std::remove_reference_t<decltype(elementy)>().swap(elementy);
    if (n < 1024)
        std::sort(klucze.begin(), klucze.end(), Wczesniej);
    else
        SortujPozycyjnie(klucze, idyWKolejnosci);
    elementy.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        TMigawkaListy::TWpis& w = wpisy[klucze[k].wczytany];
        w.indeks = static_cast<std::uint32_t>(k);
        elementy.emplace_back(const_cast<T*>(static_cast<const T*>(w.rekord)));
    }
}

// Reads a whole table of expenses or incomes, newest first, and takes the snapshot of the list.
template <class TKolumny, class T>
void WczytajCalosc(TPolaczenie& baza, const QString& nazwa, TLista<T>& lista, TMigawkaListy& m) {
    m.Uniewaznij();
    // Read in storage order and sorted here: far cheaper than SQLite's sort of a large table.
    TCzytnik c(baza, QStringLiteral("SELECT * FROM \"") + nazwa + QStringLiteral("\";"), nazwa);
    const TKolumny k(c);
    lista.Clear();
    const auto ile = static_cast<std::size_t>(std::max(0LL, IloscWierszy(baza, nazwa)));
    lista.Reserve(static_cast<int>(ile));
    std::vector<TMigawkaListy::TWpis> wpisy;
    // Room for the rows the next saves add: a reload brings the snapshot up to date in place.
    wpisy.reserve(ile + ile / 512 + 16);
    while (c.Krok()) {
        // The digest is taken while the record is at hand.
        const T* r = lista.Add(k.Rekord(c));
        wpisy.push_back({r, SkrotRekordu(*r), 0, r->Id()});
    }
    PosortujOdNajnowszych(lista, wpisy);
    m.doSprawdzenia = std::move(wpisy);
    m.wazna = true;
}


}  // namespace

// ---- entry points -------------------------------------------------------------------------------

void TProjektDB::WczytajDaneZTabelDoKolekcji(TTabele tabela) {
    if (!fKolekcje) throw EBladBazy(kBrakKolekcji);
    const TKolekcjeDanych& k = *fKolekcje;
    auto wczytaj = [&](TTabele t, bool niezapisane, bool zadana) {
        if (!niezapisane || zadana) WczytajTabele(t);
    };
    wczytaj(Kategorie_Oszczednosci, k.ZmienionoINiezapisanoKategorieOszczednosci(), tabela == Kategorie_Oszczednosci);
    wczytaj(Kategorie_Przychody, k.ZmienionoINiezapisanoKategoriePrzychody(), tabela == Kategorie_Przychody);
    wczytaj(Kategorie_Wydatki, k.ZmienionoINiezapisanoKategorieWydatki(), tabela == Kategorie_Wydatki);
    wczytaj(Wydatki, k.ZmienionoINiezapisanoWydatki(), tabela == Wydatki);
    wczytaj(Przychody, k.ZmienionoINiezapisanoPrzychody(), tabela == Przychody);
    wczytaj(Oszczednosci, k.ZmienionoINiezapisanoOszczednosci(), tabela == Oszczednosci);
    wczytaj(Osoby, k.ZmienionoINiezapisanoOsoby(), tabela == Osoby);
    wczytaj(HistoriaPrzelewow, k.ZmienionoINiezapisanoHistoriePrzelewow(), tabela == HistoriaPrzelewow);
    wczytaj(StanyOszczednosci, k.ZmienionoINiezapisanoStanyOszczednosci(), tabela == StanyOszczednosci);
    wczytaj(ZleceniaStaleWydatki, k.ZmienionoINiezapisanoZleceniaStaleWydatki(), tabela == ZleceniaStaleWydatki);
    wczytaj(ZleceniaStalePrzychody, k.ZmienionoINiezapisanoZleceniaStalePrzychody(),
            tabela == ZleceniaStalePrzychody);
    wczytaj(HistoriaZlecenStalychWydatki, k.ZmienionoINiezapisanoHistorieZlecenStalych(),
            tabela == HistoriaZlecenStalychWydatki || tabela == HistoriaZlecenStalychPrzychody);
    wczytaj(Plany, k.ZmienionoINiezapisanoPlany(), tabela == Plany);
    wczytaj(Ograniczenia, k.ZmienionoINiezapisanoOgraniczenia(), tabela == Ograniczenia);
    wczytaj(Lokaty, k.ZmienionoINiezapisanoLokaty(), tabela == Lokaty || tabela == HarmonogramyLokatBankowych);
}

void TProjektDB::WczytajDaneZTabeliDoKolekcji(TTabele tabela) {
    if (!fKolekcje) throw EBladBazy(kBrakKolekcji);
    if (!fKolekcje->ZmienionoINiezapisano(tabela)) WczytajTabele(tabela);
}

void TProjektDB::OdswiezZawartoscKolekcji(TTabele tabela) {
    if (!fKolekcje) throw EBladBazy(kBrakKolekcji);
    WczytajTabele(tabela);
}

namespace {

// The records of a small list as they were before a reload: a reload that fails half-way (a busy
// file) puts them back instead of leaving the list empty.  Only for the lists the add-ons' tails
// read back, which are small and are cleared before they are read.
template <class T>
class TZapasListy {
public:
    explicit TZapasListy(TLista<T>& lista) : fLista(lista) {
        fZapas.reserve(lista.Elementy().size());
        for (const auto& r : lista.Elementy()) fZapas.push_back(std::make_unique<T>(*r));
    }
    void Przywroc() {
        ZmienionoRekord();
        fLista.Elementy() = std::move(fZapas);
    }

private:
    TLista<T>& fLista;
    std::vector<std::unique_ptr<T>> fZapas;
};

template <class T, class F>
void ZZapasem(TLista<T>& lista, F&& wczytaj) {
    TZapasListy<T> zapas(lista);
    try {
        wczytaj();
    } catch (...) {
        zapas.Przywroc();
        throw;
    }
}

// Reads the tables' lists from the first on, each inside the spare copy of the one before.
void ZZapasemTabel(TKolekcjeDanych& k, const TTabele* tabele, std::size_t ile, const std::function<void()>& wczytaj) {
    if (ile == 0) return wczytaj();
    k.NaLiscieTabeli(*tabele, [&](auto& lista) { ZZapasem(lista, [&] { ZZapasemTabel(k, tabele + 1, ile - 1, wczytaj); }); });
}

}  // namespace

void TProjektDB::WczytajTabele(TTabele tabela) {
    const TOpisTabeliBazy& opis = OpisTabeliBazy(tabela);
    if (!opis.wczytaj) return;
    ZZapasemTabel(*fKolekcje, opis.zapas.data(), opis.zapas.size(), [&] { opis.wczytaj(*this); });
}

// ---- one loader per list ------------------------------------------------------------------------

void TProjektDB::WczytajWydatki() {
    const QString nazwa = fPlikiDB->TabNameWydatki();
    auto& lista = fKolekcje->Wydatki();
    TOdczyt odczyt(*fDataBase);
    if (!OdswiezCzesciowo<TKolumnyWydatkow>(*fDataBase, *fPrzeladowanie, Wydatki, nazwa, lista))
        WczytajCalosc<TKolumnyWydatkow>(*fDataBase, nazwa, lista, *fPrzeladowanie->Migawka(Wydatki));
    odczyt.Zakoncz();
    fKolekcje->SetZmienionoINiezapisanoWydatki(false);
}

void TProjektDB::WczytajPrzychody() {
    const QString nazwa = fPlikiDB->TabNamePrzychody();
    auto& lista = fKolekcje->Przychody();
    TOdczyt odczyt(*fDataBase);
    if (!OdswiezCzesciowo<TKolumnyPrzychodow>(*fDataBase, *fPrzeladowanie, Przychody, nazwa, lista))
        WczytajCalosc<TKolumnyPrzychodow>(*fDataBase, nazwa, lista, *fPrzeladowanie->Migawka(Przychody));
    odczyt.Zakoncz();
    fKolekcje->SetZmienionoINiezapisanoPrzychody(false);
}

void TProjektDB::WczytajOszczednosci() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Oszczednosci), fPlikiDB->TabNameOszczednosci());
    const int kId = c.Kolumna("Id"), kKat = c.Kolumna("IdKategoriaOszczednosci"), kIle = c.Kolumna("Ile"),
              kData = c.Kolumna("Data"), kKom = c.Kolumna("Komentarz"), kTyp = c.Kolumna("TypOszczednosci");
    QHash<int, std::uint32_t> wagi;
    for (const auto& kat : fKolekcje->KategorieOszczednosci()) wagi.insert(kat->Id(), kat->Waga());
    auto& lista = fKolekcje->Oszczednosci();
    lista.Clear();
    while (c.Krok()) {
        const int kat = c.Int(kKat);
        TOszczednosc* o = lista.Dodaj(c.Int(kId), kat, c.Real(kIle), c.Data(kData), c.Tekst(kKom),
                                      static_cast<TTypOszczednosci>(c.Int(kTyp)), BezZmian);
        o->SetWagaIdKatOszczednosci(wagi.value(kat, 0));
    }
    fKolekcje->SetZmienionoINiezapisanoOszczednosci(false);
    SetPokazujLokatyWOszczednosciach(fPokazujLokatyWOszczednosciach);
}

void TProjektDB::WczytajKategorieWydatkow() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Kategorie_Wydatki), fPlikiDB->TabNameKategorieWydatkow());
    const int kId = c.Kolumna("Id"), kOpis = c.Kolumna("Opis"), kUs = c.Kolumna("Usuniety"), kWaga = c.Kolumna("Waga");
    auto& lista = fKolekcje->KategorieWydatki();
    lista.Clear();
    while (c.Krok())
        lista.Dodaj(c.Int(kId), c.Tekst(kOpis), c.Flaga(kUs), BezZmian, static_cast<std::uint32_t>(c.Int64(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategorieWydatki(false);
}

void TProjektDB::WczytajKategoriePrzychodow() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Kategorie_Przychody), fPlikiDB->TabNameKategoriePrzychodow());
    const int kId = c.Kolumna("Id"), kOpis = c.Kolumna("Opis"), kUs = c.Kolumna("Usuniety"), kWaga = c.Kolumna("Waga");
    auto& lista = fKolekcje->KategoriePrzychody();
    lista.Clear();
    while (c.Krok())
        lista.Dodaj(c.Int(kId), c.Tekst(kOpis), c.Flaga(kUs), BezZmian, static_cast<std::uint32_t>(c.Int64(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategoriePrzychody(false);
}

void TProjektDB::WczytajKategorieOszczednosci() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Kategorie_Oszczednosci), fPlikiDB->TabNameKategorieOszczednosci());
    const int kId = c.Kolumna("Id"), kOpis = c.Kolumna("Opis"), kUs = c.Kolumna("Usuniety"),
              kMoz = c.Kolumna("MoznaZaplacic"), kDlug = c.Kolumna("Dlug"), kWaga = c.Kolumna("Waga");
    auto& lista = fKolekcje->KategorieOszczednosci();
    lista.Clear();
    auto& zyski = fKolekcje->ZyskiZLokatDoDodaniaJakoPrzychod();
    while (c.Krok()) {
        TKategoriaOszczednosci* k = lista.Dodaj(c.Int(kId), c.Tekst(kOpis), c.Flaga(kUs), c.Flaga(kMoz),
                                                c.Flaga(kDlug), BezZmian, static_cast<std::uint32_t>(c.Int64(kWaga)));
        if (!zyski.contains(k->Id())) zyski.insert(k->Id(), 0.0);
    }
    fKolekcje->SetZmienionoINiezapisanoKategorieOszczednosci(false);
}

void TProjektDB::WczytajOsoby() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Osoby), fPlikiDB->TabNameOsoby());
    const int kId = c.Kolumna("Id"), kImie = c.Kolumna("Imie"), kNazw = c.Kolumna("Nazwisko"),
              kPseud = c.Kolumna("Pseudonim"), kAdres = c.Kolumna("Adres"), kTel = c.Kolumna("Telefon"),
              kWaga = c.Kolumna("Waga"), kUs = c.Kolumna("Usuniety");
    auto& lista = fKolekcje->Osoby();
    lista.Clear();
    while (c.Krok())
        lista.Dodaj(c.Int(kId), c.Tekst(kImie), c.Tekst(kNazw), c.Tekst(kPseud), c.Tekst(kAdres), c.Tekst(kTel),
                    c.Flaga(kUs), BezZmian, static_cast<std::uint32_t>(c.Int64(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoOsoby(false);
}

void TProjektDB::WczytajHistoriePrzelewow() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(HistoriaPrzelewow), fPlikiDB->TabNameHistoriaPrzelewowOszczednosci());
    const int kIle = c.Kolumna("Ile"), kZ = c.Kolumna("IdKategoriaOszczednosciFrom"),
              kNa = c.Kolumna("IdKategoriaOszczednosciTo"), kData = c.Kolumna("Data"), kKom = c.Kolumna("Komentarz"),
              kId = c.Kolumna("Id");
    auto& lista = fKolekcje->HistoriaPrzelewow();
    lista.Clear();
    while (c.Krok())
        lista.Dodaj(c.Int(kId), c.Real(kIle), c.Int(kZ), c.Int(kNa), c.Data(kData), c.Tekst(kKom), BezZmian);
    fKolekcje->SetZmienionoINiezapisanoHistoriePrzelewow(false);
}

void TProjektDB::WczytajStanyOszczednosci() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(StanyOszczednosci), fPlikiDB->TabNameStanOszczednosci());
    const int kStan = c.Kolumna("Stan"), kData = c.Kolumna("Data"), kId = c.Kolumna("Id");
    auto& lista = fKolekcje->StanyOszczednosci();
    lista.Clear();
    while (c.Krok()) lista.Dodaj(c.Int(kId), c.Real(kStan), c.Data(kData), BezZmian);
    fKolekcje->SetZmienionoINiezapisanoStanyOszczednosci(false);
}

void TProjektDB::WczytajZleceniaStale(TTabele tabela) {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(tabela), fPlikiDB->TabNameZleceniaStale());
    const int kId = c.Kolumna("Id"), kKat = c.Kolumna("IdKategorii"), kOsz = c.Kolumna("IdOszczednosci"),
              kNazwa = c.Kolumna("Nazwa"), kKwota = c.Kolumna("Kwota"), kCz = c.Kolumna("Czestotliwosc"),
              kTyp = c.Kolumna("TypZleceniaStalego"), kData = c.Kolumna("Data"), kAkt = c.Kolumna("Aktywne");
    const bool wydatki = tabela == ZleceniaStaleWydatki;
    auto& lista = wydatki ? fKolekcje->ZleceniaStaleWydatki() : fKolekcje->ZleceniaStalePrzychody();
    lista.Clear();
    while (c.Krok()) {
        TZlecenieStale* z = lista.Dodaj();
        z->SetId(c.Int(kId));
        z->SetIdKategorii(c.Int(kKat));
        z->SetIdOszczednosci(c.Int(kOsz));
        z->SetNazwa(c.Tekst(kNazwa));
        z->SetKwota(c.Real(kKwota));
        z->SetCzestotliwosc(static_cast<TCzestotliwosc>(c.Int(kCz)));
        z->SetTypZleceniaStalego(static_cast<std::int8_t>(c.Int(kTyp)));
        z->SetData(c.Data(kData));
        z->SetAktywne(c.Flaga(kAkt));
        z->SetZmiany(BezZmian);
    }
    if (wydatki)
        fKolekcje->SetZmienionoINiezapisanoZleceniaStaleWydatki(false);
    else
        fKolekcje->SetZmienionoINiezapisanoZleceniaStalePrzychody(false);
}

void TProjektDB::WczytajHistorieZlecenStalych() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(HistoriaZlecenStalychWydatki), fPlikiDB->TabNameHistoriaZlecenStalych());
    const int kId = c.Kolumna("Id"), kKat = c.Kolumna("IdKategorii"), kZl = c.Kolumna("IdZleceniaStalego"),
              kOsz = c.Kolumna("IdOszczednosci"), kKwota = c.Kolumna("Kwota"), kCz = c.Kolumna("Czestotliwosc"),
              kTyp = c.Kolumna("TypZleceniaStalego"), kData = c.Kolumna("Data"), kKom = c.Kolumna("Komentarz"),
              kOsoba = c.Kolumna("IdOsoba");
    auto& lista = fKolekcje->HistoriaZlecenStalych();
    lista.Clear();
    while (c.Krok()) {
        TZlecenieStale* z = lista.Dodaj();
        z->SetId(c.Int(kId));
        z->SetIdKategorii(c.Int(kKat));
        z->SetIdZleceniaStalego(c.Int(kZl));
        z->SetIdOszczednosci(c.Int(kOsz));
        z->SetKwota(c.Real(kKwota));
        z->SetCzestotliwosc(static_cast<TCzestotliwosc>(c.Int(kCz)));
        z->SetTypZleceniaStalego(static_cast<std::int8_t>(c.Int(kTyp)));
        z->SetData(c.Data(kData));
        z->SetKomentarz(c.Tekst(kKom));
        z->SetIdOsoba(c.Int(kOsoba));
        z->SetZmiany(BezZmian);
    }
    fKolekcje->SetZmienionoINiezapisanoHistorieZlecenStalych(false);
}

void TProjektDB::WczytajPlany() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Plany), fPlikiDB->TabNamePlany());
    const int kId = c.Kolumna("Id"), kNazwa = c.Kolumna("Nazwa"), kKwota = c.Kolumna("Kwota"),
              kKat = c.Kolumna("IdKategorii"), kWyk = c.Kolumna("Wykonany"), kDod = c.Kolumna("DodanyDoKolekcji"),
              kTyp = c.Kolumna("TypPlanu"), kData = c.Kolumna("Data"), kKom = c.Kolumna("Komentarz");
    auto& lista = fKolekcje->Plany();
    lista.Clear();
    while (c.Krok()) {
        TPlan* p = lista.Dodaj(c.Int(kId), c.Tekst(kNazwa), c.Real(kKwota), c.Int(kKat),
                               static_cast<std::int8_t>(c.Int(kTyp)), c.Data(kData), c.Tekst(kKom), BezZmian);
        p->SetWykonany(c.Flaga(kWyk));
        p->SetDodanyDoKolekcji(c.Flaga(kDod));
    }
    fKolekcje->SetZmienionoINiezapisanoPlany(false);
}

void TProjektDB::WczytajOgraniczenia() {
    TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Ograniczenia), fPlikiDB->TabNameOgraniczenia());
    const int kId = c.Kolumna("Id"), kKat = c.Kolumna("IdKategoriiWydatku"), kMies = c.Kolumna("MaxMiesiac"),
              kRok = c.Kolumna("MaxRok"), kData = c.Kolumna("Data"), kRokOgr = c.Kolumna("RokOgraniczenia");
    auto& lista = fKolekcje->Ograniczenia();
    lista.Clear();
    while (c.Krok()) {
        TOgraniczenie* o = lista.Dodaj(c.Int(kKat), c.Real(kMies), c.Real(kRok),
                                       static_cast<std::uint16_t>(c.Int(kRokOgr)), BezZmian);
        o->SetId(c.Int(kId));
        o->SetData(c.Data(kData));
    }
    fKolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
}

void TProjektDB::WczytajLokatyIHarmonogramy() {
    {
        TCzytnik c(*fDataBase, ZapytanieDlaTabeli(Lokaty), fPlikiDB->TabNameLokaty());
        const int kId = c.Kolumna("Id"), kNazwa = c.Kolumna("Nazwa"), kKwota = c.Kolumna("Kwota"),
                  kStart = c.Kolumna("DataRozpoczecia"), kOkres = c.Kolumna("OkresLokaty"),
                  kJedn = c.Kolumna("JednostkaLokaty"), kHarm = c.Kolumna("IdHarmonogramLokaty"),
                  kAkt = c.Kolumna("Aktywna");
        auto& lista = fKolekcje->Lokaty();
        lista.Clear();
        while (c.Krok())
            lista.Dodaj(c.Int(kId), c.Tekst(kNazwa), c.Real(kKwota), c.Data(kStart).Dzien(),
                        static_cast<std::uint16_t>(c.Int(kOkres)), static_cast<std::int8_t>(c.Int(kJedn)),
                        c.Int(kHarm), c.Flaga(kAkt), BezZmian);
    }
    {
        TCzytnik c(*fDataBase, ZapytanieDlaTabeli(HarmonogramyLokatBankowych), fPlikiDB->TabNameHarmonogramyLokat());
        const int kId = c.Kolumna("Id"), kNazwa = c.Kolumna("Nazwa"), kBank = c.Kolumna("Bank"),
                  kOkres = c.Kolumna("OkresDepozytu"), kStale = c.Kolumna("OprocentowanieStaleWCalymOkresieLokaty"),
                  kKonto = c.Kolumna("WymaganeKontoOsobisteWTymBanku"),
                  kZerw = c.Kolumna("MozliwoscWczesniejszegoZerwaniaLokaty"),
                  kWar = c.Kolumna("WarunkiWczesniejszegoZerwaniaLokaty"), kPoz = c.Kolumna("PozostaleInformacje"),
                  kData = c.Kolumna("DataDodania"), kJedn = c.Kolumna("JednostkaDepozytu"),
                  kKap = c.Kolumna("Kapitalizacja"), kProc = c.Kolumna("OprocentowanieWSkaliRoku"),
                  kMin = c.Kolumna("KwotaMinimalna"), kMax = c.Kolumna("KwotaMaksymalna"),
                  kUz = c.Kolumna("HarmonogramDodanyPrzezUzytkownika");
        auto& lista = fKolekcje->HarmonogramyLokatBankowych();
        lista.Clear();
        while (c.Krok()) {
            THarmonogramLokatyBankowej* h = lista.Dodaj();
            h->SetId(c.Int(kId));
            h->SetNazwaHarmonogramu(c.Tekst(kNazwa));
            h->SetBank(c.Tekst(kBank));
            h->SetOkresDepozytu(static_cast<std::uint32_t>(c.Int64(kOkres)));
            h->SetOprocentowanieStaleWCalymOkresieLokaty(c.Flaga(kStale));
            h->SetWymaganeKontoOsobisteWTymBanku(c.Flaga(kKonto));
            h->SetMozliwoscWczesniejszegoZerwaniaLokaty(c.Flaga(kZerw));
            h->SetWarunkiWczesniejszegoZerwaniaLokaty(c.Tekst(kWar));
            h->SetPozostaleInformacje(c.Tekst(kPoz));
            h->SetDataDodaniaModyfikacji(c.Data(kData));
            h->SetJednostkaDepozytu(static_cast<std::int8_t>(c.Int(kJedn)));
            h->SetKapitalizacja(static_cast<std::int8_t>(c.Int(kKap)));
            h->SetOprocentowanieWSkaliRoku(c.Real(kProc));
            h->SetKwotaMinimalna(c.Real(kMin));
            h->SetKwotaMaksymalna(c.Real(kMax));
            h->SetHarmonogramDodanyPrzezUzytkownika(c.Flaga(kUz));
            h->SetZmiany(BezZmian);
        }
    }
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}

// ---- the deposits summary entry -----------------------------------------------------------------

void TProjektDB::SetPokazujLokatyWOszczednosciach(bool pokazuj) {
    // Without collections there is no savings list to show the deposits in.
    fPokazujLokatyWOszczednosciach = pokazuj && fKolekcje;
    OdswiezWpisLokat();
}

void TProjektDB::OdswiezWpisLokat() {
    if (!fKolekcje) return;
    auto& lista = fKolekcje->Oszczednosci();
    for (int i = 0; i < lista.Count(); ++i)
        if (lista[i]->IsReadOnly()) {
            lista.Delete(i);
            break;
        }
    if (!fPokazujLokatyWOszczednosciach) return;
    const TDateTime teraz = TDateTime::Teraz();
    double suma = 0.0;
    for (const auto& l : fKolekcje->Lokaty())
        if (l->Zmiany() != Usunieto && !l->Zakonczona()) suma += l->Kwota();
    TOszczednosc* wpis = lista.Dodaj(-1, kIdKategoriiLokat, suma, teraz, kOpisWpisuLokat, toZwiekszenieDlugu, BezZmian);
    wpis->SetWagaIdKatOszczednosci(kWagaDomyslna);
    wpis->SetOszczednoscZTabeliLokaty(true);
}
