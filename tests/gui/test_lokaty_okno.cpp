// Bank deposits in the main window: the deposit-profit calculator in the grid, the menu item of
// the deposits summary entry, the reminder of deposits ending soon and the deposits manager run
// from the button "Lokaty" with the booking of its profits.  With KASOMIR_ZRZUTY set to a folder,
// pictures of the windows are saved there.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/Lokaty.h"
#include "ui/pages/Dodatki.h"
#include "ui/dialogs/FormKomunikatyRozne.h"
#include "FormLokaty.h"
#include "FormLokatyDialogi.h"
#include "online/ManagerModulow.h"
#include "ui/grid/Grid.h"
#include "ui/pages/KalkulatorLokaty.h"
#include "ui/pages/LokatyGlowne.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "GospodarstwoOkna.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <deque>
#include <functional>
#include <memory>

// The window's own queue of answers (TModalne below) stands beside the household's helpers.
namespace G = GospodarstwoOkna;

namespace {

// Rows for one person and one category each of expenses and income, plus two savings categories.
// Savings entry 2 holds 20000 in category 2. The deposit test later draws on that entry and books
// its profit there.
const QStringList kDane = {
    G::Sql::Osoby({G::Wiersz::kJan}),
    G::Sql::KategorieWydatkow({G::Wiersz::kJedzenie}),
    G::Sql::KategoriePrzychodow({G::Wiersz::kPensja}),
    G::Sql::KategorieOszczednosci({G::Wiersz::kPortfel, G::Wiersz::kKonto}),
    G::Sql::Oszczednosci({G::Wiersz::kPortfel100, "(2, 2, 20000, '2024-03-02 09:00', '', 1)"}),
};

// Modal windows answered in order by scripted functions (nested windows take the next one).
class TModalne {
public:
    // Installs a hook that answers every modal window. An unexpected window logs a warning and is
    // rejected, so a test never waits on a window nobody answers.
    TModalne() {
        UstawPokazywanieModalne([this](QDialog& d) {
            if (fKolejka.empty()) {
                qWarning("unexpected modal window %s", qPrintable(d.windowTitle()));
                return int(QDialog::Rejected);
            }
            // The function is taken out of the queue before it runs. A window it opens in turn
            // then gets the next function, not this one.
            auto f = std::move(fKolejka.front());
            fKolejka.pop_front();
            ++fPokazane;
            return f(d);
        });
    }
    // Removes the hook when the object leaves scope, by setting an empty function.
    ~TModalne() { UstawPokazywanieModalne({}); }
    void Dodaj(std::function<int(QDialog&)> f) { fKolejka.push_back(std::move(f)); }
    int Pokazane() const { return fPokazane; }
    // True once every scripted answer has been used.
    bool Puste() const { return fKolejka.empty(); }

private:
    std::deque<std::function<int(QDialog&)>> fKolejka;
    // Counts only windows a script answered. Unexpected windows are not counted.
    int fPokazane = 0;
};

// The window as a class of the deposits add-on.  The add-on library carries its own copy of the
// windows' code, so the class is told by name rather than by qobject_cast.
template <class T>
T* Jako(QDialog& d) {
    // Compares class names and returns nullptr on a mismatch. Each script can then refuse a window
    // it did not expect.
    return QByteArray(d.metaObject()->className()) == T::staticMetaObject.className() ? static_cast<T*>(&d) : nullptr;
}

// Saves a picture of a widget when KASOMIR_ZRZUTY names a folder.
void Zrzut(QWidget& w, const char* nazwa) {
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    // The hook answers dialogs without showing them, so the widget is shown here before it is
    // grabbed.
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(nazwa) + QStringLiteral(".png"));
}

// The rows the data file answers `sql` with.
QStringList Wiersze(const QString& plik, const QString& sql) { return G::Zapytanie(plik, sql); }

// Counts rows, not cells. The header row 0 is skipped, and break stops at the first matching
// column, so each row counts once.
int WierszyZTekstem(const TGrid& g, const QString& tekst) {
    int n = 0;
    for (int w = 1; w < g.RowCount(); ++w)
        for (int k = 0; k < g.ColCount(); ++k)
            if (g.Cells(k, w) == tekst) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

// TStanowisko supplies Rozpocznij, Zakoncz, PrzygotujPlik and the data file path fPlik used by the
// queries below.
class TestLokatyOkno : public QObject, private G::TStanowisko {
    Q_OBJECT

    void PrzygotujDane(const QStringList& dodatkowe = {}) { PrzygotujPlik(kDane + dodatkowe); }

private Q_SLOTS:
    void init() { QVERIFY(Rozpocznij()); }
    void cleanup() { Zakoncz(); }

    // ---- the calculator ----------------------------------------------------------------------

    void kalkulator_data() {
        // The five inputs come first, in grid column order 1 to 5. They are followed by the
        // expected period text, the number of capitalisations and the profit.
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("procent");
        QTest::addColumn<QString>("okres");
        QTest::addColumn<QString>("jednostka");
        QTest::addColumn<QString>("kapitalizacja");
        QTest::addColumn<QString>("okresTekst");
        QTest::addColumn<QString>("cykle");
        QTest::addColumn<double>("zysk");
        // The start row enters the default values again, so the profit stays at the starting 364.
        QTest::newRow("start") << "10000" << "4,5" << "12" << "Miesiąc" << "Na koniec okresu" << "12 miesięcy" << "1" << 364.0;
        QTest::newRow("miesieczna") << "10000" << "4,5" << "12" << "Miesiąc" << "Miesięczna" << "12 miesięcy" << "12" << 375.40;
        QTest::newRow("3_miesiace") << "10000" << "4,5" << "3" << "Miesiąc" << "Miesięczna" << "3 miesiące" << "3" << 91.92;
        // Monthly capitalisation over 45 days gives a fractional number of cycles: 1,50.
        QTest::newRow("45_dni") << "1000" << "3" << "45" << "Dzień" << "Miesięczna" << "45 dni" << "1,50" << 3.75;
        QTest::newRow("dzienna") << "10000" << "4,5" << "12" << "Miesiąc" << "Dzienna" << "12 miesięcy" << "360" << 460.24;
        // A dot in the rate is accepted like a comma and gives the same profit as the start row.
        QTest::newRow("rok") << "10000" << "4.5" << "1" << "Rok" << "Roczna" << "1 rok" << "1" << 364.0;
    }

    void kalkulator() {
        QFETCH(QString, kwota);
        QFETCH(QString, procent);
        QFETCH(QString, okres);
        QFETCH(QString, jednostka);
        QFETCH(QString, kapitalizacja);
        QFETCH(QString, okresTekst);
        QFETCH(QString, cykle);
        QFETCH(double, zysk);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QToolButton* p = okno.Wstazka()->Przycisk(QStringLiteral("btn_Narzedzia_KalkulatorZyskZLokaty"));
        QVERIFY(p && p->isEnabled());
        p->click();
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.lbl_Head->text(), QStringLiteral(" Kalkulator zysków z lokaty"));
        // The calculator is not a database table, so the displayed table is Pusta.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Pusta);
        QCOMPARE(g.RowCount(), 12);
        QCOMPARE(g.ColCount(), 7);
        // The starting values.
        QCOMPARE(g.DisplayText(1, 3), FormatujKwote(10000));
        QCOMPARE(g.Cells(4, 3), QStringLiteral("Miesiąc"));
        QCOMPARE(g.Cells(5, 3), QStringLiteral("Na koniec okresu"));
        QCOMPARE(g.Cells(2, 6), QStringLiteral("1"));
        QCOMPARE(g.Cells(2, 7), FormatujKwote(364));
        // Only the five inputs are editable, and they are painted as such.
        THookiGridu& h = g.Hooki();
        for (int w = 0; w < g.RowCount(); ++w)
            for (int k = 0; k < g.ColCount(); ++k) QCOMPARE(h.MoznaEdytowac(k, w), w == 3 && k >= 1 && k <= 5);
        TWygladKomorki wyglad;
        h.KolorKomorki(2, 3, wyglad);
        // Editable cells are painted with the window's colour for cells open to editing.
        QCOMPARE(wyglad.tlo, okno.kolorKomorekDoEdycji);
        // The unit list is the shared list of unit labels. The capitalisation list has six
        // choices.
        QCOMPARE(h.Edytor(4, 3).elementy, lokaty::EtykietyJednostek());
        QCOMPARE(h.Edytor(5, 3).elementy.size(), 6);
        if (QTest::currentDataTag() == QByteArray("start")) Zrzut(okno, "kalkulator");

        const QStringList wejscia = {kwota, procent, okres, jednostka, kapitalizacja};
        // Input k − 1 goes into column k of row 3, in the same order as the data columns.
        for (int k = 1; k <= 5; ++k) {
            g.SetCells(k, 3, wejscia[k - 1]);
            h.PoEdycjiKomorki(k, 3);  // as a finished edit does
        }
        QCOMPARE(g.Cells(1, 5), QStringLiteral("Okres lokaty"));
        QCOMPARE(g.Cells(2, 5), okresTekst);
        QCOMPARE(g.Cells(2, 6), cykle);
        QCOMPARE(g.Cells(2, 7), FormatujKwote(zysk));
        // The payout line holds amount plus profit; in the monthly row that is 10000 + 375.40.
        QVERIFY2(g.Cells(2, 8).contains(FormatujKwote(TekstNaLiczbe(kwota) + zysk)), qPrintable(g.Cells(2, 8)));
        QVERIFY(g.Cells(1, 8).contains(QStringLiteral("DO WYPŁATY")));
        QVERIFY(dialogi.Pusto());
        if (QTest::currentDataTag() == QByteArray("miesieczna")) Zrzut(okno, "kalkulator_miesieczna");
    }

    // ---- the summary entry's menu item ------------------------------------------------------------

    void pozycjaMenuPokazujeIUsuwaWpisLokat() {
        // One active deposit of 5000, for the savings view to show as an extra row.
        PrzygotujDane({QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                                      "IdHarmonogramLokaty, Aktywna) VALUES ('a', 5000, '2024-03-01 00:00', 3, 2, -1, 1);")});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QAction* a = okno.Wstazka()->Pozycja(QStringLiteral("mi_PokazujLokatyWOszczednosciach"));
        QVERIFY(a && a->isEnabled());
        // The option starts off, so the savings view has no Lokaty row yet.
        QVERIFY(!okno.Opcje()->PokazujLokatyWOszczednosciach());
        okno.PokazTabele(Oszczednosci);
        const TGrid& g = *okno.grid_Glowny;
        const int wierszy = g.RowCount();
        QCOMPARE(WierszyZTekstem(g, QStringLiteral("Lokaty")), 0);

        // Turning the item on sets the option, checks the item and shows the savings again with
        // one extra Lokaty row.
        a->trigger();
        QVERIFY(okno.Opcje()->PokazujLokatyWOszczednosciach());
        QVERIFY(a->isChecked());
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Oszczednosci);
        QCOMPARE(g.RowCount(), wierszy + 1);
        QCOMPARE(WierszyZTekstem(g, QStringLiteral("Lokaty")), 1);
        Zrzut(okno, "oszczednosci_z_lokatami");
        // Reloading the savings twice still leaves one.
        okno.DB()->WczytajDaneZTabeliDoKolekcji(Oszczednosci);
        okno.DB()->WczytajDaneZTabeliDoKolekcji(Oszczednosci);
        okno.DB()->SetWyswietlanaTabela(Pusta);
        okno.PokazTabele(Oszczednosci);
        QCOMPARE(WierszyZTekstem(g, QStringLiteral("Lokaty")), 1);

        // Turning the item off removes the row and gives back the first row count.
        a->trigger();
        QVERIFY(!okno.Opcje()->PokazujLokatyWOszczednosciach());
        QCOMPARE(g.RowCount(), wierszy);
        QCOMPARE(WierszyZTekstem(g, QStringLiteral("Lokaty")), 0);
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
    }

    // ---- the reminder ------------------------------------------------------------------------------

    void przypomnienie_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("aktywna");
        QTest::addColumn<bool>("pokazane");
        // Ten days from the start; the clock stands at 2024-03-05 08:15.
        QTest::newRow("7_dni") << "2024-03-01 00:00" << 1 << true;   // ends 03-11: 5.6 days -> 6
        QTest::newRow("8_dni") << "2024-03-03 09:00" << 1 << false;  // ends 03-13 09:00: 8 days
        // A deposit long past its end is still reminded.
        QTest::newRow("po_terminie") << "2023-01-01 00:00" << 1 << true;
        // An inactive deposit is never reminded, however old.
        QTest::newRow("zakonczona") << "2023-01-01 00:00" << 0 << false;
    }

    void przypomnienie() {
        QFETCH(QString, start);
        QFETCH(int, aktywna);
        QFETCH(bool, pokazane);
        // A ten-day deposit of 5000; the row sets the start and whether it is active.
        PrzygotujDane({QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                                      "IdHarmonogramLokaty, Aktywna) VALUES ('a', 5000, '%1', 10, 0, -1, %2);")
                           .arg(start)
                           .arg(aktywna)});
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The reminder option starts on.
        QVERIFY(okno.Opcje()->InformujOLokatachPoTerminie());
        TModalne modalne;
        modalne.Dodaj([](QDialog& d) {
            // The script answers only the message window and rejects any other.
            auto* k = qobject_cast<TFormKomunikatyRozne*>(&d);
            if (!k) return int(QDialog::Rejected);
            // QCOMPARE and QVERIFY return from the function they stand in. The lambda catches that
            // return, so the script still returns a result while the failure is recorded.
            [&] {
                QCOMPARE(d.windowTitle(), QStringLiteral("UWAGA !!!"));
                QCOMPARE(k->lbl_Komunikat->text(),
                         QStringLiteral("Jedna lub więcej lokat zbliża się do końca.\nPrzejdź do modułu zarządzającego "
                                        "lokatami aby to sprawdzić."));
                QVERIFY(!k->cb_NiePokazujWiecej->isHidden());
                QVERIFY(!k->cb_NiePokazujWiecej->isChecked());
                QVERIFY(k->btn_OK->isDefault());
            }();
            Zrzut(d, "przypomnienie");
            // Ticks "do not show again" before OK. The result is then read from the dialog.
            k->cb_NiePokazujWiecej->setChecked(true);
            k->btn_OK->click();
            return d.result();
        });
        okno.Lokaty()->PrzypomnijOLokatach();
        // Shown once when the deposit is due, never otherwise.
        QCOMPARE(modalne.Pokazane(), pokazane ? 1 : 0);
        // "Do not show again" switches the reminder off.
        QCOMPARE(okno.Opcje()->InformujOLokatachPoTerminie(), !pokazane);
        // Off, it shows nothing.
        okno.Lokaty()->PrzypomnijOLokatach();
        QCOMPARE(modalne.Pokazane(), pokazane ? 1 : 0);
    }

    void przypomnienieZTimeraPoPokazaniu() {
        PrzygotujDane({QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                                      "IdHarmonogramLokaty, Aktywna) VALUES ('a', 5000, '2024-03-01 00:00', 10, 0, -1, 1);")});
        TDialogiTestowe dialogi;
        TModalne modalne;
        // The answer counts as accepted only for the message window.
        modalne.Dodaj([](QDialog& d) { return qobject_cast<TFormKomunikatyRozne*>(&d) ? 1 : 0; });
        // The window is built after the hook, so the reminder its timer shows goes through the
        // script.
        TFormGlowny okno;
        // A 10 ms interval makes the timer fire soon after the window is shown.
        okno.TimerZaleglosci()->setInterval(10);
        okno.show();
        QTRY_COMPARE(modalne.Pokazane(), 1);
        // The timer is stopped after firing, so the reminder is not shown again.
        QVERIFY(!okno.TimerZaleglosci()->isActive());
    }

    // ---- the deposits manager and its tail ----------------------------------------------------

    void menedzerLokatIKsiegowanieZysku() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // The add-on library as the program loads it, from the folder it is built into.
        okno.Dodatki()->UstawManager(std::make_unique<TManagerModulow>(static_cast<QWidget*>(&okno), okno.DB(),
                                                                       QStringLiteral(KASOMIR_FOLDER_PROGRAMU)));
        TModalne modalne;
        // The manager is the outer window. The next three scripts answer the offer, deposit and
        // ending dialogs that DodajOferte, DodajLokate and ZakonczWybranaLokate open inside it, in
        // that order.
        modalne.Dodaj([&](QDialog& d) {
            auto* m = Jako<TFormLokaty>(d);
            if (!m) return 0;
            [&] {
                // The manager starts with no deposits.
                QCOMPARE(m->grid_Lokaty->rowCount(), 0);
                m->DodajOferte();
                QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
                QCOMPARE(m->grid_Oferty->rowCount(), 1);
                // The new offer shows its period as "12 miesięcy".
                QCOMPARE(m->grid_Oferty->item(0, 2)->text(), QStringLiteral("12 miesięcy"));
                m->DodajLokate();
                QCOMPARE(m->grid_Lokaty->rowCount(), 1);
                // 10000 at 4.5% for 12 months, paid at the end, shows a profit of 364, as in the
                // calculator's start row.
                QCOMPARE(m->grid_Lokaty->item(0, 6)->text(), FormatujKwote(364));
                QCOMPARE(m->grid_Lokaty->item(0, 7)->text(), QStringLiteral("0"));
                m->pgc_Zakladki->setCurrentIndex(1);
                Zrzut(*m, "menedzer_oferty");
                m->pgc_Zakladki->setCurrentIndex(0);
                Zrzut(*m, "menedzer_lokaty");
                // An offer in use is not deleted.
                m->grid_Oferty->selectRow(0);
                // Deleting an offer that a deposit uses gives one error, and the row stays.
                m->UsunOferte();
                QCOMPARE(dialogi.IleBledow(), 1);
                QCOMPARE(m->grid_Oferty->rowCount(), 1);
                // Clears the recorded messages, so the check after the click does not count this
                // error.
                dialogi.Wyczysc();
                m->grid_Lokaty->selectRow(0);
                m->ZakonczWybranaLokate();
                // Ending the deposit changes its status, and the end button is disabled.
                QCOMPARE(m->grid_Lokaty->item(0, 8)->text(), QStringLiteral("Zakończona"));
                QVERIFY(!m->btn_ZakonczLokate->isEnabled());
            }();
            // Returning 1 closes the manager as accepted, which lets the booking of profits run.
            return 1;
        });
        modalne.Dodaj([](QDialog& d) {
            auto* o = Jako<TFormHarmonogram>(d);
            if (!o) return 0;
            o->e_Bank->setText(QStringLiteral("Bank Testowy"));
            o->e_Nazwa->setText(QStringLiteral("Lokata roczna"));
            o->se_Okres->setValue(12);
            o->cb_Jednostka->setCurrentIndex(lokaty::jMiesiace);
            o->e_Oprocentowanie->setText(QStringLiteral("4,5"));
            o->cb_Kapitalizacja->setCurrentIndex(lokaty::kPoOkresie);
            o->e_KwotaMinimalna->setText(QStringLiteral("1000"));
            Zrzut(d, "oferta");
            o->btn_OK->click();
            return d.result();
        });
        modalne.Dodaj([](QDialog& d) {
            auto* l = Jako<TFormLokata>(d);
            if (!l) return 0;
            l->e_Nazwa->setText(QStringLiteral("Moja lokata"));
            l->cb_Oferta->setCurrentIndex(1);
            l->e_Kwota->setText(QStringLiteral("10000"));
            l->de_DataRozpoczecia->setDate(QDate(2023, 3, 5));
            // The savings entry is picked by its id, 2, not by its position in the list.
            l->cb_Oszczednosc->setCurrentIndex(l->cb_Oszczednosc->findData(2));
            Zrzut(d, "lokata");
            l->btn_OK->click();
            return d.result();
        });
        modalne.Dodaj([](QDialog& d) {
            auto* z = Jako<TFormZakonczLokate>(d);
            if (!z) return 0;
            // The ending dialog proposes the profit as 364,00.
            [&] { QCOMPARE(z->e_Zysk->text(), QStringLiteral("364,00")); }();
            z->cb_Oszczednosc->setCurrentIndex(z->cb_Oszczednosc->findData(2));
            Zrzut(d, "zakonczenie");
            z->btn_OK->click();
            return d.result();
        });
        QToolButton* p = okno.Wstazka()->Przycisk(QStringLiteral("btn_Oszczednosci_Lokaty"));
        QVERIFY(p && p->isEnabled());
        p->click();
        // All four scripts were used, each by one window.
        QVERIFY(modalne.Puste());
        QCOMPARE(modalne.Pokazane(), 4);
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));

        // One income of 364 in the category "Zysk z lokaty", booked to savings entry 2.
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT p.Ile, k.Opis, p.IdKategoriaOszczednosci, p.Komentarz FROM Przychody "
                                               "p JOIN KategoriePrzychodow k ON k.Id = p.IdKategoriaPrzychody;")),
                 QStringList{QStringLiteral("364.0|Zysk z lokaty|2|Zysk z lokaty")});
        // Entry 2 grows from 20000 to 20364, and entry 1 keeps its 100.
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT Ile FROM Oszczednosci ORDER BY Id;")),
                 (QStringList{QStringLiteral("100.0"), QStringLiteral("20364.0")}));
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT Nazwa, Kwota, Aktywna FROM Lokaty;")),
                 QStringList{QStringLiteral("Moja lokata|10000.0|0")});
        // The latest balance is 100 + 20364 = 20464.
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Id DESC LIMIT 1;")),
                 QStringList{QStringLiteral("20464.0")});
        // The savings view is shown afterwards, and the tables are saved.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Oszczednosci);
        QVERIFY(okno.DB()->GetTabeleZapisane());

        // The tail again books nothing twice.
        okno.Lokaty()->PoZamknieciuModuluLokat();
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT COUNT(*) FROM Przychody;")), QStringList{QStringLiteral("1")});
        QCOMPARE(Wiersze(fPlik, QStringLiteral("SELECT COUNT(*) FROM KategoriePrzychodow WHERE Opis = 'Zysk z lokaty';")),
                 QStringList{QStringLiteral("1")});
    }

    // ---- the add-on's dialogs: checks of what is typed -------------------------------------------

    void ofertaSprawdzenia_data() {
        // Each row has one bad field and a fragment of the expected error. The last row has no
        // error and an empty fragment.
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("procent");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("blad");
        // A single space counts as no bank name.
        QTest::newRow("bez_banku") << " " << "3" << "" << "" << "Wpisz nazwę banku";
        QTest::newRow("procent_tekst") << "Bank" << "abc" << "" << "" << "Oprocentowanie musi być";
        QTest::newRow("procent_ponad_100") << "Bank" << "150" << "" << "" << "Oprocentowanie musi być";
        QTest::newRow("ujemne_minimum") << "Bank" << "3" << "-5" << "" << "nie mniejszymi od zera";
        QTest::newRow("max_pod_min") << "Bank" << "3" << "2000" << "1000" << "Kwota maksymalna nie może";
        // "1 000,50" uses a space for grouping and a comma for decimals, and is read as 1000.5.
        QTest::newRow("poprawna") << "Bank" << "3,75" << "1 000,50" << "" << "";
    }

    void ofertaSprawdzenia() {
        QFETCH(QString, bank);
        QFETCH(QString, procent);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, blad);
        TDialogiTestowe dialogi;
        // The dialog is built directly in add mode and never shown.
        TFormHarmonogram o(tpoDodawanie);
        o.e_Bank->setText(bank);
        o.e_Nazwa->setText(QStringLiteral("Lokata"));
        o.e_Oprocentowanie->setText(procent);
        o.e_KwotaMinimalna->setText(min);
        o.e_KwotaMaksymalna->setText(max);
        THarmonogramLokatyBankowej h;
        QString tekst;
        // Zapisz succeeds only with no error. An empty fragment is contained in any text, so the
        // valid row also passes the second check.
        QCOMPARE(o.Zapisz(h, tekst), blad.isEmpty());
        QVERIFY2(tekst.contains(blad), qPrintable(tekst));
        // OK keeps the window open and says why.
        o.btn_OK->click();
        // A rejected result means the window did not close.
        QCOMPARE(o.result(), blad.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialogi.IleBledow(), blad.isEmpty() ? 0 : 1);
        if (blad.isEmpty()) {
            QCOMPARE(h.OprocentowanieWSkaliRoku(), 3.75);
            QCOMPARE(h.KwotaMinimalna(), 1000.5);
            // An empty maximum is reported as no upper limit.
            QCOMPARE(h.KwotaMaksymalnaString(), QStringLiteral("(brak górnego ograniczenia)"));
            // With the capitalisation list untouched, the offer capitalises at the end of the
            // period.
            QCOMPARE(h.Kapitalizacja(), std::int8_t(lokaty::kPoOkresie));
            QVERIFY(h.HarmonogramDodanyPrzezUzytkownika());
        }
    }

    void lokataSprawdzenia() {
        // The collections are built in memory, with no window. Category 2 holds savings entry 7
        // with a balance of 500.
        TKolekcjeDanych k;
        k.KategorieOszczednosci().Dodaj(2, QStringLiteral("Konto"), false, true, false, BezZmian, 1u);
        k.Oszczednosci().Dodaj(7, 2, 500.0, TDateTime::Teraz(), QString(), toZwiekszenieDlugu, BezZmian);
        TDialogiTestowe dialogi;
        TFormLokata l(k, tpoDodawanie);
        // The savings entries offered carry their balance.
        QCOMPARE(l.cb_Oszczednosc->count(), 2);
        QCOMPARE(l.cb_Oszczednosc->itemText(1), QStringLiteral("Konto (") + FormatujKwote(500) + QLatin1Char(')'));
        TDaneLokaty d;
        QString blad;
        // With nothing typed, the name is refused first.
        QVERIFY(!l.Zapisz(d, blad));
        QVERIFY(blad.contains(QStringLiteral("nazwę")));
        l.e_Nazwa->setText(QStringLiteral("Na rok"));
        // Empty, zero, negative and non-numeric amounts are each refused.
        for (const char* zla : {"", "0", "-5", "abc"}) {
            l.e_Kwota->setText(QString::fromUtf8(zla));
            QVERIFY2(!l.Zapisz(d, blad), zla);
        }
        l.e_Kwota->setText(QStringLiteral("800"));
        l.cb_Oszczednosc->setCurrentIndex(1);
        // More than the entry holds: asked, and "No" keeps the dialog open.
        dialogi.Odpowiedz(pNie);
        QVERIFY(!l.Zapisz(d, blad));
        QCOMPARE(dialogi.IleUwag(), 1);
        dialogi.Odpowiedz(pTak);
        QVERIFY(l.Zapisz(d, blad));
        QCOMPARE(d.kwota, 800.0);
        QCOMPARE(d.idOszczednosci, 7);
        // The deposit takes the savings entry id 7 and, left untouched, the unit of months.
        QCOMPARE(d.jednostka, int(lokaty::jMiesiace));
    }

    void menedzerWymagaZapisanychTabel() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        // Marks the expenses as changed and unsaved.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoWydatki(true);
        TModalne modalne;
        okno.Wstazka()->Przycisk(QStringLiteral("btn_Oszczednosci_Lokaty"))->click();
        // The manager window never opens; only one error message is shown.
        QCOMPARE(modalne.Pokazane(), 0);
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie można uruchomić tego narzędzia !!!")));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with init and cleanup
// around each.
QTEST_MAIN(TestLokatyOkno)
#include "test_lokaty_okno.moc"
