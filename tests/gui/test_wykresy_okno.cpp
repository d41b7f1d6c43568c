// The charts, the visible-rows report and the calculators in the real main window: the Qt
// chart objects the commands leave (series, points, axis ranges, titles), the zoom buttons and
// scroll bars, the read-out, pictures saved from the chart menu, the report over a filtered
// grid and the calculators' recomputation after an edit.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Analizy.h"
#include "ui/pages/Kalkulatory.h"
#include "ui/pages/RaportWydatkow.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/KomorkaWykresu.h"
#include "ui/window/ObrazWykresu.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/RysunekWykresu.h"
#include "ui/window/StronaWykresu.h"
#include "ui/window/WidokWykresu.h"
#include "util/FunkcjeWspolne.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QAbstractButton>
#include <QStyleOptionSpinBox>
#include <QPainter>
#include <QLegendMarker>
#include <QLegend>
#include <QDoubleSpinBox>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPieSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <QLineEdit>
#include <QDebug>
#include <QToolButton>
#include <QValueAxis>

#include <memory>

namespace {

// Income 1000 each month of the first half of 2024; spending rises 500, 600 … 1000.
QStringList Dane() {
    // Returns the INSERT statements that init() hands to PrzygotujPlik before every test: two
    // people, two spending categories, one income category and two savings categories, of which
    // Karta has Dlug = 1 and starts at -300 beside the 2500 in Portfel. Three savings states
    // follow: 1000, -200 and 2200 at the ends of January, February and March. The loop then adds
    // one income and two expenses for each month.
    QStringList d = {
        QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                       "(1, 'Jan', 'Kowalski', '', '', '', 0, 1), (2, 'Anna', 'Nowak', '', '', '', 0, 2);"),
        QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1), (2, 'Czynsz', 0, 2);"),
        QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
        QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                       "(1, 'Portfel', 0, 1, 0, 1), (2, 'Karta', 0, 1, 1, 2);"),
        QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                       "(1, 1, 2500, '2024-01-01 08:00', '', 1), (2, 2, -300, '2024-01-01 08:00', '', 1);"),
        QStringLiteral("INSERT INTO StanOszczednosci (Id, Stan, Data) VALUES (1, 1000, '2024-01-31 20:00'), "
                       "(2, -200, '2024-02-29 20:00'), (3, 2200, '2024-03-31 20:00');"),
    };
    // Expense ids count separately from the month because each month inserts two expense rows: m =
    // 1 gives ids 1 and 2, m = 2 gives 3 and 4, and m = 6 gives 11 and 12, so the table ends with
    // 12 rows.
    int id = 1;
    for (int m = 1; m <= 6; ++m) {
        // The income id is the month itself. The padded month argument turns 3 into "03", which
        // gives the date '2024-03-01 09:00'.
        d << QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                            "Komentarz, ZlecenieStale) VALUES (%1, 1, 1000, 1, '2024-%2-01 09:00', 1, '', 0);")
                 .arg(m)
                 .arg(m, 2, 10, QLatin1Char('0'));
        // Mondays 8 January, 5 February …; the second expense on the 10th.
        d << QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                            "Komentarz, ZlecenieStale) VALUES (%1, 1, %2, 1, '2024-%3-10 10:00', 1, '', 0), "
                            "(%4, 2, 100, 1, '2024-%3-12 12:00', 2, '', 0);")
                 .arg(id)
                 .arg(300 + 100 * m)
                 .arg(m, 2, 10, QLatin1Char('0'))
                 .arg(id + 1);
        // The id moves on by two, past both rows that this month's statement inserted.
        id += 2;
    }
    // The food amount is 300 + 100 × m, so 400 in January and 900 in June; the fixed 100 for rent
    // brings each month's total to the 500 to 1000 in the heading.
    return d;
}

// This is the chart-drawing object behind the main chart view, which holds the axes and visible
// windows the tests read.
TRysunekWykresu& Rysunek(TFormGlowny& okno) { return okno.chart_Glowny->Rysunek(); }

// The picture is saved only when KASOMIR_ZRZUTY names a folder; otherwise nothing is written.
// Pending events are processed first so that the grab shows the last repaint.
void Zrzut(QWidget& w, const char* nazwa) {
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa) + QStringLiteral(".png"));
}

// The click goes through QTest as a real mouse press and release, unlike click(). A null or
// disabled button fails the check.
void Kliknij(QAbstractButton* b) {
    QVERIFY(b && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Arguments come column first, then grid row. The grid row is turned into a model row through
// ModelRow, and the result is the centre of that cell in viewport coordinates.
QPoint SrodekKomorki(TGrid& g, int k, int w) {
    return g.Widok()->visualRect(g.Model().index(g.Model().ModelRow(w), k)).center();
}

// Opens the editor of a cell as a person does, with a double click.
QWidget* OtworzEdytor(TGrid& g, int k, int w) {
    // The cell is scrolled into view first, because visualRect of a cell off screen gives a point
    // the clicks would not reach. The single click makes the cell current before the double click
    // opens its editor.
    g.Widok()->scrollTo(g.Model().index(g.Model().ModelRow(w), k));
    QTest::mouseClick(g.Widok()->viewport(), Qt::LeftButton, {}, SrodekKomorki(g, k, w));
    QTest::mouseDClick(g.Widok()->viewport(), Qt::LeftButton, {}, SrodekKomorki(g, k, w));
    QCoreApplication::processEvents();
    // An open editor is the index widget of the cell. When none opened, the current index and edit
    // triggers are logged to help find the reason.
    QWidget* e = g.Widok()->indexWidget(g.Model().index(g.Model().ModelRow(w), k));
    if (!e) qWarning() << "no editor; current" << g.Widok()->currentIndex()
                       << g.Widok()->editTriggers();
    return e;
}

// Types a new text into a cell and presses Enter.
bool Wpisz(TGrid& g, int k, int w, const QString& tekst) {
    // A null editor ends the attempt with false.
    QWidget* e = OtworzEdytor(g, k, w);
    if (!e) return false;
    // Keys go to the focus proxy when the editor has one, because a composite editor may forward
    // its input to an inner field.
    QWidget* cel = e->focusProxy() ? e->focusProxy() : e;
    // Ctrl+A followed by Backspace clears the old text, so the typed text replaces it rather than
    // joining it.
    QTest::keyClick(cel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cel, Qt::Key_Backspace);
    QTest::keyClicks(cel, tekst);
    QTest::keyClick(cel, Qt::Key_Return);
    // The view takes the text and closes the editor in a queued call.
    return QTest::qWaitFor([&] { return !g.Widok()->indexWidget(g.Model().index(g.Model().ModelRow(w), k)); }, 5000);
}

// The picture a chart cell paints into a rectangle of the given size.
QImage ObrazKomorki(TChartCell& komorka, QSize rozmiar) {
    // Both images in a comparison start from the same white background, so any pixel the cell
    // leaves unpainted still matches. The cell paints into the whole image; the third argument to
    // Rysuj is passed as false.
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    komorka.Rysuj(p, QRect(QPoint(0, 0), rozmiar), false);
    return obraz;
}

}  // namespace

// Each slot builds its own main window over a fresh temporary directory and database file made in
// init(). fKatalog owns that directory and fPlik is the file path. TDialogiTestowe, created at the
// start of each slot, records error and information messages and answers file dialogs.
class TestWykresyOkno : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

    // A fixed size of 1280 × 800 keeps checks that depend on layout repeatable, such as label
    // widths and legend geometry. The wait for exposure makes sure the geometry is final before
    // anything is measured.
    static void Pokaz(TFormGlowny& okno) {
        okno.resize(1280, 800);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }

private Q_SLOTS:
    // Runs before every slot. It passes a fixed date and time of 15 July 2024 to Rozpocznij and
    // then fills the file with Dane().
    void init() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 7, 15), QTime(8, 0))));
        OknoTestowe::PrzygotujPlik(fPlik, Dane());
    }
    // Runs after every slot and releases the temporary directory.
    void cleanup() { OknoTestowe::Zakoncz(fKatalog); }

    // Opens the savings-level analysis from its button and checks the page, the series, the axes
    // and the read-out under the mouse.
    void wskaznikOszczedzaniaWOknie() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY2(okno.Uruchomiony(), qPrintable(dialogi.Opis()));
        Pokaz(okno);
        OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania")->click();
        QCOMPARE(okno.pgcntrl_Zakladki->currentWidget(), okno.tab_Wykres);
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Analiza danych"));
        QChart* c = okno.chart_Glowny->chart();
        QCOMPARE(c->title(), QStringLiteral("Wskaźnik poziomu oszczędzania"));
        // The chart has six series: index 4 is the dashed trend line and the last one is the
        // user's ratio.
        QCOMPARE(c->series().size(), 6);
        auto* wo = qobject_cast<QLineSeries*>(c->series().last());
        QVERIFY(wo);
        QCOMPARE(wo->name(), QStringLiteral("Twój współczynnik oszczędności"));
        QCOMPARE(wo->count(), 6);
        // January's ratio is (400 + 100) / 1000 = 50 %, and it grows by 10 a month up to June's
        // 100.
        QCOMPARE(wo->at(0).y(), 50.0);   // (400 + 100) / 1000
        QCOMPARE(wo->at(5).y(), 100.0);  // (900 + 100) / 1000
        QCOMPARE(wo->pen().width(), 3);
        // The trend of a rising ratio rises.
        auto* trend = qobject_cast<QLineSeries*>(c->series().at(4));
        QCOMPARE(trend->name(), QStringLiteral("Linia trendu dla Twojego WO"));
        // The data rises by 10 a month over five steps, about 50 in all, so a rising trend has to
        // gain more than 40 between its first and last points.
        QVERIFY(trend->at(5).y() > trend->at(0).y() + 40);
        QCOMPARE(trend->pen().style(), Qt::DashLine);
        auto* lewa = qobject_cast<QValueAxis*>(Rysunek(okno).Os(Qt::Vertical));
        QCOMPARE(lewa->min(), 0.0);
        // The top of the axis, 110, sits above the highest ratio of 100.
        QCOMPARE(lewa->max(), 110.0);
        // Long titles may be broken in two lines to stay whole.
        QCOMPARE(lewa->titleText().replace(QStringLiteral("<br>"), QStringLiteral(" ")),
                 QStringLiteral("Procentowy stosunek wydatków do przychodów [%]"));
        QAbstractAxis* dolna = Rysunek(okno).Os(Qt::Horizontal);
        QVERIFY(dolna);
        // The horizontal window starts on 11 December 2023, before the first point on 1 January
        // 2024, so the first point is not on the edge.
        QCOMPARE(TDateTime(Rysunek(okno).Okno(Qt::Horizontal).min).Data(), QDate(2023, 12, 11));
        QCOMPARE(dolna->titleText(), QStringLiteral("Data"));
        QVERIFY(!okno.StronaWykresu->cb_3D->isChecked());
        // The read-out and the crosshair follow the mouse over the plot area.
        const QPointF srodek = c->plotArea().center();
        // The centre of the plot area is in chart coordinates. It goes to the scene and then to
        // the view, because PrzesunMysz takes a position in view coordinates.
        const QPoint wWidoku = okno.chart_Glowny->mapFromScene(c->mapToScene(srodek));
        okno.chart_Glowny->PrzesunMysz(wWidoku);
        QVERIFY2(okno.StronaWykresu->lbl_WykresInfo->text().startsWith(QStringLiteral("Twój WPO: ")),
                 qPrintable(okno.StronaWykresu->lbl_WykresInfo->text()));
        QVERIFY(okno.StronaWykresu->lbl_WykresInfo->text().contains(QStringLiteral("\nData: 2024-")));
        QCOMPARE(okno.chart_Glowny->PozycjaKrzyza(), wWidoku);
        // The point (1, 1) is in the view's corner, outside the plot area, so the crosshair is
        // hidden and reported as (-1, -1).
        okno.chart_Glowny->PrzesunMysz(QPoint(1, 1));
        QCOMPARE(okno.chart_Glowny->PozycjaKrzyza(), QPoint(-1, -1));
    }

    // Checks that zoom steps scale the vertical window, that the scroll bars move it without
    // changing its width, and that "100%" restores the exact window.
    void zoomITrzyKrokiWstecz() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania")->click();
        TStronaWykresu& s = *okno.StronaWykresu;
        const auto pelne = Rysunek(okno).Okno(Qt::Vertical);
        // Before any zoom, the vertical scroll bar is either disabled or has nothing to scroll
        // below zero.
        QVERIFY(!s.scroll_Y->isEnabled() || s.scroll_Y->minimum() <= 0);
        for (int i = 0; i < 3; ++i) s.btn_ZoomIn->click();
        // Three steps from 100 give 115, so each zoom-in step adds 5.
        QCOMPARE(s.Tag(), 115);
        const auto okno115 = Rysunek(okno).Okno(Qt::Vertical);
        // The visible width becomes 100/115 of the full width; for a full width of 110 that is
        // about 95.65.
        QVERIFY(qAbs(okno115.Szerokosc() - pelne.Szerokosc() * 100.0 / 115.0) < 1e-6);
        QVERIFY(s.scroll_X->isEnabled());
        QVERIFY(s.scroll_Y->isEnabled());
        // Scrolling moves the window and keeps its width.
        s.scroll_Y->setValue(s.scroll_Y->value() + 5);
        QVERIFY(qAbs(Rysunek(okno).Okno(Qt::Vertical).Szerokosc() - okno115.Szerokosc()) < 1e-6);
        // After zooming and scrolling, "100%" has to give back exactly the first minimum and
        // maximum, not values close to them.
        s.btn_Zoom100->click();
        QCOMPARE(s.Tag(), 100);
        const auto wrocone = Rysunek(okno).Okno(Qt::Vertical);
        QCOMPARE(wrocone.min, pelne.min);
        QCOMPARE(wrocone.max, pelne.max);
        // 3D switches the look of the bars of the day chart.
        OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikWydatkowPrzychodow")->click();
        // Switching to another analysis keeps the zoom at 100; the new chart has two series.
        QCOMPARE(okno.chart_Glowny->chart()->series().size(), 2);
        QCOMPARE(s.Tag(), 100);
    }

    // Runs the weekday chart for March 2024 from the year and month submenu and checks its bars,
    // labels and the 3D box.
    void slupkiDniTygodniaZPodmenuMiesiaca() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        // The popup handler runs before the lookup. The item found afterwards must have a submenu
        // with a "2024" entry that itself holds the months.
        okno.Analizy()->pm_AnalizaWydatkowPopup();
        QAction* pozycja = okno.Wstazka()->Pozycja(QStringLiteral("Kwotawydatkwnadzietygodnia1"));
        QVERIFY(pozycja && pozycja->menu());
        QMenu* rok = nullptr;
        // Entries are matched by their visible text; if several match, the last one wins.
        for (QAction* a : pozycja->menu()->actions())
            if (a->text() == QStringLiteral("2024")) rok = a->menu();
        QVERIFY(rok);
        QAction* marzec = nullptr;
        for (QAction* a : rok->actions())
            if (a->text() == QStringLiteral("marzec 2024")) marzec = a;
        QVERIFY(marzec);
        marzec->trigger();
        QChart* c = okno.chart_Glowny->chart();
        QCOMPARE(c->title(), QStringLiteral("Rozkład kwoty dokonanych wydatków na dzień tygodnia"));
        auto* slupki = qobject_cast<QBarSeries*>(c->series().value(0));
        QVERIFY(slupki);
        QBarSet* zestaw = slupki->barSets().value(0);
        // 10 March 2024 was a Sunday (600), 12 March a Tuesday (100).
        QCOMPARE(zestaw->count(), 2);
        QCOMPARE(zestaw->at(0), 600.0);
        auto* dni = qobject_cast<QBarCategoryAxis*>(Rysunek(okno).Os(Qt::Horizontal));
        QCOMPARE(dni->categories(), (QStringList{QStringLiteral("niedziela"), QStringLiteral("wtorek")}));
        QCOMPARE(dni->titleText(), QStringLiteral("Dzień tygodnia"));
        QVERIFY(okno.StronaWykresu->cb_3D->isChecked());
        // Each visible bar has a label with its amount in złoty, in the same order as the bars.
        QCOMPARE(Rysunek(okno).WidoczneZnaczniki(), (QStringList{QStringLiteral("600 zł"), QStringLiteral("100 zł")}));
        // The box switches the shaded look off and on.
        okno.StronaWykresu->cb_3D->click();
        QCOMPARE(zestaw->brush().style(), Qt::SolidPattern);
        QCOMPARE(zestaw->color(), QColor(0xFF, 0, 0));
        okno.StronaWykresu->cb_3D->click();
        QCOMPARE(zestaw->brush().style(), Qt::LinearGradientPattern);
    }

    // The pie of savings shares and the savings history chart, both opened from ribbon items.
    void plackiIHistoriaOszczednosci() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        okno.Wstazka()->Pozycja(QStringLiteral("Oszczdnociwprocentach1"))->trigger();
        auto* placek = qobject_cast<QPieSeries*>(okno.chart_Glowny->chart()->series().value(0));
        QVERIFY(placek);
        // The card in debt has no share of the pie.
        QCOMPARE(placek->count(), 1);
        QCOMPARE(placek->slices().at(0)->label(), QStringLiteral("Portfel 100%"));
        okno.Wstazka()->Pozycja(QStringLiteral("Stanyoszczdnociwczasie1"))->trigger();
        QChart* c = okno.chart_Glowny->chart();
        QCOMPARE(c->title(), QStringLiteral("Zmiana oszczędności w czasie"));
        QCOMPARE(c->series().size(), 2);
        QCOMPARE(c->series().at(0)->name(), QStringLiteral("Linia trendu"));
        // The axis limits come from products with 1.1, which are not exact in floating point, so
        // they are compared within a tolerance.
        auto* lewa = qobject_cast<QValueAxis*>(Rysunek(okno).Os(Qt::Vertical));
        // From 1.1 × the debt of -200 to 1.1 × 2200.
        QVERIFY(qAbs(lewa->min() + 220.0) < 1e-9);
        QVERIFY(qAbs(lewa->max() - 2420.0) < 1e-9);
    }

    // Saves the chart twice from its context menu and checks both files; the path and extension
    // answered to each dialog decide the format.
    void wykresZapisanyZMenu() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania")->click();
        const QString png = fKatalog->filePath(QStringLiteral("wykres.png"));
        const QString svg = fKatalog->filePath(QStringLiteral("wykres.svg"));
        // Two answers are queued, one for each trigger below and in that order: the PNG first,
        // then the SVG.
        dialogi.OdpowiedzPlik(png);
        dialogi.OdpowiedzPlik(svg);
        QMenu menu;
        ZbudujMenuWykresu(menu, okno.chart_Glowny->chart());
        QAction* zapisz = menu.findChild<QAction*>(QStringLiteral("pm_ZapiszWykres"));
        QVERIFY(zapisz);
        QCOMPARE(zapisz->text(), QStringLiteral("Zapisz wykres jako obraz…"));
        zapisz->trigger();
        zapisz->trigger();
        QImage obraz(png);
        QVERIFY(!obraz.isNull());
        // The PNG has the chart's own size in scene units, so it is saved at a scale of one to
        // one.
        QCOMPARE(obraz.size(), okno.chart_Glowny->chart()->size().toSize());
        QFile plikSvg(svg);
        QVERIFY(plikSvg.open(QIODevice::ReadOnly));
        QVERIFY(plikSvg.readAll().contains("<svg"));
        // Neither save showed an error message.
        QCOMPARE(dialogi.IleBledow(), 0);
        QVERIFY(menu.findChild<QAction*>(QStringLiteral("pm_KopiujWykres")));
    }

    // Checks that the report is refused outside the Wydatki table, then builds it over a category
    // filter and checks its counts and charts.
    void raportDlaWidocznychWierszy() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        // Not from an analysis: refused.
        OknoTestowe::Przycisk(okno, "btn_Analiza_Sumy")->click();
        okno.RaportWydatkow()->btn_Wydatki_RaportClick();
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Raport można wygenerować tylko dla widocznych wierszy z tabeli \"Wydatki\"")));
        okno.PokazTabele(Wydatki);
        TGrid& g = *okno.grid_Glowny;
        // The category filter leaves the six rent rows.
        int kolumnaKategorii = -1;
        // The column is found by searching the header row for "Na co"; if several columns match,
        // the last one counts.
        for (int k = 0; k < g.ColCount(); ++k)
            if (g.Cells(k, 0).contains(QStringLiteral("Na co"))) kolumnaKategorii = k;
        QVERIFY(kolumnaKategorii >= 0);
        g.SetFilterValues(kolumnaKategorii, {QStringLiteral("Czynsz")});
        // Six rent rows remain, one for each month.
        QCOMPARE(g.Model().VisibleDataRowCount(), 6);
        okno.RaportWydatkow()->btn_Wydatki_RaportClick();
        // This time the report is accepted, so the error count stays at 1.
        QCOMPARE(dialogi.IleBledow(), 1);
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral("  Raport dla widocznych wierszy z tabeli Wydatki"));
        int ilosc = -1;
        // Report cells hold HTML with right alignment, so the row is found by its whole markup.
        for (int r = 0; r < g.RowCount(); ++r)
            if (g.Cells(0, r) == QStringLiteral("<p align=\"right\">Ilość</p>")) ilosc = r;
        QVERIFY(ilosc > 0);
        QCOMPARE(g.Cells(1, ilosc), QStringLiteral("<p align=\"right\">6</p>"));
        // Six is the number of visible rows and 12 the size of the whole table, two expenses for
        // each of six months.
        QCOMPARE(g.Cells(2, ilosc), QStringLiteral("<p align=\"right\">12</p>"));
        QVERIFY(g.HasProgress(3, ilosc));
        QCOMPARE(okno.RaportWydatkow()->Wykresy().size(), std::size_t(3));
        QChart* naCo = okno.RaportWydatkow()->Wykresy()[0]->Chart();
        QCOMPARE(naCo->title(), QStringLiteral("Na co wydano"));
        // The report's first chart has a single slice, because only Czynsz remains visible.
        QCOMPARE(qobject_cast<QPieSeries*>(naCo->series().value(0))->count(), 1);
        // The chart cells paint (a picture of the grid holds them).
        QVERIFY(!g.grab().isNull());
    }

    // Runs the savings calculator through the grid's hooks: it checks the defaults, a refused
    // period and a recomputed result.
    void kalkulatorOszczedzania() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        OknoTestowe::Przycisk(okno, "btn_Narzedzia_KalkulatorOszczednosci")->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kalkulator systematycznego oszczędzania"));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(g.Cells(2, 3), QStringLiteral("60"));
        const QString wynik = g.Cells(1, 4);
        QVERIFY2(wynik.contains(QStringLiteral("po 60 miesiącach uzbierasz")), qPrintable(wynik));
        // The rate cell (3, 3) can be edited, but the result cell (1, 4) cannot.
        QVERIFY(g.Hooki().MoznaEdytowac(3, 3));
        QVERIFY(!g.Hooki().MoznaEdytowac(1, 4));
        // 11 months: refused, the old result stays.
        g.SetCells(2, 3, QStringLiteral("11"));
        g.Hooki().PoEdycjiKomorki(2, 3);
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Minimalny czas oszczędzania to jeden rok (12 miesięcy).")));
        QCOMPARE(g.Cells(1, 4), wynik);
        g.SetCells(2, 3, QStringLiteral("12"));
        g.SetCells(3, 3, QStringLiteral("0"));
        // All three inputs are set before a single hook call, and the result uses them all: 12
        // months × 100 at 0 % gives 1 200,00 zł, in Polish format with a space between thousands
        // and a decimal comma.
        g.SetCells(1, 3, QStringLiteral("100"));
        g.Hooki().PoEdycjiKomorki(1, 3);
        QVERIFY(g.Cells(1, 4).contains(QStringLiteral("1 200,00 zł")));
    }

    // Runs the inflation calculator: the starting amount, the chart series, the legend title, a
    // refused rate and a negative rate.
    void kalkulatorInflacji() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        OknoTestowe::Przycisk(okno, "btn_Narzedzia_Inflacja")->click();
        TGrid& g = *okno.grid_Glowny;
        // The amount starts at the savings total, 2500 - 300.
        QCOMPARE(g.Cells(1, 3), QStringLiteral("2200"));
        TChartCell* komorka = okno.Kalkulatory()->WykresInflacji();
        QVERIFY(komorka);
        auto* linia = qobject_cast<QLineSeries*>(komorka->Chart()->series().value(0));
        QVERIFY(linia);
        // The line has 11 points, and the first is at x = 2024 with the full 2200.
        QCOMPARE(linia->count(), 11);
        QCOMPARE(linia->at(0), QPointF(2024, 2200));
        // The fourth legend title is built from the final value of the same result, using the same
        // money format.
        QCOMPARE(okno.Kalkulatory()->WynikInflacji().wykres.tytulLegendy.value(3),
                 QStringLiteral("co dzisiaj za ") + FormatujKwote(okno.Kalkulatory()->WynikInflacji().wartoscKoncowa));
        g.SetCells(3, 3, QStringLiteral("100"));
        // A rate of 100 gives the message "Inflacja nie może przekroczyć 100%".
        g.Hooki().PoEdycjiKomorki(3, 3);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Inflacja nie może przekroczyć 100%")));
        // Deflation raises the value year by year.
        g.SetCells(3, 3, QStringLiteral("-5"));
        g.Hooki().PoEdycjiKomorki(3, 3);
        // The series is fetched again rather than through the old pointer, because the recomputed
        // chart may hold a new series object.
        linia = qobject_cast<QLineSeries*>(komorka->Chart()->series().value(0));
        QVERIFY(linia->at(10).y() > linia->at(0).y());
        // The grid, with its chart cell, has to paint into a non-null picture.
        QVERIFY(!g.grab().isNull());
    }

    // Checks the button that starts the system calculator: nothing found, then one program found.
    // The loan calculator button comes last.
    void kalkulatorSystemowy() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QStringList uruchomione;
        // UruchomProgram and SzukajProgramu are replaceable functions. The test sets fakes, so no
        // real program is started and the search answer is chosen by the test.
        okno.Kalkulatory()->UruchomProgram = [&uruchomione](const QString& p) {
            uruchomione << p;
            return true;
        };
        // A search that finds nothing gives one information message and starts nothing.
        okno.Kalkulatory()->SzukajProgramu = [](const QString&) { return QString(); };
        OknoTestowe::Przycisk(okno, "btn_Narzedzia_Kalkulator")->click();
        QCOMPARE(dialogi.IleInformacji(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie znaleziono kalkulatora systemowego")));
        QVERIFY(uruchomione.isEmpty());
        // Only "galculator" is found, and the path the search returns is exactly what gets
        // started.
        okno.Kalkulatory()->SzukajProgramu = [](const QString& n) {
            return n == QStringLiteral("galculator") ? QStringLiteral("/usr/bin/galculator") : QString();
        };
        OknoTestowe::Przycisk(okno, "btn_Narzedzia_Kalkulator")->click();
        QCOMPARE(uruchomione, QStringList{QStringLiteral("/usr/bin/galculator")});
        // The loan calculator shows no database table and uses the analysis heading.
        OknoTestowe::Przycisk(okno, "btn_Narzedzia_KalkulatorKredytowy")->click();
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Analiza danych"));
    }

    // The months under the savings-level chart are whole words at 1280 pixels, and the legend
    // keeps its full width when the read-out below the buttons shows two lines.
    void wskaznikOszczedzaniaCzytelnyZOdczytem() {
        // Opens the savings-level chart with a real click, checks its month labels, then moves the
        // mouse over the plot and checks that neither the view nor the legend changes size.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania"));
        QCoreApplication::processEvents();
        auto* miesiace = qobject_cast<QCategoryAxis*>(Rysunek(okno).Os(Qt::Horizontal));
        QVERIFY(miesiace);
        QCOMPARE(miesiace->categoriesLabels(), (QStringList{QStringLiteral("sty 2024"), QStringLiteral("lut 2024"),
                                                             QStringLiteral("mar 2024"), QStringLiteral("kwi 2024"),
                                                             QStringLiteral("maj 2024"), QStringLiteral("cze 2024")}));
        // Each label sits at the first day of its month.
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(miesiace->endValue(QStringLiteral("lut 2024")))), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
        QChart* c = okno.chart_Glowny->chart();
        // The legend geometry and view size are taken before the mouse moves, for comparison once
        // the two-line read-out is showing.
        const QRectF legenda = c->legend()->geometry();
        const QSize rozmiar = okno.chart_Glowny->size();
        const QPointF srodek = c->plotArea().center();
        QTest::mouseMove(okno.chart_Glowny->viewport(), okno.chart_Glowny->mapFromScene(c->mapToScene(srodek)));
        // The move arrives through events, so the text is polled until the read-out changes.
        QTRY_VERIFY(okno.StronaWykresu->lbl_WykresInfo->text().startsWith(QStringLiteral("Twój WPO: ")));
        QCoreApplication::processEvents();
        QCOMPARE(okno.chart_Glowny->size(), rozmiar);
        QCOMPARE(c->legend()->geometry(), legenda);
        // Every legend line fits its box: the longest name with its marker.
        const QFontMetricsF m(c->legend()->font());
        for (QLegendMarker* z : c->legend()->markers())
            if (z->isVisible()) QVERIFY2(m.horizontalAdvance(z->label()) + 30 <= legenda.width(), qPrintable(z->label()));
        Zrzut(okno, "wskaznik_odczyt");
    }

    // In a low window the legend needs a second column for its names: each name is drawn inside
    // the chart, none cut by its right edge.
    void legendaNiskiegoOknaCala() {
        // In a lower window of 1180 × 640, every legend name has to lie inside the chart and start
        // inside the legend.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1180, 640);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania"));
        QCoreApplication::processEvents();
        QChart* c = okno.chart_Glowny->chart();
        const QRectF wykres = c->mapRectToScene(c->rect());
        int nazw = 0;
        // Walks the whole tree below the legend in breadth-first order, because the text items sit
        // more than one level down; each child goes to the back of the queue.
        QList<QGraphicsItem*> elementy = c->legend()->childItems();
        while (!elementy.isEmpty()) {
            QGraphicsItem* e = elementy.takeFirst();
            elementy += e->childItems();
            // Hidden items and items without text are skipped, so only names that are actually
            // shown are counted.
            if (!e->isVisible()) continue;
            auto* tekst = dynamic_cast<QGraphicsTextItem*>(e);
            if (!tekst || tekst->toPlainText().isEmpty()) continue;
            ++nazw;
            const QRectF r = tekst->sceneBoundingRect();
            // One pixel of slack allows for rounding of fractional scene coordinates.
            QVERIFY2(r.left() >= wykres.left() && r.right() <= wykres.right() + 1,
                     qPrintable(tekst->toPlainText() + QStringLiteral(" poza wykresem")));
            QVERIFY2(r.left() >= c->mapRectToScene(c->legend()->geometry()).left() - 1,
                     qPrintable(tekst->toPlainText() + QStringLiteral(" obcięte przez brzeg legendy")));
        }
        QVERIFY(nazw >= 4);
        Zrzut(okno, "wskaznik_niskie_okno");
    }

    // Three steps in, four out and "100%" give back the very first picture.
    void zoomWracaDoPierwszegoObrazu() {
        // Checks that the pixels on screen after zooming in and out and then pressing "100%" equal
        // those shown before any zoom.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania"));
        QCoreApplication::processEvents();
        TStronaWykresu& s = *okno.StronaWykresu;
        // What the screen shows (the window's buffer, painted by the view's own updates), not a
        // picture painted afresh.
        auto naEkranie = [&okno] {
            QCoreApplication::processEvents();
            const QRect r(okno.chart_Glowny->mapTo(&okno, QPoint(0, 0)), okno.chart_Glowny->size());
            return okno.screen()->grabWindow(okno.winId(), r.x(), r.y(), r.width(), r.height()).toImage();
        };
        const QImage przed = naEkranie();
        QVERIFY(!przed.isNull());
        for (int i = 0; i < 3; ++i) Kliknij(s.btn_ZoomIn);
        naEkranie();
        for (int i = 0; i < 4; ++i) {
            Kliknij(s.btn_ZoomOut);
            naEkranie();
        }
        // Three steps in and four out from 100 give 100 + 15 - 20 = 95.
        QCOMPARE(s.Tag(), 95);
        Kliknij(s.btn_Zoom100);
        QCOMPARE(s.Tag(), 100);
        const QImage poZoomie = naEkranie();
        // When the pictures differ and a folder is set, both pictures are saved for inspection
        // before the check fails.
        if (poZoomie != przed && !qEnvironmentVariable("KASOMIR_ZRZUTY").isEmpty()) {
            przed.save(qEnvironmentVariable("KASOMIR_ZRZUTY") + QStringLiteral("/zoom_przed.png"));
            poZoomie.save(qEnvironmentVariable("KASOMIR_ZRZUTY") + QStringLiteral("/zoom_po.png"));
        }
        QVERIFY(poZoomie == przed);
        Zrzut(okno, "wskaznik_po_zoomie");
    }

    // The report's own charts are in the grid: the chart sheet holds nothing from before.
    void raportNieZostawiaStaregoWykresu() {
        // Opens the pie, then the report from the Wydatki table, and checks that the chart view is
        // empty afterwards.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        okno.Wstazka()->Pozycja(QStringLiteral("Oszczdnociwprocentach1"))->trigger();
        QCOMPARE(okno.chart_Glowny->chart()->series().size(), 1);
        okno.PokazTabele(Wydatki);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Wydatki_Raport"));
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral("  Raport dla widocznych wierszy z tabeli Wydatki"));
        QCOMPARE(okno.chart_Glowny->chart()->series().size(), 0);
        QVERIFY(okno.chart_Glowny->chart()->title().isEmpty());
    }

    // "12,5" months is refused with its reason; the rate's spin arrows recompute at each step.
    void kalkulatorOszczedzaniaWEdytorach() {
        // Edits the savings calculator through real editors: a fractional month count, an accepted
        // period, and the rate's up arrow.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Narzedzia_KalkulatorOszczednosci"));
        TGrid& g = *okno.grid_Glowny;
        const QString wynik = g.Cells(1, 4);
        // Typing is accepted, but the value is refused: the cell goes back to 60, there is one
        // error, and the result is unchanged.
        QVERIFY(Wpisz(g, 2, 3, QStringLiteral("12,5")));
        QCOMPARE(g.Cells(2, 3), QStringLiteral("60"));
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Ilość miesięcy musi być liczbą całkowitą.")));
        QCOMPARE(g.Cells(2, 3), QStringLiteral("60"));
        QCOMPARE(g.Cells(1, 4), wynik);
        QVERIFY(Wpisz(g, 2, 3, QStringLiteral("24")));
        QVERIFY2(g.Cells(1, 4).contains(QStringLiteral("po 24 miesiącach")), qPrintable(g.Cells(1, 4)));
        // 24 months is accepted, so no new error appears.
        QCOMPARE(dialogi.IleBledow(), 1);

        auto* spin = qobject_cast<QDoubleSpinBox*>(OtworzEdytor(g, 3, 3));
        QVERIFY(spin);
        QCOMPARE(spin->value(), 4.0);
        // The option is filled in like the spin box's own, so the style gives the real position of
        // the up arrow, which depends on the style in use.
        QStyleOptionSpinBox opcja;
        opcja.initFrom(spin);
        opcja.rect = spin->rect();
        opcja.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        opcja.buttonSymbols = spin->buttonSymbols();
        opcja.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        opcja.frame = spin->hasFrame();
        const QRect wGore = spin->style()->subControlRect(QStyle::CC_SpinBox, &opcja, QStyle::SC_SpinBoxUp, spin);
        QVERIFY(wGore.isValid());
        // A click at the centre of the arrow moves the value up one step.
        QTest::mouseClick(spin, Qt::LeftButton, {}, wGore.center());
        // The editor is still open and the result already follows the new rate.
        QCOMPARE(g.Cells(3, 3), QStringLiteral("4,25"));
        QVERIFY2(g.Cells(1, 4).contains(QStringLiteral("oprocentowaniem 4,25%")), qPrintable(g.Cells(1, 4)));
        // An independent calculation from the three inputs as text has to match the result that
        // the grid's calculator holds.
        const TWynikOszczedzania oczekiwany = PoliczOszczedzanie(QStringLiteral("50"), QStringLiteral("24"), QStringLiteral("4,25"));
        QCOMPARE(okno.Kalkulatory()->WynikOszczedzania().wynik, oczekiwany.wynik);
        QCOMPARE(dialogi.IleBledow(), 1);
    }

    // Years typed twice: the chart shows the years of the last value, drawn as a fresh chart of
    // the same data would be; no year ahead is refused.
    void inflacjaPoZmianieLat() {
        // Types the year count twice and checks, pixel by pixel, that the chart cell equals a
        // fresh cell built from the same inputs; then it checks that 0 years is refused.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Narzedzia_Inflacja"));
        TGrid& g = *okno.grid_Glowny;
        TChartCell* komorka = okno.Kalkulatory()->WykresInflacji();
        QVERIFY(komorka);
        for (const char* lata : {"20", "5"}) {
            QVERIFY(Wpisz(g, 2, 3, QString::fromLatin1(lata)));
            QCOMPARE(g.Cells(2, 3), QString::fromLatin1(lata));
            QCOMPARE(okno.Kalkulatory()->WynikInflacji().lata, QString::fromLatin1(lata).toInt());
            // Painting the grid lays out the chart cell as it is on screen, before that cell is
            // compared.
            g.grab();  // the grid paints the cell as it does on screen
            // The cell's own size (one pixel is left of the chart for the grid line): drawn again
            // at that size the chart is not laid out anew, as on screen.
            const QSize rozmiar = komorka->Chart()->size().toSize() + QSize(1, 0);
            TChartCell swieza;
            // The fresh cell gets the chart from the calculation over the grid's current text of
            // amount, years and rate.
            swieza.SetChart(PoliczWplywInflacji(g.Cells(1, 3), QString::fromLatin1(lata), g.Cells(3, 3)).wykres);
            QVERIFY2(ObrazKomorki(*komorka, rozmiar) == ObrazKomorki(swieza, rozmiar), lata);
        }
        Zrzut(okno, "inflacja_5_lat");
        // Zero years gives its message, and the previous 5 years stays in the result.
        QVERIFY(Wpisz(g, 2, 3, QStringLiteral("0")));
        QVERIFY(dialogi.BylTekst(QStringLiteral("Liczba lat musi być większa od zera.")));
        QCOMPARE(okno.Kalkulatory()->WynikInflacji().lata, 5);
    }

    // Three years of months: the labels are thinned to every n-th month and never touch.
    void wskaznikOszczedzaniaDlugiejHistorii() {
        // Thirty months of income and expenses, from July 2021 to December 2023, are added before
        // the window opens. Their ids start at 100, clear of the 1 to 12 used by Dane().
        QStringList d;
        for (int i = 0; i < 30; ++i) {
            const QDate m = QDate(2021, 7, 1).addMonths(i);
            d << QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                                "Komentarz, ZlecenieStale) VALUES (%1, 1, 1000, 1, '%2 09:00', 1, '', 0);")
                     .arg(100 + i)
                     .arg(m.toString(QStringLiteral("yyyy-MM-dd")));
            // The expense falls on the 10th of each month. The amount is 500 + (i × 37) mod 600:
            // 500 for i = 0, 537 for i = 1 and 529 for i = 17, so the ratio goes up and down.
            d << QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                                "Komentarz, ZlecenieStale) VALUES (%1, 1, %2, 1, '%3 10:00', 1, '', 0);")
                     .arg(100 + i)
                     .arg(500 + (i * 37) % 600)
                     .arg(m.addDays(9).toString(QStringLiteral("yyyy-MM-dd")));
        }
        OknoTestowe::PrzygotujPlik(fPlik, d);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Pokaz(okno);
        Kliknij(OknoTestowe::Przycisk(okno, "btn_Analiza_WskaznikPozomuOszczedzania"));
        QCoreApplication::processEvents();
        auto* miesiace = qobject_cast<QCategoryAxis*>(Rysunek(okno).Os(Qt::Horizontal));
        QVERIFY(miesiace);
        const QStringList etykiety = miesiace->categoriesLabels();
        // These 30 months and the six of Dane() give 36 months, so fewer than 36 labels shows that
        // months were skipped.
        QVERIFY2(etykiety.size() >= 6 && etykiety.size() < 36, qPrintable(etykiety.join(QLatin1Char(','))));
        QCOMPARE(etykiety.first(), QStringLiteral("lip 2021"));
        QChart* c = okno.chart_Glowny->chart();
        const QFontMetricsF m(miesiace->labelsFont());
        double poprzedni = -1e9;
        for (const QString& e : etykiety) {
            // Each label's end value is mapped to pixels through the last series. The gap from the
            // previous label has to be at least the label's width plus 4 px.
            const double x = c->mapToPosition(QPointF(miesiace->endValue(e), 0), c->series().last()).x();
            QVERIFY2(x - poprzedni >= m.horizontalAdvance(e) + 4, qPrintable(e));
            poprzedni = x;
        }
        Zrzut(okno, "wskaznik_dluga_historia");
    }
};

// Creates the application and runs every private slot in order, with init and cleanup around each
// one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWykresyOkno)
#include "test_wykresy_okno.moc"
