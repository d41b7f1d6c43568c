// kasomir-cli wykres | raport | kalkulator: the analysis charts, the report for a set of
// expenses and the calculators, as text.
//
//   kasomir-cli wykres FILE COMMAND [--rok YYYY | --miesiac "wrzesień 2014"]   series and axes
//   kasomir-cli wykres --lista                                                the chart commands
//   kasomir-cli raport FILE [--rok YYYY | --miesiac "…" | --kategoria OPIS]   the report over the
//                                                      expenses such a filter leaves visible
//   kasomir-cli kalkulator oszczedzanie KWOTA MIESIACE PROCENT
//   kasomir-cli kalkulator inflacja KWOTA LATA PROCENT

#include "cli/PolecenieWykresy.h"

#include "analysis/RaportWidocznych.h"
#include "analysis/WykresyAnalizy.h"
#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "tools/Kalkulatory.h"
#include "util/FunkcjeWspolne.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

// The exit codes match the header's contract: 0 done, 1 an error, 2 wrong use. The -1 that
// PolecenieWykresow returns for a foreign command is kept apart from them.
constexpr int kOk = 0;
constexpr int kBlad = 1;
constexpr int kZleUzycie = 2;

// Writes the text as UTF-8 followed by a newline, with no other change to the text.
void Wypisz(std::FILE* strumien, const QString& tekst) {
    std::fputs(tekst.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

// Prints the usage to the error stream and returns 2, so any check can end with `return
// Uzycie();`.
int Uzycie() {
    Wypisz(stderr, QString::fromUtf8("Użycie:\n"
                                     "  kasomir-cli wykres PLIK POLECENIE [--rok RRRR | --miesiac \"wrzesień 2014\"]\n"
                                     "  kasomir-cli wykres --lista\n"
                                     "  kasomir-cli raport PLIK [--rok RRRR | --miesiac \"wrzesień 2014\" | --kategoria OPIS]\n"
                                     "  kasomir-cli kalkulator oszczedzanie KWOTA MIESIACE PROCENT\n"
                                     "  kasomir-cli kalkulator inflacja KWOTA LATA PROCENT"));
    return kZleUzycie;
}

struct TFiltr {
    TOkres okres;
    // An empty category means no category filter; Raport only compares categories when this is
    // non-empty.
    QString kategoria;
};

// Reads --rok / --miesiac / --kategoria from `od` on; false on wrong use.
bool CzytajFiltr(const QStringList& a, int od, bool kategoria, TFiltr& f) {
    // Options are read in flag/value pairs, so a flag left without a value is wrong use. A later
    // --rok or --miesiac overwrites an earlier one: "--rok 2014 --miesiac \"wrzesień 2014\"" ends
    // as a month filter.
    for (int i = od; i < a.size(); i += 2) {
        if (i + 1 >= a.size()) return false;
        const QString& w = a[i + 1];
        if (a[i] == QLatin1String("--rok")) {
            bool ok = false;
            const uint rok = w.toUInt(&ok);
            // toUInt fails on signs and letters. The range 1..9999 also keeps the later
            // std::uint16_t cast exact.
            if (!ok || rok < 1 || rok > 9999) return false;
            f.okres = TOkres::WRoku(std::uint16_t(rok));
        } else if (a[i] == QLatin1String("--miesiac")) {
            try {
                // This first call only checks that the label parses. On failure it prints its own
                // message, and the caller then adds the usage.
                DataZEtykietyMiesiaca(w);
            } catch (const std::exception&) {
                Wypisz(stderr, QStringLiteral("\"") + w + QString::fromUtf8("\" nie jest nazwą miesiąca (np. \"wrzesień 2014\")."));
                return false;
            }
            // The engine names months in its own spelling ("luty 2024"): a label typed in another
            // case would match no month.
            f.okres = TOkres::WMiesiacu(EtykietaMiesiaca(DataZEtykietyMiesiaca(w)));
        } else if (kategoria && a[i] == QLatin1String("--kategoria")) {
            f.kategoria = w;
        } else {
            return false;
        }
    }
    return true;
}

std::unique_ptr<TProjektDB> Otworz(const QString& plik) {
    // A missing file is reported here and answered with null, which the callers turn into exit
    // code 1.
    if (!QFileInfo::exists(plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik + QString::fromUtf8("\" nie istnieje."));
        return nullptr;
    }
    return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(QFileInfo(plik).absoluteFilePath()),
                                        TTrybOtwarcia::Odczyt);
}

int Wykres(const QStringList& a) {
    // --lista counts only as the sole argument. Its third column lists the period options when the
    // command takes a month.
    if (a.size() == 1 && a[0] == QLatin1String("--lista")) {
        for (const TPolecenieAnalizy& p : PoleceniaWykresow())
            Wypisz(stdout, p.nazwa + QLatin1Char('\t') + p.tytul + QLatin1Char('\t') +
                               (p.miesiac ? QStringLiteral("--rok, --miesiac") : QString()));
        return kOk;
    }
    if (a.size() < 2) return Uzycie();
    // a[0] is the data file and a[1] the command. The command is checked before the file is
    // opened, so an unknown command gives 2 even when the file is missing.
    const TPolecenieAnalizy* p = ZnajdzPolecenieWykresu(a[1]);
    if (!p) {
        Wypisz(stderr, QString::fromUtf8("Nieznane polecenie wykresu \"") + a[1] +
                           QString::fromUtf8("\"; listę poleceń podaje: kasomir-cli wykres --lista"));
        return kZleUzycie;
    }
    TFiltr f;
    if (!CzytajFiltr(a, 2, false, f)) return Uzycie();
    // A period is wrong use for a command that takes none; the "everything" period passes for any
    // command.
    if (f.okres.rodzaj != TOkres::Rodzaj::Wszystko && !p->okres) {
        Wypisz(stderr, QStringLiteral("Polecenie ") + p->nazwa + QString::fromUtf8(" nie przyjmuje okresu."));
        return kZleUzycie;
    }
    auto db = Otworz(a[0]);
    if (!db) return kBlad;
    for (const QString& l : ZbudujWykresAnalizy(*db->Analiza(), p->nazwa, f.okres).WierszeTekstu()) Wypisz(stdout, l);
    return kOk;
}

int Raport(const QStringList& a) {
    if (a.isEmpty()) return Uzycie();
    TFiltr f;
    if (!CzytajFiltr(a, 1, true, f)) return Uzycie();
    auto db = Otworz(a[0]);
    if (!db) return kBlad;
    TKolekcjeDanych& k = *db->Kolekcje();
    // The rows a header filter on the date or the category would leave visible.
    QList<int> idy;
    // The month becomes one comparable key, year*12+month, and each expense date is keyed the same
    // way. For example, wrzesień 2014 gives 2014*12+9 = 24177. The key stays 0 when not filtering
    // by month.
    const int klucz = f.okres.rodzaj == TOkres::Rodzaj::Miesiac ? DataZEtykietyMiesiaca(f.okres.miesiac).Data().year() * 12 +
                                                                      DataZEtykietyMiesiaca(f.okres.miesiac).Data().month()
                                                                : 0;
    for (const auto& w : k.Wydatki()) {
        // Rows marked as deleted are left out, as they would not be visible.
        if (w->Zmiany() == Usunieto) continue;
        const QDate d = w->Data().Data();
        if (f.okres.rodzaj == TOkres::Rodzaj::Rok && d.year() != f.okres.rok) continue;
        if (f.okres.rodzaj == TOkres::Rodzaj::Miesiac && d.year() * 12 + d.month() != klucz) continue;
        // The category is matched by its exact description, looked up from the expense's category
        // id.
        if (!f.kategoria.isEmpty() && k.PobierzOpisKategoriiPoID(w->IdKategoriaWydatki(), Kategorie_Wydatki) != f.kategoria)
            continue;
        idy << w->Id();
    }
    const QString caption = db->PlikiDB()->PobierzCaptionTabeli(Wydatki);
    // An empty selection is an error (1) with the program's message, not an empty report.
    if (idy.isEmpty()) {
        Wypisz(stderr, QStringLiteral("W tabeli \"") + caption +
                           QString::fromUtf8("\" brak jest widocznych danych. Raport generowany jest TYLKO dla widocznych wierszy."));
        return kBlad;
    }
    const TRaportWidocznych r = ZbudujRaportWidocznych(*db->Analiza(), idy, caption);
    Wypisz(stdout, r.naglowek.trimmed());
    for (const QString& l : r.WierszeTekstu()) Wypisz(stdout, l);
    return kOk;
}

// A number as a person writes one: digits with one decimal comma or point, an optional minus,
// spaces between thousands.  The common parser reads "abc" as 0 and "1e5" as 15, which would
// silently compute something nobody asked for.
bool JestLiczba(const QString& tekst) {
    // Examples: "1 234,50" becomes "1234,50" and matches. "1e5", "+5", "-" and ".5" do not match.
    static const QRegularExpression wzor(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    QString t = tekst.trimmed();
    t.remove(QLatin1Char(' '));
    // Non-breaking spaces are removed too, as thousands separators may be typed with them.
    t.remove(QChar(0x00A0));
    return wzor.match(t).hasMatch();
}

int Kalkulator(const QStringList& a) {
    // The kind and exactly three numbers are required.
    if (a.size() != 4) return Uzycie();
    if (a[0] != QLatin1String("oszczedzanie") && a[0] != QLatin1String("inflacja")) return Uzycie();
    // All three numbers are checked before anything is computed; the calculators then receive the
    // original texts, not parsed values.
    for (int i = 1; i < 4; ++i)
        if (!JestLiczba(a[i])) {
            Wypisz(stderr, QStringLiteral("\"") + a[i] + QString::fromUtf8("\" nie jest liczbą."));
            return kZleUzycie;
        }
    if (a[0] == QLatin1String("oszczedzanie")) {
        const TWynikOszczedzania w = PoliczOszczedzanie(a[1], a[2], a[3]);
        if (w.blad) {
            Wypisz(stderr, w.komunikat);
            return kBlad;
        }
        Wypisz(stdout, FormatujKwote(w.wynik));
        return kOk;
    }
    if (a[0] == QLatin1String("inflacja")) {
        const TWynikInflacji w = PoliczWplywInflacji(a[1], a[2], a[3]);
        if (w.blad) {
            Wypisz(stderr, w.komunikat);
            return kBlad;
        }
        // The legend lines come first, then one line per point of each series: its label, a tab,
        // and the formatted amount.
        for (const QString& l : w.wykres.tytulLegendy) Wypisz(stdout, l);
        for (const auto& s : w.wykres.serie)
            for (const auto& p : s.punkty) Wypisz(stdout, p.etykieta + QLatin1Char('\t') + FormatujKwote(p.y));
        return kOk;
    }
    return Uzycie();
}

}  // namespace

int PolecenieWykresow(const QString& polecenie, const QStringList& argumenty) {
    // Only these three words are handled here; any other returns -1, so main goes on to its
    // remaining commands.
    if (polecenie == QLatin1String("wykres")) return Wykres(argumenty);
    if (polecenie == QLatin1String("raport")) return Raport(argumenty);
    if (polecenie == QLatin1String("kalkulator")) return Kalkulator(argumenty);
    return -1;
}
