#pragma once
// The program's one database object: it opens the data file (proving it can write there),
// creates or upgrades the schema, holds the in-memory copy of every table and is the only way
// in which the rest of the program reaches the file.

#include "db/PlikiDB.h"
#include "db/PoleceniaSQL.h"
#include "db/Sqlite.h"
#include "db/ZapisKolekcji.h"
#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class TAnaliza;
class TKolekcjeDanych;
class TZlecenieStale;
class TStanPrzeladowania;
struct TOpisPolecenia;

// The outcome of compacting the data file: its size before and after, in bytes.
struct TWynikKompresji {
    qint64 przed = 0;
    qint64 po = 0;
};
// The sentence for the user: both sizes and what was gained.
QString RaportKompresji(const TWynikKompresji& wynik);

// How a data file is opened.
enum class TTrybOtwarcia {
    // The program and `init`: a missing or empty file becomes a new data file; an older one is
    // upgraded.
    Tworzenie,
    // An existing data file that will be changed (compacting): it is upgraded when older, but
    // a missing, empty or foreign file is refused untouched.
    Zapis,
    // An existing data file that is only read (information, backup, export, analysis): nothing
    // is written to it, so it may be read-only or held by another program; a missing, empty,
    // foreign or older file is refused untouched.
    Odczyt,
};

// When the pages of a file opened only to be read are checked.
enum class TSprawdzenieStron {
    // Before the constructor returns.
    PrzyOtwarciu,
    // On a connection of its own while the opening and the first reads go on; the result is
    // waited for by ZakonczSprawdzenie(), which a command calls before it trusts what it read.
    // Only for TTrybOtwarcia::Odczyt (a file to be written to is always checked first).
    WTle,
};

class TProjektDB {
public:
    // Sets the program formats, builds the default category lists and the collections, then
    // opens the data file named by `plikiDB` (which it keeps).  An opening error leaves the
    // constructor as EBladBazy.  `wczytywane`, when given, names the only tables loaded: a command
    // that reads the large ones straight from the file loads just the small tables they point to.
    explicit TProjektDB(std::unique_ptr<TPlikiDB> plikiDB, TTrybOtwarcia tryb = TTrybOtwarcia::Tworzenie,
                        std::vector<TTabele> wczytywane = {},
                        TSprawdzenieStron sprawdzenie = TSprawdzenieStron::PrzyOtwarciu);
    ~TProjektDB();
    TProjektDB(const TProjektDB&) = delete;
    TProjektDB& operator=(const TProjektDB&) = delete;

    // ---- state ---------------------------------------------------------------------------------
    bool ReadOnlyMode() const { return fReadOnlyMode; }
    // Waits for the page check started in the background (nothing when none is running) and
    // raises EBladBazy, as the opening would have, when it found the file damaged.
    void ZakonczSprawdzenie();
    TPlikiDB* PlikiDB() const { return fPlikiDB.get(); }
    TKolekcjeDanych* Kolekcje() const { return fKolekcje.get(); }
    // The analysis engine over the collections.
    TAnaliza* Analiza() const { return fAnaliza.get(); }
    // The table the main grid shows; Pusta while none is (analyses, tools, rebuilding).
    TTabele WyswietlanaTabela() const { return fWyswietlanaTabela; }
    void SetWyswietlanaTabela(TTabele t) { fWyswietlanaTabela = t; }
    bool PokazujLokatyWOszczednosciach() const { return fPokazujLokatyWOszczednosciach; }
    // Stores the setting and rebuilds the deposits summary entry of the savings list.
    void SetPokazujLokatyWOszczednosciach(bool pokazuj);
    // The open connection (the savers and the maintenance commands use it).
    TPolaczenie& DataBase() const { return *fDataBase; }

    // ---- opening -------------------------------------------------------------------------------
    // The opening sequence: folder, the rights to write the folder and the file (asked of the
    // system, nothing is written), connection, database check, schema (created or upgraded only
    // where something is missing), loading.  Opening a current file writes nothing to it.
    // Raises EBladBazy with the program's explanation.
    void OtworzBaze(TPlikiDB* plikiDB);
    TTrybOtwarcia Tryb() const { return fTryb; }

    // ---- statements ----------------------------------------------------------------------------
    // Runs the statements in one transaction.  When one of them (or the commit) fails, the rest
    // are not run, nothing is committed, the error is shown in one box and false is returned.
    // Inside an already open transaction nothing is run and false is returned.
    // `wyczyscParametry` is kept for callers that ask for it; no parameters are bound here.
    bool WykonajListePolecen(QStringList polecenia, bool wyczyscParametry = false);
    bool WykonajJednoPolecenie(const QString& polecenie, bool wyczyscParametry = false);
    // The same without any box: a failure is raised as EBladBazy after the rollback.
    void WykonajListePolecenBezKomunikatu(const QStringList& polecenia);

    // ---- queries -------------------------------------------------------------------------------
    // The whole table in the order used by the loaders.
    std::unique_ptr<TTabelaWynikow> PobierzDaneZTabeli(TTabele tabela);
    // "SELECT * FROM" a table or view, unordered.
    std::unique_ptr<TTabelaWynikow> PobierzDaneZTabeli(const QString& nazwaTabeli);
    // The query text behind PobierzDaneZTabeli(TTabele); empty for tables without one.
    QString ZapytanieDlaTabeli(TTabele tabela) const;
    // Distinct non-NULL values of a column, sorted ignoring case; nothing when anything fails.
    std::optional<QStringList> PobierzZawartoscKolumny(TTabele tabela, const QString& kolumna);

    // ---- collections ---------------------------------------------------------------------------
    // Shows no table any more, empties every collection and the four maps of saved rows.
    void ZresetujKolekcje();
    // Reloads every list without unsaved changes, and the requested one in any case
    // (Pusta requests none).
    void WczytajDaneZTabelDoKolekcji(TTabele tabela);
    // Reloads one list unless it has unsaved changes.
    void WczytajDaneZTabeliDoKolekcji(TTabele tabela);
    // Reloads one list whatever its state.
    void OdswiezZawartoscKolekcji(TTabele tabela);

    // ---- schema --------------------------------------------------------------------------------
    // Tables, indexes, the frequency rows, the column titles, then the upgrade of older files.
    void UtworzTabele();
    void UtworzWidoki();
    // Writes the default categories of one kind (Pusta: all three kinds).
    void UtworzDomyslneKategorie(TTabele tabela);

    const QStringList& DomyslneKategorieWydatkow() const { return fDomyslneKategorieWydatkow; }
    const QStringList& DomyslneKategoriePrzychodow() const { return fDomyslneKategoriePrzychodow; }
    // Name -> (MoznaZaplacic, Dlug).
    const QMap<QString, QPair<bool, bool>>& DomyslneKategorieOszczednosci() const {
        return fDomyslneKategorieOszczednosci;
    }

    // ---- backup (KopiaBazy.cpp) -----------------------------------------------------------------
    // Copies the data file into the folder (blank: the data file's own folder) as
    // "<name> yyyy.MM.dd hh.mm<.ext>" and returns a sentence for the user on every outcome.  The
    // copy is taken through SQLite's backup interface (consistent even while another program
    // uses the file), checked, and only then put in place: a failed copy never removes or
    // overwrites an earlier one.  What is unsaved in memory is not in the copy.
    // `udana`, when given, tells whether a copy was made.
    QString UtworzKopieBazyDanych(const QString& folder, bool* udana = nullptr);
    // The full name of the last copy that UtworzKopieBazyDanych made ("" when none).
    const QString& OstatniaKopia() const { return fOstatniaKopia; }

    // The check a fresh backup copy must pass before it takes the place of anything: SQLite's
    // quick_check, whose answer is "ok" for a whole file.  Tests put another in its place to see
    // that a copy failing it is thrown away.
    using TSprawdzenieKopii = QString (*)(sqlite3* kopia);
    static TSprawdzenieKopii& SprawdzenieKopii();

    // The backup copy taken before an upgrade changed the file ("" when none was needed).
    const QString& KopiaPrzedAktualizacja() const { return fKopiaPrzedAktualizacja; }

    // ---- maintenance of the whole file (Utrzymanie.cpp) ---------------------------------------
    // Deletes every row of the fifteen tables the user keeps (frequencies and category groups
    // stay) and resets their id counters, all in one transaction, then empties the collections.
    // Raises EBladBazy with the cause; nothing is deleted then.
    void WyczyscWszystkieDane();
    // The two default persons.  Raises EBladBazy.
    void DodajDoBazyOsobyTestowe();
    // Default categories and persons, then 21 random expenses and incomes and one savings entry
    // per paying savings category (at most 21); reloads what it wrote.  Raises EBladBazy.
    void WpiszDaneTestowe();
    // Runs the statements typed into the SQL console in one transaction.  A failing statement,
    // one that would end the transaction itself (BEGIN, COMMIT, ROLLBACK) or change how the
    // program's connection works (PRAGMA, ATTACH, DETACH, VACUUM) is shown in an error box and
    // nothing is committed: false.  Before the commit every table is read back on the same
    // connection: when one of them would not load (a date that is no date), nothing is
    // committed, memory stays as it was and the box names the table and the row.  After a
    // commit every table is reloaded, so that nothing stale in memory can be saved back over
    // what the statements did: true, with what each statement did in `wynik`.
    bool WykonajWpisanePoleceniaSQL(const QStringList& polecenia, TWynikPolecenSQL* wynik = nullptr);
    // The same without any box: the failure is raised as EBladBazy after the rollback.
    TWynikPolecenSQL WykonajWpisanePoleceniaSQLBezKomunikatu(const QStringList& polecenia);
    // Rebuilds the file without its free pages (VACUUM) and refreshes the planner's statistics.
    // A failure leaves the file as it was and raises EBladBazy with the cause.
    TWynikKompresji KompresujBazeDanych();

    // ---- maps of rows being saved: temporary id -> description ---------------------------------
    QMap<int, QString>& ZapisKategoriWydatkow() { return fZapisKategoriWydatkow; }
    QMap<int, QString>& ZapisKategoriPrzychodow() { return fZapisKategoriPrzychodow; }
    QMap<int, QString>& ZapisKategoriOszczednosci() { return fZapisKategoriOszczednosci; }
    QMap<int, QString>& ZapisOsob() { return fZapisOsob; }

    // ---- saving (ZapisTabeli.cpp) --------------------------------------------------------------
    // Writes the changes of one list as one transaction and returns the report: a heading and
    // one line per problem, empty when every change was written.  Records that fail a check are
    // not written and keep their state; once the statements are committed, the written records
    // are brought to their saved state (the list is reloaded and the skipped records put back,
    // so its unsaved flag stays set only for them).  When the statements cannot be written,
    // nothing is committed, nothing changes in memory and EBladBazy is raised.
    QStringList ZapiszZawartoscKolekcjiDoBazy(TTabele tabela);
    // The data side of every "Zapisz": writes the table, clears its flag when the report is
    // empty, reloads every list without unsaved changes and, after persons or categories,
    // repairs the ids in the other lists.  It asks and shows nothing: the result says what
    // happened (the main window's save command asks the questions and shows the boxes).
    TWynikZapisuTabeli ZapiszTabele(TTabele tabela);
    bool TabelaZapisana(TTabele tabela) const;
    bool GetTabeleZapisane() const;
    bool GetTabeleZKategoriamiZapisane() const;
    QString GetEtykietyNiezapisanychTabel() const;
    // After persons or categories were saved and reloaded: points unsaved records that used a
    // new row's temporary id at the id the row got in the file.
    void PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele tabela);
    void ZmienOpisKategorii(int id, TTabele tabela, const QString& opis);
    // Persons and categories: sets Usuniety (hidden); standing orders: sets Aktywne.
    void ZmienWidocznoscKategorii(int id, TTabele tabela, bool wartosc);
    void ZmienMozliwoscZaplatyKategorii(int id, TTabele tabela, bool wartosc);
    void ZmienCharakterDluguKategoriiOszczednosci(int id, bool wartosc);
    // Records the total of the savings (and active deposits) and drops repeated older totals.
    void AktualizujStanOszczednosci();
    // Writes the changes of several lists in ONE transaction, so that what belongs together (an
    // executed standing order: its savings move, its expense or income and its history record) is
    // either wholly in the file or not at all.  Each list is checked as when saved alone; when a
    // check keeps back one of the records in `wymagane`, nothing is written and Wstrzymano is set.
    // The written records are brought to their saved state; the unsaved flags and the reload are
    // left to the caller (only lists whose report is empty may be cleared).  When the statements
    // cannot be written nothing is committed, nothing changes in memory and EBladBazy is raised.
    TWynikZapisuRazem ZapiszKolekcjeRazem(const std::vector<TTabele>& tabele,
                                          const std::unordered_set<const void*>& wymagane = {});

    // ---- standing orders (scheduled/WykonanieZlecen.cpp) --------------------------------------
    // Executes one order in memory: moves the amount through the chosen savings entry, for an
    // amount above 0 enters an expense or income marked as coming from an order, and only then
    // appends the history record (amount 0 when `ignoruj`).  Raises EBladBazy with the reason
    // when the balance cannot be moved; nothing is recorded then.
    TWykonaneZlecenie WykonajZlecenieStale(const TZlecenieStale& zlecenie, int idOsoba, int idOszczednosci,
                                           const QString& komentarz, double kwotaZlecenia, TDateTime dataWykonania,
                                           bool ignoruj);

private:
    // Opening steps.
    bool SprawdzZapisPliku(const QString& prefiks) const;
    void SprawdzPlikBazy(const QString& plik);
    [[noreturn]] void ZglosUszkodzenie(const QString& plik, const EBladBazy& e);
    // The tables a data file of the program holds; raises the "not a data file" error when one
    // of them is missing (nothing has been written then).
    void SprawdzTabeleProgramu(const QString& plik);

    // Schema steps.
    QStringList PoleceniaTabel() const;
    QStringList PoleceniaWidokow() const;
    // The missing tables and views created on the connection as it stands, inside a transaction
    // that is already open (the console's).
    void UzupelnijSchematWTransakcji();
    void UtworzTytulyKolumn();
    void WypelnijCzestotliwosci();
    void AktualizujSchemat();
    void OznaczPlikProgramu();
    // True when the file has columns to add or tables of an older layout (read-only check).
    bool WymagaAktualizacji();
    bool KolumnaIstnieje(const QString& tabela, const QString& kolumna);
    void WykonajZmianeSchematu(const QString& polecenie);
    void ZrobKopiePrzedAktualizacja();
    void PrzeniesZleceniaStaleZeStaregoUkladu();
    void PrzeniesHistorieZlecenZeStaregoUkladu();
    void PrzeniesLokatyZeStaregoUkladu();
    void UtworzDomyslneListyKategorii();

    // Reads every table into collections of its own, on the connection as it stands (inside the
    // console's transaction), and leaves the program's collections as they were.  Raises the
    // loader's error, which names the table and the row.
    void SprawdzWczytanieWszystkichTabel();

    // Runs `praca` inside one transaction with the bookkeeping of a statement list: the reload
    // snapshots are dropped (what `praca` writes is not described), nothing is committed when it
    // raises.
    void WykonajWTransakcji(const std::function<void()>& praca);

    // Statement lists: every list runs through here.  `opisy` (statement lists of the savers)
    // names the rows of expenses and incomes each statement writes, so that the reload after a
    // save reads only those again; without it every list is reread whole at its next reload.
    void WykonajPolecenia(const QStringList& polecenia, const std::vector<TOpisPolecenia>* opisy);
    bool WykonajZapis(const QStringList& polecenia, const std::vector<TOpisPolecenia>& opisy);
    void WykonajZapisBezKomunikatu(const QStringList& polecenia, const std::vector<TOpisPolecenia>& opisy);

    // Loaders, one per list.
    void WczytajTabele(TTabele tabela);
    void WczytajWydatki();
    void WczytajPrzychody();
    void WczytajOszczednosci();
    void WczytajKategorieWydatkow();
    void WczytajKategoriePrzychodow();
    void WczytajKategorieOszczednosci();
    void WczytajOsoby();
    void WczytajHistoriePrzelewow();
    void WczytajStanyOszczednosci();
    void WczytajZleceniaStale(TTabele tabela);
    void WczytajHistorieZlecenStalych();
    void WczytajPlany();
    void WczytajOgraniczenia();
    void WczytajLokatyIHarmonogramy();
    void OdswiezWpisLokat();

    bool fReadOnlyMode = false;
    TTrybOtwarcia fTryb = TTrybOtwarcia::Tworzenie;
    std::vector<TTabele> fWczytywane;  // empty: every table
    TSprawdzenieStron fSprawdzenie = TSprawdzenieStron::PrzyOtwarciu;
    std::future<void> fSprawdzenieWTle;  // valid while a background check has not been waited for
    std::unique_ptr<TPlikiDB> fPlikiDB;
    TTabele fWyswietlanaTabela = Pusta;
    std::unique_ptr<TKolekcjeDanych> fKolekcje;
    // The analysis engine works on fKolekcje: created right after them, freed before them.
    std::unique_ptr<TAnaliza> fAnaliza;
    bool fPokazujLokatyWOszczednosciach = false;
    std::unique_ptr<TPolaczenie> fDataBase;
    QMap<int, QString> fZapisKategoriWydatkow;
    QMap<int, QString> fZapisKategoriPrzychodow;
    QMap<int, QString> fZapisKategoriOszczednosci;
    QMap<int, QString> fZapisOsob;
    QStringList fDomyslneKategorieWydatkow;
    QStringList fDomyslneKategoriePrzychodow;
    QMap<QString, QPair<bool, bool>> fDomyslneKategorieOszczednosci;

    QString fKopiaPrzedAktualizacja;
    QString fOstatniaKopia;
    // Snapshots of the large lists for reloads that read only what changed (Przeladowanie.h).
    std::unique_ptr<TStanPrzeladowania> fPrzeladowanie;

    // The table descriptions name the loaders (db/OpisyBazy).
    friend struct TBudowaOpisowBazy;
};
