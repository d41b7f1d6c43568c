#pragma once
// A zip whose one large part is written while it is packed: the caller hands the part's bytes
// over in pieces from its own thread, and a worker thread that owns the zip deflates them as they
// come.  Making the text and deflating it overlap, and a piece waits in a short queue, so the
// memory stays a few pieces whatever the size of the part.
//
//   TZipStrumieniowy zip(plik, "Nie można utworzyć skoroszytu: ");
//   zip.DodajCzesc("[Content_Types].xml", typy);   // small parts, held whole
//   zip.Rozpocznij("xl/worksheets/sheet1.xml");     // the streamed part; the packing starts
//   TKawalek kawalek = zip.PustyKawalek();
//   … write up to kawalek.pojemnosc bytes …;  zip.Wyslij(std::move(kawalek));  kawalek = zip.PustyKawalek(); …
//   zip.Zakoncz();                                   // raises EBladEksportu when packing failed
//
// Destroyed before Zakoncz (an exception on the caller's side), it stops the worker and leaves no
// zip behind.

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct zip;
struct zip_source;

// A piece of the streamed part: raw bytes the caller writes into directly (a string would check
// its room on every character).
struct TKawalek {
    std::unique_ptr<char[]> dane;
    std::size_t rozmiar = 0;
    std::size_t pojemnosc = 0;

    // Room for at least `n` bytes in all, the bytes written kept.
    void Powieksz(std::size_t n);
};

class TZipStrumieniowy {
public:
    // Opens `plik` for writing (raises EBladEksportu with `bladOtwarcia` and the reason).
    TZipStrumieniowy(const QString& plik, const QString& bladOtwarcia);
    ~TZipStrumieniowy();
    TZipStrumieniowy(const TZipStrumieniowy&) = delete;
    TZipStrumieniowy& operator=(const TZipStrumieniowy&) = delete;

    // A small part, copied; added before Rozpocznij.
    void DodajCzesc(const char* nazwa, const std::string& dane);
    // Adds the streamed part as the last one and starts packing on the worker thread.
    void Rozpocznij(const char* nazwa);
    // An empty piece with room for kKawalek bytes (a spent one when there is one).
    TKawalek PustyKawalek();
    // Hands a piece over; waits while the queue is full.  Raises EBladEksportu when the packing
    // already failed (a full disk), so the caller stops making text nobody will write.
    void Wyslij(TKawalek&& kawalek);
    // Ends the streamed part, waits for the zip to be closed; raises EBladEksportu on failure.
    void Zakoncz();

    static constexpr std::size_t kKawalek = std::size_t(1) << 20;

    // The source of the streamed part, called by libzip on the worker thread.
    struct TZrodlo;

private:
    enum class TStan { Otwarty, Pakuje, Zakonczony };
    // Adds a part read from `zrodlo` (taken over), deflated at the level of every part.
    void Dodaj(const char* nazwa, zip_source* zrodlo);
    void Przerwij();
    [[noreturn]] void ZglosBladPakowania();

    zip* fZip = nullptr;
    TStan fStan = TStan::Otwarty;
    std::vector<std::unique_ptr<std::string>> fCzesci;  // the small parts' bytes, alive until closed
    std::thread fWatek;

    // The queue between the caller and the worker.
    std::mutex fMutex;
    std::condition_variable fZmiana;
    std::deque<TKawalek> fKolejka;
    std::vector<TKawalek> fWolne;
    bool fKoniec = false;      // the caller sent everything (or gave up: fPrzerwany)
    bool fPrzerwany = false;
    bool fNieudany = false;    // the worker failed; fBlad says why
    QString fBlad;
    std::unique_ptr<TZrodlo> fZrodlo;

    friend struct TZrodlo;
};
