// The data side of saving one table (the window asks and reports), the state of the lists,
// the id repair after new persons and categories, the savings-state snapshots and the in-place changes of categories.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"
#include "db/Przeladowanie.h"
#include "util/FunkcjeWspolne.h"

#include <cmath>
#include <cstdlib>

namespace {

bool TabelaKategoriiLubOsob(TTabele t) {
    return t == Osoby || t == Kategorie_Wydatki || t == Kategorie_Przychody || t == Kategorie_Oszczednosci;
}

template <class T>
void OznaczZmieniony(T* r) {
    if (r && r->Zmiany() != Dodano) r->SetZmiany(Zmieniono);
}

template <class T>
T* Znajdz(const TLista<T>& lista, int id) {
    for (const auto& r : lista)
        if (r->Id() == id) return r.get();
    return nullptr;
}

// A deletion the save refused (the row is in use) stays in the file, so it is undone in memory:
// the record is live again, and changed when nothing tells whether it was edited before.  True
// when the list holds no other unsaved change, so that its flag may clear and a reload give
// exactly what the file holds.
template <class T>
bool CofnijOdrzuconeUsuniecia(TLista<T>& lista) {
    bool inne = false;
    bool cofniete = false;
    for (auto& r : lista) {
        if (r->Zmiany() == Usunieto) {
            r->SetZmiany(Zmieniono);
            cofniete = true;
        } else if (r->Zmiany() != BezZmian) {
            inne = true;
        }
    }
    return cofniete && !inne;
}

}  // namespace

// ---- status of the lists -----------------------------------------------------------------------

bool TProjektDB::TabelaZapisana(TTabele tabela) const {
    if (!fKolekcje) return false;
    // A table without an unsaved flag is never "saved": it is not saved through this path at all.
    return OpisTabeli(tabela).flaga && !fKolekcje->ZmienionoINiezapisano(tabela);
}

bool TProjektDB::GetTabeleZKategoriamiZapisane() const {
    if (!fKolekcje) return true;
    const TKolekcjeDanych& k = *fKolekcje;
    return !k.ZmienionoINiezapisanoKategorieWydatki() && !k.ZmienionoINiezapisanoKategoriePrzychody() &&
           !k.ZmienionoINiezapisanoKategorieOszczednosci() && !k.ZmienionoINiezapisanoOsoby();
}

bool TProjektDB::GetTabeleZapisane() const {
    if (!fKolekcje) return true;
    const TKolekcjeDanych& k = *fKolekcje;
    return GetTabeleZKategoriamiZapisane() && !k.ZmienionoINiezapisanoWydatki() && !k.ZmienionoINiezapisanoPrzychody() &&
           !k.ZmienionoINiezapisanoOszczednosci() && !k.ZmienionoINiezapisanoHistoriePrzelewow() &&
           !k.ZmienionoINiezapisanoZleceniaStaleWydatki() && !k.ZmienionoINiezapisanoZleceniaStalePrzychody() &&
           !k.ZmienionoINiezapisanoHistorieZlecenStalych();
}

QString TProjektDB::GetEtykietyNiezapisanychTabel() const {
    QStringList etykiety;
    if (fKolekcje && fPlikiDB) {
        const TKolekcjeDanych& k = *fKolekcje;
        const TPlikiDB& p = *fPlikiDB;
        auto dodaj = [&](bool niezapisana, TTabele t) {
            if (niezapisana) etykiety << p.PobierzCaptionTabeli(t);
        };
        dodaj(k.ZmienionoINiezapisanoWydatki(), Wydatki);
        dodaj(k.ZmienionoINiezapisanoPrzychody(), Przychody);
        dodaj(k.ZmienionoINiezapisanoOszczednosci(), Oszczednosci);
        dodaj(k.ZmienionoINiezapisanoKategorieWydatki(), Kategorie_Wydatki);
        dodaj(k.ZmienionoINiezapisanoKategoriePrzychody(), Kategorie_Przychody);
        dodaj(k.ZmienionoINiezapisanoKategorieOszczednosci(), Kategorie_Oszczednosci);
        dodaj(k.ZmienionoINiezapisanoOsoby(), Osoby);
        dodaj(k.ZmienionoINiezapisanoHistoriePrzelewow(), HistoriaPrzelewow);
        dodaj(k.ZmienionoINiezapisanoStanyOszczednosci(), StanyOszczednosci);
        dodaj(k.ZmienionoINiezapisanoHistorieZlecenStalych(), HistoriaZlecenStalychWydatki);
        dodaj(k.ZmienionoINiezapisanoHistorieZlecenStalych(), HistoriaZlecenStalychPrzychody);
        dodaj(k.ZmienionoINiezapisanoZleceniaStaleWydatki(), ZleceniaStaleWydatki);
        dodaj(k.ZmienionoINiezapisanoZleceniaStalePrzychody(), ZleceniaStalePrzychody);
        dodaj(k.ZmienionoINiezapisanoPlany(), Plany);
        dodaj(k.ZmienionoINiezapisanoOgraniczenia(), Ograniczenia);
        dodaj(k.ZmienionoINiezapisanoLokaty(), Lokaty);
    }
    if (etykiety.isEmpty()) return QStringLiteral("(wszystkie tabele zapisane)");
    return etykiety.join(QStringLiteral(", "));
}

// ---- the save command ----------------------------------------------------------------------------

TWynikZapisuTabeli TProjektDB::ZapiszTabele(TTabele tabela) {
    TWynikZapisuTabeli wynik;
    if (!fKolekcje || !fPlikiDB || tabela == Pusta || tabela == PrzychodyIRozchody) {
        wynik.Przerwano = true;
        return wynik;
    }
    TKolekcjeDanych& k = *fKolekcje;
    try {
        wynik.Raport = ZapiszZawartoscKolekcjiDoBazy(tabela);
        if (!wynik.Raport.isEmpty()) {
            // Only the dictionaries, savings entries and standing orders refuse deletions; other
            // lists hold no refused deletion and are left as they are.
            bool samePowroty = false;
            const bool odmawia = tabela == Osoby || tabela == Kategorie_Wydatki || tabela == Kategorie_Przychody ||
                                 tabela == Kategorie_Oszczednosci || tabela == Oszczednosci ||
                                 tabela == ZleceniaStaleWydatki || tabela == ZleceniaStalePrzychody;
            if (odmawia) k.NaLiscieTabeli(tabela, [&](auto& lista) { samePowroty = CofnijOdrzuconeUsuniecia(lista); });
            // The reload below then reads the refused rows back as the file holds them.
            if (samePowroty) k.SetZmienionoINiezapisano(tabela, false);
        }
        if (wynik.Raport.isEmpty()) {
            k.SetZmienionoINiezapisano(tabela, false);
            if (tabela == Oszczednosci) k.SetZmienionoINiezapisanoHistoriePrzelewow(false);
        }
        // Only the lists without unsaved changes are read again; the others keep their records.
        WczytajDaneZTabelDoKolekcji(Pusta);
        if (TabelaKategoriiLubOsob(tabela)) PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(tabela);
        wynik.Zapisano = wynik.Raport.isEmpty();
    } catch (const std::exception& e) {
        const EBladBazy* bladBazy = dynamic_cast<const EBladBazy*>(&e);
        wynik.Blad = true;
        wynik.TekstBledu = bladBazy ? bladBazy->Tekst() : QString::fromUtf8(e.what());
    }
    return wynik;
}

// ---- id repair -------------------------------------------------------------------------------------

void TProjektDB::PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele tabela) {
    if (!fKolekcje || !TabelaKategoriiLubOsob(tabela)) return;
    TKolekcjeDanych& k = *fKolekcje;

    // Only the map of the table just saved: a temporary id of an earlier save may since have
    // become the real id of another row.
    const QMap<int, QString>* mapa = nullptr;
    // The texts of the rows a save added are kept by the database per dictionary.
    switch (tabela) {
    case Osoby: mapa = &fZapisOsob; break;
    case Kategorie_Wydatki: mapa = &fZapisKategoriWydatkow; break;
    case Kategorie_Przychody: mapa = &fZapisKategoriPrzychodow; break;
    case Kategorie_Oszczednosci: mapa = &fZapisKategoriOszczednosci; break;
    default: return;
    }
    if (mapa->isEmpty()) return;
    // Rows get ids above every id the table ever had, so of several rows with the description
    // the new one has the highest id: an older namesake must not take the entries.
    auto najnowszy = [](const auto& lista, const QString& opis, auto opisRekordu, Qt::CaseSensitivity cs) {
        int n = -1;
        for (const auto& r : lista)
            if (r->Zmiany() != Usunieto && opisRekordu(*r).compare(opis, cs) == 0 && r->Id() > n) n = r->Id();
        return n;
    };
    const auto cs = OpisTabeli(tabela).opisBezWielkosciLiter ? Qt::CaseInsensitive : Qt::CaseSensitive;
    auto nowe = [&](int id) {
        auto it = mapa->constFind(id);
        if (it == mapa->constEnd()) return id;
        int n = -1;
        k.NaLiscieTabeli(tabela, [&](const auto& lista) {
            n = najnowszy(lista, *it, [](const auto& r) { return kolekcje::OpisWiersza(r); }, cs);
        });
        return n == -1 ? id : n;
    };

    for (auto& w : k.Wydatki()) {
        if (w->Zmiany() == BezZmian) continue;
        if (tabela == Kategorie_Wydatki) w->SetIdKategoriaWydatki(nowe(w->IdKategoriaWydatki()));
        if (tabela == Kategorie_Oszczednosci) w->SetIdKategoriaOszczednosci(nowe(w->IdKategoriaOszczednosci()));
        if (tabela == Osoby) w->SetIdOsoba(nowe(w->IdOsoba()));
    }
    for (auto& p : k.Przychody()) {
        if (p->Zmiany() == BezZmian) continue;
        if (tabela == Kategorie_Przychody) p->SetIdKategoriaPrzychody(nowe(p->IdKategoriaPrzychody()));
        if (tabela == Kategorie_Oszczednosci) p->SetIdKategoriaOszczednosci(nowe(p->IdKategoriaOszczednosci()));
        if (tabela == Osoby) p->SetIdOsoba(nowe(p->IdOsoba()));
    }
    if (tabela == Kategorie_Oszczednosci)
        for (auto& o : k.Oszczednosci())
            if (o->Zmiany() != BezZmian) o->SetIdKategoriaOszczednosci(nowe(o->IdKategoriaOszczednosci()));
    if (tabela == Kategorie_Wydatki)
        for (auto& z : k.ZleceniaStaleWydatki())
            if (z->Zmiany() != BezZmian) z->SetIdKategorii(nowe(z->IdKategorii()));
    if (tabela == Kategorie_Przychody)
        for (auto& z : k.ZleceniaStalePrzychody())
            if (z->Zmiany() != BezZmian) z->SetIdKategorii(nowe(z->IdKategorii()));
}

// ---- savings-state snapshots --------------------------------------------------------------------

void TProjektDB::AktualizujStanOszczednosci() {
    if (!fKolekcje || !fDataBase || !fDataBase->Otwarte()) return;
    TKolekcjeDanych& k = *fKolekcje;

    // The sums are read from the file, so the choice looks at what the file holds: a SUM over no
    // rows would write NULL into a NOT NULL column.
    bool oszczednosci = false, lokaty = false;
    try {
        oszczednosci = fDataBase->Liczba(QStringLiteral("SELECT COUNT(*) FROM Oszczednosci;")) > 0;
        lokaty = fDataBase->Liczba(QStringLiteral("SELECT COUNT(*) FROM Lokaty WHERE Aktywna = 1;")) > 0;
    } catch (const EBladBazy&) {
    }
    QString polecenie;
    if (oszczednosci && lokaty)
        polecenie = QStringLiteral(
            "INSERT INTO StanOszczednosci (Stan) VALUES (((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci) + (SELECT "
            "SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = 1)));");
    else if (oszczednosci)
        polecenie = QStringLiteral("INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci));");
    else if (lokaty)
        polecenie = QStringLiteral(
            "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = 1));");
    else
        polecenie = QStringLiteral("INSERT INTO StanOszczednosci (Stan) VALUES (0);");
    // Neither statement list touches expenses or incomes, so their lists need not be read again.
    if (!WykonajZapis(QStringList{polecenie}, TOpisyPolecen())) return;

    try {
        WczytajDaneZTabeliDoKolekcji(StanyOszczednosci);
        // Of a run of equal consecutive totals only the latest stays.
        QStringList usun;
        bool jestWzorzec = false;
        long long wzorzec = 0;
        const auto& stany = k.StanyOszczednosci();
        for (int i = stany.Count() - 1; i >= 0; --i) {
            const long long grosze = std::llround(Zaokraglij(stany[i]->Stan()) * 100.0);
            if (!jestWzorzec || std::llabs(grosze - wzorzec) > 1) {
                wzorzec = grosze;
                jestWzorzec = true;
            } else {
                usun << QStringLiteral("DELETE FROM \"StanOszczednosci\" WHERE \"Id\"=") + QString::number(stany[i]->Id()) +
                            QLatin1Char(';');
            }
        }
        if (!usun.isEmpty()) WykonajZapisBezKomunikatu(usun, TOpisyPolecen());
    } catch (const EBladBazy&) {
        // Thinning is housekeeping; its failure leaves a few repeated totals.
    }
    try {
        WczytajDaneZTabeliDoKolekcji(StanyOszczednosci);
    } catch (const EBladBazy&) {
    }
}

// ---- in-place changes of categories ---------------------------------------------------------

void TProjektDB::ZmienOpisKategorii(int id, TTabele tabela, const QString& opis) {
    if (!fKolekcje) return;
    if (tabela != Kategorie_Wydatki && tabela != Kategorie_Przychody && tabela != Kategorie_Oszczednosci) return;
    fKolekcje->NaLiscieTabeli(tabela, [&](auto& lista) {
        auto* r = Znajdz(lista, id);
        if constexpr (requires { r->SetOpis(opis); }) {
            if (!r) return;
            r->SetOpis(opis);
            OznaczZmieniony(r);
        }
    });
}

void TProjektDB::ZmienWidocznoscKategorii(int id, TTabele tabela, bool wartosc) {
    if (!fKolekcje) return;
    // The check boxes of the dictionaries hide a row; those of standing orders switch them off.
    if (!OpisTabeli(tabela).polaWyboru) return;
    fKolekcje->NaLiscieTabeli(tabela, [&](auto& lista) {
        auto* r = Znajdz(lista, id);
        if (!r) return;
        if constexpr (requires { r->SetAktywne(wartosc); }) {
            r->SetAktywne(wartosc);
            OznaczZmieniony(r);
        } else if constexpr (requires { r->SetUsuniety(wartosc); }) {
            r->SetUsuniety(wartosc);
            OznaczZmieniony(r);
        }
    });
}

void TProjektDB::ZmienMozliwoscZaplatyKategorii(int id, TTabele tabela, bool wartosc) {
    if (!fKolekcje || tabela != Kategorie_Oszczednosci) return;
    if (TKategoriaOszczednosci* r = Znajdz(fKolekcje->KategorieOszczednosci(), id)) {
        r->SetMoznaZaplacic(wartosc);
        OznaczZmieniony(r);
    }
}

void TProjektDB::ZmienCharakterDluguKategoriiOszczednosci(int id, bool wartosc) {
    if (!fKolekcje) return;
    if (TKategoriaOszczednosci* r = Znajdz(fKolekcje->KategorieOszczednosci(), id)) {
        r->SetCharakterDlugu(wartosc);
        OznaczZmieniony(r);
    }
}
