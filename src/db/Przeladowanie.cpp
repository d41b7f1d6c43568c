#include "db/Przeladowanie.h"

#include "db/Sqlite.h"

#include <bit>
#include <cstring>

namespace {

// Every step is a bijection of the state for a fixed word and of the word for a fixed state, so a
// record whose content differs in one field always gets another digest.
class TSkrot {
public:
    void Slowo(std::uint64_t v) {
        fH ^= v;
        fH = (fH << 29 | fH >> 35) * 0x9e3779b97f4a7c15ULL;
    }
    void Pary(int a, int b) {
        Slowo(static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32);
    }
    void Liczba(double v) { Slowo(std::bit_cast<std::uint64_t>(v)); }
    void Tekst(const QString& s) {
        // A null text and an empty one differ for QString, so they differ here too.
        const qsizetype n = s.size();
        Slowo(s.isNull() ? ~0ULL : static_cast<std::uint64_t>(n));
        const char* bajty = reinterpret_cast<const char*>(s.constData());
        const std::size_t rozmiar = static_cast<std::size_t>(n) * sizeof(QChar);
        std::size_t i = 0;
        for (; i + 8 <= rozmiar; i += 8) {
            std::uint64_t v;
            std::memcpy(&v, bajty + i, 8);
            Slowo(v);
        }
        if (i < rozmiar) {
            std::uint64_t v = 0;
            std::memcpy(&v, bajty + i, rozmiar - i);
            Slowo(v);
        }
    }
    std::uint64_t Wynik() const {
        // The finaliser of splitmix64 spreads the last steps over every bit.
        std::uint64_t x = fH;
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    }

private:
    std::uint64_t fH = 0x243f6a8885a308d3ULL;
};

// A record that gained a field must have it in its digest too.
static_assert(sizeof(TWydatek) == 56, "TWydatek changed: update SkrotRekordu(TWydatek)");
static_assert(sizeof(TPrzychod) == 48, "TPrzychod changed: update SkrotRekordu(TPrzychod)");

}  // namespace

std::uint64_t SkrotRekordu(const TWydatek& w) {
    TSkrot s;
    s.Pary(w.Id(), w.IdKategoriaWydatki());
    s.Pary(w.IdKategoriaOszczednosci(), w.IdOsoba());
    s.Liczba(w.Ile());
    s.Liczba(w.Data().Wartosc());
    s.Pary(w.ZlecenieStale() ? 1 : 0, static_cast<int>(w.Zmiany()));
    s.Tekst(w.KomentarzWspolny().Ref());
    s.Tekst(w.ZalacznikWspolny().Ref());
    return s.Wynik();
}

std::uint64_t SkrotRekordu(const TPrzychod& p) {
    TSkrot s;
    s.Pary(p.Id(), p.IdKategoriaPrzychody());
    s.Pary(p.IdKategoriaOszczednosci(), p.IdOsoba());
    s.Liczba(p.Ile());
    s.Liczba(p.Data().Wartosc());
    s.Pary(p.ZlecenieStale() ? 1 : 0, static_cast<int>(p.Zmiany()));
    s.Tekst(p.KomentarzWspolny().Ref());
    return s.Wynik();
}

// ---- TStanPrzeladowania ---------------------------------------------------------------------------

TMigawkaListy* TStanPrzeladowania::Migawka(TTabele tabela) {
    // Only the entries, the large lists, keep a snapshot to reload from.
    if (tabela == Wydatki) return &fWydatki;
    if (tabela == Przychody) return &fPrzychody;
    return nullptr;
}

void TStanPrzeladowania::UniewaznijWszystko() {
    fWydatki.Uniewaznij();
    fPrzychody.Uniewaznij();
}

TStanPrzeladowania::TLiczniki TStanPrzeladowania::Odczytaj(TPolaczenie& baza) const {
    TLiczniki l;
    l.zmiany = baza.ZmienioneWierszeRazem();
    l.schemat = baza.Liczba(QStringLiteral("PRAGMA schema_version;"));
    l.schematTemp = baza.Liczba(QStringLiteral("PRAGMA temp.schema_version;"));
    l.dane = baza.Liczba(QStringLiteral("PRAGMA data_version;"));
    // Triggers can only have come or gone with the schema.
    l.wyzwalacze = fZnane && l.schemat == fLiczniki.schemat && l.schematTemp == fLiczniki.schematTemp
                       ? fLiczniki.wyzwalacze
                       : baza.Liczba(QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'trigger') "
                                                    "+ (SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger');"));
    return l;
}

void TStanPrzeladowania::Sprawdz(TPolaczenie& baza) {
    TLiczniki teraz;
    try {
        teraz = Odczytaj(baza);
    } catch (const EBladBazy&) {
        UniewaznijWszystko();
        fZnane = false;
        return;
    }
    if (!fZnane || !(teraz == fLiczniki)) UniewaznijWszystko();
    fLiczniki = teraz;
    fWyzwalacze = teraz.wyzwalacze != 0;
    fZnane = true;
}

void TStanPrzeladowania::Zapamietaj(TPolaczenie& baza) {
    try {
        fLiczniki = Odczytaj(baza);
        fWyzwalacze = fLiczniki.wyzwalacze != 0;
        fZnane = true;
    } catch (const EBladBazy&) {
        UniewaznijWszystko();
        fZnane = false;
    }
}

void TStanPrzeladowania::PoZapisie(const std::vector<std::pair<TTabele, int>>& zapisane, const QStringList& polecenia,
                                   const TOpisyPolecen& opisy) {
    // A statement said to write neither list must not name either table.
    for (int i = 0; i < polecenia.size(); ++i) {
        if (static_cast<std::size_t>(i) < opisy.size() && opisy[static_cast<std::size_t>(i)].rodzaj != TOpisPolecenia::Brak)
            continue;
        const QString& p = polecenia[i];
        if (p.contains(QLatin1String("Wydatki"), Qt::CaseInsensitive)) fWydatki.Uniewaznij();
        if (p.contains(QLatin1String("Przychody"), Qt::CaseInsensitive)) fPrzychody.Uniewaznij();
    }
    for (const auto& [tabela, id] : zapisane)
        if (TMigawkaListy* m = Migawka(tabela); m && m->wazna) m->zapisaneId.push_back(id);
}
