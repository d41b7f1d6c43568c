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

    KASOMIR_USTAWIENIE(bool, ZezwolNaUruchamianieTylkoJednejKopii, fZezwolNaUruchamianieTylkoJednejKopii)
    KASOMIR_USTAWIENIE(int, MaxNumberLength, fMaxNumberLength)
    KASOMIR_USTAWIENIE(int, ActivePageIndex, fActivePageIndex)
    KASOMIR_USTAWIENIE(int, WydatkiWidok, fWydatkiWidok)
    KASOMIR_USTAWIENIE(int, PrzychodyWidok, fPrzychodyWidok)
    KASOMIR_USTAWIENIE(bool, PokazujKomunikatPrzyStarcieZeNieMaDanych, fPokazujKomunikatPrzyStarcieZeNieMaDanych)
    KASOMIR_USTAWIENIE(bool, PokazujPanelZReklamami, fPokazujPanelZReklamami)
    KASOMIR_USTAWIENIE(double, MaksymalnaWartoscWProgramie, fMaksymalnaWartoscWProgramie)
    KASOMIR_USTAWIENIE(TDateTime, DataPierwszegoUruchomienia, fDataPierwszegoUruchomienia)
    KASOMIR_USTAWIENIE(bool, PierwszeUruchomienieProgramu, fPierwszeUruchomienieProgramu)
    KASOMIR_USTAWIENIE(bool, PamietajPolozenieOkna, fPamietajPolozenieOkna)
    KASOMIR_USTAWIENIE(bool, PrzyciagajOknoDoKrawedziEkranu, fPrzyciagajOknoDoKrawedziEkranu)
    KASOMIR_USTAWIENIE(QString, DBPath, fDBPath)
    KASOMIR_USTAWIENIE(QString, DefaultDBPath, fDefaultDBPath)
    KASOMIR_USTAWIENIE(bool, SprawdzajPolozenieBazyDanych, fSprawdzajPolozenieBazyDanych)
    KASOMIR_USTAWIENIE(bool, ZabezpieczHaslem, fZabezpieczHaslem)
    KASOMIR_USTAWIENIE(bool, PokazujZnaki, fPokazujZnaki)
    KASOMIR_USTAWIENIE(QString, Haslo, fHaslo)
    KASOMIR_USTAWIENIE(bool, AutomatycznieZapisujWydatki, fAutomatycznieZapisujWydatki)
    KASOMIR_USTAWIENIE(bool, AutomatycznieZapisujPrzychody, fAutomatycznieZapisujPrzychody)
    KASOMIR_USTAWIENIE(bool, AutomatycznieZapisujOszczednosci, fAutomatycznieZapisujOszczednosci)
    KASOMIR_USTAWIENIE(bool, PokazujPlanowaneWydatki, fPokazujPlanowaneWydatki)
    KASOMIR_USTAWIENIE(bool, PokazujPlanowanePrzychody, fPokazujPlanowanePrzychody)
    KASOMIR_USTAWIENIE(bool, PokazujLokatyWOszczednosciach, fPokazujLokatyWOszczednosciach)
    KASOMIR_USTAWIENIE(bool, PrzechodzacMiedzyZakladkamiZmieniajDane, fPrzechodzacMiedzyZakladkamiZmieniajDane)
    KASOMIR_USTAWIENIE(bool, TworzKopieDanychPoUruchomieniu, fTworzKopieDanychPoUruchomieniu)
    KASOMIR_USTAWIENIE(QString, FolderKopiiDanych, fFolderKopiiDanych)
    KASOMIR_USTAWIENIE(bool, InformujOPlanowanychPlatnosciachPoTerminie, fInformujOPlanowanychPlatnosciachPoTerminie)
    KASOMIR_USTAWIENIE(bool, InformujOLokatachPoTerminie, fInformujOLokatachPoTerminie)
    KASOMIR_USTAWIENIE(int, WidokWykorzystaniaPrzychodow, fWidokWykorzystaniaPrzychodow)
    KASOMIR_USTAWIENIE(QString, FolderZalacznikow, fFolderZalacznikow)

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
