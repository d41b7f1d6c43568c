/*
 * Builds and drives the ribbon widget: a tab widget whose pages, as added by DodajStrone, are
 * horizontally scrolling areas holding a row of captioned groups, each group a grid of tool
 * buttons followed by a thin vertical line. Building runs page, then group, then button, each step
 * finding its container by the index or pointer the step before returned, while fSiatki keeps per
 * group where the next button lands. Buttons, groups, menus and menu items are also stored in
 * name-keyed hashes, so later code reaches them through Przycisk, Grupa, Menu and Pozycja.
 * DopasujWysokosc must run after the last button is added, and the visibility methods move the
 * current tab off a page before hiding it.
 */
#include "ui/ribbon/Wstazka.h"

#include "ui/ribbon/IkonyWstazki.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every rule is scoped by the TWstazka type selector, so it only reaches widgets inside the
// ribbon; the first tab gets a look of its own, and the horizontal scroll bar is kept thin,
// without arrow buttons.
const char* const kStyl = R"(
TWstazka QTabWidget::pane {
    border: 1px solid #b6c4d6;
    border-left: none; border-right: none;
    top: -1px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfeff, stop:0.55 #f1f5fb, stop:1 #e2eaf5);
}
TWstazka QTabBar::tab {
    padding: 4px 14px 4px 14px;
    margin: 2px 1px 0px 1px;
    border: 1px solid transparent;
    border-bottom: none;
    border-top-left-radius: 4px;
    border-top-right-radius: 4px;
    color: #1f3354;
}
TWstazka QTabBar::tab:first {
    margin-left: 6px;
    color: white;
    font-weight: bold;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f8ad8, stop:1 #275fb0);
    border-color: #23569f;
}
TWstazka QTabBar::tab:first:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6a9fe4, stop:1 #3470c2);
}
TWstazka QTabBar::tab:selected:!first {
    background: #fdfeff;
    border-color: #b6c4d6;
}
TWstazka QTabBar::tab:hover:!selected:!first {
    background: #e3ecf8;
    border-color: #cdd9e8;
}
TWstazka QToolButton {
    border: 1px solid transparent;
    border-radius: 3px;
    padding: 1px 2px 1px 2px;
    color: #1b2a40;
    background: transparent;
}
TWstazka QToolButton:hover {
    border-color: #e0b24a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff8dc, stop:1 #ffe08a);
}
TWstazka QToolButton:pressed, TWstazka QToolButton:checked {
    border-color: #c28a1e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd77a, stop:1 #ffbf3f);
}
TWstazka QToolButton:disabled { color: #9aa4b1; }
TWstazka QToolButton::menu-button {
    border: none;
    width: 12px;
}
TWstazka QToolButton::menu-button:hover { border-left: 1px solid #e0b24a; }
TWstazka QLabel#podpisGrupy { color: #51617a; padding-top: 1px; }
TWstazka QFrame#separatorGrupy { color: #c3cfdf; }
TWstazka QScrollArea, TWstazka QScrollArea > QWidget > QWidget { background: transparent; }
TWstazka QScrollBar:horizontal { height: 8px; background: transparent; margin: 0px; }
TWstazka QScrollBar::handle:horizontal { background: #b6c4d6; border-radius: 3px; min-width: 40px; }
TWstazka QScrollBar::add-line:horizontal, TWstazka QScrollBar::sub-line:horizontal { width: 0px; }
TWstazka QScrollBar::add-page:horizontal, TWstazka QScrollBar::sub-page:horizontal { background: transparent; }
)";

// Fixed height of a small button; three stacked in one column take 66 pixels beside a large button
// that spans those three rows.
constexpr int kWysokoscMalego = 22;

}  // namespace

// fZakladki is created with this widget as parent, so Qt deletes it together with the ribbon.
TWstazka::TWstazka(QWidget* rodzic) : QWidget(rodzic), fZakladki(new QTabWidget(this)) {
    setObjectName(QStringLiteral("ribbonGlowny"));
    // A plain QWidget subclass paints style-sheet backgrounds only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(fZakladki);
    fZakladki->setDocumentMode(false);
    // With no base line and no stretching, tabs keep their natural width and stay at the left,
    // which the tab style rules rely on.
    fZakladki->tabBar()->setDrawBase(false);
    fZakladki->tabBar()->setExpanding(false);
    fZakladki->setUsesScrollButtons(true);
    // Set after the tab widget exists so the rules reach it and every page, group and button added
    // later.
    setStyleSheet(QString::fromUtf8(kStyl));
    // Fixed vertically: the ribbon keeps the height DopasujWysokosc gives its pages and never
    // grows with the window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Forwards the tab widget's own signal, so listeners get the index of the newly current page
    // without touching fZakladki.
    connect(fZakladki, &QTabWidget::currentChanged, this, &TWstazka::ZmienionoStrone);
}

// Returns the tab index, which DodajGrupe needs; pages added in a fixed order can therefore be
// addressed by the StronyWstazki constants.
int TWstazka::DodajStrone(const QString& nazwa, const QString& tytul) {
    auto* przewijanie = new QScrollArea;
    przewijanie->setObjectName(nazwa);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // Resizable content plus a never-shown vertical bar means only width can overflow, and then a
    // horizontal scroll bar appears.
    przewijanie->setWidgetResizable(true);
    przewijanie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* strona = new QWidget;
    auto* uklad = new QHBoxLayout(strona);
    uklad->setContentsMargins(1, 3, 1, 1);
    uklad->setSpacing(1);
    // The stretch is the last item of every page row; DodajGrupe inserts before it, so groups stay
    // packed at the left in the order they are added.
    uklad->addStretch(1);
    // QScrollArea takes ownership of strona; fNazwyStron is appended in step with addTab, so its
    // index matches the tab index.
    przewijanie->setWidget(strona);
    fNazwyStron.append(nazwa);
    return fZakladki->addTab(przewijanie, tytul);
}

// Precondition: strona is an index returned by DodajStrone, since the cast and the layout lookup
// assume that page shape.
QWidget* TWstazka::DodajGrupe(int strona, const QString& nazwa, const QString& tytul) {
    auto* przewijanie = qobject_cast<QScrollArea*>(fZakladki->widget(strona));
    // Checked in debug builds only; a release build would go on with a null pointer.
    Q_ASSERT(przewijanie);
    auto* zawartosc = przewijanie->widget();
    auto* ukladStrony = static_cast<QHBoxLayout*>(zawartosc->layout());

    auto* grupa = new QWidget;
    grupa->setObjectName(nazwa);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setContentsMargins(1, 0, 1, 0);
    uklad->setSpacing(0);
    auto* siatka = new QGridLayout;
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setHorizontalSpacing(0);
    siatka->setVerticalSpacing(0);
    uklad->addLayout(siatka);
    uklad->addStretch(1);
    auto* podpis = new QLabel(tytul);
    podpis->setObjectName(QStringLiteral("podpisGrupy"));
    podpis->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    uklad->addWidget(podpis);

    auto* separator = new QFrame;
    separator->setObjectName(QStringLiteral("separatorGrupy"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setFixedWidth(3);
    // The separator follows the group's visibility.
    grupa->setProperty("separator", QVariant::fromValue<QObject*>(separator));

    // Example: on an empty page count is 1 (the stretch), so the group goes to 0 and its line to
    // 1; the next group then goes to 2, its line to 3, and the stretch sits at 4.
    const int przedRozciagnieciem = ukladStrony->count() - 1;
    ukladStrony->insertWidget(przedRozciagnieciem, grupa);
    ukladStrony->insertWidget(przedRozciagnieciem + 1, separator);

    // A reused group name replaces the earlier entry in fGrupy, so Grupa returns the newest group,
    // while fSiatki is keyed by widget and keeps both.
    fGrupy.insert(nazwa, grupa);
    TGrupa g;
    g.siatka = siatka;
    // Fresh state starts at column -1 with the small-column count at 3 ("full"), so the first
    // button of either size opens column 0.
    fSiatki.insert(grupa, g);
    return grupa;
}

// Precondition: grupa comes from DodajGrupe, since its grid state is looked up in fSiatki.
QToolButton* TWstazka::DodajPrzycisk(QWidget* grupa, const QString& nazwa, const QString& tytul,
                                     const QString& podpowiedz, const QString& ikona,
                                     TRozmiarPrzycisku rozmiar) {
    auto it = fSiatki.find(grupa);
    Q_ASSERT(it != fSiatki.end());
    TGrupa& g = it.value();
    auto* p = new QToolButton(grupa);
    p->setObjectName(nazwa);
    p->setText(tytul);
    p->setToolTip(podpowiedz);
    p->setIcon(Ikony::Ikona(ikona));
    p->setAutoRaise(true);
    p->setFocusPolicy(Qt::NoFocus);
    // Example for two large then nine small buttons: large ones take columns 0 and 1 over rows 0
    // to 2, and the small ones fill columns 2, 3 and 4 top to bottom, three each.
    if (rozmiar == TRozmiarPrzycisku::Duzy) {
        p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        p->setIconSize(QSize(32, 32));
        p->setMinimumWidth(52);
        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // A large button takes the next column across all three rows, and marking the small count
        // as full makes a following small button open a fresh column rather than share this one.
        g.siatka->addWidget(p, 0, ++g.kolumna, 3, 1);
        g.wMalejKolumnie = 3;
    } else {
        p->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        p->setIconSize(QSize(16, 16));
        p->setFixedHeight(kWysokoscMalego);
        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // A column holds at most three small buttons; the fourth opens the next column at row 0.
        if (g.wMalejKolumnie >= 3) {
            ++g.kolumna;
            g.wMalejKolumnie = 0;
        }
        g.siatka->addWidget(p, g.wMalejKolumnie++, g.kolumna, Qt::AlignLeft | Qt::AlignTop);
    }
    // A caption is never cut short: a page too wide for the window scrolls instead.
    p->ensurePolished();
    p->setMinimumWidth(qMax(p->minimumWidth(), p->sizeHint().width()));
    // As with groups, a duplicate name makes Przycisk return the later button.
    fPrzyciski.insert(nazwa, p);
    return p;
}

// Must run after every page is filled, since it reads final size hints and group positions.
void TWstazka::DopasujWysokosc() {
    // The last group of a page needs no line after it.
    for (QWidget* grupa : fGrupy) {
        auto* uklad = grupa->parentWidget() ? qobject_cast<QHBoxLayout*>(grupa->parentWidget()->layout()) : nullptr;
        if (!uklad) continue;
        const int i = uklad->indexOf(grupa);
        // The group at i has its line at i + 1; when the stretch at count - 1 is i + 2, this group
        // is the last on its page.
        if (i >= 0 && i + 2 == uklad->count() - 1)
            if (QWidget* separator = uklad->itemAt(i + 1)->widget()) separator->setVisible(false);
    }
    // The tallest page decides the height of all pages, so switching tabs never changes the
    // ribbon's height.
    int wysokosc = 0;
    for (int i = 0; i < fZakladki->count(); ++i)
        if (auto* przewijanie = qobject_cast<QScrollArea*>(fZakladki->widget(i)))
            wysokosc = qMax(wysokosc, przewijanie->widget()->sizeHint().height());
    // Room for the thin scroll bar that appears when the window is narrower than a page.
    for (int i = 0; i < fZakladki->count(); ++i)
        if (auto* przewijanie = qobject_cast<QScrollArea*>(fZakladki->widget(i)))
            przewijanie->setFixedHeight(wysokosc + przewijanie->horizontalScrollBar()->sizeHint().height());
}

// The ribbon is the menu's parent and owns it; an existing name is replaced in the lookup hash.
QMenu* TWstazka::DodajMenu(const QString& nazwa) {
    auto* menu = new QMenu(this);
    menu->setObjectName(nazwa);
    menu->setToolTipsVisible(true);
    fMenu.insert(nazwa, menu);
    return menu;
}

QAction* TWstazka::DodajPozycje(QMenu* menu, const QString& nazwa, const QString& tytul, bool wlaczona) {
    // A separator is neither named nor registered, so the nazwa argument is ignored in that case.
    if (tytul.isEmpty()) return menu->addSeparator();
    QAction* a = menu->addAction(tytul);
    a->setObjectName(nazwa);
    a->setEnabled(wlaczona);
    // Items with an empty name are still added to the menu but cannot be found through Pozycja.
    if (!nazwa.isEmpty()) fPozycje.insert(nazwa, a);
    return a;
}

// A menu may be attached to several buttons; they then share the one QMenu and the state of its
// items.
void TWstazka::DolaczMenu(QToolButton* przycisk, QMenu* menu) {
    przycisk->setMenu(menu);
    przycisk->setPopupMode(QToolButton::MenuButtonPopup);
    // The style sheet gives buttons with a menu more room on the right.
    przycisk->style()->unpolish(przycisk);
    przycisk->style()->polish(przycisk);
    // Clearing the minimum first lets the width come from the size hint with the arrow part, at
    // least 52 pixels even for a small button.
    przycisk->setMinimumWidth(0);
    przycisk->setMinimumWidth(qMax(52, przycisk->sizeHint().width()));
}

// Each lookup returns nullptr for an unknown name.
QToolButton* TWstazka::Przycisk(const QString& nazwa) const { return fPrzyciski.value(nazwa, nullptr); }
QWidget* TWstazka::Grupa(const QString& nazwa) const { return fGrupy.value(nazwa, nullptr); }
QMenu* TWstazka::Menu(const QString& nazwa) const { return fMenu.value(nazwa, nullptr); }
QAction* TWstazka::Pozycja(const QString& nazwa) const { return fPozycje.value(nazwa, nullptr); }
// Hash order, not the order of creation.
QList<QToolButton*> TWstazka::Przyciski() const { return fPrzyciski.values(); }

// Finds a page's buttons by widget ancestry through the scroll area; an invalid index gives an
// empty list.
QList<QToolButton*> TWstazka::PrzyciskiStrony(int strona) const {
    QList<QToolButton*> wynik;
    QWidget* w = fZakladki->widget(strona);
    if (!w) return wynik;
    for (QToolButton* p : fPrzyciski)
        if (w->isAncestorOf(p)) wynik.append(p);
    return wynik;
}

int TWstazka::IloscStron() const { return fZakladki->count(); }
int TWstazka::AktywnaStrona() const { return fZakladki->currentIndex(); }

// Out-of-range indexes are ignored; a hidden page is shown first so it can become the current one.
void TWstazka::UstawAktywnaStrone(int strona) {
    if (strona < 0 || strona >= fZakladki->count()) return;
    if (!fZakladki->isTabVisible(strona)) fZakladki->setTabVisible(strona, true);
    fZakladki->setCurrentIndex(strona);
}

QString TWstazka::TytulStrony(int strona) const { return fZakladki->tabText(strona); }
// An index without a page gives a default-constructed QString.
QString TWstazka::NazwaStrony(int strona) const { return fNazwyStron.value(strona); }
bool TWstazka::StronaWidoczna(int strona) const { return fZakladki->isTabVisible(strona); }

// Example: hiding page 8 while it is current and page 7 is visible first makes 7 current; only
// earlier pages are searched, nearest first.
void TWstazka::UstawWidocznoscStrony(int strona, bool widoczna) {
    if (strona < 0 || strona >= fZakladki->count()) return;
    if (!widoczna && fZakladki->currentIndex() == strona) {
        // Leave for the nearest visible page before hiding the active one.
        for (int i = strona - 1; i >= 0; --i)
            if (fZakladki->isTabVisible(i)) {
                fZakladki->setCurrentIndex(i);
                break;
            }
    }
    fZakladki->setTabVisible(strona, widoczna);
}

// Unknown names are ignored; the separator pointer stored as a property by DodajGrupe is shown or
// hidden with its group.
void TWstazka::UstawWidocznoscGrupy(const QString& nazwa, bool widoczna) {
    QWidget* grupa = Grupa(nazwa);
    if (!grupa) return;
    grupa->setVisible(widoczna);
    if (auto* separator = qobject_cast<QWidget*>(grupa->property("separator").value<QObject*>()))
        separator->setVisible(widoczna);
}

// Toggles the database page; when it is shown it also becomes current, and when hidden while
// current, UstawWidocznoscStrony first moves to an earlier visible page.
void TWstazka::PrzelaczStroneBazyDanych() {
    const bool pokaz = !StronaWidoczna(StronyWstazki::BazaDanych);
    UstawWidocznoscStrony(StronyWstazki::BazaDanych, pokaz);
    if (pokaz) fZakladki->setCurrentIndex(StronyWstazki::BazaDanych);
}
