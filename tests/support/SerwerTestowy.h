#pragma once
// A small HTTP server on the loopback address for the tests of downloads.  Each path answers
// the way the test tells it to, so success and every way a server can fail (an error status,
// silence, too many bytes, a redirect loop, a connection cut mid-body) are played on this
// machine only.  Runs on the test's own thread: it answers while the code under test waits in
// an event loop.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

class TSerwerTestowy {
public:
    using TObsluga = std::function<void(QTcpSocket*)>;

    TSerwerTestowy() {
        fSerwer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&fSerwer, &QTcpServer::newConnection, &fSerwer, [this] {
            while (QTcpSocket* s = fSerwer.nextPendingConnection()) {
                fGniazda << s;
                auto bufor = std::make_shared<QByteArray>();
                // Requests are answered one after another on one connection, as a real server
                // keeps it alive; an answer that ends by closing closes it.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, bufor] {
                    *bufor += s->readAll();
                    qsizetype koniec;
                    while ((koniec = bufor->indexOf("\r\n\r\n")) >= 0) {
                        const QList<QByteArray> pierwsza = bufor->left(bufor->indexOf("\r\n")).split(' ');
                        bufor->remove(0, koniec + 4);
                        const QString sciezka = pierwsza.size() > 1 ? QString::fromUtf8(pierwsza[1]) : QString();
                        ++fZapytania[sciezka];
                        const auto it = fObslugi.constFind(sciezka);
                        if (it != fObslugi.constEnd()) it.value()(s);
                        else Odpowiedz(s, 404, "Not Found", "brak");
                    }
                });
            }
        });
    }
    ~TSerwerTestowy() {
        for (const QPointer<QTcpSocket>& s : fGniazda)
            if (s) s->abort();
    }

    bool Dziala() const { return fSerwer.isListening(); }
    QString Adres(const QString& sciezka) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(fSerwer.serverPort()).arg(sciezka);
    }
    void Ustaw(const QString& sciezka, TObsluga obsluga) { fObslugi.insert(sciezka, std::move(obsluga)); }
    // 200 with the body and its length.
    void UstawPlik(const QString& sciezka, const QByteArray& tresc,
                   const QByteArray& typ = QByteArrayLiteral("application/json; charset=utf-8")) {
        Ustaw(sciezka, [tresc, typ](QTcpSocket* s) {
            Odpowiedz(s, 200, "OK", tresc, {QByteArrayLiteral("Content-Type: ") + typ});
        });
    }
    // A redirect to another address (a path of this server or anything else).
    void UstawPrzekierowanie(const QString& sciezka, const QString& cel) {
        const QString pelny = cel.startsWith(QLatin1Char('/')) ? Adres(cel) : cel;
        Ustaw(sciezka, [pelny](QTcpSocket* s) {
            Odpowiedz(s, 302, "Found", QByteArray(), {QByteArrayLiteral("Location: ") + pelny.toUtf8()});
        });
    }
    int Zapytania(const QString& sciezka) const { return fZapytania.value(sciezka); }

    // Writes a whole answer; the connection stays open for the next request.
    static void Odpowiedz(QTcpSocket* s, int kod, const QByteArray& powod, const QByteArray& tresc,
                          const QList<QByteArray>& naglowki = {}) {
        QByteArray a = "HTTP/1.1 " + QByteArray::number(kod) + ' ' + powod + "\r\n";
        for (const QByteArray& n : naglowki) a += n + "\r\n";
        a += "Content-Length: " + QByteArray::number(tresc.size()) + "\r\n\r\n";
        s->write(a + tresc);
    }
    // Headers promising `obiecane` bytes, then only `tresc`, then the connection is closed.
    static void OdpowiedzUcieta(QTcpSocket* s, qint64 obiecane, const QByteArray& tresc) {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(obiecane) + "\r\nConnection: close\r\n\r\n" + tresc);
        s->disconnectFromHost();
    }
    // A body without a length, ended by closing the connection.
    static void OdpowiedzBezDlugosci(QTcpSocket* s, const QByteArray& tresc) {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + tresc);
        s->disconnectFromHost();
    }

private:
    QTcpServer fSerwer;
    QHash<QString, TObsluga> fObslugi;
    QHash<QString, int> fZapytania;
    QList<QPointer<QTcpSocket>> fGniazda;
};
