// The start wizard: its pages and checks, the savings states grid, and a first start of the
// program on an empty data file (wizard, finishing, the main window with the data written);
// a finish that fails half-way is reported, offered again and completed without duplicates.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormKreatorStartowy.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <memory>

namespace {

using K = TFormKreatorStartowy;

// Each wizard in these tests gets these names in this order, while the wizard's expense list is
// expected as Auto, Czynsz, Jedzenie, so a passing check means the wizard sorted them itself.
const QStringList kWydatki = {QStringLiteral("Jedzenie"), QStringLiteral("Czynsz"), QStringLiteral("Auto")};
const QStringList kPrzychody = {QStringLiteral("Pensja"), QStringLiteral("Premia")};
// Lokata is the only entry whose first flag is false; the tests expect it last on the savings page
// and refused as the only savings that can pay. Konto's pair {true, false} matches its saved
// MoznaZaplacic 1 and Dlug 0.
QMap<QString, QPair<bool, bool>> MapaOszczednosci() {
    return {{QStringLiteral("Gotówka"), {true, false}},
            {QStringLiteral("Karta kredytowa"), {true, true}},
            {QStringLiteral("Konto"), {true, false}},
            {QStringLiteral("Lokata"), {false, false}},
            {QStringLiteral("Portfel"), {true, false}}};
}

// Collects item texts in row order, so a comparison checks both the names and their order.
QStringList Nazwy(QListWidget* l) {
    QStringList t;
    for (int r = 0; r < l->count(); ++r) t << l->item(r)->text();
    return t;
}

// Renders each row as tick, name and amount text, e.g. "[ ]|Portfel|0,00 zł". Every row must have
// an item in each of the three columns.
QStringList Wiersze(QTableWidget* g) {
    QStringList t;
    for (int r = 0; r < g->rowCount(); ++r)
        t << QStringLiteral("%1|%2|%3")
                 .arg(g->item(r, K::kolWybor)->checkState() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"),
                      g->item(r, K::kolNazwa)->text(), g->item(r, K::kolStan)->text());
    return t;
}

// Goes through the pages with the defaults up to the savings states.
void DoStanow(K& k) {
    // Four steps take the wizard from sStart past the three category pages to the person page. A
    // failed QVERIFY records the failure and returns from this helper only, not from the calling
    // test.
    QVERIFY(k.Dalej());
    QVERIFY(k.Dalej());
    QVERIFY(k.Dalej());
    QVERIFY(k.Dalej());
    // The person page refuses to go on while the first name or surname is blank, as osoba shows.
    k.e_Imie->setText(QStringLiteral("Jan"));
    k.e_Nazwisko->setText(QStringLiteral("Kowalski"));
    QVERIFY(k.Dalej());
    QCOMPARE(k.Strona(), K::sStanOszczednosci);
}

// Opens the file read-only and runs one query. Columns are joined with '|' and rows with ';', e.g.
// "Konto|1|0;Portfel|1|0". If opening or preparing fails, the result is an empty string.
QString Wartosc(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    QString wynik;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
            QStringList wiersze;
            while (sqlite3_step(s) == SQLITE_ROW) {
                QStringList w;
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    w << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                wiersze << w.join(QLatin1Char('|'));
            }
            wynik = wiersze.join(QLatin1Char(';'));
        }
        // sqlite3_finalize accepts a null statement, so this also runs when preparing failed.
        sqlite3_finalize(s);
    }
    // sqlite3_open_v2 can return a handle even when it fails, so the connection is closed outside
    // the success branch.
    sqlite3_close(db);
    return wynik;
}

// Opens the file read-write and runs one or more statements. On failure, SQLite's error text
// becomes the message of the failed check.
void Sql(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(plik.toUtf8().constData(), &db) == SQLITE_OK);
    char* blad = nullptr;
    QVERIFY2(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &blad) == SQLITE_OK, blad);
    sqlite3_close(db);
}

// For its lifetime, it hands UstawPokazywanieModalne a function that gets each modal QDialog and
// returns a result code in place of a user. The destructor passes an empty function, so the
// replacement ends with the test's scope, even when a check fails early.
class TModalne {
public:
    explicit TModalne(std::function<int(QDialog&)> f) { UstawPokazywanieModalne(std::move(f)); }
    ~TModalne() { UstawPokazywanieModalne({}); }
};

}  // namespace

class TestKreator : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    // Path of the data file, set by init through OknoTestowe::Rozpocznij.
    QString fPlik;

    // An empty data file (the schema only) that the settings name.
    void PustyPlik() {
        // Needs fPlik, so it is only called from tests, after init has run.
        OknoTestowe::PrzygotujPlik(fPlik, {});
    }

    // Goes through the wizard as a new user: default categories, Jan Kowalski, "Portfel" at 150.
    static int PrzejdzKreator(QDialog& d, int* ileRazy = nullptr) {
        // Any dialog other than the wizard is rejected without being counted, so ileRazy counts
        // wizard showings only.
        auto* k = qobject_cast<K*>(&d);
        if (!k) return QDialog::Rejected;
        if (ileRazy) ++*ileRazy;
        // The step results are not checked here. If a page refuses, the walk simply stops short of
        // sKoniec, and the check below catches it.
        for (int i = 0; i < 4; ++i) k->Dalej();
        k->e_Imie->setText(QStringLiteral("Jan"));
        k->e_Nazwisko->setText(QStringLiteral("Kowalski"));
        k->Dalej();
        // Portfel is ticked by default on the savings page, so it has a row in the states grid.
        const int w = k->WierszStanu(QStringLiteral("Portfel"));
        k->ZaznaczStan(w, true);
        k->WpiszKwote(w, QStringLiteral("150"));
        k->Dalej();
        // A walk that did not reach the last page counts as rejected, never as finished.
        if (k->Strona() != K::sKoniec) return QDialog::Rejected;
        k->btn_Koniec->click();
        // Clicking Koniec sets the dialog's result, which is returned as if exec had ended.
        return k->result();
    }

private Q_SLOTS:
    void init() {
        // The fixed clock sets the date carried by the savings entry that pierwszeUruchomienie
        // expects.
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2026, 12, 12), QTime(21, 30, 0))));
    }
    void cleanup() {
        // Undoes what init set up and releases the temporary directory, so each test starts from a
        // fresh file.
        OknoTestowe::Zakoncz(fKatalog);
    }

    // ---- pages and buttons ------------------------------------------------------------------------

    void strony() {
        // Records message boxes instead of showing them. The last check proves that none appeared.
        TDialogiTestowe dialogi;
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        QCOMPARE(k.windowTitle(), QStringLiteral("Kreator ustawień startowych"));
        // The seven pages are start, three category pages, person, savings states and the end
        // page.
        QCOMPARE(k.pgcntrl_Strony->count(), 7);
        QVERIFY(k.minimumWidth() >= 620 && k.minimumHeight() >= 370);
        QVERIFY(!k.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(k.Strona(), K::sStart);
        QVERIFY(!k.btn_Wstecz->isEnabled());
        QVERIFY(k.btn_Dalej->isEnabled());
        QVERIFY(!k.btn_Koniec->isEnabled());
        // Expense and income names sorted, savings names: those that can pay first, map order.
        QCOMPARE(Nazwy(k.Lista(K::sKatWydatki)), (QStringList{"Auto", "Czynsz", "Jedzenie"}));
        // The map arrives in key order (Gotówka, Karta kredytowa, Konto, Lokata, Portfel). The
        // names that can pay keep that order and come first, then Lokata follows them.
        QCOMPARE(Nazwy(k.Lista(K::sKatOszczednosci)),
                 (QStringList{"Gotówka", "Karta kredytowa", "Konto", "Portfel", "Lokata"}));
        // Every default category starts ticked on all three category pages.
        for (K::TStrona s : {K::sKatWydatki, K::sKatPrzychody, K::sKatOszczednosci})
            for (int r = 0; r < k.Lista(s)->count(); ++r) QCOMPARE(k.Lista(s)->item(r)->checkState(), Qt::Checked);

        // Esc does not leave the wizard.
        QTest::keyClick(&k, Qt::Key_Escape);
        // Zero is QDialog::Rejected's value, and also the result of a dialog that has never been
        // accepted.
        QCOMPARE(k.result(), 0);
        // The wizard still moves after Esc, and Wstecz becomes usable once it leaves the first
        // page.
        QVERIFY(k.Dalej());
        QVERIFY(k.btn_Wstecz->isEnabled());
        k.Wstecz();
        QCOMPARE(k.Strona(), K::sStart);
        QVERIFY(dialogi.Pusto());
    }

    // Each row names a page, the names ticked again after the untick-all button, and the expected
    // message.
    void sprawdzeniaStron_data() {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QStringList>("zaznaczone");  // names left ticked on that page
        QTest::addColumn<QString>("komunikat");       // empty: "Dalej" goes on
        QTest::newRow("no expense") << int(K::sKatWydatki) << QStringList{} << "Wybierz co najmniej jedną kategorię !!!";
        QTest::newRow("one expense") << int(K::sKatWydatki) << QStringList{"Auto"} << "";
        QTest::newRow("no income") << int(K::sKatPrzychody) << QStringList{} << "Wybierz co najmniej jedną kategorię !!!";
        QTest::newRow("no savings") << int(K::sKatOszczednosci) << QStringList{}
                                    << "Wybierz co najmniej jedną kategorię !!!";
        // Lokata alone fails because its first flag is false. The message lists the names that
        // count as able to pay.
        QTest::newRow("only Lokata") << int(K::sKatOszczednosci) << QStringList{"Lokata"}
                                     << "Wybierz co najmniej jedną kategorię oszczędności mającą możliwość zapłaty !!!\r"
                                        "Kategorie z możliwością zapłaty to: Portfel, Gotówka, Konto, eKonto, Konto "
                                        "internetowe, Karta kredytowa.";
        // One ticked name that can pay is enough, even next to Lokata.
        QTest::newRow("Lokata and Konto") << int(K::sKatOszczednosci) << QStringList{"Lokata", "Konto"} << "";
    }
    void sprawdzeniaStron() {
        QFETCH(int, strona);
        QFETCH(QStringList, zaznaczone);
        QFETCH(QString, komunikat);
        TDialogiTestowe dialogi;
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        while (k.Strona() < strona) QVERIFY(k.Dalej());
        // Clicking this button unticks every item on the page. Rows with an empty list therefore
        // go on with nothing ticked.
        k.PrzyciskOdznacz(K::TStrona(strona))->click();
        for (const QString& n : zaznaczone) QVERIFY(k.Zaznacz(K::TStrona(strona), n, true));
        const bool dalej = k.Dalej();
        QCOMPARE(dalej, komunikat.isEmpty());
        // Success moves exactly one page, e.g. sKatWydatki to sKatPrzychody. A refusal leaves the
        // page unchanged.
        QCOMPARE(int(k.Strona()), komunikat.isEmpty() ? strona + 1 : strona);
        if (!komunikat.isEmpty()) {
            // A refusal shows exactly one message, with the error title and icon.
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
            QCOMPARE(dialogi.Ostatni().ikona, TIkona::Blad);
            QCOMPARE(dialogi.Ostatni().tekst, komunikat);
        }
    }

    void osoba() {
        TDialogiTestowe dialogi;
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        // Four steps reach the person page, as in DoStanow.
        for (int i = 0; i < 4; ++i) QVERIFY(k.Dalej());
        QCOMPARE(k.e_Imie->maxLength(), 200);
        k.e_Imie->setText(QStringLiteral("Jan"));
        // A surname of spaces only counts as blank.
        k.e_Nazwisko->setText(QStringLiteral("   "));
        QVERIFY(!k.Dalej());
        QCOMPARE(dialogi.Ostatni().tekst, QStringLiteral("Podaj imię i nazwisko !!!"));
        // Quotation marks, apostrophes and semicolons cannot be typed.
        k.e_Nazwisko->clear();
        // keyClicks types each character through the field's input handling. Traced: O'Ne"il;l
        // loses ', " and ; and leaves ONeill.
        QTest::keyClicks(k.e_Nazwisko, QStringLiteral("O'Ne\"il;l"));
        QCOMPARE(k.e_Nazwisko->text(), QStringLiteral("ONeill"));
        QVERIFY(k.Dalej());
    }

    void dodawanieNazwy() {
        TDialogiTestowe dialogi;
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        QVERIFY(k.Dalej());
        QLineEdit* e = k.EdycjaNazwy(K::sKatWydatki);
        QCOMPARE(e->maxLength(), 100);
        // Dodaj stays disabled for an empty name and for one of spaces only.
        QVERIFY(!k.PrzyciskDodaj(K::sKatWydatki)->isEnabled());
        e->setText(QStringLiteral("  "));
        QVERIFY(!k.PrzyciskDodaj(K::sKatWydatki)->isEnabled());
        // "czynsz" is refused although the list holds "Czynsz", so the duplicate check ignores
        // letter case.
        e->setText(QStringLiteral("czynsz"));
        k.PrzyciskDodaj(K::sKatWydatki)->click();
        QCOMPARE(dialogi.Ostatni().tekst, QStringLiteral("Podana nazwa kategorii znajduje się już na liście !!!"));
        e->setText(QStringLiteral("Bilety"));
        // The added name is placed in sorted order, and the field is cleared for the next name.
        QTest::keyClick(e, Qt::Key_Return);  // Enter presses "Dodaj"
        QCOMPARE(Nazwy(k.Lista(K::sKatWydatki)), (QStringList{"Auto", "Bilety", "Czynsz", "Jedzenie"}));
        QVERIFY(e->text().isEmpty());

        // A typed savings name counts as able to pay: ticking only it passes the check.
        QVERIFY(k.Dalej());
        // These two steps pass the income page and land on the savings page.
        QVERIFY(k.Dalej());
        // Skarbonka is not in the map, so it cannot pay until it is added by typing.
        QVERIFY(!k.MoznaZaplacic(QStringLiteral("Skarbonka")));
        k.EdycjaNazwy(K::sKatOszczednosci)->setText(QStringLiteral("Skarbonka"));
        k.PrzyciskDodaj(K::sKatOszczednosci)->click();
        // A typed savings name goes to the end of the list rather than into sorted order.
        QCOMPARE(Nazwy(k.Lista(K::sKatOszczednosci)).last(), QStringLiteral("Skarbonka"));
        QVERIFY(k.MoznaZaplacic(QStringLiteral("Skarbonka")));
        k.PrzyciskOdznacz(K::sKatOszczednosci)->click();
        QVERIFY(k.Zaznacz(K::sKatOszczednosci, QStringLiteral("Skarbonka"), true));
        QVERIFY(k.Dalej());
        k.e_Imie->setText(QStringLiteral("Jan"));
        k.e_Nazwisko->setText(QStringLiteral("Kowalski"));
        QVERIFY(k.Dalej());
        // Skarbonka's row is ticked without an amount, so it stays at zero.
        const int w = k.WierszStanu(QStringLiteral("Skarbonka"));
        k.ZaznaczStan(w, true);
        QVERIFY(k.Dalej());
        const TUstawieniaStartowe u = k.Wynik();
        // Only Skarbonka was ticked, and the result holds just that one savings category.
        QCOMPARE(u.kategorieOszczednosci.size(), 1);
        QVERIFY(u.kategorieOszczednosci[0].moznaZaplacic);
        QVERIFY(!u.kategorieOszczednosci[0].dlug);
        QCOMPARE(u.kategorieWydatkow.size(), 4);
        // pozycja follows the sorted list: Auto is 0, Bilety 1, Czynsz 2, Jedzenie 3.
        QCOMPARE(u.kategorieWydatkow[1].pozycja, 1);
        QCOMPARE(u.kategorieWydatkow[1].nazwa, QStringLiteral("Bilety"));
    }

    // ---- savings states grid --------------------------------------------------------------------

    void stanyOszczednosci() {
        TDialogiTestowe dialogi;
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        k.show();
        // The states grid is filled when the wizard enters that page.
        DoStanow(k);
        QTableWidget* g = k.sgStanyOszczednosci;
        QCOMPARE(g->horizontalHeaderItem(K::kolStan)->text(), QStringLiteral("Stan [zł]"));
        // Gotówka and Portfel come first (each inserted at the top), the others in list order.
        QCOMPARE(Wiersze(g), (QStringList{"[ ]|Portfel|0,00 zł", "[ ]|Gotówka|0,00 zł", "[ ]|Karta kredytowa|0,00 zł",
                                          "[ ]|Konto|0,00 zł", "[ ]|Lokata|0,00 zł"}));
        QVERIFY(g->columnWidth(K::kolStan) >= 150);

        // No row ticked; then only a row that cannot pay.
        QVERIFY(!k.Dalej());
        // Only the start of the message is checked; more text follows the \r.
        QVERIFY(dialogi.Ostatni().tekst.startsWith(QStringLiteral("Wybierz co najmniej jedną oszczędność !!!\r")));
        k.ZaznaczStan(k.WierszStanu(QStringLiteral("Lokata")), true);
        QVERIFY(!k.Dalej());
        QVERIFY(dialogi.Ostatni().tekst.startsWith(
            QStringLiteral("Wybierz co najmniej jedną oszczędność mającą możliwość zapłaty !!!\r")));
        // A row that cannot pay has its name cell shaded pale yellow.
        QCOMPARE(g->item(k.WierszStanu(QStringLiteral("Lokata")), K::kolNazwa)->background().color(),
                 QColor(0xFF, 0xFF, 0xBB));

        // Amounts: rounded, shown as money; text that is no number changes nothing.
        const int konto = k.WierszStanu(QStringLiteral("Konto"));
        // Spaces group thousands and the comma marks decimals. The value is rounded to two places:
        // 1234.567 becomes 1234.57, shown as "1 234,57 zł".
        QVERIFY(k.WpiszKwote(konto, QStringLiteral("1 234,567")));
        QCOMPARE(k.Kwota(konto), 1234.57);
        QCOMPARE(g->item(konto, K::kolStan)->text(), QStringLiteral("1 234,57 zł"));
        // KrotkaLiczba drops the grouping, the currency and trailing zeros: 150.0 gives "150".
        QCOMPARE(K::KrotkaLiczba(1234.57), QStringLiteral("1234,57"));
        QCOMPARE(K::KrotkaLiczba(150.0), QStringLiteral("150"));
        QVERIFY(!k.WpiszKwote(konto, QStringLiteral("abc")));
        // A lone minus is refused, and the earlier amount stays.
        QVERIFY(!k.WpiszKwote(konto, QStringLiteral("-")));
        QCOMPARE(k.Kwota(konto), 1234.57);
        // A dot decimal and a negative value are both accepted.
        QVERIFY(k.WpiszKwote(k.WierszStanu(QStringLiteral("Lokata")), QStringLiteral("-20.5")));
        // Konto can pay, so ticking it lets the states page pass later.
        k.ZaznaczStan(konto, true);

        // Back to untick "Lokata" and forward again: its row goes, the others keep tick and amount.
        k.Wstecz();
        // Two steps back pass the person page and reach the savings categories.
        k.Wstecz();
        // Zaznacz returns true when it finds the name on that page.
        QVERIFY(k.Zaznacz(K::sKatOszczednosci, QStringLiteral("Lokata"), false));
        QVERIFY(k.Zaznacz(K::sKatOszczednosci, QStringLiteral("Portfel"), false));
        QVERIFY(k.Zaznacz(K::sKatOszczednosci, QStringLiteral("Gotówka"), false));
        QVERIFY(k.Dalej());
        // Two steps forward pass the person page, whose names are kept, and return to the states
        // grid.
        QVERIFY(k.Dalej());
        // Neither Portfel nor Gotówka ticked: a "Portfel" row comes back first.
        QCOMPARE(Wiersze(g), (QStringList{"[ ]|Portfel|0,00 zł", "[ ]|Karta kredytowa|0,00 zł", "[x]|Konto|1 234,57 zł"}));
        // Konto is ticked and can pay, so the states page lets the wizard reach the end page.
        QVERIFY(k.Dalej());
        QCOMPARE(k.Strona(), K::sKoniec);
        QVERIFY(!k.btn_Dalej->isEnabled());
        QVERIFY(k.btn_Koniec->isEnabled());
    }

    // ---- finishing --------------------------------------------------------------------------------

    // The "Portfel" row the grid adds by itself has no ticked category: its amount must still
    // reach the file, with a category that can pay.
    void kwotaDodanegoPortfelaNieGinie() {
        PustyPlik();
        TDialogiTestowe dialogi;
        // The result is saved through this database on the schema-only file.
        TProjektDB db(std::make_unique<TPlikiDB>(fPlik));
        K k(kWydatki, kPrzychody, MapaOszczednosci());
        QVERIFY(k.Dalej());
        QVERIFY(k.Dalej());
        QVERIFY(k.Dalej());
        k.PrzyciskOdznacz(K::sKatOszczednosci)->click();
        // Only Konto stays ticked, so Portfel has no ticked category.
        QVERIFY(k.Zaznacz(K::sKatOszczednosci, QStringLiteral("Konto"), true));
        QVERIFY(k.Dalej());
        k.e_Imie->setText(QStringLiteral("Jan"));
        k.e_Nazwisko->setText(QStringLiteral("Kowalski"));
        QVERIFY(k.Dalej());
        const int portfel = k.WierszStanu(QStringLiteral("Portfel"));
        // The grid still adds a Portfel row at the top.
        QCOMPARE(portfel, 0);
        k.ZaznaczStan(portfel, true);
        QVERIFY(k.WpiszKwote(portfel, QStringLiteral("75")));
        QVERIFY(k.Dalej());
        // ZapiszUstawieniaStartowe reports success in Zapisano, and any errors as lines in Bledy.
        const TWynikUstawienStartowych w = ZapiszUstawieniaStartowe(db, k.Wynik());
        QVERIFY2(w.Zapisano, qPrintable(w.Bledy.join('\n')));
        // Portfel gets a category row that can pay and is not a debt, although it was never ticked
        // as a category.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Opis, MoznaZaplacic, Dlug FROM KategorieOszczednosci ORDER BY Opis")),
                 QStringLiteral("Konto|1|0;Portfel|1|0"));
        // Konto's row was left unticked in the grid and gets no savings entry. Only Portfel's 75
        // is written.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT k.Opis, o.Ile FROM Oszczednosci o JOIN KategorieOszczednosci k ON "
                                               "k.Id = o.IdKategoriaOszczednosci")),
                 QStringLiteral("Portfel|75.0"));
    }

    // A new user's first start: the wizard comes up on the empty file, finishing writes the
    // categories, the person and "Portfel" at 150, and the main window opens on that data.
    void pierwszeUruchomienie() {
        PustyPlik();
        TDialogiTestowe dialogi;
        int ileRazy = 0;
        // The hook stays installed for both windows below, so the second start would also count a
        // wizard.
        TModalne modalne([&](QDialog& d) { return PrzejdzKreator(d, &ileRazy); });
        {
            // Building the main window runs the start on the empty file, and the wizard appears
            // through the hook.
            TFormGlowny okno;
            QVERIFY(okno.Uruchomiony());
            QCOMPARE(ileRazy, 1);
            QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
            TKolekcjeDanych& k = *okno.DB()->Kolekcje();
            QVERIFY(k.KolekcjeDanychZawierajaDane());
            QCOMPARE(k.Osoby().Count(), 1);
            QCOMPARE(k.Osoby()[0]->Imie(), QStringLiteral("Jan"));
            QCOMPARE(k.Oszczednosci().Count(), 1);
            QCOMPARE(k.Oszczednosci()[0]->Ile(), 150.0);
            // The entry's date is the day of the fixed clock set in init.
            QCOMPARE(k.Oszczednosci()[0]->Data().Formatuj(QStringLiteral("yyyy-MM-dd")), QStringLiteral("2026-12-12"));
            QCOMPARE(k.PobierzOpisKategoriiPoID(k.Oszczednosci()[0]->IdKategoriaOszczednosci(), Kategorie_Oszczednosci),
                     QStringLiteral("Portfel"));
            // A successful finish clears this option, which is what keeps the wizard away next
            // time.
            QVERIFY(!okno.Opcje()->PokazujKomunikatPrzyStarcieZeNieMaDanych());
            QVERIFY(okno.DB()->GetTabeleZapisane());
            // The expenses page can add at once.
            QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
            QVERIFY(okno.Wstazka()->Przycisk(QStringLiteral("btn_Wydatki_Dodaj"))->isEnabled());
        }
        // The count is read after the window is gone. It equals the size of the default expense
        // list that a fresh TProjektDB over the same file offers.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow")),
                 QString::number(TProjektDB(std::make_unique<TPlikiDB>(fPlik)).DomyslneKategorieWydatkow().size()));
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT Imie, Nazwisko FROM Osoby")), QStringLiteral("Jan|Kowalski"));
        // The option is stored: the next start shows no wizard.
        {
            TFormGlowny okno;
            // The counter stays at 1, so no wizard appeared on the second start.
            QCOMPARE(ileRazy, 1);
        }
    }

    // The wizard left any other way writes nothing and comes again at the next start.
    void porzuconyKreatorNicNieZapisuje() {
        PustyPlik();
        TDialogiTestowe dialogi;
        int ileRazy = 0;
        // Every dialog is rejected, but only wizards are counted.
        TModalne modalne([&](QDialog& d) {
            if (qobject_cast<K*>(&d)) ++ileRazy;
            return int(QDialog::Rejected);
        });
        {
            TFormGlowny okno;
            QVERIFY(okno.Uruchomiony());
            // Nothing was loaded into the collections.
            QVERIFY(!okno.DB()->Kolekcje()->KolekcjeZawierajaDane());
        }
        // The expense categories table is still empty after the window closes.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow")), QStringLiteral("0"));
        { TFormGlowny okno; }
        // One wizard for each start: the rejected wizard was offered again.
        QCOMPARE(ileRazy, 2);
    }

    // A finish that fails half-way (the person cannot be written) is reported; the option stays
    // set, and the next start's wizard completes the set-up without duplicating what was written.
    void nieudaneZakonczenieIPonownyKreator() {
        PustyPlik();
        // The trigger aborts every insert into Osoby with the text 'blokada zapisu', and that text
        // must appear in the report.
        Sql(fPlik, QStringLiteral("CREATE TRIGGER blokada BEFORE INSERT ON Osoby BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); "
                                  "END;"));
        TDialogiTestowe dialogi;
        int ileRazy = 0;
        TModalne modalne([&](QDialog& d) { return PrzejdzKreator(d, &ileRazy); });
        int kategorie = 0;
        {
            TFormGlowny okno;
            QVERIFY(okno.Uruchomiony());
            QCOMPARE(ileRazy, 1);
            // Exactly one error message reports the partial finish.
            QCOMPARE(dialogi.IleBledow(), 1);
            QVERIFY(dialogi.Ostatni().tekst.startsWith(
                QStringLiteral("Nie udało się zapisać wszystkich danych podanych w kreatorze ustawień startowych !!!")));
            QVERIFY(dialogi.Ostatni().tekst.contains(QStringLiteral("blokada zapisu")));
            // The option stays set, which brings the wizard back at the next start.
            QVERIFY(okno.Opcje()->PokazujKomunikatPrzyStarcieZeNieMaDanych());
            // The loaded category count is kept to check later that the second finish adds none.
            kategorie = okno.DB()->Kolekcje()->KategorieWydatki().Count();
            QVERIFY(kategorie > 0);
        }
        // The categories are in the file, the person is not, and no savings entry was written.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Osoby")), QStringLiteral("0"));
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Oszczednosci")), QStringLiteral("0"));
        // Without the trigger, the second start's wizard can write the person.
        Sql(fPlik, QStringLiteral("DROP TRIGGER blokada;"));
        // The recorded messages are cleared, so the check below sees only the second start.
        dialogi.Wyczysc();
        {
            TFormGlowny okno;
            // The wizard was shown again, so the second start offered it once more.
            QCOMPARE(ileRazy, 2);
            QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
            QVERIFY(!okno.Opcje()->PokazujKomunikatPrzyStarcieZeNieMaDanych());
        }
        // The same count as after the first run: the second finish wrote no duplicate categories.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow")), QString::number(kategorie));
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Osoby")), QStringLiteral("1"));
        // The second finish wrote the Portfel entry that the failed one skipped, once.
        QCOMPARE(Wartosc(fPlik, QStringLiteral("SELECT COUNT(*) FROM Oszczednosci")), QStringLiteral("1"));
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(TestKreator)
#include "test_kreator.moc"
