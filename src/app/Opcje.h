#pragma once
// The settings object lives with the core (util/Opcje.h); this name still leads there.
#include "util/Opcje.h"
