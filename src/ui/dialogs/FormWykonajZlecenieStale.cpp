/*
 * Builds the standing-order prompt, fills it for each order in Wczytaj, and turns the user's
 * choice into a TDecyzjaZlecenia. The constructor places the window just below the screen. Each
 * showEvent starts a single-shot timer whose handler calls PrzesunWGore until the window's bottom
 * edge rises above the work area. OK, Pomiń, Przypomnij and X each set fRodzaj before closing.
 * Decyzja then reads the source, the person, the comment, the amount and the date from the
 * widgets, and maps descriptions back to ids through the collections.
 */
#include "ui/dialogs/FormWykonajZlecenieStale.h"

#include "util/Opcje.h"
#include "collections/KolekcjeDanych.h"
#include "scheduled/TerminyZlecen.h"
#include "ui/ribbon/IkonyWstazki.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Amount keys: digits and one decimal separator (comma or point).
QValidator* WalidatorKwoty(QObject* rodzic) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*[,.]?[0-9]*")), rodzic);
}

// Comment keys: quotation marks, apostrophes and semicolons are swallowed.
QValidator* WalidatorKomentarza(QObject* rodzic) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"';]*")), rodzic);
}

// Uses the work area, which leaves out task bars and docks, and falls back to a fixed rectangle
// when no screen is known. It marks where the slide-in stops.
QRect ObszarRoboczy(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
}
// Uses the whole screen, including task bars; the constructor uses it to start the window fully
// out of sight.
QRect Ekran(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1280, 800);
}

}  // namespace

TFormWykonajZlecenieStale::TFormWykonajZlecenieStale(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormWykonajZlecenieStale"));
    setWindowTitle(QStringLiteral("Wykonaj zlecenie stałe"));
    // CustomizeWindowHint with only a title hint leaves the title bar without close, minimise or
    // maximise buttons, so the answer comes from the buttons below or from Esc.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 8);
    lbl_Head = new QLabel(this);
    lbl_Head->setObjectName(QStringLiteral("lbl_Head"));
    lbl_Head->setStyleSheet(QStringLiteral("QLabel{background:#2b5797;color:white;font-weight:bold;padding:6px;}"));
    glowny->addWidget(lbl_Head);

    auto* siatka = new QGridLayout;
    siatka->setContentsMargins(10, 4, 10, 4);
    glowny->addLayout(siatka);
    // Row counter for the grid: each row's last widget is added with w++, so the next row starts
    // one lower.
    int w = 0;
    img_Rodzaj = new QLabel(this);
    // The icon spans rows 0 and 1 in column 0, beside the caption and the order name.
    siatka->addWidget(img_Rodzaj, w, 0, 2, 1, Qt::AlignTop);
    siatka->addWidget(new QLabel(QStringLiteral("   Nazwa zlecenia stałego:"), this), w++, 1, 1, 2);
    lbl_Nazwa = new QLabel(this);
    lbl_Nazwa->setStyleSheet(QStringLiteral("font-weight:bold;"));
    siatka->addWidget(lbl_Nazwa, w++, 1, 1, 2);
    lbl_Kategoria = new QLabel(this);
    siatka->addWidget(lbl_Kategoria, w++, 1, 1, 2);
    lbl_Zrodlo = new QLabel(this);
    siatka->addWidget(lbl_Zrodlo, w, 1);
    cb_Zrodlo = new QComboBox(this);
    cb_Zrodlo->setObjectName(QStringLiteral("cb_Zrodlo"));
    siatka->addWidget(cb_Zrodlo, w++, 2);
    lbl_Kwota = new QLabel(this);
    siatka->addWidget(lbl_Kwota, w, 1);
    auto* kwota = new QHBoxLayout;
    chb_ZmienKwote = new QCheckBox(QStringLiteral("&Zmień kwotę"), this);
    chb_ZmienKwote->setObjectName(QStringLiteral("chb_ZmienKwote"));
    e_Kwota = new QLineEdit(this);
    e_Kwota->setObjectName(QStringLiteral("e_Kwota"));
    e_Kwota->setAlignment(Qt::AlignRight);
    e_Kwota->setValidator(WalidatorKwoty(e_Kwota));
    kwota->addWidget(chb_ZmienKwote);
    kwota->addWidget(e_Kwota, 1);
    siatka->addLayout(kwota, w++, 2);
    lbl_OstatnioWykonano = new QLabel(this);
    lbl_OstatnioWykonano->setWordWrap(true);
    siatka->addWidget(lbl_OstatnioWykonano, w++, 1, 1, 2);
    lbl_DataWykonania = new QLabel(this);
    siatka->addWidget(lbl_DataWykonania, w++, 1, 1, 2);
    auto* data = new QHBoxLayout;
    dt_Data = new QDateEdit(this);
    dt_Data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dt_Data->setCalendarPopup(true);
    dt_Godzina = new QTimeEdit(this);
    dt_Godzina->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    data->addWidget(dt_Data, 1);
    data->addWidget(dt_Godzina, 1);
    siatka->addLayout(data, w++, 1, 1, 2);
    auto* lblOsoba = new QLabel(QStringLiteral("O&soba wykonująca zlecenie:"), this);
    cb_Osoba = new QComboBox(this);
    cb_Osoba->setObjectName(QStringLiteral("cb_Osoba"));
    lblOsoba->setBuddy(cb_Osoba);
    siatka->addWidget(lblOsoba, w, 1);
    siatka->addWidget(cb_Osoba, w++, 2);
    auto* lblKomentarz = new QLabel(QStringLiteral("&Komentarz:"), this);
    e_Komentarz = new QLineEdit(this);
    e_Komentarz->setObjectName(QStringLiteral("e_Komentarz"));
    e_Komentarz->setMaxLength(256);
    e_Komentarz->setValidator(WalidatorKomentarza(e_Komentarz));
    lblKomentarz->setBuddy(e_Komentarz);
    siatka->addWidget(lblKomentarz, w, 1);
    siatka->addWidget(e_Komentarz, w++, 2);
    // Only the widget column stretches, so the labels in column 1 keep their natural width.
    siatka->setColumnStretch(2, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(10, 4, 10, 0);
    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setToolTip(QStringLiteral("Wykonaj zlecenie stałe"));
    btn_OK->setDefault(true);
    btn_PrzypomnijPozniej = new QPushButton(QStringLiteral("&Przypomnij mi później"), this);
    btn_PrzypomnijPozniej->setObjectName(QStringLiteral("btn_PrzypomnijPozniej"));
    btn_PrzypomnijPozniej->setToolTip(QStringLiteral("Przypomnij mi o tym zleceniu później (domyślnie za 1min) lub przy "
                                                     "ponownym uruchomieniu programu"));
    btn_Pomin = new QPushButton(QStringLiteral("Po&miń tym razem to zlecenie"), this);
    btn_Pomin->setObjectName(QStringLiteral("btn_Pomin"));
    btn_Pomin->setToolTip(QStringLiteral("Pomiń tym razem to zlecenie: okres zostanie uznany za wykonany, do historii "
                                         "zleceń stałych trafi wpis z kwotą 0, a żaden wydatek ani przychód nie zostanie "
                                         "dodany"));
    btn_Przerwij = new QPushButton(QStringLiteral("X"), this);
    btn_Przerwij->setObjectName(QStringLiteral("btn_Przerwij"));
    btn_Przerwij->setFixedWidth(28);
    btn_Przerwij->setToolTip(QStringLiteral("Kliknij, aby przerwać wykonywanie wszystkich zleceń stałych tym razem"));
    przyciski->addWidget(btn_OK);
    przyciski->addWidget(btn_PrzypomnijPozniej);
    przyciski->addStretch(1);
    przyciski->addWidget(btn_Pomin);
    przyciski->addWidget(btn_Przerwij);
    glowny->addLayout(przyciski);

    connect(btn_OK, &QPushButton::clicked, this, &TFormWykonajZlecenieStale::accept);
    // Both this button and X close through reject. Esc also calls reject but sets nothing, so
    // fRodzaj keeps whatever value it had.
    connect(btn_PrzypomnijPozniej, &QPushButton::clicked, this, [this] {
        fRodzaj = TDecyzjaZlecenia::Pozniej;
        reject();
    });
    connect(btn_Pomin, &QPushButton::clicked, this, [this] {
        fRodzaj = TDecyzjaZlecenia::Pomin;
        // done(Accepted) bypasses the overridden accept, so skipping runs no amount check and
        // fRodzaj stays Pomin instead of becoming Wykonaj.
        done(QDialog::Accepted);
    });
    connect(btn_Przerwij, &QPushButton::clicked, this, [this] {
        fRodzaj = TDecyzjaZlecenia::PrzerwijWszystkie;
        reject();
    });
    connect(chb_ZmienKwote, &QCheckBox::toggled, this, &TFormWykonajZlecenieStale::ZmienKwoteClick);

    tmr_Wysun = new QTimer(this);
    tmr_Wysun->setSingleShot(true);
    // The slide starts 100 ms after the window is shown.
    tmr_Wysun->setInterval(100);
    connect(tmr_Wysun, &QTimer::timeout, this, [this] {
        while (PrzesunWGore()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });

    setMinimumWidth(520);
    // adjustSize comes first so that width() below is the final width.
    adjustSize();
    // Below the bottom of the screen, 5 pixels in from the right edge of the work area.
    const QRect obszar = ObszarRoboczy(this);
    // The top sits 20 pixels below the screen's bottom edge, so the window starts hidden.
    move(obszar.right() - 5 - width(), Ekran(this).bottom() + 20);
}

void TFormWykonajZlecenieStale::Wczytaj(TKolekcjeDanych& k, const TZlecenieStale& zlecenie, bool pozaKolejnoscia,
                                        const TOpcje* opcje) {
    // Type 0 is an expense; any other value is treated as income.
    const bool wydatek = zlecenie.TypZleceniaStalego() == 0;
    lbl_Head->setText(QStringLiteral("  Wykonaj zlecenie stałe ") + (wydatek ? QStringLiteral("Wydatki")
                                                                                : QStringLiteral("Przychody")));
    lbl_Nazwa->setText(QStringLiteral("  ") + zlecenie.Nazwa() + QStringLiteral(" (") +
                       EtykietaCzestotliwosci(zlecenie.Czestotliwosc()) + QStringLiteral(")  "));
    img_Rodzaj->setPixmap(Ikony::Ikona(wydatek ? QStringLiteral("wydatki") : QStringLiteral("przychody")).pixmap(32, 32));
    lbl_Kategoria->setText(wydatek ? QStringLiteral("Na co: ") + k.PobierzOpisKategoriiPoID(zlecenie.IdKategorii(), Kategorie_Wydatki)
                                   : QStringLiteral("Tytuł przychodu: ") +
                                         k.PobierzOpisKategoriiPoID(zlecenie.IdKategorii(), Kategorie_Przychody));
    lbl_Zrodlo->setText(wydatek ? QStringLiteral("Czym zapłacono:") : QStringLiteral("Wpłacono na:"));
    cb_Zrodlo->clear();
    int wybrane = -1;
    for (const auto& w : k.UtworzTabliceOszczednosciZKwotami(wydatek)) {
        // Each item stores the source id as its data. The order's source is preselected by id; if
        // no source matches, wybrane stays -1 and nothing is selected.
        if (w[0].toInt() == zlecenie.IdOszczednosci()) wybrane = cb_Zrodlo->count();
        cb_Zrodlo->addItem(w[1], w[0].toInt());
    }
    cb_Zrodlo->setCurrentIndex(wybrane);

    fKwotaZlecenia = zlecenie.Kwota();
    // opcje may be null, and a limit of 0 or less leaves the field's length unchanged.
    if (opcje) {
        if (opcje->MaxNumberLength() > 0) e_Kwota->setMaxLength(opcje->MaxNumberLength());
    }
    // For a variable amount the checkbox is forced on and hidden, so accept always checks the
    // typed amount. setChecked fires ZmienKwoteClick, which may prefill the order amount, and the
    // clear afterwards empties the field again.
    if (zlecenie.KwotaZmienna()) {
        lbl_Kwota->setText(QStringLiteral("Kwota: (zmienna)"));
        chb_ZmienKwote->setChecked(true);
        chb_ZmienKwote->setVisible(false);
        e_Kwota->setVisible(true);
        e_Kwota->setEnabled(true);
        e_Kwota->clear();
    } else {
        lbl_Kwota->setText(QStringLiteral("Kwota: ") + FormatujKwote(zlecenie.Kwota()));
        chb_ZmienKwote->setVisible(true);
        // Unchecking fires ZmienKwoteClick only when the box was checked, so the hide on the next
        // line also covers a box that was already off.
        chb_ZmienKwote->setChecked(false);
        e_Kwota->setVisible(false);
    }

    const TOpisWykonania opis = OpiszWykonanie(k.HistoriaZlecenStalych(), zlecenie, pozaKolejnoscia);
    lbl_OstatnioWykonano->setText(opis.OstatnieWykonanie);
    lbl_DataWykonania->setText(opis.PodpisDaty);
    lbl_DataWykonania->setStyleSheet(opis.Zalegle ? QStringLiteral("color:red;") : QString());
    const QDateTime d = opis.Data.NaQDateTime();
    dt_Data->setDate(d.date());
    // The picker keeps the seconds, but Decyzja uses only the hour and minute.
    dt_Godzina->setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));

    cb_Osoba->clear();
    cb_Osoba->addItems(k.PobierzOpisyKategorii(Osoby, true, false));
    // The first person is preselected when the list is not empty.
    cb_Osoba->setCurrentIndex(cb_Osoba->count() > 0 ? 0 : -1);
    // The labels change length for each order, so the window is resized to fit them.
    adjustSize();
}

// Checking the box prefills a positive order amount and focuses the field. Unchecking writes "0",
// which Decyzja ignores unless the order amount is negative.
void TFormWykonajZlecenieStale::ZmienKwoteClick() {
    const bool zaznaczone = chb_ZmienKwote->isChecked();
    e_Kwota->setVisible(zaznaczone);
    e_Kwota->setEnabled(zaznaczone);
    if (zaznaczone) {
        if (fKwotaZlecenia > 0) e_Kwota->setText(FormatujLiczbe(fKwotaZlecenia, 2));
        e_Kwota->setFocus();
    } else {
        e_Kwota->setText(QStringLiteral("0"));
    }
}

void TFormWykonajZlecenieStale::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    e_Komentarz->clear();
    // Syncs the field's visibility with the checkbox on every show, then puts focus on the amount
    // when it can be edited and on the comment otherwise.
    e_Kwota->setVisible(chb_ZmienKwote->isChecked());
    if (e_Kwota->isVisible() && e_Kwota->isEnabled())
        e_Kwota->setFocus();
    else
        e_Komentarz->setFocus();
    tmr_Wysun->start();
}

bool TFormWykonajZlecenieStale::PrzesunWGore() {
    const QRect obszar = ObszarRoboczy(this);
    // Stops once the frame's bottom is above the work area's bottom; otherwise the window moves up
    // by one 5-pixel step.
    if (frameGeometry().bottom() < obszar.bottom()) return false;
    move(x(), y() - 5);
    return true;
}

void TFormWykonajZlecenieStale::accept() {
    // Checked only when the box is on: the trimmed amount must look like a number and be 0 or
    // more. Zero needs an extra confirmation whose default answer is No.
    if (chb_ZmienKwote->isChecked()) {
        const QString t = e_Kwota->text().trimmed();
        const double kwota = TekstNaLiczbe(t);
        if (!WygladaNaLiczbe(t) || kwota < 0) {
            PokazBlad(QStringLiteral("Podano nieprawidłową kwotę !!!"));
            return;
        }
        if (kwota == 0.0 &&
            !ZapytajTakNie(QStringLiteral("Czy na pewno chcesz wykonać to zlecenie z kwotą równą zero (0 zł) ???"),
                           QStringLiteral("PYTANIE !!!"), pNie))
            return;
    }
    fRodzaj = TDecyzjaZlecenia::Wykonaj;
    QDialog::accept();
}

TDecyzjaZlecenia TFormWykonajZlecenieStale::Decyzja(const TKolekcjeDanych& k) const {
    TDecyzjaZlecenia d;
    d.Rodzaj = fRodzaj;
    d.IdOszczednosci = k.PobierzIDOszczednosciPoOpisie(cb_Zrodlo->currentText());
    d.IdOsoba = k.PobierzIDKategoriiPoOpisie(cb_Osoba->currentText(), Osoby);
    d.Komentarz = e_Komentarz->text();
    d.Kwota = fKwotaZlecenia;
    // The order amount is used unless it is negative or the box is on; in those cases the typed
    // text is converted and rounded by Zaokraglij. For example, an order of 120 with the box off
    // gives 120, while the box on with "99,5" gives the converted 99.5.
    if (fKwotaZlecenia < 0 || chb_ZmienKwote->isChecked()) d.Kwota = Zaokraglij(TekstNaLiczbe(e_Kwota->text()), -2);
    // The picked date and time as the short formats read them back.
    d.Data = TDateTime::Z(dt_Data->date(), QTime(dt_Godzina->time().hour(), dt_Godzina->time().minute()));
    return d;
}
