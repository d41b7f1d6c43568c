// How well the statement import proposes categories, on invented households (GospodarstwaKategorii.h):
//   - right over months 4–12 with months 1–3 in the file;
//   - right over months 4–12 when each month is corrected before the next (its entries, the
//     corrections of the wrong proposals and its bank categories learnt);
//   - right for merchants never seen before where the bank gives a category;
//   - how many of the proposals with a confidence of 80 or more are right;
//   - the time to propose for a 10,000-row statement against 100,000 entries (model built from
//     the entries included).
// A row without a proposal counts as wrong.
//
//   kasomir-bench-kategorie [--households N] [--seed S] [--repeat N] [--write DIR]
// --write saves each household's months as mBank statements (DIR/h<seed>-<month>.csv) with a
// file of the true categories beside each (…-kategorie.tsv: row, category), for kasomir-cli.

#include "GospodarstwaKategorii.h"
#include "io/ModelKategorii.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <set>

using namespace gospodarstwa;

namespace {

struct TWynik {
    int wszystkie = 0, dobre = 0;
    int nowe = 0, noweDobre = 0;     // never seen merchants with a bank category
    int pewne = 0, pewneDobre = 0;   // confidence >= 80
    void Dodaj(const TWynik& w) {
        wszystkie += w.wszystkie, dobre += w.dobre, nowe += w.nowe, noweDobre += w.noweDobre, pewne += w.pewne,
            pewneDobre += w.pewneDobre;
    }
};

double Procent(int a, int b) { return b > 0 ? 100.0 * a / b : 0.0; }

QList<TZapytanieKategorii> Zapytania(const std::vector<TOperacja>& ops) {
    QList<TZapytanieKategorii> z;
    for (const TOperacja& o : ops) z << TZapytanieKategorii{o.opis, o.kwota < 0.0, o.kwota, o.data, o.kategoriaBanku};
    return z;
}

void Ocen(const std::vector<TOperacja>& ops, const QList<TPropozycjaKategorii>& p, const std::set<int>& widziani, TWynik& w) {
    for (size_t i = 0; i < ops.size(); ++i) {
        const bool dobra = p[static_cast<qsizetype>(i)].Kategoria == ops[i].kategoria;
        ++w.wszystkie;
        w.dobre += dobra;
        if (!widziani.count(ops[i].kontrahent) && !ops[i].kategoriaBanku.isEmpty() &&
            ops[i].kategoriaBanku != QLatin1String("Bez kategorii")) {
            ++w.nowe;
            w.noweDobre += dobra;
        }
        if (p[static_cast<qsizetype>(i)].Pewnosc >= 80 && !p[static_cast<qsizetype>(i)].Kategoria.isEmpty()) {
            ++w.pewne;
            w.pewneDobre += dobra;
        }
    }
}

struct TNauka {
    std::vector<const TOperacja*> wpisy;
    std::vector<std::pair<QString, const TOperacja*>> poprawki;  // key, operation
    std::vector<const TOperacja*> banku;
    TModelKategorii Model() const {
        TModelKategorii m;
        for (const TOperacja* o : wpisy) m.DodajWpis(o->kwota < 0.0, o->opis, o->kategoria, o->kwota, o->data);
        for (const auto& [k, o] : poprawki) m.DodajPoprawke(o->kwota < 0.0, k, o->kategoria);
        for (const TOperacja* o : banku) m.DodajKategorieBanku(o->kwota < 0.0, o->kategoriaBanku, o->kategoria);
        m.Zakoncz();
        return m;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int gospodarstw = 3, powtorzen = 5;
    std::uint64_t ziarno = 1;
    QString folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--households")) gospodarstw = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) ziarno = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--repeat")) powtorzen = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--write")) folder = QString::fromLocal8Bit(argv[i + 1]);
    }
    const QStringList& kw = KategorieWydatkow();
    const QStringList& kp = KategoriePrzychodow();
    std::printf("| household | ops/month | months 4–12, 1–3 in file | corrected monthly | unseen, bank category (1–3 / monthly) | confidence ≥80 right (share of rows) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    TWynik razemA, razemB;
    for (int h = 0; h < gospodarstw; ++h) {
        const std::uint64_t z = ziarno + static_cast<std::uint64_t>(h);
        const TGospodarstwo g = Gospodarstwo(z);
        int operacji = 0;
        for (int m = 1; m <= 12; ++m) operacji += static_cast<int>(g.miesiace[static_cast<size_t>(m)].size());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            for (int m = 1; m <= 12; ++m) {
                const QString baza = folder + QStringLiteral("/h%1-%2").arg(z).arg(m, 2, 10, QLatin1Char('0'));
                QFile f(baza + QStringLiteral(".csv"));
                if (f.open(QIODevice::WriteOnly)) f.write(WyciagMBanku(g.miesiace[static_cast<size_t>(m)]));
                QFile k(baza + QStringLiteral("-kategorie.tsv"));
                if (k.open(QIODevice::WriteOnly)) {
                    QByteArray t = "wiersz\tkategoria\n";
                    int wiersz = 6;  // the reader drops blank lines: the header stands in row 5
                    for (const TOperacja& o : g.miesiace[static_cast<size_t>(m)])
                        t += QByteArray::number(wiersz++) + '\t' + o.kategoria.toUtf8() + '\n';
                    k.write(t);
                }
            }
        }

        // A: months 1–3 in the file, nothing learnt since.
        TNauka a;
        std::set<int> widziani;
        for (int m = 1; m <= 3; ++m)
            for (const TOperacja& o : g.miesiace[static_cast<size_t>(m)]) {
                a.wpisy.push_back(&o);
                widziani.insert(o.kontrahent);
            }
        const TModelKategorii modelA = a.Model();
        TWynik wa;
        for (int m = 4; m <= 12; ++m) {
            const auto& ops = g.miesiace[static_cast<size_t>(m)];
            Ocen(ops, modelA.Zaproponuj(Zapytania(ops), kw, kp), widziani, wa);
        }
        // B: each month corrected before the next.
        TNauka b = a;
        std::set<int> widzianiB = widziani;
        TWynik wb;
        for (int m = 4; m <= 12; ++m) {
            const auto& ops = g.miesiace[static_cast<size_t>(m)];
            const TModelKategorii model = b.Model();
            const QList<TPropozycjaKategorii> p = model.Zaproponuj(Zapytania(ops), kw, kp);
            Ocen(ops, p, widzianiB, wb);
            for (size_t i = 0; i < ops.size(); ++i) {
                b.wpisy.push_back(&ops[i]);
                b.banku.push_back(&ops[i]);
                widzianiB.insert(ops[i].kontrahent);
                if (p[static_cast<qsizetype>(i)].Kategoria != ops[i].kategoria)
                    b.poprawki.emplace_back(TModelKategorii::KluczKontrahenta(ops[i].opis), &ops[i]);
            }
        }
        razemA.Dodaj(wa);
        razemB.Dodaj(wb);
        std::printf("| %llu | %d | %.1f %% | %.1f %% | %.1f %% (%d) / %.1f %% (%d) | %.1f %% (%.0f %%) |\n",
                    static_cast<unsigned long long>(z), operacji / 12, Procent(wa.dobre, wa.wszystkie),
                    Procent(wb.dobre, wb.wszystkie), Procent(wa.noweDobre, wa.nowe), wa.nowe,
                    Procent(wb.noweDobre, wb.nowe), wb.nowe, Procent(wa.pewneDobre, wa.pewne),
                    Procent(wa.pewne, wa.wszystkie));
    }
    std::printf("| all | | %.1f %% | %.1f %% | %.1f %% / %.1f %% | %.1f %% |\n", Procent(razemA.dobre, razemA.wszystkie),
                Procent(razemB.dobre, razemB.wszystkie), Procent(razemA.noweDobre, razemA.nowe),
                Procent(razemB.noweDobre, razemB.nowe), Procent(razemA.pewneDobre, razemA.pewne));
    std::printf("targets: >= 92 %%, >= 95 %%, >= 60 %%, >= 98 %%\n");

    // Time: a 10,000-row statement against 100,000 entries.
    const TGospodarstwo duze = Gospodarstwo(ziarno + 100, 8400, 12);
    std::vector<const TOperacja*> historia;
    for (int m = 1; m <= 12 && historia.size() < 100000; ++m)
        for (const TOperacja& o : duze.miesiace[static_cast<size_t>(m)])
            if (historia.size() < 100000) historia.push_back(&o);
    const TGospodarstwo wyciag = Gospodarstwo(ziarno + 100, 10000, 1);
    const QList<TZapytanieKategorii> zapytania = Zapytania(wyciag.miesiace[1]);
    // Wall time, or with KASOMIR_BENCH_CPU=1 the processor time (on a machine shared by many
    // builds, wall time also measures the wait for a core).
    const bool cpu = qEnvironmentVariableIntValue("KASOMIR_BENCH_CPU") == 1;
    auto teraz = [cpu] {
        if (cpu) {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    std::vector<double> czasy, budowy;
    for (int r = 0; r < powtorzen; ++r) {
        const double od = teraz();
        TModelKategorii m;
        for (const TOperacja* o : historia) m.DodajWpis(o->kwota < 0.0, o->opis, o->kategoria, o->kwota, o->data);
        m.Zakoncz();
        budowy.push_back(teraz() - od);
        const QList<TPropozycjaKategorii> p = m.Zaproponuj(zapytania, kw, kp);
        czasy.push_back(teraz() - od);
        if (p.size() != zapytania.size()) return 1;
    }
    std::sort(czasy.begin(), czasy.end());
    std::sort(budowy.begin(), budowy.end());
    std::printf("| propose for %lld rows against %zu entries (%s) | %.1f ms (model %.1f ms) | target 200 ms |\n",
                static_cast<long long>(zapytania.size()), historia.size(), cpu ? "processor time" : "wall clock",
                czasy[czasy.size() / 2], budowy[budowy.size() / 2]);
    return 0;
}
