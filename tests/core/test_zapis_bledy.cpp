// Saving under failure and hostile input: a statement SQLite refuses in the middle of a save,
// and free texts that try to break out of their SQL literal.

#include "ZapisTestowy.h"

#include "util/FunkcjeWspolne.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zapistestowy;

namespace {


// Fixture for saves that fail partway. PrzygotujZmiany queues three pending changes to expenses
// and installs a trigger that aborts one of them. SprawdzNicNieZmieniono then checks that the
// failure left no trace in either place: neither in the file nor in the in-memory marks.
class BledyZapisu : public TTestZapisu {
protected:
    // Expense 1 changed (the first statement), then two new ones; the trigger refuses the
    // amount 13, which is the second statement.
    void PrzygotujZmiany() {
        // Expense 1 exists in the file with 10.5, so setting 15.0 and Zmieniono queues an update
        // that runs before either insert.
        auto* w = Rekord(K().Wydatki(), 1);
        w->SetIle(15.0);
        w->SetZmiany(Zmieniono);
        // The ids 1005 and 1006 live only in memory: a successful save stores these rows as ids 3
        // and 4 (see the expected rows after the retry).
        NowyWydatek(1005, 13.0);
        NowyWydatek(1006, 22.0);
        // The trigger fires only on an insert with Ile = 13. The update of expense 1 has already
        // run when it aborts, so 1|10.5 can only still be in the file if the whole save is undone.
        Sql(QStringLiteral("CREATE TRIGGER blokada BEFORE INSERT ON Wydatki WHEN NEW.Ile = 13 "
                           "BEGIN SELECT RAISE(ABORT, 'blokada zapisu'); END;"));
    }
    // An empty StanOszczednosci shows that nothing derived from the expenses was written either.
    // The in-memory checks show the marks were not reset. Otherwise a retry would skip rows that
    // were never stored.
    void SprawdzNicNieZmieniono() {
        EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Ile FROM Wydatki ORDER BY Id")), (QStringList{"1|10.5", "2|200.0"}));
        EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM StanOszczednosci")), 0);
        EXPECT_TRUE(K().ZmienionoINiezapisanoWydatki());
        // Four rows are the two loaded from the file plus the two new ones. The ASSERTs stop the
        // test before a missing record would be dereferenced below.
        ASSERT_EQ(K().Wydatki().Count(), 4);
        EXPECT_EQ(Rekord(K().Wydatki(), 1)->Zmiany(), Zmieniono);
        EXPECT_EQ(Rekord(K().Wydatki(), 1)->Ile(), 15.0);
        ASSERT_TRUE(Rekord(K().Wydatki(), 1005));
        ASSERT_TRUE(Rekord(K().Wydatki(), 1006));
        EXPECT_EQ(Rekord(K().Wydatki(), 1005)->Zmiany(), Dodano);
        EXPECT_EQ(Rekord(K().Wydatki(), 1006)->Zmiany(), Dodano);
    }
};

// ZapiszTabele turns the database error into its result (Blad set, Zapisano clear, text in
// TekstBledu) rather than letting it escape. The text carries the trigger's own message after a
// fixed heading.
TEST_F(BledyZapisu, StatementRefusedMidSaveCommitsNothingAndLosesNothing) {
    PrzygotujZmiany();
    TWynikZapisuTabeli w = db->ZapiszTabele(Wydatki);
    EXPECT_TRUE(w.Blad);
    EXPECT_FALSE(w.Zapisano);
    const QString tekst = w.TekstBledu;
    EXPECT_TRUE(tekst.startsWith(U("Nie udało się zapisać zawartości tabeli \"Wydatki\" !!!\rPRZYCZYNA BŁĘDU:\r")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("blokada zapisu")));
    SprawdzNicNieZmieniono();

    // With the cause removed, saving again writes everything, each row once.
    Sql(QStringLiteral("DROP TRIGGER blokada;"));
    // Clears the dialogs recorded so far, so the Pusto check below covers only the retry.
    fDialogi.Wyczysc();
    // The retry must write the update once and each new row once. Four rows with ids 1 to 4 show
    // that nothing from the failed attempt is left over or stored twice.
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano);
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Wiersze(QStringLiteral("SELECT Id, Ile FROM Wydatki ORDER BY Id")),
              (QStringList{"1|15.0", "2|200.0", "3|13.0", "4|22.0"}));
    EXPECT_FALSE(K().ZmienionoINiezapisanoWydatki());
}

// Unlike ZapiszTabele, ZapiszZawartoscKolekcjiDoBazy throws EBladBazy with the same heading.
// ADD_FAILURE records a failure but lets the checks below still run if nothing is thrown.
TEST_F(BledyZapisu, TheSaveItselfRaisesWithoutABox) {
    PrzygotujZmiany();
    try {
        db->ZapiszZawartoscKolekcjiDoBazy(Wydatki);
        ADD_FAILURE() << "no error raised";
    } catch (const EBladBazy& e) {
        EXPECT_TRUE(e.Tekst().startsWith(U("Nie udało się zapisać zawartości tabeli \"Wydatki\" !!!\rPRZYCZYNA BŁĘDU:\r")));
    }
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();
    SprawdzNicNieZmieniono();
    // The connection is usable afterwards.
    Sql(QStringLiteral("DROP TRIGGER blokada;"));
    // On success this call returns an empty list of report lines. Four rows in the file show the
    // same connection still writes after the abort.
    EXPECT_TRUE(db->ZapiszZawartoscKolekcjiDoBazy(Wydatki).isEmpty());
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki")), 4);
}

// ---- hostile texts -----------------------------------------------------------------------------

struct WrogiTekst {
    // Used only as the test name suffix and in printed output, so it must be a valid gtest name.
    const char* nazwa;
    QString tekst;
};
// Prints only the name, so a failure message does not dump the whole QString, which is 10000
// characters long in one case.
void PrintTo(const WrogiTekst& w, std::ostream* os) { *os << w.nazwa; }

class WrogieTeksty : public TTestZapisu, public ::testing::WithParamInterface<WrogiTekst> {};

// Names of the tables in the file, compared before and after. Some differ from the TTabele names
// used for saving (ZleceniaStale, HistoriaZlecenStalych, HarmonogramyLokat). HistoriaPrzelewow is
// included although it has no save of its own below.
const char* const kTabeleDoPorownania[] = {"KategorieWydatkow", "KategoriePrzychodow", "KategorieOszczednosci",
                                           "Osoby", "Wydatki", "Przychody", "Oszczednosci", "HistoriaPrzelewow",
                                           "ZleceniaStale", "HistoriaZlecenStalych", "Plany", "Ograniczenia",
                                           "Lokaty", "HarmonogramyLokat"};

// Every free-text field gets the text; each table is saved; the file then holds the text without
// | ' " ; in exactly one new row per table, and every other row is as it was.
TEST_P(WrogieTeksty, StoredCleanedAndTouchNoOtherRow) {
    const QString t = GetParam().tekst;
    // The expected stored value comes from the shared helper, so every parameter's expectation
    // follows from that one function.
    const QString czysty = UsunZnakiSpecjalne(t);

    // The snapshot is taken before any change. ORDER BY Id puts the new row, with the highest id,
    // last, which the removeLast check below relies on.
    QMap<QString, QStringList> przed;
    for (const char* tabela : kTabeleDoPorownania)
        przed[QLatin1String(tabela)] = Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY Id").arg(QLatin1String(tabela)));

    TKolekcjeDanych& k = K();
    const TDateTime teraz = TDateTime::Teraz();
    // Each dictionary gets one new row with the temporary id 1001 and the hostile text in every
    // text field. Osoby takes it five times.
    k.KategorieWydatki().Dodaj(1001, t, false, Dodano, 9u);
    k.KategoriePrzychody().Dodaj(1001, t, false, Dodano, 9u);
    k.KategorieOszczednosci().Dodaj(1001, t, false, false, false, Dodano, 9u);
    k.Osoby().Dodaj(1001, t, t, t, t, t, false, Dodano, 9u);
    const TTabele slowniki[] = {Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci, Osoby};
    for (TTabele tab : slowniki) k.SetZmienionoINiezapisano(tab, true);
    // The entries added next point only at existing ids (1 and 3), so none of them is kept back
    // for an unsaved dictionary row.
    for (TTabele tab : slowniki) ASSERT_TRUE(db->ZapiszTabele(tab).Zapisano) << tab;

    // Inserted at index 0; the last check of the test reads Wydatki()[0] for this row.
    k.Wydatki().Insert(0, std::make_unique<TWydatek>(1001, 1, 1.0, 1, teraz, 1, t, Dodano, t, false));
    k.Przychody().Insert(0, std::make_unique<TPrzychod>(1001, 1, 1.0, 1, teraz, 1, t, Dodano, false));
    k.Oszczednosci().Dodaj(1001, 3, 1.0, teraz, t, toZwiekszenieDlugu, Dodano);
    k.HistoriaPrzelewow().Dodaj(1001, 1.0, 1, 3, teraz, t, Dodano);
    // Standing orders, their history and deposit schedules are built from an empty record through
    // setters rather than a constructor.
    auto* z = k.ZleceniaStaleWydatki().Dodaj();
    z->SetId(1001);
    z->SetIdKategorii(1);
    z->SetIdOszczednosci(1);
    z->SetNazwa(t);
    z->SetTypZleceniaStalego(0);
    z->SetCzestotliwosc(czCoMiesiac);
    z->SetZmiany(Dodano);
    auto* h = k.HistoriaZlecenStalych().Dodaj();
    h->SetId(1001);
    h->SetIdKategorii(1);
    h->SetIdZleceniaStalego(1);
    h->SetIdOszczednosci(1);
    h->SetIdOsoba(1);
    h->SetTypZleceniaStalego(0);
    h->SetCzestotliwosc(czCoMiesiac);
    h->SetKomentarz(t);
    h->SetZmiany(Dodano);
    k.Plany().Dodaj(1001, t, 1.0, 1, static_cast<std::int8_t>(0), teraz, t, Dodano);
    // Ograniczenia has no text field. It is saved only to show that its table also gains exactly
    // one row.
    k.Ograniczenia().Dodaj(3, 1.0, 12.0, static_cast<std::uint16_t>(2016), Dodano)->SetId(1001);
    k.Lokaty().Dodaj(1001, t, 1.0, teraz, static_cast<std::uint16_t>(1), static_cast<std::int8_t>(2), -1, false, Dodano);
    auto* o = k.HarmonogramyLokatBankowych().Dodaj();
    o->SetId(1001);
    o->SetBank(t);
    o->SetNazwaHarmonogramu(t);
    o->SetWarunkiWczesniejszegoZerwaniaLokaty(t);
    o->SetPozostaleInformacje(t);
    o->SetZmiany(Dodano);
    const TTabele wpisy[] = {Wydatki, Przychody, Oszczednosci, ZleceniaStaleWydatki, HistoriaZlecenStalychWydatki,
                             Plany, Ograniczenia, Lokaty, HarmonogramyLokatBankowych};
    for (TTabele tab : wpisy) k.SetZmienionoINiezapisano(tab, true);
    k.SetZmienionoINiezapisanoHistoriePrzelewow(true);  // written with the savings
    for (TTabele tab : wpisy) ASSERT_TRUE(db->ZapiszTabele(tab).Zapisano) << tab;
    EXPECT_TRUE(fDialogi.Pusto()) << fDialogi.Opis().toStdString();

    // Exactly one new row per table, and the old rows untouched.
    for (const char* tabela : kTabeleDoPorownania) {
        const QString n = QLatin1String(tabela);
        QStringList teraz = Wiersze(QStringLiteral("SELECT * FROM \"%1\" ORDER BY Id").arg(n));
        ASSERT_EQ(teraz.size(), przed[n].size() + 1) << tabela;
        teraz.removeLast();
        EXPECT_EQ(teraz, przed[n]) << tabela;
    }

    // Reads the newest row. When several columns are listed, the expected value is those columns
    // joined with '|'.
    auto ostatni = [&](const char* kolumny, const char* tabela) {
        return Wartosc(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY Id DESC LIMIT 1")
                           .arg(QLatin1String(kolumny), QLatin1String(tabela)));
    };
    // For example razy(2) with czysty "ab" gives "ab|ab". Because czysty contains no '|', the
    // joined form is unambiguous.
    auto razy = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << czysty;
        return l.join(QLatin1Char('|'));
    };
    EXPECT_EQ(ostatni("Opis", "KategorieWydatkow"), czysty);
    EXPECT_EQ(ostatni("Opis", "KategoriePrzychodow"), czysty);
    EXPECT_EQ(ostatni("Opis", "KategorieOszczednosci"), czysty);
    EXPECT_EQ(ostatni("Imie, Nazwisko, Pseudonim, Adres, Telefon", "Osoby"), razy(5));
    EXPECT_EQ(ostatni("Komentarz, Zalacznik", "Wydatki"), razy(2));
    EXPECT_EQ(ostatni("Komentarz", "Przychody"), czysty);
    EXPECT_EQ(ostatni("Komentarz", "Oszczednosci"), czysty);
    EXPECT_EQ(ostatni("Komentarz", "HistoriaPrzelewow"), czysty);
    EXPECT_EQ(ostatni("Nazwa", "ZleceniaStale"), czysty);
    EXPECT_EQ(ostatni("Komentarz", "HistoriaZlecenStalych"), czysty);
    EXPECT_EQ(ostatni("Nazwa, Komentarz", "Plany"), razy(2));
    EXPECT_EQ(ostatni("Nazwa", "Lokaty"), czysty);
    EXPECT_EQ(ostatni("Bank, Nazwa, WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje", "HarmonogramyLokat"),
              razy(4));
    // Read back into memory the same way.
    EXPECT_EQ(K().Wydatki()[0]->Komentarz(), czysty);
}

// The six texts cover quotes and separators, a literal-closing injection, a backslash before a
// quote, Polish letters, 10000 copies of one non-ASCII character ending in a quote and a comment
// marker, and CR/LF/tab.
INSTANTIATE_TEST_SUITE_P(
    Teksty, WrogieTeksty,
    ::testing::Values(WrogiTekst{"Cudzyslowy", QString::fromUtf8("O'Reilly; \"cytat\" | kreska")},
                      WrogiTekst{"Wstrzykniecie", QStringLiteral("'); DROP TABLE Wydatki; --")},
                      WrogiTekst{"WstrzykniecieBezApostrofu", QStringLiteral("\\' OR 1=1; DELETE FROM Osoby --")},
                      WrogiTekst{"PolskieLitery", QString::fromUtf8("Zażółć gęślą jaźń ŹŻĆŃĄŚŁĘÓ")},
                      WrogiTekst{"DlugiTekst", QString(10000, QChar(0x017C)) + QStringLiteral("';--")},
                      WrogiTekst{"WieleWierszy", QStringLiteral("wiersz 1\r\nwiersz 2\tkoniec")}),
    [](const ::testing::TestParamInfo<WrogiTekst>& i) { return std::string(i.param.nazwa); });

}  // namespace
