/*
 * Loads and saves the program's options in a registry-style store, under the key and root given to
 * the constructor. A single table pairs each stored value name with the member it fills, typed as
 * bool, int or QString. Reading and saving walk that same table and choose the typed call from the
 * member's type. The constructor sets every default before reading, and each read is handed the
 * member's current value, which at that point is the default. The password and the first-run date
 * are kept outside the table and have their own read and write steps.
 */
#include "util/Opcje.h"

#include "util/FunkcjeWspolne.h"

#include <type_traits>
#include <variant>

// One table entry: the stored name and a pointer to the member it maps to. The variant alternative
// that is held picks the bool, int or text read and write.
struct TOpcje::TWartoscRejestru {
    const char* nazwa;
    std::variant<bool TOpcje::*, int TOpcje::*, QString TOpcje::*> pole;
};

// Built once, on the first call, and shared by reading and saving, so an entry added here is both
// loaded and saved. Stored names need not match member names: "PlikDanych" fills fDBPath. Members
// outside the table, such as fMaxNumberLength or fDefaultDBPath, are never read from or written to
// the store.
const std::vector<TOpcje::TWartoscRejestru>& TOpcje::WartosciRejestru() {
    static const std::vector<TWartoscRejestru> wartosci = {
        {"ZezwolNaUruchamianieTylkoJednejKopii", &TOpcje::fZezwolNaUruchamianieTylkoJednejKopii},
        {"ActivePageIndex", &TOpcje::fActivePageIndex},
        {"WydatkiWidok", &TOpcje::fWydatkiWidok},
        {"PrzychodyWidok", &TOpcje::fPrzychodyWidok},
        {"PokazujKomunikatPrzyStarcieZeNieMaDanych", &TOpcje::fPokazujKomunikatPrzyStarcieZeNieMaDanych},
        {"PokazujPanelZReklamami", &TOpcje::fPokazujPanelZReklamami},
        {"PamietajPolozenieOkna", &TOpcje::fPamietajPolozenieOkna},
        {"PrzyciagajOknoDoKrawedziEkranu", &TOpcje::fPrzyciagajOknoDoKrawedziEkranu},
        {"PlikDanych", &TOpcje::fDBPath},
        {"SprawdzajPolozenieBazyDanych", &TOpcje::fSprawdzajPolozenieBazyDanych},
        {"ZabezpieczHaslem", &TOpcje::fZabezpieczHaslem},
        {"PokazujZnaki", &TOpcje::fPokazujZnaki},
        {"AutomatycznieZapisujWydatki", &TOpcje::fAutomatycznieZapisujWydatki},
        {"AutomatycznieZapisujPrzychody", &TOpcje::fAutomatycznieZapisujPrzychody},
        {"AutomatycznieZapisujOszczednosci", &TOpcje::fAutomatycznieZapisujOszczednosci},
        {"PokazujPlanowaneWydatki", &TOpcje::fPokazujPlanowaneWydatki},
        {"PokazujPlanowanePrzychody", &TOpcje::fPokazujPlanowanePrzychody},
        {"PokazujLokatyWOszczednosciach", &TOpcje::fPokazujLokatyWOszczednosciach},
        {"PrzechodzacMiedzyZakladkamiZmieniajDane", &TOpcje::fPrzechodzacMiedzyZakladkamiZmieniajDane},
        {"TworzKopieDanychPoUruchomieniu", &TOpcje::fTworzKopieDanychPoUruchomieniu},
        {"FolderKopiiDanych", &TOpcje::fFolderKopiiDanych},
        {"InformujOPlanowanychPlatnosciachPoTerminie", &TOpcje::fInformujOPlanowanychPlatnosciachPoTerminie},
        {"InformujOLokatachPoTerminie", &TOpcje::fInformujOLokatachPoTerminie},
        {"WidokWykorzystaniaPrzychodow", &TOpcje::fWidokWykorzystaniaPrzychodow},
        {"FolderZalacznikow", &TOpcje::fFolderZalacznikow},
    };
    return wartosci;
}

// Defaults must come first, because every read passes the member's present value along with the
// name.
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
    // fDBPath starts as this default path and is replaced only if a "PlikDanych" value is read.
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
    for (const TWartoscRejestru& w : WartosciRejestru()) {
        const QString nazwa = QString::fromLatin1(w.nazwa);
        std::visit(
            [&](auto pole) {
                // this->*pole yields a reference to the member, and decay_t drops the reference so
                // the compile-time branch below matches the plain type. The final else covers
                // QString.
                auto& v = this->*pole;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    v = CzytajLogiczna(r, k, nazwa, v);
                else if constexpr (std::is_same_v<T, int>)
                    v = CzytajLiczbe(r, k, nazwa, v);
                else
                    v = CzytajTekst(r, k, nazwa, v);
            },
            w.pole);
    }
    // The password goes through its own read with KLUCZ_STARTOWY_HASLA, not through the table.
    fHaslo = CzytajHaslo(r, k, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA);
    CzytajDatePierwszegoUruchomienia();
}

void TOpcje::CzytajDatePierwszegoUruchomienia() {
    const QString nazwa = QStringLiteral("FirstRun");
    // Only a value stored as text counts as a recorded first run. A missing value or one of
    // another type is treated as a first start: the current time is written and
    // fPierwszeUruchomienieProgramu stays true from the defaults.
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

// Replaces the stored date with the current time. fPierwszeUruchomienieProgramu is left unchanged.
void TOpcje::UaktualnijDatePierwszegoUruchomienia() {
    fDataPierwszegoUruchomienia = TDateTime::Teraz();
    ZapiszTekst(fRoot, fRegPath, QStringLiteral("FirstRun"),
                fDataPierwszegoUruchomienia.Formatuj(kFormatPierwszegoUruchomienia));
}

// Both conditions are needed: with the option on but no folder set, the answer is false, so no
// copy is attempted.
bool TOpcje::GetTworzKopieDanychPoUruchomieniu() const {
    return fTworzKopieDanychPoUruchomieniu && !JestPusty(fFolderKopiiDanych);
}

void TOpcje::ZapiszUstawieniaDoRejestru() const {
    // Every value in one write of the store.
    TPartiaZapisowRejestru partia;
    const QString& k = fRegPath;
    const TKorzenRejestru r = fRoot;
    for (const TWartoscRejestru& w : WartosciRejestru()) {
        const QString nazwa = QString::fromLatin1(w.nazwa);
        std::visit(
            [&](auto pole) {
                const auto& v = this->*pole;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    ZapiszLogiczna(r, k, nazwa, v);
                else if constexpr (std::is_same_v<T, int>)
                    ZapiszLiczbe(r, k, nazwa, v);
                else
                    ZapiszTekst(r, k, nazwa, v);
            },
            w.pole);
    }
    // The first-run date is not part of this save. It is written only while reading and by
    // UaktualnijDatePierwszegoUruchomienia.
    ZapiszHaslo(r, k, QStringLiteral("Haslo"), KLUCZ_STARTOWY_HASLA, fHaslo);
}
