#pragma once
// The few command-line options of the program, for the menu entry's users and for checking an
// installation.  Everything else on the command line is Qt's own (-platform, -style …) or ignored:
// the program itself is set up through its options, not through its command line.

#include <optional>

class QApplication;

// "--version" and "--help": printed before any window or display is touched, and the exit code
// to end with; nothing when neither was asked for.
std::optional<int> ObsluzArgumentyInformacyjne(int argc, char* argv[]);

// With "--zamknij-po-starcie" the program starts as usual and, as soon as its main window is
// shown, prints that window's title and closes it the way the user would: what a packaging test
// or a user checking an installation needs, without a display of their own.
void UstawZamykaniePoStarcie(QApplication& aplikacja);
