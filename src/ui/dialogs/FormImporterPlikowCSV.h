#pragma once
// "Import danych z pliku CSV": a bank statement (CSV, MT940, camt.053, QIF or OFX, told by its
// content) in three grids — the file as read, the mapping of
// its columns to the fields of an entry, and the preview of what will be imported, which the user
// checks and corrects.  Everything it shows is worked out by TImportWyciagu (src/io); the window
// only displays it and writes the user's changes back.  Closing with "Importuj wybrane pozycje"
// runs the validation; the caller imports (Import() holds the checked rows).

#include "io/ImportWyciagu.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TEdytorSciezki;
class TKolekcjeDanych;
class TPolozenieOkna;

class TFormImporterPlikowCSV : public QDialog {
    Q_OBJECT
public:
    TFormImporterPlikowCSV(TKolekcjeDanych& kolekcje, QWidget* rodzic = nullptr);
    ~TFormImporterPlikowCSV() override;

    // The longest amount the user may type (program option).
    void UstawMaksymalnaDlugoscKwot(int n) { fMaksymalnaDlugoscKwot = n > 0 ? n : 15; }
    int MaksymalnaDlugoscKwot() const { return fMaksymalnaDlugoscKwot; }
    // Reads the file and shows it with its layout's mapping and the preview.
    void OtworzPlik(const QString& sciezka);

    TImportWyciagu& Import() { return *fImport; }
    // Adds a category of expenses or incomes through the program's own dialog and saves it; its
    // name, "" when none was added.  Unset: the file's categories can only be mapped.
    std::function<QString(TTabele)> DodajKategorie;
    bool AktualizujOszczednosci() const;

    // Validation; the window stays open when it finds something.
    void accept() override;

    // Preview columns.
    enum { kNr = 0, kWybor, kKwota, kKategoria, kOszczednosc, kKiedy, kKto, kKomentarz, kZalacznik, kUwagi, kPodpowiedz, kKolumn };

    TEdytorSciezki* e_CSVFilenameEdit;
    QLabel* lbl_Uklad;
    // The date order of a file whose dates read both ways (shown only for such a file).
    QLabel* lbl_KolejnoscDat;
    QComboBox* cb_KolejnoscDat;
    QSpinBox* spe_IloscWierszyNaglowka;
    QCheckBox* cb_ImportCSV_AutoAktualizujOszczednosci;
    QTableWidget* grid_PodgladZawartosciPliku;
    QTableWidget* grid_Wlasciwosci;
    QTableWidget* grid_Rachunki;
    // The file's categories the household lacks: each mapped, created or left to the proposal.
    QTableWidget* grid_KategoriePliku;
    QTableWidget* grid_Import_Podglad;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;
    QPushButton* btn_Pomoc;
    QMenu* pmenu_PodgladImportu;
    QMenu* pmenu_ZawartoscPliku;

    // The mapping controls of grid_Wlasciwosci.
    QComboBox* cb_Kwota;
    QComboBox* cb_Uznania;
    QComboBox* cb_Kategoria;
    QComboBox* cb_Oszczednosc;
    QComboBox* cb_Rachunek;
    QComboBox* cb_Kiedy;
    QComboBox* cb_FormatDaty;
    QComboBox* cb_Kto;
    QComboBox* cb_Komentarz;
    QLineEdit* e_KomentarzDalej;

    // Builds the preview again from the mapping (also "Odśwież zawartość danych do importu").
    void OdswiezPodglad();
    // Reads the file again ("Odśwież zawartość pliku", F5).
    void OdswiezPlik();

private:
    void ZbudujUklad();
    void ZbudujMenu();
    void PokazPlik();
    void WypelnijMapowanie();
    void MapowanieZmienione();
    void PokazRachunki();
    void PokazKategoriePliku();
    QString UtworzKategoriePliku(const QString& kategoria);
    // Reads a statement of MT940, camt.053, QIF or OFX; false for a CSV (or no file).
    bool OtworzWyciag(const QString& sciezka);
    void PokazPodglad();
    void PokazWiersz(int r);
    void KomorkaZmieniona(int wiersz, int kolumna);
    void ZaznaczWszystkie(int jak);
    void UsunWierszePliku(int jak);
    void OdswiezPrzycisk();
    void WybierzZalacznik(int wiersz);

    std::unique_ptr<TImportWyciagu> fImport;
    std::unique_ptr<TPolozenieOkna> fPolozenie;
    int fMaksymalnaDlugoscKwot = 15;
    bool fWypelniam = false;
    bool fNiepewnaKolejnosc = false;
    QString fSciezkaWyciagu;
};
