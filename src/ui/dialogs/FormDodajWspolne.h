#pragma once
// Pieces shared by the add, transfer and standing-order dialogs: the amount and free-text
// validators, the heading strip, the amount row, the savings chooser, the OK/Cancel row and the
// date-and-time pair.

#include "collections/KolekcjeDanych.h"

#include <QDateTime>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QComboBox;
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

// The amount row of a form: the label (the field's buddy, so its "&" makes a shortcut), the
// amount field aligned right, the currency sign after it and, when given, one more widget at the
// end of the row (the standing order's "variable amount" box).
struct TWierszKwoty {
    QLabel* etykieta = nullptr;
    QLineEdit* pole = nullptr;
    QLabel* waluta = nullptr;
};
TWierszKwoty DodajWierszKwoty(QFormLayout* pola, QWidget* rodzic, const QString& etykieta = QStringLiteral("&Kwota:"),
                              QWidget* naKoncu = nullptr);
// The "&Kwota:" row alone; returns its field.
QLineEdit* DodajPoleKwoty(QFormLayout* pola, QWidget* rodzic);

// A labelled drop-down of savings with a line of facts about the chosen one under it: its
// balance (add, transfer and standing-order dialogs) or what its kind allows (the savings add
// dialog).
class TWyborOszczednosci {
public:
    // `opisow` labels side by side in the facts line.
    TWyborOszczednosci(QFormLayout* pola, QWidget* rodzic, const QString& etykieta, int opisow = 1);
    // The savings rows (id, description, balance) offered; the drop-down lists the descriptions.
    void Wypelnij(const TTabDwuwymiarowa& wiersze);
    const TTabDwuwymiarowa& Wiersze() const { return fWiersze; }
    // The chosen row, or nullptr when none is chosen.
    const TWierszOszczednosci* Wybrany() const;
    // The balance of the chosen row, read from its text; none when nothing is chosen.
    std::optional<double> StanWybranego() const;

    QLabel* Etykieta() const { return fEtykieta; }
    QComboBox* Lista() const { return fLista; }
    QLabel* Opis(int i = 0) const { return fOpisy[size_t(i)]; }

private:
    QLabel* fEtykieta;
    QComboBox* fLista;
    std::vector<QLabel*> fOpisy;
    TTabDwuwymiarowa fWiersze;
};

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
