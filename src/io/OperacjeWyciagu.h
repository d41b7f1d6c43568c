#pragma once
// A statement as every format gives it: the operations a reader found in a file, before the
// import turns them into the rows of its preview.  The readers of MT940, camt.053, QIF and OFX
// fill these and know nothing of the household; the import knows nothing of the formats.
//
//   TWyciagPliku w = CzytajWyciag(bajty);            // the format told by content
//   if (!w.Blad.isEmpty()) …                         // refused: nothing is imported
//   for (const TOperacjaWyciagu& o : w.Operacje) …

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

enum class TFormatWyciagu {
    Nieznany,
    Csv,
    Mt940,
    Camt053,
    Qif,
    Ofx,
};

// "CSV", "MT940", "camt.053", "QIF", "OFX" ("" for Nieznany): the names the command line's
// --format takes (in any letter case) and the preview shows.
QString NazwaFormatu(TFormatWyciagu format);
// (Not FormatZNazwy: the export's formats have that name with the same argument.)
TFormatWyciagu FormatWyciaguZNazwy(const QString& nazwa);

// How a reader takes dates that read both ways (QIF's 01/02/2025): Sama decides from the file's
// values (a day above 12 tells), the others are the user's answer in the preview.
enum class TKolejnoscDaty {
    Sama,
    DzienMiesiac,
    MiesiacDzien,
};

struct TOpcjeWyciagu {
    TKolejnoscDaty KolejnoscDaty = TKolejnoscDaty::Sama;
};

// One operation of a statement.
struct TOperacjaWyciagu {
    // The booking (entry) date; the value date when the format gives only that.
    QDate Data;
    QDate DataWaluty;
    // Signed: below zero the money left the account.  MaKwote is false when the file gives no
    // amount that reads.
    bool MaKwote = false;
    double Kwota = 0.0;
    QString Waluta;  // ISO 4217 code, "" when the file does not say
    // The title or memo, in the order the file gives its parts (joined by a blank for the
    // comment).
    QStringList Opis;
    QString Kontrahent;
    QString RachunekKontrahenta;  // IBAN or number of the other party
    // The statement's own account: IBAN or number as the file writes it; a QIF account's name.
    QString Rachunek;
    // The bank's reference of the operation (OFX FITID, camt AcctSvcrRef, MT940 :61: bank
    // reference); "" when the format has none.
    QString Referencja;
    // The category the file gives (QIF L, a bank's own category); "" when none.
    QString KategoriaPliku;
    // A transfer to or from another account of the same file or household (QIF [Account]); the
    // other account's name, "" when this is no transfer.
    QString RachunekPrzelewu;
    bool Oczekujaca = false;  // not yet booked (camt PDNG)
    bool Storno = false;      // a reversal (MT940 RC/RD, camt RvslInd)
    // Where the operation starts in the file, 1-based, for messages.
    int Linia = 0;
};

// A file's statements.  Blad is the message that refuses the whole file (a statement that does
// not add up, a file that is no statement of its format); when it is set nothing is imported.
struct TWyciagPliku {
    TFormatWyciagu Format = TFormatWyciagu::Nieznany;
    QList<TOperacjaWyciagu> Operacje;
    // The accounts of the file, in order of appearance.
    QStringList Rachunki;
    QString Blad;
    // The file's dates read both ways and nothing in it told the order: the reader took
    // day/month; the preview asks the user.
    bool KolejnoscDatyNiepewna = false;
    // Things the user should know that do not stop the import (one line each).
    QStringList Uwagi;
};
