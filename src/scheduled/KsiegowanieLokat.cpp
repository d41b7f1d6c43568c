// The deposits manager's tail: booking the profits it left as incomes and refreshing what it
// changed.

#include "scheduled/KsiegowanieLokat.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "util/FunkcjeWspolne.h"

#include <memory>

namespace {

bool MoznaPrzesunac(const TKolekcjeDanych& k, int idOszczednosci) {
    const TOszczednosc* o = k.PobierzOszczednoscDlaId(idOszczednosci);
    return o && !o->IsReadOnly() && o->Zmiany() != Usunieto;
}

}  // namespace

bool PobierzKwoteNaLokate(TKolekcjeDanych& k, const TLokata& lokata, int idOszczednosci) {
    if (!MoznaPrzesunac(k, idOszczednosci)) return false;
    // Between savings the amount moves as it is, whatever the entry's debt character.
    return k.OdejmijZOszczednosciWartosc(lokata.Kwota(), idOszczednosci, true);
}

bool ZakonczLokate(TKolekcjeDanych& k, TLokata& lokata, int idOszczednosci, double zysk) {
    if (!MoznaPrzesunac(k, idOszczednosci)) return false;
    const int idKategorii = k.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci);
    zysk = Zaokraglij(zysk);
    if (!k.DodajDoOszczednosciWartosc(Zaokraglij(lokata.Kwota() + zysk), idOszczednosci, true)) return false;
    if (zysk != 0.0) k.ZyskiZLokatDoDodaniaJakoPrzychod()[idKategorii] += zysk;
    lokata.SetAktywna(false);
    if (lokata.Zmiany() == BezZmian) lokata.SetZmiany(Zmieniono);
    k.SetZmienionoINiezapisanoLokaty(true);
    return true;
}

int ZnajdzKategorieZyskowZLokat(const TProjektDB& db) {
    const TKolekcjeDanych* k = db.Kolekcje();
    if (!k) return -1;
    for (const char* opis : kKategorieZyskowZLokat) {
        const int id = k->PobierzIDKategoriiPoOpisie(QString::fromUtf8(opis), Kategorie_Przychody);
        if (id != -1) return id;
    }
    return -1;
}

namespace {

void Zapisz(TProjektDB& db, const TSrodowiskoKsiegowania& s, TTabele tabela) {
    db.SetWyswietlanaTabela(tabela);
    if (s.Zapisz) s.Zapisz(tabela);
    else db.ZapiszTabele(tabela);
}

int MaksymalneId(TProjektDB& db, const TSrodowiskoKsiegowania& s, TTabele tabela) {
    if (s.MaksymalneId) return s.MaksymalneId(tabela);
    // Without a grid: the largest id of the list plus 1000.
    int maks = -1;
    const TKolekcjeDanych& k = *db.Kolekcje();
    if (tabela == Kategorie_Przychody)
        for (const auto& r : k.KategoriePrzychody()) maks = std::max(maks, r->Id());
    else if (tabela == Przychody)
        for (const auto& r : k.Przychody()) maks = std::max(maks, r->Id());
    return maks == -1 ? -1 : maks + 1000;
}

}  // namespace

void ZaksiegujZyskiZLokat(TProjektDB& db, const TSrodowiskoKsiegowania& s) {
    TKolekcjeDanych* k = db.Kolekcje();
    if (!k) return;

    if (k->JestZyskZLokat()) {
        const QString kOpis = QString::fromUtf8(kKategorieZyskowZLokat[0]);
        int idKategorii = ZnajdzKategorieZyskowZLokat(db);
        if (idKategorii == -1) {
            k->KategoriePrzychody().Dodaj(MaksymalneId(db, s, Kategorie_Przychody), kOpis, false, Dodano,
                                          static_cast<std::uint32_t>(s.IloscWierszyGridu + 9));
            k->SetZmienionoINiezapisanoKategoriePrzychody(true);
            Zapisz(db, s, Kategorie_Przychody);
            // Saving gives the category its id in the file; a failed save leaves the new
            // category (and the incomes below) unsaved in memory, to be saved later.
            idKategorii = k->PobierzIDKategoriiPoOpisie(kOpis, Kategorie_Przychody);
        }
        const QString komentarz = OczyscNazwe(k->PobierzOpisKategoriiPoID(idKategorii, Kategorie_Przychody));
        const int osoba = k->PobierzDomyslneIDKategorii(Osoby);
        const auto zyski = k->ZyskiZLokatDoDodaniaJakoPrzychod();
        for (auto it = zyski.cbegin(); it != zyski.cend(); ++it) {
            if (it.value() == 0.0) continue;
            const int id = MaksymalneId(db, s, Przychody) + 1;
            k->Przychody().Insert(0, std::make_unique<TPrzychod>(id, idKategorii, it.value(), it.key(), TDateTime::Teraz(),
                                                                osoba, komentarz, Dodano, false));
            k->SetZmienionoINiezapisanoPrzychody(true);
        }
        // Emptied before the save, so that however the save ends nothing is booked twice: the
        // incomes stay in memory until they are written.
        k->WyczyscZyskiZLokatBankowych();
        Zapisz(db, s, Przychody);
    }

    if (k->ZmienionoINiezapisanoOszczednosci()) Zapisz(db, s, Oszczednosci);

    db.WczytajDaneZTabeliDoKolekcji(Lokaty);
    db.WczytajDaneZTabeliDoKolekcji(Oszczednosci);
    db.AktualizujStanOszczednosci();
}
