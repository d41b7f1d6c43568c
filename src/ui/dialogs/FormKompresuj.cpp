/*
 * Builds the question shown before the data file is compacted: a bold heading naming the table, a
 * fixed explanation, one option box and two buttons. Kompresuj accepts the dialog and Anuluj
 * rejects it, so the caller reads the dialog's result and then UtworzKopie() to learn whether a
 * backup copy was asked for.
 */
#include "ui/dialogs/FormKompresuj.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormKompresuj::TFormKompresuj(const QString& tabela, QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormKompresuj"));
    setWindowTitle(QStringLiteral("Kompresuj dane w tabeli"));
    auto* uklad = new QVBoxLayout(this);
    lbl_Naglowek = new QLabel(QStringLiteral("  Tabela ") + tabela, this);
    QFont f = lbl_Naglowek->font();
    f.setBold(true);
    // The heading is 1.2 times the inherited size, e.g. a 9 pt font becomes 10.8 pt.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    lbl_Naglowek->setFont(f);
    uklad->addWidget(lbl_Naglowek);
    auto* opis = new QLabel(QStringLiteral("Kompresja usuwa z pliku z danymi miejsce, które zostało po usuniętych "
                                           "wpisach, i porządkuje plik. Dane nie zmieniają się. Kompresowany jest cały "
                                           "plik z danymi, ze wszystkimi tabelami."),
                            this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    auto* grupa = new QGroupBox(QStringLiteral("Opcje kompresji"), this);
    auto* g = new QVBoxLayout(grupa);
    cb_UtworzKopie = new QCheckBox(QStringLiteral("Przed kompresją utworz kopię bazy danych"), grupa);
    cb_UtworzKopie->setObjectName(QStringLiteral("cb_UtworzKopie"));
    // Checked from the start, so a backup copy is made unless the user clears the box.
    cb_UtworzKopie->setChecked(true);
    g->addWidget(cb_UtworzKopie);
    uklad->addWidget(grupa);
    auto* rzad = new QHBoxLayout;
    rzad->addStretch(1);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    btn_Kompresuj = new QPushButton(QStringLiteral("&Kompresuj"), this);
    btn_Kompresuj->setObjectName(QStringLiteral("btn_Kompresuj"));
    // Enter presses Kompresuj.
    btn_Kompresuj->setDefault(true);
    rzad->addWidget(btn_Anuluj);
    rzad->addWidget(btn_Kompresuj);
    uklad->addLayout(rzad);
    connect(btn_Kompresuj, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(420);
}

// Reads the box when called, so it gives the user's choice after the dialog has closed, as long as
// the object still exists.
bool TFormKompresuj::UtworzKopie() const { return cb_UtworzKopie->isChecked(); }
