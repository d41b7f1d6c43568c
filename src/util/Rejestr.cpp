#include "util/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <atomic>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>
#include <cmath>
#include <limits>

// Layout of the store file:
//   { "Kasomir-rejestr": 1,
//     "klucze": { "Software\\Trelbox\\Kasomir": { "ActivePageIndex": { "typ": "DWORD", "dane": 1 },
//                                                "PlikDanych": { "typ": "SZ", "dane": "..." },
//                                                "Haslo": { "typ": "BINARY", "dane": "hex" } } } }

namespace {

constexpr std::uint16_t kMnoznikHasla = 52845;
constexpr std::uint16_t kDodatekHasla = 22719;
constexpr int kMaksBajtowHasla = 255;

// The running key after one stored byte, modulo 2^16.  Unsigned 32-bit arithmetic: in int the
// product overflows (undefined behaviour) for most keys.
constexpr std::uint16_t NastepnyKluczHasla(std::uint16_t klucz, std::uint8_t bajt) {
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(klucz) + bajt) * kMnoznikHasla + kDodatekHasla);
}

const QString kPoleKlucze = QStringLiteral("klucze");
const QString kPoleTyp = QStringLiteral("typ");
const QString kPoleDane = QStringLiteral("dane");
const QString kTypDword = QStringLiteral("DWORD");
const QString kTypSz = QStringLiteral("SZ");
const QString kTypBinary = QStringLiteral("BINARY");

QString FolderKonfiguracji() {
    // Looked up at every access (tests and the user may change it); an absolute path starts
    // with "/", which is cheaper to see than asking QDir.
    QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.startsWith(QLatin1Char('/'))) xdg = QDir::homePath() + QStringLiteral("/.config");
    return xdg;
}

// Key paths are written with backslashes; "/" is taken as well, doubled and outer separators
// are ignored.
QString NormalizujKlucz(const QString& klucz) {
    const QChar kreska(QLatin1Char('\\'));
    if (!klucz.contains(QLatin1Char('/')) && !klucz.startsWith(kreska) && !klucz.endsWith(kreska) &&
        !klucz.contains(QLatin1String("\\\\")))
        return klucz;  // already in its stored form, as nearly every caller writes it
    QString k = klucz;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QStringList czesci = k.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return czesci.join(QLatin1Char('\\'));
}

// The store as last read by this process: its bytes and what they parse to.  Every access still
// reads the file; only the parsing is skipped while the bytes are the same, so a change made
// by anyone, however small and however quick, is seen at the next read.
struct TObrazRejestru {
    QString sciezka;
    QByteArray dane;
    QJsonObject klucze;
    bool uszkodzony = false;
};

QMutex gMutexObrazu;
TObrazRejestru gObraz;

// The whole store as an object of keys; empty when the file is missing or damaged.
// An existing file that cannot be opened for reading sets *nieczytelny.
QJsonObject WczytajKlucze(bool* uszkodzony = nullptr, bool* nieczytelny = nullptr) {
    if (uszkodzony) *uszkodzony = false;
    if (nieczytelny) *nieczytelny = false;
    const QString sciezka = PlikRejestru();
    QFile plik(sciezka);
    // Unbuffered: the file is read whole in one go, a buffer in between would only be copied.
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (nieczytelny && plik.exists()) *nieczytelny = true;
        return {};
    }
    const QByteArray dane = plik.readAll();
    plik.close();

    QMutexLocker blokada(&gMutexObrazu);
    if (!gObraz.sciezka.isEmpty() && gObraz.sciezka == sciezka && gObraz.dane == dane) {
        if (uszkodzony) *uszkodzony = gObraz.uszkodzony;
        return gObraz.klucze;
    }
    QJsonParseError blad{};
    const QJsonDocument doc = QJsonDocument::fromJson(dane, &blad);
    TObrazRejestru obraz{sciezka, dane, {}, false};
    if (blad.error != QJsonParseError::NoError || !doc.isObject() ||
        !doc.object().value(kPoleKlucze).isObject()) {
        obraz.uszkodzony = !dane.trimmed().isEmpty();
    } else {
        obraz.klucze = doc.object().value(kPoleKlucze).toObject();
    }
    gObraz = std::move(obraz);
    if (uszkodzony) *uszkodzony = gObraz.uszkodzony;
    return gObraz.klucze;
}

// The name under which a key or value is stored, matched without regard to letter case.
bool ZnajdzNazwe(const QJsonObject& obiekt, const QString& nazwa, QString& zapisana) {
    if (obiekt.contains(nazwa)) {
        zapisana = nazwa;
        return true;
    }
    for (auto it = obiekt.begin(); it != obiekt.end(); ++it) {
        if (it.key().compare(nazwa, Qt::CaseInsensitive) == 0) {
            zapisana = it.key();
            return true;
        }
    }
    return false;
}

// The stored value object {typ, dane}; an empty object when absent.
QJsonObject CzytajWartosc(const QString& klucz, const QString& nazwa) {
    const QJsonObject klucze = WczytajKlucze();
    QString k, n;
    if (!ZnajdzNazwe(klucze, NormalizujKlucz(klucz), k)) return {};
    const QJsonValue wartosciKlucza = klucze.value(k);
    if (!wartosciKlucza.isObject()) return {};
    const QJsonObject wartosci = wartosciKlucza.toObject();
    if (!ZnajdzNazwe(wartosci, nazwa, n)) return {};
    const QJsonValue w = wartosci.value(n);
    return w.isObject() ? w.toObject() : QJsonObject{};
}

bool JestDword(const QJsonObject& w, qint64& liczba) {
    if (w.value(kPoleTyp).toString() != kTypDword) return false;
    const QJsonValue d = w.value(kPoleDane);
    if (!d.isDouble()) return false;
    const double v = d.toDouble();
    if (!std::isfinite(v) || v != std::floor(v) || v < std::numeric_limits<qint32>::min() ||
        v > std::numeric_limits<quint32>::max())
        return false;
    liczba = static_cast<qint64>(v);
    return true;
}

bool JestSz(const QJsonObject& w, QString& tekst) {
    if (w.value(kPoleTyp).toString() != kTypSz) return false;
    const QJsonValue d = w.value(kPoleDane);
    if (!d.isString()) return false;
    tekst = d.toString();
    return true;
}

bool JestBinary(const QJsonObject& w, QByteArray& bajty) {
    if (w.value(kPoleTyp).toString() != kTypBinary) return false;
    const QJsonValue d = w.value(kPoleDane);
    if (!d.isString()) return false;
    const QByteArray hex = d.toString().toLatin1();
    if (hex.size() % 2 != 0) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    bajty = QByteArray::fromHex(hex);
    return true;
}

using TZmianaKlucza = TZmianaRejestru;

// The batch of writes now open (TPartiaZapisowRejestru), if any.
std::vector<TZmianaKlucza>* gPartia = nullptr;

std::atomic<int> gZapisyPliku{0};

// Read-modify-write of the store under its lock: every change, then one write of the file.
bool ZmienKlucze(const std::vector<TZmianaKlucza>& zmiany) {
    const QString sciezka = PlikRejestru();
    const QFileInfo info(sciezka);
    if (!QDir().mkpath(info.absolutePath())) return false;

    // Another copy of the program may be writing at the same moment; a stale lock of a crashed
    // copy is taken over after a short wait.
    QLockFile blokada(sciezka + QStringLiteral(".lock"));
    blokada.setStaleLockTime(5000);
    const bool zablokowano = blokada.tryLock(2000);

    bool uszkodzony = false;
    bool nieczytelny = false;
    QJsonObject klucze = WczytajKlucze(&uszkodzony, &nieczytelny);
    if (nieczytelny) {
        // Writing now would replace every stored setting with these values.
        if (zablokowano) blokada.unlock();
        return false;
    }
    if (uszkodzony) {
        // Keep the damaged file for inspection instead of silently throwing it away.
        const QString kopia = sciezka + QStringLiteral(".uszkodzony");
        QFile::remove(kopia);
        QFile::copy(sciezka, kopia);
    }

    bool zmieniono = false;
    for (const TZmianaKlucza& z : zmiany) {
        const QString nk = NormalizujKlucz(z.klucz);
        QString k;
        if (!ZnajdzNazwe(klucze, nk, k)) k = nk;
        QJsonObject wartosci = klucze.value(k).toObject();
        if (!z.zmiana(wartosci)) continue;
        klucze.insert(k, wartosci);
        zmieniono = true;
    }
    if (!zmieniono) {
        if (zablokowano) blokada.unlock();
        return false;
    }

    QJsonObject korzen;
    korzen.insert(QStringLiteral("Kasomir-rejestr"), 1);
    korzen.insert(kPoleKlucze, klucze);

    QSaveFile plik(sciezka);
    bool ok = plik.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray dane = QJsonDocument(korzen).toJson(QJsonDocument::Indented);
        ok = plik.write(dane) == dane.size();
        ok = ok ? plik.commit() : (plik.cancelWriting(), false);
    }
    ++gZapisyPliku;
    if (zablokowano) blokada.unlock();
    return ok;
}

// One change: written at once, or kept for the batch that is open.
template <typename F>
bool ZmienKlucz(const QString& klucz, F&& zmiana) {
    if (gPartia) {
        gPartia->push_back(TZmianaKlucza{klucz, std::forward<F>(zmiana)});
        return true;
    }
    return ZmienKlucze({TZmianaKlucza{klucz, std::forward<F>(zmiana)}});
}

bool ZapiszWartosc(const QString& klucz, const QString& nazwa, const QString& typ, const QJsonValue& dane) {
    return ZmienKlucz(klucz, [nazwa, typ, dane](QJsonObject& wartosci) {
        QString n;
        if (!ZnajdzNazwe(wartosci, nazwa, n)) n = nazwa;
        QJsonObject w;
        w.insert(kPoleTyp, typ);
        w.insert(kPoleDane, dane);
        wartosci.insert(n, w);
        return true;
    });
}

// ---- windows-1250 ---------------------------------------------------------------------------

struct TZnak1250 {
    char16_t znak;
    unsigned char bajt;
};

// Letters of Polish and the neighbouring languages plus the common signs; the rest of the
// upper half is left to the system converter when it has one.
constexpr TZnak1250 kTablica1250[] = {
    {u'€', 0x80}, {u'‚', 0x82}, {u'„', 0x84}, {u'…', 0x85}, {u'†', 0x86}, {u'‡', 0x87},
    {u'‰', 0x89}, {u'Š', 0x8A}, {u'‹', 0x8B}, {u'Ś', 0x8C}, {u'Ť', 0x8D}, {u'Ž', 0x8E},
    {u'Ź', 0x8F}, {u'‘', 0x91}, {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94}, {u'•', 0x95},
    {u'–', 0x96}, {u'—', 0x97}, {u'™', 0x99}, {u'š', 0x9A}, {u'›', 0x9B}, {u'ś', 0x9C},
    {u'ť', 0x9D}, {u'ž', 0x9E}, {u'ź', 0x9F}, {0x00A0, 0xA0}, {u'ˇ', 0xA1}, {u'˘', 0xA2},
    {u'Ł', 0xA3}, {u'¤', 0xA4}, {u'Ą', 0xA5}, {u'¦', 0xA6}, {u'§', 0xA7}, {u'¨', 0xA8},
    {u'©', 0xA9}, {u'Ş', 0xAA}, {u'«', 0xAB}, {u'¬', 0xAC}, {0x00AD, 0xAD}, {u'®', 0xAE},
    {u'Ż', 0xAF}, {u'°', 0xB0}, {u'±', 0xB1}, {u'˛', 0xB2}, {u'ł', 0xB3}, {u'´', 0xB4},
    {u'µ', 0xB5}, {u'¶', 0xB6}, {u'·', 0xB7}, {u'¸', 0xB8}, {u'ą', 0xB9}, {u'ş', 0xBA},
    {u'»', 0xBB}, {u'Ľ', 0xBC}, {u'˝', 0xBD}, {u'ľ', 0xBE}, {u'ż', 0xBF}, {u'Ŕ', 0xC0},
    {u'Á', 0xC1}, {u'Â', 0xC2}, {u'Ă', 0xC3}, {u'Ä', 0xC4}, {u'Ĺ', 0xC5}, {u'Ć', 0xC6},
    {u'Ç', 0xC7}, {u'Č', 0xC8}, {u'É', 0xC9}, {u'Ę', 0xCA}, {u'Ë', 0xCB}, {u'Ě', 0xCC},
    {u'Í', 0xCD}, {u'Î', 0xCE}, {u'Ď', 0xCF}, {u'Đ', 0xD0}, {u'Ń', 0xD1}, {u'Ň', 0xD2},
    {u'Ó', 0xD3}, {u'Ô', 0xD4}, {u'Ő', 0xD5}, {u'Ö', 0xD6}, {u'×', 0xD7}, {u'Ř', 0xD8},
    {u'Ů', 0xD9}, {u'Ú', 0xDA}, {u'Ű', 0xDB}, {u'Ü', 0xDC}, {u'Ý', 0xDD}, {u'Ţ', 0xDE},
    {u'ß', 0xDF}, {u'ŕ', 0xE0}, {u'á', 0xE1}, {u'â', 0xE2}, {u'ă', 0xE3}, {u'ä', 0xE4},
    {u'ĺ', 0xE5}, {u'ć', 0xE6}, {u'ç', 0xE7}, {u'č', 0xE8}, {u'é', 0xE9}, {u'ę', 0xEA},
    {u'ë', 0xEB}, {u'ě', 0xEC}, {u'í', 0xED}, {u'î', 0xEE}, {u'ď', 0xEF}, {u'đ', 0xF0},
    {u'ń', 0xF1}, {u'ň', 0xF2}, {u'ó', 0xF3}, {u'ô', 0xF4}, {u'ő', 0xF5}, {u'ö', 0xF6},
    {u'÷', 0xF7}, {u'ř', 0xF8}, {u'ů', 0xF9}, {u'ú', 0xFA}, {u'ű', 0xFB}, {u'ü', 0xFC},
    {u'ý', 0xFD}, {u'ţ', 0xFE}, {u'˙', 0xFF},
};

}  // namespace

// ---- the store file -------------------------------------------------------------------------

TPartiaZapisowRejestru::TPartiaZapisowRejestru() {
    if (!gPartia) {
        gPartia = &fZmiany;
        fWlasna = true;
    }
}

TPartiaZapisowRejestru::~TPartiaZapisowRejestru() { Zatwierdz(); }

bool TPartiaZapisowRejestru::Zatwierdz() {
    if (!fWlasna) return true;  // an outer batch writes everything
    gPartia = nullptr;
    fWlasna = false;
    if (fZmiany.empty()) return true;
    const bool ok = ZmienKlucze(fZmiany);
    fZmiany.clear();
    return ok;
}

int IloscZapisowPlikuRejestru() { return gZapisyPliku.load(); }

QString PlikRejestru() { return FolderKonfiguracji() + QStringLiteral("/Kasomir/rejestr.json"); }

bool CzytajLogiczna(TKorzenRejestru, const QString& klucz, const QString& nazwa, bool domyslna) {
    qint64 v = 0;
    return JestDword(CzytajWartosc(klucz, nazwa), v) ? v != 0 : domyslna;
}

int CzytajLiczbe(TKorzenRejestru, const QString& klucz, const QString& nazwa, int domyslna) {
    qint64 v = 0;
    // A 32-bit value; the unsigned range reads back as its signed counterpart.
    return JestDword(CzytajWartosc(klucz, nazwa), v) ? static_cast<qint32>(static_cast<quint32>(v))
                                                     : domyslna;
}

QString CzytajTekst(TKorzenRejestru, const QString& klucz, const QString& nazwa, const QString& domyslny) {
    QString t;
    return JestSz(CzytajWartosc(klucz, nazwa), t) ? t : domyslny;
}

QByteArray CzytajBinarne(TKorzenRejestru, const QString& klucz, const QString& nazwa, bool* istnieje) {
    QByteArray b;
    const bool jest = JestBinary(CzytajWartosc(klucz, nazwa), b);
    if (istnieje) *istnieje = jest;
    return jest ? b : QByteArray();
}

QString CzytajHaslo(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                    std::uint16_t kluczStartowy) {
    const QByteArray b = CzytajBinarne(korzen, klucz, nazwa);
    if (b.isEmpty()) return QString();
    return OdszyfrujHaslo(b, kluczStartowy);
}

bool ZapiszLogiczna(TKorzenRejestru, const QString& klucz, const QString& nazwa, bool wartosc) {
    return ZapiszWartosc(klucz, nazwa, kTypDword, wartosc ? 1 : 0);
}

bool ZapiszLiczbe(TKorzenRejestru, const QString& klucz, const QString& nazwa, int wartosc) {
    return ZapiszWartosc(klucz, nazwa, kTypDword, static_cast<qint64>(wartosc));
}

bool ZapiszTekst(TKorzenRejestru, const QString& klucz, const QString& nazwa, const QString& wartosc) {
    return ZapiszWartosc(klucz, nazwa, kTypSz, wartosc);
}

bool ZapiszBinarne(TKorzenRejestru, const QString& klucz, const QString& nazwa, const QByteArray& dane) {
    return ZapiszWartosc(klucz, nazwa, kTypBinary, QString::fromLatin1(dane.toHex()));
}

bool ZapiszHaslo(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                 std::uint16_t kluczStartowy, const QString& haslo) {
    return ZapiszBinarne(korzen, klucz, nazwa, ZaszyfrujHaslo(haslo, kluczStartowy));
}

bool UsunWartosc(TKorzenRejestru, const QString& klucz, const QString& nazwa) {
    if (!IstniejeWartosc(TKorzenRejestru::BiezacyUzytkownik, klucz, nazwa)) return false;
    return ZmienKlucz(klucz, [nazwa](QJsonObject& wartosci) {
        QString n;
        if (!ZnajdzNazwe(wartosci, nazwa, n)) return false;
        wartosci.remove(n);
        return true;
    });
}

TTypWartosci TypWartosci(TKorzenRejestru, const QString& klucz, const QString& nazwa) {
    const QJsonObject w = CzytajWartosc(klucz, nazwa);
    qint64 liczba = 0;
    QString tekst;
    QByteArray bajty;
    if (JestDword(w, liczba)) return TTypWartosci::Liczba;
    if (JestSz(w, tekst)) return TTypWartosci::Tekst;
    if (JestBinary(w, bajty)) return TTypWartosci::Binarne;
    return TTypWartosci::Brak;
}

bool IstniejeWartosc(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa) {
    return TypWartosci(korzen, klucz, nazwa) != TTypWartosci::Brak;
}

bool IstniejeKlucz(TKorzenRejestru, const QString& klucz) {
    const QJsonObject klucze = WczytajKlucze();
    QString k;
    return ZnajdzNazwe(klucze, NormalizujKlucz(klucz), k) && klucze.value(k).isObject();
}

// ---- the password ---------------------------------------------------------------------------

QByteArray NaStronaKodowa1250(const QString& tekst) {
    QStringEncoder koder("windows-1250", QStringConverter::Flag::Stateless);
    if (koder.isValid()) {
        QByteArray b = koder.encode(tekst);
        if (!koder.hasError()) return b;
    }
    QByteArray wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            wynik += static_cast<char>(u);
            continue;
        }
        char bajt = '?';
        for (const auto& z : kTablica1250) {
            if (z.znak == u) {
                bajt = static_cast<char>(z.bajt);
                break;
            }
        }
        wynik += bajt;
    }
    return wynik;
}

QString ZeStronyKodowej1250(const QByteArray& dane) {
    QStringDecoder dekoder("windows-1250", QStringConverter::Flag::Stateless);
    if (dekoder.isValid()) {
        QString s = dekoder.decode(dane);
        if (!dekoder.hasError()) return s;
    }
    QString wynik;
    wynik.reserve(dane.size());
    for (char ch : dane) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            wynik += QChar(b);
            continue;
        }
        QChar znak(0xFFFD);
        for (const auto& z : kTablica1250) {
            if (z.bajt == b) {
                znak = QChar(z.znak);
                break;
            }
        }
        wynik += znak;
    }
    return wynik;
}

QByteArray ZaszyfrujHaslo(const QString& haslo, std::uint16_t kluczStartowy) {
    QByteArray b = NaStronaKodowa1250(haslo);
    if (b.size() > kMaksBajtowHasla) b.truncate(kMaksBajtowHasla);
    std::uint16_t klucz = kluczStartowy;
    for (auto& ch : b) {
        const auto wyjscie = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ (klucz >> 8));
        ch = static_cast<char>(wyjscie);
        klucz = NastepnyKluczHasla(klucz, wyjscie);
    }
    return b;
}

QString OdszyfrujHaslo(const QByteArray& dane, std::uint16_t kluczStartowy) {
    QByteArray b = dane.left(kMaksBajtowHasla);
    std::uint16_t klucz = kluczStartowy;
    for (auto& ch : b) {
        const auto zapisany = static_cast<std::uint8_t>(ch);
        ch = static_cast<char>(static_cast<std::uint8_t>(zapisany ^ (klucz >> 8)));
        klucz = NastepnyKluczHasla(klucz, zapisany);
    }
    return ZeStronyKodowej1250(b);
}

bool HasloZgodne(const QString& wpisane, const QString& zapisane) {
    return ZeStronyKodowej1250(NaStronaKodowa1250(wpisane)) == zapisane;
}
