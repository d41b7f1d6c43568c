#pragma once
// One description per table: what a table-wide feature needs to know of a table (its storage
// name and caption, its column titles and unsaved flag, whether it is a dictionary, whether the
// data import, the export and the database page's raw views take it, and where its "Zapisz"
// lives on the ribbon).  Features read it here instead of each keeping its own switch over the
// tables, so a new table or a new table-wide command is described in one place.

#include "records/WlasneTypyDanych.h"

#include <QString>

#include <array>

class TKolekcjeDanych;

struct TOpisTabeli {
    TTabele tabela;
    // Storage name in the data file; both standing-order values share "ZleceniaStale", both
    // history values "HistoriaZlecenStalych"; empty for Pusta and PrzychodyIRozchody.
    const char* nazwa;
    // Caption shown to the user; empty for Pusta and PrzychodyIRozchody.
    const char* caption;
    // Index of the table's column titles in TKolekcjeDanych, -1 when it has none.
    int kolumny;
    // The table's "changed and not saved" flag; tables that share a list share the flag;
    // nullptr for a table without one.
    bool TKolekcjeDanych::*flaga;
    // The heading line the grid shows above the table (two blanks in front, as every heading).
    const char* naglowek;
    // The tables whose grid view can hold unsaved edits: leaving such a view with changes asks
    // first.
    bool pilnowana;
    // The grid edits its cells in place (the edited cell is handed to the entries' controller).
    bool edycjaWKomorkach;
    // Its view has check boxes (visible, active) that change the record when clicked.
    bool polaWyboru;
    // Categories and persons: the other tables refer to their rows by id.
    bool slownik;
    // A target of the data import window (a file of a fixed column layout appended to it).
    bool importowalna;
    // The export names its files after it.
    bool eksportowalna;
    // Shown raw (as stored) on the database page.
    bool widokSurowy;
    // Its "Zapisz" button on the ribbon, or its "Zapisz …" menu item, or neither (nullptr).
    const char* przyciskZapisz;
    const char* pozycjaZapisz;
    // The ribbon button that shows the table again after its save, or nullptr for the plain
    // view of the table.
    const char* przyciskPokaz;
    // The ribbon page its commands live on (a StronyWstazki value), -1 for none.
    int stronaWstazki;

    // ---- set after the table above (OpisyTabel.cpp), one block a fact ----
    // Other records point at its rows by id and show them by their text (kolekcje::OpisWiersza):
    // the text of an id is looked up.
    bool wskazywana = false;
    // Picked by its text in other records' editors: the text finds the id back.
    bool wybieranaPoOpisie = false;
    // Its rows' texts fill drop-down lists.
    bool wListachWyboru = false;
    // A text typed in another case names the same row (persons).
    bool opisBezWielkosciLiter = false;
    // The order its drop-down lists show (and whose first row is the default choice), or nullptr
    // for the order of the list.
    void (TKolekcjeDanych::*porzadekListy)() = nullptr;
    // Its rows are counted by month and year (the month and year lists): the order latest first
    // those lists are read in; nullptr for a table without such lists.
    void (TKolekcjeDanych::*porzadekDat)() = nullptr;
    // Its save moves money of the savings entries: their balances are summed up again after it.
    bool zmieniaStanOszczednosci = false;
    // Saved in one transaction with the others of its kind (an edit that touches several).
    bool zapisRazem = false;
    // The grid column of the check box that hides a dictionary's row or switches a standing
    // order off, -1 for none.
    int kolumnaWidocznosci = -1;
    // What follows SELECT * FROM "<nazwa>" when the table is read back: the order its list takes
    // the rows in, and for the two kinds of standing orders stored in one table the kind.
    // nullptr: a statement of its own (savings take their categories' weights) or none.
    const char* odczyt = nullptr;

    // ---- the main window's status bar while the grid shows the table (OpisyTabel.cpp) ----
    // What the panel beside the caption says of the rows shown.
    enum class TPasek : std::uint8_t {
        Nic,
        SumaWpisow,        // the visible and the whole sum of the expenses or incomes
        SumaOszczednosci,  // the sum of the savings shown
        LiczbaPozycji,     // how many rows
        LiczbaKategorii,   // how many categories and how many of them chosen
        SumaPrzelewow,     // the sum of the transfers shown
        AktywneZlecenia,   // how many standing orders are active
    };
    TPasek pasek = TPasek::Nic;
    // Says "Zmodyfikowano" while the table or the grid holds changes not saved; the views no
    // edit reaches never do.
    bool pasekZmian = false;

    QString Nazwa() const { return QString::fromUtf8(nazwa); }
    QString Caption() const { return QString::fromUtf8(caption); }
    QString Naglowek() const { return QString::fromUtf8(naglowek); }
    // The stem its page's buttons share ("btn_Wydatki" of "btn_Wydatki_Zapisz"), empty without a
    // "Zapisz" button.
    QString RdzenPrzyciskow() const;
};

// The description of one table (every TTabele value has one).
const TOpisTabeli& OpisTabeli(TTabele tabela);
// All of them, in the order of the enumeration.
const std::array<TOpisTabeli, kIloscTabel>& OpisyTabel();
