// The plain views of the importable data tables as export descriptions.

#include "io/TabeleDanych.h"

#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/PlikiDB.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>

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

template <class L, class F>
void Wiersze(TWidokTabeli& opis, const L& lista, F wiersz) {
    opis.wiersze.reserve(opis.wiersze.size() + std::size_t(lista.Count()));
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto) opis.wiersze.push_back(wiersz(*r));
}

template <class L>
void Kategorie(TWidokTabeli& opis, const TTabela& tytuly, const L& lista) {
    opis.wiersze.push_back(Tytuly(tytuly, {1, 2}));
    Wiersze(opis, lista, [](const auto& r) {
        return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(r.Opis()), Pole(!r.Usuniety())};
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

TWidokTabeli OpisTabeliDanych(TKolekcjeDanych& k, TTabele tabela, const QString& tytul) {
    TWidokTabeli opis;
    opis.tytul = tytul;
    switch (tabela) {
        case Wydatki:
        case Przychody: {
            const bool wydatki = tabela == Wydatki;
            if (wydatki) k.PosortujWydatki();
            else k.PosortujPrzychody();
            TOpisyId kategorie(k, wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
            TOpisyId oszczednosci(k, Kategorie_Oszczednosci);
            TOpisyId osoby(k, Osoby);
            opis.wiersze.push_back(Tytuly(wydatki ? k.TabelaWydatki() : k.TabelaPrzychody(), {1, 2, 3, 4, 5, 6}));
            auto wiersz = [&](const auto& r, int idKategorii) {
                return std::vector<TKomorkaEksportu>{
                    Kwota(r.Ile()), TKomorkaEksportu::Tekst(kategorie.Opis(idKategorii)),
                    TKomorkaEksportu::Tekst(oszczednosci.Opis(r.IdKategoriaOszczednosci())), Data(r.Data()),
                    TKomorkaEksportu::Tekst(osoby.Opis(r.IdOsoba())), TKomorkaEksportu::Tekst(r.Komentarz())};
            };
            if (wydatki) Wiersze(opis, k.Wydatki(), [&](const TWydatek& r) { return wiersz(r, r.IdKategoriaWydatki()); });
            else Wiersze(opis, k.Przychody(), [&](const TPrzychod& r) { return wiersz(r, r.IdKategoriaPrzychody()); });
            break;
        }
        case Oszczednosci: {
            k.PosortujOszczednosci();
            TOpisyId kategorie(k, Kategorie_Oszczednosci);
            opis.wiersze.push_back(Tytuly(k.TabelaOszczednosci(), {1, 2, 3, 4}));
            TKomorkaEksportu typ = TKomorkaEksportu::Tekst(TytulTypuOszczednosci());
            typ.pogrubiona = true;
            opis.wiersze.back().push_back(typ);
            // Without the kind a loan being repaid would come back as a card whose debt grows.
            Wiersze(opis, k.Oszczednosci(), [&](const TOszczednosc& r) {
                const QString typ = k.KategoriaOszczednosciMaCharakterDlugu(r.IdKategoriaOszczednosci())
                                        ? EtykietaTypuOszczednosci(r.TypOszczednosci())
                                        : QString();
                return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(kategorie.Opis(r.IdKategoriaOszczednosci())),
                                                     Kwota(r.Ile()), Data(r.Data()), TKomorkaEksportu::Tekst(r.Komentarz()),
                                                     TKomorkaEksportu::Tekst(typ)};
            });
            break;
        }
        case Osoby:
            k.PosortujOsoby();
            opis.wiersze.push_back(Tytuly(k.TabelaOsoby(), {1, 2, 3, 4, 5, 7}));
            Wiersze(opis, k.Osoby(), [](const TOsoba& o) {
                return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(o.Imie()), TKomorkaEksportu::Tekst(o.Nazwisko()),
                                                     TKomorkaEksportu::Tekst(o.Pseudonim()), TKomorkaEksportu::Tekst(o.Adres()),
                                                     TKomorkaEksportu::Tekst(o.Telefon()), Pole(!o.Usuniety())};
            });
            break;
        case Kategorie_Wydatki:
            k.PosortujKategorieWydatkow();
            Kategorie(opis, k.TabelaKategorieWydatki(), k.KategorieWydatki());
            break;
        case Kategorie_Przychody:
            k.PosortujKategoriePrzychodow();
            Kategorie(opis, k.TabelaKategoriePrzychody(), k.KategoriePrzychody());
            break;
        case Kategorie_Oszczednosci:
            k.PosortujKategorieOszczednosci();
            opis.wiersze.push_back(Tytuly(k.TabelaKategorieOszczednosci(), {1, 2, 3, 4}));
            Wiersze(opis, k.KategorieOszczednosci(), [](const TKategoriaOszczednosci& r) {
                return std::vector<TKomorkaEksportu>{TKomorkaEksportu::Tekst(r.Opis()), Pole(!r.Usuniety()),
                                                     Pole(r.MoznaZaplacic()), Pole(r.CharakterDlugu())};
            });
            break;
        default: break;
    }
    return opis;
}
