// The views of expenses and incomes around the main grid: the header menus and their one
// filter, the date-range view, the split views with their tabs and planned rows, the budget
// columns, the status bar and heading line, and the ribbon state of every displayed table.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/WidokiWpisow.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "WstazkaTestowa.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// Registering TTabele lets it be a column type of the QTest data tables and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TTabele)

namespace {

// Base data has two people, three expense categories whose weights give the order Jedzenie,
// Czynsz, Auto, one income category, and two savings categories holding 100 and 2000.
const QStringList kPodstawa = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', '', '', '', 0, 1), (2, 'Anna', 'Nowak', '', '', '', 0, 2);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES "
                   "(1, 'Jedzenie', 0, 1), (2, 'Czynsz', 0, 2), (3, 'Auto', 0, 3);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto', 0, 1, 0, 2);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2024-03-01 08:00', '', 1), (2, 2, 2000, '2024-03-01 08:00', '', 1);"),
};

// The five expenses total 10+1500+20+200+5 = 1735, and the Jedzenie ones (ids 1, 3, 5) total 35.
// There is one February income of 3000. Of the plans, only plan 1 (Auto, 20 March) is a pending
// expense plan: plan 2 has DodanyDoKolekcji set and plan 3 has TypPlanu 1.
const QStringList kWydatki = {
    QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                   "ZlecenieStale) VALUES "
                   "(1, 1, 10, 1, '2024-03-01 10:00', 1, 'chleb', 0), "
                   "(2, 2, 1500, 2, '2024-03-04 18:30', 1, '', 0), "
                   "(3, 1, 20, 1, '2024-02-29 18:00', 2, 'luty', 0), "
                   "(4, 3, 200, 2, '2024-02-10 09:00', 2, '', 0), "
                   "(5, 1, 5, 1, '2024-01-31 23:59', 1, '', 0);"),
    QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                   "Komentarz, ZlecenieStale) VALUES (1, 1, 3000, 2, '2024-02-28 09:00', 1, '', 0);"),
    QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) "
                   "VALUES (1, 'Opony', 400, 3, 0, 0, 0, '2024-03-20 00:00', 'zima'), "
                   "(2, 'Zrobione', 10, 1, 0, 1, 0, '2024-03-21 00:00', ''), "
                   "(3, 'Zwrot', 30, 1, 0, 0, 1, '2024-03-22 00:00', '');"),
};

// Reads column 1 of every visible data row in display order, so filters and sorting are checked by
// id lists.
QStringList Ids(const TGrid& g) {
    QStringList t;
    for (int w : g.VisibleDataRows()) t << g.Cells(1, w);
    return t;
}

// Returns the first action whose text matches exactly, or nullptr when none does.
QAction* Pozycja(QMenu* m, const QString& tekst) {
    for (QAction* a : m->actions())
        if (a->text() == tekst) return a;
    return nullptr;
}

// Separators become "-" so a whole menu, including its layout, can be compared as one list.
QStringList Teksty(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// Only checkable actions that are checked count; this is how the tick of the active filter is
// read.
QStringList Zaznaczone(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions())
        if (a->isCheckable() && a->isChecked()) t << a->text();
    return t;
}

// Scans the header row (row 0) from column od onward and returns -1 when no title matches, which
// lets a test assert that a column is absent.
int KolumnaTytulu(const TGrid& g, const QString& tytul, int od = 1) {
    for (int k = od; k < g.ColCount(); ++k)
        if (g.Cells(k, 0) == tytul) return k;
    return -1;
}

}  // namespace

class TestWidokiWpisow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

    // The database object lives only inside the inner block, so it is destroyed before any window
    // the test builds. The settings written afterwards point the program at the file that was just
    // filled.
    void PrzygotujDane(const QStringList& dane) {
        {
            TDialogiTestowe dialogi;
            TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
            // On failure, dialogi.Opis() becomes the failure message.
            QVERIFY2(db.WykonajListePolecen(dane), qPrintable(dialogi.Opis()));
        }
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), fPlik);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
    }
    // Looks up a ribbon button by its object name.
    static QToolButton* Przycisk(TFormGlowny& okno, const char* nazwa) {
        return okno.Wstazka()->Przycisk(QString::fromUtf8(nazwa));
    }
    // Looks up a ribbon menu action by its object name.
    static QAction* Menu(TFormGlowny& okno, const char* nazwa) {
        return okno.Wstazka()->Pozycja(QString::fromUtf8(nazwa));
    }

private Q_SLOTS:
    // Runs before every test function and every data row. Each one gets a fresh directory, its own
    // config location and data file, and a clock fixed at 2024-03-05 08:15:30, so the current
    // month is March 2024.
    void init() {
        fKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY(fKatalog->isValid());
        // Config files written during the test land inside the temporary directory, so no settings
        // pass from one row or test to the next.
        qputenv("XDG_CONFIG_HOME", fKatalog->filePath(QStringLiteral("config")).toUtf8());
        fPlik = fKatalog->filePath(QStringLiteral("dane/DataFile.dat"));
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30)));
    }
    void cleanup() {
        // The real clock is restored before the directory, with its data file and settings, is
        // deleted.
        Zegar::PrzywrocSystemowy();
        fKatalog.reset();
    }

    // A second filter replaces the first and the first menu loses its tick; "Usuń filtr" shows
    // every row again; the menus list the values of the whole list, sorted, months in list order.
    void filtryNaglowkow() {
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        okno.PokazTabele(Wydatki);
        TWidokiWpisow* v = okno.WidokiWpisow();
        TGrid& g = *okno.grid_Glowny;
        // Columns 3, 5 and 6 are the ones whose menus list categories, months and people.
        QMenu* naCo = v->MenuNaglowka(3);
        QMenu* kto = v->MenuNaglowka(6);
        QMenu* kiedy = v->MenuNaglowka(5);
        QVERIFY(naCo && kto && kiedy);
        // Categories are listed alphabetically here, not in their weight order.
        QCOMPARE(Teksty(naCo), (QStringList{"Usuń filtr", "-", "Auto", "Czynsz", "Jedzenie", "-", "Sortuj rosnąco",
                                            "Sortuj malejąco"}));
        // Months are listed newest first and are followed by the range item.
        QCOMPARE(Teksty(kiedy), (QStringList{"Usuń filtr", "-", "marzec 2024", "luty 2024", "styczeń 2024", "-",
                                             "Filtruj daty od ... do", "-", "-", "Sortuj rosnąco", "Sortuj malejąco"}));

        Pozycja(naCo, "Jedzenie")->trigger();
        // Rows 1, 3 and 5 are the Jedzenie expenses.
        QCOMPARE(Ids(g), (QStringList{"1", "3", "5"}));
        QCOMPARE(Zaznaczone(naCo), QStringList{"Jedzenie"});
        // The visible sum 35 is 10+20+5 and the total 1735 covers all five expenses.
        QVERIFY(okno.PasekStanu()->Tekst(1).contains(QStringLiteral("Wydatki widoczne/łącznie: 35,00/1 735,00 zł")));

        Pozycja(kto, "Anna Nowak")->trigger();
        // The person filter replaces the category filter instead of narrowing it; both together
        // would leave only row 3.
        QCOMPARE(Ids(g), (QStringList{"3", "4"}));
        QVERIFY(Zaznaczone(naCo).isEmpty());
        QCOMPARE(Zaznaczone(kto), QStringList{"Anna Nowak"});

        Pozycja(kto, "Usuń filtr")->trigger();
        QCOMPARE(Ids(g).size(), 5);
        QVERIFY(Zaznaczone(kto).isEmpty());

        // February of a leap year ends on the 29th, and a moment late on the last day belongs to it.
        Pozycja(kiedy, "luty 2024")->trigger();
        // Row 3 at 2024-02-29 18:00 falls in February.
        QCOMPARE(Ids(g), (QStringList{"3", "4"}));
        Pozycja(kiedy, "styczeń 2024")->trigger();
        // Row 5 at 2024-01-31 23:59 still counts as January.
        QCOMPARE(Ids(g), QStringList{"5"});

        Pozycja(naCo, "Sortuj rosnąco")->trigger();
        // Sorting from the category menu makes column 3 the sort column.
        QCOMPARE(g.SortColumn(), 3);
        QVERIFY(g.SortAscending());
    }

    // A reversed range shows the same rows as the swapped one and the tab names the earlier
    // moment first; today's expenses are a range of one day.
    void przedzialDat() {
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        TWidokiWpisow* v = okno.WidokiWpisow();
        TGrid& g = *okno.grid_Glowny;
        // Replacing the range prompt avoids a dialog. It hands back the later moment as od and
        // returns true, as an accepted prompt would.
        v->ZapytajOPrzedzial = [](TDateTime& od, TDateTime& doo) {
            od = TDateTime::Z(2024, 3, 2, 0, 0);
            doo = TDateTime::Z(2024, 2, 10, 9, 0);
            return true;
        };
        Pozycja(v->MenuNaglowka(5), "Filtruj daty od ... do")->trigger();
        // Row 4 sits exactly on the lower bound (10 Feb 09:00) and is included. Row 2 (4 March)
        // and row 5 (January) fall outside.
        QCOMPARE(Ids(g), (QStringList{"1", "3", "4"}));
        QCOMPARE(okno.ts_Zakladki->count(), 1);
        QCOMPARE(okno.ts_Zakladki->tabText(0), QStringLiteral("Wydatki od 2024-02-10 09:00 do 2024-03-02 00:00"));
        QVERIFY(!okno.ts_Zakladki->isHidden());
        // The same range given in order must give the same rows.
        v->PokazWydatkiZPrzedzialu(TDateTime::Z(2024, 2, 10, 9, 0), TDateTime::Z(2024, 3, 2, 0, 0));
        QCOMPARE(Ids(g), (QStringList{"1", "3", "4"}));

        // At 07:00 on 4 March, expense 2 at 18:30 is still shown, so today means the whole day,
        // not only up to now.
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 4), QTime(7, 0)));
        Menu(okno, "mi_Wydatki_Dzisiaj")->trigger();
        QCOMPARE(Ids(g), QStringList{"2"});
        // Another table empties the strip.
        okno.PokazTabele(Oszczednosci);
        QCOMPARE(okno.ts_Zakladki->count(), 0);
    }

    // The month split opens on the current month; planned rows come after the real rows, grey
    // and read-only; a plan already entered and an income plan are not among expenses.
    void podzialNaMiesiace() {
        PrzygotujDane(kPodstawa + kWydatki);
        // The planned-rows option is both saved in the settings and set on the window's options
        // object.
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujPlanowaneWydatki"), true);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.opcje->SetPokazujPlanowaneWydatki(true);
        TWidokiWpisow* v = okno.WidokiWpisow();
        TGrid& g = *okno.grid_Glowny;
        okno.PokazTabele(Wydatki);
        Menu(okno, "mi_Wydatki_PodzielNaMiesiace")->trigger();
        // Value 2 is what the month split stores as the expense view.
        QCOMPARE(okno.opcje->WydatkiWidok(), 2);
        QStringList zakladki;
        for (int i = 0; i < okno.ts_Zakladki->count(); ++i) zakladki << okno.ts_Zakladki->tabText(i);
        // Newest first.
        QCOMPARE(zakladki, (QStringList{"marzec 2024", "luty 2024", "styczeń 2024"}));
        QCOMPARE(okno.ts_Zakladki->tabText(okno.ts_Zakladki->currentIndex()), QStringLiteral("marzec 2024"));
        // In March, expense 2 (4 Mar) comes before expense 1 (1 Mar), and then the pending plan 1.
        // Plans 2 and 3 do not appear.
        QCOMPARE(Ids(g), (QStringList{"2", "1", "1"}));  // the plan "Opony" (id 1) after the real rows
        // The planned row is the last row of the grid.
        const int planowany = g.RowCount() - 1;
        QVERIFY(okno.indexyWierszyTylkoDoOdczytu.contains(planowany));
        // The plan's amount 400 is shown in column 2 with two decimals.
        QCOMPARE(g.Cells(2, planowany), QStringLiteral("400,00"));
        QVERIFY(!g.Hooki().MoznaEdytowac(2, planowany));

        okno.ts_Zakladki->setCurrentIndex(1);
        // Tab 1 is February: rows 3 (29 Feb) and 4 (10 Feb).
        QCOMPARE(Ids(g), (QStringList{"3", "4"}));

        // Grouped by category within the month.
        Menu(okno, "mi_Wydatki_PodzielNaMiesiaceIGrupuj")->trigger();
        // With grouping, the first row below the header is not a data row.
        QVERIFY(g.RowKind(1) != TRodzajWiersza::Dane);

        // The button reopens the remembered split view; with no current month among the tabs the
        // first tab is chosen.
        Zegar::UstawStaly(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
        okno.PokazTabele(Oszczednosci);
        Przycisk(okno, "btn_Wydatki")->click();
        // The button rebuilds the three month tabs.
        QCOMPARE(okno.ts_Zakladki->count(), 3);
        QCOMPARE(okno.ts_Zakladki->currentIndex(), 0);
        QCOMPARE(Ids(g), (QStringList{"2", "1", "1"}));
        okno.ts_Zakladki->setCurrentIndex(2);
        // Tab 2 is January, holding only expense 5.
        QCOMPARE(Ids(g), QStringList{"5"});

        Menu(okno, "mi_Wydatki_PodzielPoKategoriach")->trigger();
        zakladki.clear();
        for (int i = 0; i < okno.ts_Zakladki->count(); ++i) zakladki << okno.ts_Zakladki->tabText(i);
        // Category tabs follow the category weights (1, 2, 3), unlike the alphabetical header
        // menu.
        QCOMPARE(zakladki, (QStringList{"Jedzenie", "Czynsz", "Auto"}));
        okno.ts_Zakladki->setCurrentIndex(2);
        // The Auto tab holds expense 4 and plan 1.
        QCOMPARE(Ids(g), (QStringList{"4", "1"}));  // the expense and the plan of "Auto"

        Menu(okno, "mi_Wydatki_PodzielPoKategoriachOszczednosci")->trigger();
        // Value 4 is what the split by savings category stores.
        QCOMPARE(okno.opcje->WydatkiWidok(), 4);
        okno.ts_Zakladki->setCurrentIndex(0);  // "Portfel"
        // Expenses 1, 3 and 5 are paid from savings category 1.
        QCOMPARE(Ids(g), (QStringList{"1", "3", "5"}));
        Q_UNUSED(v);
    }

    // The view chosen from the button's menu is the menu's bold default item when it opens next,
    // and stays so after a restart (the view is remembered in the settings).
    void pozycjaBiezacegoWidoku_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("pozycja");
        // Five expense views are checked, including grouping by month.
        for (const char* p : {"mi_Wydatki_Wszystkie", "mi_Wydatki_PodzielNaMiesiace", "mi_Wydatki_PodzielNaMiesiaceIGrupuj",
                              "mi_Wydatki_PodzielPoKategoriach", "mi_Wydatki_PodzielPoKategoriachOszczednosci"})
            QTest::newRow(p) << QStringLiteral("btn_Wydatki") << QString::fromUtf8(p);
        // Income has four views here, with no grouped month view.
        for (const char* p : {"mi_Przychody_Wszystkie", "mi_Przychody_PodzielNaMiesiace", "mi_Przychody_PodzielPoKategoriach",
                              "mi_Przychody_PodzielPoKategoriachOszczednosci"})
            QTest::newRow(p) << QStringLiteral("btn_Przychody") << QString::fromUtf8(p);
    }
    void pozycjaBiezacegoWidoku() {
        QFETCH(QString, przycisk);
        QFETCH(QString, pozycja);
        PrzygotujDane(kPodstawa + kWydatki);
        // The expense button is on ribbon page 0 and the income button on page 1.
        const int strona = przycisk == QStringLiteral("btn_Wydatki") ? 0 : 1;
        // Opens the button's menu from its arrow, on its ribbon page, and names the bold items
        // and the default one (or what kept the menu from opening).
        auto pogrubione = [&](TFormGlowny& okno) {
            WstazkaTestowa::PokazStrone(*okno.Wstazka(), strona);
            QStringList t;
            // The lambda collects the object names of bold actions, then the default action
            // prefixed with "domyślna:". A correct menu therefore yields the chosen item twice.
            const QString blad = WstazkaTestowa::WybierzZMenu(okno.Wstazka()->Przycisk(przycisk), {}, [&t](QMenu& m) {
                for (QAction* a : m.actions())
                    if (a->font().bold()) t << a->objectName();
                if (m.defaultAction()) t << QStringLiteral("domyślna:") + m.defaultAction()->objectName();
            });
            // When the menu could not be opened, its error text replaces the list, so the
            // comparison shows why.
            return blad.isEmpty() ? t : QStringList{blad};
        };
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            okno.show();
            WstazkaTestowa::PokazStrone(*okno.Wstazka(), strona);
            // An empty string means the item was chosen without error.
            QCOMPARE(WstazkaTestowa::WybierzZMenu(okno.Wstazka()->Przycisk(przycisk), pozycja), QString());
            QCOMPARE(pogrubione(okno), (QStringList{pozycja, QStringLiteral("domyślna:") + pozycja}));
            okno.close();
        }
        // Grouping by months is not remembered: after a restart the months alone are the view.
        const QString poStarcie = pozycja == QStringLiteral("mi_Wydatki_PodzielNaMiesiaceIGrupuj")
                                      ? QStringLiteral("mi_Wydatki_PodzielNaMiesiace") : pozycja;
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        // The second window only reads the remembered view; it chooses nothing.
        QCOMPARE(pogrubione(okno), (QStringList{poStarcie, QStringLiteral("domyślna:") + poStarcie}));
    }

    // Without expenses the header has no drop-down buttons and the split items are disabled.
    void pustaLista() {
        PrzygotujDane(kPodstawa);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        // The view menu is prepared directly so its enabled state reflects the empty table.
        okno.WidokiWpisow()->PrzygotujMenuWidoku(Wydatki);
        QVERIFY(!Menu(okno, "mi_Wydatki_PodzielNaMiesiace")->isEnabled());
        QVERIFY(!Menu(okno, "mi_Wydatki_PodzielPoKategoriach")->isEnabled());
        // Without expenses, the category header has no menu items at all.
        QVERIFY(Teksty(okno.WidokiWpisow()->MenuNaglowka(3)).isEmpty());
        // The row counter reads 0/0 when there are no rows.
        QCOMPARE(okno.PasekStanu()->Tekst(3), QStringLiteral(" Wiersz: 0/0"));
    }

    // No limit: no budget columns.  A limit with a monthly maximum of 0: only the yearly bar, and
    // the hint texts in the hidden columns.  Planned rows get no bars.
    void kolumnyBudzetu() {
        PrzygotujDane(kPodstawa + kWydatki);
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            okno.PokazTabele(Wydatki);
            // With no rows in Ograniczenia, no yearly budget column is added.
            QCOMPARE(KolumnaTytulu(*okno.grid_Glowny, "Wykorzystanie budżetu rocznego"), -1);
        }
        {
            TDialogiTestowe dialogi;
            TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
            // Limits are added between the two windows. Jedzenie has a monthly maximum of 0 and a
            // yearly one of 100. Czynsz has 1000 a month and 12000 a year.
            QVERIFY(db.WykonajListePolecen({QStringLiteral(
                "INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
                "(1, 1, 0, 100, 2024, '2024-01-01 00:00'), (2, 2, 1000, 12000, 2024, '2024-01-01 00:00');")}));
        }
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.opcje->SetPokazujPlanowaneWydatki(true);
        okno.PokazTabele(Wydatki);
        TGrid& g = *okno.grid_Glowny;
        const int m = KolumnaTytulu(g, "Wykorzystanie budżetu miesięcznego");
        const int r = KolumnaTytulu(g, "Wykorzystanie budżetu rocznego");
        // The monthly column comes right after Komentarz and the yearly one right after it.
        // Columns m+2 (equal to r+1) and r+2 are hidden and hold the hint texts.
        QCOMPARE(m, KolumnaTytulu(g, "Komentarz") + 1);
        QCOMPARE(r, m + 1);
        QVERIFY(g.IsHiddenColumn(m + 2));
        QVERIFY(g.IsHiddenColumn(r + 2));
        // Expense 1 and plan 1 share id 1, so the plan is skipped by its comment "zima" in column
        // 7.
        auto wiersz = [&g](const QString& id) {
            for (int w = 1; w < g.RowCount(); ++w)
                if (g.Cells(1, w) == id && !g.Cells(7, w).contains(QStringLiteral("zima"))) return w;
            return -1;
        };
        // Jedzenie: monthly 0, yearly 100 with 35 spent in 2024.
        const int w1 = wiersz("1");
        // A monthly maximum of 0 gives no monthly bar.
        QVERIFY(!g.HasProgress(m, w1));
        QVERIFY(g.HasProgress(r, w1));
        // 100 - 35 spent in 2024 = 65 left.
        QCOMPARE(g.Cells(r + 2, w1), QStringLiteral("Pozostało do wydania 65,00 zł"));
        // Czynsz: 1500 of 1000 in March.
        const int w2 = wiersz("2");
        QVERIFY(g.HasProgress(m, w2));
        // 1500 - 1000 = 500 over the monthly limit.
        QCOMPARE(g.Cells(m + 2, w2), QStringLiteral("Przekroczono miesięczne ograniczenie o 500,00 zł"));
        // Auto has no limit; the planned row (the plan with id 1) is not taken for expense 1.
        QVERIFY(!g.HasProgress(r, wiersz("4")));
        // Read-only rows are the planned ones and must have neither bar.
        for (int w : okno.indexyWierszyTylkoDoOdczytu) {
            QVERIFY(!g.HasProgress(m, w));
            QVERIFY(!g.HasProgress(r, w));
        }
    }

    // Status bar and heading: sums without entries marked deleted; a month without income gives
    // no percentage.
    void pasekStanuINaglowek() {
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        TKolekcjeDanych* k = okno.DB()->Kolekcje();
        // Expense 2 is marked deleted in the collection only, without saving.
        for (const auto& w : k->Wydatki())
            if (w->Id() == 2) w->SetZmiany(Usunieto);
        okno.OdswiezPasekStanu();
        // 1735 - 1500 = 235 once the deleted expense is left out.
        QVERIFY2(okno.PasekStanu()->Tekst(1).contains(QStringLiteral("/235,00 zł")), qPrintable(okno.PasekStanu()->Tekst(1)));
        QCOMPARE(okno.PasekStanu()->Tekst(0), QStringLiteral(" Wyświetlana tabela: WYDATKI"));

        // In view 2, March has no income, so the heading shows only March spending: expense 1,
        // because expense 2 is deleted.
        okno.opcje->SetWidokWykorzystaniaPrzychodow(2);
        okno.OdswiezPasekStanu();
        QVERIFY(!okno.lbl_Head2->text().contains(QLatin1Char('%')));
        QVERIFY(okno.lbl_Head2->text().startsWith(QStringLiteral("Wydatki w tym miesiącu: 10,00 zł")));
        okno.opcje->SetWidokWykorzystaniaPrzychodow(3);
        okno.OdswiezPasekStanu();
        // In view 3, 10 out of last month's 3000 income gives 0.333%, shown as "0,33%".
        QCOMPARE(okno.lbl_Head2->text(),
                 QStringLiteral("Wydatki w tym miesiącu: 10,00 zł (wydano 0,33% uzyskanych przychodów w minionym miesiącu)"));
    }

    // What the status bar tells of each table the grid shows: its own count or sum beside the
    // caption (figures of kPodstawa + kWydatki), and "Zmodyfikowano" once the table holds changes.
    void pasekStanuTabel_data() {
        QTest::addColumn<TTabele>("tabela");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("Wydatki") << Wydatki << "Wydatki widoczne/łącznie: ";
        QTest::newRow("Przychody") << Przychody << "Przychody widoczne/łącznie: ";
        QTest::newRow("Oszczednosci") << Oszczednosci << "Łączne oszczędności: ";
        // Counts come from the base data: two people, and 3, 1 and 2 categories.
        QTest::newRow("Osoby") << Osoby << "Liczba pozycji w tabeli: 2";
        QTest::newRow("Kategorie_Wydatki") << Kategorie_Wydatki << "Liczba kategorii/Wybranych: 3/3";
        QTest::newRow("Kategorie_Przychody") << Kategorie_Przychody << "Liczba kategorii/Wybranych: 1/1";
        QTest::newRow("Kategorie_Oszczednosci") << Kategorie_Oszczednosci << "Liczba kategorii/Wybranych: 2/2";
        QTest::newRow("HistoriaPrzelewow") << HistoriaPrzelewow << "Łączne przelewy: 0,00 zł";
        QTest::newRow("ZleceniaStaleWydatki") << ZleceniaStaleWydatki << "Ilość aktywnych zleceń stałych: 0";
        QTest::newRow("ZleceniaStalePrzychody") << ZleceniaStalePrzychody << "Ilość aktywnych zleceń stałych: 0";
        // An empty expectation means panel 1 must be empty for these tables.
        QTest::newRow("HistoriaZlecenStalychWydatki") << HistoriaZlecenStalychWydatki << "";
        QTest::newRow("StanyOszczednosci") << StanyOszczednosci << "";
    }
    void pasekStanuTabel() {
        QFETCH(TTabele, tabela);
        QFETCH(QString, tekst);
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(tabela);
        const TPasekStanu& pasek = *okno.PasekStanu();
        if (tekst.isEmpty()) QCOMPARE(pasek.Tekst(1), QString());
        else QVERIFY2(pasek.Tekst(1).startsWith(QLatin1Char(' ') + tekst), qPrintable(pasek.Tekst(1)));
        // Panel 2 stays empty until the table holds changes.
        QCOMPARE(pasek.Tekst(2), QString());
        // The change flag is set directly, and the status bar shows it only after the refresh.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisano(tabela, true);
        okno.OdswiezPasekStanu();
        QCOMPARE(pasek.Tekst(2), QStringLiteral(" Zmodyfikowano [Zapisz zmiany]"));
    }

    // The ribbon state of each displayed table.
    void stanWstazki_data() {
        QTest::addColumn<TTabele>("tabela");
        QTest::addColumn<QStringList>("wlaczone");
        QTest::addColumn<QStringList>("wylaczone");
        // Six add and save buttons are checked. The complement built by bez lists the ones
        // expected to be disabled.
        const QStringList wszystkie = {"btn_Wydatki_Dodaj", "btn_Wydatki_Zapisz", "btn_Przychody_Dodaj",
                                       "btn_Oszczednosci_Dodaj", "btn_Osoby_Dodaj", "btn_Kategorie_Wydatki_Dodaj"};
        auto bez = [&wszystkie](const QStringList& w) {
            QStringList t;
            for (const QString& n : wszystkie)
                if (!w.contains(n)) t << n;
            return t;
        };
        // Only the add button of the shown table is enabled, and the save button stays disabled in
        // every row.
        QTest::newRow("Wydatki") << Wydatki << QStringList{"btn_Wydatki_Dodaj"} << bez({"btn_Wydatki_Dodaj"});
        QTest::newRow("Przychody") << Przychody << QStringList{"btn_Przychody_Dodaj"} << bez({"btn_Przychody_Dodaj"});
        QTest::newRow("Oszczednosci") << Oszczednosci << QStringList{"btn_Oszczednosci_Dodaj"}
                                      << bez({"btn_Oszczednosci_Dodaj"});
        QTest::newRow("Osoby") << Osoby << QStringList{"btn_Osoby_Dodaj"} << bez({"btn_Osoby_Dodaj"});
        QTest::newRow("Kategorie_Wydatki") << Kategorie_Wydatki << QStringList{"btn_Kategorie_Wydatki_Dodaj"}
                                           << bez({"btn_Kategorie_Wydatki_Dodaj"});
        // For the transfer history, all six buttons are disabled.
        QTest::newRow("HistoriaPrzelewow") << HistoriaPrzelewow << QStringList{} << wszystkie;
    }
    void stanWstazki() {
        QFETCH(TTabele, tabela);
        QFETCH(QStringList, wlaczone);
        QFETCH(QStringList, wylaczone);
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(tabela);
        // Button availability is set explicitly after the table is shown.
        okno.WidokiWpisow()->UstawDostepnoscPrzyciskow();
        for (const QString& n : wlaczone) QVERIFY2(okno.Wstazka()->Przycisk(n)->isEnabled(), qPrintable(n));
        for (const QString& n : wylaczone) QVERIFY2(!okno.Wstazka()->Przycisk(n)->isEnabled(), qPrintable(n));
        // The four buttons that switch tables stay enabled whatever table is shown.
        for (const char* n : {"btn_Wydatki", "btn_Przychody", "btn_Oszczednosci", "btn_Osoby"})
            QVERIFY2(Przycisk(okno, n)->isEnabled(), n);
    }

    // The standing-order check is paused on "Analiza" and runs again on "Wydatki".
    void timerNaStronach() {
        PrzygotujDane(kPodstawa + kWydatki);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.show();
        // The window must be on screen before page changes are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Wydatki);
        okno.PokazTabele(Wydatki);
        // Each page change is followed by a direct call to the ribbon change handler, which is
        // what starts or stops the timer.
        okno.ribbonGlownyChange(StronyWstazki::Wydatki);
        QVERIFY(okno.TimerZlecenStalych()->isActive());
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Analiza);
        okno.ribbonGlownyChange(StronyWstazki::Analiza);
        QVERIFY(!okno.TimerZlecenStalych()->isActive());
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Wydatki);
        okno.ribbonGlownyChange(StronyWstazki::Wydatki);
        QVERIFY(okno.TimerZlecenStalych()->isActive());
    }

    // Pictures to look at (KASOMIR_ZRZUTY=folder): the month split with planned rows and budget
    // columns, a filtered view with its header menu, the status bar.
    void zrzuty() {
        const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
        // The test is skipped without the variable, so ordinary runs write no files.
        if (folder.isEmpty()) QSKIP("KASOMIR_ZRZUTY not set");
        // Jedzenie gets a monthly limit of 50 here, so both bars appear in the pictures.
        PrzygotujDane(kPodstawa + kWydatki +
                      QStringList{QStringLiteral("INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, "
                                                 "RokOgraniczenia, Data) VALUES (1, 1, 50, 400, 2024, '2024-01-01 00:00'), "
                                                 "(2, 2, 1000, 12000, 2024, '2024-01-01 00:00');")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.opcje->SetPokazujPlanowaneWydatki(true);
        okno.opcje->SetWidokWykorzystaniaPrzychodow(3);
        // The fixed size keeps the pictures comparable between runs.
        okno.resize(1280, 800);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.WidokiWpisow()->PodzielNaMiesiace(Wydatki);
        // The short waits let the window paint before it is grabbed.
        QTest::qWait(100);
        okno.grab().save(folder + QStringLiteral("/podzial_miesiace.png"));
        okno.WidokiWpisow()->PokazWszystkie(Wydatki);
        Pozycja(okno.WidokiWpisow()->MenuNaglowka(3), QStringLiteral("Jedzenie"))->trigger();
        // The header menu is fetched again after filtering before it is popped up.
        QMenu* m = okno.WidokiWpisow()->MenuNaglowka(3);
        m->popup(okno.mapToGlobal(QPoint(300, 200)));
        QTest::qWait(100);
        okno.grab().save(folder + QStringLiteral("/filtr.png"));
        m->grab().save(folder + QStringLiteral("/filtr_menu.png"));
        m->hide();
        // Every ribbon page, the database page included, at 1280 pixels.
        okno.Wstazka()->UstawWidocznoscStrony(StronyWstazki::BazaDanych, true);
        for (int s = 0; s <= StronyWstazki::BazaDanych; ++s) {
            okno.Wstazka()->UstawAktywnaStrone(s);
            QTest::qWait(50);
            okno.Wstazka()->grab().save(folder + QStringLiteral("/wstazka_%1.png").arg(s));
        }
    }
};

QTEST_MAIN(TestWidokiWpisow)
#include "test_widoki_wpisow.moc"
