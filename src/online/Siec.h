#pragma once
// The program's few network operations: whether a connection exists, and the download of one
// small file from the Internet into the per-user cache folder.
//
// A download never waits on the thread that starts it: QNetworkAccessManager does the
// transfer in the background and reports back through signals.  It is bounded in every way a
// stranger's server could abuse: a time limit for the whole transfer, a size limit (counted on
// the bytes after decompression), at most a few redirects, and only https (plain http only to
// this machine's own loopback address, for tests).  The file appears under its name only when
// the download is complete; until then it is written under a temporary name beside it, so a
// failed or cut-off download leaves the previous file as it was.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Whether the system reports an Internet connection.  Where the system has no way to tell
// (no network-information backend), the answer is true: unknown means "try".  The variable
// KASOMIR_POLACZENIE=0 or =1 fixes the answer (tests).
bool JestPolaczenieZInternetem();

// The per-user cache folder of the program ($XDG_CACHE_HOME/Kasomir/, created when missing,
// readable by the user only), with a trailing slash; empty when it cannot be made.
QString FolderPamieciPodrecznej();

// An address the program fetches from: the environment variable `zmienna` when set, else the
// text value `nazwa` of the settings store under "<program key>\Online" when present, else
// `domyslny`.  Lets a test or an administrator point the program at another server.
QString AdresUslugi(const QString& nazwa, const char* zmienna, const QString& domyslny);

// The bounds of one download.
struct TOgraniczeniaPobierania {
    int limitCzasuMs = 15000;
    qint64 limitRozmiaru = 2 * 1024 * 1024;
    int maxPrzekierowan = 3;
    // The defaults; KASOMIR_LIMIT_CZASU_POBIERANIA (milliseconds) shortens the time limit (tests).
    static TOgraniczeniaPobierania Domyslne();
};

// Why a download ended without a file.
enum class TBladPobierania {
    Brak,            // no error
    Adres,           // an address or redirect target the program does not follow
    Polaczenie,      // no connection could be made (no route, name not found, refused)
    Serwer,          // the server answered with an error (404, 500, ...)
    Czas,            // the time limit ran out
    Rozmiar,         // more bytes than the size limit
    Przekierowania,  // too many redirects
    Przerwane,       // the connection ended before the whole body arrived
    Zapis,           // the file could not be written
    Anulowano,       // cancelled by the program
};

// What a running download is doing; the update check turns these into its status texts.
enum class TStanPobierania {
    NawiazywaniePolaczenia,
    Laczenie,
    RozpoczeciePobierania,
    Pobieranie,
    Zakonczono,
    Anulowano,
};

// One download at a time into one file.
class TPobieranie : public QObject {
    Q_OBJECT
public:
    explicit TPobieranie(QObject* rodzic = nullptr);
    ~TPobieranie() override;

    // Starts the download of `adres` into `plik`.  Zakonczone is always emitted later, from the
    // event loop, also when the address is refused at once.  Ignored while a download runs.
    void Rozpocznij(const QString& adres, const QString& plik,
                    const TOgraniczeniaPobierania& ograniczenia = TOgraniczeniaPobierania::Domyslne());
    void Anuluj();
    bool Trwa() const { return fTrwa; }

    TBladPobierania Blad() const { return fBlad; }
    // The reason in words (Polish), empty after a success.
    const QString& OpisBledu() const { return fOpisBledu; }

Q_SIGNALS:
    void Stan(TStanPobierania stan, qint64 odebrano, qint64 calosc);
    void Zakonczone(bool sukces);

private:
    void Przerwij(TBladPobierania blad, const QString& opis);
    void Zakoncz(TBladPobierania blad, const QString& opis);
    void Wyslij(const QUrl& url);
    // Follows the finished answer's redirect, or ends the download when it may not be followed;
    // false when the answer is no redirect.
    bool PoPrzekierowaniu();
    void PoNaglowkach();
    void PoDanych();
    void PoKoncu();

    QNetworkAccessManager* fSiec = nullptr;
    QPointer<QNetworkReply> fOdpowiedz;
    std::unique_ptr<QSaveFile> fPlik;
    QTimer fZegar;
    TOgraniczeniaPobierania fOgraniczenia;
    qint64 fOdebrano = 0;
    qint64 fDlugosc = -1;  // Content-Length of the final answer, -1 when not given
    int fPrzekierowania = 0;
    bool fTrwa = false;
    TBladPobierania fBlad = TBladPobierania::Brak;
    QString fOpisBledu;
};

// Raised by PobierzPlik; Tekst() starts with "Error in getting internet access" (no connection)
// or "Error in getting URL access" (every other failure), then the reason.
class EBladPobierania : public std::runtime_error {
public:
    EBladPobierania(TBladPobierania rodzaj, const QString& tekst)
        : std::runtime_error(tekst.toStdString()), fRodzaj(rodzaj) {}
    TBladPobierania Rodzaj() const { return fRodzaj; }
    QString Tekst() const { return QString::fromUtf8(what()); }

private:
    TBladPobierania fRodzaj;
};

// Downloads `adres` into `plik` and waits for the end (running a local event loop: for the
// command line and worker threads, not for the window's own thread); true on success, else
// raises EBladPobierania.
bool PobierzPlik(const QString& adres, const QString& plik,
                 const TOgraniczeniaPobierania& ograniczenia = TOgraniczeniaPobierania::Domyslne());
