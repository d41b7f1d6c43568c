// Adding expenses, incomes, savings entries and persons through their dialogs, and the
// attachments of expenses.

#include "ui/pages/Wpisy.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "collections/KomentarzeWpisow.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajOszczednosci.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/ZrodloWpisow.h"
#include "collections/WidokiTeksty.h"
#include "ui/ribbon/Wstazka.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Zalaczniki.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

using namespace WidokiTeksty;

namespace {

const QString kBrakBazy = QStringLiteral(
    "Nie udało się nawiązać połączenia z bazą danych !!!\rUpewnij się że program znajduje się w lokalizacji, w której "
    "zapis jest możliwy lub że masz wystarczająco dużo miejsca na dysku do utworzenia bazy.");

const QString kPomoc = QStringLiteral(
    "\r\rPomoc dotycząca powyższych instrukcji znajduje się na stronie WWW programu. Przycisk otwierający stronę "
    "znajduje się na zakładce \"Pomoc\".");

// Builds the error text for an expense or income that cannot be added because no savings are
// offered; both variants share the opening about categories and persons, the expense variant adds
// that at least one savings with payment capability is required, and both end with kPomoc.
QString BrakOszczednosci(bool wydatek) {
    const QString co = wydatek ? QStringLiteral("wydatku") : QStringLiteral("przychodu");
    QString t = QStringLiteral("Nie można dodać nowego ") + co + QStringLiteral(" !!!\rAby móc dodać nowy ") +
                (wydatek ? QStringLiteral("wydatek") : QStringLiteral("przychód")) +
                QStringLiteral(
                    " kilka warunków musi zostać spełnionych. \r• Upewnij się, że kategorie wydatków, przychodów i "
                    "oszczędności są utworzone. Można to zrobić automatycznie z zakładki \"Baza danych\",\r   kategorie "
                    "zazwyczaj tworzą się automatycznie przy pierwszym uruchomieniu programu.\r   Po stworzeniu kategorii "
                    "upewnij się, że wszystkie są zapisane.\r• Upewnij się, że w programie zdefiniowana jest przynajmniej "
                    "jedna osoba dokonująca wydatków i uzyskująca przychody.\r   Aby to zrobić przejdź na zakładkę "
                    "\"Osoby\" i kliknij w przycisk \"Osoby\". Gdy znajdująca się poniżej tabela jest pusta kliknij "
                    "\"Dodaj\" aby dodać osobę do programu.\r   Ważne jest aby zaraz po dodaniu zapisać zawartość tabeli "
                    "\"Osoby\" klikając w przycisk \"Zapisz\".\r");
    if (wydatek)
        t += QStringLiteral(
            "• Dokonując wydatku, kwota wydatku musi zostać odjęta z jakiejś oszczędności. Zatem przed dodaniem wydatku "
            "przejdź na zakładkę \"Oszczędności\",\r   kliknij w przycisk o takiej samej nazwie i sprawdź czy w programie "
            "utworzone są oszczędności.\r   Zasada dodawania nowej oszczędności jest taka sama jak opisana powyżej zasada "
            "dodawania nowej osoby (trzeba tylko podać inne dane). Szczególną uwagę w tym przypadku\r   należy zwrócić na "
            "to aby dodawana oszczędność wywodziła się z kategorii oszczędności mającej możliwość zapłaty.\r   Aby "
            "wszystko działało poprawnie w programie musi istnieć co najmniej jedna oszczędność z możliwością zapłaty.");
    else
        t += QStringLiteral(
            "• Uzyskując przychód, kwota przychodu musi zostać dodana do jakiejś oszczędności. Zatem przed dodaniem "
            "oszczędności przejdź na zakładkę \"Oszczędności\",\r   kliknij w przycisk o takiej samej nazwie i sprawdź "
            "czy w programie utworzone są oszczędności.\r   Zasada dodawania nowej oszczędności jest taka sama jak "
            "opisana powyżej zasada dodawania nowej osoby (trzeba tylko podać inne dane).\r   Aby wszystko działało "
            "poprawnie w programie musi istnieć co najmniej jedna oszczędność.");
    return t + kPomoc;
}

// Resumes the standing-order timer however the operation ends.
struct TWznowTimer {
    TUslugiOkna& okno;
    // Pauses the standing-order timer on construction; the destructor turns it back on for every
    // return path of the enclosing handler, including the early error returns and any thrown
    // exception.
    explicit TWznowTimer(TUslugiOkna& o) : okno(o) { okno.WlaczTimerZlecenStalych(false); }
    ~TWznowTimer() { okno.WlaczTimerZlecenStalych(true); }
};

template <class L>
void ZbierzId(const L& lista, int& maks, bool& cos) {
    for (const auto& r : lista) {
        // The first record sets maks whatever its value because cos is still false, so negative
        // ids are handled; cos and maks are shared with the grid scan, so one maximum covers both
        // sources.
        if (!cos || r->Id() > maks) maks = r->Id();
        cos = true;
    }
}

}  // namespace

// ---- new ids --------------------------------------------------------------------------------------

int TWpisy::PobierzMaxIDzTabeliIKolekcji(int nrKolumnyZLiczbamiID, TTabele tabela) const {
    // cos records whether any id was seen at all, so a maximum of 0 and an empty table give
    // different results.
    int maks = 0;
    bool cos = false;
    const TGrid& g = Grid();
    // A column outside the grid skips the grid scan and leaves only the table's list as the
    // source.
    if (nrKolumnyZLiczbamiID >= 0 && nrKolumnyZLiczbamiID < g.ColCount()) {
        const TIdWierszy idWiersza(g.Model());
        // Row 0 is the header row and is never read.
        for (int w = 1; w < g.RowCount(); ++w) {
            int v = 0;
            // Column 1 is read through the grid's row-id reader; any other column is parsed from
            // its cell text, and cells that do not parse are skipped.
            if (nrKolumnyZLiczbamiID == 1 ? !idWiersza(w, v)
                                          : !GridFormat::CzytajCalkowita(g.Cells(nrKolumnyZLiczbamiID, w), v))
                continue;
            if (!cos || v > maks) maks = v;
            cos = true;
        }
    }
    // The list of the given table is scanned whatever the grid shows, so records not on screen
    // still raise the maximum.
    if (TKolekcjeDanych* k = Kolekcje()) {
        k->NaLiscieTabeli(tabela, [&](const auto& lista) { ZbierzId(lista, maks, cos); });
    }
    // Worked example: grid ids 3 and 7 with list ids 5 give 7 + 1000 = 1007, and the caller's new
    // record gets 1008; with no ids anywhere this returns -1 and the caller's id becomes 0.
    return cos ? maks + 1000 : -1;
}

// ---- the common start ---------------------------------------------------------------------------------

bool TWpisy::WspolnyPoczatekDodawania(const QList<TTabele>& tabeleOfert, TTabele tabela) {
    TKolekcjeDanych* k = Kolekcje();
    // The default offers run only when no data fetch is in progress and the collections hold no
    // data at all.
    if (k && !fOkno.TrwaPobieranieDanych() && !k->KolekcjeDanychZawierajaDane()) {
        if (OfertyPustychList) OfertyPustychList(tabeleOfert);
        // The displayed table is redrawn from its list without the guard question, and only when
        // it holds no unsaved changes.
        if (!k->ZmienionoINiezapisano(tabela) && DB() && DB()->WyswietlanaTabela() == tabela) PokazPonownie(tabela);
    }
    WyrownajStroneWstazki();
    // Callers treat true as leave to dereference DB() and Kolekcje() for the rest of the add.
    return DB() != nullptr;
}

// ---- expenses and incomes ------------------------------------------------------------------------------

void TWpisy::btn_Wydatki_DodajClick() { DodajWpis<TFormDodajWydatki, TWydatek>(true); }
void TWpisy::btn_Przychody_DodajClick() { DodajWpis<TFormDodajPrzychody, TPrzychod>(false); }
bool TWpisy::DodajWpisZPlanu(const TPlan& plan) {
    // A plan of type 1 becomes an income; every other plan type becomes an expense.
    return plan.TypPlanu() == 1 ? DodajWpis<TFormDodajPrzychody, TPrzychod>(false, &plan)
                                : DodajWpis<TFormDodajWydatki, TWydatek>(true, &plan);
}

template <class TDialog, class TRekord>
bool TWpisy::DodajWpis(bool wydatek, const TPlan* plan) {
    TWznowTimer timer(fOkno);
    // Commits any in-place edit first, so the grid cells read for the new id and the row inserted
    // below see the finished value.
    Grid().FinishEdit();
    const TTabele tabela = wydatek ? Wydatki : Przychody;
    const TTabele kategorie = wydatek ? Kategorie_Wydatki : Kategorie_Przychody;
    // Offers cover the entry's category table, the savings categories and the persons, the three
    // lists an entry refers to.
    if (!WspolnyPoczatekDodawania({kategorie, Kategorie_Oszczednosci, Osoby}, tabela)) {
        PokazBlad(kBrakBazy);
        return false;
    }
    TProjektDB& db = *DB();
    TKolekcjeDanych& k = *Kolekcje();
    const bool saKategorie = wydatek ? k.KolekcjaZawieraKategorieWydatki() : k.KolekcjaZawieraKategoriePrzychody();
    // All three lists must be non-empty: the entry stores an id from each of them.
    if (!saKategorie || !k.KolekcjaZawieraKategorieOszczednosci() || !k.KolekcjaZawieraOsoby()) {
        const QString co = wydatek ? QStringLiteral("wydatku") : QStringLiteral("przychodu");
        const QString kat = wydatek ? QStringLiteral("kategorie wydatków") : QStringLiteral("kategorie przychodów");
        PokazBlad(QStringLiteral("Nie można dodać nowego ") + co +
                  QStringLiteral(" do listy !!!\rWypełnij najpierw tabele z kategoriami: ") + kat +
                  QStringLiteral(
                      " i/lub kategorie oszczędności oraz upewnij się że w programie zdefiniowane są jakieś osoby. "
                      "Wszystkie narzędzia niezbędne do tego umieszczone zostały, na widocznych u góry okna programu, "
                      "zakładkach. Dodatkowa pomoc znajduje się na stronie WWW programu, w tym celu kliknij na zakładkę "
                      "\"Kasomir\" i dalej \"Strona WWW programu\"."));
        return false;
    }

    TDaneWpisu d;
    d.kategorie = k.PobierzOpisyKategorii(kategorie, true, false);
    // Each row of this table carries the savings id in column 0 and its description in column 1;
    // both are used after the dialog closes.
    d.oszczednosci = k.UtworzTabliceOszczednosciZKwotami(wydatek);
    d.osoby = k.PobierzOpisyKategorii(Osoby, true, false);
    d.kiedy = Zegar::Teraz();
    d.komentarze = KomentarzeWpisow(k, tabela);
    TOpcje* opcje = fOkno.opcje.get();
    // Without options the automatic save is off.
    d.zapiszOdRazu = opcje && (wydatek ? opcje->AutomatycznieZapisujWydatki() : opcje->AutomatycznieZapisujPrzychody());
    if (opcje) {
        d.maksDlugoscKwoty = opcje->MaxNumberLength();
        d.maksWartosc = opcje->MaksymalnaWartoscWProgramie();
        d.folderZalacznikow = opcje->FolderZalacznikow();
    }
    // A plan prefills category, amount, comment and date, selects the first savings row and forces
    // the save-at-once option off.
    if (plan) {
        // Prefilled with the plan; the automatic save is not offered.
        d.kategoria = k.PobierzOpisKategoriiPoID(plan->IdKategorii(), kategorie);
        d.kwota = FormatujLiczbe(plan->Kwota());
        d.komentarz = plan->Komentarz();
        d.kiedy = plan->Data().NaQDateTime();
        d.oszczednosc = 0;
        d.zapiszOdRazu = false;
    }
    // An empty savings list ends the add before the dialog is built, with the long help text for
    // the entry type.
    if (d.oszczednosci.empty()) {
        Dialogi().Pokaz({BrakOszczednosci(wydatek), Tytuly::Blad, TIkona::Blad, pOk, pOk});
        return false;
    }
    TDialog dialog(fOkno.Okno());
    dialog.DodajKategorie = DodajKategorie;
    dialog.Wczytaj(d);
    // For a plan the header names the planned payment and the automatic-save check box and its
    // reminder are hidden.
    if (plan) {
        if (auto* naglowek = dialog.template findChild<QLabel*>(QStringLiteral("lbl_Naglowek")))
            naglowek->setText(wydatek ? QStringLiteral(" Dodaj pozycję do wydatków dla planowanej płatności")
                                      : QStringLiteral(" Dodaj pozycję do przychodów dla planowanej płatności"));
        dialog.chk_Zapisz->setVisible(false);
        dialog.lbl_Pamietaj->setVisible(false);
    }
    // A cancelled dialog returns false with nothing changed in the grid or the lists.
    if (PokazModalnie(dialog) != QDialog::Accepted) return false;
    d = dialog.Dane();
    const TUslugiOkna::TJednoOdswiezeniePaska pasek(fOkno);
    // The save-at-once choice is remembered in the options only for ordinary adds; plan adds leave
    // the stored setting untouched.
    if (opcje && !plan) {
        if (wydatek) opcje->SetAutomatycznieZapisujWydatki(d.zapiszOdRazu);
        else opcje->SetAutomatycznieZapisujPrzychody(d.zapiszOdRazu);
    }

    const QString co = wydatek ? QStringLiteral("wydatku") : QStringLiteral("przychodu");
    // The amount is rounded once here; this same value goes into the grid, the record and the
    // money moved to savings.
    const double kwota = Zaokraglij(TekstNaLiczbe(d.kwota));
    // The negated comparison rejects zero, negative values and NaN alike.
    if (!(kwota > 0)) {
        PokazBlad(QStringLiteral("Nie można dodać nowego ") + co + QStringLiteral(" !!!\rUpewnij się, że kwota ") + co +
                  QStringLiteral(" została wpisana poprawnie."));
        return false;
    }
    const int wybrana = d.oszczednosc;
    // A selection outside the savings table ends the add silently.
    if (wybrana < 0 || wybrana >= int(d.oszczednosci.size())) return false;
    const QString opisOszczednosci = d.oszczednosci[size_t(wybrana)][1];
    // Descriptions are turned back into ids; -1 means the description was not found in that list.
    const int idKategorii = k.PobierzIDKategoriiPoOpisie(d.kategoria, kategorie);
    const int idKatOszczednosci = k.PobierzIDKategoriiPoOpisie(opisOszczednosci, Kategorie_Oszczednosci);
    const int idOsoby = k.PobierzIDKategoriiPoOpisie(d.osoba, Osoby);
    if (idKategorii == -1 || idKatOszczednosci == -1 || idOsoby == -1) {
        PokazBlad(QStringLiteral("Nie można dodać nowego ") + co + QStringLiteral(" !!!\rUpewnij się, że kwota ") + co +
                  QStringLiteral(" została wpisana poprawnie."));
        return false;
    }

    QString zalacznik;
    // Attachments apply only to expenses, and only when the dialog named a file.
    if (wydatek && !d.zalacznik.isEmpty()) {
        const QString naglowek = QStringLiteral(
            "Nie można dodać nowego wydatku !!!\rUpewnij się, że wskazany załącznik jest poprawny, że plik istnieje i że "
            "dostęp do pliku jest dozwolony.\rSprawdź też czy w opcjach wskazany jest folder do którego składowane są "
            "załączniki i czy masz uprawnienia do zapisu w tym folderze.\r\r");
        const QString folder = opcje ? opcje->FolderZalacznikow() : QString();
        QString blad;
        // A missing or non-directory folder produces a message that names the ribbon page and the
        // settings button by their current labels, read from the window when available.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            QString ustawienia = QStringLiteral("Ustawienia");
            if (QToolButton* p = Przycisk(QStringLiteral("btn_Kasomir_Ustawienia"))) ustawienia = p->text();
            const QString strona =
                fOkno.Wstazka() ? fOkno.Wstazka()->TytulStrony(StronyWstazki::Kasomir) : QStringLiteral("Kasomir");
            blad = QStringLiteral("Aby móc dodawać załączniki ustaw najpierw w opcjach programu (zakładka: ") + strona +
                   QStringLiteral(" -> ") + ustawienia +
                   QStringLiteral(") ścieżkę do folderu, w którym składowane będą pliki załączników.");
        } else {
            // On success Kopiuj returns the stored file name; on failure it returns an empty name
            // and fills blad with the reason.
            zalacznik = Zalaczniki::Kopiuj(d.zalacznik, folder, Zegar::Teraz(), blad);
        }
        if (zalacznik.isEmpty()) {
            PokazBlad(naglowek + blad);
            return false;
        }
    }

    // The record and its grid row.
    const int id = PobierzMaxIDzTabeliIKolekcji(1, tabela) + 1;
    // Seconds and milliseconds are dropped: a time of 14:35:52 is stored as 14:35.
    const TDateTime data = TDateTime::Z(QDateTime(d.kiedy.date(), QTime(d.kiedy.time().hour(), d.kiedy.time().minute())));
    const QString komentarz = UsunZnakiSpecjalne(d.komentarz);
    const bool saWpisy = wydatek ? k.KolekcjaZawieraWydatki() : k.KolekcjaZawieraPrzychody();
    // The grid row is written only when this table is the one displayed; otherwise only the list
    // receives the record.
    const bool naEkranie = db.WyswietlanaTabela() == tabela;
    if (naEkranie) {
        TGrid& g = Grid();
        // Row 1 is reused when the list has no live record yet and inserted otherwise, so the new
        // entry appears at the top.
        const int w = WierszNaNowyRekord(saWpisy);
        g.SetCells(1, w, Calkowita(id));
        g.SetCells(2, w, Kwota(kwota));
        g.SetCells(3, w, d.kategoria);
        g.SetCells(4, w, opisOszczednosci);
        g.SetCells(5, w, Data(data));
        g.SetCells(6, w, d.osoba);
        g.SetCells(7, w, komentarz);
    }
    // The record type chosen at compile time decides the list; both inserts go to index 0,
    // matching the grid row at the top, and carry the Dodano state.
    if constexpr (std::is_same_v<TRekord, TWydatek>)
        k.Wydatki().Insert(0, std::make_unique<TWydatek>(id, idKategorii, kwota, idKatOszczednosci, data, idOsoby,
                                                         komentarz, Dodano, zalacznik, false));
    else
        k.Przychody().Insert(0, std::make_unique<TPrzychod>(id, idKategorii, kwota, idKatOszczednosci, data, idOsoby,
                                                            komentarz, Dodano, false));
    // Passing row 1 lets the columns of a large grid grow to fit only the new row; off screen no
    // row is named.
    UstawZeZmodyfikowano(tabela, naEkranie ? 1 : -1);

    // The money, moved by the same rounded amount the entry holds.
    if (d.przeniesKwote) {
        // Column 0 of the chosen savings row holds the savings id.
        const int idOszczednosci = d.oszczednosci[size_t(wybrana)][0].toInt();
        bool przeniesiono = false;
        try {
            // An expense subtracts the amount and an income adds it; false means no savings record
            // with that id exists.
            przeniesiono = wydatek ? k.OdejmijZOszczednosciWartosc(kwota, idOszczednosci, false)
                                   : k.DodajDoOszczednosciWartosc(kwota, idOszczednosci, false);
        } catch (const EBladKolekcji& e) {
            PokazBlad(QStringLiteral("Nie udało się zaktualizować oszczędności !!!\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
            przeniesiono = true;  // nothing to create: the entry exists
        }
        // When no savings record exists, the user may create one from the entry's savings category
        // with the signed amount, e.g. an expense of 50 creates a savings of -50 and an income of
        // 50 one of 50.
        if (!przeniesiono) {
            const QString pytanie =
                (wydatek ? QStringLiteral("Podczas dodawania nowej pozycji do wydatków zaznaczona została opcja "
                                          "automatycznego odejmowania wpisanej kwoty z wybranego typu oszczędności.\rOznacza "
                                          "to, że każdorazowo dodając nową pozycję do wydatków (jak to miało miejsce przed "
                                          "chwilą), aktualizują się dane o oszczędnościach jeżeli oczywiście w tabeli "
                                          "Oszczędności znajduje się rekord o typie takim samym, jak nazwa wybrana podczas "
                                          "dodawania nowej pozycji, widniejąca w polu tekstowym \"Czym zapłacono\".")
                         : QStringLiteral("Podczas dodawania nowej pozycji do przychodów zaznaczona została opcja "
                                          "automatycznego dodawania wpisanej kwoty do wybranego typu oszczędności.\rOznacza "
                                          "to, że każdorazowo dodając nową pozycję do przychodów (jak to miało miejsce "
                                          "przed chwilą), aktualizują się dane o oszczędnościach jeżeli oczywiście w tabeli "
                                          "Oszczędności znajduje się rekord o typie takim samym, jak nazwa wybrana podczas "
                                          "dodawania nowej pozycji, widniejąca w polu tekstowym \"Na co wpłacono\".")) +
                QStringLiteral("\r\rAktualizacja tabeli Oszczędności tym razem nie powiodła się. Przyczyną błędu jest brak "
                               "w tabeli oszczędności rekordu o typie \"") +
                opisOszczednosci + QStringLiteral("\" - nie można go zaktualizować ponieważ nie istnieje.\rCzy chcesz "
                                                  "utworzyć teraz w tabeli nowy typ oszczędności \"") +
                opisOszczednosci + QStringLiteral("\"?");
            if (ZapytajTakNie(pytanie)) {
                const int idNowej = PobierzMaxIDzTabeliIKolekcji(1, Oszczednosci) + 1;
                k.Oszczednosci().Insert(0, std::make_unique<TOszczednosc>(idNowej, idKatOszczednosci,
                                                                          wydatek ? -kwota : kwota, TDateTime::Teraz(),
                                                                          komentarz, toZwiekszenieDlugu, Dodano));
                UstawZeZmodyfikowano(Oszczednosci, 0);
            }
        } else {
            // A successful move marks the savings as changed; with save-at-once they are written
            // too, but only when they still hold unsaved changes.
            OznaczPrzesunieciePieniedzy();
            if (d.zapiszOdRazu && k.ZmienionoINiezapisanoOszczednosci()) AutomatycznyZapis(Oszczednosci);
        }
    }

    // With save-at-once the entry table is written; on success the displayed grid receives the id
    // the file gave to the row added with id.
    if (d.zapiszOdRazu) {
        if (AutomatycznyZapis(tabela)) {
            if (naEkranie) PokazPoZapisieNowego(tabela, id);
        } else if (fOkno.Widoki() && naEkranie) {
            // When the automatic save did not go through, the table is marked changed again and
            // its modified rows are flagged on screen.
            UstawZeZmodyfikowano(tabela, 1);
            fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
        }
    } else if (fOkno.Widoki() && naEkranie) {
        fOkno.Widoki()->OznaczZmodyfikowaneWiersze(tabela);
    }
    // The budget columns are rebuilt after every expense add, whether or not the expense view is
    // displayed.
    if (wydatek && PrzebudujKolumnyBudzetu) PrzebudujKolumnyBudzetu();
    // Once the list holds entries the grid returns to cell editing rather than whole-row
    // selection.
    if (naEkranie && (wydatek ? k.KolekcjaZawieraWydatki() : k.KolekcjaZawieraPrzychody())) {
        Grid().SetEditing(true);
        Grid().SetRowSelect(false);
    }
    UstawDostepnoscPrzyciskow();
    return true;
}

// ---- savings entries ---------------------------------------------------------------------------------------

void TWpisy::btn_Oszczednosci_DodajClick() {
    TWznowTimer timer(fOkno);
    Grid().FinishEdit();
    if (!WspolnyPoczatekDodawania({Kategorie_Oszczednosci}, Oszczednosci)) {
        PokazBlad(kBrakBazy);
        return;
    }
    TKolekcjeDanych& k = *Kolekcje();
    // A savings record needs a savings category, so an empty category list ends the add with an
    // error.
    if (!k.KolekcjaZawieraKategorieOszczednosci()) {
        PokazBlad(QStringLiteral(
            "Nie można dodać nowego typu oszczędności do listy !!!\rWypełnij najpierw tabele z kategoriami oszczędności. "
            "Wszystkie narzędzia niezbędne do tego umieszczone zostały, na widocznych u góry okna programu, zakładkach. "
            "Dodatkowa pomoc znajduje się na stronie WWW programu, w tym celu kliknij na zakładkę \"Kasomir\" i dalej "
            "\"Strona WWW programu\"."));
        return;
    }
    // Only categories without a savings record are offered, so each savings category has at most
    // one savings record.
    const QStringList wolne = k.PobierzNieuzyteNazwyKategoriiOszczednosci();
    if (wolne.isEmpty()) {
        PokazBlad(QStringLiteral(
            "Nie można dodać nowej oszczędności !!!\rWszystkie kategorie oszczędności mają już swoje odpowiedniki w tabeli "
            "oszczędności a nie można dodać do listy oszczędności dwóch i więcej wpisów o takich samych kategoriach "
            "oszczędności (rodzajach).\rDwie oszczędności o takich samych nazwach mogłyby powodować błędy. Załóżmy, że mamy "
            "dwie oszczędności o nazwie Portfel. Dodając nowy wydatek czy przychód pieniądze obracałyby się wokół którego "
            "portfela?"));
        return;
    }
    TDaneOszczednosci d;
    for (const QString& opis : wolne) {
        const int idKat = k.PobierzIDKategoriiPoOpisie(opis, Kategorie_Oszczednosci);
        // Each offered category carries its payment and debt flags for the dialog.
        d.kategorie.append({opis, k.KategoriaOszczednosciMaMozliwoscZaplaty(idKat),
                            k.KategoriaOszczednosciMaCharakterDlugu(idKat)});
    }
    d.typy = ListaEtykietTypuOszczednosci();
    d.kiedy = Zegar::Teraz();
    if (TOpcje* o = fOkno.opcje.get()) {
        d.maksDlugoscKwoty = o->MaxNumberLength();
        d.maksWartosc = o->MaksymalnaWartoscWProgramie();
    }
    TFormDodajOszczednosci dialog(fOkno.Okno());
    dialog.Wczytaj(d);
    if (PokazModalnie(dialog) != QDialog::Accepted) return;
    d = dialog.Dane();

    const int idKat = k.PobierzIDKategoriiPoOpisie(d.kategoria, Kategorie_Oszczednosci);
    if (idKat == -1) return;
    const bool placi = k.KategoriaOszczednosciMaMozliwoscZaplaty(idKat);
    const bool dlug = k.KategoriaOszczednosciMaCharakterDlugu(idKat);
    // The type chosen in the dialog applies only to debt categories; every other category gets
    // toZwiekszenieDlugu.
    const TTypOszczednosci typ = dlug ? TypOszczednosciZEtykiety(d.typ) : toZwiekszenieDlugu;
    // The warning appears only when savings already exist and none of them can pay, since expenses
    // then have nothing to subtract from.
    if (!placi && k.KolekcjaZawieraOszczednosci() && !k.KolekcjaZawieraOszczednosciZMozliwosciaZaplaty()) {
        if (!ZapytajTakNie(QStringLiteral(
                "Dodajesz kolejną oszczędność bez możliwości zapłaty !!!\rUstawienie możliwości zapłaty co najmniej jednej "
                "oszczędności jest niezbędne do pracy z programem.\rJeżeli oszczędność nie ma ustawionej możliwości zapłaty "
                "to nie pojawi się na liście dostępnych oszczędności znajdującej się na formularzu widocznym podczas "
                "dodawania nowego wydatku.\rJeżeli zatem lista oszczędności z możliwością zapłaty będzie pusta to nie będzie "
                "można dodawać wydatków do programu ponieważ nie będzie z czego odjąć kwoty wydatku.\r\rCzy chcesz dodać tą "
                "oszczędność ???")))
            return;
    }
    double kwota = 0;
    // With the zero option set the amount stays 0 and the amount text is not parsed.
    if (!d.zero) {
        double v = 0;
        if (!GridFormat::CzytajLiczbe(d.kwota.trimmed(), v)) {
            PokazBlad(QStringLiteral("Nie można dodać nowej oszczędności !!!\rUpewnij się, że kwota oszczędności została "
                                     "wpisana poprawnie."));
            return;
        }
        kwota = Zaokraglij(v);
    }
    // A positive amount on a debt category offers to flip the sign, e.g. 200 becomes -200 when the
    // user answers yes.
    if (dlug && kwota > 0) {
        const QString pytanie =
            QStringLiteral("Dodajesz oszczędność o charakterze długu !!!\rCzy kwota tej oszczędności nie powinna być "
                           "ujemna ?\rJeżeli dodajesz dług lub kredyt to kwota oszczędności powinna być ujemna ponieważ "
                           "jest to suma która musi być spłacona.\rWprowadzona kwota: ") +
            FormatujKwote(kwota) + QStringLiteral("\r\r") + QStringLiteral("Czy chcesz zmienić znak wprowadzonej kwoty na ujemny (") +
            FormatujKwote(-kwota) + QStringLiteral(") ???");
        if (ZapytajTakNie(pytanie)) kwota = -kwota;
    }

    TProjektDB& db = *DB();
    const int id = PobierzMaxIDzTabeliIKolekcji(1, Oszczednosci) + 1;
    const TDateTime data = TDateTime::Z(d.kiedy);
    const QString komentarz = UsunZnakiSpecjalne(d.komentarz);
    const bool naEkranie = db.WyswietlanaTabela() == Oszczednosci;
    if (naEkranie) {
        TGrid& g = Grid();
        const int w = WierszNaNowyRekord(k.KolekcjaZawieraOszczednosci());
        g.SetCells(1, w, Calkowita(id));
        g.SetCells(2, w, d.kategoria);
        g.SetCells(3, w, Kwota(kwota));
        g.SetCells(4, w, Data(data));
        g.SetCells(5, w, komentarz);
    }
    k.Oszczednosci().Insert(0, std::make_unique<TOszczednosc>(id, idKat, kwota, data, komentarz, typ, Dodano));
    // The changed flag is set directly here, before the automatic save decides whether the table
    // is written.
    k.SetZmienionoINiezapisanoOszczednosci(true);
    if (fOkno.opcje && fOkno.opcje->AutomatycznieZapisujOszczednosci()) {
        // After a successful save whichever of savings, expenses or incomes is displayed is shown
        // again from its reloaded list.
        if (AutomatycznyZapis(Oszczednosci)) {
            const TTabele wyswietlana = db.WyswietlanaTabela();
            if (wyswietlana == Oszczednosci || wyswietlana == Wydatki || wyswietlana == Przychody)
                PokazPonownie(wyswietlana);
        } else {
            // Both the failed automatic save and the manual path leave the table marked as changed
            // with its new rows flagged on screen.
            UstawZeZmodyfikowano(Oszczednosci);
            if (naEkranie && fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(Oszczednosci);
        }
    } else {
        UstawZeZmodyfikowano(Oszczednosci);
        if (naEkranie && fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(Oszczednosci);
    }
    if (naEkranie && k.KolekcjaZawieraOszczednosci()) {
        Grid().SetEditing(true);
        Grid().SetRowSelect(false);
    }
    UstawDostepnoscPrzyciskow();
}

// ---- persons ---------------------------------------------------------------------------------------------

void TWpisy::btn_Osoby_DodajClick() {
    TWznowTimer timer(fOkno);
    Grid().FinishEdit();
    // The ribbon is aligned before the collections are checked, so it is aligned even when the add
    // ends with an error.
    WyrownajStroneWstazki();
    TKolekcjeDanych* kp = Kolekcje();
    if (!kp) {
        PokazBlad(kBrakBazy);
        return;
    }
    TKolekcjeDanych& k = *kp;
    TFormDodajOsoby dialog(fOkno.Okno());
    dialog.Wczytaj({});
    if (PokazModalnie(dialog) != QDialog::Accepted) return;
    // Each field has its special characters removed, is cleaned as a name and trimmed.
    auto czysc = [](const QString& t) { return OczyscNazwe(UsunZnakiSpecjalne(t)).trimmed(); };
    TDaneOsoby d = dialog.Dane();
    d = {czysc(d.imie), czysc(d.nazwisko), czysc(d.pseudonim), czysc(d.adres), czysc(d.telefon)};
    // The cleaned values are written back into the still-existing dialog object.
    dialog.Wczytaj(d);
    // First name and last name are required after cleaning; a field of spaces alone counts as
    // empty.
    if (d.imie.isEmpty() || d.nazwisko.isEmpty()) {
        PokazBlad(QStringLiteral("Próba dodania nowej osoby nie powiodła się, wprowadzono niepoprawne imię i/lub nazwisko !!!"));
        return;
    }
    const QString pelne = d.imie + QLatin1Char(' ') + d.nazwisko;
    // The duplicate check compares "first last" without regard to case, so "jan kowalski" is
    // rejected when "Jan Kowalski" is listed.
    if (k.PobierzOpisyKategorii(Osoby, false, false).contains(pelne, Qt::CaseInsensitive)) {
        PokazBlad(QStringLiteral("Próba dodania nowej osoby nie powiodła się, osoba o podanym imieniu i nazwisku znajduje "
                                 "się już na liście !!!\rJeżeli osoba \"") +
                  pelne + QStringLiteral("\" została usunięta, przed dodaniem nowej zapisz wprowadzone zmiany."));
        return;
    }
    TProjektDB& db = *DB();
    const int id = PobierzMaxIDzTabeliIKolekcji(1, Osoby) + 1;
    const bool naEkranie = db.WyswietlanaTabela() == Osoby;
    TGrid& g = Grid();
    // Worked example: with 3 persons listed and the table off screen the weight is 3 + 2 + 9 = 14;
    // on screen the header plus 3 rows grow to 5 after the insert, giving 5 + 9 = 14 as well.
    std::uint32_t waga = std::uint32_t(k.Osoby().Count() + 2 + 9);
    if (naEkranie) {
        const int w = WierszNaNowyRekord(k.KolekcjaZawieraOsoby());
        waga = std::uint32_t(g.RowCount() + 9);
        // The row holds the id in column 1, the five fields in columns 2 to 6 and the weight as
        // text in column 7.
        g.SetRow(w, {QString(), Calkowita(id), d.imie, d.nazwisko, d.pseudonim, d.adres, d.telefon, QString::number(waga)});
        // The check box in column 8 is added checked, and only when the grid has that column.
        if (g.ColCount() > 8) g.AddCheckBox(8, w, true);
    }
    k.Osoby().Insert(0, std::make_unique<TOsoba>(id, d.imie, d.nazwisko, d.pseudonim, d.adres, d.telefon, false, Dodano,
                                                 waga));
    UstawZeZmodyfikowano(Osoby);
    if (naEkranie && fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(Osoby);
    // A person is written at once, as "Zapisz" does.
    if (ZapiszTabele) ZapiszTabele(Osoby);
    // When the save cleared the changed flag the table is shown again so rows carry the ids from
    // the file; otherwise the new rows stay flagged as modified.
    if (naEkranie && !k.ZmienionoINiezapisanoOsoby()) PokazPonownie(Osoby);
    else if (naEkranie && fOkno.Widoki()) fOkno.Widoki()->OznaczZmodyfikowaneWiersze(Osoby);
    // The displayed table is read again here rather than reusing naEkranie, since the save and
    // redraw ran in between.
    if (db.WyswietlanaTabela() == Osoby && k.KolekcjaZawieraOsoby()) {
        Grid().SetEditing(true);
        Grid().SetRowSelect(false);
    }
    UstawDostepnoscPrzyciskow();
}

// ---- opening an attachment ----------------------------------------------------------------------------------

void TWpisy::btn_Wydatki_ZalacznikClick() {
    TKolekcjeDanych* k = Kolekcje();
    if (!k || !fOkno.opcje) return;
    // The row remembered by the window is used when it is 1 or more; otherwise the grid's current
    // row.
    const int w = fOkno.indexZaznaczonegoWiersza >= 1 ? fOkno.indexZaznaczonegoWiersza : Grid().Row();
    int id = 0;
    // The row must lie inside the grid's data rows and its column 1 must hold a whole-number id,
    // else nothing opens.
    if (w < 1 || w >= Grid().RowCount() || !GridFormat::CzytajCalkowita(Grid().Cells(1, w), id)) return;
    const QString folder = fOkno.opcje->FolderZalacznikow();
    const QString sciezka = Zalaczniki::SciezkaWFolderze(folder, k->NazwaPlikuZalacznikaDlaTransakcjii(id, Wydatki));
    if (!folder.isEmpty() && sciezka.isEmpty()) {
        // A name from the data file that leads out of the folder opens nothing.
        PokazBlad(QStringLiteral("Nie można otworzyć załącznika dla tego wydatku. Nazwa pliku załącznika jest "
                                 "nieprawidłowa - wskazuje poza folder, w którym składowane są załączniki !!!"));
        return;
    }
    // The directory that would contain the file must exist, which also covers an unset folder.
    if (folder.isEmpty() || !QFileInfo(QFileInfo(sciezka).absolutePath()).isDir()) {
        PokazBlad(QStringLiteral("Nie można otworzyć załącznika dla tego wydatku. Sprawdź czy folder, do którego składowane "
                                 "są załączniki istnieje lub czy jest on wskazany w ustawieniach programu !!!"));
        return;
    }
    // The path must name an existing regular file, not a directory.
    if (!QFileInfo(sciezka).isFile()) {
        PokazBlad(QStringLiteral("Nie można otworzyć załącznika dla tego wydatku. Plik załącznika nie istnieje !!!"));
        return;
    }
    // The OtworzPlik hook takes precedence; the desktop services open the file only when no hook
    // is set.
    if (OtworzPlik) OtworzPlik(sciezka);
    else QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
}
