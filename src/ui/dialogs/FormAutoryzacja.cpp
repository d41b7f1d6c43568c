/*
 * Builds the start-up password dialog: a picture beside an explanation, a masked password field
 * with a bold label, a red case-sensitivity warning, and Cancel and OK buttons. OK accepts and
 * Cancel rejects. The dialog never checks the password itself. After layout it fixes its size and
 * centres itself on the primary screen's available area.
 */
#include "ui/dialogs/FormAutoryzacja.h"

#include "ui/ribbon/IkonyWstazki.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormAutoryzacja::TFormAutoryzacja(QWidget* rodzic)
    : QDialog(rodzic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      e_Haslo(new QLineEdit(this)),
      btn_OK(new QPushButton(QStringLiteral("&OK"), this)),
      btn_Anuluj(new QPushButton(QStringLiteral("&Anuluj"), this)) {
    setObjectName(QStringLiteral("FormAutoryzacja"));
    setWindowTitle(QStringLiteral("Autoryzacja"));
    setModal(true);

    auto* obraz = new QLabel(this);
    obraz->setPixmap(Ikony::Obraz(QStringLiteral("klodka"), 48));
    obraz->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* opis = new QLabel(QStringLiteral("Uruchamianie programu zostało zabezpieczone hasłem.\n"
                                           "Aby uruchomić program musisz je podać."),
                            this);
    opis->setObjectName(QStringLiteral("lbl_Opis"));
    auto* podaj = new QLabel(QStringLiteral("Podaj hasło:"), this);
    podaj->setObjectName(QStringLiteral("lbl_PodajHaslo"));
    QFont gruby = podaj->font();
    gruby.setBold(true);
    podaj->setFont(gruby);
    podaj->setBuddy(e_Haslo);

    e_Haslo->setObjectName(QStringLiteral("e_Haslo"));
    e_Haslo->setEchoMode(QLineEdit::Password);
    e_Haslo->setMinimumWidth(200);
    // The mask character is an asterisk, as in the options dialog.
    e_Haslo->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    auto* uwaga = new QLabel(QStringLiteral("Uwaga !!! Wielkość liter ma znaczenie"), this);
    uwaga->setObjectName(QStringLiteral("lbl_Uwaga"));
    uwaga->setStyleSheet(QStringLiteral("color: #a00000;"));

    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    // OK is the default button, so pressing Enter in the password field accepts. Cancel never
    // becomes the default, even while it has focus.
    btn_OK->setDefault(true);
    btn_OK->setAutoDefault(true);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    btn_Anuluj->setAutoDefault(false);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(podaj);
    wiersz->addWidget(e_Haslo, 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(opis);
    prawa->addSpacing(6);
    prawa->addLayout(wiersz);
    prawa->addWidget(uwaga);
    auto* gora = new QHBoxLayout;
    gora->addWidget(obraz);
    gora->addSpacing(8);
    gora->addLayout(prawa, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(btn_Anuluj);
    przyciski->addWidget(btn_OK);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // Set before the dialog is shown, the password field becomes the focus widget once the window
    // is activated.
    e_Haslo->setFocus();
    // adjustSize() must come first so that rect() already has the final fixed size when the dialog
    // is centred. Without a primary screen, positioning is left to the window system.
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(ekran->availableGeometry().center() - rect().center());
    }
}
