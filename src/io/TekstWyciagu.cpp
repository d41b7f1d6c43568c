// Text of statement files: the Polish 8-bit code pages told apart by content, and the limits
// every statement reader keeps to.

#include "io/TekstWyciagu.h"

#include <QStringDecoder>

#include <array>

namespace {

// The upper halves of the three 8-bit code pages (byte 0x80 first), so decoding does not depend
// on what codecs the Qt build carries.
constexpr std::array<char16_t, 128> k1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// Laid out as k1250 (entry i holds the character of byte 0x80 + i), here for CP852.
constexpr std::array<char16_t, 128> k852 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};
// The same layout, for ISO-8859-2.
constexpr std::array<char16_t, 128> k88592 = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Any encoding not listed, Utf8 included, gets the windows-1250 table, so every caller of
// Dekoduj8Bit gets some table.
const std::array<char16_t, 128>& Tablica(TKodowanieWyciagu k) {
    switch (k) {
    case TKodowanieWyciagu::Cp852: return k852;
    case TKodowanieWyciagu::Iso88592: return k88592;
    default: return k1250;
    }
}

// True for the nine Polish letters with diacritics, in either case. The string is built once and
// searched in a line, which is cheap at eighteen characters.
bool PolskaLitera(char16_t c) {
    static const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return litery.contains(QChar(c));
}

}  // namespace

// Each byte becomes exactly one character, so the result is as long as the input and every slot of
// the uninitialised string gets written. Bytes below 0x80 are ASCII in all three code pages. A
// byte b above that reads the table at b - 0x80, so 0xB9 reads entry 0x39.
QString Dekoduj8Bit(const QByteArray& bajty, TKodowanieWyciagu kodowanie) {
    const auto& t = Tablica(kodowanie);
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar* w = wynik.data();
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bajty[i]);
        w[i] = b < 0x80 ? QChar(b) : QChar(t[b - 0x80]);
    }
    return wynik;
}

TKodowanieWyciagu WykryjKodowanie(const QByteArray& bajty) {
    // A UTF-8 byte-order mark settles the question before any decoding.
    if (bajty.startsWith("\xEF\xBB\xBF")) return TKodowanieWyciagu::Utf8;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString sprawdzony = utf8.decode(bajty);  // decodes only when made a QString
    // Valid UTF-8 wins outright. That includes an empty file and any pure-ASCII file, since those
    // bytes are valid UTF-8 too.
    if (!utf8.hasError()) return TKodowanieWyciagu::Utf8;
    // Each byte above 0x7F votes for the code pages where it is a Polish letter and against those
    // where it is something a statement never holds (box drawing, C1 controls).  Ties go to
    // windows-1250, the code page most banks write.
    int glosy[3] = {0, 0, 0};
    // Must list the pages in the same order as strony below, because glosy[k] adds up the votes in
    // kGlosy[k].
    const TKodowanieWyciagu kolejne[3] = {TKodowanieWyciagu::Windows1250, TKodowanieWyciagu::Cp852,
                                          TKodowanieWyciagu::Iso88592};
    // The vote of each upper byte in each code page, worked out once.
    static const auto kGlosy = [] {
        std::array<std::array<signed char, 128>, 3> g{};
        const TKodowanieWyciagu strony[3] = {TKodowanieWyciagu::Windows1250, TKodowanieWyciagu::Cp852,
                                             TKodowanieWyciagu::Iso88592};
        for (int k = 0; k < 3; ++k)
            for (int b = 0; b < 128; ++b) {
                const char16_t c = Tablica(strony[k])[b];
                // The Polish-letter test comes first and gives +1. A value below 0xA0, anything in
                // U+2500 to U+25FF, or U+FFFD gives -1. Anything else gives 0.
                g[k][b] = PolskaLitera(c) ? 1 : (c < 0xA0 || (c >= 0x2500 && c < 0x2600) || c == 0xFFFD) ? -1 : 0;
            }
        return g;
    }();
    // ASCII bytes are skipped: they read the same in every page and carry no vote.
    for (char ch : bajty) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) continue;
        for (int k = 0; k < 3; ++k) glosy[k] += kGlosy[k][b - 0x80];
    }
    // A strict > keeps the earlier page on a tie, so windows-1250 beats the others and CP852 beats
    // ISO-8859-2. With votes {2, -1, 2}, windows-1250 is returned.
    int najlepszy = 0;
    for (int k = 1; k < 3; ++k)
        if (glosy[k] > glosy[najlepszy]) najlepszy = k;
    return kolejne[najlepszy];
}

QString DekodujWyciag(const QByteArray& bajty, TKodowanieWyciagu* kodowanie) {
    const TKodowanieWyciagu k = WykryjKodowanie(bajty);
    if (kodowanie) *kodowanie = k;
    if (k == TKodowanieWyciagu::Utf8) {
        // The mark is dropped only on the UTF-8 path. An 8-bit page never sees it, because a file
        // that starts with it is already detected as UTF-8.
        const qsizetype bom = bajty.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        return QString::fromUtf8(bajty.constData() + bom, bajty.size() - bom);
    }
    return Dekoduj8Bit(bajty, k);
}

// Whole megabytes, truncated: a file of 70,000,000 bytes prints as 66, against the limit's 64.
QString KomunikatZaDuzyWyciag(qsizetype rozmiar) {
    return QStringLiteral("Plik ma %1 MB; wyciąg większy niż %2 MB nie jest wczytywany.")
        .arg(rozmiar / (1024 * 1024))
        .arg(kMaksymalnyRozmiarWyciagu / (1024 * 1024));
}

QString KomunikatZaDuzoOperacji() {
    return QStringLiteral("Plik ma więcej niż %1 operacji; tak dużego wyciągu program nie wczytuje.")
        .arg(kMaksymalnieOperacjiWyciagu);
}

bool CzytajKwoteProsta(QStringView tekst, double& kwota) {
    // Zeroed first, so a caller that ignores a false result reads 0.
    kwota = 0.0;
    tekst = tekst.trimmed();
    bool ujemna = false;
    // Only one leading sign is taken off; a second one, as in "--5", fails in the loop.
    if (!tekst.isEmpty() && (tekst.front() == QLatin1Char('-') || tekst.front() == QLatin1Char('+'))) {
        ujemna = tekst.front() == QLatin1Char('-');
        tekst = tekst.sliced(1);
    }
    qint64 calosc = 0;
    int cyfrCalosci = 0;
    int grosze = 0;
    int cyfrGroszy = -1;  // -1: no decimal mark yet
    for (QChar c : tekst) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (cyfrGroszy >= 0) return false;
            cyfrGroszy = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const int cyfra = c.unicode() - '0';
            if (cyfrGroszy < 0) {
                // More than twelve integer digits fail at once, so 999999999999 is the largest
                // whole part that gets through.
                if (++cyfrCalosci > 12) return false;
                calosc = calosc * 10 + cyfra;
            } else {
                if (++cyfrGroszy > 2) {
                    if (cyfra != 0) return false;  // 12,500 is 12,50; 12,505 is no amount of money
                    continue;
                }
                grosze = grosze * 10 + cyfra;
            }
        } else {
            return false;
        }
    }
    // Rejects text with no digits at all, such as "", "-" or ",". "12," (12.00) and ",5" (0.50)
    // still pass.
    if (cyfrCalosci == 0 && cyfrGroszy <= 0) return false;
    if (calosc >= 1'000'000'000'000ll) return false;
    // A single decimal digit counts tens of grosze: "3,5" gives grosze 5, then 50, then 350
    // grosze, which is 3.50.
    if (cyfrGroszy == 1) grosze *= 10;
    // The sum is kept in whole grosze and divided only once, so "0,10" is exactly 10 / 100.
    const qint64 wGroszach = calosc * 100 + grosze;
    kwota = static_cast<double>(ujemna ? -wGroszach : wGroszach) / 100.0;
    return true;
}
