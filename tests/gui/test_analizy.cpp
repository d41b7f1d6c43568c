// The analysis commands in the real main window: the frame (heading, Pusta, read-only grid), the
// period sub-menus generated from the data, the footer texts, the category question, the
// grouped expense view without planned rows, and the chart items left disabled.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/pages/Analizy.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Seed rows for every test: three expenses (12.5 and 1500 in March 2024, 0.1 in December 2023),
// one income of 5000 in February 2024 and one plan of 800. The checks below are worked out from
// these amounts, e.g. the expense total 12.5 + 1500 + 0.1 = 1512.6.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', '', '', '', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1), (2, 'Czynsz', 0, 2);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2024-03-01 08:00', '', 1);"),
    QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                   "ZlecenieStale) VALUES (1, 1, 12.5, 1, '2024-03-01 10:00', 1, '', 0), "
                   "(2, 2, 1500, 1, '2024-03-04 18:30', 1, '', 0), (3, 1, 0.1, 1, '2023-12-20 09:05', 1, '', 0);"),
    QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                   "Komentarz, ZlecenieStale) VALUES (1, 1, 5000, 1, '2024-02-28 09:00', 1, '', 0);"),
    // A planned expense with the id of an expense: it must not count as that expense.
    QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) "
                   "VALUES (2, 'Wakacje', 800, 1, 0, 0, 0, '2024-07-01 00:00', '');"),
};

// Captions of a menu's items in order, with a separator written as "-", so that one comparison
// checks both the titles and where the separators sit.
QStringList Podpisy(const QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// First item of the menu whose text equals the title exactly, or nullptr when no item does.
QAction* Pozycja(const QMenu* m, const QString& tytul) {
    for (QAction* a : m->actions())
        if (a->text() == tytul) return a;
    return nullptr;
}

}  // namespace

class TestAnalizy : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;

private Q_SLOTS:
    // QtTest calls init and cleanup around every test function, so each test gets a fresh folder
    // and a file filled from kDane, with the moment 2024-03-05 08:15:30 handed to the helper.
    void init() {
        QString plik;
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, plik, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))));
        OknoTestowe::PrzygotujPlik(plik, kDane);
    }
    void cleanup() {
        OknoTestowe::Zakoncz(fKatalog);
    }

    void sumyWRamceAnalizy() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY2(okno.Uruchomiony(), qPrintable(dialogi.Opis()));
        QToolButton* b = okno.Wstazka()->Przycisk(QStringLiteral("btn_Analiza_Sumy"));
        QVERIFY(b && b->isEnabled());
        b->click();
        TGrid& g = *okno.grid_Glowny;
        // The analysis leaves the displayed table set to Pusta, not to any data table.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Analiza danych"));
        QCOMPARE(g.RowCount(), 9);
        QCOMPARE(g.ColCount(), 3);
        QCOMPARE(g.PlainText(0, 1), QStringLiteral("Wydatki"));
        // The expense total, 12.5 + 1500 + 0.1 = 1512.6, shown with a space as the thousands
        // separator and a decimal comma.
        QCOMPARE(g.DisplayText(1, 1), QString::fromUtf8("1 512,60 zł"));
        // The bar's per cent of the income total, drawn by the analysis.
        QCOMPARE(g.Cells(2, 1), QStringLiteral("30,252"));
        QVERIFY(g.Hooki().RysujKomorke);
        // The grid must refuse editing: it is not in edit mode, and starting an edit on a data
        // cell fails.
        QVERIFY(!g.IsEditing() && !g.EditCell(1, 1));
        QVERIFY(dialogi.Pusto());
    }

    void podmenuOkresowIStopka() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TWstazka& w = *okno.Wstazka();
        // Every opening rebuilds the sub-menus from the data, without piling up the old ones.
        okno.Analizy()->pm_AnalizaWydatkowPopup();
        // The menu is opened twice, so the checks that follow would see doubled items if each
        // opening appended to the old sub-menus.
        okno.Analizy()->pm_AnalizaWydatkowPopup();
        QAction* ranking = w.Pozycja(QStringLiteral("Wydatkiodnajwikszegodonajmniejszego1"));
        QVERIFY(ranking && ranking->menu());
        // Years come newest first, after the "(wszystkie)" item and a separator.
        QCOMPARE(Podpisy(ranking->menu()), (QStringList{"(wszystkie)", "-", "2024", "2023"}));
        // Exactly two direct child menus, one per year, shows that the second opening replaced the
        // first menus rather than adding to them.
        QCOMPARE(ranking->menu()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
        QMenu* rok2024 = Pozycja(ranking->menu(), QStringLiteral("2024"))->menu();
        QVERIFY(rok2024);
        QCOMPARE(Podpisy(rok2024), (QStringList{QString::fromUtf8("(cały rok)"), "-", "marzec 2024"}));
        QAction* marzec = Pozycja(rok2024, QStringLiteral("marzec 2024"));
        QCOMPARE(marzec->property("Tag").toInt(), 2);
        QCOMPARE(marzec->property("Hint").toString(), QStringLiteral("marzec 2024"));
        // Years only: the year item runs the command itself.
        QAction* naMiesiac = w.Pozycja(QStringLiteral("Wydanewmiesicach1"));
        QAction* rok = Pozycja(naMiesiac->menu(), QStringLiteral("2023"));
        QVERIFY(rok && !rok->menu());
        QCOMPARE(rok->property("Tag").toInt(), 1);

        // March 2024 holds two expenses, so the grid has the heading row, two data rows and the
        // footer; the ranking puts Czynsz (1500) above Jedzenie (12.5).
        marzec->trigger();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(g.RowCount(), 1 + 2 + 1);
        QCOMPARE(g.PlainText(2, 1), QStringLiteral("Czynsz"));
        QCOMPARE(g.DisplayText(0, g.FooterRow()), QStringLiteral("L.p. 2"));
        // 12.5 + 1500 = 1512.5: the 0.1 from December 2023 falls outside the month.
        QCOMPARE(g.DisplayText(1, g.FooterRow()), QString::fromUtf8("Suma: 1 512,50 zł"));
        QVERIFY(g.DisplayText(3, g.FooterRow()).startsWith(QString::fromUtf8("Średnia: ")));

        // The year 2023 has only the December expense, so there is one data row between the
        // heading and the footer.
        rok->trigger();
        QCOMPARE(g.PlainText(0, 1), QString::fromUtf8("grudzień 2023"));
        QCOMPARE(g.RowCount(), 1 + 1 + 1);
    }

    void pytanieOKategorie() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QStringList oferowane;
        // Stands in for the question box: it records the categories offered and answers Jedzenie.
        okno.Analizy()->ZapytajOKategorie = [&oferowane](const QStringList& k) {
            oferowane = k;
            return QStringLiteral("Jedzenie");
        };
        okno.Wstazka()->Pozycja(QStringLiteral("Wydatkidlaokrelonejkategoriiwydatkw1"))->trigger();
        // Czynsz is offered first, although Jedzenie has the lower id and weight.
        QCOMPARE(oferowane, (QStringList{"Czynsz", "Jedzenie"}));
        TGrid& g = *okno.grid_Glowny;
        // Jedzenie has the expenses 12.5 (2024) and 0.1 (2023); the first row is a merged year
        // heading, and the footer counts both expenses.
        QCOMPARE(g.PlainText(0, 1), QStringLiteral("Rok 2024"));
        QVERIFY(g.IsMergedCell(0, 1));
        QCOMPARE(g.DisplayText(0, g.FooterRow()), QStringLiteral("L.p. 2"));

        // An empty answer stands for a cancelled question: the command leaves no rows and no data
        // table shown.
        okno.Analizy()->ZapytajOKategorie = [](const QStringList&) { return QString(); };
        okno.Wstazka()->Pozycja(QStringLiteral("Wydatkidlaokrelonejkategoriiwydatkw1"))->trigger();
        QVERIFY(okno.Analizy()->Tabela().wiersze.empty());
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
    }

    void pogrupowaneBezPlanow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Planned expenses are switched on and the persons table is shown first; the grouped view
        // must still leave the plan out.
        okno.opcje->SetPokazujPlanowaneWydatki(true);
        okno.PokazTabele(Osoby);
        okno.Wstazka()->Pozycja(QStringLiteral("Wydatkipogrupowanepokategoriach1"))->trigger();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        int danych = 0;
        // Row 0 is the title row. Only data rows with a non-empty second column are counted; there
        // must be three, the seeded expenses, and none may carry the plan's 800,00.
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.RowKind(r) == TRodzajWiersza::Dane && !g.Cells(1, r).isEmpty()) {
                ++danych;
                QVERIFY(g.Cells(2, r) != QStringLiteral("800,00"));
            }
        QCOMPARE(danych, 3);
    }

    void wykresyWidoczneAleWylaczone() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Each chart item stays in the ribbon but cannot be run; the item's name is printed when
        // the check fails.
        for (const char* n : {"Wydatkinadzietygodnia1", "Naconajwicejwydano1", "Skdnajwicejotrzymano1",
                              "Stanyoszczdnociwczasie1"}) {
            QAction* a = okno.Wstazka()->Pozycja(QString::fromUtf8(n));
            QVERIFY2(a && a->isVisible() && !a->isEnabled(), n);
        }
        QToolButton* b = okno.Wstazka()->Przycisk(QStringLiteral("btn_Analiza_WskaznikPozomuOszczedzania"));
        QVERIFY(b && !b->isEnabled());
    }
};

QTEST_MAIN(TestAnalizy)
#include "test_analizy.moc"
