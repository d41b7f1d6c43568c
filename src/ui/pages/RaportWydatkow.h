#pragma once
// "Raport" of the expenses page: the report over exactly the expense rows visible in the grid
// (after the header filters), built in the core and written into the main grid with its ratio
// bars and three pies in cells.

#include "analysis/RaportWidocznych.h"

#include <QObject>

#include <memory>
#include <vector>

class TChartCell;
class TUslugiOkna;

class TRaportWydatkow : public QObject {
    Q_OBJECT
public:
    explicit TRaportWydatkow(TUslugiOkna& okno);
    ~TRaportWydatkow() override;

    void PodlaczPrzyciski();
    void btn_Wydatki_RaportClick();

    // The report shown last and the charts of its cells.
    const TRaportWidocznych& Raport() const { return fRaport; }
    const std::vector<std::shared_ptr<TChartCell>>& Wykresy() const { return fWykresy; }

private:
    // The ids of the expense rows the grid shows (planned rows are not expenses).
    QList<int> IdyWidocznychWierszy() const;
    void PokazRaport(const QString& caption);

    TUslugiOkna& fOkno;
    TRaportWidocznych fRaport;
    std::vector<std::shared_ptr<TChartCell>> fWykresy;
};
