// The data side of saving one table (the window asks and reports): writing a list's changes in
// one transaction (the statements come from TBudowaZapisu) and bringing the written records to
// their saved state, the state of the lists, the id repair after new persons and categories, the
// savings-state snapshots and the in-place changes of categories.

#include "db/ProjektDB.h"

#include "collections/KolekcjeDanych.h"
#include "collections/KolekcjePomocnicze.h"
#include "collections/OpisyTabel.h"
#include "db/BudowaZapisu.h"
#include "db/OpisyBazy.h"
#include "db/Przeladowanie.h"
#include "util/FunkcjeWspolne.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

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
        if (OpisTabeli(tabela).slownik) PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(tabela);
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
    if (!fKolekcje || !OpisTabeli(tabela).slownik) return;
    TKolekcjeDanych& k = *fKolekcje;

    // Only the map of the table just saved: a temporary id of an earlier save may since have
    // become the real id of another row.
    const auto noweOpisy = OpisTabeliBazy(tabela).noweOpisy;
    if (!noweOpisy) return;
    const QMap<int, QString>* mapa = &(this->*noweOpisy)();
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

// ---- writing one list ----------------------------------------------------------------------------

namespace {

const QString kCR = QStringLiteral("\r");

// The statements of the builder's table, by the table's own writer.
void Buduj(TBudowaZapisu& budowa) {
    if (const auto zapisz = OpisTabeliBazy(budowa.Tabela()).zapisz) zapisz(budowa);
}

// ---- bringing the written records to their saved state ----------------------------------------

// Right after the commit, before anything else can fail: the records whose statements are in the
// file are no longer changes.  New and deleted ones leave the list (the reload brings the rows
// back with their real ids), changed ones are saved as they stand.  Records a check kept back stay
// as they are.  `tylkoUsuniete`: the list writes only its deletions.
template <class T>
void OznaczZapisane(TLista<T>& lista, const std::unordered_set<const void*>& pominiete, bool tylkoUsuniete = false) {
    ZmienionoRekord();
    std::erase_if(lista.Elementy(), [&](std::unique_ptr<T>& r) {
        if (pominiete.count(r.get())) return false;
        switch (r->Zmiany()) {
        case BezZmian: return false;
        case Zmieniono:
            if (!tylkoUsuniete) r->SetZmiany(BezZmian);
            return false;
        case Dodano: return !tylkoUsuniete;
        case Usunieto: return true;
        }
        return false;
    });
}

// The same for expenses and incomes, whose every changed record the statements either write or
// keep back: only the records written are looked at.  A million records are not followed one by
// one for the few a save writes; the list's array is walked for the new and deleted ones alone.
template <class T>
void OznaczZapisaneWpisy(TLista<T>& lista, const std::vector<const void*>& zapisane) {
    std::vector<const void*> wychodza;
    for (const void* p : zapisane) {
        T* r = const_cast<T*>(static_cast<const T*>(p));
        if (r->Zmiany() == Zmieniono)
            r->SetZmiany(BezZmian);
        else
            wychodza.push_back(p);
    }
    if (wychodza.empty()) return;
    ZmienionoRekord();
    std::sort(wychodza.begin(), wychodza.end());
    std::erase_if(lista.Elementy(), [&wychodza](const std::unique_ptr<T>& r) {
        return std::binary_search(wychodza.begin(), wychodza.end(), static_cast<const void*>(r.get()));
    });
}

// Reloads a list from the file and puts back the records a check kept back: new ones with their
// temporary ids, changed and deleted ones in place of the row the file still holds.  The list
// keeps its unsaved flag for them.
template <class T>
void PrzywrocPominiete(TProjektDB& db, TLista<T>& lista, TTabele tabela, const std::unordered_set<const void*>& pominiete,
                       bool noweNaPoczatku) {
    ZmienionoRekord();
    auto& v = lista.Elementy();
    std::vector<std::unique_ptr<T>> wyjete;
    std::vector<std::unique_ptr<T>> reszta;
    reszta.reserve(v.size());
    for (auto& r : v) (pominiete.count(r.get()) ? wyjete : reszta).push_back(std::move(r));
    v = std::move(reszta);

    auto odloz = [&]() {
        std::vector<std::unique_ptr<T>> nowe;
        QHash<int, int> indeksy;
        for (int i = 0; i < lista.Count(); ++i) indeksy.insert(lista[i]->Id(), i);
        for (auto& r : wyjete) {
            if (r->Zmiany() == Dodano) {
                nowe.push_back(std::move(r));
                continue;
            }
            auto it = indeksy.constFind(r->Id());
            if (it != indeksy.constEnd())
                v[static_cast<std::size_t>(*it)] = std::move(r);
            else
                v.push_back(std::move(r));
        }
        if (noweNaPoczatku)
            v.insert(v.begin(), std::make_move_iterator(nowe.begin()), std::make_move_iterator(nowe.end()));
        else
            v.insert(v.end(), std::make_move_iterator(nowe.begin()), std::make_move_iterator(nowe.end()));
        db.Kolekcje()->SetZmienionoINiezapisano(tabela, true);
    };

    try {
        db.OdswiezZawartoscKolekcji(tabela);
    } catch (...) {
        odloz();  // the changes the user made are never dropped
        throw;
    }
    odloz();
}

// Marks as saved what a save of `tabela` wrote (every record it did not keep back): the savings
// carry the transfers written with them, a deposit its schedule and the other way round; of the
// savings states only the deleted ones leave (the others were rewritten as they are).
void OznaczZapisaneTabeli(TKolekcjeDanych& k, TTabele tabela, const std::unordered_set<const void*>& p,
                          const std::vector<const void*>& zapisaneWpisy) {
    if (tabela == TTabele::Wydatki) return OznaczZapisaneWpisy(k.Wydatki(), zapisaneWpisy);
    if (tabela == TTabele::Przychody) return OznaczZapisaneWpisy(k.Przychody(), zapisaneWpisy);
    if (tabela == TTabele::Lokaty || tabela == TTabele::HarmonogramyLokatBankowych) {
        OznaczZapisane(k.Lokaty(), p);
        OznaczZapisane(k.HarmonogramyLokatBankowych(), p);
        return;
    }
    k.NaLiscieTabeli(tabela, [&](auto& lista) { OznaczZapisane(lista, p, tabela == TTabele::StanyOszczednosci); });
    if (tabela == TTabele::Oszczednosci) OznaczZapisane(k.HistoriaPrzelewow(), p);
}

// Puts the records a save kept back where the user expects them; new expenses and incomes go to
// the front of their list as a new entry does.
void PrzywrocPominieteTabeli(TProjektDB& db, TKolekcjeDanych& k, TTabele tabela,
                             const std::unordered_set<const void*>& p) {
    const bool noweNaPoczatku = tabela == TTabele::Wydatki || tabela == TTabele::Przychody;
    k.NaLiscieTabeli(tabela, [&](auto& lista) { PrzywrocPominiete(db, lista, tabela, p, noweNaPoczatku); });
}

}  // namespace

QStringList TProjektDB::ZapiszZawartoscKolekcjiDoBazy(TTabele tabela) {
    if (!fKolekcje || !fPlikiDB) return QStringList();
    const QString caption = fPlikiDB->PobierzCaptionTabeli(tabela);
    auto blad = [&caption](const QString& przyczyna) {
        return EBladBazy(QStringLiteral("Nie udało się zapisać zawartości tabeli \"") + caption + QStringLiteral("\" !!!") +
                         kCR + QStringLiteral("PRZYCZYNA BŁĘDU:") + kCR + przyczyna);
    };

    TBudowaZapisu budowa(*this, tabela);
    try {
        Buduj(budowa);
    } catch (const EBladBazy& e) {
        throw blad(e.Tekst());
    } catch (const std::exception& e) {
        throw blad(QString::fromUtf8(e.what()));
    }

    if (!budowa.fPolecenia.isEmpty()) {
        // A failure rolls everything back; nothing in memory has changed yet.
        try {
            WykonajZapisBezKomunikatu(budowa.fPolecenia, budowa.fOpisy);
        } catch (const EBladBazy& e) {
            throw blad(e.Tekst());
        }

        // The statements are in the file: the records they wrote must not be written again,
        // whatever happens to the reloads below.
        {
            TKolekcjeDanych& k = *fKolekcje;
            const auto& p = budowa.fPominiete;
            OznaczZapisaneTabeli(k, tabela, p, budowa.fZapisaneWpisy);
        }
        try {
            if (!budowa.fPominiete.empty()) {
                TKolekcjeDanych& k = *fKolekcje;
                const auto& p = budowa.fPominiete;
                PrzywrocPominieteTabeli(*this, k, tabela, p);
            }
            // Transfers go with the savings and have no checks: all of them are written.
            if (budowa.fPrzelewy && tabela == TTabele::Oszczednosci) OdswiezZawartoscKolekcji(HistoriaPrzelewow);
        } catch (const EBladBazy& e) {
            throw blad(e.Tekst());
        }
    }

    if (OpisTabeli(tabela).zmieniaStanOszczednosci) AktualizujStanOszczednosci();
    return budowa.Raport();
}

TWynikZapisuRazem TProjektDB::ZapiszKolekcjeRazem(const std::vector<TTabele>& tabele,
                                                  const std::unordered_set<const void*>& wymagane) {
    TWynikZapisuRazem wynik;
    if (!fKolekcje || !fPlikiDB || tabele.empty()) return wynik;
    TKolekcjeDanych& k = *fKolekcje;
    QStringList captiony;
    for (TTabele t : tabele) captiony << fPlikiDB->PobierzCaptionTabeli(t);
    auto blad = [&captiony](const QString& przyczyna) {
        return EBladBazy(QStringLiteral("Nie udało się zapisać zawartości tabel \"") +
                         captiony.join(QStringLiteral("\", \"")) + QStringLiteral("\" !!!") + kCR +
                         QStringLiteral("PRZYCZYNA BŁĘDU:") + kCR + przyczyna);
    };

    for (TTabele t : tabele)
        if (!OpisTabeli(t).zapisRazem) throw blad(QStringLiteral("Tej tabeli nie zapisuje się razem z innymi."));

    std::vector<std::unique_ptr<TBudowaZapisu>> budowy;
    QStringList polecenia;
    TOpisyPolecen opisy;
    try {
        for (TTabele t : tabele) {
            auto b = std::make_unique<TBudowaZapisu>(*this, t);
            Buduj(*b);
            // Without a savings entry that can pay the savings list writes nothing at all: every
            // change of it counts as kept back.
            if (t == TTabele::Oszczednosci && !k.KolekcjaZawieraOszczednosciZMozliwosciaZaplaty())
                for (const auto& o : k.Oszczednosci())
                    if (o->Zmiany() != BezZmian) b->fPominiete.insert(o.get());
            for (const void* r : b->fPominiete)
                if (wymagane.count(r)) wynik.Wstrzymano = true;
            b->fOpisy.resize(static_cast<std::size_t>(b->fPolecenia.size()));
            polecenia += b->fPolecenia;
            opisy.insert(opisy.end(), b->fOpisy.begin(), b->fOpisy.end());
            wynik.Raporty.emplace_back(t, b->Raport());
            budowy.push_back(std::move(b));
        }
    } catch (const EBladBazy& e) {
        throw blad(e.Tekst());
    } catch (const std::exception& e) {
        throw blad(QString::fromUtf8(e.what()));
    }
    if (wynik.Wstrzymano || polecenia.isEmpty()) return wynik;

    try {
        WykonajZapisBezKomunikatu(polecenia, opisy);
    } catch (const EBladBazy& e) {
        throw blad(e.Tekst());
    }
    // In the file now: none of these records may be written a second time.
    for (const auto& b : budowy) {
        const auto& p = b->fPominiete;
        OznaczZapisaneTabeli(k, b->Tabela(), p, b->fZapisaneWpisy);
    }
    try {
        for (const auto& b : budowy) {
            const auto& p = b->fPominiete;
            if (!p.empty()) {
                PrzywrocPominieteTabeli(*this, k, b->Tabela(), p);
            }
            if (b->fPrzelewy && b->Tabela() == TTabele::Oszczednosci) OdswiezZawartoscKolekcji(HistoriaPrzelewow);
        }
    } catch (const EBladBazy& e) {
        throw blad(e.Tekst());
    }
    AktualizujStanOszczednosci();
    return wynik;
}
