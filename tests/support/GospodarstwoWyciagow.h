#pragma once
// The household the bank-statement tests import into: a few categories, one person, three
// savings that can pay and a short past whose comments name the merchants of the sample
// statements (tests/data/wyciagi), so that the proposed categories can be worked out by hand.
//
// Past expenses (comment -> category):       savings at the start:
//   Biedronka Warszawa  x3 -> Artykuły spożywcze    Konto            5000.00
//   Lidl Grójecka          -> Artykuły spożywcze    Karta kredytowa  -300.00 (debt, kind 1)
//   Kaufland               -> Artykuły spożywcze    Portfel           200.00
//   Carrefour              -> Artykuły spożywcze
//   Orlen Piaseczno     x2 -> Paliwo                past incomes:
//   Spółdzielnia Lipowa czynsz x2 -> Czynsz           wynagrodzenie x2 -> Wynagrodzenie
//   Orange faktura         -> Rachunki
//   Rossmann drogeria      -> Chemia
//   Rossmann krem          -> Kosmetyki
//   Rossmann szampon       -> Kosmetyki
//   apteka                 -> Zdrowie

#include <QString>
#include <QStringList>

namespace bazatestowa {

// The statements that make the household in a data file with the program's schema.
inline QStringList PoleceniaGospodarstwaWyciagow() {
    struct {
        QStringList l;
        void Wykonaj(const QString& s) { l << s; }
    } b;
    for (const char* k : {"Artykuły spożywcze", "Czynsz", "Paliwo", "Rachunki", "Chemia", "Kosmetyki", "Zdrowie",
                          "Książki", "Inne wydatki"})
        b.Wykonaj(QStringLiteral("INSERT INTO KategorieWydatkow (Opis, Usuniety, Waga) VALUES ('%1', 0, 10);")
                      .arg(QString::fromUtf8(k)));
    for (const char* k : {"Wynagrodzenie", "Zwrot", "Inne przychody"})
        b.Wykonaj(QStringLiteral("INSERT INTO KategoriePrzychodow (Opis, Usuniety, Waga) VALUES ('%1', 0, 10);")
                      .arg(QString::fromUtf8(k)));
    b.Wykonaj(QStringLiteral("INSERT INTO KategorieOszczednosci (Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                             "('Konto', 0, 1, 0, 1), ('Karta kredytowa', 0, 1, 1, 2), ('Portfel', 0, 1, 0, 3);"));
    b.Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Pseudonim, Adres, Telefon, Waga, Usuniety) VALUES "
                             "('Zofia', 'Wiśniewska', '', '', '', 10, 0);"));
    b.Wykonaj(QStringLiteral(
        "INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
        "((SELECT Id FROM KategorieOszczednosci WHERE Opis='Konto'), 5000.0, '2014-01-01 10:00', 'eKonto 1140 3001', 1),"
        "((SELECT Id FROM KategorieOszczednosci WHERE Opis='Karta kredytowa'), -300.0, '2014-01-01 10:00', '', 1),"
        "((SELECT Id FROM KategorieOszczednosci WHERE Opis='Portfel'), 200.0, '2014-01-01 10:00', '', 1);"));
    const struct {
        const char* komentarz;
        const char* kategoria;
        int ile;
    } przeszle[] = {{"Biedronka Warszawa", "Artykuły spożywcze", 3}, {"Lidl Grójecka", "Artykuły spożywcze", 1},
                    {"Kaufland", "Artykuły spożywcze", 1},           {"Carrefour", "Artykuły spożywcze", 1},
                    {"Orlen Piaseczno", "Paliwo", 2},                {"Spółdzielnia Lipowa czynsz", "Czynsz", 2},
                    {"Orange faktura", "Rachunki", 1},               {"Rossmann drogeria", "Chemia", 1},
                    {"Rossmann krem", "Kosmetyki", 1},               {"Rossmann szampon", "Kosmetyki", 1},
                    {"apteka", "Zdrowie", 1}};
    int dzien = 1;
    for (const auto& p : przeszle)
        for (int i = 0; i < p.ile; ++i, ++dzien)
            b.Wykonaj(QStringLiteral(
                          "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                          "Komentarz, ZlecenieStale) VALUES ((SELECT Id FROM KategorieWydatkow WHERE Opis='%1'), 10.0, "
                          "(SELECT Id FROM KategorieOszczednosci WHERE Opis='Konto'), '2013-06-%2 12:00', 1, '%3', 0);")
                          .arg(QString::fromUtf8(p.kategoria))
                          .arg(dzien, 2, 10, QLatin1Char('0'))
                          .arg(QString::fromUtf8(p.komentarz)));
    for (int i = 1; i <= 2; ++i)
        b.Wykonaj(QStringLiteral(
                      "INSERT INTO Przychody (IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba, "
                      "Komentarz, ZlecenieStale) VALUES ((SELECT Id FROM KategoriePrzychodow WHERE Opis='Wynagrodzenie'), "
                      "4000.0, (SELECT Id FROM KategorieOszczednosci WHERE Opis='Konto'), '2013-0%1-10 09:00', 1, "
                      "'wynagrodzenie', 0);")
                      .arg(i));
    return b.l;
}

// Runs them through anything that executes SQL (the tests' raw connection).
template <class TBaza>
void UtworzGospodarstwoWyciagow(TBaza& baza) {
    for (const QString& s : PoleceniaGospodarstwaWyciagow()) baza.Wykonaj(s);
}

}  // namespace bazatestowa
