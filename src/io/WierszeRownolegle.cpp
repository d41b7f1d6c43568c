#include "io/WierszeRownolegle.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Large enough that the hand-over costs nothing beside the rows, small enough that the blocks
// waiting to be written stay a few hundred kilobytes.
constexpr int kBlok = 2048;
// Blocks the worker may have made ahead of the writer.
constexpr std::size_t kNaprzod = 2;

// The worker making the odd blocks.  Its destructor stops it and waits for it, whatever the
// calling thread is throwing.
class TDrugiWatek {
public:
    TDrugiWatek(std::unique_ptr<TZrodloWierszy> kopia, int od, int doWiersza, const TPiszWiersz& pisz)
        : fKopia(std::move(kopia)), fOd(od), fDo(doWiersza), fPisz(pisz) {
        fWatek = std::thread([this] { Pracuj(); });
    }
    ~TDrugiWatek() {
        {
            std::lock_guard<std::mutex> l(fM);
            fStop = true;
        }
        fCv.notify_all();
        fWatek.join();
    }
    TDrugiWatek(const TDrugiWatek&) = delete;
    TDrugiWatek& operator=(const TDrugiWatek&) = delete;

    // The worker's next block, as UTF-8; what the worker threw is thrown here, after the blocks
    // it made before.
    QByteArray Nastepny() {
        std::unique_lock<std::mutex> l(fM);
        fCv.wait(l, [this] { return !fGotowe.empty() || fBlad; });
        if (fGotowe.empty()) std::rethrow_exception(fBlad);
        QByteArray b = std::move(fGotowe.front());
        fGotowe.pop_front();
        l.unlock();
        fCv.notify_all();
        return b;
    }

private:
    void Pracuj() {
        try {
            QString tekst;
            for (int p = fOd + kBlok; p < fDo; p += 2 * kBlok) {
                {
                    std::unique_lock<std::mutex> l(fM);
                    fCv.wait(l, [this] { return fGotowe.size() < kNaprzod || fStop; });
                    if (fStop) return;
                }
                tekst.resize(0);
                const int k = std::min(fDo, p + kBlok);
                for (int r = p; r < k; ++r) fPisz(*fKopia, r, tekst);
                QByteArray bajty = tekst.toUtf8();
                {
                    std::lock_guard<std::mutex> l(fM);
                    fGotowe.push_back(std::move(bajty));
                }
                fCv.notify_all();
            }
        } catch (...) {
            {
                std::lock_guard<std::mutex> l(fM);
                fBlad = std::current_exception();
            }
            fCv.notify_all();
        }
    }

    std::unique_ptr<TZrodloWierszy> fKopia;
    const int fOd, fDo;
    const TPiszWiersz& fPisz;
    std::mutex fM;
    std::condition_variable fCv;
    std::deque<QByteArray> fGotowe;
    std::exception_ptr fBlad;
    bool fStop = false;
    std::thread fWatek;  // last: started when everything it uses is made
};

// The second reader when the rows are worth two threads.
std::unique_ptr<TZrodloWierszy> DrugiCzytelnik(const TZrodloWierszy& t, int od, int doWiersza) {
    return doWiersza - od > 2 * kBlok ? t.Kopia() : nullptr;
}

}  // namespace

bool NaDwochWatkach(const TZrodloWierszy& t, int od, int doWiersza) { return DrugiCzytelnik(t, od, doWiersza) != nullptr; }

void PiszWiersze(const TZrodloWierszy& t, int od, int doWiersza, TWyjscie& wy, const TPiszWiersz& pisz) {
    std::unique_ptr<TZrodloWierszy> kopia = DrugiCzytelnik(t, od, doWiersza);
    if (!kopia) {
        for (int r = od; r < doWiersza; ++r) {
            pisz(t, r, wy.Tekst());
            wy.Wiersz();
        }
        return;
    }
    TDrugiWatek drugi(std::move(kopia), od, doWiersza, pisz);
    for (int p = od, blok = 0; p < doWiersza; p += kBlok, ++blok) {
        if (blok % 2) {
            wy.Bajty(drugi.Nastepny());
            continue;
        }
        const int k = std::min(doWiersza, p + kBlok);
        for (int r = p; r < k; ++r) {
            pisz(t, r, wy.Tekst());
            wy.Wiersz();
        }
    }
}

int PrzejdzWiersze(const TZrodloWierszy& t, int od, int doWiersza,
                   const std::function<void(const TZrodloWierszy& zrodlo, int od, int doWiersza, int czesc)>& przejdz) {
    std::unique_ptr<TZrodloWierszy> kopia = DrugiCzytelnik(t, od, doWiersza);
    if (!kopia) {
        przejdz(t, od, doWiersza, 0);
        return 1;
    }
    const int polowa = od + (doWiersza - od) / 2;
    std::exception_ptr blad;
    std::thread drugi([&] {
        try {
            przejdz(*kopia, polowa, doWiersza, 1);
        } catch (...) {
            blad = std::current_exception();
        }
    });
    try {
        przejdz(t, od, polowa, 0);
    } catch (...) {
        drugi.join();
        throw;
    }
    drugi.join();
    if (blad) std::rethrow_exception(blad);
    return 2;
}
