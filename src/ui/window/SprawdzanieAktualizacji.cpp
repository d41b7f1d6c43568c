/*
 * Runs the program's update check and shows its outcome. Rozpocznij builds one TAktualizacje,
 * routes its status texts through PokazStan and Pokaz to the status bar, and routes its end to
 * PoZakonczeniu. PoZakonczeniu takes one of three paths: on an error it goes to ZakonczBezWyniku;
 * when the feed does not name this program it only asks for a rating; otherwise it fills the
 * panel's two labels with escaped rich text and links, then asks for a rating. fOstatniStan holds
 * the last text shown, so that a progress text can be taken back later.
 */
#include "ui/window/SprawdzanieAktualizacji.h"

#include "analysis/Analiza.h"
#include "db/ProjektDB.h"
#include "online/Aktualizacje.h"
#include "online/Siec.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/PasekStanu.h"
#include "ui/window/UslugiOkna.h"
#include "util/Dialogi.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"
#include "util/StaleProgramu.h"

#include <QLabel>
#include <QToolButton>
#include <QUrl>

namespace {

// How long the last status text stays (the progress texts stay until the next one).
constexpr int kCzasKomunikatuMs = 5000;

// Only web addresses become links; anything else the feed says is shown as text or not at all.
bool JestAdresemWWW(const QString& adres) {
    const QUrl url(adres);
    const QString s = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (s == QLatin1String("https") || s == QLatin1String("http"));
}

// The caption is simplified, so one with a line break reads as one line inside the message. The
// default is used when the ribbon has no such button.
QString Tekst(const QToolButton* przycisk, const QString& domyslny) {
    return przycisk ? przycisk->text().simplified() : domyslny;
}

// The address and the text are both escaped, so a quote in the address stays inside the href
// attribute and markup in the text shows as plain characters.
QString Odnosnik(const QString& adres, const QString& tekst) {
    return QStringLiteral("<a href=\"") + adres.toHtmlEscaped() + QStringLiteral("\">") + tekst.toHtmlEscaped() +
           QStringLiteral("</a>");
}

}  // namespace

// The window is the QObject parent, so this object is destroyed with the window. The panel struct
// is held by value, as three widget pointers.
TSprawdzanieAktualizacji::TSprawdzanieAktualizacji(TUslugiOkna& okno, const TPanelInformacji& panel)
    : QObject(okno.Okno()), fOkno(okno), fPanel(panel) {}

TSprawdzanieAktualizacji::~TSprawdzanieAktualizacji() = default;

void TSprawdzanieAktualizacji::Rozpocznij() {
    // A second call does nothing, because nothing shown here resets fAktualizacje.
    if (fAktualizacje) return;
    fAktualizacje = std::make_unique<TAktualizacje>(Program::Tytul, WersjaProgramu());
    fAktualizacje->fOnStan = [this](const QString& tekst) { PokazStan(tekst); };
    fAktualizacje->fOnZakonczone = [this] { PoZakonczeniu(); };
    fAktualizacje->PobierzDane();
}

void TSprawdzanieAktualizacji::PokazStan(const QString& tekst) {
    // Until the socket is connecting nothing is said: without a network the check goes no
    // further, and its end is told (or not) once, in PoZakonczeniu.
    if (tekst == TekstStanuPobierania(TStanPobierania::NawiazywaniePolaczenia, 0, -1) ||
        tekst == TekstStanuPobierania(TStanPobierania::Anulowano, 0, -1))
        return;
    // Only a text that starts with "Zakończono" gets a timeout of 5000 ms. A timeout of 0 leaves a
    // progress text up until the next text replaces it.
    const bool koncowy = tekst.startsWith(QStringLiteral("Zakończono"));
    Pokaz(tekst, koncowy ? kCzasKomunikatuMs : 0);
}

void TSprawdzanieAktualizacji::Pokaz(const QString& tekst, int czasMs) {
    // The text is recorded even when there is no status bar. ZakonczBezWyniku compares against it.
    fOstatniStan = tekst;
    if (TPasekStanu* p = fOkno.PasekStanu()) p->showMessage(tekst, czasMs);
}

void TSprawdzanieAktualizacji::ZakonczBezWyniku() {
    // The text is cleared only if the bar still shows this check's own text, so a message put up
    // by something else in the meantime stays.
    if (fAktualizacje->NieNawiazanoPolaczenia()) {
        // The check never reached the server: take back a progress text that may stand.
        if (TPasekStanu* p = fOkno.PasekStanu(); p && !fOstatniStan.isEmpty() && p->currentMessage() == fOstatniStan)
            p->clearMessage();
        fOstatniStan.clear();
        return;
    }
    // The reason stays out of sight: the user can do nothing about a feed that failed.
    Pokaz(fAktualizacje->Blad().section(QLatin1Char('\r'), 0, 0), kCzasKomunikatuMs);
}

void TSprawdzanieAktualizacji::ZachecDoOceny() {
    TOpcje* opcje = fOkno.Opcje();
    TProjektDB* db = fOkno.DB();
    // Without settings, a database or its analysis, no rating request is made.
    if (!opcje || !db || !db->Analiza()) return;
    if (!db->Analiza()->SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(opcje->DataPierwszegoUruchomienia())) return;
    // Counted from today again, so the request comes back at the earliest in half a year.
    opcje->UaktualnijDatePierwszegoUruchomienia();
    // The ribbon switches to the page that holds the two buttons the message names.
    if (TWstazka* w = fOkno.Wstazka()) w->UstawAktywnaStrone(StronyWstazki::Kasomir);
    // The captions are read from the real buttons, so the message matches whatever the ribbon
    // shows.
    const QString ocen = Tekst(fOkno.Przycisk(QStringLiteral("btn_Kasomir_OcenProgram")), QStringLiteral("Oceń program"));
    const QString skomentuj =
        Tekst(fOkno.Przycisk(QStringLiteral("btn_Kasomir_SkomentujProgram")), QStringLiteral("Skomentuj program"));
    PokazInformacje(
        QStringLiteral("PRZECZYTAJ UWAŻNIE PONIŻSZĄ INFORMACJĘ.\r\r") +
        QStringLiteral("Korzystasz z programu \"") + Program::Tytul +
        QStringLiteral("\" już od ponad pół roku i wprowadziłeś(aś) do niego setki operacji, dziękuję !!!\r") +
        QStringLiteral("Program jest rozwijany bezpłatnie, a jedyną zapłatą, o jaką proszę, jest Twoja opinia.\r") +
        QStringLiteral("Jeżeli program Ci się przydaje, poświęć proszę minutę i oceń go lub napisz kilka słów o tym, co "
                       "warto w nim poprawić. Twoja ocena pomoże innym znaleźć program, a mnie pokaże, w którą stronę "
                       "go rozwijać.\r\r") +
        QStringLiteral("Aby to zrobić, kliknij na zakładce \"") + fOkno.Wstazka()->TytulStrony(StronyWstazki::Kasomir) +
        QStringLiteral("\" (właśnie została otwarta) przycisk \"") + ocen + QStringLiteral("\" lub \"") + skomentuj +
        QStringLiteral("\".\r\rTa informacja nie pojawi się ponownie przez najbliższe pół roku."));
}

void TSprawdzanieAktualizacji::PoZakonczeniu() {
    if (!fAktualizacje) return;
    if (!fAktualizacje->Blad().isEmpty()) {
        ZakonczBezWyniku();
        return;
    }
    // The panel is left untouched when the program is not found. The rating request is still made.
    if (!fAktualizacje->ZnalezionoProgram()) {
        ZachecDoOceny();
        return;
    }
    const TProgram& p = fAktualizacje->UruchomionyProgram();
    QString opis = p.fTytulAplikacji.toHtmlEscaped() + QStringLiteral(":");
    if (!p.fOcena.isEmpty()) opis += QStringLiteral("&nbsp;&nbsp;") + (QStringLiteral("Ocena: ") + p.fOcena).toHtmlEscaped();
    // The links on a second line, so that the panel leaves room for the heading.
    QStringList linki;
    // The rating and comment links appear only for a web address. The contact link is always
    // added.
    if (JestAdresemWWW(p.fURLDoStronyWWW)) {
        linki << Odnosnik(p.fURLDoStronyWWW, QStringLiteral("> Oceń <"))
              << Odnosnik(p.fURLDoStronyWWW + QStringLiteral("#comment-form"), QStringLiteral("> Dodaj komentarz <"));
    }
    linki << Odnosnik(Program::StronaKontaktowa, QStringLiteral("> Zgłoś propozycję/błąd <"));
    opis += QStringLiteral("<br>") + linki.join(QStringLiteral("&nbsp;&nbsp;"));
    fPanel.tytul->setTextFormat(Qt::RichText);
    // With external links on, a click opens the address in the system's browser instead of sending
    // a signal.
    fPanel.tytul->setOpenExternalLinks(true);
    fPanel.tytul->setText(opis);

    const bool nowa = p.GetDostepnaJestNowaWersja();
    QString wersja = p.fMojaWersjaString.toHtmlEscaped();
    if (nowa) {
        const QString nieaktualna = QStringLiteral("<font color=\"red\">") + QStringLiteral(" - NIEAKTUALNA") +
                                    QStringLiteral("</font>");
        // The red mark is wrapped in a link to the archive only when that address is a web
        // address.
        wersja += JestAdresemWWW(p.fLinkDoArchiwum)
                      ? QStringLiteral("<a href=\"") + p.fLinkDoArchiwum.toHtmlEscaped() + QStringLiteral("\">") +
                            nieaktualna + QStringLiteral("</a>")
                      : nieaktualna;
    } else {
        wersja += QStringLiteral(" - Aktualna");
    }
    fPanel.wersja->setTextFormat(Qt::RichText);
    fPanel.wersja->setOpenExternalLinks(true);
    fPanel.wersja->setText(wersja);
    // The panel is only ever shown here, never hidden. Without a new version and without the
    // option, it keeps its earlier visibility.
    if (nowa || (fOkno.Opcje() && fOkno.Opcje()->PokazujPanelZReklamami())) fPanel.panel->setVisible(true);
    ZachecDoOceny();
}
