#pragma once
// The chart on screen: a Qt chart view with the chart's drawing, the crosshair drawn as an
// overlay over the plot area, the read-out text under the mouse, hints over the series that
// carry one, and the context menu that saves or copies the chart as a picture.

#include "ui/window/RysunekWykresu.h"

#include <QChartView>
#include <QString>

class QGraphicsLineItem;

class TWidokWykresu : public QChartView {
    Q_OBJECT
public:
    explicit TWidokWykresu(QWidget* rodzic = nullptr);

    TRysunekWykresu& Rysunek() { return *fRysunek; }
    // A fresh chart for the next drawing: Qt keeps parts of removed series and axes inside a
    // chart, so a chart reused for command after command grows slower with every one.
    void Odnow();
    // Forgets the crosshair and the hint.
    void WyczyscKrzyz();
    // The crosshair position in view coordinates; (-1, -1) when none is drawn.
    QPoint PozycjaKrzyza() const { return fKrzyz; }

    // The read-out and crosshair for a mouse position in view coordinates (what a mouse move does).
    void PrzesunMysz(const QPoint& pozycja);

signals:
    // Odnow() made a new drawing (its signals are to be connected again).
    void NowyRysunek();
    // The read-out for the label beside the chart (empty outside the plot area).
    void Odczyt(const QString& tekst);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void UtworzKrzyz();

    TRysunekWykresu* fRysunek;
    QGraphicsLineItem* fPionowa;
    QGraphicsLineItem* fPozioma;
    QPoint fKrzyz{-1, -1};
    QString fOstatniOdczyt;
    bool fNadSeria = false;
};

