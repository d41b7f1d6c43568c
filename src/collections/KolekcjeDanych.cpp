/*
 * Implements the query side of the data collections over their owning record lists: content tests,
 * counters, lookups by id or description, description lists for choosers, category status changes
 * and deposit helpers. Code that works on any table passes a generic lambda to NaLiscieTabeli,
 * NaSlowniku or NaKategoriach. OpisTabeli supplies the settings that differ per table: a member
 * pointer to the change flag, the column-title index, the sort method and the description
 * switches. Lookups scan linearly and return raw pointers the lists keep owning. Each wipe and
 * each flag change draws a new number from one process-wide counter into fWersja.
 */
#include "collections/KolekcjeDanych.h"

#include <atomic>

#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"

#include <algorithm>

namespace {

// True as soon as one record is not marked Usunieto; an empty list, or one where every record is
// marked, gives false.
template <class T>
bool MaZywy(const TLista<T>& lista) {
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto) return true;
    return false;
}

// Linear scan in list order that returns the first record with the id, whatever its Zmiany state,
// or nullptr. The pointer stays owned by the list.
template <class T>
T* ZnajdzPoId(const TLista<T>& lista, int id) {
    for (const auto& r : lista)
        if (r->Id() == id) return r.get();
    return nullptr;
}

}  // namespace

// Clear runs at both ends of the object's life, so a new object also starts with empty column
// titles and its own version number.
TKolekcjeDanych::TKolekcjeDanych() { Clear(); }

TKolekcjeDanych::~TKolekcjeDanych() { Clear(); }

// The counter is a function-local static shared by every instance and incremented atomically. The
// pre-increment makes the first number 1, and each call returns a larger number.
std::uint64_t TKolekcjeDanych::NowaWersjaDanych() {
    static std::atomic<std::uint64_t> licznik{0};
    return ++licznik;
}

void TKolekcjeDanych::WyczyscKolekcjeDanych() {
    // The version moves before the lists empty, so a view that cached rows of the old file sees a
    // different Wersja afterwards.
    fWersja = NowaWersjaDanych();
    fWydatki.Clear();
    fPrzychody.Clear();
    fOszczednosci.Clear();
    fKategorieWydatki.Clear();
    fKategoriePrzychody.Clear();
    fKategorieOszczednosci.Clear();
    fOsoby.Clear();
    fHistoriaPrzelewow.Clear();
    fStanyOszczednosci.Clear();
    fZleceniaStaleWydatki.Clear();
    fZleceniaStalePrzychody.Clear();
    fHistoriaZlecenStalych.Clear();
    fPlany.Clear();
    fOgraniczenia.Clear();
    fLokaty.Clear();
    fHarmonogramyLokatBankowych.Clear();
    // The whole profit map goes, keys included, unlike WyczyscZyskiZLokatBankowych, which keeps
    // the keys.
    fZyskiZLokatDoDodaniaJakoPrzychod.clear();

    // The two standing-order flags survive a wipe on purpose.
    fZmienionoINiezapisanoWydatki = false;
    fZmienionoINiezapisanoPrzychody = false;
    fZmienionoINiezapisanoOszczednosci = false;
    fZmienionoINiezapisanoKategorieWydatki = false;
    fZmienionoINiezapisanoKategoriePrzychody = false;
    fZmienionoINiezapisanoKategorieOszczednosci = false;
    fZmienionoINiezapisanoOsoby = false;
    fZmienionoINiezapisanoHistoriePrzelewow = false;
    fZmienionoINiezapisanoStanyOszczednosci = false;
    fZmienionoINiezapisanoHistorieZlecenStalych = false;
    fZmienionoINiezapisanoPlany = false;
    fZmienionoINiezapisanoOgraniczenia = false;
    fZmienionoINiezapisanoLokaty = false;
}

void TKolekcjeDanych::Clear() {
    WyczyscKolekcjeDanych();
    // The column titles belong to the tables, not to the data file, so WyczyscKolekcjeDanych alone
    // leaves them in place.
    for (auto& t : fTabele) t.WyczyscNazwyKolumn();
}

TTabela* TKolekcjeDanych::TabelaDla(TTabele tabela) {
    // The description's kolumny field is an index into fTabele; a negative value marks a table
    // without titles, which yields nullptr.
    const int i = OpisTabeli(tabela).kolumny;
    return i >= 0 ? &fTabele[std::size_t(i)] : nullptr;
}

bool TKolekcjeDanych::ZmienionoINiezapisano(TTabele tabela) const {
    const auto flaga = OpisTabeli(tabela).flaga;
    // flaga is a pointer to a bool member of this class; a table whose description has none reads
    // as unchanged.
    return flaga ? this->*flaga : false;
}

void TKolekcjeDanych::SetZmienionoINiezapisano(TTabele tabela, bool w) {
    if (const auto flaga = OpisTabeli(tabela).flaga) this->*flaga = w;
    // The version moves even for a table without a flag, so the call always invalidates what the
    // views cached.
    fWersja = NowaWersjaDanych();
}

// ---- content tests ---------------------------------------------------------------------------

bool TKolekcjeDanych::KolekcjaZawieraWpisy(TTabele tabela) const {
    bool jest = false;
    // For a table without its own list the lambda never runs and the answer stays false.
    NaLiscieTabeli(tabela, [&jest](const auto& lista) { jest = MaZywy(lista); });
    return jest;
}

bool TKolekcjeDanych::KolekcjaZawieraWydatki() const { return MaZywy(fWydatki); }
bool TKolekcjeDanych::KolekcjaZawieraPrzychody() const { return MaZywy(fPrzychody); }
bool TKolekcjeDanych::KolekcjaZawieraOszczednosci() const { return MaZywy(fOszczednosci); }
bool TKolekcjeDanych::KolekcjaZawieraKategorieWydatki() const { return MaZywy(fKategorieWydatki); }
bool TKolekcjeDanych::KolekcjaZawieraKategoriePrzychody() const { return MaZywy(fKategoriePrzychody); }
bool TKolekcjeDanych::KolekcjaZawieraKategorieOszczednosci() const { return MaZywy(fKategorieOszczednosci); }
bool TKolekcjeDanych::KolekcjaZawieraOsoby() const { return MaZywy(fOsoby); }
bool TKolekcjeDanych::KolekcjaZawieraHistoriePrzelewow() const { return MaZywy(fHistoriaPrzelewow); }
bool TKolekcjeDanych::KolekcjaZawieraStanyOszczednosci() const { return MaZywy(fStanyOszczednosci); }
bool TKolekcjeDanych::KolekcjaZawieraHistorieZlecenStalych() const { return MaZywy(fHistoriaZlecenStalych); }
bool TKolekcjeDanych::KolekcjaZawieraZleceniaStaleWydatki() const { return MaZywy(fZleceniaStaleWydatki); }
bool TKolekcjeDanych::KolekcjaZawieraZleceniaStalePrzychody() const { return MaZywy(fZleceniaStalePrzychody); }
bool TKolekcjeDanych::KolekcjaZawieraLokaty() const { return MaZywy(fLokaty); }
bool TKolekcjeDanych::KolekcjaZawieraHarmonogramyLokat() const { return MaZywy(fHarmonogramyLokatBankowych); }

bool TKolekcjeDanych::KolekcjaZawieraAktywneLokaty() const {
    // Both conditions are needed: a deposit marked Usunieto counts as absent even while Aktywna is
    // true.
    for (const auto& l : fLokaty)
        if (l->Zmiany() != Usunieto && l->Aktywna()) return true;
    return false;
}

bool TKolekcjeDanych::KolekcjaZawieraOszczednosciZMozliwosciaZaplaty() const {
    for (const auto& o : fOszczednosci) {
        if (o->Zmiany() == Usunieto) continue;
        // The category is looked up in any state, but only a savings entry whose category exists
        // and can pay makes the result true.
        const TKategoriaOszczednosci* k = ZnajdzPoId(fKategorieOszczednosci, o->IdKategoriaOszczednosci());
        if (k && k->MoznaZaplacic()) return true;
    }
    return false;
}

bool TKolekcjeDanych::SaZdefiniowaneOgraniczenia() const {
    for (const auto& o : fOgraniczenia)
        if (o->Zmiany() != Usunieto && (o->MaxMiesiac() != 0.0 || o->MaxRok() != 0.0)) return true;
    return false;
}

bool TKolekcjeDanych::JestZyskZLokat() const {
    // Only the values count. After WyczyscZyskiZLokatBankowych every value is 0.0, so this returns
    // false even though the map keeps its keys.
    for (double v : fZyskiZLokatDoDodaniaJakoPrzychod)
        if (v != 0.0) return true;
    return false;
}

bool TKolekcjeDanych::KolekcjeKategoriiZawierajaDane() const {
    // Unlike the KolekcjaZawiera tests, these emptiness tests do not look at Zmiany.
    return !fKategorieWydatki.Pusta() || !fKategoriePrzychody.Pusta() || !fKategorieOszczednosci.Pusta() ||
           !fOsoby.Pusta();
}

bool TKolekcjeDanych::KolekcjeDanychZawierajaDane() const {
    if (!fWydatki.Pusta() || !fPrzychody.Pusta()) return true;
    if (!fOszczednosci.Pusta()) {
        // The deposits summary alone is not data of the user's.
        bool tylkoPodsumowanieLokat = fOszczednosci.Count() == 1 && fOszczednosci[0]->OszczednoscZTabeliLokaty();
        if (!tylkoPodsumowanieLokat) return true;
    } else if (!fHistoriaPrzelewow.Pusta() || !fStanyOszczednosci.Pusta() || !fZleceniaStaleWydatki.Pusta() ||
               !fZleceniaStalePrzychody.Pusta() || !fHistoriaZlecenStalych.Pusta()) {
        return true;
    }
    return !fPlany.Pusta() || !fOgraniczenia.Pusta() || !fLokaty.Pusta() || !fHarmonogramyLokatBankowych.Pusta();
}

bool TKolekcjeDanych::KolekcjeZawierajaDane() const {
    return KolekcjeDanychZawierajaDane() || KolekcjeKategoriiZawierajaDane();
}

// ---- counters --------------------------------------------------------------------------------

int TKolekcjeDanych::IloscKategoriOszczednosciZMozliwosciaZaplaty() const {
    // Usuniety is a field of the category itself, separate from its Zmiany state; only categories
    // with it unset and MoznaZaplacic set are counted.
    int n = 0;
    for (const auto& k : fKategorieOszczednosci)
        if (!k->Usuniety() && k->MoznaZaplacic()) ++n;
    return n;
}

int TKolekcjeDanych::IloscOszczednosciZMozliwosciaZaplaty() const {
    // The early return skips the nested scan when no category can pay or either list is empty.
    if (IloscKategoriOszczednosciZMozliwosciaZaplaty() == 0 || fOszczednosci.Pusta() ||
        fKategorieOszczednosci.Pusta())
        return 0;
    int n = 0;
    // Each savings entry is counted whatever its Zmiany state, as long as its category is found
    // and can pay.
    for (const auto& o : fOszczednosci) {
        const TKategoriaOszczednosci* k = ZnajdzPoId(fKategorieOszczednosci, o->IdKategoriaOszczednosci());
        if (k && k->MoznaZaplacic()) ++n;
    }
    return n;
}

// ---- lookups by id ---------------------------------------------------------------------------

TWydatek* TKolekcjeDanych::PobierzWydatekDlaId(int id) const { return ZnajdzPoId(fWydatki, id); }
TPrzychod* TKolekcjeDanych::PobierzPrzychodDlaId(int id) const { return ZnajdzPoId(fPrzychody, id); }
TOszczednosc* TKolekcjeDanych::PobierzOszczednoscDlaId(int id) const { return ZnajdzPoId(fOszczednosci, id); }
TKategoriaWydatki* TKolekcjeDanych::PobierzKategorieWydatkowDlaId(int id) const {
    return ZnajdzPoId(fKategorieWydatki, id);
}
TKategoriaPrzychody* TKolekcjeDanych::PobierzKategoriePrzychodowDlaId(int id) const {
    return ZnajdzPoId(fKategoriePrzychody, id);
}
TKategoriaOszczednosci* TKolekcjeDanych::PobierzKategorieOszczednosciDlaId(int id) const {
    return ZnajdzPoId(fKategorieOszczednosci, id);
}
TOsoba* TKolekcjeDanych::PobierzOsobeDlaId(int id) const { return ZnajdzPoId(fOsoby, id); }
TPlan* TKolekcjeDanych::PobierzPlanDlaID(int id) const { return ZnajdzPoId(fPlany, id); }

double TKolekcjeDanych::PobierzKwotePlnuDlaID(int id) const {
    const TPlan* p = PobierzPlanDlaID(id);
    // A missing plan reads as an amount of 0.0, which callers cannot tell apart from a plan of
    // zero.
    return p ? p->Kwota() : 0.0;
}

TZlecenieStale* TKolekcjeDanych::ZwrocZlecenieStalePoID(int id) const {
    // If an expense order and an income order share an id, the expense order is returned; the
    // execution history is not searched.
    if (TZlecenieStale* z = ZnajdzPoId(fZleceniaStaleWydatki, id)) return z;
    return ZnajdzPoId(fZleceniaStalePrzychody, id);
}

int TKolekcjeDanych::PobierzIDKatOszczednosciDlaOszczednosci(int idOszczednosci) const {
    const TOszczednosc* o = PobierzOszczednoscDlaId(idOszczednosci);
    // -1 stands for "no such entry", as in the other id-returning lookups here.
    return o ? o->IdKategoriaOszczednosci() : -1;
}

int TKolekcjeDanych::PobierzIDOszczednosciPoIdKategoriiOszczednosci(int idKategoriiOszczednosci) const {
    for (const auto& o : fOszczednosci)
        if (o->IdKategoriaOszczednosci() == idKategoriiOszczednosci) return o->Id();
    return -1;
}

int TKolekcjeDanych::PobierzTypOszczednosciPoID(int id) const {
    const TOszczednosc* o = PobierzOszczednoscDlaId(id);
    return o ? static_cast<int>(o->TypOszczednosci()) : 1;
}

std::uint32_t TKolekcjeDanych::PobierzWageKategoriiPoID(int id, TTabele tabela) const {
    std::uint32_t waga = 0;
    NaSlowniku(tabela, [&](const auto& lista) {
        // NaSlowniku runs the lambda only for persons and category tables, so any other table
        // leaves the weight at 0.
        if (auto* r = ZnajdzPoId(lista, id)) waga = r->Waga();
    });
    return waga;
}

bool TKolekcjeDanych::WydatekPrzychodPochodziOdZlecen(int id, TTabele kolekcja) const {
    // Only the expense and income tables carry the standing-order mark; every other table answers
    // false.
    if (kolekcja == TTabele::Wydatki) {
        const TWydatek* w = PobierzWydatekDlaId(id);
        return w && w->ZlecenieStale();
    }
    if (kolekcja == TTabele::Przychody) {
        const TPrzychod* p = PobierzPrzychodDlaId(id);
        return p && p->ZlecenieStale();
    }
    return false;
}

QString TKolekcjeDanych::NazwaPlikuZalacznikaDlaTransakcjii(int id, TTabele kolekcja) const {
    // Only expenses carry an attachment, so every other table yields an empty name.
    if (kolekcja != TTabele::Wydatki) return QString();
    const TWydatek* w = PobierzWydatekDlaId(id);
    return w ? w->Zalacznik() : QString();
}

bool TKolekcjeDanych::TransakcjaMaZalacznik(int id, TTabele kolekcja) const {
    // A name made only of whitespace counts as no attachment: "  " trims to empty and gives false.
    return !NazwaPlikuZalacznikaDlaTransakcjii(id, kolekcja).trimmed().isEmpty();
}

// ---- descriptions ------------------------------------------------------------------------------

QString TKolekcjeDanych::PobierzOpisKategoriiPoID(int id, TTabele tabela) const {
    QString wynik;
    // Tables whose description does not mark them as referenced by id return an empty string.
    if (!OpisTabeli(tabela).wskazywana) return wynik;
    // The deposits pseudo-category is answered with a fixed label, without consulting the category
    // list.
    if (tabela == TTabele::Kategorie_Oszczednosci && id == kIdKategoriiLokat) return QStringLiteral("Lokaty");
    NaLiscieTabeli(tabela, [&](const auto& lista) {
        // Any matching row supplies the text, including one marked Usunieto; with no match the
        // result stays empty.
        if (auto* r = ZnajdzPoId(lista, id)) wynik = kolekcje::OpisWiersza(*r);
    });
    return wynik;
}

int TKolekcjeDanych::PobierzIDKategoriiPoOpisie(const QString& opis, TTabele tabela) const {
    const TOpisTabeli& o = OpisTabeli(tabela);
    int wynik = -1;
    if (!o.wybieranaPoOpisie) return wynik;
    // Whether the letter case matters is a per-table setting from the table description.
    const auto cs = o.opisBezWielkosciLiter ? Qt::CaseInsensitive : Qt::CaseSensitive;
    NaLiscieTabeli(tabela, [&](const auto& lista) {
        for (const auto& r : lista)
            if (kolekcje::OpisWiersza(*r).compare(opis, cs) == 0) {
                wynik = r->Id();
                // The return leaves only the lambda, which ends the single scan, so the first
                // matching row in list order wins, in any Zmiany state.
                return;
            }
    });
    return wynik;
}

int TKolekcjeDanych::PobierzIDOszczednosciPoOpisie(const QString& opis) const {
    // The savings entry is found through its category's description, then through the first entry
    // of that category.
    int idKategorii = PobierzIDKategoriiPoOpisie(opis, TTabele::Kategorie_Oszczednosci);
    if (idKategorii == -1) return -1;
    return PobierzIDOszczednosciPoIdKategoriiOszczednosci(idKategorii);
}

QStringList TKolekcjeDanych::PobierzOpisyKategorii(TTabele tabela, bool filtrWidocznosci, bool filtrMoznaZaplacic,
                                                  int pomijaneID) {
    // Thrown before the try block, so this error reaches the caller instead of turning into an
    // empty list.
    if (tabela == TTabele::Wydatki || tabela == TTabele::Przychody)
        throw EBladKolekcji(QStringLiteral(
            "Nie można pobrać opisów wydatków, przychodów i oszczędności. Pobiera się opisy kategorii powiązanych z "
            "każdą z tych tabel. Jeżeli chodzi o oszczędności to pobiera się tablicę oszczędności z kwotami."));

    QStringList wynik;
    // Keeps the first occurrence and the order in which descriptions are met, so equal
    // descriptions appear once.
    auto dodaj = [&wynik](const QString& t) {
        if (!wynik.contains(t)) wynik.append(t);
    };
    // -1 means that nothing is skipped.
    auto pomin = [pomijaneID](int id) { return pomijaneID != -1 && id == pomijaneID; };

    try {
        // The savings are offered with their balances, not by a text of their own.
        if (tabela == TTabele::Oszczednosci) {
            // Column 1 of each savings row is the category description. For this table pomijaneID
            // and filtrWidocznosci are not applied, and the -1 passed on skips no entry.
            for (const auto& w : UtworzTabliceOszczednosciZKwotami(filtrMoznaZaplacic, -1)) dodaj(w[1]);
            return wynik;
        }
        const TOpisTabeli& o = OpisTabeli(tabela);
        if (!o.wListachWyboru) return wynik;
        // The list is sorted in place first, so the order of the result follows the table's own
        // sort method.
        if (o.porzadekListy) (this->*o.porzadekListy)();
        NaLiscieTabeli(tabela, [&](const auto& lista) {
            for (const auto& r : lista) {
                if (r->Zmiany() == Usunieto || pomin(r->Id())) continue;
                // The requires test drops the visibility and payability filters at compile time
                // for record types that lack those members.
                if constexpr (requires { r->Usuniety(); })
                    if (filtrWidocznosci && r->Usuniety()) continue;
                if constexpr (requires { r->MoznaZaplacic(); })
                    if (filtrMoznaZaplacic && !r->MoznaZaplacic()) continue;
                dodaj(kolekcje::OpisWiersza(*r));
            }
        });
    } catch (const std::exception&) {
        // Any std::exception thrown while the list is built discards the partial result and yields
        // an empty list.
        wynik.clear();
    }
    return wynik;
}

QStringList TKolekcjeDanych::PobierzNieuzyteNazwyKategoriiOszczednosci() {
    // Both calls sort their lists in place as a side effect.
    const QStringList kategorie = PobierzOpisyKategorii(TTabele::Kategorie_Oszczednosci, true, false, -1);
    const QStringList uzyte = PobierzOpisyKategorii(TTabele::Oszczednosci, true, false, -1);
    QStringList wynik;
    for (const QString& k : kategorie)
        if (!k.trimmed().isEmpty() && !uzyte.contains(k)) wynik.append(k);
    return wynik;
}

// ---- category operations -------------------------------------------------------------------------

int TKolekcjeDanych::PobierzDomyslneIDKategorii(TTabele kategoria) {
    int wynik = -1;
    // The list is sorted first, and the default is then the first row in that order, whatever its
    // Zmiany state. The result is -1 for an empty list or a table that is not a dictionary.
    NaSlowniku(kategoria, [&](const auto& lista) {
        (this->*OpisTabeli(kategoria).porzadekListy)();
        if (!lista.Pusta()) wynik = lista[0]->Id();
    });
    return wynik;
}

void TKolekcjeDanych::ZmienStatusWszystkimKategoriomNaUsuniety(TTabele kategorie) {
    // NaKategoriach passes only the three category tables, so persons and any other table are left
    // untouched.
    NaKategoriach(kategorie, [](auto& lista) {
        for (auto& k : lista) k->SetZmiany(Usunieto);
    });
}

void TKolekcjeDanych::PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele kolekcja) {
    ZmienStatusWszystkimKategoriomNaUsuniety(kolekcja);
    NaKategoriach(kolekcja, [](auto& lista) {
        // The survivor is whichever row is first in the current order; nothing is sorted here, so
        // the caller's earlier sort decides which one it is.
        if (!lista.Pusta()) lista[0]->SetZmiany(Zmieniono);
    });
}

// ---- deposits and offers ---------------------------------------------------------------------------

void TKolekcjeDanych::WyczyscZyskiZLokatBankowych() {
    // Zeroes every amount but keeps the category keys.
    for (auto it = fZyskiZLokatDoDodaniaJakoPrzychod.begin(); it != fZyskiZLokatDoDodaniaJakoPrzychod.end(); ++it)
        it.value() = 0.0;
}

std::vector<TLokata*> TKolekcjeDanych::PobierzLokatyKonczaceSieLubPoTerminie(std::uint16_t ileDniDoKonca) const {
    std::vector<TLokata*> wynik;
    for (const auto& l : fLokaty)
        if (l->IloscDniDoZakonczenia() <= static_cast<int>(ileDniDoKonca)) wynik.push_back(l.get());
    return wynik;
}

bool TKolekcjeDanych::HarmonogramyLokatBankowychSaZapisane() const {
    for (const auto& h : fHarmonogramyLokatBankowych)
        if (h->Id() == -1 || h->Zmiany() == Dodano) return false;
    return true;
}

bool TKolekcjeDanych::HarmonogramLokatyBankowejJestWUzyciu(int idHarmonogramLokatyBankowej) const {
    // -1 is the id of a schedule not yet saved, which no deposit can reference.
    if (idHarmonogramLokatyBankowej == -1) return false;
    for (const auto& l : fLokaty)
        if (l->IdHarmonogramLokaty() == idHarmonogramLokatyBankowej) return true;
    return false;
}

THarmonogramLokatyBankowej* TKolekcjeDanych::PobierzHarmonogramLokatyBankowejDlaBanikINazwa(
    const QString& bankNazwaOprocentowanie) const {
    for (const auto& h : fHarmonogramyLokatBankowych)
        if (kolekcje::BankNazwaOprocentowanie(*h).compare(bankNazwaOprocentowanie, Qt::CaseInsensitive) == 0)
            return h.get();
    return nullptr;
}

THarmonogramLokatyBankowej* TKolekcjeDanych::PobierzHarmonogramLokatyBankowejDlaID(int id) const {
    // Id -1 returns nullptr without scanning, so an unsaved schedule is never found by id.
    if (id == -1) return nullptr;
    return ZnajdzPoId(fHarmonogramyLokatBankowych, id);
}
