// The builders of the analysis charts: day-of-week bars (C1), pies (C2), the savings-level
// indicator (C3), the average expenses and incomes per day (C4) and the savings history (C5).

#include "analysis/AnalizaWspolne.h"
#include "analysis/WykresyAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace KW = KoloryWykresow;
using analiza::Zywy;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
QString Waluta() { return FormatyProgramu().SymbolWaluty; }

// A fixed axis: turning off `automatyczna` makes the chart use `min` and `max`. OsAutomatyczna
// below leaves the default automatic flag on.
TOsWykresu Os(const QString& tytul, double min, double max, bool daty = false) {
    TOsWykresu o;
    o.tytul = tytul;
    o.automatyczna = false;
    o.min = min;
    o.max = max;
    o.daty = daty;
    return o;
}
TOsWykresu OsAutomatyczna(const QString& tytul) {
    TOsWykresu o;
    o.tytul = tytul;
    return o;
}

TSeriaWykresu Linia(const QString& tytul, std::uint32_t kolor, int pioro, TStylLinii styl = TStylLinii::Ciagla) {
    TSeriaWykresu s;
    s.rodzaj = TRodzajSerii::Liniowa;
    s.tytul = tytul;
    s.kolor = kolor;
    s.pioro = pioro;
    s.styl = styl;
    return s;
}

// Marks on the first and the last point only (every point when there is one or two).
int CoIleNaKoncach(std::size_t punktow) { return punktow > 1 ? int(punktow - 1) : 1; }

// ---- C1 --------------------------------------------------------------------------------------------

struct TOpisC1 {
    const char* nazwa;
    const char* tytul;
    const char* os;
    const char* seria;
    bool przychody;
    bool kwota;
};

// ZbudujWykresAnalizy matches a command against these names, so each row is one chart. `przychody`
// picks incomes over expenses, and `kwota` picks sums over counts.
const TOpisC1 kC1[] = {
    {"KwotaWydatkowNaDzienTygodnia", "Rozkład kwoty dokonanych wydatków na dzień tygodnia",
     "Łączna kwota dokonanych wydatków w danym dniu tygodnia", "Kwota wydatków", false, true},
    {"IloscWydatkowNaDzienTygodnia", "Rozkład ilości dokonanych wydatków na dzień tygodnia",
     "Ilość dokonanych wydatków w danym dniu tygodnia", "Ilość wydatków", false, false},
    {"KwotaPrzychodowNaDzienTygodnia", "Rozkład kwoty otrzymanych przychodów na dzień tygodnia",
     "Łączna kwota otrzymanych przychodów w danym dniu tygodnia", "Kwota przychodów", true, true},
    {"IloscPrzychodowNaDzienTygodnia", "Rozkład ilości otrzymanych przychodów na dzień tygodnia",
     "Ilość otrzymanych przychodów w danym dniu tygodnia", "Ilość przychodów", true, false},
};

TWykresAnalizy C1(TAnaliza& a, const TOpisC1& o, const TOkres& okres) {
    TWykresAnalizy w;
    w.tytul << U(o.tytul);
    TListaPar pary;
    // Income charts always take all data. Only expense charts honour a year or month, and any
    // other period falls to the all-data call.
    if (o.przychody) {
        pary = o.kwota ? a.GetKwotaPrzychodowNaDzienTygodnia() : a.GetIloscPrzychodowNaDzienTygodnia();
    } else if (okres.rodzaj == TOkres::Rodzaj::Rok) {
        pary = o.kwota ? a.PobierzKwoteWydatkowNaDzienTygodniaWRoku(okres.rok) : a.PobierzIloscWydatkowNaDzienTygodniaWRoku(okres.rok);
    } else if (okres.rodzaj == TOkres::Rodzaj::Miesiac) {
        pary = o.kwota ? a.PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(okres.miesiac)
                       : a.PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(okres.miesiac);
    } else {
        pary = o.kwota ? a.GetKwotaWydatkowNaDzienTygodnia() : a.GetIloscWydatkowNaDzienTygodnia();
    }
    w.osLewa = OsAutomatyczna(U(o.os));
    w.osDolna = OsAutomatyczna(U("Dzień tygodnia"));
    // With no day pairs the chart keeps its title and axes but has no series, so Pusty() is true.
    if (pary.empty()) return w;
    TSeriaWykresu s;
    s.rodzaj = TRodzajSerii::Slupkowa;
    s.tytul = U(o.seria);
    s.kolor = KW::Czerwony;
    s.znaczniki = TZnacznikiSerii::Wartosc;
    s.format = o.kwota ? TFormatWartosci::KwotaKrotka : TFormatWartosci::Liczba;
    // The day number is the x and also the key for the long Polish day name used as the bar's
    // label.
    for (const auto& [dzien, v] : pary) s.punkty.push_back({double(dzien), v, DlugaNazwaDnia(dzien), 0, false});
    w.serie.push_back(std::move(s));
    return w;
}

// ---- C2 --------------------------------------------------------------------------------------------

TWykresAnalizy PustyKolowy(const QString& tytul) {
    TWykresAnalizy w;
    w.tytul << tytul;
    // Every pie chart is built flat.
    w.trojwymiarowy = false;
    return w;
}

TWykresAnalizy C2Wydatki(TKolekcjeDanych& k, TAnaliza& a, const TOkres& okres) {
    QString tytul = U("Na co najwięcej wydano");
    // The title names the year or month only when the period is one. Otherwise it stays generic.
    if (okres.rodzaj == TOkres::Rodzaj::Rok) tytul += U(" w roku ") + QString::number(okres.rok);
    else if (okres.rodzaj == TOkres::Rodzaj::Miesiac) tytul += U(" w miesiącu ") + okres.miesiac;
    TWykresAnalizy w = PustyKolowy(tytul);
    const auto sumy = a.WydatkiPoKategoriiWydatkow(okres);
    // A missing or empty result gives a pie with only its title.
    if (!sumy || sumy->isEmpty()) return w;
    std::vector<std::pair<QString, double>> wycinki;
    for (auto it = sumy->begin(); it != sumy->end(); ++it)
        wycinki.emplace_back(k.PobierzOpisKategoriiPoID(it.key(), Kategorie_Wydatki), it.value());
    TSeriaWykresu s = SeriaKolowa(wycinki, U("(Pozostałe kategorie wydatków)"), 7);
    s.tytul = tytul;
    // When every category sum is zero or negative, SeriaKolowa returns no points and no series is
    // added.
    if (!s.punkty.empty()) w.serie.push_back(std::move(s));
    return w;
}

TWykresAnalizy C2Przychody(TKolekcjeDanych& k, TAnaliza& a) {
    TWykresAnalizy w = PustyKolowy(U("Skąd najwięcej otrzymano"));
    const auto sumy = a.GetPrzychodyPoKategoriiPrzychodow();
    if (!sumy || sumy->isEmpty()) return w;
    std::vector<std::pair<QString, double>> wycinki;
    for (auto it = sumy->begin(); it != sumy->end(); ++it)
        wycinki.emplace_back(k.PobierzOpisKategoriiPoID(it.key(), Kategorie_Przychody), it.value());
    TSeriaWykresu s = SeriaKolowa(wycinki, U("(Pozostałe kategorie przychodów)"), 7);
    // The series carries the same title as the chart's only title line.
    s.tytul = w.tytul.value(0);
    if (!s.punkty.empty()) w.serie.push_back(std::move(s));
    return w;
}

TWykresAnalizy C2Oszczednosci(TKolekcjeDanych& k) {
    TWykresAnalizy w = PustyKolowy(U("Oszczędności w procentach"));
    // This sorts the shared collection in place, so callers see savings reordered by amount
    // afterwards.
    k.PosortujOszczednosciPoKwocieMalejaco();
    std::vector<std::pair<QString, double>> wycinki;
    QStringList pominiete;
    for (const auto& o : k.Oszczednosci()) {
        // Entries that Zywy rejects are not charted at all, not even in the omitted list.
        if (!Zywy(*o)) continue;
        const QString opis = k.PobierzOpisKategoriiPoID(o->IdKategoriaOszczednosci(), Kategorie_Oszczednosci);
        // Non-positive balances are still passed in, and SeriaKolowa drops them from the pie.
        wycinki.emplace_back(opis, o->Ile());
        // A pie has no slice for a debt or an empty account: the title says which are not in it,
        // so the shares are not read as shares of everything.
        if (!(o->Ile() > 0.0)) pominiete << opis + QStringLiteral(" (") + FormatujKwote(o->Ile()) + QLatin1Char(')');
    }
    TSeriaWykresu s = SeriaKolowa(wycinki, U("(Pozostałe rodzaje oszczędności)"), 7);
    s.tytul = w.tytul.value(0);
    // Omitted accounts go into a second title line with their amounts, after the series title was
    // set from the first line.
    if (!pominiete.isEmpty()) w.tytul << U("Pominięto (kwota zero lub ujemna): ") + pominiete.join(QStringLiteral(", "));
    if (!s.punkty.empty()) w.serie.push_back(std::move(s));
    return w;
}

// ---- C3 --------------------------------------------------------------------------------------------

const char* const kLegendaC3[] = {
    "Twój współczynnik oszczędności - procentowy", "stosunek wydatków do przychodów", "uzyskanych w danym miesiącu.",
    "(zobacz Analiza -> Wydatki vs. Przychody).", " ", "Współczynnik 60/40 - sposób oszczędzania",
    "gdzie 60% wszystkich przychodów jest wydawane,", "natomiast pozostałe 40% jest oszczędzane",
    "Z 60-ciu procent opłacamy podstawowe sprawy", "natomiast pozostałe 40% dzieli się na", "cztery równe porcje, z czego:",
    "• 10% idzie na przyszłą emeryturę", "• 10% to oszczędności długoterminowe",
    "• 10% stanowią oszczędności na fundusz awaryjny", "• 10% to pieniądze na większe wydatki.", " ", " ",
    "Serie danych na wykresie:",
};

TWykresAnalizy C3(TAnaliza& a, std::uint32_t ziarno) {
    TWykresAnalizy w;
    w.tytul << U("Wskaźnik poziomu oszczędzania");
    w.trojwymiarowy = false;
    w.polaWyboruLegendy = true;
    w.odczyt = TOdczytWykresu::WskaznikOszczedzania;
    // Without at least one expense and one income there is no ratio, so the chart has neither
    // legend nor series.
    if (a.GetWydatkiIlosc() == 0 || a.GetPrzychodyIlosc() == 0) return w;
    for (const char* l : kLegendaC3) w.tytulLegendy << U(l);
    const QStringList miesiace = a.WspolneMiesiaceWpisow();
    const auto wydatki = a.GetWydatkiWMiesiacu();
    const auto przychody = a.GetPrzychodyWMiesiacu();
    if (miesiace.isEmpty()) return w;

    std::mt19937 los(ziarno);
    // A shade of the colour that stays recognisably that colour (never near black).
    auto odcien = [&los]() { return std::uint32_t(80 + los() % 175); };
    TSeriaWykresu wo = Linia(U("Twój współczynnik oszczędności"), KW::Czerwony, 3);
    wo.znaczniki = TZnacznikiSerii::Wartosc;
    wo.format = TFormatWartosci::Procent;
    wo.podpowiedz = true;
    std::vector<double> xs, rs;
    for (const QString& m : miesiace) {
        const double e = wydatki ? wydatki->value(m, 0.0) : 0.0;
        const double i = przychody ? przychody->value(m, 0.0) : 0.0;
        // The ratio is expenses over incomes in per cent, for example 1 500 over 2 000 gives 75. A
        // month with no income divides by 1 instead of zero.
        const double r = e / (i == 0.0 ? 1.0 : i) * 100.0;
        const double x = DataZEtykietyMiesiaca(m).Wartosc();
        const std::uint32_t c = odcien();
        // The shade goes into one RGB channel: green (c << 8) when income beats expenses, blue
        // (low byte) when equal, and red (c << 16) otherwise. Example: c = 200 with a surplus
        // gives 0x00C800.
        const std::uint32_t kolor = i > e ? (c << 8) : (i == e ? c : (c << 16));
        wo.punkty.push_back({x, r, m, kolor, true});
        xs.push_back(x);
        rs.push_back(r);
    }
    // The series is taken by value and filled with one point per month at height `y`, so every
    // reference line shares the ratio line's x values and labels.
    auto stala = [&](TSeriaWykresu s, double y) {
        for (const auto& p : wo.punkty) s.punkty.push_back({p.x, y, p.etykieta, 0, false});
        return s;
    };
    TSeriaWykresu sto = Linia(QString(), KW::Szary, 1);
    sto.wLegendzie = false;
    w.serie.push_back(stala(sto, 100.0));
    w.serie.push_back(stala(Linia(U("Współczynnik oszczędności 60/40"), KW::Linia6040, 2), 60.0));
    w.serie.push_back(stala(Linia(U("Twój współczynnik oszczędności - średnia"), KW::Zielony, 2), Srednia(&rs)));
    w.serie.push_back(stala(Linia(U("Twój współczynnik oszczędności - mediana"), KW::Mediana, 2,
                                  TStylLinii::KreskaKropkaKropka),
                            Mediana(&rs)));
    // The trend of the plotted ratio itself: a household spending a growing share of its income
    // gets a rising line on the same axis.
    const TProsta trend = MetodaNajmniejszychKwadratow(xs, rs);
    TSeriaWykresu t = Linia(U("Linia trendu dla Twojego WO"), KW::Purpurowy, 2, TStylLinii::Kreskowana);
    // The least-squares line is evaluated at each month's x, so it spans exactly the plotted
    // months.
    for (const auto& p : wo.punkty) t.punkty.push_back({p.x, trend.a * p.x + trend.b, p.etykieta, 0, false});
    w.serie.push_back(std::move(t));
    // The ratio series is pushed last, after the gray 100 % line, the 60/40, mean and median lines
    // and the trend.
    w.serie.push_back(std::move(wo));

    const double najwiekszy = *std::max_element(rs.begin(), rs.end());
    // The top is at least 110, so the 100 % reference line always fits with room above it. A
    // higher ratio raises the top to that ratio.
    w.osLewa = Os(U("Procentowy stosunek wydatków do przychodów [%]"), 0.0, std::max(110.0, najwiekszy));
    // From a month before the first expense to a month after the last; a month of incomes alone
    // outside that span gets the same margin, so its point stays on the chart.
    double od = a.GetPierwszyWydatekData().Wartosc() - 30.0;
    double doDaty = a.GetOstatniWydatekData().Wartosc() + 30.0;
    // The first and last month values are compared with the expense span, and either end is
    // widened by 30 days when a month lies outside it.
    if (xs.front() < od) od = xs.front() - 30.0;
    if (xs.back() > doDaty) doDaty = xs.back() + 30.0;
    w.osDolna = Os(U("Data"), od, doDaty, true);
    return w;
}

// ---- C4 --------------------------------------------------------------------------------------------

TWykresAnalizy C4(TAnaliza& a) {
    TWykresAnalizy w;
    w.tytul << U("Wskaźnik średnich wydatków i przychodów na dzień");
    w.trojwymiarowy = false;
    w.odczyt = TOdczytWykresu::SrednieNaDzien;
    const auto wydatki = a.GetSrednieWydatkiNaDzien();
    const auto przychody = a.GetSredniePrzychodyNaDzien();
    // Both maps are required. If either is missing the chart keeps only its title.
    if (!wydatki || !przychody) return w;
    w.tytulLegendy << U("Serie danych na wykresie:");
    const QDate pierwszy = a.GetPierwszyWydatekData().Data();
    // Day 0 is set to the first of the month of the first expense. TekstOdczytu adds the rounded x
    // to this date.
    w.poczatekDni = TDateTime::Z(QDate(pierwszy.year(), pierwszy.month(), 1));
    double najwiekszaWartosc = 0.0, najwiecejDni = 0.0;
    auto seria = [&](const TMapaDzienKwota& mapa, const char* tytul, std::uint32_t kolor) {
        TSeriaWykresu s = Linia(U(tytul), kolor, 2);
        s.znaczniki = TZnacznikiSerii::Wartosc;
        s.format = TFormatWartosci::Kwota;
        for (auto it = mapa.begin(); it != mapa.end(); ++it) {
            // The map key is a day count: it is both the x and, as text, the point's label.
            s.punkty.push_back({double(it.key()), it.value(), QString::number(it.key()), 0, false});
            najwiekszaWartosc = std::max(najwiekszaWartosc, it.value());
            najwiecejDni = std::max(najwiecejDni, double(it.key()));
        }
        // Values are marked only on the first and last points of each series.
        s.coIleZnacznikow = CoIleNaKoncach(s.punkty.size());
        w.serie.push_back(std::move(s));
    };
    seria(*wydatki, "Rozkład wydatków na dzień", KW::Czerwony);
    seria(*przychody, "Rozkład przychodów na dzień", KW::Zielony);
    // Room above the highest point for its value mark: 10 alone is a sliver on an axis of
    // thousands, and the mark would cover the point or leave the plot.
    w.osLewa = Os(U("Poziom średnich wydatków i przychodów na dzień"), 0.0,
                  std::max(najwiekszaWartosc + 10.0, najwiekszaWartosc * 1.15));
    // Starting at −2 leaves a little room to the left of day 0.
    w.osDolna = Os(U("Ilość dni"), -2.0, najwiecejDni);
    return w;
}

// ---- C5 --------------------------------------------------------------------------------------------

TWykresAnalizy C5(TKolekcjeDanych& k) {
    TWykresAnalizy w;
    w.tytul << U("Zmiana oszczędności w czasie");
    w.odczyt = TOdczytWykresu::StanyOszczednosci;
    // Sorting by date first makes the points and `xs` ascending. The axis below relies on this by
    // taking xs.front() and xs.back() as the ends.
    k.PosortujStanyOszczednosciPoDacieRosnaco();
    const TFormatyProgramu& f = FormatyProgramu();
    TSeriaWykresu stan = Linia(U("Łączna kwota oszczędności w określonym czasie [") + Waluta() + QLatin1Char(']'),
                               KW::Granatowy, 3);
    stan.znaczniki = TZnacznikiSerii::Wartosc;
    stan.format = TFormatWartosci::Kwota;
    stan.podpowiedz = true;
    std::vector<double> xs, ys;
    for (const auto& s : k.StanyOszczednosci()) {
        if (!Zywy(*s)) continue;
        // The label joins the short date and the short time, because several balances may fall on
        // one day.
        const QString etykieta = s->Data().Formatuj(f.KrotkiFormatDaty) + QLatin1Char(' ') + s->Data().Formatuj(f.KrotkiFormatCzasu);
        stan.punkty.push_back({s->Data().Wartosc(), s->Stan(), etykieta, 0, false});
        xs.push_back(s->Data().Wartosc());
        ys.push_back(s->Stan());
    }
    // Without any live balance the chart has only its title, and the trend fit below never sees
    // empty vectors.
    if (stan.punkty.empty()) return w;
    w.tytulLegendy << U("Serie danych na wykresie:");
    stan.coIleZnacznikow = CoIleNaKoncach(stan.punkty.size());
    const TProsta prosta = MetodaNajmniejszychKwadratow(xs, ys);
    TSeriaWykresu trend = Linia(U("Linia trendu"), KW::Purpurowy, 1);
    for (const auto& p : stan.punkty) trend.punkty.push_back({p.x, prosta.a * p.x + prosta.b, p.etykieta, 0, false});
    // The trend is pushed first, so w.serie.front() below is the trend line.
    w.serie.push_back(std::move(trend));
    w.serie.push_back(std::move(stan));
    // Debts are savings too: the axis reaches below zero when a balance does.
    // The trend is drawn on the same axis: a steep one leaves the balances' range at its ends.
    double najmniejszy = *std::min_element(ys.begin(), ys.end());
    double najwiekszy = *std::max_element(ys.begin(), ys.end());
    for (const auto& p : w.serie.front().punkty) {
        najmniejszy = std::min(najmniejszy, p.y);
        najwiekszy = std::max(najwiekszy, p.y);
    }
    // The axis always includes zero and adds 10 % beyond the extremes. Example: −200 and 1 000
    // give −220..1 100, and all-zero balances give 0..1.
    double od = std::min(0.0, 1.1 * najmniejszy), doWartosci = std::max(0.0, 1.1 * najwiekszy);
    if (od == doWartosci) doWartosci = od + 1.0;
    w.osLewa = Os(U("Poziom oszczędności [") + Waluta() + QLatin1Char(']'), od, doWartosci);
    // Two days of margin on each side of the first and last balance date.
    w.osDolna = Os(U("Data"), xs.front() - 2.0, xs.back() + 2.0, true);
    return w;
}

}  // namespace

const std::vector<TPolecenieAnalizy>& PoleceniaWykresow() {
    // Only the two expense day-of-week charts and NaCoNajwiecejWydano carry true flags. They are
    // the builders that read a period.
    static const std::vector<TPolecenieAnalizy> p = {
        {QStringLiteral("KwotaWydatkowNaDzienTygodnia"), U("Kwota wydatków na dzień tygodnia"), true, true, false},
        {QStringLiteral("IloscWydatkowNaDzienTygodnia"), U("Ilość wydatków na dzień tygodnia"), true, true, false},
        {QStringLiteral("KwotaPrzychodowNaDzienTygodnia"), U("Kwota przychodów na dzień tygodnia"), false, false, false},
        {QStringLiteral("IloscPrzychodowNaDzienTygodnia"), U("Ilość przychodów na dzień tygodnia"), false, false, false},
        {QStringLiteral("NaCoNajwiecejWydano"), U("Na co najwięcej wydano"), true, true, false},
        {QStringLiteral("SkadNajwiecejOtrzymano"), U("Skąd najwięcej otrzymano"), false, false, false},
        {QStringLiteral("OszczednosciWProcentach"), U("Rozkład oszczędności w procentach"), false, false, false},
        {QStringLiteral("WskaznikPoziomuOszczedzania"), U("Wskaźnik poziomu oszczędzania"), false, false, false},
        {QStringLiteral("RozkladWydatkowIPrzychodowNaDzien"), U("Rozkład wydatków i przychodów na dzień"), false, false, false},
        {QStringLiteral("StanyOszczednosciWCzasie"), U("Stany oszczędności w czasie"), false, false, false},
    };
    return p;
}

// The returned pointer points into the static table, so it stays valid. An unknown name gives
// nullptr.
const TPolecenieAnalizy* ZnajdzPolecenieWykresu(const QString& nazwa) {
    for (const auto& p : PoleceniaWykresow())
        if (p.nazwa == nazwa) return &p;
    return nullptr;
}

TWykresAnalizy ZbudujWykresAnalizy(TAnaliza& analiza, const QString& polecenie, const TOkres& okres, std::uint32_t ziarno) {
    TWykresAnalizy w;
    TKolekcjeDanych* k = analiza.Kolekcje();
    const TPolecenieAnalizy* p = ZnajdzPolecenieWykresu(polecenie);
    // No data collections or an unknown command give an empty chart that still records the command
    // name.
    if (!k || !p) {
        w.polecenie = polecenie;
        return w;
    }
    // A period the command does not take means all data.
    TOkres o = okres;
    // A year or month the command does not accept is replaced by a default period, so the builder
    // sees all data.
    if ((o.rodzaj == TOkres::Rodzaj::Rok && !p->okres) || (o.rodzaj == TOkres::Rodzaj::Miesiac && !p->miesiac)) o = {};
    try {
        // The day-of-week names come from the kC1 table, and the else-if chain handles the rest. A
        // name matches at most one branch.
        for (const TOpisC1& c : kC1)
            if (polecenie == QLatin1String(c.nazwa)) w = C1(analiza, c, o);
        if (polecenie == QLatin1String("NaCoNajwiecejWydano")) w = C2Wydatki(*k, analiza, o);
        else if (polecenie == QLatin1String("SkadNajwiecejOtrzymano")) w = C2Przychody(*k, analiza);
        else if (polecenie == QLatin1String("OszczednosciWProcentach")) w = C2Oszczednosci(*k);
        else if (polecenie == QLatin1String("WskaznikPoziomuOszczedzania")) w = C3(analiza, ziarno);
        else if (polecenie == QLatin1String("RozkladWydatkowIPrzychodowNaDzien")) w = C4(analiza);
        else if (polecenie == QLatin1String("StanyOszczednosciWCzasie")) w = C5(*k);
    } catch (const std::exception&) {
        // Data that cannot be drawn (a month label that does not read) leave the chart empty.
        w = TWykresAnalizy{};
    }
    // The command name is set after any builder or exception path, so even an empty chart reports
    // which command it came from.
    w.polecenie = polecenie;
    return w;
}
