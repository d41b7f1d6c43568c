/*
 * Connects the deposit features of the ribbon to the main window: showing deposits among savings,
 * the deposit profit calculator, the external deposits module, and a one-time reminder about
 * deposits near their end. Each action reads the window's options and database when it runs, and
 * returns early when either is missing. Running the module pauses the backlog and standing-order
 * timers. It first checks the categories, persons and saved tables, then books deposit profits
 * through ZaksiegujZyskiZLokat and shows the savings table again.
 */
#include "ui/LokatyGlowne.h"

#include "app/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "online/ManagerModulow.h"
#include "scheduled/KsiegowanieLokat.h"
#include "ui/FormKomunikatyRozne.h"
#include "ui/FormOpcje.h"
#include "ui/Grid.h"
#include "ui/KalkulatorLokaty.h"
#include "ui/Modalne.h"
#include "ui/OknoGlowne.h"
#include "ui/Widoki.h"
#include "ui/Wpisy.h"
#include "ui/ZapisTabel.h"
#include "ui/Wstazka.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Lines are split with \r here; PrzypomnijOLokatach turns them into \n before showing the text.
const QString kTekstPrzypomnienia = QStringLiteral(
    "Jedna lub więcej lokat zbliża się do końca.\rPrzejdź do modułu zarządzającego lokatami aby to sprawdzić.");

}  // namespace

TLokatyGlowne::TLokatyGlowne(TFormGlowny& okno)
    : QObject(&okno), fOkno(okno), fKalkulator(std::make_unique<TKalkulatorLokaty>(okno)) {
    // The module run is kept in a function member rather than called directly, and
    // UruchomModulLokat skips it when empty; the manager lives for one run only.
    UruchomMenedzera = [this](TProjektDB& db) {
        // The deposits manager is an add-on library beside the program.
        TManagerModulow manager(static_cast<QWidget*>(&fOkno), &db);
        manager.UstawOtwieranieAdresow([](const QString& adres) { OtworzAdresWWW(adres); });
        // The module is picked by the same name the deposits button is looked up by below.
        manager.UruchomModul(QStringLiteral("btn_Oszczednosci_Lokaty"));
    };
}

TLokatyGlowne::~TLokatyGlowne() = default;

void TLokatyGlowne::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    // Each control is enabled and connected only when the ribbon has it; a missing one is passed
    // over without error.
    if (QAction* a = w->Pozycja(QStringLiteral("mi_PokazujLokatyWOszczednosciach"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { PrzelaczLokatyWOszczednosciach(); });
    }
    if (QToolButton* p = w->Przycisk(QStringLiteral("btn_Narzedzia_KalkulatorZyskZLokaty"))) {
        p->setEnabled(true);
        connect(p, &QToolButton::clicked, this, [this] { PokazKalkulator(); });
    }
    if (QToolButton* p = w->Przycisk(QStringLiteral("btn_Oszczednosci_Lokaty"))) {
        p->setEnabled(true);
        connect(p, &QToolButton::clicked, this, [this] { UruchomModulLokat(); });
    }
    // The timer is stopped inside its own timeout, so the reminder runs once per start of the
    // backlog timer, not on every tick.
    connect(fOkno.TimerZaleglosci(), &QTimer::timeout, this, [this] {
        fOkno.TimerZaleglosci()->stop();
        PrzypomnijOLokatach();
    });
}

void TLokatyGlowne::PrzelaczLokatyWOszczednosciach() {
    TOpcje* opcje = fOkno.Opcje();
    TProjektDB* db = fOkno.DB();
    if (!opcje) return;
    opcje->SetPokazujLokatyWOszczednosciach(!opcje->PokazujLokatyWOszczednosciach());
    if (QAction* a = fOkno.Wstazka()->Pozycja(QStringLiteral("mi_PokazujLokatyWOszczednosciach")))
        a->setChecked(opcje->PokazujLokatyWOszczednosciach());
    if (!db) return;
    db->SetPokazujLokatyWOszczednosciach(opcje->PokazujLokatyWOszczednosciach());
    // The displayed table is reset to Pusta and then Oszczednosci is shown, the same two steps
    // UruchomModulLokat ends with.
    db->SetWyswietlanaTabela(Pusta);
    fOkno.PokazTabele(Oszczednosci);
}

void TLokatyGlowne::PrzypomnijOLokatach() {
    TOpcje* opcje = fOkno.Opcje();
    TProjektDB* db = fOkno.DB();
    if (!opcje || !opcje->InformujOLokatachPoTerminie() || !db || !db->Kolekcje()) return;
    // The standing-order timer is paused for the dialog and switched back on afterwards, whether
    // or not a dialog appeared.
    fOkno.WlaczTimerZlecenStalych(false);
    // 7 is the window passed for deposits ending soon or past their term; an empty list shows
    // nothing.
    if (!db->Kolekcje()->PobierzLokatyKonczaceSieLubPoTerminie(7).empty()) {
        TFormKomunikatyRozne okno(&fOkno);
        okno.setWindowTitle(Tytuly::Uwaga);
        QString tekst = kTekstPrzypomnienia;
        okno.lbl_Komunikat->setText(tekst.replace(QLatin1Char('\r'), QLatin1Char('\n')));
        okno.cb_NiePokazujWiecej->setVisible(true);
        // This always starts unchecked, because the early return already required the option to be
        // on.
        okno.cb_NiePokazujWiecej->setChecked(!opcje->InformujOLokatachPoTerminie());
        PokazModalnie(okno);
        // Ticking the box turns the reminder off for later runs.
        opcje->SetInformujOLokatachPoTerminie(!okno.cb_NiePokazujWiecej->isChecked());
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TLokatyGlowne::PokazKalkulator() { fKalkulator->Pokaz(); }

int TLokatyGlowne::MaksymalneId(TTabele tabela) const {
    TWpisy* wpisy = fOkno.Wpisy();
    // Without an entries object the answer is -1.
    return wpisy ? wpisy->PobierzMaxIDzTabeliIKolekcji(1, tabela) : -1;
}

void TLokatyGlowne::UruchomModulLokat() {
    // Both timers stop before the checks, so no reminder or standing order fires while the module
    // runs.
    fOkno.TimerZaleglosci()->stop();
    fOkno.WlaczTimerZlecenStalych(false);
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje()) {
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                                 "w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na "
                                 "dysku do utworzenia bazy."));
        return;
    }
    const TKolekcjeDanych& k = *db->Kolekcje();
    // The module needs expense, income and savings categories, defined persons, and every table
    // saved.
    if (!k.KolekcjaZawieraKategorieWydatki() || !k.KolekcjaZawieraKategoriePrzychody() ||
        !k.KolekcjaZawieraKategorieOszczednosci() || !k.KolekcjaZawieraOsoby() || !db->GetTabeleZapisane()) {
        PokazBlad(QStringLiteral(
            "Nie można uruchomić tego narzędzia !!!\r• Wypełnij najpierw tabele z kategoriami: kategorie wydatków, "
            "przychodów i kategorie oszczędności oraz upewnij się że w programie zdefiniowane są jakieś osoby. \r• "
            "Upewnij się, czy wszystkie kolekcje danych zostały zapisane. Nie można uruchomić żadnego narzędzia gdy "
            "chociaż jedna tabela nie jest zapisana.\rWszystkie narzędzia niezbędne do tego umieszczone zostały, na "
            "widocznych u góry okna programu, zakładkach. Dodatkowa pomoc znajduje się na stronie WWW programu, w tym "
            "celu kliknij na zakładkę \"Kasomir\" i dalej \"Strona WWW programu\"."));
        return;
    }
    fOkno.Widoki()->WyczyscGrid();
    QString tytul = QStringLiteral("Lokaty");
    if (QToolButton* p = fOkno.Przycisk(QStringLiteral("btn_Oszczednosci_Lokaty"))) tytul = p->text();
    // The grid is cleared before this; PoZamknieciuModuluLokat later passes its row count to the
    // booking.
    fOkno.grid_Glowny->SetCells(0, 0, QStringLiteral("Rozpoczęto pracę z modułem \"") + tytul + QLatin1Char('"'));
    try {
        if (UruchomMenedzera) UruchomMenedzera(*db);
    } catch (const EBladModulu& e) {
        PokazBlad(QStringLiteral("Praca z modułem \"") + tytul + QStringLiteral("\" zakończyła się błędem !!!\r\r"
                                                                                 "PRZYCZYNA BŁĘDU:\r") +
                  e.Tekst());
    }
    PoZamknieciuModuluLokat();
    db->SetWyswietlanaTabela(Pusta);
    fOkno.PokazTabele(Oszczednosci);
}

void TLokatyGlowne::PoZamknieciuModuluLokat() {
    TProjektDB* db = fOkno.DB();
    if (!db) return;
    TSrodowiskoKsiegowania s;
    // The booking gets callbacks into the window rather than the window itself: the highest id per
    // table, the grid's row count, and saving.
    s.MaksymalneId = [this](TTabele t) { return MaksymalneId(t); };
    s.IloscWierszyGridu = fOkno.grid_Glowny->RowCount();
    // The window's own save command, with its questions, report and error box.
    if (fOkno.Zapis()) s.Zapisz = [this](TTabele t) { fOkno.Zapis()->Zapisz(t); };
    ZaksiegujZyskiZLokat(*db, s);
    fOkno.WlaczTimerZlecenStalych(true);
}
