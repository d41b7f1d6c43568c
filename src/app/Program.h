#pragma once
// The program's whole run: the start-up checks, then the main window until it closes.

#include "app/Start.h"

#include <functional>

class QApplication;

// Runs the start-up sequence and, when it passes, the main window's message loop.  Once the window
// has closed (its settings are written by then), the data file is closed and the single-instance
// lock let go before anything else: giving back the memory of a large household takes a while,
// and a new start in that time must not be refused.  `poZwolnieniuBlokady` runs right after the
// lock is let go, while the window still exists (tests look at that moment).
int UruchomProgram(QApplication& aplikacja, TKontekstStartu kontekst = {},
                   const std::function<void()>& poZwolnieniuBlokady = {});
