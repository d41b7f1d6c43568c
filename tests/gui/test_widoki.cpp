// The table views of the main grid: heading, titles, rows and their order, cell texts, hidden
// columns, editors, colours and read-only rows of every table; the guard against leaving a
// changed table and the refresh question; the joint history read from the database view.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// Registers TTabele with the meta-type system so QTest::addColumn<TTabele> and QFETCH can carry a
// table as a data-driven column; the data functions below depend on it.
Q_DECLARE_METATYPE(TTabele)

using OknoTestowe::Przycisk;

namespace {

// The data of every table, with explicit ids, written through the program's own connection.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', 'Janek', 'ul. Polna 1', '123', 0, 1), (2, 'Anna', 'Nowak', '', '', '', 1, 2);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES "
                   "(1, 'Jedzenie', 0, 1), (2, 'Czynsz', 0, 2), (3, 'Stara', 1, 3);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1), (2, 'Premia', 0, 2);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto', 0, 1, 0, 2), (3, 'Karta kredytowa', 0, 1, 1, 3);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2024-03-01 08:00', 'gotówka', 1), (2, 2, 2345.67, '2024-03-02 09:00', '', 1), "
                   "(3, 3, -450.5, '2024-03-03 10:00', 'karta', 1);"),
    QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                   "ZlecenieStale) VALUES (1, 1, 12.5, 1, '2024-03-01 10:00', 1, 'chleb', 0), "
                   "(2, 2, 1500, 2, '2024-03-04 18:30', 1, '', 1), (3, 3, 0.1, 3, '2024-02-20 09:05', 2, 'mleko', 0);"),
    QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                   "Komentarz, ZlecenieStale) VALUES (1, 1, 5000, 2, '2024-02-28 09:00', 1, 'luty', 0), "
                   "(2, 2, 250.75, 1, '2024-03-02 14:00', 2, '', 0);"),
    QStringLiteral("INSERT INTO HistoriaPrzelewow (Id, Ile, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Data, "
                   "Komentarz) VALUES (1, 50, 1, 2, '2024-01-10 12:00', 'a'), (2, 20, 2, 1, '2024-02-11 13:00', 'b');"),
    QStringLiteral("INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, "
                   "TypZleceniaStalego, Data, Aktywne) VALUES "
                   "(10, 2, 2, 'Czynsz', 1500, 2, 0, '2024-01-04 18:00', 1), "
                   "(11, 1, 1, 'Telefon', -1, 1, 0, '2024-02-01 10:00', 1), "
                   "(12, 1, 1, 'Gazeta', 9.99, 0, 0, '2024-02-15 07:00', 0), "
                   "(13, 1, 1, 'Ręczne', 20, 7, 0, '2024-02-20 12:00', 1), "
                   "(14, 2, 2, 'Internet', 59.99, 2, 0, '2024-02-25 12:00', 1), "
                   "(20, 1, 2, 'Pensja', 5000, 2, 1, '2024-01-28 09:00', 1);"),
    QStringLiteral("INSERT INTO HistoriaZlecenStalych (Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, "
                   "Czestotliwosc, TypZleceniaStalego, Data, Komentarz, IdOsoba) VALUES "
                   "(1, 2, 10, 2, 1500, 2, 0, '2024-03-04 18:30', 'marzec', 1), "
                   "(2, 1, 13, 1, 20, 7, 0, '2024-03-01 07:00', 'ręcznie', 1), "
                   "(3, 1, 20, 2, 5000, 2, 1, '2024-02-28 09:00', '', 1), "
                   "(4, 1, 11, 1, 45, 1, 0, '2024-03-02 10:00', '', 2);"),
    QStringLiteral("INSERT INTO StanOszczednosci (Id, Stan, Data) VALUES (1, 1000, '2024-01-01 00:00'), "
                   "(2, 1995.17, '2024-03-01 12:00');"),
    QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) "
                   "VALUES (7, 'Wakacje', 800, 1, 0, 0, 0, '2024-07-01 00:00', 'urlop'), "
                   "(8, 'Zrobione', 10, 1, 0, 1, 0, '2024-04-01 00:00', ''), "
                   "(9, 'Zwrot', 30, 1, 0, 0, 1, '2024-04-02 00:00', '');"),
};

// A default-constructed QColor is invalid, so a comparison with it passes only when the cell's
// background or text colour holds no valid colour of its own.
const QColor kBialy;

// A cell as the tests compare it: its text, or the state of its check box.
QString Komorka(const TGrid& g, int k, int w) {
    // The check box wins over any text under it: a check-box cell always compares as "[x]" or "[
    // ]", so a whole row can be matched as one string.
    if (g.HasCheckBox(k, w)) return g.GetCheckBoxState(k, w) ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    // Raw cell text, not the display text: an amount reads "1500,00" here, while DisplayText gives
    // "1 500,00 zł".
    return g.Cells(k, w);
}

// Columns 1 … of one row joined with "|".
QString Wiersz(const TGrid& g, int w) {
    // Column 0 holds the row numbers and is skipped; empty cells leave neighbouring separators, so
    // an expense with no comment ends in a bare "|".
    QStringList t;
    for (int k = 1; k < g.ColCount(); ++k) t << Komorka(g, k, w);
    return t.join(QLatin1Char('|'));
}

// Row 0 is the title row, so data rows start at 1; a grid with titles only yields an empty list.
QStringList Wiersze(const TGrid& g) {
    QStringList t;
    for (int w = 1; w < g.RowCount(); ++w) t << Wiersz(g, w);
    return t;
}

// Titles sit in row 0 of the grid; the row-number column is left out as in Wiersz.
QStringList TytulyKolumn(const TGrid& g) {
    QStringList t;
    for (int k = 1; k < g.ColCount(); ++k) t << g.Cells(k, 0);
    return t;
}

// Unlike the helpers above, this starts at column 0 and gives absolute grid columns, so {1} means
// the ID column is hidden.
QList<int> UkryteKolumny(const TGrid& g) {
    QList<int> t;
    for (int k = 0; k < g.ColCount(); ++k)
        if (g.IsHiddenColumn(k)) t << k;
    return t;
}

// The row whose column 1 holds the id.
int WierszId(const TGrid& g, const QString& id) {
    // The first matching row is returned, which matters in the joint history, where expense and
    // income ids repeat.
    for (int w = 1; w < g.RowCount(); ++w)
        if (g.Cells(1, w) == id) return w;
    // -1 when no row holds the id.
    return -1;
}

}  // namespace

// Each test function builds its own main window over a data file that init places in a fresh
// temporary directory, and cleanup removes it afterwards.
class TestWidoki : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Path of the data file handed out by OknoTestowe::Rozpocznij and filled by PrzygotujDane.
    QString fPlik;

    QString Sciezka(const QString& wzgledna) const { return fKatalog->filePath(wzgledna); }

    // A data file with every table filled, and a store that opens it.
    void PrzygotujDane(const QStringList& dane = kDane) {
        // Every test calls this before it constructs TFormGlowny, so the window sees the filled
        // file from its first view; the default data is kDane.
        OknoTestowe::PrzygotujPlik(fPlik, dane);
    }

private Q_SLOTS:
    // Runs before each test function and before each of its data rows. The clock is fixed at
    // 2024-03-05 08:15:30, which the days-to-execution column of the standing orders depends on.
    void init() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))));
    }
    // Runs after each test function or data row, so no data file or window state carries over.
    void cleanup() {
        OknoTestowe::Zakoncz(fKatalog);
    }

    // ---- every table ------------------------------------------------------------------------------

    void widoki_data() {
        // Each row names a table, the ribbon button that shows it, the expected heading with its
        // two leading spaces, the column titles, the hidden grid columns and the data rows in the
        // order they are shown.
        QTest::addColumn<TTabele>("tabela");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QStringList>("tytuly");
        QTest::addColumn<QList<int>>("ukryte");
        QTest::addColumn<QStringList>("wiersze");

        // Expenses newest first: id 2 on 03-04, id 1 on 03-01, id 3 on 02-20. The hidden category
        // "Stara" and the hidden person Anna Nowak still appear, since these rows refer to them.
        QTest::newRow("Wydatki") << Wydatki << "btn_Wydatki" << "  Wydatki"
            << QStringList{"ID", "Kwota", "Na co", "Czym zapłacono", "Kiedy", "Kto", "Komentarz"} << QList<int>{1}
            << QStringList{"2|1500,00|Czynsz|Konto|2024-03-04 18:30|Jan Kowalski|",
                           "1|12,50|Jedzenie|Portfel|2024-03-01 10:00|Jan Kowalski|chleb",
                           "3|0,10|Stara|Karta kredytowa|2024-02-20 09:05|Anna Nowak|mleko"};
        // Incomes are also expected newest first: id 2 on 03-02 before id 1 on 02-28.
        QTest::newRow("Przychody") << Przychody << "btn_Przychody" << "  Przychody"
            << QStringList{"ID", "Kwota", "Tytuł przychodu", "Wpłacono na", "Kiedy", "Kto", "Komentarz"} << QList<int>{1}
            << QStringList{"2|250,75|Premia|Portfel|2024-03-02 14:00|Anna Nowak|",
                           "1|5000,00|Pensja|Konto|2024-02-28 09:00|Jan Kowalski|luty"};
        // The negative balance of the credit card keeps its sign: -450.5 is expected as "-450,50".
        QTest::newRow("Oszczednosci") << Oszczednosci << "btn_Oszczednosci" << "  Oszczędności"
            << QStringList{"ID", "Rodzaj", "Kwota", "Stan na dzień", "Komentarz"} << QList<int>{1}
            << QStringList{"1|Portfel|100,00|2024-03-01 08:00|gotówka", "2|Konto|2345,67|2024-03-02 09:00|",
                           "3|Karta kredytowa|-450,50|2024-03-03 10:00|karta"};
        // Column 7 (Waga) is hidden, and Widoczność is a check box: Jan (Usuniety 0) is expected
        // ticked, Anna (Usuniety 1) unticked.
        QTest::newRow("Osoby") << Osoby << "btn_Osoby" << "  Osoby"
            << QStringList{"ID", "Imię", "Nazwisko", "Pseudonim", "Adres", "Telefon", "Waga", "Widoczność"}
            << QList<int>{1, 7}
            << QStringList{"1|Jan|Kowalski|Janek|ul. Polna 1|123|1|[x]", "2|Anna|Nowak||||2|[ ]"};
        // Waga is the hidden column 4 here; "Stara", stored with Usuniety 1, is expected with an
        // unticked Widoczność box.
        QTest::newRow("Kategorie_Wydatki") << Kategorie_Wydatki << "btn_Kategorie_Wydatki" << "  Wydatki - kategorie"
            << QStringList{"ID", "Opis", "Widoczność", "Waga"} << QList<int>{1, 4}
            << QStringList{"1|Jedzenie|[x]|1", "2|Czynsz|[x]|2", "3|Stara|[ ]|3"};
        QTest::newRow("Kategorie_Przychody") << Kategorie_Przychody << "btn_Kategorie_Przychody"
            << "  Przychody - kategorie" << QStringList{"ID", "Opis", "Widoczność", "Waga"} << QList<int>{1, 4}
            << QStringList{"1|Pensja|[x]|1", "2|Premia|[x]|2"};
        // Charakter długu is ticked only for the credit card, whose Dlug is 1; Waga is hidden in
        // column 6.
        QTest::newRow("Kategorie_Oszczednosci") << Kategorie_Oszczednosci << "btn_Kategorie_Oszczednosci"
            << "  Oszczędności - kategorie"
            << QStringList{"ID", "Opis", "Widoczność", "Możliwość zapłaty", "Charakter długu", "Waga"} << QList<int>{1, 6}
            << QStringList{"1|Portfel|[x]|[x]|[ ]|1", "2|Konto|[x]|[x]|[ ]|2", "3|Karta kredytowa|[x]|[x]|[x]|3"};
        // Transfers are expected newest first, with the savings entries named by their ids:
        // transfer 2 goes from 2 (Konto) to 1 (Portfel).
        QTest::newRow("HistoriaPrzelewow") << HistoriaPrzelewow << "btn_Analiza_HistoriaPrzelewow"
            << "  Historia przelewów oszczędności"
            << QStringList{"ID", "Ile", "Z", "Na", "Data przelewu", "Komentarz"} << QList<int>{1}
            << QStringList{"2|20,00|Konto|Portfel|2024-02-11 13:00|b", "1|50,00|Portfel|Konto|2024-01-10 12:00|a"};
        // Days to execution at 2024-03-05 08:15:30: the monthly rent ran on 4 March (31 days on),
        // the weekly phone 3 days ago, the manual order never comes due, "Internet" never ran,
        // the inactive paper has none.
        QTest::newRow("ZleceniaStaleWydatki") << ZleceniaStaleWydatki << "btn_Wydatki_ZleceniaStale"
            << "  Wydatki - zlecenia stałe"
            << QStringList{"ID", "Nazwa", "Na co", "Czym zapłacono", "Kwota", "Częstotliwość", "Data dodania", "Aktywne",
                           "Ilość dni do wykonania"}
            << QList<int>{1}
            << QStringList{"10|Czynsz|Czynsz|Konto|1500,00|Co miesiąc|2024-01-04 18:00|[x]|30",
                           "11|Telefon|Jedzenie|Portfel|Zmienna|Co tydzień|2024-02-01 10:00|[x]|4",
                           "12|Gazeta|Jedzenie|Portfel|9,99|Codziennie|2024-02-15 07:00|[ ]|",
                           "13|Ręczne|Jedzenie|Portfel|20,00|Uruchamiane ręcznie|2024-02-20 12:00|[x]|"
                           "Zlecenie wykonywane jest manualnie",
                           "14|Internet|Czynsz|Konto|59,99|Co miesiąc|2024-02-25 12:00|[x]|"
                           "Zlecenie nie było jeszcze wykonywane"};
        // Only the order with TypZleceniaStalego 1 is listed here. Pensja last ran on 02-28 09:00
        // and runs monthly, so it is due on 03-28 09:00, which is 23 days after the fixed clock.
        QTest::newRow("ZleceniaStalePrzychody") << ZleceniaStalePrzychody << "btn_Przychody_ZleceniaStale"
            << "  Przychody - zlecenia stałe"
            << QStringList{"ID", "Nazwa", "Tytuł przychodu", "Wpłacono na", "Kwota", "Częstotliwość", "Data dodania",
                           "Aktywne", "Ilość dni do wykonania"}
            << QList<int>{1} << QStringList{"20|Pensja|Pensja|Konto|5000,00|Co miesiąc|2024-01-28 09:00|[x]|23"};
        // Only history entries of type 0, newest first (03-04, 03-02, 03-01). Entry 4 shows its
        // own recorded amount of 45,00, although its order Telefon has the variable amount.
        QTest::newRow("HistoriaZlecenStalychWydatki") << HistoriaZlecenStalychWydatki
            << "btn_Analiza_HistoriaZlecenStalychWyd" << "  Wydatki - historia zleceń stałych"
            << QStringList{"ID", "Nazwa zlecenia", "Na co", "Czym zapłacono", "Kwota", "Częstotliwość", "Data", "Kto",
                           "Komentarz"}
            << QList<int>{1}
            << QStringList{"1|Czynsz|Czynsz|Konto|1500,00|Co miesiąc|2024-03-04 18:30|Jan Kowalski|marzec",
                           "4|Telefon|Jedzenie|Portfel|45,00|Co tydzień|2024-03-02 10:00|Anna Nowak|",
                           "2|Ręczne|Jedzenie|Portfel|20,00|Uruchamiane ręcznie|2024-03-01 07:00|Jan Kowalski|ręcznie"};
        // The one history entry of type 1 (entry 3), named after its order 20.
        QTest::newRow("HistoriaZlecenStalychPrzychody") << HistoriaZlecenStalychPrzychody
            << "btn_Analiza_HistoriaZlecenStalychPrzych" << "  Przychody - historia zleceń stałych"
            << QStringList{"ID", "Nazwa zlecenia", "Tytuł przychodu", "Wpłacono na", "Kwota", "Częstotliwość", "Data",
                           "Kto", "Komentarz"}
            << QList<int>{1} << QStringList{"3|Pensja|Pensja|Konto|5000,00|Co miesiąc|2024-02-28 09:00|Jan Kowalski|"};
        // Balances are expected newest first; column 1 is hidden like every ID column.
        QTest::newRow("StanyOszczednosci") << StanyOszczednosci << "btn_Analiza_StanyOszczednosci"
            << "  Stany oszczędności" << QStringList{"ID", "Stan", "Stan na dzień"} << QList<int>{1}
            << QStringList{"2|1995,17|2024-03-01 12:00", "1|1000,00|2024-01-01 00:00"};
        // The joint history is expected oldest first, with expenses negative and incomes positive.
        // Amounts appear without fixed decimals ("-0,1", "5000"). Ids repeat across the two
        // sources, and the hidden column 8 carries the standing-order mark, which is 1 only for
        // expense 2.
        QTest::newRow("PrzychodyIRozchody") << PrzychodyIRozchody << "btn_Analiza_PrzychodyRozchody"
            << "  Przychody i rozchody"
            << QStringList{"Id", "Kategoria", "Kwota", "Oszczędność", "Data", "Kto", "Komentarz", "Zleceniestale"}
            << QList<int>{1, 8}
            << QStringList{"3|Stara|-0,1|Karta kredytowa|2024-02-20 09:05|Anna Nowak|mleko|0",
                           "1|Pensja|5000|Konto|2024-02-28 09:00|Jan Kowalski|luty|0",
                           "1|Jedzenie|-12,5|Portfel|2024-03-01 10:00|Jan Kowalski|chleb|0",
                           "2|Premia|250,75|Portfel|2024-03-02 14:00|Anna Nowak||0",
                           "2|Czynsz|-1500|Konto|2024-03-04 18:30|Jan Kowalski||1"};
    }
    // Clicks each table's ribbon button and checks the whole resulting view against the data row.
    void widoki() {
        QFETCH(TTabele, tabela);
        QFETCH(QString, przycisk);
        QFETCH(QString, naglowek);
        QFETCH(QStringList, tytuly);
        QFETCH(QList<int>, ukryte);
        QFETCH(QStringList, wiersze);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY2(okno.Uruchomiony(), qPrintable(dialogi.Opis()));
        // The start view is the expense table; the button of the table under test replaces it.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
        // The start view is already Wydatki, so clicking btn_Wydatki there would only be the
        // refresh of the shown table. The test switches away first so the click performs a real
        // change of table.
        if (tabela == Wydatki) okno.PokazTabele(Osoby);
        // The incomes' own buttons are live while the incomes are shown.
        if (tabela == ZleceniaStalePrzychody) okno.PokazTabele(Przychody);
        // The button is looked up by object name; checking for null first turns a missing button
        // into a test failure instead of a crash.
        QToolButton* p = okno.Wstazka()->Przycisk(przycisk);
        QVERIFY(p && p->isEnabled());
        p->click();
        // The switch must raise no message at all; the description of the recorded dialogs is
        // printed if one appeared.
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));

        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.DB()->WyswietlanaTabela(), tabela);
        QCOMPARE(okno.lbl_Head->text(), naglowek);
        QCOMPARE(TytulyKolumn(g), tytuly);
        QCOMPARE(UkryteKolumny(g), ukryte);
        QCOMPARE(Wiersze(g), wiersze);
        // Column 0 numbers the rows; nothing is marked unsaved; no tab strip.
        QCOMPARE(g.DisplayText(0, 1), QStringLiteral("1"));
        QCOMPARE(g.DisplayText(0, g.RowCount() - 1), QString::number(g.RowCount() - 1));
        for (int w = 1; w < g.RowCount(); ++w) QVERIFY(!g.RowModified(w));
        // Table views leave the tab strip hidden and the page with the grid current.
        QVERIFY(okno.ts_Zakladki->isHidden());
        QCOMPARE(okno.pgcntrl_Zakladki->currentWidget(), okno.tab_Tabela);
    }

    // Descriptions come from maps built once per fill: they must be what the collections answer.
    void opisyJakWKolekcjach() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TGrid& g = *okno.grid_Glowny;
        okno.PokazTabele(Wydatki);
        for (int w = 1; w < g.RowCount(); ++w) {
            const TWydatek* r = k.PobierzWydatekDlaId(g.Cells(1, w).toInt());
            // Stops the row before a null record would be dereferenced.
            QVERIFY(r);
            QCOMPARE(g.Cells(3, w), k.PobierzOpisKategoriiPoID(r->IdKategoriaWydatki(), Kategorie_Wydatki));
            QCOMPARE(g.Cells(4, w), k.PobierzOpisKategoriiPoID(r->IdKategoriaOszczednosci(), Kategorie_Oszczednosci));
            QCOMPARE(g.Cells(6, w), k.PobierzOpisKategoriiPoID(r->IdOsoba(), Osoby));
            QCOMPARE(g.Cells(5, w), r->Data().NaTekstBazy());
        }
    }

    // ---- money, editors, colours --------------------------------------------------------------

    void kwotyJakoPieniadze() {
        // Checks the difference between stored cell text and display text for amounts, and the
        // standing-order amount placeholder.
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        okno.PokazTabele(Wydatki);
        // Expense 2 is 1500 in the data: the display text adds the digit grouping and the
        // currency, while Cells keeps "1500,00".
        QCOMPARE(g.DisplayText(2, WierszId(g, QStringLiteral("2"))), QStringLiteral("1 500,00 zł"));
        // A bitwise test, so the alignment may carry a vertical flag as well.
        QVERIFY(g.Appearance(2, 1).wyrownanie & Qt::AlignRight);
        okno.PokazTabele(ZleceniaStaleWydatki);
        // Order 11 has amount -1, which displays as the text "Zmienna" instead of a formatted
        // amount.
        QCOMPARE(g.DisplayText(5, WierszId(g, QStringLiteral("11"))), QStringLiteral("Zmienna"));
        QCOMPARE(g.DisplayText(5, WierszId(g, QStringLiteral("10"))), QStringLiteral("1 500,00 zł"));
    }

    // The start view Wydatki edits single cells rather than selecting whole rows. Each of its
    // columns gets an editor of a fixed kind.
    void edytoryWydatkow() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        TGridModel& m = g.Model();
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
        QVERIFY(g.Editing());
        QVERIFY(!g.RowSelect());
        QCOMPARE(m.CellEditor(2, 1).rodzaj, TRodzajEdytora::LiczbaDodatnia);
        // The amount editor takes its maximum length from the program options rather than a
        // constant.
        QCOMPARE(m.CellEditor(2, 1).maksDlugosc, okno.Opcje()->MaxNumberLength());
        // Hidden categories and persons are not offered; every savings entry that can pay is.
        QCOMPARE(m.CellEditor(3, 1).rodzaj, TRodzajEdytora::Lista);
        // "Stara", stored with Usuniety 1, is left out of the category list.
        QCOMPARE(m.CellEditor(3, 1).elementy, (QStringList{"Jedzenie", "Czynsz"}));
        // The credit card is offered, since its MoznaZaplacic is 1 even though it is a debt.
        QCOMPARE(m.CellEditor(4, 1).elementy, (QStringList{"Portfel", "Konto", "Karta kredytowa"}));
        QCOMPARE(m.CellEditor(5, 1).rodzaj, TRodzajEdytora::DataCzas);
        // Anna Nowak, stored with Usuniety 1, is left out of the person list.
        QCOMPARE(m.CellEditor(6, 1).elementy, (QStringList{"Jan Kowalski"}));
        QCOMPARE(m.CellEditor(7, 1).rodzaj, TRodzajEdytora::Tekst);
        QCOMPARE(m.CellEditor(7, 1).maksDlugosc, 256);
        QVERIFY(m.CanEditCell(7, 1));
        // Incomes may go to every savings entry.
        okno.PokazTabele(Przychody);
        QCOMPARE(m.CellEditor(3, 1).elementy, (QStringList{"Pensja", "Premia"}));
        QCOMPARE(m.CellEditor(4, 1).elementy, (QStringList{"Portfel", "Konto", "Karta kredytowa"}));
    }

    // Row 1 of each table is probed from column 2 upward. For Osoby, every column from the first
    // name to Widoczność may be edited, including the hidden Waga in column 7. The dictionaries
    // allow only their check-box columns, the expense orders only Aktywne, and the four analysis
    // views nothing at all.
    void edycjaSlownikowIZlecen_data() {
        QTest::addColumn<TTabele>("tabela");
        QTest::addColumn<QList<int>>("edytowalne");  // columns of row 1 that may be edited
        QTest::addColumn<bool>("zaznaczanieWierszy");
        // Osoby is the only table here edited cell by cell rather than with row selection.
        QTest::newRow("Osoby") << Osoby << QList<int>{2, 3, 4, 5, 6, 7, 8} << false;
        QTest::newRow("Kategorie_Wydatki") << Kategorie_Wydatki << QList<int>{3} << true;
        QTest::newRow("Kategorie_Oszczednosci") << Kategorie_Oszczednosci << QList<int>{3, 4, 5} << true;
        QTest::newRow("ZleceniaStaleWydatki") << ZleceniaStaleWydatki << QList<int>{8} << true;
        QTest::newRow("HistoriaPrzelewow") << HistoriaPrzelewow << QList<int>{} << true;
        QTest::newRow("HistoriaZlecenStalychWydatki") << HistoriaZlecenStalychWydatki << QList<int>{} << true;
        QTest::newRow("StanyOszczednosci") << StanyOszczednosci << QList<int>{} << true;
        QTest::newRow("PrzychodyIRozchody") << PrzychodyIRozchody << QList<int>{} << true;
    }
    void edycjaSlownikowIZlecen() {
        QFETCH(TTabele, tabela);
        QFETCH(QList<int>, edytowalne);
        QFETCH(bool, zaznaczanieWierszy);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        okno.PokazTabele(tabela);
        QList<int> wynik;
        // Starts at 2 because column 0 numbers the rows and column 1 holds the id.
        for (int k = 2; k < g.ColCount(); ++k)
            if (g.Model().CanEditCell(k, 1)) wynik << k;
        QCOMPARE(wynik, edytowalne);
        QCOMPARE(g.RowSelect(), zaznaczanieWierszy);
        for (int k : edytowalne)
            if (g.HasCheckBox(k, 1)) QCOMPARE(g.Model().CellEditor(k, 1).rodzaj, TRodzajEdytora::PoleWyboru);
        // The limit of 80 holds for the first-name column of the persons.
        if (tabela == Osoby) QCOMPARE(g.Model().CellEditor(2, 1).maksDlugosc, 80);
    }

    // Each expected background is compared against a cell whose row differs in one respect, such
    // as the standing-order mark, the sign of the amount, visibility or activity, and that cell
    // must get no colour.
    void kolory() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        // An expense a standing order entered.
        okno.PokazTabele(Wydatki);
        // Expense 2 has ZlecenieStale 1, while expense 1 has 0.
        QCOMPARE(g.Appearance(3, WierszId(g, QStringLiteral("2"))).tlo, QColor(0xF0, 0xF8, 0xFF));
        QCOMPARE(g.Appearance(3, WierszId(g, QStringLiteral("1"))).tlo, kBialy);
        // A negative balance: only its amount cell.
        okno.PokazTabele(Oszczednosci);
        // Savings entry 3 holds -450.5: only its amount in column 3 is coloured (with black text),
        // not its name in column 2. The positive entry 2 gets no colour.
        const int karta = WierszId(g, QStringLiteral("3"));
        QCOMPARE(g.Appearance(3, karta).tlo, QColor(0xFF, 0xC2, 0xBA));
        QCOMPARE(g.Appearance(3, karta).kolorTekstu, QColor(Qt::black));
        QCOMPARE(g.Appearance(2, karta).tlo, kBialy);
        QCOMPARE(g.Appearance(3, WierszId(g, QStringLiteral("2"))).tlo, kBialy);
        // Visible dictionary entries and active orders.
        okno.PokazTabele(Kategorie_Wydatki);
        QCOMPARE(g.Appearance(2, WierszId(g, QStringLiteral("1"))).tlo, QColor(0xFF, 0xFF, 0xBB));
        QCOMPARE(g.Appearance(2, WierszId(g, QStringLiteral("3"))).tlo, kBialy);
        // The selection colour differs between the category view and the persons view; in the
        // persons view it equals the highlight of visible rows.
        QCOMPARE(g.SelectionColor(), QColor(0xFB, 0xE6, 0x94));
        okno.PokazTabele(Osoby);
        QCOMPARE(g.Appearance(3, WierszId(g, QStringLiteral("1"))).tlo, QColor(0xFF, 0xFF, 0xBB));
        QCOMPARE(g.Appearance(3, WierszId(g, QStringLiteral("2"))).tlo, kBialy);
        QCOMPARE(g.SelectionColor(), QColor(0xFF, 0xFF, 0xBB));
        okno.PokazTabele(ZleceniaStaleWydatki);
        // Order 10 is active and order 12 is inactive (Aktywne 0).
        QCOMPARE(g.Appearance(2, WierszId(g, QStringLiteral("10"))).tlo, QColor(0xFF, 0xFF, 0xBB));
        QCOMPARE(g.Appearance(2, WierszId(g, QStringLiteral("12"))).tlo, kBialy);
        // The joint history: amounts red or green, rows of standing orders tinted.
        okno.PokazTabele(PrzychodyIRozchody);
        // In the oldest-first joint history, row 1 is expense 3 (negative) and row 2 is income 1
        // (positive).
        QCOMPARE(g.Appearance(3, 1).tlo, QColor(0xFF, 0xC2, 0xBA));
        QCOMPARE(g.Appearance(3, 2).tlo, QColor(0xD1, 0xFF, 0xA0));
        // Row 5 is expense 2, entered by a standing order; row 4 is income 2, which has no
        // standing-order mark.
        QCOMPARE(g.Appearance(2, 5).tlo, QColor(0xF0, 0xF8, 0xFF));
        QCOMPARE(g.Appearance(2, 4).tlo, kBialy);
    }

    // The deposits summary entry is a read-only row of the savings, also after sorting.
    void wierszeTylkoDoOdczytuOszczednosci() {
        PrzygotujDane();
        // The option is written before the window is constructed, so it is already set when the
        // window shows its first views.
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujLokatyWOszczednosciach"), true);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        okno.PokazTabele(Oszczednosci);
        // The summary row carries id "-1" and follows the three stored entries, which puts it at
        // grid row 4.
        const int lokaty = WierszId(g, QStringLiteral("-1"));
        QCOMPARE(lokaty, 4);
        QCOMPARE(g.Cells(2, lokaty), QStringLiteral("Lokaty"));
        // The list holds grid row indices, so it has to be updated whenever rows move.
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{lokaty});
        QVERIFY(!g.Model().CanEditCell(3, lokaty));
        QVERIFY(g.Model().CanEditCell(3, 1));
        QCOMPARE(g.Appearance(2, lokaty).tlo, QColor(0xFF, 0xF3, 0xD7));
        QCOMPARE(g.Appearance(2, lokaty).kolorTekstu, QColor(Qt::black));
        // Sorting moves the row; the read-only mark goes with it.
        g.SortByColumn(2, true);
        const int poSortowaniu = WierszId(g, QStringLiteral("-1"));
        QVERIFY(poSortowaniu != lokaty);
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{poSortowaniu});
        QVERIFY(!g.Model().CanEditCell(3, poSortowaniu));
        QVERIFY(g.Model().CanEditCell(3, lokaty));
        // The savings entries' own category editor: the current one first, then the unused ones.
        const TEdytorKomorki e = g.Model().CellEditor(2, WierszId(g, QStringLiteral("1")));
        QCOMPARE(e.rodzaj, TRodzajEdytora::Lista);
        QCOMPARE(e.elementy.value(0), QStringLiteral("Portfel"));
        QCOMPARE(e.elementy.count(QStringLiteral("Portfel")), 1);
    }

    // Planned expenses follow the expenses as grey rows that cannot be edited.
    void planowaneWydatki() {
        PrzygotujDane();
        // Set before the window is built, like the deposits option above.
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujPlanowaneWydatki"), true);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        // Switching to Osoby and back makes the Wydatki view be filled by a real change of table,
        // with the option in effect.
        okno.PokazTabele(Osoby);
        okno.PokazTabele(Wydatki);
        // One title row, three expenses and one plan make 5. Of the three plans only 7 is
        // expected: plan 8 has DodanyDoKolekcji 1 and plan 9 has TypPlanu 1.
        QCOMPARE(g.RowCount(), 5);
        // A plan has no payment source or person, so those cells are empty.
        QCOMPARE(Wiersz(g, 4), QStringLiteral("7|800,00|Jedzenie||2024-07-01 00:00||urlop"));
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{4});
        QVERIFY(!g.Model().CanEditCell(2, 4));
        // Row 3 is an ordinary expense and stays editable.
        QVERIFY(g.Model().CanEditCell(2, 3));
        QCOMPARE(g.Appearance(2, 4).tlo, QColor(0xF9, 0xF9, 0xF9));
        QCOMPARE(g.Appearance(2, 4).kolorTekstu, QColor(0x8C, 0x8C, 0x8C));
    }

    // ---- sorting ----------------------------------------------------------------------------------

    // Category columns sort by text; equal texts by the date, in the same direction.
    void sortowanieWydatkowPoKategorii() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        // The category column sorts by comparing text, and the date column by date.
        QCOMPARE(g.Model().SortStyle(3), TStylSortowania::Porownanie);
        QCOMPARE(g.Model().SortStyle(5), TStylSortowania::Data);
        // Two "Jedzenie" expenses apart in time.
        okno.DB()->Kolekcje()->Wydatki().Dodaj(9, 1, 3.0, 1, TDateTime::Z(2024, 1, 1, 12, 0), 1, QString(), BezZmian,
                                                QString(), false);
        // The view is rebuilt through another table so it shows the added record.
        okno.PokazTabele(Osoby);
        okno.PokazTabele(Wydatki);
        // Ascending: Czynsz (2), then the two Jedzenie expenses older first (9 before 1), then
        // Stara (3).
        g.SortByColumn(3, true);
        QCOMPARE((QStringList{g.Cells(1, 1), g.Cells(1, 2), g.Cells(1, 3), g.Cells(1, 4)}),
                 (QStringList{"2", "9", "1", "3"}));
        // Descending reverses the whole order, the tie included: 3, 1, 9, 2.
        g.SortByColumn(3, false);
        QCOMPARE((QStringList{g.Cells(1, 1), g.Cells(1, 2), g.Cells(1, 3), g.Cells(1, 4)}),
                 (QStringList{"3", "1", "9", "2"}));
    }

    // ---- the guard and the refresh question ---------------------------------------------------

    void pytanieOPozostawienieTabeli_data() {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<TTabele>("pokazana");
        // "Nie" keeps the changed expenses on screen, while "Tak" goes on to the incomes.
        QTest::newRow("Nie") << int(pNie) << Wydatki;
        QTest::newRow("Tak") << int(pTak) << Przychody;
    }
    void pytanieOPozostawienieTabeli() {
        QFETCH(int, odpowiedz);
        QFETCH(TTabele, pokazana);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TGrid& g = *okno.grid_Glowny;
        // The record is changed in memory, marked as changed, the table flag is set and the
        // modified rows are painted. Together this stands for an unsaved edit of expense 1.
        k.PobierzWydatekDlaId(1)->SetIle(99);
        k.PobierzWydatekDlaId(1)->SetZmiany(Zmieniono);
        k.SetZmienionoINiezapisanoWydatki(true);
        okno.Widoki()->OznaczZmodyfikowaneWiersze(Wydatki);
        QVERIFY(g.RowModified(WierszId(g, QStringLiteral("1"))));
        QVERIFY(!g.RowModified(WierszId(g, QStringLiteral("2"))));

        // The answer is queued before the click that raises the question.
        dialogi.Odpowiedz(TPrzycisk(odpowiedz));
        Przycisk(okno, "btn_Przychody")->click();
        QCOMPARE(dialogi.Ile(), 1);
        const TKomunikat pytanie = dialogi.Ostatni();
        QCOMPARE(pytanie.tytul, Tytuly::Uwaga);
        QCOMPARE(pytanie.ikona, TIkona::Ostrzezenie);
        QCOMPARE(pytanie.przyciski, TPrzyciski(pTak | pNie));
        // The text is compared exactly, including the missing space after the first quoted name
        // and the \r line breaks.
        QCOMPARE(pytanie.tekst,
                 QStringLiteral("Tabela \"Wydatki\"została zmodyfikowana i nie zapisana. Zaleca się zapisanie dokonanych "
                                "w niej zmian przed wyświetleniem zawartości tabeli \"Przychody\".\rDla ułatwienia "
                                "zmodyfikowane w wyświetlanej tabeli wiersze są odpowiednio zaznaczane.\r\rCzy chcesz "
                                "KONTYNUOWAĆ WYŚWIETLENIE tabeli \"Przychody\" bez zapisania zmian w \"Wydatki\" ???"));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), pokazana);
        // Either way the change stays in memory, unsaved.
        QVERIFY(k.ZmienionoINiezapisanoWydatki());
        QCOMPARE(k.PobierzWydatekDlaId(1)->Ile(), 99.0);
        // Only when the table stays shown can its row mark still be checked.
        if (pokazana == Wydatki) QVERIFY(g.RowModified(WierszId(g, QStringLiteral("1"))));
    }

    void pytanieODocelowejAnalizie() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Calls the guard directly. The arguments are the table being left, the target table, and
        // whether to ask.
        TWidoki& w = *okno.Widoki();
        // One flag covers the standing-order histories of both expenses and incomes.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoHistorieZlecenStalych(true);
        // Without asking the flag alone answers; a table without a flag never stops.
        QVERIFY(w.CzyPrzerwacZmianeTabeli(HistoriaZlecenStalychPrzychody, Wydatki, false));
        QVERIFY(!w.CzyPrzerwacZmianeTabeli(StanyOszczednosci, Wydatki, true));
        QVERIFY(dialogi.Pusto());
        // "Nie" means do not continue, so the guard reports the change as stopped.
        dialogi.Odpowiedz(pNie);
        QVERIFY(w.CzyPrzerwacZmianeTabeli(HistoriaZlecenStalychWydatki, PrzychodyIRozchody, true));
        // The question names the table being left, and the joint history is named as
        // "Raport/Analiza danych".
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Tabela \"Historia zleceń stałych - wydatki\"została")));
        QVERIFY(dialogi.Ostatni().tekst.endsWith(
            QStringLiteral("tabeli \"Raport/Analiza danych\" bez zapisania zmian w \"Historia zleceń stałych - wydatki\" ???")));
    }

    void pytanieOOdswiezenie_data() {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("kwota");
        // "Nie" keeps the in-memory 99,00; "Tak" reloads expense 1's stored 12,50 from the
        // database.
        QTest::newRow("Nie") << int(pNie) << QStringLiteral("99,00");
        QTest::newRow("Tak") << int(pTak) << QStringLiteral("12,50");
    }
    void pytanieOOdswiezenie() {
        QFETCH(int, odpowiedz);
        QFETCH(QString, kwota);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TGrid& g = *okno.grid_Glowny;
        // Unchanged, the table's own button asks nothing and rebuilds nothing.
        g.SetCells(7, 1, QStringLiteral("znacznik"));
        Przycisk(okno, "btn_Wydatki")->click();
        QVERIFY(dialogi.Pusto());
        QCOMPARE(g.Cells(7, 1), QStringLiteral("znacznik"));

        // A change is made, then the view is left with "Tak" and shown again. The unsaved change
        // stays in memory, so Wydatki comes back with 99 and its flag set.
        k.PobierzWydatekDlaId(1)->SetIle(99);
        k.PobierzWydatekDlaId(1)->SetZmiany(Zmieniono);
        k.SetZmienionoINiezapisanoWydatki(true);
        dialogi.Odpowiedz(pTak);  // leave the changed expenses for the persons
        okno.PokazTabele(Osoby);
        okno.PokazTabele(Wydatki);
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
        // The recorded dialogs are cleared, so the count below counts only the refresh question.
        dialogi.Wyczysc();

        dialogi.Odpowiedz(TPrzycisk(odpowiedz));
        Przycisk(okno, "btn_Wydatki")->click();
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
        QCOMPARE(dialogi.Ostatni().ikona, TIkona::Ostrzezenie);
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("Aktualnie wyświetlana tabela została zmodyfikowana ale nie jest zapisana. Ponowne jej "
                                "wyświetlenie spowoduje utratę wszystkich wprowadzonych zmian !!!\r\rCzy chcesz "
                                "kontynuować odświeżenie zawartości tabeli z bazy ???"));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
        const int w = WierszId(g, QStringLiteral("1"));
        QCOMPARE(g.Cells(2, w), kwota);
        // Refreshing with "Tak" drops the change, which clears the flag and the row mark; "Nie"
        // keeps both.
        QCOMPARE(k.ZmienionoINiezapisanoWydatki(), odpowiedz == pNie);
        QCOMPARE(g.RowModified(w), odpowiedz == pNie);
    }

    // ---- buttons and failures ---------------------------------------------------------------------

    void osobyBezOsobOstrzegaja() {
        // A statement that inserts nothing leaves every table empty, persons included.
        PrzygotujDane(QStringList{QStringLiteral("SELECT 1;")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, "btn_Osoby")->click();
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
        QCOMPARE(dialogi.Ostatni().przyciski, TPrzyciski(pOk));
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("W programie nie ma zdefiniowanych żadnych osób, osoby są niezbędne do prawidłowej pracy "
                                "programu !!!\rKliknij w przycisk Dodaj na zakładce Osoby aby móc dodać osobę do programu."));
        // The empty table shows its titles and no data row (not even a numbered blank one).
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Osoby);
        // The grid keeps its title row while the model reports no data row.
        QCOMPARE(g.RowCount(), 1);
        QCOMPARE(g.Model().rowCount(), 0);
        QCOMPARE(g.Cells(2, 0), QStringLiteral("Imię"));
        // An empty view is not in cell-editing mode.
        QVERIFY(!g.Editing());
        // The other empty tables alike (the offer of default categories declined).
        dialogi.OdpowiadajZawsze(pNie);
        for (const char* przycisk : {"btn_Wydatki", "btn_Przychody", "btn_Kategorie_Wydatki"}) {
            // With no data some buttons may be disabled, so only enabled ones are clicked; each
            // must still leave just the title row.
            if (QToolButton* p = Przycisk(okno, przycisk); p && p->isEnabled()) {
                p->click();
                QCOMPARE(g.RowCount(), 1);
            }
        }
    }

    // The row numbers of a stretched view keep their own narrow width.
    void kolumnaNumerowWidokuKategorii() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The window is shown at a real size and exposed, so the view lays out actual column
        // widths before they are measured.
        okno.resize(1200, 700);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.PokazTabele(Kategorie_Wydatki);
        QApplication::processEvents();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Kategorie_Wydatki);
        const int numery = g.Widok()->columnWidth(0);
        // The allowance is the width of four digits in the view's font plus 16 pixels.
        const int potrzeba = g.Widok()->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16;
        QVERIFY2(numery <= potrzeba, qPrintable(QStringLiteral("%1 > %2").arg(numery).arg(potrzeba)));
        // The data columns take the width that is left.
        int razem = 0;
        for (int k = 0; k < g.ColCount(); ++k)
            if (!g.IsHiddenColumn(k)) razem += g.Widok()->columnWidth(k);
        // The summed widths of the visible columns must reach the viewport width, with 2 pixels of
        // tolerance.
        QVERIFY(razem >= g.Widok()->viewport()->width() - 2);
    }

    void historiaPrzychodowRozchodowBezWidoku() {
        PrzygotujDane(kDane + QStringList{QStringLiteral("DROP VIEW vHistoriaPrzychodowRozchodow;")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The view is dropped again through the window's own connection, with IF EXISTS, so it is
        // absent when the button is clicked whatever happened while opening.
        okno.DB()->WykonajJednoPolecenie(QStringLiteral("DROP VIEW IF EXISTS vHistoriaPrzychodowRozchodow;"));
        Przycisk(okno, "btn_Analiza_PrzychodyRozchody")->click();
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
        QCOMPARE(dialogi.Ostatni().ikona, TIkona::Blad);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(
            QStringLiteral("Nie udało się pobrać danych z tabeli, upewnij się że nazwa tabeli jest poprawna i że masz "
                           "do tego odpowiednie uprawnienia !!!\rPrawdopodobna przyczyna błędu:\r")));
        // After the failed read the grid keeps the row-number column and one column with an empty
        // cell, but the heading is still set.
        QCOMPARE(okno.grid_Glowny->ColCount(), 2);
        QVERIFY(okno.grid_Glowny->Cells(1, 1).isEmpty());
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral("  Przychody i rozchody"));
    }

    // The model keeps its contract while the grid is refilled with one table after another.
    void modelPodczasZmianWidokow() {
        PrzygotujDane();
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujPlanowaneWydatki"), true);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.resize(1000, 600);
        okno.show();
        // The tester checks the model's consistency on every change it signals, and reports
        // through QtTest so a breach fails this test.
        QAbstractItemModelTester tester(&okno.grid_Glowny->Model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The sequence ends at Wydatki; each table is sorted descending by column 2 and events are
        // processed, so the view handles the model's signals between fills.
        const TTabele tabele[] = {Przychody, Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody,
                                  Kategorie_Oszczednosci, HistoriaPrzelewow, ZleceniaStaleWydatki,
                                  ZleceniaStalePrzychody, HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody,
                                  StanyOszczednosci, PrzychodyIRozchody, Wydatki};
        for (TTabele t : tabele) {
            okno.PokazTabele(t);
            QCOMPARE(okno.DB()->WyswietlanaTabela(), t);
            okno.grid_Glowny->SortByColumn(2, false);
            QCoreApplication::processEvents();
        }
        // Showing all expenses must store 1 as the expense view option and raise no dialog.
        okno.Widoki()->PokazWszystkieWydatki();
        QCOMPARE(okno.Opcje()->WydatkiWidok(), 1);
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWidoki)
#include "test_widoki.moc"
