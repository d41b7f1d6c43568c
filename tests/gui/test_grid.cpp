// The grid's text matrix: model consistency, sorting, filters, hidden rows and columns, editors,
// footer, groups, mark-up, search and the reset of hooks and state.

#include "GridTestowy.h"
#include "ui/grid/GridFiltr.h"
#include "ui/grid/GridFormat.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/GridZnaczniki.h"
#include "util/FunkcjeWspolne.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace GridTestowy;

// Qt Test cases that drive TGridModel, a grid addressed as (column, row) in which row 0 holds
// titles and column 0 the row numbers, through sorting, filtering, hiding, editing, footer,
// grouping, merges, mark-up, number formats, search and reset. Each case builds its own model and
// fills it through Wypelnij from GridTestowy, so no state passes between cases. Results are mostly
// checked as the ids of the rows shown, read by IdyWidoczne. Data-driven cases pair a _data method
// that adds named rows with a body that QFETCHes them. The two metatype declarations let the
// sort-style and editor-kind enums travel in those rows.
Q_DECLARE_METATYPE(TStylSortowania)
Q_DECLARE_METATYPE(TRodzajEdytora)

class TestGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every case, so the comma decimals and money texts built by FormatujKwote
    // match what the model prints.
    void initTestCase() { UstawFormatyProgramu(); }

    // Qt Test runs these slots in declaration order, but each case builds its own model, so
    // reordering them changes no result.
    void modelPozostajeSpojny();
    void sortowanie_data();
    void sortowanie();
    void sortowaniePolWyboru();
    void sortowaniePorownaniemIWierszeStale();
    void filtry_data();
    void filtry();
    void filtryLaczoneIUsuwane();
    void filtrMiesiacaZFunkcjiWspolnych();
    void ukryteWierszeIKolumny();
    void wstawianieIUsuwanieWierszyPrzyFiltrze();
    void edytory_data();
    void edytory();
    void hakiEdycji();
    void polaWyboru();
    void stopka();
    void grupowanie();
    void scalenia();
    void znaczniki_data();
    void znaczniki();
    void czytanieLiczb_data();
    void czytanieLiczb();
    void formatyWyswietlania();
    void szukanie();
    void wyczyscHookiNieZostawiaZadnego();
    void wyczyscWracaDoStanuPoczatkowego();
};

// The shown data rows counted and numbered without a walk (no grouping) or with one agree with
// the list of them, whatever was done to the rows.
static void ZgodneNumeryWierszy(const TGridModel& m) {
    // Each model row w must be numbered with its 1-based place in the visible list, or 0 when it
    // is not shown. For example, with visible rows {1, 3, 5}, row 3 must get number 2 and row 2
    // must get number 0.
    const std::vector<int> widoczne = m.VisibleDataRows();
    QCOMPARE(m.VisibleDataRowCount(), int(widoczne.size()));
    for (int w = 0; w < m.RowCount(); ++w) {
        const auto it = std::find(widoczne.begin(), widoczne.end(), w);
        QCOMPARE(m.VisibleDataRowNumber(w), it == widoczne.end() ? 0 : int(it - widoczne.begin()) + 1);
    }
}

// Feeds one model a long chain of edits, such as inserts, removals, resizes, sort, filter, hide,
// group, column changes and footer. QAbstractItemModelTester checks Qt's model rules on every
// signal, and ZgodneNumeryWierszy checks the row numbering after each step.
void TestGrid::modelPozostajeSpojny() {
    TGridModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Wypelnij(m, PiecRekordow());
    // Numbers in column 0 follow insertions by design, which the tester's column-0 checks
    // would take for a stale row.
    m.SetAutoNumber(false);
    // rowCount() is the Qt view count of body rows, while RowCount() also counts the title row, so
    // five records give 5 here and 6 there.
    QCOMPARE(m.rowCount(), 5);
    m.AddRow();
    ZgodneNumeryWierszy(m);
    m.SetCells(1, 6, QStringLiteral("6"));
    ZgodneNumeryWierszy(m);
    m.InsertRows(2, 3);
    ZgodneNumeryWierszy(m);
    m.RemoveRows(3, 2);
    ZgodneNumeryWierszy(m);
    m.SetRowCount(20);
    ZgodneNumeryWierszy(m);
    m.SetRowCount(4);
    ZgodneNumeryWierszy(m);
    m.SortByColumn(2, false);
    ZgodneNumeryWierszy(m);
    m.SetFilter(3, QStringLiteral("=Jedzenie"));
    ZgodneNumeryWierszy(m);
    m.HideRow(1);
    ZgodneNumeryWierszy(m);
    m.UnHideRow(1);
    ZgodneNumeryWierszy(m);
    m.InsertRows(1, 1);
    ZgodneNumeryWierszy(m);
    m.RemoveRows(1, 1);
    ZgodneNumeryWierszy(m);
    m.RemoveFilters();
    ZgodneNumeryWierszy(m);
    m.Group(3, true);
    ZgodneNumeryWierszy(m);
    m.SortByColumn(2, true);
    ZgodneNumeryWierszy(m);
    m.UnGroup();
    ZgodneNumeryWierszy(m);
    m.InsertCols(2, 2);
    ZgodneNumeryWierszy(m);
    m.RemoveCols(2, 2);
    ZgodneNumeryWierszy(m);
    // One spare grid row is added before the footer is turned on, as in stopka, where the footer
    // takes the last grid row.
    m.SetRowCount(m.RowCount() + 1);
    ZgodneNumeryWierszy(m);
    m.SetFooter(true);
    ZgodneNumeryWierszy(m);
    m.SetFooterCalc(2, TObliczenieStopki::Suma);
    ZgodneNumeryWierszy(m);
    m.AddRow();
    ZgodneNumeryWierszy(m);
    m.SetFooter(false);
    ZgodneNumeryWierszy(m);
    // After the reset, the grid has two rows (titles plus one empty row), and the view shows that
    // single body row.
    m.Wyczysc();
    QCOMPARE(m.RowCount(), 2);
    QCOMPARE(m.rowCount(), 1);
}

// Each row gives the column to sort, its style, the texts written into that column for records
// with the listed ids, the direction, and the ids expected in display order.
void TestGrid::sortowanie_data() {
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<TStylSortowania>("styl");
    QTest::addColumn<QStringList>("wartosci");
    QTest::addColumn<QStringList>("idy");
    QTest::addColumn<bool>("rosnaco");
    QTest::addColumn<QStringList>("oczekiwane");

    // Ascending: 2013-12-31, then 2014-01-02, then 2014-9-5, then 2014-09-30, so the ids come out
    // as 4, 2, 3, 1. The unpadded month 9 still sorts as a date.
    QTest::newRow("daty rosnąco, także bez zer wiodących")
        << 4 << TStylSortowania::Data
        << QStringList{"2014-09-30 15:00", "2014-01-02 08:00", "2014-9-5", "2013-12-31 23:59"}
        << QStringList{"1", "2", "3", "4"} << true << QStringList{"4", "2", "3", "1"};
    // Ids 3 and 7 share a date. The June record (id 5) goes first, and the tie is broken by id
    // descending, so 7 comes before 3.
    QTest::newRow("daty malejąco, remis rozstrzyga Id w tym samym kierunku")
        << 4 << TStylSortowania::Data << QStringList{"2014-05-01 10:00", "2014-05-01 10:00", "2014-06-01 00:00"}
        << QStringList{"3", "7", "5"} << false << QStringList{"5", "7", "3"};
    // "1 234,50" reads as 1234.5. Ascending gives -3, 2, 12,5, 100, 1234,5, which is ids 3, 4, 2,
    // 5, 1.
    QTest::newRow("kwoty z przecinkiem i spacjami")
        << 2 << TStylSortowania::Liczba << QStringList{"1 234,50", "12,5", "-3", "2", "100"}
        << QStringList{"1", "2", "3", "4", "5"} << true << QStringList{"3", "4", "2", "5", "1"};
    // "5" and "5,00" are the same number, so the tie falls to the ids ascending: id 2 comes before
    // id 9, after id 4 holding 1.
    QTest::newRow("równe kwoty rosnąco po Id")
        << 2 << TStylSortowania::Liczba << QStringList{"5", "5,00", "1"} << QStringList{"9", "2", "4"} << true
        << QStringList{"4", "2", "9"};
    // Ascending gives Auto, ąbc, Czynsz, ćwiczenia, Zakupy. Case is ignored, and ą sorts right
    // after a and ć right after c.
    QTest::newRow("tekst w polskim porządku")
        << 3 << TStylSortowania::Tekst << QStringList{"Zakupy", "ćwiczenia", "Auto", "ąbc", "Czynsz"}
        << QStringList{"1", "2", "3", "4", "5"} << true << QStringList{"3", "4", "5", "2", "1"};
    // Read as numbers, the values sort 9 < 10 < 100. A plain text sort would have put "100" before
    // "9".
    QTest::newRow("styl automatyczny rozpoznaje liczby")
        << 2 << TStylSortowania::Automatyczny << QStringList{"10", "9", "100"} << QStringList{"1", "2", "3"}
        << true << QStringList{"2", "1", "3"};
    // Descending: October first, then 30 September at 23:00, then 30 September at midnight, mixing
    // padded and unpadded months.
    QTest::newRow("styl automatyczny rozpoznaje daty")
        << 4 << TStylSortowania::Automatyczny << QStringList{"2014-10-01 00:00", "2014-9-30 23:00", "2014-09-30"}
        << QStringList{"1", "2", "3"} << false << QStringList{"1", "2", "3"};
    // With tags stripped, the compared texts are "b", "a" and "C". Ignoring case, these sort as a,
    // b, C.
    QTest::newRow("znaczniki nie liczą się przy sortowaniu")
        << 3 << TStylSortowania::TekstBezWielkosciLiter
        << QStringList{"<b>b</b>", "a", "<p align=\"right\">C</p>"} << QStringList{"1", "2", "3"} << true
        << QStringList{"2", "1", "3"};
    // The text that is no number ranks below every number, so ascending gives Zmienna (id 2), then
    // -1, then 5.
    QTest::newRow("teksty, które nie są liczbami, idą pierwsze")
        << 2 << TStylSortowania::Liczba << QStringList{"5", "Zmienna", "-1"} << QStringList{"1", "2", "3"} << true
        << QStringList{"2", "3", "1"};
}

void TestGrid::sortowanie() {
    QFETCH(int, kolumna);
    QFETCH(TStylSortowania, styl);
    QFETCH(QStringList, wartosci);
    QFETCH(QStringList, idy);
    QFETCH(bool, rosnaco);
    QFETCH(QStringList, oczekiwane);
    TGridModel m;
    std::vector<QStringList> rekordy;
    // Each record holds only its id. The sorted texts are written afterwards into the chosen
    // column, starting at row 1, below the titles.
    for (int i = 0; i < wartosci.size(); ++i) rekordy.push_back({idy[i]});
    Wypelnij(m, rekordy);
    for (int i = 0; i < wartosci.size(); ++i) m.SetCells(kolumna, i + 1, wartosci[i]);
    m.SetSortStyle(kolumna, styl);
    m.SortByColumn(kolumna, rosnaco);
    QCOMPARE(IdyWidoczne(m), oczekiwane);
    QCOMPARE(m.SortColumn(), kolumna);
    QCOMPARE(m.SortAscending(), rosnaco);
    // The title row never moves.
    QCOMPARE(m.Cells(2, 0), QStringLiteral("Kwota"));
}

// Check boxes in column 3, with no sort style set. Unchecked rows (ids 2 and 4) come before
// checked ones (1 and 3) ascending, and ties go by id. Descending reverses the whole order, ties
// included.
void TestGrid::sortowaniePolWyboru() {
    TGridModel m;
    Wypelnij(m, {{"1"}, {"2"}, {"3"}, {"4"}});
    const bool stany[] = {true, false, true, false};
    for (int r = 1; r <= 4; ++r) m.AddCheckBox(3, r, stany[r - 1]);
    m.SortByColumn(3, true);  // the automatic style sees the check boxes
    QCOMPARE(IdyWidoczne(m), (QStringList{"2", "4", "1", "3"}));
    m.SortByColumn(3, false);
    QCOMPARE(IdyWidoczne(m), (QStringList{"3", "1", "4", "2"}));
    // The boxes travel with their rows.
    for (int r = 1; r <= 2; ++r) QVERIFY(m.GetCheckBoxState(3, r));
}

// Two fixed rows means the title row and row 1 both stay put. Only rows 2 to 4 are sorted, through
// the PorownajKomorki hook, which receives the column and two grid rows.
void TestGrid::sortowaniePorownaniemIWierszeStale() {
    TGridModel m;
    Wypelnij(m, {{"1", "", "B"}, {"2", "", "a"}, {"3", "", "b"}, {"4", "", "A"}});
    m.SetFixedRows(2);  // row 1 is fixed: it stays on top
    m.SetSortStyle(3, TStylSortowania::Porownanie);
    int wywolania = 0;
    m.Hooki().PorownajKomorki = [&](int kol, int a, int b) {
        ++wywolania;
        // A case-sensitive compare puts "A" (id 4) before "a" (id 2) before "b" (id 3), while the
        // fixed "B" of id 1 stays on top.
        return QString::compare(m.Cells(kol, a), m.Cells(kol, b), Qt::CaseSensitive);
    };
    m.SortByColumn(3, true);
    QVERIFY(wywolania > 0);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "4", "2", "3"}));
}

// Each row gives a column, a condition text in the filter syntax (quotes, parentheses, operators,
// & and |, ! for negation, * as a pattern), and the ids left shown on the five standard records.
void TestGrid::filtry_data() {
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QString>("warunek");
    QTest::addColumn<QStringList>("oczekiwane");
    QTest::newRow("Na co: równe tekstowi") << 3 << "(=\"Jedzenie\")" << QStringList{"1", "3"};
    QTest::newRow("Kto: tekst bez operatora") << 5 << "(\"Jan Kowalski\")" << QStringList{"1", "3"};
    QTest::newRow("Kiedy: miesiąc obejmuje cały ostatni dzień")
        << 4 << "(\">=2014-9-01 & <=2014-9-30\")" << QStringList{"1", "2", "5"};
    QTest::newRow("kwota większa niż") << 2 << ">100" << QStringList{"2", "3"};
    // The comma decimal in the condition is read like the cells' amounts.
    QTest::newRow("kwota z przecinkiem") << 2 << "<=12,5" << QStringList{"1", "4"};
    QTest::newRow("wzorzec") << 5 << "Jan*" << QStringList{"1", "3", "5"};
    QTest::newRow("lub") << 3 << "Auto | Dom" << QStringList{"2", "4"};
    QTest::newRow("zaprzeczenie") << 3 << "!(=Jedzenie)" << QStringList{"2", "4", "5"};
    // "<>" must hide exactly what the negated equality in the row above hides.
    QTest::newRow("różne") << 3 << "<>Jedzenie" << QStringList{"2", "4", "5"};
    // Same result as the quoted "=Jedzenie" of the first row, so comparison ignores case.
    QTest::newRow("wielkość liter bez znaczenia") << 3 << "=jedzenie" << QStringList{"1", "3"};
    // An empty condition leaves all five records shown.
    QTest::newRow("pusty warunek nic nie ukrywa") << 3 << "" << QStringList{"1", "2", "3", "4", "5"};
}

void TestGrid::filtry() {
    QFETCH(int, kolumna);
    QFETCH(QString, warunek);
    QFETCH(QStringList, oczekiwane);
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    m.SetFilter(kolumna, warunek);
    QCOMPARE(IdyWidoczne(m), oczekiwane);
    // The count of visible data rows must agree with the ids read from the view.
    QCOMPARE(m.VisibleDataRowCount(), int(oczekiwane.size()));
}

// Filters on different columns combine: Jan* on column 5 and >50 on column 2 leave only ids 3 and
// 5.
void TestGrid::filtryLaczoneIUsuwane() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    QSignalSpy widok(&m, &TGridModel::RowsShownChanged);
    m.SetFilter(5, QStringLiteral("Jan*"));
    m.SetFilter(2, QStringLiteral(">50"));
    QCOMPARE(IdyWidoczne(m), (QStringList{"3", "5"}));
    QVERIFY(m.Filtered());
    // A second condition on the same column replaces the first.
    m.SetFilter(2, QStringLiteral("<50"));
    QCOMPARE(IdyWidoczne(m), (QStringList{"1"}));
    // Only column 2's condition goes, leaving Jan* alone, which shows 1, 3 and 5.
    m.RemoveFilter(2);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3", "5"}));
    // Value lists of the drop-down filters combine with conditions.
    m.SetFilterValues(3, {QStringLiteral("Jedzenie"), QStringLiteral("Dom")});
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3"}));
    QCOMPARE(m.FilterValues(3).value(), (QStringList{"Jedzenie", "Dom"}));
    m.RemoveFilters();
    QVERIFY(!m.Filtered());
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "2", "3", "4", "5"}));
    // RowsShownChanged is emitted on the filter changes above; the check asks for at least five
    // emissions, not an exact count.
    QVERIFY(widok.count() >= 5);
    // Cells keep their real addresses while filtered.
    m.SetFilter(3, QStringLiteral("=Dom"));
    QCOMPARE(m.Cells(3, 2), QStringLiteral("Auto"));
    // Model row 2 is hidden by the filter, so it has no view row (-1). The first view row (0) is
    // model row 4.
    QCOMPARE(m.ModelRow(2), -1);
    QCOMPARE(m.RealRow(0), 4);
    // Each distinct text of the column appears once, including "Auto" from a hidden row.
    QCOMPARE(m.ColumnValues(3),
             (QStringList{"Auto", "Dom", "Jedzenie", "jedzenie na mieście"}));
}

// The condition built by FiltrMiesiaca for February of the leap year 2012 keeps 29 February 23:00
// and 1 February 00:00. It drops 1 March 00:00 and 31 January 23:59.
void TestGrid::filtrMiesiacaZFunkcjiWspolnych() {
    TGridModel m;
    Wypelnij(m, {{"1", "", "", "2012-02-29 23:00"}, {"2", "", "", "2012-03-01 00:00"}, {"3", "", "", "2012-02-01 00:00"},
                 {"4", "", "", "2012-01-31 23:59"}});
    const QString warunek = QStringLiteral("(\"%1\")").arg(FiltrMiesiaca(QStringLiteral("luty 2012")));
    m.SetFilter(4, warunek);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3"}));
}

void TestGrid::ukryteWierszeIKolumny() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    QSignalSpy kolumny(&m, &TGridModel::ColumnsChanged);
    // Hiding one column emits ColumnsChanged exactly once, and column 1 then drops out of
    // VisibleColumns.
    m.HideColumn(1);
    QVERIFY(m.IsHiddenColumn(1));
    QCOMPARE(kolumny.count(), 1);
    QCOMPARE(m.VisibleColumns(), (std::vector<int>{0, 2, 3, 4, 5}));
    m.HideRow(2);
    m.HideRow(4);
    QVERIFY(m.IsHiddenRow(2));
    // Two of five rows are hidden, so the view shows 3, while Cells still reads hidden row 2 by
    // its model address.
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3", "5"}));
    QCOMPARE(m.Cells(3, 2), QStringLiteral("Auto"));
    QCOMPARE(m.VisibleDataRows(), (std::vector<int>{1, 3, 5}));
    // Numbers follow the rows shown.
    QCOMPARE(m.Cells(0, 3), QStringLiteral("2"));
    // A hidden row stays hidden through filters and shows again when unhidden.
    m.SetFilter(3, QStringLiteral("Jedzenie|Auto"));
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3"}));
    m.RemoveFilters();
    m.UnHideRow(2);
    // Row 4 is still hidden by hand until UnHideRowsAll.
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "2", "3", "5"}));
    m.UnHideRowsAll();
    m.UnHideColumn(1);
    QVERIFY(!m.IsHiddenColumn(1));
    QCOMPARE(m.rowCount(), 5);
}

// Rows are inserted and removed while a filter is on, with the model tester watching. Auto
// numbering is turned off for the same reason as in modelPozostajeSpojny.
void TestGrid::wstawianieIUsuwanieWierszyPrzyFiltrze() {
    TGridModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Wypelnij(m, PiecRekordow());
    m.SetAutoNumber(false);
    m.SetFilter(3, QStringLiteral("Jedzenie"));
    QSignalSpy wstawione(&m, &QAbstractItemModel::rowsInserted);
    m.InsertRows(2, 1);  // between 1 and 3; new rows are shown
    m.SetCells(1, 2, QStringLiteral("9"));
    QCOMPARE(wstawione.count(), 1);
    // rowsInserted carries (parent, first, last). First = 1 means the new row appears at view row
    // 1, right after id 1 at view row 0.
    QCOMPARE(wstawione.first().at(1).toInt(), 1);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "9", "3"}));
    QSignalSpy usuniete(&m, &QAbstractItemModel::rowsRemoved);
    m.RemoveRows(3, 2);  // the hidden "Auto" row and the shown "3"
    QCOMPARE(usuniete.count(), 1);
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "9"}));
    // Seven grid rows (titles plus six records) less two removed leaves 5.
    QCOMPARE(m.RowCount(), 5);
    // Model row 4 now holds a record hidden by the filter, so the view loses nothing and no second
    // rowsRemoved is emitted.
    m.RemoveRows(4, 1);  // a hidden row only: no rows leave the view
    QCOMPARE(usuniete.count(), 1);
    QCOMPARE(m.RowCount(), 4);
}

// Each row gives the editor kind, the length limit (0 for none), list items, the input, whether
// CommitEdit accepts it, and the text then in the cell. "1" means the starting text was kept.
void TestGrid::edytory_data() {
    QTest::addColumn<TRodzajEdytora>("rodzaj");
    QTest::addColumn<int>("maks");
    QTest::addColumn<QStringList>("elementy");
    QTest::addColumn<QString>("wejscie");
    QTest::addColumn<bool>("przyjete");
    QTest::addColumn<QString>("zapisane");
    const QStringList lista{"Auto", "Dom"};
    QTest::newRow("liczba dodatnia odrzuca -5") << TRodzajEdytora::LiczbaDodatnia << 0 << QStringList() << "-5" << false << "1";
    QTest::newRow("liczba dodatnia przyjmuje 12,5") << TRodzajEdytora::LiczbaDodatnia << 0 << QStringList() << "12,5" << true << "12,5";
    QTest::newRow("liczba dodatnia odrzuca tekst") << TRodzajEdytora::LiczbaDodatnia << 0 << QStringList() << "abc" << false << "1";
    QTest::newRow("liczba dodatnia odrzuca pusty") << TRodzajEdytora::LiczbaDodatnia << 0 << QStringList() << "" << false << "1";
    // A number longer than its limit is rejected outright. Contrast the text editor below, which
    // cuts the input to the limit.
    QTest::newRow("liczba dodatnia z limitem długości") << TRodzajEdytora::LiczbaDodatnia << 4 << QStringList() << "12345" << false << "1";
    QTest::newRow("liczba ze znakiem przyjmuje -5") << TRodzajEdytora::LiczbaZeZnakiem << 0 << QStringList() << "-5" << true << "-5";
    QTest::newRow("lista przyjmuje swój element") << TRodzajEdytora::Lista << 0 << lista << "Dom" << true << "Dom";
    QTest::newRow("lista odrzuca obcy tekst") << TRodzajEdytora::Lista << 0 << lista << "Jedzenie" << false << "1";
    QTest::newRow("tekst obcięty do limitu") << TRodzajEdytora::Tekst << 5 << QStringList() << "abcdefgh" << true << "abcde";
    QTest::newRow("data poprawna") << TRodzajEdytora::DataCzas << 0 << QStringList() << "2014-09-30 15:45" << true << "2014-09-30 15:45";
    QTest::newRow("data niepoprawna") << TRodzajEdytora::DataCzas << 0 << QStringList() << "2014-13-40 10:00" << false << "1";
    // The spin range is the 0 to 10 set in the Edytor hook of the test body, so 11 is out and 7 is
    // in.
    QTest::newRow("spin poza zakresem") << TRodzajEdytora::Spin << 0 << QStringList() << "11" << false << "1";
    QTest::newRow("spin w zakresie") << TRodzajEdytora::Spin << 0 << QStringList() << "7" << true << "7";
    QTest::newRow("brak edytora") << TRodzajEdytora::Brak << 0 << QStringList() << "7" << false << "1";
}

void TestGrid::edytory() {
    QFETCH(TRodzajEdytora, rodzaj);
    QFETCH(int, maks);
    QFETCH(QStringList, elementy);
    QFETCH(QString, wejscie);
    QFETCH(bool, przyjete);
    QFETCH(QString, zapisane);
    TGridModel m;
    Wypelnij(m, {{"1", "1"}});
    m.SetEditing(true);
    // The Edytor hook describes the editor for any cell it is asked about, so every case edits
    // cell (2, 1) under the kind from its row.
    m.Hooki().Edytor = [&](int, int) {
        TEdytorKomorki e;
        e.rodzaj = rodzaj;
        e.maksDlugosc = maks;
        e.elementy = elementy;
        e.minimum = 0;
        e.maksimum = 10;
        return e;
    };
    QCOMPARE(m.CommitEdit(2, 1, wejscie), przyjete);
    QCOMPARE(m.Cells(2, 1), zapisane);
    // The grid counts as modified only when the edit was accepted and actually changed the
    // starting text "1".
    QCOMPARE(m.Modified(), przyjete && zapisane != QStringLiteral("1"));
}

// CommitEdit refuses when editing is off, in the fixed column 0, in the title row, or where
// MoznaEdytowac says no. After those checks, SprawdzKomorke may veto or rewrite the text, then the
// cell is stored, then PoEdycjiKomorki reports it.
void TestGrid::hakiEdycji() {
    TGridModel m;
    Wypelnij(m, {{"1", "10"}, {"2", "20"}});
    QVERIFY(!m.CommitEdit(2, 1, QStringLiteral("5")));  // editing is off in a fresh grid
    m.SetEditing(true);
    QVERIFY(!m.CommitEdit(0, 1, QStringLiteral("5")));  // the fixed column is never edited
    QVERIFY(!m.CommitEdit(2, 0, QStringLiteral("5")));  // nor the titles
    m.Hooki().MoznaEdytowac = [](int, int w) { return w != 2; };
    QVERIFY(!m.CommitEdit(2, 2, QStringLiteral("5")));
    QVector<QStringList> sprawdzone;
    m.Hooki().SprawdzKomorke = [&](int k, int w, const QString& stary, QString& nowy) {
        sprawdzone.append({QString::number(k), QString::number(w), stary, nowy});
        if (nowy == QStringLiteral("0")) return false;
        nowy = nowy.trimmed();
        return true;
    };
    QVector<QPoint> po;
    m.Hooki().PoEdycjiKomorki = [&](int k, int w) { po.append(QPoint(k, w)); };
    // The check hook vetoes "0": the cell keeps "10" and the after-edit hook never runs.
    QVERIFY(!m.CommitEdit(2, 1, QStringLiteral("0")));
    QCOMPARE(m.Cells(2, 1), QStringLiteral("10"));
    QVERIFY(po.isEmpty());
    QVERIFY(m.CommitEdit(2, 1, QStringLiteral(" 15 ")));
    QCOMPARE(m.Cells(2, 1), QStringLiteral("15"));
    // The check hook sees the old text and the raw input with its blanks, while the cell stores
    // the trimmed text the hook wrote back.
    QCOMPARE(sprawdzone.last(), (QStringList{"2", "1", "10", " 15 "}));
    QCOMPARE(po, (QVector<QPoint>{QPoint(2, 1)}));
    // Storing the same text again is no change.
    QVERIFY(m.CommitEdit(2, 1, QStringLiteral("15")));
    // Still one report, since the text "15" was already stored.
    QCOMPARE(po.size(), 1);
    // Deferred report: the view reports once its editor has closed.
    QVERIFY(m.CommitEdit(3, 1, QStringLiteral("Dom"), false));
    QCOMPARE(po.size(), 1);
    // The pending report for (3, 1) goes out on the first flush, and the second flush finds
    // nothing pending.
    m.FlushEdit();
    QCOMPARE(po.last(), QPoint(3, 1));
    m.FlushEdit();
    QCOMPARE(po.size(), 2);
}

void TestGrid::polaWyboru() {
    TGridModel m;
    Wypelnij(m, {{"1"}, {"2"}});
    m.AddCheckBox(3, 1, true);
    m.AddCheckBox(3, 2, false);
    QVERIFY(m.HasCheckBox(3, 1));
    QVERIFY(!m.HasCheckBox(4, 1));
    // ToggleCheckBox returns false and leaves the state as it was while editing is off.
    QVERIFY(!m.ToggleCheckBox(3, 1));  // editing off
    QVERIFY(m.GetCheckBoxState(3, 1));
    m.SetEditing(true);
    QVector<QList<int>> klikniecia;
    m.Hooki().PoKliknieciuPolaWyboru = [&](int k, int w, bool s) { klikniecia.append({k, w, int(s)}); };
    QVERIFY(m.ToggleCheckBox(3, 1));
    QVERIFY(!m.GetCheckBoxState(3, 1));
    // View index (1, 3) is model row 2, because view rows sit one below the title row. setData on
    // the check-state role reaches the same click hook as ToggleCheckBox.
    QVERIFY(m.setData(m.index(1, 3), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.GetCheckBoxState(3, 2));
    QCOMPARE(klikniecia, (QVector<QList<int>>{{3, 1, 0}, {3, 2, 1}}));
    // View row 0 is model row 1, which the toggle above unchecked.
    QCOMPARE(m.data(m.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m.flags(m.index(0, 3)) & Qt::ItemIsUserCheckable);
    // A row the hook protects keeps its box.
    m.Hooki().MoznaEdytowac = [](int, int w) { return w != 1; };
    QVERIFY(!m.ToggleCheckBox(3, 1));
    // Setting the state from code calls no hook.
    m.SetCheckBoxState(3, 2, false);
    QCOMPARE(klikniecia.size(), 2);
    m.RemoveCheckBox(3, 2);
    QVERIFY(!m.HasCheckBox(3, 2));
}

// Footer calculations: a count in column 0, a sum in column 2, an average of texts in column 3,
// and a maximum in column 5. The spare grid row becomes the footer, as FooterRow 6 shows for five
// records.
void TestGrid::stopka() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    m.SetRowCount(m.RowCount() + 1);
    m.SetFooterCalc(0, TObliczenieStopki::Ilosc);
    m.SetFooterCalc(2, TObliczenieStopki::Suma);
    m.SetFooterCalc(3, TObliczenieStopki::Srednia);  // texts: no numbers, average 0
    m.SetFooterCalc(5, TObliczenieStopki::Maksimum);
    m.SetFooter(true);
    const int r = m.FooterRow();
    QCOMPARE(r, 6);
    QCOMPARE(m.rowCount(), 5);  // the footer is not a body row
    QCOMPARE(m.Cells(0, r), QStringLiteral("5"));
    // Floats reads the footer sum as a double: the five amounts added.
    QCOMPARE(m.Floats(2, r), 12.5 + 150 + 1200 + 7 + 99.99);
    QCOMPARE(m.Cells(3, r), QStringLiteral("0"));
    // The footer follows the rows shown and changed cells.
    m.SetFilter(3, QStringLiteral("=Jedzenie"));
    // With the filter, two records show, and the sum is 12,5 + 1200 = 1212,5.
    QCOMPARE(m.Cells(0, r), QStringLiteral("2"));
    QCOMPARE(m.Cells(2, r), QStringLiteral("1212,5"));
    QSignalSpy stopka(&m, &TGridModel::FooterChanged);
    m.SetCells(2, 1, QStringLiteral("0,5"));
    QVERIFY(stopka.count() >= 1);
    // Row 1's 12,5 became 0,5, so the sum drops to 1200,5 and FooterChanged fires.
    QCOMPARE(m.Cells(2, r), QStringLiteral("1200,5"));
    // The display hook decorates the footer; the money format shows it.
    m.SetColumnFormat(2, QStringLiteral("%.2m"));
    m.Hooki().TekstWyswietlany = [&](int k, int w, QString& t) {
        if (w == m.FooterRow() && k == 2) t = QStringLiteral("Suma: ") + t;
    };
    // The column's money format is applied first, and TekstWyswietlany then prefixes the footer
    // cell of column 2.
    QCOMPARE(m.DisplayText(2, r), QStringLiteral("Suma: ") + FormatujKwote(1200.5));
    // AddRow keeps the footer last.
    const int nowy = m.AddRow();
    // The new data row takes row 6 and the footer moves to 7.
    QCOMPARE(nowy, 6);
    QCOMPARE(m.FooterRow(), 7);
}

// Grouping by column 3 hides that column and wraps each group in a header row and a summary row.
// SetGroupSum makes the summaries add column 2. Groups come here in the order each text first
// appears: Jedzenie, Auto, Dom.
void TestGrid::grupowanie() {
    TGridModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Wypelnij(m, {{"1", "10", "Jedzenie"}, {"2", "20", "Auto"}, {"3", "30", "Jedzenie"}, {"4", "5", "Dom"},
                 {"5", "1,5", "Auto"}});
    m.HideColumn(1);
    m.SetGroupSum(2, true);
    m.Group(3, true);
    QVERIFY(m.IsHiddenColumn(3));
    QCOMPARE(m.GroupColumn(), 3);
    using R = TRodzajWiersza;
    const std::vector<R> rodzaje{R::NaglowekGrupy, R::Dane, R::Dane, R::PodsumowanieGrupy,
                                 R::NaglowekGrupy, R::Dane, R::Dane, R::PodsumowanieGrupy,
                                 R::NaglowekGrupy, R::Dane, R::PodsumowanieGrupy};
    // The title row, 5 records, 3 headers and 3 summaries give 12 rows.
    QCOMPARE(m.RowCount(), 12);
    for (size_t i = 0; i < rodzaje.size(); ++i) QCOMPARE(int(m.RowKind(int(i) + 1)), int(rodzaje[i]));
    QCOMPARE(IdyWidoczne(m), (QStringList{"1", "3", "2", "5", "4"}));
    // Row 4 sums Jedzenie: 10 + 30 = 40. Row 8 sums Auto: 20 + 1,5 = 21,5.
    QCOMPARE(m.Cells(2, 4), QStringLiteral("40"));
    QCOMPARE(m.Cells(2, 8), QStringLiteral("21,5"));
    // GroupRange gives the data rows of a group, whether asked through its summary (row 4 gives
    // rows 2 and 3) or through its header (row 5 gives rows 6 and 7).
    QCOMPARE(m.GroupRange(4), (std::pair<int, int>{2, 3}));
    QCOMPARE(m.GroupRange(5), (std::pair<int, int>{6, 7}));
    // The header shows its group in the first data column shown and is not a record.
    QCOMPARE(m.Appearance(2, 1).tekst, QStringLiteral("Jedzenie"));
    QVERIFY(!m.IsInt(1, 1));
    // Numbers skip headers and summaries.
    QCOMPARE(m.Cells(0, 6), QStringLiteral("3"));
    QCOMPARE(m.Cells(0, 5), QString());
    // Sorting stays inside groups; summaries follow edits.
    m.SortByColumn(2, false);
    // Descending only within each group: Jedzenie 30 then 10 (ids 3 and 1), Auto 20 then 1,5 (ids
    // 2 and 5). The groups keep their order.
    QCOMPARE(IdyWidoczne(m), (QStringList{"3", "1", "2", "5", "4"}));
    m.SetCells(2, 2, QStringLiteral("31"));
    // Row 2 now holds id 3; raising it to 31 lifts the Jedzenie summary to 31 + 10 = 41.
    QCOMPARE(m.Cells(2, 4), QStringLiteral("41"));
    // A filter hides whole groups.
    m.SetFilter(2, QStringLiteral(">15"));
    // Only 31 (id 3) and 20 (id 2) pass >15. Jedzenie's header (row 1) stays shown, while Dom,
    // with no row left, loses its header at row 9.
    QCOMPARE(IdyWidoczne(m), (QStringList{"3", "2"}));
    QVERIFY(m.IsRowShown(1));
    QVERIFY(!m.IsRowShown(9));
    m.RemoveFilters();
    m.UnGroup();
    // Ungrouping drops headers and summaries back to title plus five records, and shows column 3
    // again.
    QCOMPARE(m.RowCount(), 6);
    QVERIFY(!m.IsHiddenColumn(3));
    QCOMPARE(m.GroupColumn(), -1);
}

void TestGrid::scalenia() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    QSignalSpy scalenia(&m, &TGridModel::MergesChanged);
    // The arguments are column, row, columns spanned and rows spanned: a block 3 wide and 2 high
    // anchored at (2, 3).
    m.MergeCells(2, 3, 3, 2);
    QVERIFY(m.IsMergedCell(2, 3));
    QVERIFY(scalenia.count() >= 1);
    auto lista = m.Merges();
    QCOMPARE(lista.size(), size_t(1));
    QCOMPARE(lista[0].wiersz, 3);
    QCOMPARE(lista[0].ileKolumn, 3);
    QCOMPARE(lista[0].ileWierszy, 2);
    // A merge is limited to the grid.
    m.MergeCells(4, 5, 10, 10);
    lista = m.Merges();
    QCOMPARE(lista.size(), size_t(2));
    QCOMPARE(lista[1].ileKolumn, 2);
    QCOMPARE(lista[1].ileWierszy, 1);
    // It travels with its row.
    m.SortByColumn(1, false);  // ids 5 4 3 2 1: row of id 3 stays 3, id 5 moves to row 1
    // The merge anchored in id 5's row moved with it to row 1.
    QVERIFY(m.IsMergedCell(4, 1));
    // Removing row 1 drops its merge, and the block of id 3 shifts up from row 3 to row 2.
    m.RemoveRows(1, 1);
    lista = m.Merges();
    QCOMPARE(lista.size(), size_t(1));
    QCOMPARE(lista[0].wiersz, 2);
    m.SplitCells(2, 2);
    QVERIFY(m.Merges().empty());
}

// Each row gives a text, the same text with known tags removed, and the alignment read from a
// paragraph tag (0 when none is given).
void TestGrid::znaczniki_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("bezZnacznikow");
    QTest::addColumn<int>("wyrownanie");
    QTest::newRow("nagłówek analizy") << "<p align=\"right\"><b>Kwota</b></p>" << "Kwota" << int(Qt::AlignRight);
    QTest::newRow("lewe wyrównanie") << "<p align=\"left\"><b>Stosunek</b></p>" << "Stosunek" << int(Qt::AlignLeft);
    QTest::newRow("kolor czcionki") << "<font color=\"clRed\">Uwaga</font> tekst" << "Uwaga tekst" << 0;
    QTest::newRow("kolor bez cudzysłowu i rozmiar") << "<FONT color=#FF0000 size=10>x</FONT>" << "x" << 0;
    // A lone "<" or ">" is not a tag and stays as written.
    QTest::newRow("znak mniejszości to zwykły tekst") << "a < b i c>d" << "a < b i c>d" << 0;
    QTest::newRow("nieznany znacznik zostaje") << "<x>y</x>" << "<x>y</x>" << 0;
    // Entities are decoded only in text that carries recognized tags. Plain text, as in the next
    // row, keeps "&amp;" as written.
    QTest::newRow("encje tylko w tekście ze znacznikami") << "<b>A &amp; B</b>" << "A & B" << 0;
    QTest::newRow("encje w zwykłym tekście zostają") << "A &amp; B" << "A &amp; B" << 0;
    // A line break tag becomes a newline in the plain text.
    QTest::newRow("łamanie wiersza") << "Od: 2014<br>Do: 2015" << "Od: 2014\nDo: 2015" << 0;
    QTest::newRow("odnośnik") << "Zestawienie <a href=\"http://x\"><b>lokat</b></a> >>" << "Zestawienie lokat >>" << 0;
    QTest::newRow("polskie litery") << "<b>Łączna kwota żółć</b>" << "Łączna kwota żółć" << 0;
}

void TestGrid::znaczniki() {
    QFETCH(QString, tekst);
    QFETCH(QString, bezZnacznikow);
    QFETCH(int, wyrownanie);
    QCOMPARE(GridZnaczniki::BezZnacznikow(tekst), bezZnacznikow);
    QCOMPARE(int(GridZnaczniki::Wyrownanie(tekst)), wyrownanie);
    // The cell keeps its mark-up; the plain text (export, search) does not.
    TGridModel m;
    Wypelnij(m, {{"1", tekst}});
    QCOMPARE(m.Cells(2, 1), tekst);
    QCOMPARE(m.PlainText(2, 1), bezZnacznikow);
    QCOMPARE(m.ShownMatrix()[1][2], bezZnacznikow);
    QCOMPARE(m.ShownMatrix(false)[1][2], tekst);
}

// Each row gives a text, whether CzytajLiczbe accepts it, and the value read. Blanks between digit
// groups, a no-break space, a trailing currency word, dot or comma decimals and a sign are
// accepted.
void TestGrid::czytanieLiczb_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("liczba");
    QTest::addColumn<double>("wartosc");
    QTest::newRow("przecinek") << "12,5" << true << 12.5;
    QTest::newRow("spacje tysięcy") << "1 234,56" << true << 1234.56;
    QTest::newRow("twarda spacja") << QStringLiteral("1\u00A0234,56") << true << 1234.56;
    QTest::newRow("waluta") << "12,50 zł" << true << 12.5;
    QTest::newRow("kropka i minus") << "-7.5" << true << -7.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    // Dot and comma together are rejected rather than read as a grouped number.
    QTest::newRow("dwa separatory") << "1.234,56" << false << 0.0;
    QTest::newRow("litery") << "12a" << false << 0.0;
    QTest::newRow("pusty") << "" << false << 0.0;
    QTest::newRow("sam minus") << "-" << false << 0.0;
    // A blank between digits and the decimal comma is rejected, unlike the blanks inside the
    // digits.
    QTest::newRow("spacja na końcu części") << "12 ,5" << false << 0.0;
}

void TestGrid::czytanieLiczb() {
    QFETCH(QString, tekst);
    QFETCH(bool, liczba);
    QFETCH(double, wartosc);
    // v starts at -1 and is compared only when the text is accepted.
    double v = -1;
    QCOMPARE(GridFormat::CzytajLiczbe(tekst, v), liczba);
    if (liczba) QCOMPARE(v, wartosc);
}

// Column formats change only what is displayed. Money format "%.2m" prints numbers as
// FormatujKwote would, leaves non-numbers such as "Zmienna" as they are, and right-aligns the
// column.
void TestGrid::formatyWyswietlania() {
    TGridModel m;
    Wypelnij(m, {{"1", "1234,56", "", "2014-9-5"}, {"2", "Zmienna"}, {"3", "-5"}});
    m.SetColumnFormat(2, QStringLiteral("%.2m"));
    QCOMPARE(m.DisplayText(2, 1), FormatujKwote(1234.56));
    QCOMPARE(m.Cells(2, 1), QStringLiteral("1234,56"));  // the text itself stays
    QCOMPARE(m.DisplayText(2, 2), QStringLiteral("Zmienna"));
    QCOMPARE(m.DisplayText(2, 3), FormatujKwote(-5));
    QVERIFY(m.Appearance(2, 1).wyrownanie & Qt::AlignRight);  // formatted columns stand right
    // The FormatLiczby hook overrides the column format for a single cell: -5 under "%.1f%%" shows
    // as "-5,0%".
    m.Hooki().FormatLiczby = [](int k, int w) { return k == 2 && w == 3 ? QStringLiteral("%.1f%%") : QString(); };
    QCOMPARE(m.DisplayText(2, 3), QStringLiteral("-5,0%"));
    QCOMPARE(GridFormat::FormatujWartosc(QStringLiteral("Suma: %.2n"), 1234567.891),
             QStringLiteral("Suma: ") + FormatujLiczbeZSeparatorem(1234567.891, 2));
    // "%d" rounds 7.6 up to 8 rather than cutting it to 7.
    QCOMPARE(GridFormat::FormatujWartosc(QStringLiteral("%d"), 7.6), QStringLiteral("8"));
    // NajkrotszyTekst drops trailing zeros and uses the decimal comma.
    QCOMPARE(GridFormat::NajkrotszyTekst(12.5), QStringLiteral("12,5"));
    QCOMPARE(GridFormat::NajkrotszyTekst(-3), QStringLiteral("-3"));
    // WzorzecDaty turns the month "mm" into Qt's "MM" while keeping "mm" after "hh:" as minutes.
    // It turns "nn" into minutes and leaves an already-Qt pattern unchanged.
    QCOMPARE(GridFormat::WzorzecDaty(QStringLiteral("yyyy-mm-dd hh:mm")), QStringLiteral("yyyy-MM-dd hh:mm"));
    QCOMPARE(GridFormat::WzorzecDaty(QStringLiteral("yyyy-MM-dd hh:mm")), QStringLiteral("yyyy-MM-dd hh:mm"));
    QCOMPARE(GridFormat::WzorzecDaty(QStringLiteral("dd.mm.yyyy hh:nn")), QStringLiteral("dd.MM.yyyy hh:mm"));
    // Alignment: the hook first, then the column.
    m.SetColumnAlignment(3, Qt::AlignHCenter);
    QVERIFY(m.Appearance(3, 1).wyrownanie & Qt::AlignHCenter);
    // A non-empty alignment from the hook takes precedence over the column's alignment.
    m.Hooki().WyrownanieKomorki = [](int k, int) { return k == 3 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(); };
    QVERIFY(m.Appearance(3, 1).wyrownanie & Qt::AlignRight);
}

// Find(text, options, column, row) looks from the cell after the given one, and (-1, 0) means from
// the start. It returns the cell found as QPoint(column, row), or (-1, -1). Default options ignore
// case, match part of a cell, and go forward.
void TestGrid::szukanie() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    TOpcjeSzukania o;
    QCOMPARE(m.Find(QStringLiteral("jan kowalski"), o, -1, 0), QPoint(5, 1));
    QCOMPARE(m.Find(QStringLiteral("jan kowalski"), o, 5, 1), QPoint(5, 3));
    QCOMPARE(m.Find(QStringLiteral("jan kowalski"), o, 5, 3), QPoint(5, 5));  // part of "Kowalskiewicz"
    o.calaKomorka = true;
    QCOMPARE(m.Find(QStringLiteral("jan kowalski"), o, 5, 3), QPoint(-1, -1));
    o.calaKomorka = false;
    o.wielkoscLiter = true;
    // Case-sensitive, "jedzenie" matches only the lowercase text in row 5.
    QCOMPARE(m.Find(QStringLiteral("jedzenie"), o, -1, 0), QPoint(3, 5));
    o.wielkoscLiter = false;
    o.wstecz = true;
    // Backward from (3, 5), the previous case-insensitive match is "Jedzenie" in row 3.
    QCOMPARE(m.Find(QStringLiteral("jedzenie"), o, 3, 5), QPoint(3, 3));
    o.wstecz = false;
    // Hidden rows and columns are not searched.
    m.HideColumn(3);
    QCOMPARE(m.Find(QStringLiteral("Auto"), o, -1, 0), QPoint(-1, -1));
    m.UnHideColumn(3);
    m.SetFilter(3, QStringLiteral("=Dom"));
    // The filter hides the "Auto" row, so it is not found either.
    QCOMPARE(m.Find(QStringLiteral("Auto"), o, -1, 0), QPoint(-1, -1));
    // The displayed text is searched: formatted money.
    m.RemoveFilters();
    m.SetColumnFormat(2, QStringLiteral("%.2m"));
    QCOMPARE(m.Find(FormatujKwote(1200), o, -1, 0), QPoint(2, 3));
    // An amount is found by its digits, without the blanks that group them.
    QCOMPARE(m.Find(QStringLiteral("1200"), o, -1, 0), QPoint(2, 3));
    // "1200" and "1200,00" both match the money text shown for 1200, once its grouping blanks are
    // dropped.
    QCOMPARE(m.Find(QStringLiteral("1200,00"), o, -1, 0), QPoint(2, 3));
    // A date's blank between day and hour is no thousands separator: "01 00" is not "0100".
    QCOMPARE(m.Find(QStringLiteral("0100"), o, -1, 0), QPoint(-1, -1));
    o.calaKomorka = true;
    // Whole-cell matching compares with the full displayed money text, currency included.
    QCOMPARE(m.Find(QStringLiteral("1200,00 zł"), o, -1, 0), QPoint(2, 3));
    // The row numbers are not data: "3" as a whole cell is only the id of the third record.
    m.HideColumn(1);
    // With the id column hidden, no searched cell is exactly "3": column 0's row numbers are
    // skipped.
    QCOMPARE(m.Find(QStringLiteral("3"), o, -1, 0), QPoint(-1, -1));
    m.UnHideColumn(1);
    QCOMPARE(m.Find(QStringLiteral("3"), o, -1, 0), QPoint(1, 3));
}

// Every hook in THookiGridu is set, so that MaJakisHook and WyczyscHooki can be checked across all
// of them.
void TestGrid::wyczyscHookiNieZostawiaZadnego() {
    TGridModel m;
    THookiGridu& h = m.Hooki();
    h.MoznaEdytowac = [](int, int) { return true; };
    h.Edytor = [](int, int) { return TEdytorKomorki{}; };
    h.SprawdzKomorke = [](int, int, const QString&, QString&) { return true; };
    h.PoEdycjiKomorki = [](int, int) {};
    h.PoKliknieciuPolaWyboru = [](int, int, bool) {};
    h.PoKliknieciuNaglowka = [](int) {};
    h.PoKliknieciuPrzyciskuNaglowka = [](int, QPoint) {};
    h.MenuKontekstowe = [](int, int, QPoint) {};
    h.PoZaznaczeniuKomorki = [](int, int) {};
    h.PoZmianieZaznaczenia = [] {};
    h.PoKliknieciuKomorki = [](int, int) {};
    h.PoDwukliku = [](int, int) {};
    h.PoNacisnieciuMyszy = [](int, int, Qt::MouseButton) { return false; };
    h.PoKliknieciuOdnosnika = [](int, int, const QString&) {};
    h.PoNacisnieciuKlawisza = [](QKeyEvent*) { return false; };
    h.KolorKomorki = [](int, int, TWygladKomorki&) {};
    h.FormatLiczby = [](int, int) { return QString(); };
    h.WyrownanieKomorki = [](int, int) { return Qt::Alignment(); };
    h.TekstWyswietlany = [](int, int, QString&) {};
    h.PodpowiedzKomorki = [](int, int) { return QString(); };
    h.StylSortowania = [](int) { return TStylSortowania::Brak; };
    h.PorownajKomorki = [](int, int, int) { return 0; };
    h.RysujKomorke = [](QPainter&, const QRect&, int, int) { return false; };
    h.PoZmianieWidokuWierszy = [] {};
    QVERIFY(m.MaJakisHook());
    // The grid reset keeps hooks: the views detach them on purpose.
    m.Wyczysc();
    QVERIFY(m.MaJakisHook());
    // WyczyscHooki, unlike Wyczysc, empties every hook.
    m.WyczyscHooki();
    QVERIFY(!m.MaJakisHook());
    // Each member one by one, so a hook forgotten by MaJakisHook would show here.
    const THookiGridu& p = m.Hooki();
    QVERIFY(!p.MoznaEdytowac && !p.Edytor && !p.SprawdzKomorke && !p.PoEdycjiKomorki && !p.PoKliknieciuPolaWyboru);
    QVERIFY(!p.PoKliknieciuNaglowka && !p.PoKliknieciuPrzyciskuNaglowka && !p.MenuKontekstowe);
    QVERIFY(!p.PoZaznaczeniuKomorki && !p.PoZmianieZaznaczenia && !p.PoKliknieciuKomorki && !p.PoDwukliku);
    QVERIFY(!p.PoNacisnieciuMyszy && !p.PoKliknieciuOdnosnika && !p.PoNacisnieciuKlawisza && !p.KolorKomorki);
    QVERIFY(!p.FormatLiczby);
    QVERIFY(!p.WyrownanieKomorki && !p.TekstWyswietlany && !p.PodpowiedzKomorki && !p.StylSortowania);
    QVERIFY(!p.PorownajKomorki && !p.RysujKomorke && !p.PoZmianieWidokuWierszy);
}

// Sets nearly every piece of grid state (fixed rows and columns, editing, formats, colours, boxes,
// progress, hints, merges, row heights, hidden rows and columns, sort, group, footer, filter,
// modified flag). It then checks that Wyczysc returns all of it to that of a fresh 2 by 2 grid.
void TestGrid::wyczyscWracaDoStanuPoczatkowego() {
    TGridModel m;
    Wypelnij(m, PiecRekordow());
    m.SetFixedRows(2);
    m.SetFixedCols(2);
    m.SetEditing(true);
    m.SetColumnFormat(2, QStringLiteral("%.2m"));
    m.SetCellColor(3, 2, Qt::red);
    m.SetRowColor(3, Qt::blue);
    m.AddCheckBox(4, 2, true);
    m.AddProgress(5, 2, 50);
    m.SetCellHint(2, 2, QStringLiteral("podpowiedź"));
    m.MergeCells(2, 4, 2, 1);
    m.SetRowHeight(4, 40);
    m.SetRowModified(2, true);
    m.HideColumn(1);
    m.HideRow(5);
    m.SortByColumn(2, true);
    m.Group(5);
    m.SetRowCount(m.RowCount() + 1);
    m.SetFooter(true);
    m.SetFilter(3, QStringLiteral("=Jedzenie"));
    m.SetModified(true);
    // One call must undo everything above. The checks below cover size, flags and the per-cell and
    // per-column stores.
    m.Wyczysc();
    QCOMPARE(m.RowCount(), 2);
    QCOMPARE(m.ColCount(), 2);
    QCOMPARE(m.FixedRows(), 1);
    QCOMPARE(m.FixedCols(), 1);
    QCOMPARE(m.rowCount(), 1);
    QVERIFY(!m.Editing());
    QVERIFY(!m.Modified());
    QVERIFY(!m.AutoNumber());
    QVERIFY(!m.Filtered());
    QVERIFY(!m.Footer());
    QCOMPARE(m.GroupColumn(), -1);
    QCOMPARE(m.SortColumn(), -1);
    QVERIFY(m.Merges().empty());
    QVERIFY(!m.HasRowHeights());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            QVERIFY(m.Cells(c, r).isEmpty());
            QVERIFY(!m.HasCheckBox(c, r));
            QVERIFY(!m.CellBackground(c, r).isValid());
            QVERIFY(m.ColumnFormat(c).isEmpty());
            QVERIFY(!m.IsHiddenColumn(c));
        }
    QVERIFY(!m.RowModified(1));
    // Growing again brings no old attributes back.
    m.SetColCount(6);
    m.SetRowCount(6);
    QVERIFY(!m.HasCheckBox(4, 2));
    QVERIFY(!m.CellBackground(3, 2).isValid());
    QVERIFY(!m.IsHiddenRow(5));
    QVERIFY(m.ColumnFormat(2).isEmpty());
}

// Creates the application object Qt Test needs and runs every private slot of TestGrid.
QTEST_MAIN(TestGrid)
#include "test_grid.moc"
