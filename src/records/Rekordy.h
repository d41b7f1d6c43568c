/*
 * Each record keeps its fields private behind property accessors, and its Clear resets it to the
 * defaults. TWydatek and TPrzychod hold their comment (and the attachment of TWydatek) through
 * TTekstWspolny, a counted pointer to a text that never changes. Their text setters skip an equal
 * value and otherwise call ZmienionoRekord. TOszczednosc reports no changes while its
 * deposit-table flag is set. TTabela owns its title list alone, copies it deeply, and may drop it.
 */
#pragma once
// Records of the main tables: expenses, incomes, savings entries, transfers, savings snapshots,
// persons, the three category kinds, and the column-title holder of a grid table.
//
// Records are plain value holders.  Creation without arguments takes the defaults (the date is
// "now" of the program clock); creation with arguments stores each argument as given.

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

// The default weight that Clear gives persons and all three category kinds; the value equals the
// largest signed 32-bit int.
inline constexpr std::uint32_t kWagaDomyslna = 2147483647u;

// Month label and year of a record date.
QString MiesiacRekordu(TDateTime data);

// A text of a record that many records share or leave empty (a comment, an attachment): one
// pointer in the record to a counted text that is never changed once made.  Copies of a record,
// and the records a load finds with equal comments, point at one text; a record given another
// text gets a new one.  Null and empty stay apart, as they do for QString.
class TTekstWspolny {
public:
    // No node at all: Tekst gives a null QString and Ref the shared empty one.
    TTekstWspolny() = default;
    // Only a null QString maps to no node; an empty but non-null text gets a node, which keeps
    // null and empty apart. Each construction makes its own node even for equal text, so sharing
    // comes only from copies.
    explicit TTekstWspolny(const QString& t) : f(t.isNull() ? nullptr : new TWezel(t)) {}
    // A relaxed increment is enough here: the source already holds a reference, so the node cannot
    // be freed during the copy.
    TTekstWspolny(const TTekstWspolny& o) noexcept : f(o.f) {
        if (f) f->licznik.fetch_add(1, std::memory_order_relaxed);
    }
    // Takes over the pointer without touching the count; the source is left null.
    TTekstWspolny(TTekstWspolny&& o) noexcept : f(std::exchange(o.f, nullptr)) {}
    // Copy-and-swap: the by-value parameter is built by copy or move, and the old node is released
    // when that parameter dies. Self-assignment therefore needs no check.
    TTekstWspolny& operator=(TTekstWspolny o) noexcept {
        std::swap(f, o.f);
        return *this;
    }
    // The acq_rel decrement makes every earlier use by other owners visible before the last owner,
    // the one that sees the count fall from 1, deletes the node.
    ~TTekstWspolny() {
        if (f && f->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1) delete f;
    }

    // Returns a QString value; Ref avoids even that.
    QString Tekst() const { return f ? f->tekst : QString(); }
    // The text without a copy (for walks over a million records: no count goes up and down).
    const QString& Ref() const {
        // A function-local static, so a null pointer still yields a reference that outlives the
        // call. Any other reference is valid only while this record keeps its node.
        static const QString kBrak;
        return f ? f->tekst : kBrak;
    }
    // Whether both point at one text (not merely equal ones).
    bool TenSam(const TTekstWspolny& o) const { return f == o.f; }

private:
    // The count starts at 1 for the owner that created the node. The text is const, so every
    // sharer sees the same text for the node's whole life.
    struct TWezel {
        explicit TWezel(const QString& t) : tekst(t) {}
        std::atomic<int> licznik{1};
        const QString tekst;
    };
    TWezel* f = nullptr;
};

// A million expenses are held in memory at once, so the fields are laid out without holes and
// the texts are pointers: 56 bytes, the allocator's 64-byte size class (112 with QStrings).
class TWydatek {
public:
    // Clear assigns a temporary built by the full constructor, so the defaults live in one place.
    TWydatek() { Clear(); }
    TWydatek(int aId, int aIdKategoriaWydatki, double aIle, int aIdKategoriaOszczednosci,
             TDateTime aData, int aIdOsoba, const QString& aOpis, TTypModyfikacji aModyfikacja,
             const QString& aZalacznik, bool aZlecenieStale)
        : fId(aId), fIdKategoriaWydatki(aIdKategoriaWydatki), fIdKategoriaOszczednosci(aIdKategoriaOszczednosci),
          fIdOsoba(aIdOsoba), fIle_(aIle), fData(aData), fKomentarz(aOpis), fZalacznik(aZalacznik),
          fZlecenieStale(aZlecenieStale), fZmiany(aModyfikacja) {}
    ~TWydatek() = default;

    // Defaults: every id -1, amount 0, date now, null comment and attachment, BezZmian, no
    // standing order.
    void Clear() { *this = TWydatek(-1, -1, 0.0, -1, TDateTime::Teraz(), -1, {}, BezZmian, {}, false); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(int, IdKategoriaWydatki, fIdKategoriaWydatki)
    KASOMIR_WLASCIWOSC(double, Ile, fIle_)
    KASOMIR_WLASCIWOSC(int, IdKategoriaOszczednosci, fIdKategoriaOszczednosci)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(int, IdOsoba, fIdOsoba)
    QString Komentarz() const { return fKomentarz.Tekst(); }
    // QString equality treats null and empty as equal, so setting an empty text on a null comment
    // returns early and the comment stays null. A different text gets a fresh node, which unshares
    // this record from the others.
    void SetKomentarz(const QString& v) {
        if (Komentarz() == v) return;
        fKomentarz = TTekstWspolny(v);
        ZmienionoRekord();
    }
    // The comment as a text shared with other records (loading hands out equal ones so).
    void SetKomentarzWspolny(const TTekstWspolny& v) {
        fKomentarz = v;
        ZmienionoRekord();
    }
    // Compare these with TenSam to tell shared comments from merely equal ones.
    const TTekstWspolny& KomentarzWspolny() const { return fKomentarz; }
    const TTekstWspolny& ZalacznikWspolny() const { return fZalacznik; }
    KASOMIR_WLASCIWOSC(bool, ZlecenieStale, fZlecenieStale)
    QString Zalacznik() const { return fZalacznik.Tekst(); }
    // Same rule as SetKomentarz: equal text (null equal to empty) changes nothing.
    void SetZalacznik(const QString& v) {
        if (Zalacznik() == v) return;
        fZalacznik = TTekstWspolny(v);
        ZmienionoRekord();
    }
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    QString Miesiac() const { return MiesiacRekordu(fData); }
    int Rok() const { return fData.Rok(); }
    TDateTime Dzien() const { return fData.Dzien(); }

private:
    // Four ints fill 16 bytes, so the double after them starts aligned with no padding.
    int fId;
    int fIdKategoriaWydatki;
    int fIdKategoriaOszczednosci;
    int fIdOsoba;
    double fIle_;
    TDateTime fData;
    TTekstWspolny fKomentarz;
    TTekstWspolny fZalacznik;
    bool fZlecenieStale;
    TTypModyfikacji fZmiany;
};

// An income: the shape of TWydatek without the attachment.
class TPrzychod {
public:
    TPrzychod() { Clear(); }
    TPrzychod(int aId, int aIdKategoriaPrzychody, double aIle, int aIdKategoriaOszczednosci,
              TDateTime aData, int aIdOsoba, const QString& aOpis, TTypModyfikacji aModyfikacja,
              bool aZlecenieStale)
        : fId(aId), fIdKategoriaPrzychody(aIdKategoriaPrzychody), fIdKategoriaOszczednosci(aIdKategoriaOszczednosci),
          fIdOsoba(aIdOsoba), fIle_(aIle), fData(aData), fKomentarz(aOpis), fZlecenieStale(aZlecenieStale),
          fZmiany(aModyfikacja) {}

    // Defaults as for TWydatek: ids -1, amount 0, date now, null comment.
    void Clear() { *this = TPrzychod(-1, -1, 0.0, -1, TDateTime::Teraz(), -1, {}, BezZmian, false); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(int, IdKategoriaPrzychody, fIdKategoriaPrzychody)
    KASOMIR_WLASCIWOSC(double, Ile, fIle_)
    KASOMIR_WLASCIWOSC(int, IdKategoriaOszczednosci, fIdKategoriaOszczednosci)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(int, IdOsoba, fIdOsoba)
    QString Komentarz() const { return fKomentarz.Tekst(); }
    void SetKomentarz(const QString& v) {
        if (Komentarz() == v) return;
        fKomentarz = TTekstWspolny(v);
        ZmienionoRekord();
    }
    // Like the expense setter, it calls ZmienionoRekord on every call.
    void SetKomentarzWspolny(const TTekstWspolny& v) {
        fKomentarz = v;
        ZmienionoRekord();
    }
    const TTekstWspolny& KomentarzWspolny() const { return fKomentarz; }
    KASOMIR_WLASCIWOSC(bool, ZlecenieStale, fZlecenieStale)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    QString Miesiac() const { return MiesiacRekordu(fData); }
    int Rok() const { return fData.Rok(); }

private:
    // Laid out as TWydatek: 48 bytes.
    int fId;
    int fIdKategoriaPrzychody;
    int fIdKategoriaOszczednosci;
    int fIdOsoba;
    double fIle_;
    TDateTime fData;
    TTekstWspolny fKomentarz;
    bool fZlecenieStale;
    TTypModyfikacji fZmiany;
};

// A savings entry; its comment is a plain QString, not a shared one.
class TOszczednosc {
public:
    TOszczednosc() { Clear(); }
    // The weight and the deposit-table flag are not constructor arguments: they start at 0 and
    // false, so a read-only entry must be marked with its setter after construction.
    TOszczednosc(int aId, int aIdKategoriaOszczednosci, double aIle, TDateTime aData,
                 const QString& aKomentarz, TTypOszczednosci aTyp, TTypModyfikacji aModyfikacja)
        : fId(aId), fIdKategoriaOszczednosci(aIdKategoriaOszczednosci), fIle_(aIle), fData(aData),
          fKomentarz(aKomentarz), fWagaIdKatOszczednosci(0), fOszczednoscZTabeliLokaty(false),
          fTypOszczednosci(aTyp), fZmiany(aModyfikacja) {}

    // A cleared entry gets the type toZwiekszenieDlugu.
    void Clear() {
        *this = TOszczednosc(-1, -1, 0.0, TDateTime::Teraz(), {}, toZwiekszenieDlugu, BezZmian);
    }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(int, IdKategoriaOszczednosci, fIdKategoriaOszczednosci)
    KASOMIR_WLASCIWOSC(double, Ile, fIle_)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(QString, Komentarz, fKomentarz)
    KASOMIR_WLASCIWOSC(std::uint32_t, WagaIdKatOszczednosci, fWagaIdKatOszczednosci)
    KASOMIR_WLASCIWOSC(bool, OszczednoscZTabeliLokaty, fOszczednoscZTabeliLokaty)
    KASOMIR_WLASCIWOSC(TTypOszczednosci, TypOszczednosci, fTypOszczednosci)

    // A read-only entry (the deposits summary) is never saved: it always reports BezZmian.
    TTypModyfikacji Zmiany() const { return IsReadOnly() ? BezZmian : fZmiany; }
    // Compares the stored fZmiany, not Zmiany(). On a read-only entry a change is still stored and
    // reported through ZmienionoRekord, though Zmiany() keeps returning BezZmian. ZmienionoRekord
    // runs while the old value is still in place.
    void SetZmiany(TTypModyfikacji v) {
        if (fZmiany != v) ZmienionoRekord();
        fZmiany = v;
    }
    bool IsReadOnly() const { return fOszczednoscZTabeliLokaty; }

    QString Miesiac() const { return MiesiacRekordu(fData); }
    int Rok() const { return fData.Rok(); }

private:
    int fId;
    int fIdKategoriaOszczednosci;
    double fIle_;
    TDateTime fData;
    QString fKomentarz;
    std::uint32_t fWagaIdKatOszczednosci;
    bool fOszczednoscZTabeliLokaty;
    TTypOszczednosci fTypOszczednosci;
    TTypModyfikacji fZmiany;
};

// Links two savings category ids, FROM and TO, with an amount; the Ile accessors read and write
// fKwota.
class THistoriaPrzelewu {
public:
    THistoriaPrzelewu() { Clear(); }
    THistoriaPrzelewu(int id, double ile, int idKategoriaOszczednosciFROM,
                      int idKategoriaOszczednosciTO, TDateTime data, const QString& komentarz,
                      TTypModyfikacji modyfikacja)
        : fId(id), fKwota(ile), fIdKategoriaOszczednosciFROM(idKategoriaOszczednosciFROM),
          fIdKategoriaOszczednosciTO(idKategoriaOszczednosciTO), fData(data), fKomentarz(komentarz),
          fZmiany(modyfikacja) {}

    // Both category ids start at -1.
    void Clear() { *this = THistoriaPrzelewu(-1, 0.0, -1, -1, TDateTime::Teraz(), {}, BezZmian); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(double, Ile, fKwota)
    KASOMIR_WLASCIWOSC(int, IdKategoriaOszczednosciFROM, fIdKategoriaOszczednosciFROM)
    KASOMIR_WLASCIWOSC(int, IdKategoriaOszczednosciTO, fIdKategoriaOszczednosciTO)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(QString, Komentarz, fKomentarz)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    QString Miesiac() const { return MiesiacRekordu(fData); }

private:
    int fId;
    double fKwota;
    int fIdKategoriaOszczednosciFROM;
    int fIdKategoriaOszczednosciTO;
    TDateTime fData;
    QString fKomentarz;
    TTypModyfikacji fZmiany;
};

// A balance with its date.
class TStanOszczednosci {
public:
    TStanOszczednosci() { Clear(); }
    TStanOszczednosci(int aId, double aStan, TDateTime aData, TTypModyfikacji aModyfikacja)
        : fId(aId), fStan(aStan), fData(aData), fZmiany(aModyfikacja) {}

    void Clear() { *this = TStanOszczednosci(-1, 0.0, TDateTime::Teraz(), BezZmian); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(double, Stan, fStan)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    QString Miesiac() const { return MiesiacRekordu(fData); }

private:
    int fId;
    double fStan;
    TDateTime fData;
    TTypModyfikacji fZmiany;
};

// The initialiser list follows the declaration order, which places fWaga before fZmiany and
// fUsuniety.
class TOsoba {
public:
    TOsoba() { Clear(); }
    TOsoba(int aId, const QString& aImie, const QString& aNazwisko, const QString& aPseudonim,
           const QString& aAdres, const QString& aTelefon, bool aUsuniety,
           TTypModyfikacji aModyfikacja, std::uint32_t aWaga)
        : fId(aId), fImie(aImie), fNazwisko(aNazwisko), fPseudonim(aPseudonim), fAdres(aAdres),
          fTelefon(aTelefon), fWaga(aWaga), fZmiany(aModyfikacja), fUsuniety(aUsuniety) {}

    // A cleared person counts as deleted (Usuniety true) and gets the default weight.
    void Clear() { *this = TOsoba(-1, {}, {}, {}, {}, {}, true, BezZmian, kWagaDomyslna); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, Imie, fImie)
    KASOMIR_WLASCIWOSC(QString, Nazwisko, fNazwisko)
    KASOMIR_WLASCIWOSC(QString, Pseudonim, fPseudonim)
    KASOMIR_WLASCIWOSC(QString, Adres, fAdres)
    KASOMIR_WLASCIWOSC(QString, Telefon, fTelefon)
    KASOMIR_WLASCIWOSC(std::uint32_t, Waga, fWaga)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)
    KASOMIR_WLASCIWOSC(bool, Usuniety, fUsuniety)

private:
    int fId;
    QString fImie;
    QString fNazwisko;
    QString fPseudonim;
    QString fAdres;
    QString fTelefon;
    std::uint32_t fWaga;
    TTypModyfikacji fZmiany;
    bool fUsuniety;
};

// Expense and income categories share one shape.
class TKategoria {
public:
    TKategoria() { Clear(); }
    TKategoria(int aId, const QString& aOpis, bool aUsuniety, TTypModyfikacji aModyfikacja,
               std::uint32_t aWaga)
        : fId(aId), fOpis(aOpis), fUsuniety(aUsuniety), fWaga(aWaga), fZmiany(aModyfikacja) {}

    // Resets field by field rather than by assigning a temporary, yet gives the same defaults: id
    // -1, deleted, default weight, BezZmian.
    void Clear() {
        fId = -1;
        fOpis.clear();
        fUsuniety = true;
        fWaga = kWagaDomyslna;
        fZmiany = BezZmian;
    }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, Opis, fOpis)
    KASOMIR_WLASCIWOSC(bool, Usuniety, fUsuniety)
    KASOMIR_WLASCIWOSC(std::uint32_t, Waga, fWaga)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

private:
    int fId;
    QString fOpis;
    bool fUsuniety;
    std::uint32_t fWaga;
    TTypModyfikacji fZmiany;
};

// A separate type, so a function taking expense categories does not accept TKategoriaPrzychody.
class TKategoriaWydatki : public TKategoria {
public:
    using TKategoria::TKategoria;
};

// Shares the constructors of TKategoria through using.
class TKategoriaPrzychody : public TKategoria {
public:
    using TKategoria::TKategoria;
};

// Adds two flags to the shape of TKategoria; Clear sets both to false and marks the category
// deleted.
class TKategoriaOszczednosci {
public:
    TKategoriaOszczednosci() { Clear(); }
    TKategoriaOszczednosci(int id, const QString& opis, bool usuniety, bool moznaZaplacic,
                           bool charakterDlugu, TTypModyfikacji modyfikacja, std::uint32_t waga)
        : fId(id), fOpis(opis), fUsuniety(usuniety), fMoznaZaplacic(moznaZaplacic),
          fCharakterDlugu(charakterDlugu), fWaga(waga), fZmiany(modyfikacja) {}

    void Clear() { *this = TKategoriaOszczednosci(-1, {}, true, false, false, BezZmian, kWagaDomyslna); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, Opis, fOpis)
    KASOMIR_WLASCIWOSC(bool, Usuniety, fUsuniety)
    KASOMIR_WLASCIWOSC(bool, MoznaZaplacic, fMoznaZaplacic)
    KASOMIR_WLASCIWOSC(bool, CharakterDlugu, fCharakterDlugu)
    KASOMIR_WLASCIWOSC(std::uint32_t, Waga, fWaga)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

private:
    int fId;
    QString fOpis;
    bool fUsuniety;
    bool fMoznaZaplacic;
    bool fCharakterDlugu;
    std::uint32_t fWaga;
    TTypModyfikacji fZmiany;
};

// Column titles of one table for the main grid.
class TTabela {
public:
    // Starts with an empty list, not a null one.
    TTabela() : fTytulyKolumn(std::make_unique<QStringList>()) {}
    // A deep copy, where a dropped (null) list stays null. Because this copy constructor is
    // declared, no implicit move is generated, so a move of a TTabela copies the list as well.
    TTabela(const TTabela& o)
        : fTytulyKolumn(o.fTytulyKolumn ? std::make_unique<QStringList>(*o.fTytulyKolumn) : nullptr) {}
    // The new list is built from the source before the old one is freed, so self-assignment keeps
    // the titles.
    TTabela& operator=(const TTabela& o) {
        fTytulyKolumn = o.fTytulyKolumn ? std::make_unique<QStringList>(*o.fTytulyKolumn) : nullptr;
        return *this;
    }

    // May return null after UsunListe, so callers must check.
    QStringList* TytulyKolumn() { return fTytulyKolumn.get(); }
    const QStringList* TytulyKolumn() const { return fTytulyKolumn.get(); }
    // Index of the last column; -1 without a list.
    int IleKolumn() const { return fTytulyKolumn ? static_cast<int>(fTytulyKolumn->size()) - 1 : -1; }
    // Recreates a dropped list, so afterwards TytulyKolumn is never null. Clear below leaves a
    // dropped list null.
    void WyczyscNazwyKolumn() {
        if (!fTytulyKolumn) fTytulyKolumn = std::make_unique<QStringList>();
        fTytulyKolumn->clear();
    }
    void Clear() {
        if (fTytulyKolumn) fTytulyKolumn->clear();
    }
    // Drops the list altogether (IleKolumn becomes -1).
    void UsunListe() { fTytulyKolumn.reset(); }

private:
    // Owned solely by this table; IleKolumn gives -1 both for no list and for an empty list (3
    // titles give 2).
    std::unique_ptr<QStringList> fTytulyKolumn;
};
