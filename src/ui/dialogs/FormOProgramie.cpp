/*
 * Builds a fixed-size About dialog: the program icon on the left and, to its right, the title in
 * large bold type, the version line and a wrapped description, with an OK button below that closes
 * it through accept. All widgets and layouts are given this dialog as parent, directly or through
 * the layout tree.
 */
#include "ui/dialogs/FormOProgramie.h"

#include "util/StaleProgramu.h"
#include "ui/ribbon/IkonyWstazki.h"
#include "util/FunkcjeWspolne.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::CustomizeWindowHint turns off the default title-bar buttons and WindowTitleHint puts the
// caption back, so the OK button and Esc are the ways out.
TF_About::TF_About(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("F_About"));
    setWindowTitle(QStringLiteral("O programie"));
    auto* obraz = new QLabel(this);
    obraz->setPixmap(Ikony::Obraz(QStringLiteral("kasomir"), 64));
    obraz->setAlignment(Qt::AlignTop);
    auto* tytul = new QLabel(Program::Tytul, this);
    QFont f = tytul->font();
    // Scales the label's own font rather than setting a size, so the title stays 1.8 times
    // whatever the platform default is.
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    tytul->setFont(f);
    tytul->setStyleSheet(QStringLiteral("color: #1d3f73;"));
    auto* wersja = new QLabel(QStringLiteral("Wersja ") + WersjaProgramu(), this);
    wersja->setObjectName(QStringLiteral("lbl_Wersja"));
    auto* opis = new QLabel(QStringLiteral("Program do prowadzenia domowego budżetu: wydatki, przychody i oszczędności, "
                                           "zlecenia stałe, planowane płatności, ograniczenia wydatków, lokaty, analizy, "
                                           "wykresy, import i eksport danych."),
                            this);
    opis->setWordWrap(true);
    // The fixed width bounds the word wrap; without it the label could stretch to the full
    // sentence on one line.
    opis->setFixedWidth(380);
    opis->setStyleSheet(QStringLiteral("color: #44536a;"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(tytul);
    prawa->addWidget(wersja);
    prawa->addSpacing(8);
    prawa->addWidget(opis);
    auto* gora = new QHBoxLayout;
    gora->addWidget(obraz);
    gora->addSpacing(12);
    gora->addLayout(prawa, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(ok);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addSpacing(8);
    uklad->addLayout(dol);
    // SetFixedSize makes the dialog take the layout's size hint and blocks resizing, so the
    // 380-pixel description decides the width.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}
