// Export of the current view and the data import window in the real main window: the menu's
// formats, the proposed name and the save dialog, the file holding the grid as shown (no row
// numbers, no ids), cancel writing nothing, a failed write reported with nothing left behind,
// an analysis table as pdf; the import window's preview with disabled rows, the defaults, the
// count message and the refusal for an analysis.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "io/CzytnikCSV.h"
#include "ui/dialogs/FormImport.h"
#include "ui/grid/Grid.h"
#include "ui/pages/ImportTabeli.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "util/FunkcjeWspolne.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Literals are read as UTF-8 because they hold Polish letters.
QString U(const char* s) { return QString::fromUtf8(s); }

// The expense comments hold a separator, quotes, angle brackets and a script tag to check that
// export keeps text exactly as shown.
const QStringList kDane = {
    U("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
      "(1, 'Jędrzej', 'Źdźbło', '', '', '', 0, 1);"),
    U("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Żywność', 0, 1), (2, 'Czynsz', 0, 2);"),
    U("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
      "(1, 'Portfel', 0, 1, 0, 1);"),
    U("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
      "(1, 1, 100, '2024-03-01 08:00', '', 1);"),
    U("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
      "ZlecenieStale) VALUES (1, 1, 12.5, 1, '2024-03-01 10:00', 1, 'a;b \"c\" <x>', 0), "
      "(2, 2, 1500, 1, '2024-03-04 18:30', 1, '<script>alert(1)</script>', 0);"),
};

// Action texts in menu order, with each separator written as "-".
QStringList Podpisy(const QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// A picture of a widget for looking at by hand, when KASOMIR_ZRZUTY names a folder.
void Zrzut(QWidget& w, const QString& nazwa) {
    // Does nothing unless the variable names a folder; the folder is created if missing.
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(QDir(folder).filePath(nazwa));
}

// Runs pdftotext with -layout, sending the text to stdout and waiting up to 60 s. If the tool is
// absent or fails, the result is empty.
QString TekstPdf(const QString& plik) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// fOtwarte collects the links a test opens through otworzAdres.
class TestEksportImport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QList<QUrl> fOtwarte;

    // A path inside this test's temporary folder.
    QString Plik(const QString& nazwa) const { return fKatalog->filePath(nazwa); }

public Q_SLOTS:
    // The browser, for the links a test clicks.
    void otworzAdres(const QUrl& adres) { fOtwarte << adres; }

private Q_SLOTS:
    void init() {
        QString plik;
        // The fixed moment appears in proposed file names as _2024-03-05_08-15-30.
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, plik, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))));
        OknoTestowe::PrzygotujPlik(plik, kDane);
    }
    void cleanup() {
        UstawPokazywanieModalne({});
        OknoTestowe::Zakoncz(fKatalog);
    }

    // Expects the "save current view" item, a separator, then six formats; all six must be
    // enabled.
    void menuEksportuMaSzescFormatow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QMenu* m = okno.Wstazka()->Menu(QStringLiteral("popmenu_Export"));
        QVERIFY(m);
        QCOMPARE(Podpisy(m), (QStringList{U("Zapisz aktualny widok jako ..."), "-", U("Skoroszyt programu Excel (XLSX)"),
                                          U("Dokument programu Word (DOCX)"), U("Strona WWW (HTML)"),
                                          U("Dokument tekstowy (TXT)"), U("Dokument CSV (CSV)"), U("Dokument PDF (PDF)")}));
        for (QAction* a : m->actions().mid(2)) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        m->adjustSize();
        Zrzut(*m, QStringLiteral("menu.png"));
    }

    void csvWidokuWydatkow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        const QString cel = Plik(QStringLiteral("wydatki"));  // without extension: the dialog's default adds it
        dialogi.OdpowiedzPlik(cel);
        // Menu items are found by their object names.
        okno.Wstazka()->Pozycja(QStringLiteral("DokumentCSVCSV1"))->trigger();
        QCOMPARE(dialogi.DialogiPlikow().size(), size_t(1));
        const TDialogPliku& d = dialogi.DialogiPlikow()[0];
        QCOMPARE(d.rodzaj, TDialogPliku::Zapisz);
        QCOMPARE(d.tytul, U("Podaj nazwę pliku"));
        // The proposal is the view's name, the clock moment and the format's extension.
        QCOMPARE(d.nazwa, U("Wydatki_2024-03-05_08-15-30.csv"));
        QCOMPARE(d.filtr, U("Plik CSV (*.csv)"));
        // The message ends with the written path, after a carriage return.
        QCOMPARE(dialogi.Teksty(), QStringList{U("INFORMACJA !!!: Aktualny widok został zapisany w pliku:\r") + cel +
                                               QStringLiteral(".csv")});
        // The file is read back with ';' as the separator.
        const TTablicaCSV t = TCSVreader().Read(cel + QStringLiteral(".csv"), QLatin1Char(';'));
        // A header plus one line per expense.
        QCOMPARE(t.size(), 3);
        QCOMPARE(t[0], (QStringList{U("Kwota"), U("Na co"), U("Czym zapłacono"), U("Kiedy"), U("Kto"), U("Komentarz")}));
        // The later expense comes first. The amount has a space as thousands separator and the
        // currency, the person appears as first and last name, and there are no row-number or Id
        // columns.
        QCOMPARE(t[1], (QStringList{U("1 500,00 zł"), U("Czynsz"), U("Portfel"), U("2024-03-04 18:30"), U("Jędrzej Źdźbło"),
                                    U("<script>alert(1)</script>")}));
        // Separator, quotes and angle brackets survive the round trip unchanged.
        QCOMPARE(t[2][5], U("a;b \"c\" <x>"));
    }

    void anulowanieNicNiePiszeABladJestZgloszony() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        // Cancel: no file, no message.
        okno.Wstazka()->Pozycja(QStringLiteral("StronasieciWEBHTML1"))->trigger();
        QVERIFY(dialogi.Pusto());
        // A folder that does not exist: the reason is shown and nothing is left.
        const QString brak = Plik(QStringLiteral("nie/ma/widok.docx"));
        dialogi.OdpowiedzPlik(brak);
        // The chosen folder does not exist, so the write fails.
        okno.Wstazka()->Pozycja(QStringLiteral("DokumentprogramuWordDOC1"))->trigger();
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(U("PRZYCZYNA BŁĘDU:")));
        QVERIFY(dialogi.BylTekst(U("nie istnieje")));
        QVERIFY(!dialogi.BylTekst(U("Aktualny widok został zapisany")));
        QVERIFY(!QFile::exists(brak));
        QVERIFY(!okno.TimerZlecenStalych()->isActive() || okno.DB()->WyswietlanaTabela() != Pusta);
    }

    void eksportNaPlikDanychJestOdmowiony() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        // The program's own data file; its contents serve as the before/after reference.
        const QString dane = okno.DB()->PlikiDB()->GetDataFile();
        // Reads the whole file, or gives an empty array if it cannot be opened.
        const auto zawartosc = [&dane] {
            QFile f(dane);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray przed = zawartosc();
        QVERIFY(!przed.isEmpty());
        // The data file itself, and its journal that does not exist yet.
        for (const QString& cel : {dane, dane + QStringLiteral("-journal")}) {
            // The error count is taken per target, so each target must add exactly one error.
            const int bledy = dialogi.IleBledow();
            dialogi.OdpowiedzPlik(cel);
            okno.Wstazka()->Pozycja(QStringLiteral("DokumentCSVCSV1"))->trigger();
            QCOMPARE(dialogi.IleBledow(), bledy + 1);
            QVERIFY2(dialogi.BylTekst(U("jest to plik z danymi programu")), qPrintable(dialogi.Opis()));
            QVERIFY(!dialogi.BylTekst(U("Aktualny widok został zapisany")));
            // The data file's bytes must be unchanged byte for byte.
            QVERIFY(zawartosc() == przed);
            // A journal appearing would show that a write had begun on the data file.
            QVERIFY(!QFileInfo::exists(dane + QStringLiteral("-journal")));
        }
        // The program goes on with its file.
        QCOMPARE(okno.DB()->Kolekcje()->Wydatki().Count(), 2);
    }

    void przyciskZapisujeSkoroszyt() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Oszczednosci);
        const QString cel = Plik(QStringLiteral("o.xlsx"));
        dialogi.OdpowiedzPlik(cel);
        // The savings page's own export button asks with the XLSX filter. A file over 1000 bytes
        // that opens shows a workbook was written.
        emit OknoTestowe::Przycisk(okno, "btn_Export_Oszczednosci")->clicked();
        QCOMPARE(dialogi.DialogiPlikow().size(), size_t(1));
        QCOMPARE(dialogi.DialogiPlikow()[0].filtr, U("Plik XLSX (*.xlsx)"));
        QVERIFY(QFileInfo(cel).size() > 1000);
        QVERIFY(QFile(cel).open(QIODevice::ReadOnly));
    }

    void analizaJakoPdf() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The sums analysis is not a data table, so WyswietlanaTabela is Pusta.
        OknoTestowe::Przycisk(okno, "btn_Analiza_Sumy")->click();
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        const QString cel = Plik(QStringLiteral("sumy.pdf"));
        dialogi.OdpowiedzPlik(cel);
        okno.Wstazka()->Pozycja(QStringLiteral("DokumentPDFPDF1"))->trigger();
        QCOMPARE(dialogi.DialogiPlikow()[0].nazwa, U("Sumy_2024-03-05_08-15-30.pdf"));
        QCOMPARE(dialogi.Teksty(), QStringList{U("INFORMACJA !!!: Aktualny widok został zapisany w pliku:\r") + cel});
        const QString tekst = TekstPdf(cel);
        // 12.5 + 1500 = 1 512,50 zł is the total. The text starts with the view's title, and no
        // '<' means markup was not printed literally.
        QVERIFY2(tekst.contains(U("1 512,50 zł")), qPrintable(tekst));
        QVERIFY2(tekst.startsWith(QStringLiteral("Sumy")), qPrintable(tekst));
        QVERIFY2(!tekst.contains(QLatin1Char('<')), qPrintable(tekst));
    }

    // The save dialog opens in the documents folder (home while there is none: a missing folder
    // would be proposed as the file's name) with the view's name, for an analysis too; Enter
    // writes that file and the message says where it went.
    void zapisProponujeNazweWidokuWDokumentach() {
        // HOME points to an empty folder inside the temporary folder. The guard restores it on any
        // exit, including a failed check that returns early.
        const QByteArray dom = qgetenv("HOME");
        const QString home = Plik(QStringLiteral("dom"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", home.toUtf8());
        const auto przywroc = qScopeGuard([dom] { qputenv("HOME", dom); });
        TDialogiTestowe dialogi;
        {
            TFormGlowny okno;
            okno.PokazTabele(Wydatki);
            // Unanswered, so cancelled; it still records the folder and name the dialog proposed.
            okno.Wstazka()->Pozycja(QStringLiteral("SkoroszytprogramuExcel1"))->trigger();
            OknoTestowe::Przycisk(okno, "btn_Analiza_Sumy")->click();
            okno.Wstazka()->Pozycja(QStringLiteral("DokumentCSVCSV1"))->trigger();
            // Documents is created only now, so only the third dialog opens there.
            QVERIFY(QDir(home).mkdir(QStringLiteral("Documents")));
            const QString dokumenty = QDir(home).filePath(QStringLiteral("Documents"));
            dialogi.OdpowiedzPlik(dokumenty + QStringLiteral("/Sumy_2024-03-05_08-15-30.csv"));
            okno.Wstazka()->Pozycja(QStringLiteral("DokumentCSVCSV1"))->trigger();
            const auto& d = dialogi.DialogiPlikow();
            // Three save dialogs: two cancelled and one answered.
            QCOMPARE(d.size(), size_t(3));
            QCOMPARE(d[0].folder, home);
            QCOMPARE(d[0].nazwa, U("Wydatki_2024-03-05_08-15-30.xlsx"));
            QCOMPARE(d[1].folder, home);
            QCOMPARE(d[1].nazwa, U("Sumy_2024-03-05_08-15-30.csv"));
            QCOMPARE(d[2].folder, dokumenty);
            QCOMPARE(d[2].nazwa, U("Sumy_2024-03-05_08-15-30.csv"));
            // The answered path, the proposed name in Documents, is written.
            QVERIFY(QFileInfo(dokumenty + QStringLiteral("/Sumy_2024-03-05_08-15-30.csv")).size() > 0);
            // Only the answered export gives a message; the cancelled ones give none.
            QCOMPARE(dialogi.Teksty(), QStringList{U("INFORMACJA !!!: Aktualny widok został zapisany w pliku:\r") + dokumenty +
                                                   QStringLiteral("/Sumy_2024-03-05_08-15-30.csv")});
        }
    }

    // ---- import --------------------------------------------------------------------------------

    void importDoWydatkow() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Wydatki);
        // A header and three rows: one valid, one with a bad amount, one with an unknown category.
        const QString csv = Plik(QStringLiteral("nowe.csv"));
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(U("Kwota;Na co;Czym zapłacono;Kiedy;Kto;Komentarz\n"
                      "20,00 zł;Żywność;Portfel;2024-03-05 07:00;Jędrzej Źdźbło;chleb\n"
                      "abc;Żywność;Portfel;2024-03-05 07:00;Jędrzej Źdźbło;\n"
                      "5;Paliwo;Portfel;2024-03-05 07:00;Jędrzej Źdźbło;stacja\n")
                        .toUtf8());
        }
        QStringList podglad;
        bool przyciskOk = false;
        // Drives the import window: sets the path and header box, loads the preview, records it,
        // applies the defaults, then presses OK.
        UstawPokazywanieModalne([&](QDialog& d) {
            auto& okienko = dynamic_cast<TFormImport&>(d);
            okienko.e_Import_PlikCSV->setText(csv);
            okienko.cb_Import_JestNaglowek->setChecked(true);
            okienko.btn_Import_ZaladujDaneClick();
            QTableWidget* g = okienko.grid_Import_Podglad;
            // Each preview row is coded as the ticked digit, the enabled digit and the column 8
            // text, e.g. "11" for the valid row with no reason.
            for (int i = 0; i < g->rowCount(); ++i)
                podglad << QString::number(g->item(i, 1)->checkState() == Qt::Checked) +
                               QString::number(bool(g->item(i, 1)->flags() & Qt::ItemIsEnabled)) + g->item(i, 8)->text();
            Zrzut(okienko, QStringLiteral("import.png"));
            okienko.UstawDaneDomyslneClick();
            przyciskOk = okienko.btn_OK->isEnabled();
            okienko.btn_OK->click();
            return d.result();
        });
        // Runs the import of the page's button for the table on display.
        okno.findChild<TImportTabeli*>()->btn_Import_WydatkiClick();
        QCOMPARE(podglad.size(), 3);
        QCOMPARE(podglad[0], U("11"));
        QVERIFY2(podglad[1].startsWith(U("00Kwota \"abc\" nie jest liczbą")), qPrintable(podglad[1]));
        QVERIFY2(podglad[2].startsWith(U("00Nie ma kategorii \"Paliwo\"")), qPrintable(podglad[2]));
        QVERIFY(przyciskOk);
        // The warning about the rows left out, then the count: the default category made the third importable.
        QVERIFY(dialogi.BylTekst(U("Nie wszystkie wiersze można zaimportować !!!")));
        QCOMPARE(dialogi.Ostatni().tekst, U("Zaimportowano pozycje do aktualnie wyświetlanej tabeli w liczbie: 2"));
        QCOMPARE(dialogi.Ostatni().tytul, U("INFORMACJA !!!"));
        // One more row than the four expenses: the two loaded and the two imported.
        QCOMPARE(okno.grid_Glowny->RowCount(), 1 + 4);
        // The imported rows sit in memory, and the table is marked unsaved.
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
    }

    // The link the import window offers to those who do not know the file format.
    void linkCoToJestPlikCSV() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Built directly on the program's collections for the expense table, outside the modal
        // hook.
        TFormImport f(*okno.DB()->Kolekcje(), Wydatki, QStringLiteral("Wydatki"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* l = f.findChild<QLabel*>(QStringLiteral("lbl_CoToJestCSV"));
        QVERIFY(l && l->isVisible());
        QVERIFY2(l->text().contains(QStringLiteral(">[Co to jest plik CSV]</a>")), qPrintable(l->text()));
        // https links go to otworzAdres instead of a browser for the click; the handler is removed
        // right after.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "otworzAdres");
        // A point 8 pixels from the left at mid height lands on the link text.
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(8, l->height() / 2));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(fOtwarte.size(), 1);
        QVERIFY(fOtwarte.first().toString().startsWith(QStringLiteral("https://")));
        QVERIFY(dialogi.Pusto());
    }

    void importAnulowanyIOdmowa() {
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        // Every modal window is rejected, so this import is cancelled.
        UstawPokazywanieModalne([](QDialog&) { return int(QDialog::Rejected); });
        okno.findChild<TImportTabeli*>()->btn_Import_WydatkiClick();
        // On the persons table, a cancelled import only warns that nothing was imported.
        QCOMPARE(dialogi.Teksty(), QStringList{U("UWAGA !!!: Nie zaimportowano żadnej pozycji do bazy !!!")});
        dialogi.Wyczysc();
        OknoTestowe::Przycisk(okno, "btn_Analiza_Sumy")->click();
        // With an analysis shown, the import is refused with an error.
        okno.findChild<TImportTabeli*>()->btn_Import_WydatkiClick();
        QCOMPARE(dialogi.Teksty(), QStringList{U("BŁĄD !!!: Do tej tabeli nie można importować danych !!!")});
    }
};

QTEST_MAIN(TestEksportImport)
#include "test_eksport_import.moc"
