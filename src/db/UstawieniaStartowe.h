#pragma once
// What the start wizard gathered, and its writing into the data file: the chosen expense,
// income and savings categories, the first person and the opening amounts of some savings.
//
// Writing is safe to repeat: a category, person or savings entry that the file already holds
// (from an earlier run that stopped half-way) is kept and not added again.

#include <QList>
#include <QString>
#include <QStringList>

class TProjektDB;

struct TUstawieniaStartowe {
    struct TKategoria {
        int pozycja = 0;  // place in the wizard's list, ticked or not (the id and weight of the new row)
        QString nazwa;
        bool moznaZaplacic = false;
        bool dlug = false;
    };
    struct TStan {
        QString nazwa;
        double kwota = 0.0;
    };
    QList<TKategoria> kategorieWydatkow;
    QList<TKategoria> kategoriePrzychodow;
    QList<TKategoria> kategorieOszczednosci;
    QString imie;
    QString nazwisko;
    QList<TStan> stany;
};

struct TWynikUstawienStartowych {
    bool Zapisano = false;
    // One line per table that could not be written fully (its caption and the cause or report).
    QStringList Bledy;
};

// Writes the settings table by table (expense, income, savings categories, the person, then
// the savings entries) and reloads every list; when a dictionary fails, no savings entry is
// written.  The savings category of every amount is
// created when the categories lack it (able to pay, no debt), so no amount is lost.
TWynikUstawienStartowych ZapiszUstawieniaStartowe(TProjektDB& db, const TUstawieniaStartowe& u);
