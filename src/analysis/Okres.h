#pragma once
// The period the analysis engine's grouped walks take (TAnaliza) and its helpers test dates
// against (AnalizaWspolne.h).

#include <QString>

#include <cstdint>

// Which entries a grouped walk takes.
struct TOkres {
    enum class Rodzaj { Wszystko, Rok, Miesiac } rodzaj = Rodzaj::Wszystko;
    std::uint16_t rok = 0;
    QString miesiac;

    static TOkres Wszystko() { return {}; }
    static TOkres WRoku(std::uint16_t r) { return {Rodzaj::Rok, r, {}}; }
    static TOkres WMiesiacu(const QString& m) { return {Rodzaj::Miesiac, 0, m}; }
};
