#pragma once
// Small helpers for tests of the main grid: filling it with records and reading the ids shown.

#include "ui/grid/GridModel.h"

#include <QStringList>

#include <vector>

namespace GridTestowy {

// Columns of the sample table: 0 numbers, 1 id, 2 amount, 3 category, 4 date, 5 person.
inline const QStringList kTytuly{QString(), QStringLiteral("ID"), QStringLiteral("Kwota"), QStringLiteral("Na co"),
                                 QStringLiteral("Kiedy"), QStringLiteral("Kto")};

// One row per record: {id, amount, category, date, person} (shorter lists leave cells empty).
inline void Wypelnij(TGridModel& m, const std::vector<QStringList>& rekordy) {
    m.Wyczysc();
    m.BeginUpdate();
    m.SetColCount(int(kTytuly.size()));
    m.SetRowCount(1 + int(rekordy.size()));
    m.SetRow(0, kTytuly);
    for (size_t i = 0; i < rekordy.size(); ++i) m.SetRow(int(i) + 1, rekordy[i], 1);
    m.EndUpdate();
    m.SetAutoNumber(true);
}

// Ids of the data rows shown, top to bottom.
inline QStringList IdyWidoczne(const TGridModel& m) {
    QStringList w;
    for (int mr = 0; mr < m.rowCount(); ++mr) {
        const int r = m.RealRow(mr);
        if (m.IsDataRow(r)) w.append(m.Cells(1, r));
    }
    return w;
}

// The standard five records of the filter and grouping tests.
inline std::vector<QStringList> PiecRekordow() {
    return {
        {"1", "12,50", "Jedzenie", "2014-09-01 08:00", "Jan Kowalski"},
        {"2", "150", "Auto", "2014-09-30 15:00", "Anna Nowak"},
        {"3", "1 200", "Jedzenie", "2014-10-01 00:00", "Jan Kowalski"},
        {"4", "7", "Dom", "2014-08-31 23:59", "Anna Nowak"},
        {"5", "99,99", "jedzenie na mieście", "2014-09-15 12:00", "Jan Kowalskiewicz"},
    };
}

}  // namespace GridTestowy
