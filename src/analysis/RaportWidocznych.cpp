// The report for the visible expenses: the subset statistics and the report's rows and pies.

#include "analysis/RaportWidocznych.h"

#include "analysis/AnalizaWspolne.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"


#include <algorithm>
#include <cmath>
#include <map>

using analiza::Zywy;
using K = TKomorkaAnalizy;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Value descending with differences under one half counted as equal, then key ascending.
void Sortuj(TListaPar& pary) {
    // Each comparison rounds b - a half to even: b = 10.5 against a = 10 gives round(0.5) = 0, a
    // tie, while b = 11.6 against a = 10 gives 2 > 0, so the comparator returns 1 and the larger b
    // stays ahead of a.
    analiza::SortujWstawianiem(pary, [](const std::pair<int, double>& a, const std::pair<int, double>& b) {
        const double d = analiza::ZaokraglijDoParzystej(b.second - a.second);
        if (d != 0.0) return d > 0 ? 1 : -1;
        // Equal after rounding: the lower key goes first, so ids or days 1-7 come out ascending
        // among ties.
        return a.first - b.first;
    });
}

// The map already holds its keys ascending, so the copy enters the sort in key order before the
// values rearrange it.
TListaPar Posortowane(const std::map<int, double>& sumy) {
    TListaPar wynik(sumy.begin(), sumy.end());
    Sortuj(wynik);
    return wynik;
}

// Each end is written as the program's short date and short time joined by " do "; DoBr later
// splits the text at that word.
QString Zakres(TDateTime od, TDateTime doDaty) {
    const TFormatyProgramu& f = FormatyProgramu();
    auto tekst = [&f](TDateTime d) { return d.Formatuj(f.KrotkiFormatDaty) + QLatin1Char(' ') + d.Formatuj(f.KrotkiFormatCzasu); };
    return tekst(od) + QStringLiteral(" do ") + tekst(doDaty);
}

}  // namespace

TRaportDlaWidocznychWydatkow::TRaportDlaWidocznychWydatkow(const TLista<TWydatek>& aWydatki,
                                                           const QList<int>& aIdWidocznychWydatkow) {
    // The visible ids are marked in a table indexed by id: the file numbers expenses from 1, so
    // the table is about as long as the list and a look-up costs no hashing.  Ids scattered far
    // beyond the list's length are looked up in a sorted copy instead.
    int najwieksze = -1;
    // An empty id list leaves najwieksze at -1, which is below any zakres, so the table path is
    // taken with an empty table and no expense matches.
    for (int id : aIdWidocznychWydatkow) najwieksze = std::max(najwieksze, id);
    // The table is used while the largest id stays under four times the two lengths plus 1024: 100
    // visible ids over 1000 expenses give 4 * 1100 + 1024 = 5424, so a largest id of 5000 takes
    // the table and 6000 takes the sorted copy.
    const qsizetype zakres = 4 * (aIdWidocznychWydatkow.size() + qsizetype(aWydatki.Count())) + 1024;
    const bool tablica = najwieksze < zakres;
    std::vector<char> widoczne;
    std::vector<int> posortowane;
    if (tablica) {
        // Sized by the largest id, not by zakres; negative ids are skipped here and rejected again
        // in jest.
        widoczne.assign(std::size_t(najwieksze + 1), 0);
        for (int id : aIdWidocznychWydatkow)
            if (id >= 0) widoczne[std::size_t(id)] = 1;
    } else {
        posortowane.assign(aIdWidocznychWydatkow.begin(), aIdWidocznychWydatkow.end());
        // Sorted once, so each of the list's expenses costs one binary search; repeated ids do not
        // disturb it.
        std::sort(posortowane.begin(), posortowane.end());
    }
    auto jest = [&](int id) {
        if (tablica) return id >= 0 && id <= najwieksze && widoczne[std::size_t(id)] != 0;
        return std::binary_search(posortowane.begin(), posortowane.end(), id);
    };
    // The subset is built by walking aWydatki, so it keeps the list's order and a repeated visible
    // id adds nothing.
    fWydatkiDoAnalizy.reserve(std::size_t(aIdWidocznychWydatkow.size()));
    for (const auto& w : aWydatki)
        if (jest(w->Id()) && Zywy(*w)) fWydatkiDoAnalizy.push_back(w.get());
}

struct TRaportDlaWidocznychWydatkow::TSumy {
    double suma = 0.0;
    std::map<int, double> kategorie, oszczednosci, osoby, kwotaNaDzien, iloscNaDzien;
};

// The subset's expenses lie scattered in memory: each is visited once for every sum, in the
// list's order (so each sum adds up as it always did).
const TRaportDlaWidocznychWydatkow::TSumy& TRaportDlaWidocznychWydatkow::Sumy() const {
    // Sums are gathered on the first call and then shared by every getter; Clear drops them
    // together with the subset, so a cleared report sums to zero.
    if (fSumy) return *fSumy;
    auto s = std::make_shared<TSumy>();
    for (const TWydatek* w : fWydatkiDoAnalizy) {
        const double ile = w->Ile();
        // DzienTygodnia gives 1 (Sunday) to 7 (Saturday), so the two day maps hold only the days
        // that have at least one expense.
        const int dzien = analiza::DzienTygodnia(w->Data());
        s->suma += ile;
        s->kategorie[w->IdKategoriaWydatki()] += ile;
        s->oszczednosci[w->IdKategoriaOszczednosci()] += ile;
        s->osoby[w->IdOsoba()] += ile;
        s->kwotaNaDzien[dzien] += ile;
        // Counts are kept as doubles so they share the map type and the ranking of Posortowane
        // with the amounts.
        s->iloscNaDzien[dzien] += 1.0;
    }
    fSumy = s;
    return *fSumy;
}

double TRaportDlaWidocznychWydatkow::GetLacznaSumaWydatkow() const { return Sumy().suma; }

// The oldest expense (ties: the lower id) and the newest (ties: the lower id), found in one
// pass: the same answers a sort by date would put first, without sorting a large subset.
TDateTime TRaportDlaWidocznychWydatkow::GetDataMin() {
    const TWydatek* wynik = nullptr;
    // Only a strictly earlier date replaces the candidate; on equal dates the lower id wins,
    // whatever the list's order.
    for (const TWydatek* w : fWydatkiDoAnalizy)
        if (!wynik || w->Data() < wynik->Data() || (w->Data() == wynik->Data() && w->Id() < wynik->Id())) wynik = w;
    // An empty subset answers with the current moment.
    return wynik ? wynik->Data() : TDateTime::Teraz();
}

TDateTime TRaportDlaWidocznychWydatkow::GetDataMax() {
    const TWydatek* wynik = nullptr;
    // GetDataMin mirrored, with later dates winning; ties still go to the lower id.
    for (const TWydatek* w : fWydatkiDoAnalizy)
        if (!wynik || w->Data() > wynik->Data() || (w->Data() == wynik->Data() && w->Id() < wynik->Id())) wynik = w;
    return wynik ? wynik->Data() : TDateTime::Teraz();
}

double TRaportDlaWidocznychWydatkow::GetIloscDni() {
    // The minimum is read into a local first, which fixes the order of the two scans; the absolute
    // value keeps the span non-negative.
    const TDateTime od = GetDataMin();
    return std::fabs(GetDataMax() - od);
}

QString TRaportDlaWidocznychWydatkow::GetPrzedzialDatStr() {
    const TDateTime od = GetDataMin();
    return Zakres(od, GetDataMax());
}

// Counts the distinct category ids among the subset's expenses, the keys of the cached map.
int TRaportDlaWidocznychWydatkow::GetIloscUzytychKatWydatkow() const { return int(Sumy().kategorie.size()); }
int TRaportDlaWidocznychWydatkow::GetIloscUzytychKatOszczednosci() const { return int(Sumy().oszczednosci.size()); }

TListaPar TRaportDlaWidocznychWydatkow::GetKwotaDlaKatWydatki() const { return Posortowane(Sumy().kategorie); }
TListaPar TRaportDlaWidocznychWydatkow::GetKwotaDlaKatOszczednosci() const { return Posortowane(Sumy().oszczednosci); }
TListaPar TRaportDlaWidocznychWydatkow::GetKwotaDlaOsoby() const { return Posortowane(Sumy().osoby); }
TListaPar TRaportDlaWidocznychWydatkow::GetKwotaWydatkowNaDzienTygodnia() const { return Posortowane(Sumy().kwotaNaDzien); }
TListaPar TRaportDlaWidocznychWydatkow::GetIloscWydatkowNaDzienTygodnia() const { return Posortowane(Sumy().iloscNaDzien); }

// ---- the report's rows ------------------------------------------------------------------------------

namespace {

// The grid shows these paragraphs aligned; BezZnacznikow strips the mark-up for the text export.
QString Prawo(const QString& t) { return QStringLiteral("<p align=\"right\">") + t + QStringLiteral("</p>"); }
QString Lewo(const QString& t) { return QStringLiteral("<p align=\"left\">") + t + QStringLiteral("</p>"); }
// A share in per cent that is 0 when the whole is 0: 3 of 12 gives 25, and anything of 0 gives 0
// rather than a division by zero.
double Udzial(double czesc, double calosc) { return calosc == 0.0 ? 0.0 : czesc / calosc * 100.0; }
constexpr std::uint32_t kLimonkowy = KoloryAnalizy::Limonkowy;

// Builds the five cells of a data row; without a bar value the fourth cell is an empty text, so
// rows such as the date range draw no bar.
TWierszRaportu Wiersz(const QString& etykieta, const QString& podzbior, const QString& wszystkie, std::optional<double> pasek,
                      const QString& indeks = {}) {
    TWierszRaportu w;
    w.komorki = {K::T(Prawo(etykieta)), K::T(Prawo(podzbior)), K::T(Prawo(wszystkie)),
                 pasek ? K::P(*pasek, kLimonkowy) : K::T(QString()), K::T(indeks)};
    return w;
}

TWierszRaportu Separator() {
    TWierszRaportu w;
    w.rodzaj = TWierszRaportu::Rodzaj::Separator;
    w.komorki.assign(5, K::T(QString()));
    return w;
}

// Only the first " do " is replaced: "a do b" becomes "Od: a<br>Do: b", two lines in the grid.
QString DoBr(QString zakres) {
    const int i = zakres.indexOf(QStringLiteral(" do "));
    if (i >= 0) zakres.replace(i, 4, QStringLiteral("<br>Do: "));
    return QStringLiteral("Od: ") + zakres;
}

}  // namespace

// Without data collections the report holds only its heading, with no rows or pies.
TRaportWidocznych ZbudujRaportWidocznych(TAnaliza& analiza, const QList<int>& idyWidocznych, const QString& caption) {
    TRaportWidocznych r;
    r.naglowek = QStringLiteral("  Raport dla widocznych wierszy z tabeli ") + caption;
    TKolekcjeDanych* k = analiza.Kolekcje();
    if (!k) return r;
    TRaportDlaWidocznychWydatkow raport(k->Wydatki(), idyWidocznych);
    auto& w = r.wiersze;

    TWierszRaportu naglowek;
    naglowek.komorki = {K::T(QString()), K::T(Prawo(caption + U(" przekazane do analizy"))),
                        K::T(Prawo(U("Wszystkie ") + caption)), K::T(Lewo(U("Udział procentowy"))), K::T(QString())};
    w.push_back(naglowek);

    const int ilosc = raport.GetIloscPrzekazanychWydatkow();
    const int iloscWszystkich = analiza.GetWydatkiIlosc();
    w.push_back(Wiersz(U("Ilość"), QString::number(ilosc), QString::number(iloscWszystkich), Udzial(ilosc, iloscWszystkich)));
    // The first and the last of all expenses (by date, then id) in one pass, as the engine's
    // date queries answer them: those sort the whole list for it, and the view sorts it back.
    const TDateTime dzis = TDateTime::Teraz();
    const TWydatek* pierwszy = nullptr;
    const TWydatek* ostatni = nullptr;
    // Deleted records are skipped so the range over all expenses covers only live ones; on equal
    // dates pierwszy keeps the lower id and ostatni the higher.
    for (const auto& x : k->Wydatki()) {
        if (!Zywy(*x)) continue;
        if (!pierwszy || x->Data() < pierwszy->Data() || (x->Data() == pierwszy->Data() && x->Id() < pierwszy->Id()))
            pierwszy = x.get();
        if (!ostatni || x->Data() > ostatni->Data() || (x->Data() == ostatni->Data() && x->Id() > ostatni->Id()))
            ostatni = x.get();
    }
    // With no live expense the range starts today.
    const TDateTime pierwszaData = pierwszy ? pierwszy->Data() : dzis;
    // The last date never passes today: a future-dated expense is capped, and having no expense at
    // all also gives today.
    const TDateTime ostatniaData = !ostatni || ostatni->Data() > dzis ? dzis : ostatni->Data();
    w.push_back(Wiersz(U("Przedział dat"), DoBr(raport.GetPrzedzialDatStr()), DoBr(Zakres(pierwszaData, ostatniaData)),
                       std::nullopt));
    // Both spans end today at the latest: an expense dated ahead (a planned payment) would
    // otherwise stretch the subset's span past the span of all expenses, which stops at today.
    auto przytnij = [&dzis](TDateTime d) { return d > dzis ? dzis : d; };
    // With both ends clipped, a subset running from yesterday to a payment dated next week counts
    // about one day, not eight, so it cannot exceed the span of all expenses.
    const double dni = std::fabs(przytnij(raport.GetDataMax()) - przytnij(raport.GetDataMin()));
    const double dniWszystkich = std::fabs(przytnij(ostatniaData) - przytnij(pierwszaData));
    w.push_back(Wiersz(U("Ilość dni"), FormatujLiczbe(dni, 2), FormatujLiczbe(dniWszystkich, 2), Udzial(dni, dniWszystkich)));
    // The subset's sum is also the whole against which every amount section below measures its
    // shares.
    const double suma = raport.GetLacznaSumaWydatkow();
    const double sumaWszystkich = analiza.GetWydatkiKwotaLaczna();
    w.push_back(Wiersz(U("Łączna kwota"), FormatujKwote(suma), FormatujKwote(sumaWszystkich), Udzial(suma, sumaWszystkich)));
    const int kategorie = raport.GetIloscUzytychKatWydatkow();
    const int kategorieWszystkie = analiza.GetKategorieWydatkiIlosc();
    w.push_back(Wiersz(U("Ilość kat. wydatków"), QString::number(kategorie), QString::number(kategorieWszystkie),
                       Udzial(kategorie, kategorieWszystkie)));
    const int oszczednosci = raport.GetIloscUzytychKatOszczednosci();
    const int oszczednosciWszystkie = analiza.GetOszczednosciIlosc();
    w.push_back(Wiersz(U("Ilość oszczędności"), QString::number(oszczednosci), QString::number(oszczednosciWszystkie),
                       Udzial(oszczednosci, oszczednosciWszystkie)));

    const QString udzialKwoty = U("Udział procentowy w łącznej kwocie wydatków przekazanych do analizy");
    // Each section adds a separator, a heading row and one numbered row per pair in ranked order;
    // counts show as whole numbers, amounts as money, and each bar is the pair's share of calosc.
    auto sekcja = [&](const char* temat, const char* wartosc, const QString& udzial, const TListaPar& pary,
                      auto opis, bool kwoty, double calosc) {
        w.push_back(Separator());
        TWierszRaportu n;
        n.komorki = {K::T(Prawo(U("Analiza"))), K::T(Prawo(U(temat))), K::T(Prawo(U(wartosc))), K::T(Lewo(udzial)),
                     K::T(QString())};
        w.push_back(n);
        int i = 0;
        for (const auto& [klucz, v] : pary)
            w.push_back(Wiersz(QString(), opis(klucz), kwoty ? FormatujKwote(v) : QString::number(qint64(v)), Udzial(v, calosc),
                               QString::number(++i)));
    };
    // Returns a describer bound to one table, so each section looks its ids up in the right
    // dictionary.
    auto kategoria = [k](TTabele t) { return [k, t](int id) { return k->PobierzOpisKategoriiPoID(id, t); }; };
    const TListaPar naCo = raport.GetKwotaDlaKatWydatki();
    const TListaPar czym = raport.GetKwotaDlaKatOszczednosci();
    const TListaPar kto = raport.GetKwotaDlaOsoby();
    sekcja("Na co", "Kwota", udzialKwoty, naCo, kategoria(Kategorie_Wydatki), true, suma);
    sekcja("Czym zapłacono", "Kwota", udzialKwoty, czym, kategoria(Kategorie_Oszczednosci), true, suma);
    sekcja("Kto", "Kwota", udzialKwoty, kto, kategoria(Osoby), true, suma);
    // The per-day count section measures shares against the number of expenses, not their sum.
    sekcja("Dzień tygodnia", "Ilość na dzień", U("Udział procentowy w łącznej ilości wydatków przekazanych do analizy"),
           raport.GetIloscWydatkowNaDzienTygodnia(), DlugaNazwaDnia, false, ilosc);
    sekcja("Dzień tygodnia", "Kwota na dzień", udzialKwoty, raport.GetKwotaWydatkowNaDzienTygodnia(), DlugaNazwaDnia, true, suma);

    w.push_back(Separator());
    w.push_back(Wiersz(U("<b>WYKRESY</b>"), QString(), QString(), std::nullopt));
    // Each pie lives in r.wykresy; its row records the index the pie receives, taken before the
    // push so the two stay paired.
    auto kolowy = [&](const char* tytul, const TListaPar& pary, TTabele t, const char* pozostale, int paleta) {
        std::vector<std::pair<QString, double>> wycinki;
        for (const auto& [id, v] : pary) wycinki.emplace_back(k->PobierzOpisKategoriiPoID(id, t), v);
        TWykresAnalizy wykres;
        wykres.tytul << U(tytul);
        wykres.trojwymiarowy = false;
        TSeriaWykresu s = SeriaKolowa(wycinki, U(pozostale), paleta);
        s.tytul = U(tytul);
        // A pie without points gets no series, but its chart entry and its row are still added.
        if (!s.punkty.empty()) wykres.serie.push_back(std::move(s));
        TWierszRaportu wiersz;
        wiersz.rodzaj = TWierszRaportu::Rodzaj::Wykres;
        wiersz.komorki.assign(5, K::T(QString()));
        wiersz.wykres = int(r.wykresy.size());
        r.wykresy.push_back(std::move(wykres));
        w.push_back(wiersz);
    };
    kolowy("Na co wydano", naCo, Kategorie_Wydatki, "(Pozostałe kategorie wydatków)", 7);
    kolowy("Czym zapłacono", czym, Kategorie_Oszczednosci, "(Pozostałe kategorie)", 2);
    kolowy("Kto wydał najwięcej", kto, Osoby, "(Pozostałe osoby)", 6);
    return r;
}

QStringList TRaportWidocznych::WierszeTekstu() const {
    QStringList wynik;
    for (const TWierszRaportu& w : wiersze) {
        if (w.rodzaj == TWierszRaportu::Rodzaj::Separator) continue;
        if (w.rodzaj == TWierszRaportu::Rodzaj::Wykres) {
            const TWykresAnalizy& wykres = wykresy[std::size_t(w.wykres)];
            // A chart row expands into the chart's own text lines.
            for (const QString& l : wykres.WierszeTekstu()) wynik << l;
            continue;
        }
        QStringList linia;
        // Only the first four cells are written, so the section index is left out; <br> becomes a
        // space first, so a two-line date range stays on one line.
        for (std::size_t i = 0; i < 4 && i < w.komorki.size(); ++i) {
            TKomorkaAnalizy c = w.komorki[i];
            c.tekst.replace(QStringLiteral("<br>"), QStringLiteral(" "));
            linia << c.TekstEksportu();
        }
        wynik << linia.join(QLatin1Char('\t'));
    }
    return wynik;
}
