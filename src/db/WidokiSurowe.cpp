#include "db/WidokiSurowe.h"

#include "db/Sqlite.h"

#include <QLocale>

#include <sqlite3.h>

#include <string>
#include <unordered_map>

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

namespace {

// One column's memory of the texts it already made, by key.  A column whose values hardly
// repeat (ids, moments) stops remembering after a while: looking them up would only cost.
template <class TKlucz, class THash = std::hash<TKlucz>>
class TPamiec {
public:
    const QString* Znajdz(const TKlucz& klucz) {
        if (!fWlaczona) return nullptr;
        if (++fProby == 2048 && fTrafienia < fProby / 4) {
            fWlaczona = false;
            fMapa = {};
            return nullptr;
        }
        auto it = fMapa.find(klucz);
        if (it == fMapa.end()) return nullptr;
        ++fTrafienia;
        return &it->second;
    }
    bool Wlaczona() const { return fWlaczona && fMapa.size() < 65536; }
    void Zapamietaj(const TKlucz& klucz, const QString& tekst) {
        if (Wlaczona()) fMapa.emplace(klucz, tekst);
    }

private:
    std::unordered_map<TKlucz, QString, THash> fMapa;
    bool fWlaczona = true;
    long long fProby = 0;
    long long fTrafienia = 0;
};

struct TPamiecKolumny {
    TPamiec<long long> calkowite;
    TPamiec<double> rzeczywiste;
    TPamiec<std::string> teksty;  // keys copied only for values worth remembering
};

QString TekstRzeczywistej(double v) {
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

}  // namespace

TDaneSurowe PobierzDaneSurowe(TPolaczenie& baza, const QString& nazwa) {
    QString n = nazwa;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    TPolecenie p(baza, QStringLiteral("SELECT * FROM \"") + n + QStringLiteral("\""));
    return CzytajDaneSurowe(p);
}

TDaneSurowe CzytajDaneSurowe(TPolecenie& p) {
    TDaneSurowe d;
    const int kolumn = p.IloscKolumn();
    for (int k = 0; k < kolumn; ++k) d.kolumny << p.NazwaKolumny(k);
    std::vector<TPamiecKolumny> pamiec(static_cast<std::size_t>(kolumn));
    sqlite3_stmt* s = p.Uchwyt();
    std::string klucz;
    while (p.Krok()) {
        for (int k = 0; k < kolumn; ++k) {
            TPamiecKolumny& m = pamiec[static_cast<std::size_t>(k)];
            switch (sqlite3_column_type(s, k)) {
            case SQLITE_NULL: d.wartosci.emplace_back(); break;
            case SQLITE_INTEGER: {
                const long long v = sqlite3_column_int64(s, k);
                if (const QString* z = m.calkowite.Znajdz(v)) {
                    d.wartosci.push_back(*z);
                } else {
                    d.wartosci.push_back(QString::number(v));
                    m.calkowite.Zapamietaj(v, d.wartosci.back());
                }
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(s, k);
                if (const QString* z = m.rzeczywiste.Znajdz(v)) {
                    d.wartosci.push_back(*z);
                } else {
                    d.wartosci.push_back(TekstRzeczywistej(v));
                    m.rzeczywiste.Zapamietaj(v, d.wartosci.back());
                }
                break;
            }
            default: {
                const char* bajty = reinterpret_cast<const char*>(sqlite3_column_text(s, k));
                const int dlugosc = sqlite3_column_bytes(s, k);
                klucz.assign(bajty ? bajty : "", static_cast<std::size_t>(dlugosc));
                if (const QString* z = m.teksty.Znajdz(klucz)) {
                    d.wartosci.push_back(*z);
                } else {
                    d.wartosci.push_back(QString::fromUtf8(bajty, dlugosc));
                    m.teksty.Zapamietaj(klucz, d.wartosci.back());
                }
                break;
            }
            }
        }
        ++d.wierszy;
    }
    return d;
}
