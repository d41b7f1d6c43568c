#pragma once
// The in-memory copy of every table of the open data file: one owning list per table, one
// "changed and not saved" flag per list, the column titles of each table, the lookups and sort
// orders the whole program uses, the savings arithmetic and the month, year and sum queries.
//
// Records marked `Usunieto` stay in their lists until the table is saved and reloaded; most
// queries skip them, and those that do not say so below.

#include "collections/Lista.h"
#include "records/Rekordy.h"
#include "records/RekordyPlanowane.h"
#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The one error type of the collections.
class EBladKolekcji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit EBladKolekcji(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
    QString Tekst() const { return QString::fromUtf8(what()); }
};

// Savings category id of the deposits pseudo-category (the summary entry of running deposits).
inline constexpr int kIdKategoriiLokat = -1000;

// A row of the savings table with amounts: entry id, category description, balance ("%.2f").
using TWierszOszczednosci = std::array<QString, 3>;
using TTabDwuwymiarowa = std::vector<TWierszOszczednosci>;
using TIntegerList = QList<int>;
using TListaLat = std::vector<std::uint16_t>;

class TKolekcjeDanych {
public:
    TKolekcjeDanych();
    ~TKolekcjeDanych();
    TKolekcjeDanych(const TKolekcjeDanych&) = delete;
    TKolekcjeDanych& operator=(const TKolekcjeDanych&) = delete;

    // ---- life cycle ----------------------------------------------------------------------
    // Empties every list and the profit map and clears thirteen change flags; the two
    // standing-order flags keep their values.
    void WyczyscKolekcjeDanych();
    // WyczyscKolekcjeDanych, then empties the column titles of all eighteen tables.
    void Clear();

    // ---- lists ---------------------------------------------------------------------------
    TLista<TWydatek>& Wydatki() { return fWydatki; }
    TLista<TPrzychod>& Przychody() { return fPrzychody; }
    TLista<TOszczednosc>& Oszczednosci() { return fOszczednosci; }
    TLista<TKategoriaWydatki>& KategorieWydatki() { return fKategorieWydatki; }
    TLista<TKategoriaPrzychody>& KategoriePrzychody() { return fKategoriePrzychody; }
    TLista<TKategoriaOszczednosci>& KategorieOszczednosci() { return fKategorieOszczednosci; }
    TLista<TOsoba>& Osoby() { return fOsoby; }
    TLista<THistoriaPrzelewu>& HistoriaPrzelewow() { return fHistoriaPrzelewow; }
    TLista<TStanOszczednosci>& StanyOszczednosci() { return fStanyOszczednosci; }
    TLista<TZlecenieStale>& ZleceniaStaleWydatki() { return fZleceniaStaleWydatki; }
    TLista<TZlecenieStale>& ZleceniaStalePrzychody() { return fZleceniaStalePrzychody; }
    // Executions of standing orders of both kinds.
    TLista<TZlecenieStale>& HistoriaZlecenStalych() { return fHistoriaZlecenStalych; }
    TLista<TPlan>& Plany() { return fPlany; }
    TLista<TOgraniczenie>& Ograniczenia() { return fOgraniczenia; }
    TLista<TLokata>& Lokaty() { return fLokaty; }
    TLista<THarmonogramLokatyBankowej>& HarmonogramyLokatBankowych() { return fHarmonogramyLokatBankowych; }

    const TLista<TWydatek>& Wydatki() const { return fWydatki; }
    const TLista<TPrzychod>& Przychody() const { return fPrzychody; }
    const TLista<TOszczednosc>& Oszczednosci() const { return fOszczednosci; }
    const TLista<TKategoriaWydatki>& KategorieWydatki() const { return fKategorieWydatki; }
    const TLista<TKategoriaPrzychody>& KategoriePrzychody() const { return fKategoriePrzychody; }
    const TLista<TKategoriaOszczednosci>& KategorieOszczednosci() const { return fKategorieOszczednosci; }
    const TLista<TOsoba>& Osoby() const { return fOsoby; }
    const TLista<THistoriaPrzelewu>& HistoriaPrzelewow() const { return fHistoriaPrzelewow; }
    const TLista<TStanOszczednosci>& StanyOszczednosci() const { return fStanyOszczednosci; }
    const TLista<TZlecenieStale>& ZleceniaStaleWydatki() const { return fZleceniaStaleWydatki; }
    const TLista<TZlecenieStale>& ZleceniaStalePrzychody() const { return fZleceniaStalePrzychody; }
    const TLista<TZlecenieStale>& HistoriaZlecenStalych() const { return fHistoriaZlecenStalych; }
    const TLista<TPlan>& Plany() const { return fPlany; }
    const TLista<TOgraniczenie>& Ograniczenia() const { return fOgraniczenia; }
    const TLista<TLokata>& Lokaty() const { return fLokaty; }
    const TLista<THarmonogramLokatyBankowej>& HarmonogramyLokatBankowych() const { return fHarmonogramyLokatBankowych; }

    // Calls `f` with the list that holds the rows of `tabela` and returns true; returns false
    // without calling it for a table that has no list of its own (Pusta, PrzychodyIRozchody,
    // GrupyKategorii).  Both standing-order histories live in one list.  This is the one place
    // that maps a table to its record type: a feature that does the same to every table writes
    // a generic lambda instead of another switch.
    template <class F>
    bool NaLiscieTabeli(TTabele tabela, F&& f) {
        return NaLiscie(*this, tabela, f);
    }
    template <class F>
    bool NaLiscieTabeli(TTabele tabela, F&& f) const {
        return NaLiscie(*this, tabela, f);
    }

    // The same for a dictionary (persons or one of the category tables), and for a category
    // table alone: `f` only ever sees those lists, so it may use what only their records have
    // (Opis, Waga, Usuniety).  False, without calling `f`, for any other table.
    template <class F>
    bool NaSlowniku(TTabele tabela, F&& f) {
        return NaLiscieRodzaju<TRodzajListy::Slownik>(*this, tabela, f);
    }
    template <class F>
    bool NaSlowniku(TTabele tabela, F&& f) const {
        return NaLiscieRodzaju<TRodzajListy::Slownik>(*this, tabela, f);
    }
    template <class F>
    bool NaKategoriach(TTabele tabela, F&& f) {
        return NaLiscieRodzaju<TRodzajListy::Kategoria>(*this, tabela, f);
    }
    template <class F>
    bool NaKategoriach(TTabele tabela, F&& f) const {
        return NaLiscieRodzaju<TRodzajListy::Kategoria>(*this, tabela, f);
    }

    // Deposit profits waiting to be entered as incomes: savings category id -> amount.
    QMap<int, double>& ZyskiZLokatDoDodaniaJakoPrzychod() { return fZyskiZLokatDoDodaniaJakoPrzychod; }
    const QMap<int, double>& ZyskiZLokatDoDodaniaJakoPrzychod() const { return fZyskiZLokatDoDodaniaJakoPrzychod; }

    // ---- column titles of the grid tables ----------------------------------------------------
    TTabela& TabelaWydatki() { return fTabele[0]; }
    TTabela& TabelaPrzychody() { return fTabele[1]; }
    TTabela& TabelaOszczednosci() { return fTabele[2]; }
    TTabela& TabelaKategorieWydatki() { return fTabele[3]; }
    TTabela& TabelaKategoriePrzychody() { return fTabele[4]; }
    TTabela& TabelaKategorieOszczednosci() { return fTabele[5]; }
    TTabela& TabelaOsoby() { return fTabele[6]; }
    TTabela& TabelaHistoriaPrzelewowOszczednosci() { return fTabele[7]; }
    TTabela& TabelaStanyOszczednosci() { return fTabele[8]; }
    TTabela& TabelaZleceniaStaleWydatki() { return fTabele[9]; }
    TTabela& TabelaZleceniaStalePrzychody() { return fTabele[10]; }
    TTabela& TabelaHistoriaZlecenStalychWydatki() { return fTabele[11]; }
    TTabela& TabelaHistoriaZlecenStalychPrzychody() { return fTabele[12]; }
    TTabela& TabelaPlany() { return fTabele[13]; }
    TTabela& TabelaOgraniczenia() { return fTabele[14]; }
    TTabela& TabelaLokaty() { return fTabele[15]; }
    TTabela& TabelaHarmonogramyLokatBankowych() { return fTabele[16]; }
    TTabela& TabelaGrupaOszczednosci() { return fTabele[17]; }
    // The titles of a table by its identifier (GrupyKategorii gives TabelaGrupaOszczednosci);
    // nullptr for Pusta and PrzychodyIRozchody.
    TTabela* TabelaDla(TTabele tabela);

    // ---- change flags ------------------------------------------------------------------------
    // Every setting of a flag, and every load of a list (which clears its flag), counts as a
    // change of the data: what the views keep between showings (the rows of a table, its sums)
    // is worked out again when Wersja() moved.
#define KASOMIR_FLAGA_ZMIAN(Nazwa, pole)          \
    bool Nazwa() const { return pole; }           \
    void Set##Nazwa(const bool& v) {              \
        pole = v;                                 \
        fWersja = NowaWersjaDanych();             \
    }
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoWydatki, fZmienionoINiezapisanoWydatki)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoPrzychody, fZmienionoINiezapisanoPrzychody)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoOszczednosci, fZmienionoINiezapisanoOszczednosci)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoKategorieWydatki, fZmienionoINiezapisanoKategorieWydatki)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoKategoriePrzychody, fZmienionoINiezapisanoKategoriePrzychody)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoKategorieOszczednosci, fZmienionoINiezapisanoKategorieOszczednosci)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoOsoby, fZmienionoINiezapisanoOsoby)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoHistoriePrzelewow, fZmienionoINiezapisanoHistoriePrzelewow)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoStanyOszczednosci, fZmienionoINiezapisanoStanyOszczednosci)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoZleceniaStaleWydatki, fZmienionoINiezapisanoZleceniaStaleWydatki)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoZleceniaStalePrzychody, fZmienionoINiezapisanoZleceniaStalePrzychody)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoHistorieZlecenStalych, fZmienionoINiezapisanoHistorieZlecenStalych)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoPlany, fZmienionoINiezapisanoPlany)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoOgraniczenia, fZmienionoINiezapisanoOgraniczenia)
    KASOMIR_FLAGA_ZMIAN(ZmienionoINiezapisanoLokaty, fZmienionoINiezapisanoLokaty)

    // The flag of a table's list by its identifier: both history values share one flag, the
    // deposits and the deposit offers share the deposits flag; Pusta, PrzychodyIRozchody and
    // GrupyKategorii have none (false, and setting does nothing).
#undef KASOMIR_FLAGA_ZMIAN
    bool ZmienionoINiezapisano(TTabele tabela) const;
    void SetZmienionoINiezapisano(TTabele tabela, bool wartosc);
    // A number that changes with every change of the data: the flags above, and every change of
    // a record or of a list's records (ZmienionoRekord, WlasneTypyDanych.h).
    // Both parts only grow, so their sum moves whenever either does.
    std::uint64_t Wersja() const { return fWersja + ZmianyRekordow(); }
    void ZmienionoDane() { fWersja = NowaWersjaDanych(); }

    // ---- content tests ("live" = not marked Usunieto) ----------------------------------------
    // The table's list holds a record not marked deleted (false for a table without a list).
    bool KolekcjaZawieraWpisy(TTabele tabela) const;
    bool KolekcjaZawieraWydatki() const;
    bool KolekcjaZawieraPrzychody() const;
    bool KolekcjaZawieraOszczednosci() const;
    bool KolekcjaZawieraKategorieWydatki() const;
    bool KolekcjaZawieraKategoriePrzychody() const;
    bool KolekcjaZawieraKategorieOszczednosci() const;
    bool KolekcjaZawieraOsoby() const;
    bool KolekcjaZawieraHistoriePrzelewow() const;
    bool KolekcjaZawieraStanyOszczednosci() const;
    bool KolekcjaZawieraHistorieZlecenStalych() const;
    bool KolekcjaZawieraZleceniaStaleWydatki() const;
    bool KolekcjaZawieraZleceniaStalePrzychody() const;
    bool KolekcjaZawieraLokaty() const;
    bool KolekcjaZawieraHarmonogramyLokat() const;
    bool KolekcjaZawieraAktywneLokaty() const;
    bool KolekcjaZawieraOszczednosciZMozliwosciaZaplaty() const;
    bool SaZdefiniowaneOgraniczenia() const;
    bool JestZyskZLokat() const;
    bool KolekcjeKategoriiZawierajaDane() const;
    bool KolekcjeDanychZawierajaDane() const;
    bool KolekcjeZawierajaDane() const;

    // ---- counters ----------------------------------------------------------------------------
    int IloscKategoriOszczednosciZMozliwosciaZaplaty() const;
    int IloscOszczednosciZMozliwosciaZaplaty() const;

    // ---- lookups by id (deleted records are found too; none = nullptr) ------------------------
    TWydatek* PobierzWydatekDlaId(int id) const;
    TPrzychod* PobierzPrzychodDlaId(int id) const;
    TOszczednosc* PobierzOszczednoscDlaId(int id) const;
    TKategoriaWydatki* PobierzKategorieWydatkowDlaId(int id) const;
    TKategoriaPrzychody* PobierzKategoriePrzychodowDlaId(int id) const;
    TKategoriaOszczednosci* PobierzKategorieOszczednosciDlaId(int id) const;
    TOsoba* PobierzOsobeDlaId(int id) const;
    TPlan* PobierzPlanDlaID(int id) const;
    double PobierzKwotePlnuDlaID(int id) const;
    // Expense orders first, then income orders.
    TZlecenieStale* ZwrocZlecenieStalePoID(int id) const;
    int PobierzIDKatOszczednosciDlaOszczednosci(int idOszczednosci) const;
    // The first savings entry of the category, or -1.
    int PobierzIDOszczednosciPoIdKategoriiOszczednosci(int idKategoriiOszczednosci) const;
    // The entry's kind; 1 when the entry is not found.
    int PobierzTypOszczednosciPoID(int id) const;
    // Weight of a category or person; 0 when not found or for another table.
    std::uint32_t PobierzWageKategoriiPoID(int id, TTabele tabela) const;
    bool WydatekPrzychodPochodziOdZlecen(int id, TTabele kolekcja) const;
    QString NazwaPlikuZalacznikaDlaTransakcjii(int id, TTabele kolekcja) const;
    bool TransakcjaMaZalacznik(int id, TTabele kolekcja) const;

    // ---- descriptions --------------------------------------------------------------------------
    QString PobierzOpisKategoriiPoID(int id, TTabele tabela) const;
    int PobierzIDKategoriiPoOpisie(const QString& opis, TTabele tabela) const;
    int PobierzIDOszczednosciPoOpisie(const QString& opis) const;
    // Distinct descriptions for drop-down lists; sorts the category and person lists.  Raises
    // EBladKolekcji for the expense and income tables.
    QStringList PobierzOpisyKategorii(TTabele tabela, bool filtrWidocznosci, bool filtrMoznaZaplacic,
                                      int pomijaneID = -1);
    QStringList PobierzNieuzyteNazwyKategoriiOszczednosci();

    // ---- category operations -------------------------------------------------------------------
    int PobierzDomyslneIDKategorii(TTabele kategoria);
    void ZmienStatusWszystkimKategoriomNaUsuniety(TTabele kategorie);
    void PozostawTylkoJednaDostepnaKategorieWKolekcji(TTabele kolekcja);

    // ---- sort orders (in place; the last tie-break is always Id) ------------------------------
    // Names ending in Malejaco put the earliest date first, those ending in Rosnaco the latest.
    void PosortujWydatki();
    void PosortujPrzychody();
    void PosortujWydatkiPoDacieRosnaco();
    void PosortujPrzychodyPoDacieRosnaco();
    void PosortujWydatkiPoDacieMalejaco();
    void PosortujPrzychodyPoDacieMalejaco();
    void PosortujOszczednosciPoDacieMalejaco();
    void PosortujPlanyPoDacieMalejaco();
    void PosortujZleceniaStalePoDacieDodaniaMalejaco();
    void PosortujHistoriePrzelewowPoDacieMalejaco();
    void PosortujHistoriePrzelewowPoDacieRosnaco();
    void PosortujPlanyPoDacieRosnaco();
    void PosortujStanyOszczednosciPoDacieRosnaco();
    void PosortujWydatkiPoKwocieMalejaco();
    void PosortujPrzychodyPoKwocieMalejaco();
    void PosortujOszczednosciPoKwocieMalejaco();
    void PosortujWydatkiPoKategoriiWydatkowMalejaco();
    void PosortujPrzychodyPoKategoriiPrzychodowMalejaco();
    void PosortujOszczednosci();
    void PosortujKategorieWydatkow();
    void PosortujKategoriePrzychodow();
    void PosortujKategorieOszczednosci();
    void PosortujOsoby();
    void PosortujHarmonogramy();
    void PosortujLokatyPoNazwie();
    void PosortujLokatyPoKwocie();
    void PosortujLokatyPoDacieRozpoczecia();
    void PosortujLokatyPoCzasieTrwania();
    void PosortujLokatyPoDacieZakonczenia();

    // ---- savings arithmetic ------------------------------------------------------------------
    // 1 or -1; raises EBladKolekcji "Nieobsługiwany typ oszczędności !!!" for an unknown kind of
    // a debt entry.
    double ObliczMnoznikDoDodawaniaOdejmowania(int idOszczednosci,
                                               bool dokonujeszPrzelewuMiedzyOszczednosciami) const;
    // Move money into or out of a savings entry.  False, with nothing changed, when no entry has
    // the id or the entry is the read-only deposits summary.  An entry marked Usunieto keeps
    // that state.
    bool DodajDoOszczednosciWartosc(double wartosc, int idOszczednosci,
                                    bool dokonujeszPrzelewuMiedzyOszczednosciami);
    bool OdejmijZOszczednosciWartosc(double wartosc, int idOszczednosci,
                                     bool dokonujeszPrzelewuMiedzyOszczednosciami);
    bool KategoriaOszczednosciMaMozliwoscZaplaty(int idKategoriiOszczednosci) const;
    bool KategoriaOszczednosciMaCharakterDlugu(int idKategoriiOszczednosci) const;
    bool OszczednoscMaMozliwoscZaplaty(int idOszczednosci) const;
    // The savings entries money may be moved through, for drop-down lists: neither the read-only
    // deposits summary nor entries marked Usunieto are offered.  Sorts the savings list.
    TTabDwuwymiarowa UtworzTabliceOszczednosciZKwotami(bool filtrujMozliwoscZaplaty,
                                                       int pominOszczednoscOID = -1);
    static QMap<QString, double> KonwertujTabliceOszczednosciZKwotamiNaSlownik(const TTabDwuwymiarowa& tab);
    // The balance of a savings entry brought to two decimals; 0 when absent.
    double PobierzStanOszczednosciDlaID(int id) const;

    // ---- date and aggregate queries ------------------------------------------------------------
    // Month labels, earliest first; leaves the list sorted earliest first.  rok 0 = all years.
    QStringList PobierzNazwyMiesiecyZKolekcji(TTabele tabela, std::uint16_t rok = 0);
    // Leaves expenses and incomes sorted latest first.
    QStringList PobierzWspolnaListeMiesiecyPrzychodowIWydatkow();
    // Skip records marked Usunieto; the lists are not reordered.
    QStringList PobierzWspolnaListeDatDlaWydatkowIPlanow() const;
    QStringList PobierzWspolnaListeDatDlaPrzychodowIPlanow() const;
    TListaLat PobierzLataZKolekcji(TTabele tabela);
    TDateTime PobierzMaxDateWydatkowWRoku(std::uint16_t rok);
    double ObliczLacznaSumeWKolekcjiDanych(TTabele tabela) const;
    double PobierzNajwiekszaWartoscZKolekcji(TTabele tabela) const;
    double PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele tabela, std::uint16_t rok) const;
    double PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele tabela, const QString& miesiac) const;
    double PobierzNajmniejszaWartoscZKolekcji(TTabele tabela) const;
    bool SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(int idPozycji, TTabele kolekcja) const;
    TIntegerList PobierzListeIDKategorii(TTabele kategoria, bool filtrujMozliwoscZaplaty) const;

    // ---- plans and limits (scheduled/Plany.cpp) ----------------------------------------------
    // Plans not done that are overdue or pending this month, latest first, equal dates by Id
    // (lower first); the list keeps owning them.  Plans marked Usunieto are not skipped.
    std::vector<TPlan*> PobierzPlanowanePlatnosciPoTerminie() const;
    // The first limit (whatever its state) of the category and year, or nullptr.
    TOgraniczenie* PobierzOgraniczenieDlaIDKategoriiWydatku(int idKategoriiWydatku, std::uint16_t rok) const;

    // ---- deposits and offers -------------------------------------------------------------------
    void WyczyscZyskiZLokatBankowych();
    // Every deposit, in list order, whose IloscDniDoZakonczenia is at most `ileDniDoKonca`: those
    // ending soon and those past their end while still active (inactive ones never are).  The
    // deposits stay owned by the list.
    std::vector<TLokata*> PobierzLokatyKonczaceSieLubPoTerminie(std::uint16_t ileDniDoKonca) const;
    bool HarmonogramyLokatBankowychSaZapisane() const;
    bool HarmonogramLokatyBankowejJestWUzyciu(int idHarmonogramLokatyBankowej) const;
    THarmonogramLokatyBankowej* PobierzHarmonogramLokatyBankowejDlaBanikINazwa(const QString& bankNazwaOprocentowanie) const;
    THarmonogramLokatyBankowej* PobierzHarmonogramLokatyBankowejDlaID(int id) const;

private:
    TLista<TWydatek> fWydatki;
    TLista<TPrzychod> fPrzychody;
    TLista<TOszczednosc> fOszczednosci;
    TLista<TKategoriaWydatki> fKategorieWydatki;
    TLista<TKategoriaPrzychody> fKategoriePrzychody;
    TLista<TKategoriaOszczednosci> fKategorieOszczednosci;
    TLista<TOsoba> fOsoby;
    TLista<THistoriaPrzelewu> fHistoriaPrzelewow;
    TLista<TStanOszczednosci> fStanyOszczednosci;
    TLista<TZlecenieStale> fZleceniaStaleWydatki;
    TLista<TZlecenieStale> fZleceniaStalePrzychody;
    TLista<TZlecenieStale> fHistoriaZlecenStalych;
    TLista<TPlan> fPlany;
    TLista<TOgraniczenie> fOgraniczenia;
    TLista<TLokata> fLokaty;
    TLista<THarmonogramLokatyBankowej> fHarmonogramyLokatBankowych;

    QMap<int, double> fZyskiZLokatDoDodaniaJakoPrzychod;
    std::array<TTabela, 18> fTabele;

    // Numbers are never repeated in the process, also between two data files.
    static std::uint64_t NowaWersjaDanych();
    std::uint64_t fWersja = NowaWersjaDanych();
    bool fZmienionoINiezapisanoWydatki = false;
    bool fZmienionoINiezapisanoPrzychody = false;
    bool fZmienionoINiezapisanoOszczednosci = false;
    bool fZmienionoINiezapisanoKategorieWydatki = false;
    bool fZmienionoINiezapisanoKategoriePrzychody = false;
    bool fZmienionoINiezapisanoKategorieOszczednosci = false;
    bool fZmienionoINiezapisanoOsoby = false;
    bool fZmienionoINiezapisanoHistoriePrzelewow = false;
    bool fZmienionoINiezapisanoStanyOszczednosci = false;
    bool fZmienionoINiezapisanoZleceniaStaleWydatki = false;
    bool fZmienionoINiezapisanoZleceniaStalePrzychody = false;
    bool fZmienionoINiezapisanoHistorieZlecenStalych = false;
    bool fZmienionoINiezapisanoPlany = false;
    bool fZmienionoINiezapisanoOgraniczenia = false;
    bool fZmienionoINiezapisanoLokaty = false;

    bool PrzesunWartosc(double wartosc, int idOszczednosci, bool przelew, bool dodaj);

    template <class R>
    static constexpr bool JestKategoria = std::is_same_v<R, TKategoriaWydatki> ||
                                          std::is_same_v<R, TKategoriaPrzychody> ||
                                          std::is_same_v<R, TKategoriaOszczednosci>;
    template <class R>
    static constexpr bool JestSlownikiem = JestKategoria<R> || std::is_same_v<R, TOsoba>;

    enum class TRodzajListy { Slownik, Kategoria };
    template <TRodzajListy rodzaj, class K, class F>
    static bool NaLiscieRodzaju(K& k, TTabele tabela, F& f) {
        bool jest = false;
        auto tylkoRodzaj = [&](auto& lista) {
            using R = std::remove_pointer_t<decltype(lista[0])>;
            if constexpr (rodzaj == TRodzajListy::Kategoria ? JestKategoria<R> : JestSlownikiem<R>) {
                f(lista);
                jest = true;
            }
        };
        NaLiscie(k, tabela, tylkoRodzaj);
        return jest;
    }

    template <class K, class F>
    static bool NaLiscie(K& k, TTabele tabela, F& f) {
        // The one map from a table to its list: the lists' record types differ, so it cannot be
        // a field of the table descriptions.
        switch (tabela) {
            case TTabele::Wydatki: f(k.fWydatki); return true;
            case TTabele::Przychody: f(k.fPrzychody); return true;
            case TTabele::Oszczednosci: f(k.fOszczednosci); return true;
            case TTabele::Osoby: f(k.fOsoby); return true;
            case TTabele::Kategorie_Wydatki: f(k.fKategorieWydatki); return true;
            case TTabele::Kategorie_Przychody: f(k.fKategoriePrzychody); return true;
            case TTabele::Kategorie_Oszczednosci: f(k.fKategorieOszczednosci); return true;
            case TTabele::HistoriaPrzelewow: f(k.fHistoriaPrzelewow); return true;
            case TTabele::ZleceniaStaleWydatki: f(k.fZleceniaStaleWydatki); return true;
            case TTabele::ZleceniaStalePrzychody: f(k.fZleceniaStalePrzychody); return true;
            case TTabele::HistoriaZlecenStalychWydatki:
            case TTabele::HistoriaZlecenStalychPrzychody: f(k.fHistoriaZlecenStalych); return true;
            case TTabele::StanyOszczednosci: f(k.fStanyOszczednosci); return true;
            case TTabele::Plany: f(k.fPlany); return true;
            case TTabele::Ograniczenia: f(k.fOgraniczenia); return true;
            case TTabele::Lokaty: f(k.fLokaty); return true;
            case TTabele::HarmonogramyLokatBankowych: f(k.fHarmonogramyLokatBankowych); return true;
            case TTabele::Pusta:
            case TTabele::PrzychodyIRozchody:
            case TTabele::GrupyKategorii: return false;
        }
        return false;
    }

    // The table descriptions point at the unsaved flags above.
    friend struct TBudowaOpisowTabel;
};
