/*
 * Reads an ISO 20022 camt.053 file into the operations, accounts, notes and error of a
 * TWyciagPliku in one streaming pass of QXmlStreamReader. Outside a statement only the names of
 * the open elements are kept, as a path. Each child of Document/BkToCstmrStmt/Stmt is read whole
 * into a small TWezel tree by CzytajWezel and handed to the reader for its kind: Id, Acct, Bal to
 * CzytajSaldo, Ntry to CzytajWpis. These fill one TStatement per Stmt. Most parse problems are
 * thrown as TBlad and become the result's error. Once the file is read, each statement with both
 * balances is checked in grosze, and one that does not add up refuses the whole file.
 */
#include "io/WyciagCamt.h"

#include "io/TekstWyciagu.h"

#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// An element kept for a while: a balance, an account, an entry.  Elements of a statement other
// than these are never stored, so memory follows the largest entry, not the file.
struct TWezel {
    // The element's local name, without a namespace prefix.
    QString Nazwa;
    // Every character run directly inside the element, joined. Whitespace between child elements
    // is included, so readers trim it.
    QString Tekst;
    QString Waluta;  // the Ccy attribute of an amount
    // Children in document order; the node owns them.
    std::vector<std::unique_ptr<TWezel>> Dzieci;

    // Only direct children are searched and the first with the name wins, so a repeated element is
    // reached only through Wszystkie.
    const TWezel* Dziecko(QStringView nazwa) const {
        for (const auto& d : Dzieci)
            if (d->Nazwa == nazwa) return d.get();
        return nullptr;
    }
    // The first element down a path of names ("Tp/CdOrPrtry/Cd"); null when absent.
    const TWezel* Po(QStringView sciezka) const {
        const TWezel* w = this;
        // Each step searches the direct children of the element found by the step before; one
        // missing name ends the walk.
        for (QStringView czesc : sciezka.split(QLatin1Char('/'))) {
            w = w->Dziecko(czesc);
            if (!w) return nullptr;
        }
        return w;
    }
    // An absent element and an element holding only whitespace both give an empty string, which
    // callers use as the cue to try another path.
    QString TekstPo(QStringView sciezka) const {
        const TWezel* w = Po(sciezka);
        return w ? w->Tekst.trimmed() : QString();
    }
    // All direct children with the name, in order; empty when there are none.
    QList<const TWezel*> Wszystkie(QStringView nazwa) const {
        QList<const TWezel*> l;
        for (const auto& d : Dzieci)
            if (d->Nazwa == nazwa) l << d.get();
        return l;
    }
};

// Nesting limit shared by the path of open elements and the trees read whole, so neither the
// recursion of CzytajWezel nor the path grows without end.
constexpr int kMaksymalnaGlebokosc = 64;
// Cap on one element's own text, whitespace included: 64 × 1024 = 65536 characters.
constexpr qsizetype kMaksymalnyTekst = 64 * 1024;
// A batch entry of a payroll or a card settlement has hundreds of transactions, a few dozen
// elements each.
constexpr qsizetype kMaksymalnieWezlowWpisu = 200'000;

// Carries the reason a file is refused from deep inside the reading to the single catch in
// CzytajCamt053, which adds the common prefix.
struct TBlad {
    QString Tresc;
};

// Reads the element the reader stands on (its StartElement just read) into a tree.
std::unique_ptr<TWezel> CzytajWezel(QXmlStreamReader& r, int glebokosc, qsizetype& wezlow) {
    // `glebokosc` is this element's depth. `wezlow` counts the elements read below the node the
    // caller started; it is passed by reference, so the limit holds for the whole tree, not per
    // branch.
    auto w = std::make_unique<TWezel>();
    w->Nazwa = r.name().toString();
    // Taken for every element; it stays empty where the attribute is absent.
    w->Waluta = r.attributes().value(QLatin1String("Ccy")).toString();
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (glebokosc + 1 > kMaksymalnaGlebokosc)
                throw TBlad{QStringLiteral("elementy są zagnieżdżone głębiej niż %1 poziomy").arg(kMaksymalnaGlebokosc)};
            if (++wezlow > kMaksymalnieWezlowWpisu)
                throw TBlad{QStringLiteral("wpis w linii %1 ma więcej niż %2 elementów").arg(r.lineNumber()).arg(kMaksymalnieWezlowWpisu)};
            // The recursive call returns once the child's EndElement is read, so this loop resumes
            // inside this element.
            w->Dzieci.push_back(CzytajWezel(r, glebokosc + 1, wezlow));
            break;
        case QXmlStreamReader::Characters:
            // Checked before appending, so a text reaching the cap exactly is kept and one
            // character more refuses the file.
            if (w->Tekst.size() + r.text().size() > kMaksymalnyTekst)
                throw TBlad{QStringLiteral("element %1 w linii %2 jest dłuższy niż 64 kB").arg(w->Nazwa).arg(r.lineNumber())};
            w->Tekst += r.text();
            break;
        // The first EndElement seen at this level is this element's own, because each child's end
        // is consumed by its own call.
        case QXmlStreamReader::EndElement: return w;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw TBlad{QStringLiteral("nieznana encja &%1;").arg(r.name())};
        default: break;
        }
    }
    // Reached only when the reader stops before the end tag, on an error or at the end of input.
    // The partial tree is returned, and the caller's loop then finds atEnd and reports the error
    // through hasError.
    return w;
}

// "2025-02-01" or "2025-02-01T10:15:00+01:00": the date part.
QDate DataZ(const TWezel* w) {
    // An absent element gives an invalid QDate, which callers test with isValid.
    if (!w) return {};
    QString t = w->TekstPo(u"Dt");
    // The time and zone are dropped, not converted: "2025-02-01T23:30:00-05:00" still gives 1
    // February.
    if (t.isEmpty()) t = w->TekstPo(u"DtTm").left(10);
    return QDate::fromString(t, Qt::ISODate);
}

// Rounds to whole grosze so that sums and balances are compared as integers: 12.5 gives 1250, and
// -0.1 × 100, not exactly -10 as a double, still gives -10.
qint64 NaGrosze(double kwota) { return std::llround(kwota * 100.0); }

QString KwotaTekstem(qint64 grosze) {
    // For messages only: 123456 gives "1234,56" and -5 gives "-0,05".
    return QString::number(static_cast<double>(grosze) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The account's IBAN, or the other identification a bank gives.
QString Rachunek(const TWezel* acct) {
    if (!acct) return {};
    // When both paths are empty the account has no name, and the caller keeps an empty string.
    const QString iban = acct->TekstPo(u"Id/IBAN");
    return !iban.isEmpty() ? iban : acct->TekstPo(u"Id/Othr/Id");
}

// A party's name: "Nm" in the versions up to .001.07, "Pty/Nm" from .001.08.
QString Nazwa(const TWezel* strona) {
    if (!strona) return {};
    const QString nm = strona->TekstPo(u"Nm");
    return !nm.isEmpty() ? nm : strona->TekstPo(u"Pty/Nm");
}

struct TKwota {
    bool Jest = false;
    double Wartosc = 0.0;  // signed
    QString Waluta;
};

// An amount element and the indicator beside it; `znakDomyslny` when the indicator is missing.
TKwota CzytajKwote(const TWezel* amt, const QString& indykator, int znakDomyslny) {
    TKwota k;
    // Jest stays false when the element is absent or its text does not read as an amount; Wartosc
    // is then 0, so callers must test Jest.
    if (!amt) return k;
    double v = 0.0;
    if (!CzytajKwoteProsta(amt->Tekst.trimmed(), v)) return k;
    int znak = znakDomyslny;
    // Only the exact codes DBIT and CRDT override the default sign; any other or empty indicator
    // keeps `znakDomyslny`.
    if (indykator == QLatin1String("DBIT")) znak = -1;
    else if (indykator == QLatin1String("CRDT")) znak = 1;
    k.Jest = true;
    k.Wartosc = znak * v;
    // The currency is the amount's own Ccy attribute, which may be empty.
    k.Waluta = amt->Waluta;
    return k;
}

// What one Stmt gathers while it is read. The balances are in grosze and mean something only when
// their Ma flag is set.
struct TStatement {
    QString Id;
    QString Rachunek;
    QString Waluta;
    int Linia = 0;
    bool MaOtwarcie = false, MaZamkniecie = false;
    qint64 Otwarcie = 0, Zamkniecie = 0;
    QList<TOperacjaWyciagu> Operacje;

    // Label for notes and errors: the Id or a fallback, the account when known, and the line of
    // the Stmt tag.
    QString Nazwa() const {
        QString s = QStringLiteral("Wyciąg ") + (Id.isEmpty() ? QStringLiteral("bez identyfikatora") : Id);
        if (!Rachunek.isEmpty()) s += QStringLiteral(" rachunku ") + Rachunek;
        return s + QStringLiteral(" z linii %1").arg(Linia);
    }
};

void CzytajSaldo(const TWezel& bal, TStatement& s) {
    QString kod = bal.TekstPo(u"Tp/CdOrPrtry/Cd");
    // Without an indicator a balance counts as positive. A balance whose amount does not read is
    // skipped whole, and so is one with a code other than the three below.
    const TKwota k = CzytajKwote(bal.Dziecko(u"Amt"), bal.TekstPo(u"CdtDbtInd"), 1);
    if (!k.Jest) return;
    // The opening balance is OPBD, or the previous statement's closing (PRCD) when the bank
    // gives only that.
    if (kod == QLatin1String("OPBD") || (kod == QLatin1String("PRCD") && !s.MaOtwarcie)) {
        // An OPBD met after a PRCD replaces it, a later OPBD replaces an earlier one, and a PRCD
        // after any opening balance is ignored.
        s.MaOtwarcie = true;
        s.Otwarcie = NaGrosze(k.Wartosc);
    } else if (kod == QLatin1String("CLBD")) {
        // A second CLBD replaces the first.
        s.MaZamkniecie = true;
        s.Zamkniecie = NaGrosze(k.Wartosc);
    }
}

// One entry: one operation, or one per transaction of a batch.
void CzytajWpis(const TWezel& ntry, int linia, TStatement& s, QStringList& uwagi) {
    // A negative entry amount makes znakWpisu -1. That sign is later given to batch parts without
    // their own indicator, and it picks the counterparty side when the entry is taken whole.
    const TKwota kwotaWpisu = CzytajKwote(ntry.Dziecko(u"Amt"), ntry.TekstPo(u"CdtDbtInd"), 1);
    const int znakWpisu = kwotaWpisu.Jest && kwotaWpisu.Wartosc < 0 ? -1 : 1;
    QString status = ntry.TekstPo(u"Sts");
    // One layout puts the code straight in Sts, another in Sts/Cd. In the second, Sts's own text
    // is only whitespace and trims to empty, so the second lookup runs.
    if (status.isEmpty()) status = ntry.TekstPo(u"Sts/Cd");
    const QString rvsl = ntry.TekstPo(u"RvslInd");

    // What every operation of the entry shares; each operation made below starts as a copy of it.
    TOperacjaWyciagu wzor;
    wzor.Linia = linia;
    wzor.Data = DataZ(ntry.Dziecko(u"BookgDt"));
    wzor.DataWaluty = DataZ(ntry.Dziecko(u"ValDt"));
    // Without a booking date the value date stands in; both may stay invalid.
    if (!wzor.Data.isValid()) wzor.Data = wzor.DataWaluty;
    // PDNG and INFO entries are kept but marked pending, and the balance check leaves them out.
    wzor.Oczekujaca = status == QLatin1String("PDNG") || status == QLatin1String("INFO");
    // Any other value, absence included, means no reversal.
    wzor.Storno = rvsl == QLatin1String("true") || rvsl == QLatin1String("1");
    wzor.Referencja = ntry.TekstPo(u"AcctSvcrRef");
    wzor.Rachunek = s.Rachunek;
    const QString infoWpisu = ntry.TekstPo(u"AddtlNtryInf");

    QList<const TWezel*> transakcje;
    // TxDtls from every NtryDtls are gathered into one list, so transactions spread over several
    // NtryDtls still form one batch.
    for (const TWezel* d : ntry.Wszystkie(u"NtryDtls")) transakcje << d->Wszystkie(u"TxDtls");

    // Fills the counterparty, the description and the reference from a transaction; with a null
    // one, only the entry's AddtlNtryInf can give a description. Remittance lines come first, then
    // AddtlTxInf, then the entry's text, each used only when the ones before gave nothing.
    auto uzupelnij = [&](TOperacjaWyciagu& o, const TWezel* tx, bool uznanie) {
        if (tx) {
            const TWezel* strony = tx->Dziecko(u"RltdPties");
            if (strony) {
                // The other party: who paid, for money in; who was paid, for money out.
                const QString kto = uznanie ? QStringLiteral("Dbtr") : QStringLiteral("Cdtr");
                o.Kontrahent = Nazwa(strony->Dziecko(kto));
                o.RachunekKontrahenta = Rachunek(strony->Dziecko(kto + QStringLiteral("Acct")));
            }
            if (const TWezel* rmt = tx->Dziecko(u"RmtInf"))
                for (const TWezel* u : rmt->Wszystkie(u"Ustrd"))
                    if (!u->Tekst.trimmed().isEmpty()) o.Opis << u->Tekst.trimmed();
            if (o.Opis.isEmpty() && !tx->TekstPo(u"AddtlTxInf").isEmpty()) o.Opis << tx->TekstPo(u"AddtlTxInf");
            const QString ref = tx->TekstPo(u"Refs/AcctSvcrRef");
            // A transaction's own bank reference replaces the entry's, including any part number
            // appended to it.
            if (!ref.isEmpty()) o.Referencja = ref;
        }
        if (o.Opis.isEmpty() && !infoWpisu.isEmpty()) o.Opis << infoWpisu;
    };

    // No transaction, or one, gives a single operation. transakcje.value(0) is null when the list
    // is empty, so then only entry details are used.
    if (transakcje.size() <= 1) {
        TOperacjaWyciagu o = wzor;
        o.MaKwote = kwotaWpisu.Jest;
        o.Kwota = kwotaWpisu.Wartosc;
        // An amount without Ccy leaves the currency empty; only a missing amount falls back to the
        // account currency.
        o.Waluta = kwotaWpisu.Jest ? kwotaWpisu.Waluta : s.Waluta;
        uzupelnij(o, transakcje.value(0), znakWpisu > 0);
        s.Operacje << o;
        return;
    }
    // A batch: each transaction with its own amount, which together must make the entry's.
    QList<TOperacjaWyciagu> czesci;
    qint64 suma = 0;
    bool wszystkieKwoty = true;
    for (qsizetype i = 0; i < transakcje.size(); ++i) {
        const TWezel* tx = transakcje[i];
        const TWezel* amt = tx->Dziecko(u"Amt");
        // A transaction without a direct Amt takes its amount from AmtDtls/TxAmt/Amt.
        if (!amt) amt = tx->Po(u"AmtDtls/TxAmt/Amt");
        // A part without its own indicator takes the entry's sign. In a debit entry of -100,00
        // with parts 60,00 and 40,00 and no indicators, the parts become -60,00 and -40,00.
        const TKwota k = CzytajKwote(amt, tx->TekstPo(u"CdtDbtInd"), znakWpisu);
        if (!k.Jest) {
            wszystkieKwoty = false;
            // One part without a readable amount stops the split, and the entry is taken whole
            // below.
            break;
        }
        TOperacjaWyciagu o = wzor;
        o.MaKwote = true;
        o.Kwota = k.Wartosc;
        o.Waluta = k.Waluta.isEmpty() ? kwotaWpisu.Waluta : k.Waluta;
        // Parts of one entry share its reference unless they carry their own; the part's number
        // keeps them apart.
        if (!o.Referencja.isEmpty()) o.Referencja += QStringLiteral("/%1").arg(i + 1);
        // The counterparty side follows the part's own sign, so a positive part inside a debit
        // batch takes its Dbtr.
        uzupelnij(o, tx, k.Wartosc >= 0);
        // In the example above, -6000 and -4000 grosze sum to -10000, matching the entry's -100,00
        // exactly despite floating-point amounts.
        suma += NaGrosze(k.Wartosc);
        czesci << o;
    }
    // An entry without its own amount is never split either, since there is nothing to match the
    // parts against.
    if (!wszystkieKwoty || !kwotaWpisu.Jest || suma != NaGrosze(kwotaWpisu.Wartosc)) {
        // The parts do not make the entry: the entry is taken whole, as the bank booked it.
        uwagi << QStringLiteral("Wpis zbiorczy z linii %1: kwoty jego %2 transakcji nie dają kwoty wpisu; wczytany "
                                "jako jedna operacja.")
                     .arg(linia)
                     .arg(transakcje.size());
        TOperacjaWyciagu o = wzor;
        o.MaKwote = kwotaWpisu.Jest;
        o.Kwota = kwotaWpisu.Wartosc;
        // Here the currency is the entry amount's only, with no fallback to the account currency.
        o.Waluta = kwotaWpisu.Waluta;
        uzupelnij(o, nullptr, znakWpisu > 0);
        s.Operacje << o;
        return;
    }
    // Parts are added in transaction order, all under the entry's line.
    s.Operacje << czesci;
}

}  // namespace

TWyciagPliku CzytajCamt053(const QByteArray& bajty) {
    TWyciagPliku w;
    w.Format = TFormatWyciagu::Camt053;
    if (bajty.size() > kMaksymalnyRozmiarWyciagu) {
        w.Blad = KomunikatZaDuzyWyciag(bajty.size());
        return w;
    }
    QXmlStreamReader r(bajty);
    QList<TStatement> wyciagi;
    // Names of the open elements not read whole, root first; inside a statement it is [Document,
    // BkToCstmrStmt, Stmt].
    QStringList sciezka;
    bool jestDokument = false;
    // Operations of all statements together, checked against the file's limit after each entry.
    qsizetype operacji = 0;
    try {
        while (!r.atEnd()) {
            switch (r.readNext()) {
            case QXmlStreamReader::DTD:
                // A statement needs none; it is where entity bombs and outside fetches hide.
                throw TBlad{QStringLiteral("plik zawiera deklarację typu dokumentu (DOCTYPE)")};
            case QXmlStreamReader::EntityReference:
                throw TBlad{QStringLiteral("nieznana encja &%1;").arg(r.name())};
            case QXmlStreamReader::StartElement: {
                const QString nazwa = r.name().toString();
                // The first start element is the root. It must be Document in a namespace starting
                // with the camt.053.001. prefix, or the file is refused.
                if (sciezka.isEmpty()) {
                    const QString ns = r.namespaceUri().toString();
                    static const QString kPrzestrzen = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:camt.053.001.");
                    if (nazwa != QLatin1String("Document") || !ns.startsWith(kPrzestrzen))
                        throw TBlad{QStringLiteral("to nie jest wyciąg camt.053 (element główny %1, przestrzeń nazw „%2”)")
                                        .arg(nazwa, ns.left(80))};
                    bool ok = false;
                    // The version is the namespace's tail as a number: a namespace ending in ".08"
                    // gives 8. A tail outside 2 to 8, or not a number, only adds a note, and the
                    // same code reads the file.
                    const int wersja = QStringView(ns).sliced(kPrzestrzen.size()).toInt(&ok);
                    if (!ok || wersja < 2 || wersja > 8)
                        w.Uwagi << QStringLiteral("Wersja camt.053.001.%1 nie jest znana; plik wczytano jak wersję 08.")
                                       .arg(QStringView(ns).sliced(kPrzestrzen.size()).left(8));
                    // Set only after the root passes, so a document without elements ends in the
                    // not-camt error below.
                    jestDokument = true;
                }
                if (sciezka.size() + 1 > kMaksymalnaGlebokosc)
                    throw TBlad{QStringLiteral("elementy są zagnieżdżone głębiej niż %1 poziomy").arg(kMaksymalnaGlebokosc)};
                // sciezka[0] is always Document, checked at the root, so only BkToCstmrStmt is
                // compared.
                const bool wWyciagu = sciezka.size() == 2 && sciezka[1] == QLatin1String("BkToCstmrStmt");
                if (wWyciagu && nazwa == QLatin1String("Stmt")) {
                    // Each Stmt opens a new TStatement. Stmt itself goes on the path so that its
                    // children are recognised below.
                    wyciagi.append(TStatement());
                    wyciagi.last().Linia = static_cast<int>(r.lineNumber());
                    sciezka << nazwa;
                    break;
                }
                // Every direct child of Stmt is read whole into a tree kept only while this block
                // runs; children of other names are read and dropped.
                if (sciezka.size() == 3 && sciezka[2] == QLatin1String("Stmt") &&
                    sciezka[1] == QLatin1String("BkToCstmrStmt")) {
                    // A statement exists here, because Stmt enters the path only together with a
                    // new TStatement, so last() is that Stmt's.
                    TStatement& s = wyciagi.last();
                    const int linia = static_cast<int>(r.lineNumber());
                    // The element limit counts the descendants of this one child and restarts for
                    // the next.
                    qsizetype wezlow = 0;
                    // Must run straight after the StartElement, since CzytajWezel takes the name
                    // and attributes from the reader's current token.
                    const auto wezel = CzytajWezel(r, sciezka.size() + 1, wezlow);
                    if (nazwa == QLatin1String("Id")) {
                        s.Id = wezel->Tekst.trimmed();
                    } else if (nazwa == QLatin1String("Acct")) {
                        s.Rachunek = Rachunek(wezel.get());
                        // The account currency later fills single operations whose entry has no
                        // amount.
                        s.Waluta = wezel->TekstPo(u"Ccy");
                    } else if (nazwa == QLatin1String("Bal")) {
                        CzytajSaldo(*wezel, s);
                    } else if (nazwa == QLatin1String("Ntry")) {
                        const qsizetype przed = s.Operacje.size();
                        CzytajWpis(*wezel, linia, s, w.Uwagi);
                        // Counted by the growth of the operation list, so a batch entry counts
                        // each of its parts.
                        operacji += s.Operacje.size() - przed;
                        if (operacji > kMaksymalnieOperacjiWyciagu) {
                            // Returned with the notes gathered so far and no operations, which
                            // reach the result only after the whole file is read.
                            w.Blad = KomunikatZaDuzoOperacji();
                            return w;
                        }
                    }
                    break;  // the whole element was read, its end included
                }
                // Elements outside statements go on the path and their contents are walked token
                // by token; nothing of them is stored.
                sciezka << nazwa;
                break;
            }
            case QXmlStreamReader::EndElement:
                // The EndElement of an element read whole never reaches here, so the pops pair
                // with the pushes above.
                if (!sciezka.isEmpty()) sciezka.removeLast();
                break;
            default: break;
            }
        }
        if (r.hasError()) {
            // A file cut short gets its own message; other reader errors carry the reader's text
            // and position.
            if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                throw TBlad{QStringLiteral("plik jest niekompletny")};
            throw TBlad{r.errorString() + QStringLiteral(" (linia %1, kolumna %2)").arg(r.lineNumber()).arg(r.columnNumber())};
        }
        if (!jestDokument) throw TBlad{QStringLiteral("to nie jest wyciąg camt.053")};
        // A valid camt.053 document with no BkToCstmrStmt/Stmt is refused too.
        if (wyciagi.isEmpty()) throw TBlad{QStringLiteral("w pliku nie ma żadnego wyciągu (BkToCstmrStmt/Stmt)")};
    } catch (const TBlad& b) {
        // Every TBlad ends here with the common prefix, and the result has no operations.
        w.Blad = QStringLiteral("Nie można wczytać pliku camt.053: ") + b.Tresc + QLatin1Char('.');
        return w;
    }

    // Statements are checked and copied in file order. If a later one fails, operations already
    // copied from earlier ones are cleared, so the file is taken whole or not at all.
    for (const TStatement& s : wyciagi) {
        if (s.MaOtwarcie && s.MaZamkniecie) {
            qint64 suma = 0;
            for (const TOperacjaWyciagu& o : s.Operacje)
                if (!o.Oczekujaca) suma += NaGrosze(o.Kwota);
            if (s.Otwarcie + suma != s.Zamkniecie) {
                w.Blad = s.Nazwa() + QStringLiteral(" się nie zgadza: saldo otwarcia %1 i zaksięgowane operacje na %2 "
                                                    "dają %3, a saldo zamknięcia to %4.  Plik jest uszkodzony; nic "
                                                    "nie zostało wczytane.")
                                         .arg(KwotaTekstem(s.Otwarcie), KwotaTekstem(suma), KwotaTekstem(s.Otwarcie + suma),
                                              KwotaTekstem(s.Zamkniecie));
                w.Operacje.clear();
                w.Rachunki.clear();
                return w;
            }
        } else {
            // A statement without both balances is taken unchecked, with a note.
            w.Uwagi << s.Nazwa() + QStringLiteral(" nie ma salda otwarcia i zamknięcia (OPBD, CLBD), więc nie został sprawdzony.");
        }
        // Each account is listed once, in order of first appearance.
        if (!s.Rachunek.isEmpty() && !w.Rachunki.contains(s.Rachunek)) w.Rachunki << s.Rachunek;
        w.Operacje << s.Operacje;
    }
    return w;
}

bool PrzypominaCamt053(const QByteArray& poczatek) {
    // Only the first 8192 bytes are searched. Either the namespace prefix or the statement
    // element's name is enough, so a match is a hint for choosing a reader, not a check.
    const QByteArray t = poczatek.left(8192);
    return t.contains("camt.053.001.") || t.contains("BkToCstmrStmt");
}
