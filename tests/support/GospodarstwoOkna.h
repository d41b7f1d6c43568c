#pragma once

// The household the GUI tests of entries, standing orders and deposits open the main window on,
// and what those tests share around it.  The household is written row by row: each test names
// the rows it starts from, so its figures stay where its assertions can be checked against them,
// while the tables' columns and the rows several tests have in common are written once here.
// Around it: the test's folder and data file (TStanowisko), the file's answer to a query, a grid
// row by its record's id, a savings balance, an edit as the grid's delegate ends it, the
// automatic saves, and modal windows answered by a function.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "util/Opcje.h"

#include "OknoTestowe.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace GospodarstwoOkna {

// ---- the household -------------------------------------------------------------------------------

// One INSERT of `wiersze` (each "(…)") into `tabela` with its columns.
inline QString Wstaw(const char* tabelaIKolumny, std::initializer_list<const char*> wiersze) {
    QStringList w;
    for (const char* r : wiersze) w << QString::fromUtf8(r);
    return QStringLiteral("INSERT INTO ") + QString::fromUtf8(tabelaIKolumny) + QStringLiteral(" VALUES ") +
           w.join(QStringLiteral(", ")) + QLatin1Char(';');
}

// The INSERTs of the household's tables (named as the tables are, so kept apart from the table
// identifiers of the same names).
namespace Sql {
inline QString Osoby(std::initializer_list<const char*> w) {
    return Wstaw("Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga)", w);
}
inline QString KategorieWydatkow(std::initializer_list<const char*> w) {
    return Wstaw("KategorieWydatkow (Id, Opis, Usuniety, Waga)", w);
}
inline QString KategoriePrzychodow(std::initializer_list<const char*> w) {
    return Wstaw("KategoriePrzychodow (Id, Opis, Usuniety, Waga)", w);
}
inline QString KategorieOszczednosci(std::initializer_list<const char*> w) {
    return Wstaw("KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga)", w);
}
inline QString Oszczednosci(std::initializer_list<const char*> w) {
    return Wstaw("Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci)", w);
}
inline QString Wydatki(std::initializer_list<const char*> w) {
    return Wstaw("Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                 "ZlecenieStale)",
                 w);
}
inline QString Przychody(std::initializer_list<const char*> w) {
    return Wstaw("Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
                 "ZlecenieStale)",
                 w);
}
inline QString ZleceniaStale(std::initializer_list<const char*> w) {
    return Wstaw("ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, TypZleceniaStalego, "
                 "Data, Aktywne)",
                 w);
}
inline QString HistoriaZlecenStalych(std::initializer_list<const char*> w) {
    return Wstaw("HistoriaZlecenStalych (Id, IdKategorii, IdZleceniaStalego, IdOszczednosci, Kwota, Czestotliwosc, "
                 "TypZleceniaStalego, Data, Komentarz, IdOsoba)",
                 w);
}
}  // namespace Sql

// Rows several tests start from.
namespace Wiersz {
// Persons.
inline constexpr const char* kJan = "(1, 'Jan', 'Kowalski', '', '', '', 0, 1)";
// Categories of expenses and incomes.
inline constexpr const char* kJedzenie = "(1, 'Jedzenie', 0, 1)";
inline constexpr const char* kMieszkanie = "(2, 'Mieszkanie', 0, 2)";
inline constexpr const char* kCzynsz = "(2, 'Czynsz', 0, 2)";
inline constexpr const char* kPensja = "(1, 'Pensja', 0, 1)";
// Savings categories: a wallet and an account that pay, a card in debt that pays.
inline constexpr const char* kPortfel = "(1, 'Portfel', 0, 1, 0, 1)";
inline constexpr const char* kKonto = "(2, 'Konto', 0, 1, 0, 2)";
inline constexpr const char* kKarta = "(3, 'Karta', 0, 1, 1, 3)";
// The savings entries of the entries' tests: 100 in the wallet, 1000 on the account, -200 on
// the card, all of 2024-03-01 08:00.
inline constexpr const char* kPortfel100 = "(1, 1, 100, '2024-03-01 08:00', '', 1)";
inline constexpr const char* kKonto1000 = "(2, 2, 1000, '2024-03-01 08:00', '', 1)";
inline constexpr const char* kKarta200 = "(3, 3, -200, '2024-03-01 08:00', '', 1)";
// Expenses 1 (50 for food from the wallet, "chleb") and 5 (20 of rent from the account); income 1
// (3000 of pay to the account).
inline constexpr const char* kWydatekChleb = "(1, 1, 50, 1, '2024-03-01 10:00', 1, 'chleb', 0)";
inline constexpr const char* kWydatekCzynsz = "(5, 2, 20, 2, '2024-03-02 10:00', 1, '', 0)";
inline constexpr const char* kPrzychodPensja = "(1, 1, 3000, 2, '2024-02-28 09:00', 1, '', 0)";
// Standing orders: 10 "Czynsz" (monthly, 1500 from the account), 13 "Ręczne" (manual, 20 from
// the wallet).
inline constexpr const char* kZlecenieCzynsz = "(10, 2, 2, 'Czynsz', 1500, 2, 0, '2024-01-04 18:00', 1)";
inline constexpr const char* kZlecenieReczne = "(13, 1, 1, 'Ręczne', 20, 7, 0, '2024-02-20 12:00', 1)";
}  // namespace Wiersz

// ---- the test's folder and data file -----------------------------------------------------------------

// What every test of the main window keeps between init() and cleanup(): a temporary folder with
// the settings and the data file, the clock stopped at `kTeraz`.
struct TStanowisko {
    // A Tuesday in the middle of a month: some orders are due and some not.
    inline static const QDateTime kTeraz = QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30));

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

    [[nodiscard]] bool Rozpocznij() { return OknoTestowe::Rozpocznij(fKatalog, fPlik, kTeraz); }
    void Zakoncz() { OknoTestowe::Zakoncz(fKatalog); }
    // The data file holding `dane`, named by the settings: the window opens it without asking.
    void PrzygotujPlik(const QStringList& dane) { OknoTestowe::PrzygotujPlik(fPlik, dane); }
    QString Sciezka(const QString& w) const { return fKatalog->filePath(w); }
};

// ---- readers ---------------------------------------------------------------------------------------

// The rows the data file answers `sql` with, the columns of each joined with "|"; a statement
// that cannot be prepared gives one row "SQL: " with SQLite's message.
inline QStringList Zapytanie(const QString& plik, const QString& sql) {
    QStringList wynik;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return wynik;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList w;
            for (int k = 0; k < sqlite3_column_count(s); ++k)
                w << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, k)));
            wynik << w.join(QLatin1Char('|'));
        }
    } else {
        wynik << QStringLiteral("SQL: ") + QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return wynik;
}

// The first column of the first row the data file answers `sql` with, empty when none.
inline QString Wartosc(const QString& plik, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    QString w;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        w = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return w;
}

// The grid row showing the record `id` (its id is in column 1), -1 when none does.
inline int WierszId(const TGrid& g, int id) {
    for (int w = 1; w < g.RowCount(); ++w)
        if (g.Cells(1, w) == QString::number(id)) return w;
    return -1;
}

// The balance of a savings entry as the window's collections hold it.
inline double Stan(TFormGlowny& okno, int idOszczednosci) {
    return okno.DB()->Kolekcje()->PobierzOszczednoscDlaId(idOszczednosci)->Ile();
}

// ---- acting as the user ----------------------------------------------------------------------------

// An edit as the grid's delegate ends it: through the model's setData.
inline bool Edytuj(TGrid& g, int kol, int wiersz, const QString& tekst) {
    TGridModel& m = g.Model();
    return m.setData(m.index(m.ModelRow(wiersz), kol), tekst, Qt::EditRole);
}

// The automatic saves of expenses, incomes and savings on or off.
inline void Autozapis(TFormGlowny& okno, bool wlacz) {
    okno.Opcje()->SetAutomatycznieZapisujWydatki(wlacz);
    okno.Opcje()->SetAutomatycznieZapisujPrzychody(wlacz);
    okno.Opcje()->SetAutomatycznieZapisujOszczednosci(wlacz);
}

// Every modal window of its lifetime is answered by `f`.
struct TModalne {
    explicit TModalne(std::function<int(QDialog&)> f) { UstawPokazywanieModalne(std::move(f)); }
    ~TModalne() { UstawPokazywanieModalne({}); }
};

}  // namespace GospodarstwoOkna
