// The main window's save command behind every "Zapisz".

#include "ui/window/ZapisTabel.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/OknoGlowne.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kCR = QStringLiteral("\r");

bool TabelaKategoriiLubOsob(TTabele t) {
    return t == Osoby || t == Kategorie_Wydatki || t == Kategorie_Przychody || t == Kategorie_Oszczednosci;
}

// The tables with their own "Zapisz": a ribbon button, or for standing orders a menu item.
struct TPrzyciskZapisu {
    TTabele tabela;
    const char* przycisk;
    const char* pozycja;
    // The button that shows the table again after a save (nullptr: the plain view).
    const char* pokaz;
};
constexpr TPrzyciskZapisu kPrzyciski[] = {
    {Wydatki, "btn_Wydatki_Zapisz", nullptr, "btn_Wydatki"},
    {Przychody, "btn_Przychody_Zapisz", nullptr, "btn_Przychody"},
    {Oszczednosci, "btn_Oszczednosci_Zapisz", nullptr, "btn_Oszczednosci"},
    {Osoby, "btn_Osoby_Zapisz", nullptr, nullptr},
    {Kategorie_Wydatki, "btn_Kategorie_Wydatki_Zapisz", nullptr, nullptr},
    {Kategorie_Przychody, "btn_Kategorie_Przychody_Zapisz", nullptr, nullptr},
    {Kategorie_Oszczednosci, "btn_Kategorie_Oszczednosci_Zapisz", nullptr, nullptr},
    {ZleceniaStaleWydatki, nullptr, "item_ZapiszZleceniaStaleWydatki", nullptr},
    {ZleceniaStalePrzychody, nullptr, "item_ZapiszZleceniaStalePrzychody", nullptr},
};

const TPrzyciskZapisu* OpisPrzycisku(TTabele t) {
    for (const auto& p : kPrzyciski)
        if (p.tabela == t) return &p;
    return nullptr;
}

}  // namespace

int StronaWstazkiDlaTabeli(TTabele tabela) {
    switch (tabela) {
    case Wydatki:
    case Kategorie_Wydatki:
    case ZleceniaStaleWydatki: return StronyWstazki::Wydatki;
    case Przychody:
    case Kategorie_Przychody:
    case ZleceniaStalePrzychody: return StronyWstazki::Przychody;
    case Oszczednosci:
    case Kategorie_Oszczednosci: return StronyWstazki::Oszczednosci;
    case Osoby: return StronyWstazki::Osoby;
    case HistoriaPrzelewow:
    case HistoriaZlecenStalychWydatki:
    case HistoriaZlecenStalychPrzychody: return StronyWstazki::Analiza;
    case Plany:
    case Ograniczenia: return StronyWstazki::Narzedzia;
    default: return -1;
    }
}

void WyrownajStroneWstazkiDoTabeli(TFormGlowny& okno) {
    if (!okno.DB() || !okno.Wstazka()) return;
    const int strona = StronaWstazkiDlaTabeli(okno.DB()->WyswietlanaTabela());
    if (strona >= 0 && okno.Wstazka()->AktywnaStrona() != strona) okno.Wstazka()->UstawAktywnaStrone(strona);
}

TZapisTabel::TZapisTabel(TFormGlowny& okno) : fOkno(okno) {}

void TZapisTabel::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    for (const auto& p : kPrzyciski) {
        const TTabele t = p.tabela;
        if (p.przycisk)
            if (QToolButton* b = w->Przycisk(QString::fromUtf8(p.przycisk)))
                connect(b, &QToolButton::clicked, this, [this, t] { fOkno.ZapiszTabele(t); });
        if (p.pozycja)
            if (QAction* a = w->Pozycja(QString::fromUtf8(p.pozycja)))
                connect(a, &QAction::triggered, this, [this, t] { fOkno.ZapiszTabele(t); });
    }
    auto* skrot = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &fOkno);
    skrot->setContext(Qt::WindowShortcut);
    connect(skrot, &QShortcut::activated, this, &TZapisTabel::ZapiszWyswietlana);
    OdswiezPrzyciskiZapisu();
}

void TZapisTabel::ZapiszWyswietlana() {
    TProjektDB* db = fOkno.DB();
    if (!db) return;
    if (fOkno.grid_Glowny) fOkno.grid_Glowny->FinishEdit();
    const TTabele t = db->WyswietlanaTabela();
    if (PrzyciskZapisuWlaczony(t)) fOkno.ZapiszTabele(t);
}

void TZapisTabel::UstawPrzyciskZapisu(TTabele tabela, bool wlaczony) {
    const TPrzyciskZapisu* p = OpisPrzycisku(tabela);
    TWstazka* w = fOkno.Wstazka();
    if (!p || !w) return;
    if (p->przycisk)
        if (QToolButton* b = w->Przycisk(QString::fromUtf8(p->przycisk))) b->setEnabled(wlaczony);
    if (p->pozycja)
        if (QAction* a = w->Pozycja(QString::fromUtf8(p->pozycja))) a->setEnabled(wlaczony);
}

bool TZapisTabel::PrzyciskZapisuWlaczony(TTabele tabela) const {
    const TPrzyciskZapisu* p = OpisPrzycisku(tabela);
    TWstazka* w = fOkno.Wstazka();
    if (!p || !w) return false;
    if (p->przycisk)
        if (QToolButton* b = w->Przycisk(QString::fromUtf8(p->przycisk))) return b->isEnabled();
    if (p->pozycja)
        if (QAction* a = w->Pozycja(QString::fromUtf8(p->pozycja))) return a->isEnabled();
    return false;
}

void TZapisTabel::OdswiezPrzyciskiZapisu() {
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    for (const auto& p : kPrzyciski) UstawPrzyciskZapisu(p.tabela, k && k->ZmienionoINiezapisano(p.tabela));
}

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
        TFormGlowny& o;
        bool wznow;
        explicit TPauza(TFormGlowny& okno)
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
    if (!db || !db->Kolekcje() || !db->PlikiDB() || tabela == Pusta || tabela == PrzychodyIRozchody) {
        wynik.Przerwano = true;
        return wynik;
    }
    TKolekcjeDanych& k = *db->Kolekcje();
    const TPlikiDB& pliki = *db->PlikiDB();
    WyrownajStroneWstazkiDoTabeli(fOkno);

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
    if (!TabelaKategoriiLubOsob(tabela) && !db->GetTabeleZKategoriamiZapisane()) {
        const QString pytanie = PytanieONiezapisanychSlownikach(
            pliki.PobierzCaptionTabeli(Kategorie_Wydatki), pliki.PobierzCaptionTabeli(Kategorie_Przychody),
            pliki.PobierzCaptionTabeli(Kategorie_Oszczednosci), pliki.PobierzCaptionTabeli(Osoby));
        if (ZapytajTakNie(pytanie, Tytuly::Uwaga)) {
            wynik.Przerwano = true;
            return wynik;
        }
    }

    wynik = db->ZapiszTabele(tabela);
    if (wynik.Blad) {
        PokazBlad(TekstBledu(wynik.TekstBledu));
    } else if (!wynik.Raport.isEmpty()) {
        Dialogi().Pokaz(TKomunikat{TekstRaportu(wynik.Raport), Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
    }
    if (wynik.Blad && k.ZmienionoINiezapisano(tabela)) {
        // Nothing was written: the changes stay marked and the button stays as it was.
        return wynik;
    }

    // A report leaves the flag set and the button disabled until the next change.
    UstawPrzyciskZapisu(tabela, false);
    TGrid& grid = *fOkno.grid_Glowny;
    grid.SetModified(false);
    grid.ClearRowModified();

    // The grid's rows name records by id, and a reload gives new records: the displayed table is
    // written again (without the guard question), through its ribbon button where it has one.
    const TTabele wyswietlana = db->WyswietlanaTabela();
    if (wyswietlana != Pusta) {
        db->SetWyswietlanaTabela(Pusta);
        const TPrzyciskZapisu* p = OpisPrzycisku(wyswietlana);
        QToolButton* przycisk = p && p->pokaz ? fOkno.Przycisk(QString::fromUtf8(p->pokaz)) : nullptr;
        if (przycisk && przycisk->isEnabled()) przycisk->click();
        else fOkno.PokazTabele(wyswietlana);
        if (db->WyswietlanaTabela() == Pusta) fOkno.PokazTabele(wyswietlana);
    }
    fOkno.OdswiezPasekStanu();
    return wynik;
}
