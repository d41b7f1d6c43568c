// A child process for the crash-safety test: opens a data file and saves the expense table
// again and again until it is killed (or has made the number of saves asked for).
//
// Save n sets the amount of every expense commented "stały" to n, adds an expense "zapis n" and
// deletes "zapis n-2", all in the one transaction of the save.  So every state the file can be in
// names its save: the amounts of the "stały" expenses, and "zapis" rows exactly {n-1, n}.  After
// each save returns, n is appended as a line to the marker file and synced, so the checker knows
// which saves had completed when the kill came.
//   kasomir-test-zapisy DATAFILE MARKERFILE [COUNT]

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/DataICzas.h"
#include "util/Dialogi.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Any message means the save did not go as planned: say so and stop with an error code.
class TDialogiPrzerywajace final : public IDialogi {
public:
    TPrzycisk Pokaz(const TKomunikat& k) override {
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(k.tytul), qUtf8Printable(k.tekst));
        std::_Exit(4);
    }
    QString WybierzPlik(const TDialogPliku&) override { return QString(); }
};

bool DopiszZnacznik(const char* plik, int n) {
    const int fd = ::open(plik, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    char linia[32];
    const int dl = std::snprintf(linia, sizeof linia, "%d\n", n);
    const bool ok = ::write(fd, linia, static_cast<size_t>(dl)) == dl && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "użycie: %s PLIK_DANYCH PLIK_ZNACZNIKOW [ILE_ZAPISOW]\n", argv[0]);
        return 2;
    }
    static TDialogiPrzerywajace dialogi;
    UstawDialogi(&dialogi);
    const int ile = argc > 3 ? std::atoi(argv[3]) : -1;
    const QString kStaly = QStringLiteral("stały");
    try {
        TProjektDB db(std::make_unique<TPlikiDB>(QString::fromLocal8Bit(argv[1])));
        TKolekcjeDanych& k = *db.Kolekcje();
        int n = 0;
        for (const auto& w : k.Wydatki())
            if (w->Komentarz() == kStaly) n = static_cast<int>(w->Ile());
        for (int zrobione = 0; ile < 0 || zrobione < ile; ++zrobione) {
            ++n;
            int maxId = 0;
            for (const auto& w : k.Wydatki()) {
                maxId = std::max(maxId, w->Id());
                if (w->Komentarz() == kStaly) {
                    w->SetIle(n);
                    w->SetZmiany(Zmieniono);
                } else if (w->Komentarz() == QStringLiteral("zapis %1").arg(n - 2)) {
                    w->SetZmiany(Usunieto);
                }
            }
            k.Wydatki().Insert(0, std::make_unique<TWydatek>(maxId + 1000, 1, n, 1, TDateTime::Teraz(), 1,
                                                            QStringLiteral("zapis %1").arg(n), Dodano, QString(),
                                                            false));
            k.SetZmienionoINiezapisano(Wydatki, true);
            const TWynikZapisuTabeli wynik = db.ZapiszTabele(Wydatki);
            if (!wynik.Zapisano) {
                std::fprintf(stderr, "zapis %d nie powiódł się\n", n);
                return 3;
            }
            if (!DopiszZnacznik(argv[2], n)) return 5;
        }
    } catch (const EBladBazy& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Tekst()));
        return 1;
    }
    return 0;
}
