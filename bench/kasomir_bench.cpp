// Measures loading, saving and the aggregate queries of one data file against what plain SQLite
// does with the same data.  Prints one table row per measurement: median of the program, median
// of the baseline, and their ratio.
//
//   kasomir-bench FILE [--repeat N] [--only load|save|queries]
//                                       time measurements (all three groups unless --only)
//   kasomir-bench --memory FILE         peak resident memory after loading (own process)

#include "analysis/Analiza.h"
#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "db/ZapisKolekcji.h"
#include "scheduled/RealizacjaBudzetu.h"
#include "scheduled/WykonanieZlecen.h"
#include "scheduled/KsiegowanieLokat.h"
#include "util/FunkcjeWspolne.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Zegarek = std::chrono::steady_clock;

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Median time in milliseconds of `powtorzen` runs of `f`; `przygotuj` runs untimed before each.
double Zmierz(int powtorzen, const std::function<void()>& f,
              const std::function<void()>& przygotuj = nullptr) {
    std::vector<double> czasy;
    for (int i = 0; i < powtorzen; ++i) {
        if (przygotuj) przygotuj();
        auto t0 = Zegarek::now();
        f();
        czasy.push_back(std::chrono::duration<double, std::milli>(Zegarek::now() - t0).count());
    }
    return Mediana(czasy);
}

sqlite3* OtworzSurowo(const QString& plik) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qUtf8Printable(plik));
        std::exit(2);
    }
    return db;
}

void Wykonaj(sqlite3* db, const char* sql) {
    char* blad = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &blad) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, blad);
        sqlite3_free(blad);
        std::exit(2);
    }
}

// Steps every row of the program's tables and reads every column as text: what loading cannot
// do faster than.
long long SurowyOdczytWszystkichTabel(const QString& plik) {
    static const char* kTabele[] = {"KategorieOszczednosci", "KategoriePrzychodow", "KategorieWydatkow",
                                    "Wydatki", "Przychody", "Oszczednosci", "Osoby", "HistoriaPrzelewow",
                                    "StanOszczednosci", "ZleceniaStale", "HistoriaZlecenStalych", "Plany",
                                    "Ograniczenia", "Lokaty", "HarmonogramyLokat"};
    sqlite3* db = OtworzSurowo(plik);
    long long bajty = 0;
    for (const char* t : kTabele) {
        char sql[128];
        std::snprintf(sql, sizeof sql, "SELECT * FROM \"%s\" ORDER BY \"Id\";", t);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) continue;
        int kolumn = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int k = 0; k < kolumn; ++k) {
                sqlite3_column_text(st, k);
                bajty += sqlite3_column_bytes(st, k);
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return bajty;
}

std::unique_ptr<TProjektDB> Wczytaj(const QString& plik) {
    return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));
}

long SzczytPamieciKB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linia : f.readAll().split('\n'))
        if (linia.startsWith("VmHWM:")) return linia.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void Wiersz(const char* nazwa, double program, double baza) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, baza,
                baza > 0 ? program / baza : 0.0);
}

int Pamiec(const QString& plik) {
    auto baza = Wczytaj(plik);
    std::printf("%ld\n", SzczytPamieciKB());
    return 0;
}

// Open and load against stepping every row in plain SQLite.
void MierzWczytanie(const QString& plik, int powtorzen) {
    std::unique_ptr<TProjektDB> baza;
    // The previous object is freed before the clock starts, and so is the memory malloc keeps
    // for reuse: otherwise the next large allocation would tidy up a million freed records inside
    // the measurement, which a program starting afresh never does.
    double tWczytanie = Zmierz(powtorzen, [&] { baza = Wczytaj(plik); }, [&] {
        baza.reset();
        malloc_trim(0);
    });
    baza.reset();
    double tSurowo = Zmierz(powtorzen, [&] { SurowyOdczytWszystkichTabel(plik); });
    Wiersz("open and load the whole file", tWczytanie, tSurowo);
}

// Save of one changed expense (statements, transaction, snapshot, reload) against one UPDATE of
// that row in its own transaction.
int MierzZapis(const QString& plik, int powtorzen) {
    auto baza = Wczytaj(plik);
    if (baza->Kolekcje()->Wydatki().Count() == 0) {
        std::fprintf(stderr, "the file holds no expenses\n");
        return 2;
    }
    int licznik = 0;
    double tZapis = Zmierz(std::max(powtorzen, 5), [&] {
        TWynikZapisuTabeli w = baza->ZapiszTabele(Wydatki);
        if (!w.Zapisano) std::fprintf(stderr, "save failed\n");
    }, [&] {
        TWydatek* w = baza->Kolekcje()->Wydatki()[0];
        w->SetIle(Zaokraglij(w->Ile() + 0.01 * (++licznik % 7 + 1)));
        w->SetZmiany(Zmieniono);
        baza->Kolekcje()->SetZmienionoINiezapisanoWydatki(true);
    });
    const int idWydatku = baza->Kolekcje()->Wydatki()[0]->Id();
    baza.reset();
    sqlite3* db = OtworzSurowo(plik);
    double tUpdate = Zmierz(std::max(powtorzen, 5), [&] {
        char sql[160];
        std::snprintf(sql, sizeof sql, "UPDATE \"Wydatki\" SET \"Ile\"=%.2f WHERE \"Id\"=%d;",
                      1.0 + (++licznik % 7), idWydatku);
        Wykonaj(db, "BEGIN TRANSACTION;");
        Wykonaj(db, sql);
        Wykonaj(db, "COMMIT;");
    });
    sqlite3_close(db);
    Wiersz("save one changed expense (with reload)", tZapis, tUpdate);
    return 0;
}

// Save of the expense categories after a new order (every weight changed, then the reload of
// the unchanged lists) against the same UPDATEs in one plain transaction.
void MierzZapisKategorii(const QString& plik, int powtorzen) {
    auto baza = Wczytaj(plik);
    TKolekcjeDanych* k = baza->Kolekcje();
    int obrot = 0;
    double tZapis = Zmierz(std::max(powtorzen, 5), [&] {
        TWynikZapisuTabeli w = baza->ZapiszTabele(Kategorie_Wydatki);
        if (!w.Zapisano) std::fprintf(stderr, "save failed\n");
    }, [&] {
        ++obrot;
        const int n = k->KategorieWydatki().Count();
        for (int i = 0; i < n; ++i) {
            TKategoriaWydatki* r = k->KategorieWydatki()[i];
            r->SetWaga(std::uint32_t((i + obrot) % std::max(n, 1)));
            r->SetZmiany(Zmieniono);
        }
        k->SetZmienionoINiezapisanoKategorieWydatki(true);
    });
    QList<int> idy;
    for (const auto& r : k->KategorieWydatki()) idy << r->Id();
    baza.reset();
    sqlite3* db = OtworzSurowo(plik);
    double tUpdate = Zmierz(std::max(powtorzen, 5), [&] {
        ++obrot;
        Wykonaj(db, "BEGIN TRANSACTION;");
        for (int i = 0; i < idy.size(); ++i) {
            char sql[120];
            std::snprintf(sql, sizeof sql, "UPDATE \"KategorieWydatkow\" SET \"Waga\"=%d WHERE \"Id\"=%d;",
                          int((i + obrot) % idy.size()), idy[i]);
            Wykonaj(db, sql);
        }
        Wykonaj(db, "COMMIT;");
    });
    sqlite3_close(db);
    Wiersz("save reordered expense categories", tZapis, tUpdate);
}

// One standing order executed through the pass (money move, expense, history record, one
// transaction, reload) against the same three writes in one transaction of plain SQLite.
void MierzZlecenie(const QString& plik, int powtorzen) {
    auto baza = Wczytaj(plik);
    TKolekcjeDanych& k = *baza->Kolekcje();
    if (k.Osoby().Pusta() || k.Oszczednosci().Pusta()) return;
    TZlecenieStale zlecenie;
    zlecenie.SetId(k.ZleceniaStaleWydatki().Pusta() ? 1 : k.ZleceniaStaleWydatki()[0]->Id());
    zlecenie.SetNazwa(QStringLiteral("Czynsz"));
    zlecenie.SetTypZleceniaStalego(0);
    zlecenie.SetCzestotliwosc(czCoMiesiac);
    zlecenie.SetKwota(12.34);
    zlecenie.SetIdKategorii(k.KategorieWydatki().Pusta() ? 1 : k.KategorieWydatki()[0]->Id());
    const int idOszczednosci = k.Oszczednosci()[0]->Id();
    const int idOsoby = k.Osoby()[0]->Id();
    double tZlecenie = Zmierz(std::max(powtorzen, 5), [&] {
        TWynikPrzebiegu w = WykonajPrzebiegZlecen(*baza, {&zlecenie}, [&](const TZlecenieStale& z) {
            TDecyzjaZlecenia d;
            d.Rodzaj = TDecyzjaZlecenia::Wykonaj;
            d.IdOsoba = idOsoby;
            d.IdOszczednosci = idOszczednosci;
            d.Kwota = z.Kwota();
            d.Data = TDateTime::Teraz();
            return d;
        });
        if (!w.Zapisano) std::fprintf(stderr, "order pass not saved\n");
    });
    baza.reset();
    sqlite3* db = OtworzSurowo(plik);
    double tSurowo = Zmierz(std::max(powtorzen, 5), [&] {
        Wykonaj(db, "BEGIN TRANSACTION;");
        Wykonaj(db, "UPDATE \"Oszczednosci\" SET \"Ile\"=\"Ile\"-12.34 WHERE \"Id\"=(SELECT MIN(\"Id\") FROM \"Oszczednosci\");");
        Wykonaj(db, "INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES (1, 12.34, 1, '2024-03-05 08:15', 1, 'Czynsz', 1);");
        Wykonaj(db, "INSERT INTO \"HistoriaZlecenStalych\" (\"IdKategorii\", \"IdZleceniaStalego\", \"IdOszczednosci\", "
                    "\"Kwota\", \"Czestotliwosc\", \"TypZleceniaStalego\", \"Data\", \"Komentarz\", \"IdOsoba\") VALUES "
                    "(1, 1, 1, 12.34, 2, 0, '2024-03-05 08:15', 'Czynsz', 1);");
        Wykonaj(db, "COMMIT;");
    });
    sqlite3_close(db);
    Wiersz("execute one standing order (one transaction)", tZlecenie, tSurowo);
}

// What closing the deposits manager costs: one deposit profit booked as an income (the incomes'
// save with its reload, the savings reloaded, a snapshot) against one INSERT of that income in its
// own transaction.
int MierzKsiegowanieLokat(const QString& plik, int powtorzen) {
    auto baza = Wczytaj(plik);
    TKolekcjeDanych* k = baza->Kolekcje();
    if (k->KategorieOszczednosci().Pusta() || k->KategoriePrzychody().Pusta() || k->Osoby().Pusta()) {
        std::fprintf(stderr, "the file holds no categories or persons\n");
        return 2;
    }
    const int katOszczednosci = k->KategorieOszczednosci()[0]->Id();
    const int katPrzychodu = k->KategoriePrzychody()[0]->Id();
    const int osoba = k->Osoby()[0]->Id();
    double tKsiegowanie = Zmierz(std::max(powtorzen, 5), [&] { ZaksiegujZyskiZLokat(*baza, {}); },
                                 [&] { k->ZyskiZLokatDoDodaniaJakoPrzychod()[katOszczednosci] = 12.34; });
    baza.reset();
    sqlite3* db = OtworzSurowo(plik);
    double tInsert = Zmierz(std::max(powtorzen, 5), [&] {
        char sql[300];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", "
                      "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES (%d, 12.34, %d, "
                      "'2024-01-01 10:00', %d, 'Zysk z lokaty', 0);",
                      katPrzychodu, katOszczednosci, osoba);
        Wykonaj(db, "BEGIN TRANSACTION;");
        Wykonaj(db, sql);
        Wykonaj(db, "COMMIT;");
    });
    sqlite3_close(db);
    Wiersz("book a deposit profit (deposits tail)", tKsiegowanie, tInsert);
    return 0;
}

// Aggregate queries over the loaded lists against their SQL equivalents.
void MierzZapytania(const QString& plik, int powtorzen) {
    auto baza = Wczytaj(plik);
    sqlite3* db = OtworzSurowo(plik);
    TKolekcjeDanych* k = baza->Kolekcje();
    auto sqlZapytanie = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) sqlite3_column_text(st, 0);
        sqlite3_finalize(st);
    };
    int n = std::max(powtorzen, 7);
    Wiersz("month list of expenses", Zmierz(n, [&] { k->PobierzNazwyMiesiecyZKolekcji(Wydatki); }),
           Zmierz(n, [&] { sqlZapytanie("SELECT substr(\"Data\",1,7) AS m FROM \"Wydatki\" GROUP BY m ORDER BY m;"); }));
    Wiersz("year list of expenses", Zmierz(n, [&] { k->PobierzLataZKolekcji(Wydatki); }),
           Zmierz(n, [&] { sqlZapytanie("SELECT substr(\"Data\",1,4) AS r FROM \"Wydatki\" GROUP BY r ORDER BY r;"); }));
    Wiersz("sum of all expenses", Zmierz(n, [&] { k->ObliczLacznaSumeWKolekcjiDanych(Wydatki); }),
           Zmierz(n, [&] { sqlZapytanie("SELECT SUM(\"Ile\") FROM \"Wydatki\";"); }));
    Wiersz("most-used expense categories", Zmierz(n, [&] { baza->Analiza()->GetNajczesciejUzywaneKategorieWydatkow(); }),
           Zmierz(n, [&] {
               sqlZapytanie("SELECT \"IdKategoriaWydatki\", COUNT(*) AS c FROM \"Wydatki\" GROUP BY 1 ORDER BY c DESC;");
           }));
    // The budget realisation of the year of the latest expense, with this month's column.
    int rokMax = 0;
    for (const auto& w : k->Wydatki()) rokMax = std::max(rokMax, w->Data().Rok());
    Wiersz("budget realisation of a year (report table)",
           Zmierz(n, [&] {
               RaportRocznyBudzetu(*baza->Analiza(), rokMax, true, TDateTime::Teraz(), QStringLiteral("Narzędzia"),
                                   QStringLiteral("Ogranicz wydatki"));
           }),
           Zmierz(n, [&] {
               char sql[200];
               std::snprintf(sql, sizeof sql,
                             "SELECT \"IdKategoriaWydatki\", SUM(\"Ile\") FROM \"Wydatki\" WHERE \"Data\" >= '%d' "
                             "GROUP BY 1;",
                             rokMax);
               sqlZapytanie(sql);
           }));
    sqlite3_close(db);
}

// `tylko` is empty for every group, else "load", "save" or "queries".
int Czasy(const QString& zrodlo, int powtorzen, const QString& tylko) {
    auto mierzyc = [&tylko](const char* grupa) { return tylko.isEmpty() || tylko == QLatin1String(grupa); };
    // Work on a copy so the generated file stays as it was.
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("bench.dat"));
    QFile::copy(zrodlo, plik);

    // Warm the page cache and let the schema step make its one-time changes.
    Wczytaj(plik);
    SurowyOdczytWszystkichTabel(plik);

    if (mierzyc("load")) MierzWczytanie(plik, powtorzen);
    if (mierzyc("save") && MierzZapis(plik, powtorzen) != 0) return 2;
    if (mierzyc("save")) MierzZapisKategorii(plik, powtorzen);
    if (mierzyc("save")) MierzZlecenie(plik, powtorzen);
    if (mierzyc("save") && MierzKsiegowanieLokat(plik, powtorzen) != 0) return 2;
    if (mierzyc("queries")) MierzZapytania(plik, powtorzen);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    UstawFormatyProgramu();
    QStringList a = app.arguments();
    if (a.size() >= 3 && a[1] == QLatin1String("--memory")) return Pamiec(a[2]);
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: kasomir-bench FILE [--repeat N] [--only load|save|queries] | --memory FILE\n");
        return 2;
    }
    int powtorzen = 5;
    int i = a.indexOf(QStringLiteral("--repeat"));
    if (i > 0 && i + 1 < a.size()) powtorzen = std::max(1, a[i + 1].toInt());
    QString tylko;
    int j = a.indexOf(QStringLiteral("--only"));
    if (j > 0 && j + 1 < a.size()) tylko = a[j + 1];
    if (!tylko.isEmpty() && tylko != QLatin1String("load") && tylko != QLatin1String("save") &&
        tylko != QLatin1String("queries")) {
        std::fprintf(stderr, "--only takes load, save or queries\n");
        return 2;
    }
    return Czasy(a[1], powtorzen, tylko);
}
