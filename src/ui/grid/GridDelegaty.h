#pragma once
// Painting and in-place editing of the grid's cells.
//
// TGridDelegat paints a cell from one TGridModel::Appearance() call: background, selection,
// fixed look, row-modified marker, check box, progress bar, cell graphic and mark-up text.
// Its editors follow the editor kind the grid's hook chooses for the cell (GridTypy.h).

#include "ui/grid/GridTypy.h"

#include <QStyledItemDelegate>

class TGrid;
class TGridModel;
struct TWygladPelny;

class TGridDelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridDelegat(TGrid* grid, TGridModel* model);

    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcja,
                          const QModelIndex& indeks) const override;
    void setEditorData(QWidget* edytor, const QModelIndex& indeks) const override;
    void setModelData(QWidget* edytor, QAbstractItemModel* model, const QModelIndex& indeks) const override;
    void updateEditorGeometry(QWidget* edytor, const QStyleOptionViewItem& opcja,
                              const QModelIndex& indeks) const override;

    // Shared painting of one cell (also used by the footer).
    static void RysujKomorke(QPainter& p, const QRect& r, const TWygladPelny& a, const QFont& czcionka,
                             const QPalette& paleta, bool zaznaczona, const QColor& kolorZaznaczenia,
                             bool znacznik);
    // Width a cell needs for its content.
    static int SzerokoscTresci(const TWygladPelny& a, const QFont& czcionka);
    // Where the check box of a cell is drawn.
    static QRect ProstokatPola(const QRect& r, const TWygladPelny& a);

protected:
    bool editorEvent(QEvent* zdarzenie, QAbstractItemModel* model, const QStyleOptionViewItem& opcja,
                     const QModelIndex& indeks) override;

private:
    TGrid* fGrid;
    TGridModel* fModel;
};
