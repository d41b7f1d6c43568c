/*
 * Caches both tab size hints by tab text in mutable hashes. Each entry is filled on first request
 * from QTabBar's own measurement. A font or style change empties both, so the next layout measures
 * again.
 */
#include "ui/window/PasekZakladek.h"

#include <QEvent>

QSize TPasekZakladek::tabSizeHint(int indeks) const {
    const QString tekst = tabText(indeks);
    if (const auto it = fRozmiary.constFind(tekst); it != fRozmiary.constEnd()) return it.value();
    const QSize rozmiar = QTabBar::tabSizeHint(indeks);
    fRozmiary.insert(tekst, rozmiar);
    return rozmiar;
}

QSize TPasekZakladek::minimumTabSizeHint(int indeks) const {
    const QString tekst = tabText(indeks);
    if (const auto it = fMinimalne.constFind(tekst); it != fMinimalne.constEnd()) return it.value();
    const QSize rozmiar = QTabBar::minimumTabSizeHint(indeks);
    fMinimalne.insert(tekst, rozmiar);
    return rozmiar;
}

void TPasekZakladek::changeEvent(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::FontChange || zdarzenie->type() == QEvent::StyleChange) {
        fRozmiary.clear();
        fMinimalne.clear();
    }
    // The caches are cleared before the base handles the change, so the layout it triggers
    // measures with the new font or style.
    QTabBar::changeEvent(zdarzenie);
}
