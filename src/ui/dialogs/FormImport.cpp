// The data import window.

#include "ui/dialogs/FormImport.h"

#include "ui/dialogs/FormOpcje.h"
#include "util/Dialogi.h"
#include "util/StaleProgramu.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The help page that explains the file format to those who never met it.
const QString kPomocCSV = Program::StronaProgramu + QStringLiteral("pomoc/co-to-jest-plik-csv/");

}  // namespace

// fImport holds the loaded rows for the given collections and table; the dialog shows those rows
// and passes back which ones are ticked.
TFormImport::TFormImport(TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytulTabeli, QWidget* rodzic)
    : QDialog(rodzic), fImport(std::make_unique<TImportDanych>(kolekcje, tabela)) {
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(QStringLiteral("Import danych"));
    resize(900, 560);
    auto* uklad = new QVBoxLayout(this);

    lbl_Naglowek = new QLabel(QStringLiteral(" Import danych do tabeli ") + tytulTabeli, this);
    lbl_Naglowek->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1d3f73;"));
    uklad->addWidget(lbl_Naglowek);
    // The column definition text for the table is shown with its ":&" and ":@" markers removed.
    auto* instrukcja = new QLabel(
        QStringLiteral("Plik CSV musi mieć kolumny w tej samej kolejności co tabela w oknie głównym, oddzielone "
                       "średnikiem, z przecinkiem dziesiętnym w kwotach i datami w postaci rrrr-mm-dd gg:mm "
                       "(tak zapisuje je eksport do CSV). Kolumny: ") +
            DefinicjaKolumnImportu(tabela).replace(QLatin1String(":&"), QString()).replace(QLatin1String(":@"), QString()) +
            QLatin1Char('.'),
        this);
    instrukcja->setWordWrap(true);
    uklad->addWidget(instrukcja);

    auto* etykietaPliku = new QLabel(QStringLiteral("Ś&cieżka do pliku CSV z danymi:"), this);
    uklad->addWidget(etykietaPliku);
    auto* wierszPliku = new QHBoxLayout;
    e_Import_PlikCSV = new QLineEdit(this);
    e_Import_PlikCSV->setObjectName(QStringLiteral("e_Import_PlikCSV"));
    etykietaPliku->setBuddy(e_Import_PlikCSV);
    btn_Import_Wybierz = new QPushButton(QStringLiteral("..."), this);
    btn_Import_Wybierz->setObjectName(QStringLiteral("btn_Import_Wybierz"));
    wierszPliku->addWidget(e_Import_PlikCSV, 1);
    wierszPliku->addWidget(btn_Import_Wybierz);
    uklad->addLayout(wierszPliku);

    auto* wierszOpcji = new QHBoxLayout;
    cb_Import_JestNaglowek = new QCheckBox(QStringLiteral("&Plik posiada wiersz nagłówka"), this);
    cb_Import_JestNaglowek->setObjectName(QStringLiteral("cb_Import_JestNaglowek"));
    // Ticked by default, so the first line of the file is read as a header.
    cb_Import_JestNaglowek->setChecked(true);
    btn_Import_ZaladujDane = new QPushButton(QStringLiteral("&Załaduj dane z powyższego pliku"), this);
    btn_Import_ZaladujDane->setObjectName(QStringLiteral("btn_Import_ZaladujDane"));
    wierszOpcji->addWidget(cb_Import_JestNaglowek);
    wierszOpcji->addStretch(1);
    wierszOpcji->addWidget(btn_Import_ZaladujDane);
    uklad->addLayout(wierszOpcji);

    uklad->addWidget(new QLabel(QStringLiteral("Podgląd danych"), this));
    grid_Import_Podglad = new QTableWidget(this);
    grid_Import_Podglad->setObjectName(QStringLiteral("grid_Import_Podglad"));
    grid_Import_Podglad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_Import_Podglad->verticalHeader()->setVisible(false);
    grid_Import_Podglad->setAlternatingRowColors(true);
    uklad->addWidget(grid_Import_Podglad, 1);

    auto* wierszZaznaczania = new QHBoxLayout;
    btn_ZaznaczWszystko = new QPushButton(QStringLiteral("Zaznacz wszystko"), this);
    btn_OdznaczWszystko = new QPushButton(QStringLiteral("Odznacz wszystko"), this);
    btn_DaneDomyslne = new QPushButton(QStringLiteral("W błędnie wypełnionych komórkach ustaw dane domyślne"), this);
    btn_DaneDomyslne->setObjectName(QStringLiteral("btn_DaneDomyslne"));
    wierszZaznaczania->addWidget(btn_ZaznaczWszystko);
    wierszZaznaczania->addWidget(btn_OdznaczWszystko);
    wierszZaznaczania->addWidget(btn_DaneDomyslne);
    wierszZaznaczania->addStretch(1);
    uklad->addLayout(wierszZaznaczania);

    auto* wierszPrzyciskow = new QHBoxLayout;
    lbl_CoToJestCSV = new QLabel(QStringLiteral("<a href=\"") + kPomocCSV + QStringLiteral("\">[Co to jest plik CSV]</a>"), this);
    lbl_CoToJestCSV->setObjectName(QStringLiteral("lbl_CoToJestCSV"));
    lbl_CoToJestCSV->setTextFormat(Qt::RichText);
    lbl_CoToJestCSV->setToolTip(kPomocCSV);
    // A click on the link is passed to OtworzAdresWWW to open the help page.
    connect(lbl_CoToJestCSV, &QLabel::linkActivated, this, [](const QString& adres) { OtworzAdresWWW(adres); });
    wierszPrzyciskow->addWidget(lbl_CoToJestCSV);
    btn_OK = new QPushButton(QStringLiteral("&Importuj wybrane pozycje"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    wierszPrzyciskow->addStretch(1);
    wierszPrzyciskow->addWidget(btn_OK);
    wierszPrzyciskow->addWidget(btn_Anuluj);
    uklad->addLayout(wierszPrzyciskow);

    connect(btn_Import_Wybierz, &QPushButton::clicked, this, &TFormImport::WybierzPlik);
    // Each change of the path re-checks whether the file exists, which enables or disables both
    // the load and the import buttons.
    connect(e_Import_PlikCSV, &QLineEdit::textChanged, this, &TFormImport::OdswiezPrzyciski);
    connect(btn_Import_ZaladujDane, &QPushButton::clicked, this, &TFormImport::btn_Import_ZaladujDaneClick);
    connect(btn_ZaznaczWszystko, &QPushButton::clicked, this, [this] { ZaznaczWszystko(true); });
    connect(btn_OdznaczWszystko, &QPushButton::clicked, this, [this] { ZaznaczWszystko(false); });
    connect(btn_DaneDomyslne, &QPushButton::clicked, this, &TFormImport::UstawDaneDomyslneClick);
    connect(btn_OK, &QPushButton::clicked, this, &TFormImport::Importuj);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Starts with the path empty, so both the load and the import buttons begin disabled.
    OdswiezPrzyciski();
}

TFormImport::~TFormImport() = default;

void TFormImport::WybierzPlik() {
    TDialogPliku d;
    d.rodzaj = TDialogPliku::Otworz;
    d.tytul = QStringLiteral("Wskaż plik CSV");
    d.filtr = QStringLiteral("Pliki CSV (*.csv)");
    // The file chooser starts in the folder of the path currently typed.
    d.folder = QFileInfo(e_Import_PlikCSV->text()).absolutePath();
    const QString plik = Dialogi().WybierzPlik(d);
    if (!plik.isEmpty()) e_Import_PlikCSV->setText(plik);
}

void TFormImport::btn_Import_ZaladujDaneClick() {
    // The preview is emptied first, so after a failed load it stays empty and OdswiezPrzyciski
    // keeps import disabled.
    grid_Import_Podglad->clear();
    grid_Import_Podglad->setRowCount(0);
    grid_Import_Podglad->setColumnCount(0);
    const QString plik = e_Import_PlikCSV->text().trimmed();
    if (!QFileInfo(plik).isFile()) {
        PokazBlad(QStringLiteral("Wskaż plik CSV !!!"));
        OdswiezPrzyciski();
        return;
    }
    try {
        fImport->WczytajPlik(plik, cb_Import_JestNaglowek->isChecked());
    } catch (const EBladImportu& e) {
        // The reason from EBladImportu is appended after "\r" line breaks.
        PokazBlad(QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + e.Tekst());
        OdswiezPrzyciski();
        return;
    }
    OdswiezPodglad();
    // Rows that cannot be imported are still shown; this only adds a warning.
    if (!fImport->WszystkieImportowalne()) PokazUwage(fImport->KomunikatNieimportowalnych());
}

// Rebuilds the preview from fImport: column 0 holds the row number, column 1 the tick box and the
// rest the preview texts. Every rebuild resets the ticks from Importowalny, so ticks changed by
// hand are lost.
void TFormImport::OdswiezPodglad() {
    const auto& wiersze = fImport->Wiersze();
    QStringList tytuly = {QString(), QStringLiteral("Do importu")};
    tytuly << fImport->TytulyPodgladu();
    // Repainting is suspended while the grid is refilled and turned back on after resizing the
    // columns.
    grid_Import_Podglad->setUpdatesEnabled(false);
    grid_Import_Podglad->clear();
    grid_Import_Podglad->setColumnCount(int(tytuly.size()));
    grid_Import_Podglad->setHorizontalHeaderLabels(tytuly);
    grid_Import_Podglad->setRowCount(int(wiersze.size()));
    for (int i = 0; i < int(wiersze.size()); ++i) {
        const TWierszImportuDanych& w = wiersze[std::size_t(i)];
        auto* numer = new QTableWidgetItem(QString::number(w.numer));
        numer->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_Import_Podglad->setItem(i, 0, numer);
        auto* pole = new QTableWidgetItem;
        // A row that cannot be imported has a box that cannot be ticked.
        pole->setFlags(w.Importowalny() ? (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable)
                                        : Qt::ItemFlags(Qt::ItemIsUserCheckable));
        pole->setCheckState(w.Importowalny() ? Qt::Checked : Qt::Unchecked);
        grid_Import_Podglad->setItem(i, 1, pole);
        const QStringList teksty = fImport->TekstyPodgladu(i);
        const auto& kolumny = KolumnyImportu(fImport->Tabela());
        for (int k = 0; k < teksty.size(); ++k) {
            auto* t = new QTableWidgetItem(teksty[k]);
            // Numeric columns are right-aligned; text columns past the known column list stay
            // left-aligned.
            if (k < int(kolumny.size()) && kolumny[std::size_t(k)].typ == TKolumnaImportu::Typ::Liczba)
                t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // In a row that cannot be imported, the last text is shown in dark red and the others
            // in grey.
            if (!w.Importowalny()) t->setForeground(k == teksty.size() - 1 ? QColor(0xB0, 0x00, 0x00) : QColor(0x8C, 0x8C, 0x8C));
            grid_Import_Podglad->setItem(i, k + 2, t);
        }
    }
    grid_Import_Podglad->resizeColumnsToContents();
    grid_Import_Podglad->setUpdatesEnabled(true);
    OdswiezPrzyciski();
}

void TFormImport::OdswiezPrzyciski() {
    const bool plik = QFileInfo(e_Import_PlikCSV->text().trimmed()).isFile();
    btn_Import_ZaladujDane->setEnabled(plik);
    // Import needs an existing file, at least one row and more than three columns: the number, the
    // tick box and at least two preview columns.
    btn_OK->setEnabled(plik && grid_Import_Podglad->rowCount() > 0 && grid_Import_Podglad->columnCount() > 3);
}

// Changes only boxes that are enabled, so rows that cannot be imported stay unticked.
void TFormImport::ZaznaczWszystko(bool zaznacz) {
    for (int i = 0; i < grid_Import_Podglad->rowCount(); ++i)
        if (QTableWidgetItem* p = grid_Import_Podglad->item(i, 1); p && (p->flags() & Qt::ItemIsEnabled))
            p->setCheckState(zaznacz ? Qt::Checked : Qt::Unchecked);
}

void TFormImport::UstawDaneDomyslneClick() {
    // Does nothing before any rows are loaded; otherwise it rebuilds the preview, which resets all
    // ticks.
    if (fImport->Wiersze().empty()) return;
    fImport->UstawDaneDomyslne();
    OdswiezPodglad();
}

void TFormImport::Importuj() {
    // One flag for each loaded row; a row counts only if its box is enabled and ticked, so a box
    // without the enabled flag never selects its row.
    std::vector<bool> wybrane(fImport->Wiersze().size(), false);
    for (int i = 0; i < grid_Import_Podglad->rowCount() && i < int(wybrane.size()); ++i)
        if (QTableWidgetItem* p = grid_Import_Podglad->item(i, 1))
            wybrane[std::size_t(i)] = (p->flags() & Qt::ItemIsEnabled) && p->checkState() == Qt::Checked;
    // The result is stored in fZaimportowano and the dialog closes with accept, whatever the
    // result is.
    fZaimportowano = fImport->Importuj(wybrane);
    accept();
}
