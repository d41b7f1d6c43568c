// The chart sheet: zoom, scroll bars, 3D and read-out around the chart view.

#include "ui/window/StronaWykresu.h"

#include "ui/window/WidokWykresu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

TStronaWykresu::TStronaWykresu(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("StronaWykresu"));
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(2);

    auto* pasek = new QHBoxLayout;
    cb_3D = new QCheckBox(QStringLiteral("3D"), this);
    cb_3D->setObjectName(QStringLiteral("cb_3D"));
    btn_ZoomIn = new QPushButton(QString::fromUtf8("Powiększ"), this);
    btn_ZoomIn->setObjectName(QStringLiteral("btn_ZoomIn"));
    btn_ZoomOut = new QPushButton(QStringLiteral("Pomniejsz"), this);
    btn_ZoomOut->setObjectName(QStringLiteral("btn_ZoomOut"));
    btn_Zoom100 = new QPushButton(QStringLiteral("100%"), this);
    btn_Zoom100->setObjectName(QStringLiteral("btn_Zoom100"));
    lbl_WykresInfo = new QLabel(this);
    lbl_WykresInfo->setObjectName(QStringLiteral("lbl_WykresInfo"));
    lbl_WykresInfo->setMinimumWidth(260);
    // The read-out has two lines: room for both from the start, so that the chart below keeps
    // its size (and its legend its layout) when the first read-out appears; a long one never
    // widens the window.
    lbl_WykresInfo->setFixedHeight(2 * lbl_WykresInfo->fontMetrics().lineSpacing() + 4);
    lbl_WykresInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pasek->addWidget(cb_3D);
    pasek->addWidget(btn_ZoomIn);
    pasek->addWidget(btn_ZoomOut);
    pasek->addWidget(btn_Zoom100);
    pasek->addSpacing(12);
    pasek->addWidget(lbl_WykresInfo, 1);
    // The button row spans both grid columns, over the chart and over the vertical bar.
    uklad->addLayout(pasek, 0, 0, 1, 2);

    chart_Glowny = new TWidokWykresu(this);
    chart_Glowny->setObjectName(QStringLiteral("chart_Glowny"));
    scroll_Y = new QScrollBar(Qt::Vertical, this);
    scroll_Y->setObjectName(QStringLiteral("scroll_Y"));
    // Up raises the values, as the axis runs.
    scroll_Y->setInvertedAppearance(true);
    scroll_X = new QScrollBar(Qt::Horizontal, this);
    scroll_X->setObjectName(QStringLiteral("scroll_X"));
    uklad->addWidget(chart_Glowny, 1, 0);
    uklad->addWidget(scroll_Y, 1, 1);
    // The horizontal bar sits in the chart's column only, so it is exactly as wide as the chart.
    uklad->addWidget(scroll_X, 2, 0);
    uklad->setRowStretch(1, 1);
    // All extra space goes to the chart's row and column; the bars keep their thickness.
    uklad->setColumnStretch(0, 1);

    connect(btn_ZoomIn, &QPushButton::clicked, this, &TStronaWykresu::btn_ZoomInClick);
    connect(btn_ZoomOut, &QPushButton::clicked, this, &TStronaWykresu::btn_ZoomOutClick);
    connect(btn_Zoom100, &QPushButton::clicked, this, &TStronaWykresu::btn_Zoom100Click);
    connect(cb_3D, &QCheckBox::clicked, this, &TStronaWykresu::cb_3DClick);
    connect(scroll_X, &QScrollBar::valueChanged, this, &TStronaWykresu::scroll_XChange);
    connect(scroll_Y, &QScrollBar::valueChanged, this, &TStronaWykresu::scroll_YChange);
    connect(chart_Glowny, &TWidokWykresu::Odczyt, lbl_WykresInfo, &QLabel::setText);
    // The connection goes to the drawing that exists now. Odnow replaces the drawing and announces
    // it with NowyRysunek, so each new drawing is connected again.
    auto polacz = [this] {
        connect(&chart_Glowny->Rysunek(), &TRysunekWykresu::ZmienionoOkno, this, &TStronaWykresu::SynchronizujPaski);
    };
    connect(chart_Glowny, &TWidokWykresu::NowyRysunek, this, polacz);
    polacz();
    // Resetuj runs only after every widget exists, because it touches the label, the chart and the
    // bars.
    Resetuj();
}

void TStronaWykresu::Resetuj() {
    lbl_WykresInfo->clear();
    chart_Glowny->Odnow();
    fZoom.Resetuj();
    // setChecked does not emit clicked, so cb_3DClick does not run and the drawing's 3D state is
    // left as it is.
    cb_3D->setChecked(true);
    SynchronizujPaski();
}

void TStronaWykresu::Pokaz(const TWykresAnalizy& w) {
    chart_Glowny->Rysunek().Pokaz(w);
    // The box follows the drawing's own state. Because clicked is not emitted, this does not feed
    // back into UstawTrojwymiarowy.
    cb_3D->setChecked(chart_Glowny->Rysunek().Trojwymiarowy());
    // Zoom is offered only when the chart allows it and has data to show.
    const bool zoom = w.powiekszanie && !w.Pusty();
    btn_ZoomIn->setEnabled(zoom);
    btn_ZoomOut->setEnabled(zoom);
    btn_Zoom100->setEnabled(zoom);
    SynchronizujPaski();
}

void TStronaWykresu::cb_3DClick() { chart_Glowny->Rysunek().UstawTrojwymiarowy(cb_3D->isChecked()); }

void TStronaWykresu::WlaczPrzyciskiZoomu(bool w) {
    btn_ZoomIn->setEnabled(w);
    btn_ZoomOut->setEnabled(w);
    btn_Zoom100->setEnabled(w);
}

void TStronaWykresu::btn_ZoomInClick() {
    // When fZoom reports no change, nothing is recomputed and the buttons stay as they were.
    if (!fZoom.Powieksz()) return;
    WlaczPrzyciskiZoomu(false);
    ZastosujZoom();
    WlaczPrzyciskiZoomu(true);
}

void TStronaWykresu::btn_ZoomOutClick() {
    if (!fZoom.Pomniejsz()) return;
    WlaczPrzyciskiZoomu(false);
    ZastosujZoom();
    WlaczPrzyciskiZoomu(true);
}

void TStronaWykresu::btn_Zoom100Click() {
    fZoom.Zoom100();
    ZastosujZoom();
    // The blockers keep scroll_XChange and scroll_YChange from moving the windows while the bars
    // are set by hand.
    const QSignalBlocker bx(scroll_X), by(scroll_Y);
    // The bar goes to 0 only if 0 is in its range. A range of -50..200 gives 0; a range of 10..200
    // keeps the current value.
    scroll_X->setValue(scroll_X->minimum() <= 0 && scroll_X->maximum() >= 0 ? 0 : scroll_X->value());
    scroll_Y->setValue(scroll_Y->minimum() <= 0 && scroll_Y->maximum() >= 0 ? 0 : scroll_Y->value());
    SynchronizujPaski();
}

void TStronaWykresu::ZastosujZoom() {
    TRysunekWykresu& r = chart_Glowny->Rysunek();
    // The values under the crosshair change with the window: it goes until the mouse moves again.
    chart_Glowny->WyczyscKrzyz();
    const double skala = fZoom.SkalaOkna();
    // At 100 % the full windows and pie size are restored directly, with no arithmetic per axis.
    if (fZoom.Tag() == 100) {
        r.PrzywrocPelneOkno();
        r.UstawSkalePlacka(1.0);
        SynchronizujPaski();
        return;
    }
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const auto pelne = r.PelneOkno(o);
        const auto okno = r.Okno(o);
        // An axis without a full window or a current window is left as it is.
        if (!pelne.jest || !okno.jest) continue;
        // The window keeps its middle; at 100 % it is the whole chart again.
        const double szerokosc = pelne.Szerokosc() * skala;
        const double srodek = fZoom.Tag() == 100 ? (pelne.min + pelne.max) / 2 : (okno.min + okno.max) / 2;
        r.UstawOkno(o, srodek - szerokosc / 2, srodek + szerokosc / 2);
    }
    // Pies scale inversely to the window: a window scale of 0.5 draws them twice as large.
    r.UstawSkalePlacka(1.0 / skala);
    SynchronizujPaski();
}

void TStronaWykresu::SynchronizujPaski() {
    // The flag stops re-entry through ZmienionoOkno and through the bars' handlers while the bars
    // are being set.
    if (fAktualizujePaski) return;
    fAktualizujePaski = true;
    TRysunekWykresu& r = chart_Glowny->Rysunek();
    auto ustaw = [&](QScrollBar* pasek, Qt::Orientation o) {
        const auto dane = r.ZakresDanych(o);
        const auto okno = r.Okno(o);
        TPasekPrzewijania p;
        if (dane.jest && okno.jest)
            p = UstawPasekPrzewijania(r.OsAutomatyczna(o) && fZoom.Tag() == 100, std::min(dane.min, r.PelneOkno(o).min),
                                      std::max(dane.max, r.PelneOkno(o).max), okno.min, okno.max);
        // With signals blocked, setRange and setValue do not emit valueChanged and so do not move
        // the window back.
        const QSignalBlocker b(pasek);
        pasek->setRange(p.min, p.max);
        pasek->setValue(p.pozycja);
        // The page step is the window width in whole units, at least 1. A width of 0.4 gives 1 and
        // a width of 37.8 gives 37.
        pasek->setPageStep(std::max(1, int(okno.Szerokosc())));
        pasek->setEnabled(p.wlaczony);
    };
    ustaw(scroll_X, Qt::Horizontal);
    ustaw(scroll_Y, Qt::Vertical);
    fAktualizujePaski = false;
}

void TStronaWykresu::scroll_XChange(int pozycja) {
    if (fAktualizujePaski) return;
    TRysunekWykresu& r = chart_Glowny->Rysunek();
    const auto okno = r.Okno(Qt::Horizontal);
    if (!okno.jest) return;
    // While the window moves, the flag keeps the resulting ZmienionoOkno from resetting the bar
    // under the user's drag.
    fAktualizujePaski = true;
    // The window keeps its width and starts at the bar's value. A value of 120 with width 50 gives
    // 120..170.
    r.UstawOkno(Qt::Horizontal, pozycja, pozycja + okno.Szerokosc());
    fAktualizujePaski = false;
}

void TStronaWykresu::scroll_YChange(int pozycja) {
    if (fAktualizujePaski) return;
    TRysunekWykresu& r = chart_Glowny->Rysunek();
    const auto okno = r.Okno(Qt::Vertical);
    if (!okno.jest) return;
    fAktualizujePaski = true;
    r.UstawOkno(Qt::Vertical, pozycja, pozycja + okno.Szerokosc());
    fAktualizujePaski = false;
}

void TStronaWykresu::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The horizontal bar spans the chart: the layout keeps it so; the windows stay as they are.
    SynchronizujPaski();
}
