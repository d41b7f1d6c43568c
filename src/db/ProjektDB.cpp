#include "db/ProjektDB.h"

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/Przeladowanie.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kCR = QStringLiteral("\r");

QString TekstBrakDanychWejsciowych() {
    return QStringLiteral(
        "Nie można nawiązać połączenia z bazą danych. Przekazano błędne dane wejściowe.");
}

QString TekstFolderu(const QString& folder) {
    return QStringLiteral(
               "Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, "
               "próba ich utworzenia nie powiodła się. Nie można utworzyć folderu ") +
           folder +
           QStringLiteral(" w którym utworzona będzie baza danych !!!") + kCR +
           QStringLiteral("Sprawdź czy masz do tego odpowiednie uprawnienia lub czy zapis w "
                          "podanej lokalizacji jest możliwy.");
}

QString TekstZapisuPliku() {
    return QStringLiteral(
        "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki "
        "z danymi jest tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. "
        "Przenieś program wraz ze wszystkimi plikami w inne miejsce.");
}

QString TekstZapisuBazy(const QString& plik) {
    return QStringLiteral(
               "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się "
               "pliki z danymi jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut "
               "tylko do odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Upewnij "
               "się również że żaden inny program nie blokuje do niej dostępu tzn nie używa jej. "
               "Przenieś program wraz ze wszystkimi plikami w inne miejsce lub sprawdź atrybuty "
               "pliku \"") +
           plik + QStringLiteral("\".");
}

QString TekstUszkodzonegoPliku(const QString& plik) {
    return QStringLiteral("Plik z danymi \"") + plik +
           QStringLiteral("\" nie jest bazą danych programu albo jest uszkodzony, dlatego nie "
                          "można go otworzyć. Plik nie został zmieniony. Wskaż inny plik z danymi "
                          "lub przywróć ten plik z kopii zapasowej.");
}

QString TekstZajetegoPliku(const QString& plik) {
    return QStringLiteral("Plik z danymi \"") + plik +
           QStringLiteral("\" jest w tej chwili używany przez inny program, który nie zwolnił go w ciągu kilku "
                          "sekund. Poczekaj, aż ten program skończy (albo go zamknij), i spróbuj ponownie. Plik nie "
                          "został zmieniony.");
}

QString TekstStarszegoPliku(const QString& plik) {
    return QStringLiteral("Plik z danymi \"") + plik +
           QStringLiteral("\" pochodzi ze starszej wersji programu i przed odczytem musi zostać zaktualizowany: "
                          "otwórz go najpierw w programie (albo poleceniem kasomir-cli init). Plik nie został "
                          "zmieniony.");
}

// Why the file is no SQLite database at all (empty, or another kind of file); empty when its
// header is SQLite's.
QString PowodNieBazy(const QString& plik) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Nie można odczytać pliku: ") + f.errorString();
    const QByteArray naglowek = f.read(16);
    if (naglowek.isEmpty()) return QStringLiteral("Plik jest pusty.");
    if (naglowek != QByteArray("SQLite format 3\0", 16)) return QStringLiteral("Plik nie jest plikiem bazy danych SQLite.");
    return QString();
}

// New files and the journal are made in the folder.
bool FolderDoZapisu(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// Why an existing file cannot be written (empty when it can, or does not exist yet).  Opened
// for writing and closed again: nothing is written and the file's time stays.
QString PowodPlikuTylkoDoOdczytu(const QString& plik) {
    const QByteArray nazwa = QFile::encodeName(plik);
    if (::access(nazwa.constData(), F_OK) != 0) return QString();
    const int d = ::open(nazwa.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (d < 0) return QString::fromLocal8Bit(std::strerror(errno));
    ::close(d);
    return QString();
}

}  // namespace

TProjektDB::TProjektDB(std::unique_ptr<TPlikiDB> plikiDB, TTrybOtwarcia tryb, std::vector<TTabele> wczytywane,
                       TSprawdzenieStron sprawdzenie)
    : fTryb(tryb), fWczytywane(std::move(wczytywane)), fSprawdzenie(sprawdzenie) {
    UstawFormatyProgramu();
    UtworzDomyslneListyKategorii();
    fPokazujLokatyWOszczednosciach = false;
    fKolekcje = std::make_unique<TKolekcjeDanych>();
    fAnaliza = std::make_unique<TAnaliza>(fKolekcje.get());
    fDataBase = std::make_unique<TPolaczenie>();
    fPrzeladowanie = std::make_unique<TStanPrzeladowania>();
    ZresetujKolekcje();
    fPlikiDB = std::move(plikiDB);
    OtworzBaze(fPlikiDB.get());
}

TProjektDB::~TProjektDB() {
    ZresetujKolekcje();
    fPlikiDB.reset();
    fAnaliza.reset();
    fKolekcje.reset();
    fDataBase.reset();
    fDomyslneKategorieWydatkow.clear();
    fDomyslneKategoriePrzychodow.clear();
    fDomyslneKategorieOszczednosci.clear();
}

// ---- opening ------------------------------------------------------------------------------------

bool TProjektDB::SprawdzZapisPliku(const QString& prefiks) const {
    const QString nazwa = prefiks + QStringLiteral("test") +
                          TDateTime::Teraz().Formatuj(QStringLiteral("yyyy.MM.dd.hh.mm")) +
                          QStringLiteral(".txt");
    QFile plik(nazwa);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    bool ok = plik.write("DANE\n") == 5;
    plik.close();
    ok = plik.error() == QFileDevice::NoError && ok;
    // The probe never stays behind, whatever happened.
    bool usuniety = QFile::remove(nazwa);
    return ok && usuniety;
}

namespace {

// Reading the header and walking the pages finds a file that is not a database, or one that is
// damaged, before anything writes to it.
void SprawdzStrony(TPolaczenie& baza) {
    baza.Liczba(QStringLiteral("PRAGMA schema_version;"));
    auto wynik = baza.Zapytanie(QStringLiteral("PRAGMA quick_check;"));
    if (wynik->IloscWierszy() != 1 || wynik->Wartosc(0, 0) != QLatin1String("ok")) {
        QStringList opis;
        for (int w = 0; w < std::min(wynik->IloscWierszy(), 5); ++w) opis << wynik->Wartosc(w, 0);
        throw EBladBazy(opis.join(QStringLiteral("\r\n")));
    }
}

}  // namespace

void TProjektDB::SprawdzPlikBazy(const QString& plik) {
    try {
        if (fSprawdzenie == TSprawdzenieStron::WTle && fTryb == TTrybOtwarcia::Odczyt) {
            // The header is read here (a foreign file is refused at once); the walk over the
            // pages, the longest part of opening a large file, runs beside what follows.
            fDataBase->Liczba(QStringLiteral("PRAGMA schema_version;"));
            fSprawdzenieWTle = std::async(std::launch::async, [plik] {
                TPolaczenie druga;
                druga.Otworz(plik, TPolaczenie::TDostep::Odczyt);
                SprawdzStrony(druga);
            });
            return;
        }
        SprawdzStrony(*fDataBase);
    } catch (const EBladBazy& e) {
        ZglosUszkodzenie(plik, e);
    }
}

void TProjektDB::ZglosUszkodzenie(const QString& plik, const EBladBazy& e) {
    fDataBase->Zamknij();
    // A file another program holds (after the busy wait) is healthy: the user is told that it
    // is in use, never that it is damaged.
    if (e.Zajety()) throw EBladBazy(TekstZajetegoPliku(plik) + kCR + e.Tekst(), e.Kod());
    throw EBladBazy(TekstUszkodzonegoPliku(plik) + kCR + e.Tekst(), e.Kod());
}

void TProjektDB::ZakonczSprawdzenie() {
    if (!fSprawdzenieWTle.valid()) return;
    try {
        fSprawdzenieWTle.get();
    } catch (const EBladBazy& e) {
        ZglosUszkodzenie(fPlikiDB ? fPlikiDB->GetDataFile() : fDataBase->Plik(), e);
    }
}

void TProjektDB::SprawdzTabeleProgramu(const QString& plik) {
    QSet<QString> tabele;
    {
        const auto wynik = fDataBase->Zapytanie(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table';"));
        for (int w = 0; w < wynik->IloscWierszy(); ++w) tabele.insert(wynik->Wartosc(w, 0));
    }
    // The tables every release of the program has written; a file without one of them is
    // somebody else's database.
    for (TTabele t : {Wydatki, Przychody, Oszczednosci, Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci,
                      Osoby}) {
        const QString nazwa = fPlikiDB->PobierzNazweTabeli(t);
        if (!tabele.contains(nazwa)) {
            fDataBase->Zamknij();
            throw EBladBazy(TekstUszkodzonegoPliku(plik) + kCR + QStringLiteral("Brak tabeli \"") + nazwa +
                            QStringLiteral("\"."));
        }
    }
    if (fTryb != TTrybOtwarcia::Odczyt) return;
    // Only read, the file cannot be brought to the current layout: tables of a later release
    // missing, or columns to add, are for the program to upgrade first.
    bool wszystkie = tabele.contains(QStringLiteral("Czestotliwosci"));
    for (TTabele t : TPlikiDB::UzywaneTabele())
        if (!tabele.contains(fPlikiDB->PobierzNazweTabeli(t))) wszystkie = false;
    if (!wszystkie || WymagaAktualizacji()) {
        fDataBase->Zamknij();
        throw EBladBazy(TekstStarszegoPliku(plik));
    }
}

void TProjektDB::OtworzBaze(TPlikiDB* plikiDB) {
    if (!plikiDB) throw EBladBazy(TekstBrakDanychWejsciowych());
    const QString plik = plikiDB->GetDataFile();
    if (plik.trimmed().isEmpty()) throw EBladBazy(TekstBrakDanychWejsciowych());
    const QFileInfo info(plik);
    const bool tworzenie = fTryb == TTrybOtwarcia::Tworzenie;

    // The folder of the data file.
    const QString folder = info.absolutePath();
    if (tworzenie && !QDir(folder).exists() && !QDir().mkpath(folder)) {
        const QString tekst = TekstFolderu(QDir::toNativeSeparators(folder));
        throw EBladBazy(tekst + kCR + tekst);
    }

    // A file that is only to be read or changed must already be a database: an empty or foreign
    // file is refused before SQLite could make a new database of it.
    if (!tworzenie) {
        if (!info.isFile()) throw EBladBazy(QStringLiteral("Plik z danymi \"") + plik + QStringLiteral("\" nie istnieje."));
        if (const QString powod = PowodNieBazy(plik); !powod.isEmpty())
            throw EBladBazy(TekstUszkodzonegoPliku(plik) + kCR + powod);
    }

    if (fTryb != TTrybOtwarcia::Odczyt) {
        // The rights are asked of the system: a probe written into the folder or the file would
        // change them at every start (and fail, or wait, whenever another program reads the file).
        if (!FolderDoZapisu(folder)) {
            fReadOnlyMode = true;
            throw EBladBazy(TekstZapisuPliku() + kCR + TekstZapisuPliku());
        }
        if (const QString powod = PowodPlikuTylkoDoOdczytu(plik); !powod.isEmpty()) {
            fReadOnlyMode = true;
            throw EBladBazy(TekstZapisuBazy(plik) + kCR + powod);
        }
    }

    fDataBase->Otworz(plik, fTryb == TTrybOtwarcia::Odczyt ? TPolaczenie::TDostep::Odczyt
                            : tworzenie                   ? TPolaczenie::TDostep::TworzenieIZapis
                                                          : TPolaczenie::TDostep::Zapis);
    SprawdzPlikBazy(plik);
    try {
        if (!tworzenie) SprawdzTabeleProgramu(plik);

        if (fTryb == TTrybOtwarcia::Odczyt) {
            UtworzTytulyKolumn();
        } else {
            // A file of an older release is copied, untouched, before anything writes to it.
            if (WymagaAktualizacji()) ZrobKopiePrzedAktualizacja();
            UtworzTabele();
            UtworzWidoki();
        }
        if (fWczytywane.empty()) WczytajDaneZTabelDoKolekcji(Pusta);
        for (TTabele t : fWczytywane) WczytajTabele(t);
    } catch (const EBladBazy&) {
        // A damaged file is named as damaged, whatever read stumbled on it first.
        ZakonczSprawdzenie();
        throw;
    }
}

// ---- statements ---------------------------------------------------------------------------------

void TProjektDB::WykonajPolecenia(const QStringList& polecenia, const TOpisyPolecen* opisy) {
    if (!fDataBase->Otwarte()) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta."));
    std::vector<std::pair<TTabele, int>> zapisane;
    bool opisane = opisy != nullptr;
    try {
        TTransakcja transakcja(*fDataBase);  // raises "Transaction already open" inside another one
        // From its first read until it ends, no other connection can commit: what the counters
        // show here and just before the commit is all that happened.
        fPrzeladowanie->Sprawdz(*fDataBase);
        for (int i = 0; i < polecenia.size(); ++i) {
            fDataBase->Wykonaj(polecenia[i]);
            if (!opisy || static_cast<std::size_t>(i) >= opisy->size()) continue;
            const TOpisPolecenia& o = (*opisy)[static_cast<std::size_t>(i)];
            switch (o.rodzaj) {
            case TOpisPolecenia::Brak: break;
            case TOpisPolecenia::Dodanie:
                if (fDataBase->ZmienioneWiersze() == 1)
                    zapisane.emplace_back(o.tabela, static_cast<int>(fDataBase->OstatnieId()));
                else
                    opisane = false;
                break;
            case TOpisPolecenia::Zmiana:
            case TOpisPolecenia::Usuniecie: zapisane.emplace_back(o.tabela, o.id); break;
            }
        }
        if (opisane)
            fPrzeladowanie->PoZapisie(zapisane, polecenia, *opisy);
        else
            fPrzeladowanie->UniewaznijWszystko();
        fPrzeladowanie->Zapamietaj(*fDataBase);
        transakcja.Zatwierdz();
    } catch (...) {
        fPrzeladowanie->UniewaznijWszystko();
        fPrzeladowanie->Zapamietaj(*fDataBase);
        throw;
    }
}

void TProjektDB::WykonajListePolecenBezKomunikatu(const QStringList& polecenia) { WykonajPolecenia(polecenia, nullptr); }

void TProjektDB::WykonajZapisBezKomunikatu(const QStringList& polecenia, const TOpisyPolecen& opisy) {
    WykonajPolecenia(polecenia, &opisy);
}

bool TProjektDB::WykonajZapis(const QStringList& polecenia, const TOpisyPolecen& opisy) {
    if (!fDataBase->Otwarte() || fDataBase->WTransakcji()) return false;
    try {
        WykonajZapisBezKomunikatu(polecenia, opisy);
        return true;
    } catch (const EBladBazy& e) {
        PokazBlad(e.Tekst());
        return false;
    }
}

bool TProjektDB::WykonajListePolecen(QStringList polecenia, bool wyczyscParametry) {
    Q_UNUSED(wyczyscParametry);
    if (!fDataBase->Otwarte() || fDataBase->WTransakcji()) return false;
    try {
        WykonajListePolecenBezKomunikatu(polecenia);
        return true;
    } catch (const EBladBazy& e) {
        PokazBlad(e.Tekst());
        return false;
    }
}

bool TProjektDB::WykonajJednoPolecenie(const QString& polecenie, bool wyczyscParametry) {
    return WykonajListePolecen(QStringList{polecenie}, wyczyscParametry);
}

// ---- queries ------------------------------------------------------------------------------------

QString TProjektDB::ZapytanieDlaTabeli(TTabele tabela) const {
    if (!fPlikiDB) return QString();
    const QString nazwa = fPlikiDB->PobierzNazweTabeli(tabela);
    // The savings take their categories' weights, which order them: a statement of their own.
    if (tabela == Oszczednosci) {
        const QString o = fPlikiDB->TabNameOszczednosci();
        const QString k = fPlikiDB->TabNameKategorieOszczednosci();
        return QStringLiteral("SELECT ") + o + QStringLiteral(".*, ") + k + QStringLiteral(".Waga FROM ") + o +
               QStringLiteral(" INNER JOIN ") + k + QStringLiteral(" ON ") + o +
               QStringLiteral(".IdKategoriaOszczednosci=") + k +
               QStringLiteral(".Id ORDER BY \"Waga\", \"Opis\", ") + o + QStringLiteral(".\"Id\";");
    }
    if (const char* odczyt = OpisTabeli(tabela).odczyt)
        return QStringLiteral("SELECT * FROM \"") + nazwa + QLatin1Char('"') + QString::fromUtf8(odczyt);
    return QString();
}

std::unique_ptr<TTabelaWynikow> TProjektDB::PobierzDaneZTabeli(TTabele tabela) {
    const QString sql = ZapytanieDlaTabeli(tabela);
    if (sql.isEmpty())
        throw EBladBazy(QStringLiteral("Nie można pobrać danych, nie wskazano tabeli z danymi."));
    return fDataBase->Zapytanie(sql);
}

std::unique_ptr<TTabelaWynikow> TProjektDB::PobierzDaneZTabeli(const QString& nazwaTabeli) {
    QString nazwa = nazwaTabeli;
    nazwa.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return fDataBase->Zapytanie(QStringLiteral("SELECT * FROM \"") + nazwa + QStringLiteral("\""));
}

std::optional<QStringList> TProjektDB::PobierzZawartoscKolumny(TTabele tabela, const QString& kolumna) {
    try {
        if (!fPlikiDB || !fDataBase->Otwarte()) return std::nullopt;
        const QString nazwa = fPlikiDB->PobierzNazweTabeli(tabela);
        if (nazwa.isEmpty()) return std::nullopt;
        // A double-quoted name that is not a column would read as a text literal: make sure it is one.
        TPolecenie info(*fDataBase, QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 "
                                                   "COLLATE NOCASE;"));
        info.Powiaz(1, nazwa);
        info.Powiaz(2, kolumna);
        if (!info.Krok() || info.Int(0) == 0) return std::nullopt;
        QString k = kolumna;
        k.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        TPolecenie p(*fDataBase, QStringLiteral("SELECT DISTINCT \"") + k + QStringLiteral("\" FROM \"") +
                                     nazwa + QStringLiteral("\" WHERE \"") + k +
                                     QStringLiteral("\" NOT NULL order by \"") + k + QStringLiteral("\";"));
        QStringList wynik;
        while (p.Krok()) {
            int n = 0;
            const char* s = p.TekstUtf8(0, n);
            wynik << QString::fromUtf8(s, n);
        }
        QCollator porownanie;
        porownanie.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(wynik.begin(), wynik.end(), porownanie);
        return wynik;
    } catch (...) {
        return std::nullopt;
    }
}

// ---- collections --------------------------------------------------------------------------------

void TProjektDB::ZresetujKolekcje() {
    fWyswietlanaTabela = Pusta;
    if (fPrzeladowanie) fPrzeladowanie->UniewaznijWszystko();
    if (fKolekcje) fKolekcje->Clear();
    fZapisKategoriWydatkow.clear();
    fZapisKategoriPrzychodow.clear();
    fZapisKategoriOszczednosci.clear();
    fZapisOsob.clear();
}
