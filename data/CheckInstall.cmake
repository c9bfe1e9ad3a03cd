# Installs the build into a scratch prefix and checks that the programs, the desktop files,
# the manual pages and the copyright file land where menus, software centres, man and
# Debian's policy look for them.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "install failed")
endif()
foreach(path bin/kalemtas bin/kalemtas-sheet share/applications/kalemtas.desktop
             share/icons/hicolor/scalable/apps/kalemtas.svg share/metainfo/kalemtas.metainfo.xml
             share/man/man1/kalemtas.1.gz share/man/man1/kalemtas-sheet.1.gz
             share/doc/kalemtas/copyright share/doc/kalemtas/changelog.gz)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
# The menu entry starts the installed program and shows the installed icon.
file(STRINGS "${PREFIX}/share/applications/kalemtas.desktop" entry REGEX "^(Exec|Icon)=")
if(NOT entry STREQUAL "Exec=kalemtas;Icon=kalemtas")
    message(FATAL_ERROR "desktop entry names ${entry}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
