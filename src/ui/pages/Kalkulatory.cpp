// The calculators of the tools page.

#include "ui/pages/Kalkulatory.h"

#include "analysis/Analiza.h"
#include "db/ProjektDB.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/KomorkaWykresu.h"
#include "ui/window/ObrazWykresu.h"
#include "ui/window/UslugiOkna.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/StaleProgramu.h"

#include <QLabel>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

// The literals hold Polish letters, so they are read as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }
QString Lewo(const QString& t) { return QStringLiteral("<p align=\"left\"><b>") + t + QStringLiteral("</b></p>"); }
QString Prawo(const QString& t) { return QStringLiteral("<p align=\"right\"><b>") + t + QStringLiteral("</b></p>"); }
// Placed in column 4 of the input row, to the right of the three inputs.
const QString kPodpowiedzEdycji = QStringLiteral("<p align=\"left\">&lt;- kliknij dwukrotnie aby zmienić</p>");

// Column 0 holds the row titles, columns 1 to 3 the inputs and column 4 the hint; rows 5 to
// kWierszy - 1 hold each tool's links or advice.
constexpr int kKolumn = 5;
constexpr int kWierszy = 8;
// Height in pixels of the row that holds the inflation chart.
constexpr int kWysokoscWykresu = 330;
// Characters of the amount editor: the largest amount the program takes, with its decimals.
constexpr int kDlugoscKwoty = 13;

// Neither argument is escaped; callers pass fixed addresses and texts.
QString Odnosnik(const QString& adres, const QString& tekst) {
    return QStringLiteral("<a href=\"") + adres + QStringLiteral("\">") + tekst + QStringLiteral("</a>");
}

// The grid draws no lists: each item is a line of its own with a bullet.
const char* const kNegatywne =
    "<b>Negatywne skutki inflacji</b>"
    "<br>• spadek siły nabywczej pieniądza - za tę samą kwotę można kupić mniej,"
    "<br>• utrata wartości oszczędności trzymanych w gotówce i na nieoprocentowanych kontach,"
    "<br>• wzrost cen towarów i usług codziennego użytku,"
    "<br>• niepewność co do przyszłych cen utrudnia planowanie domowego budżetu,"
    "<br>• wyższe oprocentowanie kredytów i pożyczek,"
    "<br>• spadek realnej wartości płac, rent i emerytur, które nie nadążają za cenami,"
    "<br>• pośpieszne zakupy z obawy przed dalszym wzrostem cen,"
    "<br>• osłabienie krajowej waluty wobec walut obcych,"
    "<br>• koszty częstych zmian cen ponoszone przez sklepy i usługodawców.";
const char* const kPozytywne =
    "<b>\"Pozytywne\" skutki inflacji</b>"
    "<br>• maleje realna wartość zaciągniętych wcześniej długów,"
    "<br>• opłaca się oszczędzać na procent i inwestować zamiast trzymać gotówkę,"
    "<br>• umiarkowana inflacja sprzyja ożywieniu gospodarczemu.";

}  // namespace

TKalkulatory::TKalkulatory(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {
    // The launcher is a replaceable member; by default it starts the program detached and with no
    // arguments, and it returns false when the program cannot be started.
    UruchomProgram = [](const QString& program) { return QProcess::startDetached(program, {}); };
}

TKalkulatory::~TKalkulatory() = default;

void TKalkulatory::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    // Buttons the ribbon lacks are skipped without a message; each button that is found is enabled
    // before it is connected.
    auto podlacz = [this, w](const char* nazwa, void (TKalkulatory::*akcja)()) {
        if (QToolButton* b = w->Przycisk(QString::fromUtf8(nazwa))) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, akcja);
        }
    };
    podlacz("btn_Narzedzia_Kalkulator", &TKalkulatory::btn_Narzedzia_KalkulatorClick);
    podlacz("btn_Narzedzia_KalkulatorKredytowy", &TKalkulatory::btn_Narzedzia_KalkulatorKredytowyClick);
    podlacz("btn_Narzedzia_KalkulatorOszczednosci", &TKalkulatory::btn_Narzedzia_KalkulatorOszczednosciClick);
    podlacz("btn_Narzedzia_Inflacja", &TKalkulatory::btn_Narzedzia_InflacjaClick);
}

void TKalkulatory::btn_Narzedzia_KalkulatorClick() {
    // An empty result means no calculator was found; the message then lists every candidate from
    // KalkulatorySystemowe in the order they are searched.
    const QString program = ZnajdzKalkulatorSystemowy(SzukajProgramu);
    if (program.isEmpty()) {
        PokazInformacje(U("Nie znaleziono kalkulatora systemowego. Program szuka kolejno: ") +
                        KalkulatorySystemowe().join(QStringLiteral(", ")) +
                        U(". Zainstaluj jeden z nich, aby korzystać z tego przycisku."));
        return;
    }
    if (!UruchomProgram(program))
        PokazBlad(U("Nie udało się uruchomić kalkulatora \"") + program + QStringLiteral("\"."));
}

// Returns false when the user stops the switch away from the shown table, or when there is no
// database. Without a database the grid is still cleared and the heading set.
bool TKalkulatory::RozpocznijNarzedzie(const QString& naglowek) {
    TProjektDB* db = fOkno.DB();
    // The check comes before WyczyscGrid, so any question about the table is asked while that
    // table is still on screen.
    if (db && fOkno.Widoki() && fOkno.Widoki()->CzyPrzerwacZmianeTabeli(db->WyswietlanaTabela(), Pusta, true)) return false;
    if (TWidoki* v = fOkno.Widoki()) v->WyczyscGrid();
    fOkno.pgcntrl_Zakladki->setCurrentWidget(fOkno.tab_Tabela);
    UsunWszystkieZakladki(fOkno.ts_Zakladki);
    fOkno.ts_Zakladki->setVisible(false);
    fOkno.OdswiezPasekStanu();
    fOkno.lbl_Head->setText(naglowek);
    if (db) db->SetWyswietlanaTabela(Pusta);
    return db != nullptr;
}

void TKalkulatory::btn_Narzedzia_KalkulatorKredytowyClick() { RozpocznijNarzedzie(QStringLiteral(" Analiza danych")); }

// Lays out the part shared by both tools. `wartosci` needs at least as many items as `naglowki`,
// and at most three headings fit, because only columns 1 to 3 are editable and column 4 receives
// the hint.
void TKalkulatory::UstawWspolne(const QString& opis, const QStringList& naglowki, const QStringList& wartosci,
                                bool zeZnakiem) {
    TGrid& g = *fOkno.grid_Glowny;
    g.SetFixedCols(0);
    g.SetColCount(kKolumn);
    g.SetRowCount(kWierszy);
    // Columns 0 to 3 get 100 pixels and column 4 stretches.
    for (int k = 0; k < kKolumn - 1; ++k) g.SetColWidths(k, 100);
    g.SetStretch(TRozciaganie::Ostatnia);
    g.SetSortOnClick(false);
    g.SetCells(1, 0, Lewo(QStringLiteral("Opis")));
    // "\r" ends a line of the description; the grid breaks lines at <br>.
    g.SetCells(1, 1, QString(opis).replace(QLatin1Char('\r'), QStringLiteral("<br>")));
    g.MergeCells(1, 1, kKolumn - 1, 1);
    g.SetCells(0, 2, Prawo(QStringLiteral("Dane")));
    for (int i = 0; i < naglowki.size(); ++i) {
        g.SetCells(1 + i, 2, Lewo(naglowki[i]));
        g.SetCells(1 + i, kWierszDanych, wartosci[i]);
        // Only the cells that received a value are coloured as editable.
        g.SetCellColor(1 + i, kWierszDanych, fOkno.kolorKomorekDoEdycji);
    }
    g.SetCells(4, kWierszDanych, kPodpowiedzEdycji);
    // Kept so that UstawSzerokosci can size the input columns to these headings.
    fNaglowki = naglowki;
    auto& h = g.Hooki();
    h.MoznaEdytowac = [](int k, int w) { return w == kWierszDanych && k >= 1 && k <= 3; };
    // zeZnakiem is true for the inflation tool and false for the saving tool; it selects the rate
    // limits and the refusal message.
    h.Edytor = [zeZnakiem](int k, int) {
        TEdytorKomorki e;
        if (k == 1) {
            e.rodzaj = TRodzajEdytora::LiczbaZeZnakiem;
            e.maksDlugosc = kDlugoscKwoty;
        } else if (k == 2) {
            // Whole months or years.  The editor takes a comma so that "12,5" is refused with a
            // word (SprawdzKomorke) instead of being read as 125.
            e.rodzaj = TRodzajEdytora::LiczbaDodatnia;
            e.maksDlugosc = 4;
        } else {
            // The rate: a spin whose arrows recompute at each step.  Deflation is a negative rate;
            // the inflation spin reaches 100 so that the refusal of 100 % can be seen.
            e.rodzaj = TRodzajEdytora::SpinDziesietny;
            e.maksDlugosc = 7;
            // A signed rate runs from -99 to 999, an unsigned one from 0 to 99.
            e.minimum = zeZnakiem ? -99 : 0;
            e.maksimum = zeZnakiem ? 999 : 99;
        }
        return e;
    };
    h.SprawdzKomorke = [zeZnakiem](int k, int, const QString&, QString& nowy) {
        double v = 0;
        // Only column 2 is checked. "12,5" reads as 12.5, which is not whole, so it is refused;
        // "12" passes; text that cannot be read as a number passes this check.
        if (k == 2 && GridFormat::CzytajLiczbe(nowy, v) && v != std::floor(v)) {
            PokazBlad(zeZnakiem ? U("Liczba lat musi być liczbą całkowitą.") : kMiesiaceCalkowite);
            return false;
        }
        return true;
    };
    // Months and years are whole numbers and are shown so.
    h.FormatLiczby = [](int k, int w) {
        if (w != kWierszDanych) return QString();
        // Amount "%.2m", count "%.0f", rate "%.2f"; cells outside the input row get an empty
        // format.
        return k == 1 ? QStringLiteral("%.2m") : k == 2 ? QStringLiteral("%.0f") : QStringLiteral("%.2f");
    };
    h.WyrownanieKomorki = [](int k, int w) -> Qt::Alignment {
        return w == kWierszDanych && k >= 1 && k <= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment();
    };
    // Editing is switched on only after all the hooks are installed.
    g.SetEditing(true);
}

void TKalkulatory::UstawSzerokosci() {
    TGrid& g = *fOkno.grid_Glowny;
    // Columns of 100 pixels, wider where a heading would not fit whole; set once the grid is
    // filled, as filling it sizes the first columns anew.
    g.SetColWidths(0, std::max(100, g.TextWidth(U("Warto zobaczyć"), true) + 12));
    // Each width is the bold text plus 12 pixels of padding, but at least 100: a heading 140
    // pixels wide gives 152.
    for (int i = 0; i < fNaglowki.size(); ++i) g.SetColWidths(1 + i, std::max(100, g.TextWidth(fNaglowki[i], true) + 12));
}

// ---- regular saving ------------------------------------------------------------------------------

void TKalkulatory::btn_Narzedzia_KalkulatorOszczednosciClick() {
    // Stops when the switch was refused or there is no database.
    if (!RozpocznijNarzedzie(U(" Kalkulator systematycznego oszczędzania"))) return;
    TProjektDB* db = fOkno.DB();
    // Without an analysis the tool stops after the grid has been cleared, leaving the page empty
    // apart from its heading.
    if (!db->Analiza()) return;
    TGrid& g = *fOkno.grid_Glowny;
    g.BeginUpdate();
    UstawWspolne(U("Sprawdź, ile możesz uskładać odkładając regularnie niewielkie kwoty.\r"
                   "Zmieniaj zawartość komórek pokolorowanych na niebiesko."),
                 {U("Kwota odkładana co miesiąc [") + FormatyProgramu().SymbolWaluty + QLatin1Char(']'), U("Ilość miesięcy"),
                  U("Roczna stopa procentowa [%]")},
                 {NajkrotszyTekstLiczby(kDomyslnaKwotaOszczedzania, FormatyProgramu().SeparatorDziesietny),
                  QString::number(kDomyslnaIloscMiesiecy),
                  NajkrotszyTekstLiczby(kDomyslnaStopaOszczedzania, FormatyProgramu().SeparatorDziesietny)},
                 false);
    // The result row spans columns 1 to 4 and shows the single text from TekstWyniku.
    g.SetCells(0, kWierszWyniku, Prawo(QStringLiteral("Wynik")));
    g.MergeCells(1, kWierszWyniku, kKolumn - 1, 1);
    g.SetCells(0, 5, U("Warto zobaczyć"));
    const QString strona = Program::StronaZestawien;
    g.SetCells(1, 5, Odnosnik(strona + QStringLiteral("konta-oszczednosciowe/"), U("Zestawienie kont oszczędnościowych")));
    g.SetCells(1, 6, Odnosnik(strona + QStringLiteral("lokaty/"), U("Zestawienie lokat bankowych")));
    g.SetCells(1, 7, Odnosnik(strona + QStringLiteral("fundusze/"), U("Zestawienie funduszy inwestycyjnych")));
    for (int w = 5; w < kWierszy; ++w) g.MergeCells(1, w, kKolumn - 1, 1);
    g.EndUpdate();
    // UstawWspolne does not set PoEdycjiKomorki, so it is replaced here; until this line the hook
    // left by the previous tool stays installed.
    g.Hooki().PoEdycjiKomorki = [this](int, int) { PrzeliczOszczedzanie(); };
    UstawSzerokosci();
    g.AutoSizeRow(1);
    // Computes the first result from the defaults.
    PrzeliczOszczedzanie();
}

void TKalkulatory::PrzeliczOszczedzanie() {
    TGrid& g = *fOkno.grid_Glowny;
    const TWynikOszczedzania w = PoliczOszczedzanie(g.Cells(1, kWierszDanych), g.Cells(2, kWierszDanych), g.Cells(3, kWierszDanych));
    // On an error neither fOszczedzanie nor the result cell changes.
    if (w.blad) {
        // The old result stays.
        PokazBlad(w.komunikat);
        return;
    }
    fOszczedzanie = w;
    // The result text is given the grid's point size plus 2 for its emphasised parts.
    g.SetCells(1, kWierszWyniku, w.TekstWyniku(g.font().pointSize() + 2));
    g.AutoSizeRow(kWierszWyniku);
}

// ---- inflation -----------------------------------------------------------------------------------

void TKalkulatory::btn_Narzedzia_InflacjaClick() {
    if (!RozpocznijNarzedzie(QStringLiteral(" Analiza danych"))) return;
    TProjektDB* db = fOkno.DB();
    if (!db->Analiza()) return;
    TGrid& g = *fOkno.grid_Glowny;
    g.BeginUpdate();
    UstawWspolne(U("Sprawdź ile pieniądze, które posiadasz obecnie, będą warte w przyszłości?  Zmieniaj zawartość "
                   "komórek pokolorowanych na niebiesko.\r") +
                     Odnosnik(QStringLiteral("CELL://R5C1"), U("Jak uchronić oszczędności przed inflacją?")),
                 {U("Kwota [") + FormatyProgramu().SymbolWaluty + QLatin1Char(']'), U("Liczba lat"),
                  U("Średnia roczna stopa inflacji [%]")},
                 {NajkrotszyTekstLiczby(Zaokraglij(db->Analiza()->GetOszczednosciKwotaLaczna()), FormatyProgramu().SeparatorDziesietny),
                  QString::number(kDomyslnaIloscLat),
                  NajkrotszyTekstLiczby(kDomyslnaInflacja, FormatyProgramu().SeparatorDziesietny)},
                 true);
    g.SetCells(0, kWierszWyniku, Prawo(QStringLiteral("Wykres")));
    g.MergeCells(1, kWierszWyniku, kKolumn - 1, 1);
    // The chart cell is shared with the grid and kept as a member, so PrzeliczInflacje can swap
    // its chart and the context menu can reach it.
    fWykresInflacji = std::make_shared<TChartCell>();
    g.SetCellGraphic(1, kWierszWyniku, fWykresInflacji);
    g.SetRowHeight(kWierszWyniku, kWysokoscWykresu);
    const int rozmiar = g.font().pointSize() + 2;
    g.SetCells(1, 5, QStringLiteral("<font size=\"%1\">").arg(rozmiar) +
                         U("<b>Czy warto uwzględniać inflację? Oczywiście że tak!</b><br><br>"
                           "Mając to na uwadze można zabezpieczyć nasze środki pieniężne przed jej wpływem.<br><br>"
                           "<u>Zabezpieczeniem może być lokata oprocentowana roczną stopą procentową równą co najmniej "
                           "rocznej stopie inflacji.</u><br><br>") +
                         Odnosnik(Program::StronaZestawien + QStringLiteral("lokaty/"), U("Zobacz zestawienie lokat bankowych")) +
                         QStringLiteral("</font>"));
    g.SetCells(1, 6, U(kNegatywne));
    g.SetCells(1, 7, U(kPozytywne));
    for (int w = 5; w < kWierszy; ++w) g.MergeCells(1, w, kKolumn - 1, 1);
    g.EndUpdate();
    g.Hooki().PoEdycjiKomorki = [this](int, int) { PrzeliczInflacje(); };
    // The description's link leads to the advice below.
    g.Hooki().PoKliknieciuOdnosnika = [&g](int, int, const QString& adres) {
        if (adres.startsWith(QLatin1String("CELL://"), Qt::CaseInsensitive)) g.SetCurrent(1, 5);
    };
    // The chart menu opens only on the result row, and only while a chart cell exists.
    g.Hooki().MenuKontekstowe = [this, &g](int, int wiersz, QPoint punkt) {
        if (wiersz == kWierszWyniku && fWykresInflacji) PokazMenuWykresu(fWykresInflacji->Chart(), punkt, &g);
    };
    UstawSzerokosci();
    // Rows 1 and 5 to 7 are fitted to their text; the chart row keeps its fixed height.
    for (int w : {1, 5, 6, 7}) g.AutoSizeRow(w);
    PrzeliczInflacje();
}

void TKalkulatory::PrzeliczInflacje() {
    TGrid& g = *fOkno.grid_Glowny;
    const TWynikInflacji w = PoliczWplywInflacji(g.Cells(1, kWierszDanych), g.Cells(2, kWierszDanych), g.Cells(3, kWierszDanych));
    // On an error the previous chart and fInflacja stay.
    if (w.blad) {
        PokazBlad(w.komunikat);
        return;
    }
    fInflacja = w;
    if (fWykresInflacji) fWykresInflacji->SetChart(w.wykres);
    // Repaints the viewport so that the new chart is drawn.
    g.Widok()->viewport()->update();
}
