// Every dialog of the program and of its add-ons, filled with long real-looking texts, on a
// 1280×800 and on a 1024×768 screen: the window fits the work area, no label is narrower than its
// text (word-wrapped ones: lower than it), no label or column title is cut by what holds it, and
// no visible text shows a stray "&" (one is fine only where it makes a shortcut: a label with a
// buddy, a button, a check box, a group title).
//
// The program runs once per screen size: main() starts itself again with the offscreen screen set
// to each size.  KASOMIR_ZRZUTY=<folder> saves a picture of every window checked.

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "records/RekordyPlanowane.h"
#include "ui/dialogs/FormAutoryzacja.h"
#include "ui/dialogs/FormDodajEdytujKategorie.h"
#include "ui/dialogs/FormDodajOszczednosci.h"
#include "ui/dialogs/FormDodajWpis.h"
#include "ui/dialogs/FormKomunikat.h"
#include "ui/dialogs/FormKomunikatyRozne.h"
#include "ui/dialogs/FormKreatorStartowy.h"
#include "ui/dialogs/FormOProgramie.h"
#include "ui/dialogs/FormOpcje.h"
#include "ui/dialogs/FormPlany.h"
#include "ui/dialogs/FormPrzedzialCzasu.h"
#include "ui/dialogs/FormPrzelew.h"
#include "ui/dialogs/FormWykonajZlecenieStale.h"
#include "ui/dialogs/FormZapytajOKategorie.h"
#include "ui/dialogs/FormZlecenieStale.h"
#include "ui/window/OknoGlowne.h"
#include "ui/window/PasekStanu.h"
#include "util/Opcje.h"

#include "FormLokaty.h"
#include "FormLokatyDialogi.h"
#include "FormOgraniczenia.h"
#include "FormPlaner.h"

#include "DialogiTestowe.h"
#include "OknoTestowe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <memory>

namespace {

// Rows written into the test data file before every test (init hands them to PrzygotujPlik). Texts
// are long and amounts reach 987654321.98 or go negative, so fields, lists and columns must hold
// wide values. Later tests depend on these rows: wykonanieZlecenia dereferences the standing order
// with Id 10 unchecked, planowanePlatnosci indexes Plany()[0] and dodatki indexes Lokaty()[0], so
// removing those rows breaks those tests.
const QStringList kDane = {
    QStringLiteral("INSERT INTO Osoby (Id, Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                   "(1, 'Bartłomiej', 'Wojciechowski-Zawadzki', 'Bartek', 'ul. Długa 12/34', '600 700 800', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieWydatkow (Id, Opis, Usuniety, Waga) VALUES (1, 'Jedzenie', 0, 1), "
                   "(2, 'Mieszkanie: czynsz, prąd, gaz i woda', 0, 2);"),
    QStringLiteral("INSERT INTO KategoriePrzychodow (Id, Opis, Usuniety, Waga) VALUES (1, 'Pensja', 0, 1);"),
    QStringLiteral("INSERT INTO KategorieOszczednosci (Id, Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES "
                   "(1, 'Portfel', 0, 1, 0, 1), (2, 'Konto osobiste w banku spółdzielczym', 0, 1, 0, 2), "
                   "(3, 'Karta kredytowa', 0, 1, 1, 3);"),
    QStringLiteral("INSERT INTO Oszczednosci (Id, IdKategoriaOszczednosci, Ile, Data, Komentarz, TypOszczednosci) VALUES "
                   "(1, 1, 130, '2024-03-01 08:00', '', 1), (2, 2, 987654321.98, '2024-03-02 09:00', '', 1), "
                   "(3, 3, -4300.55, '2024-03-03 10:00', '', 2);"),
    QStringLiteral("INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, "
                   "TypZleceniaStalego, Data, Aktywne) VALUES "
                   "(10, 2, 2, 'Czynsz za mieszkanie wraz z opłatami za media', 987654.32, 2, 0, '2024-01-04 18:00', 1);"),
    QStringLiteral("INSERT INTO Plany (Id, Nazwa, Kwota, IdKategorii, Wykonany, DodanyDoKolekcji, TypPlanu, Data, "
                   "Komentarz) VALUES (1, 'Ubezpieczenie samochodu na kolejny rok', 2400, 2, 0, 0, 0, "
                   "'2024-03-20 10:00', 'Polisa OC i AC'), (2, 'Premia kwartalna', 3000, 1, 0, 0, 1, "
                   "'2024-03-28 10:00', ''), (3, 'Zaległa rata', 500, 1, 0, 0, 0, '2024-02-10 10:00', '');"),
    QStringLiteral("INSERT INTO HarmonogramyLokat (Id, Bank, Nazwa, OkresDepozytu, JednostkaDepozytu, "
                   "OprocentowanieStaleWCalymOkresieLokaty, OprocentowanieWSkaliRoku, Kapitalizacja, KwotaMinimalna, "
                   "KwotaMaksymalna, WymaganeKontoOsobisteWTymBanku, MozliwoscWczesniejszegoZerwaniaLokaty, "
                   "WarunkiWczesniejszegoZerwaniaLokaty, PozostaleInformacje, HarmonogramDodanyPrzezUzytkownika, "
                   "DataDodania) VALUES (1, 'Bank', 'Roczna', 12, 2, 1, 4.5, 1, 1000, 0, 0, 1, '', '', 1, "
                   "'2024-01-01 10:00');"),
    QStringLiteral("INSERT INTO Lokaty (Id, Nazwa, Kwota, DataRozpoczecia, OkresLokaty, JednostkaLokaty, "
                   "IdHarmonogramLokaty, Aktywna) VALUES (1, 'Lokata na wakacje', 10000, '2023-03-10 00:00', 12, 2, 1, 1);"),
};

// The unsaved-tables dialog's view of the tables: all three entry tables wait.
class TStanTabel final : public IStanTabel {
public:
    // Exactly the three entry tables count as unsaved; every other table counts as saved.
    bool TabelaNiezapisana(TTabele t) const override { return t == Wydatki || t == Przychody || t == Oszczednosci; }
    // Always false, so the dialog is shown as if something waits to be saved.
    bool WszystkieZapisane() const override { return false; }
    // A fixed list longer than the three tables reported above, so the dialog's label must hold a
    // wide text.
    QString EtykietyNiezapisanychTabel() const override {
        return QStringLiteral("Wydatki, Przychody, Oszczędności, Kategorie wydatków, Zlecenia stałe - przychody");
    }
    // Saving does nothing, so the reported state stays the same while the dialog is checked.
    void ZapiszTabele(TTabele) override {}
};

// The text a label shows: rich text without its mark-up.
QString WidocznyTekst(const QLabel& l) {
    // A label counts as rich when its format is RichText, or AutoText and Qt::mightBeRichText sees
    // mark-up. Any other format, Markdown included, returns the raw text.
    const bool bogaty = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    if (!bogaty) return l.text();
    // QTextDocument parses the HTML, and toPlainText drops the tags and turns entities such as
    // "&amp;" into "&". An escaped ampersand in rich text is therefore seen as a visible "&".
    QTextDocument d;
    d.setHtml(l.text());
    return d.toPlainText();
}

// True when the label shows an "&" that makes no shortcut. Without a buddy every "&" counts. Rich
// text never makes a shortcut, so it counts even with a buddy. Example: plain "Zapisz &plik" with
// a buddy passes; the same label without a buddy is reported.
bool ZbednyAmpersand(const QLabel& l) {
    const QString t = WidocznyTekst(l);
    if (!t.contains(QLatin1Char('&'))) return false;
    // With a buddy a single "&" is the shortcut and "&&" shows one "&".
    return !l.buddy() || l.textFormat() == Qt::RichText;
}

// What is wrong with the texts of `okno` as it is shown now.
QStringList Usterki(QWidget& okno) {
    // One line per fault, each prefixed with the window and widget names; an empty list means the
    // window passed.
    QStringList u;
    // Falls back to the class name when no object name is set, so every line still says which
    // window it came from.
    const QString nazwa = okno.objectName().isEmpty() ? QString::fromUtf8(okno.metaObject()->className()) : okno.objectName();
    // Builds the prefix window/widget "first 60 characters of the text": for each reported line.
    auto opis = [&nazwa](const QWidget* w, const QString& tekst) {
        return nazwa + QLatin1Char('/') + (w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                                                     : w->objectName()) +
               QStringLiteral(" \"") + tekst.left(60) + QStringLiteral("\": ");
    };
    // A window title shows "&" literally, so any one in it is reported.
    if (okno.windowTitle().contains(QLatin1Char('&'))) u << nazwa + QStringLiteral(": \"&\" in the title");
    for (QLabel* l : okno.findChildren<QLabel*>()) {
        // isVisibleTo(&okno) skips labels hidden within the window, such as those on other tab
        // pages. Labels with no text are skipped too.
        if (!l->isVisibleTo(&okno) || l->text().isEmpty()) continue;
        const QString t = WidocznyTekst(*l);
        if (ZbednyAmpersand(*l)) u << opis(l, t) + QStringLiteral("a stray \"&\"");
        // Wrapped labels can grow downward, so only their height is checked: heightForWidth at the
        // current width gives the height the text needs. Example: text that wraps to three 16 px
        // lines needs 48 px, so a label 32 px high is reported.
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                u << opis(l, t) + QStringLiteral("needs %1 px of height, has %2").arg(l->heightForWidth(l->width())).arg(l->height());
        } else if (l->sizeHint().width() > l->width()) {
            u << opis(l, t) + QStringLiteral("needs %1 px, has %2").arg(l->sizeHint().width()).arg(l->width());
        }
        // Cut by what holds it (a status bar, a row squeezed below its labels).
        const QWidget* rodzic = l->parentWidget();
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so a label reaching
        // even partly past the parent's edge is reported.
        if (rodzic && !rodzic->rect().contains(l->geometry()))
            u << opis(l, t) + QStringLiteral("stands outside its parent");
    }
    for (QAbstractButton* b : okno.findChildren<QAbstractButton*>()) {
        // Buttons whose parent is a tab bar are skipped, as are hidden buttons and buttons without
        // text.
        if (!b->isVisibleTo(&okno) || b->text().isEmpty() || qobject_cast<QTabBar*>(b->parentWidget())) continue;
        // A push button's hint holds the style's least width; only its text must fit.
        const int potrzeba = qobject_cast<QPushButton*>(b)
                                 ? b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 6
                                 : b->sizeHint().width();
        // Example: a push button "&Zapisz" is measured as "Zapisz". If that text is 50 px wide it
        // needs 56 px: a width of 55 passes through the one-pixel allowance and 54 is reported.
        // Check boxes and radio buttons must meet their full size hint, indicator included.
        if (potrzeba > b->width() + 1)
            u << opis(b, b->text()) + QStringLiteral("needs %1 px, has %2").arg(potrzeba).arg(b->width());
    }
    // Only column titles are checked: vertical headers and headers without a model are skipped.
    for (QHeaderView* h : okno.findChildren<QHeaderView*>()) {
        if (!h->isVisibleTo(&okno) || h->orientation() != Qt::Horizontal || !h->model()) continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            // The title comes from the model's display role for that section, so hidden sections
            // are left out.
            const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
            // Column titles never make shortcuts, so any "&" in them is reported.
            if (t.contains(QLatin1Char('&'))) u << opis(h, t) + QStringLiteral("a stray \"&\"");
            // Text width plus an 8 px margin. Example: a 92 px title needs 100 px, so a 96 px
            // column is reported.
            const int potrzeba = h->fontMetrics().horizontalAdvance(t) + 8;
            if (potrzeba > h->sectionSize(i)) u << opis(h, t) + QStringLiteral("column %1 px, title %2").arg(h->sectionSize(i)).arg(potrzeba);
        }
    }
    return u;
}

// The primary screen's available geometry, the area a window may fill.
QRect ObszarRoboczy() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The screen size as text such as "1280x800", used in picture names and failure messages.
QString Ekran() {
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Does nothing unless KASOMIR_ZRZUTY is set. mkpath creates the folder if needed. The screen size
// in the name keeps the two runs' pictures from overwriting each other.
void Zrzut(QWidget& w, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + nazwa + QLatin1Char('-') + Ekran() + QStringLiteral(".png"));
}

// Shows the window, then checks it page by page (the stacked pages and tabs it holds).
QStringList SprawdzOkno(QWidget& okno, const QString& nazwa) {
    // Showing the window and handling pending events lets layouts settle before any size is
    // measured.
    okno.show();
    QCoreApplication::processEvents();
    QStringList u;
    const QRect obszar = ObszarRoboczy();
    // frameGeometry includes the title bar and borders (the margins given in main's screen file),
    // so the fit check counts the whole window. Only the size is compared here; planowanePlatnosci
    // checks the position on its own.
    const QRect ramka = okno.frameGeometry();
    if (ramka.width() > obszar.width() || ramka.height() > obszar.height())
        u << nazwa + QStringLiteral(": %1×%2 does not fit the work area %3×%4")
                         .arg(ramka.width()).arg(ramka.height()).arg(obszar.width()).arg(obszar.height());
    // Both lists are taken once, before any page is switched.
    const QList<QStackedWidget*> strony = okno.findChildren<QStackedWidget*>();
    const QList<QTabWidget*> zakladki = okno.findChildren<QTabWidget*>();
    int numer = 0;
    // Each call checks the whole window as it stands now and saves a picture. The first call is
    // named nazwa and later ones nazwa-1, nazwa-2 and so on. Trace: on the second call numer++
    // yields 1, which is not 0, and numer is then 2, so the suffix is numer - 1 = 1.
    auto sprawdz = [&] {
        QCoreApplication::processEvents();
        u << Usterki(okno);
        Zrzut(okno, numer++ == 0 ? nazwa : nazwa + QLatin1Char('-') + QString::number(numer - 1));
    };
    sprawdz();
    // Each tab page except the current one (already checked by the first call) is shown and
    // checked, then the old page is restored. Every tab widget is therefore checked with the
    // others at their first pages, not in every combination.
    for (QTabWidget* t : zakladki) {
        const int byla = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == byla) continue;
            t->setCurrentIndex(i);
            sprawdz();
        }
        t->setCurrentIndex(byla);
    }
    for (QStackedWidget* s : strony) {
        // A QTabWidget keeps its pages in its own QStackedWidget. Skipping stacks whose parent is
        // a tab widget keeps those pages from being checked twice.
        if (qobject_cast<QTabWidget*>(s->parentWidget())) continue;  // a tab widget's own pages
        const int byla = s->currentIndex();
        for (int i = 0; i < s->count(); ++i) {
            if (i == byla) continue;
            s->setCurrentIndex(i);
            sprawdz();
        }
        s->setCurrentIndex(byla);
    }
    // Hidden again so that each test leaves only the windows it is still checking on screen.
    okno.hide();
    return u;
}

}  // namespace

// Each test slot runs between init and cleanup, so each gets a freshly prepared data file, a fresh
// dialog stub and a fresh main window.
class TestDialogi : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    std::unique_ptr<TDialogiTestowe> fDialogi;
    // Made after fDialogi; cleanup resets them in the reverse order.
    std::unique_ptr<TFormGlowny> fOkno;

    // Both helpers dereference the main window's database, so they are valid only between init and
    // cleanup.
    TKolekcjeDanych& K() { return *fOkno->DB()->Kolekcje(); }
    TProjektDB& Db() { return *fOkno->DB(); }

    // On failure, the message starts with the screen size and lists every fault found, one per
    // line.
    void Sprawdz(QWidget& okno, const QString& nazwa) {
        const QStringList u = SprawdzOkno(okno, nazwa);
        QVERIFY2(u.isEmpty(), qPrintable(Ekran() + QStringLiteral(":\n") + u.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void init() {
        QString plik;
        // Rozpocznij fills fKatalog and plik and is given the fixed moment 2024-03-05 08:15:30.
        // The dates in kDane and in the tests are set near that day.
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, plik, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30))));
        OknoTestowe::PrzygotujPlik(plik, kDane);
        // No update check: started by the first showing, it puts its progress texts on the status
        // bar whenever its download moves on, and one arriving between two checks of the panels
        // hides them (and it would reach outside this machine).
        qputenv("KASOMIR_POLACZENIE", "0");
        // The dialog stub is made before the main window. Its Opis text is the failure message if
        // the window reports it did not start.
        fDialogi = std::make_unique<TDialogiTestowe>();
        fOkno = std::make_unique<TFormGlowny>();
        QVERIFY2(fOkno->Uruchomiony(), qPrintable(fDialogi->Opis()));
    }
    // The window and the stub are destroyed before Zakoncz receives the directory.
    void cleanup() {
        fOkno.reset();
        fDialogi.reset();
        OknoTestowe::Zakoncz(fKatalog);
    }

    // ---- money moves ---------------------------------------------------------------------------

    void przelew() {
        TFormPrzelew p;
        p.Wczytaj(QStringLiteral("Konto osobiste w banku spółdzielczym"), QStringLiteral("987654321,98"),
                  QStringLiteral("2024-03-02 09:00"), K().UtworzTabliceOszczednosciZKwotami(false, 2),
                  {QStringLiteral("Spłata karty")}, 15);
        // A Polish decimal comma, as the form's own amount texts use.
        p.e_Przelej_Ile->setText(QStringLiteral("4300,5"));
        Sprawdz(p, QStringLiteral("przelew"));
    }

    void zlecenieStale() {
        // Both variants of the standing-order form, expense and income, are checked in turn.
        for (const bool wydatki : {true, false}) {
            TFormDodajEdytujZlecenieStale f(tpoDodawanie, wydatki);
            f.WypelnijListy({QStringLiteral("Mieszkanie: czynsz, prąd, gaz i woda")}, K().UtworzTabliceOszczednosciZKwotami(false));
            f.UstawDomyslne();
            // Picks the second source so the form shows a real account text instead of the first
            // entry.
            f.cb_Zrodlo->setCurrentIndex(1);
            Sprawdz(f, wydatki ? QStringLiteral("zlecenie_wydatku") : QStringLiteral("zlecenie_przychodu"));
        }
    }

    void wykonanieZlecenia() {
        TFormWykonajZlecenieStale w;
        // The standing order with Id 10 from kDane, dereferenced unchecked.
        w.Wczytaj(K(), *K().ZwrocZlecenieStalePoID(10), false, fOkno->Opcje());
        Sprawdz(w, QStringLiteral("wykonanie_zlecenia"));
    }

    void dodawanieWpisow() {
        // The expense and income forms get the same long data, each with its own list of savings.
        for (const bool wydatek : {true, false}) {
            TFormDodajWpis f(wydatek, nullptr);
            TDaneWpisu d;
            d.kwota = QStringLiteral("987654321,98");
            d.kategorie = {QStringLiteral("Jedzenie"), QStringLiteral("Mieszkanie: czynsz, prąd, gaz i woda")};
            d.oszczednosci = K().UtworzTabliceOszczednosciZKwotami(wydatek);
            d.oszczednosc = 1;
            d.osoby = {QStringLiteral("Bartłomiej Wojciechowski-Zawadzki")};
            d.kiedy = QDateTime(QDate(2024, 3, 5), QTime(8, 15));
            d.komentarze = {QStringLiteral("Zakupy na cały tydzień")};
            f.Wczytaj(d);
            Sprawdz(f, wydatek ? QStringLiteral("dodaj_wydatek") : QStringLiteral("dodaj_przychod"));
        }
        TFormDodajOszczednosci o;
        TDaneOszczednosci d;
        d.kategorie = {{QStringLiteral("Karta kredytowa"), true, true}};
        d.typy = {QStringLiteral("Stan oszczędności (ile posiadam)"), QStringLiteral("Spłata (ile zostało do spłaty)")};
        // The longest amount text in the tests, with a sign, so the amount field must hold it.
        d.kwota = QStringLiteral("-987654321,98");
        d.kiedy = QDateTime(QDate(2024, 3, 5), QTime(8, 15));
        o.Wczytaj(d);
        Sprawdz(o, QStringLiteral("dodaj_oszczednosc"));
        TFormDodajOsoby os;
        Sprawdz(os, QStringLiteral("dodaj_osobe"));
    }

    // ---- plans -----------------------------------------------------------------------------------

    void planowanePlatnosci() {
        // Raw pointers to plans owned by the collections; they stay valid only while the main
        // window lives.
        std::vector<TPlan*> plany;
        for (const auto& p : K().Plany()) plany.push_back(p.get());
        // A size remembered on a larger screen.
        const QString klucz = KLUCZ_PROGRAMU + QStringLiteral("\\FormSetting\\FormPowiadomOPlatnosciachWTymMcu");
        // A stored size of 1500×1000 is larger than both test screens, so the form must not come
        // back at that size.
        ZapiszLiczbe(HKEY_CURRENT_USER, klucz, QStringLiteral("Width"), 1500);
        ZapiszLiczbe(HKEY_CURRENT_USER, klucz, QStringLiteral("Height"), 1000);
        TFormPowiadomOPlatnosciachWTymMcu f;
        f.Wczytaj(plany, K(), true);
        Sprawdz(f, QStringLiteral("powiadomienie_o_platnosciach"));
        // Where it comes to rest: inside the work area, buttons and all.
        f.show();
        // qWait lets the window settle. QTRY_VERIFY_WITH_TIMEOUT then polls for up to 10 s until
        // the whole frame, position included, lies inside the work area.
        QTest::qWait(50);
        QTRY_VERIFY_WITH_TIMEOUT(ObszarRoboczy().contains(f.frameGeometry()), 10000);
        f.hide();
        TFormWykonajPlan w;
        w.Wczytaj(*K().Plany()[0], QStringLiteral("Mieszkanie: czynsz, prąd, gaz i woda"));
        Sprawdz(w, QStringLiteral("wykonaj_plan"));
    }

    // ---- the other windows of the program ------------------------------------------------------

    void pozostaleOkna() {
        TStanTabel stan;
        TFormKomunikat k(stan);
        Sprawdz(k, QStringLiteral("komunikat"));
        TFormKomunikatyRozne r;
        // A title without "&" and a two-line message, so both the title check and the label checks
        // have long text to measure.
        r.setWindowTitle(QStringLiteral("UWAGA !!!"));
        r.lbl_Komunikat->setText(QStringLiteral("Jedna lub więcej lokat zbliża się do końca.\nPrzejdź do modułu zarządzającego "
                                                "lokatami aby to sprawdzić."));
        // The check box is made visible so that its text is measured too.
        r.cb_NiePokazujWiecej->setVisible(true);
        Sprawdz(r, QStringLiteral("komunikaty_rozne"));
        TFormPrzedzialCzasu p;
        Sprawdz(p, QStringLiteral("przedzial_czasu"));
        TFormZapytajOKategorie z({QStringLiteral("Jedzenie"), QStringLiteral("Mieszkanie: czynsz, prąd, gaz i woda")});
        Sprawdz(z, QStringLiteral("zapytaj_o_kategorie"));
        // Two category tables times two modes make four dialogs, named kategoria_<table>_<mode> by
        // their enum values.
        for (const TTabele t : {Kategorie_Wydatki, Kategorie_Oszczednosci}) {
            for (const auto tryb : {TFormDodajEdytujKategorie::tDodaj, TFormDodajEdytujKategorie::tEdytuj}) {
                TFormDodajEdytujKategorie c;
                c.UstawTryb(tryb, t);
                c.Wczytaj({QStringLiteral("Mieszkanie: czynsz, prąd, gaz i woda"), true, true, false});
                Sprawdz(c, QStringLiteral("kategoria_%1_%2").arg(int(t)).arg(int(tryb)));
            }
        }
        TFormKreatorStartowy w(Db());
        Sprawdz(w, QStringLiteral("kreator"));
        // The options form is checked in four modes, each on a new object so no mode inherits
        // another's layout.
        TFormOpcje o;
        o.WczytajOpcje(*fOkno->Opcje());
        o.UstawTrybOpcji();
        Sprawdz(o, QStringLiteral("opcje"));
        TFormOpcje pierwsze;
        pierwsze.UstawTrybPierwszegoUruchomienia();
        Sprawdz(pierwsze, QStringLiteral("opcje_pierwsze_uruchomienie"));
        TFormOpcje folder;
        folder.UstawTrybFolderu(fKatalog->filePath(QStringLiteral("dane")));
        Sprawdz(folder, QStringLiteral("opcje_folder"));
        TFormOpcje plik;
        plik.UstawTrybPliku(fKatalog->filePath(QStringLiteral("dane/DataFile.dat")));
        Sprawdz(plik, QStringLiteral("opcje_plik"));
        TFormAutoryzacja a;
        Sprawdz(a, QStringLiteral("autoryzacja"));
        TF_About about;
        Sprawdz(about, QStringLiteral("o_programie"));
    }

    // The main window's status bar with all five panels (a changed table): every panel, the
    // clock last, within the window.
    void pasekStanu() {
        // Sizing the window to the work area gives the status bar the widest width it can have.
        fOkno->resize(ObszarRoboczy().size());
        fOkno->PokazTabele(Oszczednosci);
        // Marks savings as changed, which the test relies on to bring up all five panels.
        K().SetZmienionoINiezapisanoOszczednosci(true);
        fOkno->show();
        QCoreApplication::processEvents();
        // Refreshed after showing, so the panels are filled for the window at its shown size.
        fOkno->OdswiezPasekStanu();
        QCoreApplication::processEvents();
        QStringList u = Usterki(*fOkno->PasekStanu());
        // The last panel is the clock. mapTo gives its right edge in window coordinates, and a
        // value past the window's width means the clock is cut off.
        QLabel* zegar = fOkno->PasekStanu()->Panel(TPasekStanu::kIloscPaneli - 1);
        if (zegar->mapTo(fOkno.get(), QPoint(zegar->width(), 0)).x() > fOkno->width())
            u << QStringLiteral("the clock runs past the window's edge");
        Zrzut(*fOkno, QStringLiteral("okno_glowne"));
        QVERIFY2(u.isEmpty(), qPrintable(Ekran() + QStringLiteral(":\n") + u.join(QLatin1Char('\n'))));

        // A passing message (the update check's) is drawn where the panels were: a refresh of
        // the panels meanwhile must not show them under it, and they come back when it goes.
        TPasekStanu& p = *fOkno->PasekStanu();
        // The message is shown while the panels are up, then a refresh is made beneath it.
        p.showMessage(QStringLiteral("Aktualizacja: pobieranie danych..."));
        fOkno->OdswiezPasekStanu();
        QCoreApplication::processEvents();
        // Every panel but the clock must stay hidden while the message is shown; a failure names
        // the panel's index.
        for (int i = 0; i < TPasekStanu::kIloscPaneli - 1; ++i) QVERIFY2(!p.Panel(i)->isVisible(), qPrintable(QString::number(i)));
        p.clearMessage();
        QCoreApplication::processEvents();
        // Once the message is cleared, the first two panels are shown again and the first still
        // names the shown table.
        QVERIFY(p.Panel(0)->isVisible());
        QVERIFY(p.Panel(1)->isVisible());
        QVERIFY(p.Panel(0)->text().startsWith(QStringLiteral(" Wyświetlana tabela: ")));
    }

    // ---- the add-ons ---------------------------------------------------------------------------

    void dodatki() {
        // Every add-on is built on the same database, with the rows from kDane.
        TFormPlaner planer(Db());
        Sprawdz(planer, QStringLiteral("planer"));
        TFormPlan plan(Db());
        Sprawdz(plan, QStringLiteral("plan"));
        TFormOgraniczenia ograniczenia(Db());
        Sprawdz(ograniczenia, QStringLiteral("ograniczenia"));
        TFormLokaty lokaty(Db());
        Sprawdz(lokaty, QStringLiteral("lokaty"));
        TFormLokata lokata(K(), tpoDodawanie);
        Sprawdz(lokata, QStringLiteral("lokata"));
        TFormHarmonogram oferta(tpoDodawanie);
        Sprawdz(oferta, QStringLiteral("oferta"));
        // The first deposit from kDane is passed together with the value 364.0.
        TFormZakonczLokate koniec(K(), *K().Lokaty()[0], 364.0);
        Sprawdz(koniec, QStringLiteral("zakonczenie_lokaty"));
    }
};

// Runs the tests once per screen size, each in a child process whose offscreen screen has that
// size (a screen cannot change size within one process).
int main(int argc, char** argv) {
    // With KASOMIR_EKRAN unset, this process is the parent and only starts children. A child has
    // it set and runs the tests.
    const QByteArray ekran = qgetenv("KASOMIR_EKRAN");
    if (ekran.isEmpty()) {
        // The parent shows no window, so a QCoreApplication is enough; it is needed for
        // applicationFilePath and arguments.
        QCoreApplication app(argc, argv);
        QTemporaryDir katalog;
        int wynik = 0;
        // One child per size, run one after the other.
        for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1024, 768}}) {
            const QString plik = katalog.filePath(QStringLiteral("ekran-%1x%2.json").arg(w).arg(h));
            QFile f(plik);
            // Exit code 2: the screen file could not be written.
            if (!f.open(QIODevice::WriteOnly)) return 2;
            // The offscreen platform's file sets one screen of the given size at 96 dpi with a
            // device pixel ratio of 1. The frame margins make each frame 8 px wider and 32 px
            // taller than the window's contents.
            f.write(QStringLiteral("{\"screens\": [{\"name\": \"ekran\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                   "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}], "
                                   "\"windowFrameMargins\": {\"left\": 4, \"top\": 28, \"right\": 4, \"bottom\": 4}}")
                        .arg(w).arg(h).toUtf8());
            f.close();
            QProcess p;
            // The child's output goes straight to the parent's console.
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Setting KASOMIR_EKRAN in the child keeps it from starting children of its own.
            env.insert(QStringLiteral("KASOMIR_EKRAN"), QStringLiteral("%1x%2").arg(w).arg(h));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + plik);
            p.setProcessEnvironment(env);
            // Runs the same program with the same arguments minus the program name, so a chosen
            // test function is passed through.
            p.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
            // Each size gets 240 s; on a timeout the parent returns 3 at once, without running the
            // remaining size.
            if (!p.waitForFinished(240000)) return 3;
            // A crash or a failing test sets the result to 1, but the loop goes on, so the other
            // size still runs.
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) wynik = 1;
        }
        return wynik;
    }
    // The child needs a QApplication, since it creates widgets.
    QApplication app(argc, argv);
    TestDialogi t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_dialogi_dodatki_lokaty.moc"
