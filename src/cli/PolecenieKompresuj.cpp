// kasomir-cli kompresuj DATA_FILE: compacts the data file (VACUUM, then the planner's
// statistics) and prints its size before and after.  A failure leaves the file as it was; exit
// code 0 on success, 1 on a failure, 2 on wrong use.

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

int PolecenieKompresuj(const QStringList& argumenty) {
    if (argumenty.size() != 1) {
        Wypisz(stderr, QStringLiteral("Użycie: kasomir-cli kompresuj PLIK"));
        return 2;
    }
    const QString plik = argumenty[0];
    if (!QFileInfo(plik).isFile()) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik + QStringLiteral("\" nie istnieje."));
        return 1;
    }
    TProjektDB db(std::make_unique<TPlikiDB>(QFileInfo(plik).absoluteFilePath()), TTrybOtwarcia::Zapis);
    try {
        Wypisz(stdout, RaportKompresji(db.KompresujBazeDanych()));
    } catch (const EBladBazy& e) {
        Wypisz(stderr, QStringLiteral("Nie udało się skompresować bazy danych, plik z danymi nie został zmieniony "
                                      "!!!\nPRZYCZYNA BŁĘDU:\n") +
                           e.Tekst());
        return 1;
    }
    return 0;
}
