#pragma once
// The deposits manager: the user's deposits and the bank deposit offers, each listed with add,
// edit and delete; a deposit can be ended, returning its amount and profit to a savings entry.
// Deposits and offers are written into the data file at once; the money moved through savings
// entries stays in memory (the savings flagged unsaved) for the program to save when the
// manager returns, and ending a deposit leaves its profit to be booked as an income.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TKolekcjeDanych;
class TProjektDB;

class TFormLokaty : public QDialog {
    Q_OBJECT
public:
    explicit TFormLokaty(TProjektDB& db, QWidget* rodzic = nullptr);

    // Refills both lists from the collections.
    void Odswiez();

    // Commands of the buttons (each on the selected row).
    void DodajLokate();
    void EdytujLokate();
    void ZakonczWybranaLokate();
    void UsunLokate();
    void DodajOferte();
    void EdytujOferte();
    void UsunOferte();

    // Columns of the deposits list.
    static QStringList TytulyLokat();
    static QStringList TytulyOfert();

    QTabWidget* pgc_Zakladki;
    QTableWidget* grid_Lokaty;
    QTableWidget* grid_Oferty;
    QLabel* lbl_Podsumowanie;
    QPushButton* btn_DodajLokate;
    QPushButton* btn_EdytujLokate;
    QPushButton* btn_ZakonczLokate;
    QPushButton* btn_UsunLokate;
    QPushButton* btn_DodajOferte;
    QPushButton* btn_EdytujOferte;
    QPushButton* btn_UsunOferte;
    QPushButton* btn_Zamknij;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The last column of a list fills the width left, but never shrinks below its title and
    // cells: when the columns need more than the width, the list scrolls instead.
    static void DopasujKolumny(QTableWidget* lista);
    // Writes deposits and offers into the data file; false (after the box) when that failed,
    // the changes then stay in memory.
    bool Zapisz();
    int IdWybranego(QTableWidget* lista) const;
    void UstawPrzyciski();
    TKolekcjeDanych& K() const;

    TProjektDB& fDb;
};
