// The plain description of a displayed table: reading the grid's small mark-up into bold and
// alignment, and the analysis tables described as their grid shows them.

#include "io/WidokTabeli.h"

#include "analysis/TabeleAnalizy.h"
#include "util/FunkcjeWspolne.h"
#include "util/ZnacznikiTekstu.h"

#include <algorithm>

// An explicit alignment wins. Domyslne resolves to right for cells JestLiczbowa reports as numeric
// and to left for the rest.
TWyrownanieKomorki TKomorkaEksportu::WyrownanieEfektywne() const {
    if (wyrownanie != TWyrownanieKomorki::Domyslne) return wyrownanie;
    return JestLiczbowa() ? TWyrownanieKomorki::DoPrawej : TWyrownanieKomorki::DoLewej;
}

// Rows may differ in length, so the width is that of the longest row; it is 0 for a table with no
// rows.
int TWidokTabeli::IleKolumn() const {
    std::size_t n = 0;
    for (const auto& w : wiersze) n = std::max(n, w.size());
    return int(n);
}

// Out-of-range positions, including the missing tail of a short row, get one shared static empty
// cell, so any position can be read without checks.
const TKomorkaEksportu& TWidokTabeli::Komorka(int wiersz, int kolumna) const {
    static const TKomorkaEksportu pusta;
    if (wiersz < 0 || wiersz >= int(wiersze.size())) return pusta;
    const auto& w = wiersze[std::size_t(wiersz)];
    if (kolumna < 0 || kolumna >= int(w.size())) return pusta;
    return w[std::size_t(kolumna)];
}

// Returns an empty vector when there are no merges, so callers must not index it then. Otherwise
// it holds one flag per row and column, true for every cell a merge covers except its top-left
// one, with spans cut at the table's edge.
std::vector<std::vector<bool>> TWidokTabeli::MapaPrzykrytych() const {
    const int kolumn = IleKolumn();
    std::vector<std::vector<bool>> mapa;
    if (scalenia.empty()) return mapa;
    mapa.assign(wiersze.size(), std::vector<bool>(std::size_t(kolumn), false));
    for (const TScalenieKomorek& s : scalenia)
        for (int w = s.wiersz; w < s.wiersz + s.wierszy && w < int(wiersze.size()); ++w)
            for (int k = s.kolumna; k < s.kolumna + s.kolumn && k < kolumn; ++k)
                if (w != s.wiersz || k != s.kolumna) mapa[std::size_t(w)][std::size_t(k)] = true;
    return mapa;
}

// Asks the source for each row in turn and copies the title, header row count and merges
// unchanged; a negative row count gives no rows.
TWidokTabeli Zbierz(const TZrodloWierszy& z) {
    TWidokTabeli t;
    t.tytul = z.tytul;
    t.wierszyNaglowka = z.wierszyNaglowka;
    t.scalenia = z.scalenia;
    const int n = z.IleWierszy();
    t.wiersze.reserve(std::size_t(std::max(n, 0)));
    for (int r = 0; r < n; ++r) t.wiersze.push_back(z.Wiersz(r));
    return t;
}

// Merges starting outside the table are dropped, and spans are cut to fit but never below one
// cell: in a 5-row table, a 4-row merge from row 3 keeps rows 3 and 4. A later merge at an already
// used start cell is ignored. Each kept range is indexed by its start cell and listed under every
// row it spans.
TMapaScalen::TMapaScalen(const TZrodloWierszy& z) : fKolumn(z.IleKolumn()) {
    const int wierszy = z.IleWierszy();
    for (const TScalenieKomorek& s : z.scalenia) {
        if (s.wiersz < 0 || s.wiersz >= wierszy || s.kolumna < 0 || s.kolumna >= fKolumn) continue;
        TScalenieKomorek p = s;
        p.wierszy = std::max(1, std::min(s.wierszy, wierszy - s.wiersz));
        p.kolumn = std::max(1, std::min(s.kolumn, fKolumn - s.kolumna));
        if (fPoczatki.count({p.wiersz, p.kolumna})) continue;
        const int i = int(fZakresy.size());
        fZakresy.push_back(p);
        fPoczatki[{p.wiersz, p.kolumna}] = i;
        for (int r = p.wiersz; r < p.wiersz + p.wierszy; ++r) fWiersze[r].push_back(i);
    }
}

// Only the top-left cell of a range finds it; its inner cells give nullptr.
const TScalenieKomorek* TMapaScalen::Poczatek(int wiersz, int kolumna) const {
    if (fPoczatki.empty()) return nullptr;
    auto it = fPoczatki.find({wiersz, kolumna});
    return it == fPoczatki.end() ? nullptr : &fZakresy[std::size_t(it->second)];
}

// Any cell inside a range finds it by scanning only that row's ranges; where ranges overlap, the
// one stored first wins.
const TScalenieKomorek* TMapaScalen::Zakres(int wiersz, int kolumna) const {
    if (fWiersze.empty()) return nullptr;
    auto it = fWiersze.find(wiersz);
    if (it == fWiersze.end()) return nullptr;
    for (int i : it->second) {
        const TScalenieKomorek& s = fZakresy[std::size_t(i)];
        if (kolumna >= s.kolumna && kolumna < s.kolumna + s.kolumn) return &s;
    }
    return nullptr;
}

// True only for cells inside a range other than its start cell.
bool TMapaScalen::Przykryta(int wiersz, int kolumna) const {
    const TScalenieKomorek* s = Zakres(wiersz, kolumna);
    return s && (s->wiersz != wiersz || s->kolumna != kolumna);
}

bool TMapaScalen::WWierszu(int wiersz) const { return !fWiersze.empty() && fWiersze.count(wiersz); }

// ---- the grid's mark-up ---------------------------------------------------------------------------

namespace {

using ZnacznikiTekstu::TRodzaj;

// A tag at tekst[od] == '<' read by the grid's rules (the reader the grid draws with); Brak when
// it is none of the grid's tags, in which case the "<" is ordinary text.
ZnacznikiTekstu::TZnacznik CzytajZnacznik(const QString& tekst, int od) {
    return ZnacznikiTekstu::Czytaj(tekst, od, false);
}

// Looks for "right", then "center", then "left" anywhere after the first "align", ignoring letter
// case. An attribute text without "align" keeps the default.
TWyrownanieKomorki WyrownanieZAtrybutow(const QString& atrybuty) {
    const QString a = atrybuty.toLower();
    const int p = a.indexOf(QStringLiteral("align"));
    if (p < 0) return TWyrownanieKomorki::Domyslne;
    const QString reszta = a.mid(p + 5);
    if (reszta.contains(QStringLiteral("right"))) return TWyrownanieKomorki::DoPrawej;
    if (reszta.contains(QStringLiteral("center"))) return TWyrownanieKomorki::DoSrodka;
    if (reszta.contains(QStringLiteral("left"))) return TWyrownanieKomorki::DoLewej;
    return TWyrownanieKomorki::Domyslne;
}

// The "&amp;" entity is replaced last, so an escaped "&amp;lt;" ends as the text "&lt;" rather
// than "<".
QString ZdekodujEncje(QString t) {
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

}  // namespace

bool MaZnacznikiGridu(const QString& tekst) { return ZnacznikiTekstu::MaZnaczniki(tekst); }

// Text without "<" is taken as it is. Otherwise recognised tags are removed: b tags raise and
// lower a bold depth, br becomes a line break, and an opening p with an alignment sets the cell's
// alignment, the last such one winning. A "<" that starts no recognised tag stays as text.
// Entities are decoded only when some tag was found.
TKomorkaEksportu KomorkaZTekstuGridu(const QString& tekst) {
    TKomorkaEksportu k;
    if (!tekst.contains(u'<')) {
        k.tekst = tekst;
        return k;
    }
    QString wynik;
    wynik.reserve(tekst.size());
    bool znaczniki = false;
    bool cosPogrubione = false;
    bool cosZwykle = false;
    int pogrubienie = 0;
    int i = 0;
    const int n = int(tekst.size());
    while (i < n) {
        if (tekst[i] == u'<') {
            const auto z = CzytajZnacznik(tekst, i);
            if (z.rodzaj != TRodzaj::Brak) {
                znaczniki = true;
                if (z.rodzaj == TRodzaj::B) pogrubienie += z.zamykajacy ? -1 : 1;
                else if (z.rodzaj == TRodzaj::Br) wynik += u'\n';
                else if (z.rodzaj == TRodzaj::P && !z.zamykajacy) {
                    const TWyrownanieKomorki w = WyrownanieZAtrybutow(z.TekstAtrybutow(tekst).toString());
                    if (w != TWyrownanieKomorki::Domyslne) k.wyrownanie = w;
                }
                i = z.koniec;
                continue;
            }
        }
        // Blanks do not count towards the bold decision, so a bold "Suma" followed by a blank is
        // still bold, while one followed by plain " 5" is not.
        if (!tekst[i].isSpace()) (pogrubienie > 0 ? cosPogrubione : cosZwykle) = true;
        wynik += tekst[i];
        ++i;
    }
    // A cell is bold when all its visible text is: partly bold texts lose the emphasis rather
    // than making the whole cell heavy.
    k.pogrubiona = cosPogrubione && !cosZwykle;
    k.tekst = znaczniki ? ZdekodujEncje(wynik) : wynik;
    return k;
}

// ---- analysis tables ----------------------------------------------------------------------------------

namespace {

// In a column of amounts, both Kwota and Liczba cells become amounts with FormatujKwote text;
// elsewhere both stay numbers with the grid's text.
TKomorkaEksportu KomorkaAnalizy(const TKomorkaAnalizy& c, bool kwoty) {
    switch (c.rodzaj) {
        case TKomorkaAnalizy::Rodzaj::Tekst: return KomorkaZTekstuGridu(c.tekst);
        case TKomorkaAnalizy::Rodzaj::Kwota:
            return kwoty ? TKomorkaEksportu::Kwota(c.wartosc, FormatujKwote(c.wartosc))
                         : TKomorkaEksportu::Liczba(c.wartosc, c.TekstGridu());
        case TKomorkaAnalizy::Rodzaj::Liczba:
            if (kwoty) return TKomorkaEksportu::Kwota(c.wartosc, FormatujKwote(c.wartosc));
            return TKomorkaEksportu::Liczba(c.wartosc, c.TekstGridu());
        case TKomorkaAnalizy::Rodzaj::Pasek:
            // The bar is drawn over its per cent; a file gets the per cent itself.
            return TKomorkaEksportu::Procent(c.wartosc, FormatujLiczbe(c.wartosc, 2) + QLatin1Char('%'));
    }
    // A rodzaj outside the handled cases yields an empty cell.
    return {};
}

}  // namespace

// Emits a bold header of the visible columns, then either one no-data row or the data rows, then a
// footer when the table has one. Hidden columns are skipped everywhere, so positions in the result
// count visible columns only.
TWidokTabeli OpisTabeliAnalizy(const TTabelaAnalizy& t, const QString& tytul) {
    TWidokTabeli opis;
    opis.tytul = tytul;
    std::vector<int> widoczne;
    for (int k = 0; k < int(t.kolumny.size()); ++k)
        if (!t.kolumny[std::size_t(k)].ukryta) widoczne.push_back(k);
    const int kolumn = int(widoczne.size());

    std::vector<TKomorkaEksportu> naglowek;
    for (int k : widoczne) {
        TKomorkaEksportu c = KomorkaZTekstuGridu(t.kolumny[std::size_t(k)].naglowek.TekstGridu());
        c.pogrubiona = true;
        naglowek.push_back(c);
    }
    opis.wiersze.push_back(std::move(naglowek));

    if (!t.brakDanych.isEmpty()) {
        std::vector<TKomorkaEksportu> w(static_cast<std::size_t>(kolumn));
        // The message goes in the second visible column when there are two or more. In that case
        // the function returns with no data rows and no footer.
        if (kolumn > 1) w[1] = KomorkaZTekstuGridu(t.brakDanych);
        else if (kolumn == 1) w[0] = KomorkaZTekstuGridu(t.brakDanych);
        opis.wiersze.push_back(std::move(w));
        return opis;
    }
    int numer = 0;
    for (const TWierszAnalizy& w : t.wiersze) {
        std::vector<TKomorkaEksportu> wiersz;
        wiersz.reserve(std::size_t(kolumn));
        // A row with fewer cells than the column list gets empty cells for the missing columns.
        for (int k : widoczne) {
            if (k < int(w.komorki.size())) wiersz.push_back(KomorkaAnalizy(w.komorki[std::size_t(k)], t.kolumny[std::size_t(k)].kwoty));
            else wiersz.emplace_back();
        }
        const int r = int(opis.wiersze.size());
        if (w.rodzaj == TWierszAnalizy::Rodzaj::Dane) {
            // Only data rows are counted, so group headers and summaries take no number. The
            // number replaces the first cell only when numbering is on and column 0 is visible.
            ++numer;
            if (t.numeracja && !widoczne.empty() && widoczne[0] == 0)
                wiersz[0] = TKomorkaEksportu::Liczba(numer, QString::number(numer));
        } else if (w.rodzaj == TWierszAnalizy::Rodzaj::NaglowekGrupy && kolumn > 1) {
            // The merge uses the row's index r, taken before the row is appended. It is recorded
            // only when at least two visible columns exist, or three for group summaries.
            opis.scalenia.push_back({r, 0, 1, kolumn});
        } else if (w.rodzaj == TWierszAnalizy::Rodzaj::PodsumowanieGrupy && kolumn > 2) {
            opis.scalenia.push_back({r, 1, 1, kolumn - 1});
        }
        opis.wiersze.push_back(std::move(wiersz));
    }
    if (t.MaStopke()) {
        std::vector<TKomorkaEksportu> stopka;
        for (int k : widoczne) {
            const double v = t.WartoscStopki(k);
            // A footer that is an amount alone is a number, a sum below zero included.
            TKomorkaEksportu c = t.kolumny[std::size_t(k)].opisStopki == TOpisStopki::Kwota
                                     ? TKomorkaEksportu::Kwota(v, t.TekstStopki(k, v))
                                     : TKomorkaEksportu::Tekst(t.TekstStopki(k, v));
            // Footer cells are bold only when they hold text.
            c.pogrubiona = !c.tekst.isEmpty();
            stopka.push_back(c);
        }
        opis.wiersze.push_back(std::move(stopka));
    }
    return opis;
}
