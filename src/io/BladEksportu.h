#pragma once
// The one error an export raises: its reason, in the words the user is shown.

#include <QString>

#include <stdexcept>

class EBladEksportu : public std::runtime_error {
public:
    explicit EBladEksportu(const QString& tekst) : std::runtime_error(tekst.toStdString()), fTekst(tekst) {}
    const QString& Tekst() const noexcept { return fTekst; }

private:
    QString fTekst;
};
