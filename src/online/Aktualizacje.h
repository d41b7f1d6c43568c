#pragma once
// The update check: the maker's feed of its programs (RSS 2.0), the entry of this program in it
// and the comparison of the published version with the installed one.
//
// The feed comes from outside and is read as untrusted: no document type declaration (and so
// no entity declaration, nothing fetched from elsewhere and nothing expanded), no element text
// over 64 KiB, no feed over 1 MiB, and a feed that ends too early is an error, never half a
// list.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TPobieranie;
enum class TStanPobierania;

// Four dot-separated numbers: major, minor, release, build; "0.0.0.0" when unknown.
class TWersjaProgramu {
public:
    explicit TWersjaProgramu(const QString& tekst = QString());
    int GetMajor() const { return fCzesci[0]; }
    int GetMinor() const { return fCzesci[1]; }
    int GetRelease() const { return fCzesci[2]; }
    int GetBuild() const { return fCzesci[3]; }
    QString Tekst() const;
    // Compared as a tuple: the first number that differs decides.
    bool operator<(const TWersjaProgramu& inna) const;

private:
    int fCzesci[4] = {0, 0, 0, 0};
};

// One entry of the feed.
struct TProgram {
    QString fTytulAplikacji;
    QString fNazwaNaStronieWWW;
    QString fDostepnaWersjaString;
    QString fMojaWersjaString;
    QString fURLDoStronyWWW;
    QString fCoNowego;
    QString fDescriptionZeStronyWWW;
    QString fOpis;
    QString fIkona;
    QString fOcena;
    QString fLinkDoArchiwum;

    // True when both versions are known and the published one is later than the installed one.
    bool GetDostepnaJestNowaWersja() const;
};

// Raised by the feed reader and the fetch; the text is the program's message and the reason.
class EBladAktualizacji : public std::runtime_error {
public:
    explicit EBladAktualizacji(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
    QString Tekst() const { return QString::fromUtf8(what()); }
};

// The largest feed read, and the longest text of one element.
inline constexpr qsizetype kMaxRozmiarKanalu = 1024 * 1024;
inline constexpr qsizetype kMaxDlugoscElementu = 64 * 1024;

// Reads a feed; raises EBladAktualizacji("Nie udało się parsować pliku XML\r" + reason).
std::vector<TProgram> CzytajKanal(const QByteArray& dane);
// Cuts the fields out of one description (exposed for tests).
void CzytajOpis(const QString& opis, TProgram& program);

// The status-line text of a download state: "Nawiązywanie połączenia", "Łączenie..",
// "Rozpoczynam pobieranie..", "Trwa pobieranie ( 12kB / 40kB )", "Zakończono pobieranie danych",
// "Anulowano!".
QString TekstStanuPobierania(TStanPobierania stan, qint64 odebrano, qint64 calosc);

// The default address of the feed, on the maker's site.
QString DomyslnyAdresKanalu();

class TAktualizacje {
public:
    // `tytul` is this program's title, looked for in the feed; `wersja` its installed version.
    explicit TAktualizacje(QString tytul, QString wersja);
    ~TAktualizacje();
    TAktualizacje(const TAktualizacje&) = delete;
    TAktualizacje& operator=(const TAktualizacje&) = delete;

    // The address: KASOMIR_ADRES_AKTUALIZACJI, the store's "AdresAktualizacji", or the default.
    static QString AdresKanalu();

    // Starts the fetch, once per run and only with a connection; false when it did not start.
    bool PobierzDane();
    bool Trwa() const;
    bool Zakonczono() const { return fZakonczono; }
    // Empty after a success; else "Nie udało się pobrać informacji o aktualizacjach\r" + reason.
    const QString& Blad() const { return fBlad; }
    // The server could not be reached at all (no route, name not found, refused): the check
    // never really ran, which is no news for the user.
    bool NieNawiazanoPolaczenia() const { return fNieNawiazanoPolaczenia; }

    // Takes a read feed over: finds this program's entry, sets its installed version and
    // removes it from the list.  Used by the fetch; public for tests.
    void PrzejmijListe(std::vector<TProgram> lista);

    const std::vector<TProgram>& Programy() const { return fProgramy; }
    // This program's entry; its title is empty when the feed does not hold it.
    const TProgram& UruchomionyProgram() const { return fUruchomionyProgram; }
    bool ZnalezionoProgram() const { return !fUruchomionyProgram.fTytulAplikacji.isEmpty(); }

    // Each status text, as the download moves on.
    std::function<void(const QString&)> fOnStan;
    // When the fetch ended, with or without a result.
    std::function<void()> fOnZakonczone;

private:
    void PoPobraniu(bool sukces);

    QString fTytul;
    QString fWersja;
    std::vector<TProgram> fProgramy;
    TProgram fUruchomionyProgram;
    std::unique_ptr<TPobieranie> fPobieranie;
    bool fRozpoczeto = false;
    bool fZakonczono = false;
    bool fNieNawiazanoPolaczenia = false;
    QString fBlad;
};
