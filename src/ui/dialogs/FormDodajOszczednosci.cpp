/*
 * Builds two add dialogs from shared FormDodaj helpers: one for a savings entry and one for a
 * person. Each is filled by Wczytaj from its value object and read back by Dane. OdswiezOK keeps
 * OK enabled only while the required input is present. In the savings dialog, the chosen category
 * drives the rest: ZmienionoRodzaj shows its pay and debt flags and refills the type list.
 * accept() parses the amount before closing. Wczytaj also installs the amount validator from the
 * value object's limits.
 */
#include "ui/dialogs/FormDodajOszczednosci.h"

#include "util/StaleProgramu.h"
#include "ui/dialogs/FormDodajWspolne.h"
#include "ui/grid/GridFormat.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormDodaj;

namespace {

// Shown as the only, disabled, entry of the type box for categories without a debt character. Dane
// reports an empty type instead of this text.
const QString kBezDlugu = QStringLiteral("(oszczędność nie ma charakteru długu)");

// OK is made the default, so Enter in a field with no handler of its own accepts.
QPushButton* PrzyciskOK(QWidget* rodzic) {
    auto* p = new QPushButton(QStringLiteral("&OK"), rodzic);
    p->setDefault(true);
    return p;
}

// The stretch pushes both buttons to the right edge.
QHBoxLayout* WierszPrzyciskow(QPushButton* ok, QPushButton* anuluj) {
    auto* przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(12, 8, 12, 0);
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    return przyciski;
}

}  // namespace

// ---- savings ------------------------------------------------------------------------------------

TFormDodajOszczednosci::TFormDodajOszczednosci(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Dodaj pozycję do tabeli Oszczędności"));
    setObjectName(QStringLiteral("TFormDodajOszczednosci"));
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    glowny->addWidget(Naglowek(QStringLiteral(" Dodaj nową pozycję do oszczędności"), this));

    auto* pola = new QFormLayout;
    pola->setContentsMargins(12, 8, 12, 0);
    pola->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    cb_Rodzaj = new QComboBox(this);
    cb_Rodzaj->setMaxVisibleItems(15);
    auto* lRodzaj = new QLabel(QStringLiteral("&Rodzaj oszczędności:"), this);
    lRodzaj->setBuddy(cb_Rodzaj);
    pola->addRow(lRodzaj, cb_Rodzaj);
    lbl_MoznaZaplacic = new QLabel(this);
    lbl_CharakterDlugu = new QLabel(this);
    auto* opisy = new QHBoxLayout;
    opisy->addWidget(lbl_MoznaZaplacic);
    opisy->addSpacing(16);
    opisy->addWidget(lbl_CharakterDlugu);
    opisy->addStretch(1);
    // An unlabelled row showing the selected category's pay and debt flags.
    pola->addRow(QString(), opisy);

    cb_Typ = new QComboBox(this);
    cb_Typ->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* lTyp = new QLabel(QStringLiteral("&Typ oszczędności:"), this);
    lTyp->setBuddy(cb_Typ);
    pola->addRow(lTyp, cb_Typ);

    e_Kwota = DodajPoleKwoty(pola, this);
    chk_Zero = new QCheckBox(QStringLiteral("Stan dodawanej oszczędność to ") + FormatujKwote(0, 0), this);
    pola->addRow(QString(), chk_Zero);

    dt_Kiedy = new TDataICzas(this);
    auto* lKiedy = new QLabel(QStringLiteral("Ki&edy:"), this);
    lKiedy->setBuddy(dt_Kiedy->Data());
    pola->addRow(lKiedy, dt_Kiedy);

    e_Komentarz = new QLineEdit(this);
    e_Komentarz->setMaxLength(256);
    e_Komentarz->setValidator(new TWalidatorTekstu(false, e_Komentarz));
    auto* lKomentarz = new QLabel(QStringLiteral("Ko&mentarz:"), this);
    lKomentarz->setBuddy(e_Komentarz);
    pola->addRow(lKomentarz, e_Komentarz);
    glowny->addLayout(pola);

    auto* warto = new QGroupBox(QStringLiteral("Warto zobaczyć:"), this);
    auto* linki = new QHBoxLayout(warto);
    // Each pair is a caption and a path appended to Program::StronaZestawien. The labels open the
    // link in the system browser.
    const std::pair<const char*, const char*> adresy[] = {
        {"Konta osobiste", "konta-osobiste/"},
        {"Konta oszczędnościowe", "konta-oszczednosciowe/"},
        {"Lokaty", "lokaty/"},
        {"Kredyty gotówkowe", "kredyty-gotowkowe/"},
        {"Kredyty hipoteczne", "kredyty-hipoteczne/"},
    };
    for (const auto& [tytul, adres] : adresy) {
        auto* l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(Program::StronaZestawien + QString::fromUtf8(adres), QString::fromUtf8(tytul)),
                             warto);
        l->setOpenExternalLinks(true);
        linki->addWidget(l);
    }
    auto* ramkaLinkow = new QVBoxLayout;
    ramkaLinkow->setContentsMargins(12, 8, 12, 0);
    ramkaLinkow->addWidget(warto);
    glowny->addLayout(ramkaLinkow);

    btn_OK = PrzyciskOK(this);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    glowny->addLayout(WierszPrzyciskow(btn_OK, btn_Anuluj));

    // Connected to the overridden accept, so the amount check runs before the dialog closes.
    connect(btn_OK, &QPushButton::clicked, this, &TFormDodajOszczednosci::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &TFormDodajOszczednosci::reject);
    connect(cb_Rodzaj, &QComboBox::currentIndexChanged, this, &TFormDodajOszczednosci::ZmienionoRodzaj);
    connect(cb_Typ, &QComboBox::currentIndexChanged, this, &TFormDodajOszczednosci::OdswiezOK);
    connect(e_Kwota, &QLineEdit::textChanged, this, &TFormDodajOszczednosci::OdswiezOK);
    // Enter in the amount field moves on to the zero box instead of submitting the dialog.
    connect(e_Kwota, &QLineEdit::returnPressed, this, [this] { chk_Zero->setFocus(); });
    // A zero balance disables the amount field, and OdswiezOK then stops requiring an amount or a
    // type.
    connect(chk_Zero, &QCheckBox::toggled, this, [this](bool zero) {
        e_Kwota->setEnabled(!zero);
        OdswiezOK();
    });
    // Enter in the comment submits only when OK is enabled.
    connect(e_Komentarz, &QLineEdit::returnPressed, this, [this] {
        if (btn_OK->isEnabled()) btn_OK->click();
    });
    QWidget* kolejnosc[] = {cb_Rodzaj, cb_Typ, e_Kwota, chk_Zero, dt_Kiedy->Data(), dt_Kiedy->Czas(),
                            e_Komentarz, btn_OK, btn_Anuluj};
    // Chains each widget to the next, giving the Tab order in the array.
    for (size_t i = 1; i < std::size(kolejnosc); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
    // With no categories yet, both flags read NIE, the placeholder type is shown and OK stays
    // disabled because no category is selected.
    ZmienionoRodzaj();
}

void TFormDodajOszczednosci::Wczytaj(const TDaneOszczednosci& d) {
    // A new validator is installed on each load. With the defaults, amounts must lie within
    // ±999999999.99 and be at most 15 characters long.
    e_Kwota->setValidator(new TWalidatorKwoty(-d.maksWartosc, d.maksWartosc, d.maksDlugoscKwoty, e_Kwota));
    // A non-positive length limit falls back to 32767, QLineEdit's default maximum.
    e_Kwota->setMaxLength(d.maksDlugoscKwoty > 0 ? d.maksDlugoscKwoty : 32767);
    fKategorie = d.kategorie;
    fTypy = d.typy;
    // Blocks currentIndexChanged while the list is rebuilt, so ZmienionoRodzaj does not run
    // against a half-filled box.
    const QSignalBlocker blokada(cb_Rodzaj);
    cb_Rodzaj->clear();
    for (const auto& k : fKategorie) cb_Rodzaj->addItem(k.opis);
    // An empty category selects the first entry, or none when the list is empty. A name not in the
    // list also selects none, because findText returns -1.
    cb_Rodzaj->setCurrentIndex(d.kategoria.isEmpty() ? (fKategorie.isEmpty() ? -1 : 0) : cb_Rodzaj->findText(d.kategoria));
    e_Kwota->setText(d.kwota);
    chk_Zero->setChecked(d.zero);
    dt_Kiedy->Ustaw(d.kiedy);
    e_Komentarz->setText(d.komentarz);
    // Called directly because the blocker is still in scope. It rebuilds the type list for the
    // selected category.
    ZmienionoRodzaj();
    // A stored type is restored only for debt-character categories, since only they list real
    // types. A type not in the list leaves no selection.
    if (!d.typ.isEmpty() && cb_Typ->isEnabled()) cb_Typ->setCurrentIndex(cb_Typ->findText(d.typ));
    OdswiezOK();
}

TDaneOszczednosci TFormDodajOszczednosci::Dane() const {
    TDaneOszczednosci d;
    d.kategorie = fKategorie;
    d.kategoria = cb_Rodzaj->currentText();
    d.typy = fTypy;
    // The disabled placeholder is never reported as a type.
    d.typ = cb_Typ->isEnabled() ? cb_Typ->currentText() : QString();
    d.kwota = e_Kwota->text();
    d.zero = chk_Zero->isChecked();
    d.kiedy = dt_Kiedy->Chwila();
    // The comment is cleaned and cut to the field's 256-character limit.
    d.komentarz = OczyscTekst(e_Komentarz->text()).left(256);
    return d;
}

void TFormDodajOszczednosci::ZmienionoRodzaj() {
    const int i = cb_Rodzaj->currentIndex();
    // Covers index -1 and any index beyond the stored categories. Both flags are then false.
    const bool jest = i >= 0 && i < fKategorie.size();
    const bool placi = jest && fKategorie[i].moznaZaplacic;
    const bool dlug = jest && fKategorie[i].charakterDlugu;
    lbl_MoznaZaplacic->setText(placi ? QStringLiteral("Możliwość zapłaty: TAK") : QStringLiteral("Możliwość zapłaty: NIE"));
    lbl_CharakterDlugu->setText(dlug ? QStringLiteral("Charakter długu: TAK") : QStringLiteral("Charakter długu: NIE"));
    const QSignalBlocker blokada(cb_Typ);
    cb_Typ->clear();
    // Debt categories start with no type selected, so the user must choose one before OK is
    // enabled, unless the balance is zero.
    if (dlug) {
        cb_Typ->addItems(fTypy);
        cb_Typ->setCurrentIndex(-1);
        cb_Typ->setEnabled(true);
    } else {
        // Other categories get the placeholder at index 0, so their non-empty current text
        // satisfies OdswiezOK.
        cb_Typ->addItem(kBezDlugu);
        cb_Typ->setCurrentIndex(0);
        cb_Typ->setEnabled(false);
    }
    // Wide enough for the longest label.
    int szerokosc = 0;
    // Only the real type labels are measured, not the placeholder. The extra 40 pixels leave room
    // beyond the text.
    const QFontMetrics fm(cb_Typ->font());
    for (const QString& t : fTypy) szerokosc = std::max(szerokosc, fm.horizontalAdvance(t));
    cb_Typ->setMinimumWidth(szerokosc + 40);
    OdswiezOK();
}

void TFormDodajOszczednosci::OdswiezOK() {
    // A category is always required. With the zero box checked nothing else is needed. Otherwise
    // the trimmed amount and the type text must both be non-empty. For example, a debt category
    // with amount "100" but no type keeps OK disabled.
    const bool kategoria = cb_Rodzaj->currentIndex() >= 0;
    bool ok = kategoria;
    if (!chk_Zero->isChecked()) ok = kategoria && !e_Kwota->text().trimmed().isEmpty() && !cb_Typ->currentText().isEmpty();
    btn_OK->setEnabled(ok);
}

void TFormDodajOszczednosci::accept() {
    // Guards paths into accept that bypass the disabled button, such as direct calls.
    if (!btn_OK->isEnabled()) return;
    double v = 0;
    // A zero balance skips parsing. Otherwise an amount that GridFormat::CzytajLiczbe cannot read
    // keeps the dialog open, with focus on the amount field.
    if (!chk_Zero->isChecked() && !GridFormat::CzytajLiczbe(e_Kwota->text().trimmed(), v)) {
        PokazBlad(QStringLiteral("Podano nieprawidłową kwotę !!!"));
        e_Kwota->setFocus();
        return;
    }
    QDialog::accept();
}

// ---- persons ------------------------------------------------------------------------------------

TFormDodajOsoby::TFormDodajOsoby(QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Dodaj pozycję do tabeli Osoby"));
    setObjectName(QStringLiteral("TFormDodajOsoby"));
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    glowny->addWidget(Naglowek(QStringLiteral(" Dodaj nową osobę"), this));
    auto* pola = new QFormLayout;
    pola->setContentsMargins(12, 8, 12, 0);
    pola->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Creates each person field with a 200-character limit and a minimum width, labels it with a
    // buddy, and re-runs OdswiezOK on every edit.
    auto pole = [&](const QString& etykieta) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(200);
        e->setMinimumWidth(260);
        e->setValidator(new TWalidatorTekstu(false, e));
        auto* l = new QLabel(etykieta, this);
        l->setBuddy(e);
        pola->addRow(l, e);
        connect(e, &QLineEdit::textChanged, this, &TFormDodajOsoby::OdswiezOK);
        return e;
    };
    e_Imie = pole(QStringLiteral("&Imię:"));
    e_Nazwisko = pole(QStringLiteral("&Nazwisko:"));
    e_Pseudonim = pole(QStringLiteral("&Pseudonim:"));
    e_Adres = pole(QStringLiteral("&Adres:"));
    e_Telefon = pole(QStringLiteral("&Telefon:"));
    glowny->addLayout(pola);
    btn_OK = PrzyciskOK(this);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    glowny->addLayout(WierszPrzyciskow(btn_OK, btn_Anuluj));
    // The click is ignored while OK is disabled.
    connect(btn_OK, &QPushButton::clicked, this, [this] {
        if (btn_OK->isEnabled()) accept();
    });
    connect(btn_Anuluj, &QPushButton::clicked, this, &TFormDodajOsoby::reject);
    // All fields start empty, so OK starts disabled.
    OdswiezOK();
}

void TFormDodajOsoby::Wczytaj(const TDaneOsoby& d) {
    e_Imie->setText(d.imie);
    e_Nazwisko->setText(d.nazwisko);
    e_Pseudonim->setText(d.pseudonim);
    e_Adres->setText(d.adres);
    e_Telefon->setText(d.telefon);
    // Refreshes OK explicitly, because setText emits no change signal when a field's text stays
    // the same.
    OdswiezOK();
}

TDaneOsoby TFormDodajOsoby::Dane() const {
    // Values are listed in the declaration order of the TDaneOsoby fields.
    return {e_Imie->text(), e_Nazwisko->text(), e_Pseudonim->text(), e_Adres->text(), e_Telefon->text()};
}

void TFormDodajOsoby::OdswiezOK() {
    // Only first name and surname are required. Nickname, address and phone may stay empty.
    btn_OK->setEnabled(!e_Imie->text().isEmpty() && !e_Nazwisko->text().isEmpty());
}
