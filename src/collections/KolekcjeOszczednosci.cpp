// Savings arithmetic: the one rule by which every expense, income, order, plan and transfer moves
// the balance of a savings entry, and the savings table offered as sources in the dialogs.

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

double TKolekcjeDanych::ObliczMnoznikDoDodawaniaOdejmowania(int idOszczednosci,
                                                            bool dokonujeszPrzelewuMiedzyOszczednosciami) const {
    const int idKategorii = PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci);
    const bool dlug = KategoriaOszczednosciMaCharakterDlugu(idKategorii);
    const int typ = PobierzTypOszczednosciPoID(idOszczednosci);

    if (dokonujeszPrzelewuMiedzyOszczednosciami) return 1.0;
    if (!dlug) return 1.0;
    if (typ == toZwiekszenieDlugu) return 1.0;
    if (typ == toZmniejszenieDlugu) return -1.0;
    throw EBladKolekcji(QStringLiteral("Nieobsługiwany typ oszczędności !!!"));
}

bool TKolekcjeDanych::PrzesunWartosc(double wartosc, int idOszczednosci, bool przelew, bool dodaj) {
    const double m = ObliczMnoznikDoDodawaniaOdejmowania(idOszczednosci, przelew);

    // The deposits summary is not a row of the data file: money moved into it would vanish at
    // the next load, so it is never a place to move money through.
    TOszczednosc* o = nullptr;
    for (const auto& r : fOszczednosci) {
        if (r->Id() == idOszczednosci && !r->IsReadOnly()) {
            o = r.get();
            break;
        }
    }
    if (!o) return false;

    o->SetIle(dodaj ? o->Ile() + wartosc * m : o->Ile() - wartosc * m);
    o->SetData(TDateTime::Teraz());
    // A new entry stays new, and an entry the user deleted stays deleted.
    if (o->Zmiany() != Dodano && o->Zmiany() != Usunieto) o->SetZmiany(Zmieniono);
    fZmienionoINiezapisanoOszczednosci = true;
    return true;
}

bool TKolekcjeDanych::DodajDoOszczednosciWartosc(double wartosc, int idOszczednosci,
                                                 bool dokonujeszPrzelewuMiedzyOszczednosciami) {
    return PrzesunWartosc(wartosc, idOszczednosci, dokonujeszPrzelewuMiedzyOszczednosciami, true);
}

bool TKolekcjeDanych::OdejmijZOszczednosciWartosc(double wartosc, int idOszczednosci,
                                                  bool dokonujeszPrzelewuMiedzyOszczednosciami) {
    return PrzesunWartosc(wartosc, idOszczednosci, dokonujeszPrzelewuMiedzyOszczednosciami, false);
}

bool TKolekcjeDanych::KategoriaOszczednosciMaMozliwoscZaplaty(int idKategoriiOszczednosci) const {
    if (!KolekcjaZawieraKategorieOszczednosci()) return false;
    const TKategoriaOszczednosci* k = PobierzKategorieOszczednosciDlaId(idKategoriiOszczednosci);
    return k && k->MoznaZaplacic();
}

bool TKolekcjeDanych::KategoriaOszczednosciMaCharakterDlugu(int idKategoriiOszczednosci) const {
    if (!KolekcjaZawieraKategorieOszczednosci()) return false;
    const TKategoriaOszczednosci* k = PobierzKategorieOszczednosciDlaId(idKategoriiOszczednosci);
    return k && k->CharakterDlugu();
}

bool TKolekcjeDanych::OszczednoscMaMozliwoscZaplaty(int idOszczednosci) const {
    if (!KolekcjaZawieraOszczednosci()) return false;
    const TOszczednosc* o = PobierzOszczednoscDlaId(idOszczednosci);
    if (!o) return false;
    const TKategoriaOszczednosci* k = PobierzKategorieOszczednosciDlaId(o->IdKategoriaOszczednosci());
    return k && k->MoznaZaplacic();
}

TTabDwuwymiarowa TKolekcjeDanych::UtworzTabliceOszczednosciZKwotami(bool filtrujMozliwoscZaplaty,
                                                                     int pominOszczednoscOID) {
    TTabDwuwymiarowa wynik;
    if (fOszczednosci.Pusta()) return wynik;
    if (filtrujMozliwoscZaplaty &&
        (IloscKategoriOszczednosciZMozliwosciaZaplaty() == 0 || IloscOszczednosciZMozliwosciaZaplaty() == 0))
        return wynik;

    PosortujOszczednosci();
    for (const auto& o : fOszczednosci) {
        // Only real, live entries are places to move money through.
        if (o->IsReadOnly() || o->Zmiany() == Usunieto) continue;
        if (pominOszczednoscOID != -1 && o->Id() == pominOszczednoscOID) continue;
        if (filtrujMozliwoscZaplaty && !KategoriaOszczednosciMaMozliwoscZaplaty(o->IdKategoriaOszczednosci()))
            continue;
        wynik.push_back({QString::number(o->Id()),
                         PobierzOpisKategoriiPoID(o->IdKategoriaOszczednosci(), TTabele::Kategorie_Oszczednosci),
                         FormatujLiczbe(o->Ile(), 2)});
    }
    return wynik;
}

QMap<QString, double> TKolekcjeDanych::KonwertujTabliceOszczednosciZKwotamiNaSlownik(const TTabDwuwymiarowa& tab) {
    QMap<QString, double> wynik;
    for (const auto& w : tab) wynik.insert(w[1], TekstNaLiczbe(w[2]));
    return wynik;
}

double TKolekcjeDanych::PobierzStanOszczednosciDlaID(int id) const {
    const TOszczednosc* o = PobierzOszczednoscDlaId(id);
    // Through the same two-decimal text the savings table shows.
    return o ? TekstNaLiczbe(FormatujLiczbe(o->Ile(), 2)) : 0.0;
}
