#pragma once
// What the statement readers (MT940, camt.053, QIF, OFX) share: the text of a file whose
// encoding nobody states, and the bounds every reader keeps to on a file it did not write.

#include <QByteArray>
#include <QString>

enum class TKodowanieWyciagu {
    Utf8,
    Windows1250,
    Cp852,  // DOS Latin-2, still written by some banks' MT940
    Iso88592,
};

// The bounds of a statement file: a household's statements of twenty years are a few MB and a
// few tens of thousands of operations.  Beyond them a reader refuses the file with a message
// instead of filling memory.
constexpr qsizetype kMaksymalnyRozmiarWyciagu = 64ll * 1024 * 1024;
constexpr qsizetype kMaksymalnieOperacjiWyciagu = 500'000;

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is skipped), otherwise the code page
// whose Polish letters the bytes spell: windows-1250, CP852 or ISO-8859-2.
TKodowanieWyciagu WykryjKodowanie(const QByteArray& bajty);
QString DekodujWyciag(const QByteArray& bajty, TKodowanieWyciagu* kodowanie = nullptr);
QString Dekoduj8Bit(const QByteArray& bajty, TKodowanieWyciagu kodowanie);

// The message that refuses a file above kMaksymalnyRozmiarWyciagu.
QString KomunikatZaDuzyWyciag(qsizetype rozmiar);
QString KomunikatZaDuzoOperacji();

// A plain decimal amount: digits with at most one decimal mark ("," or ".") and at most two
// decimals after it, an optional sign before.  No thousands separators: the formats that use
// this never write them.  False for anything else, and for a trillion or more.
bool CzytajKwoteProsta(QStringView tekst, double& kwota);
