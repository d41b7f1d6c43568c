/*
 * Builds the warning shown when the program is closing with unsaved tables. Save buttons are
 * grouped into categories, entries, persons and standing orders. Each button saves through
 * IStanTabel and then refreshes its own enabled state and the red label of unsaved tables. Entries
 * and standing orders can be saved only after every category table and the persons table are
 * saved. The buttons set fWynik: Anuluj, Esc or the frame give kNieZamykaj, "Zamknij program"
 * gives kZamknij without saving, and "Zapisz wszystkie" gives kZamknij only when every table ended
 * up saved.
 */
#include "ui/dialogs/FormKomunikat.h"

#include "ui/ribbon/IkonyWstazki.h"
#include "util/Dialogi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lines are split by \r\n, which the constructor turns into \n before showing the text. The text
// is read with fromUtf8 because it holds Polish letters and typographic quotes.
const char* const kTekst =
    "Co najmniej jedna z tabel zawierających dane jest zmodyfikowana ale nie jest zapisana. Zamknięcie "
    "programu bez zapisania wprowadzonych zmian spowoduje bezpowrotną ich utratę.\r\n"
    "Aktywność poniższych przycisków oznacza, że dane w tabeli zgodnie z opisem przycisku, NIE SĄ ZAPISANE.\r\n"
    "Kliknięcie na przycisk „Zamknij program” spowoduje zamknięcie aplikacji „Kasomir” bez zapisania "
    "wprowadzonych zmian.\r\n"
    "Kliknięcie na „Anuluj” przerwie proces zamykania a kliknięcie w którykolwiek z aktywnych przycisków do "
    "zapisywania zawartości tabel zapisze zawartość tabeli zgodnie z opisem przycisku.\r\n"
    "„Zapisz wszystkie” spowoduje automatyczne zapisanie zawartości wszystkich zmodyfikowanych tabel i "
    "zamknięcie programu.";

// A fixed prefix; OdswiezEtykiete appends the current captions from fStan to it on every refresh.
const QString kNiezapisane = QStringLiteral("Niezapisane tabele: ");

// Makes a named button, with no icon when `ikona` is empty. Auto-default is off, so a focused
// button does not take Enter for itself; Enter goes to the one button made default.
QPushButton* Przycisk(const QString& nazwa, const QString& tytul, const QString& ikona, QWidget* rodzic) {
    auto* p = new QPushButton(tytul, rodzic);
    p->setObjectName(nazwa);
    if (!ikona.isEmpty()) p->setIcon(Ikony::Ikona(ikona));
    p->setAutoDefault(false);
    p->setMinimumHeight(28);
    return p;
}

}  // namespace

TFormKomunikat::TFormKomunikat(IStanTabel& stan, QWidget* rodzic)
    : QDialog(rodzic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), fStan(stan) {
    setObjectName(QStringLiteral("FormKomunikat"));
    setWindowTitle(QStringLiteral("Uwaga !!!"));
    setModal(true);

    auto* obraz = new QLabel(this);
    obraz->setPixmap(Ikony::Obraz(QStringLiteral("ostrzezenie"), 48));
    obraz->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* tekst = new QLabel(QString::fromUtf8(kTekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    tekst->setObjectName(QStringLiteral("lbl_Komunikat"));
    tekst->setWordWrap(true);
    tekst->setMinimumWidth(560);
    lbl_NiezapisaneTabele = new QLabel(kNiezapisane, this);
    lbl_NiezapisaneTabele->setObjectName(QStringLiteral("lbl_NiezapisaneTabele"));
    lbl_NiezapisaneTabele->setWordWrap(true);
    QFont gruby = lbl_NiezapisaneTabele->font();
    gruby.setBold(true);
    lbl_NiezapisaneTabele->setFont(gruby);
    lbl_NiezapisaneTabele->setStyleSheet(QStringLiteral("color: #a00000;"));

    sbtn_ZapiszWydatki = Przycisk(QStringLiteral("sbtn_ZapiszWydatki"),
                                  QStringLiteral("      Zapisz \"Wydatki\"      "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszPrzychody = Przycisk(QStringLiteral("sbtn_ZapiszPrzychody"),
                                    QStringLiteral("     Zapisz \"Przychody\"    "), QStringLiteral("zapisz"), this);
    sbtn_Oszczednosci = Przycisk(QStringLiteral("sbtn_Oszczednosci"),
                                 QStringLiteral("   Zapisz \"Oszczędności\" "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszZleceniaStale = Przycisk(QStringLiteral("sbtn_ZapiszZleceniaStale"),
                                        QStringLiteral("  Zapisz \"Zlecenia stałe\" "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszKatWydatkow = Przycisk(QStringLiteral("sbtn_ZapiszKatWydatkow"),
                                      QStringLiteral("     Zapisz \"Kategorie wydatków\"   "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszKatPrzychodow = Przycisk(QStringLiteral("sbtn_ZapiszKatPrzychodow"),
                                        QStringLiteral("   Zapisz \"Kategorie przychodów\"  "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszKatOszczednosci = Przycisk(QStringLiteral("sbtn_ZapiszKatOszczednosci"),
                                          QStringLiteral("  Zapisz \"Kategorie oszczędności\" "), QStringLiteral("zapisz"), this);
    sbtn_ZapiszOsoby = Przycisk(QStringLiteral("sbtn_ZapiszOsoby"), QStringLiteral("        Zapisz \"Osoby\"      "),
                                QStringLiteral("zapisz"), this);
    sbtn_Anuluj = Przycisk(QStringLiteral("sbtn_Anuluj"), QStringLiteral("Anuluj, nie zamykaj programu"),
                           QStringLiteral("usun"), this);
    sbtn_ZamknijProgram = Przycisk(QStringLiteral("sbtn_ZamknijProgram"), QStringLiteral("Zamknij program, nie zapisuj"),
                                   QStringLiteral("ostrzezenie"), this);
    sbtn_ZapiszWszystkie = Przycisk(QStringLiteral("sbtn_ZapiszWszystkie"),
                                    QStringLiteral("     Zapisz wszystkie i zamknij"), QStringLiteral("zapisz"), this);
    // Enter therefore cancels the closing instead of discarding or saving anything.
    sbtn_Anuluj->setDefault(true);

    // Stacks the given buttons in a titled box. The stretch below them keeps the buttons at the
    // top when a box is taller than its contents.
    auto grupa = [this](const QString& tytul, std::initializer_list<QPushButton*> przyciski) {
        auto* g = new QGroupBox(tytul, this);
        auto* u = new QVBoxLayout(g);
        for (QPushButton* p : przyciski) u->addWidget(p);
        u->addStretch(1);
        return g;
    };
    auto* siatka = new QGridLayout;
    // The categories and entries boxes span both grid rows of columns 0 and 1; the persons and
    // standing-order boxes share column 2, one per row.
    siatka->addWidget(grupa(QStringLiteral("Kategorie"),
                            {sbtn_ZapiszKatWydatkow, sbtn_ZapiszKatPrzychodow, sbtn_ZapiszKatOszczednosci}),
                      0, 0, 2, 1);
    siatka->addWidget(grupa(QStringLiteral("Dokonane operacje"), {sbtn_ZapiszWydatki, sbtn_ZapiszPrzychody, sbtn_Oszczednosci}),
                      0, 1, 2, 1);
    siatka->addWidget(grupa(QStringLiteral("Osoby"), {sbtn_ZapiszOsoby}), 0, 2);
    siatka->addWidget(grupa(QStringLiteral("Zlecenia stałe"), {sbtn_ZapiszZleceniaStale}), 1, 2);

    auto* gora = new QHBoxLayout;
    gora->addWidget(obraz);
    gora->addSpacing(8);
    gora->addWidget(tekst, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(sbtn_ZapiszWszystkie);
    dol->addStretch(1);
    dol->addWidget(sbtn_ZamknijProgram);
    dol->addWidget(sbtn_Anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(lbl_NiezapisaneTabele);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addLayout(dol);
    // The dialog takes exactly the size of its contents and cannot be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // Entry tables and standing orders go through ZapiszStrzezone, which checks categories and
    // persons first. Dictionary tables go through ZapiszSlownik. The single standing-order button
    // passes ZleceniaStaleWydatki, which ZapiszZawartoscKolekcjiWOknieKomunikatow treats as both
    // lists.
    connect(sbtn_ZapiszWydatki, &QPushButton::clicked, this, [this] { ZapiszStrzezone(sbtn_ZapiszWydatki, Wydatki); });
    connect(sbtn_ZapiszPrzychody, &QPushButton::clicked, this,
            [this] { ZapiszStrzezone(sbtn_ZapiszPrzychody, Przychody); });
    connect(sbtn_Oszczednosci, &QPushButton::clicked, this, [this] { ZapiszStrzezone(sbtn_Oszczednosci, Oszczednosci); });
    connect(sbtn_ZapiszZleceniaStale, &QPushButton::clicked, this,
            [this] { ZapiszStrzezone(sbtn_ZapiszZleceniaStale, ZleceniaStaleWydatki); });
    connect(sbtn_ZapiszKatWydatkow, &QPushButton::clicked, this,
            [this] { ZapiszSlownik(sbtn_ZapiszKatWydatkow, Kategorie_Wydatki); });
    connect(sbtn_ZapiszKatPrzychodow, &QPushButton::clicked, this,
            [this] { ZapiszSlownik(sbtn_ZapiszKatPrzychodow, Kategorie_Przychody); });
    connect(sbtn_ZapiszKatOszczednosci, &QPushButton::clicked, this,
            [this] { ZapiszSlownik(sbtn_ZapiszKatOszczednosci, Kategorie_Oszczednosci); });
    connect(sbtn_ZapiszOsoby, &QPushButton::clicked, this, [this] { ZapiszSlownik(sbtn_ZapiszOsoby, Osoby); });
    // Sets the result and then calls the base reject directly, since the overridden reject would
    // keep any value already set.
    connect(sbtn_Anuluj, &QPushButton::clicked, this, [this] {
        fWynik = kNieZamykaj;
        QDialog::reject();
    });
    // Closes with kZamknij; nothing is saved here.
    connect(sbtn_ZamknijProgram, &QPushButton::clicked, this, [this] {
        fWynik = kZamknij;
        accept();
    });
    connect(sbtn_ZapiszWszystkie, &QPushButton::clicked, this, &TFormKomunikat::ZapiszWszystkie);

    // The initial enabled state mirrors fStan at construction. UstawPrzyciski leaves Zapisz
    // wszystkie, Anuluj and Zamknij program enabled.
    UstawPrzyciski();
}

// Only fills in kNieZamykaj when no button or UstawWynik has set a result yet, so an earlier
// choice survives the closing.
void TFormKomunikat::reject() {
    if (fWynik == -1) fWynik = kNieZamykaj;
    QDialog::reject();
}

// Expense and income standing orders share one button, so it counts as unsaved when either list
// is.
bool TFormKomunikat::ZleceniaNiezapisane() const {
    return fStan.TabelaNiezapisana(ZleceniaStaleWydatki) || fStan.TabelaNiezapisana(ZleceniaStalePrzychody);
}

void TFormKomunikat::OdswiezEtykiete() { lbl_NiezapisaneTabele->setText(kNiezapisane + fStan.EtykietyNiezapisanychTabel()); }

void TFormKomunikat::UstawPrzyciski() {
    OdswiezEtykiete();
    sbtn_ZapiszWydatki->setEnabled(fStan.TabelaNiezapisana(Wydatki));
    sbtn_ZapiszPrzychody->setEnabled(fStan.TabelaNiezapisana(Przychody));
    sbtn_Oszczednosci->setEnabled(fStan.TabelaNiezapisana(Oszczednosci));
    sbtn_ZapiszKatWydatkow->setEnabled(fStan.TabelaNiezapisana(Kategorie_Wydatki));
    sbtn_ZapiszKatPrzychodow->setEnabled(fStan.TabelaNiezapisana(Kategorie_Przychody));
    sbtn_ZapiszKatOszczednosci->setEnabled(fStan.TabelaNiezapisana(Kategorie_Oszczednosci));
    sbtn_ZapiszOsoby->setEnabled(fStan.TabelaNiezapisana(Osoby));
    sbtn_ZapiszZleceniaStale->setEnabled(ZleceniaNiezapisane());
}

// With Pusta, every unsaved table is saved in the order of kKolejnosc. Any other table except the
// standing orders is saved without checking its state; the buttons that lead here are enabled only
// while their table is unsaved.
void TFormKomunikat::ZapiszZawartoscKolekcjiWOknieKomunikatow(TTabele tabela) {
    if (tabela == Pusta) {
        static constexpr TTabele kKolejnosc[] = {Wydatki,           Przychody,           Oszczednosci,
                                                 Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci,
                                                 Osoby,             ZleceniaStaleWydatki, ZleceniaStalePrzychody};
        for (TTabele t : kKolejnosc)
            if (fStan.TabelaNiezapisana(t)) fStan.ZapiszTabele(t);
        return;
    }
    if (tabela == ZleceniaStaleWydatki) {
        // One button stands for both standing-order lists.
        if (fStan.TabelaNiezapisana(ZleceniaStaleWydatki)) fStan.ZapiszTabele(ZleceniaStaleWydatki);
        if (fStan.TabelaNiezapisana(ZleceniaStalePrzychody)) fStan.ZapiszTabele(ZleceniaStalePrzychody);
        return;
    }
    fStan.ZapiszTabele(tabela);
}

// No ordering check here: categories and persons can be saved at any time. The button stays
// enabled if the save left the table unsaved, for example when the user declines one of
// ZapiszTabele's questions.
void TFormKomunikat::ZapiszSlownik(QPushButton* przycisk, TTabele tabela) {
    ZapiszZawartoscKolekcjiWOknieKomunikatow(tabela);
    przycisk->setEnabled(fStan.TabelaNiezapisana(tabela));
    OdswiezEtykiete();
}

void TFormKomunikat::ZapiszStrzezone(QPushButton* przycisk, TTabele tabela) {
    // Entries refer to categories and persons, so those must reach the file first.
    if (sbtn_ZapiszKatWydatkow->isEnabled() || sbtn_ZapiszKatPrzychodow->isEnabled() ||
        sbtn_ZapiszKatOszczednosci->isEnabled() || sbtn_ZapiszOsoby->isEnabled()) {
        PokazUwage(QStringLiteral("Co najmniej jedna z tabel kategorii i/lub tabela osoby nie są zapisane, zapisz "
                                  "najpierw wszystkie kategorie i osoby aby móc zapisać pozostałe tabele."));
        return;
    }
    ZapiszZawartoscKolekcjiWOknieKomunikatow(tabela);
    // For standing orders the button reflects both lists: if expenses were saved but incomes
    // remain unsaved, it stays enabled.
    przycisk->setEnabled(tabela == ZleceniaStaleWydatki ? ZleceniaNiezapisane() : fStan.TabelaNiezapisana(tabela));
    OdswiezEtykiete();
}

void TFormKomunikat::ZapiszWszystkie() {
    ZapiszZawartoscKolekcjiWOknieKomunikatow(Pusta);
    const bool wszystkie = fStan.WszystkieZapisane();
    sbtn_ZapiszWszystkie->setEnabled(!wszystkie);
    // Lets pending events, such as repainting the disabled button, run before the dialog closes or
    // stays open.
    QCoreApplication::processEvents();
    if (wszystkie) {
        fWynik = kZamknij;
        accept();
    } else {
        // Some save left a table unsaved, so the result says not to close while the dialog stays
        // open for the user.
        fWynik = kNieZamykaj;
        // The buttons show what is still unsaved; the user chooses what next.
        UstawPrzyciski();
    }
}
