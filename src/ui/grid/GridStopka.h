#pragma once
// The floating footer of the grid: the model's last row painted under the table, column by
// column in step with the table's header and horizontal scrolling.

#include <QWidget>

class QHeaderView;
class TGridModel;

class TGridStopka : public QWidget {
    Q_OBJECT
public:
    TGridStopka(TGridModel* model, QHeaderView* naglowek, QWidget* rodzic);
    // Horizontal offset of the table's viewport relative to this widget.
    void UstawPrzesuniecie(int x);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TGridModel* fModel;
    QHeaderView* fNaglowek;
    int fPrzesuniecie = 0;
};
