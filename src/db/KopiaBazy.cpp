// The backup copy of the data file: at start (when the user wants one) and on command.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"
#include "db/CelZapisu.h"
#include "util/DataICzas.h"
#include "util/FunkcjeWspolne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Separator placed between TekstNieudanejKopii and the appended reason.
const QString kCR = QStringLiteral("\r");

QString TekstNieudanejKopii() {
    return QStringLiteral("Nie udało się utworzyć kopii bazy danych, nie masz do tego odpowiednich uprawnień. Upewnij "
                          "się że program Kasomir został uruchomiony z prawami administratora !!!");
}

// Copies the open database into the file `cel` through SQLite's backup interface and checks the
// copy.  Raises EBladBazy with the cause.
void SkopiujBaze(sqlite3* zrodlo, const QString& cel) {
    sqlite3* kopia = nullptr;
    // SQLITE_OPEN_CREATE lets SQLite take the empty file the caller prepared as a new database;
    // NOMUTEX fits a handle that never leaves this function.
    int kod = sqlite3_open_v2(QFile::encodeName(cel).constData(), &kopia,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Builds the exception and closes the copy's handle on the way, so every throw below releases
    // it. The text carries the code, its name and the explanation or SQLite's message; once kopia
    // is nullptr the message comes from sqlite3_errstr of the code instead.
    auto blad = [&](int k, const QString& kontekst) {
        QString tekst = kontekst + QStringLiteral(" (kod ") + QString::number(k) + QStringLiteral(", ") +
                        NazwaKoduSQLite(k) + QStringLiteral(")");
        const QString objasnienie = ObjasnienieKoduSQLite(k);
        const QString komunikat = kopia ? QString::fromUtf8(sqlite3_errmsg(kopia)) : QString::fromUtf8(sqlite3_errstr(k));
        tekst += QStringLiteral("\r\n") + (objasnienie.isEmpty() ? komunikat : objasnienie + QStringLiteral(" (") +
                                                                                    komunikat + QStringLiteral(")"));
        if (kopia) sqlite3_close_v2(kopia);
        return EBladBazy(tekst, k);
    };
    // SQLite usually returns a handle even when the open fails, so blad can still read its message
    // and close it.
    if (kod != SQLITE_OK) throw blad(kod, QStringLiteral("Nie udało się utworzyć pliku kopii"));

    sqlite3_backup* b = sqlite3_backup_init(kopia, "main", zrodlo, "main");
    if (!b) throw blad(sqlite3_errcode(kopia), QStringLiteral("Nie udało się rozpocząć kopiowania"));
    // The whole file in one step; another program writing to it at that moment is waited for.
    for (int proba = 0;; ++proba) {
        // A step of -1 copies every page in one call. While the source is busy, the steps at proba
        // 0 to 19 each sleep 100 ms and the one at proba 20 breaks out, so there are at most 21
        // steps and about two seconds of waiting before SQLITE_BUSY is raised.
        kod = sqlite3_backup_step(b, -1);
        if (kod == SQLITE_BUSY && proba < 20) {
            sqlite3_sleep(100);
            continue;
        }
        break;
    }
    // finish runs before either code is checked, so the backup object is freed on every path; the
    // step's code is reported first, and the finish code only when the step reached SQLITE_DONE.
    const int koniec = sqlite3_backup_finish(b);
    if (kod != SQLITE_DONE) throw blad(kod, QStringLiteral("Nie udało się skopiować bazy danych"));
    if (koniec != SQLITE_OK) throw blad(koniec, QStringLiteral("Nie udało się skopiować bazy danych"));

    // The copy must read back whole before it takes the place of anything.
    const QString odpowiedz = TProjektDB::SprawdzenieKopii()(kopia);
    // The check runs on the still-open copy; any answer but "ok", an error message from the check
    // included, is raised as SQLITE_CORRUPT.
    if (odpowiedz != QLatin1String("ok"))
        throw blad(SQLITE_CORRUPT, QStringLiteral("Kopia bazy danych nie przeszła sprawdzenia: ") + odpowiedz);
    kod = sqlite3_close(kopia);
    // Cleared before the close result is tested so that blad does not close the handle a second
    // time.
    kopia = nullptr;
    if (kod != SQLITE_OK) throw blad(kod, QStringLiteral("Nie udało się zamknąć pliku kopii"));
}

QString SzybkieSprawdzenie(sqlite3* kopia) {
    sqlite3_stmt* s = nullptr;
    QString odpowiedz;
    if (sqlite3_prepare_v2(kopia, "PRAGMA quick_check;", -1, &s, nullptr) != SQLITE_OK)
        odpowiedz = QString::fromUtf8(sqlite3_errmsg(kopia));
    else if (sqlite3_step(s) == SQLITE_ROW)
        odpowiedz = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    else
        odpowiedz = QString::fromUtf8(sqlite3_errmsg(kopia));
    // finalize accepts the null statement left by a failed prepare.
    sqlite3_finalize(s);
    return odpowiedz;
}

}  // namespace

// Returns the check by reference: the static pointer starts at SzybkieSprawdzenie, and assigning
// through the reference changes the check that every later SkopiujBaze uses.
TProjektDB::TSprawdzenieKopii& TProjektDB::SprawdzenieKopii() {
    static TSprawdzenieKopii sprawdzenie = &SzybkieSprawdzenie;
    return sprawdzenie;
}

QString TProjektDB::UtworzKopieBazyDanych(const QString& folder, bool* udana) {
    // Cleared first so that every early return below reports failure; it turns true only after the
    // rename.
    if (udana) *udana = false;
    if (!fPlikiDB || !QFileInfo(fPlikiDB->GetDataFile()).isFile() || !fDataBase->Otwarte())
        return QStringLiteral("Plik bazy danych nie istnieje, kopia nie została utworzona !!!");
    const QFileInfo plik(fPlikiDB->GetDataFile());
    // An empty or all-blank folder means the data file's own folder; DodajUkosnik is applied in
    // both cases.
    const QString docelowy = DodajUkosnik(folder.trimmed().isEmpty() ? plik.absolutePath() : folder.trimmed());

    if (!QDir(docelowy).exists() && !QDir().mkpath(docelowy))
        return QStringLiteral("Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!\rFolder ten to: ") +
               docelowy;
    if (!SprawdzZapisPliku(docelowy))
        return QStringLiteral("Nie masz uprawnień do zapisu w folderze, w którym tworzona będzie kopia bazy danych "
                              "!!!\rFolder ten to: ") +
               docelowy;
    // The folder checks come first, so an empty base still reports a missing or unwritable folder
    // before this message.
    if (!fKolekcje || !fKolekcje->KolekcjeZawierajaDane())
        return QStringLiteral("Baza danych jest pusta, kopia nie została utworzona !!!");

    // Example: for dane.db the copy is named "dane", a space, the minute stamp, then ".db"; a file
    // without a suffix gets no dot. Two copies made within one minute get the same name.
    const QString rozszerzenie = plik.suffix().isEmpty() ? QString() : QLatin1Char('.') + plik.suffix();
    const QString nazwa = QDir(docelowy).filePath(plik.completeBaseName() + QLatin1Char(' ') +
                                                  TDateTime::Teraz().Formatuj(QStringLiteral("yyyy.MM.dd hh.mm")) +
                                                  rozszerzenie);
    // The copy grows under a name of its own and replaces a copy of the same minute only once it
    // is whole; whatever fails, the earlier copies stay as they were.
    QString tymczasowa;
    {
        // Opening creates the file under a unique name in the target folder. With auto-remove off
        // the file outlives the block, and the end of the block closes Qt's handle before SQLite
        // opens the still-empty file.
        QTemporaryFile t(QDir(docelowy).filePath(QStringLiteral(".kopia-XXXXXX.tmp")));
        if (!t.open()) return TekstNieudanejKopii() + kCR + t.errorString();
        t.setAutoRemove(false);
        tymczasowa = t.fileName();
    }
    try {
        const TZapisywanaKopia zapisywana(tymczasowa);
        SkopiujBaze(fDataBase->Uchwyt(), tymczasowa);
        // The rename runs only after SkopiujBaze has closed the copy.
        if (std::rename(QFile::encodeName(tymczasowa).constData(), QFile::encodeName(nazwa).constData()) != 0)
            throw EBladBazy(QStringLiteral("Nie udało się nadać kopii nazwy ") + nazwa);
    } catch (const EBladBazy& e) {
        // Only EBladBazy is caught; the temporary file and any SQLite rollback journal beside it
        // are removed, and fOstatniaKopia keeps the name of the previous copy.
        QFile::remove(tymczasowa);
        QFile::remove(tymczasowa + QStringLiteral("-journal"));
        return TekstNieudanejKopii() + kCR + e.Tekst();
    }
    // KompresujBazeDanychZRaportem reads this name for its report.
    fOstatniaKopia = nazwa;
    if (udana) *udana = true;
    return QStringLiteral("Plik bazy danych został skopiowany !!!\r\nKopia znajduje się w następującej "
                          "lokalizacji:\r\n") +
           nazwa;
}
