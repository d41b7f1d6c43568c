// The pages, groups, buttons and drop-down menus of the main window's ribbon.

#include "ui/ribbon/Wstazka.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

using R = TRozmiarPrzycisku;

// Building helper that remembers the last group created, so the Duzy and Maly calls after a Grupa
// call land in that group; Grupa must therefore come before the first button of each group.
struct TBudowa {
    // A reference: the helper only lives during ZbudujWstazkeGlowna and must not outlast the
    // ribbon.
    TWstazka& w;
    QWidget* grupa = nullptr;

    void Grupa(int strona, const QString& nazwa, const QString& tytul) { grupa = w.DodajGrupe(strona, nazwa, tytul); }
    // Every button built through this helper starts disabled; other code has to enable it by name
    // once its command works.
    QToolButton* Duzy(const QString& nazwa, const QString& tytul, const QString& podpowiedz, const QString& ikona) {
        QToolButton* p = w.DodajPrzycisk(grupa, nazwa, tytul, podpowiedz, ikona, R::Duzy);
        p->setEnabled(false);
        return p;
    }
    // Small buttons stack three to a column through DodajPrzycisk; like large ones they start
    // disabled.
    QToolButton* Maly(const QString& nazwa, const QString& tytul, const QString& podpowiedz, const QString& ikona) {
        QToolButton* p = w.DodajPrzycisk(grupa, nazwa, tytul, podpowiedz, ikona, R::Maly);
        p->setEnabled(false);
        return p;
    }
    // Uses DodajPozycje's default, so every item made here starts disabled; an empty caption gives
    // a separator instead of an item.
    QAction* Pozycja(QMenu* m, const QString& nazwa, const QString& tytul) { return w.DodajPozycje(m, nazwa, tytul); }
    // Separators added here are not registered by name and cannot be looked up.
    void Separator(QMenu* m) { m->addSeparator(); }
};

// ---- drop-down menus --------------------------------------------------------------------------------

void MenuWidokow(TBudowa& b) {
    // Menus are made before any page because the page builders find them by name with Menu(); a
    // menu built later would not yet exist, and Menu() would return nullptr.
    QMenu* m = b.w.DodajMenu(QStringLiteral("popmenu_Wydatki_Widok"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_Wszystkie"), QStringLiteral("Wszystkie"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_PodzielNaMiesiace"), QStringLiteral("Podziel na miesiące"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_PodzielNaMiesiaceIGrupuj"),
              QStringLiteral("Podziel na miesiące i grupuj po kategorii wydatków"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_PodzielPoKategoriach"), QStringLiteral("Podziel po kategoriach wydatków"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_PodzielPoKategoriachOszczednosci"),
              QStringLiteral("Podziel po kategoriach oszczędności"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("mi_Wydatki_Dzisiaj"), QStringLiteral("Pokaż wydatki z dnia dzisiejszego"));
    b.Separator(m);
    // The item is checkable, so it keeps an on/off state that its handler can read through
    // Pozycja.
    b.Pozycja(m, QStringLiteral("mi_PokazujPlanowaneWydatki"), QStringLiteral("Pokazuj planowane wydatki"))
        ->setCheckable(true);

    // What the arrow of the expense page's "Dodaj" offers: the expense itself and the category
    // an expense may still lack.
    m = b.w.DodajMenu(QStringLiteral("popmenu_Wydatki_Dodaj"));
    // Attached to the expense page's Dodaj button by StronaWydatki.
    b.Pozycja(m, QStringLiteral("mi_Wydatki_DodajWydatek"), QStringLiteral("Dodaj nowy wydatek"));
    b.Pozycja(m, QStringLiteral("mi_Wydatki_DodajKategorie"), QStringLiteral("Dodaj nową kategorię wydatków"));

    // Income page counterpart of the view menu, with the same kinds of split and a checkable item
    // for planned income.
    m = b.w.DodajMenu(QStringLiteral("popmenu_Przychody_Widok"));
    b.Pozycja(m, QStringLiteral("mi_Przychody_Wszystkie"), QStringLiteral("Wszystkie"));
    b.Pozycja(m, QStringLiteral("mi_Przychody_PodzielNaMiesiace"), QStringLiteral("Podziel na miesiące"));
    b.Pozycja(m, QStringLiteral("mi_Przychody_PodzielPoKategoriach"), QStringLiteral("Podziel po kategoriach przychodów"));
    b.Pozycja(m, QStringLiteral("mi_Przychody_PodzielPoKategoriachOszczednosci"),
              QStringLiteral("Podziel po kategoriach oszczędności"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("mi_PokazujPlanowanePrzychody"), QStringLiteral("Pokazuj planowane przychody"))
        ->setCheckable(true);

    // A single checkable item; attached to the savings table button in StronaOszczednosci.
    m = b.w.DodajMenu(QStringLiteral("popmenu_Oszczednosci"));
    b.Pozycja(m, QStringLiteral("mi_PokazujLokatyWOszczednosciach"),
              QStringLiteral("Pokazuj w tabeli Oszczędności moje lokaty"))
        ->setCheckable(true);

    // One menu object shared by the standing-order buttons of the expense and income pages, so
    // enabling an item here affects both.
    m = b.w.DodajMenu(QStringLiteral("popmenu_ZleceniaStale"));
    b.Pozycja(m, QStringLiteral("item_EdytujZlecenieStale"), QStringLiteral("Edytuj zlecenie stałe"));
    b.Pozycja(m, QStringLiteral("item_DodajZlecenieStale"), QStringLiteral("Dodaj zlecenie stałe"));
    b.Pozycja(m, QStringLiteral("item_ZapiszZleceniaStaleWydatki"), QStringLiteral("Zapisz zlecenia stałe"));
    // Two save items share one caption but have different names, so code can enable or hide each
    // one separately.
    b.Pozycja(m, QStringLiteral("item_ZapiszZleceniaStalePrzychody"), QStringLiteral("Zapisz zlecenia stałe"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("item_UsunZlecenieStale"), QStringLiteral("Usuń wybrane zlecenie stałe"));
    b.Pozycja(m, QStringLiteral("item_UsunWszystkieZleceniaStale"), QStringLiteral("Usuń wszystkie zlecenia stałe"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("item_AktywujWszystkieZleceniaStale"), QStringLiteral("Aktywuj wszystkie zlecenia stałe"));
    b.Pozycja(m, QStringLiteral("item_DeaktywujWszystkieZleceniaStale"),
              QStringLiteral("Deaktywuj wszystkie zlecenia stałe"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("item_WykonajTerazToZlecenieStale"), QStringLiteral("Wykonaj teraz wybrane zlecenie stałe"));

    // Attached to the small budget button in StronaWydatki.
    m = b.w.DodajMenu(QStringLiteral("pmenu_RealizacjaBudzetu"));
    b.Pozycja(m, QStringLiteral("mi_RealizacjaBudzetu_WTymMiesiacu"), QStringLiteral("W tym miesiącu"));

    // Shared by the export buttons of the expense, income, savings and analysis pages; its first
    // item is a caption-like entry above a separator.
    m = b.w.DodajMenu(QStringLiteral("popmenu_Export"));
    b.Pozycja(m, QStringLiteral("mi_Export_Naglowek"), QStringLiteral("Zapisz aktualny widok jako ..."));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("SkoroszytprogramuExcel1"), QStringLiteral("Skoroszyt programu Excel (XLSX)"));
    b.Pozycja(m, QStringLiteral("DokumentprogramuWordDOC1"), QStringLiteral("Dokument programu Word (DOCX)"));
    b.Pozycja(m, QStringLiteral("StronasieciWEBHTML1"), QStringLiteral("Strona WWW (HTML)"));
    b.Pozycja(m, QStringLiteral("DokumenttekstowyTXT1"), QStringLiteral("Dokument tekstowy (TXT)"));
    b.Pozycja(m, QStringLiteral("DokumentCSVCSV1"), QStringLiteral("Dokument CSV (CSV)"));
    b.Pozycja(m, QStringLiteral("DokumentPDFPDF1"), QStringLiteral("Dokument PDF (PDF)"));

    // Shared by the import buttons of the expense and income pages.
    m = b.w.DodajMenu(QStringLiteral("popmenu_Import"));
    b.Pozycja(m, QStringLiteral("ImportujdanezplikuCSV1"),
              QStringLiteral("Importuj dane dla zestawienia operacji z konta bankowego"));
}

// The analysis menus are built from tables of name and caption pairs, with the order of each table
// giving the order of items.
void MenuAnaliz(TBudowa& b) {
    QMenu* m = b.w.DodajMenu(QStringLiteral("pm_AnalizaWydatkow"));
    // A pair of empty strings gives a separator through DodajPozycje's empty-caption rule, so the
    // blank rows split the menu into sections.
    const std::pair<const char*, const char*> wydatki[] = {
        {"Wydatkiodnajwikszegodonajmniejszego1", "Wydatki od największego do najmniejszego"},
        {"Wydatkiodnajmniejszegodonajwikszego1", "Wydatki od najmniejszego do największego"},
        {"", ""},
        {"Wydanewmiesicach1", "Wydatki na miesiąc"},
        {"Wydatkinamiesicmalejco1", "Wydatki na miesiąc malejąco"},
        {"Wydatkinamiesicrosnco1", "Wydatki na miesiąc rosnąco"},
        {"Wydatkidlaokrelonejkategoriiwydatkw1", "Wydatki na miesiąc dla określonej kategorii wydatków"},
        {"", ""},
        {"Wydatkinadzietygodnia1", "Ilość wydatków na dzień tygodnia"},
        {"Kwotawydatkwnadzietygodnia1", "Kwota wydatków na dzień tygodnia"},
        {"", ""},
        {"Wydatkipokategoriachmalejco1", "Wydatki po kategoriach malejąco"},
        {"Wydatkipokategoriachrosnco1", "Wydatki po kategoriach rosnąco"},
        {"Wydatkipogrupowanepokategoriach1", "Wydatki pogrupowane po kategoriach"},
        {"Naconajwicejwydano1", "Na co najwięcej wydano"},
        {"Wydatkipokategoriachnamiesic1", "Wydatki dla kategorii na miesiąc"},
        {"Wydatkidlakategoriinarok1", "Wydatki dla kategorii na rok"},
        {"", ""},
        {"WydatkiPoKategoriachOszczednosciMalejco", "Wydatki po kategoriach oszczędności malejąco"},
        {"Wydatkipokategoriachoszczdnocirosnco1", "Wydatki po kategoriach oszczędności rosnąco"},
        {"", ""},
        {"Wydatkinaosobmalejco1", "Wydatki na osobę malejąco"},
        {"Wydatkinaosobrosnco1", "Wydatki na osobę rosnąco"},
        {"", ""},
        {"RealizacjaBudzetu1", "Realizacja budżetu"},
        {"Uywalnokategoriiwydatkw1", "Używalność kategorii wydatków"},
    };
    // Structured bindings unpack each pair; fromUtf8 is needed because the captions are plain
    // UTF-8 literals with Polish letters.
    for (const auto& [nazwa, tytul] : wydatki)
        b.Pozycja(m, QString::fromUtf8(nazwa), QString::fromUtf8(tytul));

    // Same table format as the expense analyses: empty pairs become separators.
    m = b.w.DodajMenu(QStringLiteral("pm_AnalizaPrzychodow"));
    const std::pair<const char*, const char*> przychody[] = {
        {"Przychodyodnajwikszegodonajmniejszego1", "Przychody od największego do najmniejszego"},
        {"Przychodyodnajmniejszegodonajwikszego1", "Przychody od najmniejszego do największego"},
        {"", ""},
        {"Przychodynamiesic1", "Przychody na miesiąc"},
        {"Przychodynamiesicmalejco1", "Przychody na miesiąc malejąco"},
        {"Przychodynamiesicrosnco1", "Przychody na miesiąc rosnąco"},
        {"Przychodydlaokrelonejkategoriiprzychodw1", "Przychody na miesiąc dla określonej kategorii przychodów"},
        {"", ""},
        {"Iloprzychodwnadzietygodnia1", "Ilość przychodów na dzień tygodnia"},
        {"Kwotaprzychodwnadzietygodnia1", "Kwota przychodów na dzień tygodnia"},
        {"", ""},
        {"Przychodypokategoriachmalejco1", "Przychody po kategoriach malejąco"},
        {"Przychodypokategoriachrosnco1", "Przychody po kategoriach rosnąco"},
        {"Przychodypogrupowanepokategoriach1", "Przychody pogrupowane po kategoriach"},
        {"Skdnajwicejotrzymano1", "Skąd najwięcej otrzymano"},
        {"", ""},
        {"Uywalnokategoriiprzychodw1", "Używalność kategorii przychodów"},
    };
    for (const auto& [nazwa, tytul] : przychody)
        b.Pozycja(m, QString::fromUtf8(nazwa), QString::fromUtf8(tytul));

    // Few enough items to be listed one by one, with separators added directly.
    m = b.w.DodajMenu(QStringLiteral("pm_AnalizaOszczednosci"));
    b.Pozycja(m, QStringLiteral("Oszczdnociodnajwikszejdonajmniejszej1"),
              QStringLiteral("Oszczędności od największej do najmniejszej"));
    b.Pozycja(m, QStringLiteral("Oszczdnociodnajmniejszejdonajwikszej1"),
              QStringLiteral("Oszczędności od najmniejszej do największej"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("Stanyoszczdnociwczasie1"), QStringLiteral("Stany oszczędności w czasie"));
    b.Pozycja(m, QStringLiteral("Oszczdnociwprocentach1"), QStringLiteral("Rozkład oszczędności w procentach"));
    b.Separator(m);
    b.Pozycja(m, QStringLiteral("Aktualizujhistorioszczdnoci1"), QStringLiteral("Aktualizuj historię oszczędności"));
}

// ---- pages ------------------------------------------------------------------------------------------

void StronaKasomir(TBudowa& b) {
    // Pages must be added in the order of the StronyWstazki constants; this first page gets index
    // 0, matching StronyWstazki::Kasomir.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Kasomir"), QStringLiteral("Kasomir"));
    b.Grupa(s, QStringLiteral("grp_Kasomir_Informacje"), QStringLiteral("Informacje"));
    // Two large buttons take grid columns 0 and 1 of the group.
    b.Duzy(QStringLiteral("btn_Kasomir_OProgramie"), QStringLiteral("O programie"),
           QStringLiteral("Kliknij, aby wyświetlić informacje o programie"), QStringLiteral("info"));
    b.Duzy(QStringLiteral("btn_Kasomir_GdzieSaMojeDane"), QStringLiteral("Gdzie są moje dane"),
           QStringLiteral("Kliknij, aby sprawdzić gdzie znajduje się plik z danymi i gdzie powinien się znajdować"),
           QStringLiteral("dane"));
    // The nine small buttons that follow fill columns 2, 3 and 4, three per column, in the order
    // they are written here.
    b.Maly(QStringLiteral("btn_Kasomir_StronaWWW"), QStringLiteral("Strona WWW programu"),
           QStringLiteral("Kliknij, aby otworzyć stronę programu w przeglądarce"), QStringLiteral("www"));
    b.Maly(QStringLiteral("btn_Kasomir_OcenProgram"), QStringLiteral("Oceń program"),
           QStringLiteral("Kliknij, aby ocenić program na jego stronie WWW"), QStringLiteral("ocena"));
    b.Maly(QStringLiteral("btn_Kasomir_SkomentujProgram"), QStringLiteral("Skomentuj program"),
           QStringLiteral("Kliknij, aby dodać komentarz na stronie programu"), QStringLiteral("komentarz"));
    b.Maly(QStringLiteral("btn_Kasomir_ZglosBlad"), QStringLiteral("Zgłoś propozycję, uwagę lub  błąd"),
           QStringLiteral("Kliknij, aby przesłać autorowi propozycję, uwagę lub zgłosić błąd"), QStringLiteral("list"));
    b.Maly(QStringLiteral("btn_Kasomir_DodajPlusik"), QStringLiteral("Dodaj mi plusik"),
           QStringLiteral("Kliknij, aby polecić program znajomym"), QStringLiteral("plusik"));
    b.Maly(QStringLiteral("btn_Kasomir_PolubNaFacebooku"), QStringLiteral("Polub na Facebooku"),
           QStringLiteral("Kliknij, aby polubić stronę programu"), QStringLiteral("serce"));
    b.Maly(QStringLiteral("btn_Kasomir_Odwdziecz"), QStringLiteral("Odwdzięcz się"),
           QStringLiteral("Kliknij, aby wesprzeć dalszy rozwój programu"), QStringLiteral("prezent"));
    b.Maly(QStringLiteral("btn_Kasomir_HistoriaWersji"), QStringLiteral("Historia wersji"),
           QStringLiteral("Kliknij, aby zobaczyć co zmieniło się w kolejnych wersjach programu"),
           QStringLiteral("historia_wersji"));
    b.Maly(QStringLiteral("btn_Kasomir_Licencja"), QStringLiteral("Licencja"),
           QStringLiteral("Kliknij, aby przeczytać warunki korzystania z programu"), QStringLiteral("licencja"));
    // A second group on the same page; the line after it is hidden by DopasujWysokosc as it is the
    // page's last group.
    b.Grupa(s, QStringLiteral("grp_Kasomir_Opcje"), QStringLiteral("Opcje"));
    b.Duzy(QStringLiteral("btn_Kasomir_Ustawienia"), QStringLiteral("Ustawienia"),
           QStringLiteral("Kliknij, aby zmienić ustawienia programu"), QStringLiteral("ustawienia"));
}

// The group of a dictionary on a data page: its table button and its four actions.
void GrupaKategorii(TBudowa& b, int s, const QString& rdzen, const QString& opisTabeli) {
    // Names are built from the stem, e.g. "grp_Kategorie_Wydatki" and
    // "btn_Kategorie_Wydatki_Dodaj", so each data page gets its own findable set while every group
    // carries the same caption.
    b.Grupa(s, QStringLiteral("grp_Kategorie_") + rdzen, QStringLiteral("Kategorie"));
    const QString btn = QStringLiteral("btn_Kategorie_") + rdzen;
    // Large table button in column 0; the four small buttons take column 1 (three rows) and column
    // 2 (one row).
    b.Duzy(btn, QStringLiteral("Kategorie"), QStringLiteral("Kliknij, aby wyświetlić tabelę ") + opisTabeli,
           QStringLiteral("kategorie"));
    b.Maly(btn + QStringLiteral("_Dodaj"), QStringLiteral("Dodaj"),
           QStringLiteral("Kliknij, aby dodać nową kategorię"), QStringLiteral("dodaj"));
    b.Maly(btn + QStringLiteral("_Usun"), QStringLiteral("Usuń"),
           QStringLiteral("Kliknij, aby usunąć zaznaczoną kategorię (z wciśniętymi klawiszami Ctrl i Shift - "
                          "wszystkie kategorie)"),
           QStringLiteral("usun"));
    b.Maly(btn + QStringLiteral("_Zapisz"), QStringLiteral("Zapisz"),
           QStringLiteral("Kliknij, aby zapisać zmiany w tabeli ") + opisTabeli, QStringLiteral("zapisz"));
    b.Maly(btn + QStringLiteral("_ZaznaczOdznacz"), QStringLiteral("Zaznacz/Odznacz widoczność wszystkich"),
           QStringLiteral("Kliknij, aby zmienić widoczność wszystkich kategorii na rozwijanych listach"),
           QStringLiteral("zaznacz"));
}

void StronaWydatki(TBudowa& b) {
    // Index 1, matching StronyWstazki::Wydatki.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Wydatki"), QStringLiteral("Wydatki"));
    b.Grupa(s, QStringLiteral("grp_Wydatki"), QStringLiteral("Wydatki"));
    QToolButton* p = b.Duzy(QStringLiteral("btn_Wydatki"), QStringLiteral("Wydatki"),
                            QStringLiteral("Kliknij, aby wyświetlić tabelę Wydatki, strzałka obok pozwala wybrać widok tabeli"),
                            QStringLiteral("wydatki"));
    // DolaczMenu turns the button into a split button: its face keeps its own click and the arrow
    // opens the view menu.
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Wydatki_Widok")));
    p = b.Duzy(QStringLiteral("btn_Wydatki_Dodaj"), QStringLiteral("Dodaj"),
               QStringLiteral("Kliknij, aby dodać nowy wydatek"), QStringLiteral("dodaj"));
    // The menu looked up here was built in MenuWidokow, which must run first.
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Wydatki_Dodaj")));
    // With five large buttons this group's grid has columns 0 to 4; the six small buttons after
    // them take columns 5 and 6.
    b.Duzy(QStringLiteral("btn_Wydatki_Usun"), QStringLiteral("Usuń"),
           QStringLiteral("Kliknij, aby usunąć zaznaczony wydatek"), QStringLiteral("usun"));
    b.Duzy(QStringLiteral("btn_Wydatki_Zapisz"), QStringLiteral("Zapisz"),
           QStringLiteral("Kliknij, aby zapisać zmiany w tabeli Wydatki"), QStringLiteral("zapisz"));
    p = b.Duzy(QStringLiteral("btn_Wydatki_ZleceniaStale"), QStringLiteral("Zlecenia stałe"),
               QStringLiteral("Kliknij aby zarządzać zleceniami stałymi"), QStringLiteral("zlecenia"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_ZleceniaStale")));
    // The tooltip has two lines, split by the newline in the string.
    b.Maly(QStringLiteral("btn_Wydatki_Raport"), QStringLiteral("Raport"),
           QStringLiteral("Kliknij, aby wygenerować raport tylko dla widocznych wierszy tabeli Wydatki.\n"
                          "Widoczne wiersze można zawęzić filtrami w nagłówkach kolumn."),
           QStringLiteral("raport"));
    b.Maly(QStringLiteral("btn_Wydatki_Zalacznik"), QStringLiteral("Pokaż załącznik"),
           QStringLiteral("Kliknij, aby otworzyć załącznik zaznaczonego wydatku"), QStringLiteral("zalacznik"));
    b.Maly(QStringLiteral("btn_Wydatki_Kompresuj"), QStringLiteral("Kompresuj"),
           QStringLiteral("Kliknij, aby skompresować dane w tabeli Wydatki"), QStringLiteral("kompresuj"));
    // A small button may carry a menu too; DolaczMenu then widens it to at least 52 pixels.
    p = b.Maly(QStringLiteral("btn_Wydatki_RealizacjaBudzetu"), QStringLiteral("Realizacja budżetu"),
               QStringLiteral("Kliknij, aby wyświetlić progres realizacji budżetu na aktualny rok"),
               QStringLiteral("budzet"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("pmenu_RealizacjaBudzetu")));
    p = b.Maly(QStringLiteral("btn_Import_Wydatki"), QStringLiteral("Import"),
               QStringLiteral("Kliknij, aby zaimportować dane z pliku CSV do aktualnie wyświetlanej tabeli"),
               QStringLiteral("import"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Import")));
    p = b.Maly(QStringLiteral("btn_Export_Wydatki"), QStringLiteral("Eksport"),
               QStringLiteral("Kliknij, aby wyksportować do pliku aktualny widok"), QStringLiteral("eksport"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Export")));
    // The category group comes after the expense group on the same page, so the expense group's
    // line stays visible and separates them.
    GrupaKategorii(b, s, QStringLiteral("Wydatki"), QStringLiteral("Kategorie wydatków"));
}

void StronaPrzychody(TBudowa& b) {
    // Index 2, matching StronyWstazki::Przychody.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Przychody"), QStringLiteral("Przychody"));
    b.Grupa(s, QStringLiteral("grp_Przychody"), QStringLiteral("Przychody"));
    QToolButton* p = b.Duzy(QStringLiteral("btn_Przychody"), QStringLiteral("Przychody"),
                            QStringLiteral("Kliknij, aby wyświetlić tabelę Przychody, strzałka obok pozwala wybrać widok tabeli"),
                            QStringLiteral("przychody"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Przychody_Widok")));
    // Unlike the expense page, this Dodaj button gets no drop-down menu.
    b.Duzy(QStringLiteral("btn_Przychody_Dodaj"), QStringLiteral("Dodaj"),
           QStringLiteral("Kliknij, aby dodać nowy przychód"), QStringLiteral("dodaj"));
    b.Duzy(QStringLiteral("btn_Przychody_Usun"), QStringLiteral("Usuń"),
           QStringLiteral("Kliknij, aby usunąć zaznaczony przychód"), QStringLiteral("usun"));
    b.Duzy(QStringLiteral("btn_Przychody_Zapisz"), QStringLiteral("Zapisz"),
           QStringLiteral("Kliknij, aby zapisać zmiany w tabeli Przychody"), QStringLiteral("zapisz"));
    p = b.Duzy(QStringLiteral("btn_Przychody_ZleceniaStale"), QStringLiteral("Zlecenia stałe"),
               QStringLiteral("Kliknij aby zarządzać zleceniami stałymi"), QStringLiteral("zlecenia"));
    // The same menu object as on the expense page, attached to a second button.
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_ZleceniaStale")));
    b.Maly(QStringLiteral("btn_Przychody_Kompresuj"), QStringLiteral("Kompresuj"),
           QStringLiteral("Kliknij, aby skompresować dane w tabeli Przychody"), QStringLiteral("kompresuj"));
    p = b.Maly(QStringLiteral("btn_Import_Przychody"), QStringLiteral("Import"),
               QStringLiteral("Kliknij, aby zaimportować dane z pliku CSV do aktualnie wyświetlanej tabeli"),
               QStringLiteral("import"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Import")));
    p = b.Maly(QStringLiteral("btn_Export_Przychody"), QStringLiteral("Eksport"),
               QStringLiteral("Kliknij, aby wyksportować do pliku aktualny widok"), QStringLiteral("eksport"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Export")));
    // Second use of the category group builder with the income stem.
    GrupaKategorii(b, s, QStringLiteral("Przychody"), QStringLiteral("Kategorie przychodów"));
}

void StronaOszczednosci(TBudowa& b) {
    // Index 3, matching StronyWstazki::Oszczednosci.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Oszczednosci"), QStringLiteral("Oszczędności"));
    b.Grupa(s, QStringLiteral("grp_Oszczednosci"), QStringLiteral("Oszczędności"));
    QToolButton* p = b.Duzy(QStringLiteral("btn_Oszczednosci"), QStringLiteral("Oszczędności"),
                            QStringLiteral("Kliknij, aby wyświetlić tabelę Oszczędności"), QStringLiteral("oszczednosci"));
    // Attaches the single checkable item of popmenu_Oszczednosci to the table button.
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Oszczednosci")));
    b.Duzy(QStringLiteral("btn_Oszczednosci_Dodaj"), QStringLiteral("Dodaj"),
           QStringLiteral("Kliknij, aby dodać nową oszczędność"), QStringLiteral("dodaj"));
    b.Duzy(QStringLiteral("btn_Oszczednosci_Usun"), QStringLiteral("Usuń"),
           QStringLiteral("Kliknij, aby usunąć zaznaczoną oszczędność"), QStringLiteral("usun"));
    b.Duzy(QStringLiteral("btn_Oszczednosci_Zapisz"), QStringLiteral("Zapisz"),
           QStringLiteral("Kliknij, aby zapisać zmiany w tabeli Oszczędności"), QStringLiteral("zapisz"));
    b.Duzy(QStringLiteral("btn_Oszczednosci_Lokaty"), QStringLiteral("Lokaty"),
           QStringLiteral("Kliknij aby zarządzać lokatami"), QStringLiteral("lokaty"));
    // The two small buttons after five large ones share column 5, and the import and export
    // buttons fill column 6 and open column 7.
    b.Maly(QStringLiteral("btn_Oszczednosci_Przelej"), QStringLiteral("Przelej na inną oszczędność"),
           QStringLiteral("Kliknij aby przelać pieniądze z tej oszczędności na inną"), QStringLiteral("przelew"));
    b.Maly(QStringLiteral("btn_Oszczednosci_AktualizujHistorie"), QStringLiteral("Aktualizuj historię oszczędności"),
           QStringLiteral("Kliknij aby zaktualizować historię stanów oszczędności aktualną kwotą zgromadzoną na "
                          "wszystkich oszczędnościach"),
           QStringLiteral("historia"));
    p = b.Maly(QStringLiteral("btn_Import_Oszczednosci"), QStringLiteral("Import"),
               QStringLiteral("Kliknij, aby zaimportować dane z pliku CSV do aktualnie wyświetlanej tabeli"),
               QStringLiteral("import"));
    p = b.Maly(QStringLiteral("btn_Export_Oszczednosci"), QStringLiteral("Eksport"),
               QStringLiteral("Kliknij, aby wyksportować do pliku aktualny widok"), QStringLiteral("eksport"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Export")));
    // The stem has no Polish letters, so the group is named "grp_Kategorie_Oszczednosci".
    GrupaKategorii(b, s, QStringLiteral("Oszczednosci"), QStringLiteral("Kategorie oszczędności"));
}

void StronaOsoby(TBudowa& b) {
    // Index 4, matching StronyWstazki::Osoby; it has one group and no category group.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Osoby"), QStringLiteral("Osoby"));
    b.Grupa(s, QStringLiteral("grp_Osoby"), QStringLiteral("Osoby"));
    b.Duzy(QStringLiteral("btn_Osoby"), QStringLiteral("Osoby"), QStringLiteral("Kliknij, aby wyświetlić tabelę Osoby"),
           QStringLiteral("osoby"));
    b.Duzy(QStringLiteral("btn_Osoby_Dodaj"), QStringLiteral("Dodaj"), QStringLiteral("Kliknij, aby dodać nową osobę"),
           QStringLiteral("dodaj"));
    b.Duzy(QStringLiteral("btn_Osoby_Usun"), QStringLiteral("Usuń"),
           QStringLiteral("Kliknij, aby usunąć zaznaczoną osobę"), QStringLiteral("usun"));
    b.Duzy(QStringLiteral("btn_Osoby_Zapisz"), QStringLiteral("Zapisz"),
           QStringLiteral("Kliknij, aby zapisać zmiany w tabeli Osoby"), QStringLiteral("zapisz"));
    // A single small button placed in column 4 after the four large ones.
    b.Maly(QStringLiteral("btn_Import_Osoby"), QStringLiteral("Import"),
           QStringLiteral("Kliknij, aby zaimportować dane z pliku CSV do aktualnie wyświetlanej tabeli"),
           QStringLiteral("import"));
}

void StronaAnaliza(TBudowa& b) {
    // Index 5, matching StronyWstazki::Analiza.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Analiza"), QStringLiteral("Analiza"));
    b.Grupa(s, QStringLiteral("grp_Analiza_Czastkowa"), QStringLiteral("Analiza cząstkowa"));
    // Each large analysis button opens one analysis on its face and lists all of its kind in the
    // menu behind its arrow.
    QToolButton* p = b.Duzy(QStringLiteral("btn_Analiza_Wydatki"), QStringLiteral("Wydatki"),
                            QStringLiteral("Kliknij, aby zobaczyć wydatki na miesiąc, strzałka obok rozwija listę "
                                           "wszystkich analiz wydatków"),
                            QStringLiteral("wydatki"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("pm_AnalizaWydatkow")));
    p = b.Duzy(QStringLiteral("btn_Analiza_Przychody"), QStringLiteral("Przychody"),
               QStringLiteral("Kliknij, aby zobaczyć przychody na miesiąc, strzałka obok rozwija listę wszystkich "
                              "analiz przychodów"),
               QStringLiteral("przychody"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("pm_AnalizaPrzychodow")));
    p = b.Duzy(QStringLiteral("btn_Analiza_Oszczednosci"), QStringLiteral("Oszczędności"),
               QStringLiteral("Kliknij, aby zobaczyć oszczędności od największej do najmniejszej, strzałka obok "
                              "rozwija listę wszystkich analiz oszczędności"),
               QStringLiteral("oszczednosci"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("pm_AnalizaOszczednosci")));

    // A group of only small buttons: kolumna starts at -1, so the six buttons fill columns 0 and
    // 1, three each.
    b.Grupa(s, QStringLiteral("grp_Analiza_Zbiorcza"), QStringLiteral("Analiza zbiorcza"));
    // Several buttons share icon kinds; an icon kind is only the drawing and does not tie buttons
    // together.
    b.Maly(QStringLiteral("btn_Analiza_Sumy"), QStringLiteral("Sumy"),
           QStringLiteral("Kliknij, aby zobaczyć łączne sumy wydatków, przychodów i oszczędności"),
           QStringLiteral("tabela"));
    b.Maly(QStringLiteral("btn_Analiza_IlosciRekordow"), QStringLiteral("Ilości rekordów"),
           QStringLiteral("Kliknij, aby zobaczyć ilości rekordów we wszystkich tabelach"), QStringLiteral("tabela"));
    b.Maly(QStringLiteral("btn_Analiza_WydatkiVsPrzychody"), QStringLiteral("Wydatki vs. Przychody"),
           QStringLiteral("Kliknij, aby porównać wydatki z przychodami w kolejnych miesiącach"),
           QStringLiteral("budzet"));
    b.Maly(QStringLiteral("btn_Analiza_Srednie"), QStringLiteral("Średnie"),
           QStringLiteral("Kliknij, aby zobaczyć średnie wydatki i przychody na dzień, tydzień, miesiąc i rok"),
           QStringLiteral("wykres"));
    b.Maly(QStringLiteral("btn_Analiza_WskaznikPozomuOszczedzania"), QStringLiteral("Wskaźnik poziomu oszczędzania"),
           QStringLiteral("Kliknij, aby zobaczyć wykres wskaźnika poziomu oszczędzania"),
           QStringLiteral("wykres_liniowy"));
    b.Maly(QStringLiteral("btn_Analiza_WskaznikWydatkowPrzychodow"),
           QStringLiteral("Rozkład wydatków i przychodów na dzień"),
           QStringLiteral("Kliknij, aby zobaczyć wykres średnich wydatków i przychodów na dzień"),
           QStringLiteral("wykres_liniowy"));

    // Five small buttons: three in column 0, two in column 1.
    b.Grupa(s, QStringLiteral("grp_Analiza_Historie"), QStringLiteral("Historie"));
    b.Maly(QStringLiteral("btn_Analiza_HistoriaPrzelewow"), QStringLiteral("Przelewy oszczędności"),
           QStringLiteral("Kliknij, aby wyświetlić historię przelewów między oszczędnościami"),
           QStringLiteral("przelew"));
    b.Maly(QStringLiteral("btn_Analiza_HistoriaZlecenStalychWyd"), QStringLiteral("Zlecenia stałe wydatki"),
           QStringLiteral("Kliknij, aby wyświetlić historię wykonanych zleceń stałych wydatków"),
           QStringLiteral("zlecenia"));
    b.Maly(QStringLiteral("btn_Analiza_HistoriaZlecenStalychPrzych"), QStringLiteral("Zlecenia stałe przychody"),
           QStringLiteral("Kliknij, aby wyświetlić historię wykonanych zleceń stałych przychodów"),
           QStringLiteral("zlecenia"));
    b.Maly(QStringLiteral("btn_Analiza_StanyOszczednosci"), QStringLiteral("Stany oszczędności"),
           QStringLiteral("Kliknij, aby wyświetlić historię stanów oszczędności"), QStringLiteral("historia"));
    b.Maly(QStringLiteral("btn_Analiza_PrzychodyRozchody"), QStringLiteral("Przychody i rozchody"),
           QStringLiteral("Kliknij, aby wyświetlić wspólną historię przychodów i wydatków"),
           QStringLiteral("historia_wersji"));

    // A group with one large button of its own; its line is hidden as it is the page's last group.
    b.Grupa(s, QStringLiteral("grp_Analiza_Eksport"), QStringLiteral("Eksport"));
    p = b.Duzy(QStringLiteral("btn_Export_Analiza"), QStringLiteral("Eksportuj"),
               QStringLiteral("Kliknij, aby wyksportować do pliku aktualny widok"), QStringLiteral("eksport"));
    b.w.DolaczMenu(p, b.w.Menu(QStringLiteral("popmenu_Export")));
}

void StronaNarzedzia(TBudowa& b) {
    // Index 6, matching StronyWstazki::Narzedzia.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Narzedzia"), QStringLiteral("Narzędzia"));
    b.Grupa(s, QStringLiteral("grp_Narzedzia_Planowanie"), QStringLiteral("Planowanie"));
    b.Duzy(QStringLiteral("btn_Narzedzia_ZaplanujWydatki"), QStringLiteral("Zaplanuj płatności"),
           QStringLiteral("Kliknij, aby zaplanować przyszłe wydatki i przychody"), QStringLiteral("planer"));
    b.Duzy(QStringLiteral("btn_Narzedzia_OgraniczWydatki"), QStringLiteral("Ogranicz wydatki"),
           QStringLiteral("Kliknij, aby ustawić miesięczne i roczne ograniczenia wydatków"),
           QStringLiteral("ograniczenia"));

    // One large button in column 0 and three small ones stacked in column 1.
    b.Grupa(s, QStringLiteral("grp_Narzedzia_Kalkulatory"), QStringLiteral("Kalkulatory"));
    b.Duzy(QStringLiteral("btn_Narzedzia_Kalkulator"), QStringLiteral("Standardowy"),
           QStringLiteral("Kliknij aby uruchomić kalkulator"), QStringLiteral("kalkulator"));
    b.Maly(QStringLiteral("btn_Narzedzia_KalkulatorOszczednosci"), QStringLiteral("Systematycznego oszczędzania"),
           QStringLiteral("Kliknij aby uruchomić kalkulator"), QStringLiteral("oszczednosci"));
    b.Maly(QStringLiteral("btn_Narzedzia_Inflacja"), QStringLiteral("Wpływ inflacji na Twoje oszczędności"),
           QStringLiteral("Kliknij aby uruchomić kalkulator"), QStringLiteral("wykres_liniowy"));
    b.Maly(QStringLiteral("btn_Narzedzia_KalkulatorZyskZLokaty"), QStringLiteral("Zysków z lokaty"),
           QStringLiteral("Kliknij aby uruchomić kalkulator"), QStringLiteral("lokaty"));

    // Each of these groups holds two large buttons only.
    b.Grupa(s, QStringLiteral("grp_Narzedzia_Waluty"), QStringLiteral("Waluty"));
    b.Duzy(QStringLiteral("btn_Narzedzia_KursyWalut"), QStringLiteral("Kursy walut"),
           QStringLiteral("Kliknij, aby zobaczyć aktualne średnie kursy walut NBP"), QStringLiteral("waluty"));
    b.Duzy(QStringLiteral("btn_Narzedzia_PrzelicznikWalut"), QStringLiteral("Przelicznik walut"),
           QStringLiteral("Kliknij, aby przeliczyć kwotę z jednej waluty na inną"), QStringLiteral("przelew"));

    b.Grupa(s, QStringLiteral("grp_Narzedzia_Inne"), QStringLiteral("Inne"));
    b.Duzy(QStringLiteral("btn_Narzedzia_KalkulatorKredytowy"), QStringLiteral("Kredytowy"),
           QStringLiteral("Kliknij aby uruchomić kalkulator"), QStringLiteral("kalkulator"));
    b.Duzy(QStringLiteral("btn_Narzedzia_ListyZakopow"), QStringLiteral("Listy zakupów"),
           QStringLiteral("Kliknij, aby zarządzać listami zakupów"), QStringLiteral("historia_wersji"));
}

void StronaZestawienia(TBudowa& b) {
    // Index 7, matching StronyWstazki::Zestawienia.
    const int s = b.w.DodajStrone(QStringLiteral("tb_Zestawienia"), QStringLiteral("Zestawienia"));
    b.Grupa(s, QStringLiteral("grp_Zestawienia_Ksiazki"), QStringLiteral("Książki"));
    b.Duzy(QStringLiteral("btn_Zestawienia_Ksiazki"), QStringLiteral("Nauka oszczędzania i zarabiania"),
           QStringLiteral("Kliknij, aby zobaczyć listę polecanych książek o oszczędzaniu i zarabianiu"),
           QStringLiteral("ksiazka"));
    b.Grupa(s, QStringLiteral("grp_Zestawienia_Produkty"), QStringLiteral("Produkty finansowe"));
    // Seven small buttons with no large button before them fill column 0 with the first three,
    // column 1 with the next three, and column 2 with the last; each column is as wide as its
    // widest caption.
    const std::pair<const char*, const char*> produkty[] = {
        // Ordered so that the columns come out as narrow as they can.
        {"btn_Zestawienia_KredytySamochodowe", "Zestawienie najlepszych kredytów samochodowych"},
        {"btn_Zestawienia_KredytyGotowkowe", "Zestawienie najlepszych kredytów gotówkowych"},
        {"btn_Zestawienia_KontaOszczednosciowe", "Zestawienie najlepszych kont oszczędnościowych"},
        {"btn_Zestawienia_KredytyHipoteczne", "Zestawienie najlepszych kredytów hipotecznych"},
        {"btn_Zestawienia_KartyKredytowe", "Zestawienie najlepszych kart kredytowych"},
        {"btn_Zestawienia_LokatyBankowe", "Zestawienie najlepszych lokat bankowych"},
        {"btn_Zestawienia_KontaOsobiste", "Zestawienie najlepszych kont osobistych"},
    };
    // All product buttons share one tooltip and one icon; only name and caption differ.
    for (const auto& [nazwa, tytul] : produkty)
        b.Maly(QString::fromUtf8(nazwa), QString::fromUtf8(tytul), QStringLiteral("Kliknij, aby zobaczyć zestawienie"),
               QStringLiteral("karta"));
}

// A button whose whole face opens its menu draws the menu's arrow in its lower right corner:
// the caption is kept clear of it, or a short one ("WIDOKI") runs into the arrow.
void MenuCalegoPrzycisku(QToolButton* p) {
    // Must come after DolaczMenu, which sets MenuButtonPopup; with InstantPopup a click anywhere
    // on the button opens the menu, so the face has no action of its own.
    p->setPopupMode(QToolButton::InstantPopup);
    // A style sheet set on the button itself adds to the ribbon's rules and only for this button.
    p->setStyleSheet(QStringLiteral("QToolButton { padding-right: 12px; }"));
    // Cleared first so the new minimum comes from the size hint with the extra padding, never less
    // than 52 pixels.
    p->setMinimumWidth(0);
    p->setMinimumWidth(qMax(52, p->sizeHint().width()));
}

void StronaBazaDanych(TBudowa& b) {
    // Index 8, matching StronyWstazki::BazaDanych, which PrzelaczStroneBazyDanych toggles.
    const int s = b.w.DodajStrone(QStringLiteral("tb_BazaDanych"), QStringLiteral("Baza danych"));
    // Fifteen tables and seven views as buttons of their own would make the page twice as wide
    // as a 1280-pixel window: they sit in the menus of two large buttons instead.
    b.Grupa(s, QStringLiteral("grp_DB_ZawartoscTabel"), QStringLiteral("ZAWARTOŚĆ TABEL"));
    // Menus of this page are made here, just before the buttons that use them, since no other page
    // refers to them.
    QMenu* tabele = b.w.DodajMenu(QStringLiteral("popmenu_DB_Tabele"));
    const std::pair<const char*, const char*> pozycjeTabel[] = {
        {"mi_DB_Wydatki", "Wydatki"},
        {"mi_DB_Oszczednosci", "Oszczędności"},
        {"mi_DB_Przychody", "Przychody"},
        {"mi_DB_Osoby", "Osoby"},
        {"mi_DB_KategorieOszczednosci", "Kategorie Oszczędności"},
        {"mi_DB_KategorieWydatki", "Kategorie Wydatki"},
        {"mi_DB_KategoriePrzychody", "Kategorie Przychody"},
        {"mi_DB_HistoriaPrzelewow", "Historia przelewów oszczędności"},
        {"mi_DB_ZleceniaStale", "Zlecenia stałe"},
        {"mi_DB_HistoriaZlecenStalych", "Historia zleceń stałych"},
        {"mi_DB_Czestotliwosci", "Częstotliwości zleceń"},
        {"mi_DB_StanyOszczednosci", "Stany oszczędności"},
        {"mi_DB_Plany", "Plany"},
        {"mi_DB_Ograniczenia", "Ograniczenia"},
        {"mi_DB_Lokaty", "Lokaty"},
    };
    // Each table item is registered by name, so a handler can find it with Pozycja.
    for (const auto& [nazwa, tytul] : pozycjeTabel) b.Pozycja(tabele, QString::fromUtf8(nazwa), QString::fromUtf8(tytul));
    QToolButton* przyciskTabel = b.Duzy(QStringLiteral("btn_DB_Tabele"), QStringLiteral("TABELE"),
                                        QStringLiteral("Kliknij, aby zobaczyć zawartość tabeli w bazie danych"),
                                        QStringLiteral("tabela"));
    // DolaczMenu and then MenuCalegoPrzycisku, in that order, so the instant popup mode is the one
    // that stays.
    b.w.DolaczMenu(przyciskTabel, tabele);
    MenuCalegoPrzycisku(przyciskTabel);

    // Two large buttons with plain actions and no menus.
    b.Grupa(s, QStringLiteral("grp_DB_Informacje"), QStringLiteral("INFORMACJE"));
    b.Duzy(QStringLiteral("btn_DB_Pliki"), QStringLiteral("PLIKI"),
           QStringLiteral("Kliknij, aby sprawdzić gdzie znajduje się plik z danymi"), QStringLiteral("folder"));
    b.Duzy(QStringLiteral("btn_DB_StrukturaBazy"), QStringLiteral("STRUKTURA BAZY"),
           QStringLiteral("Kliknij, aby zobaczyć strukturę bazy danych"), QStringLiteral("struktura"));

    b.Grupa(s, QStringLiteral("grp_DB_Widoki"), QStringLiteral("WIDOKI"));
    QMenu* widoki = b.w.DodajMenu(QStringLiteral("popmenu_DB_Widoki"));
    const std::pair<const char*, const char*> pozycjeWidokow[] = {
        {"mi_DB_vWydatki", "vWydatki"},
        {"mi_DB_vPrzychody", "vPrzychody"},
        {"mi_DB_vOszczednosci", "vOszczędności"},
        {"mi_DB_vHistoriaZlecenStalych", "vHistoria zleceń stałych"},
        {"mi_DB_vZleceniaStale", "vZlecenia stałe"},
        {"mi_DB_vHistoriaPrzelewowOszczednosci", "vHistoria przelewów oszczędności"},
        {"mi_DB_vHistoriaPrzychodowRozchodow", "vHistoria przychodów i rozchodów"},
    };
    // Same registration as the table items, for the database views.
    for (const auto& [nazwa, tytul] : pozycjeWidokow) b.Pozycja(widoki, QString::fromUtf8(nazwa), QString::fromUtf8(tytul));
    QToolButton* przyciskWidokow = b.Duzy(QStringLiteral("btn_DB_Widoki"), QStringLiteral("WIDOKI"),
                                          QStringLiteral("Kliknij, aby zobaczyć zawartość widoku w bazie danych"),
                                          QStringLiteral("widok"));
    b.w.DolaczMenu(przyciskWidokow, widoki);
    // As for the table button, the whole face of the views button opens its menu.
    MenuCalegoPrzycisku(przyciskWidokow);

    // Four small buttons: three in column 0, one in column 1.
    b.Grupa(s, QStringLiteral("grp_DB_Dane"), QStringLiteral("DANE"));
    b.Maly(QStringLiteral("btn_DB_WyczyscWszystkieDane"), QStringLiteral("Wyczyść wszystkie dane"),
           QStringLiteral("Kliknij, aby usunąć dane ze wszystkich tabel"), QStringLiteral("wyczysc"));
    b.Maly(QStringLiteral("btn_DB_WyczyscIUruchomKreator"), QStringLiteral("Wyczyść dane i uruchom kreator startowy"),
           QStringLiteral("Kliknij, aby wyczyścić wszystkie prowadzone dane i uruchomić kreator startowy"),
           QStringLiteral("kreator"));
    b.Maly(QStringLiteral("btn_DB_UtworzPodstawoweKategorie"), QStringLiteral("Utworz podstawowe kategorie"),
           QStringLiteral("Kliknij, aby utworzyć podstawowe kategorie w pustej bazie danych"),
           QStringLiteral("kategorie"));
    b.Maly(QStringLiteral("btn_DB_WpiszDaneTestowe"), QStringLiteral("Wpisz dane testowe"),
           QStringLiteral("Kliknij, aby wpisać dane testowe do pustej bazy danych"), QStringLiteral("dane"));

    // The last group of the last page, so its line is hidden by DopasujWysokosc.
    b.Grupa(s, QStringLiteral("grp_DB_Inne"), QStringLiteral("INNE"));
    b.Maly(QStringLiteral("btn_DB_UtworzKopie"), QStringLiteral("Utwórz kopię bazy danych"),
           QStringLiteral("Kliknij, aby utworzyć kopię pliku z danymi"), QStringLiteral("kopia"));
    b.Maly(QStringLiteral("btn_DB_WykonajPoleceniaSQL"), QStringLiteral("Wykonaj polecenia SQL"),
           QStringLiteral("Kliknij, aby wykonać własne polecenia SQL na bazie danych"), QStringLiteral("sql"));
}

}  // namespace

// The one entry point: fills an empty ribbon with every menu and page and fixes its height.
void ZbudujWstazkeGlowna(TWstazka& wstazka) {
    // The builder holds a reference to the ribbon and the current group, which starts as null
    // until the first Grupa call.
    TBudowa b{wstazka};
    // Both menu builders run before the pages, since the pages attach these menus by looking them
    // up by name.
    MenuWidokow(b);
    MenuAnaliz(b);
    // Call order fixes the tab indexes, 0 to 8, that the StronyWstazki constants name.
    StronaKasomir(b);
    StronaWydatki(b);
    StronaPrzychody(b);
    StronaOszczednosci(b);
    StronaOsoby(b);
    StronaAnaliza(b);
    StronaNarzedzia(b);
    StronaZestawienia(b);
    StronaBazaDanych(b);
    // Runs last, after every button exists, so the heights and hidden lines reflect the finished
    // pages.
    wstazka.DopasujWysokosc();
}
