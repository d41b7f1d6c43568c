// The window of the bank-statement import: each sample statement shown with its layout applied
// (Polish letters, amounts, dates, pending rows unchecked), the category question, validation that
// keeps the window open, and the whole command from the main window with the automatic saves on.
// With KASOMIR_ZRZUTY set to a folder, a picture of each statement's window is saved there.

#include "collections/KolekcjeDanych.h"
#include "io/CzytnikCSV.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormDodajEdytujKategorie.h"
#include "ui/dialogs/FormImporterPlikowCSV.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "util/Opcje.h"

#include "DialogiTestowe.h"
#include "GospodarstwoWyciagow.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Joins the KASOMIR_TEST_DATA folder with "/wyciagi/" and the given name; every sample-based test
// needs that variable set to find its file.
QString Wyciag(const char* nazwa) {
    return qEnvironmentVariable("KASOMIR_TEST_DATA") + QStringLiteral("/wyciagi/") + QString::fromUtf8(nazwa);
}

// Counts the grid rows whose selection cell is Qt::Checked; the bool comparison adds 0 or 1 per
// row. Every row must have an item in the kWybor column, or the call dereferences null.
int Wybrane(const QTableWidget& g) {
    int n = 0;
    for (int r = 0; r < g.rowCount(); ++r) n += g.item(r, TFormImporterPlikowCSV::kWybor)->checkState() == Qt::Checked;
    return n;
}

// Finds a grid row by the number in the kNr column rather than by position. Grid rows do not
// follow the file's rows: the first sample's preview has 10 rows yet file row 18 is looked up.
// Returns -1 when no row carries that number; callers that index with the result without checking
// rely on it being there.
int WierszPliku(const QTableWidget& g, int nr) {
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.item(r, TFormImporterPlikowCSV::kNr)->text() == QString::number(nr)) return r;
    return -1;
}

}  // namespace

// Each test runs between init() and cleanup(), so it gets a fresh temporary folder and a database
// file rebuilt from the same household commands.
class TestImportWyciaguOkno : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Path of the database file that init() prepares; tests reopen it with a new TProjektDB after
    // a main window has closed, to check what was really written.
    QString fPlik;
    // Project database on fPlik used by the windows built directly in tests. Tests that rewrite
    // the file or let TFormGlowny open it reset this first.
    std::unique_ptr<TProjektDB> fDb;

private Q_SLOTS:
    // Order matters: Rozpocznij fills fKatalog and fPlik, PrzygotujPlik then runs the household's
    // commands on that file, and only after that is TProjektDB opened, so it reads the prepared
    // data.
    void init() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 6, 30), QTime(12, 0))));
        OknoTestowe::PrzygotujPlik(fPlik, bazatestowa::PoleceniaGospodarstwaWyciagow());
        fDb = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
    }
    // The database is released before Zakoncz removes the folder that holds its file.
    void cleanup() {
        fDb.reset();
        OknoTestowe::Zakoncz(fKatalog);
    }

    // One row per sample statement. "wiersz" and "oczekujacy" are numbers in the file's kNr
    // column, not grid positions; "wierszy" counts grid rows and "wybranych" those checked.
    void KazdyUkladWPodgladzie_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("uklad");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<int>("wybranych");
        QTest::addColumn<int>("wiersz");  // a row of the file to look at
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("kiedy");
        QTest::addColumn<QString>("komentarz");
        QTest::addColumn<int>("oczekujacy");  // a pending row (no amount), 0 when none
        // First sample: 10 preview rows, 7 checked; file row 14 is a rent transfer of -1250,00,
        // and file row 16 has no amount, so it must be left unchecked.
        QTest::newRow("mbank") << "mbank_lista_operacji.csv" << "Układ: mBank - Lista operacji" << 10 << 7 << 14
                               << "-1250,00" << "2024-03-05 00:00"
                               << "PRZELEW WYCHODZĄCY Spółdzielnia Lipowa CZYNSZ MARZEC" << 16;
        // Zero in the last column: this sample has no pending row, so the pending checks are
        // skipped for it.
        QTest::newRow("pko") << "pko_historia_rachunku.csv" << "Układ: PKO BP - Historia rachunku" << 7 << 6 << 3
                             << "-56,78" << "2024-04-03 00:00"
                             << "Tytuł: 000498849 74230784093 Lokalizacja: Adres: LIDL GRÓJECKA Miasto: WARSZAWA Kraj: POLSKA"
                             << 0;
        QTest::newRow("ing") << "ing_lista_transakcji.csv" << "Układ: ING - Lista transakcji" << 8 << 6 << 15 << "150,00"
                             << "2024-05-10 00:00" << "ZOFIA ŻÓŁTOWSKA zwrot za prezent dla mamy" << 14;
        QTest::newRow("millennium") << "millennium_historia_transakcji.csv" << "Układ: Millennium - Historia transakcji"
                                    << 7 << 6 << 2 << "3900,00" << "2024-06-03 00:00"
                                    << "PRZELEW PRZYCHODZĄCY Grażyna Nowak-Śliwińska Wynagrodzenie, czerwiec" << 8;
    }
    // Opens each sample in a fresh window and checks the layout the window recognised, how many
    // rows it shows and checks, one row's amount, date, comment and person, and that a row without
    // an amount is unchecked with a "brak kwoty" remark.
    void KazdyUkladWPodgladzie() {
        QFETCH(QString, plik);
        QFETCH(QString, uklad);
        QFETCH(int, wierszy);
        QFETCH(int, wybranych);
        QFETCH(int, wiersz);
        QFETCH(QString, kwota);
        QFETCH(QString, kiedy);
        QFETCH(QString, komentarz);
        QFETCH(int, oczekujacy);
        // Created before the window so any message raised while the file is read is counted by
        // Ile(); each check below expects none.
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.resize(1280, 800);
        okno.OtworzPlik(Wyciag(plik.toUtf8().constData()));
        QCOMPARE(okno.lbl_Uklad->text(), uklad);
        const QTableWidget& g = *okno.grid_Import_Podglad;
        QCOMPARE(g.rowCount(), wierszy);
        QCOMPARE(Wybrane(g), wybranych);
        const int r = WierszPliku(g, wiersz);
        QVERIFY(r >= 0);
        QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKwota)->text(), kwota);
        QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKiedy)->text(), kiedy);
        QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKomentarz)->text(), komentarz);
        // Every sample expects the same person in the kKto column.
        QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKto)->text(), QStringLiteral("Zofia Wiśniewska"));
        if (oczekujacy) {
            const int p = WierszPliku(g, oczekujacy);
            QCOMPARE(g.item(p, TFormImporterPlikowCSV::kWybor)->checkState(), Qt::Unchecked);
            QVERIFY(g.item(p, TFormImporterPlikowCSV::kUwagi)->text().contains(QStringLiteral("brak kwoty")));
        }
        // The button is on here because rows are checked; with none checked it is off, as the
        // re-import test shows.
        QVERIFY(okno.btn_OK->isEnabled());
        QCOMPARE(dialogi.Ile(), 0);
        // Screenshots are optional: the window is shown and waited for, columns fitted to their
        // text, and a short wait lets it paint before grab().
        const QString zrzuty = qEnvironmentVariable("KASOMIR_ZRZUTY");
        if (!zrzuty.isEmpty()) {
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            okno.grid_Import_Podglad->resizeColumnsToContents();
            QTest::qWait(100);
            QDir().mkpath(zrzuty);
            // QString(plik) works on a copy, so the test datum stays unchanged; "a.csv" is saved
            // as "a.png" in the chosen folder.
            QVERIFY(okno.grab().save(zrzuty + QLatin1Char('/') + QString(plik).replace(QStringLiteral(".csv"), QStringLiteral(".png"))));
        }
    }

    // Each proposal says how sure it is and why, beside the category and over it; a row the
    // import was not sure of is marked until the user chooses its category.
    void PodpowiedziKategoriiZPowodemIZnakiem() {
        // Each case below is one row of the first sample, checked for its category, proposal text,
        // tooltip and marking.
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.OtworzPlik(Wyciag("mbank_lista_operacji.csv"));
        QTableWidget& g = *okno.grid_Import_Podglad;
        QCOMPARE(g.horizontalHeaderItem(TFormImporterPlikowCSV::kPodpowiedz)->text(), QStringLiteral("Podpowiedź kategorii"));
        // zaznaczony is whether the category cell should carry a background brush, i.e. whether
        // the row is marked for review.
        const struct {
            int wiersz;
            const char* kategoria;
            const char* podpowiedz;
            bool zaznaczony;
        } przypadki[] = {
            // Three Biedronka entries in the household's past, all groceries.
            {11, "Artykuły spożywcze", "86% · jak 3 wcześniejsze: Biedronka", false},
            // Żabka is new: the bank's category, which Biedronka's row of the same file maps.
            {12, "Artykuły spożywcze", "41% · kategoria banku: Żywność i chemia domowa", false},
            {15, "Paliwo", "100% · kategoria z pliku", false},
            // A refund the household has never had: nothing proposed, marked.
            {18, "", "0% · sprawdź kategorię · kategoria banku: Podróże", true},
        };
        for (const auto& p : przypadki) {
            const int r = WierszPliku(g, p.wiersz);
            QVERIFY(r >= 0);
            QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKategoria)->text(), QString::fromUtf8(p.kategoria));
            QCOMPARE(g.item(r, TFormImporterPlikowCSV::kPodpowiedz)->text(), QString::fromUtf8(p.podpowiedz));
            QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKategoria)->toolTip(), QString::fromUtf8(p.podpowiedz));
            // Only the presence of a brush is tested, not its colour: any style other than
            // Qt::NoBrush counts as marked.
            const bool tlo = g.item(r, TFormImporterPlikowCSV::kKategoria)->background().style() != Qt::NoBrush;
            QCOMPARE(tlo, p.zaznaczony);
        }
        // Giving the empty category of row 18 a value removes the marking at once, and, unlike
        // changing a filled category in ZmianaKategoriiPytaOWszystkie, raises no question.
        const int zwrot = WierszPliku(g, 18);
        g.item(zwrot, TFormImporterPlikowCSV::kKategoria)->setText(QStringLiteral("Zwrot"));
        QCOMPARE(g.item(zwrot, TFormImporterPlikowCSV::kKategoria)->background().style(), Qt::NoBrush);
        QCOMPARE(dialogi.Ile(), 0);
    }

    // A user types the statement's path and presses Enter: the file is read, and neither the help
    // nor the import answers the key.
    void EnterWNazwiePlikuTylkoJaZatwierdza() {
        // The window is shown because typed keys and Enter go through real focus; the click puts
        // focus in the path editor first.
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.resize(1280, 800);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QLineEdit* edytor = okno.e_CSVFilenameEdit->Edytor();
        QTest::mouseClick(edytor, Qt::LeftButton);
        QTest::keyClicks(edytor, Wyciag("pko_historia_rachunku.csv"));
        QTest::keyClick(edytor, Qt::Key_Return);
        // The layout label proves the file was read from Enter alone.
        QCOMPARE(okno.lbl_Uklad->text(), QStringLiteral("Układ: PKO BP - Historia rachunku"));
        QCOMPARE(dialogi.Ile(), 0);
        QVERIFY(okno.isVisible());
        // result() stays 0, which is also QDialog::Rejected's value, so isVisible() is what shows
        // the dialog was not closed by the key.
        QCOMPARE(okno.result(), 0);
    }

    // Imports the first sample once straight through TImportWyciagu, then opens it again in the
    // window, which must find every row already stored.
    void PonownyImportPokazujeCoJuzJestWBazie() {
        TDialogiTestowe dialogi;
        {
            // The block ends the import object before the window opens, so the window reads the
            // collections after the save.
            TImportWyciagu imp(*fDb->Kolekcje());
            // The steps run in the order the window uses: table, settings, preview, validation,
            // import, save; an empty QStringList from Waliduj and ZapiszImport means no problems.
            imp.UstawTabele(TCSVreader::ReadFile(Wyciag("mbank_lista_operacji.csv")));
            imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
            imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
            imp.Ustawienia().KategoriaPrzychodow = QStringLiteral("Zwrot");
            imp.ZbudujPodglad();
            QCOMPARE(imp.Waliduj(), QStringList());
            // 7 added matches the 7 rows checked in the window's preview of this sample.
            QCOMPARE(imp.Importuj(QString()).Dodano, 7);
            QCOMPARE(imp.ZapiszImport(*fDb), QStringList());
        }
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.resize(1280, 800);
        okno.OtworzPlik(Wyciag("mbank_lista_operacji.csv"));
        const QTableWidget& g = *okno.grid_Import_Podglad;
        // No row is checked on the second pass, so the import button is off.
        QCOMPARE(Wybrane(g), 0);
        QVERIFY(!okno.btn_OK->isEnabled());
        // Rows numbered 10, 12, 13 and 18 in the file carry the "już w bazie" remark.
        for (int nr : {10, 12, 13, 18})
            QCOMPARE(g.item(WierszPliku(g, nr), TFormImporterPlikowCSV::kUwagi)->text(), QStringLiteral("już w bazie"));
        // Optional screenshot of the re-import state, as in KazdyUkladWPodgladzie.
        const QString zrzuty = qEnvironmentVariable("KASOMIR_ZRZUTY");
        if (!zrzuty.isEmpty()) {
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            QTest::qWait(100);
            QVERIFY(okno.grab().save(zrzuty + QStringLiteral("/mbank_ponownie.png")));
        }
    }

    // A household keeping "Konto" and "Konto oszczędnościowe": each account of a statement goes
    // to the savings that fits it best, the savings chosen in the window takes the rest.
    void WybranaOszczednoscBierzeRachunkiBezLepszegoDopasowania() {
        // The database is closed before its file is rewritten with a second savings entry, then
        // reopened so its collections include it.
        fDb.reset();
        OknoTestowe::PrzygotujPlik(
            fPlik, {QStringLiteral("INSERT INTO KategorieOszczednosci (Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                                   "('Konto oszczędnościowe', 0, 1, 0, 4);"),
                    QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) "
                                   "VALUES ((SELECT Id FROM KategorieOszczednosci WHERE Opis='Konto oszczędnościowe'), 100.0, "
                                   "'2014-01-01 10:00', '', 1);")});
        fDb = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        // The statement lives in the temporary folder, so cleanup() removes it.
        const QString plik = fKatalog->filePath(QStringLiteral("dwa_rachunki.csv"));
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Three rows from three different accounts, with comma decimals and a currency suffix
            // on amounts; the first two account names resemble existing savings, the third
            // resembles none.
            f.write(QStringLiteral("#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\n"
                                   "2024-06-01;\"ZAKUP\";eKonto osobiste 1140 3001;;-10,00 PLN;0,00 PLN;\n"
                                   "2024-06-02;\"ODSETKI\";Konto oszczędnościowe 1140 5566;;1,50 PLN;0,00 PLN;\n"
                                   "2024-06-03;\"WYMIANA\";Rachunek walutowy EUR;;-4,00 PLN;0,00 PLN;\n")
                        .toUtf8());
        }
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.OtworzPlik(plik);
        // The savings combo is changed after the file is open, and the preview follows without
        // reopening: the unmatched third row takes "Portfel".
        okno.cb_Oszczednosc->setCurrentIndex(okno.cb_Oszczednosc->findText(QStringLiteral("Portfel")));
        const QTableWidget& g = *okno.grid_Import_Podglad;
        QCOMPARE(g.rowCount(), 3);
        // Rows 0 and 1 keep their closest savings despite the window's choice; only row 2 takes
        // the chosen one.
        QCOMPARE(g.item(0, TFormImporterPlikowCSV::kOszczednosc)->text(), QStringLiteral("Konto"));
        QCOMPARE(g.item(1, TFormImporterPlikowCSV::kOszczednosc)->text(), QStringLiteral("Konto oszczędnościowe"));
        QCOMPARE(g.item(2, TFormImporterPlikowCSV::kOszczednosc)->text(), QStringLiteral("Portfel"));
        // The list of accounts says the same, and a choice there wins.
        QCOMPARE(okno.grid_Rachunki->rowCount(), 3);
        // Cell (1,1) of the account list is the savings combo for the second account; QVERIFY
        // guards the cast before it is used.
        auto* c = qobject_cast<QComboBox*>(okno.grid_Rachunki->cellWidget(1, 1));
        QVERIFY(c);
        QCOMPARE(c->currentText(), QStringLiteral("Konto oszczędnościowe"));
        // Picking a savings there rewrites preview row 1 immediately, overriding the fit found
        // from the account's name.
        c->setCurrentIndex(c->findText(QStringLiteral("Konto")));
        QCOMPARE(g.item(1, TFormImporterPlikowCSV::kOszczednosc)->text(), QStringLiteral("Konto"));
        QCOMPARE(dialogi.Ile(), 0);
    }

    // Changing a category that other rows share asks whether to change them all; answering yes
    // changes only rows with the old category.
    void ZmianaKategoriiPytaOWszystkie() {
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.OtworzPlik(Wyciag("mbank_lista_operacji.csv"));
        QTableWidget& g = *okno.grid_Import_Podglad;
        const int r = WierszPliku(g, 12);  // Żabka, proposed as groceries like rows 11 and 13
        // The answer is queued before the edit because setText triggers the question
        // synchronously.
        dialogi.Odpowiedz(pTak);
        g.item(r, TFormImporterPlikowCSV::kKategoria)->setText(QStringLiteral("Inne wydatki"));
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(
            QStringLiteral("Kategoria \"Artykuły spożywcze\" uległa zmianie na \"Inne wydatki\".\rCzy chcesz zmienić")));
        // Rows 11, 12 and 13 all held "Artykuły spożywcze" and now hold the new one; row 14, with
        // a different category, is untouched.
        for (int nr : {11, 12, 13})
            QCOMPARE(g.item(WierszPliku(g, nr), TFormImporterPlikowCSV::kKategoria)->text(), QStringLiteral("Inne wydatki"));
        QCOMPARE(g.item(WierszPliku(g, 14), TFormImporterPlikowCSV::kKategoria)->text(), QStringLiteral("Czynsz"));
        // Unchecking every row disables the import button.
        okno.pmenu_PodgladImportu->actions().at(1)->trigger();
        QVERIFY(!okno.btn_OK->isEnabled());
        okno.pmenu_PodgladImportu->actions().at(3)->trigger();  // incomes only
        QCOMPARE(Wybrane(g), 3);  // 6250, 32.50 and the closing balance line
    }

    // A file chosen that holds no statement is said to be none, and shows no rows to import.
    void PlikBezWyciagu_data() {
        // tresc is written as the file, powod is the expected reason after the file name in the
        // message, wierszyPliku the row count of the raw-content grid.
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("powod");
        QTest::addColumn<int>("wierszyPliku");
        // The explicit length 16 keeps the embedded '\0' bytes, which a constructor reading a C
        // string would cut off.
        QByteArray binarny("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // Fills 20000 bytes from (i * 7919) % 256; for i = 1 that is 7919 - 30 * 256 = 239.
        for (int i = 0; i < 20000; ++i) binarny.append(char((i * 7919) % 256));
        // Empty and binary content show no raw rows; a header-only file shows its one header line.
        QTest::newRow("empty") << QByteArray() << "jest pusty, nie zawiera żadnych operacji do zaimportowania." << 0;
        QTest::newRow("binary") << binarny << "nie jest plikiem CSV z zestawieniem operacji z konta bankowego" << 0;
        QTest::newRow("header only") << QByteArray("Data;Kwota;Opis\r\n") << "zawiera tylko wiersz nagłówka" << 1;
    }
    void PlikBezWyciagu() {
        QFETCH(QByteArray, tresc);
        QFETCH(QString, powod);
        QFETCH(int, wierszyPliku);
        // Always named "wyciag.csv", because the expected message starts with that bare file name.
        const QString plik = fKatalog->filePath(QStringLiteral("wyciag.csv"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        f.close();
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.OtworzPlik(plik);
        // Exactly one message, titled Tytuly::Uwaga, whose text starts with the file name and the
        // reason.
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
        QVERIFY2(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Plik \"wyciag.csv\" ") + powod),
                 qPrintable(dialogi.Ostatni().tekst));
        QCOMPARE(okno.grid_PodgladZawartosciPliku->rowCount(), wierszyPliku);
        QCOMPARE(Wybrane(*okno.grid_Import_Podglad), 0);
        QVERIFY(!okno.btn_OK->isEnabled());
    }

    // Checking a row with an impossible date and pressing OK must report the row and leave the
    // window open.
    void WalidacjaZostawiaOknoOtwarte() {
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.OtworzPlik(Wyciag("mbank_lista_operacji.csv"));
        QTableWidget& g = *okno.grid_Import_Podglad;
        // Row 17 of the file holds the date 2024-02-30; checking it makes the selection fail
        // validation.
        g.item(WierszPliku(g, 17), TFormImporterPlikowCSV::kWybor)->setCheckState(Qt::Checked);
        okno.show();
        // Shown so the click reaches the button and isVisible() below tests something real.
        QTest::mouseClick(okno.btn_OK, Qt::LeftButton);
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie można zaimportować danych do programu. Powód:\r")));
        // The reason names the bad date and the file row number, and each reason ends with "\r".
        QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("Wybrana data \"2024-02-30\" (wiersz 17) nie jest poprawna. Ma nieprawidłowy format.\r")));
        QVERIFY(okno.isVisible());
        // Rejected here means the dialog kept its initial result; visibility proves it did not
        // close.
        QCOMPARE(okno.result(), int(QDialog::Rejected));
    }

    // Chooses "Import ▾ → statement import" of the ribbon as a user would; false when the item is
    // missing or disabled.
    static bool WybierzImportZMenu(TFormGlowny& okno) {
        // The item is looked up by its object name in the ribbon; trigger() runs the import before
        // returning, so callers check results right after.
        QAction* a = okno.Wstazka()->Pozycja(QStringLiteral("ImportujdanezplikuCSV1"));
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        return true;
    }

    // The statement window as the user fills it for the Millennium sample: rows without a
    // proposal get a category by hand, then "Importuj wybrane pozycje".
    static int ImportujMillennium(QDialog& d, bool aktualizujOszczednosci) {
        // Runs as the modal hook for every dialog shown; any dialog other than the importer is
        // rejected.
        auto* f = qobject_cast<TFormImporterPlikowCSV*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->OtworzPlik(Wyciag("millennium_historia_transakcji.csv"));
        // Whether savings balances follow the import is set by the caller.
        f->cb_ImportCSV_AutoAktualizujOszczednosci->setChecked(aktualizujOszczednosci);
        for (int r = 0; r < f->grid_Import_Podglad->rowCount(); ++r) {
            QTableWidgetItem* k = f->grid_Import_Podglad->item(r, TFormImporterPlikowCSV::kKategoria);
            // A row whose amount text does not start with '-' counts as income: "3900,00" gets
            // "Zwrot", "-56,78" gets "Inne wydatki". Only empty categories are filled, so
            // proposals stay.
            const bool przychod = !f->grid_Import_Podglad->item(r, TFormImporterPlikowCSV::kKwota)->text().startsWith(QLatin1Char('-'));
            if (k->text().isEmpty()) k->setText(przychod ? QStringLiteral("Zwrot") : QStringLiteral("Inne wydatki"));
        }
        // accept() is called directly and result() is returned rather than assuming Accepted, so a
        // failed accept shows up to the caller.
        f->accept();
        return f->result();
    }

    void ImportZOknaGlownegoZapisujeWJednejTransakcji() {
        // The main window opens the database file itself, so the test's own TProjektDB is closed
        // first.
        fDb.reset();
        TDialogiTestowe dialogi;
        // From here every modal dialog goes through the hook until it is cleared.
        UstawPokazywanieModalne([](QDialog& d) { return ImportujMillennium(d, true); });
        {
            // The block ends the main window before the file is read back.
            TFormGlowny okno;
            QVERIFY(okno.DB());
            // Only the expenses autosave option is turned on, yet the checks below expect savings
            // left with nothing unsaved as well.
            okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
            QVERIFY(WybierzImportZMenu(okno));
            QVERIFY2(dialogi.Ile() == 0, qPrintable(dialogi.Opis()));
            TKolekcjeDanych& k = *okno.DB()->Kolekcje();
            QVERIFY(!k.ZmienionoINiezapisanoWydatki());
            QVERIFY(!k.ZmienionoINiezapisanoOszczednosci());
            // The grid shows the new entries at once.
            QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
            // 15 expenses from the household plus 4 from the sample, shown without reopening the
            // table.
            QCOMPARE(okno.grid_Glowny->VisibleDataRowCount(), 15 + 4);
        }
        // Cleared after the window is gone, so later dialogs are not answered by the hook.
        UstawPokazywanieModalne({});
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        TKolekcjeDanych& k = *db.Kolekcje();
        // Read from the file through a new TProjektDB: 15 + 4 expenses and 2 + 2 incomes, the
        // sample's 6 checked rows split 4 and 2.
        QCOMPARE(k.Wydatki().Count(), 15 + 4);
        QCOMPARE(k.Przychody().Count(), 2 + 2);
        // 5000 + 3298.17, the sum of the six rows.
        const int konto = k.PobierzIDOszczednosciPoOpisie(QStringLiteral("Konto"));
        QCOMPARE(QString::number(k.PobierzStanOszczednosciDlaID(konto), 'f', 2), QStringLiteral("8298.17"));
    }

    // Without saving on its own the import leaves the entries unsaved: the view shows them at once
    // and asks nothing (reading the table back from the file would drop them).
    void ImportBezZapisuPokazujeNoweWpisyBezPytania() {
        // Same flow with all three autosave options off and savings not updated by the import.
        fDb.reset();
        TDialogiTestowe dialogi;
        UstawPokazywanieModalne([](QDialog& d) { return ImportujMillennium(d, false); });
        TFormGlowny okno;
        QVERIFY(okno.DB());
        okno.Opcje()->SetAutomatycznieZapisujWydatki(false);
        okno.Opcje()->SetAutomatycznieZapisujPrzychody(false);
        okno.Opcje()->SetAutomatycznieZapisujOszczednosci(false);
        QVERIFY(WybierzImportZMenu(okno));
        // Cleared right after trigger() returns, since the import has already run by then.
        UstawPokazywanieModalne({});
        QVERIFY2(dialogi.Ile() == 0, qPrintable(dialogi.Opis()));
        // The unsaved flag proves the entries exist only in memory.
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
        QCOMPARE(okno.grid_Glowny->VisibleDataRowCount(), 15 + 4);
    }

    // The user opens the import from its menu item, picks an MT940 file in the open dialog (which
    // offers every format), gives the second account its savings and imports: the money that left
    // one account for the other is recorded as a transfer, saved with the entries.
    void WyciagMt940ZOknaGlownegoZPrzelewem() {
        fDb.reset();
        TDialogiTestowe dialogi;
        // The file dialog opened by the window's "choose" button will return this MT940 sample.
        dialogi.OdpowiedzPlik(Wyciag("import/mt940_przelew_miedzy_rachunkami.sta"));
        // QVERIFY cannot be used inside the int-returning hook, so the first failed check is
        // stored here and tested after the import.
        QString blad;
        UstawPokazywanieModalne([&blad](QDialog& d) {
            auto* f = qobject_cast<TFormImporterPlikowCSV*>(&d);
            if (!f) return int(QDialog::Rejected);
            f->resize(1280, 800);
            QTest::mouseClick(f->e_CSVFilenameEdit->PrzyciskWybierz(), Qt::LeftButton);
            const QTableWidget& g = *f->grid_Import_Podglad;
            // Records only the first failure; later ones would overwrite a more useful reason.
            auto sprawdz = [&](bool warunek, const char* co) {
                if (!warunek && blad.isEmpty()) blad = QString::fromUtf8(co);
                return warunek;
            };
            // Stops early when the format or counts are wrong, since the code below assumes a
            // second account row exists.
            if (!sprawdz(f->lbl_Uklad->text() == QStringLiteral("Format: MT940"), "format") ||
                !sprawdz(g.rowCount() == 3 && f->grid_Rachunki->rowCount() == 2, "rows and accounts"))
                return int(QDialog::Rejected);
            // Both accounts go to "Konto" until the second one is given the wallet.
            sprawdz(Wybrane(g) == 3, "all checked before");
            // Not null-checked; the two-account check above stands in for that.
            auto* c = qobject_cast<QComboBox*>(f->grid_Rachunki->cellWidget(1, 1));
            c->setCurrentIndex(c->findText(QStringLiteral("Portfel")));
            // Once the second account is the wallet, row 0 becomes a transfer to it and row 2 is
            // marked as its other side and unchecked, leaving 2 of 3 rows checked.
            sprawdz(g.item(0, TFormImporterPlikowCSV::kKategoria)->text() == QStringLiteral("przelew na „Portfel”"), "transfer");
            sprawdz(g.item(2, TFormImporterPlikowCSV::kUwagi)->text() == QStringLiteral("druga strona przelewu z wiersza 2"),
                    "other side");
            sprawdz(g.item(1, TFormImporterPlikowCSV::kKategoria)->text() == QStringLiteral("Artykuły spożywcze"), "proposal");
            sprawdz(Wybrane(g) == 2, "two checked");
            // The click toggles the savings-update box from its default; the expected balances
            // below show savings updated.
            QTest::mouseClick(f->cb_ImportCSV_AutoAktualizujOszczednosci, Qt::LeftButton);
            QTest::mouseClick(f->btn_OK, Qt::LeftButton);
            return f->result();
        });
        {
            TFormGlowny okno;
            QVERIFY(okno.DB());
            okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
            QVERIFY(WybierzImportZMenu(okno));
            QVERIFY2(blad.isEmpty(), qPrintable(blad));
            QVERIFY2(dialogi.Ile() == 0, qPrintable(dialogi.Opis()));
            // Exactly one file dialog was opened, and its filter must list each pattern below,
            // including "(*)".
            QCOMPARE(dialogi.DialogiPlikow().size(), size_t(1));
            const QString filtr = dialogi.DialogiPlikow().front().filtr;
            for (const char* wzor : {"*.csv", "*.sta", "*.mt940", "*.940", "*.xml", "*.qif", "*.ofx", "*.qfx", "(*)"})
                QVERIFY2(filtr.contains(QString::fromLatin1(wzor)), wzor);
            // The transfer history has nothing unsaved after the import.
            QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoHistoriePrzelewow());
        }
        UstawPokazywanieModalne({});
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        TKolekcjeDanych& k = *db.Kolekcje();
        // Only the grocery row adds an expense (15 + 1); the transfer goes to the transfer history
        // instead.
        QCOMPARE(k.Wydatki().Count(), 15 + 1);
        QCOMPARE(k.HistoriaPrzelewow().Count(), 1);
        // Konto: 5000 - 400 - 50.25; Portfel: 200 + 400.
        QCOMPARE(QString::number(k.PobierzStanOszczednosciDlaID(k.PobierzIDOszczednosciPoOpisie(QStringLiteral("Konto"))), 'f', 2),
                 QStringLiteral("4549.75"));
        QCOMPARE(QString::number(k.PobierzStanOszczednosciDlaID(k.PobierzIDOszczednosciPoOpisie(QStringLiteral("Portfel"))), 'f', 2),
                 QStringLiteral("600.00"));
    }

    // A QIF file: its categories the household lacks are listed to be mapped, and dates that read
    // both ways get the order the user picks.
    void QifKategoriePlikuIKolejnoscDat() {
        TDialogiTestowe dialogi;
        TFormImporterPlikowCSV okno(*fDb->Kolekcje());
        okno.resize(1280, 800);
        okno.OtworzPlik(Wyciag("formaty/qif_konta_podzialy.qif"));
        QCOMPARE(okno.lbl_Uklad->text(), QStringLiteral("Format: QIF"));
        QVERIFY(!okno.cb_KolejnoscDat->isVisibleTo(&okno));
        const QTableWidget& g = *okno.grid_Import_Podglad;
        // Two categories of the file are missing from the household; the first listed is
        // "Jedzenie".
        QCOMPARE(okno.grid_KategoriePliku->rowCount(), 2);
        QCOMPARE(okno.grid_KategoriePliku->item(0, 0)->text(), QStringLiteral("Jedzenie"));
        const int r = WierszPliku(g, 5);
        // Before mapping, row 5 shows the file's own category.
        QCOMPARE(g.item(r, TFormImporterPlikowCSV::kKategoria)->text(), QStringLiteral("Jedzenie"));
        auto* c = qobject_cast<QComboBox*>(okno.grid_KategoriePliku->cellWidget(0, 1));
        QVERIFY(c);
        c->setCurrentIndex(c->findText(QStringLiteral("Artykuły spożywcze")));
        // QTRY_COMPARE retries while processing events, so the mapping may be applied after the
        // combo signal returns.
        QTRY_COMPARE(g.item(r, TFormImporterPlikowCSV::kKategoria)->text(), QStringLiteral("Artykuły spożywcze"));
        QVERIFY(g.item(r, TFormImporterPlikowCSV::kUwagi)->text().isEmpty());
        // The mapped one stays listed with its choice, the other still waits.
        QCOMPARE(okno.grid_KategoriePliku->rowCount(), 2);
        // Index 0 in the second combo means no choice yet.
        QCOMPARE(qobject_cast<QComboBox*>(okno.grid_KategoriePliku->cellWidget(1, 1))->currentIndex(), 0);

        // Opening another file in the same window replaces the preview; this one has dates that
        // read both ways, so the order combo appears.
        okno.OtworzPlik(Wyciag("formaty/qif_daty_niepewne.qif"));
        QVERIFY(okno.cb_KolejnoscDat->isVisibleTo(&okno));
        QCOMPARE(g.item(0, TFormImporterPlikowCSV::kKiedy)->text(), QStringLiteral("2025-02-01 00:00"));
        // Index 1 swaps day and month: 2025-02-01 becomes 2025-01-02, and the combo stays visible.
        okno.cb_KolejnoscDat->setCurrentIndex(1);
        QCOMPARE(g.item(0, TFormImporterPlikowCSV::kKiedy)->text(), QStringLiteral("2025-01-02 00:00"));
        QVERIFY(okno.cb_KolejnoscDat->isVisibleTo(&okno));
        QCOMPARE(dialogi.Ile(), 0);

        // A file that does not add up is refused with the reader's reason and shows nothing.
        okno.OtworzPlik(Wyciag("formaty/mt940_niezgodny.sta"));
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("się nie zgadza")));
        QCOMPARE(g.rowCount(), 0);
        QVERIFY(!okno.btn_OK->isEnabled());
    }

    // "(utwórz nową kategorię)" in the list of the file's categories opens the program's own
    // dialog of a new category; the rows of that category of the file are imported into it.
    void NowaKategoriaZPliku() {
        // The main window opens the file itself, so the test's database is closed first.
        fDb.reset();
        TDialogiTestowe dialogi;
        QString blad;
        UstawPokazywanieModalne([&blad](QDialog& d) {
            // The same hook serves both dialogs: the category editor opens from inside the
            // importer and is answered here with the name "Jedzenie".
            if (auto* k = qobject_cast<TFormDodajEdytujKategorie*>(&d)) {
                QTest::keyClicks(k->e_Nazwa, QStringLiteral("Jedzenie"));
                QTest::mouseClick(k->btn_OK, Qt::LeftButton);
                return k->result();
            }
            auto* f = qobject_cast<TFormImporterPlikowCSV*>(&d);
            if (!f) return int(QDialog::Rejected);
            f->OtworzPlik(Wyciag("formaty/qif_konta_podzialy.qif"));
            // Guards the combo cast below, which assumes two rows.
            if (f->grid_KategoriePliku->rowCount() != 2) {
                blad = QStringLiteral("file categories");
                return int(QDialog::Rejected);
            }
            // Index 1 of the file-category combo is the create entry, which opens the category
            // editor and re-enters this hook.
            qobject_cast<QComboBox*>(f->grid_KategoriePliku->cellWidget(0, 1))->setCurrentIndex(1);  // create
            QTableWidget& g = *f->grid_Import_Podglad;
            const int r = WierszPliku(g, 5);
            // Waits until row 5 shows the new category with no remark left.
            if (!QTest::qWaitFor([&] { return g.item(r, TFormImporterPlikowCSV::kKategoria)->text() == QStringLiteral("Jedzenie") &&
                                              g.item(r, TFormImporterPlikowCSV::kUwagi)->text().isEmpty(); })) {
                blad = QStringLiteral("row 5 after the category was created: ") + g.item(r, TFormImporterPlikowCSV::kUwagi)->text();
                return int(QDialog::Rejected);
            }
            // Only the rent and the new category's row are imported.
            for (int i = 0; i < g.rowCount(); ++i)
                if (i != r && i != WierszPliku(g, 2)) g.item(i, TFormImporterPlikowCSV::kWybor)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(f->btn_OK, Qt::LeftButton);
            return f->result();
        });
        {
            TFormGlowny okno;
            QVERIFY(okno.DB());
            okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
            QVERIFY(WybierzImportZMenu(okno));
            QVERIFY2(blad.isEmpty(), qPrintable(blad));
            QVERIFY2(dialogi.Ile() == 0, qPrintable(dialogi.Opis()));
        }
        UstawPokazywanieModalne({});
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        TKolekcjeDanych& k = *db.Kolekcje();
        // Two expenses added: 15 + 2.
        QCOMPARE(k.Wydatki().Count(), 15 + 2);
        const int id = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Jedzenie"), Kategorie_Wydatki);
        QVERIFY(id >= 0);
        int jedzenie = 0;
        // Counts expenses in the new category with amount exactly 100.0; exactly one must match.
        for (const auto& w : k.Wydatki()) jedzenie += w->IdKategoriaWydatki() == id && w->Ile() == 100.0;
        QCOMPARE(jedzenie, 1);
    }

    // Pictures of the previews (KASOMIR_ZRZUTY): an MT940 of two accounts and a QIF file.
    void ZrzutyPodgladow() {
        const QString zrzuty = qEnvironmentVariable("KASOMIR_ZRZUTY");
        // Skips rather than fails when no folder is given.
        if (zrzuty.isEmpty()) QSKIP("KASOMIR_ZRZUTY is not set");
        TDialogiTestowe dialogi;
        for (const char* plik : {"formaty/mt940_dwa_rachunki_cp852.sta", "formaty/qif_konta_podzialy.qif"}) {
            // A new window per file, shown before the file is opened, so the picture is of a
            // loaded window.
            TFormImporterPlikowCSV okno(*fDb->Kolekcje());
            okno.resize(1280, 800);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            okno.OtworzPlik(Wyciag(plik));
            QTest::qWait(100);
            QDir().mkpath(zrzuty);
            // completeBaseName drops folder and extension: "formaty/mt940_dwa_rachunki_cp852.sta"
            // is saved as "mt940_dwa_rachunki_cp852.png".
            QVERIFY(okno.grab().save(zrzuty + QLatin1Char('/') + QFileInfo(QString::fromUtf8(plik)).completeBaseName() +
                                     QStringLiteral(".png")));
        }
    }
};

// Runs each private slot as a test, with init() and cleanup() around each.
QTEST_MAIN(TestImportWyciaguOkno)
#include "test_import_wyciagu_okno.moc"
