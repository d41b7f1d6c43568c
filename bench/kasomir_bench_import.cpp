// Measures the bank-statement import on a large file: a statement of N operations in the mBank
// layout (windows-1250, a preamble, two accounts) read and previewed (layout recognised, amounts
// and dates read, categories proposed from the household's past, duplicates looked for), and the
// import of every checked row with the savings update, saved in one transaction and reloaded.
// Each repetition works on a fresh copy of the data file.  With --format the same operations are
// written as one statement of MT940, camt.053, QIF or OFX and go through that format's reader.
//
//   kasomir-bench-import FILE [--repeat N] [--operations N] [--target MS] [--target-preview MS]
//                        [--target-import MS] [--format csv|mt940|camt|qif|ofx]
// With KASOMIR_BENCH_SZCZEGOLY set, the steps of the preview are timed on the error stream.

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/CzytnikCSV.h"
#include "io/FormatyWyciagow.h"
#include "io/ImportWyciagu.h"
#include "util/Dialogi.h"
#include "util/Rejestr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Zegarek = std::chrono::steady_clock;

// Takes the vector by value, so sorting leaves the caller's samples in run order. An even count
// averages the two middle values, e.g. {1, 3, 5, 7} gives (3 + 5) / 2 = 4. Each caller here passes
// one sample per repetition, and there is always at least one.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double Ms(Zegarek::time_point od) { return std::chrono::duration<double, std::milli>(Zegarek::now() - od).count(); }

// Prints one Markdown table row: the measured median, the target, and their ratio. For example,
// 250 ms against a 1000 ms target prints 0.25x. A target of zero or less prints a ratio of 0
// instead of dividing.
void Wiersz(const char* nazwa, double program, double cel) {
    std::printf("| %-44s | %10.2f ms | %10.2f ms | %6.2fx |\n", nazwa, program, cel, cel > 0 ? program / cel : 0.0);
}

// A statement as mBank writes it: merchants a household meets, amounts from a few złoty to a
// salary, two accounts, the dates of one year.
QByteArray Wyciag(int operacji) {
    // The merchants for expense rows, picked by bits 12 and up of each draw. The fifth entry holds
    // quotes, so the quote doubling below gets exercised.
    const char* sklepy[] = {"ZAKUP PRZY UŻYCIU KARTY BIEDRONKA 3321 WARSZAWA", "LIDL GRÓJECKA WARSZAWA",
                            "ORLEN STACJA NR 412 PIASECZNO", "ŻABKA Z4521 K.1 WARSZAWA", "ROSSMANN 112 WARSZAWA",
                            "APTEKA POD ORŁEM", "KAUFLAND PIASECZNO", "PRZELEW \"Spółdzielnia Lipowa\"; CZYNSZ",
                            "EMPIK GALERIA MOKOTÓW", "SHELL 2231 RASZYN"};
    // The bank preamble, a blank line, the list title and the column header, with CRLF endings.
    // The reader has to skip the preamble to find the header.
    QString t = QStringLiteral("mBank S.A. Bankowość Detaliczna;\r\n#Klient;\r\nJAN KOWALSKI;\r\n\r\nLista operacji;\r\n\r\n"
                               "#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\r\n");
    // The seed is fixed, so every run writes the same statement. Operacje uses the same seed and
    // step, so the other formats get the same dates, amounts and income rows. Only Operacje
    // reorders them by date.
    unsigned x = 12345;
    for (int i = 0; i < operacji; ++i) {
        // A linear congruential step. Unsigned arithmetic wraps modulo 2^32, which is defined
        // behaviour.
        x = x * 1103515245u + 12345u;
        // The offset runs from 0 to 364. In the leap year 2024 this covers 1 January to 30
        // December.
        const int dzien = static_cast<int>((x >> 8) % 365);
        const QDate d = QDate(2024, 1, 1).addDays(dzien);
        // About one draw in twenty becomes an income row.
        const bool wplyw = (x >> 4) % 20 == 0;
        // Income runs from 300000 to 799999 grosze (3000.00–7999.99 zł). Expenses run from 199 to
        // 40198 grosze (1.99–401.98 zł).
        const int grosze = wplyw ? 300000 + static_cast<int>((x >> 3) % 500000) : 199 + static_cast<int>((x >> 5) % 40000);
        // Writes Polish notation with a comma and two zero-padded digits. For example, an expense
        // of 1205 grosze becomes "-12,05".
        const QString kwota = (wplyw ? QString() : QStringLiteral("-")) + QString::number(grosze / 100) +
                              QLatin1Char(',') + QStringLiteral("%1").arg(grosze % 100, 2, 10, QLatin1Char('0'));
        const QString opis = wplyw ? QStringLiteral("PRZELEW PRZYCHODZĄCY WYNAGRODZENIE")
                                   : QString::fromUtf8(sklepy[(x >> 12) % std::size(sklepy)]);
        // About one row in four goes to the second account, so the preview sees two accounts.
        const QString rachunek = (x >> 16) % 4 == 0 ? QStringLiteral("Karta kredytowa 4455") : QStringLiteral("eKonto 3001");
        // The description is quoted, with inner quotes doubled: PRZELEW "Spółdzielnia Lipowa"
        // becomes "PRZELEW ""Spółdzielnia Lipowa""; CZYNSZ". The category is always "Inne" and the
        // balance column is always "1 000,00 PLN".
        t += d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(";\"") + QString(opis).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
             QStringLiteral("\";") + rachunek + QStringLiteral(";Inne;") + kwota + QStringLiteral(" PLN;1 000,00 PLN;\r\n");
    }
    // Encoded as windows-1250, as the header comment describes, so the reader also has to deal
    // with the code page.
    return NaStronaKodowa1250(t);
}

// The same kind of operations for the other formats: one account, the dates of one year.
struct TOperacja {
    QDate data;
    long long grosze;  // signed
    QString opis;
};

// Same draws as Wyciag. Expenses are stored as negative grosze, and the descriptions are shorter,
// without the card-purchase prefix or quotes.
std::vector<TOperacja> Operacje(int operacji) {
    const char* sklepy[] = {"BIEDRONKA 3321 WARSZAWA", "LIDL GRÓJECKA WARSZAWA", "ORLEN STACJA NR 412 PIASECZNO",
                            "ŻABKA Z4521 K.1 WARSZAWA", "ROSSMANN 112 WARSZAWA", "APTEKA POD ORŁEM",
                            "KAUFLAND PIASECZNO", "SPÓŁDZIELNIA LIPOWA CZYNSZ", "EMPIK GALERIA MOKOTÓW", "SHELL 2231 RASZYN"};
    std::vector<TOperacja> w;
    unsigned x = 12345;
    for (int i = 0; i < operacji; ++i) {
        x = x * 1103515245u + 12345u;
        const bool wplyw = (x >> 4) % 20 == 0;
        const long long grosze = wplyw ? 300000 + (x >> 3) % 500000 : -(199 + static_cast<long long>((x >> 5) % 40000));
        w.push_back({QDate(2024, 1, 1).addDays(static_cast<int>((x >> 8) % 365)), grosze,
                     wplyw ? QStringLiteral("WYNAGRODZENIE") : QString::fromUtf8(sklepy[(x >> 12) % std::size(sklepy)])});
    }
    // Statements list their operations by date.
    std::stable_sort(w.begin(), w.end(), [](const TOperacja& a, const TOperacja& b) { return a.data < b.data; });
    return w;
}

// Writes the absolute value only. The caller marks the sign, because each format does so
// differently: D/C in MT940, CdtDbtInd in camt, a minus sign in QIF and OFX. For example,
// Kwota(-1205, '.') gives "12.05".
QString Kwota(long long grosze, QChar przecinek) {
    const long long g = grosze < 0 ? -grosze : grosze;
    return QString::number(g / 100) + przecinek + QStringLiteral("%1").arg(g % 100, 2, 10, QLatin1Char('0'));
}

// Any format other than mt940, camt or qif falls through to OFX.
QByteArray WyciagWFormacie(const QString& format, int operacji) {
    const std::vector<TOperacja> op = Operacje(operacji);
    // The opening balance is 1000.00 zł. The closing balance adds every operation to it, so it
    // agrees with the rows. If the sum goes negative, it is written as a debit or with a minus
    // sign.
    long long saldo = 100000, koniec = saldo;
    for (const TOperacja& o : op) koniec += o.grosze;
    QString t;
    if (format == QLatin1String("mt940")) {
        // Reference, account, statement number, then an opening balance marked as credit.
        t = QStringLiteral(":20:BENCH1\r\n:25:/PL61109010140000071211403001\r\n:28C:00001/001\r\n:60F:C231231PLN") +
            Kwota(saldo, QLatin1Char(',')) + QStringLiteral("\r\n");
        // Each :61: line carries the value date (yyMMdd) and the entry date (MMdd), the D/C mark
        // and the amount. The following :86: line holds the description.
        for (const TOperacja& o : op)
            t += QStringLiteral(":61:") + o.data.toString(QStringLiteral("yyMMddMMdd")) +
                 (o.grosze < 0 ? QStringLiteral("D") : QStringLiteral("C")) + Kwota(o.grosze, QLatin1Char(',')) +
                 QStringLiteral("NTRFNONREF\r\n:86:~00ZAKUP~20") + o.opis + QStringLiteral("\r\n");
        // The closing balance carries its own D/C mark. The lone "-" line ends the message.
        t += QStringLiteral(":62F:") + (koniec < 0 ? QStringLiteral("D") : QStringLiteral("C")) + QStringLiteral("241231PLN") +
             Kwota(koniec, QLatin1Char(',')) + QStringLiteral("\r\n-\r\n");
    } else if (format == QLatin1String("camt")) {
        // Builds one balance element. The credit/debit indicator is taken from the sign of g,
        // while the amount is written unsigned.
        auto bal = [](const char* kod, long long g, const char* dzien) {
            return QStringLiteral("<Bal><Tp><CdOrPrtry><Cd>%1</Cd></CdOrPrtry></Tp><Amt Ccy=\"PLN\">%2</Amt><CdtDbtInd>%3</CdtDbtInd>"
                                  "<Dt><Dt>%4</Dt></Dt></Bal>\n")
                .arg(QLatin1String(kod), Kwota(g, QLatin1Char('.')), g < 0 ? QStringLiteral("DBIT") : QStringLiteral("CRDT"),
                     QLatin1String(dzien));
        };
        // Message and statement headers, then the opening balance (OPBD) and the closing balance
        // (CLBD).
        t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
                           "camt.053.001.08\"><BkToCstmrStmt><GrpHdr><MsgId>B</MsgId><CreDtTm>2025-01-01T06:00:00</CreDtTm>"
                           "</GrpHdr><Stmt><Id>B-1</Id><Acct><Id><IBAN>PL61109010140000071211403001</IBAN></Id></Acct>\n") +
            bal("OPBD", saldo, "2024-01-01") + bal("CLBD", koniec, "2024-12-31");
        // Numbers the entries R1, R2, … for AcctSvcrRef. The number goes in its own .arg call,
        // which fills the lowest marker left (%4), before the description fills %5.
        int n = 0;
        for (const TOperacja& o : op)
            t += QStringLiteral("<Ntry><Amt Ccy=\"PLN\">%1</Amt><CdtDbtInd>%2</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts><BookgDt><Dt>%3"
                                "</Dt></BookgDt><AcctSvcrRef>R%4</AcctSvcrRef><NtryDtls><TxDtls><RmtInf><Ustrd>%5</Ustrd></RmtInf>"
                                "</TxDtls></NtryDtls></Ntry>\n")
                     .arg(Kwota(o.grosze, QLatin1Char('.')), o.grosze < 0 ? QStringLiteral("DBIT") : QStringLiteral("CRDT"),
                          o.data.toString(Qt::ISODate))
                     .arg(++n)
                     .arg(o.opis);
        t += QStringLiteral("</Stmt></BkToCstmrStmt></Document>\n");
    } else if (format == QLatin1String("qif")) {
        // Each QIF record has a D date, a signed T amount and a P payee, and ends with "^".
        t = QStringLiteral("!Type:Bank\n");
        for (const TOperacja& o : op)
            t += QStringLiteral("D") + o.data.toString(Qt::ISODate) + QStringLiteral("\nT") + (o.grosze < 0 ? QStringLiteral("-") : QString()) +
                 Kwota(o.grosze, QLatin1Char('.')) + QStringLiteral("\nP") + o.opis + QStringLiteral("\n^\n");
    } else {
        // An OFX 2 XML header, then the account block and the date range of the year.
        t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\" SECURITY=\"NONE\" "
                           "OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STMTRS>"
                           "<CURDEF>PLN</CURDEF><BANKACCTFROM><BANKID>1</BANKID><ACCTID>PL61109010140000071211403001</ACCTID>"
                           "<ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM><BANKTRANLIST><DTSTART>20240101</DTSTART><DTEND>20241231</DTEND>\n");
        // Numbers the transactions F1, F2, … for FITID, chained the same way as in camt.
        int n = 0;
        for (const TOperacja& o : op)
            t += QStringLiteral("<STMTTRN><TRNTYPE>%1</TRNTYPE><DTPOSTED>%2</DTPOSTED><TRNAMT>%3</TRNAMT><FITID>F%4</FITID>"
                                "<NAME>%5</NAME></STMTTRN>\n")
                     .arg(o.grosze < 0 ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"), o.data.toString(QStringLiteral("yyyyMMdd")),
                          (o.grosze < 0 ? QStringLiteral("-") : QString()) + Kwota(o.grosze, QLatin1Char('.')))
                     .arg(++n)
                     .arg(o.opis);
        // The ledger balance is the signed closing balance.
        t += QStringLiteral("</BANKTRANLIST><LEDGERBAL><BALAMT>%1</BALAMT><DTASOF>20241231</DTASOF></LEDGERBAL></STMTRS>"
                            "</STMTTRNRS></BANKMSGSRSV1></OFX>\n")
                 .arg((koniec < 0 ? QStringLiteral("-") : QString()) + Kwota(koniec, QLatin1Char('.')));
    }
    // UTF-8, matching the encoding declared by the XML formats.
    return t.toUtf8();
}

// Prints each message box to the error stream and answers with its default button. Every file
// choice returns an empty string, so a run never waits for a user.
class TCicheDialogi final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override {
        std::fprintf(stderr, "box: %s\n", qUtf8Printable(k.tekst));
        return k.domyslny;
    }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir tmp;
    // Points the configuration directory into the temporary directory before the application
    // object is made. Settings are then read and written there and removed with it.
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication app(argc, argv);
    TCicheDialogi dialogi;
    // The dialog object lives until main returns, so it outlives every import that may show a box.
    UstawDialogi(&dialogi);

    QString zrodlo, format = QStringLiteral("csv");
    int powtorzen = 5, operacji = 10000;
    double cel = 1000.0;
    // The preview's and the import's targets, --target's unless given.
    double celPodgladu = -1.0, celImportu = -1.0;
    // Options are matched exactly. Anything else, including an option given last without its
    // value, becomes the data file, and the last such argument wins. A repeat or operation count
    // that is zero or not a number becomes 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--operations") == 0 && i + 1 < argc) operacji = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc) cel = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-preview") == 0 && i + 1 < argc) celPodgladu = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--target-import") == 0 && i + 1 < argc) celImportu = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--format") == 0 && i + 1 < argc) format = QString::fromLatin1(argv[++i]);
        else zrodlo = QString::fromLocal8Bit(argv[i]);
    }
    if (zrodlo.isEmpty()) {
        std::fprintf(stderr, "usage: kasomir-bench-import FILE [--repeat N] [--operations N] [--target MS] [--target-import MS]\n");
        return 2;
    }
    // The statement is written once and reused by every repetition. It is named .csv whatever its
    // format. Only the data file is copied fresh each time.
    const QString plikWyciagu = tmp.filePath(QStringLiteral("wyciag.csv"));
    {
        QFile f(plikWyciagu);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(format == QLatin1String("csv") ? Wyciag(operacji) : WyciagWFormacie(format, operacji)) < 0)
            return 1;
    }
    // The preview target falls back to --target here. The import target falls back when it is
    // printed.
    if (celPodgladu <= 0.0) celPodgladu = cel;

    std::vector<double> podglad, import;
    int zaimportowano = 0;
    for (int r = 0; r < powtorzen; ++r) {
        const QString plik = tmp.filePath(QStringLiteral("bench-%1.dat").arg(r));
        // QFile::copy refuses an existing target. Each repetition uses its own name and removes
        // the copy at the end.
        if (!QFile::copy(zrodlo, plik)) {
            std::fprintf(stderr, "cannot copy %s\n", qUtf8Printable(zrodlo));
            return 1;
        }
        auto db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));

        // The preview time starts before the importer is built, so it includes building the
        // importer and reading the statement as well as the preview itself.
        auto t0 = Zegarek::now();
        TImportWyciagu imp(*db->Kolekcje());
        const bool szczegoly = qEnvironmentVariableIsSet("KASOMIR_BENCH_SZCZEGOLY");
        if (szczegoly) std::fprintf(stderr, "lists %.1f ms\n", Ms(t0));
        if (format == QLatin1String("csv")) {
            auto tabela = TCSVreader::ReadFile(plikWyciagu);
            if (szczegoly) std::fprintf(stderr, "read %.1f ms\n", Ms(t0));
            imp.UstawTabele(std::move(tabela));
        } else {
            QFile f(plikWyciagu);
            if (!f.open(QIODevice::ReadOnly)) return 1;
            const TWyciagPliku w = CzytajWyciag(f.readAll());
            if (szczegoly) std::fprintf(stderr, "read %.1f ms\n", Ms(t0));
            // Stops on a reader error or a row count different from the requested one, so the
            // timings always cover the whole statement.
            if (!w.Blad.isEmpty() || w.Operacje.size() != operacji) {
                std::fprintf(stderr, "%s: %d operations read, %s\n", qUtf8Printable(NazwaFormatu(w.Format)),
                             int(w.Operacje.size()), qUtf8Printable(w.Blad));
                return 1;
            }
            imp.UstawWyciag(w);
        }
        if (szczegoly) std::fprintf(stderr, "layout %.1f ms\n", Ms(t0));
        // Each setting takes the first entry of its list. value(0) yields an empty value if the
        // data file has none.
        imp.Ustawienia().Oszczednosc = imp.Slowniki().Oszczednosci.value(0);
        imp.Ustawienia().Osoba = imp.Slowniki().Osoby.value(0);
        imp.Ustawienia().KategoriaWydatkow = imp.Slowniki().KategorieWydatkow.value(0);
        imp.Ustawienia().KategoriaPrzychodow = imp.Slowniki().KategoriePrzychodow.value(0);
        imp.Ustawienia().AktualizujOszczednosci = true;
        imp.ZbudujPodglad();
        podglad.push_back(Ms(t0));
        // A second preview runs only in detail mode. It is timed on its own and kept out of the
        // median.
        if (szczegoly) {
            const auto t1 = Zegarek::now();
            imp.ZbudujPodglad();
            std::fprintf(stderr, "preview again (index built) %.1f ms\n", Ms(t1));
        }

        // The import time restarts here and covers validation, adding the rows, saving and
        // reloading.
        t0 = Zegarek::now();
        const QStringList bledy = imp.Waliduj();
        if (!bledy.isEmpty()) {
            std::fprintf(stderr, "validation: %s\n", qUtf8Printable(bledy.first()));
            return 1;
        }
        // The count from the last repetition labels the import row of the table.
        zaimportowano = imp.Importuj(QString()).Dodano;
        if (szczegoly) std::fprintf(stderr, "validated and added %.1f ms\n", Ms(t0));
        // Any report line means the save failed. The sample is recorded first, but the run then
        // stops.
        const QStringList raport = imp.ZapiszImport(*db);
        if (szczegoly) std::fprintf(stderr, "saved and reloaded %.1f ms\n", Ms(t0));
        import.push_back(Ms(t0));
        if (!raport.isEmpty()) {
            std::fprintf(stderr, "save report: %s\n", qUtf8Printable(raport.join(QLatin1Char(' '))));
            return 1;
        }
        // The database is released before the copy is removed, so the file is closed at removal.
        db.reset();
        QFile::remove(plik);
    }
    // snprintf cuts any label longer than 63 characters.
    char nazwa[64];
    // Non-CSV runs prefix the label with the format name and a space.
    const QByteArray f = format == QLatin1String("csv") ? QByteArray() : format.toUtf8() + ' ';
    std::snprintf(nazwa, sizeof nazwa, "%sstatement of %d: read and preview", f.constData(), operacji);
    Wiersz(nazwa, Mediana(podglad), celPodgladu > 0 ? celPodgladu : cel);
    std::snprintf(nazwa, sizeof nazwa, "%simport %d rows, savings update, saved", f.constData(), zaimportowano);
    // A missing or non-positive import target falls back to --target.
    Wiersz(nazwa, Mediana(import), celImportu > 0 ? celImportu : cel);
    return 0;
}
