/*
 * Builds and runs the modal options dialog: a list on the left picks one of eight pages in a
 * stacked widget, and each page is built by its own ZbudujStrone* method, which also creates the
 * member widgets the handlers later use. WczytajOpcje copies a TOpcje into the widgets and
 * ZapiszOpcje copies them back, while the data path is worked out separately into fZwracanaSciezka
 * by the file or folder handler. The mode methods switch between the full options view and a
 * first-run view with the list hidden. In either view the data-path box can be a file editor or a
 * folder editor, and fTrybFolderu decides which handler reacts. The handler also decides whether
 * OK is enabled. accept checks the password pair and the backup folder before closing.
 */
#include "ui/dialogs/FormOpcje.h"

#include "util/Opcje.h"
#include "util/StaleProgramu.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/ribbon/IkonyWstazki.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Hint text for folder mode. It uses CRLF breaks, which DoEtykiety turns into plain newlines
// before it goes into lbl_Informacja.
const char* const kInfoFolder =
    "Wskaż folder zapisu danych wprowadzanych do programu, folder bazy danych.\r\n"
    "Ze względu na możliwość przypadkowego usunięcia danych przez użytkownika, np. podczas aktualizacji "
    "programu lub ze względu na inne bliżej niewyjaśnione przypadki utraty danych zaleca się wskazanie "
    "folderu na innym dysku (partycji) niż lokalizacja programu.\r\n"
    "Najlepszym rozwiązaniem jest umieszczenie programu i bazy danych programu w zupełnie różnych "
    "lokalizacjach.\r\n"
    "Proszę wskazać lokalizację folderu w powyższym polu klikając na przycisk (z ikoną otwartego folderu) "
    "lub wklejając ścieżkę.";

// Hint text for file mode, shown in lbl_Informacja by UstawTrybPliku after the same newline
// conversion.
const char* const kInfoPlik =
    "Twój plik z wprowadzanymi danymi (baza danych) znajduje się w powyższej lokalizacji.\r\n"
    "Ze względu na możliwość przypadkowego usunięcia danych przez użytkownika, np. podczas aktualizacji "
    "programu lub ze względu na inne bliżej niewyjaśnione przypadki utraty danych zaleca się przeniesienie "
    "tego pliku w inne miejsce.\r\n"
    "Najlepszym rozwiązaniem jest umieszczenie programu i bazy danych programu w zupełnie różnych "
    "lokalizacjach.\r\n"
    "Po przeniesieniu proszę wskazać nową lokalizację pliku w powyższym polu klikając na przycisk (z ikoną "
    "bazy danych) lub wklejając ścieżkę do pliku.";

// Decodes the narrow literal as UTF-8 so the Polish letters survive, then collapses each CRLF to a
// single LF for the label.
QString DoEtykiety(const char* tekst) {
    return QString::fromUtf8(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The group box is created without a parent; it is owned once its page layout adds it.
QGroupBox* Grupa(const QString& tytul) {
    auto* g = new QGroupBox(tytul);
    return g;
}

// Grey explanatory text indented by 22 pixels so it lines up under a checkbox's caption. The
// :disabled rule greys it further when a handler disables it, as the autosave page does.
QLabel* Opis(const QString& tekst) {
    auto* l = new QLabel(tekst);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: #44536a; } QLabel:disabled { color: #a0a8b2; }"));
    l->setIndent(22);
    return l;
}

// Builds the anchor HTML with the address as %1, the escaped text as %2 and the colour as %3. The
// multi-argument arg fills all three in one pass, so a percent marker inside the text is not
// substituted again. The colour is written inline, so greying a link means rebuilding this HTML.
QString TekstLinku(const QString& tekst, const QString& adres, bool aktywny) {
    return QStringLiteral("<a href=\"%1\" style=\"color: %3;\">%2</a>")
        .arg(adres, tekst.toHtmlEscaped(), aktywny ? QStringLiteral("#1a4fb0") : QStringLiteral("#a0a8b2"));
}

// Keeps the plain text and address as dynamic properties so WlaczLink can regenerate the HTML
// later. Automatic opening is off and activation goes through OtworzAdresWWW, so a failed launch
// still shows the address.
QLabel* Link(const QString& tekst, const QString& adres) {
    auto* l = new QLabel(TekstLinku(tekst, adres, true));
    l->setProperty("tekstLinku", tekst);
    l->setProperty("adresLinku", adres);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setOpenExternalLinks(false);
    QObject::connect(l, &QLabel::linkActivated, l, [](const QString& a) { OtworzAdresWWW(a); });
    return l;
}

// Besides disabling the label, rebuilds its HTML in the active or grey colour from the properties
// stored by Link.
void WlaczLink(QLabel* l, bool wlacz) {
    l->setEnabled(wlacz);
    l->setText(TekstLinku(l->property("tekstLinku").toString(), l->property("adresLinku").toString(), wlacz));
}

// true shows the characters, false masks them.
void UstawMaske(QLineEdit* e, bool jawnie) {
    e->setEchoMode(jawnie ? QLineEdit::Normal : QLineEdit::Password);
}

}  // namespace

// openUrl returns false when no handler could be started; only then is the message below shown.
void OtworzAdresWWW(const QString& adres) {
    if (QDesktopServices::openUrl(QUrl(adres))) return;
    // No browser to open it with: the address is shown so that it can be copied.
    Dialogi().Pokaz({QStringLiteral("Nie udało się otworzyć przeglądarki internetowej.\rStronę można otworzyć samodzielnie, "
                                    "wpisując w przeglądarce adres:\r\r") + adres,
                     Tytuly::Informacja, TIkona::Informacja, pOk, pOk});
}

// The pages must be built before the handler calls near the end, because those handlers read
// widgets that only the page builders create.
TFormOpcje::TFormOpcje(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("FormOpcje"));
    setWindowTitle(QStringLiteral("Opcje"));
    setModal(true);

    auto* naglowek = new QLabel(QStringLiteral("  Opcje"), this);
    naglowek->setObjectName(QStringLiteral("lbl_Naglowek"));
    naglowek->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; font-size: 13pt; padding: 6px 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2d64b3, stop:1 #8fb4e6); }"));

    pgcntrl_Opcje = new QStackedWidget(this);
    pgcntrl_Opcje->setObjectName(QStringLiteral("pgcntrl_Opcje"));
    lb_Strony = new QListWidget(this);
    lb_Strony->setObjectName(QStringLiteral("lb_Strony"));
    lb_Strony->setIconSize(QSize(24, 24));
    lb_Strony->setSpacing(1);
    lb_Strony->setStyleSheet(QStringLiteral(
        "QListWidget { background: #f3f6fb; border: 1px solid #c9d5e5; }"
        "QListWidget::item { padding: 4px 6px; color: #1f3354; }"
        "QListWidget::item:selected { background: #d6e4f7; border: 1px solid #9bb9e3; color: #10284d; }"));
    // Each entry is a page, its list caption and an icon name. The array position becomes both the
    // stack index and the list row, so the two stay aligned and PokazStrone can use one index for
    // both.
    const std::pair<QWidget*, std::pair<const char*, const char*>> strony[] = {
        {ZbudujStroneOknaGlownego(), {"Ustawienia okna głównego", "ustawienia"}},
        {ZbudujStronePlikuDanych(), {"Ustawienia pliku z danymi", "dane"}},
        {ZbudujStroneBezpieczenstwa(), {"Bezpieczeństwo", "klodka"}},
        {ZbudujStroneWyswietlania(), {"Wyświetlanie danych", "widok"}},
        {ZbudujStroneKomunikatow(), {"Komunikaty", "komentarz"}},
        {ZbudujStroneZalacznikow(), {"Załączniki", "zalacznik"}},
        {ZbudujStroneAutozapisu(), {"Autozapis", "zapisz"}},
        {ZbudujStroneModulow(), {"Moduły", "moduly"}},
    };
    for (const auto& [strona, opis] : strony) {
        pgcntrl_Opcje->addWidget(strona);
        new QListWidgetItem(Ikony::Ikona(QString::fromUtf8(opis.second)), QString::fromUtf8(opis.first), lb_Strony);
    }
    // Fits the list to its widest caption: for a 180-pixel hint and a 1-pixel frame the width is
    // 180 + 2 + 8 = 190.
    lb_Strony->setFixedWidth(lb_Strony->sizeHintForColumn(0) + 2 * lb_Strony->frameWidth() + 8);
    lbl_TytulStrony = new QLabel(this);
    lbl_TytulStrony->setObjectName(QStringLiteral("lbl_TytulStrony"));
    lbl_TytulStrony->setStyleSheet(QStringLiteral(
        "QLabel { font-weight: bold; color: #1d3f73; padding: 2px 0px 4px 2px; border-bottom: 1px solid #c9d5e5; }"));
    // currentRowChanged sends -1 when the list loses its current row; that must not switch the
    // stack.
    connect(lb_Strony, &QListWidget::currentRowChanged, this, [this](int wiersz) {
        if (wiersz < 0) return;
        pgcntrl_Opcje->setCurrentIndex(wiersz);
    });
    // A page change from either side ends in PokazStrone, which syncs the list row and the title
    // label. The chain stops because setting the same row or index again emits nothing.
    connect(pgcntrl_Opcje, &QStackedWidget::currentChanged, this, &TFormOpcje::PokazStrone);

    auto* stopka = new QLabel(QStringLiteral("UWAGA. Po zmianie powyższych opcji zaleca się ponownie uruchomić program."), this);
    stopka->setObjectName(QStringLiteral("lbl_Stopka"));
    stopka->setWordWrap(true);
    stopka->setStyleSheet(QStringLiteral("color: #a00000;"));

    btn_OK = new QPushButton(QStringLiteral("&OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    btn_Anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    btn_Anuluj->setObjectName(QStringLiteral("btn_Anuluj"));
    // Without this, pressing Enter while Anuluj has focus would cancel; with it Enter always goes
    // to OK.
    btn_Anuluj->setAutoDefault(false);
    connect(btn_OK, &QPushButton::clicked, this, &TFormOpcje::accept);
    connect(btn_Anuluj, &QPushButton::clicked, this, &TFormOpcje::reject);

    auto* dol = new QHBoxLayout;
    dol->addWidget(stopka, 1);
    dol->addSpacing(12);
    dol->addWidget(btn_OK);
    dol->addWidget(btn_Anuluj);

    auto* uklad = new QVBoxLayout(this);
    // No side margins on the outer layout, so the gradient header reaches the window edges; srodek
    // supplies the margins for everything below it.
    uklad->setContentsMargins(0, 0, 0, 8);
    uklad->addWidget(naglowek);
    auto* strona = new QVBoxLayout;
    strona->setSpacing(2);
    strona->addWidget(lbl_TytulStrony);
    strona->addWidget(pgcntrl_Opcje, 1);
    auto* tresc = new QHBoxLayout;
    tresc->addWidget(lb_Strony);
    tresc->addLayout(strona, 1);
    auto* srodek = new QVBoxLayout;
    srodek->setContentsMargins(8, 6, 8, 0);
    srodek->addLayout(tresc, 1);
    srodek->addSpacing(4);
    srodek->addLayout(dol);
    uklad->addLayout(srodek, 1);

    // Brings the dependent widgets in line with the checkboxes' initial unchecked state before any
    // options are loaded.
    ZmianaHasla();
    ZmianaKopii();
    ZmianaAutozapisuTabeli();
    resize(860, 480);
    // Needed even though the stack already shows page 0. Adding the first page made it current
    // before the currentChanged connection existed, so only this direct PokazStrone call fills the
    // page title.
    UstawTrybOpcji();
}

// ---- pages --------------------------------------------------------------------------------------

QWidget* TFormOpcje::ZbudujStroneOknaGlownego() {
    // The page is created without a parent; adding it to the stack in the constructor reparents it
    // to the dialog.
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);

    auto* g1 = Grupa(QStringLiteral(" Położenie okna "));
    auto* u1 = new QVBoxLayout(g1);
    cb_PamietajPolozenieOkna = new QCheckBox(QStringLiteral("&Pamiętaj położenie i rozmiar okna"));
    cb_PrzyciagajOkno = new QCheckBox(QStringLiteral("Pr&zyciągaj okno do krawędzi ekranu"));
    u1->addWidget(cb_PamietajPolozenieOkna);
    u1->addWidget(cb_PrzyciagajOkno);

    auto* g2 = Grupa(QStringLiteral(" Przechodzenie między zakładkami "));
    auto* u2 = new QVBoxLayout(g2);
    cb_PrzechodzacMiedzyZakladkami = new QCheckBox(QStringLiteral("Prz&echodząc między zakładkami zmieniaj wyświetlaną tabelę"));
    u2->addWidget(cb_PrzechodzacMiedzyZakladkami);

    auto* g3 = Grupa(QStringLiteral(" Blokada uruchomienia kilku kopii programu "));
    auto* u3 = new QVBoxLayout(g3);
    cb_JednaKopia = new QCheckBox(QStringLiteral("Zezwól na uruchomienie tylko jednej kopii programu"));
    u3->addWidget(cb_JednaKopia);

    auto* g4 = Grupa(QStringLiteral(" Informacja o % wykorzystania przychodów "));
    auto* u4 = new QVBoxLayout(g4);
    rb_NiePokazuj = new QRadioButton(QStringLiteral("Nie pokazuj tej informacji"));
    rb_AktualnePrzychody = new QRadioButton(QStringLiteral("Licz dla aktualnych przychodów"));
    rb_PrzychodyUbieglegoMiesiaca = new QRadioButton(QStringLiteral("Licz dla przychodów z ubiegłego miesiąca"));
    // The button ids 1 to 3 are the stored option values, read back through
    // WidokWykorzystaniaPrzychodow and set in WczytajOpcje.
    fWykorzystaniePrzychodow = new QButtonGroup(this);
    fWykorzystaniePrzychodow->addButton(rb_NiePokazuj, 1);
    fWykorzystaniePrzychodow->addButton(rb_AktualnePrzychody, 2);
    fWykorzystaniePrzychodow->addButton(rb_PrzychodyUbieglegoMiesiaca, 3);
    u4->addWidget(rb_NiePokazuj);
    u4->addWidget(rb_AktualnePrzychody);
    u4->addWidget(rb_PrzychodyUbieglegoMiesiaca);

    cb_PamietajPolozenieOkna->setObjectName(QStringLiteral("cb_PamietajPolozenieOkna"));
    cb_PrzyciagajOkno->setObjectName(QStringLiteral("cb_PrzyciagajOkno"));
    cb_PrzechodzacMiedzyZakladkami->setObjectName(QStringLiteral("cb_PrzechodzacMiedzyZakladkami"));
    cb_JednaKopia->setObjectName(QStringLiteral("cb_JednaKopia"));
    rb_NiePokazuj->setObjectName(QStringLiteral("rb_NiePokazuj"));
    rb_AktualnePrzychody->setObjectName(QStringLiteral("rb_AktualnePrzychody"));
    rb_PrzychodyUbieglegoMiesiaca->setObjectName(QStringLiteral("rb_PrzychodyUbieglegoMiesiaca"));

    u->addWidget(g1);
    u->addWidget(g2);
    u->addWidget(g3);
    u->addWidget(g4);
    u->addStretch(1);
    return s;
}

// Holds both a file editor and a folder editor for the data path. The mode methods keep exactly
// one of them visible and enabled. The check box and the hint label start hidden until a mode
// method decides about them.
QWidget* TFormOpcje::ZbudujStronePlikuDanych() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);

    auto* g1 = Grupa(QStringLiteral(" Plik z danymi "));
    auto* u1 = new QVBoxLayout(g1);
    lbl_SciezkaDoDanych = new QLabel(QStringLiteral("Ś&cieżka do pliku z danymi:"));
    lbl_SciezkaDoDanych->setObjectName(QStringLiteral("lbl_SciezkaDoDanych"));
    e_PlikDanych = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Plik);
    e_PlikDanych->setObjectName(QStringLiteral("e_PlikDanych"));
    e_PlikDanych->UstawFiltr(QStringLiteral("Plik z danymi (*.dat);;Wszystkie pliki (*)"));
    e_PlikDanych->UstawTytulDialogu(QStringLiteral("Wskaż plik z danymi"));
    e_FolderDanych = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Folder);
    e_FolderDanych->setObjectName(QStringLiteral("e_FolderDanych"));
    e_FolderDanych->UstawTytulDialogu(QStringLiteral("Wskaż folder z danymi"));
    e_FolderDanych->setVisible(false);
    e_FolderDanych->setEnabled(false);
    // The label's mnemonic focuses whichever editor is active; UstawTrybFolderu and UstawTrybPliku
    // move the buddy when they swap editors.
    lbl_SciezkaDoDanych->setBuddy(e_PlikDanych);
    cb_SprawdzajPolozenie = new QCheckBox(QStringLiteral("Sprawdzaj położenie bazy danych (wyświetlaj denerwujący komunikat przy starcie)"));
    cb_SprawdzajPolozenie->setObjectName(QStringLiteral("cb_SprawdzajPolozenie"));
    cb_SprawdzajPolozenie->setVisible(false);
    lbl_Informacja = new QLabel;
    lbl_Informacja->setObjectName(QStringLiteral("lbl_Informacja"));
    lbl_Informacja->setWordWrap(true);
    lbl_Informacja->setVisible(false);
    lbl_Informacja->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff8dc; border: 1px solid #e6cf86; border-radius: 3px; padding: 6px; color: #3b3217; }"));
    u1->addWidget(lbl_SciezkaDoDanych);
    u1->addWidget(e_PlikDanych);
    u1->addWidget(e_FolderDanych);
    u1->addWidget(cb_SprawdzajPolozenie);
    u1->addWidget(lbl_Informacja);

    auto* g2 = Grupa(QStringLiteral(" Kopia bazy danych "));
    auto* u2 = new QVBoxLayout(g2);
    cb_TworzKopie = new QCheckBox(QStringLiteral("&Twórz kopię bazy danych każdorazowo podczas uruchomienia programu"));
    cb_TworzKopie->setObjectName(QStringLiteral("cb_TworzKopie"));
    lbl_FolderKopii = new QLabel(QStringLiteral("Ścieżka do folderu kopii bazy danych"));
    lbl_FolderKopii->setObjectName(QStringLiteral("lbl_FolderKopii"));
    e_FolderKopii = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Folder);
    e_FolderKopii->setObjectName(QStringLiteral("e_FolderKopii"));
    e_FolderKopii->UstawTytulDialogu(QStringLiteral("Wskaż folder kopii bazy danych"));
    lbl_FolderKopii->setBuddy(e_FolderKopii);
    u2->addWidget(cb_TworzKopie);
    u2->addWidget(lbl_FolderKopii);
    u2->addWidget(e_FolderKopii);

    // Both editors are connected, but each handler returns at once unless fTrybFolderu matches its
    // kind.
    connect(e_PlikDanych, &TEdytorSciezki::ZmienionoTekst, this, &TFormOpcje::ZmianaPlikuDanych);
    connect(e_FolderDanych, &TEdytorSciezki::ZmienionoTekst, this, &TFormOpcje::ZmianaFolderuDanych);
    connect(cb_TworzKopie, &QCheckBox::toggled, this, &TFormOpcje::ZmianaKopii);

    u->addWidget(g1);
    u->addWidget(g2);
    u->addStretch(1);
    return s;
}

QWidget* TFormOpcje::ZbudujStroneBezpieczenstwa() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* g = Grupa(QStringLiteral(" Zabezpiecz uruchamianie programu hasłem "));
    auto* siatka = new QGridLayout(g);
    cb_ZabezpieczHaslem = new QCheckBox(QStringLiteral("Za&bezpiecz uruchamianie programu hasłem"));
    cb_ZabezpieczHaslem->setObjectName(QStringLiteral("cb_ZabezpieczHaslem"));
    lbl_Haslo = new QLabel(QStringLiteral("&Hasło:"));
    e_Haslo = new QLineEdit;
    e_Haslo->setObjectName(QStringLiteral("e_Haslo"));
    lbl_Potwierdz = new QLabel(QStringLiteral("Po&twierdź:"));
    e_PotwierdzHaslo = new QLineEdit;
    e_PotwierdzHaslo->setObjectName(QStringLiteral("e_PotwierdzHaslo"));
    // Both fields take at most 200 characters. The mask character is set through the style sheet
    // property, which takes a character code. They start masked until ZmianaHasla decides
    // otherwise.
    for (QLineEdit* e : {e_Haslo, e_PotwierdzHaslo}) {
        e->setMaxLength(200);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        UstawMaske(e, false);
    }
    lbl_Haslo->setBuddy(e_Haslo);
    lbl_Potwierdz->setBuddy(e_PotwierdzHaslo);
    lbl_WielkoscLiter = new QLabel(QStringLiteral("Uwaga !!! Wielkość liter ma znaczenie"));
    lbl_WielkoscLiter->setStyleSheet(QStringLiteral("QLabel { color: #a00000; } QLabel:disabled { color: #c0a0a0; }"));
    cb_PokazZnaki = new QCheckBox(QStringLiteral("Po&każ znaki"));
    cb_PokazZnaki->setObjectName(QStringLiteral("cb_PokazZnaki"));
    lnk_SilaHasla = Link(QStringLiteral("Zmierz siłę podanego hasła >>"), Program::StronaSilyHasla);
    lnk_SilaHasla->setObjectName(QStringLiteral("lnk_SilaHasla"));
    lbl_ResetHasla = new QLabel(QStringLiteral(
        "Jeżeli zapomnisz hasła, program nie uruchomi się. Narzędzie do usunięcia zapomnianego hasła można "
        "pobrać ze strony programu."));
    lbl_ResetHasla->setWordWrap(true);
    lnk_ResetHasla = Link(QStringLiteral("Pobierz narzędzie do usuwania hasła >>"), Program::StronaResetuHasla);
    lnk_ResetHasla->setObjectName(QStringLiteral("lnk_ResetHasla"));

    // Row 0 and rows 5 and 6 span all three columns. Column 1 holds the edits and the case warning
    // and is the only column that stretches.
    siatka->addWidget(cb_ZabezpieczHaslem, 0, 0, 1, 3);
    siatka->addWidget(lbl_Haslo, 1, 0);
    siatka->addWidget(e_Haslo, 1, 1);
    siatka->addWidget(cb_PokazZnaki, 1, 2);
    siatka->addWidget(lbl_Potwierdz, 2, 0);
    siatka->addWidget(e_PotwierdzHaslo, 2, 1);
    siatka->addWidget(lnk_SilaHasla, 2, 2);
    siatka->addWidget(lbl_WielkoscLiter, 3, 1, 1, 2);
    siatka->addItem(new QSpacerItem(1, 10), 4, 0);
    siatka->addWidget(lbl_ResetHasla, 5, 0, 1, 3);
    siatka->addWidget(lnk_ResetHasla, 6, 0, 1, 3);
    siatka->setColumnStretch(1, 1);

    connect(cb_ZabezpieczHaslem, &QCheckBox::toggled, this, &TFormOpcje::ZmianaHasla);
    connect(cb_PokazZnaki, &QCheckBox::toggled, this, &TFormOpcje::ZmianaHasla);
    // While characters are shown the confirmation box is disabled and follows the password, so the
    // equality test in accept always passes in that state.
    connect(e_Haslo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (cb_PokazZnaki->isChecked()) e_PotwierdzHaslo->setText(t);
    });

    u->addWidget(g);
    u->addStretch(1);
    return s;
}

// Each checkbox is followed by an Opis label explaining it; nothing on this page has handlers.
QWidget* TFormOpcje::ZbudujStroneWyswietlania() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    cb_PokazujPlanowaneWydatki = new QCheckBox(QStringLiteral("Pokazuj w tabeli Wydatki planowane wydatki"));
    cb_PokazujPlanowanePrzychody = new QCheckBox(QStringLiteral("Pokazuj w tabeli Przychody planowane przychody"));
    cb_PokazujLokaty = new QCheckBox(QStringLiteral("Pokazuj w tabeli Oszczędności lokaty"));
    cb_PokazujPlanowaneWydatki->setObjectName(QStringLiteral("cb_PokazujPlanowaneWydatki"));
    cb_PokazujPlanowanePrzychody->setObjectName(QStringLiteral("cb_PokazujPlanowanePrzychody"));
    cb_PokazujLokaty->setObjectName(QStringLiteral("cb_PokazujLokaty"));
    u->addWidget(cb_PokazujPlanowaneWydatki);
    u->addWidget(Opis(QStringLiteral("Zaplanowane i jeszcze niezrealizowane wydatki pojawią się na końcu tabeli "
                                     "Wydatki jako szare wiersze, których nie można edytować.")));
    u->addSpacing(8);
    u->addWidget(cb_PokazujPlanowanePrzychody);
    u->addWidget(Opis(QStringLiteral("Zaplanowane i jeszcze niezrealizowane przychody pojawią się na końcu tabeli "
                                     "Przychody jako szare wiersze, których nie można edytować.")));
    u->addSpacing(8);
    u->addWidget(cb_PokazujLokaty);
    u->addWidget(Opis(QStringLiteral("Łączna kwota trwających lokat bankowych pojawi się w tabeli Oszczędności jako "
                                     "jedna pozycja tylko do odczytu.")));
    u->addStretch(1);
    return s;
}

// Two independent checkboxes, read and written only by WczytajOpcje and ZapiszOpcje.
QWidget* TFormOpcje::ZbudujStroneKomunikatow() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* g = Grupa(QStringLiteral(" Informuj o następujących zdarzeniach "));
    auto* ug = new QVBoxLayout(g);
    cb_InformujOPlanowanychPlatnosciach =
        new QCheckBox(QStringLiteral("Pokaż komunikat gdy nadejdzie pora realizacji planowanych płatności"));
    cb_InformujOLokatach = new QCheckBox(QStringLiteral("Pokaż komunikat gdy termin lokaty zbliża się do końca"));
    cb_InformujOPlanowanychPlatnosciach->setObjectName(QStringLiteral("cb_InformujOPlanowanychPlatnosciach"));
    cb_InformujOLokatach->setObjectName(QStringLiteral("cb_InformujOLokatach"));
    ug->addWidget(cb_InformujOPlanowanychPlatnosciach);
    ug->addWidget(cb_InformujOLokatach);
    u->addWidget(g);
    u->addStretch(1);
    return s;
}

// Only the folder editor is kept as a member; its text is loaded and saved as the attachments
// folder.
QWidget* TFormOpcje::ZbudujStroneZalacznikow() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* g = Grupa(QStringLiteral(" Załączniki do dokonywanych transakcji "));
    auto* ug = new QVBoxLayout(g);
    auto* l = new QLabel(QStringLiteral("Ścieżka do folderu, gdzie składowane będą załączniki"));
    e_FolderZalacznikow = new TEdytorSciezki(TEdytorSciezki::Rodzaj::Folder);
    e_FolderZalacznikow->setObjectName(QStringLiteral("e_FolderZalacznikow"));
    e_FolderZalacznikow->UstawTytulDialogu(QStringLiteral("Wskaż folder załączników"));
    l->setBuddy(e_FolderZalacznikow);
    ug->addWidget(l);
    ug->addWidget(e_FolderZalacznikow);
    u->addWidget(g);
    u->addStretch(1);
    return s;
}

// One "all" box above three per-table boxes, each indented with its own description label. The
// description is enabled only while its box is checked.
QWidget* TFormOpcje::ZbudujStroneAutozapisu() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* g = Grupa(QStringLiteral(" Automatycznie zapisuj tabele "));
    auto* ug = new QVBoxLayout(g);
    cb_AutozapisWszystkie = new QCheckBox(QStringLiteral("Automatycznie zapisuj wszystkie poniższe tabele"));
    cb_AutozapisWydatki = new QCheckBox(QStringLiteral("Automatycznie zapisuj tabelę Wydatki"));
    cb_AutozapisPrzychody = new QCheckBox(QStringLiteral("Automatycznie zapisuj tabelę Przychody"));
    cb_AutozapisOszczednosci = new QCheckBox(QStringLiteral("Automatycznie zapisuj tabelę Oszczędności"));
    cb_AutozapisWszystkie->setObjectName(QStringLiteral("cb_AutozapisWszystkie"));
    cb_AutozapisWydatki->setObjectName(QStringLiteral("cb_AutozapisWydatki"));
    cb_AutozapisPrzychody->setObjectName(QStringLiteral("cb_AutozapisPrzychody"));
    cb_AutozapisOszczednosci->setObjectName(QStringLiteral("cb_AutozapisOszczednosci"));
    lbl_AutozapisWydatki = Opis(QStringLiteral("Każde dodanie, zmiana lub usunięcie wydatku zostanie od razu zapisane "
                                               "w pliku z danymi."));
    lbl_AutozapisPrzychody = Opis(QStringLiteral("Każde dodanie, zmiana lub usunięcie przychodu zostanie od razu "
                                                 "zapisane w pliku z danymi."));
    lbl_AutozapisOszczednosci = Opis(QStringLiteral("Każda zmiana w oszczędnościach, również wynikająca z dodanego "
                                                    "wydatku lub przychodu, zostanie od razu zapisana."));
    ug->addWidget(cb_AutozapisWszystkie);
    ug->addSpacing(6);
    // Each pass nests one checkbox and its label in an indented column. A toggle of any of the
    // three reruns ZmianaAutozapisuTabeli, which keeps the labels and the "all" box in step.
    for (auto [cb, l] : {std::pair{cb_AutozapisWydatki, lbl_AutozapisWydatki},
                         std::pair{cb_AutozapisPrzychody, lbl_AutozapisPrzychody},
                         std::pair{cb_AutozapisOszczednosci, lbl_AutozapisOszczednosci}}) {
        auto* wiersz = new QVBoxLayout;
        wiersz->setContentsMargins(18, 0, 0, 4);
        wiersz->addWidget(cb);
        wiersz->addWidget(l);
        ug->addLayout(wiersz);
        connect(cb, &QCheckBox::toggled, this, &TFormOpcje::ZmianaAutozapisuTabeli);
    }
    // toggled fires for both user and programmatic changes, so every change of the "all" box
    // enables or disables the three boxes.
    connect(cb_AutozapisWszystkie, &QCheckBox::toggled, this, &TFormOpcje::ZmianaAutozapisuWszystkich);
    // clicked fires only for user clicks. Checking "all" by hand also ticks all three, while
    // ZmianaAutozapisuTabeli setting it programmatically does not touch them.
    connect(cb_AutozapisWszystkie, &QCheckBox::clicked, this, [this](bool zaznaczony) {
        if (!zaznaczony) return;
        for (QCheckBox* cb : {cb_AutozapisWydatki, cb_AutozapisPrzychody, cb_AutozapisOszczednosci})
            cb->setChecked(true);
    });
    u->addWidget(g);
    u->addStretch(1);
    return s;
}

// Column 3 holds the module's web address, which KlikniecieModulu opens on a double click.
QWidget* TFormOpcje::ZbudujStroneModulow() {
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* l = new QLabel(QStringLiteral("Dodatkowe moduły rozszerzają funkcjonalność program.\nLista wszystkich modułów:"));
    lv_Moduly = new QTreeWidget;
    lv_Moduly->setObjectName(QStringLiteral("lv_Moduly"));
    lv_Moduly->setColumnCount(4);
    lv_Moduly->setHeaderLabels({QStringLiteral("Nazwa modułu"), QStringLiteral("Funkcjonalność"), QStringLiteral("Wersja"),
                                QStringLiteral("Strona WWW (kliknij dwukrotnie aby otworzyć)")});
    lv_Moduly->setRootIsDecorated(false);
    lv_Moduly->setIconSize(QSize(24, 24));
    lv_Moduly->setAlternatingRowColors(true);
    lv_Moduly->header()->setStretchLastSection(true);
    connect(lv_Moduly, &QTreeWidget::itemDoubleClicked, this, &TFormOpcje::KlikniecieModulu);
    u->addWidget(l);
    u->addWidget(lv_Moduly, 1);
    return s;
}

// ---- modes --------------------------------------------------------------------------------------

bool TFormOpcje::TrybPierwszegoUruchomienia() const { return lb_Strony->isHidden(); }

// Serves both as the stack's currentChanged slot and as a direct call. The row check avoids a
// redundant setCurrentRow. An index with no list item leaves the title as it was.
void TFormOpcje::PokazStrone(int strona) {
    pgcntrl_Opcje->setCurrentIndex(strona);
    if (lb_Strony->currentRow() != strona) lb_Strony->setCurrentRow(strona);
    if (QListWidgetItem* p = lb_Strony->item(strona)) lbl_TytulStrony->setText(p->text());
}

// Restores the full options view on page sOknoGlowne, with the file editor as the active data-path
// box and the hint hidden.
void TFormOpcje::UstawTrybOpcji() {
    lb_Strony->setVisible(true);
    PokazStrone(sOknoGlowne);
    cb_SprawdzajPolozenie->setVisible(true);
    lbl_Informacja->setVisible(false);
    fTrybFolderu = false;
    e_PlikDanych->setVisible(true);
    e_PlikDanych->setEnabled(true);
    e_FolderDanych->setVisible(false);
    e_FolderDanych->setEnabled(false);
}

// Switches the stack to the data file page before hiding the list, so that page is the only one
// reachable. Password protection is also cleared here. The hint label is shown, but its text comes
// from UstawTrybFolderu or UstawTrybPliku.
void TFormOpcje::UstawTrybPierwszegoUruchomienia() {
    PokazStrone(sPlikDanych);
    lb_Strony->setVisible(false);
    resize(640, 420);
    cb_SprawdzajPolozenie->setVisible(false);
    cb_ZabezpieczHaslem->setChecked(false);
    lbl_Informacja->setVisible(true);
    setWindowTitle(QStringLiteral("Opcje"));
}

// The flag is set first because ZmianaFolderuDanych returns early unless it is true. The final
// call recomputes the path and the OK state from the now-empty field, so OK stays disabled until
// an existing folder is entered.
void TFormOpcje::UstawTrybFolderu(const QString& folderPoczatkowy) {
    fTrybFolderu = true;
    lbl_SciezkaDoDanych->setText(QStringLiteral("Ś&cieżka do folderu z danymi:"));
    lbl_SciezkaDoDanych->setBuddy(e_FolderDanych);
    e_FolderDanych->UstawTekst(QString());
    e_FolderDanych->UstawFolderPoczatkowy(folderPoczatkowy);
    e_FolderDanych->setVisible(true);
    e_FolderDanych->setEnabled(true);
    e_PlikDanych->setVisible(false);
    e_PlikDanych->setEnabled(false);
    lbl_Informacja->setText(DoEtykiety(kInfoFolder));
    ZmianaFolderuDanych();
}

// The browse dialog starts in the folder holding the given file. The final call recomputes
// fZwracanaSciezka and enables OK only if the file exists.
void TFormOpcje::UstawTrybPliku(const QString& plik) {
    fTrybFolderu = false;
    lbl_SciezkaDoDanych->setText(QStringLiteral("Ś&cieżka do pliku z danymi:"));
    lbl_SciezkaDoDanych->setBuddy(e_PlikDanych);
    e_PlikDanych->UstawTekst(plik);
    e_PlikDanych->UstawFolderPoczatkowy(QFileInfo(plik).absolutePath());
    e_PlikDanych->setVisible(true);
    e_PlikDanych->setEnabled(true);
    e_FolderDanych->setVisible(false);
    e_FolderDanych->setEnabled(false);
    lbl_Informacja->setText(DoEtykiety(kInfoPlik));
    ZmianaPlikuDanych();
}

// ---- data ---------------------------------------------------------------------------------------

void TFormOpcje::WczytajOpcje(const TOpcje& o) {
    cb_PamietajPolozenieOkna->setChecked(o.PamietajPolozenieOkna());
    cb_PrzyciagajOkno->setChecked(o.PrzyciagajOknoDoKrawedziEkranu());
    e_PlikDanych->UstawTekst(o.DBPath());
    e_PlikDanych->UstawFolderPoczatkowy(QFileInfo(o.DBPath()).absolutePath());
    cb_SprawdzajPolozenie->setChecked(o.SprawdzajPolozenieBazyDanych());
    cb_ZabezpieczHaslem->setChecked(o.ZabezpieczHaslem());
    cb_PokazZnaki->setChecked(o.PokazujZnaki());
    e_Haslo->setText(o.Haslo());
    e_PotwierdzHaslo->setText(o.Haslo());
    cb_PokazujPlanowaneWydatki->setChecked(o.PokazujPlanowaneWydatki());
    cb_PokazujPlanowanePrzychody->setChecked(o.PokazujPlanowanePrzychody());
    cb_PokazujLokaty->setChecked(o.PokazujLokatyWOszczednosciach());
    cb_PrzechodzacMiedzyZakladkami->setChecked(o.PrzechodzacMiedzyZakladkamiZmieniajDane());
    cb_TworzKopie->setChecked(o.GetTworzKopieDanychPoUruchomieniu());
    e_FolderKopii->UstawTekst(o.FolderKopiiDanych());
    cb_InformujOPlanowanychPlatnosciach->setChecked(o.InformujOPlanowanychPlatnosciachPoTerminie());
    cb_InformujOLokatach->setChecked(o.InformujOLokatachPoTerminie());
    cb_JednaKopia->setChecked(o.ZezwolNaUruchamianieTylkoJednejKopii());
    // Stored values 1 and 3 pick their buttons; any other value, 2 included, falls back to the
    // current-income button.
    switch (o.WidokWykorzystaniaPrzychodow()) {
        case 1: rb_NiePokazuj->setChecked(true); break;
        case 3: rb_PrzychodyUbieglegoMiesiaca->setChecked(true); break;
        default: rb_AktualnePrzychody->setChecked(true); break;
    }
    // The "all" box goes last so that its handler sees the three table boxes as stored.
    cb_AutozapisWszystkie->setChecked(false);
    cb_AutozapisWydatki->setChecked(o.AutomatycznieZapisujWydatki());
    cb_AutozapisPrzychody->setChecked(o.AutomatycznieZapisujPrzychody());
    cb_AutozapisOszczednosci->setChecked(o.AutomatycznieZapisujOszczednosci());
    // Called explicitly because setChecked emits nothing when a box already had that state.
    // Without this call the labels and the "all" box could keep stale states.
    ZmianaAutozapisuTabeli();
    e_FolderZalacznikow->UstawTekst(o.FolderZalacznikow());
}

// The data path is not written here; the path handlers keep it in fZwracanaSciezka instead.
void TFormOpcje::ZapiszOpcje(TOpcje& o) const {
    o.SetPamietajPolozenieOkna(cb_PamietajPolozenieOkna->isChecked());
    o.SetPrzyciagajOknoDoKrawedziEkranu(cb_PrzyciagajOkno->isChecked());
    o.SetSprawdzajPolozenieBazyDanych(cb_SprawdzajPolozenie->isChecked());
    o.SetZabezpieczHaslem(cb_ZabezpieczHaslem->isChecked());
    o.SetPokazujZnaki(cb_PokazZnaki->isChecked());
    // The password lives in the store in its 8-bit form.
    o.SetHaslo(ZeStronyKodowej1250(NaStronaKodowa1250(e_Haslo->text())));
    o.SetPokazujPlanowaneWydatki(cb_PokazujPlanowaneWydatki->isChecked());
    o.SetPokazujPlanowanePrzychody(cb_PokazujPlanowanePrzychody->isChecked());
    o.SetPokazujLokatyWOszczednosciach(cb_PokazujLokaty->isChecked());
    o.SetPrzechodzacMiedzyZakladkamiZmieniajDane(cb_PrzechodzacMiedzyZakladkami->isChecked());
    o.SetTworzKopieDanychPoUruchomieniu(cb_TworzKopie->isChecked());
    o.SetFolderKopiiDanych(e_FolderKopii->Tekst());
    o.SetInformujOPlanowanychPlatnosciachPoTerminie(cb_InformujOPlanowanychPlatnosciach->isChecked());
    o.SetInformujOLokatachPoTerminie(cb_InformujOLokatach->isChecked());
    o.SetZezwolNaUruchamianieTylkoJednejKopii(cb_JednaKopia->isChecked());
    // Goes through the helper so that a missing selection still stores a valid value.
    o.SetWidokWykorzystaniaPrzychodow(WidokWykorzystaniaPrzychodow());
    o.SetAutomatycznieZapisujWydatki(cb_AutozapisWydatki->isChecked());
    o.SetAutomatycznieZapisujPrzychody(cb_AutozapisPrzychody->isChecked());
    o.SetAutomatycznieZapisujOszczednosci(cb_AutozapisOszczednosci->isChecked());
    o.SetFolderZalacznikow(e_FolderZalacznikow->Tekst());
}

// checkedId is -1 when no button is checked, and that case yields 2, as does any id outside 1 to
// 3.
int TFormOpcje::WidokWykorzystaniaPrzychodow() const {
    const int id = fWykorzystaniePrzychodow->checkedId();
    return id >= 1 && id <= 3 ? id : 2;
}

// Rebuilds the list from scratch with two fixed group rows. Each module goes under "used" when
// zainstalowany is set and under "other" otherwise. Group rows are bold, span all columns and are
// enabled but not selectable.
void TFormOpcje::WypelnijModuly(const QList<TOpisModulu>& moduly) {
    lv_Moduly->clear();
    auto* uzywane = new QTreeWidgetItem(lv_Moduly, {QStringLiteral("Używane moduły")});
    auto* inne = new QTreeWidgetItem(lv_Moduly, {QStringLiteral("Inne dostępne moduły")});
    for (QTreeWidgetItem* g : {uzywane, inne}) {
        QFont f = g->font(0);
        f.setBold(true);
        g->setFont(0, f);
        g->setFirstColumnSpanned(true);
        g->setFlags(Qt::ItemIsEnabled);
    }
    for (const TOpisModulu& m : moduly) {
        // Names are indented with two spaces so they sit visually under the group header; column 3
        // is the address used by KlikniecieModulu.
        auto* p = new QTreeWidgetItem(m.zainstalowany ? uzywane : inne,
                                      {QStringLiteral("  ") + m.nazwa, m.opis, m.wersja, m.stronaWWW});
        p->setIcon(0, Ikony::Ikona(m.zainstalowany ? QStringLiteral("moduly") : QStringLiteral("modul_brak")));
        p->setForeground(3, QColor(0x1a, 0x4f, 0xb0));
    }
    // Expanding before resizing lets resizeColumnToContents measure the child rows too.
    lv_Moduly->expandAll();
    for (int k = 0; k < 4; ++k) lv_Moduly->resizeColumnToContents(k);
}

// ---- handlers -----------------------------------------------------------------------------------

void TFormOpcje::ZmianaHasla() {
    const bool haslo = cb_ZabezpieczHaslem->isChecked();
    const bool znaki = cb_PokazZnaki->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(e_Haslo), static_cast<QWidget*>(lbl_Haslo),
                       static_cast<QWidget*>(cb_PokazZnaki), static_cast<QWidget*>(lbl_WielkoscLiter)})
        w->setEnabled(haslo);
    WlaczLink(lnk_SilaHasla, haslo);
    e_PotwierdzHaslo->setEnabled(haslo && !znaki);
    lbl_Potwierdz->setEnabled(haslo && !znaki);
    UstawMaske(e_Haslo, haslo && znaki);
    UstawMaske(e_PotwierdzHaslo, haslo && znaki);
    // Copies the password when characters are shown, even with protection off, so the two fields
    // agree whenever the mirror is active.
    if (znaki) e_PotwierdzHaslo->setText(e_Haslo->text());
}

// The backup folder editor and its label are usable only while backups on start are requested.
void TFormOpcje::ZmianaKopii() {
    const bool kopia = cb_TworzKopie->isChecked();
    e_FolderKopii->setEnabled(kopia);
    lbl_FolderKopii->setEnabled(kopia);
}

// While "all" is checked the three table boxes are locked; unchecking "all" unlocks them without
// changing their states.
void TFormOpcje::ZmianaAutozapisuWszystkich(bool zaznaczony) {
    for (QCheckBox* cb : {cb_AutozapisWydatki, cb_AutozapisPrzychody, cb_AutozapisOszczednosci})
        cb->setEnabled(!zaznaczony);
}

// Setting "all" to true here also fires its toggled signal, which disables the three boxes. For
// example, checking the last of the three by hand locks them all until "all" is cleared.
void TFormOpcje::ZmianaAutozapisuTabeli() {
    lbl_AutozapisWydatki->setEnabled(cb_AutozapisWydatki->isChecked());
    lbl_AutozapisPrzychody->setEnabled(cb_AutozapisPrzychody->isChecked());
    lbl_AutozapisOszczednosci->setEnabled(cb_AutozapisOszczednosci->isChecked());
    cb_AutozapisWszystkie->setChecked(cb_AutozapisWydatki->isChecked() && cb_AutozapisPrzychody->isChecked() &&
                                      cb_AutozapisOszczednosci->isChecked());
}

// A relative entry is resolved against the current working directory and cleaned. For example, "
// dane.dat " becomes the absolute path of dane.dat there. OK is enabled only when that path is an
// existing file, and an empty entry gives an empty path and a disabled OK.
void TFormOpcje::ZmianaPlikuDanych() {
    if (fTrybFolderu) return;
    const QString tekst = e_PlikDanych->Tekst().trimmed();
    fZwracanaSciezka = tekst.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(tekst).absoluteFilePath());
    btn_OK->setEnabled(!fZwracanaSciezka.isEmpty() && QFileInfo(fZwracanaSciezka).isFile());
}

// Writing back the cleaned text re-enters this handler, and the early return keeps the first pass
// from using the uncleaned text.
void TFormOpcje::ZmianaFolderuDanych() {
    if (!fTrybFolderu) return;
    const QString tekst = e_FolderDanych->Tekst();
    const QString czysty = OczyscSciezke(tekst);
    if (czysty != tekst) {
        // Put the cleaned text back; the change comes back here once more.
        e_FolderDanych->UstawTekst(czysty);
        return;
    }
    const QString folder = czysty.trimmed();
    const bool istnieje = !folder.isEmpty() && QFileInfo(folder).isDir();
    // A folder typed relative to wherever the program was started from would move with it.
    fZwracanaSciezka = folder.isEmpty()
                           ? QString()
                           : DodajUkosnik(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) +
                                 Program::NazwaPlikuDanych;
    // The path is filled in even for a folder that does not exist, but OK stays disabled until it
    // does.
    btn_OK->setEnabled(istnieje);
}

// Acts only on column 3. Group header rows have no text there, so double-clicking them does
// nothing.
void TFormOpcje::KlikniecieModulu(QTreeWidgetItem* pozycja, int kolumna) {
    if (!pozycja || kolumna != 3) return;
    const QString adres = pozycja->text(3).trimmed();
    if (!adres.isEmpty()) OtworzAdresWWW(adres);
}

// Clears the OK marker at each showing, so it reflects only the current session of the dialog.
void TFormOpcje::showEvent(QShowEvent* e) {
    fKliknietoOK = false;
    QDialog::showEvent(e);
}

// The marker is set before validation, so it stays true even when a check below keeps the dialog
// open.
void TFormOpcje::accept() {
    fKliknietoOK = true;
    // Skipped in first-run mode, where UstawTrybPierwszegoUruchomienia clears protection and hides
    // the list that leads to the security page.
    if (cb_ZabezpieczHaslem->isChecked() && !TrybPierwszegoUruchomienia() &&
        e_Haslo->text() != e_PotwierdzHaslo->text()) {
        PokazBlad(QStringLiteral("Podane hasła nie są takie same !!!"));
        return;
    }
    // A missing backup folder is created with all its parents, then checked again. An empty entry,
    // or a folder that still is not a directory, keeps the dialog open with an error.
    if (cb_TworzKopie->isChecked()) {
        const QString folder = e_FolderKopii->Tekst().trimmed();
        if (!folder.isEmpty() && !QFileInfo(folder).isDir()) QDir().mkpath(folder);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            PokazBlad(QStringLiteral("Wskazany folder, do którego tworzone będą kopie bazy danych nie istnieje !!!"));
            return;
        }
    }
    QDialog::accept();
}
