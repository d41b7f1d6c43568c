// The plain views of the importable data tables as export descriptions.

#include "io/TabeleDanych.h"

#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/DataBazy.h"
#include "db/PlikiDB.h"
#include "db/Sqlite.h"
#include "util/FunkcjeWspolne.h"


#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// Descriptions by id, looked up once per id (a table of a hundred thousand rows names few).  Each
// source keeps texts of its own: two sources on two threads then never count references on one
// shared text, which would bounce its memory between the processors' caches at every cell.
class TOpisyId {
public:
    TOpisyId(const TKolekcjeDanych& k, TTabele tabela) : fK(k), fTabela(tabela) {}
    const QString& Opis(int id) {
        if (id >= 0 && id < kBezposrednio) {
            if (std::size_t(id) >= fWektor.size()) fWektor.resize(std::size_t(id) + 1);
            auto& w = fWektor[std::size_t(id)];
            if (!w) w = Wlasny(fK.PobierzOpisKategoriiPoID(id, fTabela));
            return *w;
        }
        auto it = fMapa.find(id);
        if (it == fMapa.end()) it = fMapa.emplace(id, Wlasny(fK.PobierzOpisKategoriiPoID(id, fTabela))).first;
        return it->second;
    }

private:
    static constexpr int kBezposrednio = 1 << 16;
    static QString Wlasny(const QString& t) { return t.isEmpty() ? QString() : QString(t.constData(), t.size()); }
    const TKolekcjeDanych& fK;
    TTabele fTabela;
    std::vector<std::optional<QString>> fWektor;  // small ids, the usual ones
    std::unordered_map<int, QString> fMapa;       // the rest
};

std::vector<TKomorkaEksportu> Tytuly(const TTabela& tabela, const std::vector<int>& kolumny) {
    std::vector<TKomorkaEksportu> w;
    const QStringList* t = tabela.TytulyKolumn();
    for (int i : kolumny) {
        TKomorkaEksportu c = TKomorkaEksportu::Tekst(t && i < t->size() ? t->at(i) : QString());
        c.pogrubiona = true;
        w.push_back(c);
    }
    return w;
}

TKomorkaEksportu Kwota(double v) { return TKomorkaEksportu::Kwota(v, FormatujKwote(v)); }
TKomorkaEksportu Data(TDateTime d) {
    if (!d.JestPoprawna()) return TKomorkaEksportu::Tekst(QString());
    return TKomorkaEksportu::Data(d, d.NaTekstBazy());
}
TKomorkaEksportu Pole(bool b) {
    TKomorkaEksportu c = TKomorkaEksportu::Tekst(TekstPolaWyboru(b));
    c.wyrownanie = TWyrownanieKomorki::DoSrodka;
    return c;
}

// The rows of a list made when asked for, one at a time: the records are noted once (those not
// deleted, in the list's order), their cells made as a writer reads them.
template <class R>
class TZrodloListy : public TZrodloWierszy {
public:
    using TFunkcja = std::function<std::vector<TKomorkaEksportu>(const R&)>;
    template <class L>
    TZrodloListy(const QString& t, std::vector<TKomorkaEksportu> tytuly, const L& lista, TFunkcja wiersz)
        : fTytuly(std::move(tytuly)), fFunkcja(std::move(wiersz)) {
        tytul = t;
        fRekordy.reserve(std::size_t(lista.Count()));
        for (const auto& r : lista)
            if (r->Zmiany() != Usunieto) fRekordy.push_back(&*r);
    }
    int IleWierszy() const override { return 1 + int(fRekordy.size()); }
    int IleKolumn() const override { return int(fTytuly.size()); }
    const std::vector<TKomorkaEksportu>& Wiersz(int w) const override {
        if (w == 0) return fTytuly;
        if (w != fNumer) {
            fBiezacy = fFunkcja(*fRekordy[std::size_t(w - 1)]);
            fNumer = w;
        }
        return fBiezacy;
    }

private:
    std::vector<TKomorkaEksportu> fTytuly;
    TFunkcja fFunkcja;
    std::vector<const R*> fRekordy;
    mutable std::vector<TKomorkaEksportu> fBiezacy;
    mutable int fNumer = -1;
};

template <class L>
auto Zrodlo(const QString& tytul, std::vector<TKomorkaEksportu> tytuly, const L& lista,
            std::function<std::vector<TKomorkaEksportu>(const typename std::remove_cvref_t<decltype(**lista.begin())>&)> wiersz) {
    using R = std::remove_cvref_t<decltype(**lista.begin())>;
    return std::make_unique<TZrodloListy<R>>(tytul, std::move(tytuly), lista, std::move(wiersz));
}

// The cells of an expense or income row; the lists and the rows read straight from the file
// (WpisyZPliku.cpp) are described by this one function, so both give the same file.
class TKomorkiWpisu {
public:
    TKomorkiWpisu(const TKolekcjeDanych& k, TTabele tabela)
        // The descriptions by id live as long as the source.
        : fKategorie(std::make_shared<TOpisyId>(k, tabela == Wydatki ? Kategorie_Wydatki : Kategorie_Przychody)),
          fOszczednosci(std::make_shared<TOpisyId>(k, Kategorie_Oszczednosci)),
          fOsoby(std::make_shared<TOpisyId>(k, Osoby)) {}
    template <class R>
    std::vector<TKomorkaEksportu> operator()(const R& r, int idKategorii) const {
        return {Kwota(r.Ile()), TKomorkaEksportu::Tekst(fKategorie->Opis(idKategorii)),
                TKomorkaEksportu::Tekst(fOszczednosci->Opis(r.IdKategoriaOszczednosci())), Data(r.Data()),
                TKomorkaEksportu::Tekst(fOsoby->Opis(r.IdOsoba())), TKomorkaEksportu::Tekst(r.Komentarz())};
    }
    // The same cells written over a row made before: no list and no cell made anew.
    template <class R>
    void Wypelnij(std::vector<TKomorkaEksportu>& w, const R& r, int idKategorii) const {
        if (w.size() != 6) {
            w = (*this)(r, idKategorii);
            return;
        }
        w[0] = Kwota(r.Ile());
        w[1].tekst = fKategorie->Opis(idKategorii);
        w[2].tekst = fOszczednosci->Opis(r.IdKategoriaOszczednosci());
        w[3] = Data(r.Data());
        w[4].tekst = fOsoby->Opis(r.IdOsoba());
        w[5].tekst = r.Komentarz();
    }

private:
    std::shared_ptr<TOpisyId> fKategorie, fOszczednosci, fOsoby;
};

template <class L>
std::unique_ptr<TZrodloWierszy> Kategorie(const QString& tytul, const TTabela& tytuly, const L& lista) {
    return Zrodlo(tytul, Tytuly(tytuly, {1, 2}), lista, [](const auto& r) {
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(r.Opis()), Pole(!r.Usuniety())};
    });
}

// ---- expenses and incomes read straight from the file -----------------------------------------------

// A stored expense or income as the export needs it: 48 bytes, the comment's bytes kept in one
// buffer for all the rows.  A million rows held so take less than a third of the loaded records.
struct TWpisZPliku {
    std::int64_t klucz;  // the date to the millisecond, as the lists sort it
    double data;
    double ile;
    int id, kategoria, oszczednosci, osoba;
    std::uint32_t komentarz, dlugosc;
};

// What the cells of a row read from a stored row, under the names the records give them.
struct TWidokWpisu {
    const TWpisZPliku& w;
    const std::string& bajty;
    double Ile() const { return w.ile; }
    int IdKategoriaOszczednosci() const { return w.oszczednosci; }
    TDateTime Data() const { return TDateTime(w.data); }
    int IdOsoba() const { return w.osoba; }
    QString Komentarz() const {
        return w.dlugosc ? QString::fromUtf8(bajty.data() + w.komentarz, qsizetype(w.dlugosc)) : QString();
    }
};

// The rows read from the file, shared by the readers of one export.
struct TWpisyZPliku {
    std::vector<TWpisZPliku> wpisy;
    std::string bajty;
};

class TZrodloWpisowZPliku : public TZrodloWierszy {
public:
    TZrodloWpisowZPliku(const QString& t, std::vector<TKomorkaEksportu> tytuly, const TKolekcjeDanych& k, TTabele tabela,
                        std::shared_ptr<const TWpisyZPliku> wpisy)
        : fTytuly(std::move(tytuly)), fK(k), fTabela(tabela), fKomorki(k, tabela), fWpisy(std::move(wpisy)) {
        tytul = t;
    }
    int IleWierszy() const override { return 1 + int(fWpisy->wpisy.size()); }
    int IleKolumn() const override { return int(fTytuly.size()); }
    const std::vector<TKomorkaEksportu>& Wiersz(int w) const override {
        if (w == 0) return fTytuly;
        if (w != fNumer) {
            const TWpisZPliku& r = fWpisy->wpisy[std::size_t(w - 1)];
            fKomorki.Wypelnij(fBiezacy, TWidokWpisu{r, fWpisy->bajty}, r.kategoria);
            fNumer = w;
        }
        return fBiezacy;
    }
    // The rows are held here, the descriptions read from lists nobody changes during an export:
    // a copy has its own row and its own descriptions found so far.
    std::unique_ptr<TZrodloWierszy> Kopia() const override {
        return std::make_unique<TZrodloWpisowZPliku>(tytul, fTytuly, fK, fTabela, fWpisy);
    }

private:
    std::vector<TKomorkaEksportu> fTytuly;
    const TKolekcjeDanych& fK;
    TTabele fTabela;
    TKomorkiWpisu fKomorki;
    std::shared_ptr<const TWpisyZPliku> fWpisy;
    mutable std::vector<TKomorkaEksportu> fBiezacy;
    mutable int fNumer = -1;
};

// The rows of the table in the view's order (latest first, higher id first), or nothing when a
// stored value is not of the kind the program writes (the loader reads those the long way).
std::shared_ptr<const TWpisyZPliku> CzytajWpisy(TPolaczenie& baza, const QString& nazwa, const char* kolumnaKategorii) {
    const QString tabela = QStringLiteral("\"") + QString(nazwa).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                           QLatin1Char('"');
    std::vector<TWpisZPliku> wpisy;
    wpisy.reserve(std::size_t(std::max(0LL, baza.Liczba(QStringLiteral("SELECT count(*) FROM ") + tabela))));
    std::string bajty;
    TPolecenie p(baza, QStringLiteral("SELECT \"Id\", \"") + QLatin1String(kolumnaKategorii) +
                           QStringLiteral("\", \"Ile\", \"IdKategoriaOszczednosci\", \"Data\", \"IdOsoba\", "
                                          "\"Komentarz\" FROM ") + tabela);
    sqlite3_stmt* s = p.Uchwyt();
    auto calkowita = [s](int k, int& wynik) {
        if (sqlite3_column_type(s, k) != SQLITE_INTEGER) return false;
        wynik = static_cast<int>(sqlite3_column_int64(s, k));
        return true;
    };
    while (p.Krok()) {
        TWpisZPliku w{};
        const int typIle = sqlite3_column_type(s, 2);
        if (!calkowita(0, w.id) || !calkowita(1, w.kategoria) || !calkowita(3, w.oszczednosci) || !calkowita(5, w.osoba) ||
            (typIle != SQLITE_INTEGER && typIle != SQLITE_FLOAT) || sqlite3_column_type(s, 4) != SQLITE_TEXT)
            return nullptr;
        w.ile = sqlite3_column_double(s, 2);
        int n = 0;
        const char* data = p.TekstUtf8(4, n);
        TDateTime d;
        if (!data || !datybazy::Czytaj(data, n, d)) return nullptr;
        w.data = d.Wartosc();
        w.klucz = static_cast<std::int64_t>(std::llround(w.data * 86400000.0));
        if (const char* kom = p.TekstUtf8(6, n); kom && n > 0) {
            w.komentarz = std::uint32_t(bajty.size());
            w.dlugosc = std::uint32_t(n);
            bajty.append(kom, std::size_t(n));
        }
        wpisy.push_back(w);
    }
    auto pozniej = [](const TWpisZPliku& a, const TWpisZPliku& b) {
        return a.klucz != b.klucz ? a.klucz > b.klucz : a.id > b.id;
    };
    // Rows are stored in the order they were added, mostly oldest first: turned round, they are
    // often in order already.
    std::reverse(wpisy.begin(), wpisy.end());
    if (!std::is_sorted(wpisy.begin(), wpisy.end(), pozniej)) std::sort(wpisy.begin(), wpisy.end(), pozniej);
    auto wynik = std::make_shared<TWpisyZPliku>();
    wynik->wpisy = std::move(wpisy);
    wynik->bajty = std::move(bajty);
    return wynik;
}

// Each data table's plain view, by the type of its records (TKolekcjeDanych::NaLiscieTabeli finds
// the list of a table): its order, its titles and the cells of a row.
template <class R>
std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych&, const TLista<R>&, const QString&) {
    return nullptr;  // not a data table
}

// Expenses and incomes: the same columns, each with the categories of its own.
std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TWydatek>& lista, const QString& tytul) {
    k.PosortujWydatki();
    TKomorkiWpisu komorki(k, Wydatki);
    return Zrodlo(tytul, Tytuly(k.TabelaWydatki(), {1, 2, 3, 4, 5, 6}), lista,
                  [=](const TWydatek& r) { return komorki(r, r.IdKategoriaWydatki()); });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TPrzychod>& lista, const QString& tytul) {
    k.PosortujPrzychody();
    TKomorkiWpisu komorki(k, Przychody);
    return Zrodlo(tytul, Tytuly(k.TabelaPrzychody(), {1, 2, 3, 4, 5, 6}), lista,
                  [=](const TPrzychod& r) { return komorki(r, r.IdKategoriaPrzychody()); });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TOszczednosc>& lista, const QString& tytul) {
    k.PosortujOszczednosci();
    auto kategorie = std::make_shared<TOpisyId>(k, Kategorie_Oszczednosci);
    auto tytuly = Tytuly(k.TabelaOszczednosci(), {1, 2, 3, 4});
    TKomorkaEksportu typ = TKomorkaEksportu::Tekst(TytulTypuOszczednosci());
    typ.pogrubiona = true;
    tytuly.push_back(typ);
    const TKolekcjeDanych* kolekcje = &k;
    // Without the kind a loan being repaid would come back as a card whose debt grows.
    return Zrodlo(tytul, std::move(tytuly), lista, [=](const TOszczednosc& r) {
        const QString typ = kolekcje->KategoriaOszczednosciMaCharakterDlugu(r.IdKategoriaOszczednosci())
                                ? EtykietaTypuOszczednosci(r.TypOszczednosci())
                                : QString();
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(kategorie->Opis(r.IdKategoriaOszczednosci())),
                                             Kwota(r.Ile()), Data(r.Data()), TKomorkaEksportu::Tekst(r.Komentarz()),
                                             TKomorkaEksportu::Tekst(typ)};
    });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TOsoba>& lista, const QString& tytul) {
    k.PosortujOsoby();
    return Zrodlo(tytul, Tytuly(k.TabelaOsoby(), {1, 2, 3, 4, 5, 7}), lista, [](const TOsoba& o) {
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(o.Imie()), TKomorkaEksportu::Tekst(o.Nazwisko()),
                                             TKomorkaEksportu::Tekst(o.Pseudonim()), TKomorkaEksportu::Tekst(o.Adres()),
                                             TKomorkaEksportu::Tekst(o.Telefon()), Pole(!o.Usuniety())};
    });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TKategoriaWydatki>& lista, const QString& tytul) {
    k.PosortujKategorieWydatkow();
    return Kategorie(tytul, k.TabelaKategorieWydatki(), lista);
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TKategoriaPrzychody>& lista, const QString& tytul) {
    k.PosortujKategoriePrzychodow();
    return Kategorie(tytul, k.TabelaKategoriePrzychody(), lista);
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TKategoriaOszczednosci>& lista, const QString& tytul) {
    k.PosortujKategorieOszczednosci();
    return Zrodlo(tytul, Tytuly(k.TabelaKategorieOszczednosci(), {1, 2, 3, 4}), lista, [](const TKategoriaOszczednosci& r) {
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(r.Opis()), Pole(!r.Usuniety()), Pole(r.MoznaZaplacic()),
                                             Pole(r.CharakterDlugu())};
    });
}

}  // namespace

QString TekstPolaWyboru(bool zaznaczone) { return zaznaczone ? QStringLiteral("TAK") : QStringLiteral("NIE"); }

QString TytulTypuOszczednosci() { return QStringLiteral("Typ długu"); }

bool JestTabelaDanych(TTabele tabela) { return OpisTabeli(tabela).importowalna; }

TTabele TabelaDanychZNazwy(const QString& nazwa) {
    static const struct {
        const char* nazwa;
        TTabele tabela;
    } kNazwy[] = {{"Wydatki", Wydatki},
                  {"Przychody", Przychody},
                  {"Oszczednosci", Oszczednosci},
                  {"Oszczędności", Oszczednosci},
                  {"Osoby", Osoby},
                  {"Kategorie_Wydatki", Kategorie_Wydatki},
                  {"KategorieWydatkow", Kategorie_Wydatki},
                  {"Kategorie wydatków", Kategorie_Wydatki},
                  {"Kategorie_Przychody", Kategorie_Przychody},
                  {"KategoriePrzychodow", Kategorie_Przychody},
                  {"Kategorie przychodów", Kategorie_Przychody},
                  {"Kategorie_Oszczednosci", Kategorie_Oszczednosci},
                  {"KategorieOszczednosci", Kategorie_Oszczednosci},
                  {"Kategorie oszczędności", Kategorie_Oszczednosci}};
    for (const auto& n : kNazwy)
        if (QString::fromUtf8(n.nazwa).compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0) return n.tabela;
    return Pusta;
}

std::unique_ptr<TZrodloWierszy> ZrodloTabeliDanych(TKolekcjeDanych& k, TTabele tabela, const QString& tytul) {
    std::unique_ptr<TZrodloWierszy> zrodlo;
    k.NaLiscieTabeli(tabela, [&](const auto& lista) { zrodlo = Widok(k, lista, tytul); });
    if (zrodlo) return zrodlo;
    auto pusta = std::make_unique<TWidokTabeli>();
    pusta->tytul = tytul;
    return pusta;
}

std::unique_ptr<TZrodloWierszy> ZrodloWpisowZPliku(TPolaczenie& baza, const QString& nazwaTabeli,
                                                  TKolekcjeDanych& k, TTabele tabela, const QString& tytul) {
    if (tabela != Wydatki && tabela != Przychody) return nullptr;
    const bool wydatki = tabela == Wydatki;
    auto wpisy = CzytajWpisy(baza, nazwaTabeli, wydatki ? "IdKategoriaWydatki" : "IdKategoriaPrzychody");
    if (!wpisy) return nullptr;
    return std::make_unique<TZrodloWpisowZPliku>(tytul, Tytuly(wydatki ? k.TabelaWydatki() : k.TabelaPrzychody(), {1, 2, 3, 4, 5, 6}),
                                                 k, tabela, std::move(wpisy));
}

TWidokTabeli OpisTabeliDanych(TKolekcjeDanych& k, TTabele tabela, const QString& tytul) {
    return Zbierz(*ZrodloTabeliDanych(k, tabela, tytul));
}
