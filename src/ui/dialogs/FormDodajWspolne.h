#pragma once
// Pieces shared by the add dialogs: the amount and free-text validators, the heading strip and
// the date-and-time pair.

#include <QDateTime>
#include <QString>
#include <QValidator>
#include <QWidget>

class QBoxLayout;
class QFormLayout;
class QLineEdit;
class QPushButton;

class QDateEdit;
class QLabel;
class QTimeEdit;

namespace FormDodaj {

// Digits, at most one decimal separator ("," or "."), an optional leading minus when the
// minimum is below zero, at most `maksDlugosc` characters and a value within the limits.
class TWalidatorKwoty : public QValidator {
public:
    TWalidatorKwoty(double minimum, double maksimum, int maksDlugosc, QObject* rodzic);
    State validate(QString& tekst, int& pozycja) const override;

private:
    double fMinimum;
    double fMaksimum;
    int fMaksDlugosc;
};

// Free text: drops the double quotation mark, "'", ";", "|" and control characters as they are
// typed or pasted; optionally turns the first letter to upper case.
class TWalidatorTekstu : public QValidator {
public:
    TWalidatorTekstu(bool wielkaPierwsza, QObject* rodzic);
    State validate(QString& tekst, int& pozycja) const override;

private:
    bool fWielkaPierwsza;
};

// The same cleaning as the validator applies (for pasted texts that never passed it).
QString OczyscTekst(const QString& tekst);

// The blue heading strip at the top of an add dialog.
QLabel* Naglowek(const QString& tekst, QWidget* rodzic);

// The "&Kwota:" row of a form: an amount field aligned right with the currency sign after it.
QLineEdit* DodajPoleKwoty(QFormLayout* pola, QWidget* rodzic);

// The row of "&OK" (the default button) and "&Anuluj" at the bottom right of a dialog, added to
// `uklad`; the cancel button gets the object name `nazwaAnuluj`.
void DodajPrzyciskiOkAnuluj(QBoxLayout* uklad, QWidget* rodzic, QPushButton*& ok, QPushButton*& anuluj,
                            const QString& nazwaAnuluj);

// A date picker and a time picker side by side.
class TDataICzas : public QWidget {
public:
    explicit TDataICzas(QWidget* rodzic);
    void Ustaw(const QDateTime& chwila);
    // The date and the time as the pickers show them (minutes, no seconds).
    QDateTime Chwila() const;
    QDateEdit* Data() const { return fData; }
    QTimeEdit* Czas() const { return fCzas; }

private:
    QDateEdit* fData;
    QTimeEdit* fCzas;
};

}  // namespace FormDodaj
