#include "io/BrakWyciagu.h"

#include "io/ImportWyciagu.h"

#include <QFileInfo>

namespace {

// Text files hold no control characters but tabs and line ends; a binary file decoded as text
// is full of them (NUL above all).  The beginning of the file is enough to tell.
bool JestBinarny(const QString& tekst) {
    const qsizetype ile = std::min<qsizetype>(tekst.size(), 64 * 1024);
    qsizetype sterujace = 0;
    for (qsizetype i = 0; i < ile; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c == 0) return true;
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c < 0xA0) || c == 0xFFFD) ++sterujace;
    }
    return sterujace * 100 > ile;  // over 1 %
}

}  // namespace

TBrakWyciagu SprawdzWyciag(const QString& tekst, const TImportWyciagu& import) {
    if (tekst.trimmed().isEmpty()) return TBrakWyciagu::PustyPlik;
    if (JestBinarny(tekst)) return TBrakWyciagu::DaneBinarne;
    // A recognised header with nothing under it; or a single line that is no operation (a header
    // the program does not know).
    const TTablicaCSV& t = import.Tabela();
    if (import.WierszNaglowka() >= 0 && t.size() <= import.WierszNaglowka() + 1) return TBrakWyciagu::TylkoNaglowek;
    if (t.size() == 1 && !import.Wiersze().isEmpty() && !import.Wiersze().first().MaKwote &&
        !import.Wiersze().first().MaDate)
        return TBrakWyciagu::TylkoNaglowek;
    return TBrakWyciagu::Brak;
}

QString OpisBrakuWyciagu(TBrakWyciagu brak, const QString& plik) {
    const QString nazwa = QStringLiteral("Plik \"") + QFileInfo(plik).fileName() + QStringLiteral("\" ");
    switch (brak) {
    case TBrakWyciagu::Brak: return QString();
    case TBrakWyciagu::PustyPlik:
        return nazwa + QStringLiteral("jest pusty, nie zawiera żadnych operacji do zaimportowania.");
    case TBrakWyciagu::DaneBinarne:
        return nazwa + QStringLiteral("nie jest plikiem CSV z zestawieniem operacji z konta bankowego (nie jest plikiem "
                                      "tekstowym).\rZapisz w banku zestawienie operacji w formacie CSV i wskaż ten plik.");
    case TBrakWyciagu::TylkoNaglowek:
        return nazwa + QStringLiteral("zawiera tylko wiersz nagłówka, nie ma w nim żadnych operacji do zaimportowania.");
    }
    return QString();
}
