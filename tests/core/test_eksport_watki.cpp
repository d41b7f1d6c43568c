// The text writers on two threads: a source with a second reader has its rows made by two
// threads, which must give the very file one thread gives (the same table held whole, which has
// no second reader, is the oracle), and a failure on either thread must reach the caller and
// leave no file.

#include "io/Eksport.h"
#include "io/WidokTabeli.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Rows made from their number, each reader with its buffer, as the file-backed sources are.  The
// cells vary in what the writers treat apart: quotes, separators, line breaks, mark-up,
// formula-like text, Polish letters, combining marks, centred and right-aligned cells, short
// rows.  `zlyWiersz` throws on the reader named by `zlyCzytelnik` (0 this one, 1 its copies).
class TZrodloWatkowe : public TZrodloWierszy {
public:
    TZrodloWatkowe(int n, std::shared_ptr<std::atomic<int>> kopie, int zlyWiersz = -1, int zlyCzytelnik = 0,
                   int czytelnik = 0)
        : fN(n), fKopie(std::move(kopie)), fZlyWiersz(zlyWiersz), fZlyCzytelnik(zlyCzytelnik), fCzytelnik(czytelnik) {
        tytul = U("Wydatki \"domowe\";\nłącznie");
        wierszyNaglowka = 2;
        // Spans across the blocks the rows are made in (2,048 rows each), by columns and by rows.
        scalenia = {{0, 0, 1, 2}, {2046, 1, 6, 1}, {2049, 0, 1, 3}, {4095, 2, 3, 2}, {n - 1, 0, 2, 4}};
    }
    int IleWierszy() const override { return fN + 2; }
    int IleKolumn() const override { return 4; }
    const std::vector<TKomorkaEksportu>& Wiersz(int r) const override {
        if (r == fZlyWiersz && fCzytelnik == fZlyCzytelnik) throw EBladEksportu(U("zły wiersz ") + QString::number(r));
        fBufor.clear();
        if (r < 2) {
            for (const char* t : {"Kwota", "Na co", "Kiedy", "Komentarz"}) {
                fBufor.push_back(TKomorkaEksportu::Tekst(U(t) + QString::number(r)));
                fBufor.back().pogrubiona = true;
            }
            return fBufor;
        }
        static const char* const kTeksty[] = {"zwykły", "a;b", "\"cytat\"", "dwie\nlinie", "<b>tag</b> & co",
                                              "=1+1", "-5", "e\u0301", "", "Zażółć gęślą jaźń",
                                              "tab\tulator", "\r\nkoniec"};
        const QString t = U(kTeksty[r % 12]) + QString(r % 7, u'x');
        fBufor.push_back(TKomorkaEksportu::Kwota(r * 1.25 - 300, QString::number(r * 1.25 - 300, 'f', 2) + U(" zł")));
        fBufor.push_back(TKomorkaEksportu::Tekst(t));
        if (r % 5 == 0) fBufor.back().wyrownanie = TWyrownanieKomorki::DoSrodka;
        if (r % 11 == 0) fBufor.back().pogrubiona = true;
        if (r % 13 != 0) {  // a short row now and then
            fBufor.push_back(TKomorkaEksportu::Data(TDateTime::Z(2020, 1 + r % 12, 1 + r % 28, r % 24, r % 60),
                                                    U("2020-01-01 00:00")));
            fBufor.push_back(TKomorkaEksportu::Tekst(QString(r % 40, u'ż')));
        }
        return fBufor;
    }
    std::unique_ptr<TZrodloWierszy> Kopia() const override {
        ++*fKopie;
        return std::make_unique<TZrodloWatkowe>(fN, fKopie, fZlyWiersz, fZlyCzytelnik, 1);
    }

private:
    int fN;
    std::shared_ptr<std::atomic<int>> fKopie;
    int fZlyWiersz, fZlyCzytelnik, fCzytelnik;
    mutable std::vector<TKomorkaEksportu> fBufor;
};

TEST(EksportWatki, TwoThreadsWriteTheFileOneThreadWrites) {
    for (int n : {4200, 10001}) {
        auto kopie = std::make_shared<std::atomic<int>>(0);
        const TZrodloWatkowe z(n, kopie);
        const TWidokTabeli calosc = Zbierz(z);  // no second reader: one thread
        EXPECT_EQ(TekstCsv(z), TekstCsv(calosc)) << n;
        EXPECT_EQ(TekstHtml(z), TekstHtml(calosc)) << n;
        EXPECT_EQ(TekstTxt(z), TekstTxt(calosc)) << n;
        // The second reader was asked for: the two-thread path did run.
        EXPECT_GE(kopie->load(), 3) << n;
    }
}

TEST(EksportWatki, AFailureOnEitherThreadReachesTheCallerAndLeavesNoFile) {
    QTemporaryDir folder;
    struct TPrzypadek {
        int n, wiersz, czytelnik;
    };
    // Row 3,000 lies in a block the worker makes, row 100 in one the calling thread makes; the
    // last block is the worker's at 8,000 rows and the calling thread's at 10,000.
    for (const TPrzypadek p : {TPrzypadek{10000, 3000, 1}, TPrzypadek{10000, 100, 0}, TPrzypadek{8000, 8001, 1},
                               TPrzypadek{10000, 10001, 0}}) {
        for (TFormatEksportu f : {TFormatEksportu::Csv, TFormatEksportu::Html, TFormatEksportu::Txt}) {
            SCOPED_TRACE(RozszerzenieFormatu(f).toStdString() + " " + std::to_string(p.wiersz) + " " + std::to_string(p.czytelnik));
            const TZrodloWatkowe z(p.n, std::make_shared<std::atomic<int>>(0), p.wiersz, p.czytelnik);
            const QString plik = folder.filePath(QStringLiteral("w.") + RozszerzenieFormatu(f));
            try {
                Eksportuj(z, f, plik);
                ADD_FAILURE() << "no error";
            } catch (const EBladEksportu& e) {
                EXPECT_EQ(e.Tekst(), U("zły wiersz ") + QString::number(p.wiersz));
            }
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }
}

}  // namespace
