// The time-range dialog of the expense header menu "Kiedy".

#include "ui/dialogs/FormPrzedzialCzasu.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Builds one titled box with a date editor and a time editor. Both are handed back through the
// reference parameters, so the constructor's members point at them.
QGroupBox* Grupa(const QString& tytul, const QString& data, const QString& czas, QDateEdit*& eData,
                 QTimeEdit*& eCzas, QWidget* rodzic) {
    auto* g = new QGroupBox(tytul, rodzic);
    auto* f = new QFormLayout(g);
    eData = new QDateEdit(g);
    eData->setCalendarPopup(true);
    // Dates are shown in year-month-day order with a calendar popup. Times show hours and minutes
    // only.
    eData->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    eCzas = new QTimeEdit(g);
    eCzas->setDisplayFormat(QStringLiteral("hh:mm"));
    auto* lData = new QLabel(data, g);
    // Each label is the buddy of its editor, so its & mnemonic moves focus to that editor.
    lData->setBuddy(eData);
    auto* lCzas = new QLabel(czas, g);
    lCzas->setBuddy(eCzas);
    f->addRow(lData, eData);
    f->addRow(lCzas, eCzas);
    return g;
}

}  // namespace

TFormPrzedzialCzasu::TFormPrzedzialCzasu(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormPrzedzialCzasu"));
    setWindowTitle(QStringLiteral("Podaj przedział czasu"));
    auto* uklad = new QVBoxLayout(this);
    auto* naglowek = new QLabel(QStringLiteral("Podaj przedział czasu"), this);
    QFont f = naglowek->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    naglowek->setFont(f);
    uklad->addWidget(naglowek);
    auto* rzad = new QHBoxLayout;
    // The "Od" and "Do" boxes use different mnemonic letters (D/c and a/z), so the Alt shortcuts
    // do not clash.
    rzad->addWidget(Grupa(QStringLiteral("Od:"), QStringLiteral("&Data:"), QStringLiteral("&czas:"), e_DataOd, e_CzasOd, this));
    rzad->addWidget(Grupa(QStringLiteral("Do:"), QStringLiteral("D&ata:"), QStringLiteral("c&zas:"), e_DataDo, e_CzasDo, this));
    uklad->addLayout(rzad);
    auto* przyciski = new QDialogButtonBox(this);
    QPushButton* ok = przyciski->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    // Enter confirms the dialog.
    ok->setDefault(true);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
    const TDateTime teraz = TDateTime::Teraz();
    // Both ends of the range start at the current moment until the caller loads its own values.
    Wczytaj({teraz, teraz});
}

void TFormPrzedzialCzasu::Wczytaj(const TWartosci& w) {
    const QDateTime od = w.Od.NaQDateTime();
    const QDateTime doo = w.Do.NaQDateTime();
    e_DataOd->setDate(od.date());
    e_CzasOd->setTime(od.time());
    e_DataDo->setDate(doo.date());
    e_CzasDo->setTime(doo.time());
}

TFormPrzedzialCzasu::TWartosci TFormPrzedzialCzasu::Odczytaj() const {
    // Seconds and milliseconds are dropped to match the hh:mm editors. For example, a time of
    // 14:05:37 is returned as 14:05.
    auto moment = [](const QDate& d, const QTime& t) { return TDateTime::Z(d, QTime(t.hour(), t.minute())); };
    return {moment(e_DataOd->date(), e_CzasOd->time()), moment(e_DataDo->date(), e_CzasDo->time())};
}
