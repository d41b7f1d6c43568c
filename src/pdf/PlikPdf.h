#pragma once
// A PDF file written as it goes: pages are compressed and written one at a time, the fonts (a
// subset of a TrueType font with the glyphs used, so a file of a few pages stays small) at the
// end.  Text is placed glyph by glyph from the font's own advances, without shaping: no
// ligatures or kerning, so what a reader extracts is what was written, and a text's width is the
// plain sum of its advances, known before drawing.
//
//   TCzcionkaPdf zwykla(QFont("DejaVu Sans"));
//   TPlikPdf pdf("/tmp/a.pdf", {&zwykla});
//   TStronaPdf s(595.28, 841.89);
//   s.Tekst(zwykla, 8, 40, 800, u"Zażółć");
//   pdf.DodajStrone(s);
//   pdf.Zakoncz();

#include <QByteArray>
#include <QRawFont>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

class TPlikPdf;

// One face of a TrueType font: glyphs and advances of characters, and the record of the glyphs
// used so far (the subset the file embeds).
class TCzcionkaPdf {
public:
    // Raises EBladEksportu when the font is no TrueType font with outlines.
    explicit TCzcionkaPdf(const QFont& czcionka);
    ~TCzcionkaPdf();

    // The width of a text at a size in points (no kerning: the sum of the advances).
    double Szerokosc(QStringView tekst, double rozmiar);
    double Wznios(double rozmiar) const { return fWznios * rozmiar / 1000.0; }
    double Zejscie(double rozmiar) const { return fZejscie * rozmiar / 1000.0; }  // positive
    // The distance of lines (ascent, descent and the font's gap).
    double Linia(double rozmiar) const { return fLinia * rozmiar / 1000.0; }

    // Appends the text as a PDF string of glyph ids (two bytes each) and marks its glyphs used.
    void DopiszNapis(QByteArray& cel, QStringView tekst);

    // Set by TPlikPdf: the resource name and the object of the font.
    QByteArray nazwa;
    int obiekt = 0;

private:
    friend class TPlikPdf;
    struct TZnak {
        quint16 glif = 0;
        quint16 szerokosc = 0;  // in thousandths of the size
    };
    const TZnak& Znak(char32_t kod);
    // The font's objects (descendant font, descriptor, font file, the map back to characters).
    void Zapisz(TPlikPdf& plik);
    QByteArray Podzbior() const;

    QByteArray fHead, fHhea, fMaxp, fHmtx, fLoca, fGlyf, fCvt, fFpgm, fPrep;
    QString fNazwaRodziny;
    int fJednostek = 2048;
    int fGlifow = 0;
    int fMetryk = 0;
    bool fDlugieLoca = false;
    double fWznios = 0, fZejscie = 0, fLinia = 0;
    std::array<int, 4> fRamka{};
    std::unique_ptr<std::array<TZnak, 0x10000>> fPodstawowe;
    std::unique_ptr<std::array<bool, 0x10000>> fZnane;
    QHash<char32_t, TZnak> fInne;
    std::vector<char32_t> fZnakGlifu;  // a character per used glyph (0: not used)
    std::unique_ptr<QRawFont> fSurowa;
};

// The drawing of one page in PDF's operators; coordinates are in points from the top left.
class TStronaPdf {
public:
    TStronaPdf(double szerokosc, double wysokosc) : fSzerokosc(szerokosc), fWysokosc(wysokosc) {}

    // A text whose baseline starts at (x, y).
    void Tekst(TCzcionkaPdf& czcionka, double rozmiar, double x, double y, QStringView tekst);
    // Lines of a grey (0 black .. 1 white), thin.
    void Linia(double x1, double y1, double x2, double y2);
    void Prostokat(double x, double y, double szer, double wys, double szarosc);

    double Szerokosc() const { return fSzerokosc; }
    double Wysokosc() const { return fWysokosc; }

private:
    friend class TPlikPdf;
    void Liczba(double v);
    void Koniec();

    double fSzerokosc, fWysokosc;
    QByteArray fTresc;
    QByteArray fLinie;
    bool fWTekscie = false;
    double fX = 0, fY = 0;  // where the last text started, from the top left
    const TCzcionkaPdf* fCzcionka = nullptr;
    double fRozmiar = 0;
};

class TPlikPdf {
public:
    // Opens the file; raises EBladEksportu.
    TPlikPdf(const QString& plik, std::vector<TCzcionkaPdf*> czcionki, const QString& tytul);
    void DodajStrone(TStronaPdf& strona);
    // Writes the fonts, the page tree and the cross-reference table; raises EBladEksportu.
    void Zakoncz();

private:
    friend class TCzcionkaPdf;
    int NowyObiekt() { return ++fOstatni; }
    void Obiekt(int numer, const QByteArray& tresc);
    void Strumien(int numer, const QByteArray& slownik, const QByteArray& dane, bool kompresuj = true);
    void Pisz(const QByteArray& b);

    QFile fPlik;
    std::vector<TCzcionkaPdf*> fCzcionki;
    QString fTytul;
    std::vector<qint64> fPolozenia;  // per object, its offset
    std::vector<int> fStrony;
    qint64 fPozycja = 0;
    int fOstatni = 0;
    int fKatalog = 0, fDrzewo = 0, fZasoby = 0;
};
