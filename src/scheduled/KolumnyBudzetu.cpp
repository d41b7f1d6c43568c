// Budget-usage columns of the expense views.

#include "scheduled/KolumnyBudzetu.h"

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "scheduled/RealizacjaBudzetu.h"
#include "util/FunkcjeWspolne.h"

namespace {

// Worked example: category 5 in March 2024 has month 2024*12+2 = 24290, giving key 5024290. The
// same category's year key is 5*100000+2024 = 502024.
std::int64_t KluczMiesiaca(int id, int miesiac) { return std::int64_t(id) * 1000000 + miesiac; }
std::int64_t KluczRoku(int id, int rok) { return std::int64_t(id) * 100000 + rok; }

// year * 12 + month - 1 of a date or of a month label; -1 when there is none.
int Miesiac(TDateTime d) {
    kolekcje::TMiesiacDaty md;
    // A date that TMiesiacDaty cannot place yields -1, which Dodaj and both constructors reject.
    return md.Ustaw(d) ? md.Klucz() : -1;
}
int Miesiac(const QString& etykieta) {
    try {
        // Any exception thrown while parsing the label is swallowed, so a bad label gives -1
        // instead of propagating.
        return Miesiac(DataZEtykietyMiesiaca(etykieta));
    } catch (...) {
        return -1;
    }
}

TPasekBudzetu Pasek(double suma, double maksimum, bool miesieczny) {
    TPasekBudzetu p;
    p.Jest = true;
    // Oblicz calls this only when the limit is non-zero, so there is no division by zero. For
    // example, 150 spent of 600 gives 25.
    p.Procent = suma / maksimum * 100.0;
    p.Kolor = KolorWykorzystania(p.Procent);
    // mid(1) drops the leading '#' of "#RRGGBB", and the six hex digits are parsed into 0xRRGGBB.
    p.KolorRgb = p.Kolor.mid(1).toUInt(nullptr, 16);
    p.Podpowiedz = PodpowiedzBudzetu(suma, maksimum, miesieczny);
    return p;
}

}  // namespace

QString PodpowiedzBudzetu(double suma, double maksimum, bool miesieczny) {
    // A sum exactly at the limit takes the "Pozostało" branch and reports 0 left.
    if (suma > maksimum)
        return (miesieczny ? QStringLiteral("Przekroczono miesięczne ograniczenie o ")
                           : QStringLiteral("Przekroczono roczne ograniczenie o ")) +
               FormatujKwote(Zaokraglij(suma - maksimum));
    return QStringLiteral("Pozostało do wydania ") + FormatujKwote(Zaokraglij(maksimum - suma));
}

TSumyBudzetu::TSumyBudzetu(const TListaWydatkowNaMiesiac& miesiace, const TListaWydatkowNaRok& lata) {
    // Empty if either list is empty, even when the other one holds sums.
    fPuste = miesiace.empty() || lata.empty();
    for (const auto& m : miesiace)
        if (const int mies = Miesiac(m.Miesiac()); mies >= 0) fMiesiace[KluczMiesiaca(m.IDKategoriiWydatkow(), mies)] += m.Kwota();
    for (const auto& r : lata) fLata[KluczRoku(r.IDKategoriiWydatkow(), r.Rok())] += r.Kwota();
}

TSumyBudzetu::TSumyBudzetu(const TKolekcjeDanych& k) {
    kolekcje::TMiesiacDaty md;
    for (const auto& w : k.Wydatki()) {
        // Deleted expenses and expenses without a usable date add nothing to either sum.
        if (w->Zmiany() == Usunieto) continue;
        if (!md.Ustaw(w->Data())) continue;
        const int mies = md.Klucz();
        fMiesiace[KluczMiesiaca(w->IdKategoriaWydatki(), mies)] += w->Ile();
        // The year comes from the month key, for example 24290 / 12 = 2024.
        fLata[KluczRoku(w->IdKategoriaWydatki(), mies / 12)] += w->Ile();
    }
    fPuste = fMiesiace.isEmpty();
}

double TSumyBudzetu::SumaMiesiaca(int idKategorii, const QString& etykietaMiesiaca) const {
    return fMiesiace.value(KluczMiesiaca(idKategorii, Miesiac(etykietaMiesiaca)), 0.0);
}

double TSumyBudzetu::SumaRoku(int idKategorii, int rok) const { return fLata.value(KluczRoku(idKategorii, rok), 0.0); }

const TWykorzystanieBudzetu& TSumyBudzetu::Dla(const TKolekcjeDanych& k, const TWydatek& w) const {
    static const TWykorzystanieBudzetu brak;
    // When the date is invalid, a shared static empty result is returned, so no bar is drawn.
    if (!fMiesiacDaty.Ustaw(w.Data())) return brak;
    return Oblicz(k, w.IdKategoriaWydatki(), fMiesiacDaty.Klucz());
}

const TWykorzystanieBudzetu& TSumyBudzetu::Oblicz(const TKolekcjeDanych& k, int idKategorii, int mies) const {
    const std::int64_t klucz = KluczMiesiaca(idKategorii, mies);
    // Results are memoised per category and month, so later expenses of the same month reuse the
    // first computation.
    if (auto it = fWyniki.find(klucz); it != fWyniki.end()) return it->second;
    TWykorzystanieBudzetu b;
    const int rok = mies / 12;
    // The limit is looked up by the year of the month, so both bars use the same limit record.
    if (const TOgraniczenie* o = k.PobierzOgraniczenieDlaIDKategoriiWydatku(idKategorii, std::uint16_t(rok))) {
        b.MaOgraniczenie = true;
        // A zero maximum means no limit for that period, and its bar stays with Jest false.
        if (o->MaxMiesiac() != 0.0)
            b.Miesiac = Pasek(fMiesiace.value(klucz, 0.0), o->MaxMiesiac(), true);
        if (o->MaxRok() != 0.0) b.Rok = Pasek(SumaRoku(idKategorii, rok), o->MaxRok(), false);
    }
    // The reference stays valid for as long as these sums exist, because the map's nodes do not
    // move when more results are added.
    return fWyniki.emplace(klucz, std::move(b)).first->second;
}

void TSumyBudzetu::Dodaj(int idKategorii, int miesiac, double ile) {
    // Negative months are ignored, and the month and year sums always grow together.
    if (miesiac < 0) return;
    fMiesiace[KluczMiesiaca(idKategorii, miesiac)] += ile;
    fLata[KluczRoku(idKategorii, miesiac / 12)] += ile;
}

void TSumyBudzetu::Zakoncz(const TKolekcjeDanych& k) {
    fPuste = fMiesiace.isEmpty();
    // A key is id * 1000000 + month with 0 <= month < 1000000: floor division splits it again,
    // also for the ids below zero.
    for (auto it = fMiesiace.cbegin(); it != fMiesiace.cend(); ++it) {
        const std::int64_t klucz = it.key();
        std::int64_t id = klucz / 1000000;
        // Worked example: id -1 and month 5 give key -999995. Truncating division yields 0 and the
        // remainder -999995 is negative, so id becomes -1 and the month becomes -999995 + 1000000
        // = 5.
        if (klucz % 1000000 < 0) --id;
        Oblicz(k, int(id), int(klucz - id * 1000000));
    }
}

const TWykorzystanieBudzetu* TSumyBudzetu::Gotowe(int idKategorii, int miesiac) const {
    // Returns nullptr for a negative month, for a month with no sum, or when Zakoncz has not run.
    if (miesiac < 0) return nullptr;
    const auto it = fWyniki.find(KluczMiesiaca(idKategorii, miesiac));
    return it == fWyniki.end() ? nullptr : &it->second;
}
