// kasomir-cli kopia DATA_FILE [FOLDER]: the backup copy the database page makes on command,
// into FOLDER (blank or missing: beside the data file).  Prints the program's report; exit code
// 0 when a copy was made, 1 when not, 2 on wrong use.

#include "cli/PoleceniaPlikuDanych.h"

#include "db/PlikiDB.h"
#include "db/ProjektDB.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void Wypisz(std::FILE* strumien, QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(tekst.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

}  // namespace

int PolecenieKopia(const QStringList& argumenty) {
    if (argumenty.isEmpty() || argumenty.size() > 2) {
        Wypisz(stderr, QStringLiteral("Użycie: kasomir-cli kopia PLIK [FOLDER]"));
        return 2;
    }
    const QString plik = argumenty[0];
    // Opening would create a missing file; there is nothing to copy then.
    if (!QFileInfo(plik).isFile()) {
        Wypisz(stderr, QStringLiteral("Plik bazy danych nie istnieje, kopia nie została utworzona !!!"));
        return 1;
    }
    TProjektDB db(std::make_unique<TPlikiDB>(QFileInfo(plik).absoluteFilePath()), TTrybOtwarcia::Odczyt);
    bool udana = false;
    const QString raport = db.UtworzKopieBazyDanych(argumenty.value(1), &udana);
    Wypisz(udana ? stdout : stderr, raport);
    return udana ? 0 : 1;
}
