// The table descriptions against the data file and the collections they describe: a wrong
// storage name, a flag pointing at another table's flag or a visitor handing out the wrong list
// would mislead every feature that reads them at once.

#include "BazaTestowa.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/OpisyBazy.h"

#include <set>

using namespace bazatestowa;

namespace {

class OpisyTabel : public TTestBazy {};

// Every stored table's name is a table of a new data file, and the view of incomes and
// expenses and the empty grid have none.
TEST_F(OpisyTabel, NazwyToTabelePliku) {
    auto db = Otworz();
    db.reset();
    TSurowaBaza b(Sciezka());
    const QStringList tabele = b.Wiersze(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    for (const TOpisTabeli& o : ::OpisyTabel()) {
        SCOPED_TRACE(int(o.tabela));
        if (o.tabela == Pusta || o.tabela == PrzychodyIRozchody) {
            EXPECT_TRUE(o.Nazwa().isEmpty());
            EXPECT_FALSE(o.widokSurowy);
            continue;
        }
        EXPECT_TRUE(tabele.contains(o.Nazwa())) << o.nazwa;
        EXPECT_FALSE(o.Caption().isEmpty());
    }
}

// Setting one table's flag shows on that table and on the tables that share its list, and on
// no other.
TEST_F(OpisyTabel, FlagaNalezyDoSwojejTabeli) {
    const std::set<std::set<TTabele>> wspolne = {
        {HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody}, {Lokaty, HarmonogramyLokatBankowych}};
    auto dzieli = [&](TTabele a, TTabele b) {
        if (a == b) return true;
        for (const auto& s : wspolne)
            if (s.count(a) && s.count(b)) return true;
        return false;
    };
    for (const TOpisTabeli& o : ::OpisyTabel()) {
        TKolekcjeDanych k;
        k.SetZmienionoINiezapisano(o.tabela, true);
        for (const TOpisTabeli& inna : ::OpisyTabel()) {
            const bool oczekiwana = o.flaga && inna.flaga && dzieli(o.tabela, inna.tabela);
            EXPECT_EQ(k.ZmienionoINiezapisano(inna.tabela), oczekiwana)
                << "set " << int(o.tabela) << ", read " << int(inna.tabela);
        }
    }
}

// The visitor hands out the list the table's rows live in: a record added to a table's own list
// is found through it, and the column titles are the table's own.
TEST_F(OpisyTabel, ListaIKolumnyTabeli) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    std::set<const void*> listy;
    for (const TOpisTabeli& o : ::OpisyTabel()) {
        const void* adres = nullptr;
        const bool ma = k.NaLiscieTabeli(o.tabela, [&](auto& lista) { adres = &lista; });
        EXPECT_EQ(ma, o.tabela != Pusta && o.tabela != PrzychodyIRozchody && o.tabela != GrupyKategorii)
            << int(o.tabela);
        if (ma) listy.insert(adres);
        EXPECT_EQ(k.TabelaDla(o.tabela) != nullptr, o.kolumny >= 0) << int(o.tabela);
    }
    // Sixteen lists, the two histories of standing orders sharing one.
    EXPECT_EQ(listy.size(), 16u);
    const void* wydatki = nullptr;
    k.NaLiscieTabeli(Wydatki, [&](auto& lista) { wydatki = &lista; });
    EXPECT_EQ(wydatki, &k.Wydatki());
    const void* historia = nullptr;
    k.NaLiscieTabeli(HistoriaZlecenStalychPrzychody, [&](auto& lista) { historia = &lista; });
    EXPECT_EQ(historia, &k.HistoriaZlecenStalych());
    EXPECT_EQ(k.TabelaDla(Osoby), &k.TabelaOsoby());
    EXPECT_EQ(k.TabelaDla(GrupyKategorii), &k.TabelaGrupaOszczednosci());
}

// The storage's descriptions cover exactly the tables with a list: each is read back and written
// by code of its own, a dictionary keeps the texts of the rows a save adds, the spare copies are
// of lists, and every stored table's read statement runs on a new file.
TEST_F(OpisyTabel, OpisBazyKazdejListy) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    auto maListe = [&k](TTabele t) { return k.NaLiscieTabeli(t, [](auto&) {}); };
    for (const TOpisTabeli& o : ::OpisyTabel()) {
        SCOPED_TRACE(int(o.tabela));
        const TOpisTabeliBazy& b = OpisTabeliBazy(o.tabela);
        EXPECT_EQ(b.tabela, o.tabela);
        EXPECT_EQ(b.wczytaj != nullptr, maListe(o.tabela));
        EXPECT_EQ(b.zapisz != nullptr, maListe(o.tabela));
        EXPECT_EQ(b.noweOpisy != nullptr, o.slownik);
        for (TTabele t : b.zapas) EXPECT_TRUE(maListe(t)) << int(t);
        if (!o.Nazwa().isEmpty()) {
            EXPECT_NO_THROW(db->PobierzDaneZTabeli(o.tabela));
        }
    }
}

// The file names of the export follow the descriptions: the history of transfers and the empty
// grid have none, the view of incomes and expenses its own caption.
TEST_F(OpisyTabel, NazwyPlikowEksportu) {
    TPlikiDB pliki(Sciezka());
    EXPECT_EQ(pliki.WygenerujNazwePlikuDoExportu(Wydatki, QStringLiteral("csv")),
              QStringLiteral("Wydatki_2014-09-16_08-05-00.csv"));
    EXPECT_EQ(pliki.WygenerujNazwePlikuDoExportu(PrzychodyIRozchody, QStringLiteral("txt")),
              QStringLiteral("Przychody i rozchody_2014-09-16_08-05-00.txt"));
    EXPECT_TRUE(pliki.WygenerujNazwePlikuDoExportu(HistoriaPrzelewow, QStringLiteral("csv")).isEmpty());
    EXPECT_TRUE(pliki.WygenerujNazwePlikuDoExportu(Pusta, QStringLiteral("csv")).isEmpty());
    EXPECT_EQ(pliki.PobierzNazweTabeli(ZleceniaStalePrzychody), QStringLiteral("ZleceniaStale"));
    EXPECT_EQ(pliki.PobierzCaptionTabeli(HarmonogramyLokatBankowych), QStringLiteral("Lokaty bankowe"));
}

}  // namespace
