/*
 * Saves and restores a window's position and size under the given key plus "\FormSetting\" and a
 * name, and snaps the window to the edges of its screen after a move. The object is a child of the
 * window and watches it through an event filter. Each move restarts a 150 ms single-shot timer,
 * whose timeout runs PrzyciagnijTeraz. fPamietaj gates saving and restoring, and fPrzyciagaj gates
 * snapping.
 */
#include "ui/window/PolozenieOkna.h"

#include "util/Rejestr.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
const QString kLewo = QStringLiteral("Left");
const QString kGora = QStringLiteral("Top");
const QString kSzerokosc = QStringLiteral("Width");
const QString kWysokosc = QStringLiteral("Height");
const QString kZmaksymalizowane = QStringLiteral("Maximized");
}  // namespace

TPolozenieOkna::TPolozenieOkna(QWidget* okno, const QString& klucz, const QString& nazwa)
    : QObject(okno), fOkno(okno), fKlucz(klucz + QStringLiteral("\\FormSetting\\") + nazwa), fZwloka(new QTimer(this)) {
    fZwloka->setSingleShot(true);
    fZwloka->setInterval(150);
    connect(fZwloka, &QTimer::timeout, this, &TPolozenieOkna::PrzyciagnijTeraz);
    okno->installEventFilter(this);
}

QString TPolozenieOkna::Klucz() const { return fKlucz; }

void TPolozenieOkna::Przywroc() {
    // With no stored width the window keeps its geometry. Any other missing value falls back to
    // the window's current one.
    if (!fPamietaj || !IstniejeWartosc(HKEY_CURRENT_USER, fKlucz, kSzerokosc)) return;
    const int x = CzytajLiczbe(HKEY_CURRENT_USER, fKlucz, kLewo, fOkno->x());
    const int y = CzytajLiczbe(HKEY_CURRENT_USER, fKlucz, kGora, fOkno->y());
    const int w = CzytajLiczbe(HKEY_CURRENT_USER, fKlucz, kSzerokosc, fOkno->width());
    const int h = CzytajLiczbe(HKEY_CURRENT_USER, fKlucz, kWysokosc, fOkno->height());
    if (w <= 0 || h <= 0) return;
    // A stored size smaller than the window's minimum is raised to that minimum.
    QRect r(x, y, qMax(w, fOkno->minimumWidth()), qMax(h, fOkno->minimumHeight()));
    // A position stored on a screen that is gone is pulled back onto the nearest one.
    QScreen* ekran = QGuiApplication::screenAt(r.center());
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    if (ekran) {
        const QRect obszar = ekran->availableGeometry();
        // The size is first cut to the screen's free area, then the frame is moved inside it. For
        // an area ending at x = 1919 and a window whose right edge is at 2100, the window is moved
        // left so its right edge is at 1919.
        r.setWidth(qMin(r.width(), obszar.width()));
        r.setHeight(qMin(r.height(), obszar.height()));
        if (!obszar.intersects(r)) r.moveCenter(obszar.center());
        if (r.right() > obszar.right()) r.moveRight(obszar.right());
        if (r.bottom() > obszar.bottom()) r.moveBottom(obszar.bottom());
        if (r.left() < obszar.left()) r.moveLeft(obszar.left());
        if (r.top() < obszar.top()) r.moveTop(obszar.top());
    }
    fOkno->setGeometry(r);
    // Maximizing after setting the geometry leaves the restored rectangle as the normal geometry
    // that un-maximizing returns to.
    if (CzytajLogiczna(HKEY_CURRENT_USER, fKlucz, kZmaksymalizowane, false))
        fOkno->setWindowState(fOkno->windowState() | Qt::WindowMaximized);
}

void TPolozenieOkna::Zapisz() const {
    if (!fPamietaj) return;
    TPartiaZapisowRejestru partia;
    const bool max = fOkno->isMaximized();
    // For a maximized window the normal geometry is saved, so the next start restores the
    // un-maximized size; the Maximized flag brings the maximizing back.
    const QRect r = max ? fOkno->normalGeometry() : fOkno->geometry();
    if (r.isValid()) {
        ZapiszLiczbe(HKEY_CURRENT_USER, fKlucz, kLewo, r.x());
        ZapiszLiczbe(HKEY_CURRENT_USER, fKlucz, kGora, r.y());
        ZapiszLiczbe(HKEY_CURRENT_USER, fKlucz, kSzerokosc, r.width());
        ZapiszLiczbe(HKEY_CURRENT_USER, fKlucz, kWysokosc, r.height());
    }
    ZapiszLogiczna(HKEY_CURRENT_USER, fKlucz, kZmaksymalizowane, max);
}

QRect TPolozenieOkna::Przyciagnij(const QRect& ramka, const QRect& obszar, int odleglosc) {
    QRect r = ramka;
    // Left is checked before right and top before bottom, so in a narrow area the left or top edge
    // wins. With a distance of 10 and an area starting at x = 0, a frame at x = 7 moves to x = 0.
    if (qAbs(r.left() - obszar.left()) <= odleglosc) r.moveLeft(obszar.left());
    else if (qAbs(r.right() - obszar.right()) <= odleglosc) r.moveRight(obszar.right());
    if (qAbs(r.top() - obszar.top()) <= odleglosc) r.moveTop(obszar.top());
    else if (qAbs(r.bottom() - obszar.bottom()) <= odleglosc) r.moveBottom(obszar.bottom());
    return r;
}

bool TPolozenieOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The snap comes a moment after the window stops moving, so it never fights the user's drag.
    if (obiekt == fOkno && zdarzenie->type() == QEvent::Move && fPrzyciagaj && !fPrzesuwam && fOkno->isVisible())
        fZwloka->start();
    return QObject::eventFilter(obiekt, zdarzenie);
}

void TPolozenieOkna::PrzyciagnijTeraz() {
    // A maximized or full-screen window is not snapped.
    if (!fPrzyciagaj || fOkno->isMaximized() || fOkno->isFullScreen()) return;
    QScreen* ekran = fOkno->screen();
    if (!ekran) return;
    const QRect ramka = fOkno->frameGeometry();
    const QRect nowa = Przyciagnij(ramka, ekran->availableGeometry());
    if (nowa.topLeft() == ramka.topLeft()) return;
    // fPrzesuwam is set around the move, so the Move event it causes does not restart the timer
    // and snap again.
    fPrzesuwam = true;
    fOkno->move(nowa.topLeft());
    fPrzesuwam = false;
}
