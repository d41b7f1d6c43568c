#include "ui/window/PasekZakladek.h"

#include <QEvent>

namespace {

// The size `pamiec` holds for the tab's text, else the one `policz` gives (then remembered).
template <class F>
QSize Zapamietany(QHash<QString, QSize>& pamiec, const QString& tekst, F policz) {
    if (const auto it = pamiec.constFind(tekst); it != pamiec.constEnd()) return it.value();
    const QSize rozmiar = policz();
    pamiec.insert(tekst, rozmiar);
    return rozmiar;
}

}  // namespace

QSize TPasekZakladek::tabSizeHint(int indeks) const {
    return Zapamietany(fRozmiary, tabText(indeks), [&] { return QTabBar::tabSizeHint(indeks); });
}

QSize TPasekZakladek::minimumTabSizeHint(int indeks) const {
    return Zapamietany(fMinimalne, tabText(indeks), [&] { return QTabBar::minimumTabSizeHint(indeks); });
}

void TPasekZakladek::changeEvent(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::FontChange || zdarzenie->type() == QEvent::StyleChange) {
        fRozmiary.clear();
        fMinimalne.clear();
    }
    QTabBar::changeEvent(zdarzenie);
}
