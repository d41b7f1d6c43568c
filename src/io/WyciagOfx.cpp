/*
 * Reads an OFX file into a TWyciagPliku. The bytes are decoded, then one pass over the tags keeps
 * a stack of open aggregates, hands each leaf's text to lisc and closes aggregates through
 * zamknij. While an STMTTRN is open, leaves fill the operation being built; otherwise they fill
 * the statement state stan. Each closed STMTTRN is appended to w.Operacje, and each closed STMTRS
 * or CCSTMTRS gives its operations the statement's account and currency where they have none.
 * Going over the depth, text-length or operation-count limit sets w.Blad and drops the operations.
 */
#include "io/WyciagOfx.h"

#include "io/TekstWyciagu.h"

#include <QRegularExpression>

#include <optional>

namespace {

// OFX 1.x is SGML whose leaf elements are never closed (<TRNAMT>-12.50<FITID>…) and 2.x is XML
// whose every element is: one scanner reads both.  A tag followed by text is a leaf holding that
// text; a tag followed by another tag opens an aggregate, which its end tag closes (an end tag
// that closes nothing open is a leaf's, and is passed over).

constexpr int kMaksymalnaGlebokosc = 64;
constexpr qsizetype kMaksymalnyTekst = 64 * 1024;

// Decodes character references in leaf text. Named references go first, numeric ones next and
// &amp; last, so an escaped reference stays literal: "A&#x42;&amp;lt;" gives "AB&lt;", not "AB<".
// A numeric reference to zero, a surrogate or a code above 0x10FFFF is dropped with nothing in its
// place.
QString Encje(QString t) {
    if (!t.contains(QLatin1Char('&'))) return t;
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&apos;"), QLatin1String("'"));
    t.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    static const QRegularExpression kNumeryczna(QStringLiteral("&#(x[0-9A-Fa-f]{1,6}|[0-9]{1,7});"));
    QString wynik;
    qsizetype od = 0;
    for (auto it = kNumeryczna.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        wynik += QStringView(t).sliced(od, m.capturedStart() - od);
        const QString n = m.captured(1);
        bool ok = false;
        const uint kod = n.startsWith(QLatin1Char('x')) ? n.mid(1).toUInt(&ok, 16) : n.toUInt(&ok);
        if (ok && kod > 0 && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF)) {
            const char32_t z = kod;
            wynik += QString::fromUcs4(&z, 1);
        }
        od = m.capturedEnd();
    }
    wynik += QStringView(t).sliced(od);
    wynik.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return wynik;
}

// "20250201120000.000[-5:EST]" -> 2025-02-01: the date the bank wrote, in its own zone (the
// zone is read only to know where the date ends).
QDate DataOfx(const QString& t) {
    // The date is the leading eight digits, all ASCII; the unicode() check rejects other Unicode
    // digits that isDigit accepts.
    if (t.size() < 8) return {};
    for (qsizetype i = 0; i < 8; ++i)
        if (!t[i].isDigit() || t[i].unicode() > '9') return {};
    const QString reszta = t.mid(8);
    // The rest may only be an HHMM[SS[.fff]] time and a bracketed zone, both optional, so
    // "2025020112" (an hour alone) gives no date.
    static const QRegularExpression kReszta(
        QStringLiteral("^(\\d{4}(\\d{2}(\\.\\d{1,6})?)?)?\\s*(\\[\\s*[+-]?\\d{1,2}(\\.\\d+)?(:[A-Za-z]{0,10})?\\s*\\])?\\s*$"));
    if (!kReszta.match(reszta).hasMatch()) return {};
    return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
}

// PierwszaOperacja is the index in w.Operacje of the statement's first operation, so closing the
// statement touches only its own operations.
struct TStan {
    QString Waluta;
    QString Rachunek;
    qsizetype PierwszaOperacja = 0;
};

// The code page the header names, when it is one of ours.
std::optional<TKodowanieWyciagu> KodowanieZNaglowka(const QByteArray& bajty) {
    // Searches only the first 2 KB, upper-cased: first the OFX 1.x CHARSET header line, then an
    // XML declaration's encoding in double quotes.
    const QByteArray naglowek = bajty.left(2048).toUpper();
    static const QRegularExpression kCharset(QStringLiteral("CHARSET:\\s*([A-Z0-9-]+)"));
    static const QRegularExpression kXml(QStringLiteral("ENCODING=\"([A-Z0-9_-]+)\""));
    const QString t = QString::fromLatin1(naglowek);
    QString nazwa = kCharset.match(t).captured(1);
    if (nazwa.isEmpty()) nazwa = kXml.match(t).captured(1);
    if (nazwa == QLatin1String("1250") || nazwa == QLatin1String("WINDOWS-1250") || nazwa == QLatin1String("CP1250"))
        return TKodowanieWyciagu::Windows1250;
    if (nazwa == QLatin1String("852") || nazwa == QLatin1String("CP852") || nazwa == QLatin1String("IBM852"))
        return TKodowanieWyciagu::Cp852;
    if (nazwa == QLatin1String("ISO-8859-2") || nazwa == QLatin1String("8859-2") || nazwa == QLatin1String("LATIN2"))
        return TKodowanieWyciagu::Iso88592;
    return std::nullopt;  // UTF-8, USASCII, 1252, NONE: told by content
}

}  // namespace

TWyciagPliku CzytajOfx(const QByteArray& bajty) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Ofx;
    if (bajty.size() > kMaksymalnyRozmiarWyciagu) {
        w.Blad = KomunikatZaDuzyWyciag(bajty.size());
        return w;
    }
    const auto naglowek = KodowanieZNaglowka(bajty);
    // The header's code page is used only when WykryjKodowanie does not find UTF-8; a file naming
    // 1250 but detected as UTF-8 is read as UTF-8.
    const QString tekst = naglowek && WykryjKodowanie(bajty) != TKodowanieWyciagu::Utf8 ? Dekoduj8Bit(bajty, *naglowek)
                                                                                         : DekodujWyciag(bajty);

    QStringList stos;  // open aggregates
    bool bylOfx = false;
    TStan stan;
    TOperacjaWyciagu operacja;
    bool wOperacji = false;
    QString kursWaluty;  // CURSYM of the operation's CURRENCY
    int linia = 1;
    qsizetype liczonoDo = 0;
    // Counts newlines only from where the last call stopped; the positions passed in only grow, so
    // numbering lines costs one pass over the text.
    auto liniaW = [&](qsizetype poz) {
        for (; liczonoDo < poz; ++liczonoDo)
            if (tekst[liczonoDo] == QLatin1Char('\n')) ++linia;
        return linia;
    };
    auto w_stosie = [&](const char* nazwa) { return stos.contains(QLatin1String(nazwa)); };

    // Fills an empty account or currency of each operation of the statement, then starts a fresh
    // state whose first operation is the next one appended.
    auto zamknijWyciag = [&]() {
        for (qsizetype i = stan.PierwszaOperacja; i < w.Operacje.size(); ++i) {
            if (w.Operacje[i].Rachunek.isEmpty()) w.Operacje[i].Rachunek = stan.Rachunek;
            if (w.Operacje[i].Waluta.isEmpty()) w.Operacje[i].Waluta = stan.Waluta;
        }
        stan = TStan();
        stan.PierwszaOperacja = w.Operacje.size();
    };

    auto lisc = [&](const QString& nazwa, const QString& wartosc, int nrLinii) {
        // While an STMTTRN is open every leaf is the operation's, so CURDEF or BALAMT met there
        // are ignored. An unreadable DTPOSTED adds a note, but the operation is kept with an
        // invalid date.
        if (wOperacji) {
            if (nazwa == QLatin1String("DTPOSTED")) {
                operacja.Data = DataOfx(wartosc);
                if (!operacja.Data.isValid())
                    w.Uwagi << QStringLiteral("Data „%1” w linii %2 się nie czyta.").arg(wartosc.left(40)).arg(nrLinii);
            } else if (nazwa == QLatin1String("DTUSER")) {
                operacja.DataWaluty = DataOfx(wartosc);
            } else if (nazwa == QLatin1String("TRNAMT")) {
                operacja.MaKwote = CzytajKwoteProsta(wartosc, operacja.Kwota);
            } else if (nazwa == QLatin1String("FITID")) {
                operacja.Referencja = wartosc;
            } else if (nazwa == QLatin1String("NAME")) {
                // The first NAME wins; each MEMO adds a line.
                operacja.Kontrahent = operacja.Kontrahent.isEmpty() ? wartosc : operacja.Kontrahent;
            } else if (nazwa == QLatin1String("MEMO")) {
                operacja.Opis << wartosc;
            } else if (nazwa == QLatin1String("ACCTID") && (w_stosie("BANKACCTTO") || w_stosie("CCACCTTO"))) {
                operacja.RachunekKontrahenta = wartosc;
            } else if (nazwa == QLatin1String("CURSYM") && (w_stosie("CURRENCY") || w_stosie("ORIGCURRENCY"))) {
                // Held until the STMTTRN closes, where it overrides the statement's CURDEF for
                // this operation only.
                kursWaluty = wartosc;
            }
            return;
        }
        if (nazwa == QLatin1String("CURDEF")) {
            stan.Waluta = wartosc;
        } else if (nazwa == QLatin1String("ACCTID") && (w_stosie("BANKACCTFROM") || w_stosie("CCACCTFROM"))) {
            stan.Rachunek = wartosc;
            if (!w.Rachunki.contains(wartosc)) w.Rachunki << wartosc;
        } else if (nazwa == QLatin1String("BALAMT") && w_stosie("LEDGERBAL")) {
            double saldo = 0.0;
            if (CzytajKwoteProsta(wartosc, saldo))
                w.Uwagi << QStringLiteral("Saldo rachunku %1 według banku: %2 %3.")
                               .arg(stan.Rachunek.isEmpty() ? QStringLiteral("bez numeru") : stan.Rachunek,
                                    QString::number(saldo, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), stan.Waluta)
                               .trimmed();
        }
    };

    // Closes the aggregates from the top of the stack down to position k; false when the file
    // holds more operations than are read.
    auto zamknij = [&](qsizetype k) {
        // Goes from the top down, so an operation is appended before its statement closes and gets
        // the statement's account. Example: with OFX, BANKMSGSRSV1, STMTTRNRS, STMTRS,
        // BANKTRANLIST and STMTTRN open, </STMTRS> gives k 3; the operation is appended, the
        // statement closed, and three entries remain.
        for (qsizetype j = stos.size() - 1; j >= k; --j) {
            const QString& zamykany = stos[j];
            if (zamykany == QLatin1String("STMTTRN") && wOperacji) {
                if (!kursWaluty.isEmpty()) operacja.Waluta = kursWaluty;
                w.Operacje << operacja;
                wOperacji = false;
                if (w.Operacje.size() > kMaksymalnieOperacjiWyciagu) {
                    w.Blad = KomunikatZaDuzoOperacji();
                    w.Operacje.clear();
                    return false;
                }
            } else if (zamykany == QLatin1String("STMTRS") || zamykany == QLatin1String("CCSTMTRS")) {
                zamknijWyciag();
            }
        }
        stos.resize(k);
        return true;
    };

    const qsizetype n = tekst.size();
    qsizetype i = tekst.indexOf(QLatin1Char('<'));
    // Each pass takes one tag and the text up to the next '<'. i moves to that '<' before any
    // branch continues, so a skipped tag still advances the scan.
    while (i >= 0 && i < n) {
        const qsizetype koniecZnacznika = tekst.indexOf(QLatin1Char('>'), i + 1);
        if (koniecZnacznika < 0) break;
        QString znacznik = tekst.mid(i + 1, koniecZnacznika - i - 1).trimmed();
        qsizetype nastepny = tekst.indexOf(QLatin1Char('<'), koniecZnacznika + 1);
        if (nastepny < 0) nastepny = n;
        const int nrLinii = liniaW(i);
        i = nastepny;
        // Declarations, processing instructions (<?OFX …?>) and comments hold no data.
        if (znacznik.isEmpty() || znacznik.size() > 200 || znacznik.startsWith(QLatin1Char('?')) || znacznik.startsWith(QLatin1Char('!')) ||
            znacznik.endsWith(QLatin1Char('/')))
            continue;
        for (qsizetype k = 0; k < znacznik.size(); ++k)
            if (znacznik[k].isSpace()) {
                znacznik.truncate(k);  // attributes of 2.x are none of ours
                break;
            }
        znacznik = znacznik.toUpper();
        if (znacznik.startsWith(QLatin1Char('/'))) {
            const QString nazwa = znacznik.mid(1);
            // The innermost open aggregate of that name closes together with all aggregates opened
            // after it; that is how SGML aggregates with no end tag of their own are ended. Text
            // after an end tag is never read.
            const qsizetype k = stos.lastIndexOf(nazwa);
            if (k < 0) continue;  // a leaf's end tag
            if (!zamknij(k)) return w;
            continue;
        }
        // A tag with non-blank text is a leaf. In 2.x, "<TRNAMT>-12.50</TRNAMT>" reads TRNAMT as a
        // leaf, and its end tag, never pushed, is skipped.
        const QStringView tresc = QStringView(tekst).sliced(koniecZnacznika + 1, nastepny - koniecZnacznika - 1).trimmed();
        if (!tresc.isEmpty()) {
            if (tresc.size() > kMaksymalnyTekst) {
                w.Blad = QStringLiteral("Plik OFX: element %1 w linii %2 jest dłuższy niż 64 kB.").arg(znacznik.left(40)).arg(nrLinii);
                w.Operacje.clear();
                return w;
            }
            lisc(znacznik, Encje(tresc.toString()), nrLinii);
            continue;
        }
        // A tag without text opens an aggregate, even a leaf left empty; such a tag is pushed and
        // later closed by its parent's end tag.
        if (znacznik == QLatin1String("OFX")) bylOfx = true;
        // A writer that leaves a transaction open: the next one closes it.
        if (znacznik == QLatin1String("STMTTRN") && stos.contains(znacznik) && !zamknij(stos.lastIndexOf(znacznik)))
            return w;
        if (stos.size() >= kMaksymalnaGlebokosc) {
            w.Blad = QStringLiteral("Plik OFX: elementy są zagnieżdżone głębiej niż %1 poziomy (linia %2).")
                         .arg(kMaksymalnaGlebokosc)
                         .arg(nrLinii);
            w.Operacje.clear();
            return w;
        }
        stos << znacznik;
        // A new operation starts empty and clears the last CURSYM. A new statement's operations
        // start at the current end of w.Operacje.
        if (znacznik == QLatin1String("STMTTRN")) {
            operacja = TOperacjaWyciagu();
            operacja.Linia = nrLinii;
            kursWaluty.clear();
            wOperacji = true;
        } else if (znacznik == QLatin1String("STMTRS") || znacznik == QLatin1String("CCSTMTRS")) {
            stan = TStan();
            stan.PierwszaOperacja = w.Operacje.size();
        }
    }
    if (!bylOfx) {
        w.Blad = QStringLiteral("To nie jest plik OFX: nie ma w nim elementu <OFX>.");
        w.Operacje.clear();
        w.Rachunki.clear();
        return w;
    }
    // A file cut short: what was read is kept, the statement's account and currency given.
    if (wOperacji) w.Operacje << operacja;
    zamknijWyciag();
    // Leaves are never pushed, so anything still open is an aggregate with no end tag.
    if (!stos.isEmpty())
        w.Uwagi << QStringLiteral("Plik OFX kończy się przed zamknięciem elementu %1; być może jest niekompletny.").arg(stos.last());
    return w;
}

// Searches only the first 4 KB, upper-cased: OFXHEADER marks a 1.x header, and <OFX> a 2.x or
// headerless file.
bool PrzypominaOfx(const QByteArray& poczatek) {
    const QByteArray t = poczatek.left(4096).toUpper();
    return t.contains("OFXHEADER") || t.contains("<OFX>");
}
