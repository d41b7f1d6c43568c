#pragma once
// The limits add-on: the monthly and yearly maxima of every expense category for one year
// (table Ograniczenia, one limit per category and year), with a copy of the previous year's
// limits.  Changes are written through the program's saving layer.

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TKolekcjeDanych;
class TProjektDB;

struct TWierszOgraniczenia {
    int IdKategorii = -1;
    QString Kategoria;
    double MaxMiesiac = 0.0;
    double MaxRok = 0.0;
    friend bool operator==(const TWierszOgraniczenia&, const TWierszOgraniczenia&) = default;
};

// One row per visible expense category (and per hidden one that has a limit in the year),
// sorted by description, with the maxima of the year's limit (0 without one).
std::vector<TWierszOgraniczenia> WierszeOgraniczen(TKolekcjeDanych& k, int rok);
// Brings the year's limits to the rows: a new limit for a row with a maximum, changed maxima
// for an existing one, deletion of a limit whose maxima both became 0; the first limit of a
// category and year is the one kept, any further one is deleted.  True when something changed.
bool ZastosujOgraniczenia(TKolekcjeDanych& k, int rok, const std::vector<TWierszOgraniczenia>& wiersze);

class TFormOgraniczenia : public QDialog {
    Q_OBJECT
public:
    TFormOgraniczenia(TProjektDB& baza, QWidget* rodzic = nullptr);

    // The year shown; loads its limits.
    void WczytajRok(int rok);
    int Rok() const { return fRok; }
    // The rows as shown (amounts read tolerantly); `blad` gets the reason when a cell is wrong.
    bool Odczytaj(std::vector<TWierszOgraniczenia>& wiersze, QString& blad) const;
    // Writes the shown year; false when nothing could be written.
    bool Zapisz();
    // Puts the previous year's maxima into the table (written with "Zapisz").
    bool KopiujZPoprzedniegoRoku();
    bool Zmieniono() const;

    QSpinBox* sp_Rok;
    QTableWidget* grid_Ograniczenia;
    QLabel* lbl_Suma;
    QPushButton* btn_Zapisz;
    QPushButton* btn_Kopiuj;
    QPushButton* btn_Zamknij;

    void reject() override;

private:
    void Pokaz(const std::vector<TWierszOgraniczenia>& wiersze);
    void PoliczSumy();
    bool ZapytajOZapis();

    TProjektDB& fBaza;
    int fRok = 0;
    std::vector<TWierszOgraniczenia> fWczytane;
    bool fWypelnianie = false;
};
