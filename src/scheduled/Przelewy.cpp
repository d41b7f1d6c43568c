/*
 * Moves money between savings entries and keeps the transfer history in step. WykonajPrzelew
 * checks both entries, debits and credits them through the collection, then hands over to
 * ZapiszPrzelewWHistorii, which appends the history record and raises the history's unsaved flag.
 * ZapiszOszczednosciPoPrzelewie comes afterwards: it writes the savings table through the database
 * object and shows the report when the write had problems. It also clears the history flag once no
 * history record is left with pending changes.
 */
#include "scheduled/Przelewy.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

THistoriaPrzelewu* WykonajPrzelew(TKolekcjeDanych& k, int idZrodla, int idCelu, double kwota, TDateTime data,
                                  const QString& komentarz) {
    // An entry counts only when it exists and is not read-only; otherwise the lambda yields
    // nullptr.
    auto zywa = [&k](int id) {
        const TOszczednosc* o = k.PobierzOszczednoscDlaId(id);
        return o && !o->IsReadOnly() ? o : nullptr;
    };
    const TOszczednosc* zrodlo = zywa(idZrodla);
    const TOszczednosc* cel = zywa(idCelu);
    if (!zrodlo || !cel || idZrodla == idCelu)
        throw EBladKolekcji(QStringLiteral("Nie znaleziono oszczędności, między którymi ma nastąpić przelew."));
    // The categories are read before any balance moves; the history record stores categories, not
    // entry ids.
    const int od = zrodlo->IdKategoriaOszczednosci();
    const int doKat = cel->IdKategoriaOszczednosci();
    // The source is debited first, and the target is credited only when that succeeded.
    if (!k.OdejmijZOszczednosciWartosc(kwota, idZrodla, true) || !k.DodajDoOszczednosciWartosc(kwota, idCelu, true))
        throw EBladKolekcji(QStringLiteral("Nie udało się przesunąć kwoty między oszczędnościami."));

    return ZapiszPrzelewWHistorii(k, od, doKat, kwota, data, komentarz);
}

THistoriaPrzelewu* ZapiszPrzelewWHistorii(TKolekcjeDanych& k, int idKategoriiZrodla, int idKategoriiCelu, double kwota,
                                          TDateTime data, const QString& komentarz) {
    int id = 0;
    // The new id is the largest history id plus 1001, so an empty history gives 1001.
    for (const auto& h : k.HistoriaPrzelewow()) id = std::max(id, h->Id());
    THistoriaPrzelewu* h = k.HistoriaPrzelewow().Dodaj(id + 1001, kwota, idKategoriiZrodla, idKategoriiCelu, data,
                                                       UsunZnakiSpecjalne(komentarz), Dodano);
    k.SetZmienionoINiezapisanoHistoriePrzelewow(true);
    return h;
}

bool ZapiszOszczednosciPoPrzelewie(TProjektDB& db, bool przeladujHistorie) {
    TKolekcjeDanych* k = db.Kolekcje();
    // Without collections the function returns false without showing anything.
    if (!k) return false;
    const QStringList raport = db.ZapiszZawartoscKolekcjiDoBazy(Oszczednosci);
    // An empty report means the table was written completely.
    bool zapisano = raport.isEmpty();
    if (!zapisano) {
        const QString caption = db.PlikiDB() ? db.PlikiDB()->PobierzCaptionTabeli(Oszczednosci) : QString();
        Dialogi().Pokaz(TKomunikat{QStringLiteral("Raport z przebiegu zapisu ") + caption + QStringLiteral(" do bazy:\r") +
                                       raport.join(QStringLiteral("\r\n")) +
                                       QStringLiteral("\rZapis danych NIE do końca zakończony - przeczytaj uważnie "
                                                      "powyższe komunikaty."),
                                   Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
    } else {
        k->SetZmienionoINiezapisanoOszczednosci(false);
        k->SetZmienionoINiezapisanoHistoriePrzelewow(false);
        db.OdswiezZawartoscKolekcji(Oszczednosci);
    }
    // The transfers are written with the savings whatever the savings' checks kept back.
    bool przelewyNiezapisane = false;
    // This check runs after either branch. It drops the history flag when every history record is
    // BezZmian, even after a failed savings write.
    for (const auto& h : k->HistoriaPrzelewow())
        if (h->Zmiany() != BezZmian) przelewyNiezapisane = true;
    if (!przelewyNiezapisane) k->SetZmienionoINiezapisanoHistoriePrzelewow(false);
    // The history is reloaded whether or not the savings write succeeded.
    if (przeladujHistorie) db.WczytajDaneZTabeliDoKolekcji(HistoriaPrzelewow);
    return zapisano;
}
