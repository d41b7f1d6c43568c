/*
 * Drives the database commands of the main window. It connects ribbon items and buttons to
 * handlers, shows table or view contents through a row source that turns cells into text only when
 * the grid needs them, and lays out the data-location page. It also runs the commands on the whole
 * file: wiping, default categories, test data, backup, the SQL console and compression. Each
 * command that reaches the file first creates a TPauzaZlecen, so the standing-order timer is
 * paused until the handler returns by any path. Commands that changed the data end in
 * PoZmianieDanych, which leaves the grid empty and tells the views that no table is shown.
 */
#include "ui/pages/StronaBazyDanych.h"

#include "collections/KolekcjeDanych.h"
#include "db/PoleceniaBazy.h"
#include "db/PoleceniaSQL.h"
#include "db/PolozenieDanych.h"
#include "db/ProjektDB.h"
#include "db/WidokiSurowe.h"
#include "ui/pages/KreatorStartowy.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/window/PasekStanu.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridModel.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/dialogs/FormKompresuj.h"
#include "ui/dialogs/FormWykonajPolecenieSQL.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The database error's own text is appended after this sentence when a raw view cannot be read.
const QString kBladWidoku = QStringLiteral("Nie udało się pobrać danych z tabeli, upewnij się że nazwa tabeli jest "
                                           "poprawna i że masz do tego odpowiednie uprawnienia !!!");

// The grid draws no wrapped text: long sentences of the data-location page are broken at
// blanks, so that they fit a window of ordinary width.
QString Zawin(const QString& tekst, int szerokosc = 110) {
    // Greedy wrap: a word joins the current line while the result stays within szerokosc. With a
    // width of 10, "alpha beta gamma" becomes "alpha beta" (5 + 1 + 4 = 10, which is not over the
    // width) and then "gamma". A word longer than the width stands alone on its line and is not
    // cut.
    QStringList wynik;
    QString t = tekst;
    // CRLF is replaced first, so "\r\n" yields one break and not two once lone CRs are turned into
    // LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& akapit : t.split(QLatin1Char('\n'))) {
        QString linia;
        for (const QString& slowo : akapit.split(QLatin1Char(' '))) {
            // The empty-line test places the first word of each paragraph at once, even when that
            // word is longer than the width.
            if (!linia.isEmpty() && linia.size() + 1 + slowo.size() > szerokosc) {
                wynik << linia;
                linia.clear();
            }
            linia += (linia.isEmpty() ? QString() : QStringLiteral(" ")) + slowo;
        }
        // An empty paragraph still adds an empty line, so blank lines in the text survive the
        // wrapping.
        wynik << linia;
    }
    return wynik.join(QLatin1Char('\n'));
}

// Pauses the standing-order check for the length of a command, whatever way it ends.
class TPauzaZlecen {
public:
    // The timer is stopped on construction and started in the destructor, so an early return or an
    // exception still restarts it. Copying is deleted so that each guard restarts the timer only
    // once.
    explicit TPauzaZlecen(TUslugiOkna& okno) : fOkno(okno) { fOkno.WlaczTimerZlecenStalych(false); }
    ~TPauzaZlecen() { fOkno.WlaczTimerZlecenStalych(true); }
    TPauzaZlecen(const TPauzaZlecen&) = delete;
    TPauzaZlecen& operator=(const TPauzaZlecen&) = delete;

private:
    TUslugiOkna& fOkno;
};

// The rows of a raw view as the grid reads them: grid column c is column c - 1 of the result,
// and a cell becomes text only when it is painted, sorted by text, searched or exported.
class TZrodloSurowe : public IZrodloWierszy {
public:
    // The source shares ownership of the result, so the rows live as long as the grid model holds
    // the source.
    explicit TZrodloSurowe(std::shared_ptr<const TDaneSurowe> dane) : fDane(std::move(dane)) {}
    // kolZrodla is already the result's column, because the mapping set up in PokazDaneSurowe
    // subtracts the row-number column.
    QString Tekst(int kolZrodla, int rekord) const override { return fDane->Wartosc(rekord, kolZrodla); }
    bool Klucz(int kolZrodla, int rekord, long long& klucz) const override { return fDane->Klucz(rekord, kolZrodla, klucz); }
    // Number and date columns sort by value. Every other kind of column sorts as text without
    // regard to letter case.
    TStylSortowania StylKolumny(int kolZrodla) const override {
        switch (fDane->Rodzaj(kolZrodla)) {
        case TDaneSurowe::TRodzajKolumny::Liczba: return TStylSortowania::Liczba;
        case TDaneSurowe::TRodzajKolumny::Data: return TStylSortowania::Data;
        default: return TStylSortowania::TekstBezWielkosciLiter;
        }
    }
    bool WartoscSortowania(int kolZrodla, int rekord, double& v) const override {
        return fDane->WartoscTypowana(rekord, kolZrodla, v);
    }

private:
    std::shared_ptr<const TDaneSurowe> fDane;
};

}  // namespace

TStronaBazyDanych::TStronaBazyDanych(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

TProjektDB* TStronaBazyDanych::DB() const { return fOkno.DB(); }

void TStronaBazyDanych::PodlaczPrzyciski() {
    // A button that is not found is skipped without any message, so a missing button only leaves
    // its command unreachable.
    auto wlacz = [this](const QString& nazwa, auto&& akcja) {
        if (QToolButton* p = fOkno.Przycisk(nazwa)) {
            p->setEnabled(true);
            connect(p, &QToolButton::clicked, this, akcja);
        }
    };
    // The buttons are the same whatever the file; what they query is looked up at the click.
    for (const TWidokSurowy& w : WidokiSurowe(TPlikiDB(QString()))) {
        const QString polecenie = w.polecenie;
        // A ribbon menu item of that name is preferred. Only when none exists is a tool button
        // with the same name connected.
        if (QAction* a = fOkno.Wstazka()->Pozycja(polecenie)) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, polecenie] { PokazWidokSurowy(polecenie); });
        } else {
            wlacz(polecenie, [this, polecenie] { PokazWidokSurowy(polecenie); });
        }
    }
    // These two buttons are enabled here but get no handler in this method.
    for (const char* nazwa : {"btn_DB_Tabele", "btn_DB_Widoki"})
        if (QToolButton* p = fOkno.Przycisk(QString::fromLatin1(nazwa))) p->setEnabled(true);
    wlacz(QStringLiteral("btn_DB_Pliki"), [this] { PokazPolozenieDanych(); });
    wlacz(QStringLiteral("btn_Kasomir_GdzieSaMojeDane"), [this] { PokazPolozenieDanych(); });
    wlacz(QStringLiteral("btn_DB_WyczyscWszystkieDane"), [this] { WyczyscWszystkieDane(false); });
    wlacz(QStringLiteral("btn_DB_WyczyscIUruchomKreator"), [this] { WyczyscWszystkieDane(true); });
    wlacz(QStringLiteral("btn_DB_UtworzPodstawoweKategorie"), [this] { UtworzPodstawoweKategorie(); });
    wlacz(QStringLiteral("btn_DB_WpiszDaneTestowe"), [this] { WpiszDaneTestowe(); });
    wlacz(QStringLiteral("btn_DB_UtworzKopie"), [this] { UtworzKopieBazyDanych(); });
    wlacz(QStringLiteral("btn_DB_WykonajPoleceniaSQL"), [this] { WykonajPoleceniaSQL(); });
    wlacz(QStringLiteral("btn_Wydatki_Kompresuj"), [this] { Kompresuj(Wydatki); });
    wlacz(QStringLiteral("btn_Przychody_Kompresuj"), [this] { Kompresuj(Przychody); });
}

void TStronaBazyDanych::WyczyscWidok() {
    fOkno.Widoki()->WyczyscGrid();
    UsunWszystkieZakladki(fOkno.ts_Zakladki);
    fOkno.ts_Zakladki->setVisible(false);
    fOkno.lbl_Head->clear();
    fOkno.PasekStanu()->Wyczysc();
    fOkno.OdswiezPasekStanu();
}

void TStronaBazyDanych::PoZmianieDanych() {
    // No table is shown until the user picks one; the status bar and the entry buttons follow.
    WyczyscWidok();
    // The hook is optional. When it is set, it is told that the empty table is now shown.
    if (fOkno.Widoki()->PoUstawieniuGridu) fOkno.Widoki()->PoUstawieniuGridu(Pusta);
}

// ---- raw views ----------------------------------------------------------------------------------

void TStronaBazyDanych::PokazWidokSurowy(const QString& polecenie) {
    // For an unknown command, or with no open file, the grid is left as it was, not even cleared.
    if (!DB() || !DB()->PlikiDB()) return;
    const QList<TWidokSurowy> widoki = WidokiSurowe(*DB()->PlikiDB());
    if (const TWidokSurowy* w = ZnajdzWidokSurowy(widoki, polecenie)) PokazWidokSurowy(*w);
}

void TStronaBazyDanych::PokazWidokSurowy(const TWidokSurowy& widok) {
    if (!DB()) return;
    // The view is cleared and its heading set before the read, so after a failed read the grid
    // stays empty under the view's heading.
    WyczyscWidok();
    fOkno.lbl_Head->setText(widok.naglowek);
    std::shared_ptr<TDaneSurowe> dane;
    try {
        // Only EBladBazy is turned into a message. Any other exception leaves this method.
        dane = std::make_shared<TDaneSurowe>(PobierzDaneSurowe(DB()->DataBase(), widok.nazwa));
    } catch (const EBladBazy& e) {
        PokazBlad(kBladWidoku + QStringLiteral("\rPrawdopodobna przyczyna błędu:\r") + e.Tekst());
        return;
    }
    PokazDaneSurowe(std::move(dane), widok.naglowek);
}

void TStronaBazyDanych::PokazDaneSurowe(std::shared_ptr<const TDaneSurowe> dane, const QString& naglowek) {
    fOkno.lbl_Head->setText(naglowek);
    TGrid& g = *fOkno.grid_Glowny;
    const int kolumn = static_cast<int>(dane->kolumny.size());
    const int wierszy = dane->wierszy;
    g.BeginUpdate();
    // Column 0 holds row numbers, and the grid keeps at least two columns. For example, 3 result
    // columns give 4 grid columns, and 0 result columns give 2.
    g.SetColCount(std::max(2, kolumn + 1));
    // The result's rows join the title row without texts of their own (one allocation for a
    // million rows); an empty result keeps one blank row.
    g.SetRowCount(wierszy > 0 ? 1 : 2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int k = 0; k < kolumn; ++k) g.SetCells(k + 1, 0, NaglowekKolumnySurowej(dane->kolumny[k]));
    if (wierszy > 0) {
        // Maps each grid column to a result column, with -1 for the row-number column. Three
        // result columns give {-1, 0, 1, 2}.
        std::vector<int> kolumny(static_cast<std::size_t>(g.ColCount()), -1);
        for (int k = 0; k < kolumn; ++k) kolumny[static_cast<std::size_t>(k + 1)] = k;
        TGridModel& m = g.Model();
        // dane is moved into the source here, so the column count, the row count and the headings
        // are all read from it before this line.
        m.SetRowSource(std::make_shared<TZrodloSurowe>(std::move(dane)), std::move(kolumny));
        // The source's rows are placed after the single fixed title row set above.
        m.SetSourceRows(1, wierszy);
    }
    g.SetAutoNumber(true);
    g.SetRowSelect(true);
    g.EndUpdate();
    // Widths and stretch are applied after EndUpdate, once the grid holds its final content.
    g.AutoSizeColumns();
    g.SetStretch(TRozciaganie::Wszystkie);
}

// ---- where the data live ------------------------------------------------------------------------

void TStronaBazyDanych::PokazPolozenieDanych() {
    WyczyscWidok();
    fOkno.lbl_Head->setText(QStringLiteral("  Lokalizacja pliku z danymi"));
    TGrid& g = *fOkno.grid_Glowny;
    g.BeginUpdate();
    g.SetColCount(3);
    // One title row plus at most seven location rows: extra rows from the core are dropped, and
    // missing ones stay blank.
    g.SetRowCount(8);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetCells(1, 0, QStringLiteral("Plik"));
    g.SetCells(2, 0, QStringLiteral("Opis"));
    if (DB() && DB()->PlikiDB()) {
        QString opcje = QStringLiteral("Ustawienia");
        // The descriptions name the settings by the visible text of the program page's button.
        // "Ustawienia" is used only when that button is missing.
        if (QToolButton* p = fOkno.Przycisk(QStringLiteral("btn_Kasomir_Ustawienia"))) opcje = p->text();
        // The location is worked out from the open data file and the program's folder. Without an
        // open file the page shows only the two column titles.
        const TPolozenieDanych p = ZbadajPolozenieDanych(DB()->PlikiDB()->GetDataFile(), FolderProgramu());
        const QList<TWierszPolozenia> w = WierszePolozeniaDanych(p, opcje, fOkno.Wstazka()->TytulStrony(StronyWstazki::Kasomir));
        for (int i = 0; i < w.size() && i < 7; ++i) {
            g.SetCells(1, i + 1, w[i].plik);
            g.SetCells(2, i + 1, Zawin(w[i].opis));
        }
    }
    g.SetAutoNumber(true);
    g.SetRowSelect(true);
    g.EndUpdate();
    g.AutoSizeColumns();
    g.AutoSizeRows();
    g.SetStretch(TRozciaganie::Ostatnia);
}

// ---- commands of "DANE" and "INNE" --------------------------------------------------------------

void TStronaBazyDanych::WyczyscWszystkieDane(bool kreator) {
    // The guard comes first, so the timer also stays paused while the confirmation dialogs are
    // open.
    TPauzaZlecen pauza(fOkno);
    WyczyscWidok();
    if (!DB()) return;
    // After a cancel PoZmianieDanych is skipped; the grid was already cleared a few lines above.
    if (WyczyscWszystkieDaneZPytaniem(*DB(), fOkno.Opcje()) != TWynikPoleceniaBazy::Anulowano) PoZmianieDanych();
    // The runner itself shows the wizard only when the file now holds no data.
    if (kreator) UruchomKreatorStartowy(fOkno);
}

void TStronaBazyDanych::UtworzPodstawoweKategorie() {
    TPauzaZlecen pauza(fOkno);
    WyczyscWidok();
    if (!DB()) return;
    if (UtworzPodstawoweKategorieZPytaniami(*DB(), fOkno.Opcje()) != TWynikPoleceniaBazy::Anulowano) PoZmianieDanych();
}

void TStronaBazyDanych::WpiszDaneTestowe() {
    TPauzaZlecen pauza(fOkno);
    WyczyscWidok();
    if (!DB()) return;
    if (WpiszDaneTestoweZPytaniami(*DB(), fOkno.Opcje()) != TWynikPoleceniaBazy::Anulowano) PoZmianieDanych();
}

void TStronaBazyDanych::UtworzKopieBazyDanych() {
    TPauzaZlecen pauza(fOkno);
    // Options are needed for the backup folder; a missing database or missing options give the
    // same notice.
    if (!DB() || !fOkno.Opcje()) {
        PokazUwage(QStringLiteral("Nie udało się utworzyć kopii bazy danych !!!"));
        return;
    }
    const QString raport = DB()->UtworzKopieBazyDanych(fOkno.Opcje()->FolderKopiiDanych());
    // An empty report from the copy shows nothing.
    if (raport.isEmpty()) return;
    TKomunikat k;
    k.tytul = Tytuly::Informacja;
    k.ikona = TIkona::Informacja;
    k.tekst = QStringLiteral("Raport z przebiegu tworzenia kopii bazy danych:\r\r") + raport;
    Dialogi().Pokaz(k);
}

void TStronaBazyDanych::WykonajPoleceniaSQL() {
    TPauzaZlecen pauza(fOkno);
    TProjektDB* db = DB();
    if (!db || !db->PlikiDB()) return;
    // The console is refused while any table holds unsaved changes, and the labels of those tables
    // are named in the error.
    if (!db->GetTabeleZapisane()) {
        PokazBlad(QStringLiteral("Przed wykonywaniem poleceń SQL wszystkie tabele muszą być zapisane !!!\rNiezapisane "
                                 "tabele: ") +
                  db->GetEtykietyNiezapisanychTabel());
        return;
    }
    TFormWykonajPolecenieSQL konsola(*db->PlikiDB(), fOkno.Okno());
    // The hook runs after the console is built and before it is shown.
    if (PrzedPokazaniemKonsoli) PrzedPokazaniemKonsoli(konsola);
    if (PokazModalnie(konsola) != QDialog::Accepted) return;
    // The typed text is split into separate statements. If it yields none, nothing runs and the
    // grid is left untouched.
    const QStringList polecenia = PodzielNaPoleceniaSQL(konsola.Tekst());
    if (polecenia.isEmpty()) return;
    try {
        // The failing statement is shown by the run itself; after a commit every list was read
        // again, so what the grid showed may be stale: no table is shown until one is picked,
        // unless a query was typed, whose rows are shown as a raw view is.
        TWynikPolecenSQL wynik;
        // A false result returns at once and leaves the grid as it was.
        if (!db->WykonajWpisanePoleceniaSQL(polecenia, &wynik)) return;
        PoZmianieDanych();
        // The description is built before wynik.wynik is moved into the raw view on the next line,
        // so it still sees the result.
        const QString opis = OpisWynikuPolecenSQL(wynik);
        if (wynik.MaWynik())
            PokazDaneSurowe(std::make_shared<TDaneSurowe>(std::move(wynik.wynik)), QStringLiteral("Wynik polecenia SQL"));
        PokazInformacje(opis);
    } catch (const std::exception& e) {
        PokazBlad(QStringLiteral("Nie udało się wykonać poleceń SQL !!!\rPRZYCZYNA BŁĘDU:\r") + QString::fromUtf8(e.what()));
    }
}

void TStronaBazyDanych::Kompresuj(TTabele tabela) {
    TPauzaZlecen pauza(fOkno);
    TProjektDB* db = DB();
    if (!db || !db->PlikiDB()) return;
    TFormKompresuj dialog(db->PlikiDB()->PobierzCaptionTabeli(tabela), fOkno.Okno());
    if (PokazModalnie(dialog) != QDialog::Accepted) return;
    // tabela only chooses the caption shown in the dialog; the compression itself is given the
    // whole database. Without options the backup folder passed is an empty QString.
    KompresujBazeDanychZRaportem(*db, dialog.UtworzKopie(), fOkno.Opcje() ? fOkno.Opcje()->FolderKopiiDanych() : QString());
}
