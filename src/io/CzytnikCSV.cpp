#include "io/CzytnikCSV.h"

#include "util/Rejestr.h"  // ZeStronyKodowej1250

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

bool KoniecLinii(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Moves past one line end: CR LF, LF or CR.
void PominKoniecLinii(const QString& t, qsizetype& i) {
    if (i < t.size() && t.at(i) == QLatin1Char('\r')) ++i;
    if (i < t.size() && t.at(i) == QLatin1Char('\n')) ++i;
}

// An unquoted field: everything up to the separator or the line end.  Quotes are plain text here.
QString PoleBezCudzyslowow(const QString& t, qsizetype& i, QChar separator) {
    const qsizetype od = i;
    while (i < t.size() && t.at(i) != separator && !KoniecLinii(t.at(i))) ++i;
    return t.mid(od, i - od);
}

// One field starting at i; leaves i at the separator, the line end or the end of the text.
// `tekstZaCudzyslowem` is set when text other than blanks follows a closing quote.
QString CzytajPole(const QString& t, qsizetype& i, QChar separator, bool& tekstZaCudzyslowem) {
    const QChar cudzyslow = QLatin1Char('"');
    if (i >= t.size() || t.at(i) != cudzyslow) return PoleBezCudzyslowow(t, i, separator);

    QString pole;
    qsizetype j = i + 1;
    bool zamkniete = false;
    while (j < t.size()) {
        const QChar c = t.at(j);
        if (c == cudzyslow) {
            if (j + 1 < t.size() && t.at(j + 1) == cudzyslow) {
                pole += cudzyslow;
                j += 2;
                continue;
            }
            zamkniete = true;
            ++j;
            break;
        }
        pole += c;
        ++j;
    }
    // A quote never closed would otherwise take every later row into this one field.
    if (!zamkniete) return PoleBezCudzyslowow(t, i, separator);

    // Text between the closing quote and the separator is kept as it stands (a sloppy writer's
    // "12,50" PLN keeps its suffix rather than losing the row).
    while (j < t.size() && t.at(j) != separator && !KoniecLinii(t.at(j))) {
        if (!t.at(j).isSpace()) tekstZaCudzyslowem = true;
        pole += t.at(j++);
    }
    i = j;
    return pole;
}

}  // namespace

TCSVreader::TCSVreader() = default;

QString TCSVreader::Dekoduj(const QByteArray& bajty, TKodowanieCSV* kodowanie) {
    auto ustaw = [&](TKodowanieCSV k) {
        if (kodowanie) *kodowanie = k;
    };
    const auto bajt = [&](qsizetype i) { return static_cast<unsigned char>(bajty.at(i)); };
    if (bajty.size() >= 3 && bajt(0) == 0xEF && bajt(1) == 0xBB && bajt(2) == 0xBF) {
        ustaw(TKodowanieCSV::Utf8ZBom);
        return QString::fromUtf8(bajty.constData() + 3, bajty.size() - 3);
    }
    if (bajty.size() >= 2 && bajt(0) == 0xFF && bajt(1) == 0xFE) {
        ustaw(TKodowanieCSV::Utf16LE);
        QStringDecoder d(QStringConverter::Utf16LE);
        return d.decode(QByteArrayView(bajty).sliced(2));
    }
    if (bajty.size() >= 2 && bajt(0) == 0xFE && bajt(1) == 0xFF) {
        ustaw(TKodowanieCSV::Utf16BE);
        QStringDecoder d(QStringConverter::Utf16BE);
        return d.decode(QByteArrayView(bajty).sliced(2));
    }
    // Without a mark: text that is valid UTF-8 is UTF-8 (pure ASCII included); anything else was
    // written in the Polish code page, where "ł" is one byte that UTF-8 never accepts alone.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString tekst = utf8.decode(bajty);
    if (!utf8.hasError()) {
        ustaw(TKodowanieCSV::Utf8);
        return tekst;
    }
    ustaw(TKodowanieCSV::Windows1250);
    return ZeStronyKodowej1250(bajty);
}

QChar TCSVreader::WykryjSeparator(const QString& tekst) {
    qsizetype przecinki = 0;
    qsizetype sredniki = 0;
    for (QChar c : tekst) {
        if (c == QLatin1Char(','))
            ++przecinki;
        else if (c == QLatin1Char(';'))
            ++sredniki;
    }
    if (przecinki == 0 && sredniki == 0) return QLatin1Char(';');
    return sredniki > przecinki ? QLatin1Char(';') : QLatin1Char(',');
}

TTablicaCSV TCSVreader::Parsuj(const QString& tekst, QChar separator) {
    return Parsuj(tekst, separator, nullptr, nullptr);
}

TTablicaCSV TCSVreader::Parsuj(const QString& tekst, QChar separator, QList<TWierszCSV>* opisy, QString* blad) {
    TTablicaCSV wiersze;
    QList<TWierszCSV> zauwazone;
    if (blad) blad->clear();
    // Stops with an empty table: the table would not fit in memory.
    auto zaDuzo = [&](const QString& powod) {
        if (blad) *blad = powod;
        if (opisy) opisy->clear();
        return TTablicaCSV();
    };
    qsizetype szerokosc = 0;
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n) {
        if (KoniecLinii(tekst.at(i))) {  // a blank line gives no row
            PominKoniecLinii(tekst, i);
            continue;
        }
        QStringList wiersz;
        TWierszCSV opis;
        for (;;) {
            // Bounded while reading, not after: the row itself may be what does not fit.
            if (wiersz.size() >= kMaksymalnieKolumn)
                return zaDuzo(QStringLiteral("Wiersz %1 ma ponad %2 komórek: to nie wygląda na wyciąg ani na plik danych "
                                             "(czy wskazano właściwy plik i czy separatorem jest \"%3\"?).")
                                  .arg(wiersze.size() + 1)
                                  .arg(kMaksymalnieKolumn)
                                  .arg(separator));
            wiersz.append(CzytajPole(tekst, i, separator, opis.TekstZaCudzyslowem));
            if (i < n && tekst.at(i) == separator) {
                ++i;  // another field follows, empty when the line ends here
                continue;
            }
            break;
        }
        PominKoniecLinii(tekst, i);
        szerokosc = std::max(szerokosc, wiersz.size());
        if ((wiersze.size() + 1) * szerokosc > kMaksymalnieKomorek)
            return zaDuzo(QStringLiteral("Plik ma zbyt wiele komórek, by go odczytać: %1 wierszy po %2 komórek to ponad %3. "
                                         "Podziel go na mniejsze pliki.")
                              .arg(wiersze.size() + 1)
                              .arg(szerokosc)
                              .arg(kMaksymalnieKomorek));
        opis.Komorek = static_cast<int>(wiersz.size());
        wiersze.append(std::move(wiersz));
        zauwazone.append(opis);
    }
    for (QStringList& w : wiersze)
        if (w.size() < szerokosc) w.resize(szerokosc);
    if (opisy) *opisy = std::move(zauwazone);
    return wiersze;
}

QStringList TCSVreader::PodzielNaLinie(const QString& tekst) {
    QStringList linie;
    qsizetype od = 0;
    qsizetype i = 0;
    while (i < tekst.size()) {
        if (KoniecLinii(tekst.at(i))) {
            linie.append(tekst.mid(od, i - od));
            PominKoniecLinii(tekst, i);
            od = i;
        } else {
            ++i;
        }
    }
    if (od < tekst.size()) linie.append(tekst.mid(od));
    return linie;
}

bool TCSVreader::Wczytaj(const QString& filePath) {
    fSciezkaDoPliku = filePath;
    fZawartoscPliku.clear();
    fBladOdczytu.clear();
    fKodowanie = TKodowanieCSV::Utf8;
    const QFileInfo info(filePath);
    if (filePath.isEmpty() || !info.exists() || info.isDir()) {
        fBladOdczytu = QStringLiteral("Plik \"") + filePath + QStringLiteral("\" nie istnieje.");
        return false;
    }
    if (info.size() > kMaksymalnyRozmiarPliku) {
        fBladOdczytu = QStringLiteral("Plik \"") + filePath +
                       QStringLiteral("\" jest zbyt duży, by był wyciągiem lub plikiem danych (ponad %1 MB).")
                           .arg(kMaksymalnyRozmiarPliku / (1024 * 1024));
        return false;
    }
    QFile plik(filePath);
    if (!plik.open(QIODevice::ReadOnly)) {
        fBladOdczytu = QStringLiteral("Nie można otworzyć pliku \"") + filePath + QStringLiteral("\": ") +
                       plik.errorString();
        return false;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        fBladOdczytu = QStringLiteral("Nie można odczytać pliku \"") + filePath + QStringLiteral("\": ") +
                       plik.errorString();
        return false;
    }
    fZawartoscPliku = Dekoduj(bajty, &fKodowanie);
    return true;
}

QChar TCSVreader::GetDefaultSeparator(const QString& filePath) {
    fSeparator = Wczytaj(filePath) ? WykryjSeparator(fZawartoscPliku) : QLatin1Char(';');
    return fSeparator;
}

TTablicaCSV TCSVreader::Read(const QString& filePath, QChar separator) {
    fSeparator = separator;
    fWiersze.clear();
    if (!Wczytaj(filePath)) return {};
    return Parsuj(fZawartoscPliku, separator, &fWiersze, &fBladOdczytu);
}

TTablicaCSV TCSVreader::ReadFile(const QString& filePath) {
    TCSVreader r;
    if (!r.Wczytaj(filePath)) return {};
    r.fSeparator = WykryjSeparator(r.fZawartoscPliku);
    return Parsuj(r.fZawartoscPliku, r.fSeparator);
}

std::optional<QStringList> TCSVreader::GetFileContent(const QString& filePath) {
    TCSVreader r;
    if (!r.Wczytaj(filePath)) return std::nullopt;
    return PodzielNaLinie(r.fZawartoscPliku);
}
