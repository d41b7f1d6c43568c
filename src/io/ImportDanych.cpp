// Import of a semicolon-separated file into a data table: layouts, reading, resolution of
// descriptions, the checks and the appending of the chosen rows.

#include "io/ImportDanych.h"

#include "collections/KolekcjeDanych.h"
#include "io/CzytnikCSV.h"
#include "io/TabeleDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

EBladImportu::EBladImportu(const QString& tekst) : std::runtime_error(tekst.toStdString()), fTekst(tekst) {}

namespace {

using Typ = TKolumnaImportu::Typ;

// In a layout's titles: the title of the savings' kind, which the grid does not show.
constexpr int kTytulTypuOszczednosci = -1;

// The export writes a text cell that a spreadsheet would run as a formula with an apostrophe
// in front (EksportCsv); the apostrophe is not part of the text.
QString BezZnakuOchronnego(const QString& pole) {
    if (pole.size() < 2 || pole.at(0) != QLatin1Char('\'')) return pole;
    const QChar c = pole.at(1);
    const bool formula = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
                         c == QLatin1Char('\t') || c == QLatin1Char('\r');
    return formula ? pole.mid(1) : pole;
}

// The kind of a savings as the export writes it (the label of a debt's kind, empty for a
// savings that is no debt), or its number.
bool CzytajTypOszczednosci(const QString& tekst, TTypOszczednosci& wynik) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t == QLatin1String("1")) {
        wynik = toZwiekszenieDlugu;
        return true;
    }
    if (t == QLatin1String("2")) {
        wynik = toZmniejszenieDlugu;
        return true;
    }
    const auto etykiety = EtykietyTypuOszczednosci();
    for (auto it = etykiety.cbegin(); it != etykiety.cend(); ++it)
        if (it.value().compare(t, Qt::CaseInsensitive) == 0) {
            wynik = static_cast<TTypOszczednosci>(it.key());
            return true;
        }
    return false;
}

struct TUklad {
    QString definicja;
    std::vector<TKolumnaImportu> kolumny;
    std::vector<int> tytuly;   // indexes of the grid's column titles (TTabela) of the columns
};

std::vector<TKolumnaImportu> Kolumny(const QString& definicja, const QStringList& wymagane) {
    std::vector<TKolumnaImportu> k;
    for (const QString& d : definicja.split(QLatin1Char(';'))) {
        TKolumnaImportu c;
        c.nazwa = d.section(QLatin1Char(':'), 0, 0);
        const QString kod = d.section(QLatin1Char(':'), 1);
        c.typ = kod == QLatin1String("&") ? Typ::Liczba : kod == QLatin1String("@") ? Typ::Data : Typ::Tekst;
        if (c.nazwa == QLatin1String("KWOTA")) c.typ = Typ::Liczba;
        if (c.nazwa == QLatin1String("KIEDY") || c.nazwa == QLatin1String("STANNADZIEN")) c.typ = Typ::Data;
        c.wymagana = wymagane.contains(c.nazwa);
        k.push_back(c);
    }
    return k;
}

// The layouts.  Persons, savings and savings categories take one optional column more than the
// classic layout (the visibility, the kind of a debt, the debt character): a file this program
// exported brings them back.
const TUklad& Uklad(TTabele tabela) {
    static const TUklad brak;
    static const TUklad wydatki{QStringLiteral("KWOTA:&;NACO;CZYMZAPLACONO;KIEDY:@;KTO;KOMENTARZ"),
                                Kolumny(QStringLiteral("KWOTA:&;NACO;CZYMZAPLACONO;KIEDY:@;KTO;KOMENTARZ"),
                                        {QStringLiteral("KWOTA"), QStringLiteral("NACO"), QStringLiteral("CZYMZAPLACONO")}),
                                {1, 2, 3, 4, 5, 6}};
    static const TUklad przychody{QStringLiteral("KWOTA;TYTULPRZYCHODU;WPLACONONA;KIEDY;KTO;KOMENTARZ"),
                                  Kolumny(QStringLiteral("KWOTA;TYTULPRZYCHODU;WPLACONONA;KIEDY;KTO;KOMENTARZ"),
                                          {QStringLiteral("KWOTA"), QStringLiteral("TYTULPRZYCHODU"), QStringLiteral("WPLACONONA")}),
                                  {1, 2, 3, 4, 5, 6}};
    static const TUklad oszczednosci{QStringLiteral("RODZAJ;KWOTA;STANNADZIEN;KOMENTARZ;TYPOSZCZEDNOSCI"),
                                     Kolumny(QStringLiteral("RODZAJ;KWOTA;STANNADZIEN;KOMENTARZ;TYPOSZCZEDNOSCI"),
                                             {QStringLiteral("RODZAJ"), QStringLiteral("KWOTA")}),
                                     {1, 2, 3, 4, kTytulTypuOszczednosci}};
    static const TUklad osoby{QStringLiteral("IMIE;NAZWISKO;PSEUDONIM;ADRES;TELEFON;WIDOCZNOSC"),
                              Kolumny(QStringLiteral("IMIE;NAZWISKO;PSEUDONIM;ADRES;TELEFON;WIDOCZNOSC"),
                                      {QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")}),
                              {1, 2, 3, 4, 5, 7}};
    static const TUklad kategorie{QStringLiteral("OPIS;WIDOCZNOSC"),
                                  Kolumny(QStringLiteral("OPIS;WIDOCZNOSC"), {QStringLiteral("OPIS")}), {1, 2}};
    static const TUklad kategorieOszczednosci{
        QStringLiteral("OPIS;WIDOCZNOSC;MOZLIWOSCZAPLATY;CHARAKTERDLUGU"),
        Kolumny(QStringLiteral("OPIS;WIDOCZNOSC;MOZLIWOSCZAPLATY;CHARAKTERDLUGU"), {QStringLiteral("OPIS")}),
        {1, 2, 3, 4}};
    switch (tabela) {
        case Wydatki: return wydatki;
        case Przychody: return przychody;
        case Oszczednosci: return oszczednosci;
        case Osoby: return osoby;
        case Kategorie_Wydatki:
        case Kategorie_Przychody: return kategorie;
        case Kategorie_Oszczednosci: return kategorieOszczednosci;
        default: return brak;
    }
}

// A number as a person or a spreadsheet writes it: blanks as thousands separators, a decimal
// comma or point, the currency symbol.  Anything else is no number (the tolerant reader of
// the program would make it 0 and import a wrong amount).
bool CzytajKwote(const QString& tekst, double& wynik) {
    QString s;
    for (QChar c : tekst)
        if (!c.isSpace() && c.unicode() != 0x00A0 && c.unicode() != 0x202F && c.unicode() != 0x2007) s += c;
    s.remove(FormatyProgramu().SymbolWaluty, Qt::CaseInsensitive);
    if (s.isEmpty()) return false;
    int i = 0;
    if (s[0] == u'-' || s[0] == u'+') ++i;
    int cyfry = 0, separatory = 0;
    for (int j = i; j < s.size(); ++j) {
        if (s[j].isDigit() && s[j].unicode() < 128) ++cyfry;
        else if ((s[j] == u',' || s[j] == u'.') && separatory == 0) ++separatory;
        else return false;
    }
    if (cyfry == 0) return false;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wynik = s.toDouble(&ok);
    return ok && std::isfinite(wynik);
}

// TAK/NIE as the export writes check boxes, and the usual other spellings; empty gives the default.
bool CzytajTakNie(const QString& tekst, bool domyslna, bool& wynik) {
    const QString t = tekst.trimmed().toLower();
    if (t.isEmpty()) {
        wynik = domyslna;
        return true;
    }
    static const QStringList tak = {QStringLiteral("tak"), QStringLiteral("t"), QStringLiteral("1"), QStringLiteral("yes"),
                                    QStringLiteral("y"), QStringLiteral("true"), QStringLiteral("prawda")};
    static const QStringList nie = {QStringLiteral("nie"), QStringLiteral("n"), QStringLiteral("0"), QStringLiteral("no"),
                                    QStringLiteral("false"), QString::fromUtf8("fałsz")};
    if (tak.contains(t)) wynik = true;
    else if (nie.contains(t)) wynik = false;
    else return false;
    return true;
}

QString Cudzyslow(const QString& t) { return QStringLiteral("\"") + t + QStringLiteral("\""); }

template <class L>
int NajwiekszeId(const L& lista, bool& cos) {
    int maks = 0;
    for (const auto& r : lista) {
        if (!cos || r->Id() > maks) maks = r->Id();
        cos = true;
    }
    return maks;
}

QString TekstOsoby(const QString& imie, const QString& nazwisko) { return (imie + QLatin1Char(' ') + nazwisko).toLower(); }

}  // namespace

const std::vector<TKolumnaImportu>& KolumnyImportu(TTabele tabela) { return Uklad(tabela).kolumny; }

QString DefinicjaKolumnImportu(TTabele tabela) { return Uklad(tabela).definicja; }

TImportDanych::TImportDanych(TKolekcjeDanych& kolekcje, TTabele tabela) : fK(kolekcje), fTabela(tabela) {}

void TImportDanych::WczytajPlik(const QString& plik, bool naglowek) {
    if (!QFileInfo(plik).isFile()) throw EBladImportu(QStringLiteral("Wskaż plik CSV !!!"));
    TCSVreader czytnik;
    const TTablicaCSV tabela = czytnik.Read(plik, QLatin1Char(';'));
    if (tabela.isEmpty()) {
        QString tekst = QStringLiteral("Nie można pobrać zawartości pliku CSV lub plik jest pusty !!!");
        if (!czytnik.BladOdczytu().isEmpty()) tekst += QLatin1Char('\r') + czytnik.BladOdczytu();
        throw EBladImportu(tekst);
    }
    Wczytaj(tabela, naglowek);
}

void TImportDanych::Wczytaj(const TTablicaCSV& tabela, bool naglowek) {
    fWiersze.clear();
    const auto& kolumny = KolumnyImportu(fTabela);
    if (kolumny.empty()) throw EBladImportu(QStringLiteral("Do tej tabeli nie można importować danych !!!"));
    std::vector<TWierszImportuDanych> wiersze;
    wiersze.reserve(std::size_t(tabela.size()));
    int numer = 0;
    for (qsizetype i = naglowek ? 1 : 0; i < tabela.size(); ++i) {
        const QStringList& z = tabela[i];
        ++numer;
        if (std::all_of(z.begin(), z.end(), [](const QString& p) { return p.trimmed().isEmpty(); })) continue;
        TWierszImportuDanych w;
        w.numer = numer;
        for (std::size_t k = 0; k < kolumny.size(); ++k) {
            QString pole = int(k) < z.size() ? z[int(k)].trimmed() : QString();
            if (kolumny[k].typ == Typ::Tekst) pole = BezZnakuOchronnego(pole);
            if (kolumny[k].wymagana && pole.isEmpty()) {
                // The file does not have the table's layout: say which layout it must have.
                QStringList pelna, wymagane;
                for (const auto& c : kolumny) {
                    pelna << c.nazwa;
                    if (c.wymagana) wymagane << c.nazwa;
                }
                throw EBladImportu(
                    QStringLiteral("Wskazany plik nie jest poprawnym plikiem CSV lub ma nieprawidłową strukturę danych tzn. "
                                   "może mieć niepoprawną kolejność kolumn.\rKolejność musi być taka sama jak w aktualnie "
                                   "wyświetlanej tabeli w oknie głównym.\rJeżeli plik posiada wiersz nagłówka, upewnij się, "
                                   "że ma on następującą postać ") +
                    pelna.join(QLatin1Char(';')) +
                    QStringLiteral("\rDo importu nie jest wymagane podanie i wypełnienie wszystkich kolumn, ") +
                    QStringLiteral("wymagane są kolumny ") + wymagane.join(QStringLiteral(", ")) +
                    QStringLiteral(" (wypełnione w każdym wierszu), a najkrótszy poprawny nagłówek to ") +
                    wymagane.join(QLatin1Char(';')) + QLatin1Char('.'));
            }
            w.pola << pole;
        }
        Rozwiaz(w);
        wiersze.push_back(std::move(w));
    }
    fWiersze = std::move(wiersze);
    for (auto& w : fWiersze) w.powody.clear();
    for (auto& w : fWiersze) Sprawdz(w);
}

void TImportDanych::Rozwiaz(TWierszImportuDanych& w) {
    const QStringList& p = w.pola;
    switch (fTabela) {
        case Wydatki:
        case Przychody:
            w.idKategorii = fK.PobierzIDKategoriiPoOpisie(p[1], fTabela == Wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
            w.idOszczednosci = fK.PobierzIDKategoriiPoOpisie(p[2], Kategorie_Oszczednosci);
            w.idOsoby = fK.PobierzIDKategoriiPoOpisie(p[4], Osoby);
            break;
        case Oszczednosci: w.idKategorii = fK.PobierzIDKategoriiPoOpisie(p[0], Kategorie_Oszczednosci); break;
        default: break;
    }
}

void TImportDanych::Sprawdz(TWierszImportuDanych& w) {
    const QStringList& p = w.pola;
    QStringList& powody = w.powody;
    powody.clear();
    // An expense or an income is money that moved: more than zero.  A savings is a balance, and
    // a card in debt stands below zero.
    auto Kwota = [&](const QString& t, bool dodatnia) {
        if (!CzytajKwote(t, w.kwota)) {
            w.kwota = 0.0;
            powody << QStringLiteral("Kwota ") + Cudzyslow(t) + QStringLiteral(" nie jest liczbą.");
        } else if (dodatnia && w.kwota <= 0.0) {
            powody << QStringLiteral("Kwota musi być większa od zera.");
        }
    };
    // The date of an expense or an income the file does not give is not made up: "now" would put
    // the entry in the wrong month.  A savings without its date is a balance as of now, as when
    // one is added by hand.
    auto Data = [&](const QString& t, bool wymagana) {
        if (t.isEmpty() && wymagana) {
            w.data = TDateTime();
            powody << QStringLiteral("Nie podano daty.");
        } else if (t.isEmpty()) {
            w.data = TDateTime::Teraz();
        } else if (!TDateTime::CzytajTekstBazy(t, w.data)) {
            powody << QStringLiteral("Data ") + Cudzyslow(t) + QStringLiteral(" ma nieprawidłowy format.");
        }
    };
    auto TakNie = [&](const QString& t, bool domyslna, bool& wynik) {
        if (!CzytajTakNie(t, domyslna, wynik))
            powody << QStringLiteral("Wartość ") + Cudzyslow(t) + QStringLiteral(" nie jest ani TAK, ani NIE.");
    };
    switch (fTabela) {
        case Wydatki:
        case Przychody:
            Kwota(p[0], true);
            if (w.idKategorii == -1) powody << QStringLiteral("Nie ma kategorii ") + Cudzyslow(p[1]) + QLatin1Char('.');
            if (w.idOszczednosci == -1) powody << QString::fromUtf8("Nie ma oszczędności ") + Cudzyslow(p[2]) + QLatin1Char('.');
            Data(p[3], true);
            if (w.idOsoby == -1) powody << QStringLiteral("Nie ma osoby ") + Cudzyslow(p[4]) + QLatin1Char('.');
            break;
        case Oszczednosci: {
            if (w.idKategorii == -1) powody << QString::fromUtf8("Nie ma oszczędności ") + Cudzyslow(p[0]) + QLatin1Char('.');
            Kwota(p[1], false);
            Data(p[2], false);
            if (!CzytajTypOszczednosci(p[4], w.typOszczednosci))
                powody << QStringLiteral("Typ oszczędności ") + Cudzyslow(p[4]) + QStringLiteral(" nie jest znany.");
            // One savings entry per savings category: a second one would split its balance.
            bool jest = false;
            for (const auto& o : fK.Oszczednosci())
                jest = jest || (o->Zmiany() != Usunieto && o->IdKategoriaOszczednosci() == w.idKategorii);
            for (const auto& inny : fWiersze) {
                if (&inny == &w) break;
                jest = jest || (inny.Importowalny() && inny.idKategorii == w.idKategorii);
            }
            if (w.idKategorii != -1 && jest) powody << QString::fromUtf8("Oszczędność tego rodzaju już istnieje.");
            break;
        }
        case Osoby: {
            TakNie(p[5], true, w.widoczna);
            const QString nazwa = TekstOsoby(p[0], p[1]);
            bool jest = false;
            for (const auto& o : fK.Osoby()) jest = jest || (o->Zmiany() != Usunieto && TekstOsoby(o->Imie(), o->Nazwisko()) == nazwa);
            for (const auto& inny : fWiersze) {
                if (&inny == &w) break;
                jest = jest || (inny.Importowalny() && TekstOsoby(inny.pola[0], inny.pola[1]) == nazwa);
            }
            if (jest) powody << QStringLiteral("Osoba o takim imieniu i nazwisku już istnieje.");
            break;
        }
        case Kategorie_Wydatki:
        case Kategorie_Przychody:
        case Kategorie_Oszczednosci: {
            TakNie(p[1], true, w.widoczna);
            if (fTabela == Kategorie_Oszczednosci) {
                TakNie(p[2], false, w.moznaZaplacic);
                TakNie(p[3], false, w.charakterDlugu);
            }
            const QString opis = p[0].toLower();
            bool jest = false;
            auto Szukaj = [&](const auto& lista) {
                for (const auto& k : lista) jest = jest || (k->Zmiany() != Usunieto && k->Opis().toLower() == opis);
            };
            if (fTabela == Kategorie_Wydatki) Szukaj(fK.KategorieWydatki());
            else if (fTabela == Kategorie_Przychody) Szukaj(fK.KategoriePrzychody());
            else Szukaj(fK.KategorieOszczednosci());
            for (const auto& inny : fWiersze) {
                if (&inny == &w) break;
                jest = jest || (inny.Importowalny() && inny.pola[0].toLower() == opis);
            }
            if (jest) powody << QStringLiteral("Kategoria o takiej nazwie już istnieje.");
            break;
        }
        default: break;
    }
}

bool TImportDanych::WszystkieImportowalne() const {
    return std::all_of(fWiersze.begin(), fWiersze.end(), [](const TWierszImportuDanych& w) { return w.Importowalny(); });
}

QString TImportDanych::KomunikatNieimportowalnych() const {
    switch (fTabela) {
        case Osoby:
            return QStringLiteral(
                "Nie wszystkie wiersze można zaimportować !!!\r\rW przypadku importu danych do tabeli Osoby jeżeli nie można "
                "wybrać jakiegoś wiersza, oznacza to, że osoba o takim imieniu i nazwisku już istnieje w bazie a w programie "
                "nie można mieć zdefiniowanych dwóch osób o takiej samej nazwie.");
        case Kategorie_Wydatki:
        case Kategorie_Przychody:
        case Kategorie_Oszczednosci:
            return QStringLiteral(
                "Nie wszystkie wiersze można zaimportować !!!\r\rW przypadku importu danych do kategorii jeżeli nie można "
                "wybrać jakiegoś wiersza, oznacza to, że kategoria o takiej nazwie już istnieje w bazie a w programie nie "
                "można mieć zdefiniowanych dwóch kategorii o takiej samej nazwie.");
        default:
            return QStringLiteral(
                "Nie wszystkie wiersze można zaimportować !!!\r\rOznacza to, że w przypadku importowania danych do tabeli "
                "Wydatki, Przychody lub Oszczędności w tabelach kategorii i tabeli Osoby nie ma wszystkich niezbędnych do "
                "prawidłowego zaimportowania danych lub nie wszystkie dane zostały podane.\rW takim przypadku import należy "
                "rozpocząć od zaimportowania danych do tabel kategorii i tabeli Osoby aby w tabelach tych były kategorie o "
                "opisach jak dodawane lub można też w błędnie wypełnionych komórkach ustawić dane domyślne (jednym "
                "kliknięciem). Domyślne kategorie i osobę ustawiamy w każdej z tabel osobno, klikając prawym przyciskiem "
                "myszy na pozycji, która ma być domyślna i wybierając odpowiednią opcję z menu.");
    }
}

QStringList TImportDanych::TytulyPodgladu() const {
    const TTabela* opis = nullptr;
    switch (fTabela) {
        case Wydatki: opis = &fK.TabelaWydatki(); break;
        case Przychody: opis = &fK.TabelaPrzychody(); break;
        case Oszczednosci: opis = &fK.TabelaOszczednosci(); break;
        case Osoby: opis = &fK.TabelaOsoby(); break;
        case Kategorie_Wydatki: opis = &fK.TabelaKategorieWydatki(); break;
        case Kategorie_Przychody: opis = &fK.TabelaKategoriePrzychody(); break;
        case Kategorie_Oszczednosci: opis = &fK.TabelaKategorieOszczednosci(); break;
        default: break;
    }
    QStringList wynik;
    const QStringList* tytuly = opis ? opis->TytulyKolumn() : nullptr;
    const auto& uklad = Uklad(fTabela);
    for (std::size_t i = 0; i < uklad.tytuly.size(); ++i) {
        const int t = uklad.tytuly[i];
        if (t == kTytulTypuOszczednosci) wynik << TytulTypuOszczednosci();
        else wynik << (tytuly && t < tytuly->size() ? tytuly->at(t) : uklad.kolumny[i].nazwa);
    }
    wynik << QStringLiteral("Uwagi");
    return wynik;
}

QStringList TImportDanych::TekstyPodgladu(int i) const {
    const TWierszImportuDanych& w = fWiersze[std::size_t(i)];
    QStringList t = w.pola;
    auto Kwota = [&](int k) {
        double v = 0;
        if (CzytajKwote(w.pola[k], v)) t[k] = FormatujLiczbe(v);
    };
    auto Data = [&](int k) {
        TDateTime d;
        if (TDateTime::CzytajTekstBazy(w.pola[k], d) || (w.pola[k].isEmpty() && w.data.JestPoprawna()))
            t[k] = w.data.NaTekstBazy();
    };
    auto Opis = [&](int k, int id, TTabele tabela) {
        if (id != -1) t[k] = fK.PobierzOpisKategoriiPoID(id, tabela);
    };
    auto TakNie = [&](int k, bool domyslna) {
        bool b = false;
        if (CzytajTakNie(w.pola[k], domyslna, b)) t[k] = TekstPolaWyboru(b);
    };
    switch (fTabela) {
        case Wydatki:
        case Przychody:
            Kwota(0);
            Opis(1, w.idKategorii, fTabela == Wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
            Opis(2, w.idOszczednosci, Kategorie_Oszczednosci);
            Data(3);
            Opis(4, w.idOsoby, Osoby);
            break;
        case Oszczednosci:
            Opis(0, w.idKategorii, Kategorie_Oszczednosci);
            Kwota(1);
            Data(2);
            break;
        case Osoby: TakNie(5, true); break;
        case Kategorie_Wydatki:
        case Kategorie_Przychody: TakNie(1, true); break;
        case Kategorie_Oszczednosci:
            TakNie(1, true);
            TakNie(2, false);
            TakNie(3, false);
            break;
        default: break;
    }
    t << w.powody.join(QLatin1Char(' '));
    return t;
}

void TImportDanych::UstawDaneDomyslne() {
    for (auto& w : fWiersze) {
        switch (fTabela) {
            case Wydatki:
            case Przychody:
                if (w.idKategorii == -1)
                    w.idKategorii = fK.PobierzDomyslneIDKategorii(fTabela == Wydatki ? Kategorie_Wydatki : Kategorie_Przychody);
                if (w.idOszczednosci == -1) w.idOszczednosci = fK.PobierzDomyslneIDKategorii(Kategorie_Oszczednosci);
                if (w.idOsoby == -1) w.idOsoby = fK.PobierzDomyslneIDKategorii(Osoby);
                break;
            case Oszczednosci:
                if (w.idKategorii == -1) w.idKategorii = fK.PobierzDomyslneIDKategorii(Kategorie_Oszczednosci);
                break;
            default: break;
        }
    }
    for (auto& w : fWiersze) w.powody.clear();
    for (auto& w : fWiersze) Sprawdz(w);
}

int TImportDanych::NoweIdBaza() const {
    bool cos = false;
    int maks = 0;
    switch (fTabela) {
        case Wydatki: maks = NajwiekszeId(fK.Wydatki(), cos); break;
        case Przychody: maks = NajwiekszeId(fK.Przychody(), cos); break;
        case Oszczednosci: maks = NajwiekszeId(fK.Oszczednosci(), cos); break;
        case Osoby: maks = NajwiekszeId(fK.Osoby(), cos); break;
        case Kategorie_Wydatki: maks = NajwiekszeId(fK.KategorieWydatki(), cos); break;
        case Kategorie_Przychody: maks = NajwiekszeId(fK.KategoriePrzychody(), cos); break;
        case Kategorie_Oszczednosci: maks = NajwiekszeId(fK.KategorieOszczednosci(), cos); break;
        default: break;
    }
    return cos ? maks + 1000 : -1;
}

int TImportDanych::Importuj(const std::vector<bool>& wybrane) {
    int id = NoweIdBaza();
    int ile = 0;
    for (std::size_t i = 0; i < fWiersze.size(); ++i) {
        const TWierszImportuDanych& w = fWiersze[i];
        if (i >= wybrane.size() || !wybrane[i] || !w.Importowalny()) continue;
        ++id;
        const QStringList& p = w.pola;
        const double kwota = Zaokraglij(w.kwota);
        switch (fTabela) {
            case Wydatki:
                fK.Wydatki().Add(std::make_unique<TWydatek>(id, w.idKategorii, kwota, w.idOszczednosci, w.data, w.idOsoby,
                                                             UsunZnakiSpecjalne(p[5]), Dodano, QString(), false));
                break;
            case Przychody:
                fK.Przychody().Add(std::make_unique<TPrzychod>(id, w.idKategorii, kwota, w.idOszczednosci, w.data, w.idOsoby,
                                                                UsunZnakiSpecjalne(p[5]), Dodano, false));
                break;
            case Oszczednosci: {
                TOszczednosc* o = fK.Oszczednosci().Add(std::make_unique<TOszczednosc>(
                    id, w.idKategorii, kwota, w.data, UsunZnakiSpecjalne(p[3]), w.typOszczednosci, Dodano));
                // The savings view is ordered by the weight of the entry's category, as loading sets it.
                for (const auto& k : fK.KategorieOszczednosci())
                    if (k->Id() == w.idKategorii) o->SetWagaIdKatOszczednosci(k->Waga());
                break;
            }
            case Osoby:
                fK.Osoby().Dodaj(id, UsunZnakiSpecjalne(p[0]), UsunZnakiSpecjalne(p[1]), UsunZnakiSpecjalne(p[2]),
                                 UsunZnakiSpecjalne(p[3]), UsunZnakiSpecjalne(p[4]), !w.widoczna, Dodano,
                                 std::uint32_t(fK.Osoby().Count()));
                break;
            case Kategorie_Wydatki:
                fK.KategorieWydatki().Dodaj(id, UsunZnakiSpecjalne(p[0]), !w.widoczna, Dodano,
                                            std::uint32_t(fK.KategorieWydatki().Count()));
                break;
            case Kategorie_Przychody:
                fK.KategoriePrzychody().Dodaj(id, UsunZnakiSpecjalne(p[0]), !w.widoczna, Dodano,
                                              std::uint32_t(fK.KategoriePrzychody().Count()));
                break;
            case Kategorie_Oszczednosci:
                fK.KategorieOszczednosci().Dodaj(id, UsunZnakiSpecjalne(p[0]), !w.widoczna, w.moznaZaplacic, w.charakterDlugu,
                                                 Dodano, std::uint32_t(fK.KategorieOszczednosci().Count()));
                break;
            default: --id; continue;
        }
        ++ile;
    }
    if (ile > 0) fK.SetZmienionoINiezapisano(fTabela, true);
    return ile;
}
