/*
 * Builds a modal dialog that asks for one entry from a given list of strings. It shows a bold,
 * tinted heading, a combo box filled with the list in its given order, and OK and Anuluj buttons
 * wired to accept and reject. After exec, the caller reads the choice through Wybrana.
 */
#include "ui/dialogs/FormZapytajOKategorie.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormZapytajOKategorie::TFormZapytajOKategorie(const QStringList& kategorie, QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormZapytajOKategorie"));
    setWindowTitle(QStringLiteral("Wybierz kategorię"));
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    lbl_Naglowek = new QLabel(QStringLiteral("  Wybierz kategorię"), this);
    QFont f = lbl_Naglowek->font();
    f.setBold(true);
    // The heading is 1.3 times the inherited point size; for example, a 9 pt default becomes 11.7
    // pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lbl_Naglowek->setFont(f);
    lbl_Naglowek->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #dbe8f7, "
                                               "stop:1 white); color: #1d3f73; padding: 8px;"));
    uklad->addWidget(lbl_Naglowek);
    cb_Kategorie = new QComboBox(this);
    cb_Kategorie->setObjectName(QStringLiteral("cb_Kategorie"));
    cb_Kategorie->addItems(kategorie);
    cb_Kategorie->setMinimumWidth(320);
    uklad->addWidget(cb_Kategorie);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    btn_OK = new QPushButton(QStringLiteral("OK"), this);
    btn_OK->setDefault(true);
    btn_Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(btn_OK);
    przyciski->addWidget(btn_Anuluj);
    uklad->addLayout(przyciski);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the combo's current text. With an empty list the current index is -1, so the result is an
// empty string, which callers must check.
QString TFormZapytajOKategorie::Wybrana() const { return cb_Kategorie->currentText(); }
