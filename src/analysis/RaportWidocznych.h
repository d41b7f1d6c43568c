#pragma once
// The report for the expenses visible in the expense grid: figures over exactly those rows
// (TRaportDlaWidocznychWydatkow) set against all expenses, as rows of text and lime ratio bars
// and three pies.  The main window writes the rows into its grid; the command-line tool prints
// them.
//
//   TRaportDlaWidocznychWydatkow r(kolekcje.Wydatki(), idyWidocznychWierszy);
//   TRaportWidocznych raport = ZbudujRaportWidocznych(analiza, idy, "Wydatki");

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "analysis/WykresyAnalizy.h"
#include "collections/Lista.h"
#include "records/Rekordy.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TRaportDlaWidocznychWydatkow {
public:
    // The expenses of `aWydatki` whose id is in the visible list, in the list's order (deleted
    // ones are never visible and are left out).
    TRaportDlaWidocznychWydatkow(const TLista<TWydatek>& aWydatki, const QList<int>& aIdWidocznychWydatkow);
    void Clear() {
        fWydatkiDoAnalizy.clear();
        fSumy.reset();
    }

    int GetIloscPrzekazanychWydatkow() const { return int(fWydatkiDoAnalizy.size()); }
    double GetLacznaSumaWydatkow() const;
    // Oldest / newest date of the subset; now for an empty one.  Not const: kept as the engine's
    // date queries are.
    TDateTime GetDataMin();
    TDateTime GetDataMax();
    double GetIloscDni();
    // "2014-01-02 10:00 do 2014-05-06 12:30" over the subset.
    QString GetPrzedzialDatStr();
    int GetIloscUzytychKatWydatkow() const;
    int GetIloscUzytychKatOszczednosci() const;
    // (key, sum) pairs, value descending (differences under one half count as equal), then key.
    TListaPar GetKwotaDlaKatWydatki() const;
    TListaPar GetKwotaDlaKatOszczednosci() const;
    TListaPar GetKwotaDlaOsoby() const;
    TListaPar GetKwotaWydatkowNaDzienTygodnia() const;
    TListaPar GetIloscWydatkowNaDzienTygodnia() const;

private:
    // Every sum of the subset, gathered in one pass when first asked.
    struct TSumy;
    const TSumy& Sumy() const;

    std::vector<const TWydatek*> fWydatkiDoAnalizy;
    mutable std::shared_ptr<const TSumy> fSumy;
};

struct TWierszRaportu {
    enum class Rodzaj { Dane, Separator, Wykres };
    Rodzaj rodzaj = Rodzaj::Dane;
    // Five cells: label, the visible rows, all expenses, the bar, the row's index in its section.
    std::vector<TKomorkaAnalizy> komorki;
    int wykres = -1;  // Wykres: index into TRaportWidocznych::wykresy
};

struct TRaportWidocznych {
    QString naglowek;  // "  Raport dla widocznych wierszy z tabeli Wydatki"
    std::vector<TWierszRaportu> wiersze;
    std::vector<TWykresAnalizy> wykresy;
    // Rows as tab-separated text without mark-up (the command-line report).
    QStringList WierszeTekstu() const;
};

// The report over the visible expense ids; `caption` is the expense table's caption.
TRaportWidocznych ZbudujRaportWidocznych(TAnaliza& analiza, const QList<int>& idyWidocznych, const QString& caption);
