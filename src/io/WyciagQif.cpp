/*
 * Reads a QIF file in two passes. The first pass goes line by line and closes a record at each
 * '^', each section header and the end. It keeps only records of bank, cash, card and asset or
 * liability registers, each tagged with the account named by the !Account record before it;
 * records of unknown register types are counted. The second pass picks one day/month order for the
 * whole file, from the user's option or from the dates of all kept records. It then turns each
 * record into operations: one per split part, plus any rest the parts leave.
 */
#include "io/WyciagQif.h"

#include "io/TekstWyciagu.h"
#include "io/WartosciWyciagu.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

// A date as written, before the day/month order is known.
struct TDataQif {
    // Set only when the whole string reads as a date; the other fields mean nothing otherwise.
    bool Czyta = false;
    bool RokNaPoczatku = false;  // 2025-02-01: never ambiguous
    bool Kropki = false;         // 01.02.2025: day first, as only day-first writers use dots
    // With the year first, A is the month and B the day; otherwise their order is settled later
    // for the whole file.
    int A = 0, B = 0, Rok = 0;   // first and second number, year in full
};

// "1/02'25", "01/02/2025", " 1/ 2'05", "2025-02-01", "01.02.2025", "1-2-25".
TDataQif CzytajDateQif(QStringView t) {
    // Takes up to three numbers of at most four digits, joined by / - . or ' and ending in a
    // digit. Spaces are skipped without ending a number, so " 1/ 2'05" reads as 1, 2 and 5.
    TDataQif d;
    t = t.trimmed();
    int liczby[3] = {0, 0, 0};
    int cyfr[3] = {0, 0, 0};
    QChar separatory[2];
    int n = 0;
    bool cyfraBylaOstatnia = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() <= '9') {
            if (!cyfraBylaOstatnia && ++n > 3) return d;
            if (++cyfr[n - 1] > 4) return d;
            liczby[n - 1] = liczby[n - 1] * 10 + (c.unicode() - '0');
            cyfraBylaOstatnia = true;
        } else if (c == QLatin1Char(' ')) {
            // padding that some writers put in place of a leading zero
            continue;
        } else if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('\'')) {
            if (!cyfraBylaOstatnia || n >= 3) return d;
            separatory[n - 1] = c;
            cyfraBylaOstatnia = false;
        } else {
            return d;
        }
    }
    if (n != 3 || !cyfraBylaOstatnia) return d;
    // A four-digit first number is the year, read year-month-day.
    if (cyfr[0] == 4) {
        d.RokNaPoczatku = true;
        d.Rok = liczby[0];
        d.A = liczby[1];
        d.B = liczby[2];
    } else {
        // Otherwise day and month have one or two digits, and the year one, two or four.
        if (cyfr[0] > 2 || cyfr[1] > 2 || cyfr[2] == 3) return d;
        d.A = liczby[0];
        d.B = liczby[1];
        // "1/02'25" gives 2025 by the apostrophe; "1-2-75" gives 1975 and "1-2-25" gives 2025 by
        // the window at 50.
        d.Rok = liczby[2];
        // A two-digit year after an apostrophe is of this century; after another separator
        // the usual window applies.
        if (cyfr[2] <= 2) d.Rok += separatory[1] == QLatin1Char('\'') || liczby[2] < 50 ? 2000 : 1900;
        d.Kropki = separatory[0] == QLatin1Char('.');
    }
    d.Czyta = true;
    return d;
}

QDate NaDate(const TDataQif& d, bool dzienPierwszy) {
    if (!d.Czyta) return {};
    // An impossible month or day gives an invalid QDate.
    if (d.RokNaPoczatku) return QDate(d.Rok, d.A, d.B);
    return dzienPierwszy ? QDate(d.Rok, d.B, d.A) : QDate(d.Rok, d.A, d.B);
}

// One record up to "^", with its split lines.
struct TPodzial {
    QString Kategoria;
    QString Opis;
    QString Kwota;
    bool MaKwote = false;
};
// Fields stay raw text: dates can be read only once all records are in, since their order depends
// on the whole file.
struct TRekord {
    int Linia = 0;
    QString Data;
    QString Kwota;
    QString KwotaU;
    QString Kontrahent;
    QString Opis;
    QString Kategoria;
    QString Numer;
    QList<TPodzial> Podzialy;
    // Stays true until a field line is read, so a bare '^' or header adds no record.
    bool Pusty = true;
};

// "Jedzenie:Obiady/Wakacje" -> the category without its class; "[Konto]" -> a transfer.
void UstawKategorie(TOperacjaWyciagu& o, QString kategoria) {
    kategoria = kategoria.trimmed();
    // "[Konto]" sets only the transfer account and leaves the category empty; without a closing
    // ']' everything after '[' is taken.
    if (kategoria.startsWith(QLatin1Char('['))) {
        const qsizetype koniec = kategoria.indexOf(QLatin1Char(']'));
        o.RachunekPrzelewu = kategoria.mid(1, koniec < 0 ? -1 : koniec - 1).trimmed();
        return;
    }
    const qsizetype klasa = kategoria.indexOf(QLatin1Char('/'));
    if (klasa >= 0) kategoria = kategoria.left(klasa).trimmed();
    o.KategoriaPliku = kategoria;
}

bool CzytajKwoteQif(const QString& t, double& k) {
    // A blank amount counts as none without reaching the shared parser, so a missing T falls back
    // to U.
    if (t.trimmed().isEmpty()) return false;
    return CzytajKwoteWyciagu(t, k);
}

// Brak holds category lists and anything before the first header. Pomijana holds register types
// that are not read; their records are only counted.
enum class TSekcja { Brak, Konta, Transakcje, Pomijana };

}  // namespace

TWyciagPliku CzytajQif(const QByteArray& bajty, const TOpcjeWyciagu& opcje) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Qif;
    if (bajty.size() > kMaksymalnyRozmiarWyciagu) {
        w.Blad = KomunikatZaDuzyWyciag(bajty.size());
        return w;
    }
    const QString tekst = DekodujWyciag(bajty);

    struct TRekordKonta {
        TRekord R;
        QString Konto;
    };
    QList<TRekordKonta> rekordy;
    TSekcja sekcja = TSekcja::Brak;
    QString konto;       // the account of the !Account record last read
    QString nazwaKonta;  // N of the account record being read
    TRekord r;
    bool bylNaglowek = false;
    int pominiete = 0;
    QString pominietyTyp;

    // A header closes the record even when its '^' is missing. A closed !Account record makes its
    // N the account of the records that follow.
    auto zamknijRekord = [&]() {
        if (sekcja == TSekcja::Transakcje && !r.Pusty) {
            rekordy.append(TRekordKonta{r, konto});
        } else if (sekcja == TSekcja::Konta && !nazwaKonta.isEmpty()) {
            konto = nazwaKonta;
            if (!w.Rachunki.contains(konto)) w.Rachunki << konto;
        } else if (sekcja == TSekcja::Pomijana && !r.Pusty) {
            ++pominiete;
        }
        r = TRekord();
        nazwaKonta.clear();
    };

    qsizetype nrLinii = 0;
    for (QStringView linia : QStringView(tekst).tokenize(QLatin1Char('\n'))) {
        ++nrLinii;
        if (linia.endsWith(QLatin1Char('\r'))) linia.chop(1);
        if (linia.trimmed().isEmpty()) continue;
        if (linia.startsWith(QLatin1Char('!'))) {
            zamknijRekord();
            const QString naglowek = linia.trimmed().toString();
            bylNaglowek = true;
            // Headers compare case-insensitively. Register types keep their records, listed types
            // are ignored silently, and any other type is counted as skipped.
            if (naglowek.compare(QLatin1String("!Account"), Qt::CaseInsensitive) == 0) {
                sekcja = TSekcja::Konta;
            } else if (naglowek.startsWith(QLatin1String("!Type:"), Qt::CaseInsensitive)) {
                const QString typ = naglowek.mid(6).trimmed();
                static const QStringList kRejestry = {QStringLiteral("Bank"), QStringLiteral("Cash"), QStringLiteral("CCard"),
                                                      QStringLiteral("Oth A"), QStringLiteral("Oth L")};
                static const QStringList kSpisy = {QStringLiteral("Cat"), QStringLiteral("Class"), QStringLiteral("Memorized"),
                                                   QStringLiteral("Template"), QStringLiteral("Security"), QStringLiteral("Prices")};
                if (kRejestry.contains(typ, Qt::CaseInsensitive)) {
                    sekcja = TSekcja::Transakcje;
                } else if (kSpisy.contains(typ, Qt::CaseInsensitive)) {
                    // Lists of the other program's categories and the like: no money moves.
                    sekcja = TSekcja::Brak;
                } else {
                    sekcja = TSekcja::Pomijana;
                    pominietyTyp = typ;
                }
            }
            // !Option:AutoSwitch, !Clear:AutoSwitch and the like change nothing for a reader.
            continue;
        }
        const QChar kod = linia[0];
        const QString wartosc = linia.sliced(1).toString();
        if (kod == QLatin1Char('^')) {
            zamknijRekord();
            // Records are checked against the limit at each '^', and operations again once splits
            // are expanded.
            if (rekordy.size() > kMaksymalnieOperacjiWyciagu) {
                w.Blad = KomunikatZaDuzoOperacji();
                return w;
            }
            continue;
        }
        if (sekcja == TSekcja::Konta) {
            if (kod == QLatin1Char('N')) nazwaKonta = wartosc.trimmed();
            continue;
        }
        // Other sections only mark the record as non-empty, which lets zamknijRekord count skipped
        // records.
        if (sekcja != TSekcja::Transakcje) {
            r.Pusty = false;
            continue;
        }
        static const QString kKody = QStringLiteral("DTUPMLNSE$");
        if (!kKody.contains(kod)) continue;  // C cleared, A address, % split percent: nothing the household keeps
        // The record's line is that of its first kept field.
        if (r.Pusty) r.Linia = static_cast<int>(nrLinii);
        r.Pusty = false;
        switch (kod.unicode()) {
        case 'D': r.Data = wartosc; break;
        case 'T': r.Kwota = wartosc; break;
        case 'U': r.KwotaU = wartosc; break;
        case 'P': r.Kontrahent = wartosc.trimmed(); break;
        case 'M': r.Opis = wartosc.trimmed(); break;
        case 'L': r.Kategoria = wartosc.trimmed(); break;
        case 'N': r.Numer = wartosc.trimmed(); break;
        case 'S':
            // S opens a split part, up to 1000 per record; E and $ fill the latest part and are
            // ignored before any S.
            if (r.Podzialy.size() < 1000) r.Podzialy.append(TPodzial{wartosc.trimmed(), {}, {}, false});
            break;
        case 'E':
            if (!r.Podzialy.isEmpty()) r.Podzialy.last().Opis = wartosc.trimmed();
            break;
        case '$':
            if (!r.Podzialy.isEmpty()) {
                r.Podzialy.last().Kwota = wartosc;
                r.Podzialy.last().MaKwote = true;
            }
            break;
        default: break;
        }
    }
    // Keeps the last record even without a closing '^'.
    zamknijRekord();
    if (!bylNaglowek) {
        w.Blad = QStringLiteral("To nie jest plik QIF: nie ma w nim nagłówka !Type: ani !Account.");
        w.Rachunki.clear();
        return w;
    }
    // The note names only the last skipped type.
    if (pominiete > 0)
        w.Uwagi << QStringLiteral("Pominięto %1 zapisów typu „%2”, których program nie wczytuje.").arg(pominiete).arg(pominietyTyp);

    // The day/month order: a first number above 12 says day first, a second one says month
    // first; the user's answer wins over both.
    bool dzienPierwszy = true;
    bool dzienMowi = false, miesiacMowi = false, dwuznaczne = false;
    QList<TDataQif> daty;
    daty.reserve(rekordy.size());
    for (const TRekordKonta& rk : rekordy) {
        const TDataQif d = CzytajDateQif(rk.R.Data);
        daty << d;
        // Year-first and dotted dates say nothing of order. Example: 03/15/25 says month first and
        // 15/03/25 says day first. 03/04/25 could be either, and 05/05/25, the same both ways,
        // counts for nothing.
        if (!d.Czyta || d.RokNaPoczatku || d.Kropki) continue;
        if (d.A > 12 && d.B <= 12) dzienMowi = true;
        else if (d.B > 12 && d.A <= 12) miesiacMowi = true;
        else if (d.A != d.B) dwuznaczne = true;
    }
    // The user's choice wins. Otherwise the month goes first only when nothing says day first.
    // Evidence both ways keeps day first with a note; ambiguous dates alone keep day first and
    // only flag the order.
    if (opcje.KolejnoscDaty == TKolejnoscDaty::DzienMiesiac) {
        dzienPierwszy = true;
    } else if (opcje.KolejnoscDaty == TKolejnoscDaty::MiesiacDzien) {
        dzienPierwszy = false;
    } else if (miesiacMowi && !dzienMowi) {
        dzienPierwszy = false;
    } else if (dzienMowi && miesiacMowi) {
        w.KolejnoscDatyNiepewna = true;
        w.Uwagi << QStringLiteral("Daty w pliku czytają się raz jako dzień/miesiąc, raz jako miesiąc/dzień; przyjęto dzień/miesiąc.");
    } else if (!dzienMowi && dwuznaczne) {
        w.KolejnoscDatyNiepewna = true;
    }

    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        const TRekord& rek = rekordy[i].R;
        TOperacjaWyciagu wzor;
        wzor.Linia = rek.Linia;
        const TDataQif& d = daty[i];
        // Dotted dates are day first even against the user's choice.
        wzor.Data = d.Kropki ? NaDate(d, true) : NaDate(d, dzienPierwszy);
        wzor.Rachunek = rekordy[i].Konto;
        wzor.Kontrahent = rek.Kontrahent;
        if (!rek.Opis.isEmpty()) wzor.Opis << rek.Opis;
        double kwota = 0.0;
        // T is read first; U is read only when T is blank or unreadable.
        const bool maKwote = CzytajKwoteQif(rek.Kwota, kwota) || CzytajKwoteQif(rek.KwotaU, kwota);
        if (rek.Podzialy.isEmpty()) {
            TOperacjaWyciagu o = wzor;
            o.MaKwote = maKwote;
            o.Kwota = kwota;
            UstawKategorie(o, rek.Kategoria);
            w.Operacje << o;
            continue;
        }
        // A split: one operation per part, with the part's category and amount.
        qint64 suma = 0;
        // Parts are summed in whole cents via llround, so float error makes no false rest.
        for (const TPodzial& p : rek.Podzialy) {
            TOperacjaWyciagu o = wzor;
            if (!p.Opis.isEmpty()) o.Opis << p.Opis;
            o.MaKwote = CzytajKwoteQif(p.Kwota, o.Kwota);
            UstawKategorie(o, p.Kategoria);
            suma += std::llround(o.Kwota * 100.0);
            w.Operacje << o;
        }
        // Parts that do not make the whole: what is left is kept as an operation of its own, so
        // the account's balance comes out as the other program had it.
        const qint64 reszta = maKwote ? std::llround(kwota * 100.0) - suma : 0;
        // Example: T-100.00 with parts -60.00 and -30.00 gives -10000 - -9000 = -1000 cents, an
        // extra -10.00 under the record's own category. A record without a readable total gives no
        // rest.
        if (reszta != 0) {
            TOperacjaWyciagu o = wzor;
            o.MaKwote = true;
            o.Kwota = static_cast<double>(reszta) / 100.0;
            UstawKategorie(o, rek.Kategoria);
            w.Operacje << o;
            w.Uwagi << QStringLiteral("Podziały operacji z linii %1 nie dają jej kwoty; reszta %2 jest osobną operacją.")
                           .arg(rek.Linia)
                           .arg(QString::number(o.Kwota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
        if (w.Operacje.size() > kMaksymalnieOperacjiWyciagu) {
            w.Blad = KomunikatZaDuzoOperacji();
            w.Operacje.clear();
            return w;
        }
    }
    return w;
}

// The first 4 KB, less a UTF-8 byte order mark and leading whitespace, must start with one of
// these headers, in any case.
bool PrzypominaQif(const QByteArray& poczatek) {
    QByteArray t = poczatek.left(4096);
    if (t.startsWith("\xEF\xBB\xBF")) t = t.mid(3);
    t = t.trimmed();
    for (const char* n : {"!type:", "!account", "!option:", "!clear:"})
        if (t.left(static_cast<qsizetype>(strlen(n))).toLower() == n) return true;
    return false;
}
