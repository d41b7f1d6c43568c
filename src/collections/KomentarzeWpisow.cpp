#include "collections/KomentarzeWpisow.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace {

template <class L>
QStringList Zbierz(const L& lista) {
    // Equal comments read from the file share one text: they are told apart by its address
    // first, so that a million entries cost one pass and a few hundred texts compared.
    std::unordered_set<const QString*> teksty;
    const QString* poprzedni = nullptr;
    for (const auto& r : lista) {
        if (r->Zmiany() == Usunieto) continue;
        const QString* t = &r->KomentarzWspolny().Ref();
        if (t == poprzedni || t->isNull()) continue;
        poprzedni = t;
        teksty.insert(t);
    }
    QStringList wynik;
    QSet<QString> byly;
    for (const QString* t : teksty)
        if (!byly.contains(*t)) {
            byly.insert(*t);
            wynik << *t;
        }
    QCollator porownanie;
    porownanie.setCaseSensitivity(Qt::CaseInsensitive);
    // Texts equal but for letter case keep one order whatever the order they were found in.
    std::sort(wynik.begin(), wynik.end(), [&porownanie](const QString& a, const QString& b) {
        const int c = porownanie.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return wynik;
}

struct TPamiec {
    const TKolekcjeDanych* kolekcje = nullptr;
    TTabele tabela = Pusta;
    std::uint64_t wersja = 0;
    int ile = -1;
    QStringList komentarze;
};

}  // namespace

QStringList KomentarzeWpisow(const TKolekcjeDanych& k, TTabele tabela) {
    if (tabela != Wydatki && tabela != Przychody) return {};
    static std::mutex blokada;
    static TPamiec pamiec;
    const int ile = tabela == Wydatki ? k.Wydatki().Count() : k.Przychody().Count();
    // Versions are unique for the whole program, so another collection never matches.
    {
        const std::lock_guard<std::mutex> l(blokada);
        if (pamiec.kolekcje == &k && pamiec.tabela == tabela && pamiec.wersja == k.Wersja() && pamiec.ile == ile)
            return pamiec.komentarze;
    }
    const std::uint64_t wersja = k.Wersja();
    QStringList wynik = tabela == Wydatki ? Zbierz(k.Wydatki()) : Zbierz(k.Przychody());
    const std::lock_guard<std::mutex> l(blokada);
    pamiec = {&k, tabela, wersja, ile, wynik};
    return wynik;
}
