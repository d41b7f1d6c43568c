#pragma once
// Budget realisation: the year report (with or without this month's usage) and the month
// report over the spending limits, computed as a table of texts, bars and colours that the main
// window only shows.  Sorting by a column uses the report's own comparison of raw cell texts.

#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class TAnaliza;

// The colour of a usage bar at p per cent ("#57FF65" up to 24, … "#FF4238" above 99 or below 0).
QString KolorWykorzystania(double procent);

struct TRaportBudzetu {
    struct TWiersz {
        QStringList Komorki;                // every column, the hidden ones included
        std::map<int, double> Paski;        // column -> per cent of a usage bar
        QString KolorOstatniejKolumny;      // "#FFC2BA" / "#D1FFA0", or empty
    };

    // Without data the report is a few lines of text instead of a table.
    bool Pusty = false;
    QStringList Komunikat;

    int Kolumn = 0;
    QStringList Wiersz0;                   // row 0: title, (bar), text of the elapsed time
    double PasekCzasu = 0.0;               // the bar of row 0, column 1: elapsed share of the period
    QStringList Naglowki;                  // row 1: column titles (mark-up)
    std::vector<TWiersz> Wiersze;          // rows 2 onward
    QStringList Stopka;
    std::vector<int> UkryteKolumny;
    std::vector<int> KolumnyPaskow;        // 250 pixels wide
    int KolumnaPodpowiedzi = -1;           // hidden column with the hint of column 1
    int KolumnaSortowania = 1;
    bool Rosnaco = false;
    bool SaSzacunki = false;               // projections to the end of the year exist
    double UplywCzasuDoSzacunkow = 0.0;    // t used for the projections
};

// The year report for `rok` (the limited categories from the analysis engine, the sums of live
// expenses in one pass over the list); `zKolumnaMiesiaca` adds this month's usage.  `zakladka` and
// `przycisk` are the captions the empty-report message points to.
TRaportBudzetu RaportRocznyBudzetu(TAnaliza& a, int rok, bool zKolumnaMiesiaca, TDateTime teraz,
                                   const QString& zakladka, const QString& przycisk);
// The month report for a month label ("marzec 2014").
TRaportBudzetu RaportMiesiecznyBudzetu(TAnaliza& a, const QString& miesiac, TDateTime teraz,
                                       const QString& zakladka, const QString& przycisk);
// Sorts the rows by a column with the report's comparison; `kolumna` 0 compares the texts.
void PosortujRaportBudzetu(TRaportBudzetu& r, int kolumna, bool rosnaco);
