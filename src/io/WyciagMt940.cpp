/*
 * Reads an MT940 file, decoded from its bytes, into the operations, accounts, notes and error of a
 * TWyciagPliku, in two passes. The first pass cuts the text into lines and the lines into tagged
 * fields (TPole). It takes SWIFT block headers and "-" lines as markers between messages and
 * appends untagged lines to the field before. The second pass walks the fields. A :20:, or any
 * field after a marker, opens a TWyciag; balances go through CzytajSaldo; each :61: becomes an
 * operation through CzytajLinie61, and a :86: after it fills that operation through CzytajPole86.
 * Each statement with both balances must then add up in grosze, or the whole file is refused.
 */
#include "io/WyciagMt940.h"

#include "io/TekstWyciagu.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A field of the message: its tag ("61", "60F") and its lines, with the line it starts on.
struct TPole {
    // The tag as ZnacznikLinii returns it, or "-" for the pseudo-field that marks the end of a
    // message.
    QString Znacznik;
    // The first line's text after the tag, then each continuation line as read, without line
    // breaks.
    QStringList Linie;
    // Line the field starts on, counted from 1.
    int Linia = 0;
    qsizetype Dlugosc = 0;  // of all its lines
};

// A :86: longer than this is cut: twenty years of a bank's subfields never come near it, and a
// file of one endless field must not grow one endless string.
constexpr qsizetype kMaksymalnaDlugoscPola = 64 * 1024;

// ":61:" -> "61", ":28C:" -> "28C"; empty when the line opens no field.
QString ZnacznikLinii(const QString& linia) {
    // A line under four characters cannot hold a tag.
    if (linia.size() < 4 || linia[0] != QLatin1Char(':')) return {};
    // Exactly two digits must follow the colon. ":61:" stops the loop at i = 3 and gives "61";
    // ":28C:" moves on to i = 4 and gives "28C"; ":123:" reaches i = 4 in the loop and is
    // rejected.
    qsizetype i = 1;
    while (i < linia.size() && i <= 3 && linia[i].isDigit()) ++i;
    if (i != 3) return {};
    // The optional letter must be ASCII, so ":60F:" passes and a non-Latin letter does not.
    if (i < linia.size() && linia[i].isLetter() && linia[i].unicode() < 128) ++i;
    if (i >= linia.size() || linia[i] != QLatin1Char(':')) return {};
    return linia.mid(1, i - 1);
}

// A balance: "C250131PLN1000,00".
struct TSaldo {
    bool Jest = false;
    qint64 Grosze = 0;
    QDate Data;
    QString Waluta;
};

std::optional<QDate> DataRRMMDD(QStringView t) {
    if (t.size() != 6) return std::nullopt;
    // isDigit alone would also accept digits of other scripts; the code-point test rejects them.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    const int rr = t.sliced(0, 2).toInt();
    // SWIFT years are two-digit; statements of the last century are not household matters.
    const QDate d(rr < 80 ? 2000 + rr : 1900 + rr, t.sliced(2, 2).toInt(), t.sliced(4, 2).toInt());
    // An impossible date such as "250230" fails here. "250131" gives 31 January 2025 and "991231"
    // gives 31 December 1999.
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Rounds to whole grosze so the balance check compares integers: 1000.00 gives 100000.
qint64 NaGrosze(double kwota) { return std::llround(kwota * 100.0); }

// For messages only: 123456 gives "1234,56".
QString KwotaTekstem(qint64 grosze) {
    return QString::number(static_cast<double>(grosze) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<TSaldo> CzytajSaldo(const QString& t) {
    // Fixed layout: the mark at 0, RRMMDD at 1–6, the currency at 7–9 and the amount from 10.
    // "C250131PLN1000,00" gives +100000 grosze on 31 January 2025 in PLN.
    if (t.size() < 11) return std::nullopt;
    TSaldo s;
    const QChar znak = t[0];
    // Any mark other than C or D makes the balance unreadable, and the caller then refuses the
    // file.
    if (znak != QLatin1Char('C') && znak != QLatin1Char('D')) return std::nullopt;
    const auto data = DataRRMMDD(QStringView(t).sliced(1, 6));
    if (!data) return std::nullopt;
    double kwota = 0.0;
    if (!CzytajKwoteProsta(QStringView(t).sliced(10).trimmed(), kwota)) return std::nullopt;
    s.Jest = true;
    s.Data = *data;
    // The currency code is taken as it stands, unchecked.
    s.Waluta = t.mid(7, 3);
    s.Grosze = NaGrosze(znak == QLatin1Char('D') ? -kwota : kwota);
    return s;
}

// The :61: line: value date, entry date, mark, amount, type and references.
bool CzytajLinie61(const TPole& pole, TOperacjaWyciagu& o, QString& blad) {
    // Only the first line is parsed; later lines are the supplementary details.
    const QString t = pole.Linie.value(0).trimmed();
    const QString poczatek = QStringLiteral("Pole :61: w linii %1 ").arg(pole.Linia);
    const auto waluty = DataRRMMDD(QStringView(t).left(6));
    if (!waluty) {
        blad = poczatek + QStringLiteral("nie zaczyna się datą waluty RRMMDD.");
        return false;
    }
    o.DataWaluty = *waluty;
    // The booking date starts as the value date and changes only when the optional MMDD follows.
    o.Data = *waluty;
    qsizetype i = 6;
    // True when `ile` ASCII digits start at `od`; false when they would run past the end.
    auto cyfry = [&](qsizetype od, qsizetype ile) {
        if (od + ile > t.size()) return false;
        for (qsizetype k = od; k < od + ile; ++k)
            if (!t[k].isDigit() || t[k].unicode() > '9') return false;
        return true;
    };
    if (cyfry(i, 4)) {
        // The entry date has no year: it is the value date's, unless the entry crossed a New
        // Year (booked in January for a December value date, or the other way round).
        const int mies = t.mid(i, 2).toInt();
        const int dzien = t.mid(i + 2, 2).toInt();
        int rok = waluty->year();
        // A value date of 31 December 2024 with "0102" gives 2 January 2025; a value date of 2
        // January 2025 with "1231" gives 31 December 2024.
        if (mies == 1 && waluty->month() == 12) ++rok;
        else if (mies == 12 && waluty->month() == 1) --rok;
        const QDate ksiegowania(rok, mies, dzien);
        // An impossible MMDD refuses the line rather than falling back to the value date.
        if (!ksiegowania.isValid()) {
            blad = poczatek + QStringLiteral("ma niepoprawną datę księgowania %1.").arg(t.mid(i, 4));
            return false;
        }
        o.Data = ksiegowania;
        i += 4;
    }
    bool uznanie = false;
    if (t.mid(i, 2) == QLatin1String("RC") || t.mid(i, 2) == QLatin1String("RD")) {
        // A reversal of a credit takes the money back out, of a debit brings it back.
        o.Storno = true;
        // RC gives a negative amount and RD a positive one; plain C is positive and D negative.
        uznanie = t[i + 1] == QLatin1Char('D');
        i += 2;
    } else if (t.mid(i, 1) == QLatin1String("C") || t.mid(i, 1) == QLatin1String("D")) {
        uznanie = t[i] == QLatin1Char('C');
        i += 1;
    } else {
        blad = poczatek + QStringLiteral("nie mówi, czy to uznanie (C), czy obciążenie (D).");
        return false;
    }
    // The third letter of the currency code, when the bank writes it.
    if (i < t.size() && t[i].isLetter()) ++i;
    qsizetype k = i;
    while (k < t.size() && ((t[k].isDigit() && t[k].unicode() <= '9') || t[k] == QLatin1Char(','))) ++k;
    double kwota = 0.0;
    // An empty run, or one that CzytajKwoteProsta does not accept, refuses the line.
    if (!CzytajKwoteProsta(QStringView(t).sliced(i, k - i), kwota)) {
        blad = poczatek + QStringLiteral("nie ma kwoty, która się czyta.");
        return false;
    }
    o.MaKwote = true;
    o.Kwota = uznanie ? kwota : -kwota;
    // Type (N, F or S and three characters), the customer's reference, the bank's after "//".
    const QString reszta = t.mid(k + 4);
    const qsizetype ukosniki = reszta.indexOf(QLatin1String("//"));
    const QString klienta = (ukosniki < 0 ? reszta : reszta.left(ukosniki)).trimmed();
    const QString banku = ukosniki < 0 ? QString() : reszta.mid(ukosniki + 2).trimmed();
    // The bank's reference wins. Without it, the customer's reference is used unless it is NONREF,
    // which gives none. In the example above the result is BANKREF.
    o.Referencja = !banku.isEmpty() ? banku : (klienta == QLatin1String("NONREF") ? QString() : klienta);
    // The supplementary details on the next line.
    const QString uzupelnienie = pole.Linie.mid(1).join(QString()).trimmed();
    if (!uzupelnienie.isEmpty()) o.Opis << uzupelnienie;
    return true;
}

// The separator of a Polish bank's structured :86: ("020~00PRZELEW~20Tytuł…"), or none.
QChar SeparatorPodpol(const QString& t) {
    qsizetype od = 0;
    // An optional three-digit code may come before the first separator, as in "020~00PRZELEW",
    // where the separator is at 3.
    if (t.size() >= 3 && t[0].isDigit() && t[1].isDigit() && t[2].isDigit()) od = 3;
    if (t.size() < od + 3) return {};
    const QChar s = t[od];
    // The separator must be ~, ^ or ? followed by two digits. A null QChar means the text is not
    // structured.
    if ((s == QLatin1Char('~') || s == QLatin1Char('^') || s == QLatin1Char('?')) && t[od + 1].isDigit() &&
        t[od + 2].isDigit())
        return s;
    return {};
}

// :86: into the operation: the numbered subfields, or the whole text as the title.
void CzytajPole86(const TPole& pole, TOperacjaWyciagu& o) {
    // The bank cut the text into lines of 65 characters wherever the 65th fell: the lines are
    // joined as they are, a blank is never put between them.
    QString t = pole.Linie.join(QString());
    const QChar sep = SeparatorPodpol(t);
    // Unstructured text becomes one trimmed description line.
    if (sep.isNull()) {
        t = t.trimmed();
        if (!t.isEmpty()) o.Opis << t;
        return;
    }
    QHash<int, QString> pola;
    // Part 0, the text before the first separator (the code or nothing), is not used.
    const QStringList czesci = t.split(sep);
    for (qsizetype k = 1; k < czesci.size(); ++k) {
        const QString& c = czesci[k];
        // A subfield is a part opening with two digits, its number; repeated numbers are joined in
        // order.
        if (c.size() < 2 || !c[0].isDigit() || !c[1].isDigit()) {
            // A separator inside a value: it belongs to the field before.
            if (k > 1) {
                const QString& poprzednia = czesci[k - 1];
                if (poprzednia.size() >= 2 && poprzednia[0].isDigit() && poprzednia[1].isDigit())
                    pola[poprzednia.left(2).toInt()] += sep + c;
            }
            continue;
        }
        // "20Czynsz" adds "Czynsz" to subfield 20. Values stay untrimmed until they are joined.
        pola[c.left(2).toInt()] += c.mid(2);
    }
    // Missing subfields count as empty and only the joined whole is trimmed, so "~20Czynsz za~21
    // luty" gives "Czynsz za luty".
    auto zlacz = [&](std::initializer_list<int> numery) {
        QString s;
        for (int n : numery) s += pola.value(n);
        return s.trimmed();
    };
    const QString rodzaj = pola.value(0).trimmed();
    const QString tytul = zlacz({20, 21, 22, 23, 24, 25, 26, 60, 61, 62, 63});
    // The kind (subfield 00) becomes the first description line, then the title, each only when
    // not empty.
    if (!rodzaj.isEmpty()) o.Opis << rodzaj;
    if (!tytul.isEmpty()) o.Opis << tytul;
    const QString nazwa = zlacz({32, 33});
    const QString adres = zlacz({27, 28, 29});
    // Name and address are joined with a blank when both exist; otherwise whichever is present is
    // used, possibly empty.
    o.Kontrahent = nazwa.isEmpty() ? adres : adres.isEmpty() ? nazwa : nazwa + QLatin1Char(' ') + adres;
    const QString iban = pola.value(38).trimmed();
    // Subfield 38 gives the counterparty account when present; otherwise subfields 30 and 31
    // joined.
    o.RachunekKontrahenta = !iban.isEmpty() ? iban : zlacz({30, 31});
}

// One statement, from :20: to its closing balance.
struct TWyciag {
    QString Numer;     // :20:
    QString Kolejny;   // :28C:
    QString Rachunek;  // :25:
    // Line where the statement was opened, for messages.
    int Linia = 0;
    // A balance counts only when its Jest is set.
    TSaldo Otwarcia;
    TSaldo Zamkniecia;
    QList<TOperacjaWyciagu> Operacje;

    QString Nazwa() const {
        QString s = QStringLiteral("Wyciąg ") + (Numer.isEmpty() ? QStringLiteral("bez numeru") : Numer);
        if (!Kolejny.isEmpty()) s += QStringLiteral(" (") + Kolejny + QLatin1Char(')');
        if (!Rachunek.isEmpty()) s += QStringLiteral(" rachunku ") + Rachunek;
        return s + QStringLiteral(" z linii %1").arg(Linia);
    }
};

}  // namespace

TWyciagPliku CzytajMt940(const QByteArray& bajty) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Mt940;
    if (bajty.size() > kMaksymalnyRozmiarWyciagu) {
        w.Blad = KomunikatZaDuzyWyciag(bajty.size());
        return w;
    }
    // Every offset below is in QChar units of the decoded text.
    const QString tekst = DekodujWyciag(bajty);

    // The fields, in order; the SWIFT envelope ({1:…}{2:…}{4:) and the "-}" that ends a message
    // stand between them and are only markers.
    QList<TPole> pola;
    qsizetype nrLinii = 0;
    qsizetype od = 0;
    bool polePrzyciete = false;
    // `<=` lets the last line be read even without a final break; an empty remainder yields an
    // empty line, which is dropped.
    while (od <= tekst.size()) {
        qsizetype koniec = od;
        while (koniec < tekst.size() && tekst[koniec] != QLatin1Char('\n') && tekst[koniec] != QLatin1Char('\r')) ++koniec;
        QString linia = tekst.mid(od, koniec - od);
        ++nrLinii;
        // A CR LF pair is one break and advances nrLinii once; a lone CR or LF is one break each.
        if (koniec < tekst.size() && tekst[koniec] == QLatin1Char('\r') && koniec + 1 < tekst.size() &&
            tekst[koniec + 1] == QLatin1Char('\n'))
            ++koniec;
        od = koniec + 1;

        // A header line keeps only what follows {4: on the same line. "{1:…}{2:…}{4:" leaves
        // nothing and is skipped, while "{4::20:REF" leaves ":20:REF". A header line without {4:
        // is dropped.
        if (linia.startsWith(QLatin1Char('{'))) {
            const qsizetype blok4 = linia.indexOf(QLatin1String("{4:"));
            if (blok4 < 0) continue;
            linia = linia.mid(blok4 + 3);
            if (linia.trimmed().isEmpty()) continue;
        }
        const QString bezBialych = linia.trimmed();
        // A lone "-", or a line opening with "-}", ends a message and is kept as the pseudo-field
        // "-", which closes the statement in the second pass.
        if (bezBialych == QLatin1String("-") || bezBialych.startsWith(QLatin1String("-}"))) {
            pola.append(TPole{QStringLiteral("-"), {}, static_cast<int>(nrLinii)});
            // Fields are capped at four times the operation limit, so a file of countless tiny
            // fields is refused before the second pass.
            if (pola.size() > 4 * kMaksymalnieOperacjiWyciagu) {
                w.Blad = KomunikatZaDuzoOperacji();
                return w;
            }
            continue;
        }
        const QString znacznik = ZnacznikLinii(linia);
        if (!znacznik.isEmpty()) {
            // The field keeps the rest of its first line untrimmed; Dlugosc starts at the whole
            // line's length, tag included.
            pola.append(TPole{znacznik, {linia.mid(znacznik.size() + 2)}, static_cast<int>(nrLinii), linia.size()});
            if (pola.size() > 4 * kMaksymalnieOperacjiWyciagu) {
                w.Blad = KomunikatZaDuzoOperacji();
                return w;
            }
        } else if (!pola.isEmpty() && !linia.isEmpty()) {
            TPole& p = pola.last();
            // A line that would take the field past the cap is dropped, not cut; a later, shorter
            // line can still be added.
            if (p.Dlugosc + linia.size() <= kMaksymalnaDlugoscPola) {
                p.Linie << linia;
                p.Dlugosc += linia.size();
            } else
                polePrzyciete = true;
        }
    }
    if (polePrzyciete)
        w.Uwagi << QStringLiteral("Pole dłuższe niż %1 znaków zostało przycięte.").arg(kMaksymalnaDlugoscPola);

    QList<TWyciag> wyciagi;
    // Where fields go. It is null at the start and after a marker, so the next field opens a new
    // statement.
    TWyciag* biezacy = nullptr;
    auto nowy = [&](int linia) {
        wyciagi.append(TWyciag());
        // Re-pointed after every append, since appending may move QList's elements; only this
        // lambda appends.
        biezacy = &wyciagi.last();
        biezacy->Linia = linia;
    };
    qsizetype operacji = 0;
    for (const TPole& p : pola) {
        const QString& z = p.Znacznik;
        // Single-line fields are read trimmed from their first line.
        const QString wartosc = p.Linie.value(0).trimmed();
        if (z == QLatin1String("-")) {
            biezacy = nullptr;
            continue;
        }
        // A :20: always opens a new statement. A field at the start or after a marker opens one
        // too, so fields before any :20: go to a statement without a number.
        if (z == QLatin1String("20") || biezacy == nullptr) nowy(p.Linia);
        if (z == QLatin1String("20")) {
            biezacy->Numer = wartosc;
        } else if (z == QLatin1String("25")) {
            // A leading slash is removed: "/123" gives "123".
            biezacy->Rachunek = wartosc.startsWith(QLatin1Char('/')) ? wartosc.mid(1) : wartosc;
        } else if (z == QLatin1String("28C") || z == QLatin1String("28")) {
            biezacy->Kolejny = wartosc;
        } else if (z == QLatin1String("60F") || z == QLatin1String("60M")) {
            const auto s = CzytajSaldo(wartosc);
            if (!s) {
                // An unreadable balance refuses the file; the message quotes at most 40 characters
                // of it.
                w.Blad = QStringLiteral("Saldo otwarcia w linii %1 się nie czyta: „%2”.").arg(p.Linia).arg(wartosc.left(40));
                return w;
            }
            biezacy->Otwarcia = *s;
        } else if (z == QLatin1String("62F") || z == QLatin1String("62M")) {
            const auto s = CzytajSaldo(wartosc);
            if (!s) {
                w.Blad = QStringLiteral("Saldo zamknięcia w linii %1 się nie czyta: „%2”.").arg(p.Linia).arg(wartosc.left(40));
                return w;
            }
            biezacy->Zamkniecia = *s;
        } else if (z == QLatin1String("61")) {
            // Counted before reading, so the first :61: past the limit refuses the file.
            if (++operacji > kMaksymalnieOperacjiWyciagu) {
                w.Blad = KomunikatZaDuzoOperacji();
                return w;
            }
            TOperacjaWyciagu o;
            o.Linia = p.Linia;
            QString blad;
            // Any :61: that does not read refuses the whole file with its own message.
            if (!CzytajLinie61(p, o, blad)) {
                w.Blad = blad;
                return w;
            }
            biezacy->Operacje.append(o);
        } else if (z == QLatin1String("86")) {
            // Details of the operation before; a :86: after the closing balance speaks of the
            // whole statement and is left out.
            if (!biezacy->Operacje.isEmpty() && !biezacy->Zamkniecia.Jest) CzytajPole86(p, biezacy->Operacje.last());
        }
    }
    // The file is not MT940 when no statement has a number, an account or an operation, even if
    // balances were read.
    if (wyciagi.isEmpty() || std::none_of(wyciagi.cbegin(), wyciagi.cend(), [](const TWyciag& x) {
            return !x.Numer.isEmpty() || !x.Rachunek.isEmpty() || !x.Operacje.isEmpty();
        })) {
        w.Blad = QStringLiteral("To nie jest wyciąg MT940: w pliku nie ma pól :20:, :25: ani :61:.");
        return w;
    }

    for (const TWyciag& x : wyciagi) {
        // Statements holding nothing at all are skipped without a note.
        if (x.Numer.isEmpty() && x.Rachunek.isEmpty() && x.Operacje.isEmpty() && !x.Otwarcia.Jest && !x.Zamkniecia.Jest)
            continue;
        if (!x.Otwarcia.Jest || !x.Zamkniecia.Jest) {
            // With neither balance present, the note names the opening one.
            w.Uwagi << x.Nazwa() + QStringLiteral(" nie ma salda %1, więc nie został sprawdzony.")
                                       .arg(x.Otwarcia.Jest ? QStringLiteral("zamknięcia (:62F:)")
                                                            : QStringLiteral("otwarcia (:60F:)"));
        } else {
            qint64 suma = 0;
            // All operations count with their signs, reversals included. Opening 1000,00 with
            // -250,00 and +50,00 must close at 800,00.
            for (const TOperacjaWyciagu& o : x.Operacje) suma += NaGrosze(o.Kwota);
            if (x.Otwarcia.Grosze + suma != x.Zamkniecia.Grosze) {
                w.Blad = x.Nazwa() + QStringLiteral(" się nie zgadza: saldo otwarcia %1 i operacje na %2 dają %3, a "
                                                    "saldo zamknięcia to %4.  Plik jest uszkodzony; nic nie "
                                                    "zostało wczytane.")
                                         .arg(KwotaTekstem(x.Otwarcia.Grosze), KwotaTekstem(suma),
                                              KwotaTekstem(x.Otwarcia.Grosze + suma), KwotaTekstem(x.Zamkniecia.Grosze));
                // Operations and accounts already copied from earlier statements are cleared, so
                // the file is taken whole or not at all.
                w.Operacje.clear();
                w.Rachunki.clear();
                return w;
            }
        }
        if (!x.Rachunek.isEmpty() && !w.Rachunki.contains(x.Rachunek)) w.Rachunki << x.Rachunek;
        // The currency comes from the opening balance, or from the closing one when only that
        // exists; the account comes from :25:.
        const QString waluta = x.Otwarcia.Jest ? x.Otwarcia.Waluta : x.Zamkniecia.Waluta;
        for (TOperacjaWyciagu o : x.Operacje) {
            o.Rachunek = x.Rachunek;
            o.Waluta = waluta;
            w.Operacje.append(o);
        }
    }
    return w;
}

bool PrzypominaMt940(const QByteArray& poczatek) {
    // Only the first 8192 bytes are searched.
    const QByteArray t = poczatek.left(8192);
    // A tag counts only at the start of the text, after a line feed, or right after {4: with or
    // without CR LF.
    auto maPole = [&](const char* z) {
        const QByteArray znacznik(z);
        return t.startsWith(znacznik) || t.contains("\n" + znacznik) || t.contains("{4:\r\n" + znacznik) ||
               t.contains("{4:" + znacznik);
    };
    // :20: must be present together with one of :25:, :60F: or :61:.
    return maPole(":20:") && (maPole(":25:") || maPole(":60F:") || maPole(":61:"));
}
