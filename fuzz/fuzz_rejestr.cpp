// The settings store file with any content: every reader answers (a value or the default),
// the password reader copes with any bytes, and a write leaves a store that reads back the
// written value and every other value as it was before.

#include "WspolneFuzz.h"
#include "util/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

const QString kKluczOkna = KLUCZ_PROGRAMU + QStringLiteral("\\FormSetting\\FormGlowny");

// The values looked at: (key, name).
const QList<QPair<QString, QString>>& Wartosci() {
    static const QList<QPair<QString, QString>> wartosci = {
        {KLUCZ_PROGRAMU, QStringLiteral("ActivePageIndex")},
        {KLUCZ_PROGRAMU, QStringLiteral("PlikDanych")},
        {KLUCZ_PROGRAMU, QStringLiteral("Haslo")},
        {kKluczOkna, QStringLiteral("a")},
    };
    return wartosci;
}

struct TOdczyt {
    int liczba;
    bool logiczna;
    QString tekst;
    QString haslo;
    QByteArray bajty;
    bool sa;
    TTypWartosci typ;
    bool operator==(const TOdczyt& o) const {
        return liczba == o.liczba && logiczna == o.logiczna && tekst == o.tekst && haslo == o.haslo &&
               bajty == o.bajty && sa == o.sa && typ == o.typ;
    }
};

TOdczyt Czytaj(const QString& klucz, const QString& nazwa) {
    TOdczyt o;
    o.liczba = CzytajLiczbe(HKEY_CURRENT_USER, klucz, nazwa, -77);
    o.logiczna = CzytajLogiczna(HKEY_CURRENT_USER, klucz, nazwa, true);
    o.tekst = CzytajTekst(HKEY_CURRENT_USER, klucz, nazwa, QStringLiteral("domyślny"));
    o.haslo = CzytajHaslo(HKEY_CURRENT_USER, klucz, nazwa, KLUCZ_STARTOWY_HASLA);
    o.bajty = CzytajBinarne(HKEY_CURRENT_USER, klucz, nazwa, &o.sa);
    o.typ = TypWartosci(HKEY_CURRENT_USER, klucz, nazwa);
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A store of our own, never the user's; in memory where possible (every write syncs the file).
    const QString baza = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QByteArray folder = baza.toUtf8() + "/kasomir-fuzz-rejestr-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    setenv("XDG_CONFIG_HOME", folder.constData(), 1);
    QDir().mkpath(QFileInfo(PlikRejestru()).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar > 8192) return 0;
    {
        QFile plik(PlikRejestru());
        if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        plik.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(rozmiar));
    }
    const QString opis = QString::fromUtf8(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));

    QList<TOdczyt> przed;
    for (const auto& [klucz, nazwa] : Wartosci()) przed << Czytaj(klucz, nazwa);
    IstniejeKlucz(HKEY_CURRENT_USER, kKluczOkna);

    // One write: the value reads back, nothing else changes.
    const int zapisana = static_cast<int>(rozmiar * 2654435761u);
    KASOMIR_OCZEKUJ(ZapiszLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Nowa"), zapisana), opis);
    KASOMIR_OCZEKUJ(CzytajLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Nowa"), 0) == zapisana, opis);
    for (qsizetype i = 0; i < Wartosci().size(); ++i) {
        const auto& [klucz, nazwa] = Wartosci()[i];
        KASOMIR_OCZEKUJ(Czytaj(klucz, nazwa) == przed[i],
                        opis + QStringLiteral("\n-- ") + klucz + QLatin1Char('/') + nazwa);
    }
    return 0;
}
