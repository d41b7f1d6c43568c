/*
 * Builds a non-modal find dialog over the grid: a text field, three option boxes, a status note
 * and Search/Close buttons. Szukaj reads the boxes into TOpcjeSzukania and asks the grid for the
 * next match through SzukajDalej. It then turns the result into the note: cleared on a match, a
 * wrap-around message, or not found. Close only hides the dialog, so the text and options stay for
 * the next use; editing the text clears the note and enables Search only for non-empty text.
 */
#include "ui/grid/GridSzukaj.h"

#include "ui/grid/Grid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TGridSzukaj::TGridSzukaj(TGrid* grid)
    : QDialog(grid), fGrid(grid), e_Szukaj(new QLineEdit(this)),
      cb_WielkoscLiter(new QCheckBox(QStringLiteral("Uwzględniaj &wielkość liter"), this)),
      cb_CalaKomorka(new QCheckBox(QStringLiteral("Tylko &całe komórki"), this)),
      cb_Wstecz(new QCheckBox(QStringLiteral("Szukaj w&stecz"), this)), lbl_Stan(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Znajdź"));
    // Non-modal, so the grid stays usable while the dialog is open.
    setModal(false);
    auto* uklad = new QVBoxLayout(this);
    auto* formularz = new QFormLayout;
    auto* etykieta = new QLabel(QStringLiteral("&Szukaj:"), this);
    etykieta->setBuddy(e_Szukaj);
    formularz->addRow(etykieta, e_Szukaj);
    uklad->addLayout(formularz);
    uklad->addWidget(cb_WielkoscLiter);
    uklad->addWidget(cb_CalaKomorka);
    uklad->addWidget(cb_Wstecz);
    lbl_Stan->setWordWrap(true);
    // Room for the longest note, so that it shows whole (two lines at the narrowest width).
    lbl_Stan->setMinimumHeight(2 * lbl_Stan->fontMetrics().lineSpacing());
    uklad->addWidget(lbl_Stan);
    auto* przyciski = new QDialogButtonBox(this);
    btn_Szukaj = przyciski->addButton(QStringLiteral("Sz&ukaj"), QDialogButtonBox::AcceptRole);
    btn_Szukaj->setDefault(true);
    QPushButton* zamknij = przyciski->addButton(QStringLiteral("Zam&knij"), QDialogButtonBox::RejectRole);
    // Enter always searches: a button that had the focus when the dialog was hidden must not
    // take the default over.
    zamknij->setAutoDefault(false);
    btn_Szukaj->setAutoDefault(false);
    uklad->addWidget(przyciski);
    // Szukaj's result is not needed here; the note already shows it.
    connect(btn_Szukaj, &QPushButton::clicked, this, [this] { Szukaj(); });
    // The dialog is hidden rather than closed, so it and its fields are kept for reuse.
    connect(zamknij, &QPushButton::clicked, this, &QDialog::hide);
    // Any edit clears a stale note.
    connect(e_Szukaj, &QLineEdit::textChanged, this, [this](const QString& t) {
        btn_Szukaj->setEnabled(!t.isEmpty());
        lbl_Stan->clear();
    });
    // textChanged has not fired for the initial empty text, so Search is disabled here by hand.
    btn_Szukaj->setEnabled(false);
    setMinimumWidth(340);
}

bool TGridSzukaj::Szukaj() {
    const QString tekst = e_Szukaj->text();
    // Empty text returns false without searching and leaves the note as it is.
    if (tekst.isEmpty()) return false;
    TOpcjeSzukania o;
    o.wielkoscLiter = cb_WielkoscLiter->isChecked();
    o.calaKomorka = cb_CalaKomorka->isChecked();
    o.wstecz = cb_Wstecz->isChecked();
    const TGrid::TWynikSzukania w = fGrid->SzukajDalej(tekst, o);
    switch (w) {
        case TGrid::TWynikSzukania::Znaleziono: lbl_Stan->clear(); return true;
        // The wrap note names the end the search passed, which depends on the search direction.
        case TGrid::TWynikSzukania::ZnalezionoOdPoczatku:
            lbl_Stan->setText(o.wstecz ? QStringLiteral("Przeszukano do początku tabeli, szukanie wznowiono od końca.")
                                       : QStringLiteral("Przeszukano do końca tabeli, szukanie wznowiono od początku."));
            return true;
        case TGrid::TWynikSzukania::NieZnaleziono:
            // The not-found note quotes the searched text between typographic quotation marks.
            lbl_Stan->setText(QStringLiteral("Nie znaleziono tekstu \u201E%1\u201D.").arg(tekst));
            return false;
    }
    // Reached only if SzukajDalej returns a value that is none of the three handled ones.
    return false;
}
