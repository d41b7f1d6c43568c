#pragma once
// Draws a chart described by the core (TWykresAnalizy) on a Qt chart: series with their
// colours, pens and per-point colours, the axes with their titles and ranges, the marks with
// the program's number formats, the title and legend lines, and the "3D" look.  Also answers
// what the page around it needs: the axis windows in the chart's own units (TDateTime days on
// date axes), the data ranges, and the values under a point of the chart.
//
// The same class draws the chart page and the charts inside grid cells.

#include "analysis/WykresyAnalizy.h"

#include <QFontMetricsF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QVariant>

#include <optional>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QGraphicsItem;
class QGraphicsTextItem;

class TRysunekWykresu : public QObject {
    Q_OBJECT
public:
    explicit TRysunekWykresu(QChart* chart, QObject* rodzic = nullptr);
    ~TRysunekWykresu() override;

    QChart* Chart() const { return fChart; }
    const TWykresAnalizy& Wykres() const { return fWykres; }

    // Back to the reset state: no series, no axes, no title, 3D on.
    void Wyczysc();
    // Draws the chart (after Wyczysc).
    void Pokaz(const TWykresAnalizy& w);
    void UstawTrojwymiarowy(bool t);
    bool Trojwymiarowy() const { return fTrojwymiarowy; }

    struct TZakres {
        double min = 0.0;
        double max = 0.0;
        bool jest = false;
        double Szerokosc() const { return max - min; }
    };
    // The visible window of the bottom (Qt::Horizontal) or left axis, in chart units.
    TZakres Okno(Qt::Orientation o) const;
    void UstawOkno(Qt::Orientation o, double min, double max);
    // The window at 100 %: the range the chart was drawn with.
    TZakres PelneOkno(Qt::Orientation o) const;
    // Both axes back to exactly that window.
    void PrzywrocPelneOkno();
    // The smallest and largest values of the series on that axis.
    TZakres ZakresDanych(Qt::Orientation o) const;
    bool OsAutomatyczna(Qt::Orientation o) const;
    // Pie size for the zoom of pies (1 = the size drawn).
    void UstawSkalePlacka(double skala);

    // The values (chart units) under a point of the chart's coordinates, for the last series;
    // nothing outside the plot area or without axes.
    std::optional<QPointF> Wartosc(const QPointF& punktWykresu) const;
    // The Qt series of a core series (by index), for tests and hints.
    QAbstractSeries* Seria(int i) const { return i >= 0 && i < fSerie.size() ? fSerie[i] : nullptr; }
    int IloscSerii() const { return int(fSerie.size()); }
    QAbstractAxis* Os(Qt::Orientation o) const { return o == Qt::Horizontal ? fOsDolna : fOsLewa; }
    // Texts of the marks shown now (overlapping ones are hidden).
    QStringList WidoczneZnaczniki() const;

    // Chart units <-> the values Qt keeps (milliseconds on date axes).
    double DoQt(Qt::Orientation o, double v) const;
    double ZQt(Qt::Orientation o, double v) const;

signals:
    // The title, legend or axis windows changed (the page re-synchronises its scroll bars).
    void ZmienionoOkno();

private:
    void DodajSerie();
    void DodajOsie();
    void UstawLegende();
    // A date axis of monthly points labelled with the months, thinned to what the width holds.
    bool PunktyMiesieczne() const;
    void UstawEtykietyMiesiecy();
    void RozmiescLegende();
    // The height of one name in the legend, as the columns of a low legend are counted.
    static double WysokoscWierszaLegendy(const QFontMetricsF& miara);
    void UtworzZnaczniki();
    void RozmiescZnaczniki();
    void ZastosujWyglad();
    bool Daty(Qt::Orientation o) const;

    QChart* fChart;
    TWykresAnalizy fWykres;
    bool fTrojwymiarowy = true;
    QList<QAbstractSeries*> fSerie;
    QAbstractAxis* fOsDolna = nullptr;
    QAbstractAxis* fOsLewa = nullptr;
    TZakres fPelneDolne, fPelneLewe;
    struct TPelnyZakres {
        QAbstractAxis* os;
        QVariant min, max;
    };
    QList<TPelnyZakres> fPelneQt;
    QGraphicsTextItem* fTytulLegendy = nullptr;
    struct TZnacznik {
        int seria;
        int punkt;
        QGraphicsItem* element;
    };
    QList<TZnacznik> fZnaczniki;
    double fRozmiarPlacka = 0.7;
};
