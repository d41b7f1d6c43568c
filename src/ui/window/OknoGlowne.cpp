// The main window's life: creation, first showing, closing and destruction, the standing-order
// timer's pause and resume, the options command and the data-location warnings.

#include "ui/window/OknoGlowne.h"

#include "util/Opcje.h"
#include "util/StaleProgramu.h"
#include "collections/KolekcjeDanych.h"
#include "db/PolozenieDanych.h"
#include "db/ProjektDB.h"
#include "ui/pages/Eksport.h"
#include "ui/pages/ImportTabeli.h"
#include "ui/pages/Analizy.h"
#include "ui/pages/Kalkulatory.h"
#include "ui/pages/RaportWydatkow.h"
#include "online/ManagerModulow.h"
#include "ui/pages/Dodatki.h"
#include "ui/dialogs/FormOProgramie.h"
#include "ui/grid/Grid.h"
#include "ui/pages/KreatorStartowy.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/pages/KursyWalutGlowne.h"
#include "ui/pages/LokatyGlowne.h"
#include "ui/window/Modalne.h"
#include "ui/window/PasekStanu.h"
#include "ui/window/PolozenieOkna.h"
#include "ui/window/SprawdzanieAktualizacji.h"
#include "ui/pages/Kategorie.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/WidokiWpisow.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/ZapisTabel.h"
#include "ui/pages/ZleceniaStale.h"
#include "ui/pages/ImportWyciaguOkno.h"
#include "ui/pages/PrzelewyOkna.h"
#include "ui/pages/StronaBazyDanych.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// The open database, shared through BazaProgramu. It is set in UtworzBaze and set to null in
// FormDestroy before the database is freed.
TProjektDB* gBaza = nullptr;

// The line break placed between the sentences of the data-location warnings.
const QString kCRLF = QStringLiteral("\r\n");

// The data pages form one continuous range of ribbon page numbers. ribbonGlownyChange uses such a
// number directly as an index into kPrzyciskiStron.
bool StronaDanych(int strona) { return strona >= StronyWstazki::Wydatki && strona <= StronyWstazki::Osoby; }

// The add-ons the program knows, as the options dialog lists them.
QList<TOpisModulu> ZnaneModuly() {
    QList<TOpisModulu> lista;
    for (const TModul& m : TManagerModulow::ModulyProgramu()) {
        TOpisModulu o;
        o.nazwa = m.Nazwa();
        o.opis = m.Opis();
        const QString plik = TManagerModulow::FolderDodatkow() + m.PlikDLL();
        // An add-on counts as installed when its library file exists in the add-ons folder.
        o.zainstalowany = QFileInfo(plik).isFile();
        o.wersja = o.zainstalowany ? TManagerModulow::WersjaBiblioteki(plik) : m.ObslugiwanaWersja();
        if (o.wersja.isEmpty()) o.wersja = QStringLiteral("0.0.0.0");
        o.stronaWWW = m.StronaWWW();
        lista.append(o);
    }
    return lista;
}

}  // namespace

// Returns null before the database is created, after creation fails, and once FormDestroy has run.
TProjektDB* BazaProgramu() { return gBaza; }

bool NaDyskuSystemowym(const QString& plik) {
    return OstrzegacONaPartycjiSystemu(plik);
}

bool WFolderzeProgramu(const QString& plikDanych, const QString& folderProgramu) {
    // An empty path on either side never counts as inside the program folder.
    if (plikDanych.isEmpty() || folderProgramu.isEmpty()) return false;
    // Both paths are lowercased, so the test ignores case. E.g. data "C:/Prog/dane/k.db" against
    // program "C:/Prog" gives "c:/prog/dane/" starting with "c:/prog/", which is true. Against
    // "C:/Pro" it compares with "c:/pro/", which is false.
    const QString dane = DodajUkosnik(QFileInfo(plikDanych).absolutePath()).toLower();
    const QString program = DodajUkosnik(QDir(folderProgramu).absolutePath()).toLower();
    // Both end with a slash, so only whole folder names match.
    return dane.startsWith(program);
}

// ---- creation -----------------------------------------------------------------------------------

TFormGlowny::TFormGlowny(QWidget* rodzic) : QMainWindow(rodzic) {
    // The layout comes first, because every helper below looks up its ribbon buttons by name
    // through Przycisk.
    ZbudujUklad();
    fPolozenie = new TPolozenieOkna(this, KLUCZ_PROGRAMU, QStringLiteral("FormGlowny"));
    fWidoki = std::make_unique<TWidoki>(*this);
    fZapis = std::make_unique<TZapisTabel>(*this);
    fKategorie = std::make_unique<TKategorie>(*this);
    fWpisy = std::make_unique<TWpisy>(*this);
    PodlaczPrzyciski();
    fWidoki->PodlaczPrzyciski();
    fZapis->PodlaczPrzyciski();
    fKategorie->PodlaczPrzyciski();
    fWpisy->PodlaczPrzyciski();
    fWidokiWpisow = new TWidokiWpisow(*this);
    fWidokiWpisow->PodlaczPrzyciski();
    // TWpisy reaches table saving and the category helpers only through these callbacks. Saving
    // therefore goes through ZapiszTabele, which also speeds up the next standing-order check.
    fWpisy->ZapiszTabele = [this](TTabele tabela) { ZapiszTabele(tabela); };
    fWpisy->DodajKategorie = [this](TTabele tabela) {
        // The category dialog gets the currently open modal window as its parent, so it opens over
        // the dialog that asked for it.
        return fKategorie->DodajKategorieZOkna(QApplication::activeModalWidget(), tabela);
    };
    fWpisy->OfertyPustychList = [this](const QList<TTabele>& tabele) { fKategorie->ZaproponujPusteListy(tabele); };
    fAnalizy = std::make_unique<TAnalizy>(*this);
    fAnalizy->PodlaczPrzyciski();
    fZlecenia = new TZleceniaStale(*this);
    fZlecenia->PodlaczPrzyciski();
    (new TImportWyciaguOkno(*this))->PodlaczPrzyciski();
    fPrzelewy = new TPrzelewy(*this);
    fPrzelewy->PodlaczPrzyciski();
    fDodatki = std::make_unique<TDodatki>(*this);
    fDodatki->PodlaczPrzyciski();
    fLokaty = std::make_unique<TLokatyGlowne>(*this);
    fLokaty->PodlaczPrzyciski();
    (new TEksport(*this))->PodlaczPrzyciski();      // owned by the window (QObject parent)
    (new TImportTabeli(*this))->PodlaczPrzyciski();
    fRaportWydatkow = new TRaportWydatkow(*this);
    fRaportWydatkow->PodlaczPrzyciski();
    fKalkulatory = new TKalkulatory(*this);
    fKalkulatory->PodlaczPrzyciski();
    fStronaBazyDanych = new TStronaBazyDanych(*this);
    fStronaBazyDanych->PodlaczPrzyciski();
    fKursyWalut = new TKursyWalutGlowne(*this);
    fKursyWalut->PodlaczPrzyciski();
    // The update check receives the information panel and its title and version labels.
    fSprawdzanieAktualizacji = new TSprawdzanieAktualizacji(*this, {pnl_Informacje, lbl_InfoTytul, lbl_InfoWersja});
    // FormCreate runs last, because it may click page buttons and refresh buttons that were
    // connected above.
    FormCreate();
}

TFormGlowny::~TFormGlowny() { FormDestroy(); }

void TFormGlowny::ZarejestrujProgram(const QString& klucz, const QString& sciezkaProgramu) {
    // Registration is skipped only when Path is a text value, names an existing file, and equals
    // this executable's path ignoring case. Otherwise all four values are rewritten, including
    // FirstRun with the current time.
    const bool jestTekstem = TypWartosci(HKEY_CURRENT_USER, klucz, QStringLiteral("Path")) == TTypWartosci::Tekst;
    const QString path = CzytajTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("Path"), QString());
    if (jestTekstem && QFileInfo(path).isFile() && path.compare(sciezkaProgramu, Qt::CaseInsensitive) == 0) return;
    ZapiszTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("Version"), WersjaProgramu());
    ZapiszTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("Path"), sciezkaProgramu);
    ZapiszTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("Name"), Program::Tytul);
    ZapiszTekst(HKEY_CURRENT_USER, klucz, QStringLiteral("FirstRun"),
                TDateTime::Teraz().Formatuj(kFormatPierwszegoUruchomienia));
}

void TFormGlowny::FormCreate() {
    // UstawStartowyWidok applies the check marks and the start page only while this flag is set.
    // It is cleared only after the start view has been applied, on success.
    trwaPobieranieDanych = true;
    key = KLUCZ_PROGRAMU;
    UstawFormatyProgramu();
    PrzygotujOkno();
    // -1 means that no row or column is selected.
    indexZaznaczonegoWiersza = -1;
    indexZaznaczonejKolumny = -1;
    WyczyscGrid();
    UsunWszystkieZakladki(ts_Zakladki);
    ts_Zakladki->setVisible(false);
    OdswiezPasekStanu();

    ZarejestrujProgram(key, QCoreApplication::applicationFilePath());

    // On failure fUruchomiony stays false, so FormShow does not start the update check.
    if (!UtworzBaze()) {
        // Without a database the program ends at once; no further dialogs are shown.
        fUruchomiony = false;
        return;
    }
    fUruchomiony = true;
    // The ribbon follows the data now there (before the start view presses its page's button).
    if (fWidokiWpisow) fWidokiWpisow->UstawDostepnoscPrzyciskow();
    UstawStartowyWidok();
    trwaPobieranieDanych = false;
    OdswiezPasekStanu();
    // The data-location warnings are not shown on the program's first run.
    if (opcje && !opcje->PierwszeUruchomienieProgramu()) SprawdzPolozenieDanych();
}

void TFormGlowny::PrzygotujOkno() {
    ribbonGlowny->UstawWidocznoscStrony(StronyWstazki::BazaDanych, false);
    ribbonGlowny->UstawWidocznoscGrupy(QStringLiteral("grp_Narzedzia_Inne"), false);
    for (const char* nazwa : {"btn_Narzedzia_KalkulatorKredytowy", "btn_Narzedzia_ListyZakopow"})
        if (QToolButton* p = Przycisk(QString::fromUtf8(nazwa))) p->setVisible(false);
    pgcntrl_Zakladki->setCurrentWidget(tab_Tabela);
    lbl_Head2->clear();
    lbl_InfoTytul->setText(Program::Tytul);
    lbl_InfoWersja->setText(WersjaProgramu());
    setWindowTitle(Program::Tytul + QStringLiteral(" v.") + WersjaProgramu());
    kolorKomorekDoEdycji = QColor(210, 233, 255);
    indexyWierszyTylkoDoOdczytu.clear();
}

bool TFormGlowny::UtworzBaze() {
    try {
        // The options are created first, because the database path comes from them. If the
        // database constructor throws, fDB stays null and the result is false.
        opcje = std::make_unique<TOpcje>(key, HKEY_CURRENT_USER);
        fDB = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(opcje->DBPath()));
        // The shared pointer is set as soon as the database exists, before the startup copy and
        // the start wizard run.
        gBaza = fDB.get();
        fDB->SetPokazujLokatyWOszczednosciach(opcje->PokazujLokatyWOszczednosciach());
        if (opcje->GetTworzKopieDanychPoUruchomieniu()) UtworzKopiePrzyStarcie();
        UruchomKreatorStartowy(*this);
    } catch (const std::exception& e) {
        QString przyczyna = QString::fromUtf8(e.what());
        // For a database error its own Tekst() is shown in place of what().
        if (auto* b = dynamic_cast<const EBladBazy*>(&e)) przyczyna = b->Tekst();
        PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje "
                                 "się w lokalizacji, w której zapis jest możliwy lub że masz wystarczająco dużo miejsca "
                                 "na dysku do utworzenia bazy.\r\rPRZYCZYNA BŁĘDU:\r") +
                  przyczyna);
    }
    return fDB != nullptr;
}

void TFormGlowny::UtworzKopiePrzyStarcie() {
    bool udana = false;
    // The copy call reports success through `udana` and returns a report, which is appended to the
    // warning.
    const QString raport = fDB->UtworzKopieBazyDanych(opcje->FolderKopiiDanych(), &udana);
    // A made copy is not announced; one that should have been made and was not is.
    if (!udana && fDB->Kolekcje() && fDB->Kolekcje()->KolekcjeZawierajaDane())
        PokazUwage(QStringLiteral("Nie udało się utworzyć kopii bazy danych przy uruchomieniu programu. Wcześniejsze "
                                  "kopie pozostały nienaruszone.\r\r") +
                   raport);
}

void TFormGlowny::PodlaczPrzyciski() {
    // Enables a ribbon button found by name and connects its click. A name with no button on the
    // ribbon is skipped, and its action is never connected.
    auto wlacz = [this](const QString& nazwa, auto&& akcja) {
        if (QToolButton* p = Przycisk(nazwa)) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, akcja);
        }
    };
    wlacz(QStringLiteral("btn_Kasomir_Ustawienia"), [this] { UstawieniaClick(); });
    wlacz(QStringLiteral("btn_Kasomir_OProgramie"), [this] { PokazOProgramie(); });

    const std::pair<const char*, QString> linki[] = {
        {"btn_Kasomir_StronaWWW", Program::StronaProgramu},
        {"btn_Kasomir_OcenProgram", Program::StronaProgramu},
        {"btn_Kasomir_SkomentujProgram", Program::StronaProgramu + QStringLiteral("#comment-form")},
        {"btn_Kasomir_ZglosBlad", Program::StronaKontaktowa},
        {"btn_Kasomir_DodajPlusik", Program::StronaSpolecznosciowa1},
        {"btn_Kasomir_PolubNaFacebooku", Program::StronaSpolecznosciowa2},
        {"btn_Kasomir_Odwdziecz", Program::StronaWsparcia},
        {"btn_Kasomir_HistoriaWersji", Program::StronaHistoriiWersji},
        {"btn_Kasomir_Licencja", Program::StronaLicencji},
        {"btn_Zestawienia_Ksiazki", Program::StronaZestawien + QStringLiteral("ksiazki/")},
        {"btn_Zestawienia_KartyKredytowe", Program::StronaZestawien + QStringLiteral("karty-kredytowe/")},
        {"btn_Zestawienia_KredytySamochodowe", Program::StronaZestawien + QStringLiteral("kredyty-samochodowe/")},
        {"btn_Zestawienia_KredytyHipoteczne", Program::StronaZestawien + QStringLiteral("kredyty-hipoteczne/")},
        {"btn_Zestawienia_KredytyGotowkowe", Program::StronaZestawien + QStringLiteral("kredyty-gotowkowe/")},
        {"btn_Zestawienia_LokatyBankowe", Program::StronaZestawien + QStringLiteral("lokaty/")},
        {"btn_Zestawienia_KontaOszczednosciowe", Program::StronaZestawien + QStringLiteral("konta-oszczednosciowe/")},
        {"btn_Zestawienia_KontaOsobiste", Program::StronaZestawien + QStringLiteral("konta-osobiste/")},
    };
    for (const auto& [nazwa, adres] : linki) {
        // A structured binding cannot be captured by a lambda before C++20, so the address is
        // copied into a local that the lambda captures by value.
        const QString a = adres;
        wlacz(QString::fromUtf8(nazwa), [a] { OtworzAdresWWW(a); });
    }
}

// Returns null when the ribbon has no button with that name; callers check for it.
QToolButton* TFormGlowny::Przycisk(const QString& nazwa) const { return ribbonGlowny->Przycisk(nazwa); }

// ---- settings applied to the window -------------------------------------------------------------

void TFormGlowny::UstawStartowyWidok() {
    if (!opcje) return;
    // The remember and snap settings are applied on every call, including after the options
    // dialog. The rest runs only during startup.
    fPolozenie->UstawPamietaj(opcje->PamietajPolozenieOkna());
    fPolozenie->UstawPrzyciagaj(opcje->PrzyciagajOknoDoKrawedziEkranu());
    if (!trwaPobieranieDanych) return;

    if (QAction* a = ribbonGlowny->Pozycja(QStringLiteral("mi_PokazujPlanowaneWydatki")))
        a->setChecked(opcje->PokazujPlanowaneWydatki());
    if (QAction* a = ribbonGlowny->Pozycja(QStringLiteral("mi_PokazujPlanowanePrzychody")))
        a->setChecked(opcje->PokazujPlanowanePrzychody());
    if (QAction* a = ribbonGlowny->Pozycja(QStringLiteral("mi_PokazujLokatyWOszczednosciach")))
        a->setChecked(opcje->PokazujLokatyWOszczednosciach());

    if (fDB && fDB->Kolekcje()) {
        // An empty expense or income collection forces view 1 for that table.
        if (!fDB->Kolekcje()->KolekcjaZawieraWydatki()) opcje->SetWydatkiWidok(1);
        if (!fDB->Kolekcje()->KolekcjaZawieraPrzychody()) opcje->SetPrzychodyWidok(1);
    }
    const int indeks = opcje->ActivePageIndex();
    // A stored page outside the data pages falls back to Wydatki.
    const int strona = StronaDanych(indeks) ? indeks : StronyWstazki::Wydatki;
    // When the stored page is already active, the handler is called directly instead of setting
    // the page again.
    if (ribbonGlowny->AktywnaStrona() == strona) ribbonGlownyChange(strona);
    else ribbonGlowny->UstawAktywnaStrone(strona);

    // The window position is restored last, after the start page is chosen.
    fPolozenie->Przywroc();
}

void TFormGlowny::ribbonGlownyChange(int strona) {
    // Index 0 is null, and only data-page numbers reach the lookup, because of the StronaDanych
    // check below.
    static const char* const kPrzyciskiStron[] = {nullptr, "btn_Wydatki", "btn_Przychody", "btn_Oszczednosci", "btn_Osoby"};
    // The page's button is clicked when no table is shown yet, or when the option to change the
    // data on tab switches is on. A disabled button is never clicked.
    if (fDB && StronaDanych(strona) &&
        (fDB->WyswietlanaTabela() == Pusta || (opcje && opcje->PrzechodzacMiedzyZakladkamiZmieniajDane()))) {
        QToolButton* p = Przycisk(QString::fromUtf8(kPrzyciskiStron[strona]));
        if (p && p->isEnabled()) p->click();
    }
    // Only data pages are remembered, so the stored start page is a data page or falls back at
    // startup.
    if (opcje && StronaDanych(strona)) opcje->SetActivePageIndex(strona);
    if (fWidokiWpisow) fWidokiWpisow->UstawDostepnoscPrzyciskow();
    // The standing-order check runs only on the data pages.
    WlaczTimerZlecenStalych(StronaDanych(strona));
}

// ---- the standing-order timer -------------------------------------------------------------------

void TFormGlowny::WlaczTimerZlecenStalych(bool wlacz) {
    if (!wlacz) {
        tmr_ZleceniaStale->stop();
        return;
    }
    // The check first runs once the window has been shown.
    if (!fPokazano) return;
    // No check runs without a database or while no table is shown.
    if (!fDB || fDB->WyswietlanaTabela() == Pusta) return;
    if (!StronaDanych(ribbonGlowny->AktywnaStrona())) return;
    tmr_ZleceniaStale->start();
}

void TFormGlowny::tmr_ZleceniaStaleTimer() {
    // Without a database the timer stops itself for good.
    if (!fDB) {
        tmr_ZleceniaStale->stop();
        return;
    }
    fZlecenia->SprawdzZlecenia();
    // Later checks come once a minute.
    tmr_ZleceniaStale->setInterval(60000);
}

// ---- first showing ------------------------------------------------------------------------------

void TFormGlowny::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // FormShow runs only on the first show, not when the window is shown again.
    if (!fPokazano) {
        fPokazano = true;
        FormShow();
    }
}

void TFormGlowny::FormShow() {
    // The update check starts only when database creation succeeded.
    if (fSprawdzanieAktualizacji && fUruchomiony) fSprawdzanieAktualizacji->Rozpocznij();
    WlaczTimerZlecenStalych(false);
    if (opcje && (opcje->InformujOPlanowanychPlatnosciachPoTerminie() || opcje->InformujOLokatachPoTerminie()))
        tmr_SprawdzCzySaZaleglosci->start();
    WlaczTimerZlecenStalych(true);
}

// ---- closing ------------------------------------------------------------------------------------

void TFormGlowny::closeEvent(QCloseEvent* e) {
    // -1 stands for "no dialog shown", which lets the window close.
    int wynik = -1;
    // The dialog appears only when collections exist and some table is unsaved. The standing-order
    // timer is paused while it is open.
    if (fDB && fDB->Kolekcje() && !fDB->GetTabeleZapisane()) {
        WlaczTimerZlecenStalych(false);
        TFormKomunikat komunikat(*this, this);
        komunikat.UstawWynik(-1);
        komunikat.UstawPrzyciski();
        PokazModalnie(komunikat);
        wynik = komunikat.Wynik();
    }
    // Only kNieZamykaj keeps the window open. Any other answer, including -1, accepts the close.
    if (wynik == TFormKomunikat::kNieZamykaj) {
        e->ignore();
        WlaczTimerZlecenStalych(true);
    } else {
        e->accept();
    }
    // The settings reach the store at every closing attempt, also a cancelled one: all of them
    // in one write of the store, which waits for the disk once instead of once a value.
    TPartiaZapisowRejestru partia;
    // The options are saved even when the close was cancelled above.
    if (opcje) opcje->ZapiszUstawieniaDoRejestru();
    fPolozenie->Zapisz();
    // Zatwierdz commits the writes made since `partia` was created.
    partia.Zatwierdz();
}

bool TFormGlowny::TabelaNiezapisana(TTabele tabela) const {
    // False when there is no database or no collections.
    return fDB && fDB->Kolekcje() && fDB->Kolekcje()->ZmienionoINiezapisano(tabela);
}

// With no database, everything counts as saved.
bool TFormGlowny::WszystkieZapisane() const { return !fDB || fDB->GetTabeleZapisane(); }

QString TFormGlowny::EtykietyNiezapisanychTabel() const { return fDB ? fDB->GetEtykietyNiezapisanychTabel() : QString(); }

void TFormGlowny::ZapiszTabele(TTabele tabela) {
    if (!fDB) return;
    // Nothing is saved while no database exists.
    fZapis->Zapisz(tabela);
    // After an order list is saved the next check comes a second later (once the timer runs
    // again; it stays paused while the closing dialog is open).
    if (tabela == ZleceniaStaleWydatki || tabela == ZleceniaStalePrzychody) tmr_ZleceniaStale->setInterval(1000);
}

// ---- destruction --------------------------------------------------------------------------------

void TFormGlowny::ZamknijPlikDanych() {
    // Both timers stop before the file closes, so no check runs against a closed database.
    tmr_ZleceniaStale->stop();
    tmr_SprawdzCzySaZaleglosci->stop();
    if (fDB) fDB->DataBase().Zamknij();
}

// Every reset that may throw is wrapped, because an exception escaping a noexcept function calls
// std::terminate.
void TFormGlowny::FormDestroy() noexcept {
    try {
        WyczyscGrid();
    } catch (...) {
    }
    // The add-on manager goes before the database it hands to the add-ons.
    fDodatki.reset();
    try {
        opcje.reset();
    } catch (...) {
    }
    // The shared pointer is set to null before the database it points to is freed.
    gBaza = nullptr;
    try {
        fDB.reset();
    } catch (...) {
    }
    indexyWierszyTylkoDoOdczytu.clear();
    key.clear();
}

void TFormGlowny::WyczyscGrid() {
    // Once the views object exists it does the clearing; the grid is cleared directly only before
    // that, such as during FormCreate's early call.
    if (fWidoki) {
        fWidoki->WyczyscGrid();
        return;
    }
    grid_Glowny->WyczyscHooki();
    grid_Glowny->Wyczysc();
}

void TFormGlowny::PokazTabele(TTabele tabela) { fWidoki->PokazTabele(tabela); }

// ---- status bar ---------------------------------------------------------------------------------

void TFormGlowny::OdswiezPasekStanu() {
    // While refreshing is suspended the bar is left as it is.
    if (OdswiezenieWstrzymane()) return;
    // Once the entry views exist they fill the status bar themselves. The code below serves only
    // before that.
    if (fWidokiWpisow) {
        fWidokiWpisow->OdswiezPasekStanu();
        return;
    }
    statBar->Wyczysc();
    // Panel 0 carries the missing-data message or the shown table's caption in capitals. An empty
    // caption leaves the panel blank.
    if (!fDB || !fDB->Kolekcje()) {
        statBar->UstawTekst(0, QStringLiteral(" Nie można pobrać danych z bazy, nie znaleziono pliku z danymi."));
    } else if (TPlikiDB* pliki = fDB->PlikiDB()) {
        const QString tytul = pliki->PobierzCaptionTabeli(fDB->WyswietlanaTabela());
        if (!tytul.isEmpty()) statBar->UstawTekst(0, QStringLiteral(" Wyświetlana tabela: ") + tytul.toUpper());
    }
    // Panel 4 holds the clock, the only panel the status-bar timer updates.
    statBar->UstawTekst(4, TekstZegaraPaskaStanu(Zegar::Teraz()));
    statBar->DopasujPanele();
}

void TFormGlowny::tmrStatBarTimer() {
    statBar->UstawTekst(4, TekstZegaraPaskaStanu(Zegar::Teraz()));
    statBar->DopasujPanele();
}

// ---- data-location warnings ---------------------------------------------------------------------

void TFormGlowny::SprawdzPolozenieDanych() {
    if (!opcje || !opcje->SprawdzajPolozenieBazyDanych()) return;
    // The standing-order timer stays paused while the warnings are open and resumes at the end.
    WlaczTimerZlecenStalych(false);
    QString gdzie;
    // The button's current caption is used, so the hint names the button as it appears on the
    // ribbon.
    if (QToolButton* p = Przycisk(QStringLiteral("btn_Kasomir_GdzieSaMojeDane"))) gdzie = p->text();
    const QString ostatniaLinia = QStringLiteral("Nie wiesz gdzie znajdują się Twoje dane i jak je przenieść, kliknij na "
                                                 "zakładce ") +
                                  ribbonGlowny->TytulStrony(StronyWstazki::Kasomir) + QStringLiteral(" -> ") + gdzie;
    const QString plik = opcje->DBPath();
    // The two checks are independent, so both warnings can appear one after the other.
    if (NaDyskuSystemowym(plik)) {
        PokazUwage(QStringLiteral("Dane programu \"") + Program::Tytul +
                   QStringLiteral("\" znajdują się na tym samym dysku/partycji co system operacyjny.") + kCRLF +
                   QStringLiteral("Jest to niedozwolone, ponieważ przy awarii systemu dane mogą zostać utracone.") + kCRLF +
                   QStringLiteral("Aby nie oglądać ponownie tego komunikatu przenieś plik z danymi na inny dysk/partycję.") +
                   kCRLF + ostatniaLinia);
    }
    if (WFolderzeProgramu(plik, FolderProgramu())) {
        PokazUwage(QStringLiteral("Dane programu \"") + Program::Tytul +
                   QStringLiteral("\" znajdują się w tym samym folderze (lub podfolderze) co program.") + kCRLF +
                   QStringLiteral("Jest to niedozwolone, ponieważ podczas ręcznej aktualizacji programu dane mogą zostać "
                                  "utracone.") +
                   kCRLF +
                   QStringLiteral("Aby nie oglądać ponownie tego komunikatu przenieś plik z danymi w inne miejsce, najlepiej "
                                  "na inny dysk/partycję.") +
                   kCRLF + ostatniaLinia);
    }
    WlaczTimerZlecenStalych(true);
}

// ---- options ------------------------------------------------------------------------------------

void TFormGlowny::UstawieniaClick() {
    if (!opcje) return;
    WlaczTimerZlecenStalych(false);
    TFormOpcje dialog(this);
    dialog.UstawTrybOpcji();
    dialog.WczytajOpcje(*opcje);
    dialog.WypelnijModuly(ZnaneModuly());
    // A cancelled dialog changes nothing except resuming the timer.
    if (PokazModalnie(dialog) != QDialog::Accepted) {
        WlaczTimerZlecenStalych(true);
        return;
    }
    dialog.ZapiszOpcje(*opcje);
    if (fDB) fDB->SetPokazujLokatyWOszczednosciach(opcje->PokazujLokatyWOszczednosciach());

    bool restart = false;
    const QString nowyPlik = dialog.ZwracanaSciezka();
    // Paths are compared ignoring case, so a new path that differs only in case is not treated as
    // a change.
    if (!nowyPlik.isEmpty() && nowyPlik.compare(opcje->DBPath(), Qt::CaseInsensitive) != 0) {
        // The path is switched only when every table is saved. Otherwise an error lists the
        // unsaved tables and the old path stays.
        if (!fDB || fDB->GetTabeleZapisane()) {
            opcje->SetDBPath(nowyPlik);
            restart = true;
        } else {
            PokazBlad(QStringLiteral("Plik bazy danych nie został poprawnie zmieniony !!!\r\nJedna (lub więcej) tabela nie "
                                     "jest zapisana.\r\nNiezapisane tabele to: ") +
                      fDB->GetEtykietyNiezapisanychTabel() + QStringLiteral(".") + QStringLiteral("\r") +
                      QStringLiteral("Zapisz najpierw wszystkie tabele po czym ponownie próbuj zmienić ścieżkę do bazy "
                                     "danych. ") +
                      QStringLiteral("Najlepiej zapisz wszystkie dokonane zmiany, dla pewności zamknij program a następnie "
                                     "uruchom go ponownie. Nie wprowadzaj żadnych zmian, przejdź niezwłocznie do ustawień "
                                     "i wówczas zmień ścieżkę do bazy danych."));
        }
    }
    // The options are written even when the path change was refused.
    opcje->ZapiszUstawieniaDoRejestru();
    // UstawStartowyWidok is past startup here, so it only reapplies the remember and snap
    // settings.
    UstawStartowyWidok();
    // A changed path needs a restart, so the window closes after the notice and the timer is not
    // resumed.
    if (restart) {
        PokazInformacje(QStringLiteral("Zmienił się plik bazy danych, program musi być ponownie uruchomiony.\r\nPo kliknięciu "
                                       "przycisku OK nastąpi samoczynne zamknięcie programu ") +
                        Program::Tytul);
        close();
        return;
    }
    OdswiezPasekStanu();
    WlaczTimerZlecenStalych(true);
}

void TFormGlowny::PokazOProgramie() {
    TF_About okno(this);
    PokazModalnie(okno);
}
