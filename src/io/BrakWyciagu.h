#pragma once
// Whether a file chosen as a bank statement holds one at all.  An empty file, a binary one (a
// picture, an archive, a spreadsheet saved in its own format) or a header with no operations
// under it would otherwise read as a preview of nothing, or of hundreds of rows of garbage,
// and the user would be left to guess why there is nothing to import.

#include <QString>

class TImportWyciagu;

enum class TBrakWyciagu {
    Brak,           // the file holds rows to import
    PustyPlik,      // no characters but blanks
    DaneBinarne,    // not text
    TylkoNaglowek,  // a header and no operation under it
};

// Looks at the decoded text of the file and at the import whose preview was built from it.
TBrakWyciagu SprawdzWyciag(const QString& tekst, const TImportWyciagu& import);
// What the user is told: why the file `plik` is not a statement.
QString OpisBrakuWyciagu(TBrakWyciagu brak, const QString& plik);
