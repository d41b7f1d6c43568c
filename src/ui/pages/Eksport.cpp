// Export of the main grid's current view.

#include "ui/pages/Eksport.h"

#include "analysis/TabeleAnalizy.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "pdf/EksportPdf.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/pages/Analizy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/OknoGlowne.h"
#include "util/DataICzas.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The menu items of the formats, in the menu's order.
const std::pair<const char*, TFormatEksportu> kPozycje[] = {
    {"SkoroszytprogramuExcel1", TFormatEksportu::Xlsx}, {"DokumentprogramuWordDOC1", TFormatEksportu::Docx},
    {"StronasieciWEBHTML1", TFormatEksportu::Html},     {"DokumenttekstowyTXT1", TFormatEksportu::Txt},
    {"DokumentCSVCSV1", TFormatEksportu::Csv},          {"DokumentPDFPDF1", TFormatEksportu::Pdf},
};

const char* const kPrzyciski[] = {"btn_Export_Wydatki", "btn_Export_Przychody", "btn_Export_Oszczednosci",
                                  "btn_Export_Analiza"};

// Where the save dialog opens: the documents folder, or home while there is none (a folder that
// does not exist is offered by the dialog as the file's name, and Enter writes "~/Desktop.xlsx").
QString FolderEksportu() {
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && QFileInfo(dokumenty).isDir()) return dokumenty;
    return QDir::homePath();
}

// The name of the file proposed for a view that is no stored table (an analysis, a report, a
// calculator): its title by the same rule as a table's caption, without the characters a file
// name cannot hold.
QString NazwaPlikuWidoku(QString tytul, const QString& rozszerzenie) {
    static const QRegularExpression kNiedozwolone(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]+"));
    tytul = tytul.replace(kNiedozwolone, QStringLiteral("-")).simplified();
    if (tytul.isEmpty()) tytul = QStringLiteral("Widok");
    return QStringLiteral("%1_%2.%3").arg(tytul, TDateTime::Teraz().Formatuj(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), rozszerzenie);
}

}  // namespace

TEksport::TEksport(TFormGlowny& okno) : QObject(&okno), fOkno(okno) {}

void TEksport::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    for (const auto& [nazwa, format] : kPozycje) {
        QAction* a = w->Pozycja(QString::fromUtf8(nazwa));
        if (!a) continue;
        a->setText(OpisFormatu(format));
        a->setEnabled(true);
        const TFormatEksportu f = format;
        connect(a, &QAction::triggered, this, [this, f] { Eksportuj(f); });
    }
    for (const char* nazwa : kPrzyciski)
        if (QToolButton* p = w->Przycisk(QString::fromUtf8(nazwa)))
            connect(p, &QToolButton::clicked, this, [this] { Eksportuj(TFormatEksportu::Xlsx); });
}

QString TEksport::Tytul() const {
    TProjektDB* db = fOkno.DB();
    const TTabele t = db ? db->WyswietlanaTabela() : Pusta;
    QString tytul = db && t != Pusta ? db->PlikiDB()->PobierzCaptionTabeli(t) : QString();
    // An analysis is named by its command; a report or a tool by the heading above the grid.
    if (tytul.isEmpty() && fOkno.Analizy() && !fOkno.Analizy()->Tabela().Pusta())
        if (const TPolecenieAnalizy* p = ZnajdzPolecenieAnalizy(fOkno.Analizy()->Tabela().polecenie)) tytul = p->tytul;
    if (tytul.isEmpty() && fOkno.lbl_Head) tytul = KomorkaZTekstuGridu(fOkno.lbl_Head->text()).tekst.trimmed();
    return tytul;
}

void TEksport::Eksportuj(TFormatEksportu format) {
    fOkno.WlaczTimerZlecenStalych(false);
    const QString rozszerzenie = RozszerzenieFormatu(format);
    TDialogPliku d;
    d.rodzaj = TDialogPliku::Zapisz;
    d.tytul = QStringLiteral("Podaj nazwę pliku");
    d.folder = FolderEksportu();
    if (TProjektDB* db = fOkno.DB()) d.nazwa = db->PlikiDB()->WygenerujNazwePlikuDoExportu(db->WyswietlanaTabela(), rozszerzenie);
    if (d.nazwa.isEmpty()) d.nazwa = NazwaPlikuWidoku(Tytul(), rozszerzenie);
    d.filtr = QStringLiteral("Plik %1 (*.%2)").arg(rozszerzenie.toUpper(), rozszerzenie);
    QString plik = Dialogi().WybierzPlik(d);
    if (!plik.isEmpty()) {
        // The dialog's default extension.
        if (QFileInfo(plik).suffix().isEmpty()) plik += QLatin1Char('.') + rozszerzenie;
        const TProjektDB* db = fOkno.DB();
        const bool analiza = fOkno.Analizy() && (!db || db->WyswietlanaTabela() == Pusta) && !fOkno.Analizy()->Tabela().Pusta();
        try {
            EksportujWidok(OpisGridu(*fOkno.grid_Glowny, Tytul(), analiza ? &fOkno.Analizy()->Tabela() : nullptr), format, plik);
            PokazInformacje(QStringLiteral("Aktualny widok został zapisany w pliku:\r") + QDir::toNativeSeparators(plik));
        } catch (const EBladEksportu& e) {
            // The user must not believe the file was written.
            PokazBlad(QStringLiteral("Nie udało się zapisać aktualnego widoku do pliku !!!\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

TWidokTabeli TEksport::OpisGridu(const TGrid& g, const QString& tytul, const TTabelaAnalizy* analiza) {
    const TGridModel& m = g.Model();
    TWidokTabeli opis;
    opis.tytul = tytul;
    std::vector<int> kolumny;
    for (int k : m.VisibleColumns())
        if (k >= g.FixedCols()) kolumny.push_back(k);
    const std::vector<int> wiersze = m.ShownRows();
    const auto teksty = m.ShownMatrix(false);
    const auto widoczne = m.VisibleColumns();

    // What each column holds: money by its format, dates by their sort, per cents by the bars
    // of the analysis drawn over them.
    enum class TRodzaj { Tekst, Kwota, Data, Procent, Liczba };
    std::vector<TRodzaj> rodzaje;
    for (int k : kolumny) {
        TRodzaj r = TRodzaj::Tekst;
        if (m.ColumnFormat(k).contains(QLatin1Char('m'))) r = TRodzaj::Kwota;
        else if (m.SortStyle(k) == TStylSortowania::Data) r = TRodzaj::Data;
        if (analiza && k < int(analiza->kolumny.size())) {
            for (const auto& w : analiza->wiersze)
                if (k < int(w.komorki.size()) && w.komorki[std::size_t(k)].rodzaj == TKomorkaAnalizy::Rodzaj::Pasek) r = TRodzaj::Procent;
            if (r == TRodzaj::Tekst && analiza->kolumny[std::size_t(k)].kwoty) r = TRodzaj::Kwota;
            if (r == TRodzaj::Tekst && (m.ColumnAlignment(k) & Qt::AlignRight)) r = TRodzaj::Liczba;
        }
        rodzaje.push_back(r);
    }
    std::map<int, int> pozycjaKolumny;
    for (std::size_t i = 0; i < kolumny.size(); ++i) pozycjaKolumny[kolumny[i]] = int(i);
    // Per exported column, its place among the shown texts (looked up once, not per cell).
    std::vector<std::size_t> wMacierzy;
    for (int k : kolumny) wMacierzy.push_back(std::size_t(std::find(widoczne.begin(), widoczne.end(), k) - widoczne.begin()));
    const std::vector<TScalenie> scalenia = m.Merges();
    std::unordered_map<int, int> pozycjaWiersza;  // needed by the merges only
    if (!scalenia.empty()) pozycjaWiersza.reserve(wiersze.size());

    opis.wiersze.reserve(wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const int r = wiersze[i];
        if (!scalenia.empty()) pozycjaWiersza[r] = int(i);
        std::vector<TKomorkaEksportu> wiersz;
        wiersz.reserve(kolumny.size());
        for (std::size_t j = 0; j < kolumny.size(); ++j) {
            const int k = kolumny[j];
            const QString& tekst = teksty[i][wMacierzy[j]];
            TKomorkaEksportu c = KomorkaZTekstuGridu(tekst);
            if (r == 0) {
                c.pogrubiona = true;
            } else if (r != m.FooterRow() && !c.tekst.isEmpty()) {
                double v = 0;
                // An amount of a view formatted on demand comes as the number itself.
                const bool liczbaZrodla = rodzaje[j] == TRodzaj::Kwota && m.SourceNumber(k, r, v);
                const QString surowy = liczbaZrodla ? QString() : m.Cells(k, r);
                TDateTime data;
                switch (rodzaje[j]) {
                    case TRodzaj::Kwota:
                        if (liczbaZrodla || GridFormat::CzytajLiczbe(surowy, v)) c = TKomorkaEksportu::Kwota(v, c.tekst);
                        break;
                    case TRodzaj::Liczba:
                        if (GridFormat::CzytajLiczbe(surowy, v)) c = TKomorkaEksportu::Liczba(v, c.tekst);
                        break;
                    case TRodzaj::Data:
                        if (TDateTime::CzytajTekstBazy(surowy, data)) c = TKomorkaEksportu::Data(data, c.tekst);
                        break;
                    case TRodzaj::Procent:
                        if (GridFormat::CzytajLiczbe(surowy, v))
                            c = TKomorkaEksportu::Procent(v, FormatujLiczbe(v, 2) + QLatin1Char('%'));
                        break;
                    case TRodzaj::Tekst: break;
                }
            }
            wiersz.push_back(c);
        }
        opis.wiersze.push_back(std::move(wiersz));
    }
    for (const TScalenie& s : scalenia) {  // the grid's own merge record
        auto w = pozycjaWiersza.find(s.wiersz);
        if (w == pozycjaWiersza.end()) continue;
        // The range from its first visible column on.
        int od = -1, ile = 0;
        for (int k = s.kol; k < s.kol + s.ileKolumn; ++k) {
            auto p = pozycjaKolumny.find(k);
            if (p == pozycjaKolumny.end()) continue;
            if (od < 0) od = p->second;
            ++ile;
        }
        if (od < 0 || (ile < 2 && s.ileWierszy < 2)) continue;
        opis.scalenia.push_back({w->second, od, std::max(1, s.ileWierszy), ile});
    }
    return opis;
}
