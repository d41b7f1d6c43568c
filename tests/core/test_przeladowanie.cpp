// Reloading after a save: whatever happened to the lists and to the file, every list without
// unsaved changes must end up exactly as a freshly opened database object reads it: the same
// records with every field, in the same order.  Reloads read only what changed when they can;
// these sequences try the ways in which that could go wrong.

#include "ZapisTestowy.h"

#include "db/DataBazy.h"
#include "db/Przeladowanie.h"
#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

#include <bit>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <type_traits>
#include <vector>

using namespace zapistestowy;

namespace {

// 17 significant digits tell apart any two different doubles, so a last-bit difference in an
// amount shows as a different line.
QString L(double v) { return QString::number(v, 'g', 17); }
// Dates compare by their raw numeric value at the same precision, so seconds and fractions count.
QString L(TDateTime d) { return QString::number(d.Wartosc(), 'g', 17); }
// Integers, enums and bools print as plain numbers, bool as 0 or 1.
template <class I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>)
QString L(I v) {
    return QString::number(static_cast<long long>(v));
}
// A null text and an empty text give different lines: "<null>" versus a pair of quotes.
QString T(const QString& s) { return s.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + s + QLatin1Char('"'); }

// One line per record with every field, the Zmiani change mark included, joined by '|'. Lines are
// compared only as whole strings.
QString Opis(const TWydatek& r) {
    return QStringList{L(r.Id()),      L(r.IdKategoriaWydatki()), L(r.Ile()),       L(r.IdKategoriaOszczednosci()),
                       L(r.Data()),    L(r.IdOsoba()),            T(r.Komentarz()), L(r.ZlecenieStale()),
                       T(r.Zalacznik()), L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TPrzychod& r) {
    return QStringList{L(r.Id()),   L(r.IdKategoriaPrzychody()), L(r.Ile()),       L(r.IdKategoriaOszczednosci()),
                       L(r.Data()), L(r.IdOsoba()),              T(r.Komentarz()), L(r.ZlecenieStale()),
                       L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TOszczednosc& r) {
    return QStringList{L(r.Id()),         L(r.IdKategoriaOszczednosci()), L(r.Ile()),
                       L(r.Data()),       T(r.Komentarz()),               L(r.WagaIdKatOszczednosci()),
                       L(r.IsReadOnly()), L(r.TypOszczednosci()),         L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const THistoriaPrzelewu& r) {
    return QStringList{L(r.Id()),   L(r.Ile()),       L(r.IdKategoriaOszczednosciFROM()), L(r.IdKategoriaOszczednosciTO()),
                       L(r.Data()), T(r.Komentarz()), L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TStanOszczednosci& r) {
    return QStringList{L(r.Id()), L(r.Stan()), L(r.Data()), L(r.Zmiany())}.join(QLatin1Char('|'));
}
QString Opis(const TOsoba& r) {
    return QStringList{L(r.Id()),         T(r.Imie()),    T(r.Nazwisko()), T(r.Pseudonim()),
                       T(r.Adres()),      T(r.Telefon()), L(r.Waga()),     L(r.Usuniety()),
                       L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
// Serves the expense and income category types. The savings category has its own non-template
// overload, which C++ prefers for that type.
template <class K>
QString Opis(const K& r) {  // expense and income categories
    return QStringList{L(r.Id()), T(r.Opis()), L(r.Usuniety()), L(r.Waga()), L(r.Zmiany())}.join(QLatin1Char('|'));
}
QString Opis(const TKategoriaOszczednosci& r) {
    return QStringList{L(r.Id()),          T(r.Opis()), L(r.Usuniety()), L(r.MoznaZaplacic()),
                       L(r.CharakterDlugu()), L(r.Waga()), L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TZlecenieStale& r) {
    return QStringList{L(r.Id()),      L(r.IdKategorii()),        L(r.IdZleceniaStalego()), L(r.IdOszczednosci()),
                       L(r.IdOsoba()), T(r.Nazwa()),              L(r.Kwota()),             L(r.Czestotliwosc()),
                       L(r.TypZleceniaStalego()), L(r.Data()),    L(r.Aktywne()),           T(r.Komentarz()),
                       L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TPlan& r) {
    return QStringList{L(r.Id()),       T(r.Nazwa()), L(r.Kwota()),       L(r.IdKategorii()), L(r.Wykonany()),
                       L(r.DodanyDoKolekcji()), L(r.TypPlanu()), L(r.Data()), T(r.Komentarz()), L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TOgraniczenie& r) {
    return QStringList{L(r.Id()),   L(r.IdKategoriiWydatku()), L(r.MaxMiesiac()), L(r.MaxRok()),
                       L(r.Data()), L(r.RokOgraniczenia()),    L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const TLokata& r) {
    return QStringList{L(r.Id()),          T(r.Nazwa()),          L(r.Kwota()), L(r.DataRozpoczecia()),
                       L(r.OkresLokaty()), L(r.JednostkaLokaty()), L(r.IdHarmonogramLokaty()), L(r.Aktywna()),
                       L(r.Zmiany())}
        .join(QLatin1Char('|'));
}
QString Opis(const THarmonogramLokatyBankowej& r) {
    return QStringList{L(r.Id()),
                       T(r.NazwaHarmonogramu()),
                       T(r.Bank()),
                       L(r.OkresDepozytu()),
                       L(r.JednostkaDepozytu()),
                       L(r.OprocentowanieStaleWCalymOkresieLokaty()),
                       L(r.OprocentowanieWSkaliRoku()),
                       L(r.Kapitalizacja()),
                       L(r.KwotaMinimalna()),
                       L(r.KwotaMaksymalna()),
                       L(r.WymaganeKontoOsobisteWTymBanku()),
                       L(r.MozliwoscWczesniejszegoZerwaniaLokaty()),
                       T(r.WarunkiWczesniejszegoZerwaniaLokaty()),
                       L(r.HarmonogramDodanyPrzezUzytkownika()),
                       T(r.PozostaleInformacje()),
                       L(r.IloscOkresowKapitalizacji()),
                       L(r.DataDodaniaModyfikacji()),
                       L(r.Zmiany())}
        .join(QLatin1Char('|'));
}

// Every record of a list, one line each; with `pominId`, the records of those ids are left out.
template <class T>
QStringList Linie(const TLista<T>& lista, const std::set<int>& pominId = {}) {
    // The list's order is kept, so equal line lists mean equal records in equal order. Ids in
    // pominId are left out on both sides of a comparison.
    QStringList w;
    for (const auto& r : lista)
        if (!pominId.count(r->Id())) w << Opis(*r);
    return w;
}

// Adds 40 expenses and 15 incomes to the base fixture's data. It provides the comparison against a
// freshly opened copy and the steps the sequences are built from.
class Przeladowanie : public TTestZapisu {
protected:
    void SetUp() override {
        TTestZapisu::SetUp();
        // The program's connection is closed so the inserts go straight into the file, then
        // reopened so the new rows are loaded.
        db.reset();
        // More expenses and incomes: equal moments (the id decides), dates with seconds, texts
        // that are NULL, empty or not, and rows stored out of date order.
        QStringList w;
        // Expenses get ids 10–49. Every fifth (i % 5 == 0) shares 2014-08-20 10:00, so ids decide
        // their order. Example: i = 1 gives id 11, category 2, amount 1.75, date 2014-08-11
        // 09:15:30, comment '' (i % 3 == 1), and no standing order and no attachment.
        for (int i = 0; i < 40; ++i)
            w << QStringLiteral("(%1,%2,%3,%4,'%5',%6,%7,%8,%9)")
                     .arg(10 + i)
                     .arg(1 + i % 2)
                     .arg(L(1.25 * i + 0.5))
                     .arg(1 + i % 2)
                     .arg(i % 5 == 0   ? QStringLiteral("2014-08-20 10:00")
                          : i % 5 == 1 ? QStringLiteral("2014-08-%1 09:15:30").arg(10 + i % 17)
                                       : QStringLiteral("2014-0%1-%2 18:45").arg(6 + i % 3).arg(10 + i % 13))
                     .arg(1 + i % 2)
                     .arg(i % 3 == 0 ? QStringLiteral("NULL") : i % 3 == 1 ? QStringLiteral("''") : QStringLiteral("'opis %1'").arg(i))
                     .arg(i % 4 == 0 ? 1 : 0)
                     .arg(i % 7 == 0 ? QStringLiteral("'plik.pdf'") : QStringLiteral("NULL"));
        Sql(QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                           "Komentarz, ZlecenieStale, Zalacznik) VALUES ") +
            w.join(QLatin1Char(',')) + QLatin1Char(';'));
        QStringList p;
        // Incomes get ids 10–24. Every fourth shares 2014-07-01 08:00, and odd ones have a NULL
        // comment. Example: i = 5 gives id 15, category 2, 105, 2014-06-06 08:00.
        for (int i = 0; i < 15; ++i)
            p << QStringLiteral("(%1,%2,%3,1,'%4',%5,%6,0)")
                     .arg(10 + i)
                     .arg(1 + i % 2)
                     .arg(L(100.0 + i))
                     .arg(i % 4 == 0 ? QStringLiteral("2014-07-01 08:00") : QStringLiteral("2014-0%1-0%2 08:00").arg(5 + i % 4).arg(1 + i % 9))
                     .arg(1 + i % 2)
                     .arg(i % 2 ? QStringLiteral("NULL") : QStringLiteral("'wpływ %1'").arg(i));
        Sql(QStringLiteral("INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                           "Komentarz, ZlecenieStale) VALUES ") +
            p.join(QLatin1Char(',')) + QLatin1Char(';'));
        // Reopened here so the list holds the rows just inserted.
        db = Otworz();
        ASSERT_TRUE(db);
    }

public:
    // The steps of the sequences below use these.
    using TTestZapisu::db;
    using TTestZapisu::K;
    using TTestZapisu::NowyWydatek;
    using TTestZapisu::PoId;
    using TTestZapisu::Sql;
    using bazatestowa::TTestBazy::fDialogi;

    // What a freshly opened object reads from the file now: opened on a copy, so that opening
    // writes nothing into the file under test.
    std::unique_ptr<TProjektDB> Swiezy() {
        // The counter gives each copy a new name. QFile::copy does not overwrite an existing file,
        // so a reused name would make the copy fail.
        const QString kopia = Sciezka(QStringLiteral("kopia%1.dat").arg(++fKopie));
        EXPECT_TRUE(QFile::copy(Sciezka(), kopia));
        return Otworz(kopia);
    }

    // Every list without unsaved changes equals the fresh one; a list with unsaved changes
    // equals it apart from its changed records.
    void PorownajZeSwiezym(const std::string& gdzie) {
        SCOPED_TRACE(gdzie);
        auto swiezy = Swiezy();
        ASSERT_TRUE(swiezy);
        TKolekcjeDanych& s = *swiezy->Kolekcje();
        TKolekcjeDanych& k = K();
        // Changed records are left out only when the list's unsaved flag is set. Without the flag
        // every record, marked or not, must equal the fresh load.
        auto porownaj = [&](const auto& nasza, const auto& ich, TTabele t, const char* nazwa) {
            std::set<int> zmienione;
            if (k.ZmienionoINiezapisano(t))
                for (const auto& r : nasza)
                    if (r->Zmiany() != BezZmian) zmienione.insert(r->Id());
            EXPECT_EQ(Linie(nasza, zmienione), Linie(ich, zmienione)) << nazwa;
        };
        porownaj(k.Wydatki(), s.Wydatki(), Wydatki, "Wydatki");
        porownaj(k.Przychody(), s.Przychody(), Przychody, "Przychody");
        porownaj(k.Oszczednosci(), s.Oszczednosci(), Oszczednosci, "Oszczednosci");
        porownaj(k.HistoriaPrzelewow(), s.HistoriaPrzelewow(), HistoriaPrzelewow, "HistoriaPrzelewow");
        porownaj(k.StanyOszczednosci(), s.StanyOszczednosci(), StanyOszczednosci, "StanyOszczednosci");
        porownaj(k.Osoby(), s.Osoby(), Osoby, "Osoby");
        porownaj(k.KategorieWydatki(), s.KategorieWydatki(), Kategorie_Wydatki, "KategorieWydatki");
        porownaj(k.KategoriePrzychody(), s.KategoriePrzychody(), Kategorie_Przychody, "KategoriePrzychody");
        porownaj(k.KategorieOszczednosci(), s.KategorieOszczednosci(), Kategorie_Oszczednosci, "KategorieOszczednosci");
        porownaj(k.ZleceniaStaleWydatki(), s.ZleceniaStaleWydatki(), ZleceniaStaleWydatki, "ZleceniaStaleWydatki");
        porownaj(k.ZleceniaStalePrzychody(), s.ZleceniaStalePrzychody(), ZleceniaStalePrzychody, "ZleceniaStalePrzychody");
        // The history list is paired with the flag HistoriaZlecenStalychWydatki.
        porownaj(k.HistoriaZlecenStalych(), s.HistoriaZlecenStalych(), HistoriaZlecenStalychWydatki,
                 "HistoriaZlecenStalych");
        porownaj(k.Plany(), s.Plany(), Plany, "Plany");
        porownaj(k.Ograniczenia(), s.Ograniczenia(), Ograniczenia, "Ograniczenia");
        porownaj(k.Lokaty(), s.Lokaty(), Lokaty, "Lokaty");
        porownaj(k.HarmonogramyLokatBankowych(), s.HarmonogramyLokatBankowych(), HarmonogramyLokatBankowych,
                 "HarmonogramyLokatBankowych");
        // The gains from deposits waiting to become incomes are derived from the lists, and must
        // agree too.
        EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod(), s.ZyskiZLokatDoDodaniaJakoPrzychod());
    }

    // The save command with automatic saving, then the comparison.
    void Zapisz(TTabele t) {
        db->ZapiszTabele(t);
        PorownajZeSwiezym("after saving table " + std::to_string(static_cast<int>(t)));
    }

    // Records a non-fatal failure and returns null when the id is missing; every caller checks the
    // pointer before use.
    template <class T>
    T* Znajdz(TLista<T>& l, int id) {
        T* r = PoId(l, id);
        EXPECT_TRUE(r) << "no record " << id;
        return r;
    }
    // Sets amount and comment, marks the record changed and flags the list unsaved. A record
    // already marked Dodano keeps that mark, so it is still inserted rather than updated.
    void ZmienWydatek(int id, double ile, const QString& opis = QStringLiteral("zmiana")) {
        TWydatek* w = Znajdz(K().Wydatki(), id);
        if (!w) return;
        w->SetIle(ile);
        w->SetKomentarz(opis);
        if (w->Zmiany() != Dodano) w->SetZmiany(Zmieniono);
        K().SetZmienionoINiezapisanoWydatki(true);
    }
    void UsunWydatek(int id) {
        // The record stays in the list marked Usunieto until a save removes it. The list is
        // flagged even when the id is not found.
        if (TWydatek* w = Znajdz(K().Wydatki(), id)) w->SetZmiany(Usunieto);
        K().SetZmienionoINiezapisanoWydatki(true);
    }
    void NowyPrzychod(int id, double ile, TDateTime data) {
        // Inserted at the list's top, marked Dodano, with the list flagged unsaved.
        K().Przychody().Insert(0, std::make_unique<TPrzychod>(id, 1, ile, 1, data, 1, QStringLiteral("nowy"), Dodano, false));
        K().SetZmienionoINiezapisanoPrzychody(true);
    }

    int fKopie = 0;
    // Starts at −1 until a sequence step stores an id in it.
    int fOznaczony = -1;  // a record a sequence comes back to
};

// Like the other file's helper, but with seconds.
TDateTime D(int r, int m, int d, int g = 0, int mi = 0, int s = 0) { return TDateTime::Z(r, m, d, g, mi, s); }

// A named list of steps. PrintTo lets gtest print a case by its name.
struct PrzypadekPrzeladowania {
    const char* nazwa;
    std::vector<std::function<void(Przeladowanie&)>> kroki;
};
void PrintTo(const PrzypadekPrzeladowania& p, std::ostream* os) { *os << p.nazwa; }

class Sekwencje : public Przeladowanie, public ::testing::WithParamInterface<PrzypadekPrzeladowania> {};

using Krok = std::function<void(Przeladowanie&)>;
// Each factory returns a step that saves one table and then compares every list with a fresh load.
Krok ZapiszWydatki() { return [](Przeladowanie& t) { t.Zapisz(Wydatki); }; }
Krok ZapiszPrzychody() { return [](Przeladowanie& t) { t.Zapisz(Przychody); }; }

const PrzypadekPrzeladowania kSekwencje[] = {
    {"ChangesAddsAndDeletesOverSeveralSaves",
     {[](Przeladowanie& t) {
          t.ZmienWydatek(12, 12.3456, QStringLiteral("a;b'c\"d|e"));  // stored rounded and cleaned
          t.UsunWydatek(20);
          // Seconds in the date test that they survive the save and place the row right among the
          // equal-minute rows.
          t.NowyWydatek(5000, 7.005, 1, 1, 1, QStringLiteral("nowy"))->SetData(D(2014, 8, 20, 10, 0, 45));
          // Older than every other row, so with the newest-first order this record belongs at the
          // list's end.
          t.NowyWydatek(5001, 1.0)->SetData(D(2013, 1, 1));
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) {
          t.ZmienWydatek(30, 99.99, QString());
          t.NowyWydatek(5002, 3.0)->SetData(D(2014, 8, 20, 10, 0));  // the same minute as others
          t.UsunWydatek(1);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) { t.NowyPrzychod(7000, 55.555, D(2014, 6, 12, 8, 0)); },
      ZapiszPrzychody(),
      [](Przeladowanie& t) { t.ZmienWydatek(31, 1.0); },
      ZapiszWydatki()}},
    {"UnsavedListWaitsWhileOthersAreSaved",
     {[](Przeladowanie& t) { t.ZmienWydatek(15, 15.15); },
      [](Przeladowanie& t) { t.NowyPrzychod(7000, 10.0, D(2014, 9, 1, 7, 30)); },
      ZapiszPrzychody(),  // expenses keep their unsaved change
      [](Przeladowanie& t) { t.UsunWydatek(16); },
      ZapiszWydatki()}},
    {"ListsResortedByQueries",
     {[](Przeladowanie& t) { t.K().PobierzNazwyMiesiecyZKolekcji(Wydatki); },  // oldest first
      [](Przeladowanie& t) { t.ZmienWydatek(11, 11.0); },
      ZapiszWydatki(),
      [](Przeladowanie& t) {
          // Both lists are reordered in memory by amount. The reloads that follow must bring back
          // the loaders' order.
          t.K().PosortujWydatkiPoKwocieMalejaco();
          t.K().PosortujPrzychodyPoKwocieMalejaco();
          t.ZmienWydatek(12, 1000.0);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) { t.K().PobierzWspolnaListeMiesiecyPrzychodowIWydatkow(); },
      ZapiszPrzychody()}},
    {"ListsThatNeedNoRowButTheirOrderOrTheirRecords",
     {[](Przeladowanie& t) {
          t.K().PobierzNazwyMiesiecyZKolekcji(Przychody);  // incomes oldest first, nothing else
          t.ZmienWydatek(40, 40.0);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) {
          // An income only in memory, nothing marked: a full reload drops it.
          t.K().Przychody().Insert(3, std::make_unique<TPrzychod>(9999, 1, 1.0, 1, D(2014, 1, 1), 1, QString(), BezZmian,
                                                                  false));
          t.ZmienWydatek(41, 41.0);
      },
      ZapiszWydatki()}},
    {"RecordsMovedByNewAndDeletedRowsThenChangedUnmarked",
     {[](Przeladowanie& t) {
          // A new expense one minute newer than a record with no other record in between.
          auto& l = t.K().Wydatki();
          // Searches for the first record with more than two minutes to the record above it. A new
          // expense one minute newer then lands directly above it, with nothing in between.
          int i = 1;
          while (i + 1 < l.Count() && !(l[i - 1]->Data().Wartosc() > l[i]->Data().DodajDni(2.0 / 1440).Wartosc())) ++i;
          t.fOznaczony = l[i]->Id();
          // 1.0 / 1440 of a day is one minute.
          const TDateTime data = l[i]->Data().DodajDni(1.0 / 1440);
          t.NowyWydatek(5000, 50.0)->SetData(data);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) { t.Znajdz(t.K().Wydatki(), t.fOznaczony)->SetIle(-7.0); },
      ZapiszPrzychody(),
      [](Przeladowanie& t) { t.Znajdz(t.K().Wydatki(), t.fOznaczony)->SetKomentarz(QStringLiteral("po cichu")); },
      ZapiszPrzychody(),
      [](Przeladowanie& t) {
          // And one whose place moves up as a row before it goes.
          t.fOznaczony = t.K().Wydatki()[10]->Id();
          t.UsunWydatek(t.K().Wydatki()[4]->Id());
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) { t.Znajdz(t.K().Wydatki(), t.fOznaczony)->SetIle(-8.0); },
      ZapiszPrzychody()}},
    {"RecordsChangedInMemoryWithoutMarks",
     {[](Przeladowanie& t) {
          // Nothing marks these: a full reload would still bring them back as the file holds them.
          t.K().Wydatki()[3]->SetIle(-1.0);
          // The list is not flagged for these changes, so the comparison after the next save
          // expects each of them undone.
          t.K().Przychody()[2]->SetKomentarz(QStringLiteral("po cichu"));
          // A change mark set on a list that has no unsaved flag.
          t.K().Wydatki()[5]->SetZmiany(Zmieniono);
          // Removing from the list deletes no row, so the fresh load still has it.
          t.K().Wydatki().Delete(7);
          t.K().Przychody().Add(std::make_unique<TPrzychod>(9999, 1, 1.0, 1, D(2014, 1, 1), 1, QString(), BezZmian, false));
          // Only this call flags the expenses, so the following save is the one that must put
          // everything right.
          t.ZmienWydatek(13, 13.0);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) { t.K().Wydatki()[0]->SetData(D(2001, 1, 1)); },
      ZapiszPrzychody()}},
    {"WritesOfAnotherConnection",
     {[](Przeladowanie& t) {
          // These writes bypass the program entirely. The next reload must pick up the changed,
          // added and deleted rows.
          t.Sql(QStringLiteral("UPDATE Wydatki SET Ile = 4321, Komentarz = 'obcy' WHERE Id = 14;"
                               "INSERT INTO Przychody (IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                               "ZlecenieStale) VALUES (2, 77, 1, '2014-09-30 12:00', 1, 0);"
                               "DELETE FROM Wydatki WHERE Id = 2;"));
          t.ZmienWydatek(15, 15.0);
      },
      ZapiszWydatki()}},
    {"WritesOnTheProgramsConnectionOutsideTheSavers",
     {[](Przeladowanie& t) {
          // Goes through the program's own connection but not through its savers.
          t.db->DataBase().Wykonaj(QStringLiteral("UPDATE Wydatki SET Ile = 1234 WHERE Id = 17;"));
          t.ZmienWydatek(18, 18.0);
      },
      ZapiszWydatki(),
      [](Przeladowanie& t) {
          // A statement list the savers did not build.
          t.db->WykonajListePolecen({QStringLiteral("UPDATE \"Przychody\" SET \"Ile\"=5 WHERE \"Id\"=11;"),
                                     QStringLiteral("DELETE FROM \"Wydatki\" WHERE \"Id\"=19;")});
          t.NowyPrzychod(7000, 1.0, D(2014, 9, 2));
      },
      ZapiszPrzychody(),
      [](Przeladowanie& t) { t.ZmienWydatek(21, 21.0); },
      ZapiszWydatki()}},
    {"TriggerWritesRowsNoStatementNames",
     {[](Przeladowanie& t) {
          // Saving an income fires the trigger, which changes expense 22. The comparison after the
          // income save therefore expects that expense's amount one higher.
          t.db->DataBase().Wykonaj(QStringLiteral(
              "CREATE TRIGGER przy_przychodzie AFTER INSERT ON Przychody BEGIN "
              "UPDATE Wydatki SET Ile = Ile + 1 WHERE Id = 22; END;"));
          t.NowyPrzychod(7000, 1.0, D(2014, 9, 3));
      },
      ZapiszPrzychody(),
      [](Przeladowanie& t) { t.NowyPrzychod(7001, 2.0, D(2014, 9, 4)); },
      ZapiszPrzychody()}},
    {"TableReplacedWithoutChangingRows",
     {[](Przeladowanie& t) {
          // Rows copied by CREATE TABLE ... AS and a dropped table count as no changed rows.
          t.db->DataBase().Wykonaj(QStringLiteral(
              "PRAGMA legacy_alter_table = ON; CREATE TABLE WydatkiNowe AS SELECT * FROM Wydatki WHERE Id <> 23; "
              "DROP TABLE Wydatki; "
              "ALTER TABLE WydatkiNowe RENAME TO Wydatki;"));
          t.ZmienWydatek(24, 24.0);
      },
      ZapiszWydatki()}},
    {"SaveWithAKeptBackRecord",
     {[](Przeladowanie& t) {
          // A new category not yet saved: the expense using it stays unsaved, the others go.
          t.K().KategorieWydatki().Add(std::make_unique<TKategoriaWydatki>(900, QStringLiteral("Nowa"), false, Dodano, 9u));
          t.K().SetZmienionoINiezapisanoKategorieWydatki(true);
          t.ZmienWydatek(25, 25.0);
          t.Znajdz(t.K().Wydatki(), 25)->SetIdKategoriaWydatki(900);
          t.ZmienWydatek(26, 26.0);
          t.NowyWydatek(5000, 5.0, 900);
      },
      ZapiszWydatki(),
      ZapiszWydatki()}},
    {"ReloadsRequestedByOtherParts",
     {[](Przeladowanie& t) {
          // The calls other parts of the program make directly. The expense is saved, the flag is
          // cleared by hand, and one table is refreshed while another is reloaded. Everything is
          // then reset and loaded from empty, comparing after each stage.
          t.ZmienWydatek(27, 27.0);
          t.db->ZapiszZawartoscKolekcjiDoBazy(Wydatki);
          t.K().SetZmienionoINiezapisanoWydatki(false);
          t.db->OdswiezZawartoscKolekcji(Wydatki);
          t.db->WczytajDaneZTabeliDoKolekcji(Przychody);
          t.PorownajZeSwiezym("after the reloads");
          t.db->ZresetujKolekcje();
          // Pusta as the table loads every table.
          t.db->WczytajDaneZTabelDoKolekcji(Pusta);
      },
      [](Przeladowanie& t) { t.PorownajZeSwiezym("after reset and reload"); }}},
};

}  // namespace

TEST_P(Sekwencje, ListsEqualAFreshLoadAfterEverySave) {
    for (const auto& krok : GetParam().kroki) {
        krok(*this);
        // A fatal assertion inside a step returns only from that lambda. Checking here keeps later
        // steps from running on a state that already failed.
        if (HasFatalFailure()) return;
    }
}

// Each instance is named by its case's nazwa.
INSTANTIATE_TEST_SUITE_P(Przeladowanie, Sekwencje, ::testing::ValuesIn(kSekwencje),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The point of it all: a save of one expense keeps every other record as it was and reads only
// the row written, whose values are those the file holds.
TEST_F(Przeladowanie, SaveKeepsTheRecordsItDidNotWrite) {
    // Pointers to every expense except 12 are kept. The same objects must still be in the list
    // after the save, so the rows were not read again.
    std::vector<const TWydatek*> przed;
    for (const auto& w : K().Wydatki())
        if (w->Id() != 12) przed.push_back(w.get());
    // Saving expenses must not replace the income objects.
    const TPrzychod* przychod = K().Przychody()[0];
    ZmienWydatek(12, 12.3456, QStringLiteral("x;y"));
    TWydatek* nowy = NowyWydatek(5000, 1.0);
    db->ZapiszTabele(Wydatki);

    std::vector<const TWydatek*> po;
    for (const auto& w : K().Wydatki())
        if (w->Id() != 12 && w->Id() <= 49) po.push_back(w.get());
    std::sort(przed.begin(), przed.end());
    std::sort(po.begin(), po.end());
    EXPECT_EQ(po, przed);
    EXPECT_EQ(K().Przychody()[0], przychod);
    const TWydatek* w12 = PoId(K().Wydatki(), 12);
    ASSERT_TRUE(w12);
    // 12.3456 is stored with two decimals, 12.35, and "x;y" comes back as "xy".
    EXPECT_EQ(w12->Ile(), 12.35);
    EXPECT_EQ(w12->Komentarz(), QStringLiteral("xy"));
    EXPECT_EQ(w12->Zmiany(), BezZmian);
    // The new row has the id SQLite gave it, not the temporary one.
    EXPECT_FALSE(PoId(K().Wydatki(), 5000));
    // The id 50 follows the highest existing id 49.
    EXPECT_EQ(K().Wydatki()[0]->Id(), 50);
    Q_UNUSED(nowy);
    PorownajZeSwiezym("after the save");
}

// Loading reads dates of the stored form on a short way: it must give exactly what the general
// reader gives, and leave everything else to it.
TEST(DatyBazy, ShortFormGivesTheGeneralReadersValueBitForBit) {
    // 14 years × 12 months × 31 days × 5 times give 26 040 texts. Impossible dates such as 31
    // April must be rejected by both readers alike.
    int sprawdzone = 0;
    for (int rok : {1, 4, 100, 1582, 1600, 1899, 1900, 1999, 2000, 2014, 2024, 2100, 2400, 9999})
        for (int miesiac = 1; miesiac <= 12; ++miesiac)
            for (int dzien = 1; dzien <= 31; ++dzien)
                for (int minuty : {0, 1, 59, 60 * 12 + 30, 60 * 23 + 59}) {
                    const QByteArray t = QStringLiteral("%1-%2-%3 %4:%5")
                                             .arg(rok, 4, 10, QLatin1Char('0'))
                                             .arg(miesiac, 2, 10, QLatin1Char('0'))
                                             .arg(dzien, 2, 10, QLatin1Char('0'))
                                             .arg(minuty / 60, 2, 10, QLatin1Char('0'))
                                             .arg(minuty % 60, 2, 10, QLatin1Char('0'))
                                             .toLatin1();
                    TDateTime ogolny, krotki;
                    const bool ok = TDateTime::CzytajTekstBazy(t.constData(), static_cast<int>(t.size()), ogolny);
                    ASSERT_EQ(datybazy::CzytajKrotka(t.constData(), static_cast<int>(t.size()), krotki), ok) << t.constData();
                    if (!ok) continue;
                    // Equal bit patterns are stricter than ==, so the short way must produce
                    // exactly the same double.
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(krotki.Wartosc()), std::bit_cast<std::uint64_t>(ogolny.Wartosc()))
                        << t.constData();
                    ++sprawdzone;
                }
    // If both readers accept every real day, 14 × 365 + 5 leap days (years 4, 1600, 2000, 2024,
    // 2400) = 5115 days. Times 5 that is 25 575, just above the 25 550 bound.
    EXPECT_GT(sprawdzone, 14 * 365 * 5);
    // Other forms and malformed texts: the short way declines, the general reader decides.
    for (const char* t : {"2014-09-16", "2014-09-16 08:05:00", "2014-09-16T08:05", " 2014-09-16 08:05", "2014-9-16 08:05",
                          "2014-09-16 24:00", "2014-09-16 08:60", "0000-01-01 00:00", "2014-02-29 00:00", "2014-13-01 00:00",
                          "2014-09-16 08:0x", "2014/09/16 08:05"}) {
        // The short way takes only "yyyy-MM-dd HH:mm" with valid fields. Datybazy::Czytaj must
        // then give the general reader's verdict and value.
        TDateTime w;
        EXPECT_FALSE(datybazy::CzytajKrotka(t, static_cast<int>(std::strlen(t)), w)) << t;
        TDateTime a, b;
        const bool ogolny = TDateTime::CzytajTekstBazy(t, static_cast<int>(std::strlen(t)), a);
        EXPECT_EQ(datybazy::Czytaj(t, static_cast<int>(std::strlen(t)), b), ogolny) << t;
        if (ogolny) {
            EXPECT_EQ(b.Wartosc(), a.Wartosc()) << t;
        }
    }
}

// A large table is sorted by its keys rather than by comparisons: the order must still be the
// loaders' one, whatever the dates (equal ones, older than 1899, with seconds) and the ids.
TEST_F(Przeladowanie, LargeTableInTheLoadersOrder) {
    // 3000 expenses with ids from 100000 down by 7. Every eleventh is in 1850, and every
    // thirteenth not already in 1850 falls exactly on 1899-12-30 00:00. The rest are 2012-01-01
    // plus a scattered day, at 10:15, or 10:15:07 for i divisible by 3.
    db.reset();
    QStringList w;
    for (int i = 0; i < 3000; ++i) {
        // Example: i = 1 gives day 7919 % 900 = 719.
        const int dzien = (i * 7919) % 900;  // many equal days, in no order
        const QString data = i % 11 == 0   ? QStringLiteral("1850-03-%1 12:00").arg(1 + dzien % 28, 2, 10, QLatin1Char('0'))
                             : i % 13 == 0 ? QStringLiteral("1899-12-30 00:00")
                                           : TDateTime::Z(2012, 1, 1).DodajDni(dzien).Formatuj(QStringLiteral("yyyy-MM-dd")) +
                                                 (i % 3 ? QStringLiteral(" 10:15") : QStringLiteral(" 10:15:07"));
        w << QStringLiteral("(%1,1,1.5,1,'%2',1,NULL,0,NULL)").arg(100000 - 7 * i).arg(data);
    }
    Sql(QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                       "Komentarz, ZlecenieStale, Zalacznik) VALUES ") +
        w.join(QLatin1Char(',')) + QLatin1Char(';'));
    auto wKolejnosci = [this](const char* gdzie) {
        const auto& l = K().Wydatki();
        // 42 is the 40 expenses added in SetUp plus the base fixture's two.
        ASSERT_EQ(l.Count(), 3000 + 42) << gdzie;
        for (int i = 1; i < l.Count(); ++i) {
            const double a = l[i - 1]->Data().Wartosc(), b = l[i]->Data().Wartosc();
            // Newest first; equal dates put the higher id first.
            ASSERT_TRUE(a > b || (a == b && l[i - 1]->Id() > l[i]->Id())) << gdzie << " " << i;
        }
    };
    db = Otworz();
    wKolejnosci("rows stored in id order");
    // A save keeps that order with rows going in and out.
    {
        const auto& l = K().Wydatki();
        // The changed row is in the middle of the list and the deleted one near its top. The new
        // one lands among the 1850 rows.
        ZmienWydatek(l[1500]->Id(), 3.0);
        UsunWydatek(l[10]->Id());
        NowyWydatek(200000, 1.0)->SetData(TDateTime::Z(1850, 3, 5, 12, 0));
        db->ZapiszTabele(Wydatki);
        PorownajZeSwiezym("after the save");
    }
    // Rows stored in another order than their ids (a table whose ids are not its row numbers).
    db.reset();
    // Rows are copied in the order (Id × 7919) % 3001, so their storage order no longer follows
    // their ids.
    Sql(QStringLiteral("PRAGMA legacy_alter_table = ON; CREATE TABLE WydatkiNowe AS SELECT * FROM Wydatki ORDER BY "
                       "(Id * 7919) % 3001; DROP TABLE Wydatki; ALTER TABLE WydatkiNowe RENAME TO Wydatki;"));
    db = Otworz();
    wKolejnosci("rows stored out of id order");
}

// A large list of expenses with a few comments that repeat, as a household writes them.
static void WstawWydatkiZPowtorzeniami(Przeladowanie& t, int ile) {
    // Five comments cycle with i, NULL and empty text among them.
    static const char* const kKomentarze[] = {"'Biedronka'", "'Lidl'", "'czynsz'", "NULL", "''"};
    QStringList w;
    for (int i = 0; i < ile; ++i) {
        const int dzien = (i * 7919) % 900;  // in no order, many equal days
        // Example: i = 0 gives id 100, category 1, amount 1, time 10:10, and the first comment of
        // the table.
        w << QStringLiteral("(%1,%2,%3,1,'%4 10:%5',1,%6,0,NULL)")
                 .arg(100 + i)
                 .arg(1 + i % 2)
                 .arg(1 + i % 50)
                 .arg(TDateTime::Z(2012, 1, 1).DodajDni(dzien).Formatuj(QStringLiteral("yyyy-MM-dd")))
                 .arg(10 + i % 3)
                 .arg(QLatin1String(kKomentarze[i % 5]));
    }
    t.Sql(QStringLiteral("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                         "Komentarz, ZlecenieStale, Zalacznik) VALUES ") +
          w.join(QLatin1Char(',')) + QLatin1Char(';'));
}

// One row at a time, saved the way automatic saving does it (the save of the table, then the
// reload of that table alone), on a list large enough for the sorted load and the in-place
// reload: after each save the list equals a fresh load, and every record the save did not write
// is still the same object (nothing else was read again).
TEST_F(Przeladowanie, OneRowSavedAtATimeKeepsTheOtherRecordsAndEqualsAFreshLoad) {
    db.reset();
    WstawWydatkiZPowtorzeniami(*this, 3000);
    db = Otworz();
    ASSERT_TRUE(db);
    struct Przypadek {
        const char* nazwa;
        // Changes one row; returns the id of the record it changed or deleted (0: a new one).
        std::function<int(Przeladowanie&)> zmien;
    };
    // Each change returns the id it touched, so that record is left out of the objects that must
    // survive.
    const Przypadek przypadki[] = {
        {"add", [](Przeladowanie& t) { t.NowyWydatek(900000, 7.25, 1, 1, 1, QStringLiteral("Lidl")); return 0; }},
        {"change the amount", [](Przeladowanie& t) {
             const int id = t.K().Wydatki()[1500]->Id();
             t.ZmienWydatek(id, 3.5, QStringLiteral("Biedronka"));
             return id;
         }},
        {"change the date, the row moves", [](Przeladowanie& t) {
             TWydatek* w = t.K().Wydatki()[20];
             w->SetData(TDateTime::Z(2011, 6, 1, 9, 0));
             w->SetZmiany(Zmieniono);
             t.K().SetZmienionoINiezapisanoWydatki(true);
             return w->Id();
         }},
        {"delete", [](Przeladowanie& t) {
             const int id = t.K().Wydatki()[10]->Id();
             t.UsunWydatek(id);
             return id;
         }},
        {"add after a delete", [](Przeladowanie& t) { t.NowyWydatek(900001, 1.0); return 0; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int ile = K().Wydatki().Count();
        const int id = p.zmien(*this);
        // Records neither touched nor marked are collected; each must still be the same object
        // after the reload.
        std::vector<const TWydatek*> przed;
        for (const auto& w : K().Wydatki())
            if (w->Id() != id && w->Zmiany() == BezZmian) przed.push_back(w.get());
        // Save first, then clear the flag, then reload only this table.
        db->ZapiszZawartoscKolekcjiDoBazy(Wydatki);
        K().SetZmienionoINiezapisanoWydatki(false);
        db->WczytajDaneZTabeliDoKolekcji(Wydatki);

        // "add" and "add after a delete" expect one more record, and "delete" one fewer. The other
        // changes keep the count.
        EXPECT_EQ(K().Wydatki().Count(), ile + (std::string(p.nazwa).starts_with("add") ? 1 : 0) -
                                             (std::string(p.nazwa) == "delete" ? 1 : 0));
        std::vector<const TWydatek*> po;
        for (const auto& w : K().Wydatki()) po.push_back(w.get());
        std::sort(przed.begin(), przed.end());
        std::sort(po.begin(), po.end());
        // Both vectors are sorted, so std::includes tests that every kept object is still in the
        // list.
        EXPECT_TRUE(std::includes(po.begin(), po.end(), przed.begin(), przed.end()));
        PorownajZeSwiezym(p.nazwa);
        if (HasFatalFailure()) return;
    }
}

// Equal comments read from the file share one text.  Editing the comment of one record, or of a
// copy of it, changes that record alone; the reload after its save equals a fresh load; null
// and empty texts stay apart.
TEST_F(Przeladowanie, EqualCommentsShareOneTextAndStayIndependent) {
    db.reset();
    WstawWydatkiZPowtorzeniami(*this, 50);
    db = Otworz();
    ASSERT_TRUE(db);
    std::vector<TWydatek*> biedronka;
    for (const auto& w : K().Wydatki())
        if (w->Komentarz() == QStringLiteral("Biedronka")) biedronka.push_back(w.get());
    // Every fifth of the 50 rows carries the first comment, so 10 records share it.
    ASSERT_EQ(biedronka.size(), 10u);
    // Equal comments must share one stored text, not just compare equal.
    for (const TWydatek* w : biedronka) EXPECT_TRUE(w->KomentarzWspolny().TenSam(biedronka[0]->KomentarzWspolny()));

    // Editing a copy of a record must leave the original's shared text alone.
    TWydatek kopia = *biedronka[1];
    kopia.SetKomentarz(QStringLiteral("kopia"));
    EXPECT_EQ(biedronka[1]->Komentarz(), QStringLiteral("Biedronka"));

    // Editing one of the ten records changes only that record; the other nine keep the shared
    // text.
    biedronka[0]->SetKomentarz(QStringLiteral("Biedronka, zakupy na tydzień"));
    biedronka[0]->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoWydatki(true);
    for (std::size_t i = 1; i < biedronka.size(); ++i) EXPECT_EQ(biedronka[i]->Komentarz(), QStringLiteral("Biedronka"));
    EXPECT_EQ(kopia.Komentarz(), QStringLiteral("kopia"));
    Zapisz(Wydatki);

    // The record is built with a null comment.
    TWydatek w(1, 1, 1.0, 1, D(2014, 1, 1), 1, QString(), BezZmian, QString(), false);
    EXPECT_TRUE(w.Komentarz().isNull());
    // QString() and "" compare equal in Qt, so setting "" stores nothing and the comment stays
    // null.
    w.SetKomentarz(QStringLiteral(""));
    EXPECT_TRUE(w.Komentarz().isNull()) << "an equal value is not stored";
    // Built with "" rather than a null text, the comment and attachment stay non-null but empty.
    TWydatek pusty(1, 1, 1.0, 1, D(2014, 1, 1), 1, QStringLiteral(""), BezZmian, QStringLiteral(""), false);
    EXPECT_FALSE(pusty.Komentarz().isNull());
    EXPECT_FALSE(pusty.Zalacznik().isNull());
    EXPECT_TRUE(pusty.Komentarz().isEmpty());
}

namespace {

// The digest that tells a record changed in memory from its snapshot covers every field: a
// change of any one of them alone gives another digest.
TEST(SkrotRekordu, EveryFieldOfAnEntryChangesTheDigest) {
    // For each field, a copy is first checked to give the same digest as the original. Then that
    // one field is changed, and the digest must differ. Clearing the attachment to a null text
    // counts as a change too.
    const TDateTime data = TDateTime::Z(2014, 9, 16, 8, 5);
    const TWydatek wzor(7, 2, 12.5, 3, data, 4, QStringLiteral("obiad"), BezZmian, QStringLiteral("a.pdf"), false);
    const std::vector<std::pair<const char*, std::function<void(TWydatek&)>>> wydatki = {
        {"Id", [](TWydatek& w) { w.SetId(8); }},
        {"IdKategoriaWydatki", [](TWydatek& w) { w.SetIdKategoriaWydatki(5); }},
        {"Ile", [](TWydatek& w) { w.SetIle(12.51); }},
        {"IdKategoriaOszczednosci", [](TWydatek& w) { w.SetIdKategoriaOszczednosci(5); }},
        {"Data", [](TWydatek& w) { w.SetData(TDateTime::Z(2014, 9, 16, 8, 6)); }},
        {"IdOsoba", [](TWydatek& w) { w.SetIdOsoba(5); }},
        {"Komentarz", [](TWydatek& w) { w.SetKomentarz(QStringLiteral("obiad2")); }},
        {"Zalacznik", [](TWydatek& w) { w.SetZalacznik(QStringLiteral("b.pdf")); }},
        {"Zalacznik pusty", [](TWydatek& w) { w.SetZalacznik(QString()); }},
        {"ZlecenieStale", [](TWydatek& w) { w.SetZlecenieStale(true); }},
        {"Zmiany", [](TWydatek& w) { w.SetZmiany(Zmieniono); }},
    };
    for (const auto& [pole, zmien] : wydatki) {
        TWydatek w = wzor;
        EXPECT_EQ(SkrotRekordu(w), SkrotRekordu(wzor));
        zmien(w);
        EXPECT_NE(SkrotRekordu(w), SkrotRekordu(wzor)) << pole;
    }

    // The same check for incomes. Here the comment is changed from text to null.
    const TPrzychod wzorP(7, 2, 12.5, 3, data, 4, QStringLiteral("premia"), BezZmian, false);
    const std::vector<std::pair<const char*, std::function<void(TPrzychod&)>>> przychody = {
        {"Id", [](TPrzychod& p) { p.SetId(8); }},
        {"IdKategoriaPrzychody", [](TPrzychod& p) { p.SetIdKategoriaPrzychody(5); }},
        {"Ile", [](TPrzychod& p) { p.SetIle(12.51); }},
        {"IdKategoriaOszczednosci", [](TPrzychod& p) { p.SetIdKategoriaOszczednosci(5); }},
        {"Data", [](TPrzychod& p) { p.SetData(TDateTime::Z(2014, 9, 16, 8, 6)); }},
        {"IdOsoba", [](TPrzychod& p) { p.SetIdOsoba(5); }},
        {"Komentarz", [](TPrzychod& p) { p.SetKomentarz(QString()); }},
        {"ZlecenieStale", [](TPrzychod& p) { p.SetZlecenieStale(true); }},
        {"Zmiany", [](TPrzychod& p) { p.SetZmiany(Dodano); }},
    };
    for (const auto& [pole, zmien] : przychody) {
        TPrzychod p = wzorP;
        zmien(p);
        EXPECT_NE(SkrotRekordu(p), SkrotRekordu(wzorP)) << pole;
    }
}

}  // namespace
