#pragma once
// The main window's five-panel status bar: 0 the table shown, 1 a summary, 2 the modification
// note, 3 the row position, 4 the date and time.  Each panel is as wide as its text plus
// 10 pixels (at least 20); panels 0 and 1 are bold blue and maroon, panel 2 red.

#include <QStatusBar>
#include <array>

class QLabel;

class TPasekStanu : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kIloscPaneli = 5;
    explicit TPasekStanu(QWidget* rodzic = nullptr);

    void UstawTekst(int panel, const QString& tekst);
    QString Tekst(int panel) const;
    void Wyczysc();
    // Fits every panel to its text and the bar to the text height.
    void DopasujPanele();
    QLabel* Panel(int panel) const { return fPanele.at(static_cast<size_t>(panel)); }

private:
    std::array<QLabel*, kIloscPaneli> fPanele{};
};

// The clock text of panel 4 for a moment:
// " Dzisiaj jest: <day name>,  <dd> <month in genitive> <yyyy>, godzina: <hh:mm>, <n> dzień roku, nr tygodnia: <w>      "
QString TekstZegaraPaskaStanu(const QDateTime& chwila);
