#pragma once
// The data side of the database page's commands that rewrite the file: wiping every table,
// the default categories and the test data.  They ask their questions and show their errors
// through the dialog service; the page around them empties the grid, pauses the standing-order
// timer and starts the wizard.

#include <QString>

class TOpcje;
class TProjektDB;

enum class TWynikPoleceniaBazy {
    Anulowano,  // a question was answered No: nothing changed
    Wykonano,
    Blad,       // the error box was shown
};

// "Wyczyść wszystkie dane": asks, wipes, reloads every list and sets the option that offers the
// start wizard again (written to the settings store when `opcje` is given).
TWynikPoleceniaBazy WyczyscWszystkieDaneZPytaniem(TProjektDB& db, TOpcje* opcje);
// "Utworz podstawowe kategorie": on a file with data asks to wipe it first (then the wipe's own
// question); writes the default categories and, when asked, the default persons.
TWynikPoleceniaBazy UtworzPodstawoweKategorieZPytaniami(TProjektDB& db, TOpcje* opcje);
// "Wpisz dane testowe": the same questions, then the test data.
TWynikPoleceniaBazy WpiszDaneTestoweZPytaniami(TProjektDB& db, TOpcje* opcje);

// "Kompresuj": with every table saved (else an error box naming the unsaved ones) and, when
// `kopia`, after a backup copy into `folderKopii` (a copy that fails stops it), compacts the
// data file and shows both sizes.  A failure leaves the file as it was and says why.
TWynikPoleceniaBazy KompresujBazeDanychZRaportem(TProjektDB& db, bool kopia, const QString& folderKopii);

// The error box of these commands, with the cause.
void PokazBladPoleceniaBazy(const QString& przyczyna);
