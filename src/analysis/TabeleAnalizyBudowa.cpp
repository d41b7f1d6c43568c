// The builders of the analysis tables: rankings of entries (T1), sums per month (T2), sums per
// key (T3), categories against periods (T4), one category per month (T5), category usage (T6),
// sums (T7), record counts (T8), incomes against expenses (T9) and averages (T10).

#include "analysis/AnalizaWspolne.h"
#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using K = TKomorkaAnalizy;
using analiza::Zywy;
namespace KA = KoloryAnalizy;

namespace {

// Decodes a literal as UTF-8, so the Polish letters in the captions below reach the QString
// intact.
QString U(const char* s) { return QString::fromUtf8(s); }
QString Pogrubiony(const QString& t) { return QStringLiteral("<b>") + t + QStringLiteral("</b>"); }
// Wraps a caption in a right-aligned bold paragraph. TekstEksportu drops this mark-up, so exported
// headers stay plain.
QString DoPrawej(const QString& t) { return QStringLiteral("<p align=\"right\"><b>") + t + QStringLiteral("</b></p>"); }
QString DoLewej(const QString& t) { return QStringLiteral("<p align=\"left\"><b>") + t + QStringLiteral("</b></p>"); }
// Overloads for literals pass through U, so callers can write the Polish captions directly.
QString DoPrawej(const char* t) { return DoPrawej(U(t)); }
QString DoLewej(const char* t) { return DoLewej(U(t)); }

// Every column is built here: the header becomes a text cell, and the fields not passed keep their
// defaults (shown, width 0 so the grid sizes it).
TKolumnaAnalizy Kol(const QString& naglowek, TStopkaAnalizy stopka = TStopkaAnalizy::Brak,
                    TOpisStopki opis = TOpisStopki::Brak, bool kwoty = false) {
    TKolumnaAnalizy k;
    k.naglowek = K::T(naglowek);
    k.stopka = stopka;
    k.opisStopki = opis;
    k.kwoty = kwoty;
    return k;
}
// Column presets. KolIlosc counts rows with an ordinal footer. KolSuma adds the values in money
// format. KolSrednia averages them and shows the result as a per cent.
TKolumnaAnalizy KolIlosc(const QString& n) { return Kol(n, TStopkaAnalizy::Ilosc, TOpisStopki::LiczbaPorzadkowa); }
TKolumnaAnalizy KolSuma(const QString& n) { return Kol(n, TStopkaAnalizy::Suma, TOpisStopki::Suma, true); }
TKolumnaAnalizy KolSrednia(const QString& n) { return Kol(n, TStopkaAnalizy::Srednia, TOpisStopki::SredniaProcent); }

// Percentage of a part in a whole, e.g. Podziel(250, 1000) = 25. A zero whole is replaced by 1, so
// the result is then the part times 100.
double Podziel(double czesc, double calosc) { return czesc / (calosc == 0.0 ? 1.0 : calosc) * 100.0; }

// Stable sort by a value.  Elements already in order stay as they are; elements in the opposite
// order are turned round with runs of equal values kept in order.
template <class E, class F>
void UporzadkujWedlug(std::vector<E>& w, F wartosc, bool rosnaco) {
    // Strict comparison in the requested direction. Equal values are never before each other, so
    // is_sorted accepts runs of ties.
    auto przed = [&wartosc, rosnaco](const E& a, const E& b) {
        return rosnaco ? wartosc(a) < wartosc(b) : wartosc(a) > wartosc(b);
    };
    // Input already in the requested order is returned untouched, with ties in the order the
    // caller produced.
    if (std::is_sorted(w.begin(), w.end(), przed)) return;
    auto odwrotnie = [&przed](const E& a, const E& b) { return przed(b, a); };
    // For input in exactly the opposite order, one reversal is enough, but it turns ties round as
    // well. The inner loop reverses each run of equal values back. Example ascending on
    // [5a,3b,3c,1d]: the reversal gives [1d,3c,3b,5a], and the run of 3s becomes [1d,3b,3c,5a], as
    // stable_sort would give.
    if (std::is_sorted(w.begin(), w.end(), odwrotnie)) {
        std::reverse(w.begin(), w.end());
        for (auto od = w.begin(); od != w.end();) {
            auto doKonca = od + 1;
            while (doKonca != w.end() && wartosc(*doKonca) == wartosc(*od)) ++doKonca;
            std::reverse(od, doKonca);
            od = doKonca;
        }
        return;
    }
    // In any other order, stable_sort keeps ties in their current order.
    std::stable_sort(w.begin(), w.end(), przed);
}

// Stable sort of the data rows by the value of a column (as UporzadkujWedlug).
void SortujPoKolumnie(TTabelaAnalizy& t, int kol, bool rosnaco) {
    // Sorts every row, not only data rows, and reads cell kol of each. The callers (T2, T3, T6)
    // build only data rows that have that cell.
    const auto k = static_cast<std::size_t>(kol);
    UporzadkujWedlug(t.wiersze, [k](const TWierszAnalizy& w) { return w.komorki[k].wartosc; }, rosnaco);
}

// Descriptions of one table's ids, looked up once per id.
class TOpisy {
public:
    // Holds a reference to the collections, so an object must not outlive them. T1 keeps each one
    // inside a single branch.
    TOpisy(const TKolekcjeDanych& k, TTabele tabela) : fK(k), fTabela(tabela) {}
    // The first request for an id asks the collections. Later requests return the stored text. The
    // reference points into the cache, and T1 copies it into each entry straight away.
    const QString& operator()(int id) {
        auto it = fOpisy.find(id);
        if (it == fOpisy.end()) it = fOpisy.insert(id, fK.PobierzOpisKategoriiPoID(id, fTabela));
        return it.value();
    }

private:
    const TKolekcjeDanych& fK;
    TTabele fTabela;
    QHash<int, QString> fOpisy;
};

// Writes 1, 2, … into column 0 of data rows only, skipping group headers and summaries. Call it
// after sorting so the numbers follow the order shown.
void Numeruj(TTabelaAnalizy& t) {
    int n = 0;
    for (auto& w : t.wiersze)
        if (w.rodzaj == TWierszAnalizy::Rodzaj::Dane) w.komorki[0] = K::L(++n);
}

// ---- T1: entries ranked by amount ----------------------------------------------------------------

struct TOpisT1 {
    // Caption of the description column, then the headers of the bar against the largest entry and
    // the bar against the total.
    const char* na;
    const char* doNajwiekszego;
    const char* doLacznej;
};

// Collects the amount and description of every entry that passes, finds the largest amount, orders
// the entries and then builds one five-cell row per entry. The period filter is applied only to
// expenses.
TTabelaAnalizy T1(TKolekcjeDanych& k, TAnaliza& a, TTabele tabela, const TOkres& okres, bool rosnaco) {
    TTabelaAnalizy t;
    static const TOpisT1 opisy[] = {
        {"Na co", "Stosunek wydatku do największego z wydatków", "Stosunek wydatku do łącznej kwoty wydatków"},
        {"Tytuł", "Stosunek przychodu do największego z przychodów", "Stosunek przychodu do łącznej kwoty przychodów"},
        {"Rodzaj oszczędności", "Stosunek oszczędności do największej z oszczędności",
         "Stosunek oszczędności do łącznej sumy oszczędności"},
    };
    // Any table other than Wydatki and Przychody gets the savings captions.
    const TOpisT1& o = opisy[tabela == Wydatki ? 0 : tabela == Przychody ? 1 : 2];
    // Column 0 is the number, 1 the amount, 2 the description, and 3 and 4 are bars. Setting
    // pierwszaKolumnaProporcji to 3 lets both bars share the width left over.
    t.kolumny = {KolIlosc(Pogrubiony(U("L.p."))), KolSuma(DoPrawej("Kwota")), Kol(DoPrawej(o.na)),
                 KolSrednia(DoLewej(o.doNajwiekszego)), KolSrednia(DoLewej(o.doLacznej))};
    t.numeracja = true;
    t.pierwszaKolumnaProporcji = 3;

    struct TPozycja {
        double ile;
        QString opis;
    };
    std::vector<TPozycja> pozycje;
    double laczna = 0.0;
    analiza::TFiltrOkresu filtr(okres, true);
    if (tabela == Wydatki) {
        // UporzadkujWedlug leaves entries already in the requested order untouched and only
        // reverses a list in the opposite order. So the order this call leaves in the collection
        // decides the order of equal amounts in the ranking.
        k.PosortujWydatkiPoKwocieMalejaco();
        laczna = a.GetWydatkiKwotaLaczna();
        TOpisy opis(k, Kategorie_Wydatki);
        // Reserves room for every expense, though the filter may keep fewer.
        pozycje.reserve(static_cast<std::size_t>(k.Wydatki().Count()));
        for (const auto& w : k.Wydatki())
            if (Zywy(*w) && filtr.Pasuje(w->Data())) pozycje.push_back({w->Ile(), opis(w->IdKategoriaWydatki())});
    } else if (tabela == Przychody) {
        k.PosortujPrzychodyPoKwocieMalejaco();
        laczna = a.GetPrzychodyKwotaLaczna();
        TOpisy opis(k, Kategorie_Przychody);
        for (const auto& p : k.Przychody())
            if (Zywy(*p)) pozycje.push_back({p->Ile(), opis(p->IdKategoriaPrzychody())});
    } else {
        k.PosortujOszczednosciPoKwocieMalejaco();
        laczna = a.GetOszczednosciKwotaLaczna();
        TOpisy opis(k, Kategorie_Oszczednosci);
        for (const auto& s : k.Oszczednosci())
            if (Zywy(*s)) pozycje.push_back({s->Ile(), opis(s->IdKategoriaOszczednosci())});
    }
    // Starts at 0, so if no amount is above 0 the maximum stays 0 and Podziel divides by 1.
    double najwieksza = 0.0;
    for (const auto& p : pozycje) najwieksza = std::max(najwieksza, p.ile);
    // Put in order while they are only amounts and descriptions, then built once in that order:
    // a ranking holds every entry, and copying or moving rows of cells costs more than the sort.
    UporzadkujWedlug(pozycje, [](const TPozycja& p) { return p.ile; }, rosnaco);
    // Rows are sized once and filled in place, so no row of cells is moved after it is built.
    t.wiersze.resize(pozycje.size());
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        const TPozycja& p = pozycje[i];
        auto& komorki = t.wiersze[i].komorki;
        komorki.reserve(5);
        // The number is written directly as i + 1 because the entries are already in their final
        // order.
        komorki.push_back(K::L(double(i + 1)));
        komorki.push_back(K::K(p.ile));
        komorki.push_back(K::T(p.opis));
        // E.g. amounts 200 and 50, largest 200, total 1000: the yellow bars are 100 and 25, the
        // green ones 20 and 5.
        komorki.push_back(K::P(Podziel(p.ile, najwieksza), KA::Zolty));
        komorki.push_back(K::P(Podziel(p.ile, laczna), KA::Zielony));
    }
    return t;
}

// ---- T2: sums per month ------------------------------------------------------------------------------

TTabelaAnalizy T2(TKolekcjeDanych&, TAnaliza& a, bool przychody, std::uint16_t rok, int sortowanie) {
    TTabelaAnalizy t;
    const char* co = przychody ? "Przychody" : "Wydatki";
    t.kolumny = {KolIlosc(Pogrubiony(U("Miesiąc"))),
                 KolSuma(DoPrawej(przychody ? "Przychody w miesiącu" : "Wydatki w miesiącu")),
                 KolSrednia(DoLewej(przychody ? "Przychody w danym m-cu do m-ca z największymi przychodami"
                                              : "Wydatki w danym m-cu do m-ca z największymi wydatkami")),
                 KolSrednia(DoLewej(przychody ? "Przychody w danym m-cu do łącznej kwoty przychodów"
                                              : "Wydatki w danym m-cu do łącznej kwoty wydatków"))};
    // co is never read.
    Q_UNUSED(co);
    t.pierwszaKolumnaProporcji = 2;
    // The engine may give no map at all, hence the optional.
    std::optional<TMapaMiesiacKwota> sumy;
    // Incomes always cover all months. Only expenses are narrowed by rok, and rok 0 means all
    // months.
    if (przychody) sumy = a.GetPrzychodyWMiesiacu();
    else if (rok != 0) sumy = a.PobierzWydatkiNaMiesiacWRoku(rok);
    else sumy = a.GetWydatkiWMiesiacu();
    // This list decides which rows appear and in what order. The sums map only supplies their
    // values.
    const QStringList miesiace = a.MiesiaceWpisow(przychody ? Przychody : Wydatki, przychody ? 0 : rok);
    // No data: nothing at all is shown (no titles, no empty row, no footer).
    if (!sumy || sumy->isEmpty() || miesiace.isEmpty()) return TTabelaAnalizy{};
    const double laczna = przychody ? a.GetPrzychodyKwotaLaczna() : a.GetWydatkiKwotaLaczna();
    double najwieksza = 0.0;
    for (double v : *sumy) najwieksza = std::max(najwieksza, v);
    for (const QString& m : miesiace) {
        // A listed month missing from the map shows 0.
        const double v = sumy->value(m, 0.0);
        t.wiersze.push_back({TWierszAnalizy::Rodzaj::Dane,
                             {K::T(m), K::K(v), K::P(Podziel(v, najwieksza), KA::Zolty),
                              K::P(Podziel(v, laczna), KA::Zielony)}});
    }
    // 0 keeps the order of the month list. A negative value sorts descending and a positive one
    // ascending, by the amount in column 1.
    if (sortowanie != 0) SortujPoKolumnie(t, 1, sortowanie > 0);
    return t;
}

// ---- T3: sums per key ----------------------------------------------------------------------------------

enum class TKluczT3 { KategoriaWydatkow, KategoriaOszczednosci, Osoba, KategoriaPrzychodow };

TTabelaAnalizy T3(TKolekcjeDanych& k, TAnaliza& a, TKluczT3 klucz, const TOkres& okres, bool rosnaco) {
    TTabelaAnalizy t;
    struct TOpis {
        const char* na;
        const char* doNajwiekszej;
        const char* doLacznej;
        TTabele tabela;
    };
    static const TOpis opisy[] = {
        {"Na co", "Wydatki dla kategorii do kategorii z największymi wydatkami",
         "Wydatki dla kategorii do łącznej kwoty wydatków", Kategorie_Wydatki},
        {"Na co", "Wydatki dla kategorii oszczednosci do kategorii z największymi wydatkami",
         "Wydatki dla kategorii oszczednosci do łącznej kwoty wydatków", Kategorie_Oszczednosci},
        {"Kto", "Wydatki na osobę do osoby z największymi wydatkami", "Wydatki na osobę do łącznej kwoty wydatków",
         Osoby},
        {"Tytuł przychody", "Przychody dla kategorii do kategorii z największymi przychodami",
         "Przychody dla kategorii do łącznej kwoty przychodów", Kategorie_Przychody},
    };
    // Indexed by the enum's value, so the rows of opisy must stay in the order of TKluczT3.
    const TOpis& o = opisy[static_cast<int>(klucz)];
    t.kolumny = {KolIlosc(Pogrubiony(U(o.na))), KolSuma(DoPrawej("Kwota")), KolSrednia(DoLewej(o.doNajwiekszej)),
                 KolSrednia(DoLewej(o.doLacznej))};
    // Keeps the description column at least 120 pixels wide.
    t.kolumny[0].minSzerokosc = 120;
    t.pierwszaKolumnaProporcji = 2;
    std::optional<TMapaIdKwota> sumy;
    double laczna = 0.0;
    switch (klucz) {
        case TKluczT3::KategoriaWydatkow: sumy = a.WydatkiPoKategoriiWydatkow(okres); break;
        case TKluczT3::KategoriaOszczednosci: sumy = a.WydatkiPoKategoriiOszczednosci(okres); break;
        case TKluczT3::Osoba: sumy = a.WydatkiNaOsobe(okres); break;
        // Incomes by category ignore the period. The dispatcher also passes an empty one.
        case TKluczT3::KategoriaPrzychodow: sumy = a.GetPrzychodyPoKategoriiPrzychodow(); break;
    }
    laczna = klucz == TKluczT3::KategoriaPrzychodow ? a.GetPrzychodyKwotaLaczna() : a.GetWydatkiKwotaLaczna();
    // With no map, the table keeps its columns and has no rows.
    if (!sumy) return t;
    double najwieksza = 0.0;
    for (double v : *sumy) najwieksza = std::max(najwieksza, v);
    // Rows are built in the map's iteration order and then sorted by amount, so equal amounts keep
    // that order.
    for (auto it = sumy->begin(); it != sumy->end(); ++it)
        t.wiersze.push_back({TWierszAnalizy::Rodzaj::Dane,
                             {K::T(k.PobierzOpisKategoriiPoID(it.key(), o.tabela)), K::K(it.value()),
                              K::P(Podziel(it.value(), najwieksza), KA::Zolty),
                              K::P(Podziel(it.value(), laczna), KA::Zielony)}});
    // Always sorted, either way, unlike T2, which can keep month order.
    SortujPoKolumnie(t, 1, rosnaco);
    return t;
}

// ---- T4: categories against months or years -----------------------------------------------------------

TTabelaAnalizy T4(TKolekcjeDanych& k, TAnaliza& a, bool lata, const TOkres& okres) {
    TTabelaAnalizy t;
    // Sets autoRozmiar; T4 is the only builder here that does.
    t.autoRozmiar = true;
    // One row per category id the engine reports as used in the period.
    const TListaId idy = a.UzyteIDWydatkow(okres);
    QStringList okresy;
    if (lata) {
        // prepend reverses the order: years come out as columns in the reverse of the order
        // LataWpisow returns.
        for (std::uint16_t r : a.LataWpisow(Wydatki)) okresy.prepend(QString::number(r));
    } else if (okres.rodzaj == TOkres::Rodzaj::Miesiac) {
        // A month period gives a single period column.
        okresy << okres.miesiac;
    } else {
        for (const QString& m : a.MiesiaceWpisow(Wydatki, okres.rok)) okresy.prepend(m);
    }
    // Only the cells shown are looked up, from one pass over the expenses.
    const std::vector<double> wartosci = a.WydatkiKategoriiWOkresach(idy, okresy, lata);
    // The first column's footer is a fixed caption. Each period column gets a money-format sum,
    // and the two last columns have no footer.
    TKolumnaAnalizy pierwsza = Kol(Pogrubiony(U("Kategoria")), TStopkaAnalizy::Brak, TOpisStopki::Tekst);
    pierwsza.tekstStopki = U(lata ? "Łączne wydatki w roku" : "Łączne wydatki w m-cu");
    t.kolumny.push_back(pierwsza);
    for (const QString& o : okresy)
        t.kolumny.push_back(Kol(DoPrawej(o), TStopkaAnalizy::Suma, TOpisStopki::Kwota, true));
    t.kolumny.push_back(Kol(DoPrawej(lata ? "Średnie wydatki na rok dla kategorii" : "Średnie wydatki na miesiąc dla kategorii"),
                            TStopkaAnalizy::Brak, TOpisStopki::Brak, true));
    t.kolumny.push_back(Kol(DoPrawej("Łączne wydatki dla kategorii"), TStopkaAnalizy::Brak, TOpisStopki::Brak, true));
    const auto ileOkresow = static_cast<std::size_t>(okresy.size());
    for (qsizetype i = 0; i < idy.size(); ++i) {
        const int id = idy[i];
        TWierszAnalizy w;
        w.komorki.reserve(ileOkresow + 3);
        w.komorki.push_back(K::T(k.PobierzOpisKategoriiPoID(id, Kategorie_Wydatki)));
        double suma = 0.0;
        for (std::size_t j = 0; j < ileOkresow; ++j) {
            const double v = wartosci[static_cast<std::size_t>(i) * ileOkresow + j];
            suma += v;
            w.komorki.push_back(K::K(v));
        }
        // The average is over every period shown, including those with 0, e.g. 300 over 3 months
        // gives 100. With no periods it is 0, which avoids dividing by zero.
        w.komorki.push_back(K::K(okresy.isEmpty() ? 0.0 : suma / okresy.size()));
        w.komorki.push_back(K::K(suma));
        t.wiersze.push_back(std::move(w));
    }
    // Ordered by category description with locale-aware comparison, not by amount. The sort is
    // stable, so equal descriptions keep the order of idy.
    std::stable_sort(t.wiersze.begin(), t.wiersze.end(), [](const TWierszAnalizy& x, const TWierszAnalizy& y) {
        return QString::localeAwareCompare(x.komorki[0].tekst, y.komorki[0].tekst) < 0;
    });
    return t;
}

// ---- T5: one category per month, grouped by year -------------------------------------------------------

TTabelaAnalizy T5(TKolekcjeDanych& k, TAnaliza& a, bool przychody, const QString& opis) {
    TTabelaAnalizy t;
    // Month, amount, a MAX marker column whose header is the category, a hidden column with the
    // average, and the year used for grouping.
    t.kolumny = {Kol(Pogrubiony(U("Miesiąc")), TStopkaAnalizy::Brak, TOpisStopki::LiczbaPorzadkowa),
                 KolSuma(DoPrawej("Kwota")), Kol(DoLewej(opis), TStopkaAnalizy::Brak, TOpisStopki::SredniaNaMiesiac),
                 Kol(QString()), Kol(Pogrubiony(U("Rok")))};
    t.kolumny[1].minSzerokosc = 300;
    t.kolumny[2].minSzerokosc = 80;
    // Column 3 repeats the monthly average in every row but is never shown.
    t.kolumny[3].ukryta = true;
    // With no category chosen, the table has only its columns.
    if (opis.isEmpty()) return t;
    const int id = k.PobierzIDKategoriiPoOpisie(opis, przychody ? Kategorie_Przychody : Kategorie_Wydatki);
    const TMapaMiesiacKwota sumy = przychody ? a.PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(id)
                                             : a.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(id);
    // The months of the entries in the lists' default order (newest first).
    QStringList miesiace;
    QSet<QString> byly;
    // Walks a list in its current order. It skips entries without Zywy and dates Ustaw rejects.
    // ostatni skips consecutive entries of the same month cheaply, and byly drops later repeats,
    // so each month appears once, where it is first met.
    auto dodaj = [&](const auto& lista) {
        kolekcje::TMiesiacDaty md;
        int ostatni = -1;
        for (const auto& r : lista) {
            if (!Zywy(*r) || !md.Ustaw(r->Data()) || md.Klucz() == ostatni) continue;
            ostatni = md.Klucz();
            const QString e = kolekcje::EtykietaKlucza(ostatni);
            if (!byly.contains(e)) {
                byly.insert(e);
                miesiace << e;
            }
        }
    };
    if (przychody) {
        k.PosortujPrzychody();
        dodaj(k.Przychody());
    } else {
        k.PosortujWydatki();
        dodaj(k.Wydatki());
    }
    // With no months, the table has only its columns.
    if (miesiace.isEmpty()) return t;
    double najwieksza = 0.0, suma = 0.0;
    for (const QString& m : miesiace) {
        najwieksza = std::max(najwieksza, sumy.value(m, 0.0));
        suma += sumy.value(m, 0.0);
    }
    // The average is over the listed months, including those where the category had nothing, e.g.
    // 100, 0 and 200 give 100.
    t.sredniaNaMiesiac = suma / miesiace.size();
    std::vector<TWierszAnalizy> dane;
    for (const QString& m : miesiace) {
        const double v = sumy.value(m, 0.0);
        // Every month equal to the largest gets MAX, so ties are all marked.
        dane.push_back({TWierszAnalizy::Rodzaj::Dane,
                        {K::T(m), K::K(v), K::T(v == najwieksza ? QStringLiteral("MAX") : QString()),
                         K::K(t.sredniaNaMiesiac), K::T(QStringLiteral("Rok ") + m.right(4))}});
    }
    // Sorted by the "Rok YYYY" text, newest first. Text order matches year order for four-digit
    // years. The sort is stable, so months within a year keep their first-seen order.
    std::stable_sort(dane.begin(), dane.end(), [](const TWierszAnalizy& x, const TWierszAnalizy& y) {
        return x.komorki[4].tekst > y.komorki[4].tekst;
    });
    // Each pass emits one year: a header row, its month rows, and then a summary row.
    for (std::size_t i = 0; i < dane.size();) {
        const QString rok = dane[i].komorki[4].tekst;
        t.wiersze.push_back({TWierszAnalizy::Rodzaj::NaglowekGrupy, {K::T(Pogrubiony(rok))}});
        double sumaRoku = 0.0, maksRoku = 0.0;
        int ile = 0;
        for (; i < dane.size() && dane[i].komorki[4].tekst == rok; ++i, ++ile) {
            sumaRoku += dane[i].komorki[1].wartosc;
            // The year's maximum starts from the year's first month rather than 0, so a year of
            // only negative amounts still reports its true maximum.
            maksRoku = ile == 0 ? dane[i].komorki[1].wartosc : std::max(maksRoku, dane[i].komorki[1].wartosc);
            t.wiersze.push_back(dane[i]);
        }
        const QString opisRoku = QStringLiteral("Suma na rok: %1,  Średnia na miesiąc w roku: %2,  Maksymalna kwota w roku: %3")
                                     .arg(FormatujKwote(sumaRoku), FormatujKwote(ile ? sumaRoku / ile : 0.0),
                                          FormatujKwote(maksRoku));
        // The summary row carries five cells to match the columns, with its text in column 1.
        t.wiersze.push_back({TWierszAnalizy::Rodzaj::PodsumowanieGrupy,
                             {K::T(QStringLiteral("Podsumowanie")), K::T(opisRoku), K::T({}), K::T({}), K::T({})}});
    }
    return t;
}

// ---- T6: category usage ----------------------------------------------------------------------------------

TTabelaAnalizy T6(TKolekcjeDanych& k, TAnaliza& a, bool przychody) {
    TTabelaAnalizy t;
    // No column has a footer.
    t.kolumny = {Kol(Pogrubiony(U("L.p."))), Kol(DoLewej("Kategoria")), Kol(DoLewej("Ilość użyć"))};
    t.numeracja = true;
    const TListaPar uzycia = przychody ? a.GetNajczesciejUzywaneKategoriePrzychodow() : a.GetNajczesciejUzywaneKategorieWydatkow();
    QHash<int, double> ile;
    // A repeated id in the ranking is inserted again, so its last count is the one kept.
    for (const auto& [id, n] : uzycia) ile.insert(id, n);
    // Used categories in the ranking's order, then the unused ones in list order.
    std::vector<std::pair<int, QString>> kategorie;
    // Only categories for which Zywy holds are listed. A ranked id without such a category is
    // dropped.
    auto dodaj = [&](const auto& lista) {
        for (const auto& r : lista)
            if (Zywy(*r)) kategorie.emplace_back(r->Id(), r->Opis());
    };
    if (przychody) dodaj(k.KategoriePrzychody());
    else dodaj(k.KategorieWydatki());
    QHash<int, int> pozycja;
    // Gives each ranked id its position. Unranked ids get INT_MAX, so they follow all ranked ones
    // in list order.
    for (std::size_t i = 0; i < uzycia.size(); ++i) pozycja.insert(uzycia[i].first, static_cast<int>(i));
    std::stable_sort(kategorie.begin(), kategorie.end(), [&](const auto& x, const auto& y) {
        return pozycja.value(x.first, INT_MAX) < pozycja.value(y.first, INT_MAX);
    });
    for (const auto& [id, opis] : kategorie)
        t.wiersze.push_back({TWierszAnalizy::Rodzaj::Dane, {K::L(0), K::T(opis), K::L(ile.value(id, 0.0))}});
    // Orders by count, largest first. If the ranking already runs from largest to smallest, this
    // leaves the rows as they are.
    SortujPoKolumnie(t, 2, false);
    // Numbering runs after the sort, so it follows the final order.
    Numeruj(t);
    return t;
}

// ---- T7: sums --------------------------------------------------------------------------------------------

TWierszAnalizy Wiersz(std::vector<TKomorkaAnalizy> k) { return {TWierszAnalizy::Rodzaj::Dane, std::move(k)}; }

TTabelaAnalizy T7(TAnaliza& a) {
    TTabelaAnalizy t;
    t.kolumny = {Kol(QString()), Kol(DoPrawej("Łączna suma kategorii"), TStopkaAnalizy::Brak, TOpisStopki::Brak, true),
                 Kol(DoLewej("Stosunek łącznej sumy kategorii do kwoty przychodów"))};
    t.pierwszaKolumnaProporcji = 2;
    const double w = a.GetWydatkiKwotaLaczna(), p = a.GetPrzychodyKwotaLaczna(), o = a.GetOszczednosciKwotaLaczna();
    const double laczna = a.GetLacznaKwota();
    // Bars relative to incomes. Zero incomes give 0 here rather than Podziel's divide-by-1.
    auto doPrzychodow = [p](double v) { return p == 0.0 ? 0.0 : v / p * 100.0; };
    auto doLacznej = [laczna](double v) { return laczna == 0.0 ? 0.0 : v / laczna * 100.0; };
    // The first block compares each total with incomes. A sub-header row then repeats the captions
    // for a second block, which compares them with the overall amount. E.g. w 600, p 1000, o 200
    // and a total of 1800 give bars 60, 100 and 20, then 33.33, 55.56, 11.11 and 100.
    t.wiersze = {
        Wiersz({K::T(DoPrawej("Wydatki")), K::K(w), K::P(doPrzychodow(w), KA::Limonkowy)}),
        Wiersz({K::T(DoPrawej("Przychody")), K::K(p), K::P(doPrzychodow(p), KA::Czerwony)}),
        Wiersz({K::T(DoPrawej("Oszczędności")), K::K(o), K::P(doPrzychodow(o), KA::Zolty)}),
        Wiersz({K::T(QString()), K::T(DoPrawej("Łączna suma kategorii")),
                K::T(DoLewej("Stosunek łącznej sumy kategorii do całkowitej kwoty w programie"))}),
        Wiersz({K::T(DoPrawej("Wydatki")), K::K(w), K::P(doLacznej(w), KA::Limonkowy)}),
        Wiersz({K::T(DoPrawej("Przychody")), K::K(p), K::P(doLacznej(p), KA::Czerwony)}),
        Wiersz({K::T(DoPrawej("Oszczędności")), K::K(o), K::P(doLacznej(o), KA::Zolty)}),
        Wiersz({K::T(DoPrawej("Łączna kwota")), K::K(laczna), K::P(laczna == 0.0 ? 0.0 : 100.0, KA::Akwamaryna)}),
    };
    return t;
}

// ---- T8: record counts -------------------------------------------------------------------------------------

TTabelaAnalizy T8(TAnaliza& a) {
    TTabelaAnalizy t;
    t.kolumny = {Kol(QString()), Kol(DoPrawej("Ilość rekordów w tabeli")),
                 Kol(DoLewej("Stosunek ilości rekordów w tabeli do łącznej liczby rekordów we wszystkich tabelach"))};
    t.pierwszaKolumnaProporcji = 2;
    // Adds one row per pair, with the bar as the count's share of the group total, e.g. 30 of 120
    // gives 25. A zero total puts an empty text cell where the bar would be.
    auto grupa = [&t](std::vector<std::pair<const char*, int>> pozycje, int laczna) {
        for (const auto& [opis, n] : pozycje)
            t.wiersze.push_back(Wiersz({K::T(DoPrawej(opis)), K::L(n),
                                        laczna != 0 ? K::P(n / double(laczna) * 100.0, KA::Zielony) : K::T({})}));
    };
    // A blank row, then a row repeating the column titles for the next group.
    auto odstep = [&t](const char* ilosc, const char* stosunek) {
        t.wiersze.push_back(Wiersz({K::T({}), K::T({}), K::T({})}));
        t.wiersze.push_back(Wiersz({K::T({}), K::T(DoPrawej(ilosc)), K::T(DoLewej(stosunek))}));
    };
    // The last pair is the total itself, so its bar is 100 whenever the total is not 0.
    grupa({{"Przychody", a.GetPrzychodyIlosc()},
           {"Wydatki", a.GetWydatkiIlosc()},
           {"Oszczędności", a.GetOszczednosciIlosc()},
           {"Łączna ilość", a.GetLacznaIlosc()}},
          a.GetLacznaIlosc());
    odstep("Ilość rekordów w tabeli",
           "Stosunek ilości rekordów w tabeli do łącznej liczby rekordów we wszystkich tabelach kategorii");
    grupa({{"Kategorie przychodów", a.GetKategoriePrzychodyIlosc()},
           {"Kategorie wydatków", a.GetKategorieWydatkiIlosc()},
           {"Kategorie oszczędności", a.GetKategorieOszczednosciIlosc()},
           {"Łączna ilość kategorii", a.GetLacznaIloscKategorii()}},
          a.GetLacznaIloscKategorii());
    // These two groups have no total row. Their divisor comes from the engine's own count.
    odstep("Ilość zleceń stałych", "Stosunek ilości zleceń do łącznej liczby zleceń stałych");
    grupa({{"Zlecenia stałe przychodów", a.GetZleceniaStalePrzychodyIlosc()},
           {"Zlecenia stałe wydatków", a.GetZleceniaStaleWydatkiIlosc()}},
          a.GetZleceniaStaleIlosc());
    odstep("Ilość planowanych płatności", "Stosunek ilości planów do łącznej liczby planowanych płatności");
    grupa({{"Planowane płatności przychodów", a.GetPlanyPrzychodyIlosc()},
           {"Planowane płatności wydatków", a.GetPlanyWydatkiIlosc()}},
          a.GetPlanyIlosc());
    return t;
}

// ---- T9: incomes against expenses ---------------------------------------------------------------------------

TTabelaAnalizy T9(TKolekcjeDanych&, TAnaliza& a) {
    TTabelaAnalizy t;
    t.kolumny = {KolIlosc(Pogrubiony(U("Miesiąc"))), KolSuma(DoPrawej("Przychody w miesiącu")),
                 KolSuma(DoPrawej("Wydatki w miesiącu")),
                 Kol(DoPrawej("Bilans"), TStopkaAnalizy::Suma, TOpisStopki::Kwota, true),
                 KolSrednia(DoLewej("Stosunek dokonanych wydatków do uzyskanych przychodów w danym miesiącu"))};
    // Only the ratio column (4) takes the leftover width.
    t.pierwszaKolumnaProporcji = 4;
    const auto wydatki = a.GetWydatkiWMiesiacu();
    const auto przychody = a.GetPrzychodyWMiesiacu();
    // The rows follow the month labels this returns, in its order.
    const QStringList miesiace = a.WspolneMiesiaceWpisow();
    // Without months, the columns stay and the text in brakDanych is shown instead of rows.
    if (miesiace.isEmpty()) {
        t.brakDanych = QStringLiteral("<b>Brak danych</b>");
        return t;
    }
    // A month with equal incomes and expenses keeps the colour in force, the one of the month
    // above it (yellow above the first).
    std::uint32_t kolor = KA::Zolty;
    for (const QString& m : miesiace) {
        // A missing map counts as 0 for every month.
        const double p = przychody ? przychody->value(m, 0.0) : 0.0;
        const double w = wydatki ? wydatki->value(m, 0.0) : 0.0;
        // Yellow when incomes exceed expenses and red when expenses exceed incomes. Equal months
        // keep the colour in force.
        if (p > w) kolor = KA::Zolty;
        else if (w > p) kolor = KA::Czerwony;
        // Balance is incomes minus expenses, and the bar is expenses as a per cent of incomes.
        // E.g. 4000 and 3000 give a balance of 1000 and a bar of 75.
        t.wiersze.push_back(Wiersz({K::T(m), K::K(p), K::K(w), K::K(p - w), K::P(Podziel(w, p), kolor)}));
    }
    return t;
}

// ---- T10: averages ----------------------------------------------------------------------------------------------

TTabelaAnalizy T10(TAnaliza& a) {
    TTabelaAnalizy t;
    t.kolumny = {Kol(QString()), Kol(DoPrawej("Data min.")), Kol(DoPrawej("Data max.")), Kol(DoLewej("Ilości")),
                 Kol(DoLewej("Średnie"))};
    const QString formatDaty = FormatyProgramu().KrotkiFormatDaty;
    struct TRodzaj {
        bool przychody;
        TDateTime od, doDaty;
        double dni;
        double kwota;
        int ilosc;
    };
    // Index 0 holds expenses and index 1 incomes. That order is the order of rows within each
    // unit.
    TRodzaj rodzaje[2];
    rodzaje[0] = {false, a.GetPierwszyWydatekData(), a.GetOstatniWydatekData(), a.GetIloscDniZapisanychWydatkow(),
                  a.GetWydatkiKwotaLaczna(), a.GetWydatkiIlosc()};
    rodzaje[1] = {true, a.GetPierwszyPrzychodData(), a.GetOstatniPrzychodData(), a.GetIloscDniZapisanychPrzychodow(),
                  a.GetPrzychodyKwotaLaczna(), a.GetPrzychodyIlosc()};
    struct TJednostka {
        const char* ilosc;   // "Ilość dni: %1"
        double dzielnik;
        const char* nazwa;   // "dzień"
    };
    // Divisors from days: 30.4375 is 365.25 / 12, the average month.
    const TJednostka jednostki[] = {{"Ilość dni: ", 1.0, "dzień"},
                                    {"Ilość tygodni: ", 7.0, "tydzień"},
                                    {"Ilość m-cy: ", 30.4375, "miesiąc"},
                                    {"Ilość lat: ", 365.25, "rok"}};
    // The first pass writes amount averages per unit and the second writes counts per unit. Each
    // unit gives one row for expenses and one for incomes.
    for (int ilosci = 0; ilosci < 2; ++ilosci) {
        for (int j = 0; j < 4; ++j) {
            const TJednostka& u = jednostki[j];
            for (const TRodzaj& r : rodzaje) {
                // A fractional count of units, which is rounded for division, e.g. 45 days in
                // weeks is 6.43, so n is 6 and the average per week is the amount over 6.
                const double okres = r.dni / u.dzielnik;
                const double n = std::nearbyint(okres);
                QString tekst;
                if (ilosci == 0) {
                    const QString poczatek = U(r.przychody ? "Przychody na " : "Wydatki na ") + U(u.nazwa) + U(":  ");
                    // n is 0 when the span is under half a unit, e.g. 100 days in years is 0.27.
                    // The whole amount is then shown, or "(brak danych)" if it is 0.
                    if (n != 0.0) tekst = poczatek + FormatujKwote(r.kwota / n);
                    else tekst = poczatek + (r.kwota == 0.0 ? U("(brak danych)") : FormatujKwote(r.kwota));
                } else {
                    const QString poczatek =
                        U(r.przychody ? "Ilość otrzymanych przychodów na " : "Ilość dokonantch wydatków na ") + U(u.nazwa) + U(":");
                    if (n != 0.0) tekst = poczatek + U(" ") + FormatujLiczbe(r.ilosc / n, 2);
                    else if (r.ilosc == 0) tekst = poczatek + U("  (brak danych)");
                    else tekst = poczatek + (j == 0 ? U(" ") : U("  ")) + QString::number(r.ilosc);
                }
                t.wiersze.push_back(Wiersz({K::T(DoPrawej(r.przychody ? "Przychody" : "Wydatki")),
                                            K::T(r.od.Formatuj(formatDaty)), K::T(r.doDaty.Formatuj(formatDaty)),
                                            K::T(U(u.ilosc) + FormatujLiczbe(okres, 1)), K::T(tekst)}));
            }
            if (ilosci == 1 && j == 3) continue;
            t.wiersze.push_back(Wiersz({K::T({}), K::T({}), K::T({}), K::T({}), K::T({})}));
        }
    }
    t.wiersze.push_back(Wiersz({K::T({}), K::T({}), K::T({}), K::T({}), K::T({})}));
    return t;
}

}  // namespace

TTabelaAnalizy ZbudujTabeleAnalizy(TAnaliza& analiza, const QString& polecenie, const TOkres& okres,
                                   const QString& kategoria) {
    TTabelaAnalizy t;
    TKolekcjeDanych* k = analiza.Kolekcje();
    const TPolecenieAnalizy* p = ZnajdzPolecenieAnalizy(polecenie);
    // With no collections or an unknown name, the result is empty, with polecenie not set either.
    if (!k || !p) return t;
    // A period the command does not take means all data.
    TOkres o = okres;
    // A command without a period gets all data. A month given to a command that takes only years
    // also becomes all data, not that month's year.
    if (!p->okres || (o.rodzaj == TOkres::Rodzaj::Miesiac && !p->miesiac)) o = TOkres::Wszystko();
    const QString& n = p->nazwa;
    auto jest = [&n](const char* nazwa) { return n == QLatin1String(nazwa); };
    // Only a year period gives a year. A month or all data gives 0, which T2 reads as every month.
    const std::uint16_t rok = o.rodzaj == TOkres::Rodzaj::Rok ? o.rok : 0;

    // Each pair of names maps to one builder. The "Rosnaco" name asks for ascending order.
    if (jest("WydatkiMalejaco") || jest("WydatkiRosnaco")) t = T1(*k, analiza, Wydatki, o, jest("WydatkiRosnaco"));
    else if (jest("PrzychodyMalejaco") || jest("PrzychodyRosnaco")) t = T1(*k, analiza, Przychody, {}, jest("PrzychodyRosnaco"));
    else if (jest("OszczednosciMalejaco") || jest("OszczednosciRosnaco"))
        t = T1(*k, analiza, Oszczednosci, {}, jest("OszczednosciRosnaco"));
    else if (jest("WydatkiNaMiesiac")) t = T2(*k, analiza, false, rok, 0);
    else if (jest("WydatkiNaMiesiacMalejaco")) t = T2(*k, analiza, false, rok, -1);
    else if (jest("WydatkiNaMiesiacRosnaco")) t = T2(*k, analiza, false, rok, 1);
    else if (jest("PrzychodyNaMiesiac")) t = T2(*k, analiza, true, 0, 0);
    else if (jest("PrzychodyNaMiesiacMalejaco")) t = T2(*k, analiza, true, 0, -1);
    else if (jest("PrzychodyNaMiesiacRosnaco")) t = T2(*k, analiza, true, 0, 1);
    else if (jest("WydatkiPoKategoriachMalejaco") || jest("WydatkiPoKategoriachRosnaco"))
        t = T3(*k, analiza, TKluczT3::KategoriaWydatkow, o, jest("WydatkiPoKategoriachRosnaco"));
    else if (jest("WydatkiPoKategoriachOszczednosciMalejaco") || jest("WydatkiPoKategoriachOszczednosciRosnaco"))
        t = T3(*k, analiza, TKluczT3::KategoriaOszczednosci, o, jest("WydatkiPoKategoriachOszczednosciRosnaco"));
    else if (jest("WydatkiNaOsobeMalejaco") || jest("WydatkiNaOsobeRosnaco"))
        t = T3(*k, analiza, TKluczT3::Osoba, o, jest("WydatkiNaOsobeRosnaco"));
    else if (jest("PrzychodyPoKategoriachMalejaco") || jest("PrzychodyPoKategoriachRosnaco"))
        t = T3(*k, analiza, TKluczT3::KategoriaPrzychodow, {}, jest("PrzychodyPoKategoriachRosnaco"));
    else if (jest("WydatkiKategoriiNaMiesiac")) t = T4(*k, analiza, false, o);
    else if (jest("WydatkiKategoriiNaRok")) t = T4(*k, analiza, true, o);
    else if (jest("WydatkiDlaKategorii")) t = T5(*k, analiza, false, kategoria);
    else if (jest("PrzychodyDlaKategorii")) t = T5(*k, analiza, true, kategoria);
    else if (jest("UzywalnoscKategoriiWydatkow")) t = T6(*k, analiza, false);
    else if (jest("UzywalnoscKategoriiPrzychodow")) t = T6(*k, analiza, true);
    else if (jest("Sumy")) t = T7(analiza);
    else if (jest("IlosciRekordow")) t = T8(analiza);
    else if (jest("WydatkiVsPrzychody")) t = T9(*k, analiza);
    else if (jest("Srednie")) t = T10(analiza);
    // The name from the command list is stored, whichever builder ran.
    t.polecenie = n;
    return t;
}

QStringList KategorieDoWyboru(TAnaliza& analiza, bool przychody) {
    QStringList wynik;
    TKolekcjeDanych* k = analiza.Kolekcje();
    if (!k) return wynik;
    const TListaId idy = przychody ? analiza.GetUzyteIDPrzychodow() : analiza.GetUzyteIDWydatkow();
    for (int id : idy) {
        const QString opis = k->PobierzOpisKategoriiPoID(id, przychody ? Kategorie_Przychody : Kategorie_Wydatki);
        // Empty descriptions are skipped and repeats are kept once. contains scans the list, so
        // the cost grows with the square of the ids.
        if (!opis.isEmpty() && !wynik.contains(opis)) wynik << opis;
    }
    // Locale-aware order, as in T4, so Polish letters sort where a reader expects.
    std::sort(wynik.begin(), wynik.end(), [](const QString& x, const QString& y) { return QString::localeAwareCompare(x, y) < 0; });
    return wynik;
}
