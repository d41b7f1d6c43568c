/*
 * Implements the add/edit dialog for standing orders. The constructor builds a fixed-width form,
 * records the opening moment in whole seconds, and wires every input to OdswiezStan. OdswiezStan
 * keeps OK enabled only while the required fields are filled. Callers fill the choices with
 * WypelnijListy, then call UstawDomyslne or Wczytaj, and read the result back through Dane after
 * acceptance. accept adds the checks that enabling the button cannot express: a non-zero amount
 * and, when adding, a start not before the opening moment.
 */
#include "ui/dialogs/FormZlecenieStale.h"

#include "ui/dialogs/FormDodajWspolne.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kUwaga = QStringLiteral(
    "UWAGA: Data dodania jest jednocześnie datą rozpoczęcia odliczania częstotliwości.\r\n"
    "Przykładowo jeżeli zlecenie ma ustawioną częstotliwość ‘codziennie’ to wykona się ono każdego dnia po ustawionej "
    "godzinie.\r\n"
    "Jeżeli zlecenie ma ustawioną częstotliwość  'co miesiąc' to każdego miesiąca w podany dzień (lub po jego upływie) "
    "wykonywane będzie owo zlecenie.\r\n"
    "Podobnie sprawa ma się dla zleceń o częstotliwości  'co tydzień', 'co kwartał' itd. Zlecenia będą wykonywać się w "
    "podany dzień po upływie wybranego interwału czasowego.\r\n"
    "Jeżeli natomiast jakieś zlecenie ma ustawioną częstotliwość  'co roku' to każdego roku po upływie podanej daty "
    "(miesiąc + dzień) zlecenie to będzie wykonywane.");

// Truncates to whole seconds; for example, 12:00:05.730 becomes 12:00:05. fOtwarto and the default
// start derived from it therefore carry no milliseconds.
QDateTime BezMilisekund(const QDateTime& d) {
    return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
}

}  // namespace

TFormDodajEdytujZlecenieStale::TFormDodajEdytujZlecenieStale(TTrybPracyOkna tryb, bool wydatki, QWidget* rodzic)
    : QDialog(rodzic), fTryb(tryb), fWydatki(wydatki), fOtwarto(BezMilisekund(Zegar::Teraz())) {
    setObjectName(QStringLiteral("TFormDodajEdytujZlecenieStale"));
    const bool edycja = tryb == tpoEdycja;
    setWindowTitle(edycja ? QStringLiteral("Edytuj zlecenie stałe") : QStringLiteral("Dodaj zlecenie stałe"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    lbl_Head = new QLabel(edycja ? QStringLiteral(" Edytuj wybrane zlecenie stałe")
                                 : QStringLiteral(" Dodaj nową pozycję do zleceń stałych"),
                          this);
    lbl_Head->setObjectName(QStringLiteral("lbl_Head"));
    lbl_Head->setStyleSheet(QStringLiteral("QLabel{background:#2b5797;color:white;font-weight:bold;padding:8px;}"));
    glowny->addWidget(lbl_Head);

    auto* f = new QFormLayout;
    f->setContentsMargins(12, 6, 12, 6);
    glowny->addLayout(f);

    auto* nazwa = new QHBoxLayout;
    e_Nazwa = new QLineEdit(this);
    e_Nazwa->setObjectName(QStringLiteral("e_Nazwa"));
    e_Nazwa->setMaxLength(255);
    btn_PrzepiszNazwe = new QPushButton(QStringLiteral("..."), this);
    btn_PrzepiszNazwe->setObjectName(QStringLiteral("btn_PrzepiszNazwe"));
    btn_PrzepiszNazwe->setFixedWidth(30);
    btn_PrzepiszNazwe->setToolTip(QStringLiteral("Kliknij, aby przepisać nazwę zlecenia stałego z poniższej nazwy kategorii"));
    nazwa->addWidget(e_Nazwa, 1);
    nazwa->addWidget(btn_PrzepiszNazwe);
    auto* lblNazwa = new QLabel(QStringLiteral("Na&zwa:"), this);
    lblNazwa->setBuddy(e_Nazwa);
    f->addRow(lblNazwa, nazwa);

    cb_Kategoria = new QComboBox(this);
    cb_Kategoria->setObjectName(QStringLiteral("cb_Kategoria"));
    lbl_Kategoria = new QLabel(wydatki ? QStringLiteral("&Na co:") : QStringLiteral("&Tytuł przychodu:"), this);
    lbl_Kategoria->setBuddy(cb_Kategoria);
    f->addRow(lbl_Kategoria, cb_Kategoria);

    cb_Zrodlo = new QComboBox(this);
    cb_Zrodlo->setObjectName(QStringLiteral("cb_Zrodlo"));
    lbl_Zrodlo = new QLabel(wydatki ? QStringLiteral("Czy&m zapłacono:") : QStringLiteral("Wpłacono &na:"), this);
    lbl_Zrodlo->setBuddy(cb_Zrodlo);
    f->addRow(lbl_Zrodlo, cb_Zrodlo);
    lbl_StanZrodla = new QLabel(this);
    lbl_StanZrodla->setObjectName(QStringLiteral("lbl_StanZrodla"));
    f->addRow(QString(), lbl_StanZrodla);

    auto* kwota = new QHBoxLayout;
    e_Kwota = new QLineEdit(this);
    e_Kwota->setObjectName(QStringLiteral("e_Kwota"));
    e_Kwota->setAlignment(Qt::AlignRight);
    // Accepts digits and spaces, an optional comma or dot, then at most two decimals, for example
    // "1 250,50". An empty text also matches, so OdswiezStan and accept have to catch it.
    e_Kwota->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*[,.]?[0-9]{0,2}")), e_Kwota));
    chb_KwotaZmienna = new QCheckBox(QStringLiteral("Kwota nie jest stała, ulega zmianom"), this);
    chb_KwotaZmienna->setObjectName(QStringLiteral("chb_KwotaZmienna"));
    kwota->addWidget(e_Kwota, 1);
    kwota->addWidget(chb_KwotaZmienna);
    auto* lblKwota = new QLabel(QStringLiteral("&Kwota:"), this);
    lblKwota->setBuddy(e_Kwota);
    f->addRow(lblKwota, kwota);

    cb_Czestotliwosc = new QComboBox(this);
    cb_Czestotliwosc->setObjectName(QStringLiteral("cb_Czestotliwosc"));
    // Dane stores the selected index as Czestotliwosc, so the order of this label list defines the
    // stored frequency values.
    cb_Czestotliwosc->addItems(ListaEtykietCzestotliwosci());
    auto* lblCz = new QLabel(QStringLiteral("&Częstotliwość:"), this);
    lblCz->setBuddy(cb_Czestotliwosc);
    f->addRow(lblCz, cb_Czestotliwosc);

    auto* data = new QHBoxLayout;
    dt_Data = new QDateEdit(this);
    dt_Data->setObjectName(QStringLiteral("dt_Data"));
    dt_Data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dt_Data->setCalendarPopup(true);
    dt_Godzina = new QTimeEdit(this);
    dt_Godzina->setObjectName(QStringLiteral("dt_Godzina"));
    dt_Godzina->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    data->addWidget(dt_Data, 1);
    data->addWidget(dt_Godzina, 1);
    auto* lblData = new QLabel(QStringLiteral("&Data dodania:"), this);
    lblData->setBuddy(dt_Data);
    f->addRow(lblData, data);

    chb_Aktywne = new QCheckBox(QStringLiteral("Akty&wne"), this);
    chb_Aktywne->setObjectName(QStringLiteral("chb_Aktywne"));
    f->addRow(QString(), chb_Aktywne);

    lbl_Uwaga = new QLabel(kUwaga, this);
    lbl_Uwaga->setWordWrap(true);
    lbl_Uwaga->setStyleSheet(QStringLiteral("QLabel{color:#444;background:#ffffe1;border:1px solid #ccc;padding:6px;}"));
    glowny->addWidget(lbl_Uwaga);
    auto* lblStart = new QLabel(QStringLiteral("Zlecenie zacznie być wykonywane po dodaniu i zapisaniu listy dostępnych zleceń"),
                                this);
    lblStart->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;padding:0 12px;}"));
    lblStart->setWordWrap(true);
    glowny->addWidget(lblStart);

    // The connects and the OdswiezStan call below use btn_OK and btn_Anuluj, so this call must
    // come before them.
    FormDodaj::DodajPrzyciskiOkAnuluj(glowny, this, btn_OK, btn_Anuluj, QStringLiteral("btn_Anuluj"));
    setFixedWidth(560);

    // OK goes through the overridden accept, so the closing checks run before the dialog closes.
    connect(btn_OK, &QPushButton::clicked, this, &TFormDodajEdytujZlecenieStale::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_PrzepiszNazwe, &QPushButton::clicked, this, [this] { e_Nazwa->setText(cb_Kategoria->currentText()); });
    // Ticking the variable-amount box empties and disables the amount field, so Dane then returns
    // an empty Kwota. Unticking re-enables the field, still empty.
    connect(chb_KwotaZmienna, &QCheckBox::toggled, this, [this](bool zmienna) {
        if (zmienna) e_Kwota->clear();
        e_Kwota->setEnabled(!zmienna);
        OdswiezStan();
    });
    connect(e_Nazwa, &QLineEdit::textChanged, this, &TFormDodajEdytujZlecenieStale::OdswiezStan);
    connect(e_Kwota, &QLineEdit::textChanged, this, &TFormDodajEdytujZlecenieStale::OdswiezStan);
    // A change of category, source or frequency re-evaluates the balance label and the OK button.
    for (QComboBox* c : {cb_Kategoria, cb_Zrodlo, cb_Czestotliwosc})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormDodajEdytujZlecenieStale::OdswiezStan);

    // The start date and time can be edited only when adding. In edit mode accept also skips the
    // past-start check.
    dt_Data->setEnabled(!edycja);
    dt_Godzina->setEnabled(!edycja);
    // At this point the combos are still empty, so OK starts disabled until WypelnijListy and a
    // load fill them.
    OdswiezStan();
}

// Each source row is read as (id, description, balance): column 1 fills the combo and column 2 is
// shown by OdswiezStan, so combo index z maps to fZrodla[z]. fZrodla is replaced before the combo
// is cleared and refilled, so the index-change refreshes that refilling triggers already see the
// new rows. Clearing drops the previous selection, so call Wczytaj or UstawDomyslne afterwards.
void TFormDodajEdytujZlecenieStale::WypelnijListy(const QStringList& kategorie, const TTabDwuwymiarowa& zrodla) {
    fZrodla = zrodla;
    cb_Kategoria->clear();
    cb_Kategoria->addItems(kategorie);
    cb_Zrodlo->clear();
    for (const auto& w : zrodla) cb_Zrodlo->addItem(w[1]);
    OdswiezStan();
}

// The proposed start is one second after opening, so it passes accept's comparison with fOtwarto.
// For example, opening at 12:00:05 proposes 12:00:06. The remaining fields keep TDaneZlecenia's
// defaults: an empty name, the default frequency, and active.
void TFormDodajEdytujZlecenieStale::UstawDomyslne() {
    TDaneZlecenia d;
    d.Kategoria = cb_Kategoria->count() > 0 ? cb_Kategoria->itemText(0) : QString();
    d.Zrodlo = cb_Zrodlo->count() > 0 ? cb_Zrodlo->itemText(0) : QString();
    d.Data = fOtwarto.addSecs(1);
    Wczytaj(d);
}

// findText returns -1 for a text that is not in the list, which leaves that combo without a
// selection and OK disabled. An out-of-range frequency is mapped to -1 the same way. A variable
// amount loads as an empty field.
void TFormDodajEdytujZlecenieStale::Wczytaj(const TDaneZlecenia& d) {
    e_Nazwa->setText(d.Nazwa);
    cb_Kategoria->setCurrentIndex(cb_Kategoria->findText(d.Kategoria));
    cb_Zrodlo->setCurrentIndex(cb_Zrodlo->findText(d.Zrodlo));
    chb_KwotaZmienna->setChecked(d.KwotaZmienna);
    e_Kwota->setText(d.KwotaZmienna ? QString() : d.Kwota);
    cb_Czestotliwosc->setCurrentIndex(d.Czestotliwosc >= 0 && d.Czestotliwosc < cb_Czestotliwosc->count() ? d.Czestotliwosc : -1);
    dt_Data->setDate(d.Data.date());
    dt_Godzina->setTime(d.Data.time());
    chb_Aktywne->setChecked(d.Aktywne);
    OdswiezStan();
}

// Returns the controls' raw texts. The amount is not parsed here, and the date and time editors
// are joined into one QDateTime.
TDaneZlecenia TFormDodajEdytujZlecenieStale::Dane() const {
    TDaneZlecenia d;
    d.Nazwa = e_Nazwa->text();
    d.Kategoria = cb_Kategoria->currentText();
    d.Zrodlo = cb_Zrodlo->currentText();
    d.Kwota = e_Kwota->text();
    d.KwotaZmienna = chb_KwotaZmienna->isChecked();
    d.Czestotliwosc = cb_Czestotliwosc->currentIndex();
    d.Data = QDateTime(dt_Data->date(), dt_Godzina->time());
    d.Aktywne = chb_Aktywne->isChecked();
    return d;
}

// Shows the balance from column 2 of the chosen source row; the index is bounds-checked against
// fZrodla. OK needs a non-blank name, a category, a source, a frequency, and either the
// variable-amount tick or a non-blank amount.
void TFormDodajEdytujZlecenieStale::OdswiezStan() {
    btn_PrzepiszNazwe->setEnabled(cb_Kategoria->currentIndex() >= 0);
    const int z = cb_Zrodlo->currentIndex();
    lbl_StanZrodla->setText(z >= 0 && z < static_cast<int>(fZrodla.size())
                                ? QStringLiteral("Aktualny stan wybranych oszczędności: ") +
                                      FormatujKwote(TekstNaLiczbe(fZrodla[static_cast<std::size_t>(z)][2]))
                                : QString());
    btn_OK->setEnabled(!e_Nazwa->text().trimmed().isEmpty() && cb_Kategoria->currentIndex() >= 0 && z >= 0 &&
                       cb_Czestotliwosc->currentIndex() >= 0 &&
                       (chb_KwotaZmienna->isChecked() || !e_Kwota->text().trimmed().isEmpty()));
}

// An amount whose TekstNaLiczbe value is 0.0 is refused unless the amount is variable. Each
// refusal shows an error and returns without closing, so the dialog stays open with the input
// intact.
void TFormDodajEdytujZlecenieStale::accept() {
    const TDaneZlecenia d = Dane();
    if (!d.KwotaZmienna && TekstNaLiczbe(d.Kwota) == 0.0) {
        PokazBlad(QStringLiteral("Podano nieprawidłową kwotę !!!"));
        return;
    }
    // Compared with the moment the dialog opened, so the proposed start is always accepted.
    if (fTryb == tpoDodawanie && d.Data < fOtwarto) {
        PokazBlad(QStringLiteral("Nie można dodać zlecenia stałego z datą mniejszą od aktualnej ponieważ program nie "
                                 "wykonuje zaległych zleceń stałych !!!"));
        return;
    }
    QDialog::accept();
}
