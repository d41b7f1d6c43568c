# Checks the include rules between the folders of src/ (README, Layout), run by CTest:
#   cmake -DZRODLA=<src folder> -P SprawdzUklad.cmake
# The core never includes the GUI or the program's shell; the grid component includes nothing of
# the program's GUI; dialogs never include the page controllers; the page controllers reach the
# main window only through its services (ui/window/UslugiOkna.h), never its class.
set(_bledy "")
function(sprawdz_folder folder zakazane opis)
  file(GLOB_RECURSE _pliki "${ZRODLA}/${folder}/*.h" "${ZRODLA}/${folder}/*.cpp")
  foreach(_plik ${_pliki})
    file(STRINGS "${_plik}" _linie REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_linia ${_linie})
      foreach(_zakaz ${zakazane})
        if(_linia MATCHES "\"${_zakaz}")
          file(RELATIVE_PATH _wzgl "${ZRODLA}" "${_plik}")
          set(_bledy "${_bledy}\n  ${_wzgl}: ${_linia}  (${opis})" PARENT_SCOPE)
          set(_bledy "${_bledy}\n  ${_wzgl}: ${_linia}  (${opis})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

foreach(_rdzen util records db collections scheduled analysis io tools online)
  sprawdz_folder(${_rdzen} "ui/;app/" "the core stands without the GUI")
endforeach()
sprawdz_folder(ui/grid "ui/ribbon/;ui/window/;ui/pages/;ui/dialogs/;app/" "the grid knows nothing of the program")
sprawdz_folder(ui/dialogs "ui/pages/;app/" "dialogs never reach the page controllers")
sprawdz_folder(ui/pages "ui/window/OknoGlowne.h;app/" "the pages reach the window through UslugiOkna.h")
sprawdz_folder(ui/ribbon "ui/pages/;ui/dialogs/;ui/window/;app/" "the ribbon knows only the grid")

if(_bledy)
  message(FATAL_ERROR "Includes that break the layout of src/:${_bledy}")
endif()
message(STATUS "Layout of src/ holds")
