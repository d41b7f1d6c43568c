/*
 * Paints the grid's horizontal header from row 0 of the model. Each section gets a gradient
 * background, then an optional drop-down or filter button at its right end, a sort triangle, and
 * either marked-up title text or a progress bar. Presses on that button are turned into signals
 * and are kept from QHeaderView. The button, filter and highlight toggles only repaint the
 * viewport, so paintSection and sectionSizeFromContents read them, and the model's sort state, on
 * every pass. TGridListaFiltru is a popup check list whose first item ticks or clears all the
 * others and which reports every user change through its callback.
 */
#include "ui/grid/GridNaglowek.h"

#include "ui/grid/GridModel.h"
#include "ui/grid/GridZnaczniki.h"

#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Width in pixels of the drop-down button; the painted button, its hit area and the width reserved
// for it in sectionSizeFromContents are all built from this value.
constexpr int kSzerokoscPrzycisku = 16;
// First item of the filter popup; Zmieniono recognises it by its position 0, not by this text.
const QString kWszystkie = QStringLiteral("(Wszystkie)");

}  // namespace

// Sections stay clickable so presses outside the button still reach QHeaderView's own handling.
// highlightSections is off so the table's selection never changes how titles look. The minimum
// size of 8 lets a column be narrowed well below the button width.
TGridNaglowek::TGridNaglowek(TGridModel* model, QWidget* rodzic)
    : QHeaderView(Qt::Horizontal, rodzic), fModel(model) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(8);
}

// The equality check skips a repaint when nothing changes; buttons appear wherever this flag or
// the filter flag is on (see MaPrzycisk).
void TGridNaglowek::UstawPrzyciski(bool wlaczone) {
    if (fPrzyciski == wlaczone) return;
    fPrzyciski = wlaczone;
    viewport()->update();
}

// With filters on, the same button emits FiltrKlikniety instead of PrzyciskKlikniety, and its
// triangle is tinted while the column has a filter.
void TGridNaglowek::UstawPrzyciskiFiltrow(bool wlaczone) {
    if (fFiltry == wlaczone) return;
    fFiltry = wlaczone;
    viewport()->update();
}

// At most one column is highlighted; -1 matches no section, so nothing is highlighted.
void TGridNaglowek::Podswietl(int kol) {
    if (fPodswietlona == kol) return;
    fPodswietlona = kol;
    viewport()->update();
}

// Columns with an index below the model's FixedCols() never get a button; with FixedCols() of 1,
// column 0 has none and column 1 has one if either flag is on.
bool TGridNaglowek::MaPrzycisk(int kol) const {
    return (fPrzyciski || fFiltry) && kol >= fModel->FixedCols();
}

// Hidden or button-less columns get an empty rect, so contains() in mousePressEvent fails for
// them. sectionViewportPosition follows horizontal scrolling. Example: a section at 100 that is 80
// wide gives x = 100 + 80 - 16 - 1 = 163.
QRect TGridNaglowek::ProstokatPrzycisku(int kol) const {
    if (!MaPrzycisk(kol) || isSectionHidden(kol)) return {};
    const int x = sectionViewportPosition(kol) + sectionSize(kol) - kSzerokoscPrzycisku - 1;
    return QRect(x, 2, kSzerokoscPrzycisku, height() - 4);
}

// The button and the sort indicator each pull the right edge of `tekst` leftwards, so the title
// never runs under them; the outer save/restore keeps pen, brush and hints from leaking into the
// next section.
void TGridNaglowek::paintSection(QPainter* p, const QRect& r, int kol) const {
    if (!r.isValid()) return;
    p->save();
    const bool podswietlona = kol == fPodswietlona;
    // The gradient runs top to bottom; the highlighted column gets a different pair of colours.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (podswietlona) {
        g.setColorAt(0, QColor(0xFF, 0xF4, 0xC0));
        g.setColorAt(1, QColor(0xFF, 0xE0, 0x80));
    } else {
        g.setColorAt(0, QColor(0xF8, 0xF9, 0xFB));
        g.setColorAt(1, QColor(0xE4, 0xE7, 0xEC));
    }
    p->fillRect(r, g);
    p->setPen(QColor(0xC0, 0xC4, 0xCC));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());

    // Title text keeps 4 px from the sides and 1 px from the top and bottom of the section.
    QRect tekst = r.adjusted(4, 1, -4, -1);
    if (MaPrzycisk(kol)) {
        // The button sits at the right end of the section, 2 px below its top and 2 px above its
        // bottom.
        const QRect b(r.right() - kSzerokoscPrzycisku - 1, r.top() + 2, kSzerokoscPrzycisku, r.height() - 4);
        QLinearGradient gb(b.topLeft(), b.bottomLeft());
        gb.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        gb.setColorAt(1, QColor(0xD8, 0xDC, 0xE4));
        p->fillRect(b, gb);
        p->setPen(QColor(0xA0, 0xA6, 0xB0));
        p->drawRect(b.adjusted(0, 0, -1, -1));
        p->setRenderHint(QPainter::Antialiasing);
        // A filter counts as active when the model's FilterValues for the column tests true or its
        // FilterCondition is non-empty. This matters only while filter buttons are on.
        const bool aktywnyFiltr = fFiltry && (fModel->FilterValues(kol) || !fModel->FilterCondition(kol).isEmpty());
        p->setBrush(aktywnyFiltr ? QColor(0x20, 0x60, 0xD0) : QColor(0x40, 0x40, 0x40));
        p->setPen(Qt::NoPen);
        // The triangle points down; it is 8 px wide and 5 px tall around the button's centre.
        const QPointF c = QRectF(b).center();
        const QPointF trojkat[3] = {QPointF(c.x() - 4, c.y() - 2), QPointF(c.x() + 4, c.y() - 2),
                                    QPointF(c.x(), c.y() + 3)};
        p->drawPolygon(trojkat, 3);
        // Antialiasing is switched off again so the sort indicator's surroundings and the text
        // keep the header's plain rendering.
        p->setRenderHint(QPainter::Antialiasing, false);
        // The title ends 3 px left of the button.
        tekst.setRight(b.left() - 3);
    }
    if (fModel->SortColumn() == kol) {
        // Sort indicator: a small triangle pointing up (ascending) or down.
        const int x = tekst.right() - 8;
        const int y = r.center().y();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x60, 0x60, 0x60));
        const bool rosnaco = fModel->SortAscending();
        // Ascending puts the base at y+2 and the tip at y-3 (pointing up); descending mirrors both
        // around the centre line.
        const QPointF t[3] = {QPointF(x, y + (rosnaco ? 2 : -2)), QPointF(x + 8, y + (rosnaco ? 2 : -2)),
                              QPointF(x + 4, y + (rosnaco ? -3 : 3))};
        p->drawPolygon(t, 3);
        p->restore();
        // Example: with tekst.right() at 200, the triangle spans x 192..200 and the title then
        // ends at 189.
        tekst.setRight(x - 3);
    }
    const QString t = fModel->DisplayText(kol, 0);
    // The bar fraction is value over maximum, forced into 0..1. A zero maximum, NaN or infinity
    // gives an empty bar. Example: 30 of 120 in a 101-px frame is 0.25 × 101 = 25.25, rounded to
    // 25 px. The text over the bar has its tags stripped.
    if (fModel->HasProgress(kol, 0)) {
        // A bar in a title cell (reports), drawn as in the body.
        const TWygladPelny a = fModel->Appearance(kol, 0);
        const QRect ramka = r.adjusted(2, 2, -3, -3);
        p->fillRect(ramka, Qt::white);
        const double udzial = a.maksPaska != 0 ? a.wartoscPaska / a.maksPaska : 0.0;
        const double u = std::clamp(std::isfinite(udzial) ? udzial : 0.0, 0.0, 1.0);
        const int w = int(std::lround(u * ramka.width()));
        if (w > 0) p->fillRect(QRect(ramka.left(), ramka.top(), w, ramka.height()), a.kolorPaska);
        p->setPen(QColor(0x90, 0x90, 0x90));
        p->drawRect(ramka);
        p->setPen(Qt::black);
        p->drawText(ramka, Qt::AlignCenter | Qt::TextSingleLine, GridZnaczniki::BezZnacznikow(t));
    } else if (!t.isEmpty())
        GridZnaczniki::Rysuj(*p, tekst, GridZnaczniki::Parsuj(t), font(), palette().color(QPalette::ButtonText),
                             Qt::AlignLeft | Qt::AlignVCenter);
    p->restore();
}

// Example: a title 60 px wide with a button and the sort indicator needs 60 + 12 + 20 + 12 = 104
// px. The height is the taller of the marked-up text and one font line, plus 8. SzerokoscTytulu
// reads its width from here.
QSize TGridNaglowek::sectionSizeFromContents(int kol) const {
    const QSize s = GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(fModel->DisplayText(kol, 0)), font());
    int w = s.width() + 12;
    if (MaPrzycisk(kol)) w += kSzerokoscPrzycisku + 4;
    if (fModel->SortColumn() == kol) w += 12;
    return {w, std::max(s.height(), fontMetrics().height()) + 8};
}

void TGridNaglowek::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    const int kol = logicalIndexAt(pt);
    // A left press inside the button emits exactly one signal and returns before QHeaderView sees
    // it, so no section press or resize starts. fPrzycisniety makes the matching release be
    // swallowed too.
    if (e->button() == Qt::LeftButton && kol >= 0 && ProstokatPrzycisku(kol).contains(pt)) {
        fPrzycisniety = true;
        e->accept();
        if (fFiltry) Q_EMIT FiltrKlikniety(kol);
        else Q_EMIT PrzyciskKlikniety(kol);
        return;
    }
    // Any other press clears the flag so its release reaches QHeaderView normally.
    fPrzycisniety = false;
    QHeaderView::mousePressEvent(e);
}

// Swallows the release ending a button press, so it is not also handled as a click on the section.
void TGridNaglowek::mouseReleaseEvent(QMouseEvent* e) {
    if (fPrzycisniety) {
        fPrzycisniety = false;
        e->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(e);
}

// ---- check-list popup -------------------------------------------------------------------------

TGridListaFiltru::TGridListaFiltru(QWidget* rodzic, const QStringList& wartosci,
                                   const std::optional<QStringList>& zaznaczone,
                                   std::function<void(const QStringList&, bool)> naZmiane)
    : QFrame(rodzic, Qt::Popup), fLista(new QListWidget(this)), fNaZmiane(std::move(naZmiane)) {
    // Qt::Popup closes on a click outside, and WA_DeleteOnClose then deletes the frame. The
    // pointer returned by Lista() is only good until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addWidget(fLista);
    // The items are filled with fBlokada on and before itemChanged is connected, so building the
    // list never calls naZmiane.
    fBlokada = true;
    // No list (nullopt) ticks every value. A present but empty list ticks none.
    const bool wszystkie = !zaznaczone.has_value();
    auto* w = new QListWidgetItem(kWszystkie, fLista);
    w->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    bool wszystkieZaznaczone = true;
    for (const QString& t : wartosci) {
        auto* e = new QListWidgetItem(t, fLista);
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool z = wszystkie || zaznaczone->contains(t);
        wszystkieZaznaczone = wszystkieZaznaczone && z;
        e->setCheckState(z ? Qt::Checked : Qt::Unchecked);
    }
    // "(Wszystkie)" is ticked only when every value is; with no values at all it starts ticked.
    w->setCheckState(wszystkieZaznaczone ? Qt::Checked : Qt::Unchecked);
    fBlokada = false;
    connect(fLista, &QListWidget::itemChanged, this, &TGridListaFiltru::Zmieniono);
}

// Ticking or clearing "(Wszystkie)" copies its state to every value. Then the ticked values are
// collected in list order, and "(Wszystkie)" is re-derived from them. Example: with A, B, C all
// ticked, unticking B hands [A, C] and false to the callback and unticks "(Wszystkie)".
void TGridListaFiltru::Zmieniono(QListWidgetItem* element) {
    if (fBlokada) return;
    fBlokada = true;
    // fBlokada stops the setCheckState calls below from re-entering this method through
    // itemChanged.
    QListWidgetItem* wszystkie = fLista->item(0);
    if (element == wszystkie) {
        for (int i = 1; i < fLista->count(); ++i) fLista->item(i)->setCheckState(wszystkie->checkState());
    }
    QStringList zaznaczone;
    bool komplet = true;
    for (int i = 1; i < fLista->count(); ++i) {
        if (fLista->item(i)->checkState() == Qt::Checked) zaznaczone.append(fLista->item(i)->text());
        else komplet = false;
    }
    wszystkie->setCheckState(komplet ? Qt::Checked : Qt::Unchecked);
    fBlokada = false;
    // The callback runs after the block is lifted, so it may change items or close the popup.
    if (fNaZmiane) fNaZmiane(zaznaczone, komplet);
}
