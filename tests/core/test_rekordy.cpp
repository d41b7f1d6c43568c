// Enumeration labels and the record classes: defaults, creation with arguments, setters and
// derived values.

#include "records/Rekordy.h"
#include "records/RekordyPlanowane.h"
#include "records/WlasneTypyDanych.h"

#include <gtest/gtest.h>

#include <ostream>

// These PrintTo overloads make gtest print QString and TDateTime values as readable text in
// failure messages. The QString one is declared inside Qt's namespace so that argument-dependent
// lookup finds it even when Qt is built with a namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

inline void PrintTo(const TDateTime& d, std::ostream* os) {
    *os << d.Formatuj(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString();
}

namespace {

// ---- labels ---------------------------------------------------------------------------------

TEST(EtykietyCzestotliwosci, WartosciIEtykiety) {
    // The map holds nine entries, keyed -1 for "Nigdy" and then 0 through 7. Each key is the
    // integer value of a frequency.
    const auto mapa = EtykietyCzestotliwosci();
    EXPECT_EQ(mapa.size(), 9);
    EXPECT_EQ(mapa.value(-1), QStringLiteral("Nigdy"));
    EXPECT_EQ(mapa.value(0), QStringLiteral("Codziennie"));
    EXPECT_EQ(mapa.value(1), QStringLiteral("Co tydzień"));
    EXPECT_EQ(mapa.value(2), QStringLiteral("Co miesiąc"));
    EXPECT_EQ(mapa.value(3), QStringLiteral("Co dwa miesiące"));
    EXPECT_EQ(mapa.value(4), QStringLiteral("Co kwartał"));
    EXPECT_EQ(mapa.value(5), QStringLiteral("Co pół roku"));
    EXPECT_EQ(mapa.value(6), QStringLiteral("Co rok"));
    EXPECT_EQ(mapa.value(7), QStringLiteral("Uruchamiane ręcznie"));
    // The label function given the enumerator must agree with map key 5, which ties czCoPolRoku to
    // the value 5.
    EXPECT_EQ(EtykietaCzestotliwosci(czCoPolRoku), QStringLiteral("Co pół roku"));
}

TEST(EtykietyCzestotliwosci, ListaDlaUzytkownikaBezNigdy) {
    // The list meant for the user leaves out "Nigdy", so it has eight entries. Index i holds the
    // label of value i; for example, at(5) is "Co pół roku", the same as map key 5.
    const QStringList lista = ListaEtykietCzestotliwosci();
    ASSERT_EQ(lista.size(), 8);
    EXPECT_EQ(lista.first(), QStringLiteral("Codziennie"));
    EXPECT_EQ(lista.at(5), QStringLiteral("Co pół roku"));
    EXPECT_EQ(lista.at(6), QStringLiteral("Co rok"));
    EXPECT_EQ(lista.last(), QStringLiteral("Uruchamiane ręcznie"));
    EXPECT_FALSE(lista.contains(QStringLiteral("Nigdy")));
}

// Each parameterised case pairs the label as typed with the frequency value the lookup should
// return.
struct TPrzypadekEtykiety {
    QString etykieta;
    int wartosc;
};
// Only the label is printed, so each instantiated case shows its input text in the test output.
void PrintTo(const TPrzypadekEtykiety& p, std::ostream* os) { *os << '"' << p.etykieta.toStdString() << '"'; }

class CzestotliwoscZEtykietyTest : public ::testing::TestWithParam<TPrzypadekEtykiety> {};

// The reverse lookup must ignore letter case, Polish letters included, and return -1 for any text
// it does not know.
TEST_P(CzestotliwoscZEtykietyTest, BezWzgleduNaWielkoscLiter) {
    EXPECT_EQ(CzestotliwoscZEtykiety(GetParam().etykieta), GetParam().wartosc);
}

// "Nigdy" returns -1, the same value as a miss, so the result alone cannot tell the two apart. "Co
// miesiac" without "ą" is a miss, which shows that only case is ignored and not diacritics. An
// empty string is also a miss.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CzestotliwoscZEtykietyTest,
    ::testing::Values(TPrzypadekEtykiety{QStringLiteral("Co miesiąc"), 2},
                      TPrzypadekEtykiety{QStringLiteral("CO MIESIĄC"), 2},
                      TPrzypadekEtykiety{QStringLiteral("co pół roku"), 5},
                      TPrzypadekEtykiety{QStringLiteral("uruchamiane RĘCZNIE"), 7},
                      TPrzypadekEtykiety{QStringLiteral("Codziennie"), 0},
                      TPrzypadekEtykiety{QStringLiteral("Nigdy"), -1},
                      TPrzypadekEtykiety{QStringLiteral("Co miesiac"), -1},  // no Polish letter
                      TPrzypadekEtykiety{QStringLiteral("co dwa tygodnie"), -1},
                      TPrzypadekEtykiety{QString(), -1}));

// There are two savings-type labels, keyed 1 and 2. The list form must hold exactly the same two
// texts as the map.
TEST(EtykietyTypuOszczednosci, MapaListaIOdczyt) {
    const auto mapa = EtykietyTypuOszczednosci();
    ASSERT_EQ(mapa.size(), 2);
    const QString l1 = mapa.value(1);
    const QString l2 = mapa.value(2);
    EXPECT_EQ(l1, QStringLiteral("Wydatek z tą oszczędnością spowoduje zwiększenie (-) długu (np. karta kredytowa)"));
    EXPECT_EQ(l2, QStringLiteral("Wydatek z tą oszczędnością spowoduje zmniejszenie (+) długu (spłata kredytów/rat)"));
    const QStringList lista = ListaEtykietTypuOszczednosci();
    EXPECT_EQ(lista.size(), 2);
    EXPECT_TRUE(lista.contains(l1));
    EXPECT_TRUE(lista.contains(l2));

    // The reverse lookup ignores case. Any unknown text, the empty string included, falls back to
    // toZwiekszenieDlugu, so a failed lookup reads the same as a correct match of the first label.
    EXPECT_EQ(TypOszczednosciZEtykiety(l2), toZmniejszenieDlugu);
    EXPECT_EQ(TypOszczednosciZEtykiety(l2.toUpper()), toZmniejszenieDlugu);
    EXPECT_EQ(TypOszczednosciZEtykiety(l1.toLower()), toZwiekszenieDlugu);
    EXPECT_EQ(TypOszczednosciZEtykiety(QStringLiteral("coś innego")), toZwiekszenieDlugu);
    EXPECT_EQ(TypOszczednosciZEtykiety(QString()), toZwiekszenieDlugu);
    EXPECT_EQ(EtykietaTypuOszczednosci(2), l2);
}

// The test pins the integer behind each enumerator. Renumbering or reordering any of them fails
// here.
TEST(Wyliczenia, WartosciZapisywaneWPliku) {
    EXPECT_EQ(static_cast<int>(Pusta), 7);
    EXPECT_EQ(static_cast<int>(GrupyKategorii), 19);
    EXPECT_EQ(static_cast<int>(HarmonogramyLokatBankowych), 18);
    EXPECT_EQ(static_cast<int>(BezZmian), 0);
    EXPECT_EQ(static_cast<int>(Zmieniono), 1);
    EXPECT_EQ(static_cast<int>(Dodano), 2);
    EXPECT_EQ(static_cast<int>(Usunieto), 3);
    EXPECT_EQ(static_cast<int>(tpoEdycja), 1);
    EXPECT_EQ(static_cast<int>(czNigdy), -1);
}

// ---- records --------------------------------------------------------------------------------

// Every record takes "now" from the program clock; the tests freeze it.
class RekordyTest : public ::testing::Test {
protected:
    // SetUp freezes the program clock, so every record built without a date gets exactly this
    // instant. TearDown restores the system clock so that later suites see real time. fTeraz is
    // the same instant built independently and includes the milliseconds, so any truncation of a
    // default date shows up as a mismatch.
    void SetUp() override { Zegar::UstawStaly(QDateTime(QDate(2014, 3, 5), QTime(17, 45, 12, 345))); }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }
    const TDateTime fTeraz = TDateTime::Z(2014, 3, 5, 17, 45, 12, 345);
};

// Entry records default to ids of -1, an amount of 0 and the frozen "now", and their change state
// starts as BezZmian.
TEST_F(RekordyTest, DomyslneRekordowWpisow) {
    const TWydatek w;
    EXPECT_EQ(w.Id(), -1);
    EXPECT_EQ(w.IdKategoriaWydatki(), -1);
    EXPECT_DOUBLE_EQ(w.Ile(), 0.0);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), -1);
    EXPECT_EQ(w.Data(), fTeraz);
    EXPECT_EQ(w.IdOsoba(), -1);
    EXPECT_TRUE(w.Komentarz().isEmpty());
    EXPECT_FALSE(w.ZlecenieStale());
    EXPECT_TRUE(w.Zalacznik().isEmpty());
    EXPECT_EQ(w.Zmiany(), BezZmian);

    const TPrzychod p;
    EXPECT_EQ(p.Id(), -1);
    EXPECT_EQ(p.IdKategoriaPrzychody(), -1);
    EXPECT_EQ(p.Data(), fTeraz);
    EXPECT_EQ(p.Zmiany(), BezZmian);

    const TOszczednosc o;
    EXPECT_EQ(o.Id(), -1);
    EXPECT_EQ(o.Data(), fTeraz);
    EXPECT_EQ(o.TypOszczednosci(), toZwiekszenieDlugu);
    // Unlike the weights of persons and categories, this weight defaults to 0.
    EXPECT_EQ(o.WagaIdKatOszczednosci(), 0u);
    EXPECT_FALSE(o.OszczednoscZTabeliLokaty());
    EXPECT_FALSE(o.IsReadOnly());

    const THistoriaPrzelewu h;
    EXPECT_EQ(h.Id(), -1);
    EXPECT_EQ(h.IdKategoriaOszczednosciFROM(), -1);
    EXPECT_EQ(h.IdKategoriaOszczednosciTO(), -1);
    EXPECT_EQ(h.Data(), fTeraz);

    const TStanOszczednosci s;
    EXPECT_EQ(s.Id(), -1);
    EXPECT_DOUBLE_EQ(s.Stan(), 0.0);
    EXPECT_EQ(s.Data(), fTeraz);
}

// A new person or category is hidden and sorts after every weighted one.
TEST_F(RekordyTest, DomyslneOsobIKategorii) {
    const TOsoba os;
    EXPECT_EQ(os.Id(), -1);
    EXPECT_TRUE(os.Usuniety());
    // 2147483647 is the largest signed 32-bit int. Read as unsigned, it lies above any weight
    // taken from a non-negative int.
    EXPECT_EQ(os.Waga(), 2147483647u);
    EXPECT_TRUE(os.Imie().isEmpty() && os.Nazwisko().isEmpty() && os.Telefon().isEmpty());
    EXPECT_EQ(os.Zmiany(), BezZmian);

    const TKategoriaWydatki kw;
    const TKategoriaPrzychody kp;
    // Both category kinds are checked through the base-class pointer, so these defaults must hold
    // for the shared accessors of TKategoria.
    for (const TKategoria* k : {static_cast<const TKategoria*>(&kw), static_cast<const TKategoria*>(&kp)}) {
        EXPECT_EQ(k->Id(), -1);
        EXPECT_TRUE(k->Opis().isEmpty());
        EXPECT_TRUE(k->Usuniety());
        EXPECT_EQ(k->Waga(), 2147483647u);
        EXPECT_EQ(k->Zmiany(), BezZmian);
    }

    const TKategoriaOszczednosci ko;
    EXPECT_EQ(ko.Id(), -1);
    EXPECT_TRUE(ko.Usuniety());
    EXPECT_FALSE(ko.MoznaZaplacic());
    EXPECT_FALSE(ko.CharakterDlugu());
    EXPECT_EQ(ko.Waga(), 2147483647u);
}

TEST_F(RekordyTest, TworzenieZArgumentamiZachowujeKazdy) {
    // A leap day with a time of day confirms that the date passes through the constructor
    // unchanged.
    const TDateTime d = TDateTime::Z(2012, 2, 29, 8, 30);
    // The argument order is id, expense category, amount, savings category, date, person, comment,
    // change state, attachment path, standing-order flag.
    const TWydatek w(15, 3, 12.5, 4, d, 2, QStringLiteral("obiad"), Dodano, QStringLiteral("/tmp/paragon.pdf"), true);
    EXPECT_EQ(w.Id(), 15);
    EXPECT_EQ(w.IdKategoriaWydatki(), 3);
    EXPECT_DOUBLE_EQ(w.Ile(), 12.5);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), 4);
    EXPECT_EQ(w.Data(), d);
    EXPECT_EQ(w.IdOsoba(), 2);
    EXPECT_EQ(w.Komentarz(), QStringLiteral("obiad"));
    EXPECT_EQ(w.Zmiany(), Dodano);
    EXPECT_EQ(w.Zalacznik(), QStringLiteral("/tmp/paragon.pdf"));
    EXPECT_TRUE(w.ZlecenieStale());

    // TPrzychod takes the same order as TWydatek without the attachment.
    const TPrzychod p(7, 1, 3000.0, 2, d, 1, QStringLiteral("pensja"), Zmieniono, true);
    EXPECT_EQ(p.IdKategoriaPrzychody(), 1);
    EXPECT_DOUBLE_EQ(p.Ile(), 3000.0);
    EXPECT_EQ(p.Zmiany(), Zmieniono);
    EXPECT_TRUE(p.ZlecenieStale());

    // The order is id, savings category, amount, date, comment, savings type, state. A negative
    // amount is kept as given.
    const TOszczednosc o(3, 9, -500.0, d, QStringLiteral("kredyt"), toZmniejszenieDlugu, Usunieto);
    EXPECT_EQ(o.IdKategoriaOszczednosci(), 9);
    EXPECT_DOUBLE_EQ(o.Ile(), -500.0);
    EXPECT_EQ(o.TypOszczednosci(), toZmniejszenieDlugu);
    EXPECT_EQ(o.Zmiany(), Usunieto);

    // The amount comes before the source and target savings category ids.
    const THistoriaPrzelewu h(4, 100.0, 1, 2, d, QStringLiteral("na konto"), Dodano);
    EXPECT_DOUBLE_EQ(h.Ile(), 100.0);
    EXPECT_EQ(h.IdKategoriaOszczednosciFROM(), 1);
    EXPECT_EQ(h.IdKategoriaOszczednosciTO(), 2);

    // The order is id, first name, surname, nickname, address, phone, hidden flag, change state,
    // weight.
    const TOsoba os(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("Janek"),
                    QStringLiteral("Łódź"), QStringLiteral("123"), false, Dodano, 5);
    EXPECT_EQ(os.Pseudonim(), QStringLiteral("Janek"));
    EXPECT_EQ(os.Adres(), QStringLiteral("Łódź"));
    EXPECT_FALSE(os.Usuniety());
    EXPECT_EQ(os.Waga(), 5u);
    EXPECT_EQ(os.Zmiany(), Dodano);

    // The two true flags come back as MoznaZaplacic and CharakterDlugu, and the last argument
    // comes back as the weight.
    const TKategoriaOszczednosci ko(2, QStringLiteral("Karta"), false, true, true, Zmieniono, 3);
    EXPECT_TRUE(ko.MoznaZaplacic());
    EXPECT_TRUE(ko.CharakterDlugu());
    EXPECT_EQ(ko.Waga(), 3u);
    EXPECT_EQ(ko.Zmiany(), Zmieniono);

    // The order is id, description, hidden flag, change state, weight.
    const TKategoriaWydatki kw(6, QStringLiteral("Jedzenie"), false, Dodano, 1);
    EXPECT_EQ(kw.Opis(), QStringLiteral("Jedzenie"));
    EXPECT_FALSE(kw.Usuniety());
}

// Setters store values but never decide the change state; that is the caller's business.
TEST_F(RekordyTest, SetteryNieRuszajaZmian) {
    // Setting the same amount (10.0) and then a different one (11.0) both leave BezZmian. The
    // value itself is still stored.
    TWydatek w(1, 1, 10.0, 1, fTeraz, 1, QString(), BezZmian, QString(), false);
    w.SetIle(10.0);
    w.SetIle(11.0);
    w.SetKomentarz(QStringLiteral("x"));
    w.SetData(fTeraz.DodajDni(1));
    w.SetIdKategoriaWydatki(2);
    w.SetZalacznik(QStringLiteral("a"));
    w.SetZlecenieStale(true);
    EXPECT_EQ(w.Zmiany(), BezZmian);
    EXPECT_DOUBLE_EQ(w.Ile(), 11.0);

    // A record already marked Dodano keeps that state after a setter, even one that zeroes the
    // amount.
    TWydatek dodany(1, 1, 10.0, 1, fTeraz, 1, QString(), Dodano, QString(), false);
    dodany.SetIle(0.0);
    EXPECT_EQ(dodany.Zmiany(), Dodano);

    TOsoba os;
    os.SetImie(QStringLiteral("Ala"));
    os.SetUsuniety(false);
    os.SetWaga(1);
    EXPECT_EQ(os.Zmiany(), BezZmian);

    TKategoriaOszczednosci ko;
    ko.SetMoznaZaplacic(true);
    ko.SetCharakterDlugu(true);
    EXPECT_EQ(ko.Zmiany(), BezZmian);

    // After SetKwota(-1.0), KwotaZmienna reads true; the test pins this for an amount of -1.
    TZlecenieStale z;
    z.SetKwota(-1.0);
    z.SetAktywne(true);
    EXPECT_EQ(z.Zmiany(), BezZmian);
    EXPECT_TRUE(z.KwotaZmienna());

    TLokata l;
    l.SetKwota(1000.0);
    l.SetAktywna(true);
    EXPECT_EQ(l.Zmiany(), BezZmian);
}

// A savings entry standing for a bank deposit is never saved.
TEST_F(RekordyTest, OszczednoscZLokatyZawszeBezZmian) {
    // While the deposit flag is set, Zmiany() reads BezZmian whatever was stored. SetZmiany still
    // stores its value, though: once the flag is cleared, the last stored state (Dodano) shows.
    TOszczednosc o;
    o.SetOszczednoscZTabeliLokaty(true);
    o.SetZmiany(Zmieniono);
    EXPECT_TRUE(o.IsReadOnly());
    EXPECT_EQ(o.Zmiany(), BezZmian);
    o.SetZmiany(Dodano);
    EXPECT_EQ(o.Zmiany(), BezZmian);
    o.SetOszczednoscZTabeliLokaty(false);
    EXPECT_EQ(o.Zmiany(), Dodano);
}

// Dzien drops the time of day (17:45 becomes midnight of the same date). Miesiac gives the Polish
// month name in lower case followed by the year, and Rok gives the year alone.
TEST_F(RekordyTest, PochodneDaty) {
    const TWydatek w(1, 1, 1.0, 1, TDateTime::Z(2014, 3, 5, 17, 45), 1, QString(), BezZmian, QString(), false);
    EXPECT_EQ(w.Dzien(), TDateTime::Z(2014, 3, 5));
    EXPECT_EQ(w.Miesiac(), QStringLiteral("marzec 2014"));
    EXPECT_EQ(w.Rok(), 2014);

    const TPrzychod p(1, 1, 1.0, 1, TDateTime::Z(2013, 10, 1), 1, QString(), BezZmian, false);
    EXPECT_EQ(p.Miesiac(), QStringLiteral("październik 2013"));
    EXPECT_EQ(p.Rok(), 2013);

    // At 23:59 on 31 January, Miesiac still reports January, so the time of day does not push the
    // label into the next month.
    const TStanOszczednosci s(1, 5.0, TDateTime::Z(2012, 1, 31, 23, 59), BezZmian);
    EXPECT_EQ(s.Miesiac(), QStringLiteral("styczeń 2012"));

    // An invalid date gives an empty month label.
    TOszczednosc o;
    o.SetData(TDateTime(1e10));
    EXPECT_EQ(o.Miesiac(), QString());
}

// Clear resets every field to its default and takes the date from the clock again. The result
// therefore equals the frozen fTeraz, not the year-2000 date it held before.
TEST_F(RekordyTest, ClearPrzywracaDomyslneZBiezacaData) {
    TWydatek w(5, 1, 10.0, 1, TDateTime::Z(2000, 1, 1), 1, QStringLiteral("x"), Zmieniono, QStringLiteral("z"), true);
    w.Clear();
    EXPECT_EQ(w.Id(), -1);
    EXPECT_EQ(w.Data(), fTeraz);
    EXPECT_EQ(w.Zmiany(), BezZmian);
    EXPECT_TRUE(w.Komentarz().isEmpty());

    // A cleared category becomes hidden again and gets the maximum weight, just like a new one.
    TKategoriaWydatki k(6, QStringLiteral("Jedzenie"), false, Dodano, 1);
    k.Clear();
    EXPECT_TRUE(k.Usuniety());
    EXPECT_EQ(k.Waga(), 2147483647u);
    EXPECT_EQ(k.Zmiany(), BezZmian);
}

TEST_F(RekordyTest, RekordyPlanowane) {
    // In a new standing order every reference id is 0, not -1; only Id itself is -1. Frequency and
    // type start at czNigdy and -1.
    const TZlecenieStale z;
    EXPECT_EQ(z.Id(), -1);
    EXPECT_EQ(z.IdKategorii(), 0);
    EXPECT_EQ(z.IdZleceniaStalego(), 0);
    EXPECT_EQ(z.IdOszczednosci(), 0);
    EXPECT_EQ(z.IdOsoba(), 0);
    EXPECT_EQ(z.Czestotliwosc(), czNigdy);
    EXPECT_EQ(z.TypZleceniaStalego(), -1);
    EXPECT_EQ(z.Data(), fTeraz);
    EXPECT_FALSE(z.Aktywne());
    EXPECT_DOUBLE_EQ(z.Kwota(), 0.0);

    const TPlan p;
    EXPECT_EQ(p.Id(), -1);
    EXPECT_EQ(p.IdKategorii(), -1);
    EXPECT_EQ(p.TypPlanu(), -1);
    EXPECT_FALSE(p.Wykonany());
    EXPECT_FALSE(p.DodanyDoKolekcji());
    EXPECT_EQ(p.Data(), fTeraz);

    const TOgraniczenie o;
    EXPECT_EQ(o.Id(), -1);
    EXPECT_EQ(o.IdKategoriiWydatku(), -1);
    // The default year comes from the frozen clock, so it is 2014 here.
    EXPECT_EQ(o.RokOgraniczenia(), 2014);
    EXPECT_EQ(o.Data(), fTeraz);
    // Even when built with arguments, Id stays -1, so none of these arguments sets it. Only the
    // year and the change state are checked.
    const TOgraniczenie o2(4, 300.0, 3600.0, 2015, Dodano);
    EXPECT_EQ(o2.Id(), -1);
    EXPECT_EQ(o2.RokOgraniczenia(), 2015);
    EXPECT_EQ(o2.Zmiany(), Dodano);

    const TLokata l;
    EXPECT_EQ(l.Id(), -1);
    EXPECT_EQ(l.JednostkaLokaty(), -1);
    EXPECT_EQ(l.IdHarmonogramLokaty(), -1);
    EXPECT_FALSE(l.Aktywna());
    EXPECT_EQ(l.DataRozpoczecia(), fTeraz);

    // The schedule keeps its own modification date, taken from the clock like the other defaults.
    const THarmonogramLokatyBankowej h;
    EXPECT_EQ(h.Id(), -1);
    EXPECT_EQ(h.JednostkaDepozytu(), -1);
    EXPECT_EQ(h.Kapitalizacja(), -1);
    EXPECT_EQ(h.DataDodaniaModyfikacji(), fTeraz);
    EXPECT_EQ(h.Zmiany(), BezZmian);
}

// ---- the column-title holder ----------------------------------------------------------------

TEST(TTabela, IleKolumn) {
    TTabela t;
    // IleKolumn answers the index of the last title, which is the count minus one. It is -1 with
    // no titles and 3 after four.
    EXPECT_EQ(t.IleKolumn(), -1);
    *t.TytulyKolumn() << QStringLiteral("Id") << QStringLiteral("Na co") << QStringLiteral("Ile")
                      << QStringLiteral("Kiedy");
    EXPECT_EQ(t.IleKolumn(), 3);

    // Clearing the original must leave the copy's titles intact, which proves that the copy does
    // not share the list.
    TTabela kopia = t;  // a deep copy
    t.Clear();
    EXPECT_EQ(t.IleKolumn(), -1);
    EXPECT_EQ(kopia.IleKolumn(), 3);

    // UsunListe leaves no list at all: the pointer is null and IleKolumn still answers -1.
    // WyczyscNazwyKolumn then provides an empty list, and one title gives index 0.
    kopia.UsunListe();
    EXPECT_EQ(kopia.TytulyKolumn(), nullptr);
    EXPECT_EQ(kopia.IleKolumn(), -1);
    kopia.WyczyscNazwyKolumn();
    ASSERT_NE(kopia.TytulyKolumn(), nullptr);
    kopia.TytulyKolumn()->append(QStringLiteral("Id"));
    EXPECT_EQ(kopia.IleKolumn(), 0);
}

}  // namespace
