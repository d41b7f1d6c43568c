#pragma once
// The small mark-up the grid's cells may carry (<b>, <i>, <u>, <br>, <p align=…>, <font …>,
// <a href=…>): one reader of its tags for the grid's drawing and for the export, so what a file
// shows bold or aligned is what the grid showed.  Anything else that starts with "<" is text.

#include <QString>
#include <QStringView>

#include <vector>

namespace ZnacznikiTekstu {

enum class TRodzaj { Brak, B, I, U, Br, P, Font, A };

struct TAtrybut {
    QString nazwa;    // in lower case
    QString wartosc;  // without its quotes
};

struct TZnacznik {
    TRodzaj rodzaj = TRodzaj::Brak;
    bool zamykajacy = false;
    int koniec = -1;             // the index just after ">"
    int poczatekAtrybutow = -1;  // the index just after the tag's name
    std::vector<TAtrybut> atrybuty;

    // The text between the tag's name and its ">", as written.
    QStringView TekstAtrybutow(QStringView tekst) const {
        return tekst.mid(poczatekAtrybutow, koniec - 1 - poczatekAtrybutow);
    }
};

// Reads the tag at tekst[od] == '<'; rodzaj Brak when it is none of the tags above (an unknown
// name, no ">" before the next "<" or the end, a name run into other letters), and then the "<"
// is ordinary text.  zAtrybutami: also splits the attributes (drawing needs them, a test of
// "is there mark-up" does not).
TZnacznik Czytaj(QStringView tekst, int od, bool zAtrybutami);

// True when the text holds at least one of the tags above (then the grid draws it as mark-up
// and the export reads its emphasis).
bool MaZnaczniki(QStringView tekst);

// The value of an attribute read by Czytaj (its name in lower case), empty when absent.
QString Atrybut(const TZnacznik& z, QStringView nazwa);

}  // namespace ZnacznikiTekstu
