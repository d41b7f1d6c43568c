// Budget-usage columns of the expense views.

#include "scheduled/KolumnyBudzetu.h"

#include "collections/KolekcjeDanych.h"
#include "scheduled/RealizacjaBudzetu.h"
#include "util/FunkcjeWspolne.h"

namespace {

QString KluczMiesiaca(int id, const QString& etykieta) { return QString::number(id) + QLatin1Char('|') + etykieta.toLower(); }
std::int64_t KluczRoku(int id, int rok) { return std::int64_t(id) * 100000 + rok; }

TPasekBudzetu Pasek(double suma, double maksimum, bool miesieczny) {
    TPasekBudzetu p;
    p.Jest = true;
    p.Procent = suma / maksimum * 100.0;
    p.Kolor = KolorWykorzystania(p.Procent);
    p.Podpowiedz = PodpowiedzBudzetu(suma, maksimum, miesieczny);
    return p;
}

}  // namespace

QString PodpowiedzBudzetu(double suma, double maksimum, bool miesieczny) {
    if (suma > maksimum)
        return (miesieczny ? QStringLiteral("Przekroczono miesięczne ograniczenie o ")
                           : QStringLiteral("Przekroczono roczne ograniczenie o ")) +
               FormatujKwote(Zaokraglij(suma - maksimum));
    return QStringLiteral("Pozostało do wydania ") + FormatujKwote(Zaokraglij(maksimum - suma));
}

TSumyBudzetu::TSumyBudzetu(const TListaWydatkowNaMiesiac& miesiace, const TListaWydatkowNaRok& lata) {
    fPuste = miesiace.empty() || lata.empty();
    for (const auto& m : miesiace) fMiesiace[KluczMiesiaca(m.IDKategoriiWydatkow(), m.Miesiac())] += m.Kwota();
    for (const auto& r : lata) fLata[KluczRoku(r.IDKategoriiWydatkow(), r.Rok())] += r.Kwota();
}

double TSumyBudzetu::SumaMiesiaca(int idKategorii, const QString& etykietaMiesiaca) const {
    return fMiesiace.value(KluczMiesiaca(idKategorii, etykietaMiesiaca), 0.0);
}

double TSumyBudzetu::SumaRoku(int idKategorii, int rok) const { return fLata.value(KluczRoku(idKategorii, rok), 0.0); }

TWykorzystanieBudzetu TSumyBudzetu::Dla(const TKolekcjeDanych& k, const TWydatek& w) const {
    TWykorzystanieBudzetu b;
    const int rok = w.Data().Rok();
    if (rok < 1 || rok > 9999) return b;
    const TOgraniczenie* o = k.PobierzOgraniczenieDlaIDKategoriiWydatku(w.IdKategoriaWydatki(), std::uint16_t(rok));
    if (!o) return b;
    b.MaOgraniczenie = true;
    if (o->MaxMiesiac() != 0.0)
        b.Miesiac = Pasek(SumaMiesiaca(w.IdKategoriaWydatki(), EtykietaMiesiaca(w.Data())), o->MaxMiesiac(), true);
    if (o->MaxRok() != 0.0) b.Rok = Pasek(SumaRoku(w.IdKategoriaWydatki(), rok), o->MaxRok(), false);
    return b;
}
