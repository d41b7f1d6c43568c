/*
 * Fills an empty data file with a generated household inside one transaction, using TLosowanie for
 * every random choice so that a seed and the day of the run fix the result. TLosowanie turns raw
 * 32-bit draws from its Mersenne twister into ranges, fractions, weighted picks and skewed
 * amounts. WygenerujGospodarstwo first inserts the default categories and keeps each new row id by
 * name. Persons, savings places, standing orders, expenses, incomes, transfers, plans, limits,
 * deposit offers, deposits and a savings snapshot then follow, and each looks its categories up
 * through those ids. The executions of the standing orders are gathered in a vector and later
 * written again as expenses and incomes. Every date is a day number relative to today, turned into
 * text by TekstDaty.
 */
#include "cli/Generator.h"

#include "db/ProjektDB.h"
#include "db/Sqlite.h"
#include "util/DataICzas.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// ---- random numbers -----------------------------------------------------------------------------

long long TLosowanie::Calkowita(long long od, long long do_) {
    // An empty or one-value range returns od at once and consumes no draw, which keeps later draws
    // of a seed unchanged.
    if (do_ <= od) return od;
    // This is the count of possible values: od = 1, do_ = 28 gives 28.
    const unsigned long long zakres = static_cast<unsigned long long>(do_ - od) + 1ull;
    // Ranges of up to 2^32 values are served from one 32-bit draw.
    if (zakres <= 0x100000000ull) {
        // Reject the top few values so that every remainder is equally likely.
        const unsigned long long granica = 0x100000000ull - (0x100000000ull % zakres);
        unsigned long long x;
        do {
            // Since granica is at least half of 2^32, fewer than two draws are needed on average.
            x = Surowa();
        } while (x >= granica);
        return od + static_cast<long long>(x % zakres);
    }
    unsigned long long x;
    // Wider ranges use a 64-bit value and the same rejection, measured against the largest 64-bit
    // number.
    const unsigned long long granica = ~0ull - (~0ull % zakres);
    do {
        // Two 32-bit draws are joined into one 64-bit value.
        x = (static_cast<unsigned long long>(Surowa()) << 32) | Surowa();
    } while (x >= granica);
    return od + static_cast<long long>(x % zakres);
}

double TLosowanie::Ulamek() {
    // Keeping 27 and 26 bits gives 53 bits, the full precision of a double.
    const unsigned long long a = Surowa() >> 5;  // 27 bits
    const unsigned long long b = Surowa() >> 6;  // 26 bits
    // Dividing by 2^53 maps the 53-bit value into [0, 1). The largest value is (2^53 - 1) / 2^53,
    // so 1.0 itself never occurs.
    return static_cast<double>((a << 26) | b) * (1.0 / 9007199254740992.0);
}

// The method draws x below the total weight and walks the weights, subtracting each one until x
// falls inside. For weights {35, 45, 20} and x = 50, the first step leaves 15, which is below 45,
// so index 1 is returned.
int TLosowanie::Wazony(const int* wagi, int ile) {
    long long suma = 0;
    for (int i = 0; i < ile; ++i) suma += wagi[i];
    // If every weight is zero, Calkowita(0, -1) returns 0, no index passes the test, and the last
    // index is returned.
    long long x = Calkowita(0, suma - 1);
    for (int i = 0; i < ile; ++i) {
        if (x < wagi[i]) return i;
        x -= wagi[i];
    }
    return ile - 1;
}

long long TLosowanie::KwotaGroszy(long long od, long long do_) {
    const double u = Ulamek();
    // Squaring u pushes results toward od, so about 70.7% of the amounts fall in the lower half of
    // the range, where u < 0.707. For od = 800 and do_ = 35000, u = 0.5 gives 800 + 0.25 * 34200 =
    // 9350.
    return od + static_cast<long long>(u * u * static_cast<double>(do_ - od));
}

namespace {

// ---- what a household spends on -----------------------------------------------------------------

struct TProfil {
    // The name must match a default category of the same kind, or idKategorii throws before any
    // entry of that kind is written.
    const char* kategoria;
    // This is the relative weight given to Wazony.
    int waga;
    // Bounds are in whole zloty and are multiplied by 100 into grosze before KwotaGroszy.
    int odZl;
    int doZl;
    const char* komentarze[6];  // nullptr ends the list; an entry may stay without a comment
};

// The weights sum to 88, so groceries are picked for about 40/88, or 45%, of the random expenses.
const TProfil kWydatki[] = {
    {"Artykuły spożywcze", 40, 8, 350, {"Biedronka", "Lidl", "Żabka", "Kaufland", "warzywniak", "piekarnia"}},
    {"Tankowanie", 8, 80, 380, {"Orlen", "BP", "Shell", "Circle K", "Moya", nullptr}},
    {"Środki czystości", 4, 5, 90, {"Rossmann", "proszek do prania", "Hebe", nullptr}},
    {"Kosmetyki", 4, 10, 250, {"Rossmann", "Hebe", "krem", "szampon", nullptr}},
    {"Leki", 4, 6, 180, {"apteka", "syrop na kaszel", "witaminy", "leki na przeziębienie", nullptr}},
    {"Odzież", 4, 30, 600, {"buty zimowe", "kurtka dla dziecka", "spodnie", "koszula do pracy", nullptr}},
    {"Opłata za obiady", 5, 15, 120, {"obiad w pracy", "pizza", "sushi", "bar mleczny", "kebab", nullptr}},
    {"Kino", 2, 20, 120, {"bilety do kina", "kino z dziećmi", "popcorn i bilety", nullptr}},
    {"Rozrywka", 3, 20, 400, {"koncert", "basen", "kręgle", "bilety do teatru", "escape room", nullptr}},
    {"Czynsz", 1, 450, 1200, {"czynsz za mieszkanie", "opłata do spółdzielni", nullptr}},
    {"Opłata za prąd", 1, 80, 400, {"rachunek za prąd", "prąd - rozliczenie", nullptr}},
    {"Abonament za Internet", 1, 49, 99, {"światłowód", "internet domowy", nullptr}},
    {"Telefon komórkowy", 1, 25, 120, {"abonament", "rachunek za telefon", nullptr}},
    {"Książki", 2, 15, 120, {"Empik", "książka dla dziecka", "audiobook", nullptr}},
    {"Prezenty", 2, 30, 500, {"prezent urodzinowy", "prezent na imieniny", "kwiaty", "prezent na święta", nullptr}},
    {"Samochód", 2, 30, 2500, {"myjnia", "wymiana oleju", "przegląd", "opony", "parking", nullptr}},
    {"Fryzjer", 1, 30, 150, {"strzyżenie", "farbowanie", nullptr}},
    {"AGD", 1, 100, 3000, {"odkurzacz", "pralka", "czajnik", "lodówka", nullptr}},
    {"Wycieczka", 1, 200, 5000, {"Zakopane", "Mazury", "Gdańsk", "Kraków", "Bieszczady", nullptr}},
    {"Doładowanie telefonu", 1, 10, 50, {"doładowanie na kartę", nullptr}},
};

// The weights sum to 21, so about half of the random incomes are salaries (10/21).
const TProfil kPrzychody[] = {
    {"Wynagrodzenie", 10, 3500, 9000, {"pensja", "wypłata za miesiąc", nullptr}},
    {"Premia", 2, 300, 3000, {"premia kwartalna", "premia świąteczna", nullptr}},
    {"Fucha", 3, 100, 1500, {"zlecenie", "naprawa komputera u sąsiada", "tłumaczenie", nullptr}},
    {"Zwrot podatku", 1, 100, 2500, {"zwrot z PIT", nullptr}},
    {"Odsetki", 2, 1, 150, {"odsetki z konta oszczędnościowego", nullptr}},
    {"Prezent", 1, 50, 1000, {"od babci", "na urodziny", nullptr}},
    {"Przychód wynikający ze sprzedaży", 1, 20, 2000, {"sprzedaż na OLX", "sprzedaż roweru", "Vinted", nullptr}},
    {"Zwrot", 1, 10, 400, {"zwrot towaru", "zwrot za bilet", nullptr}},
};

// Days since 30 December 1899 as "yyyy-MM-dd hh:mm" (the form of every date in the data file).
void TekstDaty(long long dzien, int minuty, char* bufor) {
    // Civil date from a day count (days since 1970-01-01), after H. Hinnant.
    long long z = dzien - 25569 + 719468;
    // Era arithmetic counts 400-year blocks of 146097 days, and the branch makes division round
    // down for negative counts. Tracing dzien = 25569 gives z = 719468, era = 4, doe = 135080, yoe
    // = 369, doy = 306, mp = 10, d = 1, m = 1 and finally y = 1970, so the result is "1970-01-01".
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    // Days in the year are counted from 1 March, so the leap day falls at the end of the year.
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    // January and February end the shifted year, so they belong to the next civil year.
    if (m <= 2) ++y;
    // The lambda writes exactly ile digits right-aligned with leading zeros, and higher digits are
    // dropped.
    auto cyfry = [](char* cel, long long v, int ile) {
        for (int i = ile - 1; i >= 0; --i) {
            cel[i] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
    };
    // Clamping keeps the year at four digits, so the fixed positions of the separators hold.
    cyfry(bufor, std::clamp<long long>(y, 0, 9999), 4);
    bufor[4] = '-';
    cyfry(bufor + 5, m, 2);
    bufor[7] = '-';
    cyfry(bufor + 8, d, 2);
    bufor[10] = ' ';
    // Minutes are expected in 0 to 1439. For example, 1200 gives "20:00" and 1379 gives "22:59".
    cyfry(bufor + 11, minuty / 60, 2);
    bufor[13] = ':';
    cyfry(bufor + 14, minuty % 60, 2);
    // The text is 16 characters plus a terminator, so the buffer must hold at least 17 bytes.
    bufor[16] = '\0';
}

long long DzienZ(int rok, int miesiac, int dzien) {
    // The TDateTime value is cut to whole days and used as the day count that TekstDaty and
    // PowiazDate take.
    return static_cast<long long>(TDateTime::Z(rok, miesiac, dzien).Wartosc());
}

// Binds a UTF-8 text from the tables above (nullptr binds NULL).
void PowiazStaly(TPolecenie& p, int nr, const char* tekst) {
    // The length excludes the terminator, so only the text itself is bound.
    if (tekst)
        p.PowiazTekst(nr, tekst, static_cast<int>(std::strlen(tekst)));
    else
        p.PowiazNull(nr);
}

void PowiazDate(TPolecenie& p, int nr, long long dzien, int minuty) {
    char bufor[20];
    TekstDaty(dzien, minuty, bufor);
    // Exactly the 16 formatted characters are bound, without the terminator.
    p.PowiazTekst(nr, bufor, 16);
}

// Grosze become zloty rounded by Zaokraglij, so 12345 becomes 123.45.
double Kwota(long long grosze) { return Zaokraglij(static_cast<double>(grosze) / 100.0); }

const char* LosowyKomentarz(TLosowanie& los, const TProfil& profil) {
    // The entries before the first nullptr are counted, with at most six read.
    int ile = 0;
    while (ile < 6 && profil.komentarze[ile]) ++ile;
    // Roughly a third of the entries stays without a comment.
    if (ile == 0 || los.Szansa(0.3)) return nullptr;
    // An empty list returns before Szansa, so no draw is consumed. Otherwise one of the listed
    // comments is drawn with equal chances.
    return profil.komentarze[los.Calkowita(0, ile - 1)];
}

struct TZlecenie {
    const char* nazwa;
    const char* kategoria;
    // This amount is bound as given, including -1, and a negative value makes each execution draw
    // 120 to 420 zl.
    double kwota;  // -1: asked for at each execution
    // The value is stored as is. In this file, 6 means a run every 12 months, 3 every 2 months,
    // and any other value monthly.
    int czestotliwosc;
    int typ;  // 0 expense, 1 income
    bool aktywne;
    // This is the number of history rows written for the order and queued as entries.
    int wykonan;
};

// The expense orders give 12 + 12 + 12 + 6 + 2 = 44 executions, and the income order gives 12.
const TZlecenie kZlecenia[] = {
    {"Czynsz", "Czynsz", 780.0, 2, 0, true, 12},
    {"Internet", "Abonament za Internet", 59.99, 2, 0, true, 12},
    {"Telefon Jana", "Telefon komórkowy", 45.0, 2, 0, true, 12},
    {"Prąd", "Opłata za prąd", -1.0, 3, 0, true, 6},
    {"Ubezpieczenie auta", "Ubezpieczenie samochodu", 1240.0, 6, 0, false, 2},
    {"Pensja Anny", "Wynagrodzenie", 5400.0, 2, 1, true, 12},
};

}  // namespace

// Every insert happens inside one transaction, which is committed only after all sections succeed.
// A missing category or a failing statement throws before Zatwierdz.
TPodsumowanieGeneratora WygenerujGospodarstwo(TProjektDB& db, const TUstawieniaGeneratora& ust) {
    TLosowanie los(ust.ziarno);
    TPolaczenie& baza = db.DataBase();
    TPodsumowanieGeneratora wynik;

    const long long dzisiaj = static_cast<long long>(TDateTime::Dzisiaj().Wartosc());
    const int rokBiezacy = TDateTime::Dzisiaj().Rok();
    // A year of history for every two thousand expenses, one to twenty years.
    const long long lat = std::clamp<long long>(ust.wydatki / 2000, 1, 20);
    const long long dniHistorii = lat * 365;

    // The transaction is opened before the first insert, so all rows belong to it.
    TTransakcja transakcja(baza);

    // ---- categories ------------------------------------------------------------------------
    QHash<QString, int> katWydatkow, katPrzychodow, katOszczednosci;
    {
        // Each statement is prepared once and reset before each rebinding. After every insert,
        // OstatnieId gives the new row id, which is stored under the category name.
        TPolecenie p(baza, "INSERT INTO \"KategorieWydatkow\" (\"Opis\", \"Usuniety\", \"Waga\") VALUES(?1, 0, 10);");
        for (const QString& n : db.DomyslneKategorieWydatkow()) {
            p.Resetuj();
            p.Powiaz(1, n);
            p.Wykonaj();
            katWydatkow.insert(n, static_cast<int>(baza.OstatnieId()));
        }
    }
    {
        TPolecenie p(baza, "INSERT INTO \"KategoriePrzychodow\" (\"Opis\", \"Usuniety\", \"Waga\") VALUES(?1, 0, 10);");
        for (const QString& n : db.DomyslneKategoriePrzychodow()) {
            p.Resetuj();
            p.Powiaz(1, n);
            p.Wykonaj();
            katPrzychodow.insert(n, static_cast<int>(baza.OstatnieId()));
        }
    }
    {
        TPolecenie p(baza, "INSERT INTO \"KategorieOszczednosci\" (\"Opis\", \"Usuniety\", \"MoznaZaplacic\", \"Dlug\", "
                           "\"Waga\") VALUES(?1, 0, ?2, ?3, ?4);");
        const auto& lista = db.DomyslneKategorieOszczednosci();
        for (auto it = lista.cbegin(); it != lista.cend(); ++it) {
            p.Resetuj();
            p.Powiaz(1, it.key());
            // The two flags of each default savings category fill MoznaZaplacic and Dlug in that
            // order.
            p.Powiaz(2, it.value().first ? 1 : 0);
            p.Powiaz(3, it.value().second ? 1 : 0);
            // The household's own places come first in the manual order.
            const bool wlasna = it.key() == QLatin1String("Portfel") || it.key() == QLatin1String("Konto") ||
                                it.key() == QLatin1String("Karta kredytowa");
            p.Powiaz(4, wlasna ? 5 : 10);
            p.Wykonaj();
            katOszczednosci.insert(it.key(), static_cast<int>(baza.OstatnieId()));
        }
    }
    // Every category lookup in this function goes through this lambda, so an unknown name stops
    // generation with EBladBazy naming it.
    auto idKategorii = [](const QHash<QString, int>& mapa, const char* nazwa) {
        auto it = mapa.constFind(QString::fromUtf8(nazwa));
        if (it == mapa.constEnd())
            throw EBladBazy(QStringLiteral("Brak kategorii \"") + QString::fromUtf8(nazwa) +
                            QStringLiteral("\" wśród kategorii domyślnych."));
        return it.value();
    };

    // ---- persons ---------------------------------------------------------------------------
    {
        TPolecenie p(baza, "INSERT INTO \"Osoby\" (\"Imie\", \"Nazwisko\", \"Pseudonim\", \"Adres\", \"Telefon\", "
                           "\"Waga\", \"Usuniety\") VALUES(?1, ?2, ?3, ?4, ?5, ?6, 0);");
        const char* osoby[2][5] = {{"Jan", "Kowalski", "Janek", "ul. Lipowa 7/12, 05-500 Piaseczno", "601 234 567"},
                                   {"Anna", "Kowalska", "Ania", "ul. Lipowa 7/12, 05-500 Piaseczno", "602 345 678"}};
        for (int i = 0; i < 2; ++i) {
            p.Resetuj();
            for (int k = 0; k < 5; ++k) PowiazStaly(p, k + 1, osoby[i][k]);
            // The persons get weights 10 and 20.
            p.Powiaz(6, 10 * (i + 1));
            p.Wykonaj();
        }
    }
    // These ids are not read back. They match the two rows just inserted only because the Osoby
    // table starts empty.
    const int idJana = 1, idAnny = 2;

    // ---- savings: one entry per place the money is kept --------------------------------------
    struct TMiejsce {
        const char* kategoria;
        long long odGroszy;
        long long doGroszy;
        const char* komentarz;
        // id and idKat start at zero and are filled while the savings rows are inserted.
        int id = 0;      // savings entry
        int idKat = 0;   // its category
    };
    // Bounds are in grosze. The credit card starts between -3000 zl and 0.
    TMiejsce miejsca[] = {
        {"Portfel", 10000, 90000, "gotówka", 0, 0},
        {"Konto", 200000, 1500000, "konto osobiste", 0, 0},
        {"Konto oszczędnościowe", 500000, 4000000, "oszczędności na wakacje", 0, 0},
        {"Karta kredytowa", -300000, 0, "karta kredytowa (limit 5000 zł)", 0, 0},
        {"Skarbonka", 5000, 50000, "skarbonka dzieci", 0, 0},
    };
    // This total of the rounded starting amounts feeds the snapshot at the end.
    double sumaOszczednosci = 0.0;
    {
        TPolecenie p(baza, "INSERT INTO \"Oszczednosci\" (\"IdKategoriaOszczednosci\", \"Ile\", \"Data\", \"Komentarz\", "
                           "\"TypOszczednosci\") VALUES(?1, ?2, ?3, ?4, 1);");
        for (TMiejsce& m : miejsca) {
            m.idKat = idKategorii(katOszczednosci, m.kategoria);
            // The starting amounts are uniform within the bounds, not skewed like the entries.
            const double ile = Kwota(los.Calkowita(m.odGroszy, m.doGroszy));
            sumaOszczednosci += ile;
            p.Resetuj();
            p.Powiaz(1, m.idKat);
            p.Powiaz(2, ile);
            // Every starting amount is dated yesterday at 20:00.
            PowiazDate(p, 3, dzisiaj - 1, 20 * 60);
            PowiazStaly(p, 4, m.komentarz);
            p.Wykonaj();
            m.id = static_cast<int>(baza.OstatnieId());
        }
    }
    // These references depend on the order of miejsca, and the later sections use them by name.
    TMiejsce& portfel = miejsca[0];
    TMiejsce& konto = miejsca[1];
    TMiejsce& kontoOszcz = miejsca[2];
    TMiejsce& karta = miejsca[3];
    TMiejsce& skarbonka = miejsca[4];

    // ---- standing orders and their executions ------------------------------------------------
    struct TWykonanie {
        int idKategorii;
        int typ;
        double kwota;
        long long dzien;
        int minuty;
        int idOsoby;
        // This always holds the savings category id of the bank account, konto.idKat.
        int idMiejsca;  // savings category of the expense or income
        const char* komentarz;
    };
    std::vector<TWykonanie> wykonania;
    {
        TPolecenie zlecenie(baza, "INSERT INTO \"ZleceniaStale\" (\"IdKategorii\", \"IdOszczednosci\", \"Nazwa\", \"Kwota\", "
                                  "\"Czestotliwosc\", \"TypZleceniaStalego\", \"Data\", \"Aktywne\" ) "
                                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
        TPolecenie historia(baza, "INSERT INTO \"HistoriaZlecenStalych\" (\"IdKategorii\", \"IdZleceniaStalego\", "
                                  "\"IdOszczednosci\", \"Kwota\", \"Czestotliwosc\", \"TypZleceniaStalego\", \"Data\", "
                                  "\"Komentarz\", \"IdOsoba\") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);");
        const QDate dzis = TDateTime::Dzisiaj().Data();
        for (const TZlecenie& z : kZlecenia) {
            const int idKat = z.typ == 0 ? idKategorii(katWydatkow, z.kategoria) : idKategorii(katPrzychodow, z.kategoria);
            // The order's frequency code is turned into the gap in months between executions.
            const int miesiecyCo = z.czestotliwosc == 6 ? 12 : (z.czestotliwosc == 3 ? 2 : 1);
            // Days 1 to 28 exist in every month, so the QDate below is always valid.
            const int dzienMiesiaca = static_cast<int>(los.Calkowita(1, 28));
            // The start lies wykonan + 1 periods before this month's chosen day. A monthly order
            // with 12 executions starts 13 months back, and its last execution lands one month
            // back.
            const QDate start = QDate(dzis.year(), dzis.month(), dzienMiesiaca).addMonths(-miesiecyCo * (z.wykonan + 1));
            zlecenie.Resetuj();
            zlecenie.Powiaz(1, idKat);
            zlecenie.Powiaz(2, konto.id);
            PowiazStaly(zlecenie, 3, z.nazwa);
            zlecenie.Powiaz(4, z.kwota);
            zlecenie.Powiaz(5, z.czestotliwosc);
            zlecenie.Powiaz(6, z.typ);
            PowiazDate(zlecenie, 7, DzienZ(start.year(), start.month(), start.day()), 8 * 60);
            zlecenie.Powiaz(8, z.aktywne ? 1 : 0);
            zlecenie.Wykonaj();
            const int idZlecenia = static_cast<int>(baza.OstatnieId());
            for (int w = 1; w <= z.wykonan; ++w) {
                const QDate kiedy = start.addMonths(miesiecyCo * w);
                // Orders without a fixed amount draw 120 to 420 zl uniformly for each execution.
                const double kwota = z.kwota >= 0 ? z.kwota : Kwota(los.Calkowita(12000, 42000));
                const int osoba = los.Szansa(0.5) ? idJana : idAnny;
                const int minuty = static_cast<int>(los.Calkowita(7 * 60, 21 * 60));
                const long long dzien = DzienZ(kiedy.year(), kiedy.month(), kiedy.day());
                historia.Resetuj();
                historia.Powiaz(1, idKat);
                historia.Powiaz(2, idZlecenia);
                historia.Powiaz(3, konto.id);
                historia.Powiaz(4, kwota);
                historia.Powiaz(5, z.czestotliwosc);
                historia.Powiaz(6, z.typ);
                PowiazDate(historia, 7, dzien, minuty);
                PowiazStaly(historia, 8, z.nazwa);
                historia.Powiaz(9, osoba);
                historia.Wykonaj();
                // Each execution is also queued so that it appears as an expense or income paid
                // through the account.
                wykonania.push_back({idKat, z.typ, kwota, dzien, minuty, osoba, konto.idKat, z.nazwa});
            }
        }
    }

    // ---- expenses and incomes --------------------------------------------------------------
    auto wpisy = [&](bool wydatki, long long ile) {
        const TProfil* profile = wydatki ? kWydatki : kPrzychody;
        const int ileProfili = wydatki ? static_cast<int>(std::size(kWydatki)) : static_cast<int>(std::size(kPrzychody));
        std::vector<int> wagi, idy;
        for (int i = 0; i < ileProfili; ++i) {
            wagi.push_back(profile[i].waga);
            idy.push_back(idKategorii(wydatki ? katWydatkow : katPrzychodow, profile[i].kategoria));
        }
        // Random expenses come from the wallet, account or card with weights 35/45/20. Random
        // incomes go to the wallet, account or savings account with weights 15/80/5.
        const int wagiMiejsc[3] = {35, 45, 20};
        const int miejscaWydatkow[3] = {portfel.idKat, konto.idKat, karta.idKat};
        const int wagiWplat[3] = {15, 80, 5};
        const int miejscaWplat[3] = {portfel.idKat, konto.idKat, kontoOszcz.idKat};

        TPolecenie p(baza, wydatki ? "INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", "
                                     "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\", \"Zalacznik\") "
                                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, NULL);"
                                   : "INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", "
                                     "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\" ) "
                                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7);");
        // Queued executions are written first and count toward ile. With 100 expenses, 44 rows
        // come from the orders and 56 are random. With 20 incomes, 12 are salary executions and 8
        // are random.
        long long zapisane = 0;
        // The executions of the standing orders are among the entries.
        for (const TWykonanie& w : wykonania) {
            // When ile is below the number of queued executions, only the first ones are written.
            // With ile = 0, nothing is written at all.
            if (zapisane >= ile) break;
            if ((w.typ == 0) != wydatki) continue;
            p.Resetuj();
            p.Powiaz(1, w.idKategorii);
            p.Powiaz(2, w.kwota);
            p.Powiaz(3, w.idMiejsca);
            PowiazDate(p, 4, w.dzien, w.minuty);
            p.Powiaz(5, w.idOsoby);
            PowiazStaly(p, 6, w.komentarz);
            // A value of 1 marks the row as coming from a standing order, and random rows get 0.
            p.Powiaz(7, 1);
            p.Wykonaj();
            ++zapisane;
        }
        for (; zapisane < ile; ++zapisane) {
            const int i = los.Wazony(wagi.data(), ileProfili);
            const TProfil& profil = profile[i];
            const long long grosze = los.KwotaGroszy(profil.odZl * 100ll, profil.doZl * 100ll);
            // Exactly one Wazony draw is made per entry, depending on the kind.
            const int miejsce = wydatki ? miejscaWydatkow[los.Wazony(wagiMiejsc, 3)] : miejscaWplat[los.Wazony(wagiWplat, 3)];
            // Random entries fall between dniHistorii days ago and yesterday. With 365 days, the
            // earliest one is 365 days before today.
            const long long dzien = dzisiaj - 1 - los.Calkowita(0, dniHistorii - 1);
            // Random entries get a time between 06:00 and 22:59.
            const int minuty = static_cast<int>(los.Calkowita(6 * 60, 22 * 60 + 59));
            const int osoba = los.Szansa(0.55) ? idJana : idAnny;
            p.Resetuj();
            p.Powiaz(1, idy[static_cast<std::size_t>(i)]);
            p.Powiaz(2, Kwota(grosze));
            p.Powiaz(3, miejsce);
            PowiazDate(p, 4, dzien, minuty);
            p.Powiaz(5, osoba);
            PowiazStaly(p, 6, LosowyKomentarz(los, profil));
            p.Powiaz(7, 0);
            p.Wykonaj();
        }
        // The returned count includes the standing-order rows.
        return zapisane;
    };
    wynik.wydatki = wpisy(true, ust.wydatki);
    // Incomes are a fifth of the expenses, so 5000 expenses give 1000 incomes, and fewer than 5
    // give none.
    wynik.przychody = wpisy(false, ust.wydatki / 5);

    // ---- transfers between savings -----------------------------------------------------------
    {
        TPolecenie p(baza, "INSERT INTO \"HistoriaPrzelewow\" (\"Ile\", \"IdKategoriaOszczednosciFrom\", "
                           "\"IdKategoriaOszczednosciTo\", \"Data\", \"Komentarz\" ) VALUES(?1, ?2, ?3, ?4, ?5);");
        struct {
            const TMiejsce* z;
            const TMiejsce* na;
            long long od, do_;
            const char* komentarz;
        } const rodzaje[] = {{&konto, &kontoOszcz, 20000, 200000, "odkładanie na wakacje"},
                             {&konto, &karta, 10000, 300000, "spłata karty kredytowej"},
                             {&konto, &portfel, 5000, 50000, "wypłata z bankomatu"},
                             {&portfel, &skarbonka, 500, 5000, "do skarbonki"}};
        // The loop writes twelve transfers, each of the four kinds three times in turn. Each is
        // dated within the last year between 08:00 and 20:00.
        for (int i = 0; i < 12; ++i) {
            const auto& r = rodzaje[i % 4];
            p.Resetuj();
            // Transfer amounts are uniform between the kind's bounds in grosze.
            p.Powiaz(1, Kwota(los.Calkowita(r.od, r.do_)));
            p.Powiaz(2, r.z->idKat);
            p.Powiaz(3, r.na->idKat);
            PowiazDate(p, 4, dzisiaj - 1 - los.Calkowita(0, 364), static_cast<int>(los.Calkowita(8 * 60, 20 * 60)));
            PowiazStaly(p, 5, r.komentarz);
            p.Wykonaj();
        }
    }

    // ---- plans -------------------------------------------------------------------------------
    {
        TPolecenie p(baza, "INSERT INTO \"Plany\" (\"Nazwa\", \"Kwota\", \"IdKategorii\", \"Wykonany\", "
                           "\"DodanyDoKolekcji\", \"TypPlanu\", \"Data\", \"Komentarz\" ) "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
        struct {
            const char* nazwa;
            double kwota;
            const char* kategoria;
            int typ;
            int zaIleDni;
            const char* komentarz;
        } const plany[] = {
            {"Wakacje nad morzem", 4500.0, "Wycieczka", 0, 240, "Jastrzębia Góra, dwa tygodnie"},
            {"Przegląd samochodu", 350.0, "Samochód", 0, 45, nullptr},
            {"Prezent na komunię", 600.0, "Prezenty", 0, 20, "dla chrześniaka"},
            {"Nowa pralka", 1800.0, "AGD", 0, -30, "stara się zepsuła"},
            {"Zwrot podatku", 1200.0, "Zwrot podatku", 1, 150, "PIT za zeszły rok"},
        };
        for (const auto& pl : plany) {
            // A plan dated in the past is stored as done and as added to the collection.
            const bool minal = pl.zaIleDni < 0;
            p.Resetuj();
            PowiazStaly(p, 1, pl.nazwa);
            p.Powiaz(2, pl.kwota);
            // Expense plans look up expense categories and income plans look up income categories.
            p.Powiaz(3, pl.typ == 0 ? idKategorii(katWydatkow, pl.kategoria) : idKategorii(katPrzychodow, pl.kategoria));
            p.Powiaz(4, minal ? 1 : 0);
            p.Powiaz(5, minal ? 1 : 0);
            p.Powiaz(6, pl.typ);
            // Plans are dated today plus zaIleDni at noon, so -30 gives a date a month back.
            PowiazDate(p, 7, dzisiaj + pl.zaIleDni, 12 * 60);
            PowiazStaly(p, 8, pl.komentarz);
            p.Wykonaj();
        }
    }

    // ---- spending limits of this year --------------------------------------------------------
    {
        TPolecenie p(baza, "INSERT INTO \"Ograniczenia\" (\"IdKategoriiWydatku\", \"MaxMiesiac\", \"MaxRok\", "
                           "\"RokOgraniczenia\", \"Data\") VALUES(?1, ?2, ?3, ?4, ?5);");
        struct {
            const char* kategoria;
            double miesiac;
            double rok;
        } const limity[] = {{"Artykuły spożywcze", 1500.0, 18000.0},
                            {"Rozrywka", 300.0, 3000.0},
                            {"Odzież", 400.0, 4000.0},
                            {"Opłata za obiady", 250.0, 0.0}};
        for (const auto& l : limity) {
            p.Resetuj();
            p.Powiaz(1, idKategorii(katWydatkow, l.kategoria));
            p.Powiaz(2, l.miesiac);
            p.Powiaz(3, l.rok);
            // Every limit belongs to the current year and is dated 2 January at 09:00.
            p.Powiaz(4, rokBiezacy);
            PowiazDate(p, 5, DzienZ(rokBiezacy, 1, 2), 9 * 60);
            p.Wykonaj();
        }
    }

    // ---- deposit offers and deposits ---------------------------------------------------------
    {
        // The statement binds fourteen values, and HarmonogramDodanyPrzezUzytkownika is always 1.
        TPolecenie p(baza, "INSERT INTO \"HarmonogramyLokat\" (\"Bank\", \"Nazwa\", \"OkresDepozytu\", \"JednostkaDepozytu\", "
                           "\"OprocentowanieStaleWCalymOkresieLokaty\", \"OprocentowanieWSkaliRoku\", \"Kapitalizacja\", "
                           "\"KwotaMinimalna\", \"KwotaMaksymalna\", \"WymaganeKontoOsobisteWTymBanku\", "
                           "\"MozliwoscWczesniejszegoZerwaniaLokaty\", \"WarunkiWczesniejszegoZerwaniaLokaty\", "
                           "\"PozostaleInformacje\", \"HarmonogramDodanyPrzezUzytkownika\", \"DataDodania\") "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 1, ?14);");
        struct {
            const char* bank;
            const char* nazwa;
            int okres, jednostka, stale;
            double procent;
            int kapitalizacja;
            double min, max;
            int konto, zerwanie;
            const char* warunki;
            const char* inne;
        } const oferty[] = {
            {"Bank Wiślany", "Lokata na nowe środki", 3, 2, 1, 4.5, 4, 1000.0, 100000.0, 1, 1, "utrata odsetek",
             "tylko dla nowych środków"},
            {"Bank Mazowiecki", "Lokata roczna", 1, 3, 1, 3.2, 1, 500.0, 0.0, 0, 1, "odsetki 0,5% w skali roku", nullptr},
        };
        for (const auto& o : oferty) {
            p.Resetuj();
            PowiazStaly(p, 1, o.bank);
            PowiazStaly(p, 2, o.nazwa);
            p.Powiaz(3, o.okres);
            p.Powiaz(4, o.jednostka);
            p.Powiaz(5, o.stale);
            p.Powiaz(6, o.procent);
            p.Powiaz(7, o.kapitalizacja);
            p.Powiaz(8, o.min);
            p.Powiaz(9, o.max);
            p.Powiaz(10, o.konto);
            p.Powiaz(11, o.zerwanie);
            PowiazStaly(p, 12, o.warunki);
            PowiazStaly(p, 13, o.inne);
            // Both offers are dated 200 days before today at 10:00.
            PowiazDate(p, 14, dzisiaj - 200, 10 * 60);
            p.Wykonaj();
        }
    }
    double sumaLokat = 0.0;
    {
        TPolecenie p(baza, "INSERT INTO \"Lokaty\" (\"Nazwa\", \"Kwota\", \"DataRozpoczecia\", \"OkresLokaty\", "
                           "\"JednostkaLokaty\", \"IdHarmonogramLokaty\", \"Aktywna\") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7);");
        struct {
            const char* nazwa;
            double kwota;
            // harmonogram values 1 and 2 are taken as the ids of the two offers just inserted,
            // which holds only when the table starts empty.
            int dniTemu, okres, jednostka, harmonogram, aktywna;
        } const lokaty[] = {{"Lokata 3M w Wiślanym", 10000.0, 30, 3, 2, 1, 1},
                            {"Lokata roczna", 20000.0, 150, 1, 3, 2, 1},
                            {"Stara lokata", 5000.0, 730, 6, 2, -1, 0}};
        for (const auto& l : lokaty) {
            // Only active deposits count toward the snapshot.
            if (l.aktywna) sumaLokat += l.kwota;
            p.Resetuj();
            PowiazStaly(p, 1, l.nazwa);
            p.Powiaz(2, l.kwota);
            // Each deposit starts dniTemu days ago at midnight.
            PowiazDate(p, 3, dzisiaj - l.dniTemu, 0);
            p.Powiaz(4, l.okres);
            p.Powiaz(5, l.jednostka);
            p.Powiaz(6, l.harmonogram);
            p.Powiaz(7, l.aktywna);
            p.Wykonaj();
        }
    }

    // ---- one snapshot of the total savings ---------------------------------------------------
    {
        TPolecenie p(baza, "INSERT INTO \"StanOszczednosci\" (\"Stan\", \"Data\") VALUES(?1, ?2);");
        // The snapshot adds the starting savings and the active deposits (30000 zl) and rounds the
        // sum. It is dated today at midnight.
        p.Powiaz(1, Zaokraglij(sumaOszczednosci + sumaLokat));
        PowiazDate(p, 2, dzisiaj, 0);
        p.Wykonaj();
    }

    // The transaction is committed only here, after every section has been written, and the counts
    // are returned after that.
    transakcja.Zatwierdz();
    return wynik;
}
