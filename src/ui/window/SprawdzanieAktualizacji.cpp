#include "ui/window/SprawdzanieAktualizacji.h"

#include "online/Aktualizacje.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"
#include "util/FunkcjeWspolne.h"
#include "util/Opcje.h"
#include "util/StaleProgramu.h"

#include <QLabel>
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

QString Odnosnik(const QString& adres, const QString& tekst) {
    return QStringLiteral("<a href=\"") + adres.toHtmlEscaped() + QStringLiteral("\">") + tekst.toHtmlEscaped() +
           QStringLiteral("</a>");
}

}  // namespace

TSprawdzanieAktualizacji::TSprawdzanieAktualizacji(TFormGlowny& okno) : QObject(&okno), fOkno(okno) {}

TSprawdzanieAktualizacji::~TSprawdzanieAktualizacji() = default;

void TSprawdzanieAktualizacji::Rozpocznij() {
    if (fAktualizacje) return;
    fAktualizacje = std::make_unique<TAktualizacje>(Program::Tytul, WersjaProgramu());
    fAktualizacje->fOnStan = [this](const QString& tekst) { PokazStan(tekst); };
    fAktualizacje->fOnZakonczone = [this] { PoZakonczeniu(); };
    fAktualizacje->PobierzDane();
}

void TSprawdzanieAktualizacji::PokazStan(const QString& tekst) {
    fOstatniStan = tekst;
    const bool koncowy = tekst == QLatin1String("Anulowano!") || tekst.startsWith(QStringLiteral("Zakończono"));
    if (TPasekStanu* p = fOkno.PasekStanu()) p->showMessage(tekst, koncowy ? kCzasKomunikatuMs : 0);
}

void TSprawdzanieAktualizacji::PoZakonczeniu() {
    if (!fAktualizacje || !fAktualizacje->ZnalezionoProgram()) return;
    const TProgram& p = fAktualizacje->UruchomionyProgram();
    QString opis = p.fTytulAplikacji.toHtmlEscaped() + QStringLiteral(":");
    if (!p.fOcena.isEmpty()) opis += QStringLiteral("&nbsp;&nbsp;") + (QStringLiteral("Ocena: ") + p.fOcena).toHtmlEscaped();
    // The links on a second line, so that the panel leaves room for the heading.
    QStringList linki;
    if (JestAdresemWWW(p.fURLDoStronyWWW)) {
        linki << Odnosnik(p.fURLDoStronyWWW, QStringLiteral("> Oceń <"))
              << Odnosnik(p.fURLDoStronyWWW + QStringLiteral("#comment-form"), QStringLiteral("> Dodaj komentarz <"));
    }
    linki << Odnosnik(Program::StronaKontaktowa, QStringLiteral("> Zgłoś propozycję/błąd <"));
    opis += QStringLiteral("<br>") + linki.join(QStringLiteral("&nbsp;&nbsp;"));
    fOkno.lbl_InfoTytul->setTextFormat(Qt::RichText);
    fOkno.lbl_InfoTytul->setOpenExternalLinks(true);
    fOkno.lbl_InfoTytul->setText(opis);

    const bool nowa = p.GetDostepnaJestNowaWersja();
    QString wersja = p.fMojaWersjaString.toHtmlEscaped();
    if (nowa) {
        const QString nieaktualna = QStringLiteral("<font color=\"red\">") + QStringLiteral(" - NIEAKTUALNA") +
                                    QStringLiteral("</font>");
        wersja += JestAdresemWWW(p.fLinkDoArchiwum)
                      ? QStringLiteral("<a href=\"") + p.fLinkDoArchiwum.toHtmlEscaped() + QStringLiteral("\">") +
                            nieaktualna + QStringLiteral("</a>")
                      : nieaktualna;
    } else {
        wersja += QStringLiteral(" - Aktualna");
    }
    fOkno.lbl_InfoWersja->setTextFormat(Qt::RichText);
    fOkno.lbl_InfoWersja->setOpenExternalLinks(true);
    fOkno.lbl_InfoWersja->setText(wersja);
    if (nowa || (fOkno.Opcje() && fOkno.Opcje()->PokazujPanelZReklamami())) fOkno.pnl_Informacje->setVisible(true);
}
