// The main window's save command behind every "Zapisz".

#include "ui/window/ZapisTabel.h"

#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/UslugiOkna.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

// A lone carriage return, the line break every message text here uses; "\r\r" elsewhere makes a
// blank line.
const QString kCR = QStringLiteral("\r");

// A table with its own "Zapisz": a ribbon button, or for standing orders a menu item.
bool MaPrzyciskZapisu(const TOpisTabeli& o) { return o.przyciskZapisz || o.pozycjaZapisz; }

}  // namespace

// The page number comes from the table's description; WyrownajStroneWstazkiDoTabeli treats a
// negative number as no page and leaves the ribbon alone.
int StronaWstazkiDlaTabeli(TTabele tabela) { return OpisTabeli(tabela).stronaWstazki; }
// Stops the build unless the page constants are 1 to 6 in this order, because the stronaWstazki
// numbers in the descriptions are compared with them directly.
static_assert(StronyWstazki::Wydatki == 1 && StronyWstazki::Przychody == 2 && StronyWstazki::Oszczednosci == 3 &&
                  StronyWstazki::Osoby == 4 && StronyWstazki::Analiza == 5 && StronyWstazki::Narzedzia == 6,
              "the table descriptions name the ribbon pages by these numbers");

// Does nothing without a database or a ribbon, and switches only when the active page differs, so
// calling it again changes nothing.
void WyrownajStroneWstazkiDoTabeli(TUslugiOkna& okno) {
    if (!okno.DB() || !okno.Wstazka()) return;
    const int strona = StronaWstazkiDlaTabeli(okno.DB()->WyswietlanaTabela());
    if (strona >= 0 && okno.Wstazka()->AktywnaStrona() != strona) okno.Wstazka()->UstawAktywnaStrone(strona);
}

TZapisTabel::TZapisTabel(TUslugiOkna& okno) : fOkno(okno) {}

// Walks the table descriptions once. A description may name a button, a menu item or both, and
// each one the ribbon finds gets a handler that saves that table through the window's
// ZapiszTabele. Names the ribbon does not know are skipped without a message.
void TZapisTabel::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    for (const TOpisTabeli& p : OpisyTabel()) {
        const TTabele t = p.tabela;
        if (p.przyciskZapisz)
            if (QToolButton* b = w->Przycisk(QString::fromUtf8(p.przyciskZapisz)))
                connect(b, &QToolButton::clicked, this, [this, t] { fOkno.ZapiszTabele(t); });
        if (p.pozycjaZapisz)
            if (QAction* a = w->Pozycja(QString::fromUtf8(p.pozycjaZapisz)))
                connect(a, &QAction::triggered, this, [this, t] { fOkno.ZapiszTabele(t); });
    }
    // Qt::WindowShortcut makes Ctrl+S fire wherever focus sits in the window. The shortcut's
    // parent is the window, which deletes it.
    auto* skrot = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), fOkno.Okno());
    skrot->setContext(Qt::WindowShortcut);
    connect(skrot, &QShortcut::activated, this, &TZapisTabel::ZapiszWyswietlana);
    // Sets each button from the unsaved flags at once, so none is enabled before there is
    // something to save.
    OdswiezPrzyciskiZapisu();
}

void TZapisTabel::ZapiszWyswietlana() {
    TProjektDB* db = fOkno.DB();
    if (!db) return;
    if (fOkno.grid_Glowny) fOkno.grid_Glowny->FinishEdit();
    const TTabele t = db->WyswietlanaTabela();
    // The enabled state of the table's button is the gate. While it is disabled, or the table has
    // no button, Ctrl+S does nothing and shows nothing.
    if (PrzyciskZapisuWlaczony(t)) fOkno.ZapiszTabele(t);
}

void TZapisTabel::UstawPrzyciskZapisu(TTabele tabela, bool wlaczony) {
    const TOpisTabeli& p = OpisTabeli(tabela);
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    if (p.przyciskZapisz)
        if (QToolButton* b = w->Przycisk(QString::fromUtf8(p.przyciskZapisz))) b->setEnabled(wlaczony);
    if (p.pozycjaZapisz)
        if (QAction* a = w->Pozycja(QString::fromUtf8(p.pozycjaZapisz))) a->setEnabled(wlaczony);
}

// When a table has both a button and a menu item, the button's state alone answers, and the item
// is read only when no button is found. A table with neither reads as disabled.
bool TZapisTabel::PrzyciskZapisuWlaczony(TTabele tabela) const {
    const TOpisTabeli& p = OpisTabeli(tabela);
    TWstazka* w = fOkno.Wstazka();
    if (!w) return false;
    if (p.przyciskZapisz)
        if (QToolButton* b = w->Przycisk(QString::fromUtf8(p.przyciskZapisz))) return b->isEnabled();
    if (p.pozycjaZapisz)
        if (QAction* a = w->Pozycja(QString::fromUtf8(p.pozycjaZapisz))) return a->isEnabled();
    return false;
}

// Without a database or its collections, every table with a save control is disabled; otherwise
// each follows ZmienionoINiezapisano for its table.
void TZapisTabel::OdswiezPrzyciskiZapisu() {
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    for (const TOpisTabeli& p : OpisyTabel())
        if (MaPrzyciskZapisu(p)) UstawPrzyciskZapisu(p.tabela, k && k->ZmienionoINiezapisano(p.tabela));
}

// Yes means cancel here: Zapisz stops the save when ZapytajTakNie returns true.
QString TZapisTabel::PytanieONiezapisanychSlownikach(const QString& kategorieWydatkow, const QString& kategoriePrzychodow,
                                                     const QString& kategorieOszczednosci, const QString& osoby) {
    return QStringLiteral("Jedna z następujących tabel: ") + kategorieWydatkow + QStringLiteral(", ") +
           kategoriePrzychodow + QStringLiteral(", ") + kategorieOszczednosci + QStringLiteral(" lub ") + osoby +
           QLatin1Char(' ') +
           QStringLiteral("nie została zapisana. Może to mieć decydujący wpływ na powodzenie zapisu aktualnej tabeli.") +
           QStringLiteral("\r\r") +
           QStringLiteral("Zaleca się przerwanie zapisu aktualnie wyświetlanej tabeli i wcześniejszy zapis wymienionych "
                          "wcześniej tabel (lub tylko tych, których zawartość została zmieniona)") +
           QStringLiteral("\r\r") + QStringLiteral("Czy chcesz anulować zapis aktualnie wyświetlanej tabeli ???");
}

QString TZapisTabel::TekstRaportu(const QStringList& raport) {
    QString tekst = QStringLiteral("Raport z przebiegu zapisu danych do bazy:\r\r");
    for (const QString& linia : raport) tekst += linia + QStringLiteral("\r\n");
    return tekst + kCR + QStringLiteral("Zapis danych NIE do końca zakończony - przeczytaj uważnie powyższe komunikaty.");
}

QString TZapisTabel::TekstBledu(const QString& przyczyna) {
    return QStringLiteral("Nie udało się zapisać danych do bazy !!!") + kCR +
           QStringLiteral("Upewnij się że program znajduje się w lokalizacji, w której zapis jest możliwy lub że masz "
                          "wystarczająco dużo miejsca na dysku do utworzenia bazy.") +
           QStringLiteral("\r\r") + QStringLiteral("Sprawdź też czy masz do tego odpowiednie uprawnienia.") +
           QStringLiteral("\r\r") + QStringLiteral("PRZYCZYNA BŁĘDU:") + kCR + przyczyna;
}

TWynikZapisuTabeli TZapisTabel::Zapisz(TTabele tabela) {
    // The standing-order check waits while the table is written; an open cell editor stores its
    // text first.
    // (A timer already paused by the caller, e.g. the closing dialog, stays paused.)
    struct TPauza {
        TUslugiOkna& o;
        bool wznow;
        explicit TPauza(TUslugiOkna& okno)
            : o(okno), wznow(okno.TimerZlecenStalych() && okno.TimerZlecenStalych()->isActive()) {
            o.WlaczTimerZlecenStalych(false);
        }
        ~TPauza() {
            if (wznow) o.WlaczTimerZlecenStalych(true);
        }
    } pauza(fOkno);
    if (fOkno.grid_Glowny) fOkno.grid_Glowny->FinishEdit();
    TWynikZapisuTabeli wynik;
    TProjektDB* db = fOkno.DB();
    // Missing database parts and the table values Pusta and PrzychodyIRozchody end here, with
    // Przerwano set and no message.
    if (!db || !db->Kolekcje() || !db->PlikiDB() || tabela == Pusta || tabela == PrzychodyIRozchody) {
        wynik.Przerwano = true;
        return wynik;
    }
    TKolekcjeDanych& k = *db->Kolekcje();
    const TPlikiDB& pliki = *db->PlikiDB();
    // Brings up the ribbon page of the displayed table, which need not be the one being saved,
    // before any box appears.
    WyrownajStroneWstazkiDoTabeli(fOkno);

    // Standing orders need saved categories, and without them the save stops with an error. With
    // no persons it only warns and goes on.
    if (tabela == ZleceniaStaleWydatki || tabela == ZleceniaStalePrzychody) {
        if (!db->GetTabeleZKategoriamiZapisane()) {
            PokazBlad(QStringLiteral("Nie można zapisać listy zleceń stałych !!!") + kCR +
                      QStringLiteral("Najpierw upewnij się, że wszystkie kategorie są zapisane po czym spróbuj ponownie."));
            wynik.Przerwano = true;
            return wynik;
        }
        if (k.Osoby().Pusta())
            PokazBlad(QStringLiteral("Lista zleceń stałych zostanie zapisana jednak zlecenia nie będą się wykonywać !!!") +
                      kCR +
                      QStringLiteral("Aby zlecenia wykonywały się, w programie muszą być zdefiniowane jakieś osoby, które te "
                                     "zlecenia będą wykonywać. Przejdź na zakładkę Osoby i dodaj co najmniej jedną osobę."));
    }
    // Any table that is not a dictionary asks this while the dictionaries are unsaved. Under the
    // console fallback the default pTak is the answer, so the save is cancelled.
    if (!OpisTabeli(tabela).slownik && !db->GetTabeleZKategoriamiZapisane()) {
        const QString pytanie = PytanieONiezapisanychSlownikach(
            pliki.PobierzCaptionTabeli(Kategorie_Wydatki), pliki.PobierzCaptionTabeli(Kategorie_Przychody),
            pliki.PobierzCaptionTabeli(Kategorie_Oszczednosci), pliki.PobierzCaptionTabeli(Osoby));
        if (ZapytajTakNie(pytanie, Tytuly::Uwaga)) {
            wynik.Przerwano = true;
            return wynik;
        }
    }

    // A non-empty Raport with Blad false is shown as a warning box, while the save still counts as
    // done.
    wynik = db->ZapiszTabele(tabela);
    if (wynik.Blad) {
        PokazBlad(TekstBledu(wynik.TekstBledu));
    } else if (!wynik.Raport.isEmpty()) {
        Dialogi().Pokaz(TKomunikat{TekstRaportu(wynik.Raport), Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
    }
    // A failed save that left the table flagged returns here and skips the button, the grid
    // markers, the redisplay and the status bar. A failure after which the flag is clear goes on
    // like a success.
    if (wynik.Blad && k.ZmienionoINiezapisano(tabela)) {
        // Nothing was written: the changes stay marked and the button stays as it was.
        return wynik;
    }

    // The button follows the flag: a report that kept changes back leaves them to be saved again.
    UstawPrzyciskZapisu(tabela, k.ZmienionoINiezapisano(tabela));
    TGrid& grid = *fOkno.grid_Glowny;
    // The grid markers are cleared after a report too, even when the button above stays enabled
    // for the changes kept back.
    grid.SetModified(false);
    grid.ClearRowModified();

    // The grid's rows name records by id, and a reload gives new records: the displayed table is
    // written again (without the guard question), through its ribbon button where it has one.
    const TTabele wyswietlana = db->WyswietlanaTabela();
    // Nothing is marked as displayed first, so the check below can see whether clicking the button
    // actually showed a table. If it did not, PokazTabele shows the table directly.
    if (wyswietlana != Pusta) {
        db->SetWyswietlanaTabela(Pusta);
        const char* pokaz = OpisTabeli(wyswietlana).przyciskPokaz;
        QToolButton* przycisk = pokaz ? fOkno.Przycisk(QString::fromUtf8(pokaz)) : nullptr;
        if (przycisk && przycisk->isEnabled()) przycisk->click();
        else fOkno.PokazTabele(wyswietlana);
        if (db->WyswietlanaTabela() == Pusta) fOkno.PokazTabele(wyswietlana);
    }
    fOkno.OdswiezPasekStanu();
    return wynik;
}
