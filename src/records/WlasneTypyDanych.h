#pragma once
// The program's shared vocabulary: table identifiers, change states, dialog modes, standing-order
// frequencies and savings debt behaviour.  The numbers are stored in the data file.

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

enum TTabele : std::uint8_t {
    Wydatki = 0,
    Przychody = 1,
    Oszczednosci = 2,
    Osoby = 3,
    Kategorie_Wydatki = 4,
    Kategorie_Przychody = 5,
    Kategorie_Oszczednosci = 6,
    Pusta = 7,
    HistoriaPrzelewow = 8,
    ZleceniaStaleWydatki = 9,
    ZleceniaStalePrzychody = 10,
    HistoriaZlecenStalychWydatki = 11,
    HistoriaZlecenStalychPrzychody = 12,
    StanyOszczednosci = 13,
    PrzychodyIRozchody = 14,
    Plany = 15,
    Ograniczenia = 16,
    Lokaty = 17,
    HarmonogramyLokatBankowych = 18,
    GrupyKategorii = 19,
};
inline constexpr int kIloscTabel = 20;

enum TTypModyfikacji : std::uint8_t {
    BezZmian = 0,
    Zmieniono = 1,
    Dodano = 2,
    Usunieto = 3,
};

enum TTrybPracyOkna : std::uint8_t {
    tpoDodawanie = 0,
    tpoEdycja = 1,
};

enum TCzestotliwosc : std::int8_t {
    czNigdy = -1,
    czCodziennie = 0,
    czCoTydzien = 1,
    czCoMiesiac = 2,
    czCoDwaMiesiace = 3,
    czCoKwartal = 4,
    czCoPolRoku = 5,
    czCoRok = 6,
    czUruchamianeRecznie = 7,
};

enum TTypOszczednosci : std::uint8_t {
    toZwiekszenieDlugu = 1,   // e.g. a credit card: an expense increases the debt
    toZmniejszenieDlugu = 2,  // repayment of a loan: an expense decreases the debt
};

// Frequency labels.  Each call builds its map afresh.
QMap<int, QString> EtykietyCzestotliwosci();
// Labels of 0..7 in ascending value order ("Nigdy" is not offered).
QStringList ListaEtykietCzestotliwosci();
QString EtykietaCzestotliwosci(int wartosc);
// Case-insensitive; -1 when no label matches.
TCzestotliwosc CzestotliwoscZEtykiety(const QString& etykieta);

QMap<int, QString> EtykietyTypuOszczednosci();
QStringList ListaEtykietTypuOszczednosci();
QString EtykietaTypuOszczednosci(int wartosc);
// Case-insensitive; 1 when no label matches.
TTypOszczednosci TypOszczednosciZEtykiety(const QString& etykieta);

// A number moved by every change of a record (a setter storing a different value, a list
// gaining or losing records).  What is worked out from the lists and kept between showings (the
// views' snapshots, the heading sums) is worked out again when it moved: see
// TKolekcjeDanych::Wersja().  Relaxed load and store, not an atomic add: a count lost to a race
// still leaves the number changed, and loading a million records must not pay a locked add each.
inline std::atomic<std::uint64_t> gZmianyRekordow{0};
inline void ZmienionoRekord() {
    gZmianyRekordow.store(gZmianyRekordow.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
inline std::uint64_t ZmianyRekordow() { return gZmianyRekordow.load(std::memory_order_relaxed); }

// Getter and setter pair over a field of a record; the setter stores only a different value,
// counts the change (above) and never touches the record's change state.
#define KASOMIR_WLASCIWOSC(Typ, Nazwa, pole)                 \
    Typ Nazwa() const { return pole; }                       \
    void Set##Nazwa(const Typ& v) {                          \
        if (!(pole == v)) {                                  \
            pole = v;                                        \
            ZmienionoRekord();                               \
        }                                                    \
    }

// The same pair over a setting, which is no data.
#define KASOMIR_USTAWIENIE(Typ, Nazwa, pole)                 \
    Typ Nazwa() const { return pole; }                       \
    void Set##Nazwa(const Typ& v) {                          \
        if (!(pole == v)) pole = v;                          \
    }
