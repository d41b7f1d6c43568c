/*
 * Draws every ribbon icon in code with QPainter rather than loading image files. Each kind, named
 * by a string key, is a lambda that paints on a canvas of 32 by 32 units, mostly from shared pen,
 * brush and shape helpers and a fixed palette. Narysuj scales the painter so that one drawing
 * fills a pixmap of any pixel size. Ikona gathers several sizes into a QIcon and keeps it per
 * kind, Obraz draws a single uncached pixmap, and Rodzaje lists the known kinds. The table of
 * drawings is built once, on its first use.
 */
#include "ui/ribbon/IkonyWstazki.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <functional>

namespace {

using TRysunek = std::function<void(QPainter&)>;

// ---- colours and brushes ------------------------------------------------------------------------

const QColor kNiebieski(0x2f, 0x6f, 0xc9);
// The shared palette; the helpers and drawings take their fills and outlines from these constants,
// so changing one recolours every icon that paints with it.
const QColor kZielony(0x2e, 0xa0, 0x43);
const QColor kCzerwony(0xd2, 0x3b, 0x32);
const QColor kZloty(0xf0, 0xb4, 0x1c);
const QColor kPomaranczowy(0xf0, 0x8a, 0x24);
const QColor kFioletowy(0x7b, 0x4f, 0xc4);
const QColor kSzary(0x6d, 0x74, 0x7e);
const QColor kBraz(0x9a, 0x62, 0x35);
const QColor kTurkus(0x1a, 0x9c, 0xa8);
const QColor kPapier(0xfd, 0xfd, 0xfb);

// A vertical gradient from `y0` to `y1` in the 32-unit canvas, lighter at the top and darker at
// the bottom. Callers pass the top and bottom of the shape being filled so the shading spans that
// shape; the default 2 to 30 spans nearly the whole canvas. Outside that band QLinearGradient pads
// with its end colours.
QBrush Gradient(const QColor& c, qreal y0 = 2, qreal y1 = 30) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(112));
    return QBrush(g);
}

// The outline pen for a filled shape: a darker shade of the fill colour, with round joins and caps
// so that sharp corners of paths are not drawn as mitred spikes at small sizes.
QPen Obrys(const QColor& c, qreal grubosc = 1.2) {
    QPen p(c.darker(150), grubosc);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// A pen in exactly the given colour, for strokes that are themselves the figure (lines, ticks,
// arrows), with the same round ends as Obrys.
QPen Kreska(const QColor& c, qreal grubosc) {
    QPen p(c, grubosc);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// ---- reusable shapes ------------------------------------------------------------------------------

void Kolo(QPainter& p, const QColor& c, const QRectF& r = QRectF(3, 3, 26, 26)) {
    // A shaded disc; the default rectangle 3 to 29 leaves a margin of 3 units on each side for the
    // outline.
    p.setPen(Obrys(c));
    p.setBrush(Gradient(c, r.top(), r.bottom()));
    p.drawEllipse(r);
}

// A sheet of paper whose top-right corner is folded: the outline runs along the top to `zagiecie`
// short of the right edge, then diagonally down to `zagiecie` below the top. With the default
// rectangle the right edge is at 26, so the fold runs from x 20 to 26. The fold triangle is drawn
// afterwards with the grey outline pen still set, in a darker fill so it reads as the back of the
// page.
void Kartka(QPainter& p, const QRectF& r = QRectF(7, 3, 19, 26)) {
    QPainterPath s;
    const qreal zagiecie = 6;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right() - zagiecie, r.top());
    s.lineTo(r.right(), r.top() + zagiecie);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    p.setPen(Obrys(kSzary));
    p.setBrush(kPapier);
    p.drawPath(s);
    QPainterPath rog;
    rog.moveTo(r.right() - zagiecie, r.top());
    rog.lineTo(r.right() - zagiecie, r.top() + zagiecie);
    rog.lineTo(r.right(), r.top() + zagiecie);
    p.setBrush(QColor(0xdd, 0xe2, 0xe8));
    p.drawPath(rog);
}

// Draws `ile` horizontal lines `odstep` apart from `y0`; every odd line ends 3 units short so they
// look like lines of text. With y0 8, two lines and odstep 3.5, the first ends at x1 and the
// second, at y 11.5, ends at x1 - 3.
void Linie(QPainter& p, qreal x0, qreal x1, qreal y0, int ile, qreal odstep, const QColor& c = kSzary) {
    p.setPen(Kreska(c.lighter(120), 1.4));
    for (int i = 0; i < ile; ++i) p.drawLine(QPointF(x0, y0 + i * odstep), QPointF(x1 - (i % 2) * 3, y0 + i * odstep));
}

// A cross of half-length `r` centred on `s`; at (16, 16) with r 7.5 both strokes span 8.5 to 23.5.
void Plus(QPainter& p, const QPointF& s, qreal r, const QColor& c = Qt::white, qreal g = 3.2) {
    p.setPen(Kreska(c, g));
    p.drawLine(QPointF(s.x() - r, s.y()), QPointF(s.x() + r, s.y()));
    p.drawLine(QPointF(s.x(), s.y() - r), QPointF(s.x(), s.y() + r));
}

// A shaft from `od` to `doo` with a filled triangular head at `doo`. `kat` is the direction of the
// shaft, and the two barbs sit `d` units back from the tip, turned 0.6 radians either side of the
// reversed direction. For the shaft from (16, 2) to (16, 19), kat is pi/2 and the barbs land near
// (12.9, 14.5) and (19.1, 14.5). The head is outlined with a thinner pen so the tip stays pointed.
// The brush is left set to `c` afterwards.
void Strzalka(QPainter& p, QPointF od, QPointF doo, const QColor& c, qreal g = 3.0) {
    p.setPen(Kreska(c, g));
    p.drawLine(od, doo);
    const qreal kat = std::atan2(doo.y() - od.y(), doo.x() - od.x());
    const qreal d = 5.5;
    QPolygonF grot;
    grot << doo << QPointF(doo.x() - d * std::cos(kat - 0.6), doo.y() - d * std::sin(kat - 0.6))
         << QPointF(doo.x() - d * std::cos(kat + 0.6), doo.y() - d * std::sin(kat + 0.6));
    p.setBrush(c);
    p.setPen(Kreska(c, 1.5));
    p.drawPolygon(grot);
}

// A calendar page: rounded sheet, a coloured header band 6 units tall, a grid of 3 rows by 4
// columns of day squares, and two binding rings that stick out 2 units above the top edge. Columns
// step by (width - 4) / 4, which is 5.5 units for a page 26 units wide.
void Kalendarz(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Obrys(kSzary));
    p.setBrush(kPapier);
    p.drawRoundedRect(r, 2.5, 2.5);
    QRectF gora(r.left(), r.top(), r.width(), 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Gradient(c, r.top(), r.top() + 6));
    QPainterPath s;
    s.addRoundedRect(gora, 2.5, 2.5);
    p.drawPath(s);
    p.setBrush(QColor(0xc8, 0xcf, 0xd8));
    for (int w = 0; w < 3; ++w)
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(r.left() + 2.5 + k * (r.width() - 4) / 4, r.top() + 8.5 + w * 4.5, 2.6, 2.6));
    p.setPen(Kreska(kSzary.darker(130), 1.6));
    p.drawLine(QPointF(r.left() + 5, r.top() - 2), QPointF(r.left() + 5, r.top() + 2));
    p.drawLine(QPointF(r.right() - 5, r.top() - 2), QPointF(r.right() - 5, r.top() + 2));
}

// A coin: a shaded disc with an inner ring at 0.68 of the radius. The brush is cleared after the
// ring, so whatever is drawn next must set its own.
void Moneta(QPainter& p, const QPointF& s, qreal r, const QColor& c = kZloty) {
    p.setPen(Obrys(c));
    p.setBrush(Gradient(c, s.y() - r, s.y() + r));
    p.drawEllipse(s, r, r);
    p.setPen(Kreska(c.darker(130), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(s, r * 0.68, r * 0.68);
}

// A wallet at a fixed place in the lower part of the canvas, with a clasp flap on the right and a
// gold stud; the upper left is left free for the arrows of the expense and income icons.
void Portfel(QPainter& p) {
    p.setPen(Obrys(kBraz));
    p.setBrush(Gradient(kBraz, 10, 28));
    p.drawRoundedRect(QRectF(3, 10, 24, 17), 3, 3);
    p.setBrush(Gradient(kBraz.lighter(115), 15, 23));
    p.drawRoundedRect(QRectF(17, 15, 11, 7), 2, 2);
    p.setBrush(kZloty);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(21, 18.5), 1.6, 1.6);
}

// A tray whose top edge dips from y 19 to 23 between x 9 and 23, forming a notch for the arrow of
// the import and export icons.
void Tacka(QPainter& p, const QColor& c) {
    QPainterPath s;
    s.moveTo(3, 19);
    s.lineTo(9, 19);
    s.lineTo(11, 23);
    s.lineTo(21, 23);
    s.lineTo(23, 19);
    s.lineTo(29, 19);
    s.lineTo(29, 28);
    s.lineTo(3, 28);
    s.closeSubpath();
    p.setPen(Obrys(c));
    p.setBrush(Gradient(c, 19, 28));
    p.drawPath(s);
}

// A head-and-shoulders figure centred at `x`. The vertical positions blend toward 14 and 16 as
// `skala` drops, so a smaller figure sits lower while its base stays at 29: at skala 1 the head is
// at y 10 with radius 5.5, at 0.85 it is at y 10.6 with radius about 4.7. The torso is one cubic
// curve whose control points both lie at shoulder height, which rounds the shoulders.
void Osoba(QPainter& p, qreal x, qreal skala, const QColor& c) {
    p.setPen(Obrys(c));
    p.setBrush(Gradient(c, 4, 30));
    p.drawEllipse(QPointF(x, 10 * skala + (1 - skala) * 14), 5.5 * skala, 5.5 * skala);
    QPainterPath tulow;
    const qreal dol = 29, gora = 17 * skala + (1 - skala) * 16;
    tulow.moveTo(x - 10 * skala, dol);
    tulow.cubicTo(x - 10 * skala, gora, x + 10 * skala, gora, x + 10 * skala, dol);
    tulow.closeSubpath();
    p.drawPath(tulow);
}

// Centred text; since the painter is already scaled to the 32-unit canvas, the pixel size is in
// canvas units and grows with the icon. Bold unless `gruby` is false.
void Tekst(QPainter& p, const QRectF& r, const QString& t, const QColor& c, qreal rozmiar, bool gruby = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(rozmiar));
    f.setBold(gruby);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A cylinder: the side runs down the left edge, round the lower half of an ellipse and up the
// right edge, and is filled with a horizontal gradient that is brightest at 40% of the width so it
// looks round. The lighter top ellipse is drawn over it, then two lower half-ellipses mark bands.
// arcTo takes degrees while drawArc takes sixteenths of a degree, hence 180 * 16.
void Walec(QPainter& p, const QColor& c) {
    const QRectF r(6, 4, 20, 24);
    QPainterPath bok;
    bok.moveTo(r.left(), r.top() + 3.5);
    bok.lineTo(r.left(), r.bottom() - 3.5);
    bok.arcTo(QRectF(r.left(), r.bottom() - 7, r.width(), 7), 180, 180);
    bok.lineTo(r.right(), r.top() + 3.5);
    bok.closeSubpath();
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, c.darker(105));
    g.setColorAt(0.4, c.lighter(140));
    g.setColorAt(1, c.darker(125));
    p.setPen(Obrys(c));
    p.setBrush(g);
    p.drawPath(bok);
    p.setBrush(Gradient(c.lighter(150), r.top(), r.top() + 7));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), 7));
    p.setBrush(Qt::NoBrush);
    p.setPen(Kreska(c.darker(140), 0.9));
    p.drawArc(QRectF(r.left(), r.top() + 7, r.width(), 7), 180 * 16, 180 * 16);
    p.drawArc(QRectF(r.left(), r.top() + 13.5, r.width(), 7), 180 * 16, 180 * 16);
}

// A smaller sheet shifted by `dx`, `dy`, with three text lines; the copy icon draws two, the
// second over the first.
void Kartka2(QPainter& p, qreal dx, qreal dy) {
    Kartka(p, QRectF(5 + dx, 3 + dy, 17, 22));
    Linie(p, 8 + dx, 18 + dx, 12 + dy, 3, 4);
}

// ---- the drawings ---------------------------------------------------------------------------------

QHash<QString, TRysunek> Rysunki() {
    // The kinds of icon by name; these keys are what Ikona and Obraz accept and what Rodzaje
    // lists. Each pixmap gets a fresh painter, so pen and brush never carry over between kinds,
    // but within a drawing the helpers leave their pen and brush set, so the order of steps
    // matters.
    QHash<QString, TRysunek> r;

    // The coloured header is a separate rounded path drawn without a pen over the top of the card,
    // so its lower corners are rounded as well.
    r.insert(QStringLiteral("tabela"), [](QPainter& p) {
        const QRectF k(3, 5, 26, 22);
        p.setPen(Obrys(kNiebieski));
        p.setBrush(kPapier);
        p.drawRoundedRect(k, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Gradient(kNiebieski, 5, 11));
        QPainterPath n;
        n.addRoundedRect(QRectF(3, 5, 26, 6), 2, 2);
        p.drawPath(n);
        p.setPen(Kreska(kNiebieski.lighter(150), 1.0));
        for (qreal y : {16.0, 21.0}) p.drawLine(QPointF(4, y), QPointF(28, y));
        for (qreal x : {11.0, 20.0}) p.drawLine(QPointF(x, 11), QPointF(x, 26.5));
    });
    r.insert(QStringLiteral("dodaj"), [](QPainter& p) {
        Kolo(p, kZielony);
        Plus(p, QPointF(16, 16), 7.5);
    });
    // The cross is two diagonals from 10.5 to 21.5 in both directions, inside the red disc.
    r.insert(QStringLiteral("usun"), [](QPainter& p) {
        Kolo(p, kCzerwony);
        p.setPen(Kreska(Qt::white, 3.2));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    });
    // A floppy disk whose top-right corner is cut from (24, 4) to (28, 8), with a shutter and a
    // label drawn over the shaded body.
    r.insert(QStringLiteral("zapisz"), [](QPainter& p) {
        QPainterPath s;
        s.moveTo(4, 4);
        s.lineTo(24, 4);
        s.lineTo(28, 8);
        s.lineTo(28, 28);
        s.lineTo(4, 28);
        s.closeSubpath();
        p.setPen(Obrys(kNiebieski));
        p.setBrush(Gradient(kNiebieski, 4, 28));
        p.drawPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(kPapier);
        p.drawRoundedRect(QRectF(8, 4.8, 15, 9), 1, 1);
        p.setBrush(kNiebieski.darker(140));
        p.drawRect(QRectF(18, 6.3, 3, 6));
        p.setBrush(QColor(0xe9, 0xee, 0xf5));
        p.drawRoundedRect(QRectF(8, 18, 16, 10), 1, 1);
        p.setPen(Kreska(kSzary.lighter(130), 1.0));
        p.drawLine(QPointF(10, 21.5), QPointF(22, 21.5));
        p.drawLine(QPointF(10, 24.5), QPointF(22, 24.5));
    });
    // Three bars on a report page, all ending at y 26, with heights 5, 9 and 7.
    r.insert(QStringLiteral("raport"), [](QPainter& p) {
        Kartka(p);
        Linie(p, 10, 20, 8, 2, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kZielony);
        p.drawRect(QRectF(10, 21, 3, 5));
        p.setBrush(kZloty);
        p.drawRect(QRectF(14.5, 17, 3, 9));
        p.setBrush(kCzerwony);
        p.drawRect(QRectF(19, 19, 3, 7));
    });
    // Two arrows point inward from both edges toward the ribbed block, leaving gaps of 2 units
    // between their tips and the block.
    r.insert(QStringLiteral("kompresuj"), [](QPainter& p) {
        p.setPen(Obrys(kFioletowy));
        p.setBrush(Gradient(kFioletowy, 6, 26));
        p.drawRoundedRect(QRectF(11, 6, 10, 20), 2, 2);
        p.setPen(Kreska(Qt::white, 1.2));
        for (qreal y = 9; y < 24; y += 3) p.drawLine(QPointF(14, y), QPointF(18, y));
        Strzalka(p, QPointF(2, 16), QPointF(9, 16), kSzary, 2.4);
        Strzalka(p, QPointF(30, 16), QPointF(23, 16), kSzary, 2.4);
    });
    // A calendar with a badge: the arc starts at 40 degrees and sweeps 270 degrees
    // counterclockwise, and a very short arrow at its open end adds only a head.
    r.insert(QStringLiteral("zlecenia"), [](QPainter& p) {
        Kalendarz(p, QRectF(3, 5, 21, 21), kCzerwony);
        p.setPen(Obrys(kZielony));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(23, 22), 7.5, 7.5);
        p.setPen(Kreska(kZielony.darker(110), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(18.5, 17.5, 9, 9), 40 * 16, 270 * 16);
        Strzalka(p, QPointF(26.5, 20), QPointF(27.6, 18.4), kZielony.darker(110), 1.2);
    });
    // A paper clip drawn as one open stroke of straight runs joined by three half-arcs with
    // negative (clockwise) sweeps; with no brush only the wire shows.
    r.insert(QStringLiteral("zalacznik"), [](QPainter& p) {
        QPainterPath s;
        s.moveTo(20, 9);
        s.lineTo(20, 22);
        s.arcTo(QRectF(12, 18, 8, 8), 0, -180);
        s.lineTo(12, 7);
        s.arcTo(QRectF(12, 3, 12, 8), 180, -180);
        s.lineTo(24, 23);
        s.arcTo(QRectF(8, 15, 16, 14), 0, -180);
        s.lineTo(8, 12);
        p.setPen(Kreska(kSzary.darker(110), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    });
    // Three tracks 26 units long at y 5, 13.5 and 22, filled to 12, 18 and 23 units in green,
    // yellow and red.
    r.insert(QStringLiteral("budzet"), [](QPainter& p) {
        const QColor kolory[] = {QColor(0x57, 0xc8, 0x65), QColor(0xe3, 0xc8, 0x37), QColor(0xff, 0x66, 0x48)};
        const qreal dlugosci[] = {12, 18, 23};
        for (int i = 0; i < 3; ++i) {
            const qreal y = 5 + i * 8.5;
            p.setPen(Obrys(kSzary));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(3, y, 26, 6), 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(Gradient(kolory[i], y, y + 6));
            p.drawRoundedRect(QRectF(3.6, y + 0.6, dlugosci[i], 4.8), 1.5, 1.5);
        }
    });
    // The arrow points down into the tray; the export icon below reverses it.
    r.insert(QStringLiteral("import"), [](QPainter& p) {
        Tacka(p, kSzary);
        Strzalka(p, QPointF(16, 2), QPointF(16, 19), kZielony, 3.4);
    });
    r.insert(QStringLiteral("eksport"), [](QPainter& p) {
        Tacka(p, kSzary);
        Strzalka(p, QPointF(16, 20), QPointF(16, 3), kNiebieski, 3.4);
    });
    r.insert(QStringLiteral("kategorie"), [](QPainter& p) {
        QPainterPath s;
        s.moveTo(4, 5);
        s.lineTo(16, 5);
        s.lineTo(28, 17);
        s.lineTo(17, 28);
        s.lineTo(4, 16);
        s.closeSubpath();
        p.setPen(Obrys(kPomaranczowy));
        p.setBrush(Gradient(kPomaranczowy, 5, 28));
        p.drawPath(s);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 11), 2.4, 2.4);
    });
    r.insert(QStringLiteral("zaznacz"), [](QPainter& p) {
        p.setPen(Obrys(kSzary));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6, 20, 20), 3, 3);
        p.setPen(Kreska(kZielony, 3.6));
        QPolygonF v;
        v << QPointF(8, 15) << QPointF(14, 21) << QPointF(28, 5);
        p.drawPolyline(v);
    });
    // Two coins swapped by two arrows: green to the right along the top, red to the left along the
    // bottom.
    r.insert(QStringLiteral("przelew"), [](QPainter& p) {
        Moneta(p, QPointF(9, 9), 6);
        Moneta(p, QPointF(23, 23), 6, kSzary.lighter(140));
        Strzalka(p, QPointF(16, 7), QPointF(28, 7), kZielony, 2.6);
        Strzalka(p, QPointF(16, 25), QPointF(4, 25), kCzerwony, 2.6);
    });
    // A clock face: 12 ticks every pi/6 (30 degrees) from radius 10 to 11, with the hour and
    // minute hands from the centre.
    r.insert(QStringLiteral("historia"), [](QPainter& p) {
        Kolo(p, QColor(0xee, 0xf2, 0xf7), QRectF(4, 4, 24, 24));
        p.setPen(Kreska(kNiebieski.darker(120), 2.2));
        p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
        p.drawLine(QPointF(16, 16), QPointF(21.5, 19));
        p.setPen(Kreska(kSzary, 1.2));
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)),
                       QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)));
        }
    });
    // A building with a triangular roof, four columns and a base, all in turquoise shades.
    r.insert(QStringLiteral("lokaty"), [](QPainter& p) {
        QPolygonF dach;
        dach << QPointF(16, 3) << QPointF(29, 11) << QPointF(3, 11);
        p.setPen(Obrys(kTurkus));
        p.setBrush(Gradient(kTurkus, 3, 11));
        p.drawPolygon(dach);
        p.setBrush(Gradient(QColor(0xe4, 0xea, 0xf0), 12, 24));
        for (qreal x : {6.0, 12.0, 18.0, 24.0}) p.drawRect(QRectF(x, 12.5, 3, 11));
        p.setBrush(Gradient(kTurkus, 24, 29));
        p.drawRect(QRectF(3, 24.5, 26, 4));
    });
    r.insert(QStringLiteral("osoba"), [](QPainter& p) { Osoba(p, 16, 1.0, kNiebieski); });
    // The smaller figure is drawn first so the larger one in front overlaps it.
    r.insert(QStringLiteral("osoby"), [](QPainter& p) {
        Osoba(p, 21, 0.85, kZielony);
        Osoba(p, 12, 1.0, kNiebieski);
    });
    r.insert(QStringLiteral("wydatki"), [](QPainter& p) {
        Portfel(p);
        Strzalka(p, QPointF(10, 2), QPointF(10, 14), kCzerwony, 3.0);
    });
    r.insert(QStringLiteral("przychody"), [](QPainter& p) {
        Portfel(p);
        Strzalka(p, QPointF(10, 14), QPointF(10, 2), kZielony, 3.0);
    });
    // Four flat ellipses stacked at y 24, 19.5, 15 and 10.5, drawn bottom first so each higher one
    // covers the one below, with a coin beside them.
    r.insert(QStringLiteral("oszczednosci"), [](QPainter& p) {
        for (int i = 0; i < 4; ++i) {
            const qreal y = 24 - i * 4.5;
            p.setPen(Obrys(kZloty));
            p.setBrush(Gradient(kZloty, y - 3, y + 3));
            p.drawEllipse(QRectF(4, y - 3, 16, 6));
        }
        Moneta(p, QPointF(23, 21), 6.5);
    });
    // Axes, then four bars standing on y 27 just above the x axis, 5.5 units apart.
    r.insert(QStringLiteral("wykres"), [](QPainter& p) {
        p.setPen(Kreska(kSzary, 1.6));
        p.drawLine(QPointF(4, 4), QPointF(4, 28));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        const QColor kolory[] = {kNiebieski, kZielony, kPomaranczowy, kCzerwony};
        const qreal wys[] = {10, 18, 13, 22};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Obrys(kolory[i]));
            p.setBrush(Gradient(kolory[i], 27 - wys[i], 27));
            p.drawRect(QRectF(7 + i * 5.5, 27 - wys[i], 4, wys[i]));
        }
    });
    // Angles are in sixteenths of a degree: blue covers 90 to 290 degrees, green 290 to 380 (that
    // is, to 20), and the remaining 20 to 90 degrees is drawn in orange shifted 2.5 right and 2.5
    // up, as a slice pulled out of the pie.
    r.insert(QStringLiteral("wykres_kolowy"), [](QPainter& p) {
        const QRectF k(3, 5, 24, 24);
        p.setPen(Obrys(kNiebieski));
        p.setBrush(Gradient(kNiebieski, 5, 29));
        p.drawPie(k, 90 * 16, 200 * 16);
        p.setPen(Obrys(kZielony));
        p.setBrush(Gradient(kZielony, 5, 29));
        p.drawPie(k, 290 * 16, 90 * 16);
        p.setPen(Obrys(kPomaranczowy));
        p.setBrush(Gradient(kPomaranczowy, 2, 26));
        p.drawPie(k.translated(2.5, -2.5), 20 * 16, 70 * 16);
    });
    // A red data line over the axes with a dashed straight trend line under it.
    r.insert(QStringLiteral("wykres_liniowy"), [](QPainter& p) {
        p.setPen(Kreska(kSzary, 1.6));
        p.drawLine(QPointF(4, 4), QPointF(4, 28));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        QPolygonF l;
        l << QPointF(6, 23) << QPointF(11, 17) << QPointF(16, 20) << QPointF(22, 10) << QPointF(28, 6);
        p.setPen(Kreska(kCzerwony, 2.4));
        p.drawPolyline(l);
        QPolygonF l2;
        l2 << QPointF(6, 25) << QPointF(28, 15);
        QPen trend = Kreska(kFioletowy, 1.4);
        trend.setStyle(Qt::DashLine);
        p.setPen(trend);
        p.drawPolyline(l2);
    });
    // A calculator with a display and a 3 by 3 keypad; only the bottom-right key is orange.
    r.insert(QStringLiteral("kalkulator"), [](QPainter& p) {
        p.setPen(Obrys(kSzary));
        p.setBrush(Gradient(kSzary, 3, 29));
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 3, 3);
        p.setBrush(QColor(0xd8, 0xf0, 0xd0));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(9, 6, 14, 6), 1, 1);
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < 3; ++k) {
                p.setBrush(k == 2 && w == 2 ? kPomaranczowy : QColor(0xf4, 0xf4, 0xf4));
                p.drawRoundedRect(QRectF(9 + k * 5, 14.5 + w * 4.5, 3.6, 3.2), 0.8, 0.8);
            }
    });
    // The second coin and its sign are drawn after the first, so they overlap it in the lower
    // right.
    r.insert(QStringLiteral("waluty"), [](QPainter& p) {
        Moneta(p, QPointF(11, 12), 8.5);
        Tekst(p, QRectF(3, 4, 16, 16), QStringLiteral("€"), kZloty.darker(170), 11);
        Moneta(p, QPointF(21, 21), 8.5, QColor(0xb8, 0xc4, 0xcf));
        Tekst(p, QRectF(13, 13, 16, 16), QStringLiteral("$"), kSzary.darker(150), 11);
    });
    r.insert(QStringLiteral("planer"), [](QPainter& p) {
        Kalendarz(p, QRectF(3, 5, 26, 24), kNiebieski);
        p.setPen(Kreska(kZielony, 3.0));
        QPolygonF v;
        v << QPointF(11, 20) << QPointF(15, 24) << QPointF(23, 14);
        p.drawPolyline(v);
    });
    // An octagon of radius 13 rotated by pi/8 so that its top and bottom edges are flat, with a
    // white bar across the middle.
    r.insert(QStringLiteral("ograniczenia"), [](QPainter& p) {
        QPolygonF o;
        for (int i = 0; i < 8; ++i) {
            const qreal a = M_PI / 8 + i * M_PI / 4;
            o << QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a));
        }
        p.setPen(Obrys(kCzerwony));
        p.setBrush(Gradient(kCzerwony, 3, 29));
        p.drawPolygon(o);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(8, 13.5, 16, 5), 1.5, 1.5);
    });
    // An information mark: a white dot above a rounded white bar on a blue disc.
    r.insert(QStringLiteral("info"), [](QPainter& p) {
        Kolo(p, kNiebieski);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    });
    // A globe: an inner ellipse for the meridian, the two axes, and two shallow arcs for the
    // parallels.
    r.insert(QStringLiteral("www"), [](QPainter& p) {
        Kolo(p, kTurkus);
        p.setPen(Kreska(Qt::white, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10.5, 3.5, 11, 25));
        p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
        p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));
        p.drawArc(QRectF(5, 5, 22, 10), 200 * 16, 140 * 16);
        p.drawArc(QRectF(5, 17, 22, 10), 20 * 16, 140 * 16);
    });
    // A five-pointed star: ten points alternating between radius 13.5 and 5.8, starting at the top
    // (-pi/2) and stepping pi/5, centred slightly low at y 17.
    r.insert(QStringLiteral("ocena"), [](QPainter& p) {
        QPolygonF g;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rr = (i % 2) ? 5.8 : 13.5;
            g << QPointF(16 + rr * std::cos(a), 17 + rr * std::sin(a));
        }
        p.setPen(Obrys(kZloty));
        p.setBrush(Gradient(kZloty, 3, 29));
        p.drawPolygon(g);
    });
    // The bubble and its tail are united into one path so the outline runs round both without a
    // seam where they meet.
    r.insert(QStringLiteral("komentarz"), [](QPainter& p) {
        QPainterPath s;
        s.addRoundedRect(QRectF(3, 4, 26, 18), 5, 5);
        QPainterPath ogon;
        ogon.moveTo(9, 20);
        ogon.lineTo(8, 28);
        ogon.lineTo(16, 20);
        ogon.closeSubpath();
        s = s.united(ogon);
        p.setPen(Obrys(kNiebieski));
        p.setBrush(Gradient(QColor(0x9f, 0xc5, 0xf0), 4, 28));
        p.drawPath(s);
        Linie(p, 8, 24, 10, 2, 5, Qt::white);
    });
    // An envelope: the flap is a polyline from the top corners down to (16, 18).
    r.insert(QStringLiteral("list"), [](QPainter& p) {
        p.setPen(Obrys(kSzary));
        p.setBrush(Gradient(QColor(0xf6, 0xf3, 0xe8), 7, 26));
        p.drawRoundedRect(QRectF(3, 7, 26, 19), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(Kreska(kSzary, 1.3));
        QPolygonF v;
        v << QPointF(4, 8) << QPointF(16, 18) << QPointF(28, 8);
        p.drawPolyline(v);
    });
    r.insert(QStringLiteral("plusik"), [](QPainter& p) {
        p.setPen(Obrys(kCzerwony));
        p.setBrush(Gradient(kCzerwony, 4, 28));
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 5, 5);
        Tekst(p, QRectF(3, 5, 26, 22), QStringLiteral("+1"), Qt::white, 13);
    });
    // A heart traced as four cubic curves from the bottom point round both lobes and back to the
    // bottom point.
    r.insert(QStringLiteral("serce"), [](QPainter& p) {
        QPainterPath s;
        s.moveTo(16, 28);
        s.cubicTo(3, 19, 1, 12, 5, 7);
        s.cubicTo(9, 2, 15, 4, 16, 9);
        s.cubicTo(17, 4, 23, 2, 27, 7);
        s.cubicTo(31, 12, 29, 19, 16, 28);
        p.setPen(Obrys(kCzerwony));
        p.setBrush(Gradient(QColor(0xe8, 0x4a, 0x6a), 4, 28));
        p.drawPath(s);
    });
    // A gift: box, lid, a vertical ribbon over both, and two loops of a bow.
    r.insert(QStringLiteral("prezent"), [](QPainter& p) {
        p.setPen(Obrys(kFioletowy));
        p.setBrush(Gradient(kFioletowy, 12, 29));
        p.drawRect(QRectF(5, 13, 22, 15));
        p.setBrush(Gradient(kFioletowy.lighter(120), 8, 13));
        p.drawRect(QRectF(3, 8.5, 26, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(kZloty);
        p.drawRect(QRectF(14, 8.5, 4, 19.5));
        p.setPen(Kreska(kZloty.darker(120), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(9, 3, 7, 5.5));
        p.drawEllipse(QRectF(16, 3, 7, 5.5));
    });
    r.insert(QStringLiteral("dane"), [](QPainter& p) { Walec(p, kNiebieski); });
    // A page of four list items, each a blue dot and a line; odd lines end 4 units shorter.
    r.insert(QStringLiteral("historia_wersji"), [](QPainter& p) {
        Kartka(p, QRectF(5, 3, 22, 26));
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(kNiebieski);
            p.drawEllipse(QPointF(9.5, 10 + i * 5), 1.4, 1.4);
            p.setPen(Kreska(kSzary.lighter(120), 1.4));
            p.drawLine(QPointF(12.5, 10 + i * 5), QPointF(23 - (i % 2) * 4, 10 + i * 5));
        }
    });
    // A certificate: page with text lines, a red ribbon drawn first and a gold seal over its top.
    r.insert(QStringLiteral("licencja"), [](QPainter& p) {
        Kartka(p, QRectF(4, 3, 21, 26));
        Linie(p, 7, 20, 8, 3, 3.5);
        QPolygonF wst;
        wst << QPointF(20, 22) << QPointF(18, 30) << QPointF(21.5, 28) << QPointF(24, 31) << QPointF(25, 23);
        p.setPen(Obrys(kCzerwony));
        p.setBrush(kCzerwony);
        p.drawPolygon(wst);
        p.setBrush(Gradient(kZloty, 15, 27));
        p.setPen(Obrys(kZloty));
        p.drawEllipse(QPointF(22.5, 21), 5, 5);
    });
    // A gear built from 16 arcs of pi/8 each, alternating teeth (radius 13.5) and gaps (10.5);
    // each run is shortened by 0.08 radians at both ends, so the lineTo joining neighbouring runs
    // draws the slanted flank of a tooth. The hole is subtracted from the path, so it stays
    // transparent rather than being painted over.
    r.insert(QStringLiteral("ustawienia"), [](QPainter& p) {
        QPainterPath z;
        const int zeby = 8;
        for (int i = 0; i < zeby * 2; ++i) {
            const qreal a0 = i * M_PI / zeby;
            const qreal rr = (i % 2) ? 10.5 : 13.5;
            const qreal a1 = a0 + M_PI / zeby;
            QPointF p0(16 + rr * std::cos(a0 + 0.08), 16 + rr * std::sin(a0 + 0.08));
            QPointF p1(16 + rr * std::cos(a1 - 0.08), 16 + rr * std::sin(a1 - 0.08));
            if (i == 0) z.moveTo(p0);
            else z.lineTo(p0);
            z.lineTo(p1);
        }
        z.closeSubpath();
        QPainterPath otwor;
        otwor.addEllipse(QPointF(16, 16), 4.5, 4.5);
        p.setPen(Obrys(kSzary));
        p.setBrush(Gradient(kSzary.lighter(125), 3, 29));
        p.drawPath(z.subtracted(otwor));
    });
    // A book with a page edge along the bottom and two gold title lines.
    r.insert(QStringLiteral("ksiazka"), [](QPainter& p) {
        p.setPen(Obrys(kCzerwony));
        p.setBrush(Gradient(kCzerwony, 4, 28));
        p.drawRoundedRect(QRectF(6, 3, 20, 25), 2, 2);
        p.setBrush(kPapier);
        p.setPen(Obrys(kSzary));
        p.drawRect(QRectF(8, 24, 18, 5));
        p.setPen(Kreska(kZloty, 1.6));
        p.drawLine(QPointF(11, 9), QPointF(22, 9));
        p.drawLine(QPointF(11, 13), QPointF(19, 13));
    });
    // A card with a dark stripe and a gold chip.
    r.insert(QStringLiteral("karta"), [](QPainter& p) {
        p.setPen(Obrys(kNiebieski));
        p.setBrush(Gradient(kNiebieski, 7, 26));
        p.drawRoundedRect(QRectF(2, 7, 28, 19), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x2a, 0x35));
        p.drawRect(QRectF(2.6, 11, 26.8, 4));
        p.setBrush(kZloty);
        p.drawRoundedRect(QRectF(6, 18, 6, 4.5), 1, 1);
    });
    // A terminal: a dark screen with a prompt chevron and a cursor line.
    r.insert(QStringLiteral("sql"), [](QPainter& p) {
        p.setPen(Obrys(kSzary));
        p.setBrush(QColor(0x27, 0x2d, 0x36));
        p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
        p.setPen(Kreska(QColor(0x7c, 0xe0, 0x8a), 2.0));
        QPolygonF v;
        v << QPointF(7, 11) << QPointF(12, 15.5) << QPointF(7, 20);
        p.drawPolyline(v);
        p.drawLine(QPointF(14, 21), QPointF(22, 21));
    });
    r.insert(QStringLiteral("kopia"), [](QPainter& p) {
        Kartka2(p, 0, 0);
        Kartka2(p, 6, 5);
    });
    // The eraser is drawn rotated -35 degrees about the centre between save and restore, so the
    // base line drawn afterwards stays level.
    r.insert(QStringLiteral("wyczysc"), [](QPainter& p) {
        p.save();
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(Obrys(kCzerwony));
        p.setBrush(Gradient(QColor(0xf2, 0x8c, 0x9c), -6, 6));
        p.drawRoundedRect(QRectF(-4, -6, 15, 12), 2, 2);
        p.setBrush(Gradient(QColor(0x8c, 0xb8, 0xf2), -6, 6));
        p.setPen(Obrys(kNiebieski));
        p.drawRoundedRect(QRectF(-13, -6, 10, 12), 2, 2);
        p.restore();
        p.setPen(Kreska(kSzary, 1.4));
        p.drawLine(QPointF(5, 29), QPointF(28, 29));
    });
    // A tree: connector lines first, then three blocks over them, so the lines meet the blocks
    // without showing through.
    r.insert(QStringLiteral("struktura"), [](QPainter& p) {
        p.setPen(Kreska(kSzary, 1.5));
        p.drawLine(QPointF(9, 10), QPointF(9, 25));
        p.drawLine(QPointF(9, 17), QPointF(17, 17));
        p.drawLine(QPointF(9, 25), QPointF(17, 25));
        const QRectF bloki[] = {QRectF(4, 3, 10, 7), QRectF(17, 14, 11, 6), QRectF(17, 22, 11, 6)};
        const QColor kolory[] = {kNiebieski, kZielony, kPomaranczowy};
        for (int i = 0; i < 3; ++i) {
            p.setPen(Obrys(kolory[i]));
            p.setBrush(Gradient(kolory[i], bloki[i].top(), bloki[i].bottom()));
            p.drawRoundedRect(bloki[i], 1.5, 1.5);
        }
    });
    // An eye outline made of two quadratic curves, with the iris and pupil drawn on top.
    r.insert(QStringLiteral("widok"), [](QPainter& p) {
        QPainterPath oko;
        oko.moveTo(2, 16);
        oko.quadTo(16, 2, 30, 16);
        oko.quadTo(16, 30, 2, 16);
        p.setPen(Obrys(kSzary));
        p.setBrush(Qt::white);
        p.drawPath(oko);
        Kolo(p, kNiebieski, QRectF(10.5, 10.5, 11, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1b, 0x24, 0x30));
        p.drawEllipse(QPointF(16, 16), 2.6, 2.6);
    });
    // A folder: the back with its tab, then a slanted front drawn over it.
    r.insert(QStringLiteral("folder"), [](QPainter& p) {
        QPainterPath s;
        s.moveTo(3, 8);
        s.lineTo(12, 8);
        s.lineTo(14, 11);
        s.lineTo(29, 11);
        s.lineTo(29, 27);
        s.lineTo(3, 27);
        s.closeSubpath();
        p.setPen(Obrys(kZloty));
        p.setBrush(Gradient(kZloty, 8, 27));
        p.drawPath(s);
        QPolygonF przod;
        przod << QPointF(6, 15) << QPointF(31, 15) << QPointF(28, 27) << QPointF(3, 27);
        p.setBrush(Gradient(kZloty.lighter(115), 15, 27));
        p.drawPolygon(przod);
    });
    // A warning triangle with an exclamation bar and dot.
    r.insert(QStringLiteral("ostrzezenie"), [](QPainter& p) {
        QPainterPath t;
        t.moveTo(16, 3);
        t.lineTo(30, 28);
        t.lineTo(2, 28);
        t.closeSubpath();
        p.setPen(Obrys(kZloty, 1.5));
        p.setBrush(Gradient(kZloty, 3, 28));
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x33, 0x2b, 0x12));
        p.drawRoundedRect(QRectF(14.6, 11, 2.8, 10), 1.2, 1.2);
        p.drawEllipse(QPointF(16, 24.3), 1.7, 1.7);
    });
    // The shackle arc and legs are drawn before the body, so the body covers their lower ends.
    r.insert(QStringLiteral("klodka"), [](QPainter& p) {
        p.setPen(Kreska(kSzary, 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 14));
        p.drawLine(QPointF(23, 11), QPointF(23, 14));
        p.setPen(Obrys(kZloty));
        p.setBrush(Gradient(kZloty, 13, 29));
        p.drawRoundedRect(QRectF(5, 13, 22, 16), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x3a, 0x10));
        p.drawEllipse(QPointF(16, 19.5), 2.2, 2.2);
        p.drawRect(QRectF(15.2, 20, 1.6, 5));
    });
    // Four squares in a 2 by 2 grid in four colours.
    r.insert(QStringLiteral("moduly"), [](QPainter& p) {
        const QRectF kl[] = {QRectF(4, 4, 11, 11), QRectF(17, 4, 11, 11), QRectF(4, 17, 11, 11), QRectF(17, 17, 11, 11)};
        const QColor kolory[] = {kNiebieski, kZielony, kPomaranczowy, kFioletowy};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Obrys(kolory[i]));
            p.setBrush(Gradient(kolory[i], kl[i].top(), kl[i].bottom()));
            p.drawRoundedRect(kl[i], 2.5, 2.5);
        }
    });
    // A grey tile with a question mark.
    r.insert(QStringLiteral("modul_brak"), [](QPainter& p) {
        p.setPen(Obrys(kSzary));
        p.setBrush(Gradient(QColor(0xcf, 0xd4, 0xda), 4, 28));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 4, 4);
        Tekst(p, QRectF(4, 4, 24, 24), QStringLiteral("?"), kSzary.darker(140), 16);
    });
    // A calendar whose day grid is covered by a blank rectangle before the number is written.
    r.insert(QStringLiteral("dzis"), [](QPainter& p) {
        Kalendarz(p, QRectF(3, 5, 26, 24), kCzerwony);
        p.setPen(Qt::NoPen);
        p.setBrush(kPapier);
        p.drawRect(QRectF(5, 12, 22, 15));
        Tekst(p, QRectF(3, 11, 26, 18), QStringLiteral("1"), kCzerwony.darker(120), 13);
    });
    // A wand: dark shaft with a white tip, and a star of eight points alternating radius 6.5 and
    // 2.5 centred at (23, 9).
    r.insert(QStringLiteral("kreator"), [](QPainter& p) {
        p.setPen(Kreska(QColor(0x3a, 0x30, 0x50), 3.2));
        p.drawLine(QPointF(5, 28), QPointF(20, 13));
        p.setPen(Kreska(Qt::white, 3.2));
        p.drawLine(QPointF(18, 15), QPointF(20, 13));
        QPolygonF g;
        for (int i = 0; i < 8; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 4;
            const qreal rr = (i % 2) ? 2.5 : 6.5;
            g << QPointF(23 + rr * std::cos(a), 9 + rr * std::sin(a));
        }
        p.setPen(Obrys(kZloty));
        p.setBrush(kZloty);
        p.drawPolygon(g);
    });
    // The handle is drawn before the lens so the lens covers its inner end; the minus version
    // below differs only in the sign.
    r.insert(QStringLiteral("powieksz"), [](QPainter& p) {
        p.setPen(Kreska(kSzary.darker(120), 3.6));
        p.drawLine(QPointF(20, 20), QPointF(28, 28));
        Kolo(p, QColor(0xdd, 0xea, 0xf7), QRectF(3, 3, 20, 20));
        Plus(p, QPointF(13, 13), 5, kNiebieski.darker(120), 2.4);
    });
    r.insert(QStringLiteral("pomniejsz"), [](QPainter& p) {
        p.setPen(Kreska(kSzary.darker(120), 3.6));
        p.drawLine(QPointF(20, 20), QPointF(28, 28));
        Kolo(p, QColor(0xdd, 0xea, 0xf7), QRectF(3, 3, 20, 20));
        p.setPen(Kreska(kNiebieski.darker(120), 2.4));
        p.drawLine(QPointF(8, 13), QPointF(18, 13));
    });
    // A rounded blue tile with a coin and a letter.
    r.insert(QStringLiteral("kasomir"), [](QPainter& p) {
        p.setPen(Obrys(kNiebieski));
        p.setBrush(Gradient(kNiebieski, 2, 30));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
        Moneta(p, QPointF(16, 16), 9);
        Tekst(p, QRectF(7, 7, 18, 18), QStringLiteral("K"), kZloty.darker(180), 12);
    });
    return r;
}

// A function-local static, so the table is built on the first call (initialised once even when
// threads race, as C++ guarantees for such statics) and every later call returns the same table.
const QHash<QString, TRysunek>& Wszystkie() {
    static const QHash<QString, TRysunek> rysunki = Rysunki();
    return rysunki;
}

// The pixel size is rozmiar * dpr, rounded and at least 1, and the painter is scaled so that the
// canvas of 32 units fills it: size 24 at dpr 1.5 gives 36 pixels and a scale of 1.125. The pixmap
// is first filled transparent so anything not painted stays see-through. An unknown kind is drawn
// as a small grey disc from 10 to 22. The painter is ended before the device pixel ratio is set,
// so the returned pixmap reports rozmiar as its logical size.
QPixmap Narysuj(const QString& rodzaj, int rozmiar, qreal dpr) {
    const int piksele = qMax(1, qRound(rozmiar * dpr));
    QPixmap obraz(piksele, piksele);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(piksele / 32.0, piksele / 32.0);
    const auto& rys = Wszystkie();
    auto it = rys.find(rodzaj);
    if (it != rys.end()) {
        it.value()(p);
    } else {
        Kolo(p, kSzary, QRectF(10, 10, 12, 12));
    }
    p.end();
    obraz.setDevicePixelRatio(dpr);
    return obraz;
}

}  // namespace

namespace Ikony {

// Cached per kind for the life of the program: the first request draws seven pixmaps from 16 to 64
// pixels at a ratio of 1, and QIcon picks among them by requested size. An unknown kind is cached
// too, holding its fallback discs.
QIcon Ikona(const QString& rodzaj) {
    static QHash<QString, QIcon> pamiec;
    auto it = pamiec.find(rodzaj);
    if (it != pamiec.end()) return it.value();
    QIcon ikona;
    for (int rozmiar : {16, 20, 24, 32, 40, 48, 64}) ikona.addPixmap(Narysuj(rodzaj, rozmiar, 1.0));
    pamiec.insert(rodzaj, ikona);
    return ikona;
}

// A single pixmap, drawn afresh on every call.
QPixmap Obraz(const QString& rodzaj, int rozmiar) { return Narysuj(rodzaj, rozmiar, 1.0); }

// The keys of the drawings table, sorted with QStringList's default case-sensitive comparison.
QStringList Rodzaje() {
    QStringList lista = Wszystkie().keys();
    lista.sort();
    return lista;
}

}  // namespace Ikony
