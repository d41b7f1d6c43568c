#pragma once
// Pressing the ribbon as a person does: a button by a mouse click on its face, a menu item by a
// click on the button's arrow (or on a button that opens its menu at once) and then a click on
// the item in the menu that opened; a tab by a click on it; a grid row by a click on its cell.
// Nothing here calls a slot or triggers an action itself, so what is disabled, hidden or wired
// to the wrong menu fails as it would for the user.

#include "ui/grid/Grid.h"
#include "ui/grid/GridModel.h"
#include "ui/ribbon/Wstazka.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace WstazkaTestowa {

namespace detail {
// initStyleOption is protected; its address taken through a derived class calls it on any button.
struct TDostep : QToolButton {
    static void Opcje(const QToolButton* p, QStyleOptionToolButton* o) { (p->*(&TDostep::initStyleOption))(o); }
};
inline QRect Obszar(QToolButton* p, QStyle::SubControl czesc) {
    QStyleOptionToolButton o;
    TDostep::Opcje(p, &o);
    return p->style()->subControlRect(QStyle::CC_ToolButton, &o, czesc, p);
}
}  // namespace detail

// The point a person clicks to press the button itself (beside the arrow of a drop-down).
inline QPoint PunktPrzycisku(QToolButton* p) {
    if (p->menu() && p->popupMode() == QToolButton::MenuButtonPopup) return detail::Obszar(p, QStyle::SC_ToolButton).center();
    return p->rect().center();
}

// The point that opens the button's menu: its arrow, or anywhere on a button that opens at once.
inline QPoint PunktStrzalki(QToolButton* p) {
    if (p->popupMode() == QToolButton::MenuButtonPopup) return detail::Obszar(p, QStyle::SC_ToolButtonMenu).center();
    return p->rect().center();
}

// Clicks the button's face.
inline void Kliknij(QToolButton* p) { QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, PunktPrzycisku(p)); }

// Opens the button's menu by its arrow and clicks the item `sciezka` in it: an object name or a
// caption, or "item/sub-item/..." through sub-menus, or nothing when empty (each opened by a click on its item and the
// Right key, as the mouse would after a moment). `wMenu` is called with the open menu first (to
// look at it: a picture, its items). An item is clicked only when it is shown and enabled.
// Answers what stood in the way ("" when the item was clicked).
inline QString WybierzZMenu(QToolButton* p, const QString& sciezka, const std::function<void(QMenu&)>& wMenu = {}) {
    QMenu* menu = p->menu();
    if (!menu) return QStringLiteral("the button has no menu");
    if (!p->isEnabled()) return QStringLiteral("the button (and so its arrow) is disabled");
    QString blad = QStringLiteral("no menu opened");
    // The menu runs its own event loop from the click on the arrow: the item is clicked from
    // within it, once the menu has been shown.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu,
        [&blad, menu, sciezka, wMenu] {
            QTimer::singleShot(0, menu, [&blad, menu, sciezka, wMenu] {
                if (QApplication::activePopupWidget() != menu) {
                    blad = QStringLiteral("another popup is open");
                    return;
                }
                if (wMenu) wMenu(*menu);
                QMenu* m = menu;
                if (sciezka.isEmpty()) blad.clear();  // only looked at
                const QStringList kroki = sciezka.isEmpty() ? QStringList() : sciezka.split(QLatin1Char('/'));
                for (int i = 0; i < kroki.size(); ++i) {
                    QAction* a = nullptr;
                    for (QAction* x : m->actions())
                        if (!x->isSeparator() &&
                            (x->objectName() == kroki[i] || QString(x->text()).remove(QLatin1Char('&')) == kroki[i]))
                            a = x;
                    const bool ostatni = i + 1 == kroki.size();
                    if (!a) blad = QStringLiteral("the menu has no item ") + kroki[i];
                    else if (!a->isVisible()) blad = QStringLiteral("the item is hidden: ") + kroki[i];
                    else if (!a->isEnabled()) blad = QStringLiteral("the item is disabled: ") + kroki[i];
                    else if (ostatni && a->menu()) blad = QStringLiteral("the item opens a sub-menu: ") + kroki[i];
                    else if (!ostatni && !a->menu()) blad = QStringLiteral("the item has no sub-menu: ") + kroki[i];
                    else {
                        blad.clear();
                        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
                        if (ostatni) break;
                        if (!a->menu()->isVisible()) QTest::keyClick(m, Qt::Key_Right);
                        if (!a->menu()->isVisible()) blad = QStringLiteral("the sub-menu did not open: ") + kroki[i];
                        else {
                            m = a->menu();
                            continue;
                        }
                    }
                    break;
                }
                // Whatever stood in the way, the menus close as Esc would close them.
                for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget()) w->close();
            });
        },
        Qt::SingleShotConnection);
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, PunktStrzalki(p));
    return blad;
}

// Clicks the ribbon's tab of a page.
inline void PokazStrone(TWstazka& w, int strona) {
    QTabBar* pasek = w.Zakladki()->tabBar();
    QTest::mouseClick(pasek, Qt::LeftButton, Qt::NoModifier, pasek->tabRect(strona).center());
}

// Selects a cell of the grid by a click on it (scrolled into view first, as a person scrolls to
// it). A cell already selected is left alone: a second click on it would open its editor once the
// double-click time has passed, which a person does not mean by selecting a row.
inline void KliknijKomorke(TGrid& g, int kol, int wiersz) {
    QAbstractItemView* v = g.Widok();
    const QModelIndex i = g.Model().index(g.Model().ModelRow(wiersz), kol);
    if (v->currentIndex() == i && v->selectionModel() && v->selectionModel()->isSelected(i)) return;
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
}

}  // namespace WstazkaTestowa
