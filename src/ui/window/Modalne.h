#pragma once
// Every modal window of the program is shown through PokazModalnie, so that tests can fill in
// a window and answer it instead of a user (the message boxes have their own service).

#include <functional>

class QDialog;

// Shows the window modally and returns its result (QDialog::Accepted / Rejected).
int PokazModalnie(QDialog& okno);
// Replaces the way modal windows are shown (tests); an empty function restores exec().
void UstawPokazywanieModalne(std::function<int(QDialog&)> sposob);
