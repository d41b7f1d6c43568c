#pragma once
// The unsaved-tables dialog shown when the main window closes while some table is not saved.
// Its result is -1 until a button sets it: 2 keeps the program running, 8 lets it close.

#include "records/WlasneTypyDanych.h"

#include <QDialog>

class QLabel;
class QPushButton;

// What the dialog needs to know about the tables and how it saves one of them.
class IStanTabel {
public:
    virtual ~IStanTabel() = default;
    // The table's list holds changes that are not saved.
    virtual bool TabelaNiezapisana(TTabele tabela) const = 0;
    // Every table is saved.
    virtual bool WszystkieZapisane() const = 0;
    // The captions of the unsaved tables, as the status texts show them.
    virtual QString EtykietyNiezapisanychTabel() const = 0;
    // Runs the save command of one table, with its questions and its report.
    virtual void ZapiszTabele(TTabele tabela) = 0;
};

class TFormKomunikat : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNieZamykaj = 2;
    static constexpr int kZamknij = 8;

    explicit TFormKomunikat(IStanTabel& stan, QWidget* rodzic = nullptr);

    int Wynik() const { return fWynik; }
    void UstawWynik(int wynik) { fWynik = wynik; }
    // Enables each save button exactly when its table is unsaved and rebuilds the label.
    void UstawPrzyciski();
    // Saves one table (or, for Pusta, every unsaved table in the fixed order) and refreshes.
    void ZapiszZawartoscKolekcjiWOknieKomunikatow(TTabele tabela);

    // Esc or closing the frame means "do not close the program", never "close without saving".
    void reject() override;

    QLabel* lbl_NiezapisaneTabele;
    QPushButton* sbtn_ZapiszWydatki;
    QPushButton* sbtn_ZapiszPrzychody;
    QPushButton* sbtn_Oszczednosci;
    QPushButton* sbtn_ZapiszZleceniaStale;
    QPushButton* sbtn_ZapiszKatWydatkow;
    QPushButton* sbtn_ZapiszKatPrzychodow;
    QPushButton* sbtn_ZapiszKatOszczednosci;
    QPushButton* sbtn_ZapiszOsoby;
    QPushButton* sbtn_Anuluj;
    QPushButton* sbtn_ZamknijProgram;
    QPushButton* sbtn_ZapiszWszystkie;

private:
    void ZapiszStrzezone(QPushButton* przycisk, TTabele tabela);
    void ZapiszSlownik(QPushButton* przycisk, TTabele tabela);
    void ZapiszWszystkie();
    bool ZleceniaNiezapisane() const;
    void OdswiezEtykiete();

    IStanTabel& fStan;
    int fWynik = -1;
};
