#pragma once
// The options dialog.  Two modes: the program's options (every page, opened from the ribbon)
// and the first-run choice of the data file (only the data-file page, no page tabs), which runs
// in folder mode (no data file found: the user points at a folder) or in file mode (a data file
// was found: the user confirms it or points at another one).

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TEdytorSciezki;
class TOpcje;

// One add-on as the modules page lists it.
struct TOpisModulu {
    QString nazwa;
    QString opis;
    QString wersja;
    QString stronaWWW;
    bool zainstalowany = false;
};

class TFormOpcje : public QDialog {
    Q_OBJECT
public:
    // Page numbers.
    enum Strona {
        sOknoGlowne = 0,
        sPlikDanych,
        sBezpieczenstwo,
        sWyswietlanie,
        sKomunikaty,
        sZalaczniki,
        sAutozapis,
        sModuly,
    };

    explicit TFormOpcje(QWidget* rodzic = nullptr);

    // ---- modes ---------------------------------------------------------------------------------
    // Options mode: the first page is active and the location box is shown.
    void UstawTrybOpcji();
    // First-run mode: only the data-file page, no tabs, the password box cleared.
    void UstawTrybPierwszegoUruchomienia();
    // First-run folder mode: the user points at the folder the data file will be created in.
    void UstawTrybFolderu(const QString& folderPoczatkowy);
    // First-run file mode: the editor holds a data file that exists.
    void UstawTrybPliku(const QString& plik);
    bool TrybFolderu() const { return fTrybFolderu; }
    bool TrybPierwszegoUruchomienia() const;
    // Makes a page the current one.
    void PokazStrone(int strona);

    // ---- data ----------------------------------------------------------------------------------
    // Fills every control from the settings (the data-file editor gets DBPath).
    void WczytajOpcje(const TOpcje& opcje);
    // Copies every control back into the settings, except the data file (the caller decides
    // whether the change is allowed).
    void ZapiszOpcje(TOpcje& opcje) const;
    void WypelnijModuly(const QList<TOpisModulu>& moduly);
    // The data file the dialog answers: the chosen file, or the chosen folder + "DataFile.dat".
    const QString& ZwracanaSciezka() const { return fZwracanaSciezka; }
    // The tag (1, 2 or 3) of the selected income-use button; 2 when none is selected.
    int WidokWykorzystaniaPrzychodow() const;
    bool KliknietoOK() const { return fKliknietoOK; }

    // Runs the closing checks and closes with OK when they pass.
    void accept() override;

    // ---- controls ------------------------------------------------------------------------------
    // The list of pages at the left (the page "tabs") and the pages themselves.
    QListWidget* lb_Strony;
    QLabel* lbl_TytulStrony;
    QStackedWidget* pgcntrl_Opcje;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;
    // Main window page.
    QCheckBox* cb_PamietajPolozenieOkna;
    QCheckBox* cb_PrzyciagajOkno;
    QCheckBox* cb_PrzechodzacMiedzyZakladkami;
    QCheckBox* cb_JednaKopia;
    QRadioButton* rb_NiePokazuj;
    QRadioButton* rb_AktualnePrzychody;
    QRadioButton* rb_PrzychodyUbieglegoMiesiaca;
    // Data-file page.
    QLabel* lbl_SciezkaDoDanych;
    TEdytorSciezki* e_PlikDanych;
    TEdytorSciezki* e_FolderDanych;
    QCheckBox* cb_SprawdzajPolozenie;
    QLabel* lbl_Informacja;
    QCheckBox* cb_TworzKopie;
    QLabel* lbl_FolderKopii;
    TEdytorSciezki* e_FolderKopii;
    // Security page.
    QCheckBox* cb_ZabezpieczHaslem;
    QLabel* lbl_Haslo;
    QLineEdit* e_Haslo;
    QLabel* lbl_Potwierdz;
    QLineEdit* e_PotwierdzHaslo;
    QLabel* lbl_WielkoscLiter;
    QCheckBox* cb_PokazZnaki;
    QLabel* lnk_SilaHasla;
    QLabel* lbl_ResetHasla;
    QLabel* lnk_ResetHasla;
    // Display page.
    QCheckBox* cb_PokazujPlanowaneWydatki;
    QCheckBox* cb_PokazujPlanowanePrzychody;
    QCheckBox* cb_PokazujLokaty;
    // Messages page.
    QCheckBox* cb_InformujOPlanowanychPlatnosciach;
    QCheckBox* cb_InformujOLokatach;
    // Attachments page.
    TEdytorSciezki* e_FolderZalacznikow;
    // Auto-save page.
    QCheckBox* cb_AutozapisWszystkie;
    QCheckBox* cb_AutozapisWydatki;
    QCheckBox* cb_AutozapisPrzychody;
    QCheckBox* cb_AutozapisOszczednosci;
    QLabel* lbl_AutozapisWydatki;
    QLabel* lbl_AutozapisPrzychody;
    QLabel* lbl_AutozapisOszczednosci;
    // Modules page.
    QTreeWidget* lv_Moduly;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* ZbudujStroneOknaGlownego();
    QWidget* ZbudujStronePlikuDanych();
    QWidget* ZbudujStroneBezpieczenstwa();
    QWidget* ZbudujStroneWyswietlania();
    QWidget* ZbudujStroneKomunikatow();
    QWidget* ZbudujStroneZalacznikow();
    QWidget* ZbudujStroneAutozapisu();
    QWidget* ZbudujStroneModulow();

    void ZmianaHasla();
    void ZmianaKopii();
    void ZmianaAutozapisuWszystkich(bool zaznaczony);
    void ZmianaAutozapisuTabeli();
    void ZmianaPlikuDanych();
    void ZmianaFolderuDanych();
    void KlikniecieModulu(QTreeWidgetItem* pozycja, int kolumna);

    QButtonGroup* fWykorzystaniePrzychodow;
    QString fZwracanaSciezka;
    bool fTrybFolderu = false;
    bool fKliknietoOK = false;
};

// Opens an address in the default browser (through the hook tests may replace).
void OtworzAdresWWW(const QString& adres);
