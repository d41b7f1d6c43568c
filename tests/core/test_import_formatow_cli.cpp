// kasomir-cli import: statements of every format through the one import, told by their content,
// each previewed and imported with counts and sums worked out by hand from the files
// (tests/data/wyciagi/formaty and import); a transfer between two of the household's savings,
// an OFX file downloaded twice, and files that are refused leave the data file as it was.

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"
#include "ImportCli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cmath>

using namespace bazatestowa;

namespace {

using TWynik = TWynikCli;

// The preview's lines without its header, each split into its tab-separated cells.
QList<QStringList> Wiersze(const QString& podglad) {
    QList<QStringList> w;
    const QStringList linie = podglad.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < linie.size(); ++i) w << linie[i].split(QLatin1Char('\t'));
    return w;
}

class ImportFormatowCli : public TTestImportuCli {
protected:
    ImportFormatowCli() : TTestImportuCli(QStringLiteral("import")) {}
    QString Sql(const QString& zapytanie) {
        TSurowaBaza b(fPlik);
        return b.Wartosc(zapytanie);
    }
    QString Stan(const char* oszczednosc) {
        return Sql(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci o JOIN KategorieOszczednosci k ON k.Id = "
                                  "o.IdKategoriaOszczednosci WHERE k.Opis = '%1'")
                       .arg(QString::fromUtf8(oszczednosc)));
    }
    QByteArray Bajty() {
        QFile f(fPlik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

};

// ---- the preview of each format -----------------------------------------------------------------

struct TPodgladFormatu {
    const char* plik;
    const char* format;  // as the import names what it found
    int wierszy;
    int wybranych;
    double suma;  // of the checked rows, from the files' own amounts
    const char* uwaga;  // a remark some row carries ("" for none)
};
void PrintTo(const TPodgladFormatu& p, std::ostream* os) { *os << p.plik; }
class PodgladFormatuCli : public ImportFormatowCli, public ::testing::WithParamInterface<TPodgladFormatu> {};

TEST_P(PodgladFormatuCli, WierszeISumy) {
    const TPodgladFormatu& p = GetParam();
    const QByteArray przed = Bajty();
    const TWynik w = Import(QString::fromUtf8(p.plik), {QStringLiteral("--podglad")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Format: ") + QString::fromUtf8(p.format))) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.startsWith(QStringLiteral("wiersz\twybor\tdata\tkwota\tkategoria\tpewnosc\tkomentarz\tuwagi\tpowod\n")));
    const QList<QStringList> wiersze = Wiersze(w.wyjscie);
    EXPECT_EQ(wiersze.size(), p.wierszy);
    int wybranych = 0;
    double suma = 0.0;
    bool uwaga = *p.uwaga == 0;
    for (const QStringList& r : wiersze) {
        ASSERT_EQ(r.size(), 9) << r.join(QLatin1Char('|')).toStdString();
        if (r[1] == QLatin1String("1")) ++wybranych, suma += r[3].toDouble();
        uwaga = uwaga || r[7].contains(QString::fromUtf8(p.uwaga));
    }
    EXPECT_EQ(wybranych, p.wybranych);
    EXPECT_NEAR(suma, p.suma, 0.005);
    EXPECT_TRUE(uwaga) << w.wyjscie.toStdString();
    EXPECT_EQ(Bajty(), przed);  // the preview changes nothing
}

INSTANTIATE_TEST_SUITE_P(
    Formaty, PodgladFormatuCli,
    ::testing::Values(
        // Two accounts: 1000 -> 4350.50 over two statements, -250 -> 50: movements 3350.50 + 300.
        TPodgladFormatu{"formaty/mt940_dwa_rachunki_cp852.sta", "MT940", 7, 7, 3650.50, "storno"},
        // The pending 75.50 and the second statement's 120 EUR unchecked: -150 - 40 - 100 - 120 - 80 (the batch).
        TPodgladFormatu{"formaty/camt053_v02_dwa_wyciagi.xml", "camt.053", 7, 5, -490.0, "kwota w walucie EUR"},
        // Splits as their parts; the file's unknown categories are shown, the rows stay checked.
        // Both accounts go to "Konto" here, so the ATM withdrawal and its wallet side are no transfer.
        TPodgladFormatu{"formaty/qif_konta_podzialy.qif", "QIF", 8, 8, 2102.94, "kategoria z pliku \"Jedzenie\" nieznana"},
        // 2500 - 120.45 - 39.99.
        TPodgladFormatu{"formaty/ofx1_1250.ofx", "OFX", 3, 3, 2339.56, ""},
        // A CSV goes the way of import-csv.
        TPodgladFormatu{"ing_lista_transakcji.csv", "CSV", 8, 6, 4244.14, ""}),
    [](const ::testing::TestParamInfo<TPodgladFormatu>& i) {
        return std::string(QFileInfo(QString::fromUtf8(i.param.plik)).completeBaseName().toUtf8().constData());
    });

// ---- imports --------------------------------------------------------------------------------------

TEST_F(ImportFormatowCli, Mt940PrzelewMiedzyRachunkamiJakoPrzelew) {
    // 400 leaves the account that ends with 3001 ("Konto") on 3 March and enters the other one
    // on the 4th; the card payment of 50.25 is an expense.
    const TWynik w = Import(QStringLiteral("import/mt940_przelew_miedzy_rachunkami.sta"),
                            {QStringLiteral("--rachunek"), QStringLiteral("PL27114020040000300201355387=Portfel"),
                             QStringLiteral("--aktualizuj-oszczednosci")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie.trimmed(),
              QStringLiteral("Zaimportowano 2 pozycji (1 wydatków, 0 przychodów, 1 przelewów) do pliku ") + fPlik);
    EXPECT_EQ(Stan("Konto"), QStringLiteral("4549.75"));   // 5000 - 400 - 50.25
    EXPECT_EQ(Stan("Portfel"), QStringLiteral("600.00"));  // 200 + 400
    EXPECT_EQ(Sql(QStringLiteral("SELECT printf('%.2f', Ile) || '|' || substr(Data, 1, 10) || '|' || Komentarz FROM "
                                 "HistoriaPrzelewow")),
              QStringLiteral("400.00|2025-03-03|PRZELEW Na portfel"));
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM Wydatki")), QStringLiteral("16"));
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM Przychody")), QStringLiteral("2"));
}

TEST_F(ImportFormatowCli, QifKategorieIPrzelewNaInneKonto) {
    const QStringList opcje = {QStringLiteral("--rachunek"), QStringLiteral("Gotówka=Portfel"),
                               QStringLiteral("--kategoria-wydatkow"), QStringLiteral("Inne wydatki"),
                               QStringLiteral("--aktualizuj-oszczednosci")};
    // The file's categories the household lacks are named with their rows; nothing is written.
    const QByteArray przed = Bajty();
    TWynik w = Import(QStringLiteral("formaty/qif_konta_podzialy.qif"), opcje);
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Kategorii z pliku nie ma w programie: \"Jedzenie\" (wiersz 5), "
                                                "\"Jedzenie:Pieczywo\" (wiersz 9)")))
        << w.bledy.toStdString();
    EXPECT_EQ(Bajty(), przed);

    w = Import(QStringLiteral("formaty/qif_konta_podzialy.qif"),
               opcje + QStringList{QStringLiteral("--kategoria-pliku"), QStringLiteral("Jedzenie=Artykuły spożywcze"),
                                   QStringLiteral("--kategoria-pliku"), QStringLiteral("Jedzenie:Pieczywo=Artykuły spożywcze")});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Expenses 1234.56 (Czynsz), 100 + 12.50 (mapped), 30 (Chemia, the split's part); income 3500;
    // the ATM withdrawal 200 and the split's cashback 20 go from Konto to the wallet, whose own
    // record of the 200 is that transfer's other side.
    EXPECT_EQ(w.wyjscie.trimmed(),
              QStringLiteral("Zaimportowano 7 pozycji (4 wydatków, 1 przychodów, 2 przelewów) do pliku ") + fPlik);
    // The bakery's 12.50 is paid from the wallet's account.
    EXPECT_EQ(Stan("Konto"), QStringLiteral("6915.44"));   // 5000 - 1234.56 + 3500 - 200 - 100 - 30 - 20
    EXPECT_EQ(Stan("Portfel"), QStringLiteral("407.50"));  // 200 + 200 + 20 - 12.50
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) || '|' || printf('%.2f', sum(Ile)) FROM HistoriaPrzelewow")),
              QStringLiteral("2|220.00"));
    // The household's six past purchases of 10 and the two mapped rows, 100 + 12.50.
    EXPECT_EQ(Sql(QStringLiteral("SELECT printf('%.2f', sum(w.Ile)) FROM Wydatki w JOIN KategorieWydatkow k ON k.Id = "
                                 "w.IdKategoriaWydatki WHERE k.Opis = 'Artykuły spożywcze'")),
              QStringLiteral("172.50"));
}

TEST_F(ImportFormatowCli, OfxPobranyDwaRazy) {
    const QStringList opcje = {QStringLiteral("--kategoria-wydatkow"), QStringLiteral("Inne wydatki"),
                               QStringLiteral("--kategoria-przychodow"), QStringLiteral("Wynagrodzenie")};
    TWynik w = Import(QStringLiteral("formaty/ofx1_1250.ofx"), opcje);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie.trimmed(), QStringLiteral("Zaimportowano 3 pozycji (2 wydatków, 1 przychodów) do pliku ") + fPlik);
    const QByteArray po = Bajty();
    w = Import(QStringLiteral("formaty/ofx1_1250.ofx"), opcje);
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("już obecnych w bazie (lub bardzo podobnych): 3"))) << w.bledy.toStdString();
    EXPECT_EQ(Bajty(), po);
}

TEST_F(ImportFormatowCli, OdrzuconyPlikNicNieZmienia) {
    const QByteArray przed = Bajty();
    struct {
        const char* plik;
        QStringList opcje;
        const char* powod;
    } przypadki[] = {
        {"formaty/mt940_niezgodny.sta", {}, "się nie zgadza"},
        {"formaty/camt053_niezgodny.xml", {}, "Nie udało się zaimportować danych"},
        {"formaty/camt053_bomba_encji.xml", {}, "DOCTYPE"},
        // A CSV forced through the MT940 reader is no MT940.
        {"ing_lista_transakcji.csv", {QStringLiteral("--format"), QStringLiteral("mt940")}, "Nie udało się zaimportować danych"},
        // Dates that read both ways wait for the user's order.
        {"formaty/qif_daty_niepewne.qif", {QStringLiteral("--kategoria-wydatkow"), QStringLiteral("Inne wydatki")},
         "--kolejnosc-dat"},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Import(QString::fromUtf8(p.plik), p.opcje);
        EXPECT_EQ(w.kod, 1) << p.plik;
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(p.powod))) << p.plik << ": " << w.bledy.toStdString();
        EXPECT_EQ(Bajty(), przed) << p.plik;
    }
    EXPECT_EQ(Import(QStringLiteral("formaty/ofx1_1250.ofx"), {QStringLiteral("--format"), QStringLiteral("xls")}).kod, 2);
}

TEST_F(ImportFormatowCli, KolejnoscDatZOpcji) {
    auto daty = [this](const QStringList& opcje) {
        QStringList d;
        for (const QStringList& r : Wiersze(Import(QStringLiteral("formaty/qif_daty_niepewne.qif"),
                                                   QStringList{QStringLiteral("--podglad")} + opcje)
                                                .wyjscie))
            d << r.value(2);
        return d;
    };
    // 01/02/2025 and 03/04/2025 read both ways; 2025-05-06 and 07/07/2025 only one.
    const QStringList dm = {QStringLiteral("2025-02-01"), QStringLiteral("2025-04-03"), QStringLiteral("2025-05-06"),
                            QStringLiteral("2025-07-07")};
    EXPECT_EQ(daty({}), dm);
    EXPECT_EQ(daty({QStringLiteral("--kolejnosc-dat"), QStringLiteral("dm")}), dm);
    EXPECT_EQ(daty({QStringLiteral("--kolejnosc-dat"), QStringLiteral("md")}),
              (QStringList{QStringLiteral("2025-01-02"), QStringLiteral("2025-03-04"), QStringLiteral("2025-05-06"),
                           QStringLiteral("2025-07-07")}));
}

}  // namespace
