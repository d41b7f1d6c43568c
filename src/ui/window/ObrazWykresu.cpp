// Pictures of charts.

#include "ui/window/ObrazWykresu.h"

#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Scales the chart's whole bounding rectangle in its scene into `cel`. The chart must belong to a
// scene, because scene() is dereferenced without a check.
void Rysuj(QChart* chart, QPainter& p, const QRectF& cel) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    chart->scene()->render(&p, cel, chart->sceneBoundingRect());
}

}  // namespace

QImage ObrazWykresu(QChart* chart) {
    // expandedTo keeps the image at least 1×1, so a chart with no size still gives a valid image.
    const QSize rozmiar = chart->size().toSize().expandedTo(QSize(1, 1));
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is filled white and any area the chart leaves
    // unpainted comes out white.
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    Rysuj(chart, p, QRectF(QPointF(0, 0), rozmiar));
    return obraz;
}

bool ZapiszWykres(QChart* chart, const QString& plik) {
    // The extension is compared without regard to case, so "Wykres.SVG" is also written as SVG.
    if (QFileInfo(plik).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(plik);
        const QSize rozmiar = chart->size().toSize();
        svg.setSize(rozmiar);
        svg.setViewBox(QRect(QPoint(0, 0), rozmiar));
        svg.setTitle(chart->title());
        QPainter p;
        if (!p.begin(&svg)) return false;
        Rysuj(chart, p, QRectF(QPointF(0, 0), rozmiar));
        // Success needs the painter to finish and the file on disk to be non-empty.
        return p.end() && QFileInfo(plik).size() > 0;
    }
    // A null format lets QImage::save pick the format from the extension (e.g. "a.jpg" gives
    // JPEG). A name with no extension gets PNG explicitly.
    const QByteArray format = QFileInfo(plik).suffix().isEmpty() ? QByteArray("PNG") : QByteArray();
    return ObrazWykresu(chart).save(plik, format.isEmpty() ? nullptr : format.constData());
}

void ZapiszWykresJakoObraz(QChart* chart) {
    TDialogPliku d;
    d.rodzaj = TDialogPliku::Zapisz;
    d.tytul = QString::fromUtf8("Zapisz wykres jako obraz");
    d.folder = FolderPulpitu();
    d.nazwa = QStringLiteral("Wykres.png");
    d.filtr = QString::fromUtf8("Obraz PNG (*.png);;Obraz SVG (*.svg)");
    QString plik = Dialogi().WybierzPlik(d);
    // An empty name means the picker was cancelled, and nothing is saved.
    if (plik.isEmpty()) return;
    // The ".png" is added so the saved file's name matches the PNG format that ZapiszWykres picks
    // for a name without an extension.
    if (QFileInfo(plik).suffix().isEmpty()) plik += QStringLiteral(".png");
    if (!ZapiszWykres(chart, plik))
        PokazBlad(QString::fromUtf8("Nie udało się zapisać wykresu do pliku \"") + plik + QStringLiteral("\"."));
}

void KopiujWykres(QChart* chart) { QApplication::clipboard()->setImage(ObrazWykresu(chart)); }

void ZbudujMenuWykresu(QMenu& menu, QChart* chart) {
    QAction* zapisz = menu.addAction(QString::fromUtf8("Zapisz wykres jako obraz…"));
    zapisz->setObjectName(QStringLiteral("pm_ZapiszWykres"));
    // The menu is the context object, so the connection ends with the menu. The chart pointer is
    // captured as it is and must stay valid while the menu lives.
    QObject::connect(zapisz, &QAction::triggered, &menu, [chart] { ZapiszWykresJakoObraz(chart); });
    QAction* kopiuj = menu.addAction(QString::fromUtf8("Kopiuj wykres"));
    kopiuj->setObjectName(QStringLiteral("pm_KopiujWykres"));
    QObject::connect(kopiuj, &QAction::triggered, &menu, [chart] { KopiujWykres(chart); });
}

void PokazMenuWykresu(QChart* chart, const QPoint& globalnie, QWidget* rodzic) {
    QMenu menu(rodzic);
    ZbudujMenuWykresu(menu, chart);
    // exec blocks until an item is chosen or the menu is dismissed. The menu and its actions are
    // destroyed when this function returns.
    menu.exec(globalnie);
}
