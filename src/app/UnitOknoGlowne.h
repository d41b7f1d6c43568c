#pragma once
// The main window of the program.
#include "ui/window/OknoGlowne.h"
