// The pdf writer: the table laid out on A4 pages and written through TPlikPdf, a page at a time.
// Texts are placed with the font's own advances, so a column's width, a right-aligned amount and
// a wrapped comment are all computed from the same sums, and nothing is shaped (a hundred thousand
// rows take a fraction of a second).

#include "pdf/EksportPdf.h"

#include "pdf/PlikPdf.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kMm = 72.0 / 25.4;
constexpr double kMarginesMm = 10.0;
constexpr double kA4Krotszy = 210.0 * kMm;
constexpr double kA4Dluzszy = 297.0 * kMm;
constexpr double kRozmiar = 8.0;          // points of the table's text
constexpr double kRozmiarTytulu = 11.0;   // points of the heading
constexpr double kOdstepKomorki = 0.24;   // inner cell margin, in line heights
constexpr double kSzaroscLinii = 0xA0 / 255.0;
constexpr double kSzaroscTytulow = 0xEE / 255.0;

// The line ends a cell may hold besides "\n" (a carriage return, the Unicode line and paragraph
// separators, vertical tab, form feed, next line) and tabs: each would break or shift a line
// where the measuring did not expect it.
bool ZnakDoZamiany(char16_t u) {
    return u == u'\r' || u == u'\t' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// The text as drawn: every line end a "\n", a tab a space; the text itself when it needs nothing.
const QString& TekstDoRysowania(const QString& t, QString& bufor) {
    bool zmiana = false;
    for (QChar c : t)
        if (ZnakDoZamiany(c.unicode())) {
            zmiana = true;
            break;
        }
    if (!zmiana) return t;
    bufor.clear();
    bufor.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        if (u == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') continue;
        if (u == u'\t') bufor += QLatin1Char(' ');
        else if (ZnakDoZamiany(u)) bufor += QLatin1Char('\n');
        else bufor += t[i];
    }
    return bufor;
}

// The lines of a text in a width: its own lines, each broken at spaces and, when a word alone is
// too wide, inside the word.
void Zawin(QStringView tekst, double szerokosc, TCzcionkaPdf& czcionka, std::vector<QStringView>& linie) {
    linie.clear();
    qsizetype poczatek = 0;
    for (;;) {
        qsizetype koniec = tekst.indexOf(u'\n', poczatek);
        if (koniec < 0) koniec = tekst.size();
        QStringView akapit = tekst.mid(poczatek, koniec - poczatek);
        if (czcionka.Szerokosc(akapit, kRozmiar) <= szerokosc) {
            linie.push_back(akapit);
        } else {
            while (!akapit.isEmpty()) {
                // The longest beginning that fits, ended at a space when there is one.
                double w = 0;
                qsizetype i = 0, ostatniaSpacja = -1;
                for (; i < akapit.size(); ++i) {
                    const double z = czcionka.Szerokosc(akapit.mid(i, 1), kRozmiar);
                    if (w + z > szerokosc && i > 0) break;
                    if (akapit[i] == u' ') ostatniaSpacja = i;
                    w += z;
                }
                if (i >= akapit.size()) {
                    linie.push_back(akapit);
                    break;
                }
                qsizetype ciecie = ostatniaSpacja > 0 ? ostatniaSpacja : i;
                linie.push_back(akapit.left(ciecie));
                akapit = akapit.mid(ciecie);
                while (!akapit.isEmpty() && akapit.front() == u' ') akapit = akapit.mid(1);
            }
        }
        if (koniec >= tekst.size()) break;
        poczatek = koniec + 1;
    }
    if (linie.empty()) linie.push_back(QStringView());
}

class TRysowanie {
public:
    TRysowanie(const TZrodloWierszy& t, TCzcionkaPdf& zwykla, TCzcionkaPdf& gruba)
        : fT(t), fScalenia(t), fZwykla(zwykla), fGruba(gruba) {}

    void Rysuj(TPlikPdf& pdf) {
        // A table without columns (an analysis of an empty file) is drawn as one empty column
        // under its heading.
        fKolumn = std::max(1, fT.IleKolumn());
        fNaglowek = std::min(fT.wierszyNaglowka, fT.IleWierszy());
        fLinia = fZwykla.Linia(kRozmiar);
        fOdstep = fLinia * kOdstepKomorki;
        fWysokoscTytulu = fGruba.Linia(kRozmiarTytulu) * 1.4;

        std::vector<double> szer = NaturalneSzerokosci();
        // A line may take a little more than the measured advance in a reader's rounding: half a
        // character more keeps short texts on one line.
        const double znak = fZwykla.Szerokosc(u"x", kRozmiar);
        double suma = 0;
        for (double& s : szer) {
            s += 2 * fOdstep + znak / 2;
            suma += s;
        }
        const bool pozioma = suma > kA4Krotszy - 2 * kMarginesMm * kMm;
        fSzerokoscStrony = pozioma ? kA4Dluzszy : kA4Krotszy;
        fWysokoscStrony = pozioma ? kA4Krotszy : kA4Dluzszy;
        const double dostepne = fSzerokoscStrony - 2 * kMarginesMm * kMm;
        // Too wide even across: every column gives up width in proportion, but none becomes
        // narrower than a few characters (long texts wrap instead).
        if (suma > dostepne) {
            const double minimum = znak * 6 + 2 * fOdstep;
            const double nadmiar = suma - dostepne;
            double ugiete = 0;
            for (double s : szer) ugiete += std::max(0.0, s - minimum);
            for (double& s : szer)
                if (ugiete > 0) s -= std::max(0.0, s - minimum) * std::min(1.0, nadmiar / ugiete);
        }
        fX.assign(std::size_t(fKolumn) + 1, kMarginesMm * kMm);
        for (int k = 0; k < fKolumn; ++k) fX[std::size_t(k) + 1] = fX[std::size_t(k)] + szer[std::size_t(k)];
        fDol = fWysokoscStrony - kMarginesMm * kMm;

        TStronaPdf strona(fSzerokoscStrony, fWysokoscStrony);
        fStrona = &strona;
        NowaStrona();
        for (int r = fNaglowek; r < fT.IleWierszy(); ++r) {
            const double h = WysokoscWiersza(r);
            if (fY + h > fDol - fLinia && fY > fPoczatekDanych) {
                ZamknijStrone();
                pdf.DodajStrone(strona);
                NowaStrona();
            }
            RysujWiersz(r, h, false);
        }
        ZamknijStrone();
        pdf.DodajStrone(strona);
    }

private:
    bool Przykryta(int r, int k) const { return fScalenia.Przykryta(r, k); }
    int Rozpietosc(int r, int k) const {
        const TScalenieKomorek* s = fScalenia.Poczatek(r, k);
        return s ? std::max(1, std::min(s->kolumn, fKolumn - k)) : 1;
    }
    bool Scalona(int r) const { return fScalenia.WWierszu(r); }
    TCzcionkaPdf& Czcionka(int r, const TKomorkaEksportu& c) const { return (r < fNaglowek || c.pogrubiona) ? fGruba : fZwykla; }

    // The widest line of each column (texts spanning columns aside).
    std::vector<double> NaturalneSzerokosci() {
        std::vector<double> wynik(std::size_t(fKolumn), fLinia);
        QString bufor;
        for (int r = 0; r < fT.IleWierszy(); ++r) {
            const auto& w = fT.Wiersz(r);
            for (int k = 0; k < int(w.size()) && k < fKolumn; ++k) {
                if (Przykryta(r, k) || Rozpietosc(r, k) > 1) continue;
                const TKomorkaEksportu& c = w[std::size_t(k)];
                if (c.tekst.isEmpty()) continue;
                TCzcionkaPdf& cz = Czcionka(r, c);
                const QString& t = TekstDoRysowania(c.tekst, bufor);
                double& s = wynik[std::size_t(k)];
                for (QStringView linia : QStringView(t).split(u'\n')) s = std::max(s, cz.Szerokosc(linia, kRozmiar));
            }
        }
        return wynik;
    }

    double SzerokoscKomorki(int r, int k) const { return fX[std::size_t(k + Rozpietosc(r, k))] - fX[std::size_t(k)] - 2 * fOdstep; }

    double WysokoscWiersza(int r) {
        std::size_t linii = 1;
        const auto& w = fT.Wiersz(r);
        for (int k = 0; k < int(w.size()) && k < fKolumn; ++k) {
            if (Przykryta(r, k)) continue;
            const TKomorkaEksportu& c = w[std::size_t(k)];
            if (c.tekst.isEmpty()) continue;
            const QString& t = TekstDoRysowania(c.tekst, fBufor);
            TCzcionkaPdf& cz = Czcionka(r, c);
            // Most texts are one line that fits: no breaking needed.
            if (!t.contains(u'\n') && cz.Szerokosc(t, kRozmiar) <= SzerokoscKomorki(r, k)) continue;
            Zawin(t, SzerokoscKomorki(r, k), cz, fLinie);
            linii = std::max(linii, fLinie.size());
        }
        return double(linii) * fLinia + 2 * fOdstep;
    }

    void NowaStrona() {
        ++fNumerStrony;
        const double gora = kMarginesMm * kMm;
        const double lewa = fX.front();
        // The heading: the title to the left, the page number to the right of the table.
        QString tytul = fT.tytul;
        for (QChar& c : tytul)
            if (c == u'\n' || ZnakDoZamiany(c.unicode())) c = u' ';
        const QString numer = QStringLiteral("Strona ") + QString::number(fNumerStrony);
        const double szerTytulu = fGruba.Szerokosc(tytul, kRozmiarTytulu);
        const double szerNumeru = fZwykla.Szerokosc(numer, kRozmiar);
        const double prawa = std::max(fX.back(), lewa + szerTytulu + 2 * fLinia + szerNumeru);
        const double wTytulu = fGruba.Wznios(kRozmiarTytulu) + fGruba.Zejscie(kRozmiarTytulu);
        fStrona->Tekst(fGruba, kRozmiarTytulu, lewa, gora + (fWysokoscTytulu - wTytulu) / 2 + fGruba.Wznios(kRozmiarTytulu), tytul);
        const double wNumeru = fZwykla.Wznios(kRozmiar) + fZwykla.Zejscie(kRozmiar);
        fStrona->Tekst(fZwykla, kRozmiar, prawa - szerNumeru, gora + (fWysokoscTytulu - wNumeru) / 2 + fZwykla.Wznios(kRozmiar), numer);
        fY = gora + fWysokoscTytulu;
        fGoraTabeli = fY;
        for (int r = 0; r < fNaglowek; ++r) RysujWiersz(r, WysokoscWiersza(r), true);
        fPoczatekDanych = fY;
    }

    void RysujWiersz(int r, double h, bool tytuly) {
        const auto& w = fT.Wiersz(r);
        if (tytuly) fStrona->Prostokat(fX.front(), fY, fX.back() - fX.front(), h, kSzaroscTytulow);
        for (int k = 0; k < int(w.size()) && k < fKolumn; ++k) {
            if (Przykryta(r, k)) continue;
            const TKomorkaEksportu& c = w[std::size_t(k)];
            if (c.tekst.isEmpty()) continue;
            TWyrownanieKomorki wyr = tytuly ? TWyrownanieKomorki::DoLewej : c.WyrownanieEfektywne();
            TCzcionkaPdf& cz = Czcionka(r, c);
            const QString& t = TekstDoRysowania(c.tekst, fBufor);
            const double szer = SzerokoscKomorki(r, k);
            const double lewa = fX[std::size_t(k)] + fOdstep;
            double y = fY + fOdstep + cz.Wznios(kRozmiar);
            const double wTekstu = t.contains(u'\n') ? -1 : cz.Szerokosc(t, kRozmiar);
            if (wTekstu >= 0 && wTekstu <= szer) {
                Napis(cz, lewa, szer, y, wyr, t, wTekstu);
                continue;
            }
            Zawin(t, szer, cz, fLinie);
            for (QStringView linia : fLinie) {
                Napis(cz, lewa, szer, y, wyr, linia, cz.Szerokosc(linia, kRozmiar));
                y += fLinia;
            }
        }
        fStrona->Linia(fX.front(), fY + h, fX.back(), fY + h);
        // Between the cells: a run of rows without merges gets one line per column (drawn when
        // the run ends); a row with merges its own, except inside a merged range.
        if (!Scalona(r)) {
            if (fPoczatekPasma < 0) fPoczatekPasma = fY;
        } else {
            ZamknijPasmo();
            for (int k = 1; k < fKolumn; ++k) {
                bool wewnatrz = Przykryta(r, k);
                for (int p = 0; p < k && !wewnatrz; ++p) wewnatrz = !Przykryta(r, p) && p + Rozpietosc(r, p) > k;
                if (!wewnatrz) fStrona->Linia(fX[std::size_t(k)], fY, fX[std::size_t(k)], fY + h);
            }
        }
        fY += h;
    }

    void Napis(TCzcionkaPdf& cz, double lewa, double szer, double y, TWyrownanieKomorki wyr, QStringView t, double wTekstu) {
        double x = lewa;
        if (wyr == TWyrownanieKomorki::DoPrawej) x = lewa + szer - wTekstu;
        else if (wyr == TWyrownanieKomorki::DoSrodka) x = lewa + (szer - wTekstu) / 2;
        fStrona->Tekst(cz, kRozmiar, x, y, t);
    }

    void ZamknijPasmo() {
        if (fPoczatekPasma < 0) return;
        for (int k = 1; k < fKolumn; ++k) fStrona->Linia(fX[std::size_t(k)], fPoczatekPasma, fX[std::size_t(k)], fY);
        fPoczatekPasma = -1;
    }

    void ZamknijStrone() {
        ZamknijPasmo();
        fStrona->Linia(fX.front(), fGoraTabeli, fX.back(), fGoraTabeli);
        fStrona->Linia(fX.front(), fGoraTabeli, fX.front(), fY);
        fStrona->Linia(fX.back(), fGoraTabeli, fX.back(), fY);
    }

    const TZrodloWierszy& fT;
    const TMapaScalen fScalenia;
    TCzcionkaPdf& fZwykla;
    TCzcionkaPdf& fGruba;
    TStronaPdf* fStrona = nullptr;
    std::vector<double> fX;
    std::vector<QStringView> fLinie;
    QString fBufor;
    int fKolumn = 1;
    int fNaglowek = 0;
    int fNumerStrony = 0;
    double fLinia = 0, fOdstep = 0, fWysokoscTytulu = 0;
    double fSzerokoscStrony = 0, fWysokoscStrony = 0, fDol = 0;
    double fY = 0, fGoraTabeli = 0, fPoczatekDanych = 0, fPoczatekPasma = -1;
};

}  // namespace

void ZapiszPdf(const TZrodloWierszy& tabela, const QString& plik) {
    QFont zwykla(QStringLiteral("DejaVu Sans"));
    QFont gruba = zwykla;
    gruba.setBold(true);
    TCzcionkaPdf czZwykla(zwykla), czGruba(gruba);
    ZapiszPrzezPlikTymczasowy(plik, [&](const QString& tymczasowy) {
        TPlikPdf pdf(tymczasowy, {&czZwykla, &czGruba}, tabela.tytul);
        TRysowanie(tabela, czZwykla, czGruba).Rysuj(pdf);
        pdf.Zakoncz();
    });
}

void EksportujWidok(const TZrodloWierszy& tabela, TFormatEksportu format, const QString& plik) {
    if (format == TFormatEksportu::Pdf) ZapiszPdf(tabela, plik);
    else Eksportuj(tabela, format, plik);
}
