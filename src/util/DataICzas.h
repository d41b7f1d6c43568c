#pragma once
// The program's date-time value and its one clock.
//
// A TDateTime is a count of days since 30 December 1899 held in a double: the whole part is the
// day, the fraction the time of day.  Two moments closer than one millisecond are equal.
// Dates are local wall-clock times without a time zone, as they are stored in the data file.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <functional>

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double dni) : fWartosc(dni) {}

    static TDateTime Z(int rok, int miesiac, int dzien, int godz = 0, int min = 0, int sek = 0,
                       int msek = 0);
    static TDateTime Z(const QDate& data, const QTime& czas = QTime(0, 0));
    static TDateTime Z(const QDateTime& dt);
    // Current moment of the program clock.
    static TDateTime Teraz();
    static TDateTime Dzisiaj();

    constexpr double Wartosc() const { return fWartosc; }
    QDate Data() const;
    QTime Czas() const;
    QDateTime NaQDateTime() const;
    bool JestPoprawna() const;

    int Rok() const;
    int Miesiac() const;
    int DzienMiesiaca() const;
    // The same day at 00:00:00.000.
    TDateTime Dzien() const;

    // Formats with a Qt date-time pattern ("yyyy-MM-dd hh:mm").
    QString Formatuj(const QString& wzorzec) const;
    // "yyyy-MM-dd hh:mm", the form every date takes in the data file.
    QString NaTekstBazy() const;

    // Reads "yyyy-MM-dd", "yyyy-MM-dd hh:mm", "yyyy-MM-dd hh:mm:ss" and "yyyy-MM-dd hh:mm:ss.zzz"
    // (a "T" may stand for the blank).  Returns false on anything else.
    static bool CzytajTekstBazy(const char* s, int dlugosc, TDateTime& wynik);
    static bool CzytajTekstBazy(const QString& s, TDateTime& wynik);

    TDateTime DodajDni(double dni) const { return TDateTime(fWartosc + dni); }

    friend bool operator==(TDateTime a, TDateTime b) { return Porownaj(a, b) == 0; }
    friend bool operator!=(TDateTime a, TDateTime b) { return Porownaj(a, b) != 0; }
    friend bool operator<(TDateTime a, TDateTime b) { return Porownaj(a, b) < 0; }
    friend bool operator<=(TDateTime a, TDateTime b) { return Porownaj(a, b) <= 0; }
    friend bool operator>(TDateTime a, TDateTime b) { return Porownaj(a, b) > 0; }
    friend bool operator>=(TDateTime a, TDateTime b) { return Porownaj(a, b) >= 0; }
    friend double operator-(TDateTime a, TDateTime b) { return a.fWartosc - b.fWartosc; }

    // -1, 0 or 1; moments closer than one millisecond compare equal.
    static int Porownaj(TDateTime a, TDateTime b);

private:
    double fWartosc = 0.0;
};

// The program's one clock.  Everything that asks for "now" goes through it, so tests can set time.
namespace Zegar {
QDateTime Teraz();
// Replaces the clock (tests); an empty function restores the system clock.
void Ustaw(std::function<QDateTime()> zrodlo);
// Freezes the clock at the given moment.
void UstawStaly(const QDateTime& chwila);
void PrzywrocSystemowy();
}  // namespace Zegar
