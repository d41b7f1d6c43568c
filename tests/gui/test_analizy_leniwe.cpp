// The analysis tables that the grid reads from the table on demand show exactly what the tables
// written cell by cell as text show: every table command of a generated household, for all
// entries, a year and a month where the command takes them, as shown and sorted by each column
// both ways — texts, displayed texts, colours, merged cells, the footer, the export of the grid
// as shown and searches.  The ratio bars follow their rows through sorting.

#include "analysis/TabeleAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridModel.h"
#include "ui/pages/Analizy.h"
#include "ui/pages/Eksport.h"
#include "ui/window/OknoGlowne.h"

#include "OknoTestowe.h"

#include <QProcess>

#include <functional>

namespace {

QString Kolor(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); }

// Everything the grid shows, one line per cell, hidden columns included; then the merged cells,
// the export of the grid as shown and a few searches.
QStringList Obraz(const TGrid& g) {
    const TGridModel& m = g.Model();
    QStringList t;
    t << QStringLiteral("rows %1 cols %2 shown %3 sort %4%5 footer %6")
             .arg(m.RowCount())
             .arg(m.ColCount())
             .arg(m.VisibleDataRowCount())
             .arg(m.SortColumn())
             .arg(m.SortAscending() ? '+' : '-')
             .arg(m.FooterRow());
    for (int w : m.ShownRows())
        for (int k = 0; k < m.ColCount(); ++k) {
            const TWygladPelny a = m.Appearance(k, w);
            t << QStringLiteral("%1,%2 [%3] [%4] [%5] %6 %7 %8 %9 %10")
                     .arg(w)
                     .arg(k)
                     .arg(m.Cells(k, w), m.DisplayText(k, w), m.Hint(k, w), Kolor(a.tlo), Kolor(a.kolorTekstu))
                     .arg(a.pogrubienie)
                     .arg(int(a.wyrownanie))
                     .arg(a.pasek)
                     .arg(int(m.RowKind(w)));
        }
    for (const TScalenie& s : m.Merges())
        t << QStringLiteral("merge %1,%2 %3x%4").arg(s.kol).arg(s.wiersz).arg(s.ileKolumn).arg(s.ileWierszy);
    for (const auto& wiersz : m.ShownMatrix(false)) t << QStringList(wiersz.begin(), wiersz.end()).join(u'|');
    return t;
}

QStringList Eksport(const TFormGlowny& okno) {
    QStringList t;
    const TWidokTabeli opis = TEksport::OpisGridu(*okno.grid_Glowny, QStringLiteral("T"), &okno.Analizy()->Tabela());
    for (const auto& wiersz : opis.wiersze) {
        QStringList linia;
        for (const TKomorkaEksportu& c : wiersz)
            linia << QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(int(c.rodzaj))
                         .arg(c.tekst)
                         .arg(c.wartosc, 0, 'g', 17)
                         .arg(c.pogrubiona)
                         .arg(int(c.wyrownanie));
        t << linia.join(u'|');
    }
    for (const TScalenieKomorek& s : opis.scalenia)
        t << QStringLiteral("scalenie %1,%2 %3x%4").arg(s.kolumna).arg(s.wiersz).arg(s.kolumn).arg(s.wierszy);
    return t;
}

}  // namespace

class TestAnalizyLeniwe : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

    // The ratio bar drawn in each cell of the lazy grid is the bar of the per cent the cell shows.
    static void SprawdzPaski(TFormGlowny& okno) {
        const TGrid& g = *okno.grid_Glowny;
        for (int w : g.Model().VisibleDataRows())
            for (int k = 0; k < g.ColCount(); ++k) {
                const TKomorkaAnalizy* c = okno.Analizy()->KomorkaTabeli(k, w);
                if (!c || c->rodzaj != TKomorkaAnalizy::Rodzaj::Pasek) continue;
                QCOMPARE(c->TekstGridu(), g.Cells(k, w));
            }
    }

    // The table as shown, then sorted by each column both ways where a click sorts it.
    static QStringList Odmiany(TFormGlowny& okno, bool leniwe) {
        TGrid& g = *okno.grid_Glowny;
        QStringList t = Obraz(g) << Eksport(okno);
        if (leniwe) SprawdzPaski(okno);
        if (!g.SortOnClick()) return t;
        for (int kol : g.Model().VisibleColumns())
            for (bool rosnaco : {true, false}) {
                g.Model().SortByColumn(kol, rosnaco);
                t << Obraz(g) << Eksport(okno);
                for (const QString& szukany : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("2,5")}) {
                    const QPoint p = g.Model().Find(szukany, TOpcjeSzukania{}, 0, 0);
                    t << QStringLiteral("find %1: %2,%3").arg(szukany).arg(p.x()).arg(p.y());
                }
                if (leniwe) SprawdzPaski(okno);
            }
        return t;
    }

    static void Porownaj(TFormGlowny& okno, const QString& opis, const std::function<void()>& pokaz) {
        okno.Analizy()->UstawLeniwe(false);
        pokaz();
        const QStringList tekstowy = Odmiany(okno, false);
        okno.Analizy()->UstawLeniwe(true);
        pokaz();
        const QStringList leniwy = Odmiany(okno, true);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(leniwy.size() == tekstowy.size(), qPrintable(opis));
        for (qsizetype i = 0; i < leniwy.size(); ++i)
            if (leniwy[i] != tekstowy[i]) QVERIFY2(leniwy[i] == tekstowy[i], qPrintable(opis + ": " + leniwy[i] + " / " + tekstowy[i]));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime::currentDateTime()));
        QDir().mkpath(QFileInfo(fPlik).absolutePath());
        const QString cli = qEnvironmentVariable("KASOMIR_CLI");
        QProcess p;
        p.start(cli, {QStringLiteral("generate"), fPlik, QStringLiteral("--expenses"), QStringLiteral("600"),
                      QStringLiteral("--seed"), QStringLiteral("28")});
        QVERIFY2(p.waitForFinished(60000) && p.exitCode() == 0, qPrintable(cli + QString::fromUtf8(p.readAllStandardError())));
        OknoTestowe::PrzygotujPlik(fPlik, {});
    }
    void cleanupTestCase() { OknoTestowe::Zakoncz(fKatalog); }

    // Every table command for all entries, for a year and for a month where it takes them, and
    // the per-category tables for the first and the last category offered.
    void kazdaTabela() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        TAnaliza& a = *okno.DB()->Analiza();
        QVERIFY(okno.DB()->Kolekcje()->Wydatki().Count() >= 600);
        const TListaLat lata = a.LataWpisow(Wydatki);
        const QStringList miesiace = a.MiesiaceWpisow(Wydatki);
        QVERIFY(!lata.empty() && !miesiace.isEmpty());
        int pokazanych = 0;
        for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
            std::vector<std::pair<QString, TOkres>> okresy{{QStringLiteral("all"), TOkres::Wszystko()}};
            if (p.okres) okresy.push_back({QString::number(lata.front()), TOkres::WRoku(lata.front())});
            if (p.miesiac) okresy.push_back({miesiace.value(miesiace.size() / 2), TOkres::WMiesiacu(miesiace.value(miesiace.size() / 2))});
            const int ktore = p.kategoria ? 2 : 1;
            for (int kategoria = 0; kategoria < ktore; ++kategoria) {
                okno.Analizy()->ZapytajOKategorie = [kategoria](const QStringList& k) {
                    return kategoria == 0 ? k.value(0) : k.value(k.size() - 1);
                };
                for (const auto& [nazwa, okres] : okresy) {
                    Porownaj(okno, p.nazwa + QLatin1Char(' ') + nazwa, [&] { okno.Analizy()->WykonajPolecenie(p.nazwa, okres); });
                    if (QTest::currentTestFailed()) return;
                    if (okno.grid_Glowny->RowCount() > 3) ++pokazanych;
                }
            }
        }
        // The household fills most tables: the comparison is not one of empty grids.
        QVERIFY2(pokazanych >= 25, qPrintable(QString::number(pokazanych)));
    }

    // A ranking of every expense is read from the table: none of its rows holds texts.
    void rankingBezTekstow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        okno.Analizy()->WykonajPolecenie(QStringLiteral("WydatkiMalejaco"));
        const TGridModel& m = okno.grid_Glowny->Model();
        const int danych = int(okno.Analizy()->Tabela().wiersze.size());
        QVERIFY(danych >= 600);
        for (int w = 1; w <= danych; ++w) QVERIFY(m.IsSourceRow(w));
        QVERIFY(!m.IsSourceRow(m.FooterRow()));
        // Sorted the other way, the first row shows the smallest expense with its bar.
        okno.grid_Glowny->Model().SortByColumn(1, true);
        const TKomorkaAnalizy* pasek = okno.Analizy()->KomorkaTabeli(3, 1);
        QVERIFY(pasek);
        QCOMPARE(pasek->TekstGridu(), m.Cells(3, 1));
        QCOMPARE(okno.Analizy()->KomorkaTabeli(1, 1)->wartosc, okno.Analizy()->Tabela().wiersze.back().komorki[1].wartosc);
        // KASOMIR_GRID_ZRZUTY=FOLDER keeps a picture of the sorted ranking, to be looked at.
        const QString folder = qEnvironmentVariable("KASOMIR_GRID_ZRZUTY");
        if (folder.isEmpty()) return;
        okno.resize(1182, 666);
        okno.show();
        QCoreApplication::processEvents();
        QVERIFY(okno.grab().save(folder + QStringLiteral("/ranking_rosnaco.png")));
    }
};

QTEST_MAIN(TestAnalizyLeniwe)
#include "test_analizy_leniwe.moc"
