/*
 * Keeps five labels: the first four are ordinary status-bar widgets, and the last, the clock, is a
 * permanent widget on the right. Texts go in through UstawTekst. DopasujPanele then sizes each
 * label to its text, hides the empty ones and gives the clock the largest version of its text that
 * fits the space left, chosen by ZegarNaMiejsce. The fitting runs at construction, on every resize
 * and when a passing message goes away. The clock's full text is kept in fZegar, so a shortened
 * version can be cut from it again when the bar grows.
 */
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
        // Temporary messages hide only ordinary widgets, so the clock, added as a permanent
        // widget, stays at the right while a message shows.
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
    // A passing message (the update check's) takes the place of the panels; when it goes they
    // come back as their texts say.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& komunikat) {
        // An empty text means the message has gone; the refit shows again the panels that have
        // text.
        if (komunikat.isEmpty()) DopasujPanele();
    });
    DopasujPanele();
}

void TPasekStanu::UstawTekst(int panel, const QString& tekst) {
    // Panel numbers outside 0..4 are ignored.
    if (panel < 0 || panel >= kIloscPaneli) return;
    if (panel == kIloscPaneli - 1) {
        fZegar = tekst;
        // For the clock, the full text is stored and also put in the tooltip, so it can still be
        // read once DopasujPanele shortens the label.
        Panel(panel)->setToolTip(tekst.trimmed());
    }
    // Widths are not refitted here; DopasujPanele must follow for a new text to get its width.
    Panel(panel)->setText(tekst);
}

QString TPasekStanu::Tekst(int panel) const {
    if (panel < 0 || panel >= kIloscPaneli) return QString();
    // For the clock this returns the full stored text, not the possibly shortened label.
    return panel == kIloscPaneli - 1 ? fZegar : Panel(panel)->text();
}

void TPasekStanu::Wyczysc() {
    for (QLabel* l : fPanele) l->clear();
    fZegar.clear();
}

int TPasekStanu::Szerokosc(const QLabel* l, const QString& tekst) {
    const QFontMetrics fm(l->font());
    // An empty text gets 20 pixels; any other gets its advance plus 10, at least 20. Margins and 4
    // more are then added, so a 100-pixel text in a label with no margins takes 114.
    const int szerokosc = tekst.isEmpty() ? 20 : qMax(20, fm.horizontalAdvance(tekst) + 10);
    return szerokosc + l->contentsMargins().left() + l->contentsMargins().right() + 4;
}

QString TPasekStanu::ZegarNaMiejsce(int miejsce) const {
    // " Dzisiaj jest: wtorek,  05 marca 2024, godzina: 08:15, 65 dzień roku, nr tygodnia: 10      "
    // gives up the week, then the day of the year, then the words around the day and the time,
    // then the day and the date.
    const QStringList czesci = fZegar.split(QStringLiteral(", "));
    // A text with fewer than three ", " parts cannot be shortened, so it is returned whatever its
    // width.
    if (czesci.size() < 3) return fZegar;
    // The part after the first ": ", so "Dzisiaj jest: wtorek" gives "wtorek". The date part
    // starts with two spaces, which trimmed() removes.
    const QString dzien = czesci[0].section(QStringLiteral(": "), 1);
    const QString data = czesci[1].trimmed();
    const QString godzina = czesci[2].section(QStringLiteral(": "), 1);
    // Ordered from longest to shortest: the full text, without the week, without the day of the
    // year, then bare day, date and time, date and time, and time alone.
    const QStringList wersje = {fZegar,
                                czesci.mid(0, 4).join(QStringLiteral(", ")) + QLatin1Char(' '),
                                czesci.mid(0, 3).join(QStringLiteral(", ")) + QLatin1Char(' '),
                                QLatin1Char(' ') + dzien + QStringLiteral(", ") + data + QStringLiteral(", ") + godzina +
                                    QLatin1Char(' '),
                                QLatin1Char(' ') + data + QStringLiteral(", ") + godzina + QLatin1Char(' '),
                                QLatin1Char(' ') + godzina + QLatin1Char(' ')};
    // The first version that fits wins; if none fits, the time alone is used even though it
    // overflows.
    for (const QString& w : wersje)
        if (Szerokosc(Panel(kIloscPaneli - 1), w) <= miejsce) return w;
    return wersje.last();
}

void TPasekStanu::DopasujPanele() {
    int wysokosc = 0;
    int zajete = 0;
    // QStatusBar hides its panels while a message shows and draws the message in their place;
    // showing them again here would draw both over each other.
    const bool komunikat = !currentMessage().isEmpty();
    for (QLabel* l : fPanele) {
        const bool zegar = l == Panel(kIloscPaneli - 1);
        const QFontMetrics fm(l->font());
        wysokosc = qMax(wysokosc, fm.height() + 5);
        // The clock is always visible; the other panels only when they have text and no message
        // shows.
        l->setVisible(zegar || (!komunikat && !l->text().isEmpty()));
        if (zegar) continue;
        l->setFixedWidth(Szerokosc(l, l->text()));
        // isVisibleTo judges visibility relative to the bar, so the sum is right even before the
        // bar is shown. Each visible panel counts its width plus 6 for spacing.
        if (l->isVisibleTo(this)) zajete += l->width() + 6;
    }
    // The clock takes what the other panels and the size grip leave.
    QLabel* zegar = Panel(kIloscPaneli - 1);
    // For example, a 1000-pixel bar with 400 taken and the size grip on leaves 1000 - 400 - 20 -
    // 12 = 568 for the clock.
    const int miejsce = width() - zajete - (isSizeGripEnabled() ? 20 : 0) - 12;
    // With no stored clock text, whatever the label already holds is kept.
    const QString tekst = fZegar.isEmpty() ? zegar->text() : ZegarNaMiejsce(miejsce);
    if (zegar->text() != tekst) zegar->setText(tekst);
    zegar->setFixedWidth(Szerokosc(zegar, tekst));
    // The minimum height only grows, to the tallest label's text height plus 5.
    if (minimumHeight() < wysokosc) setMinimumHeight(wysokosc);
}

void TPasekStanu::resizeEvent(QResizeEvent* e) {
    QStatusBar::resizeEvent(e);
    DopasujPanele();
}

QString TekstZegaraPaskaStanu(const QDateTime& chwila) {
    // Month names in the genitive are written out here; only the day name comes from QLocale. The
    // month is indexed from 0, so March (3) gives "marca".
    static const char* const kDopelniacz[] = {"stycznia", "lutego",   "marca",    "kwietnia",
                                              "maja",     "czerwca",  "lipca",    "sierpnia",
                                              "września", "października", "listopada", "grudnia"};
    const QDate d = chwila.date();
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    // The day is padded to two digits and the year to four; the week number is QDate's ISO 8601
    // week.
    return QStringLiteral(" Dzisiaj jest: %1,  %2 %3 %4, godzina: %5, %6 dzień roku, nr tygodnia: %7      ")
        .arg(pl.dayName(d.dayOfWeek(), QLocale::LongFormat))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(kDopelniacz[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(chwila.time().toString(QStringLiteral("hh:mm")))
        .arg(d.dayOfYear())
        .arg(d.weekNumber());
}
