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
        {s("mi_DB_Wydatki"), s("Wydatki"), p.TabNameWydatki(), Tabela(c(Wydatki))},
        {s("mi_DB_Oszczednosci"), s("Oszczędności"), p.TabNameOszczednosci(), Tabela(c(Oszczednosci))},
        {s("mi_DB_Przychody"), s("Przychody"), p.TabNamePrzychody(), Tabela(c(Przychody))},
        {s("mi_DB_Osoby"), s("Osoby"), p.TabNameOsoby(), Tabela(c(Osoby))},
        {s("mi_DB_KategorieOszczednosci"), s("Kategorie Oszczędności"), p.TabNameKategorieOszczednosci(),
         Tabela(c(Kategorie_Oszczednosci))},
        {s("mi_DB_KategorieWydatki"), s("Kategorie Wydatki"), p.TabNameKategorieWydatkow(), Tabela(c(Kategorie_Wydatki))},
        {s("mi_DB_KategoriePrzychody"), s("Kategorie Przychody"), p.TabNameKategoriePrzychodow(),
         Tabela(c(Kategorie_Przychody))},
        {s("mi_DB_HistoriaPrzelewow"), s("Historia przelewów oszczędności"), p.TabNameHistoriaPrzelewowOszczednosci(),
         Tabela(s("Historia przelewów"))},
        {s("mi_DB_ZleceniaStale"), s("Zlecenia stałe"), p.TabNameZleceniaStale(), Tabela(s("Zlecenia stałe"))},
        {s("mi_DB_HistoriaZlecenStalych"), s("Historia zleceń stałych"), p.TabNameHistoriaZlecenStalych(),
         Tabela(s("Historia zleceń stałych"))},
        {s("mi_DB_Czestotliwosci"), s("Częstotliwości zleceń"), s("Czestotliwosci"), Tabela(s("Częstotliwości zleceń"))},
        {s("mi_DB_StanyOszczednosci"), s("Stany oszczędności"), p.TabNameStanOszczednosci(),
         Tabela(c(StanyOszczednosci))},
        {s("mi_DB_Plany"), s("Plany"), p.TabNamePlany(), Tabela(c(Plany))},
        {s("mi_DB_Ograniczenia"), s("Ograniczenia"), p.TabNameOgraniczenia(), Tabela(c(Ograniczenia))},
        {s("mi_DB_Lokaty"), s("Lokaty"), p.TabNameLokaty(), Tabela(c(Lokaty))},
        {s("btn_DB_StrukturaBazy"), s("STRUKTURA BAZY"), s("sqlite_master"), s("Struktura bazy danych")},
        {s("mi_DB_vWydatki"), s("vWydatki"), s("vWydatki"), Widok(c(Wydatki))},
        {s("mi_DB_vPrzychody"), s("vPrzychody"), s("vPrzychody"), Widok(c(Przychody))},
        {s("mi_DB_vOszczednosci"), s("vOszczędności"), s("vOszczednosci"), Widok(c(Oszczednosci))},
        {s("mi_DB_vHistoriaZlecenStalych"), s("vHistoria zleceń stałych"), s("vHistoriaZlecenStalych"),
         Widok(s("Historia zleceń stałych"))},
        {s("mi_DB_vZleceniaStale"), s("vZlecenia stałe"), s("vZleceniaStale"), Widok(s("Zlecenia stałe"))},
        {s("mi_DB_vHistoriaPrzelewowOszczednosci"), s("vHistoria przelewów oszczędności"),
         s("vHistoriaPrzelewowOszczednosci"), Widok(c(HistoriaPrzelewow))},
        {s("mi_DB_vHistoriaPrzychodowRozchodow"), s("vHistoria przychodów i rozchodów"),
         s("vHistoriaPrzychodowRozchodow"), Widok(s("Historia przychodów i rozchodów"))},
    };
}

const TWidokSurowy* ZnajdzWidokSurowy(const QList<TWidokSurowy>& widoki, const QString& polecenie) {
    for (const TWidokSurowy& w : widoki)
        if (w.polecenie == polecenie) return &w;
    return nullptr;
}

QString NaglowekKolumnySurowej(const QString& nazwa) {
    if (nazwa.isEmpty()) return nazwa;
    return nazwa.left(1).toUpper() + nazwa.mid(1).toLower();
}
