// Standing orders and transfers in the main window: the check driven by its timer with the
// execution window answered by the test, the window's texts and its slide-in, the order dialog in
// both modes, the order menu, and the transfer dialog with the transfer history view.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormPrzelew.h"
#include "ui/dialogs/FormWykonajZlecenieStale.h"
#include "ui/dialogs/FormZlecenieStale.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/PrzelewyOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "ui/pages/ZleceniaStale.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "GospodarstwoOkna.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <sqlite3.h>

// Checks inside the scripted modal windows (the Qt Test macros return from the function).
#define SPRAWDZ(warunek)                                                    \
    do {                                                                    \
        if (!(warunek)) fBledy << QStringLiteral(#warunek);                 \
    } while (0)

using namespace GospodarstwoOkna;

namespace {

// Orders at 2024-03-05 08:15:30: 10 "Czynsz" (monthly, executed 2024-02-04 18:30: due),
// 11 "Telefon" (weekly, variable amount, executed 2024-03-02: not due), 13 "Ręczne" (manual, never
// executed), 20 "Pensja" (monthly income, never executed, starts 2024-03-10: not due).
const QStringList kDane = {
    Sql::Osoby({Wiersz::kJan}),
    Sql::KategorieWydatkow({Wiersz::kJedzenie, Wiersz::kMieszkanie}),
    Sql::KategoriePrzychodow({Wiersz::kPensja}),
    Sql::KategorieOszczednosci({Wiersz::kPortfel, Wiersz::kKonto, "(3, 'Kredyt', 0, 1, 1, 3)"}),
    Sql::Oszczednosci({"(1, 1, 200, '2024-03-01 08:00', '', 1)", "(2, 2, 5000, '2024-03-02 09:00', '', 1)",
                  "(3, 3, -1000, '2024-03-03 10:00', '', 2)"}),
    Sql::ZleceniaStale({Wiersz::kZlecenieCzynsz, "(11, 1, 1, 'Telefon', -1, 1, 0, '2024-02-01 10:00', 1)",
                   Wiersz::kZlecenieReczne, "(20, 1, 2, 'Pensja', 5000, 2, 1, '2024-03-10 09:00', 1)"}),
    Sql::HistoriaZlecenStalych({"(1, 2, 10, 2, 1500, 2, 0, '2024-02-04 18:30', 'luty', 1)",
                           "(2, 1, 11, 1, 45, 1, 0, '2024-03-02 10:00', '', 1)"}),
};

}  // namespace

// Qt Test case that drives the main window over a prepared data file and checks each outcome
// twice: in the in-memory collections and grid, and with SQL against the file. Every slot runs
// between init and cleanup. init starts the workstation, writes kDane into the file and creates a
// fresh recorder of message boxes that also hands out scripted answers. Modal windows are answered
// by a lambda set through UstawPokazywanieModalne, which gets each dialog, clicks its buttons and
// returns its result. Inside those lambdas SPRAWDZ collects failures into fBledy, and cleanup
// turns them into a test failure.
class TestZlecenia : public QObject, private TStanowisko {
    Q_OBJECT

    std::unique_ptr<TDialogiTestowe> fDialogi;
    // Conditions that failed inside a modal handler, as source text; cleanup reports them all, one
    // per line, so the slot that caused them fails.
    QStringList fBledy;

    // Seeds the file with the rows of kDane; init calls it right after Rozpocznij, so every slot
    // starts from the same data.
    void PrzygotujDane() { PrzygotujPlik(kDane); }
    // Returns one value of the query run on fPlik as text, so reals come back in SQL form such as
    // "1500.0", not in the grid's "1 500,00".
    QString Sql(const QString& zapytanie) { return Wartosc(fPlik, zapytanie); }
    // Opening a menu refreshes its items, as the user's right click does.
    static void OtworzMenu(TFormGlowny& okno, const char* nazwa) {
        // A missing menu fails the test through QVERIFY, which returns only from this helper, so
        // the calling slot keeps running after it.
        QMenu* m = okno.Wstazka()->Menu(QString::fromLatin1(nazwa));
        QVERIFY(m);
        // Emitting aboutToShow runs the slots that enable or disable the items without popping the
        // menu up.
        emit m->aboutToShow();
    }
    static void Wybierz(TFormGlowny& okno, int id) {
        // WierszId gives -1 for an id not in the grid, as the deletion test expects; row 0 is
        // refused as well.
        const int w = WierszId(*okno.grid_Glowny, id);
        QVERIFY(w > 0);
        // Both the current cell (column 2) and a one-row selection are set to the order's row
        // before any menu refresh reads them.
        okno.grid_Glowny->SetCurrent(2, w);
        okno.grid_Glowny->SelectRows(w, w);
    }

private Q_SLOTS:
    // A new workstation, a fresh copy of kDane and a new recorder in every slot keep state from
    // carrying over between slots.
    void init() {
        QVERIFY(Rozpocznij());
        PrzygotujDane();
        fDialogi = std::make_unique<TDialogiTestowe>();
    }
    void cleanup() {
        // Collected failures are reported first and cleared, so the next slot starts empty. The
        // modal hook is then reset to empty before the recorder is dropped, because the slots'
        // lambdas capture locals by reference that no longer exist once the slot returns.
        QVERIFY2(fBledy.isEmpty(), qPrintable(fBledy.join(QLatin1Char('\n'))));
        fBledy.clear();
        UstawPokazywanieModalne({});
        fDialogi.reset();
        Zakoncz();
    }

    // ---- the check ------------------------------------------------------------------------------

    // The timer of the window runs the check: each due order is offered once per check; executed,
    // it is in the file once; put off, it comes again at the next check.
    void timerWykonujeKazdeZlecenieRaz() {
        // On a failed start the recorder's description of the message boxes shown so far is
        // printed.
        TFormGlowny okno;
        QVERIFY2(okno.Uruchomiony(), qPrintable(fDialogi->Opis()));
        okno.show();
        QStringList oferowane;
        bool pozniej = true;
        // Any other dialog is rejected. For the execution window the trimmed order name is
        // recorded, then either "remind later" or OK is clicked depending on pozniej, and the
        // dialog's own result is returned as that of exec.
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* w = qobject_cast<TFormWykonajZlecenieStale*>(&d);
            if (!w) return int(QDialog::Rejected);
            oferowane << w->lbl_Nazwa->text().trimmed();
            (pozniej ? w->btn_PrzypomnijPozniej : w->btn_OK)->click();
            return d.result();
        });
        // tyknij shortens the interval to 1 ms and waits 30 ms so the check fires at once.
        // Afterwards the timer must be back at 60000 ms and still running, so each check rearms it
        // for one minute.
        QTimer* t = okno.TimerZlecenStalych();
        auto tyknij = [&] {
            t->setInterval(1);
            t->start();
            QTest::qWait(30);
            QCOMPARE(t->interval(), 60000);
            QVERIFY(t->isActive());
        };
        tyknij();
        // At the fixed clock only order 10 is offered. Putting it off writes nothing, so the
        // history keeps its two seeded rows.
        QCOMPARE(oferowane, QStringList{QStringLiteral("Czynsz (Co miesiąc)")});
        QCOMPARE(Sql(QStringLiteral("SELECT COUNT(*) FROM HistoriaZlecenStalych")), QStringLiteral("2"));
        // "Przypomnij mi później": offered again at the next check.
        pozniej = false;
        // Same check, now answered with OK.
        tyknij();
        QCOMPARE(oferowane.size(), 2);
        // One seeded row plus the one just executed.
        QCOMPARE(Sql(QStringLiteral("SELECT COUNT(*) FROM HistoriaZlecenStalych WHERE IdZleceniaStalego=10")),
                 QStringLiteral("2"));
        // The execution adds an expense of 1500 tied to the order and takes it from savings 2:
        // 5000 - 1500 = 3500.
        QCOMPARE(Sql(QStringLiteral("SELECT Ile FROM Wydatki WHERE ZlecenieStale=1")), QStringLiteral("1500.0"));
        QCOMPARE(Sql(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id=2")), QStringLiteral("3500.0"));
        // Executed: the later checks offer nothing more.
        tyknij();
        tyknij();
        // Two more checks offer nothing new, and the Wydatki table holds only the single expense
        // from the order.
        QCOMPARE(oferowane.size(), 2);
        QCOMPARE(Sql(QStringLiteral("SELECT COUNT(*) FROM Wydatki")), QStringLiteral("1"));
        // The recorder must be empty; its description is printed otherwise.
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Opis()));
        // The expense went straight to the file, so the expenses are not flagged as unsaved.
        QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
    }

    // The timer runs after show, stops on the Analiza ribbon page and runs again on Przychody.
    void timerStajeBezBazyIPozaStronamiDanych() {
        TFormGlowny okno;
        okno.show();
        QVERIFY(okno.TimerZlecenStalych()->isActive());
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Analiza);
        QVERIFY(!okno.TimerZlecenStalych()->isActive());
        okno.Wstazka()->UstawAktywnaStrone(StronyWstazki::Przychody);
        QVERIFY(okno.TimerZlecenStalych()->isActive());
    }

    // ---- the execution window ----------------------------------------------------------------------

    void oknoWykonania() {
        // The window is loaded directly, without the timer. The third argument of Wczytaj selects
        // the date note: false gives "(zlecenie aktualne)" here, true gives "(zlecenie poza
        // kolejnością)" below.
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TFormWykonajZlecenieStale w;
        w.Wczytaj(k, *k.ZwrocZlecenieStalePoID(10), false, okno.Opcje());
        QCOMPARE(w.lbl_Head->text(), QStringLiteral("  Wykonaj zlecenie stałe Wydatki"));
        QCOMPARE(w.lbl_Nazwa->text(), QStringLiteral("  Czynsz (Co miesiąc)  "));
        QCOMPARE(w.lbl_Kategoria->text(), QStringLiteral("Na co: Mieszkanie"));
        QCOMPARE(w.lbl_Zrodlo->text(), QStringLiteral("Czym zapłacono:"));
        QCOMPARE(w.cb_Zrodlo->currentText(), QStringLiteral("Konto"));
        QCOMPARE(w.lbl_Kwota->text(), QStringLiteral("Kwota: 1 500,00 zł"));
        QVERIFY(!w.chb_ZmienKwote->isHidden() && !w.chb_ZmienKwote->isChecked() && w.e_Kwota->isHidden());
        // From 2024-02-04 18:30 to the clock at 2024-03-05 08:15 there are 29 whole days, since
        // February 2024 has 29 days and the remaining 13 h 45 min do not make a 30th.
        QCOMPARE(w.lbl_OstatnioWykonano->text(),
                 QStringLiteral("Zlecenie tego typu wykonano ostatni raz: 2024-02-04 18:30 (29 dni temu)"));
        QCOMPARE(w.lbl_DataWykonania->text(), QStringLiteral("Data wykonywanego właśnie zlecenia:   (zlecenie aktualne)"));
        // The proposed date is one month after the last execution: 2024-02-04 gives 2024-03-04.
        QCOMPARE(w.dt_Data->date(), QDate(2024, 3, 4));
        QCOMPARE(w.cb_Osoba->currentText(), QStringLiteral("Jan Kowalski"));
        // Ticking "Zmień kwotę" offers the order's amount; OK with it executes that amount.
        w.chb_ZmienKwote->setChecked(true);
        // The edit field uses a decimal comma and no thousands spaces ("1500,00"), unlike the
        // label ("1 500,00 zł").
        QCOMPARE(w.e_Kwota->text(), QStringLiteral("1500,00"));
        // "1480,5" is read with the decimal comma as 1480.5.
        w.e_Kwota->setText(QStringLiteral("1480,5"));
        w.btn_OK->click();
        // Decyzja is read after the click. Savings 2 is the "Konto" chosen in cb_Zrodlo, and
        // person 1 is the one shown in cb_Osoba.
        const TDecyzjaZlecenia d = w.Decyzja(k);
        QCOMPARE(d.Rodzaj, TDecyzjaZlecenia::Wykonaj);
        QCOMPARE(d.Kwota, 1480.5);
        QCOMPARE(d.IdOszczednosci, 2);
        QCOMPARE(d.IdOsoba, 1);

        // Variable amount: the box is hidden and ticked, the field shown; 0 asks first.
        TFormWykonajZlecenieStale v;
        v.Wczytaj(k, *k.ZwrocZlecenieStalePoID(11), true, okno.Opcje());
        QCOMPARE(v.lbl_Kwota->text(), QStringLiteral("Kwota: (zmienna)"));
        QVERIFY(v.chb_ZmienKwote->isHidden() && v.chb_ZmienKwote->isChecked());
        QCOMPARE(v.lbl_DataWykonania->text(),
                 QStringLiteral("Data wykonywanego właśnie zlecenia:   (zlecenie poza kolejnością)"));
        v.e_Kwota->setText(QStringLiteral("0"));
        // The queued "no" answers the zero-amount question, so OK leaves the dialog rejected. The
        // queued "yes" that follows lets it accept with 0.
        fDialogi->Odpowiedz(pNie);
        v.btn_OK->click();
        QCOMPARE(v.result(), int(QDialog::Rejected));
        QVERIFY(fDialogi->BylTekst(QStringLiteral("Czy na pewno chcesz wykonać to zlecenie z kwotą równą zero (0 zł) ???")));
        QCOMPARE(fDialogi->Ostatni().tytul, QStringLiteral("PYTANIE !!!"));
        fDialogi->Odpowiedz(pTak);
        v.btn_OK->click();
        QCOMPARE(v.result(), int(QDialog::Accepted));
        QCOMPARE(v.Decyzja(k).Kwota, 0.0);
        // "Pomiń" answers a skip.
        TFormWykonajZlecenieStale p;
        // Order 13 has no history row, hence the first-time text.
        p.Wczytaj(k, *k.ZwrocZlecenieStalePoID(13), false, okno.Opcje());
        QCOMPARE(p.lbl_OstatnioWykonano->text(),
                 QStringLiteral("Zlecenie tego typu wykonano ostatni raz: (zlecenie wykonuje się po raz pierwszy)"));
        // Pomiń closes the window with a skip decision instead of an execution.
        p.btn_Pomin->click();
        QCOMPARE(p.Decyzja(k).Rodzaj, TDecyzjaZlecenia::Pomin);
    }

    // The window starts below the screen at the right and slides up until it stands in the work area.
    void wysuwanieZPrawegoDolnegoRogu() {
        // The slide-in is waited for below in real time, up to 10 s.
        Zegar::PrzywrocSystemowy();
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TFormWykonajZlecenieStale w;
        w.Wczytaj(k, *k.ZwrocZlecenieStalePoID(10), false, okno.Opcje());
        const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
        // Already after Wczytaj and before show, the window sits below the bottom of the whole
        // screen.
        QVERIFY(w.y() > QGuiApplication::primaryScreen()->geometry().bottom());
        w.show();
        // It must come above the bottom of the work area, at most 6 px above it. Horizontally the
        // position is exact: x plus width equals the work area's right edge minus 5.
        QTRY_VERIFY_WITH_TIMEOUT(w.frameGeometry().bottom() < obszar.bottom(), 10000);
        QVERIFY(w.frameGeometry().bottom() >= obszar.bottom() - 6);
        QCOMPARE(w.x() + w.width(), obszar.right() - 5);
        // Screenshots are taken only when KASOMIR_ZRZUTY names a directory. The 300 ms wait comes
        // before the screen grab.
        if (!qEnvironmentVariableIsEmpty("KASOMIR_ZRZUTY")) {
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("KASOMIR_ZRZUTY") +
                                                                 QStringLiteral("/wykonaj_ekran.png"));
            w.grab().save(qEnvironmentVariable("KASOMIR_ZRZUTY") + QStringLiteral("/wykonaj.png"));
        }
    }

    // ---- the order dialog -------------------------------------------------------------------------------

    void dodanieZlecenia() {
        // The handler runs for two triggers. On the first (krok 0) it checks the defaults, then
        // tries a zero amount and a past date, each refused, before a valid OK. When krok is not 0
        // it goes straight to a valid amount and OK, which the duplicate name then stops.
        TFormGlowny okno;
        okno.PokazTabele(ZleceniaStaleWydatki);
        // The user takes a while: the proposed start (opened + 1 s) is still accepted.
        int krok = 0;
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* f = qobject_cast<TFormDodajEdytujZlecenieStale*>(&d);
            if (!f) return int(QDialog::Rejected);
            SPRAWDZ((f->lbl_Head->text()) == (QStringLiteral(" Dodaj nową pozycję do zleceń stałych")));
            SPRAWDZ((f->cb_Czestotliwosc->currentText()) == (QStringLiteral("Codziennie")));
            SPRAWDZ(f->chb_Aktywne->isChecked());
            SPRAWDZ(!f->btn_OK->isEnabled());
            // The clock moves to 08:16:40 while the dialog is open, 70 s after it was opened at
            // 08:15:30, so the proposed start of 08:15:31 is already in the past on OK.
            Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 16, 40)));
            // The name is stored as "Prąd": the spaces are trimmed and the semicolon dropped, as
            // the lookup after the dialog shows.
            f->e_Nazwa->setText(QStringLiteral("  Prąd;  "));
            f->cb_Kategoria->setCurrentIndex(f->cb_Kategoria->findText(QStringLiteral("Mieszkanie")));
            // The source balance shown is the 200 of savings 1.
            SPRAWDZ((f->lbl_StanZrodla->text()) == (QStringLiteral("Aktualny stan wybranych oszczędności: 200,00 zł")));
            if (krok++ == 0) {
                if (!qEnvironmentVariableIsEmpty("KASOMIR_ZRZUTY")) {
                    f->e_Kwota->setText(QStringLiteral("120,50"));
                    f->show();
                    QTest::qWait(200);
                    f->grab().save(qEnvironmentVariable("KASOMIR_ZRZUTY") + QStringLiteral("/zlecenie.png"));
                }
                // A zero amount is refused with a message and the dialog stays open.
                f->e_Kwota->setText(QStringLiteral("0"));
                f->btn_OK->click();
                SPRAWDZ((d.result()) == (int(QDialog::Rejected)));
                SPRAWDZ((fDialogi->Ostatni().tekst) == (QStringLiteral("Podano nieprawidłową kwotę !!!")));
                // 2024-03-04 lies before the clock's day and is refused. The date is set back to
                // 2024-03-05 before the valid attempt.
                f->dt_Data->setDate(QDate(2024, 3, 4));
                f->e_Kwota->setText(QStringLiteral("120,5"));
                f->btn_OK->click();
                SPRAWDZ((d.result()) == (int(QDialog::Rejected)));
                SPRAWDZ(fDialogi->Ostatni().tekst.startsWith(QStringLiteral("Nie można dodać zlecenia stałego z datą mniejszą")));
                f->dt_Data->setDate(QDate(2024, 3, 5));
            }
            f->e_Kwota->setText(QStringLiteral("120,5"));
            f->btn_OK->click();
            return d.result();
        });
        // The refresh enables the add item before it is triggered.
        OtworzMenu(okno, "popmenu_ZleceniaStale");
        okno.Wstazka()->Pozycja(QStringLiteral("item_DodajZlecenieStale"))->trigger();
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        // The order exists only in memory, marked Dodano, and the expense orders are flagged
        // unsaved.
        QVERIFY(k.ZmienionoINiezapisanoZleceniaStaleWydatki());
        TZlecenieStale* z = nullptr;
        for (const auto& r : k.ZleceniaStaleWydatki())
            if (r->Nazwa() == QStringLiteral("Prąd")) z = r.get();
        QVERIFY(z);
        QCOMPARE(z->Kwota(), 120.5);
        // Category 2 is "Mieszkanie", the second expense category in kDane.
        QCOMPARE(z->IdKategorii(), 2);
        QCOMPARE(z->Zmiany(), Dodano);
        // The stored start is the proposed opening time plus one second, not the 08:16:40 at which
        // OK was clicked.
        QCOMPARE(z->Data().NaQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 15, 31)));
        // The new order is shown in the grid and the save button for the table is on.
        QVERIFY(WierszId(*okno.grid_Glowny, z->Id()) > 0);
        QVERIFY(okno.Zapis()->PrzyciskZapisuWlaczony(ZleceniaStaleWydatki));
        // The same name again is refused.
        krok = 1;
        OtworzMenu(okno, "popmenu_ZleceniaStale");
        okno.Wstazka()->Pozycja(QStringLiteral("item_DodajZlecenieStale"))->trigger();
        QVERIFY(fDialogi->BylTekst(QStringLiteral("pozycja o takiej nazwie znajduje się już na liście")));
        // Unsaved, it is never executed, and "Wykonaj teraz" refuses it.
        Zegar::UstawStaly(QDateTime(QDate(2024, 4, 5), QTime(8, 0)));
        // A month later the unsaved order is still flagged unsaved after the menu refresh.
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoZleceniaStaleWydatki());
    }

    void edycjaZlecenia() {
        TFormGlowny okno;
        okno.PokazTabele(ZleceniaStaleWydatki);
        // Order 11 is selected and the menu refreshed, which enables the edit item.
        Wybierz(okno, 11);
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(okno.Wstazka()->Pozycja(QStringLiteral("item_EdytujZlecenieStale"))->isEnabled());
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* f = qobject_cast<TFormDodajEdytujZlecenieStale*>(&d);
            if (!f) return int(QDialog::Rejected);
            SPRAWDZ((f->windowTitle()) == (QStringLiteral("Edytuj zlecenie stałe")));
            SPRAWDZ((f->lbl_Head->text()) == (QStringLiteral(" Edytuj wybrane zlecenie stałe")));
            SPRAWDZ((f->e_Nazwa->text()) == (QStringLiteral("Telefon")));
            // With a variable amount the amount field is disabled. In edit mode the start date and
            // time cannot be changed.
            SPRAWDZ(f->chb_KwotaZmienna->isChecked() && !f->e_Kwota->isEnabled());
            SPRAWDZ(!f->dt_Data->isEnabled() && !f->dt_Godzina->isEnabled());
            f->chb_KwotaZmienna->setChecked(false);
            f->e_Kwota->setText(QStringLiteral("49,99"));
            // Frequency index 2 is "Co miesiąc" (czCoMiesiac).
            f->cb_Czestotliwosc->setCurrentIndex(2);
            f->btn_OK->click();
            return d.result();
        });
        okno.Wstazka()->Pozycja(QStringLiteral("item_EdytujZlecenieStale"))->trigger();
        TZlecenieStale* z = okno.DB()->Kolekcje()->ZwrocZlecenieStalePoID(11);
        QCOMPARE(z->Kwota(), 49.99);
        QCOMPARE(z->Czestotliwosc(), czCoMiesiac);
        QCOMPARE(z->Zmiany(), Zmieniono);
        const int w = WierszId(*okno.grid_Glowny, 11);
        // Grid column 5 holds the amount and column 6 the frequency. The row is marked modified
        // until the table is saved.
        QCOMPARE(okno.grid_Glowny->Cells(5, w), QStringLiteral("49,99"));
        QCOMPARE(okno.grid_Glowny->Cells(6, w), QStringLiteral("Co miesiąc"));
        QVERIFY(okno.grid_Glowny->RowModified(w));
    }

    // ---- the order menu -------------------------------------------------------------------------------

    void menuZlecen() {
        // Before any order table is shown, adding and deleting all are disabled.
        TFormGlowny okno;
        auto pozycja = [&](const char* n) { return okno.Wstazka()->Pozycja(QString::fromLatin1(n)); };
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(!pozycja("item_DodajZlecenieStale")->isEnabled());
        QVERIFY(!pozycja("item_UsunWszystkieZleceniaStale")->isEnabled());
        okno.PokazTabele(ZleceniaStalePrzychody);
        // Row 1 is the first data row of the income orders.
        okno.grid_Glowny->SelectRows(1, 1);
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(pozycja("item_DodajZlecenieStale")->isEnabled());
        QVERIFY(pozycja("item_EdytujZlecenieStale")->isEnabled());
        // Only the save item of the shown table is visible, and it stays disabled while nothing
        // has changed.
        QVERIFY(pozycja("item_ZapiszZleceniaStalePrzychody")->isVisible());
        QVERIFY(!pozycja("item_ZapiszZleceniaStalePrzychody")->isEnabled());
        QVERIFY(!pozycja("item_ZapiszZleceniaStaleWydatki")->isVisible());

        // Deactivate all: the boxes, the records, the flag.
        pozycja("item_DeaktywujWszystkieZleceniaStale")->trigger();
        // Deactivating all clears the active flag of order 20 and marks it Zmieniono, which
        // enables the save item.
        QVERIFY(!okno.DB()->Kolekcje()->ZwrocZlecenieStalePoID(20)->Aktywne());
        QCOMPARE(okno.DB()->Kolekcje()->ZwrocZlecenieStalePoID(20)->Zmiany(), Zmieniono);
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(pozycja("item_ZapiszZleceniaStalePrzychody")->isEnabled());

        // Delete one: the common deletion of the selected row.
        Wybierz(okno, 20);
        QVERIFY(pozycja("item_UsunZlecenieStale")->isEnabled());
        // Every question is answered "yes" until the answer is reset to pNone after the deletion.
        fDialogi->OdpowiadajZawsze(pTak);
        pozycja("item_UsunZlecenieStale")->trigger();
        QCOMPARE(okno.DB()->Kolekcje()->ZwrocZlecenieStalePoID(20)->Zmiany(), Usunieto);
        // The deleted order leaves the grid at once but stays in the collection marked Usunieto
        // until saved.
        QCOMPARE(WierszId(*okno.grid_Glowny, 20), -1);
        fDialogi->OdpowiadajZawsze(pNone);

        // Saved, the view can be left without a question.  Delete all, after the question.
        okno.ZapiszTabele(ZleceniaStalePrzychody);
        // Saving removes row 20 from the file.
        QCOMPARE(Sql(QStringLiteral("SELECT COUNT(*) FROM ZleceniaStale WHERE Id=20")), QStringLiteral("0"));
        okno.PokazTabele(ZleceniaStaleWydatki);
        OtworzMenu(okno, "popmenu_ZleceniaStale");
        // One queued "yes" answers the delete-all question.
        fDialogi->Odpowiedz(pTak);
        pozycja("item_UsunWszystkieZleceniaStale")->trigger();
        QVERIFY(fDialogi->BylTekst(QStringLiteral("Czy na pewno chcesz usunąć wszystkie pozycje z aktualnie wyświetlanej "
                                                  "tabeli ???")));
        // Every expense order is marked Usunieto and the table flagged unsaved. After the refresh,
        // deleting all is disabled.
        for (const auto& z : okno.DB()->Kolekcje()->ZleceniaStaleWydatki()) QCOMPARE(z->Zmiany(), Usunieto);
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoZleceniaStaleWydatki());
        okno.Zlecenia()->OdswiezMenu();
        QVERIFY(!pozycja("item_UsunWszystkieZleceniaStale")->isEnabled());
    }

    // A manual order comes up only on demand; executed, its days column reads "manual".
    void wykonajTerazReczne() {
        TFormGlowny okno;
        okno.PokazTabele(ZleceniaStaleWydatki);
        Wybierz(okno, 13);
        // Column 9 of the grid holds the execution note of the order.
        QCOMPARE(okno.grid_Glowny->Cells(9, WierszId(*okno.grid_Glowny, 13)),
                 QStringLiteral("Zlecenie nie było jeszcze wykonywane"));
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* w = qobject_cast<TFormWykonajZlecenieStale*>(&d);
            if (!w) return int(QDialog::Rejected);
            w->e_Komentarz->setText(QStringLiteral("na żądanie"));
            w->btn_OK->click();
            return d.result();
        });
        OtworzMenu(okno, "popmenu_ZleceniaStale");
        okno.Wstazka()->Pozycja(QStringLiteral("item_WykonajTerazToZlecenieStale"))->trigger();
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Opis()));
        // Amount and comment of the new history row are joined with '|' in one value.
        QCOMPARE(Sql(QStringLiteral("SELECT Kwota || '|' || Komentarz FROM HistoriaZlecenStalych WHERE IdZleceniaStalego=13")),
                 QStringLiteral("20.0|na żądanie"));
        // The shown table is still the expense orders after the execution, and its column 9 now
        // reads the manual note.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), ZleceniaStaleWydatki);
        QCOMPARE(okno.grid_Glowny->Cells(9, WierszId(*okno.grid_Glowny, 13)),
                 QStringLiteral("Zlecenie wykonywane jest manualnie"));
    }

    // ---- transfers --------------------------------------------------------------------------------------

    void dialogPrzelewu() {
        // The source is "Portfel" with 200,00, and there is one target: id 2, "Konto", 5000,00.
        TFormPrzelew p;
        p.Wczytaj(QStringLiteral("Portfel"), QStringLiteral("200,00"), QStringLiteral("2024-03-01 08:00"),
                  {{QStringLiteral("2"), QStringLiteral("Konto"), QStringLiteral("5000,00")}}, {}, 10);
        QCOMPARE(p.lbl_Przelej_Head->text(), QStringLiteral(" Przelej pieniądze z \"Portfel\" na ... "));
        // The balance label shows the chosen target's balance, not the source's.
        QCOMPARE(p.lbl_Przelej_Kwota->text(), QStringLiteral("Aktualna kwota powyższej oszczędności: 5 000,00 zł"));
        p.e_Przelej_Ile->setText(QStringLiteral("50"));
        // The slider counts hundredths of a percent: 50 of 200 is 25 %, so 2500, and 150 remains.
        // At 5000 (50 %) the amount becomes 100.
        QCOMPARE(p.scrollbar_Przelej_Procentowo->value(), 2500);
        QCOMPARE(p.lbl_Przelew_IleProcent->text(), QStringLiteral("25,00 %"));
        QCOMPARE(p.lbl_IlePozostalo->text(), QStringLiteral("Na wybranej oszczędności pozostanie: 150,00 zł"));
        p.scrollbar_Przelej_Procentowo->setValue(5000);
        QCOMPARE(p.e_Przelej_Ile->text(), QStringLiteral("100"));
        // More than the balance: allowed, the slider off until the dialog closes.
        p.e_Przelej_Ile->setText(QStringLiteral("300"));
        // 300 is more than the 200 balance. The slider is disabled and the percent label cleared,
        // and both stay that way after going back to 10.
        QVERIFY(!p.scrollbar_Przelej_Procentowo->isEnabled());
        QVERIFY(p.lbl_Przelew_IleProcent->text().isEmpty());
        p.e_Przelej_Ile->setText(QStringLiteral("10"));
        QVERIFY(!p.scrollbar_Przelej_Procentowo->isEnabled());
        QVERIFY(p.btn_OK->isEnabled());
        // Comments: quotation marks are swallowed, the first letter goes up.
        QTest::keyClicks(p.cb_Przelej_Komentarz->lineEdit(), QStringLiteral("a\"bc"));
        QCOMPARE(p.cb_Przelej_Komentarz->currentText(), QStringLiteral("Abc"));
        // A zero amount is refused with a message and the dialog stays open.
        p.e_Przelej_Ile->setText(QStringLiteral("0"));
        p.btn_OK->click();
        QCOMPARE(p.result(), int(QDialog::Rejected));
        QCOMPARE(fDialogi->Ostatni().tekst, QStringLiteral("Podano nieprawidłową kwotę !!!"));
    }

    // The transfer slot runs once with savings saved automatically and once without.
    void przelewZWidokuOszczednosci_data() {
        QTest::addColumn<bool>("autozapis");
        QTest::newRow("autozapis") << true;
        QTest::newRow("bez_autozapisu") << false;
    }
    void przelewZWidokuOszczednosci() {
        QFETCH(bool, autozapis);
        TFormGlowny okno;
        okno.Opcje()->SetAutomatycznieZapisujOszczednosci(autozapis);
        okno.PokazTabele(Oszczednosci);
        TGrid& g = *okno.grid_Glowny;
        // Savings 2 ("Konto") is made current, which enables the transfer item after the menu
        // refresh.
        okno.grid_Glowny->SetCurrent(2, WierszId(g, 2));
        okno.Przelewy()->OdswiezMenu();
        QVERIFY(okno.Przelewy()->Przelejpienidzena1->isEnabled());
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* p = qobject_cast<TFormPrzelew*>(&d);
            if (!p) return int(QDialog::Rejected);
            // The target is "Kredyt", savings 3 with -1000.
            p->cb_Przelej_Oszczednosci->setCurrentIndex(p->cb_Przelej_Oszczednosci->findText(QStringLiteral("Kredyt")));
            p->e_Przelej_Ile->setText(QStringLiteral("400"));
            p->cb_Przelej_Komentarz->setEditText(QStringLiteral("spłata"));
            p->btn_OK->click();
            return d.result();
        });
        okno.Przelewy()->Przelejpienidzena1->trigger();
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Opis()));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        // A transfer onto a debt of kind 2 still adds: -1000 + 400.
        QCOMPARE(k.PobierzOszczednoscDlaId(2)->Ile(), 4600.0);
        QCOMPARE(k.PobierzOszczednoscDlaId(3)->Ile(), -600.0);
        QCOMPARE(g.Cells(3, WierszId(g, 3)), QStringLiteral("-600,00"));
        // With automatic saving the transfer is in the file with its comment raised to "Spłata"
        // and nothing is unsaved. Without it, the file has no transfer yet, both savings and
        // transfer history are flagged unsaved, and the save button is on.
        if (autozapis) {
            QCOMPARE(Sql(QStringLiteral("SELECT Ile || '|' || Komentarz FROM HistoriaPrzelewow")), QStringLiteral("400.0|Spłata"));
            QVERIFY(!k.ZmienionoINiezapisanoOszczednosci());
        } else {
            QCOMPARE(Sql(QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow")), QStringLiteral("0"));
            QVERIFY(k.ZmienionoINiezapisanoOszczednosci() && k.ZmienionoINiezapisanoHistoriePrzelewow());
            QVERIFY(okno.Zapis()->PrzyciskZapisuWlaczony(Oszczednosci));
        }
        // The history view shows it either way.
        okno.Widoki()->WypelnijTabele(HistoriaPrzelewow);
        // Two grid rows for one transfer, with the transfer in row 1.
        QCOMPARE(g.RowCount(), 2);
        QVERIFY(g.Row(1).join(QLatin1Char('|')).contains(QStringLiteral("Spłata")));
    }

    void stanNaDzisIAktualizacjaHistorii() {
        // The clock is fixed here so the stored date can be compared.
        Zegar::UstawStaly(QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30)));
        TFormGlowny okno;
        okno.Opcje()->SetAutomatycznieZapisujOszczednosci(true);
        okno.PokazTabele(Oszczednosci);
        TGrid& g = *okno.grid_Glowny;
        // Savings 1 is made current before the menu is refreshed and its item triggered.
        g.SetCurrent(2, WierszId(g, 1));
        OtworzMenu(okno, "popmenu_Oszczednosci");
        okno.Przelewy()->Ustawaktualnystannadziedzisiejszy1->trigger();
        // The date is stored to the minute: 08:15:30 becomes "2024-03-05 08:15".
        QCOMPARE(Sql(QStringLiteral("SELECT Data FROM Oszczednosci WHERE Id=1")), QStringLiteral("2024-03-05 08:15"));
        okno.Wstazka()->Przycisk(QStringLiteral("btn_Oszczednosci_AktualizujHistorie"))->click();
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Opis()));
        // The new state is the sum of all savings: 200 + 5000 - 1000 = 4200.
        QCOMPARE(Sql(QStringLiteral("SELECT Stan FROM StanOszczednosci ORDER BY Id DESC LIMIT 1")), QStringLiteral("4200.0"));
        // With savings flagged unsaved, updating the history is refused with a message.
        okno.DB()->Kolekcje()->SetZmienionoINiezapisanoOszczednosci(true);
        okno.Wstazka()->Przycisk(QStringLiteral("btn_Oszczednosci_AktualizujHistorie"))->click();
        QVERIFY(fDialogi->BylTekst(QStringLiteral("Nie można zaktualizować historii oszczędności")));
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestZlecenia)
#include "test_zlecenia.moc"
