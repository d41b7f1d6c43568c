/*
 * Builds a line edit with a browse button beside it. The button's icon and tooltip, and the
 * default chooser title, depend on whether a file or a folder is wanted. On click, Wybierz fills a
 * TDialogPliku request from the kind, title, filter and current text and passes it to the dialog
 * service's WybierzPlik. The line edit's textChanged is forwarded as the widget's own
 * ZmienionoTekst signal, and focus given to the widget goes to the line edit.
 */
#include "ui/dialogs/EdytorSciezki.h"

#include "ui/ribbon/IkonyWstazki.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TEdytorSciezki::TEdytorSciezki(Rodzaj rodzaj, QWidget* rodzic)
    : QWidget(rodzic), fRodzaj(rodzaj), fEdytor(new QLineEdit(this)), fPrzycisk(new QToolButton(this)) {
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    uklad->addWidget(fEdytor, 1);
    uklad->addWidget(fPrzycisk);
    fPrzycisk->setIcon(Ikony::Ikona(rodzaj == Rodzaj::Plik ? QStringLiteral("dane") : QStringLiteral("folder")));
    fPrzycisk->setIconSize(QSize(16, 16));
    fPrzycisk->setToolTip(rodzaj == Rodzaj::Plik ? QStringLiteral("Kliknij, aby wskazać plik")
                                                 : QStringLiteral("Kliknij, aby wskazać folder"));
    fPrzycisk->setAutoRaise(false);
    fTytul = rodzaj == Rodzaj::Plik ? QStringLiteral("Wskaż plik") : QStringLiteral("Wskaż folder");
    setFocusProxy(fEdytor);
    // Signal-to-signal connection, so every edit, typed or set through UstawTekst, reaches
    // listeners of ZmienionoTekst.
    connect(fEdytor, &QLineEdit::textChanged, this, &TEdytorSciezki::ZmienionoTekst);
    connect(fPrzycisk, &QToolButton::clicked, this, &TEdytorSciezki::Wybierz);
}

QString TEdytorSciezki::Tekst() const { return fEdytor->text(); }
void TEdytorSciezki::UstawTekst(const QString& tekst) { fEdytor->setText(tekst); }
void TEdytorSciezki::UstawIkone(const QString& rodzaj) { fPrzycisk->setIcon(Ikony::Ikona(rodzaj)); }

void TEdytorSciezki::Wybierz() {
    TDialogPliku d;
    d.rodzaj = fRodzaj == Rodzaj::Plik ? TDialogPliku::Otworz : TDialogPliku::Folder;
    d.tytul = fTytul;
    d.filtr = fFiltr;
    // The trimmed text decides where the chooser opens, so a text of only spaces counts as empty
    // and the initial folder is used.
    const QString tekst = Tekst().trimmed();
    if (tekst.isEmpty()) {
        d.folder = fFolderPoczatkowy;
    } else if (fRodzaj == Rodzaj::Plik) {
        const QFileInfo fi(tekst);
        d.folder = fi.absolutePath();
        d.nazwa = fi.fileName();
    } else {
        d.folder = tekst;
    }
    const QString wybrana = Dialogi().WybierzPlik(d);
    // An empty result means the chooser was cancelled, so the old text is kept and no change
    // signal is emitted.
    if (!wybrana.isEmpty()) UstawTekst(wybrana);
}
