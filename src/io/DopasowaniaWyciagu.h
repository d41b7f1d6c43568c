#pragma once
// What the household's own data says about a statement's rows: which category an operation
// probably belongs to, and which operations the data file already holds.

#include "io/ImportWyciagu.h"
#include "io/ModelKategorii.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TKolekcjeDanych;

class TPodpowiedziKategorii {
public:
    // The model of the collections' expenses and incomes, with the corrections and the bank
    // categories earlier imports remembered (settings store).
    explicit TPodpowiedziKategorii(const TKolekcjeDanych& kolekcje);

    // A proposal for every question (see TModelKategorii::Zaproponuj).
    QList<TPropozycjaKategorii> Zaproponuj(const QList<TZapytanieKategorii>& zapytania, const QStringList& kategorieWydatkow,
                                           const QStringList& kategoriePrzychodow) const;

    // Remembers the user's correction for the next import.
    void ZapamietajPoprawke(const QString& komentarz, bool wydatek, const QString& kategoria);
    // Remembers that the household filed an operation of this bank category under `kategoria`.
    void ZapamietajKategorieBanku(const QString& kategoriaBanku, bool wydatek, const QString& kategoria);
    // Writes what was remembered; false when the store could not be written.
    bool ZapiszPoprawki() const;

private:
    TModelKategorii fModel;
    // "W"/"P" + counterparty key -> category, as kept in the settings store
    QHash<QString, QString> fPoprawki;
    // "W"/"P" + bank category key -> category -> times chosen
    QHash<QString, QHash<QString, int>> fKategorieBanku;
    bool fZmienionoPoprawki = false;
    bool fZmienionoKategorieBanku = false;
};

// Marks the rows whose operation the data file already holds ("już w bazie"): the same kind,
// date, amount, savings and comment after cleaning.  Every entry of the file answers for one row
// only, so two like purchases in a statement need two like entries to be both marked.  A row
// left without its twin is marked a suspicion when an entry with the same amount, savings and
// comment lies at most `dniPodejrzenia` days away (a pending operation that was booked later);
// for this the phrases banks add to pending operations ("transakcja nierozliczona") are left out
// of both comments.
// Marked rows are unchecked.
void OznaczDuplikaty(QList<TWierszImportu>& wiersze, const TKolekcjeDanych& kolekcje, int dniPodejrzenia = 5);
