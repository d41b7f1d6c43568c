/*
 * Shared helpers for the add dialogs: an amount validator, a free-text validator with a matching
 * cleanup function, a heading label, a date-and-time widget, and builders for the amount row and
 * the OK/Cancel row. The dialogs attach the validators to their line edits, where they run on each
 * edit. OczyscTekst applies the same character filter to text read back without passing the
 * validator. TDataICzas exposes its two pickers so dialogs can set label buddies and tab order.
 */
#include "ui/dialogs/FormDodajWspolne.h"

#include "ui/grid/GridFormat.h"
#include "util/FunkcjeWspolne.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace FormDodaj {

TWalidatorKwoty::TWalidatorKwoty(double minimum, double maksimum, int maksDlugosc, QObject* rodzic)
    : QValidator(rodzic), fMinimum(minimum), fMaksimum(maksimum), fMaksDlugosc(maksDlugosc) {}

// Checks the length first. Only ASCII digits count, at most one separator is allowed, and a minus
// is allowed only as the first character and only when the minimum is negative. No digits gives
// Intermediate, so an empty field can still be typed into. With limits 0..999999999.99 and length
// 15, "12,50" is Acceptable, "1.2.3" is Invalid at the second separator and "-5" is Invalid.
QValidator::State TWalidatorKwoty::validate(QString& tekst, int& pozycja) const {
    Q_UNUSED(pozycja);
    if (fMaksDlugosc > 0 && tekst.size() > fMaksDlugosc) return Invalid;
    int separatory = 0;
    int cyfry = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            ++cyfry;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (++separatory > 1) return Invalid;
        } else if (c == QLatin1Char('-') && i == 0 && fMinimum < 0) {
            continue;
        } else {
            return Invalid;
        }
    }
    if (cyfry == 0) return Intermediate;
    double v = 0;
    // A text that does not parse stays Intermediate rather than Invalid, so typing can go on.
    if (!GridFormat::CzytajLiczbe(tekst, v)) return Intermediate;
    if (v > fMaksimum || v < fMinimum) return Invalid;
    return Acceptable;
}

namespace {

// Forbidden characters: the double quote, the apostrophe, ";", "|", control codes below 32 and DEL
// (127).
bool Zakazany(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(';') || c == QLatin1Char('|') ||
           c.unicode() < 32 || c.unicode() == 127;
}

}  // namespace

QString OczyscTekst(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst)
        if (!Zakazany(c)) wynik += c;
    return wynik;
}

TWalidatorTekstu::TWalidatorTekstu(bool wielkaPierwsza, QObject* rodzic)
    : QValidator(rodzic), fWielkaPierwsza(wielkaPierwsza) {}

// Removes forbidden characters instead of rejecting the edit, so this validator always returns
// Acceptable. Each character removed before the cursor moves the cursor back one place: "ab;c"
// with the cursor at 4 becomes "abc" with the cursor at 3.
QValidator::State TWalidatorTekstu::validate(QString& tekst, int& pozycja) const {
    QString wynik;
    wynik.reserve(tekst.size());
    int nowaPozycja = pozycja;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (Zakazany(tekst.at(i))) {
            if (i < pozycja) --nowaPozycja;
            continue;
        }
        wynik += tekst.at(i);
    }
    if (fWielkaPierwsza && !wynik.isEmpty() && wynik.at(0).isLower()) wynik[0] = wynik.at(0).toUpper();
    tekst = wynik;
    // Keeps the cursor within 0 and the new length.
    pozycja = std::max(0, std::min(nowaPozycja, int(tekst.size())));
    return Acceptable;
}

QLabel* Naglowek(const QString& tekst, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QStringLiteral("lbl_Naglowek"));
    QFont f = l->font();
    f.setBold(true);
    // Makes the heading 15% larger than the label's default font.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f5f9f, "
                                    "stop:1 #8fb3e0); color: white; padding: 8px; }"));
    return l;
}

TDataICzas::TDataICzas(QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    fData = new QDateEdit(this);
    fData->setCalendarPopup(true);
    fData->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // calendarWidget can return null, hence the check before setting Monday as the first day of
    // the week.
    if (QCalendarWidget* k = fData->calendarWidget()) k->setFirstDayOfWeek(Qt::Monday);
    fCzas = new QTimeEdit(this);
    fCzas->setDisplayFormat(QStringLiteral("HH:mm"));
    uklad->addWidget(fData, 1);
    uklad->addWidget(fCzas);
}

void TDataICzas::Ustaw(const QDateTime& chwila) {
    fData->setDate(chwila.date());
    fCzas->setTime(chwila.time());
}

// Only hours and minutes are kept, so 14:05:37 becomes 14:05.
QDateTime TDataICzas::Chwila() const {
    const QTime t = fCzas->time();
    return QDateTime(fData->date(), QTime(t.hour(), t.minute()));
}

}  // namespace FormDodaj

namespace FormDodaj {

QLineEdit* DodajPoleKwoty(QFormLayout* pola, QWidget* rodzic) {
    auto* kwota = new QLineEdit(rodzic);
    kwota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(kwota, 1);
    // The currency sign comes from the program-wide formats.
    wiersz->addWidget(new QLabel(FormatyProgramu().SymbolWaluty, rodzic));
    auto* etykieta = new QLabel(QStringLiteral("&Kwota:"), rodzic);
    etykieta->setBuddy(kwota);
    pola->addRow(etykieta, wiersz);
    return kwota;
}

void DodajPrzyciskiOkAnuluj(QBoxLayout* uklad, QWidget* rodzic, QPushButton*& ok, QPushButton*& anuluj,
                            const QString& nazwaAnuluj) {
    auto* przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(12, 6, 12, 0);
    przyciski->addStretch(1);
    ok = new QPushButton(QStringLiteral("&OK"), rodzic);
    // The OK button gets the fixed object name btn_OK; only the cancel button's name comes from
    // the caller.
    ok->setObjectName(QStringLiteral("btn_OK"));
    ok->setDefault(true);
    anuluj = new QPushButton(QStringLiteral("&Anuluj"), rodzic);
    anuluj->setObjectName(nazwaAnuluj);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski);
}

}  // namespace FormDodaj
