/*
 * Lays the deposit calculator out in the main grid and keeps its results in step with its inputs.
 * Pokaz clears the grid, marks the shown table as Pusta, writes the titles, the default inputs and
 * the links, then installs the grid hooks and runs the first calculation. After each edit the
 * PoEdycjiKomorki hook calls Przelicz, which reads row kWierszDanych, passes it to
 * lokaty::ObliczKalkulator and rewrites rows 5 to 8. DopasujKolumny then widens the columns to fit
 * the new texts. The layout written by Pokaz and the cell tests in the hooks rely on the same row
 * and column constants, so they must be changed together.
 */
#include "ui/pages/KalkulatorLokaty.h"

#include "util/Opcje.h"
#include "util/StaleProgramu.h"
#include "db/ProjektDB.h"
#include "scheduled/Lokaty.h"
#include "ui/grid/Grid.h"
#include "ui/window/UslugiOkna.h"
#include "ui/pages/Widoki.h"
#include "util/FunkcjeWspolne.h"

#include <QLabel>
#include <algorithm>
#include <QTabBar>

namespace {

// `align` goes into the attribute unescaped, so callers pass only "left" or "right".
QString Tytul(const QString& tekst, const char* align = "left") {
    return QStringLiteral("<p align=\"") + QLatin1String(align) + QStringLiteral("\"><b>") + tekst +
           QStringLiteral("</b></p>");
}

// `rozmiar` goes into the HTML size attribute as it is; callers pass the grid's point size plus 2.
QString Powiekszony(const QString& tekst, int rozmiar) {
    return QStringLiteral("<font size=\"%1\">").arg(rozmiar) + tekst + QStringLiteral("</font>");
}

}  // namespace

TKalkulatorLokaty::TKalkulatorLokaty(TUslugiOkna& okno) : fOkno(okno) {}

// Dereferences grid_Glowny without a check, so the window must have created the main grid before
// any method here runs.
TGrid& TKalkulatorLokaty::Grid() const { return *fOkno.grid_Glowny; }

void TKalkulatorLokaty::Pokaz() {
    // The heading is set before the database check, which is why without a database only the
    // heading changes.
    fOkno.lbl_Head->setText(QStringLiteral(" Kalkulator zysków z lokaty"));
    TProjektDB* db = fOkno.DB();
    if (!db || !db->Kolekcje()) return;

    fOkno.Widoki()->WyczyscGrid();
    fOkno.lbl_Head->setText(QStringLiteral(" Kalkulator zysków z lokaty"));
    fOkno.lbl_Head2->clear();
    fOkno.ts_Zakladki->setVisible(false);
    // With Pusta as the shown table, other commands treat the grid as holding no table; the import
    // command, for example, refuses with an error.
    db->SetWyswietlanaTabela(Pusta);

    TGrid& g = Grid();
    g.BeginUpdate();
    // 7 columns by 12 rows: row 0 title, 1 description, 2 input labels, 3 inputs, 5 to 8 results,
    // 9 to 11 links. Column 0 holds the row titles and column 6 the editing hint.
    g.SetColCount(7);
    g.SetRowCount(12);
    g.SetAutoNumber(false);
    g.SetShowSelection(false);
    g.SetRowSelect(false);
    g.SetSortOnClick(false);
    g.SetEditOnClick(false);
    // Editing is on, but a single click does not start it, which matches the double-click hint
    // written in column 6.
    g.SetEditing(true);

    const int duza = g.font().pointSize() + 2;
    g.SetCells(1, 0, Tytul(QStringLiteral("Opis")));
    g.SetCells(1, 1, QStringLiteral("Kalkulator oblicza odsetki od lokaty i podatek przy założonym oprocentowaniu, "
                                    "okresie lokaty oraz kapitalizacji.\rZmieniaj zawartość komórek pokolorowanych na "
                                    "niebiesko."));
    g.SetCells(0, 2, Tytul(QStringLiteral("Dane"), "right"));
    g.SetCells(1, 2, Tytul(QStringLiteral("Kwota lokaty [") + FormatyProgramu().SymbolWaluty + QLatin1Char(']')));
    g.SetCells(2, 2, Tytul(QStringLiteral("Oprocentowanie w skali roku [%]")));
    g.SetCells(3, 2, Tytul(QStringLiteral("Okres lokaty")));
    g.SetCells(4, 2, Tytul(QStringLiteral("Jednostka okresu")));
    g.SetCells(5, 2, Tytul(QStringLiteral("Kapitalizacja")));
    // Defaults of 10000 at 4.5 % for 12 months, capitalised at the end of the term; the Przelicz
    // call further down turns them into results before the user edits anything.
    g.SetCells(kKolKwota, kWierszDanych, FormatujLiczbe(10000, 2));
    g.SetCells(kKolOprocentowanie, kWierszDanych, FormatujLiczbe(4.5, 2));
    g.SetCells(kKolOkres, kWierszDanych, QStringLiteral("12"));
    g.SetCells(kKolJednostka, kWierszDanych, QStringLiteral("Miesiąc"));
    g.SetCells(kKolKapitalizacja, kWierszDanych, QStringLiteral("Na koniec okresu"));
    g.SetCells(6, kWierszDanych, QStringLiteral("<p align=\"left\">&lt;- kliknij dwukrotnie aby zmienić</p>"));
    g.SetCells(0, 5, Tytul(QStringLiteral("Wynik"), "right"));

    g.SetCells(0, 9, QStringLiteral("Warto zobaczyć"));
    // Each path is appended to Program::StronaZestawien, and the bold mark-up in the texts is kept
    // inside the link.
    const std::pair<const char*, const char*> linki[] = {
        {"lokaty/", "Zestawienie najlepszych <b>lokat bankowych</b> >>"},
        {"konta-oszczednosciowe/", "Zestawienie najlepszych <b>kont oszczędnościowych</b> >>"},
        {"konta-osobiste/", "Zestawienie najlepszych <b>kont osobistych</b> >>"},
    };
    for (int i = 0; i < 3; ++i)
        g.SetCells(1, 9 + i,
                   Powiekszony(QStringLiteral(" • <a href=\"") + Program::StronaZestawien + QLatin1String(linki[i].first) +
                                   QStringLiteral("\">") + QString::fromUtf8(linki[i].second) + QStringLiteral("</a>"),
                               duza));
    // The description spans columns 1 to 6 of row 1, and each link spans the same columns of rows
    // 9 to 11; DopasujKolumny skips these rows when measuring columns 1 and up.
    g.MergeCells(1, 1, 6, 1);
    for (int i = 0; i < 3; ++i) g.MergeCells(1, 9 + i, 6, 1);
    g.EndUpdate();

    // Columns 0 to 3 start at 100 pixels and the last column stretches; DopasujKolumny only ever
    // widens them.
    for (int k = 0; k <= 3; ++k) g.SetColWidths(k, 100);
    g.SetStretch(TRozciaganie::Ostatnia);
    UstawHooki();
    Przelicz();
    DopasujKolumny();
    // Row 1 is sized once the widths are final, so the wrapped description gets the height it
    // needs.
    g.AutoSizeRow(1);
    fOkno.OdswiezPasekStanu();
}

void TKalkulatorLokaty::UstawHooki() {
    TGrid& g = Grid();
    THookiGridu& h = g.Hooki();
    // Exactly the five cells of row 3, columns 1 to 5, are editable; KolorKomorki below uses the
    // same test, so the coloured cells are the editable ones.
    h.MoznaEdytowac = [](int k, int w) { return w == kWierszDanych && k >= kKolKwota && k <= kKolKapitalizacja; };
    // The option is read once and captured by value, so a later change to it takes effect only on
    // the next Pokaz.
    const int maksDlugosc = fOkno.Opcje() ? fOkno.Opcje()->MaxNumberLength() : 0;
    h.Edytor = [maksDlugosc](int k, int) {
        TEdytorKomorki e;
        switch (k) {
        case kKolKwota:
            e.rodzaj = TRodzajEdytora::LiczbaDodatnia;
            e.maksDlugosc = maksDlugosc;
            break;
        case kKolOprocentowanie:
            e.rodzaj = TRodzajEdytora::LiczbaDodatnia;
            // Four characters hold a rate such as "4,50" or "12,5", but not "12,50".
            e.maksDlugosc = 4;
            break;
        case kKolOkres:
            e.rodzaj = TRodzajEdytora::Spin;
            e.maksDlugosc = 4;
            e.minimum = 0;
            e.maksimum = 9999;
            break;
        case kKolJednostka:
            e.rodzaj = TRodzajEdytora::Lista;
            e.elementy = lokaty::EtykietyJednostek();
            break;
        // Only column kKolKapitalizacja reaches this branch, because MoznaEdytowac allows no other
        // column.
        default:
            e.rodzaj = TRodzajEdytora::Lista;
            e.elementy = lokaty::EtykietyKapitalizacji();
            break;
        }
        return e;
    };
    const QColor kolor = fOkno.kolorKomorekDoEdycji;
    h.KolorKomorki = [kolor](int k, int w, TWygladKomorki& wyglad) {
        if (w == kWierszDanych && k >= kKolKwota && k <= kKolKapitalizacja) wyglad.tlo = kolor;
    };
    h.FormatLiczby = [](int k, int w) -> QString {
        // Amount and rate get their own formats; every other cell gets an empty format string.
        if (w == kWierszDanych && k == kKolKwota) return QStringLiteral("%.2m");
        if (w == kWierszDanych && k == kKolOprocentowanie) return QStringLiteral("%.2f");
        return QString();
    };
    h.WyrownanieKomorki = [](int k, int w) -> Qt::Alignment {
        if (w == kWierszDanych && k >= kKolKwota && k <= kKolOkres) return Qt::AlignRight | Qt::AlignVCenter;
        // The result labels in column 1, rows 5 to 8, are right-aligned so they sit next to their
        // values in column 2.
        if (k == 1 && w >= 5 && w <= 8) return Qt::AlignRight | Qt::AlignVCenter;
        return {};
    };
    // Captures this, so the hook has to be replaced before this object is destroyed.
    h.PoEdycjiKomorki = [this](int, int) { Przelicz(); };
}

void TKalkulatorLokaty::Przelicz() {
    TGrid& g = Grid();
    const double kwota = TekstNaLiczbe(g.Cells(kKolKwota, kWierszDanych));
    const double oprocentowanie = TekstNaLiczbe(g.Cells(kKolOprocentowanie, kWierszDanych));
    // The term is read with toInt after trimming, so text that is not a whole number, such as
    // "12,5", gives 0.
    const int okres = g.Cells(kKolOkres, kWierszDanych).trimmed().toInt();
    // The unit and the capitalisation are passed as the list texts the editors offered
    // (EtykietyJednostek, EtykietyKapitalizacji).
    const lokaty::TWynikKalkulatora w =
        lokaty::ObliczKalkulator(kwota, oprocentowanie, okres, g.Cells(kKolJednostka, kWierszDanych),
                                 g.Cells(kKolKapitalizacja, kWierszDanych));
    const int duza = g.font().pointSize() + 2;
    g.BeginUpdate();
    // The labels are rewritten together with the values on every recalculation.
    g.SetCells(1, 5, QStringLiteral("Okres lokaty"));
    g.SetCells(2, 5, w.okres);
    g.SetCells(1, 6, QStringLiteral("Ilość cykli kapitalizacji"));
    g.SetCells(2, 6, w.cykleTekst);
    g.SetCells(1, 7, QStringLiteral("Odsetki z uwzględnieniem podatku"));
    g.SetCells(2, 7, FormatujKwote(w.zysk));
    // The payout row is bold and larger; the label is right-aligned and the value left-aligned, so
    // the two meet at the border between columns 1 and 2.
    g.SetCells(1, 8, QStringLiteral("<p align=\"right\">") + Powiekszony(QStringLiteral("<b>DO WYPŁATY</b>"), duza) +
                         QStringLiteral("</p>"));
    g.SetCells(2, 8, QStringLiteral("<p align=\"left\">") + Powiekszony(QStringLiteral("<b>") + FormatujKwote(w.doWyplaty) +
                                                                             QStringLiteral("</b>"),
                                                                         duza) +
                         QStringLiteral("</p>"));
    g.EndUpdate();
    // Row 8 is resized for the larger font, and the columns are widened for the new result texts.
    g.AutoSizeRow(8);
    DopasujKolumny();
}

void TKalkulatorLokaty::DopasujKolumny() {
    // The columns start 100 pixels wide and grow to what they hold, so that no title, label or
    // result is cut; the merged rows (the description and the links) do not count.
    TGrid& g = Grid();
    // Column 6 is not measured; it holds only the hint and is the stretched last column.
    for (int k = 0; k <= 5; ++k) {
        int szerokosc = 100;
        for (int w = 0; w < g.RowCount(); ++w) {
            // Column 0 of rows 1 and 9 is still measured, since those rows are merged only from
            // column 1, so "Warto zobaczyć" counts toward the width of column 0.
            if (k >= 1 && (w == 1 || w >= 9)) continue;
            // Uses the display text, or the raw cell when the display text is empty; a cell whose
            // raw text holds mark-up is measured by its raw text. Each width gets 16 pixels of
            // padding: text 150 pixels wide needs 166.
            const QString t = g.DisplayText(k, w).isEmpty() ? g.Cells(k, w) : g.DisplayText(k, w);
            if (!t.isEmpty()) szerokosc = std::max(szerokosc, g.TextWidth(g.Cells(k, w).contains(QLatin1Char('<')) ? g.Cells(k, w) : t) + 16);
        }
        // Never narrows a column, so widths set earlier or by the user are kept when they are
        // larger.
        if (g.ColWidths(k) < szerokosc) g.SetColWidths(k, szerokosc);
    }
}
