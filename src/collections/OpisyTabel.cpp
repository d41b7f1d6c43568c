#include "collections/OpisyTabel.h"

#include "collections/KolekcjeDanych.h"

#include <initializer_list>

// Takes the addresses of the collections' private flags, which the descriptions point at.
struct TBudowaOpisowTabel {
    using K = TKolekcjeDanych;
    static std::array<TOpisTabeli, kIloscTabel> Buduj() {
        // The ribbon pages, as numbered by the ribbon: 1 expenses, 2 incomes, 3 savings,
        // 4 persons, 5 analysis, 6 tools.
        constexpr int W = 1, P = 2, O = 3, OS = 4, A = 5, N = 6, BRAK = -1;
        // clang-format off
        std::array<TOpisTabeli, kIloscTabel> o = {{
            // tabela, nazwa, caption, kolumny, flaga, naglowek,
            //   pilnowana, edycjaWKomorkach, polaWyboru, slownik, importowalna, eksportowalna, widokSurowy,
            //   przyciskZapisz, pozycjaZapisz, przyciskPokaz, stronaWstazki
            {Wydatki, "Wydatki", "Wydatki", 0, &K::fZmienionoINiezapisanoWydatki, "  Wydatki",
             true, true, false, false, true, true, true, "btn_Wydatki_Zapisz", nullptr, "btn_Wydatki", W},
            {Przychody, "Przychody", "Przychody", 1, &K::fZmienionoINiezapisanoPrzychody, "  Przychody",
             true, true, false, false, true, true, true, "btn_Przychody_Zapisz", nullptr, "btn_Przychody", P},
            {Oszczednosci, "Oszczednosci", "Oszczędności", 2, &K::fZmienionoINiezapisanoOszczednosci, "  Oszczędności",
             true, true, false, false, true, true, true, "btn_Oszczednosci_Zapisz", nullptr, "btn_Oszczednosci", O},
            {Osoby, "Osoby", "Osoby", 6, &K::fZmienionoINiezapisanoOsoby, "  Osoby",
             true, true, true, true, true, true, true, "btn_Osoby_Zapisz", nullptr, nullptr, OS},
            {Kategorie_Wydatki, "KategorieWydatkow", "Kategorie wydatków", 3, &K::fZmienionoINiezapisanoKategorieWydatki, "  Wydatki - kategorie",
             true, true, true, true, true, true, true, "btn_Kategorie_Wydatki_Zapisz", nullptr, nullptr, W},
            {Kategorie_Przychody, "KategoriePrzychodow", "Kategorie przychodów", 4, &K::fZmienionoINiezapisanoKategoriePrzychody, "  Przychody - kategorie",
             true, true, true, true, true, true, true, "btn_Kategorie_Przychody_Zapisz", nullptr, nullptr, P},
            {Kategorie_Oszczednosci, "KategorieOszczednosci", "Kategorie oszczędności", 5, &K::fZmienionoINiezapisanoKategorieOszczednosci, "  Oszczędności - kategorie",
             true, true, true, true, true, true, true, "btn_Kategorie_Oszczednosci_Zapisz", nullptr, nullptr, O},
            // No table: the grid shows an analysis, a tool or a report.
            {Pusta, "", "", -1, nullptr, "",
             false, false, false, false, false, false, false, nullptr, nullptr, nullptr, BRAK},
            // The history of transfers has no export file name of its own.
            {HistoriaPrzelewow, "HistoriaPrzelewow", "Historia przelewów oszczędności", 7, &K::fZmienionoINiezapisanoHistoriePrzelewow, "  Historia przelewów oszczędności",
             true, false, false, false, false, false, true, nullptr, nullptr, nullptr, A},
            // Both kinds of standing orders are stored in one table.
            {ZleceniaStaleWydatki, "ZleceniaStale", "Zlecenia stałe - wydatki", 9, &K::fZmienionoINiezapisanoZleceniaStaleWydatki, "  Wydatki - zlecenia stałe",
             true, false, true, false, false, true, true, nullptr, "item_ZapiszZleceniaStaleWydatki", nullptr, W},
            {ZleceniaStalePrzychody, "ZleceniaStale", "Zlecenia stałe - przychody", 10, &K::fZmienionoINiezapisanoZleceniaStalePrzychody, "  Przychody - zlecenia stałe",
             true, false, true, false, false, true, true, nullptr, "item_ZapiszZleceniaStalePrzychody", nullptr, P},
            // Executions of both kinds share one table, one list and one flag.
            {HistoriaZlecenStalychWydatki, "HistoriaZlecenStalych", "Historia zleceń stałych - wydatki", 11, &K::fZmienionoINiezapisanoHistorieZlecenStalych, "  Wydatki - historia zleceń stałych",
             true, false, false, false, false, true, true, nullptr, nullptr, nullptr, A},
            {HistoriaZlecenStalychPrzychody, "HistoriaZlecenStalych", "Historia zleceń stałych - przychody", 12, &K::fZmienionoINiezapisanoHistorieZlecenStalych, "  Przychody - historia zleceń stałych",
             true, false, false, false, false, true, true, nullptr, nullptr, nullptr, A},
            {StanyOszczednosci, "StanOszczednosci", "Stany oszczędności", 8, &K::fZmienionoINiezapisanoStanyOszczednosci, "  Stany oszczędności",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, BRAK},
            // Incomes and expenses together: a view, never stored; its export file has a caption
            // of its own ("Przychody i rozchody").
            {PrzychodyIRozchody, "", "", -1, nullptr, "  Przychody i rozchody",
             false, false, false, false, false, true, false, nullptr, nullptr, nullptr, BRAK},
            {Plany, "Plany", "Plany", 13, &K::fZmienionoINiezapisanoPlany, "",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, N},
            {Ograniczenia, "Ograniczenia", "Ograniczenia", 14, &K::fZmienionoINiezapisanoOgraniczenia, "",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, N},
            // A deposit and its schedule are saved together: one flag for both.
            {Lokaty, "Lokaty", "Lokaty", 15, &K::fZmienionoINiezapisanoLokaty, "",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, BRAK},
            {HarmonogramyLokatBankowych, "HarmonogramyLokat", "Lokaty bankowe", 16, &K::fZmienionoINiezapisanoLokaty, "",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, BRAK},
            // Groups of categories are written only by their own editor: no flag.
            {GrupyKategorii, "GrupyKategorii", "Grupy kategorii", 17, nullptr, "",
             false, false, false, false, false, true, true, nullptr, nullptr, nullptr, BRAK},
        }};
        // clang-format on
        auto dla = [&o](std::initializer_list<TTabele> tabele, auto pole, auto wartosc) {
            for (TTabele t : tabele) o[t].*pole = wartosc;
        };
        const auto slowniki = {Osoby, Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci};
        dla(slowniki, &TOpisTabeli::wskazywana, true);
        dla({ZleceniaStaleWydatki, ZleceniaStalePrzychody, HarmonogramyLokatBankowych}, &TOpisTabeli::wskazywana, true);
        dla(slowniki, &TOpisTabeli::wybieranaPoOpisie, true);
        dla({HarmonogramyLokatBankowych}, &TOpisTabeli::wybieranaPoOpisie, true);
        dla(slowniki, &TOpisTabeli::wListachWyboru, true);
        dla({ZleceniaStaleWydatki, ZleceniaStalePrzychody, Plany, Lokaty, HarmonogramyLokatBankowych},
            &TOpisTabeli::wListachWyboru, true);
        dla({Osoby}, &TOpisTabeli::opisBezWielkosciLiter, true);

        o[Osoby].porzadekListy = &K::PosortujOsoby;
        o[Kategorie_Wydatki].porzadekListy = &K::PosortujKategorieWydatkow;
        o[Kategorie_Przychody].porzadekListy = &K::PosortujKategoriePrzychodow;
        o[Kategorie_Oszczednosci].porzadekListy = &K::PosortujKategorieOszczednosci;
        o[HarmonogramyLokatBankowych].porzadekListy = &K::PosortujHarmonogramy;

        o[Wydatki].porzadekDat = &K::PosortujWydatkiPoDacieMalejaco;
        o[Przychody].porzadekDat = &K::PosortujPrzychodyPoDacieMalejaco;
        o[Oszczednosci].porzadekDat = &K::PosortujOszczednosciPoDacieMalejaco;
        o[Plany].porzadekDat = &K::PosortujPlanyPoDacieMalejaco;

        // Entries, transfers and standing orders move money into or out of savings entries.
        dla({Wydatki, Przychody, Oszczednosci, HistoriaPrzelewow, ZleceniaStaleWydatki, ZleceniaStalePrzychody},
            &TOpisTabeli::zmieniaStanOszczednosci, true);
        // An entry, its savings entry and its order's execution may change in one edit.
        dla({Wydatki, Przychody, Oszczednosci, HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody},
            &TOpisTabeli::zapisRazem, true);

        o[Osoby].kolumnaWidocznosci = 8;
        dla({Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci}, &TOpisTabeli::kolumnaWidocznosci, 3);
        dla({ZleceniaStaleWydatki, ZleceniaStalePrzychody}, &TOpisTabeli::kolumnaWidocznosci, 8);

        // The status bar while the grid shows the table.
        using Pasek = TOpisTabeli::TPasek;
        dla({Wydatki, Przychody}, &TOpisTabeli::pasek, Pasek::SumaWpisow);
        dla({Oszczednosci}, &TOpisTabeli::pasek, Pasek::SumaOszczednosci);
        dla({Osoby}, &TOpisTabeli::pasek, Pasek::LiczbaPozycji);
        dla({Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci}, &TOpisTabeli::pasek, Pasek::LiczbaKategorii);
        dla({HistoriaPrzelewow}, &TOpisTabeli::pasek, Pasek::SumaPrzelewow);
        dla({ZleceniaStaleWydatki, ZleceniaStalePrzychody}, &TOpisTabeli::pasek, Pasek::AktywneZlecenia);
        dla({Wydatki, Przychody, Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci,
             HistoriaPrzelewow, ZleceniaStaleWydatki, ZleceniaStalePrzychody, HistoriaZlecenStalychWydatki,
             HistoriaZlecenStalychPrzychody, StanyOszczednosci},
            &TOpisTabeli::pasekZmian, true);

        dla({Wydatki, Przychody, HistoriaPrzelewow, HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody,
             StanyOszczednosci, Plany},
            &TOpisTabeli::odczyt, " ORDER BY \"Data\", \"Id\";");
        o[Osoby].odczyt = " ORDER BY \"Waga\", \"Imie\" || \"Nazwisko\", \"Id\";";
        dla({Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci}, &TOpisTabeli::odczyt,
            " ORDER BY \"Waga\", \"Opis\", \"Id\";");
        o[ZleceniaStaleWydatki].odczyt = " WHERE \"TypZleceniaStalego\"=0 ORDER BY \"Id\";";
        o[ZleceniaStalePrzychody].odczyt = " WHERE \"TypZleceniaStalego\"=1 ORDER BY \"Id\";";
        dla({Ograniczenia, Lokaty, HarmonogramyLokatBankowych, GrupyKategorii}, &TOpisTabeli::odczyt, " ORDER BY \"Id\";");
        return o;
    }
};

QString TOpisTabeli::RdzenPrzyciskow() const {
    QString p = QString::fromUtf8(przyciskZapisz ? przyciskZapisz : "");
    return p.endsWith(QStringLiteral("_Zapisz")) ? p.chopped(7) : QString();
}

const std::array<TOpisTabeli, kIloscTabel>& OpisyTabel() {
    static const std::array<TOpisTabeli, kIloscTabel> opisy = [] {
        auto o = TBudowaOpisowTabel::Buduj();
        // The array is indexed by the enumeration: a line out of place would describe the wrong
        // table everywhere at once.
        for (int i = 0; i < kIloscTabel; ++i)
            if (int(o[i].tabela) != i) std::abort();
        return o;
    }();
    return opisy;
}

const TOpisTabeli& OpisTabeli(TTabele tabela) {
    const int i = int(tabela);
    return OpisyTabel()[i >= 0 && i < kIloscTabel ? i : int(Pusta)];
}
