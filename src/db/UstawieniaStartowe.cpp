// Writing what the start wizard gathered.

#include "db/UstawieniaStartowe.h"

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/DataICzas.h"
#include "util/FunkcjeWspolne.h"

#include <algorithm>

namespace {

// A row counts only while it is not marked Usunieto, so a deleted category or person with the same
// name, compared ignoring case, does not stop the wizard's one from being added again.
template <class TLista>
bool JestOpis(const TLista& lista, const QString& opis) {
    return std::any_of(lista.begin(), lista.end(), [&](const auto& r) {
        return r->Zmiany() != Usunieto && r->Opis().compare(opis, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

TWynikUstawienStartowych ZapiszUstawieniaStartowe(TProjektDB& db, const TUstawieniaStartowe& u) {
    TWynikUstawienStartowych wynik;
    TKolekcjeDanych* k = db.Kolekcje();
    // Without the collections or the file description, nothing is written and the result carries
    // this single line with Zapisano false.
    if (!k || !db.PlikiDB()) {
        wynik.Bledy << QStringLiteral("Brak połączenia z bazą danych.");
        return wynik;
    }
    // A table is written only while it is marked changed and unsaved. This includes changes made
    // before the wizard, not only its own. A failed write adds its caption followed by the error
    // text, or else the report lines joined by blanks.
    auto zapisz = [&](TTabele tabela) {
        if (!k->ZmienionoINiezapisano(tabela)) return;
        const TWynikZapisuTabeli w = db.ZapiszTabele(tabela);
        if (w.Zapisano) return;
        QString linia = db.PlikiDB()->PobierzCaptionTabeli(tabela) + QStringLiteral(": ");
        linia += w.Blad ? w.TekstBledu : w.Raport.join(QStringLiteral(" "));
        wynik.Bledy << linia;
    };

    // Savings categories: the ticked ones, then those of amounts whose name is not among them.
    QList<TUstawieniaStartowe::TKategoria> oszczednosci = u.kategorieOszczednosci;
    // New categories for amounts get positions after the highest one in the list. For example,
    // positions 0 and 3 give the amounts' categories 4, then 5.
    int nastepna = 0;
    for (const auto& o : oszczednosci) nastepna = std::max(nastepna, o.pozycja + 1);
    for (const auto& s : u.stany) {
        const bool jest = std::any_of(oszczednosci.begin(), oszczednosci.end(), [&](const auto& o) {
            return o.nazwa.compare(s.nazwa, Qt::CaseInsensitive) == 0;
        });
        if (!jest) oszczednosci.append({nastepna++, s.nazwa, true, false});
    }

    // The flag is raised only when a row was really added, so a second run over a file that
    // already holds every name marks nothing.
    bool zmiana = false;
    for (const auto& c : u.kategorieWydatkow) {
        if (JestOpis(k->KategorieWydatki(), c.nazwa)) continue;
        // The wizard position serves as both the id and the weight of the new row.
        k->KategorieWydatki().Dodaj(c.pozycja, c.nazwa, false, Dodano, std::uint32_t(c.pozycja));
        zmiana = true;
    }
    if (zmiana) k->SetZmienionoINiezapisanoKategorieWydatki(true);
    zapisz(Kategorie_Wydatki);

    zmiana = false;
    for (const auto& c : u.kategoriePrzychodow) {
        if (JestOpis(k->KategoriePrzychody(), c.nazwa)) continue;
        k->KategoriePrzychody().Dodaj(c.pozycja, c.nazwa, false, Dodano, std::uint32_t(c.pozycja));
        zmiana = true;
    }
    if (zmiana) k->SetZmienionoINiezapisanoKategoriePrzychody(true);
    zapisz(Kategorie_Przychody);

    zmiana = false;
    for (const auto& c : oszczednosci) {
        if (JestOpis(k->KategorieOszczednosci(), c.nazwa)) continue;
        k->KategorieOszczednosci().Dodaj(c.pozycja, c.nazwa, false, c.moznaZaplacic, c.dlug, Dodano,
                                         std::uint32_t(c.pozycja));
        zmiana = true;
    }
    if (zmiana) k->SetZmienionoINiezapisanoKategorieOszczednosci(true);
    zapisz(Kategorie_Oszczednosci);

    // A person matches only when both the first name and the surname agree, ignoring case.
    const bool jestOsoba = std::any_of(k->Osoby().begin(), k->Osoby().end(), [&](const auto& o) {
        return o->Zmiany() != Usunieto && o->Imie().compare(u.imie, Qt::CaseInsensitive) == 0 &&
               o->Nazwisko().compare(u.nazwisko, Qt::CaseInsensitive) == 0;
    });
    if (!jestOsoba) {
        k->Osoby().Dodaj(0, u.imie, u.nazwisko, QString(), QString(), QString(), false, Dodano, 10u);
        k->SetZmienionoINiezapisanoOsoby(true);
    }
    zapisz(Osoby);
    // Without every dictionary the opening amounts wait for the next run: a file with savings
    // entries counts as set up and would not be offered the wizard again.
    if (!wynik.Bledy.isEmpty()) return wynik;

    // The lists are read back from the file so that the category lookup below sees the rows as
    // they were stored.
    try {
        db.WczytajDaneZTabelDoKolekcji(Pusta);
    } catch (const EBladBazy& e) {
        wynik.Bledy << e.Tekst();
        return wynik;
    }

    zmiana = false;
    for (const auto& s : u.stany) {
        // The last matching category that is not deleted wins. When none matches, the amount
        // becomes an error line and the remaining amounts are still handled.
        int idKategorii = -1;
        for (const auto& c : k->KategorieOszczednosci())
            if (c->Zmiany() != Usunieto && c->Opis().compare(s.nazwa, Qt::CaseInsensitive) == 0) idKategorii = c->Id();
        if (idKategorii < 0) {
            wynik.Bledy << QStringLiteral("Oszczędności: brak kategorii \"") + s.nazwa + QStringLiteral("\".");
            continue;
        }
        // One savings entry per savings category: an earlier run's entry stays as it is.
        const bool jest = std::any_of(k->Oszczednosci().begin(), k->Oszczednosci().end(), [&](const auto& o) {
            return o->Zmiany() != Usunieto && o->IdKategoriaOszczednosci() == idKategorii;
        });
        if (jest) continue;
        // The amount is rounded by Zaokraglij and dated with the current time.
        k->Oszczednosci().Dodaj(0, idKategorii, Zaokraglij(s.kwota), TDateTime::Teraz(), QString(), toZwiekszenieDlugu,
                                Dodano);
        zmiana = true;
    }
    if (zmiana) k->SetZmienionoINiezapisanoOszczednosci(true);
    zapisz(Oszczednosci);

    // Missing-category lines also clear Zapisano, even when every table itself was written.
    wynik.Zapisano = wynik.Bledy.isEmpty();
    return wynik;
}
