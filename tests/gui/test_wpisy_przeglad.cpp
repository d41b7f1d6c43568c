// Faults a review of entering money found, each held by the case that showed it: money moved by
// an entry and the savings "Zapisz", edits after an automatic save, a row that cannot be read,
// the first expense above planned rows, sub-grosz amounts, refused deletions of categories and
// persons, the signals after a save and the status bar's row count.

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajOszczednosci.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/WidokiWpisow.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"

#include "DialogiTestowe.h"
#include "GospodarstwoOkna.h"
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>
#include <memory>

using OknoTestowe::Przycisk;

using namespace GospodarstwoOkna;

namespace {

const QStringList kDane = {
    Sql::Osoby({Wiersz::kJan, "(2, 'Anna', 'Nowak', '', '', '', 0, 2)"}),
    Sql::KategorieWydatkow({Wiersz::kJedzenie, Wiersz::kCzynsz}),
    Sql::KategoriePrzychodow({Wiersz::kPensja, "(2, 'Premia', 0, 2)"}),
    Sql::KategorieOszczednosci({Wiersz::kPortfel, Wiersz::kKonto, Wiersz::kKarta}),
    Sql::Oszczednosci({Wiersz::kPortfel100, Wiersz::kKonto1000, Wiersz::kKarta200}),
    Sql::Wydatki({Wiersz::kWydatekChleb, Wiersz::kWydatekCzynsz}),
    Sql::Przychody({Wiersz::kPrzychodPensja}),
};

QAction* Pozycja(QMenu* m, const QString& tekst) {
    for (QAction* a : m->actions())
        if (a->text() == tekst) return a;
    return nullptr;
}

}  // namespace

class TestWpisyPrzeglad : public QObject, private TStanowisko {
    Q_OBJECT

    void PrzygotujDane(const QStringList& dane = kDane) { PrzygotujPlik(dane); }

    // Adds an expense or income of `kwota` through its dialog, the money moved, saved at once or not.
    static void Dodaj(TFormGlowny& okno, bool wydatek, const QString& kwota, bool zapisz, const QString& komentarz = {}) {
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajWpis&>(d);
            f.e_Kwota->setText(kwota);
            f.chk_PrzeniesKwote->setChecked(true);
            f.chk_Zapisz->setChecked(zapisz);
            if (!komentarz.isEmpty()) f.cb_Komentarz->setEditText(komentarz);
            f.accept();
            return d.result();
        });
        Przycisk(okno, wydatek ? "btn_Wydatki_Dodaj" : "btn_Przychody_Dodaj")->click();
    }

private Q_SLOTS:
    void init() { QVERIFY(Rozpocznij()); }
    void cleanup() { Zakoncz(); }

    // ---- money moved by an entry: the savings can be saved from the ribbon --------------------------

    // Every path that moves money marks the savings table: its "Zapisz" is enabled, and pressing
    // it writes the balance.  The balances are the ones the rule gives (an income adds, an
    // expense takes; an edit moves the difference, a deletion gives the entry back).
    void przesuniecieWlaczaZapisOszczednosci_data() {
        QTest::addColumn<QString>("operacja");
        QTest::addColumn<int>("idOszczednosci");
        QTest::addColumn<QString>("stanWPliku");
        QTest::newRow("dodanie wydatku") << "dodaj wydatek" << 1 << "88.0";
        QTest::newRow("dodanie przychodu") << "dodaj przychód" << 1 << "112.0";
        QTest::newRow("wydatek 50 -> 80") << "edytuj wydatek" << 1 << "70.0";
        QTest::newRow("przychód 3000 -> 3100") << "edytuj przychód" << 2 << "1100.0";
        QTest::newRow("przychód 3000 -> 2900") << "zmniejsz przychód" << 2 << "900.0";
        QTest::newRow("usunięcie wydatku") << "usuń wydatek" << 1 << "150.0";
        QTest::newRow("usunięcie przychodu") << "usuń przychód" << 2 << "-2000.0";
    }
    void przesuniecieWlaczaZapisOszczednosci() {
        QFETCH(QString, operacja);
        QFETCH(int, idOszczednosci);
        QFETCH(QString, stanWPliku);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        dialogi.OdpowiadajZawsze(pTak);
        TFormGlowny okno;
        Autozapis(okno, false);
        TGrid& g = *okno.grid_Glowny;
        const bool przychod = operacja.contains(QStringLiteral("przychód"));
        if (przychod) okno.PokazTabele(Przychody);
        QVERIFY(!Przycisk(okno, "btn_Oszczednosci_Zapisz")->isEnabled());
        if (operacja.startsWith(QStringLiteral("dodaj"))) {
            Dodaj(okno, !przychod, QStringLiteral("12"), false);
        } else if (operacja == QStringLiteral("edytuj wydatek")) {
            QVERIFY(Edytuj(g, 2, WierszId(g, 1), QStringLiteral("80")));
        } else if (operacja == QStringLiteral("edytuj przychód")) {
            QVERIFY(Edytuj(g, 2, WierszId(g, 1), QStringLiteral("3100")));
        } else if (operacja == QStringLiteral("zmniejsz przychód")) {
            QVERIFY(Edytuj(g, 2, WierszId(g, 1), QStringLiteral("2900")));
        } else {
            g.SetCurrent(2, WierszId(g, 1));
            okno.indexZaznaczonegoWiersza = WierszId(g, 1);
            Przycisk(okno, przychod ? "btn_Przychody_Usun" : "btn_Wydatki_Usun")->click();
        }
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        QVERIFY(okno.DB()->Kolekcje()->ZmienionoINiezapisanoOszczednosci());
        QVERIFY(Przycisk(okno, "btn_Oszczednosci_Zapisz")->isEnabled());
        // The entries' own table is still the one shown, with its own marks.
        QCOMPARE(okno.DB()->WyswietlanaTabela(), przychod ? Przychody : Wydatki);
        Przycisk(okno, "btn_Oszczednosci_Zapisz")->click();
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id = %1").arg(idOszczednosci)),
                 QStringList{stanWPliku});
        QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoOszczednosci());
        QVERIFY(!Przycisk(okno, "btn_Oszczednosci_Zapisz")->isEnabled());
    }

    // ---- edits and deletions after an automatic save -----------------------------------------------

    // Rows added without saving keep temporary ids until a save; an automatic save of another
    // edit reloads the list with the file's ids, and a later edit or deletion of such a row must
    // reach its record.  What the file holds survives a restart.
    void edycjaPoAutozapisie_data() {
        QTest::addColumn<bool>("usun");
        QTest::newRow("edycja") << false;
        QTest::newRow("usunięcie") << true;
    }
    void edycjaPoAutozapisie() {
        QFETCH(bool, usun);
        PrzygotujDane();
        {
            TDialogiTestowe dialogi;
            dialogi.OdpowiadajZawsze(pNie);
            TFormGlowny okno;
            Autozapis(okno, false);
            TGrid& g = *okno.grid_Glowny;
            Dodaj(okno, true, QStringLiteral("7"), false, QStringLiteral("Pierwszy"));
            Dodaj(okno, true, QStringLiteral("8"), false, QStringLiteral("Drugi"));
            const int tymczasowy = g.Cells(1, 1).toInt();
            QVERIFY(tymczasowy > 1000);
            okno.Opcje()->SetAutomatycznieZapisujWydatki(true);
            // An edit of a saved row saves the whole table: both new rows get the file's ids.
            QVERIFY(Edytuj(g, 7, WierszId(g, 1), QStringLiteral("razowy")));
            QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
            QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
            QCOMPARE(WierszId(g, tymczasowy), -1);
            const int w = 1 + 0;  // the newest row stays on top
            QCOMPARE(g.Cells(7, w), QStringLiteral("Drugi"));
            const int idWPliku = g.Cells(1, w).toInt();
            QVERIFY(okno.DB()->Kolekcje()->PobierzWydatekDlaId(idWPliku));
            if (usun) {
                g.SetCurrent(2, w);
                okno.indexZaznaczonegoWiersza = w;
                dialogi.Odpowiedz({pTak, pNie});
                Przycisk(okno, "btn_Wydatki_Usun")->click();
            } else {
                QVERIFY(Edytuj(g, 7, w, QStringLiteral("drugi poprawiony")));
            }
            QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
            QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
            QVERIFY(!Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
        }
        const QStringList wPliku = Zapytanie(fPlik, QStringLiteral("SELECT Komentarz FROM Wydatki ORDER BY Id"));
        if (usun) QCOMPARE(wPliku, (QStringList{"razowy", "", "Pierwszy"}));
        else QCOMPARE(wPliku, (QStringList{"razowy", "", "Pierwszy", "drugi poprawiony"}));
        // Started again: the grid shows what the file holds.
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        const TGrid& g = *okno.grid_Glowny;
        QStringList komentarze;
        for (int w = 1; w < g.RowCount(); ++w) komentarze << g.Cells(7, w);
        QCOMPARE(komentarze.contains(QStringLiteral("drugi poprawiony")), !usun);
        QCOMPARE(komentarze.contains(QStringLiteral("Drugi")), false);
    }

    // A row naming a record the list does not hold is reported and shown again, never marked and
    // dropped in silence.
    void wierszBezRekorduZgloszony() {
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Autozapis(okno, false);
        TGrid& g = *okno.grid_Glowny;
        g.SetCells(1, WierszId(g, 5), QStringLiteral("999"));
        QVERIFY(Edytuj(g, 7, WierszId(g, 999), QStringLiteral("zgubiony")));
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie udało się zmodyfikować wydatku")));
        QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoWydatki());
        QCOMPARE(WierszId(g, 999), -1);
        QVERIFY(WierszId(g, 5) > 0);
    }

    // ---- a row that cannot be read stores nothing ------------------------------------------------------

    void nieczytelnyWierszNieZapisujeNiczego_data() {
        QTest::addColumn<int>("kolumna");
        QTest::addColumn<QString>("zepsuty");
        QTest::newRow("data") << 5 << "jutro";
        QTest::newRow("osoba") << 6 << "Nikt";
    }
    void nieczytelnyWierszNieZapisujeNiczego() {
        QFETCH(int, kolumna);
        QFETCH(QString, zepsuty);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        dialogi.OdpowiadajZawsze(pTak);
        TFormGlowny okno;
        Autozapis(okno, false);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 1);
        g.SetCells(kolumna, w, zepsuty);  // a cell the record cannot take
        QVERIFY(Edytuj(g, 2, w, QStringLiteral("80")));
        QCOMPARE(dialogi.Ile(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Nie udało się zmodyfikować wydatku, upewnij się że podano poprawne dane !!!")));
        const TWydatek* r = okno.DB()->Kolekcje()->PobierzWydatekDlaId(1);
        QCOMPARE(r->Ile(), 50.0);
        QCOMPARE(Stan(okno, 1), 100.0);
        QCOMPARE(g.Cells(2, WierszId(g, 1)), QStringLiteral("50,00"));
    }

    // ---- the first expense above planned rows ----------------------------------------------------------

    void pierwszyWydatekNadWierszamiPlanowanymi() {
        QStringList dane = kDane;
        dane << QStringLiteral("DELETE FROM Wydatki;")
             << QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, "
                               "Data, Komentarz) VALUES (7, 'Wakacje', 800, 1, 0, 0, 0, '2024-07-01 00:00', 'urlop');");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Autozapis(okno, false);
        okno.Opcje()->SetPokazujPlanowaneWydatki(true);
        okno.Widoki()->WypelnijTabele(Wydatki);
        TGrid& g = *okno.grid_Glowny;
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{1});
        QCOMPARE(g.Cells(1, 1), QStringLiteral("7"));
        Dodaj(okno, true, QStringLiteral("5"), false);
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        QCOMPARE(g.RowCount(), 3);
        const int id = g.Cells(1, 1).toInt();
        QVERIFY(okno.DB()->Kolekcje()->PobierzWydatekDlaId(id));
        QCOMPARE(g.Cells(1, 2), QStringLiteral("7"));
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu, QList<int>{2});
        // The new row is an entry like any other: editable, and its edit reaches the record.
        QVERIFY(Edytuj(g, 7, 1, QStringLiteral("bilet")));
        QCOMPARE(okno.DB()->Kolekcje()->PobierzWydatekDlaId(id)->Komentarz(), QStringLiteral("bilet"));
        QVERIFY(g.RowModified(1));
        QVERIFY(!g.RowModified(2));
    }

    // ---- amounts stored with more than two decimals ------------------------------------------------------

    void kwotaZUlamkiemGroszaBezPytania() {
        QStringList dane = kDane;
        dane << QStringLiteral("UPDATE Wydatki SET Ile = 50.004 WHERE Id = 1;");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        Autozapis(okno, false);
        TGrid& g = *okno.grid_Glowny;
        QVERIFY(Edytuj(g, 7, WierszId(g, 1), QStringLiteral("bułki")));
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        QCOMPARE(Stan(okno, 1), 100.0);
        QVERIFY(!okno.DB()->Kolekcje()->ZmienionoINiezapisanoOszczednosci());
    }

    // ---- the signals after an automatic save ----------------------------------------------------------------

    void poAutozapisieNicNieJestZmodyfikowane_data() {
        QTest::addColumn<QString>("operacja");
        QTest::newRow("edycja") << "edycja";
        QTest::newRow("dodanie") << "dodanie";
        QTest::newRow("usunięcie") << "usunięcie";
    }
    void poAutozapisieNicNieJestZmodyfikowane() {
        QFETCH(QString, operacja);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        dialogi.OdpowiadajZawsze(pTak);
        TFormGlowny okno;
        Autozapis(okno, true);
        TGrid& g = *okno.grid_Glowny;
        if (operacja == QStringLiteral("edycja")) {
            QVERIFY(Edytuj(g, 2, WierszId(g, 1), QStringLiteral("80")));
        } else if (operacja == QStringLiteral("dodanie")) {
            Dodaj(okno, true, QStringLiteral("12"), true);
        } else {
            g.SetCurrent(2, WierszId(g, 1));
            okno.indexZaznaczonegoWiersza = WierszId(g, 1);
            Przycisk(okno, "btn_Wydatki_Usun")->click();
        }
        QVERIFY2(dialogi.IleBledow() == 0, qPrintable(dialogi.Opis()));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        QVERIFY(!k.ZmienionoINiezapisanoWydatki());
        QVERIFY(!k.ZmienionoINiezapisanoOszczednosci());
        QVERIFY(!Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
        QVERIFY(!Przycisk(okno, "btn_Oszczednosci_Zapisz")->isEnabled());
        QVERIFY(!g.Modified());
        for (int w = 1; w < g.RowCount(); ++w) QVERIFY(!g.RowModified(w));
        QVERIFY2(!okno.PasekStanu()->Tekst(2).contains(QStringLiteral("Zmodyfikowano")),
                 qPrintable(okno.PasekStanu()->Tekst(2)));
        // The one refresh at the end of the click shows the total the file holds now.
        const QStringList wPliku = Zapytanie(fPlik, QStringLiteral("SELECT SUM(Ile) FROM Wydatki"));
        QCOMPARE(wPliku.size(), 1);
        const QString suma = QLatin1Char('/') + FormatujLiczbeZSeparatorem(wPliku[0].toDouble(), 2) + QStringLiteral(" zł");
        QVERIFY2(okno.PasekStanu()->Tekst(1).contains(suma), qPrintable(okno.PasekStanu()->Tekst(1) + QStringLiteral(" / ") + suma));
    }

    // A failed automatic save keeps the change marked: the flag, the button and the row's marker.
    void nieudanyAutozapisZostawiaZnaczniki_data() {
        QTest::addColumn<QString>("operacja");
        QTest::newRow("edycja") << "edycja";
        QTest::newRow("dodanie") << "dodanie";
        QTest::newRow("usunięcie") << "usunięcie";
    }
    void nieudanyAutozapisZostawiaZnaczniki() {
        QFETCH(QString, operacja);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        dialogi.OdpowiadajZawsze(pNie);
        TFormGlowny okno;
        Autozapis(okno, true);
        TGrid& g = *okno.grid_Glowny;
        // A category added and not saved: the entries using it are kept back by the save.
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        k.KategorieWydatki().Insert(0, std::make_unique<TKategoriaWydatki>(1001, QStringLiteral("Nowa"), false, Dodano, 0u));
        k.SetZmienionoINiezapisanoKategorieWydatki(true);
        if (operacja == QStringLiteral("edycja")) {
            QVERIFY(Edytuj(g, 3, WierszId(g, 1), QStringLiteral("Nowa")));
        } else if (operacja == QStringLiteral("dodanie")) {
            TModalne m([&](QDialog& d) {
                auto& f = static_cast<TFormDodajWpis&>(d);
                f.e_Kwota->setText(QStringLiteral("9"));
                f.cb_Kategoria->setCurrentIndex(f.cb_Kategoria->findText(QStringLiteral("Nowa")));
                f.chk_Zapisz->setChecked(true);
                f.accept();
                return d.result();
            });
            Przycisk(okno, "btn_Wydatki_Dodaj")->click();
        } else {
            // The kept-back expense stays marked after a deletion of another one saves the table.
            QVERIFY(Edytuj(g, 3, WierszId(g, 5), QStringLiteral("Nowa")));
            g.SetCurrent(2, WierszId(g, 1));
            okno.indexZaznaczonegoWiersza = WierszId(g, 1);
            Przycisk(okno, "btn_Wydatki_Usun")->click();
        }
        QVERIFY2(dialogi.BylTekst(QStringLiteral("Zapis danych NIE do końca zakończony")), qPrintable(dialogi.Opis()));
        QVERIFY(k.ZmienionoINiezapisanoWydatki());
        QVERIFY(Przycisk(okno, "btn_Wydatki_Zapisz")->isEnabled());
        bool oznaczony = false;
        for (int w = 1; w < g.RowCount(); ++w) oznaczony = oznaczony || g.RowModified(w);
        QVERIFY(oznaczony);
        QVERIFY(okno.PasekStanu()->Tekst(2).contains(QStringLiteral("Zmodyfikowano")));
    }

    // ---- a deletion the save refused --------------------------------------------------------------------

    // A category or person in use cannot go: the report names it, and memory goes back to what
    // the file holds: the row is shown again, offered in the drop-downs, the table saved and no
    // question stops leaving it.
    void odrzuconeUsuniecieCofniete_data() {
        QTest::addColumn<int>("tabela");
        QTest::addColumn<QString>("opis");
        QTest::newRow("kategoria wydatków") << int(Kategorie_Wydatki) << "Jedzenie";
        QTest::newRow("osoba") << int(Osoby) << "Jan";
    }
    void odrzuconeUsuniecieCofniete() {
        QFETCH(int, tabela);
        QFETCH(QString, opis);
        const TTabele t = TTabele(tabela);
        PrzygotujDane();
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.PokazTabele(t);
        TGrid& g = *okno.grid_Glowny;
        const int w = WierszId(g, 1);
        QCOMPARE(g.Cells(2, w), opis);
        g.SetCurrent(2, w);
        okno.indexZaznaczonegoWiersza = w;
        dialogi.Odpowiedz(pTak);
        Przycisk(okno, t == Osoby ? "btn_Osoby_Usun" : "btn_Kategorie_Wydatki_Usun")->click();
        QCOMPARE(WierszId(g, 1), -1);
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        QVERIFY(k.ZmienionoINiezapisano(t));
        dialogi.Wyczysc();
        okno.ZapiszTabele(t);
        QVERIFY2(dialogi.BylTekst(QStringLiteral("pozycja jest w użyciu")), qPrintable(dialogi.Opis()));
        QCOMPARE(Zapytanie(fPlik, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Id = 1")
                                      .arg(t == Osoby ? QStringLiteral("Osoby") : QStringLiteral("KategorieWydatkow"))),
                 QStringList{"1"});
        QVERIFY(!k.ZmienionoINiezapisano(t));
        QVERIFY(okno.DB()->GetTabeleZKategoriamiZapisane());
        QVERIFY(WierszId(g, 1) > 0);
        QVERIFY(!Przycisk(okno, t == Osoby ? "btn_Osoby_Zapisz" : "btn_Kategorie_Wydatki_Zapisz")->isEnabled());
        QVERIFY(!okno.PasekStanu()->Tekst(2).contains(QStringLiteral("Zmodyfikowano")));
        const QStringList opisy = k.PobierzOpisyKategorii(t, true, false);
        QVERIFY2(opisy.contains(t == Osoby ? QStringLiteral("Jan Kowalski") : opis), qPrintable(opisy.join(',')));
        // Leaving the table asks nothing.
        dialogi.Wyczysc();
        okno.PokazTabele(Przychody);
        QVERIFY2(dialogi.Pusto(), qPrintable(dialogi.Opis()));
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Przychody);
    }

    // ---- attachment names from the data file ----------------------------------------------------------

    // A name that leads out of the attachments folder opens nothing, even when such a file exists.
    void zalacznikPozaFolderemOdrzucony_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("otwarty");
        QTest::newRow("zwykła nazwa") << "paragon.pdf" << true;
        QTest::newRow("../") << "../sekret.txt" << false;
        QTest::newRow("w głąb i z powrotem") << "pod/../../sekret.txt" << false;
        QTest::newRow("ścieżka bezwzględna") << "@/sekret.txt" << false;
        QTest::newRow("ukośnik wsteczny") << "..\\sekret.txt" << false;
    }
    void zalacznikPozaFolderemOdrzucony() {
        QFETCH(QString, nazwa);
        QFETCH(bool, otwarty);
        const QString folder = fKatalog->filePath(QStringLiteral("zalaczniki"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/pod")));
        for (const QString& plik : {fKatalog->filePath(QStringLiteral("sekret.txt")), folder + QStringLiteral("/paragon.pdf")}) {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        nazwa.replace(QLatin1Char('@'), fKatalog->path());
        QStringList dane = kDane;
        dane << QStringLiteral("UPDATE Wydatki SET Zalacznik = '%1' WHERE Id = 1;").arg(nazwa);
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.Opcje()->SetFolderZalacznikow(folder);
        QString otwarto;
        okno.Wpisy()->OtworzPlik = [&](const QString& s) { otwarto = s; };
        TGrid& g = *okno.grid_Glowny;
        okno.indexZaznaczonegoWiersza = WierszId(g, 1);
        okno.Wpisy()->btn_Wydatki_ZalacznikClick();
        QCOMPARE(!otwarto.isEmpty(), otwarty);
        QCOMPARE(dialogi.IleBledow(), otwarty ? 0 : 1);
        if (!otwarty) QVERIFY(dialogi.BylTekst(QStringLiteral("Nazwa pliku załącznika jest nieprawidłowa")));
    }

    // ---- a new savings entry of debt character ----------------------------------------------------------

    // A positive amount for a debt asks whether it should be negative: Yes stores it negated,
    // No as typed; a negative amount or a category without debt asks nothing.
    void oszczednoscZDlugiemPytaOZnak_data() {
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("pytan");
        QTest::addColumn<double>("zapisana");
        QTest::newRow("dług, Tak") << "Pożyczka" << "500" << int(pTak) << 1 << -500.0;
        QTest::newRow("dług, Nie") << "Pożyczka" << "500" << int(pNie) << 1 << 500.0;
        QTest::newRow("dług ujemny") << "Pożyczka" << "-500" << int(pTak) << 0 << -500.0;
        QTest::newRow("bez długu") << "Skarbonka" << "500" << int(pTak) << 0 << 500.0;
    }
    void oszczednoscZDlugiemPytaOZnak() {
        QFETCH(QString, kategoria);
        QFETCH(QString, kwota);
        QFETCH(int, odpowiedz);
        QFETCH(int, pytan);
        QFETCH(double, zapisana);
        QStringList dane = kDane;
        dane << QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                               "(4, 'Pożyczka', 0, 0, 1, 4), (5, 'Skarbonka', 0, 0, 0, 5);");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        dialogi.OdpowiadajZawsze(TPrzycisk(odpowiedz));
        TFormGlowny okno;
        Autozapis(okno, false);
        okno.PokazTabele(Oszczednosci);
        TModalne m([&](QDialog& d) {
            auto& f = static_cast<TFormDodajOszczednosci&>(d);
            f.cb_Rodzaj->setCurrentIndex(f.cb_Rodzaj->findText(kategoria));
            if (f.cb_Typ->isEnabled()) f.cb_Typ->setCurrentIndex(0);
            f.e_Kwota->setText(kwota);
            f.accept();
            return d.result();
        });
        Przycisk(okno, "btn_Oszczednosci_Dodaj")->click();
        QCOMPARE(dialogi.Ile(QStringLiteral("UWAGA !!!")), pytan);
        if (pytan) QVERIFY(dialogi.BylTekst(QStringLiteral("Dodajesz oszczędność o charakterze długu !!!")));
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        const int idKat = k.PobierzIDKategoriiPoOpisie(kategoria, Kategorie_Oszczednosci);
        const TOszczednosc* nowa = nullptr;
        for (const auto& o : k.Oszczednosci())
            if (o->IdKategoriaOszczednosci() == idKat) nowa = o.get();
        QVERIFY2(nowa, qPrintable(dialogi.Opis()));
        QCOMPARE(nowa->Ile(), zapisana);
    }

    // ---- the status bar counts the rows shown -----------------------------------------------------------------

    // The savings total counts the deposits summary row: the money placed on deposits is savings.
    void laczneOszczednosciZLokatami() {
        QStringList dane = kDane;
        dane << QStringLiteral("INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                               "IdHarmonogramLokaty, Aktywna) VALUES ('roczna', 2000, '2024-01-01 00:00', 12, 2, -1, 1);");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        okno.DB()->SetPokazujLokatyWOszczednosciach(true);
        okno.PokazTabele(Oszczednosci);
        QCOMPARE(okno.indexyWierszyTylkoDoOdczytu.size(), 1);
        okno.OdswiezPasekStanu();
        // 100 + 1 000 - 200 + 2 000 on the deposit.
        QVERIFY2(okno.PasekStanu()->Tekst(1).contains(QStringLiteral("Łączne oszczędności: 2 900,00 zł")),
                 qPrintable(okno.PasekStanu()->Tekst(1)));
    }

    void licznikWierszyZFiltrem() {
        QStringList dane = kDane;
        dane << QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                               "Komentarz, ZlecenieStale) VALUES (6, 1, 5, 1, '2024-03-03 10:00', 2, '', 0), "
                               "(7, 1, 6, 1, '2024-03-04 10:00', 2, '', 0), (8, 2, 7, 1, '2024-02-04 10:00', 2, '', 0);");
        PrzygotujDane(dane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        TGrid& g = *okno.grid_Glowny;
        QMenu* kto = okno.WidokiWpisow()->MenuNaglowka(6);
        QVERIFY(kto);
        Pozycja(kto, QStringLiteral("Anna Nowak"))->trigger();
        QCOMPARE(int(g.VisibleDataRows().size()), 3);
        const int pierwszy = g.VisibleDataRows().front();
        g.SetCurrent(2, pierwszy);
        okno.indexZaznaczonegoWiersza = pierwszy;
        okno.OdswiezPasekStanu();
        QCOMPARE(okno.PasekStanu()->Tekst(3), QStringLiteral(" Wiersz: 1/3"));
    }
};

QTEST_MAIN(TestWpisyPrzeglad)
#include "test_wpisy_przeglad.moc"
