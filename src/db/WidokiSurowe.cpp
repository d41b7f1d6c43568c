#include "db/WidokiSurowe.h"

namespace {

QString Tabela(const QString& caption) {
    return QStringLiteral("Tabela \"") + caption + QStringLiteral("\" w bazie danych");
}

QString Widok(const QString& caption) { return QStringLiteral("Widok \"") + caption + QStringLiteral("\" w bazie danych"); }

}  // namespace

QList<TWidokSurowy> WidokiSurowe(const TPlikiDB& p) {
    auto c = [&](TTabele t) { return p.PobierzCaptionTabeli(t); };
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {
        {s("btn_DB_Wydatki"), s("Wydatki"), p.TabNameWydatki(), Tabela(c(Wydatki))},
        {s("btn_DB_Oszczednosci"), s("Oszczędności"), p.TabNameOszczednosci(), Tabela(c(Oszczednosci))},
        {s("btn_DB_Przychody"), s("Przychody"), p.TabNamePrzychody(), Tabela(c(Przychody))},
        {s("btn_DB_Osoby"), s("Osoby"), p.TabNameOsoby(), Tabela(c(Osoby))},
        {s("btn_DB_KategorieOszczednosci"), s("Kategorie Oszczędności"), p.TabNameKategorieOszczednosci(),
         Tabela(c(Kategorie_Oszczednosci))},
        {s("btn_DB_KategorieWydatki"), s("Kategorie Wydatki"), p.TabNameKategorieWydatkow(), Tabela(c(Kategorie_Wydatki))},
        {s("btn_DB_KategoriePrzychody"), s("Kategorie Przychody"), p.TabNameKategoriePrzychodow(),
         Tabela(c(Kategorie_Przychody))},
        {s("btn_DB_HistoriaPrzelewow"), s("Historia przelewów oszczędności"), p.TabNameHistoriaPrzelewowOszczednosci(),
         Tabela(s("Historia przelewów"))},
        {s("btn_DB_ZleceniaStale"), s("Zlecenia stałe"), p.TabNameZleceniaStale(), Tabela(s("Zlecenia stałe"))},
        {s("btn_DB_HistoriaZlecenStalych"), s("Historia zleceń stałych"), p.TabNameHistoriaZlecenStalych(),
         Tabela(s("Historia zleceń stałych"))},
        {s("btn_DB_Czestotliwosci"), s("Częstotliwości zleceń"), s("Czestotliwosci"), Tabela(s("Częstotliwości zleceń"))},
        {s("btn_DB_StanyOszczednosci"), s("Stany oszczędności"), p.TabNameStanOszczednosci(),
         Tabela(c(StanyOszczednosci))},
        {s("btn_DB_Plany"), s("Plany"), p.TabNamePlany(), Tabela(c(Plany))},
        {s("btn_DB_Ograniczenia"), s("Ograniczenia"), p.TabNameOgraniczenia(), Tabela(c(Ograniczenia))},
        {s("btn_DB_Lokaty"), s("Lokaty"), p.TabNameLokaty(), Tabela(c(Lokaty))},
        {s("btn_DB_StrukturaBazy"), s("STRUKTURA BAZY"), s("sqlite_master"), s("Struktura bazy danych")},
        {s("btn_DB_vWydatki"), s("vWydatki"), s("vWydatki"), Widok(c(Wydatki))},
        {s("btn_DB_vPrzychody"), s("vPrzychody"), s("vPrzychody"), Widok(c(Przychody))},
        {s("btn_DB_vOszczednosci"), s("vOszczędności"), s("vOszczednosci"), Widok(c(Oszczednosci))},
        {s("btn_DB_vHistoriaZlecenStalych"), s("vHistoria zleceń stałych"), s("vHistoriaZlecenStalych"),
         Widok(s("Historia zleceń stałych"))},
        {s("btn_DB_vZleceniaStale"), s("vZlecenia stałe"), s("vZleceniaStale"), Widok(s("Zlecenia stałe"))},
        {s("btn_DB_vHistoriaPrzelewowOszczednosci"), s("vHistoria przelewów oszczędności"),
         s("vHistoriaPrzelewowOszczednosci"), Widok(c(HistoriaPrzelewow))},
        {s("btn_DB_vHistoriaPrzychodowRozchodow"), s("vHistoria przychodów i rozchodów"),
         s("vHistoriaPrzychodowRozchodow"), Widok(s("Historia przychodów i rozchodów"))},
    };
}

const TWidokSurowy* ZnajdzWidokSurowy(const QList<TWidokSurowy>& widoki, const QString& przycisk) {
    for (const TWidokSurowy& w : widoki)
        if (w.przycisk == przycisk) return &w;
    return nullptr;
}

QString NaglowekKolumnySurowej(const QString& nazwa) {
    if (nazwa.isEmpty()) return nazwa;
    return nazwa.left(1).toUpper() + nazwa.mid(1).toLower();
}
