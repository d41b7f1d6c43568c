#pragma once
// Keeps a window's position and size in the settings store (under "FormSetting" of the program
// key, one subkey per window) and snaps the window to the screen edges when asked.

#include <QObject>
#include <QRect>
#include <QString>

class QTimer;
class QWidget;

class TPolozenieOkna : public QObject {
    Q_OBJECT
public:
    // `nazwa` is the window's entry, e.g. "FormGlowny".
    TPolozenieOkna(QWidget* okno, const QString& klucz, const QString& nazwa);

    void UstawPamietaj(bool pamietaj) { fPamietaj = pamietaj; }
    void UstawPrzyciagaj(bool przyciagaj) { fPrzyciagaj = przyciagaj; }
    bool Pamietaj() const { return fPamietaj; }
    bool Przyciagaj() const { return fPrzyciagaj; }

    // Applies the stored position and size (when remembering is on and something is stored).
    void Przywroc();
    // Stores the window's position and size (when remembering is on).
    void Zapisz() const;
    QString Klucz() const;

    // The position a window frame takes when snapped to the edges of `obszar` within `odleglosc`.
    static QRect Przyciagnij(const QRect& ramka, const QRect& obszar, int odleglosc = 20);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PrzyciagnijTeraz();

    QWidget* fOkno;
    QString fKlucz;
    bool fPamietaj = true;
    bool fPrzyciagaj = false;
    bool fPrzesuwam = false;
    QTimer* fZwloka;
};
