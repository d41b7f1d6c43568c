/*
 * Drives the deposits manager window: two read-only tables, the user's deposits and the bank
 * offers, where each row carries its record id so the commands can find the record in the
 * collections. Every command changes the in-memory collections, marks the record (Dodano,
 * Zmieniono or Usunieto), flags the deposits unsaved and calls Zapisz. Zapisz writes the deposits
 * collection, reloads it on success and calls Odswiez on both outcomes. Odswiez rebuilds both
 * tables, keeps the selection by id, and ends in UstawPrzyciski, which enables the buttons for the
 * current rows.
 */
#include "FormLokaty.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "scheduled/KsiegowanieLokat.h"
#include "scheduled/Lokaty.h"
#include "FormLokatyDialogi.h"
#include "ui/window/Modalne.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Item data role that holds the record id in every cell; IdWybranego reads it back from column 0
// of the current row.
constexpr int kRolaId = Qt::UserRole + 1;

// Empty read-only table with one column per title, selecting one whole row at a time, so
// currentRow names the single chosen record.
QTableWidget* Lista(const QStringList& tytuly, QWidget* rodzic) {
    auto* t = new QTableWidget(0, static_cast<int>(tytuly.size()), rodzic);
    t->setHorizontalHeaderLabels(tytuly);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setAlternatingRowColors(true);
    return t;
}

// Appends a row in which every cell carries the record id. Columns listed in wPrawo are
// right-aligned. The colour is applied only when valid, so the default QColor keeps the style's
// text colour.
void Wiersz(QTableWidget* t, int id, const QStringList& komorki, const QList<int>& wPrawo, const QColor& kolor = QColor()) {
    const int w = t->rowCount();
    t->insertRow(w);
    for (int k = 0; k < komorki.size(); ++k) {
        auto* e = new QTableWidgetItem(komorki[k]);
        e->setData(kRolaId, id);
        if (wPrawo.contains(k)) e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (kolor.isValid()) e->setForeground(kolor);
        t->setItem(w, k, e);
    }
}

// The object name lets the button be found by name, for example with findChild.
QPushButton* Przycisk(const QString& nazwa, const QString& tytul, QWidget* rodzic) {
    auto* p = new QPushButton(tytul, rodzic);
    p->setObjectName(nazwa);
    return p;
}

}  // namespace

// Builds the two tabs, each a table with its buttons below, plus Close, which accepts the dialog.
// Double-clicking a row runs the same edit command as its button, and selection changes
// re-evaluate the buttons. Odswiez fills the lists only after every signal is connected, so the
// first fill already sets the buttons.
TFormLokaty::TFormLokaty(TProjektDB& db, QWidget* rodzic) : QDialog(rodzic), fDb(db) {
    setObjectName(QStringLiteral("FormLokaty"));
    setWindowTitle(QStringLiteral("Lokaty"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    pgc_Zakladki = new QTabWidget(this);
    auto* stronaLokat = new QWidget;
    grid_Lokaty = Lista(TytulyLokat(), stronaLokat);
    grid_Lokaty->setObjectName(QStringLiteral("grid_Lokaty"));
    btn_DodajLokate = Przycisk(QStringLiteral("btn_DodajLokate"), QStringLiteral("&Dodaj lokatę"), stronaLokat);
    btn_EdytujLokate = Przycisk(QStringLiteral("btn_EdytujLokate"), QStringLiteral("&Edytuj"), stronaLokat);
    btn_ZakonczLokate = Przycisk(QStringLiteral("btn_ZakonczLokate"), QStringLiteral("&Zakończ lokatę"), stronaLokat);
    btn_UsunLokate = Przycisk(QStringLiteral("btn_UsunLokate"), QStringLiteral("&Usuń"), stronaLokat);
    lbl_Podsumowanie = new QLabel(stronaLokat);
    auto* przyciskiLokat = new QHBoxLayout;
    for (QPushButton* p : {btn_DodajLokate, btn_EdytujLokate, btn_ZakonczLokate, btn_UsunLokate}) przyciskiLokat->addWidget(p);
    przyciskiLokat->addStretch(1);
    przyciskiLokat->addWidget(lbl_Podsumowanie);
    auto* ul = new QVBoxLayout(stronaLokat);
    ul->addWidget(grid_Lokaty, 1);
    ul->addLayout(przyciskiLokat);
    pgc_Zakladki->addTab(stronaLokat, QStringLiteral("Moje lokaty"));

    auto* stronaOfert = new QWidget;
    grid_Oferty = Lista(TytulyOfert(), stronaOfert);
    grid_Oferty->setObjectName(QStringLiteral("grid_Oferty"));
    btn_DodajOferte = Przycisk(QStringLiteral("btn_DodajOferte"), QStringLiteral("D&odaj lokatę bankową"), stronaOfert);
    btn_EdytujOferte = Przycisk(QStringLiteral("btn_EdytujOferte"), QStringLiteral("E&dytuj"), stronaOfert);
    btn_UsunOferte = Przycisk(QStringLiteral("btn_UsunOferte"), QStringLiteral("U&suń"), stronaOfert);
    auto* przyciskiOfert = new QHBoxLayout;
    for (QPushButton* p : {btn_DodajOferte, btn_EdytujOferte, btn_UsunOferte}) przyciskiOfert->addWidget(p);
    przyciskiOfert->addStretch(1);
    auto* uo = new QVBoxLayout(stronaOfert);
    uo->addWidget(grid_Oferty, 1);
    uo->addLayout(przyciskiOfert);
    pgc_Zakladki->addTab(stronaOfert, QStringLiteral("Lokaty bankowe"));

    btn_Zamknij = Przycisk(QStringLiteral("btn_Zamknij"), QStringLiteral("Zam&knij"), this);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(btn_Zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pgc_Zakladki, 1);
    uklad->addLayout(dol);

    connect(btn_DodajLokate, &QPushButton::clicked, this, [this] { DodajLokate(); });
    connect(btn_EdytujLokate, &QPushButton::clicked, this, [this] { EdytujLokate(); });
    connect(btn_ZakonczLokate, &QPushButton::clicked, this, [this] { ZakonczWybranaLokate(); });
    connect(btn_UsunLokate, &QPushButton::clicked, this, [this] { UsunLokate(); });
    connect(btn_DodajOferte, &QPushButton::clicked, this, [this] { DodajOferte(); });
    connect(btn_EdytujOferte, &QPushButton::clicked, this, [this] { EdytujOferte(); });
    connect(btn_UsunOferte, &QPushButton::clicked, this, [this] { UsunOferte(); });
    connect(grid_Lokaty, &QTableWidget::cellDoubleClicked, this, [this] { EdytujLokate(); });
    connect(grid_Oferty, &QTableWidget::cellDoubleClicked, this, [this] { EdytujOferte(); });
    connect(grid_Lokaty, &QTableWidget::itemSelectionChanged, this, [this] { UstawPrzyciski(); });
    connect(grid_Oferty, &QTableWidget::itemSelectionChanged, this, [this] { UstawPrzyciski(); });
    connect(btn_Zamknij, &QPushButton::clicked, this, &QDialog::accept);

    resize(1180, 480);
    Odswiez();
}

// Dereferences without a check: the add-on's entry procedure returns before building this window
// when Kolekcje() is null.
TKolekcjeDanych& TFormLokaty::K() const { return *fDb.Kolekcje(); }

// The order must match the cells Odswiez passes to Wiersz, with indexes 1, 6 and 7 right-aligned.
QStringList TFormLokaty::TytulyLokat() {
    return {QStringLiteral("Nazwa"),          QStringLiteral("Kwota"),
            QStringLiteral("Data rozpoczęcia"), QStringLiteral("Czas trwania"),
            QStringLiteral("Lokata bankowa"), QStringLiteral("Szacowana data zakończenia"),
            QStringLiteral("Szacowany zysk"), QStringLiteral("Ilość dni do zakończenia"),
            QStringLiteral("Status")};
}

// The order must match the offer cells in Odswiez, with indexes 3, 5 and 6 right-aligned.
QStringList TFormLokaty::TytulyOfert() {
    return {QStringLiteral("Bank"),
            QStringLiteral("Nazwa"),
            QStringLiteral("Okres lokaty"),
            QStringLiteral("% w skali roku"),
            QStringLiteral("Kapitalizacja"),
            QStringLiteral("Kwota minimalna"),
            QStringLiteral("Kwota maksymalna"),
            QStringLiteral("Oprocentowanie"),
            QStringLiteral("Posiadanie konta osobistego"),
            QStringLiteral("Warunki wcześniejszego zerwania")};
}

// The selected ids are read before the rows are cleared, because clearing loses the selection.
// Both collections are re-sorted on each call. Records marked Usunieto stay in memory but are
// never shown.
void TFormLokaty::Odswiez() {
    const int wybranaLokata = IdWybranego(grid_Lokaty);
    const int wybranaOferta = IdWybranego(grid_Oferty);
    TKolekcjeDanych& k = K();

    grid_Lokaty->setRowCount(0);
    double wTrakcie = 0.0, zyskWTrakcie = 0.0;
    k.PosortujLokatyPoDacieZakonczenia();
    for (const auto& l : k.Lokaty()) {
        if (l->Zmiany() == Usunieto) continue;
        THarmonogramLokatyBankowej* h = k.PobierzHarmonogramLokatyBankowejDlaID(l->IdHarmonogramLokaty());
        double zysk = 0.0;
        // Without an offer there is no rate, so the profit stays 0 and the cell reads (brak
        // danych). The calculation gets a copy, so the offer in the collection is never the object
        // it is handed.
        if (h) {
            THarmonogramLokatyBankowej kopia = *h;
            zysk = l->ObliczSzacowanyZyskZLokaty(kopia);
        }
        const int dni = l->IloscDniDoZakonczenia();
        QString status = QStringLiteral("Aktywna");
        QColor kolor;
        // The order of checks matters. An inactive deposit is Zakończona whatever its dates. An
        // active one past its term is Po terminie, in red. Only the rest count into the totals.
        // Example: an active 5000 deposit with 5 days left adds 5000 to wTrakcie and shows amber;
        // with 8 days left it keeps the default colour.
        if (!l->Aktywna()) {
            status = QStringLiteral("Zakończona");
            kolor = QColor(0x80, 0x80, 0x80);
        } else if (l->Zakonczona()) {
            status = QStringLiteral("Po terminie");
            kolor = QColor(0xC0, 0, 0);
        } else {
            wTrakcie += l->Kwota();
            zyskWTrakcie += zysk;
            if (dni <= 7) kolor = QColor(0xB0, 0x60, 0);
        }
        Wiersz(grid_Lokaty, l->Id(),
               {l->Nazwa(), FormatujKwote(l->Kwota()), l->DataRozpoczecia().Formatuj(QStringLiteral("yyyy-MM-dd")),
                l->OkresLokatyString(), h ? h->BankNazwaOprocentowanie() : QStringLiteral("(brak)"),
                l->SzacowanaDataZakonczenia().Formatuj(QStringLiteral("yyyy-MM-dd")),
                h ? FormatujKwote(zysk) : QStringLiteral("(brak danych)"),
                l->Aktywna() ? QString::number(dni) : QStringLiteral("-"), status},
               {1, 6, 7}, kolor);
    }
    // QLabel's default text format detects the <b> tags and shows both totals in bold.
    lbl_Podsumowanie->setText(QStringLiteral("Trwające lokaty: <b>") + FormatujKwote(wTrakcie) +
                              QStringLiteral("</b>, szacowany zysk po podatku: <b>") + FormatujKwote(zyskWTrakcie) +
                              QStringLiteral("</b>"));

    grid_Oferty->setRowCount(0);
    k.PosortujHarmonogramy();
    for (const auto& h : k.HarmonogramyLokatBankowych()) {
        if (h->Zmiany() == Usunieto) continue;
        // The last cell shows the written break conditions when early breaking is allowed, Możliwe
        // when it is allowed with no conditions, and Niemożliwe otherwise.
        Wiersz(grid_Oferty, h->Id(),
               {h->Bank(), h->NazwaHarmonogramu(), h->OkresLokaty(), FormatujLiczbe(h->OprocentowanieWSkaliRoku(), 2),
                h->KapitalizacjaNazwa(), h->KwotaMinimalnaString(), h->KwotaMaksymalnaString(),
                h->OprocentowanieStaleWCalymOkresieLokatyNazwa(), h->WymaganeKontoOsobisteWTymBankuNazwa(),
                h->MozliwoscWczesniejszegoZerwaniaLokaty()
                    ? (h->WarunkiWczesniejszegoZerwaniaLokaty().isEmpty() ? QStringLiteral("Możliwe")
                                                                         : h->WarunkiWczesniejszegoZerwaniaLokaty())
                    : QStringLiteral("Niemożliwe")},
               {3, 5, 6});
    }
    // Restores the selection by id. When ids repeat, as with several unsaved deposits still at -1,
    // the last match wins. When nothing matches, a non-empty list selects its first row.
    for (QTableWidget* t : {grid_Lokaty, grid_Oferty}) {
        t->resizeColumnsToContents();
        const int wybrany = t == grid_Lokaty ? wybranaLokata : wybranaOferta;
        for (int w = 0; w < t->rowCount(); ++w)
            if (t->item(w, 0)->data(kRolaId).toInt() == wybrany) t->selectRow(w);
        if (t->currentRow() < 0 && t->rowCount() > 0) t->selectRow(0);
    }
    UstawPrzyciski();
}

// Returns -2 when no row is current, a value kept apart from the -1 given to new deposits and to
// the no-offer entry.
int TFormLokaty::IdWybranego(QTableWidget* lista) const {
    const int w = lista->currentRow();
    if (w < 0 || !lista->item(w, 0)) return -2;
    return lista->item(w, 0)->data(kRolaId).toInt();
}

// Edit and delete need only a current row. End also needs that row's deposit to be found and still
// active, so the button cannot end a deposit twice.
void TFormLokaty::UstawPrzyciski() {
    const bool lokata = grid_Lokaty->currentRow() >= 0;
    btn_EdytujLokate->setEnabled(lokata);
    btn_UsunLokate->setEnabled(lokata);
    const TLokata* l = nullptr;
    if (lokata)
        for (const auto& r : K().Lokaty())
            if (r->Id() == IdWybranego(grid_Lokaty)) l = r.get();
    btn_ZakonczLokate->setEnabled(l && l->Aktywna());
    const bool oferta = grid_Oferty->currentRow() >= 0;
    btn_EdytujOferte->setEnabled(oferta);
    btn_UsunOferte->setEnabled(oferta);
}

// An empty report means success, so the unsaved flag is cleared and the collection reloaded. A
// non-empty report is shown and the flag stays set, yet the result is true. Only an EBladBazy
// gives false, and the in-memory changes then remain.
bool TFormLokaty::Zapisz() {
    try {
        const QStringList raport = fDb.ZapiszZawartoscKolekcjiDoBazy(Lokaty);
        if (raport.isEmpty()) {
            // The written rows come back with the ids the file gave them.
            K().SetZmienionoINiezapisanoLokaty(false);
            fDb.OdswiezZawartoscKolekcji(Lokaty);
        } else PokazInformacje(QStringLiteral("Raport z przebiegu zapisu danych do bazy:\r\r") + raport.join(QStringLiteral("\r\n")));
    } catch (const EBladBazy& e) {
        PokazBlad(QStringLiteral("Nie udało się zapisać lokat do bazy !!!\rZmiany pozostają w pamięci programu.\r\rPRZYCZYNA "
                                 "BŁĘDU:\r") +
                  e.Tekst());
        Odswiez();
        return false;
    }
    Odswiez();
    return true;
}

// The new deposit has id -1, is active and is marked Dodano. When a savings entry was chosen, the
// amount is taken from it first. If that fails, the deposit is not added (the unique_ptr frees it
// on return) and nothing is saved.
void TFormLokaty::DodajLokate() {
    TFormLokata okno(K(), tpoDodawanie, this);
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    const TDaneLokaty& d = okno.Dane();
    auto l = std::make_unique<TLokata>(-1, d.nazwa, d.kwota, d.start, static_cast<std::uint16_t>(d.okres),
                                       static_cast<std::int8_t>(d.jednostka), d.idHarmonogramu, true, Dodano);
    if (d.idOszczednosci != -1 && !PobierzKwoteNaLokate(K(), *l, d.idOszczednosci)) {
        PokazBlad(QStringLiteral("Nie udało się pobrać kwoty lokaty z wybranej oszczędności !!!"));
        return;
    }
    K().Lokaty().Add(std::move(l));
    K().SetZmienionoINiezapisanoLokaty(true);
    Zapisz();
}

// The savings id is loaded as -1 because the edit dialog hides that choice. Only BezZmian is
// raised to Zmieniono, so a record still marked Dodano keeps its mark.
void TFormLokaty::EdytujLokate() {
    const int id = IdWybranego(grid_Lokaty);
    TLokata* l = nullptr;
    for (const auto& r : K().Lokaty())
        if (r->Id() == id) l = r.get();
    if (!l) return;
    TFormLokata okno(K(), tpoEdycja, this);
    okno.Wczytaj(TDaneLokaty{l->Nazwa(), l->Kwota(), l->DataRozpoczecia(), l->OkresLokaty(), l->JednostkaLokaty(),
                             l->IdHarmonogramLokaty(), -1});
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    const TDaneLokaty& d = okno.Dane();
    l->SetNazwa(d.nazwa);
    l->SetKwota(d.kwota);
    l->SetDataRozpoczecia(d.start);
    l->SetOkresLokaty(static_cast<std::uint16_t>(d.okres));
    l->SetJednostkaLokaty(static_cast<std::int8_t>(d.jednostka));
    l->SetIdHarmonogramLokaty(d.idHarmonogramu);
    if (l->Zmiany() == BezZmian) l->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoLokaty(true);
    Zapisz();
}

// The proposed profit is the estimate only once the term has passed; otherwise it is 0, and the
// user can change it. After OK, the dialog's Zapisz is called again to read the chosen savings id
// and profit. ZakonczLokate then moves the money, and a failure shows a box and skips the save.
void TFormLokaty::ZakonczWybranaLokate() {
    const int id = IdWybranego(grid_Lokaty);
    TLokata* l = nullptr;
    for (const auto& r : K().Lokaty())
        if (r->Id() == id) l = r.get();
    if (!l) return;
    if (!l->Aktywna()) {
        PokazInformacje(QStringLiteral("Ta lokata została już zakończona."));
        return;
    }
    double zysk = 0.0;
    if (THarmonogramLokatyBankowej* h = K().PobierzHarmonogramLokatyBankowejDlaID(l->IdHarmonogramLokaty())) {
        THarmonogramLokatyBankowej kopia = *h;
        // Broken early, the deposit earns nothing by the usual terms of banks.
        if (l->Zakonczona()) zysk = l->ObliczSzacowanyZyskZLokaty(kopia);
    }
    TFormZakonczLokate okno(K(), *l, zysk, this);
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    int idOszczednosci = -1;
    QString blad;
    if (!okno.Zapisz(idOszczednosci, zysk, blad)) return;
    if (!ZakonczLokate(K(), *l, idOszczednosci, zysk)) {
        PokazBlad(QStringLiteral("Nie udało się zwrócić kwoty lokaty do wybranej oszczędności !!!"));
        return;
    }
    Zapisz();
}

// Walks by index because Delete needs one. Only the first non-Usunieto deposit with the selected
// id is handled. The question defaults to No. A deposit still marked Dodano leaves memory at once;
// any other is only marked Usunieto.
void TFormLokaty::UsunLokate() {
    const int id = IdWybranego(grid_Lokaty);
    TKolekcjeDanych& k = K();
    for (int i = 0; i < k.Lokaty().Count(); ++i) {
        TLokata* l = k.Lokaty()[i];
        if (l->Id() != id || l->Zmiany() == Usunieto) continue;
        QString pytanie = QStringLiteral("Czy na pewno chcesz usunąć lokatę \"") + l->Nazwa() + QStringLiteral("\" ???");
        if (l->Aktywna())
            pytanie += QStringLiteral("\r\rLokata jest aktywna: jej kwota nie wróci do oszczędności. Aby zwrócić pieniądze "
                                      "do oszczędności użyj przycisku \"Zakończ lokatę\".");
        if (!ZapytajTakNie(pytanie, Tytuly::Pytanie, pNie)) return;
        if (l->Zmiany() == Dodano) k.Lokaty().Delete(i);
        else l->SetZmiany(Usunieto);
        k.SetZmienionoINiezapisanoLokaty(true);
        Zapisz();
        return;
    }
}

// The OK handler already validated the fields; Zapisz runs again here to fill the new offer before
// it is marked Dodano and added.
void TFormLokaty::DodajOferte() {
    TFormHarmonogram okno(tpoDodawanie, this);
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    auto h = std::make_unique<THarmonogramLokatyBankowej>();
    QString blad;
    if (!okno.Zapisz(*h, blad)) return;
    h->SetZmiany(Dodano);
    K().HarmonogramyLokatBankowych().Add(std::move(h));
    K().SetZmienionoINiezapisanoLokaty(true);
    Zapisz();
}

// Writes the dialog's values straight into the stored offer, raising only BezZmian to Zmieniono.
void TFormLokaty::EdytujOferte() {
    THarmonogramLokatyBankowej* h = K().PobierzHarmonogramLokatyBankowejDlaID(IdWybranego(grid_Oferty));
    if (!h) return;
    TFormHarmonogram okno(tpoEdycja, this);
    okno.Wczytaj(*h);
    if (PokazModalnie(okno) != QDialog::Accepted) return;
    QString blad;
    if (!okno.Zapisz(*h, blad)) return;
    if (h->Zmiany() == BezZmian) h->SetZmiany(Zmieniono);
    K().SetZmienionoINiezapisanoLokaty(true);
    Zapisz();
}

// An offer used by any deposit is refused. Otherwise, after a question defaulting to No, it is
// marked Usunieto whatever its current mark and drops out of both lists.
void TFormLokaty::UsunOferte() {
    THarmonogramLokatyBankowej* h = K().PobierzHarmonogramLokatyBankowejDlaID(IdWybranego(grid_Oferty));
    if (!h) return;
    if (K().HarmonogramLokatyBankowejJestWUzyciu(h->Id())) {
        PokazBlad(QStringLiteral("Nie można usunąć lokaty bankowej \"") + h->BankNazwaOprocentowanie() +
                  QStringLiteral("\" !!!\rKorzysta z niej co najmniej jedna z Twoich lokat."));
        return;
    }
    if (!ZapytajTakNie(QStringLiteral("Czy na pewno chcesz usunąć lokatę bankową \"") + h->BankNazwaOprocentowanie() +
                           QStringLiteral("\" ???"),
                       Tytuly::Pytanie, pNie))
        return;
    h->SetZmiany(Usunieto);
    K().SetZmienionoINiezapisanoLokaty(true);
    Zapisz();
}
