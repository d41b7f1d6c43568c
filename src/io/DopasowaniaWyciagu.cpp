/*
 * Suggests categories for a statement's rows from the household's past expenses and incomes, and
 * marks rows whose operation the data file already holds. TPodpowiedziKategorii loads everything
 * once in its constructor: entries, remembered corrections and bank-category tallies read from the
 * settings store. After that, Zaproponuj only asks the model. ZapamietajPoprawke and
 * ZapamietajKategorieBanku change memory and set a flag, and nothing reaches the store until
 * ZapiszPoprawki. OznaczDuplikaty stands apart: it groups file entries by kind, amount in grosze
 * and savings category, and claims exact twins before it looks for nearby suspicions.
 */
#include "io/DopasowaniaWyciagu.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

QString KluczPoprawek() { return KLUCZ_PROGRAMU + QStringLiteral("\\ImportCSV"); }
const QString kWartoscPoprawek = QStringLiteral("PoprawkiKontrahentow");
// The store keeps the latest corrections only; a household corrects a few hundred merchants.
constexpr int kMaksymalniePoprawek = 3000;

// Phrases a bank adds to an operation not yet booked (mBank writes the pending card payment with
// its amount); the booked operation of the next statement says the same without them.
const QStringList& ZnacznikiOczekiwania() {
    // Built once, on the first call; each phrase is listed with and without Polish diacritics, so
    // a comment written either way loses it.
    static const QStringList z = [] {
        QStringList l;
        for (const char* t : {"transakcja nierozliczona", "operacja nierozliczona", "transakcja oczekująca",
                              "transakcja oczekujaca", "operacja oczekująca", "operacja oczekujaca", "blokada środków",
                              "blokada srodkow"})
            l << QString::fromUtf8(t);
        return l;
    }();
    return z;
}

// A compared comment (KluczKomentarza) without the pending phrases and the brackets or dashes
// left around them.
QString BezZnacznikowOczekiwania(const QString& klucz) {
    QString k = klucz;
    // The replacement is case-sensitive; the keys from KluczKomentarza are lowercased, so the
    // lowercase phrases match them.
    for (const QString& z : ZnacznikiOczekiwania()) k.replace(z, QStringLiteral(" "));
    // Every phrase is longer than the single space that replaces it, so an unchanged length means
    // no phrase was found and the key is returned as it was.
    if (k.size() == klucz.size()) return klucz;
    QStringList slowa;
    // Words holding no letter or digit are dropped, such as a bracket or dash left around a
    // phrase: "sklep ( transakcja nierozliczona )" becomes "sklep".
    for (const QString& s : k.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); })) slowa << s;
    return slowa.join(QLatin1Char(' '));
}

// The sign is dropped and the amount rounded to grosze: -12.5 and 12.50 both give 1250. The kind
// of operation is carried separately in the group key.
long long Grosze(double kwota) { return std::llround(std::fabs(kwota) * 100.0); }
// The whole-day part of the date value; floor makes the time of day irrelevant.
long long Dzien(TDateTime d) { return static_cast<long long>(std::floor(d.Wartosc())); }

}  // namespace

// After UsunZnakiSpecjalne, whitespace runs become single spaces, the ends are trimmed and letters
// lowercased, so case and spacing never tell two comments apart.
QString KluczKomentarza(const QString& komentarz) {
    return UsunZnakiSpecjalne(komentarz).simplified().toLower();
}

// ---- categories from the past ----------------------------------------------------------------

namespace {

const QString kWartoscKategoriiBanku = QStringLiteral("KategorieBanku");

// Side prefix of the keys in both stored maps; the constructor reads it back by testing whether
// the first character is 'W'.
QString Strona(bool wydatek) { return wydatek ? QStringLiteral("W") : QStringLiteral("P"); }

}  // namespace

TPodpowiedziKategorii::TPodpowiedziKategorii(const TKolekcjeDanych& kolekcje) {
    // Caches each category description by id, so each category is looked up once; expenses and
    // incomes keep separate caches because the id belongs to its own table.
    auto opis = [&](int id, TTabele tabela, QHash<int, QString>& pamiec) -> const QString& {
        auto it = pamiec.constFind(id);
        if (it == pamiec.constEnd()) it = pamiec.insert(id, kolekcje.PobierzOpisKategoriiPoID(id, tabela));
        return *it;
    };
    QHash<int, QString> wydatkow, przychodow;
    // Deleted entries and entries without a comment give the model nothing.
    for (const auto& w : kolekcje.Wydatki())
        if (w->Zmiany() != Usunieto && !w->Komentarz().isEmpty())
            fModel.DodajWpis(true, w->Komentarz(), opis(w->IdKategoriaWydatki(), Kategorie_Wydatki, wydatkow), w->Ile(),
                             w->Data().Data());
    for (const auto& p : kolekcje.Przychody())
        if (p->Zmiany() != Usunieto && !p->Komentarz().isEmpty())
            fModel.DodajWpis(false, p->Komentarz(), opis(p->IdKategoriaPrzychody(), Kategorie_Przychody, przychodow),
                             p->Ile(), p->Data().Data());

    auto linie = [](const QString& wartosc) {
        return CzytajTekst(HKEY_CURRENT_USER, KluczPoprawek(), wartosc, QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // A stored line is side letter plus key, a tab, then the category. Lines with another field
    // count, or a first field without a key after the letter, are skipped. A later line with the
    // same key overwrites an earlier one.
    for (const QString& linia : linie(kWartoscPoprawek)) {
        const QStringList c = linia.split(QLatin1Char('\t'));
        if (c.size() != 2 || c[0].size() < 2) continue;
        fPoprawki.insert(c[0], c[1]);
        fModel.DodajPoprawke(c[0].startsWith(QLatin1Char('W')), c[0].mid(1), c[1]);
    }
    for (const QString& linia : linie(kWartoscKategoriiBanku)) {
        const QStringList c = linia.split(QLatin1Char('\t'));
        if (c.size() != 3 || c[0].size() < 2) continue;
        // A count that is not a number becomes 0.
        const int ile = c[2].toInt();
        fKategorieBanku[c[0]][c[1]] = ile;
        fModel.DodajKategorieBanku(c[0].startsWith(QLatin1Char('W')), c[0].mid(1), c[1], ile);
    }
    // Called once, after every entry, correction and bank category has been added.
    fModel.Zakoncz();
}

QList<TPropozycjaKategorii> TPodpowiedziKategorii::Zaproponuj(const QList<TZapytanieKategorii>& zapytania,
                                                              const QStringList& kategorieWydatkow,
                                                              const QStringList& kategoriePrzychodow) const {
    return fModel.Zaproponuj(zapytania, kategorieWydatkow, kategoriePrzychodow);
}

void TPodpowiedziKategorii::ZapamietajPoprawke(const QString& komentarz, bool wydatek, const QString& kategoria) {
    const QString klucz = TModelKategorii::KluczKontrahenta(komentarz);
    if (klucz.isEmpty() || kategoria.isEmpty()) return;
    const QString k = Strona(wydatek) + klucz;
    // An unchanged correction leaves the flag unset, so an import that only repeats known
    // corrections writes nothing.
    if (fPoprawki.value(k) == kategoria) return;
    fPoprawki.insert(k, kategoria);
    fZmienionoPoprawki = true;
}

void TPodpowiedziKategorii::ZapamietajKategorieBanku(const QString& kategoriaBanku, bool wydatek, const QString& kategoria) {
    const QString kb = TModelKategorii::KluczKategoriiBanku(kategoriaBanku);
    if (kb.isEmpty() || kategoria.isEmpty()) return;
    // Each call adds one: a bank category filed three times under the same category counts 3.
    ++fKategorieBanku[Strona(wydatek) + kb][kategoria];
    fZmienionoKategorieBanku = true;
}

bool TPodpowiedziKategorii::ZapiszPoprawki() const {
    // Tabs and newlines are removed because they separate the fields and the lines of the stored
    // value.
    auto czysty = [](QString t) { return t.remove(QLatin1Char('\n')).remove(QLatin1Char('\t')); };
    bool ok = true;
    if (fZmienionoPoprawki) {
        QStringList linie;
        for (auto it = fPoprawki.constBegin(); it != fPoprawki.constEnd(); ++it)
            linie << czysty(it.key()) + QLatin1Char('\t') + czysty(it.value());
        linie.sort();
        while (linie.size() > kMaksymalniePoprawek) linie.removeFirst();
        // The write comes before "&& ok", so it runs even after an earlier failure; the result is
        // false if either write failed.
        ok = ZapiszTekst(HKEY_CURRENT_USER, KluczPoprawek(), kWartoscPoprawek, linie.join(QLatin1Char('\n'))) && ok;
    }
    if (fZmienionoKategorieBanku) {
        QStringList linie;
        for (auto b = fKategorieBanku.constBegin(); b != fKategorieBanku.constEnd(); ++b)
            for (auto k = b->constBegin(); k != b->constEnd(); ++k)
                linie << czysty(b.key()) + QLatin1Char('\t') + czysty(k.key()) + QLatin1Char('\t') + QString::number(k.value());
        linie.sort();
        ok = ZapiszTekst(HKEY_CURRENT_USER, KluczPoprawek(), kWartoscKategoriiBanku, linie.join(QLatin1Char('\n'))) && ok;
    }
    return ok;
}

// ---- operations already in the file ----------------------------------------------------------

void OznaczDuplikaty(QList<TWierszImportu>& wiersze, const TKolekcjeDanych& k, int dniPodejrzenia) {
    // Entries of the file grouped by kind, amount and savings (one number); each with its day, its
    // comment as compared and whether a row of the statement has already claimed it.  Only the
    // groups some row of the statement falls into are built: in a large file most entries are
    // passed over after one look-up, and their comments are never cleaned.
    struct TWpis {
        long long dzien;
        QString komentarz;
        QString bezOczekiwania;  // for the suspicions
        bool zajety = false;
    };
    // The savings id goes in the high 32 bits, grosze shifted left by one, and the kind in the
    // lowest bit. For example, an expense of 12.50 with savings id 3 gives (3 << 32) ^ 2501.
    auto grupa = [](bool wydatek, long long grosze, int idKatOszczednosci) {
        return (static_cast<quint64>(static_cast<quint32>(idKatOszczednosci)) << 32) ^
               (static_cast<quint64>(grosze) << 1) ^ (wydatek ? 1u : 0u);
    };
    QHash<quint64, std::vector<TWpis>> wpisy;
    std::vector<quint64> grupyWierszy(static_cast<size_t>(wiersze.size()), 0);
    std::vector<bool> porownywany(static_cast<size_t>(wiersze.size()), false);
    QHash<QString, int> idOszczednosci;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const TWierszImportu& w = wiersze[i];
        // Rows without an amount, with a zero amount or without a date take no part and are never
        // marked.
        if (!w.MaKwote || w.Kwota == 0.0 || !w.MaDate) continue;
        // Each savings description is looked up once, however many rows name it.
        auto id = idOszczednosci.constFind(w.Oszczednosc);
        if (id == idOszczednosci.constEnd())
            id = idOszczednosci.insert(w.Oszczednosc, k.PobierzIDKategoriiPoOpisie(w.Oszczednosc, Kategorie_Oszczednosci));
        // An amount of zero or less counts as an expense.
        grupyWierszy[static_cast<size_t>(i)] = grupa(w.Kwota <= 0.0, Grosze(w.Kwota), *id);
        porownywany[static_cast<size_t>(i)] = true;
        // An empty list marks the group as wanted; only these groups collect file entries below.
        wpisy.insert(grupyWierszy[static_cast<size_t>(i)], {});
    }
    // With no comparable row, the file's entries are never scanned.
    if (wpisy.isEmpty()) return;
    auto dodaj = [&](bool wydatek, double ile, int idKat, TDateTime data, const QString& komentarz) {
        auto it = wpisy.find(grupa(wydatek, Grosze(ile), idKat));
        // Entries outside every row's group are left before their comment is cleaned.
        if (it == wpisy.end()) return;
        QString klucz = KluczKomentarza(komentarz);
        QString bez = BezZnacznikowOczekiwania(klucz);
        it->push_back({Dzien(data), std::move(klucz), std::move(bez)});
    };
    for (const auto& w : k.Wydatki())
        if (w->Zmiany() != Usunieto) dodaj(true, w->Ile(), w->IdKategoriaOszczednosci(), w->Data(), w->Komentarz());
    for (const auto& p : k.Przychody())
        if (p->Zmiany() != Usunieto) dodaj(false, p->Ile(), p->IdKategoriaOszczednosci(), p->Data(), p->Komentarz());

    std::vector<QString> komentarze(static_cast<size_t>(wiersze.size()));
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        if (porownywany[static_cast<size_t>(i)]) komentarze[static_cast<size_t>(i)] = KluczKomentarza(wiersze[i].Komentarz);
    // Exact twins first, over the whole statement, so that a suspicion never takes the entry an
    // exact twin further down needs.
    std::vector<bool> dopasowany(static_cast<size_t>(wiersze.size()), false);
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        if (!porownywany[static_cast<size_t>(i)]) continue;
        const long long dzien = Dzien(wiersze[i].Data);
        // The first unclaimed entry of the same day and compared comment is claimed, so each entry
        // answers for one row only.
        for (TWpis& e : wpisy[grupyWierszy[static_cast<size_t>(i)]]) {
            if (e.zajety || e.dzien != dzien || e.komentarz != komentarze[static_cast<size_t>(i)]) continue;
            e.zajety = true;
            dopasowany[static_cast<size_t>(i)] = true;
            wiersze[i].Uwagi |= uDuplikat;
            wiersze[i].Wybor = false;
            break;
        }
    }
    // A suspicion: the same operation a few days apart, or on any of those days with the bank's
    // pending phrase on one side only (pending in one statement, booked in the next).
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        if (!porownywany[static_cast<size_t>(i)] || dopasowany[static_cast<size_t>(i)]) continue;
        const long long dzien = Dzien(wiersze[i].Data);
        const QString bezOczekiwania = BezZnacznikowOczekiwania(komentarze[static_cast<size_t>(i)]);
        TWpis* najblizszy = nullptr;
        for (TWpis& e : wpisy[grupyWierszy[static_cast<size_t>(i)]]) {
            // Candidates lie within dniPodejrzenia days inclusive and match once the pending
            // phrases are removed from both comments. The nearest day wins; on a tie, the first
            // found.
            if (e.zajety || std::llabs(e.dzien - dzien) > dniPodejrzenia || e.bezOczekiwania != bezOczekiwania) continue;
            if (!najblizszy || std::llabs(e.dzien - dzien) < std::llabs(najblizszy->dzien - dzien)) najblizszy = &e;
        }
        if (!najblizszy) continue;
        najblizszy->zajety = true;
        wiersze[i].Uwagi |= uPodejrzenie;
        // The matched entry's day number becomes a date with no time of day.
        wiersze[i].DataPodobnej = TDateTime(static_cast<double>(najblizszy->dzien));
        wiersze[i].Wybor = false;
    }
}
