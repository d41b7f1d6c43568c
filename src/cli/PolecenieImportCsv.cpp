// kasomir-cli import-csv DATA_FILE STATEMENT.csv [options]: a bank statement into the data file.
// kasomir-cli import DATA_FILE STATEMENT [options]: the same for a statement of any format (CSV,
// MT940, camt.053, QIF, OFX), told by its content or by --format.  Both commands share the options,
// the preview and the import here, so an option added once serves both.
//
// A CSV's layout is recognised by its header (or remembered from an earlier hand mapping); options
// set the mapping by hand.  With --podglad the preview is printed and nothing changes: a header
// line, then one tab-separated line per row of the file from the start row on.  Without it the
// checked rows are added in one transaction together with the savings they move.

#include "cli/PolecenieImportCsv.h"

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/BrakWyciagu.h"
#include "io/CzytnikCSV.h"
#include "io/FormatyWyciagow.h"
#include "io/ImportWyciagu.h"
#include "io/UkladyWyciagow.h"
#include "io/WartosciWyciagu.h"
#include "util/FunkcjeWspolne.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Exit codes shared by every path below: 0 when the preview or import finished, 1 when a file or
// the data stopped it, 2 when the command line was wrong. Uzycie always returns 2.
constexpr int kOk = 0;
constexpr int kBlad = 1;
constexpr int kZleUzycie = 2;

// Messages here use '\r' as their line separator (for example "!!!\r\rPRZYCZYNA BŁĘDU:\r"). Each
// one is turned into '\n' for the terminal. "\r\n" is replaced first so that the pair gives one
// break, not two. Each call ends its text with a newline.
void Wypisz(std::FILE* strumien, const QString& tekst) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(t.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

// Usage of import-csv, where --format names the date format.
const char* kUzycie =
    "Użycie:\n"
    "  kasomir-cli import-csv PLIK WYCIAG.csv [--podglad] [--od-wiersza N]\n"
    "      [--kwota KOL | --obciazenia KOL --uznania KOL] [--data KOL --format FORMAT] [--opis KOL[,KOL…]]\n"
    "      [--oszczednosc NAZWA] [--osoba NAZWA] [--kategoria-wydatkow NAZWA] [--kategoria-przychodow NAZWA]\n"
    "      [--aktualizuj-oszczednosci] [--kategorie PLIK.tsv]\n"
    "  KOL: numer kolumny od 1 albo jej litery (A, B, …, AA).\n"
    "  --kategorie: wiersze \"wiersz<TAB>kategoria\" (numer wiersza jak w podglądzie); kategorie tych\n"
    "      wierszy ustawione jak w oknie i zapamiętane jako poprawki na następne importy.";

// Usage of import, where --format names the statement's format and the date format moves to
// --format-daty.
const char* kUzycieImportu =
    "Użycie:\n"
    "  kasomir-cli import PLIK WYCIAG [--format csv|mt940|camt|qif|ofx] [--podglad]\n"
    "      [--kolejnosc-dat dm|md] [--kategoria-pliku KATEGORIA_W_PLIKU=KATEGORIA]… [--rachunek RACHUNEK=OSZCZĘDNOŚĆ]…\n"
    "      [--oszczednosc NAZWA] [--osoba NAZWA] [--kategoria-wydatkow NAZWA] [--kategoria-przychodow NAZWA]\n"
    "      [--aktualizuj-oszczednosci] [--kategorie PLIK.tsv]\n"
    "      [--od-wiersza N] [--kwota KOL | --obciazenia KOL --uznania KOL] [--data KOL --format-daty FORMAT]\n"
    "      [--opis KOL[,KOL…]]   (mapowanie kolumn tylko dla plików CSV)\n"
    "  Format pliku rozpoznawany jest po zawartości; --format go wymusza.";

// Which command reads the options: import-csv keeps its --format for the date format.
bool gWszystkieFormaty = false;

// Prints the reason first, when one is given, then the usage text of the command gWszystkieFormaty
// selects. Callers can write `return Uzycie(...)` because it always yields kZleUzycie.
int Uzycie(const QString& powod = QString()) {
    if (!powod.isEmpty()) Wypisz(stderr, powod);
    Wypisz(stderr, QString::fromUtf8(gWszystkieFormaty ? kUzycieImportu : kUzycie));
    return kZleUzycie;
}

// Options as read from the command line. An empty optional means the option was not given, so the
// mapping the layout produced stays as it was. Column values are whatever KolumnaZTekstu returned
// for the user's text.
struct TOpcjeImportu {
    QString plik;
    QString wyciag;
    bool podglad = false;
    // Set only to a number of at least 1; CzytajOpcje rejects 0 and non-numbers.
    std::optional<int> odWiersza;
    std::optional<int> kwota, obciazenia, uznania, data;
    // Name of a date format, already checked against FormatyDatWyciagu.
    std::optional<QString> format;
    // May hold an empty list, for "--opis ,", because empty parts are skipped. Even empty, it
    // still replaces the layout's description columns.
    std::optional<QList<int>> opis;
    QString oszczednosc, osoba, kategoriaWydatkow, kategoriaPrzychodow;
    // Path of the --kategorie TSV file; empty when the option is absent.
    QString kategorie;
    bool aktualizuj = false;
    // import only: the statement's format (Nieznany: by content), the date order, the file's
    // categories mapped by hand.
    TFormatWyciagu formatPliku = TFormatWyciagu::Nieznany;
    // Unset means the reader keeps its own date order. When the reader reports the order as
    // uncertain, an import without --kolejnosc-dat is refused.
    std::optional<TKolejnoscDaty> kolejnosc;
    QMap<QString, QString> kategoriePliku;
    // import only: account (as the file names it) -> savings, "" to skip its rows.
    QMap<QString, QString> rachunki;
};

// Reads the options; an empty text when they are fine, else why not.
QString CzytajOpcje(const QStringList& a, TOpcjeImportu& o) {
    // The first two arguments are positional (data file, statement); options start at index 2.
    if (a.size() < 2) return QStringLiteral("Podaj plik danych i plik wyciągu.");
    o.plik = a[0];
    o.wyciag = a[1];
    for (int i = 2; i < a.size(); ++i) {
        const QString& n = a[i];
        // The two flags are handled before the value check, so they may be the last argument.
        if (n == QLatin1String("--podglad")) {
            o.podglad = true;
            continue;
        }
        if (n == QLatin1String("--aktualizuj-oszczednosci")) {
            o.aktualizuj = true;
            continue;
        }
        // Every other option takes the next argument, consumed by ++i. Because this check comes
        // before the name is matched, an unknown option given last is reported as missing a value.
        if (i + 1 >= a.size()) return QStringLiteral("Opcja ") + n + QStringLiteral(" wymaga wartości.");
        const QString w = a[++i];
        // Sets cel only when the text is a column; otherwise it returns the message naming the bad
        // text and the option.
        auto kolumna = [&](std::optional<int>& cel) {
            const int k = KolumnaZTekstu(w);
            if (k < 0) return QStringLiteral("\"") + w + QStringLiteral("\" nie jest kolumną (") + n + QLatin1Char(')');
            cel = k;
            return QString();
        };
        // Filled only by the column options; it is checked after the branch.
        QString blad;
        if (n == QLatin1String("--od-wiersza")) {
            bool ok = false;
            // For example "0", "-3" and "abc" are all refused here.
            const int v = w.toInt(&ok);
            if (!ok || v < 1) return QStringLiteral("--od-wiersza wymaga numeru wiersza od 1.");
            o.odWiersza = v;
        } else if (n == QLatin1String("--kwota")) {
            blad = kolumna(o.kwota);
        } else if (n == QLatin1String("--obciazenia")) {
            blad = kolumna(o.obciazenia);
        } else if (n == QLatin1String("--uznania")) {
            blad = kolumna(o.uznania);
        } else if (n == QLatin1String("--data")) {
            blad = kolumna(o.data);
        } else if (gWszystkieFormaty && n == QLatin1String("--format")) {
            o.formatPliku = FormatWyciaguZNazwy(w);
            if (o.formatPliku == TFormatWyciagu::Nieznany)
                return QStringLiteral("Nieznany format pliku \"") + w + QStringLiteral("\"; do wyboru: csv, mt940, camt, qif, ofx");
        } else if (gWszystkieFormaty && n == QLatin1String("--kolejnosc-dat")) {
            if (w == QLatin1String("dm"))
                o.kolejnosc = TKolejnoscDaty::DzienMiesiac;
            else if (w == QLatin1String("md"))
                o.kolejnosc = TKolejnoscDaty::MiesiacDzien;
            else
                return QStringLiteral("--kolejnosc-dat przyjmuje dm (dzień/miesiąc) albo md (miesiąc/dzień).");
        } else if (gWszystkieFormaty && n == QLatin1String("--kategoria-pliku")) {
            // The last '=' splits key and value, so a key may itself contain '='. rowna <= 0
            // rejects text with no '=' (-1) and an empty key such as "=Jedzenie" (0). The value
            // may be empty. A repeated key overwrites the earlier one in the QMap.
            const qsizetype rowna = w.lastIndexOf(QLatin1Char('='));
            if (rowna <= 0) return QStringLiteral("--kategoria-pliku wymaga postaci KATEGORIA_W_PLIKU=KATEGORIA.");
            o.kategoriePliku.insert(w.left(rowna).trimmed(), w.mid(rowna + 1).trimmed());
        } else if (gWszystkieFormaty && n == QLatin1String("--rachunek")) {
            // Same splitting as --kategoria-pliku. An empty savings name, as in "PL12=", later
            // means that account's rows are skipped.
            const qsizetype rowna = w.lastIndexOf(QLatin1Char('='));
            if (rowna <= 0) return QStringLiteral("--rachunek wymaga postaci RACHUNEK=OSZCZĘDNOŚĆ.");
            o.rachunki.insert(w.left(rowna).trimmed(), w.mid(rowna + 1).trimmed());
        } else if (n == (gWszystkieFormaty ? QLatin1String("--format-daty") : QLatin1String("--format"))) {
            if (!FormatyDatWyciagu().contains(w))
                return QStringLiteral("Nieznany format daty \"") + w + QStringLiteral("\"; do wyboru: ") +
                       FormatyDatWyciagu().join(QStringLiteral(", "));
            o.format = w;
        } else if (n == QLatin1String("--opis")) {
            QList<int> l;
            // For example "B,3" gives two columns. A single bad part rejects the whole option.
            for (const QString& c : w.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int k = KolumnaZTekstu(c);
                if (k < 0) return QStringLiteral("\"") + c + QStringLiteral("\" nie jest kolumną (--opis)");
                l << k;
            }
            o.opis = l;
        } else if (n == QLatin1String("--oszczednosc")) {
            o.oszczednosc = w;
        } else if (n == QLatin1String("--osoba")) {
            o.osoba = w;
        } else if (n == QLatin1String("--kategoria-wydatkow")) {
            o.kategoriaWydatkow = w;
        } else if (n == QLatin1String("--kategoria-przychodow")) {
            o.kategoriaPrzychodow = w;
        } else if (n == QLatin1String("--kategorie")) {
            o.kategorie = w;
        } else {
            return QStringLiteral("Nieznana opcja ") + n + QLatin1Char('.');
        }
        if (!blad.isEmpty()) return blad;
    }
    // These cross-checks run after all options are read, so the order of options on the line does
    // not matter.
    if (o.kwota && (o.obciazenia || o.uznania))
        return QStringLiteral("Podaj --kwota albo --obciazenia i --uznania, nie oba sposoby naraz.");
    // Debits and credits are two columns of one mapping; one of them alone cannot be used.
    if (o.obciazenia.has_value() != o.uznania.has_value())
        return QStringLiteral("--obciazenia i --uznania podaje się razem.");
    return QString();
}

// The value of a list the user named (letter case ignored), or a message listing the choices.
bool Wybierz(const QString& podana, const QStringList& lista, const QString& co, QString& wynik, QString& blad) {
    // An empty name means the option was not given. wynik is left untouched, so a default set
    // before the call survives.
    if (podana.isEmpty()) return true;
    // The first case-insensitive match wins, and wynik takes the list's spelling: "jan" gives
    // "Jan" when the list holds "Jan".
    for (const QString& t : lista)
        if (t.compare(podana, Qt::CaseInsensitive) == 0) {
            wynik = t;
            return true;
        }
    // On failure wynik is left unchanged and only blad is written.
    blad = QStringLiteral("Nie ma ") + co + QStringLiteral(" \"") + podana + QStringLiteral("\"; do wyboru: ") +
           lista.join(QStringLiteral(", "));
    return false;
}

// Empty cell for a row without an amount. Otherwise two decimals with a dot: 12.5 gives "12.50".
QString Kwota(const TWierszImportu& w) { return w.MaKwote ? QString::number(w.Kwota, 'f', 2) : QString(); }

// Tabs and line breaks of a text would break the line of the preview.
QString Pole(QString t) {
    // Each tab or line break becomes one space, so every preview line keeps exactly nine
    // tab-separated fields.
    t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// A bank that writes no categories leaves every row without one: instead of a line per row,
// one line that says which options give them.
QStringList ZbierzBrakiKategorii(const QStringList& bledy, const TImportWyciagu& imp, const TSlownikiImportu& s) {
    // This prefix has to match Waliduj's message for a row without a category letter for letter.
    // Only messages starting with it are merged.
    const QString poczatek = QStringLiteral("Nie wybrano kategorii w wierszu ");
    QStringList wynik;
    QStringList wiersze;
    bool wydatki = false, przychody = false;
    // Only chosen rows with no category count. A positive amount is an income; zero and negative
    // amounts are expenses, as in UstawKategorie.
    for (const TWierszImportu& w : imp.Wiersze()) {
        if (!w.Wybor || !w.Kategoria.trimmed().isEmpty()) continue;
        (w.Kwota > 0.0 ? przychody : wydatki) = true;
    }
    for (const QString& b : bledy) {
        if (!b.startsWith(poczatek)) {
            wynik << b;
            continue;
        }
        // The first matching message leaves an empty placeholder at its position. The merged line
        // later takes that place, and all other messages keep their order.
        if (wiersze.isEmpty()) wynik << QString();  // the place of the one line
        // The row number is the text after the prefix without its final character, the period:
        // "Nie wybrano kategorii w wierszu 12." gives "12".
        wiersze << b.mid(poczatek.size()).chopped(1);
    }
    // With no such message, the list is returned as Waliduj gave it.
    if (wiersze.isEmpty()) return bledy;
    QStringList opcje;
    // The expense option is also named when neither kind was found among the rows, so the merged
    // line always names at least one option.
    if (wydatki || !przychody)
        opcje << QStringLiteral("--kategoria-wydatkow NAZWA (do wyboru: ") + s.KategorieWydatkow.join(QStringLiteral(", ")) +
                     QLatin1Char(')');
    if (przychody)
        opcje << QStringLiteral("--kategoria-przychodow NAZWA (do wyboru: ") +
                     s.KategoriePrzychodow.join(QStringLiteral(", ")) + QLatin1Char(')');
    // At most five row numbers are listed. With rows 3, 4, 5, 6, 8, 9, 11 the text reads "3, 4, 5,
    // 6, 8, …" and the count is 7.
    const QString ktore = wiersze.size() > 5 ? wiersze.mid(0, 5).join(QStringLiteral(", ")) + QStringLiteral(", …")
                                             : wiersze.join(QStringLiteral(", "));
    // indexOf(QString()) finds the placeholder left by the first merged message.
    wynik[wynik.indexOf(QString())] =
        (wiersze.size() == 1 ? QStringLiteral("Nie wybrano kategorii w wierszu ") + ktore + QStringLiteral(".")
                             : QStringLiteral("Nie wybrano kategorii w %1 wierszach (%2).").arg(wiersze.size()).arg(ktore)) +
        QStringLiteral(" Kategorię operacji, dla których plik ani wcześniejsze importy jej nie podają, wybierz opcją ") +
        opcje.join(QStringLiteral(" i ")) + QLatin1Char('.');
    return wynik;
}

// The fixed values of the import from the options; kOk, or the exit code of a wrong one.
int UstawOpcjeImportu(const TOpcjeImportu& o, TImportWyciagu& imp) {
    // Defaults before the options: the first savings and the first person of the household.
    // value(0) yields an empty name when a list is empty.
    const TSlownikiImportu& s = imp.Slowniki();
    TUstawieniaImportu& u = imp.Ustawienia();
    u.Oszczednosc = s.Oszczednosci.value(0);
    u.Osoba = s.Osoby.value(0);
    u.AktualizujOszczednosci = o.aktualizuj;
    QString blad;
    // Evaluation short-circuits: the first unknown name stops the rest, and its message is printed
    // above the usage.
    if (!Wybierz(o.oszczednosc, s.Oszczednosci, QStringLiteral("oszczędności"), u.Oszczednosc, blad) ||
        !Wybierz(o.osoba, s.Osoby, QStringLiteral("osoby"), u.Osoba, blad) ||
        !Wybierz(o.kategoriaWydatkow, s.KategorieWydatkow, QStringLiteral("kategorii wydatków"), u.KategoriaWydatkow, blad) ||
        !Wybierz(o.kategoriaPrzychodow, s.KategoriePrzychodow, QStringLiteral("kategorii przychodów"),
                 u.KategoriaPrzychodow, blad))
        return Uzycie(blad);
    // An empty savings name passes Wybierz with oszczednosc still empty. The account is stored
    // with an empty name, which marks its rows to be skipped.
    for (auto it = o.rachunki.cbegin(); it != o.rachunki.cend(); ++it) {
        QString oszczednosc;
        if (!Wybierz(it.value(), s.Oszczednosci, QStringLiteral("oszczędności"), oszczednosc, blad)) return Uzycie(blad);
        u.OszczednosciRachunkow.insert(it.key(), oszczednosc);
    }
    return kOk;
}

// The user's categories for rows of the preview (--kategorie): set as the window sets them, so
// the import remembers them as corrections.  An empty text when all were set, else why not.
QString UstawKategorie(const QString& plik, TImportWyciagu& imp) {
    // The file named by --kategorie; a file that cannot be opened stops before any row is changed.
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Nie można odczytać pliku kategorii \"") + plik + QStringLiteral("\".");
    // Read as UTF-8 and split on '\n'. A trailing '\r' is cut per line, so files with Windows line
    // ends read the same.
    const QStringList linie = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const TSlownikiImportu& s = imp.Slowniki();
    QStringList bledy;
    for (qsizetype n = 0; n < linie.size(); ++n) {
        QString linia = linie[n];
        if (linia.endsWith(QLatin1Char('\r'))) linia.chop(1);
        if (linia.trimmed().isEmpty()) continue;
        const QStringList c = linia.split(QLatin1Char('\t'));
        // Line numbers in the messages count from 1, blank lines included.
        const QString gdzie = QStringLiteral("%1, linia %2: ").arg(plik).arg(n + 1);
        bool liczba = false;
        const int wiersz = c[0].trimmed().toInt(&liczba);
        // Only the first line may be non-numeric, taken as the header. A non-numeric line anywhere
        // else is an error.
        if (!liczba && n == 0) continue;  // the header "wiersz<TAB>kategoria"
        // Exactly two tab-separated fields are required. A third field, even an empty one, makes
        // the line invalid.
        if (!liczba || c.size() != 2) {
            bledy << gdzie + QStringLiteral("oczekiwano \"wiersz<TAB>kategoria\".");
            continue;
        }
        qsizetype indeks = -1;
        // Rows are matched by the statement row number the preview prints, not by position in
        // Wiersze(); the first match is taken.
        for (qsizetype i = 0; i < imp.Wiersze().size() && indeks < 0; ++i)
            if (imp.Wiersze()[i].Wiersz == wiersz) indeks = i;
        if (indeks < 0) {
            bledy << gdzie + QStringLiteral("w podglądzie nie ma wiersza %1.").arg(wiersz);
            continue;
        }
        const TWierszImportu& w = imp.Wiersze()[indeks];
        // The list is chosen by the sign of the amount: positive amounts take income categories,
        // all others expense categories.
        const QStringList& lista = w.Kwota > 0.0 ? s.KategoriePrzychodow : s.KategorieWydatkow;
        QString kategoria, blad;
        // An empty category is reported as "brak kategorii.". A name not on the list gets
        // Wybierz's message with the choices.
        if (c[1].trimmed().isEmpty() ||
            !Wybierz(c[1].trimmed(), lista, w.Kwota > 0.0 ? QStringLiteral("kategorii przychodów") : QStringLiteral("kategorii wydatków"),
                     kategoria, blad)) {
            bledy << gdzie + (blad.isEmpty() ? QStringLiteral("brak kategorii.") : blad);
            continue;
        }
        // Lines are applied one by one. Good lines are still set when others fail, but the caller
        // then stops with an error before any import.
        imp.ZmienKategorie(static_cast<int>(indeks), kategoria, false);
    }
    // Messages joined with '\r', which Wypisz turns into separate lines; empty text when every
    // line was applied.
    return bledy.join(QLatin1Char('\r'));
}


// The file's categories that are none of the household's: one line naming them with their rows
// and the option that maps them, instead of a line per row.
QString OpisNieznanychKategorii(const TImportWyciagu& imp) {
    QStringList opisy;
    // Each unknown file category gets one entry, listing the rows that carry the file-category
    // remark and that category.
    for (const QString& k : imp.NieznaneKategoriePliku()) {
        QStringList wiersze;
        for (const TWierszImportu& w : imp.Wiersze())
            if ((w.Uwagi & uKategoriaPliku) && w.KategoriaPliku == k) wiersze << QString::number(w.Wiersz);
        // "wiersz" for one row, "wiersze" for more, and at most five row numbers before the
        // ellipsis.
        opisy << QStringLiteral("\"") + k + (wiersze.size() == 1 ? QStringLiteral("\" (wiersz ") : QStringLiteral("\" (wiersze ")) +
                     (wiersze.size() > 5 ? wiersze.mid(0, 5).join(QStringLiteral(", ")) + QStringLiteral(", …")
                                         : wiersze.join(QStringLiteral(", "))) +
                     QLatin1Char(')');
    }
    // The '\r' splits the text into two printed lines: the categories, then the ways to resolve
    // them.
    return QStringLiteral("Kategorii z pliku nie ma w programie: ") + opisy.join(QStringLiteral(", ")) +
           QStringLiteral(".\rUtwórz je w programie albo przypisz opcją --kategoria-pliku \"KATEGORIA_W_PLIKU=KATEGORIA\" "
                          "(pusta KATEGORIA zostawia kategorię proponowaną).");
}

// Declared ahead because Importuj chooses between the two readers, and both end in
// PodgladLubImport.
int ImportujCsv(const TOpcjeImportu& o);
int ImportujWyciag(const TOpcjeImportu& o, const TWyciagPliku& wyciag);
int PodgladLubImport(const TOpcjeImportu& o, TImportWyciagu& imp, TProjektDB& db);

// Shared entry of both commands. Options come first, so a wrong command line never touches any
// file.
int Importuj(const QStringList& argumenty) {
    TOpcjeImportu o;
    if (const QString blad = CzytajOpcje(argumenty, o); !blad.isEmpty()) return Uzycie(blad);
    // Only the data file is checked here. The statement's own absence is reported by whichever
    // reader opens it.
    if (!QFileInfo::exists(o.plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + o.plik + QStringLiteral("\" nie istnieje."));
        return kBlad;
    }

    // A statement of another format than CSV: read by its reader; a file the reader refuses
    // stops everything before the data file is opened.
    TWyciagPliku wyciag;
    // Only import reads the statement and detects its format here. import-csv always goes the CSV
    // way.
    if (gWszystkieFormaty) {
        QFile f(o.wyciag);
        if (!f.open(QIODevice::ReadOnly)) {
            Wypisz(stderr, QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\rNie można otworzyć pliku \"") +
                               o.wyciag + QStringLiteral("\"."));
            return kBlad;
        }
        const QByteArray bajty = f.readAll();
        // A --format given on the command line overrides detection from the content.
        const TFormatWyciagu format = o.formatPliku != TFormatWyciagu::Nieznany ? o.formatPliku : WykryjFormat(bajty);
        // A CSV statement is not read here; it is left to ImportujCsv, which reads the file
        // itself.
        if (format != TFormatWyciagu::Csv) {
            TOpcjeWyciagu opcje;
            // The date order is passed only when the user gave one; otherwise TOpcjeWyciagu keeps
            // its own default.
            if (o.kolejnosc) opcje.KolejnoscDaty = *o.kolejnosc;
            wyciag = CzytajWyciag(bajty, format, opcje);
            if (!wyciag.Blad.isEmpty()) {
                Wypisz(stderr, QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + wyciag.Blad);
                return kBlad;
            }
            // The reader's remarks are printed as warnings, but they do not stop the import.
            for (const QString& u : wyciag.Uwagi) Wypisz(stderr, u);
        }
    }
    // The non-CSV path is taken only when a statement was read with a format other than CSV or
    // unknown. Everything else, import-csv included, goes to ImportujCsv.
    if (wyciag.Format != TFormatWyciagu::Nieznany && wyciag.Format != TFormatWyciagu::Csv)
        return ImportujWyciag(o, wyciag);
    return ImportujCsv(o);
}

int ImportujCsv(const TOpcjeImportu& o) {
    // The reader loads the file and guesses its separator; a read error stops before the data file
    // is opened.
    TCSVreader czytnik;
    const QChar separator = czytnik.GetDefaultSeparator(o.wyciag);
    if (!czytnik.BladOdczytu().isEmpty()) {
        Wypisz(stderr, QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + czytnik.BladOdczytu());
        return kBlad;
    }
    QList<TWierszCSV> wiersze;
    QString bladTabeli;
    // Parsing yields the table and its row list; a parse error also stops before the data file is
    // opened.
    TTablicaCSV tabela = TCSVreader::Parsuj(czytnik.ZawartoscPliku(), separator, &wiersze, &bladTabeli);
    if (!bladTabeli.isEmpty()) {
        Wypisz(stderr, QStringLiteral("Nie udało się zaimportować danych !!!\r\rPRZYCZYNA BŁĘDU:\r") + bladTabeli);
        return kBlad;
    }

    // The data file is opened by its absolute path. The owning pointer keeps it open until
    // PodgladLubImport has returned.
    auto db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(QFileInfo(o.plik).absoluteFilePath()));
    // imp works on the data file's collections. Declared after db, it is destroyed first, so it
    // never outlives them.
    TImportWyciagu imp(*db->Kolekcje());
    const TSlownikiImportu& s = imp.Slowniki();
    // A problem in the household's dictionaries stops the command before the statement is applied.
    if (const QString blad = s.BladStartu(); !blad.isEmpty()) {
        Wypisz(stderr, blad);
        return kBlad;
    }
    // The table goes in before the options are applied. The mapping that results from it is then
    // overridden below; the reverse order would lose the hand mapping.
    imp.UstawTabele(std::move(tabela), std::move(wiersze));

    if (const int kod = UstawOpcjeImportu(o, imp); kod != kOk) return kod;

    // Options set the mapping by hand over what the layout gave.
    TMapowanieWyciagu& m = imp.Mapowanie();
    if (o.odWiersza) m.OdWiersza = *o.odWiersza;
    // A single amount column clears the debit/credit pair; -1 stands for no column. CzytajOpcje
    // has already refused both ways together.
    if (o.kwota) {
        m.KolumnaKwoty = *o.kwota;
        m.KolumnaObciazen = m.KolumnaUznan = -1;
    }
    // uznania is surely set here, because CzytajOpcje requires the two together.
    if (o.obciazenia) {
        m.KolumnaObciazen = *o.obciazenia;
        m.KolumnaUznan = *o.uznania;
        m.KolumnaKwoty = -1;
    }
    if (o.data) m.KolumnaDaty = *o.data;
    if (o.format) m.FormatDaty = *o.format;
    if (o.opis) m.KolumnyOpisu = *o.opis;
    // Only import names the format, since import-csv handles CSV only.
    if (gWszystkieFormaty) Wypisz(stderr, QStringLiteral("Format: CSV"));
    // The mapping summary goes to stderr, so stdout carries nothing but the preview's TSV. An
    // empty layout name means the mapping was set by hand.
    Wypisz(stderr, QStringLiteral("Układ: ") + (m.Uklad.isEmpty() ? QStringLiteral("(ręczny)") : m.Uklad) +
                       QStringLiteral(", od wiersza ") + QString::number(m.OdWiersza) + QStringLiteral(", format daty ") +
                       m.FormatDaty);

    // The preview is built before SprawdzWyciag, which judges the file by the rows the preview
    // produced.
    imp.ZbudujPodglad();
    if (const TBrakWyciagu brak = SprawdzWyciag(czytnik.ZawartoscPliku(), imp); brak != TBrakWyciagu::Brak) {
        Wypisz(stderr, OpisBrakuWyciagu(brak, o.wyciag));
        return kBlad;
    }
    return PodgladLubImport(o, imp, *db);
}

int ImportujWyciag(const TOpcjeImportu& o, const TWyciagPliku& wyciag) {
    auto db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(QFileInfo(o.plik).absoluteFilePath()));
    TImportWyciagu imp(*db->Kolekcje());
    if (const QString blad = imp.Slowniki().BladStartu(); !blad.isEmpty()) {
        Wypisz(stderr, blad);
        return kBlad;
    }
    if (const int kod = UstawOpcjeImportu(o, imp); kod != kOk) return kod;
    // Each --kategoria-pliku target must be a category of either kind. An empty target passes
    // Wybierz and is stored empty, which leaves the proposed category. The map is filled before
    // UstawWyciag and ZbudujPodglad.
    for (auto it = o.kategoriePliku.cbegin(); it != o.kategoriePliku.cend(); ++it) {
        const QStringList wszystkie = imp.Slowniki().KategorieWydatkow + imp.Slowniki().KategoriePrzychodow;
        QString kategoria, blad;
        if (!Wybierz(it.value(), wszystkie, QStringLiteral("kategorii"), kategoria, blad)) return Uzycie(blad);
        imp.KategoriePliku().insert(it.key(), kategoria);
    }
    imp.UstawWyciag(wyciag);
    QString rachunki;
    // The account mapping is shown only when the statement holds more than one account.
    if (wyciag.Rachunki.size() > 1) {
        QStringList r;
        for (const QString& rachunek : wyciag.Rachunki) {
            // An account with no savings is shown as skipped.
            const QString oszczednosc = imp.OszczednoscRachunku(rachunek);
            r << rachunek + QStringLiteral(" → ") + (oszczednosc.isEmpty() ? QStringLiteral("(pomiń)") : oszczednosc);
        }
        rachunki = QStringLiteral(", rachunki: ") + r.join(QStringLiteral("; "));
    }
    Wypisz(stderr, QStringLiteral("Format: ") + NazwaFormatu(wyciag.Format) + rachunki);
    imp.ZbudujPodglad();
    // Dates that read both ways: the preview shows them as the reader took them, the import waits
    // for the user's answer.
    if (wyciag.KolejnoscDatyNiepewna && !o.kolejnosc) {
        const QString pytanie = QStringLiteral("Daty w pliku można czytać jako dzień/miesiąc albo miesiąc/dzień; ");
        if (!o.podglad) {
            Wypisz(stderr, pytanie + QStringLiteral("wybierz kolejność opcją --kolejnosc-dat dm albo --kolejnosc-dat md."));
            return kBlad;
        }
        Wypisz(stderr, pytanie + QStringLiteral("podgląd przyjmuje dzień/miesiąc (--kolejnosc-dat md zmienia)."));
    }
    // Unknown file categories block the import only; a preview still lists their rows.
    if (!o.podglad && !imp.NieznaneKategoriePliku().isEmpty()) {
        Wypisz(stderr, QStringLiteral("Nie można zaimportować danych do programu. Powód:\r") + OpisNieznanychKategorii(imp));
        return kBlad;
    }
    return PodgladLubImport(o, imp, *db);
}

// Shared tail of both readers: the --kategorie file first, then either the preview or the
// validated import.
int PodgladLubImport(const TOpcjeImportu& o, TImportWyciagu& imp, TProjektDB& db) {
    const TSlownikiImportu& s = imp.Slowniki();

    // The user's categories are set before both branches, so the preview shows them and the import
    // uses them. A single bad line stops both.
    if (!o.kategorie.isEmpty()) {
        if (const QString bladKategorii = UstawKategorie(o.kategorie, imp); !bladKategorii.isEmpty()) {
            Wypisz(stderr, bladKategorii);
            return kBlad;
        }
    }
    if (o.podglad) {
        // pewnosc: how sure the proposed category is (empty for a row without one); powod: why,
        // and "sprawdź kategorię" where it was not sure enough to propose.
        Wypisz(stdout, QStringLiteral("wiersz\twybor\tdata\tkwota\tkategoria\tpewnosc\tkomentarz\tuwagi\tpowod"));
        // One line per row in Wiersze(): the chosen flag as 1 or 0, the date as ISO, and empty
        // fields where a row has no date, amount or confidence.
        for (const TWierszImportu& w : imp.Wiersze()) {
            QString powod = w.Powod;
            // With the reason "x" and a category to check, the field reads "sprawdź kategorię
            // (x)".
            if (w.SprawdzKategorie) powod = QStringLiteral("sprawdź kategorię") + (powod.isEmpty() ? QString() : QStringLiteral(" (") + powod + QLatin1Char(')'));
            Wypisz(stdout, QString::number(w.Wiersz) + QLatin1Char('\t') + (w.Wybor ? QLatin1Char('1') : QLatin1Char('0')) +
                               QLatin1Char('\t') + (w.MaDate ? w.Data.Formatuj(QStringLiteral("yyyy-MM-dd")) : QString()) +
                               QLatin1Char('\t') + Kwota(w) + QLatin1Char('\t') + Pole(w.Kategoria) + QLatin1Char('\t') +
                               (w.Pewnosc >= 0 ? QString::number(w.Pewnosc) : QString()) + QLatin1Char('\t') +
                               Pole(w.Komentarz) + QLatin1Char('\t') + w.OpisUwag() + QLatin1Char('\t') + Pole(powod));
        }
        return kOk;
    }

    // Waliduj's messages, with the rows lacking a category merged into one line. Any message at
    // all blocks the import.
    const QStringList bledy = ZbierzBrakiKategorii(imp.Waliduj(), imp, s);
    if (!bledy.isEmpty()) {
        int wBazie = 0;
        // Rows flagged as duplicates or suspected duplicates are counted only as a hint printed
        // after the reasons.
        for (const TWierszImportu& w : imp.Wiersze()) wBazie += (w.Uwagi & (uDuplikat | uPodejrzenie)) ? 1 : 0;
        Wypisz(stderr, QStringLiteral("Nie można zaimportować danych do programu. Powód:\r") + bledy.join(QLatin1Char('\r')));
        if (wBazie > 0)
            Wypisz(stderr, QStringLiteral("Pozycji już obecnych w bazie (lub bardzo podobnych): %1.").arg(wBazie));
        return kBlad;
    }
    // The rows are imported and then written. The write report is checked before the import's own
    // error, so a partial write is named first.
    const TWynikImportu wynik = imp.Importuj(QString());
    const QStringList raport = imp.ZapiszImport(db);
    // A non-empty report means the write did not finish cleanly; the exit code is then 1.
    if (!raport.isEmpty()) {
        Wypisz(stderr, QStringLiteral("Zapis danych NIE do końca zakończony - przeczytaj uważnie poniższe komunikaty:\r") +
                           raport.join(QLatin1Char('\r')));
        return kBlad;
    }
    if (!wynik.Blad.isEmpty()) {
        Wypisz(stderr, wynik.Blad);
        return kBlad;
    }
    // The transfer count is added only when there were transfers.
    Wypisz(stdout, QStringLiteral("Zaimportowano %1 pozycji (%2 wydatków, %3 przychodów") .arg(wynik.Dodano).arg(wynik.Wydatki).arg(wynik.Przychody) +
                       (wynik.Przelewy > 0 ? QStringLiteral(", %1 przelewów").arg(wynik.Przelewy) : QString()) +
                       QStringLiteral(") do pliku ") + o.plik);
    return kOk;
}

}  // namespace

// The flag is set before anything is parsed. It decides the option names and usage text for the
// whole run.
int PolecenieImportCsv(const QStringList& argumenty) {
    gWszystkieFormaty = false;
    return Importuj(argumenty);
}

// Same path as import-csv, with --format, --kolejnosc-dat, --kategoria-pliku and --rachunek read
// as import options.
int PolecenieImport(const QStringList& argumenty) {
    gWszystkieFormaty = true;
    return Importuj(argumenty);
}
