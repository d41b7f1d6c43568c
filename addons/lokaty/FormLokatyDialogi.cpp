/*
 * Builds the three small dialogs of the deposits manager: a deposit, a bank offer, and the ending
 * of a deposit. Each lays out a form, loads defaults or a record through Wczytaj, and routes OK
 * through PrzyciskiOkAnuluj to its Zapisz, so the dialog closes only when the fields validate. The
 * deposit dialog's OK fills fDane. The other two validate into throwaway values, and their callers
 * call Zapisz again after acceptance to take the results. Money fields are read by CzytajKwote,
 * where an empty field counts as 0.
 */
#include "FormLokatyDialogi.h"

#include "collections/KolekcjeDanych.h"
#include "scheduled/Lokaty.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The position in this list is the unit code stored in records, since combo indexes are written
// back as units and lokaty::jMiesiace is used as an index.
const QStringList& NazwyJednostek() {
    static const QStringList kNazwy = {QStringLiteral("dni"), QStringLiteral("tygodnie"), QStringLiteral("miesiące"),
                                       QStringLiteral("lata")};
    return kNazwy;
}

QComboBox* ListaJednostek(QWidget* rodzic) {
    auto* c = new QComboBox(rodzic);
    c->addItems(NazwyJednostek());
    c->setCurrentIndex(lokaty::jMiesiace);
    return c;
}

// A money amount typed by the user: tolerant reading, two decimals.  False for text that is no number.
bool CzytajKwote(const QLineEdit* e, double& wynik) {
    // Blanks between thousands, as amounts are shown, are welcome.
    QString t = e->text().trimmed();
    // Removes ordinary spaces, no-break spaces (U+00A0) and narrow no-break spaces (U+202F).
    // Example: 12 500 typed with any of them reads as 12500.
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).remove(QChar(0x202F));
    // Empty is valid and means 0. Callers decide whether 0 is allowed: a deposit amount may not be
    // 0, while a missing minimum or maximum may.
    if (t.isEmpty()) {
        wynik = 0.0;
        return true;
    }
    if (!WygladaNaLiczbe(t)) return false;
    // The value is rounded, and anything not finite is refused.
    wynik = Zaokraglij(TekstNaLiczbe(t));
    return std::isfinite(wynik);
}

// OK closes the dialog only when its values pass `zapisz`.
template <class F>
QPushButton* PrzyciskiOkAnuluj(QDialog* d, QVBoxLayout* uklad, F zapisz) {
    // OK has its own clicked handler and the box's accepted signal is not connected, so only
    // `zapisz` decides whether the dialog closes. On failure its message is shown and the input
    // stays. Cancel rejects directly.
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QPushButton* ok = przyciski->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btn_OK"));
    ok->setText(QStringLiteral("&OK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Anuluj"));
    QObject::connect(przyciski, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, d, [d, zapisz] {
        QString blad;
        if (zapisz(blad)) d->accept();
        else PokazBlad(blad);
    });
    uklad->addWidget(przyciski);
    return ok;
}

}  // namespace

// Each row gives the id, name and amount text at 0, 1 and 2. The item text is name (amount) and
// the item data is the id. The combo is cleared first, so fixed entries must be added afterwards.
void WypelnijOszczednosci(QComboBox& lista, TKolekcjeDanych& k) {
    lista.clear();
    for (const TWierszOszczednosci& w : k.UtworzTabliceOszczednosciZKwotami(false))
        lista.addItem(w[1] + QStringLiteral(" (") + FormatujKwote(TekstNaLiczbe(w[2])) + QLatin1Char(')'), w[0].toInt());
}

// ---- a deposit -----------------------------------------------------------------------------------

TFormLokata::TFormLokata(TKolekcjeDanych& k, TTrybPracyOkna tryb, QWidget* rodzic)
    : QDialog(rodzic), fK(k), fTryb(tryb) {
    setWindowTitle(tryb == tpoDodawanie ? QStringLiteral("Nowa lokata") : QStringLiteral("Edycja lokaty"));
    e_Nazwa = new QLineEdit(this);
    e_Nazwa->setMaxLength(100);
    cb_Oferta = new QComboBox(this);
    // The -1 entry means no offer; offers are sorted and those marked Usunieto are left out.
    cb_Oferta->addItem(QStringLiteral("(bez lokaty bankowej)"), -1);
    k.PosortujHarmonogramy();
    for (const auto& h : k.HarmonogramyLokatBankowych())
        if (h->Zmiany() != Usunieto) cb_Oferta->addItem(h->BankNazwaOprocentowanie(), h->Id());
    e_Kwota = new QLineEdit(this);
    de_DataRozpoczecia = new QDateEdit(this);
    de_DataRozpoczecia->setCalendarPopup(true);
    de_DataRozpoczecia->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    se_Okres = new QSpinBox(this);
    se_Okres->setRange(1, 9999);
    cb_Jednostka = ListaJednostek(this);
    cb_Oszczednosc = new QComboBox(this);
    cb_Oszczednosc->addItem(QStringLiteral("(nie pobieraj z oszczędności)"), -1);
    // A temporary combo is filled and copied, because WypelnijOszczednosci clears its combo and
    // would drop the -1 entry.
    QComboBox pomocnicza;
    WypelnijOszczednosci(pomocnicza, k);
    for (int i = 0; i < pomocnicza.count(); ++i) cb_Oszczednosc->addItem(pomocnicza.itemText(i), pomocnicza.itemData(i));
    lbl_Zysk = new QLabel(this);

    auto* okres = new QHBoxLayout;
    okres->addWidget(se_Okres);
    okres->addWidget(cb_Jednostka, 1);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("&Nazwa lokaty:"), e_Nazwa);
    f->addRow(QStringLiteral("Lokata &bankowa:"), cb_Oferta);
    f->addRow(QStringLiteral("&Kwota:"), e_Kwota);
    f->addRow(QStringLiteral("&Data rozpoczęcia:"), de_DataRozpoczecia);
    f->addRow(QStringLiteral("Okres lokaty:"), okres);
    // Savings are offered only when adding; when editing, the combo is hidden and Zapisz uses -1.
    if (tryb == tpoDodawanie) f->addRow(QStringLiteral("&Pobierz kwotę z:"), cb_Oszczednosc);
    else cb_Oszczednosc->setVisible(false);
    f->addRow(QStringLiteral("Szacowany zysk:"), lbl_Zysk);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(f);
    // OK writes the validated values into fDane for the caller.
    btn_OK = PrzyciskiOkAnuluj(this, uklad, [this](QString& blad) { return Zapisz(fDane, blad); });
    // These are connected before the closing Wczytaj, so its changes already refresh the profit.
    connect(cb_Oferta, &QComboBox::currentIndexChanged, this, [this] { PoWyborzeOferty(); });
    connect(e_Kwota, &QLineEdit::textChanged, this, [this] { PokazZysk(); });
    connect(se_Okres, &QSpinBox::valueChanged, this, [this] { PokazZysk(); });
    connect(cb_Jednostka, &QComboBox::currentIndexChanged, this, [this] { PokazZysk(); });
    setMinimumWidth(480);
    // Defaults are an empty name, no amount, today and one month.
    Wczytaj(TDaneLokaty{QString(), 0.0, TDateTime::Teraz(), 1, lokaty::jMiesiace});
}

// The offer combo's signals are blocked so PoWyborzeOferty cannot replace the loaded term and
// amount. An offer or savings id not in its list falls back to entry 0. A zero amount shows an
// empty field, and a unit outside 0..3 shows months. PokazZysk runs last because the blocked
// change did not trigger it.
void TFormLokata::Wczytaj(const TDaneLokaty& d) {
    e_Nazwa->setText(d.nazwa);
    const int i = cb_Oferta->findData(d.idHarmonogramu);
    cb_Oferta->blockSignals(true);
    cb_Oferta->setCurrentIndex(i < 0 ? 0 : i);
    cb_Oferta->blockSignals(false);
    e_Kwota->setText(d.kwota > 0.0 ? FormatujLiczbe(d.kwota, 2) : QString());
    de_DataRozpoczecia->setDate(d.start.Data());
    se_Okres->setValue(std::max(1, d.okres));
    cb_Jednostka->setCurrentIndex(d.jednostka >= 0 && d.jednostka <= 3 ? d.jednostka : lokaty::jMiesiace);
    const int o = cb_Oszczednosc->findData(d.idOszczednosci);
    cb_Oszczednosc->setCurrentIndex(o < 0 ? 0 : o);
    PokazZysk();
}

// Fills `d` only when every check passes. An empty amount reads as 0 and is refused. When the
// chosen savings entry holds less than the amount, the user is asked, and No keeps the dialog
// open. Example: savings 800 with amount 1000 asks; savings 1000 passes silently.
bool TFormLokata::Zapisz(TDaneLokaty& d, QString& blad) const {
    const QString nazwa = OczyscNazwe(e_Nazwa->text());
    if (nazwa.isEmpty()) {
        blad = QStringLiteral("Wpisz nazwę lokaty !!!");
        return false;
    }
    double kwota = 0.0;
    if (!CzytajKwote(e_Kwota, kwota) || kwota <= 0.0) {
        blad = QStringLiteral("Kwota lokaty musi być liczbą większą od zera !!!");
        return false;
    }
    const int idOszczednosci = fTryb == tpoDodawanie ? cb_Oszczednosc->currentData().toInt() : -1;
    if (idOszczednosci != -1) {
        const double stan = fK.PobierzStanOszczednosciDlaID(idOszczednosci);
        if (stan < kwota &&
            !ZapytajTakNie(QStringLiteral("Na wybranej oszczędności jest mniej pieniędzy (") + FormatujKwote(stan) +
                           QStringLiteral(") niż kwota lokaty.\rCzy mimo to pobrać z niej kwotę lokaty ???"))) {
            blad = QStringLiteral("Wybierz inną oszczędność lub zmień kwotę lokaty.");
            return false;
        }
    }
    d.nazwa = nazwa;
    d.kwota = kwota;
    d.start = TDateTime::Z(de_DataRozpoczecia->date());
    d.okres = se_Okres->value();
    d.jednostka = cb_Jednostka->currentIndex();
    d.idHarmonogramu = cb_Oferta->currentData().toInt();
    d.idOszczednosci = idOszczednosci;
    return true;
}

void TFormLokata::PoWyborzeOferty() {
    // An offer brings its term; its minimum amount is proposed when none is typed yet.
    if (const THarmonogramLokatyBankowej* h = fK.PobierzHarmonogramLokatyBankowejDlaID(cb_Oferta->currentData().toInt())) {
        // The term is taken only for a unit in 0..3 and a positive period; periods above 9999 are
        // cut to the spin box maximum.
        if (h->JednostkaDepozytu() >= 0 && h->JednostkaDepozytu() <= 3 && h->OkresDepozytu() > 0) {
            se_Okres->setValue(static_cast<int>(std::min<std::uint32_t>(h->OkresDepozytu(), 9999)));
            cb_Jednostka->setCurrentIndex(h->JednostkaDepozytu());
        }
        if (e_Kwota->text().trimmed().isEmpty() && h->KwotaMinimalna() > 0.0)
            e_Kwota->setText(FormatujLiczbe(h->KwotaMinimalna(), 2));
    }
    PokazZysk();
}

// Builds a temporary deposit with id -1 from the current fields and computes on a copy of the
// offer. Without an offer, or when the amount is no number, the label shows the hint; an empty
// amount counts as 0.
void TFormLokata::PokazZysk() {
    THarmonogramLokatyBankowej* h = fK.PobierzHarmonogramLokatyBankowejDlaID(cb_Oferta->currentData().toInt());
    double kwota = 0.0;
    if (!h || !CzytajKwote(e_Kwota, kwota)) {
        lbl_Zysk->setText(QStringLiteral("(wybierz lokatę bankową)"));
        return;
    }
    THarmonogramLokatyBankowej kopia = *h;
    const TLokata l(-1, QString(), kwota, TDateTime::Z(de_DataRozpoczecia->date()),
                    static_cast<std::uint16_t>(se_Okres->value()), static_cast<std::int8_t>(cb_Jednostka->currentIndex()),
                    h->Id(), true, Dodano);
    lbl_Zysk->setText(FormatujKwote(l.ObliczSzacowanyZyskZLokaty(kopia)) + QStringLiteral(" (po podatku)"));
}

// ---- an offer ------------------------------------------------------------------------------------

TFormHarmonogram::TFormHarmonogram(TTrybPracyOkna tryb, QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle(tryb == tpoDodawanie ? QStringLiteral("Nowa lokata bankowa") : QStringLiteral("Edycja lokaty bankowej"));
    e_Bank = new QLineEdit(this);
    e_Nazwa = new QLineEdit(this);
    se_Okres = new QSpinBox(this);
    se_Okres->setRange(1, 9999);
    cb_Jednostka = ListaJednostek(this);
    e_Oprocentowanie = new QLineEdit(this);
    cb_Kapitalizacja = new QComboBox(this);
    cb_Kapitalizacja->addItems(lokaty::NazwyKapitalizacji());
    e_KwotaMinimalna = new QLineEdit(this);
    e_KwotaMaksymalna = new QLineEdit(this);
    e_KwotaMinimalna->setPlaceholderText(QStringLiteral("(brak)"));
    e_KwotaMaksymalna->setPlaceholderText(QStringLiteral("(brak górnego ograniczenia)"));
    cb_OprocentowanieStale = new QCheckBox(QStringLiteral("Oprocentowanie &stałe w całym okresie lokaty"), this);
    cb_WymaganeKonto = new QCheckBox(QStringLiteral("Wymagane &konto osobiste w tym banku"), this);
    cb_MozliwoscZerwania = new QCheckBox(QStringLiteral("Możliwość &wcześniejszego zerwania lokaty"), this);
    e_WarunkiZerwania = new QLineEdit(this);
    e_PozostaleInformacje = new QLineEdit(this);

    auto* okres = new QHBoxLayout;
    okres->addWidget(se_Okres);
    okres->addWidget(cb_Jednostka, 1);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("&Bank:"), e_Bank);
    f->addRow(QStringLiteral("&Nazwa:"), e_Nazwa);
    f->addRow(QStringLiteral("Okres lokaty:"), okres);
    f->addRow(QStringLiteral("O&procentowanie w skali roku [%]:"), e_Oprocentowanie);
    f->addRow(QStringLiteral("K&apitalizacja:"), cb_Kapitalizacja);
    f->addRow(QStringLiteral("Kwota m&inimalna:"), e_KwotaMinimalna);
    f->addRow(QStringLiteral("Kwota m&aksymalna:"), e_KwotaMaksymalna);
    f->addRow(QString(), cb_OprocentowanieStale);
    f->addRow(QString(), cb_WymaganeKonto);
    f->addRow(QString(), cb_MozliwoscZerwania);
    f->addRow(QStringLiteral("&Warunki zerwania:"), e_WarunkiZerwania);
    f->addRow(QStringLiteral("Pozostałe &informacje:"), e_PozostaleInformacje);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(f);
    // OK validates into a throwaway offer, and the caller calls Zapisz again with the real target.
    btn_OK = PrzyciskiOkAnuluj(this, uklad, [this](QString& blad) {
        THarmonogramLokatyBankowej h;
        return Zapisz(h, blad);
    });
    // The conditions field is editable only while early breaking is allowed.
    connect(cb_MozliwoscZerwania, &QCheckBox::toggled, e_WarunkiZerwania, &QWidget::setEnabled);
    setMinimumWidth(480);
    // A new offer defaults to 3 months with capitalisation lokaty::kPoOkresie.
    THarmonogramLokatyBankowej nowa;
    nowa.SetOkresDepozytu(3);
    nowa.SetJednostkaDepozytu(lokaty::jMiesiace);
    nowa.SetKapitalizacja(lokaty::kPoOkresie);
    Wczytaj(nowa);
}

// Fits stored values to the widgets. The period is clamped to 1..9999, so 0 shows 1. A unit
// outside 0..3 shows months, and a capitalisation outside 0..5 shows kPoOkresie. A zero minimum or
// maximum leaves the field empty so its placeholder shows.
void TFormHarmonogram::Wczytaj(const THarmonogramLokatyBankowej& h) {
    e_Bank->setText(h.Bank());
    e_Nazwa->setText(h.NazwaHarmonogramu());
    se_Okres->setValue(static_cast<int>(std::clamp<std::uint32_t>(h.OkresDepozytu(), 1, 9999)));
    cb_Jednostka->setCurrentIndex(h.JednostkaDepozytu() >= 0 && h.JednostkaDepozytu() <= 3 ? int{h.JednostkaDepozytu()}
                                                                                          : int{lokaty::jMiesiace});
    e_Oprocentowanie->setText(FormatujLiczbe(h.OprocentowanieWSkaliRoku(), 2));
    cb_Kapitalizacja->setCurrentIndex(h.Kapitalizacja() >= 0 && h.Kapitalizacja() <= 5 ? int{h.Kapitalizacja()}
                                                                                       : int{lokaty::kPoOkresie});
    e_KwotaMinimalna->setText(h.KwotaMinimalna() > 0.0 ? FormatujLiczbe(h.KwotaMinimalna(), 2) : QString());
    e_KwotaMaksymalna->setText(h.KwotaMaksymalna() > 0.0 ? FormatujLiczbe(h.KwotaMaksymalna(), 2) : QString());
    cb_OprocentowanieStale->setChecked(h.OprocentowanieStaleWCalymOkresieLokaty());
    cb_WymaganeKonto->setChecked(h.WymaganeKontoOsobisteWTymBanku());
    cb_MozliwoscZerwania->setChecked(h.MozliwoscWczesniejszegoZerwaniaLokaty());
    e_WarunkiZerwania->setText(h.WarunkiWczesniejszegoZerwaniaLokaty());
    e_WarunkiZerwania->setEnabled(h.MozliwoscWczesniejszegoZerwaniaLokaty());
    e_PozostaleInformacje->setText(h.PozostaleInformacje());
}

// `h` is written only after every check passes, so a refused OK leaves the offer untouched.
bool TFormHarmonogram::Zapisz(THarmonogramLokatyBankowej& h, QString& blad) const {
    const QString bank = OczyscNazwe(e_Bank->text());
    const QString nazwa = OczyscNazwe(e_Nazwa->text());
    if (bank.isEmpty() || nazwa.isEmpty()) {
        blad = QStringLiteral("Wpisz nazwę banku i nazwę lokaty bankowej !!!");
        return false;
    }
    double procent = 0.0, min = 0.0, max = 0.0;
    // The rate goes through the amount reader, so it is rounded alike and an empty field means 0
    // %.
    if (!CzytajKwote(e_Oprocentowanie, procent) || procent < 0.0 || procent > 100.0) {
        blad = QStringLiteral("Oprocentowanie musi być liczbą od 0 do 100 !!!");
        return false;
    }
    if (!CzytajKwote(e_KwotaMinimalna, min) || !CzytajKwote(e_KwotaMaksymalna, max) || min < 0.0 || max < 0.0) {
        blad = QStringLiteral("Kwota minimalna i maksymalna muszą być liczbami nie mniejszymi od zera (puste pole: brak "
                              "ograniczenia) !!!");
        return false;
    }
    // The limits are compared only when both are set, since 0 means none. Example: minimum 1000
    // with maximum 500 is refused; minimum 1000 with an empty maximum is accepted.
    if (min > 0.0 && max > 0.0 && max < min) {
        blad = QStringLiteral("Kwota maksymalna nie może być mniejsza od kwoty minimalnej !!!");
        return false;
    }
    h.SetBank(bank);
    h.SetNazwaHarmonogramu(nazwa);
    h.SetOkresDepozytu(static_cast<std::uint32_t>(se_Okres->value()));
    h.SetJednostkaDepozytu(static_cast<std::int8_t>(cb_Jednostka->currentIndex()));
    h.SetOprocentowanieWSkaliRoku(procent);
    h.SetKapitalizacja(static_cast<std::int8_t>(cb_Kapitalizacja->currentIndex()));
    h.SetKwotaMinimalna(min);
    h.SetKwotaMaksymalna(max);
    h.SetOprocentowanieStaleWCalymOkresieLokaty(cb_OprocentowanieStale->isChecked());
    h.SetWymaganeKontoOsobisteWTymBanku(cb_WymaganeKonto->isChecked());
    h.SetMozliwoscWczesniejszegoZerwaniaLokaty(cb_MozliwoscZerwania->isChecked());
    // Conditions are cleared when early breaking is not allowed.
    h.SetWarunkiWczesniejszegoZerwaniaLokaty(cb_MozliwoscZerwania->isChecked() ? UsunZnakiSpecjalne(e_WarunkiZerwania->text())
                                                                              : QString());
    h.SetPozostaleInformacje(UsunZnakiSpecjalne(e_PozostaleInformacje->text()));
    // Every save through this dialog marks the offer as added by the user and stamps the current
    // time.
    h.SetHarmonogramDodanyPrzezUzytkownika(true);
    h.SetDataDodaniaModyfikacji(TDateTime::Teraz());
    return true;
}

// ---- ending a deposit ------------------------------------------------------------------------------

TFormZakonczLokate::TFormZakonczLokate(TKolekcjeDanych& k, const TLokata& lokata, double zysk, QWidget* rodzic)
    : QDialog(rodzic) {
    setWindowTitle(QStringLiteral("Zakończ lokatę"));
    // The name is HTML-escaped because the label renders rich text for the <b> tags.
    lbl_Lokata = new QLabel(QStringLiteral("<b>") + lokata.Nazwa().toHtmlEscaped() + QStringLiteral("</b>, ") +
                                FormatujKwote(lokata.Kwota()) + QStringLiteral(", ") + lokata.OkresLokatyString() +
                                QStringLiteral(", do ") + lokata.SzacowanaDataZakonczenia().Formatuj(QStringLiteral("yyyy-MM-dd")),
                            this);
    cb_Oszczednosc = new QComboBox(this);
    WypelnijOszczednosci(*cb_Oszczednosc, k);
    e_Zysk = new QLineEdit(FormatujLiczbe(zysk, 2), this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Lokata:"), lbl_Lokata);
    f->addRow(QStringLiteral("&Zwróć kapitał i zysk do:"), cb_Oszczednosc);
    f->addRow(QStringLiteral("Zysk &po podatku:"), e_Zysk);
    auto* uwaga = new QLabel(QStringLiteral("Kwota lokaty i zysk zostaną dodane do wybranej oszczędności, a zysk zostanie "
                                            "zapisany jako przychód."),
                             this);
    uwaga->setWordWrap(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(f);
    uklad->addWidget(uwaga);
    // OK validates into throwaway values, and the caller calls Zapisz again to take the savings id
    // and profit.
    btn_OK = PrzyciskiOkAnuluj(this, uklad, [this](QString& blad) {
        int id = -1;
        double z = 0.0;
        return Zapisz(id, z, blad);
    });
    setMinimumWidth(460);
}

// The combo has no current index when no savings entries exist, and ending is then refused. The
// profit may be 0 (an empty field) but not negative.
bool TFormZakonczLokate::Zapisz(int& idOszczednosci, double& zysk, QString& blad) const {
    if (cb_Oszczednosc->currentIndex() < 0) {
        blad = QStringLiteral("Wybierz oszczędność, do której wróci kwota lokaty !!!");
        return false;
    }
    double z = 0.0;
    if (!CzytajKwote(e_Zysk, z) || z < 0.0) {
        blad = QStringLiteral("Zysk musi być liczbą nie mniejszą od zera !!!");
        return false;
    }
    idOszczednosci = cb_Oszczednosc->currentData().toInt();
    zysk = z;
    return true;
}
