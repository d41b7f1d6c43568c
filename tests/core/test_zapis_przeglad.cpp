// Saving when something goes wrong after the statements are in the file, and the renumbering of
// new categories whose descriptions lose characters on the way into the file.

#include "ZapisTestowy.h"

#include <gtest/gtest.h>

using namespace zapistestowy;

namespace {

class PrzegladZapisu : public TTestZapisu {};

// The expense is committed, then reading the lists back fails (a row of another table cannot be
// read).  The expense must not stay marked as new: saving again, once the file reads, would
// write it a second time.
TEST_F(PrzegladZapisu, CommittedRecordsAreNotWrittenAgainWhenTheReloadFails) {
    NowyWydatek(1005, 7.77);
    Sql(QStringLiteral("CREATE TRIGGER psuj AFTER INSERT ON Wydatki BEGIN "
                       "UPDATE KategorieOszczednosci SET Usuniety = 'zepsute' WHERE Id = 4; END;"));
    db->ZapiszTabele(Wydatki);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 7.77")), 1);
    for (const auto& w : K().Wydatki()) EXPECT_NE(w->Zmiany(), Dodano) << w->Id();

    // The file reads again; another change to the expenses is saved.
    Sql(QStringLiteral("DROP TRIGGER psuj; UPDATE KategorieOszczednosci SET Usuniety = 0 WHERE Id = 4;"));
    fDialogi.Wyczysc();
    NowyWydatek(1006, 8.88);
    EXPECT_TRUE(db->ZapiszTabele(Wydatki).Zapisano) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 7.77")), 1);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 8.88")), 1);
    EXPECT_EQ(K().Wydatki().Count(), 4);
}

// The same when the reload that puts back a record kept by a check fails: the written ones must
// not stay changed, the kept one must stay.
TEST_F(PrzegladZapisu, KeptBackRecordSurvivesAFailedReloadAndWrittenOnesAreNotRepeated) {
    K().KategorieWydatki().Add(std::make_unique<TKategoriaWydatki>(1004, QStringLiteral("Nowa"), false, Dodano, 9u));
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    NowyWydatek(1005, 7.77);
    NowyWydatek(1006, 5.55, 1004);  // kept back: its category is not saved
    // Reading the expenses fails once the new row is in: a text where a date belongs.
    Sql(QStringLiteral("CREATE TRIGGER psuj AFTER INSERT ON Wydatki BEGIN "
                       "UPDATE Wydatki SET Data = 'zepsute' WHERE Id = 1; END;"));
    db->ZapiszTabele(Wydatki);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 7.77")), 1);
    EXPECT_TRUE(K().ZmienionoINiezapisanoWydatki());
    TWydatek* kept = Rekord(K().Wydatki(), 1006);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Zmiany(), Dodano);
    for (const auto& w : K().Wydatki()) {
        if (w->Id() == 1006) continue;
        EXPECT_NE(w->Zmiany(), Dodano) << w->Id();
    }

    Sql(QStringLiteral("DROP TRIGGER psuj; UPDATE Wydatki SET Data = '2014-09-02 12:00' WHERE Id = 1;"));
    fDialogi.Wyczysc();
    ASSERT_TRUE(db->ZapiszTabele(Kategorie_Wydatki).Zapisano) << fDialogi.Opis().toStdString();
    ASSERT_TRUE(db->ZapiszTabele(Wydatki).Zapisano) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 7.77")), 1);
    EXPECT_EQ(Liczba(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 5.55")), 1);
}

// A new category whose description holds characters that are not stored: the entries that use it
// must still be pointed at the row it became.
struct NowaKategoria {
    const char* nazwa;
    TTabele tabela;
};
void PrintTo(const NowaKategoria& k, std::ostream* os) { *os << k.nazwa; }

class NumeracjaKategorii : public TTestZapisu, public ::testing::WithParamInterface<NowaKategoria> {};

TEST_P(NumeracjaKategorii, EntryFollowsANewCategoryWithCleanedDescription) {
    const QString opis = U("Dom; \"ogród\" | Mc'Donald");
    const TTabele t = GetParam().tabela;
    const TDateTime teraz = TDateTime::Teraz();
    switch (t) {
    case Kategorie_Wydatki:
        K().KategorieWydatki().Add(std::make_unique<TKategoriaWydatki>(1004, opis, false, Dodano, 9u));
        NowyWydatek(1005, 1.0, 1004);
        break;
    case Kategorie_Przychody:
        K().KategoriePrzychody().Add(std::make_unique<TKategoriaPrzychody>(1004, opis, false, Dodano, 9u));
        K().Przychody().Insert(0, std::make_unique<TPrzychod>(1005, 1004, 1.0, 1, teraz, 1, QString(), Dodano, false));
        K().SetZmienionoINiezapisanoPrzychody(true);
        break;
    default:
        K().KategorieOszczednosci().Dodaj(1005, opis, false, false, false, Dodano, 9u);
        NowyWydatek(1005, 1.0, 1, 1005);
        break;
    }
    K().SetZmienionoINiezapisano(t, true);
    ASSERT_TRUE(db->ZapiszTabele(t).Zapisano) << fDialogi.Opis().toStdString();
    const int nowe = t == Kategorie_Oszczednosci ? 5 : 4;
    switch (t) {
    case Kategorie_Wydatki: EXPECT_EQ(Rekord(K().Wydatki(), 1005)->IdKategoriaWydatki(), nowe); break;
    case Kategorie_Przychody: EXPECT_EQ(Rekord(K().Przychody(), 1005)->IdKategoriaPrzychody(), nowe); break;
    default: EXPECT_EQ(Rekord(K().Wydatki(), 1005)->IdKategoriaOszczednosci(), nowe); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Kategorie, NumeracjaKategorii,
                         ::testing::Values(NowaKategoria{"Wydatkow", Kategorie_Wydatki},
                                           NowaKategoria{"Przychodow", Kategorie_Przychody},
                                           NowaKategoria{"Oszczednosci", Kategorie_Oszczednosci}),
                         [](const ::testing::TestParamInfo<NowaKategoria>& i) { return std::string(i.param.nazwa); });

// A new category named like an existing one: its entries go to the new row, not to the namesake.
TEST_F(PrzegladZapisu, NewCategoryNamedLikeAnOldOneKeepsItsEntries) {
    K().KategorieWydatki().Add(std::make_unique<TKategoriaWydatki>(1004, QStringLiteral("Auto"), false, Dodano, 9u));
    K().SetZmienionoINiezapisanoKategorieWydatki(true);
    NowyWydatek(1005, 1.0, 1004);
    ASSERT_TRUE(db->ZapiszTabele(Kategorie_Wydatki).Zapisano) << fDialogi.Opis().toStdString();
    EXPECT_EQ(Rekord(K().Wydatki(), 1005)->IdKategoriaWydatki(), 4);
}

}  // namespace
