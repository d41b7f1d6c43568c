// Entering money through the real main window: edits of the grid with their money questions and
// automatic saves, the four add dialogs with their rules, deleting with its guards, attachments,
// and a round trip through the data file.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormDodajOszczednosci.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/dialogs/FormDodajWspolne.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "BlokadaZapisu.h"
#include "DialogiTestowe.h"
#include "GospodarstwoOkna.h"
#include "OknoTestowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>
#include <memory>

using OknoTestowe::Przycisk;

using namespace GospodarstwoOkna;

namespace {

// Seed statements handed to PrzygotujPlik before each window is built. Two persons, with Anna
// Nowak as id 2, and five savings categories. Kredyt (4) has an entry holding -5000. Skarbonka (5)
// has no entry, so it is the only kind the savings dialog can still offer. Two expenses have ids 1
// and 5, and expense 1 is 50 taken from Portfel, which holds 100. Plan 7 'Wakacje' provides the
// planned row used when planned expenses are shown.
const QStringList kDane = {
    Sql::Osoby({Wiersz::kJan, "(2, 'Anna', 'Nowak', '', '', '', 1, 2)"}),
    Sql::KategorieWydatkow({Wiersz::kJedzenie, Wiersz::kCzynsz}),
    Sql::KategoriePrzychodow({Wiersz::kPensja}),
    Sql::KategorieOszczednosci({Wiersz::kPortfel, Wiersz::kKonto, Wiersz::kKarta, "(4, 'Kredyt', 0, 1, 1, 4)",
                           "(5, 'Skarbonka', 0, 0, 0, 5)"}),
    Sql::Oszczednosci({Wiersz::kPortfel100, Wiersz::kKonto1000, Wiersz::kKarta200, "(4, 4, -5000, '2024-03-01 08:00', '', 2)"}),
    Sql::Wydatki({Wiersz::kWydatekChleb, Wiersz::kWydatekCzynsz}),
    Sql::Przychody({Wiersz::kPrzychodPensja}),
    QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) "
                   "VALUES (7, 'Wakacje', 800, 1, 0, 0, 0, '2024-07-01 00:00', 'urlop');"),
};

// Every row from column 1 on, joined with "|".
QStringList Wiersze(const TGrid& g) {
    QStringList t;
    // The loop starts at row 1, so the header row is skipped. mid(1) drops column 0, so each
    // string carries only the visible cell texts. Two fills can then be compared row by row.
    for (int w = 1; w < g.RowCount(); ++w) t << g.Row(w).mid(1).join(QLatin1Char('|'));
    return t;
}

}  // namespace

// A QtTest object: each private slot is run as a test, with init before it and cleanup after it.
// The fixture helpers used throughout come from the privately inherited TStanowisko. These include
// PrzygotujPlik, Rozpocznij, Zakoncz, Sciezka and the data file fPlik.
class TestWpisy : public QObject, private TStanowisko {
    Q_OBJECT

    void PrzygotujDane(const QStringList& dane = kDane) { PrzygotujPlik(dane); }

    // Turns the automatic save off. Edits and additions then stay only in memory, and tests can
    // check the modified flags and enabled "Zapisz" buttons before anything reaches the file.
    static void BezAutozapisu(TFormGlowny& okno) { Autozapis(okno, false); }

private Q_SLOTS:
    // A failed QVERIFY here aborts the test function, so no test body runs without a started
    // fixture.
    void init() { QVERIFY(Rozpocznij()); }
    void cleanup() { Zakoncz(); }

    // ---- editing in the grid -----------------------------------------------------------------------

    void zmianaKwotyWydatku_data() {
        // Expense 1 holds 50 and Portfel holds 100. "nowa" is typed into the amount column, and
        // "odpowiedz" answers the single money question. "portfel" is the expected wallet state,
        // and "fragment" must appear in the question.
        QTest::addColumn<QString>("nowa");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<double>("portfel");
        QTest::addColumn<QString>("fragment");
        // Worked cases. 50 to 80 is a difference of 30: No keeps Portfel at 100, Yes takes it to
        // 100 - 30 = 70. 50 to 45,5 frees 4,50, and Yes adds it back for 104,50.
        QTest::newRow("50 -> 80, Nie") << "80" << int(pNie) << 100.0 << "Czy odjąć różnicę (30,00 zł)";
        QTest::newRow("50 -> 80, Tak") << "80" << int(pTak) << 70.0 << "po odjęciu: 70,00 zł";
        QTest::newRow("50 -> 45,5, Tak") << "45,5" << int(pTak) << 104.5 << "Czy dodać różnicę (4,50 zł)";
    }
    void zmianaKwotyWydatku() {
        QFETCH(QString, nowa);
        QFETCH(int, odpowiedz);
        QFETCH(double, portfel);
        QFETCH(QString, fragment);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 1);
        dialogi.Odpowiedz(TPrzycisk(odpowiedz));
        // Column 2 is the amount. The row is located by id through WierszId because grid order is
        // not id order.
        QVERIFY(Edytuj(g, 2, w, nowa));
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY2(dialogi.BylTekst(fragment), qPrintable(dialogi.Opis()));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        QCOMPARE(k.PobierzWydatekDlaId(1)->Ile(), nowa.replace(',', '.').toDouble());
        QCOMPARE(k.PobierzWydatekDlaId(1)->Zmiany(), Zmieniono);
        QCOMPARE(Stan(okno, 1), portfel);
        QVERIFY(g.RowModified(WierszId(g, 1)));
        QVERIFY(k.ZmienionoINiezapisanoWydatki());
        QVERIFY(Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
        // The savings table becomes unsaved only when Yes actually moved money. With No, only the
        // expense is marked changed.
        QCOMPARE(k.ZmienionoINiezapisanoOszczednosci(), odpowiedz == pTak);
    }

    // The savings of an expense changed: one question with the old amount; Yes adds it back to
    // the old savings and takes it from the new one through each one's multiplier.
    void zmianaOszczednosciWydatku_data() {
        QTest::addColumn<QString>("nowa");
        QTest::addColumn<int>("idOszczednosci");
        QTest::addColumn<double>("po");
        QTest::addColumn<QString>("podglad");
        // Expense 1 (50, Portfel) is moved to another savings. Karta shows -200 and becomes -250,
        // so the debt grows by 50. Kredyt shows -5000 and becomes -4950, so 50 repays part of it.
        // Konto drops from 1000 to 950. In every case Portfel gets its 50 back and reaches 150.
        QTest::newRow("karta (dług zwiększany)") << "Karta" << 3 << -250.0 << "Stan oszczędności \"Karta\": -200,00 zł, po odjęciu: -250,00 zł.";
        QTest::newRow("kredyt (spłata)") << "Kredyt" << 4 << -4950.0 << "Stan oszczędności \"Kredyt\": -5 000,00 zł, po odjęciu: -4 950,00 zł.";
        QTest::newRow("konto") << "Konto" << 2 << 950.0 << "\"Portfel\" zmieniono na \"Konto\"";
    }
    void zmianaOszczednosciWydatku() {
        QFETCH(QString, nowa);
        QFETCH(int, idOszczednosci);
        QFETCH(double, po);
        QFETCH(QString, podglad);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        TGrid& g = *okno.grid_Glowny;
        dialogi.Odpowiedz(pTak);
        // Column 4 holds the savings name of an expense. The one Yes answers a question whose text
        // holds both the old and the new savings preview.
        QVERIFY(Edytuj(g, 4, WierszId(g, 1), nowa));
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY2(dialogi.BylTekst(podglad), qPrintable(dialogi.Opis()));
        QVERIFY(dialogi.BylTekst(QStringLiteral("Stan oszczędności \"Portfel\": 100,00 zł, po dodaniu: 150,00 zł.")));
        QCOMPARE(Stan(okno, 1), 150.0);
        QCOMPARE(Stan(okno, idOszczednosci), po);
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(1)->IdKategoriaOszczednosci(), idOszczednosci);
    }

    // The one test that types into the real cell editor: EditCell opens it and the QLineEdit is
    // found under the grid's view. The window is shown first.
    void edycjaPrzezEdytorDelegata() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.show();
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 1);
        QVERIFY(g.EditCell(7, w));
        auto* le = g.Widok()->findChild<QLineEdit*>();
        QVERIFY(le);
        // Double quotes, semicolons, pipes and apostrophes are removed on commit. The text
        // "Świeży"; chleb | 'razowy' becomes Świeży chleb  razowy: the pipe goes but both spaces
        // around it stay. No dialog is raised.
        le->setText(QStringLiteral("\"Świeży\"; chleb | 'razowy'"));
        g.FinishEdit();
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(1)->Komentarz(), QStringLiteral("Świeży chleb  razowy"));
        QCOMPARE(g.Cells(7, WierszId(g, 1)), QStringLiteral("Świeży chleb  razowy"));
        QVERIFY(dialogi.Pusto());
    }

    // An entry added but not yet saved must stay Dodano after a later edit, not become Zmieniono.
    // Otherwise saving would treat it as an existing row.
    void dodanyPozostajeDodanyPoEdycji() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        // TModalne answers the add dialog in place of a user: it sets amount 10, accepts, and
        // returns the dialog's result.
        TModalne m([](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            f.e_Kwota->setText(QStringLiteral("10"));
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        TGrid& g = *okno.grid_Glowny;
        const int id = 1006;
        // With expense ids 1 and 5 in the data, the new entry gets 1006 and is placed in row 1 at
        // the top.
        QVERIFY2(WierszId(g, id) == 1, qPrintable(dialogi.Opis()));
        dialogi.Odpowiedz(pNie);
        // Column 7 is the comment. No is queued in case the edit raises a question.
        QVERIFY(Edytuj(g, 7, 1, QStringLiteral("nowy")));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(id)->Zmiany(), Dodano);
    }

    // In the savings table, changing the kind of entry 1 to Skarbonka also rewrites its date. The
    // new date shows both in the record and in grid column 4.
    void rodzajOszczednosciUstawiaDate() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.PokazTabele(Oszczednosci);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 1);
        QVERIFY(Edytuj(g, 2, w, QStringLiteral("Skarbonka")));
        const TOszczednosc* r = okno.DB()->Kolekcje()->PobierzOszczednoscDlaId(1);
        QCOMPARE(r->IdKategoriaOszczednosci(), 5);
        QCOMPARE(r->Data().NaTekstBazy(), QStringLiteral("2024-03-05 08:15"));
        QCOMPARE(g.Cells(4, WierszId(g, 1)), QStringLiteral("2024-03-05 08:15"));
    }

    // The automatic save is left on here. One edit of expense 1 from 50 to 80, with Yes, must
    // write both tables to the file: expense 80, Portfel 100 - 30 = 70. It must then leave no
    // unsaved flag, modified row or enabled "Zapisz" button.
    void autozapisEdycjiZapisujeObieTabele() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
        TGrid& g = *okno.grid_Glowny;
        dialogi.Odpowiedz(pTak);
        QVERIFY(Edytuj(g, 2, WierszId(g, 1), QStringLiteral("80")));
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        QVERIFY(!k.ZmienionoINiezapisanoWydatki());
        QVERIFY(!k.ZmienionoINiezapisanoOszczednosci());
        for (int w = 1; w < g.RowCount(); ++w) QVERIFY(!g.RowModified(w));
        // Zapytanie reads the file directly, so the values checked are those saved, not those held
        // in memory.
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Ile FROM Wydatki WHERE Id = 1")), QStringList{"80.0"});
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")), QStringList{"70.0"});
        QVERIFY(!Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
    }

    void nieczytelnaKwotaZostawiaRekord() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        TGrid& g = *okno.grid_Glowny;
        // A description that has no id any more (the category was renamed meanwhile).
        okno.DB()->Kolekcje()->PobierzKategorieWydatkowDlaId(2)->SetOpis(QStringLiteral("Inna"));
        // Expense 5's category text no longer maps to an id, so even a comment edit fails as a
        // whole. The error message is shown, and both the record and the cell keep their previous
        // empty comment instead of "x".
        QVERIFY(Edytuj(g, 7, WierszId(g, 5), QStringLiteral("x")));
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie udało się zmodyfikować wydatku, upewnij się że podano poprawne dane !!!")));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(5)->Komentarz(), QString());
        QCOMPARE(g.Cells(7, WierszId(g, 5)), QString());
    }

    // Column 8 of the persons table is a checkbox. Toggling it on Anna (id 2) leaves her Usuniety
    // false, marks her Zmieniono, flags the row and enables the persons' "Zapisz" button.
    void widocznoscOsobyKliknieciem() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 2);
        QVERIFY(g.Model().ToggleCheckBox(8, w));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzOsobeDlaId(2)->Usuniety(), false);
        QCOMPARE(okno.DB()->Kolekcje()->PobierzOsobeDlaId(2)->Zmiany(), Zmieniono);
        QVERIFY(Przycisk(okno, "btn_Osoby_Zapisz")->isEnabled());
        QVERIFY(g.RowModified(w));
    }

    // Keys are sent straight to grid_GlownyKeyDown. Its return value tells whether the key was
    // handled.
    void skrotyKlawiszowe() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        int otwarte = 0;
        // Counts every modal dialog opened and rejects it, so nothing is added.
        TModalne m([&](QDialog&) {
            ++otwarte;
            return int(QDialog::Rejected);
        });
        QKeyEvent ctrlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        // Ctrl+D opens exactly one add dialog.
        QVERIFY(okno.Wpisy()->grid_GlownyKeyDown(&ctrlD));
        QCOMPARE(otwarte, 1);
        // Ctrl+Shift+D is not Ctrl+D.
        QKeyEvent ctrlShiftD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!okno.Wpisy()->grid_GlownyKeyDown(&ctrlShiftD));
        QCOMPARE(otwarte, 1);
        // Ctrl+Delete acts only while "Usuń" is enabled (no row is selected yet).
        QVERIFY(!Przycisk(okno, "btn_Wydatki_Usun")->isEnabled());
        QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        // The key is reported handled, yet with "Usuń" disabled nothing happens and no message
        // appears.
        QVERIFY(okno.Wpisy()->grid_GlownyKeyDown(&ctrlDel));
        QVERIFY(dialogi.Pusto());
    }

    // Hints come from grid_GlownyGridHint by column and row.
    void podpowiedzStanuOszczednosci() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        // Column 4 of expense 1 gives the current state of its savings, Portfel at 100. Column 3
        // gives no hint.
        QCOMPARE(okno.Wpisy()->grid_GlownyGridHint(4, WierszId(g, 1)), QStringLiteral("Aktualny stan oszczędności: 100,00 zł"));
        QCOMPARE(okno.Wpisy()->grid_GlownyGridHint(3, WierszId(g, 1)), QString());
    }

    // ---- adding -----------------------------------------------------------------------------------

    void kwotyZeroIUjemneOdrzucone_data() {
        QTest::addColumn<QString>("kwota");
        // "0,004" is below one grosz, so it is refused like a plain zero.
        QTest::newRow("zero") << "0";
        QTest::newRow("zero z przecinkiem") << "0,00";
        QTest::newRow("pół grosza") << "0,004";
    }
    void kwotyZeroIUjemneOdrzucone() {
        QFETCH(QString, kwota);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        const int przed = okno.DB()->Kolekcje()->Wydatki().Count();
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            f.e_Kwota->setText(kwota);
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        // The app's messages use "\r" as their line break, so the expected text must contain it
        // literally.
        QVERIFY2(dialogi.BylTekst(QStringLiteral("Nie można dodać nowego wydatku !!!\rUpewnij się, że kwota wydatku została "
                                                 "wpisana poprawnie.")),
                 qPrintable(dialogi.Opis()));
        // A refused amount leaves the expense count and Portfel's 100 untouched.
        QCOMPARE(okno.DB()->Kolekcje()->Wydatki().Count(), przed);
        QCOMPARE(Stan(okno, 1), 100.0);
    }

    void polaDialoguOdrzucajaZleDane() {
        // The validator is tried directly on texts within its range of 0 to 1000. Letters, a minus
        // sign, a second comma and 1000,01 are Invalid, while a dot is accepted as the decimal
        // mark.
        FormDodaj::TWalidatorKwoty kwota(0, 1000, 10, nullptr);
        int p = 0;
        QString t = QStringLiteral("12a");
        QCOMPARE(kwota.validate(t, p), QValidator::Invalid);
        t = QStringLiteral("-5");
        QCOMPARE(kwota.validate(t, p), QValidator::Invalid);
        t = QStringLiteral("1,2,3");
        QCOMPARE(kwota.validate(t, p), QValidator::Invalid);
        t = QStringLiteral("1000,01");
        QCOMPARE(kwota.validate(t, p), QValidator::Invalid);
        t = QStringLiteral("12.5");
        QCOMPARE(kwota.validate(t, p), QValidator::Acceptable);

        // The dialog is filled through Wczytaj with one category, one savings entry (id 1,
        // Portfel, 100,00), one person, a time and a maximum amount length of 10. OK stays
        // disabled until an amount is typed.
        TFormDodajWydatki f;
        TDaneWpisu d;
        d.kategorie = {QStringLiteral("Jedzenie")};
        d.oszczednosci = {{QStringLiteral("1"), QStringLiteral("Portfel"), QStringLiteral("100,00")}};
        d.osoby = {QStringLiteral("Jan Kowalski")};
        d.kiedy = QDateTime(QDate(2024, 3, 5), QTime(8, 15));
        d.maksDlugoscKwoty = 10;
        f.Wczytaj(d);
        QVERIFY(!f.btn_OK->isEnabled());
        // Typing key by key goes through the validator. Letters and the second comma are refused,
        // so "1a2b,3,4" leaves "12,34".
        QTest::keyClicks(f.e_Kwota, QStringLiteral("1a2b,3,4"));
        QCOMPARE(f.e_Kwota->text(), QStringLiteral("12,34"));
        QVERIFY(f.btn_OK->isEnabled());
        // A pasted comment: control characters and the forbidden marks go, 256 characters stay.
        f.cb_Komentarz->lineEdit()->insert(QStringLiteral("ala\t\"ma\";\x01kota|") + QString(300, QLatin1Char('x')));
        const QString komentarz = f.Dane().komentarz;
        QVERIFY(komentarz.startsWith(QStringLiteral("Alamakota")));
        QVERIFY(komentarz.size() <= 256);
        // A missing attachment file keeps OK disabled.
        f.e_Zalacznik->UstawTekst(Sciezka(QStringLiteral("nie-ma.pdf")));
        QVERIFY(!f.btn_OK->isEnabled());
        f.e_Zalacznik->UstawTekst(QString());
        QVERIFY(f.btn_OK->isEnabled());
        QCOMPARE(f.lbl_StanOszczednosci->text(), QStringLiteral("Aktualny stan wybranych oszczędności: 100,00 zł"));
        // The reminder label is visible only while moving the amount is checked and saving is not.
        f.chk_PrzeniesKwote->setChecked(true);
        f.chk_Zapisz->setChecked(false);
        QVERIFY(!f.lbl_Pamietaj->isHidden());
        f.chk_Zapisz->setChecked(true);
        QVERIFY(f.lbl_Pamietaj->isHidden());
    }

    // "pusta" empties the expense table first. The new expense then gets id 0, while with the
    // largest id 5 present it gets 1006.
    void identyfikatoryNowychWydatkow_data() {
        QTest::addColumn<bool>("pusta");
        QTest::addColumn<int>("id");
        QTest::newRow("pierwszy wydatek") << true << 0;
        QTest::newRow("największy 5") << false << 1006;
    }
    void identyfikatoryNowychWydatkow() {
        QFETCH(bool, pusta);
        QFETCH(int, id);
        QStringList dane = kDane;
        if (pusta) {
            // Dropping the seed insert and also appending a DELETE together leave the table empty.
            dane.removeIf([](const QString& s) { return s.contains(QStringLiteral("INTO Wydatki")); });
            dane << QStringLiteral("DELETE FROM Wydatki;");
        }
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.PokazTabele(Wydatki);
        TModalne m([](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            // Three decimals are typed. The checks below compare against whatever amount the
            // record then holds, not against 12,345.
            f.e_Kwota->setText(QStringLiteral("12,345"));
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        const TWydatek* r = k.PobierzWydatekDlaId(id);
        QVERIFY2(r, qPrintable(dialogi.Opis()));
        QCOMPARE(r->Zmiany(), Dodano);
        // A new entry is first both in the collection and in grid row 1.
        QCOMPARE(k.Wydatki().First(), r);
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(g.Cells(1, 1), QString::number(id));
        // The wallet loses exactly what the entry holds.
        QCOMPARE(Stan(okno, 1), 100.0 - r->Ile());
        QCOMPARE(g.Cells(2, 1), QString::number(r->Ile(), 'f', 2).replace('.', ','));
        QCOMPARE(r->Data().NaTekstBazy(), QStringLiteral("2024-03-05 08:15"));
        QVERIFY(g.RowModified(1));
        // The row count includes the header. An empty table gives header plus the new row, 2.
        // Otherwise it is header plus two seeded expenses plus the new one, 4.
        QCOMPARE(g.RowCount(), pusta ? 2 : 4);
    }

    // Planned expenses appear as read-only rows after the real ones, and their grid row numbers
    // are kept in indexyWierszyTylkoDoOdczytu. Each added expense must push those numbers down by
    // one: row 3, then 4, then 5. Column 1 of the planned row keeps the plan's id 7.
    void dodanyWydatekPrzesuwaWierszePlanowane() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.Opcje()->SetPokazujPlanowaneWydatki(true);
        okno.Widoki()->WypelnijTabele(Wydatki);
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{3});
        TModalne m([](QDialog& d) {
            static_cast<TFormDodajWpis&>(d).e_Kwota->setText(QStringLiteral("5"));
            d.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{4});
        QCOMPARE(g.Cells(1, 4), QStringLiteral("7"));
        // With the automatic save the row takes the file's id; the grid is what a fill writes.
        okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
        // The second addition runs with the automatic save on. Refilling the table afterwards must
        // reproduce exactly the rows the addition left, planned row included.
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        QVERIFY2(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki(), qPrintable(dialogi.Opis()));
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{5});
        const QStringList poDodaniu = Wiersze(g);
        okno.Widoki()->WypelnijTabele(Wydatki);
        QCOMPARE(Wiersze(g), poDodaniu);
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{5});
        BezAutozapisu(okno);
        // A planned (grey) row is not deleted.
        okno.indexZaznaczonegoWiersza = 5;
        dialogi.Wyczysc();
        okno.Wpisy()->UsunWybranaPozycje();
        QVERIFY(dialogi.Pusto());
        QCOMPARE(g.Cells(1, 5), QStringLiteral("7"));
    }

    // The automatic save is left on and "chk_Zapisz" is checked, so adding an income writes at
    // once. 250,5 goes into Portfel: the file holds 250.5 and Portfel becomes 100 + 250.5 = 350.5.
    void dodaniePrzychoduZAutozapisem() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Przychody);
        TModalne m([](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            f.e_Kwota->setText(QStringLiteral("250,5"));
            f.cb_Oszczednosc->setCurrentIndex(f.cb_Oszczednosc->findText(QStringLiteral("Portfel")));
            f.chk_Zapisz->setChecked(true);
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Przychody_Dodaj")->click();
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        const QStringList nowy =
            Zapytanie(fPlik, QStringLiteral("SELECT Id, Ile, IdKategoriaOszczednosci FROM Przychody WHERE Id <> 1"));
        QCOMPARE(nowy.size(), 1);
        QCOMPARE(nowy.first().section(QLatin1Char('|'), 1), QStringLiteral("250.5|1"));
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")), QStringList{"350.5"});
        QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoPrzychody());
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Przychody);
        // The view shown again holds the id the file gave, as a fresh fill writes it.
        QCOMPARE(okno.grid_Glowny->Cells(1, 1), nowy.first().section(QLatin1Char('|'), 0, 0));
        QVERIFY(!okno.grid_Glowny->RowModified(1));
        const QStringList poDodaniu = Wiersze(*okno.grid_Glowny);
        okno.Widoki()->WypelnijTabele(Przychody);
        QCOMPARE(poDodaniu, Wiersze(*okno.grid_Glowny));
    }

    // The savings add dialog offers only categories that have no entry yet, which here is only
    // Skarbonka. It disables the type choice and shows that this kind cannot pay. The new entry of
    // 15 gets id 1005 with category 5.
    void dialogOszczednosciPomijaUzyteKategorie() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.PokazTabele(Oszczednosci);
        QStringList oferowane;
        bool typWylaczony = false;
        QString zaplata;
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajOszczednosci&>(d);
            for (int i = 0; i < f.cb_Rodzaj->count(); ++i) oferowane << f.cb_Rodzaj->itemText(i);
            f.cb_Rodzaj->setCurrentIndex(0);
            f.e_Kwota->setText(QStringLiteral("15"));
            typWylaczony = !f.cb_Typ->isEnabled();
            zaplata = f.lbl_MoznaZaplacic->text();
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Oszczednosci_Dodaj")->click();
        QCOMPARE(oferowane, QStringList{"Skarbonka"});
        QVERIFY(typWylaczony);
        QCOMPARE(zaplata, QStringLiteral("Możliwość zapłaty: NIE"));
        const TOszczednosc* r = okno.DB()->Kolekcje()->PobierzOszczednoscDlaId(1005);
        QVERIFY2(r, qPrintable(dialogi.Opis()));
        QCOMPARE(r->Ile(), 15.0);
        QCOMPARE(r->IdKategoriaOszczednosci(), 5);
        // Now every category has its entry.
        dialogi.Wyczysc();
        Przycisk(okno, "btn_Oszczednosci_Dodaj")->click();
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie można dodać nowej oszczędności !!!")));
    }

    void osobaRownaUkrytejOdrzucona_data() {
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("blad");
        // Names are compared without regard to case, against hidden persons too: "anna NOWAK"
        // clashes with Anna Nowak. Names made only of forbidden marks are refused as invalid. Both
        // cases leave the two persons.
        QTest::newRow("ukryta") << "anna" << "NOWAK" << "osoba o podanym imieniu i nazwisku znajduje się już na liście";
        QTest::newRow("same znaki") << "\"';" << "Nowy" << "wprowadzono niepoprawne imię i/lub nazwisko";
    }
    void osobaRownaUkrytejOdrzucona() {
        QFETCH(QString, imie);
        QFETCH(QString, nazwisko);
        QFETCH(QString, blad);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajOsoby&>(d);
            f.e_Imie->setText(imie);
            f.e_Nazwisko->setText(nazwisko);
            d.accept();
            // Accepted is returned no matter what the dialog's own checks decided, so the window's
            // checks are tested.
            return int(QDialog::Accepted);
        });
        Przycisk(okno, "btn_Osoby_Dodaj")->click();
        QVERIFY2(dialogi.BylTekst(blad), qPrintable(dialogi.Opis()));
        QCOMPARE(okno.DB()->Kolekcje()->Osoby().Count(), 2);
    }

    // Persons are written to the file right after being added. Leading spaces and the trailing
    // colon are removed, and the new person is stored as not deleted.
    void dodanieOsobyZapisujeOdRazu() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajOsoby&>(d);
            f.e_Imie->setText(QStringLiteral("  Piotr"));
            f.e_Nazwisko->setText(QStringLiteral("Wiśniewski:"));
            d.accept();
            return int(QDialog::Accepted);
        });
        Przycisk(okno, "btn_Osoby_Dodaj")->click();
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Imie, Nazwisko, Usuniety FROM Osoby WHERE Nazwisko LIKE 'Wi%'")),
                 QStringList{"Piotr|Wiśniewski|0"});
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Osoby);
        // Header plus Jan, Anna and Piotr gives 4 rows.
        QCOMPARE(okno.grid_Glowny->RowCount(), 4);
    }

    // ---- deleting ----------------------------------------------------------------------------------

    void usuniecieWydatkuOddajeKwote() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        BezAutozapisu(okno);
        TGrid& g = *okno.grid_Glowny;
        // Unsaved changes elsewhere do not stop it.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoOsoby(true);
        g.SetCurrent(2, WierszId(g, 1));
        // Two Yes answers are queued for the two questions the deletion raises. One is the refund
        // question checked below: 50 back to Portfel, 100 becomes 150.
        dialogi.Odpowiedz({pTak, pTak});
        Przycisk(okno, "btn_Wydatki_Usun")->click();
        QVERIFY2(dialogi.BylTekst(QStringLiteral("Czy dodać kwotę usuwanego właśnie wydatku (50,00 zł) do oszczędności: "
                                                 "\"Portfel\" ???\rStan niniejszej oszczędności: 100,00 zł, po dodaniu: 150,00 zł")),
                 qPrintable(dialogi.Opis()));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(1)->Zmiany(), Usunieto);
        QCOMPARE(Stan(okno, 1), 150.0);
        // The deleted row leaves the grid (WierszId gives -1), leaving the header and expense 5.
        // The record stays as Usunieto until saved.
        QCOMPARE(WierszId(g, 1), -1);
        QCOMPARE(g.RowCount(), 2);
        QVERIFY(Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
    }

    void ostatniejOsobyNieUsuniesz() {
        QStringList dane = kDane;
        // With Anna removed, Jan is the only person left.
        dane << QStringLiteral("DELETE FROM Osoby WHERE Id = 2;");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        okno.indexZaznaczonegoWiersza = 1;
        // The handler is called directly with row 1 selected. Refusal leaves Jan BezZmian.
        okno.Wpisy()->btn_Osoby_UsunClick();
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie można usunąć ostatniej pozycji z kategorii !!!")));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzOsobeDlaId(1)->Zmiany(), BezZmian);
    }

    // Persons affect several tables, so deleting one is refused while any of them is unsaved. The
    // single message names the unsaved tables, here only Wydatki.
    void strazOsobNazywaWydatki() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(Osoby);
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(true);
        okno.indexZaznaczonegoWiersza = 1;
        okno.Wpisy()->btn_Osoby_UsunClick();
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Niezapisane tabele to: Wydatki.")));
        QVERIFY(dialogi.BylTekst(QStringLiteral("Osoby wpływają na zawartość kilku tabel.")));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzOsobeDlaId(1)->Zmiany(), BezZmian);
    }

    void usuniecieWpisuHistorii() {
        QStringList dane = kDane;
        dane << QStringLiteral("INSERT INTO HistoriaPrzelewow (Id, Ile, IdKategoriaOszczednosciFrom, "
                               "IdKategoriaOszczednosciTo, Data, Komentarz) VALUES (1, 50, 1, 2, '2024-01-10 12:00', 'a'), "
                               "(2, 20, 2, 1, '2024-02-11 13:00', 'b');");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(HistoriaPrzelewow);
        TGrid& g = *okno.grid_Glowny;
        okno.indexZaznaczonegoWiersza = WierszId(g, 1);
        // "No" keeps the entry.
        dialogi.Odpowiedz(pNie);
        // No keeps the entry: the file still holds both transfers, and the last dialog was a
        // question.
        okno.Wpisy()->UsunWpisZHistorii();
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Pytanie);
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow")), QStringList{"2"});
        dialogi.Odpowiedz(pTak);
        // Yes deletes the entry straight from the file with no save step. Only transfer 2 remains,
        // in grid row 1 after the header.
        okno.Wpisy()->UsunWpisZHistorii();
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Id FROM HistoriaPrzelewow")), QStringList{"2"});
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.Cells(1, 1), QStringLiteral("2"));
    }

    // ---- attachments and the round trip --------------------------------------------------------------

    void zalacznikWFolderzeTylkoDoOdczytu() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        const QString folder = Sciezka(QStringLiteral("zalaczniki"));
        QVERIFY(QDir().mkpath(folder));
        const QString zrodlo = Sciezka(QStringLiteral("paragon.pdf"));
        {
            QFile f(zrodlo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PDF");
        }
        TFormGlowny okno;
        BezAutozapisu(okno);
        okno.Opcje()->SetFolderZalacznikow(folder);
        TBlokadaZapisu blokada(folder);
        // Skipped rather than failed where TBlokadaZapisu cannot lock the folder.
        if (!blokada.Zadzialalo()) QSKIP("cannot make a folder read-only here");
        const int przed = okno.DB()->Kolekcje()->Wydatki().Count();
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            f.e_Kwota->setText(QStringLiteral("10"));
            f.e_Zalacznik->UstawTekst(zrodlo);
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        QVERIFY2(dialogi.BylTekst(QStringLiteral("Upewnij się, że wskazany załącznik jest poprawny")), qPrintable(dialogi.Opis()));
        QCOMPARE(okno.DB()->Kolekcje()->Wydatki().Count(), przed);
        QCOMPARE(Stan(okno, 1), 100.0);
    }

    // Full path of an expense with an attachment. The colon is dropped from "para:gon" and a
    // timestamp is appended. Since a file of that name already exists, the copy becomes ..._2.pdf.
    // Amount 30 is then edited to 35 with Yes, so Portfel ends at 100 - 30 - 5 = 65. Both tables
    // are saved, the window closes with its scope, and a new window reads everything back from the
    // file.
    void wydatekZZalacznikiemPrzezZamkniecieProgramu() {
        PrzygotujDane();
        const QString folder = Sciezka(QStringLiteral("zalaczniki"));
        QVERIFY(QDir().mkpath(folder));
        const QString zrodlo = Sciezka(QStringLiteral("para:gon.pdf"));
        {
            QFile f(zrodlo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PDF-1");
        }
        // Another expense's attachment of the same name and second is never replaced.
        {
            QFile f(QDir(folder).filePath(QStringLiteral("paragon_2024-03-05_08-15-30.pdf")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("INNY");
        }
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            BezAutozapisu(okno);
            okno.Opcje()->SetFolderZalacznikow(folder);
            TModalne m([&](QDialog& d) {
                auto& f = static_cast<TFormDodajWpis&>(d);
                f.e_Kwota->setText(QStringLiteral("30"));
                f.e_Zalacznik->UstawTekst(zrodlo);
                f.accept();
                return d.result();
            });
            Przycisk(okno, "btn_Wydatki_Dodaj")->click();
            TGrid& g = *okno.grid_Glowny;
            QCOMPARE(g.Cells(1, 1), QStringLiteral("1006"));
            QString otwarty;
            // OtworzPlik is replaced so the attachment button records the path it would open
            // instead of opening it.
            okno.Wpisy()->OtworzPlik = [&](const QString& s) { otwarty = s; };
            g.SetCurrent(2, 1);
            // The selection index is set by hand and button states recomputed, so the attachment
            // button reflects row 1.
            okno.indexZaznaczonegoWiersza = 1;
            okno.Wpisy()->UstawDostepnoscPrzyciskow();
            QVERIFY(Przycisk(okno, "btn_Wydatki_Zalacznik")->isEnabled());
            Przycisk(okno, "btn_Wydatki_Zalacznik")->click();
            QCOMPARE(otwarty, QDir(folder).filePath(QStringLiteral("paragon_2024-03-05_08-15-30_2.pdf")));
            dialogi.Odpowiedz(pTak);
            QVERIFY(Edytuj(g, 2, 1, QStringLiteral("35")));
            // The money moved marks the savings: their "Zapisz" is enabled by the edit itself.
            QVERIFY(Przycisk(okno, "btn_Oszczednosci_Zapisz")->isEnabled());
            // Both tables need their own save. The expense edit moved money, which marks the
            // savings as well.
            okno.Wpisy()->ZapiszTabele(Wydatki);
            okno.Wpisy()->ZapiszTabele(Oszczednosci);
            QVERIFY2(okno.DB()->GetTabeleZapisane(), qPrintable(okno.DB()->GetEtykietyNiezapisanychTabel()));
            QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        }
        // The file gives a new row its own id.
        const QStringList wiersz = Zapytanie(fPlik, QStringLiteral("SELECT Id, Ile, Zalacznik FROM Wydatki WHERE Id NOT IN (1, 5)"));
        QCOMPARE(wiersz.size(), 1);
        QCOMPARE(wiersz.first().section(QLatin1Char('|'), 1), QStringLiteral("35.0|paragon_2024-03-05_08-15-30_2.pdf"));
        const int idWPliku = wiersz.first().section(QLatin1Char('|'), 0, 0).toInt();
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = 1")), QStringList{"65.0"});
        // The new copy holds the source's bytes, while the existing file of the old name keeps its
        // own content.
        QFile kopia(QDir(folder).filePath(QStringLiteral("paragon_2024-03-05_08-15-30_2.pdf")));
        QVERIFY(kopia.open(QIODevice::ReadOnly));
        QCOMPARE(kopia.readAll(), QByteArray("PDF-1"));
        QFile inny(QDir(folder).filePath(QStringLiteral("paragon_2024-03-05_08-15-30.pdf")));
        QVERIFY(inny.open(QIODevice::ReadOnly));
        QCOMPARE(inny.readAll(), QByteArray("INNY"));
        // Started again: the expense is there with its attachment.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // After restarting, the attachment name is found through the id from the file, not the
        // in-memory 1006.
        QCOMPARE(okno.DB()->Kolekcje()->NazwaPlikuZalacznikaDlaTransakcjii(idWPliku, Wydatki),
                 QStringLiteral("paragon_2024-03-05_08-15-30_2.pdf"));
        QCOMPARE(Stan(okno, 1), 65.0);
    }
};

// QTEST_MAIN supplies main for this test. The moc include is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestWpisy)
#include "test_wpisy.moc"
