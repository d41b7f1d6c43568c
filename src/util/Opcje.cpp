#include "util/Opcje.h"

#include "util/FunkcjeWspolne.h"

TOpcje::TOpcje(const QString& klucz, TKorzenRejestru korzen) : fRegPath(klucz), fRoot(korzen) {
    UstawDomyslne();
    CzytajZRejestru();
}

void TOpcje::UstawDomyslne() {
    fZezwolNaUruchamianieTylkoJednejKopii = true;
    fMaxNumberLength = 15;
    fActivePageIndex = 1;
    fWydatkiWidok = 1;
    fPrzychodyWidok = 1;
    fPokazujKomunikatPrzyStarcieZeNieMaDanych = true;
    fPokazujPanelZReklamami = true;
    fMaksymalnaWartoscWProgramie = 1e15;
    fDataPierwszegoUruchomienia = TDateTime::Teraz();
    fPierwszeUruchomienieProgramu = true;
    fPamietajPolozenieOkna = true;
    fPrzyciagajOknoDoKrawedziEkranu = false;
    fDefaultDBPath = FolderProgramu() + QStringLiteral("Data/DataFile.dat");
    fDBPath = fDefaultDBPath;
    fSprawdzajPolozenieBazyDanych = true;
    fZabezpieczHaslem = false;
    fPokazujZnaki = false;
    fHaslo.clear();
    fAutomatycznieZapisujWydatki = true;
    fAutomatycznieZapisujPrzychody = true;
    fAutomatycznieZapisujOszczednosci = true;
    fPokazujPlanowaneWydatki = false;
    fPokazujPlanowanePrzychody = false;
    fPokazujLokatyWOszczednosciach = false;
    fPrzechodzacMiedzyZakladkamiZmieniajDane = false;
    fTworzKopieDanychPoUruchomieniu = false;
    fFolderKopiiDanych.clear();
    fInformujOPlanowanychPlatnosciachPoTerminie = true;
    fInformujOLokatachPoTerminie = true;
    fWidokWykorzystaniaPrzychodow = 2;
    fFolderZalacznikow.clear();
}

void TOpcje::CzytajZRejestru() {
    const QString& k = fRegPath;
    const TKorzenRejestru r = fRoot;
    fZezwolNaUruchamianieTylkoJednejKopii = CzytajLogiczna(
        r, k, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"), fZezwolNaUruchamianieTylkoJednejKopii);
    fActivePageIndex = CzytajLiczbe(r, k, QStringLiteral("ActivePageIndex"), fActivePageIndex);
    fWydatkiWidok = CzytajLiczbe(r, k, QStringLiteral("WydatkiWidok"), fWydatkiWidok);
    fPrzychodyWidok = CzytajLiczbe(r, k, QStringLiteral("PrzychodyWidok"), fPrzychodyWidok);
    fPokazujKomunikatPrzyStarcieZeNieMaDanych =
        CzytajLogiczna(r, k, QStringLiteral("PokazujKomunikatPrzyStarcieZeNieMaDanych"),
                       fPokazujKomunikatPrzyStarcieZeNieMaDanych);
    fPokazujPanelZReklamami =
        CzytajLogiczna(r, k, QStringLiteral("PokazujPanelZReklamami"), fPokazujPanelZReklamami);
    CzytajDatePierwszegoUruchomienia();
    fPamietajPolozenieOkna =
        CzytajLogiczna(r, k, QStringLiteral("PamietajPolozenieOkna"), fPamietajPolozenieOkna);
    fPrzyciagajOknoDoKrawedziEkranu = CzytajLogiczna(r, k, QStringLiteral("PrzyciagajOknoDoKrawedziEkranu"),
                                                     fPrzyciagajOknoDoKrawedziEkranu);
    fDBPath = CzytajTekst(r, k, QStringLiteral("PlikDanych"), fDBPath);
    fSprawdzajPolozenieBazyDanych =
        CzytajLogiczna(r, k, QStringLiteral("SprawdzajPolozenieBazyDanych"), fSprawdzajPolozenieBazyDanych);
    fZabezpieczHaslem = CzytajLogiczna(r, k, QStringLiteral("ZabezpieczHaslem"), fZabezpieczHaslem);
    fPokazujZnaki = CzytajLogiczna(r, k, QStringLiteral("PokazujZnaki"), fPokazujZnaki);
    fHaslo = CzytajHaslo(r, k, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA);
    fAutomatycznieZapisujWydatki =
        CzytajLogiczna(r, k, QStringLiteral("AutomatycznieZapisujWydatki"), fAutomatycznieZapisujWydatki);
    fAutomatycznieZapisujPrzychody =
        CzytajLogiczna(r, k, QStringLiteral("AutomatycznieZapisujPrzychody"), fAutomatycznieZapisujPrzychody);
    fAutomatycznieZapisujOszczednosci = CzytajLogiczna(r, k, QStringLiteral("AutomatycznieZapisujOszczednosci"),
                                                       fAutomatycznieZapisujOszczednosci);
    fPokazujPlanowaneWydatki =
        CzytajLogiczna(r, k, QStringLiteral("PokazujPlanowaneWydatki"), fPokazujPlanowaneWydatki);
    fPokazujPlanowanePrzychody =
        CzytajLogiczna(r, k, QStringLiteral("PokazujPlanowanePrzychody"), fPokazujPlanowanePrzychody);
    fPokazujLokatyWOszczednosciach =
        CzytajLogiczna(r, k, QStringLiteral("PokazujLokatyWOszczednosciach"), fPokazujLokatyWOszczednosciach);
    fPrzechodzacMiedzyZakladkamiZmieniajDane =
        CzytajLogiczna(r, k, QStringLiteral("PrzechodzacMiedzyZakladkamiZmieniajDane"),
                       fPrzechodzacMiedzyZakladkamiZmieniajDane);
    fTworzKopieDanychPoUruchomieniu =
        CzytajLogiczna(r, k, QStringLiteral("TworzKopieDanychPoUruchomieniu"), fTworzKopieDanychPoUruchomieniu);
    fFolderKopiiDanych = CzytajTekst(r, k, QStringLiteral("FolderKopiiDanych"), fFolderKopiiDanych);
    fInformujOPlanowanychPlatnosciachPoTerminie =
        CzytajLogiczna(r, k, QStringLiteral("InformujOPlanowanychPlatnosciachPoTerminie"),
                       fInformujOPlanowanychPlatnosciachPoTerminie);
    fInformujOLokatachPoTerminie =
        CzytajLogiczna(r, k, QStringLiteral("InformujOLokatachPoTerminie"), fInformujOLokatachPoTerminie);
    fWidokWykorzystaniaPrzychodow =
        CzytajLiczbe(r, k, QStringLiteral("WidokWykorzystaniaPrzychodow"), fWidokWykorzystaniaPrzychodow);
    fFolderZalacznikow = CzytajTekst(r, k, QStringLiteral("FolderZalacznikow"), fFolderZalacznikow);
}

void TOpcje::CzytajDatePierwszegoUruchomienia() {
    const QString nazwa = QStringLiteral("FirstRun");
    if (TypWartosci(fRoot, fRegPath, nazwa) == TTypWartosci::Tekst) {
        const QString tekst = CzytajTekst(fRoot, fRegPath, nazwa, QString());
        TDateTime data;
        if (!TDateTime::CzytajTekstBazy(tekst, data)) {
            // This start ends with the error, but the value is renewed first: left as it is it
            // would end every later start too.
            ZapiszTekst(fRoot, fRegPath, nazwa, TDateTime::Teraz().Formatuj(kFormatPierwszegoUruchomienia));
            throw EBladKonwersji(
                QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(tekst).toStdString());
        }
        fDataPierwszegoUruchomienia = data;
        fPierwszeUruchomienieProgramu = false;
        return;
    }
    fDataPierwszegoUruchomienia = TDateTime::Teraz();
    ZapiszTekst(fRoot, fRegPath, nazwa, fDataPierwszegoUruchomienia.Formatuj(kFormatPierwszegoUruchomienia));
}

void TOpcje::UaktualnijDatePierwszegoUruchomienia() {
    fDataPierwszegoUruchomienia = TDateTime::Teraz();
    ZapiszTekst(fRoot, fRegPath, QStringLiteral("FirstRun"),
                fDataPierwszegoUruchomienia.Formatuj(kFormatPierwszegoUruchomienia));
}

bool TOpcje::GetTworzKopieDanychPoUruchomieniu() const {
    return fTworzKopieDanychPoUruchomieniu && !JestPusty(fFolderKopiiDanych);
}

void TOpcje::ZapiszUstawieniaDoRejestru() const {
    // Every value in one write of the store.
    TPartiaZapisowRejestru partia;
    const QString& k = fRegPath;
    const TKorzenRejestru r = fRoot;
    ZapiszLogiczna(r, k, QStringLiteral("ZezwolNaUruchamianieTylkoJednejKopii"),
                   fZezwolNaUruchamianieTylkoJednejKopii);
    ZapiszLiczbe(r, k, QStringLiteral("ActivePageIndex"), fActivePageIndex);
    ZapiszLiczbe(r, k, QStringLiteral("WydatkiWidok"), fWydatkiWidok);
    ZapiszLiczbe(r, k, QStringLiteral("PrzychodyWidok"), fPrzychodyWidok);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujKomunikatPrzyStarcieZeNieMaDanych"),
                   fPokazujKomunikatPrzyStarcieZeNieMaDanych);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujPanelZReklamami"), fPokazujPanelZReklamami);
    ZapiszLogiczna(r, k, QStringLiteral("PamietajPolozenieOkna"), fPamietajPolozenieOkna);
    ZapiszLogiczna(r, k, QStringLiteral("PrzyciagajOknoDoKrawedziEkranu"), fPrzyciagajOknoDoKrawedziEkranu);
    ZapiszTekst(r, k, QStringLiteral("PlikDanych"), fDBPath);
    ZapiszLogiczna(r, k, QStringLiteral("SprawdzajPolozenieBazyDanych"), fSprawdzajPolozenieBazyDanych);
    ZapiszLogiczna(r, k, QStringLiteral("ZabezpieczHaslem"), fZabezpieczHaslem);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujZnaki"), fPokazujZnaki);
    ZapiszHaslo(r, k, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA, fHaslo);
    ZapiszLogiczna(r, k, QStringLiteral("AutomatycznieZapisujWydatki"), fAutomatycznieZapisujWydatki);
    ZapiszLogiczna(r, k, QStringLiteral("AutomatycznieZapisujPrzychody"), fAutomatycznieZapisujPrzychody);
    ZapiszLogiczna(r, k, QStringLiteral("AutomatycznieZapisujOszczednosci"), fAutomatycznieZapisujOszczednosci);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujPlanowaneWydatki"), fPokazujPlanowaneWydatki);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujPlanowanePrzychody"), fPokazujPlanowanePrzychody);
    ZapiszLogiczna(r, k, QStringLiteral("PokazujLokatyWOszczednosciach"), fPokazujLokatyWOszczednosciach);
    ZapiszLogiczna(r, k, QStringLiteral("PrzechodzacMiedzyZakladkamiZmieniajDane"),
                   fPrzechodzacMiedzyZakladkamiZmieniajDane);
    ZapiszLogiczna(r, k, QStringLiteral("TworzKopieDanychPoUruchomieniu"), fTworzKopieDanychPoUruchomieniu);
    ZapiszTekst(r, k, QStringLiteral("FolderKopiiDanych"), fFolderKopiiDanych);
    ZapiszLogiczna(r, k, QStringLiteral("InformujOPlanowanychPlatnosciachPoTerminie"),
                   fInformujOPlanowanychPlatnosciachPoTerminie);
    ZapiszLogiczna(r, k, QStringLiteral("InformujOLokatachPoTerminie"), fInformujOLokatachPoTerminie);
    ZapiszLiczbe(r, k, QStringLiteral("WidokWykorzystaniaPrzychodow"), fWidokWykorzystaniaPrzychodow);
    ZapiszTekst(r, k, QStringLiteral("FolderZalacznikow"), fFolderZalacznikow);
}
