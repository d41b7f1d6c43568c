#pragma once
// Cell texts of the grid views, written fast enough for tables of a million rows: amounts as
// "%.2f" with the decimal comma, dates as "yyyy-MM-dd hh:mm", and the descriptions of
// categories, savings and persons looked up through maps built once per fill.

#include "records/WlasneTypyDanych.h"
#include "util/DataICzas.h"

#include <QHash>
#include <QString>

class TKolekcjeDanych;

namespace WidokiTeksty {

// The same text as FormatujLiczbe(wartosc) ("1234,50", "-0,01", "0,00").
QString Kwota(double wartosc);
// The same text as TDateTime::NaTekstBazy() ("2024-03-05 08:15"; empty for an invalid date).
QString Data(TDateTime data);
// The same text as QString::number(wartosc).
QString Calkowita(int wartosc);
// The shortest decimal text with the decimal comma ("4", "3,99", "-0,5").
QString Liczba(double wartosc);

// Descriptions by id as TKolekcjeDanych::PobierzOpisKategoriiPoID gives them (the first record
// of an id wins; an unknown id gives the empty text).
class TOpisy {
public:
    TOpisy() = default;
    // Kategorie_Wydatki, Kategorie_Przychody, Kategorie_Oszczednosci, Osoby,
    // ZleceniaStaleWydatki, ZleceniaStalePrzychody.
    TOpisy(const TKolekcjeDanych& kolekcje, TTabele tabela);
    QString Opis(int id) const { return fMapa.value(id); }

private:
    QHash<int, QString> fMapa;
};

// Savings entry id -> the description of its savings category.
class TOpisyOszczednosci {
public:
    explicit TOpisyOszczednosci(const TKolekcjeDanych& kolekcje);
    QString Opis(int idOszczednosci) const { return fMapa.value(idOszczednosci); }

private:
    QHash<int, QString> fMapa;
};

// How many records of a list are not deleted: the rows a view writes for it.
template <class L>
int IleZywych(const L& lista) {
    int ile = 0;
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto) ++ile;
    return ile;
}

// Calls `wypisz(rekord, wiersz)` for every record not deleted, the rows numbered from 1.
template <class L, class F>
void DlaZywych(const L& lista, F wypisz) {
    int w = 1;
    for (const auto& r : lista)
        if (r->Zmiany() != Usunieto) wypisz(r, w++);
}

}  // namespace WidokiTeksty
