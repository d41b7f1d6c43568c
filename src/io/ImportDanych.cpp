// Import of a semicolon-separated file into a data table: reading, resolution of descriptions,
// the checks and the appending of the chosen rows, each step walking the table's description
// (io/OpisyImportu) column by column rather than deciding by the table.

#include "io/ImportDanych.h"

#include "collections/KolekcjeDanych.h"
#include "io/CzytnikCSV.h"
#include "io/OpisyImportu.h"
#include "io/TabeleDanych.h"
#include "util/FunkcjeWspolne.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The message is kept twice: as the narrow text given to std::runtime_error for what(), and as the
// original QString in fTekst.
EBladImportu::EBladImportu(const QString& tekst) : std::runtime_error(tekst.toStdString()), fTekst(tekst) {}

namespace {

using Typ = TKolumnaImportu::Typ;

// The export writes a text cell that a spreadsheet would run as a formula with an apostrophe
// in front (EksportCsv); the apostrophe is not part of the text.
QString BezZnakuOchronnego(const QString& pole) {
    // A field of one character, or one that does not start with an apostrophe, comes back
    // unchanged. For example, a lone "'" stays "'".
    if (pole.size() < 2 || pole.at(0) != QLatin1Char('\'')) return pole;
    const QChar c = pole.at(1);
    // The apostrophe is dropped only when one of these characters follows it. So "'=SUMA(A1)"
    // becomes "=SUMA(A1)", while "'abc" keeps its apostrophe.
    const bool formula = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
                         c == QLatin1Char('\t') || c == QLatin1Char('\r');
    return formula ? pole.mid(1) : pole;
}

// The kind of a savings as the export writes it (the label of a debt's kind, empty for a
// savings that is no debt), or its number.
bool CzytajTypOszczednosci(const QString& tekst, TTypOszczednosci& wynik) {
    // An empty cell and "1" both give toZwiekszenieDlugu, and "2" gives toZmniejszenieDlugu. Any
    // other text is tried against the labels.
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t == QLatin1String("1")) {
        wynik = toZwiekszenieDlugu;
        return true;
    }
    if (t == QLatin1String("2")) {
        wynik = toZmniejszenieDlugu;
        return true;
    }
    // Each label from EtykietyTypuOszczednosci is compared ignoring case, and the matching label's
    // key becomes the kind. When nothing matches, the function returns false and wynik is left
    // untouched.
    const auto etykiety = EtykietyTypuOszczednosci();
    for (auto it = etykiety.cbegin(); it != etykiety.cend(); ++it)
        if (it.value().compare(t, Qt::CaseInsensitive) == 0) {
            wynik = static_cast<TTypOszczednosci>(it.key());
            return true;
        }
    return false;
}

// A number as a person or a spreadsheet writes it: blanks as thousands separators, a decimal
// comma or point, the currency symbol.  Anything else is no number (the tolerant reader of
// the program would make it 0 and import a wrong amount).
bool CzytajKwote(const QString& tekst, double& wynik) {
    // Ordinary whitespace is dropped, and so are no-break space, narrow no-break space and figure
    // space. So "1 234,50" with a no-break space becomes "1234,50".
    QString s;
    for (QChar c : tekst)
        if (!c.isSpace() && c.unicode() != 0x00A0 && c.unicode() != 0x202F && c.unicode() != 0x2007) s += c;
    s.remove(FormatyProgramu().SymbolWaluty, Qt::CaseInsensitive);
    if (s.isEmpty()) return false;
    // One leading sign is allowed. After it come only ASCII digits and at most one comma or point.
    // Trace "-12,5": i=1, cyfry=3, separatory=1, giving -12.5. "1.234,5" has two separators and is
    // refused, "-" alone has no digit and is refused, and ",5" reads as 0.5.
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
    // Blanks around the text are ignored, and so is case. " Yes " gives true and "NIE" gives
    // false. An unknown word returns false with wynik untouched.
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

// Values in messages are quoted, so an empty value still shows as "".
QString Cudzyslow(const QString& t) { return QStringLiteral("\"") + t + QStringLiteral("\""); }

}  // namespace

// A table without an import description gets a reference to a static empty vector. The reference
// stays valid, and callers test empty() on it, as Wczytaj does.
const std::vector<TKolumnaImportu>& KolumnyImportu(TTabele tabela) {
    static const std::vector<TKolumnaImportu> brak;
    const TOpisImportu* opis = OpisImportu(tabela);
    return opis ? opis->kolumny : brak;
}

QString DefinicjaKolumnImportu(TTabele tabela) {
    const TOpisImportu* opis = OpisImportu(tabela);
    return opis ? opis->definicja : QString();
}

// Only a reference to kolekcje is kept. Reading, checking, previewing and importing all go through
// fK, so kolekcje must outlive this object.
TImportDanych::TImportDanych(TKolekcjeDanych& kolekcje, TTabele tabela) : fK(kolekcje), fTabela(tabela) {}

void TImportDanych::WczytajPlik(const QString& plik, bool naglowek) {
    // A missing path or a directory throws before the reader is created.
    if (!QFileInfo(plik).isFile()) throw EBladImportu(QStringLiteral("Wskaż plik CSV !!!"));
    TCSVreader czytnik;
    const TTablicaCSV tabela = czytnik.Read(plik, QLatin1Char(';'));
    // An empty table means the file could not be read or held nothing. The reader's own error is
    // appended after '\r', which the messages here use as a line break.
    if (tabela.isEmpty()) {
        QString tekst = QStringLiteral("Nie można pobrać zawartości pliku CSV lub plik jest pusty !!!");
        if (!czytnik.BladOdczytu().isEmpty()) tekst += QLatin1Char('\r') + czytnik.BladOdczytu();
        throw EBladImportu(tekst);
    }
    Wczytaj(tabela, naglowek);
}

// The old rows are dropped first, so a throw partway through leaves no rows from a previous file
// behind.
void TImportDanych::Wczytaj(const TTablicaCSV& tabela, bool naglowek) {
    fWiersze.clear();
    const auto& kolumny = KolumnyImportu(fTabela);
    if (kolumny.empty()) throw EBladImportu(QStringLiteral("Do tej tabeli nie można importować danych !!!"));
    std::vector<TWierszImportuDanych> wiersze;
    wiersze.reserve(std::size_t(tabela.size()));
    int numer = 0;
    // With naglowek the first row is skipped. numer counts every data row, blank ones included, so
    // with a header the third row of the file gets numer 2.
    for (qsizetype i = naglowek ? 1 : 0; i < tabela.size(); ++i) {
        const QStringList& z = tabela[i];
        ++numer;
        if (std::all_of(z.begin(), z.end(), [](const QString& p) { return p.trimmed().isEmpty(); })) continue;
        TWierszImportuDanych w;
        w.numer = numer;
        for (std::size_t k = 0; k < kolumny.size(); ++k) {
            // Missing trailing cells become empty, and cells past the described columns are
            // ignored. w.pola therefore always holds one entry per column, and Rozwiaz, Sprawdz
            // and TekstyPodgladu index it by column on that basis.
            QString pole = int(k) < z.size() ? z[int(k)].trimmed() : QString();
            if (kolumny[k].typ == Typ::Tekst) pole = BezZnakuOchronnego(pole);
            // An empty required cell in any row rejects the whole file, not only that row. The
            // message lists the full header and the shortest valid one, built from the required
            // columns.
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
        // References are resolved into ids while reading, so Sprawdz can test them for -1.
        Rozwiaz(w);
        wiersze.push_back(std::move(w));
    }
    // Checking is a separate pass after every row is stored, because Sprawdz's duplicate search
    // walks fWiersze. Rows are checked in order, so every row before the current one already has
    // its reasons when it is compared.
    fWiersze = std::move(wiersze);
    for (auto& w : fWiersze) w.powody.clear();
    for (auto& w : fWiersze) Sprawdz(w);
}

// For each Odwolanie column, the cell's description is looked up in r.tabela and the id is written
// through the member pointer r.id. Sprawdz and UstawDaneDomyslne treat -1 as a description that
// matched nothing.
void TImportDanych::Rozwiaz(TWierszImportuDanych& w) {
    const TOpisImportu* opis = OpisImportu(fTabela);
    if (!opis) return;
    for (std::size_t k = 0; k < opis->role.size(); ++k)
        if (const auto& r = opis->role[k]; r.rodzaj == TRolaKolumnyImportu::Rodzaj::Odwolanie)
            w.*r.id = fK.PobierzIDKategoriiPoOpisie(w.pola[int(k)], r.tabela);
}

// The list of reasons is rebuilt from scratch each time. Parsed values are stored in the row's
// fields as a side effect, and Importuj later hands them to dodaj.
void TImportDanych::Sprawdz(TWierszImportuDanych& w) {
    const QStringList& p = w.pola;
    QStringList& powody = w.powody;
    powody.clear();
    // An expense or an income is money that moved: more than zero.  A savings is a balance, and
    // a card in debt stands below zero.
    auto Kwota = [&](const QString& t, bool dodatnia) {
        // On failure the amount is reset to 0.0, so the row never keeps whatever the parse left
        // behind.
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
    const TOpisImportu* opis = OpisImportu(fTabela);
    if (!opis) return;
    using R = TRolaKolumnyImportu::Rodzaj;
    // Role k reads cell k. This relies on the roles and columns coming from the same description,
    // so pola has at least as many entries as there are roles.
    for (std::size_t k = 0; k < opis->role.size(); ++k) {
        const auto& r = opis->role[k];
        const QString& t = p[int(k)];
        switch (r.rodzaj) {
            case R::Tekst: break;
            case R::Kwota: Kwota(t, r.wymog); break;
            case R::Data: Data(t, r.wymog); break;
            case R::Odwolanie:
                // r.brak is the table's own message prefix, and the unmatched description is
                // quoted after it.
                if (w.*r.id == -1) powody << QString::fromUtf8(r.brak) + Cudzyslow(t) + QLatin1Char('.');
                break;
            case R::TakNie: TakNie(t, r.wymog, w.*r.flaga); break;
            case R::TypOszczednosci:
                if (!CzytajTypOszczednosci(t, w.typOszczednosci))
                    powody << QStringLiteral("Typ oszczędności ") + Cudzyslow(t) + QStringLiteral(" nie jest znany.");
                break;
        }
    }
    // Only tables whose description has a key function are checked for duplicates, and an empty
    // key skips the check. A row is flagged when its key already exists in the collections, or
    // when an earlier importable row in the file has the same key. If rows 1 and 3 share a key and
    // row 1 is importable, only row 3 is flagged.
    if (!opis->klucz) return;
    const QString klucz = opis->klucz(w);
    if (klucz.isEmpty()) return;
    bool jest = opis->istnieje(fK, klucz);
    for (const auto& inny : fWiersze) {
        // The comparison by address stops at the current row, so w must be an element of fWiersze
        // for the loop to end there.
        if (&inny == &w) break;
        jest = jest || (inny.Importowalny() && opis->klucz(inny) == klucz);
    }
    if (jest) powody << QString::fromUtf8(opis->zajety);
}

// With no rows this is true.
bool TImportDanych::WszystkieImportowalne() const {
    return std::all_of(fWiersze.begin(), fWiersze.end(), [](const TWierszImportuDanych& w) { return w.Importowalny(); });
}

QString TImportDanych::KomunikatNieimportowalnych() const {
    const TOpisImportu* opis = OpisImportu(fTabela);
    return QString::fromUtf8(opis ? opis->komunikat : KomunikatNieimportowalnychDomyslny());
}

// Each import column names a position in the table's own column titles. kTytulTypuOszczednosci is
// a special title, and a missing table or an out-of-range position falls back to the import
// column's name. The final "Uwagi" column matches the reasons that TekstyPodgladu appends.
QStringList TImportDanych::TytulyPodgladu() const {
    const TTabela* opis = fK.TabelaDla(fTabela);
    QStringList wynik;
    const QStringList* tytuly = opis ? opis->TytulyKolumn() : nullptr;
    if (const TOpisImportu* uklad = OpisImportu(fTabela))
        for (std::size_t i = 0; i < uklad->tytuly.size(); ++i) {
            const int t = uklad->tytuly[i];
            if (t == kTytulTypuOszczednosci) wynik << TytulTypuOszczednosci();
            else wynik << (tytuly && t < tytuly->size() ? tytuly->at(t) : uklad->kolumny[i].nazwa);
        }
    wynik << QStringLiteral("Uwagi");
    return wynik;
}

// i is not bounds-checked. Each text starts as the raw cell and is replaced by the normalized form
// only where the cell parses, so an unreadable cell shows as typed.
QStringList TImportDanych::TekstyPodgladu(int i) const {
    const TWierszImportuDanych& w = fWiersze[std::size_t(i)];
    QStringList t = w.pola;
    auto Kwota = [&](int k) {
        double v = 0;
        if (CzytajKwote(w.pola[k], v)) t[k] = FormatujLiczbe(v);
    };
    auto Data = [&](int k) {
        TDateTime d;
        // An empty date cell still shows the parsed date when that date is valid, as with the
        // current time given to a savings row without a date.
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
    if (const TOpisImportu* opis = OpisImportu(fTabela)) {
        using R = TRolaKolumnyImportu::Rodzaj;
        for (std::size_t k = 0; k < opis->role.size(); ++k) {
            const auto& r = opis->role[k];
            switch (r.rodzaj) {
                case R::Kwota: Kwota(int(k)); break;
                case R::Data: Data(int(k)); break;
                case R::Odwolanie: Opis(int(k), w.*r.id, r.tabela); break;
                case R::TakNie: TakNie(int(k), r.wymog); break;
                case R::Tekst:
                case R::TypOszczednosci: break;
            }
        }
    }
    t << w.powody.join(QLatin1Char(' '));
    return t;
}

// Unresolved references get the default category of their table, and then every row is checked
// again. A row refused only for unknown descriptions becomes importable unless another check still
// fails.
void TImportDanych::UstawDaneDomyslne() {
    if (const TOpisImportu* opis = OpisImportu(fTabela))
        for (auto& w : fWiersze)
            for (const auto& r : opis->role)
                if (r.rodzaj == TRolaKolumnyImportu::Rodzaj::Odwolanie && w.*r.id == -1)
                    w.*r.id = fK.PobierzDomyslneIDKategorii(r.tabela);
    for (auto& w : fWiersze) w.powody.clear();
    for (auto& w : fWiersze) Sprawdz(w);
}

// New ids start 1000 above the largest existing one. When najwiekszeId reports nothing, the base
// is -1. For example, a largest id of 57 gives 1057, and Importuj's pre-increment makes the first
// new id 1058.
int TImportDanych::NoweIdBaza() const {
    const TOpisImportu* opis = OpisImportu(fTabela);
    bool cos = false;
    const int maks = opis ? opis->najwiekszeId(fK, cos) : 0;
    return cos ? maks + 1000 : -1;
}

// wybrane is indexed like fWiersze, and rows beyond its end are left out. Chosen rows that are not
// importable are skipped and use up no id. The table is marked as changed and unsaved only when at
// least one row was added.
int TImportDanych::Importuj(const std::vector<bool>& wybrane) {
    const TOpisImportu* opis = OpisImportu(fTabela);
    if (!opis) return 0;
    int id = NoweIdBaza();
    int ile = 0;
    for (std::size_t i = 0; i < fWiersze.size(); ++i) {
        const TWierszImportuDanych& w = fWiersze[i];
        if (i >= wybrane.size() || !wybrane[i] || !w.Importowalny()) continue;
        opis->dodaj(fK, ++id, w);
        ++ile;
    }
    if (ile > 0) fK.SetZmienionoINiezapisano(fTabela, true);
    return ile;
}
