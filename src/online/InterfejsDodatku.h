#pragma once
// The interface between the program and an add-on library.
//
// An add-on is a shared library in the program's folder that exports two C procedures, called
// in this order on the main thread: SetApplicationVariables (the application window and the
// program's database object) and ShowFormKasomir, which shows the add-on's window modally and
// returns when the user closes it.  The add-on links the program's shared libraries, so it works
// on the very database object and collections it is handed.
//
// Its version lives in the library's Qt plugin metadata (key "Version"), which the program reads
// without running any of the library's code; the CMake function kasomir_dodatek() writes it.

class TProjektDB;

extern "C" {
using TSetApplicationVariables = void (*)(void* uchwytAplikacji, TProjektDB* baza);
using TShowFormKasomir = void (*)();
}

#define KASOMIR_DODATEK_EKSPORT extern "C" __attribute__((visibility("default")))

namespace InterfejsDodatku {
inline constexpr const char* kProceduraZmiennych = "SetApplicationVariables";
inline constexpr const char* kProceduraOkna = "ShowFormKasomir";
// The key of the add-on's version inside its plugin metadata.
inline constexpr const char* kKluczWersji = "Version";
}  // namespace InterfejsDodatku
