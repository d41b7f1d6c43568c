#pragma once
// The data tables that can be imported and exported (expenses, incomes, savings, persons and
// the three category tables) described as their plain grid view shows them: the visible
// columns from "Kwota" on, in the grid's order and texts (amounts as money, dates as
// "yyyy-MM-dd hh:mm", check boxes as "TAK"/"NIE").  The command-line export and the import's
// round trip read them; the main window describes its grid itself, with its filters and sorting.

#include "io/WidokTabeli.h"
#include "records/WlasneTypyDanych.h"

#include <QString>

#include <memory>

class TKolekcjeDanych;
class TPolaczenie;

// Wydatki, Przychody, Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody,
// Kategorie_Oszczednosci.
bool JestTabelaDanych(TTabele tabela);
// The table by its caption or its storage name, any case ("Wydatki", "kategorie wydatków").
// Pusta when no data table has that name.
TTabele TabelaDanychZNazwy(const QString& nazwa);

// The table's rows as the plain view lists them (sorted as the view sorts them); `tytul` heads it.
// The source makes each row when a writer asks for it; it reads the collections, which must
// outlive it unchanged.
std::unique_ptr<TZrodloWierszy> ZrodloTabeliDanych(TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytul);
// The expenses or incomes of ZrodloTabeliDanych read straight from the open data file
// (`nazwaTabeli` there) instead of the loaded list: the same rows in the same order, made from a
// compact copy of the stored rows, so that an export need not load the household.  The
// collections need only the categories and persons loaded.  Null for another table, or when a
// stored value is not of the kind the program writes (the ordinary load reads or names it).
std::unique_ptr<TZrodloWierszy> ZrodloWpisowZPliku(TPolaczenie& baza, const QString& nazwaTabeli,
                                                  TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytul);
// The same rows gathered whole.
TWidokTabeli OpisTabeliDanych(TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytul);

// The texts of a check box cell as an export shows it.
QString TekstPolaWyboru(bool zaznaczone);

// The title of the savings' kind of debt, a column the savings table exports after the comment
// (the grid does not show it): the label of the kind for a savings of a debt's character, empty
// for any other.  The data import reads it back.
QString TytulTypuOszczednosci();
