/*
 * Learns from booked entries which category a bank description belongs to, and proposes categories
 * for new statement rows. Every description is cut into lower-cased words that are interned as
 * dense ids in one dictionary; each id carries a kind (bank wording, place, address start) and
 * per-side statistics. DodajWpis, DodajPoprawke and DodajKategorieBanku fill each side's tables
 * (word frequencies, per-word categories, counterparty keys with a ring of recent amounts,
 * corrections, bank-category memory). Zaproponuj reads them in two passes: first what each row's
 * counterparty and words say, plus votes on the statement's bank categories, then one proposal per
 * row.
 */
#include "io/ModelKategorii.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Words banks write around the counterparty; they say how, never with whom.
const QSet<QString>& SlowaBankowe() {
    // Built once on first call; every entry is lower-case because descriptions are lower-cased
    // before they are looked up.
    static const QSet<QString> s = [] {
        QSet<QString> w;
        // Words appear with and without Polish letters, so a description typed either way matches.
        for (const char* t :
             {"zakup", "przy", "użyciu", "uzyciu", "karty", "kartą", "karta", "karte", "kartę", "płatność", "platnosc",
              "płatniczą", "platnicza", "blik", "przelew", "przelewu", "transakcja", "transakcji", "pln", "eur", "usd",
              "gbp", "chf", "czk", "sek", "nok", "tytuł", "tytul", "operacja", "operacji", "dnia", "data", "wykonania",
              "obciążenie", "uznanie", "rachunku", "rachunek", "rachunkiem", "odbiorca", "odbiorcy", "nadawca", "nadawcy",
              "nazwa", "zleceniodawcy", "zleceniodawca", "adres", "lokalizacja", "miasto", "kraj", "kraju", "polska",
              "pol", "waluta", "kwota", "oryginalna", "numer", "nr", "referencje", "ref", "własnych", "wlasnych", "www",
              "com", "tel", "telefon", "mobile", "internet", "internetowy", "wychodzący", "wychodzacy", "przychodzący",
              "przychodzacy", "zewnętrzny", "zewnetrzny", "krajowy", "natychmiastowy", "express", "elixir", "sorbnet",
              "płatności", "platnosci", "autoryzacja", "autoryzacji", "blokada", "rozliczenie", "rozliczenia", "granicą",
              "granica", "kurs", "mcc", "terminal", "na", "do", "od", "za", "ze", "we", "po", "sp",
              "oo", "sa", "the", "and", "of"})
            w.insert(QString::fromUtf8(t));
        return w;
    }();
    return s;
}

// Words that say where, not with whom: towns (as banks write them, with and without Polish
// letters), foreign countries' codes, and the words that begin an address (the next word is the
// street's name).
const QSet<QString>& Miejsca() {
    // Built once, like SlowaBankowe; entries must stay lower-case to match the tokeniser's output.
    static const QSet<QString> s = [] {
        QSet<QString> w;
        for (const char* t :
             {"warszawa", "kraków", "krakow", "łódź", "lodz", "wrocław", "wroclaw", "poznań", "poznan", "gdańsk", "gdansk",
              "szczecin", "bydgoszcz", "lublin", "białystok", "bialystok", "katowice", "gdynia", "częstochowa",
              "czestochowa", "radom", "toruń", "torun", "sosnowiec", "kielce", "rzeszów", "rzeszow", "gliwice", "zabrze",
              "olsztyn", "bielsko", "bytom", "rybnik", "opole", "tychy", "gorzów", "gorzow", "elbląg", "elblag", "płock",
              "plock", "wałbrzych", "walbrzych", "włocławek", "wloclawek", "tarnów", "tarnow", "chorzów", "chorzow",
              "koszalin", "kalisz", "legnica", "grudziądz", "grudziadz", "słupsk", "slupsk", "siedlce", "piaseczno",
              "pruszków", "pruszkow", "legionowo", "otwock", "grójec", "grojec", "raszyn", "sopot", "zakopane", "ząbki",
              "zabki", "wieliczka", "irl", "nld", "lux", "usa", "gbr", "deu", "fra", "esp", "ita", "cze", "svk", "aut",
              "che", "swe", "nor", "dnk", "bel", "prt", "hun", "hrv", "grc", "ltu", "lva", "est", "ukr"})
            w.insert(QString::fromUtf8(t));
        return w;
    }();
    return s;
}
// A word found here marks the word that follows it as a place, in both TModelKategorii::Slowa and
// Podziel.
const QSet<QString>& PoczatkiAdresu() {
    static const QSet<QString> s = {QStringLiteral("ul"), QStringLiteral("ulica"), QStringLiteral("al"),
                                    QStringLiteral("aleja"), QStringLiteral("aleje"), QStringLiteral("os"),
                                    QStringLiteral("osiedle"), QStringLiteral("pl"), QStringLiteral("plac")};
    return s;
}

// ASCII takes a fast path; any other character goes through Qt's Unicode test, so Polish letters
// count as word letters.
inline bool LiteraLubCyfra(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    return c.isLetterOrNumber();
}
// Same split as LiteraLubCyfra: ASCII by range, anything else through Qt's Unicode digit test.
inline bool Cyfra(QChar c) {
    const char16_t u = c.unicode();
    return u < 128 ? (u >= '0' && u <= '9') : c.isDigit();
}

// Calls `slowo(widok, od, dlugosc)` for each word of the lower-cased description worth keeping:
// letters in it, at most two digits (a shop's or a card's number, a date or a reference has
// more), and more than one character.
template <class F>
void Slowa(const QString& komentarz, QString& male, F&& slowo) {
    // Letter by letter, so that positions stay those of the description.
    male.resize(komentarz.size());
    // ASCII upper-case letters gain 32; other characters use QChar::toLower. The length stays the
    // same, so every `od` also indexes the original description.
    const QChar* z = komentarz.constData();
    QChar* m = male.data();
    for (qsizetype i = 0; i < komentarz.size(); ++i) {
        const char16_t u = z[i].unicode();
        m[i] = u < 128 ? QChar(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u) : z[i].toLower();
    }
    const qsizetype n = male.size();
    const QChar* d = male.constData();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && !LiteraLubCyfra(d[i])) ++i;
        const qsizetype od = i;
        int cyfr = 0;
        while (i < n && LiteraLubCyfra(d[i])) {
            if (Cyfra(d[i])) ++cyfr;
            ++i;
        }
        const qsizetype dl = i - od;
        // Drops single characters, words with more than two digits ("pos12345") and all-digit runs
        // ("24"); "a1" or "zabka12" pass.
        if (dl < 2 || cyfr > 2 || cyfr == dl) continue;
        // The view points into `male` and stays valid only until `male` is written again, so a
        // callee that keeps it must copy it.
        slowo(std::u16string_view(reinterpret_cast<const char16_t*>(d + od), static_cast<size_t>(dl)), static_cast<int>(od),
              static_cast<int>(dl));
    }
}

// Packs two word ids into one key, each shifted by one, so -1 ("no second word") becomes 0:
// Klucz(5, -1) is 6 << 32, and Klucz(0, 0) is (1 << 32) | 1.
quint64 Klucz(int a, int b) {
    return (static_cast<quint64>(static_cast<quint32>(a + 1)) << 32) | static_cast<quint32>(b + 1);
}

// 1 for the same amount, ½ for a quarter more or less, little for twice as much.
double PodobienstwoKwot(float a, float b) {
    // The arguments are log amounts, so d is a log ratio: 25% more gives d² ≈ 0.05 and 1/(1+1.0) ≈
    // 0.5; twice as much gives d² ≈ 0.48 and about 0.094.
    const double d = a - b;
    return 1.0 / (1.0 + 20.0 * d * d);
}

// The sign is dropped, and the floor of 0.01 turns a zero amount into about -4.6 instead of minus
// infinity.
float LogKwoty(double kwota) { return static_cast<float>(std::log(std::max(0.01, std::fabs(kwota)))); }

// Words of a category's name, cut to their first five letters so that inflection does not count
// ("Zdrowie" and "zdrowia").
QStringList RdzenieNazwy(const QString& nazwa) {
    QStringList r;
    QString slowo;
    // The trailing space flushes the last word. Words shorter than four letters are dropped, so
    // "Zdrowie i uroda" gives "zdrow" and "uroda".
    for (QChar c : nazwa.toLower() + QLatin1Char(' ')) {
        if (c.isLetter()) {
            slowo += c;
            continue;
        }
        if (slowo.size() >= 4) r << slowo.left(5);
        slowo.clear();
    }
    return r;
}

// The best category of the scores and its share of their sum; ties go to the first name in
// order, so that nothing depends on hashing.
struct TWynik {
    int kategoria = -1;
    double udzial = 0.0;
};
// Only positive scores count, toward both the sum and the best. An all-zero or empty vector gives
// category -1 and share 0. For {0.3, 0.3, 0.4} the result is 2 with share 0.4. `nazwy` must cover
// every index of `w`.
TWynik Najlepsza(const std::vector<double>& w, const QStringList& nazwy) {
    TWynik r;
    double suma = 0.0, najwiecej = 0.0;
    for (size_t k = 0; k < w.size(); ++k) {
        if (w[k] <= 0.0) continue;
        suma += w[k];
        // The 1e-12 margin treats near-equal floating sums as ties, so the comparison of names
        // decides them.
        if (w[k] > najwiecej + 1e-12 ||
            (r.kategoria >= 0 && std::fabs(w[k] - najwiecej) <= 1e-12 && nazwy[static_cast<qsizetype>(k)] < nazwy[r.kategoria])) {
            najwiecej = w[k];
            r.kategoria = static_cast<int>(k);
        }
    }
    r.udzial = suma > 0.0 ? najwiecej / suma : 0.0;
    return r;
}

// An all-zero vector is left as it is rather than divided by zero.
void Normalizuj(std::vector<double>& w) {
    double suma = 0.0;
    for (double v : w) suma += v;
    if (suma > 0.0)
        for (double& v : w) v /= suma;
}

// True for an empty vector too.
bool Pusty(const std::vector<double>& w) {
    return std::none_of(w.begin(), w.end(), [](double v) { return v > 0.0; });
}

}  // namespace

// Interns every listed word first, so its kind can be read by id. A word listed in more than one
// set keeps the kind written last: address over place over bank.
TModelKategorii::TModelKategorii() {
    auto wpisz = [&](const QSet<QString>& slowa, char rodzaj) {
        for (const QString& t : slowa)
            fRodzaj[static_cast<size_t>(
                Slowo(std::u16string_view(reinterpret_cast<const char16_t*>(t.constData()), static_cast<size_t>(t.size()))))] =
                rodzaj;
    };
    wpisz(SlowaBankowe(), kBankowe);
    wpisz(Miejsca(), kMiejsce);
    wpisz(PoczatkiAdresu(), kAdres);
}

// Works from the word sets alone, without the dictionary. Returns distinct words in order, minus
// bank wording, places, address starts and the word right after an address start.
QStringList TModelKategorii::Slowa(const QString& komentarz) {
    QStringList s;
    QString male;
    bool poAdresie = false;
    ::Slowa(komentarz, male, [&](std::u16string_view w, int, int) {
        const QString t = QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size()));
        const bool adres = PoczatkiAdresu().contains(t);
        // The place test reads the flag left by the previous word before it is overwritten for the
        // next one.
        const bool miejsce = poAdresie || Miejsca().contains(t);
        poAdresie = adres;
        if (!adres && !miejsce && !SlowaBankowe().contains(t) && !s.contains(t)) s << t;
    });
    return s;
}

// For "Zakup przy użyciu karty ZABKA Z1234 WARSZAWA" only "zabka" survives: the bank words, the
// four-digit "z1234" and the town drop out. The space-joined form is what DodajPoprawke splits
// again.
QString TModelKategorii::KluczKontrahenta(const QString& komentarz) {
    const QStringList s = Slowa(komentarz);
    if (s.isEmpty()) return QString();
    return s.size() >= 2 ? s[0] + QLatin1Char(' ') + s[1] : s[0];
}

// Collapses whitespace and lower-cases, so "Zdrowie  " and "zdrowie" share one key.
QString TModelKategorii::KluczKategoriiBanku(const QString& kategoriaBanku) {
    return kategoriaBanku.simplified().toLower();
}

// New names are appended, so a category's index equals its position in `kategorie` and never
// changes; Zaproponuj relies on this when it lists history categories first.
int TModelKategorii::TStrona::Kategoria(const QString& nazwa) {
    auto it = idKategorii.constFind(nazwa);
    if (it != idKategorii.constEnd()) return *it;
    kategorie << nazwa;
    return *idKategorii.insert(nazwa, static_cast<int>(kategorie.size() - 1));
}

// A new word is copied into fTeksty and the map is keyed by a view of that copy. Its id is the
// previous dictionary size, so ids stay dense and index fRodzaj and both sides' per-word vectors,
// which all grow in step here.
int TModelKategorii::Slowo(std::u16string_view s) {
    auto it = fSlownik.find(s);
    if (it != fSlownik.end()) return it->second;
    fTeksty.emplace_back(s);
    const int id = static_cast<int>(fSlownik.size());
    fSlownik.emplace(std::u16string_view(fTeksty.back()), id);
    fRodzaj.push_back(0);
    for (TStrona* st : {&fWydatki, &fPrzychody}) {
        st->df.push_back(0);
        st->kategorieSlowa.emplace_back();
        st->kontrahenciSlowa.emplace_back();
        st->liczbaKontrahentow.push_back(0);
    }
    return id;
}

// With `dodaj`, every word is interned and has an id. Without it, unknown words get id -1 and are
// told apart by their text in fMale. Bank words and address starts are dropped; places and the
// word after an address start are flagged.
void TModelKategorii::Podziel(const QString& komentarz, std::vector<TSlowo>& slowa, bool dodaj) {
    slowa.clear();
    bool poAdresie = false;
    ::Slowa(komentarz, fMale, [&](std::u16string_view w, int od, int dl) {
        int id = -1;
        if (dodaj) {
            id = Slowo(w);
        } else {
            auto it = fSlownik.find(w);
            if (it != fSlownik.end()) id = it->second;
        }
        // An unknown word counts as an ordinary one.
        const char rodzaj = id >= 0 ? fRodzaj[static_cast<size_t>(id)] : 0;
        const bool miejsce = poAdresie || rodzaj == kMiejsce;
        // Only the next word the tokeniser passes on is marked: in "ul 3 maja" the digits are
        // dropped, so "maja" becomes the place.
        poAdresie = rodzaj == kAdres;
        // The address flag is already set before the return, so the word after it is still marked.
        if (rodzaj == kBankowe || rodzaj == kAdres) return;
        for (const TSlowo& b : slowa)
            if (id >= 0 ? b.id == id : (b.id < 0 && b.dlugosc == dl && QStringView(fMale).mid(b.od, dl) == QStringView(fMale).mid(od, dl)))
                return;
        slowa.push_back({id, od, dl, miejsce});
    });
    // The counterparty's words first: a town or a street never names it.
    const auto nieMiejsce = [](const TSlowo& w) { return !w.miejsce; };
    // The check skips the partition when no place comes before a counterparty word.
    if (!std::is_partitioned(slowa.begin(), slowa.end(), nieMiejsce))
        std::stable_partition(slowa.begin(), slowa.end(), nieMiejsce);
}

// Unknown words come back with id -1 and leave the per-word tables untouched.
void TModelKategorii::PodzielStale(const QString& komentarz, std::vector<TSlowo>& slowa) const {
    // The buffer only: the dictionary stays as it is.
    const_cast<TModelKategorii*>(this)->Podziel(komentarz, slowa, false);
}

void TModelKategorii::DodajWpis(bool wydatek, const QString& komentarz, const QString& kategoria, double kwota,
                                const QDate& data) {
    // Entries without a category or without any kept word teach nothing.
    if (kategoria.isEmpty()) return;
    std::vector<TSlowo>& s = fSlowa;
    Podziel(komentarz, s, true);
    if (s.empty()) return;
    TStrona& st = Strona(wydatek);
    const int kat = st.Kategoria(kategoria);
    ++st.wpisow;
    // After the partition, the first word stands for the counterparty in every word's counterparty
    // list.
    const int pierwsze = s[0].id;
    for (const TSlowo& w : s) {
        const size_t id = static_cast<size_t>(w.id);
        ++st.df[id];
        auto& kats = st.kategorieSlowa[id];
        auto k = std::find_if(kats.begin(), kats.end(), [&](const auto& p) { return p.first == kat; });
        if (k == kats.end()) kats.emplace_back(kat, 1);
        else ++k->second;
        // Counts distinct first words per word, up to the size of that word's kontrahenciSlowa
        // entry; once it is full, further counterparties are not counted.
        unsigned char& ile = st.liczbaKontrahentow[id];
        auto& kontr = st.kontrahenciSlowa[id];
        if (ile < kontr.size() && std::find(kontr.begin(), kontr.begin() + ile, pierwsze) == kontr.begin() + ile)
            kontr[ile++] = pierwsze;
    }
    // An invalid date stores day 0, which Zaproponuj never matches.
    const TWpisKlucza wpis{kat, LogKwoty(kwota), data.isValid() ? data.day() : 0};
    auto dodajKlucz = [&](quint64 klucz, int ileSlow) {
        // The key is created on first sight.
        TKlucz& k = st.klucze[klucz];
        // The latest few dozen entries of a counterparty say enough about its amounts.
        if (k.wpisy.size() < 48) {
            k.wpisy.push_back(wpis);
        } else {
            k.wpisy[k.najstarszy] = wpis;
            k.najstarszy = (k.najstarszy + 1) % 48;
        }
        // liczniki and razem count every entry ever added, not only the 48 in the ring.
        auto l = std::find_if(k.liczniki.begin(), k.liczniki.end(), [&](const auto& p) { return p.first == kat; });
        if (l == k.liczniki.end()) k.liczniki.emplace_back(kat, 1);
        else ++l->second;
        ++k.razem;
        // The name keeps the first entry's original letter case; the offsets into `komentarz` hold
        // because lower-casing kept every position.
        if (k.nazwa.isEmpty())
            k.nazwa = ileSlow == 1 ? komentarz.mid(s[0].od, s[0].dlugosc)
                                   : komentarz.mid(s[0].od, s[0].dlugosc) + QLatin1Char(' ') + komentarz.mid(s[1].od, s[1].dlugosc);
    };
    // When the first word is a place, every word is one after the partition, so no counterparty
    // key is recorded.
    if (s[0].miejsce) return;
    dodajKlucz(Klucz(s[0].id, -1), 1);
    if (s.size() >= 2 && !s[1].miejsce) dodajKlucz(Klucz(s[0].id, s[1].id), 2);
}

// The key's words are interned as given, so a correction matches only when they are lower-case, as
// KluczKontrahenta produces them. Only the first two words count, and a later correction for the
// same key replaces the earlier one.
void TModelKategorii::DodajPoprawke(bool wydatek, const QString& klucz, const QString& kategoria) {
    if (klucz.isEmpty() || kategoria.isEmpty()) return;
    const QStringList slowa = klucz.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (slowa.isEmpty()) return;
    auto id = [&](const QString& t) { return Slowo(std::u16string_view(reinterpret_cast<const char16_t*>(t.constData()), static_cast<size_t>(t.size()))); };
    TStrona& st = Strona(wydatek);
    st.poprawki[Klucz(id(slowa[0]), slowa.size() >= 2 ? id(slowa[1]) : -1)] = st.Kategoria(kategoria);
}

// Adds `ile` to how often a normalised bank category was booked as `kategoria`; empty input or a
// non-positive count is ignored.
void TModelKategorii::DodajKategorieBanku(bool wydatek, const QString& kategoriaBanku, const QString& kategoria, int ile) {
    const QString k = KluczKategoriiBanku(kategoriaBanku);
    if (k.isEmpty() || kategoria.isEmpty() || ile <= 0) return;
    TStrona& st = Strona(wydatek);
    st.kategorieBanku[k][st.Kategoria(kategoria)] += ile;
}

// Nothing to finish: every Dodaj call updates the tables at once.
void TModelKategorii::Zakoncz() {}

// Pass one fills a TRozbior for each row and gathers bank-category votes; pass two turns them into
// a proposal, with a correction first, then the counterparty's past, then the bank category and
// the words.
QList<TPropozycjaKategorii> TModelKategorii::Zaproponuj(const QList<TZapytanieKategorii>& zapytania,
                                                        const QStringList& kategorieWydatkow,
                                                        const QStringList& kategoriePrzychodow) const {
    // Each side's categories: those of the history, then the lists' others (which only a name's
    // likeness can propose); which of them may be proposed.
    struct TKategorie {
        QStringList nazwy;
        std::vector<char> dozwolona;
        size_t n() const { return dozwolona.size(); }
    } kategorie[2];
    for (int strona = 0; strona < 2; ++strona) {
        const TStrona& st = Strona(strona == 0);
        const QStringList& lista = strona == 0 ? kategorieWydatkow : kategoriePrzychodow;
        TKategorie& k = kategorie[strona];
        // History categories come first, so the indices stored in TStrona index `nazwy` directly.
        // A history category missing from the given list stays in place but is never allowed.
        k.nazwy = st.kategorie;
        for (const QString& d : lista)
            if (!st.idKategorii.contains(d)) k.nazwy << d;
        k.dozwolona.assign(static_cast<size_t>(k.nazwy.size()), 0);
        for (qsizetype i = 0; i < k.nazwy.size(); ++i) k.dozwolona[static_cast<size_t>(i)] = lista.contains(k.nazwy[i]);
    }

    // What each row's counterparty and words say.
    struct TRozbior {
        // -1 while no correction applies.
        int poprawka = -1;
        QString kluczPoprawki;
        std::vector<double> kontrahent;  // by category, normalised
        // Points into the side's `klucze`; it holds because the model is not changed during this
        // call.
        const TKlucz* klucz = nullptr;
        bool tylkoPierwszeSlowo = false;
        std::vector<double> slowa;      // all its words
        std::vector<double> slowaPoza;  // the words besides the counterparty's
        // silaSlow sums the weights of the words used; wsparcieSlow is the weighted count of
        // earlier entries behind their best category.
        double silaSlow = 0.0;
        double wsparcieSlow = 0.0;
        QStringList najlepszeSlowa;
    };
    std::vector<TRozbior> rozbiory(static_cast<size_t>(zapytania.size()));
    // The statement's own rows of known merchants show what the household makes of each bank
    // category: side, bank key -> category -> weight.
    QHash<QString, std::vector<double>> glosy[2];
    // Reused for every row. wklad pairs a negated weight with the word's index, so sorting in
    // ascending order puts the heaviest words first.
    std::vector<TSlowo> s;
    std::vector<std::pair<double, int>> wklad;

    for (qsizetype i = 0; i < zapytania.size(); ++i) {
        const TZapytanieKategorii& z = zapytania[i];
        const int strona = z.Wydatek ? 0 : 1;
        const TStrona& st = Strona(z.Wydatek);
        const TKategorie& kat = kategorie[strona];
        TRozbior& r = rozbiory[static_cast<size_t>(i)];
        // Sized even for rows without words, so pass two can index every vector.
        r.kontrahent.assign(kat.n(), 0.0);
        r.slowa.assign(kat.n(), 0.0);
        r.slowaPoza.assign(kat.n(), 0.0);
        PodzielStale(z.Komentarz, s);
        // A row without words keeps empty evidence; pass two may still propose from its bank
        // category.
        if (s.empty()) continue;
        auto tekst = [&](const TSlowo& w) { return z.Komentarz.mid(w.od, w.dlugosc); };

        // A correction names its counterparty's category outright.
        const bool dwa = s.size() >= 2 && !s[1].miejsce;
        // k2 stays 0 without a non-place second word. k1 is never 0 for a known word, because ids
        // start at 0 and are shifted by one.
        const quint64 k1 = Klucz(s[0].id, -1), k2 = dwa ? Klucz(s[0].id, s[1].id) : 0;
        const bool kontrahent = s[0].id >= 0 && !s[0].miejsce;
        if (kontrahent) {
            // The two-word correction is tried before the one-word one. A second word unknown to
            // the dictionary cannot form a stored key.
            for (const quint64 k : {k2, k1}) {
                if (k == 0 || (k == k2 && s[1].id < 0)) continue;
                auto p = st.poprawki.find(k);
                if (p != st.poprawki.end() && kat.dozwolona[static_cast<size_t>(p->second)]) {
                    r.poprawka = p->second;
                    r.kluczPoprawki = k == k2 && dwa ? tekst(s[0]) + QLatin1Char(' ') + tekst(s[1]) : tekst(s[0]);
                    break;
                }
            }
        }

        // The counterparty: its two naming words when the household has seen them together,
        // else its first word (another branch of the chain, another town).
        size_t slowKlucza = 0;
        if (kontrahent) {
            // The two-word key wins when it is stored. The fallback marks tylkoPierwszeSlowo when
            // a second word existed, which later costs 15% of the confidence.
            if (dwa && s[1].id >= 0) {
                auto it = st.klucze.find(k2);
                if (it != st.klucze.end()) {
                    r.klucz = &it->second;
                    slowKlucza = 2;
                }
            }
            if (!r.klucz) {
                auto it = st.klucze.find(k1);
                if (it != st.klucze.end()) {
                    r.klucz = &it->second;
                    r.tylkoPierwszeSlowo = dwa;
                    slowKlucza = 1;
                }
            }
        }
        if (r.klucz) {
            // Entries of a like amount and day of the month count more: the same counterparty and
            // a similar amount every month is the same bill, a larger one something else.
            const float lk = LogKwoty(z.Kwota);
            const int dzien = z.Data.isValid() ? z.Data.day() : 0;
            for (const TWpisKlucza& w : r.klucz->wpisy) {
                if (!kat.dozwolona[static_cast<size_t>(w.kategoria)]) continue;
                // Weights run from 1 to 3.5: the same amount on a day within two of the stored one
                // gives 3.5, twice the amount on another day about 1.19. Days 30 and 1 are 29
                // apart and get no bonus.
                double waga = 1.0 + 2.0 * PodobienstwoKwot(lk, w.kwota);
                if (dzien > 0 && w.dzien > 0 && std::abs(dzien - w.dzien) <= 2) waga += 0.5;
                r.kontrahent[static_cast<size_t>(w.kategoria)] += waga;
            }
            Normalizuj(r.kontrahent);
        }

        // The words: rare ones tell; words of most descriptions and words many counterparties
        // share (a town, a street, a mall) hardly.
        const double n = std::max(1, st.wpisow);
        wklad.clear();
        for (size_t j = 0; j < s.size(); ++j) {
            if (s[j].id < 0) continue;
            const size_t id = static_cast<size_t>(s[j].id);
            const int df = st.df[id];
            // Skips words unknown on this side, and words in more than 20% of the entries once
            // there are at least 20: with 100 entries, df 21 is skipped.
            if (df == 0 || (df > 0.2 * n && n >= 20)) continue;
            const int kontrahentow = st.liczbaKontrahentow[id];
            // Inverse frequency, divided for each counterparty beyond two. With n=100, df=5 and 4
            // counterparties: ln(21)/3 ≈ 1.01. A place keeps a tenth of that, about 0.10.
            const double waga =
                std::log(1.0 + n / df) / (1.0 + std::max(0, kontrahentow - 2)) * (s[j].miejsce ? 0.1 : 1.0);
            if (waga <= 0.0) continue;
            for (const auto& [k, ile] : st.kategorieSlowa[id]) {
                if (!kat.dozwolona[static_cast<size_t>(k)]) continue;
                // Each category gets the word's weight times the share of the word's entries
                // booked to it.
                r.slowa[static_cast<size_t>(k)] += waga * ile / df;
                // The description is partitioned, so the key's words are the first slowKlucza; the
                // rest feed slowaPoza.
                if (j >= slowKlucza) r.slowaPoza[static_cast<size_t>(k)] += waga * ile / df;
            }
            r.silaSlow += waga;
            wklad.emplace_back(-waga, static_cast<int>(j));
        }
        Normalizuj(r.slowa);
        Normalizuj(r.slowaPoza);
        // How many earlier entries stand behind the words' best category, on average over the
        // words as they weigh: one word seen once is a guess, seen a dozen times a habit.
        if (r.silaSlow > 0.0) {
            const TWynik najlepsza = Najlepsza(r.slowa, kat.nazwy);
            double za = 0.0;
            for (const auto& [minusWaga, j] : wklad)
                for (const auto& [k, ile] : st.kategorieSlowa[static_cast<size_t>(s[static_cast<size_t>(j)].id)])
                    if (k == najlepsza.kategoria) za += -minusWaga * ile;
            r.wsparcieSlow = za / r.silaSlow;
        }
        std::sort(wklad.begin(), wklad.end());
        // The two heaviest words become the "podobne opisy" reason.
        for (size_t j = 0; j < wklad.size() && j < 2; ++j) r.najlepszeSlowa << tekst(s[static_cast<size_t>(wklad[j].second)]);

        // A sure row teaches the statement's bank category.
        if (!z.KategoriaBanku.isEmpty()) {
            int k = -1;
            double waga = 0.0;
            // A correction votes with weight 1. A counterparty votes only when its best share is
            // at least 0.8, damped by its entry count: 9 entries at 0.9 give 0.9 × 9/10 = 0.81.
            if (r.poprawka >= 0) {
                k = r.poprawka;
                waga = 1.0;
            } else if (r.klucz) {
                const TWynik w = Najlepsza(r.kontrahent, kat.nazwy);
                k = w.kategoria;
                const int ile = r.klucz->razem;
                waga = w.udzial >= 0.8 ? w.udzial * ile / (ile + 1.0) : 0.0;
            }
            if (k >= 0 && waga > 0.0) {
                std::vector<double>& g = glosy[strona][KluczKategoriiBanku(z.KategoriaBanku)];
                // Sized on first use for this bank key.
                if (g.empty()) g.assign(kat.n(), 0.0);
                g[static_cast<size_t>(k)] += waga;
            }
        }
    }

    QList<TPropozycjaKategorii> wyniki;
    wyniki.resize(zapytania.size());
    // The bank category's distribution, worked out once for each bank category and side.
    struct TBank {
        // w is the normalised distribution; masa is the raw weight before normalising; zNazwy
        // marks a distribution that comes only from name likeness.
        std::vector<double> w;
        double masa = 0.0;
        bool zNazwy = false;
    };
    QHash<QString, TBank> banki[2];
    for (qsizetype i = 0; i < zapytania.size(); ++i) {
        const TZapytanieKategorii& z = zapytania[i];
        const int strona = z.Wydatek ? 0 : 1;
        const TStrona& st = Strona(z.Wydatek);
        const TKategorie& kat = kategorie[strona];
        const TRozbior& r = rozbiory[static_cast<size_t>(i)];
        TPropozycjaKategorii& p = wyniki[i];

        // The bank's category: what the household chose for it before, what this statement's
        // known merchants show, else the household's category of the likest name.
        const TBank* bank = nullptr;
        if (!z.KategoriaBanku.isEmpty()) {
            const QString kb = KluczKategoriiBanku(z.KategoriaBanku);
            auto it = banki[strona].find(kb);
            if (it == banki[strona].end()) {
                TBank b;
                b.w.assign(kat.n(), 0.0);
                // Remembered mappings count only for allowed categories; the statement's votes
                // were already restricted to them.
                const QHash<int, double> pamiec = st.kategorieBanku.value(kb);
                for (auto m = pamiec.constBegin(); m != pamiec.constEnd(); ++m)
                    if (kat.dozwolona[static_cast<size_t>(m.key())]) {
                        b.w[static_cast<size_t>(m.key())] += m.value();
                        b.masa += m.value();
                    }
                const std::vector<double> g = glosy[strona].value(kb);
                for (size_t k = 0; k < g.size(); ++k) {
                    b.w[k] += g[k];
                    b.masa += g[k];
                }
                // Used only when neither memory nor votes exist. An exact name, ignoring case,
                // scores 2, plus 1 for each shared stem: bank "Zdrowie i uroda" gives "Zdrowie" 1
                // and "zdrowie i uroda" 4.
                if (b.masa <= 0.0) {
                    const QStringList rdzenie = RdzenieNazwy(z.KategoriaBanku);
                    for (size_t k = 0; k < kat.n(); ++k) {
                        if (!kat.dozwolona[k]) continue;
                        const QString& nazwa = kat.nazwy[static_cast<qsizetype>(k)];
                        int wspolne = nazwa.compare(z.KategoriaBanku, Qt::CaseInsensitive) == 0 ? 2 : 0;
                        for (const QString& r2 : RdzenieNazwy(nazwa)) wspolne += rdzenie.contains(r2) ? 1 : 0;
                        b.w[k] = wspolne;
                    }
                    b.zNazwy = !Pusty(b.w);
                }
                Normalizuj(b.w);
                it = banki[strona].insert(kb, std::move(b));
            }
            // A distribution without a positive entry is not used.
            if (!Pusty(it->w)) bank = &*it;
        }
        const QString powodBanku = QStringLiteral("kategoria banku: ") + z.KategoriaBanku;

        if (r.poprawka >= 0) {
            p.Kategoria = kat.nazwy[r.poprawka];
            // A correction always wins, with a fixed confidence.
            p.Pewnosc = 97;
            p.Powod = QStringLiteral("poprawka z wcześniejszego importu: ") + r.kluczPoprawki;
            continue;
        }
        if (r.klucz && !Pusty(r.kontrahent)) {
            // The counterparty's own past; its other words and the bank's category settle a
            // counterparty of several categories.
            std::vector<double> w = r.kontrahent;
            // A counterparty split between categories, best share under 0.9, takes in its other
            // words.
            if (Najlepsza(r.kontrahent, kat.nazwy).udzial < 0.9)
                for (size_t k = 0; k < w.size(); ++k) w[k] += r.slowaPoza[k];
            if (bank)
                for (size_t k = 0; k < w.size(); ++k) w[k] += (bank->zNazwy ? 0.05 : 0.15) * bank->w[k];
            const TWynik najlepsza = Najlepsza(w, kat.nazwy);
            const int ile = r.klucz->razem;
            // With 3 entries all in one category: 100 × 3/3.7 ≈ 81. Matched only by its first
            // word: ≈ 69. An agreeing learned bank category adds 5, giving 74.
            double pewnosc = 100.0 * najlepsza.udzial * ile / (ile + 0.7);
            if (r.tylkoPierwszeSlowo) pewnosc *= 0.85;
            if (bank && !bank->zNazwy) pewnosc += Najlepsza(bank->w, kat.nazwy).kategoria == najlepsza.kategoria ? 5.0 : -10.0;
            p.Kategoria = kat.nazwy[najlepsza.kategoria];
            p.Pewnosc = static_cast<int>(std::lround(std::clamp(pewnosc, 0.0, 99.0)));
            // Falls back to razem when no entry of this counterparty is in the chosen category.
            int tyle = ile;
            for (const auto& [k, l] : r.klucz->liczniki)
                if (k == najlepsza.kategoria) tyle = l;
            // Polish plural ending: 1 takes "y"; a last digit of 2–4 takes "e", except when tyle %
            // 100 is 12–14; everything else takes "ych". So 22 gives "e", and 12 and 5 give "ych".
            const int jednosci = tyle % 10, setki = tyle % 100;
            const char* koncowka = tyle == 1                                                       ? "y"
                                   : jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14) ? "e"
                                                                                                   : "ych";
            p.Powod = QStringLiteral("jak %1 wcześniejsz%2: ").arg(tyle).arg(QLatin1String(koncowka)) + r.klucz->nazwa;
        } else if (bank || !Pusty(r.slowa)) {
            // A counterparty never seen: the bank's category, helped by the words it shares with
            // earlier descriptions ("apteka", "stacja").
            const double wagaBanku = !bank ? 0.0 : bank->zNazwy ? 0.45 : bank->masa / (bank->masa + 1.0);
            // A town's word alone weighs a tenth: it proposes nothing.
            const double wagaSlow = 0.75 * r.wsparcieSlow / (r.wsparcieSlow + 0.7) * std::min(1.0, r.silaSlow / 0.5);
            std::vector<double> w(kat.n(), 0.0);
            for (size_t k = 0; k < w.size(); ++k) w[k] = (bank ? wagaBanku * bank->w[k] : 0.0) + wagaSlow * r.slowa[k];
            const TWynik najlepsza = Najlepsza(w, kat.nazwy);
            // Nothing positive: the row keeps its default proposal.
            if (najlepsza.kategoria < 0) continue;
            // Best share 0.8 with the larger weight 0.75 gives 100 × 0.8 × 0.75 × 0.95 = 57.
            const double pewnosc = 100.0 * najlepsza.udzial * std::max(wagaBanku, wagaSlow) * 0.95;
            p.Kategoria = kat.nazwy[najlepsza.kategoria];
            // Sure enough to propose, never so sure that the user need not glance at it.
            p.Pewnosc = static_cast<int>(std::lround(std::clamp(pewnosc, 0.0, bank ? 79.0 : 75.0)));
            // The reason names the bank category when there are no word scores or when both pick
            // the same category.
            const bool bankRozstrzyga =
                bank && (Pusty(r.slowa) || Najlepsza(bank->w, kat.nazwy).kategoria == najlepsza.kategoria);
            p.Powod = bankRozstrzyga ? powodBanku
                                     : QStringLiteral("podobne opisy: ") + r.najlepszeSlowa.join(QStringLiteral(", "));
        }
        // Below the threshold only the category is cleared; the confidence and reason stay.
        if (p.Pewnosc < kProgPewnosci) p.Kategoria.clear();
    }
    return wyniki;
}
