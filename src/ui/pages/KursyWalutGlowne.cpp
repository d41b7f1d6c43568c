/*
 * Drives the two currency views shown in the main grid. A click creates the rate object on first
 * use, hooks its completion callback to PoPobraniu, draws a waiting line and starts the download.
 * fWidok records which view was clicked, and the callback reads it. When the download ends,
 * PoPobraniu draws only if the grid still shows this page's waiting or error line. It then draws
 * the error, the rate table or the converter. In the converter, grid hooks make three cells
 * editable, and each finished edit runs Przelicz, which writes both directions of the conversion.
 */
#include "ui/pages/KursyWalutGlowne.h"

#include "analysis/Analiza.h"
#include "db/ProjektDB.h"
#include "online/Siec.h"
#include "tools/KursyWalut.h"
#include "ui/grid/Grid.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/UslugiOkna.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"

#include <QLabel>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

// Besides being the heading, this text is one of the marks GridCzekaNaKursy checks to tell that
// the grid still belongs to this page.
const QString kNaglowek = QStringLiteral(" Kursy walut");
// The converter is headed by its own name once it is drawn (the rates still on their way are
// "Kursy walut" for both buttons).
const QString kNaglowekPrzelicznika = QStringLiteral(" Przelicznik walut");
// These three lines are the only texts in cell (1,1) that GridCzekaNaKursy accepts as "still
// waiting".
const QString kTrwaPobieranie = QStringLiteral("Trwa pobieranie");
const QString kBrakPolaczenia = QStringLiteral("Brak połączenia z Internetem");
const QString kBladPobierania = QStringLiteral("Błąd podczas pobierania");
// Hint placed in column 3 of row "Z" in the converter.
const QString kWskazowka = QStringLiteral("<p align=\"left\">&lt;- kliknij dwukrotnie aby zmienić</p>");

// Wraps the text in bold tags without escaping it.
QString Pogrubiony(const QString& tekst) { return QStringLiteral("<b>") + tekst + QStringLiteral("</b>"); }

// Why the newest table is not the one shown, in red.
QString Ostrzezenie(const QString& komunikat) {
    // The message is HTML-escaped, so any markup characters in it show literally.
    return QStringLiteral("<font color=\"clRed\">") + komunikat.toHtmlEscaped() + QStringLiteral("</font>");
}

}  // namespace

// The window is the QObject parent, so this object is deleted along with the window.
TKursyWalutGlowne::TKursyWalutGlowne(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

TKursyWalutGlowne::~TKursyWalutGlowne() = default;

TGrid& TKursyWalutGlowne::Grid() const { return *fOkno.grid_Glowny; }

// Buttons are looked up by object name; a button that is not found is skipped.
void TKursyWalutGlowne::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (QToolButton* p = w->Przycisk(QStringLiteral("btn_Narzedzia_KursyWalut"))) {
        p->setEnabled(true);
        connect(p, &QToolButton::clicked, this, [this] { btn_Narzedzia_KursyWalutClick(); });
    }
    if (QToolButton* p = w->Przycisk(QStringLiteral("btn_Narzedzia_PrzelicznikWalut"))) {
        p->setEnabled(true);
        connect(p, &QToolButton::clicked, this, [this] { btn_Narzedzia_PrzelicznikWalutClick(); });
    }
}

void TKursyWalutGlowne::btn_Narzedzia_KursyWalutClick() { Rozpocznij(TWidok::Tabela); }

void TKursyWalutGlowne::btn_Narzedzia_PrzelicznikWalutClick() { Rozpocznij(TWidok::Przelicznik); }

// If creating the rate object throws, an error is shown and fKursyWalut stays null, so the next
// click tries again. The completion callback is set only once, when the object is created. fWidok
// is set before the download starts, so the callback draws the view that was clicked last.
void TKursyWalutGlowne::Rozpocznij(TWidok widok) {
    if (!fKursyWalut) {
        try {
            fKursyWalut = std::make_unique<TKursyWalut>();
        } catch (const std::exception&) {
            PokazBlad(QStringLiteral("Nie udało się pobrać kursów walut !!!"));
            return;
        }
        fKursyWalut->fOnPobieranieZakonczone = [this] { PoPobraniu(); };
    }
    fWidok = widok;
    PokazOczekiwanie();
    fKursyWalut->PobierzKursyWalut();
}

// Clears the grid, hides the tabs, restores the kNaglowek heading and sets the displayed table to
// Pusta. These are exactly the states GridCzekaNaKursy looks for later.
void TKursyWalutGlowne::PrzygotujGrid(int kolumny, int wiersze) {
    fOkno.Widoki()->WyczyscGrid();
    fOkno.ts_Zakladki->setVisible(false);
    fOkno.lbl_Head->setText(kNaglowek);
    if (TProjektDB* db = fOkno.DB()) db->SetWyswietlanaTabela(Pusta);
    TGrid& g = Grid();
    g.SetColCount(kolumny);
    g.SetRowCount(wiersze);
    g.SetAutoNumber(false);
    g.SetSortOnClick(false);
    g.SetRowSelect(false);
}

void TKursyWalutGlowne::PokazOczekiwanie() {
    // Uses 7 columns for the table and 4 for the converter, so the waiting line spans the width
    // the view will have.
    const int kolumny = fWidok == TWidok::Tabela ? 7 : 4;
    PrzygotujGrid(kolumny, 2);
    TGrid& g = Grid();
    g.BeginUpdate();
    // The connection check only chooses which text is shown; the download starts either way.
    g.SetCells(1, 1, JestPolaczenieZInternetem() ? kTrwaPobieranie : kBrakPolaczenia);
    g.MergeCells(1, 1, kolumny - 1, 1);
    g.EndUpdate();
    g.SetStretch(TRozciaganie::Ostatnia);
    fOkno.OdswiezPasekStanu();
}

// Returns false once the heading has changed, another table is displayed, or the grid has more
// than 3 rows. The waiting grid has 2 rows and the error grid 3. An error line still counts as
// waiting, so a later download can draw over it.
bool TKursyWalutGlowne::GridCzekaNaKursy() const {
    // The user may have gone on to another view while the table was on its way.
    const TProjektDB* db = fOkno.DB();
    if (fOkno.lbl_Head->text() != kNaglowek || (db && db->WyswietlanaTabela() != Pusta)) return false;
    const TGrid& g = *fOkno.grid_Glowny;
    if (g.RowCount() > 3) return false;
    const QString t = g.Cells(1, 1);
    return t == kTrwaPobieranie || t == kBrakPolaczenia || t == kBladPobierania;
}

void TKursyWalutGlowne::PoPobraniu() {
    // Does nothing while a download is running.
    if (!fKursyWalut || fKursyWalut->TrwaPobieranie() || !GridCzekaNaKursy()) return;
    if (!fKursyWalut->MaKursy()) {
        // Nothing to show: the waiting line gives way to the error, with its reason below.
        TGrid& g = Grid();
        const int kolumny = g.ColCount();
        g.BeginUpdate();
        // Row 1 keeps its merge from the waiting state, and row 2 is added beneath it for the
        // reason.
        g.SetRowCount(3);
        g.SetCells(1, 1, kBladPobierania);
        g.SetCells(1, 2, Ostrzezenie(fKursyWalut->Komunikat()));
        g.MergeCells(1, 2, kolumny - 1, 1);
        g.EndUpdate();
        return;
    }
    if (fWidok == TWidok::Tabela) PokazTabele();
    else PokazPrzelicznik();
}

// Bold day of the rate table, followed by a red line when the rate object reports a message.
QString TKursyWalutGlowne::WierszDnia() const {
    QString t = Pogrubiony(fKursyWalut->KursyZDnia());
    if (!fKursyWalut->Komunikat().isEmpty()) t += QStringLiteral("<br>") + Ostrzezenie(fKursyWalut->Komunikat());
    return t;
}

// Passes 0.0 when there is no database or analysis.
double TKursyWalutGlowne::Oszczednosci() const {
    const TProjektDB* db = fOkno.DB();
    return db && db->Analiza() ? db->Analiza()->GetOszczednosciKwotaLaczna() : 0.0;
}

// Row 0 holds the titles, row 1 the day line merged across columns 1–6, and the rates start at row
// 2. The amounts are right-aligned in a monospace font through HTML.
void TKursyWalutGlowne::PokazTabele() {
    const std::vector<TWierszKursow> wiersze = fKursyWalut->WierszeTabeli(Oszczednosci());
    PrzygotujGrid(7, 2 + static_cast<int>(wiersze.size()));
    TGrid& g = Grid();
    g.BeginUpdate();
    g.SetRow(0, {QString(), QStringLiteral("Kraj"), QStringLiteral("Nazwa waluty"), QStringLiteral("Kod waluty"),
                 QStringLiteral("Symbol"), QStringLiteral("Kurs średni"),
                 QStringLiteral("Ilość jaką możesz nabyć za swoje oszczędności")});
    g.SetCells(1, 1, WierszDnia());
    g.MergeCells(1, 1, 6, 1);
    int w = 2;
    for (const TWierszKursow& k : wiersze) {
        g.SetRow(w++, {QString(), k.kraj, k.nazwa, k.kod, k.symbol, k.kurs,
                       QStringLiteral("<p align=\"right\"><font face=\"Courier New\" size=\"11\">") + k.ilosc +
                           QStringLiteral("</font></p>")});
    }
    // Right-aligns the rate column (5) in the data rows; every other cell uses the default
    // alignment.
    g.Hooki().WyrownanieKomorki = [](int k, int w) -> Qt::Alignment {
        if (w >= 2 && k == 5) return Qt::AlignRight | Qt::AlignVCenter;
        return {};
    };
    g.EndUpdate();
    // Each column as wide as its title and rates; the merged line of the day does not count.
    g.SetColWidths(0, 12);
    for (int k = 1; k < g.ColCount(); ++k) {
        int szerokosc = g.TextWidth(g.Cells(k, 0), true);
        for (int w = 2; w < g.RowCount(); ++w) szerokosc = std::max(szerokosc, g.TextWidth(g.Cells(k, w)));
        g.SetColWidths(k, szerokosc + 16);
    }
    g.AutoSizeRow(1);
    fOkno.OdswiezPasekStanu();
}

void TKursyWalutGlowne::PokazPrzelicznik() {
    PrzygotujGrid(4, 8);
    // The heading is changed after PrzygotujGrid, so a late callback no longer sees kNaglowek and
    // cannot draw over the converter.
    fOkno.lbl_Head->setText(kNaglowekPrzelicznika);
    TGrid& g = Grid();
    g.BeginUpdate();
    g.SetEditing(true);
    g.SetEditOnClick(false);
    g.SetShowSelection(false);
    // Layout: row 1 is the day, row 2 the title, rows 3–5 the inputs, rows 6–7 the results. The
    // defaults are złoty to US dollar, with the savings total as the amount to 2 decimals.
    g.SetCells(1, 1, WierszDnia());
    g.SetCells(1, 2, QStringLiteral("<b>Przelicz walutę (waluta bazowa złoty [PLN])</b>"));
    g.SetCells(1, kWierszZ, QStringLiteral("<p align=\"right\">Z</p>"));
    g.SetCells(1, kWierszNa, QStringLiteral("<p align=\"right\">Na</p>"));
    g.SetCells(1, kWierszKwota, QStringLiteral("<p align=\"right\">Kwota</p>"));
    g.SetCells(kKolWartosc, kWierszZ, QStringLiteral("Polska - złoty"));
    g.SetCells(kKolWartosc, kWierszNa, QStringLiteral("USA - dolar amerykański"));
    g.SetCells(kKolWartosc, kWierszKwota, FormatujLiczbe(Oszczednosci(), 2));
    g.SetCells(3, kWierszZ, kWskazowka);
    for (int w : {1, 2, kWierszWynik, kWierszOdwrotny}) g.MergeCells(1, w, 3, 1);
    g.EndUpdate();

    THookiGridu& h = g.Hooki();
    // Only the value cells of rows 3–5 accept edits.
    h.MoznaEdytowac = [](int k, int w) { return k == kKolWartosc && w >= kWierszZ && w <= kWierszKwota; };
    const QStringList nazwy = fKursyWalut->NazwyWalut();
    const int maksDlugosc = fOkno.Opcje() ? fOkno.Opcje()->MaxNumberLength() : 0;
    // The amount row gets a positive-number editor limited to maksDlugosc, which is 0 without
    // options. The two currency rows pick from the currency names captured when the converter is
    // drawn.
    h.Edytor = [nazwy, maksDlugosc](int, int w) {
        TEdytorKomorki e;
        if (w == kWierszKwota) {
            e.rodzaj = TRodzajEdytora::LiczbaDodatnia;
            e.maksDlugosc = maksDlugosc;
        } else {
            e.rodzaj = TRodzajEdytora::Lista;
            e.elementy = nazwy;
        }
        return e;
    };
    const QColor kolor = fOkno.kolorKomorekDoEdycji;
    // Paints exactly the editable cells in the window's edit colour.
    h.KolorKomorki = [kolor](int k, int w, TWygladKomorki& wyglad) {
        if (k == kKolWartosc && w >= kWierszZ && w <= kWierszKwota) wyglad.tlo = kolor;
    };
    h.FormatLiczby = [](int k, int w) -> QString {
        return k == kKolWartosc && w == kWierszKwota ? QStringLiteral("%.2f") : QString();
    };
    // Each finished edit recalculates both results.
    h.PoEdycjiKomorki = [this](int, int) { Przelicz(); };
    // Fills in the results before the user edits anything.
    Przelicz();
    // The labels narrow, the values as wide as the longest currency they may be set to.
    g.SetColWidths(0, 12);
    g.SetColWidths(1, 100);
    // The value column is at least 120 wide and grows to the longest currency name plus 40, so
    // each list entry fits.
    int szerokosc = 120;
    for (const QString& n : nazwy) szerokosc = std::max(szerokosc, g.TextWidth(n));
    g.SetColWidths(kKolWartosc, szerokosc + 40);
    g.AutoSizeRow(1);
    g.SetStretch(TRozciaganie::Ostatnia);
    fOkno.OdswiezPasekStanu();
}

// Row 6 converts the amount from "Z" to "Na", and row 7 converts the same amount back the other
// way. Example: złoty, dollar, 100 gives 100 PLN in dollars in row 6 and 100 USD in złoty in row
// 7. Without a rate object both rows are cleared.
void TKursyWalutGlowne::Przelicz() {
    TGrid& g = Grid();
    const QString z = g.Cells(kKolWartosc, kWierszZ);
    const QString na = g.Cells(kKolWartosc, kWierszNa);
    const double kwota = TekstNaLiczbe(g.Cells(kKolWartosc, kWierszKwota));
    g.BeginUpdate();
    g.SetCells(1, kWierszWynik, fKursyWalut ? fKursyWalut->PrzeliczWalute(z, na, kwota) : QString());
    g.SetCells(1, kWierszOdwrotny, fKursyWalut ? fKursyWalut->PrzeliczWalute(na, z, kwota) : QString());
    g.EndUpdate();
}
