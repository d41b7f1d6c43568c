#pragma once
// The analysis charts as plain data: series with their points, labels, colours and pens, the
// axes with their ranges and titles, the title and legend lines, and the read-out text under
// the mouse.  Built from fresh engine results; the main window only draws them (with any chart
// component) and the command-line tool prints them.
//
//   TWykresAnalizy w = ZbudujWykresAnalizy(analiza, "WskaznikPoziomuOszczedzania");
//   for (const TSeriaWykresu& s : w.serie) …
//
// Also here: the zoom arithmetic of the chart page and the settings of its scroll bars, which
// depend on nothing but numbers.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Colours of the charts (RGB).
namespace KoloryWykresow {
inline constexpr std::uint32_t Czerwony = 0xFF0000;
inline constexpr std::uint32_t Zielony = 0x008000;
inline constexpr std::uint32_t Granatowy = 0x000080;
inline constexpr std::uint32_t Purpurowy = 0x800080;
inline constexpr std::uint32_t Szary = 0x808080;
inline constexpr std::uint32_t Linia6040 = 0x0080FF;
inline constexpr std::uint32_t Mediana = 0x8080FF;
}  // namespace KoloryWykresow

enum class TRodzajSerii { Slupkowa, Kolowa, Liniowa };
enum class TStylLinii { Ciagla, Kreskowana, KreskaKropkaKropka };
enum class TZnacznikiSerii { Brak, Wartosc, EtykietaIProcent };
// How a value is written in marks and read-outs.
enum class TFormatWartosci {
    Liczba,       // 12 / 12,5
    KwotaKrotka,  // "#,#0.## zł": 1 234,5 zł
    Kwota,        // "# ##0.00 zł": 1 234,50 zł
    Procent,      // "##0.##%": 85,31%
};
QString FormatujWartoscWykresu(double v, TFormatWartosci format);

struct TPunktWykresu {
    double x = 0.0;
    double y = 0.0;
    QString etykieta;
    std::uint32_t kolor = 0;
    bool wlasnyKolor = false;
};

struct TSeriaWykresu {
    TRodzajSerii rodzaj = TRodzajSerii::Liniowa;
    QString tytul;
    std::uint32_t kolor = 0;
    int pioro = 1;
    TStylLinii styl = TStylLinii::Ciagla;
    bool wLegendzie = true;
    TZnacznikiSerii znaczniki = TZnacznikiSerii::Brak;
    // Marks are drawn on the points 0, n, 2n, …
    int coIleZnacznikow = 1;
    TFormatWartosci format = TFormatWartosci::Liczba;
    // Moving the mouse onto the series shows the read-out as a hint.
    bool podpowiedz = false;
    std::vector<TPunktWykresu> punkty;

    // The points that carry a mark.
    bool MaZnacznik(std::size_t i) const {
        return znaczniki != TZnacznikiSerii::Brak && coIleZnacznikow > 0 && i % std::size_t(coIleZnacznikow) == 0;
    }
    // The text of a mark: the value, or the label and the share of the pie.
    QString TekstZnacznika(std::size_t i) const;
};

struct TOsWykresu {
    QString tytul;
    bool automatyczna = true;
    double min = 0.0;
    double max = 0.0;
    // Values are dates (TDateTime days).
    bool daty = false;
    // An automatic axis with one end fixed.
    std::optional<double> stalyMin;
    std::optional<double> stalyMax;
};

// What the read-out label says under the mouse.
enum class TOdczytWykresu { Brak, WskaznikOszczedzania, SrednieNaDzien, StanyOszczednosci };

struct TWykresAnalizy {
    QString polecenie;
    QStringList tytul;
    QStringList tytulLegendy;
    bool trojwymiarowy = true;
    bool powiekszanie = true;
    // The legend lets each series be switched off.
    bool polaWyboruLegendy = false;
    TOsWykresu osLewa;
    TOsWykresu osDolna;
    std::vector<TSeriaWykresu> serie;
    TOdczytWykresu odczyt = TOdczytWykresu::Brak;
    // Day 0 of the per-day chart: the first day of the month of the first expense.
    TDateTime poczatekDni;

    bool Pusty() const { return serie.empty(); }
    // The read-out for values under the mouse (empty for charts without one).
    QString TekstOdczytu(double x, double y) const;
    // Title, axes, series and points as text lines (the command-line report).
    QStringList WierszeTekstu() const;
};

// The chart commands: name, menu caption, and which periods they accept.
const std::vector<TPolecenieAnalizy>& PoleceniaWykresow();
const TPolecenieAnalizy* ZnajdzPolecenieWykresu(const QString& nazwa);

// Builds the chart of a command for a period.  `ziarno` seeds the random shades of the savings
// indicator's points (the window passes a fresh one every time).  An unknown command, or data
// the chart needs and does not have, gives an empty chart.
TWykresAnalizy ZbudujWykresAnalizy(TAnaliza& analiza, const QString& polecenie, const TOkres& okres = {},
                                   std::uint32_t ziarno = 0);

// ---- pies ---------------------------------------------------------------------------------------
// The colours of the palettes the pies use (numbers 2, 6 and 7; others give palette 7).
const std::vector<std::uint32_t>& PaletaKolorow(int numer);
// A pie series from (label, value) slices: values ordered descending, slices below `prog` per
// cent of the total merged into one slice labelled `pozostale` at the end, one colour per slice
// from the palette.  A pie shows shares of a whole: slices that are not positive (a card in
// debt) have no share and are left out.
TSeriaWykresu SeriaKolowa(const std::vector<std::pair<QString, double>>& wycinki, const QString& pozostale,
                          int paleta, double prog = 1.0);

// ---- zoom and scroll bars ------------------------------------------------------------------------
// The zoom of the chart page, in per cent, 100 after every reset.
class TZoomWykresu {
public:
    int Tag() const { return fTag; }
    // "Powiększ": the step to zoom by (105), or nothing when the zoom is already past 500 %.
    std::optional<int> Powieksz();
    // "Pomniejsz": the step (95), or nothing below 5 %.
    std::optional<int> Pomniejsz();
    // "100%": the one step that undoes all the clicks since the reset (three zoom-ins: 85).
    int Zoom100();
    void Resetuj() { fTag = 100; }
    // The width of the visible axis window against the whole, for the current zoom.
    double SkalaOkna() const { return 100.0 / double(fTag < 5 ? 5 : fTag); }

private:
    int fTag = 100;
};

struct TPasekPrzewijania {
    bool wlaczony = false;
    int min = 0;
    int max = 0;
    int pozycja = 0;
};
// The scroll bar of an axis showing [osMin, osMax] of data spanning [seriaMin, seriaMax].
TPasekPrzewijania UstawPasekPrzewijania(bool automatyczna, double seriaMin, double seriaMax, double osMin,
                                        double osMax);

// The long Polish name of a day of the week, 1 = Sunday … 7 = Saturday.
QString DlugaNazwaDnia(int dzien);
