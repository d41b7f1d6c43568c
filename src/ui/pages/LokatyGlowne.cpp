/*
 * Connects the main window's bank-deposit controls: the menu item that toggles deposits in
 * savings, the profit calculator, the "Lokaty" button and the overdue timer. The toggle writes the
 * flipped option to the options and the database, then shows the savings again. The button runs
 * the add-on handler shared by the add-on buttons. Its callback books deposit profits through
 * ZaksiegujZyskiZLokat and shows the savings again. ZaksiegujZyskiZLokat receives the window's id
 * lookup, grid size and save command in a TSrodowiskoKsiegowania.
 */
#include "ui/pages/LokatyGlowne.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/KsiegowanieLokat.h"
#include "ui/pages/Dodatki.h"
#include "ui/dialogs/FormKomunikatyRozne.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/grid/Grid.h"
#include "ui/pages/KalkulatorLokaty.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/window/ZapisTabel.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Uses \r as the line break; the reminder swaps it for \n before showing the text.
const QString kTekstPrzypomnienia = QStringLiteral(
    "Jedna lub więcej lokat zbliża się do końca.\rPrzejdź do modułu zarządzającego lokatami aby to sprawdzić.");

}  // namespace

// The calculator is created together with this object and owned by it.
TLokatyGlowne::TLokatyGlowne(TUslugiOkna& okno)
    : QObject(okno.Okno()), fOkno(okno), fKalkulator(std::make_unique<TKalkulatorLokaty>(okno)) {}

TLokatyGlowne::~TLokatyGlowne() = default;

void TLokatyGlowne::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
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
    // The timer is stopped inside its own handler, so each start of the timer gives at most one
    // reminder.
    connect(fOkno.TimerZaleglosci(), &QTimer::timeout, this, [this] {
        fOkno.TimerZaleglosci()->stop();
        PrzypomnijOLokatach();
    });
}

void TLokatyGlowne::PrzelaczLokatyWOszczednosciach() {
    TOpcje* opcje = fOkno.Opcje();
    TProjektDB* db = fOkno.DB();
    if (!opcje) return;
    // The option is flipped first, and the menu check mark is then synced to it.
    opcje->SetPokazujLokatyWOszczednosciach(!opcje->PokazujLokatyWOszczednosciach());
    if (QAction* a = fOkno.Wstazka()->Pozycja(QStringLiteral("mi_PokazujLokatyWOszczednosciach")))
        a->setChecked(opcje->PokazujLokatyWOszczednosciach());
    // Without a database, only the option and the check mark change.
    if (!db) return;
    db->SetPokazujLokatyWOszczednosciach(opcje->PokazujLokatyWOszczednosciach());
    db->SetWyswietlanaTabela(Pusta);
    fOkno.PokazTabele(Oszczednosci);
}

// Runs only while the option asks for it. It pauses the standing-orders timer around the modal box
// and then turns it back on.
void TLokatyGlowne::PrzypomnijOLokatach() {
    TOpcje* opcje = fOkno.Opcje();
    TProjektDB* db = fOkno.DB();
    if (!opcje || !opcje->InformujOLokatachPoTerminie() || !db || !db->Kolekcje()) return;
    fOkno.WlaczTimerZlecenStalych(false);
    // Asks for deposits ending within 7 days or already past their term.
    if (!db->Kolekcje()->PobierzLokatyKonczaceSieLubPoTerminie(7).empty()) {
        TFormKomunikatyRozne okno(fOkno.Okno());
        okno.setWindowTitle(Tytuly::Uwaga);
        QString tekst = kTekstPrzypomnienia;
        okno.lbl_Komunikat->setText(tekst.replace(QLatin1Char('\r'), QLatin1Char('\n')));
        okno.cb_NiePokazujWiecej->setVisible(true);
        // The option is known to be on at this point, so the box opens unchecked. Ticking it turns
        // the reminder off.
        okno.cb_NiePokazujWiecej->setChecked(!opcje->InformujOLokatachPoTerminie());
        PokazModalnie(okno);
        opcje->SetInformujOLokatachPoTerminie(!okno.cb_NiePokazujWiecej->isChecked());
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TLokatyGlowne::PokazKalkulator() { fKalkulator->Pokaz(); }

// Returns -1 when the window has no entries page; otherwise the entries give the maximum id for
// the table.
int TLokatyGlowne::MaksymalneId(TTabele tabela) const {
    TWpisy* wpisy = fOkno.Wpisy();
    return wpisy ? wpisy->PobierzMaxIDzTabeliIKolekcji(1, tabela) : -1;
}

void TLokatyGlowne::UruchomModulLokat() {
    TDodatki* dodatki = fOkno.Dodatki();
    if (!dodatki) return;
    // The handler shared by the add-on buttons, with the deposits tail.
    dodatki->UruchomDodatek(QStringLiteral("btn_Oszczednosci_Lokaty"), [this] {
        PoZamknieciuModuluLokat();
        if (TProjektDB* db = fOkno.DB()) {
            db->SetWyswietlanaTabela(Pusta);
            fOkno.PokazTabele(Oszczednosci);
        }
    });
}

// Builds the booking environment: the id lookup, the current grid row count, and the save command
// only when the window has one. The standing-orders timer is turned back on at the end.
void TLokatyGlowne::PoZamknieciuModuluLokat() {
    TProjektDB* db = fOkno.DB();
    if (!db) return;
    TSrodowiskoKsiegowania s;
    s.MaksymalneId = [this](TTabele t) { return MaksymalneId(t); };
    s.IloscWierszyGridu = fOkno.grid_Glowny->RowCount();
    // The window's own save command, with its questions, report and error box.
    if (fOkno.Zapis()) s.Zapisz = [this](TTabele t) { fOkno.Zapis()->Zapisz(t); };
    ZaksiegujZyskiZLokat(*db, s);
    fOkno.WlaczTimerZlecenStalych(true);
}
