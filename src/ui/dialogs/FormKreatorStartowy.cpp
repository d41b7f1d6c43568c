// The start wizard's pages, checks and savings states grid.

#include "ui/dialogs/FormKreatorStartowy.h"

#include "db/ProjektDB.h"
#include "ui/dialogs/FormDodajEdytujKategorie.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Background of a ticked row in the savings grid, set by OdswiezTloWiersza; an unticked row gets
// an empty brush back.
const QColor kTloZaznaczonych(0xFF, 0xFF, 0xBB);
// Shared by the three category pages when no name in the list is ticked.
const QString kNieWybrano = QStringLiteral("Wybierz co najmniej jedną kategorię !!!");

// The validator needs the whole text to match, so any typed double quote, single quote or
// semicolon is refused and the rest of the text is kept.
QValidator* BezCudzyslowow(QObject* rodzic) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"';]*")), rodzic);
}

QLabel* Tekst(const QString& t, QWidget* rodzic) {
    auto* l = new QLabel(t, rodzic);
    l->setWordWrap(true);
    return l;
}

// Every wizard error goes through here, with the error title and icon and pOk passed as both
// button arguments.
void PokazBladKreatora(const QString& tekst) { Dialogi().Pokaz({tekst, Tytuly::Blad, TIkona::Blad, pOk, pOk}); }

// Built once, because it is a function-local static. The pattern is unanchored here: the editor's
// validator matches the whole text on its own, and ZapiszKwote anchors it explicitly.
const QRegularExpression& WzorKwoty() {
    static const QRegularExpression wzor(QStringLiteral("-?[0-9 ]*([.,][0-9]*)?"));
    return wzor;
}

// Stores a typed amount rounded to two decimals; false (nothing stored) when it is no number.
bool ZapiszKwote(QAbstractItemModel* model, const QModelIndex& i, const QString& tekst) {
    // Trimming lets surrounding spaces pass. Spaces inside the number, as in "1 200,5", are
    // allowed by the pattern itself.
    const QString t = tekst.trimmed();
    // The pattern alone also matches "", "-" or ",", so a digit is required as well. For example
    // "-" and "," are refused, while "12", "-3,5" and "1 200.75" pass.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(WzorKwoty().pattern())).match(t).hasMatch() ||
        !t.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return false;
    // The number goes under UserRole, which Kwota and the editor read back, and the money text
    // goes under DisplayRole, which the cell shows.
    const double v = Zaokraglij(TekstNaLiczbe(t));
    model->setData(i, v, Qt::UserRole);
    model->setData(i, FormatujKwote(v), Qt::DisplayRole);
    return true;
}

// The amount cell: edited as a plain signed number, shown as money.
class TDelegatKwoty : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The editor uses the same amount pattern, so only amount-like text can be typed. It is
    // right-aligned to match the cell.
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(rodzic);
        e->setValidator(new QRegularExpressionValidator(WzorKwoty(), e));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
    void setEditorData(QWidget* edytor, const QModelIndex& i) const override {
        // The editor starts from the stored number in short form, not from the formatted display
        // text. For example, 150.5 becomes "150,5" and 200 becomes "200".
        static_cast<QLineEdit*>(edytor)->setText(TFormKreatorStartowy::KrotkaLiczba(i.data(Qt::UserRole).toDouble()));
    }
    void setModelData(QWidget* edytor, QAbstractItemModel* model, const QModelIndex& i) const override {
        ZapiszKwote(model, i, static_cast<QLineEdit*>(edytor)->text());  // not a number: unchanged
    }
};

}  // namespace

QString TFormKreatorStartowy::KrotkaLiczba(double wartosc) {
    // Two fixed decimals, then trimming. For example, 150.50 gives "150.50", then "150.5", then
    // "150,5", and 150.00 gives "150.00", then "150.", then "150".
    QString t = QString::number(Zaokraglij(wartosc), 'f', 2);
    // Trailing zeros are chopped only after a point, so the zeros of a whole number such as "100"
    // are never removed.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A negative value that rounds to zero prints as "-0.00", and the trimming above turns that
    // into "-0", which is shown as "0".
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    // The comma is the decimal separator, as in the amount pattern.
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

TFormKreatorStartowy::TFormKreatorStartowy(const QStringList& wydatki, const QStringList& przychody,
                                           const QMap<QString, QPair<bool, bool>>& oszczednosci, QWidget* rodzic)
    : QDialog(rodzic), fWydatki(wydatki), fPrzychody(przychody), fOszczednosci(oszczednosci) {
    // Names that can pay first, then the others, each group in the map's order.
    for (auto it = fOszczednosci.cbegin(); it != fOszczednosci.cend(); ++it)
        if (it.value().first) fKolejnoscOszczednosci << it.key();
    // QMap keeps its keys in ascending order. So for Konto (pays), Lokata (does not pay) and
    // Portfel (pays) the order becomes Konto, Portfel, Lokata.
    for (auto it = fOszczednosci.cbegin(); it != fOszczednosci.cend(); ++it)
        if (!it.value().first) fKolejnoscOszczednosci << it.key();
    // Zbuduj builds the savings page from fKolejnoscOszczednosci, so both loops must run first.
    Zbuduj();
}

TFormKreatorStartowy::TFormKreatorStartowy(const TProjektDB& fAppDB, QWidget* rodzic)
    : TFormKreatorStartowy(fAppDB.DomyslneKategorieWydatkow(), fAppDB.DomyslneKategoriePrzychodow(),
                           fAppDB.DomyslneKategorieOszczednosci(), rodzic) {}

void TFormKreatorStartowy::Zbuduj() {
    setObjectName(QStringLiteral("FormKreatorStartowy"));
    setWindowTitle(QStringLiteral("Kreator ustawień startowych"));
    // A tool window without the frame's close button: it is left through "Koniec".
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(620, 370);
    resize(720, 480);

    // Pages are added in the TStrona order, so a page's stack index equals its enumerator.
    // Strona(), Wstecz and Dalej depend on this when they step by one.
    pgcntrl_Strony = new QStackedWidget(this);
    pgcntrl_Strony->addWidget(StronaStartowa());
    // Expense and income names are shown sorted case-insensitively. Savings names keep the
    // paying-first order and are passed with sortowana false, so names added later are not
    // re-sorted.
    QStringList wydatki = fWydatki;
    wydatki.sort(Qt::CaseInsensitive);
    QStringList przychody = fPrzychody;
    przychody.sort(Qt::CaseInsensitive);
    pgcntrl_Strony->addWidget(StronaKategorii(sKatWydatki,
                                              QStringLiteral("Proszę wybrać domyślne kategorie wydatków - na co wydajemy "
                                                             "pieniądze"),
                                              wydatki, true));
    pgcntrl_Strony->addWidget(StronaKategorii(sKatPrzychody,
                                              QStringLiteral("Proszę wybrać domyślne kategorie przychodów - źródła "
                                                             "dochodów"),
                                              przychody, true));
    pgcntrl_Strony->addWidget(StronaKategorii(sKatOszczednosci,
                                              QStringLiteral("Proszę wybrać domyślne kategorie oszczędności - gdzie "
                                                             "trzymane są pieniądze"),
                                              fKolejnoscOszczednosci, false));
    pgcntrl_Strony->addWidget(StronaOsoby());
    pgcntrl_Strony->addWidget(StronaStanow());
    pgcntrl_Strony->addWidget(StronaKoncowa());

    btn_Wstecz = new QPushButton(QStringLiteral("Wstecz"), this);
    btn_Wstecz->setObjectName(QStringLiteral("btn_Wstecz"));
    btn_Dalej = new QPushButton(QStringLiteral("Dalej"), this);
    btn_Dalej->setObjectName(QStringLiteral("btn_Dalej"));
    btn_Koniec = new QPushButton(QStringLiteral("Koniec"), this);
    btn_Koniec->setObjectName(QStringLiteral("btn_Koniec"));
    // With auto-default off, Enter presses none of these buttons. keyPressEvent also swallows
    // Enter at the dialog level.
    for (QPushButton* b : {btn_Wstecz, btn_Dalej, btn_Koniec}) b->setAutoDefault(false);
    connect(btn_Wstecz, &QPushButton::clicked, this, &TFormKreatorStartowy::Wstecz);
    // The bool result is dropped here. A failed check has already shown its message.
    connect(btn_Dalej, &QPushButton::clicked, this, [this] { Dalej(); });
    // The button does nothing before the final page. fKoniec is set before accept so that reject()
    // no longer swallows a later close.
    connect(btn_Koniec, &QPushButton::clicked, this, [this] {
        if (Strona() != sKoniec) return;
        fKoniec = true;
        accept();
    });

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(btn_Wstecz);
    przyciski->addWidget(btn_Dalej);
    przyciski->addSpacing(12);
    przyciski->addWidget(btn_Koniec);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(pgcntrl_Strony, 1);
    auto* linia = new QFrame(this);
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(linia);
    uklad->addLayout(przyciski);
    // Sets the initial states for page 0: Wstecz and Koniec disabled, Dalej enabled.
    UstawPrzyciski();
}

QWidget* TFormKreatorStartowy::Naglowek(const QString& tekst, QWidget* rodzic) {
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QStringLiteral("lbl_Naglowek"));
    QFont f = l->font();
    f.setBold(true);
    // The header font is bold and 15% larger than the label's default.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QWidget* TFormKreatorStartowy::StronaStartowa() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tab_Start"));
    auto* u = new QVBoxLayout(s);
    auto* witaj = new QLabel(QStringLiteral("Witaj drogi użytkowniku !!!"), s);
    QFont f = witaj->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    witaj->setFont(f);
    u->addWidget(witaj);
    u->addWidget(Tekst(QStringLiteral("Program został uruchomiony po raz pierwszy. W pięciu krótkich krokach zbierzemy "
                                      "podstawowe dane potrzebne do pracy z programem."),
                       s));
    // Shown in red bold through the style sheet. The object name lets it be found among the page's
    // labels.
    auto* uwaga = Tekst(QStringLiteral("NIE ZAMYKAJ TEGO OKNA !!!\r\nPrzeczytaj poniższą informację, to zajmie 10 sekund."), s);
    uwaga->setObjectName(QStringLiteral("lbl_Uwaga"));
    uwaga->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    u->addWidget(uwaga);
    u->addWidget(Tekst(QStringLiteral(
                           "Każdy wydatek, przychód i oszczędność zapisuje się w programie z kategorią i osobą, która go "
                           "dokonała, dlatego bez kategorii i co najmniej jednej osoby nie da się dodać żadnego wpisu. "
                           "Stany oszczędności (np. ile jest w portfelu lub na koncie) są punktem wyjścia: z nich program "
                           "odejmuje wydatki i do nich dodaje przychody, dzięki czemu zawsze widać aktualny stan "
                           "pieniędzy. Wszystko, co tu wybierzesz, można później zmienić."),
                       s));
    u->addStretch(1);
    u->addWidget(Tekst(QStringLiteral("Życzę udanej pracy z programem oraz sukcesów w oszczędzaniu !!!"), s));
    return s;
}

QWidget* TFormKreatorStartowy::StronaKategorii(TStrona strona, const QString& naglowek, const QStringList& nazwy,
                                               bool sortowana) {
    // The order must follow sKatWydatki, sKatPrzychody, sKatOszczednosci, because the index below
    // is the page's offset from sKatWydatki. The index is 0 to 2 only for those three pages.
    static const char* const kNazwy[] = {"KatWydatki", "KatPrzychody", "KatOszczednosci"};
    const int i = strona - sKatWydatki;
    // Fills this page's slot in fStronyKategorii, which Kategorie and the public accessors later
    // hand out.
    TStronaKategorii& p = fStronyKategorii[i];
    p.sortowana = sortowana;
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tab_") + QString::fromUtf8(kNazwy[i]));
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(naglowek, s));
    auto* srodek = new QHBoxLayout;
    p.lista = new QListWidget(s);
    p.lista->setObjectName(QStringLiteral("clb_") + QString::fromUtf8(kNazwy[i]));
    for (const QString& n : nazwy) {
        auto* it = new QListWidgetItem(n, p.lista);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Every name given to the page starts ticked.
        it->setCheckState(Qt::Checked);
    }
    srodek->addWidget(p.lista, 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(Tekst(QStringLiteral("UWAGA\r\nKategorie można dodawać, usuwać i zmieniać w dowolnej chwili gdy zajdzie "
                                          "taka potrzeba.\r\nW tym kroku należy wybrać kategorie, które wydają się "
                                          "najistotniejsze."),
                           s));
    prawa->addSpacing(8);
    prawa->addWidget(new QLabel(QStringLiteral("Podaj nazwę nowej kategorii:"), s));
    auto* dodawanie = new QHBoxLayout;
    p.edycja = new QLineEdit(s);
    p.edycja->setObjectName(QStringLiteral("e_Nowa") + QString::fromUtf8(kNazwy[i]));
    p.edycja->setMaxLength(kMaksDlugoscKategorii);
    p.edycja->setValidator(BezCudzyslowow(p.edycja));
    p.dodaj = new QPushButton(QStringLiteral("Dodaj"), s);
    p.dodaj->setAutoDefault(false);
    // Starts disabled. The textChanged handler below enables it only while the cleaned name is not
    // empty.
    p.dodaj->setEnabled(false);
    dodawanie->addWidget(p.edycja, 1);
    dodawanie->addWidget(p.dodaj);
    prawa->addLayout(dodawanie);
    prawa->addStretch(1);
    p.odznacz = new QPushButton(QStringLiteral("Odznacz wszystkie"), s);
    p.wybierz = new QPushButton(QStringLiteral("Wybierz wszystkie"), s);
    for (QPushButton* b : {p.odznacz, p.wybierz}) {
        b->setAutoDefault(false);
        prawa->addWidget(b);
    }
    srodek->addLayout(prawa, 1);
    u->addLayout(srodek, 1);

    // The handlers capture the page enum and look the slot up through Kategorie, so none of them
    // holds a pointer into fStronyKategorii.
    connect(p.edycja, &QLineEdit::textChanged, this, [this, strona](const QString& t) {
        if (const TStronaKategorii* k = Kategorie(strona))
            k->dodaj->setEnabled(!TFormDodajEdytujKategorie::OczyscNazweKategorii(t).isEmpty());
    });
    // Enter in the edit adds the name only when Dodaj is enabled. Otherwise it does nothing.
    connect(p.edycja, &QLineEdit::returnPressed, this, [this, strona] {
        if (const TStronaKategorii* k = Kategorie(strona))
            if (k->dodaj->isEnabled()) k->dodaj->click();
    });
    connect(p.dodaj, &QPushButton::clicked, this, [this, strona] { DodajNazwe(strona); });
    // One lambda serves both "Odznacz wszystkie" and "Wybierz wszystkie" by setting every item of
    // this page's list to the given state.
    auto wszystkie = [this, strona](Qt::CheckState stan) {
        if (const TStronaKategorii* k = Kategorie(strona))
            for (int r = 0; r < k->lista->count(); ++r) k->lista->item(r)->setCheckState(stan);
    };
    connect(p.odznacz, &QPushButton::clicked, this, [wszystkie] { wszystkie(Qt::Unchecked); });
    connect(p.wybierz, &QPushButton::clicked, this, [wszystkie] { wszystkie(Qt::Checked); });
    return s;
}

QWidget* TFormKreatorStartowy::StronaOsoby() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tab_Osoby"));
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Proszę podać dane osoby"), s));
    auto* siatka = new QGridLayout;
    e_Imie = new QLineEdit(s);
    e_Imie->setObjectName(QStringLiteral("e_Imie"));
    e_Nazwisko = new QLineEdit(s);
    e_Nazwisko->setObjectName(QStringLiteral("e_Nazwisko"));
    // Both name fields share the length limit and the quote and semicolon validator.
    for (QLineEdit* e : {e_Imie, e_Nazwisko}) {
        e->setMaxLength(kMaksDlugoscImienia);
        e->setValidator(BezCudzyslowow(e));
    }
    siatka->addWidget(new QLabel(QStringLiteral("Imię:"), s), 0, 0);
    siatka->addWidget(e_Imie, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwisko:"), s), 1, 0);
    siatka->addWidget(e_Nazwisko, 1, 1);
    u->addLayout(siatka);
    u->addSpacing(12);
    u->addWidget(Tekst(QStringLiteral(
                           "W programie musi być zdefiniowana co najmniej jedna osoba dokonująca transakcje (wydatki i "
                           "przychody).\r\nJest to niezbędne do prawidłowej pracy programu.\r\nIlość osób jest "
                           "nieograniczone, można je swobodnie dodawać, usuwać i zmieniać podczas pracy z programem.\r\nW "
                           "tym kroku należy podać pierwszą, domyślną osobę dokonującą transakcje."),
                       s));
    u->addStretch(1);
    return s;
}

QWidget* TFormKreatorStartowy::StronaStanow() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tab_StanOszczednosci"));
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Proszę o podanie stanów oszczędności"), s));
    auto* srodek = new QHBoxLayout;
    // Starts with no rows. UzupelnijStany fills the rows when the user leaves the person page.
    sgStanyOszczednosci = new QTableWidget(0, 3, s);
    sgStanyOszczednosci->setObjectName(QStringLiteral("sgStanyOszczednosci"));
    sgStanyOszczednosci->verticalHeader()->setVisible(false);
    sgStanyOszczednosci->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged and AnyKeyPressed start editing as soon as the amount cell becomes current or
    // a key is typed. Only the amount items carry the editable flag.
    sgStanyOszczednosci->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                         QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    // Only the amount column gets the amount editor. The other columns keep the default delegate.
    sgStanyOszczednosci->setItemDelegateForColumn(kolStan, new TDelegatKwoty(sgStanyOszczednosci));
    // A tick toggled by the user or by ZaznaczStan recolours its row. Changes in other columns are
    // ignored here.
    connect(sgStanyOszczednosci, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() == kolWybor) OdswiezTloWiersza(it->row());
    });
    // The row height is the font height plus 8 pixels.
    sgStanyOszczednosci->verticalHeader()->setDefaultSectionSize(sgStanyOszczednosci->fontMetrics().height() + 8);
    srodek->addWidget(sgStanyOszczednosci, 1);
    QLabel* opis = Tekst(QStringLiteral(
                                "Dwa kroki wstecz należało podać kategorie oszczędności, czyli gdzie trzymamy pieniądze.\r\n"
                                "Teraz dla wybranych kategorii należy podać stany, tzn ile aktualnie znajduje się na "
                                "wybranych oszczędnościach.\r\nNie trzeba podawać stanów dla wszystkich oszczędności, "
                                "można podać stan TYLKO niektórych oszczędności.\r\nWybrane oszczędności zaznaczamy w polu "
                                "wyboru znajdującym się przy każdej oszczędności."),
                            s);
    opis->setMaximumWidth(200);
    srodek->addWidget(opis);
    u->addLayout(srodek, 1);
    return s;
}

QWidget* TFormKreatorStartowy::StronaKoncowa() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("tab_Koniec"));
    auto* u = new QVBoxLayout(s);
    u->addWidget(Naglowek(QStringLiteral("Koniec !!!"), s));
    u->addWidget(Tekst(QStringLiteral("Proces podawania domyślnych danych zakończony. Dziękuję za użycie niniejszego "
                                      "kreatora."),
                       s));
    u->addWidget(Tekst(QStringLiteral("Kliknij w przycisk Koniec aby zakończyć."), s));
    u->addSpacing(12);
    u->addWidget(Tekst(QStringLiteral("Wybrane kategorie, osoba i stany oszczędności zostaną zapisane w pliku danych. "
                                      "Dziękuję za poświęcony czas - od teraz można dodawać pierwsze wydatki i "
                                      "przychody."),
                       s));
    u->addStretch(1);
    u->addWidget(Tekst(QStringLiteral("Życzę udanej pracy z programem oraz sukcesów w oszczędzaniu."), s));
    return s;
}

void TFormKreatorStartowy::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every showing starts again on the first page and clears the new-name edits. The ticks, names
    // and grid rows from an earlier showing stay.
    pgcntrl_Strony->setCurrentIndex(sStart);
    // The headers are set at show time, so the amount column carries the currency symbol
    // FormatyProgramu gives at that moment.
    sgStanyOszczednosci->setHorizontalHeaderLabels({QStringLiteral("Wybór"), QStringLiteral("Nazwa oszczędności"),
                                                    QStringLiteral("Stan [%1]").arg(FormatyProgramu().SymbolWaluty)});
    for (const auto& p : fStronyKategorii) p.edycja->clear();
    UstawPrzyciski();
    // Centres the window on the available area of its screen. It is skipped when there is no
    // screen.
    if (QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
}

void TFormKreatorStartowy::keyPressEvent(QKeyEvent* e) {
    // Esc does not leave the wizard; Enter is for the fields.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormKreatorStartowy::reject() {
    // Left only through "Koniec" (closing the program still ends the dialog).
    if (fKoniec) QDialog::reject();
}

TFormKreatorStartowy::TStrona TFormKreatorStartowy::Strona() const {
    // This cast depends on the stack index matching the TStrona order.
    return static_cast<TStrona>(pgcntrl_Strony->currentIndex());
}

const TFormKreatorStartowy::TStronaKategorii* TFormKreatorStartowy::Kategorie(TStrona strona) const {
    // Returns null for the start, person, states and end pages. The accessors below pass that null
    // on.
    if (strona < sKatWydatki || strona > sKatOszczednosci) return nullptr;
    return &fStronyKategorii[strona - sKatWydatki];
}

QListWidget* TFormKreatorStartowy::Lista(TStrona s) const { return Kategorie(s) ? Kategorie(s)->lista : nullptr; }
QLineEdit* TFormKreatorStartowy::EdycjaNazwy(TStrona s) const { return Kategorie(s) ? Kategorie(s)->edycja : nullptr; }
QPushButton* TFormKreatorStartowy::PrzyciskDodaj(TStrona s) const { return Kategorie(s) ? Kategorie(s)->dodaj : nullptr; }
QPushButton* TFormKreatorStartowy::PrzyciskOdznacz(TStrona s) const {
    return Kategorie(s) ? Kategorie(s)->odznacz : nullptr;
}
QPushButton* TFormKreatorStartowy::PrzyciskWybierz(TStrona s) const {
    return Kategorie(s) ? Kategorie(s)->wybierz : nullptr;
}

void TFormKreatorStartowy::UstawPrzyciski() {
    const TStrona s = Strona();
    btn_Wstecz->setEnabled(s != sStart);
    btn_Dalej->setEnabled(s != sKoniec);
    btn_Koniec->setEnabled(s == sKoniec);
    // Focus goes to Koniec on the last page, to the first-name field on the person page, and to
    // Dalej everywhere else.
    if (s == sKoniec) btn_Koniec->setFocus();
    else if (s == sOsoby) e_Imie->setFocus();
    else btn_Dalej->setFocus();
}

void TFormKreatorStartowy::Wstecz() {
    // Already on the first page: nothing changes.
    if (Strona() == sStart) return;
    pgcntrl_Strony->setCurrentIndex(Strona() - 1);
    UstawPrzyciski();
}

bool TFormKreatorStartowy::Dalej() {
    if (Strona() == sKoniec) return false;
    // The page's check must come after this, so that a typed but uncommitted amount is already in
    // the grid.
    sgStanyOszczednosci->setCurrentItem(nullptr);  // an open amount editor stores its text
    if (!SprawdzStrone()) return false;
    // The grid is rebuilt each time the user moves forward from the person page. It therefore
    // always follows the savings ticks from two pages back, also after going back and changing
    // them.
    if (Strona() == sOsoby) UzupelnijStany();
    pgcntrl_Strony->setCurrentIndex(Strona() + 1);
    UstawPrzyciski();
    return true;
}

// Returns the texts of the ticked items in list order. The result is empty for a page without a
// list.
QStringList TFormKreatorStartowy::Zaznaczone(TStrona strona) const {
    QStringList wynik;
    if (QListWidget* l = Lista(strona))
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->checkState() == Qt::Checked) wynik << l->item(r)->text();
    return wynik;
}

// A name missing from the map cannot pay. Names added through DodajNazwe enter the map as able to
// pay.
bool TFormKreatorStartowy::MoznaZaplacic(const QString& nazwa) const {
    auto it = fOszczednosci.constFind(nazwa);
    return it != fOszczednosci.constEnd() && it.value().first;
}

// Runs only when the user goes forward. The start and end pages always pass.
bool TFormKreatorStartowy::SprawdzStrone() {
    switch (Strona()) {
    case sKatWydatki:
    case sKatPrzychody:
        if (Zaznaczone(Strona()).isEmpty()) {
            PokazBladKreatora(kNieWybrano);
            return false;
        }
        return true;
    case sKatOszczednosci: {
        const QStringList z = Zaznaczone(sKatOszczednosci);
        if (z.isEmpty()) {
            PokazBladKreatora(kNieWybrano);
            return false;
        }
        // For example, ticking only names mapped to (false, …) fails here even though a name is
        // ticked.
        if (std::none_of(z.begin(), z.end(), [this](const QString& n) { return MoznaZaplacic(n); })) {
            PokazBladKreatora(QStringLiteral("Wybierz co najmniej jedną kategorię oszczędności mającą możliwość zapłaty "
                                             "!!!\rKategorie z możliwością zapłaty to: Portfel, Gotówka, Konto, eKonto, "
                                             "Konto internetowe, Karta kredytowa."));
            return false;
        }
        return true;
    }
    case sOsoby:
        if (e_Imie->text().trimmed().isEmpty() || e_Nazwisko->text().trimmed().isEmpty()) {
            PokazBladKreatora(QStringLiteral("Podaj imię i nazwisko !!!"));
            return false;
        }
        return true;
    case sStanOszczednosci: {
        bool zaznaczony = false, placacy = false;
        // Every row comes from DodajWierszStanu, so each row has its tick and name items.
        for (int r = 0; r < sgStanyOszczednosci->rowCount(); ++r) {
            if (sgStanyOszczednosci->item(r, kolWybor)->checkState() != Qt::Checked) continue;
            zaznaczony = true;
            if (MoznaZaplacic(sgStanyOszczednosci->item(r, kolNazwa)->text())) placacy = true;
        }
        if (!zaznaczony) {
            PokazBladKreatora(QStringLiteral("Wybierz co najmniej jedną oszczędność !!!\rAby to zrobić zaznacz pole wyboru "
                                             "znajdujące się w pierwszej kolumnie."));
            return false;
        }
        if (!placacy) {
            PokazBladKreatora(QStringLiteral("Wybierz co najmniej jedną oszczędność mającą możliwość zapłaty !!!\rKategorie "
                                             "z możliwością zapłaty to: Portfel, Gotówka, Konto, eKonto, Konto "
                                             "internetowe, Karta kredytowa itp."));
            return false;
        }
        return true;
    }
    default: return true;
    }
}

void TFormKreatorStartowy::DodajNazwe(TStrona strona) {
    const TStronaKategorii* p = Kategorie(strona);
    if (!p) return;
    const QString nazwa = TFormDodajEdytujKategorie::OczyscNazweKategorii(p->edycja->text());
    // A name that cleans to nothing is refused with a message. Dodaj is normally disabled then,
    // but this method is also called directly.
    if (nazwa.isEmpty()) {
        PokazBladKreatora(QStringLiteral("Podaj nazwę kategorii !!!"));
        return;
    }
    // Duplicates are compared case-insensitively, so "konto" is refused when "Konto" is already
    // listed.
    for (int r = 0; r < p->lista->count(); ++r) {
        if (p->lista->item(r)->text().compare(nazwa, Qt::CaseInsensitive) == 0) {
            PokazBladKreatora(QStringLiteral("Podana nazwa kategorii znajduje się już na liście !!!"));
            return;
        }
    }
    auto* it = new QListWidgetItem(nazwa);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Checked);
    p->lista->addItem(it);
    // Only the expense and income lists are re-sorted. A new savings name stays at the end.
    if (p->sortowana) p->lista->sortItems();
    p->lista->setCurrentItem(it);
    // The new savings name is recorded as able to pay and not a debt, so MoznaZaplacic, the checks
    // and Wynik all see it.
    if (strona == sKatOszczednosci) fOszczednosci.insert(nazwa, qMakePair(true, false));
    // Clearing the edit fires textChanged, which disables Dodaj again.
    p->edycja->clear();
}

bool TFormKreatorStartowy::Zaznacz(TStrona strona, const QString& nazwa, bool zaznaczony) {
    if (QListWidget* l = Lista(strona))
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text() == nazwa) {
                l->item(r)->setCheckState(zaznaczony ? Qt::Checked : Qt::Unchecked);
                return true;
            }
    return false;
}

// ---- savings states grid ------------------------------------------------------------------------

int TFormKreatorStartowy::WierszStanu(const QString& nazwa) const {
    // A linear, case-sensitive search by name. The result is -1 when no row has the name.
    for (int r = 0; r < sgStanyOszczednosci->rowCount(); ++r)
        if (sgStanyOszczednosci->item(r, kolNazwa)->text() == nazwa) return r;
    return -1;
}

void TFormKreatorStartowy::DodajWierszStanu(int wiersz, const QString& nazwa) {
    QTableWidget* g = sgStanyOszczednosci;
    // The row is inserted at the given index, which shifts the rows below it. The tick starts off,
    // the name is read-only, and the amount starts at 0 both as the number and as formatted text.
    g->insertRow(wiersz);
    auto* wybor = new QTableWidgetItem;
    wybor->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    wybor->setCheckState(Qt::Unchecked);
    auto* n = new QTableWidgetItem(nazwa);
    n->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* stan = new QTableWidgetItem(FormatujKwote(0.0));
    stan->setData(Qt::UserRole, 0.0);
    stan->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    stan->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(wiersz, kolWybor, wybor);
    g->setItem(wiersz, kolNazwa, n);
    g->setItem(wiersz, kolStan, stan);
    // A new row is unticked, so this only sets an empty background.
    OdswiezTloWiersza(wiersz);
}

void TFormKreatorStartowy::OdswiezTloWiersza(int wiersz) {
    QTableWidget* g = sgStanyOszczednosci;
    QTableWidgetItem* wybor = g->item(wiersz, kolWybor);
    // A row without a tick item is left alone.
    if (!wybor) return;
    const bool zaznaczony = wybor->checkState() == Qt::Checked;
    // Setting a background changes item data, which would emit itemChanged and come back here. The
    // blocker stops that for the whole loop.
    const QSignalBlocker blokada(g);
    for (int k = 0; k < g->columnCount(); ++k)
        if (QTableWidgetItem* it = g->item(wiersz, k)) it->setBackground(zaznaczony ? QBrush(kTloZaznaczonych) : QBrush());
}

void TFormKreatorStartowy::UzupelnijStany() {
    QTableWidget* g = sgStanyOszczednosci;
    // Keeps the existing rows' ticks and amounts and only removes or adds rows.
    const QStringList zaznaczone = Zaznaczone(sKatOszczednosci);
    // Rows are removed from the bottom up, so the indices of the rows still to be checked stay
    // valid.
    for (int r = g->rowCount() - 1; r >= 0; --r)
        if (!zaznaczone.contains(g->item(r, kolNazwa)->text())) g->removeRow(r);
    for (const QString& n : zaznaczone) {
        if (WierszStanu(n) >= 0) continue;
        // Portfel and Gotówka go to the top and other names go to the end. For example, the ticked
        // names Konto, Portfel give the rows Portfel, Konto.
        const bool gotowka = n == QStringLiteral("Portfel") || n == QStringLiteral("Gotówka");
        DodajWierszStanu(gotowka ? 0 : g->rowCount(), n);
    }
    // With neither cash name present, a Portfel row is put on top even when no Portfel category is
    // ticked. The next rebuild removes it and adds it again.
    if (WierszStanu(QStringLiteral("Portfel")) < 0 && WierszStanu(QStringLiteral("Gotówka")) < 0)
        DodajWierszStanu(0, QStringLiteral("Portfel"));
    g->resizeColumnToContents(kolWybor);
    g->resizeColumnToContents(kolNazwa);
    // The name and tick columns fit their contents, the amount column is 150 pixels wide, and the
    // last section takes any remaining width.
    g->setColumnWidth(kolStan, 150);
    g->horizontalHeader()->setStretchLastSection(true);
}

void TFormKreatorStartowy::ZaznaczStan(int wiersz, bool zaznaczony) {
    // A row outside the grid has no item, so nothing happens.
    if (QTableWidgetItem* it = sgStanyOszczednosci->item(wiersz, kolWybor))
        it->setCheckState(zaznaczony ? Qt::Checked : Qt::Unchecked);
}

bool TFormKreatorStartowy::WpiszKwote(int wiersz, const QString& tekst) {
    if (!sgStanyOszczednosci->item(wiersz, kolStan)) return false;
    // Follows the same path as the cell editor, so the same text is accepted or refused. The
    // result is false for a missing row.
    return ZapiszKwote(sgStanyOszczednosci->model(), sgStanyOszczednosci->model()->index(wiersz, kolStan), tekst);
}

double TFormKreatorStartowy::Kwota(int wiersz) const {
    QTableWidgetItem* it = sgStanyOszczednosci->item(wiersz, kolStan);
    // Returns 0 for a row outside the grid.
    return it ? it->data(Qt::UserRole).toDouble() : 0.0;
}

TUstawieniaStartowe TFormKreatorStartowy::Wynik() const {
    TUstawieniaStartowe u;
    // Only the three category pages are passed, so Lista never returns null here. Each ticked name
    // is stored with its list row, its name and the two flags.
    auto zbierz = [this](TStrona s, QList<TUstawieniaStartowe::TKategoria>& cel) {
        QListWidget* l = Lista(s);
        for (int r = 0; r < l->count(); ++r) {
            if (l->item(r)->checkState() != Qt::Checked) continue;
            const QString n = l->item(r)->text();
            auto it = fOszczednosci.constFind(n);
            // The flags come from the map only on the savings page. Expense and income names
            // always get false and false, even when the same name is a savings key.
            const bool znana = s == sKatOszczednosci && it != fOszczednosci.constEnd();
            cel.append({r, n, znana && it.value().first, znana && it.value().second});
        }
    };
    zbierz(sKatWydatki, u.kategorieWydatkow);
    zbierz(sKatPrzychody, u.kategoriePrzychodow);
    zbierz(sKatOszczednosci, u.kategorieOszczednosci);
    u.imie = TFormDodajEdytujKategorie::OczyscNazweKategorii(e_Imie->text());
    u.nazwisko = TFormDodajEdytujKategorie::OczyscNazweKategorii(e_Nazwisko->text());
    // The grid rows are taken top to bottom. Only ticked rows are included, each with its name and
    // the number stored under UserRole.
    for (int r = 0; r < sgStanyOszczednosci->rowCount(); ++r)
        if (sgStanyOszczednosci->item(r, kolWybor)->checkState() == Qt::Checked)
            u.stany.append({sgStanyOszczednosci->item(r, kolNazwa)->text(), Kwota(r)});
    return u;
}
