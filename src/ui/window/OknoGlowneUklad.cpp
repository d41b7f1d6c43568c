// The main window's frame: ribbon, heading lines, information panel, sheets, tab strip and
// status bar.

#include "util/StaleProgramu.h"
#include "ui/grid/Grid.h"
#include "ui/ribbon/IkonyWstazki.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/StronaWykresu.h"
#include "ui/window/PasekStanu.h"
#include "ui/window/PasekZakladek.h"
#include "ui/ribbon/Wstazka.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kStylOkna = R"(
QWidget#pnl_Naglowek {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e9f0fa, stop:0.6 #f7f9fc, stop:1 #ffffff);
    border-bottom: 1px solid #c9d5e5;
}
QLabel#lbl_Head { color: #1d3f73; font-weight: bold; }
QLabel#lbl_Head2 { color: #5a3a00; }
QFrame#pnl_Informacje {
    background: #fffbe8;
    border: 1px solid #e4d18d;
    border-radius: 3px;
}
QLabel#lbl_InfoTytul { color: #1d3f73; font-weight: bold; }
QLabel#lbl_InfoWersja { color: #44536a; }
QTabWidget#pgcntrl_Zakladki::pane { border: 1px solid #c9d5e5; top: -1px; background: white; }
QTabWidget#pgcntrl_Zakladki > QTabBar::tab {
    padding: 3px 16px;
    border: 1px solid #c9d5e5;
    border-bottom: none;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
    background: #eef3f9;
    color: #1f3354;
    margin-right: 2px;
}
QTabWidget#pgcntrl_Zakladki > QTabBar::tab:selected { background: white; font-weight: bold; }
QTabBar#ts_Zakladki::tab {
    padding: 2px 12px;
    border: 1px solid #c9d5e5;
    border-top: none;
    border-bottom-left-radius: 3px;
    border-bottom-right-radius: 3px;
    background: #eef3f9;
    margin-right: 1px;
}
QTabBar#ts_Zakladki::tab:selected { background: white; color: #1d3f73; font-weight: bold; }
)";

}  // namespace

// Builds the whole frame in one vertical layout: ribbon, heading, then the sheets frame, which is
// the only part with stretch. The status bar, the timers and the shortcut come after the central
// widget. ribbonGlowny, statBar and the timer pointers get their values in this function, so
// nothing may use them before it runs.
void TFormGlowny::ZbudujUklad() {
    setObjectName(QStringLiteral("FormGlowny"));
    setWindowTitle(Program::Tytul);
    setWindowIcon(Ikony::Ikona(QStringLiteral("kasomir")));
    setMinimumSize(640, 480);
    resize(1182, 666);
    // A style sheet set on the window reaches every descendant, including the widgets made below.
    // Its rules pick widgets by object name, so each setObjectName text here must match the style
    // text or that widget loses its look.
    setStyleSheet(QString::fromUtf8(kStylOkna));

    auto* centrum = new QWidget(this);
    auto* uklad = new QVBoxLayout(centrum);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Zero margins and spacing let the ribbon, heading and sheets sit edge to edge.
    uklad->setSpacing(0);

    ribbonGlowny = new TWstazka(centrum);
    ZbudujWstazkeGlowna(*ribbonGlowny);
    uklad->addWidget(ribbonGlowny);

    // Heading lines with the information panel at their right.
    auto* naglowek = new QWidget(centrum);
    naglowek->setObjectName(QStringLiteral("pnl_Naglowek"));
    // A plain QWidget paints no style-sheet background unless WA_StyledBackground is set, so
    // without this the heading's gradient and bottom border would not show.
    naglowek->setAttribute(Qt::WA_StyledBackground, true);
    auto* ukladNaglowka = new QHBoxLayout(naglowek);
    ukladNaglowka->setContentsMargins(8, 4, 8, 4);
    auto* linie = new QVBoxLayout;
    linie->setSpacing(0);
    lbl_Head = new QLabel(naglowek);
    lbl_Head->setObjectName(QStringLiteral("lbl_Head"));
    QFont duza = lbl_Head->font();
    // The heading's first line is 1.35 times the default size, so a 9-point font becomes 12.15
    // points.
    duza.setPointSizeF(duza.pointSizeF() * 1.35);
    duza.setBold(true);
    lbl_Head->setFont(duza);
    lbl_Head2 = new QLabel(naglowek);
    lbl_Head2->setObjectName(QStringLiteral("lbl_Head2"));
    linie->addWidget(lbl_Head);
    linie->addWidget(lbl_Head2);
    // Stretch 1 gives the heading lines all the spare width, which pushes the information panel to
    // the right edge.
    ukladNaglowka->addLayout(linie, 1);

    auto* panel = new QFrame(naglowek);
    panel->setObjectName(QStringLiteral("pnl_Informacje"));
    pnl_Informacje = panel;
    auto* ukladPanelu = new QHBoxLayout(panel);
    ukladPanelu->setContentsMargins(6, 2, 8, 2);
    auto* ikona = new QLabel(panel);
    ikona->setPixmap(Ikony::Obraz(QStringLiteral("kasomir"), 24));
    lbl_InfoTytul = new QLabel(panel);
    lbl_InfoTytul->setObjectName(QStringLiteral("lbl_InfoTytul"));
    lbl_InfoWersja = new QLabel(panel);
    lbl_InfoWersja->setObjectName(QStringLiteral("lbl_InfoWersja"));
    ukladPanelu->addWidget(ikona);
    ukladPanelu->addWidget(lbl_InfoTytul);
    ukladPanelu->addWidget(lbl_InfoWersja);
    // The panel starts hidden, so it takes no room in the heading until something makes it
    // visible.
    panel->setVisible(false);
    ukladNaglowka->addWidget(panel, 0, Qt::AlignVCenter);
    uklad->addWidget(naglowek);

    // The sheets: the grid with its tab strip, and the chart.
    pgcntrl_Zakladki = new QTabWidget(centrum);
    pgcntrl_Zakladki->setObjectName(QStringLiteral("pgcntrl_Zakladki"));
    pgcntrl_Zakladki->setDocumentMode(false);
    // Made without a parent; addTab below reparents the page to the tab widget, which then owns
    // it.
    tab_Tabela = new QWidget;
    tab_Tabela->setObjectName(QStringLiteral("tab_Tabela"));
    auto* ukladTabeli = new QVBoxLayout(tab_Tabela);
    ukladTabeli->setContentsMargins(0, 0, 0, 0);
    ukladTabeli->setSpacing(0);
    grid_Glowny = new TGrid(tab_Tabela);
    grid_Glowny->setObjectName(QStringLiteral("grid_Glowny"));
    grid_Glowny->setFrameShape(QFrame::NoFrame);
    ukladTabeli->addWidget(grid_Glowny, 1);

    auto* pasekZakladek = new QHBoxLayout;
    pasekZakladek->setContentsMargins(2, 0, 2, 2);
    ts_Zakladki = new TPasekZakladek(tab_Tabela);
    ts_Zakladki->setObjectName(QStringLiteral("ts_Zakladki"));
    // RoundedSouth hangs the tabs below the grid with their rounded side down. With no base line
    // and no expanding, each tab keeps its own hinted width.
    ts_Zakladki->setShape(QTabBar::RoundedSouth);
    ts_Zakladki->setDrawBase(false);
    ts_Zakladki->setExpanding(false);
    // With many tabs, for example the months of several years, the strip scrolls instead of
    // squeezing them.
    ts_Zakladki->setUsesScrollButtons(true);
    ts_Zakladki->setContextMenuPolicy(Qt::CustomContextMenu);
    popMenu_Zakladki = new QMenu(ts_Zakladki);
    popMenu_Zakladki->setObjectName(QStringLiteral("popMenu_Zakladki"));
    connect(ts_Zakladki, &QTabBar::customContextMenuRequested, this, [this](const QPoint& p) {
        // One item per tab; choosing one selects the tab with that text.
        popMenu_Zakladki->clear();
        for (int i = 0; i < ts_Zakladki->count(); ++i) {
            QAction* a = popMenu_Zakladki->addAction(ts_Zakladki->tabText(i));
            a->setToolTip(ts_Zakladki->tabText(i));
            a->setCheckable(true);
            a->setChecked(i == ts_Zakladki->currentIndex());
            // The context object is the strip, so the connection ends when the strip is destroyed.
            // The index is captured by value, as the tab's position when the menu was built.
            connect(a, &QAction::triggered, ts_Zakladki, [this, i] { ts_Zakladki->setCurrentIndex(i); });
        }
        // A strip with no tabs shows no menu.
        if (!popMenu_Zakladki->isEmpty()) popMenu_Zakladki->popup(ts_Zakladki->mapToGlobal(p));
    });
    pasekZakladek->addWidget(ts_Zakladki, 1);
    ukladTabeli->addLayout(pasekZakladek);

    tab_Wykres = new QWidget;
    tab_Wykres->setObjectName(QStringLiteral("tab_Wykres"));
    auto* ukladWykresu = new QVBoxLayout(tab_Wykres);
    ukladWykresu->setContentsMargins(0, 0, 0, 0);
    StronaWykresu = new TStronaWykresu(tab_Wykres);
    // chart_Glowny points at the chart page's own widget; the page owns it, and the window keeps
    // the pointer for direct use.
    chart_Glowny = StronaWykresu->chart_Glowny;
    ukladWykresu->addWidget(StronaWykresu);

    pgcntrl_Zakladki->addTab(tab_Tabela, Ikony::Ikona(QStringLiteral("tabela")), QStringLiteral("Tabela"));
    pgcntrl_Zakladki->addTab(tab_Wykres, Ikony::Ikona(QStringLiteral("wykres")), QStringLiteral("Wykres"));
    auto* ramkaArkuszy = new QWidget(centrum);
    auto* ukladArkuszy = new QVBoxLayout(ramkaArkuszy);
    ukladArkuszy->setContentsMargins(4, 4, 4, 2);
    ukladArkuszy->addWidget(pgcntrl_Zakladki);
    // Stretch 1 gives the sheets all the height left after the ribbon and heading.
    uklad->addWidget(ramkaArkuszy, 1);

    setCentralWidget(centrum);

    statBar = new TPasekStanu(this);
    // setStatusBar makes the window the bar's owner.
    setStatusBar(statBar);

    // Timers of the window's life.
    tmr_ZleceniaStale = new QTimer(this);
    tmr_ZleceniaStale->setObjectName(QStringLiteral("tmr_ZleceniaStale"));
    // Repeats every 5 seconds once started; it is only configured here, not started.
    tmr_ZleceniaStale->setInterval(5000);
    connect(tmr_ZleceniaStale, &QTimer::timeout, this, &TFormGlowny::tmr_ZleceniaStaleTimer);
    tmr_SprawdzCzySaZaleglosci = new QTimer(this);
    tmr_SprawdzCzySaZaleglosci->setObjectName(QStringLiteral("tmr_SprawdzCzySaZaleglosci"));
    tmr_SprawdzCzySaZaleglosci->setInterval(2000);
    // Single-shot with a 2-second delay; this function neither attaches a slot to it nor starts
    // it.
    tmr_SprawdzCzySaZaleglosci->setSingleShot(true);
    tmrStatBar = new QTimer(this);
    tmrStatBar->setObjectName(QStringLiteral("tmrStatBar"));
    tmrStatBar->setInterval(60000);
    connect(tmrStatBar, &QTimer::timeout, this, &TFormGlowny::tmrStatBarTimer);
    // The status-bar timer runs from construction, and its first tick comes a minute later.
    tmrStatBar->start();

    // Ctrl+F12 shows or hides the database page wherever the focus is in the window.
    auto* ctrlF12 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), this);
    // With a WindowShortcut context the keys work whichever child of the window has focus.
    ctrlF12->setContext(Qt::WindowShortcut);
    connect(ctrlF12, &QShortcut::activated, ribbonGlowny, &TWstazka::PrzelaczStroneBazyDanych);
    // Page changes of the ribbon reach ribbonGlownyChange with the new page number.
    connect(ribbonGlowny, &TWstazka::ZmienionoStrone, this, &TFormGlowny::ribbonGlownyChange);
}
