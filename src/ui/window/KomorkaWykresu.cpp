// Charts inside grid cells.

#include "ui/window/KomorkaWykresu.h"

#include "ui/window/RysunekWykresu.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

TChartCell::TChartCell() : fScena(std::make_unique<QGraphicsScene>()), fChart(new QChart) {
    fChart->setAnimationOptions(QChart::NoAnimation);
    fChart->setBackgroundBrush(Qt::white);
    fScena->addItem(fChart);
    fRysunek = std::make_unique<TRysunekWykresu>(fChart);
}

TChartCell::~TChartCell() {
    fRysunek.reset();
    // The scene owns and frees the chart.
}

void TChartCell::SetChart(const TWykresAnalizy& w) {
    fRysunek->Pokaz(w);
    // The scene has no view to lay the chart out on the next event: the axes of the new series
    // would be drawn where the previous chart's were.
    if (QGraphicsLayout* l = fChart->layout()) l->activate();
}

void TChartCell::Rysuj(QPainter& p, const QRect& prostokat, bool) {
    // One pixel right, clear of the grid line.
    const QRect cel = prostokat.adjusted(1, 0, 0, 0);
    if (cel.width() < 20 || cel.height() < 20) return;
    if (fChart->size().toSize() != cel.size()) {
        fChart->resize(cel.size());
        fScena->setSceneRect(QRectF(QPointF(0, 0), cel.size()));
    }
    // Lay the chart out now: the picture is wanted in this paint, not after the next event.
    if (QGraphicsLayout* l = fChart->layout()) l->activate();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    fScena->render(&p, QRectF(cel), fChart->sceneBoundingRect());
    p.restore();
}
