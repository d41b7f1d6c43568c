#pragma once
// TChartCell: a chart drawn inside a grid cell (the report's pies, the inflation calculator).
// It owns its chart in a scene of its own and paints it into the cell rectangle.

#include "analysis/WykresyAnalizy.h"
#include "ui/grid/GridTypy.h"

#include <QSize>

#include <memory>

class QChart;
class QGraphicsScene;
class TRysunekWykresu;

class TChartCell : public IGrafikaKomorki {
public:
    TChartCell();
    ~TChartCell() override;

    // Draws this chart description (the cell's chart is cleared first).
    void SetChart(const TWykresAnalizy& w);
    void Rysuj(QPainter& p, const QRect& prostokat, bool zaznaczona) override;
    // The cell size is not forced.
    QSize Rozmiar() const override { return {}; }

    QChart* Chart() const { return fChart; }
    TRysunekWykresu& Rysunek() const { return *fRysunek; }

private:
    std::unique_ptr<QGraphicsScene> fScena;
    QChart* fChart;
    std::unique_ptr<TRysunekWykresu> fRysunek;
};
