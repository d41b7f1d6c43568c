#include "ui/pages/ZrodloWpisow.h"

#include "scheduled/KolumnyBudzetu.h"

#include <QColor>

using namespace WidokiTeksty;

TZrodloWpisow::TZrodloWpisow(TOpisy kategorie, TOpisy oszczednosci, TOpisy osoby)
    : fKategorie(std::move(kategorie)), fOszczednosci(std::move(oszczednosci)), fOsoby(std::move(osoby)) {}

void TZrodloWpisow::UstawBudzet(std::shared_ptr<const TSumyBudzetu> sumy,
                                std::vector<const TWykorzystanieBudzetu*> wykorzystanie) {
    fSumy = std::move(sumy);
    fBudzet = std::move(wykorzystanie);
}

const TWykorzystanieBudzetu* TZrodloWpisow::Budzet(int rekord) const {
    if (rekord < 0 || size_t(rekord) >= fBudzet.size()) return nullptr;
    const TWykorzystanieBudzetu* b = fBudzet[size_t(rekord)];
    return b && b->MaOgraniczenie ? b : nullptr;
}

QString TZrodloWpisow::Tekst(int kolZrodla, int rekord) const {
    if (rekord < 0 || rekord >= Ile()) return QString();
    const TRekord& r = fRekordy[size_t(rekord)];
    switch (kolZrodla) {
        case kId: return Calkowita(r.id);
        case kKwota: return Kwota(r.ile);
        case kKategoria: return fKategorie.Opis(r.idKategorii);
        case kOszczednosci: return fOszczednosci.Opis(r.idOszczednosci);
        case kData: return Data(r.data);
        case kOsoba: return fOsoby.Opis(r.idOsoby);
        case kKomentarz: return r.komentarz;
        case kPodpowiedzMiesiaca:
            if (const TWykorzystanieBudzetu* b = Budzet(rekord); b && b->Miesiac.Jest) return b->Miesiac.Podpowiedz;
            return QString();
        case kPodpowiedzRoku:
            if (const TWykorzystanieBudzetu* b = Budzet(rekord); b && b->Rok.Jest) return b->Rok.Podpowiedz;
            return QString();
        default: return QString();
    }
}

bool TZrodloWpisow::Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const {
    if (kolZrodla != kBudzetMiesiac && kolZrodla != kBudzetRok) return false;
    const TWykorzystanieBudzetu* b = Budzet(rekord);
    if (!b) return false;
    const TPasekBudzetu& p = kolZrodla == kBudzetMiesiac ? b->Miesiac : b->Rok;
    if (!p.Jest) return false;
    procent = p.Procent;
    kolor = QColor::fromRgb(p.KolorRgb);
    return true;
}

bool TZrodloWpisow::Klucz(int kolZrodla, int rekord, long long& klucz) const {
    if (rekord < 0 || rekord >= Ile()) return false;
    const TRekord& r = fRekordy[size_t(rekord)];
    switch (kolZrodla) {
        case kKategoria: klucz = r.idKategorii; return true;
        case kOszczednosci: klucz = r.idOszczednosci; return true;
        case kOsoba: klucz = r.idOsoby; return true;
        default: return false;
    }
}
