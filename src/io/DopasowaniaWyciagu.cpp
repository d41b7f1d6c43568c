#include "io/DopasowaniaWyciagu.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

QString KluczPoprawek() { return KLUCZ_PROGRAMU + QStringLiteral("\\ImportCSV"); }
const QString kWartoscPoprawek = QStringLiteral("PoprawkiKategorii");
// The store keeps the latest corrections only; a household corrects a few hundred merchants.
constexpr int kMaksymalniePoprawek = 3000;

// Words banks put into every description; they say nothing about the merchant.
const QSet<QString>& SlowaBankowe() {
    static const QSet<QString> s = [] {
        QSet<QString> w;
        for (const char* t :
             {"zakup", "przy", "użyciu", "uzyciu", "karty", "kartą", "karta", "karte", "kartę", "płatność",
              "platnosc", "płatniczą", "platnicza", "blik", "przelew", "przelewu", "transakcja", "transakcji",
              "pln", "eur", "usd", "gbp",
              "chf", "tytuł", "tytul", "operacja", "operacji", "dnia", "data", "wykonania", "obciążenie", "uznanie",
              "rachunku", "rachunek", "rachunkiem", "odbiorcy", "nadawcy", "nazwa", "zleceniodawcy", "adres",
              "lokalizacja", "miasto", "kraj", "polska", "pol", "waluta", "kwota", "oryginalna", "numer", "nr",
              "referencje", "własnych", "wlasnych", "www", "com", "tel", "mobile", "internet", "internetowy",
              "wychodzący", "wychodzacy", "przychodzący", "przychodzacy", "zewnętrzny", "zewnetrzny", "krajowy",
              "natychmiastowy", "express", "elixir", "sorbnet", "płatności", "platnosci", "autoryzacja",
              "blokada", "rozliczenie", "rozliczenia", "sklep", "internetowa", "the", "and"})
            w.insert(QString::fromUtf8(t));
        return w;
    }();
    return s;
}

// Phrases a bank adds to an operation not yet booked (mBank writes the pending card payment with
// its amount); the booked operation of the next statement says the same without them.
const QStringList& ZnacznikiOczekiwania() {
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
    for (const QString& z : ZnacznikiOczekiwania()) k.replace(z, QStringLiteral(" "));
    if (k.size() == klucz.size()) return klucz;
    QStringList slowa;
    for (const QString& s : k.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); })) slowa << s;
    return slowa.join(QLatin1Char(' '));
}

long long Grosze(double kwota) { return std::llround(std::fabs(kwota) * 100.0); }
long long Dzien(TDateTime d) { return static_cast<long long>(std::floor(d.Wartosc())); }

}  // namespace

QString KluczKomentarza(const QString& komentarz) {
    return UsunZnakiSpecjalne(komentarz).simplified().toLower();
}

// ---- categories from the past ----------------------------------------------------------------

QStringList TPodpowiedziKategorii::Slowa(const QString& komentarz) {
    QStringList slowa;
    QString slowo;
    auto zakoncz = [&] {
        if (slowo.size() >= 3) {
            bool litera = false;
            for (QChar c : slowo) litera = litera || c.isLetter();
            if (litera && !SlowaBankowe().contains(slowo) && !slowa.contains(slowo)) slowa << slowo;
        }
        slowo.clear();
    };
    for (QChar c : komentarz.toLower()) {
        if (c.isLetterOrNumber())
            slowo += c;
        else
            zakoncz();
    }
    zakoncz();
    return slowa;
}

TPodpowiedziKategorii::TPodpowiedziKategorii(const TKolekcjeDanych& kolekcje) : fKolekcje(kolekcje) {
    // A household writes the same few hundred comments over and over: they are counted first and
    // each distinct one is split into words once (120,000 entries split one by one cost most of a
    // preview).
    auto dodaj = [](TIndeks& ind, const QHash<QString, QHash<int, int>>& komentarze) {
        for (auto k = komentarze.constBegin(); k != komentarze.constEnd(); ++k) {
            for (const QString& s : Slowa(k.key())) {
                QHash<int, int>& licznik = ind.Licznik[s];
                int& razem = ind.Razem[s];
                for (auto c = k->constBegin(); c != k->constEnd(); ++c) {
                    licznik[c.key()] += c.value();
                    razem += c.value();
                }
            }
        }
    };
    QHash<QString, QHash<int, int>> komentarze;
    for (const auto& w : kolekcje.Wydatki())
        if (w->Zmiany() != Usunieto && !w->Komentarz().isEmpty()) ++komentarze[w->Komentarz()][w->IdKategoriaWydatki()];
    dodaj(fWydatki, komentarze);
    komentarze.clear();
    for (const auto& p : kolekcje.Przychody())
        if (p->Zmiany() != Usunieto && !p->Komentarz().isEmpty()) ++komentarze[p->Komentarz()][p->IdKategoriaPrzychody()];
    dodaj(fPrzychody, komentarze);

    const QString zapis = CzytajTekst(HKEY_CURRENT_USER, KluczPoprawek(), kWartoscPoprawek, QString());
    for (const QString& linia : zapis.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = linia.indexOf(QLatin1Char('\t'));
        if (tab > 0) fPoprawki.insert(linia.left(tab), linia.mid(tab + 1));
    }
}

QString TPodpowiedziKategorii::KluczPoprawki(const QString& komentarz, bool wydatek) {
    const QStringList slowa = Slowa(komentarz);
    if (slowa.isEmpty()) return QString();
    const QByteArray skrot =
        QCryptographicHash::hash(slowa.join(QLatin1Char(' ')).toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return (wydatek ? QStringLiteral("W") : QStringLiteral("P")) + QString::fromLatin1(skrot);
}

QString TPodpowiedziKategorii::Najlepsza(const TIndeks& indeks, const QStringList& slowa, bool wydatek) const {
    QHash<int, double> wynik;
    for (const QString& s : slowa) {
        auto it = indeks.Licznik.constFind(s);
        if (it == indeks.Licznik.constEnd()) continue;
        const double razem = indeks.Razem.value(s);
        for (auto k = it->constBegin(); k != it->constEnd(); ++k) wynik[k.key()] += k.value() / razem;
    }
    const TTabele tabela = wydatek ? Kategorie_Wydatki : Kategorie_Przychody;
    QString najlepsza;
    double najwiecej = 0.0;
    for (auto it = wynik.constBegin(); it != wynik.constEnd(); ++it) {
        const QString opis = fKolekcje.PobierzOpisKategoriiPoID(it.key(), tabela);
        if (opis.isEmpty()) continue;
        // Equal scores go to the first name in order, so the answer does not depend on hashing.
        if (it.value() > najwiecej + 1e-9 || (std::fabs(it.value() - najwiecej) <= 1e-9 && opis < najlepsza)) {
            najwiecej = it.value();
            najlepsza = opis;
        }
    }
    return najlepsza;
}

QString TPodpowiedziKategorii::Zaproponuj(const QString& komentarz, bool wydatek) const {
    // A statement names the same merchants again and again: each comment is worked out once.
    const QString pamiec = (wydatek ? QLatin1Char('W') : QLatin1Char('P')) + komentarz;
    auto it = fOdpowiedzi.constFind(pamiec);
    if (it != fOdpowiedzi.constEnd()) return *it;
    QString wynik;
    const QString klucz = KluczPoprawki(komentarz, wydatek);
    if (!klucz.isEmpty()) {
        wynik = fPoprawki.value(klucz);
        if (wynik.isEmpty()) wynik = Najlepsza(wydatek ? fWydatki : fPrzychody, Slowa(komentarz), wydatek);
    }
    fOdpowiedzi.insert(pamiec, wynik);
    return wynik;
}

void TPodpowiedziKategorii::ZapamietajPoprawke(const QString& komentarz, bool wydatek, const QString& kategoria) {
    const QString klucz = KluczPoprawki(komentarz, wydatek);
    if (klucz.isEmpty() || kategoria.isEmpty() || fPoprawki.value(klucz) == kategoria) return;
    fPoprawki.insert(klucz, kategoria);
    fOdpowiedzi.clear();
    fZmienionoPoprawki = true;
}

bool TPodpowiedziKategorii::ZapiszPoprawki() const {
    if (!fZmienionoPoprawki) return true;
    QStringList linie;
    for (auto it = fPoprawki.constBegin(); it != fPoprawki.constEnd(); ++it) {
        QString kategoria = it.value();
        kategoria.remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
        linie << it.key() + QLatin1Char('\t') + kategoria;
    }
    linie.sort();
    while (linie.size() > kMaksymalniePoprawek) linie.removeFirst();
    return ZapiszTekst(HKEY_CURRENT_USER, KluczPoprawek(), kWartoscPoprawek, linie.join(QLatin1Char('\n')));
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
        if (!w.MaKwote || w.Kwota == 0.0 || !w.MaDate) continue;
        auto id = idOszczednosci.constFind(w.Oszczednosc);
        if (id == idOszczednosci.constEnd())
            id = idOszczednosci.insert(w.Oszczednosc, k.PobierzIDKategoriiPoOpisie(w.Oszczednosc, Kategorie_Oszczednosci));
        grupyWierszy[static_cast<size_t>(i)] = grupa(w.Kwota <= 0.0, Grosze(w.Kwota), *id);
        porownywany[static_cast<size_t>(i)] = true;
        wpisy.insert(grupyWierszy[static_cast<size_t>(i)], {});
    }
    if (wpisy.isEmpty()) return;
    auto dodaj = [&](bool wydatek, double ile, int idKat, TDateTime data, const QString& komentarz) {
        auto it = wpisy.find(grupa(wydatek, Grosze(ile), idKat));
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
            if (e.zajety || std::llabs(e.dzien - dzien) > dniPodejrzenia || e.bezOczekiwania != bezOczekiwania) continue;
            if (!najblizszy || std::llabs(e.dzien - dzien) < std::llabs(najblizszy->dzien - dzien)) najblizszy = &e;
        }
        if (!najblizszy) continue;
        najblizszy->zajety = true;
        wiersze[i].Uwagi |= uPodejrzenie;
        wiersze[i].DataPodobnej = TDateTime(static_cast<double>(najblizszy->dzien));
        wiersze[i].Wybor = false;
    }
}
