// The formats, the safe replacement of the target file, and the three text writers (html, txt,
// csv), each writing a row at a time.  The xlsx and docx writers are in EksportXlsx.cpp and
// EksportDocx.cpp.

#include "io/Eksport.h"

#include "io/WierszeRownolegle.h"
#include "io/WyjscieTekstu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString RozszerzenieFormatu(TFormatEksportu format) {
    switch (format) {
        case TFormatEksportu::Xlsx: return QStringLiteral("xlsx");
        case TFormatEksportu::Docx: return QStringLiteral("docx");
        case TFormatEksportu::Html: return QStringLiteral("html");
        case TFormatEksportu::Txt: return QStringLiteral("txt");
        case TFormatEksportu::Csv: return QStringLiteral("csv");
        case TFormatEksportu::Pdf: return QStringLiteral("pdf");
    }
    return {};
}

std::optional<TFormatEksportu> FormatZNazwy(const QString& nazwa) {
    const QString n = nazwa.toLower();
    for (TFormatEksportu f : {TFormatEksportu::Xlsx, TFormatEksportu::Docx, TFormatEksportu::Html,
                              TFormatEksportu::Txt, TFormatEksportu::Csv, TFormatEksportu::Pdf})
        if (RozszerzenieFormatu(f) == n) return f;
    return std::nullopt;
}

QString OpisFormatu(TFormatEksportu format) {
    switch (format) {
        case TFormatEksportu::Xlsx: return QStringLiteral("Skoroszyt programu Excel (XLSX)");
        case TFormatEksportu::Docx: return QStringLiteral("Dokument programu Word (DOCX)");
        case TFormatEksportu::Html: return QStringLiteral("Strona WWW (HTML)");
        case TFormatEksportu::Txt: return QStringLiteral("Dokument tekstowy (TXT)");
        case TFormatEksportu::Csv: return QStringLiteral("Dokument CSV (CSV)");
        case TFormatEksportu::Pdf: return QStringLiteral("Dokument PDF (PDF)");
    }
    return {};
}

// ---- the safe replacement ---------------------------------------------------------------------------

void ZapiszPrzezPlikTymczasowy(const QString& plik, const std::function<void(const QString&)>& zapisz) {
    const QFileInfo cel(plik);
    const QDir folder = cel.absoluteDir();
    if (!folder.exists())
        throw EBladEksportu(QStringLiteral("Folder \"") + QDir::toNativeSeparators(folder.path()) +
                            QStringLiteral("\" nie istnieje."));
    if (cel.isDir())
        throw EBladEksportu(QStringLiteral("\"") + QDir::toNativeSeparators(cel.absoluteFilePath()) +
                            QStringLiteral("\" jest folderem."));
    QString tymczasowy;
    {
        QTemporaryFile t(folder.filePath(QStringLiteral(".") + cel.fileName() + QStringLiteral(".XXXXXX")));
        t.setAutoRemove(false);
        if (!t.open())
            throw EBladEksportu(QStringLiteral("Nie można utworzyć pliku w folderze \"") +
                                QDir::toNativeSeparators(folder.path()) + QStringLiteral("\": ") + t.errorString());
        tymczasowy = t.fileName();
    }
    try {
        zapisz(tymczasowy);
    } catch (const EBladEksportu&) {
        QFile::remove(tymczasowy);
        throw;
    } catch (const std::exception& e) {
        QFile::remove(tymczasowy);
        throw EBladEksportu(QString::fromUtf8(e.what()));
    } catch (...) {
        QFile::remove(tymczasowy);
        throw;
    }
    // A temporary file is private to its owner; the export is an ordinary file (an existing
    // target keeps its own permissions).
    const QFileDevice::Permissions prawa =
        cel.exists() ? QFile::permissions(cel.absoluteFilePath())
                     : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(tymczasowy, prawa);
    if (std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(cel.absoluteFilePath()).constData()) != 0) {
        const QString powod = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(tymczasowy);
        throw EBladEksportu(QStringLiteral("Nie można zapisać pliku \"") + QDir::toNativeSeparators(cel.absoluteFilePath()) +
                            QStringLiteral("\": ") + powod);
    }
}

namespace {

// Writes a file by `pisz`, through the temporary file.
void ZapiszStrumien(const QString& plik, const std::function<void(TWyjscie&)>& pisz) {
    ZapiszPrzezPlikTymczasowy(plik, [&pisz](const QString& tymczasowy) {
        QFile f(tymczasowy);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + f.errorString());
        TWyjscie w(f);
        pisz(w);
        w.Zakoncz();
        if (!f.flush()) throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + f.errorString());
        f.close();
        if (f.error() != QFileDevice::NoError) throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + f.errorString());
    });
}

QByteArray DoBajtow(const std::function<void(TWyjscie&)>& pisz) {
    QByteArray wynik;
    QBuffer b(&wynik);
    b.open(QIODevice::WriteOnly);
    TWyjscie w(b);
    pisz(w);
    w.Zakoncz();
    return wynik;
}

const TKomorkaEksportu& Komorka(const std::vector<TKomorkaEksportu>& w, int k) {
    static const TKomorkaEksportu pusta;
    return k < int(w.size()) ? w[std::size_t(k)] : pusta;
}

// ---- html ----------------------------------------------------------------------------------------------

void DopiszHtml(QString& wynik, const QString& tekst) {
    // Most texts hold nothing to escape: they go in whole.
    bool zwykly = true;
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\r' || u == u'\n') {
            zwykly = false;
            break;
        }
    }
    if (zwykly) {
        wynik += tekst;
        return;
    }
    for (QChar c : tekst) {
        switch (c.unicode()) {
            case u'&': wynik += QLatin1String("&amp;"); break;
            case u'<': wynik += QLatin1String("&lt;"); break;
            case u'>': wynik += QLatin1String("&gt;"); break;
            case u'"': wynik += QLatin1String("&quot;"); break;
            case u'\r': break;
            case u'\n': wynik += QLatin1String("<br>"); break;
            default: wynik += c;
        }
    }
}

const char* KlasaWyrownania(const TKomorkaEksportu& k) {
    switch (k.WyrownanieEfektywne()) {
        case TWyrownanieKomorki::DoPrawej: return k.JestLiczbowa() ? "n" : "r";
        case TWyrownanieKomorki::DoSrodka: return "c";
        default: return nullptr;
    }
}

void PiszHtml(const TZrodloWierszy& t, TWyjscie& wy) {
    const int kolumn = t.IleKolumn();
    const int wierszy = t.IleWierszy();
    const TMapaScalen scalenia(t);
    QString& w = wy.Tekst();
    w += QLatin1String(
        "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    DopiszHtml(w, t.tytul);
    w += QLatin1String(
        "</title>\n<style>\n"
        "body{font-family:sans-serif;font-size:10pt}\n"
        "table{border-collapse:collapse}\n"
        "th,td{border:1px solid #a0a0a0;padding:2px 6px;vertical-align:top;text-align:left}\n"
        "th{background:#eeeeee}\n"
        ".n{text-align:right;white-space:nowrap}\n.r{text-align:right}\n.c{text-align:center}\n"
        "</style>\n</head>\n<body>\n");
    if (!t.tytul.isEmpty()) {
        w += QLatin1String("<h1>");
        DopiszHtml(w, t.tytul);
        w += QLatin1String("</h1>\n");
    }
    w += QLatin1String("<table>\n");
    const int naglowek = std::min(t.wierszyNaglowka, wierszy);
    auto wiersz = [kolumn, naglowek, &scalenia](const TZrodloWierszy& z, int r, QString& w) {
        const bool tytuly = r < naglowek;
        const auto& cells = z.Wiersz(r);
        w += QLatin1String("<tr>");
        for (int k = 0; k < kolumn; ++k) {
            if (scalenia.Przykryta(r, k)) continue;
            const TKomorkaEksportu& c = Komorka(cells, k);
            w += tytuly ? QLatin1String("<th") : QLatin1String("<td");
            if (const char* klasa = KlasaWyrownania(c)) {
                w += QLatin1String(" class=\"");
                w += QLatin1String(klasa);
                w += QLatin1Char('"');
            }
            if (const TScalenieKomorek* s = scalenia.Poczatek(r, k)) {
                if (s->kolumn > 1) w += QStringLiteral(" colspan=\"%1\"").arg(s->kolumn);
                if (s->wierszy > 1) w += QStringLiteral(" rowspan=\"%1\"").arg(s->wierszy);
            }
            w += QLatin1Char('>');
            const bool gruba = c.pogrubiona && !tytuly;
            if (gruba) w += QLatin1String("<b>");
            DopiszHtml(w, c.tekst);
            if (gruba) w += QLatin1String("</b>");
            w += tytuly ? QLatin1String("</th>") : QLatin1String("</td>");
        }
        w += QLatin1String("</tr>\n");
    };
    if (naglowek > 0) {
        w += QLatin1String("<thead>\n");
        for (int r = 0; r < naglowek; ++r) {
            wiersz(t, r, w);
            wy.Wiersz();
        }
        w += QLatin1String("</thead>\n");
    }
    if (naglowek < wierszy) w += QLatin1String("<tbody>\n");
    PiszWiersze(t, naglowek, wierszy, wy, wiersz);
    if (naglowek < wierszy) w += QLatin1String("</tbody>\n");
    w += QLatin1String("</table>\n</body>\n</html>\n");
}

// ---- txt -------------------------------------------------------------------------------------------------

// Characters as a reader counts them in a fixed-width font (Polish letters are single code points).
int Szerokosc(QStringView t) {
    int n = 0;
    for (QChar c : t) {
        // Letters of Latin scripts (Polish ones included) are below U+0300: no table look-up.
        if (c.unicode() < 0x300) ++n;
        else if (!c.isLowSurrogate() && c.category() != QChar::Mark_NonSpacing) ++n;
    }
    return n;
}

bool JestJednaLinia(const QString& t) {
    for (QChar c : t)
        if (c == u'\n' || c == u'\r' || c == u'\t') return false;
    return true;
}

QString JednaLinia(const QString& t) {
    if (JestJednaLinia(t)) return t;
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    w.replace(QLatin1Char('\n'), QLatin1Char(' '));
    w.replace(QLatin1Char('\r'), QLatin1Char(' '));
    w.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return w;
}

// The cells of the first pass kept for the second, so that the rows are made once: the
// alignment and the one-line text of each cell, a piece at a time in a temporary file (in memory
// while the table is small, or when no temporary file can be made).
class TZapasKomorek {
public:
    void Dopisz(TWyrownanieKomorki wyr, int szerokosc, QStringView tekst) {
        const QChar naglowek[5] = {QChar(char16_t(wyr)), QChar(char16_t(tekst.size() >> 16)),
                                   QChar(char16_t(tekst.size() & 0xFFFF)), QChar(char16_t(szerokosc >> 16)),
                                   QChar(char16_t(szerokosc & 0xFFFF))};
        fBufor.append(naglowek, 5);
        fBufor.append(tekst);
        if (fBufor.size() >= kPorcja && (fPlik.isOpen() || fPlik.open())) Zrzuc();
    }
    // After the last cell: reading starts at the first.
    void DoOdczytu() {
        if (!fPlik.isOpen()) return;
        Zrzuc();
        if (!fPlik.seek(0)) throw EBladEksportu(QStringLiteral("Nie można odczytać pliku tymczasowego: ") + fPlik.errorString());
    }
    // The next cell; its text stays valid until the next call.
    QStringView Czytaj(TWyrownanieKomorki& wyr, int& szerokosc) {
        Zapewnij(5);
        const char16_t* p = reinterpret_cast<const char16_t*>(fBufor.constData()) + fPozycja;
        wyr = TWyrownanieKomorki(p[0]);
        const qsizetype n = (qsizetype(p[1]) << 16) | p[2];
        szerokosc = int((unsigned(p[3]) << 16) | p[4]);
        fPozycja += 5;
        Zapewnij(n);
        const QStringView tekst(fBufor.constData() + fPozycja, n);
        fPozycja += n;
        return tekst;
    }

private:
    static constexpr qsizetype kPorcja = 1 << 19;
    void Zrzuc() {
        const qint64 bajty = fBufor.size() * qint64(sizeof(QChar));
        if (fPlik.write(reinterpret_cast<const char*>(fBufor.constData()), bajty) != bajty)
            throw EBladEksportu(QStringLiteral("Nie można zapisać pliku tymczasowego: ") + fPlik.errorString());
        fBufor.resize(0);
    }
    // At least n characters from the reading position in the buffer.
    void Zapewnij(qsizetype n) {
        if (fBufor.size() - fPozycja >= n || !fPlik.isOpen()) return;
        fBufor.remove(0, fPozycja);
        fPozycja = 0;
        while (fBufor.size() < n) {
            const QByteArray b = fPlik.read(std::max<qint64>(n - fBufor.size(), kPorcja) * qint64(sizeof(QChar)));
            if (b.isEmpty()) throw EBladEksportu(QStringLiteral("Nie można odczytać pliku tymczasowego: ") + fPlik.errorString());
            fBufor.append(reinterpret_cast<const QChar*>(b.constData()), b.size() / qsizetype(sizeof(QChar)));
        }
    }
    QTemporaryFile fPlik;
    QString fBufor;
    qsizetype fPozycja = 0;
};

// One cell as the txt file shows it: its text on one line, its width and where it stands in its
// column.
struct TKomorkaTxt {
    TWyrownanieKomorki wyr;
    int szerokosc;
    // The cell's own text (valid while its row is), or `zapas` when it had to be put on one line.
    QStringView tekst;
};

TKomorkaTxt KomorkaTxt(const std::vector<TKomorkaEksportu>& wiersz, int r, int k, int naglowek,
                       const TMapaScalen& scalenia, QString& zapas) {
    const TKomorkaEksportu& c = Komorka(wiersz, k);
    QStringView tekst;
    if (!scalenia.Przykryta(r, k)) {
        if (JestJednaLinia(c.tekst)) {
            tekst = c.tekst;
        } else {
            zapas = JednaLinia(c.tekst);
            tekst = zapas;
        }
    }
    return {r < naglowek ? TWyrownanieKomorki::DoLewej : c.WyrownanieEfektywne(), Szerokosc(tekst), tekst};
}

// The layout of a txt table: the columns' widths and the cells' spans.
struct TUkladTxt {
    static constexpr int kOdstep = 2;
    int kolumn = 0;
    int naglowek = 0;
    std::vector<int> szerokosci;
    const TMapaScalen& scalenia;

    // How many columns a cell spans: its text may run over them, so it does not widen its own.
    int Rozpietosc(int r, int k) const {
        const TScalenieKomorek* s = scalenia.Poczatek(r, k);
        return s ? s->kolumn : 1;
    }
    // The widths a row's cells ask for; `poKomorce(c)` sees each cell measured.
    template <class F>
    void Zmierz(const std::vector<TKomorkaEksportu>& wiersz, int r, std::vector<int>& wynik, QString& tekst,
                F&& poKomorce) const {
        for (int k = 0; k < kolumn;) {
            const int n = Rozpietosc(r, k);
            const TKomorkaTxt c = KomorkaTxt(wiersz, r, k, naglowek, scalenia, tekst);
            if (!scalenia.Przykryta(r, k) && n == 1 && k < int(wiersz.size()))
                wynik[std::size_t(k)] = std::max(wynik[std::size_t(k)], c.szerokosc);
            poKomorce(c);
            k += n;
        }
    }
    // Line r, its cells given by `komorka(k)`.
    template <class F>
    void Linia(QString& w, int r, F&& komorka) const {
        auto dopisz = [&w](int ile, QChar c) {
            if (ile > 0) w.resize(w.size() + ile, c);
        };
        const qsizetype poczatekLinii = w.size();
        for (int k = 0; k < kolumn;) {
            const int n = Rozpietosc(r, k);
            int szer = 0;
            for (int i = k; i < k + n; ++i) szer += szerokosci[std::size_t(i)];
            szer += kOdstep * (n - 1);
            const TKomorkaTxt c = komorka(k);
            const QStringView tekst = c.tekst;
            const int brak = std::max(0, szer - c.szerokosc);
            if (k > 0) dopisz(kOdstep, QLatin1Char(' '));
            if (c.wyr == TWyrownanieKomorki::DoPrawej) {
                dopisz(brak, QLatin1Char(' '));
                w += tekst;
            } else if (c.wyr == TWyrownanieKomorki::DoSrodka) {
                dopisz(brak / 2, QLatin1Char(' '));
                w += tekst;
                dopisz(brak - brak / 2, QLatin1Char(' '));
            } else {
                w += tekst;
                dopisz(brak, QLatin1Char(' '));
            }
            k += n;
        }
        // No blanks at the end of a line.
        qsizetype koniec = w.size();
        while (koniec > poczatekLinii && w.at(koniec - 1) == QLatin1Char(' ')) --koniec;
        w.truncate(koniec);
        w += QLatin1Char('\n');
        if (r == naglowek - 1) {
            for (int k = 0; k < kolumn; ++k) {
                if (k > 0) dopisz(kOdstep, QLatin1Char(' '));
                dopisz(szerokosci[std::size_t(k)], QLatin1Char('-'));
            }
            w += QLatin1Char('\n');
        }
    }
};

void PiszTxt(const TZrodloWierszy& t, TWyjscie& wy) {
    const int wierszy = t.IleWierszy();
    const TMapaScalen scalenia(t);
    TUkladTxt uklad{t.IleKolumn(), std::min(t.wierszyNaglowka, wierszy), {}, scalenia};
    uklad.szerokosci.assign(std::size_t(std::max(uklad.kolumn, 0)), 0);
    QString& w = wy.Tekst();

    if (NaDwochWatkach(t, 0, wierszy)) {
        // The columns' widths come first: each thread measures half the rows, then the rows are
        // made again as they are written, on two threads (cheaper than keeping them aside).
        std::vector<int> druga = uklad.szerokosci;
        PrzejdzWiersze(t, 0, wierszy, [&](const TZrodloWierszy& z, int od, int doWiersza, int czesc) {
            std::vector<int>& wynik = czesc ? druga : uklad.szerokosci;
            QString tekst;
            for (int r = od; r < doWiersza; ++r) uklad.Zmierz(z.Wiersz(r), r, wynik, tekst, [](const TKomorkaTxt&) {});
        });
        for (std::size_t k = 0; k < druga.size(); ++k) uklad.szerokosci[k] = std::max(uklad.szerokosci[k], druga[k]);
        if (!t.tytul.isEmpty()) w += JednaLinia(t.tytul) + QLatin1String("\n\n");
        PiszWiersze(t, 0, wierszy, wy, [&uklad](const TZrodloWierszy& z, int r, QString& linia) {
            const auto& wiersz = z.Wiersz(r);
            QString tekst;
            uklad.Linia(linia, r, [&](int k) { return KomorkaTxt(wiersz, r, k, uklad.naglowek, uklad.scalenia, tekst); });
        });
        return;
    }

    // The rows are read once, their cells kept aside for the second pass.
    TZapasKomorek zapas;
    QString tekst;
    for (int r = 0; r < wierszy; ++r)
        uklad.Zmierz(t.Wiersz(r), r, uklad.szerokosci, tekst,
                     [&zapas](const TKomorkaTxt& c) { zapas.Dopisz(c.wyr, c.szerokosc, c.tekst); });
    zapas.DoOdczytu();
    if (!t.tytul.isEmpty()) w += JednaLinia(t.tytul) + QLatin1String("\n\n");
    for (int r = 0; r < wierszy; ++r) {
        uklad.Linia(w, r, [&zapas](int) {
            TKomorkaTxt c{};
            c.tekst = zapas.Czytaj(c.wyr, c.szerokosc);
            return c;
        });
        wy.Wiersz();
    }
}

// ---- csv -------------------------------------------------------------------------------------------------

// A text cell a spreadsheet would run as a formula (a transfer's title "=1+1" comes from a
// stranger through the bank import) is written with an apostrophe in front: spreadsheets show
// the text and the data import takes the apostrophe off.  The kind of the cell decides, not its
// text: an amount of -12,50 stays a number.
bool ZApostrofem(const TKomorkaEksportu& k) {
    if (k.rodzaj != TKomorkaEksportu::Rodzaj::Tekst || k.tekst.isEmpty()) return false;
    switch (k.tekst.at(0).unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case u'\t':
        case u'\r': return true;
        default: return false;
    }
}

void PiszCsv(const TZrodloWierszy& t, TWyjscie& wy) {
    const int kolumn = t.IleKolumn();
    const TMapaScalen scalenia(t);
    PiszWiersze(t, 0, t.IleWierszy(), wy, [kolumn, &scalenia](const TZrodloWierszy& z, int r, QString& w) {
        const auto& wiersz = z.Wiersz(r);
        for (int k = 0; k < kolumn; ++k) {
            if (k > 0) w += QLatin1Char(';');
            if (scalenia.Przykryta(r, k)) continue;
            const TKomorkaEksportu& komorka = Komorka(wiersz, k);
            const QString& tekst = komorka.tekst;
            const bool apostrof = ZApostrofem(komorka);
            bool cudzyslow = false;
            for (QChar c : tekst)
                if (c == u';' || c == u'"' || c == u'\n' || c == u'\r') {
                    cudzyslow = true;
                    break;
                }
            if (!cudzyslow) {
                if (apostrof) w += QLatin1Char('\'');
                w += tekst;
                continue;
            }
            w += QLatin1Char('"');
            if (apostrof) w += QLatin1Char('\'');
            for (QChar c : tekst) {
                if (c == u'"') w += QLatin1Char('"');
                w += c;
            }
            w += QLatin1Char('"');
        }
        w += QLatin1String("\r\n");
    });
}

}  // namespace

QByteArray TekstHtml(const TZrodloWierszy& t) {
    return DoBajtow([&t](TWyjscie& w) { PiszHtml(t, w); });
}

QByteArray TekstTxt(const TZrodloWierszy& t) {
    return DoBajtow([&t](TWyjscie& w) { PiszTxt(t, w); });
}

QByteArray TekstCsv(const TZrodloWierszy& t) {
    return DoBajtow([&t](TWyjscie& w) { PiszCsv(t, w); });
}

void ZapiszHtml(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszStrumien(plik, [&tabela](TWyjscie& w) { PiszHtml(tabela, w); });
}

void ZapiszTxt(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszStrumien(plik, [&tabela](TWyjscie& w) { PiszTxt(tabela, w); });
}

void ZapiszCsv(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszStrumien(plik, [&tabela](TWyjscie& w) {
        // The byte-order mark makes spreadsheets read the file as UTF-8 (Polish letters intact).
        w.Bajty(QByteArray("\xEF\xBB\xBF"));
        PiszCsv(tabela, w);
    });
}

void Eksportuj(const TZrodloWierszy& tabela, TFormatEksportu format, const QString& plik) {
    switch (format) {
        case TFormatEksportu::Xlsx: ZapiszXlsx(tabela, plik); return;
        case TFormatEksportu::Docx: ZapiszDocx(tabela, plik); return;
        case TFormatEksportu::Html: ZapiszHtml(tabela, plik); return;
        case TFormatEksportu::Txt: ZapiszTxt(tabela, plik); return;
        case TFormatEksportu::Csv: ZapiszCsv(tabela, plik); return;
        case TFormatEksportu::Pdf: break;
    }
    throw EBladEksportu(QStringLiteral("Zapis do formatu PDF nie jest dostępny w tym programie."));
}
