// Budget realisation reports.

#include "scheduled/RealizacjaBudzetu.h"

#include "analysis/Analiza.h"
#include "util/StaleProgramu.h"
#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QCollator>
#include <QDate>

#include <algorithm>

namespace {

// Placeholder for cells without data. Liczba reads it as 0, so footer sums and sorting treat it as
// zero.
const QString kBd = QStringLiteral("bd");
// Background of the last column: red when the estimated year-end balance text shows a minus, green
// otherwise.
const QString kCzerwony = QStringLiteral("#FFC2BA");
const QString kZielony = QStringLiteral("#D1FFA0");

QString Kwota(double v) { return FormatujKwote(v); }
QString Procent(double v) { return FormatujLiczbe(v, 2); }
QString Lewo(const QString& t) { return QStringLiteral("<p align=\"left\"><b>") + t + QStringLiteral("</b></p>"); }
QString Prawo(const QString& t) { return QStringLiteral("<p align=\"right\"><b>") + t + QStringLiteral("</b></p>"); }

// Builds three message lines: the caller's first line, where limits are set (tab and button
// named), and the program's page on limits.
QStringList KomunikatBrakuDanych(const QString& pierwsza, const QString& zakladka, const QString& przycisk) {
    return {pierwsza,
            QStringLiteral("Ograniczenia miesięczne/roczne wydatków można ustawić na zakładce") + QLatin1Char(' ') +
                QLatin1Char('"') + zakladka + QLatin1Char('"') + QStringLiteral(" -> ") + QLatin1Char('"') + przycisk +
                QLatin1Char('"'),
            QStringLiteral("Więcej o ograniczeniach wydatków przeczytasz na stronie: ") + Program::StronaProgramu +
                QStringLiteral("ograniczenia/")};
}

// The tolerant number of a cell; "bd" and other texts read as 0.
double Liczba(const QString& t) { return TekstNaLiczbe(t); }

// The footer has one cell per column. Cell 0 counts the rows, and each listed column sums its
// cells as parsed back from their text, with "bd" counting 0, then rounds the sum. The column
// equal to `kolumnaBilansu` is prefixed "Bilans: " and the others "Suma: "; -1 means no balance
// column.
void DodajStopke(TRaportBudzetu& r, const std::vector<int>& kolumnySum, int kolumnaBilansu) {
    r.Stopka = QStringList(r.Kolumn, QString());
    r.Stopka[0] = QStringLiteral("Ilość: ") + QString::number(r.Wiersze.size());
    for (int kol : kolumnySum) {
        double s = 0.0;
        for (const auto& w : r.Wiersze) s += Liczba(w.Komorki[kol]);
        r.Stopka[kol] = (kol == kolumnaBilansu ? QStringLiteral("Bilans: ") : QStringLiteral("Suma: ")) + Kwota(Zaokraglij(s));
    }
}

// Sums of live expenses per category dated within [od, do), in one pass over the list by plain
// comparisons of the stored day numbers: the engine's per-category sums re-sort the whole list
// first, and the report must stay quick at a hundred thousand expenses.
TMapaIdKwota SumyWydatkow(const TKolekcjeDanych& k, TDateTime od, TDateTime doDaty) {
    TMapaIdKwota wynik;
    // The range is half-open: an expense dated exactly at `doDaty` belongs to the next period.
    // Deleted expenses (Usunieto) are skipped.
    const double a = od.Wartosc(), b = doDaty.Wartosc();
    for (const auto& w : k.Wydatki()) {
        const double d = w->Data().Wartosc();
        if (d >= a && d < b && w->Zmiany() != Usunieto) wynik[w->IdKategoriaWydatki()] += w->Ile();
    }
    return wynik;
}
TDateTime PoczatekRoku(int rok) { return TDateTime::Z(rok, 1, 1); }
TDateTime PoczatekMiesiaca(int rok, int miesiac) { return TDateTime::Z(rok, miesiac, 1); }
// December rolls over to the next year: (2024, 12) gives 1 January 2025.
TDateTime PoczatekNastepnegoMiesiaca(int rok, int miesiac) {
    return miesiac == 12 ? PoczatekRoku(rok + 1) : PoczatekMiesiaca(rok, miesiac + 1);
}

// The latest date of a live expense of the year (invalid when none), without re-sorting.
QDate OstatniaDataWydatkow(const TKolekcjeDanych& k, int rok) {
    const double a = PoczatekRoku(rok).Wartosc(), b = PoczatekRoku(rok + 1).Wartosc();
    // The maximum starts at the year's start and the test is >=, so an expense dated exactly 1
    // January still sets `jest`.
    double max = a;
    bool jest = false;
    for (const auto& w : k.Wydatki()) {
        const double d = w->Data().Wartosc();
        if (d >= a && d < b && d >= max && w->Zmiany() != Usunieto) {
            max = d;
            jest = true;
        }
    }
    return jest ? TDateTime(max).Data() : QDate();
}

}  // namespace

// Usage colours by percent. Any negative value or one above 99 gets #FF4238, so 99.5 does. Up to
// 24 gets #57FF65 and up to 49 gets #A2FF57. Then 49.5 falls past 49 and gets #E3FF57, and 75 to
// 99 gets #FF9538.
QString KolorWykorzystania(double p) {
    if (p < 0.0 || p > 99.0) return QStringLiteral("#FF4238");
    if (p <= 24.0) return QStringLiteral("#57FF65");
    if (p <= 49.0) return QStringLiteral("#A2FF57");
    if (p <= 74.0) return QStringLiteral("#E3FF57");
    return QStringLiteral("#FF9538");
}

// ---- the year report ----------------------------------------------------------------------------

TRaportBudzetu RaportRocznyBudzetu(TAnaliza& a, int rok, bool zMiesiacem, TDateTime teraz,
                                   const QString& zakladka, const QString& przycisk) {
    TRaportBudzetu r;
    TKolekcjeDanych& k = *a.Kolekcje();
    const TListaId kategorie = a.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(static_cast<std::uint16_t>(rok));
    const TMapaIdKwota sumyRoku = SumyWydatkow(k, PoczatekRoku(rok), PoczatekRoku(rok + 1));
    const TMapaIdKwota sumyMiesiaca =
        zMiesiacem ? SumyWydatkow(k, PoczatekMiesiaca(teraz.Rok(), teraz.Miesiac()),
                                  PoczatekNastepnegoMiesiaca(teraz.Rok(), teraz.Miesiac()))
                   : TMapaIdKwota{};
    // The report is empty when no category has a yearly limit or the year has no live expense at
    // all. Two columns are enough for the message.
    if (kategorie.isEmpty() || sumyRoku.isEmpty()) {
        r.Pusty = true;
        r.Kolumn = 2;
        r.Komunikat = KomunikatBrakuDanych(
            QStringLiteral("Nie ma żadnej kategorii wydatków z ustawionym rocznym ograniczeniem na rok ") +
                QString::number(rok),
            zakladka, przycisk);
        return r;
    }

    // `c` is the column of the yearly usage. With the month view, column 1 holds the monthly usage
    // and everything shifts right by one. That gives 9 columns: name, month, year, five amounts
    // and the hint in 8. Otherwise there are 7.
    const int c = zMiesiacem ? 2 : 1;
    r.Kolumn = zMiesiacem ? 9 : 7;

    // Row 0: the elapsed share of the year.
    const QDate dzis = teraz.Data();
    // Elapsed share of the year: day 73 of 365 gives 20.0. A year not yet started gives 0, a past
    // year 100.
    const int dniRoku = QDate::isLeapYear(rok) ? 366 : 365;
    double t = 0.0;
    QString tekstCzasu;
    const bool biezacy = rok == dzis.year();
    if (biezacy) {
        t = double(dzis.dayOfYear()) / dniRoku * 100.0;
        tekstCzasu = Lewo(QStringLiteral("Ilość dni do końca roku: ") + QString::number(dniRoku - dzis.dayOfYear()));
    } else if (rok > dzis.year()) {
        tekstCzasu = Lewo(QStringLiteral("Rok jeszcze się nie zaczął"));
    } else {
        t = 100.0;
        tekstCzasu = Lewo(QStringLiteral("Rok już minął!"));
    }
    r.PasekCzasu = t;
    r.Wiersz0 = QStringList(r.Kolumn, QString());
    r.Wiersz0[0] = QStringLiteral("<b>Rok ") + QString::number(rok) + QStringLiteral("</b>");
    r.Wiersz0[1] = Procent(t);
    r.Wiersz0[2] = tekstCzasu;
    // Expenses already entered for a later day of this year count as time gone by.
    if (biezacy) {
        const QDate ostatni = OstatniaDataWydatkow(k, rok);
        // For the estimates only, a live expense dated later this year moves time forward. With
        // today on day 73 and the last expense on day 100 of 365, `t` becomes 27.40 while the bar
        // stays at 20.0.
        if (ostatni.isValid() && ostatni > dzis) t = double(ostatni.dayOfYear()) / dniRoku * 100.0;
    }
    r.UplywCzasuDoSzacunkow = t;
    // Estimates exist only for the current year and need a non-zero `t`, which is divided by
    // below.
    r.SaSzacunki = biezacy && t != 0.0;

    // Row 1: titles.
    r.Naglowki = QStringList(r.Kolumn, QString());
    r.Naglowki[0] = QStringLiteral("<b>Kategoria wydatków</b>");
    if (zMiesiacem) r.Naglowki[1] = Lewo(QStringLiteral("Wykorzystanie budżetu z tego miesiąca"));
    r.Naglowki[c] = Lewo(QStringLiteral("Wykorzystanie budżetu rocznego"));
    r.Naglowki[c + 1] = Prawo(QStringLiteral("Suma wydana w roku"));
    r.Naglowki[c + 2] = Prawo(QStringLiteral("Suma zaplanowana na rok"));
    r.Naglowki[c + 3] = Prawo(QStringLiteral("Do wydania zostało"));
    r.Naglowki[c + 4] = Prawo(QStringLiteral("Szacowana kwota na koniec roku"));
    r.Naglowki[c + 5] = Prawo(QStringLiteral("Szacowany bilans na koniec roku"));

    for (int id : kategorie) {
        TRaportBudzetu::TWiersz w;
        w.Komorki = QStringList(r.Kolumn, QString());
        w.Komorki[0] = k.PobierzOpisKategoriiPoID(id, Kategorie_Wydatki);
        const double s = sumyRoku.value(id, 0.0);
        w.Komorki[c + 1] = Kwota(s);
        if (const TOgraniczenie* L = k.PobierzOgraniczenieDlaIDKategoriiWydatku(id, static_cast<std::uint16_t>(rok))) {
            w.Komorki[c + 2] = Kwota(L->MaxRok());
            w.Komorki[c + 3] = Kwota(Zaokraglij(L->MaxRok() - s));
            // Usage in percent of the yearly limit; a zero limit gives 0 rather than a division.
            const double u = L->MaxRok() != 0.0 ? s / L->MaxRok() * 100.0 : 0.0;
            w.Komorki[c] = Procent(u);
            w.Paski[c] = u;
            if (r.SaSzacunki) {
                // MaxRok * (u / t) equals spent * 100 / t, i.e. spending scaled to the whole year.
                // Spending 2000 with t = 25 estimates 8000, and the estimated balance is the limit
                // minus that.
                const double szac = L->MaxRok() * (u / t);
                w.Komorki[c + 4] = Kwota(Zaokraglij(szac));
                w.Komorki[c + 5] = Kwota(Zaokraglij(L->MaxRok() - szac));
            } else {
                w.Komorki[c + 4] = kBd;
                w.Komorki[c + 5] = kBd;
            }
            if (zMiesiacem) {
                // With no monthly limit the monthly usage cell and bar stay empty, and only the
                // hint text is set.
                if (L->MaxMiesiac() != 0.0) {
                    const double m = sumyMiesiaca.value(id, 0.0);
                    const double um = m / L->MaxMiesiac() * 100.0;
                    w.Komorki[1] = Procent(um);
                    w.Paski[1] = um;
                    w.Komorki[8] = m > L->MaxMiesiac()
                                       ? QStringLiteral("Przekroczono miesięczne ograniczenie o ") + Kwota(Zaokraglij(m - L->MaxMiesiac()))
                                       : QStringLiteral("Pozostało do wydania ") + Kwota(Zaokraglij(L->MaxMiesiac() - m));
                } else {
                    w.Komorki[8] = QStringLiteral("Brak ograniczenia miesięcznego dla tej kategorii");
                }
            }
        } else {
            // A category without a limit record for the year gets "bd" in the four amount columns.
            // Its usage cell and bar stay empty.
            for (int kol = c + 2; kol <= c + 5; ++kol) w.Komorki[kol] = kBd;
        }
        // The colour is read off the formatted balance text. A "bd" cell holds no minus and so
        // comes out green.
        if (r.SaSzacunki)
            w.KolorOstatniejKolumny = w.Komorki[c + 5].contains(QLatin1Char('-')) ? kCzerwony : kZielony;
        r.Wiersze.push_back(std::move(w));
    }

    // Spent, limit and remaining are always summed. Without estimates, the two estimate columns
    // are hidden instead of summed.
    std::vector<int> sumy{c + 1, c + 2, c + 3};
    if (r.SaSzacunki) {
        sumy.push_back(c + 4);
        sumy.push_back(c + 5);
    } else {
        r.UkryteKolumny = {c + 4, c + 5};
    }
    DodajStopke(r, sumy, r.SaSzacunki ? c + 5 : -1);
    // Column 8 carries the monthly hint: it is hidden from the grid and named as the hint column.
    if (zMiesiacem) {
        r.KolumnaPodpowiedzi = 8;
        r.UkryteKolumny.push_back(8);
        r.KolumnyPaskow = {1, 2};
    } else {
        r.KolumnyPaskow = {1};
    }
    // Rows start in descending order of yearly usage.
    PosortujRaportBudzetu(r, c, false);
    return r;
}

// ---- the month report ---------------------------------------------------------------------------

TRaportBudzetu RaportMiesiecznyBudzetu(TAnaliza& a, const QString& miesiac, TDateTime teraz,
                                       const QString& zakladka, const QString& przycisk) {
    TRaportBudzetu r;
    TKolekcjeDanych& k = *a.Kolekcje();
    const TListaId kategorie = a.PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(miesiac);
    QDate pierwszy;
    // An unreadable month label leaves `pierwszy` invalid. The exception is swallowed, and the
    // empty report below follows.
    try {
        pierwszy = DataZEtykietyMiesiaca(miesiac).Data();
    } catch (const std::exception&) {
    }
    const TMapaIdKwota sumy =
        pierwszy.isValid() ? SumyWydatkow(k, PoczatekMiesiaca(pierwszy.year(), pierwszy.month()),
                                          PoczatekNastepnegoMiesiaca(pierwszy.year(), pierwszy.month()))
                           : TMapaIdKwota{};
    // The report is empty for an invalid month, for no category with a monthly limit, or for a
    // month without live expenses.
    if (kategorie.isEmpty() || sumy.isEmpty() || !pierwszy.isValid()) {
        r.Pusty = true;
        r.Kolumn = 2;
        r.Komunikat = KomunikatBrakuDanych(
            QStringLiteral("Nie ma żadnej kategorii wydatków z ustawionym miesięcznym ograniczeniem na miesiąc ") + miesiac,
            zakladka, przycisk);
        return r;
    }
    r.Kolumn = 5;
    const QDate dzis = teraz.Data();
    const int dniMiesiaca = pierwszy.daysInMonth();
    // Months are numbered as year * 12 + month so they compare across years: December 2023 is
    // 24288 and January 2024 is 24289.
    const int ten = dzis.year() * 12 + dzis.month(), ktory = pierwszy.year() * 12 + pierwszy.month();
    double t = 0.0;
    QString tekst;
    if (ktory == ten) {
        // Day 15 of a 30-day month gives 50.0. Unlike the year report, later-dated expenses do not
        // move this value.
        t = double(dzis.day()) / dniMiesiaca * 100.0;
        tekst = Lewo(QStringLiteral("Ilość dni do końca miesiąca: ") + QString::number(dniMiesiaca - dzis.day()));
    } else if (ktory > ten) {
        tekst = Lewo(QStringLiteral("Miesiąc jeszcze się nie zaczął"));
    } else {
        t = 100.0;
        tekst = Lewo(QStringLiteral("Miesiąc już minął!"));
    }
    r.PasekCzasu = t;
    r.UplywCzasuDoSzacunkow = t;
    r.Wiersz0 = QStringList(r.Kolumn, QString());
    r.Wiersz0[0] = QStringLiteral("<b>Miesiąc ") + miesiac + QStringLiteral("</b>");
    r.Wiersz0[1] = Procent(t);
    r.Wiersz0[2] = tekst;
    r.Naglowki = {QStringLiteral("<b>Kategoria wydatków</b>"), Lewo(QStringLiteral("Wykorzystanie budżetu miesięcznego")),
                  Prawo(QStringLiteral("Suma wydana w miesiącu")), Prawo(QStringLiteral("Suma zaplanowana na miesiąc")),
                  Prawo(QStringLiteral("Do wydania zostało"))};
    // The limit record is looked up by the year of the reported month.
    const auto rok = static_cast<std::uint16_t>(pierwszy.year());
    for (int id : kategorie) {
        TRaportBudzetu::TWiersz w;
        w.Komorki = QStringList(r.Kolumn, QString());
        w.Komorki[0] = k.PobierzOpisKategoriiPoID(id, Kategorie_Wydatki);
        const double s = sumy.value(id, 0.0);
        w.Komorki[2] = Kwota(s);
        if (const TOgraniczenie* L = k.PobierzOgraniczenieDlaIDKategoriiWydatku(id, rok)) {
            w.Komorki[3] = Kwota(L->MaxMiesiac());
            w.Komorki[4] = Kwota(Zaokraglij(L->MaxMiesiac() - s));
            const double u = L->MaxMiesiac() != 0.0 ? s / L->MaxMiesiac() * 100.0 : 0.0;
            w.Komorki[1] = Procent(u);
            w.Paski[1] = u;
        } else {
            w.Komorki[3] = kBd;
            w.Komorki[4] = kBd;
        }
        r.Wiersze.push_back(std::move(w));
    }
    // The footer sums spent, limit and remaining; there is no balance column.
    DodajStopke(r, {2, 3, 4}, -1);
    r.KolumnyPaskow = {1};
    // Rows start in descending order of monthly usage.
    PosortujRaportBudzetu(r, 1, false);
    return r;
}

// ---- sorting ------------------------------------------------------------------------------------

void PosortujRaportBudzetu(TRaportBudzetu& r, int kolumna, bool rosnaco) {
    // A column out of range leaves the rows, KolumnaSortowania and Rosnaco as they were.
    if (kolumna < 0 || kolumna >= r.Kolumn) return;
    QCollator kolator;
    kolator.setCaseSensitivity(Qt::CaseSensitive);
    // Column 0 compares names with a case-sensitive collator, and other columns compare as
    // numbers, with "bd" counting 0. Ties fall back to column 1. stable_sort keeps the earlier
    // order of rows that still tie.
    auto porownaj = [&](const TRaportBudzetu::TWiersz& a, const TRaportBudzetu::TWiersz& b) {
        int wynik = 0;
        if (kolumna == 0) {
            wynik = kolator.compare(a.Komorki[0], b.Komorki[0]);
        } else {
            const double x = Liczba(a.Komorki[kolumna]), y = Liczba(b.Komorki[kolumna]);
            wynik = x < y ? -1 : (x > y ? 1 : 0);
        }
        if (wynik == 0) {
            const double x = Liczba(a.Komorki[1]), y = Liczba(b.Komorki[1]);
            wynik = x < y ? -1 : (x > y ? 1 : 0);
        }
        return wynik;
    };
    std::stable_sort(r.Wiersze.begin(), r.Wiersze.end(),
                     [&](const auto& a, const auto& b) { return rosnaco ? porownaj(a, b) < 0 : porownaj(a, b) > 0; });
    r.KolumnaSortowania = kolumna;
    r.Rosnaco = rosnaco;
}
