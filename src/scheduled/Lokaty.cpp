// Bank deposits and deposit offers: their derived values, texts and the profit arithmetic.

#include "scheduled/Lokaty.h"

#include "util/FunkcjeWspolne.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace lokaty {

namespace {

// The three Polish plural forms of a unit, chosen by OkresZJednostka.
struct TSlowaJednostki {
    const char* jeden;
    const char* kilka;  // 2, 3 and 4 exactly
    const char* wiele;
};

const TSlowaJednostki* SlowaJednostki(int jednostka) {
    static const TSlowaJednostki kSlowa[] = {
        {" dzień", " dni", " dni"},
        {" tydzień", " tygodnie", " tygodni"},
        {" miesiąc", " miesiące", " miesięcy"},
        {" rok", " lata", " lat"},
    };
    // Codes outside jDni..jLata get no words. Valid codes index the table directly, so its rows
    // stand in unit-code order.
    if (jednostka < jDni || jednostka > jLata) return nullptr;
    return &kSlowa[jednostka];
}

}  // namespace

// Interest days per unit use a 30-day month and a 360-day year. An unknown unit gives 0, and the
// profit is then 0.
int DniOdsetkoweJednostki(int jednostka) {
    switch (jednostka) {
    case jDni: return 1;
    case jTygodnie: return 7;
    case jMiesiace: return 30;
    case jLata: return 360;
    default: return 0;
    }
}

QString OkresZJednostka(std::int64_t ile, int jednostka) {
    const QString liczba = QString::number(ile);
    const TSlowaJednostki* s = SlowaJednostki(jednostka);
    if (!s) return liczba;
    if (jednostka == jDni && ile == 0) return liczba;
    // Only 2, 3 and 4 take the middle form: 3 gives "3 miesiące", while 5, 12 and 22 give
    // "miesięcy".
    const char* slowo = ile == 1 ? s->jeden : (ile >= 2 && ile <= 4) ? s->kilka : s->wiele;
    return liczba + QString::fromUtf8(slowo);
}

int OkresKapitalizacji(int kapitalizacja) {
    // An unknown code, and any code without a case here, gives 0, which ZyskPoOpodatkowaniu treats
    // as one period spanning the whole term.
    switch (kapitalizacja) {
    case kDzienna: return 1;
    case kMiesieczna: return 30;
    case kKwartalna: return 90;
    case kPolroczna: return 180;
    case kRoczna: return 360;
    default: return 0;
    }
}

// The count can be fractional: 45 interest days with monthly capitalisation gives 1.5, and 180
// days gives 6.
double IloscOkresowKapitalizacji(int kapitalizacja, std::int64_t dniOdsetkowe) {
    const double d = static_cast<double>(dniOdsetkowe);
    switch (kapitalizacja) {
    case kDzienna: return d;
    case kMiesieczna: return d / 30.0;
    case kRoczna: return d / 360.0;
    case kKwartalna: return d / 90.0;
    case kPoOkresie: return 1.0;
    case kPolroczna: return d / 180.0;
    default: return 0.0;
    }
}

double ZyskPoOpodatkowaniu(double kwota, std::int64_t dniOdsetkowe, double oprocentowanie, int kapitalizacja) {
    if (dniOdsetkowe <= 0) return 0.0;
    const double d = static_cast<double>(dniOdsetkowe);
    const double p = OkresKapitalizacji(kapitalizacja);
    const double r = oprocentowanie * 0.01;
    double saldo = kwota;
    double suma = 0.0;
    double uplynelo = 0.0;
    // Each pass covers one capitalisation period. The last pass takes only the days left, so 45
    // days with monthly capitalisation runs 30 days and then 15.
    while (uplynelo < d) {
        double odsetki;
        if (p > 0.0) {
            const double dni = std::min(p, d - uplynelo);
            // p*(saldo*(dni/p)) reduces to saldo*dni, so this is the simple interest on the
            // current balance for dni days of a 360-day year.
            odsetki = r * (p * (saldo * (dni / p))) / 360.0;
        } else {
            // With no period length, all of the interest is reckoned once on the opening balance,
            // and the break below ends the loop.
            odsetki = r * d * saldo / 360.0;
        }
        // The tax is reckoned on whole units of interest and is itself a whole number of units.
        const double podatek = Zaokraglij(Zaokraglij(odsetki, 0) * kPodatek, 0);
        suma += Zaokraglij(odsetki - podatek, -2);
        saldo += odsetki;  // the gross interest earns interest in the next period
        if (p <= 0.0) break;
        uplynelo += p;
    }
    // The periods' nets are whole grosze; the sum is brought back to them.
    return Zaokraglij(suma, -2);
}

QString IloscCykliTekst(double ilosc) {
    // The 1e15 bound keeps the cast to long long in range. For example, 6.0 prints as "6", while
    // 1.5 and non-finite values go to FormatujLiczbe with two decimals.
    if (std::isfinite(ilosc) && ilosc == std::trunc(ilosc) && std::fabs(ilosc) < 1e15)
        return QString::number(static_cast<long long>(ilosc));
    return FormatujLiczbe(ilosc, 2);
}

QStringList EtykietyJednostek() {
    return {QStringLiteral("Dzień"), QStringLiteral("Tydzień"), QStringLiteral("Miesiąc"), QStringLiteral("Rok")};
}

QStringList EtykietyKapitalizacji() {
    // These labels follow the menu order, not the code order; KapitalizacjaZEtykiety maps each
    // position back to its code.
    return {QStringLiteral("Dzienna"),   QStringLiteral("Miesięczna"), QStringLiteral("Kwartalna"),
            QStringLiteral("Półroczna"), QStringLiteral("Roczna"),     QStringLiteral("Na koniec okresu")};
}

int JednostkaZEtykiety(const QString& etykieta) {
    // Returns -1 for an unknown label, so an invalid unit reaches the calculator and yields zero
    // interest days.
    const int i = EtykietyJednostek().indexOf(etykieta);
    return i;  // the labels stand in code order
}

int KapitalizacjaZEtykiety(const QString& etykieta) {
    // kKody must stay parallel to EtykietyKapitalizacji, one code per label position.
    static const int kKody[] = {kDzienna, kMiesieczna, kKwartalna, kPolroczna, kRoczna, kPoOkresie};
    const int i = EtykietyKapitalizacji().indexOf(etykieta);
    return i < 0 ? -1 : kKody[i];
}

// An out-of-range code gives an empty string.
QString EtykietaJednostki(int jednostka) { return EtykietyJednostek().value(jednostka); }

QString EtykietaKapitalizacji(int kapitalizacja) {
    // This is a reverse lookup through KapitalizacjaZEtykiety; a code with no label gives an empty
    // string.
    for (const QString& e : EtykietyKapitalizacji())
        if (KapitalizacjaZEtykiety(e) == kapitalizacja) return e;
    return QString();
}

QStringList NazwyKapitalizacji() {
    // KapitalizacjaNazwa indexes this list by the code itself, so its order must be code order,
    // which differs from the label list above.
    return {QStringLiteral("Dzienna"),   QStringLiteral("Miesięczna"),       QStringLiteral("Roczna"),
            QStringLiteral("Kwartalna"), QStringLiteral("Po okresie umowy"), QStringLiteral("Półroczna")};
}

TWynikKalkulatora ObliczKalkulator(double kwota, double oprocentowanie, int okres, const QString& jednostka,
                                   const QString& kapitalizacja) {
    const int j = JednostkaZEtykiety(jednostka);
    // The period is clamped to fit the uint16 field: 70000 becomes 65535 and -3 becomes 0.
    const auto n = static_cast<std::uint16_t>(std::clamp(okres, 0, 65535));
    THarmonogramLokatyBankowej h;
    h.SetOkresDepozytu(n);
    h.SetJednostkaDepozytu(static_cast<std::int8_t>(j));
    h.SetKapitalizacja(static_cast<std::int8_t>(KapitalizacjaZEtykiety(kapitalizacja)));
    h.SetOprocentowanieWSkaliRoku(oprocentowanie);
    const TLokata l(-1, QString(), kwota, TDateTime::Teraz(), n, static_cast<std::int8_t>(j), -1, true, Dodano);

    TWynikKalkulatora w;
    w.okres = h.OkresLokaty();
    // This must run before the next line, because ObliczSzacowanyZyskZLokaty stores the
    // capitalisation-period count into h.
    w.zysk = l.ObliczSzacowanyZyskZLokaty(h);
    w.cykle = h.IloscOkresowKapitalizacji();
    w.cykleTekst = IloscCykliTekst(w.cykle);
    w.doWyplaty = kwota + w.zysk;
    return w;
}

}  // namespace lokaty

using namespace lokaty;

// ---- TLokata ------------------------------------------------------------------------------------

TDateTime TLokata::SzacowanaDataZakonczenia() const {
    const TDateTime start = fDataRozpoczecia;
    // Months and years go through QDate::addMonths, so a year is exactly 12 calendar months. An
    // invalid start date gives a default TDateTime.
    auto poMiesiacach = [&start](int miesiace) {
        const QDate d = start.Data();
        if (!d.isValid()) return TDateTime();
        // addMonths moves a day the target month lacks to that month's last day.
        return TDateTime::Z(d.addMonths(miesiace), start.Czas());
    };
    const int n = fOkresLokaty;
    switch (fJednostkaLokaty) {
    case jDni: return start.DodajDni(n);
    case jTygodnie: return start.DodajDni(7.0 * n);
    case jMiesiace: return poMiesiacach(n);
    case jLata: return poMiesiacach(12 * n);
    default: return TDateTime();
    }
}

std::int64_t TLokata::OkresLokatyWDniach() const {
    // Counts calendar days, unlike the 360-day interest days: one year is 365 or 366 here.
    return static_cast<std::int64_t>(std::fabs(SzacowanaDataZakonczenia() - fDataRozpoczecia));
}

int TLokata::IloscDniDoZakonczenia() const {
    if (!fAktywna) return kDniNieaktywnej;
    const TDateTime teraz = TDateTime::Teraz();
    const TDateTime koniec = SzacowanaDataZakonczenia();
    // The fractional days left are truncated and 1 is added, so 2.5 days left gives 3. After the
    // end the result is zero or the negative number of days elapsed.
    if (teraz < koniec) return static_cast<int>(koniec - teraz) + 1;
    return -static_cast<int>(teraz - koniec);
}

// Any deposit with less than one day left counts as ended, as does any inactive deposit.
bool TLokata::Zakonczona() const { return !fAktywna || IloscDniDoZakonczenia() < 1; }

QString TLokata::OkresLokatyString() const { return OkresZJednostka(fOkresLokaty, fJednostkaLokaty); }

std::int64_t TLokata::OkresLokatyWDniachOdsetkowych() const {
    // Worked example: 3 months gives 90 and 1 year gives 360 interest days.
    return static_cast<std::int64_t>(fOkresLokaty) * DniOdsetkoweJednostki(fJednostkaLokaty);
}

double TLokata::ObliczSzacowanyZyskZLokaty(THarmonogramLokatyBankowej& harmonogram) const {
    const std::int64_t dni = OkresLokatyWDniachOdsetkowych();
    // Besides returning the profit, this writes the period count into the schedule passed in. It
    // takes the rate and capitalisation from the schedule but the amount and term from this
    // deposit.
    harmonogram.SetIloscOkresowKapitalizacji(IloscOkresowKapitalizacji(harmonogram.Kapitalizacja(), dni));
    return ZyskPoOpodatkowaniu(fKwota, dni, harmonogram.OprocentowanieWSkaliRoku(), harmonogram.Kapitalizacja());
}

// ---- THarmonogramLokatyBankowej -------------------------------------------------------------------

QString THarmonogramLokatyBankowej::KapitalizacjaNazwa() const {
    const QStringList nazwy = NazwyKapitalizacji();
    // A negative or too-large code shows "(brak danych)".
    if (fKapitalizacja >= 0 && fKapitalizacja < nazwy.size()) return nazwy[fKapitalizacja];
    return QStringLiteral("(brak danych)");
}

std::int64_t THarmonogramLokatyBankowej::KapitalizacjaCoIleDni() const {
    // For capitalisation at the end of the term, the interval is the whole term in days; other
    // codes use their fixed period, and unknown codes give 0.
    if (fKapitalizacja == kPoOkresie) return OkresLokatyIloscDni();
    return OkresKapitalizacji(fKapitalizacja);
}

QString THarmonogramLokatyBankowej::OkresLokaty() const { return OkresZJednostka(fOkresDepozytu, fJednostkaDepozytu); }

std::int64_t THarmonogramLokatyBankowej::OkresLokatyIloscDni() const {
    const std::int64_t n = fOkresDepozytu;
    switch (fJednostkaDepozytu) {
    case jDni: return n;
    case jTygodnie: return 7 * n;
    case jMiesiace: return 30 * n;
    // Years count 365 days here, against 360 in DniOdsetkoweJednostki, and an unknown unit treats
    // the count as days.
    case jLata: return 365 * n;
    default: return n;
    }
}

QString THarmonogramLokatyBankowej::NazwaDepozytu() const {
    const std::int64_t n = fOkresDepozytu;
    switch (fJednostkaDepozytu) {
    case jDni: return QString::number(n) + QLatin1Char('D');
    // Weeks are shown as days, so 2 weeks gives "14D". Months and years keep their count, as in
    // "3M" or "1R".
    case jTygodnie: return QString::number(7 * n) + QLatin1Char('D');
    case jMiesiace: return QString::number(n) + QLatin1Char('M');
    case jLata: return QString::number(n) + QLatin1Char('R');
    default: return QString();
    }
}

QString THarmonogramLokatyBankowej::NazwaWyswietlana() const {
    return fNazwaHarmonogramu + QLatin1Char(' ') + NazwaDepozytu();
}

QString THarmonogramLokatyBankowej::BankNazwaOprocentowanie() const {
    return fBank + QStringLiteral(" - ") + NazwaWyswietlana() + QStringLiteral(" (") +
           FormatujLiczbe(fOprocentowanieWSkaliRoku, 2) + QStringLiteral("%)");
}

QString THarmonogramLokatyBankowej::WymaganeKontoOsobisteWTymBankuNazwa() const {
    return fWymaganeKontoOsobisteWTymBanku ? QStringLiteral("Wymagane") : QStringLiteral("Niewymagane");
}

QString THarmonogramLokatyBankowej::OprocentowanieStaleWCalymOkresieLokatyNazwa() const {
    return fOprocentowanieStaleWCalymOkresieLokaty ? QStringLiteral("Stałe") : QStringLiteral("Zmienne");
}

QString THarmonogramLokatyBankowej::KwotaMinimalnaString() const {
    // A zero or negative minimum means there is none.
    return fKwotaMinimalna > 0.0 ? FormatujKwote(fKwotaMinimalna) : QStringLiteral("(brak)");
}

QString THarmonogramLokatyBankowej::KwotaMaksymalnaString() const {
    // A zero or negative maximum means there is no upper limit.
    return fKwotaMaksymalna > 0.0 ? FormatujKwote(fKwotaMaksymalna) : QStringLiteral("(brak górnego ograniczenia)");
}
