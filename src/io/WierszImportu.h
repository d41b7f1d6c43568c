#pragma once
// A column of a data import's layout and a row read from the file, as the import
// (io/ImportDanych) reads them and the tables' descriptions (io/OpisyImportu) name their parts.

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

struct TKolumnaImportu {
    enum class Typ { Tekst, Liczba, Data };
    QString nazwa;          // "KWOTA"
    Typ typ = Typ::Tekst;
    bool wymagana = false;
};

struct TWierszImportuDanych {
    int numer = 0;            // the row's number among the rows read (1 = the first after a header)
    QStringList pola;         // the texts read, one per column of the layout
    double kwota = 0.0;
    TDateTime data;
    int idKategorii = -1;     // NACO, TYTULPRZYCHODU, RODZAJ
    int idOszczednosci = -1;  // CZYMZAPLACONO, WPLACONONA (a savings category)
    int idOsoby = -1;
    bool widoczna = true;
    bool moznaZaplacic = false;
    bool charakterDlugu = false;
    TTypOszczednosci typOszczednosci = toZwiekszenieDlugu;
    // Why the row cannot be imported; empty when it can.
    QStringList powody;
    bool Importowalny() const { return powody.isEmpty(); }
};
