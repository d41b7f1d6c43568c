#pragma once
// A chart as a picture: drawn into an image or an SVG file, copied to the clipboard, and the
// context menu every chart shares ("Zapisz wykres jako obraz…", "Kopiuj wykres").

#include <QImage>
#include <QPoint>
#include <QString>

class QChart;
class QMenu;
class QWidget;

// The chart drawn at its current size.
QImage ObrazWykresu(QChart* chart);
// Saves the chart: SVG for a name ending in ".svg", otherwise a picture in the format of the
// extension (PNG when there is none).  False when the file could not be written.
bool ZapiszWykres(QChart* chart, const QString& plik);
// Asks for a file name and saves; a failure is reported.
void ZapiszWykresJakoObraz(QChart* chart);
void KopiujWykres(QChart* chart);
// The items of a chart's context menu, added to `menu`.
void ZbudujMenuWykresu(QMenu& menu, QChart* chart);
// The context menu of a chart at a global position.
void PokazMenuWykresu(QChart* chart, const QPoint& globalnie, QWidget* rodzic);
