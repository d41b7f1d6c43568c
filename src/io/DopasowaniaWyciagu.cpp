#include "io/DopasowaniaWyciagu.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QCryptographicHash>
#include <QSet>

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
              "platnosc", "blik", "przelew", "przelewu", "transakcja", "transakcji", "pln", "eur", "usd", "gbp",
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
    auto dodaj = [](TIndeks& ind, const QString& komentarz, int idKategorii) {
        if (komentarz.isEmpty()) return;
        for (const QString& s : Slowa(komentarz)) {
            ++ind.Licznik[s][idKategorii];
            ++ind.Razem[s];
        }
    };
    for (const auto& w : kolekcje.Wydatki())
        if (w->Zmiany() != Usunieto) dodaj(fWydatki, w->Komentarz(), w->IdKategoriaWydatki());
    for (const auto& p : kolekcje.Przychody())
        if (p->Zmiany() != Usunieto) dodaj(fPrzychody, p->Komentarz(), p->IdKategoriaPrzychody());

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
    const QString klucz = KluczPoprawki(komentarz, wydatek);
    if (klucz.isEmpty()) return QString();
    const QString poprawka = fPoprawki.value(klucz);
    if (!poprawka.isEmpty()) return poprawka;
    return Najlepsza(wydatek ? fWydatki : fPrzychody, Slowa(komentarz), wydatek);
}

void TPodpowiedziKategorii::ZapamietajPoprawke(const QString& komentarz, bool wydatek, const QString& kategoria) {
    const QString klucz = KluczPoprawki(komentarz, wydatek);
    if (klucz.isEmpty() || kategoria.isEmpty() || fPoprawki.value(klucz) == kategoria) return;
    fPoprawki.insert(klucz, kategoria);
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
    // Entries of the file by kind, amount, savings and comment; each with its day and whether a
    // row of the statement has already claimed it.
    struct TWpis {
        long long dzien;
        bool zajety = false;
    };
    QHash<QString, std::vector<TWpis>> wpisy;
    auto klucz = [](bool wydatek, long long grosze, int idKatOszczednosci, const QString& komentarz) {
        return (wydatek ? QStringLiteral("W|") : QStringLiteral("P|")) + QString::number(grosze) +
               QLatin1Char('|') + QString::number(idKatOszczednosci) + QLatin1Char('|') + KluczKomentarza(komentarz);
    };
    for (const auto& w : k.Wydatki())
        if (w->Zmiany() != Usunieto)
            wpisy[klucz(true, Grosze(w->Ile()), w->IdKategoriaOszczednosci(), w->Komentarz())].push_back({Dzien(w->Data())});
    for (const auto& p : k.Przychody())
        if (p->Zmiany() != Usunieto)
            wpisy[klucz(false, Grosze(p->Ile()), p->IdKategoriaOszczednosci(), p->Komentarz())].push_back({Dzien(p->Data())});
    if (wpisy.isEmpty()) return;

    std::vector<QString> klucze(static_cast<size_t>(wiersze.size()));
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const TWierszImportu& w = wiersze[i];
        if (!w.MaKwote || w.Kwota == 0.0 || !w.MaDate) continue;
        const int idKat = k.PobierzIDKategoriiPoOpisie(w.Oszczednosc, Kategorie_Oszczednosci);
        klucze[static_cast<size_t>(i)] = klucz(w.Kwota <= 0.0, Grosze(w.Kwota), idKat, w.Komentarz);
    }
    // Exact twins first, over the whole statement, so that a suspicion never takes the entry an
    // exact twin further down needs.
    std::vector<bool> dopasowany(static_cast<size_t>(wiersze.size()), false);
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString& kl = klucze[static_cast<size_t>(i)];
        if (kl.isEmpty()) continue;
        auto it = wpisy.find(kl);
        if (it == wpisy.end()) continue;
        const long long dzien = Dzien(wiersze[i].Data);
        for (TWpis& e : *it) {
            if (e.zajety || e.dzien != dzien) continue;
            e.zajety = true;
            dopasowany[static_cast<size_t>(i)] = true;
            wiersze[i].Uwagi |= uDuplikat;
            wiersze[i].Wybor = false;
            break;
        }
    }
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QString& kl = klucze[static_cast<size_t>(i)];
        if (kl.isEmpty() || dopasowany[static_cast<size_t>(i)]) continue;
        auto it = wpisy.find(kl);
        if (it == wpisy.end()) continue;
        const long long dzien = Dzien(wiersze[i].Data);
        TWpis* najblizszy = nullptr;
        for (TWpis& e : *it) {
            if (e.zajety || std::llabs(e.dzien - dzien) > dniPodejrzenia) continue;
            if (!najblizszy || std::llabs(e.dzien - dzien) < std::llabs(najblizszy->dzien - dzien)) najblizszy = &e;
        }
        if (!najblizszy) continue;
        najblizszy->zajety = true;
        wiersze[i].Uwagi |= uPodejrzenie;
        wiersze[i].DataPodobnej = TDateTime(static_cast<double>(najblizszy->dzien));
        wiersze[i].Wybor = false;
    }
}
