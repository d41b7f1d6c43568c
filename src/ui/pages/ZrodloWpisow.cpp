/*
 * A shared read-only snapshot of the expense or income entries is built and served to the grid.
 * Zbierz sorts the collection and copies every record not marked Usunieto, with its ids, month
 * key, amount, date and comment. It also sums the amounts and notes which entries came from
 * standing orders. The per-month index, the menu value lists and the budget sums are built on
 * first request and cached in the snapshot. TZrodloWpisow wraps a snapshot and an optional
 * position list and answers cell texts, keys, numbers and budget bars by source column. TIdWierszy
 * takes a row's id from the record when the model is backed by TZrodloWpisow, otherwise from
 * column 1.
 */
#include "ui/pages/ZrodloWpisow.h"

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "scheduled/KolumnyBudzetu.h"
#include "ui/grid/GridFormat.h"
#include "ui/grid/GridModel.h"
#include "util/FunkcjeWspolne.h"

#include <QCollator>
#include <QColor>

#include <algorithm>
#include <cmath>

using namespace WidokiTeksty;


// Polish collation without case sorts accented letters by Polish rules rather than by code values.
void PosortujBezWielkosciLiter(QStringList& lista) {
    QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(lista.begin(), lista.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

// Empty texts and texts already seen are skipped, so the list keeps each text once, in order of
// first appearance.
void DodajRozne(QStringList& lista, QSet<QString>& byly, const QString& t) {
    if (t.isEmpty() || byly.contains(t)) return;
    byly.insert(t);
    lista.append(t);
}

// ---- the snapshot ---------------------------------------------------------------------------------

std::shared_ptr<const TDaneWpisow> TDaneWpisow::Zbierz(TKolekcjeDanych& k, bool wydatki) {
    auto d = std::make_shared<TDaneWpisow>();
    d->fWydatki = wydatki;
    d->fKategorie = TOpisy(k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
    d->fOszczednosci = TOpisy(k, Kategorie_Oszczednosci);
    d->fOsoby = TOpisy(k, TTabele::Osoby);
    // idKategorii is a member-function pointer that picks the category id for expenses or incomes.
    // A record without a valid month gets the key -1. Changed ids are gathered only when some
    // record is Zmieniono or Dodano, so a list holding only deletions leaves fZmienione empty.
    auto zbierz = [&d](const auto& lista, auto idKategorii) {
        d->fRekordy.reserve(size_t(lista.Count()));
        kolekcje::TMiesiacDaty md;
        bool saZmiany = false;
        for (const auto& r : lista) {
            const TTypModyfikacji z = r->Zmiany();
            if (z == Zmieniono || z == Dodano) saZmiany = true;
            if (z == Usunieto) continue;
            d->fRekordy.push_back({r->Id(), ((*r).*idKategorii)(), r->IdKategoriaOszczednosci(), r->IdOsoba(),
                                   md.Ustaw(r->Data()) ? md.Klucz() : -1, r->Ile(), r->Data(), r->Komentarz()});
            d->fSuma += r->Ile();
            if (r->ZlecenieStale()) d->fZeZlecen.insert(r->Id());
        }
        if (saZmiany) d->fZmienione = ZmienioneId(lista);
    };
    if (wydatki) {
        k.PosortujWydatki();
        zbierz(k.Wydatki(), &TWydatek::IdKategoriaWydatki);
    } else {
        k.PosortujPrzychody();
        zbierz(k.Przychody(), &TPrzychod::IdKategoriaPrzychody);
    }
    return d;
}

const std::vector<int>& TDaneWpisow::Miesiac(int klucz) const {
    if (!fMiesiace) {
        // Built once; later calls only look up. For example, keys [5, 5, 4] give {5: [0, 1], 4:
        // [2]}. The start value -2 differs from -1, so the first record, even one without a month,
        // opens an entry.
        fMiesiace.emplace();
        // The entries come latest first: a month is one run, one lookup.
        int ostatni = -2;
        std::vector<int>* pozycje = nullptr;
        for (int i = 0; i < Ile(); ++i) {
            const int m = fRekordy[size_t(i)].miesiac;
            if (m != ostatni || !pozycje) {
                ostatni = m;
                pozycje = &(*fMiesiace)[m];
            }
            pozycje->push_back(i);
        }
    }
    // An unknown month returns a reference to one static empty vector that lives as long as the
    // program.
    static const std::vector<int> brak;
    const auto it = fMiesiace->constFind(klucz);
    return it == fMiesiace->constEnd() ? brak : it.value();
}

double TDaneWpisow::SumaMiesiaca(int klucz) const {
    // Once the index exists it is used. Otherwise the scan relies on latest-first order: for keys
    // [12, 12, 11] and klucz 11, the scan steps past the 12s, adds the 11s, and stops at the first
    // key below 11.
    if (fMiesiace) {
        double s = 0.0;
        for (int i : Miesiac(klucz)) s += fRekordy[size_t(i)].ile;
        return s;
    }
    // Latest first: the entries of a recent month are near the start, and the walk ends at the
    // first older month (an entry without a month, a date out of range, is stepped over).
    double s = 0.0;
    for (const TRekord& r : fRekordy) {
        if (r.miesiac < 0) continue;
        if (r.miesiac < klucz) break;
        if (r.miesiac == klucz) s += r.ile;
    }
    return s;
}

const std::array<QStringList, 4>& TDaneWpisow::WartosciMenu() const {
    if (fWartosciMenu) return *fWartosciMenu;
    // Month labels keep record order, latest first, while the other three lists are sorted below.
    // Ids are gathered in sets, and different ids with the same description are merged by
    // DodajRozne.
    std::array<QStringList, 4> listy;  // Na co, Czym zapłacono, Kiedy, Kto
    std::array<QSet<QString>, 4> byly;
    QSet<int> kategorie, oszczednosci, osoby;
    int ostatni = -2;
    for (const TRekord& r : fRekordy) {
        // One label per run of equal months; entries without a month give no label.
        if (r.miesiac != ostatni) {
            ostatni = r.miesiac;
            if (r.miesiac >= 0) DodajRozne(listy[2], byly[2], EtykietaMiesiaca(r.data));
        }
        kategorie.insert(r.idKategorii);
        oszczednosci.insert(r.idOszczednosci);
        osoby.insert(r.idOsoby);
    }
    for (int id : kategorie) DodajRozne(listy[0], byly[0], fKategorie.Opis(id));
    for (int id : oszczednosci) DodajRozne(listy[1], byly[1], fOszczednosci.Opis(id));
    for (int id : osoby) DodajRozne(listy[3], byly[3], fOsoby.Opis(id));
    for (int i : {0, 1, 3}) PosortujBezWielkosciLiter(listy[size_t(i)]);
    fWartosciMenu = std::move(listy);
    return *fWartosciMenu;
}

// Cached after the first call. Entries without a month are left out. For example, one month
// holding category 1 for 10 and 5 and category 2 for 3 hands over Dodaj(1, month, 15) and Dodaj(2,
// month, 3).
std::shared_ptr<const TSumyBudzetu> TDaneWpisow::Budzet(const TKolekcjeDanych& k) const {
    if (fBudzet) return fBudzet;
    auto sumy = std::make_shared<TSumyBudzetu>();
    // The entries come a month at a time: each month is summed per category in a small map and
    // handed over once, not entry by entry into the large maps.
    QHash<int, double> miesiaca;
    int biezacy = -1;
    auto oddaj = [&] {
        for (auto it = miesiaca.cbegin(); it != miesiaca.cend(); ++it) sumy->Dodaj(it.key(), biezacy, it.value());
        miesiaca.clear();
    };
    for (const TRekord& r : fRekordy) {
        if (r.miesiac < 0) continue;
        if (r.miesiac != biezacy) {
            oddaj();
            biezacy = r.miesiac;
        }
        miesiaca[r.idKategorii] += r.ile;
    }
    // Flushes the last month. The first call inside the loop flushes an empty map.
    oddaj();
    sumy->Zakoncz(k);
    fBudzet = std::move(sumy);
    return fBudzet;
}

// ---- one view -------------------------------------------------------------------------------------

TZrodloWpisow::TZrodloWpisow(std::shared_ptr<const TDaneWpisow> dane, std::optional<std::vector<int>> pozycje)
    : fDane(std::move(dane)), fPozycje(std::move(pozycje)) {}

const TWykorzystanieBudzetu* TZrodloWpisow::Budzet(int rekord) const {
    // Null without budget sums, for an out-of-range record, or when that category and month has no
    // limit.
    if (!fSumy || rekord < 0 || rekord >= Ile()) return nullptr;
    const TRekord& r = Rekord(rekord);
    const TWykorzystanieBudzetu* b = fSumy->Gotowe(r.idKategorii, r.miesiac);
    return b && b->MaOgraniczenie ? b : nullptr;
}

QString TZrodloWpisow::Tekst(int kolZrodla, int rekord) const {
    // Empty for an out-of-range record, for unknown columns, and for a hint whose budget part is
    // missing.
    if (rekord < 0 || rekord >= Ile()) return QString();
    const TRekord& r = Rekord(rekord);
    switch (kolZrodla) {
        case kId: return Calkowita(r.id);
        case kKwota: return Kwota(r.ile);
        case kKategoria: return fDane->Kategorie().Opis(r.idKategorii);
        case kOszczednosci: return fDane->Oszczednosci().Opis(r.idOszczednosci);
        case kData: return Data(r.data);
        case kOsoba: return fDane->Osoby().Opis(r.idOsoby);
        case kKomentarz: return r.komentarz;
        case kPodpowiedzMiesiaca:
            if (const TWykorzystanieBudzetu* b = Budzet(rekord); b && b->Miesiac.Jest) return b->Miesiac.Podpowiedz;
            return QString();
        case kPodpowiedzRoku:
            if (const TWykorzystanieBudzetu* b = Budzet(rekord); b && b->Rok.Jest) return b->Rok.Podpowiedz;
            return QString();
        default: return QString();
    }
}

bool TZrodloWpisow::Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const {
    // Only the two budget columns draw a bar; on false, procent and kolor are left untouched.
    if (kolZrodla != kBudzetMiesiac && kolZrodla != kBudzetRok) return false;
    const TWykorzystanieBudzetu* b = Budzet(rekord);
    if (!b) return false;
    const TPasekBudzetu& p = kolZrodla == kBudzetMiesiac ? b->Miesiac : b->Rok;
    if (!p.Jest) return false;
    procent = p.Procent;
    kolor = QColor::fromRgb(p.KolorRgb);
    return true;
}

bool TZrodloWpisow::Klucz(int kolZrodla, int rekord, long long& klucz) const {
    if (rekord < 0 || rekord >= Ile()) return false;
    const TRekord& r = Rekord(rekord);
    // Only the category, savings and person columns give a key, their id; every other column
    // returns false.
    switch (kolZrodla) {
        case kKategoria: klucz = r.idKategorii; return true;
        case kOszczednosci: klucz = r.idOszczednosci; return true;
        case kOsoba: klucz = r.idOsoby; return true;
        default: return false;
    }
}

bool TZrodloWpisow::Liczba(int kolZrodla, int rekord, double& liczba) const {
    if (kolZrodla != kKwota || rekord < 0 || rekord >= Ile()) return false;
    // What the cell shows and a sum of the shown texts would read back: the stored amount itself
    // when it has at most two decimals (1234 / 100 is the double nearest to "12,34"), otherwise
    // the shown text read.
    const double ile = Rekord(rekord).ile;
    // For 12.34, ile * 100 is close to 1234 and gives 1234 / 100. For 12.345, it is 0.5 away and
    // falls back to the text. The 1e15 bound keeps grosze within the range where doubles hold
    // whole numbers exactly.
    const double grosze = std::round(ile * 100.0);
    if (std::isfinite(ile) && std::fabs(ile * 100.0 - grosze) < 1e-6 && std::fabs(grosze) < 1e15)
        liczba = grosze / 100.0;
    else
        liczba = TekstNaLiczbe(Kwota(ile));
    return true;
}

// The cast gives null when the model's row source is not a TZrodloWpisow, and then every call
// parses column 1.
TIdWierszy::TIdWierszy(const TGridModel& m) : fModel(m), fZrodlo(dynamic_cast<const TZrodloWpisow*>(m.RowSource())) {}

bool TIdWierszy::operator()(int wiersz, int& id) const {
    if (fZrodlo) {
        // A record index outside the source, for example a negative one, also falls back to
        // parsing column 1.
        if (const int rekord = fModel.SourceRecord(wiersz); rekord >= 0 && rekord < fZrodlo->Ile()) {
            id = fZrodlo->Rekord(rekord).id;
            return true;
        }
    }
    return GridFormat::CzytajCalkowita(fModel.Cells(1, wiersz), id);
}
