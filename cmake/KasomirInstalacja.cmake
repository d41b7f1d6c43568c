# The installed program (cmake --install) and its Debian package (cpack, scripts/package):
#
#   bin/kasomir, bin/kasomir-cli
#   lib/<multiarch>/kasomir/         the program's libraries and its add-ons (KASOMIR_KATALOG_BIBLIOTEK)
#   share/applications/              the menu entry          share/metainfo/   the AppStream component
#   share/icons/hicolor/             the icon, PNG and SVG   share/mime/packages/  the data file's type
#   share/man/man1/                  kasomir.1, kasomir-cli.1
#   share/bash-completion/completions/kasomir-cli
#   share/doc/kasomir/               copyright, changelog
#
# The programs find the libraries through RPATH $ORIGIN/../lib/<multiarch>/kasomir, the libraries
# each other through $ORIGIN, the add-on manager the add-ons relative to the program
# (BudowaProgramu.h): nothing depends on the prefix.  In the build folder the build RPATH is kept.
#
# Installing (and so cpack) installs what is built and builds nothing: the package test packs the
# programs already built, not a second build of the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(_pakowanie ${PROJECT_SOURCE_DIR}/packaging)
set(_wygenerowane ${PROJECT_BINARY_DIR}/packaging)
set(KASOMIR_ID pl.trelbox.Kasomir)

set(_biblioteki kasomir_core)
if(TARGET kasomir_pdf)
  list(APPEND _biblioteki kasomir_pdf)
endif()
if(TARGET kasomir_gui)
  list(APPEND _biblioteki kasomir_gui)
endif()
set_target_properties(${_biblioteki} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${_biblioteki} LIBRARY DESTINATION ${KASOMIR_KATALOG_BIBLIOTEK})

set(_programy kasomir-cli)
if(TARGET kasomir)
  list(APPEND _programy kasomir)
endif()
set_target_properties(${_programy} PROPERTIES INSTALL_RPATH "$ORIGIN/${KASOMIR_DODATKI_WZGLEDEM_PROGRAMU}")
install(TARGETS ${_programy} RUNTIME DESTINATION bin)

# Texts that carry the version, and the compressed manual pages and changelog Debian wants.
configure_file(${_pakowanie}/${KASOMIR_ID}.metainfo.xml ${_wygenerowane}/${KASOMIR_ID}.metainfo.xml @ONLY)
set(_skompresowane)
foreach(_plik man/kasomir.1 man/kasomir-cli.1 changelog)
  get_filename_component(_nazwa ${_plik} NAME)
  configure_file(${_pakowanie}/${_plik} ${_wygenerowane}/${_nazwa} @ONLY)
  # -n: no name or time in the header, so the same text gives the same bytes.
  add_custom_command(OUTPUT ${_wygenerowane}/${_nazwa}.gz
    COMMAND gzip -9n -c ${_wygenerowane}/${_nazwa} > ${_wygenerowane}/${_nazwa}.gz
    DEPENDS ${_wygenerowane}/${_nazwa} VERBATIM)
  list(APPEND _skompresowane ${_wygenerowane}/${_nazwa}.gz)
endforeach()
add_custom_target(kasomir_pakowanie ALL DEPENDS ${_skompresowane})
# Everything that is installed, and nothing else (scripts/package builds only this).
get_property(_dodatki GLOBAL PROPERTY KASOMIR_DODATKI_PROGRAMU)
add_custom_target(kasomir_instalowane)
add_dependencies(kasomir_instalowane ${_programy} ${_biblioteki} ${_dodatki} kasomir_pakowanie)

if(TARGET kasomir)
  install(FILES ${_pakowanie}/${KASOMIR_ID}.desktop DESTINATION share/applications)
  install(FILES ${_wygenerowane}/${KASOMIR_ID}.metainfo.xml DESTINATION share/metainfo)
  foreach(_rozmiar 16 22 24 32 48 64 128 256)
    install(FILES ${_pakowanie}/icons/kasomir-${_rozmiar}.png
            DESTINATION share/icons/hicolor/${_rozmiar}x${_rozmiar}/apps RENAME kasomir.png)
  endforeach()
  install(FILES ${_pakowanie}/icons/kasomir.svg DESTINATION share/icons/hicolor/scalable/apps)
  install(FILES ${_pakowanie}/${KASOMIR_ID}.xml DESTINATION share/mime/packages)
  install(FILES ${_wygenerowane}/kasomir.1.gz DESTINATION share/man/man1)
endif()
install(FILES ${_wygenerowane}/kasomir-cli.1.gz DESTINATION share/man/man1)
install(FILES ${_pakowanie}/bash-completion/kasomir-cli DESTINATION share/bash-completion/completions)
install(FILES ${_pakowanie}/copyright ${_wygenerowane}/changelog.gz DESTINATION share/doc/kasomir)

# ---- the Debian package ------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kasomir)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Trelbox)
set(CPACK_PACKAGE_CONTACT "Trelbox <kasomir@trelbox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household budget: expenses, incomes and savings")
set(CPACK_PACKAGE_DESCRIPTION
"Kasomir keeps the budget of a household in one data file: expenses, incomes
and savings (cash, accounts, cards, loans), standing orders and planned
payments, spending limits, bank deposits, transfers between savings, analyses
and charts, import of bank statements and export to spreadsheets, documents
and PDF. The user interface is in Polish.

The package also holds kasomir-cli, which works on the data file without a
window, for scripts and backups.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.trelbox.example/kasomir/)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries a binary links are found by dpkg-shlibdeps; the program's own are in its private
# folder.  What Qt loads by name at run time no linker sees: the platform plugins (a window at
# all) and Qt's Polish texts for its own buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# (relative to the package's root, where dpkg-shlibdeps runs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${KASOMIR_KATALOG_BIBLIOTEK})
if(TARGET kasomir)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
