# Add-on libraries: a shared library in the program's folder that exports the two procedures of
# src/online/InterfejsDodatku.h and carries its version in Qt plugin metadata, so the program
# reads the version without running the library.
#
#   kasomir_dodatek(<target> PLIK Kasomir.Planer WERSJA 1.0.0.31
#                   SOURCES a.cpp ... [LIBS kasomir_gui ...] [KATALOG <folder>])
#
# builds <folder>/libKasomir.Planer.so (the program's folder unless KATALOG is given).  The
# add-on links the program's shared libraries, so it works on the program's own database object.
# An add-on built into the program's folder is the program's own and is installed with its
# libraries (KASOMIR_KATALOG_BIBLIOTEK), where it finds them beside itself; one built elsewhere
# (the tests' add-ons) is not installed.
set(KASOMIR_FOLDER_PROGRAMU ${PROJECT_BINARY_DIR}/src CACHE INTERNAL "Folder of the program and its add-ons")

# Compile options every object of an add-on needs: without GNU unique symbols (inline variables,
# statics of inline functions) the library can really be unloaded after use.
set(KASOMIR_OPCJE_DODATKU -fno-gnu-unique)

# The windows of an add-on, also linked by the tests: an object library over kasomir_gui that sees
# the add-on's folder and addons/ (the shared look and the two procedures).
#
#   kasomir_okna_dodatku(<target> a.cpp a.h ...)
function(kasomir_okna_dodatku cel)
  add_library(${cel} OBJECT ${ARGN})
  set_target_properties(${cel} PROPERTIES AUTOMOC ON)
  target_compile_options(${cel} PRIVATE ${KASOMIR_OPCJE_DODATKU})
  target_include_directories(${cel} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${cel} PUBLIC kasomir_gui)
endfunction()

function(kasomir_dodatek cel)
  cmake_parse_arguments(D "" "PLIK;WERSJA;KATALOG" "SOURCES;LIBS" ${ARGN})
  if(NOT D_PLIK OR NOT D_WERSJA)
    message(FATAL_ERROR "kasomir_dodatek(${cel}): PLIK and WERSJA are required")
  endif()
  set(_instaluj OFF)
  if(NOT D_KATALOG)
    set(D_KATALOG ${KASOMIR_FOLDER_PROGRAMU})
    set(_instaluj ON)
  endif()
  set(meta ${CMAKE_CURRENT_BINARY_DIR}/${cel}_metadane)
  file(CONFIGURE OUTPUT ${meta}/dodatek.json
       CONTENT "{ \"Version\": \"${D_WERSJA}\", \"Name\": \"${D_PLIK}\" }\n")
  file(CONFIGURE OUTPUT ${meta}/MetadaneDodatku.h CONTENT [=[
#pragma once
// Generated: the version of this add-on as Qt plugin metadata.
#include <QObject>
class TMetadaneDodatku : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "pl.trelbox.Kasomir.Dodatek" FILE "dodatek.json")
};
]=])
  add_library(${cel} MODULE ${D_SOURCES} ${meta}/MetadaneDodatku.h)
  set_target_properties(${cel} PROPERTIES
    AUTOMOC ON
    PREFIX "lib" OUTPUT_NAME ${D_PLIK} SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${D_KATALOG})
  target_compile_options(${cel} PRIVATE ${KASOMIR_OPCJE_DODATKU})
  target_link_options(${cel} PRIVATE ${KASOMIR_OPCJE_LINKERA_BIBLIOTEK})
  target_link_libraries(${cel} PRIVATE kasomir_core ${D_LIBS})
  if(_instaluj)
    set_target_properties(${cel} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${cel} LIBRARY DESTINATION ${KASOMIR_KATALOG_BIBLIOTEK})
    set_property(GLOBAL APPEND PROPERTY KASOMIR_DODATKI_PROGRAMU ${cel})
  endif()
endfunction()
