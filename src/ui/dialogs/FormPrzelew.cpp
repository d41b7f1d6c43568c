/*
 * Builds and runs the money transfer dialog. Wczytaj fills in the source balance, the list of
 * targets and the earlier comments. After that, the amount field and the percent slider keep each
 * other in step through OdswiezPoZmianie and SuwakPrzesuniety. The flag fUstawiam is raised around
 * every change the code makes itself, so the signal that change fires does not call back into the
 * other handler. tab_Oszczednosci keeps the target rows so that Dane can turn the combo index back
 * into an id. accept refuses an amount that is not numeric or not positive.
 */
#include "ui/dialogs/FormPrzelew.h"

#include "collections/WidokiTeksty.h"
#include "ui/dialogs/FormDodajWspolne.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Turns a slider position in hundredths of a percent into label text: 2550 becomes 25.5, which
// FormatujLiczbe formats with two decimals, followed by " %".
QString Procent(int pozycja) { return FormatujLiczbe(pozycja / 100.0, 2) + QStringLiteral(" %"); }

}  // namespace

TFormPrzelew::TFormPrzelew(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormPrzelew"));
    setWindowTitle(QStringLiteral("Przelej pieniądze na ..."));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    lbl_Przelej_Head = new QLabel(this);
    lbl_Przelej_Head->setObjectName(QStringLiteral("lbl_Przelej_Head"));
    lbl_Przelej_Head->setStyleSheet(QStringLiteral("QLabel{background:#2b5797;color:white;font-weight:bold;padding:8px;}"));
    glowny->addWidget(lbl_Przelej_Head);

    auto* f = new QFormLayout;
    f->setContentsMargins(12, 6, 12, 6);
    glowny->addLayout(f);
    e_Przelej_StanOszczednosci = new QLineEdit(this);
    e_Przelej_StanOszczednosci->setReadOnly(true);
    e_Przelej_StanOszczednosci->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("&Stan wybranej oszczędności"), e_Przelej_StanOszczednosci);
    lbl_Przelej_StanNaDzien = new QLabel(this);
    f->addRow(QString(), lbl_Przelej_StanNaDzien);

    cb_Przelej_Oszczednosci = new QComboBox(this);
    cb_Przelej_Oszczednosci->setObjectName(QStringLiteral("cb_Przelej_Oszczednosci"));
    cb_Przelej_Oszczednosci->setMaxVisibleItems(15);
    f->addRow(QStringLiteral("&Przelej pieniądze na:"), cb_Przelej_Oszczednosci);
    lbl_Przelej_Kwota = new QLabel(this);
    f->addRow(QString(), lbl_Przelej_Kwota);

    auto* kwota = new QHBoxLayout;
    e_Przelej_Ile = new QLineEdit(this);
    e_Przelej_Ile->setObjectName(QStringLiteral("e_Przelej_Ile"));
    e_Przelej_Ile->setAlignment(Qt::AlignRight);
    // Accepts only digits with at most one comma as the decimal separator, so a point is refused.
    // The empty string passes the validator, and OdswiezPoZmianie then treats it as no amount.
    e_Przelej_Ile->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*[,]?[0-9]*")), e_Przelej_Ile));
    lbl_Waluta = new QLabel(this);
    kwota->addWidget(e_Przelej_Ile, 1);
    kwota->addWidget(lbl_Waluta);
    f->addRow(QStringLiteral("&Kwota do przelania:"), kwota);
    lbl_IlePozostalo = new QLabel(this);
    f->addRow(QString(), lbl_IlePozostalo);

    auto* suwak = new QHBoxLayout;
    scrollbar_Przelej_Procentowo = new QSlider(Qt::Horizontal, this);
    scrollbar_Przelej_Procentowo->setObjectName(QStringLiteral("scrollbar_Przelej_Procentowo"));
    // The slider counts hundredths of a percent, so 10000 is the whole source balance and one step
    // is 0.01 %.
    scrollbar_Przelej_Procentowo->setRange(0, 10000);
    lbl_Przelew_IleProcent = new QLabel(this);
    lbl_Przelew_IleProcent->setMinimumWidth(70);
    suwak->addWidget(scrollbar_Przelej_Procentowo, 1);
    suwak->addWidget(lbl_Przelew_IleProcent);
    f->addRow(new QLabel(QStringLiteral("Pr&zesuń suwak aby ustawić kwotę przelewu procentowo"), this));
    f->addRow(suwak);

    cb_Przelej_Komentarz = new QComboBox(this);
    cb_Przelej_Komentarz->setObjectName(QStringLiteral("cb_Przelej_Komentarz"));
    cb_Przelej_Komentarz->setEditable(true);
    // NoInsert keeps typed comments out of the drop-down list, so the list holds only the comments
    // passed to Wczytaj.
    cb_Przelej_Komentarz->setInsertPolicy(QComboBox::NoInsert);
    cb_Przelej_Komentarz->lineEdit()->setMaxLength(256);
    // Quotation marks, apostrophes and semicolons cannot be typed, and Dane still passes the text
    // through UsunZnakiSpecjalne.
    cb_Przelej_Komentarz->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"';]*")), cb_Przelej_Komentarz));
    f->addRow(QStringLiteral("Ko&mentarz:"), cb_Przelej_Komentarz);

    auto* kiedy = new QHBoxLayout;
    cb_Przelej_Data = new QDateEdit(this);
    cb_Przelej_Data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    cb_Przelej_Data->setCalendarPopup(true);
    cb_Przelej_Godzina = new QTimeEdit(this);
    cb_Przelej_Godzina->setDisplayFormat(QStringLiteral("hh:mm"));
    kiedy->addWidget(cb_Przelej_Data, 1);
    kiedy->addWidget(cb_Przelej_Godzina, 1);
    f->addRow(QStringLiteral("Ki&edy:"), kiedy);

    // This helper sets btn_OK and btn_Cancel, so the connections below must come after it.
    FormDodaj::DodajPrzyciskiOkAnuluj(glowny, this, btn_OK, btn_Cancel, QStringLiteral("btn_Cancel"));
    setFixedWidth(480);

    connect(btn_OK, &QPushButton::clicked, this, &TFormPrzelew::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &TFormPrzelew::reject);
    // Changes to the target, the amount or the source balance all go through OdswiezPoZmianie,
    // while slider moves go the other way through SuwakPrzesuniety. fUstawiam keeps the two from
    // calling each other.
    connect(cb_Przelej_Oszczednosci, &QComboBox::currentIndexChanged, this, &TFormPrzelew::OdswiezPoZmianie);
    connect(e_Przelej_Ile, &QLineEdit::textChanged, this, &TFormPrzelew::OdswiezPoZmianie);
    connect(e_Przelej_StanOszczednosci, &QLineEdit::textChanged, this, &TFormPrzelew::OdswiezPoZmianie);
    connect(scrollbar_Przelej_Procentowo, &QSlider::valueChanged, this, &TFormPrzelew::SuwakPrzesuniety);
    connect(cb_Przelej_Komentarz, &QComboBox::editTextChanged, this, &TFormPrzelew::KomentarzZmieniony);
    // Pressing Enter in the comment field moves focus to OK, but only while OK is enabled.
    connect(cb_Przelej_Komentarz->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (btn_OK->isEnabled()) btn_OK->setFocus();
    });
}

void TFormPrzelew::Wczytaj(const QString& opisZrodla, const QString& stanZrodla, const QString& dataZrodla,
                           const TTabDwuwymiarowa& cele, const QStringList& komentarze, int maxDlugoscKwoty) {
    // fUstawiam stays raised while the widgets are filled, so the signals fired by clear, addItem,
    // setText and setValue do not run OdswiezPoZmianie on half-filled state. The single call at
    // the end brings everything up to date.
    fUstawiam = true;
    lbl_Przelej_Head->setText(QStringLiteral(" Przelej pieniądze z \"") + opisZrodla + QStringLiteral("\" na ... "));
    e_Przelej_StanOszczednosci->setText(FormatujLiczbeZSeparatorem(TekstNaLiczbe(stanZrodla), 2));
    lbl_Przelej_StanNaDzien->setText(QStringLiteral("Stan na dzień: ") + dataZrodla);
    tab_Oszczednosci = cele;
    cb_Przelej_Oszczednosci->clear();
    // Each target row holds the id, the description and the balance in columns 0, 1 and 2. The
    // combo shows column 1, and its index equals the row index in tab_Oszczednosci.
    for (const auto& w : cele) cb_Przelej_Oszczednosci->addItem(w[1]);
    cb_Przelej_Komentarz->clear();
    cb_Przelej_Komentarz->addItems(komentarze);
    if (maxDlugoscKwoty > 0) e_Przelej_Ile->setMaxLength(maxDlugoscKwoty);
    e_Przelej_Ile->setText(QStringLiteral("0"));
    lbl_Przelew_IleProcent->setText(QStringLiteral("0,00 %"));
    scrollbar_Przelej_Procentowo->setValue(0);
    // Re-enables a slider that OdswiezPoZmianie may have locked during an earlier use of the
    // dialog; nothing else turns it back on.
    scrollbar_Przelej_Procentowo->setEnabled(true);
    const QDateTime teraz = Zegar::Teraz();
    cb_Przelej_Data->setDate(teraz.date());
    cb_Przelej_Godzina->setTime(teraz.time());
    // With no targets the index is -1, the combo text is empty, and the final OdswiezPoZmianie
    // leaves OK disabled.
    cb_Przelej_Oszczednosci->setCurrentIndex(cele.empty() ? -1 : 0);
    fUstawiam = false;
    OdswiezPoZmianie();
}

void TFormPrzelew::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The comment field and the currency symbol are reset on every show, not in Wczytaj.
    cb_Przelej_Komentarz->setEditText(QString());
    lbl_Waluta->setText(FormatyProgramu().SymbolWaluty);
}

void TFormPrzelew::OdswiezPoZmianie() {
    if (fUstawiam) return;
    const QString s = e_Przelej_StanOszczednosci->text();
    const QString a = e_Przelej_Ile->text();
    // This is the first gate for OK: the balance, the target and the amount must all be non-empty.
    // The checks below can only disable OK again, never enable it.
    btn_OK->setEnabled(!s.isEmpty() && !cb_Przelej_Oszczednosci->currentText().isEmpty() && !a.isEmpty());
    const int cel = cb_Przelej_Oszczednosci->currentIndex();
    if (cel >= 0 && cel < static_cast<int>(tab_Oszczednosci.size()))
        lbl_Przelej_Kwota->setText(QStringLiteral("Aktualna kwota powyższej oszczędności: ") +
                                   FormatujKwote(TekstNaLiczbe(tab_Oszczednosci[static_cast<std::size_t>(cel)][2])));
    // Locks the slider at 0. The value is set with fUstawiam raised, so SuwakPrzesuniety does not
    // overwrite the typed amount with 0.
    auto zablokuj = [this] {
        fUstawiam = true;
        scrollbar_Przelej_Procentowo->setValue(0);
        fUstawiam = false;
        scrollbar_Przelej_Procentowo->setEnabled(false);
        lbl_Przelew_IleProcent->clear();
    };
    // The balance field is shown with separators, so spaces are removed before it is checked. A
    // non-numeric amount or balance disables OK and the slider, and leaves the remaining-balance
    // label as it was.
    if (!WygladaNaLiczbe(a) || !WygladaNaLiczbe(QString(s).remove(QLatin1Char(' ')))) {
        btn_OK->setEnabled(false);
        zablokuj();
        return;
    }
    const double kwota = TekstNaLiczbe(a);
    const double stan = TekstNaLiczbe(s);
    lbl_IlePozostalo->setText(QStringLiteral("Na wybranej oszczędności pozostanie: ") + FormatujKwote(stan - kwota));
    // With no positive balance there is nothing to move and no percentage to compute, because the
    // amount is divided by the balance below.
    if (stan <= 0.0) {
        btn_OK->setEnabled(false);
        zablokuj();
        return;
    }
    // For example, a balance of 200 and an amount of 50 give 50 / 200 * 10000 = 2500, shown as 25
    // % with two decimals. An amount above the balance locks the slider instead, while OK keeps
    // the state set by the first check.
    if (stan >= kwota) {
        if (!scrollbar_Przelej_Procentowo->isEnabled()) return;  // disabled for the rest of the dialog
        fUstawiam = true;
        // Set with fUstawiam raised, so SuwakPrzesuniety does not replace the amount the user
        // typed with one rounded back from the slider position.
        scrollbar_Przelej_Procentowo->setValue(static_cast<int>(std::lround(kwota / stan * 10000.0)));
        fUstawiam = false;
        lbl_Przelew_IleProcent->setText(Procent(scrollbar_Przelej_Procentowo->value()));
    } else {
        zablokuj();
    }
}

// Works in the opposite direction to OdswiezPoZmianie: the amount becomes the chosen share of the
// balance, so a balance of 200 at position 2550 gives 200 * 2550 / 10000 = 51. The text is set
// with fUstawiam raised, so OdswiezPoZmianie does not move the slider back to a position rounded
// from the new amount.
void TFormPrzelew::SuwakPrzesuniety(int pozycja) {
    if (fUstawiam) return;
    lbl_Przelew_IleProcent->setText(Procent(pozycja));
    const double stan = TekstNaLiczbe(e_Przelej_StanOszczednosci->text());
    fUstawiam = true;
    e_Przelej_Ile->setText(WidokiTeksty::Liczba(Zaokraglij(stan * pozycja / 10000.0, -2)));
    fUstawiam = false;
    const double kwota = TekstNaLiczbe(e_Przelej_Ile->text());
    lbl_IlePozostalo->setText(QStringLiteral("Na wybranej oszczędności pozostanie: ") + FormatujKwote(stan - kwota));
    // Here OK needs only an amount and a target; the balance checks of OdswiezPoZmianie are not
    // repeated.
    btn_OK->setEnabled(!e_Przelej_Ile->text().isEmpty() && !cb_Przelej_Oszczednosci->currentText().isEmpty());
}

void TFormPrzelew::KomentarzZmieniony(const QString& tekst) {
    // Only a lowercase first letter is changed; empty text, an uppercase letter, a digit or a
    // symbol leaves the text as it is. setText fires editTextChanged again, and that second call
    // returns here because the first letter is now uppercase.
    if (tekst.isEmpty() || tekst.at(0).isUpper() || !tekst.at(0).isLower()) return;
    QLineEdit* e = cb_Przelej_Komentarz->lineEdit();
    const int kursor = e->cursorPosition();
    e->setText(tekst.at(0).toUpper() + tekst.mid(1));
    // setText puts the cursor at the end, so restoring its position keeps typing in the middle of
    // the comment where it was.
    e->setCursorPosition(kursor);
}

TDanePrzelewu TFormPrzelew::Dane() const {
    TDanePrzelewu d;
    const int cel = cb_Przelej_Oszczednosci->currentIndex();
    // IdCelu keeps its default of -1 when no target is selected.
    if (cel >= 0 && cel < static_cast<int>(tab_Oszczednosci.size()))
        d.IdCelu = tab_Oszczednosci[static_cast<std::size_t>(cel)][0].toInt();
    d.Kwota = Zaokraglij(TekstNaLiczbe(e_Przelej_Ile->text()), -2);
    d.Komentarz = UsunZnakiSpecjalne(cb_Przelej_Komentarz->currentText());
    // Seconds are dropped: only the hour and minute from the picker go into the moment.
    d.Data = TDateTime::Z(cb_Przelej_Data->date(),
                          QTime(cb_Przelej_Godzina->time().hour(), cb_Przelej_Godzina->time().minute()));
    return d;
}

void TFormPrzelew::accept() {
    // Set before the amount check, so it reads true while the dialog stays open after a refused
    // amount; reject sets it back to false.
    kliknietoOK = true;
    // Refuses an amount that does not look like a number or is not above zero, such as "0". The
    // dialog then stays open.
    if (!WygladaNaLiczbe(e_Przelej_Ile->text()) || TekstNaLiczbe(e_Przelej_Ile->text()) <= 0.0) {
        PokazBlad(QStringLiteral("Podano nieprawidłową kwotę !!!"));
        return;
    }
    QDialog::accept();
}

void TFormPrzelew::reject() {
    kliknietoOK = false;
    QDialog::reject();
}
