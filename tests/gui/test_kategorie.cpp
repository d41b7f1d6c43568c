// Categories and persons through the main window: the add/edit dialog, ordering through the
// popup menu, visibility of all, automatic weights, deleting with its guard, the empty-list
// offer, and the save command behind every "Zapisz" (questions, report, error, reload).

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajEdytujKategorie.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Kategorie.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <memory>

// Qt Test suite that drives the main window TFormGlowny against a SQLite file rebuilt for each
// test function, then checks the outcome in the grid, in the in-memory collections and in the file
// itself. Each test seeds the file through PrzygotujDane before it builds the window. TModalne
// with WypelnijDialog answers the category dialog from a script, and TDialogiTestowe records
// message boxes and gives them scripted answers. Wartosc reads the file independently of the
// program to check what was written. The macro here registers TTabele with the meta-type system so
// the data-driven tests can carry it as a column.
Q_DECLARE_METATYPE(TTabele)

using OknoTestowe::Przycisk;

namespace {

// Five expense categories (the last hidden), used by expenses 1 (twice) and 2; "Czynsz" unused.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', '', '', '', 0, 1), (2, 'Anna', 'Nowak', '', '', '', 0, 2);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1), "
                   "(2, 'Auto', 0, 2), (3, 'Dom', 0, 3), (4, 'Czynsz', 0, 4), (5, 'Stara', 1, 5);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto', 0, 1, 0, 2);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 100, '2024-03-01 08:00', '', 1), (2, 2, 2000, '2024-03-01 08:00', '', 1);"),
    QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                   "ZlecenieStale) VALUES (1, 2, 10, 1, '2024-03-01 10:00', 1, '', 0), "
                   "(2, 2, 20, 1, '2024-03-02 10:00', 1, '', 0), (3, 1, 30, 1, '2024-03-03 10:00', 1, '', 0), "
                   "(4, 3, 40, 1, '2024-03-04 10:00', 1, '', 0);"),
};

// RAII guard for the modal-dialog hook. The constructor installs f through
// UstawPokazywanieModalne, and the destructor installs an empty function. Tests put it in a brace
// block so the scripted answer covers only the calls inside that block and cannot leak into later
// dialogs.
class TModalne {
public:
    explicit TModalne(std::function<int(QDialog&)> f) { UstawPokazywanieModalne(std::move(f)); }
    ~TModalne() { UstawPokazywanieModalne({}); }
};

// Answers the category dialog with these entries (Rejected when `dane` is empty).
std::function<int(QDialog&)> WypelnijDialog(std::optional<TDaneKategorii> dane, int* ile = nullptr) {
    // Dialogs other than the category form are rejected without being counted. The counter goes up
    // before `dane` is checked, so an answer built from std::nullopt still counts the showing. For
    // example, WypelnijDialog(std::nullopt, &n) on one category dialog leaves n at 1 and returns
    // Rejected.
    return [dane, ile](QDialog& d) {
        auto* f = qobject_cast<TFormDodajEdytujKategorie*>(&d);
        if (!f) return int(QDialog::Rejected);
        if (ile) ++*ile;
        if (!dane) return int(QDialog::Rejected);
        f->Wczytaj(*dane);
        return int(QDialog::Accepted);
    };
}

// Runs a query on the file opened read-only and flattens the result to text. Columns are joined
// with '|' and rows with ';'. One row ('Karta', 1) gives "Karta|1", and three one-column rows give
// "Jedzenie;Auto;Dom". If the open or the prepare fails, the result is an empty string, which
// differs from every expected value.
QString Wartosc(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    QStringList wiersze;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                QStringList w;
                // sqlite3_column_text yields null for SQL NULL, and QString::fromUtf8 turns that
                // into an empty string, so such a column shows as nothing between separators.
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    w << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                wiersze << w.join(QLatin1Char('|'));
            }
        }
        // sqlite3_finalize accepts a null statement, so it runs even when prepare failed.
        sqlite3_finalize(s);
    }
    // SQLite can return a handle even from a failed open, and closing a null handle is harmless,
    // so the close is unconditional.
    sqlite3_close(db);
    return wiersze.join(QLatin1Char(';'));
}

// Executes arbitrary SQL, possibly several statements, on the file with write access. On failure
// the test is failed with SQLite's own error text. It is used to change the schema before the
// window opens.
void Sql(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(plik.toUtf8().constData(), &db) == SQLITE_OK);
    char* blad = nullptr;
    QVERIFY2(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &blad) == SQLITE_OK, blad);
    sqlite3_close(db);
}

}  // namespace

// Each private slot is one Qt Test function. init and cleanup bracket every one of them, so each
// test gets a fresh directory and file and builds its own window.
class TestKategorie : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Path of the database file inside fKatalog. Rozpocznij sets it, and PrzygotujDane, Wartosc
    // and Sql all read it.
    QString fPlik;

    // Writes the given statements into fPlik and stores false under
    // PokazujKomunikatPrzyStarcieZeNieMaDanych in the program's key. It must run before
    // TFormGlowny is constructed. An empty list writes no rows, which ofertaDomyslnychKategorii
    // relies on.
    void PrzygotujDane(const QStringList& dane = kDane) {
        OknoTestowe::PrzygotujPlik(fPlik, dane);
        ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PokazujKomunikatPrzyStarcieZeNieMaDanych"), false);
    }

    // Shortcuts to the window's data collections and its main grid. Both are re-read on every
    // call, so they follow the window's current state.
    static TKolekcjeDanych& K(TFormGlowny& o) { return *o.DB()->Kolekcje(); }
    static TGrid& G(TFormGlowny& o) { return *o.grid_Glowny; }
    // Moves the grid cursor to column 2 of the row and also stores the row in
    // indexZaznaczonegoWiersza. Both are set so that whichever one the category code reads points
    // at the same row.
    static void Zaznacz(TFormGlowny& o, int wiersz) {
        G(o).SetCurrent(2, wiersz);
        o.indexZaznaczonegoWiersza = wiersz;
    }
    // Descriptions in grid order, read from column 2. Row 0 is the header, so data starts at row
    // 1. This is why the tests convert a list index to a grid row with "+ 1".
    static QStringList Opisy(TFormGlowny& o) {
        QStringList t;
        for (int w = 1; w < G(o).RowCount(); ++w) t << G(o).Cells(2, w);
        return t;
    }
    // Weight of the expense category with the given id as the collection holds it. It returns -1
    // when no such id exists, so a missing category fails the comparisons instead of matching a
    // real weight.
    static int Waga(TFormGlowny& o, int id) {
        for (const auto& r : K(o).KategorieWydatki())
            if (r->Id() == id) return int(r->Waga());
        return -1;
    }
    // Finds a popup-menu action by its object name. It returns null when the name is absent, which
    // would crash the isEnabled calls that follow.
    static QAction* Pozycja(TFormGlowny& o, const char* nazwa) {
        return o.Kategorie()->Menu()->findChild<QAction*>(QString::fromUtf8(nazwa));
    }

private Q_SLOTS:
    // Starts every test with a fixed date-time, so anything stamped with the current time is
    // repeatable.
    void init() {
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))));
    }
    // Runs after each test function, including failed ones, and tears down the temporary
    // directory.
    void cleanup() {
        OknoTestowe::Zakoncz(fKatalog);
    }

    // ---- the dialog ---------------------------------------------------------------------------------

    void dialog_data() {
        // Each row gives the table, the mode, the expected window title and heading, and whether
        // the two savings-only checkboxes are shown. The heading texts begin with a space and are
        // compared exactly.
        QTest::addColumn<TTabele>("tabela");
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<bool>("polaOszczednosci");
        QTest::newRow("add expense") << Kategorie_Wydatki << int(TFormDodajEdytujKategorie::tDodaj) << "Dodaj kategorię"
                                     << " Dodaj nową pozycję do kategorii wydatków" << false;
        QTest::newRow("add income") << Kategorie_Przychody << int(TFormDodajEdytujKategorie::tDodaj) << "Dodaj kategorię"
                                    << " Dodaj nową pozycję do kategorii przychodów" << false;
        QTest::newRow("add savings") << Kategorie_Oszczednosci << int(TFormDodajEdytujKategorie::tDodaj)
                                     << "Dodaj kategorię" << " Dodaj nową pozycję do kategorii oszczędności" << true;
        QTest::newRow("edit savings") << Kategorie_Oszczednosci << int(TFormDodajEdytujKategorie::tEdytuj)
                                      << "Edytuj kategorię" << " Edytuj wybraną pozycję z wyświetlanej kategorii" << true;
        QTest::newRow("edit expense") << Kategorie_Wydatki << int(TFormDodajEdytujKategorie::tEdytuj)
                                      << "Edytuj kategorię" << " Edytuj wybraną pozycję z wyświetlanej kategorii" << false;
    }
    // Builds the dialog directly, with no main window involved. show() is required because
    // isVisible reports false for every child of a hidden window, which would make the
    // checkbox-visibility columns meaningless.
    void dialog() {
        QFETCH(TTabele, tabela);
        QFETCH(int, tryb);
        QFETCH(QString, tytul);
        QFETCH(QString, naglowek);
        QFETCH(bool, polaOszczednosci);
        TFormDodajEdytujKategorie d;
        d.UstawTryb(TFormDodajEdytujKategorie::TTryb(tryb), tabela);
        d.Wczytaj(TDaneKategorii{});
        d.show();
        QCOMPARE(d.windowTitle(), tytul);
        QCOMPARE(d.lbl_Naglowek->text(), naglowek);
        QCOMPARE(d.cb_MoznaZaplacic->isVisible(), polaOszczednosci);
        QCOMPARE(d.cb_CharakterDlugu->isVisible(), polaOszczednosci);
        QVERIFY(d.cb_Widocznosc->isChecked());
        QVERIFY(d.cb_Widocznosc->toolTip().startsWith(QStringLiteral("Widoczność kategorii na rozwijanych listach")));
        QVERIFY(d.cb_MoznaZaplacic->toolTip().startsWith(QStringLiteral("Możliwość zapłaty - ustawia")));
        QCOMPARE(d.e_Nazwa->maxLength(), 100);
        // OK only with a name; quotation marks, apostrophes and semicolons cannot be typed.
        QVERIFY(!d.btn_OK->isEnabled());
        // The filter drops the double quote, the apostrophe and the semicolon as they are typed.
        // The keystrokes R o " w e r ' ; y therefore leave exactly "Rowery".
        QTest::keyClicks(d.e_Nazwa, QStringLiteral("Ro\"wer';y"));
        QCOMPARE(d.e_Nazwa->text(), QStringLiteral("Rowery"));
        QVERIFY(d.btn_OK->isEnabled());
        // An empty TDaneKategorii read back after typing: moznaZaplacic comes out true only for
        // savings tables, and the debt flag stays off.
        const TDaneKategorii dane = d.Dane();
        QCOMPARE(dane.nazwa, QStringLiteral("Rowery"));
        QCOMPARE(dane.moznaZaplacic, polaOszczednosci);
        QVERIFY(!dane.charakterDlugu);
    }

    // ---- adding and editing ---------------------------------------------------------------------------

    void nazwyKategorii_data() {
        // Each row gives the name typed into the edit dialog for "Dom" (id 3), the name that ends
        // up stored, and the expected error text. The duplicate rows show that the comparison
        // ignores case and also counts the hidden 'Stara'. Editing "Dom" to "Dom" is accepted
        // because the item is not compared with itself. The long row shows 130 characters cut to
        // 100.
        QTest::addColumn<QString>("wpisana");
        QTest::addColumn<QString>("zapisana");  // empty: refused
        QTest::addColumn<QString>("komunikat");
        const QString zla = QStringLiteral("Próba dodania nowej kategorii nie powiodła się, wprowadzono niepoprawną nazwę !!!");
        const QString jest = QStringLiteral(
            "Próba dodania nowej kategorii nie powiodła się, dodawana pozycja znajduje się już na liście !!!");
        QTest::newRow("own name") << "Dom" << "Dom" << "";
        QTest::newRow("another's name in other case") << "JEDZENIE" << "" << jest;
        QTest::newRow("hidden category's name") << "stara" << "" << jest;
        QTest::newRow("quotes and semicolons") << "Ogr\"ód;'" << "Ogród" << "";
        QTest::newRow("control characters") << QStringLiteral("\x01Ogród\x1F") << "Ogród" << "";
        QTest::newRow("only blanks") << "   " << "" << zla;
        QTest::newRow("only a quote") << "\"" << "" << zla;
        QTest::newRow("too long") << QString(130, QLatin1Char('x')) << QString(100, QLatin1Char('x')) << "";
    }
    void nazwyKategorii() {
        QFETCH(QString, wpisana);
        QFETCH(QString, zapisana);
        QFETCH(QString, komunikat);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Kategorie_Wydatki);
        // Grid rows start at 1. "Dom" is third in weight order, at index 2, so the edit targets
        // grid row 3.
        const int wiersz = Opisy(okno).indexOf(QStringLiteral("Dom")) + 1;
        TDaneKategorii d;
        d.nazwa = wpisana;
        {
            TModalne m(WypelnijDialog(d));
            okno.Kategorie()->EdytujKategorie(wiersz);
        }
        // Refused path: exactly one error box with the expected text. The grid still shows "Dom"
        // and the table is not marked as changed.
        if (zapisana.isEmpty()) {
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
            QCOMPARE(dialogi.Ostatni().tekst, komunikat);
            QCOMPARE(G(okno).Cells(2, wiersz), QStringLiteral("Dom"));
            QVERIFY(!K(okno).ZmienionoINiezapisanoKategorieWydatki());
            return;
        }
        // Accepted path: the grid row and the collection entry for id 3 both carry the cleaned
        // name. The table is marked unsaved, which enables its save button.
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        QCOMPARE(G(okno).Cells(2, wiersz), zapisana);
        QCOMPARE(K(okno).PobierzOpisKategoriiPoID(3, Kategorie_Wydatki), zapisana);
        QVERIFY(K(okno).ZmienionoINiezapisanoKategorieWydatki());
        QVERIFY(Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->isEnabled());

        // Adding the same name again is refused as a duplicate; a new one is added and saved.
        dialogi.Wyczysc();
        // Saves first so the file holds the edited name. Adding the lower-cased form of the same
        // name must then hit the duplicate check (one error box). The file still shows the name at
        // id 3, which confirms that the save went through.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->click();
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        d.nazwa = zapisana.toLower();
        {
            TModalne m(WypelnijDialog(d));
            Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Dodaj"))->click();
        }
        QCOMPARE(dialogi.IleBledow(), 1);
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Opis FROM KategorieWydatkow WHERE Id = 3")), zapisana);
    }

    // Adds a hidden savings category that can be paid from and has debt character. The added row
    // should be written to the file immediately, not left unsaved.
    void dodawanieKategoriiOszczednosci() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Oszczednosci"))->click();
        TDaneKategorii d;
        d.nazwa = QStringLiteral("Karta");
        d.widocznosc = false;
        d.moznaZaplacic = true;
        d.charakterDlugu = true;
        int ile = 0;
        {
            TModalne m(WypelnijDialog(d, &ile));
            Przycisk(okno, QStringLiteral("btn_Kategorie_Oszczednosci_Dodaj"))->click();
        }
        // Confirms the category dialog was shown exactly once, so the one click did not open it
        // twice or skip it.
        QCOMPARE(ile, 1);
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        // Saved at once, with the weight of the grid's rows after the addition plus 9.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Opis, Usuniety, MoznaZaplacic, Dlug, Waga FROM KategorieOszczednosci "
                                               "WHERE Opis = 'Karta'")),
                 QStringLiteral("Karta|1|1|1|13"));
        // Because the add is written straight away, the table is not marked unsaved and its save
        // button stays off. The grid keeps showing the savings table, with the new row last.
        QVERIFY(!K(okno).ZmienionoINiezapisanoKategorieOszczednosci());
        QVERIFY(!Przycisk(okno, QStringLiteral("btn_Kategorie_Oszczednosci_Zapisz"))->isEnabled());
        QCOMPARE(Opisy(okno).last(), QStringLiteral("Karta"));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Kategorie_Oszczednosci);
    }

    // The button beside "Na co": the new category is saved at once and its name handed back.
    void dodawanieZOknaDodawania() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TDaneKategorii d;
        d.nazwa = QStringLiteral("Rower");
        {
            TModalne m(WypelnijDialog(d));
            QCOMPARE(okno.Kategorie()->DodajKategorieZOkna(&okno, Kategorie_Wydatki), QStringLiteral("Rower"));
        }
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        // In the file the new expense category gets weight 5, which is asserted directly.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Waga FROM KategorieWydatkow WHERE Opis = 'Rower'")),
                 QStringLiteral("5"));
        // Differs from the first name only in case, so it is refused as a duplicate with an error
        // box. Nothing new is returned.
        d.nazwa = QStringLiteral("rower");
        {
            TModalne m(WypelnijDialog(d));
            QVERIFY(okno.Kategorie()->DodajKategorieZOkna(&okno, Kategorie_Wydatki).isEmpty());
        }
        QCOMPARE(dialogi.Ostatni().tytul, QStringLiteral("BŁAD !!!"));
        {
            // A rejected dialog returns an empty name. This call targets the income table to show
            // that the rule does not depend on the table.
            TModalne m(WypelnijDialog(std::nullopt));
            QVERIFY(okno.Kategorie()->DodajKategorieZOkna(&okno, Kategorie_Przychody).isEmpty());
        }
    }

    // The same through the add dialog of an expense: the new name is chosen in "Na co".
    void przyciskObokNaCo() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QString wybrana;
        // One hook serves both dialogs. When the expense form appears, the hook clicks its
        // add-category button while still inside the hook. That opens the category dialog, which
        // reaches the same hook again and is filled with "Rower". The hook then reads the combo
        // box and rejects the expense form, so no expense is written.
        TModalne m([&](QDialog& d) {
            if (auto* k = qobject_cast<TFormDodajEdytujKategorie*>(&d)) {
                k->Wczytaj({QStringLiteral("Rower"), true, false, false});
                return int(QDialog::Accepted);
            }
            if (auto* w = qobject_cast<TFormDodajWpis*>(&d)) {
                w->btn_DodajKategorie->click();
                wybrana = w->cb_Kategoria->currentText();
            }
            return int(QDialog::Rejected);
        });
        Przycisk(okno, QStringLiteral("btn_Wydatki_Dodaj"))->click();
        QCOMPARE(wybrana, QStringLiteral("Rower"));
        // The count of 1 shows the category was written once, even though the expense itself was
        // cancelled.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow WHERE Opis = 'Rower'")),
                 QStringLiteral("1"));
    }

    // ---- order --------------------------------------------------------------------------------------

    void przesuniecieNaGoreIKolejnoscList() {
        PrzygotujDane();
        {
            TDialogiTestowe dialogi;
            TFormGlowny okno;
            Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
            // Initial order follows the seeded weights 1 to 5, and the hidden 'Stara' still
            // appears in the grid.
            QCOMPARE(Opisy(okno), (QStringList{"Jedzenie", "Auto", "Dom", "Czynsz", "Stara"}));
            Zaznacz(okno, 3);
            // Moving "Dom" from row 3 to the top gives it weight 0 and renumbers the rest:
            // Jedzenie 1, Auto 2, Czynsz 3. The selection follows the moved item, as the check on
            // the selected row shows.
            okno.Kategorie()->Przesun(TKategorie::NaSamaGore);
            QCOMPARE(Opisy(okno), (QStringList{"Dom", "Jedzenie", "Auto", "Czynsz", "Stara"}));
            QCOMPARE(Waga(okno, 3), 0);
            QCOMPARE(Waga(okno, 1), 1);
            QCOMPARE(Waga(okno, 2), 2);
            QCOMPARE(Waga(okno, 4), 3);
            QCOMPARE(G(okno).Cells(2, okno.indexZaznaczonegoWiersza), QStringLiteral("Dom"));
            Zaznacz(okno, 4);
            // With "Czynsz" selected at row 4, one step up swaps it with "Auto". The selection
            // follows it to row 3, so the next move to the bottom acts on "Czynsz" again and
            // places it after 'Stara'.
            okno.Kategorie()->Przesun(TKategorie::WGore);
            QCOMPARE(Opisy(okno), (QStringList{"Dom", "Jedzenie", "Czynsz", "Auto", "Stara"}));
            okno.Kategorie()->Przesun(TKategorie::NaSamDol);
            QCOMPARE(Opisy(okno), (QStringList{"Dom", "Jedzenie", "Auto", "Stara", "Czynsz"}));
            QVERIFY(G(okno).RowModified(1));
            QVERIFY(Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->isEnabled());
            // The Ctrl+S shortcut is handled only by an active window, so the window is shown and
            // the test waits for activation before sending the key.
            okno.show();
            okno.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            QTest::keyClick(&okno, Qt::Key_S, Qt::ControlModifier);
            QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
            QVERIFY(!K(okno).ZmienionoINiezapisanoKategorieWydatki());
        }
        // After a restart every drop-down list follows the order and the top entry is the default.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The drop-down list leaves out the hidden 'Stara' and follows the saved order. The first
        // entry, "Dom" (id 3), becomes the default id.
        QCOMPARE(K(okno).PobierzOpisyKategorii(Kategorie_Wydatki, true, false),
                 (QStringList{"Dom", "Jedzenie", "Auto", "Czynsz"}));
        QCOMPARE(K(okno).PobierzDomyslneIDKategorii(Kategorie_Wydatki), 3);
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        QCOMPARE(Opisy(okno), (QStringList{"Dom", "Jedzenie", "Auto", "Stara", "Czynsz"}));
    }

    // The flags are read left to right as top, up, down, bottom and alphabetical. For example,
    // "11001" on the last of five rows means it can rise by one step or to the top, cannot go
    // down, and can sort. With two categories the cases allow only the single-step move, never the
    // top or bottom one. With one category every item is off.
    void wlaczaniePozycjiMenu_data() {
        QTest::addColumn<int>("kategorii");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<QString>("wlaczone");  // top, up, down, bottom, alphabetical: 1/0
        QTest::newRow("5, first row") << 5 << 1 << "00111";
        QTest::newRow("5, middle row") << 5 << 3 << "11111";
        QTest::newRow("5, last row") << 5 << 5 << "11001";
        QTest::newRow("2, second row") << 2 << 2 << "01001";
        QTest::newRow("2, first row") << 2 << 1 << "00101";
        QTest::newRow("1 category") << 1 << 1 << "00000";
    }
    void wlaczaniePozycjiMenu() {
        QFETCH(int, kategorii);
        QFETCH(int, wiersz);
        QFETCH(QString, wlaczone);
        QStringList dane = kDane;
        dane[1] = QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1), "
                                 "(2, 'Auto', 0, 2), (3, 'Dom', 0, 3), (4, 'Czynsz', 0, 4), (5, 'Stara', 1, 5);");
        // Trims the expense categories to the first `kategorii` ids and removes every expense. The
        // menu state then depends only on the count and the selected row.
        dane << QStringLiteral("DELETE FROM KategorieWydatkow WHERE Id > %1;").arg(kategorii)
             << QStringLiteral("DELETE FROM Wydatki;");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Nothing moves while no dictionary is shown.
        okno.Kategorie()->OdswiezMenu();
        QVERIFY(!Pozycja(okno, "mi_Kategorie_NaSamaGore")->isEnabled());
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        Zaznacz(okno, wiersz);
        okno.Kategorie()->OdswiezMenu();
        QString stan;
        for (const char* n : {"mi_Kategorie_NaSamaGore", "mi_Kategorie_WGore", "mi_Kategorie_WDol", "mi_Kategorie_NaSamDol",
                              "mi_Kategorie_Alfabetycznie"})
            stan += Pozycja(okno, n)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(stan, wlaczone);
        // No expenses: no automatic weights; help always.
        QVERIFY(!Pozycja(okno, "mi_Kategorie_WagiAutomatycznie")->isEnabled());
        QVERIFY(Pozycja(okno, "mi_Kategorie_Pomoc")->isEnabled());
    }

    void alfabetycznieIOsoby() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        Zaznacz(okno, 1);
        // Sorting renumbers weights from 0 in name order and includes the hidden 'Stara': Auto (id
        // 2) gets 0 and Stara (id 5) gets 4.
        okno.Kategorie()->PosortujAlfabetycznie();
        QCOMPARE(Opisy(okno), (QStringList{"Auto", "Czynsz", "Dom", "Jedzenie", "Stara"}));
        QCOMPARE(Waga(okno, 2), 0);
        QCOMPARE(Waga(okno, 5), 4);
        // The persons grid orders the same way, by the first name.
        Przycisk(okno, QStringLiteral("btn_Osoby"))->click();
        dialogi.OdpowiadajZawsze(pTak);
        Przycisk(okno, QStringLiteral("btn_Osoby"))->click();
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Osoby);
        Zaznacz(okno, 2);
        // Persons are seeded as Jan (weight 1) and Anna (weight 2). Moving row 2 up puts Anna
        // first, makes her id 2 the default, and marks persons as unsaved.
        okno.Kategorie()->Przesun(TKategorie::WGore);
        QCOMPARE(Opisy(okno), (QStringList{"Anna", "Jan"}));
        QCOMPARE(K(okno).PobierzDomyslneIDKategorii(Osoby), 2);
        QVERIFY(K(okno).ZmienionoINiezapisanoOsoby());
        okno.Kategorie()->Pomoc();
        QCOMPARE(dialogi.Ostatni().tekst, TKategorie::kPomoc);
        QCOMPARE(dialogi.Ostatni().ikona, TIkona::Informacja);
    }

    void wagiAutomatyczne() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        Zaznacz(okno, 1);
        okno.Kategorie()->OdswiezMenu();
        QVERIFY(Pozycja(okno, "mi_Kategorie_WagiAutomatycznie")->isEnabled());
        // Orders by the number of expenses per category. Auto (id 2) is used twice and gets weight
        // 1. Jedzenie (id 1) and Dom (id 3) are used once each; the tie goes to the lower id, so
        // they get 2 and 3. Categories never used, hidden or not, get 65535, and the grid reorders
        // to match.
        okno.Kategorie()->UstawWagiAutomatycznie();
        // "Auto" twice, then "Jedzenie" and "Dom" once each (ties by id); the others never.
        QCOMPARE(Waga(okno, 2), 1);
        QCOMPARE(Waga(okno, 1), 2);
        QCOMPARE(Waga(okno, 3), 3);
        QCOMPARE(Waga(okno, 4), 65535);
        QCOMPARE(Waga(okno, 5), 65535);
        QCOMPARE(Opisy(okno), (QStringList{"Auto", "Jedzenie", "Dom", "Czynsz", "Stara"}));
        QVERIFY(K(okno).ZmienionoINiezapisanoKategorieWydatki());
        // Never offered for savings categories.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->click();
        Przycisk(okno, QStringLiteral("btn_Kategorie_Oszczednosci"))->click();
        Zaznacz(okno, 1);
        okno.Kategorie()->OdswiezMenu();
        QVERIFY(!Pozycja(okno, "mi_Kategorie_WagiAutomatycznie")->isEnabled());
    }

    // ---- visibility ---------------------------------------------------------------------------------

    void widocznoscWszystkich() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        // The first row visible: all become hidden.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_ZaznaczOdznacz"))->click();
        for (const auto& r : K(okno).KategorieWydatki()) QVERIFY(r->Usuniety());
        for (int w = 1; w <= 5; ++w) QVERIFY(!G(okno).GetCheckBoxState(3, w));
        // The first row hidden: all become visible.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_ZaznaczOdznacz"))->click();
        for (const auto& r : K(okno).KategorieWydatki()) QVERIFY(!r->Usuniety());
        for (int w = 1; w <= 5; ++w) QVERIFY(G(okno).GetCheckBoxState(3, w));
        QVERIFY(K(okno).ZmienionoINiezapisanoKategorieWydatki());
    }

    // ---- deleting -----------------------------------------------------------------------------------

    void usuwanieWszystkichZNiezapisanymiWydatkami() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        // Gives the expense table an unsaved change. Deleting categories it might reference is
        // then guarded.
        K(okno).Wydatki()[0]->SetIle(99.0);
        K(okno).Wydatki()[0]->SetZmiany(Zmieniono);
        K(okno).SetZmienionoINiezapisanoWydatki(true);
        dialogi.OdpowiadajZawsze(pTak);
        // Even with every question answered yes, only the one warning appears. It names the
        // unsaved table, and no category is marked or removed from the grid.
        okno.Kategorie()->UsunKategorie(Kategorie_Wydatki, true);
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Uwaga);
        QCOMPARE(dialogi.Ostatni().tekst,
                 TKategorie::TekstStrazyUsuwania(Kategorie_Wydatki, QStringLiteral("Kategorie wydatków"),
                                                 {QStringLiteral("Wydatki")}));
        QVERIFY(dialogi.Ostatni().tekst.endsWith(QStringLiteral("Niezapisane tabele to: Wydatki.")));
        for (const auto& r : K(okno).KategorieWydatki()) QCOMPARE(r->Zmiany(), BezZmian);
        QCOMPARE(Opisy(okno).size(), 5);
    }

    void usuwanieWszystkich() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        // Only one yes is scripted, for the confirmation. The message after it is an information
        // box.
        dialogi.Odpowiedz(pTak);
        okno.Kategorie()->UsunKategorie(Kategorie_Wydatki, true);
        QCOMPARE(dialogi.Komunikaty()[1].tytul(), QStringLiteral("Informacja !!!"));
        QCOMPARE(Opisy(okno), (QStringList{"Jedzenie"}));
        // Saving keeps the categories in use and names the table that uses them.
        dialogi.Wyczysc();
        // The save writes the deletions but keeps categories still referenced by expenses. Ids 1,
        // 2 and 3 are used by the seeded expenses, so Jedzenie, Auto and Dom remain while Czynsz
        // and Stara go. A single information box names the "Wydatki" table.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->click();
        QCOMPARE(dialogi.IleInformacji(), 1);
        QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("z tabeli \"Wydatki\"")));
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Opis FROM KategorieWydatkow ORDER BY Id")),
                 QStringLiteral("Jedzenie;Auto;Dom"));
        QVERIFY(K(okno).ZmienionoINiezapisanoKategorieWydatki());
        QVERIFY(!Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->isEnabled());
    }

    void usuwanieJednej_data() {
        QTest::addColumn<QString>("opis");
        QTest::addColumn<bool>("wUzyciu");
        // "Auto" is referenced by two expenses and "Czynsz" by none. This decides whether the save
        // deletes the row or keeps it back with an information box.
        QTest::newRow("in use") << "Auto" << true;
        QTest::newRow("unused") << "Czynsz" << false;
    }
    void usuwanieJednej() {
        QFETCH(QString, opis);
        QFETCH(bool, wUzyciu);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        // The list index plus 1 gives the grid row, because row 0 is the header.
        Zaznacz(okno, Opisy(okno).indexOf(opis) + 1);
        dialogi.Odpowiedz(pTak);
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Usun"))->click();
        QCOMPARE(dialogi.Ostatni().tekst,
                 QStringLiteral("Czy na pewno chcesz usunąć wybraną pozycję z aktualnie wyświetlanej tabeli ???"));
        QVERIFY(!Opisy(okno).contains(opis));
        dialogi.Wyczysc();
        // The save is where the in-use check happens. Until then the row is only gone from the
        // grid.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->click();
        const QString ile =
            Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow WHERE Opis = '%1'").arg(opis));
        QCOMPARE(ile, wUzyciu ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(dialogi.IleInformacji(), wUzyciu ? 1 : 0);
        if (wUzyciu) QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("\"Wydatki\"")));
        // A category kept back keeps its table marked; one deleted leaves it saved.
        QCOMPARE(K(okno).ZmienionoINiezapisanoKategorieWydatki(), wUzyciu);
    }

    // ---- the save command ---------------------------------------------------------------------------

    // Saving a category table reloads only the unchanged lists: the unsaved expenses stay.
    void zapisKategoriiZachowujeNiezapisaneWydatki() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The expenses table is opened first so the change below belongs to a shown, unsaved
        // expense list.
        Przycisk(okno, QStringLiteral("btn_Wydatki"))->click();
        TWydatek* w = K(okno).Wydatki()[0];
        const int id = w->Id();
        w->SetIle(77.0);
        w->SetZmiany(Zmieniono);
        K(okno).SetZmienionoINiezapisanoWydatki(true);
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        // The first click was held up by the unsaved-expenses question. Answering yes to
        // everything lets the second click open the category table.
        dialogi.OdpowiadajZawsze(pTak);  // go on to the category table although expenses are unsaved
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki"))->click();
        TDaneKategorii d;
        d.nazwa = QStringLiteral("Rower");
        {
            TModalne m(WypelnijDialog(d));
            // This add saves the new category at once. The checks below show that the reload after
            // that save left the unsaved expense untouched: amount 77, still marked changed, found
            // by id because its position may differ.
            Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Dodaj"))->click();
        }
        QVERIFY(K(okno).ZmienionoINiezapisanoWydatki());
        bool jest = false;
        for (const auto& r : K(okno).Wydatki())
            if (r->Id() == id) {
                jest = true;
                QCOMPARE(r->Ile(), 77.0);
                QCOMPARE(r->Zmiany(), Zmieniono);
            }
        QVERIFY(jest);
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow WHERE Opis = 'Rower'")),
                 QStringLiteral("1"));
    }

    // A category not yet saved, used by an unsaved expense, ends with its real id in the file.
    void idNowejKategoriiWNiezapisanymWydatku() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Adds a category (id 5001, weight 6) and an expense pointing to it straight into the
        // collections, both flagged as added. The UI is never involved, so OdswiezPrzyciskiZapisu
        // is called to enable the save buttons from these flags.
        K(okno).KategorieWydatki().Dodaj(5001, QStringLiteral("Rower"), false, Dodano, 6u);
        K(okno).SetZmienionoINiezapisanoKategorieWydatki(true);
        K(okno).Wydatki().Dodaj(5002, 5001, 12.0, 1, TDateTime::Teraz(), 1, QString(), Dodano, QString(), false);
        K(okno).SetZmienionoINiezapisanoWydatki(true);
        okno.Zapis()->OdswiezPrzyciskiZapisu();
        // Categories are saved before expenses. The JOIN then shows the written expense refers to
        // a row named "Rower", whatever id the file assigned.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Wydatki_Zapisz"))->click();
        Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->click();
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT k.Opis FROM Wydatki w JOIN KategorieWydatkow k ON k.Id = "
                                               "w.IdKategoriaWydatki WHERE w.Ile = 12")),
                 QStringLiteral("Rower"));
    }

    void pytaniaZapisu() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        K(okno).Wydatki()[0]->SetIle(55.0);
        K(okno).Wydatki()[0]->SetZmiany(Zmieniono);
        // Both expenses and persons are marked unsaved. Saving expenses therefore meets the
        // question about unsaved dictionaries.
        K(okno).SetZmienionoINiezapisanoWydatki(true);
        K(okno).SetZmienionoINiezapisanoOsoby(true);
        okno.Zapis()->OdswiezPrzyciskiZapisu();
        // Yes to the question about the unsaved dictionaries cancels the save.
        dialogi.Odpowiedz(pTak);
        Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->click();
        QCOMPARE(dialogi.Ile(), 1);
        QCOMPARE(dialogi.Ostatni().tekst,
                 TZapisTabel::PytanieONiezapisanychSlownikach(QStringLiteral("Kategorie wydatków"),
                                                              QStringLiteral("Kategorie przychodów"),
                                                              QStringLiteral("Kategorie oszczędności"),
                                                              QStringLiteral("Osoby")));
        QVERIFY(K(okno).ZmienionoINiezapisanoWydatki());
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 55")), QStringLiteral("0"));
        // Standing orders are refused while a dictionary is unsaved.
        dialogi.Wyczysc();
        // Standing orders are not asked about but refused outright, with one error box. Its text
        // uses '\r' as the line separator.
        okno.ZapiszTabele(ZleceniaStaleWydatki);
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie można zapisać listy zleceń stałych !!!\r")));
        // No (go on) writes the expenses.
        dialogi.Wyczysc();
        // No means continue. The expense is written and its save button turns off.
        dialogi.Odpowiedz(pNie);
        Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->click();
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 55")), QStringLiteral("1"));
        QVERIFY(!Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->isEnabled());
    }

    // A statement refused by the file: the error box, nothing lost, the button still enabled.
    void bladZapisu() {
        PrzygotujDane();
        // The trigger aborts every UPDATE on the expenses table with its own message. It is
        // created before the window opens, so the window works against the altered schema.
        Sql(fPlik, QStringLiteral("CREATE TRIGGER blokada BEFORE UPDATE ON Wydatki BEGIN SELECT RAISE(ABORT, "
                                  "'blokada zapisu'); END;"));
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Przycisk(okno, QStringLiteral("btn_Wydatki"))->click();
        K(okno).Wydatki()[0]->SetIle(55.0);
        K(okno).Wydatki()[0]->SetZmiany(Zmieniono);
        K(okno).SetZmienionoINiezapisanoWydatki(true);
        okno.Zapis()->OdswiezPrzyciskiZapisu();
        Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->click();
        // The failure gives one error box that includes SQLite's message. The edited amount stays
        // in memory, the table stays marked unsaved, and the save button remains enabled for
        // another attempt.
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Nie udało się zapisać danych do bazy !!!\r")));
        QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("PRZYCZYNA BŁĘDU:\r")));
        QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("blokada zapisu")));
        QVERIFY(K(okno).ZmienionoINiezapisanoWydatki());
        QCOMPARE(K(okno).Wydatki()[0]->Ile(), 55.0);
        QVERIFY(Przycisk(okno, QStringLiteral("btn_Wydatki_Zapisz"))->isEnabled());
    }

    // ---- empty-list offers --------------------------------------------------------------------------

    void ofertaDomyslnychKategorii() {
        // No rows at all, so every category list and the person list start empty.
        PrzygotujDane({});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Yes to the offer fills the income categories with the program's default list. It also
        // leaves that table displayed, with one grid row per default.
        dialogi.Odpowiedz(pTak);
        Przycisk(okno, QStringLiteral("btn_Kategorie_Przychody"))->click();
        QCOMPARE(dialogi.Komunikaty()[0].tekst(),
                 QStringLiteral("Lista kategorii przychodów jest pusta, czy chcesz wpisać domyślne kategorie proponowane "
                                "przez program ?.\rListy wszystkich kategorii oraz lista osób muszą być wypełnione chcąc "
                                "używać program."));
        QCOMPARE(K(okno).KategoriePrzychody().Count(), okno.DB()->DomyslneKategoriePrzychodow().size());
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Kategorie_Przychody);
        QCOMPARE(Opisy(okno).size(), okno.DB()->DomyslneKategoriePrzychodow().size());
        // The add handlers make the offers they need: adding an income asks for its income and
        // savings categories and the first person (the income categories exist by now).
        dialogi.Wyczysc();
        // Two no answers decline the offers for savings categories and persons. The hook rejects
        // every modal dialog, so the income form closes without writing anything.
        dialogi.Odpowiedz({pNie, pNie});
        TModalne m([](QDialog&) { return int(QDialog::Rejected); });
        Przycisk(okno, QStringLiteral("btn_Przychody"))->click();
        // The income list itself raises no offer here, because its categories now exist.
        QVERIFY(dialogi.Pusto());
        Przycisk(okno, QStringLiteral("btn_Przychody_Dodaj"))->click();
        // At least two messages, in this order: the savings-categories offer first, then the
        // persons offer.
        QVERIFY2(dialogi.Ile() >= 2, qPrintable(dialogi.Opis()));
        QVERIFY(dialogi.Komunikaty()[0].tekst().startsWith(QStringLiteral("Lista kategorii oszczędności jest pusta")));
        QVERIFY(dialogi.Komunikaty()[1].tekst().startsWith(QStringLiteral("Lista osób jest pusta")));
        // With categories there is no offer any more.
        dialogi.Wyczysc();
        // Income categories are no longer empty, so reopening them shows no message.
        Przycisk(okno, QStringLiteral("btn_Kategorie_Przychody"))->click();
        QVERIFY(dialogi.Pusto());
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every test slot. The
// .moc include that follows is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKategorie)
#include "test_kategorie.moc"
