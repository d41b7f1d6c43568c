// The planner add-on's windows.

#include "FormPlaner.h"

#include "WygladDodatku.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/Plany.h"
#include "ui/window/Modalne.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Overdue text is dark red, done plans grey; rows get a light red background for expenses and a
// light green one for incomes.
const QColor kZalegly(0xC0, 0x00, 0x00);
const QColor kWykonany(0x80, 0x80, 0x80);
const QColor kTloWydatku(0xFF, 0xEC, 0xE9);
const QColor kTloPrzychodu(0xEF, 0xFF, 0xE0);

// Visible categories of the kind, plus the one given (a plan may use a hidden one).
template <class L>
void DodajKategorie(QComboBox* cb, const L& lista, int zawsze) {
    // A category is listed when it is neither hidden nor Usunieto, or when its id equals `zawsze`,
    // so a plan's hidden category stays selectable; -1 matches none. The description is the text
    // and the id the item data.
    for (const auto& k : lista)
        if ((!k->Usuniety() && k->Zmiany() != Usunieto) || k->Id() == zawsze) cb->addItem(k->Opis(), k->Id());
}

}  // namespace

// ---- one plan -----------------------------------------------------------------------------------

TFormPlan::TFormPlan(TProjektDB& baza, QWidget* rodzic) : QDialog(rodzic), fBaza(baza) {
    setObjectName(QStringLiteral("FormPlan"));
    setWindowTitle(QStringLiteral("Planowana płatność"));
    setModal(true);
    e_Nazwa = new QLineEdit(this);
    e_Nazwa->setMaxLength(100);
    cb_Typ = new QComboBox(this);
    // Index 0 is an expense and index 1 an income, matching TypPlanu 0 and 1.
    cb_Typ->addItems({QStringLiteral("Wydatek"), QStringLiteral("Przychód")});
    cb_Kategoria = new QComboBox(this);
    e_Kwota = new QLineEdit(this);
    e_Kwota->setAlignment(Qt::AlignRight);
    e_Data = new QDateTimeEdit(this);
    e_Data->setCalendarPopup(true);
    e_Data->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm"));
    e_Komentarz = new QPlainTextEdit(this);
    e_Komentarz->setFixedHeight(60);
    cb_Wykonany = new QCheckBox(QStringLiteral("Płatność wykonana"), this);

    auto* forma = new QFormLayout;
    forma->addRow(QStringLiteral("Nazwa:"), e_Nazwa);
    forma->addRow(QStringLiteral("Rodzaj:"), cb_Typ);
    forma->addRow(QStringLiteral("Kategoria:"), cb_Kategoria);
    forma->addRow(QStringLiteral("Kwota:"), e_Kwota);
    forma->addRow(QStringLiteral("Data:"), e_Data);
    forma->addRow(QStringLiteral("Komentarz:"), e_Komentarz);
    forma->addRow(QString(), cb_Wykonany);

    auto* przyciski = new QDialogButtonBox(this);
    btn_OK = przyciski->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    // OK goes through the overridden accept, which validates before closing.
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Switching the kind refills the categories with -1, so the first category of the new kind is
    // selected.
    connect(cb_Typ, &QComboBox::currentIndexChanged, this, [this](int typ) { WypelnijKategorie(typ, -1); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NaglowekDodatku(QStringLiteral("Planowana płatność"), this));
    uklad->addLayout(forma);
    uklad->addWidget(przyciski);
    resize(420, sizeHint().height());
    // Starts as an empty expense dated now; editing then calls Wczytaj again with the plan's data.
    Wczytaj(TDanePlanu{QString(), 0, -1, 0.0, TDateTime::Teraz(), QString(), false});
}

void TFormPlan::WypelnijKategorie(int typ, int idKategorii) {
    cb_Kategoria->clear();
    TKolekcjeDanych& k = *fBaza.Kolekcje();
    if (typ == 1) DodajKategorie(cb_Kategoria, k.KategoriePrzychody(), idKategorii);
    else DodajKategorie(cb_Kategoria, k.KategorieWydatki(), idKategorii);
    // Selects the given category or the first one; when the kind has no categories the box stays
    // empty and Odczytaj reports the missing category.
    const int i = cb_Kategoria->findData(idKategorii);
    cb_Kategoria->setCurrentIndex(i >= 0 ? i : 0);
}

void TFormPlan::Wczytaj(const TDanePlanu& d) {
    e_Nazwa->setText(d.Nazwa);
    {
        // Blocked so setting the kind does not trigger the refill with -1, which would lose
        // d.IdKategorii; the list is filled explicitly below. Any TypPlanu other than 1 is shown
        // as an expense.
        const QSignalBlocker b(cb_Typ);
        cb_Typ->setCurrentIndex(d.TypPlanu == 1 ? 1 : 0);
    }
    WypelnijKategorie(d.TypPlanu == 1 ? 1 : 0, d.IdKategorii);
    e_Kwota->setText(FormatujLiczbe(d.Kwota));
    e_Data->setDateTime(d.Data.NaQDateTime());
    e_Komentarz->setPlainText(d.Komentarz);
    cb_Wykonany->setChecked(d.Wykonany);
}

bool TFormPlan::Odczytaj(TDanePlanu& d, QString& blad) const {
    const QString nazwa = OczyscNazwe(e_Nazwa->text().trimmed());
    if (nazwa.isEmpty()) {
        blad = QStringLiteral("Wpisz nazwę planowanej płatności.");
        return false;
    }
    if (cb_Kategoria->currentIndex() < 0) {
        blad = QStringLiteral("Wybierz kategorię planowanej płatności.");
        return false;
    }
    QString tekstKwoty = e_Kwota->text().trimmed();
    // Spaces and no-break spaces are removed, so "1 500" parses as 1500.
    tekstKwoty.remove(QLatin1Char(' ')).remove(QChar(0x00A0));  // thousands separators
    const double kwota = WygladaNaLiczbe(tekstKwoty) ? Zaokraglij(TekstNaLiczbe(tekstKwoty)) : -1.0;
    // Written as a negation so zero, negatives, text that is not a number (mapped to -1) and NaN
    // are all rejected; "0" fails here.
    if (!(kwota > 0.0)) {
        blad = QStringLiteral("Kwota planowanej płatności musi być liczbą większą od zera.");
        return false;
    }
    d.Nazwa = nazwa;
    d.TypPlanu = cb_Typ->currentIndex() == 1 ? 1 : 0;
    d.IdKategorii = cb_Kategoria->currentData().toInt();
    d.Kwota = kwota;
    d.Data = TDateTime::Z(e_Data->dateTime());
    d.Komentarz = UsunZnakiSpecjalne(e_Komentarz->toPlainText().trimmed());
    d.Wykonany = cb_Wykonany->isChecked();
    return true;
}

void TFormPlan::accept() {
    TDanePlanu d;
    QString blad;
    // The dialog stays open with the reason; the caller reads the values again with Odczytaj after
    // acceptance.
    if (!Odczytaj(d, blad)) {
        PokazUwage(QStringLiteral("Nie można zapisać planowanej płatności !!!\r") + blad);
        return;
    }
    QDialog::accept();
}

// ---- the planner --------------------------------------------------------------------------------

TFormPlaner::TFormPlaner(TProjektDB& baza, QWidget* rodzic) : QDialog(rodzic), fBaza(baza) {
    setObjectName(QStringLiteral("FormPlaner"));
    setWindowTitle(QStringLiteral("Planer - planowane płatności"));
    setModal(true);

    // Seven columns; column 0 carries the plan id in Qt::UserRole, used to find the selected plan.
    grid_Plany = new QTableWidget(0, 7, this);
    grid_Plany->setObjectName(QStringLiteral("grid_Plany"));
    grid_Plany->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Rodzaj"), QStringLiteral("Kategoria"),
                                           QStringLiteral("Kwota"), QStringLiteral("Data"), QStringLiteral("Komentarz"),
                                           QStringLiteral("Stan")});
    // The table is read-only; changes go through TFormPlan.
    grid_Plany->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_Plany->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_Plany->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_Plany->verticalHeader()->setVisible(false);
    grid_Plany->horizontalHeader()->setStretchLastSection(true);
    grid_Plany->setAlternatingRowColors(false);

    cb_PokazWykonane = new QCheckBox(QStringLiteral("Pokazuj wykonane płatności"), this);
    cb_PokazWykonane->setChecked(true);
    lbl_Podsumowanie = new QLabel(this);

    btn_Dodaj = new QPushButton(QStringLiteral("&Dodaj"), this);
    btn_Dodaj->setToolTip(QStringLiteral("Zaplanuj nowy wydatek lub przychód"));
    btn_Edytuj = new QPushButton(QStringLiteral("&Edytuj"), this);
    btn_Edytuj->setToolTip(QStringLiteral("Zmień wybraną planowaną płatność"));
    btn_Usun = new QPushButton(QStringLiteral("&Usuń"), this);
    btn_Usun->setToolTip(QStringLiteral("Usuń wybraną planowaną płatność"));
    btn_Wykonany = new QPushButton(QStringLiteral("Oznacz jako &wykonaną"), this);
    btn_Wykonany->setToolTip(QStringLiteral("Oznacz wybraną płatność jako wykonaną; program zaproponuje dodanie jej do "
                                            "wydatków lub przychodów"));
    btn_Zamknij = new QPushButton(QStringLiteral("&Zamknij"), this);

    auto* prawy = new QVBoxLayout;
    for (QPushButton* p : {btn_Dodaj, btn_Edytuj, btn_Usun, btn_Wykonany}) prawy->addWidget(p);
    prawy->addStretch(1);
    prawy->addWidget(btn_Zamknij);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(grid_Plany, 1);
    srodek->addLayout(prawy);
    auto* dol = new QHBoxLayout;
    dol->addWidget(cb_PokazWykonane);
    dol->addStretch(1);
    dol->addWidget(lbl_Podsumowanie);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NaglowekDodatku(QStringLiteral("Planowane wydatki i przychody"), this));
    uklad->addLayout(srodek, 1);
    uklad->addLayout(dol);

    connect(btn_Dodaj, &QPushButton::clicked, this, [this] { DodajClick(); });
    connect(btn_Edytuj, &QPushButton::clicked, this, [this] { EdytujClick(); });
    connect(btn_Usun, &QPushButton::clicked, this, [this] { UsunClick(); });
    connect(btn_Wykonany, &QPushButton::clicked, this, [this] { WykonanyClick(); });
    // Closing is plain accept, since every change is written as soon as it is made.
    connect(btn_Zamknij, &QPushButton::clicked, this, &QDialog::accept);
    connect(cb_PokazWykonane, &QCheckBox::toggled, this, [this] { Odswiez(); });
    connect(grid_Plany, &QTableWidget::itemSelectionChanged, this, [this] { UstawPrzyciski(); });
    connect(grid_Plany, &QTableWidget::cellDoubleClicked, this, [this] { EdytujClick(); });

    resize(1000, 460);
    Odswiez();
}

TDanePlanu TFormPlaner::DaneZPlanu(const TPlan& p) {
    // TypPlanu is normalised to 0 or 1, the two indexes of the kind box.
    return TDanePlanu{p.Nazwa(), p.TypPlanu() == 1 ? 1 : 0, p.IdKategorii(), p.Kwota(), p.Data(), p.Komentarz(), p.Wykonany()};
}

void TFormPlaner::Odswiez() {
    // The selected id is taken before the rebuild so the same plan can be reselected afterwards.
    const int wybrany = WybranyPlan();
    TKolekcjeDanych& k = *fBaza.Kolekcje();
    std::vector<const TPlan*> plany;
    for (const auto& p : k.Plany())
        if (p->Zmiany() != Usunieto && (cb_PokazWykonane->isChecked() || !p->Wykonany())) plany.push_back(p.get());
    // Sorted by date, then by id for equal dates, so the order does not change between refreshes.
    std::stable_sort(plany.begin(), plany.end(), [](const TPlan* a, const TPlan* b) {
        const int c = TDateTime::Porownaj(a->Data(), b->Data());
        return c != 0 ? c < 0 : a->Id() < b->Id();
    });
    const TDateTime teraz = TDateTime::Teraz();
    // Emptying the table first drops every old item before the new rows are filled.
    grid_Plany->setRowCount(0);
    grid_Plany->setRowCount(static_cast<int>(plany.size()));
    int zalegle = 0;
    double doWydania = 0.0, doOtrzymania = 0.0;
    for (int w = 0; w < static_cast<int>(plany.size()); ++w) {
        const TPlan& p = *plany[static_cast<std::size_t>(w)];
        // The state is computed against one shared time, so all rows are judged at the same
        // moment.
        const int stan = StanPlanuNa(p, teraz);
        const bool przychod = p.TypPlanu() == 1;
        QString tekstStanu = stan == StanPlanu::Wykonany
                                 ? (p.DodanyDoKolekcji() ? QStringLiteral("Wykonana") : QStringLiteral("Wykonana, do dodania"))
                                 : (stan == StanPlanu::Zalegly ? QStringLiteral("Zaległa") : QStringLiteral("Oczekuje"));
        const QStringList teksty{p.Nazwa(),
                                 przychod ? QStringLiteral("Przychód") : QStringLiteral("Wydatek"),
                                 k.PobierzOpisKategoriiPoID(p.IdKategorii(), przychod ? Kategorie_Przychody : Kategorie_Wydatki),
                                 FormatujKwote(p.Kwota()),
                                 p.Data().Formatuj(QStringLiteral("yyyy-MM-dd hh:mm")),
                                 p.Komentarz(),
                                 tekstStanu};
        for (int kol = 0; kol < teksty.size(); ++kol) {
            auto* it = new QTableWidgetItem(teksty[kol]);
            if (kol == 3 || kol == 4) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            it->setBackground(przychod ? kTloPrzychodu : kTloWydatku);
            if (stan == StanPlanu::Zalegly) {
                it->setForeground(kZalegly);
                QFont f = it->font();
                // Overdue rows are red throughout, but only the state column is bold.
                f.setBold(kol == 6);
                it->setFont(f);
            } else if (stan == StanPlanu::Wykonany) {
                it->setForeground(kWykonany);
            }
            if (kol == 0) it->setData(Qt::UserRole, p.Id());
            grid_Plany->setItem(w, kol, it);
        }
        if (stan == StanPlanu::Zalegly) ++zalegle;
        // Totals count only plans not done: an overdue expense of 100, a waiting expense of 50 and
        // a done income of 200 give Zaległe 1, Do wydania 150, Do otrzymania 0.
        if (stan != StanPlanu::Wykonany) (przychod ? doOtrzymania : doWydania) += p.Kwota();
    }
    grid_Plany->resizeColumnsToContents();
    // The comment column is capped at 220 pixels so long comments do not widen the table.
    grid_Plany->setColumnWidth(5, std::min(grid_Plany->columnWidth(5), 220));
    lbl_Podsumowanie->setText(QStringLiteral("Zaległe: %1     Do wydania: %2     Do otrzymania: %3")
                                  .arg(zalegle)
                                  .arg(FormatujKwote(doWydania), FormatujKwote(doOtrzymania)));
    // When the previous plan was deleted or filtered out, the selection is cleared instead.
    WybierzPlan(wybrany);
    UstawPrzyciski();
}

int TFormPlaner::WybranyPlan() const {
    const int w = grid_Plany->currentRow();
    // A current row can remain after the selection is cleared, so both are checked; -1 means no
    // plan.
    if (w < 0 || grid_Plany->selectedItems().isEmpty()) return -1;
    const QTableWidgetItem* it = grid_Plany->item(w, 0);
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

void TFormPlaner::WybierzPlan(int id) {
    for (int w = 0; w < grid_Plany->rowCount(); ++w)
        if (grid_Plany->item(w, 0) && grid_Plany->item(w, 0)->data(Qt::UserRole).toInt() == id) {
            grid_Plany->selectRow(w);
            return;
        }
    grid_Plany->clearSelection();
}

void TFormPlaner::UstawPrzyciski() {
    const int id = WybranyPlan();
    // Buttons need a plan that exists in the collection; marking done is also disabled for a plan
    // already done.
    const TPlan* p = id >= 0 ? fBaza.Kolekcje()->PobierzPlanDlaID(id) : nullptr;
    btn_Edytuj->setEnabled(p);
    btn_Usun->setEnabled(p);
    btn_Wykonany->setEnabled(p && !p->Wykonany());
}

bool TFormPlaner::Zapisz() {
    // The Plany table is written, and the view is refreshed whether or not the write succeeded.
    const bool zapisano = ZapiszTabeleDodatku(fBaza, Plany);
    Odswiez();
    return zapisano;
}

bool TFormPlaner::DodajPlan(const TDanePlanu& d) {
    TKolekcjeDanych& k = *fBaza.Kolekcje();
    // -1 is passed as the id; Wykonany is set after creation, and the new plan is written at once.
    auto* p = k.Plany().Dodaj(-1, d.Nazwa, d.Kwota, d.IdKategorii, static_cast<std::int8_t>(d.TypPlanu), d.Data,
                              d.Komentarz, Dodano);
    p->SetWykonany(d.Wykonany);
    k.SetZmienionoINiezapisanoPlany(true);
    return Zapisz();
}

bool TFormPlaner::ZmienPlan(int id, const TDanePlanu& d) {
    TKolekcjeDanych& k = *fBaza.Kolekcje();
    TPlan* p = k.PobierzPlanDlaID(id);
    if (!p) return false;
    // A plan changed back to "not done" may be offered again.
    if (p->Wykonany() && !d.Wykonany) p->SetDodanyDoKolekcji(false);
    p->SetNazwa(d.Nazwa);
    p->SetTypPlanu(static_cast<std::int8_t>(d.TypPlanu));
    p->SetIdKategorii(d.IdKategorii);
    p->SetKwota(d.Kwota);
    p->SetData(d.Data);
    p->SetKomentarz(d.Komentarz);
    p->SetWykonany(d.Wykonany);
    // A plan added but not yet written keeps Dodano instead of becoming Zmieniono.
    if (p->Zmiany() != Dodano) p->SetZmiany(Zmieniono);
    k.SetZmienionoINiezapisanoPlany(true);
    return Zapisz();
}

bool TFormPlaner::UsunPlan(int id) {
    TKolekcjeDanych& k = *fBaza.Kolekcje();
    TPlan* p = k.PobierzPlanDlaID(id);
    if (!p) return false;
    // Deletion only marks the plan Usunieto; Odswiez hides such plans.
    p->SetZmiany(Usunieto);
    k.SetZmienionoINiezapisanoPlany(true);
    return Zapisz();
}

bool TFormPlaner::OznaczWykonany(int id) {
    TPlan* p = fBaza.Kolekcje()->PobierzPlanDlaID(id);
    if (!p || p->Wykonany()) return false;
    // The current values are copied and only Wykonany flips, so the change goes through ZmienPlan
    // like an edit.
    TDanePlanu d = DaneZPlanu(*p);
    d.Wykonany = true;
    return ZmienPlan(id, d);
}

void TFormPlaner::DodajClick() {
    TFormPlan okno(fBaza, this);
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    TDanePlanu d;
    QString blad;
    // accept already validated the same controls, so this read succeeds for an accepted dialog.
    if (okno.Odczytaj(d, blad)) DodajPlan(d);
}

void TFormPlaner::EdytujClick() {
    const int id = WybranyPlan();
    const TPlan* p = fBaza.Kolekcje()->PobierzPlanDlaID(id);
    // With nothing selected the id is -1, and the method returns when no plan is found for it.
    if (!p) return;
    TFormPlan okno(fBaza, this);
    okno.Wczytaj(DaneZPlanu(*p));
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    TDanePlanu d;
    QString blad;
    if (okno.Odczytaj(d, blad)) ZmienPlan(id, d);
}

void TFormPlaner::UsunClick() {
    const int id = WybranyPlan();
    const TPlan* p = fBaza.Kolekcje()->PobierzPlanDlaID(id);
    if (!p) return;
    // Asks for confirmation before deleting.
    if (!ZapytajTakNie(QStringLiteral("Czy na pewno usunąć planowaną płatność \"") + p->Nazwa() + QStringLiteral("\" ???"),
                       Tytuly::Pytanie, pNie))
        return;
    UsunPlan(id);
}

// With nothing selected the id is -1, and OznaczWykonany returns false when no plan is found for
// it.
void TFormPlaner::WykonanyClick() { OznaczWykonany(WybranyPlan()); }
