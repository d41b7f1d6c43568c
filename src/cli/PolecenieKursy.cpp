// kasomir-cli kursy [--zrodlo ADRES|PLIK] [--przelicz KWOTA Z NA]
//
// Prints the table of average rates as tab-separated text: the line naming the table and its
// day, the header line, then one line per currency (country, name, code, symbol, rate with a
// decimal point).  With --przelicz only the conversion, "100.00 [USD] = 25000.00 [HUF]"; Z and
// NA are drop-down texts ("USA - dolar amerykański") or codes ("USD").  The table comes from
// --zrodlo (an address, or a saved file), else from the address the program itself uses.
// Exit code 0 on success, 1 when no table could be read or a currency is unknown, 2 on wrong use.

#include "cli/PolecenieKursy.h"

#include "online/Siec.h"
#include "tools/KursyWalut.h"
#include "util/FunkcjeWspolne.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

void Linia(std::FILE* strumien, const QString& tekst) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(t.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

int ZleUzycie() {
    Linia(stderr, QStringLiteral("Użycie: kasomir-cli kursy [--zrodlo ADRES|PLIK] [--przelicz KWOTA Z NA]"));
    return 2;
}

// The bytes of the table, from a file or downloaded; empty with a message on failure.
QByteArray PobierzTabele(const QString& zrodlo, QString& blad) {
    if (QFileInfo(zrodlo).isFile()) {
        QFile f(zrodlo);
        if (!f.open(QIODevice::ReadOnly)) {
            blad = QStringLiteral("Nie można odczytać pliku \"") + zrodlo + QStringLiteral("\".");
            return {};
        }
        return f.read(TOgraniczeniaPobierania().limitRozmiaru + 1);
    }
    const QString folder = FolderPamieciPodrecznej();
    if (folder.isEmpty()) {
        blad = QStringLiteral("Brak folderu pamięci podręcznej.");
        return {};
    }
    // A name of our own in the cache folder: the window's cached table is left alone.
    QTemporaryFile nazwa(folder + QStringLiteral("kursy-cli-XXXXXX"));
    if (!nazwa.open()) {
        blad = QStringLiteral("Nie można utworzyć pliku w folderze \"") + folder + QStringLiteral("\".");
        return {};
    }
    try {
        PobierzPlik(zrodlo, nazwa.fileName());
    } catch (const EBladPobierania& e) {
        blad = e.Tekst();
        return {};
    }
    QFile f(nazwa.fileName());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Kurs(double kurs) {
    QString s = QString::number(kurs, 'f', 8);
    while (s.endsWith(QLatin1Char('0')) && s.size() - s.indexOf(QLatin1Char('.')) > 5) s.chop(1);
    return s;
}

}  // namespace

int PolecenieKursy(const QStringList& argumenty) {
    QString zrodlo = TKursyWalut::AdresTabeli();
    bool przelicz = false;
    QString kwotaTekst, z, na;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--zrodlo") && i + 1 < argumenty.size()) {
            zrodlo = argumenty[++i];
        } else if (a == QLatin1String("--przelicz") && i + 3 < argumenty.size()) {
            przelicz = true;
            kwotaTekst = argumenty[++i];
            z = argumenty[++i];
            na = argumenty[++i];
        } else {
            return ZleUzycie();
        }
    }
    double kwota = 0.0;
    if (przelicz) {
        if (!WygladaNaLiczbe(kwotaTekst.trimmed().remove(QLatin1Char(' ')))) {
            Linia(stderr, QStringLiteral("\"") + kwotaTekst + QStringLiteral("\" nie jest kwotą."));
            return 2;
        }
        kwota = TekstNaLiczbe(kwotaTekst);
    }

    QString blad;
    const QByteArray dane = PobierzTabele(zrodlo, blad);
    TKursyWalut kursy;
    if (!blad.isEmpty() || !kursy.ParsujTabele(dane)) {
        Linia(stderr, QStringLiteral("Nie udało się pobrać kursów walut !!!"));
        if (!blad.isEmpty()) Linia(stderr, blad);
        return 1;
    }

    if (przelicz) {
        for (const QString& w : {z, na}) {
            if (!kursy.ZnajdzWalute(w)) {
                Linia(stderr, QStringLiteral("Nieznana waluta \"") + w + QStringLiteral("\"; do wyboru: ") +
                                  kursy.NazwyWalut().join(QStringLiteral(", ")));
                return 1;
            }
        }
        const double wynik = kursy.Przelicz(z, na, kwota);
        Linia(stdout, QStringLiteral("%1 [%2] = %3 [%4]")
                          .arg(QString::number(kwota, 'f', 2), kursy.ZnajdzWalute(z)->GetSymbol(),
                               QString::number(wynik, 'f', 2), kursy.ZnajdzWalute(na)->GetSymbol()));
        return 0;
    }

    Linia(stdout, kursy.KursyZDnia());
    Linia(stdout, QStringLiteral("Kraj\tNazwa waluty\tKod waluty\tSymbol\tKurs średni"));
    for (const TKursWaluty& k : kursy.Kursy()) {
        const double kurs = k.GetKursSredni();
        if (!std::isfinite(kurs)) continue;
        Linia(stdout, QStringList{k.Kraj(), k.NazwaWaluty(), k.KodWaluty(), k.GetSymbol(), Kurs(kurs)}.join(QLatin1Char('\t')));
    }
    return 0;
}
