// The views that let the grid format their cells on demand show exactly what the views that
// write every cell as text show: every view of every table of a generated household, as filled,
// sorted by each column both ways and filtered by the header menus — texts, displayed texts,
// hints, colours, bars, check boxes, the export matrix, searches, the header menus and the
// status bar.  The two modes are filled alternately in one window over one data file.

#include "collections/KolekcjeDanych.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridModel.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/WidokiWpisow.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"

#include "GospodarstwoWygenerowane.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTabBar>

#include <functional>

namespace {

// Record i has the texts "r<i>c<k>" and a bar of 10 * i per cent in source column 3.
class TZrodloTestowe : public IZrodloWierszy {
public:
    QString Tekst(int kolZrodla, int rekord) const override {
        return QStringLiteral("r%1c%2").arg(rekord).arg(kolZrodla);
    }
    bool Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const override {
        if (kolZrodla != 3) return false;
        procent = 10.0 * rekord;
        kolor = Qt::red;
        return true;
    }
};

QString Kolor(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); }

// Everything the grid shows of its rows, one line per cell, hidden columns included.
QStringList Obraz(const TGrid& g) {
    const TGridModel& m = g.Model();
    QStringList t;
    t << QStringLiteral("rows %1 cols %2 shown %3 sort %4%5")
             .arg(m.RowCount())
             .arg(m.ColCount())
             .arg(m.VisibleDataRowCount())
             .arg(m.SortColumn())
             .arg(m.SortAscending() ? '+' : '-');
    for (int w : m.ShownRows())
        for (int k = 0; k < m.ColCount(); ++k) {
            const TWygladPelny a = m.Appearance(k, w);
            t << QStringLiteral("%1,%2 [%3] [%4] [%5] %6 %7 %8 %9 %10 %11 %12")
                     .arg(w)
                     .arg(k)
                     .arg(m.Cells(k, w), m.DisplayText(k, w), m.Hint(k, w), Kolor(a.tlo), Kolor(a.kolorTekstu))
                     .arg(a.pasek)
                     .arg(a.wartoscPaska)
                     .arg(Kolor(a.kolorPaska))
                     .arg(a.poleWyboru)
                     .arg(a.znacznik)
                     .arg(int(m.RowKind(w)));
        }
    for (const auto& wiersz : m.ShownMatrix(false)) t << QStringList(wiersz.begin(), wiersz.end()).join(u'|');
    for (const QString& szukany : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("2024")}) {
        const QPoint p = m.Find(szukany, TOpcjeSzukania{}, 0, 0);
        t << QStringLiteral("find %1: %2,%3").arg(szukany).arg(p.x()).arg(p.y());
    }
    return t;
}

}  // namespace

class TestWidokLeniwy : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

    // The grid as the view shows it, then sorted by each column shown both ways, then filtered
    // by the first and the last value of each header menu.
    static QStringList Odmiany(TFormGlowny& okno) {
        TGrid& g = *okno.grid_Glowny;
        QStringList t = Obraz(g);
        t << okno.PasekStanu()->Tekst(1);
        TWidokiWpisow* v = okno.WidokiWpisow();
        const bool wydatki = okno.DB()->WyswietlanaTabela() == Wydatki;
        if (wydatki)
            for (int kol : {3, 4, 5, 6})
                if (QMenu* m = v->MenuNaglowka(kol))
                    for (QAction* a : m->actions()) t << QStringLiteral("menu %1: %2").arg(kol).arg(a->text());
        for (int kol : g.Model().VisibleColumns()) {
            if (kol < 1) continue;
            for (bool rosnaco : {true, false}) {
                g.Model().SortByColumn(kol, rosnaco);
                t << Obraz(g);
            }
        }
        if (wydatki)
            for (int kol : {3, 4, 5, 6}) {
                QMenu* m = v->MenuNaglowka(kol);
                if (!m) continue;
                QList<QAction*> wartosci;
                for (QAction* a : m->actions())
                    if (a->isCheckable()) wartosci << a;
                if (wartosci.isEmpty()) continue;
                for (QAction* a : {wartosci.first(), wartosci.last()}) {
                    a->trigger();
                    t << QStringLiteral("filter %1 %2").arg(kol).arg(a->text()) << Obraz(g)
                      << okno.PasekStanu()->Tekst(1);
                    v->UsunFiltr(kol);
                }
            }
        return t;
    }

    // The view brought up by `pokaz` in both modes, compared line by line.
    static void Porownaj(TFormGlowny& okno, const std::function<void()>& pokaz) {
        okno.Widoki()->UstawLeniwe(false);
        pokaz();
        const QStringList tekstowy = Odmiany(okno);
        okno.Widoki()->UstawLeniwe(true);
        pokaz();
        const QStringList leniwy = Odmiany(okno);
        QCOMPARE(leniwy.size(), tekstowy.size());
        for (qsizetype i = 0; i < leniwy.size(); ++i)
            if (leniwy[i] != tekstowy[i]) QCOMPARE(leniwy[i], tekstowy[i]);
    }

private Q_SLOTS:
    // Rows of a source read their texts and bars from it; a column inserted among them is empty;
    // writing a cell or an attribute turns the row into an ordinary one that keeps the rest of its
    // texts and its bar; emptying rows drops the source's texts.
    void wierszeZeZrodla() {
        TGridModel m;
        m.SetColCount(4);
        m.SetRowCount(2);
        m.SetCells(1, 0, QStringLiteral("A"));
        m.SetRowSource(std::make_shared<TZrodloTestowe>(), {-1, 1, 2, 3});
        m.SetSourceRows(1, 3);
        QCOMPARE(m.RowCount(), 4);
        QCOMPARE(m.Cells(1, 0), QStringLiteral("A"));
        QCOMPARE(m.Cells(2, 3), QStringLiteral("r2c2"));
        QVERIFY(m.HasProgress(3, 2));
        QCOMPARE(m.ProgressValue(3, 2), 10.0);
        m.InsertCols(2, 1);
        QCOMPARE(m.Cells(2, 1), QString());
        QCOMPARE(m.Cells(3, 1), QStringLiteral("r0c2"));
        m.SetSourceColumn(2, 1);
        QCOMPARE(m.Cells(2, 1), QStringLiteral("r0c1"));

        QVERIFY(m.IsSourceRow(3));
        m.SetCells(1, 3, QStringLiteral("nowy"));
        QVERIFY(!m.IsSourceRow(3));
        QCOMPARE(m.Row(3), (QStringList{QString(), QStringLiteral("nowy"), QStringLiteral("r2c1"),
                                        QStringLiteral("r2c2"), QStringLiteral("r2c3")}));
        QCOMPARE(m.ProgressValue(4, 3), 20.0);
        m.SetCellColor(1, 1, Qt::blue);
        QVERIFY(!m.IsSourceRow(1));
        QCOMPARE(m.CellBackground(1, 1), QColor(Qt::blue));
        QCOMPARE(m.Cells(3, 1), QStringLiteral("r0c2"));
        m.ClearRows(2, 1);
        QCOMPARE(m.Row(2), QStringList(5, QString()));
        // The same text written again leaves the row a row of the source.
        m.SetSourceRows(1, 1, 7);
        m.SetCells(3, 1, QStringLiteral("r7c2"));
        QVERIFY(m.IsSourceRow(1));

        m.SortByColumn(1, false);
        QCOMPARE(m.Cells(1, 1), QStringLiteral("r7c1"));
        m.SetFilter(1, QStringLiteral("(=\"nowy\")"));
        QCOMPARE(m.VisibleDataRows(), std::vector<int>{2});
        m.Wyczysc();
        QVERIFY(!m.RowSource());
    }

    void initTestCase() { GospodarstwoWygenerowane::Przygotuj(fKatalog, fPlik, 300, 28); }
    void cleanupTestCase() { OknoTestowe::Zakoncz(fKatalog); }

    void wydatkiIPrzychody_data() {
        QTest::addColumn<int>("tabela");
        QTest::newRow("wydatki") << int(Wydatki);
        QTest::newRow("przychody") << int(Przychody);
    }
    // Every view of the two tables: all entries, each split with its first, middle and last tab,
    // the month split grouped by category, and a date range.
    void wydatkiIPrzychody() {
        QFETCH(int, tabela);
        const TTabele t = TTabele(tabela);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        QVERIFY(okno.DB()->Kolekcje()->Wydatki().Count() >= 300);
        TWidokiWpisow* v = okno.WidokiWpisow();
        Porownaj(okno, [&] { v->PokazWszystkie(t); });
        using TPodzial = std::function<void()>;
        const QList<TPodzial> podzialy = {
            [&] { v->PodzielNaMiesiace(t); },
            [&] { v->PodzielNaMiesiace(t, true); },
            [&] { v->PodzielPoKategoriach(t); },
            [&] { v->PodzielPoKategoriachOszczednosci(t); },
        };
        for (const TPodzial& podziel : podzialy) {
            if (t == Przychody && &podziel == &podzialy[1]) continue;  // grouping is the expenses' view
            podziel();
            const int ile = okno.ts_Zakladki->count();
            for (int zakladka : {0, ile / 2, ile - 1}) {
                if (zakladka < 0) continue;
                Porownaj(okno, [&] {
                    podziel();
                    okno.ts_Zakladki->setCurrentIndex(zakladka);
                });
                if (QTest::currentTestFailed()) return;
            }
        }
        if (t == Wydatki) {
            const TDateTime dzis = TDateTime::Dzisiaj();
            Porownaj(okno, [&] { v->PokazWydatkiZPrzedzialu(TDateTime(dzis.Wartosc() - 400), dzis); });
        }
    }

    // The snapshot a view keeps is taken again after any change of the data, whichever way it
    // came: each change below is followed by the view shown again in both modes.
    void zmianyDanych() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        TKolekcjeDanych* k = okno.DB()->Kolekcje();
        TWidokiWpisow* v = okno.WidokiWpisow();
        v->PokazWszystkie(Wydatki);  // the snapshot taken
        const QList<std::pair<const char*, std::function<void()>>> zmiany = {
            {"amount", [&] { k->Wydatki()[3]->SetIle(k->Wydatki()[3]->Ile() + 1.25); }},
            {"date", [&] { k->Wydatki()[4]->SetData(TDateTime::Dzisiaj()); }},
            {"marked deleted", [&] { k->Wydatki()[5]->SetZmiany(Usunieto); }},
            {"added", [&] {
                 k->Wydatki().Dodaj(100000, k->Wydatki()[0]->IdKategoriaWydatki(), 12.34, k->Wydatki()[0]->IdKategoriaOszczednosci(),
                                    TDateTime::Dzisiaj(), k->Wydatki()[0]->IdOsoba(), QStringLiteral("nowy"), Dodano, QString(), false);
             }},
            {"category renamed", [&] { k->KategorieWydatki()[0]->SetOpis(QStringLiteral("Zmieniona nazwa")); }},
            {"person renamed", [&] { k->Osoby()[0]->SetImie(QStringLiteral("Inne")); }},
            {"removed from the list", [&] { k->Wydatki().Delete(7); }},
        };
        // The view as filled and its status bar (sorting and filtering are the other cases' work).
        auto pokaz = [&](bool leniwe) {
            okno.Widoki()->UstawLeniwe(leniwe);
            okno.PokazTabele(Osoby);
            v->PokazWszystkie(Wydatki);
            return Obraz(*okno.grid_Glowny) << okno.PasekStanu()->Tekst(1) << okno.lbl_Head2->text();
        };
        for (const auto& [nazwa, zmien] : zmiany) {
            zmien();
            const QStringList tekstowy = pokaz(false);
            const QStringList leniwy = pokaz(true);
            QVERIFY2(leniwy.size() == tekstowy.size(), nazwa);
            for (qsizetype i = 0; i < leniwy.size(); ++i)
                if (leniwy[i] != tekstowy[i]) QVERIFY2(leniwy[i] == tekstowy[i], qPrintable(QString::fromUtf8(nazwa) + QStringLiteral(": ") + leniwy[i] + QStringLiteral(" / ") + tekstowy[i]));
        }
    }

    void inneTabele_data() {
        QTest::addColumn<int>("tabela");
        for (TTabele t : {Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci,
                          HistoriaPrzelewow, ZleceniaStaleWydatki, ZleceniaStalePrzychody, HistoriaZlecenStalychWydatki,
                          HistoriaZlecenStalychPrzychody, StanyOszczednosci, PrzychodyIRozchody})
            QTest::newRow(qPrintable(QString::number(int(t)))) << int(t);
    }
    // The tables written as text in both modes stay the same (they are compared all the same, so
    // that a table moved to records later is held to its texts).
    void inneTabele() {
        QFETCH(int, tabela);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        Porownaj(okno, [&] {
            okno.Widoki()->WypelnijTabele(TTabele(tabela));
            okno.Widoki()->UstawGridDlaTabeli(TTabele(tabela));
        });
    }
};

QTEST_MAIN(TestWidokLeniwy)
#include "test_widok_leniwy.moc"
