#include "ui/window/PasekStanu.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

TPasekStanu::TPasekStanu(QWidget* rodzic) : QStatusBar(rodzic) {
    setObjectName(QStringLiteral("statBar"));
    setSizeGripEnabled(true);
    setStyleSheet(QStringLiteral(
        "TPasekStanu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fb, stop:1 #dfe7f2);"
        " border-top: 1px solid #b6c4d6; }"
        "TPasekStanu::item { border: none; }"
        "TPasekStanu QLabel { padding: 1px 2px; border-right: 1px solid #c3cfdf; }"));
    for (int i = 0; i < kIloscPaneli; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        fPanele[static_cast<size_t>(i)] = l;
        if (i < kIloscPaneli - 1) addWidget(l, 0);
        else addPermanentWidget(l, 0);
    }
    QFont duzy = font();
    duzy.setBold(true);
    duzy.setPointSizeF(duzy.pointSizeF() * 1.08);
    Panel(0)->setFont(duzy);
    Panel(1)->setFont(duzy);
    Panel(0)->setStyleSheet(QStringLiteral("color: #0000c0;"));
    Panel(1)->setStyleSheet(QStringLiteral("color: #800000;"));
    Panel(2)->setStyleSheet(QStringLiteral("color: #e00000;"));
    DopasujPanele();
}

void TPasekStanu::UstawTekst(int panel, const QString& tekst) {
    if (panel < 0 || panel >= kIloscPaneli) return;
    Panel(panel)->setText(tekst);
}

QString TPasekStanu::Tekst(int panel) const {
    if (panel < 0 || panel >= kIloscPaneli) return QString();
    return Panel(panel)->text();
}

void TPasekStanu::Wyczysc() {
    for (QLabel* l : fPanele) l->clear();
}

void TPasekStanu::DopasujPanele() {
    int wysokosc = 0;
    for (QLabel* l : fPanele) {
        const QFontMetrics fm(l->font());
        const int szerokosc = l->text().isEmpty() ? 20 : qMax(20, fm.horizontalAdvance(l->text()) + 10);
        l->setFixedWidth(szerokosc + l->contentsMargins().left() + l->contentsMargins().right() + 4);
        l->setVisible(!l->text().isEmpty() || l == Panel(kIloscPaneli - 1));
        wysokosc = qMax(wysokosc, fm.height() + 5);
    }
    if (minimumHeight() < wysokosc) setMinimumHeight(wysokosc);
}

QString TekstZegaraPaskaStanu(const QDateTime& chwila) {
    static const char* const kDopelniacz[] = {"stycznia", "lutego",   "marca",    "kwietnia",
                                              "maja",     "czerwca",  "lipca",    "sierpnia",
                                              "września", "października", "listopada", "grudnia"};
    const QDate d = chwila.date();
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    return QStringLiteral(" Dzisiaj jest: %1,  %2 %3 %4, godzina: %5, %6 dzień roku, nr tygodnia: %7      ")
        .arg(pl.dayName(d.dayOfWeek(), QLocale::LongFormat))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(kDopelniacz[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(chwila.time().toString(QStringLiteral("hh:mm")))
        .arg(d.dayOfYear())
        .arg(d.weekNumber());
}
