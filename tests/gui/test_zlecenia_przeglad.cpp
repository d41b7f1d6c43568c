// Faults a review of standing orders and transfers found: a transfer out of a savings entry in
// debt, amounts that round to zero, the largest value of the amount editors, a date far past the
// next period, and executing a changed order on demand.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormPrzelew.h"
#include "ui/dialogs/FormWykonajZlecenieStale.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/PrzelewyOkna.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/pages/ZleceniaStale.h"

#include "DialogiTestowe.h"
#include "GospodarstwoOkna.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>
#include <sqlite3.h>

using namespace GospodarstwoOkna;

namespace {

// Savings: a wallet, an account, a card in debt (kind 1) and a loan (kind 2).  Order 10 is monthly
// and was last executed by hand (the history row says "manual"); order 13 is manual.
const QStringList kDane = {
    Sql::Osoby({Wiersz::kJan}),
    Sql::KategorieWydatkow({Wiersz::kJedzenie, Wiersz::kMieszkanie}),
    Sql::KategoriePrzychodow({Wiersz::kPensja}),
    Sql::KategorieOszczednosci({Wiersz::kPortfel, Wiersz::kKonto, Wiersz::kKarta, "(4, 'Kredyt', 0, 1, 1, 4)"}),
    Sql::Oszczednosci({"(1, 1, 200, '2024-03-01 08:00', '', 1)", "(2, 2, 5000, '2024-03-02 09:00', '', 1)",
                  "(3, 3, -300, '2024-03-03 10:00', '', 1)", "(4, 4, -1000, '2024-03-03 10:00', '', 2)"}),
    Sql::ZleceniaStale({Wiersz::kZlecenieCzynsz, Wiersz::kZlecenieReczne}),
    Sql::HistoriaZlecenStalych({"(1, 2, 10, 2, 1500, 7, 0, '2024-02-04 18:30', 'luty', 1)"}),
};

}  // namespace

class TestZleceniaPrzeglad : public QObject, private TStanowisko {
    Q_OBJECT

    std::unique_ptr<TDialogiTestowe> fDialogi;

    QString Sql(const QString& zapytanie) { return Wartosc(fPlik, zapytanie); }

private Q_SLOTS:
    void init() {
        QVERIFY(Rozpocznij());
        PrzygotujPlik(kDane);
        fDialogi = std::make_unique<TDialogiTestowe>();
    }
    void cleanup() {
        UstawPokazywanieModalne({});
        fDialogi.reset();
        Zakoncz();
    }

    // ---- transfers --------------------------------------------------------------------------------

    // Money moves out of a card or a loan in debt as out of any entry (only an empty source
    // stops it); the balances move by the amount whatever the kind.
    void przelewZOszczednosciZDlugiem_data() {
        QTest::addColumn<int>("zrodlo");
        QTest::addColumn<double>("poZrodle");
        QTest::newRow("karta -300") << 3 << -350.0;
        QTest::newRow("kredyt -1000 (spłata)") << 4 << -1050.0;
    }
    void przelewZOszczednosciZDlugiem() {
        QFETCH(int, zrodlo);
        QFETCH(double, poZrodle);
        TFormGlowny okno;
        okno.Opcje()->SetAutomatycznieZapisujOszczednosci(true);
        okno.PokazTabele(Oszczednosci);
        TGrid& g = *okno.grid_Glowny;
        g.SetCurrent(2, WierszId(g, zrodlo));
        okno.Przelewy()->OdswiezMenu();
        QVERIFY(okno.Przelewy()->Przelejpienidzena1->isEnabled());
        bool okWlaczony = false;
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* p = qobject_cast<TFormPrzelew*>(&d);
            if (!p) return int(QDialog::Rejected);
            p->cb_Przelej_Oszczednosci->setCurrentIndex(p->cb_Przelej_Oszczednosci->findText(QStringLiteral("Portfel")));
            p->e_Przelej_Ile->setText(QStringLiteral("50"));
            okWlaczony = p->btn_OK->isEnabled();
            p->btn_OK->click();
            return d.result();
        });
        okno.Przelewy()->Przelejpienidzena1->trigger();
        QVERIFY(okWlaczony);
        QVERIFY2(fDialogi->Pusto(), qPrintable(fDialogi->Opis()));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        QCOMPARE(k.PobierzOszczednoscDlaId(zrodlo)->Ile(), poZrodle);
        QCOMPARE(k.PobierzOszczednoscDlaId(1)->Ile(), 250.0);
        QCOMPARE(Sql(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = %1").arg(zrodlo)), QString::number(poZrodle, 'f', 1));
        QCOMPARE(Sql(QStringLiteral("SELECT Ile FROM HistoriaPrzelewow")), QStringLiteral("50.0"));
    }

    // An empty source stays refused; an amount that rounds to nothing is refused like 0; the
    // amount keeps within the largest value of the options.
    void dialogPrzelewuKwoty() {
        TFormPrzelew zero;
        zero.Wczytaj(QStringLiteral("Portfel"), QStringLiteral("0,00"), QStringLiteral("2024-03-01 08:00"),
                     {{QStringLiteral("2"), QStringLiteral("Konto"), QStringLiteral("5000,00")}}, {}, 10);
        zero.e_Przelej_Ile->setText(QStringLiteral("5"));
        QVERIFY(!zero.btn_OK->isEnabled());

        TFormGlowny okno;
        okno.Opcje()->SetMaksymalnaWartoscWProgramie(1000);
        okno.PokazTabele(Oszczednosci);
        TGrid& g = *okno.grid_Glowny;
        g.SetCurrent(2, WierszId(g, 3));
        okno.Przelewy()->OdswiezMenu();
        int wynik = -1;
        QString poWpisaniu;
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* p = qobject_cast<TFormPrzelew*>(&d);
            if (!p) return int(QDialog::Rejected);
            p->e_Przelej_Ile->setText(QStringLiteral("0,004"));
            p->btn_OK->click();
            wynik = p->result();
            // Typing past the largest value is refused key by key.
            p->e_Przelej_Ile->clear();
            QTest::keyClicks(p->e_Przelej_Ile, QStringLiteral("10000"));
            poWpisaniu = p->e_Przelej_Ile->text();
            return int(QDialog::Rejected);
        });
        okno.Przelewy()->Przelejpienidzena1->trigger();
        QCOMPARE(wynik, int(QDialog::Rejected));
        QCOMPARE(fDialogi->Ostatni().tekst, QStringLiteral("Podano nieprawidłową kwotę !!!"));
        QCOMPARE(poWpisaniu, QStringLiteral("1000"));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzOszczednoscDlaId(3)->Ile(), -300.0);
    }

    // ---- the execution window --------------------------------------------------------------------------

    // The amount executed is the rounded one: "0,004" is a zero amount and asks first.
    void kwotaZaokraglonaDoZeraPyta() {
        TFormGlowny okno;
        okno.Opcje()->SetMaksymalnaWartoscWProgramie(1000);
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TFormWykonajZlecenieStale w;
        w.Wczytaj(k, *k.ZwrocZlecenieStalePoID(13), true, okno.Opcje());
        w.chb_ZmienKwote->setChecked(true);
        w.e_Kwota->setText(QStringLiteral("0,004"));
        fDialogi->Odpowiedz(pNie);
        w.btn_OK->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY2(fDialogi->BylTekst(QStringLiteral("Czy na pewno chcesz wykonać to zlecenie z kwotą równą zero (0 zł) ???")),
                 qPrintable(fDialogi->Opis()));
        // The amount editor keeps within the largest value.
        w.e_Kwota->clear();
        QTest::keyClicks(w.e_Kwota, QStringLiteral("20000"));
        QCOMPARE(w.e_Kwota->text(), QStringLiteral("200"));
    }

    // An order executed by hand and then made monthly: the window proposes a month after that
    // execution, and OK refuses a date past the next period (year 9999 among them).
    void dataPoZmianieCzestotliwosci() {
        TFormGlowny okno;
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TFormWykonajZlecenieStale w;
        w.Wczytaj(k, *k.ZwrocZlecenieStalePoID(10), false, okno.Opcje());
        QCOMPARE(w.dt_Data->date(), QDate(2024, 3, 4));
        w.dt_Data->setDate(QDate(9999, 12, 31));
        w.btn_OK->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY2(fDialogi->BylTekst(QStringLiteral("Podano nieprawidłową datę wykonania zlecenia !!!")),
                 qPrintable(fDialogi->Opis()));
        w.dt_Data->setDate(QDate(2024, 3, 4));
        w.btn_OK->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Decyzja(k).Data.Rok(), 2024);
    }

    // ---- executing on demand ------------------------------------------------------------------------------

    // A changed order keeps its id: "Wykonaj teraz" executes it as it now stands; a new one is
    // refused (its id is not the file's yet).
    void wykonajTerazZmienione_data() {
        QTest::addColumn<int>("zmiany");
        QTest::addColumn<bool>("wykonane");
        QTest::newRow("zmienione") << int(Zmieniono) << true;
        QTest::newRow("dodane") << int(Dodano) << false;
    }
    void wykonajTerazZmienione() {
        QFETCH(int, zmiany);
        QFETCH(bool, wykonane);
        TFormGlowny okno;
        okno.PokazTabele(ZleceniaStaleWydatki);
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        TZlecenieStale* z = k.ZwrocZlecenieStalePoID(13);
        z->SetZmiany(TTypModyfikacji(zmiany));
        z->SetKwota(25);
        k.SetZmienionoINiezapisanoZleceniaStaleWydatki(true);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 13);
        g.SetCurrent(2, w);
        g.SelectRows(w, w);
        int okna = 0;
        UstawPokazywanieModalne([&](QDialog& d) -> int {
            auto* o = qobject_cast<TFormWykonajZlecenieStale*>(&d);
            if (!o) return int(QDialog::Rejected);
            ++okna;
            o->btn_OK->click();
            return d.result();
        });
        QMenu* m = okno.Wstazka()->Menu(QStringLiteral("popmenu_ZleceniaStale"));
        QVERIFY(m);
        Q_EMIT m->aboutToShow();
        okno.Wstazka()->Pozycja(QStringLiteral("item_WykonajTerazToZlecenieStale"))->trigger();
        QCOMPARE(okna, wykonane ? 1 : 0);
        QCOMPARE(fDialogi->IleBledow(), wykonane ? 0 : 1);
        if (wykonane) {
            QCOMPARE(Sql(QStringLiteral("SELECT Kwota FROM HistoriaZlecenStalych WHERE IdZleceniaStalego = 13")),
                     QStringLiteral("25.0"));
        }
    }
};

QTEST_MAIN(TestZleceniaPrzeglad)
#include "test_zlecenia_przeglad.moc"
