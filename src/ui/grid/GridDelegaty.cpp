/*
 * Draws every grid cell from the model's combined appearance, measures cell content, toggles check
 * boxes by mouse and keyboard, and builds the in-place editor matching the cell's editor kind.
 * Each entry point first maps the view row to a real row with RealRow and stops, or returns an
 * empty result, when that row is negative. createEditor tags the editor with its kind and date
 * pattern as dynamic properties. setEditorData and setModelData read them back. The edited text
 * returns through the model's setData.
 */
#include "ui/grid/GridDelegaty.h"

#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/GridZnaczniki.h"
#include "util/DataICzas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// A decimal spin that reads a point as the decimal comma, as the program's number cells do.
class TSpinDziesietny : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // The text is passed by reference, so a typed point is replaced in the editor itself: typing
    // "4.5" in the Polish locale shows "4,5" before validation.
    QValidator::State validate(QString& tekst, int& pozycja) const override {
        tekst.replace(QLatin1Char('.'), locale().decimalPoint());
        return QDoubleSpinBox::validate(tekst, pozycja);
    }
    // Same point-to-comma swap as validate, done on a copy so a value can still be read from text
    // that holds a point.
    double valueFromText(const QString& tekst) const override {
        QString t = tekst;
        t.replace(QLatin1Char('.'), locale().decimalPoint());
        return QDoubleSpinBox::valueFromText(t);
    }
    // A step of the arrows (buttons, keys, wheel) is taken at once; typing when the editor closes.
    std::function<void()> poKroku;
    // poKroku is set by createEditor to commit the value and flush the edit, so a step of the
    // arrows reaches the cell while the editor stays open.
    void stepBy(int kroki) override {
        QDoubleSpinBox::stepBy(kroki);
        if (poKroku) poKroku();
    }
};

// Names of the dynamic properties createEditor sets on every editor, read by setEditorData and
// setModelData.
const char* const kRodzaj = "kasomirRodzaj";
const char* const kFormat = "kasomirFormat";
// Background of fixed cells without their own colour, and the colour of the right and bottom lines
// drawn round them.
const QColor kKolorStaly(0xEE, 0xF0, 0xF4);
const QColor kLiniaStala(0xC8, 0xCC, 0xD4);

// The check box side comes from the style's indicator width, so drawing (ProstokatPola) and hit
// testing (editorEvent) use the same square.
int RozmiarPola() { return QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth); }

}  // namespace

TGridDelegat::TGridDelegat(TGrid* grid, TGridModel* model)
    : QStyledItemDelegate(grid), fGrid(grid), fModel(model) {}

// With text in the cell the box sits 3 px from the left and the text follows it. Without text the
// box follows the horizontal alignment: centred when centred or when no flag is set. Example: left
// 0, width 100, side 13 gives x = (100 - 13) / 2 = 43. The box is always centred vertically.
QRect TGridDelegat::ProstokatPola(const QRect& r, const TWygladPelny& a) {
    const int s = RozmiarPola();
    int x = r.left() + 3;
    if (a.tekst.isEmpty()) {
        const Qt::Alignment h = a.wyrownanie & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight) x = r.right() - s - 3;
        else if (h & Qt::AlignHCenter || !h) x = r.left() + (r.width() - s) / 2;
    }
    return QRect(x, r.top() + (r.height() - s) / 2, s, s);
}

// Background precedence: selection colour over the cell's own colour over the base colour, except
// fixed cells, which never take the selection colour and fall back to the grey. After the
// background and marker, a graphic, a progress bar, or a box with optional text is drawn, and each
// returns early.
void TGridDelegat::RysujKomorke(QPainter& p, const QRect& r, const TWygladPelny& a, const QFont& czcionka,
                                const QPalette& paleta, bool zaznaczona, const QColor& kolorZaznaczenia,
                                bool znacznik) {
    QColor tlo = a.tlo.isValid() ? a.tlo : paleta.color(QPalette::Base);
    if (a.stala && !a.tlo.isValid()) tlo = kKolorStaly;
    if (zaznaczona && !a.stala) tlo = kolorZaznaczenia;
    p.fillRect(r, tlo);
    if (a.stala) {
        p.setPen(kLiniaStala);
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (znacznik && a.znacznik) {
        // The row-modified marker: a red wedge at the left edge.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        // Wedge height is capped at 10 and kept 4 px below the cell height: a 20 px row gives h =
        // 10, top at y = top + 5, tip at left + 7.
        const int h = std::min(r.height() - 4, 10);
        const int y = r.top() + (r.height() - h) / 2;
        const QPointF klin[3] = {QPointF(r.left() + 2, y), QPointF(r.left() + 2 + h / 2.0, y + h / 2.0),
                                 QPointF(r.left() + 2, y + h)};
        p.drawPolygon(klin, 3);
        p.restore();
    }
    // A graphic fills the cell less one pixel on the left and ends the drawing, so no text, bar or
    // box is drawn with it.
    if (a.grafika) {
        a.grafika->Rysuj(p, r.adjusted(1, 0, 0, 0), zaznaczona);
        return;
    }
    QRect tekst = r.adjusted(3, 0, -3, 0);
    if (a.pasek) {
        const QRect ramka = r.adjusted(2, 2, -3, -3);
        p.fillRect(ramka, Qt::white);
        // A zero maximum gives share 0, and a non-finite share draws an empty bar. Example: 30 of
        // 120 in an 81 px frame gives 0.25, a 20 px fill and the caption "25%". The caption uses
        // the unclamped share, so 150 of 100 shows "150%" over a full bar.
        const double udzial = a.maksPaska != 0 ? a.wartoscPaska / a.maksPaska : 0.0;
        const double u = std::clamp(std::isfinite(udzial) ? udzial : 0.0, 0.0, 1.0);
        const int w = int(std::lround(u * ramka.width()));
        if (w > 0) p.fillRect(QRect(ramka.left(), ramka.top(), w, ramka.height()), a.kolorPaska);
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ramka);
        const QString procent = a.tekst.isEmpty()
                                    ? QString::number(std::lround(udzial * 100.0)) + QStringLiteral("%")
                                    : GridZnaczniki::BezZnacznikow(a.tekst);
        p.setFont(czcionka);
        p.setPen(Qt::black);
        p.drawText(ramka, Qt::AlignCenter | Qt::TextSingleLine, procent);
        return;
    }
    // poleWyboru of 0 or more means the cell has a box, and a nonzero value draws it checked. Any
    // text then starts 4 px right of the box.
    if (a.poleWyboru >= 0) {
        QStyleOptionButton o;
        o.rect = ProstokatPola(r, a);
        o.state = QStyle::State_Enabled | (a.poleWyboru ? QStyle::State_On : QStyle::State_Off);
        o.palette = paleta;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p);
        if (a.tekst.isEmpty()) return;
        tekst.setLeft(o.rect.right() + 4);
    }
    if (a.tekst.isEmpty()) return;
    QFont f(czcionka);
    if (a.pogrubienie) f.setBold(true);
    const QColor kolor = a.kolorTekstu.isValid() ? a.kolorTekstu : paleta.color(QPalette::Text);
    GridZnaczniki::Rysuj(p, tekst, GridZnaczniki::Parsuj(a.tekst), f, kolor, a.wyrownanie);
}

// A graphic's width stands alone. Text gets 8 px of padding, a box adds its side plus 8, and a bar
// needs at least 80. Example: 50 px of text beside a 13 px box gives 58 + 21 = 79.
int TGridDelegat::SzerokoscTresci(const TWygladPelny& a, const QFont& czcionka) {
    if (a.grafika) return a.grafika->Rozmiar().width();
    int w = 0;
    if (!a.tekst.isEmpty()) {
        QFont f(czcionka);
        if (a.pogrubienie) f.setBold(true);
        w = GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(a.tekst), f).width() + 8;
    }
    if (a.poleWyboru >= 0) w += RozmiarPola() + 8;
    if (a.pasek) w = std::max(w, 80);
    return w;
}

// A RysujKomorke hook gets a background already filled with the cell's own or base colour, or the
// selection colour for a selected non-fixed cell. Returning true ends painting. Returning false
// falls through to the standard drawing, which paints over the background again.
void TGridDelegat::paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const {
    const int kol = indeks.column();
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0) return;
    const TWygladPelny a = fModel->Appearance(kol, wiersz);
    // With ShowSelection off, selected cells paint as unselected and no dotted focus frame is
    // drawn.
    const bool zaznaczona = fGrid->ShowSelection() && (opcja.state & QStyle::State_Selected);
    p->save();
    const THookiGridu& h = fModel->Hooki();
    if (h.RysujKomorke) {
        QColor tlo = a.tlo.isValid() ? a.tlo : opcja.palette.color(QPalette::Base);
        if (zaznaczona && !a.stala) tlo = fGrid->SelectionColor();
        p->fillRect(opcja.rect, tlo);
        if (h.RysujKomorke(*p, opcja.rect, kol, wiersz)) {
            p->restore();
            return;
        }
    }
    // kol == 0 passes the marker flag, so the modified-row wedge appears only in the numbering
    // column.
    RysujKomorke(*p, opcja.rect, a, opcja.font, opcja.palette, zaznaczona, fGrid->SelectionColor(), kol == 0);
    if (fGrid->ShowSelection() && (opcja.state & QStyle::State_HasFocus) && !a.stala) {
        p->setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(opcja.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

// Height is the marked-up text's height plus 6. Width is SzerokoscTresci, which for a graphic is
// the graphic's width alone.
QSize TGridDelegat::sizeHint(const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const {
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0) return {};
    const TWygladPelny a = fModel->Appearance(indeks.column(), wiersz);
    QFont f(opcja.font);
    if (a.pogrubienie) f.setBold(true);
    const QSize s = GridZnaczniki::Rozmiar(GridZnaczniki::Parsuj(a.tekst), f);
    return {SzerokoscTresci(a, opcja.font), s.height() + 6};
}

// Only cells that have a check box are handled here; every other cell gets the default behaviour.
// A left press or double-click on the hit area of an editable cell is consumed, so the view starts
// no editor. The release then toggles the box. Space or Select toggles it from the keyboard.
bool TGridDelegat::editorEvent(QEvent* zdarzenie, QAbstractItemModel* model, const QStyleOptionViewItem& opcja,
                               const QModelIndex& indeks) {
    const int kol = indeks.column();
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0 || !fModel->HasCheckBox(kol, wiersz)) {
        return QStyledItemDelegate::editorEvent(zdarzenie, model, opcja, indeks);
    }
    const TWygladPelny a = fModel->Appearance(kol, wiersz);
    const QRect pole = ProstokatPola(opcja.rect, a);
    // With text beside it only the box itself reacts; an empty cell reacts as a whole.
    auto trafiony = [&](const QPoint& pt) { return a.tekst.isEmpty() ? opcja.rect.contains(pt) : pole.contains(pt); };
    switch (zdarzenie->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(zdarzenie);
            return m->button() == Qt::LeftButton && trafiony(m->position().toPoint()) &&
                   fModel->CanEditCell(kol, wiersz);
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(zdarzenie);
            if (m->button() != Qt::LeftButton || !trafiony(m->position().toPoint())) return false;
            return fModel->ToggleCheckBox(kol, wiersz);
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(zdarzenie);
            if (k->key() != Qt::Key_Space && k->key() != Qt::Key_Select) return false;
            return fModel->ToggleCheckBox(kol, wiersz);
        }
        default: return false;
    }
}

// Returns no editor for cells the model forbids and for the kinds Brak and PoleWyboru, whose boxes
// toggle in editorEvent. The const_cast lets the lambdas below emit the delegate's signals from
// this const method.
QWidget* TGridDelegat::createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcja,
                                    const QModelIndex& indeks) const {
    Q_UNUSED(opcja);
    const int kol = indeks.column();
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0 || !fModel->CanEditCell(kol, wiersz)) return nullptr;
    const TEdytorKomorki e = fModel->CellEditor(kol, wiersz);
    auto* self = const_cast<TGridDelegat*>(this);
    QWidget* edytor = nullptr;
    switch (e.rodzaj) {
        case TRodzajEdytora::Brak:
        case TRodzajEdytora::PoleWyboru: return nullptr;
        case TRodzajEdytora::Tekst:
        case TRodzajEdytora::LiczbaDodatnia:
        case TRodzajEdytora::LiczbaZeZnakiem: {
            auto* le = new QLineEdit(rodzic);
            le->setFrame(false);
            if (e.maksDlugosc > 0) le->setMaxLength(e.maksDlugosc);
            // Positive numbers accept digits and spaces with one optional decimal point or comma:
            // "1 250,5" passes, "1.2.3" does not. The signed form also allows one leading minus.
            // Both accept an empty text.
            if (e.rodzaj == TRodzajEdytora::LiczbaDodatnia)
                le->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("^[0-9 ]*([.,][0-9]*)?$")), le));
            else if (e.rodzaj == TRodzajEdytora::LiczbaZeZnakiem)
                le->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("^-?[0-9 ]*([.,][0-9]*)?$")), le));
            if (e.rodzaj != TRodzajEdytora::Tekst) le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edytor = le;
            break;
        }
        case TRodzajEdytora::Lista: {
            auto* cb = new QComboBox(rodzic);
            cb->setEditable(false);
            cb->addItems(e.elementy);
            cb->setMaxVisibleItems(15);
            // Choosing an item stores it at once.
            connect(cb, &QComboBox::activated, self, [self, cb](int) {
                Q_EMIT self->commitData(cb);
                Q_EMIT self->closeEditor(cb, QAbstractItemDelegate::NoHint);
            });
            edytor = cb;
            break;
        }
        case TRodzajEdytora::DataCzas: {
            auto* de = new QDateTimeEdit(rodzic);
            de->setCalendarPopup(true);
            de->setDisplayFormat(GridFormat::WzorzecDaty(e.formatDaty));
            // A day clicked in the calendar is stored at once, but the editor stays open until it
            // loses focus or is closed.
            if (QCalendarWidget* kal = de->calendarWidget()) {
                kal->setFirstDayOfWeek(Qt::Monday);
                connect(kal, &QCalendarWidget::clicked, self, [self, de](const QDate&) { Q_EMIT self->commitData(de); });
            }
            edytor = de;
            break;
        }
        case TRodzajEdytora::Spin: {
            auto* sb = new QSpinBox(rodzic);
            sb->setRange(e.minimum, e.maksimum);
            edytor = sb;
            break;
        }
        case TRodzajEdytora::SpinDziesietny: {
            auto* sb = new TSpinDziesietny(rodzic);
            // The Polish locale without group separators shows a decimal comma and no thousands
            // spaces. Steps are 0.25 with two decimals.
            QLocale polski(QLocale::Polish, QLocale::Poland);
            polski.setNumberOptions(QLocale::OmitGroupSeparator);
            sb->setLocale(polski);
            sb->setDecimals(2);
            sb->setSingleStep(0.25);
            sb->setRange(e.minimum, e.maksimum);
            sb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The result follows each click on the arrows, with the editor still open.
            TGridModel* model = fModel;
            sb->poKroku = [self, sb, model] {
                Q_EMIT self->commitData(sb);
                model->FlushEdit();
            };
            edytor = sb;
            break;
        }
    }
    // Every editor carries the date pattern, though only the date editor reads it back.
    edytor->setProperty(kRodzaj, int(e.rodzaj));
    edytor->setProperty(kFormat, GridFormat::WzorzecDaty(e.formatDaty));
    edytor->setAutoFillBackground(true);
    return edytor;
}

// Loads the cell's stored text into the editor. An item that is not in the list leaves the combo
// with no current item, and setModelData then stores nothing.
void TGridDelegat::setEditorData(QWidget* edytor, const QModelIndex& indeks) const {
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0) return;
    const QString tekst = fModel->Cells(indeks.column(), wiersz);
    if (auto* le = qobject_cast<QLineEdit*>(edytor)) {
        le->setText(tekst);
        le->selectAll();
    } else if (auto* cb = qobject_cast<QComboBox*>(edytor)) {
        cb->setCurrentIndex(cb->findText(tekst));
    } else if (auto* de = qobject_cast<QDateTimeEdit*>(edytor)) {
        QDateTime dt = QDateTime::fromString(tekst, edytor->property(kFormat).toString());
        if (!dt.isValid()) {
            double dni = 0;
            // A text the pattern cannot parse may still read as a day count from 30 Dec 1899.
            // Example: 45000.5 days gives 3 888 043 200 000 ms, which splits into day 45000 and 43
            // 200 000 ms, i.e. 12:00. If both fail, the editor shows the current time.
            if (GridFormat::CzytajDate(tekst, dni)) {
                const qint64 ms = std::llround(dni * 86400000.0);
                dt = QDateTime(QDate(1899, 12, 30).addDays(ms / 86400000), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)));
            }
        }
        de->setDateTime(dt.isValid() ? dt : Zegar::Teraz());
    } else if (auto* sb = qobject_cast<QSpinBox*>(edytor)) {
        int v = 0;
        GridFormat::CzytajCalkowita(tekst, v);
        sb->setValue(v);
    } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(edytor)) {
        double v = 0;
        GridFormat::CzytajLiczbe(tekst, v);
        // Blocks the spin's signals so loading the value emits no change notification.
        const QSignalBlocker cicho(ds);
        ds->setValue(v);
    }
}

// Turns the editor's value into cell text. A combo with no item, or an unrecognised widget, stores
// nothing.
void TGridDelegat::setModelData(QWidget* edytor, QAbstractItemModel* model, const QModelIndex& indeks) const {
    const int wiersz = fModel->RealRow(indeks.row());
    if (wiersz < 0) return;
    QString tekst;
    if (auto* le = qobject_cast<QLineEdit*>(edytor)) tekst = le->text();
    else if (auto* cb = qobject_cast<QComboBox*>(edytor)) {
        if (cb->currentIndex() < 0) return;
        tekst = cb->currentText();
    } else if (auto* de = qobject_cast<QDateTimeEdit*>(edytor))
        tekst = de->dateTime().toString(edytor->property(kFormat).toString());
    else if (auto* sb = qobject_cast<QSpinBox*>(edytor))
        tekst = QString::number(sb->value());
    else if (auto* ds = qobject_cast<QDoubleSpinBox*>(edytor)) {
        // The shortest text of the value with the decimal comma: "4,25", "5".
        tekst = QString::number(ds->value(), 'f', ds->decimals());
        // QString::number always writes a point. "4.250" is trimmed to "4.25" and becomes "4,25",
        // and "5.00" becomes "5." and then "5".
        if (tekst.contains(QLatin1Char('.'))) {
            while (tekst.endsWith(QLatin1Char('0'))) tekst.chop(1);
            if (tekst.endsWith(QLatin1Char('.'))) tekst.chop(1);
        }
        tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    } else
        return;
    // Through the model, as every delegate does: the model checks the text and reports the edit.
    model->setData(indeks, tekst, Qt::EditRole);
}

// Combo, date and spin editors grow downward to their minimum height when the row is shorter. Line
// edits keep the cell's exact rectangle.
void TGridDelegat::updateEditorGeometry(QWidget* edytor, const QStyleOptionViewItem& opcja,
                                        const QModelIndex& indeks) const {
    Q_UNUSED(indeks);
    QRect r = opcja.rect;
    const int min = edytor->minimumSizeHint().height();
    if (r.height() < min && (qobject_cast<QComboBox*>(edytor) || qobject_cast<QDateTimeEdit*>(edytor) ||
                             qobject_cast<QAbstractSpinBox*>(edytor)))
        r.setHeight(min);
    edytor->setGeometry(r);
}
