// The state the views of the entries show around the grid: the status bar, the heading's budget
// line and which ribbon buttons are enabled for the table shown.

#include "ui/pages/WidokiWpisow.h"

#include "analysis/Analiza.h"
#include "analysis/NaglowekWydatkow.h"
#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/ZrodloWpisow.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/PasekStanu.h"
#include "ui/window/UslugiOkna.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"

#include <QLabel>
#include <QMetaMethod>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

// ---- status bar and heading -----------------------------------------------------------------------

void TWidokiWpisow::OdswiezPasekStanu() {
    TPasekStanu* p = fOkno.PasekStanu();
    p->Wyczysc();
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    if (!db || !k) {
        p->UstawTekst(0, QStringLiteral(" Nie można pobrać danych z bazy, nie znaleziono pliku z danymi."));
        p->UstawTekst(4, TekstZegaraPaskaStanu(Zegar::Teraz()));
        p->DopasujPanele();
        return;
    }
    const TTabele t = db->WyswietlanaTabela();
    const TGrid& g = Grid();
    if (TPlikiDB* pliki = db->PlikiDB()) {
        const QString tytul = pliki->PobierzCaptionTabeli(t);
        if (!tytul.isEmpty()) p->UstawTekst(0, QStringLiteral(" Wyświetlana tabela: ") + tytul.toUpper());
    }
    const QString waluta = QLatin1Char(' ') + FormatyProgramu().SymbolWaluty;
    // Entries of the grid's visible rows; planned rows are no entries.
    auto sumaKolumny = [&](int kol) {
        double s = 0.0;
        double liczba = 0.0;
        for (int w : g.VisibleDataRows()) {
            if (fOkno.indexyWierszyTylkoDoOdczytu.contains(w)) continue;
            s += g.Model().SourceNumber(kol, w, liczba) ? liczba : TekstNaLiczbe(g.Cells(kol, w));
        }
        return s;
    };
    // Only grouping puts rows other than data rows into the grid: without it every row below the
    // titles counts, with no walk over a hundred thousand rows at each refresh.
    int wierszyDanych = 0;
    if (g.Model().GroupColumn() < 0) wierszyDanych = std::max(0, g.RowCount() - 1);
    else
        for (int w = 1; w < g.RowCount(); ++w)
            if (g.IsDataRow(w)) ++wierszyDanych;
    if (wierszyDanych == 1 && g.ColCount() > 1 && g.Cells(1, 1).isEmpty() && g.Cells(2, 1).isEmpty()) wierszyDanych = 0;
    auto zaznaczone = [&](int kol) {
        int ile = 0;
        for (int w = 1; w < g.RowCount(); ++w)
            if (g.HasCheckBox(kol, w) && g.GetCheckBoxState(kol, w)) ++ile;
        return ile;
    };
    auto kolumnaTytulu = [&](const QString& tytul) {
        for (int kol = 1; kol < g.ColCount(); ++kol)
            if (g.Cells(kol, 0) == tytul) return kol;
        return -1;
    };
    QString tekst;
    const TOpisTabeli& opis = OpisTabeli(t);
    // Each table's panel counts something else of its rows.
    switch (opis.pasek) {
        case TOpisTabeli::TPasek::SumaWpisow: {
            // Without a filter and in the plain view the visible rows are the whole list.
            const bool calosc = !g.Filtered() && Tryb(t) == TTryb::Wszystkie;
            // Entries marked deleted and not yet saved are no longer the user's money.
            // From the view's snapshot when it is current; the refreshes between a change and the
            // view's new fill take the analysis's sums, added up in the pass the heading needs
            // anyway, instead of taking a snapshot each.
            double lacznie = 0.0;
            const auto dane = fOkno.Widoki() ? fOkno.Widoki()->AktualneDaneWpisow(t == Wydatki) : nullptr;
            auto sumuj = [&lacznie](const auto& lista) {
                for (const auto& r : lista)
                    if (r->Zmiany() != Usunieto) lacznie += r->Ile();
            };
            if (dane) lacznie = dane->Suma();
            else if (const TAnaliza* a = db->Analiza()) lacznie = t == Wydatki ? a->GetWydatkiLacznie() : a->GetPrzychodyLacznie();
            else if (t == Wydatki) sumuj(k->Wydatki());
            else sumuj(k->Przychody());
            const double widoczne = calosc ? lacznie : sumaKolumny(2);
            tekst = (t == Wydatki ? QStringLiteral("Wydatki widoczne/łącznie: ") : QStringLiteral("Przychody widoczne/łącznie: ")) +
                    FormatujLiczbeZSeparatorem(widoczne, 2) + QLatin1Char('/') + FormatujLiczbeZSeparatorem(lacznie, 2) + waluta;
            break;
        }
        case TOpisTabeli::TPasek::SumaOszczednosci: {
            // The deposits summary row is money too: the total counts it.
            double s = 0.0;
            for (int w : g.VisibleDataRows()) s += TekstNaLiczbe(g.Cells(3, w));
            tekst = QStringLiteral("Łączne oszczędności: ") + FormatujLiczbeZSeparatorem(s, 2) + waluta + QLatin1Char(' ');
            break;
        }
        case TOpisTabeli::TPasek::LiczbaPozycji:
            tekst = QStringLiteral("Liczba pozycji w tabeli: ") + QString::number(wierszyDanych);
            break;
        case TOpisTabeli::TPasek::LiczbaKategorii: {
            const int kol = kolumnaTytulu(QStringLiteral("Widoczność"));
            tekst = QStringLiteral("Liczba kategorii/Wybranych: ") + QString::number(wierszyDanych) + QLatin1Char('/') +
                    QString::number(kol > 0 ? zaznaczone(kol) : 0);
            break;
        }
        case TOpisTabeli::TPasek::SumaPrzelewow:
            tekst = QStringLiteral("Łączne przelewy: ") + FormatujLiczbeZSeparatorem(sumaKolumny(2), 2) + waluta + QLatin1Char(' ');
            break;
        case TOpisTabeli::TPasek::AktywneZlecenia: {
            const int kol = kolumnaTytulu(QStringLiteral("Aktywne"));
            tekst = QStringLiteral("Ilość aktywnych zleceń stałych: ") + QString::number(kol > 0 ? zaznaczone(kol) : 0);
            break;
        }
        case TOpisTabeli::TPasek::Nic: break;
    }
    if (!tekst.isEmpty()) p->UstawTekst(1, QLatin1Char(' ') + tekst + QLatin1Char(' '));
    if (opis.pasekZmian && (g.Modified() || k->ZmienionoINiezapisano(t)))
        p->UstawTekst(2, QStringLiteral(" Zmodyfikowano [Zapisz zmiany]"));
    if (t != Pusta) {
        // Of the rows shown: a filter hides the others, and the selected row counts by its place
        // among the shown ones.
        const int ileWidocznych = wierszyDanych == 0 ? 0 : g.VisibleDataRowCount();
        const int nr = g.VisibleDataRowNumber(fOkno.indexZaznaczonegoWiersza);
        p->UstawTekst(3, ileWidocznych == 0 ? QStringLiteral(" Wiersz: 0/0")
                                            : QStringLiteral(" Wiersz: ") + QString::number(nr) + QLatin1Char('/') +
                                                  QString::number(ileWidocznych));
    }
    p->UstawTekst(4, TekstZegaraPaskaStanu(Zegar::Teraz()));
    p->DopasujPanele();
    OdswiezNaglowek();
}

void TWidokiWpisow::OdswiezNaglowek() {
    TProjektDB* db = DB();
    TAnaliza* a = db ? db->Analiza() : nullptr;
    const int widok = fOkno.opcje ? fOkno.opcje->WidokWykorzystaniaPrzychodow() : 0;
    if (!a || widok <= 1) {
        fOkno.lbl_Head2->clear();
        return;
    }
    // From the views' snapshots once the expenses' one is current (after a fill); between a
    // change and the next fill the analysis's sums, kept per change of the data.
    TWidoki* widoki = fOkno.Widoki();
    TKolekcjeDanych* k = Kolekcje();
    const auto wydatki = widoki && k ? widoki->AktualneDaneWpisow(true) : nullptr;
    if (!wydatki) {
        fOkno.lbl_Head2->setText(TekstNaglowkaWydatkow(widok, a->GetWydatkiWTymMiesiacu(), a->GetPrzychodyWTymMiesiacu(),
                                                       a->GetPrzychodyWMinionymMiesiacu()));
        return;
    }
    const QDate dzis = Zegar::Teraz().date();
    const int miesiac = dzis.year() * 12 + dzis.month() - 1;
    // The incomes' snapshot is taken once per change of the data, like the expenses' one.
    double przychody = 0.0, przychodyMinione = 0.0;
    if (const auto p = widoki->DaneWpisow(false)) {
        przychody = p->SumaMiesiaca(miesiac);
        przychodyMinione = p->SumaMiesiaca(miesiac - 1);
    }
    fOkno.lbl_Head2->setText(TekstNaglowkaWydatkow(widok, wydatki->SumaMiesiaca(miesiac), przychody, przychodyMinione));
}

// ---- ribbon state -------------------------------------------------------------------------------------

namespace {

// The action buttons of the four data pages and the table they belong to; `warunek` says when
// the button is enabled while its table is shown.
enum class TWarunek { Zawsze, Wybrany, Zmieniony, SaWpisy, Zalacznik };
struct TPrzyciskAkcji {
    const char* nazwa;
    TTabele tabela;
    TWarunek warunek;
};
const TPrzyciskAkcji kPrzyciskiAkcji[] = {
    {"btn_Wydatki_Dodaj", Wydatki, TWarunek::Zawsze},
    {"btn_Wydatki_Usun", Wydatki, TWarunek::Wybrany},
    {"btn_Wydatki_Zapisz", Wydatki, TWarunek::Zmieniony},
    {"btn_Wydatki_Raport", Wydatki, TWarunek::SaWpisy},
    {"btn_Wydatki_Kompresuj", Wydatki, TWarunek::Zawsze},
    {"btn_Wydatki_ZleceniaStale", Wydatki, TWarunek::Zawsze},
    {"btn_Wydatki_Zalacznik", Wydatki, TWarunek::Zalacznik},
    {"btn_Przychody_Dodaj", Przychody, TWarunek::Zawsze},
    {"btn_Przychody_Usun", Przychody, TWarunek::Wybrany},
    {"btn_Przychody_Zapisz", Przychody, TWarunek::Zmieniony},
    {"btn_Przychody_Kompresuj", Przychody, TWarunek::Zawsze},
    {"btn_Przychody_ZleceniaStale", Przychody, TWarunek::Zawsze},
    {"btn_Oszczednosci_Dodaj", Oszczednosci, TWarunek::Zawsze},
    {"btn_Oszczednosci_Usun", Oszczednosci, TWarunek::Wybrany},
    {"btn_Oszczednosci_Zapisz", Oszczednosci, TWarunek::Zmieniony},
    {"btn_Oszczednosci_Przelej", Oszczednosci, TWarunek::SaWpisy},
    {"btn_Oszczednosci_AktualizujHistorie", Oszczednosci, TWarunek::SaWpisy},
    {"btn_Osoby_Dodaj", Osoby, TWarunek::Zawsze},
    {"btn_Osoby_Usun", Osoby, TWarunek::Wybrany},
    {"btn_Osoby_Zapisz", Osoby, TWarunek::Zmieniony},
    {"btn_Kategorie_Wydatki_ZaznaczOdznacz", Kategorie_Wydatki, TWarunek::Zawsze},
    {"btn_Kategorie_Wydatki_Dodaj", Kategorie_Wydatki, TWarunek::Zawsze},
    {"btn_Kategorie_Wydatki_Usun", Kategorie_Wydatki, TWarunek::Wybrany},
    {"btn_Kategorie_Wydatki_Zapisz", Kategorie_Wydatki, TWarunek::Zmieniony},
    {"btn_Kategorie_Przychody_ZaznaczOdznacz", Kategorie_Przychody, TWarunek::Zawsze},
    {"btn_Kategorie_Przychody_Dodaj", Kategorie_Przychody, TWarunek::Zawsze},
    {"btn_Kategorie_Przychody_Usun", Kategorie_Przychody, TWarunek::Wybrany},
    {"btn_Kategorie_Przychody_Zapisz", Kategorie_Przychody, TWarunek::Zmieniony},
    {"btn_Kategorie_Oszczednosci_ZaznaczOdznacz", Kategorie_Oszczednosci, TWarunek::Zawsze},
    {"btn_Kategorie_Oszczednosci_Dodaj", Kategorie_Oszczednosci, TWarunek::Zawsze},
    {"btn_Kategorie_Oszczednosci_Usun", Kategorie_Oszczednosci, TWarunek::Wybrany},
    {"btn_Kategorie_Oszczednosci_Zapisz", Kategorie_Oszczednosci, TWarunek::Zmieniony},
};

// The "Import" and "Eksport" buttons of the data pages. They act on whatever table the grid
// shows, so they follow the table's page, not one table: the expense page's import takes the
// expense categories too while they are shown.
struct TPrzyciskiWymiany {
    const char* import;
    const char* eksport;
    int strona;
};
const TPrzyciskiWymiany kPrzyciskiWymiany[] = {
    {"btn_Import_Wydatki", "btn_Export_Wydatki", StronyWstazki::Wydatki},
    {"btn_Import_Przychody", "btn_Export_Przychody", StronyWstazki::Przychody},
    {"btn_Import_Oszczednosci", "btn_Export_Oszczednosci", StronyWstazki::Oszczednosci},
    {"btn_Import_Osoby", nullptr, StronyWstazki::Osoby},
};

const char* const kPrzyciskiTabel[] = {"btn_Wydatki", "btn_Przychody", "btn_Oszczednosci", "btn_Osoby",
                                       "btn_Kategorie_Wydatki", "btn_Kategorie_Przychody", "btn_Kategorie_Oszczednosci"};

// Whether a signal of an object has a receiver (QObject answers this only to itself).
struct TPolaczenia : QObject {
    static bool Polaczony(const QObject* o, const QMetaMethod& sygnal) {
        return (o->*(&TPolaczenia::isSignalConnected))(sygnal);
    }
};

// A button whose command is not part of this program yet stays disabled whatever the table.
bool MaPolecenie(QToolButton* p) {
    static const QMetaMethod klikniecie = QMetaMethod::fromSignal(&QToolButton::clicked);
    return p->menu() != nullptr || TPolaczenia::Polaczony(p, klikniecie);
}

}  // namespace

void TWidokiWpisow::UstawPrzycisk(const QString& nazwa, bool wlaczony) const {
    if (QToolButton* p = fOkno.Przycisk(nazwa)) p->setEnabled(wlaczony && MaPolecenie(p));
}

void TWidokiWpisow::UstawDostepnoscPrzyciskow() {
    TProjektDB* db = DB();
    TKolekcjeDanych* k = Kolekcje();
    const bool saDane = db && k;
    for (const char* n : kPrzyciskiTabel) UstawPrzycisk(QString::fromUtf8(n), saDane);
    const TTabele t = saDane ? db->WyswietlanaTabela() : Pusta;
    const TGrid& g = Grid();
    const int w = g.Row() >= 1 ? g.Row() : fOkno.indexZaznaczonegoWiersza;
    const bool wybrany = w >= 1 && w < g.RowCount() && g.IsDataRow(w) && !fOkno.indexyWierszyTylkoDoOdczytu.contains(w);
    for (const TPrzyciskAkcji& p : kPrzyciskiAkcji) {
        // "Zapisz" belongs to the save command and the change marking (ZapisTabel.h, Wpisy.h),
        // which enable it with a table's changes and disable it after a save.
        if (p.warunek == TWarunek::Zmieniony) continue;
        bool wlacz = false;
        if (saDane && p.tabela == t) {
            switch (p.warunek) {
                case TWarunek::Zawsze: wlacz = true; break;
                case TWarunek::Wybrany: wlacz = wybrany && k->KolekcjaZawieraWpisy(t); break;
                case TWarunek::Zmieniony: wlacz = k->ZmienionoINiezapisano(t); break;
                case TWarunek::SaWpisy: wlacz = k->KolekcjaZawieraWpisy(t); break;
                case TWarunek::Zalacznik: {
                    int id = 0;
                    wlacz = wybrany && k->KolekcjaZawieraWydatki() && GridFormat::CzytajCalkowita(g.Cells(1, w), id) &&
                            k->TransakcjaMaZalacznik(id, Wydatki);
                    break;
                }
            }
        }
        UstawPrzycisk(QString::fromUtf8(p.nazwa), wlacz);
    }
    const TOpisTabeli& opis = OpisTabeli(t);
    for (const TPrzyciskiWymiany& p : kPrzyciskiWymiany) {
        const bool naStronie = saDane && t != Pusta && opis.stronaWstazki == p.strona;
        UstawPrzycisk(QString::fromUtf8(p.import), naStronie && opis.importowalna);
        if (p.eksport) UstawPrzycisk(QString::fromUtf8(p.eksport), naStronie && k->KolekcjaZawieraWpisy(t));
    }
    // The standing-order pages' own button while their table is shown.
    if (t == ZleceniaStaleWydatki) UstawPrzycisk(QStringLiteral("btn_Wydatki_ZleceniaStale"), true);
    if (t == ZleceniaStalePrzychody) UstawPrzycisk(QStringLiteral("btn_Przychody_ZleceniaStale"), true);
    // Exporting the analysis output: only for the other tables, on the "Tabela" sheet with the grid visible.
    const bool innaTabela = !saDane || (t != Wydatki && t != Przychody && t != Oszczednosci && t != Osoby &&
                                        t != Kategorie_Wydatki && t != Kategorie_Przychody && t != Kategorie_Oszczednosci &&
                                        t != ZleceniaStaleWydatki && t != ZleceniaStalePrzychody);
    UstawPrzycisk(QStringLiteral("btn_Export_Analiza"),
                  innaTabela && fOkno.pgcntrl_Zakladki->currentWidget() == fOkno.tab_Tabela && g.Widok()->isVisible());
}
