// Sorting, filtering, grouping, the footer and the search of the grid model.

#include "ui/grid/GridFormat.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/GridZnaczniki.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace {

// Both collators use the Polish locale and are built once, on the first call, as function-local
// statics, so every caller shares the same two objects. The case-sensitive one is returned when
// wielkoscLiter is true, and the case-insensitive one otherwise.
QCollator& Kolator(bool wielkoscLiter) {
    static QCollator zWielkoscia = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    static QCollator bezWielkosci = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return wielkoscLiter ? zWielkoscia : bezWielkosci;
}

}  // namespace

// The cell's text, with its markers stripped, is tried first as a number. If it is not a number, a
// bar attribute gives its percentage instead: wartosc 30 with maks 120 gives 25. A bar with maks 0
// gives 0. A cell with neither a number nor a bar returns false and leaves v as the parser left
// it.
bool TGridModel::WartoscLiczbowa(int kol, int wiersz, double& v) const {
    if (GridFormat::CzytajLiczbe(GridZnaczniki::BezZnacznikow(Tekst(fWiersze[size_t(wiersz)], kol)), v))
        return true;
    // A bar without a number of its own counts with its per cent.
    const TAtrybuty* a = Atrybuty(kol, wiersz);
    if (!a || !a->pasek) return false;
    v = a->maks != 0 ? a->wartosc / a->maks * 100.0 : 0.0;
    return true;
}

// ---- sorting --------------------------------------------------------------------------------

QString TGridModel::TekstSortowania(int kol, int wiersz) const {
    return GridZnaczniki::BezZnacznikow(Tekst(fWiersze[size_t(wiersz)], kol));
}

// Picks a concrete style for an automatic column by looking only at data rows of the body, from
// fStaleWiersze up to KoniecCiala. Checkboxes win, then dates, then numbers, and text is the
// fallback. Because dates are tested before numbers, a column whose every text reads both ways
// sorts as dates.
TStylSortowania TGridModel::StylAutomatyczny(int kol) const {
    const int koniec = KoniecCiala();
    // A source that knows its column's kind spares reading every text, as long as every data row
    // is still one of its records.
    if (const int z = fZrodlo ? fKolumnyZrodla[size_t(kol)] : -1; z >= 0) {
        const TStylSortowania styl = fZrodlo->StylKolumny(z);
        // The source's answer is used only if it is itself concrete, and only while no data row
        // has lost its record.
        bool wszystkie = styl != TStylSortowania::Automatyczny;
        for (int r = fStaleWiersze; wszystkie && r < koniec; ++r)
            wszystkie = fWiersze[size_t(r)].rodzaj != TRodzajWiersza::Dane || fWiersze[size_t(r)].rekord >= 0;
        if (wszystkie) return styl;
    }
    bool daty = true, liczby = true, cos = false, pola = true;
    // Empty texts do not disqualify dates or numbers, but every data row, empty or not, must have
    // a checkbox for the checkbox style to stay in the running.
    for (int r = fStaleWiersze; r < koniec; ++r) {
        if (fWiersze[size_t(r)].rodzaj != TRodzajWiersza::Dane) continue;
        if (pola && !HasCheckBox(kol, r)) pola = false;
        const QString t = TekstSortowania(kol, r).trimmed();
        if (t.isEmpty()) continue;
        cos = true;
        double v = 0;
        if (daty && !GridFormat::CzytajDate(t, v)) daty = false;
        if (liczby && !GridFormat::CzytajLiczbe(t, v)) liczby = false;
        // Once all three candidates are ruled out, the remaining rows cannot change the answer.
        if (!daty && !liczby && !pola) break;
    }
    // This also needs a non-empty body: with no body rows, pola stays true but the column falls
    // through to text.
    if (pola && koniec > fStaleWiersze) return TStylSortowania::PoleWyboru;
    if (!cos) return TStylSortowania::TekstBezWielkosciLiter;
    if (daty) return TStylSortowania::Data;
    if (liczby) return TStylSortowania::Liczba;
    return TStylSortowania::TekstBezWielkosciLiter;
}

// Brak leaves the rows untouched. Porownanie without a comparison hook falls back to Tekst, which
// is the case-sensitive collator. The whole reordering sits inside one BeginUpdate/EndUpdate pair.
void TGridModel::SortByColumn(int kol, bool rosnaco) {
    if (kol < 0 || kol >= fIleKolumn) return;
    TStylSortowania styl = SortStyle(kol);
    if (styl == TStylSortowania::Brak) return;
    if (styl == TStylSortowania::Automatyczny) styl = StylAutomatyczny(kol);
    if (styl == TStylSortowania::Porownanie && !fHooki.PorownajKomorki) styl = TStylSortowania::Tekst;

    BeginUpdate();
    const int poczatek = fStaleWiersze, koniec = KoniecCiala();
    // The id column breaks ties only if it is a valid column other than the one being sorted.
    const bool zId = fKolumnaId >= 0 && fKolumnaId < fIleKolumn && fKolumnaId != kol;
    const int z = fZrodlo ? fKolumnyZrodla[size_t(kol)] : -1;

    // Sorts rows [s, e). Each row's key is computed once into vectors indexed by row minus s, so
    // the comparator does no formatting. Then it sorts a permutation of row numbers and finally
    // moves the rows into that order.
    auto sortujZakres = [&](int s, int e) {
        const int n = e - s;
        if (n < 2) return;
        std::vector<int> kolejnosc(static_cast<size_t>(n));
        std::iota(kolejnosc.begin(), kolejnosc.end(), s);
        std::vector<double> liczby;
        std::vector<char> poprawne;
        std::vector<QCollatorSortKey> klucze;
        std::vector<int> pola;
        std::vector<long long> idy;
        switch (styl) {
            case TStylSortowania::Liczba:
            case TStylSortowania::Data: {
                liczby.resize(size_t(n));
                poprawne.resize(size_t(n));
                // The source's own values where it has them: no text is formatted and read back.
                const bool typowane = z >= 0 && fZrodlo->StylKolumny(z) == styl;
                for (int i = 0; i < n; ++i) {
                    const TWiersz& w = fWiersze[size_t(s + i)];
                    double v = 0;
                    bool ok = false;
                    if (typowane && w.rekord >= 0) {
                        ok = fZrodlo->WartoscSortowania(z, w.rekord, v);
                    } else {
                        const QString t = TekstSortowania(kol, s + i);
                        ok = styl == TStylSortowania::Data ? GridFormat::CzytajDate(t, v) : GridFormat::CzytajLiczbe(t, v);
                    }
                    liczby[size_t(i)] = v;
                    poprawne[size_t(i)] = ok;
                }
                break;
            }
            case TStylSortowania::Tekst:
            case TStylSortowania::TekstBezWielkosciLiter: {
                QCollator& k = Kolator(styl == TStylSortowania::Tekst);
                klucze.reserve(size_t(n));
                // Records with equal keys have equal texts: each distinct text is keyed once.
                QHash<long long, size_t> wedlugKlucza;
                for (int i = 0; i < n; ++i) {
                    const TWiersz& w = fWiersze[size_t(s + i)];
                    long long klucz = 0;
                    if (z >= 0 && w.rekord >= 0 && fZrodlo->Klucz(z, w.rekord, klucz)) {
                        if (auto it = wedlugKlucza.constFind(klucz); it != wedlugKlucza.constEnd()) {
                            klucze.push_back(klucze[*it]);
                            continue;
                        }
                        wedlugKlucza.insert(klucz, klucze.size());
                    }
                    klucze.push_back(k.sortKey(TekstSortowania(kol, s + i)));
                }
                break;
            }
            case TStylSortowania::PoleWyboru:
                pola.resize(size_t(n));
                for (int i = 0; i < n; ++i) {
                    const TAtrybuty* a = Atrybuty(kol, s + i);
                    // A cell without attributes gets -1, so in ascending order it comes before
                    // every checkbox value.
                    pola[size_t(i)] = a ? a->pole : -1;
                }
                break;
            default: break;
        }
        if (zId) {
            idy.resize(size_t(n));
            // A source whose id column holds numbers gives them without formatting.
            const int zrodloId = fZrodlo ? fKolumnyZrodla[size_t(fKolumnaId)] : -1;
            const bool idyZeZrodla = zrodloId >= 0 && fZrodlo->StylKolumny(zrodloId) == TStylSortowania::Liczba;
            for (int i = 0; i < n; ++i) {
                const TWiersz& w = fWiersze[size_t(s + i)];
                double d = 0;
                int v = 0;
                if (idyZeZrodla && w.rekord >= 0)
                    idy[size_t(i)] = fZrodlo->WartoscSortowania(zrodloId, w.rekord, d) && d == std::floor(d) &&
                                             d >= INT_MIN && d <= INT_MAX
                                         ? static_cast<long long>(d)
                                         : LLONG_MIN;
                else
                    idy[size_t(i)] = GridFormat::CzytajCalkowita(Tekst(w, fKolumnaId), v) ? v : LLONG_MIN;
            }
        }
        auto porownaj = [&](int a, int b) -> int {
            const size_t i = size_t(a - s), j = size_t(b - s);
            int c = 0;
            switch (styl) {
                case TStylSortowania::Liczba:
                case TStylSortowania::Data:
                    // A row without a readable value compares as smaller than one with a value.
                    // Ascending therefore puts unreadable rows first, and descending puts them
                    // last.
                    if (poprawne[i] != poprawne[j]) c = poprawne[i] ? 1 : -1;
                    else if (poprawne[i]) {
                        const double d = liczby[i] - liczby[j];
                        // Numbers must match exactly to tie. Dates differing by less than the
                        // tolerance count as equal, so the id column decides their order.
                        const double tolerancja = styl == TStylSortowania::Data ? 1.0 / 86400000.0 : 0.0;
                        c = d > tolerancja ? 1 : (d < -tolerancja ? -1 : 0);
                    }
                    break;
                case TStylSortowania::Tekst:
                case TStylSortowania::TekstBezWielkosciLiter: c = klucze[i].compare(klucze[j]); break;
                case TStylSortowania::PoleWyboru: c = pola[i] - pola[j]; break;
                case TStylSortowania::Porownanie: c = fHooki.PorownajKomorki(kol, a, b); break;
                default: break;
            }
            // The id tie-break applies only when both rows have an id. Otherwise the pair stays
            // equal and the stable sort keeps their current order.
            if (c == 0 && zId && idy[i] != LLONG_MIN && idy[j] != LLONG_MIN)
                c = idy[i] < idy[j] ? -1 : (idy[i] > idy[j] ? 1 : 0);
            return c;
        };
        // Descending negates the comparison rather than reversing the result. Equal rows therefore
        // keep their previous relative order in both directions.
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
            const int c = porownaj(a, b);
            return rosnaco ? c < 0 : c > 0;
        });
        // The rows go through a temporary buffer because kolejnosc refers to positions in
        // fWiersze. Moving rows in place would overwrite rows that have not been read yet.
        std::vector<TWiersz> pom;
        pom.reserve(size_t(n));
        for (int r : kolejnosc) pom.push_back(std::move(fWiersze[size_t(r)]));
        for (int i = 0; i < n; ++i) fWiersze[size_t(s + i)] = std::move(pom[size_t(i)]);
    };

    // Sort every run of data rows by itself: group headers and summaries stay where they are.
    for (int s = poczatek; s < koniec;) {
        // Group headers and summaries split the body into runs, and each run of consecutive data
        // rows is sorted on its own. Rows never cross a group boundary.
        if (fWiersze[size_t(s)].rodzaj != TRodzajWiersza::Dane) {
            ++s;
            continue;
        }
        int e = s;
        while (e < koniec && fWiersze[size_t(e)].rodzaj == TRodzajWiersza::Dane) ++e;
        sortujZakres(s, e);
        s = e;
    }
    // The column and direction are remembered and the view is flagged as changed before the update
    // ends.
    fKolumnaSortowania = kol;
    fRosnaco = rosnaco;
    fZmianyWidoku = true;
    ZmienioneDane();
    EndUpdate();
}

// Only the recorded sort column and direction are reset. The rows keep whatever order they have.
void TGridModel::ClearSortState() {
    fKolumnaSortowania = -1;
    fRosnaco = true;
}

// ---- filtering ------------------------------------------------------------------------------

void TGridModel::SetFilter(int kol, const QString& warunek) {
    // The condition text is parsed into a TWarunekFiltru that replaces the column's previous
    // condition. Then every filter of every column is evaluated again.
    if (kol < 0 || kol >= fIleKolumn) return;
    BeginUpdate();
    fKolumny[size_t(kol)].filtr = TWarunekFiltru(warunek);
    PrzeliczFiltry();
    fZmianyWidoku = true;
    EndUpdate();
}

// The value list is stored as given. Once it is present, a data row passes this column only if its
// marker-free text is one of these values exactly.
void TGridModel::SetFilterValues(int kol, const QStringList& wartosci) {
    if (kol < 0 || kol >= fIleKolumn) return;
    BeginUpdate();
    fKolumny[size_t(kol)].wartosci = wartosci;
    PrzeliczFiltry();
    fZmianyWidoku = true;
    EndUpdate();
}

void TGridModel::RemoveFilter(int kol) {
    // Returns early when the column has nothing to remove, so no update cycle or re-evaluation
    // runs.
    if (kol < 0 || kol >= fIleKolumn || !fKolumny[size_t(kol)].MaFiltr()) return;
    BeginUpdate();
    fKolumny[size_t(kol)].filtr = TWarunekFiltru();
    fKolumny[size_t(kol)].wartosci.reset();
    PrzeliczFiltry();
    fZmianyWidoku = true;
    EndUpdate();
}

// Also runs when no column has a filter but some row still carries odfiltrowany, so that stale
// flags are cleared by PrzeliczFiltry.
void TGridModel::RemoveFilters() {
    bool byly = false;
    for (const TKolumna& k : fKolumny) byly = byly || k.MaFiltr();
    bool odfiltrowane = false;
    for (const TWiersz& w : fWiersze) odfiltrowane = odfiltrowane || w.odfiltrowany;
    if (!byly && !odfiltrowane) return;
    BeginUpdate();
    for (TKolumna& k : fKolumny) {
        k.filtr = TWarunekFiltru();
        k.wartosci.reset();
    }
    PrzeliczFiltry();
    fZmianyWidoku = true;
    EndUpdate();
}

bool TGridModel::Filtered() const {
    for (const TKolumna& k : fKolumny)
        if (k.MaFiltr()) return true;
    return false;
}

QString TGridModel::FilterCondition(int kol) const {
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].filtr.Tekst() : QString();
}

std::optional<QStringList> TGridModel::FilterValues(int kol) const {
    return (kol >= 0 && kol < fIleKolumn) ? fKolumny[size_t(kol)].wartosci : std::nullopt;
}

// Collects the active filters, then marks each data row of the body as filtered out unless every
// filter accepts its marker-free text. Within one filter, the condition and the value list must
// both hold. Rows before fStaleWiersze, non-data rows, and all rows when no filter is active are
// set visible. Group rows are then set again by UstawWidocznoscGrup.
void TGridModel::PrzeliczFiltry() {
    struct TFiltr {
        int kol;
        const TWarunekFiltru* warunek;
        QSet<QString> wartosci;
        bool zWartosciami;
        // The answer per key of the source's rows (see IZrodloWierszy::Klucz).
        QHash<long long, bool> wedlugKlucza;
    };
    std::vector<TFiltr> filtry;
    for (int c = 0; c < fIleKolumn; ++c) {
        const TKolumna& k = fKolumny[size_t(c)];
        if (!k.MaFiltr()) continue;
        // An empty condition is stored as null so that only the value list, if any, applies.
        TFiltr f{c, k.filtr.Pusty() ? nullptr : &k.filtr, {}, k.wartosci.has_value(), {}};
        if (k.wartosci)
            for (const QString& w : *k.wartosci) f.wartosci.insert(w);
        filtry.push_back(std::move(f));
    }
    const int koniec = KoniecCiala();
    for (int r = 1; r < koniec; ++r) {
        TWiersz& w = fWiersze[size_t(r)];
        if (r < fStaleWiersze || w.rodzaj != TRodzajWiersza::Dane || filtry.empty()) {
            w.odfiltrowany = false;
            continue;
        }
        bool ok = true;
        for (TFiltr& f : filtry) {
            auto spelnia = [&] {
                const QString t = GridZnaczniki::BezZnacznikow(Tekst(w, f.kol));
                return !(f.warunek && !f.warunek->Spelnia(t)) && !(f.zWartosciami && !f.wartosci.contains(t));
            };
            long long klucz = 0;
            const int z = w.rekord >= 0 && fZrodlo ? fKolumnyZrodla[size_t(f.kol)] : -1;
            // Rows that share a source key share this column's text, so each filter tests a key
            // once and caches the answer for the following rows.
            if (z >= 0 && fZrodlo->Klucz(z, w.rekord, klucz)) {
                auto it = f.wedlugKlucza.find(klucz);
                if (it == f.wedlugKlucza.end()) it = f.wedlugKlucza.insert(klucz, spelnia());
                ok = *it;
            } else {
                ok = spelnia();
            }
            // The first failing filter decides the row, and the remaining filters are not
            // evaluated for it.
            if (!ok) break;
        }
        w.odfiltrowany = !ok;
    }
    // Headers and summaries get their visibility from their group's data rows only while grouping
    // is active.
    if (fKolumnaGrupy >= 0) UstawWidocznoscGrup();
    ZmienioneDane();
}

// A single sweep over the body. A virtual header at r == koniec closes the last group. Example:
// header H1, a filtered row, summary S1, header H2, a visible row gives H1 and S1 hidden and H2
// shown. A summary uses the data rows seen since its header.
void TGridModel::UstawWidocznoscGrup() {
    // A group header or summary is shown while at least one row of its group is.
    const int koniec = KoniecCiala();
    int naglowek = -1;
    bool widoczny = false;
    for (int r = fStaleWiersze; r <= koniec; ++r) {
        const bool poza = r == koniec;
        const TRodzajWiersza rodzaj = poza ? TRodzajWiersza::NaglowekGrupy : fWiersze[size_t(r)].rodzaj;
        if (rodzaj == TRodzajWiersza::NaglowekGrupy) {
            if (naglowek >= 0) fWiersze[size_t(naglowek)].odfiltrowany = !widoczny;
            naglowek = poza ? -1 : r;
            widoczny = false;
        } else if (rodzaj == TRodzajWiersza::PodsumowanieGrupy) {
            fWiersze[size_t(r)].odfiltrowany = !widoczny;
        } else if (fWiersze[size_t(r)].Widoczny()) {
            widoczny = true;
        }
    }
}

// Returns each distinct non-empty marker-free text of the body's data rows, including rows
// currently filtered out or hidden. The list is sorted with the case-insensitive Polish collator.
QStringList TGridModel::ColumnValues(int kol) const {
    QStringList w;
    if (kol < 0 || kol >= fIleKolumn) return w;
    QSet<QString> byly;
    const int koniec = KoniecCiala();
    for (int r = fStaleWiersze; r < koniec; ++r) {
        if (fWiersze[size_t(r)].rodzaj != TRodzajWiersza::Dane) continue;
        const QString t = TekstSortowania(kol, r);
        if (t.isEmpty() || byly.contains(t)) continue;
        byly.insert(t);
        w.append(t);
    }
    QCollator& k = Kolator(false);
    std::sort(w.begin(), w.end(), [&](const QString& a, const QString& b) { return k.compare(a, b) < 0; });
    return w;
}

// ---- grouping -------------------------------------------------------------------------------

void TGridModel::UsunGrupyBezSygnalow() {
    const int koniec = KoniecCiala();
    bool sa = false;
    // Stops scanning at the first non-data row. The body is rebuilt only if there is one.
    for (int r = fStaleWiersze; r < koniec && !sa; ++r) sa = fWiersze[size_t(r)].rodzaj != TRodzajWiersza::Dane;
    if (sa) {
        std::vector<TWiersz> nowe;
        nowe.reserve(fWiersze.size());
        // Walks all rows, not just the body, so the fixed rows and those after KoniecCiala, such
        // as the footer, are carried over.
        for (int r = 0; r < RowCount(); ++r) {
            TWiersz& w = fWiersze[size_t(r)];
            if (r >= fStaleWiersze && r < koniec && w.rodzaj != TRodzajWiersza::Dane) {
                // The removed rows' custom heights and merges are subtracted from the model's
                // counters so those counts stay consistent.
                if (w.wysokosc > 0) --fIleWysokosci;
                if (w.atr)
                    for (const TAtrybuty& a : *w.atr)
                        if (a.scalKol > 1 || a.scalWier > 1) --fIleScalen;
                continue;
            }
            nowe.push_back(std::move(w));
        }
        fWiersze = std::move(nowe);
    }
    // The grouping column is shown again only if grouping itself hid it.
    if (fGrupaUkrylaKolumne && fKolumnaGrupy >= 0 && fKolumnaGrupy < fIleKolumn)
        fKolumny[size_t(fKolumnaGrupy)].ukryta = false;
    fGrupaUkrylaKolumne = false;
    fKolumnaGrupy = -1;
    fPodsumowania = false;
    fPodsumowaniaNieaktualne = false;
    fNumeryNieaktualne = true;
}

// Removes any previous grouping first, so only data rows remain in the body. It then buckets every
// body row, hidden or filtered ones included, by marker-free text, in order of first appearance.
// Texts A, B, A give header A, rows 1 and 3, then header B, row 2, each optionally followed by a
// summary row.
void TGridModel::Group(int kol, bool podsumowania) {
    if (kol < 0 || kol >= fIleKolumn) return;
    BeginUpdate();
    UsunGrupyBezSygnalow();
    const int poczatek = fStaleWiersze, koniec = KoniecCiala();
    QHash<QString, int> numery;
    std::vector<std::vector<int>> grupy;
    QStringList nazwy;
    for (int r = poczatek; r < koniec; ++r) {
        const QString t = TekstSortowania(kol, r);
        auto it = numery.find(t);
        if (it == numery.end()) {
            it = numery.insert(t, int(grupy.size()));
            grupy.emplace_back();
            nazwy.append(t);
        }
        grupy[size_t(*it)].push_back(r);
    }
    std::vector<TWiersz> nowe;
    // Room for every row plus one header, and one summary when requested, per group.
    nowe.reserve(fWiersze.size() + grupy.size() * (podsumowania ? 2 : 1));
    for (int r = 0; r < poczatek; ++r) nowe.push_back(std::move(fWiersze[size_t(r)]));
    for (size_t g = 0; g < grupy.size(); ++g) {
        TWiersz naglowek;
        naglowek.k.resize(size_t(fIleKolumn));
        // The header shows the group's text in the grouping column, and its other cells stay
        // empty.
        naglowek.k[size_t(kol)] = nazwy[int(g)];
        naglowek.rodzaj = TRodzajWiersza::NaglowekGrupy;
        nowe.push_back(std::move(naglowek));
        for (int r : grupy[g]) nowe.push_back(std::move(fWiersze[size_t(r)]));
        if (podsumowania) {
            TWiersz suma;
            suma.k.resize(size_t(fIleKolumn));
            suma.rodzaj = TRodzajWiersza::PodsumowanieGrupy;
            nowe.push_back(std::move(suma));
        }
    }
    for (int r = koniec; r < RowCount(); ++r) nowe.push_back(std::move(fWiersze[size_t(r)]));
    fWiersze = std::move(nowe);
    fKolumnaGrupy = kol;
    fPodsumowania = podsumowania;
    // The grouping column is hidden only if it was visible. The flag records this so that
    // ungrouping restores exactly that.
    if (!fKolumny[size_t(kol)].ukryta) {
        fKolumny[size_t(kol)].ukryta = true;
        fGrupaUkrylaKolumne = true;
    }
    // Sums are computed before filtering sets the headers' and summaries' visibility.
    PrzeliczPodsumowania();
    PrzeliczFiltry();
    fZmianyWidoku = true;
    fNumeryNieaktualne = true;
    EndUpdate();
}

// Does nothing when no grouping is active.
void TGridModel::UnGroup() {
    if (fKolumnaGrupy < 0) return;
    BeginUpdate();
    UsunGrupyBezSygnalow();
    ZmienioneDane();
    fZmianyWidoku = true;
    EndUpdate();
}

// The flag is always stored, but sums are recomputed, and the column repainted outside a batch
// update, only while summary rows exist.
void TGridModel::SetGroupSum(int kol, bool sumuj) {
    if (kol < 0 || kol >= fIleKolumn) return;
    fKolumny[size_t(kol)].sumaGrupy = sumuj;
    if (fPodsumowania) {
        PrzeliczPodsumowania();
        if (!Updating() && rowCount() > 0) Q_EMIT dataChanged(index(0, kol), index(rowCount() - 1, kol));
    }
}

// A row outside the model reports Dane.
TRodzajWiersza TGridModel::RowKind(int wiersz) const {
    return (wiersz >= 0 && wiersz < RowCount()) ? fWiersze[size_t(wiersz)].rodzaj : TRodzajWiersza::Dane;
}

// Returns the first and last data row of the group that contains wiersz. A header maps to the row
// after it and a summary to the row before it. Example: header 5, data 6 to 8, summary 9 gives {6,
// 8} for 5, 7 or 9. It returns {-1, -1} when not grouped, when outside the body, or when that
// neighbour is not a data row.
std::pair<int, int> TGridModel::GroupRange(int wiersz) const {
    const int koniec = KoniecCiala();
    if (fKolumnaGrupy < 0 || wiersz < fStaleWiersze || wiersz >= koniec) return {-1, -1};
    int s = wiersz, e = wiersz;
    const TRodzajWiersza rodzaj = fWiersze[size_t(wiersz)].rodzaj;
    if (rodzaj == TRodzajWiersza::NaglowekGrupy) {
        s = e = wiersz + 1;
    } else if (rodzaj == TRodzajWiersza::PodsumowanieGrupy) {
        s = e = wiersz - 1;
    }
    if (s < fStaleWiersze || s >= koniec || fWiersze[size_t(s)].rodzaj != TRodzajWiersza::Dane) return {-1, -1};
    while (s - 1 >= fStaleWiersze && fWiersze[size_t(s - 1)].rodzaj == TRodzajWiersza::Dane) --s;
    while (e + 1 < koniec && fWiersze[size_t(e + 1)].rodzaj == TRodzajWiersza::Dane) ++e;
    return {s, e};
}

// Keeps one running sum per summed column, reset at each header. At each summary row it writes the
// sums as shortest text and resets them. Every data row of the group counts, including filtered or
// hidden ones, and non-numeric cells are skipped. The stale flag is cleared even when summaries
// are off.
void TGridModel::PrzeliczPodsumowania() {
    fPodsumowaniaNieaktualne = false;
    if (!fPodsumowania) return;
    std::vector<int> kolumny;
    for (int c = 0; c < fIleKolumn; ++c)
        if (fKolumny[size_t(c)].sumaGrupy) kolumny.push_back(c);
    std::vector<double> sumy(kolumny.size(), 0.0);
    const int koniec = KoniecCiala();
    for (int r = fStaleWiersze; r < koniec; ++r) {
        TWiersz& w = fWiersze[size_t(r)];
        if (w.rodzaj == TRodzajWiersza::NaglowekGrupy) {
            std::fill(sumy.begin(), sumy.end(), 0.0);
        } else if (w.rodzaj == TRodzajWiersza::Dane) {
            for (size_t i = 0; i < kolumny.size(); ++i) {
                double v = 0;
                if (WartoscLiczbowa(kolumny[i], r, v)) sumy[i] += v;
            }
        } else {
            for (size_t i = 0; i < kolumny.size(); ++i)
                w.k[size_t(kolumny[i])] = GridFormat::NajkrotszyTekst(sumy[i]);
            std::fill(sumy.begin(), sumy.end(), 0.0);
        }
    }
}

// ---- footer ---------------------------------------------------------------------------------

void TGridModel::SetFooter(bool wlaczona) {
    // Switching the footer on only marks it stale, and its values are computed later. The footer
    // row, if it is past row 0, is reset to a visible data row.
    if (fStopka == wlaczona) return;
    BeginUpdate();
    fStopka = wlaczona;
    fStopkaNieaktualna = wlaczona;
    if (wlaczona) {
        // The footer row keeps no place in groups, filters or markers.
        const int r = FooterRow();
        if (r > 0) {
            TWiersz& w = fWiersze[size_t(r)];
            w.rodzaj = TRodzajWiersza::Dane;
            w.ukryty = w.odfiltrowany = false;
        }
    }
    fZmianyWidoku = true;
    EndUpdate();
}

// Recomputes the footer now. FooterChanged is emitted only outside a batch update.
void TGridModel::CalcFooter() {
    PrzeliczStopkeWewn();
    if (!Updating()) Q_EMIT FooterChanged();
}

// Unlike group sums, the footer uses only visible data rows. Ilosc counts them whatever their
// text. The other calculations take numeric cells only: values 2, "x" and 4 give a sum of 6, an
// average of 3, a minimum of 2 and a maximum of 4. With no numeric cell, every result is 0.
void TGridModel::PrzeliczStopkeWewn() {
    fStopkaNieaktualna = false;
    const int stopka = FooterRow();
    if (stopka < 0) return;
    const std::vector<int> wiersze = VisibleDataRows();
    for (int c = 0; c < fIleKolumn; ++c) {
        const TObliczenieStopki o = fKolumny[size_t(c)].stopka;
        if (o == TObliczenieStopki::Brak) continue;
        QString wynik;
        if (o == TObliczenieStopki::Ilosc) {
            wynik = QString::number(wiersze.size());
        } else {
            double suma = 0, mini = 0, maks = 0;
            int ile = 0;
            for (int r : wiersze) {
                double v = 0;
                if (!WartoscLiczbowa(c, r, v)) continue;
                suma += v;
                // The first numeric value seeds both the minimum and the maximum, so a column of
                // negatives does not report 0.
                mini = ile == 0 ? v : std::min(mini, v);
                maks = ile == 0 ? v : std::max(maks, v);
                ++ile;
            }
            double v = 0;
            switch (o) {
                case TObliczenieStopki::Suma: v = suma; break;
                case TObliczenieStopki::Srednia: v = ile > 0 ? suma / ile : 0.0; break;
                case TObliczenieStopki::Minimum: v = mini; break;
                case TObliczenieStopki::Maksimum: v = maks; break;
                default: break;
            }
            wynik = GridFormat::NajkrotszyTekst(v);
        }
        // A source row is turned into text before a cell is written. Later calls for the same row
        // return at once.
        Zmaterializuj(stopka);
        fWiersze[size_t(stopka)].k[size_t(c)] = wynik;
    }
}

// ---- what is shown --------------------------------------------------------------------------

std::vector<int> TGridModel::VisibleDataRows() const {
    // Lists the body's data rows that are visible, in row order.
    std::vector<int> w;
    const int koniec = KoniecCiala();
    for (int r = fStaleWiersze; r < koniec; ++r) {
        const TWiersz& x = fWiersze[size_t(r)];
        if (x.Widoczny() && x.rodzaj == TRodzajWiersza::Dane) w.push_back(r);
    }
    return w;
}

int TGridModel::VisibleDataRowCount() const {
    // When the model holds only data rows, rowCount() is the answer without a scan.
    if (TylkoWierszeDanych()) return rowCount();
    int n = 0;
    const int koniec = KoniecCiala();
    for (int r = fStaleWiersze; r < koniec; ++r) {
        const TWiersz& x = fWiersze[size_t(r)];
        if (x.Widoczny() && x.rodzaj == TRodzajWiersza::Dane) ++n;
    }
    return n;
}

// Gives the 1-based position among visible data rows. If the body starts at 1 and row 2 is
// filtered, row 3 gets 2. It returns 0 for a row outside the body, a hidden row or a non-data row.
int TGridModel::VisibleDataRowNumber(int wiersz) const {
    if (wiersz < fStaleWiersze || wiersz >= KoniecCiala()) return 0;
    const TWiersz& x = fWiersze[size_t(wiersz)];
    if (!x.Widoczny() || x.rodzaj != TRodzajWiersza::Dane) return 0;
    if (TylkoWierszeDanych()) return ModelRow(wiersz) + 1;
    int n = 0;
    for (int r = fStaleWiersze; r <= wiersz; ++r) {
        const TWiersz& y = fWiersze[size_t(r)];
        if (y.Widoczny() && y.rodzaj == TRodzajWiersza::Dane) ++n;
    }
    return n;
}

std::vector<int> TGridModel::VisibleColumns() const {
    std::vector<int> w;
    for (int c = 0; c < fIleKolumn; ++c)
        if (!fKolumny[size_t(c)].ukryta) w.push_back(c);
    return w;
}

// Row 0 always comes first, then every visible body row from 1 (group rows included), and finally
// the footer if it lies past row 0.
std::vector<int> TGridModel::ShownRows() const {
    std::vector<int> wiersze{0};
    const int koniec = KoniecCiala();
    for (int r = 1; r < koniec; ++r)
        if (fWiersze[size_t(r)].Widoczny()) wiersze.push_back(r);
    if (FooterRow() > 0) wiersze.push_back(FooterRow());
    return wiersze;
}

// Builds the shown rows by the visible columns, as text. An empty cell takes its checkbox as TAK
// or NIE, or its bar as a rounded percentage: wartosc 45 with maks 60 gives 75%.
std::vector<std::vector<QString>> TGridModel::ShownMatrix(bool bezZnacznikow) const {
    const std::vector<int> wiersze = ShownRows();
    const std::vector<int> kolumny = VisibleColumns();
    std::vector<std::vector<QString>> wynik;
    wynik.reserve(wiersze.size());
    for (int r : wiersze) {
        std::vector<QString> w;
        w.reserve(kolumny.size());
        for (int c : kolumny) {
            // The text alone: colours and alignment (hooks asked per cell) are no part of it.
            QString t = ShownText(c, r);
            if (bezZnacznikow) t = GridZnaczniki::BezZnacznikow(t);
            if (t.isEmpty()) {
                if (const TAtrybuty* a = Atrybuty(c, r)) {
                    if (a->pole >= 0) {
                        t = a->pole ? QStringLiteral("TAK") : QStringLiteral("NIE");
                    } else if (a->pasek) {
                        const double proc = a->maks != 0 ? a->wartosc / a->maks * 100.0 : 0.0;
                        t = GridFormat::FormatujWartosc(QStringLiteral("%.0f%%"), proc);
                    }
                }
            }
            w.push_back(std::move(t));
        }
        wynik.push_back(std::move(w));
    }
    return wynik;
}

// ---- search ---------------------------------------------------------------------------------

namespace {

// A text without the blanks that group digits in thousands ("4 196,82 zł" -> "4196,82 zł"), so
// that an amount is found by its digits alone.  Only a blank followed by a group of exactly three
// digits counts: "2014-08-17 21:50" keeps its blank.  Texts without such a blank come back as they are.
QString BezOdstepowMiedzyCyframi(const QString& t) {
    // Plain, no-break and narrow no-break spaces count as blanks.
    auto odstep = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); };
    // Counts the digits that follow, and only exactly three counts: "1 2345" keeps its blank.
    auto grupaTysiecy = [&t](qsizetype od) {
        qsizetype n = 0;
        while (od + n < t.size() && t[od + n].isDigit()) ++n;
        return n == 3;
    };
    QString wynik;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const bool grupuje = odstep(t[i]) && i > 0 && t[i - 1].isDigit() && grupaTysiecy(i + 1);
        // wynik stays null until the first grouping blank. It then takes the text before that
        // blank and appends every later character except further grouping blanks.
        if (grupuje && wynik.isNull()) wynik = t.left(i);
        if (!grupuje && !wynik.isNull()) wynik += t[i];
    }
    // Returning t itself when nothing was removed lets the caller tell the two cases apart with
    // isSharedWith.
    return wynik.isNull() ? t : wynik;
}

}  // namespace

// Searches the visible non-fixed columns of the visible rows from 1, row by row, starting just
// after (kol, wiersz), or just before it when searching backward. It does not wrap around. The
// result is {column, row}, or {-1, -1} when nothing matches.
QPoint TGridModel::Find(const QString& tekst, const TOpcjeSzukania& opcje, int kol, int wiersz) const {
    if (tekst.isEmpty()) return {-1, -1};
    // Only data columns: the fixed ones hold row numbers, never what the user looks for.
    std::vector<int> kolumny = VisibleColumns();
    std::erase_if(kolumny, [this](int c) { return c < fStaleKolumny; });
    std::vector<int> wiersze;
    const int koniec = KoniecCiala();
    for (int r = 1; r < koniec; ++r)
        if (fWiersze[size_t(r)].Widoczny()) wiersze.push_back(r);
    const int n = int(wiersze.size()), m = int(kolumny.size());
    if (n == 0 || m == 0) return {-1, -1};
    const Qt::CaseSensitivity cs = opcje.wielkoscLiter ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The search text is trimmed and its thousands blanks are removed, for comparison with cells
    // stripped the same way.
    const QString szukany = BezOdstepowMiedzyCyframi(tekst.trimmed());
    auto pasujeDo = [&](const QString& t, const QString& s) {
        return opcje.calaKomorka ? t.trimmed().compare(s.trimmed(), cs) == 0 : t.contains(s, cs);
    };
    auto pasuje = [&](int c, int r) {
        const QString t = PlainText(c, r);
        // The raw cell is tried against the untrimmed search text first. The stripped forms are
        // compared only when the cell actually had grouping blanks, so "4196" finds "4 196,82 zł".
        if (pasujeDo(t, tekst)) return true;
        const QString bez = BezOdstepowMiedzyCyframi(t);
        return !bez.isSharedWith(t) && pasujeDo(bez, szukany);
    };
    const auto itW = std::find(wiersze.begin(), wiersze.end(), wiersz);
    const auto itK = std::find(kolumny.begin(), kolumny.end(), kol);
    // If the starting row is not among the searched rows, the search covers everything from the
    // top, or from the bottom when searching backward.
    const bool odPoczatku = itW == wiersze.end();
    if (!opcje.wstecz) {
        const int pw = odPoczatku ? 0 : int(itW - wiersze.begin());
        // With no known starting column, pk is -1, so the whole starting row is searched.
        const int pk = odPoczatku ? -1 : (itK == kolumny.end() ? -1 : int(itK - kolumny.begin()));
        for (int i = pw; i < n; ++i)
            for (int j = (i == pw ? pk + 1 : 0); j < m; ++j)
                if (pasuje(kolumny[size_t(j)], wiersze[size_t(i)])) return {kolumny[size_t(j)], wiersze[size_t(i)]};
    } else {
        const int pw = odPoczatku ? n - 1 : int(itW - wiersze.begin());
        // Backward, m plays the role of -1: the starting row is searched from its last column.
        const int pk = odPoczatku ? m : (itK == kolumny.end() ? m : int(itK - kolumny.begin()));
        for (int i = pw; i >= 0; --i)
            for (int j = (i == pw ? pk - 1 : m - 1); j >= 0; --j)
                if (pasuje(kolumny[size_t(j)], wiersze[size_t(i)])) return {kolumny[size_t(j)], wiersze[size_t(i)]};
    }
    return {-1, -1};
}
