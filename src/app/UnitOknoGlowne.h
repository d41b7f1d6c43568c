#pragma once
// The main window of the program.
#include "ui/OknoGlowne.h"
