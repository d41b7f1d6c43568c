// The network helpers: connection state, the bounded download and the cache folder.

#include "online/Siec.h"

#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// Plain http is followed only to this machine itself (a test's own server).
bool JestLoopback(const QUrl& adres) {
    const QString host = adres.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

bool JestHttps(const QUrl& adres) { return adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

bool AdresDozwolony(const QUrl& adres) {
    // An invalid address or one without a host, such as a file: address, is refused before any
    // scheme test.
    if (!adres.isValid() || adres.host().isEmpty()) return false;
    if (JestHttps(adres)) return true;
    // Plain http is allowed only to this machine; every other scheme is refused.
    return adres.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && JestLoopback(adres);
}

// Integer division truncates: 1536 bytes show as "1", 1048576 bytes as "1024".
QString Kilobajty(qint64 bajty) { return QString::number(bajty / 1024); }

// Errors in which the server was never reached count as a connection failure; every other network
// error ends as a broken transfer in PoKoncu, and PobierzPlik words the two kinds differently.
bool BladPolaczenia(QNetworkReply::NetworkError e) {
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- connection state ---------------------------------------------------------------------------

bool JestPolaczenieZInternetem() {
    // Only the exact values "0" and "1" force the answer; any other value, or none, falls through
    // to the platform check.
    const QByteArray wymuszone = qgetenv("KASOMIR_POLACZENIE");
    if (wymuszone == "0") return false;
    if (wymuszone == "1") return true;
    // The backends live on the application's thread; elsewhere there is nothing to ask.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return true;
    // The backend is loaded on the first call only; when none offers reachability the answer is
    // yes.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation* info = QNetworkInformation::instance();
    // A backend that cannot tell reachability also gives yes.
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return true;
    // Only a clear "disconnected" says no; "unknown", "local", "site" and "online" let it try
    // (a site network may still reach the Internet through a proxy).
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString FolderPamieciPodrecznej() {
    // On Linux the generic cache location is usually ~/.cache, which gives ~/.cache/Kasomir/; an
    // empty location means no cache folder and an empty result.
    QString baza = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (baza.isEmpty()) return QString();
    const QString folder = QDir(baza).filePath(QStringLiteral("Kasomir"));
    // Owner-only permissions are set only on a folder created here; an existing folder keeps its
    // own.
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) return QString();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The result ends with a slash, so a file name can be appended directly.
    return folder + QLatin1Char('/');
}

// Precedence: environment variable, then the stored "Online" value, then the default. Only the
// stored value is trimmed, so a value of spaces alone falls back to the default.
QString AdresUslugi(const QString& nazwa, const char* zmienna, const QString& domyslny) {
    const QString zSrodowiska = qEnvironmentVariable(zmienna);
    if (!zSrodowiska.isEmpty()) return zSrodowiska;
    const QString zRejestru =
        CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU + QStringLiteral("\\Online"), nazwa, QString()).trimmed();
    return zRejestru.isEmpty() ? domyslny : zRejestru;
}

TOgraniczeniaPobierania TOgraniczeniaPobierania::Domyslne() {
    TOgraniczeniaPobierania o;
    bool ok = false;
    // Milliseconds; a value that is missing, not a number, zero or negative keeps the default
    // limit.
    const int ms = qEnvironmentVariableIntValue("KASOMIR_LIMIT_CZASU_POBIERANIA", &ok);
    if (ok && ms > 0) o.limitCzasuMs = ms;
    return o;
}

// ---- the download -------------------------------------------------------------------------------

TPobieranie::TPobieranie(QObject* rodzic) : QObject(rodzic), fSiec(new QNetworkAccessManager(this)) {
    fZegar.setSingleShot(true);
    connect(&fZegar, &QTimer::timeout, this, [this] {
        // The limit is shown in seconds with at most three significant digits and a decimal comma:
        // 30000 ms gives "30", 2500 ms gives "2,5", 12345 ms gives "12,3".
        Przerwij(TBladPobierania::Czas, QStringLiteral("Serwer nie odpowiedział w ciągu %1 s.")
                                            .arg(QString::number(fOgraniczenia.limitCzasuMs / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','))));
    });
}

TPobieranie::~TPobieranie() {
    // Disconnecting before abort keeps the finished signal that abort emits away from this
    // object's handlers while it is being destroyed; cancelWriting drops the temporary file, so
    // the target file is left as it was.
    if (fOdpowiedz) {
        fOdpowiedz->disconnect(this);
        fOdpowiedz->abort();
    }
    if (fPlik) fPlik->cancelWriting();
}

void TPobieranie::Rozpocznij(const QString& adres, const QString& plik, const TOgraniczeniaPobierania& ograniczenia) {
    // A second call while a download runs is ignored and does not restart it.
    if (fTrwa) return;
    fTrwa = true;
    fOgraniczenia = ograniczenia;
    // The counters and the error are reset for the new transfer; the first state goes out even
    // when the address is refused below.
    fOdebrano = 0;
    fDlugosc = -1;
    fPrzekierowania = 0;
    fBlad = TBladPobierania::Brak;
    fOpisBledu.clear();
    Q_EMIT Stan(TStanPobierania::NawiazywaniePolaczenia, 0, -1);

    const QUrl url(adres.trimmed());
    // fTrwa stays true until the queued end arrives, so Trwa() is still true right after
    // Rozpocznij, even for a refused address.
    if (!AdresDozwolony(url)) {
        // Reported from the event loop like every other end, so a caller may connect afterwards.
        QMetaObject::invokeMethod(
            this, [this, adres] { Zakoncz(TBladPobierania::Adres, QStringLiteral("Adres \"") + adres +
                                                                    QStringLiteral("\" nie jest adresem https.")); },
            Qt::QueuedConnection);
        return;
    }
    // The parent folder is created here; a failure here shows up as the open error below.
    QDir().mkpath(QFileInfo(plik).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit in PoKoncu.
    fPlik = std::make_unique<QSaveFile>(plik);
    if (!fPlik->open(QIODevice::WriteOnly)) {
        const QString opis = QStringLiteral("Nie można zapisać pliku \"") + plik + QStringLiteral("\": ") +
                             fPlik->errorString();
        QMetaObject::invokeMethod(this, [this, opis] { Zakoncz(TBladPobierania::Zapis, opis); }, Qt::QueuedConnection);
        return;
    }

    fZegar.start(fOgraniczenia.limitCzasuMs);  // one limit for the whole transfer, redirects included
    Wyslij(url);
}

void TPobieranie::Wyslij(const QUrl& url) {
    QNetworkRequest zadanie(url);
    // Redirects are followed here, not by Qt: its own policies queue the next request before
    // the program hears of the redirect, so a refused target or a loop past the limit would
    // still be asked (and its host looked up) after the download had ended.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Neither read from nor stored in Qt's cache, so every download comes fresh from the server.
    zadanie.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    zadanie.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kasomir/") + WersjaProgramu());
    fOdpowiedz = fSiec->get(zadanie);
    // The body is taken as it comes, so the size limit holds however the server sends it.
    fOdpowiedz->setReadBufferSize(64 * 1024);
    connect(fOdpowiedz, &QNetworkReply::socketStartedConnecting, this,
            [this] { Q_EMIT Stan(TStanPobierania::Laczenie, 0, -1); });
    connect(fOdpowiedz, &QNetworkReply::requestSent, this,
            [this] { Q_EMIT Stan(TStanPobierania::RozpoczeciePobierania, 0, -1); });
    connect(fOdpowiedz, &QNetworkReply::metaDataChanged, this, &TPobieranie::PoNaglowkach);
    connect(fOdpowiedz, &QNetworkReply::readyRead, this, &TPobieranie::PoDanych);
    connect(fOdpowiedz, &QNetworkReply::finished, this, &TPobieranie::PoKoncu);
}

void TPobieranie::Anuluj() {
    // Ignored when nothing is running, so no second end is reported.
    if (fTrwa) Przerwij(TBladPobierania::Anulowano, QStringLiteral("Anulowano."));
}

// Returns true when the reply was handled as a redirect, either followed or ended with an error;
// false means it is not a redirect and PoKoncu goes on to classify it.
bool TPobieranie::PoPrzekierowaniu() {
    const int kod = fOdpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant cel = fOdpowiedz->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (kod < 300 || kod >= 400 || !cel.isValid() || fOdpowiedz->error() != QNetworkReply::NoError) return false;
    const QUrl adres = fOdpowiedz->url().resolved(cel.toUrl());
    // Counted before the check: with maxPrzekierowan at 3, the fourth redirect ends the download.
    ++fPrzekierowania;
    if (fPrzekierowania > fOgraniczenia.maxPrzekierowan) {
        Zakoncz(TBladPobierania::Przekierowania, QStringLiteral("Zbyt wiele przekierowań."));
        return true;
    }
    // A redirect must not lead from https to plain http, nor anywhere but https.
    if (!AdresDozwolony(adres) || (JestHttps(fOdpowiedz->url()) && !JestHttps(adres))) {
        Zakoncz(TBladPobierania::Adres, QStringLiteral("Przekierowanie na adres \"") + adres.toString() +
                                            QStringLiteral("\", który nie jest adresem https."));
        return true;
    }
    // We are inside this reply's finished handler, so it is disconnected and deleted later rather
    // than at once; the open file and the running timer carry over to the next request.
    fOdpowiedz->disconnect(this);
    fOdpowiedz->deleteLater();
    // The previous response's length does not apply to the next one; fOdebrano needs no reset
    // because redirect bodies are never counted.
    fDlugosc = -1;
    Wyslij(adres);
    return true;
}

void TPobieranie::PoNaglowkach() {
    if (!fOdpowiedz) return;
    const int kod = fOdpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a 2xx response supplies the length.
    if (kod < 200 || kod >= 300) return;  // a redirect or an error: its body is not ours
    const QVariant dlugosc = fOdpowiedz->header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length header the length stays -1 and only the running count in PoDanych
    // limits the size; with a 1 MiB limit, a header of 2000000 ends the download before any body
    // is read.
    fDlugosc = dlugosc.isValid() ? dlugosc.toLongLong() : -1;
    if (fDlugosc > fOgraniczenia.limitRozmiaru)
        Przerwij(TBladPobierania::Rozmiar, QStringLiteral("Plik jest większy niż %1 kB.")
                                               .arg(Kilobajty(fOgraniczenia.limitRozmiaru)));
}

void TPobieranie::PoDanych() {
    if (!fOdpowiedz || !fPlik) return;
    const int kod = fOdpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Bodies that are not 2xx are still read and thrown away, since with the bounded read buffer
    // unread data would stop the transfer before finished arrives.
    if (kod < 200 || kod >= 300) {
        fOdpowiedz->readAll();  // the body of a redirect or an error page is dropped
        return;
    }
    const QByteArray dane = fOdpowiedz->readAll();
    fOdebrano += dane.size();
    // The total is checked before writing, so no chunk past the limit reaches the file: with a
    // 1048576 limit, 1048000 bytes plus a 1000-byte chunk makes 1049000 and ends it.
    if (fOdebrano > fOgraniczenia.limitRozmiaru) {
        Przerwij(TBladPobierania::Rozmiar, QStringLiteral("Plik jest większy niż %1 kB.")
                                               .arg(Kilobajty(fOgraniczenia.limitRozmiaru)));
        return;
    }
    if (fPlik->write(dane) != dane.size()) {
        Przerwij(TBladPobierania::Zapis, QStringLiteral("Nie można zapisać pliku: ") + fPlik->errorString());
        return;
    }
    // The total is -1 while the server has not given a length.
    Q_EMIT Stan(TStanPobierania::Pobieranie, fOdebrano, fDlugosc);
}

void TPobieranie::PoKoncu() {
    if (!fOdpowiedz || !fTrwa) return;
    // Bytes still buffered are read first, so the size limit and the count used below cover the
    // whole body.
    PoDanych();
    if (!fTrwa) return;  // the last bytes broke a limit
    if (PoPrzekierowaniu()) return;
    const QNetworkReply::NetworkError e = fOdpowiedz->error();
    const int kod = fOdpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The HTTP status decides before Qt's error code: 3xx without a usable target, 4xx and 5xx end
    // here; trimming drops the trailing space when there is no reason phrase, e.g. "Serwer
    // odpowiedział: 404".
    if (kod >= 300) {
        const QString powod = fOdpowiedz->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        Zakoncz(TBladPobierania::Serwer, QStringLiteral("Serwer odpowiedział: %1 %2").arg(kod).arg(powod).trimmed());
    } else if (e == QNetworkReply::RemoteHostClosedError && fOdebrano > 0) {
        Zakoncz(TBladPobierania::Przerwane, QStringLiteral("Połączenie zostało przerwane przed końcem pliku."));
    } else if (e != QNetworkReply::NoError) {
        Zakoncz(BladPolaczenia(e) ? TBladPobierania::Polaczenie : TBladPobierania::Przerwane,
                fOdpowiedz->errorString());
    } else if (kod < 200) {
        Zakoncz(TBladPobierania::Serwer, QStringLiteral("Serwer nie przysłał odpowiedzi HTTP."));
    } else if (fDlugosc >= 0 && fOdebrano != fDlugosc) {
        // The server promised more (or other) than it sent: the file is not whole.
        Zakoncz(TBladPobierania::Przerwane, QStringLiteral("Połączenie zostało przerwane przed końcem pliku."));
    } else if (!fPlik->commit()) {
        // The file object is dropped before Zakoncz, so Zakoncz has nothing left to cancel.
        fPlik.reset();
        Zakoncz(TBladPobierania::Zapis, QStringLiteral("Nie można zapisać pobranego pliku."));
    } else {
        // Dropped after a successful commit so that Zakoncz does not call cancelWriting on the
        // finished file.
        fPlik.reset();
        Zakoncz(TBladPobierania::Brak, QString());
    }
}

void TPobieranie::Przerwij(TBladPobierania blad, const QString& opis) {
    // Guarded by fTrwa, so only the first reason to stop counts.
    if (!fTrwa) return;
    if (fOdpowiedz) {
        // abort() emits finished at once; this download is already decided.
        QNetworkReply* r = fOdpowiedz;
        // Disconnecting before abort keeps PoKoncu from running on the finished signal that abort
        // emits; Zakoncz then schedules the reply for deletion.
        r->disconnect(this);
        r->abort();
    }
    Zakoncz(blad, opis);
}

void TPobieranie::Zakoncz(TBladPobierania blad, const QString& opis) {
    // Each end is reported once, whichever path reaches it first: timer, cancel, limit or
    // finished.
    if (!fTrwa) return;
    fZegar.stop();
    if (fPlik) {
        fPlik->cancelWriting();  // the temporary file goes; the previous file stays
        fPlik.reset();
    }
    if (fOdpowiedz) {
        fOdpowiedz->disconnect(this);
        fOdpowiedz->deleteLater();
        fOdpowiedz = nullptr;
    }
    fBlad = blad;
    fOpisBledu = opis;
    // fTrwa is cleared before the signals, so handlers already see Trwa() false and the error set;
    // any error, not only a cancel, reports the Anulowano state.
    fTrwa = false;
    const bool sukces = blad == TBladPobierania::Brak;
    Q_EMIT Stan(sukces ? TStanPobierania::Zakonczono : TStanPobierania::Anulowano, fOdebrano, fDlugosc);
    Q_EMIT Zakonczone(sukces);
}

// ---- the waiting form ---------------------------------------------------------------------------

bool PobierzPlik(const QString& adres, const QString& plik, const TOgraniczeniaPobierania& ograniczenia) {
    TPobieranie pobieranie;
    QEventLoop petla;
    // Connected before Rozpocznij, so even a refused address, whose end is queued, stops the loop.
    QObject::connect(&pobieranie, &TPobieranie::Zakonczone, &petla, &QEventLoop::quit);
    pobieranie.Rozpocznij(adres, plik, ograniczenia);
    // The loop is entered only while the download is still running, since a quit sent before exec
    // starts would not end it.
    if (pobieranie.Trwa()) petla.exec();
    switch (pobieranie.Blad()) {
    case TBladPobierania::Brak: return true;
    // Only a failure to reach the server gets the "internet access" text; size, time, cancel,
    // address, server and write errors get the "URL access" text, and the exception carries the
    // error kind in both cases.
    case TBladPobierania::Polaczenie:
        throw EBladPobierania(pobieranie.Blad(),
                              QStringLiteral("Error in getting internet access\r\n") + pobieranie.OpisBledu());
    default:
        throw EBladPobierania(pobieranie.Blad(),
                              QStringLiteral("Error in getting URL access\r\n") + pobieranie.OpisBledu());
    }
}
