// The statement builder: each table's writer, its checks and its report.

#include "db/BudowaZapisu.h"

#include "collections/OpisyTabel.h"
#include "db/ProjektDB.h"
#include "util/FunkcjeWspolne.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

namespace {

// ---- values --------------------------------------------------------------------------------------

QString Tekst(const QString& t) {
    // Empty text is written as NULL, not as an empty quoted string; any other text is passed
    // through UsunZnakiSpecjalne and wrapped in single quotes. The emptiness test runs before that
    // pass, so a text that only UsunZnakiSpecjalne empties still comes out as '' rather than NULL.
    if (t.isEmpty()) return QStringLiteral("NULL");
    return QLatin1Char('\'') + UsunZnakiSpecjalne(t) + QLatin1Char('\'');
}
// Every amount column in this file goes through KwotaDoSQL, so all amounts share one SQL form.
// Rates are the one exception and use Rzeczywista.
QString Kwota(double v) { return KwotaDoSQL(v); }
// Dates are always quoted and never become NULL. An invalid date therefore comes out as whatever
// NaTekstBazy gives, wrapped in quotes.
QString Data(TDateTime d) { return QLatin1Char('\'') + d.NaTekstBazy() + QLatin1Char('\''); }
// Booleans become the digits 1 and 0.
QString Flaga(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Takes long long so that both int ids and wider counts print as plain decimals, with no grouping
// or locale separators.
QString Liczba(long long v) { return QString::number(v); }
// Rates are not amounts: they keep their decimals.
QString Rzeczywista(double v) { return QString::number(v, 'g', 15); }
// Joins the values with ", " between them, so {"1", "'a'"} gives " VALUES(1, 'a');". The leading
// space lets it follow a column list directly, and the semicolon ends the statement.
QString Wartosci(const QStringList& w) { return QStringLiteral(" VALUES(") + w.join(QStringLiteral(", ")) + QStringLiteral(");"); }

// Example: Usun("Plany", 7) gives DELETE FROM "Plany" WHERE "Id"=7; with the table name taken as
// Latin-1.
QString Usun(const char* tabela, int id) {
    return QStringLiteral("DELETE FROM \"") + QLatin1String(tabela) + QStringLiteral("\" WHERE \"Id\"=") + Liczba(id) +
           QLatin1Char(';');
}
// Persons and savings categories write the id in double quotes.
QString UsunWCudzyslowie(const char* tabela, int id) {
    // Example: UsunWCudzyslowie("Osoby", 7) gives DELETE FROM "Osoby" WHERE "Id"="7"; which
    // matches the WHERE form of the Osoby UPDATE.
    return QStringLiteral("DELETE FROM \"") + QLatin1String(tabela) + QStringLiteral("\" WHERE \"Id\"=\"") +
           Liczba(id) + QStringLiteral("\";");
}

// A null pointer, meaning a lookup found no record, counts as not saved. So does a record still
// marked Dodano or Usunieto. Only records already in the file, whether unchanged or changed, let a
// dependent record be written.
template <class T>
bool Zapisany(const T* r) {
    return r && (r->Zmiany() == BezZmian || r->Zmiany() == Zmieniono);
}

// Used only in report texts. Unlike the name stored in ZapisOsob, it is not passed through
// UsunZnakiSpecjalne.
QString OpisOsoby(const TOsoba& o) { return o.Imie() + QLatin1Char(' ') + o.Nazwisko(); }

// Whether some record of the list answers the condition.
template <class T, class Warunek>
bool Ktorykolwiek(const TLista<T>& lista, Warunek warunek) {
    // Scans in list order and stops at the first match; an empty list gives false. Records in
    // every change state are tested, so a record marked for deletion still counts as a use that
    // blocks deleting what it points to.
    for (const auto& r : lista)
        if (warunek(*r)) return true;
    return false;
}

// Whether the list keeps at least one visible record once the deleted ones are gone.
template <class T>
bool MaWidoczny(const TLista<T>& lista) {
    // A record counts only if it is not pending deletion and its own Usuniety (visibility) flag is
    // off. An empty list, or one where every record is deleted or hidden, gives false.
    return Ktorykolwiek(lista, [](const T& r) { return r.Zmiany() != Usunieto && !r.Usuniety(); });
}

// ---- what differs between expenses and incomes ---------------------------------------------------

int IdKategoriiWpisu(const TWydatek& w) { return w.IdKategoriaWydatki(); }
// These overloads let the templates Wpisy and KategorieWpisow reach the category id and its saved
// state without knowing whether they hold expenses or incomes.
int IdKategoriiWpisu(const TPrzychod& p) { return p.IdKategoriaPrzychody(); }

bool KategoriaWpisuZapisana(const TKolekcjeDanych& k, const TWydatek& w) {
    // Zapisany also handles the null pointer that comes back for an unknown category id.
    return Zapisany(k.PobierzKategorieWydatkowDlaId(w.IdKategoriaWydatki()));
}
bool KategoriaWpisuZapisana(const TKolekcjeDanych& k, const TPrzychod& p) {
    return Zapisany(k.PobierzKategoriePrzychodowDlaId(p.IdKategoriaPrzychody()));
}

// The UPDATE of a changed expense, the INSERT of a new one.
QString ZapisWpisu(const TWydatek& w) {
    // Only Zmieniono selects the UPDATE keyed by Id; every other state gets the INSERT. Callers
    // must therefore pass only changed or added records. The INSERT has no Id column, so the
    // database assigns the new id.
    if (w.Zmiany() == Zmieniono)
        return QStringLiteral("UPDATE \"Wydatki\" SET \"IdKategoriaWydatki\"=") + Liczba(w.IdKategoriaWydatki()) +
               QStringLiteral(",\"Ile\"=") + Kwota(w.Ile()) + QStringLiteral(",\"IdKategoriaOszczednosci\"=") +
               Liczba(w.IdKategoriaOszczednosci()) + QStringLiteral(",\"Data\"=") + Data(w.Data()) +
               QStringLiteral(",\"IdOsoba\"=") + Liczba(w.IdOsoba()) + QStringLiteral(",\"Komentarz\"=") +
               Tekst(w.Komentarz()) + QStringLiteral(",\"Zalacznik\"=") + Tekst(w.Zalacznik()) +
               QStringLiteral(",\"ZlecenieStale\"=") + Flaga(w.ZlecenieStale()) + QStringLiteral(" WHERE \"Id\"=") +
               Liczba(w.Id()) + QLatin1Char(';');
    // The INSERT lists ZlecenieStale before Zalacznik, unlike the UPDATE. The values follow the
    // INSERT's own column order.
    return QStringLiteral("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", \"IdKategoriaOszczednosci\", "
                          "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\", \"Zalacznik\")") +
           Wartosci({Liczba(w.IdKategoriaWydatki()), Kwota(w.Ile()), Liczba(w.IdKategoriaOszczednosci()),
                     Data(w.Data()), Liczba(w.IdOsoba()), Tekst(w.Komentarz()), Flaga(w.ZlecenieStale()),
                     Tekst(w.Zalacznik())});
}
// The UPDATE of a changed income, the INSERT of a new one.
QString ZapisWpisu(const TPrzychod& p) {
    // Incomes have no Zalacznik column; apart from that, both statements mirror those of expenses.
    if (p.Zmiany() == Zmieniono)
        return QStringLiteral("UPDATE \"Przychody\" SET \"IdKategoriaPrzychody\"=") + Liczba(p.IdKategoriaPrzychody()) +
               QStringLiteral(",\"Ile\"=") + Kwota(p.Ile()) + QStringLiteral(",\"IdKategoriaOszczednosci\"=") +
               Liczba(p.IdKategoriaOszczednosci()) + QStringLiteral(",\"Data\"=") + Data(p.Data()) +
               QStringLiteral(",\"IdOsoba\"=") + Liczba(p.IdOsoba()) + QStringLiteral(",\"Komentarz\"=") +
               Tekst(p.Komentarz()) + QStringLiteral(",\"ZlecenieStale\"=") + Flaga(p.ZlecenieStale()) +
               QStringLiteral(" WHERE \"Id\"=") + Liczba(p.Id()) + QLatin1Char(';');
    // The seven values match the seven columns named in this INSERT, one for one.
    return QStringLiteral("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", \"IdKategoriaOszczednosci\", "
                          "\"Data\", \"IdOsoba\", \"Komentarz\", \"ZlecenieStale\" )") +
           Wartosci({Liczba(p.IdKategoriaPrzychody()), Kwota(p.Ile()), Liczba(p.IdKategoriaOszczednosci()),
                     Data(p.Data()), Liczba(p.IdOsoba()), Tekst(p.Komentarz()), Flaga(p.ZlecenieStale())});
}

// ---- texts of the report -----------------------------------------------------------------------

const QString kNiezapisaneKategorie = QStringLiteral(
    ". Tabela ta korzysta z kategorii, które nie są zapisane w bazie lecz dodane do danych tymczasowych. Zapisz "
    "najpierw wszystkie zmodyfikowane kategorie.");

// The middle part opens with the closing quote of opis, so the parts read: bullet, "opis", the use
// text, then the category table's caption. The last sentence repeats opis.
QString TekstUzywanejKategorii(const QString& opis, const QString& srodek, const QString& captionKategorii) {
    return QStringLiteral(" • Nie udało się usunąć \"") + opis + srodek + captionKategorii +
           QStringLiteral(", wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"") + opis +
           QStringLiteral("\" z listy.");
}
// Ends with " w " so that the caller's category caption follows directly.
QString SrodekTabeli(const QString& captionTabeli) {
    return QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"") +
           captionTabeli + QStringLiteral("\". Możesz też wyłączyć widoczność tej pozycji w ");
}
// Like SrodekTabeli, but the caller supplies a phrase naming a list, such as the standing orders
// or plans of one kind, instead of a table caption.
QString SrodekListy(const QString& lista) {
    return QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej nazwie kategori z ") +
           lista + QStringLiteral(". Możesz też wyłączyć widoczność tej pozycji w ");
}
// Used when a table would be left with no record that is both kept and visible.
QString TekstWidocznosci(const QString& caption) {
    return QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"") + caption +
           QStringLiteral("\". Tabela musi posiadać co najmniej jeden rekord lub co najmniej jedna z pozycji "
                          "znajdujących się w tej tabeli musi mieć włączoną Widoczność !");
}

}  // namespace

// The body dereferences both Kolekcje() and PlikiDB(), so the database must have them before a
// builder is made. fRaport is built from fCaption, so fCaption must be initialised before it,
// which depends on the member order declared in the class.
TBudowaZapisu::TBudowaZapisu(TProjektDB& db, TTabele tabela)
    : fDb(db), k(*db.Kolekcje()), fTabela(tabela), fCaption(db.PlikiDB()->PobierzCaptionTabeli(tabela)), fRaport(fCaption) {}

// Joins two captions with "/" between quote characters, e.g. captions A and B give A"/"B. Inside a
// message that already wraps the caption in quotes, this reads "A"/"B".
QString TBudowaZapisu::CaptionHistoriiZlecen() const {
    const TPlikiDB& pliki = *fDb.PlikiDB();
    return pliki.PobierzCaptionTabeli(HistoriaZlecenStalychWydatki) + QStringLiteral("\"/\"") +
           pliki.PobierzCaptionTabeli(HistoriaZlecenStalychPrzychody);
}

// Expenses and incomes, the last first: a record is written only when its categories and its person
// are saved.
template <class T>
void TBudowaZapisu::Wpisy(const TLista<T>& lista, const char* tabela) {
    // The raw table name, e.g. Wydatki, is used here rather than its caption. The same text is
    // reported for every refused record of the list.
    const QString blad = QStringLiteral(" • Nie udało się w pełni zapisać tabeli ") + QLatin1String(tabela) +
                         kNiezapisaneKategorie + QStringLiteral(" Upewnij się też, że lista osób jest zapisana.");
    // Visits from the last record to the first, so fPolecenia and fZapisaneWpisy hold the entries
    // in that reversed order.
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const T& r = *lista[i];
        // A record whose date DatyDoZapisu refuses gets no statement, no Opisz call and no place
        // in fZapisaneWpisy.
        if (!DatyDoZapisu(r, {r.Data()})) continue;
        switch (r.Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
        case Dodano:
            // The entry's own category, its savings category and its person must all be saved. An
            // id that matches no record fails too, because its lookup gives null.
            if (!KategoriaWpisuZapisana(k, r) ||
                !Zapisany(k.PobierzKategorieOszczednosciDlaId(r.IdKategoriaOszczednosci())) ||
                !Zapisany(k.PobierzOsobeDlaId(r.IdOsoba()))) {
                fRaport.Dodaj(blad);
                // A refused record gets no statement; it is handed to Pomin instead. Then the
                // switch ends and the loop goes on with the next record.
                Pomin(&r);
                break;
            }
            fPolecenia << ZapisWpisu(r);
            // Opisz is called right after the statement it describes is appended, with the kind of
            // change and the record's id, whether that is the existing id or the one assigned
            // while adding.
            Opisz(r.Zmiany() == Zmieniono ? TOpisPolecenia::Zmiana : TOpisPolecenia::Dodanie, r.Id());
            // Holds a pointer into the list, so it stays valid only while the list keeps this
            // record.
            fZapisaneWpisy.push_back(&r);
            break;
        // Deleting an entry needs no checks, since nothing in this file refers to expenses or
        // incomes.
        case Usunieto:
            fPolecenia << Usun(tabela, r.Id());
            Opisz(TOpisPolecenia::Usuniecie, r.Id());
            fZapisaneWpisy.push_back(&r);
            break;
        }
    }
}

void TBudowaZapisu::Oszczednosci() {
    // Without a savings entry that can be paid from, the whole table is refused. No statement is
    // written, not even deletions, and the return also skips Przelewy, so transfers wait for the
    // next save.
    if (!k.KolekcjaZawieraOszczednosciZMozliwosciaZaplaty()) {
        fRaport.Dodaj(QStringLiteral(
            " • Nie udało się w pełni zapisać tabeli \"Oszczędności\". Tabela musi posiadać co najmniej jedną "
            "oszczędność z możliwością zapłaty. Inaczej nie będzie można dodawać wydatków do programu ponieważ nie "
            "będzie z czego odejmować wpisanej kwoty !"));
        return;
    }
    // Uses the raw name Oszczednosci, not the table caption.
    const QString bladKategorii =
        QStringLiteral(" • Nie udało się w pełni zapisać tabeli ") + QStringLiteral("Oszczednosci") + kNiezapisaneKategorie;
    const TPlikiDB& pliki = *fDb.PlikiDB();
    // Returns the caption of the first list that refers to this entry through IdOszczednosci. It
    // checks standing expense orders, then standing income orders, then the order history, and
    // gives the empty text when none does.
    auto wUzyciu = [&](const TOszczednosc& o) -> QString {
        auto zTej = [id = o.Id()](const TZlecenieStale& z) { return z.IdOszczednosci() == id; };
        if (Ktorykolwiek(k.ZleceniaStaleWydatki(), zTej)) return pliki.PobierzCaptionTabeli(ZleceniaStaleWydatki);
        if (Ktorykolwiek(k.ZleceniaStalePrzychody(), zTej)) return pliki.PobierzCaptionTabeli(ZleceniaStalePrzychody);
        if (Ktorykolwiek(k.HistoriaZlecenStalych(), zTej)) return CaptionHistoriiZlecen();
        return QString();
    };

    // Visited from the last record to the first, like the entries.
    const auto& lista = k.Oszczednosci();
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const TOszczednosc& o = *lista[i];
        if (!DatyDoZapisu(o, {o.Data()})) continue;
        switch (o.Zmiany()) {  // the deposits summary always answers BezZmian
        case BezZmian: break;
        case Zmieniono:
        case Dodano:
            // Only the savings category is checked here; savings entries have no person or entry
            // category.
            if (!Zapisany(k.PobierzKategorieOszczednosciDlaId(o.IdKategoriaOszczednosci()))) {
                // This refusal goes through DodajPrzedNaglowkiem rather than Dodaj, unlike the
                // other refusals in this method.
                fRaport.DodajPrzedNaglowkiem(bladKategorii);
                Pomin(&o);
                break;
            }
            // UPDATE for a changed entry; otherwise the INSERT, whose column order differs
            // (Komentarz before TypOszczednosci).
            if (o.Zmiany() == Zmieniono)
                fPolecenia << QStringLiteral("UPDATE \"Oszczednosci\" SET \"IdKategoriaOszczednosci\"=") +
                                  Liczba(o.IdKategoriaOszczednosci()) + QStringLiteral(",\"Ile\"=") + Kwota(o.Ile()) +
                                  QStringLiteral(",\"Data\"=") + Data(o.Data()) + QStringLiteral(",\"TypOszczednosci\"=") +
                                  Liczba(o.TypOszczednosci()) + QStringLiteral(",\"Komentarz\"=") + Tekst(o.Komentarz()) +
                                  QStringLiteral(" WHERE \"Id\"=") + Liczba(o.Id()) + QLatin1Char(';');
            else
                fPolecenia << QStringLiteral("INSERT INTO \"Oszczednosci\" (\"IdKategoriaOszczednosci\", \"Ile\", "
                                             "\"Data\", \"Komentarz\", \"TypOszczednosci\" )") +
                                  Wartosci({Liczba(o.IdKategoriaOszczednosci()), Kwota(o.Ile()), Data(o.Data()),
                                            Tekst(o.Komentarz()), Liczba(o.TypOszczednosci())});
            break;
        case Usunieto: {
            // An empty result means no standing order or history record refers to this entry, so
            // it may be deleted.
            const QString uzywa = wUzyciu(o);
            if (!uzywa.isEmpty()) {
                fRaport.Dodaj(QStringLiteral(" • Nie udało się usunąć oszczędności \"") +
                              k.PobierzOpisKategoriiPoID(o.IdKategoriaOszczednosci(), Kategorie_Oszczednosci) +
                              QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej "
                                             "kategori oszczędnośąci z listy \"") +
                              uzywa + QStringLiteral("\"."));
                Pomin(&o);
                break;
            }
            // Unlike Wpisy, savings statements get no Opisz call and are not recorded in
            // fZapisaneWpisy.
            fPolecenia << Usun("Oszczednosci", o.Id());
            break;
        }
        }
    }
    // Transfers between savings are written with the savings.
    Przelewy();
}

// Transfers are visited first to last with no checks on the categories they name. fPrzelewy is
// only ever set to true here, on the first statement written; it is never cleared.
void TBudowaZapisu::Przelewy() {
    for (const auto& h : k.HistoriaPrzelewow()) {
        // Transfers whose date DatyDoZapisu refuses are skipped and leave fPrzelewy untouched.
        if (!DatyDoZapisu(*h, {h->Data()})) continue;
        switch (h->Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
            fPolecenia << QStringLiteral("UPDATE \"HistoriaPrzelewow\" SET \"Ile\"=") + Kwota(h->Ile()) +
                              QStringLiteral(",\"IdKategoriaOszczednosciFrom\"=") + Liczba(h->IdKategoriaOszczednosciFROM()) +
                              QStringLiteral(",\"IdKategoriaOszczednosciTo\"=") + Liczba(h->IdKategoriaOszczednosciTO()) +
                              QStringLiteral(",\"Data\"=") + Data(h->Data()) + QStringLiteral(",\"Komentarz\"=") +
                              Tekst(h->Komentarz()) + QStringLiteral(" WHERE \"Id\"=") + Liczba(h->Id()) + QLatin1Char(';');
            fPrzelewy = true;
            break;
        case Dodano:
            fPolecenia << QStringLiteral("INSERT INTO \"HistoriaPrzelewow\" (\"Ile\", \"IdKategoriaOszczednosciFrom\", "
                                         "\"IdKategoriaOszczednosciTo\", \"Data\", \"Komentarz\" )") +
                              Wartosci({Kwota(h->Ile()), Liczba(h->IdKategoriaOszczednosciFROM()),
                                        Liczba(h->IdKategoriaOszczednosciTO()), Data(h->Data()), Tekst(h->Komentarz())});
            fPrzelewy = true;
            break;
        case Usunieto:
            fPolecenia << Usun("HistoriaPrzelewow", h->Id());
            fPrzelewy = true;
            break;
        }
    }
}

void TBudowaZapisu::Osoby() {
    const auto& lista = k.Osoby();
    // Emptied before any check: a refused save must not leave the previous save's entries for
    // the id repair that follows it.
    fDb.ZapisOsob().clear();
    // If no person is both kept and visible, nothing is written and ZapisOsob stays empty.
    if (!MaWidoczny(lista)) {
        fRaport.Dodaj(QStringLiteral(
                          " • Nie udało się w pełni zapisać tabeli \"Osoby\". Tabela musi posiadać co najmniej jeden "
                          "rekord i musi mieć on włączoną widoczność !") +
                      QStringLiteral("Oznacza to, że w programie musi być zdefiniowana co najmniej jedna osoba, która "
                                     "będzie miała włączoną widoczność czyli będzie mogła dodawać wydatki/przychody i "
                                     "wykonywać zlecenia stałe. Można też zmienić osobie imię i/lub nazwisko."));
        return;
    }
    const TPlikiDB& pliki = *fDb.PlikiDB();
    // True when the first or the last name is blank once special characters are removed and
    // whitespace is trimmed. A first name of "  " therefore refuses the record.
    auto pusteNazwisko = [](const TOsoba& o) {
        return UsunZnakiSpecjalne(o.Imie()).trimmed().isEmpty() || UsunZnakiSpecjalne(o.Nazwisko()).trimmed().isEmpty();
    };

    // Visited from the last record to the first; a refusal at index i stops the loop there.
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const TOsoba& o = *lista[i];
        // The report texts use the name without UsunZnakiSpecjalne; ZapisOsob stores the cleaned
        // name.
        const QString nazwa = OpisOsoby(o);
        // Only added or changed persons are checked for blank names. A deleted person with a blank
        // name goes on to the use checks.
        if ((o.Zmiany() == Zmieniono || o.Zmiany() == Dodano) && pusteNazwisko(o)) {
            fRaport.Dodaj(o.Zmiany() == Zmieniono
                              ? QStringLiteral(" • Nie udało się zapisać osoby \"") + nazwa +
                                    QStringLiteral("\" - Imię i Nazwisko nie może być puste.")
                              : QStringLiteral(" • Nie udało się dodać osoby \"") + nazwa +
                                    QStringLiteral("\" do bazy - Imię i Nazwisko nie może być puste."));
            // The visiting ends here: this person and those not yet visited keep their changes.
            for (int j = i; j >= 0; --j)
                if (lista[j]->Zmiany() != BezZmian) Pomin(lista[j]);
            // This break is outside the switch, so it ends the whole loop. Statements already
            // built for records after index i stay in fPolecenia.
            break;
        }
        switch (o.Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
            // The WHERE writes the id in double quotes, like UsunWCudzyslowie.
            fPolecenia << QStringLiteral("UPDATE \"Osoby\" SET \"Imie\"=") + Tekst(o.Imie()) +
                              QStringLiteral(", \"Nazwisko\"=") + Tekst(o.Nazwisko()) + QStringLiteral(", \"Pseudonim\"=") +
                              Tekst(o.Pseudonim()) + QStringLiteral(", \"Adres\"=") + Tekst(o.Adres()) +
                              QStringLiteral(", \"Telefon\"=") + Tekst(o.Telefon()) + QStringLiteral(", \"Usuniety\"=") +
                              Flaga(o.Usuniety()) + QStringLiteral(", \"Waga\"=") + Liczba(o.Waga()) +
                              QStringLiteral(" WHERE \"Id\"=\"") + Liczba(o.Id()) + QStringLiteral("\";");
            break;
        case Dodano:
            fPolecenia << QStringLiteral("INSERT INTO \"Osoby\" (\"Imie\", \"Nazwisko\", \"Pseudonim\", \"Adres\", "
                                         "\"Telefon\", \"Waga\", \"Usuniety\")") +
                              Wartosci({Tekst(o.Imie()), Tekst(o.Nazwisko()), Tekst(o.Pseudonim()), Tekst(o.Adres()),
                                        Tekst(o.Telefon()), Liczba(o.Waga()), Flaga(o.Usuniety())});
            // Keyed by the id the record has in memory. The value is the name as the file will
            // hold it, after UsunZnakiSpecjalne, for the id repair that runs after the save.
            fDb.ZapisOsob().insert(o.Id(), UsunZnakiSpecjalne(o.Imie()) + QLatin1Char(' ') +
                                               UsunZnakiSpecjalne(o.Nazwisko()));
            break;
        case Usunieto: {
            // A generic lambda, so one test serves incomes, expenses and the order history, each
            // matched through IdOsoba.
            auto tejOsoby = [id = o.Id()](const auto& r) { return r.IdOsoba() == id; };
            QString uzywa;
            // The first list that refers to the person decides the caption: incomes, then
            // expenses, then the order history.
            if (Ktorykolwiek(k.Przychody(), tejOsoby))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::Przychody);
            else if (Ktorykolwiek(k.Wydatki(), tejOsoby))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::Wydatki);
            else if (Ktorykolwiek(k.HistoriaZlecenStalych(), tejOsoby))
                uzywa = CaptionHistoriiZlecen();
            if (!uzywa.isEmpty()) {
                fRaport.Dodaj(QStringLiteral(" • Nie udało się usunąć \"") + nazwa +
                              QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje używające "
                                             "tej osoby z tabeli \"") +
                              uzywa + QStringLiteral("\". Możesz też zmienić osobie \"") + nazwa +
                              QStringLiteral("\" imię lub nazwisko na zakładce \"Osoby\"."));
                Pomin(&o);
                break;
            }
            // Persons are deleted with the id in double quotes.
            fPolecenia << UsunWCudzyslowie("Osoby", o.Id());
            break;
        }
        }
    }
}

// Categories of expenses and of incomes: the same checks over their own table and lists.
template <class K, class W>
void TBudowaZapisu::KategorieWpisow(const TLista<K>& lista, const TLista<W>& wpisy) {
    // Chosen at compile time from the entry type, so one body serves both category tables.
    constexpr bool wydatki = std::is_same_v<W, TWydatek>;
    // Points at the database's own map for this kind and is cleared even when the table is
    // refused. A refused save therefore leaves no stale entries for the id repair.
    QMap<int, QString>& zapis = wydatki ? fDb.ZapisKategoriWydatkow() : fDb.ZapisKategoriPrzychodow();
    zapis.clear();
    if (!MaWidoczny(lista)) {
        fRaport.Dodaj(TekstWidocznosci(fCaption));
        return;
    }
    const char* tabela = wydatki ? "KategorieWydatkow" : "KategoriePrzychodow";
    const QString rodzaj = wydatki ? QStringLiteral("wydatków") : QStringLiteral("przychodów");
    // Plans are checked only against categories of the same kind: type 0 for expenses, type 1 for
    // incomes.
    const int typPlanu = wydatki ? 0 : 1;
    const QString captionWpisow = fDb.PlikiDB()->PobierzCaptionTabeli(wydatki ? TTabele::Wydatki : TTabele::Przychody);
    // Visited first to last, unlike the entries, which go from the end.
    for (const auto& kat : lista) {
        switch (kat->Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
            fPolecenia << QStringLiteral("UPDATE \"") + QLatin1String(tabela) + QStringLiteral("\" SET \"Opis\"=") + Tekst(kat->Opis()) +
                              QStringLiteral(", \"Usuniety\"=") + Flaga(kat->Usuniety()) + QStringLiteral(", \"Waga\"=") +
                              Liczba(kat->Waga()) + QStringLiteral(" WHERE \"Id\"=") + Liczba(kat->Id()) + QLatin1Char(';');
            break;
        case Dodano:
            fPolecenia << QStringLiteral("INSERT INTO \"") + QLatin1String(tabela) + QStringLiteral("\" (\"Opis\", \"Usuniety\", \"Waga\")") +
                              Wartosci({Tekst(kat->Opis()), Flaga(kat->Usuniety()), Liczba(kat->Waga())});
            zapis.insert(kat->Id(), UsunZnakiSpecjalne(kat->Opis()));  // as the file will hold it
            break;
        case Usunieto: {
            const int id = kat->Id();
            QString srodek;
            // Checks the entries of this kind, then standing orders of this kind, then plans of
            // the matching type. The first use found chooses the middle of the report text.
            if (Ktorykolwiek(wpisy, [id](const W& w) { return IdKategoriiWpisu(w) == id; }))
                srodek = SrodekTabeli(captionWpisow);
            else if (Ktorykolwiek(wydatki ? k.ZleceniaStaleWydatki() : k.ZleceniaStalePrzychody(),
                                  [id](const TZlecenieStale& z) { return z.IdKategorii() == id; }))
                srodek = SrodekListy(QStringLiteral("listy zleceń stałych ") + rodzaj);
            else if (Ktorykolwiek(k.Plany(),
                                  [id, typPlanu](const TPlan& p) { return p.TypPlanu() == typPlanu && p.IdKategorii() == id; }))
                srodek = SrodekListy(QStringLiteral("listy planowanych ") + rodzaj);
            if (!srodek.isEmpty()) {
                // The report names the category by its Opis and ends with this table's own
                // caption.
                fRaport.Dodaj(TekstUzywanejKategorii(kat->Opis(), srodek, fCaption));
                Pomin(kat.get());
                break;
            }
            // Category deletions write the id without quotes, unlike savings categories.
            fPolecenia << Usun(tabela, id);
            break;
        }
        }
    }
}

void TBudowaZapisu::KategorieOszczednosci() {
    const auto& lista = k.KategorieOszczednosci();
    fDb.ZapisKategoriOszczednosci().clear();
    // Computed over the records not pending deletion. placaca: any category can be paid from.
    // widoczna: any category is visible. widocznaPlacaca: one category is both. Example: a visible
    // unpayable category plus a hidden payable one gives true, true, false, and the save is
    // refused.
    bool placaca = false, widoczna = false, widocznaPlacaca = false;
    for (const auto& kat : lista) {
        if (kat->Zmiany() == Usunieto) continue;
        if (kat->MoznaZaplacic()) placaca = true;
        if (!kat->Usuniety()) {
            widoczna = true;
            if (kat->MoznaZaplacic()) widocznaPlacaca = true;
        }
    }
    if (!placaca)
        fRaport.Dodaj(QStringLiteral(
            " • Nie udało się w pełni zapisać tabeli \"Kategorie oszczędności\". W programie musi być co najmniej "
            "jedną oszczędność z możliwością zapłaty. Inaczej nie będzie można dodawać wydatków do programu ponieważ "
            "nie będzie z czego odejmować wpisanej kwoty !"));
    // An empty or fully deleted list fails all three checks and reports all three texts.
    if (!widoczna) fRaport.Dodaj(TekstWidocznosci(fCaption));
    if (!widocznaPlacaca)
        fRaport.Dodaj(QStringLiteral(
            " • Nie udało się w pełni zapisać tabeli \"Kategorie oszczędności\". Tabela musi posiadać co najmniej "
            "jeden rekord lub co najmniej jedna z pozycji znajdujących się w tej tabeli musi mieć włączoną zarówno "
            "Widoczność jak i Możliwość zapłaty !"));
    // widocznaPlacaca being true implies widoczna is true, so any of the three failures ends the
    // method here. The three checks only decide which texts are reported. No statement is written
    // and the map cleared above stays empty.
    if (!placaca || !widocznaPlacaca) return;

    const TPlikiDB& pliki = *fDb.PlikiDB();
    for (const auto& kat : lista) {
        switch (kat->Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
            fPolecenia << QStringLiteral("UPDATE \"KategorieOszczednosci\" SET \"Opis\"=") + Tekst(kat->Opis()) +
                              QStringLiteral(", \"Usuniety\"=") + Flaga(kat->Usuniety()) +
                              QStringLiteral(", \"MoznaZaplacic\"=") + Flaga(kat->MoznaZaplacic()) +
                              QStringLiteral(", \"Dlug\"=") + Flaga(kat->CharakterDlugu()) + QStringLiteral(", \"Waga\"=") +
                              Liczba(kat->Waga()) + QStringLiteral(" WHERE \"Id\"=") + Liczba(kat->Id()) + QLatin1Char(';');
            break;
        case Dodano:
            fPolecenia << QStringLiteral("INSERT INTO \"KategorieOszczednosci\" (\"Opis\", \"Usuniety\", "
                                         "\"MoznaZaplacic\", \"Dlug\", \"Waga\")") +
                              Wartosci({Tekst(kat->Opis()), Flaga(kat->Usuniety()), Flaga(kat->MoznaZaplacic()),
                                        Flaga(kat->CharakterDlugu()), Liczba(kat->Waga())});
            // As for persons, keyed by the in-memory id and holding the description as the file
            // will hold it.
            fDb.ZapisKategoriOszczednosci().insert(kat->Id(), UsunZnakiSpecjalne(kat->Opis()));
            break;
        case Usunieto: {
            const int id = kat->Id();
            // A generic lambda that matches IdKategoriaOszczednosci in savings entries, incomes
            // and expenses alike.
            auto zTej = [id](const auto& r) { return r.IdKategoriaOszczednosci() == id; };
            QString uzywa;
            // The order decides which caption is reported when several lists use the category:
            // savings, then incomes, then expenses, then transfers.
            if (Ktorykolwiek(k.Oszczednosci(), zTej))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::Oszczednosci);
            else if (Ktorykolwiek(k.Przychody(), zTej))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::Przychody);
            else if (Ktorykolwiek(k.Wydatki(), zTej))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::Wydatki);
            else if (Ktorykolwiek(k.HistoriaPrzelewow(), [id](const THistoriaPrzelewu& h) {
                         // A transfer uses the category from either side, source or destination.
                         return h.IdKategoriaOszczednosciFROM() == id || h.IdKategoriaOszczednosciTO() == id;
                     }))
                uzywa = pliki.PobierzCaptionTabeli(TTabele::HistoriaPrzelewow);
            if (!uzywa.isEmpty()) {
                fRaport.Dodaj(TekstUzywanejKategorii(kat->Opis(), SrodekTabeli(uzywa), fCaption));
                Pomin(kat.get());
                break;
            }
            // Savings categories are deleted with the id in double quotes.
            fPolecenia << UsunWCudzyslowie("KategorieOszczednosci", id);
            break;
        }
        }
    }
}

// Serves either the expense or the income standing orders; wydatki picks the list, the history
// caption and the category table checked below.
void TBudowaZapisu::ZleceniaStale(bool wydatki) {
    const auto& lista = wydatki ? k.ZleceniaStaleWydatki() : k.ZleceniaStalePrzychody();
    const QString historia = fDb.PlikiDB()->PobierzCaptionTabeli(wydatki ? HistoriaZlecenStalychWydatki
                                                                         : HistoriaZlecenStalychPrzychody);
    // Has no final punctuation: a savings failure appends " i/lub tabelę oszczędności." and a
    // category failure appends a full stop.
    const QString poczatek = QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"") + fCaption +
                             QStringLiteral("\". Tabela ta korzysta z kategorii, które nie są zapisane w bazie lecz "
                                            "dodane do danych tymczasowych. Zapisz najpierw wszystkie zmodyfikowane "
                                            "kategorie");
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const TZlecenieStale& z = *lista[i];
        if (!DatyDoZapisu(z, {z.Data()})) continue;
        switch (z.Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
        case Dodano: {
            const TOszczednosc* o = k.PobierzOszczednoscDlaId(z.IdOszczednosci());
            // Evaluation stops early: when the savings entry is unknown, Zapisany(o) is false and
            // o is never dereferenced. The entry must be saved, and so must its savings category.
            if (!Zapisany(o) || !Zapisany(k.PobierzKategorieOszczednosciDlaId(o->IdKategoriaOszczednosci()))) {
                fRaport.Dodaj(poczatek + QStringLiteral(" i/lub tabelę oszczędności."));
                Pomin(&z);
                break;
            }
            // The order's category is looked up in the expense or income category table, depending
            // on wydatki.
            const bool kategoriaZapisana = wydatki ? Zapisany(k.PobierzKategorieWydatkowDlaId(z.IdKategorii()))
                                                   : Zapisany(k.PobierzKategoriePrzychodowDlaId(z.IdKategorii()));
            if (!kategoriaZapisana) {
                fRaport.Dodaj(poczatek + QLatin1Char('.'));
                Pomin(&z);
                break;
            }
            // UPDATE for a changed order, INSERT for an added one; both name the columns in the
            // same order.
            if (z.Zmiany() == Zmieniono)
                fPolecenia << QStringLiteral("UPDATE \"ZleceniaStale\" SET \"IdKategorii\"=") + Liczba(z.IdKategorii()) +
                                  QStringLiteral(",\"IdOszczednosci\"=") + Liczba(z.IdOszczednosci()) +
                                  QStringLiteral(",\"Nazwa\"=") + Tekst(z.Nazwa()) + QStringLiteral(",\"Kwota\"=") +
                                  Kwota(z.Kwota()) + QStringLiteral(",\"Czestotliwosc\"=") + Liczba(z.Czestotliwosc()) +
                                  QStringLiteral(",\"TypZleceniaStalego\"=") + Liczba(z.TypZleceniaStalego()) +
                                  QStringLiteral(",\"Data\"=") + Data(z.Data()) + QStringLiteral(",\"Aktywne\"=") +
                                  Flaga(z.Aktywne()) + QStringLiteral(" WHERE \"Id\"=") + Liczba(z.Id()) + QLatin1Char(';');
            else
                fPolecenia << QStringLiteral("INSERT INTO \"ZleceniaStale\" (\"IdKategorii\", \"IdOszczednosci\", "
                                             "\"Nazwa\", \"Kwota\", \"Czestotliwosc\", \"TypZleceniaStalego\", "
                                             "\"Data\", \"Aktywne\" )") +
                                  Wartosci({Liczba(z.IdKategorii()), Liczba(z.IdOszczednosci()), Tekst(z.Nazwa()),
                                            Kwota(z.Kwota()), Liczba(z.Czestotliwosc()), Liczba(z.TypZleceniaStalego()),
                                            Data(z.Data()), Flaga(z.Aktywne())});
            break;
        }
        case Usunieto: {
            // History records are TZlecenieStale as well and point back to their order through
            // IdZleceniaStalego. Any history record blocks the deletion, in whichever state it is.
            if (Ktorykolwiek(k.HistoriaZlecenStalych(),
                             [id = z.Id()](const TZlecenieStale& h) { return h.IdZleceniaStalego() == id; })) {
                fRaport.Dodaj(QStringLiteral(" • Nie udało się usunąć \"") + z.Nazwa() +
                              QStringLiteral("\" - zlecenie stałe jest w użyciu, usuń najpierw wszystkie pozycje o "
                                             "takiej nazwie z tabeli \"") +
                              historia + QStringLiteral("\". Możesz też wyłączyć aktywność tego zlecenia stałego w "
                                                        "tabeli \"") +
                              historia + QStringLiteral("\", wówczas zlecenie stałe \"") + z.Nazwa() +
                              QStringLiteral("\" będzie wyłączone, stanie się nieaktywne."));
                Pomin(&z);
                break;
            }
            fPolecenia << Usun("ZleceniaStale", z.Id());
            break;
        }
        }
    }
}

// Visited from the last record to the first. History records are written without checks on the
// records they name, and deletions need none.
void TBudowaZapisu::HistoriaZlecen() {
    const auto& lista = k.HistoriaZlecenStalych();
    for (int i = lista.Count() - 1; i >= 0; --i) {
        const TZlecenieStale& h = *lista[i];
        if (!DatyDoZapisu(h, {h.Data()})) continue;
        switch (h.Zmiany()) {
        case BezZmian: break;
        case Zmieniono:
            fPolecenia << QStringLiteral("UPDATE \"HistoriaZlecenStalych\" SET \"IdKategorii\"=") + Liczba(h.IdKategorii()) +
                              QStringLiteral(",\"IdZleceniaStalego\"=") + Liczba(h.IdZleceniaStalego()) +
                              QStringLiteral(",\"IdOszczednosci\"=") + Liczba(h.IdOszczednosci()) +
                              QStringLiteral(",\"Kwota\"=") + Kwota(h.Kwota()) + QStringLiteral(",\"Czestotliwosc\"=") +
                              Liczba(h.Czestotliwosc()) + QStringLiteral(",\"TypZleceniaStalego\"=") +
                              Liczba(h.TypZleceniaStalego()) + QStringLiteral(",\"Data\"=") + Data(h.Data()) +
                              QStringLiteral(",\"Komentarz\"=") + Tekst(h.Komentarz()) + QStringLiteral(",\"IdOsoba\"=") +
                              Liczba(h.IdOsoba()) + QStringLiteral(" WHERE \"Id\"=") + Liczba(h.Id()) + QLatin1Char(';');
            break;
        case Dodano:
            fPolecenia << QStringLiteral("INSERT INTO \"HistoriaZlecenStalych\" (\"IdKategorii\", \"IdZleceniaStalego\", "
                                         "\"IdOszczednosci\", \"Kwota\", \"Czestotliwosc\", \"TypZleceniaStalego\", "
                                         "\"Data\", \"Komentarz\", \"IdOsoba\")") +
                              Wartosci({Liczba(h.IdKategorii()), Liczba(h.IdZleceniaStalego()), Liczba(h.IdOszczednosci()),
                                        Kwota(h.Kwota()), Liczba(h.Czestotliwosc()), Liczba(h.TypZleceniaStalego()),
                                        Data(h.Data()), Tekst(h.Komentarz()), Liczba(h.IdOsoba())});
            break;
        // A history record is deleted by its id alone.
        case Usunieto: fPolecenia << Usun("HistoriaZlecenStalych", h.Id()); break;
        }
    }
}

// Only deletions are written for savings states; changed or added states produce no statement
// here, and no date check is made.
void TBudowaZapisu::StanyOszczednosci() {
    for (const auto& s : k.StanyOszczednosci())
        if (s->Zmiany() == Usunieto) fPolecenia << Usun("StanOszczednosci", s->Id());
}

// The statement of a record whose table has no checks of its own: the UPDATE of a changed one
// and the INSERT of a new one name the columns in one order, a deleted one is deleted by its id.
template <class T>
void TBudowaZapisu::Polecenie(const char* tabela, const T& r, const QStringList& kolumny,
                              const std::function<QStringList()>& wartosci) {
    // wartosci() is called only for changed or added records. It must return at least as many
    // values as kolumny, in the same order.
    switch (r.Zmiany()) {
    case BezZmian: break;
    // Example: kolumny {"A", "B"} with values {"1", "'x'"} on id 7 gives UPDATE "T" SET
    // "A"=1,"B"='x' WHERE "Id"=7;
    case Zmieniono: {
        const QStringList w = wartosci();
        QStringList pary;
        for (int i = 0; i < kolumny.size(); ++i) pary << QLatin1Char('"') + kolumny[i] + QStringLiteral("\"=") + w[i];
        fPolecenia << QStringLiteral("UPDATE \"") + QLatin1String(tabela) + QStringLiteral("\" SET ") +
                          pary.join(QLatin1Char(',')) + QStringLiteral(" WHERE \"Id\"=") + Liczba(r.Id()) + QLatin1Char(';');
        break;
    }
    case Dodano: {
        // Example: the same columns give INSERT INTO "T" ("A", "B") VALUES(1, 'x'); with no Id
        // column, so the database assigns it.
        QStringList nazwy;
        for (const QString& kol : kolumny) nazwy << QLatin1Char('"') + kol + QLatin1Char('"');
        fPolecenia << QStringLiteral("INSERT INTO \"") + QLatin1String(tabela) + QStringLiteral("\" (") +
                          nazwy.join(QStringLiteral(", ")) + QLatin1Char(')') + Wartosci(wartosci());
        break;
    }
    case Usunieto: fPolecenia << Usun(tabela, r.Id()); break;
    }
}

// Plans are written first to last, with no checks on the categories they name.
void TBudowaZapisu::Plany() {
    const QStringList kolumny = {QStringLiteral("Nazwa"),     QStringLiteral("Kwota"),    QStringLiteral("IdKategorii"),
                                 QStringLiteral("Wykonany"),  QStringLiteral("DodanyDoKolekcji"),
                                 QStringLiteral("TypPlanu"),  QStringLiteral("Data"),     QStringLiteral("Komentarz")};
    for (const auto& p : k.Plany()) {
        if (!DatyDoZapisu(*p, {p->Data()})) continue;
        // The lambda captures the loop element by reference and is called only inside Polecenie,
        // while p is still the current element.
        Polecenie("Plany", *p, kolumny, [&p]() -> QStringList {
            return {Tekst(p->Nazwa()),  Kwota(p->Kwota()),       Liczba(p->IdKategorii()), Flaga(p->Wykonany()),
                    Flaga(p->DodanyDoKolekcji()), Liczba(p->TypPlanu()), Data(p->Data()), Tekst(p->Komentarz())};
        });
    }
}

// Limits are written with no check that their expense category is saved.
void TBudowaZapisu::Ograniczenia() {
    const QStringList kolumny = {QStringLiteral("IdKategoriiWydatku"), QStringLiteral("MaxMiesiac"), QStringLiteral("MaxRok"),
                                 QStringLiteral("RokOgraniczenia"), QStringLiteral("Data")};
    for (const auto& o : k.Ograniczenia()) {
        if (!DatyDoZapisu(*o, {o->Data()})) continue;
        Polecenie("Ograniczenia", *o, kolumny, [&o]() -> QStringList {
            // The two limits are amounts and go through Kwota; the year is a plain number.
            return {Liczba(o->IdKategoriiWydatku()), Kwota(o->MaxMiesiac()), Kwota(o->MaxRok()), Liczba(o->RokOgraniczenia()),
                    Data(o->Data())};
        });
    }
}

void TBudowaZapisu::Lokaty() {
    const QStringList kolumny = {QStringLiteral("Nazwa"),           QStringLiteral("Kwota"),
                                 QStringLiteral("DataRozpoczecia"), QStringLiteral("OkresLokaty"),
                                 QStringLiteral("JednostkaLokaty"), QStringLiteral("IdHarmonogramLokaty"),
                                 QStringLiteral("Aktywna")};
    for (const auto& l : k.Lokaty()) {
        // Deposits are checked by their start date, the only date they write.
        if (!DatyDoZapisu(*l, {l->DataRozpoczecia()})) continue;
        Polecenie("Lokaty", *l, kolumny, [&l]() -> QStringList {
            return {Tekst(l->Nazwa()),          Kwota(l->Kwota()),
                    Data(l->DataRozpoczecia()), Liczba(l->OkresLokaty()),
                    Liczba(l->JednostkaLokaty()), Liczba(l->IdHarmonogramLokaty()),
                    Flaga(l->Aktywna())};
        });
    }
}

// The fifteen columns and the fifteen values below correspond one for one, in order.
void TBudowaZapisu::Harmonogramy() {
    const QStringList kolumny = {
        QStringLiteral("Bank"), QStringLiteral("Nazwa"), QStringLiteral("OkresDepozytu"),
        QStringLiteral("JednostkaDepozytu"), QStringLiteral("OprocentowanieStaleWCalymOkresieLokaty"),
        QStringLiteral("OprocentowanieWSkaliRoku"), QStringLiteral("Kapitalizacja"), QStringLiteral("KwotaMinimalna"),
        QStringLiteral("KwotaMaksymalna"), QStringLiteral("WymaganeKontoOsobisteWTymBanku"),
        QStringLiteral("MozliwoscWczesniejszegoZerwaniaLokaty"),
        QStringLiteral("WarunkiWczesniejszegoZerwaniaLokaty"), QStringLiteral("PozostaleInformacje"),
        QStringLiteral("HarmonogramDodanyPrzezUzytkownika"), QStringLiteral("DataDodania")};
    for (const auto& h : k.HarmonogramyLokatBankowych()) {
        // Schedules are checked by their date of adding or change, which is also written as
        // DataDodania.
        if (!DatyDoZapisu(*h, {h->DataDodaniaModyfikacji()})) continue;
        Polecenie("HarmonogramyLokat", *h, kolumny, [&h]() -> QStringList {
            // The annual rate goes through Rzeczywista, so it keeps up to fifteen significant
            // digits instead of the two decimals of an amount.
            return {Tekst(h->Bank()),
                    Tekst(h->NazwaHarmonogramu()),
                    Liczba(h->OkresDepozytu()),
                    Liczba(h->JednostkaDepozytu()),
                    Flaga(h->OprocentowanieStaleWCalymOkresieLokaty()),
                    Rzeczywista(h->OprocentowanieWSkaliRoku()),
                    Liczba(h->Kapitalizacja()),
                    Kwota(h->KwotaMinimalna()),
                    Kwota(h->KwotaMaksymalna()),
                    Flaga(h->WymaganeKontoOsobisteWTymBanku()),
                    Flaga(h->MozliwoscWczesniejszegoZerwaniaLokaty()),
                    Tekst(h->WarunkiWczesniejszegoZerwaniaLokaty()),
                    Tekst(h->PozostaleInformacje()),
                    Flaga(h->HarmonogramDodanyPrzezUzytkownika()),
                    Data(h->DataDodaniaModyfikacji())};
        });
    }
}

// The table descriptions (db/OpisyBazy.cpp) name these writers for each kind of entry.
template void TBudowaZapisu::Wpisy(const TLista<TWydatek>&, const char*);
// Wpisy is defined in this file, so only these explicit instantiations exist for other files to
// link against. Any other entry type would need its own line here.
template void TBudowaZapisu::Wpisy(const TLista<TPrzychod>&, const char*);
// The same holds for KategorieWpisow: each category list is paired with the entry list that can
// refer to it.
template void TBudowaZapisu::KategorieWpisow(const TLista<TKategoriaWydatki>&, const TLista<TWydatek>&);
template void TBudowaZapisu::KategorieWpisow(const TLista<TKategoriaPrzychody>&, const TLista<TPrzychod>&);
