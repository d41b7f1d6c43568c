#pragma once

// The household every GUI test of the main window starts from: a temporary folder holding the
// settings (XDG_CONFIG_HOME) and the data file, a fixed clock, and a data file prepared with SQL
// that the settings name, so that TFormGlowny opens it without asking.

#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "ui/window/OknoGlowne.h"
#include "ui/ribbon/Wstazka.h"
#include "util/DataICzas.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace OknoTestowe {

// For init(): a fresh folder with the settings in it, the data file's path in `plik` and the
// clock stopped at `teraz`. False when the folder could not be made.
[[nodiscard]] inline bool Rozpocznij(std::unique_ptr<QTemporaryDir>& katalog, QString& plik,
                                     const QDateTime& teraz) {
    katalog = std::make_unique<QTemporaryDir>();
    if (!katalog->isValid()) return false;
    qputenv("XDG_CONFIG_HOME", katalog->filePath(QStringLiteral("config")).toUtf8());
    plik = katalog->filePath(QStringLiteral("dane/DataFile.dat"));
    Zegar::UstawStaly(teraz);
    return true;
}

// For cleanup(): the system clock back, the folder removed.
inline void Zakoncz(std::unique_ptr<QTemporaryDir>& katalog) {
    Zegar::PrzywrocSystemowy();
    katalog.reset();
}

// Creates the data file (the schema), runs `dane` in it (none: an empty household) and makes the
// settings name it without the check of its location.
inline void PrzygotujPlik(const QString& plik, const QStringList& dane) {
    {
        TDialogiTestowe dialogi;
        TProjektDB db(std::make_unique<TPlikiDB>(plik));
        if (!dane.isEmpty()) QVERIFY2(db.WykonajListePolecen(dane), qPrintable(dialogi.Opis()));
    }
    ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), plik);
    ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), false);
}

// A ribbon button by its object name.
inline QToolButton* Przycisk(TFormGlowny& okno, const QString& nazwa) { return okno.Wstazka()->Przycisk(nazwa); }
inline QToolButton* Przycisk(TFormGlowny& okno, const char* nazwa) {
    return okno.Wstazka()->Przycisk(QString::fromUtf8(nazwa));
}

}  // namespace OknoTestowe
