/*
 * Shows message boxes and file pickers for the program's dialog interface through Qt widgets.
 * Pokaz turns the program's button flags into QMessageBox standard buttons, then turns the clicked
 * button back into a flag. Both conversions use the kPrzyciski table. Both methods use the parent
 * that was set, or else the application's active window.
 */
#include "ui/window/DialogiQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Pairs one of the program's button flags with the Qt standard button that shows it.
struct TMapa {
    TPrzycisk nasz;
    QMessageBox::StandardButton qt;
};

// Pokaz reads this table three times: to build the button set, to find the default button, and to
// map the result back, so each pair serves both directions.
constexpr TMapa kPrzyciski[] = {
    {pOk, QMessageBox::Ok},           {pAnuluj, QMessageBox::Cancel},
    {pTak, QMessageBox::Yes},         {pNie, QMessageBox::No},
    {pTakDlaWszystkich, QMessageBox::YesToAll}, {pNieDlaWszystkich, QMessageBox::NoToAll},
    {pPonow, QMessageBox::Retry},     {pPrzerwij, QMessageBox::Abort},
    {pIgnoruj, QMessageBox::Ignore},
};

QMessageBox::Icon IkonaQt(TIkona i) {
    switch (i) {
        case TIkona::Informacja: return QMessageBox::Information;
        case TIkona::Ostrzezenie: return QMessageBox::Warning;
        case TIkona::Blad: return QMessageBox::Critical;
        case TIkona::Pytanie: return QMessageBox::Question;
        case TIkona::Brak: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

TPrzycisk TDialogiQt::Pokaz(const TKomunikat& k) {
    QWidget* rodzic = fRodzic ? fRodzic : QApplication::activeWindow();
    // "\r\n" is replaced before a lone '\r', so a Windows line break becomes one '\n' rather than
    // two; e.g. "a\r\nb\rc" becomes "a\nb\nc".
    QMessageBox box(IkonaQt(k.ikona), k.tytul, QString(k.tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, rodzic);
    // The text can be selected and copied (an address, a cause of an error).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QMessageBox::StandardButtons przyciski;
    for (const auto& m : kPrzyciski)
        if (k.przyciski & m.nasz) przyciski |= m.qt;
    // With no flags set the box would have no button to close it, so Ok is shown instead.
    if (!przyciski) przyciski = QMessageBox::Ok;
    box.setStandardButtons(przyciski);
    for (const auto& m : kPrzyciski)
        if (m.nasz == k.domyslny && (k.przyciski & m.nasz)) box.setDefaultButton(m.qt);
    int wynik = box.exec();
    for (const auto& m : kPrzyciski)
        if (m.qt == wynik) return m.nasz;
    // Reached when exec returns a value that matches no pair in the table.
    return pNone;
}

QString TDialogiQt::WybierzPlik(const TDialogPliku& d) {
    QWidget* rodzic = fRodzic ? fRodzic : QApplication::activeWindow();
    QString start = d.folder;
    // Folder and name are joined with '/', or the name is used alone when no folder is given; e.g.
    // folder "C:/x" and name "a.png" give "C:/x/a.png".
    if (!d.nazwa.isEmpty()) start = start.isEmpty() ? d.nazwa : start + QLatin1Char('/') + d.nazwa;
    switch (d.rodzaj) {
        case TDialogPliku::Otworz: return QFileDialog::getOpenFileName(rodzic, d.tytul, start, d.filtr);
        case TDialogPliku::Zapisz: return QFileDialog::getSaveFileName(rodzic, d.tytul, start, d.filtr);
        // The folder picker ignores the name and the filter and starts in the folder only.
        case TDialogPliku::Folder: return QFileDialog::getExistingDirectory(rodzic, d.tytul, d.folder);
    }
    // An empty string is the same answer a cancelled picker gives.
    return QString();
}
