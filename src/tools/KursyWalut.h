#pragma once
// The national bank's table A of average exchange rates and the currency converter.
//
// The table is read from the bank's public web API as JSON (the current table A); a saved page
// of the bank's old HTML layout still reads, the reader being chosen by what the answer holds.
// Rows whose currency name the built-in map does not know keep their row: they get no country,
// and their drop-down text uses the currency's code instead, so they convert like any other.
//
// The download goes into the per-user cache folder under a temporary name and replaces the
// cached table only when it is complete; a failed download leaves the previous table (in
// memory, or the cached file of an earlier run) in use and says so.

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TPobieranie;

// The default address of the table: the bank's API, table A, current, as JSON.
inline const QString kAdresKursowWalut = QStringLiteral("https://api.nbp.pl/api/exchangerates/tables/A/?format=json");

// One row of the table; the texts exactly as read.
class TKursWaluty {
public:
    TKursWaluty(QString nazwaWaluty, QString kodWaluty, QString kursSredni, QString kraj)
        : fNazwaWaluty(std::move(nazwaWaluty)), fKodWaluty(std::move(kodWaluty)), fKursSredni(std::move(kursSredni)),
          fKraj(std::move(kraj)) {}

    const QString& NazwaWaluty() const { return fNazwaWaluty; }
    // Unit and code: "1 USD", "100 HUF".
    const QString& KodWaluty() const { return fKodWaluty; }
    // Złoty per unit, with the decimal comma.
    const QString& KursSredni() const { return fKursSredni; }
    // Empty when the map does not know the name.
    const QString& Kraj() const { return fKraj; }

    // The last three characters of the code, upper-cased ("USD"); empty for a short code.
    QString GetSymbol() const;
    // The unit the rate is for: the number in the code ("100 HUF" -> 100); 1 when there is none.
    double GetMnoznik() const;
    // The rate as a number; NaN when it is not a positive number (such a row shows no rate and
    // converts nothing).
    double GetKursSredni() const;
    // The text of the converter's drop-down: "%s - %s" of the country (the code when the
    // country is unknown) and the name.
    QString TekstWyboru() const;

private:
    QString fNazwaWaluty;
    QString fKodWaluty;
    QString fKursSredni;
    QString fKraj;
};

// One line of the rate table as the program shows it, formatted.
struct TWierszKursow {
    QString kraj, nazwa, kod, symbol;
    QString kurs;   // "%.4m": "4,1234 zł"
    QString ilosc;  // "%.4n %s": how much of the currency the savings buy, "242,5183 EUR"
};

class TKursyWalut {
public:
    TKursyWalut();
    ~TKursyWalut();
    TKursyWalut(const TKursyWalut&) = delete;
    TKursyWalut& operator=(const TKursyWalut&) = delete;

    // The built-in map of currency names to countries.
    static const QMap<QString, QString>& NazwaWalutyKraj();

    // Reads a downloaded table, JSON of the API or a page of the old layout, chosen by the
    // content.  Always ends with the złoty row added and the list sorted; answers whether any
    // rate of a foreign currency was read.  Runs fOnPobieranieZakonczone.
    bool ParsujTabele(const QByteArray& dane);
    bool ParsujJSON(const QByteArray& dane);
    bool ParsujStrone(const QStringList& linie);

    const std::vector<TKursWaluty>& Kursy() const { return fKursyWalut; }
    const QString& KursyOpis() const { return fKursyOpis; }
    const QString& KursyZDnia() const { return fKursyZDnia; }
    // The sorted drop-down texts: every currency of the table (the map's entries before any
    // table was read).
    const QStringList& NazwyWalut() const { return fNazwyWalut; }
    // True when the list holds at least one foreign rate.
    bool MaKursy() const;

    // The rate row a drop-down text (or a bare code, "USD") stands for; nullptr when none.
    const TKursWaluty* ZnajdzWalute(const QString& tekst) const;
    // "%.2f [%s] = %.2f [%s]" of (kwota, symbol from, result, symbol to); empty when either
    // currency is unknown.
    QString PrzeliczWalute(const QString& przeliczZ, const QString& przeliczNa, double kwota) const;
    // The converted amount; NaN when either currency is unknown.
    double Przelicz(const QString& przeliczZ, const QString& przeliczNa, double kwota) const;
    // The rows of the rate table, with how much of each currency `oszczednosci` złoty buy.
    std::vector<TWierszKursow> WierszeTabeli(double oszczednosci) const;

    // ---- the download ----
    // The address: KASOMIR_ADRES_KURSOW, the store's "AdresKursowWalut", or kAdresKursowWalut.
    static QString AdresTabeli();
    // The cached table of the last complete download.
    static QString PlikPamieci();
    // Starts the download unless one runs.  When it ends, the new table is parsed; when it
    // fails, the previous table stays (read from the cache file if none is in memory) and
    // Komunikat() says why.  fOnPobieranieZakonczone runs in both cases.
    void PobierzKursyWalut();
    bool TrwaPobieranie() const { return fTrwaPobieranie; }
    // After a download: empty on success, else what went wrong (and which table is shown).
    const QString& Komunikat() const { return fKomunikat; }
    // Called when a table was parsed or a download ended.
    std::function<void()> fOnPobieranieZakonczone;

private:
    void Wyczysc();
    void Zakoncz();
    void ZbudujNazwyWalut();
    QString Kraj(const QString& nazwa) const;
    void PoPobraniu(bool sukces);

    std::vector<TKursWaluty> fKursyWalut;
    QString fKursyOpis;
    QString fKursyZDnia;
    QStringList fNazwyWalut;
    QString fKomunikat;
    bool fTrwaPobieranie = false;
    std::unique_ptr<TPobieranie> fPobieranie;
};
