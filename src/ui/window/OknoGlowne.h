#pragma once
// The main window: the ribbon, the heading lines, the sheets "Tabela" and "Wykres", the tab
// strip under the grid, the information panel and the five-panel status bar, and the window's
// life: what it creates when it is made, what it starts when first shown, what it asks and
// saves when closed and what it frees when destroyed.

#include "records/WlasneTypyDanych.h"
#include "ui/dialogs/FormKomunikat.h"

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

// Removes every tab of the strip above the grid at once: a shown tab bar lays all its tabs out
// again after each change, which makes a hundred months' tabs cost seconds.  No currentChanged
// is sent on the way.
void UsunWszystkieZakladki(QTabBar* zakladki);

class TFormGlowny : public QMainWindow, private IStanTabel {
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
    // Pauses (false) or resumes (true) the standing-order check; resuming does nothing before the
    // window was first shown, while no database is open or while the grid shows no table.
    void WlaczTimerZlecenStalych(bool wlacz);
    // Applies the settings to the window (start page, views, window placement).
    void UstawStartowyWidok();
    // The warnings about a data file on the system's disk or inside the program's folder.
    void SprawdzPolozenieDanych();
    // The options dialog of the ribbon button "Ustawienia".
    void UstawieniaClick();
    // The ribbon page changed.
    void ribbonGlownyChange(int strona);
    // Refreshes the status bar (without a database: the "no data" text) and fits its panels.
    // While a TJednoOdswiezeniePaska of this window lives, the refresh waits for its end.
    void OdswiezPasekStanu();
    // One refresh of the status bar for a whole action: the steps of adding, editing or deleting
    // an entry each ask for one (after the mark, after the save, after the ids), and at a million
    // entries each adds the table up again.  The last one asked for is the one that counts, and
    // the status bar shows nothing in between, so it is done once, when the action ends.
    class TJednoOdswiezeniePaska {
    public:
        explicit TJednoOdswiezeniePaska(TFormGlowny& okno) : fOkno(okno) { ++fOkno.fWstrzymanyPasek; }
        ~TJednoOdswiezeniePaska();
        TJednoOdswiezeniePaska(const TJednoOdswiezeniePaska&) = delete;
        TJednoOdswiezeniePaska& operator=(const TJednoOdswiezeniePaska&) = delete;

    private:
        TFormGlowny& fOkno;
    };
    // Shows a table in the grid (the ribbon's table buttons; Widoki.h).
    void PokazTabele(TTabele tabela);

    // ---- parts of the window -------------------------------------------------------------------
    TOpcje* Opcje() const { return opcje.get(); }
    TProjektDB* DB() const { return fDB.get(); }
    TWstazka* Wstazka() const { return ribbonGlowny; }
    TPasekStanu* PasekStanu() const { return statBar; }
    QToolButton* Przycisk(const QString& nazwa) const;
    QTimer* TimerZlecenStalych() const { return tmr_ZleceniaStale; }
    QTimer* TimerZaleglosci() const { return tmr_SprawdzCzySaZaleglosci; }
    // The views of the grid: fills, guard, per-table behaviour.
    TWidoki* Widoki() const { return fWidoki.get(); }
    // Views of expenses and incomes, header menus, budget columns, status bar, ribbon state.
    TWidokiWpisow* WidokiWpisow() const { return fWidokiWpisow; }
    // Editing, adding and deleting entries.
    TWpisy* Wpisy() const { return fWpisy.get(); }
    // The analysis commands of the page "Analiza".
    TAnalizy* Analizy() const { return fAnalizy.get(); }
    // The report for the visible expenses.
    TRaportWydatkow* RaportWydatkow() const { return fRaportWydatkow; }
    // The calculators of the page "Narzędzia".
    TKalkulatory* Kalkulatory() const { return fKalkulatory; }
    // The add-ons, planned payments and budget reports.
    TDodatki* Dodatki() const { return fDodatki.get(); }
    // Bank deposits: the summary entry's menu item, the reminder, the calculator, the manager.
    TLokatyGlowne* Lokaty() const { return fLokaty.get(); }
    // The page "Baza danych", "Gdzie są moje dane" and "Kompresuj".
    TStronaBazyDanych* StronaBazyDanych() const { return fStronaBazyDanych; }
    // The currency rates and the converter of the page "Narzędzia".
    TKursyWalutGlowne* KursyWalut() const { return fKursyWalut; }
    // The update check started at the first showing, and the information panel it fills.
    TSprawdzanieAktualizacji* SprawdzanieAktualizacji() const { return fSprawdzanieAktualizacji; }
    bool TrwaPobieranieDanych() const { return trwaPobieranieDanych; }
    // The save command of every "Zapisz" (ZapisTabel.h).
    TZapisTabel* Zapis() const { return fZapis.get(); }
    // Categories and persons: adding, editing, ordering, deleting, the empty-list offers.
    TKategorie* Kategorie() const { return fKategorie.get(); }
    // Standing orders: their menu commands and the execution pass of the check.
    TZleceniaStale* Zlecenia() const { return fZlecenia; }
    // Transfers between savings, the balance date, the savings snapshot.
    TPrzelewy* Przelewy() const { return fPrzelewy; }

    // Saves one table as its "Zapisz" does: questions, save, report or error, buttons, the
    // displayed table shown again.
    void ZapiszTabele(TTabele tabela) override;

    // The settings key and root of the store.
    QString key;
    std::unique_ptr<TOpcje> opcje;
    int indexZaznaczonegoWiersza = -1;
    int indexZaznaczonejKolumny = -1;
    bool trwaPobieranieDanych = false;
    QColor kolorKomorekDoEdycji = QColor(210, 233, 255);
    QList<int> indexyWierszyTylkoDoOdczytu;

    // Widgets.
    TWstazka* ribbonGlowny;
    QLabel* lbl_Head;
    QLabel* lbl_Head2;
    QWidget* pnl_Informacje;
    QLabel* lbl_InfoTytul;
    QLabel* lbl_InfoWersja;
    QTabWidget* pgcntrl_Zakladki;
    QWidget* tab_Tabela;
    QWidget* tab_Wykres;
    // The chart sheet: chart_Glowny with "3D", the zoom buttons, scroll bars and read-out.
    TStronaWykresu* StronaWykresu;
    TWidokWykresu* chart_Glowny;
    TGrid* grid_Glowny;
    QTabBar* ts_Zakladki;
    QMenu* popMenu_Zakladki;
    TPasekStanu* statBar;
    QTimer* tmr_ZleceniaStale;
    QTimer* tmr_SprawdzCzySaZaleglosci;
    QTimer* tmrStatBar;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Status-bar refreshes held back by TJednoOdswiezeniePaska, and whether one was asked for.
    int fWstrzymanyPasek = 0;
    bool fPasekCzeka = false;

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
