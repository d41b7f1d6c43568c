#include "db/PlikiDB.h"

#include "util/DataICzas.h"

TPlikiDB::TPlikiDB(const QString& plikDanych) {
    Wyczysc();
    fDataFile = plikDanych;

    fTabNameWydatki = QStringLiteral("Wydatki");
    fTabNamePrzychody = QStringLiteral("Przychody");
    fTabNameOszczednosci = QStringLiteral("Oszczednosci");
    fTabNameKategorieWydatkow = QStringLiteral("KategorieWydatkow");
    fTabNameKategoriePrzychodow = QStringLiteral("KategoriePrzychodow");
    fTabNameKategorieOszczednosci = QStringLiteral("KategorieOszczednosci");
    fTabNameOsoby = QStringLiteral("Osoby");
    fTabNameHistoriaPrzelewowOszczednosci = QStringLiteral("HistoriaPrzelewow");
    fTabNameZleceniaStale = QStringLiteral("ZleceniaStale");
    fTabNameHistoriaZlecenStalych = QStringLiteral("HistoriaZlecenStalych");
    fTabNameStanOszczednosci = QStringLiteral("StanOszczednosci");
    fTabNamePlany = QStringLiteral("Plany");
    fTabNameOgraniczenia = QStringLiteral("Ograniczenia");
    fTabNameLokaty = QStringLiteral("Lokaty");
    fTabNameHarmonogramyLokat = QStringLiteral("HarmonogramyLokat");
    fTabNameGrupyKategorii = QStringLiteral("GrupyKategorii");

    fTabCaptionWydatki = QStringLiteral("Wydatki");
    fTabCaptionPrzychody = QStringLiteral("Przychody");
    fTabCaptionOszczednosci = QStringLiteral("Oszczędności");
    fTabCaptionKategorieWydatkow = QStringLiteral("Kategorie wydatków");
    fTabCaptionKategoriePrzychodow = QStringLiteral("Kategorie przychodów");
    fTabCaptionKategorieOszczednosci = QStringLiteral("Kategorie oszczędności");
    fTabCaptionOsoby = QStringLiteral("Osoby");
    fTabCaptionHistoriaPrzelewowOszczednosci = QStringLiteral("Historia przelewów oszczędności");
    fTabCaptionZleceniaStaleWydatki = QStringLiteral("Zlecenia stałe - wydatki");
    fTabCaptionZleceniaStalePrzychody = QStringLiteral("Zlecenia stałe - przychody");
    fTabCaptionHistoriaZleceniaStaleWydatki = QStringLiteral("Historia zleceń stałych - wydatki");
    fTabCaptionHistoriaZleceniaStalePrzychody = QStringLiteral("Historia zleceń stałych - przychody");
    fTabCaptionStanOszczednosci = QStringLiteral("Stany oszczędności");
    fTabCaptionPlany = QStringLiteral("Plany");
    fTabCaptionOgraniczenia = QStringLiteral("Ograniczenia");
    fTabCaptionLokaty = QStringLiteral("Lokaty");
    fTabCaptionHarmonogramyLokat = QStringLiteral("Lokaty bankowe");
    fTabCaptionGrupyKategorii = QStringLiteral("Grupy kategorii");
}

TPlikiDB::~TPlikiDB() { Wyczysc(); }

void TPlikiDB::Wyczysc() {
    for (QString* s : {&fDataFile, &fTabNameWydatki, &fTabNamePrzychody, &fTabNameOszczednosci,
                       &fTabNameKategorieWydatkow, &fTabNameKategoriePrzychodow,
                       &fTabNameKategorieOszczednosci, &fTabNameOsoby,
                       &fTabNameHistoriaPrzelewowOszczednosci, &fTabNameZleceniaStale,
                       &fTabNameHistoriaZlecenStalych, &fTabNameStanOszczednosci, &fTabNamePlany,
                       &fTabNameOgraniczenia, &fTabNameLokaty, &fTabNameHarmonogramyLokat,
                       &fTabNameGrupyKategorii, &fTabCaptionWydatki, &fTabCaptionPrzychody,
                       &fTabCaptionOszczednosci, &fTabCaptionKategorieWydatkow,
                       &fTabCaptionKategoriePrzychodow, &fTabCaptionKategorieOszczednosci,
                       &fTabCaptionOsoby, &fTabCaptionHistoriaPrzelewowOszczednosci,
                       &fTabCaptionZleceniaStaleWydatki, &fTabCaptionZleceniaStalePrzychody,
                       &fTabCaptionHistoriaZleceniaStaleWydatki,
                       &fTabCaptionHistoriaZleceniaStalePrzychody, &fTabCaptionStanOszczednosci,
                       &fTabCaptionPlany, &fTabCaptionOgraniczenia, &fTabCaptionLokaty,
                       &fTabCaptionHarmonogramyLokat, &fTabCaptionGrupyKategorii})
        s->clear();
}

QString TPlikiDB::PobierzNazweTabeli(TTabele tabela) const {
    switch (tabela) {
    case Wydatki: return fTabNameWydatki;
    case Przychody: return fTabNamePrzychody;
    case Oszczednosci: return fTabNameOszczednosci;
    case Osoby: return fTabNameOsoby;
    case Kategorie_Wydatki: return fTabNameKategorieWydatkow;
    case Kategorie_Przychody: return fTabNameKategoriePrzychodow;
    case Kategorie_Oszczednosci: return fTabNameKategorieOszczednosci;
    case HistoriaPrzelewow: return fTabNameHistoriaPrzelewowOszczednosci;
    case ZleceniaStaleWydatki:
    case ZleceniaStalePrzychody: return fTabNameZleceniaStale;
    case HistoriaZlecenStalychWydatki:
    case HistoriaZlecenStalychPrzychody: return fTabNameHistoriaZlecenStalych;
    case StanyOszczednosci: return fTabNameStanOszczednosci;
    case Plany: return fTabNamePlany;
    case Ograniczenia: return fTabNameOgraniczenia;
    case Lokaty: return fTabNameLokaty;
    case HarmonogramyLokatBankowych: return fTabNameHarmonogramyLokat;
    case GrupyKategorii: return fTabNameGrupyKategorii;
    case Pusta:
    case PrzychodyIRozchody: break;
    }
    return QString();
}

QString TPlikiDB::PobierzCaptionTabeli(TTabele tabela) const {
    switch (tabela) {
    case Wydatki: return fTabCaptionWydatki;
    case Przychody: return fTabCaptionPrzychody;
    case Oszczednosci: return fTabCaptionOszczednosci;
    case Osoby: return fTabCaptionOsoby;
    case Kategorie_Wydatki: return fTabCaptionKategorieWydatkow;
    case Kategorie_Przychody: return fTabCaptionKategoriePrzychodow;
    case Kategorie_Oszczednosci: return fTabCaptionKategorieOszczednosci;
    case HistoriaPrzelewow: return fTabCaptionHistoriaPrzelewowOszczednosci;
    case ZleceniaStaleWydatki: return fTabCaptionZleceniaStaleWydatki;
    case ZleceniaStalePrzychody: return fTabCaptionZleceniaStalePrzychody;
    case HistoriaZlecenStalychWydatki: return fTabCaptionHistoriaZleceniaStaleWydatki;
    case HistoriaZlecenStalychPrzychody: return fTabCaptionHistoriaZleceniaStalePrzychody;
    case StanyOszczednosci: return fTabCaptionStanOszczednosci;
    case Plany: return fTabCaptionPlany;
    case Ograniczenia: return fTabCaptionOgraniczenia;
    case Lokaty: return fTabCaptionLokaty;
    case HarmonogramyLokatBankowych: return fTabCaptionHarmonogramyLokat;
    case GrupyKategorii: return fTabCaptionGrupyKategorii;
    case Pusta:
    case PrzychodyIRozchody: break;
    }
    return QString();
}

const QList<TTabele>& TPlikiDB::UzywaneTabele() {
    static const QList<TTabele> tabele = {
        Wydatki, Przychody, Oszczednosci, HistoriaPrzelewow, StanyOszczednosci, Kategorie_Wydatki,
        Kategorie_Przychody, Kategorie_Oszczednosci, Osoby, ZleceniaStaleWydatki,
        ZleceniaStalePrzychody, HistoriaZlecenStalychWydatki, HistoriaZlecenStalychPrzychody, Plany,
        Ograniczenia, Lokaty, HarmonogramyLokatBankowych, GrupyKategorii};
    return tabele;
}

QStringList TPlikiDB::NazwyUzywanychTabel() const {
    QStringList wynik;
    for (TTabele t : UzywaneTabele()) wynik << PobierzCaptionTabeli(t);
    return wynik;
}

QString TPlikiDB::WygenerujNazwePlikuDoExportu(TTabele tabela, const QString& rozszerzenie) const {
    QString caption;
    if (tabela == PrzychodyIRozchody)
        caption = QStringLiteral("Przychody i rozchody");
    else if (tabela != Pusta && tabela != HistoriaPrzelewow)
        caption = PobierzCaptionTabeli(tabela);
    if (caption.isEmpty()) return QString();
    return QStringLiteral("%1_%2.%3")
        .arg(caption, TDateTime::Teraz().Formatuj(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), rozszerzenie);
}
