/*
 * Finds which columns of a bank's CSV table hold the date, the amount (or a pair of debit and
 * credit columns), the description, the category and the account, and which row the data starts
 * on. MapowanieDlaTabeli first looks in the settings store for a mapping the user saved under a
 * hash of a header row. If there is none, it looks for a built-in bank header among the first 60
 * rows. If that fails too, it returns an empty result. Saved mappings are "name=value;..." texts
 * written by NaTekst and read by ZTekstu, with OdWiersza counted from the header. NazwaKolumny and
 * KolumnaZTekstu convert between column indices and spreadsheet letters.
 */
#include "io/UkladyWyciagow.h"

#include "io/WartosciWyciagu.h"
#include "util/Rejestr.h"

#include <QCryptographicHash>

namespace {

// Where remembered mappings live in the settings store.
QString KluczUkladow() { return KLUCZ_PROGRAMU + QStringLiteral("\\ImportCSV\\Uklady"); }

// How far down a file its header may stand (preambles are a dozen lines at most).
constexpr int kGlebokoscSzukaniaNaglowka = 60;

// The expected cells go through the same NormalizujNaglowek as the cells read from a file, so
// "#Data operacji" is kept as "data operacji" and matches however the file quotes it.
QStringList Naglowek(std::initializer_list<const char*> komorki) {
    QStringList l;
    for (const char* k : komorki) l << NormalizujNaglowek(QString::fromUtf8(k));
    return l;
}

TUkladBanku Uklad(const char* nazwa, std::initializer_list<const char*> naglowek) {
    TUkladBanku u;
    u.Nazwa = QString::fromUtf8(nazwa);
    u.Naglowek = Naglowek(naglowek);
    return u;
}

// A prefix match: the row may run on past the layout's cells, as PKO's does, but a shorter row
// never matches.
bool PasujeNaglowek(const QStringList& wiersz, const QStringList& naglowek) {
    if (wiersz.size() < naglowek.size()) return false;
    for (qsizetype i = 0; i < naglowek.size(); ++i)
        if (NormalizujNaglowek(wiersz[i]) != naglowek[i]) return false;
    return true;
}

// Joins the indices with commas, {2, 3, 4} as "2,3,4". An empty list gives an empty text, which
// ZTekstu reads back as an empty list.
QString ListaKolumn(const QList<int>& k) {
    QStringList l;
    for (int c : k) l << QString::number(c);
    return l.join(QLatin1Char(','));
}

}  // namespace

// Trimmed twice, because in "# Kwota" the space comes to the front only once the '#' is gone. Only
// leading '#' are removed, but quotes are removed anywhere: ` "#Kwota" ` gives "kwota".
QString NormalizujNaglowek(const QString& komorka) {
    QString s = komorka.trimmed();
    s.remove(QLatin1Char('"'));
    while (s.startsWith(QLatin1Char('#'))) s.remove(0, 1);
    return s.trimmed().toLower();
}

// Built on the first call and then shared. RozpoznajUklad tries every layout on a row before it
// moves to the next row, so an earlier row wins over the list's order.
const QList<TUkladBanku>& UkladyBankow() {
    static const QList<TUkladBanku> uklady = [] {
        QList<TUkladBanku> l;
        TUkladBanku m = Uklad("mBank - Lista operacji",
                              {"#Data operacji", "#Opis operacji", "#Rachunek", "#Kategoria", "#Kwota", "#Saldo po operacji"});
        m.KolumnaDaty = 0;
        m.KolumnyOpisu = {1};
        m.KolumnaRachunku = 2;
        // mBank's own category: a household category when the names agree, else a hint.
        m.KolumnaKategorii = 3;
        m.KolumnaKwoty = 4;
        m.FormatDaty = QStringLiteral("yyyy-MM-dd");
        l << m;

        TUkladBanku ms = Uklad("mBank - Lista operacji (układ starszy)",
                               {"#Data operacji", "#Data księgowania", "#Opis operacji", "#Tytuł", "#Nadawca/Odbiorca",
                                "#Numer konta", "#Kwota", "#Saldo po operacji"});
        ms.KolumnaDaty = 0;
        // Three description columns, in this order; the account-number column is not mapped.
        ms.KolumnyOpisu = {2, 3, 4};
        ms.KolumnaKwoty = 6;
        ms.FormatDaty = QStringLiteral("yyyy-MM-dd");
        l << ms;

        TUkladBanku p = Uklad("PKO BP - Historia rachunku",
                              {"Data operacji", "Data waluty", "Typ transakcji", "Kwota", "Waluta", "Saldo po transakcji",
                               "Opis transakcji"});
        p.KolumnaDaty = 0;
        p.KolumnaKwoty = 3;
        p.KolumnyOpisu = {6};
        // Cells past the seventh header cell are added to the description by RozpoznajUklad.
        p.OpisDoKonca = true;
        p.FormatDaty = QStringLiteral("yyyy-MM-dd");
        l << p;

        TUkladBanku i = Uklad("ING - Lista transakcji",
                              {"Data transakcji", "Data księgowania", "Dane kontrahenta", "Tytuł", "Nr rachunku",
                               "Nazwa banku", "Szczegóły", "Nr transakcji", "Kwota transakcji (waluta rachunku)", "Waluta",
                               "Kwota blokady/zwolnienie blokady", "Waluta", "Kwota płatności w walucie", "Waluta", "Konto",
                               "Saldo po transakcji", "Waluta"});
        i.KolumnaDaty = 0;
        i.KolumnyOpisu = {2, 3};
        // Only the amount in the account's currency is imported; a blocked (pending) amount
        // stands in another column and leaves the row without an amount.
        i.KolumnaKwoty = 8;
        i.KolumnaRachunku = 14;
        i.FormatDaty = QStringLiteral("yyyy-MM-dd");
        l << i;

        TUkladBanku b = Uklad("Millennium - Historia transakcji",
                              {"Numer rachunku/karty", "Data transakcji", "Data rozliczenia", "Rodzaj transakcji",
                               "Na konto/Z konta", "Odbiorca/Zleceniodawca", "Opis", "Obciążenia", "Uznania", "Saldo",
                               "Waluta"});
        b.KolumnaRachunku = 0;
        b.KolumnaDaty = 1;
        // The kind of the operation leads, as in the other banks' descriptions: a card payment
        // whose description is only the card's number still says what it was.
        b.KolumnyOpisu = {3, 5, 6};
        // Debits and credits stand in two columns instead of one signed amount, so KolumnaKwoty is
        // left unset.
        b.KolumnaObciazen = 7;
        b.KolumnaUznan = 8;
        b.FormatDaty = QStringLiteral("yyyy-MM-dd");
        l << b;
        return l;
    }();
    return uklady;
}

// ---- the mapping as text ----------------------------------------------------------------------

QString TMapowanieWyciagu::NaTekst() const {
    // Writes every field as name=value and joins them with ';', for example
    // "od=5;kwota=4;...;opis=1;...". The layout's name is not written.
    QStringList c;
    c << QStringLiteral("od=") + QString::number(OdWiersza) << QStringLiteral("kwota=") + QString::number(KolumnaKwoty)
      << QStringLiteral("obciazenia=") + QString::number(KolumnaObciazen)
      << QStringLiteral("uznania=") + QString::number(KolumnaUznan)
      << QStringLiteral("data=") + QString::number(KolumnaDaty) << QStringLiteral("format=") + FormatDaty
      << QStringLiteral("opis=") + ListaKolumn(KolumnyOpisu)
      << QStringLiteral("kategoria=") + QString::number(KolumnaKategorii)
      << QStringLiteral("rachunek=") + QString::number(KolumnaRachunku);
    return c.join(QLatin1Char(';'));
}

std::optional<TMapowanieWyciagu> TMapowanieWyciagu::ZTekstu(const QString& tekst) {
    TMapowanieWyciagu m;
    bool jestOd = false;
    // Empty parts are skipped, so a trailing ';' does no harm. A single bad part rejects the whole
    // text; nothing read before it is kept.
    for (const QString& para : tekst.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype r = para.indexOf(QLatin1Char('='));
        // A part without '=' or with an empty name, such as "=5", rejects the text.
        if (r <= 0) return std::nullopt;
        const QString nazwa = para.left(r);
        const QString wartosc = para.mid(r + 1);
        bool ok = true;
        // Accepts values from min to 99999: "od" needs at least 1, while the columns allow -1.
        auto liczba = [&](int& cel, int min) {
            const int w = wartosc.toInt(&ok);
            if (ok && w >= min && w < 100000) cel = w;
            else ok = false;
        };
        if (nazwa == QLatin1String("od")) {
            liczba(m.OdWiersza, 1);
            jestOd = ok;
        } else if (nazwa == QLatin1String("kwota")) liczba(m.KolumnaKwoty, -1);
        else if (nazwa == QLatin1String("obciazenia")) liczba(m.KolumnaObciazen, -1);
        else if (nazwa == QLatin1String("uznania")) liczba(m.KolumnaUznan, -1);
        else if (nazwa == QLatin1String("data")) liczba(m.KolumnaDaty, -1);
        else if (nazwa == QLatin1String("kategoria")) liczba(m.KolumnaKategorii, -1);
        else if (nazwa == QLatin1String("rachunek")) liczba(m.KolumnaRachunku, -1);
        else if (nazwa == QLatin1String("format")) {
            if (!FormatyDatWyciagu().contains(wartosc)) return std::nullopt;
            m.FormatDaty = wartosc;
        } else if (nazwa == QLatin1String("opis")) {
            for (const QString& k : wartosc.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int w = k.toInt(&ok);
                if (!ok || w < 0 || w >= 100000) return std::nullopt;
                m.KolumnyOpisu << w;
            }
        }
        // Names not listed fall through with ok still true, so unknown keys are ignored. A
        // repeated key overwrites the earlier value, except opis, whose list grows.
        if (!ok) return std::nullopt;
    }
    // A text without a valid "od" is refused, even if every other part read well.
    if (!jestOd) return std::nullopt;
    return m;
}

// ---- recognising a layout ----------------------------------------------------------------------

std::optional<TRozpoznanyUklad> RozpoznajUklad(const TTablicaCSV& tabela) {
    // Searches only the first 60 rows, or fewer when the table is shorter.
    const int ile = std::min<int>(static_cast<int>(tabela.size()), kGlebokoscSzukaniaNaglowka);
    for (int w = 0; w < ile; ++w) {
        for (const TUkladBanku& u : UkladyBankow()) {
            if (!PasujeNaglowek(tabela[w], u.Naglowek)) continue;
            TRozpoznanyUklad r;
            r.WierszNaglowka = w;
            TMapowanieWyciagu& m = r.Mapowanie;
            m.Uklad = u.Nazwa;
            // A 1-based row number: a header at index 3 is row 4, so the data starts at row 5.
            m.OdWiersza = w + 2;
            m.KolumnaDaty = u.KolumnaDaty;
            m.KolumnaKwoty = u.KolumnaKwoty;
            m.KolumnaObciazen = u.KolumnaObciazen;
            m.KolumnaUznan = u.KolumnaUznan;
            m.KolumnaRachunku = u.KolumnaRachunku;
            m.KolumnaKategorii = u.KolumnaKategorii;
            m.KolumnyOpisu = u.KolumnyOpisu;
            const int szerokosc = static_cast<int>(tabela[w].size());
            // The header row's own width counts: PKO's seven-cell header in a nine-cell row adds
            // columns 7 and 8 to {6}.
            if (u.OpisDoKonca)
                for (int k = static_cast<int>(u.Naglowek.size()); k < szerokosc; ++k) m.KolumnyOpisu << k;
            // Banks change their date format more often than their header: the cells decide.
            QStringList daty;
            // Every row below the header that reaches the date column gives its cell; shorter rows
            // are skipped.
            for (qsizetype r2 = w + 1; r2 < tabela.size(); ++r2)
                if (u.KolumnaDaty < tabela[r2].size()) daty << tabela[r2][u.KolumnaDaty];
            m.FormatDaty = WykryjFormatDaty(daty, u.FormatDaty);
            return r;
        }
    }
    return std::nullopt;
}

// ---- remembered hand mappings ------------------------------------------------------------------

QString KluczNaglowka(const QStringList& wiersz) {
    QStringList k;
    for (const QString& c : wiersz) {
        const QString n = NormalizujNaglowek(c);
        // Empty cells are dropped, so a header with trailing empty cells gets the same key as one
        // without them.
        if (!n.isEmpty()) k << n;
    }
    // A row of empty cells has no key; both callers skip it.
    if (k.isEmpty()) return QString();
    // Header texts may hold the characters the store's value names avoid; a hash of them is safe.
    return QString::fromLatin1(
        QCryptographicHash::hash(k.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

bool ZapamietajMapowanie(const TTablicaCSV& tabela, const TMapowanieWyciagu& mapowanie) {
    // The header is taken to be the row just above the first data row, the reverse of OdWiersza =
    // w + 2. The function returns false when that row is off the table or has no key.
    const int wierszNaglowka = mapowanie.OdWiersza - 2;
    if (wierszNaglowka < 0 || wierszNaglowka >= tabela.size()) return false;
    const QString klucz = KluczNaglowka(tabela[wierszNaglowka]);
    if (klucz.isEmpty()) return false;
    TMapowanieWyciagu m = mapowanie;
    m.OdWiersza = 1;  // relative to the header; placed again when read back
    // The result is whatever the settings store reports for the write.
    return ZapiszTekst(HKEY_CURRENT_USER, KluczUkladow(), klucz, m.NaTekst());
}

std::optional<TRozpoznanyUklad> ZapamietaneMapowanie(const TTablicaCSV& tabela) {
    // Saves hashing every row when no mapping was ever saved.
    if (!IstniejeKlucz(HKEY_CURRENT_USER, KluczUkladow())) return std::nullopt;
    const int ile = std::min<int>(static_cast<int>(tabela.size()), kGlebokoscSzukaniaNaglowka);
    for (int w = 0; w < ile; ++w) {
        const QString klucz = KluczNaglowka(tabela[w]);
        if (klucz.isEmpty()) continue;
        const QString tekst = CzytajTekst(HKEY_CURRENT_USER, KluczUkladow(), klucz, QString());
        if (tekst.isEmpty()) continue;
        auto m = TMapowanieWyciagu::ZTekstu(tekst);
        // A row with no stored text, or with text that does not read, is passed over, and the
        // search goes on down the table.
        if (!m) continue;
        TRozpoznanyUklad r;
        r.WierszNaglowka = w;
        r.Mapowanie = *m;
        // Cleared so that a hand mapping is not shown as a bank's layout.
        r.Mapowanie.Uklad.clear();
        // The stored OdWiersza is 1, so this gives w + 2, the same count RozpoznajUklad uses.
        r.Mapowanie.OdWiersza = w + 1 + m->OdWiersza;
        return r;
    }
    return std::nullopt;
}

TRozpoznanyUklad MapowanieDlaTabeli(const TTablicaCSV& tabela) {
    // The user's own mapping of a header wins over the bank's layout: it is kept only when the
    // user changed what the layout proposed.
    if (auto r = ZapamietaneMapowanie(tabela)) return *r;
    if (auto r = RozpoznajUklad(tabela)) return *r;
    // Neither a saved mapping nor a known header: a default mapping for the user to fill in.
    return TRozpoznanyUklad{};
}

// ---- column names ------------------------------------------------------------------------------

QString NazwaKolumny(int kolumna) {
    QString litery;
    // Bijective base 26. Index 27 gives n = 28, which yields 'B' and then 'A', so "AB (28)"; index
    // 0 gives "A (1)".
    for (int n = kolumna + 1; n > 0; n = (n - 1) / 26) litery.prepend(QChar('A' + (n - 1) % 26));
    return litery + QStringLiteral(" (") + QString::number(kolumna + 1) + QLatin1Char(')');
}

int KolumnaZTekstu(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return -1;
    bool ok = false;
    const int n = t.toInt(&ok);
    // Numbers are 1-based for the user and returned 0-based; 0, negative numbers and anything
    // above 100000 give -1.
    if (ok) return n >= 1 && n <= 100000 ? n - 1 : -1;
    long long w = 0;
    // Letters in any case, read in the same base 26: "ab" is 1*26+2 = 28 and is returned as 27.
    // Any other character, such as the space in NazwaKolumny's "A (1)", gives -1.
    for (QChar c : t.toUpper()) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return -1;
        w = w * 26 + (c.unicode() - 'A' + 1);
        // Checked at each step, so a long run of letters stops before w can overflow.
        if (w > 100000) return -1;
    }
    return static_cast<int>(w) - 1;
}
