// The bank-statement import: amounts and dates as banks write them, the four bank layouts, the
// preview of each sample statement against figures worked out by hand, duplicates, proposed
// categories, statements of several accounts, validation, and the import with its savings moves.

#include "collections/KolekcjeDanych.h"
#include "io/CzytnikCSV.h"
#include "io/DopasowaniaWyciagu.h"
#include "io/ImportWyciagu.h"
#include "io/UkladyWyciagow.h"
#include "io/WartosciWyciagu.h"

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"
#include "TestImportuWyciagu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <string>
#include <vector>

using namespace bazatestowa;

namespace {

QString Wyciag(const char* nazwa) {
    return QString::fromLocal8Bit(qgetenv("KASOMIR_TEST_DATA")) + QStringLiteral("/wyciagi/") + QString::fromUtf8(nazwa);
}

// ---- amounts and dates ------------------------------------------------------------------------

struct TKwota {
    const char* tekst;
    bool czyta;
    double kwota;
};
void PrintTo(const TKwota& k, std::ostream* os) { *os << k.tekst; }
class KwotaWyciaguTest : public ::testing::TestWithParam<TKwota> {};

TEST_P(KwotaWyciaguTest, Czyta) {
    const TKwota& p = GetParam();
    double k = 99.0;
    EXPECT_EQ(CzytajKwoteWyciagu(QString::fromUtf8(p.tekst), k), p.czyta) << p.tekst;
    EXPECT_DOUBLE_EQ(k, p.kwota) << p.tekst;
}

INSTANTIATE_TEST_SUITE_P(
    Kwoty, KwotaWyciaguTest,
    ::testing::Values(TKwota{"-1 250,00 PLN", true, -1250.0}, TKwota{"-1\u00a0250,00 PLN", true, -1250.0},
                      TKwota{"+4800.00", true, 4800.0}, TKwota{"1.234,56", true, 1234.56},
                      TKwota{"1,234.56", true, 1234.56}, TKwota{"1.234.567", true, 1234567.0}, TKwota{"1 234.567,8", false, 0.0},
                      TKwota{"12,50 zł", true, 12.5}, TKwota{"\"-7,5\"", true, -7.5}, TKwota{"- 5,00", true, -5.0},
                      TKwota{"12,50-", true, -12.5}, TKwota{"0,00", true, 0.0}, TKwota{"-0,00", true, 0.0},
                      TKwota{"2,125", true, 2.12}, TKwota{"", false, 0.0}, TKwota{"   ", false, 0.0},
                      TKwota{"PLN", false, 0.0}, TKwota{"12,3,4", false, 0.0}, TKwota{"1,2.3,4", false, 0.0},
                      TKwota{"12a5", false, 0.0}, TKwota{"--5", false, 0.0}, TKwota{"1234567890123456", false, 0.0},
                      TKwota{"PL61 1160 2202 0000 0", false, 0.0}, TKwota{"999 999 999 999,99", true, 999999999999.99}));

struct TData {
    const char* tekst;
    const char* format;
    const char* wynik;  // yyyy-MM-dd, "" when it does not read
};
void PrintTo(const TData& d, std::ostream* os) { *os << d.tekst << " / " << d.format; }
class DataWyciaguTest : public ::testing::TestWithParam<TData> {};

TEST_P(DataWyciaguTest, CzytaScisle) {
    Zegar::UstawStaly(QDateTime(QDate(2014, 9, 16), QTime(8, 5)));
    const TData& p = GetParam();
    TDateTime d;
    const bool ok = CzytajDateWyciagu(QString::fromUtf8(p.tekst), QString::fromUtf8(p.format), d);
    EXPECT_EQ(ok ? d.Formatuj(QStringLiteral("yyyy-MM-dd")) : QString(), QString::fromUtf8(p.wynik));
    Zegar::PrzywrocSystemowy();
}

INSTANTIATE_TEST_SUITE_P(
    Daty, DataWyciaguTest,
    ::testing::Values(TData{"2024-03-05", "yyyy-MM-dd", "2024-03-05"}, TData{"05.03.2024", "dd.MM.yyyy", "2024-03-05"},
                      TData{"5-3-2024", "d-M-yyyy", "2024-03-05"}, TData{"15-3-2024", "d-M-yyyy", "2024-03-15"},
                      TData{"1532024", "dMyyyy", "2024-03-15"}, TData{"3122024", "dMyyyy", "2024-12-03"},
                      TData{"1512024", "dMMyyyy", ""},
                      TData{"20240305", "yyyyMMdd", "2024-03-05"}, TData{"2024-03-05 14:20", "yyyy-MM-dd", "2024-03-05"},
                      // A two-digit year in 2014 falls between 1965 and 2064.
                      TData{"01-02-30", "dd-MM-yy", "2030-02-01"}, TData{"01-02-70", "dd-MM-yy", "1970-02-01"},
                      TData{"01-02-64", "dd-MM-yy", "2064-02-01"}, TData{"01-02-65", "dd-MM-yy", "1965-02-01"},
                      TData{"2024-02-29", "yyyy-MM-dd", "2024-02-29"}, TData{"2023-02-29", "yyyy-MM-dd", ""},
                      TData{"2024-02-30", "yyyy-MM-dd", ""}, TData{"2024-13-01", "yyyy-MM-dd", ""},
                      TData{"2024/03/05", "yyyy-MM-dd", ""}, TData{"2024-03-05x", "yyyy-MM-dd", ""},
                      TData{"", "yyyy-MM-dd", ""}, TData{"Saldo końcowe", "yyyy-MM-dd", ""}));

TEST(FormatyDat, CzterdziesciOsiemFormatowBezPowtorzen) {
    const QStringList& f = FormatyDatWyciagu();
    EXPECT_EQ(f.size(), 48);
    EXPECT_EQ(QSet<QString>(f.begin(), f.end()).size(), 48);
    EXPECT_EQ(f.first(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(f.contains(QStringLiteral("d.MM.yyyy")));
    EXPECT_TRUE(f.contains(QStringLiteral("MMdyyyy")));
    EXPECT_EQ(WykryjFormatDaty({QStringLiteral("03-06-2024"), QStringLiteral("14-06-2024")}, QString()),
              QStringLiteral("dd-MM-yyyy"));
}

TEST(KolumnyWyciagu, NazwyIOdczyt) {
    EXPECT_EQ(NazwaKolumny(0), QStringLiteral("A (1)"));
    EXPECT_EQ(NazwaKolumny(25), QStringLiteral("Z (26)"));
    EXPECT_EQ(NazwaKolumny(26), QStringLiteral("AA (27)"));
    EXPECT_EQ(NazwaKolumny(701), QStringLiteral("ZZ (702)"));
    EXPECT_EQ(NazwaKolumny(702), QStringLiteral("AAA (703)"));
    EXPECT_EQ(KolumnaZTekstu(QStringLiteral("1")), 0);
    EXPECT_EQ(KolumnaZTekstu(QStringLiteral("aa")), 26);
    EXPECT_EQ(KolumnaZTekstu(QStringLiteral("0")), -1);
    EXPECT_EQ(KolumnaZTekstu(QStringLiteral("A1")), -1);
}

// ---- the household and the samples ------------------------------------------------------------

class ImportWyciaguTest : public TTestImportuWyciagu {
protected:
    std::unique_ptr<TImportWyciagu> Nowy(const char* plik) {
        auto imp = std::make_unique<TImportWyciagu>(*fDb->Kolekcje());
        TCSVreader czytnik;
        const QChar separator = czytnik.GetDefaultSeparator(Wyciag(plik));
        QList<TWierszCSV> wiersze;
        TTablicaCSV tabela = TCSVreader::Parsuj(czytnik.ZawartoscPliku(), separator, &wiersze, nullptr);
        imp->UstawTabele(std::move(tabela), std::move(wiersze));
        imp->Ustawienia().Oszczednosc = QStringLiteral("Konto");
        imp->Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
        imp->ZbudujPodglad();
        return imp;
    }
    static const TWierszImportu* Wiersz(const TImportWyciagu& imp, int nr) {
        for (const TWierszImportu& w : imp.Wiersze())
            if (w.Wiersz == nr) return &w;
        return nullptr;
    }
    static double SumaWybranych(const TImportWyciagu& imp) {
        double s = 0.0;
        for (const TWierszImportu& w : imp.Wiersze())
            if (w.Wybor) s += w.Kwota;
        return std::round(s * 100.0) / 100.0;
    }
    static int IleWybranych(const TImportWyciagu& imp) {
        int n = 0;
        for (const TWierszImportu& w : imp.Wiersze()) n += w.Wybor ? 1 : 0;
        return n;
    }

};

// What each sample must give, worked out by hand from the file (see zrob_wyciagi.py): the layout,
// the header row among the non-blank rows, the date format the cells read with, the rows of the
// preview, the checked ones and their sum.
struct TProbka {
    const char* plik;
    const char* uklad;
    int wierszNaglowka;  // 1-based
    const char* format;
    int wierszy;
    int wybranych;
    double suma;
};
void PrintTo(const TProbka& p, std::ostream* os) { *os << p.plik; }

class ProbkiWyciagowTest : public ImportWyciaguTest, public ::testing::WithParamInterface<TProbka> {};

TEST_P(ProbkiWyciagowTest, UkladIPodgladJakPoliczonoRecznie) {
    const TProbka& p = GetParam();
    auto imp = Nowy(p.plik);
    EXPECT_EQ(imp->Mapowanie().Uklad, QString::fromUtf8(p.uklad));
    EXPECT_EQ(imp->WierszNaglowka() + 1, p.wierszNaglowka);
    EXPECT_EQ(imp->Mapowanie().OdWiersza, p.wierszNaglowka + 1);
    EXPECT_EQ(imp->Mapowanie().FormatDaty, QString::fromUtf8(p.format));
    EXPECT_EQ(imp->Wiersze().size(), p.wierszy);
    EXPECT_EQ(IleWybranych(*imp), p.wybranych);
    EXPECT_DOUBLE_EQ(SumaWybranych(*imp), p.suma);
    // No Polish letter arrives broken, whatever the file's encoding.
    for (const TWierszImportu& w : imp->Wiersze()) EXPECT_FALSE(w.Komentarz.contains(QChar(0xFFFD))) << w.Wiersz;
}

INSTANTIATE_TEST_SUITE_P(
    Probki, ProbkiWyciagowTest,
    ::testing::Values(
        // 6250 - 87.43 - 8.99 - 8.99 - 1250 - 245.10 + 32.50
        TProbka{"mbank_lista_operacji.csv", "mBank - Lista operacji", 9, "yyyy-MM-dd", 10, 7, 4681.99},
        // 4800 - 56.78 - 1250 - 43.21 - 129.99 - 300
        TProbka{"pko_historia_rachunku.csv", "PKO BP - Historia rachunku", 1, "yyyy-MM-dd", 7, 6, 3020.02},
        // 5430 - 212.37 - 65 - 23.99 + 150 - 1034.50
        TProbka{"ing_lista_transakcji.csv", "ING - Lista transakcji", 9, "yyyy-MM-dd", 8, 6, 4244.14},
        // 3900 - 143.80 - 9 - 412.55 - 58.47 + 21.99
        TProbka{"millennium_historia_transakcji.csv", "Millennium - Historia transakcji", 1, "dd-MM-yyyy", 7, 6,
                3298.17}),
    [](const ::testing::TestParamInfo<TProbka>& i) { return std::string(i.param.plik).substr(0, 5); });

TEST_F(ImportWyciaguTest, WierszeMBankuZPulapkami) {
    auto imp = Nowy("mbank_lista_operacji.csv");
    const TWierszImportu* w = Wiersz(*imp, 10);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Komentarz, QStringLiteral("PRZELEW PRZYCHODZĄCY WYNAGRODZENIE ZA LUTY PREMIA"));
    EXPECT_DOUBLE_EQ(w->Kwota, 6250.0);
    EXPECT_EQ(w->Kategoria, QStringLiteral("Wynagrodzenie"));
    EXPECT_EQ(w->Oszczednosc, QStringLiteral("Konto"));  // "eKonto osobiste …" names it
    // The quoted "; MARZEC" stays in the title, the doubled quotes go with the cleaning.
    w = Wiersz(*imp, 14);
    EXPECT_EQ(w->Komentarz, QStringLiteral("PRZELEW WYCHODZĄCY Spółdzielnia Lipowa CZYNSZ MARZEC"));
    EXPECT_EQ(w->Kategoria, QStringLiteral("Czynsz"));
    EXPECT_DOUBLE_EQ(w->Kwota, -1250.0);
    w = Wiersz(*imp, 15);
    EXPECT_EQ(w->Oszczednosc, QStringLiteral("Karta kredytowa"));
    EXPECT_EQ(w->Kategoria, QStringLiteral("Paliwo"));
    // Pending: no amount, unchecked.  A date that does not exist: unchecked, not today.
    w = Wiersz(*imp, 16);
    EXPECT_FALSE(w->Wybor);
    EXPECT_EQ(w->Uwagi, unsigned(uBrakKwoty));
    w = Wiersz(*imp, 17);
    EXPECT_FALSE(w->Wybor);
    EXPECT_FALSE(w->MaDate);
    EXPECT_EQ(w->TekstDaty, QStringLiteral("2024-02-30"));
    EXPECT_EQ(w->OpisUwag(), QStringLiteral("nieczytelna data"));
    // The two identical purchases of one day are two operations.
    EXPECT_TRUE(Wiersz(*imp, 12)->Wybor);
    EXPECT_TRUE(Wiersz(*imp, 13)->Wybor);
    EXPECT_EQ(Wiersz(*imp, 12)->Kategoria, QStringLiteral("Artykuły spożywcze"));
    // The closing balance line has an amount but no date, and a cell fewer than the header.
    EXPECT_EQ(Wiersz(*imp, 19)->OpisUwag(), QStringLiteral("brak daty, liczba komórek 6 zamiast 7 jak w nagłówku"));
}

TEST_F(ImportWyciaguTest, ObciazeniaIUznaniaDajaZnak) {
    auto imp = Nowy("millennium_historia_transakcji.csv");
    EXPECT_DOUBLE_EQ(Wiersz(*imp, 2)->Kwota, 3900.0);
    EXPECT_DOUBLE_EQ(Wiersz(*imp, 3)->Kwota, -143.80);  // written "-143.80" under debits
    EXPECT_DOUBLE_EQ(Wiersz(*imp, 7)->Kwota, 21.99);
    EXPECT_EQ(Wiersz(*imp, 8)->Uwagi, unsigned(uBrakKwoty));
    // Rossmann is Chemia once and Kosmetyki twice, but "drogeria" only ever meant Chemia.
    EXPECT_EQ(Wiersz(*imp, 6)->Kategoria, QStringLiteral("Chemia"));
    // The kind of the operation leads the comment, as in the other banks' rows: a fee whose
    // counterparty is empty still says what it was.
    EXPECT_EQ(Wiersz(*imp, 4)->Komentarz, QStringLiteral("OPŁATA Opłata za kartę"));
    EXPECT_EQ(Wiersz(*imp, 6)->Komentarz, QStringLiteral("TRANSAKCJA KARTĄ PŁATNICZĄ ROSSMANN ŁÓDŹ Drogeria"));
    // A debit written without its minus is still money out.
    TTablicaCSV t{{QStringLiteral("Data"), QStringLiteral("Obc"), QStringLiteral("Uzn")},
                  {QStringLiteral("2024-01-02"), QStringLiteral("10,00"), QString()}};
    TImportWyciagu r(*fDb->Kolekcje());
    r.UstawTabele(t);
    r.Mapowanie() = TMapowanieWyciagu{};
    r.Mapowanie().OdWiersza = 2;
    r.Mapowanie().KolumnaDaty = 0;
    r.Mapowanie().KolumnaObciazen = 1;
    r.Mapowanie().KolumnaUznan = 2;
    r.ZbudujPodglad();
    EXPECT_DOUBLE_EQ(r.Wiersze().at(0).Kwota, -10.0);
}

TEST_F(ImportWyciaguTest, UkladRozpoznanyGdziekolwiekStoiNaglowek) {
    TTablicaCSV t{{QStringLiteral("Lista transakcji")}, {QStringLiteral("x")}};
    QStringList n = {QStringLiteral("#Data operacji"), QStringLiteral("#Data księgowania"), QStringLiteral("#Opis operacji"),
                     QStringLiteral("#Tytuł"), QStringLiteral("#Nadawca/Odbiorca"), QStringLiteral("#Numer konta"),
                     QStringLiteral("#Kwota"), QStringLiteral(" #Saldo po operacji "), QString()};
    for (QStringList& w : t) while (w.size() < n.size()) w << QString();
    t << n;
    auto r = RozpoznajUklad(t);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Mapowanie.Uklad, QStringLiteral("mBank - Lista operacji (układ starszy)"));
    EXPECT_EQ(r->WierszNaglowka, 2);
    EXPECT_EQ(r->Mapowanie.KolumnyOpisu, (QList<int>{2, 3, 4}));
    EXPECT_EQ(r->Mapowanie.KolumnaKwoty, 6);
    EXPECT_FALSE(RozpoznajUklad(TTablicaCSV{{QStringLiteral("Data"), QStringLiteral("Kwota")}}).has_value());
}

// ---- validation -------------------------------------------------------------------------------

TEST_F(ImportWyciaguTest, WalidacjaWKolejnosciKontroli) {
    auto imp = Nowy("mbank_lista_operacji.csv");
    auto& w = imp->Wiersze();
    // Row 17's date does not exist (30 February): ticked by the user it is refused with the text
    // it holds, never imported as today.
    for (auto& x : w)
        if (x.Wiersz == 17) x.Wybor = true;
    // An income with an expense category's name.
    for (auto& x : w)
        if (x.Wiersz == 10) x.Kategoria = QStringLiteral("Paliwo");
    // Row 18 (a refund) got no category: nothing in the past proposes one.
    const QStringList b = imp->Waliduj();
    EXPECT_EQ(b, (QStringList{QStringLiteral("Nie wybrano kategorii w wierszu 17."),
                              QStringLiteral("Nie wybrano kategorii w wierszu 18."),
                              TImportWyciagu::TekstZlejKategorii(QStringLiteral("Paliwo"), 10),
                              QStringLiteral("Wybrana data \"2024-02-30\" (wiersz 17) nie jest poprawna. Ma "
                                             "nieprawidłowy format.")}));
    // An empty date cell is one not set.
    for (auto& x : w)
        if (x.Wiersz == 17) x.TekstDaty.clear();
    EXPECT_EQ(imp->Waliduj().last(), QStringLiteral("Nie ustawiono daty w wierszu 17."));
    // Rows without an amount never pass, even when ticked.
    for (auto& x : w) x.Wybor = x.Wiersz == 16;
    EXPECT_EQ(imp->Waliduj(), QStringList{QStringLiteral("Sprawdź czy wybrano co najmniej jedną pozycję do importu.")});
    EXPECT_FALSE(Wiersz(*imp, 16)->Wybor);
}

TEST_F(ImportWyciaguTest, WalidacjaOszczednosciOsobyIZalacznika) {
    auto imp = Nowy("pko_historia_rachunku.csv");
    auto& w = imp->Wiersze();
    w[0].Oszczednosc = QStringLiteral("Skarbiec");
    w[1].Oszczednosc.clear();
    w[2].Osoba = QStringLiteral("Nikt");
    w[3].Zalacznik = fFolder.filePath(QStringLiteral("nie-ma.pdf"));
    for (auto& x : w) x.Kategoria = x.Kwota > 0 ? QStringLiteral("Wynagrodzenie") : QStringLiteral("Inne wydatki");
    EXPECT_EQ(imp->Waliduj(),
              (QStringList{QStringLiteral("Wybrana oszczędność \"Skarbiec\" (wiersz 2) nie jest poprawna. W programie nie "
                                          "ma zdefiniowanej takiej oszczędności."),
                           QStringLiteral("Nie wybrano oszczędności w wierszu 3."),
                           QStringLiteral("Wybrana osoba \"Nikt\" (wiersz 4) nie jest poprawna. W programie nie ma "
                                          "zdefiniowanej takiej osoby."),
                           QStringLiteral("Wskazany w wierszu 5 załącznik nie istnieje.")}));
}

// ---- the import ---------------------------------------------------------------------------------

TEST_F(ImportWyciaguTest, ImportZapisujeWpisyIPrzesuwaOszczednosci) {
    auto imp = Nowy("mbank_lista_operacji.csv");
    imp->Ustawienia().AktualizujOszczednosci = true;
    imp->Ustawienia().KategoriaPrzychodow = QStringLiteral("Zwrot");
    imp->ZbudujPodglad();
    ASSERT_EQ(imp->Waliduj(), QStringList());
    const TWynikImportu wynik = imp->Importuj(QString());
    EXPECT_EQ(wynik.Dodano, 7);
    EXPECT_EQ(wynik.Wydatki, 5);
    EXPECT_EQ(wynik.Przychody, 2);
    EXPECT_EQ(imp->ZapiszImport(*fDb), QStringList());
    fDb.reset();

    TSurowaBaza b(Sciezka());
    // 15 past expenses + 5, 2 past incomes + 2.
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki")), 20);
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Przychody")), 4);
    // Konto: 5000 + 6250 - 87.43 - 8.99 - 8.99 - 1250; the card (a debt of kind 1): -300 - 245.10 + 32.50.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci o JOIN KategorieOszczednosci k "
                                       "ON k.Id = o.IdKategoriaOszczednosci WHERE k.Opis = 'Konto'")),
              QStringLiteral("9894.59"));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci o JOIN KategorieOszczednosci k "
                                       "ON k.Id = o.IdKategoriaOszczednosci WHERE k.Opis = 'Karta kredytowa'")),
              QStringLiteral("-512.60"));
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Data, printf('%.2f', Ile), Komentarz FROM Wydatki WHERE Komentarz LIKE "
                                       "'%ŻABKA%' ORDER BY Id")),
              (QStringList{QStringLiteral("2024-03-04 00:00|8.99|ŻABKA Z4521 K.1 WARSZAWA"),
                           QStringLiteral("2024-03-04 00:00|8.99|ŻABKA Z4521 K.1 WARSZAWA")}));
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT k.Opis FROM Przychody p JOIN KategoriePrzychodow k ON k.Id = "
                                       "p.IdKategoriaPrzychody WHERE p.Komentarz LIKE 'ZWROT ZA BILET%'")),
              QStringLiteral("Zwrot"));
    // The total of the savings was recorded after the moves: 9894.59 - 512.60 + 200.
    EXPECT_EQ(b.Wartosc(QStringLiteral("SELECT printf('%.2f', Stan) FROM StanOszczednosci ORDER BY Id DESC LIMIT 1")),
              QStringLiteral("9581.99"));
}

// The save of a statement writes the tables the import changed and leaves the user's own unsaved
// changes of any other table unwritten and still marked: an income and a savings entry edited by
// hand, and a statement of expenses only, saved with and without moving the savings.
class ZapisImportuTest : public ImportWyciaguTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ZapisImportuTest, PiszeTylkoTabeleZmienioneImportem) {
    const bool przesun = GetParam();
    fDb.reset();
    TSurowaBaza(Sciezka()).Wykonaj(QStringLiteral("UPDATE Przychody SET Komentarz = 'z pliku'"));
    fDb = Otworz();
    TKolekcjeDanych& k = *fDb->Kolekcje();
    TPrzychod& przychod = *k.Przychody()[0];
    przychod.SetKomentarz(QStringLiteral("poprawione ręcznie"));
    przychod.SetZmiany(Zmieniono);
    k.SetZmienionoINiezapisanoPrzychody(true);
    const int konto = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Konto"), Kategorie_Oszczednosci);
    TOszczednosc& oszczednosc = *k.PobierzOszczednoscDlaId(k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(konto));
    const QString stanWPliku = TSurowaBaza(Sciezka()).Wartosc(
        QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Id = %1").arg(oszczednosc.Id()));
    oszczednosc.SetKomentarz(QStringLiteral("poprawione ręcznie"));
    oszczednosc.SetZmiany(Zmieniono);
    k.SetZmienionoINiezapisanoOszczednosci(true);
    const int idOszczednosci = oszczednosc.Id();  // the saved list is read again

    auto imp = Nowy("mbank_lista_operacji.csv");
    imp->Ustawienia().AktualizujOszczednosci = przesun;
    for (auto& w : imp->Wiersze()) w.Wybor = w.Wybor && w.Kwota < 0;
    ASSERT_EQ(imp->Waliduj(), QStringList());
    const TWynikImportu wynik = imp->Importuj(QString());
    ASSERT_EQ(wynik.Przychody, 0);
    ASSERT_EQ(wynik.Wydatki, 5);
    EXPECT_EQ(imp->ZapiszImport(*fDb), QStringList());

    TSurowaBaza b(Sciezka());
    EXPECT_EQ(b.Liczba(QStringLiteral("SELECT count(*) FROM Wydatki WHERE Komentarz LIKE '%ŻABKA%'")), 2);
    // Incomes were not written: the hand edit is still only in memory, and still unsaved.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT DISTINCT Komentarz FROM Przychody")), QStringList{QStringLiteral("z pliku")});
    EXPECT_TRUE(k.ZmienionoINiezapisanoPrzychody());
    EXPECT_EQ(k.Przychody()[0]->Zmiany(), Zmieniono);
    EXPECT_EQ(k.Przychody()[0]->Komentarz(), QStringLiteral("poprawione ręcznie"));
    // The savings are written only when the import moved them (then with the hand edit, as a
    // table is saved whole); otherwise the file keeps its figure and the edit stays unsaved.
    const QString komentarz = b.Wartosc(
        QStringLiteral("SELECT coalesce(Komentarz, '') FROM Oszczednosci WHERE Id = %1").arg(idOszczednosci));
    const QString stan =
        b.Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Id = %1").arg(idOszczednosci));
    if (przesun) {
        EXPECT_EQ(komentarz, QStringLiteral("poprawione ręcznie"));
        EXPECT_NE(stan, stanWPliku);
        EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());
    } else {
        EXPECT_NE(komentarz, QStringLiteral("poprawione ręcznie"));
        EXPECT_EQ(stan, stanWPliku);
        EXPECT_TRUE(k.ZmienionoINiezapisanoOszczednosci());
    }
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());
}

INSTANTIATE_TEST_SUITE_P(ZPrzesunieciemOszczednosciIBez, ZapisImportuTest, ::testing::Bool());

TEST_F(ImportWyciaguTest, DrugiImportTegoSamegoNicNieDodaje) {
    {
        auto imp = Nowy("mbank_lista_operacji.csv");
        imp->Ustawienia().KategoriaPrzychodow = QStringLiteral("Zwrot");
        imp->ZbudujPodglad();
        ASSERT_EQ(imp->Waliduj(), QStringList());
        imp->Importuj(QString());
        ASSERT_EQ(imp->ZapiszImport(*fDb), QStringList());
    }
    auto imp = Nowy("mbank_lista_operacji.csv");
    EXPECT_EQ(IleWybranych(*imp), 0);
    // Both purchases at Żabka are found again, one entry each.
    for (int nr : {10, 11, 12, 13, 14, 15, 18}) {
        EXPECT_EQ(Wiersz(*imp, nr)->Uwagi, unsigned(uDuplikat)) << nr;
        EXPECT_EQ(Wiersz(*imp, nr)->OpisUwag(), QStringLiteral("już w bazie"));
    }
    EXPECT_EQ(imp->Waliduj(), QStringList{QStringLiteral("Sprawdź czy wybrano co najmniej jedną pozycję do importu.")});
}

TEST_F(ImportWyciaguTest, DuplikatyJedenDoJednegoIPodejrzenie) {
    TKolekcjeDanych& k = *fDb->Kolekcje();
    const int konto = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Konto"), Kategorie_Oszczednosci);
    const int zywnosc = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Artykuły spożywcze"), Kategorie_Wydatki);
    // One Żabka purchase of 8.99 on 4 March is in the file already, and a pending payment of 59.99
    // booked on 1 March that the statement shows on 3 March.
    k.Wydatki().Add(std::make_unique<TWydatek>(9001, zywnosc, 8.99, konto, TDateTime::Z(2024, 3, 4, 12), 1,
                                               QStringLiteral("żabka z4521 k.1  warszawa"), BezZmian, QString(), false));
    k.Wydatki().Add(std::make_unique<TWydatek>(9002, zywnosc, 59.99, konto, TDateTime::Z(2024, 3, 1), 1,
                                               QStringLiteral("ALLEGRO"), BezZmian, QString(), false));
    TTablicaCSV t{{QStringLiteral("Data"), QStringLiteral("Opis"), QStringLiteral("Kwota")},
                  {QStringLiteral("2024-03-04"), QStringLiteral("ŻABKA Z4521 K.1 WARSZAWA"), QStringLiteral("-8,99")},
                  {QStringLiteral("2024-03-04"), QStringLiteral("ŻABKA Z4521 K.1 WARSZAWA"), QStringLiteral("-8,99")},
                  {QStringLiteral("2024-03-03"), QStringLiteral("ALLEGRO"), QStringLiteral("-59,99")},
                  {QStringLiteral("2024-03-20"), QStringLiteral("ALLEGRO"), QStringLiteral("-59,99")}};
    TImportWyciagu imp(k);
    imp.UstawTabele(t);
    imp.Mapowanie().OdWiersza = 2;
    imp.Mapowanie().KolumnaDaty = 0;
    imp.Mapowanie().KolumnyOpisu = {1};
    imp.Mapowanie().KolumnaKwoty = 2;
    imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
    imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
    imp.ZbudujPodglad();
    const auto& w = imp.Wiersze();
    EXPECT_EQ(w[0].Uwagi, unsigned(uDuplikat));
    EXPECT_TRUE(w[1].Wybor) << "one entry in the file answers for one row only";
    EXPECT_EQ(w[2].Uwagi, unsigned(uPodejrzenie));
    EXPECT_EQ(w[2].OpisUwag(), QStringLiteral("podobna operacja w bazie z dnia 2024-03-01"));
    EXPECT_TRUE(w[3].Wybor) << "19 days apart is another purchase";
    // The user may still tick a duplicate.
    imp.Wiersze()[0].Wybor = true;
    EXPECT_EQ(imp.Waliduj(), QStringList());
    // Other savings: not the same operation.
    imp.Ustawienia().Oszczednosc = QStringLiteral("Portfel");
    imp.ZbudujPodglad();
    EXPECT_EQ(IleWybranych(imp), 4);
}

TEST_F(ImportWyciaguTest, RachunekPominietyZostajeNiezaznaczony) {
    auto imp = Nowy("mbank_lista_operacji.csv");
    EXPECT_EQ(imp->Rachunki(),
              (QStringList{QStringLiteral("eKonto osobiste 1140 3001"), QStringLiteral("Karta kredytowa 4455 7788")}));
    imp->Ustawienia().OszczednosciRachunkow.insert(QStringLiteral("Karta kredytowa 4455 7788"), QString());
    imp->Ustawienia().OszczednosciRachunkow.insert(QStringLiteral("eKonto osobiste 1140 3001"), QStringLiteral("Portfel"));
    imp->ZbudujPodglad();
    EXPECT_EQ(Wiersz(*imp, 15)->OpisUwag(), QStringLiteral("pominięty rachunek"));
    EXPECT_FALSE(Wiersz(*imp, 18)->Wybor);
    EXPECT_EQ(Wiersz(*imp, 11)->Oszczednosc, QStringLiteral("Portfel"));
    EXPECT_EQ(IleWybranych(*imp), 5);
}

TEST_F(ImportWyciaguTest, RecznieMapowanyUkladIPoprawkaKategoriiZapamietane) {
    auto tabela = [](int preambula) {
        TTablicaCSV t;
        for (int i = 0; i < preambula; ++i) t << QStringList{QStringLiteral("Bank Spółdzielczy"), QString(), QString()};
        t << QStringList{QStringLiteral("Kiedy"), QStringLiteral("Ile"), QStringLiteral("Co")};
        t << QStringList{QStringLiteral("02.01.2024"), QStringLiteral("-20,00"), QStringLiteral("Kwiaciarnia Róża")};
        return t;
    };
    {
        TImportWyciagu imp(*fDb->Kolekcje());
        imp.UstawTabele(tabela(1));
        EXPECT_TRUE(imp.Mapowanie().Uklad.isEmpty());
        EXPECT_EQ(imp.Mapowanie().KolumnaKwoty, -1);
        TMapowanieWyciagu& m = imp.Mapowanie();
        m.OdWiersza = 3;
        m.KolumnaDaty = 0;
        m.FormatDaty = QStringLiteral("dd.MM.yyyy");
        m.KolumnaKwoty = 1;
        m.KolumnyOpisu = {2};
        imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
        imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
        imp.Ustawienia().KategoriaWydatkow = QStringLiteral("Inne wydatki");
        imp.ZbudujPodglad();
        ASSERT_EQ(imp.Wiersze().size(), 1);
        EXPECT_EQ(imp.Wiersze()[0].Kategoria, QStringLiteral("Inne wydatki"));
        imp.ZmienKategorie(0, QStringLiteral("Książki"), false);
        ASSERT_EQ(imp.Waliduj(), QStringList());
        imp.Importuj(QString());
    }
    // The next file of that bank has a longer preamble; the same header brings the same mapping,
    // and the merchant the user corrected gets the corrected category.
    TImportWyciagu imp(*fDb->Kolekcje());
    imp.UstawTabele(tabela(3));
    EXPECT_EQ(imp.Mapowanie().OdWiersza, 5);
    EXPECT_EQ(imp.Mapowanie().KolumnaKwoty, 1);
    EXPECT_EQ(imp.Mapowanie().FormatDaty, QStringLiteral("dd.MM.yyyy"));
    imp.Ustawienia().Oszczednosc = QStringLiteral("Portfel");
    imp.ZbudujPodglad();
    ASSERT_EQ(imp.Wiersze().size(), 1);
    EXPECT_EQ(imp.Wiersze()[0].Kategoria, QStringLiteral("Książki"));
    EXPECT_DOUBLE_EQ(imp.Wiersze()[0].Kwota, -20.0);
}

TEST_F(ImportWyciaguTest, ZmianaUkladuBankuZapamietana) {
    {
        // Only the counterparty, not the title, as the comment of ING rows.
        auto imp = Nowy("ing_lista_transakcji.csv");
        imp->Mapowanie().KolumnyOpisu = {2};
        imp->Ustawienia().KategoriaWydatkow = QStringLiteral("Inne wydatki");
        imp->Ustawienia().KategoriaPrzychodow = QStringLiteral("Zwrot");
        imp->ZbudujPodglad();
        ASSERT_EQ(imp->Waliduj(), QStringList());
        imp->Importuj(QString());
    }
    auto imp = Nowy("ing_lista_transakcji.csv");
    EXPECT_EQ(imp->Mapowanie().KolumnyOpisu, QList<int>{2});
    EXPECT_EQ(imp->Mapowanie().OdWiersza, 10);
    EXPECT_EQ(imp->Mapowanie().KolumnaKwoty, 8);
    EXPECT_EQ(Wiersz(*imp, 11)->Komentarz, QStringLiteral("KAUFLAND KRAKÓW"));
}

TEST_F(ImportWyciaguTest, NieudanaKopiaZalacznikaPrzerywaIMowiIleDodano) {
    auto imp = Nowy("millennium_historia_transakcji.csv");
    QFile z(fFolder.filePath(QStringLiteral("faktura.pdf")));
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write("%PDF");
    z.close();
    for (auto& w : imp->Wiersze()) {
        if (w.Kategoria.isEmpty()) w.Kategoria = w.Kwota > 0 ? QStringLiteral("Zwrot") : QStringLiteral("Inne wydatki");
        if (w.Wiersz == 5) w.Zalacznik = z.fileName();
    }
    ASSERT_EQ(imp->Waliduj(), QStringList());
    // No attachments folder: the copy of row 5 fails after rows 2, 3 and 4 were added.
    const TWynikImportu wynik = imp->Importuj(fFolder.filePath(QStringLiteral("brak-folderu")));
    EXPECT_EQ(wynik.Dodano, 3);
    EXPECT_TRUE(wynik.Blad.startsWith(QStringLiteral("Nie można dodać nowej płatności !!!\rUpewnij się")));
    EXPECT_TRUE(wynik.Blad.endsWith(QStringLiteral("Import przerwano w wierszu 5: dodano 3 z 6 wybranych pozycji.")))
        << wynik.Blad.toStdString();
    EXPECT_EQ(fDb->Kolekcje()->Wydatki().Count(), 17);
    EXPECT_EQ(fDb->Kolekcje()->Przychody().Count(), 3);
}

TEST_F(ImportWyciaguTest, BrakListZatrzymujeImport) {
    TSlownikiImportu s = TSlownikiImportu::Z(*fDb->Kolekcje());
    EXPECT_EQ(s.BladStartu(), QString());
    EXPECT_EQ(s.Oszczednosci, (QStringList{QStringLiteral("Konto"), QStringLiteral("Karta kredytowa"),
                                            QStringLiteral("Portfel")}));
    s.Osoby.clear();
    EXPECT_EQ(s.BladStartu(), QStringLiteral("Nie można importować danych !!!\rZdefiniuj najpierw osobę(y) dokonującą "
                                             "wydatków/przychodów."));
    s.KategorieWydatkow.clear();
    EXPECT_EQ(s.BladStartu(), QStringLiteral("Nie można importować danych !!!\rUtwórz najpierw kategorie wydatków."));
}

// ---- several accounts: each to the savings that fits it best -----------------------------------

// The household keeps "Konto" and "Konto oszczędnościowe" too, names held one in the other.
class RachunkiWyciaguTest : public ImportWyciaguTest {
protected:
    void SetUp() override {
        ImportWyciaguTest::SetUp();
        fDb.reset();
        {
            TSurowaBaza b(Sciezka());
            b.Wykonaj(QStringLiteral("INSERT INTO KategorieOszczednosci (Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                                     "('Konto oszczędnościowe', 0, 1, 0, 4);"));
            b.Wykonaj(QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, Komentarz, "
                                     "TypOszczednosci) VALUES ((SELECT Id FROM KategorieOszczednosci WHERE "
                                     "Opis='Konto oszczędnościowe'), 20000.0, '2014-01-01 10:00', '', 1);"));
        }
        fDb = Otworz();
    }
    // A statement of mBank's layout with one operation per account.
    static TTablicaCSV Wyciag(const QStringList& rachunki) {
        TTablicaCSV t{{QStringLiteral("#Data operacji"), QStringLiteral("#Opis operacji"), QStringLiteral("#Rachunek"),
                       QStringLiteral("#Kategoria"), QStringLiteral("#Kwota"), QStringLiteral("#Saldo po operacji")}};
        int dzien = 1;
        for (const QString& r : rachunki)
            t << QStringList{QStringLiteral("2024-03-%1").arg(dzien++, 2, 10, QLatin1Char('0')), QStringLiteral("OPERACJA"),
                             r, QString(), QStringLiteral("-10,00 PLN"), QStringLiteral("0,00 PLN")};
        return t;
    }
};

struct TRachunek {
    const char* rachunek;
    const char* wybrana;     // the savings chosen for the import
    const char* oszczednosc; // where the account's rows go
};
void PrintTo(const TRachunek& r, std::ostream* os) { *os << r.rachunek << " / " << r.wybrana; }

class RachunekWyciaguTest : public RachunkiWyciaguTest, public ::testing::WithParamInterface<TRachunek> {};

TEST_P(RachunekWyciaguTest, RachunekIdzieDoNajlepiejPasujacejOszczednosci) {
    const TRachunek& p = GetParam();
    TImportWyciagu imp(*fDb->Kolekcje());
    // The account beside another one, so that the statement is one of several accounts.
    imp.UstawTabele(Wyciag({QString::fromUtf8(p.rachunek), QStringLiteral("Rachunek walutowy EUR")}));
    imp.Ustawienia().Oszczednosc = QString::fromUtf8(p.wybrana);
    imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
    EXPECT_EQ(imp.OszczednoscRachunku(QString::fromUtf8(p.rachunek)), QString::fromUtf8(p.oszczednosc));
    imp.ZbudujPodglad();
    ASSERT_EQ(imp.Wiersze().size(), 2);
    EXPECT_EQ(imp.Wiersze()[0].Oszczednosc, QString::fromUtf8(p.oszczednosc));
    // No savings fits a foreign-currency account: the chosen one takes it.
    EXPECT_EQ(imp.Wiersze()[1].Oszczednosc, QString::fromUtf8(p.wybrana));
}

INSTANTIATE_TEST_SUITE_P(
    Rachunki, RachunekWyciaguTest,
    ::testing::Values(
        // The savings account's name holds both "Konto" and "Konto oszczędnościowe": the one with
        // more words wins, whichever was chosen.
        TRachunek{"Konto oszczędnościowe 1140 5566", "Portfel", "Konto oszczędnościowe"},
        TRachunek{"Konto oszczędnościowe 1140 5566", "Konto", "Konto oszczędnościowe"},
        TRachunek{"eKonto oszczędnościowe", "Konto", "Konto oszczędnościowe"},
        // The current account fits "Konto" only (its number is in that savings' comment too).
        TRachunek{"eKonto osobiste 1140 3001", "Portfel", "Konto"},
        TRachunek{"eKonto osobiste 1140 3001", "Konto oszczędnościowe", "Konto"},
        // An account named as a savings goes there.
        TRachunek{"konto", "Konto oszczędnościowe", "Konto"},
        TRachunek{"Karta kredytowa 4455 7788", "Konto", "Karta kredytowa"},
        // Both fit with one word: the longer name, here the chosen one.
        TRachunek{"Portfel Konto", "Portfel", "Portfel"},
        // Nothing fits: the chosen savings.
        TRachunek{"Rachunek firmowy", "Portfel", "Portfel"}),
    [](const ::testing::TestParamInfo<TRachunek>& i) { return "przypadek_" + std::to_string(i.index); });

TEST_F(RachunkiWyciaguTest, WyborUzytkownikaDlaRachunkuWygrywa) {
    TImportWyciagu imp(*fDb->Kolekcje());
    imp.UstawTabele(Wyciag({QStringLiteral("Konto oszczędnościowe 1140 5566"), QStringLiteral("eKonto 1140 3001")}));
    imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
    imp.Ustawienia().OszczednosciRachunkow.insert(QStringLiteral("Konto oszczędnościowe 1140 5566"), QStringLiteral("Portfel"));
    EXPECT_EQ(imp.OszczednoscRachunku(QStringLiteral("Konto oszczędnościowe 1140 5566")), QStringLiteral("Portfel"));
}

// ---- rows whose cells may have shifted ---------------------------------------------------------

// mBank's header and rows end with a separator: seven cells each.
QString WyciagMBanku(const QStringList& wiersze) {
    return QStringLiteral("#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\n") +
           wiersze.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct TUszkodzonyWiersz {
    const char* nazwa;
    const char* wiersz;
    unsigned uwagi;
    const char* opis;
};
void PrintTo(const TUszkodzonyWiersz& w, std::ostream* os) { *os << w.nazwa; }

class UszkodzonyWierszTest : public ImportWyciaguTest, public ::testing::WithParamInterface<TUszkodzonyWiersz> {};

TEST_P(UszkodzonyWierszTest, ZostajeNiezaznaczonyZPowodem) {
    const TUszkodzonyWiersz& p = GetParam();
    QList<TWierszCSV> opisy;
    TTablicaCSV t = TCSVreader::Parsuj(
        WyciagMBanku({QStringLiteral("2024-03-02;\"BIEDRONKA\";eKonto 1140 3001;;-87,43 PLN;8 033,02 PLN;"),
                      QString::fromUtf8(p.wiersz)}),
        QLatin1Char(';'), &opisy, nullptr);
    TImportWyciagu imp(*fDb->Kolekcje());
    imp.UstawTabele(std::move(t), std::move(opisy));
    ASSERT_EQ(imp.Mapowanie().Uklad, QStringLiteral("mBank - Lista operacji"));
    imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
    imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
    imp.ZbudujPodglad();
    ASSERT_EQ(imp.Wiersze().size(), 2);
    EXPECT_EQ(imp.Wiersze()[0].Uwagi, 0u);
    EXPECT_TRUE(imp.Wiersze()[0].Wybor);
    const TWierszImportu& w = imp.Wiersze()[1];
    EXPECT_EQ(w.Uwagi, p.uwagi) << w.OpisUwag().toStdString();
    EXPECT_EQ(w.OpisUwag(), QString::fromUtf8(p.opis));
    EXPECT_EQ(w.Wybor, p.uwagi == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Wiersze, UszkodzonyWierszTest,
    ::testing::Values(
        // The closing quote after the account instead of the title: the account joins the title,
        // and the balance 6 758,04 stands where the amount -7,00 should.
        TUszkodzonyWiersz{"cudzyslow_za_daleko", "2024-03-09;\"OPŁATA ZA KARTĘ;eKonto 1140 3001\";Opłaty;-7,00 PLN;6 758,04 PLN;",
                          uInnaLiczbaKomorek, "liczba komórek 6 zamiast 7 jak w nagłówku"},
        // The closing quote too early: the rest of the title stands after it.
        TUszkodzonyWiersz{"tekst_za_cudzyslowem", "2024-03-09;\"OPŁATA\" ZA KARTĘ;eKonto 1140 3001;Opłaty;-7,00 PLN;6 758,04 PLN;",
                          uTekstZaCudzyslowem, "tekst za cudzysłowem zamykającym"},
        // A separator the title should have quoted: one cell more.
        TUszkodzonyWiersz{"komorka_wiecej", "2024-03-09;OPŁATA; ZA KARTĘ;eKonto 1140 3001;Opłaty;-7,00 PLN;6 758,04 PLN;",
                          uZlaKwota | uInnaLiczbaKomorek, "nieczytelna kwota, liczba komórek 8 zamiast 7 jak w nagłówku"},
        TUszkodzonyWiersz{"krotszy_wiersz", "2024-03-09;OPŁATA ZA KARTĘ;eKonto 1140 3001", uInnaLiczbaKomorek | uBrakKwoty,
                          "brak kwoty, liczba komórek 3 zamiast 7 jak w nagłówku"},
        // The header ends with a separator, so each of its rows does: one more is a cell more.
        TUszkodzonyWiersz{"separator_wiecej", "2024-03-09;\"OPŁATA ZA KARTĘ\";eKonto 1140 3001;Opłaty;-7,00 PLN;6 758,04 PLN;;",
                          uInnaLiczbaKomorek, "liczba komórek 8 zamiast 7 jak w nagłówku"},
        // Blanks after a closing quote are harmless.
        TUszkodzonyWiersz{"odstep_za_cudzyslowem", "2024-03-09;\"OPŁATA ZA KARTĘ\"  ;eKonto 1140 3001;Opłaty;-7,00 PLN;6 758,04 PLN;",
                          0, ""}),
    [](const ::testing::TestParamInfo<TUszkodzonyWiersz>& i) { return std::string(i.param.nazwa); });

TEST_F(ImportWyciaguTest, SeparatorNaKoncuWierszaBezSeparatoraWNaglowkuNieSzkodzi) {
    QList<TWierszCSV> opisy;
    TTablicaCSV t = TCSVreader::Parsuj(QStringLiteral("Data;Kwota;Opis\n2024-01-02;-5,00;chleb;\n2024-01-03;-6,00;mleko;x\n"),
                                       QLatin1Char(';'), &opisy, nullptr);
    TImportWyciagu imp(*fDb->Kolekcje());
    imp.UstawTabele(std::move(t), std::move(opisy));
    imp.Mapowanie().OdWiersza = 2;
    imp.Mapowanie().KolumnaDaty = 0;
    imp.Mapowanie().KolumnaKwoty = 1;
    imp.Mapowanie().KolumnyOpisu = {2};
    imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
    imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
    imp.ZbudujPodglad();
    ASSERT_EQ(imp.Wiersze().size(), 2);
    EXPECT_EQ(imp.Wiersze()[0].Uwagi, 0u);
    EXPECT_EQ(imp.Wiersze()[1].OpisUwag(), QStringLiteral("liczba komórek 4 zamiast 3 jak w nagłówku"));
}

// ---- pending then booked ------------------------------------------------------------------------

TEST_F(ImportWyciaguTest, OperacjaNierozliczonaPotemZaksiegowanaToPodejrzenie) {
    TKolekcjeDanych& k = *fDb->Kolekcje();
    const int konto = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Konto"), Kategorie_Oszczednosci);
    const int zywnosc = k.PobierzIDKategoriiPoOpisie(QStringLiteral("Artykuły spożywcze"), Kategorie_Wydatki);
    // Imported from last month's statement, still pending then.
    k.Wydatki().Add(std::make_unique<TWydatek>(9001, zywnosc, 45.20, konto, TDateTime::Z(2024, 3, 30), 1,
                                               QStringLiteral("ZAKUP PRZY UŻYCIU KARTY LIDL KRAKÓW transakcja nierozliczona"),
                                               BezZmian, QString(), false));
    k.Wydatki().Add(std::make_unique<TWydatek>(9002, zywnosc, 19.99, konto, TDateTime::Z(2024, 3, 31), 1,
                                               QStringLiteral("(TRANSAKCJA NIEROZLICZONA) ŻABKA Z4521"), BezZmian, QString(),
                                               false));
    TTablicaCSV t{{QStringLiteral("Data"), QStringLiteral("Opis"), QStringLiteral("Kwota")},
                  // Booked two days later, the phrase gone.
                  {QStringLiteral("2024-04-01"), QStringLiteral("ZAKUP PRZY UŻYCIU KARTY LIDL KRAKÓW"), QStringLiteral("-45,20")},
                  // Booked the same day.
                  {QStringLiteral("2024-03-31"), QStringLiteral("ŻABKA Z4521"), QStringLiteral("-19,99")},
                  // Another shop, the same amount: no suspicion.
                  {QStringLiteral("2024-04-01"), QStringLiteral("ZAKUP PRZY UŻYCIU KARTY BIEDRONKA"), QStringLiteral("-45,20")},
                  // Pending in this statement, like an entry booked already: a suspicion too.
                  {QStringLiteral("2024-03-20"), QStringLiteral("ORLEN PIASECZNO transakcja nierozliczona"), QStringLiteral("-10,00")}};
    k.Wydatki().Add(std::make_unique<TWydatek>(9003, zywnosc, 10.0, konto, TDateTime::Z(2024, 3, 19), 1,
                                               QStringLiteral("ORLEN PIASECZNO"), BezZmian, QString(), false));
    TImportWyciagu imp(k);
    imp.UstawTabele(t);
    imp.Mapowanie().OdWiersza = 2;
    imp.Mapowanie().KolumnaDaty = 0;
    imp.Mapowanie().KolumnyOpisu = {1};
    imp.Mapowanie().KolumnaKwoty = 2;
    imp.Ustawienia().Oszczednosc = QStringLiteral("Konto");
    imp.Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
    imp.ZbudujPodglad();
    const auto& w = imp.Wiersze();
    EXPECT_EQ(w[0].Uwagi, unsigned(uPodejrzenie));
    EXPECT_EQ(w[0].OpisUwag(), QStringLiteral("podobna operacja w bazie z dnia 2024-03-30"));
    EXPECT_FALSE(w[0].Wybor);
    EXPECT_EQ(w[1].Uwagi, unsigned(uPodejrzenie));
    EXPECT_TRUE(w[2].Wybor);
    EXPECT_EQ(w[3].Uwagi, unsigned(uPodejrzenie));
}

// ---- a remembered correction against the household's past --------------------------------------

TEST_F(ImportWyciaguTest, ZapamietanaPoprawkaWygrywaZPrzeszloscia) {
    // The past says Orlen is fuel (twice); the user corrected it to "Inne wydatki" (the shop at the
    // station) at an earlier import.  The correction wins the next time.
    auto tabela = [] {
        return TTablicaCSV{{QStringLiteral("Data"), QStringLiteral("Ile"), QStringLiteral("Co")},
                           {QStringLiteral("2024-01-02"), QStringLiteral("-20,00"), QStringLiteral("Orlen Piaseczno")}};
    };
    auto nowy = [&] {
        auto imp = std::make_unique<TImportWyciagu>(*fDb->Kolekcje());
        imp->UstawTabele(tabela());
        TMapowanieWyciagu& m = imp->Mapowanie();
        m.OdWiersza = 2;
        m.KolumnaDaty = 0;
        m.KolumnaKwoty = 1;
        m.KolumnyOpisu = {2};
        imp->Ustawienia().Oszczednosc = QStringLiteral("Portfel");
        imp->Ustawienia().Osoba = QStringLiteral("Zofia Wiśniewska");
        imp->ZbudujPodglad();
        return imp;
    };
    {
        auto imp = nowy();
        ASSERT_EQ(imp->Wiersze()[0].Kategoria, QStringLiteral("Paliwo"));
        imp->ZmienKategorie(0, QStringLiteral("Inne wydatki"), false);
        ASSERT_EQ(imp->Waliduj(), QStringList());
        imp->Importuj(QString());
    }
    // The past still holds more "Paliwo" than the one corrected entry.
    auto imp = nowy();
    EXPECT_EQ(imp->Wiersze()[0].Kategoria, QStringLiteral("Inne wydatki"));
}

}  // namespace
