/*
 * Executes standing orders. WykonajZlecenieStale moves the amount on the chosen savings and adds
 * an expense or income entry and a history record to the in-memory lists, each marked as added and
 * unsaved. OpiszWykonanie prepares what the execution window shows, deriving the proposed and
 * latest allowed dates from the order's latest history record and its current frequency.
 * WykonajPrzebiegZlecen asks about each order through a callback and executes it. It collects the
 * records the executions touched and writes the affected tables together, then clears unsaved
 * flags per clean table and reloads the data.
 */
#include "scheduled/WykonanieZlecen.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/TerminyZlecen.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <cmath>
#include <unordered_set>

namespace {

// The line break used in the dialog texts; the report lines themselves are joined with CR LF.
const QString kCR = QStringLiteral("\r");

// A temporary id above every id of the list, as new records get until the file gives them theirs.
template <class T>
int NoweTymczasoweId(const TLista<T>& lista) {
    // Example: ids 3, 7 and 12 give 1013, and an empty list gives 1001. The value is computed per
    // list, so entries in different lists may get the same one.
    int n = 0;
    for (const auto& r : lista) n = std::max(n, r->Id());
    return n + 1001;
}

QString TekstRaportu(const QString& caption, const QStringList& linie) {
    // The heading carries the table caption, followed by the report lines joined by CR LF and a
    // warning that the write did not finish; an empty caption leaves a gap in the heading.
    return QStringLiteral("Raport z przebiegu zapisu ") + caption + QStringLiteral(" do bazy:") + kCR +
           linie.join(QStringLiteral("\r\n")) + kCR +
           QStringLiteral("Zapis danych NIE do końca zakończony - przeczytaj uważnie powyższe komunikaty.");
}

void PokazRaport(const QString& tekst) {
    // A dialog with the warning icon under the information title.
    Dialogi().Pokaz(TKomunikat{tekst, Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
}

}  // namespace

TWykonaneZlecenie TProjektDB::WykonajZlecenieStale(const TZlecenieStale& zlecenie, int idOsoba, int idOszczednosci,
                                                   const QString& komentarz, double kwotaZlecenia,
                                                   TDateTime dataWykonania, bool ignoruj) {
    TWykonaneZlecenie wynik;
    // Every change below goes to the in-memory collections, so nothing can be executed without
    // them.
    if (!fKolekcje) throw EBladBazy(QStringLiteral("Baza danych nie jest otwarta."));
    TKolekcjeDanych& k = *fKolekcje;
    // A skipped period still takes the whole path with amount 0: the balance call runs, no entry
    // is added, and a history record marks the period as done.
    const double kwota = ignoruj ? 0.0 : kwotaZlecenia;
    QString opis = UsunZnakiSpecjalne(komentarz);
    // A blank or whitespace-only comment falls back to the order's name, after the same
    // special-character removal.
    if (opis.trimmed().isEmpty()) opis = UsunZnakiSpecjalne(zlecenie.Nazwa());
    // Type 0 is an expense order; any other value is handled as income.
    const bool wydatek = zlecenie.TypZleceniaStalego() == 0;

    // The money first: a period counts as executed only once the balance has moved.
    bool przesunieto = false;
    try {
        przesunieto = wydatek ? k.OdejmijZOszczednosciWartosc(kwota, idOszczednosci, false)
                              : k.DodajDoOszczednosciWartosc(kwota, idOszczednosci, false);
    } catch (const std::exception&) {
        // An exception from the balance update is folded into the same failure as a false return,
        // so the caller sees EBladBazy in both cases.
        przesunieto = false;
    }
    if (!przesunieto)
        throw EBladBazy(wydatek ? QStringLiteral("Nie udało się wykonać zlecenia stałego. Nie udało się odjąć podanej sumy "
                                                 "od wybranego rodzaju oszczędności.")
                                : QStringLiteral("Nie udało się wykonać zlecenia stałego. Nie udało się dodać podanej sumy "
                                                 "od wybranego rodzaju oszczędności."));
    // The savings record is looked up only after the balance has moved; the pass adds it to the
    // records the transaction must write.
    wynik.Oszczednosc = k.PobierzOszczednoscDlaId(idOszczednosci);

    // The entry stores the category id of the savings, not the savings id itself.
    const int idKategoriiOszczednosci = k.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci);
    // A zero or negative amount adds no expense or income entry, and only the history record below
    // is created.
    if (kwota > 0.0) {
        if (wydatek) {
            // The entry is inserted at index 0 with a temporary id and the Dodano state; the flag
            // below marks the expense list as unsaved.
            wynik.Wpis = k.Wydatki().Insert(
                0, std::make_unique<TWydatek>(NoweTymczasoweId(k.Wydatki()), zlecenie.IdKategorii(), kwota,
                                              idKategoriiOszczednosci, dataWykonania, idOsoba, opis, Dodano, QString(),
                                              true));
            k.SetZmienionoINiezapisanoWydatki(true);
        } else {
            wynik.Wpis = k.Przychody().Insert(
                0, std::make_unique<TPrzychod>(NoweTymczasoweId(k.Przychody()), zlecenie.IdKategorii(), kwota,
                                               idKategoriiOszczednosci, dataWykonania, idOsoba, opis, Dodano, true));
            k.SetZmienionoINiezapisanoPrzychody(true);
        }
    }

    // The history record copies the order's category, name, frequency, type and active state and
    // links back through IdZleceniaStalego. Its amount is the one actually applied, which is 0
    // when skipped.
    auto h = std::make_unique<TZlecenieStale>();
    h->SetId(NoweTymczasoweId(k.HistoriaZlecenStalych()));
    h->SetIdKategorii(zlecenie.IdKategorii());
    h->SetNazwa(zlecenie.Nazwa());
    h->SetCzestotliwosc(zlecenie.Czestotliwosc());
    h->SetTypZleceniaStalego(zlecenie.TypZleceniaStalego());
    h->SetIdZleceniaStalego(zlecenie.Id());
    h->SetIdOszczednosci(idOszczednosci);
    h->SetIdOsoba(idOsoba);
    h->SetKwota(kwota);
    h->SetData(dataWykonania);
    h->SetKomentarz(opis);
    h->SetAktywne(zlecenie.Aktywne());
    h->SetZmiany(Dodano);
    // The record is appended at the end of the history list, and the pointer returned by Add is
    // kept for the transaction.
    wynik.Historia = k.HistoriaZlecenStalych().Add(std::move(h));
    k.SetZmienionoINiezapisanoHistorieZlecenStalych(true);
    return wynik;
}

TOpisWykonania OpiszWykonanie(const TLista<TZlecenieStale>& historia, const TZlecenieStale& zlecenie,
                              bool pozaKolejnoscia) {
    TOpisWykonania o;
    const TDateTime teraz = TDateTime::Teraz();
    const QString podpis = QStringLiteral("Data wykonywanego właśnie zlecenia:");
    const TZlecenieStale* h = PobierzOstatnieZlecenieDanegoTypuZHistorii(historia, zlecenie.Id());
    // Periods come from the order as it stands now: the history row keeps the frequency of its
    // own day, which may since have changed (a manual order made monthly would otherwise propose
    // a date some two billion days ahead).
    const TCzestotliwosc c = zlecenie.Czestotliwosc();
    const bool okresowe = c >= czCodziennie && c <= czCoRok;
    // Must run after o.Data is set: the latest allowed moment is one period after the proposed
    // date, counted from that date. Non-periodic orders leave it unset.
    auto ustawNajpozniej = [&o, c, okresowe] {
        if (!okresowe) return;
        o.MaNajpozniej = true;
        o.Najpozniej = o.Data.DodajDni(CzestotliwoscIloscDni(c, o.Data));
    };
    if (!h) {
        o.OstatnieWykonanie = QStringLiteral("Zlecenie tego typu wykonano ostatni raz: (zlecenie wykonuje się po raz pierwszy)");
        o.PodpisDaty = podpis;
        // On a first execution the proposed moment is now.
        o.Data = teraz;
        ustawNajpozniej();
        return o;
    }
    // Whole days since the latest execution, truncated, so 2.9 days reads as 2.
    const int dni = static_cast<int>(std::trunc(teraz - h->Data()));
    o.OstatnieWykonanie = QStringLiteral("Zlecenie tego typu wykonano ostatni raz: ") +
                          h->Data().Formatuj(QStringLiteral("yyyy-MM-dd hh:mm")) + QStringLiteral(" (") +
                          QString::number(dni) + QStringLiteral(" dni temu)");
    if (!okresowe) {
        // Executed on demand: no expected date, the moment of the execution is now.
        o.Data = teraz;
        o.PodpisDaty = podpis + (pozaKolejnoscia ? QStringLiteral("   (zlecenie poza kolejnością)")
                                                 : QStringLiteral("   (zlecenie aktualne)"));
        return o;
    }
    const QTime czasTeraz = Zegar::Teraz().time();
    // The expected moment keeps the day of the latest execution but takes the current time of day
    // in whole seconds, then adds one period counted from the history date.
    const TDateTime oczekiwana = TDateTime::Z(h->Data().Data(), QTime(czasTeraz.hour(), czasTeraz.minute(), czasTeraz.second()))
                                     .DodajDni(CzestotliwoscIloscDni(c, h->Data()));
    // Out of turn, the pickers start at now; otherwise they start at the expected moment, which
    // may already lie in the past.
    o.Data = pozaKolejnoscia ? teraz : oczekiwana;
    ustawNajpozniej();
    // The overdue threshold is a second period past the expected moment, with the same length as
    // the first. Example with a 30-day period: executed 40 days ago means expected 10 days ago
    // with the threshold 20 days ahead, so still current. Executed 65 days ago puts the threshold
    // 5 days back, so overdue.
    const TDateTime e = oczekiwana.DodajDni(CzestotliwoscIloscDni(c, h->Data()));
    if (teraz <= e) {
        o.PodpisDaty = podpis + (pozaKolejnoscia ? QStringLiteral("   (zlecenie poza kolejnością)")
                                                 : QStringLiteral("   (zlecenie aktualne)"));
    } else {
        o.PodpisDaty = podpis + QStringLiteral("   (zlecenie zaległe)");
        o.Zalegle = true;
    }
    return o;
}

TWynikPrzebiegu WykonajPrzebiegZlecen(TProjektDB& db, const std::vector<TZlecenieStale*>& zlecenia,
                                      const std::function<TDecyzjaZlecenia(const TZlecenieStale&)>& zapytaj) {
    TWynikPrzebiegu wynik;
    TKolekcjeDanych* k = db.Kolekcje();
    // With no collections or no persons the pass returns without asking about any order.
    if (!k || k->Osoby().Pusta()) return wynik;

    // The addresses of every record the executions created or changed, stored as void pointers
    // because they have different types, and handed to the transaction write.
    std::unordered_set<const void*> wymagane;
    for (TZlecenieStale* z : zlecenia) {
        if (!z) continue;
        const TDecyzjaZlecenia d = zapytaj(*z);
        // Stopping ends the loop at once, and orders already executed are still written below.
        if (d.Rodzaj == TDecyzjaZlecenia::PrzerwijWszystkie) {
            wynik.Przerwano = true;
            break;
        }
        // Later touches nothing, so the order stays due.
        if (d.Rodzaj == TDecyzjaZlecenia::Pozniej) continue;
        try {
            // Skip executes with amount 0 and ignoruj set, so the period is recorded as done.
            const bool pomin = d.Rodzaj == TDecyzjaZlecenia::Pomin;
            const TWykonaneZlecenie w = db.WykonajZlecenieStale(*z, d.IdOsoba, d.IdOszczednosci, d.Komentarz,
                                                                pomin ? 0.0 : d.Kwota, d.Data, pomin);
            // The entry pointer is null when no entry was added (a skip or a zero amount), and it
            // is left out.
            for (const void* r : {static_cast<const void*>(w.Historia), static_cast<const void*>(w.Oszczednosc), w.Wpis})
                if (r) wymagane.insert(r);
            ++wynik.Wykonane;
        } catch (const std::exception& e) {
            // Database errors show their own text and other exceptions their what(); the pass goes
            // on with the next order without increasing Wykonane.
            const EBladBazy* b = dynamic_cast<const EBladBazy*>(&e);
            PokazBlad(QStringLiteral("Nie udało się wykonać zlecenia stałego !!!\r\rPRZYCZYNA BŁĘDU:\r") +
                      (b ? b->Tekst() : QString::fromUtf8(e.what())));
        }
    }
    // When nothing was executed there is no write, and Zapisano stays false.
    if (wynik.Wykonane == 0) return wynik;

    // One transaction for everything the pass did: a crash or a refused statement leaves the file
    // holding either the whole of it or none of it.
    const std::vector<TTabele> tabele{Oszczednosci, Wydatki, Przychody, HistoriaZlecenStalychWydatki};
    TWynikZapisuRazem zapis;
    try {
        zapis = db.ZapiszKolekcjeRazem(tabele, wymagane);
    } catch (const EBladBazy& e) {
        PokazBlad(QStringLiteral("Nie udało się zapisać wykonanych zleceń stałych do bazy !!!") + kCR +
                  QStringLiteral("Zmiany pozostają w programie jako niezapisane.") + QStringLiteral("\r\r") +
                  QStringLiteral("PRZYCZYNA BŁĘDU:") + kCR + e.Tekst());
        // After a failed write the unsaved flags stay set and nothing is reloaded.
        return wynik;
    }
    const TPlikiDB* pliki = db.PlikiDB();
    for (const auto& [tabela, linie] : zapis.Raporty) {
        // Each table with report lines gets its own warning dialog and keeps its unsaved flag.
        if (!linie.isEmpty()) {
            PokazRaport(TekstRaportu(pliki ? pliki->PobierzCaptionTabeli(tabela) : QString(), linie));
            continue;
        }
        // When the write was held back, no flag is cleared, not even for a table without problems.
        if (zapis.Wstrzymano) continue;
        k->SetZmienionoINiezapisano(tabela, false);
        // Clearing the savings flag also clears the transfer-history flag.
        if (tabela == Oszczednosci) k->SetZmienionoINiezapisanoHistoriePrzelewow(false);
    }
    if (zapis.Wstrzymano) {
        PokazRaport(QStringLiteral("Wykonane zlecenia stałe nie zostały zapisane do bazy - pozostają w programie jako "
                                   "niezapisane zmiany. Popraw powyższe problemy i zapisz tabele."));
        // When held back there is no reload, and Zapisano stays false.
        return wynik;
    }
    try {
        // A failed reload is only shown and does not change the result computed below.
        db.WczytajDaneZTabelDoKolekcji(Pusta);
    } catch (const std::exception& e) {
        const EBladBazy* b = dynamic_cast<const EBladBazy*>(&e);
        PokazBlad(QStringLiteral("Nie udało się ponownie wczytać danych z bazy !!!\r\rPRZYCZYNA BŁĘDU:\r") +
                  (b ? b->Tekst() : QString::fromUtf8(e.what())));
    }
    // Zapisano ends true only when every table's report is empty.
    wynik.Zapisano = true;
    for (const auto& r : zapis.Raporty)
        if (!r.second.isEmpty()) wynik.Zapisano = false;
    return wynik;
}
