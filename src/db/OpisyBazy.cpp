// The database's descriptions of the tables, one block a fact.

#include "db/OpisyBazy.h"

#include "collections/KolekcjeDanych.h"
#include "db/BudowaZapisu.h"
#include "db/ProjektDB.h"

#include <array>
#include <initializer_list>

// Names the loaders and the writers, which are private.
struct TBudowaOpisowBazy {
    using P = TProjektDB;
    using B = TBudowaZapisu;
    // Builds all kIloscTabel entries, each with its own value as tabela and null members; tables
    // not given anything below, GrupyKategorii among them, keep a null loader and a null writer.
    static std::array<TOpisTabeliBazy, kIloscTabel> Buduj() {
        std::array<TOpisTabeliBazy, kIloscTabel> o{};
        for (int i = 0; i < kIloscTabel; ++i) o[i].tabela = TTabele(i);
        // dla writes one value into the same member of several entries through a member pointer;
        // the unary + at its call sites turns each captureless lambda into a plain function
        // pointer, the type of those members.
        auto dla = [&o](std::initializer_list<TTabele> tabele, auto pole, auto wartosc) {
            for (TTabele t : tabele) o[t].*pole = wartosc;
        };

        // Each table is read by its own code (its columns, its checks).
        o[Wydatki].wczytaj = [](P& db) { db.WczytajWydatki(); };
        o[Przychody].wczytaj = [](P& db) { db.WczytajPrzychody(); };
        o[Oszczednosci].wczytaj = [](P& db) { db.WczytajOszczednosci(); };
        o[Osoby].wczytaj = [](P& db) { db.WczytajOsoby(); };
        o[Kategorie_Wydatki].wczytaj = [](P& db) { db.WczytajKategorieWydatkow(); };
        o[Kategorie_Przychody].wczytaj = [](P& db) { db.WczytajKategoriePrzychodow(); };
        o[Kategorie_Oszczednosci].wczytaj = [](P& db) { db.WczytajKategorieOszczednosci(); };
        o[HistoriaPrzelewow].wczytaj = [](P& db) { db.WczytajHistoriePrzelewow(); };
        o[ZleceniaStaleWydatki].wczytaj = [](P& db) { db.WczytajZleceniaStale(ZleceniaStaleWydatki); };
        o[ZleceniaStalePrzychody].wczytaj = [](P& db) { db.WczytajZleceniaStale(ZleceniaStalePrzychody); };
        // Both history values get the same loader, which takes no table argument.
        dla({HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody}, &TOpisTabeliBazy::wczytaj,
            +[](P& db) { db.WczytajHistorieZlecenStalych(); });
        o[StanyOszczednosci].wczytaj = [](P& db) { db.WczytajStanyOszczednosci(); };
        o[Plany].wczytaj = [](P& db) { db.WczytajPlany(); };
        o[Ograniczenia].wczytaj = [](P& db) { db.WczytajOgraniczenia(); };
        dla({Lokaty, HarmonogramyLokatBankowych}, &TOpisTabeliBazy::wczytaj, +[](P& db) { db.WczytajLokatyIHarmonogramy(); });

        // Only these five tables keep spare copies; each lists the tables its failed reload puts
        // back, and the two deposit tables list each other.
        o[Oszczednosci].zapas = {Oszczednosci};
        o[Plany].zapas = {Plany};
        o[Ograniczenia].zapas = {Ograniczenia};
        o[Lokaty].zapas = o[HarmonogramyLokatBankowych].zapas = {Lokaty, HarmonogramyLokatBankowych};

        // Each table's writer has checks of its own (which references must be saved first, what a
        // row needs).
        o[Wydatki].zapisz = [](B& b) { b.Wpisy(b.k.Wydatki(), "Wydatki"); };
        o[Przychody].zapisz = [](B& b) { b.Wpisy(b.k.Przychody(), "Przychody"); };
        o[Oszczednosci].zapisz = [](B& b) { b.Oszczednosci(); };
        o[Osoby].zapisz = [](B& b) { b.Osoby(); };
        // The category writers get the list of entries as well as the categories.
        o[Kategorie_Wydatki].zapisz = [](B& b) { b.KategorieWpisow(b.k.KategorieWydatki(), b.k.Wydatki()); };
        o[Kategorie_Przychody].zapisz = [](B& b) { b.KategorieWpisow(b.k.KategoriePrzychody(), b.k.Przychody()); };
        o[Kategorie_Oszczednosci].zapisz = [](B& b) { b.KategorieOszczednosci(); };
        o[HistoriaPrzelewow].zapisz = [](B& b) { b.Przelewy(); };
        o[ZleceniaStaleWydatki].zapisz = [](B& b) { b.ZleceniaStale(true); };
        o[ZleceniaStalePrzychody].zapisz = [](B& b) { b.ZleceniaStale(false); };
        dla({HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody}, &TOpisTabeliBazy::zapisz,
            +[](B& b) { b.HistoriaZlecen(); });
        o[StanyOszczednosci].zapisz = [](B& b) { b.StanyOszczednosci(); };
        o[Plany].zapisz = [](B& b) { b.Plany(); };
        o[Ograniczenia].zapisz = [](B& b) { b.Ograniczenia(); };
        // Deposits and offers share one unsaved flag and are reloaded together, so they are
        // written together: saving one never drops the unsaved changes of the other.
        dla({Lokaty, HarmonogramyLokatBankowych}, &TOpisTabeliBazy::zapisz, +[](B& b) {
            // In the writer both deposit tables share, the schedules are written before the
            // deposits.
            b.Harmonogramy();
            b.Lokaty();
        });

        // Only the four dictionary tables point at a map of TProjektDB; every other entry keeps
        // nullptr.
        o[Osoby].noweOpisy = &P::ZapisOsob;
        o[Kategorie_Wydatki].noweOpisy = &P::ZapisKategoriWydatkow;
        o[Kategorie_Przychody].noweOpisy = &P::ZapisKategoriPrzychodow;
        o[Kategorie_Oszczednosci].noweOpisy = &P::ZapisKategoriOszczednosci;

        return o;
    }
};

const TOpisTabeliBazy& OpisTabeliBazy(TTabele tabela) {
    // Built once, on the first call; a value outside 0 to kIloscTabel-1, for example int(tabela)
    // == kIloscTabel, gets Pusta's entry instead of reading past the array.
    static const std::array<TOpisTabeliBazy, kIloscTabel> opisy = TBudowaOpisowBazy::Buduj();
    const int i = int(tabela);
    return opisy[i >= 0 && i < kIloscTabel ? i : int(Pusta)];
}
