#pragma once
// The data tables that can be imported and exported (expenses, incomes, savings, persons and
// the three category tables) described as their plain grid view shows them: the visible
// columns from "Kwota" on, in the grid's order and texts (amounts as money, dates as
// "yyyy-MM-dd hh:mm", check boxes as "TAK"/"NIE").  The command-line export and the import's
// round trip read them; the main window describes its grid itself, with its filters and sorting.

#include "io/WidokTabeli.h"
#include "records/WlasneTypyDanych.h"

#include <QString>

class TKolekcjeDanych;

// Wydatki, Przychody, Oszczednosci, Osoby, Kategorie_Wydatki, Kategorie_Przychody,
// Kategorie_Oszczednosci.
bool JestTabelaDanych(TTabele tabela);
// The table by its caption or its storage name, any case ("Wydatki", "kategorie wydatków").
// Pusta when no data table has that name.
TTabele TabelaDanychZNazwy(const QString& nazwa);

// The table's rows as the plain view lists them (sorted as the view sorts them); `tytul` heads it.
TWidokTabeli OpisTabeliDanych(TKolekcjeDanych& kolekcje, TTabele tabela, const QString& tytul);

// The texts of a check box cell as an export shows it.
QString TekstPolaWyboru(bool zaznaczone);

// The title of the savings' kind of debt, a column the savings table exports after the comment
// (the grid does not show it): the label of the kind for a savings of a debt's character, empty
// for any other.  The data import reads it back.
QString TytulTypuOszczednosci();
