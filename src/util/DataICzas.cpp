/*
 * Converts between the day-count TDateTime and Qt's date types, writes and reads the data file's
 * date text, and keeps the replaceable clock. Every read of a stored value goes through Rozloz,
 * which splits off the day with floor and rounds the rest to a millisecond. Days map to calendar
 * dates through Julian day numbers offset by kJulianDniaZero, except in NaTekstBazy, which uses
 * integer arithmetic. Zegar keeps one process-wide function, and the system time is used while it
 * is empty.
 */
#include "util/DataICzas.h"

#include <cmath>

namespace {

constexpr double kMsNaDzien = 86400000.0;
// Half a millisecond in days; Porownaj doubles it into the 1 ms tolerance.
constexpr double kPolMs = 0.5 / kMsNaDzien;
// 30 December 1899 as a Julian day.
constexpr qint64 kJulianDniaZero = 2415019;

std::function<QDateTime()>& ZrodloCzasu() {
    static std::function<QDateTime()> zrodlo;
    return zrodlo;
}

// Splits into whole days and milliseconds of the day, rounding to the nearest millisecond.
void Rozloz(double v, qint64& dni, int& ms) {
    // Uses floor, not truncation, so -0.25 gives day -1 at 18:00. A fraction that rounds to
    // 86400000 ms becomes midnight of the next day.
    double calkowite = std::floor(v);
    double ulamek = v - calkowite;
    qint64 m = static_cast<qint64>(std::llround(ulamek * kMsNaDzien));
    dni = static_cast<qint64>(calkowite);
    if (m >= static_cast<qint64>(kMsNaDzien)) {
        ++dni;
        m = 0;
    }
    ms = static_cast<int>(m);
}

inline bool Cyfry(const char* s, int n, int& wynik) {
    int w = 0;
    for (int i = 0; i < n; ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return false;
        w = w * 10 + (c - '0');
    }
    wynik = w;
    return true;
}

}  // namespace

TDateTime TDateTime::Z(int rok, int miesiac, int dzien, int godz, int min, int sek, int msek) {
    QDate d(rok, miesiac, dzien);
    if (!d.isValid()) return TDateTime();
    // An invalid date gives the default 0.0. The time parts are not range-checked, so 25 hours
    // moves to 01:00 of the next day.
    double dni = static_cast<double>(d.toJulianDay() - kJulianDniaZero);
    double ulamek = ((godz * 60.0 + min) * 60.0 + sek) * 1000.0 + msek;
    return TDateTime(dni + ulamek / kMsNaDzien);
}

TDateTime TDateTime::Z(const QDate& data, const QTime& czas) {
    if (!data.isValid()) return TDateTime();
    QTime t = czas.isValid() ? czas : QTime(0, 0);
    return Z(data.year(), data.month(), data.day(), t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime TDateTime::Z(const QDateTime& dt) { return Z(dt.date(), dt.time()); }

TDateTime TDateTime::Teraz() { return Z(Zegar::Teraz()); }

TDateTime TDateTime::Dzisiaj() { return Teraz().Dzien(); }

QDate TDateTime::Data() const {
    qint64 dni;
    int ms;
    Rozloz(fWartosc, dni, ms);
    return QDate::fromJulianDay(dni + kJulianDniaZero);
}

QTime TDateTime::Czas() const {
    qint64 dni;
    int ms;
    Rozloz(fWartosc, dni, ms);
    return QTime::fromMSecsSinceStartOfDay(ms);
}

QDateTime TDateTime::NaQDateTime() const { return QDateTime(Data(), Czas()); }

bool TDateTime::JestPoprawna() const {
    // Years 1 to 9999, as the date-time type of the original platform allows.
    return std::isfinite(fWartosc) && fWartosc >= -693593.0 && fWartosc < 2958466.0;
}

int TDateTime::Rok() const { return Data().year(); }
int TDateTime::Miesiac() const { return Data().month(); }
int TDateTime::DzienMiesiaca() const { return Data().day(); }

TDateTime TDateTime::Dzien() const {
    qint64 dni;
    int ms;
    Rozloz(fWartosc, dni, ms);
    // Works from the rounded split, so a time within half a millisecond of midnight belongs to the
    // next day.
    return TDateTime(static_cast<double>(dni));
}

QString TDateTime::Formatuj(const QString& wzorzec) const {
    if (!JestPoprawna()) return QString();
    return NaQDateTime().toString(wzorzec);
}

QString TDateTime::NaTekstBazy() const {
    if (!JestPoprawna()) return QString();
    // Every exported and stored date goes through here: the day is turned into its calendar date
    // by arithmetic (the proleptic Gregorian calendar, as QDate counts) and the digits written
    // straight into the text, without a QDate and a formatted print.
    qint64 dni;
    int ms;
    Rozloz(fWartosc, dni, ms);
    // Shifts to days since 1970-01-01 (25569), then to a count where years run March to February
    // so the leap day falls last; 146097 days make a 400-year era. Tracing 0.75: z 693899, era 4,
    // dzienEry 109511, rokEry 299, dzienRoku 304, mp 9, giving day 30, month 12, year 1899.
    // 64800000 ms is 1080 minutes, so the text is "1899-12-30 18:00", with the seconds dropped.
    const qint64 z = dni - 25569 + 719468;  // days since 0000-03-01
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dzienEry = z - era * 146097;
    const qint64 rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const qint64 dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const qint64 mp = (5 * dzienRoku + 2) / 153;
    const int dzien = int(dzienRoku - (153 * mp + 2) / 5 + 1);
    const int miesiac = int(mp < 10 ? mp + 3 : mp - 9);
    const int rok = int(rokEry + era * 400 + (miesiac <= 2 ? 1 : 0));
    const int minuty = ms / 60000;
    const int godz = minuty / 60, min = minuty % 60;
    char16_t t[16];
    auto dwie = [&t](int i, int v) {
        t[i] = char16_t(u'0' + v / 10);
        t[i + 1] = char16_t(u'0' + v % 10);
    };
    // The year is written as two two-digit halves, which keeps years 1 to 9999 four digits wide.
    dwie(0, rok / 100);
    dwie(2, rok % 100);
    t[4] = u'-';
    dwie(5, miesiac);
    t[7] = u'-';
    dwie(8, dzien);
    t[10] = u' ';
    dwie(11, godz);
    t[13] = u':';
    dwie(14, min);
    return QString(reinterpret_cast<const QChar*>(t), 16);
}

bool TDateTime::CzytajTekstBazy(const char* s, int n, TDateTime& wynik) {
    while (n > 0 && (s[n - 1] == ' ')) --n;
    while (n > 0 && *s == ' ') {
        ++s;
        --n;
    }
    int r, m, d, g = 0, mi = 0, se = 0, ms = 0;
    if (n < 10 || s[4] != '-' || s[7] != '-') return false;
    if (!Cyfry(s, 4, r) || !Cyfry(s + 5, 2, m) || !Cyfry(s + 8, 2, d)) return false;
    if (n > 10) {
        if ((s[10] != ' ' && s[10] != 'T') || n < 16 || s[13] != ':') return false;
        if (!Cyfry(s + 11, 2, g) || !Cyfry(s + 14, 2, mi)) return false;
        if (n > 16) {
            if (n < 19 || s[16] != ':' || !Cyfry(s + 17, 2, se)) return false;
            if (n > 19) {
                if (s[19] != '.' || n > 23 || n < 21) return false;
                int cyfr = n - 20;
                if (!Cyfry(s + 20, cyfr, ms)) return false;
                for (int i = cyfr; i < 3; ++i) ms *= 10;
            }
        }
    }
    // The ranges of hour, minute and second, and whether the day exists, are checked only after
    // the shape has matched.
    if (g > 23 || mi > 59 || se > 59) return false;
    if (!QDate::isValid(r, m, d)) return false;
    wynik = Z(r, m, d, g, mi, se, ms);
    return true;
}

bool TDateTime::CzytajTekstBazy(const QString& s, TDateTime& wynik) {
    QByteArray b = s.toLatin1();
    return CzytajTekstBazy(b.constData(), static_cast<int>(b.size()), wynik);
}

int TDateTime::Porownaj(TDateTime a, TDateTime b) {
    double r = a.fWartosc - b.fWartosc;
    if (std::fabs(r) < kPolMs * 2.0) return 0;
    return r < 0 ? -1 : 1;
}

namespace Zegar {

QDateTime Teraz() {
    auto& z = ZrodloCzasu();
    return z ? z() : QDateTime::currentDateTime();
}

void Ustaw(std::function<QDateTime()> zrodlo) { ZrodloCzasu() = std::move(zrodlo); }

void UstawStaly(const QDateTime& chwila) {
    // The moment is captured by value, so the clock does not move later.
    ZrodloCzasu() = [chwila] { return chwila; };
}

void PrzywrocSystemowy() { ZrodloCzasu() = nullptr; }

}  // namespace Zegar
