// The grid widget: editors chosen per cell, clicks on check boxes and titles, header buttons and
// filter lists, spans, column widths, selection, the find dialog and an offscreen picture.

#include "GridTestowy.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/grid/GridNaglowek.h"
#include "ui/grid/GridStopka.h"
#include "ui/grid/GridSzukaj.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QValidator>
#include <QtTest>

using namespace GridTestowy;

// A Qt Test suite that drives TGrid through real mouse and key events, its hooks and its view,
// then checks the results in the model, the view and the hook calls. Before each slot, init builds
// a new 800x400 grid, fills it through Wypelnij with PiecRekordow, hides column 1 and waits until
// it is on screen; cleanup destroys it again. Cells are addressed as (column k, grid row w), with
// row 0 as the title row. View-level checks turn a grid row into a model row through
// Model().ModelRow, because sorting, filtering and hiding move rows on screen. Hooks set through
// Hooki() capture test locals by reference to record each call. This macro lets TRodzajEdytora
// serve as a data-driven column.
Q_DECLARE_METATYPE(TRodzajEdytora)

namespace {

// Builds an editor description of the given kind, maximum length and list items; the date format
// and the 0..10 range are the same for every call. The test at the QDateTimeEdit check expects the
// grid to show this date format as "yyyy-MM-dd hh:mm".
TEdytorKomorki Edytor(TRodzajEdytora r, int maks = 0, QStringList elementy = {}) {
    TEdytorKomorki e;
    e.rodzaj = r;
    e.maksDlugosc = maks;
    e.elementy = std::move(elementy);
    e.formatDaty = QStringLiteral("yyyy-mm-dd hh:mm");
    e.minimum = 0;
    e.maksimum = 10;
    return e;
}

// Pictures go to KASOMIR_GRID_ZRZUTY when it names a folder, else to a temporary folder.
QString SciezkaObrazu(const QString& nazwa) {
    // Static, so one temporary folder serves every picture and is removed at program exit; it is
    // created on the first call even when the environment variable is set.
    static QTemporaryDir tymczasowy;
    const QString folder = qEnvironmentVariable("KASOMIR_GRID_ZRZUTY");
    return (folder.isEmpty() ? tymczasowy.path() : folder) + QLatin1Char('/') + nazwa;
}

// Returns the centre of grid cell (k, w) in viewport coordinates, ready for QTest mouse calls on
// the viewport; the ModelRow mapping keeps clicks correct after sorting or filtering.
QPoint SrodekKomorki(TGrid& g, int k, int w) {
    const QRect r = g.Widok()->visualRect(g.Model().index(g.Model().ModelRow(w), k));
    return r.center();
}

}  // namespace

class TestGridWidok : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UstawFormatyProgramu(); }
    void init();
    void cleanup();

    void edytorWybieranyDlaKomorki_data();
    void edytorWybieranyDlaKomorki();
    void edycjaKonczonaZapisujeIZglasza();
    void listaZapisujeOdRazuPoWyborze();
    void polaWyboruPrzelaczaKlikniecie();
    void ukryteKolumnyIScaleniaWWidoku();
    void sortowanieKliknieciemNaglowka();
    void przyciskINaglowekPodswietlony();
    void listaFiltruWNaglowku();
    void oknoSzukania();
    void zaznaczenieIHakZaznaczenia();
    void hakiMyszyIPodpowiedzi();
    void wysokosciWierszy();
    void szerokosciPrzetrwajaSortowanie();
    void autoRozmiarIRozciaganie();
    void stopkaPodTabela();
    void duzaSiatka();
    void obrazSiatki();
    void obrazAnalizy();

private:
    // Owned grid, replaced in every init so that hooks, filters and formats never carry over from
    // one slot to the next.
    std::unique_ptr<TGrid> g;
};

// Waiting for exposure matters: visualRect and header section positions are only meaningful once
// the widget is laid out on screen.
void TestGridWidok::init() {
    g = std::make_unique<TGrid>();
    g->resize(800, 400);
    Wypelnij(g->Model(), PiecRekordow());
    g->HideColumn(1);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.get()));
}

// Dropping the grid also drops hooks that captured locals of the finished slot by reference.
void TestGridWidok::cleanup() { g.reset(); }

// An empty "odrzucany" skips the validator check; "5-" tests that a signed number refuses a minus
// after digits, while "-5" tests that a positive number refuses a minus at all.
void TestGridWidok::edytorWybieranyDlaKomorki_data() {
    QTest::addColumn<TRodzajEdytora>("rodzaj");
    QTest::addColumn<QString>("klasa");
    QTest::addColumn<QString>("odrzucany");  // a text the editor refuses as typed
    QTest::newRow("liczba dodatnia") << TRodzajEdytora::LiczbaDodatnia << "QLineEdit" << "-5";
    QTest::newRow("liczba ze znakiem") << TRodzajEdytora::LiczbaZeZnakiem << "QLineEdit" << "5-";
    QTest::newRow("tekst z limitem") << TRodzajEdytora::Tekst << "QLineEdit" << "";
    QTest::newRow("lista") << TRodzajEdytora::Lista << "QComboBox" << "";
    QTest::newRow("data i czas") << TRodzajEdytora::DataCzas << "QDateTimeEdit" << "";
    QTest::newRow("spin") << TRodzajEdytora::Spin << "QSpinBox" << "";
}

void TestGridWidok::edytorWybieranyDlaKomorki() {
    QFETCH(TRodzajEdytora, rodzaj);
    QFETCH(QString, klasa);
    QFETCH(QString, odrzucany);
    g->SetEditing(true);
    // Column 2 gets the editor under test, every other column plain text.
    g->Hooki().Edytor = [&](int k, int) {
        return k == 2 ? Edytor(rodzaj, 8, {"Auto", "Dom"}) : Edytor(TRodzajEdytora::Tekst);
    };
    // The date editor parses the cell's text, so the cell gets a known value that can be compared
    // with the editor's dateTime afterwards.
    if (rodzaj == TRodzajEdytora::DataCzas) g->SetCells(2, 3, QStringLiteral("2014-10-01 00:00"));
    QVERIFY(g->EditCell(2, 3));
    // The editor is found as the index widget of the edited cell, with grid row 3 mapped to its
    // model row.
    QWidget* e = g->Widok()->indexWidget(g->Model().index(g->Model().ModelRow(3), 2));
    QVERIFY(e);
    QVERIFY(e->inherits(klasa.toLatin1()));
    if (auto* le = qobject_cast<QLineEdit*>(e)) {
        QCOMPARE(le->maxLength(), 8);
        // validate takes the text and position by non-const reference, so it works on a copy of
        // the data value.
        if (!odrzucany.isEmpty()) {
            QVERIFY(le->validator());
            QString t = odrzucany;
            int poz = 0;
            QCOMPARE(le->validator()->validate(t, poz), QValidator::Invalid);
        }
    }
    if (auto* de = qobject_cast<QDateTimeEdit*>(e)) {
        QCOMPARE(de->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm"));
        QCOMPARE(de->dateTime(), QDateTime(QDate(2014, 10, 1), QTime(0, 0)));
    }
    // Two items, because the hook passes the list {"Auto", "Dom"} to column 2.
    if (auto* cb = qobject_cast<QComboBox*>(e)) QCOMPARE(cb->count(), 2);
    g->FinishEdit();
    QVERIFY(!g->IsEditing());
    // Fixed column and title row never get an editor.
    QVERIFY(!g->EditCell(0, 3));
    // A hook answering Brak gives no editor, so EditCell fails even on a column that opened one
    // before.
    g->Hooki().Edytor = [](int, int) { return Edytor(TRodzajEdytora::Brak); };
    QVERIFY(!g->EditCell(2, 3));
}

void TestGridWidok::edycjaKonczonaZapisujeIZglasza() {
    g->SetEditing(true);
    g->Hooki().Edytor = [](int, int) { return Edytor(TRodzajEdytora::LiczbaDodatnia); };
    QVector<QPoint> po;
    bool edytorOtwartyWHaku = true;
    // The hook records where the edit ended and whether an editor was still open when it ran; the
    // expectation is that it already was closed.
    g->Hooki().PoEdycjiKomorki = [&](int k, int w) {
        po.append(QPoint(k, w));
        edytorOtwartyWHaku = g->IsEditing();
        // A hook may rebuild the whole grid.
        Wypelnij(g->Model(), {{"7", "1"}});
    };
    QVERIFY(g->EditCell(2, 2));
    // Without sorting or filtering, grid row 2 sits at model row 1.
    auto* le = qobject_cast<QLineEdit*>(g->Widok()->indexWidget(g->Model().index(1, 2)));
    QVERIFY(le);
    // The comma form "42,5" is accepted by the positive-number editor, so the edit saves and the
    // hook fires once, for (2, 2).
    le->setText(QStringLiteral("42,5"));
    g->FinishEdit();
    QCOMPARE(po, (QVector<QPoint>{QPoint(2, 2)}));
    QVERIFY(!edytorOtwartyWHaku);
    // The hook's rebuild leaves a single record, so row 1 now holds "7"; this shows FinishEdit
    // copes with the model being replaced inside the hook.
    QCOMPARE(g->Cells(1, 1), QStringLiteral("7"));
    // A refused text changes nothing and reports nothing.
    g->SetEditing(true);
    QVERIFY(g->EditCell(2, 1));
    // After the rebuild there is only one data row, grid row 1 at model row 0.
    le = qobject_cast<QLineEdit*>(g->Widok()->indexWidget(g->Model().index(0, 2)));
    QVERIFY(le);
    le->setText(QString());
    g->FinishEdit();
    QCOMPARE(g->Cells(2, 1), QStringLiteral("1"));
    QCOMPARE(po.size(), 1);
}

void TestGridWidok::listaZapisujeOdRazuPoWyborze() {
    g->SetEditing(true);
    // Every cell gets a three-item list editor whose current item should match the cell's text.
    g->Hooki().Edytor = [](int, int) { return Edytor(TRodzajEdytora::Lista, 0, {"Auto", "Dom", "Jedzenie"}); };
    int zgloszenia = 0;
    g->Hooki().PoEdycjiKomorki = [&](int, int) { ++zgloszenia; };
    QVERIFY(g->EditCell(3, 1));
    auto* cb = qobject_cast<QComboBox*>(g->Widok()->indexWidget(g->Model().index(0, 3)));
    QVERIFY(cb);
    // Grid row 1, column 3 holds "Jedzenie" in the seed data, and the combo opens on it.
    QCOMPARE(cb->currentText(), QStringLiteral("Jedzenie"));
    cb->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so the
    // signal is emitted by hand to stand in for a pick.
    Q_EMIT cb->activated(1);
    // Choosing an item saves at once, reports once and closes the editor, with no FinishEdit call.
    QCOMPARE(g->Cells(3, 1), QStringLiteral("Dom"));
    QCOMPARE(zgloszenia, 1);
    QVERIFY(!g->IsEditing());
}

void TestGridWidok::polaWyboruPrzelaczaKlikniecie() {
    g->SetCells(4, 2, QString());  // an empty cell reacts as a whole
    g->AddCheckBox(4, 2, false);
    QVector<QList<int>> klikniecia;
    // Each entry is column, row and the new state as 0 or 1.
    g->Hooki().PoKliknieciuPolaWyboru = [&](int k, int w, bool s) { klikniecia.append({k, w, int(s)}); };
    QWidget* vp = g->Widok()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 4, 2));
    QVERIFY(!g->GetCheckBoxState(4, 2));  // editing is off
    g->SetEditing(true);
    QTest::mouseClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 4, 2));
    QVERIFY(g->GetCheckBoxState(4, 2));
    QTest::mouseClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 4, 2));
    QVERIFY(!g->GetCheckBoxState(4, 2));
    // Only the two clicks made while editing is on are reported, with the state after each toggle.
    QCOMPARE(klikniecia, (QVector<QList<int>>{{4, 2, 1}, {4, 2, 0}}));
    QVERIFY(g->Modified());
    // Space toggles the current box too.
    g->SetCurrent(4, 2);
    QTest::keyClick(g->Widok(), Qt::Key_Space);
    QVERIFY(g->GetCheckBoxState(4, 2));
}

void TestGridWidok::ukryteKolumnyIScaleniaWWidoku() {
    QTableView* v = g->Widok();
    QVERIFY(v->isColumnHidden(1));
    g->UnHideColumn(1);
    QVERIFY(!v->isColumnHidden(1));
    g->HideColumn(1);
    // Starts at column 2, row 3 and covers 3 columns and 1 row, so the view's span at that cell is
    // 3.
    g->MergeCells(2, 3, 3, 1);
    QCOMPARE(v->columnSpan(g->Model().ModelRow(3), 2), 3);
    // The span follows its row through sorting, and is gone while the row is hidden.
    g->SortByColumn(2, true);  // amounts 7, 12,5, 99,99, 150, 1 200: id 3 goes last
    QCOMPARE(g->Cells(1, 5), QStringLiteral("3"));
    QCOMPARE(v->columnSpan(g->Model().ModelRow(5), 2), 3);
    // Row 1 now holds another record and must not keep the span.
    QCOMPARE(v->columnSpan(g->Model().ModelRow(1), 2), 1);
    // A hidden row leaves the model, so the last model row holds a different record and shows no
    // span.
    g->HideRow(5);
    QCOMPARE(v->columnSpan(g->Model().rowCount() - 1, 2), 1);
    g->UnHideRow(5);
    // Unhiding brings the row back with its span, as the span belongs to the record, not to a
    // model position.
    QCOMPARE(v->columnSpan(g->Model().ModelRow(5), 2), 3);
    // Row heights survive resets too.
    g->SetRowHeight(2, 7);
    g->SortByColumn(2, true);
    QCOMPARE(v->rowHeight(g->Model().ModelRow(2)), 7);
}

void TestGridWidok::sortowanieKliknieciemNaglowka() {
    QHeaderView* n = g->Widok()->horizontalHeader();
    QVector<int> klikniete;
    g->Hooki().PoKliknieciuNaglowka = [&](int k) { klikniete.append(k); };
    // Clicks 5 px to the right of a section's left edge, at half the header's height.
    auto kliknij = [&](int k) {
        QTest::mouseClick(n->viewport(), Qt::LeftButton, {}, QPoint(n->sectionViewportPosition(k) + 5, n->height() / 2));
    };
    kliknij(2);
    // The first click sorts ascending by amount: 7, 12,5, 99,99, 150, 1 200, which gives ids 4, 1,
    // 5, 2, 3.
    QCOMPARE(IdyWidoczne(g->Model()), (QStringList{"4", "1", "5", "2", "3"}));
    kliknij(2);
    // A second click on the same column reverses the order.
    QCOMPARE(IdyWidoczne(g->Model()), (QStringList{"3", "2", "5", "1", "4"}));
    QVERIFY(!g->SortAscending());
    // The title row stays in place and keeps its text while the rows below it are sorted.
    QCOMPARE(g->Cells(2, 0), QStringLiteral("Kwota"));
    // The numbering column does not sort, nor does a column styled "Brak".
    kliknij(0);
    g->SetSortStyle(3, TStylSortowania::Brak);
    kliknij(3);
    QCOMPARE(IdyWidoczne(g->Model()), (QStringList{"3", "2", "5", "1", "4"}));
    // With sort-on-click off, clicking column 5 only reports; the sort column stays 2.
    g->SetSortOnClick(false);
    kliknij(5);
    QCOMPARE(g->SortColumn(), 2);
    // The hook sees all five clicks, including the three that did not sort.
    QCOMPARE(klikniete, (QVector<int>{2, 2, 0, 3, 5}));
}

void TestGridWidok::przyciskINaglowekPodswietlony() {
    g->SetHeaderButtons(true);
    auto* n = g->Naglowek();
    int kolumna = -1;
    QPoint punkt;
    g->Hooki().PoKliknieciuPrzyciskuNaglowka = [&](int k, QPoint p) {
        kolumna = k;
        punkt = p;
    };
    // The button's rectangle comes from the header itself, so the click hits the button, not the
    // section under it.
    const QRect b = n->ProstokatPrzycisku(3);
    QVERIFY(b.isValid());
    QTest::mouseClick(n->viewport(), Qt::LeftButton, {}, b.center());
    QCOMPARE(kolumna, 3);
    // The point passed to the hook is the section's bottom-right corner (left position plus width,
    // header height), mapped to global coordinates.
    QCOMPARE(punkt, n->mapToGlobal(QPoint(n->sectionViewportPosition(3) + n->sectionSize(3), n->height())));
    // -1 means no column is sorted, so the click reached the button only.
    QCOMPARE(g->SortColumn(), -1);  // the button does not sort
    QVERIFY(!n->ProstokatPrzycisku(0).isValid());  // no button over the fixed column
    g->HighlightHeader(3);
    QCOMPARE(n->Podswietlona(), 3);
}

void TestGridWidok::listaFiltruWNaglowku() {
    // The list's size follows these arguments: width 200 and height equal to the grid's height
    // minus 40.
    g->SetHeaderFilters(true, 200, 40);
    g->ShowFilterList(3);
    auto* lista = g->findChild<TGridListaFiltru*>();
    QVERIFY(lista);
    QCOMPARE(lista->width(), 200);
    QCOMPARE(lista->height(), g->height() - 40);
    QListWidget* l = lista->Lista();
    // Five records give four distinct values in column 3, plus the "(Wszystkie)" entry.
    QCOMPARE(l->count(), 5);  // "(Wszystkie)" and four values
    QCOMPARE(l->item(0)->text(), QStringLiteral("(Wszystkie)"));
    QCOMPARE(l->item(1)->text(), QStringLiteral("Auto"));
    // Unchecking a value filters at once, with no apply step; ids 1 and 3 hold "Jedzenie" and
    // disappear.
    l->item(3)->setCheckState(Qt::Unchecked);  // "Jedzenie"
    QCOMPARE(IdyWidoczne(g->Model()), (QStringList{"2", "4", "5"}));
    // Once any value is unchecked, "(Wszystkie)" is unchecked too; checking it again clears the
    // filter, and unchecking it hides every row.
    QCOMPARE(l->item(0)->checkState(), Qt::Unchecked);
    l->item(0)->setCheckState(Qt::Checked);
    QVERIFY(!g->Filtered());
    l->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(g->Model().rowCount(), 0);
    lista->close();
}

void TestGridWidok::oknoSzukania() {
    g->SetCurrent(2, 1);
    QTest::keyClick(g->Widok(), Qt::Key_F, Qt::ControlModifier);
    TGridSzukaj* s = g->OknoSzukania();
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("Znajdź"));
    QCOMPARE(s->PoleWielkosciLiter()->text().remove(u'&'), QStringLiteral("Uwzględniaj wielkość liter"));
    s->PoleTekstu()->setText(QStringLiteral("jedzenie"));
    // The search starts after the current cell (2, 1) and ignores letter case by default, so
    // lower-case "jedzenie" finds "Jedzenie" at (3, 1).
    QVERIFY(s->Szukaj());
    QCOMPARE(QPoint(g->Col(), g->Row()), QPoint(3, 1));
    QVERIFY(s->Szukaj());
    QCOMPARE(QPoint(g->Col(), g->Row()), QPoint(3, 3));
    QVERIFY(s->Szukaj());
    QCOMPARE(g->Row(), 5);
    // Past the end the search starts again from the top and says so.
    QVERIFY(s->Szukaj());
    QCOMPARE(g->Row(), 1);
    QVERIFY(s->Stan()->text().contains(QStringLiteral("od początku")));
    // F3 repeats the last search.
    QTest::keyClick(g->Widok(), Qt::Key_F3);
    // F3 continues from row 1 with the last text and finds row 3.
    QCOMPARE(g->Row(), 3);
    s->PoleCalejKomorki()->setChecked(true);
    s->PoleTekstu()->setText(QStringLiteral("jedzenie na"));
    // With whole-cell matching, "jedzenie na" must equal a cell's whole text, and no cell does.
    QVERIFY(!s->Szukaj());
    QVERIFY(s->Stan()->text().startsWith(QStringLiteral("Nie znaleziono")));
    // Closed with its own button and opened again, Enter still searches.
    s->PoleCalejKomorki()->setChecked(false);
    s->PoleTekstu()->setText(QStringLiteral("jedzenie"));
    QPushButton* zamknij = nullptr;
    for (QPushButton* p : s->findChildren<QPushButton*>())
        if (p->text().remove(u'&') == QStringLiteral("Zamknij")) zamknij = p;
    QVERIFY(zamknij);
    zamknij->setFocus();
    QTest::mouseClick(zamknij, Qt::LeftButton);
    QVERIFY(!s->isVisible());
    g->SetCurrent(2, 1);
    QTest::keyClick(g->Widok(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(s->isVisible());
    // Return in the text field runs the search without closing the dialog, from (2, 1) to (3, 1);
    // this holds after a close and reopen because "Szukaj" remains the only default button.
    QTest::keyClick(s->PoleTekstu(), Qt::Key_Return);
    QVERIFY(s->isVisible());
    QCOMPARE(QPoint(g->Col(), g->Row()), QPoint(3, 1));
    for (QPushButton* p : s->findChildren<QPushButton*>())
        QCOMPARE(p->isDefault(), p->text().remove(u'&') == QStringLiteral("Szukaj"));
    // The note after a wrap-around fits in the dialog.
    g->SetCurrent(3, 5);
    QVERIFY(s->Szukaj());
    QVERIFY(s->Stan()->text().contains(QStringLiteral("od początku")));
    // Lets the dialog lay out the longer note before its height is measured.
    QApplication::processEvents();
    // The label must be at least as tall as its wrapped text needs at its current width.
    const int potrzeba = s->Stan()->heightForWidth(s->Stan()->width());
    QVERIFY2(s->Stan()->height() >= potrzeba, qPrintable(QStringLiteral("%1 < %2").arg(s->Stan()->height()).arg(potrzeba)));
    // A key hook that takes the key keeps the dialog shut.
    s->hide();
    // A hook that returns true takes the key, so Ctrl+F never reaches the dialog.
    g->Hooki().PoNacisnieciuKlawisza = [](QKeyEvent*) { return true; };
    QTest::keyClick(g->Widok(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!s->isVisible());
}

void TestGridWidok::zaznaczenieIHakZaznaczenia() {
    QVector<QPoint> zaznaczone;
    g->Hooki().PoZaznaczeniuKomorki = [&](int k, int w) { zaznaczone.append(QPoint(k, w)); };
    // The "=" prefix filters on exact value, leaving rows 1 and 3; row 3 is drawn second on
    // screen.
    g->SetFilter(3, QStringLiteral("=Jedzenie"));
    QTest::mouseClick(g->Widok()->viewport(), Qt::LeftButton, {}, SrodekKomorki(*g, 4, 3));
    QCOMPARE(zaznaczone.last(), QPoint(4, 3));  // the real row, not the row on screen
    QCOMPARE(g->Row(), 3);
    g->RemoveFilters();
    QCOMPARE(g->Row(), 3);  // the current row stays through the change of rows shown
    // The range is inclusive at both ends.
    g->SelectRows(2, 4);
    QCOMPARE(g->SelectedRows(), (std::vector<int>{2, 3, 4}));
    g->SetRowSelect(false);
    g->SetCurrent(2, 5);
    // With row selection off, SelectedRows holds only the current cell's row.
    QCOMPARE(g->SelectedRows(), (std::vector<int>{5}));
    QVERIFY(g->CellRectGlobal(2, 5).isValid());
    g->HideRow(5);
    // A hidden row has no place on screen, so its rectangle is invalid.
    QVERIFY(!g->CellRectGlobal(2, 5).isValid());
}

void TestGridWidok::hakiMyszyIPodpowiedzi() {
    QWidget* vp = g->Widok()->viewport();
    QVector<QString> zdarzenia;
    g->Hooki().PoDwukliku = [&](int k, int w) { zdarzenia.append(QStringLiteral("dwuklik %1,%2").arg(k).arg(w)); };
    g->Hooki().PoKliknieciuKomorki = [&](int k, int w) { zdarzenia.append(QStringLiteral("klik %1,%2").arg(k).arg(w)); };
    g->Hooki().MenuKontekstowe = [&](int k, int w, QPoint) { zdarzenia.append(QStringLiteral("menu %1,%2").arg(k).arg(w)); };
    // A right press the hook takes leaves the selection where it was.
    g->Hooki().PoNacisnieciuMyszy = [&](int, int, Qt::MouseButton b) { return b == Qt::RightButton; };
    g->SetCurrent(2, 1);
    QTest::mouseClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 3, 4));
    QCOMPARE(zdarzenia.last(), QStringLiteral("klik 3,4"));
    QTest::mouseDClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 3, 4));
    QVERIFY(zdarzenia.contains(QStringLiteral("dwuklik 3,4")));
    QTest::mousePress(vp, Qt::RightButton, {}, SrodekKomorki(*g, 3, 2));
    QTest::mouseRelease(vp, Qt::RightButton, {}, SrodekKomorki(*g, 3, 2));
    // Row 4 is still current from the earlier left click, so the right press on row 2 changed
    // nothing.
    QCOMPARE(g->Row(), 4);
    // A context menu event is sent straight to the viewport; the hook gets the cell under its
    // position, (5, 5).
    QContextMenuEvent menu(QContextMenuEvent::Mouse, SrodekKomorki(*g, 5, 5), vp->mapToGlobal(SrodekKomorki(*g, 5, 5)));
    QCoreApplication::sendEvent(vp, &menu);
    QCOMPARE(zdarzenia.last(), QStringLiteral("menu 5,5"));
    // Hints: the hook first, then the cell's own hint.
    g->SetCellHint(2, 1, QStringLiteral("własna podpowiedź"));
    const QModelIndex i = g->Model().index(0, 2);
    QCOMPARE(g->Model().data(i, Qt::ToolTipRole).toString(), QStringLiteral("własna podpowiedź"));
    // The hook's text wins over the cell's own hint; an empty answer for column 3 leaves no
    // tooltip at all, not even an empty string.
    g->Hooki().PodpowiedzKomorki = [](int k, int) { return k == 2 ? QStringLiteral("Aktualny stan") : QString(); };
    QCOMPARE(g->Model().data(i, Qt::ToolTipRole).toString(), QStringLiteral("Aktualny stan"));
    QVERIFY(!g->Model().data(g->Model().index(0, 3), Qt::ToolTipRole).isValid());
    // A link in a cell goes to its hook instead of the browser.
    QString adres;
    g->Hooki().PoKliknieciuOdnosnika = [&](int, int, const QString& a) { adres = a; };
    g->SetCells(6 - 1, 3, QStringLiteral("Zestawienie <a href=\"https://example.org/lokaty\"><b>lokat</b></a> >>"));
    // Clicking a link inside a cell's markup passes its href to the hook.
    QTest::mouseClick(vp, Qt::LeftButton, {}, SrodekKomorki(*g, 5, 3));
    QCOMPARE(adres, QStringLiteral("https://example.org/lokaty"));
}

void TestGridWidok::wysokosciWierszy() {
    const int domyslna = g->DefaultRowHeight();
    g->SetCells(6 - 1, 2, QStringLiteral("Od: 2014-09-01<br>Do: 2014-09-30"));
    // Only the row holding a <br> grows; row 1 keeps the default height.
    g->AutoSizeRows();
    QVERIFY(g->Widok()->rowHeight(g->Model().ModelRow(2)) > domyslna);
    QCOMPARE(g->Widok()->rowHeight(g->Model().ModelRow(1)), domyslna);
    // The footer stays last when the row count changes.
    g->SetRowCount(g->RowCount() + 1);
    g->SetFooterCalc(2, TObliczenieStopki::Ilosc);
    g->SetFooter(true);
    g->SetRowCount(g->RowCount() + 2);
    // The footer follows the last row: nine rows put it at 8, with rows 1..7 as data (five records
    // and two empty rows), and the count in column 2 is 7.
    QCOMPARE(g->FooterRow(), 8);
    QCOMPARE(g->Cells(2, 8), QStringLiteral("7"));
    g->SetRowCount(4);
    // Shrinking to four rows moves the footer to row 3 and leaves rows 1 and 2, so the count
    // becomes 2.
    QCOMPARE(g->FooterRow(), 3);
    QCOMPARE(g->Cells(2, 3), QStringLiteral("2"));
    QCOMPARE(g->ShownRows(), (std::vector<int>{0, 1, 2, 3}));
    QVERIFY(g->TextWidth(QStringLiteral("<b>Kwota</b>"), false) > g->TextWidth(QStringLiteral("Kwota")));
    g->SetShowSelection(false);
    QVERIFY(!g->ShowSelection());
    // Wyczysc restores the selection display along with the contents.
    g->Wyczysc();
    QVERIFY(g->ShowSelection());
}

void TestGridWidok::szerokosciPrzetrwajaSortowanie() {
    g->SetColWidths(3, 177);
    g->SortByColumn(3, true);
    g->SetFilter(5, QStringLiteral("Jan*"));
    // A width set by hand survives both a sort and a filter, and the hidden column stays hidden.
    QCOMPARE(g->ColWidths(3), 177);
    QVERIFY(g->Widok()->isColumnHidden(1));
}

void TestGridWidok::autoRozmiarIRozciaganie() {
    g->SetCells(5, 2, QStringLiteral("Bardzo długi opis osoby, która wydała pieniądze"));
    g->AutoSizeColumns();
    const QFontMetrics fm(g->Widok()->font());
    // Autosizing fits the longest text, so column 5 is at least as wide as the long description.
    QVERIFY(g->ColWidths(5) >= fm.horizontalAdvance(g->Cells(5, 2)));
    QVERIFY(g->ColWidths(2) < g->ColWidths(5));
    g->SetStretch(TRozciaganie::Wszystkie);
    int suma = 0;
    for (int c : g->VisibleColumns()) suma += g->ColWidths(c);
    // Stretching all columns makes the visible widths add up exactly to the viewport's width.
    QCOMPARE(suma, g->Widok()->viewport()->width());
    g->SetStretch(TRozciaganie::Brak);
    g->AutoSizeColumns();
    // Stretching one column (3) fills the same width from narrower, autosized columns.
    g->SetStretch(TRozciaganie::Kolumna, 3);
    suma = 0;
    for (int c : g->VisibleColumns()) suma += g->ColWidths(c);
    QCOMPARE(suma, g->Widok()->viewport()->width());
}

void TestGridWidok::stopkaPodTabela() {
    // The extra row becomes the footer, which is why the model still reports five data rows.
    g->SetRowCount(g->RowCount() + 1);
    g->SetFooterCalc(2, TObliczenieStopki::Suma);
    g->SetColumnFormat(2, QStringLiteral("%.2m"));
    g->SetFooter(true);
    QVERIFY(g->Stopka()->isVisible());
    QCOMPARE(g->Model().rowCount(), 5);
    // The footer sums the amounts: 7 + 12,5 + 99,99 + 150 + 1 200 = 1469,49.
    QCOMPARE(g->DisplayText(2, g->FooterRow()), FormatujKwote(1469.49));
    // The shown matrix ends with the footer and leaves out hidden columns.
    const auto m = g->ShownMatrix();
    // Seven rows: the title, five records and the footer; column 1 is left out, so matrix column 1
    // holds grid column 2, "Kwota".
    QCOMPARE(m.size(), size_t(7));
    QCOMPARE(m.back()[1], FormatujKwote(1469.49));
    QCOMPARE(m.front()[1], QStringLiteral("Kwota"));
    g->SetFooter(false);
    QVERIFY(!g->Stopka()->isVisible());
    g->Wyczysc();
    // Wyczysc turns the footer off and hides its widget as well.
    QVERIFY(!g->Footer());
    QVERIFY(!g->Stopka()->isVisible());
}

void TestGridWidok::duzaSiatka() {
    // 100 000 rows through the bulk path; sorting and filtering keep every row addressable.
    const int ile = 100000;
    g->Wyczysc();
    // BeginUpdate and EndUpdate bracket the bulk fill, so the 300 000 writes are applied together.
    g->BeginUpdate();
    g->SetColCount(4);
    g->SetRowCount(ile + 1);
    for (int r = 1; r <= ile; ++r) {
        g->SetCells(1, r, QString::number(r));
        // 7919 and 1000 share no factor, so every remainder 0..999 occurs; after sorting, the
        // first value is 0,5 and the last is 999,5.
        g->SetCells(2, r, QString::number((r * 7919) % 1000) + QStringLiteral(",5"));
        g->SetCells(3, r, r % 2 ? QStringLiteral("nieparzysty") : QStringLiteral("parzysty"));
    }
    g->EndUpdate();
    QCOMPARE(g->Model().rowCount(), ile);
    g->SortByColumn(2, true);
    QCOMPARE(g->Floats(2, 1), 0.5);
    QCOMPARE(g->Floats(2, ile), 999.5);
    g->SetFilter(3, QStringLiteral("=parzysty"));
    // Every second record is "parzysty", so 50 000 rows remain.
    QCOMPARE(g->Model().rowCount(), ile / 2);
    g->AutoSizeColumns();
    QVERIFY(g->ColWidths(3) > 0);
    g->RemoveFilters();
    QCOMPARE(g->Model().rowCount(), ile);
}

void TestGridWidok::obrazSiatki() {
    // A picture of a filled expense-like grid.
    g->Wyczysc();
    const QStringList kategorie{"Jedzenie", "Żłobek", "Paliwo – stacja", "Łódź: bilety", "Ćwiczenia", "Środki czystości"};
    const QStringList osoby{"Jan Kowalski", "Zofia Wójcik", "Łukasz Żak"};
    const int ile = 1000;
    g->BeginUpdate();
    g->SetColCount(8);
    g->SetRowCount(ile + 2);
    g->SetRow(0, {"", "ID", "Kwota", "Na co", "Kiedy", "Kto", "Komentarz", "Widoczność"});
    for (int r = 1; r <= ile; ++r) {
        g->SetCells(1, r, QString::number(r));
        // Every seventh row gets 1000 added, which puts it over the threshold for the red
        // background in the colour hook.
        g->SetFloats(2, r, ((r * 7919) % 500000) / 100.0 + (r % 7 == 0 ? 1000 : 0));
        g->SetCells(3, r, kategorie[r % kategorie.size()]);
        g->SetCells(4, r, QStringLiteral("2014-09-%1 1%2:30").arg(1 + r % 28, 2, 10, QLatin1Char('0')).arg(r % 10));
        g->SetCells(5, r, osoby[r % osoby.size()]);
        g->SetCells(6, r, r % 3 ? QStringLiteral("zakupy w sklepie „Pod Żółtą Różą”") : QString());
        // Every fourth box starts unchecked.
        g->AddCheckBox(7, r, r % 4 != 0);
    }
    g->EndUpdate();
    g->SetAutoNumber(true);
    g->HideColumn(1);
    g->SetColumnFormat(2, QStringLiteral("%.2m"));
    g->SetFooterCalc(0, TObliczenieStopki::Ilosc);
    g->SetFooterCalc(2, TObliczenieStopki::Suma);
    g->SetFooter(true);
    // Later rules override earlier ones: every fifth row is light blue, column 2 amounts over 1000
    // are red, and row 3 ends up grey with grey text.
    g->Hooki().KolorKomorki = [this](int k, int w, TWygladKomorki& a) {
        if (w % 5 == 0) a.tlo = QColor(0xF0, 0xF8, 0xFF);
        if (k == 2 && g->Floats(2, w) > 1000) a.tlo = QColor(0xFF, 0xC2, 0xBA);
        if (w == 3) {
            a.tlo = QColor(0xF9, 0xF9, 0xF9);
            a.tekst = QColor(0x8C, 0x8C, 0x8C);
        }
    };
    // Changes only the displayed footer text, adding labels in front of the count and the sum;
    // stored values stay as they are.
    g->Hooki().TekstWyswietlany = [this](int k, int w, QString& t) {
        if (w != g->FooterRow()) return;
        if (k == 0) t = QStringLiteral("L.p. ") + t;
        if (k == 2) t = QStringLiteral("Suma: ") + t;
    };
    g->SetRowModified(2, true);
    g->SetRowModified(4, true);
    g->SetHeaderButtons(true);
    g->AutoSizeColumns();
    g->resize(1000, 420);
    g->SetCurrent(3, 6);
    QCoreApplication::processEvents();
    // grab paints offscreen, so the size check scales the widget's 1000x420 by the device pixel
    // ratio.
    const QImage obraz = g->grab().toImage();
    QVERIFY(!obraz.isNull());
    QCOMPARE(obraz.size(), QSize(1000, 420) * obraz.devicePixelRatio());
    // The money column is right-aligned: its text ends near the column's right edge.
    const QString pierwsza = g->DisplayText(2, 1);
    // The "%.2m" money format ends the displayed text with "zł".
    QVERIFY(pierwsza.endsWith(QStringLiteral("zł")));
    QVERIFY(g->ColWidths(2) >= QFontMetrics(g->Widok()->font()).horizontalAdvance(pierwsza));
    QVERIFY(g->Model().Appearance(2, 1).wyrownanie & Qt::AlignRight);
    QVERIFY(obraz.save(SciezkaObrazu(QStringLiteral("grid.png"))));
}

void TestGridWidok::obrazAnalizy() {
    // An analysis-like grid: mark-up titles, bars, groups with summaries, merged rows, a graphic.
    struct TKolko : IGrafikaKomorki {
        // Draws a 270-degree pie inset by 4 px; Qt measures angles in sixteenths of a degree,
        // hence 270 * 16.
        void Rysuj(QPainter& p, const QRect& r, bool) override {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(0x57, 0xFF, 0x65));
            p.drawPie(r.adjusted(4, 4, -4, -4), 0, 270 * 16);
        }
        // Asks for 80x80, matching the height given to its row.
        QSize Rozmiar() const override { return {80, 80}; }
    };
    g->Wyczysc();
    const QStringList miesiace{"styczeń 2014", "luty 2014", "marzec 2014", "styczeń 2015", "luty 2015"};
    g->BeginUpdate();
    g->SetColCount(5);
    g->SetRowCount(int(miesiace.size()) + 1);
    g->SetRow(0, {"<b>Miesiąc</b>", "<p align=\"right\"><b>Kwota</b></p>",
                  "<p align=\"left\"><b>Wydatki w danym m-cu do m-ca z największymi wydatkami</b></p>",
                  "<p align=\"left\"><b>Udział</b></p>", "<b>Rok</b>"});
    const double kwoty[] = {1520.5, 980, 2210.25, 1750, 640.4};
    for (int i = 0; i < miesiace.size(); ++i) {
        const int r = i + 1;
        g->SetCells(0, r, miesiace[i]);
        g->SetFloats(1, r, kwoty[i]);
        // Column 2's bar is relative to the largest month, 2210,25; column 3's bar is each month's
        // share of the total, 7101,15, which is the sum of the five amounts.
        g->AddProgress(2, r, kwoty[i] / 2210.25 * 100, 100, QColor(0xFF, 0xFF, 0x00));
        g->AddProgress(3, r, kwoty[i] / 7101.15 * 100, 100, QColor(0x00, 0x80, 0x00));
        // right(4) takes the year from the month name, giving "Rok 2014" or "Rok 2015".
        g->SetCells(4, r, QStringLiteral("Rok ") + miesiace[i].right(4));
    }
    g->EndUpdate();
    g->SetFixedCols(1);
    g->SetColumnFormat(1, QStringLiteral("%.2m"));
    g->SetSortStyle(4, TStylSortowania::Tekst);
    // Sorting by year as text, descending, puts 2015 first before grouping on column 4 with amount
    // sums per group.
    g->SortByColumn(4, false);
    g->SetGroupSum(1, true);
    g->Group(4, true);
    // A merged note and a graphic after the groups.
    const int uwaga = g->AddRow();
    g->SetCells(0, uwaga, QStringLiteral("<font color=\"clMaroon\">Uwaga:</font> <i>dane przykładowe</i>"));
    // The note spans all five columns of its row.
    g->MergeCells(0, uwaga, 5, 1);
    const int wykres = g->AddRow();
    g->SetCellGraphic(2, wykres, std::make_shared<TKolko>());
    g->SetRowHeight(wykres, 80);
    g->SetRowCount(g->RowCount() + 1);
    g->SetFooterCalc(0, TObliczenieStopki::Ilosc);
    g->SetFooterCalc(1, TObliczenieStopki::Suma);
    g->SetFooterCalc(2, TObliczenieStopki::Srednia);
    g->SetFooter(true);
    // Relabels group summary rows and footer cells when displayed; the footer's column 2 text is
    // rebuilt from its stored average as a percentage, not from the formatted text.
    g->Hooki().TekstWyswietlany = [this](int k, int w, QString& t) {
        if (g->RowKind(w) == TRodzajWiersza::PodsumowanieGrupy) {
            if (k == 0) t = QStringLiteral("Podsumowanie");
            if (k == 1) t = QStringLiteral("Suma na rok: ") + t;
        }
        if (w == g->FooterRow() && k == 0) t = QStringLiteral("L.p. ") + t;
        if (w == g->FooterRow() && k == 2) t = QStringLiteral("Średnia: ") + GridFormat::FormatujWartosc("%.2f%%", g->Floats(2, w));
    };
    QCOMPARE(int(g->Model().Appearance(1, 1).wyrownanie & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    g->AutoSizeColumns();
    g->SetColWidths(2, 300);
    g->SetShowSelection(false);
    g->resize(1000, 420);
    QCoreApplication::processEvents();
    const QImage obraz = g->grab().toImage();
    QVERIFY(!obraz.isNull());
    // The stored footer sum is the shortest text for 7101,15, whatever the display hook shows.
    QCOMPARE(g->Cells(1, g->FooterRow()), GridFormat::NajkrotszyTekst(1520.5 + 980 + 2210.25 + 1750 + 640.4));
    // The bar column averages the bars' per cents.
    double srednia = 0;
    // The expected average is the mean of the five bar percentages, each computed as in column 2's
    // AddProgress call.
    for (double k : kwoty) srednia += k / 2210.25 * 100 / 5;
    QVERIFY(qAbs(g->Floats(2, g->FooterRow()) - srednia) < 1e-9);
    QVERIFY(obraz.save(SciezkaObrazu(QStringLiteral("grid_analiza.png"))));
}

QTEST_MAIN(TestGridWidok)
#include "test_grid_widok.moc"
