// The add-ons in the program: the planner and the limits editor driven through their windows,
// the shared handler running the real add-on library on the program's own database object, the
// reminder of planned payments with the pass of plans to enter, and the budget report in the
// main grid.

#include "FormOgraniczenia.h"
#include "FormPlaner.h"
#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "db/Sqlite.h"
#include "online/ManagerModulow.h"
#include "scheduled/Plany.h"
#include "ui/pages/Dodatki.h"
#include "ui/dialogs/FormPlany.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Categories, persons and savings; the plans of the reminder cases at 2024-03-15 09:00.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', 'Janek', '', '', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES "
                   "(1, 'Jedzenie', 0, 1), (2, 'Czynsz', 0, 2), (3, 'Auto', 0, 3);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 1000, '2024-03-01 08:00', '', 1);"),
};
// Six plans placed around the fixed clock, none done or entered: one later today, one earlier
// today, one later this month with a comment, one a month overdue, one next month, and one income
// plan (TypPlanu 1) this month.
const QString kPlany = QStringLiteral(
    "INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, Komentarz) VALUES "
    "(1, 'Dzisiaj', 10, 1, 0, 0, 0, '2024-03-15 20:00', ''), "
    "(2, 'Rano', 20, 1, 0, 0, 0, '2024-03-15 08:00', ''), "
    "(3, 'Później', 30, 2, 0, 0, 0, '2024-03-28 10:00', 'czynsz'), "
    "(4, 'Zaległy', 40, 3, 0, 0, 0, '2024-02-10 10:00', ''), "
    "(5, 'Kwiecień', 50, 1, 0, 0, 0, '2024-04-02 10:00', ''), "
    "(6, 'Premia', 60, 1, 0, 0, 1, '2024-03-20 10:00', '');");

// Shows modal windows through a script: each window is handed to the next step (or rejected).
class TSkryptOkien {
public:
    // Installs one global hook for every modal window. Each shown window's object name goes into
    // fKroki's log fOkna, then the first queued step answers it. With no step left, the window is
    // rejected. Steps are taken first in, first out, so the order of Dodaj calls must match the
    // order in which windows appear.
    TSkryptOkien() {
        UstawPokazywanieModalne([this](QDialog& d) {
            // A deep copy: the name of an add-on's window lives in the library, which is unloaded.
            const QString nazwa = d.objectName();
            fOkna << QString(nazwa.constData(), nazwa.size());
            if (fKroki.empty()) return int(QDialog::Rejected);
            // The step is moved out and erased before it runs. A step that itself opens a modal
            // window then finds the following step at the front, not itself, and the vector is not
            // changed under a running step.
            auto krok = std::move(fKroki.front());
            fKroki.erase(fKroki.begin());
            return krok(d);
        });
    }
    // Clearing the hook keeps later windows from calling a lambda that captured this destroyed
    // object.
    ~TSkryptOkien() { UstawPokazywanieModalne(nullptr); }
    // The int a step returns becomes the shown window's result, e.g. QDialog::Accepted.
    void Dodaj(std::function<int(QDialog&)> krok) { fKroki.push_back(std::move(krok)); }
    // Holds names in the order shown, rejected ones included; tests clear it between passes to
    // check one pass alone.
    QStringList fOkna;
    std::vector<std::function<int(QDialog&)>> fKroki;
};

// Returns the texts of one column from top to bottom; every row is expected to hold an item in
// that column.
QStringList KolumnaTabeli(const QTableWidget* t, int kol) {
    QStringList w;
    for (int i = 0; i < t->rowCount(); ++i) w << t->item(i, kol)->text();
    return w;
}

}  // namespace

// Each test slot gets a fresh temporary folder and data file through init and cleanup, so no test
// sees another's writes.
class TestDodatki : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // The path of the data file; Rozpocznij fills it in init.
    QString fPlik;

    void PrzygotujDane(const QStringList& dane) {
        // Writes the given SQL into the file. It has to run before a TProjektDB or TFormGlowny is
        // built, because they load the file when constructed.
        OknoTestowe::PrzygotujPlik(fPlik, dane);
    }
    // The rows of a table as the file holds them now.
    QStringList WierszePliku(const QString& sql) {
        // A separate TProjektDB on the same file, so the result shows what reached the disk, not
        // what the window's memory holds. Each row becomes its columns joined by '|', e.g. "Czynsz
        // kwiecień|31.5|0|0".
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        QStringList w;
        TPolecenie p(db.DataBase(), sql);
        // Krok advances one result row until none is left; no matching row gives an empty list,
        // which the tests use to confirm a deletion.
        while (p.Krok()) {
            QStringList kol;
            for (int i = 0; i < p.IloscKolumn(); ++i) kol << p.Tekst(i);
            w << kol.join(QLatin1Char('|'));
        }
        return w;
    }

private Q_SLOTS:
    void init() {
        // The clock is fixed at 09:00, so "today", "overdue" and "this month" below are measured
        // from that moment.
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 3, 15), QTime(9, 0))));
    }
    void cleanup() {
        // Removes the temporary folder and what init set up.
        OknoTestowe::Zakoncz(fKatalog);
    }

    // ---- the planner ------------------------------------------------------------------------------

    void planerDodajeZmieniaUsuwaIZapisuje() {
        // The plans go in as one more statement after the base data.
        PrzygotujDane(kDane + QStringList{kPlany});
        TDialogiTestowe dialogi;
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        // The planner works on its own database object, and the file is read back through
        // WierszePliku.
        TFormPlaner okno(db);
        // Sorted by date, overdue ones marked.
        QCOMPARE(KolumnaTabeli(okno.grid_Plany, 0),
                 (QStringList{"Zaległy", "Rano", "Dzisiaj", "Premia", "Później", "Kwiecień"}));
        // The plan set for 08:00 today already counts as overdue at 09:00, while the 20:00 one
        // still waits.
        QCOMPARE(okno.grid_Plany->item(0, 6)->text(), QStringLiteral("Zaległa"));
        QCOMPARE(okno.grid_Plany->item(1, 6)->text(), QStringLiteral("Zaległa"));
        QCOMPARE(okno.grid_Plany->item(2, 6)->text(), QStringLiteral("Oczekuje"));
        // Column 1 gives the plan's kind; row 3 is the only income plan.
        QCOMPARE(okno.grid_Plany->item(3, 1)->text(), QStringLiteral("Przychód"));

        // "Dodaj" through the plan window, filled as a user would.
        TSkryptOkien skrypt;
        // Fills the plan window as a user would. The amount "1 234,56" has a space as the
        // thousands separator and a comma decimal, and the file then holds 1234.56. "Auto" is
        // category Id 3.
        skrypt.Dodaj([](QDialog& d) {
            auto& f = dynamic_cast<TFormPlan&>(d);
            f.e_Nazwa->setText(QStringLiteral("Ubezpieczenie"));
            f.cb_Kategoria->setCurrentIndex(f.cb_Kategoria->findText(QStringLiteral("Auto")));
            f.e_Kwota->setText(QStringLiteral("1 234,56"));
            f.e_Data->setDateTime(QDateTime(QDate(2024, 3, 30), QTime(12, 0)));
            return int(QDialog::Accepted);
        });
        // The click shows TFormPlan through the modal hook; accepting it writes the new plan
        // straight into the file.
        okno.btn_Dodaj->click();
        QVERIFY(dialogi.Pusto());
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Nazwa, Kwota, IdKategorii, TypPlanu, Wykonany, Data FROM Plany "
                                             "WHERE Nazwa = 'Ubezpieczenie'")),
                 QStringList{QStringLiteral("Ubezpieczenie|1234.56|3|0|0|2024-03-30 12:00")});
        // The flag stays clear because the planner writes the change itself rather than leaving an
        // unsaved collection.
        QVERIFY(!db.Kolekcje()->ZmienionoINiezapisanoPlany());
        // The six seeded plans plus the one just added.
        QCOMPARE(okno.grid_Plany->rowCount(), 7);

        // Mark done, change, delete: each reaches the file at once.
        QVERIFY(okno.OznaczWykonany(3));
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Wykonany FROM Plany WHERE Id = 3")), QStringList{"1"});
        // In the order used here, the fields are name, plan kind, category Id, amount, date,
        // comment and done flag.
        TDanePlanu d{QStringLiteral("Czynsz kwiecień"), 0, 2, 31.5, TDateTime::Z(2024, 4, 28, 10, 0), QString(), false};
        // Saving with the done flag false stores Wykonany 0 and leaves DodanyDoKolekcji 0, as the
        // query reads back.
        QVERIFY(okno.ZmienPlan(3, d));
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Nazwa, Kwota, Wykonany, DodanyDoKolekcji FROM Plany WHERE Id = 3")),
                 QStringList{QStringLiteral("Czynsz kwiecień|31.5|0|0")});
        // A queued "yes" answers the confirmation that deletion asks first; the title check below
        // proves a question was shown.
        dialogi.Odpowiedz(pTak);
        // WybierzPlan also takes a plan Id.
        okno.WybierzPlan(5);
        okno.btn_Usun->click();
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Pytanie);
        QVERIFY(WierszePliku(QStringLiteral("SELECT Id FROM Plany WHERE Id = 5")).isEmpty());
    }

    // Only the "ok" row is valid. A zero amount, a negative amount, a non-number and a name of
    // blanks are each refused.
    void oknoPlanuOdrzucaZlaKwote_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<bool>("poprawne");
        QTest::newRow("ok") << "Prąd" << "120,50" << true;
        QTest::newRow("zero") << "Prąd" << "0" << false;
        QTest::newRow("ujemna") << "Prąd" << "-5" << false;
        QTest::newRow("tekst") << "Prąd" << "dużo" << false;
        QTest::newRow("bez nazwy") << "  " << "10" << false;
    }
    void oknoPlanuOdrzucaZlaKwote() {
        QFETCH(QString, nazwa);
        QFETCH(QString, kwota);
        QFETCH(bool, poprawne);
        PrzygotujDane(kDane);
        TDialogiTestowe dialogi;
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        TFormPlan okno(db);
        // Loads an income plan (kind 1, category 1) marked done with a comment. The category box
        // then lists income categories, so Id 1 shows "Pensja".
        okno.Wczytaj(TDanePlanu{QStringLiteral("x"), 1, 1, 5.0, TDateTime::Z(2024, 5, 1), QStringLiteral("k"), true});
        QCOMPARE(okno.cb_Kategoria->currentText(), QStringLiteral("Pensja"));
        okno.e_Nazwa->setText(nazwa);
        okno.e_Kwota->setText(kwota);
        TDanePlanu d;
        QString blad;
        // Odczytaj reports the error through blad. On success it keeps the loaded kind, done flag
        // and comment, and reads "120,50" as 120.5.
        QCOMPARE(okno.Odczytaj(d, blad), poprawne);
        if (poprawne) {
            QCOMPARE(d.Kwota, 120.5);
            QCOMPARE(d.TypPlanu, 1);
            QVERIFY(d.Wykonany);
            QCOMPARE(d.Komentarz, QStringLiteral("k"));
        } else {
            QVERIFY(!blad.isEmpty());
            // accept validates first; bad input brings one warning, and because the window does
            // not close its result stays Rejected.
            okno.accept();  // refused with a warning, the window stays
            QCOMPARE(dialogi.IleUwag(), 1);
            QCOMPARE(okno.result(), int(QDialog::Rejected));
        }
    }

    // ---- the limits editor ------------------------------------------------------------------------

    void ograniczeniaJednoNaKategorieIRokIKopiaRoku() {
        // Jedzenie and Czynsz have limits only for the previous year. Auto has two rows for the
        // current year with different Data. The grid shows 100, not 999, so only one Auto limit is
        // kept per year.
        PrzygotujDane(kDane + QStringList{QStringLiteral(
                                  "INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, "
                                  "Data) VALUES (1, 1, 300, 3600, 2023, '2023-01-01 00:00'), "
                                  "(2, 2, 0, 12000, 2023, '2023-01-01 00:00'), (3, 3, 100, 0, 2024, '2024-01-01 00:00'), "
                                  "(4, 3, 999, 0, 2024, '2024-01-02 00:00');")});
        TDialogiTestowe dialogi;
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        TFormOgraniczenia okno(db);
        // The year starts at the clock's year.
        QCOMPARE(okno.Rok(), 2024);
        // One row per expense category, sorted by name, including categories without a limit
        // (shown as 0,00).
        QCOMPARE(KolumnaTabeli(okno.grid_Ograniczenia, 0), (QStringList{"Auto", "Czynsz", "Jedzenie"}));
        // Column 1 holds the monthly maximum and column 2 the yearly one.
        QCOMPARE(KolumnaTabeli(okno.grid_Ograniczenia, 1), (QStringList{"100,00", "0,00", "0,00"}));

        // Last year's limits into this year, then written: one limit per category and year.
        QVERIFY(okno.KopiujZPoprzedniegoRoku());
        // Auto had no limit the year before, so its yearly value is 0,00; the other two take last
        // year's yearly maxima.
        QCOMPARE(KolumnaTabeli(okno.grid_Ograniczenia, 2), (QStringList{"0,00", "12000,00", "3600,00"}));
        QVERIFY(okno.Zmieniono());
        // Row 0 is Auto; its monthly maximum becomes 150.
        okno.grid_Ograniczenia->item(0, 1)->setText(QStringLiteral("150"));
        QVERIFY(okno.Zapisz());
        QVERIFY(dialogi.Pusto());
        // The maxima are stored as reals and read back as text like "300.0". One row per category
        // and year, so the duplicate Auto 999 row is gone from the year.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT IdKategoriiWydatku, MaxMiesiac, MaxRok FROM Ograniczenia WHERE "
                                             "RokOgraniczenia = 2024 ORDER BY IdKategoriiWydatku")),
                 (QStringList{"1|300.0|3600.0", "2|0.0|12000.0", "3|150.0|0.0"}));
        // A successful save clears the changed flag.
        QVERIFY(!okno.Zmieniono());

        // Both maxima 0 removes the limit; a wrong amount is refused with nothing written.
        okno.grid_Ograniczenia->item(1, 2)->setText(QStringLiteral("0"));
        // Row 1 (Czynsz) now has both maxima at 0, and row 0 gets a yearly "abc". The save fails
        // with one warning and writes nothing, so Czynsz's removal is not written either.
        okno.grid_Ograniczenia->item(0, 2)->setText(QStringLiteral("abc"));
        QVERIFY(!okno.Zapisz());
        QCOMPARE(dialogi.IleUwag(), 1);
        // An empty cell passes. After this save Auto stays (monthly 150), and Czynsz, with both
        // maxima zero, is deleted.
        okno.grid_Ograniczenia->item(0, 2)->setText(QString());
        QVERIFY(okno.Zapisz());
        QCOMPARE(WierszePliku(QStringLiteral("SELECT IdKategoriiWydatku FROM Ograniczenia WHERE RokOgraniczenia = 2024 "
                                             "ORDER BY IdKategoriiWydatku")),
                 (QStringList{"1", "3"}));

        // A year without earlier limits has nothing to copy.
        okno.sp_Rok->setValue(2030);
        // Changing the spin box changes Rok at once.
        QCOMPARE(okno.Rok(), 2030);
        // The year before has no limits, so the copy returns false and shows one information
        // message.
        QVERIFY(!okno.KopiujZPoprzedniegoRoku());
        QCOMPARE(dialogi.IleInformacji(), 1);
    }

    // ---- the program: handler, reminder, pass, report ----------------------------------------------

    void dodatekPlaneraDzialaNaBazieProgramu() {
        PrzygotujDane(kDane);
        TDialogiTestowe dialogi;
        // The main window loads the data file prepared above.
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        // The manager loads the add-on library from the program folder, with the main window as
        // parent and the program's own database object.
        okno.Dodatki()->UstawManager(std::make_unique<TManagerModulow>(
            static_cast<QWidget*>(&okno), okno.DB(), QStringLiteral(KASOMIR_FOLDER_PROGRAMU)));
        TSkryptOkien skrypt;
        // The library's window is shown through the program's own modal service and works on
        // the program's own database object: a plan added there as done is offered by the pass.
        skrypt.Dodaj([](QDialog& d) {
            // Anything other than the planner is rejected, so a wrong window order shows up in the
            // fOkna check. The plan added here is done, in category 3, for 400, and already past.
            auto* planer = dynamic_cast<TFormPlaner*>(&d);
            if (!planer) return int(QDialog::Rejected);
            planer->DodajPlan(TDanePlanu{QStringLiteral("Opony"), 0, 3, 400, TDateTime::Z(2024, 3, 10, 12), QString(), true});
            return int(QDialog::Accepted);
        });
        // Reused in both passes. It refuses unless the header names an expense plan, then chooses
        // Dodaj.
        auto dodaj = [](QDialog& d) {
            auto& f = dynamic_cast<TFormWykonajPlan&>(d);
            if (f.lbl_Naglowek->text() != QStringLiteral("  Wykonaj zaplanowany wydatek")) return int(QDialog::Rejected);
            f.Wybierz(TFormWykonajPlan::Dodaj);
            return int(QDialog::Accepted);
        };
        skrypt.Dodaj(dodaj);
        QString naglowek, kwota, kategoria;
        skrypt.Dodaj([&](QDialog& d) {  // the add dialog, prefilled, cancelled
            if (auto* l = d.findChild<QLabel*>(QStringLiteral("lbl_Naglowek"))) naglowek = l->text();
            // findChild returns the first line edit and combo box found, read as the amount and
            // category the dialog was prefilled with.
            if (auto* e = d.findChild<QLineEdit*>()) kwota = e->text();
            if (auto* c = d.findChild<QComboBox*>()) kategoria = c->currentText();
            return int(QDialog::Rejected);
        });
        // One click runs the planner; on return, the pass offers the done but not yet entered plan
        // and opens the add-expense dialog for it.
        okno.Przycisk(QStringLiteral("btn_Narzedzia_ZaplanujWydatki"))->click();
        QCOMPARE(skrypt.fOkna, (QStringList{"FormPlaner", "FormWykonajPlan", "TFormDodajWydatki"}));
        QCOMPARE(naglowek, QStringLiteral(" Dodaj pozycję do wydatków dla planowanej płatności"));
        // 400 appears with a comma decimal and two places.
        QCOMPARE(kwota, QStringLiteral("400,00"));
        QCOMPARE(kategoria, QStringLiteral("Auto"));
        // Cancelled: no expense, and the plan is offered again.
        QVERIFY(WierszePliku(QStringLiteral("SELECT Id FROM Wydatki")).isEmpty());
        // Cancelling the add dialog leaves DodanyDoKolekcji at 0, so the plan is still waiting to
        // be entered.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Wykonany, DodanyDoKolekcji FROM Plany")), QStringList{"1|0"});

        skrypt.fOkna.clear();
        // This pass accepts the planner unchanged, chooses Dodaj, and accepts the add dialog as
        // prefilled.
        skrypt.Dodaj([](QDialog&) { return int(QDialog::Accepted); });
        skrypt.Dodaj(dodaj);
        skrypt.Dodaj([](QDialog&) { return int(QDialog::Accepted); });
        okno.Przycisk(QStringLiteral("btn_Narzedzia_ZaplanujWydatki"))->click();
        QCOMPARE(skrypt.fOkna, (QStringList{"FormPlaner", "FormWykonajPlan", "TFormDodajWydatki"}));
        // The description of any message shown is printed if the check fails.
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        QCOMPARE(WierszePliku(QStringLiteral("SELECT IdKategoriaWydatki, Ile, Data FROM Wydatki")),
                 QStringList{QStringLiteral("3|400.0|2024-03-10 12:00")});
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Wykonany, DodanyDoKolekcji FROM Plany")), QStringList{"1|1"});
        // The expense is paid from the only savings row: 1000 - 400 = 600.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Ile FROM Oszczednosci")), QStringList{"600.0"});
        // Once entered, never offered again.
        skrypt.fOkna.clear();
        okno.Przycisk(QStringLiteral("btn_Narzedzia_ZaplanujWydatki"))->click();
        // With no step queued, the planner is rejected, and the pass finds no plan left to enter,
        // so no further window opens.
        QCOMPARE(skrypt.fOkna, QStringList{"FormPlaner"});
        QCOMPARE(WierszePliku(QStringLiteral("SELECT COUNT(*) FROM Wydatki")), QStringList{"1"});
        // The library is unloaded once the add-on returns, which is why the hook copies window
        // names.
        QVERIFY(!okno.Dodatki()->Manager()->BibliotekaZaladowana());
    }

    void handlerOdmawiaBezKategoriiLubZNiezapisanaTabela() {
        PrzygotujDane(kDane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // With the expense table marked unsaved, the limits add-on is refused with one error
        // before any window shows.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(true);
        TSkryptOkien skrypt;
        okno.Dodatki()->UruchomDodatek(QStringLiteral("btn_Narzedzia_OgraniczWydatki"));
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie można uruchomić tego narzędzia !!!\r")));
        QVERIFY(skrypt.fOkna.isEmpty());
        // The flag is reset so the next refusal has a different cause.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(false);
        // "Listy zakupów" belongs to no add-on.
        okno.Dodatki()->UruchomDodatek(QStringLiteral("btn_Narzedzia_ListyZakopow"));
        // The button has no add-on, and this error text is shown instead.
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("Nie można uruchomić wybranego modułu, zgłoś ten fakt autorowi programu !!!"));
    }

    void przypomnienieGrupujeIWykonuje() {
        PrzygotujDane(kDane + QStringList{kPlany});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TSkryptOkien skrypt;
        QStringList grupy;
        // Records each top-level group as "title: children". OK must be disabled while nothing is
        // ticked. Plans 4 and 6 are ticked by Id, after which OK must be enabled.
        skrypt.Dodaj([&grupy](QDialog& d) {
            auto& f = dynamic_cast<TFormPowiadomOPlatnosciachWTymMcu&>(d);
            for (int g = 0; g < f.lv_Platnosci->topLevelItemCount(); ++g) {
                QStringList w;
                for (int i = 0; i < f.lv_Platnosci->topLevelItem(g)->childCount(); ++i)
                    w << f.lv_Platnosci->topLevelItem(g)->child(i)->text(0);
                grupy << f.lv_Platnosci->topLevelItem(g)->text(0) + QStringLiteral(": ") + w.join(QStringLiteral(", "));
            }
            if (f.btn_OK->isEnabled()) return int(QDialog::Rejected);  // nothing ticked: no OK
            f.Zaznacz(4, true);  // overdue expense
            f.Zaznacz(6, true);  // income this month
            if (!f.btn_OK->isEnabled()) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        // Plans in list order: 4 is declined for good, 6 is entered as an income.
        skrypt.Dodaj([](QDialog& d) {
            // One decision window opens per ticked plan, in list order. The overdue plan is
            // declined for good; anything else is put off. The label carries two spaces on each
            // side of the name.
            auto& f = dynamic_cast<TFormWykonajPlan&>(d);
            f.Wybierz(f.lbl_Nazwa->text() == QStringLiteral("  Zaległy  ") ? TFormWykonajPlan::NieDodawaj
                                                                            : TFormWykonajPlan::InnymRazem);
            return int(QDialog::Rejected);
        });
        // Accepts only when the label shows the income category, so this step must meet plan 6.
        skrypt.Dodaj([](QDialog& d) {
            auto& f = dynamic_cast<TFormWykonajPlan&>(d);
            if (f.lbl_Kategoria->text() != QStringLiteral("Tytuł przychodu: Pensja")) return int(QDialog::Rejected);
            f.Wybierz(TFormWykonajPlan::Dodaj);
            return int(QDialog::Accepted);
        });
        skrypt.Dodaj([](QDialog&) { return int(QDialog::Accepted); });  // the add-income dialog as filled
        // Shows the reminder and then runs the pass over the ticked plans.
        okno.Dodatki()->PrzypomnijOPlanach();
        // The earlier-today plan is listed after the later one in the today group. The income plan
        // falls in this month. Next month's plan appears in no group.
        QCOMPARE(grupy, (QStringList{"Płatności planowane na dzień dzisiejszy: Dzisiaj, Rano",
                                     "Płatności planowane na ten miesiąc: Później, Premia",
                                     "Zaległe planowane płatności: Zaległy"}));
        // No add-expense dialog opens, because the overdue plan was declined.
        QCOMPARE(skrypt.fOkna, (QStringList{"FormPowiadomOPlatnosciachWTymMcu", "FormWykonajPlan", "FormWykonajPlan",
                                             "TFormDodajPrzychody"}));
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        // The declined plan ends marked done and entered, like the entered income, so neither is
        // offered again.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Id, Wykonany, DodanyDoKolekcji FROM Plany WHERE Wykonany = 1 ORDER BY Id")),
                 (QStringList{"4|1|1", "6|1|1"}));
        QCOMPARE(WierszePliku(QStringLiteral("SELECT IdKategoriaPrzychody, Ile FROM Przychody")), QStringList{"1|60.0"});
        QVERIFY(WierszePliku(QStringLiteral("SELECT Id FROM Wydatki")).isEmpty());
        // The income goes to the only savings row: 1000 + 60 = 1060.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT Ile FROM Oszczednosci")), QStringList{"1060.0"});

        // "Przypomnij mi później" changes no plan but applies the box to the option.
        skrypt.fOkna.clear();
        // Ticks "don't show" and leaves through "remind me later"; the result set by that button
        // is returned.
        skrypt.Dodaj([](QDialog& d) {
            auto& f = dynamic_cast<TFormPowiadomOPlatnosciachWTymMcu&>(d);
            f.cb_NiePokazuj->setChecked(true);
            f.btn_PrzypomnijPozniej->click();
            return f.result();
        });
        // The option is on before this pass.
        QVERIFY(okno.Opcje()->InformujOPlanowanychPlatnosciachPoTerminie());
        okno.Dodatki()->PrzypomnijOPlanach();
        QCOMPARE(skrypt.fOkna, QStringList{"FormPowiadomOPlatnosciachWTymMcu"});
        // The box is applied even though OK was not used.
        QVERIFY(!okno.Opcje()->InformujOPlanowanychPlatnosciachPoTerminie());
        // Still only the two plans from the first pass are done.
        QCOMPARE(WierszePliku(QStringLiteral("SELECT COUNT(*) FROM Plany WHERE Wykonany = 1")), QStringList{"2"});
    }

    void anulowanyDialogNieOznaczaPlanu() {
        PrzygotujDane(kDane + QStringList{QStringLiteral(
                                  "INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, "
                                  "Data, Komentarz) VALUES (1, 'Gaz', 10, 1, 1, 0, 0, '2024-03-01 10:00', '');")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        int wywolan = 0;
        // WprowadzPlan is replaced so each entry attempt is counted and fails as if cancelled.
        okno.Dodatki()->WprowadzPlan = [&wywolan](const TPlan&) {
            ++wywolan;
            return false;  // the user cancelled the add dialog
        };
        TSkryptOkien skrypt;
        skrypt.Dodaj([](QDialog& d) {
            dynamic_cast<TFormWykonajPlan&>(d).Wybierz(TFormWykonajPlan::Dodaj);
            return int(QDialog::Accepted);
        });
        // The plan is offered, Dodaj is chosen, and the replaced entry returns false.
        okno.Dodatki()->WykonajPlany();
        QCOMPARE(wywolan, 1);
        // The failed entry leaves the plan in memory not entered.
        QVERIFY(!okno.DB()->Kolekcje()->PobierzPlanDlaID(1)->DodanyDoKolekcji());
        // Offered again next time; the stop button ends the pass.
        skrypt.Dodaj([](QDialog& d) {
            // Przerwij ends the pass on its first window.
            dynamic_cast<TFormWykonajPlan&>(d).Wybierz(TFormWykonajPlan::Przerwij);
            return int(QDialog::Rejected);
        });
        okno.Dodatki()->WykonajPlany();
        // One window in each pass: the plan was offered again.
        QCOMPARE(skrypt.fOkna.size(), 2);
        // Stopping calls no entry.
        QCOMPARE(wywolan, 1);
    }

    void raportBudzetuWGridzie() {
        // 366 days in the year minus day 73 gives the 293 days shown below.
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 13), QTime(9, 0)));  // day 73 of a leap year
        PrzygotujDane(kDane + QStringList{
                                  QStringLiteral("INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, "
                                                 "RokOgraniczenia, Data) VALUES (1, 1, 100, 1200, 2024, '2024-01-01 00:00'), "
                                                 "(2, 2, 0, 6000, 2024, '2024-01-01 00:00'), "
                                                 "(3, 1, 50, 500, 2023, '2023-01-01 00:00');"),
                                  QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, "
                                                 "Data, IdOsoba, Komentarz, ZlecenieStale) VALUES "
                                                 "(1, 1, 300, 1, '2024-03-02 10:00', 1, '', 0), "
                                                 "(2, 2, 1000, 1, '2024-01-04 10:00', 1, '', 0), "
                                                 "(3, 1, 80, 1, '2023-05-04 10:00', 1, '', 0);")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The report fills the main grid with no data table shown, i.e. WyswietlanaTabela is
        // Pusta.
        okno.Przycisk(QStringLiteral("btn_Wydatki_RealizacjaBudzetu"))->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Analiza danych"));
        // A report for the current year has 9 columns.
        QCOMPARE(g.ColCount(), 9);
        // Cells takes the column first and the row second; row 0 holds the year header.
        QCOMPARE(g.Cells(0, 0), QStringLiteral("<b>Rok 2024</b>"));
        QCOMPARE(g.Cells(2, 0), QStringLiteral("<p align=\"left\"><b>Ilość dni do końca roku: 293</b></p>"));
        QVERIFY(g.HasProgress(1, 0));
        // Sorted by yearly usage: Jedzenie 25 %, Czynsz 16,67 %.
        QCOMPARE(g.Cells(0, 2), QStringLiteral("Jedzenie"));
        QCOMPARE(g.Cells(0, 3), QStringLiteral("Czynsz"));
        QVERIFY(g.HasProgress(1, 2));   // monthly bar: 300 of 100
        QVERIFY(!g.HasProgress(1, 3));  // no monthly maximum
        QVERIFY(g.IsHiddenColumn(8));
        QCOMPARE(g.CellBackground(7, 2), QColor(0xFF, 0xC2, 0xBA));
        // The footer counts the rows with a limit this year; Auto has none, so 2.
        QCOMPARE(g.Cells(0, g.FooterRow()), QStringLiteral("Ilość: 2"));
        // A click on a title sorts, the second click turns the direction.
        g.Hooki().PoKliknieciuKomorki(0, 1);
        QCOMPARE(g.Cells(0, 2), QStringLiteral("Czynsz"));
        g.Hooki().PoKliknieciuKomorki(0, 1);
        QCOMPARE(g.Cells(0, 2), QStringLiteral("Jedzenie"));

        // The sub-menu of the expense analysis menu: a year, a month, anything else.
        okno.Dodatki()->PokazRealizacjeBudzetu(TOkres::WRoku(2023));
        QCOMPARE(g.ColCount(), 7);
        QCOMPARE(g.Cells(2, 0), QStringLiteral("<p align=\"left\"><b>Rok już minął!</b></p>"));
        QVERIFY(g.IsHiddenColumn(5) && g.IsHiddenColumn(6));
        // A period that is neither a year nor a month shows the current year, with 7 columns.
        okno.Dodatki()->PokazRealizacjeBudzetu(TOkres::Wszystko());
        QCOMPARE(g.ColCount(), 7);
        QCOMPARE(g.Cells(0, 0), QStringLiteral("<b>Rok 2024</b>"));
        // A month gives 5 columns and a month header; Jedzenie still comes first.
        okno.Dodatki()->PokazRealizacjeBudzetu(TOkres::WMiesiacu(QStringLiteral("marzec 2024")));
        QCOMPARE(g.ColCount(), 5);
        QCOMPARE(g.Cells(0, 0), QStringLiteral("<b>Miesiąc marzec 2024</b>"));
        QCOMPARE(g.Cells(0, 2), QStringLiteral("Jedzenie"));
    }
};

QTEST_MAIN(TestDodatki)
#include "test_dodatki.moc"
