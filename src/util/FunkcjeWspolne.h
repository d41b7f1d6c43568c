#pragma once
// Program-wide formats, the tolerant number reader, rounding, text cleaning, month labels and
// small file-system helpers.

#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// Raised by the few utilities that fail loudly (month labels that do not read, downloads).
class EBladKonwersji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's format settings.  Fixed values, independent of the system locale except for
// the currency symbol.
struct TFormatyProgramu {
    QChar SeparatorDaty = QLatin1Char('-');
    QChar SeparatorDziesietny = QLatin1Char(',');
    QChar SeparatorCzasu = QLatin1Char(':');
    QChar SeparatorTysiecy = QLatin1Char(' ');
    QChar SeparatorListy = QLatin1Char(';');
    QString KrotkiFormatDaty = QStringLiteral("yyyy-MM-dd");
    QString DlugiFormatDaty = QStringLiteral("d MMMM yyyy");
    QString KrotkiFormatCzasu = QStringLiteral("hh:mm");
    QString DlugiFormatCzasu = QStringLiteral("hh:mm:ss");
    QString SymbolWaluty = QStringLiteral("zł");
    int MiejscaDziesietneWaluty = 2;
};

// Installs the program formats (idempotent).
void UstawFormatyProgramu();
const TFormatyProgramu& FormatyProgramu();

// ---- numbers --------------------------------------------------------------------------------
double TekstNaLiczbe(const QString& tekst);
double Zaokraglij(double wartosc, int cyfra = -2);
QString LogicznaNaTekst(bool b);
bool TekstNaLogiczna(const QString& tekst);
bool JestPusty(const QString& tekst);
bool JestLiczbaCalkowita(const QString& tekst);
bool WygladaNaLiczbe(const QString& tekst);

// "%.2f" with the decimal comma: 1234.5 -> "1234,50".
QString FormatujLiczbe(double wartosc, int miejsca = 2);
// "%.2n": with the blank thousands separator: 1234567.8 -> "1 234 567,80".
QString FormatujLiczbeZSeparatorem(double wartosc, int miejsca = 2);
// "%.2m": money: 1234.56 -> "1 234,56 zł", -5 -> "-5,00 zł".
QString FormatujKwote(double wartosc, int miejsca = 2);
// Amount for SQL: two decimals with ".".
QString KwotaDoSQL(double wartosc);

// ---- texts ----------------------------------------------------------------------------------
QString UsunZnakiSpecjalne(const QString& tekst);
QString OczyscNazwe(const QString& tekst);
void DodajUnikalny(const QString& tekst, QStringList& lista);

// ---- month labels ---------------------------------------------------------------------------
// The twelve Polish month names, lower case, index 0 = "styczeń".
const QStringList& NazwyMiesiecy();
QString EtykietaMiesiaca(TDateTime data);
int NumerMiesiaca(const QString& etykieta);
// First day of the labelled month; raises EBladKonwersji on a label that does not read.
TDateTime DataZEtykietyMiesiaca(const QString& etykieta);
// ">=2014-9-01 & <=2014-9-30" for "wrzesień 2014"; empty when the label does not read.
QString FiltrMiesiaca(const QString& etykieta);

// ---- files, folders, the system -------------------------------------------------------------
// The version of a file: our own executable answers the compiled-in version; other files
// answer "0.0.0.0" unless they carry a version (add-on libraries).
QString WersjaPliku(const QString& nazwaPliku);
// Lets the add-on manager answer the versions of the files it knows (an empty answer means
// "no version"); an empty function removes it.
void UstawZrodloWersjiPlikow(std::function<QString(const QString&)> zrodlo);
QString WersjaProgramu();
QString FolderTymczasowy();
QString FolderSystemowy(const QString& ktory);
QString FolderPulpitu();
QString FolderProgramu();
QString DodajUkosnik(const QString& sciezka);
QString OczyscSciezke(const QString& tekst);
QString OczyscNazwePliku(const QString& tekst);

// ---- numbers over lists ---------------------------------------------------------------------
double Suma(const std::vector<double>* lista);
double Srednia(const std::vector<double>* lista);
double Mediana(const std::vector<double>* lista);
struct TProsta {
    double a = 0.0;  // slope
    double b = 0.0;  // intercept
};
// Least-squares line through (x[i], y[i]); the shorter list decides the count.
TProsta MetodaNajmniejszychKwadratow(const std::vector<double>& x, const std::vector<double>& y);
