// The limits add-on's window.

#include "FormOgraniczenia.h"

#include "WygladDodatku.h"
#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// ---- rows over the collections ------------------------------------------------------------------

std::vector<TWierszOgraniczenia> WierszeOgraniczen(TKolekcjeDanych& k, int rok) {
    // Each category scans every limit to find its own, so the work grows with categories times
    // limits; a category marked Usunieto in the collection is skipped even if its limit still
    // exists.
    std::vector<TWierszOgraniczenia> wynik;
    // The year is narrowed to std::uint16_t, the type compared with RokOgraniczenia() below; the
    // spin box range 1990..2100 fits in it.
    const auto r = static_cast<std::uint16_t>(rok);
    for (const auto& kat : k.KategorieWydatki()) {
        if (kat->Zmiany() == Usunieto) continue;
        const TOgraniczenie* o = nullptr;
        // Only the first live limit for the category and year is taken, the same one
        // ZastosujOgraniczenia keeps when duplicates exist.
        for (const auto& x : k.Ograniczenia())
            if (x->Zmiany() != Usunieto && x->IdKategoriiWydatku() == kat->Id() && x->RokOgraniczenia() == r) {
                o = x.get();
                break;
            }
        // A hidden category (Usuniety) appears only when it has a limit that year, so that limit
        // can still be seen and cleared; a visible one always appears, with 0.0 maxima when it has
        // no limit.
        if (kat->Usuniety() && !o) continue;
        wynik.push_back({kat->Id(), kat->Opis(), o ? o->MaxMiesiac() : 0.0, o ? o->MaxRok() : 0.0});
    }
    // QCollator uses the current locale, so descriptions sort by language rules rather than by
    // code points; stable_sort keeps collection order for equal descriptions.
    QCollator kolator;
    std::stable_sort(wynik.begin(), wynik.end(),
                     [&](const auto& a, const auto& b) { return kolator.compare(a.Kategoria, b.Kategoria) < 0; });
    return wynik;
}

bool ZastosujOgraniczenia(TKolekcjeDanych& k, int rok, const std::vector<TWierszOgraniczenia>& wiersze) {
    const auto r = static_cast<std::uint16_t>(rok);
    bool zmiana = false;
    for (const TWierszOgraniczenia& w : wiersze) {
        // The first live limit matching the row's category and year is kept and updated; every
        // later match is marked Usunieto, so a row with unchanged values can still report a change
        // when duplicates existed.
        TOgraniczenie* pierwsze = nullptr;
        for (const auto& o : k.Ograniczenia()) {
            if (o->Zmiany() == Usunieto || o->IdKategoriiWydatku() != w.IdKategorii || o->RokOgraniczenia() != r) continue;
            if (!pierwsze) {
                pierwsze = o.get();
            } else {
                o->SetZmiany(Usunieto);  // one limit per category and year
                zmiana = true;
            }
        }
        // A row counts as having a limit when either maximum is nonzero; 0/0 means no limit, e.g.
        // 0/1200 keeps a yearly-only limit.
        const bool jest = w.MaxMiesiac != 0.0 || w.MaxRok != 0.0;
        if (!pierwsze) {
            // No stored limit and nothing entered: nothing to add.
            if (!jest) continue;
            k.Ograniczenia().Dodaj(w.IdKategorii, w.MaxMiesiac, w.MaxRok, r, Dodano);
            zmiana = true;
        } else if (!jest) {
            pierwsze->SetZmiany(Usunieto);
            zmiana = true;
        } else if (pierwsze->MaxMiesiac() != w.MaxMiesiac || pierwsze->MaxRok() != w.MaxRok) {
            pierwsze->SetMaxMiesiac(w.MaxMiesiac);
            pierwsze->SetMaxRok(w.MaxRok);
            pierwsze->SetData(TDateTime::Teraz());
            // A limit added but not yet written keeps Dodano instead of becoming Zmieniono.
            if (pierwsze->Zmiany() != Dodano) pierwsze->SetZmiany(Zmieniono);
            zmiana = true;
        }
    }
    // The flag is set only on a change; the return value lets Zapisz skip writing when nothing
    // changed.
    if (zmiana) k.SetZmienionoINiezapisanoOgraniczenia(true);
    return zmiana;
}

// ---- the window ---------------------------------------------------------------------------------

TFormOgraniczenia::TFormOgraniczenia(TProjektDB& baza, QWidget* rodzic) : QDialog(rodzic), fBaza(baza) {
    setObjectName(QStringLiteral("FormOgraniczenia"));
    setWindowTitle(QStringLiteral("Ograniczenia wydatków"));
    setModal(true);

    sp_Rok = new QSpinBox(this);
    sp_Rok->setRange(1990, 2100);
    sp_Rok->setObjectName(QStringLiteral("sp_Rok"));
    // Three columns: category, monthly maximum, yearly maximum; the category column is made
    // read-only per item in Pokaz.
    grid_Ograniczenia = new QTableWidget(0, 3, this);
    grid_Ograniczenia->setObjectName(QStringLiteral("grid_Ograniczenia"));
    grid_Ograniczenia->setHorizontalHeaderLabels(
        {QStringLiteral("Kategoria wydatków"), QStringLiteral("Maksymalnie w miesiącu"), QStringLiteral("Maksymalnie w roku")});
    grid_Ograniczenia->verticalHeader()->setVisible(false);
    // Single cells are selected so each amount can be edited on its own.
    grid_Ograniczenia->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_Ograniczenia->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_Ograniczenia->setColumnWidth(1, 170);
    grid_Ograniczenia->setColumnWidth(2, 170);
    lbl_Suma = new QLabel(this);
    auto* opis = new QLabel(QStringLiteral("Wpisz kwoty, których nie chcesz przekroczyć; 0 oznacza brak ograniczenia."), this);
    opis->setWordWrap(true);

    btn_Zapisz = new QPushButton(QStringLiteral("&Zapisz"), this);
    btn_Zapisz->setToolTip(QStringLiteral("Zapisz ograniczenia wybranego roku"));
    btn_Kopiuj = new QPushButton(QStringLiteral("&Kopiuj z poprzedniego roku"), this);
    btn_Kopiuj->setToolTip(QStringLiteral("Wstaw ograniczenia z poprzedniego roku (zapisz je przyciskiem \"Zapisz\")"));
    btn_Zamknij = new QPushButton(QStringLiteral("Z&amknij"), this);

    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    gora->addWidget(sp_Rok);
    gora->addStretch(1);
    gora->addWidget(btn_Kopiuj);
    auto* dol = new QHBoxLayout;
    dol->addWidget(lbl_Suma, 1);
    dol->addWidget(btn_Zapisz);
    dol->addWidget(btn_Zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NaglowekDodatku(QStringLiteral("Miesięczne i roczne ograniczenia wydatków"), this));
    uklad->addLayout(gora);
    uklad->addWidget(opis);
    uklad->addWidget(grid_Ograniczenia, 1);
    uklad->addLayout(dol);

    connect(btn_Zapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(btn_Kopiuj, &QPushButton::clicked, this, [this] { KopiujZPoprzedniegoRoku(); });
    connect(btn_Zamknij, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged fires for every setItem while Pokaz fills the table; fWypelnianie suppresses
    // those recomputations and Pokaz computes the totals once at the end.
    connect(grid_Ograniczenia, &QTableWidget::itemChanged, this, [this] {
        if (!fWypelnianie) PoliczSumy();
    });
    // A year change first offers to save the shown year; when that save fails, the spin box is put
    // back to fRok with its signals blocked so this handler does not run again.
    connect(sp_Rok, &QSpinBox::valueChanged, this, [this](int rok) {
        if (rok == fRok) return;
        if (!ZapytajOZapis()) {
            const QSignalBlocker b(sp_Rok);
            sp_Rok->setValue(fRok);
            return;
        }
        WczytajRok(rok);
    });
    resize(620, 480);
    // The dialog starts on the current year.
    WczytajRok(TDateTime::Teraz().Rok());
}

void TFormOgraniczenia::WczytajRok(int rok) {
    // fRok is set before the spin box so the valueChanged guard already sees the new year.
    fRok = rok;
    {
        // Blocked so this programmatic change does not trigger the year handler and its save
        // question.
        const QSignalBlocker b(sp_Rok);
        sp_Rok->setValue(rok);
    }
    // fWczytane is the baseline that Zmieniono compares the table against.
    fWczytane = WierszeOgraniczen(*fBaza.Kolekcje(), rok);
    Pokaz(fWczytane);
}

void TFormOgraniczenia::Pokaz(const std::vector<TWierszOgraniczenia>& wiersze) {
    fWypelnianie = true;
    grid_Ograniczenia->setRowCount(static_cast<int>(wiersze.size()));
    for (int w = 0; w < static_cast<int>(wiersze.size()); ++w) {
        const auto& d = wiersze[static_cast<std::size_t>(w)];
        auto* kat = new QTableWidgetItem(d.Kategoria);
        // The category cell is read-only and carries the category id in Qt::UserRole, which
        // Odczytaj reads back.
        kat->setFlags(kat->flags() & ~Qt::ItemIsEditable);
        kat->setData(Qt::UserRole, d.IdKategorii);
        grid_Ograniczenia->setItem(w, 0, kat);
        for (int kol : {1, 2}) {
            const double v = kol == 1 ? d.MaxMiesiac : d.MaxRok;
            auto* it = new QTableWidgetItem(FormatujLiczbe(v));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Nonzero limits get a light blue background; it is set only when filling, not while
            // editing.
            if (v != 0.0) it->setBackground(QColor(210, 233, 255));
            grid_Ograniczenia->setItem(w, kol, it);
        }
    }
    fWypelnianie = false;
    PoliczSumy();
}

bool TFormOgraniczenia::Odczytaj(std::vector<TWierszOgraniczenia>& wiersze, QString& blad) const {
    wiersze.clear();
    for (int w = 0; w < grid_Ograniczenia->rowCount(); ++w) {
        TWierszOgraniczenia d;
        // Relies on every row having items in all three columns, as Pokaz creates them.
        d.IdKategorii = grid_Ograniczenia->item(w, 0)->data(Qt::UserRole).toInt();
        d.Kategoria = grid_Ograniczenia->item(w, 0)->text();
        for (int kol : {1, 2}) {
            QString t = grid_Ograniczenia->item(w, kol)->text().trimmed();
            // Spaces and no-break spaces are removed, so "1 234,50" becomes "1234,50" before
            // parsing.
            t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));  // thousands separators
            // An empty cell means 0; text that is not a number maps to -1, and a parsed negative
            // value such as "-5" also fails the check below.
            const double v = t.isEmpty() ? 0.0 : (WygladaNaLiczbe(t) ? Zaokraglij(TekstNaLiczbe(t)) : -1.0);
            if (v < 0.0) {
                blad = QStringLiteral("Niepoprawna kwota \"") + t + QStringLiteral("\" w kategorii \"") + d.Kategoria +
                       QStringLiteral("\": wpisz liczbę nie mniejszą od zera.");
                // Stops at the first bad cell; `wiersze` then holds only the rows read before it.
                return false;
            }
            (kol == 1 ? d.MaxMiesiac : d.MaxRok) = v;
        }
        wiersze.push_back(d);
    }
    return true;
}

bool TFormOgraniczenia::Zmieniono() const {
    std::vector<TWierszOgraniczenia> w;
    QString blad;
    // An unreadable cell counts as a change, so closing or switching years offers to save and the
    // save reports the cell; otherwise rows compare field by field, including the category text.
    return !Odczytaj(w, blad) || w != fWczytane;
}

void TFormOgraniczenia::PoliczSumy() {
    std::vector<TWierszOgraniczenia> w;
    QString blad;
    if (!Odczytaj(w, blad)) {
        // On a bad cell the label shows the reason in red instead of the totals.
        lbl_Suma->setText(QStringLiteral("<font color=\"#C00000\">") + blad + QStringLiteral("</font>"));
        return;
    }
    double m = 0.0, r = 0.0;
    for (const auto& d : w) {
        m += d.MaxMiesiac;
        r += d.MaxRok;
    }
    lbl_Suma->setText(QStringLiteral("Razem: %1 na miesiąc, %2 na rok").arg(FormatujKwote(m), FormatujKwote(r)));
}

bool TFormOgraniczenia::Zapisz() {
    std::vector<TWierszOgraniczenia> wiersze;
    QString blad;
    if (!Odczytaj(wiersze, blad)) {
        PokazUwage(QStringLiteral("Nie można zapisać ograniczeń !!!\r") + blad);
        return false;
    }
    // Nothing differing from the collection means nothing to write, reported as success.
    if (!ZastosujOgraniczenia(*fBaza.Kolekcje(), fRok, wiersze)) return true;
    const bool zapisano = ZapiszTabeleDodatku(fBaza, Ograniczenia);
    // Reloading after a successful write resets fWczytane, the order and the highlighting; after a
    // failed write the collection keeps the applied changes and the table stays as edited.
    if (zapisano) WczytajRok(fRok);
    return zapisano;
}

bool TFormOgraniczenia::KopiujZPoprzedniegoRoku() {
    const std::vector<TWierszOgraniczenia> poprzedni = WierszeOgraniczen(*fBaza.Kolekcje(), fRok - 1);
    const bool saOgraniczenia = std::any_of(poprzedni.begin(), poprzedni.end(),
                                            [](const auto& w) { return w.MaxMiesiac != 0.0 || w.MaxRok != 0.0; });
    // A previous year with only zero maxima counts as having no limits, and the table is left as
    // it is.
    if (!saOgraniczenia) {
        PokazInformacje(QStringLiteral("W roku ") + QString::number(fRok - 1) +
                        QStringLiteral(" nie ustawiono żadnych ograniczeń wydatków."));
        return false;
    }
    std::vector<TWierszOgraniczenia> wiersze;
    QString blad;
    Odczytaj(wiersze, blad);
    // Matching is by category id; the previous year's values replace both maxima, zeros included,
    // e.g. Food 500/6000 last year overwrites Food 300/0 now, while categories absent last year
    // keep their current values.
    for (auto& w : wiersze)
        for (const auto& p : poprzedni)
            if (p.IdKategorii == w.IdKategorii) {
                w.MaxMiesiac = p.MaxMiesiac;
                w.MaxRok = p.MaxRok;
            }
    // Only shown: fWczytane is untouched, so Zmieniono reports the copy as a change until it is
    // saved.
    Pokaz(wiersze);
    return true;
}

// True when nothing changed, the user declines or the save succeeds; false only when a requested
// save fails, which keeps the dialog open or the year unchanged.
bool TFormOgraniczenia::ZapytajOZapis() {
    if (!Zmieniono()) return true;
    if (ZapytajTakNie(QStringLiteral("Ograniczenia roku ") + QString::number(fRok) +
                      QStringLiteral(" zostały zmienione.\rCzy chcesz je zapisać ???")))
        return Zapisz();
    return true;
}

void TFormOgraniczenia::reject() {
    // Covers Escape and the Zamknij button; the dialog stays open when a requested save fails.
    if (!ZapytajOZapis()) return;
    QDialog::reject();
}
