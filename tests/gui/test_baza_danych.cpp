// The ribbon page "Baza danych" on a generated household: shown with Ctrl+F12 and fitting a
// 1280-pixel window, every raw view, the data-location page (also from "Gdzie są moje dane"),
// wiping, default categories, test data, the backup, the SQL console and "Kompresuj".
// With KASOMIR_ZRZUTY naming a folder, a screenshot of every step is saved there.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "db/WidokiSurowe.h"
#include "ui/dialogs/FormKompresuj.h"
#include "ui/dialogs/FormWykonajPolecenieSQL.h"
#include "ui/grid/Grid.h"
#include "ui/pages/StronaBazyDanych.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "util/Opcje.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <memory>

namespace {

// Reads one integer, the first column of the first row of sql, through a read-only connection of
// its own, so the checks see what is on disk rather than the window's lists. Returns -1 when
// opening, preparing or stepping fails or there is no row; a NULL result such as min(Id) on an
// empty table reads as 0.
long long Liczba(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    long long wynik = -1;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            wynik = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    // Closed even after a failed open, because a handle may still have been allocated.
    sqlite3_close(db);
    return wynik;
}

// The values of a query's first column, row by row.
QStringList Kolumna(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    QStringList wynik;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // Collects the first column of every row as text; a failed prepare leaves the list empty,
        // the same as a query that returns no rows.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                wynik << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return wynik;
}

// Runs sql on the file through a writable connection of its own, changing data behind the window's
// back; returns true only when both the open and the statement succeed.
bool Wykonaj(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

}  // namespace

// Tests of the database page; init generates a household of 2000 expenses for each test and opens
// a shown 1280 by 800 main window over it.
class TestBazaDanych : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;
    std::unique_ptr<TDialogiTestowe> fDialogi;
    std::unique_ptr<TFormGlowny> fOkno;
    // Folder for screenshots, taken from KASOMIR_ZRZUTY; when it is empty, Zrzut does nothing.
    QString fZrzuty;
    QStringList fOkna;  // the modal windows shown, by object name

    void Zrzut(QWidget& w, const QString& nazwa) {
        if (fZrzuty.isEmpty()) return;
        QDir().mkpath(fZrzuty);
        w.grab().save(QDir(fZrzuty).filePath(nazwa + QStringLiteral(".png")));
    }
    // The database page brought up with Ctrl+F12, as a user reaches its commands.
    void PokazStroneBazy() {
        // Ctrl+F12 toggles the page, as the first test shows, so pressing it while the page is
        // already up would hide it again.
        if (fOkno->Wstazka()->StronaWidoczna(StronyWstazki::BazaDanych)) return;
        QTest::keyClick(fOkno.get(), Qt::Key_F12, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    void Kliknij(const char* przycisk) {
        // Only buttons named btn_DB_ sit on the database page, so only those bring the page up
        // first; other buttons are clicked on whatever page is shown.
        if (QByteArray(przycisk).startsWith("btn_DB_")) PokazStroneBazy();
        QToolButton* p = OknoTestowe::Przycisk(*fOkno, przycisk);
        // A failed QVERIFY here returns only from this helper; the calling test is marked failed
        // but goes on.
        QVERIFY2(p, przycisk);
        QVERIFY2(p->isEnabled(), przycisk);
        p->click();
        QCoreApplication::processEvents();
    }
    TGrid& G() { return *fOkno->grid_Glowny; }

private Q_SLOTS:
    void init() {
        // The moment given here also names the backup file checked in backupOnCommand: 2014-09-16
        // 08:05 gives "DataFile 2014.09.16 08.05.dat".
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2014, 9, 16), QTime(8, 5))));
        fZrzuty = qEnvironmentVariable("KASOMIR_ZRZUTY");
        const QString cli = qEnvironmentVariable("KASOMIR_CLI");
        if (cli.isEmpty()) QSKIP("KASOMIR_CLI is not set (run the tests through CTest)");
        QDir().mkpath(QFileInfo(fPlik).absolutePath());
        // The household is generated by the command-line tool with a fixed seed, so every run gets
        // the same 2000 expenses.
        QCOMPARE(QProcess::execute(cli, {QStringLiteral("generate"), fPlik, QStringLiteral("--expenses"),
                                         QStringLiteral("2000"), QStringLiteral("--seed"), QStringLiteral("3")}),
                 0);
        // Points the program at the generated file and turns off the check of where the database
        // lies, before the window is created and reads these settings.
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), fPlik);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
        fDialogi = std::make_unique<TDialogiTestowe>();
        fOkna.clear();
        // Modal windows: the console and the compacting dialog are accepted, anything else
        // (the start wizard) closed.
        UstawPokazywanieModalne([this](QDialog& d) {
            fOkna << d.objectName();
            // Sized to at least its minimum size, so that a screenshot shows the whole dialog.
            d.adjustSize();
            d.resize(d.size().expandedTo(d.minimumSize()));
            Zrzut(d, QStringLiteral("okno-") + d.objectName());
            // Only the SQL console and the compacting dialog are accepted; any other dialog counts
            // as closed.
            const bool ok = d.objectName() == QLatin1String("TFormWykonajPolecenieSQL") ||
                            d.objectName() == QLatin1String("TFormKompresuj");
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // Created only after the registry values and the modal hook are in place, so start-up
        // already uses them.
        fOkno = std::make_unique<TFormGlowny>();
        QVERIFY(fOkno->Uruchomiony());
        fOkno->resize(1280, 800);
        fOkno->show();
        QVERIFY(QTest::qWaitForWindowExposed(fOkno.get()));
    }
    void cleanup() {
        // The window is destroyed first, while the modal hook and the dialog stub are still
        // installed; the temporary folder goes last.
        fOkno.reset();
        UstawPokazywanieModalne({});
        fDialogi.reset();
        OknoTestowe::Zakoncz(fKatalog);
    }

    void pageIsHiddenAtStartShownWithCtrlF12AndFits1280() {
        TWstazka& w = *fOkno->Wstazka();
        // Hidden at start; one Ctrl+F12 shows and activates the page, and a second one below hides
        // it again.
        QVERIFY(!w.StronaWidoczna(StronyWstazki::BazaDanych));
        QTest::keyClick(fOkno.get(), Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(w.StronaWidoczna(StronyWstazki::BazaDanych));
        QCOMPARE(w.AktywnaStrona(), StronyWstazki::BazaDanych);
        QCoreApplication::processEvents();
        Zrzut(*fOkno, QStringLiteral("strona"));
        // Every button of the page lies wholly inside the window.
        for (QToolButton* p : w.PrzyciskiStrony(StronyWstazki::BazaDanych)) {
            // The button's rectangle in window coordinates; its right edge must lie left of the
            // window's width.
            const QRect r(p->mapTo(fOkno.get(), QPoint(0, 0)), p->size());
            QVERIFY2(p->isVisible() && r.right() < fOkno->width(), qPrintable(p->objectName()));
        }
        QVERIFY(w.Zakladki()->currentWidget()->sizeHint().width() <= fOkno->width());
        // The menu of the tables, as a user opens it.
        QToolButton* tabele = OknoTestowe::Przycisk(*fOkno, "btn_DB_Tabele");
        QVERIFY(tabele && tabele->isEnabled() && tabele->menu());
        // showMenu does not return until the menu closes, so a timer set beforehand takes the
        // screenshot and closes the menu.
        QTimer::singleShot(300, this, [this, tabele] {
            Zrzut(*tabele->menu(), QStringLiteral("menu-tabele"));
            tabele->menu()->close();
        });
        tabele->showMenu();
        QTest::keyClick(fOkno.get(), Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(!w.StronaWidoczna(StronyWstazki::BazaDanych));
    }

    void everyRawViewShowsItsTableOrView() {
        // Each raw view names either a menu item or a button; menu items are triggered directly,
        // and the rest go through Kliknij.
        const QList<TWidokSurowy> widoki = WidokiSurowe(*fOkno->DB()->PlikiDB());
        for (const TWidokSurowy& w : widoki) {
            PokazStroneBazy();
            if (QAction* a = fOkno->Wstazka()->Pozycja(w.polecenie)) {
                QVERIFY2(a->isEnabled(), qPrintable(w.polecenie));
                a->trigger();
            } else {
                Kliknij(w.polecenie.toUtf8().constData());
            }
            QCOMPARE(fOkno->lbl_Head->text(), w.naglowek);
            const long long wierszy = Liczba(fPlik, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(w.nazwa));
            // A header row plus one row per record, but never fewer than two rows: 0 records give
            // 2 rows, and 2000 give 2001.
            QCOMPARE(G().RowCount(), std::max<int>(2, static_cast<int>(wierszy) + 1));
            QCOMPARE(fOkno->DB()->WyswietlanaTabela(), Pusta);
            if (w.polecenie == QLatin1String("mi_DB_Wydatki")) {
                // The second title shows as Idkategoriawydatki, with only its first letter in
                // upper case.
                QCOMPARE(G().Cells(1, 0), QStringLiteral("Id"));
                QCOMPARE(G().Cells(2, 0), QStringLiteral("Idkategoriawydatki"));
                Zrzut(*fOkno, QStringLiteral("widok-wydatki"));
            }
            if (w.polecenie == QLatin1String("btn_DB_StrukturaBazy")) Zrzut(*fOkno, QStringLiteral("widok-struktura"));
            if (w.polecenie == QLatin1String("mi_DB_vHistoriaPrzychodowRozchodow")) Zrzut(*fOkno, QStringLiteral("widok-v"));
        }
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Teksty().join('\n')));
    }

    // The raw view of the expenses, sorted by clicks on its titles and filtered: amounts compare
    // as numbers ("9,99" before "10,5"), moments as moments even when written without leading
    // zeros, equal values by id; the rows shown and their order are worked out by SQL.
    void rawViewSortsAndFiltersByValueNotText() {
        // A moment as a hand-edited file may hold it, in a year the household fills: as text it
        // would sort after every day of that year's October to December.
        const QString id = QString::number(Liczba(fPlik, QStringLiteral("SELECT min(Id) FROM Wydatki")));
        // The year of the latest expense; SQLite reads the text that strftime returns as an
        // integer.
        const long long rok = Liczba(fPlik, QStringLiteral("SELECT strftime('%Y', max(Data)) FROM Wydatki"));
        // Without expenses after '<year>-10', the unpadded moment would sort the same as text and
        // as time, and the test would prove nothing.
        QVERIFY(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Wydatki WHERE Data > '%1-10'").arg(rok)) > 0);
        // Writes the moment without leading zeros. As text, e.g. '2014-9-5' sorts after
        // '2014-10-...' and '2014-12-...', because '9' is greater than '1'.
        QVERIFY(Wykonaj(fPlik, QStringLiteral("UPDATE Wydatki SET Data = '%1-9-5 8:00' WHERE Id = %2").arg(rok).arg(id)));
        // An SQL expression that gives this row's moment zero-padded and every other row's as
        // stored, so ORDER BY on it yields the true time order the grid must match.
        const QString data = QStringLiteral("CASE WHEN Id = %1 THEN '%2-09-05 08:00' ELSE Data END").arg(id).arg(rok);

        PokazStroneBazy();
        QAction* wydatki = fOkno->Wstazka()->Pozycja(QStringLiteral("mi_DB_Wydatki"));
        QVERIFY(wydatki && wydatki->isEnabled());
        wydatki->trigger();
        QCoreApplication::processEvents();
        auto kolumna = [this](const char* tytul) {
            // Finds a column by its title in row 0, skipping column 0; returns -1 when no title
            // matches.
            for (int k = 1; k < G().ColCount(); ++k)
                if (G().Cells(k, 0) == QLatin1String(tytul)) return k;
            return -1;
        };
        const int ile = kolumna("Ile"), kiedy = kolumna("Data");
        QVERIFY(ile > 0 && kiedy > 0);
        QHeaderView* tytuly = G().Widok()->horizontalHeader();
        auto kliknij = [&](int k) {
            // Clicks the middle of the header section, as a user does to sort by a column.
            QTest::mouseClick(tytuly->viewport(), Qt::LeftButton, {},
                              QPoint(tytuly->sectionViewportPosition(k) + tytuly->sectionSize(k) / 2, tytuly->height() / 2));
            QCoreApplication::processEvents();
        };
        auto pokazane = [this] {
            QStringList idy;
            // Ids of the rows the grid shows, in shown order; column 1 holds Id.
            for (int r : G().VisibleDataRows()) idy << G().Cells(1, r);
            return idy;
        };
        auto zSql = [this](const QString& gdzie, const QString& porzadek) {
            return Kolumna(fPlik, QStringLiteral("SELECT Id FROM Wydatki ") + gdzie + QStringLiteral(" ORDER BY ") + porzadek);
        };

        // The first click sorts up, with ties broken by ascending Id.
        kliknij(ile);
        QCOMPARE(pokazane(), zSql(QString(), QStringLiteral("Ile, Id")));
        // The second click reverses the whole order, ties included, so the expected SQL sorts by
        // Id descending too.
        kliknij(ile);
        QCOMPARE(pokazane(), zSql(QString(), QStringLiteral("Ile DESC, Id DESC")));
        // A new column starts ascending again, and the edited row must still be among the shown
        // rows.
        kliknij(kiedy);
        QCOMPARE(pokazane(), zSql(QString(), data + QStringLiteral(", Id")));
        QVERIFY(pokazane().indexOf(id) >= 0);

        // Filters of both kinds of value, on the sorted rows.
        G().SetFilter(ile, QStringLiteral(">=100 & <200"));
        QCOMPARE(pokazane(), zSql(QStringLiteral("WHERE Ile >= 100 AND Ile < 200"), data + QStringLiteral(", Id")));
        // Up to the day of the middle expense, that day included.
        const QStringList dzien = Kolumna(fPlik, QStringLiteral("SELECT date(%1) FROM Wydatki ORDER BY %1 "
                                                                "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM Wydatki)").arg(data));
        QVERIFY(!dzien.isEmpty());
        // '<=' a day takes in that whole day, so the SQL bound is the next midnight:
        // '<=2014-05-10' matches anything before '2014-05-11'. The amount filter set before still
        // applies.
        G().SetFilter(kiedy, QStringLiteral("<=") + dzien.first());
        QCOMPARE(pokazane(), zSql(QStringLiteral("WHERE Ile >= 100 AND Ile < 200 AND %1 < date('%2', '+1 day')").arg(data, dzien.first()),
                                  data + QStringLiteral(", Id")));
        QVERIFY(!pokazane().isEmpty());
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Teksty().join('\n')));
    }

    void dataLocationFromBothButtons() {
        for (const char* przycisk : {"btn_DB_Pliki", "btn_Kasomir_GdzieSaMojeDane"}) {
            // Cleared first, so the second button cannot pass on rows left over from the first.
            G().Wyczysc();
            Kliknij(przycisk);
            QCOMPARE(fOkno->lbl_Head->text(), QStringLiteral("  Lokalizacja pliku z danymi"));
            QCOMPARE(G().RowCount(), 8);
            QCOMPARE(G().ColCount(), 3);
            QCOMPARE(G().Cells(1, 0), QStringLiteral("Plik"));
            QCOMPARE(G().Cells(2, 0), QStringLiteral("Opis"));
            QCOMPARE(G().Cells(1, 1), fPlik);
            QVERIFY(G().Cells(2, 5).contains(QStringLiteral("System operacyjny znajduje się na dysku: /")));
        }
        Zrzut(*fOkno, QStringLiteral("pliki"));
    }

    void wipeDefaultCategoriesAndTestData() {
        // Wipe: the question, then an empty file and the wizard offered again.
        fDialogi->Odpowiedz(pTak);
        // One answer is queued for the confirmation; afterwards the file has no expenses, and the
        // start-up notice about missing data is switched on again.
        Kliknij("btn_DB_WyczyscWszystkieDane");
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Wydatki")), 0LL);
        QVERIFY(!fOkno->DB()->Kolekcje()->KolekcjeZawierajaDane());
        QVERIFY(fOkno->Opcje()->PokazujKomunikatPrzyStarcieZeNieMaDanych());
        Zrzut(*fOkno, QStringLiteral("po-wyczyszczeniu"));

        // Test data on the empty file: no question.
        const int przed = fDialogi->Ile();
        Kliknij("btn_DB_WpiszDaneTestowe");
        // On an empty file, test data are written without asking, so the box count stays the same.
        QCOMPARE(fDialogi->Ile(), przed);
        QCOMPARE(fOkno->DB()->Kolekcje()->Wydatki().Count(), 21);
        // After the wipe, the 21 test expenses start again from Id 1.
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT min(Id) FROM Wydatki")), 1LL);

        // Default categories on a file with data: wipe it (two questions), then the persons.
        fDialogi->Odpowiedz({pTak, pTak, pTak});
        Kliknij("btn_DB_UtworzPodstawoweKategorie");
        // All three queued answers were used, so each question was really asked.
        QCOMPARE(fDialogi->IleOdpowiedziZostalo(), 0);
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Wydatki")), 0LL);
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Osoby")), 2LL);
        QCOMPARE(fOkno->DB()->Kolekcje()->KategorieWydatki().Count(),
                 static_cast<int>(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM KategorieWydatkow"))));

        // No inside: nothing changes.
        fDialogi->Odpowiedz({pTak, pNie});
        Kliknij("btn_DB_UtworzPodstawoweKategorie");
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Osoby")), 2LL);

        // Wipe and the start wizard.
        fDialogi->Odpowiedz(pTak);
        Kliknij("btn_DB_WyczyscIUruchomKreator");
        // The wizard goes through the modal hook, which records it and rejects it.
        QVERIFY2(fOkna.contains(QStringLiteral("FormKreatorStartowy")), qPrintable(fOkna.join(',')));
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Osoby")), 0LL);
    }

    void backupOnCommand() {
        Kliknij("btn_DB_UtworzKopie");
        QCOMPARE(fDialogi->Ostatni().tytul, Tytuly::Informacja);
        QVERIFY(fDialogi->Ostatni().tekst.startsWith(
            QStringLiteral("Raport z przebiegu tworzenia kopii bazy danych:\r\rPlik bazy danych został skopiowany !!!")));
        // Named from the moment set in init, in the same folder as the data file.
        const QString kopia = QFileInfo(fPlik).absolutePath() + QStringLiteral("/DataFile 2014.09.16 08.05.dat");
        // The copy holds all 2000 generated expenses.
        QCOMPARE(Liczba(kopia, QStringLiteral("SELECT count(*) FROM Wydatki")), 2000LL);
    }

    void sqlConsole() {
        // Filled in as a user would: a ready statement from the menu and one typed over two lines.
        fOkno->StronaBazyDanych()->PrzedPokazaniemKonsoli = [](TFormWykonajPolecenieSQL& k) {
            QAction* osoby = nullptr;
            // The second loop runs after the first, so Planowane płatności wins over Plany when
            // the menu has both.
            for (QAction* a : k.pm_Polecenia->actions())
                if (a->text() == QLatin1String("Plany")) osoby = a;
            for (QAction* a : k.pm_Polecenia->actions())
                if (a->text() == QStringLiteral("Planowane płatności")) osoby = a;
            QVERIFY(osoby);
            osoby->trigger();
            // Appended after the chosen statement and spread over two lines; the report below
            // shows it on one line.
            k.mmo_PoleceniaSQL->appendPlainText(QStringLiteral("UPDATE Wydatki\nSET Ile = 1 WHERE Id = 1"));
        };
        Kliknij("btn_DB_WykonajPoleceniaSQL");
        QVERIFY(fOkna.contains(QStringLiteral("TFormWykonajPolecenieSQL")));
        // One box says what each statement did.
        QCOMPARE(fDialogi->Ile(), 1);
        QCOMPARE(fDialogi->Ostatni().tytul, Tytuly::Informacja);
        QVERIFY2(fDialogi->Ostatni().tekst.contains(QStringLiteral("UPDATE Wydatki SET Ile = 1 WHERE Id = 1;\r    zmieniono: 1 wiersz")),
                 qPrintable(fDialogi->Ostatni().tekst));
        // The statement picked from the menu left the file with no plans, and the UPDATE changed
        // the amount of expense 1.
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Plany")), 0LL);
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT CAST(Ile AS INTEGER) FROM Wydatki WHERE Id = 1")), 1LL);
        // The lists were read again.
        QCOMPARE(fOkno->DB()->Kolekcje()->Plany().Count(), 0);
        // The window's own list holds the new amount as well, so the tables were read again after
        // the statements ran.
        for (const auto& w : fOkno->DB()->Kolekcje()->Wydatki())
            if (w->Id() == 1) QCOMPARE(w->Ile(), 1.0);

        // The console no longer asks for a restart: it reads every table again itself.
        TFormWykonajPolecenieSQL konsola(*fOkno->DB()->PlikiDB());
        for (QLabel* l : konsola.findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("uruchomić program")), qPrintable(l->text()));

        // A query typed into the console shows its rows in the grid, as a raw view does.
        const int boxes = fDialogi->Ile();
        fOkno->StronaBazyDanych()->PrzedPokazaniemKonsoli = [](TFormWykonajPolecenieSQL& k) {
            k.mmo_PoleceniaSQL->setPlainText(QStringLiteral("SELECT Id, Ile AS Kwota FROM Wydatki WHERE Id <= 3 ORDER BY Id DESC;"));
        };
        Kliknij("btn_DB_WykonajPoleceniaSQL");
        // A SELECT still raises one box, which gives the row count.
        QCOMPARE(fDialogi->Ile(), boxes + 1);
        QVERIFY2(fDialogi->Ostatni().tekst.contains(QStringLiteral("wynik: 3 wiersze")), qPrintable(fDialogi->Ostatni().tekst));
        QCOMPARE(fOkno->lbl_Head->text(), QStringLiteral("Wynik polecenia SQL"));
        // A title row plus three rows, in the query's descending order: Id 3 first and Id 1 last.
        QCOMPARE(G().RowCount(), 4);
        QCOMPARE(G().Cells(1, 0), QStringLiteral("Id"));
        QCOMPARE(G().Cells(2, 0), QStringLiteral("Kwota"));
        QCOMPARE(G().Cells(1, 1), QStringLiteral("3"));
        QCOMPARE(G().Cells(1, 3), QStringLiteral("1"));
        Zrzut(*fOkno, QStringLiteral("konsola-select"));

        // With an unsaved table the console does not open.
        fOkna.clear();
        fOkno->DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(true);
        // Unsaved expenses stop the console before any dialog is shown: the hook records nothing,
        // and an error box lists the unsaved tables.
        Kliknij("btn_DB_WykonajPoleceniaSQL");
        QVERIFY(fOkna.isEmpty());
        QCOMPARE(fDialogi->Ostatni().tytul, Tytuly::Blad);
        QVERIFY(fDialogi->Ostatni().tekst.startsWith(
            QStringLiteral("Przed wykonywaniem poleceń SQL wszystkie tabele muszą być zapisane !!!\rNiezapisane tabele: ")));
        fOkno->DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(false);
    }

    void compactingFromTheExpensePage() {
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(fPlik.toUtf8().constData(), &db), SQLITE_OK);
            // All incomes are deleted through a separate connection, so the compaction has space
            // to give back and the file must shrink.
            QCOMPARE(sqlite3_exec(db, "DELETE FROM Przychody;", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        const qint64 przed = QFileInfo(fPlik).size();
        Kliknij("btn_Wydatki_Kompresuj");
        QVERIFY(fOkna.contains(QStringLiteral("TFormKompresuj")));
        QCOMPARE(fDialogi->Ostatni().tytul, Tytuly::Informacja);
        // With the copy box left at its default, the report names the copy taken before
        // compacting.
        QVERIFY2(fDialogi->Ostatni().tekst.contains(QStringLiteral("Kopia bazy danych sprzed kompresji: ")),
                 qPrintable(fDialogi->Ostatni().tekst));
        QVERIFY(QFileInfo(fPlik).size() < przed);
        // Compacting keeps every expense.
        QCOMPARE(Liczba(fPlik, QStringLiteral("SELECT count(*) FROM Wydatki")), 2000LL);

        // The income page's button, without the copy this time.
        fOkna.clear();
        fOkno->PokazTabele(Przychody);
        // The number of copies present before the second compaction, used below to show that none
        // is added.
        const int kopii = QDir(QFileInfo(fPlik).absolutePath()).entryList({QStringLiteral("DataFile *.dat")}).size();
        // Replaces the hook: only TFormKompresuj is accepted, with its copy box unchecked. A
        // heading other than the income table's is added to fOkna, so the comparison below fails.
        UstawPokazywanieModalne([this](QDialog& d) {
            fOkna << d.objectName();
            auto* k = qobject_cast<TFormKompresuj*>(&d);
            if (!k) return int(QDialog::Rejected);
            if (k->lbl_Naglowek->text() != QStringLiteral("  Tabela Przychody")) fOkna << k->lbl_Naglowek->text();
            k->cb_UtworzKopie->setChecked(false);
            return int(QDialog::Accepted);
        });
        Kliknij("btn_Przychody_Kompresuj");
        QCOMPARE(fOkna, QStringList{QStringLiteral("TFormKompresuj")});
        QVERIFY(fDialogi->Ostatni().tekst.startsWith(QStringLiteral("Baza danych została skompresowana !!!")));
        QVERIFY(!fDialogi->Ostatni().tekst.contains(QStringLiteral("Kopia bazy danych")));
        QCOMPARE(QDir(QFileInfo(fPlik).absolutePath()).entryList({QStringLiteral("DataFile *.dat")}).size(), kopii);
    }
};

QTEST_MAIN(TestBazaDanych)
#include "test_baza_danych.moc"
