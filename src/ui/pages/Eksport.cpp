// Export of the main grid's current view.

#include "ui/pages/Eksport.h"

#include "analysis/TabeleAnalizy.h"
#include "db/CelZapisu.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "pdf/EksportPdf.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridFormat.h"
#include "ui/pages/Analizy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/UslugiOkna.h"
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

TEksport::TEksport(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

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
        const QString odmowa = OdmowaZapisuDo(plik, db && db->PlikiDB() ? db->PlikiDB()->GetDataFile() : QString());
        if (!odmowa.isEmpty()) {
            PokazBlad(odmowa);
            fOkno.WlaczTimerZlecenStalych(true);
            return;
        }
        try {
            EksportujWidok(*ZrodloGridu(*fOkno.grid_Glowny, Tytul(), analiza ? &fOkno.Analizy()->Tabela() : nullptr), format, plik);
            PokazInformacje(QStringLiteral("Aktualny widok został zapisany w pliku:\r") + QDir::toNativeSeparators(plik));
        } catch (const EBladEksportu& e) {
            // The user must not believe the file was written.
            PokazBlad(QStringLiteral("Nie udało się zapisać aktualnego widoku do pliku !!!\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
        }
    }
    fOkno.WlaczTimerZlecenStalych(true);
}

namespace {

// The grid as shown, a row made when a writer asks for it: the rows and columns are noted once,
// each row's cells read from the model (texts, numbers, dates) when it is written.
class TZrodloGridu : public TZrodloWierszy {
public:
    TZrodloGridu(const TGrid& g, const QString& t, const TTabelaAnalizy* analiza) : fM(g.Model()) {
        tytul = t;
        for (int k : fM.VisibleColumns())
            if (k >= g.FixedCols()) fKolumny.push_back(k);
        fWiersze = fM.ShownRows();
        fStopka = fM.FooterRow();
        // What each column holds: money by its format, dates by their sort, per cents by the bars
        // of the analysis drawn over them.
        for (int k : fKolumny) {
            TRodzaj r = TRodzaj::Tekst;
            if (fM.ColumnFormat(k).contains(QLatin1Char('m'))) r = TRodzaj::Kwota;
            else if (fM.SortStyle(k) == TStylSortowania::Data) r = TRodzaj::Data;
            if (analiza && k < int(analiza->kolumny.size())) {
                for (const auto& w : analiza->wiersze)
                    if (k < int(w.komorki.size()) && w.komorki[std::size_t(k)].rodzaj == TKomorkaAnalizy::Rodzaj::Pasek) r = TRodzaj::Procent;
                if (r == TRodzaj::Tekst && analiza->kolumny[std::size_t(k)].kwoty) r = TRodzaj::Kwota;
                if (r == TRodzaj::Tekst && (fM.ColumnAlignment(k) & Qt::AlignRight)) r = TRodzaj::Liczba;
            }
            fRodzaje.push_back(r);
            fStopkaKwota.push_back(analiza && k < int(analiza->kolumny.size()) &&
                                   analiza->kolumny[std::size_t(k)].opisStopki == TOpisStopki::Kwota);
        }
        const std::vector<TScalenie> zapis = fM.Merges();  // the grid's own merge record
        if (zapis.empty()) return;
        std::map<int, int> pozycjaKolumny;
        for (std::size_t i = 0; i < fKolumny.size(); ++i) pozycjaKolumny[fKolumny[i]] = int(i);
        std::unordered_map<int, int> pozycjaWiersza;
        pozycjaWiersza.reserve(fWiersze.size());
        for (std::size_t i = 0; i < fWiersze.size(); ++i) pozycjaWiersza[fWiersze[i]] = int(i);
        for (const TScalenie& s : zapis) {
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
            scalenia.push_back({w->second, od, std::max(1, s.ileWierszy), ile});
        }
    }

    int IleWierszy() const override { return int(fWiersze.size()); }
    int IleKolumn() const override { return int(fKolumny.size()); }

    const std::vector<TKomorkaEksportu>& Wiersz(int i) const override {
        if (i == fNumer) return fBiezacy;
        fNumer = i;
        fBiezacy.clear();
        const int r = fWiersze[std::size_t(i)];
        for (std::size_t j = 0; j < fKolumny.size(); ++j) {
            const int k = fKolumny[j];
            TKomorkaEksportu c = KomorkaZTekstuGridu(TekstKomorki(k, r));
            if (r == 0) {
                c.pogrubiona = true;
            } else if (r == fStopka) {
                // A footer that is an amount alone stays a number in a file (a balance below zero
                // would be taken for text, or a formula); "Suma: …" and the like are text.
                double v = 0;
                if (fStopkaKwota[j] && GridFormat::CzytajLiczbe(fM.Cells(k, r), v)) {
                    const bool gruba = c.pogrubiona;
                    c = TKomorkaEksportu::Kwota(v, c.tekst);
                    c.pogrubiona = gruba;
                }
            } else if (!c.tekst.isEmpty()) {
                double v = 0;
                // An amount of a view formatted on demand comes as the number itself.
                const bool liczbaZrodla = fRodzaje[j] == TRodzaj::Kwota && fM.SourceNumber(k, r, v);
                const QString surowy = liczbaZrodla ? QString() : fM.Cells(k, r);
                TDateTime data;
                switch (fRodzaje[j]) {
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
            fBiezacy.push_back(std::move(c));
        }
        return fBiezacy;
    }

private:
    enum class TRodzaj { Tekst, Kwota, Data, Procent, Liczba };

    // The text as shown, mark-up kept; a check box as "TAK"/"NIE", a bar without a text as its
    // per cent (looked up only for an empty cell that is more than its text).
    QString TekstKomorki(int k, int r) const {
        QString t = fM.ShownText(k, r);
        if (!t.isEmpty() || fM.ZwyklaKomorka(k, r)) return t;
        const TWygladPelny a = fM.Appearance(k, r);
        if (a.poleWyboru >= 0) return a.poleWyboru ? QStringLiteral("TAK") : QStringLiteral("NIE");
        if (a.pasek) {
            const double proc = a.maksPaska != 0 ? a.wartoscPaska / a.maksPaska * 100.0 : 0.0;
            return GridFormat::FormatujWartosc(QStringLiteral("%.0f%%"), proc);
        }
        return t;
    }
    const TGridModel& fM;
    std::vector<int> fKolumny;
    std::vector<TRodzaj> fRodzaje;
    std::vector<int> fWiersze;
    int fStopka = -1;
    std::vector<bool> fStopkaKwota;  // per exported column: its footer is an amount alone
    mutable std::vector<TKomorkaEksportu> fBiezacy;
    mutable int fNumer = -1;
};

}  // namespace

std::unique_ptr<TZrodloWierszy> TEksport::ZrodloGridu(const TGrid& g, const QString& tytul, const TTabelaAnalizy* analiza) {
    return std::make_unique<TZrodloGridu>(g, tytul, analiza);
}

TWidokTabeli TEksport::OpisGridu(const TGrid& g, const QString& tytul, const TTabelaAnalizy* analiza) {
    return Zbierz(TZrodloGridu(g, tytul, analiza));
}
