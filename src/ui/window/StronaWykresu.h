#pragma once
// The sheet "Wykres" of the main window: the chart chart_Glowny with the box "3D", the zoom
// buttons, the two scroll bars and the read-out label.  Keeps the zoom level (the chart's
// Tag) and the scroll bars in step with the axis windows.

#include "analysis/WykresyAnalizy.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class TWidokWykresu;

class TStronaWykresu : public QWidget {
    Q_OBJECT
public:
    explicit TStronaWykresu(QWidget* rodzic = nullptr);

    // The reset every chart command starts with: no series, no title, 100 %, 3D on, no read-out.
    void Resetuj();
    // Draws a chart (after Resetuj) and sets the box "3D" to the chart's state.
    void Pokaz(const TWykresAnalizy& w);

    void btn_ZoomInClick();
    void btn_ZoomOutClick();
    void btn_Zoom100Click();
    void cb_3DClick();
    // Puts both scroll bars in step with the axis windows.
    void SynchronizujPaski();

    int Tag() const { return fZoom.Tag(); }

    TWidokWykresu* chart_Glowny;
    QCheckBox* cb_3D;
    QPushButton* btn_ZoomIn;
    QPushButton* btn_ZoomOut;
    QPushButton* btn_Zoom100;
    QScrollBar* scroll_X;
    QScrollBar* scroll_Y;
    QLabel* lbl_WykresInfo;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Zooms the axis windows (and pies) to the current zoom level around their middle.
    void ZastosujZoom();
    void scroll_XChange(int pozycja);
    void scroll_YChange(int pozycja);
    void WlaczPrzyciskiZoomu(bool w);

    TZoomWykresu fZoom;
    bool fAktualizujePaski = false;
};
