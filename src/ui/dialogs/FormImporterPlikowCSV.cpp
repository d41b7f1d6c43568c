/*
 * Imports a bank statement into the program's data, reading it either as a statement format
 * recognised from the file's content or as a delimited CSV table, both kept in one TImportWyciagu.
 * A path typed or chosen in the path editor goes to OdswiezPlik, which first gives OtworzWyciag
 * the chance to read a non-CSV statement; otherwise the CSV reader fills the table. PokazPlik then
 * shows the raw table, WypelnijMapowanie puts the column mapping into the feature combos, and
 * OdswiezPodglad rebuilds the import rows and the preview grid. Edits in the preview go back into
 * the rows through KomorkaZmieniona, and accept validates them before closing. fWypelniam is set
 * while the code itself fills controls, so their change signals do not re-run the mapping or
 * re-read the file.
 */
#include "ui/dialogs/FormImporterPlikowCSV.h"

#include "io/BrakWyciagu.h"
#include "io/CzytnikCSV.h"
#include "io/FormatyWyciagow.h"
#include "io/UkladyWyciagow.h"
#include "io/WartosciWyciagu.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/window/PolozenieOkna.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used both to show a row's date and to write an edited date back into the cell; KomorkaZmieniona
// then reads that cell text with TDateTime::CzytajTekstBazy.
const QString kFormatKiedy = QStringLiteral("yyyy-MM-dd hh:mm");
// Background of a whole row that is unchecked and not marked as a duplicate.
const QColor kTloPominiete(236, 236, 236);
// Background of a whole row flagged uDuplikat or uPodejrzenie; it takes precedence over the grey
// of an unchecked row.
const QColor kTloDuplikat(255, 243, 205);
// Background of a single cell: a date or amount that did not read, or a category taken from the
// file that the household lacks.
const QColor kTloBlad(255, 205, 205);
// A category the import was not sure of: the user should look at it.
const QColor kTloNiepewnaKategoria(255, 214, 153);

// "93% · jak 12 wcześniejszych: ŻABKA"; "sprawdź kategorię" where nothing was sure enough.
QString TekstPodpowiedzi(const TWierszImportu& w) {
    // A negative certainty means the row has no proposal, so both the tooltip and the hint column
    // stay empty. With Pewnosc 93, SprawdzKategorie false and an empty Powod the text is just
    // "93%".
    if (w.Pewnosc < 0) return QString();
    QString t = QString::number(w.Pewnosc) + QStringLiteral("%");
    if (w.SprawdzKategorie) t += QStringLiteral(" · sprawdź kategorię");
    if (!w.Powod.isEmpty()) t += QStringLiteral(" · ") + w.Powod;
    return t;
}

// The editors of the preview: a number of limited length, the categories of the row's kind, a
// date-time, a comment of at most 256 characters.
class TDelegatPodgladu : public QStyledItemDelegate {
public:
    // Parented to the dialog, so Qt deletes it with the window; the reference gives it the amount
    // length limit and the import rows that the category editor needs.
    explicit TDelegatPodgladu(TFormImporterPlikowCSV& okno) : QStyledItemDelegate(&okno), fOkno(okno) {}

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The column is the logical index, so moving the hint section next to the category in the
        // header does not change which editor a column gets.
        switch (i.column()) {
        case TFormImporterPlikowCSV::kKwota: {
            auto* e = new QLineEdit(rodzic);
            // The limit comes from the dialog, so amount cells accept no more characters than
            // MaksymalnaDlugoscKwot allows.
            e->setMaxLength(fOkno.MaksymalnaDlugoscKwot());
            return e;
        }
        case TFormImporterPlikowCSV::kKomentarz: {
            auto* e = new QLineEdit(rodzic);
            e->setMaxLength(256);
            return e;
        }
        case TFormImporterPlikowCSV::kKiedy: {
            auto* e = new QDateTimeEdit(rodzic);
            e->setDisplayFormat(kFormatKiedy);
            e->setCalendarPopup(true);
            return e;
        }
        case TFormImporterPlikowCSV::kKategoria: {
            auto* c = new QComboBox(rodzic);
            // The grid row equals the index into Wiersze, because PokazPodglad sizes the grid to
            // exactly that list.
            const TWierszImportu& w = fOkno.Import().Wiersze().at(i.row());
            const TSlownikiImportu& s = fOkno.Import().Slowniki();
            // The list follows the sign of the amount: Kwota 25.0 offers income categories, while
            // -25.0 or 0.0 offers expense categories.
            QStringList lista = w.Kwota > 0.0 ? s.KategoriePrzychodow : s.KategorieWydatkow;
            DodajUnikalny(w.Kategoria, lista);
            DodajUnikalny(w.KategoriaProponowana, lista);
            c->addItems(lista);
            return c;
        }
        default: return QStyledItemDelegate::createEditor(rodzic, o, i);
        }
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override {
        if (auto* d = qobject_cast<QDateTimeEdit*>(e)) {
            TDateTime t;
            // A cell whose text does not read as a date opens the editor at the current time
            // rather than at an invalid value.
            d->setDateTime(TDateTime::CzytajTekstBazy(i.data().toString(), t) ? t.NaQDateTime()
                                                                                : TDateTime::Teraz().NaQDateTime());
        } else if (auto* c = qobject_cast<QComboBox*>(e)) {
            // A text missing from the list gives index -1, which leaves the combo with nothing
            // selected.
            c->setCurrentIndex(c->findText(i.data().toString()));
        } else {
            QStyledItemDelegate::setEditorData(e, i);
        }
    }
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override {
        // Writing into the model emits cellChanged, so each committed edit reaches
        // KomorkaZmieniona.
        if (auto* d = qobject_cast<QDateTimeEdit*>(e))
            m->setData(i, d->dateTime().toString(kFormatKiedy));
        else if (auto* c = qobject_cast<QComboBox*>(e))
            m->setData(i, c->currentText());
        else
            QStyledItemDelegate::setModelData(e, m, i);
    }

private:
    TFormImporterPlikowCSV& fOkno;
};

// Builds a grid cell; when edytowalna is false the editable flag is cleared, so neither the edit
// triggers nor the delegate can change it.
QTableWidgetItem* Komorka(const QString& tekst, bool edytowalna) {
    auto* k = new QTableWidgetItem(tekst);
    if (!edytowalna) k->setFlags(k->flags() & ~Qt::ItemIsEditable);
    return k;
}

// A combo of file columns with "(brak)" first; the item data is the column (-1 for none).
void WypelnijKolumny(QComboBox* c, int kolumn, int wybrana, const QList<int>& zajete, const QString& brak) {
    // Rebuilt from scratch on every call. Columns in zajete are left out unless one of them is the
    // selected column. With kolumn 4, wybrana 2 and zajete {0, 2} the items are the placeholder,
    // 1, 2 and 3, and column 2 is selected.
    c->clear();
    c->addItem(brak, -1);
    for (int k = 0; k < kolumn; ++k)
        if (k == wybrana || !zajete.contains(k)) c->addItem(NazwaKolumny(k), k);
    // A selected column of -1 or one no longer offered is not found by findData, so the
    // placeholder at index 0 is selected.
    c->setCurrentIndex(std::max(0, c->findData(wybrana)));
}

// Joins the first space-separated word of each column's NazwaKolumny with ", "; MapowanieZmienione
// splits this text again and reads each part with KolumnaZTekstu.
QString Kolumny(const QList<int>& k) {
    QStringList l;
    for (int c : k) l << NazwaKolumny(c).section(QLatin1Char(' '), 0, 0);
    return l.join(QStringLiteral(", "));
}

}  // namespace

// The layout is built before the menus, because ZbudujMenu connects to grids created in
// ZbudujUklad. The default savings and person are the first dictionary entries, set before
// WypelnijMapowanie selects them in their combos; value(0) gives an empty string when a list is
// empty.
TFormImporterPlikowCSV::TFormImporterPlikowCSV(TKolekcjeDanych& kolekcje, QWidget* rodzic)
    : QDialog(rodzic), fImport(std::make_unique<TImportWyciagu>(kolekcje)) {
    setObjectName(QStringLiteral("TFormImporterPlikowCSV"));
    setWindowTitle(QStringLiteral("Import danych z pliku CSV"));
    resize(1180, 760);
    ZbudujUklad();
    ZbudujMenu();
    fImport->Ustawienia().Oszczednosc = fImport->Slowniki().Oszczednosci.value(0);
    fImport->Ustawienia().Osoba = fImport->Slowniki().Osoby.value(0);
    WypelnijMapowanie();
    OdswiezPrzycisk();
    fPolozenie = std::make_unique<TPolozenieOkna>(this, KLUCZ_PROGRAMU, QStringLiteral("ImportCSVForm"));
    // The stored window position is applied only after every widget exists.
    fPolozenie->Przywroc();
}

TFormImporterPlikowCSV::~TFormImporterPlikowCSV() {
    // Saves the window position under the same key that the constructor restored it from.
    if (fPolozenie) fPolozenie->Zapisz();
}

void TFormImporterPlikowCSV::ZbudujUklad() {
    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(QStringLiteral("Plik wyciągu:"), this));
    e_CSVFilenameEdit = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Plik, this);
    e_CSVFilenameEdit->setObjectName(QStringLiteral("e_CSVFilenameEdit"));
    // The format is told by the content; the filters only help to find the file.
    e_CSVFilenameEdit->UstawFiltr(
        QStringLiteral("Wyciągi bankowe (*.csv *.sta *.mt940 *.940 *.xml *.qif *.ofx *.qfx);;Pliki CSV (*.csv);;"
                       "MT940 (*.sta *.mt940 *.940);;camt.053 (*.xml);;QIF (*.qif);;OFX (*.ofx *.qfx);;Wszystkie pliki (*)"));
    gora->addWidget(e_CSVFilenameEdit, 1);
    lbl_Uklad = new QLabel(this);
    lbl_Uklad->setObjectName(QStringLiteral("lbl_Uklad"));
    gora->addWidget(lbl_Uklad);
    lbl_KolejnoscDat = new QLabel(QStringLiteral("Daty w pliku:"), this);
    gora->addWidget(lbl_KolejnoscDat);
    cb_KolejnoscDat = new QComboBox(this);
    cb_KolejnoscDat->setObjectName(QStringLiteral("cb_KolejnoscDat"));
    cb_KolejnoscDat->addItems({QStringLiteral("dzień/miesiąc"), QStringLiteral("miesiąc/dzień")});
    gora->addWidget(cb_KolejnoscDat);
    lbl_KolejnoscDat->hide();
    cb_KolejnoscDat->hide();
    // A new day/month order re-reads the whole file. OtworzWyciag resets this combo with
    // fWypelniam set, so that reset cannot start another read.
    connect(cb_KolejnoscDat, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!fWypelniam) OdswiezPlik();
    });
    uklad->addLayout(gora);
    // Each change of the path text opens the file, so a name still being typed is tried too;
    // OdswiezPlik shows an error only when a file exists and fails to read.
    connect(e_CSVFilenameEdit, &TEdytorSciezki::ZmienionoTekst, this, [this](const QString& t) { OtworzPlik(t); });

    auto* podzial = new QSplitter(Qt::Vertical, this);
    auto* srodek = new QWidget(podzial);
    auto* srodekUklad = new QHBoxLayout(srodek);
    srodekUklad->setContentsMargins(0, 0, 0, 0);

    auto* plik = new QGroupBox(QStringLiteral("Zawartość pliku"), srodek);
    auto* plikUklad = new QVBoxLayout(plik);
    grid_PodgladZawartosciPliku = new QTableWidget(plik);
    grid_PodgladZawartosciPliku->setObjectName(QStringLiteral("grid_PodgladZawartosciPliku"));
    // The raw file grid is view-only; its rows are changed only through the context menu.
    grid_PodgladZawartosciPliku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_PodgladZawartosciPliku->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_PodgladZawartosciPliku->verticalHeader()->setDefaultSectionSize(20);
    plikUklad->addWidget(grid_PodgladZawartosciPliku);
    srodekUklad->addWidget(plik, 3);

    auto* prawa = new QVBoxLayout;
    // Six features in three columns: the feature, the file column (or fixed value) for it, and an
    // extra setting.
    grid_Wlasciwosci = new QTableWidget(6, 3, srodek);
    grid_Wlasciwosci->setObjectName(QStringLiteral("grid_Wlasciwosci"));
    grid_Wlasciwosci->setHorizontalHeaderLabels(
        {QStringLiteral("Cecha"), QStringLiteral("Kolumna/Wartość stała"), QStringLiteral("Właściwości")});
    grid_Wlasciwosci->verticalHeader()->hide();
    grid_Wlasciwosci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The order of these names must match the row numbers given to setCellWidget below.
    const char* cechy[] = {"Kwota*", "Kategoria*", "Oszczędność*", "Kiedy*", "Kto*", "Komentarz"};
    for (int w = 0; w < 6; ++w) grid_Wlasciwosci->setItem(w, 0, Komorka(QString::fromUtf8(cechy[w]), false));
    auto combo = [this](const char* nazwa) {
        auto* c = new QComboBox(grid_Wlasciwosci);
        c->setObjectName(QString::fromLatin1(nazwa));
        return c;
    };
    cb_Kwota = combo("cb_Kwota");
    cb_Uznania = combo("cb_Uznania");
    cb_Kategoria = combo("cb_Kategoria");
    cb_Oszczednosc = combo("cb_Oszczednosc");
    cb_Rachunek = combo("cb_Rachunek");
    cb_Kiedy = combo("cb_Kiedy");
    cb_FormatDaty = combo("cb_FormatDaty");
    cb_Kto = combo("cb_Kto");
    cb_Komentarz = combo("cb_Komentarz");
    e_KomentarzDalej = new QLineEdit(grid_Wlasciwosci);
    e_KomentarzDalej->setObjectName(QStringLiteral("e_KomentarzDalej"));
    e_KomentarzDalej->setPlaceholderText(QStringLiteral("dalsze kolumny, np. C, D"));
    cb_FormatDaty->addItems(FormatyDatWyciagu());
    // Row 0 holds the amount column and the credits column, row 2 the savings and the account
    // column, row 3 the date column and its format, and row 5 the first comment column and any
    // further ones.
    grid_Wlasciwosci->setCellWidget(0, 1, cb_Kwota);
    grid_Wlasciwosci->setCellWidget(0, 2, cb_Uznania);
    grid_Wlasciwosci->setCellWidget(1, 1, cb_Kategoria);
    grid_Wlasciwosci->setCellWidget(2, 1, cb_Oszczednosc);
    grid_Wlasciwosci->setCellWidget(2, 2, cb_Rachunek);
    grid_Wlasciwosci->setCellWidget(3, 1, cb_Kiedy);
    grid_Wlasciwosci->setCellWidget(3, 2, cb_FormatDaty);
    grid_Wlasciwosci->setCellWidget(4, 1, cb_Kto);
    grid_Wlasciwosci->setCellWidget(5, 1, cb_Komentarz);
    grid_Wlasciwosci->setCellWidget(5, 2, e_KomentarzDalej);
    // Rows 1 and 4 have nothing in the third column; read-only empty items fill those cells.
    grid_Wlasciwosci->setItem(4, 2, Komorka(QString(), false));
    grid_Wlasciwosci->setItem(1, 2, Komorka(QString(), false));
    grid_Wlasciwosci->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Header height plus six rows of 30 pixels plus 4, so all feature rows show without scrolling.
    grid_Wlasciwosci->setFixedHeight(grid_Wlasciwosci->horizontalHeader()->sizeHint().height() + 6 * 30 + 4);
    for (int w = 0; w < 6; ++w) grid_Wlasciwosci->setRowHeight(w, 30);
    prawa->addWidget(grid_Wlasciwosci);
    // Every mapping combo leads to MapowanieZmienione, which returns early while fWypelniam is
    // set.
    for (QComboBox* c : {cb_Kwota, cb_Uznania, cb_Kategoria, cb_Oszczednosc, cb_Rachunek, cb_Kiedy, cb_FormatDaty, cb_Kto,
                         cb_Komentarz})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MapowanieZmienione(); });
    // editingFinished rather than textChanged, so the mapping is redone only once the list of
    // columns has been typed.
    connect(e_KomentarzDalej, &QLineEdit::editingFinished, this, [this] { MapowanieZmienione(); });

    // Shown only when the statement names more than one account (PokazRachunki).
    grid_Rachunki = new QTableWidget(0, 2, srodek);
    grid_Rachunki->setObjectName(QStringLiteral("grid_Rachunki"));
    grid_Rachunki->setHorizontalHeaderLabels({QStringLiteral("Rachunek w pliku"), QStringLiteral("Oszczędność")});
    grid_Rachunki->verticalHeader()->hide();
    grid_Rachunki->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_Rachunki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_Rachunki->verticalHeader()->setDefaultSectionSize(26);
    grid_Rachunki->hide();
    prawa->addWidget(grid_Rachunki);

    // Shown only when some rows carry a file category (PokazKategoriePliku).
    grid_KategoriePliku = new QTableWidget(0, 2, srodek);
    grid_KategoriePliku->setObjectName(QStringLiteral("grid_KategoriePliku"));
    grid_KategoriePliku->setHorizontalHeaderLabels({QStringLiteral("Kategoria w pliku"), QStringLiteral("Kategoria")});
    grid_KategoriePliku->verticalHeader()->hide();
    grid_KategoriePliku->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_KategoriePliku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_KategoriePliku->verticalHeader()->setDefaultSectionSize(26);
    grid_KategoriePliku->hide();
    prawa->addWidget(grid_KategoriePliku);

    auto* od = new QHBoxLayout;
    od->addWidget(new QLabel(QStringLiteral("Importuj dane od wiersza:"), srodek));
    spe_IloscWierszyNaglowka = new QSpinBox(srodek);
    spe_IloscWierszyNaglowka->setObjectName(QStringLiteral("spe_IloscWierszyNaglowka"));
    // PokazPlik later lowers the maximum to the number of rows in the file.
    spe_IloscWierszyNaglowka->setRange(1, 500);
    od->addWidget(spe_IloscWierszyNaglowka);
    od->addStretch();
    prawa->addLayout(od);
    // The 1-based start row goes straight into the mapping and the preview is rebuilt; while the
    // dialog fills this field itself the signal is ignored.
    connect(spe_IloscWierszyNaglowka, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (fWypelniam) return;
        fImport->Mapowanie().OdWiersza = v;
        OdswiezPodglad();
    });
    cb_ImportCSV_AutoAktualizujOszczednosci =
        new QCheckBox(QStringLiteral("Automatycznie aktualizuj stan wybranych oszczędności"), srodek);
    cb_ImportCSV_AutoAktualizujOszczednosci->setObjectName(QStringLiteral("cb_ImportCSV_AutoAktualizujOszczednosci"));
    prawa->addWidget(cb_ImportCSV_AutoAktualizujOszczednosci);
    prawa->addStretch();
    srodekUklad->addLayout(prawa, 2);

    auto* podglad = new QGroupBox(QStringLiteral("Podgląd na importowane dane"), podzial);
    auto* podgladUklad = new QVBoxLayout(podglad);
    // The order of the header labels must match the column constants such as kWybor and kKwota
    // that the rest of the file uses.
    grid_Import_Podglad = new QTableWidget(0, kKolumn, podglad);
    grid_Import_Podglad->setObjectName(QStringLiteral("grid_Import_Podglad"));
    grid_Import_Podglad->setHorizontalHeaderLabels({QString(), QStringLiteral("Wybór"), QStringLiteral("Kwota"),
                                                    QStringLiteral("Kategoria"), QStringLiteral("Oszczędność"),
                                                    QStringLiteral("Kiedy"), QStringLiteral("Kto"),
                                                    QStringLiteral("Komentarz"), QStringLiteral("Załącznik"),
                                                    QStringLiteral("Uwagi"), QStringLiteral("Podpowiedź kategorii")});
    // The proposal's reason stands beside the category it explains.
    grid_Import_Podglad->horizontalHeader()->moveSection(kPodpowiedz, kKategoria + 1);
    grid_Import_Podglad->verticalHeader()->hide();
    grid_Import_Podglad->verticalHeader()->setDefaultSectionSize(20);
    grid_Import_Podglad->setContextMenuPolicy(Qt::CustomContextMenu);
    // These triggers apply to all cells; cells built by Komorka with edytowalna false still cannot
    // be edited.
    grid_Import_Podglad->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    grid_Import_Podglad->setItemDelegate(new TDelegatPodgladu(*this));
    podgladUklad->addWidget(grid_Import_Podglad);
    // PokazPodglad and PokazWiersz block the grid's signals, so this handler sees only changes the
    // user makes.
    connect(grid_Import_Podglad, &QTableWidget::cellChanged, this, &TFormImporterPlikowCSV::KomorkaZmieniona);
    // The attachment cell is read-only, so a double click opens the file chooser instead of an
    // editor.
    connect(grid_Import_Podglad, &QTableWidget::cellDoubleClicked, this, [this](int w, int k) {
        if (k == kZalacznik) WybierzZalacznik(w);
    });
    podzial->setStretchFactor(0, 1);
    podzial->setStretchFactor(1, 1);
    uklad->addWidget(podzial, 1);

    auto* dol = new QHBoxLayout;
    btn_Pomoc = new QPushButton(QStringLiteral("&Pomoc"), this);
    btn_OK = new QPushButton(QStringLiteral("&Importuj wybrane pozycje"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    // Enter in the file name confirms the name: it must neither open the help nor import.
    for (QPushButton* b : {btn_Pomoc, btn_OK, btn_Anuluj}) b->setAutoDefault(false);
    dol->addWidget(btn_Pomoc);
    dol->addStretch();
    dol->addWidget(btn_OK);
    dol->addWidget(btn_Anuluj);
    uklad->addLayout(dol);
    // Goes to the overridden accept, which can refuse to close when validation fails.
    connect(btn_OK, &QPushButton::clicked, this, &TFormImporterPlikowCSV::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &TFormImporterPlikowCSV::reject);
    connect(btn_Pomoc, &QPushButton::clicked, this, [] {
        PokazInformacje(QStringLiteral(
            "Wskaż plik wyciągu zapisany w bankowości internetowej: CSV, MT940, camt.053 (XML), QIF albo OFX - "
            "format rozpoznawany jest po zawartości. Układy plików CSV mBanku, PKO BP, ING i Millennium są "
            "rozpoznawane same; dla innych wskaż w tabeli cech, w których kolumnach są kwota (albo obciążenia i "
            "uznania), data i opis, oraz od którego wiersza zaczynają się operacje. Kategorie z pliku QIF, których "
            "nie ma w programie, przypisz lub utwórz w tabeli \"Kategoria w pliku\"; przelew między własnymi "
            "oszczędnościami zapisywany jest jako przelew.\r\rW podglądzie odznaczone są "
            "operacje bez kwoty (oczekujące), z kwotą 0, z nieczytelną datą oraz te, które już są w bazie - "
            "powód podaje kolumna \"Uwagi\". Kategorię, kwotę, datę i komentarz można poprawić przed importem.\r\r"
            "Kategorię podpowiadają wcześniejsze wpisy tego samego kontrahenta, poprawki z wcześniejszych importów i "
            "kategoria banku; kolumna \"Podpowiedź kategorii\" mówi, jak pewna jest podpowiedź i skąd pochodzi. "
            "Wiersze wyróżnione pomarańczowo wymagają sprawdzenia kategorii."));
    });
}

// The preview menu passes a code to ZaznaczWszystkie (0 all, 1 none, 2 expenses, 3 income, 4
// uncheck zero amounts); the file menu passes one to UsunWierszePliku (0 current row, 1 above, 2
// below, 3 empty rows).
void TFormImporterPlikowCSV::ZbudujMenu() {
    pmenu_PodgladImportu = new QMenu(this);
    pmenu_PodgladImportu->setObjectName(QStringLiteral("pmenu_PodgladImportu"));
    // Adds an action with the given text to the menu and connects its triggered signal to f, with
    // the dialog as context.
    auto dodaj = [this](QMenu* m, const QString& t, auto f) { connect(m->addAction(t), &QAction::triggered, this, f); };
    dodaj(pmenu_PodgladImportu, QStringLiteral("Wybierz wszystkie"), [this] { ZaznaczWszystkie(0); });
    dodaj(pmenu_PodgladImportu, QStringLiteral("Pomiń wszystkie"), [this] { ZaznaczWszystkie(1); });
    dodaj(pmenu_PodgladImportu, QStringLiteral("Wybierz wszystkie wydatki"), [this] { ZaznaczWszystkie(2); });
    dodaj(pmenu_PodgladImportu, QStringLiteral("Wybierz wszystkie przychody"), [this] { ZaznaczWszystkie(3); });
    // Code 4 falls into the default branch of ZaznaczWszystkie.
    dodaj(pmenu_PodgladImportu, QStringLiteral("Pomiń wszystkie transakcje z kwotą równą 0zł"), [this] { ZaznaczWszystkie(4); });
    pmenu_PodgladImportu->addSeparator();
    dodaj(pmenu_PodgladImportu, QStringLiteral("Dopasuj wszystkie kolumny"), [this] { grid_Import_Podglad->resizeColumnsToContents(); });
    dodaj(pmenu_PodgladImportu, QStringLiteral("Dopasuj aktywną kolumnę"),
          [this] { grid_Import_Podglad->resizeColumnToContents(std::max(0, grid_Import_Podglad->currentColumn())); });
    pmenu_PodgladImportu->addSeparator();
    dodaj(pmenu_PodgladImportu, QStringLiteral("Odśwież zawartość danych do importu"), [this] { OdswiezPodglad(); });
    connect(grid_Import_Podglad, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmenu_PodgladImportu->popup(grid_Import_Podglad->viewport()->mapToGlobal(p)); });

    pmenu_ZawartoscPliku = new QMenu(this);
    pmenu_ZawartoscPliku->setObjectName(QStringLiteral("pmenu_ZawartoscPliku"));
    QAction* usun = pmenu_ZawartoscPliku->addAction(QStringLiteral("Usuń ten wiersz"));
    // The action is also added to the file grid with WidgetWithChildrenShortcut, so Delete removes
    // a row only while that grid has focus.
    usun->setShortcut(QKeySequence::Delete);
    usun->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid_PodgladZawartosciPliku->addAction(usun);
    connect(usun, &QAction::triggered, this, [this] { UsunWierszePliku(0); });
    dodaj(pmenu_ZawartoscPliku, QStringLiteral("Usuń wszystkie wiersze powyżej tego"), [this] { UsunWierszePliku(1); });
    dodaj(pmenu_ZawartoscPliku, QStringLiteral("Usuń wszystkie wiersze poniżej tego"), [this] { UsunWierszePliku(2); });
    dodaj(pmenu_ZawartoscPliku, QStringLiteral("Usuń wszystkie puste wiersze"), [this] { UsunWierszePliku(3); });
    pmenu_ZawartoscPliku->addSeparator();
    QAction* odswiez = pmenu_ZawartoscPliku->addAction(QStringLiteral("Odśwież zawartość pliku"));
    // F5 is a window shortcut and re-reads the file from anywhere in the dialog.
    odswiez->setShortcut(QKeySequence(Qt::Key_F5));
    odswiez->setShortcutContext(Qt::WindowShortcut);
    addAction(odswiez);
    connect(odswiez, &QAction::triggered, this, &TFormImporterPlikowCSV::OdswiezPlik);
    dodaj(pmenu_ZawartoscPliku, QStringLiteral("Odśwież numery wierszy"), [this] { PokazPlik(); });
    connect(grid_PodgladZawartosciPliku, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        pmenu_ZawartoscPliku->popup(grid_PodgladZawartosciPliku->viewport()->mapToGlobal(p));
    });
}

// ---- the file ------------------------------------------------------------------------------------

void TFormImporterPlikowCSV::OtworzPlik(const QString& sciezka) {
    // Blocking the editor's signals keeps setting the text from emitting ZmienionoTekst and
    // opening the same file a second time.
    if (e_CSVFilenameEdit->Tekst() != sciezka) {
        QSignalBlocker b(e_CSVFilenameEdit);
        e_CSVFilenameEdit->UstawTekst(sciezka);
    }
    OdswiezPlik();
}

void TFormImporterPlikowCSV::OdswiezPlik() {
    const QString sciezka = e_CSVFilenameEdit->Tekst();
    // Statement formats are tried first; a true result means the file is fully handled there.
    if (OtworzWyciag(sciezka)) return;
    TCSVreader czytnik;
    // The reader's error and content are read from this object right after this call, so any
    // failure to read appears in BladOdczytu.
    const QChar separator = czytnik.GetDefaultSeparator(sciezka);
    TTablicaCSV tabela;
    QList<TWierszCSV> wiersze;
    QString blad = czytnik.BladOdczytu();
    // Only a real file read without error goes on to the statement checks below.
    const bool przeczytany = blad.isEmpty() && QFileInfo(sciezka).isFile();
    if (blad.isEmpty()) {
        tabela = TCSVreader::Parsuj(czytnik.ZawartoscPliku(), separator, &wiersze, &blad);
        if (!blad.isEmpty()) PokazBlad(QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + blad);
    } else if (QFileInfo(sciezka).isFile()) {
        // A name still being typed is no error; a file that is there and does not read is.
        PokazBlad(QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + blad);
    }
    // The table is replaced even when empty, so a failed read also clears the previous file's
    // rows.
    fImport->UstawTabele(std::move(tabela), std::move(wiersze));
    TBrakWyciagu brak = TBrakWyciagu::Brak;
    if (przeczytany && blad.isEmpty()) {
        if (fImport->Tabela().size() == 1) fImport->ZbudujPodglad();  // is its only line an operation?
        // The reason is shown only at the end, after the grids have been refreshed.
        brak = SprawdzWyciag(czytnik.ZawartoscPliku(), *fImport);
        // Rows of garbage are not shown as if they were operations.
        if (brak == TBrakWyciagu::DaneBinarne) fImport->UstawTabele(TTablicaCSV());
    }
    // Account-to-savings choices belong to the previous file's accounts and are dropped.
    fImport->Ustawienia().OszczednosciRachunkow.clear();
    const TMapowanieWyciagu& m = fImport->Mapowanie();
    // A detected layout is shown by name; a non-empty table without one shows "(ręczny)", and an
    // empty table clears the label.
    lbl_Uklad->setText(m.Uklad.isEmpty() ? (fImport->Tabela().isEmpty() ? QString() : QStringLiteral("Układ: (ręczny)"))
                                         : QStringLiteral("Układ: ") + m.Uklad);
    // A CSV file never asks about day/month order, so that question is reset and hidden.
    fNiepewnaKolejnosc = false;
    lbl_KolejnoscDat->hide();
    cb_KolejnoscDat->hide();
    PokazPlik();
    WypelnijMapowanie();
    OdswiezPodglad();
    // The notice comes after the refresh, so the preview is already filled behind it.
    if (brak != TBrakWyciagu::Brak) PokazUwage(OpisBrakuWyciagu(brak, sciezka));
}

// Returns false only when the path is not a readable file or its content is recognised as CSV,
// leaving it to the CSV path; every other format returns true, even when reading it fails.
bool TFormImporterPlikowCSV::OtworzWyciag(const QString& sciezka) {
    QFile f(sciezka);
    if (!QFileInfo(sciezka).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bajty = f.readAll();
    const TFormatWyciagu format = WykryjFormat(bajty);
    if (format == TFormatWyciagu::Csv) return false;
    TOpcjeWyciagu opcje;
    // The user's answer stands while the same file is read again.
    if (fNiepewnaKolejnosc && sciezka == fSciezkaWyciagu)
        opcje.KolejnoscDaty = cb_KolejnoscDat->currentIndex() == 1 ? TKolejnoscDaty::MiesiacDzien : TKolejnoscDaty::DzienMiesiac;
    // With no earlier answer, opcje keeps its default date order.
    const TWyciagPliku w = CzytajWyciag(bajty, format, opcje);
    fImport->Ustawienia().OszczednosciRachunkow.clear();
    // A read error empties the table and clears the format label, so nothing from an earlier file
    // stays in view.
    if (!w.Blad.isEmpty()) {
        fImport->UstawTabele(TTablicaCSV());
        lbl_Uklad->clear();
        PokazBlad(QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + w.Blad);
    } else {
        fImport->UstawWyciag(w);
        lbl_Uklad->setText(QStringLiteral("Format: ") + NazwaFormatu(w.Format));
    }
    // The question stays once asked for the same file: when the user picks month/day the file is
    // read again with that order, the reader may then report no doubt, yet pytaj stays true so the
    // choice can still be changed.
    const bool pytaj = w.Blad.isEmpty() && (w.KolejnoscDatyNiepewna || (fNiepewnaKolejnosc && sciezka == fSciezkaWyciagu));
    fNiepewnaKolejnosc = pytaj;
    fSciezkaWyciagu = sciezka;
    // Without a question the combo goes back to day/month with fWypelniam set, so its change
    // signal does not re-read the file.
    if (!pytaj) {
        fWypelniam = true;
        cb_KolejnoscDat->setCurrentIndex(0);
        fWypelniam = false;
    }
    lbl_KolejnoscDat->setVisible(pytaj);
    cb_KolejnoscDat->setVisible(pytaj);
    PokazPlik();
    WypelnijMapowanie();
    OdswiezPodglad();
    // Notes from the reader come after the grids are filled, one per line.
    if (!w.Uwagi.isEmpty()) PokazUwage(w.Uwagi.join(QLatin1Char('\r')));
    return true;
}

void TFormImporterPlikowCSV::PokazPlik() {
    const TTablicaCSV& t = fImport->Tabela();
    QTableWidget* g = grid_PodgladZawartosciPliku;
    g->setUpdatesEnabled(false);
    // clear removes all items and header labels before the table is laid out again.
    g->clear();
    g->setRowCount(static_cast<int>(t.size()));
    g->setColumnCount(fImport->LiczbaKolumn());
    QStringList tytuly;
    for (int k = 0; k < fImport->LiczbaKolumn(); ++k) tytuly << NazwaKolumny(k);
    g->setHorizontalHeaderLabels(tytuly);
    // Empty cells get no item at all.
    for (int w = 0; w < t.size(); ++w)
        for (int k = 0; k < t[w].size(); ++k)
            if (!t[w][k].isEmpty()) g->setItem(w, k, new QTableWidgetItem(t[w][k]));
    g->setUpdatesEnabled(true);
    // A statement's table is ours and narrow in most cells: its columns as wide as their texts
    // (up to a limit), so the account, the file's category and the transfer are in sight.
    if (fImport->Format() != TFormatWyciagu::Csv && t.size() < 2000) {
        g->resizeColumnsToContents();
        for (int k = 0; k < g->columnCount(); ++k) g->setColumnWidth(k, std::min(g->columnWidth(k), 180));
    }
    // The start row cannot lie past the last row of the file.
    QSignalBlocker b(spe_IloscWierszyNaglowka);
    // The maximum is the row count kept between 1 and 500. For a 3-row file the maximum is 3, so a
    // stored start row of 7 becomes 3 and is written back to the mapping. The signal is blocked,
    // so this does not rebuild the preview.
    spe_IloscWierszyNaglowka->setMaximum(std::max(1, std::min(500, static_cast<int>(t.size()))));
    spe_IloscWierszyNaglowka->setValue(fImport->Mapowanie().OdWiersza);
    fImport->Mapowanie().OdWiersza = spe_IloscWierszyNaglowka->value();
}

// Deletes raw file rows relative to the current row and keeps the start row on the same data.
void TFormImporterPlikowCSV::UsunWierszePliku(int jak) {
    const int biezacy = grid_PodgladZawartosciPliku->currentRow();
    const int ile = static_cast<int>(fImport->Tabela().size());
    int od = 0, n = 0;
    switch (jak) {
    // With no current row (-1) nothing is removed.
    case 0: od = biezacy, n = biezacy >= 0 ? 1 : 0; break;
    case 1: od = 0, n = std::max(0, biezacy); break;
    // With 10 rows and current row 3, rows 4 to 9 go: od 4, n 6.
    case 2: od = biezacy + 1, n = biezacy >= 0 ? ile - biezacy - 1 : 0; break;
    default: break;
    }
    TMapowanieWyciagu& m = fImport->Mapowanie();
    auto usun = [&](int z, int liczba) {
        if (liczba <= 0) return;
        // Rows taken away before the start row move it up with the rows that stay.
        const int przed = std::max(0, std::min(m.OdWiersza - 1, z + liczba) - z);
        fImport->UsunWiersze(z, liczba);
        m.OdWiersza = std::max(1, m.OdWiersza - przed);
    };
    if (jak == 3) {
        // Walking from the end keeps the indices of rows not yet checked valid after each removal.
        for (int w = ile - 1; w >= 0; --w) {
            bool pusty = true;
            // A row whose cells are all blank after trimming, or that has no cells, counts as
            // empty.
            for (const QString& c : fImport->Tabela()[w]) pusty = pusty && c.trimmed().isEmpty();
            if (pusty) usun(w, 1);
        }
    } else {
        usun(od, n);
    }
    PokazPlik();
    OdswiezPodglad();
}

// ---- the mapping -----------------------------------------------------------------------------------

void TFormImporterPlikowCSV::WypelnijMapowanie() {
    // fWypelniam suppresses MapowanieZmienione while the combos are rebuilt.
    fWypelniam = true;
    const TMapowanieWyciagu& m = fImport->Mapowanie();
    const int n = fImport->LiczbaKolumn();
    // The first description column goes in the comment combo; any further ones go in the text
    // field below.
    const int opis = m.KolumnyOpisu.value(0, -1);
    // In two-column mode the amount combo shows the debit column.
    const int kwota = m.DwieKolumnyKwot() ? m.KolumnaObciazen : m.KolumnaKwoty;
    // Each feature combo hides the columns already taken by the others, so one file column cannot
    // be mapped to two features.
    WypelnijKolumny(cb_Kwota, n, kwota, {m.KolumnaKategorii, m.KolumnaDaty, opis}, QStringLiteral("(brak)"));
    WypelnijKolumny(cb_Uznania, n, m.KolumnaUznan, {kwota}, QStringLiteral("(jedna kolumna kwot)"));
    // Index 0 is the placeholder, so only real columns get the prefix.
    for (int i = 1; i < cb_Uznania->count(); ++i)
        cb_Uznania->setItemText(i, QStringLiteral("uznania: ") + cb_Uznania->itemText(i));
    // With credits in their own column the amount column holds the debits.
    if (m.DwieKolumnyKwot())
        for (int i = 1; i < cb_Kwota->count(); ++i)
            cb_Kwota->setItemText(i, QStringLiteral("obciążenia: ") + cb_Kwota->itemText(i));
    WypelnijKolumny(cb_Kategoria, n, m.KolumnaKategorii, {kwota, m.KolumnaDaty, opis}, QStringLiteral("(brak)"));
    WypelnijKolumny(cb_Kiedy, n, m.KolumnaDaty, {kwota, m.KolumnaKategorii, opis}, QStringLiteral("(brak)"));
    WypelnijKolumny(cb_Komentarz, n, opis, {kwota, m.KolumnaKategorii, m.KolumnaDaty}, QStringLiteral("(brak)"));
    WypelnijKolumny(cb_Rachunek, n, m.KolumnaRachunku, {}, QStringLiteral("(bez kolumny rachunku)"));
    for (int i = 1; i < cb_Rachunek->count(); ++i)
        cb_Rachunek->setItemText(i, QStringLiteral("rachunek: ") + cb_Rachunek->itemText(i));
    // An unknown date format falls back to the first one in the list.
    cb_FormatDaty->setCurrentIndex(std::max(0, cb_FormatDaty->findText(m.FormatDaty)));
    e_KomentarzDalej->setText(Kolumny(m.KolumnyOpisu.mid(1)));

    const TSlownikiImportu& s = fImport->Slowniki();
    cb_Oszczednosc->clear();
    cb_Oszczednosc->addItems(s.Oszczednosci);
    cb_Oszczednosc->setCurrentIndex(std::max(0, cb_Oszczednosc->findText(fImport->Ustawienia().Oszczednosc)));
    cb_Kto->clear();
    cb_Kto->addItems(s.Osoby);
    cb_Kto->setCurrentIndex(std::max(0, cb_Kto->findText(fImport->Ustawienia().Osoba)));
    fWypelniam = false;
}

// Reads every mapping control back into the mapping and settings, then refills the controls and
// rebuilds the preview.
void TFormImporterPlikowCSV::MapowanieZmienione() {
    if (fWypelniam) return;
    TMapowanieWyciagu& m = fImport->Mapowanie();
    const int kwota = cb_Kwota->currentData().toInt();
    const int uznania = cb_Uznania->currentData().toInt();
    // Choosing a credits column switches to two columns: the amount combo then holds the debit
    // column and KolumnaKwoty is set to -1. Going back to "(jedna kolumna kwot)" clears both debit
    // and credit columns.
    if (uznania >= 0) {
        m.KolumnaObciazen = kwota;
        m.KolumnaUznan = uznania;
        m.KolumnaKwoty = -1;
    } else {
        m.KolumnaKwoty = kwota;
        m.KolumnaObciazen = m.KolumnaUznan = -1;
    }
    m.KolumnaKategorii = cb_Kategoria->currentData().toInt();
    m.KolumnaDaty = cb_Kiedy->currentData().toInt();
    m.FormatDaty = cb_FormatDaty->currentText();
    m.KolumnaRachunku = cb_Rachunek->currentData().toInt();
    m.KolumnyOpisu.clear();
    if (cb_Komentarz->currentData().toInt() >= 0) m.KolumnyOpisu << cb_Komentarz->currentData().toInt();
    // Parts separated by commas, semicolons or spaces are read with KolumnaZTekstu; out-of-range
    // columns and columns already listed are skipped.
    for (const QString& c : e_KomentarzDalej->text().split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        const int k = KolumnaZTekstu(c);
        if (k >= 0 && k < fImport->LiczbaKolumn() && !m.KolumnyOpisu.contains(k)) m.KolumnyOpisu << k;
    }
    fImport->Ustawienia().Oszczednosc = cb_Oszczednosc->currentText();
    fImport->Ustawienia().Osoba = cb_Kto->currentText();
    // A column chosen in one row leaves the lists of the others.
    WypelnijMapowanie();
    OdswiezPodglad();
}

// Maps each account named in the file to a savings, but only when there is more than one account.
void TFormImporterPlikowCSV::PokazRachunki() {
    const QStringList rachunki = fImport->Rachunki();
    grid_Rachunki->setVisible(rachunki.size() > 1);
    grid_Rachunki->setRowCount(rachunki.size() > 1 ? static_cast<int>(rachunki.size()) : 0);
    if (rachunki.size() <= 1) return;
    // Every account in sight up to five; more scroll.
    grid_Rachunki->setFixedHeight(grid_Rachunki->horizontalHeader()->sizeHint().height() +
                                  26 * std::min<int>(5, static_cast<int>(rachunki.size())) + 4);
    for (int i = 0; i < rachunki.size(); ++i) {
        grid_Rachunki->setItem(i, 0, Komorka(rachunki[i], false));
        auto* c = new QComboBox(grid_Rachunki);
        c->addItem(QStringLiteral("(pomiń)"));
        c->addItems(fImport->Slowniki().Oszczednosci);
        const QString wybrana = fImport->OszczednoscRachunku(rachunki[i]);
        // An account with no stored savings shows "(pomiń)".
        c->setCurrentIndex(wybrana.isEmpty() ? 0 : std::max(0, c->findText(wybrana)));
        grid_Rachunki->setCellWidget(i, 1, c);
        const QString rachunek = rachunki[i];
        // Index 0 "(pomiń)" stores an empty name. Only the rows and the preview are rebuilt, not
        // grid_Rachunki, so the combo sending the signal stays alive.
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c, rachunek](int indeks) {
            fImport->Ustawienia().OszczednosciRachunkow.insert(rachunek, indeks <= 0 ? QString() : c->currentText());
            fImport->ZbudujPodglad();
            PokazPodglad();
        });
    }
}

// ---- the preview -----------------------------------------------------------------------------------

bool TFormImporterPlikowCSV::AktualizujOszczednosci() const {
    return cb_ImportCSV_AutoAktualizujOszczednosci->isChecked();
}

void TFormImporterPlikowCSV::OdswiezPodglad() {
    // The rows are rebuilt first because the account, file-category and preview grids all read
    // them.
    fImport->ZbudujPodglad();
    PokazRachunki();
    PokazKategoriePliku();
    PokazPodglad();
}

void TFormImporterPlikowCSV::PokazKategoriePliku() {
    // The file's categories the household lacks, mapped already or not, in the file's order.
    QStringList kategorie;
    // Each file category appears once, in the order of its first row.
    for (const TWierszImportu& w : fImport->Wiersze())
        if (!w.KategoriaPliku.isEmpty() && !kategorie.contains(w.KategoriaPliku)) kategorie << w.KategoriaPliku;
    grid_KategoriePliku->setVisible(!kategorie.isEmpty());
    grid_KategoriePliku->setRowCount(static_cast<int>(kategorie.size()));
    if (kategorie.isEmpty()) return;
    grid_KategoriePliku->setFixedHeight(grid_KategoriePliku->horizontalHeader()->sizeHint().height() +
                                        26 * std::min<int>(5, static_cast<int>(kategorie.size())) + 4);
    const TSlownikiImportu& s = fImport->Slowniki();
    for (int i = 0; i < kategorie.size(); ++i) {
        const QString kategoria = kategorie[i];
        grid_KategoriePliku->setItem(i, 0, Komorka(kategoria, false));
        auto* c = new QComboBox(grid_KategoriePliku);
        c->setObjectName(QStringLiteral("cb_KategoriaPliku"));
        c->addItem(QStringLiteral("(wybierz kategorię)"));
        c->addItem(QStringLiteral("(utwórz nową kategorię)"));
        c->addItem(QStringLiteral("(zostaw kategorię proponowaną)"));
        // Without a DodajKategorie callable, creating a category cannot be offered.
        if (!DodajKategorie) c->setItemData(1, 0, Qt::UserRole - 1);  // disabled
        c->insertSeparator(c->count());
        c->addItems(s.KategorieWydatkow);
        c->insertSeparator(c->count());
        c->addItems(s.KategoriePrzychodow);
        // A stored choice is shown again: an empty value means "(zostaw kategorię proponowaną)", a
        // name missing from the lists falls back to index 0.
        const auto wybor = fImport->KategoriePliku().constFind(kategoria);
        if (wybor != fImport->KategoriePliku().constEnd())
            c->setCurrentIndex(wybor->isEmpty() ? 2 : std::max(0, c->findText(*wybor)));
        grid_KategoriePliku->setCellWidget(i, 1, c);
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c, kategoria](int indeks) {
            // -1 comes from the combo being cleared, not from a choice.
            if (indeks < 0) return;
            // Index 0 forgets the mapping, index 1 creates a category, index 2 stores an empty
            // name to keep the proposal, and any other index stores the chosen name.
            if (indeks == 0) {
                fImport->KategoriePliku().remove(kategoria);
            } else if (indeks == 1) {
                const QString nowa = UtworzKategoriePliku(kategoria);
                // When no category is created, the mapping is left unchanged.
                if (nowa.isEmpty()) return;
                fImport->KategoriePliku().insert(kategoria, nowa);
            } else {
                fImport->KategoriePliku().insert(kategoria, indeks == 2 ? QString() : c->currentText());
            }
            // Queued: the combo box that sent this is rebuilt by the refresh.
            QMetaObject::invokeMethod(this, [this] { OdswiezPodglad(); }, Qt::QueuedConnection);
        });
    }
}

QString TFormImporterPlikowCSV::UtworzKategoriePliku(const QString& kategoria) {
    if (!DodajKategorie) return QString();
    // The kind of the first row that carries the category.
    bool wydatek = true;
    for (const TWierszImportu& w : fImport->Wiersze())
        if (w.KategoriaPliku == kategoria) {
            // A row with Kwota 0.0 or less counts as an expense; with no row carrying the category
            // it stays an expense.
            wydatek = w.Kwota <= 0.0;
            break;
        }
    const QString nowa = DodajKategorie(wydatek ? Kategorie_Wydatki : Kategorie_Przychody);
    // The dictionaries are re-read so the new category shows in the lists of the next refresh.
    if (!nowa.isEmpty()) fImport->OdswiezSlowniki();
    return nowa;
}

void TFormImporterPlikowCSV::PokazPodglad() {
    QTableWidget* g = grid_Import_Podglad;
    // Blocking signals keeps the filling of cells from reaching KomorkaZmieniona as if the user
    // had edited them.
    QSignalBlocker b(g);
    g->setUpdatesEnabled(false);
    // Setting the count to 0 first drops every old item before the new rows are built.
    g->setRowCount(0);
    g->setRowCount(static_cast<int>(fImport->Wiersze().size()));
    for (int r = 0; r < g->rowCount(); ++r) PokazWiersz(r);
    g->setUpdatesEnabled(true);
    // Fitting columns is skipped for 2000 rows or more, and the comment column is then capped at
    // 420 pixels.
    if (g->rowCount() > 0 && g->rowCount() < 2000) g->resizeColumnsToContents();
    g->setColumnWidth(kKomentarz, std::min(g->columnWidth(kKomentarz), 420));
    OdswiezPrzycisk();
}

void TFormImporterPlikowCSV::PokazWiersz(int r) {
    const TWierszImportu& w = fImport->Wiersze().at(r);
    QTableWidget* g = grid_Import_Podglad;
    QSignalBlocker b(g);
    g->setItem(r, kNr, Komorka(QString::number(w.Wiersz), false));
    auto* wybor = Komorka(QString(), false);
    // The choice cell is read-only text but checkable; toggling it emits cellChanged, handled as
    // kWybor.
    wybor->setFlags(wybor->flags() | Qt::ItemIsUserCheckable);
    wybor->setCheckState(w.Wybor ? Qt::Checked : Qt::Unchecked);
    g->setItem(r, kWybor, wybor);
    auto* kwota = Komorka(w.MaKwote ? FormatujLiczbe(w.Kwota) : QString(), true);
    kwota->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, kKwota, kwota);
    auto* kategoria = Komorka(w.Kategoria, true);
    kategoria->setToolTip(TekstPodpowiedzi(w));
    g->setItem(r, kKategoria, kategoria);
    g->setItem(r, kOszczednosc, Komorka(w.Oszczednosc, false));
    // A date that did not read is shown as the file's raw text.
    g->setItem(r, kKiedy, Komorka(w.MaDate ? w.Data.Formatuj(kFormatKiedy) : w.TekstDaty, true));
    g->setItem(r, kKto, Komorka(w.Osoba, false));
    g->setItem(r, kKomentarz, Komorka(w.Komentarz, true));
    g->setItem(r, kZalacznik, Komorka(w.Zalacznik, false));
    g->setItem(r, kUwagi, Komorka(w.OpisUwag(), false));
    g->setItem(r, kPodpowiedz, Komorka(TekstPodpowiedzi(w), false));
    // Rows that are not imported are greyed, operations already in the file stand out, and a cell
    // that did not read is marked where it stands.
    QColor tlo;
    // Later colours win: the duplicate or grey row colour first, then red on a bad date or amount,
    // then orange on an unsure category, then red on a file category the household lacks.
    if (w.Uwagi & (uDuplikat | uPodejrzenie))
        tlo = kTloDuplikat;
    else if (!w.Wybor)
        tlo = kTloPominiete;
    if (tlo.isValid())
        for (int k = 0; k < kKolumn; ++k) g->item(r, k)->setBackground(tlo);
    if (w.Uwagi & (uZlaData | uBrakDaty)) g->item(r, kKiedy)->setBackground(kTloBlad);
    if (w.Uwagi & uZlaKwota) g->item(r, kKwota)->setBackground(kTloBlad);
    // Orange marks only a checked row whose category is still the proposed one.
    if (w.SprawdzKategorie && w.Wybor && w.Kategoria == w.KategoriaProponowana) {
        g->item(r, kKategoria)->setBackground(kTloNiepewnaKategoria);
        g->item(r, kPodpowiedz)->setBackground(kTloNiepewnaKategoria);
    }
    if (w.Uwagi & uKategoriaPliku) g->item(r, kKategoria)->setBackground(kTloBlad);
}

void TFormImporterPlikowCSV::KomorkaZmieniona(int r, int k) {
    // A row index outside Wiersze is ignored.
    if (r < 0 || r >= fImport->Wiersze().size()) return;
    TWierszImportu& w = fImport->Wiersze()[r];
    const QString tekst = grid_Import_Podglad->item(r, k) ? grid_Import_Podglad->item(r, k)->text() : QString();
    switch (k) {
    case kWybor: w.Wybor = grid_Import_Podglad->item(r, k)->checkState() == Qt::Checked; break;
    case kKwota:
        // The amount flags are cleared and worked out again: an empty cell sets uBrakKwoty, and
        // text that reads as 0 sets uKwotaZero.
        w.Uwagi &= ~unsigned(uBrakKwoty | uZlaKwota | uKwotaZero);
        w.MaKwote = !JestPusty(tekst);
        w.Kwota = w.MaKwote ? Zaokraglij(TekstNaLiczbe(tekst)) : 0.0;
        if (!w.MaKwote) w.Uwagi |= uBrakKwoty;
        else if (w.Kwota == 0.0) w.Uwagi |= uKwotaZero;
        break;
    case kKiedy: {
        TDateTime d;
        // On failure the row keeps its old Data and date flags; with MaDate false the cell is
        // redrawn from TekstDaty.
        w.MaDate = TDateTime::CzytajTekstBazy(tekst, d);
        if (w.MaDate) {
            w.Data = d;
            w.Uwagi &= ~unsigned(uZlaData | uBrakDaty);
        }
        break;
    }
    case kKomentarz: w.Komentarz = tekst; break;
    case kKategoria: {
        const QString stara = w.Kategoria;
        // The question comes only when both the old and the new category are non-empty and differ
        // regardless of case; on yes, every category cell is rewritten from the rows.
        if (!tekst.isEmpty() && !stara.isEmpty() && stara.compare(tekst, Qt::CaseInsensitive) != 0 &&
            ZapytajTakNie(QStringLiteral("Kategoria \"%1\" uległa zmianie na \"%2\".\rCzy chcesz zmienić wszystkie "
                                         "wystąpienia \"%1\"\rw tej tabeli na wybraną kategorię \"%2\" ???")
                              .arg(stara, tekst))) {
            fImport->ZmienKategorie(r, tekst, true);
            QSignalBlocker b(grid_Import_Podglad);
            for (int i = 0; i < fImport->Wiersze().size(); ++i)
                grid_Import_Podglad->item(i, kKategoria)->setText(fImport->Wiersze()[i].Kategoria);
        } else {
            fImport->ZmienKategorie(r, tekst, false);
        }
        break;
    }
    default: break;
    }
    // For other columns the whole row is redrawn so its colours and remarks follow the change.
    if (k != kKategoria) PokazWiersz(r);
    // A category the user chose is looked at: its mark goes.
    if (k == kKategoria) {
        QSignalBlocker b(grid_Import_Podglad);
        // Rows whose category no longer equals the proposed one lose their orange mark.
        for (int i = 0; i < fImport->Wiersze().size(); ++i) {
            const TWierszImportu& x = fImport->Wiersze()[i];
            if (!x.SprawdzKategorie || x.Kategoria == x.KategoriaProponowana) continue;
            for (int kol : {int(kKategoria), int(kPodpowiedz)})
                if (QTableWidgetItem* it = grid_Import_Podglad->item(i, kol)) it->setBackground(QBrush());
        }
    }
    OdswiezPrzycisk();
}

void TFormImporterPlikowCSV::ZaznaczWszystkie(int jak) {
    for (TWierszImportu& w : fImport->Wiersze()) {
        // A row without an amount counts as 0: it is never picked as an expense or income, and
        // code 4 unchecks it.
        const double kwota = w.MaKwote ? w.Kwota : 0.0;
        switch (jak) {
        case 0: w.Wybor = true; break;
        case 1: w.Wybor = false; break;
        case 2: w.Wybor = kwota < 0.0; break;
        case 3: w.Wybor = kwota > 0.0; break;
        // Code 4 keeps a row checked only when it was checked and its amount is not 0.
        default: w.Wybor = w.Wybor && kwota != 0.0; break;
        }
    }
    PokazPodglad();
}

void TFormImporterPlikowCSV::WybierzZalacznik(int r) {
    TDialogPliku d;
    d.tytul = QStringLiteral("Wskaż załącznik");
    d.filtr = QStringLiteral("Dowolny plik (*.*);;PDF (*.pdf);;Rysunki (*.bmp *.jpg *.png *.gif *.jpeg *.tiff);;"
                             "Dokumenty (*.doc *.docx *.xls *.xlsx *.rtf *.txt)");
    const QString plik = Dialogi().WybierzPlik(d);
    // Cancelling the file chooser leaves the attachment as it was.
    if (plik.isEmpty()) return;
    fImport->Wiersze()[r].Zalacznik = plik;
    PokazWiersz(r);
}

void TFormImporterPlikowCSV::OdswiezPrzycisk() {
    bool jest = false;
    // OK is enabled only while at least one row is checked.
    for (const TWierszImportu& w : fImport->Wiersze()) jest = jest || w.Wybor;
    btn_OK->setEnabled(jest);
}

void TFormImporterPlikowCSV::accept() {
    // The preview is redrawn before errors are shown, so rows that Waliduj changed are seen even
    // when the dialog stays open.
    const QStringList bledy = fImport->Waliduj();
    PokazPodglad();  // rows with amount 0 were unchecked
    if (!bledy.isEmpty()) {
        QString tekst = QStringLiteral("Nie można zaimportować danych do programu. Powód:\r");
        for (const QString& b : bledy) tekst += b + QLatin1Char('\r');
        PokazBlad(tekst);
        return;
    }
    // The savings-update choice is stored in the settings only when the import goes ahead.
    fImport->Ustawienia().AktualizujOszczednosci = AktualizujOszczednosci();
    QDialog::accept();
}
