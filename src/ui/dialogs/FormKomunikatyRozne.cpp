/*
 * Shows a message dialog with a 32-pixel warning icon in a 48-pixel column beside a word-wrapped
 * text, and under them a "do not show again" checkbox and an OK button. The widgets are public
 * members, so a caller sets the text, swaps the picture or shows the checkbox before running the
 * dialog. OK accepts the dialog.
 */
#include "ui/dialogs/FormKomunikatyRozne.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormKomunikatyRozne::TFormKomunikatyRozne(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormKomunikatyRozne"));
    // A sizable tool window without system buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSizeGripEnabled(true);

    img_Obraz = new QLabel(this);
    img_Obraz->setObjectName(QStringLiteral("img_Obraz"));
    img_Obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    img_Obraz->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    img_Obraz->setFixedWidth(48);

    lbl_Komunikat = new QLabel(this);
    lbl_Komunikat->setObjectName(QStringLiteral("lbl_Komunikat"));
    lbl_Komunikat->setWordWrap(true);
    lbl_Komunikat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cb_NiePokazujWiecej = new QCheckBox(QStringLiteral("Nie pokazuj więcej tej wiadomości"), this);
    cb_NiePokazujWiecej->setObjectName(QStringLiteral("cb_NiePokazujWiecej"));
    // Starts hidden, so a caller that wants the box must make it visible itself.
    cb_NiePokazujWiecej->setVisible(false);

    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    // As the default button, OK is pressed by Enter.
    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);

    auto* gora = new QHBoxLayout;
    gora->addWidget(img_Obraz);
    gora->addWidget(lbl_Komunikat, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(cb_NiePokazujWiecej);
    dol->addStretch(1);
    dol->addWidget(btn_OK);
    auto* uklad = new QVBoxLayout(this);
    // Stretch 1 gives any extra height to the icon and text row, and the size grip lets the window
    // grow from its starting 560 by 105.
    uklad->addLayout(gora, 1);
    uklad->addLayout(dol);
    resize(560, 105);
}
