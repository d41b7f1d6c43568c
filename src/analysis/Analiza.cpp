// The engine's totals, counts, dates, spans and formulas.  The grouped walks are in
// AnalizaGrupy.cpp.

#include "analysis/Analiza.h"
#include "analysis/AnalizaWspolne.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <cmath>

namespace analiza {

// Turns a month label into year * 12 + month - 1, taking only labels that EtykietaMiesiaca gives
// back unchanged. For September 2014 the key is 2014 * 12 + 9 - 1 = 24176. The case-blind path
// trims the label, but the exact path does not, so " wrzesień 2014" matches only without case. A
// label that fails to parse (an exception) or does not round-trip gives -1.
int KluczEtykiety(const QString& etykieta, bool wielkoscLiter) {
    try {
        const TDateTime poczatek = DataZEtykietyMiesiaca(etykieta);
        const QString wzorcowa = EtykietaMiesiaca(poczatek);
        const bool rowne = wielkoscLiter ? wzorcowa == etykieta
                                         : wzorcowa.compare(etykieta.trimmed(), Qt::CaseInsensitive) == 0;
        if (!rowne) return -1;
        return poczatek.Rok() * 12 + poczatek.Miesiac() - 1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The month key is worked out once here from the label. Other kinds of period keep only the kind
// and the year.
TFiltrOkresu::TFiltrOkresu(const TOkres& okres, bool wielkoscLiter) : fRodzaj(okres.rodzaj), fRok(okres.rok) {
    if (fRodzaj == TOkres::Rodzaj::Miesiac) fKlucz = KluczEtykiety(okres.miesiac, wielkoscLiter);
}

// std::nearbyint follows the current rounding mode; under the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
double ZaokraglijDoParzystej(double v) { return std::nearbyint(v); }

}  // namespace analiza

using namespace analiza;

namespace {

// Adds Ile() of the records that Zywy accepts, in list order; an empty or all-deleted list gives
// 0.
template <class T>
double SumaZywych(const TLista<T>& lista) {
    double s = 0.0;
    for (const auto& r : lista)
        if (Zywy(*r)) s += r->Ile();
    return s;
}

// Counts the records Zywy accepts; the variant below also requires the predicate.
template <class T>
int IloscZywych(const TLista<T>& lista) {
    int n = 0;
    for (const auto& r : lista)
        if (Zywy(*r)) ++n;
    return n;
}

template <class T, class Warunek>
int IloscZywychGdy(const TLista<T>& lista, Warunek w) {
    int n = 0;
    for (const auto& r : lista)
        if (Zywy(*r) && w(*r)) ++n;
    return n;
}

// Sum of the live records whose month key is `klucz`.  Only a record within a day of the month
// has its date turned into a calendar month: in a list sorted by anything but the date that
// conversion was most of the pass (the heading's sums run it at every showing of a table).
template <class T>
double SumaWMiesiacu(const TLista<T>& lista, int klucz, double& lacznie) {
    // A window from the day before the month starts to the day after the next month starts. For
    // December 2014 (key 24179), the key + 1 of 24180 gives January 2015, so the year rolls over.
    // The one-day margin on each side leaves the exact month test to TMiesiacDaty.
    const double od = TDateTime::Z(klucz / 12, klucz % 12 + 1, 1).Wartosc() - 1.0;
    const double przed = TDateTime::Z((klucz + 1) / 12, (klucz + 1) % 12 + 1, 1).Wartosc() + 1.0;
    kolekcje::TMiesiacDaty md;
    double s = 0.0;
    lacznie = 0.0;
    for (const auto& r : lista) {
        if (!Zywy(*r)) continue;
        // The overall total takes every live record, in the window or not, so the caller gets it
        // from the same pass.
        lacznie += r->Ile();
        const double d = r->Data().Wartosc();
        // Written as a negation so a NaN date, for which every comparison is false, is skipped as
        // well.
        if (!(d >= od && d < przed)) continue;
        // A record whose date TMiesiacDaty cannot set is not summed; the key test drops the
        // records that fall inside the margin days only.
        if (md.Ustaw(r->Data()) && md.Klucz() == klucz) s += r->Ile();
    }
    return s;
}

// The same month numbering as KluczEtykiety, so a key of the clock compares directly with a key of
// a label.
int KluczDaty(const QDate& d) { return d.year() * 12 + d.month() - 1; }

// Oldest and newest live record of a list sorted oldest first.
template <class T>
const T* PierwszyZywy(const TLista<T>& lista) {
    for (const auto& r : lista)
        if (Zywy(*r)) return r.get();
    return nullptr;
}

template <class T>
const T* OstatniZywy(const TLista<T>& lista) {
    // Scans from the back, with the same nullptr result as PierwszyZywy.
    for (int i = lista.Count() - 1; i >= 0; --i)
        if (Zywy(*lista[i])) return lista[i];
    return nullptr;
}

// The month length is the year length over 12: 365.25 / 12 = 30.4375.
constexpr double kDniWTygodniu = 7.0;
constexpr double kDniWMiesiacu = 30.4375;
constexpr double kDniWRoku = 365.25;

}  // namespace

// ---- totals and counts -----------------------------------------------------------------------------

double TAnaliza::GetWydatkiKwotaLaczna() const { return fKolekcje ? SumaZywych(fKolekcje->Wydatki()) : 0.0; }
double TAnaliza::GetPrzychodyKwotaLaczna() const { return fKolekcje ? SumaZywych(fKolekcje->Przychody()) : 0.0; }
double TAnaliza::GetOszczednosciKwotaLaczna() const {
    return fKolekcje ? SumaZywych(fKolekcje->Oszczednosci()) : 0.0;
}
// Without collections each part is 0, and so is the sum.
double TAnaliza::GetLacznaKwota() const {
    return GetWydatkiKwotaLaczna() + GetPrzychodyKwotaLaczna() + GetOszczednosciKwotaLaczna();
}

int TAnaliza::GetWydatkiIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->Wydatki()) : 0; }
int TAnaliza::GetPrzychodyIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->Przychody()) : 0; }
int TAnaliza::GetOszczednosciIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->Oszczednosci()) : 0; }
int TAnaliza::GetOsobyIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->Osoby()) : 0; }
int TAnaliza::GetPlanyIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->Plany()) : 0; }
// Only expenses, savings and incomes; persons, plans and categories are not in this count.
int TAnaliza::GetLacznaIlosc() const { return GetWydatkiIlosc() + GetOszczednosciIlosc() + GetPrzychodyIlosc(); }
int TAnaliza::GetKategorieWydatkiIlosc() const { return fKolekcje ? IloscZywych(fKolekcje->KategorieWydatki()) : 0; }
int TAnaliza::GetKategoriePrzychodyIlosc() const {
    return fKolekcje ? IloscZywych(fKolekcje->KategoriePrzychody()) : 0;
}
int TAnaliza::GetKategorieOszczednosciIlosc() const {
    return fKolekcje ? IloscZywych(fKolekcje->KategorieOszczednosci()) : 0;
}
int TAnaliza::GetLacznaIloscKategorii() const {
    return GetKategorieWydatkiIlosc() + GetKategoriePrzychodyIlosc() + GetKategorieOszczednosciIlosc();
}
int TAnaliza::GetPlanyWydatkiIlosc() const {
    // Type 0 counts as expense plans and 1 as income plans. A plan of any other type is counted by
    // GetPlanyIlosc but by neither of these two.
    return fKolekcje ? IloscZywychGdy(fKolekcje->Plany(), [](const TPlan& p) { return p.TypPlanu() == 0; }) : 0;
}
int TAnaliza::GetPlanyPrzychodyIlosc() const {
    return fKolekcje ? IloscZywychGdy(fKolekcje->Plany(), [](const TPlan& p) { return p.TypPlanu() == 1; }) : 0;
}
int TAnaliza::GetZleceniaStaleWydatkiIlosc() const {
    return fKolekcje ? IloscZywych(fKolekcje->ZleceniaStaleWydatki()) : 0;
}
int TAnaliza::GetZleceniaStalePrzychodyIlosc() const {
    return fKolekcje ? IloscZywych(fKolekcje->ZleceniaStalePrzychody()) : 0;
}
int TAnaliza::GetZleceniaStaleIlosc() const { return GetZleceniaStaleWydatkiIlosc() + GetZleceniaStalePrzychodyIlosc(); }

// Reads fKolekcje without a check, so it needs a non-null fKolekcje; every getter below checks
// that first. The cached sums stay valid until the data version, the clock's month, or the number
// of expenses or incomes changes.
const TAnaliza::TSumyNaglowka& TAnaliza::SumyNaglowka() const {
    TSumyNaglowka& s = fSumyNaglowka;
    const int miesiac = KluczDaty(Zegar::Teraz().date());
    const int ileW = fKolekcje->Wydatki().Count();
    const int ileP = fKolekcje->Przychody().Count();
    if (s.wazne && s.wersja == fKolekcje->Wersja() && s.miesiac == miesiac && s.ileWydatkow == ileW &&
        s.ilePrzychodow == ileP)
        return s;
    // Resetting to defaults zeroes every sum before the passes add to it.
    s = TSumyNaglowka{};
    s.wersja = fKolekcje->Wersja();
    s.miesiac = miesiac;
    s.ileWydatkow = ileW;
    s.ilePrzychodow = ileP;
    s.wydatkiWTymMiesiacu = SumaWMiesiacu(fKolekcje->Wydatki(), miesiac, s.wydatkiLacznie);
    // Both income sums in one pass.
    kolekcje::TMiesiacDaty md;
    // Incomes have no date window, since last month counts too. For January 2015 (key 24180),
    // miesiac - 1 is 24179, December 2014, so the year boundary needs no special case.
    for (const auto& r : fKolekcje->Przychody()) {
        if (!Zywy(*r)) continue;
        s.przychodyLacznie += r->Ile();
        if (!md.Ustaw(r->Data())) continue;
        if (md.Klucz() == miesiac) s.przychodyWTymMiesiacu += r->Ile();
        else if (md.Klucz() == miesiac - 1) s.przychodyWMinionymMiesiacu += r->Ile();
    }
    s.wazne = true;
    return s;
}

double TAnaliza::GetWydatkiWTymMiesiacu() const { return fKolekcje ? SumyNaglowka().wydatkiWTymMiesiacu : 0.0; }
double TAnaliza::GetPrzychodyWTymMiesiacu() const { return fKolekcje ? SumyNaglowka().przychodyWTymMiesiacu : 0.0; }
double TAnaliza::GetPrzychodyWMinionymMiesiacu() const {
    return fKolekcje ? SumyNaglowka().przychodyWMinionymMiesiacu : 0.0;
}
double TAnaliza::GetWydatkiLacznie() const { return fKolekcje ? SumyNaglowka().wydatkiLacznie : 0.0; }
double TAnaliza::GetPrzychodyLacznie() const { return fKolekcje ? SumyNaglowka().przychodyLacznie : 0.0; }

// ---- dates and spans --------------------------------------------------------------------------------

TDateTime TAnaliza::GetPierwszyWydatekData() {
    // Without collections, or with no live expense, the answer is the current time.
    if (!fKolekcje) return TDateTime::Teraz();
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    const TWydatek* w = PierwszyZywy(fKolekcje->Wydatki());
    return w ? w->Data() : TDateTime::Teraz();
}

TDateTime TAnaliza::GetPierwszyPrzychodData() {
    if (!fKolekcje) return TDateTime::Teraz();
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    const TPrzychod* p = PierwszyZywy(fKolekcje->Przychody());
    return p ? p->Data() : TDateTime::Teraz();
}

TDateTime TAnaliza::GetOstatniWydatekData() {
    const TDateTime teraz = TDateTime::Teraz();
    if (!fKolekcje) return teraz;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    const TWydatek* w = OstatniZywy(fKolekcje->Wydatki());
    // A last expense dated in the future is clamped to now.
    if (!w || w->Data() > teraz) return teraz;
    return w->Data();
}

TDateTime TAnaliza::GetOstatniPrzychodData() {
    const TDateTime teraz = TDateTime::Teraz();
    if (!fKolekcje) return teraz;
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    const TPrzychod* p = OstatniZywy(fKolekcje->Przychody());
    if (!p || p->Data() > teraz) return teraz;
    return p->Data();
}

// The absolute value makes the span independent of which date is later. Without entries both ends
// are read from the clock, so the span is about 0. A first date of 1 January 00:00 and a last of
// 31 January 12:00 give 30.5 days.
double TAnaliza::GetIloscDniZapisanychWydatkow() {
    const TDateTime pierwszy = GetPierwszyWydatekData();
    return std::fabs(GetOstatniWydatekData() - pierwszy);
}
// 365.25 days give 52.18 weeks, 12 months and 1 year.
double TAnaliza::GetIloscTygodniZapisanychWydatkow() { return GetIloscDniZapisanychWydatkow() / kDniWTygodniu; }
double TAnaliza::GetIloscMiesiecyZapisanychWydatkow() { return GetIloscDniZapisanychWydatkow() / kDniWMiesiacu; }
double TAnaliza::GetIloscLatZapisanychWydatkow() { return GetIloscDniZapisanychWydatkow() / kDniWRoku; }

double TAnaliza::GetIloscDniZapisanychPrzychodow() {
    const TDateTime pierwszy = GetPierwszyPrzychodData();
    return std::fabs(GetOstatniPrzychodData() - pierwszy);
}
double TAnaliza::GetIloscTygodniZapisanychPrzychodow() { return GetIloscDniZapisanychPrzychodow() / kDniWTygodniu; }
double TAnaliza::GetIloscMiesiecyZapisanychPrzychodow() { return GetIloscDniZapisanychPrzychodow() / kDniWMiesiacu; }
double TAnaliza::GetIloscLatZapisanychPrzychodow() { return GetIloscDniZapisanychPrzychodow() / kDniWRoku; }

// The first date is read before the last, so both texts come from the list as the date queries
// leave it.
QString TAnaliza::GetWydatkiPrzedzialDatStr() {
    const TFormatyProgramu& f = FormatyProgramu();
    auto tekst = [&f](TDateTime d) {
        return d.Formatuj(f.KrotkiFormatDaty) + QLatin1Char(' ') + d.Formatuj(f.KrotkiFormatCzasu);
    };
    const TDateTime pierwszy = GetPierwszyWydatekData();
    return tekst(pierwszy) + QStringLiteral(" do ") + tekst(GetOstatniWydatekData());
}

// ---- formulas --------------------------------------------------------------------------------------

double TAnaliza::PoliczKwoteRegularnegoOszczedzania(double kwota, double procent, int liczbaMiesiecy) {
    // A non-positive or NaN amount, or a month count of zero or less, gives 0.
    if (!(kwota > 0.0) || liczbaMiesiecy <= 0) return 0.0;
    const auto n = static_cast<std::size_t>(liczbaMiesiecy);
    std::vector<double> wplaty(n);
    for (std::size_t j = 0; j < n; ++j) wplaty[j] = kwota * static_cast<double>(j + 1);
    double odsetki = 0.0;  // sum of the net monthly interest so far
    for (std::size_t j = 0; j < n; ++j) {
        // Interest for month j is on the net interest so far plus the deposits so far, taxed 19%.
        // With 100, 12% and 2 months: month 1 gives 1.00 gross and 0.81 net; month 2 gives (0.81 +
        // 200) * 0.01 = 2.0081 gross and 1.626561 net, so the result is 200 + 2.436561 =
        // 202.436561.
        const double brutto = ((odsetki + wplaty[j]) * procent / 100.0) / 12.0;
        const double netto = brutto - brutto * 0.19;
        odsetki += netto;
        wplaty[j] = odsetki + wplaty[j];
    }
    return wplaty[n - 1];
}

// The three special cases add their entries one after another, so an amount of 0 with a rate of 0
// gives (year, 0) twice. Zero years add (0, 0).
TListaParDouble TAnaliza::PoliczInflacje(double kwota, double procent, int liczbaLat) {
    TListaParDouble wynik;
    const double rok = Zegar::Teraz().date().year();
    if (kwota == 0.0) wynik.emplace_back(rok, 0.0);
    if (liczbaLat == 0) wynik.emplace_back(0.0, 0.0);
    if (procent == 0.0) wynik.emplace_back(rok, kwota);
    // Deflation (a negative rate) is computed like any other rate; at -100 % and below prices
    // would reach zero and purchasing power has no value.
    if (kwota == 0.0 || liczbaLat <= 0 || procent == 0.0 || procent <= -100.0) return wynik;
    wynik.emplace_back(rok, kwota);
    double f = kwota;
    for (int a = 1; a <= liczbaLat; ++a) {
        f = f + procent * f / 100.0;
        // The value is kwota² / f, passed through Zaokraglij. With 1000 at 10% over 2 years: (Y,
        // 1000), then f = 1100 gives about 909.09, then f = 1210 gives about 826.45.
        wynik.emplace_back(rok + a, Zaokraglij(kwota / f * kwota));
    }
    return wynik;
}

// A null list gives an empty result. An exception from DataZEtykietyMiesiaca is not caught here,
// unlike in KluczEtykiety.
TListaDouble TAnaliza::KonwertujListeNazwMiesiecyNaListeDoubli(const QStringList* listaNazw) {
    TListaDouble wynik;
    if (!listaNazw) return wynik;
    wynik.reserve(static_cast<std::size_t>(listaNazw->size()));
    for (const QString& n : *listaNazw) wynik.push_back(DataZEtykietyMiesiaca(n).Wartosc());
    return wynik;
}

// Needs more than half of this year's days since the first start (182.5 in a common year, 183 in a
// leap year) and more than 500 live expenses or incomes.
bool TAnaliza::SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(TDateTime dataPierwszegoUruchomienia) const {
    const QDate dzis = Zegar::Teraz().date();
    const double polowaRoku = dzis.daysInYear() / 2.0;
    const double dni = TDateTime::Teraz() - dataPierwszegoUruchomienia;
    return polowaRoku < dni && (GetWydatkiIlosc() > 500 || GetPrzychodyIlosc() > 500);
}
