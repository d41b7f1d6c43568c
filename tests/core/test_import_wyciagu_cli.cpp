// kasomir-cli import-csv: the preview of each sample statement matches its golden file (whose
// figures the core test works out by hand), an import lands in the file with the savings moved by
// its sum, and importing the same statement again adds nothing.

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"
#include "ImportCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

using namespace bazatestowa;

namespace {

QString Dane(const QString& nazwa) { return DaneWyciagu(nazwa); }

using TWynik = TWynikCli;

class ImportCsvCli : public TTestImportuCli {
protected:
    ImportCsvCli() : TTestImportuCli(QStringLiteral("import-csv")) {}
    QString Info() { return Uruchom({QStringLiteral("info"), fPlik}).wyjscie; }

};

class PodgladCli : public ImportCsvCli, public ::testing::WithParamInterface<const char*> {};

TEST_P(PodgladCli, ZgodnyZPlikiemWzorcowym) {
    const QString nazwa = QString::fromUtf8(GetParam());
    const TWynik w = Import(nazwa + QStringLiteral(".csv"), {QStringLiteral("--podglad")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    QFile wzor(Dane(nazwa + QStringLiteral(".podglad.tsv")));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly)) << wzor.fileName().toStdString();
    EXPECT_EQ(w.wyjscie, QString::fromUtf8(wzor.readAll()));
    // The preview changes nothing.
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 15);
}

INSTANTIATE_TEST_SUITE_P(Probki, PodgladCli,
                         ::testing::Values("mbank_lista_operacji", "pko_historia_rachunku", "ing_lista_transakcji",
                                           "millennium_historia_transakcji"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param).substr(0, std::string(i.param).find('_'));
                         });

TEST_F(ImportCsvCli, ImportRazIDrugiRaz) {
    const QString przed = Info();
    EXPECT_TRUE(przed.contains(QStringLiteral(": 15\n")));
    const QStringList opcje = {QStringLiteral("--kategoria-wydatkow"), QStringLiteral("Inne wydatki"),
                               QStringLiteral("--kategoria-przychodow"), QStringLiteral("zwrot"),
                               QStringLiteral("--aktualizuj-oszczednosci")};
    TWynik w = Import(QStringLiteral("ing_lista_transakcji.csv"), opcje);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie.trimmed(),
              QStringLiteral("Zaimportowano 6 pozycji (4 wydatków, 2 przychodów) do pliku ") + fPlik);
    {
        TSurowaBaza b(fPlik);
        EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 19);
        EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Przychody")), 4);
        // 5000 + 4244.14, the sum of the six checked rows.
        EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Komentarz LIKE 'eKonto%'")),
                  QStringLiteral("9244.14"));
    }
    EXPECT_NE(Info(), przed);

    // Again: every row is already there, nothing is added and the user is told why.
    w = Import(QStringLiteral("ing_lista_transakcji.csv"), opcje);
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Sprawdź czy wybrano co najmniej jedną pozycję do importu.")));
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("już obecnych w bazie (lub bardzo podobnych): 6")));
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 19);
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Komentarz LIKE 'eKonto%'")),
              QStringLiteral("9244.14"));
}

TEST_F(ImportCsvCli, RecznieMapowanieIBledy) {
    // The PKO file mapped by hand: the amount from column D, the date from A, only the title cells.
    TWynik w = Import(QStringLiteral("pko_historia_rachunku.csv"),
                      {QStringLiteral("--podglad"), QStringLiteral("--kwota"), QStringLiteral("D"), QStringLiteral("--data"),
                       QStringLiteral("1"), QStringLiteral("--format"), QStringLiteral("yyyy-MM-dd"),
                       QStringLiteral("--opis"), QStringLiteral("I"), QStringLiteral("--od-wiersza"), QStringLiteral("8")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, QStringLiteral("wiersz\twybor\tdata\tkwota\tkategoria\tpewnosc\tkomentarz\tuwagi\tpowod\n"
                                        "8\t1\t2024-04-10\t-300.00\t\t0\tTytuł: zwrot za obiady\t\tsprawdź kategorię\n"));
    // A validation failure names the rows and changes nothing.
    w = Import(QStringLiteral("pko_historia_rachunku.csv"));
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Nie wybrano kategorii w ")));
    EXPECT_EQ(Import(QStringLiteral("pko_historia_rachunku.csv"), {QStringLiteral("--kwota"), QStringLiteral("0")}).kod, 2);
    EXPECT_EQ(Import(QStringLiteral("pko_historia_rachunku.csv"), {QStringLiteral("--osoba"), QStringLiteral("Nikt")}).kod, 2);
    EXPECT_EQ(Import(QStringLiteral("pko_historia_rachunku.csv"), {QStringLiteral("--format"), QStringLiteral("yyyy")}).kod, 2);
    EXPECT_EQ(Import(QStringLiteral("nie_ma.csv")).kod, 1);
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 15);
}

TEST_F(ImportCsvCli, PlikZbytSzerokiJestOdrzuconyZPowodem) {
    // One row of 20,000 separators among 50,000 short rows: read whole, gigabytes.
    const QString wyciag = fFolder.filePath(QStringLiteral("szeroki.csv"));
    {
        QFile f(wyciag);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Data;Kwota\n" + QByteArray(20000, ';') + "\n");
        for (int i = 0; i < 50000; ++i) f.write("a;1\n");
    }
    const TWynik w = Uruchom({QStringLiteral("import-csv"), fPlik, wyciag, QStringLiteral("--podglad")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Wiersz 2 ma ponad 1000 komórek"))) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.isEmpty());
}

// Rows without a category are told once, with the options that give them, not one line a row.
TEST_F(ImportCsvCli, BrakKategoriiRazZOpcjami) {
    const struct {
        QStringList opcje;
        bool wydatkow, przychodow;
    } przypadki[] = {
        {{}, true, true},
        {{QStringLiteral("--kategoria-wydatkow"), QStringLiteral("Inne wydatki")}, false, true},
        {{QStringLiteral("--kategoria-przychodow"), QStringLiteral("zwrot")}, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(QLatin1Char(' ')).toStdString());
        const TWynik w = Import(QStringLiteral("ing_lista_transakcji.csv"), p.opcje);
        EXPECT_EQ(w.kod, 1);
        EXPECT_EQ(w.bledy.count(QStringLiteral("Nie wybrano kategorii w ")), 1) << w.bledy.toStdString();
        EXPECT_EQ(w.bledy.contains(QStringLiteral("--kategoria-wydatkow NAZWA (do wyboru: ")), p.wydatkow);
        EXPECT_EQ(w.bledy.contains(QStringLiteral("--kategoria-przychodow NAZWA (do wyboru: ")), p.przychodow);
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("Nie można zaimportować danych do programu. Powód:")));
    }
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 15);
}

// --kategorie sets rows' categories as the window does: the preview shows them, the import keeps
// them and remembers them as corrections, so the next statement proposes them for the merchant.
TEST_F(ImportCsvCli, KategorieZPlikuToPoprawki) {
    auto zapisz = [&](const QString& nazwa, const QByteArray& tresc) {
        const QString sciezka = fFolder.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return sciezka;
    };
    auto wyciag = [&](const char* nazwa, const char* data) {
        return zapisz(QString::fromUtf8(nazwa),
                      QByteArray("Data;Kwota;Opis\n") + data + ";-20,00;KWIACIARNIA ROZA WARSZAWA\n" + data +
                          ";-35,00;ORLEN STACJA 412 PIASECZNO\n");
    };
    const QStringList mapa = {QStringLiteral("--kwota"), QStringLiteral("B"), QStringLiteral("--data"), QStringLiteral("A"),
                              QStringLiteral("--opis"), QStringLiteral("C"), QStringLiteral("--od-wiersza"), QStringLiteral("2")};
    auto import = [&](const QString& plik, QStringList opcje) {
        return Uruchom(QStringList{QStringLiteral("import-csv"), fPlik, plik} + mapa + opcje);
    };
    const QString styczen = wyciag("styczen.csv", "2024-01-02");
    const QString kategorie = zapisz(QStringLiteral("kategorie.tsv"), "wiersz\tkategoria\n2\tksiążki\n3\tInne wydatki\n");

    // Before: the florist is unknown (no category, marked), Orlen is fuel as twice before.
    TWynik w = import(styczen, {QStringLiteral("--podglad")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    QStringList linie = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_EQ(linie[0].split(QLatin1Char('\t')).mid(4, 2), (QStringList{QStringLiteral("kategoria"), QStringLiteral("pewnosc")}));
    EXPECT_EQ(linie[1].split(QLatin1Char('\t')).at(4), QString());
    // Its only known word is the town of the three Biedronka entries: too weak to propose.
    EXPECT_EQ(linie[1].split(QLatin1Char('\t')).at(8), QStringLiteral("sprawdź kategorię (podobne opisy: WARSZAWA)"));
    EXPECT_EQ(linie[2].split(QLatin1Char('\t')).mid(4, 2), (QStringList{QStringLiteral("Paliwo"), QStringLiteral("63")}));
    // 100 × 2/(2 + 0.7) × 0.85: two entries, all fuel, named by their first word only.
    EXPECT_EQ(linie[2].split(QLatin1Char('\t')).at(8), QStringLiteral("jak 2 wcześniejsze: Orlen"));

    // The file's categories in the preview (the list's own spelling), then imported.
    w = import(styczen, {QStringLiteral("--podglad"), QStringLiteral("--kategorie"), kategorie});
    linie = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3) << w.bledy.toStdString();
    EXPECT_EQ(linie[1].split(QLatin1Char('\t')).at(4), QStringLiteral("Książki"));
    EXPECT_EQ(linie[2].split(QLatin1Char('\t')).at(4), QStringLiteral("Inne wydatki"));
    w = import(styczen, {QStringLiteral("--kategorie"), kategorie});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    {
        TSurowaBaza b(fPlik);
        EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT k.Opis FROM Wydatki w JOIN KategorieWydatkow k ON k.Id = "
                                           "w.IdKategoriaWydatki WHERE w.Komentarz LIKE 'ORLEN STACJA%'")),
                  QStringLiteral("Inne wydatki"));
    }
    // The next month: both merchants as corrected, the correction beating Orlen's two fuel entries.
    w = import(wyciag("luty.csv", "2024-02-02"), {QStringLiteral("--podglad")});
    linie = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_EQ(linie[1].split(QLatin1Char('\t')).at(4), QStringLiteral("Książki"));
    EXPECT_EQ(linie[2].split(QLatin1Char('\t')).at(4), QStringLiteral("Inne wydatki"));
    EXPECT_EQ(linie[2].split(QLatin1Char('\t')).at(8), QStringLiteral("poprawka z wcześniejszego importu: ORLEN STACJA"));

    // A row the preview does not have, a category of the other kind, a line without a tab: all
    // told, nothing imported.
    const QString zle = zapisz(QStringLiteral("zle.tsv"), "9\tKsiążki\n2\tWynagrodzenie\n3 Paliwo\n");
    w = import(wyciag("marzec.csv", "2024-03-02"), {QStringLiteral("--kategorie"), zle});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("linia 1: w podglądzie nie ma wiersza 9."))) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("linia 2: Nie ma kategorii wydatków \"Wynagrodzenie\"")));
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("linia 3: oczekiwano")));
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 17);
}

// A file that holds no statement is said to be none (exit 1), in the preview too, and changes
// nothing.
TEST_F(ImportCsvCli, PlikBezWyciaguToBladNiePodglad) {
    QByteArray binarny("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 20000; ++i) binarny.append(char((i * 7919) % 256));
    QFile naglowek(Dane(QStringLiteral("millennium_historia_transakcji.csv")));
    ASSERT_TRUE(naglowek.open(QIODevice::ReadOnly));
    QByteArray tylkoNaglowek;
    while (!naglowek.atEnd()) {
        const QByteArray linia = naglowek.readLine();
        tylkoNaglowek += linia;
        if (linia.startsWith("Numer rachunku/karty")) break;
    }
    const struct {
        const char* nazwa;
        QByteArray tresc;
        const char* powod;
    } przypadki[] = {
        {"pusty.csv", QByteArray(), "jest pusty, nie zawiera żadnych operacji do zaimportowania."},
        {"same_odstepy.csv", QByteArray("\r\n \r\n\r\n"), "jest pusty"},
        {"obraz.csv", binarny, "nie jest plikiem CSV z zestawieniem operacji z konta bankowego"},
        {"naglowek_banku.csv", tylkoNaglowek, "zawiera tylko wiersz nagłówka"},
        {"nieznany_naglowek.csv", QByteArray("Data;Kwota;Opis\r\n"), "zawiera tylko wiersz nagłówka"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = fFolder.filePath(QString::fromUtf8(p.nazwa));
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tresc);
        f.close();
        for (const bool podglad : {true, false}) {
            QStringList a = {QStringLiteral("import-csv"), fPlik, sciezka};
            if (podglad) a << QStringLiteral("--podglad");
            const TWynik w = Uruchom(a);
            EXPECT_EQ(w.kod, 1) << w.wyjscie.toStdString();
            EXPECT_TRUE(w.wyjscie.isEmpty()) << w.wyjscie.left(200).toStdString();
            EXPECT_TRUE(w.bledy.contains(QStringLiteral("Plik \"") + QString::fromUtf8(p.nazwa) + QStringLiteral("\" ") +
                                         QString::fromUtf8(p.powod)))
                << w.bledy.toStdString();
        }
    }
    TSurowaBaza b(fPlik);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 15);
}

}  // namespace
