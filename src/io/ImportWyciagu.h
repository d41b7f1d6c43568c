#pragma once
// The bank-statement import: from the table the CSV reader gives to a preview the user checks
// and corrects, to new expenses and incomes with the savings moved by them.
//
//   TImportWyciagu imp(*db->Kolekcje());
//   if (!imp.Slowniki().BladStartu().isEmpty()) …                 // nothing to import into
//   imp.UstawTabele(tabela, wiersze);     // as TCSVreader::Parsuj read them; layout recognised
//   imp.Ustawienia().Oszczednosc = …; imp.Ustawienia().Osoba = …;
//   imp.ZbudujPodglad();                                           // imp.Wiersze()
//   QStringList bledy = imp.Waliduj();                             // empty: may import
//   TWynikImportu w = imp.Importuj(folderZalacznikow);            // into the collections
//   imp.ZapiszImport(*db);                                         // one transaction
//
// A row of the preview is unchecked when it cannot or should not be imported: no amount (an
// operation still pending), an amount of 0, an amount or a date that does not read, an operation
// already in the data file, an account the user chose to skip, a row whose cells may have
// shifted (text after a closing quote, more or fewer cells than the header).  Its remarks say why.

#include "io/CzytnikCSV.h"
#include "io/OperacjeWyciagu.h"
#include "io/UkladyWyciagow.h"
#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_set>

class TKolekcjeDanych;
class TProjektDB;

// The lists the import offers and checks against: descriptions of the visible categories and
// persons and of the savings that can pay.
struct TSlownikiImportu {
    QStringList KategorieWydatkow;
    QStringList KategoriePrzychodow;
    QStringList Osoby;
    QStringList Oszczednosci;

    static TSlownikiImportu Z(TKolekcjeDanych& kolekcje);
    // The message that stops the import before its window opens; empty when all lists are there.
    QString BladStartu() const;
};

// The fixed values of the mapping and the import's options.
struct TUstawieniaImportu {
    QString Oszczednosc;
    QString Osoba;
    // The category of an operation for which neither the file nor the household's past proposes
    // one ("" leaves it empty for the user to choose).
    QString KategoriaWydatkow;
    QString KategoriaPrzychodow;
    // Statements of several accounts: account (as the file names it) -> savings description;
    // "" leaves that account's rows unchecked.  Accounts not named here get the savings that
    // fits the account best (see OszczednoscRachunku), else Oszczednosc.
    QMap<QString, QString> OszczednosciRachunkow;
    bool AktualizujOszczednosci = false;
};

// Why a row is unchecked or what the user should look at.
enum TUwagaImportu : unsigned {
    uBrakKwoty = 1u << 0,
    uZlaKwota = 1u << 1,
    uKwotaZero = 1u << 2,
    uBrakDaty = 1u << 3,
    uZlaData = 1u << 4,
    uDuplikat = 1u << 5,      // the same operation is in the data file
    uPodejrzenie = 1u << 6,   // a like operation a few days apart is in the data file
    uPominietyRachunek = 1u << 7,
    // The cells of the row may have shifted: a quote the writer misplaced or left out.
    uTekstZaCudzyslowem = 1u << 8,
    uInnaLiczbaKomorek = 1u << 9,
    // Statements of MT940, camt.053, QIF and OFX.
    uOczekujaca = 1u << 10,          // not yet booked by the bank
    uStorno = 1u << 11,              // a reversal: shown as such, checked
    uPrzelew = 1u << 12,             // a transfer between two savings: checked
    uDrugaStronaPrzelewu = 1u << 13, // the other account's side of a transfer another row makes
    uKategoriaPliku = 1u << 14,      // the file's category is none of the household's: checked
    // The amount is in another currency than the household's złoty: taken as it stands it would
    // be wrong, so the user decides (and may correct the amount).
    uInnaWaluta = 1u << 15,
};
// The remarks that tell something without keeping the row from being imported.
inline constexpr unsigned kUwagiInformacyjne = uStorno | uPrzelew | uKategoriaPliku;

struct TWierszImportu {
    int Wiersz = 0;  // the row of the file, 1-based as the file view numbers it
    bool Wybor = true;
    bool MaKwote = false;
    double Kwota = 0.0;
    QString Kategoria;
    // The category as first proposed (from the file, the memory or the past), to tell a
    // correction the next import should know about.
    QString KategoriaProponowana;
    // The category the file gives when it is none of the household's (a bank's own: "Żywność i
    // chemia domowa"); the proposal takes it as a hint.
    QString KategoriaBanku;
    // How sure the proposal is, 0–100 (100: the file names a household category); -1 when no
    // category was proposed (a row without an amount).
    int Pewnosc = -1;
    // Why the category was proposed ("jak 12 wcześniejszych: ŻABKA", "kategoria banku: Żywność").
    QString Powod;
    // The proposal was not sure enough: the row has the default category (or none) and the user
    // should look at it.
    bool SprawdzKategorie = false;
    QString Oszczednosc;
    bool MaDate = false;
    TDateTime Data;
    QString TekstDaty;  // the cell as the file holds it
    QString Osoba;
    QString Komentarz;
    QString Zalacznik;
    QString Rachunek;
    unsigned Uwagi = 0;
    // For a suspicion: the date of the like operation already in the file.
    TDateTime DataPodobnej;
    // For uInnaLiczbaKomorek: the cells of the row and of the header in the file.
    int Komorek = 0;
    int KomorekNaglowka = 0;
    // A transfer between two of the household's savings instead of an expense or income: the
    // other savings (money leaves Oszczednosc when Kwota is below 0, else it comes from there).
    // The row stays a transfer while its category is TekstPrzelewu(); another category makes it
    // an expense or income again.
    QString OszczednoscPrzelewu;
    // For uDrugaStronaPrzelewu: the row of the file that makes the transfer.
    int WierszPrzelewu = 0;
    // The file's category when the household has none of its name (uKategoriaPliku while the
    // user has not mapped it).
    QString KategoriaPliku;
    // The bank's reference of the operation (OFX FITID, …), "" when none.
    QString Referencja;
    // For uInnaWaluta: the currency the file gives.
    QString Waluta;

    bool JestPrzelewem() const { return !OszczednoscPrzelewu.isEmpty() && Kategoria == TekstPrzelewu(); }
    // "przelew na „Portfel”" / "przelew z „Portfel”": the category cell of a transfer.
    QString TekstPrzelewu() const;

    // The remarks as a short text ("brak kwoty", "już w bazie", …).
    QString OpisUwag() const;
};

// The outcome of an import.
struct TWynikImportu {
    int Dodano = 0;
    int Wydatki = 0;
    int Przychody = 0;
    int Przelewy = 0;
    // Filled when the import stopped midway (an attachment that could not be copied): the rows
    // before it stay added.
    QString Blad;
};

// Proposes categories from the household's own past.
class TPodpowiedziKategorii;

class TImportWyciagu {
public:
    explicit TImportWyciagu(TKolekcjeDanych& kolekcje);
    ~TImportWyciagu();
    TImportWyciagu(const TImportWyciagu&) = delete;
    TImportWyciagu& operator=(const TImportWyciagu&) = delete;

    const TSlownikiImportu& Slowniki() const { return fSlowniki; }
    // The lists read again (a category was added while the preview was open).
    void OdswiezSlowniki();

    // A new file: the table, and the mapping of its layout (a bank's, a remembered one or none).
    // `wiersze` is what the reader noticed about each row (TCSVreader::Parsuj); without it the
    // rows are not checked for shifted cells.
    void UstawTabele(TTablicaCSV tabela, QList<TWierszCSV> wiersze = {});
    // A statement of MT940, camt.053, QIF or OFX (ImportOperacji.cpp): its operations become a
    // table with a header of our own and a fixed mapping, so the file view and the preview work
    // as for a CSV; the rows also learn what only these formats tell (pending, reversal,
    // transfer, the bank's reference, the file's category).  A statement whose Blad is set must
    // not come here.
    void UstawWyciag(const TWyciagPliku& wyciag);
    // The format of the file shown: Csv unless UstawWyciag gave another.
    TFormatWyciagu Format() const { return fFormat; }
    // The categories of the file (QIF) that are none of the household's, in order of appearance.
    QStringList NieznaneKategoriePliku() const;
    // What the user chose for a category of the file: a household category of the row's kind, or
    // "" to leave the rows to the proposal.  Takes effect at the next ZbudujPodglad.
    QMap<QString, QString>& KategoriePliku() { return fKategoriePliku; }
    const TTablicaCSV& Tabela() const { return fTabela; }
    // The row of the header the mapping was recognised by (0-based), -1 when none.
    int WierszNaglowka() const { return fWierszNaglowka; }
    int LiczbaKolumn() const { return fTabela.isEmpty() ? 0 : static_cast<int>(fTabela.first().size()); }
    // Removes rows of the file view (its menu); the preview must be built again.
    void UsunWiersze(int od, int ile);

    TMapowanieWyciagu& Mapowanie() { return fMapowanie; }
    const TMapowanieWyciagu& Mapowanie() const { return fMapowanie; }
    TUstawieniaImportu& Ustawienia() { return fUstawienia; }
    const TUstawieniaImportu& Ustawienia() const { return fUstawienia; }

    // Accounts named by the rows to import, in order of appearance (empty without the column).
    QStringList Rachunki() const;
    // The savings an account's rows go to: the user's choice for that account, else the savings
    // that fits the account best: a savings named exactly as the account, then one whose number
    // (its last four digits, in its name or comment) the account shows, then the one with the
    // most words of its name in the account's name, then the longest name.  The chosen savings
    // (Ustawienia().Oszczednosc) takes the account unless another savings fits it better.
    QString OszczednoscRachunku(const QString& rachunek) const;

    // One preview row for every file row from the start row on.
    void ZbudujPodglad();
    QList<TWierszImportu>& Wiersze() { return fWiersze; }
    const QList<TWierszImportu>& Wiersze() const { return fWiersze; }

    // A category cell changed by the user; with `wszystkie`, every row whose category equals the
    // old text (ignoring letter case) takes the new one too.
    void ZmienKategorie(int indeks, const QString& nowa, bool wszystkie);

    // Unchecks the rows with amount 0, then checks the checked rows; the messages, each ending
    // with "\r", in the order of the checks.  Empty: the rows may be imported.
    QStringList Waliduj();

    // Adds the checked rows to the collections (incomes and expenses at the top of their lists)
    // and, when asked, moves the savings.  Attachments are copied into `folderZalacznikow`.
    // Remembers hand mappings and category corrections for the next file.
    TWynikImportu Importuj(const QString& folderZalacznikow);
    // Saves the savings, expenses and incomes the import changed in one transaction (a table it
    // did not touch is not written, even with changes of the user's own); the save report's lines
    // (empty when all was written).  When a check keeps back one of the imported records nothing
    // is written and the report says why.  Raises EBladBazy when nothing could be written.
    // `raportyTabel`, when given, receives the lines of each table whose report is not empty.
    QStringList ZapiszImport(TProjektDB& db, QList<QPair<TTabele, QStringList>>* raportyTabel = nullptr);

    // The message validation gives for an invalid category (also used by the window).
    static QString TekstZlejKategorii(const QString& kategoria, int wiersz);

private:
    void PolaczZBaza();
    // The statements' part of the preview and of the import (ImportOperacji.cpp).
    void UzupelnijZWyciagu();
    void DodajPrzelewy(TWynikImportu& wynik, int& liczba);
    void ZapamietajReferencje() const;
    // The savings that fits an account only when something in it fits (or the user chose it).
    QString OszczednoscPasujaca(const QString& rachunek) const;

    void ZaproponujKategorie();
    QString Komorka(int wiersz, int kolumna) const;

    TKolekcjeDanych& fKolekcje;
    TSlownikiImportu fSlowniki;
    TTablicaCSV fTabela;
    QList<TWierszCSV> fOpisyWierszy;  // one per row of fTabela, or none
    int fWierszNaglowka = -1;
    TMapowanieWyciagu fMapowanie;
    TMapowanieWyciagu fMapowanieUkladu;  // as recognised, to tell a hand-made change
    TUstawieniaImportu fUstawienia;
    QList<TWierszImportu> fWiersze;
    std::unique_ptr<TPodpowiedziKategorii> fPodpowiedzi;
    // The records the last import added or moved, to be written together, and the tables they
    // belong to: only those are saved, whatever else the user left unsaved.
    std::unordered_set<const void*> fDodane;
    TFormatWyciagu fFormat = TFormatWyciagu::Csv;
    QMap<QString, QString> fKategoriePliku;

    bool fZmienionoOszczednosci = false, fZmienionoWydatki = false, fZmienionoPrzychody = false;
};

// Comments compared after cleaning: the text a comment becomes in the data file, in lower case
// with single blanks.
QString KluczKomentarza(const QString& komentarz);
