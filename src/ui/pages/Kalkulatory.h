#pragma once
// The calculators of the page "Narzędzia": the desktop's own calculator ("Standardowy"), the
// empty page of "Kredytowy", and the regular-saving and inflation calculators that run in the
// main grid with editable input cells and recompute after every edit.

#include "tools/Kalkulatory.h"

#include <QObject>

#include <functional>
#include <memory>

class TChartCell;
class TUslugiOkna;

class TKalkulatory : public QObject {
    Q_OBJECT
public:
    explicit TKalkulatory(TUslugiOkna& okno);
    ~TKalkulatory() override;

    void PodlaczPrzyciski();
    void btn_Narzedzia_KalkulatorClick();
    void btn_Narzedzia_KalkulatorKredytowyClick();
    void btn_Narzedzia_KalkulatorOszczednosciClick();
    void btn_Narzedzia_InflacjaClick();

    // Recomputes from the input cells (the grid calls these after every edit).
    void PrzeliczOszczedzanie();
    void PrzeliczInflacje();

    const TWynikOszczedzania& WynikOszczedzania() const { return fOszczedzanie; }
    const TWynikInflacji& WynikInflacji() const { return fInflacja; }
    TChartCell* WykresInflacji() const { return fWykresInflacji.get(); }

    // Starts a program without waiting for it; replaceable (tests).
    std::function<bool(const QString& program)> UruchomProgram;
    // Finds a program on the PATH; replaceable (tests).
    std::function<QString(const QString& nazwa)> SzukajProgramu;

    // The row and columns of the input cells.
    static constexpr int kWierszDanych = 3;
    static constexpr int kWierszWyniku = 4;

private:
    // The frame of a tool: grid emptied, tab strip hidden, heading, displayed table Pusta.
    bool RozpocznijNarzedzie(const QString& naglowek);
    // The rows both calculators share: description, input headers, inputs with their hint.
    void UstawWspolne(const QString& opis, const QStringList& naglowki, const QStringList& wartosci, bool zeZnakiem);

    void UstawSzerokosci();

    TUslugiOkna& fOkno;
    QStringList fNaglowki;
    TWynikOszczedzania fOszczedzanie;
    TWynikInflacji fInflacja;
    std::shared_ptr<TChartCell> fWykresInflacji;
};
