#pragma once
// The dialogs that add a savings entry (TFormDodajOszczednosci) and a person (TFormDodajOsoby),
// each a load/store pair over its value object.

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace FormDodaj {
class TDataICzas;
}

struct TDaneOszczednosci {
    struct TKategoria {
        QString opis;
        bool moznaZaplacic = false;
        bool charakterDlugu = false;
    };
    QList<TKategoria> kategorie;  // savings categories without an entry yet
    QString kategoria;
    QStringList typy;             // the labels of the savings kinds
    QString typ;                  // the chosen label (empty: none)
    QString kwota;
    bool zero = false;            // "the balance is zero" box
    QDateTime kiedy;
    QString komentarz;
    int maksDlugoscKwoty = 15;
    double maksWartosc = 999999999.99;
};

class TFormDodajOszczednosci : public QDialog {
    Q_OBJECT
public:
    explicit TFormDodajOszczednosci(QWidget* rodzic = nullptr);

    void Wczytaj(const TDaneOszczednosci& dane);
    TDaneOszczednosci Dane() const;
    void accept() override;

    QComboBox* cb_Rodzaj;
    QLabel* lbl_MoznaZaplacic;
    QLabel* lbl_CharakterDlugu;
    QComboBox* cb_Typ;
    QLineEdit* e_Kwota;
    QCheckBox* chk_Zero;
    FormDodaj::TDataICzas* dt_Kiedy;
    QLineEdit* e_Komentarz;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void ZmienionoRodzaj();
    void OdswiezOK();

    QList<TDaneOszczednosci::TKategoria> fKategorie;
    QStringList fTypy;
};

struct TDaneOsoby {
    QString imie;
    QString nazwisko;
    QString pseudonim;
    QString adres;
    QString telefon;
};

class TFormDodajOsoby : public QDialog {
    Q_OBJECT
public:
    explicit TFormDodajOsoby(QWidget* rodzic = nullptr);

    void Wczytaj(const TDaneOsoby& dane);
    TDaneOsoby Dane() const;

    QLineEdit* e_Imie;
    QLineEdit* e_Nazwisko;
    QLineEdit* e_Pseudonim;
    QLineEdit* e_Adres;
    QLineEdit* e_Telefon;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;

private:
    void OdswiezOK();
};
