#pragma once
// Attachments of expenses: copies of the user's files kept in the attachments folder under a
// name made of the source's name, the moment of copying and the source's extension.

#include <QDateTime>
#include <QString>

namespace Zalaczniki {

// The copy's file name: the source's base name without the characters a file name may not hold
// and without those free texts lose, then "_yyyy-MM-dd_hh-mm-ss", then the source's extension.
QString NazwaKopii(const QString& zrodlo, const QDateTime& chwila);

// Copies the source into the folder and returns the copy's file name.  A file already in the
// folder is never replaced: the name gets "_2", "_3" … before the extension.  On failure the
// result is empty and `blad` holds the cause in the user's words.
QString Kopiuj(const QString& zrodlo, const QString& folder, const QDateTime& chwila, QString& blad);

// The path of an attachment named in the data file, or empty when the name would lead out of the
// folder (a path, "..", a drive or an absolute name): the file is another program's input and is
// not trusted.
QString SciezkaWFolderze(const QString& folder, const QString& nazwa);

}  // namespace Zalaczniki
