// The formats, the safe replacement of the target file, and the three text writers (html, txt,
// csv).  The xlsx and docx writers are in EksportXlsx.cpp and EksportDocx.cpp.

#include "io/Eksport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

EBladEksportu::EBladEksportu(const QString& tekst) : std::runtime_error(tekst.toStdString()), fTekst(tekst) {}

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

void ZapiszBajty(const QByteArray& bajty, const QString& plik) {
    ZapiszPrzezPlikTymczasowy(plik, [&bajty](const QString& tymczasowy) {
        QFile f(tymczasowy);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size() || !f.flush()) {
            throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + f.errorString());
        }
        f.close();
        if (f.error() != QFileDevice::NoError) throw EBladEksportu(QStringLiteral("Nie można zapisać pliku: ") + f.errorString());
    });
}

// ---- html ----------------------------------------------------------------------------------------------

void DopiszHtml(QString& wynik, const QString& tekst) {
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

// ---- txt -------------------------------------------------------------------------------------------------

// Characters as a reader counts them in a fixed-width font (Polish letters are single code points).
int Szerokosc(const QString& t) {
    int n = 0;
    for (QChar c : t) {
        // Letters of Latin scripts (Polish ones included) are below U+0300: no table look-up.
        if (c.unicode() < 0x300) ++n;
        else if (!c.isLowSurrogate() && c.category() != QChar::Mark_NonSpacing) ++n;
    }
    return n;
}

QString JednaLinia(const QString& t) {
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    w.replace(QLatin1Char('\n'), QLatin1Char(' '));
    w.replace(QLatin1Char('\r'), QLatin1Char(' '));
    w.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return w;
}

// ---- csv -------------------------------------------------------------------------------------------------

// A text cell a spreadsheet would run as a formula (a transfer's title "=1+1" comes from a
// stranger through the bank import) is written with an apostrophe in front: spreadsheets show
// the text and the data import takes the apostrophe off.  The kind of the cell decides, not its
// text: an amount of -12,50 stays a number.
QString TekstKomorkiCsv(const TKomorkaEksportu& k) {
    if (k.rodzaj != TKomorkaEksportu::Rodzaj::Tekst || k.tekst.isEmpty()) return k.tekst;
    switch (k.tekst.at(0).unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case u'\t':
        case u'\r': return QLatin1Char('\'') + k.tekst;
        default: return k.tekst;
    }
}

}  // namespace

QByteArray TekstHtml(const TWidokTabeli& t) {
    const int kolumn = t.IleKolumn();
    const auto przykryte = t.MapaPrzykrytych();
    QString w;
    w.reserve(int(t.wiersze.size()) * kolumn * 40 + 1024);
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
    const int naglowek = std::min<int>(t.wierszyNaglowka, int(t.wiersze.size()));
    for (int r = 0; r < int(t.wiersze.size()); ++r) {
        if (r == 0 && naglowek > 0) w += QLatin1String("<thead>\n");
        if (r == naglowek) w += QLatin1String("<tbody>\n");
        const bool tytuly = r < naglowek;
        w += QLatin1String("<tr>");
        for (int k = 0; k < kolumn; ++k) {
            if (!przykryte.empty() && przykryte[std::size_t(r)][std::size_t(k)]) continue;
            const TKomorkaEksportu& c = t.Komorka(r, k);
            w += tytuly ? QLatin1String("<th") : QLatin1String("<td");
            if (const char* klasa = KlasaWyrownania(c)) {
                w += QLatin1String(" class=\"");
                w += QLatin1String(klasa);
                w += QLatin1Char('"');
            }
            for (const TScalenieKomorek& s : t.scalenia) {
                if (s.wiersz != r || s.kolumna != k) continue;
                if (s.kolumn > 1) w += QStringLiteral(" colspan=\"%1\"").arg(std::min(s.kolumn, kolumn - k));
                if (s.wierszy > 1) w += QStringLiteral(" rowspan=\"%1\"").arg(s.wierszy);
            }
            w += QLatin1Char('>');
            const bool gruba = c.pogrubiona && !tytuly;
            if (gruba) w += QLatin1String("<b>");
            DopiszHtml(w, c.tekst);
            if (gruba) w += QLatin1String("</b>");
            w += tytuly ? QLatin1String("</th>") : QLatin1String("</td>");
        }
        w += QLatin1String("</tr>\n");
        if (tytuly && r == naglowek - 1) w += QLatin1String("</thead>\n");
    }
    if (naglowek < int(t.wiersze.size())) w += QLatin1String("</tbody>\n");
    w += QLatin1String("</table>\n</body>\n</html>\n");
    return w.toUtf8();
}

QByteArray TekstTxt(const TWidokTabeli& t) {
    const int kolumn = t.IleKolumn();
    const auto przykryte = t.MapaPrzykrytych();
    auto Przykryta = [&](int r, int k) { return !przykryte.empty() && przykryte[std::size_t(r)][std::size_t(k)]; };
    // How many columns a cell spans: its text may run over them, so it does not widen its own.
    std::vector<std::vector<int>> rozpietosc(t.wiersze.size());
    for (const TScalenieKomorek& s : t.scalenia)
        if (s.wiersz >= 0 && s.wiersz < int(t.wiersze.size()) && s.kolumn > 1) {
            auto& r = rozpietosc[std::size_t(s.wiersz)];
            if (int(r.size()) < kolumn) r.assign(std::size_t(kolumn), 1);
            r[std::size_t(s.kolumna)] = std::min(s.kolumn, kolumn - s.kolumna);
        }
    auto Rozpietosc = [&](int r, int k) {
        const auto& v = rozpietosc[std::size_t(r)];
        return v.empty() ? 1 : v[std::size_t(k)];
    };

    // The texts and their widths, row after row, measured once.
    const std::size_t wierszy = t.wiersze.size();
    const std::size_t ileKolumn = std::size_t(std::max(kolumn, 0));
    std::vector<QString> teksty(wierszy * ileKolumn);
    std::vector<int> dlugosci(teksty.size(), 0);
    std::vector<int> szerokosci(ileKolumn, 0);
    for (int r = 0; r < int(wierszy); ++r)
        for (int k = 0; k < kolumn; ++k) {
            const std::size_t i = std::size_t(r) * ileKolumn + std::size_t(k);
            if (!Przykryta(r, k)) teksty[i] = JednaLinia(t.Komorka(r, k).tekst);
            dlugosci[i] = Szerokosc(teksty[i]);
            if (Rozpietosc(r, k) == 1) szerokosci[std::size_t(k)] = std::max(szerokosci[std::size_t(k)], dlugosci[i]);
        }

    constexpr int kOdstep = 2;
    qsizetype linia = 1;
    for (int s : szerokosci) linia += s + kOdstep;
    QString w;
    // Written straight into one text: a hundred thousand rows would otherwise build a line, the
    // blanks of each cell and a copy of each line apart.
    w.reserve(qsizetype(wierszy + 1) * linia + t.tytul.size() + 2);
    auto dopisz = [&w](int ile, QChar c) {
        if (ile > 0) w.resize(w.size() + ile, c);
    };
    if (!t.tytul.isEmpty()) w += JednaLinia(t.tytul) + QLatin1String("\n\n");
    const int naglowek = std::min<int>(t.wierszyNaglowka, int(wierszy));
    for (int r = 0; r < int(wierszy); ++r) {
        const qsizetype poczatekLinii = w.size();
        for (int k = 0; k < kolumn;) {
            const int n = Rozpietosc(r, k);
            int szer = 0;
            for (int i = k; i < k + n; ++i) szer += szerokosci[std::size_t(i)];
            szer += kOdstep * (n - 1);
            const std::size_t i = std::size_t(r) * ileKolumn + std::size_t(k);
            const QString& tekst = teksty[i];
            const int brak = std::max(0, szer - dlugosci[i]);
            if (k > 0) dopisz(kOdstep, QLatin1Char(' '));
            const TWyrownanieKomorki wyr = r < naglowek ? TWyrownanieKomorki::DoLewej : t.Komorka(r, k).WyrownanieEfektywne();
            if (wyr == TWyrownanieKomorki::DoPrawej) {
                dopisz(brak, QLatin1Char(' '));
                w += tekst;
            } else if (wyr == TWyrownanieKomorki::DoSrodka) {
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
    return w.toUtf8();
}

QByteArray TekstCsv(const TWidokTabeli& t) {
    const int kolumn = t.IleKolumn();
    const auto przykryte = t.MapaPrzykrytych();
    QString w;
    w.reserve(int(t.wiersze.size()) * kolumn * 16);
    for (int r = 0; r < int(t.wiersze.size()); ++r) {
        for (int k = 0; k < kolumn; ++k) {
            if (k > 0) w += QLatin1Char(';');
            if (!przykryte.empty() && przykryte[std::size_t(r)][std::size_t(k)]) continue;
            const QString tekst = TekstKomorkiCsv(t.Komorka(r, k));
            bool cudzyslow = false;
            for (QChar c : tekst)
                if (c == u';' || c == u'"' || c == u'\n' || c == u'\r') {
                    cudzyslow = true;
                    break;
                }
            if (!cudzyslow) {
                w += tekst;
                continue;
            }
            w += QLatin1Char('"');
            for (QChar c : tekst) {
                if (c == u'"') w += QLatin1Char('"');
                w += c;
            }
            w += QLatin1Char('"');
        }
        w += QLatin1String("\r\n");
    }
    return w.toUtf8();
}

void ZapiszHtml(const TWidokTabeli& tabela, const QString& plik) { ZapiszBajty(TekstHtml(tabela), plik); }

void ZapiszTxt(const TWidokTabeli& tabela, const QString& plik) { ZapiszBajty(TekstTxt(tabela), plik); }

void ZapiszCsv(const TWidokTabeli& tabela, const QString& plik) {
    // The byte-order mark makes spreadsheets read the file as UTF-8 (Polish letters intact).
    ZapiszBajty(QByteArray("\xEF\xBB\xBF") + TekstCsv(tabela), plik);
}

void Eksportuj(const TWidokTabeli& tabela, TFormatEksportu format, const QString& plik) {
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
