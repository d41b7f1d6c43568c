#pragma once
// The small mark-up the grid understands inside cell texts:
//   <b> </b>  <i> </i>  <u> </u>  <br>  <p align="left|right|center"> </p>
//   <font color="#RRGGBB|clRed|red" size="10" face="…"> </font>  <a href="…"> </a>
// and the entities &amp; &lt; &gt; &quot; &nbsp;.  A "<" that does not open one of these
// tags is ordinary text, so comments such as "a < b" stay as typed.  Texts without any tag are
// plain: their "&" is not decoded.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringView>

#include <vector>

class QPainter;
class QRect;

namespace GridZnaczniki {

struct TFragment {
    QString tekst;
    bool pogrubienie = false;
    bool kursywa = false;
    bool podkreslenie = false;
    QColor kolor;           // invalid = the cell's text colour
    int rozmiar = 0;        // point size; 0 = the cell's font
    QString odnosnik;       // <a href>
    bool nowaLinia = false; // this fragment starts a new line
};

struct TTekst {
    std::vector<TFragment> fragmenty;
    Qt::Alignment wyrownanie;  // from <p align>; 0 = the cell's alignment
};

// True when the text holds at least one recognised tag.
bool MaZnaczniki(QStringView tekst);
TTekst Parsuj(const QString& tekst);
// The text without mark-up; <br> becomes a line break, entities are decoded.
QString BezZnacznikow(const QString& tekst);
// The address of the first <a href> of the text, empty when there is none.
QString Odnosnik(const QString& tekst);
// Alignment of <p align>, 0 when there is none.
Qt::Alignment Wyrownanie(const QString& tekst);
// Width and height the text needs with the given font.
QSize Rozmiar(const TTekst& t, const QFont& czcionka);
// Paints into `r`; `wyrownanie` is used where the text gives none.
void Rysuj(QPainter& p, const QRect& r, const TTekst& t, const QFont& czcionka,
           const QColor& kolorTekstu, Qt::Alignment wyrownanie);
// Colour names of the classic palette ("clRed") and of Qt ("red", "#ff0000").
QColor Kolor(QStringView nazwa);

}  // namespace GridZnaczniki
