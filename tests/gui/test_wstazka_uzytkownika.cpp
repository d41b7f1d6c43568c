// The ribbon used as a person uses it: every page is opened by its tab, its table is shown by
// its button and a row is selected by a click in the grid; then every button is pressed by a
// mouse click on it, and every menu item by a click on the button's arrow and a click on the
// item in the menu that opened. Each press must find its button or item enabled and must open
// its window, question, file dialog, web page, program or view. Nothing calls a slot or triggers
// an action directly, so a command that is disabled in the state the user is in, or a menu
// attached to the wrong button, fails here; and a button or item added to the ribbon without a
// step here fails too.
//
// Windows are answered "Anuluj" (the modal hook, or a close from their own loop), questions by
// the step's answers (the default button otherwise), file dialogs by "Anuluj"; web pages, files
// and programs are caught by this test: nothing leaves the machine.
//
// KASOMIR_SONDA=1 prints what each press did.

#include "collections/KolekcjeDanych.h"
#include "collections/OpisyTabel.h"
#include "db/ProjektDB.h"
#include "online/ManagerModulow.h"
#include "ui/grid/Grid.h"
#include "ui/dialogs/FormImporterPlikowCSV.h"
#include "ui/pages/Analizy.h"
#include "ui/pages/Dodatki.h"
#include "ui/pages/Kalkulatory.h"
#include "ui/pages/Widoki.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/Modalne.h"
#include "ui/window/OknoGlowne.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"
#include "GospodarstwoWyciagow.h"
#include "OknoTestowe.h"
#include "WstazkaTestowa.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cxxabi.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The household: the statement-import household (categories, a person, three savings, past
// expenses and incomes), a standing order of each kind due next month, the newest expense with
// an attachment, a transfer between savings, a spending limit for this year, a savings category
// without its savings entry and a person who made no entry.
QStringList Dane() {
    QStringList d = bazatestowa::PoleceniaGospodarstwaWyciagow();
    d << U("INSERT INTO ZleceniaStale (Id, IdKategorii, IdOszczednosci, Nazwa, Kwota, Czestotliwosc, "
           "TypZleceniaStalego, Data, Aktywne) VALUES "
           "(900, 2, 1, 'Czynsz', 650, 2, 0, '2014-10-10 10:00', 1), "
           "(901, 1, 1, 'Pensja', 4000, 2, 1, '2014-10-10 10:00', 1);")
      << U("INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, "
           "ZlecenieStale, Zalacznik) VALUES (950, 1, 42.5, 1, '2014-09-15 18:00', 1, 'zakupy z paragonem', 0, "
           "'paragon.pdf'), (951, 2, 650, 1, '2014-08-20 12:00', 1, 'czynsz', 0, NULL);")
      << U("INSERT INTO HistoriaPrzelewow (Id, IdKategoriaOszczednosciFrom, IdKategoriaOszczednosciTo, Ile, Data, "
           "Komentarz) VALUES (1, 1, 3, 100, '2014-09-01 10:00', 'na drobne');")
      << U("INSERT INTO Ograniczenia (Id, IdKategoriiWydatku, MaxMiesiac, MaxRok, RokOgraniczenia, Data) VALUES "
           "(1, 1, 500, 6000, 2014, '2014-01-01 00:00');")
      << U("INSERT INTO KategorieOszczednosci (Opis, Usuniety, MoznaZaplacic, Dlug, Waga) VALUES ('Skarbonka', 0, 0, 0, 4);")
      << U("INSERT INTO Osoby (Imie, Nazwisko, Pseudonim, Adres, Telefon, Waga, Usuniety) VALUES "
           "('Adam', 'Nowak', '', '', '', 1, 0);");
    return d;
}

// What pressing one thing is expected to do.
struct TKrok {
    QString przycisk;
    // A menu item of the button ("item" or "item/sub-item"), or empty for the button's own click.
    QString pozycja;
    // The start of one of the things that must follow (TRejestr and the loop below).
    QString skutek;
    // Pressed first (and then the first row selected) to put the user where the command is for.
    QString widok = {};
    // The answers to the questions the press asks, in order: T(ak), N(ie); the default button
    // for the others.
    QString odpowiedzi = {};
};

const QString kPlik = U("plik:Podaj nazwę pliku");
const char* const kFormaty[] = {"SkoroszytprogramuExcel1", "DokumentprogramuWordDOC1", "StronasieciWEBHTML1",
                                "DokumenttekstowyTXT1",    "DokumentCSVCSV1",          "DokumentPDFPDF1"};

// The category buttons of a page, from the categories shown: all hidden and shown again (a
// table whose every category is hidden is not saved), then saved.
void KrokiKategorii(std::vector<TKrok>& k, const QString& kat, const QString& kategorie) {
    k.push_back({kat + QStringLiteral("_ZaznaczOdznacz"), {}, QStringLiteral("zmieniono:") + kategorie, kat});
    k.push_back({kat + QStringLiteral("_ZaznaczOdznacz"), {}, U("siatka:"), kat});
    k.push_back({kat + QStringLiteral("_Zapisz"), {}, QStringLiteral("zapisano:") + kategorie});
}

// A data page of entries: its table, views, additions, import, export, standing orders, deletion
// and save, then its categories (their import and export too).
void StronaWpisow(std::vector<TKrok>& k, const QString& r, const QString& tabela, const QString& dodaj,
                  const QStringList& widoki, const QString& tabelaZlecen, const QString& kategorie) {
    const QString p = QStringLiteral("btn_") + r;
    const QString import = QStringLiteral("btn_Import_") + r, eksport = QStringLiteral("btn_Export_") + r;
    // The table button from a view of another table of the page (the categories).
    k.push_back({QStringLiteral("btn_Kategorie_") + r, {}, QStringLiteral("tabela:") + kategorie});
    k.push_back({p, {}, QStringLiteral("tabela:") + tabela});
    k.push_back({p + QStringLiteral("_Dodaj"), {}, dodaj, p});
    k.push_back({p + QStringLiteral("_Kompresuj"), {}, U("okno:TFormKompresuj"), p});
    k.push_back({import, {}, U("okno:TFormImport"), p});
    k.push_back({eksport, {}, kPlik, p});
    for (const char* f : kFormaty) k.push_back({eksport, QString::fromUtf8(f), kPlik, p});

    const QString z = p + QStringLiteral("_ZleceniaStale");
    const QString zapisz = QStringLiteral("item_ZapiszZleceniaStale") + r;
    k.push_back({z, {}, QStringLiteral("tabela:") + tabelaZlecen, p});
    k.push_back({z, U("item_EdytujZlecenieStale"), U("okno:TFormDodajEdytujZlecenieStale"), z});
    k.push_back({z, U("item_DodajZlecenieStale"), U("okno:TFormDodajEdytujZlecenieStale"), z});
    k.push_back({z, U("item_WykonajTerazToZlecenieStale"), U("okno:TFormWykonajZlecenieStale"), z});
    k.push_back({z, U("item_UsunZlecenieStale"), U("komunikat:UWAGA !!!: Czy"), z, U("N")});
    k.push_back({z, U("item_UsunWszystkieZleceniaStale"), U("komunikat:UWAGA !!!: Czy"), z, U("N")});
    k.push_back({z, U("item_DeaktywujWszystkieZleceniaStale"), QStringLiteral("zmieniono:") + tabelaZlecen, z});
    k.push_back({z, zapisz, QStringLiteral("zapisano:") + tabelaZlecen, z});
    k.push_back({z, U("item_AktywujWszystkieZleceniaStale"), QStringLiteral("zmieniono:") + tabelaZlecen, z});
    k.push_back({z, zapisz, QStringLiteral("zapisano:") + tabelaZlecen, z});

    // The views, the plain one last.
    for (const QString& w : widoki) k.push_back({p, w, QStringLiteral("tabela:") + tabela});
    k.push_back({p, QStringLiteral("mi_") + r + QStringLiteral("_Wszystkie"), QStringLiteral("tabela:") + tabela});

    // An entry deleted (its money not given back) and the table saved.
    k.push_back({p + QStringLiteral("_Usun"), {}, QStringLiteral("zmieniono:") + tabela, p, U("TN")});
    k.push_back({p + QStringLiteral("_Zapisz"), {}, QStringLiteral("zapisano:") + tabela});

    const QString kat = QStringLiteral("btn_Kategorie_") + r;
    k.push_back({kat + QStringLiteral("_Dodaj"), {}, U("okno:TFormDodajEdytujKategorie"), kat});
    k.push_back({import, {}, U("okno:TFormImport"), kat});
    k.push_back({eksport, U("DokumentCSVCSV1"), kPlik, kat});
    k.push_back({kat + QStringLiteral("_Usun"), {}, U("komunikat:UWAGA !!!: Czy na pewno"), kat, U("N")});
    KrokiKategorii(k, kat, kategorie);
}

std::vector<TKrok> Kroki() {
    std::vector<TKrok> k;
    // ---- Kasomir
    k.push_back({U("btn_Kasomir_OProgramie"), {}, U("okno:TF_About")});
    k.push_back({U("btn_Kasomir_GdzieSaMojeDane"), {}, U("widok:Lokalizacja pliku z danymi")});
    for (const char* n : {"btn_Kasomir_StronaWWW", "btn_Kasomir_OcenProgram", "btn_Kasomir_SkomentujProgram",
                          "btn_Kasomir_ZglosBlad", "btn_Kasomir_DodajPlusik", "btn_Kasomir_PolubNaFacebooku",
                          "btn_Kasomir_Odwdziecz", "btn_Kasomir_HistoriaWersji", "btn_Kasomir_Licencja"})
        k.push_back({U(n), {}, U("adres:https://www.trelbox.example/")});
    k.push_back({U("btn_Kasomir_Ustawienia"), {}, U("okno:TFormOpcje")});

    // ---- Wydatki: what only the expense page has first, while the newest expense (with the
    // attachment) is still there.
    const QString w = U("btn_Wydatki");
    k.push_back({U("btn_Wydatki_Zalacznik"), {}, U("adres:file://"), w});
    k.push_back({U("btn_Wydatki_Dodaj"), U("mi_Wydatki_DodajWydatek"), U("okno:TFormDodajWydatki"), w});
    k.push_back({U("btn_Wydatki_Dodaj"), U("mi_Wydatki_DodajKategorie"), U("okno:TFormDodajEdytujKategorie"), w});
    k.push_back({U("btn_Wydatki_Raport"), {}, U("widok:Raport dla widocznych wierszy z tabeli Wydatki"), w});
    k.push_back({U("btn_Wydatki_RealizacjaBudzetu"), {}, U("siatka:<b>Rok 2014</b>"), w});
    k.push_back({U("btn_Wydatki_RealizacjaBudzetu"), U("mi_RealizacjaBudzetu_WTymMiesiacu"), U("siatka:<b>Rok 2014</b>"), w});
    // The bank statement import from the arrow of "Import".
    k.push_back({U("btn_Import_Wydatki"), U("ImportujdanezplikuCSV1"), U("okno:TFormImporterPlikowCSV"), w});
    StronaWpisow(k, U("Wydatki"), U("Wydatki"), U("okno:TFormDodajWydatki"),
                 {U("mi_Wydatki_PodzielNaMiesiace"), U("mi_Wydatki_PodzielNaMiesiaceIGrupuj"),
                  U("mi_Wydatki_PodzielPoKategoriach"), U("mi_Wydatki_PodzielPoKategoriachOszczednosci"),
                  U("mi_Wydatki_Dzisiaj"), U("mi_PokazujPlanowaneWydatki")},
                 U("Zlecenia stałe - wydatki"), U("Kategorie wydatków"));

    // ---- Przychody
    k.push_back({U("btn_Import_Przychody"), U("ImportujdanezplikuCSV1"), U("okno:TFormImporterPlikowCSV"),
                 U("btn_Przychody")});
    StronaWpisow(k, U("Przychody"), U("Przychody"), U("okno:TFormDodajPrzychody"),
                 {U("mi_Przychody_PodzielNaMiesiace"), U("mi_Przychody_PodzielPoKategoriach"),
                  U("mi_Przychody_PodzielPoKategoriachOszczednosci"), U("mi_PokazujPlanowanePrzychody")},
                 U("Zlecenia stałe - przychody"), U("Kategorie przychodów"));

    // ---- Oszczędności (a savings category without its entry yet, so that one can be added)
    const QString o = U("btn_Oszczednosci"), ko = U("btn_Kategorie_Oszczednosci");
    k.push_back({ko, {}, U("tabela:Kategorie oszczędności")});
    k.push_back({o, {}, U("tabela:Oszczędności")});
    k.push_back({o, U("mi_DodajOszczednosc"), U("okno:TFormDodajOszczednosci"), o});
    k.push_back({o, U("Przelejpienidzena1"), U("okno:TFormPrzelew"), o});
    k.push_back({o, U("mi_PokazujLokatyWOszczednosciach"), U("tabela:Oszczędności"), o});
    k.push_back({o, U("mi_UsunOszczednosc"), U("komunikat:UWAGA !!!: Czy na pewno"), o, U("N")});
    k.push_back({U("btn_Oszczednosci_Dodaj"), {}, U("okno:TFormDodajOszczednosci"), o});
    k.push_back({U("btn_Oszczednosci_Przelej"), {}, U("okno:TFormPrzelew"), o});
    k.push_back({U("btn_Import_Oszczednosci"), {}, U("okno:TFormImport"), o});
    k.push_back({U("btn_Export_Oszczednosci"), {}, kPlik, o});
    for (const char* f : kFormaty) k.push_back({U("btn_Export_Oszczednosci"), QString::fromUtf8(f), kPlik, o});
    k.push_back({o, U("Ustawaktualnystannadziedzisiejszy1"), U("zmieniono:Oszczędności"), o});
    k.push_back({U("btn_Oszczednosci_Zapisz"), {}, U("zapisano:Oszczędności")});
    k.push_back({U("btn_Oszczednosci_Usun"), {}, U("zmieniono:Oszczędności"), o, U("T")});
    k.push_back({U("btn_Oszczednosci_Zapisz"), {}, U("zapisano:Oszczędności")});
    // Both need every table saved.
    k.push_back({U("btn_Oszczednosci_AktualizujHistorie"), {}, U("stan oszczędności"), o});
    k.push_back({U("btn_Oszczednosci_Lokaty"), {}, U("okno:TFormLokaty"), o});
    k.push_back({ko + U("_Dodaj"), {}, U("okno:TFormDodajEdytujKategorie"), ko});
    k.push_back({ko + U("_Usun"), {}, U("komunikat:UWAGA !!!: Czy na pewno"), ko, U("N")});
    k.push_back({U("btn_Import_Oszczednosci"), {}, U("okno:TFormImport"), ko});
    k.push_back({U("btn_Export_Oszczednosci"), U("DokumentCSVCSV1"), kPlik, ko});
    KrokiKategorii(k, ko, U("Kategorie oszczędności"));

    // ---- Osoby (a second person, who made no entry and so can be deleted)
    const QString os = U("btn_Osoby");
    k.push_back({os, {}, U("tabela:Osoby")});
    k.push_back({U("btn_Osoby_Dodaj"), {}, U("okno:TFormDodajOsoby"), os});
    k.push_back({U("btn_Import_Osoby"), {}, U("okno:TFormImport"), os});
    k.push_back({U("btn_Osoby_Usun"), {}, U("zmieniono:Osoby"), os, U("T")});
    k.push_back({U("btn_Osoby_Zapisz"), {}, U("zapisano:Osoby")});

    // ---- Analiza: each command its own table or chart ("…/(wszystkie)": the period sub-menu)
    const std::pair<const char*, const char*> przyciski[] = {
        {"btn_Analiza_Wydatki", "analiza:WydatkiNaMiesiac"}, {"btn_Analiza_Przychody", "analiza:PrzychodyNaMiesiac"},
        {"btn_Analiza_Oszczednosci", "analiza:OszczednosciMalejaco"}, {"btn_Analiza_Sumy", "analiza:Sumy"},
        {"btn_Analiza_IlosciRekordow", "analiza:IlosciRekordow"}, {"btn_Analiza_WydatkiVsPrzychody", "analiza:WydatkiVsPrzychody"},
        {"btn_Analiza_Srednie", "analiza:Srednie"},
        {"btn_Analiza_WskaznikPozomuOszczedzania", "wykres:WskaznikPoziomuOszczedzania"},
        {"btn_Analiza_WskaznikWydatkowPrzychodow", "wykres:RozkladWydatkowIPrzychodowNaDzien"},
        {"btn_Analiza_HistoriaPrzelewow", "tabela:Historia przelewów oszczędności"},
        {"btn_Analiza_HistoriaZlecenStalychWyd", "tabela:Historia zleceń stałych - wydatki"},
        {"btn_Analiza_HistoriaZlecenStalychPrzych", "tabela:Historia zleceń stałych - przychody"},
        {"btn_Analiza_StanyOszczednosci", "tabela:Stany oszczędności"},
        {"btn_Analiza_PrzychodyRozchody", "widok:Przychody i rozchody"},
    };
    for (const auto& [n, skutek] : przyciski) k.push_back({U(n), {}, U(skutek)});
    const char* const pozycje[][3] = {
        {"btn_Analiza_Wydatki", "Wydatkiodnajwikszegodonajmniejszego1/(wszystkie)", "analiza:WydatkiMalejaco"},
        {"btn_Analiza_Wydatki", "Wydatkiodnajmniejszegodonajwikszego1/(wszystkie)", "analiza:WydatkiRosnaco"},
        {"btn_Analiza_Wydatki", "Wydanewmiesicach1/(wszystkie)", "analiza:WydatkiNaMiesiac"},
        {"btn_Analiza_Wydatki", "Wydatkinamiesicmalejco1/(wszystkie)", "analiza:WydatkiNaMiesiacMalejaco"},
        {"btn_Analiza_Wydatki", "Wydatkinamiesicrosnco1/(wszystkie)", "analiza:WydatkiNaMiesiacRosnaco"},
        {"btn_Analiza_Wydatki", "Wydatkidlaokrelonejkategoriiwydatkw1", "okno:TFormZapytajOKategorie"},
        {"btn_Analiza_Wydatki", "Wydatkinadzietygodnia1/(wszystkie)", "wykres:IloscWydatkowNaDzienTygodnia"},
        {"btn_Analiza_Wydatki", "Kwotawydatkwnadzietygodnia1/(wszystkie)", "wykres:KwotaWydatkowNaDzienTygodnia"},
        {"btn_Analiza_Wydatki", "Wydatkipokategoriachmalejco1/(wszystkie)", "analiza:WydatkiPoKategoriachMalejaco"},
        {"btn_Analiza_Wydatki", "Wydatkipokategoriachrosnco1/(wszystkie)", "analiza:WydatkiPoKategoriachRosnaco"},
        {"btn_Analiza_Wydatki", "Wydatkipogrupowanepokategoriach1", "tabela:Wydatki"},
        {"btn_Analiza_Wydatki", "Naconajwicejwydano1/(wszystkie)", "wykres:NaCoNajwiecejWydano"},
        {"btn_Analiza_Wydatki", "Wydatkipokategoriachnamiesic1/(wszystkie)", "analiza:WydatkiKategoriiNaMiesiac"},
        {"btn_Analiza_Wydatki", "Wydatkidlakategoriinarok1/(wszystkie)", "analiza:WydatkiKategoriiNaRok"},
        {"btn_Analiza_Wydatki", "WydatkiPoKategoriachOszczednosciMalejco/(wszystkie)", "analiza:WydatkiPoKategoriachOszczednosciMalejaco"},
        {"btn_Analiza_Wydatki", "Wydatkipokategoriachoszczdnocirosnco1/(wszystkie)", "analiza:WydatkiPoKategoriachOszczednosciRosnaco"},
        {"btn_Analiza_Wydatki", "Wydatkinaosobmalejco1/(wszystkie)", "analiza:WydatkiNaOsobeMalejaco"},
        {"btn_Analiza_Wydatki", "Wydatkinaosobrosnco1/(wszystkie)", "analiza:WydatkiNaOsobeRosnaco"},
        {"btn_Analiza_Wydatki", "RealizacjaBudzetu1/2014/(cały rok)", "siatka:<b>Rok 2014</b>"},
        {"btn_Analiza_Wydatki", "Uywalnokategoriiwydatkw1", "analiza:UzywalnoscKategoriiWydatkow"},
        {"btn_Analiza_Przychody", "Przychodyodnajwikszegodonajmniejszego1", "analiza:PrzychodyMalejaco"},
        {"btn_Analiza_Przychody", "Przychodyodnajmniejszegodonajwikszego1", "analiza:PrzychodyRosnaco"},
        {"btn_Analiza_Przychody", "Przychodynamiesic1", "analiza:PrzychodyNaMiesiac"},
        {"btn_Analiza_Przychody", "Przychodynamiesicmalejco1", "analiza:PrzychodyNaMiesiacMalejaco"},
        {"btn_Analiza_Przychody", "Przychodynamiesicrosnco1", "analiza:PrzychodyNaMiesiacRosnaco"},
        {"btn_Analiza_Przychody", "Przychodydlaokrelonejkategoriiprzychodw1", "okno:TFormZapytajOKategorie"},
        {"btn_Analiza_Przychody", "Iloprzychodwnadzietygodnia1", "wykres:IloscPrzychodowNaDzienTygodnia"},
        {"btn_Analiza_Przychody", "Kwotaprzychodwnadzietygodnia1", "wykres:KwotaPrzychodowNaDzienTygodnia"},
        {"btn_Analiza_Przychody", "Przychodypokategoriachmalejco1", "analiza:PrzychodyPoKategoriachMalejaco"},
        {"btn_Analiza_Przychody", "Przychodypokategoriachrosnco1", "analiza:PrzychodyPoKategoriachRosnaco"},
        {"btn_Analiza_Przychody", "Przychodypogrupowanepokategoriach1", "tabela:Przychody"},
        {"btn_Analiza_Przychody", "Skdnajwicejotrzymano1", "wykres:SkadNajwiecejOtrzymano"},
        {"btn_Analiza_Przychody", "Uywalnokategoriiprzychodw1", "analiza:UzywalnoscKategoriiPrzychodow"},
        {"btn_Analiza_Oszczednosci", "Oszczdnociodnajmniejszejdonajwikszej1", "analiza:OszczednosciRosnaco"},
        {"btn_Analiza_Oszczednosci", "Oszczdnociodnajwikszejdonajmniejszej1", "analiza:OszczednosciMalejaco"},
        {"btn_Analiza_Oszczednosci", "Stanyoszczdnociwczasie1", "wykres:StanyOszczednosciWCzasie"},
        {"btn_Analiza_Oszczednosci", "Oszczdnociwprocentach1", "wykres:OszczednosciWProcentach"},
        {"btn_Analiza_Oszczednosci", "Aktualizujhistorioszczdnoci1", "stan oszczędności"},
    };
    for (const auto& p : pozycje) k.push_back({U(p[0]), U(p[1]), U(p[2])});
    k.push_back({U("btn_Export_Analiza"), {}, kPlik, U("btn_Analiza_Sumy")});
    for (const char* f : kFormaty) k.push_back({U("btn_Export_Analiza"), QString::fromUtf8(f), kPlik, U("btn_Analiza_Sumy")});

    // ---- Narzędzia (consecutive tools with different headings)
    k.push_back({U("btn_Narzedzia_ZaplanujWydatki"), {}, U("okno:TFormPlaner")});
    k.push_back({U("btn_Narzedzia_OgraniczWydatki"), {}, U("okno:TFormOgraniczenia")});
    k.push_back({U("btn_Narzedzia_Kalkulator"), {}, U("program:/usr/bin/")});
    k.push_back({U("btn_Narzedzia_KalkulatorOszczednosci"), {}, U("widok:Kalkulator systematycznego oszczędzania")});
    k.push_back({U("btn_Narzedzia_PrzelicznikWalut"), {}, U("widok:Kursy walut")});
    k.push_back({U("btn_Narzedzia_Inflacja"), {}, U("widok:Analiza danych")});
    k.push_back({U("btn_Narzedzia_KalkulatorZyskZLokaty"), {}, U("widok:Kalkulator zysków z lokaty")});
    k.push_back({U("btn_Narzedzia_KursyWalut"), {}, U("widok:Kursy walut")});

    // ---- Zestawienia
    for (const char* n : {"btn_Zestawienia_Ksiazki", "btn_Zestawienia_KredytySamochodowe", "btn_Zestawienia_KredytyGotowkowe",
                          "btn_Zestawienia_KontaOszczednosciowe", "btn_Zestawienia_KredytyHipoteczne",
                          "btn_Zestawienia_KartyKredytowe", "btn_Zestawienia_LokatyBankowe", "btn_Zestawienia_KontaOsobiste"})
        k.push_back({U(n), {}, U("adres:https://www.trelbox.example/zestawienia/")});

    // ---- Baza danych (each table and view its own heading; the wiping questions answered "Nie")
    k.push_back({U("btn_DB_Tabele"), U("*"), U("widok:Tabela \"")});
    k.push_back({U("btn_DB_Widoki"), U("*"), U("widok:Widok \"")});
    k.push_back({U("btn_DB_StrukturaBazy"), {}, U("widok:Struktura bazy danych")});
    k.push_back({U("btn_DB_Pliki"), {}, U("widok:Lokalizacja pliku z danymi")});
    k.push_back({U("btn_DB_UtworzKopie"), {}, U("komunikat:INFORMACJA !!!: Raport z przebiegu tworzenia kopii")});
    k.push_back({U("btn_DB_WykonajPoleceniaSQL"), {}, U("okno:TFormWykonajPolecenieSQL")});
    k.push_back({U("btn_DB_WpiszDaneTestowe"), {}, U("komunikat:UWAGA !!!: Nie można wpisać"), {}, U("N")});
    k.push_back({U("btn_DB_UtworzPodstawoweKategorie"), {}, U("komunikat:UWAGA !!!: Nie można utworzyć"), {}, U("N")});
    k.push_back({U("btn_DB_WyczyscIUruchomKreator"), {}, U("komunikat:UWAGA !!!: Czy jesteś pewien"), {}, U("N")});
    k.push_back({U("btn_DB_WyczyscWszystkieDane"), {}, U("komunikat:UWAGA !!!: Czy jesteś pewien"), {}, U("N")});
    return k;
}

// "*": every item of the button's menu, each with "?" (for KASOMIR_SONDA to list).
std::vector<TKrok> Rozwin(const std::vector<TKrok>& kroki, TWstazka& w) {
    std::vector<TKrok> wynik;
    for (const TKrok& k : kroki) {
        if (k.pozycja != QStringLiteral("*")) {
            wynik.push_back(k);
            continue;
        }
        if (QToolButton* p = w.Przycisk(k.przycisk); p && p->menu())
            for (QAction* a : p->menu()->actions())
                if (!a->isSeparator() && !a->objectName().isEmpty()) wynik.push_back({k.przycisk, a->objectName(), k.skutek, k.widok, k.odpowiedzi});
    }
    return wynik;
}

// The newest savings snapshot in the data file (written straight there; a snapshot of the same
// total replaces the one before it).
long long Stany(const QString& plik) {
    sqlite3* db = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(rowid), 0) FROM StanOszczednosci", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close_v2(db);
    return n;
}

QString NazwaKlasy(const QObject& o) {
    int blad = 0;
    char* nazwa = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &blad);
    const QString wynik = blad == 0 && nazwa ? QString::fromLatin1(nazwa) : QString::fromLatin1(o.metaObject()->className());
    std::free(nazwa);
    return wynik;
}

// QMenu under the offscreen platform says it cannot raise itself or grab the keyboard: noise.
QtMessageHandler gPoprzedniHandler = nullptr;
void Handler(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst) {
    if (tekst.startsWith(QStringLiteral("This plugin does not support"))) return;
    gPoprzedniHandler(typ, kontekst, tekst);
}

}  // namespace

// Records what a press did that the loop cannot see afterwards: windows shown (through the modal
// hook or on their own), web pages and files opened, programs started, tables put into the grid.
class TRejestr : public QObject {
    Q_OBJECT
public:
    QStringList skutki;

public Q_SLOTS:
    void Adres(const QUrl& u) { skutki << QStringLiteral("adres:") + u.toString(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup && !qobject_cast<TFormGlowny*>(w)) {
                skutki << QStringLiteral("okno:") + NazwaKlasy(*w);
                // A window shown by exec() would wait for a person: it is closed from its own loop.
                QTimer::singleShot(0, w, [w] {
                    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                    else w->close();
                });
            }
        }
        return false;
    }
};

class TestWstazkaUzytkownika : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;
    QString fPlik;

private Q_SLOTS:
    void initTestCase() { gPoprzedniHandler = qInstallMessageHandler(Handler); }
    void init() {
        QString& plik = fPlik;
        QVERIFY(OknoTestowe::Rozpocznij(fKatalog, plik, QDateTime(QDate(2014, 9, 16), QTime(8, 5, 0))));
        // No update check and no rates from the network.
        qputenv("KASOMIR_POLACZENIE", "0");
        OknoTestowe::PrzygotujPlik(plik, Dane());
        const QString zalaczniki = fKatalog->filePath(QStringLiteral("zalaczniki"));
        QVERIFY(QDir().mkpath(zalaczniki));
        QFile f(zalaczniki + QStringLiteral("/paragon.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        f.close();
        ZapiszTekst(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("FolderZalacznikow"), zalaczniki);
        // A user who saves by "Zapisz": a deletion leaves its table to be saved.
        for (const char* n : {"AutomatycznieZapisujWydatki", "AutomatycznieZapisujPrzychody", "AutomatycznieZapisujOszczednosci"})
            ZapiszLogiczna(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QString::fromLatin1(n), false);
    }
    void cleanup() {
        UstawPokazywanieModalne({});
        OknoTestowe::Zakoncz(fKatalog);
    }

    void kazdyPrzyciskIPozycjaOtwieraSwojeOkno() {
        const QString plik = fPlik;
        TDialogiTestowe dialogi;
        TRejestr rejestr;
        for (const char* schemat : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), &rejestr, "Adres");
        UstawPokazywanieModalne([&rejestr](QDialog& d) {
            rejestr.skutki << QStringLiteral("okno:") + NazwaKlasy(d);
            return int(QDialog::Rejected);
        });
        qApp->installEventFilter(&rejestr);

        TFormGlowny okno;
        QVERIFY2(okno.Uruchomiony(), qPrintable(dialogi.Opis()));
        okno.resize(1280, 800);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TWstazka& w = *okno.Wstazka();
        TKolekcjeDanych& k = *okno.DB()->Kolekcje();
        if (TWidoki* v = okno.Widoki()) {
            auto poprzedni = v->PoUstawieniuGridu;
            v->PoUstawieniuGridu = [&rejestr, poprzedni](TTabele t) {
                if (poprzedni) poprzedni(t);
                if (t != Pusta) rejestr.skutki << QStringLiteral("tabela:") + OpisTabeli(t).Caption();
            };
        }
        bool siatka = false;
        const QAbstractItemModel* model = &okno.grid_Glowny->Model();
        QObject::connect(model, &QAbstractItemModel::modelReset, &rejestr, [&siatka] { siatka = true; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &rejestr, [&siatka] { siatka = true; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &rejestr, [&siatka] { siatka = true; });
        // The system calculator is "found" and "started" here; the add-ons are the built ones.
        okno.Kalkulatory()->SzukajProgramu = [](const QString& nazwa) { return QStringLiteral("/usr/bin/") + nazwa; };
        okno.Kalkulatory()->UruchomProgram = [&rejestr](const QString& program) {
            rejestr.skutki << QStringLiteral("program:") + program;
            return true;
        };
        okno.Dodatki()->UstawManager(std::make_unique<TManagerModulow>(static_cast<QWidget*>(&okno), okno.DB(),
                                                                       QStringLiteral(KASOMIR_FOLDER_PROGRAMU)));

        const std::vector<TKrok> kroki = Rozwin(Kroki(), w);

        QTabBar* arkusze = okno.pgcntrl_Zakladki->findChild<QTabBar*>();
        QStringList bledy;
        QSet<QString> nacisniete;
        for (const TKrok& krok : kroki) {
            const QString opis = krok.przycisk + (krok.pozycja.isEmpty() ? QString() : QStringLiteral(" ▾ ") + krok.pozycja);
            QToolButton* p = w.Przycisk(krok.przycisk);
            if (!p) {
                bledy << opis + QStringLiteral(": no such button");
                continue;
            }
            // Its page, by its tab (the database page first shown by Ctrl+F12).
            for (int s = 0; s < w.IloscStron(); ++s)
                if (w.PrzyciskiStrony(s).contains(p) && w.AktywnaStrona() != s) {
                    if (!w.StronaWidoczna(s)) {
                        // The window, not the menu closed last, takes the keys (a window manager
                        // gives them back; the offscreen screen leaves them with the menu).
                        okno.activateWindow();
                        QVERIFY(QTest::qWaitFor([&okno] { return QApplication::activeWindow() == &okno; }));
                        QTest::keyClick(&okno, Qt::Key_F12, Qt::ControlModifier);
                    }
                    WstazkaTestowa::PokazStrone(w, s);
                }
            // The table sheet, by its tab, when a chart is in front.
            if (okno.pgcntrl_Zakladki->currentWidget() != okno.tab_Tabela && arkusze)
                QTest::mouseClick(arkusze, Qt::LeftButton, Qt::NoModifier,
                                  arkusze->tabRect(okno.pgcntrl_Zakladki->indexOf(okno.tab_Tabela)).center());
            if (!krok.widok.isEmpty()) {
                WstazkaTestowa::Kliknij(w.Przycisk(krok.widok));
                if (const std::vector<int> wiersze = okno.grid_Glowny->VisibleDataRows(); !wiersze.empty())
                    WstazkaTestowa::KliknijKomorke(*okno.grid_Glowny, 2, wiersze.front());
            }

            dialogi.Wyczysc();
            rejestr.skutki.clear();
            siatka = false;
            for (QChar c : krok.odpowiedzi) dialogi.Odpowiedz(c == QLatin1Char('T') ? pTak : pNie);
            const QString naglowek = okno.lbl_Head->text();
            const long long stany = Stany(plik);
            bool niezapisane[kIloscTabel];
            for (int t = 0; t < kIloscTabel; ++t) niezapisane[t] = k.ZmienionoINiezapisano(TTabele(t));

            QString blad;
            if (!p->isVisible()) blad = QStringLiteral("the button is hidden");
            else if (!krok.pozycja.isEmpty()) blad = WstazkaTestowa::WybierzZMenu(p, krok.pozycja);
            else if (!p->isEnabled()) blad = QStringLiteral("the button is disabled");
            else WstazkaTestowa::Kliknij(p);
            nacisniete.insert(opis);
            while (dialogi.IleOdpowiedziZostalo() > 0) dialogi.Pokaz({});  // unused answers do not pass on

            for (const auto& z : dialogi.Komunikaty())
                if (!z.tekst().isEmpty())
                    rejestr.skutki << QStringLiteral("komunikat:") + z.tytul() + QStringLiteral(": ") + (qEnvironmentVariableIsSet("KASOMIR_SONDA") ? QString(z.tekst()).replace(QLatin1Char(0x0d), QStringLiteral(" / ")) : z.tekst().left(90));
            for (const auto& d : dialogi.DialogiPlikow()) rejestr.skutki << QStringLiteral("plik:") + d.tytul;
            if (okno.lbl_Head->text() != naglowek) rejestr.skutki << QStringLiteral("widok:") + okno.lbl_Head->text().trimmed();
            // An analysis table shown: the grid filled again while no table is shown, the table
            // sheet in front; named by the command whose table it is.
            if (siatka && okno.DB()->WyswietlanaTabela() == Pusta && okno.pgcntrl_Zakladki->currentWidget() == okno.tab_Tabela &&
                !okno.Analizy()->Tabela().polecenie.isEmpty())
                rejestr.skutki << QStringLiteral("analiza:") + okno.Analizy()->Tabela().polecenie;
            if (Stany(plik) > stany) rejestr.skutki << QStringLiteral("stan oszczędności");
            if (okno.pgcntrl_Zakladki->currentWidget() == okno.tab_Wykres)
                rejestr.skutki << QStringLiteral("wykres:") + okno.Analizy()->Wykres().polecenie;
            for (int t = 0; t < kIloscTabel; ++t) {
                const bool teraz = k.ZmienionoINiezapisano(TTabele(t));
                if (niezapisane[t] && !teraz) rejestr.skutki << QStringLiteral("zapisano:") + OpisTabeli(TTabele(t)).Caption();
                if (!niezapisane[t] && teraz) rejestr.skutki << QStringLiteral("zmieniono:") + OpisTabeli(TTabele(t)).Caption();
            }
            if (siatka) {
                QStringList tytuly;
                for (int c = 0; c < std::min(4, okno.grid_Glowny->ColCount()); ++c) tytuly << okno.grid_Glowny->Cells(c, 0);
                rejestr.skutki << QStringLiteral("siatka:") + tytuly.join(QLatin1Char('|'));
            }
            bool jest = false;
            for (const QString& s : rejestr.skutki) jest = jest || s.startsWith(krok.skutek);
            if (!blad.isEmpty()) bledy << opis + QStringLiteral(": ") + blad;
            else if (!jest)
                bledy << opis + QStringLiteral(": expected ") + krok.skutek + QStringLiteral(", got [") +
                             rejestr.skutki.join(QStringLiteral(" | ")) + QLatin1Char(']');
            if (qEnvironmentVariableIsSet("KASOMIR_SONDA"))
                qInfo().noquote() << opis << "=>" << rejestr.skutki.join(QStringLiteral(" | ")) << blad;
        }
        qApp->removeEventFilter(&rejestr);
        for (const char* schemat : {"http", "https", "file", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schemat));

        // Every button shown and every item of its menu was pressed. The heading of the export
        // menu names what its items do and does nothing itself.
        QSet<QAction*> pozycje;
        for (const QString& n : nacisniete)
            if (n.contains(QStringLiteral(" ▾ ")))
                if (QToolButton* p = w.Przycisk(n.section(QStringLiteral(" ▾ "), 0, 0)); p && p->menu())
                    for (QAction* a : p->menu()->actions())
                        if (a->objectName() == n.section(QStringLiteral(" ▾ "), 1).section(QLatin1Char('/'), 0, 0))
                            pozycje.insert(a);
        for (int s = 0; s < w.IloscStron(); ++s)
            for (QToolButton* p : w.PrzyciskiStrony(s)) {
                if (p->isHidden()) continue;
                if (p->popupMode() != QToolButton::InstantPopup && !nacisniete.contains(p->objectName()))
                    bledy << p->objectName() + QStringLiteral(": never pressed");
                if (QMenu* m = p->menu())
                    for (QAction* a : m->actions())
                        if (!a->isSeparator() && !a->objectName().isEmpty() && !pozycje.contains(a) &&
                            a->objectName() != QStringLiteral("mi_Export_Naglowek"))
                            bledy << p->objectName() + QStringLiteral(" ▾ ") + a->objectName() + QStringLiteral(": never pressed");
            }
        for (const QString& b : bledy) qWarning().noquote() << b;
        QVERIFY2(bledy.isEmpty(), qPrintable(QString::number(bledy.size()) + QStringLiteral(" presses failed (above)")));
    }

    // Pictures to look at (KASOMIR_ZRZUTY=folder, best on a real X screen of 1280×800): the bank
    // statement import opened from the arrow of "Import" with a statement read in, and the
    // export and add menus of the expense page open.
    void zrzuty() {
        const QString folder = qEnvironmentVariable("KASOMIR_ZRZUTY");
        if (folder.isEmpty()) QSKIP("KASOMIR_ZRZUTY not set");
        QVERIFY(QDir().mkpath(folder));
        auto zrzut = [&folder](const QString& nazwa) {
            QCoreApplication::processEvents();
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + nazwa);
        };
        TDialogiTestowe dialogi;
        TFormGlowny okno;
        QVERIFY(okno.Uruchomiony());
        okno.resize(1280, 760);
        okno.move(0, 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        TWstazka& w = *okno.Wstazka();
        WstazkaTestowa::PokazStrone(w, StronyWstazki::Wydatki);
        WstazkaTestowa::Kliknij(w.Przycisk(QStringLiteral("btn_Wydatki")));
        WstazkaTestowa::KliknijKomorke(*okno.grid_Glowny, 2, okno.grid_Glowny->VisibleDataRows().front());

        bool pokazano = false;
        UstawPokazywanieModalne([&](QDialog& d) {
            auto* f = qobject_cast<TFormImporterPlikowCSV*>(&d);
            if (!f) return int(QDialog::Rejected);
            f->show();
            if (!QTest::qWaitForWindowExposed(f)) return int(QDialog::Rejected);
            f->OtworzPlik(qEnvironmentVariable("KASOMIR_TEST_DATA") + QStringLiteral("/wyciagi/mbank_lista_operacji.csv"));
            zrzut(QStringLiteral("import_wyciagu.png"));
            pokazano = true;
            return int(QDialog::Rejected);
        });
        QCOMPARE(WstazkaTestowa::WybierzZMenu(w.Przycisk(QStringLiteral("btn_Import_Wydatki")),
                                              QStringLiteral("ImportujdanezplikuCSV1")),
                 QString());
        QVERIFY(pokazano);
        UstawPokazywanieModalne({});
        QCOMPARE(WstazkaTestowa::WybierzZMenu(w.Przycisk(QStringLiteral("btn_Export_Wydatki")), QString(),
                                              [&](QMenu&) { zrzut(QStringLiteral("menu_eksportu.png")); }),
                 QString());
        QCOMPARE(WstazkaTestowa::WybierzZMenu(w.Przycisk(QStringLiteral("btn_Wydatki_Dodaj")), QString(),
                                              [&](QMenu&) { zrzut(QStringLiteral("menu_dodaj.png")); }),
                 QString());
    }
};

QTEST_MAIN(TestWstazkaUzytkownika)
#include "test_wstazka_uzytkownika.moc"
