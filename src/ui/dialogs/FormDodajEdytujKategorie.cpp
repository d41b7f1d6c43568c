// The add/edit dialog of one category.

#include "ui/dialogs/FormDodajEdytujKategorie.h"

#include "ui/ribbon/IkonyWstazki.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

// Builds the white heading panel, the name field and the three check boxes above OK and Cancel. It
// ends in add mode for the expense table, so the dialog is complete before any UstawTryb call from
// the caller.
TFormDodajEdytujKategorie::TFormDodajEdytujKategorie(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormDodajEdytujKategorie"));
    // Removes the title-bar help button that dialogs get by default on some platforms.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* naglowek = new QFrame(this);
    naglowek->setObjectName(QStringLiteral("pnl_Naglowek"));
    // Without autoFillBackground the white Window colour of the palette would not be painted
    // behind the heading.
    naglowek->setAutoFillBackground(true);
    QPalette paleta = naglowek->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    naglowek->setPalette(paleta);
    img_Obraz = new QLabel(naglowek);
    img_Obraz->setObjectName(QStringLiteral("img_Obraz"));
    lbl_Naglowek = new QLabel(naglowek);
    lbl_Naglowek->setObjectName(QStringLiteral("lbl_Naglowek"));
    QFont gruba = lbl_Naglowek->font();
    gruba.setBold(true);
    lbl_Naglowek->setFont(gruba);
    auto* ukladNaglowka = new QHBoxLayout(naglowek);
    ukladNaglowka->addWidget(img_Obraz);
    ukladNaglowka->addWidget(lbl_Naglowek, 1);

    lbl_Nazwa = new QLabel(QStringLiteral("&Nazwa"), this);
    e_Nazwa = new QLineEdit(this);
    e_Nazwa->setObjectName(QStringLiteral("e_Nazwa"));
    // The same limit is applied to loaded names in Wczytaj, so a name can never be longer than
    // kMaksDlugoscNazwy.
    e_Nazwa->setMaxLength(kMaksDlugoscNazwy);
    // Quotation marks, apostrophes and semicolons cannot be typed (nor pasted).
    e_Nazwa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"';]*")), e_Nazwa));
    lbl_Nazwa->setBuddy(e_Nazwa);

    cb_Widocznosc = new QCheckBox(QStringLiteral("&Widoczność na liście"), this);
    cb_Widocznosc->setObjectName(QStringLiteral("cb_Widocznosc"));
    cb_Widocznosc->setToolTip(QStringLiteral(
        "Widoczność kategorii na rozwijanych listach podczas dodawania nowych pozycji np. do Wydatków.\r\nJeżeli "
        "kategoria została przynajmniej raz użyta nie może być usunięta,\r\nchyba że usuniemy płatność która "
        "powiązana jest z daną kategorią.\r\nJeżeli zatem chcemy usunąć kategorię, która jest użyta i nie może być "
        "usunięta można wyłączyć jej widoczność."));
    cb_MoznaZaplacic = new QCheckBox(QStringLiteral("&Możliwość zapłaty"), this);
    cb_MoznaZaplacic->setObjectName(QStringLiteral("cb_MoznaZaplacic"));
    cb_MoznaZaplacic->setToolTip(QStringLiteral(
        "Możliwość zapłaty - ustawia wybranej kategorii możliwość zapłaty co równoważne jest z widocznością na liście "
        "'Czym zapłacono'  podczas dodawania nowego wydatku do tabeli Wydatki.\r\nMożliwość zapłaty równoważna jest z "
        "możliwością odjęcia z tej kategorii pieniędzy np. podczas dokonywania nowego wydatku."));
    cb_CharakterDlugu = new QCheckBox(QStringLiteral("&Charakter długu"), this);
    cb_CharakterDlugu->setObjectName(QStringLiteral("cb_CharakterDlugu"));

    auto* przyciski = new QDialogButtonBox(this);
    // Custom buttons with accept and reject roles reach accept() and reject() through the box's
    // accepted and rejected signals.
    btn_OK = przyciski->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    btn_Anuluj = przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pola = new QGridLayout;
    pola->addWidget(lbl_Nazwa, 0, 0);
    pola->addWidget(e_Nazwa, 1, 0);
    pola->addWidget(cb_Widocznosc, 2, 0);
    pola->addWidget(cb_MoznaZaplacic, 3, 0);
    pola->addWidget(cb_CharakterDlugu, 4, 0);
    pola->setContentsMargins(12, 8, 12, 4);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 8);
    uklad->addWidget(naglowek);
    uklad->addLayout(pola);
    uklad->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(12, 0, 12, 0);
    dol->addWidget(przyciski);
    uklad->addLayout(dol);

    // OK is enabled only while the name is non-empty. A name made only of spaces still enables it.
    connect(e_Nazwa, &QLineEdit::textChanged, this, &TFormDodajEdytujKategorie::UstawDostepnosc);
    setMinimumWidth(380);
    UstawTryb(tDodaj, Kategorie_Wydatki);
}

// Any table other than the three category tables gives an empty heading.
QString TFormDodajEdytujKategorie::NaglowekDodawania(TTabele tabela) {
    // The dialog's own wording for each category table.
    switch (tabela) {
    case Kategorie_Wydatki: return QStringLiteral(" Dodaj nową pozycję do kategorii wydatków");
    case Kategorie_Przychody: return QStringLiteral(" Dodaj nową pozycję do kategorii przychodów");
    case Kategorie_Oszczednosci: return QStringLiteral(" Dodaj nową pozycję do kategorii oszczędności");
    default: return QString();
    }
}

QString TFormDodajEdytujKategorie::NaglowekEdycji() { return QStringLiteral(" Edytuj wybraną pozycję z wyświetlanej kategorii"); }

// Special characters are removed first, then OczyscNazwe runs, and trimming comes last, so spaces
// left behind by the first two steps are also dropped.
QString TFormDodajEdytujKategorie::OczyscNazweKategorii(const QString& nazwa) {
    return OczyscNazwe(UsunZnakiSpecjalne(nazwa)).trimmed();
}

void TFormDodajEdytujKategorie::UstawTryb(TTryb tryb, TTabele tabela) {
    fTryb = tryb;
    // Remembered so that Dane reports the savings flags only for savings categories.
    fPolaOszczednosci = tabela == Kategorie_Oszczednosci;
    setWindowTitle(tryb == tDodaj ? QStringLiteral("Dodaj kategorię") : QStringLiteral("Edytuj kategorię"));
    img_Obraz->setPixmap(Ikony::Obraz(tryb == tDodaj ? QStringLiteral("dodaj") : QStringLiteral("kategorie"), 32));
    lbl_Naglowek->setText(tryb == tDodaj ? NaglowekDodawania(tabela) : NaglowekEdycji());
    // For expense and income categories the two savings boxes are hidden.
    cb_MoznaZaplacic->setVisible(fPolaOszczednosci);
    cb_CharakterDlugu->setVisible(fPolaOszczednosci);
    // Wide enough for the whole heading beside the picture.
    setMinimumWidth(std::max(380, QFontMetrics(lbl_Naglowek->font()).horizontalAdvance(lbl_Naglowek->text()) + 80));
    // Re-fits the dialog after boxes were shown or hidden and the minimum width changed.
    adjustSize();
}

void TFormDodajEdytujKategorie::Wczytaj(const TDaneKategorii& dane) {
    e_Nazwa->setText(dane.nazwa.left(kMaksDlugoscNazwy));
    cb_Widocznosc->setChecked(dane.widocznosc);
    cb_MoznaZaplacic->setChecked(dane.moznaZaplacic);
    cb_CharakterDlugu->setChecked(dane.charakterDlugu);
    // setText emits textChanged only when the text actually changes, so the OK state is refreshed
    // explicitly for an unchanged name.
    UstawDostepnosc();
}

TDaneKategorii TFormDodajEdytujKategorie::Dane() const {
    TDaneKategorii d;
    d.nazwa = e_Nazwa->text();
    d.widocznosc = cb_Widocznosc->isChecked();
    // Hidden boxes report false, whatever their checked state, so values set by Wczytaj do not
    // leak into a non-savings category.
    d.moznaZaplacic = fPolaOszczednosci && cb_MoznaZaplacic->isChecked();
    d.charakterDlugu = fPolaOszczednosci && cb_CharakterDlugu->isChecked();
    return d;
}

// The single rule behind the OK button: the name may not be empty.
void TFormDodajEdytujKategorie::UstawDostepnosc() { btn_OK->setEnabled(!e_Nazwa->text().isEmpty()); }
