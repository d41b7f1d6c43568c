/*
 * Carries out the database page's rewriting commands: each asks its questions through Dialogi,
 * then runs its work inside Wykonaj. Wykonaj turns a raised EBladBazy, EBladKolekcji or
 * std::exception into the error box and TWynikPoleceniaBazy::Blad. The commands that need an empty
 * file first go through PustaBazaLubZgoda, which may run the wipe command with its own question
 * and error handling. Compression checks the saved state and the backup copy itself and catches
 * only EBladBazy.
 */
#include "db/PoleceniaBazy.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "util/Dialogi.h"
#include "util/Opcje.h"

#include <exception>
#include <functional>

namespace {

const QString kCR = QStringLiteral("\r");

// Yes is the default button; any result other than pTak counts as No.
bool ZapytajOstrzezenie(const QString& tekst, TIkona ikona = TIkona::Ostrzezenie) {
    TKomunikat k;
    k.tekst = tekst;
    k.tytul = Tytuly::Uwaga;
    k.ikona = ikona;
    k.przyciski = pTak | pNie;
    k.domyslny = pTak;
    return Dialogi().Pokaz(k) == pTak;
}

// Runs the work; an error of the file or of the collections ends in the error box.
TWynikPoleceniaBazy Wykonaj(const std::function<void()>& praca) {
    // An exception of none of the three caught kinds passes on to the caller.
    try {
        praca();
        return TWynikPoleceniaBazy::Wykonano;
    } catch (const EBladBazy& e) {
        PokazBladPoleceniaBazy(e.Tekst());
    } catch (const EBladKolekcji& e) {
        PokazBladPoleceniaBazy(e.Tekst());
    } catch (const std::exception& e) {
        PokazBladPoleceniaBazy(QString::fromUtf8(e.what()));
    }
    return TWynikPoleceniaBazy::Blad;
}

// The shared start of the commands that need an empty file: on a file with data, the offer to
// wipe it first and then the wipe's own question.  False: the user declined one of them.
bool PustaBazaLubZgoda(TProjektDB& db, TOpcje* opcje, const QString& pytanie) {
    // A file without data needs no question.
    if (!db.Kolekcje()->KolekcjeZawierajaDane()) return true;
    if (!ZapytajOstrzezenie(pytanie)) return false;
    // Also false when the wipe itself fails, after its error box, so the caller then stops just as
    // it does on a No.
    return WyczyscWszystkieDaneZPytaniem(db, opcje) == TWynikPoleceniaBazy::Wykonano;
}

}  // namespace

void PokazBladPoleceniaBazy(const QString& przyczyna) {
    PokazBlad(QStringLiteral("Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się "
                             "w lokalizacji, w której zapis jest możliwy.\r\rPRZYCZYNA BŁĘDU:\r") +
              przyczyna);
}

TWynikPoleceniaBazy WyczyscWszystkieDaneZPytaniem(TProjektDB& db, TOpcje* opcje) {
    QString tekst = QStringLiteral("Czy jesteś pewien że chcesz usunąć dane ze wszystkich tabel w bazie - operacja jest "
                                   "nieodwracalna ???\r\rKliknięcie w przycisk TAK spowoduje usunięcie danych z "
                                   "następujących tabel:\r");
    // Without a PlikiDB the question lists no tables but is still asked.
    if (db.PlikiDB())
        for (const QString& t : db.PlikiDB()->NazwyUzywanychTabel()) tekst += t + QStringLiteral("\r\n");
    if (!ZapytajOstrzezenie(tekst)) return TWynikPoleceniaBazy::Anulowano;
    return Wykonaj([&] {
        // The order is wipe, reload with Pusta, then the start-wizard option, set and saved only
        // when opcje is given; an exception in any step skips the steps after it.
        db.WyczyscWszystkieDane();
        db.WczytajDaneZTabelDoKolekcji(Pusta);
        if (opcje) {
            opcje->SetPokazujKomunikatPrzyStarcieZeNieMaDanych(true);
            opcje->ZapiszUstawieniaDoRejestru();
        }
    });
}

TWynikPoleceniaBazy UtworzPodstawoweKategorieZPytaniami(TProjektDB& db, TOpcje* opcje) {
    if (!PustaBazaLubZgoda(db, opcje,
                           QStringLiteral("Nie można utworzyć podstawowych kategorii ponieważ baza danych nie jest pusta. "
                                          "Usuń najpierw wszystkie dane ze wszystkich tabel.\r\rCzy chcesz to zrobić teraz ??")))
        return TWynikPoleceniaBazy::Anulowano;
    return Wykonaj([&] {
        // Runs even after PustaBazaLubZgoda's wipe and on a file that was already empty, so the
        // categories are always written into cleared tables.
        db.WyczyscWszystkieDane();
        db.UtworzDomyslneKategorie(Pusta);
        // The persons question is asked only when the list of persons is empty after the
        // categories were written; declining it still reloads.
        if (db.Kolekcje()->Osoby().Pusta() &&
            ZapytajOstrzezenie(QStringLiteral("W programie nie ma zdefiniowanych żadnych osób, osoby są niezbędne do "
                                              "prawidłowej pracy programu !!!\rCzy chcesz utworzyć domyślne osoby teraz ???"),
                               TIkona::Pytanie))
            db.DodajDoBazyOsobyTestowe();
        db.WczytajDaneZTabelDoKolekcji(Pusta);
    });
}

TWynikPoleceniaBazy WpiszDaneTestoweZPytaniami(TProjektDB& db, TOpcje* opcje) {
    if (!PustaBazaLubZgoda(db, opcje,
                           QStringLiteral("Nie można wpisać do bazy danych testowych ponieważ baza danych nie jest pusta. "
                                          "Usuń najpierw wszystkie dane ze wszystkich tabel.\r\rCzy chcesz to zrobić teraz ??")))
        return TWynikPoleceniaBazy::Anulowano;
    return Wykonaj([&] {
        db.WyczyscWszystkieDane();
        db.WpiszDaneTestowe();
        db.WczytajDaneZTabelDoKolekcji(Pusta);
    });
}

TWynikPoleceniaBazy KompresujBazeDanychZRaportem(TProjektDB& db, bool kopia, const QString& folderKopii) {
    // Tested before any copy is made, so unsaved tables stop the command with nothing written.
    if (!db.GetTabeleZapisane()) {
        PokazBlad(QStringLiteral("Przed kompresją bazy danych wszystkie tabele muszą być zapisane !!!\rNiezapisane "
                                 "tabele: ") +
                  db.GetEtykietyNiezapisanychTabel());
        return TWynikPoleceniaBazy::Anulowano;
    }
    QString kopiaRaport;
    if (kopia) {
        bool udana = false;
        const QString raport = db.UtworzKopieBazyDanych(folderKopii, &udana);
        // An empty file has nothing to lose; any other refusal stops before the file is touched.
        if (!udana && db.Kolekcje()->KolekcjeZawierajaDane()) {
            PokazBlad(QStringLiteral("Nie udało się utworzyć kopii bazy danych, kompresja nie została wykonana "
                                     "!!!\r\rRaport z przebiegu tworzenia kopii bazy danych:\r\r") +
                      raport);
            return TWynikPoleceniaBazy::Blad;
        }
        if (udana) kopiaRaport = QStringLiteral("\r\n\r\nKopia bazy danych sprzed kompresji: ") + db.OstatniaKopia();
    }
    TWynikKompresji wynik;
    try {
        // Only EBladBazy is caught here; any other exception leaves this function.
        wynik = db.KompresujBazeDanych();
    } catch (const EBladBazy& e) {
        PokazBlad(QStringLiteral("Nie udało się skompresować bazy danych, plik z danymi nie został zmieniony "
                                 "!!!\rPRZYCZYNA BŁĘDU:\r") +
                  e.Tekst());
        return TWynikPoleceniaBazy::Blad;
    }
    // The compaction report is followed by the copy's name only when a copy was made.
    PokazInformacje(RaportKompresji(wynik) + kopiaRaport);
    return TWynikPoleceniaBazy::Wykonano;
}
