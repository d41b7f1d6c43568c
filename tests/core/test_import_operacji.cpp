// Statements of MT940, camt.053, QIF and OFX in the bank-statement import, from the operations a
// reader gives (made here by hand, so these tests know nothing of the formats): pending and
// reversed operations, transfers between the household's savings, the file's categories and the
// OFX transaction ids that outlive a changed text.

#include "collections/KolekcjeDanych.h"
#include "io/ImportWyciagu.h"

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"
#include "TestImportuWyciagu.h"

#include <gtest/gtest.h>

using namespace bazatestowa;

namespace {

// The household's "Konto" names the number 1140 3001 in its comment; "Portfel" is named as such.
const QString kIban = QStringLiteral("PL61 1090 1014 0000 0712 1140 3001");

TOperacjaWyciagu Op(const char* data, double kwota, const char* opis, const QString& rachunek) {
    TOperacjaWyciagu o;
    o.Data = QDate::fromString(QString::fromLatin1(data), QStringLiteral("yyyy-MM-dd"));
    o.MaKwote = true;
    o.Kwota = kwota;
    o.Waluta = QStringLiteral("PLN");
    o.Opis = QString::fromUtf8(opis).split(QLatin1Char('|'));
    o.Rachunek = rachunek;
    return o;
}

TWyciagPliku Wyciag(TFormatWyciagu format, QList<TOperacjaWyciagu> operacje) {
    TWyciagPliku w;
    w.Format = format;
    w.Operacje = std::move(operacje);
    for (const TOperacjaWyciagu& o : w.Operacje)
        if (!w.Rachunki.contains(o.Rachunek)) w.Rachunki << o.Rachunek;
    return w;
}

class ImportOperacjiTest : public TTestImportuWyciagu {
protected:
    std::unique_ptr<TImportWyciagu> Nowy(const TWyciagPliku& w) {
        auto imp = std::make_unique<TImportWyciagu>(*fDb->Kolekcje());
        imp->Ustawienia().Oszczednosc = QStringLiteral("Konto");
        imp->Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
        imp->Ustawienia().KategoriaWydatkow = QStringLiteral("Inne wydatki");
        imp->Ustawienia().KategoriaPrzychodow = QStringLiteral("Zwrot");
        imp->UstawWyciag(w);
        imp->ZbudujPodglad();
        return imp;
    }
    // The preview as "row|checked|amount|category|remarks" lines.
    static QStringList Podglad(const TImportWyciagu& imp) {
        QStringList l;
        for (const TWierszImportu& w : imp.Wiersze())
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(w.Wiersz)
                     .arg(w.Wybor ? 1 : 0)
                     .arg(QString::number(w.Kwota, 'f', 2), w.Kategoria, w.OpisUwag());
        return l;
    }
    QString Stan(const char* oszczednosc) {
        TSurowaBaza b(Sciezka());
        return b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci o JOIN KategorieOszczednosci k ON "
                                        "k.Id = o.IdKategoriaOszczednosci WHERE k.Opis = '%1'")
                             .arg(QString::fromUtf8(oszczednosc)));
    }

};

TEST_F(ImportOperacjiTest, DwaRachunkiOczekujacaStornoIPrzelew) {
    TOperacjaWyciagu oczekujaca = Op("2024-03-02", -20.0, "Kaufland", kIban);
    oczekujaca.Oczekujaca = true;
    TOperacjaWyciagu storno = Op("2024-03-03", 15.0, "Zwrot transakcji|Biedronka", kIban);
    storno.Storno = true;
    auto imp = Nowy(Wyciag(TFormatWyciagu::Mt940,
                           {Op("2024-03-01", -87.43, "Biedronka Warszawa", kIban), oczekujaca, storno,
                            // 300 leaves the account on Friday and reaches the wallet on Monday.
                            Op("2024-03-08", -300.0, "Wypłata z bankomatu", kIban),
                            Op("2024-03-11", 300.0, "Wpłata", QStringLiteral("Portfel")),
                            // The same amount a week later is no transfer.
                            Op("2024-03-18", 300.0, "Wpłata", QStringLiteral("Portfel"))}));
    EXPECT_EQ(imp->Mapowanie().Uklad, QStringLiteral("MT940"));
    EXPECT_EQ(imp->Rachunki(), (QStringList{kIban, QStringLiteral("Portfel")}));
    EXPECT_EQ(Podglad(*imp), (QStringList{
                                 QStringLiteral("2|1|-87.43|Artykuły spożywcze|"),
                                 QStringLiteral("3|0|-20.00|Artykuły spożywcze|operacja oczekująca"),
                                 QStringLiteral("4|1|15.00|Zwrot|storno"),
                                 QStringLiteral("5|1|-300.00|przelew na „Portfel”|przelew między oszczędnościami"),
                                 QStringLiteral("6|0|300.00|Zwrot|druga strona przelewu z wiersza 5"),
                                 QStringLiteral("7|1|300.00|Zwrot|"),
                             }));
    EXPECT_EQ(imp->Wiersze()[4].Oszczednosc, QStringLiteral("Portfel"));
    // A transfer and its other side ask for no category: nothing to check, no proposal shown.
    for (int i : {3, 4}) {
        EXPECT_FALSE(imp->Wiersze()[i].SprawdzKategorie) << i;
        EXPECT_EQ(imp->Wiersze()[i].Pewnosc, -1) << i;
        EXPECT_EQ(imp->Wiersze()[i].Powod, QString()) << i;
    }

    imp->Ustawienia().AktualizujOszczednosci = true;
    ASSERT_EQ(imp->Waliduj(), QStringList());
    const TWynikImportu wynik = imp->Importuj(QString());
    EXPECT_EQ(wynik.Dodano, 4);
    EXPECT_EQ(wynik.Wydatki, 1);
    EXPECT_EQ(wynik.Przychody, 2);
    EXPECT_EQ(wynik.Przelewy, 1);
    EXPECT_EQ(imp->ZapiszImport(*fDb), QStringList());
    fDb.reset();
    // Konto: 5000 - 87.43 + 15 - 300; Portfel: 200 + 300 (the transfer) + 300 (the income).
    EXPECT_EQ(Stan("Konto"), QStringLiteral("4627.57"));
    EXPECT_EQ(Stan("Portfel"), QStringLiteral("800.00"));
    TSurowaBaza b(Sciezka());
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT printf('%.2f', h.Ile), z.Opis, n.Opis, substr(h.Data, 1, 10), h.Komentarz "
                                       "FROM HistoriaPrzelewow h JOIN KategorieOszczednosci z ON z.Id = "
                                       "h.IdKategoriaOszczednosciFrom JOIN KategorieOszczednosci n ON n.Id = "
                                       "h.IdKategoriaOszczednosciTo")),
              QStringList{QStringLiteral("300.00|Konto|Portfel|2024-03-08|Wypłata z bankomatu")});
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 16);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Przychody")), 4);
}

// An amount in another currency would be taken as złoty: the row waits for the user.
TEST_F(ImportOperacjiTest, KwotaWInnejWalucieCzekaNaUzytkownika) {
    auto op = [](const char* data, double kwota, const char* waluta) {
        TOperacjaWyciagu o = Op(data, kwota, "Księgarnia", QStringLiteral("Karta"));
        o.Waluta = QString::fromUtf8(waluta);
        return o;
    };
    auto imp = Nowy(Wyciag(TFormatWyciagu::Ofx, {op("2025-03-11", -75.30, "PLN"), op("2025-03-12", -24.70, "EUR"),
                                                 op("2025-03-13", -10.0, "pln"), op("2025-03-14", -5.0, "")}));
    QStringList uwagi;
    for (const TWierszImportu& w : imp->Wiersze()) uwagi << QString::number(w.Wybor) + QLatin1Char('|') + w.OpisUwag();
    EXPECT_EQ(uwagi, (QStringList{QStringLiteral("1|"), QStringLiteral("0|kwota w walucie EUR"), QStringLiteral("1|"),
                                  QStringLiteral("1|")}));
}

TEST_F(ImportOperacjiTest, KategoriePlikuIPrzelewQif) {
    auto op = [](const char* data, double kwota, const char* opis, const char* kategoria, const char* przelew = "") {
        TOperacjaWyciagu o = Op(data, kwota, opis, QStringLiteral("Konto"));
        o.KategoriaPliku = QString::fromUtf8(kategoria);
        o.RachunekPrzelewu = QString::fromUtf8(przelew);
        return o;
    };
    const TWyciagPliku w =
        Wyciag(TFormatWyciagu::Qif, {op("2025-02-01", -120.0, "Orlen", "Auto:Paliwo"), op("2025-02-02", -45.5, "Targ", "Jedzenie"),
                                     op("2025-02-03", -61.0, "Targ", "jedzenie"), op("2025-02-04", -200.0, "Do portfela", "", "Portfel"),
                                     // An account the household does not keep: an expense as any other.
                                     op("2025-02-05", -50.0, "Do skarbonki", "", "Skarbonka")});
    auto imp = Nowy(w);
    EXPECT_EQ(Podglad(*imp), (QStringList{
                                 QStringLiteral("2|1|-120.00|Paliwo|"),
                                 QStringLiteral("3|1|-45.50|Jedzenie|kategoria z pliku \"Jedzenie\" nieznana"),
                                 QStringLiteral("4|1|-61.00|jedzenie|kategoria z pliku \"jedzenie\" nieznana"),
                                 QStringLiteral("5|1|-200.00|przelew na „Portfel”|przelew między oszczędnościami"),
                                 QStringLiteral("6|1|-50.00|Inne wydatki|"),
                             }));
    EXPECT_EQ(imp->NieznaneKategoriePliku(), (QStringList{QStringLiteral("Jedzenie"), QStringLiteral("jedzenie")}));
    // Unmapped, the rows cannot be imported.
    EXPECT_EQ(imp->Waliduj(), (QStringList{TImportWyciagu::TekstZlejKategorii(QStringLiteral("Jedzenie"), 3),
                                           TImportWyciagu::TekstZlejKategorii(QStringLiteral("jedzenie"), 4)}));
    // Mapped by the user, or left to the proposal.
    imp->KategoriePliku().insert(QStringLiteral("Jedzenie"), QStringLiteral("Artykuły spożywcze"));
    imp->KategoriePliku().insert(QStringLiteral("jedzenie"), QString());
    imp->ZbudujPodglad();
    EXPECT_EQ(imp->Wiersze()[1].Kategoria, QStringLiteral("Artykuły spożywcze"));
    EXPECT_EQ(imp->Wiersze()[2].Kategoria, QStringLiteral("Inne wydatki"));
    EXPECT_TRUE(imp->NieznaneKategoriePliku().isEmpty());

    // Without the savings moved the transfer is only recorded, as the expenses are.
    ASSERT_EQ(imp->Waliduj(), QStringList());
    EXPECT_EQ(imp->Importuj(QString()).Przelewy, 1);
    EXPECT_EQ(imp->ZapiszImport(*fDb), QStringList());
    EXPECT_EQ(Stan("Portfel"), QStringLiteral("200.00"));
    {
        TSurowaBaza b(Sciezka());
        EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM HistoriaPrzelewow")), 1);
        EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 15 + 4);
    }

    // The same file again: the transfer is in the history, the rest in the entries.
    auto drugi = Nowy(w);
    for (const TWierszImportu& r : drugi->Wiersze()) {
        EXPECT_FALSE(r.Wybor) << r.Wiersz;
        EXPECT_TRUE(r.Uwagi & uDuplikat) << r.Wiersz;
    }
}

TEST_F(ImportOperacjiTest, OfxPobranyDwaRazyRozpoznajeTransakcjePoFitid) {
    auto op = [](const char* data, double kwota, const char* opis, const char* fitid) {
        TOperacjaWyciagu o = Op(data, kwota, opis, QStringLiteral("11403001"));
        o.Referencja = QString::fromLatin1(fitid);
        return o;
    };
    auto imp = Nowy(Wyciag(TFormatWyciagu::Ofx, {op("2025-03-03", -87.43, "BIEDRONKA 1234", "20250303-1"),
                                                 op("2025-03-04", 4000.0, "WYNAGRODZENIE", "20250304-7")}));
    ASSERT_EQ(imp->Waliduj(), QStringList());
    EXPECT_EQ(imp->Importuj(QString()).Dodano, 2);
    EXPECT_EQ(imp->ZapiszImport(*fDb), QStringList());

    // Downloaded again a day later: the bank has completed the texts and added a new transaction.
    auto drugi = Nowy(Wyciag(TFormatWyciagu::Ofx, {op("2025-03-03", -87.43, "BIEDRONKA 1234 WARSZAWA KARTA 5521", "20250303-1"),
                                                   op("2025-03-04", 4000.0, "WYNAGRODZENIE ZA LUTY", "20250304-7"),
                                                   op("2025-03-04", -120.0, "ORLEN PIASECZNO", "20250304-9")}));
    EXPECT_EQ(Podglad(*drugi), (QStringList{
                                   QStringLiteral("2|0|-87.43|Artykuły spożywcze|już w bazie"),
                                   QStringLiteral("3|0|4000.00|Wynagrodzenie|już w bazie"),
                                   QStringLiteral("4|1|-120.00|Paliwo|"),
                               }));

    // An entry the user deleted since is no longer "in the data file", whatever is remembered.
    for (const auto& e : fDb->Kolekcje()->Wydatki())
        if (e->Komentarz() == QStringLiteral("BIEDRONKA 1234")) e->SetZmiany(Usunieto);
    auto trzeci = Nowy(Wyciag(TFormatWyciagu::Ofx, {op("2025-03-03", -87.43, "BIEDRONKA 1234 WARSZAWA", "20250303-1")}));
    EXPECT_EQ(Podglad(*trzeci), QStringList{QStringLiteral("2|1|-87.43|Artykuły spożywcze|")});
}

}  // namespace
