/*
 * Generates invented household bank data for judging category proposals. Gospodarstwo first builds
 * the merchant list from the pools, subscriptions, bills and incomes, then walks the months to
 * make fixed dated operations, occasional incomes from people and a weighted random mix of card
 * and BLIK purchases. Each TOperacja carries both the bank's category and the household's true
 * one. WyciagMBanku then writes one month in the bank's CSV layout. All values come from one
 * TLosowanie in a fixed order of draws, so adding, removing or moving a draw changes every later
 * value for the same seed.
 */
#pragma once
// Invented households for measuring the category proposal: a year of bank statements in the
// mBank layout, each operation with the category the household really gave it.  Deterministic
// by seed (its own generator, no library distribution whose results differ between systems).
//
// A household has 16 expense and 4 income categories.  For each category it picks, from the
// category's pool, the chains it uses (Biedronka, Orlen, …) and invents local merchants of the
// kind ("PIEKARNIA MIRANO", "APTEKA SOLARI"); a fifth of the merchants appear only after a few
// months (the merchants never seen).  About 125 operations a month: card payments in the home
// town and elsewhere (the shop's number, the town and its street, the card's number and date in
// the description), card payments abroad (original amount and rate), BLIK purchases, transfers
// out (rent, bills, to people) and in (salary, refunds of purchases, interest, money from
// people).  Each operation carries mBank's own category, as mBank would give it (a few "Bez
// kategorii").  Some merchants are ambiguous on purpose: Allegro is mostly "Dom i ogród" but also
// clothes, the same person gets the rent and a present.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gospodarstwa {

// One statement row together with the truth needed to score a proposal; kontrahent indexes
// TGospodarstwo::kontrahenci, so a scorer can pick out operations of merchants that first appear
// in later months.
struct TOperacja {
    QDate data;
    QString opis;
    double kwota = 0.0;      // below zero: money out
    QString kategoriaBanku;  // as mBank gives it
    QString kategoria;       // the household's, the truth
    int kontrahent = -1;     // which merchant (to tell those never seen)
};

// Pools, bills and TKontrahent::kategoria refer to this list by index, so reordering it changes
// what each index means (10 is "Czynsz", 15 "Dom i ogród", 5 "Odzież").
inline const QStringList& KategorieWydatkow() {
    static const QStringList l = {
        QStringLiteral("Artykuły spożywcze"), QStringLiteral("Chemia domowa"), QStringLiteral("Paliwo"),
        QStringLiteral("Transport"),          QStringLiteral("Restauracje"),   QStringLiteral("Odzież"),
        QStringLiteral("Zdrowie"),            QStringLiteral("Kosmetyki"),     QStringLiteral("Rozrywka"),
        QStringLiteral("Abonamenty"),         QStringLiteral("Czynsz"),        QStringLiteral("Media"),
        QStringLiteral("Telefon i internet"), QStringLiteral("Dzieci"),        QStringLiteral("Podróże"),
        QStringLiteral("Dom i ogród")};
    return l;
}
// Indexed by TKontrahent::kategoria when wydatek is false: 0 salary, 1 refunds, 2 interest, 3
// other incomes.
inline const QStringList& KategoriePrzychodow() {
    static const QStringList l = {QStringLiteral("Wynagrodzenie"), QStringLiteral("Zwroty"), QStringLiteral("Odsetki"),
                                  QStringLiteral("Inne przychody")};
    return l;
}

// Its own generator, so the same seed yields the same household on every system and library.
class TLosowanie {
public:
    // The seed is multiplied and offset before use, so small consecutive seeds start from
    // far-apart states.
    explicit TLosowanie(std::uint64_t ziarno) : s(ziarno * 0x9E3779B97F4A7C15ull + 1) {}
    // Three shift-xor steps over the 64-bit state; a state of zero would stay zero on every call.
    std::uint64_t Nastepna() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Returns 0 for n <= 0 instead of taking a remainder by zero; otherwise the result is 0..n-1,
    // e.g. Do(6) gives 0 to 5.
    int Do(int n) { return n > 0 ? static_cast<int>(Nastepna() % static_cast<std::uint64_t>(n)) : 0; }  // 0..n-1
    // Keeps the top 53 bits and divides by 2^53, so the fraction lies in [0, 1) and never reaches
    // 1.
    double Ulamek() { return static_cast<double>(Nastepna() >> 11) / 9007199254740992.0; }
    bool Szansa(double p) { return Ulamek() < p; }
    // Uniform pick of one element through Do; the vector must not be empty.
    template <class T>
    const T& Z(const std::vector<T>& v) { return v[static_cast<size_t>(Do(static_cast<int>(v.size())))]; }

private:
    std::uint64_t s;
};

// The kind chooses the layout of the operation's description.
enum class TRodzaj { Karta, KartaZagranica, Blik, PrzelewWychodzacy, PrzelewPrzychodzacy, Zwrot, Odsetki };

struct TKontrahent {
    QString nazwa;
    int kategoria;  // index into the expense or income list
    bool wydatek = true;
    TRodzaj rodzaj = TRodzaj::Karta;
    double kwota = 50.0;      // typical
    double rozrzut = 0.5;     // relative spread of the amount
    // A nonzero day makes the merchant a fixed monthly operation and keeps it out of the random
    // card/BLIK draw; a day past the month's end is cut to its last day.
    int dzien = 0;            // fixed day of the month, 0 for any
    int odMiesiaca = 1;       // the first month it appears in
    double waga = 1.0;        // how often, within its category
    // Index into the expense list; each operation of the merchant takes it with chance 0.3.
    int innaKategoria = -1;   // an ambiguous merchant: sometimes this category
    QString numer;            // shop number
};

// miesiace gets miesiecy + 1 entries and index 0 stays empty, so a month's number is its index.
struct TGospodarstwo {
    std::vector<TKontrahent> kontrahenci;
    // month (1–12) -> its operations, in date order
    std::vector<std::vector<TOperacja>> miesiace;
};

// Two or three two-letter syllables and, half the time, one more letter, so names run 4 to 7
// letters, e.g. "KA" + "RO" + "N" gives "KARON".
inline QString NazwaWymyslona(TLosowanie& los) {
    static const char* sylaby[] = {"KA", "RO", "MI", "LE", "NA", "TO", "BE", "SO", "LA", "RI", "DO", "VE",
                                   "MA", "NI", "PO", "ZE", "LU", "TA", "GO", "RA", "SE", "WI", "KO", "DA"};
    QString n;
    const int ile = 2 + los.Do(2);
    for (int i = 0; i < ile; ++i) n += QString::fromLatin1(sylaby[los.Do(24)]);
    if (los.Szansa(0.5)) n += QLatin1Char("NSRKL"[los.Do(5)]);
    return n;
}

// Several household categories share one bank category (groceries and household chemistry both
// give "Żywność i chemia domowa"); a name not in the table, such as any income category, gives
// "Wpływy".
inline QString KategoriaBanku(const QString& kategoria) {
    static const QHash<QString, QString> m = {
        {QStringLiteral("Artykuły spożywcze"), QStringLiteral("Żywność i chemia domowa")},
        {QStringLiteral("Chemia domowa"), QStringLiteral("Żywność i chemia domowa")},
        {QStringLiteral("Paliwo"), QStringLiteral("Paliwo")},
        {QStringLiteral("Transport"), QStringLiteral("Transport i komunikacja")},
        {QStringLiteral("Restauracje"), QStringLiteral("Jedzenie poza domem")},
        {QStringLiteral("Odzież"), QStringLiteral("Odzież i obuwie")},
        {QStringLiteral("Zdrowie"), QStringLiteral("Zdrowie i uroda")},
        {QStringLiteral("Kosmetyki"), QStringLiteral("Zdrowie i uroda")},
        {QStringLiteral("Rozrywka"), QStringLiteral("Rozrywka")},
        {QStringLiteral("Abonamenty"), QStringLiteral("Multimedia, książki i prasa")},
        {QStringLiteral("Czynsz"), QStringLiteral("Opłaty")},
        {QStringLiteral("Media"), QStringLiteral("Opłaty")},
        {QStringLiteral("Telefon i internet"), QStringLiteral("Opłaty")},
        {QStringLiteral("Dzieci"), QStringLiteral("Dzieci")},
        {QStringLiteral("Podróże"), QStringLiteral("Podróże")},
        {QStringLiteral("Dom i ogród"), QStringLiteral("Dom i ogród")},
    };
    return m.value(kategoria, QStringLiteral("Wpływy"));
}

// The household of `ziarno`: its merchants and a year of operations (`naMiesiac` a month on
// average).
inline TGospodarstwo Gospodarstwo(std::uint64_t ziarno, int naMiesiac = 125, int miesiecy = 12) {
    TLosowanie los(ziarno);
    TGospodarstwo g;
    // A pool of card merchants for one expense category: chains that may be kept, kinds of
    // invented local shops and the typical amount.
    struct TPula {
        int kategoria;
        double udzial;  // of the month's card/BLIK operations
        std::vector<const char*> sieci;
        std::vector<const char*> rodzaje;  // kinds of local merchants
        double kwota;
    };
    // The twelve pools cover categories 0–8 and 13–15; categories 9–12 come only from
    // subscriptions and bills below. The shares add up to 0.90 and are later scaled by their sum,
    // so groceries take about 0.38 / 0.90 ≈ 42% of drawn purchases.
    const std::vector<TPula> pule = {
        {0, 0.38, {"BIEDRONKA", "LIDL", "ŻABKA", "KAUFLAND", "CARREFOUR", "NETTO", "DINO", "STOKROTKA", "AUCHAN", "LEWIATAN", "POLOMARKET", "INTERMARCHE"}, {"PIEKARNIA", "WARZYWNIAK", "DELIKATESY", "SKLEP SPOŻYWCZY"}, 70},
        {1, 0.04, {"ACTION", "PEPCO", "TEDI", "DEALZ", "KIK"}, {"DROGERIA CHEMICZNA"}, 35},
        {2, 0.05, {"ORLEN", "BP", "SHELL", "CIRCLE K", "MOL", "AMIC", "MOYA"}, {}, 220},
        {3, 0.07, {"UBER", "BOLT", "FREENOW", "KOLEO", "PKP INTERCITY", "ZTM WARSZAWA", "JAKDOJADE", "SKYCASH"}, {}, 25},
        {4, 0.09, {"MCDONALDS", "KFC", "PIZZA HUT", "STARBUCKS", "COSTA COFFEE", "PYSZNE.PL", "GLOVO", "WOLT"}, {"RESTAURACJA", "BISTRO", "KAWIARNIA", "PIZZERIA"}, 60},
        {5, 0.04, {"RESERVED", "H&M", "ZARA", "CCC", "DEICHMANN", "SINSAY", "CROPP", "HOUSE", "4F"}, {"BUTIK"}, 150},
        {6, 0.04, {"APTEKA DOZ", "APTEKA GEMINI", "SUPER-PHARM", "LUXMED", "MEDICOVER", "ENEL-MED"}, {"APTEKA", "GABINET STOMATOLOGICZNY"}, 60},
        {7, 0.04, {"ROSSMANN", "HEBE", "SEPHORA", "DOUGLAS", "NATURA"}, {"SALON FRYZJERSKI", "STUDIO URODY"}, 60},
        {8, 0.04, {"CINEMA CITY", "MULTIKINO", "HELIOS", "EMPIK", "EBILET.PL", "DECATHLON"}, {"KINO", "KLUB"}, 70},
        {13, 0.03, {"SMYK", "TOYS R US", "KSIĘGARNIA PWN"}, {"SZKOŁA TAŃCA"}, 80},
        {14, 0.02, {"BOOKING.COM", "AIRBNB", "RYANAIR", "WIZZ AIR", "LOT"}, {"HOTEL", "PENSJONAT"}, 400},
        {15, 0.06, {"IKEA", "CASTORAMA", "LEROY MERLIN", "OBI", "JYSK", "MEDIA EXPERT", "RTV EURO AGD", "ALLEGRO"}, {"KWIACIARNIA", "SKLEP OGRODNICZY"}, 180},
    };
    const std::vector<const char*> miasta = {"WARSZAWA", "WARSZAWA", "WARSZAWA", "PIASECZNO", "KRAKÓW", "GDAŃSK", "POZNAŃ", "RADOM"};
    const std::vector<const char*> ulice = {"UL PUŁAWSKA", "UL MARSZAŁKOWSKA", "AL JEROZOLIMSKIE", "UL GRÓJECKA", "GALERIA MOKOTÓW", "CH ARKADIA", "UL POSTĘPU"};
    const std::vector<const char*> zagranica = {"DUBLIN IRL", "AMSTERDAM NLD", "LUXEMBOURG LUX", "SAN JOSE USA", "LONDON GBR"};
    const std::vector<const char*> imiona = {"JAN", "ANNA", "PIOTR", "MARIA", "TOMASZ", "KATARZYNA", "PAWEŁ", "EWA"};
    const std::vector<const char*> nazwiska = {"KOWALSK", "NOWAK", "WIŚNIEWSK", "WÓJCIK", "KAMIŃSK", "LEWANDOWSK", "ZIELIŃSK", "SZYMAŃSK"};

    // Card merchants: chains chosen from the pools and invented local ones.
    for (const TPula& p : pule) {
        for (const char* s : p.sieci) {
            // Each chain is kept with chance 0.6, so seeds differ in which chains the household
            // uses.
            if (!los.Szansa(0.6)) continue;
            TKontrahent k;
            k.nazwa = QString::fromUtf8(s);
            k.kategoria = p.kategoria;
            // The typical amount is 0.5 to 1.5 times the pool's, e.g. groceries 70 gives 35 to
            // 105.
            k.kwota = p.kwota * (0.5 + los.Ulamek());
            // Weight 1, 1/2, … or 1/6 within the category.
            k.waga = 1.0 / (1 + los.Do(6));
            // One in five starts in month 2 to miesiecy (Do(miesiecy - 1) gives 0..miesiecy-2),
            // e.g. 2 to 12 for a year; these are the merchants never seen before.
            k.odMiesiaca = los.Szansa(0.2) ? 2 + los.Do(miesiecy - 1) : 1;
            // 70% get a shop number 100..9999, written after the name in card descriptions.
            k.numer = los.Szansa(0.7) ? QString::number(100 + los.Do(9900)) : QString();
            k.rodzaj = los.Szansa(0.15) ? TRodzaj::Blik : TRodzaj::Karta;
            // The only chain given a second category is always paid by BLIK, and 30% of its
            // operations are labelled category 5.
            if (k.nazwa == QLatin1String("ALLEGRO")) {
                k.innaKategoria = 5;
                k.rodzaj = TRodzaj::Blik;
            }
            // Travel chains (14) are split evenly between foreign and domestic card, replacing the
            // BLIK draw above.
            if (p.kategoria == 14) k.rodzaj = los.Szansa(0.5) ? TRodzaj::KartaZagranica : TRodzaj::Karta;
            g.kontrahenci.push_back(k);
        }
        for (const char* r : p.rodzaje) {
            // One to three invented local shops per kind, always domestic card without shop
            // number, weight 1 to 1/4, and 30% start later.
            const int ile = 1 + los.Do(3);
            for (int i = 0; i < ile; ++i) {
                TKontrahent k;
                k.nazwa = QString::fromUtf8(r) + QLatin1Char(' ') + NazwaWymyslona(los);
                k.kategoria = p.kategoria;
                k.kwota = p.kwota * (0.5 + los.Ulamek());
                k.waga = 1.0 / (1 + los.Do(4));
                k.odMiesiaca = los.Szansa(0.3) ? 2 + los.Do(miesiecy - 1) : 1;
                g.kontrahenci.push_back(k);
            }
        }
    }
    // Subscriptions, most paid abroad.
    for (const char* s : {"NETFLIX.COM", "SPOTIFY", "HBO MAX", "DISNEY PLUS", "YOUTUBE PREMIUM", "APPLE.COM/BILL", "GOOGLE *STORAGE"}) {
        // Kept with chance 0.55; a fixed day 1–28 exists in every month, the amount 15–64 never
        // varies, and 70% are paid abroad.
        if (!los.Szansa(0.55)) continue;
        TKontrahent k;
        k.nazwa = QString::fromUtf8(s);
        k.kategoria = 9;
        k.kwota = 15 + los.Do(50);
        k.rozrzut = 0.0;
        k.dzien = 1 + los.Do(28);
        k.rodzaj = los.Szansa(0.7) ? TRodzaj::KartaZagranica : TRodzaj::Karta;
        k.odMiesiaca = los.Szansa(0.2) ? 2 + los.Do(miesiecy - 1) : 1;
        g.kontrahenci.push_back(k);
    }
    // Bills paid by transfer once a month.
    const QString wlasciciel = QString::fromUtf8(los.Z(imiona)) + QLatin1Char(' ') + QString::fromUtf8(los.Z(nazwiska)) +
                               QStringLiteral("I");
    // Adds a monthly outgoing transfer; rent (10) is exact, other bills vary ±12.5% (spread 0.25
    // halved in the fixed-operation formula).
    auto rachunek = [&](const QString& nazwa, int kategoria, double kwota, int dzien) {
        TKontrahent k;
        k.nazwa = nazwa;
        k.kategoria = kategoria;
        k.kwota = kwota;
        k.rozrzut = kategoria == 10 ? 0.0 : 0.25;
        k.dzien = dzien;
        k.rodzaj = TRodzaj::PrzelewWychodzacy;
        g.kontrahenci.push_back(k);
    };
    rachunek(QStringLiteral("SPÓŁDZIELNIA MIESZKANIOWA ") + NazwaWymyslona(los), 10, 600 + los.Do(900), 10);
    const std::vector<const char*> media = {"PGE OBRÓT SA", "TAURON SPRZEDAŻ", "PGNIG OBRÓT DETALICZNY", "VEOLIA ENERGIA", "MPWIK"};
    // The three utilities are chosen by the seed itself, not the generator, as consecutive entries
    // of five, so they are distinct; seed 4 gives entries 4, 0 and 1.
    for (int i = 0; i < 3; ++i) rachunek(QString::fromUtf8(media[static_cast<size_t>((ziarno + i) % 5)]), 11, 80 + los.Do(250), 5 + los.Do(20));
    const std::vector<const char*> telefony = {"P4 SP Z O O", "ORANGE POLSKA", "T-MOBILE POLSKA", "POLKOMTEL PLUS", "UPC POLSKA", "NETIA SA", "VECTRA"};
    // Two telecoms at (3·seed) mod 7 and (3·seed + 2) mod 7, always distinct; seed 1 gives entries
    // 3 and 5.
    for (int i = 0; i < 2; ++i) rachunek(QString::fromUtf8(telefony[static_cast<size_t>((ziarno * 3 + i * 2) % 7)]), 12, 40 + los.Do(80), 15 + los.Do(10));
    rachunek(QStringLiteral("PRZEDSZKOLE ") + NazwaWymyslona(los), 13, 450, 5);
    // A person paid the rent's extra and presents: the same counterparty for two categories.
    {
        // One person gets 300 on day 12, labelled rent but 30% of the time "Dom i ogród", so one
        // name stands for two categories.
        TKontrahent k;
        k.nazwa = QString::fromUtf8(los.Z(imiona)) + QLatin1Char(' ') + QString::fromUtf8(los.Z(nazwiska)) + QStringLiteral("A");
        k.kategoria = 10;
        k.innaKategoria = 15;
        k.kwota = 300;
        k.rozrzut = 0.0;
        k.dzien = 12;
        k.rodzaj = TRodzaj::PrzelewWychodzacy;
        g.kontrahenci.push_back(k);
    }
    // Incomes.
    auto przychod = [&](const QString& nazwa, int kategoria, double kwota, int dzien, TRodzaj rodzaj) {
        TKontrahent k;
        k.nazwa = nazwa;
        k.kategoria = kategoria;
        k.wydatek = false;
        k.kwota = kwota;
        k.rozrzut = kategoria == 0 ? 0.05 : 0.6;
        k.dzien = dzien;
        k.rodzaj = rodzaj;
        g.kontrahenci.push_back(k);
    };
    przychod(NazwaWymyslona(los) + QStringLiteral(" SP Z O O"), 0, 5000 + los.Do(5000), 10, TRodzaj::PrzelewPrzychodzacy);
    przychod(NazwaWymyslona(los) + QStringLiteral(" SA"), 0, 4000 + los.Do(4000), 28, TRodzaj::PrzelewPrzychodzacy);
    // Day 31 is cut to the month's last day, e.g. 28 in February 2025.
    przychod(QStringLiteral("KAPITALIZACJA ODSETEK"), 2, 12, 31, TRodzaj::Odsetki);
    // These three people and the sales income have day 0, so they appear only now and then.
    for (int i = 0; i < 3; ++i)
        przychod(QString::fromUtf8(los.Z(imiona)) + QLatin1Char(' ') + QString::fromUtf8(los.Z(nazwiska)) +
                     QStringLiteral("I"),
                 3, 100 + los.Do(300), 0, TRodzaj::PrzelewPrzychodzacy);
    przychod(QStringLiteral("VINTED"), 3, 60, 0, TRodzaj::PrzelewPrzychodzacy);

    // The card merchants by category, for drawing.
    std::vector<std::vector<int>> wKategorii(16);
    for (size_t i = 0; i < g.kontrahenci.size(); ++i) {
        const TKontrahent& k = g.kontrahenci[i];
        if (k.wydatek && k.dzien == 0) wKategorii[static_cast<size_t>(k.kategoria)].push_back(static_cast<int>(i));
    }
    // One card per household, its last four digits 1000–9999, repeated in every card description.
    const QString karta = QStringLiteral("5375XXXXXXXX") + QString::number(1000 + los.Do(9000));

    g.miesiace.resize(static_cast<size_t>(miesiecy) + 1);
    for (int m = 1; m <= miesiecy; ++m) {
        std::vector<TOperacja>& ops = g.miesiace[static_cast<size_t>(m)];
        const QDate poczatek(2025, m, 1);
        // Draws the ambiguity, the missing bank category and the town in this order for every
        // operation, so the stream depends on how many operations came before.
        auto operacja = [&](const TKontrahent& k, int idx, QDate d, double kwota) {
            TOperacja o;
            o.data = d;
            o.kontrahent = idx;
            o.kategoria = k.wydatek ? KategorieWydatkow()[k.kategoria] : KategoriePrzychodow()[k.kategoria];
            // The switch comes before the bank category, so a relabelled operation of the
            // ambiguous chain gets "Odzież i obuwie" from the bank too.
            if (k.innaKategoria >= 0 && los.Szansa(0.3)) o.kategoria = KategorieWydatkow()[k.innaKategoria];
            o.kwota = k.wydatek ? -kwota : kwota;
            o.kategoriaBanku = k.wydatek ? KategoriaBanku(o.kategoria) : QStringLiteral("Wpływy");
            // 4% lose the bank's category, except foreign card payments, whose bank category is
            // set again below.
            if (los.Szansa(0.04)) o.kategoriaBanku = QStringLiteral("Bez kategorii");
            // Drawn for every kind though only domestic card payments print it: 70% Warszawa,
            // otherwise one of eight entries of which three are again Warszawa.
            const QString miasto = QString::fromUtf8(los.Szansa(0.7) ? "WARSZAWA" : los.Z(miasta));
            const QString dataTekst = d.toString(QStringLiteral("yyyy-MM-dd"));
            switch (k.rodzaj) {
            case TRodzaj::Karta:
                o.opis = QStringLiteral("ZAKUP PRZY UŻYCIU KARTY W KRAJU ") + k.nazwa +
                         (k.numer.isEmpty() ? QString() : QLatin1Char(' ') + k.numer) + QLatin1Char(' ') + miasto +
                         (los.Szansa(0.4) ? QLatin1Char(' ') + QString::fromUtf8(los.Z(ulice)) + QLatin1Char(' ') +
                                                QString::number(1 + los.Do(120))
                                          : QString()) +
                         QStringLiteral(" KARTA ") + karta + QStringLiteral(" DATA TRANSAKCJI ") + dataTekst;
                break;
            case TRodzaj::KartaZagranica:
                // The original amount is the zloty amount divided by 4.3, while the printed rate
                // gets a random last digit, e.g. 43.00 gives "10.00 EUR KURS 4.37".
                o.opis = QStringLiteral("ZAKUP PRZY UŻYCIU KARTY ZA GRANICĄ ") + k.nazwa + QLatin1Char(' ') +
                         QString::fromUtf8(los.Z(zagranica)) + QStringLiteral(" KWOTA ORYGINALNA ") +
                         QString::number(kwota / 4.3, 'f', 2) + QStringLiteral(" EUR KURS 4.3") +
                         QString::number(los.Do(10)) + QStringLiteral(" KARTA ") + karta;
                // Foreign subscriptions keep their mapped bank category; any other foreign payment
                // is filed as "Podróże".
                o.kategoriaBanku = k.kategoria == 9 ? KategoriaBanku(o.kategoria) : QStringLiteral("Podróże");
                break;
            case TRodzaj::Blik:
                o.opis = QStringLiteral("BLIK ZAKUP ") + k.nazwa + QStringLiteral(" REF ") +
                         QString::number(10000000 + los.Do(89999999));
                break;
            case TRodzaj::PrzelewWychodzacy:
                o.opis = QStringLiteral("PRZELEW WYCHODZĄCY ") + k.nazwa + QStringLiteral(" TYTUŁ ") +
                         (k.kategoria == 10 ? QStringLiteral("OPŁATA ZA ") : QStringLiteral("FAKTURA ")) +
                         QString::number(m) + QStringLiteral("/2025 REF ") + QString::number(10000000 + los.Do(89999999));
                break;
            case TRodzaj::PrzelewPrzychodzacy:
                // The chance is drawn before the category test, so every incoming transfer
                // consumes a draw; only category 3 gets the phone-BLIK wording, 30% of the time.
                o.opis = (los.Szansa(0.3) && k.kategoria == 3 ? QStringLiteral("BLIK PRZELEW NA TELEFON OD ")
                                                              : QStringLiteral("PRZELEW PRZYCHODZĄCY ")) +
                         k.nazwa + QStringLiteral(" TYTUŁ ") +
                         (k.kategoria == 0 ? QStringLiteral("WYNAGRODZENIE ") + QString::number(m) + QStringLiteral("/2025")
                                           : QStringLiteral("ZWROT KASY"));
                break;
            case TRodzaj::Odsetki: o.opis = QStringLiteral("KAPITALIZACJA ODSETEK KONTO OSZCZĘDNOŚCIOWE"); break;
            case TRodzaj::Zwrot: break;
            }
            ops.push_back(o);
        };
        // Fixed operations.
        for (size_t i = 0; i < g.kontrahenci.size(); ++i) {
            const TKontrahent& k = g.kontrahenci[i];
            if (k.dzien == 0 || k.odMiesiaca > m) continue;
            if (k.kategoria == 3 && !k.wydatek && k.dzien == 0) continue;
            const QDate d(2025, m, std::min(k.dzien, poczatek.daysInMonth()));
            // Spread of ±half rozrzut, e.g. a salary of 6000 with 0.05 gives 5850 to 6150, then
            // rounded to cents.
            const double kwota = k.kwota * (1.0 + k.rozrzut * (los.Ulamek() - 0.5));
            operacja(k, static_cast<int>(i), d, std::round(kwota * 100) / 100);
        }
        // Incomes from people and sales, now and then.
        for (size_t i = 0; i < g.kontrahenci.size(); ++i) {
            const TKontrahent& k = g.kontrahenci[i];
            // Each day-0 income appears with chance 0.5 a month, on a random day, at 0.5 to 1.5 of
            // its amount.
            if (k.wydatek || k.dzien != 0 || !los.Szansa(0.5)) continue;
            operacja(k, static_cast<int>(i), poczatek.addDays(los.Do(poczatek.daysInMonth())),
                     std::round(k.kwota * (0.5 + los.Ulamek()) * 100) / 100);
        }
        // Card and BLIK payments, by category share; refunds of a few of them.
        const int zmiennych = naMiesiac - static_cast<int>(ops.size()) - 2 + los.Do(11) - 5;
        double suma = 0.0;
        for (const TPula& p : pule) suma += p.udzial;
        for (int n = 0; n < zmiennych; ++n) {
            // Roulette over the shares scaled by their sum; the last pool's category covers x left
            // over from rounding.
            double x = los.Ulamek() * suma;
            int kat = pule.back().kategoria;
            for (const TPula& p : pule) {
                if (x < p.udzial) {
                    kat = p.kategoria;
                    break;
                }
                x -= p.udzial;
            }
            std::vector<int> dostepni;
            double wagi = 0.0;
            for (int idx : wKategorii[static_cast<size_t>(kat)])
                if (g.kontrahenci[static_cast<size_t>(idx)].odMiesiaca <= m) {
                    dostepni.push_back(idx);
                    wagi += g.kontrahenci[static_cast<size_t>(idx)].waga;
                }
            // A category with no active merchant yet yields nothing for this draw, so early months
            // can fall short of the target.
            if (dostepni.empty()) continue;
            double y = los.Ulamek() * wagi;
            // The same roulette over the active merchants' weights, with the last one as fallback.
            int wybrany = dostepni.back();
            for (int idx : dostepni) {
                if (y < g.kontrahenci[static_cast<size_t>(idx)].waga) {
                    wybrany = idx;
                    break;
                }
                y -= g.kontrahenci[static_cast<size_t>(idx)].waga;
            }
            const TKontrahent& k = g.kontrahenci[static_cast<size_t>(wybrany)];
            // Spread of ±full rozrzut, twice that of fixed operations, e.g. 70 with 0.5 gives 35
            // to 105.
            const double kwota = std::round(k.kwota * (1.0 + k.rozrzut * 2 * (los.Ulamek() - 0.5)) * 100) / 100;
            const QDate d = poczatek.addDays(los.Do(poczatek.daysInMonth()));
            // 1.5% become refunds: a positive amount in category "Zwroty", but with the bank
            // category of the merchant's expense category rather than "Wpływy"; they skip operacja
            // and its draws.
            if (los.Szansa(0.015)) {
                // A refund of a purchase: money in, the merchant's name.
                TOperacja o;
                o.data = d;
                o.kontrahent = wybrany;
                o.kwota = kwota;
                o.kategoria = KategoriePrzychodow()[1];
                o.kategoriaBanku = KategoriaBanku(KategorieWydatkow()[k.kategoria]);
                o.opis = QStringLiteral("ZWROT ZAKUPU ") + k.nazwa + QStringLiteral(" KARTA ") + karta;
                ops.push_back(o);
                continue;
            }
            // A purchase is at least 1.00.
            operacja(k, wybrany, d, std::max(1.0, kwota));
        }
        // The stable sort keeps same-day order: fixed operations, then incomes from people, then
        // purchases.
        std::stable_sort(ops.begin(), ops.end(), [](const TOperacja& a, const TOperacja& b) { return a.data < b.data; });
    }
    return g;
}

// A month as mBank writes it (the layout the import recognises), in UTF-8.
inline QByteArray WyciagMBanku(const std::vector<TOperacja>& ops) {
    // The bank header and the column line come before the rows.
    QString t = QStringLiteral(
        "mBank S.A. Bankowość Detaliczna;\n#Klient;\nJAN KOWALSKI;\n\nLista operacji;\n\n"
        "#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\n");
    // The balance starts at 10000 and follows the rows in the order given, so one month in date
    // order should be passed.
    double saldo = 10000.0;
    for (const TOperacja& o : ops) {
        saldo += o.kwota;
        // Comma as decimal separator with two places, e.g. -12.5 gives "-12,50".
        QString kwota = QString::number(o.kwota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        t += o.data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(";\"") + o.opis +
             QStringLiteral("\";eKonto osobiste 1140 3001;") + o.kategoriaBanku + QLatin1Char(';') + kwota +
             QStringLiteral(" PLN;") + QString::number(saldo, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
             QStringLiteral(" PLN;\n");
    }
    return t.toUtf8();
}

}  // namespace gospodarstwa
