#pragma once
// The program settings held while the program runs.
//
// Created once by the main window: the constructor takes the defaults, then reads every value
// from the settings store.  Values change in memory and reach the store as a whole through
// ZapiszUstawieniaDoRejestru (after the options dialog and when the main window closes).

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"
#include "util/FunkcjeWspolne.h"  // EBladKonwersji
#include "util/Rejestr.h"

#include <QString>

#include <vector>

// The format of FirstRun in the store.
inline const QString kFormatPierwszegoUruchomienia = QStringLiteral("yyyy-MM-dd hh:mm:ss");

class TOpcje {
public:
    // Reads every setting from the store.  Raises EBladKonwersji when FirstRun holds a text
    // that is not a date-time (FirstRun is renewed first, so only this one start fails).
    explicit TOpcje(const QString& klucz = KLUCZ_PROGRAMU,
                    TKorzenRejestru korzen = TKorzenRejestru::BiezacyUzytkownik);

    // Writes every stored setting except FirstRun.
    void ZapiszUstawieniaDoRejestru() const;
    // The first-run date becomes now and is written to FirstRun.
    void UaktualnijDatePierwszegoUruchomienia();
    // True only with the backup flag set and a backup folder that is not blank.
    bool GetTworzKopieDanychPoUruchomieniu() const;

    const QString& RegPath() const { return fRegPath; }
    TKorzenRejestru Root() const { return fRoot; }

    KASOMIR_WLASCIWOSC(bool, ZezwolNaUruchamianieTylkoJednejKopii, fZezwolNaUruchamianieTylkoJednejKopii)
    KASOMIR_WLASCIWOSC(int, MaxNumberLength, fMaxNumberLength)
    KASOMIR_WLASCIWOSC(int, ActivePageIndex, fActivePageIndex)
    KASOMIR_WLASCIWOSC(int, WydatkiWidok, fWydatkiWidok)
    KASOMIR_WLASCIWOSC(int, PrzychodyWidok, fPrzychodyWidok)
    KASOMIR_WLASCIWOSC(bool, PokazujKomunikatPrzyStarcieZeNieMaDanych, fPokazujKomunikatPrzyStarcieZeNieMaDanych)
    KASOMIR_WLASCIWOSC(bool, PokazujPanelZReklamami, fPokazujPanelZReklamami)
    KASOMIR_WLASCIWOSC(double, MaksymalnaWartoscWProgramie, fMaksymalnaWartoscWProgramie)
    KASOMIR_WLASCIWOSC(TDateTime, DataPierwszegoUruchomienia, fDataPierwszegoUruchomienia)
    KASOMIR_WLASCIWOSC(bool, PierwszeUruchomienieProgramu, fPierwszeUruchomienieProgramu)
    KASOMIR_WLASCIWOSC(bool, PamietajPolozenieOkna, fPamietajPolozenieOkna)
    KASOMIR_WLASCIWOSC(bool, PrzyciagajOknoDoKrawedziEkranu, fPrzyciagajOknoDoKrawedziEkranu)
    KASOMIR_WLASCIWOSC(QString, DBPath, fDBPath)
    KASOMIR_WLASCIWOSC(QString, DefaultDBPath, fDefaultDBPath)
    KASOMIR_WLASCIWOSC(bool, SprawdzajPolozenieBazyDanych, fSprawdzajPolozenieBazyDanych)
    KASOMIR_WLASCIWOSC(bool, ZabezpieczHaslem, fZabezpieczHaslem)
    KASOMIR_WLASCIWOSC(bool, PokazujZnaki, fPokazujZnaki)
    KASOMIR_WLASCIWOSC(QString, Haslo, fHaslo)
    KASOMIR_WLASCIWOSC(bool, AutomatycznieZapisujWydatki, fAutomatycznieZapisujWydatki)
    KASOMIR_WLASCIWOSC(bool, AutomatycznieZapisujPrzychody, fAutomatycznieZapisujPrzychody)
    KASOMIR_WLASCIWOSC(bool, AutomatycznieZapisujOszczednosci, fAutomatycznieZapisujOszczednosci)
    KASOMIR_WLASCIWOSC(bool, PokazujPlanowaneWydatki, fPokazujPlanowaneWydatki)
    KASOMIR_WLASCIWOSC(bool, PokazujPlanowanePrzychody, fPokazujPlanowanePrzychody)
    KASOMIR_WLASCIWOSC(bool, PokazujLokatyWOszczednosciach, fPokazujLokatyWOszczednosciach)
    KASOMIR_WLASCIWOSC(bool, PrzechodzacMiedzyZakladkamiZmieniajDane, fPrzechodzacMiedzyZakladkamiZmieniajDane)
    KASOMIR_WLASCIWOSC(bool, TworzKopieDanychPoUruchomieniu, fTworzKopieDanychPoUruchomieniu)
    KASOMIR_WLASCIWOSC(QString, FolderKopiiDanych, fFolderKopiiDanych)
    KASOMIR_WLASCIWOSC(bool, InformujOPlanowanychPlatnosciachPoTerminie, fInformujOPlanowanychPlatnosciachPoTerminie)
    KASOMIR_WLASCIWOSC(bool, InformujOLokatachPoTerminie, fInformujOLokatachPoTerminie)
    KASOMIR_WLASCIWOSC(int, WidokWykorzystaniaPrzychodow, fWidokWykorzystaniaPrzychodow)
    KASOMIR_WLASCIWOSC(QString, FolderZalacznikow, fFolderZalacznikow)

private:
    void UstawDomyslne();
    void CzytajZRejestru();
    void CzytajDatePierwszegoUruchomienia();
    // The plain values of the store with their names: one list, read and written alike.
    struct TWartoscRejestru;
    static const std::vector<TWartoscRejestru>& WartosciRejestru();

    QString fRegPath;
    TKorzenRejestru fRoot;
    bool fZezwolNaUruchamianieTylkoJednejKopii;
    int fMaxNumberLength;
    int fActivePageIndex;
    int fWydatkiWidok;
    int fPrzychodyWidok;
    bool fPokazujKomunikatPrzyStarcieZeNieMaDanych;
    bool fPokazujPanelZReklamami;
    double fMaksymalnaWartoscWProgramie;
    TDateTime fDataPierwszegoUruchomienia;
    bool fPierwszeUruchomienieProgramu;
    bool fPamietajPolozenieOkna;
    bool fPrzyciagajOknoDoKrawedziEkranu;
    QString fDBPath;
    QString fDefaultDBPath;
    bool fSprawdzajPolozenieBazyDanych;
    bool fZabezpieczHaslem;
    bool fPokazujZnaki;
    QString fHaslo;
    bool fAutomatycznieZapisujWydatki;
    bool fAutomatycznieZapisujPrzychody;
    bool fAutomatycznieZapisujOszczednosci;
    bool fPokazujPlanowaneWydatki;
    bool fPokazujPlanowanePrzychody;
    bool fPokazujLokatyWOszczednosciach;
    bool fPrzechodzacMiedzyZakladkamiZmieniajDane;
    bool fTworzKopieDanychPoUruchomieniu;
    QString fFolderKopiiDanych;
    bool fInformujOPlanowanychPlatnosciachPoTerminie;
    bool fInformujOLokatachPoTerminie;
    int fWidokWykorzystaniaPrzychodow;
    QString fFolderZalacznikow;
};
