# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the programs, the desktop files,
# the manual pages and the copyright file land where menus, software centres, man and
# Debian's policy look for them, the icon in every size beside the SVG, and the metainfo
# under the name of its id.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... "-DICON_SIZES=16;22;..." -DPACKAGE_DOCS=ON|OFF
#        -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "install failed")
endif()
set(paths bin/kalemtas bin/kalemtas-sheet share/applications/kalemtas.desktop
          share/icons/hicolor/scalable/apps/kalemtas.svg
          share/metainfo/org.example.kalemtas.metainfo.xml
          share/man/man1/kalemtas.1.gz share/man/man1/kalemtas-sheet.1.gz
          share/man/tr/man1/kalemtas.1.gz share/man/tr/man1/kalemtas-sheet.1.gz)
if(PACKAGE_DOCS)
    list(APPEND paths share/doc/kalemtas/copyright share/doc/kalemtas/changelog.gz)
endif()
foreach(path IN LISTS paths)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
# Each PNG icon is as large as the folder it lies in says: its header's width and height.
foreach(size IN LISTS ICON_SIZES)
    set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/kalemtas.png")
    if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "not installed: the ${size}x${size} icon")
    endif()
    file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
    endif()
endforeach()
# The metainfo is named after its component id.
file(GLOB metainfo RELATIVE "${PREFIX}/share/metainfo" "${PREFIX}/share/metainfo/*")
file(STRINGS "${PREFIX}/share/metainfo/${metainfo}" id REGEX "<id>")
string(REGEX REPLACE ".*<id>(.*)</id>.*" "\\1" id "${id}")
if(NOT metainfo STREQUAL "${id}.metainfo.xml")
    message(FATAL_ERROR "the metainfo of ${id} is named ${metainfo}")
endif()
# The menu entry starts the installed program and shows the installed icon.
file(STRINGS "${PREFIX}/share/applications/kalemtas.desktop" entry REGEX "^(Exec|Icon)=")
if(NOT entry STREQUAL "Exec=kalemtas;Icon=kalemtas")
    message(FATAL_ERROR "desktop entry names ${entry}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
