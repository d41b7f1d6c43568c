/*
 * Holds the data file's name and a copy of each stored table's storage name and caption, all taken
 * from OpisTabeli when the object is built. The lookups by value, PobierzNazweTabeli and
 * PobierzCaptionTabeli, ask OpisTabeli each time and do not read the copied fields. UzywaneTabele
 * fixes the order in which the tables are listed, and NazwyUzywanychTabel turns that order into
 * captions. Export file names join a caption with the current time.
 */
#include "db/PlikiDB.h"

#include "collections/OpisyTabel.h"
#include "util/DataICzas.h"

TPlikiDB::TPlikiDB(const QString& plikDanych) {
    // Every string is cleared first and then set once; the object holds no other state.
    Wyczysc();
    fDataFile = plikDanych;

    fTabNameWydatki = OpisTabeli(Wydatki).Nazwa();
    fTabNamePrzychody = OpisTabeli(Przychody).Nazwa();
    fTabNameOszczednosci = OpisTabeli(Oszczednosci).Nazwa();
    fTabNameKategorieWydatkow = OpisTabeli(Kategorie_Wydatki).Nazwa();
    fTabNameKategoriePrzychodow = OpisTabeli(Kategorie_Przychody).Nazwa();
    fTabNameKategorieOszczednosci = OpisTabeli(Kategorie_Oszczednosci).Nazwa();
    fTabNameOsoby = OpisTabeli(Osoby).Nazwa();
    fTabNameHistoriaPrzelewowOszczednosci = OpisTabeli(HistoriaPrzelewow).Nazwa();
    // One storage-name field serves both standing-order values and one serves both history values,
    // both taken from the Wydatki value, while a caption is kept for each value.
    fTabNameZleceniaStale = OpisTabeli(ZleceniaStaleWydatki).Nazwa();
    fTabNameHistoriaZlecenStalych = OpisTabeli(HistoriaZlecenStalychWydatki).Nazwa();
    fTabNameStanOszczednosci = OpisTabeli(StanyOszczednosci).Nazwa();
    fTabNamePlany = OpisTabeli(Plany).Nazwa();
    fTabNameOgraniczenia = OpisTabeli(Ograniczenia).Nazwa();
    fTabNameLokaty = OpisTabeli(Lokaty).Nazwa();
    fTabNameHarmonogramyLokat = OpisTabeli(HarmonogramyLokatBankowych).Nazwa();
    fTabNameGrupyKategorii = OpisTabeli(GrupyKategorii).Nazwa();

    fTabCaptionWydatki = OpisTabeli(Wydatki).Caption();
    fTabCaptionPrzychody = OpisTabeli(Przychody).Caption();
    fTabCaptionOszczednosci = OpisTabeli(Oszczednosci).Caption();
    fTabCaptionKategorieWydatkow = OpisTabeli(Kategorie_Wydatki).Caption();
    fTabCaptionKategoriePrzychodow = OpisTabeli(Kategorie_Przychody).Caption();
    fTabCaptionKategorieOszczednosci = OpisTabeli(Kategorie_Oszczednosci).Caption();
    fTabCaptionOsoby = OpisTabeli(Osoby).Caption();
    fTabCaptionHistoriaPrzelewowOszczednosci = OpisTabeli(HistoriaPrzelewow).Caption();
    fTabCaptionZleceniaStaleWydatki = OpisTabeli(ZleceniaStaleWydatki).Caption();
    fTabCaptionZleceniaStalePrzychody = OpisTabeli(ZleceniaStalePrzychody).Caption();
    fTabCaptionHistoriaZleceniaStaleWydatki = OpisTabeli(HistoriaZlecenStalychWydatki).Caption();
    fTabCaptionHistoriaZleceniaStalePrzychody = OpisTabeli(HistoriaZlecenStalychPrzychody).Caption();
    fTabCaptionStanOszczednosci = OpisTabeli(StanyOszczednosci).Caption();
    fTabCaptionPlany = OpisTabeli(Plany).Caption();
    fTabCaptionOgraniczenia = OpisTabeli(Ograniczenia).Caption();
    fTabCaptionLokaty = OpisTabeli(Lokaty).Caption();
    fTabCaptionHarmonogramyLokat = OpisTabeli(HarmonogramyLokatBankowych).Caption();
    fTabCaptionGrupyKategorii = OpisTabeli(GrupyKategorii).Caption();
}

TPlikiDB::~TPlikiDB() { Wyczysc(); }

void TPlikiDB::Wyczysc() {
    // Walks pointers to every string member, the data file's name included; a string member left
    // out of this list keeps its text.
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

QString TPlikiDB::PobierzNazweTabeli(TTabele tabela) const { return OpisTabeli(tabela).Nazwa(); }

QString TPlikiDB::PobierzCaptionTabeli(TTabele tabela) const { return OpisTabeli(tabela).Caption(); }

// Built once on first use; NazwyUzywanychTabel follows this order, not the enum's and not the
// constructor's.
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
    // Captions come from OpisTabeli through PobierzCaptionTabeli, not from the fields filled in
    // the constructor.
    for (TTabele t : UzywaneTabele()) wynik << PobierzCaptionTabeli(t);
    return wynik;
}

QString TPlikiDB::WygenerujNazwePlikuDoExportu(TTabele tabela, const QString& rozszerzenie) const {
    const TOpisTabeli& opis = OpisTabeli(tabela);
    // A table not marked exportable gives the empty string, which the caller gets instead of a
    // file name.
    if (!opis.eksportowalna) return QString();
    // The view of incomes and expenses together has no caption of a stored table.
    const QString caption =
        tabela == PrzychodyIRozchody ? QStringLiteral("Przychody i rozchody") : opis.Caption();
    // Example: caption Wydatki and extension csv give "Wydatki_", the stamp to the second, then
    // ".csv"; the extension is passed without its dot. The three-argument arg fills every marker
    // in one pass, so a percent sign inside a caption is not read as a marker.
    return QStringLiteral("%1_%2.%3")
        .arg(caption, TDateTime::Teraz().Formatuj(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), rozszerzenie);
}
