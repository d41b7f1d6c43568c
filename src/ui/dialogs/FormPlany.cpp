// The reminder of planned payments and the question of entering a done plan.

#include "ui/dialogs/FormPlany.h"

#include "collections/KolekcjeDanych.h"
#include "scheduled/Plany.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Background of expense rows in the list and of the expense legend swatch, so each row's colour
// can be matched to the legend.
const QColor kKolorWydatku(0xFF, 0xC2, 0xBA);
const QColor kKolorPrzychodu(0xD1, 0xFF, 0xA0);
// Key under which the reminder's width and height are kept between runs. The constructor reads it
// and done writes it.
const QString kKluczRozmiaru = KLUCZ_PROGRAMU + QStringLiteral("\\FormSetting\\FormPowiadomOPlatnosciachWTymMcu");

// Builds one legend entry as rich text: a coloured block of four non-breaking spaces, then the
// text. The text is HTML-escaped and its spaces become &nbsp;, because rich text would otherwise
// collapse runs of spaces such as the padding in " - Wydatek     ".
QLabel* Legenda(const QColor& kolor, const QString& tekst, QWidget* rodzic) {
    auto* l = new QLabel(QStringLiteral("<span style=\"background:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>%2")
                             .arg(kolor.name(), tekst.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))),
                         rodzic);
    return l;
}

// A plain label whose font is switched to bold. It is used for the plan name in TFormWykonajPlan.
QLabel* Pogrubiony(QWidget* rodzic) {
    auto* l = new QLabel(rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// ---- reminder -----------------------------------------------------------------------------------

TFormPowiadomOPlatnosciachWTymMcu::TFormPowiadomOPlatnosciachWTymMcu(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
    setObjectName(QStringLiteral("FormPowiadomOPlatnosciachWTymMcu"));
    setWindowTitle(QStringLiteral("Powiadomienie o planowanych płatnościach"));
    setModal(true);
    setSizeGripEnabled(true);
    setMinimumSize(530, 250);

    lbl_Naglowek = new QLabel(QStringLiteral("Lista planowanych płatności do wykonania (wybierz płatności do wykonania "
                                             "zaznaczając pola wyboru znajdujące się obok płatności):"),
                              this);
    lbl_Naglowek->setWordWrap(true);
    lv_Platnosci = new QTreeWidget(this);
    lv_Platnosci->setObjectName(QStringLiteral("lv_Platnosci"));
    lv_Platnosci->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Kategoria"), QStringLiteral("Kwota"),
                                   QStringLiteral("Data"), QStringLiteral("Komentarz")});
    // Amount and date headers are right-aligned to match the cells Wczytaj right-aligns in those
    // columns.
    lv_Platnosci->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lv_Platnosci->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lv_Platnosci->setRootIsDecorated(false);
    // Rows are picked by their check boxes only. Selection and editing are off, so Zaznaczone
    // reads check state and never selection.
    lv_Platnosci->setSelectionMode(QAbstractItemView::NoSelection);
    lv_Platnosci->setEditTriggers(QAbstractItemView::NoEditTriggers);

    cb_NiePokazuj = new QCheckBox(QStringLiteral("Nie pokazuj ponownie tej wiadomości"), this);
    cb_NiePokazuj->setToolTip(QStringLiteral("Przypominanie o planowanych płatnościach można ponownie włączyć w "
                                             "ustawieniach programu"));
    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setToolTip(QStringLiteral("Wykonaj wybrane planowane płatności"));
    btn_PrzypomnijPozniej = new QPushButton(QStringLiteral("&Przypomnij mi później"), this);
    btn_PrzypomnijPozniej->setToolTip(
        QStringLiteral("Przypomnij mi o tych płatnościach później, przy ponownym uruchomieniu programu"));

    auto* legenda = new QHBoxLayout;
    legenda->addWidget(Legenda(kKolorWydatku, QStringLiteral(" - Wydatek     "), this));
    legenda->addWidget(Legenda(kKolorPrzychodu, QStringLiteral(" - Przychód"), this));
    legenda->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(cb_NiePokazuj);
    dol->addStretch(1);
    dol->addWidget(btn_OK);
    dol->addWidget(btn_PrzypomnijPozniej);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lbl_Naglowek);
    uklad->addWidget(lv_Platnosci, 1);
    uklad->addLayout(legenda);
    uklad->addLayout(dol);

    // OK accepts and "remind later" rejects. Either way the caller then reads Zaznaczone and
    // OpcjaPrzypominania.
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_PrzypomnijPozniej, &QPushButton::clicked, this, &QDialog::reject);
    // Any item change re-evaluates the OK button. That includes a user tick and a call to Zaznacz.
    connect(lv_Platnosci, &QTreeWidget::itemChanged, this, [this] { UstawOK(); });

    // Restores the last saved size, or 640×300 when nothing is stored yet.
    resize(CzytajLiczbe(HKEY_CURRENT_USER, kKluczRozmiaru, QStringLiteral("Width"), 640),
           CzytajLiczbe(HKEY_CURRENT_USER, kKluczRozmiaru, QStringLiteral("Height"), 300));
    // The list is still empty here, so OK starts disabled.
    UstawOK();
}

TFormPowiadomOPlatnosciachWTymMcu::~TFormPowiadomOPlatnosciachWTymMcu() = default;

void TFormPowiadomOPlatnosciachWTymMcu::Wczytaj(const std::vector<TPlan*>& plany, const TKolekcjeDanych& k,
                                                bool opcjaWlaczona) {
    // Blocks itemChanged while rows are rebuilt, so UstawOK does not run once per inserted or
    // checked row. It runs once at the end instead.
    const QSignalBlocker b(lv_Platnosci);
    lv_Platnosci->clear();
    // A single "now" is used for every grouping call, so a plan cannot land in different groups
    // between the two passes.
    const TDateTime teraz = TDateTime::Teraz();
    // Header items for group ids 0 to 2. A header is created only when at least one plan falls
    // into that group, and headers appear in id order.
    QTreeWidgetItem* grupy[3] = {nullptr, nullptr, nullptr};
    for (int g = 0; g < 3; ++g) {
        bool jest = false;
        for (const TPlan* p : plany) jest = jest || IdGrupyPlanu(*p, teraz) == g;
        if (!jest) continue;
        grupy[g] = new QTreeWidgetItem(lv_Platnosci, {TytulGrupyPlanow(g)});
        grupy[g]->setFirstColumnSpanned(true);
        // Headers are enabled only, not checkable. Zaznaczone and Zaznacz look only at their
        // children.
        grupy[g]->setFlags(Qt::ItemIsEnabled);
        QFont f = grupy[g]->font(0);
        f.setBold(true);
        grupy[g]->setFont(0, f);
        grupy[g]->setExpanded(true);
    }
    for (const TPlan* p : plany) {
        const int g = IdGrupyPlanu(*p, teraz);
        // A plan whose group id is negative has no header and is left out of the list.
        if (g < 0 || !grupy[g]) continue;
        // TypPlanu 1 counts as income, and every other value as expense. This picks the category
        // collection for the description and the row colour.
        const bool przychod = p->TypPlanu() == 1;
        auto* it = new QTreeWidgetItem(
            grupy[g], {p->Nazwa(), k.PobierzOpisKategoriiPoID(p->IdKategorii(), przychod ? Kategorie_Przychody : Kategorie_Wydatki),
                       FormatujKwote(p->Kwota()),
                       p->Data().Formatuj(FormatyProgramu().KrotkiFormatDaty + QLatin1Char(' ') +
                                          FormatyProgramu().KrotkiFormatCzasu),
                       p->Komentarz()});
        // Rows can be ticked but not selected or edited. All rows start unticked, so the user opts
        // in to each payment.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
        // The plan id is stored under UserRole in column 0. Zaznaczone and Zaznacz find rows by
        // it.
        it->setData(0, Qt::UserRole, p->Id());
        it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        it->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // All five columns get the type colour. The text is forced black so it stays readable on
        // the light backgrounds whatever the palette's text colour is.
        for (int kol = 0; kol < 5; ++kol) {
            it->setBackground(kol, przychod ? kKolorPrzychodu : kKolorWydatku);
            it->setForeground(kol, Qt::black);
        }
    }
    lv_Platnosci->expandAll();
    // Only the first four columns are fitted to their contents. The comment column is left to the
    // header's own sizing.
    for (int kol = 0; kol < 4; ++kol) lv_Platnosci->resizeColumnToContents(kol);
    // The box starts as the opposite of the option. For example, opcjaWlaczona true leaves it
    // unticked, so OpcjaPrzypominania stays true unless the user ticks it.
    cb_NiePokazuj->setChecked(!opcjaWlaczona);
    // Signals were blocked during the load, so OK is recomputed here. With every row unticked it
    // ends up disabled.
    UstawOK();
}

// Walks the group headers and then their children, so ids come out in on-screen order: ticked
// plans of the first shown group come before those of later groups.
QList<int> TFormPowiadomOPlatnosciachWTymMcu::Zaznaczone() const {
    QList<int> wynik;
    for (int g = 0; g < lv_Platnosci->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grupa = lv_Platnosci->topLevelItem(g);
        for (int i = 0; i < grupa->childCount(); ++i)
            if (grupa->child(i)->checkState(0) == Qt::Checked) wynik << grupa->child(i)->data(0, Qt::UserRole).toInt();
    }
    return wynik;
}

// Sets the check state of every row carrying that id, and an unknown id changes nothing. Signals
// are not blocked here, so itemChanged fires and OK follows the new state.
void TFormPowiadomOPlatnosciachWTymMcu::Zaznacz(int idPlanu, bool zaznacz) {
    for (int g = 0; g < lv_Platnosci->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupa = lv_Platnosci->topLevelItem(g);
        for (int i = 0; i < grupa->childCount(); ++i)
            if (grupa->child(i)->data(0, Qt::UserRole).toInt() == idPlanu)
                grupa->child(i)->setCheckState(0, zaznacz ? Qt::Checked : Qt::Unchecked);
    }
}

bool TFormPowiadomOPlatnosciachWTymMcu::OpcjaPrzypominania() const { return !cb_NiePokazuj->isChecked(); }

// OK is enabled only while at least one plan is ticked.
void TFormPowiadomOPlatnosciachWTymMcu::UstawOK() { btn_OK->setEnabled(!Zaznaczone().isEmpty()); }

void TFormPowiadomOPlatnosciachWTymMcu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Rises from below the bottom right corner of the work area.
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the dialog stays where Qt placed it and is not animated.
    if (!ekran) return;
    const QRect obszar = ekran->availableGeometry();
    // The start x puts the frame's right edge 5 px left of the work area's right edge. The start y
    // is 20 px below the bottom of the full screen, so the window begins out of view.
    const QPoint start(obszar.right() - frameGeometry().width() - 5, ekran->geometry().bottom() + 20);
    // The target puts the frame's bottom on the work area's bottom. With a work-area bottom of
    // 1039, a screen bottom of 1079 and a frame height of 300, the start y is 1099 and the target
    // y is 739.
    const QPoint cel(start.x(), obszar.bottom() - frameGeometry().height());
    move(start);
    auto* a = new QPropertyAnimation(this, "pos", this);
    a->setStartValue(start);
    a->setEndValue(cel);
    // The distance is rounded down to a multiple of 5 and used as milliseconds, with a minimum of
    // 5. In the example, 1099 − 739 = 360 px gives 72 × 5 = 360 ms.
    a->setDuration(std::max(1, (start.y() - cel.y()) / 5) * 5);
    // The dialog owns the animation and it deletes itself when finished. Every show starts a new
    // rise.
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// Accept and reject both end in done, so the size is saved whichever button or key closed the
// dialog.
void TFormPowiadomOPlatnosciachWTymMcu::done(int wynik) {
    ZapiszLiczbe(HKEY_CURRENT_USER, kKluczRozmiaru, QStringLiteral("Width"), width());
    ZapiszLiczbe(HKEY_CURRENT_USER, kKluczRozmiaru, QStringLiteral("Height"), height());
    QDialog::done(wynik);
}

// ---- entering a plan ----------------------------------------------------------------------------

TFormWykonajPlan::TFormWykonajPlan(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
    setObjectName(QStringLiteral("FormWykonajPlan"));
    setWindowTitle(QStringLiteral("Wykonaj planowaną płatność"));
    setModal(true);

    lbl_Naglowek = new QLabel(this);
    // Header bar with white bold text on a horizontal blue gradient. Wczytaj fills in its text for
    // income or expense.
    lbl_Naglowek->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; font-size: 13pt; padding: 6px 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2d64b3, stop:1 #8fb4e6); }"));
    lbl_Status = new QLabel(QStringLiteral("   Poniższa planowana płatność posiada status \"Wykonany\":"), this);
    lbl_Nazwa = Pogrubiony(this);
    lbl_Kategoria = new QLabel(this);
    lbl_Kwota = new QLabel(this);
    lbl_Data = new QLabel(this);
    m_Komentarz = new QPlainTextEdit(this);
    // Read-only and limited to a fixed height, so a long comment scrolls inside the box instead of
    // growing the dialog.
    m_Komentarz->setReadOnly(true);
    m_Komentarz->setFixedHeight(54);
    lbl_Pytanie = new QLabel(this);

    btn_Tak = new QPushButton(QStringLiteral("&TAK"), this);
    btn_Tak->setToolTip(QStringLiteral("Dodaj planowaną płatność do listy"));
    btn_NieDodawaj = new QPushButton(QStringLiteral("&Nie dodawaj i nie przypominaj więcej"), this);
    btn_NieDodawaj->setToolTip(QStringLiteral("Nie dodawaj tej planowanej płatności do żadnej z list oraz nie "
                                              "przypominaj mi więcej o jej dodaniu"));
    btn_InnymRazem = new QPushButton(QStringLiteral("&Innym razem"), this);
    btn_InnymRazem->setToolTip(QStringLiteral("Przypomnij mi o tej planowanej płatności innym razem (nastąpi to po "
                                              "ponownym uruchomieniu okna do planowania płatności)"));
    btn_Przerwij = new QToolButton(this);
    btn_Przerwij->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    btn_Przerwij->setToolTip(QStringLiteral("Kliknij, aby przerwać wykonywanie wszystkich planowanych płatności tym razem"));

    auto* dane = new QVBoxLayout;
    dane->setContentsMargins(18, 0, 18, 0);
    for (QWidget* w : {static_cast<QWidget*>(lbl_Nazwa), static_cast<QWidget*>(lbl_Kategoria),
                       static_cast<QWidget*>(lbl_Kwota), static_cast<QWidget*>(lbl_Data)})
        dane->addWidget(w);
    dane->addWidget(new QLabel(QStringLiteral("Komentarz:"), this));
    dane->addWidget(m_Komentarz);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btn_Przerwij);
    przyciski->addStretch(1);
    przyciski->addWidget(btn_Tak);
    przyciski->addWidget(btn_NieDodawaj);
    przyciski->addWidget(btn_InnymRazem);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lbl_Naglowek);
    uklad->addWidget(lbl_Status);
    uklad->addLayout(dane);
    uklad->addWidget(lbl_Pytanie);
    uklad->addLayout(przyciski);

    // Every button goes through Wybierz, which stores the answer before the dialog closes. Callers
    // read Odpowiedz afterwards.
    connect(btn_Tak, &QPushButton::clicked, this, [this] { Wybierz(Dodaj); });
    connect(btn_NieDodawaj, &QPushButton::clicked, this, [this] { Wybierz(NieDodawaj); });
    connect(btn_InnymRazem, &QPushButton::clicked, this, [this] { Wybierz(InnymRazem); });
    connect(btn_Przerwij, &QToolButton::clicked, this, [this] { Wybierz(Przerwij); });
}

void TFormWykonajPlan::Wczytaj(const TPlan& p, const QString& kategoria) {
    // TypPlanu 1 is income, as in the reminder. It switches the header, the category caption and
    // the target list named in the question.
    const bool przychod = p.TypPlanu() == 1;
    lbl_Naglowek->setText(przychod ? QStringLiteral("  Wykonaj zaplanowany przychód")
                                   : QStringLiteral("  Wykonaj zaplanowany wydatek"));
    lbl_Nazwa->setText(QStringLiteral("  ") + p.Nazwa() + QStringLiteral("  "));
    lbl_Kategoria->setText((przychod ? QStringLiteral("Tytuł przychodu: ") : QStringLiteral("Na co: ")) + kategoria);
    lbl_Kwota->setText(QStringLiteral("Kwota: ") + FormatujKwote(p.Kwota()));
    lbl_Data->setText(QStringLiteral("Planowana data realizacji: ") +
                      p.Data().Formatuj(FormatyProgramu().KrotkiFormatDaty + QLatin1Char(' ') + FormatyProgramu().KrotkiFormatCzasu));
    m_Komentarz->setPlainText(p.Komentarz());
    // The question is assembled with carriage returns as line separators; they are converted below
    // before display.
    const QString pytanie = QStringLiteral("Powyższa planowana płatność, po zmianie statusu na \"Wykonany\", może być\r"
                                           "automatycznie dodana ") +
                            (przychod ? QStringLiteral("do listy Przychodów") : QStringLiteral("do listy Wydatków")) +
                            QStringLiteral("\rCzy chcesz dodać ją teraz ???");
    // A label breaks lines at line feeds.
    lbl_Pytanie->setText(QString(pytanie).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The answer is reset on each load. Closing without a button, for example with Esc, then reads
    // as InnymRazem rather than a previous plan's answer.
    fOdpowiedz = InnymRazem;
}

// Only Dodaj accepts, and every other answer rejects. So callers must tell NieDodawaj, InnymRazem
// and Przerwij apart through Odpowiedz, not through the exec result.
void TFormWykonajPlan::Wybierz(TOdpowiedz o) {
    fOdpowiedz = o;
    if (o == Dodaj) accept();
    else reject();
}
