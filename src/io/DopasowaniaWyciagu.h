#pragma once
// What the household's own data says about a statement's rows: which category an operation
// probably belongs to, and which operations the data file already holds.

#include "io/ImportWyciagu.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TKolekcjeDanych;

class TPodpowiedziKategorii {
public:
    // Indexes the comments of every expense and income of the collections.
    explicit TPodpowiedziKategorii(const TKolekcjeDanych& kolekcje);

    // The category for an operation with this comment: first a correction the user made at an
    // earlier import for the same merchant text, then the category most used by earlier entries
    // whose comment shares its words (a word many entries share weighs less than a rare one).
    // "" when nothing matches.
    QString Zaproponuj(const QString& komentarz, bool wydatek) const;

    // Remembers the user's correction for the next import (settings store).
    void ZapamietajPoprawke(const QString& komentarz, bool wydatek, const QString& kategoria);
    // Writes the remembered corrections; false when the store could not be written.
    bool ZapiszPoprawki() const;

    // The words of a comment that may name a merchant: letters and digits in lower case, at least
    // three characters with a letter among them, without the words every bank writes.
    static QStringList Slowa(const QString& komentarz);

private:
    struct TIndeks {
        // word -> category id -> how many entries
        QHash<QString, QHash<int, int>> Licznik;
        QHash<QString, int> Razem;
    };
    static QString KluczPoprawki(const QString& komentarz, bool wydatek);
    QString Najlepsza(const TIndeks& indeks, const QStringList& slowa, bool wydatek) const;

    const TKolekcjeDanych& fKolekcje;
    TIndeks fWydatki;
    TIndeks fPrzychody;
    // merchant key -> category, as kept in the settings store
    QHash<QString, QString> fPoprawki;
    bool fZmienionoPoprawki = false;
    // Answers given, by kind and comment.
    mutable QHash<QString, QString> fOdpowiedzi;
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
