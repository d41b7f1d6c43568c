// Drawing a core chart description on a Qt chart.

#include "ui/window/RysunekWykresu.h"

#include "util/FunkcjeWspolne.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadialGradient>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The alpha byte is forced to opaque, so the description's colours carry only their red, green and
// blue bytes; for example 0x336699 becomes a fully opaque colour.
QColor Kolor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// Per cent of the pie below which a slice carries no label beside it.
constexpr double kNajmniejszyOpisanyWycinek = 4.0;

// An axis title longer than the axis can hold goes on two lines, broken at the blank nearest
// the middle.
QString TytulOsi(const QString& t, const QFont& czcionka, double dostepne) {
    // The result is read as markup because the split form carries "<br>", so even a title that
    // fits is escaped.
    if (QFontMetricsF(czcionka).horizontalAdvance(t) <= dostepne) return t.toHtmlEscaped();
    // The search finds the blank nearest the middle, and a tie keeps the earlier blank because of
    // the strict "<". For example, "ab cd ef" (size 8, middle 4) has blanks at 2 and 5 at
    // distances 2 and 1, so it breaks into "ab cd" and "ef".
    int najlepsza = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QLatin1Char(' ') && (najlepsza < 0 || std::abs(i - t.size() / 2) < std::abs(najlepsza - t.size() / 2)))
            najlepsza = i;
    // A title with no blank stays on one line, even when it is wider than the room.
    if (najlepsza < 0) return t.toHtmlEscaped();
    return t.left(najlepsza).toHtmlEscaped() + QStringLiteral("<br>") + t.mid(najlepsza + 1).toHtmlEscaped();
}

// The return after the switch covers values outside the three named styles.
Qt::PenStyle Styl(TStylLinii s) {
    switch (s) {
        case TStylLinii::Ciagla: return Qt::SolidLine;
        case TStylLinii::Kreskowana: return Qt::DashLine;
        case TStylLinii::KreskaKropkaKropka: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

// A mark: the value in a small pale box above its point, as marks on paper charts look.
class TZnacznikWykresu : public QGraphicsItem {
public:
    // The frame is the text's width plus 8 and its height plus 4. The position is left to
    // RozmiescZnaczniki, which places the item on each layout.
    TZnacznikWykresu(const QString& tekst, const QFont& czcionka, QGraphicsItem* rodzic)
        : QGraphicsItem(rodzic), fTekst(tekst), fCzcionka(czcionka) {
        const QFontMetricsF m(fCzcionka);
        fRamka = QRectF(0, 0, m.horizontalAdvance(fTekst) + 8, m.height() + 4);
        // Above the series and their point markers, which Qt stacks high in the chart.
        setZValue(1000);
    }
    QRectF boundingRect() const override { return fRamka; }
    // The half-pixel inset keeps the 1-pixel border inside boundingRect, so its outer half is not
    // clipped.
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p->setBrush(QColor(0xFF, 0xFF, 0xE1));
        p->drawRoundedRect(fRamka.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p->setPen(Qt::black);
        p->setFont(fCzcionka);
        p->drawText(fRamka, Qt::AlignCenter, fTekst);
    }
    const QString& Tekst() const { return fTekst; }

private:
    QString fTekst;
    QFont fCzcionka;
    QRectF fRamka;
};

// Range of an automatic value axis: from 0 (or the smallest value below it) to a little above
// the largest, rounded by the axis to readable ticks.
void ZakresAutomatyczny(QValueAxis* os, double min, double max, const TOsWykresu& opis) {
    // Worked example with no fixed ends: min 5 and max 80 give od=0 and doW=80, with zapas 8, so
    // the range is 0..88. Values -10..40 give zapas 5 and a range of -15..45. Nice numbers round
    // either range afterwards.
    double od = std::min(0.0, min), doW = std::max(0.0, max);
    if (opis.stalyMin) od = *opis.stalyMin;
    if (opis.stalyMax) doW = *opis.stalyMax;
    const double zapas = (doW - od) * 0.1;
    if (!opis.stalyMax) doW += zapas;
    if (!opis.stalyMin && od < 0) od -= zapas;
    // With all values zero, or fixed ends that collide, the range would be empty, so it becomes
    // od..od+1.
    if (doW <= od) doW = od + 1.0;
    os->setRange(od, doW);
    os->applyNiceNumbers();
    // Nice numbers may move a fixed end: put it back.
    if (opis.stalyMin) os->setMin(*opis.stalyMin);
    if (opis.stalyMax) os->setMax(*opis.stalyMax);
}

// Ticks of a fixed range at round steps (1, 2 or 5 times a power of ten), about eight of them.
void Podzialka(QValueAxis* os) {
    // Worked example: a range of 0..137 gives surowy 17.125, rzad 10 and n 1.7125, which rounds up
    // to 2, so the step is 20. The anchor at 0 puts ticks on multiples of the step.
    const double zakres = os->max() - os->min();
    // The negated test also rejects NaN, not only empty or reversed ranges.
    if (!(zakres > 0)) return;
    const double surowy = zakres / 8.0;
    const double rzad = std::pow(10.0, std::floor(std::log10(surowy)));
    const double n = surowy / rzad;
    const double krok = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * rzad;
    os->setTickType(QValueAxis::TicksDynamic);
    os->setTickAnchor(0.0);
    os->setTickInterval(krok);
}

}  // namespace

// Month labels, the legend margin and the marks all depend on pixel sizes. They are redone
// whenever the plot area changes, including after the layouts that Pokaz itself causes. Wyczysc
// gives the chart its reset look before anything is shown.
TRysunekWykresu::TRysunekWykresu(QChart* chart, QObject* rodzic) : QObject(rodzic), fChart(chart) {
    fChart->setLocalizeNumbers(true);
    fChart->setLocale(QLocale());
    connect(fChart, &QChart::plotAreaChanged, this, [this] {
        UstawEtykietyMiesiecy();
        RozmiescLegende();
        RozmiescZnaczniki();
    });
    Wyczysc();
}

TRysunekWykresu::~TRysunekWykresu() = default;

// Marks and the legend title are graphics children of the chart, so they are deleted by hand here.
// removeAllSeries deletes the series. removeAxis only hands an axis back to the caller, so each
// axis is deleted after removal. fSerie and the axis pointers are cleared because they would point
// at deleted objects.
void TRysunekWykresu::Wyczysc() {
    for (const TZnacznik& z : fZnaczniki) delete z.element;
    fZnaczniki.clear();
    delete fTytulLegendy;
    fTytulLegendy = nullptr;
    fChart->removeAllSeries();
    for (QAbstractAxis* o : fChart->axes()) {
        fChart->removeAxis(o);
        delete o;
    }
    fSerie.clear();
    fOsDolna = fOsLewa = nullptr;
    fPelneDolne = fPelneLewe = {};
    fPelneQt.clear();
    fWykres = TWykresAnalizy{};
    QLegend* l = fChart->legend();
    // UstawLegende detaches the legend when the chart has legend lines, so it is attached again
    // here for the next chart to lay it out normally.
    if (!l->isAttachedToChart()) l->attachToChart();
    l->setVisible(false);
    // The margins are reset because RozmiescLegende widens the right one to hold a detached
    // legend.
    fChart->setMargins(QMargins(10, 10, 10, 10));
    fChart->setTitle(QString());
    QFont f = fChart->titleFont();
    f.setPointSize(10);
    f.setBold(true);
    fChart->setTitleFont(f);
    fChart->setTitleBrush(QBrush(Qt::black));
    fChart->setBackgroundBrush(Qt::white);
    fChart->setDropShadowEnabled(false);
    fRozmiarPlacka = 0.7;
    fTrojwymiarowy = true;
}

// Series come first, because axes attach to fSerie and the look is applied per series. The legend
// title must exist before RozmiescLegende places it. Marks are placed last, because mapToPosition
// needs the axes attached.
void TRysunekWykresu::Pokaz(const TWykresAnalizy& w) {
    Wyczysc();
    fWykres = w;
    fTrojwymiarowy = w.trojwymiarowy;
    QStringList linie;
    // Each title line is escaped on its own, then the lines are joined with "<br>" as markup.
    for (const QString& t : w.tytul) linie << t.toHtmlEscaped();
    fChart->setTitle(linie.join(QStringLiteral("<br>")));
    DodajSerie();
    DodajOsie();
    UstawLegende();
    UtworzZnaczniki();
    ZastosujWyglad();
    RozmiescLegende();
    RozmiescZnaczniki();
}

bool TRysunekWykresu::Daty(Qt::Orientation o) const {
    return o == Qt::Horizontal ? fWykres.osDolna.daty : fWykres.osLewa.daty;
}

// On a date axis, a TDateTime day value becomes milliseconds since the epoch for Qt. On other axes
// the value passes through unchanged. ZQt is the inverse and rounds to the nearest millisecond.
double TRysunekWykresu::DoQt(Qt::Orientation o, double v) const {
    if (!Daty(o)) return v;
    return double(TDateTime(v).NaQDateTime().toMSecsSinceEpoch());
}

double TRysunekWykresu::ZQt(Qt::Orientation o, double v) const {
    if (!Daty(o)) return v;
    return TDateTime::Z(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(v)))).Wartosc();
}

// There is exactly one Qt series per core series, in the same order. UstawLegende, ZastosujWyglad
// and RozmiescZnaczniki index fSerie and fWykres.serie with the same number.
void TRysunekWykresu::DodajSerie() {
    for (const TSeriaWykresu& s : fWykres.serie) {
        if (s.rodzaj == TRodzajSerii::Slupkowa) {
            auto* zestaw = new QBarSet(s.tytul);
            // Bars take only the y values; their places come from the category axis built from the
            // point labels.
            for (const auto& p : s.punkty) *zestaw << p.y;
            zestaw->setColor(Kolor(s.kolor));
            auto* seria = new QBarSeries;
            seria->append(zestaw);
            seria->setName(s.tytul);
            fChart->addSeries(seria);
            fSerie << seria;
        } else if (s.rodzaj == TRodzajSerii::Kolowa) {
            auto* seria = new QPieSeries;
            seria->setName(s.tytul);
            double suma = 0.0;
            // The total is used for each slice's share; a total of zero or less leaves every slice
            // without a label.
            for (const auto& p : s.punkty) suma += p.y;
            for (std::size_t i = 0; i < s.punkty.size(); ++i) {
                const TPunktWykresu& p = s.punkty[i];
                QPieSlice* k = seria->append(s.TekstZnacznika(i), p.y);
                k->setColor(Kolor(p.kolor));
                k->setBorderColor(Qt::white);
                // Labels of thin neighbouring slices would be drawn over each other: they are read
                // from the legend, which names every slice with its share.
                k->setLabelVisible(suma > 0 && p.y / suma * 100.0 >= kNajmniejszyOpisanyWycinek);
                k->setLabelArmLengthFactor(0.12);
            }
            seria->setPieSize(fRozmiarPlacka);
            fChart->addSeries(seria);
            fSerie << seria;
        } else {
            auto* seria = new QLineSeries;
            seria->setName(s.tytul);
            // On date axes the x value goes in as milliseconds, which is the unit Qt keeps on
            // QDateTimeAxis.
            for (const auto& p : s.punkty) seria->append(DoQt(Qt::Horizontal, p.x), p.y);
            QPen pioro(Kolor(s.kolor), s.pioro, Styl(s.styl));
            seria->setPen(pioro);
            bool koloryPunktow = false;
            // A single point with its own colour is enough to show the points. The markers are
            // then drawn larger (9 instead of 6) so the colour can be seen.
            for (const auto& p : s.punkty) koloryPunktow = koloryPunktow || p.wlasnyKolor;
            if (koloryPunktow || s.znaczniki != TZnacznikiSerii::Brak) {
                seria->setPointsVisible(true);
                seria->setMarkerSize(koloryPunktow ? 9 : 6);
                // Only points with their own colour get a per-point configuration; the others keep
                // the series pen colour.
                for (int i = 0; i < int(s.punkty.size()); ++i)
                    if (s.punkty[size_t(i)].wlasnyKolor)
                        seria->setPointConfiguration(
                            i, {{QXYSeries::PointConfiguration::Color, Kolor(s.punkty[size_t(i)].kolor)}});
            }
            fChart->addSeries(seria);
            fSerie << seria;
        }
    }
}

void TRysunekWykresu::DodajOsie() {
    // Empty charts and pies get no axes, so fOsLewa stays null and Wartosc returns nothing.
    if (fWykres.serie.empty()) return;
    const TSeriaWykresu& pierwsza = fWykres.serie.front();
    if (pierwsza.rodzaj == TRodzajSerii::Kolowa) return;
    QFont czcionkaTytulu = fChart->titleFont();
    czcionkaTytulu.setPointSize(9);
    QValueAxis* lewaOs = nullptr;
    // Room for the titles: the plot area when the chart is laid out, otherwise most of its size.
    const QRectF obszar = fChart->plotArea().isValid() && fChart->plotArea().height() > 50
                              ? fChart->plotArea()
                              : QRectF(QPointF(0, 0), fChart->size() * 0.7);
    auto tytuluj = [&](QAbstractAxis* o, const QString& t) {
        // The left title runs vertically, so its room is the height. lewaOs is compared as well,
        // because fOsLewa is only set after the left axis has been titled.
        const double dostepne = o == fOsLewa || qobject_cast<QValueAxis*>(o) == lewaOs ? obszar.height() : obszar.width();
        o->setTitleText(TytulOsi(t, czcionkaTytulu, dostepne - 20));
        o->setTitleFont(czcionkaTytulu);
    };
    // The vertical data range spans all series, not only the first.
    const TZakres dane = ZakresDanych(Qt::Vertical);
    auto* lewa = new QValueAxis;
    lewaOs = lewa;
    tytuluj(lewa, fWykres.osLewa.tytul);
    if (fWykres.osLewa.automatyczna) ZakresAutomatyczny(lewa, dane.min, dane.max, fWykres.osLewa);
    else lewa->setRange(fWykres.osLewa.min, fWykres.osLewa.max);
    // Only a fixed range gets round steps here; an automatic one already got them from
    // applyNiceNumbers.
    if (!fWykres.osLewa.automatyczna) Podzialka(lewa);
    // A span over 20 shows whole numbers; a narrower one shows two decimals. For example, 0..10
    // gives "%.2f".
    lewa->setLabelFormat(lewa->max() - lewa->min() > 20 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    fOsLewa = lewa;

    if (pierwsza.rodzaj == TRodzajSerii::Slupkowa) {
        auto* dolna = new QBarCategoryAxis;
        // The categories are the labels of the first series' points, one per bar, in point order.
        for (const auto& p : pierwsza.punkty) dolna->append(p.etykieta);
        tytuluj(dolna, fWykres.osDolna.tytul);
        fOsDolna = dolna;
    } else if (fWykres.osDolna.daty && PunktyMiesieczne()) {
        // One point a month: the months themselves under the axis.  Dates at evenly spaced ticks
        // would fall between the points, and long ones are cut short by the axis.
        auto* dolna = new QCategoryAxis;
        dolna->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        tytuluj(dolna, fWykres.osDolna.tytul);
        dolna->setRange(DoQt(Qt::Horizontal, fWykres.osDolna.min), DoQt(Qt::Horizontal, fWykres.osDolna.max));
        fOsDolna = dolna;
        // The labels are filled now, and UstawEtykietyMiesiecy refills them whenever the plot area
        // width changes.
        UstawEtykietyMiesiecy();
    } else if (fWykres.osDolna.daty) {
        auto* dolna = new QDateTimeAxis;
        dolna->setFormat(FormatyProgramu().KrotkiFormatDaty);
        dolna->setLabelsAngle(-45);
        tytuluj(dolna, fWykres.osDolna.tytul);
        dolna->setRange(TDateTime(fWykres.osDolna.min).NaQDateTime(), TDateTime(fWykres.osDolna.max).NaQDateTime());
        // The tick count follows the number of points in the last series, kept between 2 and 13.
        dolna->setTickCount(std::clamp(int(fWykres.serie.back().punkty.size()), 2, 13));
        fOsDolna = dolna;
    } else {
        if (fWykres.osDolna.automatyczna) {
            // The points' own labels (years) under them: numbers formatted as amounts would read
            // "2 026".
            auto* dolna = new QCategoryAxis;
            dolna->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            tytuluj(dolna, fWykres.osDolna.tytul);
            const TZakres x = ZakresDanych(Qt::Horizontal);
            // A 5 % margin is added on both sides. A single x value (width 0) is widened by 1 each
            // side instead.
            const double zapas = x.Szerokosc() > 0 ? x.Szerokosc() * 0.05 : 1.0;
            dolna->setRange(x.min - zapas, x.max + zapas);
            // The points are thinned to about twelve labels. For example, 30 points give
            // (30+11)/12 = 3, so every third point is labelled.
            const int co = std::max(1, int(pierwsza.punkty.size() + 11) / 12);
            double ostatni = x.min - zapas;
            for (std::size_t i = 0; i < pierwsza.punkty.size(); i += std::size_t(co)) {
                const TPunktWykresu& p = pierwsza.punkty[i];
                // A category axis takes labels only with growing values and distinct texts, so
                // earlier positions and repeated labels are skipped.
                if (p.x <= ostatni || dolna->categoriesLabels().contains(p.etykieta)) continue;
                dolna->append(p.etykieta, p.x);
                ostatni = p.x;
            }
            fOsDolna = dolna;
        } else {
            auto* dolna = new QValueAxis;
            tytuluj(dolna, fWykres.osDolna.tytul);
            dolna->setRange(fWykres.osDolna.min, fWykres.osDolna.max);
            Podzialka(dolna);
            dolna->setLabelFormat(QStringLiteral("%.0f"));
            fOsDolna = dolna;
        }
    }
    // The axes are added to the chart before the series attach to them.
    fChart->addAxis(fOsDolna, Qt::AlignBottom);
    fChart->addAxis(fOsLewa, Qt::AlignLeft);
    for (QAbstractSeries* s : fSerie) {
        s->attachAxis(fOsDolna);
        s->attachAxis(fOsLewa);
    }
    // The full window is kept in two forms. The chart-unit form answers PelneOkno; the raw Qt
    // form, read through the "min"/"max" properties, lets PrzywrocPelneOkno restore exactly the
    // drawn values.
    fPelneDolne = Okno(Qt::Horizontal);
    fPelneLewe = Okno(Qt::Vertical);
    fPelneQt.clear();
    for (QAbstractAxis* os : {fOsDolna, fOsLewa}) fPelneQt.append({os, os->property("min"), os->property("max")});
    // Any range change on either axis moves the marks and tells the page through ZmienionoOkno.
    auto zmiana = [this] {
        RozmiescZnaczniki();
        emit ZmienionoOkno();
    };
    // QCategoryAxis derives from QValueAxis, so category axes are connected here too. A bar
    // category axis is not connected.
    if (auto* v = qobject_cast<QValueAxis*>(fOsDolna)) connect(v, &QValueAxis::rangeChanged, this, zmiana);
    if (auto* d = qobject_cast<QDateTimeAxis*>(fOsDolna)) connect(d, &QDateTimeAxis::rangeChanged, this, zmiana);
    connect(lewa, &QValueAxis::rangeChanged, this, zmiana);
}

// A point counts as monthly only at midnight on the first day of a month, and every point of the
// last series must be monthly. An empty series gives false.
bool TRysunekWykresu::PunktyMiesieczne() const {
    if (fWykres.serie.empty() || fWykres.serie.back().punkty.empty()) return false;
    for (const auto& p : fWykres.serie.back().punkty) {
        const QDateTime d = TDateTime(p.x).NaQDateTime();
        if (d.date().day() != 1 || d.time() != QTime(0, 0)) return false;
    }
    return true;
}

// This runs both when the axis is built and on every plot area change, so it must also rebuild
// labels that already exist.
void TRysunekWykresu::UstawEtykietyMiesiecy() {
    auto* os = qobject_cast<QCategoryAxis*>(fOsDolna);
    if (!os || !fWykres.osDolna.daty || !PunktyMiesieczne()) return;
    const auto& punkty = fWykres.serie.back().punkty;
    // The month names are always Polish, whatever the system locale.
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    QStringList etykiety;
    const QFontMetricsF m(os->labelsFont());
    double najszersza = 0.0;
    for (const auto& p : punkty) {
        const QDate d = TDateTime(p.x).NaQDateTime().date();
        etykiety << polski.standaloneMonthName(d.month(), QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(d.year());
        najszersza = std::max(najszersza, m.horizontalAdvance(etykiety.back()));
    }
    // As many months as fit side by side with a gap, evenly thinned.
    const double szerokosc = fChart->plotArea().width() > 50 ? fChart->plotArea().width() : fChart->size().width() * 0.6;
    // Worked example: a width of 600 over 365 days is 12 average months (30.44 days each), so 50
    // pixels per month. A widest label of 60 needs (60+14)/50 = 1.48, which rounds up to 2, so
    // every second month is labelled.
    const double naMiesiac = szerokosc / std::max(1.0, (fWykres.osDolna.max - fWykres.osDolna.min) / 30.44);
    const int co = std::max(1, int(std::ceil((najszersza + 14.0) / std::max(1.0, naMiesiac))));
    // The thinning step is kept as a dynamic property on the axis. The labels are rebuilt only
    // when the step changes or the axis has none yet.
    if (os->property("co").toInt() == co && os->count() > 0) return;
    os->setProperty("co", co);
    for (const QString& l : os->categoriesLabels()) os->remove(l);
    for (int i = 0; i < int(punkty.size()); i += co) os->append(etykiety[i], DoQt(Qt::Horizontal, punkty[size_t(i)].x));
}

// Pies and charts with legend lines put the legend on the right; other charts put it at the
// bottom.
void TRysunekWykresu::UstawLegende() {
    QLegend* l = fChart->legend();
    if (fWykres.serie.empty()) return;
    l->setVisible(true);
    QFont f = l->font();
    f.setPointSize(8);
    l->setFont(f);
    const bool kolowy = fWykres.serie.front().rodzaj == TRodzajSerii::Kolowa;
    l->setAlignment(kolowy || !fWykres.tytulLegendy.isEmpty() ? Qt::AlignRight : Qt::AlignBottom);
    for (int i = 0; i < fSerie.size(); ++i) {
        const TSeriaWykresu& s = fWykres.serie[size_t(i)];
        const QList<QLegendMarker*> znaczniki = l->markers(fSerie[i]);
        // Pie markers keep Qt's defaults; each of them stands for one slice.
        if (s.rodzaj == TRodzajSerii::Kolowa) continue;  // the legend names the slices with their shares
        for (QLegendMarker* m : znaczniki) {
            m->setVisible(s.wLegendzie);
            if (!fWykres.polaWyboruLegendy) continue;
            // The legend's boxes switch series off and on.
            connect(m, &QLegendMarker::clicked, this, [this, m, i] {
                QAbstractSeries* seria = fSerie.value(i);
                if (!seria) return;
                seria->setVisible(!seria->isVisible());
                m->setVisible(true);
                QColor c = m->labelBrush().color();
                c.setAlphaF(seria->isVisible() ? 1.0 : 0.4);
                m->setLabelBrush(c);
                RozmiescZnaczniki();
            });
        }
    }
    if (fWykres.tytulLegendy.isEmpty()) return;
    // Lines above the legend: the legend leaves the chart's layout and sits in a right margin.
    fTytulLegendy = new QGraphicsTextItem(fChart);
    QFont ft = l->font();
    fTytulLegendy->setFont(ft);
    QStringList linie;
    for (const QString& t : fWykres.tytulLegendy) linie << t.toHtmlEscaped();
    fTytulLegendy->setHtml(linie.join(QStringLiteral("<br>")));
    fTytulLegendy->setZValue(10);
    // Once detached, the legend has no place of its own: RozmiescLegende sets its geometry on
    // every layout.
    l->detachFromChart();
    l->setBackgroundVisible(false);
}

double TRysunekWykresu::WysokoscWierszaLegendy(const QFontMetricsF& miara) {
    // One name of the legend with the spacing Qt Charts puts around it.
    return miara.height() + 10;
}

void TRysunekWykresu::RozmiescLegende() {
    // Only a chart with legend lines has a detached legend to place.
    if (!fTytulLegendy) return;
    QLegend* l = fChart->legend();
    const double szerokoscTekstu = fTytulLegendy->boundingRect().width();
    // The legend's own size hint follows the room it was last given: once the chart got lower
    // it answered narrower and the names were cut.  The widest name with its box decides.
    double szerokoscZnacznikow = 0;
    int widocznych = 0;
    const QFontMetricsF miara(l->font());
    for (QLegendMarker* z : l->markers())
        if (z->isVisible()) {
            ++widocznych;
            // Each visible name needs its text width, a colour box as wide as the font height, and
            // 24 pixels of spacing.
            szerokoscZnacznikow = std::max(szerokoscZnacznikow, miara.horizontalAdvance(z->label()) + miara.height() + 24);
        }
    const QRectF r = fChart->rect();
    // The lines start 20 pixels above the plot area, but never closer than 8 pixels to the top.
    const double y = std::max(8.0, fChart->plotArea().top() - 20);
    const double h = fTytulLegendy->boundingRect().height();
    // In a low window the names no longer fit under the lines in one column and the legend lays
    // them out in more: the margin is made wide enough for every column it will need.
    const double wysokosc = std::max(40.0, r.bottom() - y - h - 8);
    const int wKolumnie = std::max(1, int(wysokosc / WysokoscWierszaLegendy(miara)));
    const int kolumn = (widocznych + wKolumnie - 1) / wKolumnie;
    szerokoscZnacznikow = std::max(l->effectiveSizeHint(Qt::PreferredSize).width(), szerokoscZnacznikow * std::max(1, kolumn));
    const double w = std::ceil(std::max(szerokoscTekstu, szerokoscZnacznikow)) + 6;
    // The right margin reserves the legend width plus 16, so the plot area ends before the legend.
    // The margins are set only when they differ, since a change re-lays the chart and brings
    // plotAreaChanged back here.
    const QMargins m(10, 10, int(w) + 16, 10);
    if (fChart->margins() != m) fChart->setMargins(m);
    // The legend keeps 8 pixels from the chart's right edge, with its names directly under the
    // lines.
    const double x = r.right() - w - 8;
    fTytulLegendy->setPos(x, y);
    l->setGeometry(QRectF(x, y + h, w, wysokosc));
    l->update();
}

// Each mark records its series and point indices, so that each layout can find its place again.
// Items are children of the chart and stay unplaced until RozmiescZnaczniki runs.
void TRysunekWykresu::UtworzZnaczniki() {
    QFont f = fChart->font();
    f.setPointSize(8);
    for (int i = 0; i < int(fWykres.serie.size()); ++i) {
        const TSeriaWykresu& s = fWykres.serie[size_t(i)];
        if (s.rodzaj == TRodzajSerii::Kolowa) continue;  // pies carry their marks as slice labels
        for (std::size_t p = 0; p < s.punkty.size(); ++p) {
            if (!s.MaZnacznik(p)) continue;
            fZnaczniki.push_back({i, int(p), new TZnacznikWykresu(s.TekstZnacznika(p), f, fChart)});
        }
    }
}

void TRysunekWykresu::RozmiescZnaczniki() {
    const QRectF obszar = fChart->plotArea();
    QList<QRectF> zajete;
    // Marks are placed in creation order, so when two overlap, the earlier one stays and the later
    // one is hidden.
    for (const TZnacznik& z : fZnaczniki) {
        QAbstractSeries* seria = fSerie.value(z.seria);
        const TSeriaWykresu& s = fWykres.serie[size_t(z.seria)];
        const TPunktWykresu& p = s.punkty[size_t(z.punkt)];
        // Bars are located by their category index; other series by x, converted to milliseconds
        // on date axes.
        const QPointF wartosc = s.rodzaj == TRodzajSerii::Slupkowa ? QPointF(z.punkt, p.y) : QPointF(DoQt(Qt::Horizontal, p.x), p.y);
        const QPointF punkt = fChart->mapToPosition(wartosc, seria);
        const QRectF ramka = z.element->boundingRect();
        // The other points of the series are not to be covered: above the point, else below it.
        QList<QRectF> punkty;
        if (s.rodzaj != TRodzajSerii::Slupkowa)
            for (std::size_t i = 0; i < s.punkty.size(); ++i) {
                if (int(i) == z.punkt) continue;
                const QPointF q = fChart->mapToPosition(QPointF(DoQt(Qt::Horizontal, s.punkty[i].x), s.punkty[i].y), seria);
                // Each other point of the series is a 10×10-pixel box that a mark must not cover.
                punkty << QRectF(q.x() - 5, q.y() - 5, 10, 10);
            }
        auto wolne = [&](const QRectF& r) {
            for (const QRectF& p : punkty)
                if (p.intersects(r)) return false;
            return true;
        };
        // The default place is centred above the point, with a 6-pixel gap.
        QRectF miejsce(punkt.x() - ramka.width() / 2, punkt.y() - ramka.height() - 6, ramka.width(), ramka.height());
        // The place below is shifted by the mark height plus 12, which leaves the same 6-pixel gap
        // under the point.
        QRectF pod = miejsce.translated(0, ramka.height() + 12);
        // A mark keeps inside the plot area; marks that would cover one already drawn stay hidden.
        if (miejsce.top() < obszar.top() || (!wolne(miejsce) && wolne(pod) && pod.bottom() <= obszar.bottom())) miejsce = pod;
        // A mark shows only if its series is visible, its point lies in the plot area (1-pixel
        // tolerance), its place is clear of points, and it misses every mark already placed.
        bool widoczny = seria && seria->isVisible() && obszar.adjusted(-1, -1, 1, 1).contains(punkt) && wolne(miejsce);
        for (const QRectF& r : zajete) widoczny = widoczny && !r.intersects(miejsce);
        z.element->setVisible(widoczny);
        if (!widoczny) continue;
        z.element->setPos(miejsce.topLeft());
        zajete << miejsce;
    }
}

QStringList TRysunekWykresu::WidoczneZnaczniki() const {
    QStringList w;
    for (const TZnacznik& z : fZnaczniki)
        if (z.element->isVisible()) w << static_cast<TZnacznikWykresu*>(z.element)->Tekst();
    return w;
}

void TRysunekWykresu::UstawTrojwymiarowy(bool t) {
    // The look is reapplied at once to the series already drawn.
    fTrojwymiarowy = t;
    ZastosujWyglad();
}

// Qt draws flat charts.  The depth of "3D" is a shaded look: bars and slices lit from the
// upper left with a darker edge, and the chart lifted from the page by a shadow.
void TRysunekWykresu::ZastosujWyglad() {
    fChart->setDropShadowEnabled(fTrojwymiarowy);
    for (int i = 0; i < fSerie.size(); ++i) {
        const TSeriaWykresu& s = fWykres.serie[size_t(i)];
        // The gradient in bounding mode spans each bar on its own: lighter at the left, the base
        // colour at 45 % and darker at the right.
        if (auto* b = qobject_cast<QBarSeries*>(fSerie[i])) {
            for (QBarSet* z : b->barSets()) {
                const QColor c = Kolor(s.kolor);
                if (fTrojwymiarowy) {
                    QLinearGradient g(0, 0, 1, 0);
                    g.setCoordinateMode(QGradient::ObjectBoundingMode);
                    g.setColorAt(0.0, c.lighter(160));
                    g.setColorAt(0.45, c);
                    g.setColorAt(1.0, c.darker(170));
                    z->setBrush(g);
                    z->setPen(QPen(c.darker(220), 1.5));
                } else {
                    z->setBrush(c);
                    z->setPen(QPen(c.darker(130), 1));
                }
            }
        } else if (auto* p = qobject_cast<QPieSeries*>(fSerie[i])) {
            const auto plastry = p->slices();
            // The loop stops at the shorter of the slice list and the point list.
            for (int k = 0; k < plastry.size() && k < int(s.punkty.size()); ++k) {
                const QColor c = Kolor(s.punkty[size_t(k)].kolor);
                if (fTrojwymiarowy) {
                    // The radial centre at (0.3, 0.3) of each slice's bounds lights it from the
                    // upper left.
                    QRadialGradient g(0.3, 0.3, 0.9);
                    g.setCoordinateMode(QGradient::ObjectBoundingMode);
                    g.setColorAt(0.0, c.lighter(150));
                    g.setColorAt(1.0, c.darker(150));
                    plastry[k]->setBrush(g);
                    plastry[k]->setBorderColor(c.darker(200));
                } else {
                    plastry[k]->setBrush(c);
                    plastry[k]->setBorderColor(Qt::white);
                }
            }
        }
    }
}

// ---- axis windows -------------------------------------------------------------------------------------

TRysunekWykresu::TZakres TRysunekWykresu::Okno(Qt::Orientation o) const {
    QAbstractAxis* os = Os(o);
    // QCategoryAxis is also caught here as a QValueAxis. A bar category axis, or no axis at all,
    // gives jest=false.
    if (auto* v = qobject_cast<QValueAxis*>(os)) return {ZQt(o, v->min()), ZQt(o, v->max()), true};
    if (auto* d = qobject_cast<QDateTimeAxis*>(os))
        return {TDateTime::Z(d->min()).Wartosc(), TDateTime::Z(d->max()).Wartosc(), true};
    return {};
}

void TRysunekWykresu::UstawOkno(Qt::Orientation o, double min, double max) {
    QAbstractAxis* os = Os(o);
    // Empty, reversed and NaN windows are ignored and leave the axis as it is.
    if (!(max > min)) return;
    // The values are converted to the axis's own unit, so a zoomed range change emits rangeChanged
    // and the connected handler runs.
    if (auto* v = qobject_cast<QValueAxis*>(os)) v->setRange(DoQt(o, min), DoQt(o, max));
    else if (auto* d = qobject_cast<QDateTimeAxis*>(os)) d->setRange(TDateTime(min).NaQDateTime(), TDateTime(max).NaQDateTime());
}

void TRysunekWykresu::PrzywrocPelneOkno() {
    // The very values the chart was drawn with: a window computed back from the zoomed one
    // differs in the last bits, enough to move ticks and labels by a pixel.
    for (const TPelnyZakres& z : fPelneQt)
        if (z.os) z.os->setRange(z.min, z.max);
}

TRysunekWykresu::TZakres TRysunekWykresu::PelneOkno(Qt::Orientation o) const {
    // This is the window stored by DodajOsie and is only set when axes exist; otherwise it is
    // empty with jest=false.
    return o == Qt::Horizontal ? fPelneDolne : fPelneLewe;
}

TRysunekWykresu::TZakres TRysunekWykresu::ZakresDanych(Qt::Orientation o) const {
    TZakres z;
    for (const TSeriaWykresu& s : fWykres.serie)
        for (const auto& p : s.punkty) {
            const double v = o == Qt::Horizontal ? p.x : p.y;
            // The first value starts both ends. With no points, jest stays false and the range is
            // 0..0.
            if (!z.jest) z = {v, v, true};
            z.min = std::min(z.min, v);
            z.max = std::max(z.max, v);
        }
    return z;
}

bool TRysunekWykresu::OsAutomatyczna(Qt::Orientation o) const {
    return o == Qt::Horizontal ? fWykres.osDolna.automatyczna : fWykres.osLewa.automatyczna;
}

void TRysunekWykresu::UstawSkalePlacka(double skala) {
    for (QAbstractSeries* s : fSerie)
        if (auto* p = qobject_cast<QPieSeries*>(s)) p->setPieSize(std::clamp(fRozmiarPlacka * skala, 0.05, 1.0));
}

std::optional<QPointF> TRysunekWykresu::Wartosc(const QPointF& punktWykresu) const {
    // With no axes, or a point outside the plot area, there is no value.
    if (fSerie.isEmpty() || !fOsLewa || !fChart->plotArea().contains(punktWykresu)) return std::nullopt;
    const QPointF v = fChart->mapToValue(punktWykresu, fSerie.last());
    // The mapping uses the last series' axes, and x is turned back into TDateTime days on date
    // axes.
    return QPointF(ZQt(Qt::Horizontal, v.x()), v.y());
}
