// The built-in lists of default categories and their writing into the data file.

#include "db/ProjektDB.h"

namespace {

// Quotes a text as an SQL string literal by doubling each single quote and wrapping the result in
// single quotes, so a name like Club's becomes 'Club''s'. No other character is changed.
QString LiteralSQL(const QString& tekst) {
    QString t = tekst;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace

// Fills the three in-memory lists of default names. UtworzDomyslneKategorie inserts only what
// these lists hold, so this must run first; if it has not, that method inserts no rows.
void TProjektDB::UtworzDomyslneListyKategorii() {
    // The expense names, written in this order. Assigning a new list replaces whatever the field
    // held before, so calling this again leaves the same content.
    fDomyslneKategorieWydatkow = QStringList{
        QStringLiteral("Hosting+domena"), QStringLiteral("AGD"), QStringLiteral("Abonament za Internet"),
        QStringLiteral("Abonament za telefon"), QStringLiteral("Alimenty"), QStringLiteral("Alkohol"),
        QStringLiteral("Artykuły spożywcze"), QStringLiteral("Aukcje Allegro"), QStringLiteral("Biuro maklerskie"),
        QStringLiteral("Cło"), QStringLiteral("Czesne"), QStringLiteral("Czynsz"), QStringLiteral("Darowizna"),
        QStringLiteral("Doładowanie telefonu"), QStringLiteral("Dzierżawa"), QStringLiteral("Energia"),
        QStringLiteral("Energia i gaz"), QStringLiteral("Faktura"), QStringLiteral("Fitness"),
        QStringLiteral("Fryzjer"), QStringLiteral("Fundusz emerytalny"), QStringLiteral("Fundusz III filar"),
        QStringLiteral("Fundusz remontowy"), QStringLiteral("Garaż"), QStringLiteral("Honorarium"),
        QStringLiteral("Inne"), QStringLiteral("Karta kredytowa"), QStringLiteral("Kasa mieszkaniowa"),
        QStringLiteral("Kieszonkowe"), QStringLiteral("Kino"), QStringLiteral("Kosmetyki"), QStringLiteral("Kredyt"),
        QStringLiteral("Kredyt mieszkaniowy"), QStringLiteral("Kredyt odnawialny"),
        QStringLiteral("Kredyt samochodowy"), QStringLiteral("Książki"), QStringLiteral("Księgarnia internetowa"),
        QStringLiteral("Kurs tańca"), QStringLiteral("Leki"), QStringLiteral("Lodowisko"), QStringLiteral("Meble"),
        QStringLiteral("Mikropłatności w Internecie"), QStringLiteral("Ochrona obiektu"), QStringLiteral("Odzież"),
        QStringLiteral("Opłata licencyjna"), QStringLiteral("Opłata za gaz"), QStringLiteral("Opłata za obiady"),
        QStringLiteral("Opłata za ochronę i monitoring"), QStringLiteral("Opłata za prąd"),
        QStringLiteral("Opłata za wodę"), QStringLiteral("Opłaty za parkowanie"), QStringLiteral("Podatek"),
        QStringLiteral("Podatek cit"), QStringLiteral("Podatek inny"), QStringLiteral("Podatek od nieruchomości"),
        QStringLiteral("Podatek PIT"), QStringLiteral("Podatek rozliczenie roczne"), QStringLiteral("Podatek VAT"),
        QStringLiteral("Polisa na życie"), QStringLiteral("Polisa z funduszem"), QStringLiteral("Prenumerata"),
        QStringLiteral("Rata"), QStringLiteral("Renta"), QStringLiteral("Rozrywka"), QStringLiteral("RTV"),
        QStringLiteral("Samochód"), QStringLiteral("Siłownia"), QStringLiteral("Sklep internetowy"),
        QStringLiteral("Składka"), QStringLiteral("Spadek"), QStringLiteral("Spłata kredytu"),
        QStringLiteral("Spłata kredytu - kapitał"), QStringLiteral("Spłata kredytu - odsetki"),
        QStringLiteral("Spłata pożyczki"), QStringLiteral("Spłata pożyczki - kapitał"),
        QStringLiteral("Spłata pożyczki - odsetki"), QStringLiteral("Stypendium"), QStringLiteral("Środki czystości"),
        QStringLiteral("Tankowanie"), QStringLiteral("Telefon komórkowy"), QStringLiteral("Telefon stacjonarny"),
        QStringLiteral("Telewizja cyfrowa"), QStringLiteral("Telewizja kablowa"), QStringLiteral("Ubezpieczenie"),
        QStringLiteral("Ubezpieczenie mieszkania"), QStringLiteral("Ubezpieczenie samochodu"),
        QStringLiteral("Ubezpieczenie towaru"), QStringLiteral("Urząd skarbowy"), QStringLiteral("Wkład"),
        QStringLiteral("Wywóz nieczystości"), QStringLiteral("Wywóz śmieci"), QStringLiteral("Za usługę"),
        QStringLiteral("Zaliczka"), QStringLiteral("Zapomoga"), QStringLiteral("Zasilenie rachunku"),
        QStringLiteral("Opłata za przedszkole"), QStringLiteral("Opłata za studia"),
        QStringLiteral("Opłata za szkołę"), QStringLiteral("Wycieczka"), QStringLiteral("Prezenty"),
        QStringLiteral("Papierosy"), QStringLiteral("Club/Dyskoteka"), QStringLiteral("Zwrot pożyczki"),
        QStringLiteral("LOTTO"), QStringLiteral("Hazard"), QStringLiteral("Gry losowe"), QStringLiteral("Zakup domu"),
        QStringLiteral("Zakup mieszkania"), QStringLiteral("Zakup samochodu"),
        QStringLiteral("Opłata za prowadzenie konta"), QStringLiteral("Opłata za prowadzenie rachunku"),
        QStringLiteral("Korepetycje"), QStringLiteral("Opłata za lekcje"), QStringLiteral("Nauka angielskiego"),
        QStringLiteral("Nauka niemieckiego"), QStringLiteral("Remont"), QStringLiteral("Dom"), QStringLiteral("Dług"),
        QStringLiteral("Spłata długu")};

    // The income names. Some of them, such as "Darowizna", "Kredyt" or "Zwrot pożyczki", also
    // appear among the expenses. They go into a different table, so the two lists never meet.
    fDomyslneKategoriePrzychodow = QStringList{
        QStringLiteral("Pobory"), QStringLiteral("Premia"), QStringLiteral("Usługa"), QStringLiteral("Darowizna"),
        QStringLiteral("Fucha"), QStringLiteral("Zwrot pożyczki"), QStringLiteral("Trzynastka"),
        QStringLiteral("Pożyczka"), QStringLiteral("Kredyt"), QStringLiteral("Zwrot podatku"),
        QStringLiteral("Przychód wynikający ze sprzedaży"), QStringLiteral("Wygrana na loterii"),
        QStringLiteral("Spadek"), QStringLiteral("Alimenty"), QStringLiteral("Stypendium"), QStringLiteral("Zapomoga"),
        QStringLiteral("Zaliczka"), QStringLiteral("Renta"), QStringLiteral("Kieszonkowe"), QStringLiteral("Emerytura"),
        QStringLiteral("Wygrana w LOTTO"), QStringLiteral("Nadgodziny"), QStringLiteral("Zysk z lokaty"),
        QStringLiteral("Prezent"), QStringLiteral("Zwrot"), QStringLiteral("Odszkodowanie"),
        QStringLiteral("Ubezpieczenie"), QStringLiteral("Korepetycje"), QStringLiteral("Wynajem"),
        QStringLiteral("Premia od banku"), QStringLiteral("Odsetki"), QStringLiteral("Zwrot wydatku służbowego"),
        QStringLiteral("Wypłata"), QStringLiteral("Wynagrodzenie"), QStringLiteral("Przychód z programu partnerskiego")};

    // The savings map is filled with insert rather than assigned whole, so it is cleared first.
    // Otherwise a repeated call would keep any entries left from before alongside the table below.
    fDomyslneKategorieOszczednosci.clear();
    // Each row gives a savings category's name and two flags. The first flag is stored as the
    // pair's first value and becomes column MoznaZaplacic; the second is stored as its second
    // value and becomes column Dlug. For example, "Karta kredytowa" is {true, true} and "Lokata"
    // is {false, false}.
    const struct {
        const char* nazwa;
        bool moznaZaplacic;
        bool dlug;
    } oszczednosci[] = {
        {"Portfel", true, false},
        {"Konto", true, false},
        {"Lokata", false, false},
        {"eKonto", true, false},
        {"Gotówka", true, false},
        {"Karta kredytowa", true, true},
        {"Konto internetowe", true, false},
        {"Konto oszczędnościowe", true, false},
        {"Kredyt", true, true},
        {"Kredyt hipoteczny", true, true},
        {"Trzymane na czarną godzinę", true, false},
        {"Fundusz inwestycyjny", false, false},
        {"Akcje", false, false},
        {"Pożyczka", true, true},
        {"Fundusz awaryjny", true, false},
        {"Fundusz rozrywkowy", true, false},
        {"Fundusz emerytalny", false, false},
        {"Własne zabezpieczenie emerytury", true, false},
        {"Skarbonka", true, false},
        {"Papiery wartościowe", true, false},
        {"Wierzytelność", true, false},
        {"Dług", true, true},
        {"Raty", true, true},
        {"Konto PayPal", false, false},
        {"Program partnerski", false, false},
    };
    // The map is keyed by name, converted from UTF-8 so that Polish letters survive. If a name
    // were repeated, only the flags of its last row would remain.
    for (const auto& o : oszczednosci)
        fDomyslneKategorieOszczednosci.insert(QString::fromUtf8(o.nazwa), qMakePair(o.moznaZaplacic, o.dlug));
}

// Writes the default categories of one category table, or of all three when tabela is Pusta; any
// other value writes nothing. Every default row gets Usuniety 0 and Waga 10. The rows are inserted
// without looking at what the table already holds, so each call adds the whole list again.
void TProjektDB::UtworzDomyslneKategorie(TTabele tabela) {
    // Builds one INSERT per name for the two tables that store only a description. For example,
    // "AGD" gives INSERT INTO "<table>" ("Opis", "Usuniety", "Waga") VALUES('AGD',0,10); where the
    // table name comes from fPlikiDB.
    auto proste = [this](const QString& nazwaTabeli, const QStringList& nazwy) {
        QStringList polecenia;
        for (const QString& n : nazwy)
            polecenia << QStringLiteral("INSERT INTO \"") + nazwaTabeli +
                             QStringLiteral("\" (\"Opis\", \"Usuniety\", \"Waga\") VALUES(") + LiteralSQL(n) +
                             QStringLiteral(",0,10);");
        // The statements of one table are handed over together as a single list, not run one at a
        // time.
        WykonajListePolecenBezKomunikatu(polecenia);
    };
    // These are three separate ifs, not an else-if chain. That is why Pusta passes all of them and
    // writes expenses, then incomes, then savings, each as its own list.
    if (tabela == Kategorie_Wydatki || tabela == Pusta)
        proste(fPlikiDB->TabNameKategorieWydatkow(), fDomyslneKategorieWydatkow);
    if (tabela == Kategorie_Przychody || tabela == Pusta)
        proste(fPlikiDB->TabNameKategoriePrzychodow(), fDomyslneKategoriePrzychodow);
    // Savings categories also carry the two flags, written as 0 or 1 through QString::number. For
    // example, "Karta kredytowa" gives VALUES('Karta kredytowa',0,1,1,10): Usuniety 0,
    // MoznaZaplacic 1, Dlug 1, Waga 10.
    if (tabela == Kategorie_Oszczednosci || tabela == Pusta) {
        QStringList polecenia;
        // The rows are written in the order the map yields its entries, which need not be the
        // order of the table in UtworzDomyslneListyKategorii.
        for (auto it = fDomyslneKategorieOszczednosci.cbegin(); it != fDomyslneKategorieOszczednosci.cend(); ++it)
            polecenia << QStringLiteral("INSERT INTO \"") + fPlikiDB->TabNameKategorieOszczednosci() +
                             QStringLiteral("\" (\"Opis\", \"Usuniety\", \"MoznaZaplacic\", \"Dlug\", \"Waga\") VALUES(") +
                             LiteralSQL(it.key()) + QStringLiteral(",0,") +
                             QString::number(it.value().first ? 1 : 0) + QLatin1Char(',') +
                             QString::number(it.value().second ? 1 : 0) + QStringLiteral(",10);");
        // All savings statements run as one list, just as each plain table's do through the
        // lambda.
        WykonajListePolecenBezKomunikatu(polecenia);
    }
}
