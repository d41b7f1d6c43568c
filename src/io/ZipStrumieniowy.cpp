/*
 * Streams one large zip part through libzip on a worker thread. Rozpocznij adds a function source
 * and starts the thread, which runs zip_close; zip_close writes the whole archive and pulls the
 * streamed bytes through TZrodlo::Wywolanie. The caller's Wyslij pushes pieces into fKolejka, and
 * the source pops them. Both sides share fKolejka, fWolne and the flags under fMutex and wake each
 * other through fZmiana. The source hands spent pieces back to fWolne, and PustyKawalek reuses
 * them. Zakoncz lets the worker drain the queue. Przerwij makes the source fail, so zip_close
 * fails and the worker discards the zip.
 */
#include "io/ZipStrumieniowy.h"

#include "io/BladEksportu.h"
#include "util/DataICzas.h"

#include <zip.h>

#include <QDateTime>
#include <QFile>

#include <cstring>

namespace {

// Both sides use this bound: Wyslij waits while this many pieces are queued, and Nastepny keeps at
// most this many spent pieces. With 1 MiB pieces, about 4 MiB can wait in the queue and 4 MiB can
// lie free, plus the piece being read and the one being written.
constexpr std::size_t kKolejka = 4;  // pieces waiting for the worker

// The fastest level: the XML of a table repeats itself and packs well anyway, and at level 6 the
// deflate alone took longer than the rest of a large export.
constexpr zip_uint32_t kPoziom = 1;

// The message belongs to the zip_error_t, so it is copied into the QString before zip_error_fini
// releases it.
QString BladZipu(int kod) {
    zip_error_t blad;
    zip_error_init_with_code(&blad, kod);
    const QString tekst = QString::fromUtf8(zip_error_strerror(&blad));
    zip_error_fini(&blad);
    return tekst;
}

}  // namespace

// Only grows the buffer and never shrinks it. The first `rozmiar` bytes are copied into the new
// buffer. The first call on an empty piece with n = kKawalek just allocates 1 MiB.
void TKawalek::Powieksz(std::size_t n) {
    if (n <= pojemnosc) return;
    auto nowe = std::make_unique<char[]>(n);
    if (rozmiar) std::memcpy(nowe.get(), dane.get(), rozmiar);
    dane = std::move(nowe);
    pojemnosc = n;
}

// Read state of the streamed part. `biezacy` and `pozycja` are the piece being copied out and the
// offset in it. `koniec` stays set once the data has ended, so every later READ returns 0. `blad`
// is what libzip fetches through ZIP_SOURCE_ERROR.
struct TZipStrumieniowy::TZrodlo {
    TZipStrumieniowy* zip = nullptr;
    TKawalek biezacy;
    std::size_t pozycja = 0;
    bool koniec = false;
    time_t czas = 0;
    zip_error_t blad{};

    TZrodlo() { zip_error_init(&blad); }
    ~TZrodlo() { zip_error_fini(&blad); }
    TZrodlo(const TZrodlo&) = delete;
    TZrodlo& operator=(const TZrodlo&) = delete;

    // The next piece from the queue; false at the end or when the caller gave up.
    bool Nastepny(bool& przerwany) {
        // The lock covers both returning the spent piece and waiting for the next one, because
        // both touch the shared lists.
        std::unique_lock<std::mutex> l(zip->fMutex);
        // The spent piece goes back for the caller to fill again: no new megabyte per piece.
        if (biezacy.pojemnosc > 0) {
            biezacy.rozmiar = 0;
            // A surplus piece is not kept; it is freed when `biezacy` is replaced on the next
            // line.
            if (zip->fWolne.size() < kKolejka) zip->fWolne.push_back(std::move(biezacy));
            biezacy = TKawalek();
        }
        pozycja = 0;
        // Pieces still queued after Zakoncz are handed out, because fKoniec alone does not stop
        // the draining; only an empty queue ends the data.
        zip->fZmiana.wait(l, [this] { return !zip->fKolejka.empty() || zip->fKoniec; });
        przerwany = zip->fPrzerwany;
        // After Przerwij this returns false even when pieces are still queued, and they are never
        // packed.
        if (przerwany || zip->fKolejka.empty()) return false;
        biezacy = std::move(zip->fKolejka.front());
        zip->fKolejka.pop_front();
        // Wakes a Wyslij that is waiting because the queue was full.
        zip->fZmiana.notify_all();
        return true;
    }

    // On READ it fills libzip's buffer across piece boundaries. For example, dlugosc 64 KiB with
    // 10 KiB left in the piece copies the 10 KiB, fetches the next piece and copies 54 KiB from
    // it. A short count happens only at the end of the data. The first READ fetches at once,
    // because `rozmiar` and `pozycja` both start at 0.
    static zip_int64_t Wywolanie(void* dane, void* bufor, zip_uint64_t dlugosc, zip_source_cmd_t polecenie) {
        auto* z = static_cast<TZrodlo*>(dane);
        switch (polecenie) {
            case ZIP_SOURCE_OPEN: return 0;
            case ZIP_SOURCE_READ: {
                auto* cel = static_cast<char*>(bufor);
                zip_uint64_t przeczytane = 0;
                while (przeczytane < dlugosc && !z->koniec) {
                    if (z->pozycja == z->biezacy.rozmiar) {
                        bool przerwany = false;
                        if (!z->Nastepny(przerwany)) {
                            if (przerwany) {
                                // A failing READ makes zip_close fail on the worker, which then
                                // discards the zip.
                                zip_error_set(&z->blad, ZIP_ER_CANCELLED, 0);
                                return -1;
                            }
                            z->koniec = true;
                            break;
                        }
                        continue;
                    }
                    const std::size_t n = std::min<std::size_t>(std::size_t(dlugosc - przeczytane), z->biezacy.rozmiar - z->pozycja);
                    std::memcpy(cel + przeczytane, z->biezacy.dane.get() + z->pozycja, n);
                    z->pozycja += n;
                    przeczytane += n;
                }
                return zip_int64_t(przeczytane);
            }
            case ZIP_SOURCE_CLOSE: return 0;
            case ZIP_SOURCE_STAT: {
                // The size is known only at the end; libzip records it after the data.
                auto* st = static_cast<zip_stat_t*>(bufor);
                zip_stat_init(st);
                // Only the modification time is declared; the other fields stay as zip_stat_init
                // left them.
                st->valid = ZIP_STAT_MTIME;
                st->mtime = z->czas;
                return sizeof(*st);
            }
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&z->blad, bufor, dlugosc);
            case ZIP_SOURCE_FREE: return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default: zip_error_set(&z->blad, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }
};

// ZIP_TRUNCATE means an existing file at `plik` is overwritten rather than appended to.
TZipStrumieniowy::TZipStrumieniowy(const QString& plik, const QString& bladOtwarcia) {
    int kod = 0;
    fZip = zip_open(QFile::encodeName(plik).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!fZip) throw EBladEksportu(bladOtwarcia + BladZipu(kod));
}

// While packing, Przerwij stops and joins the worker, and the worker discards the zip itself.
// Before Rozpocznij no thread exists, so the zip is discarded here. After Zakoncz the worker has
// already closed or discarded it.
TZipStrumieniowy::~TZipStrumieniowy() {
    if (fStan == TStan::Pakuje) Przerwij();
    if (fStan == TStan::Otwarty && fZip) zip_discard(fZip);
}

void TZipStrumieniowy::Dodaj(const char* nazwa, zip_source_t* zrodlo) {
    if (!zrodlo) throw EBladEksportu(QStringLiteral("Błąd zapisu arkusza: ") + QString::fromUtf8(zip_strerror(fZip)));
    const zip_int64_t i = zip_file_add(fZip, nazwa, zrodlo, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) {
        // On a failed add libzip leaves the source with the caller, so it is freed here. After a
        // successful add libzip owns it.
        zip_source_free(zrodlo);
        throw EBladEksportu(QStringLiteral("Błąd zapisu arkusza: ") + QString::fromUtf8(zip_strerror(fZip)));
    }
    zip_set_file_compression(fZip, zip_uint64_t(i), ZIP_CM_DEFLATE, kPoziom);
}

void TZipStrumieniowy::DodajCzesc(const char* nazwa, const std::string& dane) {
    // zip_source_buffer is given 0 for freep and reads the bytes only inside zip_close, so the
    // copy must live until then. The unique_ptr keeps its address fixed when the vector
    // reallocates.
    fCzesci.push_back(std::make_unique<std::string>(dane));
    const std::string& d = *fCzesci.back();
    Dodaj(nazwa, zip_source_buffer(fZip, d.data(), zip_uint64_t(d.size()), 0));
}

// Every part must be added before this call, because zip_close on the worker writes the archive
// with the parts it has by then.
void TZipStrumieniowy::Rozpocznij(const char* nazwa) {
    fZrodlo = std::make_unique<TZrodlo>();
    fZrodlo->zip = this;
    fZrodlo->czas = time_t(Zegar::Teraz().toSecsSinceEpoch());
    Dodaj(nazwa, zip_source_function(fZip, &TZrodlo::Wywolanie, fZrodlo.get()));
    fWatek = std::thread([this] {
        // A successful zip_close frees the zip. A failed one leaves it open, so it is discarded
        // below.
        if (zip_close(fZip) == 0) return;
        // Read before the zip is discarded: the message lives in it.
        const QString powod = QString::fromUtf8(zip_strerror(fZip));
        zip_discard(fZip);
        // Setting fNieudany under the lock wakes a Wyslij waiting on a full queue, so the caller
        // stops at its next piece.
        std::lock_guard<std::mutex> l(fMutex);
        fNieudany = true;
        fBlad = powod;
        fZmiana.notify_all();
    });
    // Only now is there a worker to stop; before, the destructor discards the zip itself.
    fStan = TStan::Pakuje;
}

// A reused piece comes out of the free list under the lock. A new 1 MiB allocation is made outside
// the lock.
TKawalek TZipStrumieniowy::PustyKawalek() {
    {
        std::lock_guard<std::mutex> l(fMutex);
        if (!fWolne.empty()) {
            TKawalek k = std::move(fWolne.back());
            fWolne.pop_back();
            return k;
        }
    }
    TKawalek k;
    k.Powieksz(kKawalek);
    return k;
}

void TZipStrumieniowy::Wyslij(TKawalek&& kawalek) {
    std::unique_lock<std::mutex> l(fMutex);
    // Waits while four pieces are queued, until the worker takes one or fails.
    fZmiana.wait(l, [this] { return fKolejka.size() < kKolejka || fNieudany; });
    if (fNieudany) {
        // The lock is released first because ZglosBladPakowania calls Przerwij, which takes
        // fMutex. The piece is dropped, and the throw means the push below is never reached.
        l.unlock();
        ZglosBladPakowania();
    }
    fKolejka.push_back(std::move(kawalek));
    fZmiana.notify_all();
}

void TZipStrumieniowy::Zakoncz() {
    {
        std::lock_guard<std::mutex> l(fMutex);
        fKoniec = true;
        fZmiana.notify_all();
    }
    // join makes the worker's fNieudany and fBlad visible here without the lock.
    fWatek.join();
    fStan = TStan::Zakonczony;
    if (fNieudany) ZglosBladPakowania();
}

void TZipStrumieniowy::Przerwij() {
    {
        std::lock_guard<std::mutex> l(fMutex);
        fKoniec = true;
        // fPrzerwany makes Nastepny return false even with pieces queued, so the source reports
        // ZIP_ER_CANCELLED.
        fPrzerwany = true;
        fZmiana.notify_all();
    }
    fWatek.join();
    fStan = TStan::Zakonczony;
}

void TZipStrumieniowy::ZglosBladPakowania() {
    // Checking the state avoids joining twice when the failure is reported after Zakoncz has
    // already joined.
    if (fStan == TStan::Pakuje) Przerwij();
    throw EBladEksportu(QStringLiteral("Błąd zapisu arkusza: ") + fBlad);
}
