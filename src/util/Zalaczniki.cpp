/*
 * Copies a chosen file into an attachments folder under a fresh name and later turns such a stored
 * name back into a path. Kopiuj builds the name with NazwaKopii and returns only that bare name,
 * which SciezkaWFolderze accepts back and joins to the folder.
 */
#include "util/Zalaczniki.h"

#include "util/FunkcjeWspolne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Zalaczniki {

// The name is the cleaned base name, the moment as "_yyyy-MM-dd_hh-mm-ss", then the cleaned
// suffix; for "a.b.pdf" the base is "a.b" and the suffix "pdf".
QString NazwaKopii(const QString& zrodlo, const QDateTime& chwila) {
    const QFileInfo f(zrodlo);
    const QString rdzen = UsunZnakiSpecjalne(OczyscNazwePliku(f.completeBaseName()));
    const QString rozszerzenie = f.suffix().isEmpty() ? QString() : QStringLiteral(".") + OczyscNazwePliku(f.suffix());
    return rdzen + chwila.toString(QStringLiteral("_yyyy-MM-dd_hh-mm-ss")) + rozszerzenie;
}

QString Kopiuj(const QString& zrodlo, const QString& folder, const QDateTime& chwila, QString& blad) {
    blad.clear();
    const QFileInfo plik(zrodlo);
    if (!plik.isFile()) {
        blad = QStringLiteral("Plik \"") + zrodlo + QStringLiteral("\" nie istnieje.");
        return QString();
    }
    const QDir katalog(folder);
    const QString nazwa = NazwaKopii(zrodlo, chwila);
    const QFileInfo n(nazwa);
    const QString rozszerzenie = n.suffix().isEmpty() ? QString() : QStringLiteral(".") + n.suffix();
    // The name is split again so a counter goes before the extension: if "x_…ss.pdf" is taken,
    // "x_…ss_2.pdf" is tried, then "_3", and so on.
    const QString rdzen = n.suffix().isEmpty() ? nazwa : nazwa.left(nazwa.size() - rozszerzenie.size());
    QString wynik = nazwa;
    for (int i = 2; QFileInfo::exists(katalog.filePath(wynik)); ++i)
        wynik = rdzen + QStringLiteral("_") + QString::number(i) + rozszerzenie;
    QFile z(zrodlo);
    // QFile::copy does not overwrite an existing file, so a failure here leaves the folder
    // unchanged.
    if (!z.copy(katalog.filePath(wynik))) {
        blad = z.errorString();
        if (blad.isEmpty()) blad = QStringLiteral("Nie udało się skopiować pliku.");
        return QString();
    }
    return wynik;
}

QString SciezkaWFolderze(const QString& folder, const QString& nazwa) {
    // An empty string means no usable path, both for empty input and for a name that is not bare.
    if (folder.isEmpty() || nazwa.isEmpty()) return QString();
    // Only a bare file name: no separator of either kind, no drive, not "." or "..".
    if (nazwa.contains(QLatin1Char('/')) || nazwa.contains(QLatin1Char('\\')) || nazwa.contains(QLatin1Char(':')) ||
        nazwa == QStringLiteral(".") || nazwa == QStringLiteral("..") || nazwa.contains(QChar(0)))
        return QString();
    return QDir(folder).filePath(nazwa);
}

}  // namespace Zalaczniki
