#pragma once
// The main window: the ribbon, the heading lines, the sheets "Tabela" and "Wykres", the tab
// strip under the grid, the information panel and the five-panel status bar, and the window's
// life: what it creates when it is made, what it starts when first shown, what it asks and
// saves when closed and what it frees when destroyed.

#include "records/WlasneTypyDanych.h"
#include "ui/dialogs/FormKomunikat.h"
#include "ui/window/UslugiOkna.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QLabel;
class QMenu;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TGrid;
class TLokatyGlowne;
class TStronaBazyDanych;
class TKursyWalutGlowne;
class TSprawdzanieAktualizacji;
class TOpcje;
class TPasekStanu;
class TPolozenieOkna;
class TProjektDB;
class TWstazka;
class TWidoki;
class TWidokiWpisow;
class TZapisTabel;
class TZleceniaStale;
class TPrzelewy;
class TKategorie;
class TWpisy;
class TAnalizy;
class TKalkulatory;
class TRaportWydatkow;
class TStronaWykresu;
class TWidokWykresu;
class TDodatki;

// The program-wide reference to the database object (nullptr while there is none).
TProjektDB* BazaProgramu();

// True when the file (or, for a file not yet made, its folder) lies on the filesystem that
// holds the operating system ("/"), outside the user's home folder.
bool NaDyskuSystemowym(const QString& plik);
// True when the data file lies in the program's folder or below it (texts compared without
// regard to letter case, as the folder names are shown to the user).
bool WFolderzeProgramu(const QString& plikDanych, const QString& folderProgramu);

class TFormGlowny : public QMainWindow, public TUslugiOkna, private IStanTabel {
    Q_OBJECT
public:
    // Runs the creation sequence.  When it ends without a database, Uruchomiony() is false and
    // the program ends without showing the window.
    explicit TFormGlowny(QWidget* rodzic = nullptr);
    ~TFormGlowny() override;

    bool Uruchomiony() const { return fUruchomiony; }
    // After the window has closed for good: closes the data file (nothing is written to it any
    // more); the window and its data are freed later.
    void ZamknijPlikDanych();

    // Writes Path, Version, Name and FirstRun when the stored Path does not name this program.
    static void ZarejestrujProgram(const QString& klucz, const QString& sciezkaProgramu);

    // ---- life-cycle operations -----------------------------------------------------------------
    void WlaczTimerZlecenStalych(bool wlacz) override;
    // Applies the settings to the window (start page, views, window placement).
    void UstawStartowyWidok();
    // The warnings about a data file on the system's disk or inside the program's folder.
    void SprawdzPolozenieDanych();
    // The options dialog of the ribbon button "Ustawienia".
    void UstawieniaClick();
    // The ribbon page changed.
    void ribbonGlownyChange(int strona);
    // Without a database: the "no data" text; then the panels are fitted.
    void OdswiezPasekStanu() override;
    void PokazTabele(TTabele tabela) override;
    void ZapiszTabele(TTabele tabela) override;

    // ---- what the pages reach (UslugiOkna.h) ---------------------------------------------------
    QWidget* Okno() override { return this; }
    TProjektDB* DB() const override { return fDB.get(); }
    bool TrwaPobieranieDanych() const override { return trwaPobieranieDanych; }
    TWstazka* Wstazka() const override { return ribbonGlowny; }
    QToolButton* Przycisk(const QString& nazwa) const override;
    TPasekStanu* PasekStanu() const override { return statBar; }
    QTimer* TimerZlecenStalych() const override { return tmr_ZleceniaStale; }
    QTimer* TimerZaleglosci() const override { return tmr_SprawdzCzySaZaleglosci; }
    TZapisTabel* Zapis() const override { return fZapis.get(); }
    TWidoki* Widoki() const override { return fWidoki.get(); }
    TWidokiWpisow* WidokiWpisow() const override { return fWidokiWpisow; }
    TWpisy* Wpisy() const override { return fWpisy.get(); }
    TAnalizy* Analizy() const override { return fAnalizy.get(); }
    TKategorie* Kategorie() const override { return fKategorie.get(); }
    TDodatki* Dodatki() const override { return fDodatki.get(); }

    // ---- the other parts of the window ---------------------------------------------------------
    // The report for the visible expenses.
    TRaportWydatkow* RaportWydatkow() const { return fRaportWydatkow; }
    // The calculators of the page "Narzędzia".
    TKalkulatory* Kalkulatory() const { return fKalkulatory; }
    // Bank deposits: the summary entry's menu item, the reminder, the calculator, the manager.
    TLokatyGlowne* Lokaty() const { return fLokaty.get(); }
    // The page "Baza danych", "Gdzie są moje dane" and "Kompresuj".
    TStronaBazyDanych* StronaBazyDanych() const { return fStronaBazyDanych; }
    // The currency rates and the converter of the page "Narzędzia".
    TKursyWalutGlowne* KursyWalut() const { return fKursyWalut; }
    // The update check started at the first showing, and the information panel it fills.
    TSprawdzanieAktualizacji* SprawdzanieAktualizacji() const { return fSprawdzanieAktualizacji; }
    // Standing orders: their menu commands and the execution pass of the check.
    TZleceniaStale* Zlecenia() const { return fZlecenia; }
    // Transfers between savings, the balance date, the savings snapshot.
    TPrzelewy* Przelewy() const { return fPrzelewy; }

    // The settings key and root of the store.
    QString key;
    bool trwaPobieranieDanych = false;

    // Widgets (those the pages fill are in UslugiOkna.h).
    TWstazka* ribbonGlowny;
    QWidget* pnl_Informacje;
    QLabel* lbl_InfoTytul;
    QLabel* lbl_InfoWersja;
    TWidokWykresu* chart_Glowny;
    QMenu* popMenu_Zakladki;
    TPasekStanu* statBar;
    QTimer* tmr_ZleceniaStale;
    QTimer* tmr_SprawdzCzySaZaleglosci;
    QTimer* tmrStatBar;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Creation steps.
    void FormCreate();
    void PrzygotujOkno();
    void ZbudujUklad();
    void PodlaczPrzyciski();
    bool UtworzBaze();
    // The backup copy at start, when the settings ask for one.
    void UtworzKopiePrzyStarcie();
    // First showing.
    void FormShow();
    // Destruction.
    void FormDestroy() noexcept;

    void WyczyscGrid();
    void tmr_ZleceniaStaleTimer();
    void tmrStatBarTimer();
    void PokazOProgramie();

    // IStanTabel: what the unsaved-tables dialog asks of the window.
    bool TabelaNiezapisana(TTabele tabela) const override;
    bool WszystkieZapisane() const override;
    QString EtykietyNiezapisanychTabel() const override;

    std::unique_ptr<TProjektDB> fDB;
    std::unique_ptr<TWidoki> fWidoki;
    TWidokiWpisow* fWidokiWpisow = nullptr;  // a child of the window
    std::unique_ptr<TZapisTabel> fZapis;
    std::unique_ptr<TKategorie> fKategorie;
    std::unique_ptr<TWpisy> fWpisy;
    std::unique_ptr<TAnalizy> fAnalizy;
    TZleceniaStale* fZlecenia = nullptr;  // children of the window
    TRaportWydatkow* fRaportWydatkow = nullptr;
    TKalkulatory* fKalkulatory = nullptr;
    TPrzelewy* fPrzelewy = nullptr;
    std::unique_ptr<TDodatki> fDodatki;
    std::unique_ptr<TLokatyGlowne> fLokaty;
    TStronaBazyDanych* fStronaBazyDanych = nullptr;  // a child of the window
    TKursyWalutGlowne* fKursyWalut = nullptr;  // children of the window
    TSprawdzanieAktualizacji* fSprawdzanieAktualizacji = nullptr;
    TPolozenieOkna* fPolozenie = nullptr;
    bool fUruchomiony = false;
    bool fPokazano = false;
};
