// The tails of the add-ons read back what the add-on wrote.  A data file held by another program
// at that moment must not end the program from the button's slot: the failure is reported, what
// memory holds stays, and the program goes on.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "online/ManagerModulow.h"
#include "ui/pages/Dodatki.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <memory>

namespace {

// One limit and 1000 in savings; the checks at the end expect the same values in memory after the
// failure.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Jan', 'Kowalski', '', '', '', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 1000, '2024-03-01 08:00', '', 1);"),
    QStringLiteral("INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
                   "(1, 1, 300, 3000, 2024, '2024-01-01 00:00');"),
};

// Another program's write transaction on the data file, held until released.
class TBlokadaPliku {
public:
    // Opens its own SQLite connection on the data file. BEGIN EXCLUSIVE takes the write lock, and
    // fZablokowany records whether it was taken.
    explicit TBlokadaPliku(const QString& plik) {
        sqlite3_open_v2(plik.toUtf8().constData(), &fDb, SQLITE_OPEN_READWRITE, nullptr);
        fZablokowany = sqlite3_exec(fDb, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Rolls back only a transaction that was begun, then closes the connection either way, which
    // releases the lock.
    ~TBlokadaPliku() {
        if (fZablokowany) sqlite3_exec(fDb, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close_v2(fDb);
    }
    bool Zablokowany() const { return fZablokowany; }

private:
    sqlite3* fDb = nullptr;
    bool fZablokowany = false;
};

}  // namespace

// One data-driven slot covers three buttons: two add-ons and the savings deposits.
class TestDodatkiLokatyPrzeglad : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

private Q_SLOTS:
    void init() { QVERIFY(OknoTestowe::Rozpocznij(fKatalog, fPlik, QDateTime(QDate(2024, 3, 15), QTime(9, 0)))); }
    void cleanup() {
        // Each test installs a hook that captures locals, so the hook is cleared before those
        // locals are gone.
        UstawPokazywanieModalne({});
        OknoTestowe::Zakoncz(fKatalog);
    }

    // The limits add-on, the planner add-on, and the deposits button.
    void zajetyPlikPoDodatkuZgloszony_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("ograniczenia") << "btn_Narzedzia_OgraniczWydatki";
        QTest::newRow("planer") << "btn_Narzedzia_ZaplanujWydatki";
        QTest::newRow("lokaty") << "btn_Oszczednosci_Lokaty";
    }
    void zajetyPlikPoDodatkuZgloszony() {
        QFETCH(QString, przycisk);
        OknoTestowe::PrzygotujPlik(fPlik, kDane);
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        // As in the main add-on test: the program's window and database object, with the library
        // from the program folder.
        okno.Dodatki()->UstawManager(std::make_unique<TManagerModulow>(static_cast<QWidget*>(&okno), okno.DB(),
                                                                       QStringLiteral(KASOMIR_FOLDER_PROGRAMU)));
        // The deposits button is pressed with the savings table on display.
        if (przycisk == QStringLiteral("btn_Oszczednosci_Lokaty")) okno.PokazTabele(Oszczednosci);
        std::unique_ptr<TBlokadaPliku> blokada;
        int okna = 0;
        // The add-on's window closes while another program holds the file.
        UstawPokazywanieModalne([&](QDialog&) {
            // The lock is taken only when the first window is answered, so the add-on has opened
            // but its read-back of the file comes after; later windows are simply rejected.
            if (okna++ == 0) blokada = std::make_unique<TBlokadaPliku>(fPlik);
            return int(QDialog::Rejected);
        });
        QToolButton* b = okno.Przycisk(przycisk);
        QVERIFY(b);
        // Enabled by hand so the click is not ignored in this state.
        b->setEnabled(true);
        b->click();
        QVERIFY(okna >= 1);
        // The lock must really have been held while the add-on finished.
        QVERIFY(blokada && blokada->Zablokowany());
        blokada.reset();
        // The failure is shown with its reason rather than ending the program.
        QVERIFY2(dialogi.BylTekst(QStringLiteral("PRZYCZYNA BŁĘDU:")), qPrintable(dialogi.Opis()));
        // The program goes on with what memory held.
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        // Memory keeps the values loaded at start: 1000 and one limit.
        QCOMPARE(k.PobierzOszczednoscDlaId(1)->Ile(), 1000.0);
        QCOMPARE(k.Ograniczenia().Count(), 1);
        // The program still switches tables after the failure.
        okno.PokazTabele(Wydatki);
        QCOMPARE(okno.DB()->WyswietlanaTabela(), Wydatki);
    }
};

QTEST_MAIN(TestDodatkiLokatyPrzeglad)
#include "test_dodatki_lokaty_przeglad.moc"
