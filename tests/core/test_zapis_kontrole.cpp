// Checks while saving: records kept back for unsaved references or because they are in use,
// the report lines, the saved state of what was written, and the id repair after new persons
// and categories.

#include "ZapisTestowy.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace zapistestowy;

namespace {

// The first report line of a table save: a fixed prefix followed by the table's caption. In most
// expectations it comes first, but see the savings test where a kept-back message precedes it.
QString Naglowek(const char* caption) { return U("Przebieg zapisu dokonanych zmian w tabeli ") + U(caption); }

class KontroleZapisu : public TTestZapisu {};

TEST_F(KontroleZapisu, ExpenseWithUnsavedCategoryIsKeptBackAndWrittenOnceLater) {
    // Category 1004 is only in memory (Dodano). Expense 1005 refers to it, 1006 refers to the
    // saved category 1, and expense 1 gets an update.
    K().KategorieWydatki().Dodaj(1004, QStringLiteral("Zdrowie"), false, Dodano, 4u);
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    NowyWydatek(1005, 11.0, 1004);
    NowyWydatek(1006, 22.0, 1);
    auto* zmieniony = Rekord(K().Wydatki(), 1);
    zmieniony->SetIle(15.0);
    zmieniony->SetZmiany(Zmieniono);

    // Keeping a record back is not an error: Blad stays clear while Zapisano is false, and the
    // report holds the heading plus one explanation.
    TWynikZapisuTabeli w = db->ZapiszTabele(Wydatki);
    EXPECT_FALSE(w.Zapisano);
    EXPECT_FALSE(w.Blad);
    EXPECT_EQ(w.Raport, (QStringList{Naglowek("Wydatki"),
                                     U(" • Nie udało się w pełni zapisać tabeli Wydatki. Tabela ta korzysta z kategorii, "
                                       "które nie są zapisane w bazie lecz dodane do danych tymczasowych. Zapisz "
                                       "najpierw wszystkie zmodyfikowane kategorie. Upewnij się też, że lista osób "
                                       "jest zapisana.")}));
    // The data layer asks and shows nothing: the report is the window's to show.
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();

    // What was written is in its saved state; what was kept back keeps its state and id.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Ile FROM Wydatki ORDER BY Id")),
              (QStringList{"1|15.0", "2|200.0", "3|22.0"}));
    TWydatek* zatrzymany = Rekord(K().Wydatki(), 1005);
    ASSERT_TRUE(zatrzymany);
    EXPECT_EQ(zatrzymany->Zmiany(), Dodano);
    EXPECT_EQ(zatrzymany->IdKategoriaWydatki(), 1004);
    for (const auto& r : K().Wydatki()) {
        if (r.get() != zatrzymany) {
            EXPECT_EQ(r->Zmiany(), BezZmian) << r->Id();
        }
    }
    // The flag stays set because one record still waits to be written.
    EXPECT_TRUE(K().ZmienionoINiezapisanoWydatki());

    // Saving the category repairs the kept-back expense, which the next save writes.
    ASSERT_TRUE(db->ZapiszTabele(Kategorie_Wydatki).Zapisano);
    const int idKategorii = static_cast<int>(Liczba(QStringLiteral("SELECT Id FROM KategorieWydatkow WHERE Opis='Zdrowie'")));
    EXPECT_EQ(zatrzymany->IdKategoriaWydatki(), idKategorii);
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    // The fourth row is the formerly kept-back expense, now carrying the category's real id.
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Ile, IdKategoriaWydatki FROM Wydatki ORDER BY Id")),
              (QStringList{"15.0|1", "200.0|2", "22.0|1", QStringLiteral("11.0|%1").arg(idKategorii)}));
    EXPECT_FALSE(K().ZmienionoINiezapisanoWydatki());
}

TEST_F(KontroleZapisu, StandingOrdersAreWrittenWhateverTheDictionariesSay) {
    // The guards of standing orders and unsaved dictionaries belong to the window's command.
    K().SetZmienionoINiezapisanoKategoriePrzychody(true);
    Rekord(K().ZleceniaStaleWydatki(), 1)->SetZmiany(Usunieto);
    K().SetZmienionoINiezapisanoZleceniaStaleWydatki(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(ZleceniaStaleWydatki);
    EXPECT_FALSE(w.Przerwano);
    EXPECT_FALSE(w.Blad);
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
}

// ---- records in use are not deleted ----------------------------------------------------------

struct PrzypadekUzycia {
    // Used as the test name suffix.
    const char* nazwa;
    TTabele tabela;
    // Caption expected after the fixed prefix of the report heading.
    const char* caption;
    std::function<void(TKolekcjeDanych&)> przygotuj;  // marks the record deleted and makes it used
    const char* ileWPliku;                             // query counting the row in the file
    // The single explanation line expected after the heading.
    const char* komunikat;
};
// Prints only the name; the std::function member has no printable form.
void PrintTo(const PrzypadekUzycia& p, std::ostream* os) { *os << p.nazwa; }

class UsuwanieWUzyciu : public TTestZapisu, public ::testing::WithParamInterface<PrzypadekUzycia> {};

// Each case marks one referenced record Usunieto and saves its table. The report must be exactly
// heading plus message, and the row must still be in the file.
TEST_P(UsuwanieWUzyciu, ReportNamesTheUserAndTheRowStays) {
    const auto& p = GetParam();
    p.przygotuj(K());
    K().SetZmienionoINiezapisano(p.tabela, true);

    TWynikZapisuTabeli w = db->ZapiszTabele(p.tabela);
    EXPECT_EQ(w.Raport, (QStringList{Naglowek(p.caption), U(p.komunikat)}));
    EXPECT_EQ(Liczba(QString::fromUtf8(p.ileWPliku)), 1);
    // The refused deletion is undone in memory as well: no row of the list stays marked deleted,
    // and the table counts as saved unless other changes of it still wait.
    bool usuniety = false;
    bool inne = false;
    // The lambda is generic because each table's list has its own record type. It records whether
    // any row is still Usunieto and whether any row has another mark that is not BezZmian.
    K().NaLiscieTabeli(p.tabela, [&](const auto& lista) {
        for (const auto& r : lista) {
            if (r->Zmiany() == Usunieto) usuniety = true;
            else if (r->Zmiany() != BezZmian) inne = true;
        }
    });
    EXPECT_FALSE(usuniety);
    // In the cases below only the record being deleted is marked in its own list. So inne ends
    // false and the flag must be cleared, even though the save refused something.
    EXPECT_EQ(K().ZmienionoINiezapisano(p.tabela), inne);
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
}

// Some cases rely on references already in the fixture data (category 1 in expenses, income
// category 2, savings category 3, standing order 1). The others first point a referring record at
// the victim.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, UsuwanieWUzyciu,
    ::testing::Values(
        PrzypadekUzycia{"KategoriaWydatkowWWydatkach", Kategorie_Wydatki, "Kategorie wydatków",
                        [](TKolekcjeDanych& k) { Rekord(k.KategorieWydatki(), 1)->SetZmiany(Usunieto); },
                        "SELECT COUNT(*) FROM KategorieWydatkow WHERE Id=1",
                        " • Nie udało się usunąć \"Jedzenie\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o "
                        "takiej nazwie z tabeli \"Wydatki\". Możesz też wyłączyć widoczność tej pozycji w Kategorie "
                        "wydatków, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Jedzenie\" z listy."},
        PrzypadekUzycia{"KategoriaWydatkowWZleceniach", Kategorie_Wydatki, "Kategorie wydatków",
                        [](TKolekcjeDanych& k) {
                            // Standing order 2 is pointed at category 3, so the expected message
                            // names the standing-order list.
                            Rekord(k.ZleceniaStaleWydatki(), 2)->SetIdKategorii(3);
                            Rekord(k.KategorieWydatki(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieWydatkow WHERE Id=3",
                        " • Nie udało się usunąć \"Różne\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o "
                        "takiej nazwie kategori z listy zleceń stałych wydatków. Możesz też wyłączyć widoczność tej "
                        "pozycji w Kategorie wydatków, wówczas dodając nową pozycję do tabeli nie będzie można wybrać "
                        "\"Różne\" z listy."},
        PrzypadekUzycia{"KategoriaPrzychodowWPlanach", Kategorie_Przychody, "Kategorie przychodów",
                        [](TKolekcjeDanych& k) {
                            auto* p = Rekord(k.Plany(), 2);
                            // The plan's type is set to 1 together with its category. The
                            // expense-category plan case below sets only the category.
                            p->SetTypPlanu(1);
                            p->SetIdKategorii(3);
                            Rekord(k.KategoriePrzychody(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategoriePrzychodow WHERE Id=3",
                        " • Nie udało się usunąć \"Różne\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o "
                        "takiej nazwie kategori z listy planowanych przychodów. Możesz też wyłączyć widoczność tej "
                        "pozycji w Kategorie przychodów, wówczas dodając nową pozycję do tabeli nie będzie można "
                        "wybrać \"Różne\" z listy."},
        PrzypadekUzycia{"KategoriaOszczednosciWPrzelewach", Kategorie_Oszczednosci, "Kategorie oszczędności",
                        [](TKolekcjeDanych& k) {
                            // Category 4 is the target (TO) of transfer 2. A later case uses the
                            // source (FROM) field and expects the same message.
                            Rekord(k.HistoriaPrzelewow(), 2)->SetIdKategoriaOszczednosciTO(4);
                            Rekord(k.KategorieOszczednosci(), 4)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Id=4",
                        " • Nie udało się usunąć \"Stara\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o "
                        "takiej nazwie z tabeli \"Historia przelewów oszczędności\". Możesz też wyłączyć widoczność tej "
                        "pozycji w Kategorie oszczędności, wówczas dodając nową pozycję do tabeli nie będzie można "
                        "wybrać \"Stara\" z listy."},
        PrzypadekUzycia{"OsobaWHistoriiZlecen", Osoby, "Osoby",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.HistoriaZlecenStalych(), 1)->SetIdOsoba(3);
                            Rekord(k.Osoby(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Osoby WHERE Id=3",
                        " • Nie udało się usunąć \"Piotr Wiśniewski\" - pozycja jest w użyciu, usuń najpierw wszystkie "
                        "pozycje używające tej osoby z tabeli \"Historia zleceń stałych - wydatki\"/\"Historia zleceń "
                        "stałych - przychody\". Możesz też zmienić osobie \"Piotr Wiśniewski\" imię lub nazwisko na "
                        "zakładce \"Osoby\"."},
        PrzypadekUzycia{"OszczednoscWZleceniach", Oszczednosci, "Oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.ZleceniaStalePrzychody(), 3)->SetIdOszczednosci(3);
                            Rekord(k.Oszczednosci(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Oszczednosci WHERE Id=3",
                        " • Nie udało się usunąć oszczędności \"Skarbonka\" - pozycja jest w użyciu, usuń najpierw "
                        "wszystkie pozycje o takiej kategori oszczędnośąci z listy \"Zlecenia stałe - przychody\"."},
        PrzypadekUzycia{"OsobaWPrzychodach", Osoby, "Osoby",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.Przychody(), 1)->SetIdOsoba(3);
                            // Both an income and an expense use person 3, yet the expected message
                            // names only "Przychody". The next case, with only the expense, names
                            // "Wydatki".
                            Rekord(k.Wydatki(), 1)->SetIdOsoba(3);
                            Rekord(k.Osoby(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Osoby WHERE Id=3",
                        " • Nie udało się usunąć \"Piotr Wiśniewski\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje używające tej osoby z tabeli \"Przychody\". Możesz też zmienić osobie \"Piotr Wiśniewski\" imię lub nazwisko na zakładce \"Osoby\"."},
        PrzypadekUzycia{"OsobaWWydatkach", Osoby, "Osoby",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.Wydatki(), 1)->SetIdOsoba(3);
                            Rekord(k.Osoby(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Osoby WHERE Id=3",
                        " • Nie udało się usunąć \"Piotr Wiśniewski\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje używające tej osoby z tabeli \"Wydatki\". Możesz też zmienić osobie \"Piotr Wiśniewski\" imię lub nazwisko na zakładce \"Osoby\"."},
        PrzypadekUzycia{"KategoriaWydatkowWPlanach", Kategorie_Wydatki, "Kategorie wydatków",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.Plany(), 2)->SetIdKategorii(3);
                            Rekord(k.KategorieWydatki(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieWydatkow WHERE Id=3",
                        " • Nie udało się usunąć \"Różne\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie kategori z listy planowanych wydatków. Możesz też wyłączyć widoczność tej pozycji w Kategorie wydatków, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Różne\" z listy."},
        PrzypadekUzycia{"KategoriaPrzychodowWPrzychodach", Kategorie_Przychody, "Kategorie przychodów",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.KategoriePrzychody(), 2)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategoriePrzychodow WHERE Id=2",
                        " • Nie udało się usunąć \"Premia\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Przychody\". Możesz też wyłączyć widoczność tej pozycji w Kategorie przychodów, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Premia\" z listy."},
        PrzypadekUzycia{"KategoriaPrzychodowWZleceniach", Kategorie_Przychody, "Kategorie przychodów",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.ZleceniaStalePrzychody(), 3)->SetIdKategorii(3);
                            Rekord(k.KategoriePrzychody(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategoriePrzychodow WHERE Id=3",
                        " • Nie udało się usunąć \"Różne\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie kategori z listy zleceń stałych przychodów. Możesz też wyłączyć widoczność tej pozycji w Kategorie przychodów, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Różne\" z listy."},
        PrzypadekUzycia{"KategoriaOszczednosciWOszczednosciach", Kategorie_Oszczednosci, "Kategorie oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.KategorieOszczednosci(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Id=3",
                        " • Nie udało się usunąć \"Skarbonka\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Oszczędności\". Możesz też wyłączyć widoczność tej pozycji w Kategorie oszczędności, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Skarbonka\" z listy."},
        PrzypadekUzycia{"KategoriaOszczednosciWPrzychodach", Kategorie_Oszczednosci, "Kategorie oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.Przychody(), 2)->SetIdKategoriaOszczednosci(4);
                            // As with persons: income and expense both use category 4, and only
                            // "Przychody" is named.
                            Rekord(k.Wydatki(), 2)->SetIdKategoriaOszczednosci(4);
                            Rekord(k.KategorieOszczednosci(), 4)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Id=4",
                        " • Nie udało się usunąć \"Stara\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Przychody\". Możesz też wyłączyć widoczność tej pozycji w Kategorie oszczędności, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Stara\" z listy."},
        PrzypadekUzycia{"KategoriaOszczednosciWWydatkach", Kategorie_Oszczednosci, "Kategorie oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.Wydatki(), 2)->SetIdKategoriaOszczednosci(4);
                            Rekord(k.KategorieOszczednosci(), 4)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Id=4",
                        " • Nie udało się usunąć \"Stara\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Wydatki\". Możesz też wyłączyć widoczność tej pozycji w Kategorie oszczędności, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Stara\" z listy."},
        PrzypadekUzycia{"KategoriaOszczednosciWPrzelewachZ", Kategorie_Oszczednosci, "Kategorie oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.HistoriaPrzelewow(), 2)->SetIdKategoriaOszczednosciFROM(4);
                            Rekord(k.KategorieOszczednosci(), 4)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Id=4",
                        " • Nie udało się usunąć \"Stara\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Historia przelewów oszczędności\". Możesz też wyłączyć widoczność tej pozycji w Kategorie oszczędności, wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"Stara\" z listy."},
        PrzypadekUzycia{"OszczednoscWZleceniachWydatkow", Oszczednosci, "Oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.ZleceniaStaleWydatki(), 2)->SetIdOszczednosci(3);
                            Rekord(k.Oszczednosci(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Oszczednosci WHERE Id=3",
                        " • Nie udało się usunąć oszczędności \"Skarbonka\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej kategori oszczędnośąci z listy \"Zlecenia stałe - wydatki\"."},
        PrzypadekUzycia{"OszczednoscWHistoriiZlecen", Oszczednosci, "Oszczędności",
                        [](TKolekcjeDanych& k) {
                            Rekord(k.HistoriaZlecenStalych(), 1)->SetIdOszczednosci(3);
                            Rekord(k.Oszczednosci(), 3)->SetZmiany(Usunieto);
                        },
                        "SELECT COUNT(*) FROM Oszczednosci WHERE Id=3",
                        " • Nie udało się usunąć oszczędności \"Skarbonka\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej kategori oszczędnośąci z listy \"Historia zleceń stałych - wydatki\"/\"Historia zleceń stałych - przychody\"."},
        PrzypadekUzycia{"ZlecenieWHistorii", ZleceniaStaleWydatki, "Zlecenia stałe - wydatki",
                        [](TKolekcjeDanych& k) { Rekord(k.ZleceniaStaleWydatki(), 1)->SetZmiany(Usunieto); },
                        "SELECT COUNT(*) FROM ZleceniaStale WHERE Id=1",
                        " • Nie udało się usunąć \"Czynsz\" - zlecenie stałe jest w użyciu, usuń najpierw wszystkie "
                        "pozycje o takiej nazwie z tabeli \"Historia zleceń stałych - wydatki\". Możesz też wyłączyć "
                        "aktywność tego zlecenia stałego w tabeli \"Historia zleceń stałych - wydatki\", wówczas "
                        "zlecenie stałe \"Czynsz\" będzie wyłączone, stanie się nieaktywne."}),
    [](const ::testing::TestParamInfo<PrzypadekUzycia>& i) { return std::string(i.param.nazwa); });

// Each reference of an expense or an income is checked: an unsaved category, savings category
// or person keeps the entry back.
TEST_F(KontroleZapisu, EntryPointingAtAnyUnsavedDictionaryRowIsKeptBack) {
    // Each case points a new expense and a new income at the unsaved id 1005 through one kind of
    // reference.
    struct TPrzypadek {
        const char* nazwa;
        std::function<void(TWydatek&, TPrzychod&)> wskaz;
    };
    const TPrzypadek przypadki[] = {
        {"kategoria", [](TWydatek& w, TPrzychod& p) { w.SetIdKategoriaWydatki(1005); p.SetIdKategoriaPrzychody(1005); }},
        {"kategoria oszczędności",
         [](TWydatek& w, TPrzychod& p) { w.SetIdKategoriaOszczednosci(1005); p.SetIdKategoriaOszczednosci(1005); }},
        {"osoba", [](TWydatek& w, TPrzychod& p) { w.SetIdOsoba(1005); p.SetIdOsoba(1005); }},
    };
    // A row with id 1005, marked Dodano and never saved during this test, is added to each
    // dictionary that the entries can reference.
    K().KategorieWydatki().Dodaj(1005, QStringLiteral("Nowa"), false, Dodano, 9u);
    K().KategoriePrzychody().Dodaj(1005, QStringLiteral("Nowa"), false, Dodano, 9u);
    K().KategorieOszczednosci().Dodaj(1005, QStringLiteral("Nowa"), false, true, false, Dodano, 9u);
    K().Osoby().Dodaj(1005, QStringLiteral("Ewa"), QStringLiteral("Lis"), QString(), QString(), QString(), false, Dodano, 9u);
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TWydatek* w = NowyWydatek(1010, 9.0);
        TPrzychod* d = K().Przychody().Insert(
            0, std::make_unique<TPrzychod>(1011, 1, 9.0, 1, TDateTime::Teraz(), 1, QString(), Dodano, false));
        p.wskaz(*w, *d);
        // ZapiszZawartoscKolekcjiDoBazy is called directly and returns the report lines; the same
        // kept-back message is expected whichever reference is unsaved.
        EXPECT_EQ(db->ZapiszZawartoscKolekcjiDoBazy(Wydatki),
                  (QStringList{Naglowek("Wydatki"),
                               U(" • Nie udało się w pełni zapisać tabeli Wydatki. Tabela ta korzysta z kategorii, które "
                                 "nie są zapisane w bazie lecz dodane do danych tymczasowych. Zapisz najpierw wszystkie "
                                 "zmodyfikowane kategorie. Upewnij się też, że lista osób jest zapisana.")}));
        // The income report is heading plus one line; its text is not compared here.
        EXPECT_EQ(db->ZapiszZawartoscKolekcjiDoBazy(Przychody).size(), 2);
        EXPECT_EQ(Liczba(QStringLiteral("SELECT (SELECT COUNT(*) FROM Wydatki WHERE Ile=9) + "
                                        "(SELECT COUNT(*) FROM Przychody WHERE Ile=9)")),
                  0);
        ASSERT_TRUE(Rekord(K().Wydatki(), 1010));
        EXPECT_EQ(Rekord(K().Wydatki(), 1010)->Zmiany(), Dodano);
        // Removes the pending entries (ids 1010 and 1011) from memory, so the next case starts
        // without them and can reuse the same ids.
        std::erase_if(K().Wydatki().Elementy(), [](const auto& r) { return r->Id() >= 1010; });
        std::erase_if(K().Przychody().Elementy(), [](const auto& r) { return r->Id() >= 1010; });
    }
}

// A category in use stays in the file and comes back in memory as the file holds it (its edit
// before the deletion, refused with it, too); the unused one goes; the table is saved.
TEST_F(KontroleZapisu, CategoryInUseComesBackInMemory) {
    Rekord(K().KategorieWydatki(), 1)->SetOpis(QStringLiteral("Zmieniona"));
    Rekord(K().KategorieWydatki(), 1)->SetZmiany(Usunieto);
    // Category 3 has no users, so its deletion goes through while category 1's is refused.
    Rekord(K().KategorieWydatki(), 3)->SetZmiany(Usunieto);  // unused: goes
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    const TWynikZapisuTabeli w = db->ZapiszTabele(Kategorie_Wydatki);
    EXPECT_FALSE(w.Raport.isEmpty());
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id FROM KategorieWydatkow ORDER BY Id")), (QStringList{"1", "2"}));
    ASSERT_TRUE(Rekord(K().KategorieWydatki(), 1));
    EXPECT_EQ(Rekord(K().KategorieWydatki(), 1)->Zmiany(), BezZmian);
    // Compared with the file's value rather than a literal, so the check holds whatever the
    // fixture names category 1. The edit to "Zmieniona" must be gone.
    EXPECT_EQ(Rekord(K().KategorieWydatki(), 1)->Opis(),
              Wiersze(QStringLiteral("SELECT Opis FROM KategorieWydatkow WHERE Id = 1")).value(0));
    EXPECT_EQ(Rekord(K().KategorieWydatki(), 3), nullptr);
    // The flag is cleared even though the report is not empty: nothing of this table waits any
    // more.
    EXPECT_FALSE(K().ZmienionoINiezapisanoKategorieWydatki());
}

// ---- table-level conditions --------------------------------------------------------------------

TEST_F(KontroleZapisu, SavingsWithoutAnEntryThatCanPayWriteNothing) {
    // Both deletions and a new transfer are queued. Afterwards the three savings rows and two
    // transfers are all still in the file, so the refusal covers the whole save, the transfer
    // included.
    Rekord(K().Oszczednosci(), 1)->SetZmiany(Usunieto);
    Rekord(K().Oszczednosci(), 2)->SetZmiany(Usunieto);
    K().HistoriaPrzelewow().Dodaj(1003, 1.0, 1, 3, TDateTime::Teraz(), QString(), Dodano);
    K().SetZmienionoINiezapisanoOszczednosci(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(Oszczednosci);
    EXPECT_EQ(w.Raport,
              (QStringList{Naglowek("Oszczędności"),
                           U(" • Nie udało się w pełni zapisać tabeli \"Oszczędności\". Tabela musi posiadać co najmniej "
                             "jedną oszczędność z możliwością zapłaty. Inaczej nie będzie można dodawać wydatków do "
                             "programu ponieważ nie będzie z czego odejmować wpisanej kwoty !")}));
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Oszczednosci")), 3);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM HistoriaPrzelewow")), 2);
}

// A new savings entry points at the unsaved category 1005 while entry 1 is updated. The kept-back
// line comes before the heading, the update of entry 1 is written and marked BezZmian, and 1004
// stays Dodano.
TEST_F(KontroleZapisu, SavingsEntryWithUnsavedCategoryMessageComesBeforeTheHeading) {
    K().KategorieOszczednosci().Dodaj(1005, QStringLiteral("Konto"), false, true, false, Dodano, 5u);
    K().Oszczednosci().Dodaj(1004, 1005, 1.0, TDateTime::Teraz(), QString(), toZwiekszenieDlugu, Dodano);
    auto* o = Rekord(K().Oszczednosci(), 1);
    o->SetIle(99.0);
    o->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoOszczednosci(true);
    K().SetZmienionoINiezapisanoKategorieOszczednosci(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(Oszczednosci);
    EXPECT_EQ(w.Raport, (QStringList{U(" • Nie udało się w pełni zapisać tabeli Oszczednosci. Tabela ta korzysta z "
                                       "kategorii, które nie są zapisane w bazie lecz dodane do danych tymczasowych. "
                                       "Zapisz najpierw wszystkie zmodyfikowane kategorie."),
                                     Naglowek("Oszczędności")}));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Ile FROM Oszczednosci WHERE Id=1")), QStringLiteral("99.0"));
    EXPECT_EQ(Rekord(K().Oszczednosci(), 1)->Zmiany(), BezZmian);
    ASSERT_TRUE(Rekord(K().Oszczednosci(), 1004));
    EXPECT_EQ(Rekord(K().Oszczednosci(), 1004)->Zmiany(), Dodano);
}

TEST_F(KontroleZapisu, StandingOrderUsingAnUnsavedSavingsEntryIsKeptBack) {
    // Savings entry 1004 exists only in memory, so a standing order using it cannot be written and
    // no 'Gaz' row appears.
    K().Oszczednosci().Dodaj(1004, 1, 1.0, TDateTime::Teraz(), QString(), toZwiekszenieDlugu, Dodano);
    auto* z = K().ZleceniaStaleWydatki().Dodaj();
    z->SetId(1005);
    z->SetIdKategorii(1);
    z->SetIdOszczednosci(1004);
    z->SetNazwa(QStringLiteral("Gaz"));
    z->SetCzestotliwosc(czCoMiesiac);
    z->SetTypZleceniaStalego(0);
    z->SetZmiany(Dodano);
    K().SetZmienionoINiezapisanoZleceniaStaleWydatki(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(ZleceniaStaleWydatki);
    EXPECT_EQ(w.Raport,
              (QStringList{Naglowek("Zlecenia stałe - wydatki"),
                           U(" • Nie udało się w pełni zapisać tabeli \"Zlecenia stałe - wydatki\". Tabela ta korzysta "
                             "z kategorii, które nie są zapisane w bazie lecz dodane do danych tymczasowych. Zapisz "
                             "najpierw wszystkie zmodyfikowane kategorie i/lub tabelę oszczędności.")}));
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM ZleceniaStale WHERE Nazwa='Gaz'")), 0);
}

TEST_F(KontroleZapisu, SavingsCategoriesNeedOneVisibleThatCanPay) {
    // Every savings category is given Usuniety and the Zmieniono mark. The table check refuses
    // this with two lines, one for visibility and one for visibility with payment, and no row with
    // Usuniety=1 reaches the file.
    for (auto& kat : K().KategorieOszczednosci()) {
        kat->SetUsuniety(true);
        kat->SetZmiany(Zmieniono);
    }
    K().SetZmienionoINiezapisanoKategorieOszczednosci(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(Kategorie_Oszczednosci);
    EXPECT_EQ(w.Raport,
              (QStringList{Naglowek("Kategorie oszczędności"),
                           U(" • Nie udało się w pełni zapisać tabeli \"Kategorie oszczędności\". Tabela musi posiadać "
                             "co najmniej jeden rekord lub co najmniej jedna z pozycji znajdujących się w tej tabeli "
                             "musi mieć włączoną Widoczność !"),
                           U(" • Nie udało się w pełni zapisać tabeli \"Kategorie oszczędności\". Tabela musi posiadać "
                             "co najmniej jeden rekord lub co najmniej jedna z pozycji znajdujących się w tej tabeli "
                             "musi mieć włączoną zarówno Widoczność jak i Możliwość zapłaty !")}));
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM KategorieOszczednosci WHERE Usuniety=1")), 0);
}

// ---- persons -----------------------------------------------------------------------------------------

TEST_F(KontroleZapisu, LaterNewPersonWithEmptySurnameStopsBothNewPersons) {
    K().Osoby().Dodaj(1004, QStringLiteral("Ewa"), QStringLiteral("Zielińska"), QString(), QString(), QString(), false,
                      Dodano, 9u);
    // Ola's surname is empty. The report shows "Ola " (first name, a space, the empty surname),
    // and neither new person is written, Ewa included: the count stays 3.
    K().Osoby().Dodaj(1005, QStringLiteral("Ola"), QString(), QString(), QString(), QString(), false, Dodano, 9u);
    K().SetZmienionoINiezapisanoOsoby(true);
    TWynikZapisuTabeli w = db->ZapiszTabele(Osoby);
    EXPECT_EQ(w.Raport, (QStringList{Naglowek("Osoby"), U(" • Nie udało się dodać osoby \"Ola \" do bazy - Imię i "
                                                          "Nazwisko nie może być puste.")}));
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Osoby")), 3);
}

TEST_F(KontroleZapisu, PersonsWrittenBeforeAFailedCheckAreNotWrittenAgain) {
    auto& osoby = K().Osoby();
    // After the two Insert(0) calls the order is Ewa 1004, Ola 1005, then 1, 2, 3. Piotr is
    // therefore last.
    osoby.Insert(0, std::make_unique<TOsoba>(1005, QStringLiteral("Ola"), QString(), QString(), QString(), QString(),
                                             false, Dodano, 9u));
    osoby.Insert(0, std::make_unique<TOsoba>(1004, QStringLiteral("Ewa"), QStringLiteral("Zielińska"), QString(),
                                             QString(), QString(), false, Dodano, 9u));
    auto* piotr = Rekord(osoby, 3);
    ASSERT_EQ(osoby.IndexOf(piotr), osoby.Count() - 1);  // visited first
    piotr->SetTelefon(QStringLiteral("555"));
    piotr->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoOsoby(true);

    TWynikZapisuTabeli w = db->ZapiszTabele(Osoby);
    // Piotr's phone update is written even though the check of the new persons then fails. Ewa and
    // Ola keep Dodano and the table stays flagged.
    EXPECT_EQ(w.Raport.size(), 2);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Telefon FROM Osoby WHERE Id=3")), QStringLiteral("555"));
    EXPECT_EQ(Rekord(osoby, 3)->Zmiany(), BezZmian);
    ASSERT_TRUE(Rekord(osoby, 1004));
    ASSERT_TRUE(Rekord(osoby, 1005));
    EXPECT_EQ(Rekord(osoby, 1004)->Zmiany(), Dodano);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOsoby());

    // Once Ola has a surname the retry succeeds. Ola gets id 4 and Ewa id 5, matching a walk from
    // the end of the list, and Piotr appears once.
    Rekord(osoby, 1005)->SetNazwisko(QStringLiteral("Lis"));
    ASSERT_TRUE(db->ZapiszTabele(Osoby).Zapisano);
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Imie, Telefon FROM Osoby ORDER BY Id")),
              (QStringList{"Jan|<NULL>", "Anna|123", "Piotr|555", "Ola|<NULL>", "Ewa|<NULL>"}));
}

TEST_F(KontroleZapisu, PersonWithTemporaryId5BecomesId12InUnsavedEntries) {
    // With the sequence at 11, the next AUTOINCREMENT id for Osoby is 12, so Ewa's temporary id 5
    // becomes 12.
    Sql(QStringLiteral("UPDATE sqlite_sequence SET seq = 11 WHERE name = 'Osoby';"));
    K().Osoby().Dodaj(5, QStringLiteral("Ewa"), QStringLiteral("Zielińska"), QString(), QString(), QString(), false,
                      Dodano, 9u);
    K().SetZmienionoINiezapisanoOsoby(true);
    TPrzychod* p = K().Przychody().Insert(
        0, std::make_unique<TPrzychod>(1011, 1, 5.0, 1, TDateTime::Teraz(), 5, QString(), Dodano, false));
    K().SetZmienionoINiezapisanoPrzychody(true);
    // A saved expense that happens to hold the temporary id stays as the file has it; a changed
    // one follows the new person like a new one.
    Sql(QStringLiteral("UPDATE Wydatki SET IdOsoba = 5 WHERE Id = 1;"));
    // Reloading gives expense 1 the value 5 from the file with the BezZmian mark, so it counts as
    // saved.
    db->OdswiezZawartoscKolekcji(Wydatki);
    TWydatek* zapisany = Rekord(K().Wydatki(), 1);
    TWydatek* zmieniony = Rekord(K().Wydatki(), 2);
    zmieniony->SetIdOsoba(5);
    zmieniony->SetZmiany(Zmieniono);
    TWydatek* w = NowyWydatek(1010, 9.0, 1, 1, 5);

    // Only pending records are repaired: the new expense, the new income and the changed expense
    // go from 5 to 12, while the saved expense keeps 5 and stays BezZmian.
    ASSERT_TRUE(db->ZapiszTabele(Osoby).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT Id FROM Osoby WHERE Imie='Ewa'")), 12);
    EXPECT_EQ(w->IdOsoba(), 12);
    EXPECT_EQ(p->IdOsoba(), 12);
    EXPECT_EQ(zmieniony->IdOsoba(), 12);
    EXPECT_EQ(w->Zmiany(), Dodano);
    EXPECT_EQ(zapisany->IdOsoba(), 5);
    EXPECT_EQ(zapisany->Zmiany(), BezZmian);

    // The following save of expenses writes 12 for the new expense.
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT IdOsoba FROM Wydatki WHERE Ile=9")), 12);
}

// A save refused by the table's own check leaves no entries of the previous save behind for the
// id repair that follows every save of persons or categories.
TEST_F(KontroleZapisu, RefusedSaveLeavesNoOldNewRowsForTheIdRepair) {
    // A first save of persons and of expense categories, each with a new row (temporary id 5).
    Sql(QStringLiteral("UPDATE sqlite_sequence SET seq = 11 WHERE name IN ('Osoby', 'KategorieWydatkow');"));
    K().Osoby().Dodaj(5, QStringLiteral("Ewa"), QStringLiteral("Zielińska"), QString(), QString(), QString(), false,
                      Dodano, 9u);
    K().SetZmienionoINiezapisanoOsoby(true);
    ASSERT_TRUE(db->ZapiszTabele(Osoby).Zapisano);
    K().KategorieWydatki().Dodaj(5, QStringLiteral("Hobby"), false, Dodano, 9u);
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    ASSERT_TRUE(db->ZapiszTabele(Kategorie_Wydatki).Zapisano);

    // An unsaved expense holding 5 as its person and category: no save of this run made rows
    // with temporary id 5 any more, so nothing may move it.
    TWydatek* w = NowyWydatek(1010, 9.0, 5, 1, 5);
    // Both second saves are refused by the check of the whole table (nothing visible).
    for (auto& o : K().Osoby()) db->ZmienWidocznoscKategorii(o->Id(), Osoby, true);
    K().SetZmienionoINiezapisanoOsoby(true);
    EXPECT_FALSE(db->ZapiszTabele(Osoby).Raport.isEmpty());
    for (auto& kat : K().KategorieWydatki()) db->ZmienWidocznoscKategorii(kat->Id(), Kategorie_Wydatki, true);
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    EXPECT_FALSE(db->ZapiszTabele(Kategorie_Wydatki).Raport.isEmpty());

    // The refused saves must not replay the earlier mapping from 5 to 12: the expense keeps 5 for
    // both references, and both records of new rows are empty.
    EXPECT_EQ(w->IdOsoba(), 5);
    EXPECT_EQ(w->IdKategoriaWydatki(), 5);
    EXPECT_TRUE(db->ZapisOsob().isEmpty());
    EXPECT_TRUE(db->ZapisKategoriWydatkow().isEmpty());
}

}  // namespace

namespace {

// A date the file cannot hold keeps its record back with a report line; the rest is written and
// the file still opens.
TEST_F(KontroleZapisu, DateOutsideYears1To9999IsRefusedAndTheFileStillOpens) {
    // Reopening the anonymous namespace joins the same one, so the KontroleZapisu fixture is still
    // in scope. Each pass checks both expenses and plans with one bad date.
    for (double dni : {-700000.0, 3000000.0}) {  // before the year 1, after the year 9999
        SCOPED_TRACE(dni);
        TWydatek* zly = NowyWydatek(1010, 9.0);
        zly->SetData(TDateTime(dni));
        NowyWydatek(1011, 7.0);
        TWynikZapisuTabeli w = db->ZapiszTabele(Wydatki);
        // Heading plus one refusal line. Expense 1011 with 7.0 is written; 1010 is not written and
        // stays Dodano.
        ASSERT_EQ(w.Raport.size(), 2);
        EXPECT_TRUE(w.Raport[1].contains(U("data jest niepoprawna"))) << w.Raport[1].toStdString();
        EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile=9")), 0);
        EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile=7")), 1);
        EXPECT_EQ(zly->Zmiany(), Dodano);

        auto* plan = K().Plany().Insert(0, std::make_unique<TPlan>(1012, QStringLiteral("Zły"), 1.0, 1, 0,
                                                                     TDateTime(dni), QString(), Dodano));
        K().SetZmienionoINiezapisanoPlany(true);
        EXPECT_FALSE(db->ZapiszTabele(Plany).Raport.isEmpty());
        EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Plany WHERE Nazwa='Zły'")), 0);
        EXPECT_EQ(plan->Zmiany(), Dodano);

        // Reopening through Otworz shows the file still opens, and no expense row was stored with
        // an empty or NULL date.
        db.reset();
        db = Otworz();
        ASSERT_TRUE(db);
        EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Data IS NULL OR Data = ''")), 0);
        // Removes the 7.0 row and reloads, so the second pass again expects exactly one such row.
        Sql(QStringLiteral("DELETE FROM Wydatki WHERE Ile=7;"));
        db->OdswiezZawartoscKolekcji(Wydatki);
    }
}

}  // namespace
