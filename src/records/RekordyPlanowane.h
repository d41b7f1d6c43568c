#pragma once
// Records of the scheduled-money tables: standing orders and their history, planned payments,
// spending limits, the user's bank deposits and bank deposit offers.

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QString>

#include <cstdint>

// One class serves both the standing orders and their execution history.
class TZlecenieStale {
public:
    TZlecenieStale() { Clear(); }

    void Clear() {
        fId = -1;
        fIdKategorii = 0;
        fIdZleceniaStalego = 0;
        fIdOszczednosci = 0;
        fIdOsoba = 0;
        fNazwa.clear();
        fKwota = 0.0;
        fCzestotliwosc = czNigdy;
        fTypZleceniaStalego = -1;
        fData = TDateTime::Teraz();
        fAktywne = false;
        fKomentarz.clear();
        fZmiany = BezZmian;
    }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(int, IdKategorii, fIdKategorii)
    KASOMIR_WLASCIWOSC(int, IdZleceniaStalego, fIdZleceniaStalego)
    KASOMIR_WLASCIWOSC(int, IdOszczednosci, fIdOszczednosci)
    KASOMIR_WLASCIWOSC(int, IdOsoba, fIdOsoba)
    KASOMIR_WLASCIWOSC(QString, Nazwa, fNazwa)
    KASOMIR_WLASCIWOSC(double, Kwota, fKwota)
    KASOMIR_WLASCIWOSC(TCzestotliwosc, Czestotliwosc, fCzestotliwosc)
    KASOMIR_WLASCIWOSC(std::int8_t, TypZleceniaStalego, fTypZleceniaStalego)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(bool, Aktywne, fAktywne)
    KASOMIR_WLASCIWOSC(QString, Komentarz, fKomentarz)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    // A variable amount is asked for at each execution.
    bool KwotaZmienna() const { return fKwota == -1.0; }

private:
    int fId;
    int fIdKategorii;
    int fIdZleceniaStalego;
    int fIdOszczednosci;
    int fIdOsoba;
    QString fNazwa;
    double fKwota;
    TCzestotliwosc fCzestotliwosc;
    std::int8_t fTypZleceniaStalego;
    TDateTime fData;
    bool fAktywne;
    QString fKomentarz;
    TTypModyfikacji fZmiany;
};

class TPlan {
public:
    TPlan() { Clear(); }
    TPlan(int aId, const QString& aNazwa, double aKwota, int aIdKategorii, std::int8_t aTypPlanu,
          TDateTime aData, const QString& aKomentarz, TTypModyfikacji aZmiany)
        : fId(aId), fNazwa(aNazwa), fKwota(aKwota), fIdKategorii(aIdKategorii), fWykonany(false),
          fDodanyDoKolekcji(false), fTypPlanu(aTypPlanu), fData(aData), fKomentarz(aKomentarz),
          fZmiany(aZmiany) {}

    void Clear() { *this = TPlan(-1, {}, 0.0, -1, -1, TDateTime::Teraz(), {}, BezZmian); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, Nazwa, fNazwa)
    KASOMIR_WLASCIWOSC(double, Kwota, fKwota)
    KASOMIR_WLASCIWOSC(int, IdKategorii, fIdKategorii)
    KASOMIR_WLASCIWOSC(bool, Wykonany, fWykonany)
    KASOMIR_WLASCIWOSC(bool, DodanyDoKolekcji, fDodanyDoKolekcji)
    KASOMIR_WLASCIWOSC(std::int8_t, TypPlanu, fTypPlanu)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(QString, Komentarz, fKomentarz)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

private:
    int fId;
    QString fNazwa;
    double fKwota;
    int fIdKategorii;
    bool fWykonany;
    bool fDodanyDoKolekcji;
    std::int8_t fTypPlanu;
    TDateTime fData;
    QString fKomentarz;
    TTypModyfikacji fZmiany;
};

class TOgraniczenie {
public:
    TOgraniczenie() { Clear(); }
    TOgraniczenie(int aIdKategoriiWydatku, double aMaxMiesiac, double aMaxRok, std::uint16_t aRok,
                  TTypModyfikacji aModyfikacja) {
        Clear();
        fIdKategoriiWydatku = aIdKategoriiWydatku;
        fMaxMiesiac = aMaxMiesiac;
        fMaxRok = aMaxRok;
        fRok = aRok;
        fZmiany = aModyfikacja;
    }

    void Clear() {
        fId = -1;
        fIdKategoriiWydatku = -1;
        fMaxMiesiac = 0.0;
        fMaxRok = 0.0;
        fData = TDateTime::Teraz();
        fZmiany = BezZmian;
        fRok = static_cast<std::uint16_t>(fData.Rok());
    }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(int, IdKategoriiWydatku, fIdKategoriiWydatku)
    KASOMIR_WLASCIWOSC(double, MaxMiesiac, fMaxMiesiac)
    KASOMIR_WLASCIWOSC(double, MaxRok, fMaxRok)
    KASOMIR_WLASCIWOSC(TDateTime, Data, fData)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)
    KASOMIR_WLASCIWOSC(std::uint16_t, RokOgraniczenia, fRok)

private:
    int fId;
    int fIdKategoriiWydatku;
    double fMaxMiesiac;
    double fMaxRok;
    TDateTime fData;
    TTypModyfikacji fZmiany;
    std::uint16_t fRok;
};

class THarmonogramLokatyBankowej;

class TLokata {
public:
    TLokata() { Clear(); }
    TLokata(int aId, const QString& aNazwa, double aKwota, TDateTime aDataRozpoczecia,
            std::uint16_t aOkresLokaty, std::int8_t aJednostkaLokaty, int aIdHarmonogramLokaty,
            bool aAktywna, TTypModyfikacji aZmiany)
        : fId(aId), fNazwa(aNazwa), fKwota(aKwota), fDataRozpoczecia(aDataRozpoczecia),
          fOkresLokaty(aOkresLokaty), fJednostkaLokaty(aJednostkaLokaty),
          fIdHarmonogramLokaty(aIdHarmonogramLokaty), fAktywna(aAktywna), fZmiany(aZmiany) {}

    void Clear() { *this = TLokata(-1, {}, 0.0, TDateTime::Teraz(), 0, -1, -1, false, BezZmian); }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, Nazwa, fNazwa)
    KASOMIR_WLASCIWOSC(double, Kwota, fKwota)
    KASOMIR_WLASCIWOSC(TDateTime, DataRozpoczecia, fDataRozpoczecia)
    KASOMIR_WLASCIWOSC(std::uint16_t, OkresLokaty, fOkresLokaty)
    KASOMIR_WLASCIWOSC(std::int8_t, JednostkaLokaty, fJednostkaLokaty)
    KASOMIR_WLASCIWOSC(int, IdHarmonogramLokaty, fIdHarmonogramLokaty)
    KASOMIR_WLASCIWOSC(bool, Aktywna, fAktywna)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    // Derived values and the profit of a deposit (scheduled/Lokaty.cpp).
    // The start moved by the term (calendar months and years, time of day kept); the zero date
    // for an unset unit.
    TDateTime SzacowanaDataZakonczenia() const;
    // Whole days between start and end.
    std::int64_t OkresLokatyWDniach() const;
    // 2147483647 for an inactive deposit; otherwise whole days to the end plus one while the
    // end is ahead, else minus the whole days since the end (0 during the end's first day).
    int IloscDniDoZakonczenia() const;
    bool Zakonczona() const;
    // "3 miesiące", "1 dzień", "0".
    QString OkresLokatyString() const;
    // The term in interest days (a month counts 30 days, a year 360).
    std::int64_t OkresLokatyWDniachOdsetkowych() const;
    // The estimated profit after tax under the offer's rate and capitalisation; sets the
    // offer's IloscOkresowKapitalizacji.
    double ObliczSzacowanyZyskZLokaty(THarmonogramLokatyBankowej& harmonogram) const;

private:
    int fId;
    QString fNazwa;
    double fKwota;
    TDateTime fDataRozpoczecia;
    std::uint16_t fOkresLokaty;
    std::int8_t fJednostkaLokaty;
    int fIdHarmonogramLokaty;
    bool fAktywna;
    TTypModyfikacji fZmiany;
};

class THarmonogramLokatyBankowej {
public:
    THarmonogramLokatyBankowej() { Clear(); }

    void Clear() {
        fId = -1;
        fNazwaHarmonogramu.clear();
        fBank.clear();
        fOkresDepozytu = 0;
        fJednostkaDepozytu = -1;
        fOprocentowanieStaleWCalymOkresieLokaty = false;
        fOprocentowanieWSkaliRoku = 0.0;
        fKapitalizacja = -1;
        fKwotaMinimalna = 0.0;
        fKwotaMaksymalna = 0.0;
        fWymaganeKontoOsobisteWTymBanku = false;
        fMozliwoscWczesniejszegoZerwaniaLokaty = false;
        fWarunkiWczesniejszegoZerwaniaLokaty.clear();
        fHarmonogramDodanyPrzezUzytkownika = false;
        fPozostaleInformacje.clear();
        fIloscOkresowKapitalizacji = 0.0;
        fDataDodaniaModyfikacji = TDateTime::Teraz();
        fZmiany = BezZmian;
    }

    KASOMIR_WLASCIWOSC(int, Id, fId)
    KASOMIR_WLASCIWOSC(QString, NazwaHarmonogramu, fNazwaHarmonogramu)
    KASOMIR_WLASCIWOSC(QString, Bank, fBank)
    KASOMIR_WLASCIWOSC(std::uint32_t, OkresDepozytu, fOkresDepozytu)
    KASOMIR_WLASCIWOSC(std::int8_t, JednostkaDepozytu, fJednostkaDepozytu)
    KASOMIR_WLASCIWOSC(bool, OprocentowanieStaleWCalymOkresieLokaty, fOprocentowanieStaleWCalymOkresieLokaty)
    KASOMIR_WLASCIWOSC(double, OprocentowanieWSkaliRoku, fOprocentowanieWSkaliRoku)
    KASOMIR_WLASCIWOSC(std::int8_t, Kapitalizacja, fKapitalizacja)
    KASOMIR_WLASCIWOSC(double, KwotaMinimalna, fKwotaMinimalna)
    KASOMIR_WLASCIWOSC(double, KwotaMaksymalna, fKwotaMaksymalna)
    KASOMIR_WLASCIWOSC(bool, WymaganeKontoOsobisteWTymBanku, fWymaganeKontoOsobisteWTymBanku)
    KASOMIR_WLASCIWOSC(bool, MozliwoscWczesniejszegoZerwaniaLokaty, fMozliwoscWczesniejszegoZerwaniaLokaty)
    KASOMIR_WLASCIWOSC(QString, WarunkiWczesniejszegoZerwaniaLokaty, fWarunkiWczesniejszegoZerwaniaLokaty)
    KASOMIR_WLASCIWOSC(bool, HarmonogramDodanyPrzezUzytkownika, fHarmonogramDodanyPrzezUzytkownika)
    KASOMIR_WLASCIWOSC(QString, PozostaleInformacje, fPozostaleInformacje)
    KASOMIR_WLASCIWOSC(double, IloscOkresowKapitalizacji, fIloscOkresowKapitalizacji)
    KASOMIR_WLASCIWOSC(TDateTime, DataDodaniaModyfikacji, fDataDodaniaModyfikacji)
    KASOMIR_WLASCIWOSC(TTypModyfikacji, Zmiany, fZmiany)

    // Texts and derived values of an offer (scheduled/Lokaty.cpp).
    // "Dzienna", "Miesięczna" … "(brak danych)".
    QString KapitalizacjaNazwa() const;
    // Days of one capitalisation period (the whole term for "after the term"; 0 when unknown).
    std::int64_t KapitalizacjaCoIleDni() const;
    // The term with its unit word: "3 miesiące".
    QString OkresLokaty() const;
    // The term in days, a year counted as 365 days.
    std::int64_t OkresLokatyIloscDni() const;
    // "3M", "14D", "1R"; empty for an unset unit.
    QString NazwaDepozytu() const;
    // "Nazwa 3M".
    QString NazwaWyswietlana() const;
    // "Bank - Nazwa 3M (3,50%)": the key of offers in lookups and drop-down lists.
    QString BankNazwaOprocentowanie() const;
    QString WymaganeKontoOsobisteWTymBankuNazwa() const;
    QString OprocentowanieStaleWCalymOkresieLokatyNazwa() const;
    QString KwotaMinimalnaString() const;
    QString KwotaMaksymalnaString() const;

private:
    int fId;
    QString fNazwaHarmonogramu;
    QString fBank;
    std::uint32_t fOkresDepozytu;
    std::int8_t fJednostkaDepozytu;
    bool fOprocentowanieStaleWCalymOkresieLokaty;
    double fOprocentowanieWSkaliRoku;
    std::int8_t fKapitalizacja;
    double fKwotaMinimalna;
    double fKwotaMaksymalna;
    bool fWymaganeKontoOsobisteWTymBanku;
    bool fMozliwoscWczesniejszegoZerwaniaLokaty;
    QString fWarunkiWczesniejszegoZerwaniaLokaty;
    bool fHarmonogramDodanyPrzezUzytkownika;
    QString fPozostaleInformacje;
    double fIloscOkresowKapitalizacji;
    TDateTime fDataDodaniaModyfikacji;
    TTypModyfikacji fZmiany;
};
