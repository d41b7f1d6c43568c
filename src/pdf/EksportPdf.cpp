// The pdf writer: Qt's pdf engine painted page by page.  A painter rather than a text document:
// a hundred thousand rows are laid out in one pass, widths come from per-character advances, and
// plain rows are drawn a column block at a time.

#include "pdf/EksportPdf.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringView>
#include <QTextLayout>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kRozdzielczosc = 300;        // dots per inch of the painter's coordinates
constexpr double kMarginesMm = 10.0;
constexpr double kOdstepKomorki = 0.06;    // inner cell margin, in line heights
const QColor kLinie(0xA0, 0xA0, 0xA0);
const QColor kTloTytulow(0xEE, 0xEE, 0xEE);

// The width of a text as the sum of its characters' advances, each measured once: an upper
// bound of the laid-out width (kerning only narrows), got without shaping the text, so a hundred
// thousand rows are measured in a few milliseconds.
class TSzerokosciZnakow {
public:
    explicit TSzerokosciZnakow(const QFontMetricsF& fm) : fFm(fm) { fLacinskie.fill(-1.0); }
    double Tekst(QStringView t) {
        double suma = 0;
        for (QChar c : t) suma += Znak(c);
        return suma;
    }

private:
    double Znak(QChar c) {
        const char16_t u = c.unicode();
        if (u < fLacinskie.size()) {
            double& w = fLacinskie[u];
            if (w < 0) w = fFm.horizontalAdvance(c);
            return w;
        }
        auto it = fInne.constFind(u);
        if (it != fInne.constEnd()) return *it;
        const double w = fFm.horizontalAdvance(c);
        fInne.insert(u, w);
        return w;
    }

    QFontMetricsF fFm;
    std::array<double, 0x250> fLacinskie;   // Latin letters, Polish ones included
    QHash<char16_t, double> fInne;
};

// Natural column widths: the widest text of each column (texts spanning columns aside).
std::vector<double> NaturalneSzerokosci(const TWidokTabeli& t, TSzerokosciZnakow& zwykla, TSzerokosciZnakow& gruba,
                                        double minimum, const std::vector<std::vector<bool>>& przykryte,
                                        const std::map<std::pair<int, int>, int>& rozpietosci) {
    const int kolumn = t.IleKolumn();
    std::vector<double> wynik(std::size_t(kolumn), minimum);
    for (int r = 0; r < int(t.wiersze.size()); ++r)
        for (int k = 0; k < int(t.wiersze[std::size_t(r)].size()); ++k) {
            if (!przykryte.empty() && przykryte[std::size_t(r)][std::size_t(k)]) continue;
            if (!rozpietosci.empty()) {
                auto it = rozpietosci.find({r, k});
                if (it != rozpietosci.end() && it->second > 1) continue;
            }
            const TKomorkaEksportu& c = t.wiersze[std::size_t(r)][std::size_t(k)];
            TSzerokosciZnakow& sz = (c.pogrubiona || r < t.wierszyNaglowka) ? gruba : zwykla;
            for (QStringView linia : QStringView(c.tekst).split(u'\n'))
                wynik[std::size_t(k)] = std::max(wynik[std::size_t(k)], sz.Tekst(linia));
        }
    return wynik;
}

// The line ends a cell may hold besides "\n" (a carriage return, the Unicode line and paragraph
// separators, vertical tab, form feed, next line) and tabs: each would break or shift a line of
// the laid-out text where the measuring did not expect it.
bool ZnakDoZamiany(char16_t u) {
    return u == u'\r' || u == u'\t' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool MaZnakiDoZamiany(const QString& t) {
    for (QChar c : t)
        if (ZnakDoZamiany(c.unicode())) return true;
    return false;
}

// The text as drawn: every line end a "\n", a tab a space.
QString TekstDoRysowania(const QString& t) {
    QString w;
    w.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        if (u == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') continue;
        if (u == u'\t') w += QLatin1Char(' ');
        else if (ZnakDoZamiany(u)) w += QLatin1Char('\n');
        else w += t[i];
    }
    return w;
}

class TRysowanie {
public:
    TRysowanie(const TWidokTabeli& t, QPdfWriter& pisarz) : fT(t), fPisarz(pisarz) {}

    void Rysuj() {
        fPrzykryte = fT.MapaPrzykrytych();
        for (const TScalenieKomorek& s : fT.scalenia) fRozpietosci[{s.wiersz, s.kolumna}] = s.kolumn;
        // A table without columns (an analysis of an empty file) is drawn as one empty column
        // under its heading.
        fKolumn = std::max(1, fT.IleKolumn());
        fNaglowek = std::min<int>(fT.wierszyNaglowka, int(fT.wiersze.size()));

        QFont zwykla(QStringLiteral("DejaVu Sans"));
        zwykla.setPointSizeF(8);
        // Without shaping there are no ligatures: "Kaufland" is found by a search as typed.
        zwykla.setStyleStrategy(QFont::PreferNoShaping);
        QFont gruba = zwykla;
        gruba.setBold(true);
        QFont tytulowa = zwykla;
        tytulowa.setPointSizeF(11);
        tytulowa.setBold(true);

        // Widths are measured at the painter's resolution before the page is chosen.
        fPisarz.setResolution(kRozdzielczosc);
        const QFontMetricsF fmZ(zwykla, &fPisarz), fmG(gruba, &fPisarz);
        fOdstep = fmZ.height() * kOdstepKomorki * 4;
        fZnakiZwykle = std::make_unique<TSzerokosciZnakow>(fmZ);
        fZnakiGrube = std::make_unique<TSzerokosciZnakow>(fmG);
        std::vector<double> szer = NaturalneSzerokosci(fT, *fZnakiZwykle, *fZnakiGrube, fmZ.height(), fPrzykryte, fRozpietosci);
        szer.resize(std::size_t(fKolumn), fmZ.height());
        double suma = 0;
        // The layout of a line may take a little more than the measured advance (rounding of
        // glyph positions): half a character more keeps short texts on one line.
        const double zapas = fmZ.averageCharWidth() / 2;
        for (double& s : szer) {
            s += 2 * fOdstep + zapas;
            suma += s;
        }
        const double mm = kRozdzielczosc / 25.4;
        const double pionowaSzer = (210.0 - 2 * kMarginesMm) * mm;
        const bool pozioma = suma > pionowaSzer;
        fPisarz.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(kMarginesMm, kMarginesMm, kMarginesMm, kMarginesMm), QPageLayout::Millimeter));
        fPisarz.setResolution(kRozdzielczosc);
        const double dostepne = ((pozioma ? 297.0 : 210.0) - 2 * kMarginesMm) * mm;
        fWysokoscStrony = ((pozioma ? 210.0 : 297.0) - 2 * kMarginesMm) * mm;
        // Too wide even across: every column gives up width in proportion, but none becomes
        // narrower than a few characters (long texts wrap instead).
        if (suma > dostepne) {
            const double minimum = fmZ.averageCharWidth() * 6 + 2 * fOdstep;
            double nadmiar = suma - dostepne;
            double ugiete = 0;
            for (double s : szer) ugiete += std::max(0.0, s - minimum);
            for (double& s : szer)
                if (ugiete > 0) s -= std::max(0.0, s - minimum) * std::min(1.0, nadmiar / ugiete);
        }
        fSzerokosci = szer;
        fX.assign(std::size_t(fKolumn) + 1, 0.0);
        for (int k = 0; k < fKolumn; ++k) fX[std::size_t(k) + 1] = fX[std::size_t(k)] + fSzerokosci[std::size_t(k)];

        if (!fMalarz.begin(&fPisarz)) throw EBladEksportu(QStringLiteral("Nie można utworzyć dokumentu PDF."));
        fZwykla = zwykla;
        fGruba = gruba;
        fTytulowa = tytulowa;
        fWysokoscLinii = fmZ.lineSpacing();
        fWysokoscTytulu = QFontMetricsF(tytulowa, &fPisarz).lineSpacing() * 1.4;
        fMalarz.setFont(fZwykla);

        fFmZwykla = std::make_unique<QFontMetricsF>(zwykla, &fPisarz);
        fFmGruba = std::make_unique<QFontMetricsF>(gruba, &fPisarz);
        fRowneWiersze = std::vector<bool>(fT.wiersze.size(), true);
        for (const TScalenieKomorek& s : fT.scalenia)
            for (int r = s.wiersz; r < s.wiersz + s.wierszy && r < int(fT.wiersze.size()); ++r)
                if (r >= 0) fRowneWiersze[std::size_t(r)] = false;
        NowaStrona(true);
        for (int r = fNaglowek; r < int(fT.wiersze.size()); ++r) {
            const double h = WysokoscWiersza(r);
            if (fY + h > fWysokoscStrony - fWysokoscLinii && fY > fPoczatekDanych) {
                RysujBlok();
                ZamknijStrone();
                if (!fPisarz.newPage()) throw EBladEksportu(QStringLiteral("Nie można dodać strony dokumentu PDF."));
                NowaStrona(false);
            }
            if (h <= fWysokoscLinii + 2 * fOdstep && ZwyklyWiersz(r)) {
                // Plain one-line rows are drawn a block at a time (RysujBlok).
                if (fBlok.empty()) fGoraBloku = fY;
                fBlok.push_back(r);
                fY += h;
            } else {
                RysujBlok();
                RysujWiersz(r, h, false);
            }
        }
        RysujBlok();
        ZamknijStrone();
        if (!fMalarz.end()) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu PDF."));
    }

private:
    bool Przykryta(int r, int k) const { return !fPrzykryte.empty() && fPrzykryte[std::size_t(r)][std::size_t(k)]; }
    int Rozpietosc(int r, int k) const {
        auto it = fRozpietosci.find({r, k});
        return it == fRozpietosci.end() ? 1 : std::max(1, std::min(it->second, fKolumn - k));
    }
    double SzerokoscKomorki(int r, int k) const { return fX[std::size_t(k + Rozpietosc(r, k))] - fX[std::size_t(k)]; }

    const QFont& Czcionka(int r, const TKomorkaEksportu& c) const { return (r < fNaglowek || c.pogrubiona) ? fGruba : fZwykla; }

    // A row without bold cells and merges: it can be drawn with its neighbours in one go.
    bool ZwyklyWiersz(int r) const {
        if (!fRowneWiersze[std::size_t(r)]) return false;
        for (const auto& c : fT.wiersze[std::size_t(r)])
            if (c.pogrubiona) return false;
        return true;
    }

    // The plain rows gathered since the last drawing: per column one text layout with a line per
    // row at the rows' pitch (one for the texts to the left, one for those to the right), so the
    // engine shapes and writes a column of a page at once instead of cell by cell.
    void RysujBlok() {
        if (fBlok.empty()) return;
        const double skok = fWysokoscLinii + 2 * fOdstep;
        const int n = int(fBlok.size());
        fMalarz.setPen(Qt::black);
        for (int k = 0; k < fKolumn; ++k) {
            const double szer = fX[std::size_t(k) + 1] - fX[std::size_t(k)] - 2 * fOdstep;
            for (TWyrownanieKomorki wyr : {TWyrownanieKomorki::DoLewej, TWyrownanieKomorki::DoPrawej, TWyrownanieKomorki::DoSrodka}) {
                QString tekst;
                bool cos = false;
                for (int i = 0; i < n; ++i) {
                    if (i > 0) tekst += QChar::LineSeparator;
                    const TKomorkaEksportu& c = fT.Komorka(fBlok[std::size_t(i)], k);
                    if (c.tekst.isEmpty() || c.WyrownanieEfektywne() != wyr) continue;
                    tekst += c.tekst;
                    cos = true;
                }
                if (!cos) continue;
                QTextLayout uklad(tekst, fZwykla, &fPisarz);
                QTextOption opcje(wyr == TWyrownanieKomorki::DoPrawej ? Qt::AlignRight
                                  : wyr == TWyrownanieKomorki::DoSrodka ? Qt::AlignHCenter : Qt::AlignLeft);
                opcje.setWrapMode(QTextOption::NoWrap);
                uklad.setTextOption(opcje);
                uklad.beginLayout();
                for (int i = 0; i < n; ++i) {
                    QTextLine linia = uklad.createLine();
                    if (!linia.isValid()) break;
                    linia.setLineWidth(szer);
                    linia.setPosition(QPointF(0, i * skok));
                }
                uklad.endLayout();
                uklad.draw(&fMalarz, QPointF(fX[std::size_t(k)] + fOdstep, fGoraBloku + fOdstep));
            }
        }
        QVector<QLineF> linie;
        linie.reserve(n + fKolumn);
        for (int i = 1; i <= n; ++i) linie << QLineF(0, fGoraBloku + i * skok, fX.back(), fGoraBloku + i * skok);
        for (int k = 1; k < fKolumn; ++k) linie << QLineF(fX[std::size_t(k)], fGoraBloku, fX[std::size_t(k)], fGoraBloku + n * skok);
        fMalarz.setPen(QPen(kLinie, 0));
        fMalarz.drawLines(linie);
        fBlok.clear();
    }

    double WysokoscWiersza(int r) {
        int linii = 1;
        const auto& w = fT.wiersze[std::size_t(r)];
        for (int k = 0; k < int(w.size()) && k < fKolumn; ++k) {
            if (Przykryta(r, k)) continue;
            const QString& tekst = w[std::size_t(k)].tekst;
            if (tekst.isEmpty()) continue;
            const double szer = SzerokoscKomorki(r, k) - 2 * fOdstep;
            // Few texts need laying out: most fit by the sum of their characters' advances.
            if (!tekst.contains(QLatin1Char('\n'))) {
                const bool gruba = r < fNaglowek || w[std::size_t(k)].pogrubiona;
                if ((gruba ? *fZnakiGrube : *fZnakiZwykle).Tekst(tekst) <= szer) continue;
            }
            fMalarz.setFont(Czcionka(r, w[std::size_t(k)]));
            const QRectF r2 = fMalarz.boundingRect(QRectF(0, 0, szer, 1e9), Qt::TextWordWrap | Qt::AlignLeft, tekst);
            linii = std::max(linii, int(std::ceil(r2.height() / fWysokoscLinii - 0.01)));
        }
        return linii * fWysokoscLinii + 2 * fOdstep;
    }

    void NowaStrona(bool pierwsza) {
        ++fStrona;
        fY = 0;
        fMalarz.setFont(fTytulowa);
        fMalarz.setPen(Qt::black);
        fMalarz.drawText(QRectF(0, 0, fX.back(), fWysokoscTytulu), Qt::AlignLeft | Qt::AlignVCenter, fT.tytul);
        fMalarz.setFont(fZwykla);
        fMalarz.drawText(QRectF(0, 0, std::max(fX.back(), 1.0), fWysokoscTytulu), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Strona ") + QString::number(fStrona));
        fY = fWysokoscTytulu;
        fGoraTabeli = fY;
        (void)pierwsza;
        for (int r = 0; r < fNaglowek; ++r) RysujWiersz(r, WysokoscWiersza(r), true);
        fPoczatekDanych = fY;
    }

    void RysujWiersz(int r, double h, bool tytuly) {
        const auto& w = fT.wiersze[std::size_t(r)];
        if (tytuly) fMalarz.fillRect(QRectF(0, fY, fX.back(), h), kTloTytulow);
        for (int k = 0; k < int(w.size()) && k < fKolumn; ++k) {
            if (Przykryta(r, k)) continue;
            const TKomorkaEksportu& c = w[std::size_t(k)];
            if (c.tekst.isEmpty()) continue;
            Qt::Alignment wyr = Qt::AlignLeft;
            if (!tytuly) {
                switch (c.WyrownanieEfektywne()) {
                    case TWyrownanieKomorki::DoPrawej: wyr = Qt::AlignRight; break;
                    case TWyrownanieKomorki::DoSrodka: wyr = Qt::AlignHCenter; break;
                    default: break;
                }
            }
            fMalarz.setFont(Czcionka(r, c));
            fMalarz.setPen(Qt::black);
            const QRectF pole(fX[std::size_t(k)] + fOdstep, fY + fOdstep, SzerokoscKomorki(r, k) - 2 * fOdstep, h - 2 * fOdstep);
            fMalarz.drawText(pole, int(wyr | Qt::AlignTop | Qt::TextWordWrap), c.tekst);
        }
        fMalarz.setPen(QPen(kLinie, 0));
        fMalarz.drawLine(QPointF(0, fY + h), QPointF(fX.back(), fY + h));
        // Vertical lines between cells, except inside a merged range.
        for (int k = 1; k < fKolumn; ++k) {
            bool wewnatrz = false;
            for (int p = 0; p < k && !wewnatrz; ++p) wewnatrz = !Przykryta(r, p) && p + Rozpietosc(r, p) > k;
            if (!wewnatrz && Przykryta(r, k)) wewnatrz = true;
            if (!wewnatrz) fMalarz.drawLine(QPointF(fX[std::size_t(k)], fY), QPointF(fX[std::size_t(k)], fY + h));
        }
        fY += h;
    }

    void ZamknijStrone() {
        fMalarz.setPen(QPen(kLinie, 0));
        fMalarz.drawLine(QPointF(0, fGoraTabeli), QPointF(fX.back(), fGoraTabeli));
        fMalarz.drawLine(QPointF(0, fGoraTabeli), QPointF(0, fY));
        fMalarz.drawLine(QPointF(fX.back(), fGoraTabeli), QPointF(fX.back(), fY));
    }

    const TWidokTabeli& fT;
    QPdfWriter& fPisarz;
    QPainter fMalarz;
    QFont fZwykla, fGruba, fTytulowa;
    std::vector<std::vector<bool>> fPrzykryte;
    std::map<std::pair<int, int>, int> fRozpietosci;
    std::vector<double> fSzerokosci, fX;
    int fKolumn = 1;
    int fNaglowek = 0;
    int fStrona = 0;
    double fOdstep = 0, fWysokoscLinii = 0, fWysokoscTytulu = 0, fWysokoscStrony = 0;
    double fY = 0, fGoraTabeli = 0, fPoczatekDanych = 0;
    std::unique_ptr<QFontMetricsF> fFmZwykla, fFmGruba;
    std::unique_ptr<TSzerokosciZnakow> fZnakiZwykle, fZnakiGrube;
    std::vector<bool> fRowneWiersze;
    std::vector<int> fBlok;
    double fGoraBloku = 0;
};

}  // namespace

void ZapiszPdf(const TWidokTabeli& oryginal, const QString& plik) {
    // A copy only for the rare table with other line ends than "\n" in its cells.
    std::optional<TWidokTabeli> poprawiona;
    for (const auto& w : oryginal.wiersze) {
        for (const auto& c : w)
            if (MaZnakiDoZamiany(c.tekst)) {
                poprawiona = oryginal;
                break;
            }
        if (poprawiona) break;
    }
    if (poprawiona) {
        poprawiona->tytul = TekstDoRysowania(poprawiona->tytul).replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (auto& w : poprawiona->wiersze)
            for (auto& c : w)
                if (MaZnakiDoZamiany(c.tekst)) c.tekst = TekstDoRysowania(c.tekst);
    }
    const TWidokTabeli& tabela = poprawiona ? *poprawiona : oryginal;
    ZapiszPrzezPlikTymczasowy(plik, [&tabela](const QString& tymczasowy) {
        {
            QPdfWriter pisarz(tymczasowy);
            pisarz.setTitle(tabela.tytul);
            pisarz.setCreator(QStringLiteral("Kasomir"));
            TRysowanie(tabela, pisarz).Rysuj();
        }
        // The engine reports no write errors of its own: an empty file is one.
        if (QFile(tymczasowy).size() == 0) throw EBladEksportu(QStringLiteral("Nie można zapisać dokumentu PDF."));
    });
}

void EksportujWidok(const TWidokTabeli& tabela, TFormatEksportu format, const QString& plik) {
    if (format == TFormatEksportu::Pdf) ZapiszPdf(tabela, plik);
    else Eksportuj(tabela, format, plik);
}
