// Planned payments: derived values and the reminder's query over the collections.

#include "scheduled/Plany.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <algorithm>

// A done plan is reported as done before its date is looked at, so it never counts as overdue.
// Otherwise the comparison is strict: when `teraz` equals the plan's date the plan is still
// pending.
int StanPlanuNa(const TPlan& p, TDateTime teraz) {
    if (p.Wykonany()) return StanPlanu::Wykonany;
    return teraz > p.Data() ? StanPlanu::Zalegly : StanPlanu::Oczekujacy;
}

int StanPlanuTeraz(const TPlan& p) { return StanPlanuNa(p, TDateTime::Teraz()); }

QString MiesiacPlanu(const TPlan& p) { return EtykietaMiesiaca(p.Data()); }

int RokPlanu(const TPlan& p) { return p.Data().Rok(); }

// Done plans get Brak. A plan whose month label matches the month of `teraz` (compared
// case-insensitively) is Dzisiaj when its day of the month is today's, else TenMiesiac. This holds
// whatever its time of day, so a plan due earlier today is still Dzisiaj. Any other plan that is
// not done lands in Zalegle.
int IdGrupyPlanu(const TPlan& p, TDateTime teraz) {
    if (StanPlanuNa(p, teraz) == StanPlanu::Wykonany) return GrupaPlanu::Brak;
    if (MiesiacPlanu(p).compare(EtykietaMiesiaca(teraz), Qt::CaseInsensitive) == 0)
        return p.Data().DzienMiesiaca() == teraz.DzienMiesiaca() ? GrupaPlanu::Dzisiaj : GrupaPlanu::TenMiesiac;
    return GrupaPlanu::Zalegle;
}

// Only TypPlanu 1 reads as income; every other value reads as expenses.
QString TypPlanuStr(const TPlan& p) {
    return p.TypPlanu() == 1 ? QStringLiteral("Przychody") : QStringLiteral("Wydatki");
}

// Brak and any other unknown id give an empty title.
QString TytulGrupyPlanow(int idGrupy) {
    switch (idGrupy) {
    case GrupaPlanu::Dzisiaj: return QStringLiteral("Płatności planowane na dzień dzisiejszy");
    case GrupaPlanu::TenMiesiac: return QStringLiteral("Płatności planowane na ten miesiąc");
    case GrupaPlanu::Zalegle: return QStringLiteral("Zaległe planowane płatności");
    default: return QString();
    }
}

// `teraz` and its month label are taken once, so every plan is judged against the same instant.
// The result holds overdue plans plus pending plans of the current month. The pointers stay owned
// by fPlany.
std::vector<TPlan*> TKolekcjeDanych::PobierzPlanowanePlatnosciPoTerminie() const {
    const TDateTime teraz = TDateTime::Teraz();
    const QString tenMiesiac = EtykietaMiesiaca(teraz);
    std::vector<TPlan*> wynik;
    for (const auto& p : fPlany) {
        const int stan = StanPlanuNa(*p, teraz);
        if (stan == StanPlanu::Zalegly ||
            (stan == StanPlanu::Oczekujacy && MiesiacPlanu(*p).compare(tenMiesiac, Qt::CaseInsensitive) == 0))
            wynik.push_back(p.get());
    }
    // Rows for which Porownaj(a, b) is positive come first. Equal dates fall back to ascending Id,
    // which makes the order fully determined.
    std::stable_sort(wynik.begin(), wynik.end(), [](const TPlan* a, const TPlan* b) {
        const int c = TDateTime::Porownaj(a->Data(), b->Data());
        if (c != 0) return c > 0;
        return a->Id() < b->Id();
    });
    return wynik;
}

// Linear search that returns the first limit matching both the category and the year, or nullptr
// when none does.
TOgraniczenie* TKolekcjeDanych::PobierzOgraniczenieDlaIDKategoriiWydatku(int idKategoriiWydatku,
                                                                          std::uint16_t rok) const {
    for (const auto& o : fOgraniczenia)
        if (o->IdKategoriiWydatku() == idKategoriiWydatku && o->RokOgraniczenia() == rok) return o.get();
    return nullptr;
}

// Takes the largest id of the target list (0 when it is empty) plus 1001. An empty list gives
// 1001; a largest id of 57 gives 1058.
int NoweIdWpisuZPlanu(const TKolekcjeDanych& k, const TPlan& p) {
    int max = 0;
    if (p.TypPlanu() == 1) {
        for (const auto& r : k.Przychody()) max = std::max(max, r->Id());
    } else {
        for (const auto& r : k.Wydatki()) max = std::max(max, r->Id());
    }
    return max + 1000 + 1;
}

void DodajWpisZPlanu(TKolekcjeDanych& k, const TPlan& p, int noweId, int idOszczednosci, int idOsoba,
                     bool przeniesKwote) {
    // The savings entry is checked before anything is inserted, so the throw leaves the
    // collections untouched.
    if (!k.PobierzOszczednoscDlaId(idOszczednosci))
        throw EBladKolekcji(QStringLiteral("Nie znaleziono wybranych oszczędności."));
    const int idKatOszcz = k.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci);
    // The amount is rounded once, and that same value goes into the new record and into the
    // savings balance.
    const double kwota = Zaokraglij(p.Kwota());
    if (p.TypPlanu() == 1) {
        k.Przychody().Insert(0, std::make_unique<TPrzychod>(noweId, p.IdKategorii(), kwota, idKatOszcz, p.Data(), idOsoba,
                                                            p.Komentarz(), Dodano, false));
        k.SetZmienionoINiezapisanoPrzychody(true);
        // The savings flag is set only when the balance change reports success; the record's list
        // flag is set regardless.
        if (przeniesKwote && k.DodajDoOszczednosciWartosc(kwota, idOszczednosci, false))
            k.SetZmienionoINiezapisanoOszczednosci(true);
    } else {
        k.Wydatki().Insert(0, std::make_unique<TWydatek>(noweId, p.IdKategorii(), kwota, idKatOszcz, p.Data(), idOsoba,
                                                         p.Komentarz(), Dodano, QString(), false));
        k.SetZmienionoINiezapisanoWydatki(true);
        if (przeniesKwote && k.OdejmijZOszczednosciWartosc(kwota, idOszczednosci, false))
            k.SetZmienionoINiezapisanoOszczednosci(true);
    }
}
