// The data import: for every one of the seven tables, a table exported as CSV, wiped and
// imported back equals what it was (ids aside; a card in debt with its kind, texts a spreadsheet
// would run as formulas); then the checks of single rows (amounts that are no numbers, negative
// amounts, dates that do not read or are missing, unknown descriptions and the defaults,
// duplicates, a file without the table's layout, a windows-1250 file).

#include "BazaTestowa.h"
#include "collections/KolekcjeDanych.h"
#include "io/Eksport.h"
#include "io/ImportDanych.h"
#include "io/TabeleDanych.h"

#include <QFile>

using namespace bazatestowa;

namespace {

// Reads a narrow literal as UTF-8, so the Polish letters in the SQL, the CSV lines and the
// expected messages come through as written.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test starts from a data file whose seven tables hold only the rows inserted in SetUp, with
// ids the tests rely on: 101–104 expense categories, 111–112 income categories, 121–123 savings
// categories and 131–132 people.
class ImportDanych : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        Otworz();
        // The raw connection writes straight to the file, bypassing the collections; the entries
        // are deleted before the dictionaries and people they point at.
        TSurowaBaza b(Sciezka());
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\"; DELETE FROM \"Oszczednosci\"; "
                  "DELETE FROM \"KategorieWydatkow\"; DELETE FROM \"KategoriePrzychodow\"; "
                  "DELETE FROM \"KategorieOszczednosci\"; DELETE FROM \"Osoby\";");
        // Category 102 has Usuniety set, so every dictionary exports at least one hidden entry;
        // 104 starts with a dash and pairs with the '=1+1' comment to exercise the export's
        // apostrophe.
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Żywność', 0, 1), (102, 'Dom i ogród', 1, 2), (103, 'Łódka', 0, 3), (104, '-Różne-', 0, 4);"));
        b.Wykonaj(U("INSERT INTO \"KategoriePrzychodow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(111, 'Pensja', 0, 1), (112, 'Zwrot podatku', 1, 2);"));
        // Only 122 is marked as debt, matching the -1200 savings row of kind 2 that the debt test
        // follows through export and import.
        b.Wykonaj(U("INSERT INTO \"KategorieOszczednosci\" (\"Id\", \"Opis\", \"Usuniety\", \"MoznaZaplacic\", "
                    "\"Dlug\", \"Waga\") VALUES (121, 'Portfel', 0, 1, 0, 1), (122, 'Karta kredytowa', 0, 1, 1, 2), "
                    "(123, 'Skarbonka', 1, 0, 0, 3);"));
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Pseudonim\", \"Adres\", \"Telefon\", "
                    "\"Waga\", \"Usuniety\") VALUES (131, 'Jędrzej', 'Źdźbło', 'Jędruś', 'ul. Świętej Anny 5, Łódź', "
                    "'+48 600 100 200', 1, 0), (132, 'Ewa', 'Nowak', '', '', '', 2, 1);"));
        // Categories 121 and 122 each get one savings row and 123 gets none, which is why
        // "Skarbonka" can be imported once and "Portfel" cannot.
        b.Wykonaj(U("INSERT INTO \"Oszczednosci\" (\"IdKategoriaOszczednosci\", \"Ile\", \"Data\", \"Komentarz\", "
                    "\"TypOszczednosci\") VALUES (121, 350.5, '2014-01-01 08:00', 'gotówka <w domu>', 1), "
                    "(122, -1200, '2014-02-01 09:30', '@karta', 2);"));
        // The amounts run from 0.01 to 99999.99, and the comments carry <, &, a comma, Polish
        // letters and a formula, so the round trip covers number formatting and text escaping; 132
        // is the person with Usuniety set.
        b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(101, 1234.5, 121, '2014-09-16 08:05', 131, 'zakupy <tygodniowe> & więcej', 0),"
                    "(103, 0.01, 122, '2014-09-01 10:00', 132, '', 0),"
                    "(102, 99999.99, 121, '2013-01-31 23:59', 131, 'Łódź, żółw', 0),"
                    "(104, 7, 122, '2014-09-02 10:00', 131, '=1+1', 0);"));
        b.Wykonaj(U("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(111, 3200, 122, '2014-09-10 08:00', 131, 'wrzesień', 0),"
                    "(112, 412.07, 121, '2014-02-14 08:00', 132, '', 0);"));
        // The project is opened only after the inserts, so its collections load exactly these
        // rows.
        fDb = Otworz();
    }

    // Valid only while fDb holds a project; after fDb.reset() the project must be reopened before
    // this is called.
    TKolekcjeDanych& K() { return *fDb->Kolekcje(); }

    // Every record of the table marked deleted, as the grid's deletion leaves them.
    void Wyczysc(TTabele t) {
        // A generic lambda, so one body serves every collection type, since each holds records
        // with SetZmiany.
        auto oznacz = [](auto& lista) {
            for (auto& r : lista) r->SetZmiany(Usunieto);
        };
        // Any other table value marks nothing.
        switch (t) {
            case Wydatki: oznacz(K().Wydatki()); break;
            case Przychody: oznacz(K().Przychody()); break;
            case Oszczednosci: oznacz(K().Oszczednosci()); break;
            case Osoby: oznacz(K().Osoby()); break;
            case Kategorie_Wydatki: oznacz(K().KategorieWydatki()); break;
            case Kategorie_Przychody: oznacz(K().KategoriePrzychody()); break;
            case Kategorie_Oszczednosci: oznacz(K().KategorieOszczednosci()); break;
            default: break;
        }
    }

    // Keeps only each cell's displayed text, so two views compare by what the user would see.
    static std::vector<QStringList> Teksty(const TWidokTabeli& t) {
        std::vector<QStringList> w;
        for (const auto& r : t.wiersze) {
            QStringList l;
            for (const auto& c : r) l << c.tekst;
            w.push_back(l);
        }
        return w;
    }

    // Each call truncates and rewrites the same import.csv, so a later call replaces the earlier
    // file; the caller chooses the bytes and their encoding.
    QString ZapiszPlik(const QByteArray& bajty) {
        const QString plik = Sciezka(QStringLiteral("import.csv"));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bajty);
        return plik;
    }

    // Imports a CSV text into the table; the rows read.
    std::vector<TWierszImportuDanych> Wczytaj(TTabele t, const QString& tekst, bool naglowek = false) {
        // Reading only parses and checks the rows; nothing enters the collections until Importuj
        // is called.
        TImportDanych imp(K(), t);
        imp.WczytajPlik(ZapiszPlik(tekst.toUtf8()), naglowek);
        return imp.Wiersze();
    }

    // Reset before raw SQL edits and reopened afterwards, so the collections reload what the file
    // then holds.
    std::unique_ptr<TProjektDB> fDb;
};

// Runs once for each of the seven tables listed in the instantiation below.
class ImportDanychTabela : public ImportDanych, public ::testing::WithParamInterface<TTabele> {};

TEST_P(ImportDanychTabela, ExportedCsvWipedAndImportedEqualsTheTable) {
    const TTabele t = GetParam();
    if (!(t == Wydatki || t == Przychody || t == Oszczednosci)) {
        // A dictionary can be wiped only when no entry uses it (the save refuses otherwise).
        fDb.reset();
        TSurowaBaza(Sciezka()).Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Przychody\"; DELETE FROM \"Oszczednosci\";");
        fDb = Otworz();
    }
    // The view's first row is the header, so the people table gives 2 rows plus the header, which
    // meets the minimum of 3 below.
    const TWidokTabeli przed = OpisTabeliDanych(K(), t, QStringLiteral("T"));
    ASSERT_GE(przed.wiersze.size(), 3u);
    const QString plik = Sciezka(QStringLiteral("tabela.csv"));
    // The export writes the header, which the read below skips by passing true; hence one row
    // fewer than the view.
    ZapiszCsv(przed, plik);

    Wyczysc(t);
    TImportDanych imp(K(), t);
    imp.WczytajPlik(plik, true);
    ASSERT_EQ(imp.Wiersze().size(), przed.wiersze.size() - 1);
    for (const auto& w : imp.Wiersze()) EXPECT_TRUE(w.Importowalny()) << w.powody.join(QLatin1Char(' ')).toStdString();
    // Every row is selected, so the count returned must equal the number of rows read.
    EXPECT_EQ(imp.Importuj(std::vector<bool>(imp.Wiersze().size(), true)), int(imp.Wiersze().size()));
    // The import only changes the collections in memory; the table stays marked as changed until
    // ZapiszTabele.
    EXPECT_TRUE(K().ZmienionoINiezapisano(t));
    // Equality with the view before the wipe also shows that records marked Usunieto no longer
    // appear in the view.
    EXPECT_EQ(Teksty(OpisTabeliDanych(K(), t, QStringLiteral("T"))), Teksty(przed));

    // The new entries save and load back as they were.
    const auto wynik = fDb->ZapiszTabele(t);
    EXPECT_TRUE(wynik.Zapisano) << wynik.Raport.join(QLatin1Char('\n')).toStdString() << wynik.TekstBledu.toStdString();
    fDb.reset();
    fDb = Otworz();
    EXPECT_EQ(Teksty(OpisTabeliDanych(K(), t, QStringLiteral("T"))), Teksty(przed));
}

TEST_F(ImportDanych, SavingsInDebtComeBackWithTheirKindAndAmount) {
    const QString plik = Sciezka(QStringLiteral("oszczednosci.csv"));
    ZapiszCsv(OpisTabeliDanych(K(), Oszczednosci, QStringLiteral("T")), plik);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    // The debt is a number, its kind is named, the comment a spreadsheet would run is text.
    EXPECT_TRUE(tekst.contains(U("Karta kredytowa;-1 200,00 zł;2014-02-01 09:30;'@karta;") + EtykietaTypuOszczednosci(2)))
        << tekst.toStdString();
    Wyczysc(Oszczednosci);
    TImportDanych imp(K(), Oszczednosci);
    imp.WczytajPlik(plik, true);
    ASSERT_EQ(imp.Wiersze().size(), 2u);
    EXPECT_EQ(imp.Importuj({true, true}), 2);
    ASSERT_TRUE(fDb->ZapiszTabele(Oszczednosci).Zapisano);
    fDb.reset();
    TSurowaBaza b(Sciezka());
    // printf('%.2f') keeps the check independent of how Ile is stored; the stored comment has lost
    // the export's apostrophe and the kind is back to 2.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT IdKategoriaOszczednosci, printf('%.2f', Ile), Komentarz, TypOszczednosci "
                                       "FROM Oszczednosci ORDER BY IdKategoriaOszczednosci")),
              (QStringList{U("121|350.50|gotówka <w domu>|1"), U("122|-1200.00|@karta|2")}));
}

INSTANTIATE_TEST_SUITE_P(SiedemTabel, ImportDanychTabela,
                         ::testing::Values(Wydatki, Przychody, Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody,
                                           Kategorie_Oszczednosci));

// ---- single rows ----------------------------------------------------------------------------------

struct TPrzypadekWiersza {
    // One CSV line in the expense layout: amount; category; savings; date; person; comment.
    const char* linia;
    const char* powod;  // part of the reason; "" when the row can be imported
};

class ImportWiersza : public ImportDanych, public ::testing::WithParamInterface<TPrzypadekWiersza> {};

TEST_P(ImportWiersza, IsImportableOrSaysWhyNot) {
    const auto& p = GetParam();
    const auto w = Wczytaj(Wydatki, U(p.linia));
    ASSERT_EQ(w.size(), 1u);
    // An empty reason marks a case that must import.
    if (*p.powod == 0) {
        EXPECT_TRUE(w[0].Importowalny()) << w[0].powody.join(QLatin1Char(' ')).toStdString();
    } else {
        ASSERT_FALSE(w[0].Importowalny());
        // Only a fragment of the joined reasons is matched, so the surrounding wording may vary.
        EXPECT_TRUE(w[0].powody.join(QLatin1Char(' ')).contains(U(p.powod))) << w[0].powody.join(QLatin1Char(' ')).toStdString();
    }
}

// Amounts accept a decimal comma, a dot, spaces and "zł" inside quotes; "12,5,0" has two
// separators and fails; 0 and -5,00 both fail the "greater than zero" rule; a date without a time
// is accepted, while 2014-13-45, a dotted date and an empty date are refused.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ImportWiersza,
    ::testing::Values(TPrzypadekWiersza{"12,50;Żywność;Portfel;2014-09-16 08:05;Jędrzej Źdźbło;ok", ""},
                      TPrzypadekWiersza{"\"1 234,50 zł\";Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;", ""},
                      // A date the file does not give is not made up.
                      TPrzypadekWiersza{"12.5;Żywność;Portfel;;Jędrzej Źdźbło;bez daty", "Nie podano daty."},
                      // The export's apostrophe before a text a spreadsheet would run is taken off.
                      TPrzypadekWiersza{"7;'-Różne-;Portfel;2014-09-16;Jędrzej Źdźbło;'=1+1", ""},
                      TPrzypadekWiersza{"7;'Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;", "Nie ma kategorii \"'Żywność\""},
                      TPrzypadekWiersza{"dwanaście;Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;", "\"dwanaście\" nie jest liczbą"},
                      TPrzypadekWiersza{"12,5,0;Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;", "nie jest liczbą"},
                      TPrzypadekWiersza{"-5,00;Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;zwrot", "większa od zera"},
                      TPrzypadekWiersza{"0;Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;", "większa od zera"},
                      TPrzypadekWiersza{"5;Żywność;Portfel;2014-13-45;Jędrzej Źdźbło;", "\"2014-13-45\" ma nieprawidłowy format"},
                      TPrzypadekWiersza{"5;Żywność;Portfel;16.09.2014;Jędrzej Źdźbło;", "nieprawidłowy format"},
                      TPrzypadekWiersza{"5;Paliwo;Portfel;2014-09-16;Jędrzej Źdźbło;", "Nie ma kategorii \"Paliwo\""},
                      TPrzypadekWiersza{"5;Żywność;Sejf;2014-09-16;Jędrzej Źdźbło;", "Nie ma oszczędności \"Sejf\""},
                      TPrzypadekWiersza{"5;Żywność;Portfel;2014-09-16;Jan Kowalski;", "Nie ma osoby \"Jan Kowalski\""}));

TEST_F(ImportDanych, OneValidLineImportsOneEntryWithItsValues) {
    TImportDanych imp(K(), Wydatki);
    // 12,341 rounds to 12.34; the seventh field beyond the layout's six is ignored, so the comment
    // stays "a".
    imp.WczytajPlik(ZapiszPlik(U("12,341;Łódka;Karta kredytowa;2014-09-16 08:05;Jędrzej Źdźbło;a;\"b\"|c").toUtf8()), false);
    ASSERT_EQ(imp.Wiersze().size(), 1u);
    const int przed = K().Wydatki().Count();
    EXPECT_EQ(imp.Importuj({true}), 1);
    ASSERT_EQ(K().Wydatki().Count(), przed + 1);
    // The new entry is the last in the collection and is marked Dodano until saved.
    const TWydatek& w = *K().Wydatki().Last();
    EXPECT_EQ(w.Zmiany(), Dodano);
    EXPECT_DOUBLE_EQ(w.Ile(), 12.34);  // rounded to two decimals
    EXPECT_EQ(w.IdKategoriaWydatki(), 103);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), 122);
    EXPECT_EQ(w.IdOsoba(), 131);
    EXPECT_EQ(w.Data(), TDateTime::Z(2014, 9, 16, 8, 5));
    EXPECT_EQ(w.Komentarz(), U("a"));
    // The new entry's id is greater than 1000.
    EXPECT_GT(w.Id(), 1000);
}

TEST_F(ImportDanych, DefaultsMakeUnknownDescriptionsImportable) {
    TImportDanych imp(K(), Wydatki);
    // The first row names an unknown category, savings and person; the second has a negative
    // amount with otherwise known names.
    imp.WczytajPlik(ZapiszPlik(U("5;Paliwo;Sejf;2014-09-16;Jan Kowalski;\n-3;Paliwo;Portfel;2014-09-16;Jędrzej Źdźbło;\n").toUtf8()),
                    false);
    ASSERT_EQ(imp.Wiersze().size(), 2u);
    EXPECT_FALSE(imp.WszystkieImportowalne());
    EXPECT_TRUE(imp.KomunikatNieimportowalnych().startsWith(U("Nie wszystkie wiersze można zaimportować !!!")));
    // Replaces unknown descriptions with the defaults; the category becomes the one
    // PobierzDomyslneIDKategorii gives.
    imp.UstawDaneDomyslne();
    EXPECT_TRUE(imp.Wiersze()[0].Importowalny()) << imp.Wiersze()[0].powody.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(imp.Wiersze()[0].idKategorii, K().PobierzDomyslneIDKategorii(Kategorie_Wydatki));
    // A negative amount stays out whatever the defaults.
    EXPECT_FALSE(imp.Wiersze()[1].Importowalny());
    // Both rows are selected, but only the importable one is added, so 1.
    EXPECT_EQ(imp.Importuj({true, true}), 1);
    // The preview of row 1 starts with the amount as read, formatted "-3,00", and ends with its
    // reasons.
    const QStringList podglad = imp.TekstyPodgladu(1);
    EXPECT_EQ(podglad.first(), U("-3,00"));
    EXPECT_TRUE(podglad.last().contains(U("większa od zera")));
}

TEST_F(ImportDanych, ExistingAndRepeatedNamesAreNotImported) {
    // Names match regardless of case, so row 0 equals the existing person; row 2 repeats row 1 of
    // the same file.
    auto osoby = Wczytaj(Osoby, U("jędrzej;źdźbło\nAdam;Mały\nAdam;Mały\n"));
    ASSERT_EQ(osoby.size(), 3u);
    EXPECT_FALSE(osoby[0].Importowalny());
    EXPECT_TRUE(osoby[1].Importowalny());
    EXPECT_FALSE(osoby[2].Importowalny());
    // "żywność" matches the existing category regardless of case; "NIE" hides the new category;
    // "może" is neither yes nor no and is refused with a reason.
    auto kategorie = Wczytaj(Kategorie_Wydatki, U("żywność\nPaliwo;NIE\nPaliwo\nKino;może\n"));
    ASSERT_EQ(kategorie.size(), 4u);
    EXPECT_FALSE(kategorie[0].Importowalny());
    EXPECT_TRUE(kategorie[1].Importowalny());
    EXPECT_FALSE(kategorie[1].widoczna);
    EXPECT_FALSE(kategorie[2].Importowalny());
    EXPECT_TRUE(kategorie[3].powody.join(QString()).contains(U("ani TAK, ani NIE")));
    // One savings entry per savings category.
    auto oszczednosci = Wczytaj(Oszczednosci, U("Portfel;10\nSkarbonka;20\nSkarbonka;30\n"));
    ASSERT_EQ(oszczednosci.size(), 3u);
    EXPECT_FALSE(oszczednosci[0].Importowalny());
    EXPECT_TRUE(oszczednosci[1].Importowalny());
    EXPECT_FALSE(oszczednosci[2].Importowalny());
}

TEST_F(ImportDanych, AFileWithoutTheLayoutFailsWithTheStructureMessage) {
    try {
        // Too few columns throws instead of giving rows; the message names the full layout and the
        // three-column one.
        Wczytaj(Wydatki, U("12,50;Żywność\n"));
        FAIL() << "no error";
    } catch (const EBladImportu& e) {
        EXPECT_TRUE(e.Tekst().startsWith(U("Wskazany plik nie jest poprawnym plikiem CSV"))) << e.Tekst().toStdString();
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("KWOTA;NACO;CZYMZAPLACONO;KIEDY;KTO;KOMENTARZ")));
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("KWOTA;NACO;CZYMZAPLACONO.")));
    }
    // A missing file and an empty file also throw rather than return no rows.
    EXPECT_THROW(TImportDanych(K(), Wydatki).WczytajPlik(Sciezka(QStringLiteral("brak.csv")), false), EBladImportu);
    EXPECT_THROW(TImportDanych(K(), Wydatki).WczytajPlik(ZapiszPlik(QByteArray()), false), EBladImportu);
    // A header read as data is a row that cannot be imported, not a wrong entry.
    const auto w = Wczytaj(Wydatki, U("Kwota;Na co;Czym zapłacono;Kiedy;Kto;Komentarz\n5;Żywność;Portfel;2014-09-16;Jędrzej Źdźbło;\n"));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_FALSE(w[0].Importowalny());
    EXPECT_TRUE(w[1].Importowalny());
}

TEST_F(ImportDanych, AWindows1250FileKeepsItsPolishLetters) {
    // These bytes are in windows-1250, not UTF-8.
    const QByteArray cp1250 = "7;\xAF ywno\x9C\xE6;Portfel;2014-09-16;J\xEA" "drzej \x9F" "d\x9F" "b\xB3o;\xB3\xF3" "d\x9F\n";
    TImportDanych imp(K(), Wydatki);
    imp.WczytajPlik(ZapiszPlik(QByteArray(cp1250).replace("\xAF ", "\xAF")), false);
    ASSERT_EQ(imp.Wiersze().size(), 1u);
    EXPECT_TRUE(imp.Wiersze()[0].Importowalny()) << imp.Wiersze()[0].powody.join(QLatin1Char(' ')).toStdString();
    // Field 5 is the comment; equality with the UTF-8 literal shows the reader took the file's
    // encoding into account.
    EXPECT_EQ(imp.Wiersze()[0].pola[5], U("łódź"));
}

TEST(KolumnyImportu, LayoutsOfTheSevenTables) {
    // Only the expense layout adds suffixes to its amount and date columns; the other layouts are
    // plain column names.
    EXPECT_EQ(DefinicjaKolumnImportu(Wydatki), QStringLiteral("KWOTA:&;NACO;CZYMZAPLACONO;KIEDY:@;KTO;KOMENTARZ"));
    EXPECT_EQ(DefinicjaKolumnImportu(Przychody), QStringLiteral("KWOTA;TYTULPRZYCHODU;WPLACONONA;KIEDY;KTO;KOMENTARZ"));
    // The kind of a debt after the classic columns: a card and a loan come back as they were.
    EXPECT_EQ(DefinicjaKolumnImportu(Oszczednosci), QStringLiteral("RODZAJ;KWOTA;STANNADZIEN;KOMENTARZ;TYPOSZCZEDNOSCI"));
    EXPECT_EQ(DefinicjaKolumnImportu(Kategorie_Przychody), QStringLiteral("OPIS;WIDOCZNOSC"));
    // Tables with no import layout give an empty column list.
    EXPECT_TRUE(KolumnyImportu(Pusta).empty());
    EXPECT_TRUE(KolumnyImportu(Lokaty).empty());
}

}  // namespace
