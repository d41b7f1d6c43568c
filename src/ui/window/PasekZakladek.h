#pragma once
// The tab strip above the grid (months, categories, a date range).  QTabBar lays every tab out
// again after each tab added, asking the style for each tab's size: a split of ten years into
// months cost most of a second.  This strip remembers the size of each text (until the font or
// style changes), so a layout is a lookup per tab.

#include <QHash>
#include <QSize>
#include <QString>
#include <QTabBar>

class TPasekZakladek : public QTabBar {
public:
    explicit TPasekZakladek(QWidget* rodzic = nullptr) : QTabBar(rodzic) {}

protected:
    QSize tabSizeHint(int indeks) const override;
    QSize minimumTabSizeHint(int indeks) const override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    mutable QHash<QString, QSize> fRozmiary;
    mutable QHash<QString, QSize> fMinimalne;
};
