#include "ui/DialogiQt.h"
#include "util/FunkcjeWspolne.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kasomir"));
    QApplication::setApplicationVersion(QStringLiteral(KASOMIR_VERSION));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator qtPl;
    if (qtPl.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtPl);

    TDialogiQt dialogi;
    UstawDialogi(&dialogi);

    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Kasomir"));
    okno.resize(1182, 666);
    okno.show();
    int wynik = app.exec();
    UstawDialogi(nullptr);
    return wynik;
}
