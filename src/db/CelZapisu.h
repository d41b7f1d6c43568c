#pragma once
// Files that an export, a chart or any other output chosen by the user must never be written
// over: the data file, its journals (a write there is a write into the data file the next time
// SQLite opens it) and a backup copy while it is being written.  The command line and the window
// ask the same question before they write.

#include <QString>

// The refusal for writing to `cel` while `plikDanych` is the data file: an empty text when `cel`
// may be written, else the sentence for the user.  Two names are the same file when they reach
// one device and inode (links, "..", another spelling of the folder); a name that does not exist
// yet is the same as a protected one when it stands in the same folder under the same name.
QString OdmowaZapisuDo(const QString& cel, const QString& plikDanych);

// A backup copy registers the temporary file it writes for as long as it writes it, so that no
// output in this process can land on it meanwhile.
class TZapisywanaKopia {
public:
    explicit TZapisywanaKopia(const QString& plik);
    ~TZapisywanaKopia();
    TZapisywanaKopia(const TZapisywanaKopia&) = delete;
    TZapisywanaKopia& operator=(const TZapisywanaKopia&) = delete;

private:
    QString fPlik;
};
