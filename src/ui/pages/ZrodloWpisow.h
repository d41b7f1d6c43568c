#pragma once
// The rows of the expense and income views as the grid formats them on demand: a snapshot of
// the entries shown (ids, amounts, dates, the ids of their categories, savings and person, the
// comment) and the description maps, taken when the view is filled.  Nothing points into the
// collections, so a save that reloads them leaves the view as it was filled, as a view of texts
// would be.
//
// Source columns: 1 id, 2 amount, 3 category, 4 savings, 5 date, 6 person, 7 comment, then the
// budget columns: 8 and 9 the monthly and yearly bars, 10 and 11 their hints.

#include "collections/WidokiTeksty.h"
#include "ui/grid/GridTypy.h"
#include "util/DataICzas.h"

#include <memory>
#include <vector>

class TKolekcjeDanych;
class TSumyBudzetu;
struct TWykorzystanieBudzetu;

class TZrodloWpisow : public IZrodloWierszy {
public:
    enum TKolumna { kId = 1, kKwota, kKategoria, kOszczednosci, kData, kOsoba, kKomentarz,
                    kBudzetMiesiac, kBudzetRok, kPodpowiedzMiesiaca, kPodpowiedzRoku, kIleKolumn };

    struct TRekord {
        int id = 0;
        int idKategorii = 0;
        int idOszczednosci = 0;
        int idOsoby = 0;
        double ile = 0;
        TDateTime data;
        QString komentarz;
    };

    TZrodloWpisow(WidokiTeksty::TOpisy kategorie, WidokiTeksty::TOpisy oszczednosci, WidokiTeksty::TOpisy osoby);

    void Dodaj(TRekord r) { fRekordy.push_back(std::move(r)); }
    void Zarezerwuj(size_t ile) { fRekordy.reserve(ile); }
    int Ile() const { return int(fRekordy.size()); }
    const TRekord& Rekord(int i) const { return fRekordy[size_t(i)]; }
    // The budget bars of the records: `wykorzystanie[i]` of record i (nullptr: none); the sums
    // that own the answers are kept as long as the source.
    void UstawBudzet(std::shared_ptr<const TSumyBudzetu> sumy, std::vector<const TWykorzystanieBudzetu*> wykorzystanie);

    QString Tekst(int kolZrodla, int rekord) const override;
    bool Pasek(int kolZrodla, int rekord, double& procent, QColor& kolor) const override;
    // The ids behind the descriptions of category, savings and person.
    bool Klucz(int kolZrodla, int rekord, long long& klucz) const override;

private:
    const TWykorzystanieBudzetu* Budzet(int rekord) const;

    std::vector<TRekord> fRekordy;
    WidokiTeksty::TOpisy fKategorie, fOszczednosci, fOsoby;
    std::shared_ptr<const TSumyBudzetu> fSumy;
    std::vector<const TWykorzystanieBudzetu*> fBudzet;
};
