#pragma once
// The statements that write the changes of one list, and the checks each table's writer makes
// before a record may be written (which references must be saved first, what a row needs): the
// records a check keeps back, and the lines of the save's report.  TProjektDB runs the
// statements in one transaction and brings the written records to their saved state.
//
// Every value reaches the SQL text formatted: amounts with two decimals and ".", dates as
// "yyyy-MM-dd hh:mm", flags 0/1, free texts cleaned of | ' " ; and single-quoted, empty texts
// as NULL.

#include "collections/KolekcjeDanych.h"
#include "db/Przeladowanie.h"
#include "records/WlasneTypyDanych.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <unordered_set>
#include <vector>

class TProjektDB;

// The report of one table: a heading before the first message, each message once.
class TRaport {
public:
    explicit TRaport(const QString& caption)
        : fNaglowek(QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli ") + caption) {}

    void Dodaj(const QString& linia) {
        DodajNaglowek();
        if (!fLinie.contains(linia)) fLinie.append(linia);
    }
    // The message about savings entries using unsaved categories comes before the heading.
    void DodajPrzedNaglowkiem(const QString& linia) {
        if (!fLinie.contains(linia)) fLinie.append(linia);
        DodajNaglowek();
    }
    const QStringList& Linie() const { return fLinie; }

private:
    void DodajNaglowek() {
        if (fJestNaglowek) return;
        fLinie.append(fNaglowek);
        fJestNaglowek = true;
    }

    QString fNaglowek;
    QStringList fLinie;
    bool fJestNaglowek = false;
};

// Builds the statements of one table (its writer is the table's, db/OpisyBazy).
class TBudowaZapisu {
public:
    TBudowaZapisu(TProjektDB& db, TTabele tabela);

    QStringList fPolecenia;
    TOpisyPolecen fOpisy;                        // rows of expenses and incomes the statements write
    std::unordered_set<const void*> fPominiete;  // records a check kept back
    std::vector<const void*> fZapisaneWpisy;     // expenses or incomes the statements write
    bool fPrzelewy = false;                      // the transfer history was written too
    const QStringList& Raport() const { return fRaport.Linie(); }
    TTabele Tabela() const { return fTabela; }

private:
    template <class T>
    void Wpisy(const TLista<T>& lista, const char* tabela);
    void Oszczednosci();
    void Przelewy();
    void Osoby();
    template <class K, class W>
    void KategorieWpisow(const TLista<K>& lista, const TLista<W>& wpisy);
    void KategorieOszczednosci();
    void ZleceniaStale(bool wydatki);
    void HistoriaZlecen();
    void StanyOszczednosci();
    void Plany();
    void Ograniczenia();
    void Lokaty();
    void Harmonogramy();
    template <class T>
    void Polecenie(const char* tabela, const T& r, const QStringList& kolumny, const std::function<QStringList()>& wartosci);

    // The captions of both histories of standing orders, as the "in use" messages name them.
    QString CaptionHistoriiZlecen() const;
    template <class T>
    void Pomin(const T* r) {
        fPominiete.insert(r);
    }
    // A record to be written with a date the file cannot hold (outside the years 1 to 9999) is
    // kept back: written, it would be read back as no date and the table would no longer load.
    template <class T>
    bool DatyDoZapisu(const T& r, std::initializer_list<TDateTime> daty) {
        if (r.Zmiany() != Zmieniono && r.Zmiany() != Dodano) return true;
        for (const TDateTime& d : daty) {
            if (d.JestPoprawna()) continue;
            fRaport.Dodaj(QStringLiteral(" • Nie udało się zapisać co najmniej jednej pozycji tabeli \"") + fCaption +
                          QStringLiteral("\" - jej data jest niepoprawna (rok musi mieścić się w przedziale od 1 do "
                                         "9999). Popraw datę i zapisz tabelę ponownie."));
            Pomin(&r);
            return false;
        }
        return true;
    }
    // Names the row of expenses or incomes the statement just added writes.
    void Opisz(TOpisPolecenia::TRodzaj rodzaj, int id) {
        fOpisy.resize(static_cast<std::size_t>(fPolecenia.size()));
        fOpisy.back() = TOpisPolecenia{rodzaj, fTabela, id};
    }

    TProjektDB& fDb;
    TKolekcjeDanych& k;
    TTabele fTabela;
    QString fCaption;
    TRaport fRaport;

    // The table descriptions name each table's writer (db/OpisyBazy).
    friend struct TBudowaOpisowBazy;
};
