/*
 * Paints the model's footer row (FooterRow) as a strip under the table, cell by cell. It uses the
 * table header's section positions and sizes, plus the offset set by UstawPrzesuniecie, so each
 * footer cell lines up with its column while scrolling. Cells go through the shared delegate
 * painter in bold, over the strip's own gradient. sizeHint grows the strip to the tallest bold
 * marked-up text among the visible columns.
 */
#include "ui/grid/GridStopka.h"

#include "ui/grid/GridDelegaty.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/GridZnaczniki.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>

// A fixed vertical policy makes layouts use the sizeHint height as is.
TGridStopka::TGridStopka(TGridModel* model, QHeaderView* naglowek, QWidget* rodzic)
    : QWidget(rodzic), fModel(model), fNaglowek(naglowek) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TGridStopka::UstawPrzesuniecie(int x) {
    if (fPrzesuniecie == x) return;
    fPrzesuniecie = x;
    update();
}

// The width of 100 is only nominal; the height is at least one font line plus 8 px.
QSize TGridStopka::sizeHint() const {
    int h = fontMetrics().height() + 8;
    const int r = fModel->FooterRow();
    if (r > 0) {
        QFont f(font());
        f.setBold(true);
        for (int c : fModel->VisibleColumns())
            h = std::max(h, GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(fModel->DisplayText(c, r)), f).height() + 8);
    }
    return {100, h};
}

void TGridStopka::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, QColor(0xF4, 0xF5, 0xF8));
    g.setColorAt(1, QColor(0xDE, 0xE2, 0xE8));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xA8, 0xAE, 0xB8));
    p.drawLine(rect().topLeft(), rect().topRight());
    const int r = fModel->FooterRow();
    // A FooterRow of 0 or less means there is no footer; the strip then shows only its background
    // and top line.
    if (r <= 0) return;
    QFont f(font());
    f.setBold(true);
    for (int c = 0; c < fModel->ColCount(); ++c) {
        if (fNaglowek->isSectionHidden(c)) continue;
        // The header's viewport position already includes scrolling; fPrzesuniecie shifts it into
        // this widget's coordinates.
        const int x = fNaglowek->sectionViewportPosition(c) + fPrzesuniecie;
        const int w = fNaglowek->sectionSize(c);
        // Cells lying wholly left or right of the widget are skipped.
        if (x + w < 0 || x > width()) continue;
        const QRect komorka(x, 1, w, height() - 1);
        TWygladPelny a = fModel->Appearance(c, r);
        a.stala = false;
        // Cells with their own background are filled with it here and get no separator line.
        if (!a.tlo.isValid()) {
            p.setPen(QColor(0xC8, 0xCC, 0xD4));
            p.drawLine(komorka.topRight(), komorka.bottomRight());
        }
        QPalette paleta(palette());
        paleta.setColor(QPalette::Base, Qt::transparent);
        if (a.tlo.isValid()) p.fillRect(komorka, a.tlo);
        // The background is cleared in `a` and Base is transparent, so neither passes a background
        // to the delegate.
        a.tlo = QColor();
        p.save();
        // The clip keeps a wide footer text inside its column.
        p.setClipRect(komorka);
        TGridDelegat::RysujKomorke(p, komorka, a, f, paleta, false, QColor(), false);
        p.restore();
    }
}
