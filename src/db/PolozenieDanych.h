#pragma once
// Where the data file lives, as the data-location page and the start warning tell the user: the
// filesystem that holds it against the one that holds the system ("/"), the program's folder,
// and whether it sits on the desktop or in the documents folder (the XDG user folders).

#include <QList>
#include <QString>

// A mounted filesystem as the user can recognise it.
struct TSystemPlikow {
    bool znany = false;
    QString punktMontowania;  // "/home"
    QString urzadzenie;       // "/dev/sda2"
    QString typ;              // "ext4"
};

// The filesystem holding a path (or, for a path that does not exist yet, its nearest existing
// folder).
TSystemPlikow SystemPlikow(const QString& sciezka);
// "/home (urządzenie /dev/sda2, ext4)"; "nieznany" when it could not be found.
QString OpisSystemuPlikow(const TSystemPlikow& s);
// True when both paths (or their nearest existing folders) lie on one filesystem: the same
// device number, so a bind mount or a subvolume counts as what it really is.
bool NaTymSamymSystemiePlikow(const QString& a, const QString& b);

// Whether the start warns that the data file shares the system's filesystem: it does, and it
// lies outside the user's home folder and the user's data folder ($XDG_DATA_HOME).  Home is where the system keeps its users' own files
// (and on most machines it shares the one filesystem with the system): a data file there is
// where it belongs, and a warning at every start that only another disk could silence would be
// noise.
bool OstrzegacONaPartycjiSystemu(const QString& plikDanych);

struct TPolozenieDanych {
    QString plikDanych;
    QString folderProgramu;
    QString pulpit;     // XDG desktop folder ("" when it is the home folder itself)
    QString dokumenty;  // XDG documents folder (likewise)
    TSystemPlikow danych;
    TSystemPlikow systemu;
    TSystemPlikow programu;
    bool naPartycjiSystemu = false;
    bool wFolderzeProgramu = false;
    bool naPulpicie = false;
    bool wDokumentach = false;
};

TPolozenieDanych ZbadajPolozenieDanych(const QString& plikDanych, const QString& folderProgramu);

// True when `sciezka` is the folder `folder` or lies anywhere inside it.
bool WFolderze(const QString& sciezka, const QString& folder);

// The rows of the data-location page: "Plik" and "Opis".  `przyciskOpcji` and `stronaProgramu`
// are the captions of the options button and of the program's ribbon page.
struct TWierszPolozenia {
    QString plik;
    QString opis;
};
QList<TWierszPolozenia> WierszePolozeniaDanych(const TPolozenieDanych& p, const QString& przyciskOpcji,
                                               const QString& stronaProgramu);
