#pragma once
// The per-user settings store.
//
// Settings are kept as typed values (flag/integer, text, bytes) under keys such as
// "Software\Trelbox\Kasomir" or "Software\Trelbox\Kasomir\FormSetting\FormGlowny".  The store
// is one file per user, <config>/Kasomir/rejestr.json, where <config> is $XDG_CONFIG_HOME or
// ~/.config.  Key paths and value names compare without regard to letter case.
//
// Every operation opens the file, does its one access and closes it again, so two parts of the
// program (or two copies of it) always see each other's writes; only the parsed form of the
// bytes last read is kept, and used while the file holds exactly those bytes.  Writes go
// through a temporary file that replaces the store in one step, so an interrupted write never
// leaves a broken store.  A missing, unreadable or damaged store reads as empty; a value of
// another type than the one asked for reads as absent, and the caller's default is used.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

enum class TKorzenRejestru {
    BiezacyUzytkownik,  // the current user's settings (the only root there is)
};
inline constexpr TKorzenRejestru HKEY_CURRENT_USER = TKorzenRejestru::BiezacyUzytkownik;

// The program's key and the start key of the password scramble.
inline const QString KLUCZ_PROGRAMU = QStringLiteral("Software\\Trelbox\\Kasomir");
inline constexpr std::uint16_t KLUCZ_STARTOWY_HASLA = 47351;

enum class TTypWartosci {
    Brak,     // no such value
    Liczba,   // a 32-bit number (also flags, as 1 and 0)
    Tekst,    // a text
    Binarne,  // bytes
};

// The file that holds the store.
QString PlikRejestru();

class QJsonObject;

// One change of one key of the store: gets the key's values (empty when the key is missing) and
// answers whether it changed anything.
struct TZmianaRejestru {
    QString klucz;
    std::function<bool(QJsonObject&)> zmiana;
};

// While an object of this class lives, the writers of this thread only collect their values;
// Zatwierdz (or the destructor) writes them all in one go, so that saving many settings costs
// one write of the file instead of one each (every write waits for the disk).  A writer in a
// batch answers true; the answer of the whole write is Zatwierdz's.  Reads in between see the
// file as it was before the batch.  A batch opened inside another one joins the outer one.
class TPartiaZapisowRejestru {
public:
    TPartiaZapisowRejestru();
    ~TPartiaZapisowRejestru();
    TPartiaZapisowRejestru(const TPartiaZapisowRejestru&) = delete;
    TPartiaZapisowRejestru& operator=(const TPartiaZapisowRejestru&) = delete;
    // Writes what was collected; false when the store could not be written (then nothing of the
    // batch is in it).
    bool Zatwierdz();

private:
    std::vector<TZmianaRejestru> fZmiany;
    bool fWlasna = false;
};

// How many times this process has written the store file (for tests and measurements).
int IloscZapisowPlikuRejestru();

bool CzytajLogiczna(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa, bool domyslna);
int CzytajLiczbe(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa, int domyslna);
QString CzytajTekst(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                    const QString& domyslny);
// The unscrambled password; empty when the value is absent, empty or not bytes.
QString CzytajHaslo(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                    std::uint16_t kluczStartowy);
// The stored bytes; `istnieje` tells whether a value of that type was there.
QByteArray CzytajBinarne(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                         bool* istnieje = nullptr);

// Each writer answers whether the store was written.
bool ZapiszLogiczna(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa, bool wartosc);
bool ZapiszLiczbe(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa, int wartosc);
bool ZapiszTekst(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa, const QString& wartosc);
// Stores the password scrambled, as bytes of the same length as its 8-bit form (at most 255).
bool ZapiszHaslo(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                 std::uint16_t kluczStartowy, const QString& haslo);
bool ZapiszBinarne(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa,
                   const QByteArray& dane);

// Removes one value; true when it was there and the store was written.
bool UsunWartosc(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa);
bool IstniejeWartosc(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa);
TTypWartosci TypWartosci(TKorzenRejestru korzen, const QString& klucz, const QString& nazwa);
bool IstniejeKlucz(TKorzenRejestru korzen, const QString& klucz);

// The password scramble itself: text <-> bytes in the Polish 8-bit code page (windows-1250),
// each byte combined with the running key.  Exposed for tests.
QByteArray ZaszyfrujHaslo(const QString& haslo, std::uint16_t kluczStartowy);
QString OdszyfrujHaslo(const QByteArray& dane, std::uint16_t kluczStartowy);
// Compares a typed password with the stored one.  The typed text goes through the same 8-bit
// form first, so a character the code page cannot hold does not lock the user out.
bool HasloZgodne(const QString& wpisane, const QString& zapisane);
QByteArray NaStronaKodowa1250(const QString& tekst);
QString ZeStronyKodowej1250(const QByteArray& dane);
