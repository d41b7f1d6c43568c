// The chart view of the chart page.

#include "ui/window/WidokWykresu.h"

#include "ui/window/ObrazWykresu.h"

#include <QChart>
#include <QGraphicsLineItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>

TWidokWykresu::TWidokWykresu(QWidget* rodzic) : QChartView(new QChart, rodzic) {
    setRenderHint(QPainter::Antialiasing, true);
    // A zoom moves marks and clips lines at the plot's edge; repainting only the areas Qt thinks
    // changed left pieces of marks behind and lines cut short.  A chart is cheap to paint whole.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
    setRubberBand(QChartView::NoRubberBand);
    chart()->setAnimationOptions(QChart::NoAnimation);
    fRysunek = new TRysunekWykresu(chart(), this);
    UtworzKrzyz();
}

void TWidokWykresu::Odnow() {
    WyczyscKrzyz();
    QChart* stary = chart();
    auto* nowy = new QChart;
    nowy->setAnimationOptions(QChart::NoAnimation);
    setChart(nowy);
    delete fRysunek;
    fRysunek = new TRysunekWykresu(nowy, this);
    delete stary;
    UtworzKrzyz();
    emit NowyRysunek();
}

void TWidokWykresu::UtworzKrzyz() {
    // The crosshair: two thin lines above everything, moved rather than redrawn in XOR.
    const QPen pioro(QColor(0xE0, 0xB0, 0x00), 1);
    fPionowa = new QGraphicsLineItem(chart());
    fPozioma = new QGraphicsLineItem(chart());
    for (QGraphicsLineItem* l : {fPionowa, fPozioma}) {
        l->setPen(pioro);
        l->setZValue(100);
        l->setVisible(false);
    }
}

void TWidokWykresu::WyczyscKrzyz() {
    fPionowa->setVisible(false);
    fPozioma->setVisible(false);
    fKrzyz = QPoint(-1, -1);
    fNadSeria = false;
    QToolTip::hideText();
}

void TWidokWykresu::PrzesunMysz(const QPoint& pozycja) {
    const QPointF wWykresie = chart()->mapFromScene(mapToScene(pozycja));
    const QRectF obszar = chart()->plotArea();
    const bool krzyz = fRysunek->Wykres().odczyt != TOdczytWykresu::Brak && !fRysunek->Wykres().Pusty();
    if (krzyz && obszar.contains(wWykresie)) {
        fPionowa->setLine(wWykresie.x(), obszar.top(), wWykresie.x(), obszar.bottom());
        fPozioma->setLine(obszar.left(), wWykresie.y(), obszar.right(), wWykresie.y());
        fPionowa->setVisible(true);
        fPozioma->setVisible(true);
        fKrzyz = pozycja;
    } else {
        fPionowa->setVisible(false);
        fPozioma->setVisible(false);
        fKrzyz = QPoint(-1, -1);
    }
    const auto v = fRysunek->Wartosc(wWykresie);
    fOstatniOdczyt = v ? fRysunek->Wykres().TekstOdczytu(v->x(), v->y()) : QString();
    emit Odczyt(fOstatniOdczyt);
    // The hint of a series that carries one: shown while the mouse is near one of its points.
    fNadSeria = false;
    for (int i = 0; i < fRysunek->IloscSerii() && v; ++i) {
        const TSeriaWykresu& s = fRysunek->Wykres().serie[size_t(i)];
        auto* seria = qobject_cast<QXYSeries*>(fRysunek->Seria(i));
        if (!s.podpowiedz || !seria || !seria->isVisible()) continue;
        for (const QPointF& p : seria->points()) {
            const QPointF naEkranie = chart()->mapToPosition(p, seria);
            if (QLineF(naEkranie, wWykresie).length() <= 8) {
                fNadSeria = true;
                break;
            }
        }
    }
    if (fNadSeria && !fOstatniOdczyt.isEmpty()) QToolTip::showText(mapToGlobal(pozycja), fOstatniOdczyt, this);
    else QToolTip::hideText();
}

void TWidokWykresu::mouseMoveEvent(QMouseEvent* e) {
    QChartView::mouseMoveEvent(e);
    PrzesunMysz(e->position().toPoint());
}

void TWidokWykresu::leaveEvent(QEvent* e) {
    QChartView::leaveEvent(e);
    WyczyscKrzyz();
}

void TWidokWykresu::contextMenuEvent(QContextMenuEvent* e) {
    if (fRysunek->Wykres().Pusty()) return;
    WyczyscKrzyz();
    PokazMenuWykresu(chart(), e->globalPos(), this);
}
