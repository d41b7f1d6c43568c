#pragma once
// Icons of the ribbon and the program's dialogs, painted in code so that the program needs no
// image files and no image plug-ins.  Every icon is drawn on a 32 x 32 grid and scaled.

#include <QIcon>
#include <QString>

namespace Ikony {

// The icon of one kind ("dodaj", "zapisz", "tabela", ...).  An unknown kind gives a plain dot.
QIcon Ikona(const QString& rodzaj);
// The same, drawn at one size only (for labels that show a picture).
QPixmap Obraz(const QString& rodzaj, int rozmiar);
// Every kind that has its own drawing (used by the tests).
QStringList Rodzaje();

}  // namespace Ikony
