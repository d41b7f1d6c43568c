/*
 * One dialog class adds either an expense or an income; the constructor's flag picks the texts,
 * adds the attachment row only for expenses and changes how a zero savings balance is shown. The
 * caller fills a TDaneWpisu and passes it to Wczytaj, which fills the lists, sets the selections
 * and installs the amount validator. After OK, Dane reads everything back into a new TDaneWpisu.
 * OdswiezOK runs after each change of amount, category, savings, person or attachment to enable or
 * disable OK, and accept checks the amount once more before closing. fOszczednosci keeps the
 * savings rows from Wczytaj so that OdswiezStan can show the chosen row's balance and Dane can
 * return the rows.
 */
#include "ui/dialogs/FormDodajWpis.h"

#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormDodajWspolne.h"
#include "ui/grid/GridFormat.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QCompleter>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace FormDodaj;

TFormDodajWpis::TFormDodajWpis(bool wydatek, QWidget* rodzic) : QDialog(rodzic), fWydatek(wydatek) {
    setWindowTitle(wydatek ? QStringLiteral("Dodaj pozycję do tabeli Wydatki")
                           : QStringLiteral("Dodaj pozycję do tabeli Przychody"));
    setObjectName(wydatek ? QStringLiteral("TFormDodajWydatki") : QStringLiteral("TFormDodajPrzychody"));
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    glowny->addWidget(Naglowek(wydatek ? QStringLiteral(" Dodaj nową pozycję do wydatków")
                                       : QStringLiteral(" Dodaj nową pozycję do przychodów"),
                               this));

    auto* pola = new QFormLayout;
    pola->setContentsMargins(12, 8, 12, 0);
    pola->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // DodajPoleKwoty adds its own labelled row with the currency sign. The validator is attached
    // later in Wczytaj, because its limits come from TDaneWpisu.
    e_Kwota = DodajPoleKwoty(pola, this);

    cb_Kategoria = new QComboBox(this);
    cb_Kategoria->setMaxVisibleItems(15);
    btn_DodajKategorie = new QToolButton(this);
    btn_DodajKategorie->setText(QStringLiteral("+"));
    btn_DodajKategorie->setToolTip(wydatek ? QStringLiteral("Dodaj nową kategorię wydatków")
                                           : QStringLiteral("Dodaj nową kategorię przychodów"));
    auto* wierszKategorii = new QHBoxLayout;
    wierszKategorii->addWidget(cb_Kategoria, 1);
    wierszKategorii->addWidget(btn_DodajKategorie);
    auto* lKategoria = new QLabel(wydatek ? QStringLiteral("&Na co:") : QStringLiteral("Tytuł p&rzychodu:"), this);
    lKategoria->setBuddy(cb_Kategoria);
    pola->addRow(lKategoria, wierszKategorii);

    cb_Oszczednosc = new QComboBox(this);
    cb_Oszczednosc->setMaxVisibleItems(15);
    auto* lOszczednosc =
        new QLabel(wydatek ? QStringLiteral("&Czym zapłacono:") : QStringLiteral("&Na co wpłacono:"), this);
    lOszczednosc->setBuddy(cb_Oszczednosc);
    pola->addRow(lOszczednosc, cb_Oszczednosc);
    lbl_StanOszczednosci = new QLabel(this);
    // A row with no label under the savings list; OdswiezStan fills its text.
    pola->addRow(QString(), lbl_StanOszczednosci);

    dt_Kiedy = new TDataICzas(this);
    auto* lKiedy = new QLabel(QStringLiteral("Ki&edy:"), this);
    // The buddy is the date part, so the Alt+E mnemonic moves focus to the date picker, not the
    // time picker.
    lKiedy->setBuddy(dt_Kiedy->Data());
    pola->addRow(lKiedy, dt_Kiedy);

    cb_Osoba = new QComboBox(this);
    auto* lKto = new QLabel(QStringLiteral("K&to:"), this);
    lKto->setBuddy(cb_Osoba);
    pola->addRow(lKto, cb_Osoba);

    cb_Komentarz = new QComboBox(this);
    cb_Komentarz->setEditable(true);
    // NoInsert keeps typed comments out of the drop-down list; Dane reads the typed text through
    // currentText.
    cb_Komentarz->setInsertPolicy(QComboBox::NoInsert);
    cb_Komentarz->lineEdit()->setMaxLength(256);
    // The validator removes forbidden characters as they are typed and, because of the true flag,
    // turns a lowercase first letter into a capital.
    cb_Komentarz->lineEdit()->setValidator(new TWalidatorTekstu(true, cb_Komentarz));
    cb_Komentarz->setMinimumContentsLength(30);
    cb_Komentarz->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* lKomentarz = new QLabel(QStringLiteral("Ko&mentarz:"), this);
    lKomentarz->setBuddy(cb_Komentarz);
    pola->addRow(lKomentarz, cb_Komentarz);

    // For incomes e_Zalacznik keeps its nullptr default, so each later use of it checks for null
    // first.
    if (wydatek) {
        e_Zalacznik = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Plik, this);
        e_Zalacznik->UstawFiltr(QStringLiteral("Dowolny plik (*.*);;PDF (*.pdf);;Rysunki (*.bmp *.jpg *.png *.gif *.jpeg "
                                               "*.tiff);;Dokumenty (*.doc *.docx *.xls *.xlsx *.rtf *.txt)"));
        e_Zalacznik->UstawTytulDialogu(QStringLiteral("Wybierz załącznik"));
        e_Zalacznik->UstawIkone(QStringLiteral("zalacznik"));
        e_Zalacznik->setToolTip(
            QStringLiteral("Załącznik powiązany z danym wydatkiem.\nWyczyść to pole tekstowe aby usunąć załącznik."));
        auto* lZalacznik = new QLabel(QStringLiteral("&Załącznik:"), this);
        lZalacznik->setBuddy(e_Zalacznik->Edytor());
        pola->addRow(lZalacznik, e_Zalacznik);
    }
    glowny->addLayout(pola);

    auto* pudelka = new QVBoxLayout;
    pudelka->setContentsMargins(12, 4, 12, 0);
    chk_PrzeniesKwote = new QCheckBox(
        wydatek ? QStringLiteral("A&utomatycznie odejmij wpisaną kwotę z wybranego typu oszczędności (pole Czym "
                                 "zapłacono)")
                : QStringLiteral("A&utomatycznie dodaj wpisaną kwotę do wybranego typu oszczędności (pole Na co "
                                 "wpłacono)"),
        this);
    chk_Zapisz = new QCheckBox(wydatek ? QStringLiteral("Automatyczn&ie zapisz tabelę Wydatki po dodaniu")
                                       : QStringLiteral("Automatyc&znie zapisz tabelę Przychody po dodaniu"),
                               this);
    lbl_Pamietaj = new QLabel(wydatek ? QStringLiteral("Pamiętaj o zapisaniu tabel Wydatki i Oszczędności")
                                      : QStringLiteral("Pamiętaj o zapisaniu tabel Przychody i Oszczędności"),
                              this);
    lbl_Pamietaj->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    pudelka->addWidget(chk_PrzeniesKwote);
    pudelka->addWidget(chk_Zapisz);
    pudelka->addWidget(lbl_Pamietaj);
    glowny->addLayout(pudelka);

    auto* przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(12, 8, 12, 0);
    przyciski->addStretch(1);
    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setDefault(true);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    przyciski->addWidget(btn_OK);
    przyciski->addWidget(btn_Anuluj);
    glowny->addLayout(przyciski);

    connect(btn_OK, &QPushButton::clicked, this, &TFormDodajWpis::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &TFormDodajWpis::reject);
    connect(e_Kwota, &QLineEdit::textChanged, this, &TFormDodajWpis::OdswiezOK);
    // Enter in the amount moves on to the next field.
    connect(e_Kwota, &QLineEdit::returnPressed, this, [this] { cb_Kategoria->setFocus(); });
    connect(cb_Kategoria, &QComboBox::currentIndexChanged, this, &TFormDodajWpis::OdswiezOK);
    connect(cb_Osoba, &QComboBox::currentIndexChanged, this, &TFormDodajWpis::OdswiezOK);
    // The balance label is refreshed before OK is re-evaluated, so both follow the newly chosen
    // savings row.
    connect(cb_Oszczednosc, &QComboBox::currentIndexChanged, this, [this] {
        OdswiezStan();
        OdswiezOK();
    });
    // Enter in the comment field submits only when OK is enabled, and even then accept still
    // checks the amount.
    connect(cb_Komentarz->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (btn_OK->isEnabled()) btn_OK->click();
    });
    if (e_Zalacznik) connect(e_Zalacznik, &TEdytorSciezki::ZmienionoTekst, this, &TFormDodajWpis::OdswiezOK);
    // The red reminder shows only when the amount is moved to savings but the table is not saved
    // automatically. For example, transfer ticked and save unticked shows it, and both ticked
    // hides it.
    auto pamietaj = [this] { lbl_Pamietaj->setVisible(chk_PrzeniesKwote->isChecked() && !chk_Zapisz->isChecked()); };
    connect(chk_PrzeniesKwote, &QCheckBox::toggled, this, pamietaj);
    connect(chk_Zapisz, &QCheckBox::toggled, this, pamietaj);
    connect(btn_DodajKategorie, &QToolButton::clicked, this, &TFormDodajWpis::KliknietoDodajKategorie);

    // Tab order top to bottom.
    QWidget* kolejnosc[] = {e_Kwota,          cb_Kategoria, btn_DodajKategorie, cb_Oszczednosc,
                            dt_Kiedy->Data(), dt_Kiedy->Czas(), cb_Osoba,       cb_Komentarz};
    // Links each neighbouring pair, so the eight widgets give seven setTabOrder calls.
    for (size_t i = 1; i < std::size(kolejnosc); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    // The attachment editor and its choose button join the tab chain after the comment only when
    // they exist, that is, for expenses.
    QWidget* ostatni = cb_Komentarz;
    if (e_Zalacznik) {
        setTabOrder(ostatni, e_Zalacznik->Edytor());
        setTabOrder(e_Zalacznik->Edytor(), e_Zalacznik->PrzyciskWybierz());
        ostatni = e_Zalacznik->PrzyciskWybierz();
    }
    setTabOrder(ostatni, chk_PrzeniesKwote);
    setTabOrder(chk_PrzeniesKwote, chk_Zapisz);
    setTabOrder(chk_Zapisz, btn_OK);
    setTabOrder(btn_OK, btn_Anuluj);
    // toggled and textChanged fire only on a change, so the reminder and OK state are set once
    // here by hand.
    pamietaj();
    OdswiezOK();
}

void TFormDodajWpis::Wczytaj(const TDaneWpisu& d) {
    // A new validator is created on each load and owned by e_Kwota. With a minimum of 0 it rejects
    // a leading minus.
    e_Kwota->setValidator(new TWalidatorKwoty(0, d.maksWartosc, d.maksDlugoscKwoty, e_Kwota));
    // A limit of 0 or below means no limit and maps to 32767.
    e_Kwota->setMaxLength(d.maksDlugoscKwoty > 0 ? d.maksDlugoscKwoty : 32767);
    e_Kwota->setText(d.kwota);
    cb_Kategoria->clear();
    cb_Kategoria->addItems(d.kategorie);
    // An empty kategoria selects the first item, or nothing if the list is empty. A name that is
    // not in the list makes findText return -1, which leaves nothing selected and keeps OK
    // disabled.
    cb_Kategoria->setCurrentIndex(d.kategoria.isEmpty() ? (d.kategorie.isEmpty() ? -1 : 0)
                                                        : cb_Kategoria->findText(d.kategoria));
    fOszczednosci = d.oszczednosci;
    cb_Oszczednosc->clear();
    // Column 1 of each savings row is the name shown in the list; column 2 holds the balance that
    // OdswiezStan reads.
    for (const TWierszOszczednosci& w : fOszczednosci) cb_Oszczednosc->addItem(w[1]);
    // The index is clamped to the rows: with 3 rows, 7 becomes 2 and -1 becomes 0, so "none" still
    // selects the first row whenever rows exist.
    cb_Oszczednosc->setCurrentIndex(fOszczednosci.empty() ? -1 : std::clamp(d.oszczednosc, 0, int(fOszczednosci.size()) - 1));
    cb_Osoba->clear();
    cb_Osoba->addItems(d.osoby);
    cb_Osoba->setCurrentIndex(d.osoba.isEmpty() ? (d.osoby.isEmpty() ? -1 : 0) : cb_Osoba->findText(d.osoba));
    dt_Kiedy->Ustaw(d.kiedy);
    cb_Komentarz->clear();
    cb_Komentarz->addItems(d.komentarze);
    // The index is reset to -1 first so that no list item replaces the text; setEditText then
    // shows the given comment.
    cb_Komentarz->setCurrentIndex(-1);
    cb_Komentarz->setEditText(d.komentarz);
    // Each load creates a fresh completer over the earlier comments that matches regardless of
    // case.
    auto* podpowiedzi = new QCompleter(d.komentarze, cb_Komentarz);
    podpowiedzi->setCaseSensitivity(Qt::CaseInsensitive);
    cb_Komentarz->setCompleter(podpowiedzi);
    fFolderZalacznikow = d.folderZalacznikow;
    if (e_Zalacznik) {
        e_Zalacznik->UstawFolderPoczatkowy(d.folderZalacznikow);
        e_Zalacznik->UstawTekst(d.zalacznik);
    }
    chk_PrzeniesKwote->setChecked(d.przeniesKwote);
    chk_Zapisz->setChecked(d.zapiszOdRazu);
    // A last refresh so the label and OK reflect the complete load, including the amount and
    // attachment.
    OdswiezStan();
    OdswiezOK();
}

// The lists are read back from the combos, not from the loaded data, so a category added with "+"
// is returned too.
TDaneWpisu TFormDodajWpis::Dane() const {
    TDaneWpisu d;
    d.kwota = e_Kwota->text();
    for (int i = 0; i < cb_Kategoria->count(); ++i) d.kategorie << cb_Kategoria->itemText(i);
    d.kategoria = cb_Kategoria->currentText();
    d.oszczednosci = fOszczednosci;
    d.oszczednosc = cb_Oszczednosc->currentIndex();
    for (int i = 0; i < cb_Osoba->count(); ++i) d.osoby << cb_Osoba->itemText(i);
    d.osoba = cb_Osoba->currentText();
    d.kiedy = dt_Kiedy->Chwila();
    // The text is cleaned again and cut to 256 characters, because text picked from the list or
    // set with setEditText never went through the validator.
    d.komentarz = OczyscTekst(cb_Komentarz->currentText()).left(256);
    // Incomes have no attachment editor, so they always return an empty path.
    d.zalacznik = e_Zalacznik ? e_Zalacznik->Tekst().trimmed() : QString();
    d.folderZalacznikow = fFolderZalacznikow;
    d.przeniesKwote = chk_PrzeniesKwote->isChecked();
    d.zapiszOdRazu = chk_Zapisz->isChecked();
    return d;
}

// Sets the label under the savings list to the balance of the chosen row.
void TFormDodajWpis::OdswiezStan() {
    const int i = cb_Oszczednosc->currentIndex();
    // When no row is chosen, only the label's prefix is shown.
    if (i < 0 || i >= int(fOszczednosci.size())) {
        lbl_StanOszczednosci->setText(QStringLiteral("Aktualny stan wybranych oszczędności: "));
        return;
    }
    // Reads the balance from column 2 of the chosen row.
    const double stan = TekstNaLiczbe(fOszczednosci[size_t(i)][2]);
    // For an income, a balance of zero is shown as the fixed text "0.0 zł"; every other case is
    // formatted by FormatujKwote.
    if (!fWydatek && stan == 0.0)
        lbl_StanOszczednosci->setText(QStringLiteral("Aktualny stan wybranych oszczędności: 0.0 zł"));
    else
        lbl_StanOszczednosci->setText(QStringLiteral("Aktualny stan wybranych oszczędności: ") + FormatujKwote(stan));
}

// OK needs a non-blank amount and a selection in all three lists. Whether the amount parses is
// left to accept.
void TFormDodajWpis::OdswiezOK() {
    bool ok = !e_Kwota->text().trimmed().isEmpty() && cb_Kategoria->currentIndex() >= 0 &&
              cb_Oszczednosc->currentIndex() >= 0 && cb_Osoba->currentIndex() >= 0;
    // An empty attachment is allowed; a path that is filled in must name an existing file.
    if (ok && e_Zalacznik && !e_Zalacznik->Tekst().trimmed().isEmpty())
        ok = QFileInfo(e_Zalacznik->Tekst().trimmed()).isFile();
    btn_OK->setEnabled(ok);
}

// Does nothing when no callback is set or the callback returns an empty string. The callback is
// told which category table applies.
void TFormDodajWpis::KliknietoDodajKategorie() {
    if (!DodajKategorie) return;
    const QString nowa = DodajKategorie(fWydatek ? Kategorie_Wydatki : Kategorie_Przychody);
    if (nowa.isEmpty()) return;
    // A name already in the list is not added twice but is still selected.
    if (cb_Kategoria->findText(nowa) < 0) cb_Kategoria->addItem(nowa);
    cb_Kategoria->setCurrentIndex(cb_Kategoria->findText(nowa));
}

void TFormDodajWpis::accept() {
    // Enter can reach accept without clicking OK, so a disabled OK also blocks accept here.
    if (!btn_OK->isEnabled()) return;
    double v = 0;
    // The validator leaves partial input such as a lone separator as Intermediate. That text is
    // non-blank and enables OK, so this parse is the last check before closing.
    if (!GridFormat::CzytajLiczbe(e_Kwota->text().trimmed(), v)) {
        PokazBlad(QStringLiteral("Podano nieprawidłową kwotę !!!"));
        e_Kwota->setFocus();
        return;
    }
    QDialog::accept();
}
