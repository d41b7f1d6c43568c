/*
 * Carries out the start-up sequence between launch and the main window. Uruchom calls the steps in
 * a fixed order: single-instance lock, program location, data-file choice, password. The first
 * step that returns a result or false ends the start. Each step reads its settings from the
 * current user's program key, and modal dialogs go through UruchomDialog so the context can
 * replace them. UstawAplikacje is the separate application-wide set-up.
 */
#include "app/Start.h"

#include "db/PolozenieDanych.h"
#include "util/StaleProgramu.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormAutoryzacja.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/window/Modalne.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>

namespace {

// kCRLF breaks lines within a paragraph of a message; kCRCRLF separates paragraphs.
const QString kCRLF = QStringLiteral("\r\n");
const QString kCRCRLF = QStringLiteral("\r\r\n");

// A missing setting reads as an empty string, which every caller here treats as not set.
QString Czytaj(const QString& nazwa) { return CzytajTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, nazwa, QString()); }

// Gives every widget's hint the same hide pause.
class TPauzaPodpowiedzi final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // Only widgets with no duration of their own (negative, Qt's default) get the 10-second
        // pause; one set explicitly is left alone.
        if (zdarzenie->type() == QEvent::ToolTip)
            if (auto* w = qobject_cast<QWidget*>(obiekt); w && w->toolTipDuration() < 0) w->setToolTipDuration(10000);
        // The event is never consumed, so Qt still shows the hint.
        return false;
    }
};

}  // namespace

QString TKandydaciPlikuDanych::Istniejacy() const {
    // Order is preference: beside the program, then the user's folder, then beside the earlier
    // copy; empty candidates are skipped, and a directory of that name does not count.
    for (const QString& p : {obokProgramu, folderUzytkownika, obokPoprzedniejKopii})
        if (!p.isEmpty() && QFileInfo(p).isFile()) return p;
    return QString();
}

TSekwencjaStartowa::TSekwencjaStartowa(TKontekstStartu kontekst) : fKontekst(std::move(kontekst)) {
    // Filled in here so later steps, and tests leaving the context empty, always work with a
    // concrete path.
    if (fKontekst.sciezkaProgramu.isEmpty()) fKontekst.sciezkaProgramu = QCoreApplication::applicationFilePath();
    if (fKontekst.folderDanychUzytkownika.isEmpty())
        fKontekst.folderDanychUzytkownika = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int TSekwencjaStartowa::UruchomDialog(QDialog& dialog) const {
    // A test's replacement runs instead of PokazModalnie; callers compare its result with
    // QDialog::Accepted.
    if (fKontekst.uruchomDialog) return fKontekst.uruchomDialog(dialog);
    return PokazModalnie(dialog);
}

TWynikStartu TSekwencjaStartowa::Uruchom() {
    // The lock is taken first, so a start that stops later still holds it for this object's life.
    if (!SprawdzJednaKopie()) return TWynikStartu::DrugaKopia;
    if (auto w = SprawdzPolozenieProgramu()) return *w;
    if (!WybierzPlikDanych()) return TWynikStartu::AnulowanoPlikDanych;
    if (auto w = SprawdzHaslo()) return *w;
    return TWynikStartu::Uruchom;
}

bool TSekwencjaStartowa::SprawdzJednaKopie() {
    // The lock is taken whatever the setting, so that copies started later see this one.
    fBlokada = std::make_unique<TBlokadaJednejKopii>(Program::Tytul, fKontekst.folderBlokady);
    const bool utworzona = fBlokada->Utworz();
    const bool tylkoJedna =
        CzytajLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"), true);
    // With the setting off, a copy starts even when the lock could not be created; with it on,
    // Utworz true and JuzIstniala true still means refusal.
    if (tylkoJedna && (!utworzona || fBlokada->JuzIstniala())) {
        PokazBlad(QStringLiteral("Program jest już uruchomiony, można uruchomić tylko jedną kopię programu !!!"));
        return false;
    }
    return true;
}

std::optional<TWynikStartu> TSekwencjaStartowa::SprawdzPolozenieProgramu() {
    const QString path = Czytaj(QStringLiteral("Path"));
    const QString program = fKontekst.sciezkaProgramu;
    // No check when nothing was recorded, the recorded file is gone, or it is this very program;
    // case is ignored, so /opt/Kasomir and /opt/kasomir count as one.
    if (path.isEmpty() || !QFileInfo(path).isFile() || path.compare(program, Qt::CaseInsensitive) == 0)
        return std::nullopt;

    const QString pytanie =
        QStringLiteral("UWAGA. Uruchomiony właśnie program \"") + Program::Tytul +
        QStringLiteral("\" znajduje się w lokalizacji innej niż wcześniej uruchamiane kopie.") + kCRCRLF +
        QStringLiteral("(1) Ścieżka do aktualnie uruchomionego programu:") + kCRLF + program + kCRCRLF +
        QStringLiteral("(2) Wcześniej uruchamiana kopia programu: ") + kCRLF + path + kCRCRLF +
        QStringLiteral("Czy chcesz przekopiować aktualnie uruchomiony program (1) i ZASTĄPIĆ dotychczas uruchamianą "
                       "kopię programu (2) ?") +
        kCRLF + QStringLiteral("W przypadku AKTUALIZACJI proszę kliknąć TAK");
    const TPrzycisk odp = Dialogi().Pokaz({pytanie, Tytuly::Uwaga, TIkona::Ostrzezenie, pTak | pNie, pTak});
    // Any answer but Tak lets this copy start as it is.
    if (odp != pTak) return std::nullopt;

    // The old file is removed first: a running program's file cannot be overwritten in place,
    // but it can be replaced.
    bool skopiowano = false;
    // Copying to a side file first leaves the old copy whole if the copy itself fails.
    const QString tymczasowy = path + QStringLiteral(".nowy");
    QFile::remove(tymczasowy);
    if (QFile::copy(program, tymczasowy)) {
        QFile::remove(path);
        skopiowano = QFile::rename(tymczasowy, path);
        if (!skopiowano) QFile::remove(tymczasowy);
    }
    if (skopiowano) {
        const QString tekst =
            QStringLiteral("Program \"") + path + QStringLiteral("\" został zastąpiony aktualnie uruchomioną kopią.") +
            kCRLF + QStringLiteral("Kliknięcie w OK spowoduje wyjście z programu,") + kCRLF +
            QStringLiteral("po wyjściu usuń uruchamianą kopię (usuń plik: \"") + program +
            QStringLiteral("\") a docelowo używaj (włącz) program znajdujący się w \"") + path + QStringLiteral("\".");
        Dialogi().Pokaz({tekst, Tytuly::Blad, TIkona::Ostrzezenie, pOk, pOk});
        // Ends the start: from now on the user runs the replaced copy.
        return TWynikStartu::ProgramZastapiony;
    }
    const QString przyczyna = QStringLiteral("Brak dostępu do pliku: ") + path;
    PokazBlad(QStringLiteral("Nie udało się skopiować programu. Sprawdź czy program \"") + path +
              QStringLiteral("\" nie jest czasem uruchomiony lub czy masz do tego odpowiednie uprawnienia. Jeżeli "
                             "używasz Windowsa Vista lub nowszego uruchom program ") +
              Program::Tytul +
              QStringLiteral(" z uprawnieniami administratora (z menu kontekstowego dla pliku wybierz Uruchom jako "
                             "Administrator). Spróbuj też usunąć lub podmienić używaną dotychczas kopię programu "
                             "sam(a), uważaj na utratę danych.") +
              kCRLF + przyczyna);
    return TWynikStartu::BladKopiowania;
}

TKandydaciPlikuDanych TSekwencjaStartowa::KandydaciPlikuDanych() const {
    TKandydaciPlikuDanych k;
    const QString folderProgramu = QFileInfo(fKontekst.sciezkaProgramu).absolutePath();
    // Each candidate is the default data-file name under its folder; obokPoprzedniejKopii uses the
    // folder holding Path, not Path itself.
    k.obokProgramu = QDir(folderProgramu).filePath(Program::DomyslnyPlikDanych);
    if (!fKontekst.folderDanychUzytkownika.isEmpty())
        k.folderUzytkownika = QDir(fKontekst.folderDanychUzytkownika).filePath(Program::DomyslnyPlikDanych);
    const QString path = Czytaj(QStringLiteral("Path"));
    if (!path.isEmpty()) k.obokPoprzedniejKopii = QDir(QFileInfo(path).absolutePath()).filePath(Program::DomyslnyPlikDanych);
    return k;
}

QString TSekwencjaStartowa::ProponowanyFolderDanych(const TKandydaciPlikuDanych& k) const {
    const QString folderProgramu = QFileInfo(fKontekst.sciezkaProgramu).absolutePath();
    const QString obokProgramu = QFileInfo(k.obokProgramu).absolutePath();
    // Without a user folder there is no alternative, so the place beside the program is offered
    // whatever the warnings.
    if (k.folderUzytkownika.isEmpty()) return obokProgramu;
    // "Data" beside the program only where every start would not then warn about it (the
    // program's own folder, the system's disk) and it can be written; else the user's own data
    // folder, which the warnings leave alone.
    const bool ostrzezenia =
        CzytajLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("SprawdzajPolozenieBazyDanych"), true) &&
        (WFolderze(obokProgramu, folderProgramu) || OstrzegacONaPartycjiSystemu(k.obokProgramu));
    const QFileInfo program(folderProgramu);
    if (!ostrzezenia && program.isDir() && program.isWritable()) return obokProgramu;
    // The folder holding the candidate file, not the per-user folder itself, because the candidate
    // carries the default name's subfolder.
    return QFileInfo(k.folderUzytkownika).absolutePath();
}

bool TSekwencjaStartowa::WybierzPlikDanych() {
    const QString plikDanych = Czytaj(QStringLiteral("PlikDanych"));
    // A chosen file that still exists skips the dialog; one that has since vanished brings the
    // first-run dialog back.
    if (!plikDanych.isEmpty() && QFileInfo(plikDanych).isFile()) return true;

    TFormOpcje dialog;
    dialog.UstawTrybPierwszegoUruchomienia();
    // The backup options start from their stored values, so accepting the dialog does not reset
    // them.
    dialog.cb_TworzKopie->setChecked(
        CzytajLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("TworzKopieDanychPoUruchomieniu"), false));
    dialog.e_FolderKopii->UstawTekst(Czytaj(QStringLiteral("FolderKopiiDanych")));

    const TKandydaciPlikuDanych kandydaci = KandydaciPlikuDanych();
    const QString istniejacy = kandydaci.Istniejacy();
    if (istniejacy.isEmpty()) {
        // A folder of their own to browse from, and the default place filled in.
        const QString proponowany = ProponowanyFolderDanych(kandydaci);
        dialog.UstawTrybFolderu(QDir::homePath(), proponowany);
    } else {
        // File mode: the first existing candidate is offered for use.
        dialog.UstawTrybPliku(istniejacy);
    }

    if (UruchomDialog(dialog) != QDialog::Accepted) return false;

    if (!ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("PlikDanych"), dialog.ZwracanaSciezka())) {
        // The main window reads the data file from the store: going on would open another file.
        PokazBlad(QStringLiteral("Nie udało się zapisać ustawień programu w pliku \"") + PlikRejestru() +
                  QStringLiteral("\", wybrany plik z danymi nie może zostać użyty.") + kCRLF +
                  QStringLiteral("Sprawdź czy masz prawo zapisu do tego pliku i jego folderu, a następnie ponownie "
                                 "uruchom program."));
        return false;
    }
    // Written only after the data-file path was stored; on that failure the backup settings are
    // left as they were.
    ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("TworzKopieDanychPoUruchomieniu"),
                   dialog.cb_TworzKopie->isChecked());
    ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FolderKopiiDanych"), dialog.e_FolderKopii->Tekst());
    return true;
}

std::optional<TWynikStartu> TSekwencjaStartowa::SprawdzHaslo() {
    // Protection needs both the flag and a stored password; if either is missing, the program
    // starts without asking.
    if (!CzytajLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("ZabezpieczHaslem"), false))
        return std::nullopt;
    if (CzytajHaslo(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA).isEmpty())
        return std::nullopt;

    TFormAutoryzacja dialog;
    dialog.e_Haslo->clear();
    if (UruchomDialog(dialog) != QDialog::Accepted) return TWynikStartu::AnulowanoHaslo;

    const QString zapisane = CzytajHaslo(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA);
    // Comparison is left to HasloZgodne; a match returns nothing, so Uruchom goes on to Uruchom.
    if (HasloZgodne(dialog.e_Haslo->text(), zapisane)) return std::nullopt;
    PokazBlad(QStringLiteral("Hasło nie jest poprawne !!!\rProgram nie może zostać uruchomiony.\rJeżeli zapomniałeś "
                             "hasła skontaktuj się z autorem programu za pośrednictwem strony ") +
              Program::StronaProducenta);
    return TWynikStartu::ZleHaslo;
}

void UstawAplikacje(QApplication& aplikacja) {
    QApplication::setApplicationName(Program::Tytul);
    QApplication::setApplicationVersion(WersjaProgramu());
    // When the last window closes, the event loop ends and exec returns in UruchomProgram.
    QApplication::setQuitOnLastWindowClosed(true);
    // Qt's own buttons and dialogs in Polish.
    auto* qtPl = new QTranslator(&aplikacja);
    // Looks for qtbase_pl_PL and its shorter fallbacks in Qt's translations folder; when none
    // loads, the translator stays uninstalled and Qt's own texts remain in English.
    if (qtPl->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtPl);
    // Installed on the application so it sees every widget's ToolTip event.
    aplikacja.installEventFilter(new TPauzaPodpowiedzi(&aplikacja));
    UstawFormatyProgramu();
}
