/*
 * Builds a tool window with a monospace, non-wrapping editor for SQL statements, plus a button
 * whose popup menu lists the ready statements from PozycjeMenuPolecenSQL. Picking a menu item
 * appends the lines that PoleceniaDlaPozycji builds for it, with table names taken from the
 * TPlikiDB held by reference, so that object must outlive the dialog. OK and Anuluj only close the
 * dialog, and Tekst hands back the editor's whole text.
 */
#include "ui/dialogs/FormWykonajPolecenieSQL.h"

#include "db/PlikiDB.h"
#include "db/PoleceniaSQL.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormWykonajPolecenieSQL::TFormWykonajPolecenieSQL(const TPlikiDB& pliki, QWidget* rodzic)
    : QDialog(rodzic, Qt::Tool), fPliki(pliki) {
    setObjectName(QStringLiteral("TFormWykonajPolecenieSQL"));
    setWindowTitle(QStringLiteral("Wykonaj polecenie SQL"));
    setSizeGripEnabled(true);
    setMinimumSize(680, 290);

    auto* uklad = new QVBoxLayout(this);
    auto* tytul = new QLabel(QStringLiteral("Wpisz polecenie/polecenia SQL"), this);
    QFont f = tytul->font();
    f.setBold(true);
    tytul->setFont(f);
    uklad->addWidget(tytul);
    auto* opis = new QLabel(QStringLiteral("Polecenia należy wpisywać po jednym w jednej linii lub TYLKO jedno "
                                           "polecenie, gdy będzie ono rozłożone na kilka linii.\nKażde polecenie musi "
                                           "kończyć się średnikiem."),
                            this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    mmo_PoleceniaSQL = new QPlainTextEdit(this);
    mmo_PoleceniaSQL->setObjectName(QStringLiteral("mmo_PoleceniaSQL"));
    // With no wrapping, each line of the editor is one line of input, which matches the
    // one-statement-per-line rule in the label above.
    mmo_PoleceniaSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont stala(QStringLiteral("Monospace"));
    stala.setStyleHint(QFont::TypeWriter);
    mmo_PoleceniaSQL->setFont(stala);
    uklad->addWidget(mmo_PoleceniaSQL, 1);

    auto* rzad = new QHBoxLayout;
    btn_WstawPolecenie = new QPushButton(QStringLiteral("Wstaw polecenie SQL"), this);
    btn_WstawPolecenie->setObjectName(QStringLiteral("btn_WstawPolecenie"));
    btn_WstawPolecenie->setToolTip(QStringLiteral("Kliknij, aby wybrać jedno z wielu zdefiniowanych już poleceń SQL"));
    btn_WstawPolecenie->setAutoDefault(false);
    rzad->addWidget(btn_WstawPolecenie);
    rzad->addStretch(1);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    btn_Anuluj->setAutoDefault(false);
    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    rzad->addWidget(btn_Anuluj);
    rzad->addWidget(btn_OK);
    uklad->addLayout(rzad);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);

    pm_Polecenia = new QMenu(this);
    pm_Polecenia->setObjectName(QStringLiteral("pm_Polecenia"));
    // A disabled first item works as the menu's heading; it has no handler.
    pm_Polecenia->addAction(QStringLiteral("Wstaw polecenie kasujące dane z tabeli ..."))->setEnabled(false);
    pm_Polecenia->addSeparator();
    for (const TPozycjaMenuPolecenSQL& p : PozycjeMenuPolecenSQL()) {
        // An item with an empty title stands for a separator and gets no action.
        if (p.tytul.isEmpty()) {
            pm_Polecenia->addSeparator();
            continue;
        }
        const TPozycjaMenuPolecenSQL* pozycja = &p;
        // Each action passes its own item to WstawPolecenia, which appends that item's statements
        // to the editor.
        connect(pm_Polecenia->addAction(p.tytul), &QAction::triggered, this, [this, pozycja] { WstawPolecenia(*pozycja); });
    }
    // At the mouse, as a menu of the button's own; popup() so that nothing blocks.
    connect(btn_WstawPolecenie, &QPushButton::clicked, this, [this] { pm_Polecenia->popup(QCursor::pos()); });
    resize(760, 360);
}

// Returns the whole editor text as typed, with no splitting or checks.
QString TFormWykonajPolecenieSQL::Tekst() const { return mmo_PoleceniaSQL->toPlainText(); }

void TFormWykonajPolecenieSQL::WstawPolecenia(const TPozycjaMenuPolecenSQL& pozycja) {
    // Appends after any text already in the editor; PoleceniaDlaPozycji takes the table names from
    // fPliki.
    for (const QString& linia : PoleceniaDlaPozycji(pozycja, fPliki)) mmo_PoleceniaSQL->appendPlainText(linia);
}
