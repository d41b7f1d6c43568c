#pragma once
// Categories and persons in the main window.

#include "records/WlasneTypyDanych.h"

#include <QObject>

class TFormGlowny;

class TKategorie : public QObject {
    Q_OBJECT
public:
    explicit TKategorie(TFormGlowny& okno);
    ~TKategorie() override;

    void PodlaczPrzyciski();

private:
    TFormGlowny& fOkno;
};
