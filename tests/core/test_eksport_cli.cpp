// kasomir-cli eksport and analiza --format: a data table with Polish letters and comments holding
// ;"<> and <script>, written in every format and read back by independent readers (pdftotext
// for pdf, openpyxl, Python's csv module); an analysis table as pdf and xlsx; a failed write.

#include "BazaTestowa.h"
#include "CzytnikiEksportu.h"
#include "collections/KolekcjeDanych.h"
#include "io/Eksport.h"
#include "io/TabeleDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace bazatestowa;
using namespace czytnikieksportu;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Builds a QString from a UTF-8 literal, so expected texts with Polish letters compare equal to
// what the readers and the command return.
const QString kTrudny = U("opłata; \"pilna\" <b>x</b> > y");
// Must come back as literal text in every format: the pdf text and the html and xlsx cells are
// expected to hold these exact characters.
const QString kSkrypt = U("<script>alert(1)</script>");

// Result of one command run: kod is -1 when the process did not exit normally, so a crash is never
// counted as success; wyjscie and bledy hold standard output and standard error, decoded as UTF-8.
struct TWynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

// Each test starts from the base data file, with all expenses and savings removed. It then adds
// two expense categories, one savings category, one person and two expenses, so that row counts
// such as the three xlsx rows are exact.
class EksportCli : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        fProgram = qEnvironmentVariable("KASOMIR_CLI");
        // Skips the test rather than failing it when the command's path is not set in the
        // environment.
        if (fProgram.isEmpty()) GTEST_SKIP() << "KASOMIR_CLI is not set (run the tests through CTest)";
        Otworz();
        TSurowaBaza b(Sciezka());
        // Empties the two tables so the exported expenses are only the rows inserted below; the
        // later tests add their rows on top of these two.
        b.Wykonaj("DELETE FROM \"Wydatki\"; DELETE FROM \"Oszczednosci\";");
        b.Wykonaj(U("INSERT INTO \"KategorieWydatkow\" (\"Id\", \"Opis\", \"Usuniety\", \"Waga\") VALUES "
                    "(101, 'Żywność i napoje', 0, 1), (102, 'Łazienka', 0, 1);"));
        b.Wykonaj(U("INSERT INTO \"KategorieOszczednosci\" (\"Id\", \"Opis\", \"Usuniety\", \"MoznaZaplacic\", "
                    "\"Dlug\", \"Waga\") VALUES (121, 'Portfel', 0, 1, 0, 1);"));
        // The person's first and last names appear together as "Jędrzej Źdźbło" in the "Kto"
        // column.
        b.Wykonaj(U("INSERT INTO \"Osoby\" (\"Id\", \"Imie\", \"Nazwisko\", \"Waga\", \"Usuniety\") VALUES "
                    "(131, 'Jędrzej', 'Źdźbło', 1, 0);"));
        // The two expenses: 1234.5 on the 16th with the hard comment, and 300 on the 1st with the
        // script. Since the newer row is listed first, row 1 holds kTrudny and row 2 holds
        // kSkrypt. Any apostrophe in kTrudny is doubled so the SQL literal stays closed.
        b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                    "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                    "(101, 1234.5, 121, '2014-09-16 08:05', 131, '") +
                  QString(kTrudny).replace(QLatin1Char('\''), QStringLiteral("''")) +
                  U("', 0), (102, 300, 121, '2014-09-01 10:00', 131, '") + kSkrypt + U("', 0);"));
    }

    // Runs the command as a separate process and waits up to 120 s. A timeout is recorded with
    // EXPECT rather than ASSERT, so the streams read so far are still returned for the failure
    // message.
    TWynik Uruchom(const QStringList& argumenty) {
        QProcess p;
        p.start(fProgram, argumenty);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // Exports the Wydatki table of the fixture's data file; the arguments go in the order the
    // command takes them: command, data file, table, --format, --plik.
    TWynik Eksport(const QString& format, const QString& wynik) {
        return Uruchom({QStringLiteral("eksport"), Sciezka(), QStringLiteral("Wydatki"), QStringLiteral("--format"), format,
                        QStringLiteral("--plik"), wynik});
    }

    QString fProgram;
};

TEST_F(EksportCli, PdfOfTheExpensesHoldsTheTitleTitlesAndCellsAsShown) {
    const QString plik = Sciezka(QStringLiteral("w.pdf"));
    const TWynik w = Eksport(QStringLiteral("pdf"), plik);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Decodes the pdf to plain text; every expected string, including the formatted amounts and
    // the page footer, must appear somewhere in it.
    const QString tekst = TekstPdf(plik);
    for (const QString& oczekiwany : {U("Wydatki"), U("Kwota"), U("Czym zapłacono"), U("Żywność i napoje"), U("Łazienka"),
                                      U("1 234,50 zł"), U("300,00 zł"), U("2014-09-16 08:05"), U("Jędrzej Źdźbło"), kSkrypt,
                                      U("Strona 1")})
        EXPECT_TRUE(tekst.contains(oczekiwany)) << oczekiwany.toStdString() << "\n" << tekst.toStdString();
    // The comment may wrap in its column; its words are all there, in order.
    EXPECT_TRUE(TekstPdf(plik, false).simplified().contains(kTrudny)) << tekst.toStdString();
}

TEST_F(EksportCli, EveryFormatOfTheExpensesReadsBack) {
    const TWynik x = Eksport(QStringLiteral("xlsx"), Sciezka(QStringLiteral("w.xlsx")));
    ASSERT_EQ(x.kod, 0) << x.bledy.toStdString();
    // The sheet is expected to be named after the table, with the amount kept as a number (1234.5)
    // rather than the "1 234,50 zł" text that the csv carries.
    const QJsonObject o = Czytaj(kCzytnikXlsx, Sciezka(QStringLiteral("w.xlsx"))).toObject();
    EXPECT_EQ(o[QStringLiteral("arkusz")].toString(), U("Wydatki"));
    const QJsonArray w = o[QStringLiteral("wiersze")].toArray();
    // One heading row plus the two fixture expenses.
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(Wiersz(w[0]), QStringList({U("Kwota"), U("Na co"), U("Czym zapłacono"), U("Kiedy"), U("Kto"), U("Komentarz")}));
    EXPECT_DOUBLE_EQ(w[1].toArray()[0].toDouble(), 1234.5);
    EXPECT_EQ(w[1].toArray()[3].toString(), U("DATA:2014-09-16 08:05"));
    EXPECT_EQ(w[1].toArray()[5].toString(), kTrudny);
    EXPECT_EQ(w[2].toArray()[5].toString(), kSkrypt);

    const TWynik c = Eksport(QStringLiteral("csv"), Sciezka(QStringLiteral("w.csv")));
    ASSERT_EQ(c.kod, 0) << c.bledy.toStdString();
    const QJsonArray csv = Czytaj(kCzytnikCsv, Sciezka(QStringLiteral("w.csv"))).toArray();
    ASSERT_EQ(csv.size(), 3);
    // In csv the cells are the displayed texts, and the comment with its semicolon and quotes must
    // come back as a single field.
    EXPECT_EQ(Wiersz(csv[1]), QStringList({U("1 234,50 zł"), U("Żywność i napoje"), U("Portfel"), U("2014-09-16 08:05"),
                                           U("Jędrzej Źdźbło"), kTrudny}));

    // These three are first only checked for a file of more than 100 bytes; html and docx are then
    // read back below, while txt is not.
    for (const char* f : {"docx", "html", "txt"}) {
        const QString plik = Sciezka(QStringLiteral("w.") + QLatin1String(f));
        const TWynik r = Eksport(QLatin1String(f), plik);
        EXPECT_EQ(r.kod, 0) << f << r.bledy.toStdString();
        EXPECT_GT(QFileInfo(plik).size(), 100) << f;
    }
    const QJsonArray html = Czytaj(kCzytnikHtml, Sciezka(QStringLiteral("w.html"))).toObject()[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(html.size(), 3);
    EXPECT_EQ(Wiersz(html[2])[5], kSkrypt);
    const QJsonArray docx = Czytaj(kCzytnikDocx, Sciezka(QStringLiteral("w.docx"))).toObject()[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(docx.size(), 3);
    EXPECT_EQ(Wiersz(docx[1])[5], kTrudny);
}

// Runs the analysis of expenses by category, largest first, into each format. The bar of each
// category must appear as its share of the total, not as drawn mark-up.
TEST_F(EksportCli, AnalysisTablesGoToFilesWithTheirBarsAsPerCents) {
    const QString pdf = Sciezka(QStringLiteral("a.pdf"));
    const TWynik w = Uruchom({QStringLiteral("analiza"), Sciezka(), QStringLiteral("WydatkiPoKategoriachMalejaco"),
                              QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--plik"), pdf});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QString tekst = TekstPdf(pdf);
    EXPECT_TRUE(tekst.contains(U("Wydatki po kategoriach malejąco"))) << tekst.toStdString();
    // 1 234,50 of 1 534,50 is 80,45 %; 300 is 19,55 %.
    EXPECT_TRUE(tekst.contains(U("80,45%"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(U("19,55%")));
    // The bold tags from the fixture's comment must not leak into the analysis as literal text.
    EXPECT_FALSE(tekst.contains(QStringLiteral("<b>")));

    const QString csv = Sciezka(QStringLiteral("a.csv"));
    ASSERT_EQ(Uruchom({QStringLiteral("analiza"), Sciezka(), QStringLiteral("WydatkiPoKategoriachMalejaco"),
                       QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--plik"), csv})
                  .kod,
              0);
    const QString zawartosc = QString::fromUtf8(ZawartoscPliku(csv));
    EXPECT_TRUE(zawartosc.contains(U("Żywność i napoje"))) << zawartosc.toStdString();
    // The analysis csv must carry no mark-up characters at all.
    EXPECT_FALSE(zawartosc.contains(QLatin1Char('<')));

    // The other formats, each read back: the per cent as text, or as a number in the sheet.
    for (const char* f : {"xlsx", "docx", "html", "txt"}) {
        const QString plik = Sciezka(QStringLiteral("a.") + QLatin1String(f));
        ASSERT_EQ(Uruchom({QStringLiteral("analiza"), Sciezka(), QStringLiteral("WydatkiPoKategoriachMalejaco"),
                           QStringLiteral("--format"), QLatin1String(f), QStringLiteral("--plik"), plik})
                      .kod,
                  0)
            << f;
        // The whole reader output is serialised as JSON text, so a single contains check covers
        // any cell of any row.
        QString odczyt;
        if (QLatin1String(f) == QLatin1String("xlsx"))
            odczyt = QString::fromUtf8(QJsonDocument(Czytaj(kCzytnikXlsx, plik).toObject()).toJson());
        else if (QLatin1String(f) == QLatin1String("docx"))
            odczyt = QString::fromUtf8(QJsonDocument(Czytaj(kCzytnikDocx, plik).toObject()).toJson());
        else if (QLatin1String(f) == QLatin1String("html"))
            odczyt = QString::fromUtf8(QJsonDocument(Czytaj(kCzytnikHtml, plik).toObject()).toJson());
        else
            odczyt = QString::fromUtf8(QJsonDocument(Czytaj(kCzytnikTxt, plik).toArray()).toJson());
        EXPECT_TRUE(odczyt.contains(U("Żywność i napoje"))) << f << odczyt.toStdString();
        // The sheet holds the share as a fraction, 1234.5 / 1534.5 = 0.80449…, so it is matched by
        // its leading digits, while the text formats show it rounded to "80,45%".
        EXPECT_TRUE(odczyt.contains(QLatin1String(f) == QLatin1String("xlsx") ? U("0.80449") : U("80,45%")))
            << f << odczyt.toStdString();
        EXPECT_FALSE(odczyt.contains(QStringLiteral("<b>"))) << f;
    }

    // Without --format the tab-separated report stays on standard output.
    const TWynik tsv = Uruchom({QStringLiteral("analiza"), Sciezka(), QStringLiteral("WydatkiPoKategoriachMalejaco")});
    EXPECT_EQ(tsv.kod, 0);
    // The report printed on standard output is tab-separated, so a tab must be present.
    EXPECT_TRUE(tsv.wyjscie.contains(QLatin1Char('\t')));
}

// The hidden temporary files the writers make beside a target ("." + name + ".XXXXXX").
QStringList Tymczasowe(const QString& folder) {
    // Matches a leading dot, a name with an extension, a dot and six more characters, for example
    // ".m.pdf.a1b2c3" beside m.pdf.
    return QDir(folder).entryList({QStringLiteral(".*.*.??????")}, QDir::Files | QDir::Hidden);
}

TEST_F(EksportCli, AnAnalysisWithoutColumnsIsAPdfWithItsTitleAndNoTemporaryFileRemains) {
    // A new data file: the monthly table has no columns and no rows.
    const QString pusty = Sciezka(QStringLiteral("pusty.dat"));
    // Creates a new data file whose monthly analysis has no columns and no rows.
    ASSERT_EQ(Uruchom({QStringLiteral("init"), pusty}).kod, 0);
    const QString pdf = Sciezka(QStringLiteral("m.pdf"));
    const TWynik w = Uruchom({QStringLiteral("analiza"), pusty, QStringLiteral("WydatkiNaMiesiac"),
                              QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--plik"), pdf});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(TekstPdf(pdf).contains(U("Strona 1")));
    // An empty list means the writer renamed or removed its temporary file after writing the empty
    // table.
    EXPECT_EQ(Tymczasowe(QFileInfo(pdf).absolutePath()), QStringList());
}

TEST_F(EksportCli, PdfCellsWithLineSeparatorsTabsAndLigatureLettersStayInTheirRows) {
    // Each comment's first word must stand on the line of its own amount (pdftotext -layout):
    // a separator the drawing took for a line end pushed every later cell of the column down.
    struct TWiersz {
        const char* kwota;
        const char* komentarz;
        const char* naLinii;
    };
    // Newest first as the table shows them: the first rows' separators would move all below.
    const TWiersz wiersze[] = {
        {"101", "przedtem\u2028potem", "przedtem"}, {"202", "Kaufland", "Kaufland"}, {"303", "tab\tulator", "tab"},
        {"404", "powrot\rwiersz\r\nnowy\nkres", "powrot"}, {"505", "akapit\u2029dalszy", "akapit"},
        {"606", "pion\u000Bowy\u000Cstrona\u0085nastepna", "pion"}, {"707", "affluent office", "affluent"},
        {"808", "koniec", "koniec"},
    };
    TSurowaBaza b(Sciezka());
    // Days count down from 28, so the first entry of the array gets the newest date and is listed
    // first, as the comment above requires. The day is zero-padded to two digits (28, 27 … 21).
    int dzien = 28;
    for (const TWiersz& w : wiersze) {
        QString sql = QStringLiteral("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", "
                                     "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES (101, %1, 121, "
                                     "'2014-09-%2 08:00', 131, '%3', 0);")
                          .arg(QLatin1String(w.kwota))
                          .arg(dzien--, 2, 10, QLatin1Char('0'))
                          .arg(U(w.komentarz));
        // The comments are inserted raw, so the SQL literal carries the real separator, tab and
        // carriage-return characters.
        b.Wykonaj(sql);
    }
    const QString plik = Sciezka(QStringLiteral("k.pdf"));
    const TWynik w = Eksport(QStringLiteral("pdf"), plik);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QString tekst = TekstPdf(plik);
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    for (const TWiersz& r : wiersze) {
        // Each amount is unique, for example "101,00 zł", so it identifies its own row's line in
        // the layout text.
        const QString kwota = QLatin1String(r.kwota) + U(",00 zł");
        const auto linia = std::find_if(linie.begin(), linie.end(), [&](const QString& l) { return l.contains(kwota); });
        ASSERT_NE(linia, linie.end()) << kwota.toStdString() << "\n" << tekst.toStdString();
        EXPECT_TRUE(linia->contains(U(r.naLinii))) << linia->toStdString() << "\n" << tekst.toStdString();
    }
    // Nothing after a separator is lost.
    const QString calosc = TekstPdf(plik, false).simplified();
    // Each word follows a separator in its comment; "owy" follows the vertical tab and "ulator"
    // follows the tab.
    for (const char* slowo : {"potem", "wiersz", "nowy", "kres", "dalszy", "owy", "strona", "nastepna", "ulator"})
        EXPECT_TRUE(calosc.contains(U(slowo))) << slowo << "\n" << calosc.toStdString();
    // Searchable as typed: no "fl", "ffl" or "ffi" ligature glyphs in the text.
    EXPECT_TRUE(tekst.contains(U("Kaufland")));
    EXPECT_TRUE(tekst.contains(U("affluent office")));
}

TEST_F(EksportCli, EveryPdfPageHasTheHeadingAndColumnTitlesAndNoRowIsLostBetweenPages) {
    // 300 expenses of 1,00 .. 300,00 zł: several A4 pages.
    TSurowaBaza b(Sciezka());
    // Inserts 300 expenses with amounts 1 to 300. The month is 1 + i / 28 % 12 and the day is 1 +
    // i % 28; for i = 300 that gives month 11, day 21. "wiersz i" gives every row a countable
    // mark.
    b.Wykonaj(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                             "INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                             "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") "
                             "SELECT 102, i, 121, printf('2015-%02d-%02d 12:00', 1 + i / 28 % 12, 1 + i % 28), 131, "
                             "'wiersz ' || i, 0 FROM n;"));
    const QString plik = Sciezka(QStringLiteral("s.pdf"));
    ASSERT_EQ(Eksport(QStringLiteral("pdf"), plik).kod, 0);
    // The pages of the text are separated by form feeds; the empty piece after the last one is
    // dropped before pages are counted.
    QStringList strony = TekstPdf(plik).split(QLatin1Char('\f'));
    while (!strony.isEmpty() && strony.back().trimmed().isEmpty()) strony.removeLast();
    ASSERT_GE(strony.size(), 5);
    // A set, so a row printed on two pages is counted once; 300 distinct numbers means no row was
    // dropped at a page break.
    QSet<int> kwoty;
    for (int s = 0; s < strony.size(); ++s) {
        const QString& strona = strony[s];
        EXPECT_TRUE(strona.contains(U("Wydatki"))) << s;
        // The footer must hold the page's own number, index + 1.
        EXPECT_TRUE(strona.contains(U("Strona ") + QString::number(s + 1))) << s;
        EXPECT_TRUE(strona.contains(U("Czym zapłacono"))) << s;
        EXPECT_TRUE(strona.contains(U("Komentarz"))) << s;
        const QRegularExpression kwota(U("wiersz (\\d+)"));
        for (auto it = kwota.globalMatch(strona); it.hasNext();) kwoty.insert(it.next().captured(1).toInt());
    }
    EXPECT_EQ(kwoty.size(), 300);
}

// The command reads expenses and incomes straight from the file; the rows must be those the
// loaded lists give, in their order: equal dates by the higher id, a row added later with an
// older date, a date stored in its long form, an empty and a missing comment, an unknown
// category, the deposits' savings category.  A value the direct reading does not take (an amount
// stored as text) sends the command through the ordinary load, with the same file.
TEST_F(EksportCli, ExpensesAndIncomesReadFromTheFileAreTheRowsOfTheLoadedLists) {
    TSurowaBaza b(Sciezka());
    b.Wykonaj(U("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                "(101, 10, 121, '2014-09-16 08:05', 131, 'ten sam dzień', 0), "
                "(102, -0.5, 121, '2013-01-01 00:00', 131, NULL, 0), "
                "(999, 7.25, -1000, '2014-09-03 10:00:00', 131, '', 0), "
                "(101, 1e6, 121, '2014-09-16 08:05', 999, 'Łódź', 0);"));
    b.Wykonaj(U("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") VALUES "
                "(1, 5000, 121, '2014-08-10 09:00', 131, 'pensja', 0), (1, 12.3, 121, '2014-08-10 09:00', 131, NULL, 0);"));
    // The cases run in order on the same file: each case's SQL adds to what the earlier ones
    // stored, so the text-amount case also has the 9000 extra rows. wprost tells whether the
    // direct reading is expected to succeed.
    struct TPrzypadek {
        const char* opis;
        const char* sql;
        bool wprost;
    } przypadki[] = {{"stored as the program writes", "", true},
                     // Enough rows for the rows read from the file to be made on two threads.
                     {"thousands of rows", "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
                      "INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", "
                      "\"IdOsoba\", \"Komentarz\", \"ZlecenieStale\") SELECT CASE WHEN i % 11 = 0 THEN 999 ELSE 101 + i % 2 END, "
                      "i * 0.37 - 50, 121, printf('2015-%02d-%02d %02d:%02d', 1 + i % 12, 1 + i % 28, i % 24, i % 60), "
                      "CASE WHEN i % 13 = 0 THEN 999 ELSE 131 END, CASE WHEN i % 5 = 0 THEN NULL ELSE 'kom;' || i || ' \"ż\"' END, 0 "
                      "FROM n;", true},
                     {"an amount stored as text", "UPDATE \"Wydatki\" SET \"Ile\" = '12,50' WHERE \"Ile\" = 10;", false}};
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The first case has an empty statement and reads the file as it is.
        if (*p.sql) b.Wykonaj(QString::fromUtf8(p.sql));
        auto pelna = Otworz();
        // Opens the file read-only with only the categories and persons loaded, so the expense and
        // income rows must come from the direct reading.
        auto czesciowa = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(Sciezka()), TTrybOtwarcia::Odczyt,
                                                      std::vector<TTabele>{Kategorie_Wydatki, Kategorie_Przychody,
                                                                           Kategorie_Oszczednosci, Osoby});
        for (TTabele t : {Wydatki, Przychody}) {
            const QString tytul = pelna->PlikiDB()->PobierzCaptionTabeli(t);
            const TWidokTabeli oczekiwany = OpisTabeliDanych(*pelna->Kolekcje(), t, tytul);
            const auto zPliku = ZrodloWpisowZPliku(czesciowa->DataBase(), czesciowa->PlikiDB()->PobierzNazweTabeli(t),
                                                   *czesciowa->Kolekcje(), t, tytul);
            if (t == Wydatki) EXPECT_EQ(zPliku != nullptr, p.wprost);
            if (zPliku) {
                // The direct source and the loaded lists must give byte-equal text in each of the
                // three writers.
                EXPECT_EQ(TekstTxt(*zPliku), TekstTxt(oczekiwany));
                EXPECT_EQ(TekstCsv(*zPliku), TekstCsv(oczekiwany));
                EXPECT_EQ(TekstHtml(*zPliku), TekstHtml(oczekiwany));
            }
            const QString plik = Sciezka(QStringLiteral("w.csv"));
            // The command is run on the same file, and its csv is compared with the text of the
            // loaded lists.
            const TWynik w = Uruchom({QStringLiteral("eksport"), Sciezka(), pelna->PlikiDB()->PobierzNazweTabeli(t),
                                      QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--plik"), plik});
            ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The file starts with the UTF-8 byte order mark, EF BB BF, followed by exactly the
            // csv text of the loaded lists.
            EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + TekstCsv(oczekiwany)) << t;
        }
    }
}

TEST_F(EksportCli, WrongUseAndFailedWritesAreReported) {
    const QString brak = Sciezka(QStringLiteral("nie/ma/w.xlsx"));
    // The target's folders do not exist, so the write must fail with exit code 1 and a message
    // naming the missing path.
    const TWynik w = Eksport(QStringLiteral("xlsx"), brak);
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(U("nie istnieje"))) << w.bledy.toStdString();
    // No partial file may be left at the target.
    EXPECT_FALSE(QFileInfo::exists(brak));
    // Exit code 2 is expected for wrong use: an unknown format, and a call naming the Lokaty table
    // with --format but no --plik.
    EXPECT_EQ(Eksport(QStringLiteral("xls"), Sciezka(QStringLiteral("w.xls"))).kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("eksport"), Sciezka(), QStringLiteral("Lokaty"), QStringLiteral("--format"),
                       QStringLiteral("csv")})
                  .kod,
              2);
}

}  // namespace
