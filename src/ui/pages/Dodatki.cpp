// The add-ons in the main window: shared handler, planned payments, budget realisation.

#include "ui/pages/Dodatki.h"

#include "ui/pages/Analizy.h"
#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "online/ManagerModulow.h"
#include "scheduled/Plany.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/dialogs/FormPlany.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QLabel>
#include <QNetworkInformation>
#include <QTimer>
#include <QToolButton>

namespace {

// These button names are compared case-insensitively in UruchomDodatek to pick the tail that runs
// after an add-on. The limits button's text is also passed to the budget report builders.
const QString kPlaner = QStringLiteral("btn_Narzedzia_ZaplanujWydatki");
const QString kOgraniczenia = QStringLiteral("btn_Narzedzia_OgraniczWydatki");
const QString kListyZakupow = QStringLiteral("btn_Narzedzia_ListyZakopow");
const QString kRealizacja = QStringLiteral("btn_Wydatki_RealizacjaBudzetu");

// Loads the default backend only when no instance exists yet, and returns false if none can be
// loaded. Only the Online reachability counts as connected; Local, Site, Disconnected and Unknown
// all give false.
bool JestPolaczenieZInternetem() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return false;
    const QNetworkInformation* n = QNetworkInformation::instance();
    return n && n->reachability() == QNetworkInformation::Reachability::Online;
}

}  // namespace

// The lambda looks up the entry commands at each call rather than at construction, so entry
// commands attached later are used. Without them the plan is entered directly into the
// collections.
TDodatki::TDodatki(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {
    WprowadzPlan = [this](const TPlan& p) {
        if (TWpisy* w = fOkno.Wpisy()) return w->DodajWpisZPlanu(p);
        return WprowadzPlanBezOkna(p);
    };
}

TDodatki::~TDodatki() = default;

TProjektDB* TDodatki::DB() const { return fOkno.DB(); }

// The manager is created lazily, only once a database is open, and then reused on later calls.
// Without a database it returns nullptr, and UruchomDodatek reports that as a manager error.
TManagerModulow* TDodatki::Manager() {
    if (!fManager && DB()) {
        fManager = std::make_unique<TManagerModulow>(fOkno.Okno(), DB());
        fManager->UstawOtwieranieAdresow([](const QString& a) { OtworzAdresWWW(a); });
        fManager->UstawSprawdzaniePolaczenia(JestPolaczenieZInternetem);
    }
    return fManager.get();
}

void TDodatki::UstawManager(std::unique_ptr<TManagerModulow> manager) { fManager = std::move(manager); }

// ---- buttons ------------------------------------------------------------------------------------

void TDodatki::PodlaczPrzyciski() {
    // Each of the three add-on buttons passes its own name, which UruchomDodatek uses both for the
    // heading and to choose the tail.
    for (const QString& nazwa : {kPlaner, kOgraniczenia, kListyZakupow})
        if (QToolButton* p = fOkno.Przycisk(nazwa)) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, [this, nazwa] { UruchomDodatek(nazwa); });
        }
    // SprawdzZaleglosci stops the timer on its first tick, so the plans reminder runs at most once
    // per start.
    connect(fOkno.TimerZaleglosci(), &QTimer::timeout, this, [this] { SprawdzZaleglosci(); });

    // The current year's report with the month column, shared by the ribbon button and the menu
    // item.
    auto biezacyRok = [this] { PokazRaportRoczny(TDateTime::Teraz().Rok(), true); };
    if (QToolButton* p = fOkno.Przycisk(kRealizacja)) {
        p->setEnabled(true);
        connect(p, &QToolButton::clicked, this, biezacyRok);
    }
    if (QAction* a = fOkno.Wstazka()->Pozycja(QStringLiteral("mi_RealizacjaBudzetu_WTymMiesiacu"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, biezacyRok);
    }
    // The sub-menu of the expense analysis menu is built by the analysis commands.
    if (TAnalizy* a = fOkno.Analizy()) a->RealizacjaBudzetu = [this](const TOkres& o) { PokazRealizacjeBudzetu(o); };
}

// ---- the shared handler -------------------------------------------------------------------------

void TDodatki::UruchomDodatek(const QString& nazwaPrzycisku, std::function<void()> zakonczenie) {
    // Both timers are stopped before any check. This keeps the reminder and the standing-order
    // timer from touching the grid or the data while an add-on may be writing to the database.
    fOkno.TimerZaleglosci()->stop();
    fOkno.WlaczTimerZlecenStalych(false);
    TProjektDB* db = DB();
    if (!db || !db->Kolekcje()) {
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                                 "w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca na "
                                 "dysku do utworzenia bazy."));
        return;
    }
    const TKolekcjeDanych& k = *db->Kolekcje();
    // An add-on may run only when all three category kinds and the persons are filled in and every
    // table is saved.
    if (!k.KolekcjaZawieraKategorieWydatki() || !k.KolekcjaZawieraKategoriePrzychody() ||
        !k.KolekcjaZawieraKategorieOszczednosci() || !k.KolekcjaZawieraOsoby() || !db->GetTabeleZapisane()) {
        PokazBlad(QStringLiteral(
            "Nie można uruchomić tego narzędzia !!!\r• Wypełnij najpierw tabele z kategoriami: kategorie wydatków, "
            "przychodów i kategorie oszczędności oraz upewnij się że w programie zdefiniowane są jakieś osoby. \r"
            "• Upewnij się, czy wszystkie kolekcje danych zostały zapisane. Nie można uruchomić żadnego narzędzia gdy "
            "chociaż jedna tabela nie jest zapisana.\rWszystkie narzędzia niezbędne do tego umieszczone zostały, na "
            "widocznych u góry okna programu, zakładkach. Dodatkowa pomoc znajduje się na stronie WWW programu, w tym "
            "celu kliknij na zakładkę \"Kasomir\" i dalej \"Strona WWW programu\"."));
        return;
    }
    TManagerModulow* manager = Manager();
    if (!manager) {
        PokazBlad(QStringLiteral("Nie udało się uruchomić narzędzia !!!\rWystąpił nieoczekiwany błąd w menadżerze narzędzi. "
                                 "Zgłoś ten błąd autorowi programu, w tym celu kliknij na zakładkę \"Kasomir\" i dalej "
                                 "\"Zgłoś błąd, propozycję lub uwagę\"."));
        return;
    }

    // Remembered before the grid is cleared, so the tails and the error path can return to the
    // table the user was viewing.
    fPoprzedniaTabela = db->WyswietlanaTabela();
    fOkno.Widoki()->WyczyscGrid();
    QString tytul;
    if (QToolButton* p = fOkno.Przycisk(nazwaPrzycisku)) tytul = p->text();
    fOkno.grid_Glowny->SetCells(0, 0, QStringLiteral("Rozpoczęto pracę z modułem \"") + tytul + QStringLiteral("\""));
    fOkno.grid_Glowny->AutoSizeColumn(0);
    // An add-on error is only reported; execution still reaches the tail, so whatever the add-on
    // wrote before failing is read back.
    try {
        manager->UruchomModul(nazwaPrzycisku);
    } catch (const EBladModulu& e) {
        PokazBlad(QStringLiteral("Praca z modułem \"") + tytul + QStringLiteral("\" zakończyła się błędem !!!\r\r"
                                                                                 "PRZYCZYNA BŁĘDU:\r") +
                  e.Tekst());
    }

    // The tail reads back what the add-on wrote; a busy or damaged file must not take the
    // program down from a button's slot.  What memory holds stays as it is.
    try {
        // A passed tail takes precedence. Otherwise only the planner and the limits editor have
        // tails, so the shopping lists button runs none and the grid keeps the start message.
        if (zakonczenie) zakonczenie();
        else if (nazwaPrzycisku.compare(kPlaner, Qt::CaseInsensitive) == 0) ZakonczeniePlanera();
        else if (nazwaPrzycisku.compare(kOgraniczenia, Qt::CaseInsensitive) == 0) ZakonczenieOgraniczen();
    } catch (const std::exception& e) {
        // A database error contributes its own text; any other exception contributes what().
        const auto* b = dynamic_cast<const EBladBazy*>(&e);
        PokazBlad(QStringLiteral("Nie udało się odczytać danych zapisanych przez moduł \"") + tytul +
                  QStringLiteral("\" !!!\rDane widoczne w programie pozostały bez zmian. Spróbuj ponownie później."
                                 "\r\rPRZYCZYNA BŁĘDU:\r") +
                  (b ? b->Tekst() : QString::fromUtf8(e.what())));
        // On a read failure the standing-order timer is switched back on and the previous table is
        // shown again.
        fOkno.WlaczTimerZlecenStalych(true);
        PokazPoprzedniaTabele();
    }
}

// The plans are reloaded from the table the planner wrote. Any plans it marked done are then
// offered for entry before the previous table returns.
void TDodatki::ZakonczeniePlanera() {
    DB()->WczytajDaneZTabeliDoKolekcji(Plany);
    WykonajPlany();
    PokazPoprzedniaTabele();
}

void TDodatki::ZakonczenieOgraniczen() {
    DB()->WczytajDaneZTabeliDoKolekcji(Ograniczenia);
    PokazPoprzedniaTabele();
}

// Acts only while the grid still shows no table, so a table shown meanwhile (for example after
// WykonajPlany) is not replaced. A value of -1 (never remembered), Pusta and PrzychodyIRozchody
// are not restored.
void TDodatki::PokazPoprzedniaTabele() {
    if (!DB() || DB()->WyswietlanaTabela() != Pusta) return;
    const auto t = static_cast<TTabele>(fPoprzedniaTabela);
    if (fPoprzedniaTabela >= 0 && t != Pusta && t != PrzychodyIRozchody) fOkno.PokazTabele(t);
}

// ---- planned payments ---------------------------------------------------------------------------

void TDodatki::SprawdzZaleglosci() {
    fOkno.TimerZaleglosci()->stop();
    if (!DB() || !fOkno.Opcje()) return;
    if (fOkno.Opcje()->InformujOPlanowanychPlatnosciachPoTerminie()) PrzypomnijOPlanach();
}

// The standing-order timer is off while the window is open and is switched back on at every return
// after that point.
void TDodatki::PrzypomnijOPlanach() {
    TProjektDB* db = DB();
    if (!db || !db->Kolekcje() || !fOkno.Opcje()) return;
    fOkno.WlaczTimerZlecenStalych(false);
    TKolekcjeDanych& k = *db->Kolekcje();
    const std::vector<TPlan*> plany = k.PobierzPlanowanePlatnosciPoTerminie();
    if (plany.empty()) {
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    TFormPowiadomOPlatnosciachWTymMcu okno(fOkno.Okno());
    okno.Wczytaj(plany, k, fOkno.Opcje()->InformujOPlanowanychPlatnosciachPoTerminie());
    const int wynik = PokazModalnie(okno);
    // The reminder option is stored from the window whether the user accepted or cancelled.
    fOkno.Opcje()->SetInformujOPlanowanychPlatnosciachPoTerminie(okno.OpcjaPrzypominania());
    if (wynik == QDialog::Accepted) {
        const QList<int> zaznaczone = okno.Zaznaczone();
        for (int id : zaznaczone)
            if (TPlan* p = k.PobierzPlanDlaID(id)) {
                p->SetWykonany(true);
                // A plan still marked Dodano keeps that state; any other plan becomes Zmieniono so
                // its change is saved.
                if (p->Zmiany() != Dodano) p->SetZmiany(Zmieniono);
                k.SetZmienionoINiezapisanoPlany(true);
            }
        // Plans are saved only when at least one was ticked. The displayed table is then
        // remembered so that WykonajPlany can switch the previous table to the one that received
        // an entry.
        if (!zaznaczone.isEmpty()) {
            fOkno.ZapiszTabele(Plany);
            fPoprzedniaTabela = db->WyswietlanaTabela();
            WykonajPlany();
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

void TDodatki::WykonajPlany() {
    TProjektDB* db = DB();
    if (!db || !db->Kolekcje()) return;
    TKolekcjeDanych& k = *db->Kolekcje();
    // By id: saving a list on the way reloads the lists without unsaved changes.
    QList<int> idy;
    for (const auto& p : k.Plany())
        if (p->Wykonany() && !p->DodanyDoKolekcji()) idy << p->Id();

    bool zmiany = false;
    TTabele wprowadzona = Pusta;
    for (int id : idy) {
        // The plan is looked up again by id, because a save during an earlier step reloads the
        // lists and invalidates older pointers. A plan that vanished or changed state in the
        // meantime is skipped.
        TPlan* p = k.PobierzPlanDlaID(id);
        if (!p || !p->Wykonany() || p->DodanyDoKolekcji()) continue;
        TFormWykonajPlan okno(fOkno.Okno());
        // A plan type of 1 is treated as income; every other type is treated as an expense, which
        // decides the category kind and the target table.
        const bool przychod = p->TypPlanu() == 1;
        okno.Wczytaj(*p, k.PobierzOpisKategoriiPoID(p->IdKategorii(), przychod ? Kategorie_Przychody : Kategorie_Wydatki));
        PokazModalnie(okno);
        const auto odpowiedz = okno.Odpowiedz();
        // Przerwij ends the whole pass, and InnymRazem leaves the plan for a later pass.
        // NieDodawaj marks the plan as entered without creating an entry.
        if (odpowiedz == TFormWykonajPlan::Przerwij) break;
        if (odpowiedz == TFormWykonajPlan::InnymRazem) continue;
        bool oznacz = odpowiedz == TFormWykonajPlan::NieDodawaj;
        if (odpowiedz == TFormWykonajPlan::Dodaj) {
            try {
                // The plan counts as entered only when the entry was really added.
                oznacz = WprowadzPlan(*p);
                if (oznacz) wprowadzona = przychod ? Przychody : Wydatki;
            } catch (const std::exception& e) {
                QString przyczyna = QString::fromUtf8(e.what());
                if (auto* b = dynamic_cast<const EBladKolekcji*>(&e)) przyczyna = b->Tekst();
                PokazBlad(QStringLiteral("Nie udało się wykonać planu !!!\r\rPRZYCZYNA BŁĘDU:\r") + przyczyna);
            }
        }
        if (oznacz) {
            // Looked up again because WprowadzPlan may have saved and reloaded the lists.
            if ((p = k.PobierzPlanDlaID(id))) {
                p->SetDodanyDoKolekcji(true);
                if (p->Zmiany() != Dodano) p->SetZmiany(Zmieniono);
                k.SetZmienionoINiezapisanoPlany(true);
            }
            zmiany = true;
        }
    }
    if (!zmiany) return;
    // Each of the four tables with unsaved changes is saved, in this order.
    for (TTabele t : {Oszczednosci, Wydatki, Przychody, Plany})
        if (k.ZmienionoINiezapisano(t)) fOkno.ZapiszTabele(t);
    // The previous table becomes the one that received an entry, so returning to it shows the new
    // entry. When both incomes and expenses were entered, the last one wins.
    if (wprowadzona != Pusta) fPoprzedniaTabela = wprowadzona;
    const TTabele pokazana = db->WyswietlanaTabela();
    // The table on screen is refilled only when it is a stored table (not Pusta or
    // PrzychodyIRozchody).
    if (pokazana != Pusta && pokazana != PrzychodyIRozchody) {
        fOkno.Widoki()->WypelnijTabele(pokazana);
        fOkno.Widoki()->UstawGridDlaTabeli(pokazana);
    }
}

// Expects an open database with collections. For an expense the savings list is built with the
// flag set, which the error message ties to savings that can pay.
bool TDodatki::WprowadzPlanBezOkna(const TPlan& p) {
    TKolekcjeDanych& k = *DB()->Kolekcje();
    const bool przychod = p.TypPlanu() == 1;
    const TTabDwuwymiarowa oszczednosci = k.UtworzTabliceOszczednosciZKwotami(!przychod);
    if (oszczednosci.empty()) {
        PokazBlad(przychod ? QStringLiteral("Nie można dodać nowego przychodu !!!\rUtwórz najpierw oszczędności.")
                           : QStringLiteral("Nie można dodać nowego wydatku !!!\rUtwórz najpierw oszczędności mające "
                                            "możliwość zapłaty."));
        return false;
    }
    // The person is the first one neither flagged Usuniety nor marked Usunieto. If there is none,
    // -1 is passed.
    int idOsoby = -1;
    for (const auto& o : k.Osoby())
        if (!o->Usuniety() && o->Zmiany() != Usunieto) {
            idOsoby = o->Id();
            break;
        }
    // The savings used is the first row's column 0, read as an id.
    DodajWpisZPlanu(k, p, NoweIdWpisuZPlanu(k, p), oszczednosci.front()[0].toInt(), idOsoby, true);
    return true;
}

// ---- budget realisation -------------------------------------------------------------------------

void TDodatki::PokazRaportRoczny(int rok, bool zKolumnaMiesiaca) {
    // Without a database or its analysis no report is built, and the previous report stays in
    // fRaport.
    if (!DB() || !DB()->Analiza()) return;
    fRaport = RaportRocznyBudzetu(*DB()->Analiza(), rok, zKolumnaMiesiaca, TDateTime::Teraz(),
                                  fOkno.Wstazka()->TytulStrony(StronyWstazki::Narzedzia),
                                  fOkno.Przycisk(kOgraniczenia) ? fOkno.Przycisk(kOgraniczenia)->text() : QString());
    PokazRaport();
}

void TDodatki::PokazRaportMiesieczny(const QString& miesiac) {
    if (!DB() || !DB()->Analiza()) return;
    fRaport = RaportMiesiecznyBudzetu(*DB()->Analiza(), miesiac, TDateTime::Teraz(),
                                      fOkno.Wstazka()->TytulStrony(StronyWstazki::Narzedzia),
                                      fOkno.Przycisk(kOgraniczenia) ? fOkno.Przycisk(kOgraniczenia)->text() : QString());
    PokazRaport();
}

// A year gives its year report and a month gives its month report, both without the month column.
// Any other period gives the current year's report, also without the month column, unlike the
// ribbon button.
void TDodatki::PokazRealizacjeBudzetu(const TOkres& okres) {
    switch (okres.rodzaj) {
    case TOkres::Rodzaj::Rok: PokazRaportRoczny(okres.rok, false); break;
    case TOkres::Rodzaj::Miesiac: PokazRaportMiesieczny(okres.miesiac); break;
    default: PokazRaportRoczny(TDateTime::Teraz().Rok(), false); break;
    }
}
