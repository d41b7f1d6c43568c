// The plain views of the importable data tables as export descriptions.

#include "io/TabeleDanych.h"

#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/PlikiDB.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Descriptions by id, looked up once per id (a table of a hundred thousand rows names few).
class TOpisyId {
public:
    TOpisyId(const TKolekcjeDanych& k, TTabele tabela) : fK(k), fTabela(tabela) {}
    QString Opis(int id) {
        auto it = fMapa.constFind(id);
        if (it != fMapa.constEnd()) return *it;
        const QString opis = fK.PobierzOpisKategoriiPoID(id, fTabela);
        fMapa.insert(id, opis);
        return opis;
    }

private:
    const TKolekcjeDanych& fK;
    TTabele fTabela;
    QHash<int, QString> fMapa;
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

template <class L>
std::unique_ptr<TZrodloWierszy> Kategorie(const QString& tytul, const TTabela& tytuly, const L& lista) {
    return Zrodlo(tytul, Tytuly(tytuly, {1, 2}), lista, [](const auto& r) {
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(r.Opis()), Pole(!r.Usuniety())};
    });
}

// Each data table's plain view, by the type of its records (TKolekcjeDanych::NaLiscieTabeli finds
// the list of a table): its order, its titles and the cells of a row.
template <class R>
std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych&, const TLista<R>&, const QString&) {
    return nullptr;  // not a data table
}

// Expenses and incomes: the same columns, each with the categories of its own.
template <class R, class F>
std::unique_ptr<TZrodloWierszy> Wpisy(TKolekcjeDanych& k, const TLista<R>& lista, const QString& tytul, TTabele tabelaKategorii,
                                      const TTabela& tytulyTabeli, F idKategorii) {
    // The descriptions by id live as long as the source.
    auto kategorie = std::make_shared<TOpisyId>(k, tabelaKategorii);
    auto oszczednosci = std::make_shared<TOpisyId>(k, Kategorie_Oszczednosci);
    auto osoby = std::make_shared<TOpisyId>(k, Osoby);
    return Zrodlo(tytul, Tytuly(tytulyTabeli, {1, 2, 3, 4, 5, 6}), lista, [=](const R& r) {
        return std::vector<TKomorkaEksportu>{
            Kwota(r.Ile()), TKomorkaEksportu::Tekst(kategorie->Opis(idKategorii(r))),
            TKomorkaEksportu::Tekst(oszczednosci->Opis(r.IdKategoriaOszczednosci())), Data(r.Data()),
            TKomorkaEksportu::Tekst(osoby->Opis(r.IdOsoba())), TKomorkaEksportu::Tekst(r.Komentarz())};
    });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TWydatek>& lista, const QString& tytul) {
    k.PosortujWydatki();
    return Wpisy(k, lista, tytul, Kategorie_Wydatki, k.TabelaWydatki(), [](const TWydatek& r) { return r.IdKategoriaWydatki(); });
}

std::unique_ptr<TZrodloWierszy> Widok(TKolekcjeDanych& k, const TLista<TPrzychod>& lista, const QString& tytul) {
    k.PosortujPrzychody();
    return Wpisy(k, lista, tytul, Kategorie_Przychody, k.TabelaPrzychody(), [](const TPrzychod& r) { return r.IdKategoriaPrzychody(); });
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

TWidokTabeli OpisTabeliDanych(TKolekcjeDanych& k, TTabele tabela, const QString& tytul) {
    return Zbierz(*ZrodloTabeliDanych(k, tabela, tytul));
}
