#pragma once
// The start wizard's runner: when the main window offers the wizard, and what finishing writes.

class TUslugiOkna;

// Runs the wizard when the data file holds no entries and the option asks for it; on "Koniec"
// writes what it gathered and clears the option.  A write that fails is reported and leaves the
// option set, so the wizard comes again (and a second run adds only what is missing).
// True when the wizard was finished and everything was written.
bool UruchomKreatorStartowy(TUslugiOkna& okno);
