// Operations on the data file as a whole: wiping every table, default persons and test data,
// the statements of the SQL console and compacting.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"
#include "db/Przeladowanie.h"
#include "util/DataICzas.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <random>

namespace {

// The tables the user keeps, in the order they are wiped; the frequencies and the category
// groups belong to the program and stay.
QStringList TabeleDoWyczyszczenia(const TPlikiDB& p) {
    return {p.TabNameWydatki(),
            p.TabNamePrzychody(),
            p.TabNameOszczednosci(),
            p.TabNameHistoriaPrzelewowOszczednosci(),
            p.TabNameStanOszczednosci(),
            p.TabNameKategorieWydatkow(),
            p.TabNameKategoriePrzychodow(),
            p.TabNameKategorieOszczednosci(),
            p.TabNameOsoby(),
            p.TabNameZleceniaStale(),
            p.TabNameHistoriaZlecenStalych(),
            p.TabNamePlany(),
            p.TabNameOgraniczenia(),
            p.TabNameLokaty(),
            p.TabNameHarmonogramyLokat()};
}

QString Identyfikator(const QString& nazwa) {
    QString n = nazwa;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Statements of the console that are refused while they are prepared (SQLite asks the
// authorizer before it builds them):
// - BEGIN, COMMIT, END and ROLLBACK would end the one transaction everything runs in, committing
//   part of the list or leaving the rest outside any transaction;
// - PRAGMA, ATTACH and DETACH change the program's own connection for the rest of the session
//   (a journal switched off loses every later save's crash safety, an attached file stays).
struct TStrazKonsoli {
    QString odmowa;
    static int Sprawdz(void* dane, int akcja, const char*, const char*, const char*, const char*) {
        auto* straz = static_cast<TStrazKonsoli*>(dane);
        switch (akcja) {
        case SQLITE_TRANSACTION: straz->odmowa = TekstPolecenTransakcji(); return SQLITE_DENY;
        case SQLITE_PRAGMA:
        case SQLITE_ATTACH:
        case SQLITE_DETACH: straz->odmowa = TekstPolecenPolaczenia(); return SQLITE_DENY;
        default: return SQLITE_OK;
        }
    }
    static QString TekstPolecenTransakcji() {
        return QStringLiteral("Polecenia BEGIN, COMMIT, END i ROLLBACK nie są dozwolone: wszystkie wpisane polecenia "
                              "wykonywane są w jednej transakcji, zatwierdzanej dopiero po wykonaniu ostatniego z nich.");
    }
    static QString TekstPolecenPolaczenia() {
        return QStringLiteral("Polecenia PRAGMA, ATTACH, DETACH i VACUUM nie są dozwolone: zmieniają sposób, w jaki "
                              "program pracuje z plikiem z danymi (albo dołączają do niego inne pliki), a to "
                              "zostałoby w programie do jego zamknięcia.");
    }
};

// The first word of a statement's text, past blanks and comments, upper-cased.
QByteArray PierwszeSlowo(const char* sql) {
    const char* p = sql;
    for (;;) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* koniec = std::strstr(p + 2, "*/");
            p = koniec ? koniec + 2 : p + std::strlen(p);
        } else {
            break;
        }
    }
    const char* k = p;
    while (*k && (std::isalpha(static_cast<unsigned char>(*k)) || *k == '_')) ++k;
    return QByteArray(p, static_cast<int>(k - p)).toUpper();
}

// Runs one text of the console (which may hold several statements) and notes what each did.
void WykonajTekstKonsoli(TPolaczenie& baza, const QString& tekst, TStrazKonsoli& straz, TWynikPolecenSQL& wynik) {
    const QByteArray b = tekst.toUtf8();
    const char* poz = b.constData();
    const char* koniec = poz + b.size();
    while (poz < koniec) {
        straz.odmowa.clear();
        const char* reszta = koniec;
        std::optional<TPolecenie> p;
        try {
            p.emplace(baza, poz, static_cast<int>(koniec - poz), &reszta);
        } catch (const EBladBazy& e) {
            if (!straz.odmowa.isEmpty()) throw EBladBazy(straz.odmowa + QStringLiteral("\r\n") + e.Tekst(), e.Kod());
            throw;
        }
        poz = reszta;
        if (!p->Uchwyt()) continue;  // blanks or a comment
        // VACUUM has no question of its own for the authorizer.
        if (PierwszeSlowo(sqlite3_sql(p->Uchwyt())) == "VACUUM")
            throw EBladBazy(TStrazKonsoli::TekstPolecenPolaczenia() + QStringLiteral("\r\nPolecenie: ") + p->Sql());
        TWynikPolecenSQL::TWykonane opis;
        opis.sql = p->Sql();
        if (p->IloscKolumn() > 0) {
            wynik.wynik = CzytajDaneSurowe(*p);
            opis.zapytanie = true;
            opis.wierszy = wynik.wynik.wierszy;
        } else {
            const long long przed = baza.ZmienioneWierszeRazem();
            p->Wykonaj();
            opis.wierszy = baza.ZmienioneWierszeRazem() - przed;
        }
        wynik.polecenia.push_back(opis);
    }
}

}  // namespace

void TProjektDB::WykonajWTransakcji(const std::function<void()>& praca) {
    if (!fDataBase->Otwarte()) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta."));
    try {
        TTransakcja transakcja(*fDataBase);
        fPrzeladowanie->Sprawdz(*fDataBase);
        praca();
        // What `praca` wrote is not described row by row: the next reload reads everything.
        fPrzeladowanie->UniewaznijWszystko();
        fPrzeladowanie->Zapamietaj(*fDataBase);
        transakcja.Zatwierdz();
    } catch (...) {
        fPrzeladowanie->UniewaznijWszystko();
        fPrzeladowanie->Zapamietaj(*fDataBase);
        throw;
    }
}

// ---- wiping -------------------------------------------------------------------------------------

void TProjektDB::WyczyscWszystkieDane() {
    if (!fPlikiDB) throw EBladBazy(QStringLiteral("Nie można wyczyścić danych, nie wskazano pliku z danymi."));
    const QStringList tabele = TabeleDoWyczyszczenia(*fPlikiDB);
    WykonajWTransakcji([&] {
        for (const QString& t : tabele) fDataBase->Wykonaj(QStringLiteral("DELETE FROM ") + Identyfikator(t) + QLatin1Char(';'));
        // A file that never had a row with an AUTOINCREMENT id has no counter table yet.
        if (fDataBase->Liczba(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence';")) == 0)
            return;
        TPolecenie licznik(*fDataBase, QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?1;"));
        for (const QString& t : tabele) {
            licznik.Powiaz(1, t);
            licznik.Wykonaj();
            licznik.Resetuj();
        }
    });
    fKolekcje->WyczyscKolekcjeDanych();
}

// ---- default persons and test data --------------------------------------------------------------

void TProjektDB::DodajDoBazyOsobyTestowe() {
    struct TOsobaDomyslna {
        const char* imie;
        const char* nazwisko;
        const char* pseudonim;
    };
    static const TOsobaDomyslna osoby[] = {{"Jan", "Iksiński", "Janek"}, {"Zosia", "Iksińska", "Zosieńka"}};
    static const char* const telefony[] = {"555-555-555", "444-444-444"};
    WykonajWTransakcji([&] {
        TPolecenie p(*fDataBase, QStringLiteral("INSERT INTO ") + Identyfikator(fPlikiDB->TabNameOsoby()) +
                                     QStringLiteral(" (\"Imie\", \"Nazwisko\", \"Pseudonim\", \"Adres\", \"Telefon\", "
                                                    "\"Waga\") VALUES (?1, ?2, ?3, ?4, ?5, 10);"));
        for (int i = 0; i < 2; ++i) {
            p.Powiaz(1, QString::fromUtf8(osoby[i].imie));
            p.Powiaz(2, QString::fromUtf8(osoby[i].nazwisko));
            p.Powiaz(3, QString::fromUtf8(osoby[i].pseudonim));
            p.Powiaz(4, QStringLiteral("ul. Zaciszna 15/23"));
            p.Powiaz(5, QString::fromLatin1(telefony[i]));
            p.Wykonaj();
            p.Resetuj();
        }
    });
}

void TProjektDB::WpiszDaneTestowe() {
    UtworzDomyslneKategorie(Pusta);
    DodajDoBazyOsobyTestowe();
    for (TTabele t : {Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci, Osoby}) OdswiezZawartoscKolekcji(t);

    const TKolekcjeDanych& k = *fKolekcje;
    QList<int> wydatki, przychody, placace, osoby;
    for (const auto& r : k.KategorieWydatki()) wydatki << r->Id();
    for (const auto& r : k.KategoriePrzychody()) przychody << r->Id();
    for (const auto& r : k.KategorieOszczednosci())
        if (r->MoznaZaplacic()) placace << r->Id();
    for (const auto& r : k.Osoby()) osoby << r->Id();
    if (wydatki.isEmpty() || przychody.isEmpty() || placace.isEmpty() || osoby.isEmpty())
        throw EBladBazy(QStringLiteral("Nie można wstawić danych testowych, w bazie nie ma zapisanych żadnych danych "
                                       "odnośnie kategorii"));

    // Seeded from the program's clock: tests that fix the clock get the same data every time.
    std::mt19937 los(static_cast<std::uint32_t>(Zegar::Teraz().toMSecsSinceEpoch()));
    auto jeden = [&](const QList<int>& lista) {
        return lista[std::uniform_int_distribution<int>(0, static_cast<int>(lista.size()) - 1)(los)];
    };
    auto kwota = [&](int najwiecejZlotych) {
        const double calosc = std::uniform_int_distribution<int>(0, najwiecejZlotych)(los);
        return Zaokraglij(calosc + std::uniform_real_distribution<double>(0.0, 1.0)(los));
    };
    const QString teraz = TDateTime::Teraz().Formatuj(QStringLiteral("yyyy-MM-dd hh:mm"));

    WykonajWTransakcji([&] {
        auto wpis = [&](const QString& tabela, const char* kolumnaKategorii) {
            return QStringLiteral("INSERT INTO ") + Identyfikator(tabela) + QStringLiteral(" (\"") +
                   QString::fromLatin1(kolumnaKategorii) +
                   QStringLiteral("\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", \"IdOsoba\", \"Komentarz\") "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, NULL);");
        };
        TPolecenie wydatek(*fDataBase, wpis(fPlikiDB->TabNameWydatki(), "IdKategoriaWydatki"));
        TPolecenie przychod(*fDataBase, wpis(fPlikiDB->TabNamePrzychody(), "IdKategoriaPrzychody"));
        TPolecenie oszczednosc(*fDataBase, QStringLiteral("INSERT INTO ") + Identyfikator(fPlikiDB->TabNameOszczednosci()) +
                                               QStringLiteral(" (\"IdKategoriaOszczednosci\", \"Ile\", \"Data\", "
                                                              "\"Komentarz\") VALUES (?1, ?2, ?3, NULL);"));
        auto wstaw = [&](TPolecenie& p, const QList<int>& kategorie, int najwiecej) {
            p.Powiaz(1, jeden(kategorie));
            p.Powiaz(2, kwota(najwiecej));
            p.Powiaz(3, jeden(placace));
            p.Powiaz(4, teraz);
            p.Powiaz(5, jeden(osoby));
            p.Wykonaj();
            p.Resetuj();
        };
        for (int i = 0; i <= 20; ++i) {
            wstaw(wydatek, wydatki, 799);
            wstaw(przychod, przychody, 999);
            if (i < placace.size()) {
                oszczednosc.Powiaz(1, placace[i]);
                oszczednosc.Powiaz(2, kwota(999));
                oszczednosc.Powiaz(3, teraz);
                oszczednosc.Wykonaj();
                oszczednosc.Resetuj();
            }
        }
    });
    for (TTabele t : {Wydatki, Przychody, Oszczednosci}) OdswiezZawartoscKolekcji(t);
}

// ---- the SQL console ----------------------------------------------------------------------------

TWynikPolecenSQL TProjektDB::WykonajWpisanePoleceniaSQLBezKomunikatu(const QStringList& polecenia) {
    TWynikPolecenSQL wynik;
    if (polecenia.isEmpty()) return wynik;
    // A list with unsaved changes would either be read over (the changes lost) or kept stale.
    if (!GetTabeleZapisane())
        throw EBladBazy(QStringLiteral("Przed wykonywaniem poleceń SQL wszystkie tabele muszą być zapisane !!!\rNiezapisane "
                                       "tabele: ") +
                        GetEtykietyNiezapisanychTabel());
    TStrazKonsoli straz;
    sqlite3* uchwyt = fDataBase->Uchwyt();
    WykonajWTransakcji([&] {
        sqlite3_set_authorizer(uchwyt, &TStrazKonsoli::Sprawdz, &straz);
        try {
            for (const QString& p : polecenia) WykonajTekstKonsoli(*fDataBase, p, straz, wynik);
        } catch (...) {
            sqlite3_set_authorizer(uchwyt, nullptr, nullptr);
            throw;
        }
        sqlite3_set_authorizer(uchwyt, nullptr, nullptr);
        // A dropped table comes back empty, as a restart of the program would make it; then what
        // the program could not read back at its next start must not be committed.
        try {
            UzupelnijSchematWTransakcji();
            SprawdzWczytanieWszystkichTabel();
        } catch (const EBladBazy& e) {
            throw EBladBazy(QStringLiteral("Po wykonaniu tych poleceń programu nie dałoby się uruchomić z tym plikiem "
                                           "danych, dlatego nic nie zostało zapisane.\r\n") +
                                e.Tekst(),
                            e.Kod());
        }
    });
    // The statements may have changed any table, or dropped one: the schema is made whole again
    // and every list read anew, as a restart of the program would do, so that no stale record in
    // memory is saved back over what the statements did.
    UtworzTabele();
    UtworzWidoki();
    WczytajDaneZTabelDoKolekcji(Pusta);
    return wynik;
}

void TProjektDB::SprawdzWczytanieWszystkichTabel() {
    // The loaders fill the program's collections: for the trial they get fresh ones, and the
    // program's own are put back whatever happens.
    std::unique_ptr<TKolekcjeDanych> kolekcje = std::make_unique<TKolekcjeDanych>();
    std::unique_ptr<TStanPrzeladowania> przeladowanie = std::make_unique<TStanPrzeladowania>();
    std::swap(kolekcje, fKolekcje);
    std::swap(przeladowanie, fPrzeladowanie);
    try {
        WczytajDaneZTabelDoKolekcji(Pusta);
    } catch (...) {
        std::swap(kolekcje, fKolekcje);
        std::swap(przeladowanie, fPrzeladowanie);
        throw;
    }
    std::swap(kolekcje, fKolekcje);
    std::swap(przeladowanie, fPrzeladowanie);
}

bool TProjektDB::WykonajWpisanePoleceniaSQL(const QStringList& polecenia, TWynikPolecenSQL* wynik) {
    if (!fDataBase->Otwarte() || fDataBase->WTransakcji()) return false;
    try {
        TWynikPolecenSQL w = WykonajWpisanePoleceniaSQLBezKomunikatu(polecenia);
        if (wynik) *wynik = std::move(w);
        return true;
    } catch (const EBladBazy& e) {
        PokazBlad(e.Tekst());
        return false;
    }
}

// ---- compacting ---------------------------------------------------------------------------------

namespace {

// "12 345 678 bajtów (11,8 MB)", with the program's thousands blank and decimal comma.
QString Rozmiar(qint64 bajty) {
    QString liczba = QString::number(bajty);
    for (int i = liczba.size() - 3; i > 0; i -= 3) liczba.insert(i, QLatin1Char(' '));
    const double mb = static_cast<double>(bajty) / (1024.0 * 1024.0);
    return liczba + QStringLiteral(" bajtów (") + QString::number(mb, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" MB)");
}

}  // namespace

QString RaportKompresji(const TWynikKompresji& wynik) {
    const qint64 zysk = wynik.przed - wynik.po;
    return QStringLiteral("Baza danych została skompresowana !!!\r\nRozmiar pliku przed kompresją: ") +
           Rozmiar(wynik.przed) + QStringLiteral("\r\nRozmiar pliku po kompresji: ") + Rozmiar(wynik.po) +
           (zysk > 0 ? QStringLiteral("\r\nOdzyskano: ") + Rozmiar(zysk)
                     : QStringLiteral("\r\nPlik nie zawierał wolnego miejsca do odzyskania."));
}

TWynikKompresji TProjektDB::KompresujBazeDanych() {
    if (!fPlikiDB || !fDataBase->Otwarte()) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta."));
    if (fDataBase->WTransakcji())
        throw EBladBazy(QStringLiteral("Nie można skompresować bazy danych w trakcie zapisu."));
    const QString plik = fPlikiDB->GetDataFile();
    TWynikKompresji wynik;
    wynik.przed = QFileInfo(plik).size();
    // VACUUM writes the new content through the rollback journal in one transaction: when it
    // fails (a full disk, another program reading the file) the file stays as it was.
    fDataBase->Wykonaj(QStringLiteral("VACUUM;"));
    fPrzeladowanie->UniewaznijWszystko();
    fPrzeladowanie->Zapamietaj(*fDataBase);
    try {
        fDataBase->Wykonaj(QStringLiteral("PRAGMA optimize;"));
    } catch (const EBladBazy&) {
        // Statistics only help the planner; the compacted file is complete without them.
    }
    QFileInfo po(plik);
    po.refresh();
    wynik.po = po.size();
    return wynik;
}
