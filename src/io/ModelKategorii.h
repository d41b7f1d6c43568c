#pragma once
// What the household's own history says about the category of a statement's operation.
//
//   TModelKategorii m;
//   for (each entry) m.DodajWpis(wydatek, komentarz, kategoria, kwota, data);
//   m.DodajPoprawke(…); m.DodajKategorieBanku(…);   // what earlier imports taught
//   m.Zakoncz();                                      // the history is complete
//   QList<TPropozycjaKategorii> p = m.Zaproponuj(zapytania, kategorieWydatkow, kategoriePrzychodow);
//
// The signals, strongest first: a correction the user made at an earlier import for the same
// counterparty; earlier entries of the same counterparty (the words that name it, whatever their
// length: "P4", "BP"), those with a like amount and day of the month counting more; the bank's own
// category of the operation, mapped to the household's categories by what the household chose
// for it before (in earlier imports and in this statement's known merchants) or, with nothing
// chosen yet, by the names' likeness; the rarer words of the description.  Words the bank writes
// into most descriptions, card and reference numbers, dates and the towns and streets many
// merchants share weigh (next to) nothing.  Expenses and incomes are learnt apart: a refund is
// never proposed the category of a purchase or of a salary.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One operation to propose a category for.
struct TZapytanieKategorii {
    QString Komentarz;
    bool Wydatek = true;
    double Kwota = 0.0;  // its absolute value is compared
    QDate Data;
    // The category the file gives that is not one of the household's ("" when none).
    QString KategoriaBanku;
};

struct TPropozycjaKategorii {
    // "" when nothing is sure enough (Pewnosc below kProgPewnosci).
    QString Kategoria;
    // 0–100: how sure the model is of its best category (also when it proposes none).
    int Pewnosc = 0;
    // Why, in the user's words ("jak 12 wcześniejszych: ŻABKA", "kategoria banku: Żywność").
    QString Powod;
};

class TModelKategorii {
public:
    // Below this confidence no category is proposed and the row is marked for the user.
    static constexpr int kProgPewnosci = 40;

    void DodajWpis(bool wydatek, const QString& komentarz, const QString& kategoria, double kwota, const QDate& data);
    // A category the user chose at an earlier import in place of the proposed one.  It outweighs
    // the entries of the same counterparty, however many.
    void DodajPoprawke(bool wydatek, const QString& klucz, const QString& kategoria);
    // `ile` times the household chose `kategoria` for an operation the bank filed under
    // `kategoriaBanku`.
    void DodajKategorieBanku(bool wydatek, const QString& kategoriaBanku, const QString& kategoria, int ile = 1);
    // The history is complete.  The counts are kept as entries come, so nothing is left to do
    // today; callers say it so that a model that summarises at the end can.
    void Zakoncz();

    TModelKategorii();
    // The dictionary's views point into the model's own texts: moved, never copied.
    TModelKategorii(const TModelKategorii&) = delete;
    TModelKategorii& operator=(const TModelKategorii&) = delete;
    TModelKategorii(TModelKategorii&&) = default;
    TModelKategorii& operator=(TModelKategorii&&) = default;

    // One proposal per question, in order.  Only categories of the lists are proposed.
    QList<TPropozycjaKategorii> Zaproponuj(const QList<TZapytanieKategorii>& zapytania, const QStringList& kategorieWydatkow,
                                           const QStringList& kategoriePrzychodow) const;

    // The counterparty of a description as corrections are kept: its first one or two naming
    // words in lower case ("" when it has none).
    static QString KluczKontrahenta(const QString& komentarz);
    // The naming words of a description in order, lower case, without the bank's words, numbers
    // and single letters.
    static QStringList Slowa(const QString& komentarz);
    // A bank's category as compared ("Żywność i chemia domowa" → "żywność i chemia domowa").
    static QString KluczKategoriiBanku(const QString& kategoriaBanku);

private:
    // A word of a description: its id in the dictionary (-1 when the history never had it) and
    // where it stands in the description.
    struct TSlowo {
        int id;
        int od;
        int dlugosc;
        bool miejsce;  // a town or a street
    };
    struct TWpisKlucza {
        int kategoria;
        float kwota;  // natural logarithm of the absolute amount
        int dzien;    // of the month, 0 when unknown
    };
    struct TKlucz {
        std::vector<TWpisKlucza> wpisy;  // the latest few dozen, a ring
        size_t najstarszy = 0;
        std::vector<std::pair<int, int>> liczniki;  // category -> entries, all of them
        int razem = 0;
        QString nazwa;  // as the description writes it ("ŻABKA")
    };
    struct TStrona {
        QStringList kategorie;
        QHash<QString, int> idKategorii;
        int wpisow = 0;
        // word id -> entries that carry it, and by category
        std::vector<int> df;
        std::vector<std::vector<std::pair<int, int>>> kategorieSlowa;
        // word id -> the distinct first words (counterparties) it stands with, up to kKontrahentow:
        // many means a town, a street or a mall
        std::vector<std::array<int, 6>> kontrahenciSlowa;
        std::vector<unsigned char> liczbaKontrahentow;
        // counterparty (its first one or two word ids) -> its entries
        std::unordered_map<quint64, TKlucz> klucze;
        std::unordered_map<quint64, int> poprawki;  // counterparty -> category
        QHash<QString, QHash<int, double>> kategorieBanku;
        int Kategoria(const QString& nazwa);
    };
    // The naming words of a description; with `dodaj` new words enter the dictionary.
    void Podziel(const QString& komentarz, std::vector<TSlowo>& slowa, bool dodaj);
    void PodzielStale(const QString& komentarz, std::vector<TSlowo>& slowa) const;
    int Slowo(std::u16string_view s);
    void Rozszerz();
    TStrona& Strona(bool wydatek) { return wydatek ? fWydatki : fPrzychody; }
    const TStrona& Strona(bool wydatek) const { return wydatek ? fWydatki : fPrzychody; }

    std::deque<std::u16string> fTeksty;  // the words the dictionary's views point into
    // Words are short: FNV-1a over their characters hashes them faster than the library's hash.
    struct THasz {
        size_t operator()(std::u16string_view s) const noexcept {
            size_t h = 1469598103934665603ull;
            for (char16_t c : s) h = (h ^ c) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<std::u16string_view, int, THasz> fSlownik;
    std::vector<TSlowo> fSlowa;  // a buffer
    // word id -> what it is besides a word: one of the bank's, a place, the start of an address
    static constexpr char kBankowe = 1, kMiejsce = 2, kAdres = 3;
    std::vector<char> fRodzaj;
    TStrona fWydatki;
    TStrona fPrzychody;
    QString fMale;  // a buffer
};
