// The data import's descriptions of the tables it takes, one block a table.

#include "io/OpisyImportu.h"

#include "collections/KolekcjeDanych.h"
#include "util/FunkcjeWspolne.h"

#include <array>

namespace {

using Typ = TKolumnaImportu::Typ;
using Rola = TRolaKolumnyImportu;
using R = TRolaKolumnyImportu::Rodzaj;
using W = TWierszImportuDanych;

std::vector<TKolumnaImportu> Kolumny(const QString& definicja, const QStringList& wymagane) {
    std::vector<TKolumnaImportu> k;
    // Each ';'-separated part is one column: its name before the first ':' and a type code after
    // it. "KWOTA:&" gives a number, "KIEDY:@" a date, and "NACO", with no ':', has an empty code
    // and so is text.
    for (const QString& d : definicja.split(QLatin1Char(';'))) {
        TKolumnaImportu c;
        c.nazwa = d.section(QLatin1Char(':'), 0, 0);
        const QString kod = d.section(QLatin1Char(':'), 1);
        c.typ = kod == QLatin1String("&") ? Typ::Liczba : kod == QLatin1String("@") ? Typ::Data : Typ::Tekst;
        // The names override the code, so the incomes' layout "KWOTA;…;KIEDY", written without
        // codes, gets the same number and date columns as the expenses' coded one.
        if (c.nazwa == QLatin1String("KWOTA")) c.typ = Typ::Liczba;
        if (c.nazwa == QLatin1String("KIEDY") || c.nazwa == QLatin1String("STANNADZIEN")) c.typ = Typ::Data;
        // A column is required only when its name is among the `wymagane` names, compared exactly.
        c.wymagana = wymagane.contains(c.nazwa);
        k.push_back(c);
    }
    return k;
}

TOpisImportu Opis(TTabele tabela, const char* definicja, const QStringList& wymagane, std::vector<int> tytuly,
                  std::vector<Rola> role) {
    TOpisImportu o;
    o.tabela = tabela;
    o.definicja = QString::fromUtf8(definicja);
    // Every caller gives one title and one role per column of the definition, in the definition's
    // order: six each for expenses, incomes and persons, five for savings, two for expense and
    // income categories, four for savings categories.
    o.kolumny = Kolumny(o.definicja, wymagane);
    o.tytuly = std::move(tytuly);
    o.role = std::move(role);
    return o;
}

// Each helper fills TRolaKolumnyImportu in its field order (rodzaj, wymog, id, tabela, brak,
// flaga). Depending on the kind, wymog means an amount above zero, a date that must be given, or
// the value of an empty check box.
Rola Tekst() { return {}; }
Rola Kwota(bool dodatnia) { return {R::Kwota, dodatnia}; }
Rola Data(bool wymagana) { return {R::Data, wymagana}; }
Rola Odwolanie(int W::*id, TTabele tabela, const char* brak) { return {R::Odwolanie, false, id, tabela, brak}; }
Rola TakNie(bool W::*flaga, bool domyslna) { return {R::TakNie, domyslna, nullptr, Pusta, nullptr, flaga}; }
Rola TypOszczednosci() { return {R::TypOszczednosci}; }

// The warning for expenses, incomes and savings: rows whose categories or person cannot be found
// are not imported until those tables are imported first or defaults are set.
// KomunikatNieimportowalnychDomyslny gives it to tables without a description of their own.
const char* const kKomunikatWpisy =
    "Nie wszystkie wiersze można zaimportować !!!\r\rOznacza to, że w przypadku importowania danych do tabeli "
    "Wydatki, Przychody lub Oszczędności w tabelach kategorii i tabeli Osoby nie ma wszystkich niezbędnych do "
    "prawidłowego zaimportowania danych lub nie wszystkie dane zostały podane.\rW takim przypadku import należy "
    "rozpocząć od zaimportowania danych do tabel kategorii i tabeli Osoby aby w tabelach tych były kategorie o "
    "opisach jak dodawane lub można też w błędnie wypełnionych komórkach ustawić dane domyślne (jednym "
    "kliknięciem). Domyślne kategorie i osobę ustawiamy w każdej z tabel osobno, klikając prawym przyciskiem "
    "myszy na pozycji, która ma być domyślna i wybierając odpowiednią opcję z menu.";
// For persons the only reason given is a first name and surname that the database already holds.
const char* const kKomunikatOsoby =
    "Nie wszystkie wiersze można zaimportować !!!\r\rW przypadku importu danych do tabeli Osoby jeżeli nie można "
    "wybrać jakiegoś wiersza, oznacza to, że osoba o takim imieniu i nazwisku już istnieje w bazie a w programie "
    "nie można mieć zdefiniowanych dwóch osób o takiej samej nazwie.";
const char* const kKomunikatKategorie =
    "Nie wszystkie wiersze można zaimportować !!!\r\rW przypadku importu danych do kategorii jeżeli nie można "
    "wybrać jakiegoś wiersza, oznacza to, że kategoria o takiej nazwie już istnieje w bazie a w programie nie "
    "można mieć zdefiniowanych dwóch kategorii o takiej samej nazwie.";

// With `cos` false on entry, the first row's id is taken whatever it is, so negative ids count
// too. Later rows replace it only when larger: ids 3, 7, 5 give 7. An empty list returns 0 and
// leaves `cos` as it was. Rows marked deleted count as well.
template <class L>
int NajwiekszeId(const L& lista, bool& cos) {
    int maks = 0;
    for (const auto& r : lista) {
        if (!cos || r->Id() > maks) maks = r->Id();
        cos = true;
    }
    return maks;
}

template <class L, class F>
bool Istnieje(const L& lista, F&& klucz, const QString& szukany) {
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto && klucz(*r) == szukany) return true;
    return false;
}

// "Jan" and "Kowalski" give "jan kowalski", so persons differing only in letter case count as one.
QString TekstOsoby(const QString& imie, const QString& nazwisko) { return (imie + QLatin1Char(' ') + nazwisko).toLower(); }

// For the category layouts the first field is OPIS, so the key is the lower-cased description.
QString KluczOpisu(const W& w) { return w.pola[0].toLower(); }
template <class K>
QString OpisKategorii(const K& k) {
    return k.Opis().toLower();
}

// These prefixes stand in front of the text that no entry of the referenced table has.
const char* const kNieMaKategorii = "Nie ma kategorii ";
const char* const kNieMaOszczednosci = "Nie ma oszczędności ";
const char* const kNieMaOsoby = "Nie ma osoby ";
const char* const kKategoriaZajeta = "Kategoria o takiej nazwie już istnieje.";

// Expenses and incomes: money that moved, paid from (or into) a savings by a person.
TOpisImportu Wpisy(TTabele tabela, const char* definicja, const char* kolumnaKategorii, TTabele kategorie) {
    // Required are the amount, the category column and the savings column, whose name depends on
    // the table. The amount must be above zero and the date must be given. Category, savings and
    // person are looked up by their text.
    TOpisImportu o = Opis(tabela, definicja,
                          {QStringLiteral("KWOTA"), QString::fromUtf8(kolumnaKategorii),
                           tabela == Wydatki ? QStringLiteral("CZYMZAPLACONO") : QStringLiteral("WPLACONONA")},
                          {1, 2, 3, 4, 5, 6},
                          {Kwota(true), Odwolanie(&W::idKategorii, kategorie, kNieMaKategorii),
                           Odwolanie(&W::idOszczednosci, Kategorie_Oszczednosci, kNieMaOszczednosci), Data(true),
                           Odwolanie(&W::idOsoby, Osoby, kNieMaOsoby), Tekst()});
    o.komunikat = kKomunikatWpisy;
    return o;
}

// Persons, savings and savings categories take one optional column more than the classic
// layout (the visibility, the kind of a debt, the debt character): a file this program exported
// brings them back.
std::array<TOpisImportu, 7> Opisy() {
    TOpisImportu wydatki = Wpisy(Wydatki, "KWOTA:&;NACO;CZYMZAPLACONO;KIEDY:@;KTO;KOMENTARZ", "NACO", Kategorie_Wydatki);
    // Both sides are captureless lambdas, so they convert to the description's plain function
    // pointers.
    wydatki.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.Wydatki(), cos); };
    wydatki.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        // pola[5] is KOMENTARZ, the sixth column. The amount is rounded with Zaokraglij and the
        // entry is marked Dodano as newly added.
        k.Wydatki().Add(std::make_unique<TWydatek>(id, w.idKategorii, Zaokraglij(w.kwota), w.idOszczednosci, w.data, w.idOsoby,
                                                    UsunZnakiSpecjalne(w.pola[5]), Dodano, QString(), false));
    };

    // Written without type codes; Kolumny's name rules still make KWOTA a number and KIEDY a date.
    TOpisImportu przychody =
        Wpisy(Przychody, "KWOTA;TYTULPRZYCHODU;WPLACONONA;KIEDY;KTO;KOMENTARZ", "TYTULPRZYCHODU", Kategorie_Przychody);
    przychody.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.Przychody(), cos); };
    przychody.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        k.Przychody().Add(std::make_unique<TPrzychod>(id, w.idKategorii, Zaokraglij(w.kwota), w.idOszczednosci, w.data,
                                                       w.idOsoby, UsunZnakiSpecjalne(w.pola[5]), Dodano, false));
    };

    // A savings is a balance (a card in debt stands below zero), as of now when no date is given.
    TOpisImportu oszczednosci =
        Opis(Oszczednosci, "RODZAJ;KWOTA;STANNADZIEN;KOMENTARZ;TYPOSZCZEDNOSCI", {QStringLiteral("RODZAJ"), QStringLiteral("KWOTA")},
             {1, 2, 3, 4, kTytulTypuOszczednosci},
             {Odwolanie(&W::idKategorii, Kategorie_Oszczednosci, kNieMaOszczednosci), Kwota(false), Data(false), Tekst(),
              TypOszczednosci()});
    // One savings entry per savings category: a second one would split its balance.
    oszczednosci.klucz = [](const W& w) { return w.idKategorii == -1 ? QString() : QString::number(w.idKategorii); };
    // The row's key is its savings category id as text: category 4 gives "4", and -1, an
    // unresolved category, gives "". Live savings are compared by their category id, so a second
    // row for that category is reported as taken.
    oszczednosci.istnieje = [](TKolekcjeDanych& k, const QString& klucz) {
        return Istnieje(k.Oszczednosci(), [](const auto& o) { return QString::number(o.IdKategoriaOszczednosci()); }, klucz);
    };
    oszczednosci.zajety = "Oszczędność tego rodzaju już istnieje.";
    oszczednosci.komunikat = kKomunikatWpisy;
    oszczednosci.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.Oszczednosci(), cos); };
    oszczednosci.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        // pola[3] is KOMENTARZ. The type column fills w.typOszczednosci through its
        // TypOszczednosci role.
        TOszczednosc* o = k.Oszczednosci().Add(std::make_unique<TOszczednosc>(
            id, w.idKategorii, Zaokraglij(w.kwota), w.data, UsunZnakiSpecjalne(w.pola[3]), w.typOszczednosci, Dodano));
        // The savings view is ordered by the weight of the entry's category, as loading sets it.
        for (const auto& kat : k.KategorieOszczednosci())
            if (kat->Id() == w.idKategorii) o->SetWagaIdKatOszczednosci(kat->Waga());
    };

    // The titles skip index 6. WIDOCZNOSC is a check box that counts as checked when its cell is
    // empty.
    TOpisImportu osoby = Opis(Osoby, "IMIE;NAZWISKO;PSEUDONIM;ADRES;TELEFON;WIDOCZNOSC",
                              {QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")}, {1, 2, 3, 4, 5, 7},
                              {Tekst(), Tekst(), Tekst(), Tekst(), Tekst(), TakNie(&W::widoczna, true)});
    // The key joins the first and second fields (IMIE and NAZWISKO) through TekstOsoby, as the
    // live persons are compared.
    osoby.klucz = [](const W& w) { return TekstOsoby(w.pola[0], w.pola[1]); };
    osoby.istnieje = [](TKolekcjeDanych& k, const QString& klucz) {
        return Istnieje(k.Osoby(), [](const auto& o) { return TekstOsoby(o.Imie(), o.Nazwisko()); }, klucz);
    };
    osoby.zajety = "Osoba o takim imieniu i nazwisku już istnieje.";
    osoby.komunikat = kKomunikatOsoby;
    osoby.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.Osoby(), cos); };
    osoby.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        const QStringList& p = w.pola;
        // The visibility flag is passed inverted. The last argument is the count before this
        // person is added: with five persons it is 5.
        k.Osoby().Dodaj(id, UsunZnakiSpecjalne(p[0]), UsunZnakiSpecjalne(p[1]), UsunZnakiSpecjalne(p[2]), UsunZnakiSpecjalne(p[3]),
                        UsunZnakiSpecjalne(p[4]), !w.widoczna, Dodano, std::uint32_t(k.Osoby().Count()));
    };

    // The layout, key, duplicate message and warning shared by expense and income categories;
    // their lookups and additions differ only in the collection, so they are set per table below.
    auto Kategorie = [](TTabele tabela) {
        TOpisImportu o = Opis(tabela, "OPIS;WIDOCZNOSC", {QStringLiteral("OPIS")}, {1, 2}, {Tekst(), TakNie(&W::widoczna, true)});
        o.klucz = KluczOpisu;
        o.zajety = kKategoriaZajeta;
        o.komunikat = kKomunikatKategorie;
        return o;
    };
    TOpisImportu kategorieWydatki = Kategorie(Kategorie_Wydatki);
    kategorieWydatki.istnieje = [](TKolekcjeDanych& k, const QString& klucz) {
        return Istnieje(k.KategorieWydatki(), [](const auto& r) { return OpisKategorii(r); }, klucz);
    };
    kategorieWydatki.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.KategorieWydatki(), cos); };
    kategorieWydatki.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        k.KategorieWydatki().Dodaj(id, UsunZnakiSpecjalne(w.pola[0]), !w.widoczna, Dodano,
                                   std::uint32_t(k.KategorieWydatki().Count()));
    };
    TOpisImportu kategoriePrzychody = Kategorie(Kategorie_Przychody);
    kategoriePrzychody.istnieje = [](TKolekcjeDanych& k, const QString& klucz) {
        return Istnieje(k.KategoriePrzychody(), [](const auto& r) { return OpisKategorii(r); }, klucz);
    };
    kategoriePrzychody.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.KategoriePrzychody(), cos); };
    kategoriePrzychody.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        k.KategoriePrzychody().Dodaj(id, UsunZnakiSpecjalne(w.pola[0]), !w.widoczna, Dodano,
                                     std::uint32_t(k.KategoriePrzychody().Count()));
    };

    TOpisImportu kategorieOszczednosci =
        Opis(Kategorie_Oszczednosci, "OPIS;WIDOCZNOSC;MOZLIWOSCZAPLATY;CHARAKTERDLUGU", {QStringLiteral("OPIS")}, {1, 2, 3, 4},
             {Tekst(), TakNie(&W::widoczna, true), TakNie(&W::moznaZaplacic, false), TakNie(&W::charakterDlugu, false)});
    kategorieOszczednosci.klucz = KluczOpisu;
    kategorieOszczednosci.zajety = kKategoriaZajeta;
    kategorieOszczednosci.komunikat = kKomunikatKategorie;
    kategorieOszczednosci.istnieje = [](TKolekcjeDanych& k, const QString& klucz) {
        return Istnieje(k.KategorieOszczednosci(), [](const auto& r) { return OpisKategorii(r); }, klucz);
    };
    kategorieOszczednosci.najwiekszeId = [](TKolekcjeDanych& k, bool& cos) { return NajwiekszeId(k.KategorieOszczednosci(), cos); };
    kategorieOszczednosci.dodaj = [](TKolekcjeDanych& k, int id, const W& w) {
        // The same inverted visibility and pre-addition count as for the other categories, with
        // the two flags passed as read.
        k.KategorieOszczednosci().Dodaj(id, UsunZnakiSpecjalne(w.pola[0]), !w.widoczna, w.moznaZaplacic, w.charakterDlugu, Dodano,
                                        std::uint32_t(k.KategorieOszczednosci().Count()));
    };

    // The order does not matter: OpisImportu searches by tabela.
    return {std::move(wydatki),      std::move(przychody),         std::move(oszczednosci),         std::move(osoby),
            std::move(kategorieWydatki), std::move(kategoriePrzychody), std::move(kategorieOszczednosci)};
}

}  // namespace

const TOpisImportu* OpisImportu(TTabele tabela) {
    // Built once, on the first call, and kept for the program's lifetime, so the pointers returned
    // stay valid. Only these seven tables have a description; any other gives nullptr.
    static const std::array<TOpisImportu, 7> opisy = Opisy();
    for (const auto& o : opisy)
        if (o.tabela == tabela) return &o;
    return nullptr;
}

// The same text as the warning of expenses, incomes and savings.
const char* KomunikatNieimportowalnychDomyslny() { return kKomunikatWpisy; }
